#pragma once

#include <QList>
#include <QString>

#include <functional>

// Column width arithmetic of the grids, apart from any widget: the grid passes its
// client width, its column widths and the screen's pixels per inch and applies the
// widths it gets back.

// Column aSpalte takes the width the other columns leave: grid width minus, for
// every other column, its width plus one grid line, minus 21 at 96 ppi and 25
// otherwise. An index outside the columns changes nothing. The result may be
// below zero when the other columns already fill the grid.
QList<int> SpalteAuffuellen(int aSpalte, int aGridBreite, const QList<int>& aBreiten, int aPpi);

// Widths in proportion to the weights of the first ten columns (later columns and
// missing weights count 0), rounded half to even; then the last column fills the
// rest. A grid of more than 100 columns, of none, or weights that do not sum up
// to more than zero, are left unchanged.
QList<int> SpaltenAnteiligSetzen(const QList<int>& aGewichte, int aGridBreite, const QList<int>& aBreiten, int aPpi);

// A cell of the grid by column and row, fixed ones included.
using GridZelle = std::function<QString(int aSpalte, int aZeile)>;

// All cells as text: the cells of a row joined by TAB, each row followed by CR LF.
QString GridText(int aSpalten, int aZeilen, const GridZelle& aZelle);
// Puts GridText on the clipboard.
void GridInZwischenablage(int aSpalten, int aZeilen, const GridZelle& aZelle);
