// The security log of a shared data folder takes every member's entries, and an
// entry that cannot be written is said instead of dropped.
#include "tests/foundation/shared_folder_accounts.h"
#include "tests/support/scripted_dialogs.h"

namespace {

class SharedFolderLog : public SharedFolder {
protected:
    QString log() const { return ordner() + QStringLiteral("/Sicherheitsprotokoll.txt"); }
    QString fremd() const { return folder->root() + QStringLiteral("/fremd.txt"); }
};

} // namespace

// Whoever makes the log, under whatever umask, in a folder setgid or not: the
// group's other members add their entries.
TEST_F(SharedFolderLog, TheLogIsMadeForTheFoldersGroupAndTakesEveryMembersEntries) {
    const struct {
        mode_t ordner;
        const Konto* erster;
        mode_t umask;
    } einrichtungen[] = {
        {0770, &kNobody, 077}, {0770, &kNobody, 022}, {02770, &kDaemon, 077}, {0770, &kRoot, 077}, {02770, &kRoot, 027},
    };
    for (const auto& e : einrichtungen) {
        SCOPED_TRACE(std::string(e.erster->name) + ", folder " + QString::number(e.ordner, 8).toStdString() +
                     ", umask " + QString::number(e.umask, 8).toStdString());
        QFile::remove(log());
        ASSERT_TRUE(RechteSetzen(ordner(), 0, m_staff, e.ordner));
        ASSERT_TRUE(alsKonto(*e.erster, QStringLiteral("protokoll"), QStringLiteral("erster"), e.umask));
        const Rechte r = RechteVon(log());
        EXPECT_EQ(r.gid, m_staff);
        EXPECT_EQ(r.modus & 0060, mode_t(0060));
        for (const Konto* konto : {&kNobody, &kDaemon})
            ASSERT_TRUE(alsKonto(*konto, QStringLiteral("protokoll"), QString::fromLatin1(konto->name), 077));
        EXPECT_EQ(logLines().filter(QStringLiteral("; von ")).size(), 3) << logLines().join('\n').toStdString();
    }
}

// A log an earlier run made with its umask (0640) is opened to the group by its owner.
TEST_F(SharedFolderLog, AnOwnLogMadeTooNarrowIsOpenedToTheGroup) {
    folder->writeFile(QStringLiteral("Programm/Daten/Sicherheitsprotokoll.txt"), "");
    ASSERT_TRUE(RechteSetzen(log(), kNobody.uid, m_staff, 0640));
    ASSERT_TRUE(alsKonto(kNobody, QStringLiteral("protokoll"), QStringLiteral("nobody"), 077));
    EXPECT_EQ(RechteVon(log()).modus, mode_t(0660));
    ASSERT_TRUE(alsKonto(kDaemon, QStringLiteral("protokoll"), QStringLiteral("daemon"), 077));
    EXPECT_EQ(logLines().filter(QStringLiteral("; von ")).size(), 2);
}

// The system log has the entry in any case; the failure is said there and in a box,
// naming the log and why. A link is never followed: its target stays as it was.
TEST_F(SharedFolderLog, AnEntryThatCannotBeWrittenIsSaidAndNeverWrittenThroughALink) {
    enum class Art { Ordner, Link, LinkOhneZiel, Pipe };
    const struct {
        const char* was;
        Art art;
        const char* grund;
    } faelle[] = {
        {"a folder", Art::Ordner, "sie ist ein Ordner"},
        {"a link to another file", Art::Link, "sie ist ein Verweis auf eine andere Datei"},
        {"a link without target", Art::LinkOhneZiel, "sie ist ein Verweis auf eine andere Datei"},
        {"a named pipe", Art::Pipe, "sie ist keine gewöhnliche Datei"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        QFile::remove(log());
        QDir().rmdir(log());
        QFile::remove(fremd());
        switch (f.art) {
        case Art::Ordner:
            ASSERT_TRUE(QDir().mkdir(log()));
            break;
        case Art::Link:
            folder->writeFile(QStringLiteral("fremd.txt"), "fremd");
            ASSERT_TRUE(QFile::link(fremd(), log()));
            break;
        case Art::LinkOhneZiel:
            ASSERT_TRUE(QFile::link(fremd(), log()));
            break;
        case Art::Pipe:
            ASSERT_EQ(::mkfifo(QFile::encodeName(log()).constData(), 0666), 0);
            break;
        }
        EXPECT_TRUE(eintragAbgewiesen(log(), f.grund));
        if (f.art == Art::Link)
            EXPECT_EQ(readFileBytes(fremd()), QByteArray("fremd"));
        else
            EXPECT_FALSE(QFileInfo::exists(fremd()));
    }
    QFile::remove(log());
}

// Another account whose entries the log does not take: said to that account.
TEST_F(SharedFolderLog, AnEntryAnotherAccountCannotWriteIsSaidToIt) {
    folder->writeFile(QStringLiteral("Programm/Daten/Sicherheitsprotokoll.txt"), "bisher\r\n");
    ASSERT_TRUE(RechteSetzen(log(), 0, 0, 0644));
    ASSERT_TRUE(runChildren(
        QStringLiteral("SharedFolderLogChild.*"), 1,
        {{"TAVENO_KIND", "log-abgewiesen"}, {"TAVENO_DATEN", ordner()}, {"TAVENO_GRUPPE", QString::number(m_staff)}}));
    EXPECT_EQ(readFileBytes(log()), QByteArray("bisher\r\n"));
}

// Runs in a child process only: daemon writes an entry the log refuses.
TEST(SharedFolderLogChild, SaysTheEntryItCannotWrite) {
    if (childNumber("log-abgewiesen") < 0)
        GTEST_SKIP() << "child process only";
    const gid_t gruppen[] = {gid_t(qEnvironmentVariableIntValue("TAVENO_GRUPPE"))};
    ASSERT_EQ(::setgroups(1, gruppen), 0);
    ASSERT_EQ(::setgid(kDaemon.gid), 0);
    ASSERT_EQ(::setuid(kDaemon.uid), 0);
    PfadDaten = qEnvironmentVariable("TAVENO_DATEN");
    ScopedDialogs dialoge;
    dialoge->answer(mrOk);
    SicherheitsprotokollSchreiben(kEreignisRolle, false, QStringLiteral("daemon"), QStringLiteral("Test"),
                                  QStringLiteral("von daemon"));
    ASSERT_EQ(dialoge->shownTexts().size(), 1);
    EXPECT_TRUE(dialoge->shownTexts().at(0).contains(QStringLiteral("keine Berechtigung")))
        << dialoge->shownTexts().at(0).toStdString();
}
