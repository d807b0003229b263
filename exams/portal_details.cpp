/*
 * Maps a clicked grid cell to filter values, sets a header that describes them and recounts with
 * that filter; the counting functions fill the detail lines. Each *Klickbar function guards its
 * *Details partner, which returns an empty title for a cell it rejects. The mark and participants
 * grids also need a current written subject (AktFach) for the grade. The returned text is the
 * list's title.
 */
#include "exams/portal_details.h"

#include "exams/portal_data.h"

namespace {

QString Termintext(int aTermin) {
    switch (aTermin) {
    case 1:
        return QStringLiteral("Erst.");
    case 2:
        return QStringLiteral("Nach.");
    default:
        return QStringLiteral("alle");
    }
}

QString Geschlechtstext(int aGeschlecht) {
    switch (aGeschlecht) {
    case 1:
        return QStringLiteral("männlich");
    case 2:
        return QStringLiteral("weiblich");
    default:
        return QStringLiteral("alle");
    }
}

QString AktFachKurz(int aStufe) {
    return Schulportal->Faecher.Kurzform(Schulportal->Stufe(aStufe).AktFach);
}

bool AktFachGesetzt(int aStufe) {
    return Schulportal->Stufe(aStufe).AktFach != 0;
}

// Rows and columns 1, 2, 3 of the participants grids and the oral grid's columns.
int GeschlechtAusNummer(int aNr) {
    // The number 3 means both sexes and becomes 0, so row 3 of the participants grid lists male
    // and female students.
    return aNr == 3 ? 0 : aNr;
}

} // namespace

bool NotenMatrixKlickbar(int aStufe, int aZeile, int aSpalte) {
    // Rows 1..12 hold six examinations times two sexes, and columns 2..7 hold the year marks 1..6.
    // Without a current subject, no cell is clickable.
    return AktFachGesetzt(aStufe) && aZeile >= 1 && aZeile <= 12 && aSpalte >= 2 && aSpalte <= 7;
}

QString NotenMatrixDetails(int aStufe, int aZeile, int aSpalte, int aTermin) {
    if (!NotenMatrixKlickbar(aStufe, aZeile, aSpalte))
        return {};
    // Example: row 5, column 4 gives examination p = 3 and year mark j = 3, and the odd row 5
    // means male.
    const int p = (aZeile + 1) / 2;
    const int j = aSpalte - 1;
    const int geschlecht = aZeile % 2 == 1 ? 1 : 2;
    DetailKopfSetzen(AktFachKurz(aStufe) + QStringLiteral(", ") + Termintext(aTermin) +
                     (aStufe == 10 ? QStringLiteral(", Prüfung ") : QStringLiteral(", BLF ")) + QString::number(p) +
                     QStringLiteral(", Jahr ") + QString::number(j) + QStringLiteral(", ") +
                     Geschlechtstext(geschlecht) + QStringLiteral(":"));
    // The header must be set before counting, since the counter appends student lines after it.
    SchriftlicheNotenZaehlen(aStufe, p, j, aTermin, geschlecht);
    return aStufe == 10 ? QStringLiteral("Prüfungsnote / Jahresnote") : QStringLiteral("BLF-Note / Jahresnote");
}

bool TeilnehmerKlickbar(int aStufe, int aZeile, int aSpalte) {
    return AktFachGesetzt(aStufe) && aZeile >= 1 && aZeile <= 3 && aSpalte >= 1 && aSpalte <= 3;
}

QString TeilnehmerDetails(int aStufe, int aZeile, int aSpalte) {
    if (!TeilnehmerKlickbar(aStufe, aZeile, aSpalte))
        return {};
    const int geschlecht = GeschlechtAusNummer(aZeile);
    // Column 3 means both terms (0). For example, row 3, column 2 gives sex 0, "m./w.", and term
    // 2, "Nach.".
    const int termin = aSpalte == 3 ? 0 : aSpalte;
    // Indexed by the sex number 0..2 that GeschlechtAusNummer returns.
    const QString geschlechtstext[3] = {QStringLiteral("m./w."), QStringLiteral("männl."), QStringLiteral("weibl.")};
    DetailKopfSetzen((aStufe == 10 ? QStringLiteral("Teilnehmer ") : QStringLiteral("Teilnehmer BLF ")) +
                     AktFachKurz(aStufe) + QStringLiteral(", ") + Termintext(termin) + QStringLiteral(", ") +
                     geschlechtstext[geschlecht] + QStringLiteral(":"));
    SchriftlicheTeilnehmerZaehlen(aStufe, geschlecht, termin);
    return aStufe == 10 ? QStringLiteral("Teilnehmer") : QStringLiteral("Teilnehmer BLF");
}

bool MuendlichKlickbar(int aZeile, int aSpalte) {
    // Unlike the written grids, this one needs no current subject.
    return aZeile >= 1 && aZeile <= MuendlichZeilen && aSpalte >= 1 && aSpalte <= 3;
}

QString MuendlichDetails(int aStufe, int aZeile, int aSpalte, int aArt) {
    if (!MuendlichKlickbar(aZeile, aSpalte))
        return {};
    // Here the column, not the row, carries the sex; the row selects the grade's oral row.
    const int geschlecht = GeschlechtAusNummer(aSpalte);
    DetailKopfSetzen(Schulportal->Stufe(aStufe).PruefungM[aZeile].Kurz + QStringLiteral(", ") +
                     (aArt == 2 ? QStringLiteral("Zusatz") : QString()) +
                     (aStufe == 10 ? QStringLiteral(", mündliche Prüfung, ") : QStringLiteral(", BLF mdl., ")) +
                     Geschlechtstext(geschlecht) + QStringLiteral(":"));
    MuendlichePruefungenZaehlen(aZeile, aStufe, geschlecht, aArt);
    return aStufe == 10 ? QStringLiteral("mündliche Prüfung") : QStringLiteral("BLF mdl.");
}
