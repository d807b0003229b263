// The update items of the start window: the update assistant's installer starts
// only as the verified copy, and the launcher then closes.
#include "foundation/crypto/signature_check.h"
#include "foundation/files/paths.h"
#include "foundation/net/update_assistant.h"
#include "foundation/ui/update_assistant_window.h"
#include "launcher/ui/start_window.h"
#include "tests/launcher/service_fixture.h"
#include "tests/support/scripted_windows.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>

namespace {

class LauncherUpdateInstallers : public LauncherServiceWorld {
protected:
    void SetUp() override {
        LauncherServiceWorld::SetUp();
        // Resets the shared UpdateZustand before each test, so a setup path or module left by an
        // earlier test cannot steer UpdateClick in this one; each test sets SetupZurueck itself.
        UpdateZustand = TUpdateZustand{};
    }
    void TearDown() override {
        // Resets the state again before the base teardown, so later tests in the run also start
        // from an empty update state.
        UpdateZustand = TUpdateZustand{};
        LauncherServiceWorld::TearDown();
    }
    // The assistant opens for the module and is closed at once; a setup confirmed
    // earlier in the run is what it hands back.
    void assistentSchliessen(int& aModul) {
        // Every dialog opened while this script is installed must be the update assistant. It
        // copies the module the assistant was opened for into aModul and closes it with Rejected,
        // so the caller can compare that number after the trigger.
        fenster.every([&aModul](QDialog& d) {
            EXPECT_NE(dynamic_cast<TFormUpdates*>(&d), nullptr);
            // Read inside the callback, so it is the module at the moment the assistant is open,
            // not whatever UpdateZustand holds after the click returns.
            aModul = UpdateZustand.Modul;
            return int(QDialog::Rejected);
        });
    }
    // Writes a small shell script named setupse7.run into the update download folder, signed by
    // aSigner. Passing SetupHerausgeber gives a file the check accepts; any other signer drives
    // the refusal path.
    QString setup(const QString& aSigner) const {
        return serviceSignedFile(PfadUpdatesDownload + QStringLiteral("/setupse7.run"), "#!/bin/sh\necho setup\n",
                                 aSigner);
    }
    // Exact text of the box that must come before any installer starts; the OK or Cancel answer to
    // it decides whether the launcher starts the copy and closes.
    const QString m_warnung = QStringLiteral("Zur Installation des Updates wird das Programm geschlossen.");
    // Scripted windows shared by the tests through assistentSchliessen; they must still exist
    // while the item or UpdateClick runs.
    ScriptedWindows fenster;
};

// Each of the three update items must open the assistant for its own module number, 1 to 3, and,
// with nothing downloaded, show no box afterwards.
TEST_F(LauncherUpdateInstallers, MenuItemsReachTheAssistantOfTheirModule) {
    TFormStart start;
    ASSERT_NE(start.MenuUpdates, nullptr);
    EXPECT_EQ(start.MenuUpdates->title(), QStringLiteral("&Updates"));
    const QList<QPair<QAction*, int>> punkte = {
        {start.UpdateStundenplan1, 1}, {start.UpdateOberstufe1, 2}, {start.UpdatePruefungsplanung1, 3}};
    EXPECT_EQ(start.UpdateStundenplan1->text(), QStringLiteral("&Stundenplan"));
    EXPECT_EQ(start.UpdateOberstufe1->text(), QStringLiteral("&Oberstufenverwaltung"));
    EXPECT_EQ(start.UpdatePruefungsplanung1->text(), QStringLiteral("&Prüfungsplanung Sek. I"));
    for (const auto& [punkt, modul] : punkte) {
        // Reset to 0 on each round, so a module recorded for the previous item cannot make this
        // comparison pass.
        int geoeffnet = 0;
        assistentSchliessen(geoeffnet);
        // No answers are queued, so any box shown would be recorded; shown() must stay empty
        // because SetUp left SetupZurueck empty.
        ScopedDialogs boxen;
        punkt->trigger();
        EXPECT_EQ(geoeffnet, modul);
        EXPECT_TRUE(boxen->shown().isEmpty()); // nothing downloaded: nothing more
    }
    // The other new items are in their menus.
    EXPECT_EQ(start.MitteilungenAnzeigen1->text(), QStringLiteral("Mitteilungen anzeigen"));
    EXPECT_EQ(start.FernwartungStarten1->text(), QStringLiteral("Fernwartung starten"));
    EXPECT_EQ(start.FernwartungHerunterladen1->text(), QStringLiteral("Fernwartung herunterladen"));
    EXPECT_EQ(start.Systeminfo1->text(), QStringLiteral("Systeminfo"));
    const QList<QAction*> leiste = start.menuBar()->actions();
    // Extras must sit directly before System in the menu bar: for example, Extras at index 3
    // passes only if System is at index 4.
    EXPECT_EQ(leiste.indexOf(start.MenuExtras->menuAction()) + 1, leiste.indexOf(start.MenuSystem->menuAction()));
}

TEST_F(LauncherUpdateInstallers, OkStartsTheVerifiedCopyAndClosesTheLauncher) {
    // A setup signed by the expected publisher, returned by the assistant as if confirmed earlier
    // in the run.
    UpdateZustand.SetupZurueck = setup(QString::fromLatin1(SetupHerausgeber));
    // An empty path means the signed file could not be made; stop here rather than test the click
    // with no installer.
    ASSERT_FALSE(UpdateZustand.SetupZurueck.isEmpty());
    TFormStart start;
    start.show();
    // Counts Geschlossen, so the test can prove the launcher closed itself exactly once after
    // starting the installer.
    QSignalSpy geschlossen(&start, &TFormStart::Geschlossen);
    int modul = 0;
    assistentSchliessen(modul);
    ScopedDialogs boxen;
    boxen->answer(mrOk);
    start.UpdateClick(3);
    EXPECT_EQ(boxen->shownTexts(), QStringList{m_warnung});
    EXPECT_EQ(boxen->shown()[0].buttons, mbOKCancel);
    ASSERT_EQ(folder->shell.calls.size(), 1);
    const RecordingShell::Call& aufruf = folder->shell.calls[0];
    EXPECT_EQ(aufruf.verb, QStringLiteral("start"));
    // The started target differs from the downloaded path but keeps its file name, so the launcher
    // starts a copy of the checked file, not the file in the download folder.
    EXPECT_NE(aufruf.target, UpdateZustand.SetupZurueck);
    EXPECT_EQ(QFileInfo(aufruf.target).fileName(), QStringLiteral("setupse7.run"));
    EXPECT_EQ(geschlossen.count(), 1);
    EXPECT_FALSE(start.isVisible());
}

TEST_F(LauncherUpdateInstallers, CancelStartsNothingAndTheLauncherStays) {
    UpdateZustand.SetupZurueck = setup(QString::fromLatin1(SetupHerausgeber));
    TFormStart start;
    start.show();
    int modul = 0;
    assistentSchliessen(modul);
    ScopedDialogs boxen;
    boxen->answer(mrCancel);
    // With Cancel no shell call may happen, the window stays open and the downloaded file is left
    // in place.
    start.UpdateClick(1);
    EXPECT_EQ(boxen->shownTexts(), QStringList{m_warnung});
    EXPECT_TRUE(folder->shell.calls.isEmpty());
    EXPECT_TRUE(start.isVisible());
    EXPECT_TRUE(QFile::exists(UpdateZustand.SetupZurueck));
}

TEST_F(LauncherUpdateInstallers, ABadSignatureShowsOnlyTheChecksBox) {
    // Signed by another publisher, so the signature check must refuse before the warning box, even
    // though OK is queued.
    UpdateZustand.SetupZurueck = setup(QStringLiteral("Andere Firma GmbH"));
    TFormStart start;
    start.show();
    int modul = 0;
    assistentSchliessen(modul);
    ScopedDialogs boxen;
    boxen->answer(mrOk);
    start.UpdateClick(2);
    // Exactly one box: the check's message. Asserted before indexing [0], and it shows the warning
    // box never came.
    ASSERT_EQ(boxen->shownTexts().size(), 1);
    EXPECT_TRUE(boxen->shownTexts()[0].startsWith(QStringLiteral("Die Datei\r\n") + UpdateZustand.SetupZurueck));
    EXPECT_TRUE(boxen->shownTexts()[0].endsWith(QStringLiteral("Morlitz Software GmbH stammt.")));
    EXPECT_TRUE(folder->shell.calls.isEmpty());
    EXPECT_TRUE(start.isVisible());
}

} // namespace
