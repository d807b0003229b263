// Copying the data folder: the copy itself (links, names, sizes, refusals) and the
// command with its dialogs, as the window and the "Extras" menu run it.
#include "foundation/files/paths.h"
#include "launcher/data_folder_commands.h"
#include "launcher/folder_copy.h"
#include "tests/launcher/launcher_settings_fixture.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// The tree below a folder: "path" for folders, "path=bytes" for files,
// "path->target" for links (the link's own text).
QStringList copyTree(const QString& aOrdner) {
    // Each entry becomes one string, so two trees compare equal only if names, kinds, link texts
    // and file bytes all match.
    QStringList eintraege;
    // Without QDirIterator::FollowSymlinks the walk lists a link to a folder but does not descend
    // into it, so a link's target never shows up as part of the tree.
    QDirIterator it(aOrdner, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString pfad = it.next();
        const QFileInfo info(pfad);
        // Cuts the folder and the following slash off the front: for "/r/Daten" and
        // "/r/Daten/Leer" this gives "Leer". It assumes aOrdner has no trailing slash.
        const QString relativ = pfad.mid(aOrdner.size() + 1);
        if (info.isSymLink()) {
            char ziel[4096];
            // readlink does not end the text with a zero byte, so only the returned length is
            // used. The one byte kept back keeps n below the buffer size. A failing call (n < 0)
            // yields an empty target.
            const ssize_t n = ::readlink(QFile::encodeName(pfad).constData(), ziel, sizeof ziel - 1);
            eintraege.append(relativ + QStringLiteral("->") + QString::fromLocal8Bit(ziel, n < 0 ? 0 : int(n)));
        } else if (info.isDir()) {
            eintraege.append(relativ);
        } else {
            // The file's bytes go into the entry, so a copy whose size or content differs no
            // longer compares equal.
            eintraege.append(relativ + QLatin1Char('=') + QString::fromUtf8(readFileBytes(pfad)));
        }
    }
    // Sorting makes the result independent of the order the directory walk returns entries in.
    eintraege.sort();
    return eintraege;
}

// Fixture with a data folder that has something of every kind the copy must handle, plus a helper
// for target paths directly under the fixture's root.
class LauncherFolderCopy : public LauncherSettingsWorld {
protected:
    // A data folder with sub-folders, umlaut names, a hidden file, an empty
    // folder, a link inside and a link leaving it.
    void copyDatenFuellen() const {
        folder->writeFile(QStringLiteral("Programm/Daten/Jahrgänge/Klasse 10ä/Prüfung ß.txt"), "Prüfungen");
        folder->writeFile(QStringLiteral("Programm/Daten/Jahrgänge/Jahrgang 2027.jx7"), QByteArray(70000, 'j'));
        folder->writeFile(QStringLiteral("Programm/Daten/.versteckt"), "geheim");
        folder->writeFile(QStringLiteral("Programm/Daten/Grund.ini"), "[Grunddaten]\r\nBundesland=13\r\n");
        folder->makeFolder(QStringLiteral("Programm/Daten/Leer"));
        folder->writeFile(QStringLiteral("Aussen/gross.bin"), QByteArray(5000, 'a'));
        // A relative link: its text "Jahrgänge" resolves inside the data folder and must stay
        // relative in the copy.
        ASSERT_TRUE(QFile::link(QStringLiteral("Jahrgänge"), daten(QStringLiteral("Verweis"))));
        // An absolute link to a folder outside the data folder; the copy must keep it as a link
        // and not copy the 5000 bytes it leads to.
        ASSERT_TRUE(QFile::link(folder->root() + QStringLiteral("/Aussen"), daten(QStringLiteral("Aussen"))));
    }
    // Only builds the path; nothing is made on disk.
    QString copyZiel(const QString& aName) const { return folder->root() + QLatin1Char('/') + aName; }
};

TEST_F(LauncherFolderCopy, ATreeWithLinksAndUmlautNamesArrivesComplete) {
    copyDatenFuellen();
    const QString ziel = folder->makeFolder(QStringLiteral("Stick"));

    // The target is the folder to copy into; the copy lands in a sub-folder named after the
    // source, as the next line shows.
    EXPECT_TRUE(VerzeichnisKopieren(folder->dataFolder(), ziel));

    const QString kopie = ziel + QStringLiteral("/Daten");
    // Compares the whole tree: hidden file, empty folder, umlaut names, file bytes and the texts
    // of both links.
    EXPECT_EQ(copyTree(kopie), copyTree(folder->dataFolder()));
    EXPECT_TRUE(copyTree(kopie).contains(QStringLiteral("Verweis->Jahrgänge")));
    // The absolute link keeps its text verbatim and so still points at the original outside
    // folder.
    EXPECT_TRUE(copyTree(kopie).contains(QStringLiteral("Aussen->") + folder->root() + QStringLiteral("/Aussen")));
    // The link was not followed: nothing of its target lies in the copy.
    EXPECT_TRUE(QFileInfo(kopie + QStringLiteral("/Aussen")).isSymLink());
    // The 70000-byte file arrives at full size, not cut short.
    EXPECT_EQ(QFileInfo(kopie + QStringLiteral("/Jahrgänge/Jahrgang 2027.jx7")).size(), 70000);
}

TEST_F(LauncherFolderCopy, TargetsInsideTheSourceAreRefusedBeforeAnythingIsMade) {
    copyDatenFuellen();
    // A snapshot of the source tree, taken before any try, so that each refused try can be checked
    // for leftovers in the source.
    const QString vorher = copyTree(folder->dataFolder()).join(QLatin1Char('\n'));
    // A link outside the data folder that leads back to it; it serves as the last case below.
    ASSERT_TRUE(QFile::link(folder->dataFolder(), copyZiel(QStringLiteral("Gleich"))));
    const struct {
        const char* fall;
        QString ziel;
    } faelle[] = {
        {"the source itself", folder->dataFolder()},
        {"the source with a trailing slash", folder->dataFolder() + QLatin1Char('/')},
        {"a sub-folder", daten(QStringLiteral("Jahrgänge"))},
        {"a sub-folder through the inner link", daten(QStringLiteral("Verweis"))},
        {"the source through an outer link", copyZiel(QStringLiteral("Gleich"))},
        {"a spelling with ..", daten(QStringLiteral("Leer/../Jahrgänge"))},
    };
    for (const auto& f : faelle) {
        // Every spelling of a target inside the source, whether literal, through a link or through
        // "..", must be refused.
        EXPECT_FALSE(VerzeichnisKopieren(folder->dataFolder(), f.ziel)) << f.fall;
        // The source must be unchanged afterwards, so a refusal may not leave behind a half-made
        // "Daten" folder inside it.
        EXPECT_EQ(copyTree(folder->dataFolder()).join(QLatin1Char('\n')), vorher) << f.fall;
    }
}

// The cases pin the rules of PfadLiegtIn. A folder lies in itself. A path that does not exist yet
// ("A/B/neu/tiefer") can still lie inside. Links and ".." are resolved on either side. The test is
// by whole path parts, so "AB" is not in "A", and a parent is not in its child.
TEST_F(LauncherFolderCopy, PathsInsideAFolderAreFoundCanonically) {
    folder->makeFolder(QStringLiteral("A/B"));
    ASSERT_TRUE(QFile::link(copyZiel(QStringLiteral("A")), copyZiel(QStringLiteral("L"))));
    const struct {
        const char* pfad;
        const char* ordner;
        bool drin;
    } faelle[] = {
        {"A", "A", true},   {"A/B", "A", true},  {"A/B/neu/tiefer", "A", true},
        {"L/B", "A", true}, {"A/B", "L", true},  {"A/../A/B", "A", true},
        {"AB", "A", false}, {"A", "A/B", false}, {"Anders/neu", "A", false},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(PfadLiegtIn(copyZiel(QString::fromLatin1(f.pfad)), copyZiel(QString::fromLatin1(f.ordner))), f.drin)
            << f.pfad << " in " << f.ordner;
    }
}

TEST_F(LauncherFolderCopy, AnExistingCopyIsNeverWrittenInto) {
    copyDatenFuellen();
    const QString ziel = folder->makeFolder(QStringLiteral("Stick"));
    folder->writeFile(QStringLiteral("Stick/Daten/Grund.ini"), "alt");

    // "Stick/Daten" exists already, so the copy is refused as a whole.
    EXPECT_FALSE(VerzeichnisKopieren(folder->dataFolder(), ziel));
    // The old copy holds exactly its one file with the old bytes, which shows nothing was merged
    // into it.
    EXPECT_EQ(copyTree(ziel + QStringLiteral("/Daten")), QStringList{QStringLiteral("Grund.ini=alt")});
}

TEST_F(LauncherFolderCopy, AnEntryThatCannotBeCopiedFailsTheCopyButTheRestArrives) {
    folder->writeFile(QStringLiteral("Programm/Daten/Access.ini"), "zugriff");
    // A named pipe is a kind of entry the copy cannot reproduce, so it makes the copy fail. The
    // mode 0600 makes it readable and writable by its owner only.
    ASSERT_EQ(::mkfifo(QFile::encodeName(daten(QStringLiteral("Rohr"))).constData(), 0600), 0);
    const QString ziel = folder->makeFolder(QStringLiteral("Stick"));

    EXPECT_FALSE(VerzeichnisKopieren(folder->dataFolder(), ziel));
    // Despite the failure, the ordinary file next to the pipe is still copied.
    EXPECT_EQ(readFileBytes(ziel + QStringLiteral("/Daten/Access.ini")), QByteArray("zugriff"));
}

TEST_F(LauncherFolderCopy, TheCommandCopiesIntoTheChosenFolderAndShowsIt) {
    copyDatenFuellen();
    ScopedDialogs boxen;
    const QString ziel = copyZiel(QStringLiteral("Stick"));
    // The file dialog's answer is a path made of the target folder and the placeholder file name;
    // the command keeps only the folder. "Stick" does not exist yet, so the command has to make
    // it.
    boxen->answerText(ziel + QStringLiteral("/[Bitte keinen Dateinamen eintragen.]"));
    // Confirms the question about where the copy goes.
    boxen->answer(mrOk);

    DatenverzeichnisKopieren();

    // Exactly one file dialog is asked, with the placeholder as its preset name and no start
    // folder.
    ASSERT_EQ(boxen->fileRequests().size(), 1);
    EXPECT_EQ(boxen->fileRequests().at(0).fileName, QStringLiteral("[Bitte keinen Dateinamen eintragen.]"));
    EXPECT_TRUE(boxen->fileRequests().at(0).folder.isEmpty());
    // The first shown entry is the file dialog; what follows must be just the one question, naming
    // the chosen folder with a trailing slash.
    EXPECT_EQ(boxen->shownTexts().mid(1), QStringList{QStringLiteral("Das komplette Datenverzeichnis wird in das "
                                                                     "Verzeichnis \"%1/\" kopiert.")
                                                          .arg(ziel)});
    EXPECT_EQ(copyTree(ziel + QStringLiteral("/Daten")), copyTree(folder->dataFolder()));
    // After a successful copy, exactly one explorer call opens the target folder (with a trailing
    // slash).
    EXPECT_EQ(settingsShell(QStringLiteral("explore")), QStringList{ziel + QLatin1Char('/')});
}

TEST_F(LauncherFolderCopy, TheCommandRefusesAnExistingCopyAndTargetsInTheDataFolder) {
    copyDatenFuellen();
    folder->writeFile(QStringLiteral("Stick/Daten/alt.txt"), "alt");
    // A link at the root that leads to the data folder, so a target reached through it lies in the
    // data folder.
    ASSERT_TRUE(QFile::link(folder->dataFolder(), copyZiel(QStringLiteral("Verweis"))));
    const QString stick = copyZiel(QStringLiteral("Stick"));
    const struct {
        const char* fall;
        QString gewaehlt;
        // In the "existing copy" case the question comes first and the refusal follows only after
        // OK. The data-folder cases are refused before any question.
        bool warnung; // the question comes before the refusal
        QString fehler;
    } faelle[] = {
        {"existing copy", stick + QStringLiteral("/x"), true,
         QStringLiteral("Das Verzeichnis \"%1/Daten/\" existiert bereits.").arg(stick)},
        {"inside the data folder", daten(QStringLiteral("Jahrgänge/x")), false,
         QStringLiteral("Das Verzeichnis „%1/“ liegt im Datenverzeichnis und kann nicht als Ziel verwendet werden.")
             .arg(daten(QStringLiteral("Jahrgänge")))},
        {"the data folder through a link", copyZiel(QStringLiteral("Verweis/x")), false,
         QStringLiteral("Das Verzeichnis „%1/“ liegt im Datenverzeichnis und kann nicht als Ziel verwendet werden.")
             .arg(copyZiel(QStringLiteral("Verweis")))},
    };
    const QStringList datenVorher = copyTree(folder->dataFolder());
    for (const auto& f : faelle) {
        ScopedDialogs boxen;
        boxen->answerText(f.gewaehlt);
        // One OK for the question where it comes, one for the error box.
        if (f.warnung)
            boxen->answer(mrOk);
        boxen->answer(mrOk);

        DatenverzeichnisKopieren();

        // No queued answer is left over, so exactly as many boxes were shown as the case expects.
        EXPECT_EQ(boxen->pending(), 0) << f.fall;
        ASSERT_FALSE(boxen->shown().isEmpty()) << f.fall;
        EXPECT_EQ(boxen->shown().constLast().kind, MessageKind::Error) << f.fall;
        EXPECT_EQ(boxen->shown().constLast().text, f.fehler) << f.fall;
        // The existing copy in "Stick" is untouched in every case.
        EXPECT_EQ(copyTree(stick), (QStringList{QStringLiteral("Daten"), QStringLiteral("Daten/alt.txt=alt")}))
            << f.fall;
        EXPECT_EQ(copyTree(folder->dataFolder()), datenVorher) << f.fall;
    }
    // No refused case opened the explorer.
    EXPECT_TRUE(settingsShell(QStringLiteral("explore")).isEmpty());
}

TEST_F(LauncherFolderCopy, CancellingStopsBeforeTheTargetIsMade) {
    const QString ziel = copyZiel(QStringLiteral("Stick"));
    {
        ScopedDialogs boxen;
        // Cancelling the file dialog: only that dialog is shown.
        boxen->answerCancel();
        DatenverzeichnisKopieren();
        EXPECT_EQ(boxen->shown().size(), 1);
    }
    {
        ScopedDialogs boxen;
        boxen->answerText(ziel + QStringLiteral("/x"));
        // A folder is chosen but the question is cancelled: two entries are shown, the file dialog
        // and the question.
        boxen->answerCancel();
        DatenverzeichnisKopieren();
        EXPECT_EQ(boxen->shown().size(), 2);
    }
    // Neither cancel made the target folder or called the shell.
    EXPECT_FALSE(QFileInfo::exists(ziel));
    EXPECT_TRUE(folder->shell.calls.isEmpty());
}

TEST_F(LauncherFolderCopy, AFailedCopyIsReportedAndTheExplorerStaysShut) {
    // The pipe in the data folder makes the copy fail.
    ASSERT_EQ(::mkfifo(QFile::encodeName(daten(QStringLiteral("Rohr"))).constData(), 0600), 0);
    const QString ziel = copyZiel(QStringLiteral("Stick"));
    ScopedDialogs boxen;
    boxen->answerText(ziel + QStringLiteral("/x"));
    // The first OK confirms the question, the second closes the failure report.
    boxen->answer(mrOk);
    boxen->answer(mrOk);

    DatenverzeichnisKopieren();

    // The last box reports the failure and names the target folder with a trailing slash.
    EXPECT_EQ(boxen->shown().constLast().text,
              QStringLiteral("Das Datenverzeichnis konnte nicht vollständig nach \"%1/\" kopiert werden.").arg(ziel));
    // The explorer is not opened on a failed copy.
    EXPECT_TRUE(settingsShell(QStringLiteral("explore")).isEmpty());
}

// root copies the data folder into a folder of nobody's that the command makes: that
// folder, the copy and everything in it (folders, files, links) are nobody's and of
// the folder's group, as what nobody makes there himself.
class RootsFolderCopy : public LauncherFolderCopy {
protected:
    void SetUp() override {
        LauncherFolderCopy::SetUp();
        // Checks the effective user ID after the base setup has run; for any other user the test
        // is skipped.
        if (::geteuid() != 0)
            GTEST_SKIP() << "only root can make folders in another's";
    }
};

TEST_F(RootsFolderCopy, TheCopyInAnOwnersFolderIsHis) {
    copyDatenFuellen();
    const QString eigen = folder->makeFolder(QStringLiteral("Nobody"));
    // The same value serves as both user and group ID below.
    const uid_t nobody = 65534;
    // The way to his folder is open to him: root works there as he would.
    ASSERT_EQ(::chmod(QFile::encodeName(folder->root()).constData(), 0755), 0);
    ASSERT_EQ(::chown(QFile::encodeName(eigen).constData(), nobody, nobody), 0);
    // Only the owner may enter the folder, yet root can still make the target inside it.
    ASSERT_EQ(::chmod(QFile::encodeName(eigen).constData(), 0700), 0);
    // "Stick" is not made here; the command makes it, and it must belong to the folder's owner
    // too.
    const QString ziel = eigen + QStringLiteral("/Stick");
    ScopedDialogs boxen;
    boxen->answerText(ziel + QStringLiteral("/[Bitte keinen Dateinamen eintragen.]"));
    boxen->answer(mrOk);

    DatenverzeichnisKopieren();

    EXPECT_EQ(copyTree(ziel + QStringLiteral("/Daten")), copyTree(folder->dataFolder()));
    // The list starts with the target folder itself, so its owner is checked as well.
    QStringList eintraege{ziel};
    QDirIterator it(ziel, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        eintraege.append(it.next());
    // With the sample data the walk yields 11 entries. The lower bound keeps a walk that found
    // nothing from passing the loop below vacuously.
    EXPECT_GT(eintraege.size(), 8);
    for (const QString& eintrag : eintraege) {
        struct stat info {};
        // lstat reads a link's own owner, not that of its target; the outer link's target still
        // belongs to root.
        ASSERT_EQ(::lstat(QFile::encodeName(eintrag).constData(), &info), 0) << eintrag.toStdString();
        EXPECT_EQ(info.st_uid, nobody) << eintrag.toStdString();
        EXPECT_EQ(info.st_gid, nobody) << eintrag.toStdString();
    }
}

} // namespace
