#pragma once

#include "blocking/assignment_search.h"
#include "blocking/engine_state.h"

#include <QString>

#include <vector>

// Every way of giving one student's changeable choices courses in distinct free rails.
// The choices that may not change keep their courses and block their rails.
class TMoeglicheAufteilungen {
public:
    static constexpr int MaxAnzeige = 999; // solutions shown of the at most 2000 found

    explicit TMoeglicheAufteilungen(int aSchueler);

    int AwSchueler = 0;
    // The student's non-empty choice slots in slot order, their slot numbers and courses.
    int AnzAwFaecher = 0;
    OneBased<int, MaxFachwahlen> AwFaecher;
    OneBased<int, MaxFachwahlen> AwSlots;
    OneBased<int, MaxFachwahlen> AwKurse;
    // Choice k may change (its box is ticked); at first the choices without a course.
    OneBased<bool, MaxFachwahlen> AwAenderbar;

    // Filled by Berechnen.
    int AnzAwGewaehlt = 0;
    OneBased<int, MaxFachwahlen> AwGewaehlt;   // subjects to distribute, in order
    OneBased<int, MaxFachwahlen> AwGewaehltNr; // their choice numbers
    OneBased<int, MaxFachwahlen> AwBehalten;   // 0 for a changeable choice, else its course
    int AnzAwSchienen = 0;
    OneBased<int, MaxBlockSchienen> AwSchienen; // free rails ascending
    tAufteilungsMatrix M;
    tAufteilungsMatrix P;
    std::vector<tAufteilung> Loesungen;
    std::vector<tAufteilung> Partner;
    int Anzahl = 0; // solutions found (at most 2000)

    void Berechnen();

    int AnzahlGezeigt() const { return Anzahl < MaxAnzeige ? Anzahl : MaxAnzeige; }
    // The course solution r (1-based) gives subject q (1..AnzAwGewaehlt): the subject's
    // course with the fewest students in the rail chosen; 0 when none.
    int LoesungKurs(int r, int q) const;
    // The course short form each free rail's column shows for solution r (index 1..m);
    // a course that also stands in another free rail shows there too.
    OneBased<QString, MaxBlockSchienen> LoesungSpalten(int r) const;

    // Gives the student the courses of solution r: each changeable choice gets the
    // course chosen for it; the other choices keep theirs.
    void Zuteilen(int r) const;
};
