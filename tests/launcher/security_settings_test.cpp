// The security settings of "Sicherheit.ini" through the real window.
#include "foundation/crypto/maker_key.h"
#include "foundation/files/paths.h"
#include "foundation/users/security_log.h"
#include "foundation/users/user_session.h"
#include "launcher/security_settings.h"
#include "launcher/ui/security_settings_window.h"
#include "launcher/user_rights.h"
#include "tests/launcher/launcher_fixture.h"
#include "tests/support/scripted_windows.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>

#include <functional>

namespace {

// Each test starts with the standard users loaded, paths set and "Admin" signed in; the security
// file is absent unless the test writes it.
class LauncherSecuritySettings : public LauncherWorld {
protected:
    void SetUp() override {
        LauncherWorld::SetUp();
        standardBenutzer();
        pfadeSetzen();
        benutzerLaden();
        Benutzersitzung.FUserName = QStringLiteral("Admin");
    }
    // The maker key is reset before the base TearDown, so a key set by one test never reaches the
    // next.
    void TearDown() override {
        HerstellerSchluesselZuruecksetzen();
        LauncherWorld::TearDown();
    }
    // Path of the security file in the data folder; iniSchreiben writes that same file by its path
    // below the test folder's root.
    QString ini() const { return daten(QStringLiteral("Sicherheit.ini")); }
    void iniSchreiben(const QByteArray& aText) const {
        folder->writeFile(QStringLiteral("Programm/Daten/Sicherheit.ini"), aText);
    }
    // Opens the window as the signed-in user may and hands it to aSchritt.
    void oeffnen(const std::function<void(TFormSicherheitEinstellungen&)>& aSchritt) {
        // The window is not required to become active. The script holds one step, so allShown
        // checks that this window really appeared. IstAdministrator decides the argument, so the
        // signed-in user decides whether the window is editable.
        ScriptedWindows::Options o;
        o.waitForActive = false;
        ScriptedWindows fenster(o);
        fenster.script({[&](QDialog& d) { aSchritt(static_cast<TFormSicherheitEinstellungen&>(d)); }});
        SicherheitEinstellungenZeigen(IstAdministrator());
        EXPECT_TRUE(fenster.allShown());
    }
    // Only the log entries carrying the security-settings event id, kept in the order they were
    // logged.
    QList<RecordingSyslog::Entry> ereignisse130() const {
        QList<RecordingSyslog::Entry> liste;
        for (const auto& e : folder->syslog.entries)
            if (e.eventId == kEreignisSicherheitseinstellungen)
                liste.append(e);
        return liste;
    }
};

// With no file, AES reads as off and the cross-check as on; the cross-check box stays disabled
// while AES is off, and cancelling writes nothing, so the file still does not exist afterwards.
TEST_F(LauncherSecuritySettings, MissingFileReadsAesOffAndCrossCheckOn) {
    EXPECT_EQ(SicherheitIniDatei(), ini());
    EXPECT_FALSE(JahrgangAesLesen());
    EXPECT_TRUE(AesGegenprobeLesen());
    oeffnen([](TFormSicherheitEinstellungen& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Sicherheitseinstellungen"));
        EXPECT_FALSE(f.CheckBoxAes->isChecked());
        EXPECT_TRUE(f.CheckBoxGegenprobe->isChecked());
        EXPECT_FALSE(f.CheckBoxGegenprobe->isEnabled()); // only with AES on
        EXPECT_FALSE(f.LabelHerstellerHinweis->isEnabled());
        EXPECT_FALSE(f.LabelRechte->isVisible());
        EXPECT_TRUE(f.ButtonOk->isEnabled());
        f.ButtonAbbrechen->click();
    });
    EXPECT_FALSE(QFile::exists(ini()));

    // With the data path cleared there is no place for the file: its path is empty and a write
    // returns false.
    PfadDaten.clear();
    EXPECT_TRUE(SicherheitIniDatei().isEmpty());
    EXPECT_FALSE(SicherheitSchreiben(true, true));
}

// Runs once with the maker key as the fixture leaves it and once after
// HerstellerSchluesselSetzen({}), the case the test name calls without the maker key. The warning
// appears on turning AES on only in the second pass, and OK saves in both.
TEST_F(LauncherSecuritySettings, WarningWithoutMakerKeyStillSaves) {
    for (const bool ohneSchluessel : {false, true}) {
        SCOPED_TRACE(ohneSchluessel);
        if (ohneSchluessel)
            HerstellerSchluesselSetzen({});
        iniSchreiben("[Sicherheit]\r\nJahrgangAes=0\r\n");
        oeffnen([&](TFormSicherheitEinstellungen& f) {
            EXPECT_FALSE(f.LabelWarnung->isVisible());
            f.CheckBoxAes->click();
            EXPECT_EQ(f.LabelWarnung->isVisible(), ohneSchluessel);
            EXPECT_TRUE(f.CheckBoxGegenprobe->isEnabled());
            EXPECT_TRUE(f.LabelHerstellerHinweis->isEnabled());
            f.ButtonOk->click();
            EXPECT_EQ(f.result(), QDialog::Accepted);
        });
        EXPECT_TRUE(JahrgangAesLesen());
    }
}

// First pass: OK with nothing changed logs no event but rewrites the file, dropping the recovery
// key line while keeping the other section and the leading comment. Second pass: two changes give
// two entries, AES first.
TEST_F(LauncherSecuritySettings, ChangesAreLoggedAesFirstAndUnchangedValuesOnlyDropTheRecoveryKey) {
    iniSchreiben("; Kommentar\r\n[Andere]\r\nWert=7\r\n[Sicherheit]\r\nJahrgangAes=1\r\nAesGegenprobe=1\r\n"
                 "HerstellerWiederherstellung=abc\r\n");
    oeffnen([](TFormSicherheitEinstellungen& f) {
        EXPECT_TRUE(f.CheckBoxAes->isChecked());
        f.ButtonOk->click();
    });
    EXPECT_TRUE(ereignisse130().isEmpty());
    QString text = QString::fromUtf8(readFileBytes(ini()));
    EXPECT_FALSE(text.contains(QStringLiteral("HerstellerWiederherstellung")));
    EXPECT_TRUE(text.contains(QStringLiteral("[Andere]\r\nWert=7")));
    EXPECT_TRUE(text.contains(QStringLiteral("; Kommentar")));

    oeffnen([](TFormSicherheitEinstellungen& f) {
        // The cross-check is clicked while AES is still on, because that box is enabled only with
        // AES on; AES is turned off afterwards, yet its log entry still comes first.
        f.CheckBoxGegenprobe->click();
        f.CheckBoxAes->click();
        f.ButtonOk->click();
    });
    const auto liste = ereignisse130();
    ASSERT_EQ(liste.size(), 2);
    EXPECT_TRUE(liste[0].message.startsWith(QStringLiteral("Sicherheitseinstellungen geändert")));
    EXPECT_TRUE(liste[0].message.endsWith(QStringLiteral("Details: AES für Jahrgangsdateien: an -> aus")));
    EXPECT_TRUE(liste[1].message.endsWith(QStringLiteral("Details: Gegenprobe AES: an -> aus")));
    EXPECT_EQ(liste[0].severity, SyslogSink::Severity::Information);
    EXPECT_FALSE(JahrgangAesLesen());
    EXPECT_FALSE(AesGegenprobeLesen());
    text = QString::fromUtf8(readFileBytes(ini()));
    // Both keys are rewritten in place under their section, AES first, for example "JahrgangAes=0"
    // followed by "AesGegenprobe=0".
    EXPECT_TRUE(text.contains(QStringLiteral("[Sicherheit]\r\nJahrgangAes=0\r\nAesGegenprobe=0")));
}

TEST_F(LauncherSecuritySettings, UnwritableFileShowsThePathAndKeepsTheWindowOpen) {
    // Root may write anywhere: a folder of the file's name makes the write fail.
    ASSERT_TRUE(QDir().mkpath(ini()));
    // The single error box is answered with OK. After the failed save the window stays open and is
    // cancelled, so no change is logged.
    ScopedDialogs dialoge;
    dialoge->answer(mrOk);
    oeffnen([&](TFormSicherheitEinstellungen& f) {
        f.CheckBoxAes->click();
        f.ButtonOk->click();
        EXPECT_TRUE(f.isVisible());
        EXPECT_NE(f.result(), QDialog::Accepted);
        f.ButtonAbbrechen->click();
    });
    ASSERT_EQ(dialoge->shown().size(), 1);
    EXPECT_EQ(dialoge->shown()[0].kind, MessageKind::Error);
    // The message names the full path of the file and gives the reason the save failed.
    EXPECT_EQ(dialoge->shown()[0].text,
              QStringLiteral("Die Einstellungen konnten nicht in \"") + ini() +
                  QStringLiteral("\" gespeichert werden.\nBitte prüfen Sie die Schreibrechte auf das "
                                 "Datenverzeichnis. Grund: sie ist ein Ordner."));
    EXPECT_TRUE(ereignisse130().isEmpty());
}

// A user without administrator rights sees the stored values, but both boxes and OK are disabled
// and the rights label shows; rejecting leaves the stored AES value on.
TEST_F(LauncherSecuritySettings, NonAdministratorSeesTheValuesReadOnly) {
    iniSchreiben("[Sicherheit]\r\nJahrgangAes=1\r\nAesGegenprobe=0\r\n");
    Benutzersitzung.FUserName = QStringLiteral("Gast");
    oeffnen([](TFormSicherheitEinstellungen& f) {
        EXPECT_TRUE(f.CheckBoxAes->isChecked());
        EXPECT_FALSE(f.CheckBoxGegenprobe->isChecked());
        EXPECT_FALSE(f.CheckBoxAes->isEnabled());
        EXPECT_FALSE(f.CheckBoxGegenprobe->isEnabled());
        EXPECT_TRUE(f.LabelRechte->isVisible());
        EXPECT_FALSE(f.ButtonOk->isEnabled());
        f.reject();
    });
    EXPECT_TRUE(JahrgangAesLesen());
}

} // namespace
