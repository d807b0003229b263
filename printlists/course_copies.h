#pragma once

#include "coursedata/record_arrays.h"

// The private copies of the year group's record arrays that a course list works
// on for one print.
namespace drucklisten {

struct TKursKopien {
    TClassFaecher Faecher;
    TClassLehrer Lehrer;
    TClassKurse Kurse;
    TClassSchueler Schueler;

    // From the year group's file objects; without one its copy stays empty.
    void Nehmen();
    // The long form of the course's leader; empty when the leader is no teacher.
    QString Kursleiter(const tRecSeKurs& aKurs) const;
};

// Whether one of the student's 15 course slots holds the short form exactly.
bool HatKurs(const tRecSeSchueler& aSchueler, const tRecSeKurs& aKurs);
// How many of the students' course slots hold the course's short form exactly.
int KursBelegungen(const TClassSchueler& aSchueler, const tRecSeKurs& aKurs);

} // namespace drucklisten
