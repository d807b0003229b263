#pragma once

// What the spreadsheet and text exports would hold of a list: its cells as the
// report table gives them. A page wraps and fits its texts when it draws; a cell
// holds the data's text, never a line break or "…" that the page made.
#include "printlists/report/prepared.h"
#include "printlists/report/reading_order.h"

#include <QStringList>

// Whether a text holds a line break of any kind (the page's own line separator, a
// carriage return) or an ellipsis.
inline bool MitUmbruchOderAuslassung(const QString& aText) {
    for (const QChar c : aText) {
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar::LineSeparator || c == QChar(0x2026))
            return true;
    }
    return false;
}

// The cells (at most eight, for the failure message) that hold a line break or an
// ellipsis, with their page.
inline QStringList ExportZellenMitUmbruchOderAuslassung(const report::PreparedReport& aBericht) {
    QStringList t;
    for (const report::TabellenZeile& z : report::BerichtAlsTabelle(aBericht).zeilen) {
        for (const report::TabellenZelle& c : z.zellen) {
            if (t.size() < 8 && MitUmbruchOderAuslassung(c.text))
                t << QStringLiteral("page %1: %2").arg(z.seite + 1).arg(c.text);
        }
    }
    return t;
}

// The shown memos (at most eight) whose text ends cut in "…".
inline QStringList GekuerzteTexte(const report::PreparedReport& aBericht) {
    QStringList t;
    for (int s = 0; s < aBericht.pageCount(); ++s) {
        for (const auto& o : aBericht.pages[size_t(s)].objects) {
            const report::Memo* m = report::alsMemo(o.get());
            if (m && m->visible && m->text().contains(QChar(0x2026)) && t.size() < 8)
                t << QStringLiteral("page %1 %2: %3").arg(s + 1).arg(m->name, m->text());
        }
    }
    return t;
}
