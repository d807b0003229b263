#pragma once

// Header only: for the test programs and benchmarks that want a generated year group
// whose students already sit in courses.
#include "tests/support/year_group_generator.h"

#include <QHash>
#include <QList>

// Gives every subject slot of every student a course of that subject, the courses of
// a subject taken in turn (student i the (i mod count)-th); slots whose subject has
// no course stay open.
inline void KurseReihumZuteilen(YearGroup& aJahrgang) {
    QHash<QString, QList<QString>> kurse;
    for (int k = 1; k <= aJahrgang.courseCount; ++k) {
        const tRecSeKurs& kurs = (*aJahrgang.courses)[k];
        kurse[kurs.kFach.toString()].append(kurs.kKurzform.toString());
    }
    for (int i = 1; i <= aJahrgang.studentCount; ++i) {
        tRecSeSchueler& s = (*aJahrgang.students)[i];
        for (int p = 1; p <= 15; ++p) {
            const QList<QString> passende = kurse.value(s.sFach[p].toString());
            s.sKurs[p] = passende.isEmpty() ? QString() : passende.at(i % passende.size());
        }
    }
}
