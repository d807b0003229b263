// A window whose controls need more room than the screen has scrolls to them: the
// content below the menu bar goes into a scroll area, every control keeps its minimum,
// the menu bar stays in view; a window that fits and Qt's own boxes stay as they are.
#include "foundation/ui/form_basis.h"
#include "foundation/ui/modal_exec.h"
#include "foundation/ui/window_fit.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {

class WindowFitScroll : public ::testing::Test {
protected:
    void SetUp() override { TFormBasisKern::BildschirmFuerTestsSetzen(m_bereich, m_bereich); }
    void TearDown() override {
        ModalRunnerSetzen(nullptr);
        TFormBasisKern::BildschirmFuerTestsSetzen({}, {});
    }
    // A dialog with a menu bar and aZeilen fields one below the other.
    static std::unique_ptr<QDialog> Fenster(int aZeilen) {
        auto d = std::make_unique<QDialog>();
        auto* layout = new QVBoxLayout(d.get());
        auto* menue = new QMenuBar(d.get());
        menue->setObjectName(QStringLiteral("Menue"));
        menue->addMenu(QStringLiteral("&Datei"));
        layout->setMenuBar(menue);
        for (int i = 0; i < aZeilen; ++i) {
            auto* feld = new QLineEdit(d.get());
            feld->setObjectName(QStringLiteral("Feld%1").arg(i));
            feld->setMinimumHeight(30);
            layout->addWidget(feld);
        }
        return d;
    }
    // Runs d through the one place own modal windows run; aPruefen sees it shown.
    static void Zeigen(QDialog& d, const std::function<void(QDialog&)>& aPruefen) {
        ModalRunnerSetzen([&](QDialog& w) {
            w.show();
            QApplication::processEvents();
            aPruefen(w);
            w.hide();
            return int(QDialog::Rejected);
        });
        FensterAusfuehren(d);
    }

    QRect m_bereich{0, 0, 1024, 768};
};

TEST_F(WindowFitScroll, ContentTallerThanTheScreenScrollsBelowItsMenuBar) {
    const auto d = Fenster(40);
    Zeigen(*d, [&](QDialog& w) {
        auto* bereich = w.findChild<QScrollArea*>(QStringLiteral("ScrollBoxFenster"));
        ASSERT_NE(bereich, nullptr);
        EXPECT_LE(w.height() + FensterRahmen(&w).Hoehe(), m_bereich.height());
        // The menu bar is the window's, above the scrolled part.
        auto* menue = w.findChild<QMenuBar*>(QStringLiteral("Menue"));
        ASSERT_NE(menue, nullptr);
        EXPECT_FALSE(bereich->isAncestorOf(menue));
        EXPECT_TRUE(menue->isVisible());
        for (int i = 0; i < 40; ++i) {
            auto* feld = w.findChild<QLineEdit*>(QStringLiteral("Feld%1").arg(i));
            ASSERT_NE(feld, nullptr);
            EXPECT_TRUE(bereich->widget()->isAncestorOf(feld)) << i;
            EXPECT_GE(feld->height(), 30) << i;
        }
        // Tab from field to field brings the last one into view.
        auto* letztes = w.findChild<QLineEdit*>(QStringLiteral("Feld39"));
        const QRect vorher(letztes->mapTo(bereich->viewport(), QPoint(0, 0)), letztes->size());
        EXPECT_FALSE(bereich->viewport()->rect().contains(vorher));
        w.activateWindow();
        QApplication::setActiveWindow(&w);
        w.findChild<QLineEdit*>(QStringLiteral("Feld38"))->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), letztes);
        const QRect lage(letztes->mapTo(bereich->viewport(), QPoint(0, 0)), letztes->size());
        EXPECT_TRUE(bereich->viewport()->rect().contains(lage));
    });
}

TEST_F(WindowFitScroll, AWindowThatFitsAndAMessageBoxKeepTheirLayout) {
    const auto d = Fenster(5);
    Zeigen(*d, [](QDialog& w) { EXPECT_EQ(w.findChild<QScrollArea*>(QStringLiteral("ScrollBoxFenster")), nullptr); });
    // A box whose text is wider than a very small screen fixes its own size from its
    // text; scrolled, it would shrink to a sliver.
    TFormBasisKern::BildschirmFuerTestsSetzen(QRect(0, 0, 320, 240), QRect(0, 0, 320, 240));
    QMessageBox box(QMessageBox::Information, QStringLiteral("Information"), QString(300, QLatin1Char('x')));
    Zeigen(box, [](QDialog& w) {
        EXPECT_EQ(w.findChild<QScrollArea*>(QStringLiteral("ScrollBoxFenster")), nullptr);
        EXPECT_GE(w.width(), 200);
        EXPECT_GE(w.height(), 60);
    });
}

} // namespace
