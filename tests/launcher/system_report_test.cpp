// The system report from a fake environment and registry, and its window.
#include "foundation/files/paths.h"
#include "foundation/files/registry.h"
#include "foundation/text/ansi_codec.h"
#include "foundation/view/display_settings.h"
#include "launcher/system_report.h"
#include "launcher/ui/system_info_window.h"
#include "tests/launcher/launcher_fixture.h"
#include "tests/support/scripted_windows.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSysInfo>

namespace {

// Fixture for the report tests: SetUp puts a host name and login into the fake environment and
// then sets the paths, and TearDown sets the screen ppi back to 0 so that the 144 set by
// ThisMachinesValues does not carry into later tests.
class LauncherSystemReport : public LauncherWorld {
protected:
    void SetUp() override {
        LauncherWorld::SetUp();
        folder->environment.host = QStringLiteral("verwaltung-sekretariat-02"); // longer than 15
        folder->environment.login = QStringLiteral("frau.meier");
        pfadeSetzen();
    }
    void TearDown() override {
        BildschirmPpiSetzen(0);
        LauncherWorld::TearDown();
    }
    // Creates the program file through programme() and sets its modification time to aDatum at
    // 10:30, which the report prints as the program's date. QFile::setFileTime needs an open file,
    // so the file is opened read-write first. A failed ASSERT here ends only this helper, not the
    // test.
    void programmMitDatum(const QString& aName, const QDate& aDatum) const {
        programme({aName});
        QFile f(PfadProgramm + aName);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime(aDatum, QTime(10, 30)), QFileDevice::FileModificationTime));
    }
    // Fixed input for the report. Hauptspeicher is 8192 MB plus 1048575 bytes, one byte short of a
    // further MB, and still shows as "8192 MB", so whole MB are counted by truncating. Architektur
    // 9 gives "x64 (AMD or Intel 64-bit)", and Ppi 120 gives "große Schriften".
    static TSysteminfoWerte werte() {
        TSysteminfoWerte w;
        w.Betriebssystem = QStringLiteral("Debian GNU/Linux 12 (bookworm)");
        w.Architektur = 9;
        w.Hauptspeicher = qint64(8) * 1024 * 1048576 + 1048575; // a part of a MB does not count
        w.BildschirmBreite = 1920;
        w.BildschirmHoehe = 1080;
        w.Farbtiefe = 24;
        w.Ppi = 120;
        w.Datumsformat = QStringLiteral("dd.MM.yyyy");
        w.Dezimaltrennzeichen = QStringLiteral(",");
        return w;
    }
};

// Only Tavrel7 and Selvaro7 get program files, so Miskor7 and Parelo7 show an empty date after the
// comma. The date 13.12.2026 in the first line is the fake clock's day in the "dd.MM.yyyy" format.
TEST_F(LauncherSystemReport, AllLinesInOrder) {
    programmMitDatum(QStringLiteral("Tavrel7"), QDate(2026, 3, 2));
    programmMitDatum(QStringLiteral("Selvaro7"), QDate(2026, 11, 30));
    // The ComputerName value in the machine registry becomes the "Eintrag in Netz.ini" line.
    // DLLPATH and CONFIGFILE01 are joined as "path (config file)" in the last line.
    TRegistry maschine(RegistryRoot::LocalMachine);
    maschine.WriteString(QStringLiteral("System\\CurrentControlSet\\Control\\ComputerName\\ComputerName"),
                         QStringLiteral("ComputerName"), QStringLiteral("SEKRETARIAT"));
    maschine.WriteString(QStringLiteral("Software\\Borland\\Database Engine"), QStringLiteral("DLLPATH"),
                         QStringLiteral("C:/BDE"));
    maschine.WriteString(QStringLiteral("Software\\Borland\\Database Engine"), QStringLiteral("CONFIGFILE01"),
                         QStringLiteral("C:/BDE/IDAPI.CFG"));

    const QStringList erwartet = {
        QStringLiteral("Systeminformationen, Stand: 13.12.2026"),
        QString(),
        QStringLiteral("SYSTEM"),
        QStringLiteral("Betriebssystem: Debian GNU/Linux 12 (bookworm)"),
        QStringLiteral("Prozessor: x64 (AMD or Intel 64-bit)"),
        QStringLiteral("Hauptspeicher: 8192 MB"),
        QStringLiteral("Anzeige: 1920x1080, 16M Farben (24-Bit Farbtiefe), Schriftgröße: große Schriften"),
        QStringLiteral("Datumsformat: dd.MM.yyyy"),
        QStringLiteral("Dezimaltrennzeichen: ,"),
        QString(),
        QStringLiteral("PROGRAMM"),
        QStringLiteral("Computername: verwaltung-sekr"),
        QStringLiteral("Benutzer: frau.meier"),
        QStringLiteral("Eintrag in Netz.ini: SEKRETARIAT"),
        QString(),
        QStringLiteral("Installationsverzeichnis: ") + folder->programFolder(),
        QStringLiteral("Datenverzeichnis: ") + PfadDaten,
        QStringLiteral("Arbeitsverzeichnis: ") + PfadTemp,
        QString(),
        QStringLiteral("Stundenplan: Tavrel7, 02.03.2026"),
        QStringLiteral("Vertretungsplan: Miskor7, "),
        QStringLiteral("Oberstufenverwaltung: Parelo7, "),
        QStringLiteral("Prüfungsplanung Sek. I: Selvaro7, 30.11.2026"),
        QString(),
        QStringLiteral("BDE-Pfad: C:/BDE (C:/BDE/IDAPI.CFG)"),
    };
    EXPECT_EQ(SysteminfoErstellen(werte()), erwartet);
    // The installation, data and work directory lines would compare equal even with empty paths,
    // so these checks make sure the paths were really set.
    EXPECT_FALSE(PfadDaten.isEmpty());
    EXPECT_FALSE(PfadTemp.isEmpty());
}

// Default values with a few set by hand. Architektur 3 is not in the table and gives "Nicht
// definiert", and Farbtiefe 15 gives an empty colour text. Without a ComputerName in the registry,
// the Netz.ini line falls back to the login. Without BDE entries, the line keeps only its frame
// "BDE-Pfad:  ()".
TEST_F(LauncherSystemReport, EmptyValuesGiveEmptyTexts) {
    TSysteminfoWerte w;
    w.Betriebssystem.clear();
    w.Architektur = 3;
    w.Farbtiefe = 15;
    const QStringList zeilen = SysteminfoErstellen(w);
    ASSERT_EQ(zeilen.size(), 25);
    EXPECT_EQ(zeilen[3], QStringLiteral("Betriebssystem: "));
    EXPECT_EQ(zeilen[4], QStringLiteral("Prozessor: Nicht definiert"));
    EXPECT_EQ(zeilen[5], QStringLiteral("Hauptspeicher: 0 MB"));
    EXPECT_EQ(zeilen[6], QStringLiteral("Anzeige: 0x0, , Schriftgröße: kleine Schriften"));
    EXPECT_EQ(zeilen[13], QStringLiteral("Eintrag in Netz.ini: frau.meier")); // no registry entry
    EXPECT_EQ(zeilen[24], QStringLiteral("BDE-Pfad:  ()"));
}

// Numbers that are not in the table give "Nicht definiert", and only 65535 gives "Unbekannt".
// Depths that are not listed, such as 30 and 0, give an empty text. A ppi other than 96 or 120 is
// printed as the number itself. An unknown CPU name such as riscv64 maps to 65535.
TEST_F(LauncherSystemReport, LiteralTablesOfArchitectureColourDepthAndFontSize) {
    const QList<QPair<int, const char*>> architekturen = {
        {0, "x86 (32-bit)"}, {5, "ARM"},           {6, "Intel Itanium (IA-64)"}, {9, "x64 (AMD or Intel 64-bit)"},
        {12, "ARM64"},       {65535, "Unbekannt"}, {1, "Nicht definiert"},       {10, "Nicht definiert"}};
    for (const auto& [nummer, text] : architekturen)
        EXPECT_EQ(ProzessorArchitekturText(nummer), QString::fromUtf8(text)) << nummer;
    const QList<QPair<int, const char*>> tiefen = {{4, "16 Farben (4-Bit Farbtiefe)"},
                                                   {8, "256 Farben (8-Bit Farbtiefe)"},
                                                   {16, "64K Farben (16-Bit Farbtiefe)"},
                                                   {24, "16M Farben (24-Bit Farbtiefe)"},
                                                   {32, "True Color (32-Bit Farbtiefe)"},
                                                   {30, ""},
                                                   {0, ""}};
    for (const auto& [bits, text] : tiefen)
        EXPECT_EQ(FarbtiefeText(bits), QString::fromUtf8(text)) << bits;
    const QList<QPair<int, const char*>> schriften = {{96, "Schriftgröße: kleine Schriften"},
                                                      {120, "Schriftgröße: große Schriften"},
                                                      {144, "Schriftgröße: 144"},
                                                      {72, "Schriftgröße: 72"}};
    for (const auto& [ppi, text] : schriften)
        EXPECT_EQ(SchriftgroesseText(ppi), QString::fromUtf8(text)) << ppi;
    const QList<QPair<const char*, int>> namen = {{"i386", 0},   {"arm", 5},    {"ia64", 6},
                                                  {"x86_64", 9}, {"arm64", 12}, {"riscv64", 65535}};
    for (const auto& [name, nummer] : namen)
        EXPECT_EQ(ProzessorArchitekturNummer(QString::fromLatin1(name)), nummer) << name;
}

// Reads the real machine, so only properties that hold on any test host are checked. The ppi is
// set after the values are read, and SysteminfoZeilen still shows 144, so the report line takes
// the screen ppi that is current when the lines are made.
TEST_F(LauncherSystemReport, ThisMachinesValues) {
    const TSysteminfoWerte w = SysteminfoWerteLesen();
    EXPECT_EQ(w.Betriebssystem, QSysInfo::prettyProductName());
    EXPECT_EQ(w.Architektur, ProzessorArchitekturNummer(QSysInfo::buildCpuArchitecture()));
    EXPECT_GT(w.Hauptspeicher, qint64(64) * 1048576);
    BildschirmPpiSetzen(144);
    const QStringList zeilen = SysteminfoZeilen();
    ASSERT_EQ(zeilen.size(), 25);
    EXPECT_TRUE(zeilen[6].endsWith(QStringLiteral(", Schriftgröße: 144"))) << zeilen[6].toStdString();
}

TEST_F(LauncherSystemReport, WindowShowsTheReportAndSavesIt) {
    const QString ziel = folder->root() + QStringLiteral("/Bericht.txt");
    // writeFile creates a regular file, and the target lies "inside" it, so the save must fail
    // with the missing-folder message checked below.
    const QString gesperrt = folder->writeFile(QStringLiteral("eine Datei"), "x") + QStringLiteral("/Bericht.txt");
    struct Fall {
        const char* name;
        QString antwort;
        bool gespeichert;
    };
    for (const Fall& fall :
         {Fall{"saved", ziel, true}, Fall{"cancelled", QString(), false}, Fall{"not writable", gesperrt, false}}) {
        SCOPED_TRACE(fall.name);
        QFile::remove(ziel);
        ScopedDialogs boxen;
        // An empty answer cancels the file dialog. Otherwise OK is queued with that file name.
        boxen->answer(fall.antwort.isEmpty() ? mrCancel : mrOk, fall.antwort);
        // The second OK answers the error message shown after the failed save. pending() at the
        // end proves that every queued answer was used.
        if (fall.antwort == gesperrt)
            boxen->answer(mrOk);
        ScriptedWindows::Options o;
        o.waitForActive = false;
        ScriptedWindows fenster(o);
        bool geschlossen = false;
        // The window's text is split on '\n' into 25 lines. Clicking Speichern must also close the
        // window, which geschlossen records for the check after SysteminfoZeigen returns.
        fenster.script({[&](QDialog& d) {
            auto& f = static_cast<TFormSysInfo&>(d);
            EXPECT_EQ(f.windowTitle(), QStringLiteral("Systeminformationen"));
            const QStringList zeilen = f.MemoSysInfo->toPlainText().split(QLatin1Char('\n'));
            ASSERT_EQ(zeilen.size(), 25);
            EXPECT_EQ(zeilen[12], QStringLiteral("Benutzer: frau.meier"));
            EXPECT_EQ(f.ButtonSpeichern->text(), QStringLiteral("&Speichern"));
            f.ButtonSpeichern->click();
            geschlossen = !f.isVisible();
        }});
        SysteminfoZeigen();
        EXPECT_TRUE(geschlossen);
        ASSERT_EQ(boxen->fileRequests().size(), 1);
        const FileDialogRequest& anfrage = boxen->fileRequests()[0];
        EXPECT_EQ(anfrage.caption, QStringLiteral("Datei speichern"));
        EXPECT_EQ(anfrage.fileName, QStringLiteral("Sysinfo"));
        EXPECT_EQ(anfrage.filters, QStringList{QStringLiteral("Textdatei (*.txt)")});
        EXPECT_EQ(anfrage.defaultSuffix, QStringLiteral("txt"));
        EXPECT_EQ(QFile::exists(ziel), fall.gespeichert);
        if (fall.gespeichert) {
            const QByteArray inhalt = readFileBytes(ziel);
            // The date in the regional short format the report names in line 8.
            const QLocale region = QLocale::system();
            const QString stand = region.toString(QDate(2026, 12, 13), region.dateFormat(QLocale::ShortFormat));
            // The saved file is ANSI-encoded with CRLF line ends, and an empty second line follows
            // the title.
            EXPECT_TRUE(inhalt.startsWith(Ansi::encode(QStringLiteral("Systeminformationen, Stand: ") + stand +
                                                       QStringLiteral("\r\n\r\nSYSTEM\r\n"))));
            // The string literal is split after the hex escape because a following "f" would
            // otherwise be read as part of the escape. Selvaro7 has no program file in this test,
            // so its date is empty. The BDE line is empty because nothing was written to the
            // registry.
            EXPECT_TRUE(inhalt.contains("\r\nPr\xFC"
                                        "fungsplanung Sek. I: Selvaro7, \r\n"));
            EXPECT_TRUE(inhalt.endsWith("\r\nBDE-Pfad:  ()\r\n"));
        }
        if (fall.antwort == gesperrt) {
            EXPECT_EQ(
                boxen->shownTexts().last(),
                QStringLiteral("Die Datei %1 kann nicht gespeichert werden. Grund: der Ordner fehlt.").arg(gesperrt));
        }
        EXPECT_EQ(boxen->pending(), 0);
    }
}

} // namespace
