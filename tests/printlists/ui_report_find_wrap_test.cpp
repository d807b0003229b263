// The preview's find, worked with the keyboard: after the last page it goes on
// from the first, as a document viewer does, and says "nicht gefunden" only when
// no page holds the text.
#include "tests/printlists/report_samples.h"
#include "tests/printlists/report_ui_fixture.h"

#include "printlists/report/ui/preview_window.h"

#include <QApplication>
#include <QLabel>
#include <QStatusBar>
#include <QToolButton>

namespace {

using namespace report;

// 400 rows in three columns, 144 a page: three pages. "Name 12" and "Name 120" to
// "Name 129" stand on page 1 only, "Name 350" once on page 3.
std::unique_ptr<Report> DreiSeitenMitNamen() {
    auto r = samples::dreispaltig();
    samples::zeilenZeigen(*r, 400);
    return r;
}

class ReportWholePreviewFind : public ReportUiTest {
protected:
    // Tab until the button has the focus, then Space: the preview without a mouse.
    static void Tastatur(QDialog& d, const char* knopf) {
        auto* ziel = d.findChild<QToolButton*>(QString::fromLatin1(knopf));
        ASSERT_TRUE(ziel) << knopf;
        for (int i = 0; i < 80 && QApplication::focusWidget() != ziel; ++i) {
            QWidget* fokus = QApplication::focusWidget();
            QTest::keyClick(fokus ? fokus : &d, Qt::Key_Tab);
        }
        ASSERT_EQ(QApplication::focusWidget(), ziel) << knopf;
        QTest::keyClick(ziel, Qt::Key_Space);
    }
    static QString Seite(QDialog& d) { return d.findChild<QLabel*>("LabelSeite")->text(); }
    static QString Status(QDialog& d) { return d.findChild<QStatusBar*>("Statuszeile")->currentMessage(); }
    // The hit as "page:text", "0:" without one.
    static QString Treffer(QDialog& d, const Report& r) {
        auto& v = static_cast<VorschauFenster&>(d);
        if (v.trefferSeite() < 0)
            return QStringLiteral("0:");
        const auto& seite = r.prepared().pages[size_t(v.trefferSeite())];
        return QStringLiteral("%1:%2")
            .arg(v.trefferSeite() + 1)
            .arg(alsMemo(seite.objects[size_t(v.trefferObjekt())].get())->text());
    }
};

TEST_F(ReportWholePreviewFind, FromTheLastPageATextOnPageOneIsFoundAndFindNextGoesRound) {
    auto r = DreiSeitenMitNamen();
    boxen->answerText("name 12");
    Bedienen({[&](QDialog& d) {
        Tastatur(d, "ButtonLetzteSeite");
        ASSERT_EQ(Seite(d), "Seite 3 von 3");
        Tastatur(d, "ButtonSuchen");
        EXPECT_EQ(Treffer(d, *r), "1:Name 12");
        EXPECT_EQ(Seite(d), "Seite 1 von 3");
        EXPECT_EQ(Status(d), "Gefunden auf Seite 1 (Suche vom Anfang an fortgesetzt)");
        QStringList folge;
        for (int i = 0; i < 11; ++i) {
            Tastatur(d, "ButtonWeitersuchen");
            folge << Treffer(d, *r);
        }
        EXPECT_EQ(folge,
                  (QStringList{"1:Name 120", "1:Name 121", "1:Name 122", "1:Name 123", "1:Name 124", "1:Name 125",
                               "1:Name 126", "1:Name 127", "1:Name 128", "1:Name 129", "1:Name 12"}));
        EXPECT_EQ(Status(d), "Gefunden auf Seite 1 (Suche vom Anfang an fortgesetzt)");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_FALSE(d.isVisible());
    }});
    BerichtZeigen(*r);
    ASSERT_EQ(boxen->shown().size(), 1); // the search text, and no "nicht gefunden"
    EXPECT_EQ(boxen->shown().at(0).what, "input");
}

TEST_F(ReportWholePreviewFind, OnlyATextThatNoPageHoldsIsNotFound) {
    auto r = DreiSeitenMitNamen();
    boxen->answerText("name 350");
    boxen->answerText("name 999");
    boxen->answer(mrOk);
    Bedienen({[&](QDialog& d) {
        Tastatur(d, "ButtonSuchen");
        EXPECT_EQ(Treffer(d, *r), "3:Name 350");
        EXPECT_EQ(Status(d), "Gefunden auf Seite 3");
        // The only hit is found again, after going round.
        Tastatur(d, "ButtonWeitersuchen");
        EXPECT_EQ(Treffer(d, *r), "3:Name 350");
        EXPECT_EQ(Status(d), "Gefunden auf Seite 3 (Suche vom Anfang an fortgesetzt)");
        Tastatur(d, "ButtonSuchen");
        EXPECT_EQ(Treffer(d, *r), "0:");
        EXPECT_EQ(Seite(d), "Seite 3 von 3");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    }});
    BerichtZeigen(*r);
    ASSERT_EQ(boxen->shown().size(), 3);
    EXPECT_EQ(boxen->shown().at(1).preset, "name 350");
    EXPECT_EQ(boxen->shown().at(2).text, "Der Text \"name 999\" wurde nicht gefunden.");
}

} // namespace
