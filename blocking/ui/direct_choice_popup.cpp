/*
 * Shows texts in a borderless grid, filled column by column with 15 rows to a column, and sizes
 * the grid and the window exactly to the cells. A left press or Enter passes the cell to Waehlen,
 * which stores its text and accepts. A right press or Escape rejects, which leaves the stored text
 * empty. AuswahlDirektZeigen clears the result, skips empty lists, places the popup so it stays
 * inside the screen's right edge, runs it modally and then reads Auswahl.
 */
#include "blocking/ui/direct_choice_popup.h"

#include "foundation/ui/modal_exec.h"
#include "foundation/ui/uni_grid.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

TFormAuswahlDirekt::TFormAuswahlDirekt(const QStringList& aListe, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("FormAuswahlDirekt"));
    QFont f = font();
    f.setBold(true);
    setFont(f);

    GridAuswahl = new TUniGrid(this);
    GridAuswahl->setObjectName(QStringLiteral("GridAuswahl"));
    GridAuswahl->SetColor(clMoneyGreen);
    GridAuswahl->SetScrollBars(TScrollStyle::ssNone);
    GridAuswahl->SetDefaultColWidth(50);
    GridAuswahl->SetDefaultRowHeight(16);

    const int n = int(aListe.size());
    // n = 20 gives (20 + 14) / 15 = 2 columns of 15 rows. n = 7 gives 1 column of 7 rows. n = 0
    // gives a single empty cell. Entry e goes to column e / 15, row e % 15, so entry 17 lands in
    // column 1, row 2.
    const int spalten = std::max(1, (n + ZeilenProSpalte - 1) / ZeilenProSpalte);
    const int zeilen = spalten == 1 ? std::max(n, 1) : ZeilenProSpalte;
    GridAuswahl->SetColCount(spalten);
    GridAuswahl->SetRowCount(zeilen);
    GridAuswahl->SetFixedCols(0);
    GridAuswahl->SetFixedRows(0);
    GridAuswahl->Initialisieren();
    for (int e = 0; e < n; ++e)
        GridAuswahl->SetCells(e / ZeilenProSpalte, e % ZeilenProSpalte, aListe[e]);

    // The grid sized to its cells (with its frame), the window to the grid.
    int breite = GridAuswahl->GridLineWidth() + 2;
    // The width is the grid line plus 2 for the frame, plus each column's width and its grid line.
    // The height is summed the same way over the rows.
    for (int c = 0; c < GridAuswahl->ColCount(); ++c)
        breite += GridAuswahl->ColWidths(c) + GridAuswahl->GridLineWidth();
    int hoehe = GridAuswahl->GridLineWidth() + 2;
    for (int r = 0; r < GridAuswahl->RowCount(); ++r)
        hoehe += GridAuswahl->RowHeights(r) + GridAuswahl->GridLineWidth();
    GridAuswahl->setFixedSize(breite, hoehe);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(GridAuswahl);
    setFixedSize(breite, hoehe);

    GridAuswahl->OnMouseDown = [this](Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y) {
        if (button == Qt::RightButton) {
            reject();
        } else if (button == Qt::LeftButton) {
            int c = -1;
            int r = -1;
            GridAuswahl->MouseToCell(x, y, c, r);
            Waehlen(c, r);
        }
    };
    // Enter and Escape are zeroed once handled in the grid's key handler. keyPressEvent covers an
    // Enter that reaches the dialog itself.
    GridAuswahl->OnKeyDown = [this](int& key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            key = 0;
            Waehlen(GridAuswahl->Col(), GridAuswahl->Row());
        } else if (key == Qt::Key_Escape) {
            key = 0;
            reject();
        }
    };
}

void TFormAuswahlDirekt::Waehlen(int col, int row) {
    // A press beside the cells chooses nothing.
    m_auswahl = col >= 0 && row >= 0 ? GridAuswahl->Cells(col, row) : QString();
    accept();
}

// Enter picks the grid's current cell instead of the dialog's default action. Other keys go to
// QDialog, which handles Escape by rejecting.
void TFormAuswahlDirekt::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        Waehlen(GridAuswahl->Col(), GridAuswahl->Row());
        return;
    }
    QDialog::keyPressEvent(event);
}

// bildschirmBreite is the screen's right edge as an x coordinate. For example, left 900, width 200
// and an edge of 1024 give 1100 > 1014, so left becomes 814. The top is never changed.
QPoint AuswahlDirektPosition(int left, int top, int breite, int bildschirmBreite) {
    if (left + breite > bildschirmBreite - 10)
        left = bildschirmBreite - breite - 10;
    return QPoint(left, top);
}

void AuswahlDirektZeigen(int left, int top, const QStringList& liste, QString& auswahl) {
    auswahl.clear();
    // Nothing to choose from: no popup.
    if (liste.isEmpty())
        return;
    TFormAuswahlDirekt form(liste);
    // The screen under the requested point is used, else the primary screen. With no screen at
    // all, the edge is set 10 pixels past the popup, so the popup is not moved.
    const QScreen* screen = QGuiApplication::screenAt(QPoint(left, top));
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const int rechts = screen ? screen->geometry().x() + screen->geometry().width() : left + form.width() + 10;
    form.move(AuswahlDirektPosition(left, top, form.width(), rechts));
    FensterAusfuehren(form);
    auswahl = form.Auswahl();
}
