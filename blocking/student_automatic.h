#pragma once

#include "blocking/assignment_search.h"
#include "blocking/engine_state.h"
#include "foundation/core/process_events.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class TMemIniFile;

// The student automatic ("Automatische Schüleraufteilung"): puts the students into the
// courses that the distribution has placed in rails. It works on a private copy of every
// student's 15 choices and 15 courses and writes into the engine's working distribution
// only on SaSchuelerUebernehmen. The measure everywhere is the spread of a subject: the
// students of its largest course minus those of its smallest.
//
// Course counts and spreads are kept up to date by every change of an assignment (plus or
// minus one, and the spreads of the subjects the change touches), so they always equal a
// full recount; the possible courses of a student are recomputed when next read after a
// change of that student.

// The score of a student: "0.0" followed by the capped spreads of the student's selected
// choices, largest first, zeros left out (spreads 3, 3 and 1 give 0.0331). A smaller score
// is better. Kept as its digits packed into one integer, the first digit highest and the
// rest padded with zeros to 15 places, so that two scores compare exactly as their decimal
// numbers do; never as a floating-point number.
class tSaBewertung {
public:
    static constexpr int MaxStellen = MaxFachwahlen;

    // The start value 1000.0, worse than every score.
    static tSaBewertung Anfang();
    // Digits 1..9, largest first.
    static tSaBewertung AusZiffern(const int* ziffern, int anzahl);

    // "0.0331"; "1000" for the start value.
    QString Text() const;
    // How often each digit 1..9 stands in it; the start value has more nines than a score
    // can have.
    void Haeufigkeiten(int (&haeufigkeit)[10]) const;

    auto operator<=>(const tSaBewertung&) const = default;

private:
    std::uint64_t m_wert = 0;
};

// One course slot of a subject: a course and one rail it stands in (a course in two rails
// gives two slots).
struct tSaSlot {
    int saKurs = 0;
    int saSchiene = 0;
    int Andere = 0; // KursAndereSchiene(saSchiene, saKurs): the course's other rail, 0 for none
};

struct tSaFach {
    int saSlotAnzahl = 0;
    int saMaxSchueler = 0;
    // Every slot of the subject in rail order, then slot order. Not cut at ten: a core
    // subject of 500 students has 20 courses, and no placed course may be left out.
    std::vector<tSaSlot> Slots;
    // Slots[Von[n] .. Bis[n]-1] are those of rail n.
    OneBased<std::int16_t, MaxBlockSchienen> Von;
    OneBased<std::int16_t, MaxBlockSchienen> Bis;
};

// The possible courses of one open choice: their number and the first ten (a course in
// two rails can stand twice).
struct tSaMoeglich {
    static constexpr int MaxKurse = 10;
    int Anzahl = 0;
    int Kurs[MaxKurse + 1] = {}; // 1-based
};

// The student's 15 choice slots: subject and course of each (0 = none).
struct tSaSchueler {
    OneBased<int, MaxFachwahlen> Fach;
    OneBased<int, MaxFachwahlen> Kurs;
    bool operator==(const tSaSchueler&) const = default;
};

// The largest spread over the selected subjects and the first subject that has it.
struct tSaDifferenz {
    int Fach = 0;
    int Differenz = 0;
};

class TSchuelerAutomatik {
public:
    // Expects a loaded and recomputed engine (Blockung). aKursSchuelerMax is the module
    // setting that stands for a subject's maximum when the subject has none.
    explicit TSchuelerAutomatik(int aKursSchuelerMax);
    ~TSchuelerAutomatik();
    TSchuelerAutomatik(const TSchuelerAutomatik&) = delete;
    TSchuelerAutomatik& operator=(const TSchuelerAutomatik&) = delete;

    // ---- settings and selections --------------------------------------------------------

    bool OhneFreiraum = false; // only the forced phase runs
    bool Veraendern = false;   // the improving sweeps run
    OneBased<bool, MaxBlockFaecher> FachGewaehlt;
    OneBased<bool, MaxBlockSchueler> SchuelerGewaehlt;

    // Section "Schülerautomatik": "OhneFreiraum", "Verändern" and "FaWahl" + f for the
    // subjects 1..AnzBlockFaecher.
    void SchuelerautomatikEinstellungenLesen(const TMemIniFile& aIni);
    void SchuelerautomatikEinstellungenSchreiben(TMemIniFile& aIni) const;

    int SchuelerGewaehltAnzahl() const;
    // Selected subjects with courses, and all subjects with courses.
    int FaecherMitKursenGewaehlt() const;
    int FaecherMitKursen() const;

    // ---- building the tables --------------------------------------------------------------

    // SaErsteSchiene := 1, SaLetzteSchiene := the highest used rail holding a course; false
    // when there is none.
    bool SaSchienenbereichSetzen();
    void SaSchuelerLaden();
    void SaFaecherAufbauen();
    void SaWahlPositionenAufbauen();
    // Everything the window's opening builds, in order; false (after the error box) when no
    // rail holds a course.
    bool Aufbauen();

    // Recount (already current), rail occupation and the possible courses of von..bis.
    void SaNeuBerechnen(int von, int bis);
    // The course counts over all students, from scratch.
    void SaKursSchuelerZaehlen();
    void SaSchienenBelegungBerechnen(int von, int bis);
    void SaMoeglichkeitenBerechnen(int von, int bis);
    bool SaKursMoeglich(int s, int k) const;
    // The student's open choices other than subject f can still get distinct free rails
    // outside aSchienen (the rails of a course just put in).
    bool SaRestAufteilbar(std::uint32_t aSchienen, int s, int f) const;

    // ---- the measures -----------------------------------------------------------------------

    int SaKleinsterKurs(int f) const;
    int SaGroessterKurs(int f) const;
    int SaFachDifferenz(int f) const; // the kept spread, always current
    tSaDifferenz SaGroessteDifferenz() const;
    tSaBewertung SaBewertung(int s) const;
    int SaKursInSchieneWaehlen(int aSchiene, int aPartner, int f) const;

    // ---- changes ---------------------------------------------------------------------------

    // Course k into choice slot l of student s (0 empties it); counts, spreads and rail
    // occupation follow.
    void SaKursSetzen(int s, int l, int k);
    // The whole student at once.
    void SaSchuelerSetzen(int s, const tSaSchueler& aWerte);
    // Into the student's choice slot of subject f; false for course 0 or an unchosen subject.
    bool SaSchuelerZuteilen(int s, int f, int k);
    // Removes the courses of the choices whose subject is selected or that have no subject.
    void SaAuswahlZuteilungenLoeschen(int s);

    // ---- the phases ------------------------------------------------------------------------

    // The first selected student and selected subject (in order) whose open choice has
    // exactly one possible course slot.
    bool SaEinzigeMoeglichkeitSuchen(int& s, int& f);
    bool SaSchuelerOptimieren(int s, bool veraendern);
    // A whole run with its closing information box; the counters are the caller's to reset.
    void SchuelerautomatikLauf();
    // The summary text of a run.
    QString Zusammenfassung(qint64 aMillisekunden) const;
    // The 15 courses of every student into the working distribution.
    void SaSchuelerUebernehmen() const;

    int AnzOhneFreiraum = 0;
    int AnzZugeteilt = 0;
    int AnzOptimiert = 0;

    // Called every few students and every few hundred assignments of one student.
    ProcessEventsFn NachrichtenVerarbeiten;

    // ---- read access ------------------------------------------------------------------------

    int SaErsteSchiene = 1;
    int SaLetzteSchiene = 0;
    int AnzSchueler() const { return m_anzSchueler; }
    const tSaSchueler& SaSchueler(int s) const { return m_schueler[s]; }
    int SaWahlPosition(int s, int f) const { return m_wahlPosition[s][f]; }
    int SaSchienenBelegung(int s, int n) const { return m_schienenBelegung[s][n]; }
    int SaKursSchueler(int k) const { return m_kursSchueler[k]; }
    const tSaFach& SaFaecher(int f) const { return m_faecher[f]; }
    // Computed when stale.
    const tSaMoeglich& SaMoeglich(int s, int f);

    // The subjects 1..AnzBlockFaecher ordered by descending spread, as the overview grid
    // shows them.
    std::vector<int> FaecherNachDifferenz() const;

private:
    struct tSaMoeglichSchueler {
        bool Veraltet = true;
        OneBased<tSaMoeglich, MaxBlockFaecher> Fach;
    };
    class Bewerter;

    // The spread of a subject from its courses' counts: the first course with the fewest
    // students (start value 1000) and the first with the most (start value 0); 0 when either
    // is none, so a subject whose courses are all empty has spread 0.
    template <typename Zahl> static int Spanne(const std::vector<int>& kurse, Zahl&& zahl) {
        int kleinste = 1000;
        int groesste = 0;
        bool kleinster = false;
        bool groesster = false;
        for (int k : kurse) {
            const int n = zahl(k);
            if (n < kleinste) {
                kleinste = n;
                kleinster = true;
            }
            if (n > groesste) {
                groesste = n;
                groesster = true;
            }
        }
        return kleinster && groesster ? groesste - kleinste : 0;
    }

    int DifferenzBerechnen(int f) const;
    void KursZaehlen(int k, int delta);
    void MoeglichkeitenEinesSchuelers(int s);
    std::uint32_t SchienenDesKurses(int k) const;
    std::uint32_t BelegteSchienen(int s) const;
    std::uint32_t Bereich() const;
    int Sweep(bool veraendern, int& zaehler); // the students moved
    void NachrichtenAb(int& zaehler, int alle);

    int m_kursSchuelerMax;
    int m_anzSchueler = 0;
    int m_anzFaecher = 0;
    int m_anzKurse = 0;
    int m_suchStart = 1; // where the forced search may start (students before have no single choice)

    std::unique_ptr<OneBased<tSaSchueler, MaxBlockSchueler>> m_schuelerDaten;
    OneBased<tSaSchueler, MaxBlockSchueler>& m_schueler;
    std::unique_ptr<OneBased<OneBased<std::int8_t, MaxBlockFaecher>, MaxBlockSchueler>> m_wahlPositionDaten;
    OneBased<OneBased<std::int8_t, MaxBlockFaecher>, MaxBlockSchueler>& m_wahlPosition;
    std::unique_ptr<OneBased<OneBased<std::int8_t, MaxBlockSchienen>, MaxBlockSchueler>> m_schienenBelegungDaten;
    OneBased<OneBased<std::int8_t, MaxBlockSchienen>, MaxBlockSchueler>& m_schienenBelegung;
    OneBased<int, MaxBlockKurse> m_kursSchueler;
    OneBased<int, MaxBlockFaecher> m_differenz;
    OneBased<tSaFach, MaxBlockFaecher> m_faecher;
    std::vector<std::unique_ptr<tSaMoeglichSchueler>> m_moeglich; // per student, 1-based

    // Derived from the rails, which do not change while the automatic is open.
    OneBased<std::vector<int>, MaxBlockFaecher> m_fachKurse;                      // every course of f, course order
    OneBased<std::uint32_t, MaxBlockFaecher> m_fachSchienen;                      // bit n-1: rail n holds a slot of f
    OneBased<OneBased<std::int8_t, MaxBlockSchienen>, MaxBlockFaecher> m_partner; // PartnerSchiene
    OneBased<std::uint32_t, MaxBlockKurse> m_kursSchienen;                        // bit n-1: used rail n holds k
    OneBased<std::int8_t, MaxBlockKurse> m_kursSchienenanzahl;
    OneBased<OneBased<std::int8_t, 3>, MaxBlockKurse> m_kursSchiene;
};
