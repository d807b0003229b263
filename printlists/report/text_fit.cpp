#include "printlists/report/text_fit.h"

#include "printlists/report/memo_key.h"
#include "printlists/report/text_layout.h"

#include <QFontMetricsF>
#include <QHash>

#include <algorithm>

namespace report {

std::vector<TextUeberlauf> TexteOhnePlatz(const PreparedReport& aBericht) {
    std::vector<TextUeberlauf> ergebnis;
    const int anzahl = aBericht.pageCount();
    for (int s = 0; s < anzahl; ++s) {
        const auto& objekte = aBericht.pages[size_t(s)].objects;
        for (int i = 0; i < int(objekte.size()); ++i) {
            const Memo* m = alsMemo(objekte[size_t(i)].get());
            if (!m || !m->visible)
                continue;
            const QString text = AusgabeText(*m, s + 1, anzahl);
            if (!MemoTextPasst(*m, text))
                ergebnis.push_back({s, i, m->name, text});
        }
    }
    return ergebnis;
}

namespace {

const QChar kAuslassung(0x2026);

// The longest start of aZeile that fits aBreite with "…" behind it.
QString MitAuslassung(const QFontMetricsF& fm, const QString& aZeile, double aBreite) {
    QString rest = aZeile;
    while (!rest.isEmpty() && fm.horizontalAdvance(rest + kAuslassung) > aBreite)
        rest.chop(1);
    return rest.trimmed() + kAuslassung;
}

} // namespace

namespace {

Einpassung Einpassen(Memo& aMemo) {
    if (MemoTextPasst(aMemo, aMemo.text()))
        return Einpassung::Passt;
    const double groesse = aMemo.font.size;
    for (double s = groesse - 0.5; s >= kKleinsteSchrift - 0.01; s -= 0.5) {
        aMemo.font.size = s;
        if (MemoTextPasst(aMemo, aMemo.text()))
            return Einpassung::Verkleinert;
    }
    // At the smallest size: keep the lines that fit and end the last one in "…".
    aMemo.font.size = std::min(groesse, kKleinsteSchrift);
    const QStringList zeilen = MemoZeilenumbruch(aMemo, aMemo.text());
    const QFontMetricsF fm(BerichtSchrift(aMemo.font), &Referenzgeraet());
    const double breite = std::max(0.0, aMemo.width - 2 * aMemo.gap);
    const double verfuegbar = aMemo.height - 2 * aMemo.gap;
    const int passend = std::max(1, int((verfuegbar + 0.01) / fm.lineSpacing()));
    QStringList gekuerzt;
    for (int i = 0; i < zeilen.size() && i < passend; ++i) {
        const bool letzte = i == passend - 1 && zeilen.size() > passend;
        const QString& z = zeilen.at(i);
        gekuerzt << (letzte || fm.horizontalAdvance(z) > breite ? MitAuslassung(fm, z, breite) : z);
    }
    aMemo.setLines(gekuerzt);
    return Einpassung::Gekuerzt;
}

struct Eingepasst {
    Einpassung art;
    double groesse;
    QString text; // the shortened lines
};

QHash<MemoSchluessel, Eingepasst>& EingepassteTexte() {
    static QHash<MemoSchluessel, Eingepasst> s_eingepasst;
    return s_eingepasst;
}

} // namespace

void EingepassteTexteVergessen() {
    EingepassteTexte().clear();
}

Einpassung MemoEinpassen(Memo& aMemo) {
    // A list puts the same text into the same box on many pages: each is fitted once.
    auto& s_eingepasst = EingepassteTexte();
    constexpr int kHoechstens = 5000;
    const MemoSchluessel schluessel = KastenSchluessel(aMemo, aMemo.text());
    if (const auto it = s_eingepasst.constFind(schluessel); it != s_eingepasst.constEnd()) {
        aMemo.font.size = it->groesse;
        if (it->art == Einpassung::Gekuerzt)
            aMemo.setText(it->text);
        return it->art;
    }
    const Einpassung art = Einpassen(aMemo);
    if (s_eingepasst.size() >= kHoechstens)
        s_eingepasst.clear();
    s_eingepasst.insert(schluessel, {art, aMemo.font.size, art == Einpassung::Gekuerzt ? aMemo.text() : QString()});
    return art;
}

} // namespace report
