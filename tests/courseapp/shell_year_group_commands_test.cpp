// The year-group commands of the main window that start-up and closing need: open,
// new, save, save-as and backup copies, with their registration in "Access.ini".
#include "foundation/ui/password_dialogs.h"
#include "tests/courseapp/other_program.h"
#include "tests/courseapp/shell_fixture.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

// Adds a second program, kollege, that can hold year-group files open as another user, so the
// tests can see how the shell reacts to a file someone else edits.
class ShellYearGroupCommands : public shell::ShellJahrgangWorld {
protected:
    // Another user edits aDatei: his program's line in the access file and its lock.
    void kollegeBearbeitet(const QString& aDatei) {
        // Writes the colleague's line into Access.ini, for program "Se", user "Kollege" and mode
        // "Bearbeiten"; the message OpenProject hands back is not checked.
        TProjectStatusManager status(daten(QStringLiteral("Access.ini")), lokal(QStringLiteral("Recent.ini")));
        QString meldung;
        status.OpenProject(QStringLiteral("Se"), aDatei, QStringLiteral("Kollege"), QStringLiteral("Bearbeiten"),
                           meldung);
        // Besides the access line, the colleague's program opens the file itself so that it is
        // actually locked; on failure the path is printed.
        EXPECT_TRUE(kollege.oeffnet(aDatei)) << aDatei.toStdString();
    }
    void TearDown() override {
        // Releases every file the colleague holds before the base fixture's teardown runs.
        kollege.schliesstAlle();
        shell::ShellJahrgangWorld::TearDown();
    }

    AnderesProgramm kollege;
};

TEST_F(ShellYearGroupCommands, SavingWithoutADialogOnlyInTheYearGroupFolder) {
    // A copy of Jahrgang10.jx7 outside the year-group folder; the third case and the closing
    // save-as both start from it.
    const QString anderswo = folder->root() + QStringLiteral("/Anderswo/Kurse.jx7");
    QDir().mkpath(folder->root() + QStringLiteral("/Anderswo"));
    QFile::copy(jahrgaenge(QStringLiteral("Jahrgang10.jx7")), anderswo);
    // Each case opens a file, or a new year group when datei is empty, marks it changed and
    // triggers one command. A plain save goes through without a dialog only when the open file
    // already lies in the year-group folder. Save-as always shows the dialog, as do a file from
    // elsewhere and a new year group, which has no file yet.
    const struct Fall {
        const char* name;
        QString datei; // opened; empty: a new year group
        const char* befehl;
        bool dialog;       // the save dialog is shown
        QString vorschlag; // the name it proposes
    } faelle[] = {
        {"in the year-group folder", jahrgaenge(QStringLiteral("Jahrgang10.jx7")), "MenuSpeichern", false, {}},
        {"save-as there", jahrgaenge(QStringLiteral("Jahrgang10.jx7")), "MenuSpeichernUnter", true,
         jahrgaenge(QStringLiteral("Jahrgang10.jx7"))},
        {"from another folder", anderswo, "MenuSpeichern", true, jahrgaenge(QStringLiteral("Kurse.jx7"))},
        {"a new year group", QString(), "MenuSpeichern", true, jahrgaenge(QStringLiteral("NeuerJahrgang.jx7"))},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        laufen(fall.datei, [&](THauptForm& f) {
            // A fresh set of scripted dialogs for each case, so shown() holds only the boxes of
            // this case.
            boxen.get() = ScriptedDialogs();
            JahrgangGeaendert = true; // something to save
            // Cancelling the save dialog stores nothing, so the modified mark stays true in
            // exactly the dialog cases and turns false where the save ran.
            if (fall.dialog)
                boxen->answerCancel();
            f.Aktion(QString::fromLatin1(fall.befehl))->trigger();
            EXPECT_EQ(JahrgangGeaendert, fall.dialog) << "saved exactly when no dialog was cancelled";
            if (fall.dialog) {
                ASSERT_EQ(boxen->shown().size(), 1);
                EXPECT_EQ(boxen->shown().first().what, QStringLiteral("save"));
                EXPECT_EQ(boxen->shown().first().caption, QStringLiteral("Jahrgangsdatei speichern"));
            } else {
                EXPECT_TRUE(boxen->shown().isEmpty());
            }
        });
    }
    // The save dialog's file becomes the open file, registered in place of the old one.
    laufen(anderswo, [&](THauptForm& f) {
        // The scripted save dialog answers with a new name inside the year-group folder, so saving
        // the file from Anderswo writes it there.
        boxen->answerText(jahrgaenge(QStringLiteral("Kurse neu.jx7")));
        f.Aktion(QStringLiteral("MenuSpeichern"))->trigger();
        EXPECT_EQ(AktJahrgangDatei, jahrgaenge(QStringLiteral("Kurse neu.jx7")));
        EXPECT_FALSE(JahrgangGeaendert);
        EXPECT_TRUE(f.windowTitle().contains(QStringLiteral(" - Kurse neu.jx7 - ")));
        // Admin's registration is replaced rather than extended: only the new name is listed, and
        // the line for Kurse.jx7 is gone.
        EXPECT_EQ(registriert(QStringLiteral("Admin")), QStringList{QStringLiteral("Kurse neu.jx7;Bearbeiten")});
    });
    // The written file opens with the password "quelbron", so the save kept the year group's
    // password.
    EXPECT_TRUE(oeffnetMit(jahrgaenge(QStringLiteral("Kurse neu.jx7")), QStringLiteral("quelbron")));
}

TEST_F(ShellYearGroupCommands, SavingOntoAFileAnotherUserEditsIsRefused) {
    // A second year group as the save-as target, created and then held by the colleague; its bytes
    // are kept to prove that it stays untouched.
    const QString ziel = jahrgangAnlegen(QStringLiteral("Ziel.jx7"));
    const QByteArray vorher = readFileBytes(ziel);
    kollegeBearbeitet(ziel);
    laufen(jahrgang10, [&](THauptForm& f) {
        JahrgangGeaendert = true;
        // Scripted answers are used in order: the save dialog gets the target, the first OK closes
        // the notice naming the colleague, and the second closes the refusal.
        boxen->answerText(ziel);
        boxen->answer(mrOk); // "... Ziel.jx7 (bereits geöffnet von: Kollege)"
        boxen->answer(mrOk);
        f.Aktion(QStringLiteral("MenuSpeichernUnter"))->trigger();
        // Three boxes: the save dialog, the notice of who has the file open, and the refusal that
        // says nothing was saved.
        ASSERT_EQ(boxen->shown().size(), 3);
        EXPECT_EQ(boxen->shown().at(1).text, QStringLiteral("Jahrgang bereits geöffnet von: Kollege"));
        EXPECT_EQ(boxen->shown().at(2).text, QStringLiteral("Jahrgangsdatei \r\n") + ziel +
                                                 QStringLiteral("\r\nwird gegenwärtig von einem anderen Benutzer "
                                                                "bearbeitet.\r\nEs wurde nicht gespeichert."));
        // After the refusal the project is still Jahrgang10 with right 2 and its own "Bearbeiten"
        // line, and it is still marked changed.
        EXPECT_EQ(AktJahrgangDatei, jahrgaenge(QStringLiteral("Jahrgang10.jx7")));
        EXPECT_EQ(JahrgangRecht, 2);
        EXPECT_EQ(registriert(QStringLiteral("Admin")), QStringList{QStringLiteral("Jahrgang10.jx7;Bearbeiten")});
        EXPECT_TRUE(JahrgangGeaendert);
    });
    // The colleague's file is identical byte for byte to what it was before.
    EXPECT_EQ(readFileBytes(ziel), vorher);
}

TEST_F(ShellYearGroupCommands, AYearGroupAnotherUserEditsOpensReadOnly) {
    // The colleague holds Jahrgang10 before the program starts, so the OK answered here closes the
    // notice that appears on opening.
    kollegeBearbeitet(jahrgaenge(QStringLiteral("Jahrgang10.jx7")));
    boxen->answer(mrOk);
    laufen(jahrgang10, [&](THauptForm& f) {
        EXPECT_EQ(boxen->shownTexts(), QStringList{QStringLiteral("Jahrgang bereits geöffnet von: Kollege")});
        // Right 1 for read-only, against 2 when the file was opened for editing in the test above.
        EXPECT_EQ(JahrgangRecht, 1);
        EXPECT_TRUE(f.windowTitle().endsWith(QStringLiteral(" - Benutzer: Admin (nur Lesen)")));
        EXPECT_TRUE(f.MemoNotizen->isReadOnly());
        EXPECT_EQ(registriert(QStringLiteral("Admin")), QStringList{QStringLiteral("Jahrgang10.jx7;Lesen")});
        // A change cannot be kept in the file: the close says so, "Abbrechen" leads
        // back, "Nein" closes without it.
        JahrgangGeaendert = true;
        // The first close is answered "Abbrechen" and returns false, keeping the window; the
        // second, answered "Nein", returns true. Both closes show the same text.
        boxen->answer(mrCancel);
        EXPECT_FALSE(f.close());
        boxen->answer(mrNo);
        EXPECT_TRUE(f.close());
        ASSERT_EQ(boxen->shownTexts().size(), 3);
        EXPECT_EQ(boxen->shownTexts().at(1), boxen->shownTexts().at(2));
        EXPECT_TRUE(boxen->shownTexts().at(2).startsWith(QStringLiteral("Der Jahrgang ist nur zum Lesen geöffnet:")))
            << boxen->shownTexts().at(2).toStdString();
    });
    // Closing a read-only year group writes no backup into PfadSicherungenSe and removes Admin's
    // line from the access file.
    EXPECT_TRUE(shell::NamenIn(PfadSicherungenSe).isEmpty()) << "no exit backups";
    EXPECT_TRUE(registriert(QStringLiteral("Admin")).isEmpty());
}

// A file opened as it is holds nothing to save; a cancelled open leaves the mark.
TEST_F(ShellYearGroupCommands, OpeningLeavesAFileUnmodifiedAndSwitchesTheProject) {
    const QString andere = jahrgangAnlegen(QStringLiteral("Andere.jx7"));
    laufen(jahrgang10, [&](THauptForm& f) {
        JahrgangGeaendert = false;
        // The open dialog is given the other file, then the overwrite question is cancelled, so
        // the file and the mark stay as they were.
        boxen->answerText(andere);
        boxen->answer(mrCancel);
        f.Aktion(QStringLiteral("MenuOeffnen"))->trigger();
        // Index 1 is the overwrite question that follows the open dialog at index 0.
        EXPECT_EQ(boxen->shown().at(1).text,
                  QStringLiteral("Vorhandene Daten werden überschrieben.\n\rWollen Sie das wirklich?"));
        EXPECT_FALSE(JahrgangGeaendert);
        EXPECT_EQ(AktJahrgangDatei, jahrgaenge(QStringLiteral("Jahrgang10.jx7")));

        // This time marked changed and opened through the speed button: once it is confirmed, the
        // new file is open and unmodified, because opening resets the mark.
        JahrgangGeaendert = true;
        boxen->answerText(andere);
        boxen->answer(mrOk);
        f.SpeedButtonOeffnen->click();
        EXPECT_FALSE(JahrgangGeaendert);
        EXPECT_EQ(AktJahrgangDatei, andere);
        EXPECT_EQ(registriert(QStringLiteral("Admin")), QStringList{QStringLiteral("Andere.jx7;Bearbeiten")});
        EXPECT_TRUE(f.windowTitle().contains(QStringLiteral(" - Andere.jx7 - ")));
    });
}

TEST_F(ShellYearGroupCommands, ANewYearGroupIsEmptyUnregisteredAndProtectedByTheDefaultPassword) {
    laufen(jahrgang10, [&](THauptForm& f) {
        // An own password and a checked view switch are set first, so the test can see that the
        // new year group resets both.
        JahrgangPasswort = QStringLiteral("eigenes Passwort");
        f.CheckBoxKursblockung->click();
        // Answers the single confirmation the command asks for before it discards the open year
        // group.
        boxen->answer(mrOk);
        f.Aktion(QStringLiteral("MenuNeuerJahrgang"))->trigger();
        EXPECT_EQ(AktJahrgangDatei, jahrgaenge(QStringLiteral("NeuerJahrgang.jx7")));
        EXPECT_EQ(JahrgangPasswort, QStringLiteral("quelbron"));
        EXPECT_EQ(FaecherDatei->Arr.AnzFaecher, 0);
        EXPECT_EQ(SchuelerDatei->Arr.AnzSchueler, 0);
        EXPECT_TRUE(f.MemoNotizen->toPlainText().isEmpty());
        // Although empty, the new year group counts as changed, yet it is not registered in the
        // access file.
        EXPECT_TRUE(JahrgangGeaendert);
        EXPECT_FALSE(f.CheckBoxKursblockung->isChecked()) << "the view switches are read again";
        EXPECT_EQ(f.LabelGesamtschuelerzahl->text(), QStringLiteral("0"));
        EXPECT_TRUE(registriert(QStringLiteral("Admin")).isEmpty());
    });
}

// A backup copy under a new password: the copy opens with it, the open year group
// keeps its own password, name and modified mark, and the reminder's count restarts.
TEST_F(ShellYearGroupCommands, ABackupCopyWithANewPasswordLeavesTheYearGroupsPassword) {
    const QString kopie = folder->root() + QStringLiteral("/Sicherungen/Kopie.jx7");
    QDir().mkpath(folder->root() + QStringLiteral("/Sicherungen"));
    laufen(jahrgang10, [&](THauptForm& f) {
        JahrgangGeaendert = true;
        // A nonzero count of the backup reminder, which the backup copy is expected to reset to 0.
        JahrgangEinstellungen.AktSicher = 4;
        // The password-change dialog is scripted to enter the copy's new password twice and
        // confirm it.
        fenster.script({[](QDialog& d) {
            auto& dialog = dynamic_cast<TFormPasswortAendernDialog&>(d);
            dialog.EditPasswortNeu->setText(QStringLiteral("Kopie-Passwort"));
            dialog.EditPasswortNeu2->setText(QStringLiteral("Kopie-Passwort"));
            dialog.ButtonOk->click();
        }});
        // The backup save dialog is given the path of the copy.
        boxen->answerText(kopie);
        f.Aktion(QStringLiteral("MenuSicherungskopieNeu"))->trigger();
        EXPECT_TRUE(fenster.allShown());
        ASSERT_EQ(boxen->shown().size(), 1);
        EXPECT_EQ(boxen->shown().first().caption, QStringLiteral("Sicherungskopie speichern"));
        EXPECT_EQ(JahrgangPasswort, QStringLiteral("quelbron"));
        EXPECT_EQ(AktJahrgangDatei, jahrgaenge(QStringLiteral("Jahrgang10.jx7")));
        EXPECT_TRUE(JahrgangGeaendert);
        EXPECT_EQ(JahrgangEinstellungen.AktSicher, 0);
        // The copy's folder, with a trailing slash, is remembered locally as PfadSicherung in
        // section SePfade.
        EXPECT_EQ(IniTextLesen(DateiMerkenLokal, QStringLiteral("SePfade"), QStringLiteral("PfadSicherung"), QString()),
                  folder->root() + QStringLiteral("/Sicherungen/"));
        // Clears the window script so that no later dialog meets it.
        fenster.script({});
    });
    // The copy opens only with the new password, while the open year group kept "quelbron".
    EXPECT_TRUE(oeffnetMit(kopie, QStringLiteral("Kopie-Passwort")));
    EXPECT_FALSE(oeffnetMit(kopie, QStringLiteral("quelbron")));
}

} // namespace
