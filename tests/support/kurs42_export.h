#pragma once

#include "tests/support/year_group_generator.h"

#include <QString>

// A reader of the Kurs42 text export of a blocking ("Schueler.txt", "Kurse.txt",
// "Fachwahlen.txt", "Blockplan.txt" in one folder), for tests and benchmarks on real
// year groups; the product has no such import.
//
// A subject is the export's subject together with the kind of course: LK1 and LK2 choose
// the kind LK, GKM, GKS, AB3 and AB4 the kind GK, every other kind stands for itself. Its
// short form is subject and kind written together ("BIGK"); where that does not fit the
// field, a short synthetic one ("X1"), the long form keeping "subject-kind". A course
// keeps its name as short form where it fits (else "K" and a number) and as long form; it
// has as many hours as rails it occupies, and its subject the hours of its largest course.
// The layout of "Blockplan.txt" fills the rails (its rail 0 is rail 1), one hour per slot.
struct Kurs42Export {
    YearGroup yearGroup;
    // Empty when the export was read; otherwise what was wrong, naming file and line.
    QString error;
    // Slots the known layout fills (a course in two rails fills two).
    int layoutSlots = 0;

    bool ok() const { return error.isEmpty(); }
    // A copy of the year group with its rails empty, for the course automatic to fill.
    YearGroup withoutLayout() const;
};

Kurs42Export readKurs42Export(const QString& folder);
