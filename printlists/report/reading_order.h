#pragma once

#include "printlists/report/prepared.h"

#include <QStringList>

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

} // namespace report
