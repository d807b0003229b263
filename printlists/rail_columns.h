#pragma once

#include <QString>

#include <array>
#include <vector>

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
// The widths of the rail columns in aPlatz of room. Each column wants aVoll (its
// texts with the memos' inner distance at their size) and needs aKnapp (its texts
// once inner distance and size gave way). Where every column can have the widest
// aVoll, all have it; otherwise each column gets what it needs and an even share of
// the rest, up to that widest; where the room is less than all need together, the
// columns share it evenly and their texts break.
std::vector<double> SchienenSpaltenBreiten(const std::vector<double>& aVoll, const std::vector<double>& aKnapp,
                                           double aPlatz);
// The students that hold any course of rail aSchiene.
int SchuelerInSchiene(int aSchiene, const TClassSchueler& aSchueler, const TClassSchienen& aSchienen);

} // namespace drucklisten
