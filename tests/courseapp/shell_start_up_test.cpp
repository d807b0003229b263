// The road of one run through ModulSe, and the ways a run starts and ends.
#include "courseapp/ui/subjects_window.h"
#include "coursedata/auto_backups.h"
#include "coursedata/year_group_file.h"
#include "foundation/ui/login_dialog.h"
#include "tests/courseapp/shell_fixture.h"

#include <QLineEdit>
#include <QLockFile>
#include <QPushButton>
#include <QRegularExpression>

#include <sys/time.h>

namespace {

using shell::ShellWorld;

// Sets a folder's modification time (after its contents are in place).
void AlterSetzen(const QString& aOrdner, const QDateTime& aZeit) {
    // utimes takes the access time and then the modification time; both are set to the whole
    // second of aZeit.
    timeval zeiten[2];
    zeiten[0].tv_sec = zeiten[1].tv_sec = aZeit.toSecsSinceEpoch();
    zeiten[0].tv_usec = zeiten[1].tv_usec = 0;
    ASSERT_EQ(::utimes(QFile::encodeName(aOrdner).constData(), zeiten), 0);
}

// The content of a year-group file read into fresh objects: the subjects' short forms
// and the notes; aSchluessel opens a key-protected backup, else the default password.
struct Inhalt {
    // Set to true only when the restore succeeds; the lists stay empty when it fails.
    bool gelesen = false;
    QStringList faecher;
    QString notizen;
};

// Builds a fresh set of file objects and a database over them, so what is read comes only from
// aDatei and not from the running program's globals.
Inhalt Lesen(const QString& aDatei, const QByteArray& aSchluessel = {}) {
    TFaecherDatei faecher;
    TKurseDatei kurse;
    TLehrerDatei lehrer;
    TKlassenDatei klassen;
    TSchienenDatei schienen;
    TSchuelerDatei schueler;
    TPpFpaDatei fpa;
    TPpAufsichtenDatei aufsichten;
    TPruefungenDatei pruefungen;
    TMemIniFile ini;
    TMemIniFile auswahl;
    tArrayDateien dat{&faecher, &kurse,      &lehrer,     &klassen, &schienen, &schueler,
                      &fpa,     &aufsichten, &pruefungen, &ini,     &auswahl};
    TClassDatenbank db(dat);
    // Without this flag the notes would not be read from the file.
    db.MitNotizen = true;
    Inhalt inhalt;
    if (aSchluessel.isEmpty()) {
        QString passwort = QStringLiteral("quelbron");
        bool abbruch = false;
        // Opens with the default password that jahrgangAnlegen writes when no other password is
        // given.
        inhalt.gelesen = db.ZipWiederherstellenSe(aDatei, passwort, true, abbruch);
    } else {
        inhalt.gelesen = db.ZipWiederherstellenSeSchluessel(aDatei, aSchluessel);
    }
    // The subject array is 1-based and runs up to AnzFaecher.
    for (int i = 1; i <= faecher.Arr.AnzFaecher; ++i)
        inhalt.faecher.append((*faecher.Arr.Faecher)[i].fKurzform.toString());
    inhalt.notizen = db.Notizen;
    return inhalt;
}

class ShellStartUp : public ShellWorld {
protected:
    // Clears the window script before each test, so a test starts with no scripted windows.
    void SetUp() override {
        ShellWorld::SetUp();
        fenster.script({});
    }

public:
    // Quotes the path: the argument becomes /file:"<path of aName>".
    QString datei(const QString& aName) { return QStringLiteral("/file:\"") + jahrgaenge(aName) + QLatin1Char('"'); }

    // The login dialog answered with aBenutzer and aPasswort.
    ScriptedWindows::Step Anmeldung(const QString& aBenutzer, const QString& aPasswort) {
        // Fills in the name and the password, then clicks OK, so the dialog handles the answer on
        // its own.
        return [aBenutzer, aPasswort](QDialog& d) {
            auto& login = dynamic_cast<TFormPasswort&>(d);
            login.ComboBoxNamen->setCurrentText(aBenutzer);
            login.EditPasswort->setText(aPasswort);
            login.ButtonOk->click();
        };
    }
};

TEST_F(ShellStartUp, RoadFromTheLaunchersTokenToTheExitBackups) {
    const QString jahrgang = jahrgangAnlegen(QStringLiteral("Jahrgang10.jx7"));
    tokenSchreiben(QStringLiteral("Admin"));
    // Work folders of other runs: one that ended long ago, one still running, one
    // that ended an hour ago.
    const QDateTime jetzt = folder->clock.time;
    QStringList fremde;
    for (const char* name : {"Se_0000000001", "Se_0000000002", "Se_0000000003"}) {
        const QString ordner = PfadTemp + QLatin1Char('/') + QString::fromLatin1(name);
        ASSERT_TRUE(QDir().mkpath(ordner));
        fremde.append(ordner);
    }
    // The test holds the lock file of the second folder during the run, so that folder counts as
    // still in use.
    QLockFile laufend(fremde[1] + QLatin1Char('/') + TArbeitsordner::Sperrdateiname());
    ASSERT_TRUE(laufend.tryLock(0));
    // The first two folders are 30 hours old and the third is one hour old; at exit only the first
    // one, old and unlocked, should be removed.
    AlterSetzen(fremde[0], jetzt.addSecs(-30 * 3600));
    AlterSetzen(fremde[1], jetzt.addSecs(-30 * 3600));
    AlterSetzen(fremde[2], jetzt.addSecs(-3600));

    QString eigenerOrdner;
    const int ergebnis = starten({datei(QStringLiteral("Jahrgang10.jx7"))}, [&](THauptForm& f) {
        eigenerOrdner = PfadTempSe;
        EXPECT_TRUE(QFileInfo(eigenerOrdner).isDir());
        EXPECT_EQ(f.windowTitle(),
                  QStringLiteral("Taveno Quorvant - Selvaro / Prüfungsplanung 7 - Jahrgang10.jx7 - Benutzer: Admin"));
        // Exactly one access record names the file, the module "Se" and the user.
        EXPECT_TRUE(zugriffe().filter(QStringLiteral("\"Jahrgang10.jx7\"; \"Se\"; \"Admin\"")).size() == 1)
            << zugriffe().join(QLatin1Char('\n')).toStdString();

        // Scripts the subjects window to add a subject with the short form AST, save it and close.
        fenster.script({[](QDialog& d) {
            auto& fach = dynamic_cast<TFormFach&>(d);
            fach.SpeedButtonNeu->click();
            fach.EditKurzform->setFocus();
            QTest::keyClicks(fach.EditKurzform, QStringLiteral("AST"));
            QTest::keyClicks(fach.EditLangform, QStringLiteral("Astronomie"));
            fach.SpeedButtonSpeichern->click();
            fach.MenuBeenden->trigger();
        }});
        f.Aktion(QStringLiteral("MenuFaecher"))->trigger();
        EXPECT_TRUE(fenster.allShown());
        f.MemoNotizen->setFocus();
        f.MemoNotizen->moveCursor(QTextCursor::End);
        // The generated year group's notes are "Notiz des Generators", so after typing at the end
        // they read "Notiz des Generators Elternabend am 12.3.".
        QTest::keyClicks(f.MemoNotizen, QStringLiteral(" Elternabend am 12.3."));
        EXPECT_TRUE(JahrgangUngespeichert());

        // Saving must show no box and must clear the unsaved state.
        f.Aktion(QStringLiteral("MenuSpeichern"))->trigger();
        EXPECT_TRUE(boxen->shown().isEmpty());
        EXPECT_FALSE(JahrgangUngespeichert());
        f.close();
    });
    EXPECT_EQ(ergebnis, 0);
    // One event loop ran, because the window was shown once.
    EXPECT_EQ(schleifen, 1);
    EXPECT_TRUE(boxen->shown().isEmpty()) << boxen->shownTexts().join(QLatin1Char('|')).toStdString();

    const Inhalt gespeichert = Lesen(jahrgang);
    ASSERT_TRUE(gespeichert.gelesen);
    EXPECT_TRUE(gespeichert.faecher.contains(QStringLiteral("AST")));
    EXPECT_EQ(gespeichert.notizen, QStringLiteral("Notiz des Generators Elternabend am 12.3."));

    // By the end of the run, no access record for Admin is left.
    EXPECT_TRUE(zugriffe().filter(QStringLiteral("\"Admin\"")).isEmpty());
    const QStringList sicherungen = shell::NamenIn(PfadSicherungenSe);
    // The exit makes three backups: the two fixed names and one with a name from R1 to R10.
    ASSERT_EQ(sicherungen.size(), 3) << sicherungen.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(sicherungen.contains(QStringLiteral("Jahrgang10_T07.jx7")));
    EXPECT_TRUE(sicherungen.contains(QStringLiteral("Jahrgang10_M03.jx7")));
    EXPECT_EQ(sicherungen.filter(QRegularExpression(QStringLiteral("^R([1-9]|10)\\.jx7$"))).size(), 1);
    QByteArray schluessel;
    // Backups use the key from AutosicherungSchluessel rather than the password, so Lesen is given
    // that key.
    AutosicherungSchluessel(false, schluessel);
    for (const QString& name : sicherungen) {
        const Inhalt sicherung = Lesen(PfadSicherungenSe + QLatin1Char('/') + name, schluessel);
        EXPECT_TRUE(sicherung.gelesen) << name.toStdString();
        EXPECT_TRUE(sicherung.faecher.contains(QStringLiteral("AST"))) << name.toStdString();
    }

    // The run's own work folder is removed at exit as well.
    EXPECT_FALSE(QFileInfo::exists(eigenerOrdner));
    EXPECT_FALSE(QFileInfo::exists(fremde[0])) << "ended more than a day ago";
    EXPECT_TRUE(QFileInfo::exists(fremde[1])) << "still running";
    EXPECT_TRUE(QFileInfo::exists(fremde[2])) << "ended an hour ago";
    // A normal end starts the launcher.
    EXPECT_EQ(gestartet(), QStringList{QStringLiteral("Quorvant7")});
    // The main window and the data globals are freed after the run.
    EXPECT_EQ(HauptForm, nullptr);
    EXPECT_EQ(FaecherDatei, nullptr);
    EXPECT_EQ(ProjektStatus, nullptr);
}

// How a run ends decides what is started afterwards.
TEST_F(ShellStartUp, TheWayOfEndingDecidesWhatStartsNext) {
    jahrgangAnlegen(QStringLiteral("Jahrgang10.jx7"));
    const struct Fall {
        const char* name;
        const char* programm; // a development folder's program file, else the normal one
        const char* befehl;   // the menu item that ends the run; null: the close box
        QStringList gestartet;
    } faelle[] = {
        {"close box", nullptr, nullptr, {QStringLiteral("Quorvant7")}},
        {"Beenden", nullptr, "MenuBeenden", {}},
        {"Modulverwaltung öffnen", nullptr, "MenuModulverwaltung", {QStringLiteral("Quorvant7")}},
        {"tree row Ende", nullptr, "Ende", {}},
        {"close box in a development folder", "Release/Selvaro7", nullptr, {}},
        {"Modulverwaltung öffnen in a development folder",
         "Release/Selvaro7",
         "MenuModulverwaltung",
         {QStringLiteral("Quorvant7")}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        folder->shell.calls.clear();
        tokenSchreiben(QStringLiteral("Admin"));
        // A program in a Release folder counts as a development folder; there the close box starts
        // nothing.
        folder->environment.program =
            folder->programFolder() + QString::fromUtf8(fall.programm ? fall.programm : "Selvaro7");
        const QString befehl = QString::fromUtf8(fall.befehl ? fall.befehl : "");
        EXPECT_EQ(starten({datei(QStringLiteral("Jahrgang10.jx7"))},
                          [&](THauptForm& f) {
                              // Clearing the changed flag keeps the close free of the save
                              // question, for which no answer is scripted.
                              JahrgangGeaendert = false;
                              if (befehl == QStringLiteral("Ende")) {
                                  // Node 22 is the Ende row; the click signal is emitted directly,
                                  // without a mouse event.
                                  QTreeWidgetItem* ende = f.BaumKnotenSuchen(22);
                                  ASSERT_NE(ende, nullptr);
                                  f.VirtualStringTree1->setCurrentItem(ende);
                                  emit f.VirtualStringTree1->itemClicked(ende, 0);
                              } else if (!befehl.isEmpty()) {
                                  f.Aktion(befehl)->trigger();
                              } else {
                                  f.close();
                              }
                              EXPECT_FALSE(f.isVisible());
                          }),
                  0);
        EXPECT_EQ(gestartet(), fall.gestartet);
    }
}

// The command line, the sign-in and the module right; every early end frees the window
// unshown, starts nothing and leaves the run's work folder.
TEST_F(ShellStartUp, CommandLineSignInAndEarlyEnds) {
    // Geheim.jx7 has a password other than the default one.
    jahrgangAnlegen(QStringLiteral("Jahrgang10.jx7"));
    jahrgangAnlegen(QStringLiteral("Jahrgang9.jx7"));
    jahrgangAnlegen(QStringLiteral("Geheim.jx7"), QStringLiteral("anderes Passwort"));
    struct Fall {
        const char* name;
        // Returns the command line, after the case has written its token and queued its answers.
        std::function<QStringList(ShellStartUp&)> vorbereiten; // writes the sign-in, scripts boxes; the arguments
        QString geoeffnet; // file name open in the window; empty: the window was never shown
        QStringList boxen; // the boxes shown: a message's text, else the kind of dialog
    };
    const Fall faelle[] = {
        {"a missing file shows the open dialog",
         [](ShellStartUp& t) {
             t.tokenSchreiben(QStringLiteral("Admin"));
             t.boxen->answerText(t.jahrgaenge(QStringLiteral("Jahrgang9.jx7")));
             return QStringList{QStringLiteral("/file:") + t.jahrgaenge(QStringLiteral("fehlt.jx7"))};
         },
         QStringLiteral("Jahrgang9.jx7"),
         {QStringLiteral("open")}},
        {"cancelling the open dialog ends the program",
         [](ShellStartUp& t) {
             t.tokenSchreiben(QStringLiteral("Admin"));
             t.boxen->answerCancel();
             return QStringList{};
         },
         QString(),
         {QStringLiteral("open")}},
        {"of two files the second; the prefix in capitals is ignored",
         [](ShellStartUp& t) {
             t.tokenSchreiben(QStringLiteral("Admin"));
             return QStringList{t.datei(QStringLiteral("Jahrgang10.jx7")),
                                QStringLiteral("/FILE:") + t.jahrgaenge(QStringLiteral("Geheim.jx7")),
                                QStringLiteral("/file:") + t.jahrgaenge(QStringLiteral("Jahrgang9.jx7"))};
         },
         QStringLiteral("Jahrgang9.jx7"),
         {}},
        {"any argument beginning with /new starts a new year group",
         [](ShellStartUp& t) {
             t.tokenSchreiben(QStringLiteral("Admin"));
             return QStringList{t.datei(QStringLiteral("Jahrgang10.jx7")), QStringLiteral("/newJahrgang")};
         },
         QStringLiteral("NeuerJahrgang.jx7"),
         {}},
        {"a token older than an hour: the login dialog",
         [](ShellStartUp& t) {
             t.tokenSchreiben(QStringLiteral("Admin"), 61);
             t.fenster.script({t.Anmeldung(QStringLiteral("Admin"), QStringLiteral("gerbal"))});
             return QStringList{t.datei(QStringLiteral("Jahrgang10.jx7"))};
         },
         QStringLiteral("Jahrgang10.jx7"),
         {}},
        {"no token and the login cancelled",
         [](ShellStartUp& t) {
             t.fenster.script({[](QDialog& d) { d.reject(); }});
             return QStringList{t.datei(QStringLiteral("Jahrgang10.jx7"))};
         },
         QString(),
         {}},
        {"no right on the course module",
         [](ShellStartUp& t) {
             t.kursmodulRechteSetzen(QStringLiteral("Gast"), {});
             t.tokenSchreiben(QStringLiteral("Gast"));
             t.boxen->answer(mrOk);
             return QStringList{t.datei(QStringLiteral("Jahrgang10.jx7"))};
         },
         QString(),
         {QStringLiteral("Benutzer hat keine Modulrechte.")}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // Each case starts with no queued boxes, no scripts, no loop count and no calls recorded.
        boxen.get() = ScriptedDialogs();
        fenster.script({});
        schleifen = 0;
        folder->shell.calls.clear();
        // Removes the token and the last user, so that only the case's own preparation can sign
        // anyone in.
        QFile::remove(lokal(QStringLiteral("UserToken.json")));
        QFile::remove(lokal(QStringLiteral("LastUser.txt")));
        const QStringList argumente = fall.vorbereiten(*this);
        QString geoeffnet;
        const int ergebnis =
            starten(argumente, [&](THauptForm&) { geoeffnet = QFileInfo(AktJahrgangDatei).fileName(); });
        EXPECT_TRUE(fenster.allShown());
        EXPECT_EQ(geoeffnet, fall.geoeffnet);
        // A shown window means one loop and exit code 0; an early end means no loop and code 1.
        EXPECT_EQ(schleifen, fall.geoeffnet.isEmpty() ? 0 : 1);
        EXPECT_EQ(ergebnis, fall.geoeffnet.isEmpty() ? 1 : 0);
        QStringList gezeigt;
        for (const ScriptedDialogs::Shown& box : boxen->shown())
            gezeigt.append(box.what == QStringLiteral("message") ? box.text : box.what);
        EXPECT_EQ(gezeigt, fall.boxen);
        // Each queued answer must have been used.
        EXPECT_EQ(boxen->pending(), 0);
        EXPECT_EQ(HauptForm, nullptr);
        if (fall.geoeffnet.isEmpty()) {
            EXPECT_TRUE(gestartet().isEmpty());
            // Unlike the exit after a shown window, an early end keeps the work folder.
            EXPECT_TRUE(QFileInfo(PfadTempSe).isDir()) << "an early end leaves the work folder";
        }
    }
}

TEST_F(ShellStartUp, AFileThatDoesNotOpenEndsAfterTheCleanUpAndStartsNothing) {
    jahrgangAnlegen(QStringLiteral("Geheim.jx7"), QStringLiteral("anderes Passwort"));
    tokenSchreiben(QStringLiteral("Admin"));
    // Each attempt queues a wrong password and then the OK for its "Passwort falsch!" box, three
    // times in all.
    for (int versuch = 1; versuch <= 3; ++versuch) {
        boxen->answerText(QStringLiteral("falsch%1").arg(versuch));
        boxen->answer(mrOk);
    }
    EXPECT_EQ(starten({datei(QStringLiteral("Geheim.jx7"))}), 1);
    EXPECT_EQ(schleifen, 0);
    EXPECT_EQ(boxen->shownTexts().count(QStringLiteral("Passwort falsch!")), 3);
    EXPECT_TRUE(gestartet().isEmpty());
    // A failed open removes the work folder, unlike the early ends above.
    EXPECT_FALSE(QFileInfo::exists(PfadTempSe));
    EXPECT_TRUE(zugriffe().isEmpty());
    EXPECT_EQ(FaecherDatei, nullptr);
}

// Only the writable Admin case on a file with automatic backups on should produce backups.
TEST_F(ShellStartUp, ExitBackupsOnlyForAWritableYearGroupWithAutomaticBackupsOn) {
    jahrgangAnlegen(QStringLiteral("Jahrgang10.jx7"));
    jahrgangAnlegen(QStringLiteral("Ohne.jx7"), QStringLiteral("quelbron"),
                    QStringLiteral("[Einstellungen]\r\nAutoSicher=0\r\n"));
    const struct Fall {
        const char* name;
        const char* benutzer;
        const char* datei;
        bool sicherungen;
    } faelle[] = {
        {"writable", "Admin", "Jahrgang10.jx7", true},
        {"read only", "Gast", "Jahrgang10.jx7", false},
        {"automatic backups off", "Admin", "Ohne.jx7", false},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // Removes the backups of the previous case, so each count starts at 0.
        QDir(PfadSicherungenSe).removeRecursively();
        tokenSchreiben(QString::fromLatin1(fall.benutzer));
        EXPECT_EQ(starten({datei(QString::fromLatin1(fall.datei))},
                          [](THauptForm& f) {
                              JahrgangGeaendert = false;
                              f.close();
                          }),
                  0);
        // A writable file with backups on gives the three exit backups; the other cases give none.
        EXPECT_EQ(shell::NamenIn(PfadSicherungenSe).size(), fall.sicherungen ? 3 : 0);
    }
}

TEST_F(ShellStartUp, ADownloadedUpdateStartsOnlyAfterItsCheckAndThenNotTheLauncher) {
    jahrgangAnlegen(QStringLiteral("Jahrgang10.jx7"));
    tokenSchreiben(QStringLiteral("Admin"));
    // Writes a small shell script as the downloaded setup file.
    const QString setup = folder->writeFile(QStringLiteral("Downloads/setupse7"), "#!/bin/sh\nexit 0\n");
    // Queues the OK for the error box of the failed signature check.
    boxen->answer(mrOk); // the failed signature check
    EXPECT_EQ(starten({datei(QStringLiteral("Jahrgang10.jx7"))},
                      [&](THauptForm& f) {
                          // Set inside the run, so the close finds an update to check and no
                          // restart of the launcher requested.
                          UpdateSetupDatei = setup;
                          NeustartModulverwaltung = false;
                          JahrgangGeaendert = false;
                          f.close();
                      }),
              0);
    ASSERT_EQ(boxen->shown().size(), 1);
    EXPECT_EQ(boxen->shown().first().kind, MessageKind::Error);
    EXPECT_TRUE(boxen->shown().first().text.contains(setup));
    // After the failed check nothing is started: not the setup and not the launcher.
    EXPECT_TRUE(gestartet().isEmpty()) << "neither the unchecked setup nor the launcher";
}

} // namespace
