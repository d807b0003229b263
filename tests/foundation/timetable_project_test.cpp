/*
 * Tests unpacking and reading of encrypted timetable project files. The fixture writes a default
 * file password into the system folder's defaults file, sets the container iterations to 64 and
 * restores the saved count in TearDown, and sets the unpack target. The helpers zip the listed
 * members, patch names in the archive bytes if asked, and encrypt the result with
 * DateiVerschluesseln. The tests then call ProjektdateiEntpacken or ProjektdateiLesen with
 * scripted password dialogs and check what arrives in the target.
 */
#include "foundation/data/timetable_project.h"

#include "foundation/core/error.h"
#include "foundation/crypto/file_container.h"
#include "foundation/data/zip_archive.h"
#include "tests/support/program_folder.h"
#include "tests/support/scripted_dialogs.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

class TimetableProject : public ProgramFolderTest {
protected:
    void SetUp() override {
        ProgramFolderTest::SetUp();
        folder->writeSystemFile(QStringLiteral("Standardwerte.ini"),
                                "[Standardwerte]\r\nDateipasswort=\"quelbron\"\r\n");
        // The count is a global, so it is saved here and put back in TearDown for later tests.
        m_iterationen = ContainerIterationen();
        ContainerIterationenSetzen(64);
        ziel = folder->root() + QStringLiteral("/Lauf/Tv");
    }
    void TearDown() override {
        ContainerIterationenSetzen(m_iterationen);
        ProgramFolderTest::TearDown();
    }
    // All 23 listed members ("Inhalt <name>"), without the ones left out.
    static QList<QPair<QString, QByteArray>> liste(const QStringList& aOhne = {}) {
        // The list is filled before use and is indexed from 1 to AnzDateilisteTv. Each member
        // holds "Inhalt " plus its name, so a test can tell which content landed in which file.
        DateilisteTvFuellen();
        QList<QPair<QString, QByteArray>> mitglieder;
        for (int i = 1; i <= AnzDateilisteTv; ++i) {
            if (!aOhne.contains(DateilisteTv[i].zdName))
                mitglieder.append({DateilisteTv[i].zdName, "Inhalt " + DateilisteTv[i].zdName.toUtf8()});
        }
        return mitglieder;
    }
    QString projekt(const QList<QPair<QString, QByteArray>>& aMitglieder, const QString& aPasswort,
                    const QList<QPair<QByteArray, QByteArray>>& aUmbenennen = {}) {
        TZipSchreiber z;
        for (const auto& m : aMitglieder)
            EXPECT_TRUE(z.Hinzufuegen(m.first, m.second));
        QByteArray archiv;
        EXPECT_TRUE(z.Erzeugen(archiv));
        // Names the writer refuses are put in by hand, as another program might.
        for (const auto& [von, nach] : aUmbenennen)
            archiv.replace(von, nach);
        const QString datei = folder->root() + QStringLiteral("/Projekt.tx7");
        EXPECT_TRUE(DateiVerschluesseln(archiv, datei, aPasswort, false));
        return datei;
    }
    QStringList imZiel() const { return QDir(ziel).entryList(QDir::Files, QDir::Name); }

    QString ziel;

private:
    quint32 m_iterationen = 0;
};

} // namespace

TEST_F(TimetableProject, MemberListHasTheTwentyThreeRequiredNames) {
    DateilisteTvFuellen();
    // Filling twice in a row must leave the same entries at 1, 17 and 23.
    DateilisteTvFuellen();
    EXPECT_EQ(DateilisteTv[1].zdName, QStringLiteral("TvFaecher.json"));
    EXPECT_EQ(DateilisteTv[17].zdName, QStringLiteral("Tv.ini"));
    EXPECT_EQ(DateilisteTv[23].zdName, QStringLiteral("TvLehrerVerlauf.json"));
    for (int i = 1; i <= AnzDateilisteTv; ++i)
        EXPECT_TRUE(DateilisteTv[i].zdMuss) << i;
    EXPECT_TRUE(VerschluesselungAktiv());
}

TEST_F(TimetableProject, OnlyListedMembersAreUnpacked) {
    struct Fall {
        const char* was;
        QList<QPair<QString, QByteArray>> mitglieder;
        QList<QPair<QByteArray, QByteArray>> umbenennen;
        int erwartet;
    };
    // Dropping one member leaves 22 files. A member not in the list is skipped, leaving 23. A
    // member renamed to lead out through .. is written neither in the target nor above it, leaving
    // 22.
    auto mitFremden = liste();
    mitFremden.append({QStringLiteral("Fremd.json"), "fremd"});
    auto mitAusbruch = liste({QStringLiteral("TvLehrer.json")});
    // The placeholder xx has the same length as .., so the later byte replacement keeps the
    // archive's stored name lengths valid.
    mitAusbruch.append({QStringLiteral("xx/TvLehrer.json"), "boese"});
    const Fall faelle[] = {
        {"without TvLehrerVerlauf.json", liste({QStringLiteral("TvLehrerVerlauf.json")}), {}, 22},
        {"with a member not in the list", mitFremden, {}, 23},
        {"with a member leading out", mitAusbruch, {{"xx/TvLehrer.json", "../TvLehrer.json"}}, 22},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        const QString datei = projekt(f.mitglieder, QStringLiteral("quelbron"), f.umbenennen);
        ScopedDialogs dialoge;
        QString pw = QStringLiteral("quelbron");
        bool abgebrochen = true;
        // With the prompt turned off, the password passed in is used as it is.
        ASSERT_TRUE(ProjektdateiEntpacken(datei, ziel, true, pw, abgebrochen));
        EXPECT_FALSE(abgebrochen);
        const QStringList dateien = imZiel();
        EXPECT_EQ(dateien.size(), f.erwartet);
        EXPECT_FALSE(dateien.contains(QStringLiteral("Fremd.json")));
        // Nothing may appear in the folder above the target.
        EXPECT_FALSE(QFile::exists(folder->root() + QStringLiteral("/Lauf/TvLehrer.json")));
        EXPECT_EQ(readFileBytes(ziel + QStringLiteral("/Tv.ini")), QByteArray("Inhalt Tv.ini"));

        QHash<QString, QByteArray> speicher;
        // ProjektdateiLesen applies the same member filter but keeps the contents in memory, keyed
        // by name.
        ASSERT_TRUE(ProjektdateiLesen(datei, true, pw, abgebrochen, speicher));
        EXPECT_EQ(speicher.size(), f.erwartet);
        EXPECT_FALSE(speicher.contains(QStringLiteral("Fremd.json")));
        EXPECT_EQ(speicher.value(QStringLiteral("TvUnterricht.json")), QByteArray("Inhalt TvUnterricht.json"));
    }
}

TEST_F(TimetableProject, OlderFilesGoFirstAlsoWhenThePasswordIsWrong) {
    const QString datei = projekt(liste(), QStringLiteral("eigenes9"));
    ASSERT_TRUE(QDir().mkpath(ziel + QStringLiteral("/Unterordner")));
    folder->writeFile(QStringLiteral("Lauf/Tv/Alt.json"), "alt");

    ScopedDialogs dialoge;
    dialoge->answerText(QStringLiteral("falsch"));
    QString pw = QStringLiteral("quelbron");
    bool abgebrochen = true;
    // The project uses a password other than the default, and the prompt answers with a wrong one.
    // Even so, the target's old files are removed first while its subfolder stays, and pw keeps
    // its value.
    EXPECT_FALSE(ProjektdateiEntpacken(datei, ziel, false, pw, abgebrochen));
    EXPECT_FALSE(abgebrochen);
    EXPECT_EQ(pw, QStringLiteral("quelbron"));
    EXPECT_TRUE(imZiel().isEmpty());
    EXPECT_TRUE(QDir(ziel + QStringLiteral("/Unterordner")).exists());
}

TEST_F(TimetableProject, PromptCancelledTouchesNothing) {
    const QString datei = projekt(liste(), QStringLiteral("quelbron"));
    folder->writeFile(QStringLiteral("Lauf/Tv/Alt.json"), "alt");
    ScopedDialogs dialoge;
    dialoge->answerCancel();
    QString pw;
    bool abgebrochen = false;
    // Cancelling the single prompt sets abgebrochen and leaves the old file in place; the prompt's
    // caption and text are checked as well.
    EXPECT_FALSE(ProjektdateiEntpacken(datei, ziel, false, pw, abgebrochen));
    EXPECT_TRUE(abgebrochen);
    EXPECT_EQ(imZiel(), QStringList{QStringLiteral("Alt.json")});
    ASSERT_EQ(dialoge->shown().size(), 1);
    EXPECT_EQ(dialoge->shown().at(0).caption, QStringLiteral("Wiederherstellen verschlüsselt"));
    EXPECT_EQ(dialoge->shown().at(0).text, QStringLiteral("Passwort Stundenplanprojekt:"));
}

TEST_F(TimetableProject, PasswordsFromThePromptAndWithoutIt) {
    const QString datei = projekt(liste(), QStringLiteral("quelbron"));
    {
        // An empty entry stands for the default password.
        ScopedDialogs dialoge;
        // pw comes back holding the default that was used.
        dialoge->answerText(QString());
        QString pw = QStringLiteral("vorgabe");
        bool abgebrochen = false;
        ASSERT_TRUE(ProjektdateiEntpacken(datei, ziel, false, pw, abgebrochen));
        EXPECT_EQ(pw, QStringLiteral("quelbron"));
    }
    {
        // Without the prompt the given password is used unchanged: no box at all.
        ScopedDialogs dialoge;
        QString pw = QStringLiteral("falsch");
        bool abgebrochen = false;
        EXPECT_FALSE(ProjektdateiEntpacken(datei, ziel, true, pw, abgebrochen));
        EXPECT_EQ(pw, QStringLiteral("falsch"));
        EXPECT_TRUE(dialoge->shown().isEmpty());
    }
}

TEST_F(TimetableProject, ContentThatIsNoArchiveOrADamagedMember) {
    const QString keinZip = folder->root() + QStringLiteral("/Text.tx7");
    // Decryption works but the content is no archive, which gives false without cancelling; a
    // missing project file also gives false.
    ASSERT_TRUE(DateiVerschluesseln(QByteArray("kein Archiv"), keinZip, QStringLiteral("quelbron"), false));
    QString pw = QStringLiteral("quelbron");
    bool abgebrochen = false;
    EXPECT_FALSE(ProjektdateiEntpacken(keinZip, ziel, true, pw, abgebrochen));
    EXPECT_FALSE(abgebrochen);
    EXPECT_FALSE(ProjektdateiEntpacken(folder->root() + QStringLiteral("/fehlt.tx7"), ziel, true, pw, abgebrochen));

    // A listed member whose data are damaged stops the unpacking with a message.
    TZipSchreiber z;
    ASSERT_TRUE(z.Hinzufuegen(QStringLiteral("TvLehrer.json"), QByteArray(4000, 'l')));
    QByteArray archiv;
    ASSERT_TRUE(z.Erzeugen(archiv));
    // The local header holds the name length at bytes 26 and 27 and the extra length at 28 and 29,
    // little-endian, and the data follow both after 30 bytes. For TvLehrer.json with no extra
    // field that is 30 + 13 + 0 = 43.
    const qsizetype daten =
        30 + (quint8(archiv[26]) | quint8(archiv[27]) << 8) + (quint8(archiv[28]) | quint8(archiv[29]) << 8);
    // Flipping bits in one data byte damages the member while the encrypted archive still opens;
    // unpacking throws Fehler and the target stays empty.
    archiv[daten + 2] = char(archiv[daten + 2] ^ 0x33);
    const QString kaputt = folder->root() + QStringLiteral("/Kaputt.tx7");
    ASSERT_TRUE(DateiVerschluesseln(archiv, kaputt, QStringLiteral("quelbron"), false));
    EXPECT_THROW(ProjektdateiEntpacken(kaputt, ziel, true, pw, abgebrochen), Fehler);
    EXPECT_TRUE(imZiel().isEmpty());
}
