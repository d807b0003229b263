#pragma once

#include "coursedata/record_arrays.h"
#include "coursedata/records.h"
#include "coursedata/short_string.h"

#include <QHash>
#include <QString>

#include <cstdint>

// The planning memory of the oral examinations: the plan on its examination bars
// (a day in one room with 30 slots), copies of the students as examinees, of the
// subjects, classes and teachers, the boards, the supervisions and the teachers'
// deployments. It exists while the planning window is open or an examination print
// list runs, as one block behind `Planung`; every array counts from 1.

constexpr int MaxPrueflinge = MaxSchueler;
constexpr int MaxPpFaecher = MaxFaecher;
constexpr int MaxPpLehrer = MaxLehrer;
constexpr int MaxLehrerEinsaetze = 200;
constexpr int MaxPruefungsfaecher = 5;

// A slot that exists: bar 1..MaxLeisten, number 1..MaxLeistenPruefungen.
inline bool GueltigerPlatz(int aLeiste, int aNr) {
    return aLeiste >= 1 && aLeiste <= MaxLeisten && aNr >= 1 && aNr <= MaxLeistenPruefungen;
}

// One slot of a bar.
struct tRecPpPruefung {
    // User-provided: GCC 12 stops with an internal error on the value-initialization of
    // the bars' nested arrays once a slot holds a QString.
    tRecPpPruefung() {}
    QString Schueler;     // the examinee's "Nachname, Vorname", whole; empty: a free slot
    TDateTime Beginn = 0; // 0: none yet
    int DauerV = 0;       // the slot's own preparation minutes; 0: those of the bar
    StrKurzFa Fach;
    int Zusatz = 0; // 0 a regular examination, 1 an additional one
    tArrKommissionLehrer Lehrer;
    // The examination group. Groups are numbered up to 500, so the slot keeps the
    // examinee's whole group text.
    ShortString<10> Gruppe;
    int Zuhoerer = 0; // 0 no statement, 1 "ja", -1 "nein", 2 "vorhanden"
    bool operator==(const tRecPpPruefung&) const = default;
};

// One examination bar.
struct tRecPpLeiste {
    TDateTime Datum = 0;
    ShortString<5> Raum;
    ShortString<5> VRaum;
    int DauerV = 0;
    int DauerP = 0;
    int DauerB = 0;
    OneBased<tRecPpPruefung, MaxLeistenPruefungen> Pruefung;
    bool operator==(const tRecPpLeiste&) const = default;
};

// A student as the planning sees him; examinee n is student n.
// The names stay whole texts: the examinations refer to him by "Nachname, Vorname".
struct tRecPruefling {
    QString Nachname;
    QString Vorname;
    ShortString<10> Klasse;
    OneBased<ShortString<5>, 15> Fach;
    OneBased<ShortString<20>, MaxPruefungsfaecher> PrFach;
    OneBased<std::uint8_t, MaxPruefungsfaecher> PrZusatz;
    OneBased<int, MaxPruefungsfaecher> PrNote;       // -1: none
    OneBased<int, MaxPruefungsfaecher> PrZusatzNote; // -1: none
    OneBased<ShortString<10>, MaxPruefungsfaecher> PrGruppe;
    OneBased<int, MaxPruefungsfaecher> PrGruppeInd;
    OneBased<int, MaxPruefungsfaecher> PrZuhoerer;
};

struct tRecPpFach {
    StrKurzFa Kurzform;
    StrLangFa Langform;
    int Art = 0;
};

// One deployment of a teacher: a board place (kind 1) or a supervision (kind 2).
struct tRecLehrerEinsatz {
    TDateTime leDatum = 0;
    TDateTime leZeitVon = 0;
    TDateTime leZeitBis = 0;
    int leArt = 0;
    int leLeiste = 0; // the bar, or the supervision record
    int leZeit = 0;   // the slot, or 1
    int leInd = 0;    // the board place 1..6, or the teacher place 1..3
};
using tArrLehrerEinsatz = OneBased<tRecLehrerEinsatz, MaxLehrerEinsaetze>;

struct tRecPpLehrer {
    StrKurzLe lKurzform;
    QString lLangform;
    int lAnzEinsatz = 0;
    tArrLehrerEinsatz lEinsatz;
};

using tArrPpLeisten = OneBased<tRecPpLeiste, MaxLeisten>;
using tArrPrueflinge = OneBased<tRecPruefling, MaxPrueflinge>;
using tArrPpFaecher = OneBased<tRecPpFach, MaxPpFaecher>;
using tArrPpLehrer = OneBased<tRecPpLehrer, MaxPpLehrer>;

// The examinees window's remembered subject filter; only maLe is used.
struct tRecMerkAnzeigeLe {
    bool masP5 = false; // filter on
    QString masFach;
};
struct tRecMerkAnzeige {
    tRecMerkAnzeigeLe maLe;
};
extern tRecMerkAnzeige MerkAnzeigePp;

struct tPlanungSpeicher {
    tPlanungSpeicher() = default;
    tPlanungSpeicher(const tPlanungSpeicher&) = delete;
    tPlanungSpeicher& operator=(const tPlanungSpeicher&) = delete;

    tArrPpLeisten PpLeisten;
    int PpAnzLeisten = 0;
    tArrPrueflinge PpPrueflinge;
    int PpAnzPrueflinge = 0;
    tArrPpFaecher PpFaecher;
    int PpAnzFaecher = 0;
    tArrPpLehrer PpLehrer; // as many as PpLehrerKopie holds
    tArrSePpFpa PpFpa;
    int PpAnzFpa = 0;
    tArrSePpAufsichten PpAufsichten;
    int PpAnzAufsichten = 0;
    TClassKlassen PpKlassen;
    TClassLehrer PpLehrerKopie;

    // The current bar and slot of the planning windows; the examinee, examination
    // subject position and kind the examinees window marked; the board the boards
    // window marked.
    int AktLeiste = 0;
    int AktPruefung = 0;
    int AktPruefling = 0;
    int AktPrFach = 0;
    int AktZusatz = 0;
    int AktKommission = 0;
    // The grade level (9 or 10) the planning was opened for.
    int PpKlassenstufe = 0;
};

// The planning memory; null while it is not allocated.
extern tPlanungSpeicher* Planung;

// Slot aNr of bar aLeiste of the open planning.
inline tRecPpPruefung& Platz(int aLeiste, int aNr) {
    return Planung->PpLeisten[aLeiste].Pruefung[aNr];
}

// Allocates every array empty (PpKlassen and PpLehrerKopie too); an allocated memory
// is freed first.
void PlanungSpeicherAnlegen();
// Frees it; harmless when nothing is allocated.
void PlanungSpeicherFreigeben();
// Whether it is allocated: a print list allocates it only when it is not, and then
// frees it again.
bool PlanungSpeicherAngelegt();

// Emptying a record wherever one is cleared.
void PrueflingLeeren(tRecPruefling& aPruefling); // texts empty, marks -1, all else 0
void PruefungLeeren(tRecPpPruefung& aPruefung);  // every field, also start and own preparation
void KommissionLehrerLeeren(tArrKommissionLehrer& aLehrer);
void KommissionLeeren(tRecSePpFpa& aKommission);
void LehrerEinsatzLeeren(tRecLehrerEinsatz& aEinsatz);
// Today's date, empty room, zero times, empty teachers.
void AufsichtLeeren(tRecSePpAufsicht& aAufsicht);

// A new bar: today, the durations of the settings, no rooms; every slot empty with
// the preset time of its number as its start.
void NeueLeisteFuellen(tRecPpLeiste& aLeiste);
// The default settings (part 99), no bars, and all 100 bars new bars.
void PlanInitialisieren();
// Sorts bars 1..PpAnzLeisten by day, then by examination room (ordinal), with the
// exchange sort; AktLeiste follows the bar it pointed to.
void LeistenSortieren();

// "Nachname, Vorname" of examinee aNr; empty for a number below 1.
QString PrueflingName(int aNr, const tArrPrueflinge& aPrueflinge);
// The first examinee, teacher or subject whose name or short form equals aText
// exactly, among the first aAnz; 0 for none or an empty text.
int PrueflingSuchen(const QString& aText, int aAnz, const tArrPrueflinge& aPrueflinge);
// Each name's first examinee among 1..aAnz, for lists that look up many names:
// the number PrueflingSuchen gives for it.
QHash<QString, int> PrueflingIndex(int aAnz, const tArrPrueflinge& aPrueflinge);
int PpLehrerSuchen(const QString& aText, int aAnz, const tArrPpLehrer& aLehrer);
int PpFachSuchen(const QString& aText, int aAnz, const tArrPpFaecher& aFaecher);
