#pragma once

#include "printlists/report/report_page.h"

#include <QString>

#include <optional>

// The words of the template format for the enumerations, colours and numbers,
// shared by its reader and writer so that both stay in step.
namespace report::format {

constexpr int kVersion = 1;

QString PapierName(Paper p);
std::optional<Paper> PapierAusName(const QString& s);
QString AusrichtungName(Orientation o);
std::optional<Orientation> AusrichtungAusName(const QString& s);
QString BandArtName(BandKind k);
std::optional<BandKind> BandArtAusName(const QString& s);
QString HAlignName(HAlign a);
std::optional<HAlign> HAlignAusName(const QString& s);
QString VAlignName(VAlign a);
std::optional<VAlign> VAlignAusName(const QString& s);
QString FormName(ShapeKind k);
std::optional<ShapeKind> FormAusName(const QString& s);
QString RahmenName(unsigned seiten); // "ltrb" letters of the sides drawn
std::optional<unsigned> RahmenAusName(const QString& s);

// "#RRGGBB", or "none" for clNone.
QString FarbeName(TColor c);
std::optional<TColor> FarbeAusName(const QString& s);

// The shortest text that reads back as the same double.
QString Zahl(double v);

} // namespace report::format
