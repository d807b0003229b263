/*
 * Checks that a year group written with JahrgangsdateiSchreiben and opened again with
 * JahrgangWiederherstellen comes back unchanged, and that opens that fail leave everything as it
 * was. The failing cases are a wrong password, an archive member left out, and a key backup from
 * another user or machine. Each test fills the fixture's objects with fuellen, takes a Stand
 * snapshot and compares it after the call, while ScopedDialogs scripts the answers and records
 * every message shown. It also checks that anonymised data is never written over the real-data
 * file under any of its names, and how the password is asked for after a key backup is opened as a
 * file.
 */
#include "coursedata/year_group_open_save.h"

#include "coursedata/auto_backups.h"
#include "foundation/data/zip_archive.h"
#include "foundation/files/atomic_file.h"
#include "tests/coursedata/year_group_world.h"
#include "tests/support/scripted_dialogs.h"

#include <QFile>

#include <unistd.h>

using namespace yeargroup;

namespace {

// Clears PasswortAendernHook before the shared teardown, because a test's hook captures that
// test's locals by reference and must not outlive them.
class YearGroupOpenSave : public YearGroupWorld {
protected:
    void TearDown() override {
        PasswortAendernHook = nullptr;
        YearGroupWorld::TearDown();
    }
};

// Restores the current folder after a test that changes it.
class AktuellerOrdner {
public:
    // The previous folder is read before setCurrent, so the destructor can return to it even when
    // the test ends early.
    explicit AktuellerOrdner(const QString& aOrdner) : m_vorher(QDir::currentPath()) { QDir::setCurrent(aOrdner); }
    ~AktuellerOrdner() { QDir::setCurrent(m_vorher); }

private:
    QString m_vorher;
};

} // namespace

TEST_F(YearGroupOpenSave, SaveAndOpenThroughTheOpenYearGroup) {
    fuellen(5);
    const Stand gespeichert = stand();
    const QString datei = jahrgaenge(QStringLiteral("Jahrgang10.jx7"));
    ScopedDialogs dialoge;
    ASSERT_TRUE(JahrgangsdateiSchreiben(kontext, datei, QStringLiteral("geheim123")));

    // Different data after the save, so the restored Stand can only match if the open really
    // replaced the open year group.
    fuellen(2, 30);
    echtdaten = jahrgaenge(QStringLiteral("Echt.jx7"));
    QString pw = QStringLiteral("geheim123");
    ASSERT_TRUE(JahrgangWiederherstellen(kontext, datei, pw, false));
    EXPECT_EQ(stand(), gespeichert);
    EXPECT_EQ(pw, QStringLiteral("geheim123"));
    // A successful open clears the real-data file name that was set before it.
    EXPECT_TRUE(echtdaten.isEmpty());
    EXPECT_TRUE(dialoge->shown().isEmpty());
}

// A wrong password, with every dialog answered Cancel: the open fails, and the year group, the
// real-data file name and the caller's password keep their values.
TEST_F(YearGroupOpenSave, FailedOpenKeepsNotesAndRealDataFile) {
    fuellen(5);
    const QString datei = jahrgaenge(QStringLiteral("Jahrgang10.jx7"));
    ASSERT_TRUE(JahrgangsdateiSchreiben(kontext, datei, QStringLiteral("richtig99")));
    fuellen(2, 30);
    echtdaten = jahrgaenge(QStringLiteral("Echt.jx7"));
    const Stand offen = stand();

    ScopedDialogs dialoge;
    dialoge->answerCancel();
    QString pw = QStringLiteral("falsch");
    EXPECT_FALSE(JahrgangWiederherstellen(kontext, datei, pw, false));
    EXPECT_EQ(stand(), offen);
    EXPECT_EQ(echtdaten, jahrgaenge(QStringLiteral("Echt.jx7")));
    EXPECT_EQ(pw, QStringLiteral("falsch"));
}

TEST_F(YearGroupOpenSave, DamagedFileIsReportedAndChangesNothing) {
    fuellen(4);
    // The courses' member left out.
    const QString datei = archivSchreiben(
        QStringLiteral("Kaputt.zip"), MitgliederAendern(archiv(), [](const QString& name, const QByteArray& daten) {
            // Returning std::nullopt drops the member named SeKurse.json; every other member is
            // copied as it is.
            return name == QStringLiteral("SeKurse.json") ? std::nullopt : std::optional(daten);
        }));

    fuellen(3, 20);
    const Stand offen = stand();
    ScopedDialogs dialoge;
    dialoge->answer(mrOk);
    QString pw;
    EXPECT_FALSE(JahrgangWiederherstellen(kontext, datei, pw, false));
    EXPECT_EQ(stand(), offen);
    // Exactly one error message, which names the file and the missing member.
    ASSERT_EQ(dialoge->shown().size(), 1);
    EXPECT_EQ(dialoge->shown().at(0).kind, MessageKind::Error);
    EXPECT_TRUE(dialoge->shown().at(0).text.startsWith(QStringLiteral("Die Datei ") + datei));
    EXPECT_TRUE(dialoge->shown().at(0).text.contains(QStringLiteral("SeKurse.json")));
}

TEST_F(YearGroupOpenSave, RealDataFileIsNotOverwrittenUnderAnyOfItsNames) {
    fuellen(2);
    const QString echt = jahrgaenge(QStringLiteral("Jahrgang10.jx7"));
    ASSERT_TRUE(JahrgangsdateiSchreiben(kontext, echt, QStringLiteral("geheim123")));
    const QByteArray vorher = readFileBytes(echt);
    // A symbolic link to the real-data file, one of the names the save must recognise.
    ASSERT_TRUE(QFile::link(echt, jahrgaenge(QStringLiteral("Verweis.jx7"))));
    echtdaten = echt;
    fuellen(3, 50); // the anonymised data

    // From here on, relative names in namen resolve against the year-group folder.
    const AktuellerOrdner ordner(PfadJahrgaenge);
    ASSERT_TRUE(QDir().mkpath(jahrgaenge(QStringLiteral("x"))));
    // Ordnerverweis is a symbolic link to folder x, so one name reaches the file through a linked
    // folder.
    ASSERT_TRUE(QFile::link(jahrgaenge(QStringLiteral("x")), jahrgaenge(QStringLiteral("Ordnerverweis"))));
    QDir().mkpath(folder->root() + QStringLiteral("/Kopien"));
    const QString zweiterName = folder->root() + QStringLiteral("/Kopien/Zweit.jx7");
    // A hard link in another folder: a second directory entry for the same file.
    ASSERT_EQ(::link(echt.toLocal8Bit().constData(), zweiterName.toLocal8Bit().constData()), 0);
    const QString namen[] = {echt,
                             QStringLiteral("Jahrgang10.jx7"),
                             QStringLiteral("./x/../Jahrgang10.jx7"),
                             QStringLiteral("Ordnerverweis/../Jahrgang10.jx7"),
                             jahrgaenge(QStringLiteral("Verweis.jx7")),
                             zweiterName};
    for (const QString& name : namen) {
        SCOPED_TRACE(name.toStdString());
        ScopedDialogs dialoge;
        dialoge->answer(mrOk);
        EXPECT_FALSE(JahrgangsdateiSchreiben(kontext, name, QStringLiteral("geheim123")));
        // The refusal quotes the name exactly as it was passed, with \r\n between the lines.
        EXPECT_EQ(dialoge->shownTexts(),
                  QStringList{QStringLiteral("Die Daten wurden anonymisiert.\r\nDie Datei mit den echten Daten\r\n") +
                              name +
                              QStringLiteral("\r\nwird nicht überschrieben. Bitte einen anderen Dateinamen wählen.")});
        EXPECT_EQ(readFileBytes(echt), vorher);
    }
    // Another file: a name in other letter case, on this file system.
    ScopedDialogs dialoge;
    for (const QString& name : {jahrgaenge(QStringLiteral("Anonym.jx7")), jahrgaenge(QStringLiteral("JAHRGANG10.JX7"))})
        EXPECT_TRUE(JahrgangsdateiSchreiben(kontext, name, QStringLiteral("geheim123"))) << name.toStdString();
    EXPECT_EQ(readFileBytes(echt), vorher);
}

// A key backup written by AutosicherungSchreiben is opened twice. As a backup restore (true) the
// caller's password stays. Opened as a file (false) it is emptied, so the next
// JahrgangPasswortAbfragen must ask for a new one.
TEST_F(YearGroupOpenSave, KeyBackupOpenedAsFileLeavesTheYearGroupWithoutPassword) {
    fuellen(4);
    const Stand gespeichert = stand();
    const QString datei = PfadSicherungenSe + QStringLiteral("/Z3.jx7");
    ASSERT_TRUE(AutosicherungSchreiben(kontext, datei));
    ASSERT_EQ(ContainerArtErmitteln(datei), kSchluesselContainer);
    fuellen(2, 10);

    ScopedDialogs dialoge;
    QString pw = QStringLiteral("bisher");
    ASSERT_TRUE(JahrgangWiederherstellen(kontext, datei, pw, true));
    EXPECT_EQ(pw, QStringLiteral("bisher")); // a backup restore keeps the password
    EXPECT_EQ(stand(), gespeichert);
    ASSERT_TRUE(JahrgangWiederherstellen(kontext, datei, pw, false));
    EXPECT_TRUE(pw.isEmpty());

    // The next save asks for a password of 8 to 20 characters.
    passwort = pw;
    QList<QList<int>> aufrufe;
    PasswortAendernHook = [&](const QString& aCaption, QString& aPasswort, bool aSichtbar, int aMin, int aMax,
                              int aModus) {
        // Each row holds, as 0 or 1, whether the caption is empty, whether the password is empty
        // and whether input is visible, followed by min, max and mode.
        aufrufe.append({int(aCaption.isEmpty()), int(aPasswort.isEmpty()), int(aSichtbar), aMin, aMax, aModus});
        if (aufrufe.size() == 1)
            return false; // cancelled
        aPasswort = QStringLiteral("neuesPasswort");
        return true;
    };
    // The first call is cancelled by the hook, so it returns false and the password stays empty.
    // The second call stores the hook's password.
    EXPECT_FALSE(JahrgangPasswortAbfragen(kontext, false));
    EXPECT_TRUE(passwort.isEmpty());
    EXPECT_TRUE(JahrgangPasswortAbfragen(kontext, false));
    EXPECT_EQ(passwort, QStringLiteral("neuesPasswort"));
    EXPECT_TRUE(JahrgangPasswortAbfragen(kontext, false)); // set: no dialog
    // Only two rows: the third call found a password set and did not call the hook.
    EXPECT_EQ(aufrufe, (QList<QList<int>>{{1, 1, 1, 8, 20, 1}, {1, 1, 1, 8, 20, 1}}));
    EXPECT_TRUE(dialoge->shown().isEmpty());
}

// The key backup is opened with a changed USERNAME or machine value. Each time the open is refused
// with one fixed message, and the year group and the DateiMerkenLokal file stay as they were.
TEST_F(YearGroupOpenSave, KeyBackupOpensOnlyForTheSameUserOnTheSameMachine) {
    fuellen(4);
    const QString datei = PfadSicherungenSe + QStringLiteral("/R1.jx7");
    ASSERT_TRUE(AutosicherungSchreiben(kontext, datei));
    // The remembered-file contents right after the backup was written; a refused open must leave
    // them byte for byte.
    const QString merken = QString::fromUtf8(readFileBytes(DateiMerkenLokal));
    const QString meldung = QStringLiteral(
        "Diese automatische Sicherung wurde an einem anderen Arbeitsplatz oder unter einem anderen Windows-Benutzer "
        "angelegt und kann hier nicht geöffnet werden.\r\nBitte wenden Sie sich an Taveno.");

    struct Fall {
        const char* was;
        QString benutzer;
        QString maschine;
    };
    const Fall faelle[] = {
        {"other user", QStringLiteral("gast"), folder->environment.machine},
        {"other machine", QStringLiteral("lehrer"), QStringLiteral("fedcba9876543210fedcba9876543210")}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        folder->environment.variables.insert(QStringLiteral("USERNAME"), f.benutzer);
        folder->environment.machine = f.maschine;
        fuellen(2, 60);
        const Stand offen = stand();
        ScopedDialogs dialoge;
        dialoge->answer(mrOk);
        QString pw = QStringLiteral("bisher");
        EXPECT_FALSE(JahrgangWiederherstellen(kontext, datei, pw, true));
        EXPECT_EQ(dialoge->shownTexts(), QStringList{meldung});
        EXPECT_EQ(stand(), offen);
        EXPECT_EQ(QString::fromUtf8(readFileBytes(DateiMerkenLokal)), merken);
    }
}
