// The installation's settings ("Grunddaten", "Netzeinstellungen", the data folder
// for everyone) are changed only by an administrator: anyone else sees the values
// with the note, OK disabled, and every file and folder stays as it was, however he
// tries (click, Enter, keypad Enter, the commands of the start window's menus).
#include "foundation/core/shell.h"
#include "foundation/files/basic_data.h"
#include "foundation/files/paths.h"
#include "launcher/data_folder_commands.h"
#include "launcher/network_settings.h"
#include "launcher/ui/basic_data_window.h"
#include "launcher/ui/launcher_hooks.h"
#include "launcher/ui/main_routine.h"
#include "launcher/ui/network_settings_window.h"
#include "launcher/ui/start_window.h"
#include "tests/launcher/launcher_settings_fixture.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDirIterator>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <map>

namespace {

const QString kNurAdmins = QStringLiteral("Nur Administratoren können diese Einstellungen ändern.");
const QByteArray kNetzIni = "[NetzEinstellungen]\r\nPfadInstall=0\r\n";

// Every file below aOrdner with its bytes (a folder as "/").
std::map<QString, QByteArray> RechteStand(const QString& aOrdner) {
    std::map<QString, QByteArray> stand;
    QDirIterator it(aOrdner, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString pfad = it.next();
        stand[pfad] = it.fileInfo().isDir() ? QByteArray("/") : readFileBytes(pfad);
    }
    return stand;
}

class LauncherInstallRights : public LauncherSettingsWorld {
protected:
    void SetUp() override {
        LauncherSettingsWorld::SetUp();
        grundIni(2);
        folder->writeFile(QStringLiteral("Programm/Daten/Netz.ini"), kNetzIni);
        folder->writeSystemFile(QStringLiteral("daten.txt"), "");
        LauncherHooks().Installieren();
    }
    // The program folder's data folder, the system folder ("daten.txt") and the folder
    // the data folder may be moved to.
    std::map<QString, QByteArray> rechteAlles() const {
        std::map<QString, QByteArray> stand = RechteStand(folder->dataFolder());
        stand.merge(RechteStand(folder->systemFolder()));
        stand.merge(RechteStand(folder->root() + QStringLiteral("/Server")));
        return stand;
    }
    QByteArray rechteDatei(const char* aName) const { return readFileBytes(daten(QString::fromLatin1(aName))); }
};

// What one try of a user to change a window's values does, and how it is seen.
struct RechteFenster {
    const char* name;
    const char* menue;
    std::function<void(QDialog&)> aendern;        // changes a value the way a user would
    std::function<QPushButton*(QDialog&)> ok;     // the window's OK
    std::function<bool(QDialog&)> hinweis;        // the note is shown
    std::function<bool(QDialog&)> werteGeaendert; // whether the values shown are changed
};

// Whether the window shows the note for anyone but an administrator.
bool RechteHinweis(QDialog& d) {
    const auto* hinweis = d.findChild<QLabel*>(QStringLiteral("LabelRechte"));
    return hinweis && hinweis->isVisible() && hinweis->text() == kNurAdmins;
}

const std::vector<RechteFenster>& RechteFensterListe() {
    static const std::vector<RechteFenster> liste = {
        {"Grunddaten", "Grunddaten1",
         [](QDialog& d) {
             auto& f = static_cast<TFormGrunddaten&>(d);
             f.ComboBoxBundesland->setFocus();
             for (int i = 0; i < 6; ++i)
                 QTest::keyClick(f.ComboBoxBundesland, Qt::Key_Down);
             f.CheckBoxGy->setFocus();
             QTest::keyClick(f.CheckBoxGy, Qt::Key_Space);
         },
         [](QDialog& d) { return static_cast<TFormGrunddaten&>(d).ButtonOk; }, RechteHinweis,
         [](QDialog& d) {
             auto& f = static_cast<TFormGrunddaten&>(d);
             return f.ComboBoxBundesland->currentIndex() != 1 || f.CheckBoxGy->isChecked();
         }},
        {"Netzeinstellungen", "Netzeinstellungen1",
         [](QDialog& d) {
             auto& f = static_cast<TFormModulEinstellungen&>(d);
             QTest::mouseClick(f.RadioButtonInstall, Qt::LeftButton);
         },
         [](QDialog& d) { return static_cast<TFormModulEinstellungen&>(d).ButtonOk; }, RechteHinweis,
         [](QDialog& d) { return static_cast<TFormModulEinstellungen&>(d).RadioButtonInstall->isChecked(); }},
    };
    return liste;
}

} // namespace

// "Gast" (a role that only reads) and "Ohne" (no role): each window from the start
// window's menu shows the values read-only; a changed value, OK, Enter and keypad
// Enter on the window and on its focus change nothing, and Escape closes it.
TEST_F(LauncherInstallRights, OthersSeeTheInstallationSettingsReadOnly) {
    for (const char* benutzer : {"Gast", "Ohne"}) {
        for (const RechteFenster& fenster : RechteFensterListe()) {
            SCOPED_TRACE(std::string(benutzer) + " in " + fenster.name);
            Benutzersitzung.FUserName = QString::fromLatin1(benutzer);
            const auto vorher = rechteAlles();
            const QByteArray grund = rechteDatei("Grund.ini");
            const QByteArray netz = rechteDatei("Netz.ini");
            TFormStart start;
            ScopedDialogs boxen;
            bool gesehen = false;
            settingsFenster([&] { start.findChild<QAction*>(QString::fromLatin1(fenster.menue))->trigger(); },
                            [&](QDialog& d) {
                                gesehen = true;
                                EXPECT_TRUE(fenster.hinweis(d)) << "no note";
                                EXPECT_FALSE(fenster.ok(d)->isEnabled());
                                fenster.aendern(d);
                                EXPECT_FALSE(fenster.werteGeaendert(d)) << "a value could be changed";
                                QTest::mouseClick(fenster.ok(d), Qt::LeftButton);
                                QTest::keyClick(&d, Qt::Key_Return);
                                QTest::keyClick(&d, Qt::Key_Enter, Qt::KeypadModifier);
                                if (QWidget* fokus = d.focusWidget()) {
                                    QTest::keyClick(fokus, Qt::Key_Return);
                                    QTest::keyClick(fokus, Qt::Key_Enter, Qt::KeypadModifier);
                                }
                                EXPECT_TRUE(d.isVisible()) << "OK closed the window";
                                EXPECT_NE(d.result(), int(QDialog::Accepted));
                                QTest::keyClick(&d, Qt::Key_Escape);
                                EXPECT_FALSE(d.isVisible());
                            });
            EXPECT_TRUE(gesehen);
            EXPECT_EQ(rechteDatei("Grund.ini"), grund);
            EXPECT_EQ(rechteDatei("Netz.ini"), netz);
            EXPECT_TRUE(rechteAlles() == vorher) << "a file or folder changed";
            EXPECT_EQ(boxen->shownTexts(), QStringList{});
        }
    }
}

// An administrator changes both as before: the federal state from 2 to 8 and the
// working folder into the installation folder.
TEST_F(LauncherInstallRights, AnAdministratorChangesThemAsBefore) {
    TFormStart start;
    ScopedDialogs boxen;
    boxen->answer(mrOk); // the USB warning of the installation folder
    for (const RechteFenster& fenster : RechteFensterListe()) {
        SCOPED_TRACE(fenster.name);
        settingsFenster([&] { start.findChild<QAction*>(QString::fromLatin1(fenster.menue))->trigger(); },
                        [&](QDialog& d) {
                            EXPECT_FALSE(fenster.hinweis(d));
                            EXPECT_TRUE(fenster.ok(d)->isEnabled());
                            fenster.aendern(d);
                            EXPECT_TRUE(fenster.werteGeaendert(d));
                            QTest::keyClick(&d, Qt::Key_Enter, Qt::KeypadModifier);
                            EXPECT_FALSE(d.isVisible());
                        });
    }
    const TGrunddaten grund = GrunddatenAusDatei(daten(QStringLiteral("Grund.ini")));
    EXPECT_EQ(grund.Bundesland, 8);
    EXPECT_TRUE(grund.SchultypGy);
    EXPECT_EQ(rechteDatei("Netz.ini"), QByteArray("[NetzEinstellungen]\r\nPfadInstall=1\r\n"));
}

// The commands that change or delete folders for everyone: the start window's
// "Datenverzeichnis löschen", the window's "altes Datenverzeichnis löschen" and its
// "daten.txt" entry. For anyone else they are refused with the note before any
// question, nothing goes to the trash or the editor, and every folder stays.
TEST_F(LauncherInstallRights, TheDataFolderCommandsAreRefusedToOthers) {
    // The data folder moved to "Server", so the program folder's "Daten" is an old one.
    folder->writeSystemFile(QStringLiteral("daten.txt"),
                            (folder->makeFolder(QStringLiteral("Server")) + "\r\n").toUtf8());
    pfadeSetzen();
    ASSERT_NE(PfadDaten, folder->dataFolder());
    Benutzersitzung.FUserName = QStringLiteral("Gast");
    const auto vorher = rechteAlles();
    ScopedDialogs boxen;
    // OK to every box, "JA" where a deletion would ask for it.
    for (int i = 0; i < 5; ++i)
        boxen->answerText(QStringLiteral("JA"));
    TFormStart start;
    start.findChild<QAction*>(QStringLiteral("DatenverzeichnisLoeschen1"))->trigger();
    EXPECT_FALSE(AltesDatenverzeichnisLoeschen());
    DatenTxtOeffnen();
    bool knoepfeAus = false;
    settingsFenster(ModulEinstellungenZeigen, [&](QDialog& d) {
        auto& f = static_cast<TFormModulEinstellungen&>(d);
        knoepfeAus = !f.SpeedButtonLoeschen->isEnabled() && !f.SpeedButtonDatenTxt->isEnabled();
        f.SpeedButtonLoeschen->click();
        f.SpeedButtonDatenTxt->click();
    });
    EXPECT_TRUE(knoepfeAus);
    EXPECT_EQ(boxen->shownTexts(), (QStringList{kNurAdmins, kNurAdmins, kNurAdmins}));
    EXPECT_TRUE(papierkorbPfade().isEmpty());
    EXPECT_TRUE(rechteAlles() == vorher) << "a file or folder changed";

    // An administrator is asked as before.
    Benutzersitzung.FUserName = QStringLiteral("Admin");
    ScopedDialogs admin;
    admin->answerCancel();
    EXPECT_FALSE(AltesDatenverzeichnisLoeschen());
    EXPECT_EQ(
        admin->shownTexts(),
        QStringList{QStringLiteral("Das komplette Verzeichnis \"%1/\" wird gelöscht.").arg(folder->dataFolder())});
}

// Without a federal state, the first start asks only an administrator for it: anyone
// else is told that an administrator must enter the basic data, no window opens and
// "Grund.ini" is not made.
TEST_F(LauncherInstallRights, TheFirstStartAsksOnlyAnAdministratorForTheBasicData) {
    QFile::remove(daten(QStringLiteral("Grund.ini")));
    // The run loads its own users.
    delete Benutzerverwaltung;
    Benutzerverwaltung = nullptr;
    delete Rollenverwaltung;
    Rollenverwaltung = nullptr;
    ScopedDialogs boxen;
    boxen->answer(mrOk);
    int fenster = 0;
    StartfensterBedienerSetzen([&](TFormStart& f) {
        EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
        EXPECT_TRUE(QTest::qWaitFor([&f] { return f.AktivierungGelaufen(); }));
        QCoreApplication::processEvents();
    });
    ScriptedWindows::Options o;
    o.waitForActive = false;
    o.leftOpenIsRejected = true;
    ScriptedWindows skript(o);
    skript.each([&](QDialog& d) {
        ++fenster;
        d.reject();
    });
    EXPECT_EQ(
        ModulverwaltungAusfuehren({QStringLiteral("/user:Gast"), QStringLiteral("/password:") + standardPasswort()}),
        0);
    EXPECT_EQ(fenster, 0);
    EXPECT_EQ(boxen->shownTexts(),
              QStringList{QStringLiteral("Die Schulgrunddaten sind noch nicht eingetragen.\r\nNur ein Administrator "
                                         "kann sie eintragen; bitte wenden Sie sich an ihn.")});
    EXPECT_FALSE(QFileInfo::exists(daten(QStringLiteral("Grund.ini"))));
}
