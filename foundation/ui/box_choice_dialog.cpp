/*
 * Builds the Auswahlbox grid and keeps exactly one row painted as current. Fuellen sizes the grid,
 * writes number, short and long form for each entry and marks the preset row. Each change of the
 * selected cell repaints through ZeileMarkieren, which gives the previously marked row its normal
 * colours back first. Enter or any mouse press ends the dialog through Waehlen, which takes the
 * short form of the current row.
 */
#include "foundation/ui/box_choice_dialog.h"

#include "foundation/ui/uni_grid.h"

#include <QVBoxLayout>

#include <algorithm>

TFormBoxAuswahl::TFormBoxAuswahl(QWidget* parent) : TFormBasis<QDialog>(parent) {
    setObjectName(QStringLiteral("FormBoxAuswahl"));
    setWindowTitle(QStringLiteral("Auswahlbox"));

    UniGrid1 = new TUniGrid(this);
    UniGrid1->setObjectName(QStringLiteral("UniGrid1"));
    UniGrid1->SetColCount(3);
    UniGrid1->SetRowCount(2);
    // Column 0 holds the numbers and stays fixed, which is why the marking loops start at column
    // 1.
    UniGrid1->SetFixedCols(1);
    UniGrid1->SetFixedRows(1);
    UniGrid1->SetDefaultRowHeight(17);
    UniGrid1->SetColWidths(0, 29);
    UniGrid1->SetColWidths(1, 72);
    UniGrid1->SetColWidths(2, 460);
    UniGrid1->SetScrollBars(TScrollStyle::ssVertical);
    UniGrid1->SetCells(0, 0, QStringLiteral("Nr."));
    UniGrid1->SetCells(1, 0, QStringLiteral("Kurzform"));
    UniGrid1->SetCells(2, 0, QStringLiteral("Langform"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(UniGrid1);

    // Every change of the selected cell moves the marking to that row.
    UniGrid1->OnSelectCell = [this](int, int ARow) {
        ZeileMarkieren(ARow);
        return true;
    };
    UniGrid1->OnKeyDown = [this](int& key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            key = 0;
            Waehlen();
        }
    };
    UniGrid1->OnMouseDown = [this](Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y) {
        // The left button has already made the pressed row current; the others have
        // not, and the row the user pressed is the one meant.
        const TGridCoord zelle = UniGrid1->MouseCoord(X, Y);
        // E.g. a right press on row 5 while row 2 is current makes row 5 current; a press on the
        // header, the number column or outside the cells keeps the row but still chooses.
        if (zelle.X >= 0 && zelle.Y >= 0 && !UniGrid1->IsFixed(zelle.X, zelle.Y) && zelle.Y != UniGrid1->Row())
            UniGrid1->SetRow(zelle.Y);
        Waehlen();
    };

    FormularEinrichten(400, 620);
}

void TFormBoxAuswahl::Fuellen(const TStringList& aKurz, const TStringList& aLang, const QString& aVorwahl) {
    const int anzahl = aKurz.Count();
    // A grid keeps one scrolling row even without entries.
    UniGrid1->SetRowCount(std::max(anzahl, 1) + 1);
    UniGrid1->SetFixedRows(1);
    for (int i = 1; i <= anzahl; ++i) {
        // Numbers are right-aligned in three places, e.g. 7 becomes "  7".
        UniGrid1->SetCells(0, i, QStringLiteral("%1").arg(i, 3));
        UniGrid1->SetCells(1, i, aKurz.Strings(i - 1));
        // A shorter long-form list leaves the missing long forms blank.
        UniGrid1->SetCells(2, i, i - 1 < aLang.Count() ? aLang.Strings(i - 1) : QString());
    }
    UniGrid1->Initialisieren();

    int zeile = 1;
    // Searching from the end makes the last match win when a short form occurs twice.
    for (int i = anzahl; i >= 1; --i) {
        if (aKurz.Strings(i - 1) == aVorwahl) {
            zeile = i;
            break;
        }
    }
    // Forgetting the old marking makes ZeileMarkieren paint the row even when its number equals
    // the one marked before.
    m_markiert = -1;
    ZeileMarkieren(zeile);
    UniGrid1->FocusCell(1, zeile);
}

void TFormBoxAuswahl::ZeileMarkieren(int aRow) {
    // Selecting the row that is already marked does no repainting.
    if (aRow == m_markiert)
        return;
    const int spalten = UniGrid1->ColCount();
    if (m_markiert >= 0) {
        for (int c = 1; c < spalten; ++c) {
            // The previous row gets back the grid's own background and font colour.
            UniGrid1->SetFarbe(c, m_markiert, UniGrid1->Color());
            UniGrid1->SetTFarbe(c, m_markiert, UniGrid1->FontColor());
        }
    }
    for (int c = 1; c < spalten; ++c) {
        UniGrid1->SetFarbe(c, aRow, FarbeAktuell);
        UniGrid1->SetTFarbe(c, aRow, clWhite);
    }
    m_markiert = aRow;
}

void TFormBoxAuswahl::showEvent(QShowEvent* event) {
    TFormBasis<QDialog>::showEvent(event);
    // Only now does the grid have its real height to scroll the row into view.
    ZeileSichtbar();
    UniGrid1->setFocus();
}

void TFormBoxAuswahl::ZeileSichtbar() {
    UniGrid1->FocusCell(UniGrid1->Col(), UniGrid1->Row());
}

void TFormBoxAuswahl::Waehlen() {
    // Column 1 of the current row is the short form, and that is what the caller receives.
    m_gewaehlt = UniGrid1->Cells(1, UniGrid1->Row());
    m_hatGewaehlt = true;
    accept();
}
