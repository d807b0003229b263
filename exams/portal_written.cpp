/*
 * Counts, per subject of a grade, the written exam slots into mark matrices and participant
 * tallies in the grade's NotenSchr array, then derives averages from the matrices.
 * SchriftlicheSlots walks the four written slots of each counted student and hands every slot with
 * a known subject to a callback. The two counting functions clear their own fields first, so each
 * call rebuilds rather than adds. NotenAnzahl and TeilnehmerAnzahl read those fields back, and
 * Umfang turns filter value 0 into both terms or both sexes. Both counters can also add detail
 * lines for the grade's current subject when a slot matches the filters.
 */
#include "exams/portal_written.h"

#include "exams/portal_data.h"
#include "foundation/text/german_format.h"

namespace {

// Marks run from 1 to 6; 0 or any other value means no mark and keeps the slot out of the
// matrices.
bool IstNote(int aNote) {
    return aNote >= 1 && aNote <= 6;
}

// A slot flagged for the later date belongs to term 2; every other slot belongs to term 1.
int Termin(const tRecSeSchueler& aSchueler, int aSlot) {
    return aSchueler.sPrSNachtermin[aSlot] ? 2 : 1;
}

// 0 takes every value.
bool Passt(int aFilter, int aWert) {
    return aFilter == 0 || aFilter == aWert;
}

// The terms or sexes that a filter value covers.
struct Bereich {
    int von;
    int bis;
};
// Filter 0 widens to the range 1..2, and any other value stays as itself: Umfang(0) gives {1,2},
// Umfang(2) gives {2,2}.
Bereich Umfang(int aWert) {
    return aWert == 0 ? Bereich{1, 2} : Bereich{aWert, aWert};
}

// Visits every written slot of the counted students of grade aStufe whose subject is
// known, with the student, the slot and the subject's number.
template <class F> void SchriftlicheSlots(int aStufe, F aBesuch) {
    // Slots 1 to 4 of each student are visited; a slot whose stored subject is not found (index 0)
    // is skipped, so the callback gets a subject index of 1 or more.
    const tSchulportalDaten& d = *Schulportal;
    for (int i = 1; i <= d.Schueler.AnzSchueler; ++i) {
        if (!PortalSchuelerZaehlt(aStufe, i))
            continue;
        const tRecSeSchueler& s = (*d.Schueler.Schueler)[i];
        for (int k = 1; k <= 4; ++k) {
            const int fach = d.Faecher.Index(s.sPrSFach[k].toString());
            if (fach != 0)
                aBesuch(i, s, k, fach);
        }
    }
}

void DurchschnitteBerechnen(tRecFachNotenSchr& aFach) {
    for (int g = 0; g <= 2; ++g) {
        for (int t = 0; t <= 2; ++t) {
            long summeJ = 0;
            long summeP = 0;
            long anzahl = 0;
            for (int n = 1; n <= 6; ++n) {
                int spalte = 0;
                int zeile = 0;
                for (int tt = Umfang(t).von; tt <= Umfang(t).bis; ++tt) {
                    for (int gg = Umfang(g).von; gg <= Umfang(g).bis; ++gg) {
                        spalte += NotenMatrix(aFach, tt, gg)[0][n];
                        zeile += NotenMatrix(aFach, tt, gg)[n][0];
                    }
                }
                // Row 0 cell n counts the slots with year mark n, and column 0 cell n counts those
                // with exam mark n. Both totals equal the slot count, so one divisor serves both
                // averages. E.g. year marks 2 and 3 give summeJ 5 and anzahl 2, so the average is
                // 2.5.
                summeJ += long(n) * spalte;
                summeP += long(n) * zeile;
                anzahl += spalte;
            }
            // A filter with no slots leaves the average at 0 instead of dividing by zero.
            aFach.DurchschnittJ[g][t] = anzahl == 0 ? 0.0 : double(summeJ) / double(anzahl);
            aFach.DurchschnittP[g][t] = anzahl == 0 ? 0.0 : double(summeP) / double(anzahl);
        }
    }
}

} // namespace

tNotenMatrix& NotenMatrix(tRecFachNotenSchr& aFach, int aTermin, int aGeschlecht) {
    // The index is (term−1)·2 + (sex−1): term 1 male is 0, term 1 female 1, term 2 male 2, term 2
    // female 3, matching the order of Noten. Term and sex must be 1 or 2 here; the summing
    // functions resolve filter 0 through Umfang first.
    return aFach.Noten[std::size_t((aTermin - 1) * 2 + aGeschlecht - 1)];
}

const tNotenMatrix& NotenMatrix(const tRecFachNotenSchr& aFach, int aTermin, int aGeschlecht) {
    return aFach.Noten[std::size_t((aTermin - 1) * 2 + aGeschlecht - 1)];
}

int NotenAnzahl(const tRecFachNotenSchr& aFach, int aTermin, int aGeschlecht, int aPNote, int aJNote) {
    int summe = 0;
    for (int t = Umfang(aTermin).von; t <= Umfang(aTermin).bis; ++t) {
        for (int g = Umfang(aGeschlecht).von; g <= Umfang(aGeschlecht).bis; ++g)
            summe += NotenMatrix(aFach, t, g)[std::size_t(aPNote)][std::size_t(aJNote)];
    }
    return summe;
}

int TeilnehmerAnzahl(const tRecFachNotenSchr& aFach, int aTermin, int aGeschlecht) {
    int summe = 0;
    // Only the term is widened. The sex index is used as given, because column 0 of each tally
    // already holds all sexes.
    for (int t = Umfang(aTermin).von; t <= Umfang(aTermin).bis; ++t)
        summe += aFach.Teilnehmer[std::size_t(t - 1)][std::size_t(aGeschlecht)];
    return summe;
}

void SchriftlicheNotenZaehlen(int aStufe, int aPNote, int aJNote, int aTermin, int aGeschlecht) {
    tSchulportalStufe& stufe = Schulportal->Stufe(aStufe);
    tArrFachNotenSchr& faecher = *stufe.NotenSchr;
    // Only matrices and averages are cleared; Teilnehmer keeps what the last
    // SchriftlicheTeilnehmerZaehlen call left.
    for (int f = 1; f <= MaxFaecher; ++f) {
        faecher[f].Noten = {};
        faecher[f].DurchschnittJ = {};
        faecher[f].DurchschnittP = {};
    }
    // Detail lines are produced only when both filter marks are real marks; otherwise the pass
    // only counts.
    const bool auflisten = IstNote(aPNote) && IstNote(aJNote);
    SchriftlicheSlots(aStufe, [&](int aNr, const tRecSeSchueler& s, int k, int fach) {
        const int p = s.sPrSNote[k];
        const int j = s.sPrSNoteJ[k];
        if (!IstNote(p) || !IstNote(j))
            return;
        const int termin = Termin(s, k);
        const int geschlecht = PortalGeschlecht(aNr);
        tNotenMatrix& m = NotenMatrix(faecher[fach], termin, geschlecht);
        // Each slot adds one to its own cell and one to each of the row-0 and column-0 sums, so
        // [0][0] is never touched and stays 0.
        ++m[std::size_t(p)][std::size_t(j)];
        ++m[0][std::size_t(j)];
        ++m[std::size_t(p)][0];
        // One line is added per matching slot, so a student with two such slots of the current
        // subject appears twice.
        if (auflisten && fach == stufe.AktFach && p == aPNote && j == aJNote && Passt(aGeschlecht, geschlecht) &&
            Passt(aTermin, termin))
            DetailZeileHinzufuegen(aNr);
    });
    // Averages are derived only after all slots are in, and for every record up to MaxFaecher;
    // records without slots get 0.
    for (int f = 1; f <= MaxFaecher; ++f)
        DurchschnitteBerechnen(faecher[f]);
}

void SchriftlicheTeilnehmerZaehlen(int aStufe, int aGeschlecht, int aTermin) {
    tSchulportalStufe& stufe = Schulportal->Stufe(aStufe);
    tArrFachNotenSchr& faecher = *stufe.NotenSchr;
    for (int f = 1; f <= MaxFaecher; ++f)
        faecher[f].Teilnehmer = {};
    const bool auflisten = stufe.AktFach != 0 && aGeschlecht >= 0 && aGeschlecht <= 2 && aTermin >= 0 && aTermin <= 2;
    SchriftlicheSlots(aStufe, [&](int aNr, const tRecSeSchueler& s, int k, int fach) {
        const int termin = Termin(s, k);
        const int geschlecht = PortalGeschlecht(aNr);
        auto& zaehler = faecher[fach].Teilnehmer[std::size_t(termin - 1)];
        // Index 0 counts every sex; the student's sex index, 1 or 2, adds to its own column.
        ++zaehler[0];
        ++zaehler[std::size_t(geschlecht)];
        if (auflisten && fach == stufe.AktFach && Passt(aTermin, termin) && Passt(aGeschlecht, geschlecht))
            DetailZeileHinzufuegen(aNr);
    });
}

QString DurchschnittText(double aWert) {
    return GermanFormat::formatNumber(aWert, 2);
}

QString AnteilText(double aWert) {
    return GermanFormat::formatNumber(aWert, 2) + QStringLiteral(" %");
}
