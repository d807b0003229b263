#pragma once

// One heading row, one size: the texts of a page header, column header or group
// head whose tops lie on one line are drawn at the size most of them are set at. A
// head shrunk alone to fit its box stands out of its row; only a text set larger
// (a title beside the school's name) may stand out, and then never smaller.
#include "printlists/report/prepared.h"
#include "printlists/report/report.h"
#include "printlists/report/text_fit.h"
#include "printlists/report/text_layout.h"

#include <QMap>
#include <QSet>
#include <QStringList>

#include <cmath>
#include <functional>
#include <vector>

// The size a memo's text is drawn at: the painter draws one that does not fit its
// box as fitting makes it.
inline double GezeichneteGroesse(const report::Memo& aMemo, const QString& aText) {
    if (report::MemoTextPasst(aMemo, aText))
        return aMemo.style().font.size;
    report::Memo eingepasst(aMemo);
    eingepasst.setText(aText);
    report::MemoEinpassen(eingepasst);
    return eingepasst.style().font.size;
}

// Whether a shown band is a heading row beyond the page and column headers (a
// list's own group head or heading row drawn as a data row).
using KopfBand = std::function<bool(const report::PreparedPage&, const report::PlacedBand&)>;

// A text of a heading row: the size the report sets it at and the size it is drawn at.
struct KopfText {
    QString name;
    double gesetzt;
    double gezeichnet;
};

// Whether the texts of one row keep its size: those set at the row's size (the one
// most are set at, the smaller when two are as many) are drawn alike, none is set
// smaller, and none is drawn smaller than they are.
inline bool EineGroesse(const std::vector<KopfText>& aZeile) {
    QMap<double, int> anzahl;
    for (const KopfText& k : aZeile)
        ++anzahl[k.gesetzt];
    double zeilenGroesse = anzahl.firstKey();
    for (auto it = anzahl.cbegin(); it != anzahl.cend(); ++it) {
        if (it.value() > anzahl.value(zeilenGroesse))
            zeilenGroesse = it.key();
    }
    QSet<double> gezeichnet;
    for (const KopfText& k : aZeile) {
        if (k.gesetzt < zeilenGroesse)
            return false;
        if (k.gesetzt == zeilenGroesse)
            gezeichnet.insert(k.gezeichnet);
    }
    if (gezeichnet.size() != 1)
        return false;
    for (const KopfText& k : aZeile) {
        if (k.gezeichnet < *gezeichnet.cbegin())
            return false;
    }
    return true;
}

// The heading rows (at most eight, for the failure message) that break EineGroesse,
// with their page and sizes. Header bands are the page and column headers and the
// report's group heads (bands kept with the next one).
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
            // Tops to the hundredth of a unit: one line, one row.
            QMap<qint64, std::vector<KopfText>> zeilen;
            for (int o = b.firstObject; o < b.firstObject + b.objectCount; ++o) {
                const report::Memo* m = report::alsMemo(seite.objects[size_t(o)].get());
                if (!m || !m->visible)
                    continue;
                const QString text = report::AusgabeText(*m, s + 1, p.pageCount());
                if (text.trimmed().isEmpty())
                    continue;
                zeilen[std::llround(m->top * 100)].push_back(
                    {m->name, m->style().font.size, GezeichneteGroesse(*m, text)});
            }
            for (auto z = zeilen.cbegin(); z != zeilen.cend(); ++z) {
                if (EineGroesse(*z) || t.size() >= 8)
                    continue;
                QStringList texte;
                for (const KopfText& k : *z)
                    texte << QStringLiteral("%1 %2/%3 pt").arg(k.name).arg(k.gesetzt).arg(k.gezeichnet);
                t << QStringLiteral("page %1 %2 at %3 (set/drawn): %4")
                         .arg(s + 1)
                         .arg(b.name)
                         .arg(double(z.key()) / 100)
                         .arg(texte.join(QStringLiteral(", ")));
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
            return m->text().isEmpty() && m->style().font.bold;
    }
    return false;
}
