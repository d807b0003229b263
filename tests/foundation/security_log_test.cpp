/*
 * Tests the security log. Each SicherheitsprotokollSchreiben or SicherheitsprotokollEintrag call
 * appends one CRLF-ended line of eight semicolon-separated fields to Sicherheitsprotokoll.txt in
 * PfadDaten, and sends one message to the syslog sink. The UsersWorld folder supplies a settable
 * clock, environment and recording syslog, so lines can be compared byte for byte. The concurrency
 * tests run SecurityLogChild in eight child processes; these meet at a barrier and then append 500
 * entries each. wholeLines then parses the current file and any moved-aside file to show that no
 * line was torn or doubled.
 */
#include "tests/foundation/users_fixture.h"
#include "tests/support/scripted_dialogs.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

namespace {

class SecurityLog : public UsersWorld {
protected:
    QString logFile() const { return dataFile(QStringLiteral("Sicherheitsprotokoll.txt")); }
    QString altFile() const { return dataFile(QStringLiteral("Sicherheitsprotokoll.alt.txt")); }

    // Eight programs writing 500 entries each, at the same time.
    ::testing::AssertionResult runWriters(qint64 grenze) {
        // Children get their role, data folder, barrier folder, count and rotation threshold
        // through the environment; the child test reads TAVENO_DATEN and TAVENO_GRENZE directly.
        return runChildren(QStringLiteral("SecurityLogChild.*"), kKinder,
                           {{"TAVENO_KIND", "log"},
                            {"TAVENO_DATEN", folder->dataFolder()},
                            {"TAVENO_BARRIERE", folder->makeFolder(QStringLiteral("barriere"))},
                            {"TAVENO_KINDER", QString::number(kKinder)},
                            {"TAVENO_GRENZE", QString::number(grenze)}});
    }

    // Checks that every line of the text is a whole entry of a child and adds its
    // (child, number) to `gesehen`; false on the first broken or repeated line.
    static ::testing::AssertionResult wholeLines(const QByteArray& bytes, QSet<QPair<int, int>>& gesehen) {
        // Matches one child entry: fixed event 130, description Test, user Kind n, two possibly
        // empty fields, a non-empty program field, then Eintrag i and the 200-character x filler.
        // Group 1 is the child number, group 2 the entry number.
        static const QRegularExpression form(QStringLiteral(
            "^\\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d:\\d\\d; 130; Test; Kind (\\d); [^;]*; [^;]*; [^;]+; "
            "Eintrag (\\d+) x{200}$"));
        // Empty text passes with no lines; otherwise a torn final write shows as a missing CRLF.
        if (!bytes.isEmpty() && !bytes.endsWith("\r\n"))
            return ::testing::AssertionFailure() << "text does not end with a whole line";
        // Splitting on LF leaves one empty piece after the final CRLF, e.g. "a\r\nb\r\n" gives
        // a\r, b\r and an empty piece, which the loop bound skips.
        const QList<QByteArray> zeilen = bytes.split('\n');
        for (int i = 0; i + 1 < zeilen.size(); ++i) {
            QByteArray zeile = zeilen.at(i);
            if (!zeile.endsWith('\r'))
                return ::testing::AssertionFailure() << "line without CR: " << zeile.constData();
            zeile.chop(1);
            const QRegularExpressionMatch m = form.match(QString::fromUtf8(zeile));
            if (!m.hasMatch())
                return ::testing::AssertionFailure() << "broken line: " << zeile.constData();
            // A (child, entry) pair identifies a line across both files, since each child writes
            // each number once.
            const QPair<int, int> id(m.captured(1).toInt(), m.captured(2).toInt());
            if (gesehen.contains(id))
                return ::testing::AssertionFailure() << "line twice: " << zeile.constData();
            gesehen.insert(id);
        }
        return ::testing::AssertionSuccess();
    }

    // These must match the child count passed by runWriters and the 500-entry loop in the child
    // test.
    static constexpr int kKinder = 8;
    static constexpr int kEintraege = 500;
};

} // namespace

// Runs in a child process only: one program appending its entries.
TEST(SecurityLogChild, AppendsFiveHundredEntries) {
    // A negative number means the test runs in the normal suite rather than as a spawned child.
    const int nr = childNumber("log");
    if (nr < 0)
        GTEST_SKIP() << "child process only";
    // PfadDaten and the threshold are process-wide, so both are set for the run and restored
    // afterwards.
    const QString vorher = PfadDaten;
    PfadDaten = qEnvironmentVariable("TAVENO_DATEN");
    SicherheitsprotokollGrenzeSetzen(qEnvironmentVariable("TAVENO_GRENZE").toLongLong());
    const QString fuellung(200, QLatin1Char('x'));
    // Waits for all children, so their appends overlap.
    childBarrier();
    for (int i = 0; i < 500; ++i)
        SicherheitsprotokollSchreiben(kEreignisSicherheitseinstellungen, false, QStringLiteral("Kind %1").arg(nr),
                                      QStringLiteral("Test"), QStringLiteral("Eintrag %1 ").arg(i) + fuellung);
    SicherheitsprotokollGrenzeSetzen(0);
    PfadDaten = vorher;
    SUCCEED();
}

TEST_F(SecurityLog, EntryIsOneLineOfEightFieldsAndOneEventLogMessage) {
    folder->clock.time = QDateTime(QDate(2026, 3, 1), QTime(7, 5, 9));
    // Arguments are event number, warning flag, user, description and details; the line puts the
    // description before the user, then login, host and program.
    SicherheitsprotokollSchreiben(101, true, QStringLiteral("Admin"),
                                  QStringLiteral("Anmeldung fehlgeschlagen: falsches Passwort"),
                                  QStringLiteral("Benutzername: Admin"));
    // A typed name cannot forge a second line.
    SicherheitsprotokollSchreiben(102, true, QStringLiteral("x\r\n01.03.2026 07:05:09; 100"),
                                  QStringLiteral("Anmeldung abgewiesen: Benutzer unbekannt"),
                                  QStringLiteral("Benutzername: x\r\n01.03.2026\t07:05:09; 100"));
    // With login and host cleared, both fields show as ?, and an empty user shows as (leer).
    folder->environment.login.clear();
    folder->environment.host.clear();
    SicherheitsprotokollSchreiben(130, false, QString(), QStringLiteral("Ä"), QString());
    // SicherheitsprotokollEintrag takes the user from the session, shown as (nicht angemeldet)
    // until FUserName is set.
    SicherheitsprotokollEintrag(120, false, QStringLiteral("Rolle gelöscht"), QStringLiteral("Rolle: Gast"));
    Benutzersitzung.FUserName = QStringLiteral("Meier");
    SicherheitsprotokollEintrag(120, false, QStringLiteral("Rolle gelöscht"), QStringLiteral("Rolle: Gast"));

    // CR, LF and tab inside a field each become a blank, so the injected text stays inside the
    // user and details fields of line two.
    EXPECT_EQ(readFileBytes(logFile()),
              QStringLiteral(
                  "01.03.2026 07:05:09; 101; Anmeldung fehlgeschlagen: falsches Passwort; Admin; lehrer; schulrechner; "
                  "Selvaro7; Benutzername: Admin\r\n"
                  "01.03.2026 07:05:09; 102; Anmeldung abgewiesen: Benutzer unbekannt; x  01.03.2026 07:05:09; 100; "
                  "lehrer; schulrechner; Selvaro7; Benutzername: x  01.03.2026 07:05:09; 100\r\n"
                  "01.03.2026 07:05:09; 130; Ä; (leer); ?; ?; Selvaro7; \r\n"
                  "01.03.2026 07:05:09; 120; Rolle gelöscht; (nicht angemeldet); ?; ?; Selvaro7; Rolle: Gast\r\n"
                  "01.03.2026 07:05:09; 120; Rolle gelöscht; Meier; ?; ?; Selvaro7; Rolle: Gast\r\n")
                  .toUtf8());

    ASSERT_EQ(folder->syslog.entries.size(), 5);
    const RecordingSyslog::Entry& erste = folder->syslog.entries.at(0);
    EXPECT_EQ(erste.eventId, 101);
    EXPECT_EQ(erste.severity, SyslogSink::Severity::Warning);
    // The sink shows the block's line breaks as blanks.
    EXPECT_EQ(erste.message, QStringLiteral("Anmeldung fehlgeschlagen: falsches Passwort    "
                                            "Programmbenutzer: Admin  Windows-Benutzer: lehrer  "
                                            "Rechner: schulrechner  Programm: Selvaro7  "
                                            "Details: Benutzername: Admin"));
    // The third entry passed false and is logged as Information, while the first passed true and
    // is a Warning.
    EXPECT_EQ(folder->syslog.entries.at(2).severity, SyslogSink::Severity::Information);
}

TEST_F(SecurityLog, WithoutADataFolderOnlyTheEventLogGetsTheEntryAndNothingIsSaid) {
    // With no data folder there is no log path, so the entry goes only to the syslog.
    PfadDaten.clear();
    EXPECT_EQ(SicherheitsprotokollDatei(), QString());
    // No box is shown (an unscripted box fails the test).
    SicherheitsprotokollSchreiben(100, false, QStringLiteral("Admin"), QStringLiteral("Anmeldung erfolgreich"),
                                  QStringLiteral("Benutzername: Admin"));
    EXPECT_EQ(folder->syslog.entries.size(), 1);
    EXPECT_TRUE(QDir(folder->dataFolder()).entryList(QDir::Files).isEmpty());
}

// A log that cannot be written (here a folder of its name): nothing is raised, and
// the lost entry is said in the event log and in a box.
TEST_F(SecurityLog, AnEntryTheLogCannotTakeIsSaidNotRaised) {
    // A folder at the log's path makes the file impossible to open for writing.
    ASSERT_TRUE(QDir().mkpath(logFile()));
    ScopedDialogs dialoge;
    dialoge->answer(mrOk);
    SicherheitsprotokollSchreiben(100, false, QStringLiteral("Admin"), QStringLiteral("Anmeldung erfolgreich"),
                                  QStringLiteral("Benutzername: Admin"));
    // Two syslog messages are expected, the entry itself and the notice that it was lost; the one
    // box is answered with mrOk by the script.
    EXPECT_EQ(folder->syslog.entries.size(), 2);
    EXPECT_EQ(dialoge->shownTexts().size(), 1);
}

TEST_F(SecurityLog, ALogOfFiveMebibytesIsMovedAsideBeforeTheNextEntry) {
    const struct {
        qint64 groesse;
        bool verschoben;
    } faelle[] = {{kSicherheitsprotokollGrenze, true}, {kSicherheitsprotokollGrenze - 1, false}};
    for (const auto& fall : faelle) {
        const QByteArray alt(fall.groesse, 'a');
        folder->writeFile(QStringLiteral("Programm/Daten/Sicherheitsprotokoll.txt"), alt);
        folder->writeFile(QStringLiteral("Programm/Daten/Sicherheitsprotokoll.alt.txt"), "ganz alt");
        SicherheitsprotokollSchreiben(100, false, QStringLiteral("Admin"), QStringLiteral("Anmeldung erfolgreich"),
                                      QStringLiteral("Benutzername: Admin"));
        const QByteArray zeile =
            "13.12.2026 08:00:00; 100; Anmeldung erfolgreich; Admin; lehrer; schulrechner; Selvaro7; "
            "Benutzername: Admin\r\n";
        if (fall.verschoben) {
            // Rotation replaces the previous alt file, so "ganz alt" is gone and the new log holds
            // only the new line.
            EXPECT_EQ(readFileBytes(altFile()), alt);
            EXPECT_EQ(readFileBytes(logFile()), zeile);
        } else {
            EXPECT_EQ(readFileBytes(altFile()), QByteArray("ganz alt"));
            EXPECT_EQ(readFileBytes(logFile()), alt + zeile);
        }
    }
}

TEST_F(SecurityLog, EightProgramsAppendingAtOnceLeaveEveryLineWhole) {
    // Threshold 0 is passed, and no alt file may appear afterwards, so no rotation happens.
    ASSERT_TRUE(runWriters(0));
    QSet<QPair<int, int>> gesehen;
    ASSERT_TRUE(wholeLines(readFileBytes(logFile()), gesehen));
    // 8 children times 500 entries gives 4000 distinct pairs, so none was lost and none repeated.
    EXPECT_EQ(gesehen.size(), kKinder * kEintraege);
    EXPECT_FALSE(QFile::exists(altFile()));
}

TEST_F(SecurityLog, RotationUnderEightWritersLosesOnlyWhatItMovesAside) {
    // 64 KiB against lines of roughly 300 bytes forces several rotations during the 4000 appends.
    const qint64 grenze = 64 * 1024;
    ASSERT_TRUE(runWriters(grenze));

    const QByteArray aktuell = readFileBytes(logFile());
    const QByteArray alt = readFileBytes(altFile());
    QSet<QPair<int, int>> gesehen;
    ASSERT_TRUE(wholeLines(alt, gesehen));
    // Pairs from the alt file are kept apart, so the newer pairs can be compared against them.
    const QSet<QPair<int, int>> imAlten = gesehen;
    ASSERT_TRUE(wholeLines(aktuell, gesehen));
    // Per program, everything moved aside was written before what follows it.
    int verdreht = 0;
    // Counts cases where a child's entry in the alt file has a higher number than one of its
    // entries held only in the current log.
    for (const auto& neu : gesehen - imAlten)
        for (const auto& alt : imAlten)
            verdreht += alt.first == neu.first && alt.second > neu.second;
    EXPECT_EQ(verdreht, 0);
    // Each rotation moved a log of at least the threshold aside, and the current
    // log started below it.
    EXPECT_GE(alt.size(), grenze);
    // The extra 400 bytes allow for the one line that can carry the log past the threshold.
    EXPECT_LT(aktuell.size(), grenze + 400);
    // What is left are the newest entries: per program an unbroken run up to its
    // last entry, so nothing was lost in between.
    for (int kind = 0; kind < kKinder; ++kind) {
        // Walks down from 500 while entries are present, finding the start of each child's
        // unbroken run ending at entry 499; e.g. if 430 to 499 are present, erste becomes 430.
        int erste = kEintraege;
        while (erste > 0 && gesehen.contains({kind, erste - 1}))
            --erste;
        for (int i = 0; i < erste; ++i)
            EXPECT_FALSE(gesehen.contains({kind, i})) << "child " << kind << " entry " << i << " after a gap";
    }
    // At about 300 bytes per line, the alt file alone, being at least 64 KiB, must hold more than
    // 65536 / 300 = 218 entries.
    EXPECT_GT(gesehen.size(), int(grenze / 300));
}
