// The launcher's user and role windows while another program saves the same files:
// the window's save never writes over the other's, the user is told and the window
// shows the file as it now stands, where the change can be made again.
#include "foundation/files/paths.h"
#include "foundation/ui/string_grid.h"
#include "foundation/users/roles.h"
#include "foundation/users/user_session.h"
#include "foundation/users/users.h"
#include "launcher/ui/main_routine.h"
#include "launcher/ui/roles_window.h"
#include "launcher/ui/start_window.h"
#include "launcher/ui/user_form_window.h"
#include "launcher/ui/user_list_window.h"
#include "tests/launcher/launcher_fixture.h"
#include "tests/support/scripted_windows.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <functional>

namespace {

const QString kInzwischen = QStringLiteral("inzwischen von einem anderen Programm geändert");

const QList<BenutzerRollen> kDreiBenutzer{{"Admin", {QStringLiteral("Administrator")}},
                                          {"Gast", {QStringLiteral("Gast")}},
                                          {"alt", {QStringLiteral("Sekretariat")}}};

class SharedRightsWindows : public LauncherWorld {
protected:
    void SetUp() override {
        LauncherWorld::SetUp();
        benutzerEinrichten(kDreiBenutzer);
        Benutzersitzung.FUserName = QStringLiteral("Admin");
    }

    // Another launcher on the same data folder, loaded when this one was.
    struct AndererLauncher {
        TBenutzerVerwaltung benutzer{DateiBenutzer};
        TRollenverwaltung rollen{DateiRollen};
        AndererLauncher() {
            bool neu = false;
            benutzer.LadenAusJSON(neu);
            rollen.LadenAusJSON();
        }
    };

    static QStringList namenInDatei() {
        TBenutzerVerwaltung v(DateiBenutzer);
        bool neu = false;
        v.LadenAusJSON(neu);
        QStringList namen;
        for (const TBenutzer* b : v.AlleBenutzer())
            namen.append(b->FName);
        return namen;
    }
    // The three users afresh in the file and in memory, the roles as the file holds them.
    void dreiBenutzerLaden() const {
        delete Benutzerverwaltung;
        Benutzerverwaltung = nullptr;
        delete Rollenverwaltung;
        Rollenverwaltung = nullptr;
        benutzerMitStandardPasswort(kDreiBenutzer);
        benutzerLaden();
    }
    // The roles of a user as the users file holds them; "<fehlt>" without the user.
    static QStringList rollenVon(const char* aName) {
        TBenutzerVerwaltung v(DateiBenutzer);
        bool neu = false;
        v.LadenAusJSON(neu);
        const TBenutzer* b = v.BenutzerSuchen(QString::fromLatin1(aName));
        return b ? b->FRollen : QStringList{QStringLiteral("<fehlt>")};
    }
    // "neues Passwort": the password "pw" typed twice, OK.
    static int passwortGeben(QDialog& d) {
        for (const char* feld : {"EditPasswortNeu", "EditPasswortNeu2"})
            QTest::keyClicks(d.findChild<QLineEdit*>(QString::fromLatin1(feld)), QStringLiteral("pw"));
        d.findChild<QPushButton*>(QStringLiteral("ButtonOk"))->click();
        return d.result();
    }
    static QStringList rollenInDatei() {
        TRollenverwaltung r(DateiRollen);
        r.LadenAusJSON();
        return r.AlleRollen();
    }
    // The user names the list shows.
    static QStringList gridNamen(TFormBenutzerverwaltungAnzeigen& l) {
        return l.GridBenutzer->Cols(0).mid(1, int(Benutzerverwaltung->AlleBenutzer().size()));
    }
    static void zeileWaehlen(TStringGrid* aGrid, const QString& aName) {
        const int zeile = int(aGrid->Cols(0).indexOf(aName));
        ASSERT_GT(zeile, 0) << aName.toStdString();
        const TRect r = aGrid->CellRect(0, zeile);
        QTest::mouseClick(aGrid->viewport(), Qt::LeftButton, {},
                          QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
        ASSERT_EQ(aGrid->Row(), zeile);
    }

    // One command in the user list, as the signed-in user does it: "neu:<name>"
    // types a new user into the form, gives it a password and presses OK, "loeschen:<name>" deletes one
    // and answers the safety question with "JA"; aAbweisung answers the refusal
    // the save is to show.
    static void befehl(TFormBenutzerverwaltungAnzeigen& l, ScriptedDialogs& dialoge, const QString& aBefehl,
                       QString& aNeuerName, bool aAbweisung) {
        const QString name = aBefehl.section(QLatin1Char(':'), 1);
        if (aBefehl.startsWith(QStringLiteral("neu:"))) {
            aNeuerName = name;
            dialoge.answer(mrOk); // "Passwort wird übernommen."
            if (aAbweisung)
                dialoge.answer(mrOk);
            l.ButtonNeu->click();
        } else {
            zeileWaehlen(l.GridBenutzer, name);
            dialoge.answerText(QStringLiteral("JA"));
            if (aAbweisung)
                dialoge.answer(mrOk);
            l.ButtonLoeschen->click();
        }
    }
};

} // namespace

TEST_F(SharedRightsWindows, TheUserListNeverUndoesAnotherLaunchersSave) {
    const auto vonBHinzu = [](AndererLauncher& b) {
        b.benutzer.BenutzerHinzufuegen(
            std::make_unique<TBenutzer>(QStringLiteral("vonB"), false, QStringList(), QStringLiteral("pw"), QString()));
    };
    const struct {
        const char* fall;
        std::function<void(AndererLauncher&)> anderer;
        const char* imFenster;
        QStringList nachAnderem; // the file and the list after the refused save
        QStringList amEnde;      // after the change was made again
    } faelle[] = {
        {"add/add",
         vonBHinzu,
         "neu:vonA",
         {QStringLiteral("Admin"), QStringLiteral("Gast"), QStringLiteral("alt"), QStringLiteral("vonB")},
         {QStringLiteral("Admin"), QStringLiteral("Gast"), QStringLiteral("alt"), QStringLiteral("vonB"),
          QStringLiteral("vonA")}},
        {"remove/add",
         [](AndererLauncher& b) { b.benutzer.BenutzerEntfernen(QStringLiteral("alt")); },
         "neu:vonA",
         {QStringLiteral("Admin"), QStringLiteral("Gast")},
         {QStringLiteral("Admin"), QStringLiteral("Gast"), QStringLiteral("vonA")}},
        {"add/remove",
         vonBHinzu,
         "loeschen:alt",
         {QStringLiteral("Admin"), QStringLiteral("Gast"), QStringLiteral("alt"), QStringLiteral("vonB")},
         {QStringLiteral("Admin"), QStringLiteral("Gast"), QStringLiteral("vonB")}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        dreiBenutzerLaden();

        ScopedDialogs dialoge;
        QString neuerName;
        ScriptedWindows fenster;
        fenster.every([&](QDialog& d) -> int {
            d.show();
            if (auto* l = qobject_cast<TFormBenutzerverwaltungAnzeigen*>(&d)) {
                // The other launcher saves while this one's list is open.
                AndererLauncher b;
                f.anderer(b);
                b.benutzer.SpeichernInJSON();
                const QByteArray dateiDesAnderen = readFileBytes(DateiBenutzer);

                befehl(*l, dialoge.get(), QString::fromLatin1(f.imFenster), neuerName, true);
                EXPECT_EQ(dialoge->pending(), 0);
                // The safety question or the password's confirmation, then the refusal.
                EXPECT_EQ(dialoge->shownTexts().size(), 2);
                const QString meldung = dialoge->shownTexts().value(dialoge->shownTexts().size() - 1);
                EXPECT_TRUE(meldung.contains(kInzwischen)) << meldung.toStdString();
                EXPECT_EQ(readFileBytes(DateiBenutzer), dateiDesAnderen) << "written over the other's save";
                EXPECT_EQ(gridNamen(*l), f.nachAnderem) << "the list does not show the file as it stands";

                // Made again on what the list now shows, the change is saved.
                befehl(*l, dialoge.get(), QString::fromLatin1(f.imFenster), neuerName, false);
                EXPECT_EQ(dialoge->pending(), 0);
                EXPECT_EQ(gridNamen(*l), f.amEnde);
                return int(QDialog::Accepted);
            }
            if (d.windowTitle() == QStringLiteral("neues Passwort"))
                return passwortGeben(d);
            auto& form = static_cast<TFormRechteverwaltung&>(d);
            QTest::keyClicks(form.EditBenutzer, neuerName);
            form.BitBtnPasswort->click();
            form.ButtonOk->click();
            return d.result();
        });
        BenutzerverwaltungZeigen();
        EXPECT_EQ(namenInDatei(), f.amEnde);
    }
}

TEST_F(SharedRightsWindows, TheRolesWindowNeverUndoesAnotherLaunchersSave) {
    ScopedDialogs dialoge;
    ScriptedWindows fenster;
    fenster.every([&](QDialog& d) -> int {
        d.show();
        auto& f = static_cast<TFormRollenverwaltungAnzeigen&>(d);
        AndererLauncher b;
        b.rollen.RolleHinzufuegen(QStringLiteral("vonB"));
        b.rollen.SpeichernInJSON();
        const QByteArray rollenDesAnderen = readFileBytes(DateiRollen);

        dialoge->answerText(QStringLiteral("vonA"));
        f.ButtonNeu->click();
        dialoge->answer(mrOk); // the refusal
        f.ButtonOk->click();
        EXPECT_TRUE(f.isVisible()) << "closed without saving";
        EXPECT_EQ(dialoge->shownTexts().size(), 2);
        EXPECT_TRUE(dialoge->shownTexts().value(1).contains(kInzwischen))
            << dialoge->shownTexts().value(1).toStdString();
        EXPECT_EQ(readFileBytes(DateiRollen), rollenDesAnderen) << "written over the other's save";
        EXPECT_TRUE(f.GridBenutzerrollen->Rows(0).contains(QStringLiteral("vonB")));
        EXPECT_FALSE(f.GridBenutzerrollen->Rows(0).contains(QStringLiteral("vonA")));
        EXPECT_FALSE(f.FGeaendert) << "the window holds the file as it stands";

        dialoge->answerText(QStringLiteral("vonA"));
        f.ButtonNeu->click();
        f.ButtonOk->click();
        EXPECT_FALSE(f.isVisible());
        return d.result();
    });
    RollenverwaltungZeigen();
    EXPECT_EQ(dialoge->pending(), 0);
    EXPECT_EQ(rollenInDatei().mid(6), (QStringList{QStringLiteral("vonB"), QStringLiteral("vonA")}));
}

// A role renamed here while another launcher saved the users: neither file is
// written, so no user is left with a role that no longer exists.
TEST_F(SharedRightsWindows, ARenameIsNotSavedHalfWhenAnotherSavedTheUsers) {
    ScopedDialogs dialoge;
    ScriptedWindows fenster;
    const QByteArray rollenVorher = readFileBytes(DateiRollen);
    fenster.every([&](QDialog& d) -> int {
        d.show();
        auto& f = static_cast<TFormRollenverwaltungAnzeigen&>(d);
        AndererLauncher b;
        b.benutzer.BenutzerHinzufuegen(std::make_unique<TBenutzer>(QStringLiteral("vonB"), false,
                                                                   QStringList{QStringLiteral("Sekretariat")},
                                                                   QStringLiteral("pw"), QString()));
        b.benutzer.SpeichernInJSON();
        const QByteArray benutzerDesAnderen = readFileBytes(DateiBenutzer);

        f.FSpalte = int(f.GridBenutzerrollen->Rows(0).indexOf(QStringLiteral("Sekretariat")));
        dialoge->answerText(QStringLiteral("Büro"));
        f.RolleUmbenennen1->trigger();
        EXPECT_EQ(Benutzerverwaltung->BenutzerSuchen(QStringLiteral("alt"))->FRollen,
                  QStringList{QStringLiteral("Büro")});
        dialoge->answer(mrOk); // the refusal
        f.ButtonOk->click();
        EXPECT_EQ(dialoge->shownTexts().size(), 2);
        EXPECT_TRUE(dialoge->shownTexts().value(1).contains(kInzwischen))
            << dialoge->shownTexts().value(1).toStdString();
        EXPECT_EQ(readFileBytes(DateiRollen), rollenVorher);
        EXPECT_EQ(readFileBytes(DateiBenutzer), benutzerDesAnderen);
        EXPECT_TRUE(f.GridBenutzerrollen->Rows(0).contains(QStringLiteral("Sekretariat")));
        EXPECT_EQ(Benutzerverwaltung->BenutzerSuchen(QStringLiteral("alt"))->FRollen,
                  QStringList{QStringLiteral("Sekretariat")});
        EXPECT_NE(Benutzerverwaltung->BenutzerSuchen(QStringLiteral("vonB")), nullptr);

        // Made again, both files follow.
        dialoge->answerText(QStringLiteral("Büro"));
        f.RolleUmbenennen1->trigger();
        f.ButtonOk->click();
        return d.result();
    });
    RollenverwaltungZeigen();
    EXPECT_EQ(dialoge->pending(), 0);
    EXPECT_TRUE(rollenInDatei().contains(QStringLiteral("Büro")));
    EXPECT_EQ(rollenVon("vonB"), QStringList{QStringLiteral("Büro")}) << "the other's new user was lost";
    EXPECT_EQ(rollenVon("alt"), QStringList{QStringLiteral("Büro")});
}

namespace {

class SharedRightsSignIn : public LauncherWorld {
protected:
    void SetUp() override {
        LauncherWorld::SetUp();
        fenster.script({});
    }
    ScriptedWindows fenster;
};

} // namespace

// The launcher stores the plain passwords of an older users file as hashes once
// signed in; with a lock that cannot be taken it says why, writes nothing and signs
// in all the same, and the next start stores them.
TEST_F(SharedRightsSignIn, TheLauncherSignsInWhenTheRightsLockCannotBeTaken) {
    grundIni(13);
    const QString datei = folder->writeFile(QStringLiteral("Programm/Daten/benutzer.json"),
                                            "\xEF\xBB\xBF{\"Benutzer\":[{\"Name\":\"Admin\",\"Beschreibung\":\"\","
                                            "\"Passwort\":\"geheim-Admin\",\"Rollen\":[\"Administrator\"]}]}");
    {
        TRollenverwaltung rollen(daten(QStringLiteral("rollen.json")));
        rollen.LadenAusJSON();
    }
    const QByteArray vorher = readFileBytes(datei);
    const QString sperre = daten(QStringLiteral("Rechte.lock"));
    QFile::remove(sperre);
    ASSERT_TRUE(QDir().mkdir(sperre));
    QString angemeldet;
    StartfensterBedienerSetzen([&](TFormStart& f) {
        EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
        EXPECT_TRUE(QTest::qWaitFor([&f] { return f.AktivierungGelaufen(); }));
        QCoreApplication::processEvents();
        angemeldet = f.PanelBenutzer->text();
    });
    {
        ScopedDialogs boxen;
        boxen->answer(mrOk);
        EXPECT_EQ(ModulverwaltungAusfuehren({QStringLiteral("/user:Admin"), QStringLiteral("/password:geheim-Admin")}),
                  0);
        EXPECT_EQ(angemeldet, QStringLiteral("  Benutzer: Admin"));
        ASSERT_EQ(boxen->shownTexts().size(), 1);
        EXPECT_TRUE(boxen->shownTexts().at(0).contains(sperre)) << boxen->shownTexts().at(0).toStdString();
        EXPECT_EQ(readFileBytes(datei), vorher) << "written without the lock";
    }

    ASSERT_TRUE(QDir().rmdir(sperre));
    angemeldet.clear();
    QFile::remove(lokal(QStringLiteral("UserToken.json")));
    ScopedDialogs boxen;
    EXPECT_EQ(ModulverwaltungAusfuehren({QStringLiteral("/user:Admin"), QStringLiteral("/password:geheim-Admin")}), 0);
    EXPECT_EQ(angemeldet, QStringLiteral("  Benutzer: Admin"));
    EXPECT_TRUE(boxen->shown().isEmpty());
    EXPECT_FALSE(readFileBytes(datei).contains("geheim")) << "not stored at the next sign-in";
}

namespace {

class SharedRightsTogetherWindows : public SharedRightsWindows {
protected:
    // Opens "Rollenverwaltung" and runs aAktion on it; aAktion closes it.
    static void rollenfenster(const std::function<void(TFormRollenverwaltungAnzeigen&)>& aAktion) {
        ScriptedWindows fenster;
        fenster.every([&](QDialog& d) -> int {
            d.show();
            aAktion(static_cast<TFormRollenverwaltungAnzeigen&>(d));
            EXPECT_FALSE(d.isVisible());
            return d.result();
        });
        RollenverwaltungZeigen();
    }
    static void kopfKlicken(TFormRollenverwaltungAnzeigen& f, const QString& aRolle) {
        const int spalte = int(f.GridBenutzerrollen->Rows(0).indexOf(aRolle));
        ASSERT_GT(spalte, 2) << aRolle.toStdString();
        const TRect r = f.GridBenutzerrollen->CellRect(spalte, 0);
        QTest::mouseClick(f.GridBenutzerrollen->viewport(), Qt::LeftButton, {},
                          QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
        ASSERT_TRUE(f.PopupMenu->isVisible());
        f.PopupMenu->hide();
    }
};

} // namespace

// A role deleted or renamed here while another launcher gave it to a new user: the
// users file as it stands under the lock decides, so that nobody is left holding a
// role that is gone.
TEST_F(SharedRightsTogetherWindows, ARoleGoneHereWhileAnotherGaveItToAUserIsNotSaved) {
    const QString rolle = QStringLiteral("Vertretungsplaner");
    const QString neu = QStringLiteral("Vertretung");
    for (const bool loeschen : {true, false}) {
        SCOPED_TRACE(loeschen ? "delete" : "rename");
        dreiBenutzerLaden();
        // The users file as the suite writes it: the users hold no change of their own.
        Benutzerverwaltung->SpeichernInJSON();
        ASSERT_FALSE(Benutzerverwaltung->Geaendert());
        const QByteArray rollenVorher = readFileBytes(DateiRollen);

        ScopedDialogs dialoge;
        rollenfenster([&](TFormRollenverwaltungAnzeigen& f) {
            AndererLauncher b;
            b.benutzer.BenutzerHinzufuegen(std::make_unique<TBenutzer>(
                QStringLiteral("vonB"), false, QStringList{rolle}, QStringLiteral("pw"), QString()));
            b.benutzer.SpeichernInJSON();
            const QByteArray benutzerDesAnderen = readFileBytes(DateiBenutzer);

            kopfKlicken(f, rolle);
            if (loeschen) {
                dialoge->answerText(QStringLiteral("JA"));
                f.RolleLoeschen1->trigger();
            } else {
                dialoge->answerText(neu);
                f.RolleUmbenennen1->trigger();
            }
            EXPECT_FALSE(f.GridBenutzerrollen->Rows(0).contains(rolle));
            dialoge->answer(mrOk); // the refusal
            f.ButtonOk->click();
            EXPECT_TRUE(f.isVisible()) << "closed as if saved";
            const QString meldung = dialoge->shownTexts().value(1);
            EXPECT_TRUE(meldung.contains(QStringLiteral("\"%1\"").arg(rolle)) &&
                        meldung.contains(QStringLiteral("vonB")))
                << meldung.toStdString();
            EXPECT_EQ(readFileBytes(DateiRollen), rollenVorher) << "the role is gone from under vonB";
            EXPECT_EQ(readFileBytes(DateiBenutzer), benutzerDesAnderen);
            EXPECT_TRUE(f.GridBenutzerrollen->Rows(0).contains(rolle)) << "the grid does not show the file";
            EXPECT_FALSE(f.FGeaendert);

            // Made again on the files as they now stand.
            kopfKlicken(f, rolle);
            if (loeschen) {
                dialoge->answer(mrOk);
                f.RolleLoeschen1->trigger();
                EXPECT_EQ(dialoge->shownTexts().value(2),
                          QStringLiteral("Rolle ist noch bei Benutzern eingetragen (z. B. vonB)."));
                f.ButtonAbbrechen->click();
            } else {
                dialoge->answerText(neu);
                f.RolleUmbenennen1->trigger();
                f.ButtonOk->click();
            }
        });
        EXPECT_EQ(dialoge->pending(), 0);
        // vonB holds a role that stands.
        EXPECT_EQ(rollenVon("vonB"), QStringList{loeschen ? rolle : neu});
        EXPECT_TRUE(rollenInDatei().contains(loeschen ? rolle : neu));
    }
}

// A role another launcher deleted while this one's user management gives it to a new
// user: the save is refused, the list shows the file as it stands, and the form made
// again offers only the roles that stand.
TEST_F(SharedRightsTogetherWindows, AUserGivenARoleAnotherDeletedMeanwhileIsNotSaved) {
    const QString rolle = QStringLiteral("Vertretungsplaner");
    const QByteArray benutzerVorher = readFileBytes(DateiBenutzer);
    ScopedDialogs dialoge;
    ScriptedWindows fenster;
    int formulare = 0;
    fenster.every([&](QDialog& d) -> int {
        d.show();
        if (auto* l = qobject_cast<TFormBenutzerverwaltungAnzeigen*>(&d)) {
            AndererLauncher b;
            b.rollen.RolleLoeschen(rolle);
            b.rollen.SpeichernInJSON();
            dialoge->answer(mrOk); // "Passwort wird übernommen."
            dialoge->answer(mrOk); // the refusal
            l->ButtonNeu->click();
            EXPECT_EQ(dialoge->pending(), 0);
            const QString meldung = dialoge->shownTexts().value(1);
            EXPECT_TRUE(meldung.contains(QStringLiteral("\"%1\" gibt es inzwischen nicht mehr").arg(rolle)))
                << meldung.toStdString();
            EXPECT_EQ(readFileBytes(DateiBenutzer), benutzerVorher) << "a user with a role that is gone was saved";
            EXPECT_EQ(gridNamen(*l),
                      (QStringList{QStringLiteral("Admin"), QStringLiteral("Gast"), QStringLiteral("alt")}));
            dialoge->answer(mrOk); // "Passwort wird übernommen."
            l->ButtonNeu->click();
            return int(QDialog::Accepted);
        }
        if (d.windowTitle() == QStringLiteral("neues Passwort"))
            return passwortGeben(d);
        auto& form = static_cast<TFormRechteverwaltung&>(d);
        ++formulare;
        EXPECT_EQ(form.ComboBoxRolle[1]->findText(rolle) >= 0, formulare == 1) << "offered: " << formulare;
        QTest::keyClicks(form.EditBenutzer, QStringLiteral("vonA"));
        if (formulare == 1) {
            form.ComboBoxRolle[1]->setFocus();
            QTest::keyClicks(form.ComboBoxRolle[1], QStringLiteral("V"));
            EXPECT_EQ(form.ComboBoxRolle[1]->currentText(), rolle);
        }
        form.BitBtnPasswort->click();
        form.ButtonOk->click();
        return d.result();
    });
    BenutzerverwaltungZeigen();
    EXPECT_EQ(dialoge->pending(), 0);
    EXPECT_EQ(namenInDatei(), (QStringList{QStringLiteral("Admin"), QStringLiteral("Gast"), QStringLiteral("alt"),
                                           QStringLiteral("vonA")}));
}
