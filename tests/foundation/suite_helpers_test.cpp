/*
 * Tests the suite's shared helpers against a fresh program folder whose environment and shell are
 * fakes: the login-name readers, state codes, opening the manual, home page and info texts, the
 * organisation lookup, the ini-backed registry and the defaults file. Shell starts are recorded,
 * not performed, so tests compare the list of recorded verb, target and arguments with the
 * expected list. The operator== and PrintTo below make those list comparisons and their failure
 * messages work. The fixture clears the folder globals before reading them from the program folder
 * and clears them again at the end, so no test sees folders left by another.
 */
#include "foundation/core/error.h"
#include "foundation/files/paths.h"
#include "foundation/files/registry.h"
#include "foundation/files/standard_values.h"
#include "foundation/files/suite_helpers.h"
#include "tests/support/program_folder.h"

#include <QDir>

#include <gtest/gtest.h>

// Shell calls are compared whole (found by argument-dependent look-up, so global).
static bool operator==(const RecordingShell::Call& a, const RecordingShell::Call& b) {
    return a.verb == b.verb && a.target == b.target && a.arguments == b.arguments;
}

// gtest finds this by argument-dependent look-up and prints a failed call as verb, target and the
// bracketed arguments.
static void PrintTo(const RecordingShell::Call& c, std::ostream* os) {
    *os << c.verb.toStdString() << " " << c.target.toStdString() << " [" << c.arguments.join(", ").toStdString() << "]";
}

namespace {

// The folders set up in a fresh program folder.
class SuiteHelpers : public ProgramFolderTest {
protected:
    void SetUp() override {
        ProgramFolderTest::SetUp();
        // The reset comes first so ModulPfadeEinlesen starts from no folders instead of those a
        // previous test left.
        PfadeZuruecksetzen();
        ModulPfadeEinlesen(true);
    }
    void TearDown() override {
        // Cleared before the base class tears the program folder down, so no folder value outlives
        // it.
        PfadeZuruecksetzen();
        ProgramFolderTest::TearDown();
    }
    QString programm() const { return folder->programFolder(); }
    using Aufruf = RecordingShell::Call;
    // Returned by reference so tests can clear the recorded calls between cases.
    QList<Aufruf>& aufrufe() { return folder->shell.calls; }
};

class Registry : public SuiteHelpers {};
class StandardValues : public SuiteHelpers {};

} // namespace

TEST_F(SuiteHelpers, UserNameMustFitItsBuffer) {
    struct Fall {
        int laenge; // characters of the login name
        int puffer;
        bool passt;
    };
    // A name fits only when it is non-empty and at least one shorter than the buffer: 9 in 10
    // fits, 10 in 10 does not, and a zero buffer fits nothing. A name that does not fit gives
    // "Unbekannt".
    const Fall faelle[] = {
        {6, 10, true},    {9, 10, true},     {10, 10, false}, {0, 10, false},
        {255, 300, true}, {256, 300, false}, {5, 0, false},
    };
    for (const Fall& fall : faelle) {
        folder->environment.login = QString(fall.laenge, QLatin1Char('m'));
        EXPECT_EQ(WindowsBenutzerLesen(fall.puffer),
                  fall.passt ? folder->environment.login : QStringLiteral("Unbekannt"))
            << fall.laenge << " in " << fall.puffer;
    }
    // WindowsBenutzerName gives names of up to 99 characters and an empty string from 100 on,
    // matching the rule above with a buffer of 100 but with no fallback text.
    folder->environment.login = QString(99, QLatin1Char('m'));
    EXPECT_EQ(WindowsBenutzerName(), folder->environment.login);
    folder->environment.login = QString(100, QLatin1Char('m'));
    EXPECT_EQ(WindowsBenutzerName(), QString());
}

TEST_F(SuiteHelpers, StateCodesByNumber) {
    // Beside the tested codes from 1 to 17, the numbers 0, 18 and -1 give an empty string.
    const std::pair<int, const char*> faelle[] = {{0, ""},    {1, "Bw"},   {2, "By"}, {8, "Mv"}, {13, "Sn"},
                                                  {16, "Th"}, {17, "DIA"}, {18, ""},  {-1, ""}};
    for (const auto& [nr, kuerzel] : faelle)
        EXPECT_EQ(BundeslandKuerzel(nr), QString::fromLatin1(kuerzel)) << nr;
}

TEST_F(SuiteHelpers, ManualOpensAtAPageOrNamedDestination) {
    // The manual file does not exist yet, so opening fails before anything reaches the shell.
    DateiHandbuch = PfadHilfe + QStringLiteral("/Handbuch Selvaro 7.pdf");
    EXPECT_FALSE(HandbuchOeffnen(nullptr, 3, QString()));
    EXPECT_TRUE(aufrufe().isEmpty());

    // Once the file exists, openings succeed; pdf keeps its path for the expected calls.
    folder->writeFile(QStringLiteral("Programm/Hilfe/Handbuch Selvaro 7.pdf"), "%PDF-1.4");
    const QString pdf = DateiHandbuch;
    struct Fall {
        const char* name;
        int seite;
        QString ziel;
        Aufruf erwartet;
    };
    // Page 0 without a target opens the file through the desktop. A page above 0 goes to the first
    // reader as a page index even when a target is given. A target alone goes to it as a named
    // destination.
    const QList<Fall> faelle = {
        {"plain", 0, {}, {QStringLiteral("open"), pdf, {}}},
        {"page wins over the target",
         12,
         QStringLiteral("Updateassistent"),
         {QStringLiteral("start"), QStringLiteral("evince"), {QStringLiteral("--page-index=12"), pdf}}},
        {"named destination",
         0,
         QStringLiteral("Updateassistent"),
         {QStringLiteral("start"), QStringLiteral("evince"), {QStringLiteral("--named-dest=Updateassistent"), pdf}}},
    };
    for (const Fall& fall : faelle) {
        // Cleared so each case sees only its own calls: the first successful start ends the
        // attempts.
        aufrufe().clear();
        EXPECT_TRUE(HandbuchOeffnen(nullptr, fall.seite, fall.ziel)) << fall.name;
        EXPECT_EQ(aufrufe(), QList<Aufruf>{fall.erwartet}) << fall.name;
    }

    // No reader can be started: the next one is tried, and the result says so.
    aufrufe().clear();
    // The recorded calls show the order tried: the first reader with a page index, the second with
    // the page as a separate argument, then the desktop open, which takes no page.
    folder->shell.succeed = false;
    EXPECT_FALSE(HandbuchOeffnen(nullptr, 4, QString()));
    EXPECT_EQ(
        aufrufe(),
        (QList<Aufruf>{
            {QStringLiteral("start"), QStringLiteral("evince"), {QStringLiteral("--page-index=4"), pdf}},
            {QStringLiteral("start"), QStringLiteral("okular"), {QStringLiteral("--page"), QStringLiteral("4"), pdf}},
            {QStringLiteral("open"), pdf, {}}}));
}

TEST_F(SuiteHelpers, HomePageAndInfoTextsOpenThroughTheDesktop) {
    // All three land as desktop open calls in order: the home page, then info texts under
    // Texte/Info/Qv and Texte/Info/Se of the program folder.
    HomepageOeffnen(nullptr);
    InfoTextOeffnen(QStringLiteral("Lizenz.txt"));
    folder->shell.succeed = false; // a failed start is ignored
    InfoTextSeOeffnen(QStringLiteral("Neuerungen.txt"));
    EXPECT_EQ(
        aufrufe(),
        (QList<Aufruf>{{QStringLiteral("open"), QStringLiteral("https://www.taveno.de"), {}},
                       {QStringLiteral("open"), programm() + QStringLiteral("Texte/Info/Qv/Lizenz.txt"), {}},
                       {QStringLiteral("open"), programm() + QStringLiteral("Texte/Info/Se/Neuerungen.txt"), {}}}));
}

TEST_F(SuiteHelpers, OrganisationComesFromTheMachineKeysInOrder) {
    struct Fall {
        const char* erster; // nullptr: value missing
        const char* zweiter;
        const char* erwartet;
    };
    // A non-empty value of the first key wins. An empty or missing first value falls back to the
    // second, and with both missing the result is empty.
    const Fall faelle[] = {
        {"Gymnasium Musterstadt", "Andere", "Gymnasium Musterstadt"},
        {"", "Oberschule Beispiel", "Oberschule Beispiel"},
        {nullptr, "Oberschule Beispiel", "Oberschule Beispiel"},
        {nullptr, nullptr, ""},
    };
    const QString erster = QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion");
    const QString zweiter = QStringLiteral("Software\\Microsoft\\Windows NT\\CurrentVersion");
    const QString name = QStringLiteral("RegisteredOrganization");
    for (const Fall& fall : faelle) {
        // Machine values live in Registry.ini under PfadSystem, so removing it gives each case an
        // empty machine registry.
        QFile::remove(PfadSystem + QStringLiteral("/Registry.ini"));
        TRegistry maschine(RegistryRoot::LocalMachine);
        if (fall.erster)
            maschine.WriteString(erster, name, QString::fromUtf8(fall.erster));
        if (fall.zweiter)
            maschine.WriteString(zweiter, name, QString::fromUtf8(fall.zweiter));
        // A user key of the same path is not the machine's.
        TRegistry(RegistryRoot::CurrentUser).WriteString(erster, name, QStringLiteral("Benutzer"));

        // Both readers are expected to give the same answer in every case.
        EXPECT_EQ(OrganisationLesen(), QString::fromUtf8(fall.erwartet));
        EXPECT_EQ(RegistrierteOrganisationLesen(), QString::fromUtf8(fall.erwartet));
    }
}

TEST_F(Registry, ValuesRoundTripPerRootAndKeyPath) {
    TRegistry benutzer(RegistryRoot::CurrentUser);
    TRegistry maschine(RegistryRoot::LocalMachine);
    // Each root has its own ini file: the user root under PfadLokal, the machine root under
    // PfadSystem.
    EXPECT_EQ(benutzer.FileName(), PfadLokal + QStringLiteral("/Registry.ini"));
    EXPECT_EQ(maschine.FileName(), PfadSystem + QStringLiteral("/Registry.ini"));

    // Leading and trailing blanks and the inner quotes must survive a write and read.
    const QString wert = QStringLiteral("  /opt/Taveno \"7\" ");
    benutzer.WriteString(QStringLiteral("Software\\Taveno\\Quorvant7"), QStringLiteral("Pfad"), wert);
    benutzer.WriteInteger(QStringLiteral("Software\\Taveno\\Quorvant7"), QStringLiteral("Version"), 7);

    // A leading or trailing "\" or "/" names the same key; names ignore letter case.
    EXPECT_EQ(benutzer.ReadString(QStringLiteral("\\Software/Taveno\\Quorvant7\\"), QStringLiteral("PFAD")), wert);
    // Key-path letter case is ignored as well.
    EXPECT_EQ(benutzer.ReadInteger(QStringLiteral("software\\taveno\\quorvant7"), QStringLiteral("Version"), 0), 7);
    EXPECT_TRUE(benutzer.KeyExists(QStringLiteral("Software\\Taveno\\Quorvant7")));
    // A key written through the user root is not seen through the machine root, and a missing
    // value gives the supplied default.
    EXPECT_FALSE(maschine.KeyExists(QStringLiteral("Software\\Taveno\\Quorvant7")));
    EXPECT_EQ(maschine.ReadString(QStringLiteral("Software\\Taveno\\Quorvant7"), QStringLiteral("Pfad"),
                                  QStringLiteral("fehlt")),
              QStringLiteral("fehlt"));

    // Deleting one value leaves the key's other values in place.
    benutzer.DeleteValue(QStringLiteral("Software\\Taveno\\Quorvant7"), QStringLiteral("Pfad"));
    EXPECT_FALSE(benutzer.ValueExists(QStringLiteral("Software\\Taveno\\Quorvant7"), QStringLiteral("Pfad")));
    EXPECT_TRUE(benutzer.ValueExists(QStringLiteral("Software\\Taveno\\Quorvant7"), QStringLiteral("Version")));
}

TEST_F(Registry, WithoutFoldersReadsGiveDefaultsAndWritesRaise) {
    // After the reset no ini file can be located: reads return the given defaults and writes on
    // either root throw Fehler.
    PfadeZuruecksetzen();
    TRegistry benutzer(RegistryRoot::CurrentUser);
    EXPECT_EQ(benutzer.ReadString(QStringLiteral("Software\\Taveno"), QStringLiteral("Pfad"), QStringLiteral("v")),
              QStringLiteral("v"));
    EXPECT_EQ(benutzer.ReadInteger(QStringLiteral("Software\\Taveno"), QStringLiteral("Zahl"), 5), 5);
    EXPECT_THROW(benutzer.WriteString(QStringLiteral("Software\\Taveno"), QStringLiteral("Pfad"), QStringLiteral("x")),
                 Fehler);
    EXPECT_THROW(TRegistry(RegistryRoot::LocalMachine)
                     .WriteInteger(QStringLiteral("Software\\Taveno"), QStringLiteral("Zahl"), 1),
                 Fehler);
}

TEST_F(StandardValues, ReadFromTheSystemFolderWithDefaults) {
    // Only the [Standardwerte] section counts, so the same key under [Andere] is ignored. The
    // outer quotes are stripped while the blanks inside them stay.
    folder->writeSystemFile(QStringLiteral("Standardwerte.ini"),
                            "; Kommentar\r\n[Andere]\r\nBenutzerpasswort=falsch\r\n"
                            "[Standardwerte]\r\nBenutzerpasswort=\" ge heim \"\r\nLeer=\r\n");
    EXPECT_EQ(StandardwertLesen(QStringLiteral("Benutzerpasswort")), QStringLiteral(" ge heim "));
    // Key lookup ignores letter case, and a found value is used over the default.
    EXPECT_EQ(StandardwertLesen(QStringLiteral("benutzerpasswort"), QStringLiteral("x")), QStringLiteral(" ge heim "));
    EXPECT_EQ(StandardwertLesen(QStringLiteral("Fehlt"), QStringLiteral("vorgabe")), QStringLiteral("vorgabe"));
    // A key that is present with an empty value gives an empty string, not the default.
    EXPECT_EQ(StandardwertLesen(QStringLiteral("Leer"), QStringLiteral("vorgabe")), QString());

    // Before the folders are set up the program folder is found from the program
    // file, a development build folder included.
    PfadeZuruecksetzen();
    // With no folders set, the program file inside Exe/Debug still leads back to this program
    // folder and its defaults file.
    folder->environment.program = programm() + QStringLiteral("Exe/Debug/Selvaro7");
    EXPECT_EQ(StandardwertLesen(QStringLiteral("Benutzerpasswort")), QStringLiteral(" ge heim "));

    // Once the file is gone, the default comes back.
    QFile::remove(folder->systemFolder() + QStringLiteral("/Standardwerte.ini"));
    EXPECT_EQ(StandardwertLesen(QStringLiteral("Benutzerpasswort"), QStringLiteral("vorgabe")),
              QStringLiteral("vorgabe"));
}
