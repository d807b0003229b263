#pragma once

#include "printlists/report/prepared.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace report {

// The memo texts of a prepared page in reading order: rows from top to bottom
// (memos whose tops lie within half a unit form one row), each from left to right.
// Empty texts are left out; "[Seite]" and "[Seitenanzahl]" are filled in.
std::vector<QStringList> SeitenZeilen(const PreparedReport& aBericht, int aIndex);
QStringList SeitenTexte(const PreparedReport& aBericht, int aIndex);

// Indexes of the page's objects (memos with text) in reading order, with their texts.
struct LeseStelle {
    int objekt = 0;
    QString text;
};
std::vector<std::vector<LeseStelle>> SeitenStellen(const PreparedReport& aBericht, int aIndex);

// The whole report as one table for the spreadsheet and RTF exports: the rows of
// SeitenStellen page after page, each memo in the column of its left edge. The
// columns are the left edges of all memos of the report, edges less than
// kSpaltenToleranz apart taken as one.
struct TabellenZelle {
    int spalte = 0; // 0-based
    int objekt = 0; // index of the memo on its page
    QString text;
};
struct TabellenZeile {
    int seite = 0;                     // 0-based
    std::vector<TabellenZelle> zellen; // by column, each column at most once
};
struct BerichtTabelle {
    std::vector<double> spaltenBreiten; // report units, from one column's edge to the next
    std::vector<TabellenZeile> zeilen;
};
constexpr double kSpaltenToleranz = 5.0;
BerichtTabelle BerichtAlsTabelle(const PreparedReport& aBericht);

// A cell text that is a plain number, read with the German decimal comma: an
// optional minus, digits without a leading zero (so keys such as "01" stay texts)
// or a single zero, and an optional comma with digits ("1,5", "-0,25", "12").
// Dates, times, thousands points, blanks and signs such as "%" keep it a text.
std::optional<double> ZahlAusZelle(const QString& aText);

} // namespace report
