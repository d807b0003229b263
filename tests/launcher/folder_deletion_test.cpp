// Deleting the working folder, the data folder and an old data folder: the typed
// answer, the active data folder, the trash and the work folders of running programs.
#include "foundation/files/paths.h"
#include "foundation/files/work_folders.h"
#include "launcher/archive_files.h"
#include "launcher/data_folder_commands.h"
#include "launcher/ui/network_settings_window.h"
#include "tests/launcher/launcher_settings_fixture.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLockFile>
#include <QToolButton>

namespace {

// Fixture for the deletion commands; helpers give the expected question, move the data folder, and
// drive the network settings window.
class LauncherFolderDeletion : public LauncherSettingsWorld {
protected:
    QString deletionArbeitsFrage() const {
        // The expected question uses a CR LF line break and names the working folder with a
        // trailing slash.
        return QStringLiteral("Das komplette Verzeichnis \"%1/\" wird gelöscht.\r\nEs werden auch alle automatischen "
                              "Datensicherungen gelöscht.")
            .arg(PfadTemp);
    }
    // The data folder moved by "daten.txt" to aOrdner (+ "/Daten"), paths set anew.
    void deletionDatenVerlegen(const QString& aOrdner) {
        // The folder is written followed by CR LF. The data folder then becomes that folder plus
        // "/Daten", as the test at the end shows.
        folder->writeSystemFile(QStringLiteral("daten.txt"), aOrdner.toUtf8() + "\r\n");
        // Without this, PfadDaten would still hold the old path.
        pfadeSetzen();
    }
    // Opens the network settings and clicks "altes Datenverzeichnis löschen" when it can.
    void deletionAltesLoeschen(bool& aVorherAktiv, bool& aNachherAktiv) {
        settingsFenster(ModulEinstellungenZeigen, [&](QDialog& d) {
            auto& f = static_cast<TFormModulEinstellungen&>(d);
            // The label's state must always follow the button's state, both before and after the
            // click.
            aVorherAktiv = f.SpeedButtonLoeschen->isEnabled();
            EXPECT_EQ(f.LabelLoeschen->isEnabled(), aVorherAktiv);
            // The click happens only when the button is enabled. aNachherAktiv then shows whether
            // the deletion took the button away.
            if (aVorherAktiv)
                f.SpeedButtonLoeschen->click();
            aNachherAktiv = f.SpeedButtonLoeschen->isEnabled();
            EXPECT_EQ(f.LabelLoeschen->isEnabled(), aNachherAktiv);
        });
    }
};

// The typed answer counts regardless of case but untrimmed: "JA" and "Ja" confirm, while "JAA", a
// leading space, the empty answer and "nein" do not. Cancel refuses even with "ja" typed.
TEST_F(LauncherFolderDeletion, OnlyTheTypedJaConfirmsTheWorkingFolderDeletion) {
    const struct {
        const char* antwort;
        bool abbrechen;
        bool geloescht;
    } faelle[] = {{"ja", false, true},   {"JA", false, true},   {"Ja", false, true}, {"nein", false, false},
                  {"JAA", false, false}, {" ja", false, false}, {"", false, false},  {"ja", true, false}};
    for (const auto& f : faelle) {
        // Each case starts from an empty trash and an existing working folder, so the results of
        // one case cannot leak into the next.
        ASSERT_TRUE(QDir(PapierkorbOrdner()).removeRecursively());
        ASSERT_TRUE(QDir().mkpath(PfadTemp));
        ScopedDialogs boxen;
        boxen->answer(f.abbrechen ? mrCancel : mrOk, QString::fromLatin1(f.antwort));

        ArbeitsverzeichnisLoeschen();

        // Exactly one box is shown: the input question, preset with "nein".
        ASSERT_EQ(boxen->shown().size(), 1) << f.antwort;
        const auto& frage = boxen->shown().at(0);
        EXPECT_EQ(frage.what, QStringLiteral("input"));
        EXPECT_EQ(frage.caption, QStringLiteral("Warnung"));
        EXPECT_EQ(frage.preset, QStringLiteral("nein"));
        EXPECT_EQ(frage.text, deletionArbeitsFrage());
        // The trash holds the working folder's former path only when the deletion was confirmed.
        EXPECT_EQ(papierkorbPfade(), f.geloescht ? QStringList{PfadTemp} : QStringList{}) << f.antwort;
        EXPECT_EQ(QFileInfo::exists(PfadTemp), !f.geloescht) << f.antwort;
    }
}

TEST_F(LauncherFolderDeletion, TheDataFolderQuestionEndsInTwoFullStopsAndTheTrashGetsIt) {
    const QString datenOrdner = PfadDaten;
    ScopedDialogs boxen;
    boxen->answerText(QStringLiteral("ja"));

    DatenverzeichnisLoeschen();

    EXPECT_EQ(boxen->shownTexts(),
              QStringList{QStringLiteral("Das komplette Datenverzeichnis \"%1/\" wird gelöscht..").arg(datenOrdner)});
    // The trash records the former path of the data folder.
    EXPECT_EQ(papierkorbPfade(), QStringList{datenOrdner});
    // The folder itself now lies in the trash's "files" sub-folder.
    EXPECT_TRUE(QFileInfo(PapierkorbOrdner() + QStringLiteral("/files/Daten")).isDir());
    EXPECT_FALSE(QFileInfo::exists(datenOrdner));
}

TEST_F(LauncherFolderDeletion, AMissingFolderIsReportedAndNothingAsked) {
    const QString temp = PfadTemp;
    ASSERT_TRUE(QDir(temp).removeRecursively());
    const QString datenOrdner = folder->root() + QStringLiteral("/Fehlt/Daten");
    // PfadDaten is set straight to a folder that does not exist.
    PfadDaten = datenOrdner;
    ScopedDialogs boxen;
    // One OK for each of the two reports.
    boxen->answer(mrOk);
    boxen->answer(mrOk);

    ArbeitsverzeichnisLoeschen();
    DatenverzeichnisLoeschen();

    // Neither message ends in a slash, and no question is asked for either folder.
    EXPECT_EQ(boxen->shownTexts(),
              (QStringList{QStringLiteral("Das Verzeichnis \"%1\" existiert nicht.").arg(temp),
                           QStringLiteral("Das Verzeichnis \"%1\" existiert nicht.").arg(datenOrdner)}));
    EXPECT_TRUE(folder->shell.calls.isEmpty());
    EXPECT_TRUE(papierkorbPfade().isEmpty());
}

TEST_F(LauncherFolderDeletion, AWorkFolderOfARunningProgramBlocksTheWorkingFolderDeletion) {
    // makeFolder takes a path relative to the fixture root, hence the root and its slash are cut
    // off the front.
    const QString arbeit =
        folder->makeFolder(PfadTemp.mid(folder->root().size() + 1) + QStringLiteral("/Se_1234567890"));
    QLockFile laufend(arbeit + QLatin1Char('/') + TArbeitsordner::Sperrdateiname());
    // The lock is taken with no wait and held by this test, standing in for a running program.
    ASSERT_TRUE(laufend.tryLock(0));
    {
        ScopedDialogs boxen;
        boxen->answer(mrOk);
        ArbeitsverzeichnisLoeschen();
        // While the lock is held, the command refuses before any question and touches neither the
        // shell nor the trash.
        EXPECT_EQ(boxen->shownTexts(), QStringList{QStringLiteral(
                                           "Das Arbeitsverzeichnis wird noch von einem laufenden Programm benutzt.")});
        EXPECT_TRUE(folder->shell.calls.isEmpty());
        EXPECT_TRUE(papierkorbPfade().isEmpty());
    }
    // Once the program has ended, its lock file left behind no longer counts.
    laufend.unlock();
    // A lock file with content but no holder; the command must not count it as in use.
    folder->writeFile(arbeit.mid(folder->root().size() + 1) + QLatin1Char('/') + TArbeitsordner::Sperrdateiname(),
                      "4711");
    ScopedDialogs boxen;
    boxen->answerText(QStringLiteral("JA"));
    ArbeitsverzeichnisLoeschen();
    EXPECT_EQ(boxen->shownTexts(), QStringList{deletionArbeitsFrage()});
    EXPECT_EQ(papierkorbPfade(), QStringList{PfadTemp});
}

TEST_F(LauncherFolderDeletion, TheLaunchersOwnWorkFolderDoesNotBlock) {
    // The launcher's own work folder exists inside the working folder, yet it does not block the
    // deletion.
    const QString eigener = ArchivArbeitsordner();
    ASSERT_TRUE(QFileInfo(eigener).isDir());
    ScopedDialogs boxen;
    boxen->answerText(QStringLiteral("ja"));
    ArbeitsverzeichnisLoeschen();
    EXPECT_EQ(boxen->shownTexts(), QStringList{deletionArbeitsFrage()});
    EXPECT_EQ(papierkorbPfade(), QStringList{PfadTemp});
}

TEST_F(LauncherFolderDeletion, TheActiveDataFolderIsNotDeletedAsTheOldOneHoweverItIsSpelled) {
    folder->makeFolder(QStringLiteral("Server"));
    // A link to the program folder, so that the active data folder can be spelled through it.
    ASSERT_TRUE(QFile::link(folder->programFolder(), folder->root() + QStringLiteral("/Verweis")));
    const struct {
        const char* fall;
        QString datenTxt; // empty: no daten.txt
    } faelle[] = {
        {"the program folder's own", QString()},
        {"spelled through a link", folder->root() + QStringLiteral("/Verweis")},
        {"spelled with ..", folder->root() + QStringLiteral("/Server/../Programm")},
    };
    for (const auto& f : faelle) {
        // Each case starts without "daten.txt".
        QFile::remove(folder->systemFolder() + QStringLiteral("/daten.txt"));
        if (!f.datenTxt.isEmpty())
            deletionDatenVerlegen(f.datenTxt);
        else
            pfadeSetzen();
        ScopedDialogs boxen;
        // The one OK closes the refusal.
        boxen->answer(mrOk);
        bool vorher = false;
        bool nachher = false;
        deletionAltesLoeschen(vorher, nachher);
        // The button is enabled, and still enabled after the click, because the folder is refused.
        EXPECT_TRUE(vorher) << f.fall;
        EXPECT_TRUE(nachher) << f.fall;
        // The expected text joins the program folder and "Daten" with no slash in between.
        EXPECT_EQ(
            boxen->shownTexts(),
            QStringList{QStringLiteral("Das Verzeichnis \"%1Daten\" ist noch aktiv und kann nicht gelöscht werden.")
                            .arg(folder->programFolder())})
            << f.fall;
        EXPECT_TRUE(folder->shell.calls.isEmpty()) << f.fall;
        EXPECT_TRUE(papierkorbPfade().isEmpty()) << f.fall;
    }
}

TEST_F(LauncherFolderDeletion, AnOldDataFolderGoesIntoTheTrashAndItsButtonOff) {
    deletionDatenVerlegen(folder->makeFolder(QStringLiteral("Server")));
    const QString alt = folder->dataFolder();
    {
        // Cancel keeps it.
        ScopedDialogs boxen;
        boxen->answerCancel();
        // These hold whatever the window reports.
        bool vorher = false;
        bool nachher = false;
        deletionAltesLoeschen(vorher, nachher);
        // After the cancel, the button stays enabled and nothing goes to the trash.
        EXPECT_TRUE(nachher);
        EXPECT_EQ(boxen->shownTexts(),
                  QStringList{QStringLiteral("Das komplette Verzeichnis \"%1/\" wird gelöscht.").arg(alt)});
        EXPECT_TRUE(papierkorbPfade().isEmpty());
    }
    ScopedDialogs boxen;
    boxen->answer(mrOk);
    bool vorher = false;
    // Starts true, so the false read below must come from the window and not from this initial
    // value.
    bool nachher = true;
    deletionAltesLoeschen(vorher, nachher);
    EXPECT_TRUE(vorher);
    EXPECT_FALSE(nachher);
    EXPECT_EQ(papierkorbPfade(), QStringList{alt});
    EXPECT_FALSE(QFileInfo::exists(alt));

    // The next opening finds it gone.
    deletionAltesLoeschen(vorher, nachher);
    EXPECT_FALSE(vorher);
}

TEST_F(LauncherFolderDeletion, AnOldDataFolderThatHoldsTheActiveOneIsRefused) {
    // The active data folder now lies inside the old one, in "Innen/Daten".
    deletionDatenVerlegen(folder->makeFolder(QStringLiteral("Programm/Daten/Innen")));
    ASSERT_EQ(PfadDaten, folder->dataFolder() + QStringLiteral("/Innen/Daten"));
    ScopedDialogs boxen;
    boxen->answer(mrOk);
    // The old folder holds the active one, so the command refuses and returns false.
    EXPECT_FALSE(AltesDatenverzeichnisLoeschen());
    // The refusal names the old folder with no trailing slash, and neither the shell nor the trash
    // is touched.
    EXPECT_EQ(boxen->shownTexts(),
              QStringList{QStringLiteral("Das Verzeichnis \"%1\" ist noch aktiv und kann nicht gelöscht werden.")
                              .arg(folder->dataFolder())});
    EXPECT_TRUE(folder->shell.calls.isEmpty());
    EXPECT_TRUE(papierkorbPfade().isEmpty());
}

} // namespace
