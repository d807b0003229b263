#pragma once

#include <QPalette>
#include <QString>
#include <QStringList>

// The suite's named window styles: each a Qt style with a palette and a style
// sheet, under the names the users know. Whether a style is dark follows from its
// name (IstDunklerStilName), and its palette agrees.
struct TStilDefinition {
    QString Name;
    QPalette Palette;
    QString StyleSheet;
};

// Every style of the catalogue, "Lavender Classico", "Tablet Dark" and "Windows"
// first.
QStringList StilNamen();
const TStilDefinition* StilDefinition(const QString& aName);
// Applies the named style to the whole program and makes it the active one. A
// name the catalogue does not know is reported in an error box; the style in use
// stays and the result is false.
bool StilAnwenden(const QString& aName);
