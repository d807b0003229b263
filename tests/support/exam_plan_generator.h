#pragma once

#include "coursedata/records.h"

#include <cstdint>
#include <memory>

// A seeded generator of oral-examination plans for tests and benchmarks: the same
// options give the same plan on every machine.
//
// The subjects carry the kinds of federal state 13. The classes are of levels 9 and
// 10, each with its subjects and a subject teacher for most of them. Every student has
// a class, a sex, for level 9 often the lower-secondary track, three to five oral
// examination subjects (some with an additional examination, some with a mark), three
// or four written ones with marks, listeners, and for about half of the oral
// examinations a group ("1", "2", ... up to 500) with the place in it. Boards staff
// (subject, class) pairs with the class's subject teacher as examiner. The bars are
// full: 30 slots each, one examination per slot in subject and group order (a group
// shares its start and board), starting over with additional and then repeated
// examinations when all are placed. Supervisions cover the bars' preparation rooms.
struct ExamPlanOptions {
    std::uint64_t seed = 1;
    int classes9 = 2;      // classes of level 9, 0..10
    int classes10 = 3;     // classes of level 10, 0..10
    int students = 120;    // 1..500
    int teachers = 40;     // 3..255
    int boards = 60;       // 0..300
    int supervisions = 20; // records, 0..100
    int bars = 10;         // 0..100
    int groupSize = 3;     // students per examination group
};

// 500 students, 255 teachers, 300 boards, 100 supervision records, 100 full bars.
ExamPlanOptions fullExamPlanOptions(std::uint64_t seed = 1);

// One class of level 10 with 12 students, 8 teachers, 4 boards, 3 supervision records
// and 2 bars: small enough for window tests that print or close with it.
ExamPlanOptions smallExamPlanOptions();

struct ExamPlan {
    std::unique_ptr<tArrSeFach> subjects = std::make_unique<tArrSeFach>();
    int subjectCount = 0;
    std::unique_ptr<tArrSeKlasse> classes = std::make_unique<tArrSeKlasse>();
    int classCount = 0;
    std::unique_ptr<tArrSeLehrer> teachers = std::make_unique<tArrSeLehrer>();
    int teacherCount = 0;
    std::unique_ptr<tArrSeSchueler> students = std::make_unique<tArrSeSchueler>();
    int studentCount = 0;
    std::unique_ptr<tArrSePpFpa> boards = std::make_unique<tArrSePpFpa>();
    int boardCount = 0;
    std::unique_ptr<tArrSePpAufsichten> supervisions = std::make_unique<tArrSePpAufsichten>();
    int supervisionCount = 0;
    // 30 records per bar, bar by bar, slot by slot.
    std::unique_ptr<tArrSePruefungen> exams = std::make_unique<tArrSePruefungen>();
    int examCount = 0;
};

ExamPlan generateExamPlan(const ExamPlanOptions& options);

// Writes the plan into the tables of the year group's file objects, which must exist,
// and rebuilds their arrays (subjects, classes, teachers, students, boards,
// supervisions, examinations).
void installExamPlan(const ExamPlan& plan);
