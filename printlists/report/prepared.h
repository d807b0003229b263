#pragma once

#include "printlists/report/band.h"

#include <QSizeF>
#include <QString>

#include <memory>
#include <vector>

namespace report {

// A band as it was shown: which objects of the page came from it.
struct PlacedBand {
    BandKind kind = BandKind::Data;
    ObjectName name;
    int firstObject = 0;
    int objectCount = 0;
};

// One page of the prepared report: copies of the objects with the values they had
// when their band was shown, at their places on the page.
struct PreparedPage {
    QSizeF size;          // report units
    int templatePage = 0; // the report's template page it was built on
    std::vector<std::unique_ptr<ReportObject>> objects;
    std::vector<PlacedBand> bands;
};

// An entry of the outline beside the preview's pages: a group of the list (a
// course, a class, a student) and the page it starts on.
struct OutlineEntry {
    QString text;
    int page = 0;  // 0-based
    int level = 0; // 0 for the top groups
    bool operator==(const OutlineEntry&) const = default;
};

struct PreparedReport {
    QString name; // the list's name, proposed for the files it is saved into
    std::vector<PreparedPage> pages;
    std::vector<OutlineEntry> outline;
    int pageCount() const { return int(pages.size()); }
};

// The text of a memo as it is put out on page aSeite (1-based) of aAnzahl:
// "[Seite]" and "[Seitenanzahl]" are filled in (not for page 0: the designer
// shows them as they are).
QString AusgabeText(const Memo& memo, int aSeite, int aAnzahl);

} // namespace report
