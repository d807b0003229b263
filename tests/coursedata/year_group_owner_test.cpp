// A year group saved by another account of the group never takes the file from its
// owner: where he is not in the file's group the save is refused and says why.
#include "foundation/files/atomic_file.h"
#include "foundation/files/file_system_calls.h"
#include "tests/coursedata/year_group_world.h"

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace yeargroup;

namespace {

// The uids the test acts as: 65534 is the account the expected message calls "nobody", and 1 is
// daemon.
constexpr uid_t kNobody = 65534;
constexpr uid_t kDaemon = 1;

// TearDown resets the file-system calls, so the inGruppe rule a test installs does not reach later
// tests.
class YearGroupOwner : public YearGroupWorld {
protected:
    void TearDown() override {
        DateiSystemZuruecksetzen();
        YearGroupWorld::TearDown();
    }

    // The open year group saved to aDatei by daemon, a member of aGruppe, in a child
    // process; the texts it showed, and whether it saved.
    bool alsDaemonSpeichern(const QString& aDatei, gid_t aGruppe, QStringList& aTexte) {
        // A pipe carries the child's shown texts back, since nothing the child holds in memory
        // survives its _exit.
        int rohr[2];
        if (::pipe(rohr) != 0)
            return false;
        // Forking keeps the change of identity in the child, so the test process stays root for
        // the next case.
        const pid_t kind = ::fork();
        if (kind == 0) {
            ::close(rohr[0]);
            const gid_t gruppen[] = {aGruppe};
            // Groups are set first and the uid last, since a process that is no longer root can no
            // longer change its groups. Exit code 3 marks a failed change, which the parent
            // reports as a missing account.
            if (::setgroups(1, gruppen) != 0 || ::setgid(kDaemon) != 0 || ::setuid(kDaemon) != 0)
                ::_exit(3);
            ::umask(077);
            bool ok = false;
            QByteArray texte;
            {
                ScopedDialogs dialoge;
                dialoge->answer(mrOk);
                ok = JahrgangsdateiSchreiben(kontext, aDatei, QStringLiteral("geheim123"));
                texte = dialoge->shownTexts().join(QLatin1Char('\n')).toUtf8();
            }
            // The texts are written before _exit, which skips static destructors and atexit
            // handlers, so the child runs none of the parent's test teardown.
            DateiBytesSchreiben(rohr[1], texte);
            ::_exit(ok ? 0 : 1);
        }
        ::close(rohr[1]);
        QByteArray texte;
        char puffer[4096];
        ssize_t n = 0;
        // read returns 0 only once every write end is closed: the parent's was closed above, and
        // the child's closes when it exits.
        while ((n = ::read(rohr[0], puffer, sizeof puffer)) > 0)
            texte.append(puffer, qsizetype(n));
        ::close(rohr[0]);
        int status = 0;
        EXPECT_EQ(::waitpid(kind, &status, 0), kind);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 3) << "no such account";
        // Splitting an empty QString would give one empty element, so no output becomes an empty
        // list.
        aTexte = texte.isEmpty() ? QStringList() : QString::fromUtf8(texte).split(QLatin1Char('\n'));
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
};

} // namespace

// A setgid folder of "staff"; nobody's year group of that group, 0640 or 0660.
// daemon, a member, saves it: where the group database leaves nobody outside
// "staff" the save is refused with the reason and the file stays his; where he is
// in it the save goes on.
TEST_F(YearGroupOwner, ASaveThatWouldLockOutTheOwnerOutsideTheGroupIsRefusedWithTheReason) {
    const struct group* staff = ::getgrnam("staff");
    if (::geteuid() != 0 || !staff)
        GTEST_SKIP() << "only root acts as the accounts of a group \"staff\"";
    const gid_t gruppe = staff->gr_gid;
    // Each folder on the way becomes 0755, so daemon can reach the year-group folder.
    for (const QString& ordner : {folder->root(), folder->programFolder(), folder->dataFolder()})
        ASSERT_EQ(::chmod(QFile::encodeName(ordner).constData(), 0755), 0);
    const QByteArray ordner = QFile::encodeName(PfadJahrgaenge);
    ASSERT_EQ(::chown(ordner.constData(), 0, gruppe), 0);
    // Setgid and 0770: files created in the folder get group staff, and only root and members of
    // staff can enter it.
    ASSERT_EQ(::chmod(ordner.constData(), 02770), 0);
    fuellen(2);
    const QString datei = jahrgaenge(QStringLiteral("Jahrgang.se7"));
    {
        ScopedDialogs dialoge;
        ASSERT_TRUE(JahrgangsdateiSchreiben(kontext, datei, QStringLiteral("geheim123")));
    }
    const QByteArray pfad = QFile::encodeName(datei);
    for (const mode_t modus : {mode_t(0640), mode_t(0660)}) {
        for (const bool nobodyInStaff : {false, true}) {
            SCOPED_TRACE(QString::number(modus, 8).toStdString() +
                         (nobodyInStaff ? ", nobody in staff" : ", nobody not in staff"));
            ASSERT_EQ(::chown(pfad.constData(), kNobody, gruppe), 0);
            ASSERT_EQ(::chmod(pfad.constData(), modus), 0);
            // Group membership is decided per case: daemon is always in staff, and nobody only
            // when nobodyInStaff is set.
            DateiSystem().inGruppe = [gruppe, nobodyInStaff](uid_t aKonto, gid_t aGruppe) {
                return aGruppe == gruppe && (aKonto == kDaemon || (aKonto == kNobody && nobodyInStaff));
            };
            const QByteArray vorher = readFileBytes(datei);
            // Different data per case, so a save that went through changes the file's bytes.
            fuellen(3, nobodyInStaff ? 5 : 9);
            QStringList texte;
            const bool gespeichert = alsDaemonSpeichern(datei, gruppe, texte);
            struct stat st {};
            ASSERT_EQ(::stat(pfad.constData(), &st), 0);
            EXPECT_EQ(st.st_gid, gruppe);
            EXPECT_EQ(st.st_mode & 0777, modus);
            EXPECT_FALSE(QFileInfo::exists(AtomarTempName(datei)));
            // With nobody in staff the file can become daemon's and nobody keeps reading it
            // through the group. Otherwise, with mode 0640, owner daemon, group staff and no
            // rights for others, nobody could not read it, so the save is refused and the file
            // stays nobody's.
            if (nobodyInStaff) {
                EXPECT_TRUE(gespeichert);
                EXPECT_TRUE(texte.isEmpty()) << texte.join('\n').toStdString();
                EXPECT_NE(readFileBytes(datei), vorher);
                EXPECT_EQ(st.st_uid, kDaemon);
            } else {
                EXPECT_FALSE(gespeichert);
                EXPECT_EQ(texte,
                          QStringList{QStringLiteral("Die Datei ") + datei +
                                      QStringLiteral(" konnte nicht verschlüsselt gespeichert werden. Die Datei \"") +
                                      datei +
                                      QStringLiteral("\" gehört dem Konto \"nobody\", das die neue Fassung nicht mehr "
                                                     "lesen könnte: sie gehörte dann diesem Konto, und ihre Gruppe "
                                                     "\"staff\" darf sie lesen, aber \"nobody\" gehört nicht zu ihr, "
                                                     "und alle anderen dürfen sie nicht lesen. Bitte speichern Sie als "
                                                     "\"nobody\" oder nehmen Sie \"nobody\" in die Gruppe \"staff\" "
                                                     "auf (usermod -a -G).")});
                EXPECT_EQ(readFileBytes(datei), vorher);
                EXPECT_EQ(st.st_uid, kNobody);
            }
        }
    }
}
