#pragma once

#include "printlists/report/band.h"
#include "printlists/report/units.h"

#include <QMarginsF>
#include <QSizeF>

#include <memory>
#include <vector>

namespace report {

enum class Paper { A4, A3, A5, Letter };
enum class Orientation { Portrait, Landscape };

// Width and height of a paper in report units, upright.
QSizeF PapierGroesse(Paper paper);

// A page of the template: paper, margins, columns and its bands in order.
class Page final : public Component {
public:
    Page() = default;
    Page(const Page& other);
    Page& operator=(const Page&) = delete;

    Kind kind() const override { return Kind::Page; }

    QSizeF size() const;           // in report units, turned by the orientation
    double printableWidth() const; // between the margins
    double columnWidth() const;
    double columnLeft(int column) const; // 0-based, from the page's left edge

    Band* addBand(const QString& aName, BandKind aKind, double aHeight);

    Paper paper = Paper::A4;
    Orientation orientation = Orientation::Portrait;
    double marginLeft = MmZuEinheiten(10);
    double marginTop = MmZuEinheiten(10);
    double marginRight = MmZuEinheiten(10);
    double marginBottom = MmZuEinheiten(10);
    int columns = 1;
    std::vector<std::unique_ptr<Band>> bands;
};

// Paper, orientation and margins (report units) of a template page.
struct SeitenEinrichtung {
    Paper paper = Paper::A4;
    Orientation orientation = Orientation::Portrait;
    QMarginsF margins;
    bool operator==(const SeitenEinrichtung&) const = default;
};

SeitenEinrichtung EinrichtungVon(const Page& aVorlage);
// Puts the set-up on a page as it is, leaving what stands on the page alone.
void EinrichtungSetzen(Page& aSeite, const SeitenEinrichtung& aWert);

// Puts the set-up on a template page as it was loaded: what the template laid out
// across the printable width (or a column's) is laid out across the new one, so
// that nothing stands beyond the paper and wide pages give their room.
void EinrichtungAnwenden(Page& aSeite, const SeitenEinrichtung& aWert);

} // namespace report
