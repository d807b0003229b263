#pragma once

#include <QString>

class QListWidget;
class QPushButton;
class QWidget;

// Controls carrying the object name that tests and the position ini find them by.

// A push button; aAutoDefault false keeps Enter on the dialog's default button even
// while this one has the focus.
QPushButton* BenannterKnopf(const QString& aText, const QString& aName, QWidget* aEltern, bool aAutoDefault = false);
// A list box in which several entries can be marked (shift and control).
QListWidget* MehrfachListe(const QString& aName, QWidget* aEltern);
