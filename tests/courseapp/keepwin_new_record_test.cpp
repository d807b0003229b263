// A default the program fills into a new record counts as the user's: a new class takes
// the year group's grade level, and one its field cannot take (an earlier version's
// settings: 123, where the field takes two digits) is refused at "Speichern" naming the
// field, the window left in its new record; a grade that fits is stored.
#include "courseapp/core/module_settings.h"
#include "courseapp/ui/classes_window.h"
#include "courseapp/ui/edit_protocol.h"
#include "tests/courseapp/master_data_fixture.h"

namespace {

using KeepWinNewRecordDefault = MasterDataWindowTest;

TEST_F(KeepWinNewRecordDefault, ANewClassJudgesTheGradeLevelTheProgramFilledIn) {
    for (const auto& [jahrgang, refused] : {std::pair{123, true}, {9, false}}) {
        SCOPED_TRACE(jahrgang);
        JahrgangEinstellungen.Jahrgang = jahrgang;
        boxen.get() = ScriptedDialogs();
        Bedienen({[this, refused](QDialog& d) {
            auto& k = dynamic_cast<TFormKlasse&>(d);
            Klick(k.SpeedButtonNeu);
            EXPECT_EQ(k.EditJgStufe->text(), QString::number(JahrgangEinstellungen.Jahrgang));
            Tippen(k.EditKurzform, QStringLiteral("Neu"));
            Tippen(k.EditLangform, QStringLiteral("Neue Klasse"));
            if (refused)
                boxen->answer(mrOk);
            Klick(k.SpeedButtonSpeichern);
            if (refused) {
                EXPECT_EQ(k.Protokoll()->Modus(), TBearbeitungsProtokoll::Neu) << "the new record stays";
                EXPECT_EQ(k.focusWidget(), k.EditJgStufe);
                Klick(k.SpeedButtonAbbruch);
            }
            k.MenuBeenden->trigger();
        }});
        KlassendateiBearbeiten();
        const int nr = KlassenDatei->Arr.Index(QStringLiteral("Neu"));
        if (refused) {
            ASSERT_EQ(boxen->shownTexts().size(), 1);
            EXPECT_TRUE(boxen->shownTexts().first().contains(QStringLiteral("\"Jahrgangsstufe\"")))
                << boxen->shownTexts().first().toStdString();
            EXPECT_EQ(nr, 0) << "nothing stored";
        } else {
            EXPECT_EQ(boxen->shownTexts(), QStringList());
            ASSERT_GT(nr, 0);
            EXPECT_EQ((*KlassenDatei->Arr.Klassen)[nr].kStufe, 9);
        }
    }
}

} // namespace
