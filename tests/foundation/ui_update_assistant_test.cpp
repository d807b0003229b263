/*
 * Drives the update assistant window TFormUpdates with real clicks and keys against the local
 * server of UpdateServerTest, which answers each route only for the user and password given with
 * it. SetUp sets the state to NW, clears the shared UpdateZustand and serves the update list.
 * run() then calls UpdateAssistentAufrufen, hands each shown window to a test's driver and returns
 * the setup path the call gives back. ScopedDialogs answers message boxes from its queue and
 * records their texts. Drivers type the access data, search, then download, the order the window
 * needs.
 */
#include "foundation/ui/update_assistant_window.h"

#include "foundation/files/basic_data.h"
#include "foundation/files/paths.h"
#include "foundation/net/update_assistant.h"
#include "tests/foundation/update_fixture.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/scripted_windows.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Five CRLF lines per offer: version, a number, a date, the setup name and its size. The block
// after "Bundesland=Nw" is the offer expected for state NW.
const QByteArray kText = "7.3\r\n1200\r\n01.03.2026\r\nsetupse7.run\r\n12 MB\r\n"
                         "Bundesland=Nw\r\n7.4\r\n1201\r\n02.03.2026\r\nsetupse7nw.run\r\n13 MB\r\n";

// The window as the user sees it, driven through the modal runner.
class UpdateAssistantWindowTest : public UpdateServerTest {
protected:
    void SetUp() override {
        UpdateServerTest::SetUp();
        // UpdateZustand is global, so each test starts from a blank one.
        UpdateZustand = TUpdateZustand{};
        Grunddaten.Bundesland = 10; // NW
        server->route("/texte/se7/updatese7.txt", {200, kText, kUser, kPass});
    }
    void TearDown() override {
        // Grunddaten is global as well and is reset after each test.
        Grunddaten = TGrunddaten{};
        UpdateServerTest::TearDown();
    }

    // Runs the assistant; drive gets the window once it is shown.
    QString run(const std::function<void(TFormUpdates&)>& drive) {
        // Registers the handler for every window the call shows, not only the first.
        fenster.every([&](QDialog& d) {
            // Each window here is taken to be the assistant; any other dialog type makes the
            // reference cast throw std::bad_cast.
            auto& form = dynamic_cast<TFormUpdates&>(d);
            drive(form);
            // A window the driver left open without a result ends as Rejected; otherwise its own
            // result goes back to the modal run.
            if (form.isVisible() && form.result() == 0)
                return int(QDialog::Rejected);
            return form.result();
        });
        QString setup;
        // setup receives the path the call hands back and stays empty when it hands none.
        UpdateAssistentAufrufen(3, setup);
        return setup;
    }
    static void typeAccess(TFormUpdates& f, const QString& user, const QString& pass) {
        // Cleared first so that the typed text replaces whatever the fields held.
        f.EditBenutzer->clear();
        QTest::keyClicks(f.EditBenutzer, user);
        f.EditPasswort->clear();
        QTest::keyClicks(f.EditPasswort, pass);
    }
    // The setup and its .sig both demand user; passing a name other than kUser makes the server
    // refuse the typed access data.
    void offerSetup(const QByteArray& body, const QString& user = kUser) {
        server->route("/downloads/se7/setupse7nw.run", {200, body, user, kPass});
        server->route("/downloads/se7/setupse7nw.run.sig", {200, "signatur", user, kPass});
    }
    // The path at which a downloaded setup is expected.
    QString target() const { return PfadUpdatesDownload + QStringLiteral("/Se/setupse7nw.run"); }

    static inline const QString kUser = QStringLiteral("schule");
    static inline const QString kPass = QStringLiteral("pass");
    ScriptedWindows fenster;
};

TEST_F(UpdateAssistantWindowTest, SearchWithoutAccessDataAsksForThemOnTheirPage) {
    ScopedDialogs dialogs;
    // One OK for each of the two prompts below.
    dialogs->answer(mrOk);
    dialogs->answer(mrOk);
    run([&](TFormUpdates& f) {
        // With nothing typed, the first prompt asks for the user name and the window turns to the
        // access page.
        QTest::mouseClick(f.ButtonSuchen, Qt::LeftButton);
        EXPECT_EQ(f.PageControl->currentWidget(), f.TabZugangsdaten);
        QTest::keyClicks(f.EditBenutzer, kUser);
        // Back on the download page with only a user name, the second search asks for the
        // password.
        f.PageControl->setCurrentWidget(f.TabDownload);
        QTest::mouseClick(f.ButtonSuchen, Qt::LeftButton);
        EXPECT_EQ(f.PageControl->currentWidget(), f.TabZugangsdaten);
        EXPECT_FALSE(f.ButtonHerunterladen->isVisibleTo(&f));
    });
    EXPECT_EQ(dialogs->shownTexts(), (QStringList{QStringLiteral("Bitte geben Sie erst einen Benutzernamen ein!"),
                                                  QStringLiteral("Bitte geben Sie erst ein Passwort ein!")}));
    // Neither search reaches the server.
    EXPECT_TRUE(server->requests().isEmpty());
}

TEST_F(UpdateAssistantWindowTest, SearchShowsTheOfferOfTheInstallationsState) {
    ScopedDialogs dialogs;
    run([&](TFormUpdates& f) {
        typeAccess(f, kUser, kPass);
        QTest::mouseClick(f.ButtonSuchen, Qt::LeftButton);
        // The NW block of kText is shown, not the first one.
        EXPECT_EQ(f.LabelVersionNeu->text(), QStringLiteral("7.4 (02.03.2026)"));
        EXPECT_EQ(f.LabelSetup->text(), QStringLiteral("setupse7nw.run (13 MB)"));
        EXPECT_TRUE(f.ButtonHerunterladen->isVisibleTo(&f));
        // Without administrator rights another setup is offered.
        QTest::mouseClick(f.CheckBoxUser, Qt::LeftButton);
        EXPECT_EQ(f.LabelSetup->text(), QStringLiteral("setupse7nwuser (13 MB)"));
        EXPECT_EQ(UpdateZustand.SetupName, QStringLiteral("setupse7nwuser"));
    });
    EXPECT_EQ(server->requestsFor("/texte/se7/updatese7.txt").size(), 4); // two searches, each challenged once
    // The last fetch carries the fixed user-agent string compared here.
    EXPECT_EQ(server->requestsFor("/texte/se7/updatese7.txt").last().userAgent, QByteArray("Taveno"));
}

TEST_F(UpdateAssistantWindowTest, ServerNamesThatAreNoBareFileNamesAreNotOffered) {
    // A setup name with directory parts, so the search ends without an offer.
    server->route("/texte/se7/updatese7.txt", {200, "7.3\n1\nd\n../../.bashrc\nr\n", kUser, kPass});
    ScopedDialogs dialogs;
    run([&](TFormUpdates& f) {
        typeAccess(f, kUser, kPass);
        QTest::mouseClick(f.ButtonSuchen, Qt::LeftButton);
        EXPECT_FALSE(f.ButtonHerunterladen->isVisibleTo(&f));
        // No setup name is kept from the refused line.
        EXPECT_TRUE(UpdateZustand.SetupName.isEmpty());
    });
}

TEST_F(UpdateAssistantWindowTest, DownloadConfirmedHandsTheSetupBackAndKeepsTheAccessData) {
    // 300000 bytes, checked again below as the saved size.
    offerSetup(QByteArray(300000, 's'));
    ScopedDialogs dialogs;
    dialogs->answer(mrOk); // "Update wird installiert."
    const QString setup = run([&](TFormUpdates& f) {
        typeAccess(f, kUser, kPass);
        QTest::mouseClick(f.ButtonSuchen, Qt::LeftButton);
        QTest::mouseClick(f.ButtonHerunterladen, Qt::LeftButton);
    });
    // The call returns the path under PfadUpdatesDownload/Se.
    EXPECT_EQ(setup, target());
    EXPECT_EQ(QFileInfo(target()).size(), 300000);
    // The signature is saved beside the setup with the .sig suffix.
    EXPECT_EQ(readFileBytes(target() + QStringLiteral(".sig")), QByteArray("signatur"));
    EXPECT_EQ(dialogs->shownTexts(), QStringList{QStringLiteral("Update wird installiert.")});
    // The completed download stored the typed access data, read back here.
    QString user, pass;
    UpdateZugangsdatenLesen(user, pass);
    EXPECT_EQ(user, kUser);
    EXPECT_EQ(pass, kPass);
    // A later call of the same run still hands it back.
    EXPECT_EQ(run([](TFormUpdates&) {}), target());
}

// The setup's HEAD fails: no download, no setup, the panel stays hidden.
TEST_F(UpdateAssistantWindowTest, FailedHeadEndsTheDownloadWithItsMessage) {
    // Start of the message shown when the HEAD's certificate check fails; it is compared by
    // prefix.
    const QString zertifikat = QStringLiteral("Die sichere Verbindung zu 127.0.0.1 konnte nicht geprüft werden.");
    const struct Case {
        const char* name;
        QString setupUser; // the server's user for the setup
        bool trustServer;  // for the HEAD
        QString text;      // the box shown (its beginning)
        bool onAccessPage;
    } cases[] = {
        {"wrong access data", QStringLiteral("anderer"), true, QStringLiteral("Die Zugangsdaten sind ungültig!"), true},
        {"certificate not trusted", kUser, false, zertifikat, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // In the first case the server demands "anderer", so the typed kUser is refused and the
        // window turns to the access page.
        offerSetup("x", c.setupUser);
        ScopedDialogs dialogs;
        dialogs->answer(mrOk);
        const QString setup = run([&](TFormUpdates& f) {
            typeAccess(f, kUser, kPass);
            QTest::mouseClick(f.ButtonSuchen, Qt::LeftButton);
            // Clearing the extra root certificates after the search makes only the download's HEAD
            // fail its TLS check.
            if (!c.trustServer)
                HttpZusatzStammzertifikateSetzen({});
            QTest::mouseClick(f.ButtonHerunterladen, Qt::LeftButton);
            EXPECT_EQ(f.PageControl->currentWidget() == f.TabZugangsdaten, c.onAccessPage);
            EXPECT_FALSE(f.PanelFortschritt->isVisibleTo(&f));
            EXPECT_FALSE(UpdateZustand.DownloadLaeuft);
        });
        // The test CA is trusted again for the next case.
        HttpZusatzStammzertifikateSetzen({ca().ca().certificate()});
        EXPECT_TRUE(setup.isEmpty());
        ASSERT_EQ(dialogs->shown().size(), 1);
        EXPECT_TRUE(dialogs->shown()[0].text.startsWith(c.text));
        // At most a challenge and the HEAD, and every request is a HEAD, so no GET was sent.
        EXPECT_TRUE(server->requestsFor("/downloads/se7/setupse7nw.run").size() <= 2); // HEAD (and its challenge)
        for (const auto& r : server->requestsFor("/downloads/se7/setupse7nw.run"))
            EXPECT_EQ(r.method, QByteArray("HEAD"));
    }
}

TEST_F(UpdateAssistantWindowTest, MissingSetupEndsWithFertigAndNoMessage) {
    ScopedDialogs dialogs;
    const QString setup = run([&](TFormUpdates& f) {
        typeAccess(f, kUser, kPass);
        QTest::mouseClick(f.ButtonSuchen, Qt::LeftButton);
        QTest::mouseClick(f.ButtonHerunterladen, Qt::LeftButton); // HEAD and GET answer 404
        // Both labels read "Fertig" although nothing arrived, and no box is shown.
        EXPECT_EQ(f.LabelStatus->text(), QStringLiteral("Fertig"));
        EXPECT_EQ(f.LabelSpeed->text(), QStringLiteral("Fertig"));
        EXPECT_FALSE(f.PanelFortschritt->isVisibleTo(&f));
    });
    EXPECT_TRUE(setup.isEmpty());
    EXPECT_TRUE(dialogs->shown().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(target()));
}

TEST_F(UpdateAssistantWindowTest, CancelledDownloadLeavesNothingBehind) {
    // 16 MiB, so the download is still running when the timer fires.
    offerSetup(QByteArray(16 * 1024 * 1024, 's'));
    ScopedDialogs dialogs;
    // The answer to the question the cancel button asks.
    dialogs->answer(mrYes); // "Download abbrechen?"
    // Starts true, so the test fails if the timer never runs.
    bool closedDuringDownload = true;
    const QString setup = run([&](TFormUpdates& f) {
        typeAccess(f, kUser, kPass);
        QTest::mouseClick(f.ButtonSuchen, Qt::LeftButton);
        // The user presses the cancel button while the blocks come in; closing is refused meanwhile.
        QTimer::singleShot(0, &f, [&] {
            // Closing during the download must be refused: the result stays 0 and the window stays
            // visible.
            f.reject();
            closedDuringDownload = f.result() != 0 || !f.isVisible();
            // Then the cancel button is pressed, and its question is answered Yes.
            QTest::mouseClick(f.ButtonAbbrechen, Qt::LeftButton);
        });
        f.show();
        // The timer must fire while this click's download is in progress, as the expectations
        // below require.
        QTest::mouseClick(f.ButtonHerunterladen, Qt::LeftButton);
        EXPECT_FALSE(f.PanelFortschritt->isVisibleTo(&f));
    });
    EXPECT_FALSE(closedDuringDownload);
    EXPECT_TRUE(setup.isEmpty());
    EXPECT_EQ(dialogs->shownTexts(), QStringList{QStringLiteral("Download abbrechen?")});
    EXPECT_FALSE(QFileInfo::exists(target()));
    // Neither the setup nor its partial .part file remains.
    EXPECT_FALSE(QFileInfo::exists(target() + QStringLiteral(".part")));
}

TEST_F(UpdateAssistantWindowTest, DeclinedConfirmationHandsNothingBack) {
    offerSetup("setup");
    ScopedDialogs dialogs;
    // Declines the install confirmation.
    dialogs->answer(mrCancel);
    const QString setup = run([&](TFormUpdates& f) {
        typeAccess(f, kUser, kPass);
        QTest::mouseClick(f.ButtonSuchen, Qt::LeftButton);
        QTest::mouseClick(f.ButtonHerunterladen, Qt::LeftButton);
        // The declined download has ended.
        EXPECT_FALSE(UpdateZustand.DownloadLaeuft);
    });
    EXPECT_TRUE(setup.isEmpty());
}

TEST_F(UpdateAssistantWindowTest, CallWritesTheInstallRecordAndShowsTheInstalledVersion) {
    // The version file written here is read when the call starts.
    QDir().mkpath(PfadUpdates);
    QFile version(PfadUpdates + QStringLiteral("/versionse.txt"));
    ASSERT_TRUE(version.open(QIODevice::WriteOnly));
    version.write("7.2\r\n1100\r\n01.09.2025\r\nx\r\n");
    version.close();
    ScopedDialogs dialogs;
    run([&](TFormUpdates& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Updateassistent"));
        // Version and date shown are taken from that file.
        EXPECT_EQ(f.LabelVersionInstalliert->text(), QStringLiteral("7.2 (01.09.2025)"));
        EXPECT_EQ(f.EditPasswort->echoMode(), QLineEdit::Password);
        // Opens the download folder through the fixture's shell, which records the call checked
        // below.
        QTest::mouseClick(f.ButtonOrdner, Qt::LeftButton);
    });
    // The call writes Install.ini into the Se download folder.
    EXPECT_TRUE(QFileInfo::exists(PfadUpdatesDownload + QStringLiteral("/Se/Install.ini")));
    ASSERT_EQ(folder->shell.calls.size(), 1);
    // Exactly one shell call, with the verb "explore".
    EXPECT_EQ(folder->shell.calls[0].verb, QStringLiteral("explore"));
}

} // namespace
