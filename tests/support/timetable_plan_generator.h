#pragma once

#include "coursedata/timetable_plan_line.h"
#include "tests/support/year_group_generator.h"

#include <cstdint>
#include <vector>

// A seeded stored timetable for a generated year group: every rail gets lesson places
// of its own (day and row, drawn from the seed among lessons 1 to 10, never shared
// by two rails), as many as its largest hours; each course of the rail stands in the
// first of them as its hours in the rail say, with its leader as teacher, a room of
// its own and week 0. Rails beyond the week's places get none.
std::vector<tRecPlanEintrag> generateTimetablePlan(const YearGroup& aJahrgang, std::uint64_t aSeed);
