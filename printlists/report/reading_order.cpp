/*
 * Puts the memos of prepared pages into reading order and the whole report into one table.
 * SeitenStellen picks a page's memos, sorts them by top into rows and each row by left edge, fills
 * in page placeholders and drops empty texts; SeitenZeilen and SeitenTexte only reduce its result
 * to texts. BerichtAlsTabelle runs SeitenStellen for every page, takes columns from the left edges
 * of all memos found, places each memo in the column of its edge and sizes the columns.
 * ZahlAusZelle reads a cell text as a number.
 */
#include "printlists/report/reading_order.h"

#include <QRegularExpression>

#include <algorithm>
#include <numeric>

namespace report {

std::vector<std::vector<LeseStelle>> SeitenStellen(const PreparedReport& aBericht, int aIndex) {
    std::vector<std::vector<LeseStelle>> zeilen;
    if (aIndex < 0 || aIndex >= aBericht.pageCount())
        return zeilen;
    const PreparedPage& seite = aBericht.pages[size_t(aIndex)];
    std::vector<int> memos;
    for (int i = 0; i < int(seite.objects.size()); ++i) {
        if (alsMemo(seite.objects[size_t(i)].get()))
            memos.push_back(i);
    }
    auto oben = [&](int i) { return seite.objects[size_t(i)]->top; };
    auto links = [&](int i) { return seite.objects[size_t(i)]->left; };
    // Stable, so memos with equal tops keep their object order.
    std::stable_sort(memos.begin(), memos.end(), [&](int a, int b) { return oben(a) < oben(b); });
    size_t start = 0;
    while (start < memos.size()) {
        size_t ende = start + 1;
        // Each top is compared with the row's first top, not its neighbour's: tops 0, 0.3 and 0.6
        // give rows {0, 0.3} and {0.6}.
        while (ende < memos.size() && oben(memos[ende]) - oben(memos[start]) < 0.5)
            ++ende;
        std::stable_sort(memos.begin() + long(start), memos.begin() + long(ende),
                         [&](int a, int b) { return links(a) < links(b); });
        std::vector<LeseStelle> zeile;
        for (size_t k = start; k < ende; ++k) {
            const auto* m = static_cast<const Memo*>(seite.objects[size_t(memos[k])].get());
            // Filled with the 1-based page number; rows whose texts are all empty are left out
            // below.
            QString text = AusgabeText(*m, aIndex + 1, aBericht.pageCount());
            if (!text.isEmpty())
                zeile.push_back({memos[k], text});
        }
        if (!zeile.empty())
            zeilen.push_back(std::move(zeile));
        start = ende;
    }
    return zeilen;
}

std::vector<QStringList> SeitenZeilen(const PreparedReport& aBericht, int aIndex) {
    std::vector<QStringList> zeilen;
    for (const auto& z : SeitenStellen(aBericht, aIndex)) {
        QStringList texte;
        for (const LeseStelle& s : z)
            texte << s.text;
        zeilen.push_back(texte);
    }
    return zeilen;
}

QStringList SeitenTexte(const PreparedReport& aBericht, int aIndex) {
    QStringList texte;
    for (const QStringList& z : SeitenZeilen(aBericht, aIndex))
        texte << z;
    return texte;
}

} // namespace report

namespace report {

namespace {

// The columns: left edges of the memos put out, those within the tolerance of the
// first edge of a group taken as that group's column.
std::vector<double> TabellenSpaltenKanten(const PreparedReport& aBericht,
                                          const std::vector<std::vector<std::vector<LeseStelle>>>& aSeiten) {
    std::vector<double> kanten;
    for (size_t i = 0; i < aSeiten.size(); ++i) {
        for (const auto& zeile : aSeiten[i]) {
            for (const LeseStelle& s : zeile)
                kanten.push_back(aBericht.pages[i].objects[size_t(s.objekt)]->left);
        }
    }
    std::sort(kanten.begin(), kanten.end());
    std::vector<double> spalten;
    // A new column starts only at least kSpaltenToleranz beyond the previous column's edge: edges
    // 10, 12, 14.9 and 15 give columns 10 and 15.
    for (double k : kanten) {
        if (spalten.empty() || k - spalten.back() >= kSpaltenToleranz)
            spalten.push_back(k);
    }
    return spalten;
}

int TabellenSpalteVon(const std::vector<double>& aKanten, double aLinks) {
    // Gives the last column edge not beyond aLinks, with 1e-9 letting an edge equal to a column's
    // start count as inside it: with columns 10 and 15, 14.9 gives 0 and 15 gives 1.
    const auto it = std::upper_bound(aKanten.begin(), aKanten.end(), aLinks + 1e-9);
    return std::max(0, int(it - aKanten.begin()) - 1);
}

} // namespace

BerichtTabelle BerichtAlsTabelle(const PreparedReport& aBericht) {
    BerichtTabelle tabelle;
    std::vector<std::vector<std::vector<LeseStelle>>> seiten;
    for (int i = 0; i < aBericht.pageCount(); ++i)
        seiten.push_back(SeitenStellen(aBericht, i));
    const std::vector<double> kanten = TabellenSpaltenKanten(aBericht, seiten);
    // Rightmost memo edge per column, used only for the last column's width.
    std::vector<double> rechts(kanten.size(), 0);
    for (int i = 0; i < aBericht.pageCount(); ++i) {
        const PreparedPage& seite = aBericht.pages[size_t(i)];
        for (const auto& zeile : seiten[size_t(i)]) {
            TabellenZeile z;
            z.seite = i;
            for (const LeseStelle& s : zeile) {
                const ReportObject& o = *seite.objects[size_t(s.objekt)];
                const int spalte = TabellenSpalteVon(kanten, o.left);
                rechts[size_t(spalte)] = std::max(rechts[size_t(spalte)], o.left + o.width);
                // Two memos starting in one column share its cell, nothing is dropped.
                if (!z.zellen.empty() && z.zellen.back().spalte == spalte)
                    z.zellen.back().text += QLatin1Char(' ') + s.text;
                else
                    z.zellen.push_back({spalte, s.objekt, s.text});
            }
            tabelle.zeilen.push_back(std::move(z));
        }
    }
    for (size_t k = 0; k < kanten.size(); ++k) {
        // A column reaches to the next edge; the last one as far as its widest memo.
        const double ende = k + 1 < kanten.size() ? kanten[k + 1] : rechts[k];
        // At least 1 unit: columns 10 and 15 with the widest last memo ending at 40 give widths 5
        // and 25.
        tabelle.spaltenBreiten.push_back(std::max(1.0, ende - kanten[k]));
    }
    return tabelle;
}

std::optional<double> ZahlAusZelle(const QString& aText) {
    // Up to 15 digits before and 15 after the comma; "1,5" matches, while "01" and "1.000" do not.
    static const QRegularExpression zahl(QStringLiteral("^-?(0|[1-9][0-9]{0,14})(,[0-9]{1,15})?$"));
    if (!zahl.match(aText).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double wert = QString(aText).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return wert;
}

} // namespace report
