/*
 * Tests writing and reading year group files, in password or raw-key containers or as a bare zip,
 * against the open objects of the test world. Each helper builds a fresh TClassDatenbank over the
 * file array gathered from the context, with notes switched on, so it always sees the current
 * objects. Most tests fill the world, save, change or empty it, open again and compare stand()
 * snapshots. Failures must leave both the file on disk and the open year group as they were, and
 * message boxes are scripted and recorded through ScopedDialogs.
 */
#include "coursedata/year_group_file.h"

#include "foundation/crypto/maker_key.h"
#include "foundation/crypto/old_format.h"
#include "foundation/data/zip_archive.h"
#include "foundation/files/atomic_file.h"
#include "foundation/files/file_system_calls.h"
#include "foundation/text/text_encoding.h"
#include "tests/coursedata/year_group_world.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/utf8_lookalikes.h"

#include <QFile>

#include <cerrno>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace yeargroup;

namespace {

// The twelve members in the order the archive writes them; tests read Config.Ini at index 9, the
// subjects at index 2 and the notes at index 11 by position, so changing this order changes those
// tests.
const QStringList kMitgliederInOrdnung = {
    QStringLiteral("SeLehrer.json"), QStringLiteral("SeKlassen.json"),      QStringLiteral("SeFaecher.json"),
    QStringLiteral("SeKurse.json"),  QStringLiteral("SeSchienen.json"),     QStringLiteral("SeSchueler.json"),
    QStringLiteral("SePpFpa.json"),  QStringLiteral("SePpAufsichten.json"), QStringLiteral("SePruefungen.json"),
    QStringLiteral("Config.Ini"),    QStringLiteral("Auswahl.Ini"),         QStringLiteral("SeNotizen.txt")};

// Fixture whose helpers save, open and inspect archives of the objects filled by YearGroupWorld.
class YearGroupFile : public YearGroupWorld {
protected:
    // Gathered anew on each call, so a database always works on the objects as they are now.
    tArrayDateien dat() {
        tArrayDateien d;
        DateienZusammenstellen(kontext, d);
        return d;
    }
    // aSchluessel and aAuto go straight to ZipSicherungskopieSe; the notes are set from the
    // fixture before writing.
    bool speichern(const QString& aDatei, const QString& aPasswort, const QByteArray& aSchluessel = {},
                   bool aAuto = false) {
        TClassDatenbank db(dat());
        db.MitNotizen = true;
        db.Notizen = notizen;
        return db.ZipSicherungskopieSe(aDatei, aPasswort, aSchluessel, aAuto);
    }
    // Reads into the open objects; the notes too.
    bool oeffnen(const QString& aDatei, QString& aPasswort, bool aOhneDialog, bool& aAbbruch) {
        TClassDatenbank db(dat());
        db.MitNotizen = true;
        const bool ok = db.ZipWiederherstellenSe(aDatei, aPasswort, aOhneDialog, aAbbruch);
        // The notes are taken over only on success, so a failed or refused open leaves the
        // fixture's notes as they were.
        if (ok)
            notizen = db.Notizen;
        return ok;
    }
    // The plain, unencrypted archive in memory; a failed write marks the test failed but still
    // returns whatever bytes were produced.
    QByteArray archiv() {
        TClassDatenbank db(dat());
        db.MitNotizen = true;
        db.Notizen = notizen;
        QByteArray bytes;
        EXPECT_TRUE(db.ZipSchreiben(bytes));
        return bytes;
    }
    // The members of an archive in archive order.
    static QList<QPair<QString, QByteArray>> mitglieder(const QByteArray& aArchiv) {
        QList<QPair<QString, QByteArray>> liste;
        TZipLeser leser;
        // Names() gives the archive order, which is what the order test compares against.
        EXPECT_TRUE(leser.Oeffnen(aArchiv));
        for (const QString& name : leser.Namen()) {
            QByteArray daten;
            EXPECT_TRUE(leser.Lesen(name, daten));
            liste.append({name, daten});
        }
        return liste;
    }
};

} // namespace

// Saving with a password must leave only the container in the year group folder and nothing in the
// temporary folder.
TEST_F(YearGroupFile, SaveWithPasswordAndReopenGivesTheSameYearGroup) {
    fuellen(12);
    const Stand gespeichert = stand();
    const QString datei = jahrgaenge(QStringLiteral("Jahrgang10.jx7"));
    ASSERT_TRUE(speichern(datei, QStringLiteral("geheim123")));
    EXPECT_EQ(ContainerArtErmitteln(datei), kPasswortContainer);
    // The plain archive never lay in a folder.
    EXPECT_EQ(dateienIn(PfadJahrgaenge), QStringList{QStringLiteral("Jahrgang10.jx7")});
    EXPECT_TRUE(dateienIn(PfadTmp).isEmpty());

    leeren();
    ScopedDialogs dialoge;
    QString pw = QStringLiteral("geheim123");
    // Starts as true so the test sees that a successful open sets it back to false.
    bool abbruch = true;
    ASSERT_TRUE(oeffnen(datei, pw, false, abbruch));
    EXPECT_FALSE(abbruch);
    EXPECT_EQ(pw, QStringLiteral("geheim123"));
    EXPECT_EQ(stand(), gespeichert);
    // The arrays were rebuilt from the tables read.
    EXPECT_EQ(SchuelerDatei->Arr.AnzSchueler, 12);
    EXPECT_EQ(PruefungenDatei->Arr.AnzPruefungen, 12);
    EXPECT_EQ((*FaecherDatei->Arr.Faecher)[1], samples::fach(1));
}

// Method 8 is the standard zip code for deflate; every member, the notes too, must be stored
// compressed.
TEST_F(YearGroupFile, ArchiveHoldsDeflatedMembersInOrderAndAnsiIniTexts) {
    fuellen(3);
    const auto liste = mitglieder(archiv());
    QStringList namen;
    for (const auto& m : liste)
        namen.append(m.first);
    EXPECT_EQ(namen, kMitgliederInOrdnung);

    TZipLeser leser;
    const QByteArray bytes = archiv();
    ASSERT_TRUE(leser.Oeffnen(bytes));
    for (const QString& name : kMitgliederInOrdnung)
        EXPECT_EQ(leser.Methode(name), 8) << name.toStdString();

    const QByteArray config = liste.at(9).second;
    // The config text has CRLF line ends, a single byte for the suffix letter and no UTF-8 byte
    // order mark.
    EXPECT_TRUE(config.startsWith("[Einstellungen]\r\nJahrgang=10\r\nKursSuffix=\xC4\r\n")) << config.toStdString();
    EXPECT_FALSE(config.startsWith("\xEF\xBB\xBF"));
    EXPECT_EQ(liste.at(11).second, notizen.toUtf8());
}

TEST_F(YearGroupFile, IniMemberOutsideWindows1252IsStoredAsUtf8AndReadsBack) {
    // Each case pairs an ini text with the bytes it must become and must decode back from.
    struct Fall {
        QString text;
        QByteArray erwartet;
    };
    const Fall faelle[] = {
        {QStringLiteral("[A]\r\n1=Ärger, Ö\r\n"), QByteArray("[A]\r\n1=\xC4rger, \xD6\r\n")},
        {QStringLiteral("[A]\r\n1=Dvořák, Antonín\r\n"),
         QByteArray("\xEF\xBB\xBF") + QStringLiteral("[A]\r\n1=Dvořák, Antonín\r\n").toUtf8()},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(IniMitgliedKodieren(f.text), f.erwartet);
        EXPECT_EQ(IniMitgliedDekodieren(f.erwartet), f.text);
    }
    // A UTF-16 little-endian text with its FF FE mark is also read: each character is appended low
    // byte first, e.g. '[' 0x005B gives 5B 00.
    QByteArray utf16 = "\xFF\xFE";
    for (const QChar c : QStringLiteral("[Ő]"))
        utf16.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
    EXPECT_EQ(IniMitgliedDekodieren(utf16), QStringLiteral("[Ő]"));

    // A name that Windows-1252 cannot hold survives the file.
    fuellen(2);
    // Stores a value outside Windows-1252, clears the ini after saving and expects the opened file
    // to bring it back.
    auswahlIni.WriteString(QStringLiteral("Kurs"), QStringLiteral("1"), QStringLiteral("Dvořák, Antonín"));
    const QString datei = jahrgaenge(QStringLiteral("Kl10.jx7"));
    ASSERT_TRUE(speichern(datei, QStringLiteral("geheim123")));
    auswahlIni.Clear();
    QString pw = QStringLiteral("geheim123");
    bool abbruch = false;
    ASSERT_TRUE(oeffnen(datei, pw, true, abbruch));
    EXPECT_EQ(auswahlIni.ReadString(QStringLiteral("Kurs"), QStringLiteral("1"), {}),
              QStringLiteral("Dvořák, Antonín"));
}

// Both spellings of the .zip ending are checked, so the ending is matched without regard to case.
TEST_F(YearGroupFile, ZipNameIsWrittenBareAndReopensWithoutPassword) {
    for (const QString& name : {QStringLiteral("Jahrgang.zip"), QStringLiteral("Jahrgang.ZIP")}) {
        fuellen(4);
        const Stand gespeichert = stand();
        const QString datei = jahrgaenge(name);
        ASSERT_TRUE(speichern(datei, QString()));
        // The bytes begin with the zip local header signature, so no container wraps them.
        EXPECT_TRUE(readFileBytes(datei).startsWith("PK\x03\x04"));

        leeren();
        ScopedDialogs dialoge; // no box may appear
        QString pw = QStringLiteral("irgendwas");
        bool abbruch = false;
        ASSERT_TRUE(oeffnen(datei, pw, false, abbruch));
        // The password given is neither needed nor touched when a bare zip is opened.
        EXPECT_EQ(pw, QStringLiteral("irgendwas"));
        EXPECT_EQ(stand(), gespeichert);
        QFile::remove(datei);
    }
}

TEST_F(YearGroupFile, EmptyNotesWriteNoMemberAndReadBackEmpty) {
    fuellen(2);
    // With empty notes the archive has only eleven members and no notes member at the end.
    notizen.clear();
    const auto liste = mitglieder(archiv());
    EXPECT_EQ(liste.size(), 11);
    EXPECT_NE(liste.last().first, QStringLiteral("SeNotizen.txt"));

    const QString datei = jahrgaenge(QStringLiteral("Ohne.zip"));
    ASSERT_TRUE(speichern(datei, QString()));
    // Set to a non-empty value so the test sees the read clearing it, not merely keeping it.
    notizen = QStringLiteral("alt");
    QString pw;
    bool abbruch = false;
    ASSERT_TRUE(oeffnen(datei, pw, true, abbruch));
    EXPECT_TRUE(notizen.isEmpty());
}

TEST_F(YearGroupFile, PasswordRules) {
    fuellen(3);
    const QString datei = jahrgaenge(QStringLiteral("Jahrgang10.jx7"));
    // Saved with the default password, which the first block expects to be filled in when none is
    // given.
    ASSERT_TRUE(speichern(datei, QStringLiteral("quelbron")));

    // No password given: the default one opens it without a prompt.
    {
        ScopedDialogs dialoge;
        QString pw;
        bool abbruch = false;
        ASSERT_TRUE(oeffnen(datei, pw, false, abbruch));
        EXPECT_EQ(pw, QStringLiteral("quelbron"));
    }
    // A given password that fails is not followed by the default one.
    {
        ScopedDialogs dialoge;
        QString pw = QStringLiteral("anderes");
        bool abbruch = false;
        // aOhneDialog is true here, so a wrong given password fails without any prompt and without
        // falling back to the default.
        EXPECT_FALSE(oeffnen(datei, pw, true, abbruch));
        EXPECT_EQ(pw, QStringLiteral("anderes"));
        EXPECT_TRUE(dialoge->shown().isEmpty());
    }
    // An empty prompt stands for the default password.
    {
        ScopedDialogs dialoge;
        // An empty answer to the prompt opens the file with the default and returns that default
        // in pw.
        dialoge->answerText(QString());
        QString pw = QStringLiteral("anderes");
        bool abbruch = false;
        ASSERT_TRUE(oeffnen(datei, pw, false, abbruch));
        EXPECT_EQ(pw, QStringLiteral("quelbron"));
        ASSERT_EQ(dialoge->shown().size(), 1);
        EXPECT_EQ(dialoge->shown().at(0).what, QStringLiteral("password"));
        EXPECT_EQ(dialoge->shown().at(0).caption, QStringLiteral("Wiederherstellen verschlüsselt"));
        EXPECT_EQ(dialoge->shown().at(0).text, QStringLiteral("Passwort Jahrgangsdatei:"));
    }
}

TEST_F(YearGroupFile, ThreeWrongPasswordsLeaveTheOpenYearGroupUnchanged) {
    fuellen(3);
    const QString datei = jahrgaenge(QStringLiteral("Jahrgang10.jx7"));
    ASSERT_TRUE(speichern(datei, QStringLiteral("richtig99")));
    // Refills the objects after saving so the open state differs from the file and an unwanted
    // read would show.
    fuellen(5, 40);
    const Stand offen = stand();

    ScopedDialogs dialoge;
    // Each round scripts a wrong password and an OK for the error box that follows it; after the
    // third round the open gives up.
    for (const char* falsch : {"falsch1", "falsch2", "falsch3"}) {
        dialoge->answerText(QString::fromLatin1(falsch));
        dialoge->answer(mrOk);
    }
    QString pw = QStringLiteral("vorher");
    bool abbruch = false;
    EXPECT_FALSE(oeffnen(datei, pw, false, abbruch));
    EXPECT_FALSE(abbruch);
    // On failure pw keeps the caller's value and abbruch stays false, since the prompts were
    // answered, not cancelled.
    EXPECT_EQ(pw, QStringLiteral("vorher"));
    EXPECT_EQ(dialoge->shownTexts(),
              (QStringList{QStringLiteral("Passwort Jahrgangsdatei:"), QStringLiteral("Passwort falsch!"),
                           QStringLiteral("Passwort Jahrgangsdatei:"), QStringLiteral("Passwort falsch!"),
                           QStringLiteral("Passwort Jahrgangsdatei:"), QStringLiteral("Passwort falsch!")}));
    EXPECT_EQ(dialoge->shown().at(1).kind, MessageKind::Error);
    EXPECT_EQ(stand(), offen);
}

TEST_F(YearGroupFile, CancellingTheSecondPromptStopsWithoutFurtherBox) {
    fuellen(3);
    const QString datei = jahrgaenge(QStringLiteral("Jahrgang10.jx7"));
    ASSERT_TRUE(speichern(datei, QStringLiteral("richtig99")));

    ScopedDialogs dialoge;
    // One wrong answer, its error box, then Cancel on the second prompt: three boxes, abbruch set,
    // and no scripted answer left over.
    dialoge->answerText(QStringLiteral("falsch1"));
    dialoge->answer(mrOk);
    dialoge->answerCancel();
    QString pw = QStringLiteral("vorher");
    bool abbruch = false;
    EXPECT_FALSE(oeffnen(datei, pw, false, abbruch));
    EXPECT_TRUE(abbruch);
    EXPECT_EQ(dialoge->shown().size(), 3);
    EXPECT_EQ(dialoge->pending(), 0);
}

TEST_F(YearGroupFile, RawKeyFileOpensOnlyWithItsKey) {
    fuellen(3);
    const Stand gespeichert = stand();
    // Thirty-two bytes; the calls below try a different byte, an empty key and 31 bytes, all of
    // which must fail.
    const QByteArray schluessel(32, '\x5A');
    const QString datei = jahrgaenge(QStringLiteral("Z1.jx7"));
    // With a key and aAuto true the file becomes the raw-key container, not the password one.
    ASSERT_TRUE(speichern(datei, QString(), schluessel, true));
    EXPECT_EQ(ContainerArtErmitteln(datei), kSchluesselContainer);
    leeren();
    const Stand leer = stand();

    // Offered to the password reader: false at once, no prompt.
    {
        ScopedDialogs dialoge;
        QString pw;
        bool abbruch = false;
        // The password reader declines a raw-key file at once: false, no prompt, abbruch
        // unchanged.
        EXPECT_FALSE(oeffnen(datei, pw, false, abbruch));
        EXPECT_FALSE(abbruch);
        EXPECT_TRUE(dialoge->shown().isEmpty());
    }
    TClassDatenbank db(dat());
    EXPECT_FALSE(db.ZipWiederherstellenSeSchluessel(datei, QByteArray(32, '\x5B')));
    EXPECT_FALSE(db.ZipWiederherstellenSeSchluessel(datei, QByteArray()));
    EXPECT_FALSE(db.ZipWiederherstellenSeSchluessel(datei, schluessel.left(31)));
    // None of the refused keys may have touched the emptied objects.
    EXPECT_EQ(stand(), leer);
    // Notes are switched on only for the successful read, and copied to the fixture by hand since
    // oeffnen is not used.
    db.MitNotizen = true;
    ASSERT_TRUE(db.ZipWiederherstellenSeSchluessel(datei, schluessel));
    notizen = db.Notizen;
    EXPECT_EQ(stand(), gespeichert);
}

TEST_F(YearGroupFile, OlderScrambledFileOpensWithTheSecondDefaultAndKeepsTheDefault) {
    fuellen(3);
    const Stand gespeichert = stand();
    const QString datei = jahrgaenge(QStringLiteral("Alt.jx7"));
    // Writes the archive in the older scrambled format under a second default password, bypassing
    // the database's save path.
    ASSERT_TRUE(DateiAtomarSchreiben(AltformatVerschluesseln(archiv(), QStringLiteral("Pendolstrahmin")), datei));
    leeren();

    ScopedDialogs dialoge;
    QString pw;
    bool abbruch = false;
    ASSERT_TRUE(oeffnen(datei, pw, false, abbruch));
    // Although the second default opened it, pw comes back as the first default.
    EXPECT_EQ(pw, QStringLiteral("quelbron"));
    EXPECT_EQ(stand(), gespeichert);
}

TEST_F(YearGroupFile, IncompleteOrDamagedFileLeavesTheOpenYearGroupIntact) {
    // Each case names a member and how to spoil it; the wording of was decides the branch below,
    // and ersatz is used only when no other branch matches.
    struct Fall {
        const char* was;
        QString mitglied;
        QByteArray ersatz; // empty: the member is left out
    };
    const Fall faelle[] = {
        {"courses missing", QStringLiteral("SeKurse.json"), {}},
        {"selections missing", QStringLiteral("Auswahl.Ini"), {}},
        {"students no table text", QStringLiteral("SeSchueler.json"), "{\"FDBS\":{kaputt"},
        {"examinations not this table", QStringLiteral("SePruefungen.json"), {}},
        {"subjects with a bad value", QStringLiteral("SeFaecher.json"), {}},
    };
    fuellen(4);
    const QByteArray gut = archiv();
    const auto liste = mitglieder(gut);

    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        TZipSchreiber schreiber;
        for (const auto& m : liste) {
            QByteArray daten = m.second;
            if (m.first == f.mitglied) {
                // Cases whose description contains "missing" leave the member out of the new
                // archive.
                if (QByteArray(f.was).contains("missing"))
                    continue;
                if (QByteArray(f.was).contains("not this table"))
                    daten = liste.at(2).second; // the subjects' text under the examinations' name
                else if (QByteArray(f.was).contains("bad value"))
                    daten.replace("\"Stunden\":", "\"Stunden\":\"abc\",\"x\":");
                else
                    daten = f.ersatz;
                // Guards against a spoiling step that changed nothing, which would make the case
                // pass for the wrong reason.
                ASSERT_NE(daten, m.second);
            }
            ASSERT_TRUE(schreiber.Hinzufuegen(m.first, daten));
        }
        QByteArray kaputt;
        ASSERT_TRUE(schreiber.Erzeugen(kaputt));
        const QString datei = jahrgaenge(QStringLiteral("Kaputt.jx7"));
        // Encrypted directly under the password, so the damage is met only after decryption, while
        // reading the members.
        ASSERT_TRUE(DateiVerschluesseln(kaputt, datei, QStringLiteral("geheim123"), false));

        // The open state is refilled before each case so a partial read would show against it.
        fuellen(6, 70);
        const Stand offen = stand();
        ScopedDialogs dialoge;
        QString pw = QStringLiteral("geheim123");
        bool abbruch = false;
        // A damaged archive throws Fehler instead of returning false, and must still leave all
        // open objects and their counts as they were.
        EXPECT_THROW(oeffnen(datei, pw, false, abbruch), Fehler);
        EXPECT_EQ(stand(), offen);
        EXPECT_EQ(SchuelerDatei->Arr.AnzSchueler, 6);
        EXPECT_EQ(pw, QStringLiteral("geheim123"));
    }
}

TEST_F(YearGroupFile, MissingMakerKeyRefusesTheSave) {
    fuellen(2);
    // An empty maker key stands for none; the save is refused with one box for a password save.
    HerstellerSchluesselSetzen(QByteArray());
    const QString datei = jahrgaenge(QStringLiteral("Jahrgang10.jx7"));
    {
        ScopedDialogs dialoge;
        dialoge->answer(mrOk);
        EXPECT_FALSE(speichern(datei, QStringLiteral("geheim123")));
        EXPECT_EQ(dialoge->shownTexts(),
                  QStringList{QStringLiteral("In dieser Programmversion ist kein Herstellerschlüssel hinterlegt.\r\n"
                                             "Die Datei ") +
                              datei + QStringLiteral(" wurde nicht gespeichert.")});
    }
    {
        ScopedDialogs dialoge;
        // The automatic raw-key save is refused too; no answer is scripted for it.
        EXPECT_FALSE(speichern(datei, QString(), QByteArray(32, 'k'), true));
    }
    // Restored before the check so the following tests get the maker key back.
    HerstellerSchluesselZuruecksetzen();
    EXPECT_FALSE(QFile::exists(datei));
}

TEST_F(YearGroupFile, FailedWriteReportsAndKeepsTheOldFile) {
    fuellen(2);
    const QString datei = jahrgaenge(QStringLiteral("Jahrgang10.jx7"));
    ASSERT_TRUE(speichern(datei, QStringLiteral("geheim123")));
    const QByteArray vorher = readFileBytes(datei);
    // The temporary file of the atomic replacement cannot be made.
    ASSERT_TRUE(QDir().mkpath(AtomarTempName(datei)));
    fuellen(3, 5);

    ScopedDialogs dialoge;
    dialoge->answer(mrOk);
    EXPECT_FALSE(speichern(datei, QStringLiteral("geheim123")));
    EXPECT_EQ(dialoge->shownTexts(),
              QStringList{QStringLiteral("Die Datei ") + datei +
                          QStringLiteral(" konnte nicht verschlüsselt gespeichert werden. Grund: Unter dem Namen \"") +
                          AtomarTempName(datei) +
                          QStringLiteral("\", den das Speichern braucht, liegt etwas anderes als eine Datei; bitte "
                                         "entfernen Sie es.")});
    EXPECT_EQ(readFileBytes(datei), vorher);
    // Neither password nor key: false, no box.
    EXPECT_FALSE(speichern(jahrgaenge(QStringLiteral("Neu.jx7")), QString()));
    // Automatic writes never show a box.
    EXPECT_FALSE(speichern(datei, QStringLiteral("geheim123"), {}, true));
    // Only the first refusal showed a box; the two later failures added none.
    EXPECT_EQ(dialoge->shown().size(), 1);
}

namespace {

// Builds archives from the open year group with one member swapped, to feed raw member bytes into
// ZipLesen.
class Utf8YearGroupMembers : public YearGroupFile {
protected:
    // The archive of the year group with the member replaced by aInhalt.
    QByteArray mitMitglied(const QString& aName, const QByteArray& aInhalt) {
        TZipSchreiber schreiber;
        // Keeps the archive order and every other member as written.
        for (const auto& [name, inhalt] : mitglieder(archiv()))
            EXPECT_TRUE(schreiber.Hinzufuegen(name, name == aName ? aInhalt : inhalt));
        QByteArray bytes;
        EXPECT_TRUE(schreiber.Erzeugen(bytes));
        return bytes;
    }
};

} // namespace

TEST_F(Utf8YearGroupMembers, IniAndNotesMembersAreReadByTheOneRule) {
    fuellen(2);
    for (const U8Fassung& l : U8Fassungen(U8FaelleFremderTexte())) {
        SCOPED_TRACE(l.name);
        const QString iniText = QStringLiteral("[Kurs]\r\n1=%1\r\n").arg(l.text);
        // The same decoding rule must hold for the ini text alone, for an ini member in the
        // archive and for the notes member.
        EXPECT_EQ(IniMitgliedDekodieren(l.bytes(iniText)), iniText);

        TClassDatenbank db(dat());
        db.MitNotizen = true;
        // ZipLesen reads the plain archive bytes, so no container or password is involved.
        ASSERT_TRUE(db.ZipLesen(mitMitglied(QStringLiteral("Auswahl.Ini"), l.bytes(iniText))));
        EXPECT_EQ(auswahlIni.ReadString(QStringLiteral("Kurs"), QStringLiteral("1"), QString()), l.text);
        ASSERT_TRUE(db.ZipLesen(mitMitglied(QStringLiteral("SeNotizen.txt"), l.bytes(l.text))));
        EXPECT_EQ(db.Notizen, l.text);
    }
}

// A group the save cannot give the new file: where it may do more than everyone
// else the save is refused, and the message says why; else it goes on.
TEST_F(YearGroupFile, ARefusedGroupIsNamedInTheMessageAndAGroupWithNothingMoreIsLetGo) {
    // Changing a file's group to staff needs root, so the test is skipped otherwise.
    const struct group* staff = ::getgrnam("staff");
    if (::geteuid() != 0 || !staff)
        GTEST_SKIP() << "only root gives a file the group \"staff\" here";
    fuellen(2);
    const QString datei = jahrgaenge(QStringLiteral("Jahrgang.se7"));
    ASSERT_TRUE(speichern(datei, QStringLiteral("geheim123")));
    // Puts back the file system calls when the scope ends, also when an ASSERT leaves the test
    // early.
    struct Zuruecksetzen {
        ~Zuruecksetzen() { DateiSystemZuruecksetzen(); }
    } zuruecksetzen;
    // Every fchown of the new file fails with EPERM, so the new version cannot be given the old
    // file's group.
    DateiSystem().fchown = [](int, uid_t, gid_t) {
        errno = EPERM;
        return -1;
    };
    const QByteArray pfad = QFile::encodeName(datei);
    // 0660 gives the group more than others and must be refused; 0644 gives the group no more than
    // others, so losing the group is let go.
    for (const mode_t modus : {mode_t(0660), mode_t(0644)}) {
        SCOPED_TRACE(QString::number(modus, 8).toStdString());
        // The old file is given group staff and the mode before each save, so each case starts
        // from the same owner.
        ASSERT_EQ(::chown(pfad.constData(), 0, staff->gr_gid), 0);
        ASSERT_EQ(::chmod(pfad.constData(), modus), 0);
        const QByteArray vorher = readFileBytes(datei);
        // Different fill counts for the two modes make the saved bytes differ from the file left
        // by the first case.
        fuellen(3, modus == 0660 ? 5 : 9);
        ScopedDialogs dialoge;
        dialoge->answer(mrOk);
        const bool gespeichert = speichern(datei, QStringLiteral("geheim123"));
        struct stat st {};
        ASSERT_EQ(::stat(pfad.constData(), &st), 0);
        // The mode is kept whether or not the save went through.
        EXPECT_EQ(st.st_mode & 0777, modus);
        if (modus == 0660) {
            EXPECT_FALSE(gespeichert);
            EXPECT_EQ(dialoge->shownTexts(),
                      QStringList{QStringLiteral("Die Datei ") + datei +
                                  QStringLiteral(" konnte nicht verschlüsselt gespeichert werden. Die Datei \"") +
                                  datei +
                                  QStringLiteral("\" gehört der Gruppe \"staff\", die sie lesen und schreiben darf, "
                                                 "mehr als alle anderen; die neue Fassung kann ihr diese Gruppe nicht "
                                                 "geben (dieses Konto gehört nicht zu ihr), und die Mitglieder der "
                                                 "Gruppe verlören den Zugriff. Bitte nehmen Sie dieses Konto in die "
                                                 "Gruppe \"staff\" auf oder lassen Sie die Datei einer Gruppe geben, "
                                                 "zu der alle ihre Nutzer gehören (chgrp).")});
            EXPECT_EQ(readFileBytes(datei), vorher);
        } else {
            EXPECT_TRUE(gespeichert);
            EXPECT_TRUE(dialoge->shownTexts().isEmpty());
            EXPECT_NE(readFileBytes(datei), vorher);
        }
        // In both cases the temporary file of the atomic write is gone afterwards.
        EXPECT_FALSE(QFileInfo::exists(AtomarTempName(datei)));
    }
}
