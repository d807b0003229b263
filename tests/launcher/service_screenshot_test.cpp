// Screenshots of the messages window with read and unread rows and of the system
// report. Not part of any label: scripts/screenshots launcher-service runs them
// under Xvfb.
#include "foundation/files/paths.h"
#include "launcher/maker_messages.h"
#include "launcher/ui/messages_window.h"
#include "launcher/ui/system_info_window.h"
#include "tests/launcher/launcher_fixture.h"
#include "tests/support/scripted_windows.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <cstdio>

namespace {

// Picks the picture folder: the environment variable's value when set, else
// "launcher-service-screens" under the temporary folder, created with any missing parents.
QString serviceScreenshotFolder() {
    const QString ordner = qEnvironmentVariableIsSet("TAVENO_SCREENSHOT_DIR")
                               ? qEnvironmentVariable("TAVENO_SCREENSHOT_DIR")
                               : QDir::tempPath() + QStringLiteral("/launcher-service-screens");
    QDir().mkpath(ordner);
    return ordner;
}

// Shows the window, waits for it to be exposed plus 200 ms, saves the grab as aName.png and prints
// the path for the script.
void serviceScreenshotSave(QWidget& aFenster, const QString& aName) {
    aFenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&aFenster));
    QTest::qWait(200);
    const QString datei = serviceScreenshotFolder() + QLatin1Char('/') + aName + QStringLiteral(".png");
    EXPECT_TRUE(aFenster.grab().toImage().save(datei)) << datei.toStdString();
    std::printf("%s\n", qPrintable(datei));
}

class DISABLED_LauncherServiceScreenshot : public LauncherWorld {
protected:
    // pfadeSetzen runs twice: the second call comes after the temporary folder exists, and the
    // messages folder is made only after it.
    void SetUp() override {
        LauncherWorld::SetUp();
        pfadeSetzen();
        QDir().mkpath(PfadTemp);
        pfadeSetzen();
        QDir().mkpath(PfadMitteilungen);
    }
    // Writes a messages file as UTF-8 with a byte-order mark in front of the text; the file is
    // closed when f goes out of scope.
    void datei(const QString& aName, const QString& aText) const {
        QFile f(PfadMitteilungen + QLatin1Char('/') + aName);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(aText.toUtf8().prepend("\xEF\xBB\xBF"));
    }
    ScriptedWindows fenster;
};

TEST_F(DISABLED_LauncherServiceScreenshot, MessagesWindowAndSystemReport) {
    // Two message files with two messages each, of different kinds and one of them in RTF, so the
    // list shows plain and formatted entries.
    datei(QStringLiteral("Msg2026-11-20.txt"),
          QStringLiteral("[2026-11-20]\r\n[Mitteilung1Kopf]\r\nart=S\r\n[Mitteilung1Text]\r\n"
                         "Online-Schulung zur Prüfungsplanung am 3. Dezember.\r\nAnmeldung über die Homepage.\r\n"
                         "[Mitteilung2Kopf]\r\nart=U\r\n[Mitteilung2Text]\r\nDas Update 7.4 steht bereit.\r\n"));
    datei(QStringLiteral("Msg2026-12-10.txt"),
          QStringLiteral(
              "[2026-12-10]\r\n[Mitteilung1Kopf]\r\nart=V\r\n[Mitteilung1Text]\r\n"
              "{\\rtf1\\ansi{\\fonttbl{\\f0 Tahoma;}}Fachtag Schulverwaltung\\par am 15. Januar in Dresden.}\r\n"
              "[Mitteilung2Kopf]\r\nart=I\r\n[Mitteilung2Text]\r\nWartungsfenster am Wochenende.\r\n"));
    // Marks message 1 of the first file as read, so the window shows read and unread rows side by
    // side.
    MitteilungGelesenSchreiben(QDate(2026, 11, 20), 1);
    // The messages window is saved and then every entry, numbered 1 to Anzahl inclusive, is set
    // read; any other dialog is taken as the system report. Every dialog returns Rejected.
    fenster.every([](QDialog& d) {
        if (auto* f = dynamic_cast<TFormMitteilungen*>(&d)) {
            serviceScreenshotSave(*f, QStringLiteral("mitteilungen"));
            // Closed without the question about unread ones.
            for (int r = 1; r <= MitteilungenTabelle->Anzahl; ++r)
                MitteilungenTabelle->Eintrag[r].Gelesen = true;
        } else {
            serviceScreenshotSave(d, QStringLiteral("systeminfo"));
        }
        return int(QDialog::Rejected);
    });
    MitteilungenAnzeigen(true, true);
    SysteminfoZeigen();
}

} // namespace
