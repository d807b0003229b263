#pragma once

#include "coursedata/records.h"

#include <cstdint>
#include <memory>

// A seeded generator of realistic year groups for tests and benchmarks: the same
// options give the same year group on every machine.
//
// Every student takes the core subjects (D, M, E, SP, GE, GK), one second foreign
// language, one of religion or ethics, one of music or art, one profile subject of four
// hours, two of the three sciences and up to three electives: 12 to 15 choices. Each
// subject gets as many courses as its students need at the course size. Placed, the
// courses of a core subject share one rail (a second one when they do not fit), each
// choice group (language, religion, arts) shares one rail, the profile courses stand
// 2 + 2 hours in two rails, and the sciences and electives are spread over the rails
// where they clash least. Some students carry the feature "BIL", which the first
// history course requires.
struct YearGroupOptions {
    std::uint64_t seed = 1;
    int students = 120;              // 1..500
    int rails = 17;                  // rails the placement uses, 1..20
    int courseSize = 25;             // students per course the course counts aim at
    bool placeCourses = true;        // fill the rails table
    bool splitProfileCourses = true; // profile courses in two rails, else one rail of 4 hours
};

struct YearGroup {
    std::unique_ptr<tArrSeFach> subjects = std::make_unique<tArrSeFach>();
    int subjectCount = 0;
    std::unique_ptr<tArrSeKurs> courses = std::make_unique<tArrSeKurs>();
    int courseCount = 0;
    std::unique_ptr<tArrSeSchueler> students = std::make_unique<tArrSeSchueler>();
    int studentCount = 0;
    std::unique_ptr<tArrSeSchiene> rails = std::make_unique<tArrSeSchiene>();
    // Courses the placement could not give a rail (all rails full).
    int unplacedCourses = 0;
};

YearGroup generateYearGroup(const YearGroupOptions& options);
