#pragma once

#include "foundation/core/tcolor.h"

#include <QString>
#include <QStringList>

namespace report {
class Builder;
class Report;
} // namespace report

// "Prüfungsplan Gesamtübersicht (mündliche Prüfung)": the oral plan as a matrix, one
// column per chosen bar and a block of three lines per slot, its objects made at run
// time on the template's two data bands, the columns spread over as many pages as
// the settings ask.
namespace drucklisten {

inline const QString kGesamtVorlage = QStringLiteral("SePruefungsplanGesamt.fr3");
inline const QString kGesamtSektion = QStringLiteral("DruckPruefungsplanGesamt");

struct TGesamtEinstellungen {
    bool FachStattKurs = false; // stored and shown; the cell shows the subject either way
    bool Seitenzahlen = true;
    int Ausrichtung = 1; // 0 portrait, 1 landscape
    int Format = 0;      // 1 A3, else A4
    int SpaltenProSeite = 10;
    int BreiteKopfspalte = 20; // mm
    int BreiteLeistenspalte = 25;
    int HoeheZeile = 5;
    int Schriftgroesse = 8;
    TColor FarbeKopf1 = 0xE8E8E8;
    TColor FarbeKopf2 = 0xC0C0C0;
    TColor FarbeZeilePruefung = 0xFFFFD2;
    TColor TextFarbeZeileSchueler = 0xFF0000;
    bool operator==(const TGesamtEinstellungen&) const = default;
};

// Columns per page and font size 1..30 as their spin edits allow; sizes at least 1 mm.
constexpr int kGesamtMaxSpalten = 30;
constexpr int kGesamtMaxSchrift = 30;
TGesamtEinstellungen GesamtEinstellungenBegrenzt(TGesamtEinstellungen aWerte);

// The settings file of the list is the year group's ini in the run's working folder,
// read and written on disk: defaults first, then the file, clamped.
TGesamtEinstellungen GesamtEinstellungenLesen(const QString& aDatei);
// Erases the section and writes all thirteen keys.
void GesamtEinstellungenSchreiben(const QString& aDatei, const TGesamtEinstellungen& aWerte);

// The overview's report units per millimetre and the matrix's left edge.
constexpr double kGesamtEinheitenProMm = 3.775;
constexpr double kGesamtLinks = 18.875;

// One print: settings and chosen bar captions (in the choice's order).
class TGesamtuebersichtDruck {
public:
    TGesamtEinstellungen Einstellungen;
    QStringList Gewaehlt;

    // Looks up the bands (a missing one is a Fehler), hides the page footer without
    // page numbers, sets paper and orientation (unless the page was set up in the
    // preview), creates the matrix objects for the columns the page has room for and
    // the build handler.
    void BerichtEinrichten(report::Report& aReport);
    void Bauen(report::Builder& aBuilder);

private:
    // Bar columns on a page: as set, as far as the page's printable width has room.
    int Spalten() const;
    int m_spalten = 0;
};

} // namespace drucklisten
