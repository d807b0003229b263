/*
 * Checks how the launcher starts its modules: it looks for the program, checks the user's right to
 * the module, asks for a file or a preset, and hands the program path and arguments to the
 * recording shell instead of running anything. The LauncherWorld fixture provides a fake
 * installation folder, and ScopedDialogs supplies scripted answers and records every box and file
 * dialog. A parameterized suite checks the open-file dialog per module and user-interface style.
 * The emergency start tests wrap the dialog facility so they can check the files at the very
 * moment a box or dialog appears.
 */
#include "foundation/files/paths.h"
#include "foundation/users/roles.h"
#include "foundation/users/user_session.h"
#include "foundation/users/users.h"
#include "foundation/view/display_settings.h"
#include "launcher/module_starts.h"
#include "launcher/single_instance.h"
#include "tests/launcher/launcher_fixture.h"

#include <QDir>
#include <QFile>
#include <QLockFile>

#include <functional>

namespace {

class LauncherModuleStarts : public LauncherWorld {
protected:
    void SetUp() override {
        LauncherWorld::SetUp();
        // The users and paths must be set up before benutzerLaden. Admin is logged in so that
        // rights do not get in the way unless a test changes the user.
        standardBenutzer();
        pfadeSetzen();
        benutzerLaden();
        Benutzersitzung.FUserName = QStringLiteral("Admin");
        // The active style is global. The dialog cases change it, so TearDown puts the remembered
        // one back.
        m_stil = AktiverStilName();
    }
    void TearDown() override {
        AktiverStilNameSetzen(m_stil);
        LauncherWorld::TearDown();
    }

    // Every start lands here as a recorded shell call, with its target and arguments, and no
    // process is launched.
    const QList<RecordingShell::Call>& starts() const { return folder->shell.calls; }
    // The expected program path is the program folder followed directly by the name, for example
    // the folder plus "Selvaro7".
    QString programm(const char* name) const { return folder->programFolder() + QString::fromLatin1(name); }

private:
    QString m_stil;
};

TEST_F(LauncherModuleStarts, ANewCourseYearGroupAsksFirstAndStartsWithNewAlone) {
    programme({QStringLiteral("Selvaro7")});
    ScopedDialogs boxen;
    boxen->answer(mrCancel);
    // Cancel on the box returns false before anything is started.
    EXPECT_FALSE(SeNeuerJahrgangStarten());
    EXPECT_TRUE(starts().isEmpty());
    ASSERT_EQ(boxen->shown().size(), 1);
    EXPECT_EQ(boxen->shown().first().text, QStringLiteral("Neuer Jahrgang wird angelegt."));
    EXPECT_EQ(boxen->shown().first().buttons, mbOKCancel);

    boxen->answer(mrOk);
    EXPECT_TRUE(SeNeuerJahrgangStarten());
    ASSERT_EQ(starts().size(), 1);
    EXPECT_EQ(starts().first().target, programm("Selvaro7"));
    // A new year group is started with "/new" alone, with no /file argument.
    EXPECT_EQ(starts().first().arguments, QStringList{QStringLiteral("/new")});
}

TEST_F(LauncherModuleStarts, NewProjectsStartWithTheirPresets) {
    programme({QStringLiteral("Tavrel7"), QStringLiteral("Parelo7")});
    ScopedDialogs boxen;
    // Without the presets nothing happens, and nothing is said.
    EXPECT_FALSE(TvNeuesProjektStarten());
    EXPECT_FALSE(OtNeuerJahrgangStarten());
    EXPECT_TRUE(starts().isEmpty());

    const QString tv = folder->writeSystemFile(QStringLiteral("Vorbesetzen/Tv/ProjektNeu.tx7"), "tx7");
    const QString ot = folder->writeSystemFile(QStringLiteral("Vorbesetzen/Ot/NeuerJahrgang.gx7"), "gx7");
    EXPECT_TRUE(TvNeuesProjektStarten());
    EXPECT_TRUE(OtNeuerJahrgangStarten());
    ASSERT_EQ(starts().size(), 2);
    EXPECT_EQ(starts().at(0).target, programm("Tavrel7"));
    // The timetable start adds "/new" after the preset file. The course start passes only the
    // file.
    EXPECT_EQ(starts().at(0).arguments, (QStringList{QStringLiteral("/file:") + tv, QStringLiteral("/new")}));
    EXPECT_EQ(starts().at(1).target, programm("Parelo7"));
    EXPECT_EQ(starts().at(1).arguments, QStringList{QStringLiteral("/file:") + ot});
    EXPECT_TRUE(boxen->shown().isEmpty());
}

struct FehlendFall {
    const char* name;
    std::function<bool()> start;
    const char* programm;
    const char* modul;
};

TEST_F(LauncherModuleStarts, AMissingProgramNamesItsInstallation) {
    const FehlendFall faelle[] = {
        {"Tv", [] { return TvProjektStarten(QStringLiteral("/x.tx7")); }, "Tavrel7", "Stundenplanung"},
        {"Wz", [] { return WzStarten(QStringLiteral("/x.tx7")); }, "Miskor7", "Stundenplanung"},
        {"Ot", [] { return OtJahrgangStarten(QStringLiteral("/x.gx7")); }, "Parelo7", "Oberstufenverwaltung"},
        {"Se", [] { return SeJahrgangStarten(QStringLiteral("/x.jx7")); }, "Selvaro7", "Prüfungsplanung Sek. I"},
    };
    for (const FehlendFall& f : faelle) {
        ScopedDialogs boxen;
        boxen->answer(mrOk);
        // Every case has its program missing. The start returns false after one error box that
        // names the expected path and the module to install.
        EXPECT_FALSE(f.start()) << f.name;
        ASSERT_EQ(boxen->shown().size(), 1) << f.name;
        EXPECT_EQ(boxen->shown().first().kind, MessageKind::Error);
        EXPECT_EQ(boxen->shown().first().text,
                  QStringLiteral("Datei \"") + programm(f.programm) + QStringLiteral("\" nicht gefunden.\r\n") +
                      QStringLiteral("Möglicherweise wurde die ") + QString::fromUtf8(f.modul) +
                      QStringLiteral(" noch nicht installiert."))
            << f.name;
    }
    EXPECT_TRUE(starts().isEmpty());
}

TEST_F(LauncherModuleStarts, TheUsersRightDecidesAndReadingSuffices) {
    programme({QStringLiteral("Selvaro7")});
    const QString datei = jahrgang(QStringLiteral("Q11.jx7"));
    ScopedDialogs boxen;
    Benutzersitzung.FUserName = QStringLiteral("Ohne");
    boxen->answer(mrOk);
    EXPECT_FALSE(SeJahrgangStarten(datei));
    // The user "Ohne" has no module rights, so the start is refused with this box.
    EXPECT_EQ(boxen->shownTexts(), QStringList{QStringLiteral("Benutzer hat keine Modulrechte.")});
    EXPECT_TRUE(starts().isEmpty());

    // The guest role reads the course module only.
    Benutzersitzung.FUserName = QStringLiteral("Gast");
    // Right value 1 is enough for the start. Only the /file argument is passed.
    ASSERT_EQ(ModulRecht(QStringLiteral("Gast"), kModulSelvaro), 1);
    EXPECT_TRUE(SeJahrgangStarten(datei));
    ASSERT_EQ(starts().size(), 1);
    EXPECT_EQ(starts().first().arguments, QStringList{QStringLiteral("/file:") + datei});
}

TEST_F(LauncherModuleStarts, TheStartGivesTheLockBackBeforeTheModuleRuns) {
    programme({QStringLiteral("Parelo7")});
    ASSERT_TRUE(EinzelinstanzSichern());
    const QString datei = jahrgang(QStringLiteral("Abi 2027.gx7"));
    ScopedDialogs boxen;
    EXPECT_TRUE(OtJahrgangStarten(datei));
    // A fresh lock on the same runtime file succeeds without waiting, which shows the launcher
    // gave up its single-instance lock during the start.
    QLockFile sperre(folder->root() + QStringLiteral("/runtime/Quorvant7"));
    EXPECT_TRUE(sperre.tryLock(0));
}

TEST_F(LauncherModuleStarts, AFailedTimetableStartIsReportedAndStillClosesTheLauncher) {
    programme({QStringLiteral("Tavrel7"), QStringLiteral("Parelo7")});
    folder->shell.succeed = false;
    ScopedDialogs boxen;
    boxen->answer(mrOk);
    boxen->answer(mrOk);
    // The failing shell call produces two boxes, "Fehler beim Start: 0" and the path, and the
    // timetable start still returns true.
    EXPECT_TRUE(TvProjektStarten(projekt(QStringLiteral("Plan.tx7"))));
    EXPECT_EQ(boxen->shownTexts(),
              (QStringList{QStringLiteral("Fehler beim Start: 0"), QStringLiteral("Pfad: ") + programm("Tavrel7")}));
    // The other modules do not look at the shell's answer.
    EXPECT_TRUE(OtJahrgangStarten(jahrgang(QStringLiteral("A.gx7"))));
    // The count stays at 2 because the course start with the same failing shell added no box.
    EXPECT_EQ(boxen->shown().size(), 2);
}

struct DialogFall {
    const char* name;
    const char* stil;
    std::function<bool()> start;
    const char* programm;
    const char* ordner;    // "<p>" the projects, "<j>" the year groups
    const char* dateiname; // likewise
    const char* filter;
    const char* endung;
};

// Cases with the same module but a different style check how that style changes the dialog's
// folder and file name.
class LauncherOpenDialogs : public LauncherModuleStarts, public ::testing::WithParamInterface<DialogFall> {
protected:
    static QString einsetzen(const char* text) {
        // The parameter table is built before SetUp sets PfadProjekte and PfadJahrgaenge. The
        // placeholders are therefore replaced only while the test runs.
        return QString::fromUtf8(text)
            .replace(QStringLiteral("<p>"), PfadProjekte)
            .replace(QStringLiteral("<j>"), PfadJahrgaenge);
    }
};

TEST_P(LauncherOpenDialogs, AskForTheModulesFileInItsFolder) {
    const DialogFall& f = GetParam();
    programme({QString::fromLatin1(f.programm)});
    AktiverStilNameSetzen(QString::fromLatin1(f.stil));
    // The chosen file lies outside the module's folder, and it is still passed as /file.
    const QString gewaehlt = folder->writeFile(QStringLiteral("anderswo/Gewählt 1.dat"), "x");
    ScopedDialogs boxen;
    boxen->answerText(gewaehlt);

    EXPECT_TRUE(f.start());

    ASSERT_EQ(boxen->fileRequests().size(), 1);
    const FileDialogRequest& a = boxen->fileRequests().first();
    // Under "Windows" the dialog gets the folder plus a bare pattern. Under other styles the
    // folder is part of the file name: Tv and Wz keep the folder as well, while Ot and Se pass an
    // empty one.
    EXPECT_EQ(a.folder, einsetzen(f.ordner));
    EXPECT_EQ(a.fileName, einsetzen(f.dateiname));
    EXPECT_EQ(a.filters, QStringList{QString::fromUtf8(f.filter)});
    EXPECT_EQ(a.defaultSuffix, QString::fromLatin1(f.endung));
    ASSERT_EQ(starts().size(), 1);
    EXPECT_EQ(starts().first().target, programm(f.programm));
    EXPECT_EQ(starts().first().arguments, QStringList{QStringLiteral("/file:") + gewaehlt});
}

const char* const kTvFilter = "Sicherungsdatei Stundenplan (*.tx7)";
const char* const kOtFilter = "Sicherungsdatei Oberstufenverwaltung (*.gx7)";
const char* const kSeFilter = "Jahrgangsdatei Prüfungsplanung Sek. I (*.jx7 *.se6)";

// The empty prefix and the name generator give test names such as TvStyled. Each name must
// therefore be a valid identifier.
INSTANTIATE_TEST_SUITE_P(
    , LauncherOpenDialogs,
    ::testing::Values(DialogFall{"TvWindows", "Windows", [] { return TvProjektStarten({}); }, "Tavrel7", "<p>", "*.tx7",
                                 kTvFilter, "tx7"},
                      // The timetable's dialog keeps its folder under another style.
                      DialogFall{"TvStyled", "Lavender Classico", [] { return TvProjektStarten({}); }, "Tavrel7", "<p>",
                                 "<p>/*.tx7", kTvFilter, "tx7"},
                      DialogFall{"WzStyled", "Tablet Dark", [] { return WzStarten({}); }, "Miskor7", "<p>", "<p>/*.tx7",
                                 kTvFilter, "tx7"},
                      DialogFall{"OtWindows", "Windows", [] { return OtJahrgangStarten({}); }, "Parelo7", "<j>",
                                 "*.gx7", kOtFilter, "gx7"},
                      DialogFall{"OtStyled", "Lavender Classico", [] { return OtJahrgangStarten({}); }, "Parelo7", "",
                                 "<j>/*.gx7", kOtFilter, "gx7"},
                      DialogFall{"SeWindows", "Windows", [] { return SeJahrgangStarten({}); }, "Selvaro7", "<j>",
                                 "*.jx7", kSeFilter, "jx7"},
                      DialogFall{"SeStyled", "Lavender Classico", [] { return SeJahrgangStarten({}); }, "Selvaro7", "",
                                 "<j>/*.jx7", kSeFilter, "jx7"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LauncherModuleStarts, ACancelledOrVanishedChoiceStartsNothing) {
    programme({QStringLiteral("Selvaro7"), QStringLiteral("Tavrel7")});
    ScopedDialogs boxen;
    // Cancel is used by the course dialog. The made-up path goes to the timetable dialog, and
    // because that file does not exist nothing starts.
    boxen->answerCancel();
    boxen->answerText(PfadJahrgaenge + QStringLiteral("/gibt es nicht.jx7"));
    EXPECT_FALSE(SeJahrgangStarten({}));
    EXPECT_FALSE(TvProjektStarten({}));
    EXPECT_TRUE(starts().isEmpty());
    // shown() also records the two file dialogs, so 2 here means no message box appeared.
    EXPECT_EQ(boxen->shown().size(), 2); // the two dialogs, no box
}

// Checks the files at the moment a box or dialog of the emergency start appears.
class AufrufPruefer final : public DialogFacility {
public:
    AufrufPruefer(ScriptedDialogs& aAntworten, std::function<void()> aPruefen)
        : m_antworten(aAntworten), m_pruefen(std::move(aPruefen)), m_vorher(&DialogFacility::instance()) {
        DialogFacility::install(this);
    }
    ~AufrufPruefer() override { DialogFacility::install(m_vorher); }
    int message(MessageKind k, const QString& t, MessageButtons b, const QString& c) override {
        // The check runs before the scripted answer is given, at the moment the message box would
        // appear. openFile does the same, and the other calls only forward.
        m_pruefen();
        return m_antworten.message(k, t, b, c);
    }
    bool input(const QString& c, const QString& p, QString& v) override { return m_antworten.input(c, p, v); }
    bool password(const QString& c, const QString& p, QString& v) override { return m_antworten.password(c, p, v); }
    QString openFile(const FileDialogRequest& r) override {
        m_pruefen();
        return m_antworten.openFile(r);
    }
    QString saveFile(const FileDialogRequest& r) override { return m_antworten.saveFile(r); }
    QString chooseFolder(const QString& c, const QString& f) override { return m_antworten.chooseFolder(c, f); }
    bool chooseColor(TColor& c) override { return m_antworten.chooseColor(c); }

private:
    ScriptedDialogs& m_antworten;
    std::function<void()> m_pruefen;
    DialogFacility* m_vorher;
};

class LauncherEmergencyStart : public LauncherModuleStarts {
protected:
    QString arbeit() const { return PfadWz + QStringLiteral("/WzArbeit.mx7"); }
    // The fake clock stands at 13.12.2026 08:00.
    QString kopie() const { return PfadBak + QStringLiteral("/12130800WzArbeit.mx7"); }
    void arbeitSchreiben() const { folder->writeFile(QStringLiteral("Programm/Daten/Wz/WzArbeit.mx7"), "Arbeit"); }
    // The work file must be gone and the backup must hold its content, "Arbeit".
    void gesichert() const {
        EXPECT_FALSE(QFile::exists(arbeit()));
        EXPECT_EQ(readFileBytes(kopie()), QByteArray("Arbeit"));
    }
};

TEST_F(LauncherEmergencyStart, SavesAndDeletesTheWorkFileBeforeTheModuleIsLookedFor) {
    arbeitSchreiben();
    ScopedDialogs boxen;
    boxen->answer(mrOk);
    AufrufPruefer pruefer(boxen.get(), [this] { gesichert(); });
    // Miskor7 is missing, yet the check inside the error box confirms that the backup and the
    // delete came before the program was looked for.
    EXPECT_FALSE(WzNotfallStarten());
    ASSERT_EQ(boxen->shown().size(), 1);
    EXPECT_TRUE(boxen->shown().first().text.startsWith(QStringLiteral("Datei \"") + programm("Miskor7")));
    gesichert();
}

TEST_F(LauncherEmergencyStart, ThenTheUserChoosesTheProjectToOpen) {
    programme({QStringLiteral("Miskor7")});
    arbeitSchreiben();
    // An older copy of the same minute is overwritten.
    folder->writeFile(QStringLiteral("Programm/Daten/Bak/12130800WzArbeit.mx7"), "alt");
    const QString plan = projekt(QStringLiteral("Plan 2027.tx7"));
    ScopedDialogs boxen;
    // The check runs when the file dialog opens. The chosen project is then passed as /file.
    boxen->answerText(plan);
    AufrufPruefer pruefer(boxen.get(), [this] { gesichert(); });
    EXPECT_TRUE(WzNotfallStarten());
    ASSERT_EQ(starts().size(), 1);
    EXPECT_EQ(starts().first().target, programm("Miskor7"));
    EXPECT_EQ(starts().first().arguments, QStringList{QStringLiteral("/file:") + plan});
}

TEST_F(LauncherEmergencyStart, AFailedCopyKeepsTheWorkFileAndDoesNothingMore) {
    programme({QStringLiteral("Miskor7")});
    arbeitSchreiben();
    // A file where the backup folder should be makes the copy fail, also for root.
    ASSERT_TRUE(QDir(PfadBak).removeRecursively());
    folder->writeFile(QStringLiteral("Programm/Daten/Bak"), "kein Ordner");
    ScopedDialogs boxen;
    // The copy fails, so the start returns false, keeps the work file and shows nothing.
    EXPECT_FALSE(WzNotfallStarten());
    EXPECT_EQ(readFileBytes(arbeit()), QByteArray("Arbeit"));
    EXPECT_TRUE(boxen->shown().isEmpty());
    EXPECT_TRUE(starts().isEmpty());
}

TEST_F(LauncherEmergencyStart, TheWarningNamesTheBackupFolder) {
    ScopedDialogs boxen;
    boxen->answer(mrCancel);
    // Cancel on the warning makes WzNotfallAbfragen return false. The text names PfadBak as the
    // backup folder.
    EXPECT_FALSE(WzNotfallAbfragen());
    ASSERT_EQ(boxen->shown().size(), 1);
    EXPECT_EQ(boxen->shown().first().kind, MessageKind::Warning);
    EXPECT_EQ(boxen->shown().first().buttons, mbOKCancel);
    EXPECT_EQ(boxen->shown().first().text,
              QStringLiteral("Das Modul Vertretungsplan wird im Notfallmodus aufgerufen.\r\nDie Projektdatei wird im "
                             "Verzeichnis ") +
                  PfadBak +
                  QStringLiteral(" gesichert.\r\nEs wird eine neue Projektdatei angelegt. Alle Datendateien werden "
                                 "auf den Auslieferungszustand zurückgesetzt.\r\nSie können danach eine "
                                 "Datensicherung einlesen."));
}

} // namespace
