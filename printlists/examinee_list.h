#pragma once

#include "coursedata/record_arrays.h"
#include "foundation/text/string_list.h"

#include <QString>
#include <QStringList>

#include <vector>

class TMemIniFile;

namespace report {
class Builder;
class Report;
} // namespace report

// "Prüfungsliste": for each chosen subject the numbered students examined in it at
// the positions of the chosen kind ("P1-P2", "P3", "Zusatz", ...), with the course
// of the subject and its leader; one subject after the other, each from a new page
// except for the additional examination.
namespace drucklisten {

inline const QString kPruefungslisteVorlage = QStringLiteral("SePruefungsliste.fr3");
inline const QString kPlsAbschnitt = QStringLiteral("DruckPruefungsliste");

struct TPlsEinstellungen {
    bool SortNachKurs = false;
    bool EineSeiteProKurs = false;
    QString Art = QStringLiteral("P1-P2");
    bool Listeneinstellungen = false;
    bool operator==(const TPlsEinstellungen&) const = default;
};

// The defaults of the federal state ("P1-P3" in state 16).
TPlsEinstellungen PlsEinstellungenVorgabe(int aBundesland);
TPlsEinstellungen PlsEinstellungenLesen(const TMemIniFile& aIni, int aBundesland);
// Erases the section and writes every key.
void PlsEinstellungenSchreiben(TMemIniFile& aIni, const TPlsEinstellungen& aEinstellungen);

// The kinds the dialog offers in the federal state, in order.
QStringList PlsArtenAngebot(int aBundesland);
// The kind 1..8 of an "Art" text; any other text is kind 1.
int PlsArt(const QString& aArt);
// "(P1-P2)" ... "(P4-P5)", "(Zusatzprüfung)".
QString PlsArtTitel(int aArt);
constexpr int PlsArtZusatz = 8;
// Whether the subject stands at one of the kind's positions (exact comparison).
bool PlsSchuelerGelistet(const tRecSeSchueler& aSchueler, int aArt, const QString& aFach);

// One row: the student and the course of the subject (his first subject slot that
// holds the subject) with its leader's short form.
struct TPlsZeile {
    int Schueler = 0;
    QString Kurs;
    QString Kursleiter;
    bool operator==(const TPlsZeile&) const = default;
};

class TPruefungsliste {
public:
    TPlsEinstellungen Einstellungen;
    TClassSchueler Schueler;
    TClassKurse Kurse;
    TClassFaecher Faecher;
    // The chosen subject short forms in order.
    QStringList Gewaehlt;
    QString PlsFach;
    int Jahrgang = 0;

    // From the year group's file objects; without one its copy stays empty.
    void KopienNehmen();
    // Every subject short form in subject order not chosen, none chosen.
    void FaecherAnbieten(TStringList& aNichtGewaehlt, TStringList& aGewaehlt) const;
    // The rows of a subject in print order: the students table's order, or by course
    // (ordinal, students without a course last) when SortNachKurs is on.
    std::vector<TPlsZeile> Zeilen(const QString& aFach) const;
    QString Titel() const;

    // Looks up the template's objects (a missing one is a Fehler) and sets the build
    // handler.
    void BerichtEinrichten(report::Report& aReport);
    // The header with the title of PlsFach; "MemoKopfKursleiter1" reads "Kursleiter".
    void PlsKopfFuellen(report::Report& aReport);
    void Bauen(report::Builder& aBuilder);
};

} // namespace drucklisten
