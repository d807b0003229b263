#pragma once

#include "blocking/course_automatic_evaluation.h"
#include "blocking/course_automatic_settings.h"
#include "blocking/engine_state.h"
#include "foundation/core/random_generator.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

// The course automatic: distributes the selected courses that still have unplaced
// hours over the selected rails by many randomised passes and keeps the ten best
// distributions in the engine's store. Each pass starts again from the distribution
// as it stood when the run began, cuts the courses into pieces, puts every piece into
// a rail chosen at random under three rules of decreasing strictness and rates the
// result. It works only on the engine's working distribution and the store.
//
// One object lives while the automatic's window is open and holds what the window
// holds: the settings, the course choice, the per-run limits and the start buffer.

// One piece of a pass: a course and the hours one slot of one rail receives for it.
struct tKursStueck {
    int Kurs = 0;
    int Stunden = 0;
};

// The figures of the window's statistics group and rail page.
struct tKursautomatikStatistik {
    int KurseZuVerteilen = 0; // pieces the selected courses need
    int KurseInSchienen = 0;  // slots in use in the selected rails
    int GewaehlteSchienen = 0;
    QString KurszahlJeSchiene;   // one decimal; empty without a selected rail
    int FaecherMax = 0;          // most pieces one student needs ...
    int FaecherSchueler = 0;     // ... and how many students need that many
    int StundenMax = 0;          // most hours of one student ...
    int StundenSchueler = 0;     // ... and how many students have that many
    int StundenzahlGewaehlt = 0; // hours the selected rails need at least
    int Gesamtstundenzahl = 0;   // the same plus the unselected rails' hours
};

// The first course (in course order) with more than 6 unplaced hours is named in a
// warning; false when the user cancels it.
bool KurseUeber6StundenPruefen();

class TKursautomatik {
public:
    static constexpr int MaxStuecke = 2 * MaxBlockKurse;
    static constexpr int MaxStundenart = 6;

    // Computes the expected course sizes; expects a loaded engine.
    TKursautomatik();
    ~TKursautomatik();
    TKursautomatik(const TKursautomatik&) = delete;
    TKursautomatik& operator=(const TKursautomatik&) = delete;

    tKursautomatikEinstellungen Einstellungen;

    // The window's data.
    OneBased<bool, MaxBlockKurse> KursGewaehlt;
    OneBased<int, MaxStundenart> Kursartanzahl;        // pieces of h hours the selected courses need
    OneBased<int, MaxBlockSchienen> SchieneKursartMin; // smallest needed kind rail n admits; 0 none
    OneBased<int, MaxBlockSchienen> SchieneKursartMax; // largest; 0 none
    int ErsteGewaehlteSchiene = 1;
    int LetzteGewaehlteSchiene = MaxBlockSchienen;
    int Kurszahlgrenze = 0;
    int Kurszahlrest = 0;
    OneBased<int, MaxBlockSchienen> SchieneKurszahlgrenze;
    tFachKursgroessen FachKursgroesse;
    int KurseVerteilbar = 0;     // courses with 1 to 6 unplaced hours
    int KurseGewaehltAnzahl = 0; // of them selected
    bool KursautomatikLaeuft = false;
    bool KursautomatikStop = false;
    int AuswahlVerteilung = 1;

    // What a run reports to its window. All may be empty.
    struct tRueckmeldungen {
        // Every 100 passes and at least every 100 ms: show the pass and process
        // pending messages (Stop acts then).
        std::function<void(int durchlauf)> Fortschritt;
        // A new best distribution within the Fehlschüler maximum.
        std::function<void(int stunden, int fehlschueler)> NeuerBestwert;
        // A distribution entered the store.
        std::function<void()> Top10Geaendert;
    } Rueckmeldungen;

    // The seed of the next runs; without one each run seeds from the clock. The seed
    // of the last run is kept so that it can be repeated.
    std::optional<std::uint64_t> FesterStartwert;
    std::uint64_t LetzterStartwert() const { return m_letzterStartwert; }

    // On opening: remember the start, select every course with 1 to 6 unplaced hours,
    // compute the counts and the rails' kinds.
    void Initialisieren();
    void AusgangsverteilungMerken();
    void AusgangsverteilungLaden();

    void KurszahlenBerechnen();
    void SchienenKursartenBerechnen();

    // The course choice as two lists of short forms over the courses with 1 to 6
    // unplaced hours; setting it selects exactly the courses named.
    void KursauswahlListen(QStringList& gewaehlt, QStringList& andere) const;
    void KursauswahlSetzen(const QStringList& gewaehlt);

    // The checks before a run, with their messages; false: no run.
    bool KursauswahlPruefen();
    bool SchienenPruefen();
    bool LaufVorbedingungenPruefen();
    // The checks, then the store emptied and the flags set for a run.
    bool LaufVorbereiten();
    // The run: passes until the pass limit or Stop; "Fertig" when the limit ended it.
    // Afterwards the working distribution is the start distribution again.
    void Lauf();
    // Stop during a run: asks; true when the run is to end.
    bool StopAnfordern();
    // The take-over of the chosen stored distribution, after asking; true when it was
    // taken over (the window then closes with OK).
    bool Uebernehmen();

    // A mouse-down on the rails grid in column c (rail c + 1), row r: sets or clears
    // the rail's course limit.
    void KurszahlgrenzeKlick(int c, int r);

    tKursautomatikStatistik Statistik() const;
    // The rail's largest slot hours, and whether it holds slots of h hours.
    int SchieneGroessteStunden(int n) const;
    bool SchieneHatStunden(int n, int h) const;
    // The kind panel h of rail n is of use: the rail is selected and pieces of h are needed.
    bool StundenartGebraucht(int n, int h) const;

    // The steps of one pass, public for tests.
    void KurslisteAufbauen();
    void SchienenKurszahlBerechnen();
    int SchieneWaehlenStreng(const tKursStueck& stueck);
    int SchieneWaehlenOhneFach(const tKursStueck& stueck);
    int SchieneWaehlenErweitert(const tKursStueck& stueck);
    tKursStueck KursZufaelligWaehlen();
    void StueckPlatzieren(int n, const tKursStueck& stueck);
    // Restores the start, builds the list and places every piece; false when a piece
    // found no rail.
    bool Durchlauf();
    int StueckAnzahl() const { return m_anzStuecke; }
    const tKursStueck& Stueck(int i) const { return m_stuecke[i]; }
    RandomGenerator& Zufall() { return m_zufall; }

private:
    bool Gewaehlt(int n) const { return n >= 1 && n <= MaxBlockSchienen && Einstellungen.SchieneGewaehlt[n]; }
    bool Verteilbar(int k) const;
    bool SchieneHatKurs(int n, int c) const;
    bool SchieneHatFach(int n, int f) const;
    int Ziehen(const int* kandidaten, int anzahl);
    void Bewerten(int& bestStunden, int& bestFehl, int& bestMax);
    std::uint64_t StartwertBestimmen() const;

    std::unique_ptr<tVerteilung> m_ausgang; // the start buffer
    std::unique_ptr<tKursStueck[]> m_stuecke;
    int m_anzStuecke = 0;
    RandomGenerator m_zufall;
    std::uint64_t m_letzterStartwert = 0;
};
