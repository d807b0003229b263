#pragma once

#include "printlists/report/report_objects.h"

#include <QHashFunctions>
#include <QString>

namespace report {

// What laying out, measuring or fitting a memo's text depends on: the key of the
// caches that keep those results. It shares the text and the family instead of
// building a string, so that a look-up on every row allocates nothing.
struct MemoSchluessel {
    QString text;
    QString familie;
    double groesse = 0;
    double breite = 0;
    double hoehe = 0;
    double abstand = 0;
    unsigned schalter = 0;
    bool operator==(const MemoSchluessel&) const = default;
};

inline unsigned MemoSchalter(const Memo& m) {
    return unsigned(m.style().font.bold) | unsigned(m.style().font.italic) << 1 |
           unsigned(m.style().font.underline) << 2 | unsigned(m.style().wordWrap) << 3 |
           unsigned(m.style().hAlign) << 4;
}

// The key of a text laid out: the line width matters, the box's height does not.
inline MemoSchluessel SatzSchluessel(const Memo& m, const QString& aText, double aBreite) {
    return {aText, m.style().font.family, m.style().font.size, aBreite, 0, 0, MemoSchalter(m)};
}

// The key of a text in the whole box of the memo.
inline MemoSchluessel KastenSchluessel(const Memo& m, const QString& aText) {
    return {aText, m.style().font.family, m.style().font.size, m.width, m.height, m.style().gap, MemoSchalter(m)};
}

inline size_t qHash(const MemoSchluessel& k, size_t seed = 0) {
    return qHashMulti(seed, k.text, k.familie, k.groesse, k.breite, k.hoehe, k.abstand, k.schalter);
}

} // namespace report
