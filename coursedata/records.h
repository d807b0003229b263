#pragma once

#include "coursedata/date_time_value.h"
#include "coursedata/one_based_array.h"
#include "coursedata/short_string.h"

#include <QString>

// The records of the nine tables of a year group, their capacities and the 1-based
// arrays that all code outside the tables reads. Short strings hold Windows-1252
// bytes and cut silently; QString fields are unbounded.

// The six teacher places of an examination board and of an examination.
using tArrKommissionLehrer = OneBased<StrKurzLe, 6>;

struct tRecSeFach {
    StrKurzFa fKurzform;
    StrLangFa fLangform;
    int fArt = 0;
    int fStunden = 0;
    int fMinSchueler = 0;
    int fMaxSchueler = 0;
    int fDiffSchueler = 0;
    int fMaxKursProSchiene = 0;
    bool operator==(const tRecSeFach&) const = default;
};

struct tRecSeKurs {
    StrKurzKu kKurzform;
    StrLangKu kLangform;
    StrKurzFa kFach;
    int kStunden = 0;
    StrKurzLe kKursleiter;
    OneBased<ShortString<5>, 4> kMerkmal;
    OneBased<bool, 4> kMerkmalUnbedingt;
    bool operator==(const tRecSeKurs&) const = default;
};

struct tRecSeLehrer {
    StrKurzLe lKurzform;
    QString lLangform;
    OneBased<ShortString<5>, 10> lFach;
    bool operator==(const tRecSeLehrer&) const = default;
};

struct tRecSeKlasse {
    StrKurzKl kKurzform;
    StrLangKl kLangform;
    StrKurzLe kLehrer;
    StrKurzLe kLehrer2;
    int kStufe = 0;
    OneBased<ShortString<5>, 20> kFach;
    OneBased<ShortString<5>, 20> kFachlehrer;
    bool operator==(const tRecSeKlasse&) const = default;
};

// The subject and course slots a student has.
constexpr int SchuelerFachPlaetze = 15;

struct tRecSeSchueler {
    QString sId;
    QString sNachname;
    QString sVorname;
    ShortString<10> sGeburtsdatum;
    ShortString<1> sGeschlecht;
    ShortString<50> sWohnort;
    ShortString<5> sPLZ;
    ShortString<50> sStrasse;
    StrKurzKl sKlasse;
    bool sBildungsgangHS = false;
    bool sKeinePruefung = false;
    ShortString<2> sAbschlussart;
    OneBased<ShortString<5>, SchuelerFachPlaetze> sFach;
    OneBased<ShortString<8>, SchuelerFachPlaetze> sKurs;
    OneBased<ShortString<5>, 3> sMerkmal;
    QString sBemerkungen;
    OneBased<ShortString<5>, 5> sPrFach;
    OneBased<int, 5> sPrNote;
    OneBased<bool, 5> sPrZusatz;
    OneBased<ShortString<5>, 4> sPrSFach;
    OneBased<int, 4> sPrSNote;
    OneBased<int, 4> sPrSNoteJ;
    OneBased<bool, 4> sPrSNachtermin;
    OneBased<int, 5> sPrZuhoerer;
    OneBased<ShortString<10>, 5> sPrGruppe;
    OneBased<int, 5> sPrGruppeInd;
    bool operator==(const tRecSeSchueler&) const = default;
};

struct tRecSeSchiene {
    OneBased<StrKurzKu, 20> siKurs;
    OneBased<int, 20> siStunden;
    bool operator==(const tRecSeSchiene&) const = default;
};

struct tRecSePpFpa {
    QString Fach;
    QString Klasse;
    tArrKommissionLehrer Lehrer;
    bool operator==(const tRecSePpFpa&) const = default;
};

// Dates and times compare in whole milliseconds.
struct tRecSePpAufsicht {
    int Nr = 0;
    TDateTime Datum = 0;
    int ZeitNr = 0;
    QString Raum;
    TDateTime ZeitVon = 0;
    TDateTime ZeitBis = 0;
    OneBased<QString, 3> Lehrer;
    bool operator==(const tRecSePpAufsicht& o) const;
};

struct tRecSePruefung {
    int Leiste = 0;
    int PrNr = 0;
    TDateTime Datum = 0;
    QString Raum;
    QString VRaum;
    int DauerV = 0;
    int DauerP = 0;
    int DauerB = 0;
    QString Schueler; // the examinee's name key "Nachname, Vorname", whole
    TDateTime Beginn = 0;
    StrKurzFa Fach;
    int Zusatz = 0;
    tArrKommissionLehrer Lehrer;
    QString Gruppe;
    int Zuhoerer = 0;
    bool operator==(const tRecSePruefung& o) const;
};

// Examination-planning settings read from the older examination-planning file.
struct tRecPpEinstellungen {
    int einPrAufsichten = 0;
    int einPrAbstand = 0;
    int einFePlanSpaltenbreite = 0;
    int einFePlanFarbeSchueler = 0;
    int einDauerV = 0;
    int einDauerP = 0;
    int einDauerB = 0;
    OneBased<TDateTime, 30> einZeit;
    int einSchuelerProGruppe = 0;
};

// Table width of the free texts whose record field is unbounded (a teacher's long form,
// a student's names, the rooms of the examination planning): as wide as the widest
// record text of the year group, so that no value a window or an import may bring is
// cut on the way into the table. Key references of those records (subject, class,
// teacher, group) keep columns of 10, which hold every key they may name.
constexpr int FreitextBreite = 100;
// Table width of a student's name key "Nachname, Vorname" (an examination's student):
// both names whole and the separator, so that no two students share a stored key.
constexpr int NamensSchluesselBreite = 2 * FreitextBreite + 2;

// Capacities of the record arrays.
constexpr int MaxFaecher = 255;
constexpr int MaxKlassen = 255;
constexpr int MaxKurse = 600;
constexpr int MaxLehrer = 255;
constexpr int MaxSchienen = 20;
constexpr int MaxSchueler = 500;
constexpr int MaxPpFpa = 300;
constexpr int MaxAufsichten = 100;
constexpr int MaxPruefungen = 3000;
// The examination planning's bars and the slots of one bar: an examination record
// names one slot by bar and number.
constexpr int MaxLeisten = 100;
constexpr int MaxLeistenPruefungen = 30;
// The time ranges of one supervision: a supervision record names one by ZeitNr.
constexpr int AufsichtZeitraeume = 10;

// The record arrays, indexed 1..capacity; each has a pointer type of the same stem,
// which is how the array objects hold and pass their storage.
using tArrSeFach = OneBased<tRecSeFach, MaxFaecher>;
using tArrSeKlasse = OneBased<tRecSeKlasse, MaxKlassen>;
using tArrSeKurs = OneBased<tRecSeKurs, MaxKurse>;
using tArrSeLehrer = OneBased<tRecSeLehrer, MaxLehrer>;
using tArrSeSchiene = OneBased<tRecSeSchiene, MaxSchienen>;
using tArrSeSchueler = OneBased<tRecSeSchueler, MaxSchueler>;
using tArrSePpFpa = OneBased<tRecSePpFpa, MaxPpFpa>;
using tArrSePpAufsichten = OneBased<tRecSePpAufsicht, MaxAufsichten>;
using tArrSePruefungen = OneBased<tRecSePruefung, MaxPruefungen>;

using pArrSeFach = tArrSeFach*;
using pArrSeKlasse = tArrSeKlasse*;
using pArrSeKurs = tArrSeKurs*;
using pArrSeLehrer = tArrSeLehrer*;
using pArrSeSchiene = tArrSeSchiene*;
using pArrSeSchueler = tArrSeSchueler*;
using pArrSePpFpa = tArrSePpFpa*;
using pArrSePpAufsichten = tArrSePpAufsichten*;
using pArrSePruefungen = tArrSePruefungen*;
