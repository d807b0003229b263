/*
 * Gives panels rounded corners by masking the widget to a rounded shape, draws a one-pixel grey
 * outline inside each panel, and lets a parent container paint a three-step shadow for the panels
 * registered with it. TRundPanel emits Verschoben whenever it moves or resizes. TSchattenFlaeche
 * connects that signal to its own repaint, so the shadow follows the panel. The shadow is drawn
 * from the panel's geometry in the container's coordinates, so the registered panels need to be
 * direct children of that container.
 */
#include "launcher/ui/rounded_panel.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>

namespace {
constexpr qreal kEcke = 6; // the corner ellipse 12 x 12

void rundesRechteck(QPainter& aPainter, const QRect& aRect, const QColor& aFarbe) {
    aPainter.setPen(QPen(aFarbe, 1));
    aPainter.setBrush(Qt::NoBrush);
    // Shrinking by half a pixel centres the 1-pixel pen on the outermost pixels: a 100 x 100 rect
    // becomes 0.5..99.5, so the line stays inside the widget instead of being half cut off.
    aPainter.drawRoundedRect(QRectF(aRect).adjusted(0.5, 0.5, -0.5, -0.5), kEcke, kEcke);
}
} // namespace

void PanelRundSetzen(QWidget* aPanel, bool aRund) {
    if (!aRund) {
        aPanel->clearMask();
        return;
    }
    QPainterPath pfad;
    // The path is one pixel wider and taller than the widget, so the region built from its fill
    // polygon still covers the last column and row, where the outline lies.
    pfad.addRoundedRect(QRectF(0, 0, aPanel->width() + 1, aPanel->height() + 1), kEcke, kEcke);
    aPanel->setMask(QRegion(pfad.toFillPolygon().toPolygon()));
}

void PanelRahmenZeichnen(QWidget* aPanel, QPainter& aPainter) {
    rundesRechteck(aPainter, aPanel->rect(), QColor(208, 208, 208));
}

void PanelSchattenZeichnen(QWidget* aPanel, QPainter& aElternPainter) {
    if (!aPanel->isVisible())
        return;
    const QColor farben[] = {QColor(200, 200, 200), QColor(220, 220, 220), QColor(238, 238, 238)};
    // The offsets are 1, 2 and 3 pixels, each step in a lighter grey. The panel paints over the
    // part that falls under it, which leaves a fringe to its right and below.
    for (int i = 0; i < 3; ++i)
        rundesRechteck(aElternPainter, aPanel->geometry().translated(i + 1, i + 1), farben[i]);
}

TRundPanel::TRundPanel(QWidget* parent) : QWidget(parent) {
    setCursor(Qt::PointingHandCursor);
}

void TRundPanel::FarbeSetzen(TColor aFarbe) {
    FFarbe = aFarbe;
    update();
}

void TRundPanel::SetMitRand(bool aMitRand) {
    if (FMitRand == aMitRand)
        return;
    FMitRand = aMitRand;
    PanelRundSetzen(this, FMitRand);
    update();
    // The shadow belongs to the parent's painting, so the parent must repaint to show or drop it.
    if (parentWidget())
        parentWidget()->update();
}

void TRundPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), ZuQColor(FFarbe, palette()));
    if (FMitRand) {
        painter.setRenderHint(QPainter::Antialiasing);
        PanelRahmenZeichnen(this, painter);
    }
}

void TRundPanel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    PanelRundSetzen(this, FMitRand);
    emit Verschoben();
}

void TRundPanel::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    emit Verschoben();
}

void TRundPanel::mousePressEvent(QMouseEvent* event) {
    emit Gedrueckt(event->button());
    // Accepting keeps the press from travelling on to the parent widget.
    event->accept();
}

void TSchattenFlaeche::SchattenVon(TRundPanel* aPanel) {
    FPanels.append(aPanel);
    connect(aPanel, &TRundPanel::Verschoben, this, qOverload<>(&QWidget::update));
}

void TSchattenFlaeche::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    for (TRundPanel* panel : std::as_const(FPanels)) {
        if (panel->MitRand())
            PanelSchattenZeichnen(panel, painter);
    }
}
