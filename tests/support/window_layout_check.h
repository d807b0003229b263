#pragma once

// Checks of a shown window's layout as a user sees it: what lies outside the window or
// outside a parent that clips it, grids without a visible data row, tool buttons pushed
// into a tool bar's overflow, and texts cut short. Each check returns one German-free
// line per fault naming the widget, so a failing test says what is wrong where.
#include <QStringList>

class QWidget;

struct LayoutPruefung {
    // A widget must lie within every ancestor up to the window (a scroll area's
    // contents only need their top-left corner in the visible part).
    bool Lage = true;
    // Grids with data rows must show at least this many of them.
    int MindestZeilen = 1;
    // Buttons, labels, check boxes and group titles must show their whole text.
    bool Texte = true;
};

QStringList LayoutFehler(QWidget& fenster, const LayoutPruefung& pruefung = {});

// The names of the actions whose tool buttons sit in the overflow ("»") of a tool bar
// of the window.
QStringList WerkzeugUeberlauf(QWidget& fenster);

// Whether the window's title fits its title bar at the window's width, by the rule
// every own modal window is sized with (TitelMindestbreite).
bool TitelPasst(const QWidget& fenster);
