// The archive writers and readers and the archive classes of the timetable and
// upper-school modules.
#include "foundation/core/random_generator.h"
#include "foundation/crypto/file_container.h"
#include "foundation/crypto/maker_key.h"
#include "foundation/crypto/old_format.h"
#include "foundation/data/timetable_project.h"
#include "foundation/files/paths.h"
#include "foundation/ui/password_dialogs.h"
#include "launcher/archive_files.h"
#include "launcher/timetable_project_class.h"
#include "launcher/ui/launcher_hooks.h"
#include "launcher/upper_school_year_group_class.h"
#include "tests/launcher/launcher_fixture.h"
#include "tests/support/scripted_windows.h"

#include <QDir>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>

#include <functional>

namespace {

// Marker for passwoerter: when it is the next answer, the password window is rejected instead of
// filled.
const QString kAbbrechen = QStringLiteral("<abbrechen>");

class LauncherArchives : public LauncherWorld {
protected:
    // Paths are set before the module paths are read, and the hooks are installed before any
    // archive call opens a window.
    void SetUp() override {
        LauncherWorld::SetUp();
        pfadeSetzen();
        ModulPfadeEinlesen(true);
        LauncherHooks().Installieren();
        // The current iteration count is saved here and set back in TearDown, so lowering it to 64
        // affects only this fixture.
        m_iterationen = ContainerIterationen();
        ContainerIterationenSetzen(64);
        quelle = folder->makeFolder(QStringLiteral("quelle"));
        ziel = folder->makeFolder(QStringLiteral("ziel"));
    }
    // Reverses SetUp and also resets the maker key, because AesWithoutMakerKeyWritesNothing
    // replaces it with an empty one.
    void TearDown() override {
        LauncherHooks().Entfernen();
        ArchivArbeitsordnerFreigeben();
        ContainerIterationenSetzen(m_iterationen);
        HerstellerSchluesselZuruecksetzen();
        LauncherWorld::TearDown();
    }

    // Files in a folder by name, with their bytes.
    static QMap<QString, QByteArray> inhalt(const QString& aOrdner) {
        // Keys are paths relative to the folder, including hidden files and subfolders, so
        // comparing two maps checks names and bytes in one step.
        QMap<QString, QByteArray> dateien;
        QDirIterator it(aOrdner, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString pfad = it.next();
            dateien.insert(QDir(aOrdner).relativeFilePath(pfad), readFileBytes(pfad));
        }
        return dateien;
    }
    // An ASSERT in a void helper returns only from the helper, not from the calling test;
    // WriteOnly replaces any earlier content.
    void schreiben(const QString& aOrdner, const QString& aName, const QByteArray& aDaten) const {
        QFile datei(QDir(aOrdner).filePath(aName));
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        datei.write(aDaten);
    }
    // Upper-school members and one file that is none.
    void otQuelle() const {
        // Three upper-school members; fremd.txt is not one of them, so it is removed from the
        // expected archive content.
        schreiben(quelle, QStringLiteral("Fach.tdbt"), "Faecher");
        schreiben(quelle, QStringLiteral("Jahrgang.ini"), "[Jahrgang]\r\nName=Abitur 2027\r\n");
        schreiben(quelle, QStringLiteral("psaufsichten.json"), QByteArray(5000, 'a'));
        schreiben(quelle, QStringLiteral("fremd.txt"), "nicht im Archiv");
    }
    void tvQuelle() const {
        // Fach.tdbt here is not carried into the timetable archive: the project reader finds two
        // members, and the read folder holds only Tv.ini and TvLehrer.json.
        schreiben(quelle, QStringLiteral("TvLehrer.json"), "{\"Lehrer\":[]}");
        schreiben(quelle, QStringLiteral("Tv.ini"), "[Tv]\r\n");
        schreiben(quelle, QStringLiteral("Fach.tdbt"), "kein Stundenplan");
    }
    void aes(bool aAn) const {
        // Each call rewrites Sicherheit.ini, so the AES switch is whatever the last call set.
        folder->writeFile(QStringLiteral("Programm/Daten/Sicherheit.ini"),
                          aAn ? "[Sicherheit]\r\nJahrgangAes=1\r\n" : "[Sicherheit]\r\nJahrgangAes=0\r\n");
    }
    // Answers the password windows in order: a password, or kAbbrechen.
    void passwoerter(const QStringList& aEingaben) {
        // The list is shared because the handler is copied into ScriptedWindows and must use up
        // one entry per window across calls; running out fails the test and rejects the window.
        auto rest = std::make_shared<QStringList>(aEingaben);
        gefragt.clear();
        fenster.every([this, rest](QDialog& d) {
            EXPECT_FALSE(rest->isEmpty()) << d.windowTitle().toStdString();
            if (rest->isEmpty())
                return int(QDialog::Rejected);
            // Each window records "title|prompt" into gefragt so tests can check which question
            // was asked and how often.
            const QString eingabe = rest->takeFirst();
            auto* prompt = d.findChild<QLabel*>(QStringLiteral("LabelPrompt"));
            gefragt.append(d.windowTitle() + QLatin1Char('|') + (prompt ? prompt->text() : QString()));
            if (eingabe == kAbbrechen) {
                d.reject();
                return d.result();
            }
            // Every password field except the old-password one gets the answer, so a window with
            // new-password and repeat fields receives matching text.
            const QList<QLineEdit*> felder = d.findChildren<QLineEdit*>();
            for (QLineEdit* feld : felder) {
                if (feld->objectName() != QStringLiteral("EditPasswortAlt"))
                    feld->setText(eingabe);
            }
            d.findChild<QPushButton*>(QStringLiteral("ButtonOk"))->click();
            return d.result();
        });
    }

    QString quelle;
    QString ziel;
    QStringList gefragt;
    ScriptedWindows fenster;

private:
    // The iteration count in force before SetUp lowered it.
    quint32 m_iterationen = 0;
};

TEST_F(LauncherArchives, RoundTripsWriteOnlyTheListedMembers) {
    // 32 bytes for the key-container case; the same key writes and reads.
    const QByteArray schluessel(32, '\x5a');
    struct Fall {
        const char* name;
        // The container kind ContainerArtErmitteln must report for the written file.
        int art; // kKeinContainer for the older format
        std::function<bool(const QString&)> schreiben;
        std::function<bool(const QString&)> lesen;
    };
    const QString pw = QStringLiteral("geheim12");
    const auto mitPasswort = [&](bool aAes) {
        return std::function<bool(const QString&)>([&, aAes](const QString& d) {
            // AES is switched inside the writer so each case sets it just before its own save; p
            // is a copy because the call takes the password by reference.
            aes(aAes);
            QString p = pw;
            return JahrgangOtSpeichern(d, quelle, false, p);
        });
    };
    const auto passwortLesen = [&](const QString& d) {
        bool abgebrochen = false;
        QString p = pw;
        return JahrgangOtEinlesen(d, ziel, true, abgebrochen, p);
    };
    // AES off gives the older format, AES on a password container, an explicit key a key
    // container; all three must read back to the same files.
    const Fall faelle[] = {
        {"Oberstufe ohne AES", kKeinContainer, mitPasswort(false), passwortLesen},
        {"Oberstufe mit AES", kPasswortContainer, mitPasswort(true), passwortLesen},
        {"Sicherung mit Schlüssel", kSchluesselContainer,
         [&](const QString& d) { return JahrgangOtMitSchluesselSpeichern(d, quelle, schluessel); },
         [&](const QString& d) { return JahrgangOtMitSchluesselEinlesen(d, ziel, schluessel); }},
    };
    otQuelle();
    // Expected content is everything in quelle except fremd.txt.
    QMap<QString, QByteArray> erwartet = inhalt(quelle);
    erwartet.remove(QStringLiteral("fremd.txt"));
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Clearing ziel per case makes the comparison show only what this read wrote.
        QDir(ziel).removeRecursively();
        const QString datei = folder->root() + QStringLiteral("/Abitur.gx7");
        ASSERT_TRUE(f.schreiben(datei));
        EXPECT_EQ(ContainerArtErmitteln(datei), f.art);
        // The ini text must not appear in plain in the file, whichever of the three forms is
        // written.
        EXPECT_FALSE(readFileBytes(datei).contains("Abitur 2027"));
        ASSERT_TRUE(f.lesen(datei));
        EXPECT_EQ(inhalt(ziel), erwartet);
    }

    // The timetable: the older format, read by the foundation's project reader, too.
    QDir(quelle).removeRecursively();
    QDir().mkpath(quelle);
    tvQuelle();
    const QString projekt = folder->root() + QStringLiteral("/Plan.tx7");
    // An empty password in comes back filled with "quelbron", which the reader below is given.
    QString leer;
    ASSERT_TRUE(TvArchivSpeichern(projekt, quelle, leer));
    EXPECT_EQ(leer, QStringLiteral("quelbron"));
    EXPECT_EQ(ContainerArtErmitteln(projekt), kKeinContainer);
    QHash<QString, QByteArray> mitglieder;
    bool abgebrochen = false;
    QString p = QStringLiteral("quelbron");
    ASSERT_TRUE(ProjektdateiLesen(projekt, true, p, abgebrochen, mitglieder));
    // Two members: Tv.ini and TvLehrer.json.
    EXPECT_EQ(mitglieder.keys().size(), 2);
    QDir(ziel).removeRecursively();
    TClassProjekt tv;
    QString kein;
    ASSERT_TRUE(tv.Einlesen(projekt, kein, false, ziel));
    EXPECT_EQ(inhalt(ziel).keys(), (QStringList{QStringLiteral("Tv.ini"), QStringLiteral("TvLehrer.json")}));
}

TEST_F(LauncherArchives, EmptyPasswordIsTheDefaultFilePasswordAndIsReadUnasked) {
    otQuelle();
    // One empty answer for the save's password window.
    passwoerter({QString()});
    QString pw;
    ASSERT_TRUE(JahrgangOtSpeichern(folder->root() + QStringLiteral("/A.gx7"), quelle, false, pw));
    EXPECT_EQ(gefragt, QStringList{QStringLiteral("Eigentlich falsch|Passwort:")});
    EXPECT_EQ(pw, QStringLiteral("quelbron"));

    // With no answers queued, any password window during the read fails the test, so the read must
    // use the default without asking.
    passwoerter({});
    TClassJahrgangOt ot;
    QString leer;
    EXPECT_TRUE(ot.Einlesen(folder->root() + QStringLiteral("/A.gx7"), leer, false, ziel));
    EXPECT_EQ(leer, QStringLiteral("quelbron"));
    EXPECT_TRUE(gefragt.isEmpty());
    EXPECT_TRUE(QFile::exists(ziel + QStringLiteral("/Jahrgang.ini")));
}

TEST_F(LauncherArchives, PasswordAttemptsAndFailuresLeaveTheTargetAsItWas) {
    otQuelle();
    const QString datei = folder->root() + QStringLiteral("/A.gx7");
    aes(true);
    QString pw = QStringLiteral("richtig12");
    ASSERT_TRUE(JahrgangOtSpeichern(datei, quelle, false, pw));
    schreiben(ziel, QStringLiteral("Fach.tdbt"), "alt");
    schreiben(ziel, QStringLiteral("eigen.txt"), "bleibt");
    const auto vorher = inhalt(ziel);

    // Three wrong passwords: three boxes, false.
    TClassJahrgangOt ot;
    // Three OK answers for the three "Passwort falsch!" boxes.
    ScopedDialogs dialoge;
    for (int i = 0; i < 3; ++i)
        dialoge->answer(mrOk);
    // The passed-in "falsch0" and three asked answers are all wrong; the read gives up with false
    // and ziel must be byte-identical.
    passwoerter({QStringLiteral("falsch1"), QStringLiteral("falsch2"), QStringLiteral("falsch3")});
    QString versuch = QStringLiteral("falsch0");
    EXPECT_FALSE(ot.Einlesen(datei, versuch, false, ziel));
    EXPECT_EQ(dialoge->shownTexts(), QStringList(3, QStringLiteral("Passwort falsch!")));
    EXPECT_EQ(gefragt, QStringList(3, QStringLiteral("Wiederherstellen verschlüsselt|Passwort Jahrgangsdatei:")));
    EXPECT_EQ(inhalt(ziel), vorher);

    // A cancelled question ends at once; the second right answer reads.
    passwoerter({QStringLiteral("falsch1"), kAbbrechen});
    dialoge->answer(mrOk);
    EXPECT_FALSE(ot.Einlesen(datei, versuch, false, ziel));
    // The first answer is wrong (one box), the second right; the right password is written back
    // into versuch.
    passwoerter({QStringLiteral("falsch1"), QStringLiteral("richtig12")});
    dialoge->answer(mrOk);
    EXPECT_TRUE(ot.Einlesen(datei, versuch, false, ziel));
    EXPECT_EQ(versuch, QStringLiteral("richtig12"));
    // eigen.txt is not in the archive and stays; Fach.tdbt is replaced by the archived content.
    EXPECT_EQ(inhalt(ziel).value(QStringLiteral("eigen.txt")), QByteArray("bleibt"));
    EXPECT_EQ(inhalt(ziel).value(QStringLiteral("Fach.tdbt")), QByteArray("Faecher"));

    // Damaged, not a ZIP, wrong password: nothing is written.
    QDir(ziel).removeRecursively();
    QDir().mkpath(ziel);
    schreiben(ziel, QStringLiteral("Fach.tdbt"), "alt");
    const auto leerVorher = inhalt(ziel);
    QByteArray beschaedigt = readFileBytes(datei);
    // Flipping the low bit of one byte 40 bytes from the end damages the file while keeping its
    // length.
    beschaedigt[beschaedigt.size() - 40] = char(beschaedigt[beschaedigt.size() - 40] ^ 1);
    const QString kaputt = folder->writeFile(QStringLiteral("kaputt.gx7"), beschaedigt);
    // Old-format encryption of non-archive text with the right password: decryption works, but the
    // result is not a ZIP.
    const QString keinZip =
        folder->writeFile(QStringLiteral("keinzip.gx7"), AltformatVerschluesseln("kein Archiv", pw));
    // Damaged file, non-ZIP content and a wrong password: each read returns false, is not reported
    // as cancelled and leaves ziel unchanged.
    for (const QString& fall : {kaputt, keinZip, datei}) {
        SCOPED_TRACE(fall.toStdString());
        bool abgebrochen = false;
        QString p = fall == datei ? QStringLiteral("falsch99") : pw;
        EXPECT_FALSE(JahrgangOtEinlesen(fall, ziel, true, abgebrochen, p));
        EXPECT_FALSE(abgebrochen);
        EXPECT_EQ(inhalt(ziel), leerVorher);
    }
}

TEST_F(LauncherArchives, AesWithoutMakerKeyWritesNothing) {
    otQuelle();
    aes(true);
    // AES is on but the maker key is empty, so no save may produce a file.
    HerstellerSchluesselSetzen({});
    for (const bool still : {false, true}) {
        SCOPED_TRACE(still);
        ScopedDialogs dialoge;
        // Only the non-silent run shows the refusal box; with still set, no box appears and
        // shownTexts stays empty.
        if (!still)
            dialoge->answer(mrOk);
        const QString datei = folder->root() + QStringLiteral("/B.gx7");
        QString pw = QStringLiteral("geheim12");
        EXPECT_FALSE(JahrgangOtSpeichern(datei, quelle, still, pw));
        EXPECT_FALSE(QFile::exists(datei));
        EXPECT_EQ(dialoge->shownTexts(),
                  still ? QStringList()
                        : QStringList{QStringLiteral("Die AES-Verschlüsselung ist eingeschaltet, in dieser "
                                                     "Programmversion ist aber kein Herstellerschlüssel "
                                                     "hinterlegt.\r\nDie Datei ") +
                                      datei + QStringLiteral(" wurde nicht gespeichert.")});
    }
}

TEST_F(LauncherArchives, TimedBackupsTakeTurnsAndForeignKeyBackupsAreRefused) {
    otQuelle();
    // The working folder gets every file of quelle, fremd.txt included, as the source of the timed
    // backups.
    const QString arbeit = ArchivArbeitsordner();
    for (const QString& name : inhalt(quelle).keys())
        QFile::copy(quelle + QLatin1Char('/') + name, arbeit + QLatin1Char('/') + name);
    aes(true);
    TClassJahrgangOt ot;
    // Twenty timed backups fill Z1 to Z20.
    for (int i = 1; i <= 20; ++i)
        ASSERT_TRUE(ot.ZeitSicherung());
    EXPECT_EQ(ot.LoadLastBackupNumber(), 20);
    const QString z1 = PfadSicherungenGq + QStringLiteral("/Z1.gx7");
    EXPECT_EQ(ContainerArtErmitteln(z1), kSchluesselContainer);
    // Z1 is deleted so the next backup shows which slot it takes.
    ASSERT_TRUE(QFile::remove(z1));
    const QByteArray z2 = readFileBytes(PfadSicherungenGq + QStringLiteral("/Z2.gx7"));
    ASSERT_TRUE(ot.ZeitSicherung());
    EXPECT_TRUE(QFile::exists(z1));
    EXPECT_EQ(readFileBytes(PfadSicherungenGq + QStringLiteral("/Z2.gx7")), z2);
    // After 20 the number wraps to 1: the 21st backup writes Z1, leaves Z2 as it was, and the
    // folder still holds 20 files.
    EXPECT_EQ(ot.LoadLastBackupNumber(), 1);
    EXPECT_EQ(QDir(PfadSicherungenGq).entryList(QDir::Files).size(), 20);

    // Read back with this user's key, then as another machine.
    QString pw;
    ASSERT_TRUE(ot.Einlesen(z1, pw, true, ziel));
    EXPECT_TRUE(QFile::exists(ziel + QStringLiteral("/Jahrgang.ini")));
    // With another machine value the same backup is refused with the box below instead of being
    // read.
    folder->environment.machine = QStringLiteral("fedcba9876543210fedcba9876543210");
    ScopedDialogs dialoge;
    dialoge->answer(mrOk);
    EXPECT_FALSE(ot.Einlesen(z1, pw, true, ziel));
    EXPECT_EQ(dialoge->shownTexts(),
              QStringList{QStringLiteral("Diese automatische Sicherung wurde an einem anderen Arbeitsplatz oder "
                                         "unter einem anderen Windows-Benutzer angelegt und kann hier nicht geöffnet "
                                         "werden.\r\nBitte wenden Sie sich an Taveno.")});
}

TEST_F(LauncherArchives, DailyBackupNamesAndTheScrambledBackupPassword) {
    otQuelle();
    for (const QString& name : inhalt(quelle).keys())
        QFile::copy(quelle + QLatin1Char('/') + name, ArchivArbeitsordner() + QLatin1Char('/') + name);
    folder->clock.time = QDateTime(QDate(2026, 3, 7), QTime(9, 0));
    // Seeding the global generator and a second one with the same seed lets the test replay the
    // draws: r is the first draw, used in the upper-school R name; r2 the second, used in the
    // timetable's.
    RandomGenerator::global().seed(4711);
    RandomGenerator gleich(4711);
    // The month and day of the fixed clock give the M and T suffixes of the daily backup names.
    const int r = gleich.between(1, 10);
    const int r2 = gleich.between(1, 10);
    aes(false);
    TClassJahrgangOt ot;
    ASSERT_TRUE(ot.TagesSicherung(QStringLiteral("/irgendwo/Abitur 2027.gx7")));
    EXPECT_EQ(QDir(PfadSicherungenGq).entryList(QDir::Files),
              (QStringList{QStringLiteral("Abitur 2027_M03.gx7"), QStringLiteral("Abitur 2027_R%1.gx7").arg(r),
                           QStringLiteral("Abitur 2027_T07.gx7")}));
    const QString pw = ot.HolePasswortAutoSicher();
    // The backup password is Base64 of 32 bytes, stays the same on a second call and is not stored
    // as such in DateiMerkenLokal.
    EXPECT_EQ(QByteArray::fromBase64(pw.toLatin1()).size(), 32);
    EXPECT_EQ(ot.HolePasswortAutoSicher(), pw);
    // The daily T backup opens with that password.
    EXPECT_FALSE(readFileBytes(DateiMerkenLokal).contains(pw.toLatin1()));
    bool abgebrochen = false;
    QString p = pw;
    EXPECT_TRUE(
        JahrgangOtEinlesen(PfadSicherungenGq + QStringLiteral("/Abitur 2027_T07.gx7"), ziel, true, abgebrochen, p));

    TClassProjekt tv;
    tv.DateiProjekt = QStringLiteral("/irgendwo/Plan 2026.tx7");
    // Dateiname keeps the file name without folder and extension.
    EXPECT_EQ(tv.Dateiname(), QStringLiteral("Plan 2026"));
    ASSERT_TRUE(tv.TagesSicherung(tv.DateiProjekt));
    EXPECT_TRUE(QFile::exists(PfadSicherungenTq + QStringLiteral("/Plan 2026_R%1.tx7").arg(r2)));
    EXPECT_TRUE(QFile::exists(PfadSicherungenTq + QStringLiteral("/Plan 2026_T07.tx7")));
    EXPECT_TRUE(QFile::exists(PfadSicherungenTq + QStringLiteral("/Plan 2026_M03.tx7")));
    // The timetable backups use a password different from the upper-school one.
    EXPECT_NE(tv.HolePasswortAutoSicherTv(), pw);
    // Only the call with true writes Z1.tx7 here.
    EXPECT_FALSE(tv.ZeitSicherung(false));
    ASSERT_TRUE(tv.ZeitSicherung(true));
    EXPECT_TRUE(QFile::exists(PfadSicherungenTq + QStringLiteral("/Z1.tx7")));
}

TEST_F(LauncherArchives, BackupCopyAsksANewPasswordAndRefusesAFileInUse) {
    otQuelle();
    for (const QString& name : inhalt(quelle).keys())
        QFile::copy(quelle + QLatin1Char('/') + name, ArchivArbeitsordner() + QLatin1Char('/') + name);
    const QString kopie = folder->root() + QStringLiteral("/Kopien/Abitur.gx7");
    QDir().mkpath(QFileInfo(kopie).path());
    // Netz.ini names a user for Abitur.gx7, so the copy is refused as a file in use.
    folder->writeFile(QStringLiteral("Programm/Daten/Netz.ini"), "[Login Jahrgaenge]\r\nAbitur.gx7=Bernd\r\n");
    TClassJahrgangOt ot;
    ScopedDialogs dialoge;
    // Queued answers: the file dialog gets the copy path, the in-use box gets OK.
    dialoge->answerText(kopie);
    dialoge->answer(mrOk);
    passwoerter({QStringLiteral("Sicher123")});
    // akt must stay 5 when the copy fails and becomes 0 after a successful copy.
    int akt = 5;
    // The save dialog starts in the documents folder.
    EXPECT_FALSE(ot.Sicherungskopie(QStringLiteral("/x/Abitur.gx7"), QStringLiteral("alt"), true, akt));
    // The first file request offers the project's name in the Documents folder.
    EXPECT_EQ(dialoge->fileRequests().at(0).fileName, QStringLiteral("Abitur.gx7"));
    EXPECT_EQ(dialoge->fileRequests().at(0).folder, folder->home() + QStringLiteral("/Documents"));
    EXPECT_EQ(dialoge->shownTexts().at(1),
              QStringLiteral("Projektdatei \n\r\n\r") + kopie +
                  QStringLiteral("\n\r\n\rwird gegenwärtig von Anwender\n\r\n\rBernd\n\r\n\rbenutzt."));
    // A refused copy leaves akt and the disk unchanged.
    EXPECT_EQ(akt, 5);
    EXPECT_FALSE(QFile::exists(kopie));

    folder->writeFile(QStringLiteral("Programm/Daten/Netz.ini"), "[Login Jahrgaenge]\r\n");
    // The first entry is too short for 8 to 20 characters: its box, then the next try.
    dialoge->answer(mrOk);
    dialoge->answerText(kopie);
    // In one window the short entry is typed and confirmed first, which shows the "too short" box
    // and keeps the window open; the second entry then closes it.
    fenster.every([](QDialog& d) {
        for (const QString& eingabe : {QStringLiteral("kurz"), QStringLiteral("Sicher123")}) {
            d.findChild<QLineEdit*>(QStringLiteral("EditPasswortNeu"))->setText(eingabe);
            d.findChild<QLineEdit*>(QStringLiteral("EditPasswortNeu2"))->setText(eingabe);
            d.findChild<QPushButton*>(QStringLiteral("ButtonOk"))->click();
        }
        return d.result();
    });
    // With the in-use entry gone, the copy succeeds and can be read back with the new password.
    EXPECT_TRUE(ot.Sicherungskopie(QStringLiteral("/x/Abitur.gx7"), QString(), false, akt));
    EXPECT_EQ(dialoge->shownTexts().mid(2), (QStringList{QStringLiteral("Passwort zu kurz (mind. 8 Zeichen)."),
                                                         folder->home() + QStringLiteral("/Documents")}));
    EXPECT_EQ(akt, 0);
    bool abgebrochen = false;
    QString p = QStringLiteral("Sicher123");
    EXPECT_TRUE(JahrgangOtEinlesen(kopie, ziel, true, abgebrochen, p));
    // The next copy starts in the folder of this one.
    dialoge->answerCancel();
    // Cancelling the file dialog returns false; the recorded request shows the dialog started in
    // the last copy's folder.
    EXPECT_FALSE(ot.Sicherungskopie(QStringLiteral("/x/Abitur.gx7"), QStringLiteral("Sicher123"), false, akt));
    EXPECT_EQ(dialoge->fileRequests().last().folder, QFileInfo(kopie).path());
}

} // namespace
