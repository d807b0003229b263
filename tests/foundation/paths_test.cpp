/*
 * Tests ModulPfadeEinlesen, which fills the program's global path and file names from the program
 * location, the system folder's daten.txt and mandanten.txt, AppData.json, the data folder's
 * Netz.ini and the environment. The cases check which folders it creates and with which modes,
 * which messages it shows through the scripted dialogs, and when it ends the start with
 * ProgrammAbbruch before anything is written. The globals persist between calls, so every test and
 * every loop pass calls PfadeZuruecksetzen before a new ModulPfadeEinlesen. The argument true lets
 * the call create the temporary folder; with false the names that depend on it stay unset.
 */
#include "foundation/files/paths.h"
#include "foundation/files/suite_helpers.h"
#include "foundation/text/ansi_codec.h"
#include "tests/support/program_folder.h"
#include "tests/support/scripted_dialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

bool istOrdner(const QString& pfad) {
    return QFileInfo(pfad).isDir();
}

// Returns the permission bits including setuid, setgid and sticky, or -1 when stat fails, so a
// missing path never matches an expected mode.
int modus(const QString& pfad) {
    struct stat st {};
    return ::stat(QFile::encodeName(pfad).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

// A fresh program folder and empty folder globals for every test.
class Folders : public ProgramFolderTest {
protected:
    // The globals are emptied after the base set-up, so no test inherits names from an earlier
    // one.
    void SetUp() override {
        ProgramFolderTest::SetUp();
        PfadeZuruecksetzen();
    }
    // Emptied again before the base tear-down.
    void TearDown() override {
        PfadeZuruecksetzen();
        ProgramFolderTest::TearDown();
    }

    // Ends in a slash, which is why expectations append "System" or "Daten" directly.
    QString programm() const { return folder->programFolder(); }
    QString root() const { return folder->root(); }
    // The expected per-user base below the test home when nothing moves it.
    QString lokalBasis() const { return folder->home() + QStringLiteral("/.local/share/Taveno/Version7"); }
    // A text file of the system folder in the ANSI code page with CR LF line ends.
    void systemdatei(const QString& name, const QStringList& zeilen) const {
        // Every line, the last one too, ends in CR LF.
        folder->writeSystemFile(name, Ansi::encode(zeilen.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
    }
    // The full path that error messages quote.
    QString datenTxt() const { return folder->systemFolder() + QStringLiteral("/daten.txt"); }
};

// The line break the expected message texts contain, LF before CR.
QString nl() {
    return QStringLiteral("\n\r");
}

} // namespace

TEST_F(Folders, PlainInstallationUsesTheProgramFolderAndTheLocalApplicationData) {
    // true lets the call create the temporary folder along with the others.
    ModulPfadeEinlesen(true);

    // "lehrer" is the user name the test environment supplies.
    EXPECT_EQ(WindowsBenutzer, QStringLiteral("lehrer"));
    EXPECT_EQ(PfadProgramm, programm());
    EXPECT_EQ(PfadSystem, programm() + QStringLiteral("System"));
    EXPECT_EQ(PfadDaten, programm() + QStringLiteral("Daten"));
    EXPECT_EQ(PfadLokalBasis, lokalBasis());
    // Without AppData.json or PfadInstall, the per-user folder is the base itself.
    EXPECT_EQ(PfadLokal, lokalBasis());
    EXPECT_EQ(PfadTemp, lokalBasis() + QStringLiteral("/Qv7Temp"));
    EXPECT_EQ(PfadReportsSystemOtZeugnisse, programm() + QStringLiteral("System/Reports/Ot/Zeugnisse"));
    EXPECT_EQ(PfadSchluessellisten, programm() + QStringLiteral("System/Vorbesetzen/Ot/Schluessellisten"));
    EXPECT_EQ(PfadInfoSe, programm() + QStringLiteral("Texte/Info/Se"));
    EXPECT_EQ(PfadVorbesetzenAufsicht, programm() + QStringLiteral("Daten/Vorbesetzen/Aufsicht"));
    EXPECT_EQ(DateiGrundIni, programm() + QStringLiteral("Daten/Grund.ini"));
    EXPECT_EQ(DateiNetzIni, programm() + QStringLiteral("Daten/Netz.ini"));
    EXPECT_EQ(DateiMandantenTxt, programm() + QStringLiteral("System/mandanten.txt"));
    EXPECT_EQ(PfadTempSe, lokalBasis() + QStringLiteral("/Qv7Temp/Se"));
    EXPECT_EQ(PfadSicherungenSe, lokalBasis() + QStringLiteral("/Sicherungen/Se"));
    EXPECT_EQ(DateiMerkenLokal, lokalBasis() + QStringLiteral("/MerkenLokal.ini"));
    EXPECT_EQ(DateiPfadeTv, lokalBasis() + QStringLiteral("/PfadeTv.ini"));

    // Shared and per-user folders are created, installation data are not.
    for (const QString& pfad : {PfadReportsOtZeugnisse,
                                PfadReportsTvBilder,
                                PfadReportsSe,
                                PfadEinstellungenOt,
                                PfadAustauschKlausur,
                                PfadMitteilungen,
                                PfadProjekteArchiv,
                                PfadWz,
                                PfadJahrgaenge,
                                PfadFilter,
                                PfadBak,
                                PfadHilfe,
                                PfadUpdates,
                                PfadTmp,
                                PfadTmp2,
                                PfadUpdatesDownload + QStringLiteral("/Ot"),
                                PfadUpdatesDownload + QStringLiteral("/Tv"),
                                PfadTempSe,
                                PfadSicherungenTq,
                                PfadSicherungenGq})
        EXPECT_TRUE(istOrdner(pfad)) << pfad.toStdString();
    // Folders of the installation's own data are named but not created.
    for (const QString& pfad :
         {PfadImages, PfadReportsSystemSe, PfadStrukturenSe, PfadTexte, PfadInfoQv, PfadVorbesetzenDatenWz})
        EXPECT_FALSE(istOrdner(pfad)) << pfad.toStdString();
    // The per-user folder gets exactly mode 0700.
    EXPECT_EQ(modus(PfadLokal), 0700) << "the per-user folder is the user's alone";
}

TEST_F(Folders, ProgramFolderDropsDevelopmentBuildFolders) {
    struct Fall {
        const char* ordner;
        const char* programmordner; // below the test's program folder
        bool entwicklung;
    };
    // Folder names match without regard to case and only as whole names, so Debugger stays; in
    // "Debug/Exe/" only the last folder is dropped, yet the build still counts as a development
    // one.
    const Fall faelle[] = {
        {"", "", false},
        {"Exe/Debug/", "", true},
        {"RELEASE/", "", true},
        {"exe/Release/", "", true},
        {"Debug/Exe/", "Debug/", true},
        {"Werkzeuge/", "Werkzeuge/", false},
        {"Debugger/", "Debugger/", false},
    };
    for (const Fall& fall : faelle) {
        // Sets the executable path that both functions read.
        folder->environment.program = programm() + QString::fromLatin1(fall.ordner) + QStringLiteral("Selvaro7");
        EXPECT_EQ(ProgrammordnerErmitteln(), programm() + QString::fromLatin1(fall.programmordner)) << fall.ordner;
        EXPECT_EQ(IstEntwicklungsversion(), fall.entwicklung) << fall.ordner;
    }
}

TEST_F(Folders, DatenTxtFirstLineMovesTheDataFolder) {
    // Backslashes, an environment variable in any letter case and an ANSI umlaut.
    folder->makeFolder(QStringLiteral("Schulnetz/Schüler"));
    // The variable is stored in upper case while daten.txt names it in lower case.
    folder->environment.variables.insert(QStringLiteral("SCHULNETZ"), root() + QStringLiteral("/Schulnetz"));
    systemdatei(QStringLiteral("daten.txt"), {QStringLiteral("%schulnetz%\\Schüler")});

    // The first line's backslash becomes a slash, the variable is expanded and the ANSI umlaut is
    // decoded; "Daten" is then appended to the named folder.
    ModulPfadeEinlesen(true);

    EXPECT_EQ(PfadDaten, root() + QStringLiteral("/Schulnetz/Schüler/Daten"));
    // The year-group folder is created below the moved data folder.
    EXPECT_TRUE(istOrdner(PfadJahrgaenge));
    EXPECT_EQ(DateiGrundIni, PfadDaten + QStringLiteral("/Grund.ini"));
}

TEST_F(Folders, DatenTxtUserLinesReplaceTheGeneralPathOnlyForTheCurrentUser) {
    folder->makeFolder(QStringLiteral("Allgemein"));
    folder->makeFolder(QStringLiteral("Eigen"));
    folder->makeFolder(QStringLiteral("Fremd"));
    const QString fehlt = root() + QStringLiteral("/Fehlt");
    // The message for a user line whose folder is missing, built from its parts.
    const QString fehltMeldung = QStringLiteral("Fehlerhafter Eintrag in Datei \"") + datenTxt() +
                                 QStringLiteral("\".") + nl() + QStringLiteral("Der Pfad für Benutzer \"lehrer\"") +
                                 nl() + nl() + QLatin1Char('"') + fehlt + QLatin1Char('"') + nl() + nl() +
                                 QStringLiteral(" existiert nicht.") + nl();
    struct Fall {
        const char* name;
        QStringList zeilen; // after the general line
        QString ordner;     // expected base of "Daten"
        QString meldung;    // expected error box, empty for none
    };
    const QString r = root();
    // User lines take the form name=path; the name must match the user exactly, in letter case and
    // length, empty lines are skipped, and a user line naming a missing folder falls back to the
    // general path with an error box, even when a later line for the same user is valid.
    const QList<Fall> faelle = {
        {"another user only", {QStringLiteral("meier=") + r + QStringLiteral("/Fremd")}, r + "/Allgemein", {}},
        {"own line", {QStringLiteral("lehrer=") + r + QStringLiteral("/Eigen")}, r + "/Eigen", {}},
        {"letter case counts", {QStringLiteral("Lehrer=") + r + QStringLiteral("/Eigen")}, r + "/Allgemein", {}},
        {"prefix of a longer name",
         {QStringLiteral("lehrerin=") + r + QStringLiteral("/Fremd"), QString(),
          QStringLiteral("lehrer=") + r + QStringLiteral("/Eigen")},
         r + "/Eigen",
         {}},
        {"own line names a missing folder", {QStringLiteral("lehrer=") + fehlt}, r + "/Allgemein", fehltMeldung},
        {"only the first own line counts",
         {QStringLiteral("lehrer=") + fehlt, QStringLiteral("lehrer=") + r + QStringLiteral("/Eigen")},
         r + "/Allgemein",
         fehltMeldung},
    };
    for (const Fall& fall : faelle) {
        // Reset each pass, since the globals still hold the last case's result.
        PfadeZuruecksetzen();
        systemdatei(QStringLiteral("daten.txt"), QStringList{r + QStringLiteral("/Allgemein")} + fall.zeilen);
        // Records each message shown; an OK answer is queued only for the cases that expect a box.
        ScopedDialogs dialogs;
        if (!fall.meldung.isEmpty())
            dialogs->answer(mrOk);

        ModulPfadeEinlesen(true);

        EXPECT_EQ(PfadDaten, fall.ordner + QStringLiteral("/Daten")) << fall.name;
        EXPECT_EQ(dialogs->shownTexts(), fall.meldung.isEmpty() ? QStringList() : QStringList{fall.meldung})
            << fall.name;
        if (!fall.meldung.isEmpty()) {
            // The box is shown as an error.
            EXPECT_EQ(dialogs->shown().first().kind, MessageKind::Error) << fall.name;
        }
    }
}

// A general path naming a missing folder falls back to the program folder's "Daten" with an error
// box, and the missing folder is not created.
TEST_F(Folders, DatenTxtWithAMissingGeneralFolderFallsBackToTheProgramFolder) {
    const QString fehlt = root() + QStringLiteral("/Netzlaufwerk/Daten7");
    systemdatei(QStringLiteral("daten.txt"), {fehlt});
    ScopedDialogs dialogs;
    dialogs->answer(mrOk);

    ModulPfadeEinlesen(true);

    EXPECT_EQ(PfadDaten, programm() + QStringLiteral("Daten"));
    EXPECT_EQ(dialogs->shownTexts(),
              QStringList{QStringLiteral("Fehlerhafter Eintrag in Datei \"") + datenTxt() + QStringLiteral("\".") +
                          nl() + nl() + QStringLiteral("Der allgemeine Datenpfad in Zeile 1") + nl() + nl() +
                          QLatin1Char('"') + fehlt + QLatin1Char('"') + nl() + nl() +
                          QStringLiteral("existiert nicht.") + nl() +
                          QStringLiteral("Es wird deshalb der Datenordner im Programmverzeichnis verwendet.") + nl()});
    EXPECT_FALSE(istOrdner(fehlt));
}

// An empty first line counts as no general path.
TEST_F(Folders, DatenTxtWithAnEmptyFirstLine) {
    // Alone it keeps the program folder's "Daten" without a message.
    systemdatei(QStringLiteral("daten.txt"), {QString()});
    ModulPfadeEinlesen(true);
    EXPECT_EQ(PfadDaten, programm() + QStringLiteral("Daten"));

    // The user's own line replaces it like any general path.
    PfadeZuruecksetzen();
    systemdatei(QStringLiteral("daten.txt"), {QString(), QStringLiteral("lehrer=") + root()});
    ModulPfadeEinlesen(true);
    // A user line naming the test root gives root()/Daten.
    EXPECT_EQ(PfadDaten, root() + QStringLiteral("/Daten"));
}

// Pointing the machine data folder below the test root keeps the test away from the real system
// folders.
TEST_F(Folders, MachineDataFolderIsCreatedOnlyWhenItsRootExists) {
    const QString wurzel = root() + QStringLiteral("/wurzel");
    SystemDatenWurzelSetzen(wurzel);
    const QString ordner = wurzel + QStringLiteral("/var/lib/Taveno/Quorvant7");
    ASSERT_EQ(SystemDatenordner(), ordner);
    // daten.txt names the machine data folder itself.
    systemdatei(QStringLiteral("daten.txt"), {ordner});

    // Without "/var/lib" nothing is created and the program folder is used.
    {
        ScopedDialogs dialogs;
        dialogs->answer(mrOk);
        ModulPfadeEinlesen(true);
        EXPECT_EQ(PfadDaten, programm() + QStringLiteral("Daten"));
        EXPECT_EQ(dialogs->shownTexts().size(), 1);
        // Not even the parent folders are created while "/var/lib" is missing.
        EXPECT_FALSE(istOrdner(wurzel + QStringLiteral("/var/lib/Taveno")));
    }

    PfadeZuruecksetzen();
    SystemDatenWurzelSetzen(wurzel);
    // Once "/var/lib" exists, the missing rest is created and used.
    QDir().mkpath(wurzel + QStringLiteral("/var/lib"));
    ModulPfadeEinlesen(true);
    EXPECT_EQ(PfadDaten, ordner + QStringLiteral("/Daten"));
    EXPECT_TRUE(istOrdner(PfadJahrgaenge));

    // The rule holds for exactly that path, not for another missing one beside it.
    PfadeZuruecksetzen();
    SystemDatenWurzelSetzen(wurzel);
    // A different missing folder below the same root counts as simply missing.
    systemdatei(QStringLiteral("daten.txt"), {wurzel + QStringLiteral("/var/lib/Taveno/Anderes")});
    ScopedDialogs dialogs;
    dialogs->answer(mrOk);
    ModulPfadeEinlesen(true);
    EXPECT_EQ(PfadDaten, programm() + QStringLiteral("Daten"));
    EXPECT_FALSE(istOrdner(wurzel + QStringLiteral("/var/lib/Taveno/Anderes")));
}

TEST_F(Folders, MandantenTxtNamesTheUsersFolderBeforeDatenTxt) {
    folder->makeFolder(QStringLiteral("Mandant1"));
    folder->makeFolder(QStringLiteral("Allgemein"));
    // The first line is another user's; "lehrer=a" is too short to count and skipped, like
    // "lehrer=x" below; the third line is used, with its backslashes turned into slashes.
    systemdatei(QStringLiteral("mandanten.txt"),
                {QStringLiteral("lehrerin=") + root() + QStringLiteral("/Fremd"), QStringLiteral("lehrer=a"),
                 QStringLiteral("lehrer=") + QString(root()).replace(QLatin1Char('/'), QLatin1Char('\\')) +
                     QStringLiteral("\\Mandant1")});
    systemdatei(QStringLiteral("daten.txt"), {root() + QStringLiteral("/Allgemein")});

    ModulPfadeEinlesen(true);

    // The folder is returned without a trailing slash, and daten.txt is ignored once mandanten.txt
    // names the user's folder.
    EXPECT_EQ(MandantenPfadSuchen(), root() + QStringLiteral("/Mandant1"));
    EXPECT_EQ(PfadDaten, root() + QStringLiteral("/Mandant1/Daten"));
    EXPECT_TRUE(istOrdner(PfadReportsSe));
}

TEST_F(Folders, MandantenTxtErrorsEndTheStartBeforeAnythingIsWritten) {
    struct Fall {
        const char* name;
        QString zeile;
        QString meldung;
    };
    const QString fehlt = root() + QStringLiteral("/Mandant9");
    // Having no line and having a line too short to count give the same message; a missing folder
    // is quoted with a trailing slash.
    const QList<Fall> faelle = {
        {"no line for the user", QStringLiteral("meier=") + root(),
         QStringLiteral("Das Mandantenverzeichnis für Windows-Benutzer \"lehrer\" kann nicht ermittelt werden.")},
        {"too short to count", QStringLiteral("lehrer=x"),
         QStringLiteral("Das Mandantenverzeichnis für Windows-Benutzer \"lehrer\" kann nicht ermittelt werden.")},
        {"missing folder", QStringLiteral("lehrer=") + fehlt,
         QStringLiteral("Das Mandantenverzeichnis \"") + fehlt + QStringLiteral("/\" existiert nicht.")},
    };
    for (const Fall& fall : faelle) {
        PfadeZuruecksetzen();
        systemdatei(QStringLiteral("mandanten.txt"), {fall.zeile});
        ScopedDialogs dialogs;
        dialogs->answer(mrOk);
        // Each case must end the start with ProgrammAbbruch carrying the same text the error box
        // shows.
        try {
            ModulPfadeEinlesen(true);
            ADD_FAILURE() << fall.name << ": no ProgrammAbbruch";
        } catch (const ProgrammAbbruch& abbruch) {
            EXPECT_EQ(abbruch.text(), fall.meldung) << fall.name;
        }
        EXPECT_EQ(dialogs->shownTexts(), QStringList{fall.meldung}) << fall.name;
        EXPECT_EQ(dialogs->shown().first().kind, MessageKind::Error) << fall.name;
        // No Reports folder exists in the default data folder and PfadTemp is still empty, so the
        // abort came before any folder was created.
        EXPECT_FALSE(istOrdner(folder->dataFolder() + QStringLiteral("/Reports"))) << fall.name;
        EXPECT_TRUE(PfadTemp.isEmpty()) << fall.name;
    }
}

TEST_F(Folders, AppDataJsonMovesThePerUserFolder) {
    // The login "max.muster" finds the entry "maxmuster", so the user's own entry wins over
    // "default".
    folder->environment.login = QStringLiteral("max.muster");
    folder->environment.variables.insert(QStringLiteral("SCHULPROFILE"), root() + QStringLiteral("/Profile"));
    folder->writeSystemFile(QStringLiteral("AppData.json"),
                            R"({"default": "/nirgends", "maxmuster": "%SCHULPROFILE%\\max"})");

    ModulPfadeEinlesen(true);

    // The entry's variable and backslash are resolved, and the same subfolders as in lokalBasis
    // are appended.
    const QString basis = root() + QStringLiteral("/Profile/max/Taveno/Version7");
    EXPECT_EQ(PfadLokal, basis);
    EXPECT_EQ(PfadTemp, basis + QStringLiteral("/Qv7Temp"));
    EXPECT_EQ(DateiAnzeige, basis + QStringLiteral("/Anzeige.ini"));
    EXPECT_TRUE(istOrdner(PfadSicherungenSe));
}

TEST_F(Folders, PfadInstallPutsThePerUserPartIntoTheProgramFolder) {
    // PfadInstall=1 in Netz.ini moves the per-user part into the program folder.
    folder->writeFile(QStringLiteral("Programm/Daten/Netz.ini"), "[NetzEinstellungen]\r\nPfadInstall=1\r\n");
    const QString merken = folder->writeFile(QStringLiteral("Programm/MerkenLokal.ini"), "[AutosicherSe]\r\n");
    // Known modes are set first, so the checks below show what the call changes.
    ASSERT_EQ(::chmod(QFile::encodeName(root() + QStringLiteral("/Programm")).constData(), 0755), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(merken).constData(), 0644), 0);

    ModulPfadeEinlesen(true);

    EXPECT_TRUE(PfadInstall);
    // PfadLokal has no trailing slash, while names built from programm() do.
    EXPECT_EQ(PfadLokal, root() + QStringLiteral("/Programm"));
    EXPECT_EQ(PfadTemp, programm() + QStringLiteral("Qv7Temp"));
    // The existing MerkenLokal.ini beside the program is used.
    EXPECT_EQ(DateiMerkenLokal, merken);
    EXPECT_EQ(PfadSicherungenSe, programm() + QStringLiteral("Sicherungen/Se"));
    EXPECT_TRUE(istOrdner(PfadTmp));
    // The program folder is the other users' as well and keeps its mode; the file
    // that holds the backups' key or password is this user's alone.
    EXPECT_EQ(modus(PfadLokal), 0755);
    EXPECT_EQ(modus(merken), 0600);
}

TEST_F(Folders, WithoutCreationAMissingTempFolderLeavesThePerUserNamesUnset) {
    // With false the temporary folder is not created, though the per-user and data folders are.
    ModulPfadeEinlesen(false);

    EXPECT_EQ(PfadTemp, lokalBasis() + QStringLiteral("/Qv7Temp"));
    EXPECT_FALSE(istOrdner(PfadTemp));
    EXPECT_TRUE(istOrdner(PfadLokal));
    EXPECT_TRUE(istOrdner(PfadJahrgaenge));
    // Every name that depends on the temporary folder stays empty while it is missing.
    for (const QString* name : {&PfadTmp, &PfadTmp2, &PfadTempSe, &PfadUpdatesDownload, &PfadSicherungen,
                                &PfadSicherungenSe, &DateiAnzeige, &DateiMerkenLokal, &DateiPfadeTv})
        EXPECT_TRUE(name->isEmpty()) << name->toStdString();

    // Once the temporary folder exists, the same call sets them.
    QDir().mkpath(PfadTemp);
    PfadeZuruecksetzen();
    ModulPfadeEinlesen(false);
    // With the temporary folder present, the same call with false sets them.
    EXPECT_EQ(PfadTmp, PfadTemp + QStringLiteral("/tmp"));
    EXPECT_EQ(DateiMerkenLokal, PfadLokal + QStringLiteral("/MerkenLokal.ini"));
}

TEST_F(Folders, ADataFolderThatCannotBeCreatedIsReportedAndTheSetUpGoesOn) {
    // The test may run as root: a file in the folder's place makes the creation fail.
    QDir(folder->dataFolder()).removeRecursively();
    // A file in the data folder's place makes creation fail even for root, where a read-only mode
    // would not.
    folder->writeFile(QStringLiteral("Programm/Daten"), "kein Ordner");
    ScopedDialogs dialogs;
    dialogs->answer(mrOk);

    ModulPfadeEinlesen(true);

    EXPECT_EQ(dialogs->shownTexts(), QStringList{QStringLiteral("Das Verzeichnis \"") + programm() +
                                                 QStringLiteral("Daten\" kann nicht angelegt werden.")});
    EXPECT_EQ(dialogs->shown().first().kind, MessageKind::Error);
    // After the error the set-up goes on and still creates the later folders.
    EXPECT_TRUE(istOrdner(PfadTmp));
}

TEST_F(Folders, TestModeShowsEachStep) {
    // In test mode each step shows a message, so four OK answers are queued.
    Testmodus = true;
    ScopedDialogs dialogs;
    for (int i = 0; i < 4; ++i)
        dialogs->answer(mrOk);

    ModulPfadeEinlesen(true);

    EXPECT_EQ(dialogs->shownTexts(),
              (QStringList{QStringLiteral("ModulPfadeEinlesen"), QStringLiteral("Exe: ") + programm(),
                           QStringLiteral("Daten:") + programm() + QStringLiteral("Daten"),
                           QStringLiteral("Temp: ") + lokalBasis() + QStringLiteral("/Qv7Temp")}));
}

TEST_F(Folders, NoPerUserFolderEndsTheStart) {
    // Gives no special folders, so no per-user base can be found.
    struct OhneOrdner : FakeEnvironment {
        QString specialFolder(SpecialFolder) const override { return {}; }
    } umgebung;
    umgebung.program = folder->environment.program;
    Environment::install(&umgebung);
    ScopedDialogs dialogs;
    dialogs->answer(mrOk);

    // The start ends after one message, and PfadTemp stays empty.
    EXPECT_THROW(ModulPfadeEinlesen(true), ProgrammAbbruch);

    EXPECT_EQ(dialogs->shownTexts(), QStringList{QStringLiteral("Temporärer Pfad kann nicht ermittelt werden")});
    EXPECT_TRUE(PfadTemp.isEmpty());
    // The fixture's environment is put back before umgebung goes out of scope.
    Environment::install(&folder->environment);
}

TEST_F(Folders, LoginJahrgangReadsTheNetworkEntryOfAYearGroupFile) {
    // Netz.ini is written after the set-up, so LoginJahrgangLesen reads it at call time.
    ModulPfadeEinlesen(true);
    folder->writeFile(QStringLiteral("Programm/Daten/Netz.ini"),
                      "[Login Jahrgaenge]\r\nJahrgang10.jx7=meier\r\n[Andere]\r\nJahrgang9.jx7=schulz\r\n");
    struct Fall {
        int art;
        const char* datei;
        const char* benutzer;
    };
    // Kinds 2 and 3 find the entry in [Login Jahrgaenge], matched by file name alone and without
    // regard to case; kind 1, an empty name, and an entry in another section all give an empty
    // result.
    const Fall faelle[] = {
        {2, "/srv/schule/Jahrgang10.jx7", "meier"},
        {3, "C:\\Schule\\jahrgang10.JX7", "meier"}, // names without regard to case
        {1, "/srv/schule/Jahrgang10.jx7", ""},
        {2, "", ""},
        {2, "/srv/schule/Jahrgang9.jx7", ""},
    };
    for (const Fall& fall : faelle)
        EXPECT_EQ(LoginJahrgangLesen(fall.art, QString::fromLatin1(fall.datei)), QString::fromLatin1(fall.benutzer))
            << fall.art << " " << fall.datei;
}
