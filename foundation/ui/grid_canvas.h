#pragma once

#include "foundation/core/tcolor.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

class QPainter;

// A rectangle as the platform counts it: Right and Bottom lie just outside, so
// Width = Right - Left. The grids' drawing rules are written in these terms.
struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
    QRect ToQRect() const { return QRect(Left, Top, Width(), Height()); }
    static TRect From(const QRect& r) { return {r.x(), r.y(), r.x() + r.width(), r.y() + r.height()}; }
    bool operator==(const TRect&) const = default;
};

// Text alignment of the grids: 0 left, 1 right, 2 centre.
enum TAlignment : int { taLeftJustify = 0, taRightJustify = 1, taCenter = 2 };

// State of a cell while it is drawn.
enum TGridDrawStateFlag : unsigned {
    gdSelected = 1u << 0,
    gdFocused = 1u << 1,
    gdFixed = 1u << 2,
    gdRowSelected = 1u << 3,
};
using TGridDrawState = unsigned;

// Font styles of the title fonts.
enum TFontStyle : unsigned { fsBold = 1u << 0, fsItalic = 1u << 1, fsUnderline = 1u << 2, fsStrikeOut = 1u << 3 };
using TFontStyles = unsigned;
TFontStyles FontStylesVon(const QFont& font);
void FontStylesSetzen(QFont& font, TFontStyles styles);

// The drawing surface of one grid paint: a brush colour and a font with its
// colour that the drawing steps hand on to each other, as the cell rules expect.
class TGridCanvas {
public:
    explicit TGridCanvas(QPainter& painter);

    QPainter& Painter() { return m_painter; }

    QColor BrushColor;
    bool BrushClear = false; // a clear brush draws text without filling behind it
    QFont Font;
    QColor FontColor;

    // Fills with the brush colour and leaves the brush solid.
    void FillRect(const TRect& r);
    // A one-pixel frame inside r in the brush colour.
    void FrameRect(const TRect& r);
    // A one-pixel frame inside r in the given colour.
    void FrameRect(const TRect& r, const QColor& color);
    // Text with its cell's top left at (x, y), clipped to clip; a solid brush
    // fills clip first.
    void TextRect(const TRect& clip, int x, int y, const QString& text);
    int TextWidth(const QString& text);
    int TextHeight(const QString& text);
    // A polygon filled and outlined in one colour, without smoothing.
    void Polygon(const QList<QPoint>& points, const QColor& color);
    // A vertical gradient from top to bottom colour; the brush is then clear.
    void GradientFill(const TRect& r, const QColor& top, const QColor& bottom);

private:
    const QFontMetrics& Metrics();

    QPainter& m_painter;
    QFont m_metricsFont;
    QFontMetrics m_metrics;
};

// Keeps a canvas's brush and font as they are and puts them back when it goes, for
// drawing steps that must leave the canvas as they found it.
class TCanvasSicherung {
public:
    explicit TCanvasSicherung(TGridCanvas& canvas)
        : m_canvas(canvas), m_pinsel(canvas.BrushColor), m_pinselKlar(canvas.BrushClear), m_schrift(canvas.Font),
          m_schriftFarbe(canvas.FontColor) {}
    ~TCanvasSicherung() {
        m_canvas.BrushColor = m_pinsel;
        m_canvas.BrushClear = m_pinselKlar;
        m_canvas.Font = m_schrift;
        m_canvas.FontColor = m_schriftFarbe;
    }
    TCanvasSicherung(const TCanvasSicherung&) = delete;
    TCanvasSicherung& operator=(const TCanvasSicherung&) = delete;

private:
    TGridCanvas& m_canvas;
    const QColor m_pinsel;
    const bool m_pinselKlar;
    const QFont m_schrift;
    const QColor m_schriftFarbe;
};

// Colour helpers shared by the grids.
QColor FarbeMischenQ(const QColor& a, const QColor& b, int anteil);
int Helligkeit(const QColor& c);
