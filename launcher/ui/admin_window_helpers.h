#pragma once

#include <functional>
#include <initializer_list>

class QDialog;
class QLabel;
class QWidget;
class TStringGrid;

// Runs a command of the users and roles windows; an error of the users or roles
// store is shown in an error box and ends the command.
void BefehlAusfuehren(const std::function<void()>& aBefehl);

// The last column takes the grid's remaining client width, at least 50 pixels.
void LetzteSpalteAuffuellen(TStringGrid* aGrid);

// A grid in the style of the users and roles windows.
TStringGrid* AdminGridErzeugen(const char* aName, QDialog* aFenster);

// The installation settings' note for anyone but an administrator ("LabelRechte"),
// hidden until InstallationsRechteZeigen shows it.
QLabel* InstallationsHinweisErzeugen(QWidget* aFenster);
// What an installation settings window allows the signed-in user: without
// InstallationAendernErlaubt the note shows and aEingaben (the values and OK) are
// disabled, so that neither a click nor Enter changes anything.
void InstallationsRechteZeigen(QLabel* aHinweis, std::initializer_list<QWidget*> aEingaben);
