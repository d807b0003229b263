/*
 * Rates a complete working distribution from the engine state behind Blockung and its derived
 * tables, which must be current. Fehlschüler first rules out teacher and room shortages and then
 * counts students with rail collisions or with choices that cannot be distributed. The rail hours
 * and the expected rail sizes are taken over a set of selected rails. The expected course sizes
 * are computed once from the engine's private copies and then passed back into the rail-size
 * estimate.
 */
#include "blocking/course_automatic_evaluation.h"

#include "blocking/distributability.h"

#include <cmath>

int FehlschuelerZaehlen(int fehlschuelerMax) {
    const tBlockungZustand& z = *Blockung;
    const int schienen = z.BlockungAnzeigeSchienen;
    for (int f = 1; f <= z.AnzBlockFaecher; ++f) {
        // A subject with a teacher limit of 0 or less has no limit and is skipped.
        if (z.BlockFaecher[f].bfLehrerMax <= 0)
            continue;
        for (int s = 1; s <= schienen; ++s) {
            // Any shortage in any used rail returns 1000 at once, without counting students.
            if (FachLehrerMangel(f, s))
                return 1000;
        }
    }
    for (int f = 1; f <= z.AnzBlockFaecher; ++f) {
        if (z.BlockFaecher[f].bfRaeumeMax <= 0)
            continue;
        for (int s = 1; s <= schienen; ++s) {
            if (FachRaumMangel(f, s))
                return 1000;
        }
    }
    int c = 0;
    for (int i = 1; i <= z.AnzBlockSchueler; ++i) {
        // c rises only on a collision. Once c exceeds the maximum the count stops, so with a
        // maximum of 3 the result is 4 at the fourth such student, not the full count.
        if (SchienenKollision(i) && ++c > fehlschuelerMax)
            return c;
    }
    for (int i = 1; i <= z.AnzBlockSchueler; ++i) {
        // Continues from the collision count, so a student found in both loops counts twice.
        if (!SchuelerAufteilbar(false, i, 1, schienen) && ++c > fehlschuelerMax)
            return c;
    }
    return c;
}

int SchienenStundenzahl(const tSchienenAuswahl& gewaehlt) {
    const tBlockungZustand& z = *Blockung;
    int summe = 0;
    for (int n = 1; n <= MaxBlockSchienen; ++n) {
        if (!gewaehlt[n])
            continue;
        const tVertSchiene& schiene = z.VertSchienen[n];
        int groesste = 0;
        for (int j = 1; j <= schiene.vsKursanzahl; ++j)
            groesste = std::max(groesste, schiene.vsStunden[j]);
        summe += groesste;
    }
    return summe;
}

void SchienenSchuelerMaximum(const tSchienenAuswahl& gewaehlt, const tFachKursgroessen& FachKursgroesse, int& M,
                             int& U) {
    const tBlockungZustand& z = *Blockung;
    M = 0;
    U = 0;
    const double schueler = z.BlockSchuelerKopie.AnzSchueler;
    for (int n = 1; n <= MaxBlockSchienen; ++n) {
        if (!gewaehlt[n])
            continue;
        const tVertSchiene& schiene = z.VertSchienen[n];
        double e = 0;
        for (int j = 1; j <= schiene.vsKursanzahl; ++j) {
            const int c = schiene.vsKurs[j];
            // Slots whose course or subject number lies outside the tables add nothing to e.
            if (c < 1 || c > z.AnzBlockKurse)
                continue;
            const int f = z.BlockKurse[c].bkFach;
            if (f >= 1 && f <= MaxBlockFaecher)
                e += FachKursgroesse[f];
        }
        // Truncation goes toward zero. For example, courses expecting 12.5 and 14.7 students give
        // e = 27.2 and a size of 27. With 25 students, U = trunc(2.2) = 2; U is negative when e
        // falls below the student count.
        const int groesse = int(std::trunc(e));
        // The strict comparison keeps U from the first rail that reaches the maximum.
        if (groesse > M) {
            M = groesse;
            U = int(std::trunc(e - schueler));
        }
    }
}

void KursgroessenBerechnen(tFachKursgroessen& FachKursgroesse) {
    const tBlockungZustand& z = *Blockung;
    // Starts from all zeros, so subjects beyond anzFaecher keep 0.
    FachKursgroesse = tFachKursgroessen();
    const tArrSeFach& faecher = *z.BlockFaecherKopie.Faecher;
    const tArrSeKurs& kurse = *z.BlockKurseKopie.Kurse;
    const tArrSeSchueler& schueler = *z.BlockSchuelerKopie.Schueler;
    // The count is capped at the array's bound so f never indexes past FachKursgroesse.
    const int anzFaecher = std::min(z.BlockFaecherKopie.AnzFaecher, MaxBlockFaecher);
    for (int f = 1; f <= anzFaecher; ++f) {
        const auto& kurz = faecher[f].fKurzform;
        int c = 0;
        for (int k = 1; k <= z.BlockKurseKopie.AnzKurse; ++k) {
            // Courses and choices are matched to the subject by short form, not by index.
            if (kurse[k].kFach == kurz)
                ++c;
        }
        int w = 0;
        for (int i = 1; i <= z.BlockSchuelerKopie.AnzSchueler; ++i) {
            for (int l = 1; l <= MaxFachwahlen; ++l) {
                if (schueler[i].sFach[l] == kurz)
                    ++w;
            }
        }
        // For example, 50 choices over 3 courses give about 16.67. A subject without a course gets
        // 0.
        FachKursgroesse[f] = c > 0 ? double(w) / double(c) : 0.0;
    }
}
