// Enter on a focused button presses that button; with the focus in any other control
// Enter presses the window's default. The launcher's windows with a shared button row,
// reached with Tab as a user does.
#include "foundation/ui/login_dialog.h"
#include "foundation/users/roles.h"
#include "foundation/users/user_session.h"
#include "foundation/users/users.h"
#include "launcher/security_settings.h"
#include "launcher/ui/network_settings_window.h"
#include "launcher/ui/roles_window.h"
#include "launcher/ui/security_settings_window.h"
#include "launcher/ui/user_form_window.h"
#include "launcher/ui/user_list_window.h"
#include "tests/launcher/launcher_settings_fixture.h"
#include "tests/support/button_keys.h"
#include "tests/support/scripted_dialogs.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest/QTest>

namespace {

struct EnterFall {
    const char* knopf; // the control to tab to; empty: Enter where the focus lies
    const char* ergebnis;
};

class StumblesEnterLauncher : public LauncherSettingsWorld {
protected:
    // Windows shown active without waiting; one left open counts as cancelled.
    static ScriptedWindows::Options Optionen() {
        ScriptedWindows::Options o;
        o.waitForActive = false;
        o.setActive = true;
        o.leftOpenIsRejected = true;
        return o;
    }
    // Opens the window through aOeffnen; aSchritt acts as the user before Enter on knopf.
    // Whether the last window was still open after Enter.
    bool offen = false;
    void Lauf(const std::function<void()>& aOeffnen, const char* knopf, const std::function<void(QDialog&)>& aSchritt) {
        ScriptedWindows fenster(Optionen());
        fenster.script({[&](QDialog& d) {
            aSchritt(d);
            if (*knopf)
                EXPECT_TRUE(EnterAufKnopf(d, QString::fromLatin1(knopf)));
            else
                EnterImFokus(d);
            offen = d.isVisible();
        }});
        aOeffnen();
        EXPECT_TRUE(fenster.allShown());
    }
};

TEST_F(StumblesEnterLauncher, SignIn) {
    const EnterFall faelle[] = {{"ButtonOk", "ja Admin"}, {"ButtonAbbrechen", "nein "}, {"", "ja Admin"}};
    for (const EnterFall& f : faelle) {
        SCOPED_TRACE(f.knopf);
        Benutzersitzung.FUserName.clear();
        bool ok = false;
        Lauf([&] { ok = Anmelden({}, {}); }, f.knopf,
             [this](QDialog& d) {
                 auto& p = dynamic_cast<TFormPasswort&>(d);
                 EXPECT_EQ(p.ComboBoxNamen->currentText(), QStringLiteral("Admin"));
                 p.EditPasswort->setFocus();
                 QTest::keyClicks(p.EditPasswort, standardPasswort());
             });
        EXPECT_EQ(QString::fromLatin1(ok ? "ja " : "nein ") + Benutzersitzung.FUserName,
                  QString::fromLatin1(f.ergebnis));
    }
}

TEST_F(StumblesEnterLauncher, SecuritySettings) {
    const EnterFall faelle[] = {{"ButtonOk", "an"}, {"ButtonAbbrechen", "aus"}, {"CheckBoxAes", "an"}};
    for (const EnterFall& f : faelle) {
        SCOPED_TRACE(f.knopf);
        folder->writeFile(QStringLiteral("Programm/Daten/Sicherheit.ini"), "[Sicherheit]\r\nJahrgangAes=0\r\n");
        Lauf([] { SicherheitEinstellungenZeigen(true); }, f.knopf,
             [](QDialog& d) {
                 auto* aes = d.findChild<QCheckBox*>(QStringLiteral("CheckBoxAes"));
                 aes->setFocus();
                 QTest::keyClick(aes, Qt::Key_Space);
             });
        EXPECT_EQ(QString::fromLatin1(JahrgangAesLesen() ? "an" : "aus"), QString::fromLatin1(f.ergebnis));
    }
}

TEST_F(StumblesEnterLauncher, NetworkSettings) {
    const EnterFall faelle[] = {
        {"ButtonOk", "PfadInstall=1"}, {"ButtonAbbrechen", "PfadInstall=0"}, {"", "PfadInstall=1"}};
    for (const EnterFall& f : faelle) {
        SCOPED_TRACE(f.knopf);
        folder->writeFile(QStringLiteral("Programm/Daten/Netz.ini"), "[NetzEinstellungen]\r\nPfadInstall=0\r\n");
        ScopedDialogs boxen;
        boxen->answer(mrOk); // the warning about the installation folder
        Lauf([] { ModulEinstellungenZeigen(); }, f.knopf,
             [](QDialog& d) {
                 auto* install = d.findChild<QRadioButton*>(QStringLiteral("RadioButtonInstall"));
                 QTest::mouseClick(install, Qt::LeftButton);
                 EXPECT_TRUE(install->isChecked());
             });
        EXPECT_TRUE(readFileBytes(daten(QStringLiteral("Netz.ini"))).contains(f.ergebnis));
    }
}

TEST_F(StumblesEnterLauncher, UserRights) {
    const EnterFall faelle[] = {{"ButtonOk", "Besuch"}, {"ButtonAbbrechen", ""}, {"", "Besuch"}};
    for (const EnterFall& f : faelle) {
        SCOPED_TRACE(f.knopf);
        standardBenutzer();
        benutzerLaden();
        TBenutzer* gast = Benutzerverwaltung->BenutzerSuchen(QStringLiteral("Gast"));
        ASSERT_NE(gast, nullptr);
        Lauf([gast] { BenutzerBearbeiten(gast); }, f.knopf,
             [](QDialog& d) {
                 auto* beschreibung = d.findChild<QLineEdit*>(QStringLiteral("EditBeschreibung"));
                 beschreibung->setFocus();
                 beschreibung->selectAll();
                 QTest::keyClicks(beschreibung, QStringLiteral("Besuch"));
             });
        TBenutzerVerwaltung gespeichert(DateiBenutzer);
        bool alt = false;
        gespeichert.LadenAusJSON(alt);
        const TBenutzer* b = gespeichert.BenutzerSuchen(QStringLiteral("Gast"));
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->FBeschreibung, QString::fromLatin1(f.ergebnis));
    }
}

TEST_F(StumblesEnterLauncher, RolesAndUsersLists) {
    // "Neu" in the roles asks for the name; the new role is stored only by OK. A window
    // left open is closed as cancelled, and the question whether to store is answered no.
    const EnterFall faelle[] = {{"ButtonOk", "zu ja"},
                                {"ButtonAbbrechen", "zu nein"},
                                {"ButtonNeu", "offen Name: nein"},
                                {"ButtonBeenden", "zu"}};
    for (const EnterFall& f : faelle) {
        SCOPED_TRACE(f.knopf);
        standardBenutzer();
        QFile::remove(DateiRollen);
        benutzerLaden();
        ScopedDialogs boxen;
        QString ergebnis;
        if (QByteArray(f.knopf) == "ButtonBeenden") {
            Lauf([] { BenutzerverwaltungZeigen(); }, f.knopf, [](QDialog&) {});
            ergebnis = QString::fromLatin1(offen ? "offen" : "zu");
        } else {
            boxen->answerText(QStringLiteral("Aufsicht"));
            if (QByteArray(f.knopf) != "ButtonOk")
                boxen->answer(mrNo); // "Änderungen speichern?" on leaving without OK
            Lauf([] { RollenverwaltungZeigen(); }, f.knopf,
                 [&](QDialog& d) {
                     if (QByteArray(f.knopf) != "ButtonNeu")
                         QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("ButtonNeu")), Qt::LeftButton);
                 });
            ergebnis = QString::fromLatin1(offen ? "offen " : "zu ");
            // Enter on "Neu" asks for the name; the window then stays open.
            if (QByteArray(f.knopf) == "ButtonNeu")
                ergebnis += boxen->shownTexts().value(0) + QLatin1Char(' ');
            TRollenverwaltung gespeichert(DateiRollen);
            gespeichert.LadenAusJSON();
            ergebnis +=
                QString::fromLatin1(gespeichert.AlleRollen().contains(QStringLiteral("Aufsicht")) ? "ja" : "nein");
        }
        EXPECT_EQ(ergebnis, QString::fromLatin1(f.ergebnis));
    }
}

// The "…" beside "Passwort:" is a tool button. Enter on it asks for the new password
// and leaves the form open, for a new user as for an existing one: nothing is stored
// before OK, and no user comes into being with an empty password.
TEST_F(StumblesEnterLauncher, PasswordButtonOfTheUserForm) {
    for (const char* wer : {"", "Gast"}) {
        for (const EnterTaste& taste : EnterTasten()) {
            SCOPED_TRACE(std::string(*wer ? wer : "neu") + " " + taste.name);
            standardBenutzer();
            benutzerLaden();
            const QByteArray vorher = readFileBytes(DateiBenutzer);
            ASSERT_FALSE(vorher.isEmpty());
            ScriptedWindows fenster(Optionen());
            QString gefragt;
            bool formOffen = false;
            fenster.script({[&](QDialog& d) {
                                auto* name = d.findChild<QLineEdit*>(QStringLiteral("EditBenutzer"));
                                if (!*wer) {
                                    name->setFocus();
                                    QTest::keyClicks(name, QStringLiteral("Neuling"));
                                }
                                EXPECT_TRUE(EnterAufKnopf(d, QStringLiteral("BitBtnPasswort"), taste));
                                formOffen = d.isVisible();
                            },
                            [&](QDialog& p) {
                                gefragt = p.windowTitle();
                                QTest::keyClick(p.focusWidget() ? p.focusWidget() : &p, Qt::Key_Escape);
                            }});
            BenutzerBearbeiten(*wer ? Benutzerverwaltung->BenutzerSuchen(QString::fromLatin1(wer)) : nullptr);
            EXPECT_TRUE(fenster.allShown());
            EXPECT_EQ(gefragt, QStringLiteral("neues Passwort"));
            EXPECT_TRUE(formOffen);
            EXPECT_EQ(readFileBytes(DateiBenutzer), vorher);
            EXPECT_EQ(Benutzerverwaltung->BenutzerSuchen(QStringLiteral("Neuling")), nullptr);
        }
    }
}

// Enter in the open list of a role picks the role and leaves the form open.
TEST_F(StumblesEnterLauncher, EnterInAnOpenRoleListPicksTheRole) {
    for (const EnterTaste& taste : EnterTasten()) {
        SCOPED_TRACE(taste.name);
        standardBenutzer();
        benutzerLaden();
        ScriptedWindows fenster(Optionen());
        QString gewaehlt;
        bool offen = false;
        fenster.script({[&](QDialog& d) {
            auto* rolle = d.findChild<QComboBox*>(QStringLiteral("ComboBoxRolle1"));
            rolle->setFocus();
            rolle->setCurrentIndex(0);
            rolle->showPopup();
            QWidget* liste = QApplication::focusWidget();
            ASSERT_NE(liste, nullptr);
            QTest::keyClick(liste, Qt::Key_Down);
            QTest::keyClick(liste, taste.taste, taste.zusatz);
            gewaehlt = rolle->currentText();
            offen = d.isVisible() && !rolle->view()->isVisible();
        }});
        BenutzerBearbeiten(Benutzerverwaltung->BenutzerSuchen(QStringLiteral("Gast")));
        EXPECT_TRUE(fenster.allShown());
        EXPECT_EQ(gewaehlt.toStdString(), Rollenverwaltung->AlleRollen().value(0).toStdString());
        EXPECT_TRUE(offen);
    }
}

// Every tool button of the launcher's windows takes Enter for itself.
TEST_F(StumblesEnterLauncher, ToolButtonsOfTheWindows) {
    struct Fenster {
        const char* name;
        std::function<void()> oeffnen;
        QStringList knoepfe; // at least these
    };
    const Fenster faelle[] = {
        {"Benutzerrechte",
         [] { BenutzerBearbeiten(Benutzerverwaltung->BenutzerSuchen(QStringLiteral("Gast"))); },
         {"BitBtnPasswort"}},
        {"Netzwerk",
         [] { ModulEinstellungenZeigen(); },
         {"SpeedButtonHilfe", "SpeedButtonKopieren", "SpeedButtonDatenTxt", "SpeedButtonNeuEinlesen",
          "SpeedButtonLoeschen"}},
    };
    for (const Fenster& f : faelle) {
        SCOPED_TRACE(f.name);
        ScriptedWindows fenster(Optionen());
        WerkzeugknopfBefund befund;
        fenster.script({[&](QDialog& d) { befund = EnterAufWerkzeugknoepfen(d); }});
        f.oeffnen();
        EXPECT_TRUE(fenster.allShown());
        WerkzeugknoepfePruefen(befund, f.knoepfe);
    }
}

} // namespace
