#pragma once

#include <functional>

class QDialog;
class TStringGrid;

// Runs a command of the users and roles windows; an error of the users or roles
// store is shown in an error box and ends the command.
void BefehlAusfuehren(const std::function<void()>& aBefehl);

// The last column takes the grid's remaining client width, at least 50 pixels.
void LetzteSpalteAuffuellen(TStringGrid* aGrid);

// A grid in the style of the users and roles windows.
TStringGrid* AdminGridErzeugen(const char* aName, QDialog* aFenster);
