// The security log that is a link or a second name of another file takes no entry,
// and that file is neither written nor opened wider; the entry is said instead.
#include "tests/foundation/shared_folder_accounts.h"

namespace {

class SecurityLogLinks : public SharedFolder {};

} // namespace

// Root's own 0600 file of the folder's group, reached as the log by a hard link or a
// symbolic link: an owner and group for which the log would be opened to the group.
TEST_F(SecurityLogLinks, ALogThatIsALinkOrASecondNameIsRefusedAndNeverWidened) {
    const QString log = ordner() + QStringLiteral("/Sicherheitsprotokoll.txt");
    const QString geheim = folder->writeFile(QStringLiteral("Programm/Daten/geheim.txt"), "geheim");
    const struct {
        const char* fall;
        bool symbolisch;
        const char* grund;
    } faelle[] = {{"a hard link", false, "sie ist ein weiterer Name einer anderen Datei"},
                  {"a symbolic link", true, "sie ist ein Verweis auf eine andere Datei"}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        ASSERT_TRUE(RechteSetzen(geheim, 0, m_staff, 0600));
        QFile::remove(log);
        if (f.symbolisch)
            ASSERT_TRUE(QFile::link(geheim, log));
        else
            ASSERT_EQ(::link(QFile::encodeName(geheim).constData(), QFile::encodeName(log).constData()), 0);
        EXPECT_TRUE(eintragAbgewiesen(log, f.grund));
        EXPECT_EQ(readFileBytes(geheim), QByteArray("geheim")) << "written through the link";
        EXPECT_EQ(RechteVon(geheim).modus, mode_t(0600)) << "the other file was opened to the group";
    }
    QFile::remove(log);
}
