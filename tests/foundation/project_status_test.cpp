/*
 * Tests the project status manager, which records in a shared access file who has which project
 * open and keeps a recent-projects file. Each access line holds five quoted fields: file, module,
 * user, time and right. The fixture sets a global session user with right 2 and builds managers on
 * two files in the test folder. Each manager's constructor cleans the access file and creates the
 * recent file, so tests write the access file first and then make the manager. Later tests run
 * child processes of this same binary to check cross-process locking, and to check that no line is
 * lost when several programs write at once.
 */
#include "tests/foundation/users_fixture.h"

#include "foundation/core/error.h"
#include "foundation/files/atomic_file.h"
#include "foundation/files/file_lock.h"

#include <QDir>
#include <QFile>
#include <QSet>

namespace {

// The UTF-8 byte-order mark; a rewritten access or recent file must start with it and contain it
// nowhere else.
const QByteArray kBom("\xEF\xBB\xBF");

// Fixture around UsersWorld: each test starts as user "lehrer" with right 2 in the global
// Benutzersitzung, which OpenProject may change.
class ProjectStatus : public UsersWorld {
protected:
    void SetUp() override {
        UsersWorld::SetUp();
        Benutzersitzung.FUserName = QStringLiteral("lehrer");
        // OpenProject lowers this to 1 when another user edits, so every test starts again from 2.
        Benutzersitzung.FUserRight = 2;
    }

    QString accessFile() const { return dataFile(QStringLiteral("Access.ini")); }
    QString recentFile() const { return folder->home() + QStringLiteral("/Recent.ini"); }
    // Each call gives a fresh manager whose constructor already cleans the access file, so it
    // matters whether the file was written before the call.
    std::unique_ptr<TProjectStatusManager> manager() const {
        return std::make_unique<TProjectStatusManager>(accessFile(), recentFile());
    }
    // Writes plain CRLF-ended lines without a byte-order mark; an empty list leaves an empty file.
    void writeAccess(const QStringList& zeilen) const {
        QByteArray text;
        for (const QString& zeile : zeilen)
            text += zeile.toUtf8() + "\r\n";
        folder->writeFile(QStringLiteral("Programm/Daten/Access.ini"), text);
    }
    // The lines of a file without byte-order mark and line ends; the mark must
    // stand at the start of a rewritten file only.
    static QStringList lines(const QString& datei) {
        QByteArray bytes = readFileBytes(datei);
        if (bytes.startsWith(kBom))
            bytes.remove(0, kBom.size());
        EXPECT_FALSE(bytes.contains(kBom));
        EXPECT_TRUE(bytes.isEmpty() || bytes.endsWith("\r\n"));
        QStringList out = QString::fromUtf8(bytes).split(QStringLiteral("\r\n"));
        // Drops the empty piece after the final CRLF; an empty file splits into one empty string,
        // so this yields an empty list.
        out.removeLast();
        return out;
    }
    QStringList accessLines() const { return lines(accessFile()); }
};

// Builds one access line: five double-quoted fields joined by "; ", in the order file, module,
// user, time, right.
QString zugriff(const char* datei, const char* modul, const char* benutzer, const char* zeit, const char* recht) {
    return QStringLiteral("\"%1\"; \"%2\"; \"%3\"; \"%4\"; \"%5\"")
        .arg(QString::fromUtf8(datei), QString::fromUtf8(modul), QString::fromUtf8(benutzer), QString::fromUtf8(zeit),
             QString::fromUtf8(recht));
}

} // namespace

TEST_F(ProjectStatus, AnotherUsersEditingMakesTheNewcomerReadOnlyAndTheSameUserIsAlreadyIn) {
    writeAccess({zugriff("Jg2026.jx7", "Se", "Meier", "13.12.2026 07:00", "Bearbeiten")});
    auto eins = manager();
    auto zwei = manager();

    QString meldung;
    // The path is logged as its bare file name; another user editing gives status 2 and names that
    // user.
    EXPECT_EQ(eins->OpenProject("Se", "/daten/Jahrgaenge/Jg2026.jx7", "lehrer", "Bearbeiten", meldung), 2);
    EXPECT_EQ(meldung, QStringLiteral("Jahrgang bereits geöffnet von: Meier"));
    // The newcomer's right drops to read-only, and its line is logged as "Lesen".
    EXPECT_EQ(Benutzersitzung.FUserRight, 1);

    // The same user again, in another program and letter case: already in.
    Benutzersitzung = TUserSession();
    Benutzersitzung.FUserName = QStringLiteral("MEIER");
    Benutzersitzung.FUserRight = 2;
    // Only letter case and the path differ from the existing editor's line, so the user counts as
    // already in, and the right stays 2.
    EXPECT_EQ(zwei->OpenProject("Se", "Jg2026.jx7", "MEIER", "Bearbeiten", meldung), 2);
    EXPECT_EQ(meldung, QStringLiteral("MEIER ist bereits eingeloggt"));
    EXPECT_EQ(Benutzersitzung.FUserRight, 2);

    // Both opens append a line stamped with the fixture clock; the returning user keeps
    // "Bearbeiten".
    EXPECT_EQ(accessLines(), QStringList({zugriff("Jg2026.jx7", "Se", "Meier", "13.12.2026 07:00", "Bearbeiten"),
                                          zugriff("Jg2026.jx7", "Se", "lehrer", "13.12.2026 08:00", "Lesen"),
                                          zugriff("Jg2026.jx7", "Se", "MEIER", "13.12.2026 08:00", "Bearbeiten")}));
}

TEST_F(ProjectStatus, OpeningReportsStatusAndTheUsersHoldingTheProject) {
    const struct {
        const char* was;
        QStringList vorher;
        const char* modul;
        const char* recht;
        int status;
        const char* meldung;
        const char* geloggt; // right of the new line; nullptr: none
    } faelle[] = {
        {"free", {}, "Se", "Bearbeiten", 0, "Jahrgang erfolgreich geöffnet", "Bearbeiten"},
        {"readers only",
         {zugriff("P.jx7", "Se", "Frau Meier", "13.12.2026 07:00", "Lesen"),
          zugriff("P.jx7", "Se", "Lutz", "13.12.2026 07:10", "Lesen"),
          zugriff("Q.jx7", "Se", "Anna", "13.12.2026 07:10", "Bearbeiten"),
          zugriff("P.jx7", "Ot", "Anna", "13.12.2026 07:10", "Bearbeiten"),
          zugriff("P.jx7", "Se", "Lutz", "13.12.2026 07:20", "Lesen")},
         "Se",
         "Bearbeiten",
         1,
         "Jahrgang bereits geöffnet von: \"Frau Meier\",Lutz,Lutz",
         "Bearbeiten"},
        {"timetable noun",
         {zugriff("P.jx7", "Tv", "Lutz", "13.12.2026 07:00", "Lesen")},
         "Tv",
         "Lesen",
         1,
         "Projekt bereits geöffnet von: Lutz",
         "Lesen"},
        {"upper school noun", {}, "Ot", "Bearbeiten", 0, "Jahrgang erfolgreich geöffnet", "Bearbeiten"},
    };
    // Each row rewrites the access file and builds a new manager, so rows never see each other's
    // lines.
    for (const auto& fall : faelle) {
        writeAccess(fall.vorher);
        auto status = manager();
        QString meldung;
        EXPECT_EQ(status->OpenProject(fall.modul, "P.jx7", "lehrer", fall.recht, meldung), fall.status) << fall.was;
        EXPECT_EQ(meldung, QString::fromUtf8(fall.meldung)) << fall.was;
        const QStringList danach = accessLines();
        ASSERT_EQ(danach.size(), fall.vorher.size() + 1) << fall.was;
        EXPECT_EQ(danach.last(), zugriff("P.jx7", fall.modul, "lehrer", "13.12.2026 08:00", fall.geloggt));
        // Readers alone leave the right at 2, unlike an editor in the first test.
        EXPECT_EQ(Benutzersitzung.FUserRight, 2) << fall.was;
    }

    // No access file (deleted after the manager was made): status 3, nothing written.
    auto status = manager();
    // The file is deleted after construction, so the open itself must cope with it missing and
    // must not recreate it.
    ASSERT_TRUE(QFile::remove(accessFile()));
    QString meldung;
    EXPECT_EQ(status->OpenProject("Tv", "P.tx7", "lehrer", "Bearbeiten", meldung), 3);
    EXPECT_EQ(meldung, QStringLiteral("Projekt nicht gefunden"));
    EXPECT_FALSE(QFile::exists(accessFile()));
    QStringList benutzer{"alt"};
    // Status 3 also clears whatever was in the output list.
    EXPECT_EQ(status->IsProjectOpen("P.tx7", "Tv", benutzer), 3);
    EXPECT_TRUE(benutzer.isEmpty());
}

TEST_F(ProjectStatus, CreatingTheManagerDropsLinesOlderThanADayAndBrokenOnes) {
    // Forty seconds past 08:00: the line stamped a day earlier to the minute is kept, while the
    // one a minute older is dropped.
    folder->clock.time = QDateTime(QDate(2026, 12, 13), QTime(8, 0, 40));
    // One time is no date, one names 31 February, and "kaputt" is no access line; all three are
    // dropped along with the old line.
    writeAccess({zugriff("A.jx7", "Se", "Anna", "12.12.2026 08:00", "Bearbeiten"),
                 zugriff("B.jx7", "Se", "Bert", "12.12.2026 07:59", "Bearbeiten"),
                 zugriff("C.jx7", "Se", "Carl", "gestern", "Bearbeiten"),
                 zugriff("D.jx7", "Se", "Dora", "31.02.2026 08:00", "Lesen"),
                 zugriff("E.jx7", "Se", "Emil", "13.12.2026 07:30", "Lesen"), QStringLiteral("kaputt")});
    // A leftover file beside the access file; after construction no atomic temp file may remain.
    folder->writeFile(QStringLiteral("Programm/Daten/Access.ini.~neu"), "liegen geblieben");
    manager();

    // The cleanup rewrote the file, so it now starts with the byte-order mark.
    EXPECT_TRUE(readFileBytes(accessFile()).startsWith(kBom));
    EXPECT_EQ(accessLines(), QStringList({zugriff("A.jx7", "Se", "Anna", "12.12.2026 08:00", "Bearbeiten"),
                                          zugriff("E.jx7", "Se", "Emil", "13.12.2026 07:30", "Lesen")}));
    EXPECT_FALSE(QFile::exists(AtomarTempName(accessFile())));

    // A missing recent file is made empty; a missing folder is no error.
    EXPECT_EQ(readFileBytes(recentFile()), QByteArray());
    // A recent file in a folder that does not exist must not make the constructor throw.
    EXPECT_NO_THROW(TProjectStatusManager(accessFile(), folder->root() + QStringLiteral("/fehlt/Recent.ini")));
}

TEST_F(ProjectStatus, ClosingDropsOnlyTheUsersExactLinesOfThatProject) {
    const QStringList vorher = {
        zugriff("A.jx7", "Se", "lehrer", "13.12.2026 07:00", "Bearbeiten"),
        zugriff("B.jx7", "Se", "lehrer", "13.12.2026 07:00", "Bearbeiten"),
        zugriff("A.jx7", "Wz", "lehrer", "13.12.2026 07:00", "Bearbeiten"),
        zugriff("Wz.dat", "Wz", "lehrer", "13.12.2026 07:00", "Lesen"),
        zugriff("A.jx7", "Se", "Lehrer", "13.12.2026 07:00", "Bearbeiten"),
        zugriff("A.jx7", "Se", "Meier", "13.12.2026 07:00", "Lesen"),
        zugriff("A.jx7", "Se", "lehrer", "13.12.2026 07:05", "Lesen"),
    };
    writeAccess(vorher);
    auto status = manager();

    // Removes the first and last lines: same file name, module and exact-case user, whatever the
    // right or time; "Lehrer" stays.
    status->CloseProject("Se", "/irgendwo/A.jx7", "lehrer");
    EXPECT_EQ(accessLines(), QStringList({vorher[1], vorher[2], vorher[3], vorher[4], vorher[5]}));
    // For "Wz" the file name is not compared, so both of this user's "Wz" lines go.
    status->CloseProject("Wz", "anderer Name", "lehrer");
    EXPECT_EQ(accessLines(), QStringList({vorher[1], vorher[4], vorher[5]}));
    // An empty file name matches no line here, so the case-different user's line stays.
    status->CloseProject("Se", "", "Lehrer");
    EXPECT_EQ(accessLines().size(), 3);

    // A switch releases the old year group and registers the new one.
    QString meldung;
    // The old file's line goes and the new one is appended, with status 0 as nobody holds it.
    EXPECT_EQ(status->SwitchProject("Se", "/x/B.jx7", "/x/C.jx7", "lehrer", "Bearbeiten", meldung), 0);
    EXPECT_EQ(accessLines(),
              QStringList({vorher[4], vorher[5], zugriff("C.jx7", "Se", "lehrer", "13.12.2026 08:00", "Bearbeiten")}));
}

TEST_F(ProjectStatus, SubstitutionPlanLinesCountAsOneProject) {
    writeAccess({zugriff("a.wz", "Wz", "Anna", "13.12.2026 07:00", "Lesen"),
                 zugriff("b.wz", "Wz", "Bert", "13.12.2026 07:00", "Bearbeiten"),
                 zugriff("b.wz", "Tv", "Carl", "13.12.2026 07:00", "Bearbeiten")});
    auto status = manager();
    QString erster;
    // Status 2, with the user from the first "Wz" line in file order.
    EXPECT_EQ(status->IstWzGeoeffnet(erster), 2);
    EXPECT_EQ(erster, QStringLiteral("Anna"));
    QStringList benutzer;
    // Any file name matches the "Wz" lines, and every "Wz" user is listed; the "Tv" line for the
    // same file is not.
    EXPECT_EQ(status->IsProjectOpen("c.wz", "Wz", benutzer), 2);
    EXPECT_EQ(benutzer, QStringList({"Anna", "Bert"}));

    // A module with no lines removes nothing.
    status->DeleteAccessProjects("Xy");
    EXPECT_EQ(accessLines().size(), 3);
    status->DeleteAccessProjects("Wz");
    EXPECT_EQ(accessLines(), QStringList{zugriff("b.wz", "Tv", "Carl", "13.12.2026 07:00", "Bearbeiten")});
    // With no "Wz" line left, the status is 0 and the output name is cleared.
    EXPECT_EQ(status->IstWzGeoeffnet(erster), 0);
    EXPECT_EQ(erster, QString());
}

TEST_F(ProjectStatus, RecentListKeepsTheSevenNewestAndMovesAReopenedProjectUp) {
    auto status = manager();
    QString meldung;
    // Each open is on a later day and minute, so J8 is the newest.
    for (int i = 1; i <= 8; ++i) {
        folder->clock.time = QDateTime(QDate(2026, 3, i), QTime(9, i));
        status->OpenProject("Se", QStringLiteral("/j/J%1.jx7").arg(i), "lehrer", "Bearbeiten", meldung);
    }
    QStringList recent = status->ListRecentLines("lehrer");
    // Only the seven newest are kept: J1 is gone, and the list runs newest first.
    ASSERT_EQ(recent.size(), 7);
    // A recent line holds user, module, file name and the open time as weekday, day, month and
    // time.
    EXPECT_EQ(recent.first(), QStringLiteral("\"lehrer\"; \"Se\"; \"J8.jx7\"; \"So., 8. Mär, 09:08\""));
    EXPECT_EQ(TProjectStatusManager::RecentExtractFileName(recent.last()), QStringLiteral("J2.jx7"));
    EXPECT_TRUE(readFileBytes(recentFile()).startsWith(kBom));
    EXPECT_EQ(lines(recentFile()), recent);

    folder->clock.time = QDateTime(QDate(2026, 12, 13), QTime(8, 0));
    // Reopening J5 moves its line to the top instead of adding one, so J2 stays last.
    status->OpenProject("Se", "J5.jx7", "lehrer", "Bearbeiten", meldung);
    recent = status->ListRecentLines("lehrer");
    ASSERT_EQ(recent.size(), 7);
    EXPECT_EQ(recent.first(), QStringLiteral("\"lehrer\"; \"Se\"; \"J5.jx7\"; \"So., 13. Dez, 08:00\""));
    EXPECT_EQ(recent.filter(QStringLiteral("J5.jx7")).size(), 1);
    EXPECT_EQ(TProjectStatusManager::RecentExtractFileName(recent.last()), QStringLiteral("J2.jx7"));

    // "Wz" keeps one tile per user whatever the file.
    status->LogProjectAccess("w1.wz", "lehrer", "Wz", "Lesen");
    status->LogProjectAccess("w2.wz", "lehrer", "Wz", "Lesen");
    status->LogProjectAccess("w3.wz", "anna", "Wz", "Lesen");
    recent = status->ListRecentLines("lehrer");
    // The second "Wz" entry replaced this user's first; the other user's "Wz" line also shows in
    // this list, at the top as the newest.
    EXPECT_EQ(recent.filter(QStringLiteral("\"Wz\"")).size(), 2);
    EXPECT_EQ(TProjectStatusManager::RecentExtractUser(recent.at(0)), QStringLiteral("anna"));
    EXPECT_EQ(TProjectStatusManager::RecentExtractFileName(recent.at(1)), QStringLiteral("w2.wz"));
    EXPECT_EQ(TProjectStatusManager::RecentExtractModul(recent.at(1)), QStringLiteral("Wz"));
    EXPECT_EQ(TProjectStatusManager::RecentExtractDate(recent.at(1)), QStringLiteral("So., 13. Dez, 08:00"));

    // For "Wz" this call changes nothing; the whole-module call below removes this user's "Wz"
    // line.
    status->DeleteRecentProject("Wz", "lehrer", "w2.wz");
    EXPECT_EQ(status->ListRecentLines("lehrer"), recent);
    status->DeleteRecentProject("Se", "lehrer", "J5.jx7");
    EXPECT_EQ(status->ListRecentLines("lehrer").filter(QStringLiteral("J5.jx7")).size(), 0);
    status->DeleteRecentProjects("Wz", "lehrer");
    recent = status->ListRecentLines("lehrer");
    // Only the other user's "Wz" line remains.
    EXPECT_EQ(recent.filter(QStringLiteral("\"Wz\"")), QStringList{recent.first()});
    // A field index past the last field gives an empty string.
    EXPECT_EQ(TProjectStatusManager::FeldLesen(QStringLiteral("\" a \";b"), 5), QString());
}

TEST_F(ProjectStatus, ArchiveModeWritesNothing) {
    writeAccess({zugriff("A.jx7", "Se", "lehrer", "01.01.2020 07:00", "Bearbeiten")});
    // Built before archive mode is on, so its cleanup runs as usual; the snapshot below is taken
    // afterwards.
    auto status = manager();
    status->ModusArchiv = true;
    const QByteArray access = readFileBytes(accessFile());
    QString meldung;
    // The open still reports the project free, but nothing is written to either file.
    EXPECT_EQ(status->OpenProject("Se", "B.jx7", "lehrer", "Bearbeiten", meldung), 0);
    status->LogProjectAccess("C.jx7", "lehrer", "Se", "Lesen");
    status->CloseProject("Se", "A.jx7", "lehrer");
    status->DeleteAccessProjects("Se");
    EXPECT_EQ(readFileBytes(accessFile()), access);
    // The recent file stays as the constructor made it: empty.
    EXPECT_EQ(readFileBytes(recentFile()), QByteArray());
}

TEST_F(ProjectStatus, ALockIsWaitedForABoundedTimeAndALeftOverLockFileBlocksNothing) {
    writeAccess({zugriff("A.jx7", "Se", "lehrer", "13.12.2026 07:00", "Bearbeiten")});
    // An existing lock file with nobody holding its lock must not block changes.
    folder->writeFile(QStringLiteral("Programm/Daten/Access.ini.lock"), "");
    auto status = manager();
    // A short wait, so the blocked attempt fails quickly.
    status->SperreWarteMs = 200;
    {
        // Takes the lock with timeout 0, as another program would, and holds it until the end of
        // this scope.
        DateiSperre andererHaelt(DateiSperre::SperrdateiZu(accessFile()), 0);
        ASSERT_TRUE(andererHaelt.gesperrt());
        try {
            status->CloseProject("Se", "A.jx7", "lehrer");
            ADD_FAILURE() << "no error while the file was locked";
        } catch (const Fehler& f) {
            // After the wait runs out, the change fails with the message that another program is
            // editing the file.
            EXPECT_TRUE(f.text().contains(QStringLiteral("wird gerade von einem anderen Programm bearbeitet")));
        }
        // The failed close left the line in place.
        EXPECT_EQ(accessLines().size(), 1);
    }
    // The scope released the lock, so the same close now succeeds.
    status->CloseProject("Se", "A.jx7", "lehrer");
    EXPECT_TRUE(accessLines().isEmpty());
}

// Runs in a child process only: takes the access file's lock and waits to be killed.
TEST(ProjectStatusChild, HoldsTheLockUntilKilled) {
    // Runs only when this binary was started as the "sperre" child.
    if (childNumber("sperre") < 0)
        GTEST_SKIP() << "child process only";
    DateiSperre sperre(DateiSperre::SperrdateiZu(qEnvironmentVariable("TAVENO_ACCESS")), 0);
    ASSERT_TRUE(sperre.gesperrt());
    // The parent waits for this word before it tries the lock.
    printf("gesperrt\n");
    fflush(stdout);
    // Holds the lock for up to a minute; the parent kills the process long before that.
    QThread::sleep(60);
}

TEST_F(ProjectStatus, TheLockOfAProgramThatDiedIsFreeAtOnce) {
    writeAccess({zugriff("A.jx7", "Se", "lehrer", "13.12.2026 07:00", "Bearbeiten")});
    auto status = manager();
    QProcess kind;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TAVENO_KIND"), QStringLiteral("sperre"));
    env.insert(QStringLiteral("TAVENO_KIND_NR"), QStringLiteral("0"));
    env.insert(QStringLiteral("TAVENO_ACCESS"), accessFile());
    kind.setProcessEnvironment(env);
    kind.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=ProjectStatusChild.*")});
    // Reads output until the word appears, failing if 20 seconds pass with no new output.
    while (!kind.readAllStandardOutput().contains("gesperrt"))
        ASSERT_TRUE(kind.waitForReadyRead(20000)) << "child did not lock";
    status->SperreWarteMs = 100;
    // While the child lives, its lock blocks the close.
    EXPECT_THROW(status->CloseProject("Se", "A.jx7", "lehrer"), Fehler);

    // Once the child is killed, its lock is free at once.
    kind.kill();
    kind.waitForFinished();
    status->CloseProject("Se", "A.jx7", "lehrer");
    EXPECT_TRUE(accessLines().isEmpty());
}

// Runs in a child process only: one program opening and closing year groups.
TEST(ProjectStatusChild, OpensAndClosesProjects) {
    // This child's number; negative when not started as an "access" child.
    const int nr = childNumber("access");
    if (nr < 0)
        GTEST_SKIP() << "child process only";
    // Each child uses its own user name, so its lines can be told apart.
    const QString benutzer = QStringLiteral("k%1").arg(nr);
    Benutzersitzung.FUserName = benutzer;
    TProjectStatusManager status(qEnvironmentVariable("TAVENO_ACCESS"), qEnvironmentVariable("TAVENO_RECENT"));
    // Every change flushes to disk; on a slow disk eight programs may queue longer
    // than a user would wait.
    status.SperreWarteMs = 60000;
    // Waits until all children are ready, so they all work on the file at the same time.
    childBarrier();
    for (int i = 0; i < 30; ++i) {
        const QString datei = QStringLiteral("%1_%2.jx7").arg(benutzer).arg(i);
        QString meldung;
        ASSERT_EQ(status.OpenProject("Se", datei, benutzer, "Bearbeiten", meldung), 0) << meldung.toStdString();
        QStringList wer;
        // The access file is never missing, not even while another program rewrites it.
        ASSERT_EQ(status.IsProjectOpen(datei, "Se", wer), 2);
        // Odd-numbered files are closed again, so each child leaves its 15 even-numbered lines.
        if (i % 2 == 1)
            status.CloseProject("Se", datei, benutzer);
    }
    Benutzersitzung = TUserSession();
}

TEST_F(ProjectStatus, EightProgramsOpeningAndClosingAtOnceLoseNoLine) {
    constexpr int kKinder = 8;
    // Starts eight copies of the child test above on this fixture's access and recent files, with
    // a shared barrier folder.
    ASSERT_TRUE(runChildren(QStringLiteral("ProjectStatusChild.Opens*"), kKinder,
                            {{"TAVENO_KIND", "access"},
                             {"TAVENO_ACCESS", accessFile()},
                             {"TAVENO_RECENT", recentFile()},
                             {"TAVENO_BARRIERE", folder->makeFolder(QStringLiteral("barriere"))},
                             {"TAVENO_KINDER", QString::number(kKinder)}}));

    // The surviving lines should be the even files of each child under its own user: 8 × 15 = 120.
    QSet<QString> erwartet;
    for (int k = 0; k < kKinder; ++k)
        for (int i = 0; i < 30; i += 2)
            erwartet.insert(QStringLiteral("k%1_%2.jx7|k%1").arg(k).arg(i));
    QSet<QString> gefunden;
    const QStringList zeilen = accessLines();
    for (const QString& zeile : zeilen) {
        EXPECT_EQ(TProjectStatusManager::FeldLesen(zeile, 4), QStringLiteral("Bearbeiten")) << zeile.toStdString();
        gefunden.insert(TProjectStatusManager::FeldLesen(zeile, 0) + QLatin1Char('|') +
                        TProjectStatusManager::FeldLesen(zeile, 2));
    }
    // Counting lines as well as comparing sets catches a duplicated line.
    EXPECT_EQ(zeilen.size(), erwartet.size());
    EXPECT_EQ(gefunden, erwartet);
    EXPECT_FALSE(QFile::exists(AtomarTempName(accessFile())));

    // Every open also writes the recent file; it keeps seven lines, all from children.
    const QStringList recent = lines(recentFile());
    ASSERT_EQ(recent.size(), 7);
    for (const QString& zeile : recent)
        EXPECT_TRUE(zeile.startsWith(QStringLiteral("\"k"))) << zeile.toStdString();
}
