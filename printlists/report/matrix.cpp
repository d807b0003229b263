/*
 * Builds and lays out the cells of a matrix row band. MatrixZellenAnlegen creates the memos, and
 * MatrixZellBreite finds one width that fits every text. MatrixBloecke splits the data columns
 * into blocks that fit the print width, and MatrixBlockZeigen places the head column and one block
 * and hides the rest. Cell 0 is the head column, and block numbers count from 1, the same as the
 * cell indices.
 */
#include "printlists/report/matrix.h"

#include "printlists/report/report.h"
#include "printlists/report/text_layout.h"

#include <algorithm>
#include <cmath>

namespace report {

std::vector<Memo*> MatrixZellenAnlegen(Report& aReport, Band& aBand, const QString& aStamm, int aAnzahl, double aLinks,
                                       double aBreite, const Memo* aMuster) {
    std::vector<Memo*> zellen;
    zellen.reserve(size_t(std::max(0, aAnzahl)));
    for (int i = 0; i < aAnzahl; ++i) {
        Memo* m = aReport.createMemo(aBand, aStamm + QString::number(i));
        if (aMuster) {
            // Copying the template would overwrite the name that createMemo gave, so it is kept
            // and put back, and the template's text is cleared so every cell starts empty.
            const ObjectName name = m->name;
            *m = *aMuster;
            m->name = name;
            m->setText(QString());
        }
        m->left = aLinks + i * aBreite;
        m->top = 0;
        m->width = aBreite;
        m->height = aBand.height;
        m->visible = true;
        zellen.push_back(m);
    }
    return zellen;
}

double MatrixZellBreite(const Memo& aMuster, const QStringList& aTexte, double aMindestens) {
    constexpr double kAbstand = 8; // between a right-aligned text and the one before it
    double breite = aMindestens;
    for (const QString& t : aTexte)
        breite = std::max(breite, std::ceil(MemoZeilenBreite(aMuster, t) + kAbstand));
    return breite;
}

std::vector<std::pair<int, int>> MatrixBloecke(int aSpalten, double aKopfBreite, double aZellBreite,
                                               double aDruckBreite) {
    std::vector<std::pair<int, int>> bloecke;
    if (aSpalten <= 0)
        return bloecke;
    int proBlock = 1;
    if (aZellBreite > 0)
        proBlock = std::max(1, int(std::floor((aDruckBreite - aKopfBreite) / aZellBreite + 1e-9)));
    for (int erste = 1; erste <= aSpalten; erste += proBlock)
        bloecke.emplace_back(erste, std::min(aSpalten, erste + proBlock - 1));
    return bloecke;
}

void MatrixBlockZeigen(const std::vector<Memo*>& aZellen, std::pair<int, int> aBlock, double aLinks) {
    if (aZellen.empty())
        return;
    // Visible cells are packed left to right after the head column, whatever positions they had
    // before.
    double x = aLinks + aZellen[0]->width;
    aZellen[0]->left = aLinks;
    for (int i = 1; i < int(aZellen.size()); ++i) {
        Memo* z = aZellen[size_t(i)];
        z->visible = i >= aBlock.first && i <= aBlock.second;
        if (z->visible) {
            z->left = x;
            x += z->width;
        }
    }
}

} // namespace report
