/*
 * Tests the automatic backups of a year group: which container each backup gets, what is stored in
 * the local settings file, restoring the backups, the timed Z backups, the files written at exit,
 * and the permissions of everything involved. The AutoBackups fixture builds on YearGroupWorld. It
 * reads the stored key and fallback password from the backup section of the settings file and
 * restores files the way the backup chooser does. TimerImDialog replaces the installed dialog
 * facility so that a timed backup is attempted inside every box, which shows that none is written
 * while a save or open is in progress. Umask sets the process umask for one test and puts the old
 * mask back when it goes out of scope.
 */
#include "coursedata/auto_backups.h"

#include "foundation/core/random_generator.h"
#include "foundation/crypto/crypto_primitives.h"
#include "foundation/files/atomic_file.h"
#include "foundation/files/ini_helpers.h"
#include "tests/coursedata/year_group_world.h"
#include "tests/support/scripted_dialogs.h"

#include <QRegularExpression>

#include <sys/stat.h>

using namespace yeargroup;

namespace {

// Section of the local settings file that holds the per-user backup key and the fallback password.
const QString kSektion = QStringLiteral("AutosicherSe");

class AutoBackups : public YearGroupWorld {
protected:
    // Returns an empty string while no key has been stored, which the first test checks before any
    // backup exists.
    QString gespeicherterSchluessel() const {
        return IniTextLesen(DateiMerkenLokal, kSektion, QStringLiteral("AesSchluessel_lehrer"), QString());
    }
    QString gespeichertesPasswort() const {
        return IniTextLesen(DateiMerkenLokal, kSektion, QStringLiteral("Passwort"), QString());
    }
    // Full path of a file with the given name in the backup folder.
    QString sicherung(const QString& aName) const { return PfadSicherungenSe + QLatin1Char('/') + aName; }
    QStringList sicherungen() const { return dateienIn(PfadSicherungenSe); }
    // Restores a backup as the backup chooser does; false when it does not open.
    bool wiederherstellen(const QString& aDatei) {
        QString pw = QStringLiteral("bisher");
        // The trailing true is the one the backup chooser passes; the open in
        // NoBackupWhileASaveOrOpenShowsABox passes false instead.
        return JahrgangWiederherstellen(kontext, aDatei, pw, true);
    }
};

// Returns the permission bits of a path (masked with 07777, so set-id and sticky bits count too),
// or -1 when stat fails, so tests can compare against modes such as 0600.
int modus(const QString& aPfad) {
    struct stat st {};
    return ::stat(QFile::encodeName(aPfad).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

class Umask {
public:
    // ::umask returns the previous mask, which is kept here and reinstalled by the destructor.
    explicit Umask(mode_t aMaske) : m_alt(::umask(aMaske)) {}
    ~Umask() { ::umask(m_alt); }

private:
    mode_t m_alt;
};

// Answers every box and prompt, and tries a timed backup while it is shown, as the
// autosave timer may fire inside a box's event loop.
class TimerImDialog final : public DialogFacility {
public:
    // Remembers the facility installed before and reinstalls it on destruction, so instances must
    // end in the reverse order of their creation.
    explicit TimerImDialog(const TJahrgangKontext& aKontext) : m_kontext(aKontext), m_vorher(&instance()) {
        install(this);
    }
    ~TimerImDialog() override { install(m_vorher); }
    // Count of message boxes and password prompts shown so far, each of which also attempted a
    // timed backup.
    int boxen = 0;

    int message(MessageKind, const QString&, MessageButtons, const QString&) override {
        tick();
        return mrOk;
    }
    // tick raises boxen before the check, so the first prompt is answered with a wrong password
    // (boxen 1) and the second is cancelled (boxen 2), which ends any retry loop.
    bool password(const QString&, const QString&, QString& aWert) override {
        tick();
        aWert = QStringLiteral("falsch");
        return boxen < 2;
    }
    // The remaining dialogs are declined or return empty paths, and they neither count nor attempt
    // a backup.
    bool input(const QString&, const QString&, QString&) override { return false; }
    QString openFile(const FileDialogRequest&) override { return {}; }
    QString saveFile(const FileDialogRequest&) override { return {}; }
    QString chooseFolder(const QString&, const QString&) override { return {}; }
    bool chooseColor(TColor&) override { return false; }

private:
    // Stands for the autosave timer firing while the box is open, with timed backups switched on.
    void tick() {
        ++boxen;
        ZeitsicherungAnlegen(m_kontext, true);
    }
    TJahrgangKontext m_kontext;
    DialogFacility* m_vorher;
};

} // namespace

// The first backup stores a new key as a quoted settings value, the second reuses it, and no
// password is stored; both files are key containers that restore to the saved state.
TEST_F(AutoBackups, FirstBackupCreatesTheUserKeyAndTheNextOneReusesIt) {
    fuellen(4);
    const Stand gespeichert = stand();
    ASSERT_TRUE(gespeicherterSchluessel().isEmpty());
    ASSERT_TRUE(AutosicherungSchreiben(kontext, sicherung(QStringLiteral("Z1.jx7"))));
    const QString schluessel = gespeicherterSchluessel();
    ASSERT_FALSE(schluessel.isEmpty());
    EXPECT_TRUE(QString::fromUtf8(readFileBytes(DateiMerkenLokal)).contains(QStringLiteral("AesSchluessel_lehrer=\"")));

    ASSERT_TRUE(AutosicherungSchreiben(kontext, sicherung(QStringLiteral("Z2.jx7"))));
    EXPECT_EQ(gespeicherterSchluessel(), schluessel);
    EXPECT_TRUE(gespeichertesPasswort().isEmpty());
    for (const char* name : {"Z1.jx7", "Z2.jx7"}) {
        EXPECT_EQ(ContainerArtErmitteln(sicherung(QString::fromLatin1(name))), kSchluesselContainer);
        // Each restore is preceded by replacing the data, so matching the saved state shows that
        // the restore took effect.
        fuellen(2, 9);
        ScopedDialogs dialoge;
        ASSERT_TRUE(wiederherstellen(sicherung(QString::fromLatin1(name))));
        EXPECT_EQ(stand(), gespeichert);
    }
}

// When the key cannot be used, the backup falls back to a password container and the stored key
// stays as it was. Two ways are covered: key protection fails, or the key was stored on another
// machine.
TEST_F(AutoBackups, WithoutAUsableKeyTheBackupPasswordIsUsedAndTheKeyKept) {
    struct Fall {
        const char* was;
        bool schluesselVorher; // a key was stored on this machine before
        bool schutzFehlt;      // else the machine changes
    };
    const Fall faelle[] = {{"data protection fails", false, true}, {"key of another machine", true, false}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        // Resets the fixture by hand so the second case does not inherit the first one's files or
        // stored key.
        TearDown();
        SetUp();
        fuellen(3);
        const Stand gespeichert = stand();
        // Only the other-machine case writes a backup first, so that a key exists before the
        // machine identity changes.
        if (f.schluesselVorher) {
            ASSERT_TRUE(AutosicherungSchreiben(kontext, sicherung(QStringLiteral("Z9.jx7"))));
        }
        const QString schluesselVorher = gespeicherterSchluessel();
        if (f.schutzFehlt)
            folder->writeSystemFile(QStringLiteral("Standardwerte.ini"),
                                    "[Standardwerte]\r\nDateipasswort=\"quelbron\"\r\n");
        else
            folder->environment.machine = QStringLiteral("fedcba9876543210fedcba9876543210");

        const QString datei = sicherung(QStringLiteral("Z1.jx7"));
        ASSERT_TRUE(AutosicherungSchreiben(kontext, datei));
        EXPECT_EQ(ContainerArtErmitteln(datei), kPasswortContainer);
        EXPECT_EQ(gespeicherterSchluessel(), schluesselVorher);

        QString pw;
        AutosicherungPasswort(pw);
        // The fallback password is Base64 for 32 bytes, and asking again returns the same text.
        EXPECT_EQ(Base64ZuBytes(pw).size(), 32);
        QString nochmal;
        AutosicherungPasswort(nochmal);
        EXPECT_EQ(nochmal, pw);
        EXPECT_FALSE(gespeichertesPasswort().isEmpty());
        // The settings file keeps a non-empty password entry, but never the password text itself.
        EXPECT_FALSE(QString::fromUtf8(readFileBytes(DateiMerkenLokal)).contains(pw));

        // The backup restore supplies that password itself.
        fuellen(2, 9);
        ScopedDialogs dialoge;
        ASSERT_TRUE(wiederherstellen(datei));
        EXPECT_EQ(stand(), gespeichert);
    }
}

// With the switch off nothing is written. With it on, three ticks produce between one and three
// files, because ticks may pick the same name, and each is named Z1 to Z10.
TEST_F(AutoBackups, TimedBackupWritesOneOfTenZFilesOnlyWhenSwitchedOn) {
    fuellen(2);
    ZeitsicherungAnlegen(kontext, false);
    EXPECT_TRUE(sicherungen().isEmpty());

    // Seeding the global generator makes the chosen Z numbers repeat from run to run.
    RandomGenerator::global().seed(7);
    for (int i = 0; i < 3; ++i)
        ZeitsicherungAnlegen(kontext, true);
    const QStringList namen = sicherungen();
    ASSERT_FALSE(namen.isEmpty());
    EXPECT_LE(namen.size(), 3);
    for (const QString& name : namen)
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^Z([1-9]|10)\\.jx7$")).match(name).hasMatch())
            << name.toStdString();
}

// Neither a failing save nor an open that prompts for a password writes a timed backup while its
// box is shown, but a tick afterwards does.
TEST_F(AutoBackups, NoBackupWhileASaveOrOpenShowsABox) {
    fuellen(2);
    const QString datei = jahrgaenge(QStringLiteral("Jahrgang10.jx7"));
    // A directory at the atomic write's temporary path makes the save fail.
    ASSERT_TRUE(QDir().mkpath(AtomarTempName(datei))); // the save fails and shows its box
    {
        TimerImDialog dialoge(kontext);
        EXPECT_FALSE(JahrgangsdateiSchreiben(kontext, datei, QStringLiteral("geheim123")));
        // Exactly one box, the failure message, appears during the save.
        EXPECT_EQ(dialoge.boxen, 1);
    }
    EXPECT_TRUE(sicherungen().isEmpty());

    const QString anderer = jahrgaenge(QStringLiteral("Anderer.jx7"));
    ASSERT_TRUE(JahrgangsdateiSchreiben(kontext, anderer, QStringLiteral("richtig99")));
    {
        TimerImDialog dialoge(kontext);
        QString pw = QStringLiteral("falsch");
        // With the wrong password the open fails after at least the answered prompt and the
        // cancelled one.
        EXPECT_FALSE(JahrgangWiederherstellen(kontext, anderer, pw, false));
        EXPECT_GE(dialoge.boxen, 2);
    }
    EXPECT_TRUE(sicherungen().isEmpty());

    // Outside a save the same tick writes.
    ZeitsicherungAnlegen(kontext, true);
    // The one file in the backup folder shows the earlier refusals were tied to the shown boxes.
    EXPECT_EQ(sicherungen().size(), 1);
}

// On exit the expected files are R10, a day file with _T07 and a month file with _M03, in that
// order. Each one restores to the saved state.
TEST_F(AutoBackups, ExitOnTheSeventhOfMarchWritesRDayAndMonthFiles) {
    fuellen(3);
    const Stand gespeichert = stand();
    const QStringList dateien =
        SicherungsdateienBeimBeenden(jahrgaenge(QStringLiteral("Jahrgang10.jx7")), QDate(2026, 3, 7), 10);
    EXPECT_EQ(dateien,
              (QStringList{sicherung(QStringLiteral("R10.jx7")), sicherung(QStringLiteral("Jahrgang10_T07.jx7")),
                           sicherung(QStringLiteral("Jahrgang10_M03.jx7"))}));
    for (const QString& datei : dateien)
        ASSERT_TRUE(AutosicherungSchreiben(kontext, datei));
    // The folder listing is expected in name order, not in the order the files were written.
    EXPECT_EQ(sicherungen(), (QStringList{QStringLiteral("Jahrgang10_M03.jx7"), QStringLiteral("Jahrgang10_T07.jx7"),
                                          QStringLiteral("R10.jx7")}));
    for (const QString& datei : dateien) {
        fuellen(1, 3);
        ScopedDialogs dialoge;
        ASSERT_TRUE(wiederherstellen(datei));
        EXPECT_EQ(stand(), gespeichert);
    }
}

// Even under umask 022, which would leave files at 0644 and folders at 0755, the local folder must
// be 0700 and the settings file and every backup must be 0600, for a fresh folder and for one left
// readable.
TEST_F(AutoBackups, BackupsAndTheSettingsThatOpenThemAreForTheUserAloneWhateverTheUmask) {
    const Umask maske(022);
    struct Fall {
        const char* was;
        bool vorherOffen; // an earlier version left folder, settings and a backup readable
    };
    for (const Fall& f : {Fall{"fresh per-user folder", false}, Fall{"found readable by others", true}}) {
        SCOPED_TRACE(f.was);
        TearDown();
        SetUp();
        fuellen(2);
        const QString datei = sicherung(QStringLiteral("Z1.jx7"));
        if (f.vorherOffen) {
            // Points the backup path setting at the test root and leaves an empty, readable backup
            // file there.
            IniTextSchreiben(DateiMerkenLokal, QStringLiteral("SePfade"), QStringLiteral("PfadSicherung"),
                             folder->root());
            QFile alt(datei);
            ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
            alt.close();
            ASSERT_EQ(::chmod(QFile::encodeName(PfadLokal).constData(), 0755), 0);
            // Under umask 022 these start at 0644, which is what the tightening must change.
            ASSERT_EQ(modus(DateiMerkenLokal), 0644);
            ASSERT_EQ(modus(datei), 0644);
            // The next start tightens what it finds.
            PfadeZuruecksetzen();
            ModulPfadeEinlesen(true);
            EXPECT_EQ(modus(DateiMerkenLokal), 0600);
        }
        EXPECT_EQ(modus(PfadLokal), 0700);

        // The key store cannot protect a key: the fallback password is stored.
        folder->writeSystemFile(QStringLiteral("Standardwerte.ini"),
                                "[Standardwerte]\r\nDateipasswort=\"quelbron\"\r\n");
        ASSERT_TRUE(AutosicherungSchreiben(kontext, datei));
        ASSERT_EQ(ContainerArtErmitteln(datei), kPasswortContainer);
        ASSERT_FALSE(gespeichertesPasswort().isEmpty());
        EXPECT_EQ(modus(datei), 0600);
        EXPECT_EQ(modus(DateiMerkenLokal), 0600);
        EXPECT_EQ(modus(PfadLokal), 0700);
        // Every file returned for exit is written and must be private as well.
        for (const QString& beimBeenden :
             SicherungsdateienBeimBeenden(QStringLiteral("Kl10.jx7"), QDate(2024, 3, 9), 4)) {
            ASSERT_TRUE(AutosicherungSchreiben(kontext, beimBeenden));
            EXPECT_EQ(modus(beimBeenden), 0600) << beimBeenden.toStdString();
        }

        // With the key store back, the key goes into the same file and the backup is private too.
        folder->writeSystemFile(QStringLiteral("Standardwerte.ini"), yeargroup::kStandardwerte);
        const QString mitSchluessel = sicherung(QStringLiteral("Z2.jx7"));
        ASSERT_TRUE(AutosicherungSchreiben(kontext, mitSchluessel));
        ASSERT_EQ(ContainerArtErmitteln(mitSchluessel), kSchluesselContainer);
        EXPECT_EQ(modus(mitSchluessel), 0600);
        EXPECT_EQ(modus(DateiMerkenLokal), 0600);
    }
}
