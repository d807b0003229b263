#pragma once

#include "foundation/core/tcolor.h"

#include <QList>
#include <QWidget>

class QPainter;

// The start window's rounded panels: a region with rounded corners, a thin grey
// outline on the panel, and a soft shadow that the panel's parent paints below
// and to the right of it.

// Rounds the panel's region (corners 12 x 12), or removes the rounding.
void PanelRundSetzen(QWidget* aPanel, bool aRund);
// The outline on the panel itself (pen RGB(208, 208, 208)).
void PanelRahmenZeichnen(QWidget* aPanel, QPainter& aPainter);
// Three outlines of the panel's bounds, 1 to 3 pixels right and down, on its parent.
void PanelSchattenZeichnen(QWidget* aPanel, QPainter& aElternPainter);

// A panel filled with its colour, rounded and outlined while MitRand is on. Mouse
// presses that no child takes arrive as Gedrueckt.
class TRundPanel : public QWidget {
    Q_OBJECT
public:
    explicit TRundPanel(QWidget* parent = nullptr);

    void FarbeSetzen(TColor aFarbe);
    TColor Farbe() const { return FFarbe; }
    bool MitRand() const { return FMitRand; }
    void SetMitRand(bool aMitRand);

signals:
    void Gedrueckt(Qt::MouseButton aKnopf);
    // Size or place changed: the parent repaints its shadow.
    void Verschoben();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    TColor FFarbe = clWhite;
    bool FMitRand = true;
};

// A container that paints the shadows of its rounded child panels below them.
class TSchattenFlaeche : public QWidget {
public:
    explicit TSchattenFlaeche(QWidget* parent = nullptr) : QWidget(parent) {}
    void SchattenVon(TRundPanel* aPanel);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<TRundPanel*> FPanels;
};
