/*
 * Tests the style catalogue and the display settings. The catalogue's names are checked for order
 * and duplicates, and each palette's darkness must agree with the name rule. Applying a style must
 * set the application palette and the active name, and fonts must still pass to child controls in
 * a styled window. The file settings must fall back to defaults and round-trip, and the scale must
 * set the global factor. Tests that apply a style hold a StilSicherung for their duration.
 */
#include "foundation/ui/display_style.h"
#include "foundation/ui/grid_canvas.h"
#include "foundation/view/display_settings.h"
#include "tests/foundation/ui_grid_fixture.h"
#include "tests/support/program_folder.h"
#include "tests/support/scripted_dialogs.h"

#include <QApplication>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

TEST(DisplayStyle, CatalogueOffersTheKnownNamesFirst) {
    QStringList namen = StilNamen();
    ASSERT_GE(namen.size(), 3);
    EXPECT_EQ(namen.mid(0, 3), (QStringList{QStringLiteral("Lavender Classico"), QStringLiteral("Tablet Dark"),
                                            QStringLiteral("Windows")}));
    // removeDuplicates returns the number it removed, so 0 means every name is unique.
    EXPECT_EQ(namen.removeDuplicates(), 0);
}

// Every style looks as dark as its name says, so that the dark-style rules of the
// windows and the palette agree.
TEST(DisplayStyle, PaletteIsDarkExactlyWhenTheNameSaysSo) {
    int dunkle = 0;
    for (const QString& name : StilNamen()) {
        const TStilDefinition* d = StilDefinition(name);
        ASSERT_NE(d, nullptr);
        // A style counts as dark when its Base colour's brightness is below 128.
        const bool paletteDunkel = Helligkeit(d->Palette.color(QPalette::Base)) < 128;
        EXPECT_EQ(paletteDunkel, IstDunklerStilName(name)) << name.toStdString();
        // Text stays readable on the window and in cells.
        EXPECT_GT(std::abs(Helligkeit(d->Palette.color(QPalette::Text)) - Helligkeit(d->Palette.color(QPalette::Base))),
                  120)
            << name.toStdString();
        dunkle += paletteDunkel;
    }
    // The catalogue must contain at least one dark style.
    EXPECT_GT(dunkle, 0);
}

TEST(DisplayStyle, DarkNamesAreRecognisedWithLetterCaseCounting) {
    struct Fall {
        const char* name;
        bool dunkel;
    };
    // Letter case counts, so tablet dark is not dark. Names without Dark, such as SlateGray or
    // Amakrits, can still be dark while Slate Classico is not, so the word alone does not decide.
    for (const Fall f : {Fall{"Tablet Dark", true}, Fall{"Lavender Classico", false}, Fall{"Windows", false},
                         Fall{"Windows10 Blue", true}, Fall{"Golden Graphite", true}, Fall{"Slate Classico", false},
                         Fall{"Charcoal Dark Slate", true}, Fall{"tablet dark", false}, Fall{"Amakrits", true},
                         Fall{"SlateGray", true}}) {
        EXPECT_EQ(IstDunklerStilName(QString::fromLatin1(f.name)), f.dunkel) << f.name;
    }
}

TEST(DisplayStyle, ApplyingSetsPaletteAndActiveNameAndUnknownNamesAreReported) {
    StilSicherung sicherung;
    ASSERT_TRUE(StilAnwenden(QStringLiteral("Tablet Dark")));
    EXPECT_EQ(AktiverStilName(), QStringLiteral("Tablet Dark"));
    EXPECT_TRUE(IstDunklerStil());
    EXPECT_EQ(QApplication::palette().color(QPalette::Base),
              StilDefinition(QStringLiteral("Tablet Dark"))->Palette.color(QPalette::Base));
    {
        ScopedDialogs dialogs;
        dialogs->answer(mrOk);
        // An unknown name returns false and shows one error box quoting the name, and the active
        // style stays as it was.
        EXPECT_FALSE(StilAnwenden(QStringLiteral("Gibt es nicht")));
        ASSERT_EQ(dialogs->shown().size(), 1);
        EXPECT_EQ(dialogs->shown().first().kind, MessageKind::Error);
        EXPECT_TRUE(dialogs->shown().first().text.contains(QStringLiteral("\"Gibt es nicht\"")));
    }
    EXPECT_EQ(AktiverStilName(), QStringLiteral("Tablet Dark"));
    // The standard style must bring back the light palette.
    ASSERT_TRUE(StilAnwenden(StandardStilName));
    EXPECT_FALSE(IstDunklerStil());
}

TEST(DisplayStyle, ControlsOfAStyledWindowFollowItsScaledFont) {
    StilSicherung sicherung;
    ASSERT_TRUE(StilAnwenden(QStringLiteral("Lavender Classico")));
    QWidget fenster;
    auto* label = new QLabel(QStringLiteral("Text"), new QWidget(&fenster));
    // Polishing first ensures the later font change on the window still reaches the grandchild
    // label under the style.
    label->ensurePolished();
    QFont gross = fenster.font();
    gross.setPointSizeF(gross.pointSizeF() * 1.5);
    fenster.setFont(gross);
    EXPECT_DOUBLE_EQ(label->font().pointSizeF(), gross.pointSizeF());
}

class DisplayStyleIni : public ProgramFolderTest {};

TEST_F(DisplayStyleIni, StyleNameAndScaleAreReadWithDefaultsAndWrittenQuoted) {
    const QString datei = folder->home() + QStringLiteral("/AnzeigeMo.ini");
    // A missing file gives the defaults: Lavender Classico and 96.
    EXPECT_EQ(StilNameLesen(datei), QStringLiteral("Lavender Classico"));
    EXPECT_EQ(AnsichtDpiLesen(datei), 96);

    StilNameSchreiben(datei, QStringLiteral("Tablet Dark"));
    AnsichtDpiSchreiben(datei, 120);
    EXPECT_EQ(StilNameLesen(datei), QStringLiteral("Tablet Dark"));
    EXPECT_EQ(AnsichtDpiLesen(datei), 120);
    const QByteArray inhalt = readFileBytes(datei);
    EXPECT_TRUE(inhalt.contains("[Style]"));
    EXPECT_TRUE(inhalt.contains("Name=\"Tablet Dark\""));
    EXPECT_TRUE(inhalt.contains("[Ansicht]"));

    // A Dpi value that is not a number falls back to 96.
    folder->writeFile(QStringLiteral("home/kaputt.ini"), "[Ansicht]\r\nDpi=gross\r\n");
    EXPECT_EQ(AnsichtDpiLesen(folder->home() + QStringLiteral("/kaputt.ini")), 96);
}

TEST(DisplayStyle, ScaleSetsTheFactor) {
    // 144 is 1.5 times 96, so the factor is 1.5.
    AnzeigeDpiSetzen(144);
    EXPECT_DOUBLE_EQ(AnzeigeFaktor, 1.5);
    // 110 leaves the factor at 1.0 while AnzeigeDpi keeps 110.
    AnzeigeDpiSetzen(110);
    EXPECT_DOUBLE_EQ(AnzeigeFaktor, 1.0);
    EXPECT_EQ(AnzeigeDpi, 110);
    // Restores 96, because the factor and the value are global state shared with later tests.
    AnzeigeDpiSetzen(96);
}

} // namespace
