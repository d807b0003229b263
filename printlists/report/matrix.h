#pragma once

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace report {

class Report;
class Band;
class Memo;

// The cells of a matrix row band: memos named aStamm + index (0 .. aAnzahl-1),
// side by side from aLinks, each aBreite wide and as high as the band; cell 0 is
// the head column. Each takes the look of aMuster when one is given.
std::vector<Memo*> MatrixZellenAnlegen(Report& aReport, Band& aBand, const QString& aStamm, int aAnzahl, double aLinks,
                                       double aBreite, const Memo* aMuster = nullptr);

// The width of a matrix cell: at least aMindestens, and wide enough that each of
// aTexte stays on one line of a cell that looks like aMuster, whole and at its size,
// with room to tell it from its neighbour.
double MatrixZellBreite(const Memo& aMuster, const QStringList& aTexte, double aMindestens);

// Columns 1 .. aSpalten split into blocks that fit the printable width beside the
// head column: each block is (first, last); at least one column per block.
std::vector<std::pair<int, int>> MatrixBloecke(int aSpalten, double aKopfBreite, double aZellBreite,
                                               double aDruckBreite);

// Shows the head column and the block's columns next to it; the other cells hide.
void MatrixBlockZeigen(const std::vector<Memo*>& aZellen, std::pair<int, int> aBlock, double aLinks);

} // namespace report
