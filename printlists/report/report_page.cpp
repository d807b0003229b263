#include "printlists/report/report_page.h"

namespace report {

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

double Page::columnWidth() const {
    return printableWidth() / (columns < 1 ? 1 : columns);
}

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

} // namespace report
