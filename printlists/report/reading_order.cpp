#include "printlists/report/reading_order.h"

#include <algorithm>
#include <numeric>

namespace report {

std::vector<std::vector<LeseStelle>> SeitenStellen(const PreparedReport& aBericht, int aIndex)
{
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
    std::stable_sort(memos.begin(), memos.end(), [&](int a, int b) { return oben(a) < oben(b); });
    size_t start = 0;
    while (start < memos.size()) {
        size_t ende = start + 1;
        while (ende < memos.size() && oben(memos[ende]) - oben(memos[start]) < 0.5)
            ++ende;
        std::stable_sort(memos.begin() + long(start), memos.begin() + long(ende),
                         [&](int a, int b) { return links(a) < links(b); });
        std::vector<LeseStelle> zeile;
        for (size_t k = start; k < ende; ++k) {
            const auto* m = static_cast<const Memo*>(seite.objects[size_t(memos[k])].get());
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

std::vector<QStringList> SeitenZeilen(const PreparedReport& aBericht, int aIndex)
{
    std::vector<QStringList> zeilen;
    for (const auto& z : SeitenStellen(aBericht, aIndex)) {
        QStringList texte;
        for (const LeseStelle& s : z)
            texte << s.text;
        zeilen.push_back(texte);
    }
    return zeilen;
}

QStringList SeitenTexte(const PreparedReport& aBericht, int aIndex)
{
    QStringList texte;
    for (const QStringList& z : SeitenZeilen(aBericht, aIndex))
        texte << z;
    return texte;
}

} // namespace report
