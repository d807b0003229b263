/*
 * Converts between the template format's words and the report's enumerations, frame sides, colours
 * and numbers. Each enumeration has one constant table of value and word, and the generic NameVon
 * and WertVon search it from the front, so writing and reading use the same pairs. Frame sides are
 * a bit set spelled as letters, colours are "#RRGGBB" or "none", and numbers are the shortest text
 * that parses back to the same double.
 */
#include "printlists/report/template_names.h"

#include <array>
#include <cctype>
#include <charconv>
#include <utility>

namespace report::format {

namespace {

// A value missing from the table yields an empty string, not an error.
template <class E, size_t N> QString NameVon(const std::array<std::pair<E, const char*>, N>& tabelle, E wert) {
    for (const auto& [w, n] : tabelle) {
        if (w == wert)
            return QString::fromLatin1(n);
    }
    return {};
}

// The comparison is exact and case-sensitive: "A4" is found, but "a4" gives nullopt, which the
// caller treats as an unknown word.
template <class E, size_t N>
std::optional<E> WertVon(const std::array<std::pair<E, const char*>, N>& tabelle, const QString& s) {
    for (const auto& [w, n] : tabelle) {
        if (s == QLatin1String(n))
            return w;
    }
    return std::nullopt;
}

constexpr std::array<std::pair<Paper, const char*>, 4> kPapier{
    {{Paper::A4, "A4"}, {Paper::A3, "A3"}, {Paper::A5, "A5"}, {Paper::Letter, "Letter"}}};
constexpr std::array<std::pair<Orientation, const char*>, 2> kAusrichtung{
    {{Orientation::Portrait, "portrait"}, {Orientation::Landscape, "landscape"}}};
constexpr std::array<std::pair<BandKind, const char*>, 7> kBandArt{{{BandKind::ReportTitle, "reportTitle"},
                                                                    {BandKind::PageHeader, "pageHeader"},
                                                                    {BandKind::PageFooter, "pageFooter"},
                                                                    {BandKind::ColumnHeader, "columnHeader"},
                                                                    {BandKind::ColumnFooter, "columnFooter"},
                                                                    {BandKind::Data, "data"},
                                                                    {BandKind::Child, "child"}}};
constexpr std::array<std::pair<HAlign, const char*>, 4> kHAlign{
    {{HAlign::Left, "left"}, {HAlign::Center, "center"}, {HAlign::Right, "right"}, {HAlign::Justify, "justify"}}};
constexpr std::array<std::pair<VAlign, const char*>, 3> kVAlign{
    {{VAlign::Top, "top"}, {VAlign::Center, "center"}, {VAlign::Bottom, "bottom"}}};
constexpr std::array<std::pair<ShapeKind, const char*>, 3> kForm{{{ShapeKind::Rectangle, "rectangle"},
                                                                  {ShapeKind::RoundRectangle, "roundRectangle"},
                                                                  {ShapeKind::Ellipse, "ellipse"}}};
// The order here is the only order in which RahmenName writes the letters and RahmenAusName
// accepts them.
constexpr std::array<std::pair<FrameSide, char>, 4> kSeiten{
    {{FrameLeft, 'l'}, {FrameTop, 't'}, {FrameRight, 'r'}, {FrameBottom, 'b'}}};

} // namespace

QString PapierName(Paper p) {
    return NameVon(kPapier, p);
}
std::optional<Paper> PapierAusName(const QString& s) {
    return WertVon(kPapier, s);
}
QString AusrichtungName(Orientation o) {
    return NameVon(kAusrichtung, o);
}
std::optional<Orientation> AusrichtungAusName(const QString& s) {
    return WertVon(kAusrichtung, s);
}
QString BandArtName(BandKind k) {
    return NameVon(kBandArt, k);
}
std::optional<BandKind> BandArtAusName(const QString& s) {
    return WertVon(kBandArt, s);
}
QString HAlignName(HAlign a) {
    return NameVon(kHAlign, a);
}
std::optional<HAlign> HAlignAusName(const QString& s) {
    return WertVon(kHAlign, s);
}
QString VAlignName(VAlign a) {
    return NameVon(kVAlign, a);
}
std::optional<VAlign> VAlignAusName(const QString& s) {
    return WertVon(kVAlign, s);
}
QString FormName(ShapeKind k) {
    return NameVon(kForm, k);
}
std::optional<ShapeKind> FormAusName(const QString& s) {
    return WertVon(kForm, s);
}

// Walks kSeiten in order, so any mask gives its letters as l, t, r, b: FrameTop|FrameLeft gives
// "lt", and 0 gives the empty string. Bits beyond the four sides are dropped.
QString RahmenName(unsigned seiten) {
    QString s;
    for (const auto& [seite, zeichen] : kSeiten) {
        if (seiten & seite)
            s += QLatin1Char(zeichen);
    }
    return s;
}

// Each letter is searched only from just after the previous match, so each side appears at most
// once and only in l, t, r, b order. "tb" gives top and bottom, while "bt", "ll" and any other
// character give nullopt. The empty string gives 0, no side.
std::optional<unsigned> RahmenAusName(const QString& s) {
    unsigned seiten = 0;
    size_t naechste = 0; // the letters come in the fixed order, each once
    for (const QChar c : s) {
        bool gefunden = false;
        for (size_t i = naechste; i < kSeiten.size(); ++i) {
            if (c == QLatin1Char(kSeiten[i].second)) {
                seiten |= kSeiten[i].first;
                naechste = i + 1;
                gefunden = true;
                break;
            }
        }
        if (!gefunden)
            return std::nullopt;
    }
    return seiten;
}

// clNone is tested first because it is written as a word, not as a colour. Other colours go
// through QColor and are upper-cased, as in "#FF8000".
QString FarbeName(TColor c) {
    if (c == clNone)
        return QStringLiteral("none");
    const QColor q = ZuQColor(c);
    return q.name(QColor::HexRgb).toUpper();
}

std::optional<TColor> FarbeAusName(const QString& s) {
    if (s == QLatin1String("none"))
        return clNone;
    if (s.size() != 7 || s.at(0) != QLatin1Char('#'))
        return std::nullopt;
    for (int i = 1; i < 7; ++i) {
        // A character outside ASCII is replaced by 'x', which is no hex digit, so it is refused
        // before isxdigit sees a non-ASCII value.
        if (!isxdigit(s.at(i).unicode() < 0x80 ? s.at(i).toLatin1() : 'x'))
            return std::nullopt;
    }
    const uint rgb = s.mid(1).toUInt(nullptr, 16);
    return RGBFarbe(int(rgb >> 16), int(rgb >> 8), int(rgb));
}

QString Zahl(double v) {
    if (v == 0)
        v = 0; // no "-0"
    char puffer[40];
    // Without a precision, std::to_chars gives the shortest form that reads back as the same
    // double: 0.1 becomes "0.1" and 12.0 becomes "12".
    const auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, v);
    return QString::fromLatin1(puffer, int(ende - puffer));
}

} // namespace report::format
