#pragma once

#include <QString>

class QObject;
class QWidget;

// The descendant of the window with that object name, for binding numbered
// controls. A name not found is reported with an error box and gives nullptr; a
// null window gives nullptr without a box.
QObject* KomponenteSuchen(QWidget* aForm, const QString& aName);
