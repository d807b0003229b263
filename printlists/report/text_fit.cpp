#include "printlists/report/text_fit.h"

#include "printlists/report/memo_key.h"
#include "printlists/report/text_layout.h"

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
            const bool zuKlein = !text.trimmed().isEmpty() && m->style().font.size < kKleinsteSchrift - 0.01;
            if (zuKlein || !MemoTextPasst(*m, text))
                ergebnis.push_back({s, i, m->name, text, m->style().font.size});
        }
    }
    return ergebnis;
}

namespace {

// The width alone decides here: a memo that wraps fits once it is high enough.
bool PasstInDieBreite(const Memo& aMemo) {
    if (MemoTextPasst(aMemo, aMemo.text()))
        return true;
    Memo probe(aMemo);
    probe.height = 100000;
    return MemoTextPasst(probe, aMemo.text());
}

// The inner distance the text keeps, written into the memo: a copy that is painted
// with its lines as they broke stands where the fitted text stands.
void AbstandFesthalten(Memo& aMemo) {
    if (const double abstand = MemoTextAbstand(aMemo, aMemo.text()); abstand != aMemo.style().gap)
        aMemo.editStyle().gap = abstand;
}

Einpassung Einpassen(Memo& aMemo) {
    if (MemoTextPasst(aMemo, aMemo.text()))
        return Einpassung::Passt;
    const double groesse = aMemo.style().font.size;
    for (double s = groesse - 0.5; s >= kKleinsteSchrift - 0.01; s -= 0.5) {
        aMemo.setFontSize(s);
        if (MemoTextPasst(aMemo, aMemo.text()))
            return Einpassung::Verkleinert;
    }
    // At the smallest size the text wraps instead: every character stays.
    aMemo.editStyle().font.size = std::min(groesse, kKleinsteSchrift);
    if (!aMemo.style().wordWrap && PasstInDieBreite(aMemo))
        return Einpassung::Verkleinert;
    aMemo.editStyle().wordWrap = true;
    return Einpassung::Umgebrochen;
}

struct Eingepasst {
    Einpassung art;
    double groesse;
    bool umbruch;
    double abstand;
};

QHash<MemoSchluessel, Eingepasst>& EingepassteTexte() {
    static QHash<MemoSchluessel, Eingepasst> s_eingepasst;
    return s_eingepasst;
}

} // namespace

double MemoKnappeBreite(const Memo& aMemo, const QString& aText, double aGroesse) {
    constexpr double kSpiel = 0.05;
    Memo probe(aMemo);
    probe.editStyle().gap = 0;
    probe.editStyle().font.size = aGroesse;
    return MemoZeilenBreite(probe, aText) + kSpiel;
}

void EingepassteTexteVergessen() {
    EingepassteTexte().clear();
}

Einpassung MemoEinpassen(Memo& aMemo) {
    // A list puts the same text into the same box on many pages: each is fitted once.
    auto& s_eingepasst = EingepassteTexte();
    constexpr int kHoechstens = 5000;
    const MemoSchluessel schluessel = KastenSchluessel(aMemo, aMemo.text());
    if (const auto it = s_eingepasst.constFind(schluessel); it != s_eingepasst.constEnd()) {
        aMemo.setFontSize(it->groesse);
        aMemo.setWordWrap(it->umbruch);
        if (aMemo.style().gap != it->abstand)
            aMemo.editStyle().gap = it->abstand;
        return it->art;
    }
    const Einpassung art = Einpassen(aMemo);
    AbstandFesthalten(aMemo);
    if (s_eingepasst.size() >= kHoechstens)
        s_eingepasst.clear();
    s_eingepasst.insert(schluessel, {art, aMemo.style().font.size, aMemo.style().wordWrap, aMemo.style().gap});
    return art;
}

} // namespace report
