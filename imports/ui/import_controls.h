#pragma once

#include <QString>

class QPushButton;
class QWidget;
class TStringGrid;

// The controls that the import windows build alike.

// A push button with its object name that takes Enter while it has the focus and is no
// default button.
QPushButton* ImportKnopf(QWidget* aEltern, const QString& aName, const QString& aText);
// Five columns, the first (the running number, 40 pixels) and the title row fixed.
void ImportGitterEinrichten(TStringGrid* aGrid, const QString& aName);
