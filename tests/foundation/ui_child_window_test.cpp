/*
 * Tests the framed child window that lives inside a parent widget. A subclass pins its default
 * place to 20,10 with size 300 x 200. The fixture applies that place and shows both widgets. Each
 * test then drives the caption, the edges and the caption buttons with synthetic mouse events, and
 * checks the geometry, the caption text and the minimised or hidden state.
 */
#include "foundation/ui/child_window.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <memory>
#include <tuple>

namespace {

// Gives the window a fixed default place, so every expected rectangle below can be worked out from
// 20,10 and 300 x 200.
class ChildWindowFrameTestFenster : public TFormKindfenster {
public:
    using TFormKindfenster::TFormKindfenster;
    // Fills the default geometry that PositionZuruecksetzen applies in SetUp; the int argument is
    // ignored.
    void VorgabePosition(int, tFormInitialWerte& Result) override {
        Result.VorOben = 10;
        Result.VorLinks = 20;
        Result.VorHoehe = 200;
        Result.VorBreite = 300;
    }
    // Does nothing, so that refreshing cannot change what the tests measure.
    void Aktualisieren(bool) override {}
};

// A child window at 20, 10 sized 300 x 200 in a large parent.
class ChildWindowFrame : public ::testing::Test {
protected:
    void SetUp() override {
        eltern = std::make_unique<QWidget>();
        eltern->resize(1000, 800);
        // kind is held as a raw pointer and is created with eltern as its parent.
        kind = new ChildWindowFrameTestFenster(eltern.get());
        kind->setWindowTitle(QStringLiteral("Gesamtübersicht"));
        // Applies VorgabePosition, which places the window at 20,10 with size 300 x 200 before it
        // is shown.
        kind->PositionZuruecksetzen(0);
        eltern->show();
        kind->show();
    }
    QWidget* Titel() const { return kind->findChild<QWidget*>(QStringLiteral("Titelleiste")); }
    // A left-button drag from a to b (window coordinates of w).
    static void Ziehen(QWidget* w, QPoint a, QPoint b) {
        QTest::mousePress(w, Qt::LeftButton, {}, a);
        // The move event is built by hand so that its buttons state carries the held left button,
        // as a real drag does.
        QMouseEvent bewegung(QEvent::MouseMove, b, w->mapToGlobal(b), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(w, &bewegung);
        QTest::mouseRelease(w, Qt::LeftButton, {}, b);
    }

    std::unique_ptr<QWidget> eltern;
    ChildWindowFrameTestFenster* kind = nullptr;
};

TEST_F(ChildWindowFrame, CaptionFollowsTheTitleAndTheDefaultPlaceApplies) {
    EXPECT_EQ(kind->LabelTitel->text(), QStringLiteral("Gesamtübersicht"));
    kind->setWindowTitle(QStringLiteral("Prüfungsinformation"));
    EXPECT_EQ(kind->LabelTitel->text(), QStringLiteral("Prüfungsinformation"));
    EXPECT_EQ(kind->geometry(), QRect(20, 10, 300, 200));
}

TEST_F(ChildWindowFrame, DraggingTheCaptionMovesInsideTheParent) {
    ASSERT_NE(Titel(), nullptr);
    // A drag of +100,+50 from the start at 20,10 gives 120,60; the size does not change.
    Ziehen(Titel(), QPoint(40, 5), QPoint(140, 55));
    EXPECT_EQ(kind->pos(), QPoint(120, 60));
    EXPECT_EQ(kind->size(), QSize(300, 200));
    // Never above or left of the parent's area.
    Ziehen(Titel(), QPoint(40, 5), QPoint(-400, -300));
    EXPECT_EQ(kind->pos(), QPoint(0, 0));
}

TEST_F(ChildWindowFrame, DraggingAnEdgeResizes) {
    // Each case runs on the geometry the previous case left. The right edge +50 gives width 350.
    // The bottom edge +40 gives height 240. The top-left corner +10,+20 moves the origin to 30,30
    // and shrinks the window to 340 x 220. Pulling the right edge far past the left stops the
    // width at 120.
    for (const auto& [von, nach, lage] : {std::tuple{QPoint(299, 100), QPoint(349, 100), QRect(20, 10, 350, 200)},
                                          {QPoint(150, 199), QPoint(150, 239), QRect(20, 10, 350, 240)},
                                          {QPoint(1, 1), QPoint(11, 21), QRect(30, 30, 340, 220)},
                                          {QPoint(339, 100), QPoint(-500, 100), QRect(30, 30, 120, 220)}}) {
        Ziehen(kind, von, nach);
        EXPECT_EQ(kind->geometry(), lage) << von.x() << "," << von.y();
    }
}

TEST_F(ChildWindowFrame, MinimiseFoldsToTheCaptionAndCloseHidesOrMinimises) {
    kind->ButtonMinimieren->click();
    EXPECT_TRUE(kind->Minimiert());
    // Folded, the window is only as high as its caption.
    EXPECT_EQ(kind->height(), kind->TitelHoehe());
    EXPECT_FALSE(kind->Inhalt->isVisible());
    kind->ButtonMinimieren->click();
    EXPECT_FALSE(kind->Minimiert());
    EXPECT_EQ(kind->height(), 200);

    kind->ButtonSchliessen->click();
    EXPECT_FALSE(kind->isVisible());
    kind->Hervorholen();
    EXPECT_TRUE(kind->isVisible());

    // With this close style, closing folds the window instead of hiding it. Hervorholen then
    // unfolds it back to its default geometry.
    kind->SetSchliessArt(TFormKindfenster::TSchliessArt::Minimieren);
    kind->ButtonSchliessen->click();
    EXPECT_TRUE(kind->isVisible());
    EXPECT_TRUE(kind->Minimiert());
    kind->Hervorholen();
    EXPECT_FALSE(kind->Minimiert());
    EXPECT_EQ(kind->geometry(), QRect(20, 10, 300, 200));
}

} // namespace
