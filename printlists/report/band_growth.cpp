#include "printlists/report/band_growth.h"

#include "printlists/report/band.h"
#include "printlists/report/builder.h"
#include "printlists/report/memo_key.h"
#include "printlists/report/report.h"
#include "printlists/report/report_page.h"
#include "printlists/report/text_fit.h"
#include "printlists/report/text_layout.h"

#include <QHash>
#include <QVarLengthArray>

#include <algorithm>
#include <cmath>

namespace report {

namespace {

constexpr double kSpiel = 0.01;
constexpr double kHoechsteHoehe = 100000;

bool PasstMitHoehe(const Memo& aMemo, const QString& aText, double aHoehe) {
    Memo probe(aMemo);
    probe.height = aHoehe;
    return MemoTextPasst(probe, aText);
}

} // namespace

namespace {

double BenoetigteHoeheMessen(const Memo& aMemo, const QString& aText) {
    if (MemoTextPasst(aMemo, aText) || !PasstMitHoehe(aMemo, aText, kHoechsteHoehe))
        return aMemo.height;
    const int zeilen = std::max<int>(1, int(MemoZeilenumbruch(aMemo, aText).size()));
    double hoehe =
        std::max(aMemo.height, std::ceil(zeilen * SchriftZeilenHoehe(aMemo.style().font) + 2 * aMemo.style().gap));
    // The estimate is close; the layout that prints decides.
    for (int schritt = 0; schritt < 400 && !PasstMitHoehe(aMemo, aText, hoehe); ++schritt)
        hoehe += 0.5;
    return hoehe;
}

} // namespace

double MemoBenoetigteHoehe(const Memo& aMemo, const QString& aText) {
    if (MemoTextPasstSicher(aMemo, aText))
        return aMemo.height;
    // A list grows the same text in the same box on many rows: each is measured once.
    static QHash<MemoSchluessel, double> s_gemessen;
    constexpr int kHoechstens = 20000;
    const MemoSchluessel schluessel = KastenSchluessel(aMemo, aText);
    if (const auto it = s_gemessen.constFind(schluessel); it != s_gemessen.constEnd())
        return *it;
    const double hoehe = BenoetigteHoeheMessen(aMemo, aText);
    if (s_gemessen.size() >= kHoechstens)
        s_gemessen.clear();
    s_gemessen.insert(schluessel, hoehe);
    return hoehe;
}

namespace {

// Grows aMemo by aMehr: the objects below it move down, those of its row that reach
// down to its bottom grow along, and so does the band.
void MemoWachsen(Band& aBand, Memo& aMemo, double aMehr) {
    const double unterkante = aMemo.top + aMemo.height;
    for (const auto& o : aBand.objects) {
        if (o.get() == &aMemo)
            continue;
        if (o->top >= unterkante - kSpiel)
            o->top += aMehr;
        else if (o->top + o->height >= unterkante - kSpiel)
            o->height += aMehr;
    }
    aMemo.height += aMehr;
    aBand.height += aMehr;
}

} // namespace

BandDehnung::BandDehnung(Band& aBand) : m_band(aBand), m_hoehe(aBand.height) {
    // Most cells of a row surely fit; only the others are looked at. Growing never
    // makes a fitting text stop fitting, so those need no second look either.
    QVarLengthArray<Memo*, 64> memos;
    for (const auto& o : aBand.objects) {
        if (Memo* m = alsMemo(o.get()); m && m->visible && !MemoTextPasstSicher(*m, m->text()))
            memos.push_back(m);
    }
    if (memos.isEmpty())
        return;

    // Top to bottom, so that a memo grown above moves the ones below before they grow.
    // The memos of a row mostly end alike: inserting keeps that quick and stable.
    const auto unten = [](const Memo* m) { return m->top + m->height; };
    for (qsizetype i = 1; i < memos.size(); ++i) {
        Memo* m = memos[i];
        qsizetype j = i;
        for (; j > 0 && unten(m) < unten(memos[j - 1]); --j)
            memos[j] = memos[j - 1];
        memos[j] = m;
    }
    const auto wachsen = [this, &aBand](Memo* m) {
        const double mehr = MemoBenoetigteHoehe(*m, m->text()) - m->height;
        if (mehr <= kSpiel)
            return;
        if (m_objekte.empty()) { // the places as they were, for the end
            m_objekte.reserve(aBand.objects.size());
            for (const auto& o : aBand.objects)
                m_objekte.push_back({o->top, o->height});
        }
        MemoWachsen(aBand, *m, mehr);
    };
    for (Memo* m : memos)
        wachsen(m);
    // What growing cannot help (a line too wide) is set smaller, never below the
    // smallest size, and wraps there: never cut.
    for (Memo* m : memos) {
        if (MemoTextPasst(*m, m->text()))
            continue;
        m_memos.push_back({m, m->style().font.size, m->style().wordWrap, m->style().gap});
        if (MemoEinpassen(*m) == Einpassung::Umgebrochen || !MemoTextPasst(*m, m->text()))
            wachsen(m);
    }
}

BandDehnung::~BandDehnung() {
    for (const MemoMerker& m : m_memos) {
        m.memo->setFontSize(m.groesse);
        m.memo->setWordWrap(m.umbruch);
        if (m.memo->style().gap != m.abstand)
            m.memo->editStyle().gap = m.abstand;
    }
    for (size_t i = 0; i < m_objekte.size() && i < m_band.objects.size(); ++i) {
        m_band.objects[i]->top = m_objekte[i].top;
        m_band.objects[i]->height = m_objekte[i].height;
    }
    m_band.height = m_hoehe;
}

double BandDehnung::zuwachs() const {
    return m_band.height - m_hoehe;
}

namespace {

// Where the free room right of aMemo on its line ends: at the band's edge or at the
// first thing to its right that reaches into the memo's height, a neighbour's text
// where it stands (an empty memo takes no room).
double FreiBis(const Page& aSeite, const Band& aBand, const Memo& aMemo) {
    const bool seitenBand = aBand.bandKind == BandKind::ReportTitle || aBand.bandKind == BandKind::PageHeader ||
                            aBand.bandKind == BandKind::PageFooter;
    double rand = seitenBand ? aSeite.printableWidth() : aSeite.columnWidth();
    const double rechts = aMemo.left + aMemo.width;
    for (const auto& o : aBand.objects) {
        if (o.get() == &aMemo || !o->visible || o->left < rechts - kSpiel || o->top >= aMemo.top + aMemo.height ||
            o->top + o->height <= aMemo.top)
            continue;
        double links = o->left;
        if (const Memo* m = alsMemo(o.get())) {
            if (m->text().isEmpty())
                continue;
            const double text = MemoZeilenBreite(*m, m->text());
            if (m->style().hAlign == HAlign::Right)
                links = std::max(m->left, m->left + m->width - text);
            else if (m->style().hAlign == HAlign::Center)
                links = std::max(m->left, m->left + (m->width - text) / 2);
        }
        rand = std::min(rand, links);
    }
    return rand;
}

} // namespace

void MemoGanzZeigen(Report& aReport, Memo& aMemo) {
    if (MemoTextPasst(aMemo, aMemo.text()))
        return;
    for (const auto& seite : aReport.pages) {
        for (const auto& band : seite->bands) {
            for (const auto& o : band->objects) {
                if (o.get() != &aMemo)
                    continue;
                // A left-aligned text takes the free room beside it before it wraps.
                if (aMemo.style().hAlign == HAlign::Left || aMemo.style().hAlign == HAlign::Justify) {
                    const double bis = FreiBis(*seite, *band, aMemo);
                    const double bedarf = std::ceil(MemoZeilenBreite(aMemo, aMemo.text()));
                    aMemo.width = std::max(aMemo.width, std::min(bedarf, bis - aMemo.left));
                    if (MemoTextPasst(aMemo, aMemo.text()))
                        return;
                }
                aMemo.editStyle().wordWrap = true;
                const double mehr = MemoBenoetigteHoehe(aMemo, aMemo.text()) - aMemo.height;
                if (mehr > kSpiel)
                    MemoWachsen(*band, aMemo, mehr);
                return;
            }
        }
    }
    aMemo.editStyle().wordWrap = true;
}

void ZeileZeigen(Builder& aBuilder, Band& aZeile, const std::function<void()>& aKoepfe) {
    BandDehnung dehnung(aZeile);
    if (aKoepfe && aBuilder.pageNo() > 0 && !aBuilder.columnEmpty() && aZeile.visible &&
        aZeile.height > aBuilder.freeSpace() + kSpiel) {
        aBuilder.NewColumn();
        aKoepfe();
    }
    aBuilder.ShowBand(aZeile);
}

void ZusammenHalten(Builder& aBuilder, double aHoehe) {
    if (aBuilder.pageNo() > 0 && !aBuilder.columnEmpty() && aHoehe > aBuilder.freeSpace() + kSpiel)
        aBuilder.NewColumn();
}

} // namespace report
