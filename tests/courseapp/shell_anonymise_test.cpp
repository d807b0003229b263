// "Daten anonymisieren (Demodaten) ..." through the main window's menu: two
// confirmations, the anonymiser, and the save under a new name that protects the file
// with the real data.
#include "courseapp/core/year_group_change_watch.h"
#include "coursedata/anonymiser.h"
#include "tests/courseapp/shell_fixture.h"

namespace {

// Every test runs the program on jahrgang10, so jahrgang10 is the file with the real data. The
// texts below are compared whole, so a change in the program's wording must be made here too.
class ShellAnonymise : public shell::ShellJahrgangWorld {
protected:
    const QString warnung = QStringLiteral(
        "Alle Schüler- und Lehrernamen sowie die persönlichen Daten des geöffneten Jahrgangs werden durch erfundene "
        "Daten ersetzt. Die Notizen werden gelöscht.\r\n\r\nDanach wird der Jahrgang unter einem neuen Namen "
        "gespeichert. Die Datei mit den echten Daten wird nicht überschrieben.");
    // This is the last box when the anonymised data were not written under a new name.
    const QString nichtGespeichert =
        QStringLiteral("Die anonymisierten Daten wurden noch nicht gespeichert.\r\nBeim Speichern bitte einen neuen "
                       "Dateinamen wählen; die Datei mit den echten Daten bleibt geschützt.");
    // The save dialog after anonymising must propose this name; the tests compare the shown
    // dialog's fileName with it.
    QString demo() const { return jahrgaenge(QStringLiteral("Jahrgang10_Demo.jx7")); }

    // The action runs the whole flow at once, so every box it shows must be scripted in boxen
    // beforehand. TearDown fails on any scripted answer that was never used.
    void anonymisieren(THauptForm& f) { f.Aktion(QStringLiteral("MenuAnonymisieren"))->trigger(); }
};

// Only OK and an answer that reads "JA" go ahead; anything else changes nothing.
TEST_F(ShellAnonymise, DeclinedOrUnconfirmedChangesNothing) {
    // Each row gives the answer to the warning, the text typed into the confirmation box, and
    // whether the year group is open only to read.
    const struct Fall {
        const char* name;
        int warnung;
        const char* antwort; // nullptr: the input box is not reached
        bool nurLesen;
    } faelle[] = {
        {"declined warning", mrCancel, nullptr, false},
        {"answer nein", mrOk, "nein", false},
        {"cancelled input", mrOk, "", false},
        {"read-only", mrOk, nullptr, true},
    };
    // Each case is a separate run of the program on jahrgang10, so the generated name and note are
    // fresh each time.
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        laufen(jahrgang10, [&](THauptForm& f) {
            // The fresh script drops what start-up showed, so shown() holds only the anonymiser's
            // boxes and first() is its first box.
            boxen.get() = ScriptedDialogs();
            const QString name = SchuelerDatei->Arr.Name(1);
            // With the change flag cleared, JahrgangUngespeichert() at the end reports only what
            // the declined flow did.
            JahrgangGeaendert = false;
            // In the read-only case the flow stops at the read-only notice, before the warning, so
            // only one OK is scripted for it.
            if (fall.nurLesen)
                JahrgangRecht = 1;
            if (!fall.nurLesen)
                boxen->answer(fall.warnung);
            else
                boxen->answer(mrOk);
            // An empty answer is scripted as Cancel, so "cancelled input" closes the box with no
            // text. "nein" is OK with a text other than JA.
            if (fall.antwort)
                boxen->answer(*fall.antwort ? mrOk : mrCancel, QString::fromLatin1(fall.antwort));
            anonymisieren(f);
            // The first box is the read-only notice or the warning. With antwort null, no second
            // box follows: the flow ends at Cancel or at the notice.
            EXPECT_EQ(boxen->shown().first().text,
                      fall.nurLesen ? QStringLiteral("Der Jahrgang ist nur zum Lesen geöffnet.\r\nÄnderungen können "
                                                     "nicht gespeichert werden.")
                                    : warnung);
            EXPECT_EQ(boxen->shown().size(), fall.antwort ? 2 : 1);
            // The name, the note, the unset real-data file and the saved state together show that
            // nothing was anonymised.
            EXPECT_EQ(SchuelerDatei->Arr.Name(1), name);
            EXPECT_EQ(f.MemoNotizen->toPlainText(), QStringLiteral("Notiz des Generators"));
            EXPECT_TRUE(EchtdatenDatei.isEmpty());
            EXPECT_FALSE(JahrgangUngespeichert());
            JahrgangRecht = 2;
        });
    }
}

// "ja " is confirmation; the proposed "_Demo" name gets the anonymised data, the real
// file stays byte for byte.
TEST_F(ShellAnonymise, SavedUnderTheDemoNameTheRealFileStaysUnchanged) {
    // These bytes are read before the run so they can be compared after the window has closed.
    const QByteArray echt = readFileBytes(jahrgang10);
    laufen(jahrgang10, [&](THauptForm& f) {
        const QString name = SchuelerDatei->Arr.Name(1);
        // The order is: OK to the warning, then "ja " (lower case with a trailing space is
        // accepted), then OK to the report, then the save dialog answered with the demo name.
        boxen->answer(mrOk);
        boxen->answerText(QStringLiteral("ja "));
        boxen->answer(mrOk); // the report
        boxen->answerText(demo());
        anonymisieren(f);
        // The four boxes are warning, input box, report and save dialog. Index 1 is the input box
        // and index 3 is the save dialog.
        ASSERT_EQ(boxen->shown().size(), 4);
        EXPECT_EQ(boxen->shown().at(1).caption, QStringLiteral("Daten anonymisieren"));
        EXPECT_EQ(boxen->shown().at(1).text, QStringLiteral("Zur Bestätigung bitte JA eingeben:"));
        EXPECT_EQ(boxen->shown().at(3).fileName, demo());
        EXPECT_NE(SchuelerDatei->Arr.Name(1), name);
        EXPECT_TRUE(f.MemoNotizen->toPlainText().isEmpty());
        // After the save, the open file is the demo file, which the window title also shows.
        EXPECT_EQ(AktJahrgangDatei, demo());
        EXPECT_FALSE(JahrgangUngespeichert());
        EXPECT_TRUE(f.windowTitle().contains(QStringLiteral(" - Jahrgang10_Demo.jx7 - ")));
    });
    EXPECT_EQ(readFileBytes(jahrgang10), echt);
    // The demo file opens with the same password that jahrgangAnlegen gave the real file.
    EXPECT_TRUE(oeffnetMit(demo(), QStringLiteral("quelbron")));
}

// Choosing the real file's name is refused; the warning says the data are not saved.
TEST_F(ShellAnonymise, TheRealFilesNameIsRefused) {
    const QByteArray echt = readFileBytes(jahrgang10);
    laufen(jahrgang10, [&](THauptForm& f) {
        // Here the save dialog gets the real file's name. The next two OKs close the refusal at
        // index 4 and the not-saved notice at index 5.
        boxen->answer(mrOk);
        boxen->answerText(QStringLiteral("JA"));
        boxen->answer(mrOk);
        boxen->answerText(jahrgang10);
        boxen->answer(mrOk); // the refusal
        boxen->answer(mrOk);
        anonymisieren(f);
        ASSERT_EQ(boxen->shown().size(), 6);
        EXPECT_EQ(boxen->shown().at(4).text,
                  QStringLiteral("Die Daten wurden anonymisiert.\r\nDie Datei mit den echten "
                                 "Daten\r\n") +
                      jahrgang10 +
                      QStringLiteral("\r\nwird nicht überschrieben. Bitte einen anderen "
                                     "Dateinamen wählen."));
        EXPECT_EQ(boxen->shown().at(5).text, nichtGespeichert);
        // The data stay anonymised in memory and unsaved, while the open file and the recorded
        // real-data file remain jahrgang10.
        EXPECT_EQ(AktJahrgangDatei, jahrgang10);
        EXPECT_EQ(EchtdatenDatei, jahrgang10);
        EXPECT_TRUE(JahrgangUngespeichert());
    });
    EXPECT_EQ(readFileBytes(jahrgang10), echt);
}

// A table over its array's capacity refuses with the anonymiser's message before
// anything changes.
TEST_F(ShellAnonymise, ATableOverItsCapacityIsRefusedAndNothingChanges) {
    laufen(jahrgang10, [&](THauptForm& f) {
        // Adding MaxLehrer + 1 teachers takes the table over its capacity, and the array shows its
        // warning once during this loop.
        boxen->answer(mrOk); // the array's capacity warning
        for (int i = 0; i <= MaxLehrer; ++i) {
            tRecSeLehrer l;
            l.lKurzform = QStringLiteral("L%1").arg(i);
            l.lLangform = QStringLiteral("Echter Name");
            LehrerDatei->Data.DatensatzNeu(l);
        }
        // The script, change flag and remembered file state are reset after the setup, so the
        // added teachers do not count as unsaved and shown() starts with the warning.
        boxen.get() = ScriptedDialogs();
        const QString name = SchuelerDatei->Arr.Name(1);
        JahrgangGeaendert = false;
        JahrgangStandMerken();
        boxen->answer(mrOk);
        boxen->answerText(QStringLiteral("ja"));
        // The array warns a second time during the anonymiser's run, before the anonymiser's own
        // refusal at index 3.
        boxen->answer(mrOk); // the array's own warning
        boxen->answer(mrOk);
        anonymisieren(f);
        // If the assertion fails, all shown texts are printed.
        ASSERT_EQ(boxen->shown().size(), 4) << boxen->shownTexts().join("|").toStdString();
        EXPECT_TRUE(boxen->shown().at(3).text.startsWith(
            QStringLiteral("Die Daten können nicht anonymisiert werden, da die Tabelle ")));
        EXPECT_EQ(SchuelerDatei->Arr.Name(1), name);
        EXPECT_EQ(f.MemoNotizen->toPlainText(), QStringLiteral("Notiz des Generators"));
        EXPECT_TRUE(EchtdatenDatei.isEmpty());
        EXPECT_FALSE(JahrgangUngespeichert());
    });
}

} // namespace
