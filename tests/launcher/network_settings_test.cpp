// The network settings window driven as a user would: its labels, "Netz.ini", the
// default button, the folder commands and the start window's follow-up.
#include "foundation/files/paths.h"
#include "foundation/users/project_status.h"
#include "launcher/network_settings.h"
#include "launcher/ui/network_settings_window.h"
#include "launcher/ui/recent_tile_frame.h"
#include "launcher/ui/start_window.h"
#include "tests/launcher/launcher_settings_fixture.h"

#include <QAction>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

namespace {

// A hand-maintained file with a comment line, another section and keys before and after
// PfadInstall. Comparing whole bytes proves that saving touches only the PfadInstall value and
// keeps everything else, CRLF included.
const QByteArray kNetzIniVorher =
    "; von Hand gepflegt\r\n[Allgemein]\r\nServer=schule\r\n\r\n[NetzEinstellungen]\r\n"
    "Vorher=ja\r\nPfadInstall=0\r\nNachher=ja\r\n[Login Jahrgaenge]\r\nAbitur.gx7=Anna\r\n";

class LauncherNetworkSettings : public LauncherSettingsWorld {
protected:
    void networkNetzIni(const QByteArray& aText) const {
        folder->writeFile(QStringLiteral("Programm/Daten/Netz.ini"), aText);
    }
    QByteArray networkNetzIniLesen() const { return readFileBytes(daten(QStringLiteral("Netz.ini"))); }
    // Opens the window through ModulEinstellungenZeigen and hands it to aSchritt. The static_cast
    // relies on the shown dialog being a TFormModulEinstellungen, which the last test checks with
    // dynamic_cast.
    void networkOeffnen(const std::function<void(TFormModulEinstellungen&)>& aSchritt) {
        settingsFenster(ModulEinstellungenZeigen,
                        [&](QDialog& d) { aSchritt(static_cast<TFormModulEinstellungen&>(d)); });
    }
};

TEST_F(LauncherNetworkSettings, TheWindowShowsTheFoldersOfTheSettings) {
    networkNetzIni(kNetzIniVorher);
    QString gruppe, arbeit, install, datenpfad;
    // Both flags start opposite to the expected values, so a step that never runs fails the checks
    // below.
    bool pfad = false, usb = true;
    networkOeffnen([&](TFormModulEinstellungen& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Einstellungen des Quorvants"));
        gruppe = f.GroupBoxArbeitspfad->title();
        arbeit = f.LabelArbeitsverzeichnis->text();
        install = f.LabelInstall->text();
        datenpfad = f.LabelDatenpfad->text();
        pfad = f.RadioButtonPfad->isChecked();
        usb = f.RadioButtonInstall->isChecked();
        EXPECT_TRUE(f.ButtonOk->isEnabled());
    });
    EXPECT_EQ(gruppe, QStringLiteral("Arbeitsverzeichnis Benutzer Admin (Kein Zugriff für andere Benutzer!)"));
    // The working folder label ends in a slash, while the install folder label built from
    // programFolder() does not.
    EXPECT_EQ(arbeit, lokal() + QStringLiteral("/Qv7Temp/"));
    EXPECT_EQ(install, folder->programFolder() + QStringLiteral("Qv7Temp"));
    EXPECT_EQ(datenpfad, folder->dataFolder());
    // PfadInstall=0 in the file selects the path radio button, not the install one.
    EXPECT_TRUE(pfad);
    EXPECT_FALSE(usb);
}

TEST_F(LauncherNetworkSettings, ChoosingTheInstallationFolderWritesOnlyItsLine) {
    networkNetzIni(kNetzIniVorher);
    ScopedDialogs boxen;
    // One OK for the USB warning that selecting the install folder raises.
    boxen->answer(mrOk);
    bool angenommen = false;
    networkOeffnen([&](TFormModulEinstellungen& f) {
        QTest::mouseClick(f.RadioButtonInstall, Qt::LeftButton);
        EXPECT_TRUE(f.RadioButtonInstall->isChecked());
        f.ButtonOk->click();
        // The result is read inside the step, while the dialog object still exists.
        angenommen = f.result() == QDialog::Accepted;
    });
    EXPECT_TRUE(angenommen);
    EXPECT_EQ(boxen->shownTexts(),
              QStringList{QStringLiteral("Sollte ausschließlich für Installation auf USB-Stick benutzt werden!")});
    QByteArray erwartet = kNetzIniVorher;
    // The only expected change is PfadInstall going from 0 to 1.
    erwartet.replace("PfadInstall=0", "PfadInstall=1");
    EXPECT_EQ(networkNetzIniLesen(), erwartet);

    // Opened again, the window shows the choice.
    networkOeffnen([](TFormModulEinstellungen& f) { EXPECT_TRUE(f.RadioButtonInstall->isChecked()); });
}

TEST_F(LauncherNetworkSettings, TheDefaultButtonAndCancelWriteNothing) {
    networkNetzIni(kNetzIniVorher);
    ScopedDialogs boxen;
    // Answers are consumed in the order the boxes appear: the warning, then two confirmations of
    // the default button.
    boxen->answer(mrOk);   // USB warning
    boxen->answerCancel(); // default: cancelled
    boxen->answer(mrOk);   // default: OK
    networkOeffnen([&](TFormModulEinstellungen& f) {
        QTest::mouseClick(f.RadioButtonInstall, Qt::LeftButton);
        f.ButtonVorgabe->click();
        // After the cancelled confirmation, the install choice is kept.
        EXPECT_TRUE(f.RadioButtonInstall->isChecked());
        f.ButtonVorgabe->click();
        // The confirmed reset returns to the path choice and restores the default working folder
        // label.
        EXPECT_TRUE(f.RadioButtonPfad->isChecked());
        EXPECT_EQ(f.LabelArbeitsverzeichnis->text(), lokal() + QStringLiteral("/Qv7Temp/"));
        // Cancel closes the window, so the reset is never written and the file stays byte for
        // byte.
        f.ButtonAbbrechen->click();
    });
    // mid(1) skips the USB warning and leaves the two confirmations.
    EXPECT_EQ(boxen->shownTexts().mid(1),
              (QStringList{QStringLiteral("Alle Einstellungen werden auf die Standardwerte zurückgesetzt."),
                           QStringLiteral("Alle Einstellungen werden auf die Standardwerte zurückgesetzt.")}));
    EXPECT_EQ(networkNetzIniLesen(), kNetzIniVorher);
}

TEST_F(LauncherNetworkSettings, WithoutWriteAccessOkStaysDisabled) {
    // This acts as if the check had found Netz.ini not writable, which must disable OK.
    NetzSchreibbar = false;
    bool aktiv = true;
    networkOeffnen([&](TFormModulEinstellungen& f) {
        aktiv = f.ButtonOk->isEnabled();
        f.RadioButtonInstall->setChecked(true);
        // click() on a disabled button does nothing, so the window stays open and no Netz.ini is
        // created.
        f.ButtonOk->click();
        EXPECT_TRUE(f.isVisible());
    });
    EXPECT_FALSE(aktiv);
    EXPECT_FALSE(QFile::exists(daten(QStringLiteral("Netz.ini"))));
}

TEST_F(LauncherNetworkSettings, OpeningTheWorkingFolderReplacesAVariable) {
    // The variable lives in the test's environment; the lower-case "%schulordner%" case below
    // shows that the name is matched regardless of case.
    folder->environment.variables.insert(QStringLiteral("SCHULORDNER"), folder->root() + QStringLiteral("/Schule"));
    folder->makeFolder(QStringLiteral("Schule/Qv7Temp"));
    const struct {
        const char* fall;
        QString label;
        QString fehler; // empty: the explorer opens the folder
        QString ordner;
    } faelle[] = {
        {"as the window shows it", lokal() + QStringLiteral("/Qv7Temp/"), QString(),
         lokal() + QStringLiteral("/Qv7Temp")},
        {"with a variable", QStringLiteral("%schulordner%/Qv7Temp/"), QString(),
         folder->root() + QStringLiteral("/Schule/Qv7Temp")},
        {"missing", QStringLiteral("%SCHULORDNER%/Fehlt/"),
         QStringLiteral("Verzeichnis %1/Schule/Fehlt existiert nicht.").arg(folder->root()), QString()},
    };
    // Each case clears the recorded shell calls and gets its own dialog recorder, so the checks
    // see only that case's calls and boxes.
    for (const auto& fall : faelle) {
        folder->shell.calls.clear();
        ScopedDialogs boxen;
        // Only the missing-folder case raises a box, so only it gets a queued answer.
        if (!fall.fehler.isEmpty())
            boxen->answer(mrOk);
        networkOeffnen([&](TFormModulEinstellungen& f) {
            f.LabelArbeitsverzeichnis->setText(fall.label);
            QTest::mouseClick(f.Button1, Qt::LeftButton);
        });
        EXPECT_EQ(boxen->shownTexts(), fall.fehler.isEmpty() ? QStringList{} : QStringList{fall.fehler}) << fall.fall;
        // The folder handed to "explore" has no trailing slash. When the folder is missing,
        // nothing is opened and only the error appears.
        EXPECT_EQ(settingsShell(QStringLiteral("explore")),
                  fall.ordner.isEmpty() ? QStringList{} : QStringList{fall.ordner})
            << fall.fall;
    }
}

TEST_F(LauncherNetworkSettings, TheDataFolderButtonsHelpEditAndReadAgain) {
    // daten.txt starts empty in the system folder; the help and edit buttons open files through
    // the shell's "open" verb.
    folder->writeSystemFile(QStringLiteral("daten.txt"), "");
    folder->makeFolder(QStringLiteral("Server"));
    QString nachNeuEinlesen;
    networkOeffnen([&](TFormModulEinstellungen& f) {
        f.SpeedButtonHilfe->click();
        f.SpeedButtonDatenTxt->click();
        // daten.txt is rewritten while the window is open, so only the reread button can pick up
        // the new server folder.
        folder->writeSystemFile(QStringLiteral("daten.txt"), (folder->root() + QStringLiteral("/Server\r\n")).toUtf8());
        f.SpeedButtonNeuEinlesen->click();
        nachNeuEinlesen = f.LabelDatenpfad->text();
        // The manual button uses the "start" verb, as the next test shows, so it adds nothing to
        // the "open" list checked below.
        f.ButtonHilfe->click();
    });
    EXPECT_EQ(settingsShell(QStringLiteral("open")),
              (QStringList{PfadInfoQv + QStringLiteral("/QvDatenverzeichnis.txt"),
                           folder->systemFolder() + QStringLiteral("/daten.txt")}));
    // The reread appends "/Daten" to the folder named in daten.txt and also updates the global
    // PfadDaten.
    EXPECT_EQ(nachNeuEinlesen, folder->root() + QStringLiteral("/Server/Daten"));
    EXPECT_EQ(PfadDaten, nachNeuEinlesen);
}

TEST_F(LauncherNetworkSettings, TheManualOpensAtItsDestination) {
    folder->writeFile(QStringLiteral("Programm/Hilfe/Handbuch zum Quorvant Version 6.pdf"), "%PDF");
    networkOeffnen([](TFormModulEinstellungen& f) { f.ButtonHilfe->click(); });
    ASSERT_FALSE(folder->shell.calls.isEmpty());
    EXPECT_EQ(folder->shell.calls.at(0).verb, QStringLiteral("start"));
    // The manual is opened at the named destination for this window, passed as a separate
    // argument.
    EXPECT_TRUE(folder->shell.calls.at(0).arguments.contains(QStringLiteral("--named-dest=Netzeinstellungen")));
}

// Choosing the install folder from the start window moves the temporary folder and the recent list
// into the program folder, after which the tiles are filled again from that list.
TEST_F(LauncherNetworkSettings, ClosingTheWindowFromTheStartWindowMovesTheFilesAndRefillsTheTiles) {
    networkNetzIni(kNetzIniVorher);
    programme({QStringLiteral("Selvaro7")});
    jahrgang(QStringLiteral("Jahrgang 2027.jx7"));
    // The recent list of the per-user folder inside the program folder.
    folder->writeFile(QStringLiteral("Programm/Recent.ini"),
                      zeileAusFeldern({QStringLiteral("Admin"), QStringLiteral("Se"),
                                       QStringLiteral("Jahrgang 2027.jx7"), QStringLiteral("12.12.2026 10:00")})
                              .toUtf8() +
                          "\r\n");
    ProjektStatus = new TProjectStatusManager(DateiAccessIni, DateiRecentIni);
    TFormStart start;
    start.BereichZuletztFuellen();
    start.BereichZuletztAktualisieren();
    // Before the switch, DateiRecentIni points elsewhere, so the list written into the program
    // folder is not shown yet.
    ASSERT_TRUE(start.FrameZuletzt[1]->LabelDatei->text().isEmpty());
    ScopedDialogs boxen;
    boxen->answer(mrOk);

    settingsFenster([&] { start.findChild<QAction*>(QStringLiteral("Netzeinstellungen1"))->trigger(); },
                    [](QDialog& d) {
                        auto& f = static_cast<TFormModulEinstellungen&>(d);
                        QTest::mouseClick(f.RadioButtonInstall, Qt::LeftButton);
                        f.ButtonOk->click();
                    });

    EXPECT_TRUE(PfadInstall);
    EXPECT_EQ(PfadTemp, folder->programFolder() + QStringLiteral("Qv7Temp"));
    EXPECT_EQ(DateiRecentIni, folder->programFolder() + QStringLiteral("Recent.ini"));
    // The tile now shows the entry from the program folder's Recent.ini.
    EXPECT_EQ(start.FrameZuletzt[1]->LabelDatei->text(), QStringLiteral("Jahrgang 2027.jx7"));
}

TEST_F(LauncherNetworkSettings, TheSettingsLabelOfTheStartWindowOpensTheWindow) {
    TFormStart start;
    ASSERT_TRUE(start.Label6->isEnabled());
    int geoeffnet = 0;
    settingsFenster([&] { QTest::mouseClick(start.Label6, Qt::LeftButton); },
                    [&](QDialog& d) {
                        ++geoeffnet;
                        EXPECT_NE(dynamic_cast<TFormModulEinstellungen*>(&d), nullptr);
                    });
    // A single click on the label must open exactly one settings window.
    EXPECT_EQ(geoeffnet, 1);
}

} // namespace
