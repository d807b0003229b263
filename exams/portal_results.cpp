/*
 * Computes one grade's results table and stores its typed counts in the settings section
 * "Schulportal". Row 1 gets the participants counted from the students. For each of the male and
 * female columns, the pending row is row 1 minus the typed rows. In each row from 2 on, the gesamt
 * column is male plus female, and every share divides by that column's participants. Cells are
 * held as texts and parsed through ErgebnisZahl, so the order matters: count the participants,
 * show them in row 1, then call ErgebnisAnteileBerechnen, which reads row 1's texts back. Reading
 * and writing the ini file touch only the typed cells; everything else is recomputed.
 */
#include "exams/portal_results.h"

#include "exams/portal_data.h"
#include "exams/portal_written.h"
#include "foundation/core/clock.h"
#include "foundation/files/mem_ini.h"

namespace {

const QString kSchulportalSektion = QStringLiteral("Schulportal");

// Each column's share of its own participants; row 1 takes all participants for
// every column.
void ZeileAnteile(tErgebnisTabelle& aT, int aZeile, const tErgebnisTeilnehmer& aTeilnehmer) {
    for (int spalte = 0; spalte < 3; ++spalte) {
        const int n = ErgebnisZahl(aT.Anzahl[aZeile][spalte]);
        const int nenner = aZeile == 1 ? aTeilnehmer[0] : aTeilnehmer[spalte];
        // With no participants in the column the share is 0. Otherwise, for example, 3 of 20 gives
        // 15.0, which AnteilText then formats.
        aT.Anteil[aZeile][spalte] = AnteilText(nenner == 0 ? 0.0 : n * 100.0 / nenner);
    }
}

} // namespace

int ErgebnisZeilen(int aStufe) {
    return aStufe == 10 ? 6 : 7;
}

int ErgebnisOffenZeile(int aStufe) {
    return aStufe == 10 ? 4 : 5;
}

bool ErgebnisZeileEingabe(int aStufe, int aZeile) {
    return aZeile >= 2 && aZeile <= ErgebnisZeilen(aStufe) && aZeile != ErgebnisOffenZeile(aStufe);
}

bool IstErgebnisZahl(const QString& aText) {
    // The trimmed comparison rejects surrounding whitespace, so " 5" is not a number. A sign
    // passes when toInt accepts it, so a negative pending count such as "-3" parses back.
    if (aText.isEmpty() || aText != aText.trimmed())
        return false;
    bool ok = false;
    aText.toInt(&ok, 10);
    return ok;
}

int ErgebnisZahl(const QString& aText) {
    // Anything IstErgebnisZahl rejects, such as "", "abc" or " 5", counts as 0.
    return IstErgebnisZahl(aText) ? aText.toInt(nullptr, 10) : 0;
}

tErgebnisTeilnehmer ErgebnisTeilnehmerZaehlen(int aStufe, int aSpalte, QString* aTitel) {
    // Outside columns 0..2 the function only counts: no detail header, no title and no detail
    // lines.
    const bool liste = aSpalte >= 0 && aSpalte <= 2;
    if (liste) {
        const QString art = aStufe == 10 ? QStringLiteral("Prüfung") : QStringLiteral("BLF");
        const char* const geschlecht[3] = {"gesamt", "männl.", "weibl."};
        DetailKopfSetzen(QStringLiteral("Ergebnisse ") + art + QStringLiteral(" Teilnehmer, ") +
                         QString::fromUtf8(geschlecht[aSpalte]) + QLatin1Char(':'));
        if (aTitel)
            *aTitel = QStringLiteral("Ergebnisse ") + art;
    }
    tErgebnisTeilnehmer t{};
    for (int i = 1; i <= Schulportal->Schueler.AnzSchueler; ++i) {
        if (!PortalSchuelerZaehlt(aStufe, i))
            continue;
        const int g = PortalGeschlecht(i);
        ++t[0];
        ++t[g];
        // Column 0 lists every counted student; columns 1 and 2 list only those whose
        // PortalGeschlecht matches.
        if (liste && (aSpalte == 0 || aSpalte == g))
            DetailZeileHinzufuegen(i);
    }
    return t;
}

void ErgebnisTeilnehmerAnzeigen(tErgebnisTabelle& aTabelle, const tErgebnisTeilnehmer& aTeilnehmer) {
    // Without participants the row-1 texts are left as they were.
    if (aTeilnehmer[0] <= 0)
        return;
    for (int spalte = 0; spalte < 3; ++spalte)
        aTabelle.Anzahl[1][spalte] = QString::number(aTeilnehmer[spalte]);
    ZeileAnteile(aTabelle, 1, aTeilnehmer);
}

void ErgebnisAnteileBerechnen(tErgebnisTabelle& aTabelle, const tErgebnisTeilnehmer& aTeilnehmer) {
    if (aTeilnehmer[0] <= 0)
        return;
    const int stufe = aTabelle.Stufe;
    // Row 1 is skipped, so its gesamt cell keeps the participant total set by
    // ErgebnisTeilnehmerAnzeigen.
    for (int zeile = 2; zeile <= ErgebnisZeilen(stufe); ++zeile) {
        if (zeile == ErgebnisOffenZeile(stufe)) {
            for (int spalte = 1; spalte <= 2; ++spalte) {
                // Example, grade 10: row 1 male 20, typed rows 2, 3, 5 and 6 male 8, 5, 2 and 1,
                // so pending row 4 gets 4. The result is written even when negative.
                int offen = ErgebnisZahl(aTabelle.Anzahl[1][spalte]);
                for (int z = 2; z <= ErgebnisZeilen(stufe); ++z) {
                    if (ErgebnisZeileEingabe(stufe, z))
                        offen -= ErgebnisZahl(aTabelle.Anzahl[z][spalte]);
                }
                aTabelle.Anzahl[zeile][spalte] = QString::number(offen);
            }
        }
        // Any gesamt text already in the row is replaced by male plus female.
        aTabelle.Anzahl[zeile][0] =
            QString::number(ErgebnisZahl(aTabelle.Anzahl[zeile][1]) + ErgebnisZahl(aTabelle.Anzahl[zeile][2]));
        ZeileAnteile(aTabelle, zeile, aTeilnehmer);
    }
}

QString ErgebnisSchluessel(int aStufe, int aZeile, int aSpalte) {
    // The parts are joined with no separator; for example, grade 10, row 3, column 2 gives
    // "Ergebnisse1032".
    return QStringLiteral("Ergebnisse") + QString::number(aStufe) + QString::number(aZeile) + QString::number(aSpalte);
}

// Missing count keys read as 0. Only typed rows and the male and female columns are read; gesamt,
// the pending row and the shares come from ErgebnisAnteileBerechnen.
void SchulportalWerteLesen(const TMemIniFile& aIni, tSchulportalWerte& aWerte) {
    aWerte.Schuljahr = aIni.ReadString(kSchulportalSektion, QStringLiteral("Schuljahr"),
                                       QString::number(Clock::instance().today().year()));
    aWerte.Disch = aIni.ReadString(kSchulportalSektion, QStringLiteral("Disch"), QString());
    for (int stufe : {9, 10}) {
        tErgebnisTabelle& t = aWerte.Tabelle(stufe);
        for (int zeile = 2; zeile <= ErgebnisZeilen(stufe); ++zeile) {
            if (!ErgebnisZeileEingabe(stufe, zeile))
                continue;
            for (int spalte = 1; spalte <= 2; ++spalte)
                t.Anzahl[zeile][spalte] =
                    QString::number(aIni.ReadInteger(kSchulportalSektion, ErgebnisSchluessel(stufe, zeile, spalte), 0));
        }
    }
}

bool SchulportalWerteSchreiben(TMemIniFile& aIni, const tSchulportalWerte& aWerte) {
    // A snapshot of the whole section taken before writing. Writing values equal to the stored
    // ones leaves the comparison at the end false.
    const QStringList vorher = aIni.ReadSectionValues(kSchulportalSektion);
    aIni.WriteString(kSchulportalSektion, QStringLiteral("Disch"), aWerte.Disch);
    aIni.WriteString(kSchulportalSektion, QStringLiteral("Schuljahr"), aWerte.Schuljahr);
    for (int stufe : {9, 10}) {
        const tErgebnisTabelle& t = aWerte.Tabelle(stufe);
        for (int zeile = 2; zeile <= ErgebnisZeilen(stufe); ++zeile) {
            if (!ErgebnisZeileEingabe(stufe, zeile))
                continue;
            for (int spalte = 1; spalte <= 2; ++spalte)
                aIni.WriteInteger(kSchulportalSektion, ErgebnisSchluessel(stufe, zeile, spalte),
                                  ErgebnisZahl(t.Anzahl[zeile][spalte]));
        }
    }
    return aIni.ReadSectionValues(kSchulportalSektion) != vorher;
}
