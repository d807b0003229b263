// A lock that cannot be taken never lets a write go ahead unlocked, and the lock a
// program creates can be taken by every account that may write the guarded file.
#include "foundation/core/dialogs.h"
#include "foundation/core/error.h"
#include "tests/foundation/users_fixture.h"
#include "tests/support/scripted_dialogs.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <grp.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// What stands at the lock file's name.
enum class Sperrart { Ordner, LinkAufFremdeDatei, LinkOhneZiel, Pipe };

const struct {
    const char* was;
    Sperrart art;
} kSperrarten[] = {
    {"a folder", Sperrart::Ordner},
    {"a link to another's file", Sperrart::LinkAufFremdeDatei},
    {"a link without target", Sperrart::LinkOhneZiel},
    {"a named pipe", Sperrart::Pipe},
};

class SharedRightsLock : public UsersWorld {
protected:
    void TearDown() override {
        ::umask(m_umask);
        UsersWorld::TearDown();
    }

    QString fremdeDatei() const { return folder->root() + QStringLiteral("/fremd.txt"); }

    // Puts aArt at aSperrdatei; a link leads out of the data folder.
    void sperreVerbauen(const QString& aSperrdatei, Sperrart aArt) const {
        QFile::remove(aSperrdatei);
        QDir().rmdir(aSperrdatei);
        QFile::remove(fremdeDatei());
        const QByteArray pfad = QFile::encodeName(aSperrdatei);
        switch (aArt) {
        case Sperrart::Ordner:
            ASSERT_TRUE(QDir().mkdir(aSperrdatei));
            break;
        case Sperrart::LinkAufFremdeDatei:
            folder->writeFile(QStringLiteral("fremd.txt"), "fremd");
            ASSERT_TRUE(QFile::link(fremdeDatei(), aSperrdatei));
            break;
        case Sperrart::LinkOhneZiel:
            ASSERT_TRUE(QFile::link(fremdeDatei(), aSperrdatei));
            break;
        case Sperrart::Pipe:
            ASSERT_EQ(::mkfifo(pfad.constData(), 0666), 0);
            break;
        }
    }
    // The link's target is as it was: untouched, or still missing.
    void fremdeDateiUnberuehrt(Sperrart aArt) const {
        if (aArt == Sperrart::LinkAufFremdeDatei)
            EXPECT_EQ(readFileBytes(fremdeDatei()), QByteArray("fremd"));
        else
            EXPECT_FALSE(QFileInfo::exists(fremdeDatei()));
    }
    QString rechteSperre() const { return dataFile(QStringLiteral("Rechte.lock")); }

    mode_t m_umask = ::umask(022);
};

mode_t sperrModus(const QString& aPfad) {
    struct stat st {};
    if (::lstat(QFile::encodeName(aPfad).constData(), &st) != 0)
        return 0;
    return st.st_mode & 07777;
}

} // namespace

TEST_F(SharedRightsLock, ARightsLockThatCannotBeTakenRefusesEverySaveAndWritesNothing) {
    loadGlobals();
    const struct {
        const char* was;
        const char* datei;
        std::function<void()> aendernUndSpeichern;
    } schreiber[] = {
        {"the users' save", "benutzer.json",
         [] {
             Benutzerverwaltung->BenutzerHinzufuegen(std::make_unique<TBenutzer>(
                 QStringLiteral("Neu"), false, QStringList(), QStringLiteral("pw"), QString()));
             Benutzerverwaltung->SpeichernInJSON();
         }},
        {"the roles' save", "rollen.json",
         [] {
             Rollenverwaltung->RolleHinzufuegen(QStringLiteral("Neu"));
             Rollenverwaltung->SpeichernInJSON();
         }},
    };
    Benutzerverwaltung->SpeichernInJSON(); // the users file as the defaults stand
    for (const auto& art : kSperrarten) {
        for (const auto& s : schreiber) {
            SCOPED_TRACE(std::string(art.was) + ", " + s.was);
            delete Benutzerverwaltung;
            Benutzerverwaltung = nullptr;
            delete Rollenverwaltung;
            Rollenverwaltung = nullptr;
            QFile::remove(rechteSperre());
            QDir().rmdir(rechteSperre());
            loadGlobals();
            sperreVerbauen(rechteSperre(), art.art);
            const QString pfad = dataFile(QString::fromLatin1(s.datei));
            const QByteArray vorher = readFileBytes(pfad);
            const QString meldung = MeldungVon(s.aendernUndSpeichern);
            EXPECT_TRUE(meldung.contains(pfad)) << meldung.toStdString();
            EXPECT_TRUE(meldung.contains(rechteSperre())) << meldung.toStdString();
            EXPECT_EQ(readFileBytes(pfad), vorher) << "written without the lock";
            fremdeDateiUnberuehrt(art.art);
        }
    }
}

// The sign-in itself goes on; the hash stays as it was and is renewed at a later
// sign-in, when the lock can be taken again.
TEST_F(SharedRightsLock, TheSignInGoesOnWhenTheRightsLockCannotBeTaken) {
    const QString pfad = dataFile(QStringLiteral("benutzer.json"));
    // "Meier" with the MD5 form of earlier versions, of "hola"; a plain password for "Admin".
    folder->writeFile(QStringLiteral("Programm/Daten/benutzer.json"),
                      "\xEF\xBB\xBF{\"Benutzer\":["
                      "{\"Name\":\"Admin\",\"Beschreibung\":\"\",\"Passwort\":\"geheim\",\"Rollen\":[]},"
                      "{\"Name\":\"Meier\",\"Beschreibung\":\"\",\"PasswortHash\":"
                      "\"4D186321C1A7F0F354B297E8914AB240\",\"Rollen\":[]}]}");
    const QByteArray vorher = readFileBytes(pfad);
    for (const auto& art : kSperrarten) {
        SCOPED_TRACE(art.was);
        delete Benutzerverwaltung;
        Benutzerverwaltung = nullptr;
        loadGlobals();
        sperreVerbauen(rechteSperre(), art.art);

        // The write-back of the plain passwords after the launcher's sign-in.
        const QString meldung = MeldungVon([] { Benutzerverwaltung->HashesZurueckschreiben(); });
        EXPECT_TRUE(meldung.contains(rechteSperre())) << meldung.toStdString();

        // The renewal of an old hash at a sign-in: told, signed in.
        ScopedDialogs dialoge;
        dialoge->answer(mrOk);
        EXPECT_TRUE(AnmeldungPruefen(QStringLiteral("Meier"), QStringLiteral("hola")));
        EXPECT_EQ(Benutzersitzung.FUserName, QStringLiteral("Meier"));
        ASSERT_EQ(dialoge->shownTexts().size(), 1);
        EXPECT_TRUE(dialoge->shownTexts().at(0).contains(rechteSperre())) << dialoge->shownTexts().at(0).toStdString();
        EXPECT_EQ(readFileBytes(pfad), vorher) << "written without the lock";
        fremdeDateiUnberuehrt(art.art);
    }
    // With a lock that can be taken the next sign-in renews the hash.
    QFile::remove(rechteSperre());
    QDir().rmdir(rechteSperre());
    delete Benutzerverwaltung;
    Benutzerverwaltung = nullptr;
    loadGlobals();
    ScopedDialogs dialoge;
    EXPECT_TRUE(AnmeldungPruefen(QStringLiteral("Meier"), QStringLiteral("hola")));
    EXPECT_TRUE(dialoge->shownTexts().isEmpty());
    EXPECT_FALSE(readFileBytes(pfad).contains("4D186321C1A7F0F354B297E8914AB240"));
}

TEST_F(SharedRightsLock, AnAccessLockThatCannotBeTakenRefusesEveryChangeOfTheAccessFile) {
    Benutzersitzung.FUserName = QStringLiteral("lehrer");
    const QString access = dataFile(QStringLiteral("Access.ini"));
    const QString recent = folder->home() + QStringLiteral("/Recent.ini");
    // One line of yesterday morning, which a purge would drop.
    const QByteArray vorher = "\"A.jx7\"; \"Se\"; \"Anna\"; \"12.12.2026 07:00\"; \"Bearbeiten\"\r\n";
    for (const auto& art : kSperrarten) {
        SCOPED_TRACE(art.was);
        folder->writeFile(QStringLiteral("Programm/Daten/Access.ini"), vorher);
        sperreVerbauen(access + QStringLiteral(".lock"), art.art);
        // A purge that cannot lock waits for a later start; the program starts.
        std::unique_ptr<TProjectStatusManager> status;
        EXPECT_EQ(MeldungVon([&] { status = std::make_unique<TProjectStatusManager>(access, recent); }),
                  QStringLiteral("<keine Meldung>"));
        ASSERT_TRUE(status);
        EXPECT_EQ(readFileBytes(access), vorher);
        const std::function<void()> aenderungen[] = {
            [&] {
                QString meldung;
                status->OpenProject(QStringLiteral("Se"), QStringLiteral("B.jx7"), QStringLiteral("lehrer"),
                                    QStringLiteral("Bearbeiten"), meldung);
            },
            [&] {
                status->LogProjectAccess(QStringLiteral("B.jx7"), QStringLiteral("lehrer"), QStringLiteral("Se"),
                                         QStringLiteral("Lesen"));
            },
            [&] { status->CloseProject(QStringLiteral("Se"), QStringLiteral("A.jx7"), QStringLiteral("Anna")); },
            [&] { status->DeleteAccessProjects(QStringLiteral("Se")); },
        };
        for (const auto& aenderung : aenderungen) {
            const QString meldung = MeldungVon(aenderung);
            EXPECT_TRUE(meldung.contains(access + QStringLiteral(".lock"))) << meldung.toStdString();
            EXPECT_EQ(readFileBytes(access), vorher) << "written without the lock";
        }
        fremdeDateiUnberuehrt(art.art);
    }
}

// The log's lock guards its rotation: an entry is still appended whole (one write
// with O_APPEND), the log is not moved aside, and the system log says why.
TEST_F(SharedRightsLock, AnEntryIsKeptAndTheLogNotRotatedWhenItsLockCannotBeTaken) {
    const QString log = dataFile(QStringLiteral("Sicherheitsprotokoll.txt"));
    const QString alt = dataFile(QStringLiteral("Sicherheitsprotokoll.alt.txt"));
    SicherheitsprotokollGrenzeSetzen(10);
    for (const auto& art : kSperrarten) {
        SCOPED_TRACE(art.was);
        folder->writeFile(QStringLiteral("Programm/Daten/Sicherheitsprotokoll.txt"), "bisherige Zeilen\r\n");
        QFile::remove(alt);
        folder->syslog.entries.clear();
        sperreVerbauen(log + QStringLiteral(".lock"), art.art);
        SicherheitsprotokollSchreiben(kEreignisRolle, false, QStringLiteral("Meier"), QStringLiteral("Rolle angelegt"),
                                      QStringLiteral("Rolle: X"));
        const QByteArray text = readFileBytes(log);
        EXPECT_TRUE(text.startsWith("bisherige Zeilen\r\n")) << text.toStdString();
        EXPECT_TRUE(text.contains("Rolle: X\r\n")) << text.toStdString();
        EXPECT_FALSE(QFileInfo::exists(alt));
        bool gesagt = false;
        for (const auto& e : folder->syslog.entries)
            gesagt = gesagt || (e.severity == SyslogSink::Severity::Warning && e.message.contains(log + ".lock"));
        EXPECT_TRUE(gesagt) << "the system log does not say that the lock could not be taken";
        fremdeDateiUnberuehrt(art.art);
    }
}

// Each guarded file with the lock its writer creates under the umask 077.
struct GeschuetzteDatei {
    const char* was;
    const char* datei;
    const char* sperre;
};

const GeschuetzteDatei kGeschuetzt[] = {
    {"the users file", "benutzer.json", "Rechte.lock"},
    {"the roles file", "rollen.json", "Rechte.lock"},
    {"the access file", "Access.ini", "Access.ini.lock"},
    {"the security log", "Sicherheitsprotokoll.txt", "Sicherheitsprotokoll.txt.lock"},
};

class SharedRightsLockMode : public SharedRightsLock {
protected:
    // Writes to aDatei through its own writer, so that its lock is created.
    void schreiben(const GeschuetzteDatei& g) {
        const QString datei = QString::fromLatin1(g.datei);
        if (datei == QStringLiteral("benutzer.json")) {
            Benutzerverwaltung->BenutzerHinzufuegen(std::make_unique<TBenutzer>(
                QStringLiteral("N%1").arg(++m_nr), false, QStringList(), QStringLiteral("pw"), QString()));
            Benutzerverwaltung->SpeichernInJSON();
        } else if (datei == QStringLiteral("rollen.json")) {
            Rollenverwaltung->RolleHinzufuegen(QStringLiteral("N%1").arg(++m_nr));
            Rollenverwaltung->SpeichernInJSON();
        } else if (datei == QStringLiteral("Access.ini")) {
            TProjectStatusManager status(dataFile(datei), folder->home() + QStringLiteral("/Recent.ini"));
            status.LogProjectAccess(QStringLiteral("A.jx7"), QStringLiteral("lehrer"), QStringLiteral("Se"),
                                    QStringLiteral("Lesen"));
        } else {
            SicherheitsprotokollSchreiben(kEreignisRolle, false, QStringLiteral("Meier"), QStringLiteral("Test"),
                                          QString());
        }
    }
    // The guarded file as the installation set it up, before any lock exists.
    void vorbereiten(const GeschuetzteDatei& g, mode_t aModus) {
        delete Benutzerverwaltung;
        Benutzerverwaltung = nullptr;
        delete Rollenverwaltung;
        Rollenverwaltung = nullptr;
        ::umask(022);
        loadGlobals();
        Benutzerverwaltung->SpeichernInJSON();
        folder->writeFile(QStringLiteral("Programm/Daten/Access.ini"), "");
        folder->writeFile(QStringLiteral("Programm/Daten/Sicherheitsprotokoll.txt"), "");
        const QString datei = dataFile(QString::fromLatin1(g.datei));
        ASSERT_TRUE(QFile::exists(datei));
        ASSERT_EQ(::chmod(QFile::encodeName(datei).constData(), aModus), 0);
        QFile::remove(dataFile(QString::fromLatin1(g.sperre)));
        ::umask(077);
    }
    int m_nr = 0;
};

TEST_F(SharedRightsLockMode, TheCreatedLockTakesTheGuardedFilesPermissionsWhateverTheUmask) {
    for (const GeschuetzteDatei& g : kGeschuetzt) {
        for (const mode_t m : {mode_t(0660), mode_t(0664), mode_t(0666), mode_t(0640)}) {
            SCOPED_TRACE(std::string(g.was) + " " + QString::number(m, 8).toStdString());
            vorbereiten(g, m);
            schreiben(g);
            EXPECT_EQ(sperrModus(dataFile(QString::fromLatin1(g.sperre))), m);
        }
    }
}

TEST_F(SharedRightsLockMode, AnOwnLockOfTooNarrowPermissionsIsWidenedToTheGuardedFiles) {
    for (const GeschuetzteDatei& g : kGeschuetzt) {
        SCOPED_TRACE(g.was);
        vorbereiten(g, 0664);
        const QString sperre = dataFile(QString::fromLatin1(g.sperre));
        folder->writeFile(QStringLiteral("Programm/Daten/") + QString::fromLatin1(g.sperre), "");
        ASSERT_EQ(::chmod(QFile::encodeName(sperre).constData(), 0600), 0);
        schreiben(g);
        EXPECT_EQ(sperrModus(sperre), mode_t(0664));
    }
}

// Another account that may write the guarded file takes the lock this program
// created: a child process turned into the account "nobody".
TEST_F(SharedRightsLockMode, AnotherAccountThatMayWriteTheFileTakesTheLock) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can act as another account";
    // The way down to the data folder is open to every account.
    for (const QString& ordner : {folder->root(), folder->programFolder(), folder->dataFolder()})
        ASSERT_EQ(::chmod(QFile::encodeName(ordner).constData(), 0755), 0);
    for (const GeschuetzteDatei& g : kGeschuetzt) {
        SCOPED_TRACE(g.was);
        vorbereiten(g, 0666);
        schreiben(g);
        const QByteArray sperre = QFile::encodeName(dataFile(QString::fromLatin1(g.sperre)));
        const pid_t kind = ::fork();
        ASSERT_GE(kind, 0);
        if (kind == 0) {
            // Only async-signal-safe calls after fork.
            if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)
                ::_exit(3);
            int fd = ::open(sperre.constData(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
            if (fd < 0)
                fd = ::open(sperre.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
            if (fd < 0)
                ::_exit(1);
            ::_exit(::flock(fd, LOCK_EX | LOCK_NB) == 0 ? 0 : 2);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(kind, &status, 0), kind);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "1: cannot open the lock, 2: cannot lock, 3: no such account";
    }
}

// Runs in a child process only: another account saves the users file.
TEST(SharedRightsLockChild, SavesTheUsersAsAnotherAccount) {
    if (childNumber("anderes-konto") < 0)
        GTEST_SKIP() << "child process only";
    ASSERT_EQ(::setgroups(0, nullptr), 0);
    ASSERT_EQ(::setgid(65534), 0);
    ASSERT_EQ(::setuid(65534), 0);
    TBenutzerVerwaltung v(qEnvironmentVariable("TAVENO_BENUTZER"));
    bool neu = false;
    v.LadenAusJSON(neu);
    v.BenutzerHinzufuegen(std::make_unique<TBenutzer>(QStringLiteral("vonNobody"), false, QStringList(),
                                                      QStringLiteral("pw"), QString()));
    const QString meldung = MeldungVon([&] { v.SpeichernInJSON(); });
    EXPECT_TRUE(meldung.contains(qEnvironmentVariable("TAVENO_SPERRE"))) << meldung.toStdString();
    EXPECT_TRUE(meldung.contains(QStringLiteral("keine Berechtigung"))) << meldung.toStdString();
}

// A lock an earlier version left with its creator's umask (0600): another account
// that may write the users file cannot open it, and then writes nothing.
TEST_F(SharedRightsLockMode, AnotherAccountWritesNothingWhereItCannotOpenTheLock) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can act as another account";
    const GeschuetzteDatei& benutzer = kGeschuetzt[0];
    vorbereiten(benutzer, 0666);
    for (const QString& ordner : {folder->root(), folder->programFolder()})
        ASSERT_EQ(::chmod(QFile::encodeName(ordner).constData(), 0755), 0);
    // The folder is open to the other account too: only the lock keeps it out.
    ASSERT_EQ(::chmod(QFile::encodeName(folder->dataFolder()).constData(), 0777), 0);
    const QString sperre = rechteSperre();
    folder->writeFile(QStringLiteral("Programm/Daten/Rechte.lock"), "");
    ASSERT_EQ(::chmod(QFile::encodeName(sperre).constData(), 0600), 0);
    const QString datei = dataFile(QStringLiteral("benutzer.json"));
    const QByteArray vorher = readFileBytes(datei);

    EXPECT_TRUE(runChildren(QStringLiteral("SharedRightsLockChild.*"), 1,
                            {{"TAVENO_KIND", "anderes-konto"}, {"TAVENO_BENUTZER", datei}, {"TAVENO_SPERRE", sperre}}));
    EXPECT_EQ(readFileBytes(datei), vorher) << "written without the lock";
}
