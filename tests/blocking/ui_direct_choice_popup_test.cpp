// The direct choice popup, driven as a user drives it.
#include "blocking/ui/direct_choice_popup.h"
#include "foundation/ui/uni_grid.h"
#include "tests/support/scripted_windows.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The entries are named K1 to Kn, so entry n can be found by name.
QStringList Eintraege(int n) {
    QStringList l;
    for (int e = 1; e <= n; ++e)
        l << QStringLiteral("K%1").arg(e);
    return l;
}

class DirectChoicePopup : public ::testing::Test {
protected:
    // Shows the popup for liste at left, top; `user` acts on it; returns the choice.
    QString zeigen(const QStringList& liste, const std::function<void(TFormAuswahlDirekt&)>& user, int left = 20,
                   int top = 30) {
        fenster.each<TFormAuswahlDirekt>(user);
        // The choice is preset to "vorher" so each test sees whether the popup overwrote it.
        QString auswahl = QStringLiteral("vorher");
        AuswahlDirektZeigen(left, top, liste, auswahl);
        return auswahl;
    }

    static QPoint mitte(TUniGrid* g, int c, int r) { return g->CellRect(c, r).ToQRect().center(); }
    ScriptedWindows fenster{ScriptedWindows::Options{false, false, false}};
};

} // namespace

TEST_F(DirectChoicePopup, EntriesFillColumnsOfFifteenAndThePopupFitsItsCells) {
    struct Fall {
        int eintraege;
        int spalten;
        int zeilen;
    };
    // Entries fill columns of at most 15 rows. For example, 16 entries give 2 columns of 15, and
    // 31 give 3 columns with 15 rows.
    const Fall faelle[] = {{1, 1, 1}, {7, 1, 7}, {15, 1, 15}, {16, 2, 15}, {31, 3, 15}};
    for (const Fall& f : faelle) {
        TFormAuswahlDirekt form(Eintraege(f.eintraege));
        TUniGrid* g = form.GridAuswahl;
        EXPECT_EQ(g->ColCount(), f.spalten) << f.eintraege;
        EXPECT_EQ(g->RowCount(), f.zeilen) << f.eintraege;
        EXPECT_EQ(g->FixedCols(), 0);
        EXPECT_EQ(g->FixedRows(), 0);
        // Entry n sits at column (n-1)/15, row (n-1)%15. For example, K16 is at column 1, row 0.
        EXPECT_EQ(g->Cells((f.eintraege - 1) / 15, (f.eintraege - 1) % 15), QStringLiteral("K%1").arg(f.eintraege));
        // Each column is 51 pixels wide and each row 17 pixels high, plus 3 in each direction. Two
        // columns give 2*51+3 = 105.
        EXPECT_EQ(form.width(), f.spalten * 51 + 3) << f.eintraege;
        EXPECT_EQ(form.height(), f.zeilen * 17 + 3) << f.eintraege;
    }
    TFormAuswahlDirekt form(Eintraege(16));
    EXPECT_EQ(form.GridAuswahl->Cells(1, 0), QStringLiteral("K16"));
    EXPECT_EQ(form.GridAuswahl->Color(), clMoneyGreen);
    EXPECT_TRUE(form.font().bold());
    EXPECT_TRUE(form.windowFlags() & Qt::FramelessWindowHint);
}

TEST_F(DirectChoicePopup, APressOrEnterChoosesARightPressOrEscapeChoosesNothing) {
    struct Fall {
        const char* name;
        std::function<void(TFormAuswahlDirekt&)> aktion;
        QString erwartet;
    };
    // A press on a filled cell, a double click or Enter returns that entry. Anything else returns
    // an empty string rather than "vorher".
    const Fall faelle[] = {
        {"left press",
         [](TFormAuswahlDirekt& f) {
             QTest::mousePress(f.GridAuswahl->viewport(), Qt::LeftButton, {}, mitte(f.GridAuswahl, 1, 0));
         },
         QStringLiteral("K16")},
        {"press on an empty cell",
         [](TFormAuswahlDirekt& f) {
             // With 16 entries, column 1 holds only K16 in row 0, so cell (1,5) is empty.
             QTest::mousePress(f.GridAuswahl->viewport(), Qt::LeftButton, {}, mitte(f.GridAuswahl, 1, 5));
         },
         QString()},
        {"double click",
         [](TFormAuswahlDirekt& f) {
             QTest::mouseDClick(f.GridAuswahl->viewport(), Qt::LeftButton, {}, mitte(f.GridAuswahl, 0, 2));
         },
         QStringLiteral("K3")},
        {"enter",
         [](TFormAuswahlDirekt& f) {
             f.GridAuswahl->FocusCell(0, 4);
             QTest::keyClick(f.GridAuswahl, Qt::Key_Return);
         },
         QStringLiteral("K5")},
        {"right press",
         [](TFormAuswahlDirekt& f) {
             QTest::mousePress(f.GridAuswahl->viewport(), Qt::RightButton, {}, mitte(f.GridAuswahl, 0, 1));
         },
         QString()},
        {"escape", [](TFormAuswahlDirekt& f) { QTest::keyClick(f.GridAuswahl, Qt::Key_Escape); }, QString()},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(zeigen(Eintraege(16), f.aktion), f.erwartet) << f.name;
}

TEST_F(DirectChoicePopup, StaysTenPixelsInsideTheScreensRightEdge) {
    struct Fall {
        int left;
        int erwartet;
    };
    // 1000 wide screen, 103 wide popup.
    const Fall faelle[] = {{100, 100}, {887, 887}, {888, 887}, {990, 887}};
    for (const Fall& f : faelle)
        EXPECT_EQ(AuswahlDirektPosition(f.left, 40, 103, 1000), QPoint(f.erwartet, 40)) << f.left;

    // The real popup on the real screen.
    const int breite = QGuiApplication::primaryScreen()->geometry().width();
    QPoint lage;
    // Twenty entries make two columns, 105 pixels wide. A requested left of width-20 is therefore
    // moved to width-115, and top stays 50.
    zeigen(
        Eintraege(20),
        [&](TFormAuswahlDirekt& f) {
            lage = f.pos();
            f.reject();
        },
        breite - 20, 50);
    EXPECT_EQ(lage, QPoint(breite - 105 - 10, 50)); // two columns: 2 x 51 + 3
}

TEST_F(DirectChoicePopup, AnEmptyListShowsNoPopup) {
    fenster.none();
    QString auswahl = QStringLiteral("vorher");
    // An empty list opens no window, and the choice is cleared to an empty string.
    AuswahlDirektZeigen(10, 10, {}, auswahl);
    EXPECT_EQ(fenster.shown(), 0);
    EXPECT_TRUE(auswahl.isEmpty());
}
