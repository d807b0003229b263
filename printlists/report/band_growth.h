#pragma once

#include <QString>

#include <functional>
#include <vector>

namespace report {

class Band;
class Builder;
class Memo;
class Report;

// The height a memo needs for aText wrapped as it wraps it; its own height when the
// text fits already or when more height would not help (a line too wide without
// word wrap).
double MemoBenoetigteHoehe(const Memo& aMemo, const QString& aText);

// Makes a band's texts show whole for as long as it lives: every memo whose text
// needs more height grows, the objects below it move down, the objects of its row
// that reach down to its bottom (neighbours, frames, vertical lines) grow along, and
// so does the band. A memo that growing does not help (no word wrap) is shrunk to
// fit, never below the smallest size, and wraps there. The band's geometry, fonts,
// wrapping and inner distances are restored at the end.
class BandDehnung {
public:
    explicit BandDehnung(Band& aBand);
    ~BandDehnung();
    BandDehnung(const BandDehnung&) = delete;
    BandDehnung& operator=(const BandDehnung&) = delete;

    double zuwachs() const; // how much higher the band became

private:
    struct Merker {
        double top = 0;
        double height = 0;
    };
    struct MemoMerker {
        Memo* memo = nullptr;
        double groesse = 0;
        bool umbruch = true;
        double abstand = 0;
    };
    Band& m_band;
    double m_hoehe = 0;
    std::vector<Merker> m_objekte;
    std::vector<MemoMerker> m_memos; // shrunk ones
};

// A memo of the template (a title) whose text does not fit its box keeps its font:
// left-aligned, it first widens into the free room on its line (up to the band's
// edge or a neighbour's text); what still does not fit wraps and grows in its band
// for the whole report: the objects below move down and the band grows, on every
// page it is shown.
void MemoGanzZeigen(Report& aReport, Memo& aMemo);

// Shows a row band grown to its texts. When the row no longer fits the rest of the
// column, the next column (or page) starts and aKoepfe shows the list's heads there
// first, so that no continued page goes without them. Without aKoepfe the builder
// breaks as it always does (a group head kept with its row goes along).
void ZeileZeigen(Builder& aBuilder, Band& aZeile, const std::function<void()>& aKoepfe = {});

// Keeps a group of aHoehe together: when it does not fit the rest of the column
// (and the column holds something already), the next column or page starts.
void ZusammenHalten(Builder& aBuilder, double aHoehe);

} // namespace report
