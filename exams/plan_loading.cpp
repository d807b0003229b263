/*
 * Moves the plan between the course-data tables and the planning memory. The ...Einlesen functions
 * copy examinees, subjects and teachers from their table arrays, each capped at its maximum.
 * PruefungsplanEinlesen resets the memory, reads the settings, then boards, supervisions and
 * examination records into bars, and sorts the bars. PruefungsplanSpeichern writes everything back
 * inside JahrgangGanzAendern, then records a snapshot with PlanStandMerken. PlanGeaendert compares
 * the memory with the shared snapshot g_planStand; without a snapshot, any plan counts as changed.
 */
#include "exams/plan_loading.h"

#include "coursedata/file_objects.h"
#include "coursedata/students_table_writer.h"
#include "coursedata/year_group_change.h"
#include "exams/exam_settings.h"
#include "foundation/core/clock.h"
#include "foundation/core/error.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace {

// How often each preparation time occurs among the records of one bar, and the
// lowest slot that carries it.
struct DauerVZaehler {
    // The preparation time this counter stands for.
    int wert = 0;
    // How many records of the bar carry this time.
    int anzahl = 0;
    // Lowest slot number seen with this time; it breaks ties in HaeufigsteDauerV.
    int ersterPlatz = 0;
};

// Linear search over the distinct values seen so far; a new value starts with count 1 at its slot.
void DauerVZaehlen(std::vector<DauerVZaehler>& zaehler, int wert, int platz) {
    for (DauerVZaehler& z : zaehler) {
        if (z.wert == wert) {
            ++z.anzahl;
            z.ersterPlatz = std::min(z.ersterPlatz, platz);
            return;
        }
    }
    zaehler.push_back({wert, 1, platz});
}

// The value most records carry; of equally frequent ones, that of the lower slot.
int HaeufigsteDauerV(const std::vector<DauerVZaehler>& zaehler) {
    // Needs a non-empty list, which the caller checks first. Example: 15 at slots 1 and 2, 20 at
    // slots 3 and 4; the counts tie at 2, slot 1 is lower, so 15 wins.
    const DauerVZaehler* beste = &zaehler.front();
    for (const DauerVZaehler& z : zaehler) {
        if (z.anzahl > beste->anzahl || (z.anzahl == beste->anzahl && z.ersterPlatz < beste->ersterPlatz))
            beste = &z;
    }
    return beste->wert;
}

} // namespace

// Without a students table the count is 0 and the array is left as it was.
void PrueflingeEinlesen(tArrPrueflinge& aPrueflinge, int& aAnz) {
    aAnz = 0;
    if (!SchuelerDatei)
        return;
    const TClassSchueler& schueler = SchuelerDatei->Arr;
    // Students beyond MaxPrueflinge are not read, so the count never exceeds the array.
    aAnz = std::min(schueler.AnzSchueler, MaxPrueflinge);
    for (int n = 1; n <= aAnz; ++n) {
        const tRecSeSchueler& s = (*schueler.Schueler)[n];
        tRecPruefling& p = aPrueflinge[n];
        // Clearing first means no field that is not copied below keeps a value from an earlier
        // read.
        PrueflingLeeren(p);
        p.Nachname = s.sNachname;
        p.Vorname = s.sVorname;
        p.Klasse = s.sKlasse;
        for (int f = 1; f <= 15; ++f)
            p.Fach[f] = s.sFach[f];
        for (int k = 1; k <= MaxPruefungsfaecher; ++k) {
            p.PrFach[k] = s.sPrFach[k];
            // The stored flag becomes kind 1 or kind 0.
            p.PrZusatz[k] = s.sPrZusatz[k] ? 1 : 0;
            p.PrNote[k] = s.sPrNote[k];
            p.PrGruppe[k] = s.sPrGruppe[k];
            p.PrGruppeInd[k] = s.sPrGruppeInd[k];
            p.PrZuhoerer[k] = s.sPrZuhoerer[k];
        }
    }
}

void PpFaecherEinlesen(tArrPpFaecher& aFaecher, int& aAnz) {
    aAnz = 0;
    if (!FaecherDatei)
        return;
    const TClassFaecher& faecher = FaecherDatei->Arr;
    aAnz = std::min(faecher.AnzFaecher, MaxPpFaecher);
    for (int i = 1; i <= aAnz; ++i) {
        const tRecSeFach& f = (*faecher.Faecher)[i];
        aFaecher[i].Kurzform = f.fKurzform;
        aFaecher[i].Langform = f.fLangform;
        aFaecher[i].Art = f.fArt;
    }
}

void PpLehrerEinlesen(tArrPpLehrer& aLehrer, int& aAnz) {
    aAnz = 0;
    if (!LehrerDatei)
        return;
    const TClassLehrer& lehrer = LehrerDatei->Arr;
    aAnz = std::min(lehrer.AnzLehrer, MaxPpLehrer);
    for (int i = 1; i <= aAnz; ++i) {
        tRecPpLehrer& l = aLehrer[i];
        l.lKurzform = (*lehrer.Lehrer)[i].lKurzform;
        l.lLangform = (*lehrer.Lehrer)[i].lLangform;
        // Deployments start empty for every teacher read.
        l.lAnzEinsatz = 0;
        for (int e = 1; e <= MaxLehrerEinsaetze; ++e)
            LehrerEinsatzLeeren(l.lEinsatz[e]);
    }
}

void PruefungsplanEinlesen() {
    tPlanungSpeicher& p = *Planung;
    // The memory is reset before the settings and tables are read into it.
    PlanInitialisieren();
    PpEinstellungenLesen(PpTeilAlle);

    p.PpAnzFpa = 0;
    if (PpFpaDatei) {
        const TClassPpFpa& fpa = PpFpaDatei->Arr;
        for (int i = 1; i <= std::min(fpa.AnzPpFpa, MaxPpFpa); ++i)
            p.PpFpa[++p.PpAnzFpa] = (*fpa.PpFpa)[i];
    }

    p.PpAnzAufsichten = 0;
    if (PpAufsichtenDatei) {
        const TClassPpAufsichten& aufsichten = PpAufsichtenDatei->Arr;
        for (int i = 1; i <= std::min(aufsichten.AnzAufsichten, MaxAufsichten); ++i)
            p.PpAufsichten[++p.PpAnzAufsichten] = (*aufsichten.Aufsichten)[i];
    }

    p.PpAnzLeisten = 0;
    // All bars get fresh values first, so a bar that no record names keeps a clean state.
    for (int a = 1; a <= MaxLeisten; ++a)
        NeueLeisteFuellen(p.PpLeisten[a]);
    if (PruefungenDatei) {
        const TClassPruefungen& pruefungen = PruefungenDatei->Arr;
        // Every record carries its bar's preparation time, but a slot with its own time
        // writes that one: the bar takes the time most of its records carry.
        std::vector<std::vector<DauerVZaehler>> dauerV(MaxLeisten + 1);
        for (int i = 1; i <= std::min(pruefungen.AnzPruefungen, MaxPruefungen); ++i) {
            const tRecSePruefung& r = (*pruefungen.Pruefungen)[i];
            const int l = r.Leiste;
            // Records whose bar number lies outside 1..MaxLeisten are dropped.
            if (l < 1 || l > MaxLeisten)
                continue;
            // The bar count is the highest bar number seen, so a gap in the numbers leaves empty
            // bars in between.
            p.PpAnzLeisten = std::max(p.PpAnzLeisten, l);
            tRecPpLeiste& leiste = p.PpLeisten[l];
            // These bar fields are set by every record of the bar, so the last record read decides
            // them.
            leiste.Datum = r.Datum;
            leiste.Raum = r.Raum;
            leiste.VRaum = r.VRaum;
            leiste.DauerP = r.DauerP;
            leiste.DauerB = r.DauerB;
            // Counted before the slot check, so a record with an invalid slot number still votes
            // for its bar's preparation time.
            DauerVZaehlen(dauerV[std::size_t(l)], r.DauerV, r.PrNr);
            if (r.PrNr < 1 || r.PrNr > MaxLeistenPruefungen)
                continue;
            tRecPpPruefung& pr = leiste.Pruefung[r.PrNr];
            pr.Schueler = r.Schueler;
            pr.Beginn = r.Beginn;
            pr.DauerV = r.DauerV;
            pr.Fach = r.Fach;
            pr.Zusatz = r.Zusatz;
            pr.Lehrer = r.Lehrer;
            pr.Gruppe = r.Gruppe;
            pr.Zuhoerer = r.Zuhoerer;
        }
        for (int l = 1; l <= MaxLeisten; ++l) {
            if (!dauerV[std::size_t(l)].empty())
                p.PpLeisten[l].DauerV = HaeufigsteDauerV(dauerV[std::size_t(l)]);
        }
    }
    // The bars are sorted only after all records are in.
    LeistenSortieren();
}

namespace {

// The part of an examinee that the plan stores.
struct TPrueflingStand {
    // The three examination columns that the save writes back to the students table.
    OneBased<ShortString<10>, MaxPruefungsfaecher> Gruppe;
    OneBased<int, MaxPruefungsfaecher> GruppeInd;
    OneBased<int, MaxPruefungsfaecher> Zuhoerer;
    bool operator==(const TPrueflingStand&) const = default;
};

// What PruefungsplanSpeichern takes from the planning memory.
struct TPlanStand {
    std::vector<tRecSePpFpa> Fpa;
    std::vector<tRecSePpAufsicht> Aufsichten;
    std::vector<tRecPpLeiste> Leisten;
    std::vector<TPrueflingStand> Prueflinge;
    bool operator==(const TPlanStand&) const = default;
};

// Snapshot from the last PlanStandMerken; it is null until the first one.
std::unique_ptr<TPlanStand> g_planStand;

// Only the counted entries go in, so old entries past a count do not affect the comparison.
TPlanStand PlanStand() {
    const tPlanungSpeicher& p = *Planung;
    TPlanStand stand;
    for (int i = 1; i <= p.PpAnzFpa; ++i)
        stand.Fpa.push_back(p.PpFpa[i]);
    for (int i = 1; i <= p.PpAnzAufsichten; ++i)
        stand.Aufsichten.push_back(p.PpAufsichten[i]);
    for (int b = 1; b <= p.PpAnzLeisten; ++b)
        stand.Leisten.push_back(p.PpLeisten[b]);
    for (int n = 1; n <= p.PpAnzPrueflinge; ++n) {
        const tRecPruefling& pr = p.PpPrueflinge[n];
        stand.Prueflinge.push_back({pr.PrGruppe, pr.PrGruppeInd, pr.PrZuhoerer});
    }
    return stand;
}

} // namespace

// Without a planning memory this does nothing and any old snapshot stays.
void PlanStandMerken() {
    if (Planung)
        g_planStand = std::make_unique<TPlanStand>(PlanStand());
}

bool PlanGeaendert() {
    // Without a memory nothing counts as changed; without a snapshot everything does.
    return Planung && (!g_planStand || !(PlanStand() == *g_planStand));
}

namespace {

// Declared here so PruefungsplanSpeichern can pass it before its definition.
void PlanInDateienSchreiben();

} // namespace

void PruefungsplanSpeichern() {
    // All of the plan or nothing: a value a table refuses leaves the last save's state.
    JahrgangGanzAendern(PlanInDateienSchreiben);
    // Runs only when JahrgangGanzAendern returns; if it raises, the old snapshot stays and the
    // plan still counts as changed.
    PlanStandMerken();
}

namespace {

void PlanInDateienSchreiben() {
    const tPlanungSpeicher& p = *Planung;

    if (PpFpaDatei) {
        TClassPpFpa& fpa = PpFpaDatei->Arr;
        // The table array is cleared before it is refilled, so no record beyond the new count is
        // left over.
        fpa.Initialisieren();
        for (int i = 1; i <= p.PpAnzFpa; ++i)
            (*fpa.PpFpa)[i] = p.PpFpa[i];
        fpa.AnzPpFpa = p.PpAnzFpa;
    }

    if (PpAufsichtenDatei) {
        TClassPpAufsichten& aufsichten = PpAufsichtenDatei->Arr;
        aufsichten.Initialisieren();
        for (int i = 1; i <= p.PpAnzAufsichten; ++i)
            (*aufsichten.Aufsichten)[i] = p.PpAufsichten[i];
        aufsichten.AnzAufsichten = p.PpAnzAufsichten;
    }

    if (PruefungenDatei) {
        TClassPruefungen& pruefungen = PruefungenDatei->Arr;
        // The examination table is started anew, with today's date.
        pruefungen.Initialisieren(DateToDateTime(Clock::instance().today()), 0, 0, 0, 0);
        int i = 0;
        for (int b = 1; b <= p.PpAnzLeisten; ++b) {
            const tRecPpLeiste& leiste = p.PpLeisten[b];
            // Every slot of every counted bar is written, empty or not. With a limit of 30 slots,
            // for example, 3 bars give 90 records.
            for (int s = 1; s <= MaxLeistenPruefungen; ++s) {
                const tRecPpPruefung& pr = leiste.Pruefung[s];
                tRecSePruefung& r = (*pruefungen.Pruefungen)[++i];
                r.Leiste = b;
                r.PrNr = s;
                r.Datum = leiste.Datum;
                r.Raum = leiste.Raum.toString();
                r.VRaum = leiste.VRaum.toString();
                r.DauerP = leiste.DauerP;
                r.DauerB = leiste.DauerB;
                // A slot without its own preparation time writes the bar's time, which
                // PruefungsplanEinlesen later finds as the most frequent value.
                r.DauerV = pr.DauerV > 0 ? pr.DauerV : leiste.DauerV;
                r.Schueler = pr.Schueler;
                r.Beginn = pr.Beginn;
                r.Fach = pr.Fach;
                r.Zusatz = pr.Zusatz;
                r.Lehrer = pr.Lehrer;
                r.Gruppe = pr.Gruppe.toString();
                r.Zuhoerer = pr.Zuhoerer;
            }
        }
        pruefungen.AnzPruefungen = i;
    }

    if (SchuelerDatei) {
        TClassSchueler& schueler = SchuelerDatei->Arr;
        // Examinees are matched by index n, in the order PrueflingeEinlesen read them, and only as
        // far as both the table and the memory reach.
        const int anzahl = std::min(schueler.AnzSchueler, p.PpAnzPrueflinge);
        for (int n = 1; n <= anzahl; ++n) {
            tRecSeSchueler& s = (*schueler.Schueler)[n];
            const tRecPruefling& pr = p.PpPrueflinge[n];
            for (int k = 1; k <= MaxPruefungsfaecher; ++k) {
                s.sPrZuhoerer[k] = pr.PrZuhoerer[k];
                s.sPrGruppe[k] = pr.PrGruppe[k];
                s.sPrGruppeInd[k] = pr.PrGruppeInd[k];
            }
        }
        // A table the array cannot hold whole keeps every other cell of its students.
        TMemTableSchueler& t = SchuelerDatei->Data;
        // Only these three columns per examination place are written; every other column of the
        // students keeps its stored value.
        QList<int> spalten;
        for (int k = 1; k <= MaxPruefungsfaecher; ++k)
            spalten << t.FiSeSu_PrZuhoerer[k] << t.FiSeSu_PrGruppe[k] << t.FiSeSu_PrGruppeInd[k];
        SchuelerTabelleSchreiben(t, *schueler.Schueler, schueler.AnzSchueler, spalten);
    }

    // The tables are rebuilt from their arrays only after all arrays are filled.
    if (PpFpaDatei)
        PpFpaDatei->Data.FromArray(PpFpaDatei->Arr.PpFpa, PpFpaDatei->Arr.AnzPpFpa);
    if (PpAufsichtenDatei)
        PpAufsichtenDatei->Data.FromArray(PpAufsichtenDatei->Arr.Aufsichten, PpAufsichtenDatei->Arr.AnzAufsichten);
    if (PruefungenDatei)
        PruefungenDatei->Data.FromArray(PruefungenDatei->Arr.Pruefungen, PruefungenDatei->Arr.AnzPruefungen);
}

} // namespace
