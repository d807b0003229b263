/*
 * Builds the texts of the statistics window from the engine state behind Blockung, reading only
 * and changing nothing. The subject overview is one fixed-size table filled per subject and then
 * completed with totals. The subject list and the course list share one template that walks the
 * students in order and keeps those a predicate accepts, while counting them by sex. The list of
 * open choices asks OffeneFaecherSuchen per student and adds a row only for students with
 * something to show.
 */
#include "blocking/blocking_statistics.h"

#include "blocking/distributability.h"
#include "blocking/engine_lookups.h"
#include "foundation/text/german_format.h"

namespace {

// A zero becomes an empty cell, so the tables show blanks instead of 0.
QString ZahlOderLeer(int n) {
    return n != 0 ? QString::number(n) : QString();
}

// Rows carry the student's index s, not a running count, so a list may read 3, 7, 12. Sex 2 counts
// as female; any other value, including unset, counts as male.
template <typename Gehoert> tSchuelerliste Liste(Gehoert&& gehoert) {
    const tBlockungZustand& z = *Blockung;
    tSchuelerliste liste;
    liste.Zeilen.append({QStringLiteral("Nr."), QStringLiteral("Name"), QStringLiteral("Vorname")});
    for (int s = 1; s <= z.AnzBlockSchueler; ++s) {
        if (!gehoert(s))
            continue;
        const tRecBlockSchueler& schueler = z.BlockSchueler[s];
        liste.Zeilen.append({QString::number(s), schueler.bsNachname, schueler.bsVorname});
        ++liste.Schueler;
        if (schueler.bsGeschlecht == 2)
            ++liste.Weiblich;
        else
            ++liste.Maennlich;
    }
    return liste;
}

} // namespace

tStatistikTabelle FachwahlUebersicht() {
    const tBlockungZustand& z = *Blockung;
    // Every row starts with four empty cells. Subject f goes into row f + 2, and rows 1 and 2 are
    // filled after the loop from the sums.
    tStatistikTabelle t(z.AnzBlockFaecher + 3, QStringList(4));
    t[0] = {QString(), QStringLiteral("Schüler"), QStringLiteral("Kurse"), QStringLiteral("Kursstärke")};
    int schueler = 0;
    int kurse = 0;
    int stunden = 0;
    for (int f = 1; f <= z.AnzBlockFaecher; ++f) {
        const tRecBlockFach& fach = z.BlockFaecher[f];
        const int anzahl = z.VertFaecher[f].vfSchueler;
        QStringList& zeile = t[f + 2];
        zeile[0] = fach.bfKurzform.toString();
        zeile[1] = ZahlOderLeer(anzahl);
        zeile[2] = ZahlOderLeer(fach.bfKursanzahl);
        // The average needs at least one course, which also keeps it from dividing by zero. For
        // example, 25 students in 2 courses give 12.5, written with two decimals.
        if (fach.bfKursanzahl > 0 && anzahl != 0)
            zeile[3] = GermanFormat::formatNumber(double(anzahl) / fach.bfKursanzahl, 2);
        schueler += anzahl;
        kurse += fach.bfKursanzahl;
        // The hours count once per course: a 3-hour subject with 4 courses adds 12.
        stunden += fach.bfStunden * fach.bfKursanzahl;
    }
    t[1][2] = QString::number(stunden) + QStringLiteral(" Stunden");
    t[2][0] = QStringLiteral("Summe");
    t[2][1] = ZahlOderLeer(schueler);
    t[2][2] = ZahlOderLeer(kurse);
    return t;
}

tSchuelerliste Fachwahlliste(int f) {
    // A subject number of 0 or below accepts nobody, so the list holds only its header.
    return Liste([f](int s) { return f > 0 && SchuelerHatFach(s, f); });
}

tSchuelerliste Kursliste(int k) {
    return Liste([k](int s) { return SchuelerHatKurs(s, k); });
}

tStatistikTabelle SchuelerOhneKurse(int f) {
    const tBlockungZustand& z = *Blockung;
    tStatistikTabelle t;
    t.append({QString(), QStringLiteral("Nr."), QStringLiteral("Name")});
    int laufend = 0;
    for (int s = 1; s <= z.AnzBlockSchueler; ++s) {
        int n = 0;
        // OffeneFaecherSuchen sets n and fills offen[1..n] with the subjects of the student's
        // choices that lack a course.
        OneBased<int, MaxFachwahlen> offen;
        OffeneFaecherSuchen(s, n, offen);
        QStringList faecher;
        for (int q = 1; q <= n; ++q) {
            if (f == 0 || offen[q] == f) {
                faecher.append(FachKurzform(offen[q]));
                if (f != 0)
                    break; // the subject once, also when it is open in two slots
            }
        }
        // A student with nothing to show gets no row, so laufend numbers only the listed rows.
        if (faecher.isEmpty())
            continue;
        t.append(QStringList{QString::number(++laufend), QString::number(s), z.BlockSchueler[s].bsName} + faecher);
    }
    return t;
}
