// A user who may only read the open year group writes copies only as new files. A
// file is known by what it is: a second path to the open file, to a year group open
// elsewhere or to the real data of anonymised data (a hard link, the folder mounted
// once more) is that file; another file of the same name elsewhere, or of a name in
// other letter case, is another file.
#include "tests/courseapp/copy_commands_fixture.h"
#include "tests/support/bind_mount.h"

#include <unistd.h>

namespace {

class FileIdCopies : public KopienWelt {
protected:
    // Where a copy is written to: a ".jx7" name for the year-group copies, a ".zip" name
    // for the Zip copy (empty: the case is none of the Zip copy's).
    struct Ziel {
        const char* name;
        QString jx7;
        QString zip;
        const char* verweigert; // part of the refusal; null: the copy is written
    };

    QString kopien(const QString& aName) const { return folder->root() + QStringLiteral("/Kopien/") + aName; }

    // A second name of aDatei (a hard link) at aName.
    QString zweiterName(const QString& aDatei, const QString& aName) const {
        QDir().mkpath(QFileInfo(aName).absolutePath());
        EXPECT_EQ(::link(aDatei.toLocal8Bit().constData(), aName.toLocal8Bit().constData()), 0) << aName.toStdString();
        return aName;
    }

    // Every copy command onto each target in turn: a refusal shows the save dialog and
    // one box naming the file and the reason, and leaves the target and the open file
    // byte for byte; a written copy shows only the save dialog. What a copy wrote is put
    // back before the next, so each finds the target as the case made it.
    void kopienPruefen(THauptForm& f, const std::vector<Ziel>& aZiele) {
        for (const Ziel& ziel : aZiele) {
            for (const Befehl& befehl : kKopien) {
                const QString datei = befehl.zip ? ziel.zip : ziel.jx7;
                if (datei.isEmpty())
                    continue;
                SCOPED_TRACE(std::string(ziel.name) + ", " + befehl.aktion + ": " + datei.toStdString());
                const bool vorhanden = QFileInfo::exists(datei);
                const QByteArray vorher = readFileBytes(datei);
                const QByteArray offen = readFileBytes(jahrgang10);
                boxen.get() = ScriptedDialogs();
                kopieren(f, befehl, datei, ziel.verweigert ? 1 : 0);
                const QString texte = boxen->shownTexts().join(QLatin1Char('|'));
                const QByteArray nachher = readFileBytes(datei);
                if (ziel.verweigert) {
                    EXPECT_EQ(boxen->shown().size(), 2) << texte.toStdString();
                    const QString text = boxen->shown().size() > 1 ? boxen->shown().at(1).text : QString();
                    EXPECT_TRUE(text.contains(datei)) << text.toStdString();
                    EXPECT_TRUE(text.contains(QString::fromUtf8(ziel.verweigert))) << text.toStdString();
                    EXPECT_TRUE(text.contains(QStringLiteral("Bitte einen anderen Dateinamen wählen.")))
                        << text.toStdString();
                    EXPECT_TRUE(nachher == vorher);
                } else {
                    EXPECT_EQ(boxen->shown().size(), 1) << texte.toStdString();
                    EXPECT_FALSE(nachher.isEmpty());
                    EXPECT_FALSE(nachher == vorher);
                }
                if (!vorhanden) {
                    QFile::remove(datei);
                } else if (nachher != vorher) {
                    QFile zurueck(datei);
                    EXPECT_TRUE(zurueck.open(QIODevice::WriteOnly) && zurueck.write(vorher) == vorher.size());
                }
                EXPECT_TRUE(readFileBytes(jahrgang10) == offen);
            }
        }
    }
};

// Whose role only reads, and whom another user's editing made a reader: no copy
// replaces an existing file, the open file by a second name included, and the refusal
// names the read-only right; a new name is written, also one that differs from the
// open file's only in letter case or lies in another folder. "Speichern unter" stays
// refused as a whole.
TEST_F(FileIdCopies, AReadOnlyUserWritesACopyOnlyAsANewFile) {
    const QString zweit = jahrgangAnlegen(QStringLiteral("Zweit.jx7"));
    const QString zweitZip = jahrgaenge(QStringLiteral("Zweit.zip"));
    ASSERT_TRUE(QFile::copy(zweit, zweitZip));
    const QString verknuepft = zweiterName(jahrgang10, kopien(QStringLiteral("Verknuepft.jx7")));
    const QString verknuepftZip = zweiterName(jahrgang10, kopien(QStringLiteral("Verknuepft.zip")));
    const std::vector<Ziel> ziele = {
        {"a year group nobody has open", zweit, zweitZip, "nur zum Lesen geöffnet"},
        {"the open file by a hard link", verknuepft, verknuepftZip, "nur zum Lesen geöffnet"},
        {"a new name", kopien(QStringLiteral("Neu.jx7")), kopien(QStringLiteral("Neu.zip")), nullptr},
        {"the open file's name in other letter case", jahrgaenge(QStringLiteral("jahrgang10.jx7")), QString(), nullptr},
        {"the open file's name in another folder", kopien(QStringLiteral("Jahrgang10.jx7")), QString(), nullptr},
    };
    const struct Lage {
        const char* name;
        const char* benutzer;
        bool kollegeImJahrgang; // another user edits the open file
    } lagen[] = {{"the role only reads", "Gast", false}, {"another user edits the open file", "Admin", true}};
    for (const Lage& lage : lagen) {
        SCOPED_TRACE(lage.name);
        if (lage.kollegeImJahrgang) {
            kollegeOeffnet(jahrgang10);
            boxen->answer(mrOk); // "Jahrgang bereits geöffnet von: Kollege"
        }
        laufen(
            jahrgang10,
            [&](THauptForm& f) {
                ASSERT_EQ(JahrgangRecht, 1);
                kopienPruefen(f, ziele);

                boxen.get() = ScriptedDialogs();
                boxen->answer(mrOk);
                f.Aktion(QStringLiteral("MenuSpeichernUnter"))->trigger();
                EXPECT_TRUE(boxen->fileRequests().isEmpty());
                EXPECT_EQ(boxen->shownTexts(),
                          QStringList{QStringLiteral("Der Jahrgang ist nur zum Lesen geöffnet.\r\n"
                                                     "Änderungen können nicht gespeichert werden.")});
            },
            QString::fromLatin1(lage.benutzer));
        if (lage.kollegeImJahrgang)
            kollegeSchliesst(jahrgang10);
    }
}

// Another user edits "Woche.jx7" of the year-group folder, which the access file
// speaks for: a second name of that file is refused naming him; a year group of that
// name in another folder, and another file whose name differs only in letter case, are
// written.
TEST_F(FileIdCopies, AYearGroupOpenElsewhereIsKnownByWhatItIs) {
    const QString woche = jahrgangAnlegen(QStringLiteral("Woche.jx7"));
    kollegeOeffnet(woche);
    QDir().mkpath(kopien(QString()));
    const QString woanders = kopien(QStringLiteral("Woche.jx7"));
    ASSERT_TRUE(QFile::copy(jahrgang10, woanders));
    const QString klein = jahrgaenge(QStringLiteral("woche.jx7"));
    ASSERT_TRUE(QFile::copy(jahrgang10, klein));
    const std::vector<Ziel> ziele = {
        {"a second name of it", zweiterName(woche, kopien(QStringLiteral("Zweit.jx7"))),
         zweiterName(woche, kopien(QStringLiteral("Zweit.zip"))), "geöffnet von: Kollege"},
        {"a year group of its name in another folder", woanders, QString(), nullptr},
        {"another file of its name in other letter case", klein, QString(), nullptr},
    };
    laufen(jahrgang10, [&](THauptForm& f) {
        ASSERT_EQ(JahrgangRecht, 2);
        kopienPruefen(f, ziele);
    });
}

// After "Daten anonymisieren" the real data's file and a backup of it under a second
// name are refused; the real file's name in other letter case and the backups' names
// in another folder are other files, and written.
TEST_F(FileIdCopies, TheRealDataAreKnownByWhatTheyAre) {
    QDir().mkpath(PfadSicherungenSe);
    const QString rotierend = PfadSicherungenSe + QStringLiteral("/Z3.jx7");
    ASSERT_TRUE(QFile::copy(jahrgang10, rotierend));
    const std::vector<Ziel> ziele = {
        {"the real file by a hard link", zweiterName(jahrgang10, kopien(QStringLiteral("Echt.jx7"))),
         zweiterName(jahrgang10, kopien(QStringLiteral("Echt.zip"))), "Die Daten wurden anonymisiert."},
        {"a backup of the real data by a hard link", zweiterName(rotierend, kopien(QStringLiteral("Alt.jx7"))),
         zweiterName(rotierend, kopien(QStringLiteral("Alt.zip"))), "Die Daten wurden anonymisiert."},
        {"the real file's name in other letter case", jahrgaenge(QStringLiteral("JAHRGANG10.JX7")), QString(), nullptr},
        {"a rotating backup's name in another folder", kopien(QStringLiteral("Z3.jx7")),
         kopien(QStringLiteral("Z3.zip")), nullptr},
        {"a day backup's name in another folder", kopien(QStringLiteral("Jahrgang10_T07.jx7")), QString(), nullptr},
    };
    const QByteArray echt = readFileBytes(rotierend);
    laufen(jahrgang10, [&](THauptForm& f) {
        anonymisieren(f);
        ASSERT_EQ(EchtdatenDatei, jahrgang10);
        kopienPruefen(f, ziele);
    });
    EXPECT_TRUE(readFileBytes(rotierend) == echt);
}

// The year-group folder and the backup folder mounted a second time: through that
// path the open file is refused to a reader, the year group another user edits and
// the real data and their backups to anyone.
TEST_F(FileIdCopies, AFolderMountedTwiceLeadsToTheSameFiles) {
    const QString woche = jahrgangAnlegen(QStringLiteral("Woche.jx7"));
    QDir().mkpath(PfadSicherungenSe);
    const QString rotierend = PfadSicherungenSe + QStringLiteral("/Z3.jx7");
    ASSERT_TRUE(QFile::copy(jahrgang10, rotierend));
    const ZweiterPfad jahrgaengeZwei(PfadJahrgaenge, folder->root() + QStringLiteral("/Zweitpfad"));
    if (!jahrgaengeZwei.eingehaengt())
        GTEST_SKIP() << jahrgaengeZwei.grund().toStdString();
    const ZweiterPfad sicherungenZwei(PfadSicherungenSe, folder->root() + QStringLiteral("/Zweitsicherung"));
    if (!sicherungenZwei.eingehaengt())
        GTEST_SKIP() << sicherungenZwei.grund().toStdString();
    const auto zweitpfad = [&](const QString& aName) { return folder->root() + QStringLiteral("/Zweitpfad/") + aName; };

    laufen(
        jahrgang10,
        [&](THauptForm& f) {
            ASSERT_EQ(JahrgangRecht, 1);
            kopienPruefen(f, {{"the open file, to a reader", zweitpfad(QStringLiteral("Jahrgang10.jx7")), QString(),
                               "nur zum Lesen geöffnet"}});
        },
        QStringLiteral("Gast"));

    kollegeOeffnet(woche);
    laufen(jahrgang10, [&](THauptForm& f) {
        kopienPruefen(f, {{"a year group another user edits", zweitpfad(QStringLiteral("Woche.jx7")), QString(),
                           "geöffnet von: Kollege"}});
        anonymisieren(f);
        ASSERT_EQ(EchtdatenDatei, jahrgang10);
        kopienPruefen(f, {{"the real data", zweitpfad(QStringLiteral("Jahrgang10.jx7")), QString(),
                           "Die Daten wurden anonymisiert."},
                          {"a backup of the real data", folder->root() + QStringLiteral("/Zweitsicherung/Z3.jx7"),
                           QString(), "Die Daten wurden anonymisiert."}});
    });
}

} // namespace
