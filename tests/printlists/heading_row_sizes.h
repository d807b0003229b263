#pragma once

// One heading row, one size: the texts of a page header, column header or group
// head whose tops lie on one line, and that the report sets at one size, are drawn
// at that one size. A head shrunk alone to fit its box stands out of its row; a
// title beside the school's name keeps its larger size by design.
#include "printlists/report/prepared.h"
#include "printlists/report/report.h"
#include "printlists/report/text_fit.h"
#include "printlists/report/text_layout.h"

#include <QMap>
#include <QStringList>

#include <cmath>
#include <functional>

// The size a memo's text is drawn at: the painter draws one that does not fit its
// box as fitting makes it.
inline double GezeichneteGroesse(const report::Memo& aMemo, const QString& aText) {
    if (report::MemoTextPasst(aMemo, aText))
        return aMemo.font.size;
    report::Memo eingepasst(aMemo);
    eingepasst.setText(aText);
    report::MemoEinpassen(eingepasst);
    return eingepasst.font.size;
}

// Whether a shown band is a heading row beyond the page and column headers (a
// list's own group head or heading row drawn as a data row).
using KopfBand = std::function<bool(const report::PreparedPage&, const report::PlacedBand&)>;

// The heading rows (at most eight, for the failure message) whose texts of one set
// size are drawn at more than one size, with their page and the sizes. Header bands
// are the page and column headers and the report's group heads (bands kept with the
// next one).
inline QStringList KopfzeilenMitMehrerenGroessen(const report::Report& aReport, const KopfBand& aAuchKopf = {}) {
    const report::PreparedReport& p = aReport.prepared();
    QStringList t;
    for (int s = 0; s < p.pageCount() && t.size() < 8; ++s) {
        const report::PreparedPage& seite = p.pages[size_t(s)];
        for (const report::PlacedBand& b : seite.bands) {
            const report::Band* vorlage = aReport.findBand(b.name);
            const bool kopf = b.kind == report::BandKind::PageHeader || b.kind == report::BandKind::ColumnHeader ||
                              (vorlage && vorlage->keepWithNext) || (aAuchKopf && aAuchKopf(seite, b));
            if (!kopf)
                continue;
            // Tops to the hundredth of a unit, then the size the report sets: one row.
            QMap<std::pair<qint64, double>, QMap<double, QStringList>> zeilen;
            for (int o = b.firstObject; o < b.firstObject + b.objectCount; ++o) {
                const report::Memo* m = report::alsMemo(seite.objects[size_t(o)].get());
                if (!m || !m->visible)
                    continue;
                const QString text = report::AusgabeText(*m, s + 1, p.pageCount());
                if (text.trimmed().isEmpty())
                    continue;
                const report::Memo* gesetzt = aReport.findMemo(m->name);
                const double groesse = gesetzt ? gesetzt->font.size : m->font.size;
                zeilen[{std::llround(m->top * 100), groesse}][GezeichneteGroesse(*m, text)] << m->name;
            }
            for (auto z = zeilen.cbegin(); z != zeilen.cend(); ++z) {
                if (z->size() < 2 || t.size() >= 8)
                    continue;
                QStringList groessen;
                for (auto g = z->cbegin(); g != z->cend(); ++g)
                    groessen << QStringLiteral("%1 pt: %2").arg(g.key()).arg(g->join(QLatin1Char(' ')));
                t << QStringLiteral("page %1 %2 at %3, set at %4 pt: %5")
                         .arg(s + 1)
                         .arg(b.name)
                         .arg(double(z.key().first) / 100)
                         .arg(z.key().second)
                         .arg(groessen.join(QStringLiteral("; ")));
            }
        }
    }
    return t;
}

// A collision matrix's heading row: a row of cells whose corner is empty and bold.
inline bool MatrixKopfzeile(const report::PreparedPage& aSeite, const report::PlacedBand& aBand) {
    for (int o = aBand.firstObject; o < aBand.firstObject + aBand.objectCount; ++o) {
        const report::Memo* m = report::alsMemo(aSeite.objects[size_t(o)].get());
        if (m && m->name.compare(QLatin1String("MemoZelle0"), Qt::CaseInsensitive) == 0)
            return m->text().isEmpty() && m->font.bold;
    }
    return false;
}
