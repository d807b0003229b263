/*
 * Fills a KleinerJahrgang by fixed rules, so every call yields the same year group. First it adds
 * fourteen subjects with their hours and course counts. Then it blocks D, M and E in rails 1 to 3
 * with four hours per slot. Last come 60 students, whose choices follow from their index modulo 2,
 * 3, 4 and 5.
 */
#pragma once

#include "tests/blocking/engine_fixture.h"

// A year group built by rule, without a random generator: 60 students, subjects of 1
// to 6 hours, the core courses already blocked in rails 1 to 3, 17 courses to place
// over ten rails.
inline void KursautomatikJahrgangAufbauen(KleinerJahrgang& jg) {
    struct Fach {
        const char* kurz;
        int stunden;
        int kurse;
    };
    // Each entry is short form, hours and number of courses; the courses are named by short form
    // plus 1 to that number and carry the subject's hours.
    const Fach faecher[] = {{"D", 4, 3},   {"M", 4, 3},   {"E", 4, 3},  {"F", 3, 2},   {"L", 3, 2},
                            {"BIO", 2, 2}, {"CH", 2, 2},  {"PH", 2, 2}, {"GEO", 1, 1}, {"INF", 5, 1},
                            {"SPP", 6, 1}, {"NWT", 4, 1}, {"KU", 2, 1}, {"MU", 2, 2}};
    for (const Fach& f : faecher) {
        jg.fach(QString::fromLatin1(f.kurz), f.stunden);
        for (int n = 1; n <= f.kurse; ++n)
            jg.kurs(QString::fromLatin1(f.kurz) + QString::number(n), QString::fromLatin1(f.kurz), f.stunden);
    }
    for (int r = 1; r <= 3; ++r) {
        const char* fach = r == 1 ? "D" : r == 2 ? "M" : "E";
        for (int n = 1; n <= 3; ++n) {
            (*jg.schienen)[r].siKurs[n] = QString::fromLatin1(fach) + QString::number(n);
            (*jg.schienen)[r].siStunden[n] = 4;
        }
    }
    for (int i = 0; i < 60; ++i) {
        // The counter is raised before use, so students occupy indexes 1 to 60, and the id is that
        // index padded with zeros to 20 digits.
        tRecSeSchueler& s = (*jg.schueler)[++jg.anzSchueler];
        s.sId = QStringLiteral("%1").arg(jg.anzSchueler, 20, 10, QLatin1Char('0'));
        s.sNachname = QStringLiteral("Schüler%1").arg(i);
        s.sVorname = QStringLiteral("Vorname");
        int l = 0;
        // Each call appends the subject to sFach from index 1 upward.
        auto wahl = [&](const char* fach) { s.sFach[++l] = fach; };
        wahl("D");
        wahl("M");
        wahl("E");
        wahl(i % 2 ? "F" : "L");
        const char* naturwissenschaften[] = {"BIO", "CH", "PH"};
        // Each student takes two of the three sciences and leaves out the one at i % 3.
        for (int n = 0; n < 3; ++n) {
            if (n != i % 3)
                wahl(naturwissenschaften[n]);
        }
        // Two of every five students take KU, the other three MU.
        wahl(i % 5 < 2 ? "KU" : "MU");
        // A student with i % 4 == 3 takes none of INF, SPP and NWT.
        if (i % 4 == 0)
            wahl("INF");
        if (i % 4 == 1)
            wahl("SPP");
        if (i % 4 == 2)
            wahl("NWT");
        if (i % 3 == 0)
            wahl("GEO");
    }
}
