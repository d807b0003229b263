/*
 * Prepares the working copy and computes the evaluation's statistics for grades 9 and 10.
 */
#include "exams/portal_evaluation.h"

#include "exams/portal_data.h"
#include "exams/portal_oral.h"
#include "exams/portal_subjects.h"
#include "exams/portal_written.h"

void EnglischMuendlichStreichen() {
    tSchulportalDaten& d = *Schulportal;
    for (int i = 1; i <= d.Schueler.AnzSchueler; ++i) {
        tRecSeSchueler& s = (*d.Schueler.Schueler)[i];
        for (int slot = 1; slot <= 5; ++slot) {
            const QString fach = s.sPrFach[slot].toString();
            // Additional slots and unknown subjects are kept; only known subjects of kind 14 are
            // emptied.
            if (fach.isEmpty() || s.sPrZusatz[slot])
                continue;
            const int f = d.Faecher.Index(fach);
            if (f != 0 && (*d.Faecher.Faecher)[f].fArt == 14)
                s.sPrFach[slot] = QString();
        }
    }
}

void SchulportalStatistikZaehlen() {
    // Unifying first lets every count below see the same subject forms. The counters then run with
    // filter values outside the ranges that the detail cells use: written marks, participants and
    // oral counts, in that order.
    PruefungsfaecherVereinheitlichen();
    for (int stufe : {9, 10})
        SchriftlicheNotenZaehlen(stufe, 0, 0, 0, 0);
    for (int stufe : {9, 10})
        SchriftlicheTeilnehmerZaehlen(stufe, -1, -1);
    for (int stufe : {9, 10})
        MuendlichePruefungenZaehlen(0, stufe, 0, 1);
}
