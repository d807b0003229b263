/*
 * Wraps a QPainter for grid cell drawing. A brush colour, a clear-brush flag, a font and a font
 * colour are carried from one drawing step to the next instead of being passed in. Rectangles use
 * TRect, whose Right and Bottom lie outside. Font metrics are rebuilt only when the font changes.
 * Free helpers convert font style flags and mix or weigh colours.
 */
#include "foundation/ui/grid_canvas.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPolygon>

// Round trip with FontStylesSetzen over the same four flags. Other font properties are neither
// read nor set.
TFontStyles FontStylesVon(const QFont& font) {
    TFontStyles s = 0;
    if (font.bold())
        s |= fsBold;
    if (font.italic())
        s |= fsItalic;
    if (font.underline())
        s |= fsUnderline;
    if (font.strikeOut())
        s |= fsStrikeOut;
    return s;
}

void FontStylesSetzen(QFont& font, TFontStyles styles) {
    font.setBold(styles & fsBold);
    font.setItalic(styles & fsItalic);
    font.setUnderline(styles & fsUnderline);
    font.setStrikeOut(styles & fsStrikeOut);
}

TGridCanvas::TGridCanvas(QPainter& painter) : m_painter(painter), m_metrics(painter.font()) {}

const QFontMetrics& TGridCanvas::Metrics() {
    // Fonts change per cell, but mostly back to the same one.
    if (!(Font == m_metricsFont)) {
        m_metricsFont = Font;
        m_metrics = QFontMetrics(Font);
    }
    return m_metrics;
}

// The brush becomes solid even when r is empty and nothing is drawn.
void TGridCanvas::FillRect(const TRect& r) {
    BrushClear = false;
    if (!r.IsEmpty())
        m_painter.fillRect(r.ToQRect(), BrushColor);
}

void TGridCanvas::FrameRect(const TRect& r) {
    FrameRect(r, BrushColor);
}

// Each strip lies inside r. For Left 10 and Right 20, the vertical strips sit at x 10 and x 19.
void TGridCanvas::FrameRect(const TRect& r, const QColor& color) {
    if (r.IsEmpty())
        return;
    const int w = r.Width();
    const int h = r.Height();
    m_painter.fillRect(QRect(r.Left, r.Top, w, 1), color);
    m_painter.fillRect(QRect(r.Left, r.Bottom - 1, w, 1), color);
    m_painter.fillRect(QRect(r.Left, r.Top, 1, h), color);
    m_painter.fillRect(QRect(r.Right - 1, r.Top, 1, h), color);
}

// With a solid brush, clip is filled even for empty text. The text is drawn with its baseline at y
// plus the ascent, so y is the top of the text. Save/restore undoes the clip, font and pen.
void TGridCanvas::TextRect(const TRect& clip, int x, int y, const QString& text) {
    if (clip.IsEmpty())
        return;
    if (!BrushClear)
        m_painter.fillRect(clip.ToQRect(), BrushColor);
    if (text.isEmpty())
        return;
    const QFontMetrics& fm = Metrics();
    m_painter.save();
    m_painter.setClipRect(clip.ToQRect(), Qt::IntersectClip);
    m_painter.setFont(Font);
    m_painter.setPen(FontColor);
    m_painter.drawText(QPoint(x, y + fm.ascent()), text);
    m_painter.restore();
}

int TGridCanvas::TextWidth(const QString& text) {
    return Metrics().horizontalAdvance(text);
}

// The height is that of the font, whatever the text.
int TGridCanvas::TextHeight(const QString& text) {
    Q_UNUSED(text);
    return Metrics().height();
}

// Pen width 0 gives a cosmetic one-pixel outline. Afterwards the brush colour is the polygon's
// colour.
void TGridCanvas::Polygon(const QList<QPoint>& points, const QColor& color) {
    m_painter.save();
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    m_painter.setPen(QPen(color, 0));
    m_painter.setBrush(color);
    m_painter.drawPolygon(QPolygon(points));
    m_painter.restore();
    BrushColor = color;
}

void TGridCanvas::GradientFill(const TRect& r, const QColor& top, const QColor& bottom) {
    if (r.IsEmpty())
        return;
    QLinearGradient g(0, r.Top, 0, r.Bottom);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    m_painter.fillRect(r.ToQRect(), g);
    // Text drawn next must not cover the gradient.
    BrushColor = bottom;
    BrushClear = true;
}

// anteil is the percentage of b: 0 gives a, 100 gives b. With anteil 25, red 200 in a and 0 in b
// gives (75·200 + 25·0)/100 = 150. Integer division truncates, and alpha is not mixed.
QColor FarbeMischenQ(const QColor& a, const QColor& b, int anteil) {
    auto mix = [anteil](int x, int y) { return ((100 - anteil) * x + anteil * y) / 100; };
    return QColor(mix(a.red(), b.red()), mix(a.green(), b.green()), mix(a.blue(), b.blue()));
}

// Weights per mille summing to 1000, so white gives 255 and black 0.
int Helligkeit(const QColor& c) {
    return (c.red() * 299 + c.green() * 587 + c.blue() * 114) / 1000;
}
