/*
 * Gives template pages their size from paper and orientation, their printable and column widths, a
 * deep copy constructor, and ways to read and put on a page's set-up. EinrichtungAnwenden is the
 * path with a side effect: it sets the set-up with EinrichtungSetzen, then scales every object's
 * horizontal place by the ratio of the new printable width to the old one. When that ratio is
 * below 1 it refits each band's head texts with KoepfeEinpassen, so that heads which shared a
 * designed size still share one size.
 */
#include "printlists/report/report_page.h"

#include "printlists/report/text_fit.h"
#include "printlists/report/text_layout.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace report {

// Sizes are upright (width before height); ISO papers come from millimetres and Letter from
// inches. A value outside the enum falls through to an empty size.
QSizeF PapierGroesse(Paper paper) {
    switch (paper) {
    case Paper::A4:
        return {MmZuEinheiten(210), MmZuEinheiten(297)};
    case Paper::A3:
        return {MmZuEinheiten(297), MmZuEinheiten(420)};
    case Paper::A5:
        return {MmZuEinheiten(148), MmZuEinheiten(210)};
    case Paper::Letter:
        return {8.5 * kEinheitenProZoll, 11 * kEinheitenProZoll};
    }
    return {};
}

// Each band is copied through its own copy constructor, so the new page owns bands separate from
// the old page's.
Page::Page(const Page& other)
    : Component(other), paper(other.paper), orientation(other.orientation), marginLeft(other.marginLeft),
      marginTop(other.marginTop), marginRight(other.marginRight), marginBottom(other.marginBottom),
      columns(other.columns) {
    bands.reserve(other.bands.size());
    for (const auto& b : other.bands)
        bands.push_back(std::make_unique<Band>(*b));
}

QSizeF Page::size() const {
    const QSizeF s = PapierGroesse(paper);
    return orientation == Orientation::Portrait ? s : s.transposed();
}

double Page::printableWidth() const {
    return size().width() - marginLeft - marginRight;
}

// A column count below 1 counts as one column. Example: 190 mm printable width with 2 columns
// gives 95 mm each.
double Page::columnWidth() const {
    return printableWidth() / (columns < 1 ? 1 : columns);
}

// Column 0 starts at the left margin; column n starts n column widths further right.
double Page::columnLeft(int column) const {
    return marginLeft + column * columnWidth();
}

Band* Page::addBand(const QString& aName, BandKind aKind, double aHeight) {
    auto band = std::make_unique<Band>();
    band->name = aName;
    band->bandKind = aKind;
    band->height = aHeight;
    bands.push_back(std::move(band));
    return bands.back().get();
}

namespace {

// The texts the template itself holds (the heads) keep fitting their narrower boxes:
// they are set smaller, a row of heads of one size all alike.
void KoepfeEinpassen(Band& aBand) {
    // First pass: a memo with text that does not fit its box is fitted by MemoEinpassen, and
    // kleinste keeps, per designed size, the smallest size any such memo reached. Second pass:
    // every head of that designed size is lowered to it. Example: three 10 pt heads, one fitted to
    // 8 pt and one to 9 pt, all end at 8 pt.
    std::vector<std::pair<Memo*, double>> koepfe; // with their designed size
    std::map<double, double> kleinste;            // designed size, smallest fitted
    for (const auto& objekt : aBand.objects) {
        Memo* m = alsMemo(objekt.get());
        if (!m || m->text().isEmpty())
            continue;
        koepfe.emplace_back(m, m->style().font.size);
        if (!MemoTextPasst(*m, m->text())) {
            MemoEinpassen(*m);
            auto [ort, neu] = kleinste.try_emplace(koepfe.back().second, m->style().font.size);
            if (!neu)
                ort->second = std::min(ort->second, m->style().font.size);
        }
    }
    // Sizes are only lowered, never raised, and a head whose designed size needed no fitting keeps
    // its size.
    for (const auto& [m, entworfen] : koepfe) {
        if (const auto ort = kleinste.find(entworfen); ort != kleinste.end() && m->style().font.size > ort->second)
            m->setFontSize(ort->second);
    }
}

} // namespace

SeitenEinrichtung EinrichtungVon(const Page& aVorlage) {
    return {aVorlage.paper, aVorlage.orientation,
            QMarginsF(aVorlage.marginLeft, aVorlage.marginTop, aVorlage.marginRight, aVorlage.marginBottom)};
}

void EinrichtungSetzen(Page& aSeite, const SeitenEinrichtung& aWert) {
    aSeite.paper = aWert.paper;
    aSeite.orientation = aWert.orientation;
    aSeite.marginLeft = aWert.margins.left();
    aSeite.marginTop = aWert.margins.top();
    aSeite.marginRight = aWert.margins.right();
    aSeite.marginBottom = aWert.margins.bottom();
}

// Example: A4 portrait with 10 mm margins prints across 190 mm; turned to landscape it prints
// across 277 mm, so every left and width is multiplied by about 1.46.
void EinrichtungAnwenden(Page& aSeite, const SeitenEinrichtung& aWert) {
    const double vorher = aSeite.printableWidth();
    EinrichtungSetzen(aSeite, aWert);
    const double nachher = aSeite.printableWidth();
    // A width of zero or below would give a meaningless factor, and an unchanged width needs no
    // scaling.
    if (vorher <= 0 || nachher <= 0 || nachher == vorher)
        return;
    // Page bands span the printable width, the others a column: both change by the
    // same factor. Heights stay; the rows flow to the new page height.
    const double faktor = nachher / vorher;
    for (const auto& band : aSeite.bands) {
        for (const auto& objekt : band->objects) {
            objekt->left *= faktor;
            objekt->width *= faktor;
        }
        if (faktor < 1)
            KoepfeEinpassen(*band);
    }
}

} // namespace report
