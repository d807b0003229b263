#pragma once

#include <QString>

#include <array>

class TMemIniFile;

// The results tables of the school-portal evaluation ("BLF Ergebnisse", "Prüfung
// Ergebnisse") and the section "Schulportal" of the year group's settings. Columns:
// 0 gesamt, 1 männlich, 2 weiblich. Rows 1 to 7 (grade 9) or 1 to 6 (grade 10); row 1
// and the pending row are computed, the other rows are typed in.

using tErgebnisZeile = std::array<QString, 3>;

// The texts of one grade's count and share edits, as the window shows them.
struct tErgebnisTabelle {
    int Stufe = 9;
    std::array<tErgebnisZeile, 8> Anzahl{}; // [row 1..7][column]
    std::array<tErgebnisZeile, 8> Anteil{};
};

// Participants all, male, female.
using tErgebnisTeilnehmer = std::array<int, 3>;

int ErgebnisZeilen(int aStufe);     // 7 or 6
int ErgebnisOffenZeile(int aStufe); // the pending row: 5 or 4
// Rows that are typed in: 2, 3, 4, 6, 7 (grade 9) or 2, 3, 5, 6 (grade 10).
bool ErgebnisZeileEingabe(int aStufe, int aZeile);

// A count text as a decimal integer; 0 for text that is none.
int ErgebnisZahl(const QString& aText);
bool IstErgebnisZahl(const QString& aText);

// The chosen students taking the grade's examination ("keine Prüfung" left out).
// With a column 0..2 it also lists that column's participants in the detail lines
// under the header of row 1 and gives its title through aTitel.
tErgebnisTeilnehmer ErgebnisTeilnehmerZaehlen(int aStufe, int aSpalte = -1, QString* aTitel = nullptr);
// Row 1: counts and shares; nothing without participants.
void ErgebnisTeilnehmerAnzeigen(tErgebnisTabelle& aTabelle, const tErgebnisTeilnehmer& aTeilnehmer);
// The pending row's counts (row 1 minus the typed rows, possibly negative), then every
// row's total and shares; nothing without participants.
void ErgebnisAnteileBerechnen(tErgebnisTabelle& aTabelle, const tErgebnisTeilnehmer& aTeilnehmer);

// What the section "Schulportal" holds.
struct tSchulportalWerte {
    QString Disch;
    QString Schuljahr;
    tErgebnisTabelle Stufe9{9};
    tErgebnisTabelle Stufe10{10};
    tErgebnisTabelle& Tabelle(int aStufe) { return aStufe == 10 ? Stufe10 : Stufe9; }
    const tErgebnisTabelle& Tabelle(int aStufe) const { return aStufe == 10 ? Stufe10 : Stufe9; }
};

// "Ergebnisse" + grade + row + column.
QString ErgebnisSchluessel(int aStufe, int aZeile, int aSpalte);
// Reads year (default: the current calendar year), key and the eighteen typed counts.
void SchulportalWerteLesen(const TMemIniFile& aIni, tSchulportalWerte& aWerte);
// Writes "Disch", "Schuljahr", then the typed counts (no integer: 0), grade 9 first,
// rows ascending, column 1 before 2. Gives whether the section changed.
bool SchulportalWerteSchreiben(TMemIniFile& aIni, const tSchulportalWerte& aWerte);
