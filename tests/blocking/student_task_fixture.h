#pragma once

#include "blocking/assignment_search.h"
#include "blocking/engine_lookups.h"
#include "blocking/student_automatic.h"

// What the improvement of one student works on, read from the automatic's public state:
// the free rails, the open choices (subject and slot) and the matrices of the assignment
// search over them.
struct SchuelerAufgabe {
    OneBased<int, MaxBlockSchienen> R;
    int m = 0;
    OneBased<int, MaxFachwahlen> F;
    int platz[MaxFachwahlen + 1] = {};
    int n = 0;
    tAufteilungsMatrix M;
    tAufteilungsMatrix P;
};

inline SchuelerAufgabe AufgabeVon(const TSchuelerAutomatik& a, int s) {
    SchuelerAufgabe g;
    for (int r = a.SaErsteSchiene; r <= a.SaLetzteSchiene; ++r) {
        if (a.SaSchienenBelegung(s, r) == 0)
            g.R[++g.m] = r;
    }
    for (int l = 1; l <= MaxFachwahlen; ++l) {
        const int f = a.SaSchueler(s).Fach[l];
        if (f >= 1 && f <= MaxBlockFaecher && a.SaSchueler(s).Kurs[l] == 0) {
            g.F[++g.n] = f;
            g.platz[g.n] = l;
        }
    }
    for (int p = 1; p <= g.m; ++p) {
        for (int q = 1; q <= g.n; ++q) {
            bool hatSlot = false;
            for (const tSaSlot& slot : a.SaFaecher(g.F[q]).Slots)
                hatSlot = hatSlot || slot.saSchiene == g.R[p];
            if (!hatSlot)
                continue;
            const int t = PartnerSchiene(g.R[p], g.F[q]);
            if (t == 0) {
                g.M[p][q] = 1;
            } else if (const int position = ListenPosition(t, g.m, g.R); position > 0) {
                g.M[p][q] = 1;
                g.P[p][q] = position;
            }
        }
    }
    return g;
}

// The best a student's improvement has to beat: nothing without "Verändern"; with it the
// student as he is, whose courses of the selected subjects are then removed.
inline void BestesVorher(TSchuelerAutomatik& a, int s, bool veraendern, int& differenz, tSaBewertung& bewertung) {
    differenz = 1000;
    bewertung = tSaBewertung::Anfang();
    if (!veraendern)
        return;
    differenz = a.SaGroessteDifferenz().Differenz;
    bewertung = a.SaBewertung(s);
    a.SaAuswahlZuteilungenLoeschen(s);
}
