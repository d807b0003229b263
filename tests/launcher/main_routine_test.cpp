/*
 * Runs the launcher's main routine end to end with scripted sign-in windows and scripted message
 * boxes. The fixture installs a start-window driver; once the window is active and its first
 * activation has run, the driver records the user panel, the state panel and the title, then hands
 * the window to the test's own steps. ScriptedWindows answers the modal dialogs in script order,
 * and ScopedDialogs answers the boxes from a queue and records what they showed. The tests cover
 * signing in with a token, with the command line or with the dialog, the step boxes of test mode,
 * the default users, the basic-data hint, ending the program, changing the user, and how the users
 * file is written back.
 */
#include "foundation/files/paths.h"
#include "foundation/ui/login_dialog.h"
#include "foundation/users/user_session.h"
#include "foundation/users/users.h"
#include "launcher/launcher_state.h"
#include "launcher/single_instance.h"
#include "launcher/ui/main_routine.h"
#include "launcher/ui/menu_tree.h"
#include "launcher/ui/recent_tile_frame.h"
#include "launcher/ui/start_window.h"
#include "tests/launcher/launcher_fixture.h"
#include "tests/support/scripted_windows.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLockFile>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace {

class LauncherMainRoutine : public LauncherWorld {
protected:
    void SetUp() override {
        LauncherWorld::SetUp();
        // The default is an empty script. Tests that expect the sign-in dialog script it again
        // before the run.
        fenster.script({});
    }

    // Runs the main routine; the start window is handed to aBediener once it is
    // active and its first activation has run.
    int ausfuehren(const QStringList& aArgumente, const std::function<void(TFormStart&)>& aBediener = {}) {
        // Reset for each run, so a test that runs the routine more than once sees only whether the
        // last run showed the start window.
        gezeigt = false;
        // The driver captures this and aBediener by value and is called from inside
        // ModulverwaltungAusfuehren, while the start window exists.
        StartfensterBedienerSetzen([this, aBediener](TFormStart& f) {
            gezeigt = true;
            EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
            EXPECT_TRUE(QTest::qWaitFor([&f] { return f.AktivierungGelaufen(); }));
            // Pending events are handled before the panels are read, so the texts are the ones the
            // activation set.
            QCoreApplication::processEvents();
            benutzerText = f.PanelBenutzer->text();
            bundeslandText = f.PanelBundesland->text();
            titel = f.windowTitle();
            if (aBediener)
                aBediener(f);
        });
        // The routine's exit code: the tests expect 0, and 1 when the users file cannot be read.
        return ModulverwaltungAusfuehren(aArgumente);
    }

    // A valid token of the user in the per-user folder, as an earlier sign-in left it.
    void angemeldetGewesen(const QString& aBenutzer) {
        // The paths are set only for this helper, so that DateiLastUser and DateiUserToken point
        // into the per-user folder. Session and paths are reset afterwards, so the routine starts
        // with nothing but these two files.
        pfadeSetzen();
        Benutzersitzung.FUserName = aBenutzer;
        Benutzersitzung.ErzeugeUserToken();
        LetztenBenutzerSpeichern(aBenutzer, DateiLastUser);
        UserTokenSpeichern(Benutzersitzung.FUserToken, DateiUserToken);
        Benutzersitzung = TUserSession();
        PfadeZuruecksetzen();
    }

    // The sign-in files as the routine left them; true when the token is valid for the user.
    bool tokenGueltigFuer(const QString& aBenutzer) {
        TUserSession sitzung;
        // Reads through the paths lokal gives, so the check does not depend on the path globals
        // the routine leaves behind.
        sitzung.FUserName = LetztenBenutzerLesen(lokal(QStringLiteral("LastUser.txt")));
        sitzung.FUserToken = UserTokenLesen(lokal(QStringLiteral("UserToken.json")));
        return sitzung.FUserName == aBenutzer && sitzung.PruefeUserToken();
    }

    static void anmeldenIm(QDialog& d, const QString& aName, const QString& aPasswort) {
        // dynamic_cast to a reference throws when the scripted window is not the sign-in dialog,
        // and the test fails.
        auto& form = dynamic_cast<TFormPasswort&>(d);
        form.ComboBoxNamen->setCurrentText(aName);
        QTest::keyClicks(form.EditPasswort, aPasswort);
        QTest::mouseClick(form.ButtonOk, Qt::LeftButton);
    }

    QString pw() const { return QStringLiteral("/password:") + standardPasswort(); }

    ScriptedWindows fenster;
    bool gezeigt = false;
    QString benutzerText;
    QString bundeslandText;
    QString titel;
};

TEST_F(LauncherMainRoutine, AValidTokenSignsInWithoutDialogWhoeverTheCommandLineNames) {
    standardBenutzer();
    grundIni(13);
    angemeldetGewesen(QStringLiteral("Admin"));
    ScopedDialogs boxen;

    // The stored token of "Admin" wins over "/user:Gast", so no dialog is shown and no box.
    EXPECT_EQ(ausfuehren({QStringLiteral("/user:Gast"), pw()}), 0);

    EXPECT_TRUE(gezeigt);
    EXPECT_EQ(benutzerText, QStringLiteral("  Benutzer: Admin"));
    EXPECT_EQ(bundeslandText, QStringLiteral("Sachsen"));
    EXPECT_EQ(titel, QStringLiteral("Taveno Quorvant 7 - Modulverwaltung"));
    EXPECT_TRUE(boxen->shown().isEmpty());
    EXPECT_TRUE(tokenGueltigFuer(QStringLiteral("Admin")));
    // FormStart is nullptr again once the routine has returned.
    EXPECT_EQ(FormStart, nullptr);
}

TEST_F(LauncherMainRoutine, UserAndPasswordOfTheCommandLineSignIn) {
    standardBenutzer();
    grundIni(2);
    ScopedDialogs boxen;

    EXPECT_EQ(ausfuehren({QStringLiteral("/user:Gast"), pw()}), 0);

    EXPECT_EQ(benutzerText, QStringLiteral("  Benutzer: Gast"));
    // The routine writes the last user with a CRLF line end.
    EXPECT_EQ(readFileBytes(lokal(QStringLiteral("LastUser.txt"))), QByteArray("Gast\r\n"));
    EXPECT_TRUE(tokenGueltigFuer(QStringLiteral("Gast")));
    EXPECT_TRUE(boxen->shown().isEmpty());
}

TEST_F(LauncherMainRoutine, AWrongPasswordShowsTheErrorThenTheDialogAndCancelEnds) {
    standardBenutzer();
    grundIni(13);
    // The last user is "Gast", and the token file does not hold a valid token. The test expects
    // both files unchanged after the run. The mid call strips the root prefix, as recent() does.
    folder->writeFile(lokal(QStringLiteral("LastUser.txt")).mid(folder->root().size() + 1), "Gast\r\n");
    folder->writeFile(lokal(QStringLiteral("UserToken.json")).mid(folder->root().size() + 1), "{\"alt\":1}\r\n");
    ScopedDialogs boxen;
    // One OK answers the "Passwort falsch!" box, which comes before the dialog.
    boxen->answer(mrOk);
    QStringList namen;
    fenster.script({[&](QDialog& d) {
        auto& form = dynamic_cast<TFormPasswort&>(d);
        for (int i = 0; i < form.ComboBoxNamen->count(); ++i)
            namen.append(form.ComboBoxNamen->itemText(i));
        // The dialog preselects the last user from the file, not the "Admin" of the command line.
        EXPECT_EQ(form.ComboBoxNamen->currentText(), QStringLiteral("Gast"));
        QTest::mouseClick(form.ButtonAbbrechen, Qt::LeftButton);
    }});

    EXPECT_EQ(ausfuehren({QStringLiteral("/user:Admin"), QStringLiteral("/password:falsch")}), 0);

    EXPECT_TRUE(fenster.allShown());
    EXPECT_FALSE(gezeigt);
    EXPECT_EQ(boxen->shownTexts(), QStringList{QStringLiteral("Passwort falsch!")});
    EXPECT_EQ(namen, (QStringList{QStringLiteral("Admin"), QStringLiteral("Gast"), QStringLiteral("Ohne")}));
    EXPECT_EQ(readFileBytes(lokal(QStringLiteral("LastUser.txt"))), QByteArray("Gast\r\n"));
    EXPECT_EQ(readFileBytes(lokal(QStringLiteral("UserToken.json"))), QByteArray("{\"alt\":1}\r\n"));
    EXPECT_EQ(FormStart, nullptr);
    // After the dialog is cancelled the routine leaves no users global behind.
    EXPECT_EQ(Benutzerverwaltung, nullptr);
}

// The texts of the step boxes in test mode, in the order they come after the three path boxes.
QStringList testLabels() {
    return {QStringLiteral("Activate1"),
            QStringLiteral("Vor1"),
            QStringLiteral("Vor2"),
            QStringLiteral("Vor3"),
            QStringLiteral("Vor4"),
            QStringLiteral("Vor5"),
            QStringLiteral("Vor6"),
            QStringLiteral("Vor7"),
            QStringLiteral("Activate2"),
            QStringLiteral("Grunddaten prüfen Beginn"),
            QStringLiteral("Grunddaten prüfen Ende"),
            QStringLiteral("Activate3"),
            QStringLiteral("Activate4"),
            QStringLiteral("Activate5")};
}

TEST_F(LauncherMainRoutine, TestModeShowsEveryStepInOrder) {
    standardBenutzer();
    grundIni(13);
    ScopedDialogs boxen;
    const QStringList pfade = {QStringLiteral("ModulPfadeEinlesen"), QStringLiteral("Exe: ") + folder->programFolder(),
                               QStringLiteral("Daten:") + folder->dataFolder()};
    // One OK for each expected box. For example, 3 path boxes + 14 step boxes = 17 answers, and
    // pending() == 0 then proves each answer was used.
    for (int i = 0; i < pfade.size() + testLabels().size(); ++i)
        boxen->answer(mrOk);

    EXPECT_EQ(ausfuehren({QStringLiteral("test"), QStringLiteral("/user:Admin"), pw()}), 0);

    EXPECT_EQ(boxen->shownTexts(), pfade + testLabels());
    // Only the step boxes are checked for OK and Cancel buttons; the three path boxes are skipped.
    for (const ScriptedDialogs::Shown& s : boxen->shown().mid(pfade.size()))
        EXPECT_EQ(s.buttons, mbOKCancel) << s.text.toStdString();
    EXPECT_EQ(boxen->pending(), 0);
    // The password shows nowhere.
    for (const QString& text : boxen->shownTexts())
        EXPECT_FALSE(text.contains(standardPasswort()));
}

TEST_F(LauncherMainRoutine, CancelInTestModeStopsEveryFurtherStepBox) {
    standardBenutzer();
    grundIni(13);
    ScopedDialogs boxen;
    // Five OKs go to the three path boxes, Activate1 and Vor1, and the Cancel goes to Vor2. After
    // that no step box appears, test mode is off, and the start window still opens.
    for (int i = 0; i < 5; ++i)
        boxen->answer(mrOk);
    boxen->answer(mrCancel);

    EXPECT_EQ(ausfuehren({QStringLiteral("test"), QStringLiteral("/user:Admin"), pw()}), 0);

    EXPECT_TRUE(gezeigt);
    EXPECT_EQ(boxen->shownTexts().mid(3), testLabels().mid(0, 3));
    EXPECT_FALSE(Testmodus);
}

TEST_F(LauncherMainRoutine, TestAsSecondArgumentAndAnUpperCaseUserPrefixDoNothing) {
    standardBenutzer();
    grundIni(13);
    ScopedDialogs boxen;
    fenster.script({[&](QDialog& d) {
        auto& form = dynamic_cast<TFormPasswort&>(d);
        QTest::mouseClick(form.ButtonAbbrechen, Qt::LeftButton);
    }});
    // "test" counts only as the first argument, and "/USER:" is not the user prefix. So the dialog
    // is shown, its cancel ends the run, and no box appears.
    EXPECT_EQ(ausfuehren({QStringLiteral("/USER:Admin"), QStringLiteral("test"), pw()}), 0);
    EXPECT_TRUE(fenster.allShown());
    EXPECT_TRUE(boxen->shown().isEmpty());
    EXPECT_FALSE(gezeigt);
}

TEST_F(LauncherMainRoutine, WithoutUsersFileTheDefaultAdminSignsInAndSeesTreeAndTiles) {
    programme({QStringLiteral("Selvaro7")});
    jahrgang(QStringLiteral("Jahrgang 2027.jx7"));
    recent({{QStringLiteral("Admin"), QStringLiteral("Se"), QStringLiteral("Jahrgang 2027.jx7"),
             QStringLiteral("12.12.2026 10:00")}});
    ScopedDialogs boxen;
    // No "Grund.ini" is written, so the basic-data hint needs this OK.
    boxen->answer(mrOk); // no basic data yet
    QStringList namen;
    fenster.script({[&](QDialog& d) {
        auto& form = dynamic_cast<TFormPasswort&>(d);
        for (int i = 0; i < form.ComboBoxNamen->count(); ++i)
            namen.append(form.ComboBoxNamen->itemText(i));
        anmeldenIm(d, QStringLiteral("Admin"), standardPasswort());
    }});
    QStringList gruppen;
    QStringList kacheln;
    bool koerperSichtbar = false;

    EXPECT_EQ(ausfuehren({},
                         [&](TFormStart& f) {
                             for (int i = 0; i < f.MyVirtualStringTree1->topLevelItemCount(); ++i)
                                 gruppen.append(f.MyVirtualStringTree1->topLevelItem(i)->text(0));
                             // FrameZuletzt is read at indexes 1 to 10; only the visible tiles are
                             // collected, as module text and file text.
                             for (int i = 1; i <= 10; ++i) {
                                 if (f.FrameZuletzt[i]->isVisible())
                                     kacheln.append(f.FrameZuletzt[i]->PanelModul->text() + QLatin1Char(' ') +
                                                    f.FrameZuletzt[i]->LabelDatei->text());
                             }
                             koerperSichtbar = f.PanelBody->isVisible();
                         }),
              0);

    // Without a users file, the dialog lists only the in-memory defaults "Admin" and "Gast".
    EXPECT_EQ(namen, (QStringList{QStringLiteral("Admin"), QStringLiteral("Gast")}));
    EXPECT_EQ(boxen->shownTexts(), QStringList{QStringLiteral("Bitte zuerst Schulgrunddaten eintragen.")});
    EXPECT_EQ(gruppen, (QStringList{QStringLiteral("Stundenplan"), QStringLiteral("Vertretungsplan"),
                                    QStringLiteral("Oberstufenverwaltung"), QStringLiteral("Prüfungsplanung Sek. I"),
                                    QStringLiteral("Programm")}));
    EXPECT_EQ(kacheln, QStringList{QStringLiteral("Se Jahrgang 2027.jx7")});
    EXPECT_TRUE(koerperSichtbar);
    EXPECT_EQ(benutzerText, QStringLiteral("  Benutzer: Admin"));
    EXPECT_EQ(readFileBytes(lokal(QStringLiteral("LastUser.txt"))), QByteArray("Admin\r\n"));
    EXPECT_TRUE(tokenGueltigFuer(QStringLiteral("Admin")));
    // The default users stay in memory only.
    EXPECT_FALSE(QFile::exists(daten(QStringLiteral("benutzer.json"))));
}

TEST_F(LauncherMainRoutine, TheMissingBasicDataBoxComesOnceBeforeTheTiles) {
    standardBenutzer();
    ScopedDialogs boxen;
    boxen->answer(mrOk);
    bool kachelnBeimHinweis = true;
    // The hook stands in for the basic-data window. It records whether the tiles exist yet and
    // writes a "Grund.ini", so the state panel can be read again afterwards.
    GrunddatenBearbeitenHook = [&] {
        kachelnBeimHinweis = FormStart->FrameZuletzt[1] != nullptr;
        grundIni(7);
    };
    EXPECT_EQ(ausfuehren({QStringLiteral("/user:Admin"), pw()},
                         [&](TFormStart& f) {
                             // Another window active, then the start window again: no second sequence.
                             QDialog anderes;
                             // Another window takes the focus and the start window is then
                             // activated again; the single box text below shows that the hint
                             // sequence did not run twice.
                             anderes.show();
                             anderes.activateWindow();
                             EXPECT_TRUE(QTest::qWaitForWindowActive(&anderes));
                             anderes.hide();
                             f.activateWindow();
                             EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
                             QCoreApplication::processEvents();
                         }),
              0);
    EXPECT_EQ(boxen->shownTexts(), QStringList{QStringLiteral("Bitte zuerst Schulgrunddaten eintragen.")});
    EXPECT_FALSE(kachelnBeimHinweis);
    // Read again after the basic-data window.
    EXPECT_EQ(bundeslandText, QStringLiteral("Hessen"));
}

TEST_F(LauncherMainRoutine, EndAndQuitCloseTheLauncherAndGiveTheLockBack) {
    standardBenutzer();
    grundIni(13);
    ScopedDialogs boxen;
    // The lock is taken before the run. That QLockFile can lock the same path afterwards without
    // waiting shows the routine gave it back.
    ASSERT_TRUE(EinzelinstanzSichern());
    EXPECT_EQ(ausfuehren({QStringLiteral("/user:Admin"), pw()},
                         [](TFormStart& f) {
                             TMyVirtualStringTree* baum = f.MyVirtualStringTree1;
                             // Node 12 must be "Ende". An ASSERT inside the lambda returns only
                             // from the lambda.
                             QTreeWidgetItem* ende = baum->FindeKnoten(12);
                             ASSERT_EQ(ende->text(0), QStringLiteral("Ende"));
                             const QPoint p = baum->visualItemRect(ende).center();
                             QTest::mouseMove(baum->viewport(), p);
                             QTest::mouseClick(baum->viewport(), Qt::LeftButton, {}, p);
                             EXPECT_FALSE(f.isVisible());
                         }),
              0);
    QLockFile sperre(folder->root() + QStringLiteral("/runtime/Quorvant7"));
    EXPECT_TRUE(sperre.tryLock(0));
    sperre.unlock();

    // A second run on the freed lock; the menu action "Programm beenden" hides the window as well.
    EXPECT_EQ(ausfuehren({QStringLiteral("/user:Admin"), pw()},
                         [](TFormStart& f) {
                             EXPECT_EQ(f.ProgrammBeenden1->text(), QStringLiteral("Programm &beenden"));
                             f.ProgrammBeenden1->trigger();
                             EXPECT_FALSE(f.isVisible());
                         }),
              0);
}

TEST_F(LauncherMainRoutine, ChangingTheUserWritesItsFilesAndShowsItsTiles) {
    standardBenutzer();
    grundIni(13);
    programme({QStringLiteral("Parelo7")});
    jahrgang(QStringLiteral("Gast.gx7"));
    recent({{QStringLiteral("Gast"), QStringLiteral("Ot"), QStringLiteral("Gast.gx7"), QStringLiteral("1.12.2026")}});
    ScopedDialogs boxen;
    QString vorher, nachher, kachel;
    // Two dialogs in order: the first change of user is cancelled, the second signs in as "Gast".
    // The second dialog preselects the current user "Admin".
    fenster.script(
        {[](QDialog& d) { QTest::mouseClick(dynamic_cast<TFormPasswort&>(d).ButtonAbbrechen, Qt::LeftButton); },
         [&](QDialog& d) {
             EXPECT_EQ(dynamic_cast<TFormPasswort&>(d).ComboBoxNamen->currentText(), QStringLiteral("Admin"));
             anmeldenIm(d, QStringLiteral("Gast"), standardPasswort());
         }});
    EXPECT_EQ(ausfuehren({QStringLiteral("/user:Admin"), pw()},
                         [&](TFormStart& f) {
                             // Cancelled: nothing changes.
                             f.Benutzerwechseln1->trigger();
                             vorher = f.PanelBenutzer->text() + QLatin1Char('|') +
                                      (f.FrameZuletzt[1]->isVisible() ? "1" : "0");
                             f.Benutzerwechseln1->trigger();
                             nachher = f.PanelBenutzer->text();
                             kachel =
                                 f.FrameZuletzt[1]->isVisible() ? f.FrameZuletzt[1]->LabelDatei->text() : QString();
                         }),
              0);
    EXPECT_TRUE(fenster.allShown());
    EXPECT_EQ(vorher, QStringLiteral("  Benutzer: Admin|0"));
    EXPECT_EQ(nachher, QStringLiteral("  Benutzer: Gast"));
    // The recent line of "Gast" shows as tile 1 after the change.
    EXPECT_EQ(kachel, QStringLiteral("Gast.gx7"));
    EXPECT_TRUE(tokenGueltigFuer(QStringLiteral("Gast")));
    EXPECT_TRUE(boxen->shown().isEmpty());
}

} // namespace

namespace {

class AccountsLauncherStart : public LauncherMainRoutine {};

} // namespace

// The launcher is the program that writes the users file: once signed in, it stores the
// plain passwords of an older file as hashes.
TEST_F(AccountsLauncherStart, PlainPasswordsAreStoredAsHashesOnceSignedIn) {
    grundIni(13);
    // An older users file with plain "Passwort" fields. After the sign-in the file must no longer
    // contain them, and reloading must still verify the other user's old password against its
    // stored hash.
    const QByteArray klartext = "\xEF\xBB\xBF{\"Benutzer\":["
                                "{\"Name\":\"Admin\",\"Beschreibung\":\"\",\"Passwort\":\"geheim-Admin\","
                                "\"Rollen\":[\"Administrator\"]},"
                                "{\"Name\":\"Meier\",\"Beschreibung\":\"\",\"Passwort\":\"geheim-Meier\","
                                "\"Rollen\":[\"Gast\"]}]}";
    const QString datei = folder->writeFile(QStringLiteral("Programm/Daten/benutzer.json"), klartext);
    ScopedDialogs boxen;

    EXPECT_EQ(ausfuehren({QStringLiteral("/user:Admin"), QStringLiteral("/password:geheim-Admin")}), 0);

    EXPECT_EQ(benutzerText, QStringLiteral("  Benutzer: Admin"));
    EXPECT_TRUE(boxen->shown().isEmpty());
    const QByteArray text = readFileBytes(datei);
    EXPECT_FALSE(text.contains("geheim")) << text.toStdString();
    TBenutzerVerwaltung geladen(datei);
    // neu starts as true, so a false afterwards shows that LadenAusJSON set it.
    bool neu = true;
    geladen.LadenAusJSON(neu);
    EXPECT_FALSE(neu);
    EXPECT_TRUE(geladen.BenutzerSuchen(QStringLiteral("Meier"))->VerifyPassword(QStringLiteral("geheim-Meier")));
}

// A users file whose link broke is no first start: the installation's default password
// must not open "Admin".
TEST_F(AccountsLauncherStart, AUsersFileThatCannotBeFollowedEndsTheStartNamingIt) {
    grundIni(13);
    const QString datei = daten(QStringLiteral("benutzer.json"));
    // The link points into a folder that does not exist, so the link is there but its target is
    // not. The run must end with 1, a box naming the path, and no token file.
    ASSERT_TRUE(QFile::link(folder->root() + QStringLiteral("/nicht-eingehaengt/benutzer.json"), datei));
    ScopedDialogs boxen;
    // One OK for the box that names the unreadable file.
    boxen->answer(mrOk);

    EXPECT_EQ(ausfuehren({QStringLiteral("/user:Admin"), pw()}), 1);

    EXPECT_FALSE(gezeigt);
    EXPECT_EQ(boxen->shownTexts(),
              QStringList{QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden.").arg(datei)});
    EXPECT_TRUE(QFileInfo(datei).isSymLink());
    EXPECT_FALSE(QFileInfo::exists(datei));
    EXPECT_FALSE(QFile::exists(lokal(QStringLiteral("UserToken.json"))));
}

namespace {

class BlankPasswordSignIn : public LauncherMainRoutine {};

} // namespace

// An older users file whose plain "Passwort" is empty or blanks only: nobody signs in
// with it in the sign-in dialog; Admin signs in with the installation's default user
// password and is asked to set one; the write-back after that sign-in stores no
// password anyone can type, so that the same holds at the next start.
TEST_F(BlankPasswordSignIn, AnEmptyOrBlankPlainPasswordNeverSignsIn) {
    grundIni(13);
    const QString datei =
        folder->writeFile(QStringLiteral("Programm/Daten/benutzer.json"),
                          "{\"Benutzer\":["
                          "{\"Name\":\"Admin\",\"Beschreibung\":\"\",\"Passwort\":\"\",\"Rollen\":[\"Administrator\"]},"
                          "{\"Name\":\"Meier\",\"Beschreibung\":\"\",\"Passwort\":\"\",\"Rollen\":[\"Gast\"]},"
                          "{\"Name\":\"Kurz\",\"Beschreibung\":\"\",\"Passwort\":\"  \",\"Rollen\":[\"Gast\"]}]}");
    // The text of each rejected sign-in, with the user name in place of %1.
    const QString kein = QStringLiteral("Für den Benutzer \"%1\" ist kein Passwort gesetzt. Ein Administrator muss in "
                                        "der Benutzerverwaltung eines vergeben.");
    // One sign-in typed into the dialog; the boxes it showed, and whether it opened the launcher.
    const auto anmelden = [&](const QString& aName, const QString& aPasswort) {
        // Each call gets its own boxes and script. If the dialog is still visible after OK, it is
        // cancelled, so the run ends.
        ScopedDialogs boxen;
        boxen->answer(mrOk);
        fenster.script({[&](QDialog& d) {
            anmeldenIm(d, aName, aPasswort);
            if (d.isVisible())
                QTest::mouseClick(dynamic_cast<TFormPasswort&>(d).ButtonAbbrechen, Qt::LeftButton);
        }});
        EXPECT_EQ(ausfuehren({}), 0);
        EXPECT_TRUE(fenster.allShown());
        // The next start signs in anew.
        QFile::remove(lokal(QStringLiteral("UserToken.json")));
        // Result: the box texts joined by "|", with "|angemeldet" added when the start window was
        // shown. For example, a rejected "Kurz" gives only the kein text.
        return boxen->shownTexts().join(QLatin1Char('|')) + (gezeigt ? QStringLiteral("|angemeldet") : QString());
    };
    const struct {
        const char* name;
        const char* passwort;
    } abgewiesen[] = {{"Meier", ""}, {"Kurz", ""}, {"Kurz", "  "}, {"Admin", ""}, {"Admin", "  "}};
    // Two passes: the first against the original file, the second after the Admin sign-in has
    // written the file back. Each rejection must hold in both.
    for (const char* wann : {"vor dem Zurückschreiben", "danach"}) {
        for (const auto& a : abgewiesen) {
            SCOPED_TRACE(std::string(wann) + ", " + a.name + " \"" + a.passwort + "\"");
            EXPECT_EQ(anmelden(QString::fromLatin1(a.name), QString::fromLatin1(a.passwort)),
                      kein.arg(QString::fromLatin1(a.name)));
        }
        SCOPED_TRACE(wann);
        // "Admin" with the installation's default password signs in and gets the box asking for a
        // password to be set.
        EXPECT_EQ(anmelden(QStringLiteral("Admin"), standardPasswort()),
                  QStringLiteral("Für den Benutzer \"Admin\" ist kein Passwort gesetzt. Bitte jetzt unter \"System\" / "
                                 "\"Benutzerverwaltung\" ein Passwort vergeben.|angemeldet"));
        const QByteArray text = readFileBytes(datei);
        // The file as written back has no "Passwort" key left.
        EXPECT_FALSE(text.contains("\"Passwort\"")) << text.toStdString();
    }
}
