#pragma once

#include <QString>
#include <qnamespace.h>

class QAction;
class QListWidget;
class QMenu;
class QPushButton;
class QToolButton;
class QWidget;

// Controls carrying the object name that tests and the position ini find them by.

template <class W> W* Benannt(W* aWidget, const QString& aName) {
    aWidget->setObjectName(aName);
    return aWidget;
}

// A named push button. Enter on it while it has the focus presses it (window_keys.h).
// aAutoDefault true lets a dialog make the button its default when it has none of its own.
QPushButton* BenannterKnopf(const QString& aText, const QString& aName, QWidget* aEltern, bool aAutoDefault = false);
// A flat tool button with a text and a hint, as the windows' speed buttons.
QToolButton* TextWerkzeugknopf(QWidget* aEltern, const QString& aName, const QString& aHinweis, const QString& aText);
// The small "..." button beside an edit that opens a choice.
QToolButton* Auswahlknopf(QWidget* aEltern, const QString& aName);
// A menu entry with an object name.
QAction* MenueEintrag(QMenu* aMenue, const QString& aName, const QString& aText);
// The widget taking no keyboard focus (a tool-window button).
template <class W> W* OhneFokus(W* aWidget) {
    aWidget->setFocusPolicy(Qt::NoFocus);
    return aWidget;
}
// A list box in which several entries can be marked (shift and control).
QListWidget* MehrfachListe(const QString& aName, QWidget* aEltern);
