/*
 * Gives a band its own copies of its objects and lets callers add or remove objects at run time.
 * The copy constructor clones every object, so a copy and its source never share one. The add
 * helpers create a named memo or line, hand it to the band and return a pointer that lives as long
 * as the band keeps the object.
 */
#include "printlists/report/band.h"

#include <algorithm>

namespace report {

Band::Band(const Band& other)
    : Component(other), bandKind(other.bandKind), height(other.height), keepWithNext(other.keepWithNext),
      parentName(other.parentName) {
    objects.reserve(other.objects.size());
    for (const auto& o : other.objects)
        objects.push_back(o->clone());
}

Memo* Band::addMemo(const QString& aName) {
    auto memo = std::make_unique<Memo>();
    memo->name = aName;
    return static_cast<Memo*>(add(std::move(memo)));
}

Line* Band::addLine(const QString& aName) {
    auto line = std::make_unique<Line>();
    line->name = aName;
    return static_cast<Line*>(add(std::move(line)));
}

ReportObject* Band::add(std::unique_ptr<ReportObject> object) {
    objects.push_back(std::move(object));
    return objects.back().get();
}

// Matches by address only: a pointer not in the band changes nothing, and a found object is
// destroyed with its unique_ptr.
void Band::remove(const ReportObject* object) {
    objects.erase(std::remove_if(objects.begin(), objects.end(), [&](const auto& o) { return o.get() == object; }),
                  objects.end());
}

bool Band::isHeader() const {
    return bandKind == BandKind::ReportTitle || bandKind == BandKind::PageHeader || bandKind == BandKind::ColumnHeader;
}

bool Band::isFooter() const {
    return bandKind == BandKind::PageFooter || bandKind == BandKind::ColumnFooter;
}

} // namespace report
