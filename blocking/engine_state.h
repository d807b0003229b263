#pragma once

#include "coursedata/one_based_array.h"
#include "coursedata/records.h"
#include "coursedata/short_string.h"
#include "foundation/core/process_events.h"

#include <QString>

#include <cstdint>
#include <memory>

class TMemTableSchueler;
class TMemTableBlockung;

// The blocking engine's picture of one year group while the blocking window is open:
// static tables of subjects, courses and students, the working distribution of courses
// over the rails and of students over the courses, its interim copy and the store of
// eleven distributions. All indices count from 1; 0 means none.

constexpr int MaxBlockFaecher = MaxFaecher;   // 255
constexpr int MaxBlockKurse = MaxKurse;       // 600
constexpr int MaxBlockSchueler = MaxSchueler; // 500
constexpr int MaxBlockSchienen = MaxSchienen; // 20
constexpr int MaxKurseProSchiene = 20;
constexpr int MaxFachwahlen = 15;
constexpr int MaxVerteilungen = 10;

// ---- static tables ------------------------------------------------------------------

struct tRecBlockFach {
    ShortString<5> bfKurzform;
    int bfStunden = 0;
    int bfKursanzahl = 0;
    int bfMinSchueler = 0;
    int bfMaxSchueler = 0;
    int bfDiffSchueler = 0;
    int bfLehrerMax = 0; // courses of the subject one rail may hold for its teachers; 0 = no limit
    int bfRaeumeMax = 0; // the same for its rooms
};

struct tRecBlockKurs {
    ShortString<8> bkKurzform;
    ShortString<50> bkLangform;
    int bkFach = 0;
    ShortString<5> bkKursleiter;
    int bkStunden = 0;
    int bkMinSchueler = 0;
    int bkMaxSchueler = 0;
    int bkDiffSchueler = 0;
    OneBased<ShortString<4>, 4> bkMerkmal; // 1 is matched against the class, all against the features
    OneBased<bool, 4> bkMerkmalUnbedingt;
};

struct tRecBlockSchueler {
    // The names whole, as the lists and messages name the student.
    QString bsNachname;
    QString bsVorname;
    QString bsName; // "Nachname, Vorname"
    ShortString<10> bsGeburtsdatum;
    int bsGeschlecht = 1; // 2 for "w"
    ShortString<5> bsKlasse;
    OneBased<ShortString<4>, 3> bsMerkmal;
    OneBased<int, MaxFachwahlen> bsFach; // subject of each choice slot; 0 empty or unknown
};

// ---- the distribution -----------------------------------------------------------------

struct tVertSchiene {
    int vsKursanzahl = 0;
    int vsSchueler = 0;
    OneBased<std::int16_t, MaxKurseProSchiene> vsKurs;
    OneBased<int, MaxKurseProSchiene> vsStunden;
    bool operator==(const tVertSchiene&) const = default;
};

struct tVertKurs {
    int vkRestStunden = 0;
    int vkSchueler = 0;
    int vkSchienenanzahl = 0;   // used rails holding the course, counted up to 3
    OneBased<int, 3> vkSchiene; // those rails ascending; a rail held twice is listed twice
    bool operator==(const tVertKurs&) const = default;
};

struct tVertFach {
    int vfSchueler = 0;
    bool operator==(const tVertFach&) const = default;
};

struct tVertSchueler {
    OneBased<std::int16_t, MaxFachwahlen> vwKurs;
    bool operator==(const tVertSchueler&) const = default;
};

using tArrVertSchienen = OneBased<tVertSchiene, MaxBlockSchienen>;
using tArrVertKurse = OneBased<tVertKurs, MaxBlockKurse>;
using tArrVertFaecher = OneBased<tVertFach, MaxBlockFaecher>;
using tArrVertSchueler = OneBased<tVertSchueler, MaxBlockSchueler>;

// One whole distribution: a flat block without references, so that the course automatic
// copies it by plain assignment.
struct tVerteilung {
    tArrVertSchienen Schienen;
    tArrVertKurse Kurse;
    tArrVertFaecher Faecher;
    tArrVertSchueler Schueler;
    bool operator==(const tVerteilung&) const = default;
};

// [rail][subject]
using tSchieneFachMatrix = OneBased<OneBased<int, MaxBlockFaecher>, MaxBlockSchienen>;

// ---- private copies of the year group's tables --------------------------------------------

// The engine's own copies of the four tables, taken when the window opens and written
// back when it stores. Field names follow the record-array classes they stand for.
struct tBlockKopieFaecher {
    std::unique_ptr<tArrSeFach> Faecher = std::make_unique<tArrSeFach>();
    int AnzFaecher = 0;
};
struct tBlockKopieKurse {
    std::unique_ptr<tArrSeKurs> Kurse = std::make_unique<tArrSeKurs>();
    int AnzKurse = 0;
};
struct tBlockKopieSchueler {
    std::unique_ptr<tArrSeSchueler> Schueler = std::make_unique<tArrSeSchueler>();
    int AnzSchueler = 0;
};
struct tBlockKopieSchienen {
    std::unique_ptr<tArrSeSchiene> Schienen = std::make_unique<tArrSeSchiene>();
};

// The year group the engine loads from and stores back to: the record arrays of the
// subjects, courses, students and rails, and the two tables that storing rewrites.
// The record-array objects hand their storage here; a null target is left alone.
struct tBlockungJahrgang {
    const tArrSeFach* Faecher = nullptr;
    int AnzFaecher = 0;
    const tArrSeKurs* Kurse = nullptr;
    int AnzKurse = 0;
    tArrSeSchueler* Schueler = nullptr;
    int* AnzSchueler = nullptr;
    tArrSeSchiene* Schienen = nullptr;
    TMemTableSchueler* SchuelerTabelle = nullptr;
    TMemTableBlockung* SchienenTabelle = nullptr;
};

// The module settings the engine reads.
struct tBlockungEinstellungen {
    int BlockungAnzeigeSchienen = 15;
    int BlockungAnzeigeKurseProSchiene = 10;
    bool BlockungPruefenAufteilung = false;
};

// The whole engine state; exactly one exists while the blocking window is open.
struct tBlockungZustand {
    tBlockungZustand() = default;
    tBlockungZustand(const tBlockungZustand&) = delete;
    tBlockungZustand& operator=(const tBlockungZustand&) = delete;

    tBlockungJahrgang Jahrgang;

    tBlockKopieFaecher BlockFaecherKopie;
    tBlockKopieKurse BlockKurseKopie;
    tBlockKopieSchueler BlockSchuelerKopie;
    tBlockKopieSchienen BlockSchienenKopie;

    OneBased<tRecBlockFach, MaxBlockFaecher> BlockFaecher;
    int AnzBlockFaecher = 0;
    OneBased<tRecBlockKurs, MaxBlockKurse> BlockKurse;
    int AnzBlockKurse = 0;
    OneBased<tRecBlockSchueler, MaxBlockSchueler> BlockSchueler;
    int AnzBlockSchueler = 0;

    // The working distribution, and its four arrays under their own names.
    tVerteilung Verteilung;
    tArrVertSchienen& VertSchienen = Verteilung.Schienen;
    tArrVertKurse& VertKurse = Verteilung.Kurse;
    tArrVertFaecher& VertFaecher = Verteilung.Faecher;
    tArrVertSchueler& VertSchueler = Verteilung.Schueler;

    // The state of the last interim save.
    tVerteilung Zwischenstand;
    tArrVertSchienen& ZwischenSchienen = Zwischenstand.Schienen;
    tArrVertKurse& ZwischenKurse = Zwischenstand.Kurse;
    tArrVertFaecher& ZwischenFaecher = Zwischenstand.Faecher;
    tArrVertSchueler& ZwischenSchueler = Zwischenstand.Schueler;

    // Slot 0: start distribution of the last course-automatic run; 1..AnzVerteilungen its best.
    tVerteilung Verteilungsspeicher[MaxVerteilungen + 1];
    int AnzVerteilungen = 0;

    tSchieneFachMatrix SchieneFachMatrix;
    tSchieneFachMatrix SchieneFachMatrixMerkmale;

    // Settings (BlockungAnzeigeSchienen always within 1..20) and the rail range of the
    // course automatic and the possible-assignments window.
    int BlockungAnzeigeSchienen = 15;
    int BlockungAnzeigeKurseProSchiene = 10;
    bool BlockungPruefenAufteilung = false;
    int ErsteSchiene = 1;
    int LetzteSchiene = 15;

    // "Process pending window messages"; the window installs it, tests may count calls.
    ProcessEventsFn NachrichtenVerarbeiten;

    // Look-up tables of the distributability search, derived by BlockungNeuBerechnen from
    // the used rails alone (never from the students' assignments, which the search reads live).
    OneBased<std::uint32_t, MaxBlockFaecher> SucheFachSchienen; // bit s-1: used rail s holds a course of f
    OneBased<std::uint32_t, MaxBlockKurse> SucheKursSchienen;   // bit s-1: rail s (1..20) holds the course
    OneBased<bool, MaxBlockFaecher> SucheFachNichtVerplant;     // FachNichtVerplant
    // PartnerSchiene(s, f) where used rail s holds a course of f.
    OneBased<OneBased<std::int8_t, MaxBlockFaecher>, MaxBlockSchienen> SuchePartner;
    OneBased<std::uint32_t, MaxBlockFaecher> SucheFachPaarSchienen; // bit s-1: f's course in rail s has a partner
};

// The engine state of the process; null while no blocking window is open.
extern tBlockungZustand* Blockung;

// Creates the state: empty private copies, tables and distributions, store count 0.
void BlockungSpeicherAnlegen();
// Frees everything BlockungSpeicherAnlegen created; harmless when nothing was created.
void BlockungSpeicherFreigeben();

// Takes the module settings over; BlockungAnzeigeSchienen outside 1..20 is clamped.
void BlockungEinstellungenUebernehmen(const tBlockungEinstellungen& aEinstellungen);
