// A year group only opened and looked at closes without asking to save; a new one,
// or one with a change, still asks.
#include "tests/courseapp/shell_fixture.h"

#include <QTextEdit>

#include <functional>

namespace {

class NewcomerYearGroupClose : public shell::ShellJahrgangWorld {};

} // namespace

TEST_F(NewcomerYearGroupClose, OnlyAChangedOrNewYearGroupAsksToSave) {
    const QString andere = jahrgangAnlegen(QStringLiteral("Andere.jx7"));
    const struct Fall {
        const char* name;
        bool neu; // started with "/new" instead of the file
        std::function<void(THauptForm&)> tun;
        bool fragt;
    } faelle[] = {
        {"opened at start", false, [](THauptForm&) {}, false},
        {"opened from the menu", false,
         [&](THauptForm& f) {
             boxen->answerText(andere);
             boxen->answer(mrOk); // "Vorhandene Daten werden überschrieben."
             f.Aktion(QStringLiteral("MenuOeffnen"))->trigger();
             EXPECT_EQ(AktJahrgangDatei, andere);
         },
         false},
        {"opening cancelled", false,
         [&](THauptForm& f) {
             boxen->answerText(andere);
             boxen->answer(mrCancel);
             f.Aktion(QStringLiteral("MenuOeffnen"))->trigger();
         },
         false},
        {"a note typed", false,
         [](THauptForm& f) {
             f.MemoNotizen->setFocus();
             QTest::keyClicks(f.MemoNotizen, QStringLiteral("!"));
         },
         true},
        {"a new year group", true, [](THauptForm&) {}, true},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        laufen(fall.neu ? QString() : jahrgang10, [&](THauptForm& f) {
            boxen.get() = ScriptedDialogs();
            JahrgangEinstellungen.ZahlSicher = 0; // no backup reminder in the way
            fall.tun(f);
            const int vorher = int(boxen->shown().size());
            if (fall.fragt)
                boxen->answer(mrNo);
            EXPECT_TRUE(f.close());
            EXPECT_EQ(boxen->shownTexts().mid(vorher),
                      fall.fragt ? QStringList{QStringLiteral("Daten speichern?")} : QStringList());
        });
    }
}
