// A window whose controls need more room than the screen has scrolls to them: the
// content below the menu bar goes into a scroll area, every control keeps its minimum,
// the menu bar stays in view; a window that fits and Qt's own boxes stay as they are.
#include "foundation/ui/form_basis.h"
#include "foundation/ui/modal_exec.h"
#include "foundation/ui/ok_cancel_row.h"
#include "foundation/ui/window_fit.h"
#include "tests/support/button_keys.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QToolButton>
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

// The keys of a window do what they did once its content scrolls: Enter (main and
// keypad) presses the focused push or tool button, else the default; Escape and the
// access key of "Abbrechen" cancel; Tab and Shift+Tab leave the memo in the window's
// own order; Shift or Ctrl alone does nothing.
TEST_F(WindowFitScroll, TheKeysOfAScrolledWindowDoWhatTheyDid) {
    TOkAbbrechenArt kArt = OkAbbrechenMitTasten();
    kArt.OkAnnehmen = true;
    const auto d = Fenster(40);
    auto* memo = new QPlainTextEdit(d.get());
    memo->setObjectName(QStringLiteral("Memo"));
    auto* punkte = new QPushButton(QStringLiteral("…"), d.get());
    punkte->setObjectName(QStringLiteral("ButtonPunkte"));
    auto* werkzeug = new QToolButton(d.get());
    werkzeug->setObjectName(QStringLiteral("ButtonWerkzeug"));
    werkzeug->setText(QStringLiteral("W"));
    werkzeug->setFocusPolicy(Qt::StrongFocus);
    // Controls whose Tab stop is an inner field of theirs.
    auto* zahl = new QSpinBox(d.get());
    auto* auswahl = new QComboBox(d.get());
    auswahl->setEditable(true);
    auto* layout = static_cast<QVBoxLayout*>(d->layout());
    layout->insertWidget(0, auswahl);
    layout->insertWidget(0, zahl);
    layout->insertWidget(1, memo);
    layout->insertWidget(2, punkte);
    layout->insertWidget(3, werkzeug);
    layout->addLayout(OkAbbrechenZeile(d.get(), kArt).Zeile);
    int punkteGedrueckt = 0;
    int werkzeugGedrueckt = 0;
    QObject::connect(punkte, &QPushButton::clicked, [&] { ++punkteGedrueckt; });
    QObject::connect(werkzeug, &QToolButton::clicked, [&] { ++werkzeugGedrueckt; });

    Zeigen(*d, [&](QDialog& w) {
        ASSERT_NE(w.findChild<QScrollArea*>(QStringLiteral("ScrollBoxFenster")), nullptr);
        QApplication::setActiveWindow(&w);
        const auto wieder = [&] {
            w.setResult(-1);
            w.show();
            QApplication::setActiveWindow(&w);
            QApplication::processEvents();
        };
        for (const EnterTaste& taste : EnterTasten()) {
            SCOPED_TRACE(taste.name);
            const int vorher = punkteGedrueckt;
            EXPECT_TRUE(EnterAufKnopf(w, punkte, taste));
            EXPECT_EQ(punkteGedrueckt, vorher + 1);
            EXPECT_TRUE(w.isVisible());
            const int werkzeugVorher = werkzeugGedrueckt;
            EXPECT_TRUE(EnterAufKnopf(w, werkzeug, taste));
            EXPECT_EQ(werkzeugGedrueckt, werkzeugVorher + 1);
            EXPECT_TRUE(w.isVisible());
            // Enter in a field presses the default, OK.
            w.findChild<QLineEdit*>(QStringLiteral("Feld20"))->setFocus();
            EnterImFokus(w, taste);
            EXPECT_EQ(w.result(), int(QDialog::Accepted));
            wieder();
        }
        w.findChild<QLineEdit*>(QStringLiteral("Feld5"))->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_EQ(w.result(), int(QDialog::Rejected));
        wieder();
        w.findChild<QLineEdit*>(QStringLiteral("Feld5"))->setFocus();
        // The access key presses the button as a click would, a moment later.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::AltModifier);
        QTRY_COMPARE(w.result(), int(QDialog::Rejected));
        wieder();
        // Tab and Shift+Tab lead out of the memo to its neighbours in the order the
        // window had before its content moved into the scroll area: the fields were
        // made before the memo, though it stands above them.
        memo->setFocus();
        QTest::keyClick(memo, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), punkte);
        memo->setFocus();
        QTest::keyClick(memo, Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), w.findChild<QLineEdit*>(QStringLiteral("Feld39")));
        EXPECT_TRUE(memo->toPlainText().isEmpty());
        werkzeug->setFocus();
        QTest::keyClick(werkzeug, Qt::Key_Tab);
        EXPECT_TRUE(zahl->isAncestorOf(QApplication::focusWidget()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_TRUE(auswahl->isAncestorOf(QApplication::focusWidget()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), w.findChild<QPushButton*>(QStringLiteral("ButtonOk")));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_TRUE(auswahl->isAncestorOf(QApplication::focusWidget()));
        // Shift or Ctrl alone: nothing pressed, nothing moved, the window open.
        for (const Qt::Key zusatz : {Qt::Key_Shift, Qt::Key_Control}) {
            punkte->setFocus();
            QTest::keyClick(punkte, zusatz);
            EXPECT_EQ(QApplication::focusWidget(), punkte);
        }
        EXPECT_EQ(punkteGedrueckt, int(EnterTasten().size()));
        EXPECT_EQ(w.result(), -1);
        EXPECT_TRUE(w.isVisible());
    });
}

} // namespace
