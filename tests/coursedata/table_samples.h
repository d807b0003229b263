/*
 * Builds repeatable sample records for the coursedata tables. Each function maps an index i to one
 * record whose fields come from i, mostly as zero-padded numbers or remainders. The key fields
 * carry i itself or a value rising with it, while most other fields cycle through a few values.
 * The round-trip and sort tests feed these records through FromRecord, FromArray and IntoArray and
 * compare them field for field, using i up to one past each table's capacity.
 */
#pragma once

// Sample records for the nine tables: record i has every field set to a value of its
// own, and the records sort in the order of i under each table's sort key.

#include "coursedata/classes_table.h"
#include "coursedata/courses_table.h"
#include "coursedata/exam_tables.h"
#include "coursedata/rails_table.h"
#include "coursedata/students_table.h"
#include "coursedata/subjects_table.h"
#include "coursedata/teachers_table.h"

#include <QString>

#include <memory>

namespace samples {

// Pads i with zeros to width decimal digits. For example, num(7) gives "007" and num(42, 2) gives
// "42". QString::arg never cuts, so a wider number such as num(1234) stays "1234".
inline QString num(int i, int width = 3) {
    return QStringLiteral("%1").arg(i, width, 10, QLatin1Char('0'));
}

inline tRecSeFach fach(int i) {
    tRecSeFach r;
    r.fKurzform = QStringLiteral("F") + num(i);
    r.fLangform = QStringLiteral("Fach Nr. ") + num(i) + QStringLiteral(" Ästhetik");
    r.fArt = i % 5;
    r.fStunden = 2 + i % 3;
    r.fMinSchueler = 10 + i % 4;
    r.fMaxSchueler = 25 + i % 6;
    r.fDiffSchueler = i % 7;
    r.fMaxKursProSchiene = 1 + i % 2;
    return r;
}

inline tRecSeKlasse klasse(int i) {
    tRecSeKlasse r;
    r.kKurzform = QStringLiteral("K") + num(i);
    r.kLangform = QStringLiteral("Klasse ") + num(i);
    // Only kKurzform is unique. The teacher fields use i % 100 at width 2, so they repeat every
    // 100 records.
    r.kLehrer = QStringLiteral("L") + num(i % 100, 2);
    r.kLehrer2 = QStringLiteral("Z") + num(i % 100, 2);
    // The level rises by one every 50 records: i from 1 to 49 gives 5, i = 50 gives 6, and i = 256
    // gives 10. Because it never falls while kKurzform grows, a sort by level then key still
    // follows i.
    r.kStufe = 5 + i / 50;
    // The array fields are indexed from 1, which matches columns Fach1 to Fach20 and leaves index
    // 0 at its default.
    for (int k = 1; k <= 20; ++k) {
        r.kFach[k] = QStringLiteral("f") + num((i + k) % 1000);
        r.kFachlehrer[k] = QStringLiteral("l") + num((i * k) % 1000);
    }
    return r;
}

inline tRecSeKurs kurs(int i) {
    tRecSeKurs r;
    r.kKurzform = QStringLiteral("KU") + num(i);
    r.kLangform = QStringLiteral("Kurs ") + num(i);
    r.kFach = QStringLiteral("F") + num(i % 255);
    r.kStunden = 1 + i % 5;
    r.kKursleiter = QStringLiteral("L") + num(i % 100, 2);
    for (int k = 1; k <= 4; ++k) {
        r.kMerkmal[k] = QStringLiteral("M") + num((i + k) % 1000);
        r.kMerkmalUnbedingt[k] = (i + k) % 2 == 0;
    }
    return r;
}

inline tRecSeLehrer lehrer(int i) {
    tRecSeLehrer r;
    r.lKurzform = QStringLiteral("L") + num(i);
    r.lLangform = QStringLiteral("Łucja Nowak ") + num(i); // wide text keeps Ł
    for (int k = 1; k <= 10; ++k)
        r.lFach[k] = QStringLiteral("F") + num((i + k) % 255);
    return r;
}

inline tRecSeSchueler schueler(int i) {
    tRecSeSchueler r;
    // The id is padded to 20 digits, so it also sorts numerically: i = 12 gives eighteen zeros
    // followed by 12.
    r.sId = num(i, 20);
    r.sNachname = QStringLiteral("Müller") + num(i);
    r.sVorname = QStringLiteral("Ünal");
    // The day is 1 + i % 28 padded to two digits, so i = 5 gives "06.03.2010".
    r.sGeburtsdatum = QStringLiteral("%1.03.2010").arg(1 + i % 28, 2, 10, QLatin1Char('0'));
    r.sGeschlecht = i % 2 ? "w" : "m";
    r.sWohnort = QStringLiteral("Görlitz");
    r.sPLZ = QStringLiteral("02826");
    r.sStrasse = QStringLiteral("Straße ") + num(i);
    // The class letter runs a to d with i % 4, so i = 6 gives "10c".
    r.sKlasse = QStringLiteral("10") + QChar(u'a' + i % 4);
    r.sBildungsgangHS = i % 3 == 0;
    r.sKeinePruefung = i % 5 == 0;
    r.sAbschlussart = QStringLiteral("RS");
    for (int k = 1; k <= 15; ++k) {
        r.sFach[k] = QStringLiteral("F") + num((i + k) % 255);
        r.sKurs[k] = QStringLiteral("KU") + num((i + k) % 600);
    }
    for (int k = 1; k <= 3; ++k)
        r.sMerkmal[k] = QStringLiteral("m") + num(k);
    r.sBemerkungen = QStringLiteral("Bemerkung ") + num(i);
    for (int k = 1; k <= 5; ++k) {
        r.sPrFach[k] = QStringLiteral("P") + num(k);
        r.sPrNote[k] = (i + k) % 7; // 0 included
        r.sPrZusatz[k] = (i + k) % 2 == 1;
        r.sPrZuhoerer[k] = (i + k) % 3;
        r.sPrGruppe[k] = QStringLiteral("G") + num(k);
        r.sPrGruppeInd[k] = (i + k) % 4;
    }
    for (int k = 1; k <= 4; ++k) {
        r.sPrSFach[k] = QStringLiteral("S") + num(k);
        r.sPrSNote[k] = (i + 2 * k) % 7;
        r.sPrSNoteJ[k] = (i + 3 * k) % 7;
        r.sPrSNachtermin[k] = (i + k) % 2 == 0;
    }
    return r;
}

inline tRecSeSchiene schiene(int i) {
    tRecSeSchiene r;
    for (int k = 1; k <= 20; ++k) {
        // For i = 1 this skips k = 2, 5, 8, ... 20. Those places keep zero hours, which the rails
        // test expects back as null cells.
        if ((i + k) % 3 == 0)
            continue; // free places: empty course, 0 hours
        // i*20+k gives each place a distinct course name across all twenty rails; for example, i =
        // 1 and k = 1 gives "KU021".
        r.siKurs[k] = QStringLiteral("KU") + num(i * 20 + k);
        r.siStunden[k] = 1 + (i + k) % 4;
    }
    return r;
}

inline tRecSePpFpa fpa(int i) {
    tRecSePpFpa r;
    r.Fach = QStringLiteral("F") + num(i);
    r.Klasse = QStringLiteral("10") + QChar(u'a' + i % 4);
    for (int k = 1; k <= 6; ++k)
        r.Lehrer[k] = QStringLiteral("L") + num((i + k) % 100, 2);
    return r;
}

inline tRecSePpAufsicht aufsicht(int i) {
    tRecSePpAufsicht r;
    // Nr and ZeitNr together rise with i: i = 4 gives 1/1, i = 5 gives 1/2 and i = 6 gives 2/0.
    r.Nr = i / 3;
    r.ZeitNr = i % 3;
    r.Datum = DateToDateTime(QDate(2026, 5, 4).addDays(i % 10));
    r.Raum = QStringLiteral("R") + num(i);
    // The time is built from minutes since midnight times 60000 ms, so i % 3 = 1 gives 8:20 to
    // 9:20.
    r.ZeitVon = TimeMsToDateTime((8 * 60 + 20 * (i % 3)) * 60000);
    r.ZeitBis = TimeMsToDateTime((9 * 60 + 20 * (i % 3)) * 60000);
    for (int k = 1; k <= 3; ++k)
        r.Lehrer[k] = QStringLiteral("L") + num(k);
    return r;
}

inline tRecSePruefung pruefung(int i) {
    tRecSePruefung r;
    // Twelve examinations share a bar, each with its own 20-minute start slot, so (Leiste, Beginn)
    // rises with i: i = 13 means bar 1 starting at 7:20.
    r.Leiste = i / 12;
    r.PrNr = i;
    r.Datum = DateToDateTime(QDate(2026, 6, 1).addDays(i % 20));
    r.Raum = QStringLiteral("R") + num(i % 50);
    r.VRaum = QStringLiteral("V") + num(i % 50);
    r.DauerV = 20;
    r.DauerP = 15 + i % 3;
    r.DauerB = 5;
    // The name number is four digits wide so that samples up to 3001 keep distinct names.
    r.Schueler = QStringLiteral("Müller") + num(i, 4) + QStringLiteral(", Ünal");
    r.Beginn = TimeMsToDateTime((7 * 60 + 20 * (i % 12)) * 60000); // 7:00, 7:20, ... within a bar
    r.Fach = QStringLiteral("F") + num(i % 255);
    r.Zusatz = i % 2;
    for (int k = 1; k <= 6; ++k)
        r.Lehrer[k] = QStringLiteral("L") + num((i + k) % 100, 2);
    r.Gruppe = QStringLiteral("G") + num(i % 30);
    r.Zuhoerer = i % 2;
    return r;
}

} // namespace samples
