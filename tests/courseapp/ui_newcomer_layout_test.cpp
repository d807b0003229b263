// The main window, the subjects window and the small dialogs at their designed sizes at
// 96 and 144 ppi: every row of the navigation tree in view with the course-blocking view on,
// whole column heads from the first opening on, heads above their fields, whole titles.
#include "courseapp/ui/main_window.h"
#include "courseapp/ui/subjects_window.h"
#include "foundation/core/dialogs.h"
#include "foundation/ui/choice_dialogs.h"
#include "foundation/ui/password_dialogs.h"
#include "foundation/ui/se_grid.h"
#include "foundation/ui/widget_dialogs.h"
#include "foundation/view/display_settings.h"
#include "tests/courseapp/master_data_fixture.h"
#include "tests/courseapp/shell_fixture.h"
#include "tests/support/scripted_windows.h"
#include "tests/support/window_layout_check.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTabWidget>
#include <QTreeWidget>

namespace {

// Multiplies before dividing so integer truncation happens once, at the end: 1084 at 144 ppi gives
// 1084 * 144 / 96 = 1626, and 654 gives 981.
int NlSkaliert(int wert, int dpi) {
    return wert * dpi / 96;
}

// Joins the layout checker's messages one per line, so an empty list compares equal to an empty
// QString and a failure prints every message.
QString NlFehlerText(const QStringList& fehler) {
    return fehler.join(QLatin1Char('\n'));
}

class NewcomerLayoutShell : public shell::ShellJahrgangWorld, public ::testing::WithParamInterface<int> {
protected:
    // Puts the display back to 96 ppi before the base teardown, so a 144 ppi case does not carry
    // over into the next test.
    void TearDown() override {
        AnzeigeDpiSetzen(96);
        shell::ShellJahrgangWorld::TearDown();
    }
};

TEST_P(NewcomerLayoutShell, EveryTreeRowIsInViewWithTheCourseBlockingViewOn) {
    const int dpi = GetParam();
    AnsichtDpiSchreiben(lokal(QStringLiteral("AnzeigeMo.ini")), dpi);
    bool gesehen = false;
    ShellWorld::laufen(jahrgang10, [&](THauptForm& f) {
        EXPECT_EQ(f.CurrentPPI(), dpi);
        // The designed size, scaled: 1084 x 654 at 96 ppi, 1626 x 981 at 144.
        f.resize(NlSkaliert(1084, dpi), NlSkaliert(654, dpi));
        // Clicked only when unchecked, since a click toggles it; visualRect mirrors the indicator
        // square for a right-to-left layout so the click lands on it.
        if (!f.CheckBoxKursblockung->isChecked())
            QTest::mouseClick(
                f.CheckBoxKursblockung, Qt::LeftButton, {},
                QStyle::visualRect(f.layoutDirection(), f.CheckBoxKursblockung->rect(), QRect(2, 2, 10, 10)).center());
        ASSERT_TRUE(f.CheckBoxKursblockung->isChecked());
        // Lets the tree lay itself out again after the view change, before any row is measured.
        QCoreApplication::processEvents();
        QTreeWidget* baum = f.VirtualStringTree1;
        const QRect sicht = baum->viewport()->rect();
        int zeilen = 0;
        for (QTreeWidgetItemIterator it(baum); *it; ++it) {
            const QTreeWidgetItem* z = *it;
            // Only the direct parent is checked, so a row is counted when neither it nor its
            // parent is hidden.
            if (z->isHidden() || (z->parent() && z->parent()->isHidden()))
                continue;
            ++zeilen;
            const QRect r = baum->visualItemRect(z);
            EXPECT_TRUE(sicht.contains(r))
                << z->text(0).toStdString() << " at " << r.y() << "+" << r.height() << " in " << sicht.height();
            // A row lower than the font's line height would clip its text even while inside the
            // viewport.
            EXPECT_GE(r.height(), baum->fontMetrics().height()) << z->text(0).toStdString();
        }
        // Guards against an empty or mostly hidden tree passing the containment checks with
        // nothing to check.
        EXPECT_GE(zeilen, 20);
        // A maximum of 0 means the tree has nothing to scroll, so every row is already in view.
        EXPECT_EQ(baum->verticalScrollBar()->maximum(), 0);
        gesehen = true;
        // Cleared before closing so the close runs with the year group counted as unchanged.
        JahrgangGeaendert = false;
        f.close();
    });
    // Proves the callback ran; without it a run that never showed the window would pass silently.
    EXPECT_TRUE(gesehen);
}

INSTANTIATE_TEST_SUITE_P(Ppi, NewcomerLayoutShell, ::testing::Values(96, 144));

class NewcomerLayoutSubjects : public MasterDataWindowTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        MasterDataWindowTest::SetUp();
        // The ppi is set before the subjects, courses and teacher are added and before the window
        // opens.
        AnzeigeDpiSetzen(GetParam());
        DeutschUndMathematik();
        Kurs("De1", "De", "MUE");
        Kurs("MA1", "MA", "MUE");
        Lehrer("MUE");
    }
    void TearDown() override {
        AnzeigeDpiSetzen(96);
        MasterDataWindowTest::TearDown();
    }
};

TEST_P(NewcomerLayoutSubjects, HeadsAreWholeAndAboveTheirFieldsFromTheFirstOpening) {
    const int dpi = GetParam();
    bool gesehen = false;
    Bedienen({[&](QDialog& d) {
        auto& f = dynamic_cast<TFormFach&>(d);
        // The window opens at its designed size scaled to the display: 1140 x 780 at 144 ppi.
        EXPECT_EQ(f.size(), QSize(NlSkaliert(760, dpi), NlSkaliert(520, dpi)));
        QCoreApplication::processEvents();
        // The list's "Langform" fills the list before anything was saved.
        const TSeGrid* liste = f.GridFach;
        // The right edge of column 1 plus one grid line lands exactly on the viewport's width, so
        // that column takes up all the remaining space.
        EXPECT_EQ(liste->CellRect(1, 0).Right + liste->ColLineWidth(), liste->viewport()->width());
        EXPECT_EQ(NlFehlerText(LayoutFehler(f)), QString());

        // The second page is laid out only once shown, so it is checked again after the events
        // have been processed.
        f.PageControl1->setCurrentIndex(1);
        QCoreApplication::processEvents();
        EXPECT_EQ(NlFehlerText(LayoutFehler(f)), QString());
        const char* felder[4] = {"EditKursGk1", "LabelStundenGk1", "ComboBoxLehrerGk1", "LabelSchuelerGk1"};
        QWidget* gruppe = f.findChild<QWidget*>(QStringLiteral("GroupBoxKurse"));
        ASSERT_NE(gruppe, nullptr);
        for (int c = 0; c < 4; ++c) {
            auto* kopf = f.findChild<QLabel*>(QStringLiteral("LabelKopfGk%1").arg(c + 1));
            auto* feld = f.findChild<QWidget*>(QString::fromLatin1(felder[c]));
            ASSERT_NE(kopf, nullptr) << c;
            ASSERT_NE(feld, nullptr) << felder[c];
            // Both positions are mapped into the group box, so heads and fields compare in one
            // coordinate system even when their parents differ.
            EXPECT_EQ(kopf->mapTo(gruppe, QPoint(0, 0)).x(), feld->mapTo(gruppe, QPoint(0, 0)).x()) << felder[c];
            EXPECT_EQ(kopf->width(), feld->width()) << felder[c];
        }
        gesehen = true;
        f.MenuBeenden->trigger();
    }});
    // Opens the subjects window; the script given to Bedienen above runs while it is open.
    FachdateiBearbeiten();
    EXPECT_TRUE(gesehen);
}

INSTANTIATE_TEST_SUITE_P(Ppi, NewcomerLayoutSubjects, ::testing::Values(96, 144));

// Every small dialog, however narrow its fields, is wide enough for its whole title: the
// password prompts of a timetable project and of a year group, the password change, the
// input boxes, the choice dialogs and a message box with a short text.
struct NlTitelFall {
    // Used as the readable suffix of each generated test name.
    const char* name;
    int dpi;
};

// The title the dialog must show and a call that opens it.
struct NlDialog {
    const char* titel;
    std::function<void()> oeffnen;
};

class NewcomerLayoutTitles : public ::testing::TestWithParam<NlTitelFall> {
protected:
    void SetUp() override { AnzeigeDpiSetzen(GetParam().dpi); }
    void TearDown() override { AnzeigeDpiSetzen(96); }
    ScriptedWindows fenster{ScriptedWindows::Options{false, false, false}};
};

TEST_P(NewcomerLayoutTitles, EveryDialogShowsItsWholeTitle) {
    // The boxes of the window system, not the tests' scripted ones.
    DialogFacility* vorher = &DialogFacility::instance();
    WidgetDialogs echt;
    DialogFacility::install(&echt);
    QString text;
    TStringList liste(QStringList{QStringLiteral("10a"), QStringLiteral("10b")});
    TStringList gewaehlt;
    // The returned closure holds text by reference and the two literal pointers by value, so it
    // can outlive this lambda's call.
    const auto eingabe = [&](const char* titel, const char* frage) {
        return [&text, titel, frage] {
            DialogFacility::instance().input(QString::fromUtf8(titel), QString::fromUtf8(frage), text);
        };
    };
    const NlDialog dialoge[] = {
        {"Wiederherstellen verschlüsselt",
         [&] {
             PasswortDialogZeigen(QStringLiteral("Wiederherstellen verschlüsselt"),
                                  QStringLiteral("Passwort Stundenplanprojekt:"), text, false, 0, 0);
         }},
        {"Wiederherstellen verschlüsselt",
         [&] {
             DialogFacility::instance().password(QStringLiteral("Wiederherstellen verschlüsselt"),
                                                 QStringLiteral("Passwort Jahrgangsdatei:"), text);
         }},
        {"Passworteingabe", [&] { PasswortAendernAbfragen(QString(), text, true, 8, 20, 0); }},
        {"neues Passwort", [&] { PasswortAendernAbfragen(QStringLiteral("neues Passwort"), text, false, 0, 0, 0); }},
        {"Änderung der Stundenzahl", eingabe("Änderung der Stundenzahl", "Std.:")},
        {"Importdatei Eigenschaften", eingabe("Importdatei Eigenschaften", "Trennzeichen:")},
        {"neue Rolle eintragen", eingabe("neue Rolle eintragen", "Name:")},
        {"Schuljahr eintragen", eingabe("Schuljahr eintragen", "Schuljahr:")},
        {"Plan auswählen...", [&] { ListenElementAuswaehlen(QStringLiteral("Plan auswählen..."), 1, liste, text); }},
        {"Klassen auswählen", [&] { AuswahlDlgZeigen(liste, gewaehlt, QStringLiteral("Klassen auswählen")); }},
        {"Information",
         [] { DialogFacility::instance().message(MessageKind::Information, QStringLiteral("Fertig"), mbOK); }},
    };
    for (const NlDialog& dialog : dialoge) {
        SCOPED_TRACE(dialog.titel);
        QStringList titel;
        // For each dialog shown: note its title, let it lay out, check that the title fits its
        // width, then reject it so the opening call returns.
        fenster.each([&](QDialog& d) {
            titel << d.windowTitle();
            QCoreApplication::processEvents();
            EXPECT_TRUE(TitelPasst(d)) << d.windowTitle().toStdString() << " in " << d.width();
            d.reject();
        });
        dialog.oeffnen();
        // Exactly one dialog, with that title, must appear for each call; none or a second one
        // fails.
        EXPECT_EQ(titel, QStringList{QString::fromUtf8(dialog.titel)});
    }
    DialogFacility::install(vorher);
}

// Names the cases Ppi/...96 and Ppi/...144 instead of by index.
INSTANTIATE_TEST_SUITE_P(Ppi, NewcomerLayoutTitles, ::testing::Values(NlTitelFall{"96", 96}, NlTitelFall{"144", 144}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
