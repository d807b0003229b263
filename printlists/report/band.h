#pragma once

#include "printlists/report/report_objects.h"

#include <memory>
#include <vector>

namespace report {

enum class BandKind { ReportTitle, PageHeader, PageFooter, ColumnHeader, ColumnFooter, Data, Child };

// A horizontal strip of a page that holds objects. Page bands span the printable
// width, the others one column.
class Band final : public Component {
public:
    Band() = default;
    Band(const Band& other);
    Band& operator=(const Band&) = delete;

    Kind kind() const override { return Kind::Band; }

    // Objects created at run time; aName must be new in the report (checked by the
    // report's own create calls, which the lists use).
    Memo* addMemo(const QString& aName);
    Line* addLine(const QString& aName);
    ReportObject* add(std::unique_ptr<ReportObject> object);
    void remove(const ReportObject* object);

    bool isHeader() const;
    bool isFooter() const;

    BandKind bandKind = BandKind::Data;
    double height = 0;
    bool keepWithNext = false; // a group head: never ends a column alone
    QString parentName;        // a child band follows this band
    std::vector<std::unique_ptr<ReportObject>> objects;
};

} // namespace report
