// The main window's commands around copies of the year group: backup copies and
// restores of the Extras menu, the Datei restore, the password change and the folders
// they remember.
#include "courseapp/core/year_group_restore.h"
#include "foundation/core/environment.h"
#include "foundation/ui/password_dialogs.h"
#include "tests/courseapp/shell_fixture.h"

#include <QLineEdit>
#include <QPushButton>

#include <zip.h>

namespace {

class ShellRestore : public shell::ShellJahrgangWorld {
protected:
    // Without a name this gives the folder itself with a trailing slash, the form in which the
    // open and save boxes show their start folder.
    QString sicherungen(const QString& aName = QString()) const {
        return folder->root() + QStringLiteral("/Sicherungen/") + aName;
    }
    // Reads a remembered folder from [SePfade] in DateiMerkenLokal, or an empty string when none
    // is stored.
    QString gemerkt(const char* aSchluessel) const {
        return IniTextLesen(DateiMerkenLokal, QStringLiteral("SePfade"), QString::fromLatin1(aSchluessel), QString());
    }
    // A window step for the password dialog. The dynamic_cast to a reference throws if another
    // dialog is shown. It reports whether the old-password panel is visible, checks masked input
    // and the show box, enters the new password twice and confirms.
    static ScriptedWindows::Step neuesPasswort(const QString& aPasswort, const QString& aAlt = QString(),
                                               bool* aAltGefragt = nullptr) {
        return [=](QDialog& d) {
            auto& dialog = dynamic_cast<TFormPasswortAendernDialog&>(d);
            if (aAltGefragt)
                *aAltGefragt = dialog.PanelPasswortAlt->isVisibleTo(&dialog);
            EXPECT_EQ(dialog.EditPasswortNeu->echoMode(), QLineEdit::Password);
            EXPECT_TRUE(dialog.CheckBoxAnzeigen);
            dialog.EditPasswortAlt->setText(aAlt);
            dialog.EditPasswortNeu->setText(aPasswort);
            dialog.EditPasswortNeu2->setText(aPasswort);
            dialog.ButtonOk->click();
        };
    }
    void SetUp() override {
        ShellJahrgangWorld::SetUp();
        // The backups folder exists before every test, so its path works as a start folder.
        QDir().mkpath(sicherungen());
    }
};

// A password is asked only when none is set; the copy opens with it, the folder read
// before is remembered (not the chosen file's), and nothing is reported.
TEST_F(ShellRestore, ExtrasBackupCopyAsksForAMissingPasswordAndKeepsTheFolderItRead) {
    OrdnerMerken(QStringLiteral("PfadSicherung"), sicherungen());
    const QString anderswo = folder->makeFolder(QStringLiteral("Anderswo")) + QStringLiteral("/Kopie.jx7");
    laufen(jahrgang10, [&](THauptForm& f) {
        JahrgangPasswort.clear();
        // An empty password makes the command open the scripted password dialog. The file is then
        // chosen in Anderswo, yet the remembered folder stays the one read at the start.
        fenster.script({neuesPasswort(QStringLiteral("Kopie-Passwort"))});
        boxen->answerText(anderswo);
        f.Aktion(QStringLiteral("MenuExtrasSicherungskopie"))->trigger();
        EXPECT_TRUE(fenster.allShown());
        ASSERT_EQ(boxen->shown().size(), 1);
        EXPECT_EQ(boxen->shown().first().what, QStringLiteral("save"));
        EXPECT_EQ(boxen->shown().first().text, sicherungen()) << "starts in the remembered folder";
        EXPECT_EQ(JahrgangPasswort, QStringLiteral("Kopie-Passwort"));
        EXPECT_EQ(gemerkt("PfadSicherung"), sicherungen());
        fenster.script({});
    });
    // Opened after the run, the copy must accept the password given in the dialog.
    EXPECT_TRUE(oeffnetMit(anderswo, QStringLiteral("Kopie-Passwort")));
}

// A plain archive without a password that libzip reads, restored by the Zip restore:
// the restored notes are shown and kept, the title keeps the former file, and closing
// offers to save.
TEST_F(ShellRestore, ZipCopyIsPlainAndItsRestoreKeepsTheFileButShowsTheRestoredData) {
    const QString zip = sicherungen(QStringLiteral("Sicherung.zip"));
    laufen(jahrgang10, [&](THauptForm& f) {
        f.MemoNotizen->setPlainText(QStringLiteral("Notiz der Kopie"));
        boxen->answerText(zip);
        f.Aktion(QStringLiteral("MenuExtrasSicherungskopieZip"))->trigger();
        EXPECT_EQ(boxen->shown().size(), 1) << "no password question, no message";
        // With nothing remembered, the save box starts in the documents folder, and that folder is
        // what gets stored.
        EXPECT_EQ(gemerkt("PfadSicherung"),
                  Environment::instance().specialFolder(SpecialFolder::Documents) + QLatin1Char('/'))
            << "the folder read: none remembered yet";
    });
    int fehler = 0;
    // libzip opens the copy read-only without any password. On failure zip_open returns null and
    // sets fehler, which the assertion prints.
    zip_t* archiv = zip_open(QFile::encodeName(zip).constData(), ZIP_RDONLY, &fehler);
    ASSERT_NE(archiv, nullptr) << fehler;
    EXPECT_GT(zip_get_num_entries(archiv, 0), 0);
    zip_close(archiv);

    // Now the backups folder is remembered, so the restore's open box starts there.
    OrdnerMerken(QStringLiteral("PfadSicherung"), sicherungen());
    const QString andere = jahrgangAnlegen(QStringLiteral("Andere.jx7"));
    laufen(andere, [&](THauptForm& f) {
        boxen.get() = ScriptedDialogs();
        boxen->answerText(zip);
        boxen->answer(mrOk);
        f.Aktion(QStringLiteral("MenuExtrasWiederherstellenZip"))->trigger();
        ASSERT_EQ(boxen->shown().size(), 2);
        EXPECT_EQ(boxen->shown().first().text, sicherungen());
        EXPECT_EQ(boxen->shown().at(1).text, QStringLiteral("Wiederherstellung abgeschlossen"));
        EXPECT_EQ(gemerkt("PfadSicherung"), sicherungen());
        // The file name, title and registration stay those of Andere.jx7, while notes and data
        // come from the copy.
        EXPECT_EQ(AktJahrgangDatei, andere);
        EXPECT_TRUE(f.windowTitle().contains(QStringLiteral(" - Andere.jx7 - ")));
        EXPECT_EQ(registriert(QStringLiteral("Admin")), QStringList{QStringLiteral("Andere.jx7;Bearbeiten")});
        EXPECT_EQ(f.MemoNotizen->toPlainText(), QStringLiteral("Notiz der Kopie"));
        // The restored data counts as unsaved, so closing asks "Daten speichern?" and "Cancel"
        // keeps the window open.
        EXPECT_TRUE(JahrgangGeaendert);

        f.MemoNotizen->moveCursor(QTextCursor::End);
        // Text typed at the end of the restored notes updates JahrgangNotizen at once.
        QTest::keyClicks(f.MemoNotizen, QStringLiteral(" ergaenzt"));
        EXPECT_EQ(JahrgangNotizen, QStringLiteral("Notiz der Kopie ergaenzt"));

        boxen.get() = ScriptedDialogs();
        boxen->answerCancel();
        EXPECT_FALSE(f.close());
        EXPECT_EQ(boxen->shownTexts(), QStringList{QStringLiteral("Daten speichern?")});
    });
}

TEST_F(ShellRestore, ARestoreThatFailsSaysSoAndChangesNothing) {
    const QString kaputt = folder->writeFile(QStringLiteral("Sicherungen/Sicherung.jx7"), "kein Jahrgang");
    laufen(jahrgang10, [&](THauptForm& f) {
        JahrgangGeaendert = false;
        const int faecher = FaecherDatei->Arr.AnzFaecher;
        boxen->answerText(kaputt);
        boxen->answerCancel(); // the password prompt for what is no container of ours
        // OK answers the failure box that follows the cancelled prompt.
        boxen->answer(mrOk);
        f.Aktion(QStringLiteral("MenuExtrasWiederherstellen"))->trigger();
        EXPECT_EQ(boxen->shownTexts().last(), QStringLiteral("Wiederherstellung fehlgeschlagen"));
        EXPECT_EQ(FaecherDatei->Arr.AnzFaecher, faecher);
        EXPECT_FALSE(JahrgangGeaendert);
        EXPECT_EQ(f.MemoNotizen->toPlainText(), QStringLiteral("Notiz des Generators"));
    });
}

// The Datei restore opens the chosen copy as the year group and remembers its folder
// for the next run.
TEST_F(ShellRestore, DateiRestoreOpensTheCopyAndTheFolderSurvivesARestart) {
    const QString kopie = sicherungen(QStringLiteral("Kopie.jx7"));
    // A copy of jahrgang10 in the backups folder to restore from.
    QFile::copy(jahrgang10, kopie);
    laufen(jahrgang10, [&](THauptForm& f) {
        boxen->answerText(kopie);
        boxen->answer(mrOk);
        f.Aktion(QStringLiteral("MenuWiederherstellen"))->trigger();
        EXPECT_EQ(boxen->shown().first().caption, QStringLiteral("Jahrgangsdatei öffnen"));
        EXPECT_EQ(boxen->shown().at(1).text,
                  QStringLiteral("Vorhandene Daten werden überschrieben.\n\rWollen Sie das wirklich?"));
        EXPECT_EQ(AktJahrgangDatei, kopie);
        EXPECT_TRUE(f.windowTitle().contains(QStringLiteral(" - Kopie.jx7 - ")));
    });
    // The second run opens jahrgang10 again. Its cancelled open box starts in the backups folder
    // remembered by the first run.
    laufen(jahrgang10, [&](THauptForm& f) {
        boxen.get() = ScriptedDialogs();
        boxen->answerCancel();
        f.Aktion(QStringLiteral("MenuWiederherstellen"))->trigger();
        EXPECT_EQ(boxen->shown().first().text, sicherungen());
        EXPECT_EQ(AktJahrgangDatei, jahrgang10);
    });
}

// The old password is asked only when one is set that is not the default; a new
// password counts as a change, the same one does not.
TEST_F(ShellRestore, PasswordChangeAsksTheOldOneOnlyForAnOwnPassword) {
    const struct Fall {
        const char* name;
        QString vorher;
        bool altGefragt;
    } faelle[] = {
        {"default password", QStringLiteral("quelbron"), false},
        {"own password", QStringLiteral("eigenes Passwort"), true},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        laufen(jahrgang10, [&](THauptForm& f) {
            boxen.get() = ScriptedDialogs();
            JahrgangPasswort = fall.vorher;
            JahrgangGeaendert = false;
            // Starts with the opposite of the expected value, so the check also fails if the
            // dialog step never ran.
            bool altGefragt = !fall.altGefragt;
            // First dialog: the same password as before. Second dialog: a new one, entered with
            // the former password as the old one.
            fenster.script({neuesPasswort(fall.vorher, fall.vorher, &altGefragt)});
            f.Aktion(QStringLiteral("MenuPasswortAendern"))->trigger();
            EXPECT_EQ(altGefragt, fall.altGefragt);
            EXPECT_FALSE(JahrgangGeaendert) << "the same password changes nothing";

            fenster.script({neuesPasswort(QStringLiteral("ganz neues Passwort"), fall.vorher)});
            f.Aktion(QStringLiteral("MenuPasswortAendern"))->trigger();
            EXPECT_TRUE(fenster.allShown());
            EXPECT_EQ(JahrgangPasswort, QStringLiteral("ganz neues Passwort"));
            EXPECT_TRUE(JahrgangGeaendert);
            fenster.script({});
            JahrgangPasswort = QStringLiteral("quelbron"); // the next run opens the file with it
        });
    }
}

} // namespace
