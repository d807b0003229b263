/*
 * Checks the launcher's menu tree as a user meets it. SetUp fills a fresh tree through
 * MenuebaumFuellen with eight actions, each of which only appends its own name to gelaufen, then
 * shows the tree and waits until the window is exposed. The tests walk nodes by running index
 * through FindeKnoten and find rows by group and caption with knoten. They drive the viewport with
 * mouse moves and clicks at row centres from mitte. Then they compare the recorded action names,
 * the selection and pixels of a grabbed viewport image with the expected layout.
 */
#include "launcher/ui/menu_images.h"
#include "launcher/ui/menu_tree.h"
#include "tests/launcher/launcher_fixture.h"

#include <QImage>
#include <QTest>

#include <memory>

namespace {

class LauncherMenuTree : public ::testing::Test {
protected:
    void SetUp() override {
        // A new tree for each test, so selection, expansion and recorded runs never carry over
        // from one test to the next.
        baum = std::make_unique<TMyVirtualStringTree>();
        TMenueAktionen a;
        // Makes one closure per command; each captures a string literal's pointer, which lives for
        // the whole program, and the order of entries in gelaufen is the order in which clicks ran
        // the actions.
        const auto merken = [this](const char* was) {
            return [this, was] { gelaufen.append(QString::fromLatin1(was)); };
        };
        a.TvProjekt = merken("TvProjekt");
        a.TvNeu = merken("TvNeu");
        a.WzProjekt = merken("WzProjekt");
        a.OtJahrgang = merken("OtJahrgang");
        a.OtNeu = merken("OtNeu");
        a.SeJahrgang = merken("SeJahrgang");
        a.SeNeu = merken("SeNeu");
        a.Ende = merken("Ende");
        // Filled with the 24-pixel image set; the first test expects image index 2 for existing
        // items, 3 for new ones, 4 for Ende and -1 for group rows.
        MenuebaumFuellen(baum.get(), MenueBilder24(), a);
        // 500 pixels exceed the 13 rows of 30 pixels (390), so every row has a visible rect for
        // mouse events and the grab.
        baum->resize(260, 500);
        baum->show();
        // Until the window is exposed, visualItemRect and grab would not show the laid-out rows.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(baum.get()));
    }

    // Scans by index until FindeKnoten returns null. An empty group matches only top-level nodes,
    // otherwise the parent's caption must equal aGruppe, so the same caption under two groups is
    // told apart. Returns null when nothing matches.
    QTreeWidgetItem* knoten(const QString& aGruppe, const QString& aText) const {
        for (int i = 0;; ++i) {
            QTreeWidgetItem* k = baum->FindeKnoten(i);
            if (!k)
                return nullptr;
            if (k->text(0) == aText &&
                (aGruppe.isEmpty() ? !k->parent() : k->parent() && k->parent()->text(0) == aGruppe))
                return k;
        }
    }
    // Row centre in viewport coordinates, where the QTest mouse events are aimed.
    QPoint mitte(QTreeWidgetItem* aKnoten) const { return baum->visualItemRect(aKnoten).center(); }

    std::unique_ptr<TMyVirtualStringTree> baum;
    // Names of the actions run so far, in the order they ran.
    QStringList gelaufen;
};

TEST_F(LauncherMenuTree, HoldsTheModuleGroupsWithTheirCommandsInTreeOrder) {
    QStringList zeilen;
    // Child rows get two leading spaces; each line reads caption, slash, image index.
    for (int i = 0; QTreeWidgetItem* k = baum->FindeKnoten(i); ++i)
        zeilen.append((k->parent() ? QStringLiteral("  ") : QString()) + k->text(0) + QLatin1Char('/') +
                      QString::number(TMyVirtualStringTree::BildIndex(k)));
    EXPECT_EQ(zeilen, (QStringList{QStringLiteral("Stundenplan/-1"), QStringLiteral("  Vorhandenes Projekt/2"),
                                   QStringLiteral("  Neues Projekt/3"), QStringLiteral("Vertretungsplan/-1"),
                                   QStringLiteral("  Vorhandenes Projekt/2"), QStringLiteral("Oberstufenverwaltung/-1"),
                                   QStringLiteral("  Vorhandener Jahrgang/2"), QStringLiteral("  Neuer Jahrgang/3"),
                                   QStringLiteral("Prüfungsplanung Sek. I/-1"),
                                   QStringLiteral("  Vorhandener Jahrgang/2"), QStringLiteral("  Neuer Jahrgang/3"),
                                   QStringLiteral("Programm/-1"), QStringLiteral("  Ende/4")}));
    // Thirteen nodes, indexes 0 to 12, so index 13 lies past the end.
    EXPECT_EQ(baum->FindeKnoten(13), nullptr);
    // Everything is open, every row is 30 pixels high.
    EXPECT_TRUE(knoten({}, QStringLiteral("Programm"))->isExpanded());
    EXPECT_EQ(baum->visualItemRect(baum->FindeKnoten(1)).height(), 30);
    EXPECT_EQ(baum->indentation(), 10);
}

TEST_F(LauncherMenuTree, TheSelectionFollowsTheMouseWithoutAClick) {
    QTreeWidgetItem* neu = knoten(QStringLiteral("Stundenplan"), QStringLiteral("Neues Projekt"));
    QTreeWidgetItem* ende = knoten(QStringLiteral("Programm"), QStringLiteral("Ende"));
    // Hovering alone moves both selection and current item, and must run no action.
    QTest::mouseMove(baum->viewport(), mitte(neu));
    EXPECT_TRUE(neu->isSelected());
    EXPECT_EQ(baum->currentItem(), neu);
    QTest::mouseMove(baum->viewport(), mitte(ende));
    EXPECT_FALSE(neu->isSelected());
    EXPECT_TRUE(ende->isSelected());
    // Single selection: moving on leaves exactly one row selected.
    EXPECT_EQ(baum->selectedItems().size(), 1);
    EXPECT_TRUE(gelaufen.isEmpty());
}

TEST_F(LauncherMenuTree, AClickRunsTheCommandAndAGroupRunsNothing) {
    QTreeWidgetItem* gruppe = knoten({}, QStringLiteral("Prüfungsplanung Sek. I"));
    QTest::mouseMove(baum->viewport(), mitte(gruppe));
    // A click on a group row runs nothing and leaves the group expanded.
    QTest::mouseClick(baum->viewport(), Qt::LeftButton, {}, mitte(gruppe));
    EXPECT_TRUE(gelaufen.isEmpty());
    EXPECT_TRUE(gruppe->isExpanded());

    // Each command row is hovered before it is clicked, as a user would do; the expected list
    // shows that the actions run in click order.
    for (const auto& [g, text] :
         {std::pair{"Prüfungsplanung Sek. I", "Neuer Jahrgang"},
          std::pair{"Oberstufenverwaltung", "Vorhandener Jahrgang"}, std::pair{"Programm", "Ende"}}) {
        QTreeWidgetItem* k = knoten(QString::fromUtf8(g), QString::fromUtf8(text));
        QTest::mouseMove(baum->viewport(), mitte(k));
        QTest::mouseClick(baum->viewport(), Qt::LeftButton, {}, mitte(k));
    }
    EXPECT_EQ(gelaufen, (QStringList{QStringLiteral("SeNeu"), QStringLiteral("OtJahrgang"), QStringLiteral("Ende")}));
}

// The first column with anything drawn in the row, from the left.
int ersteTinte(const QImage& aBild, const QRect& aZeile) {
    // The background colour is taken two pixels left of the row's right edge at mid-height.
    const QRgb grund = aBild.pixel(aZeile.right() - 2, aZeile.center().y());
    for (int x = aZeile.left(); x < aZeile.right(); ++x) {
        // Four pixels at top and bottom are skipped so that row borders do not count as ink;
        // columns go left to right, so the first hit is the leftmost drawn column.
        for (int y = aZeile.top() + 4; y < aZeile.bottom() - 4; ++y) {
            if (aBild.pixel(x, y) != grund)
                return x;
        }
    }
    // -1 when the row holds nothing but background.
    return -1;
}

TEST_F(LauncherMenuTree, GroupsBeginTwentyPixelsFurtherRightInBold) {
    // Nothing selected, so only texts and images show in the rows.
    baum->clearSelection();
    // Grabbed once; both measurements below read this image.
    const QImage bild = baum->viewport()->grab().toImage();
    QTreeWidgetItem* gruppe = knoten({}, QStringLiteral("Programm"));
    const QRect zeile = baum->visualItemRect(gruppe);
    const int tinte = ersteTinte(bild, zeile);
    // Ink may begin up to 6 pixels after the 20-pixel offset, leaving room for the glyph's side
    // bearing.
    EXPECT_GE(tinte, zeile.left() + 20);
    EXPECT_LE(tinte, zeile.left() + 26);
    // The content rect the tree reports must start exactly 20 pixels in.
    EXPECT_EQ(baum->InhaltRechteck(gruppe).left(), zeile.left() + 20);

    // The caption is as wide as the bold text, wider than the plain one.
    int rechts = zeile.right() - 1;
    const QRgb grund = bild.pixel(zeile.right() - 2, zeile.center().y());
    const auto leer = [&](int x) {
        for (int y = zeile.top() + 4; y < zeile.bottom() - 4; ++y)
            if (bild.pixel(x, y) != grund)
                return false;
        return true;
    };
    // Walks left from the right edge to the last column with ink, which ends the caption.
    while (rechts > tinte && leer(rechts))
        --rechts;
    QFont fett = baum->font();
    fett.setBold(true);
    // For example, ink from column 20 to 79 gives a width of 60. It must exceed the plain-font
    // advance and stay within the bold advance plus one, which shows the caption is drawn bold.
    const int breite = rechts - tinte + 1;
    EXPECT_GT(breite, QFontMetrics(baum->font()).horizontalAdvance(QStringLiteral("Programm")));
    EXPECT_LE(breite, QFontMetrics(fett).horizontalAdvance(QStringLiteral("Programm")) + 1);
}

} // namespace
