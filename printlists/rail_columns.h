#pragma once

#include <QString>

#include <array>

class TClassSchienen;
class TClassSchueler;

namespace report {
class Memo;
class Report;
} // namespace report

// What the rail lists share: a memo per rail, and the students per rail.
namespace drucklisten {

constexpr int kListenSchienen = 20;

using tSchienenMemos = std::array<report::Memo*, kListenSchienen + 1>; // 1-based

// The memos aStamm + 1 .. aStamm + 20; a missing one stops the list.
tSchienenMemos SchienenMemosSuchen(report::Report& aReport, const QString& aStamm);
// The students that hold any course of rail aSchiene.
int SchuelerInSchiene(int aSchiene, const TClassSchueler& aSchueler, const TClassSchienen& aSchienen);

} // namespace drucklisten
