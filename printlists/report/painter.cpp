/*
 * Paints prepared report objects with QPainter in report units. SeiteMalen sets the render hints
 * and a scale from report units to the device's dpi, then hands each object of the page to
 * ObjektMalen. ObjektMalen dispatches by kind to the memo, line, shape and picture painters.
 * Painter state changed for a page is enclosed in save and restore. Memo painting never alters the
 * memo it is given: when text must be refitted, it works on a copy.
 */
#include "printlists/report/painter.h"

#include "printlists/report/text_fit.h"
#include "printlists/report/text_layout.h"
#include "printlists/report/units.h"

#include <QPainter>

#include <algorithm>

namespace report {

namespace {

void RahmenMalen(QPainter& p, const Memo& m) {
    // With no sides or a non-positive width, nothing is drawn and the pen is left unchanged.
    if (!m.style().frameSides || m.style().frameWidth <= 0)
        return;
    // SquareCap extends each side by half the pen width, so adjoining sides meet at the corners
    // without a notch.
    p.setPen(QPen(ZuQColor(m.style().frameColor), m.style().frameWidth, Qt::SolidLine, Qt::SquareCap));
    const QRectF r = m.rect();
    if (m.style().frameSides & FrameLeft)
        p.drawLine(r.topLeft(), r.bottomLeft());
    if (m.style().frameSides & FrameTop)
        p.drawLine(r.topLeft(), r.topRight());
    if (m.style().frameSides & FrameRight)
        p.drawLine(r.topRight(), r.bottomRight());
    if (m.style().frameSides & FrameBottom)
        p.drawLine(r.bottomLeft(), r.bottomRight());
}

// No text is cut: one that does not fit is painted as fitting makes it, on a copy,
// so that the prepared page stays as it was built; what still needs more room than
// the box has is painted beyond it.
void GanzenTextMalen(QPainter& p, const Memo& m, const QString& text) {
    // A text that fits is painted directly; only otherwise is the memo copied and fitted.
    if (PassendenMemoTextMalen(p, m, text))
        return;
    // The copy takes the text actually painted, so fitting measures that text and not the stored
    // one.
    Memo eingepasst(m);
    eingepasst.setText(text);
    MemoEinpassen(eingepasst);
    GanzenMemoTextMalen(p, eingepasst, eingepasst.text());
}

void MemoMalen(QPainter& p, const Memo& m, int seite, int anzahl) {
    // Fill, then text, then frame: the frame lies on top of the other two.
    if (m.style().fillColor != clNone)
        p.fillRect(m.rect(), ZuQColor(m.style().fillColor));
    GanzenTextMalen(p, m, AusgabeText(m, seite, anzahl));
    RahmenMalen(p, m);
}

void FormMalen(QPainter& p, const Shape& s) {
    // A non-positive width gives no outline at all, where a zero-width QPen would draw a cosmetic
    // one-pixel line.
    p.setPen(s.style().frameWidth > 0 ? QPen(ZuQColor(s.style().frameColor), s.style().frameWidth) : QPen(Qt::NoPen));
    p.setBrush(s.style().fillColor == clNone ? QBrush(Qt::NoBrush) : QBrush(ZuQColor(s.style().fillColor)));
    const QRectF r = s.rect();
    switch (s.style().shape) {
    case ShapeKind::Rectangle:
        p.drawRect(r);
        break;
    case ShapeKind::RoundRectangle: {
        // The corner radius is an eighth of the shorter side: an 80 by 40 box gets radius 5.
        const double radius = std::min(r.width(), r.height()) / 8;
        p.drawRoundedRect(r, radius, radius);
        break;
    }
    case ShapeKind::Ellipse:
        p.drawEllipse(r);
        break;
    }
    // The brush is reset so that later drawing on the same painter fills nothing.
    p.setBrush(Qt::NoBrush);
}

void BildMalen(QPainter& p, const Picture& b) {
    // An empty image or a box without area draws nothing.
    if (b.image.isNull() || b.width <= 0 || b.height <= 0)
        return;
    p.drawImage(BildZiel(b), b.image);
}

} // namespace

QRectF BildZiel(const Picture& b) {
    QRectF ziel = b.rect();
    // For example, a 200 by 100 image in a 100 by 100 box scales to 100 by 50 and is moved down by
    // 25 to sit centred.
    if (b.keepAspect && !b.image.isNull()) {
        const QSizeF s = QSizeF(b.image.size()).scaled(ziel.size(), Qt::KeepAspectRatio);
        ziel = QRectF(ziel.left() + (ziel.width() - s.width()) / 2, ziel.top() + (ziel.height() - s.height()) / 2,
                      s.width(), s.height());
    }
    return ziel;
}

void ObjektMalen(QPainter& p, const ReportObject& o, int aSeite, int aAnzahl) {
    // Invisible objects are skipped here, so every caller of ObjektMalen honours visible.
    if (!o.visible)
        return;
    switch (o.kind()) {
    case Component::Kind::Memo:
        MemoMalen(p, static_cast<const Memo&>(o), aSeite, aAnzahl);
        break;
    case Component::Kind::Line: {
        const auto& l = static_cast<const Line&>(o);
        // The line runs from (left, top) to (left + width, top + height). FlatCap ends it exactly
        // at those points.
        p.setPen(QPen(ZuQColor(l.color), l.penWidth, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QLineF(l.left, l.top, l.left + l.width, l.top + l.height));
        break;
    }
    case Component::Kind::Shape:
        FormMalen(p, static_cast<const Shape&>(o));
        break;
    case Component::Kind::Picture:
        BildMalen(p, static_cast<const Picture&>(o));
        break;
    // Pages and bands draw nothing themselves.
    case Component::Kind::Page:
    case Component::Kind::Band:
        break;
    }
}

void SeiteMalen(QPainter& p, const PreparedReport& aBericht, int aIndex, double aDpi, int aMarke) {
    // An index outside the prepared pages paints nothing.
    if (aIndex < 0 || aIndex >= aBericht.pageCount())
        return;
    const PreparedPage& seite = aBericht.pages[size_t(aIndex)];
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    // With report units at 96 per inch, a 192 dpi device gets a scale of 2 on both axes.
    p.scale(aDpi / kEinheitenProZoll, aDpi / kEinheitenProZoll);
    const int anzahl = aBericht.pageCount();
    // Page numbers handed on are 1-based, together with the total page count.
    for (const auto& o : seite.objects)
        ObjektMalen(p, *o, aIndex + 1, anzahl);
    // The mark is drawn after all objects so it lies on top. It is the object's rect grown by 2
    // units on each side, so the red frame does not cover the object's edge.
    if (aMarke >= 0 && aMarke < int(seite.objects.size())) {
        p.setPen(QPen(Qt::red, 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(seite.objects[size_t(aMarke)]->rect().adjusted(-2, -2, 2, 2));
    }
    p.restore();
}

} // namespace report
