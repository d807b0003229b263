// The copies of the open year group and "Speichern unter" never write over a year
// group that another user has open, nor over the open file while it is open only to
// read; under another name they are written. Anonymised data stay away from the real
// data's file and its backups.
#include "tests/courseapp/copy_commands_fixture.h"

namespace {

class ShellCopyTargets : public KopienWelt {};

// The open file, while another edits it or the user's role only reads, and another
// user's open year group: each copy is refused with the reason and the file stays
// byte for byte; the same copy under a free name is written.
TEST_F(ShellCopyTargets, ACopyOntoAYearGroupOpenElsewhereOrReadOnlyIsRefused) {
    const QString fremd = jahrgangAnlegen(QStringLiteral("Fremd.jx7"));
    const QString gelesen = jahrgangAnlegen(QStringLiteral("Gelesen.jx7"));
    kollegeOeffnet(fremd);
    kollegeOeffnet(gelesen, QStringLiteral("Lesen"));
    const struct Lage {
        const char* name;
        const char* benutzer;
        bool kollegeImJahrgang; // another user edits the open file
        QString ziel;
        const char* grund; // part of the refusal
    } lagen[] = {
        {"the open file, another user edits it", "Admin", true, jahrgang10, "nur zum Lesen geöffnet"},
        {"the open file, the role only reads", "Gast", false, jahrgang10, "nur zum Lesen geöffnet"},
        {"a year group another user edits", "Admin", false, fremd, "geöffnet von: Kollege"},
        {"a year group another user reads", "Admin", false, gelesen, "geöffnet von: Kollege"},
    };
    for (const Lage& lage : lagen) {
        for (const Befehl& befehl : kKopien) {
            SCOPED_TRACE(std::string(lage.name) + ", " + befehl.aktion);
            if (lage.kollegeImJahrgang)
                kollegeOeffnet(jahrgang10);
            const QByteArray vorher = readFileBytes(lage.ziel);
            const QString frei = folder->root() + QStringLiteral("/Kopien/Frei") +
                                 (befehl.zip ? QStringLiteral(".zip") : QStringLiteral(".jx7"));
            QDir().mkpath(folder->root() + QStringLiteral("/Kopien"));
            QFile::remove(frei);
            if (lage.kollegeImJahrgang)
                boxen->answer(mrOk); // "Jahrgang bereits geöffnet von: Kollege"
            laufen(
                jahrgang10,
                [&](THauptForm& f) {
                    boxen.get() = ScriptedDialogs();
                    kopieren(f, befehl, lage.ziel, 1);
                    ASSERT_EQ(boxen->shown().size(), 2) << boxen->shownTexts().join(QLatin1Char('|')).toStdString();
                    const QString text = boxen->shown().at(1).text;
                    EXPECT_TRUE(text.contains(lage.ziel)) << text.toStdString();
                    // A zip copy can only be a plain archive: a year-group name is refused for that.
                    EXPECT_TRUE(
                        text.contains(befehl.zip ? QStringLiteral("Endung \".zip\"") : QString::fromUtf8(lage.grund)))
                        << text.toStdString();
                    EXPECT_TRUE(text.contains(QStringLiteral("anderen Dateinamen")) ||
                                text.contains(QStringLiteral("Endung")))
                        << text.toStdString();

                    boxen.get() = ScriptedDialogs();
                    kopieren(f, befehl, frei);
                    EXPECT_EQ(boxen->shown().size(), 1) << boxen->shownTexts().join(QLatin1Char('|')).toStdString();
                },
                QString::fromLatin1(lage.benutzer));
            EXPECT_EQ(readFileBytes(lage.ziel), vorher);
            EXPECT_TRUE(QFileInfo(frei).isFile());
            if (!befehl.zip) {
                EXPECT_TRUE(oeffnetMit(frei, befehl.neuesPasswort ? QStringLiteral("Kopie-Passwort")
                                                                  : QStringLiteral("quelbron")));
            }
            if (lage.kollegeImJahrgang)
                kollegeSchliesst(jahrgang10);
        }
    }
}

// "Speichern unter" onto a year group another user only reads: refused, and the open
// file and its registration stay.
TEST_F(ShellCopyTargets, SavingAsOntoAYearGroupAnotherUserReadsIsRefused) {
    const QString ziel = jahrgangAnlegen(QStringLiteral("Ziel.jx7"));
    const QByteArray vorher = readFileBytes(ziel);
    kollegeOeffnet(ziel, QStringLiteral("Lesen"));
    laufen(jahrgang10, [&](THauptForm& f) {
        JahrgangGeaendert = true;
        boxen->answerText(ziel);
        boxen->answer(mrOk); // "Jahrgang bereits geöffnet von: Kollege"
        boxen->answer(mrOk);
        f.Aktion(QStringLiteral("MenuSpeichernUnter"))->trigger();
        ASSERT_EQ(boxen->shown().size(), 3) << boxen->shownTexts().join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(boxen->shown().at(2).text.contains(QStringLiteral("geöffnet von: Kollege")));
        EXPECT_EQ(AktJahrgangDatei, jahrgang10);
        EXPECT_EQ(registriert(QStringLiteral("Admin")), QStringList{QStringLiteral("Jahrgang10.jx7;Bearbeiten")});
        EXPECT_TRUE(JahrgangGeaendert);
    });
    EXPECT_EQ(readFileBytes(ziel), vorher);
}

// After "Daten anonymisieren" the backup copy proposes the anonymised data's own name,
// and refuses the real data's file and its backups; its own name is written.
TEST_F(ShellCopyTargets, ACopyOfAnonymisedDataKeepsAwayFromTheRealData) {
    const QByteArray echt = readFileBytes(jahrgang10);
    QDir().mkpath(PfadSicherungenSe);
    const QString tagessicherung = PfadSicherungenSe + QStringLiteral("/Jahrgang10_T07.jx7");
    QFile::copy(jahrgang10, tagessicherung);
    const QString rotierend = PfadSicherungenSe + QStringLiteral("/Z3.jx7");
    laufen(jahrgang10, [&](THauptForm& f) {
        anonymisieren(f);
        ASSERT_EQ(EchtdatenDatei, jahrgang10);

        for (const QString& ziel : {jahrgang10, tagessicherung, rotierend}) {
            SCOPED_TRACE(ziel.toStdString());
            boxen.get() = ScriptedDialogs();
            kopieren(f, kKopien[0], ziel, 1);
            ASSERT_EQ(boxen->shown().size(), 2) << boxen->shownTexts().join(QLatin1Char('|')).toStdString();
            EXPECT_TRUE(boxen->shown().first().fileName.endsWith(QStringLiteral("/Jahrgang10_Demo.jx7")))
                << boxen->shown().first().fileName.toStdString();
            EXPECT_TRUE(boxen->shown().at(1).text.startsWith(QStringLiteral("Die Daten wurden anonymisiert.")));
        }
        boxen.get() = ScriptedDialogs();
        boxen->answerText(folder->root() + QStringLiteral("/Jahrgang10_Demo.jx7"));
        f.Aktion(QStringLiteral("MenuSicherungskopie"))->trigger();
        EXPECT_EQ(boxen->shown().size(), 1);
    });
    EXPECT_EQ(readFileBytes(jahrgang10), echt);
    EXPECT_EQ(readFileBytes(tagessicherung), echt);
    EXPECT_FALSE(QFileInfo::exists(rotierend));
    EXPECT_TRUE(oeffnetMit(folder->root() + QStringLiteral("/Jahrgang10_Demo.jx7"), QStringLiteral("quelbron")));
}

} // namespace
