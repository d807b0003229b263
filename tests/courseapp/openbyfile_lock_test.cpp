// Two users on one data folder: whether a year group is open is known by the file
// itself (its lock), wherever it lies and by whatever name it is reached, not by the
// bare name the access file gives. No copy command writes over a year group another
// program has open; a file of the same name that nobody has open is written; opening
// is read-only only where the file itself is held; the lock follows the saves.
#include "courseapp/core/year_group_commands.h"
#include "foundation/files/atomic_file.h"
#include "foundation/users/project_status.h"
#include "tests/courseapp/copy_commands_fixture.h"

#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class OpenByFileLock : public KopienWelt {
protected:
    void SetUp() override {
        KopienWelt::SetUp();
        QDir().mkpath(kopien(QString()));
    }

    QString kopien(const QString& aName) const { return folder->root() + QStringLiteral("/Kopien/") + aName; }

    // A copy of the generated year group at aDatei.
    QString jahrgangUnter(const QString& aDatei) {
        EXPECT_TRUE(QFile::copy(jahrgang10, aDatei)) << aDatei.toStdString();
        return aDatei;
    }

    static ino_t knoten(const QString& aDatei) {
        struct stat info {};
        return ::stat(QFile::encodeName(aDatei).constData(), &info) == 0 ? info.st_ino : 0;
    }

    static QString verknuepfen(const QString& aDatei, const QString& aName, bool aSymbolisch) {
        const QByteArray von = QFile::encodeName(aDatei);
        const QByteArray nach = QFile::encodeName(aName);
        EXPECT_EQ(
            aSymbolisch ? ::symlink(von.constData(), nach.constData()) : ::link(von.constData(), nach.constData()), 0)
            << aName.toStdString();
        return aName;
    }

    // "Speichern unter" with aZiel named in its dialog, aBoxen boxes after it answered OK.
    void speichernUnter(THauptForm& f, const QString& aZiel, int aBoxen = 0) {
        JahrgangGeaendert = true;
        boxen->answerText(aZiel);
        for (int i = 0; i < aBoxen; ++i)
            boxen->answer(mrOk);
        f.Aktion(QStringLiteral("MenuSpeichernUnter"))->trigger();
    }

    // Whether a box after the save dialog says that someone else has the file open.
    bool verweigert() {
        for (const QString& text : boxen->shownTexts()) {
            if (text.contains(QStringLiteral("geöffnet von: Kollege")) ||
                text.contains(QStringLiteral("in einem anderen Programm geöffnet")) ||
                text.contains(QStringLiteral("wird gegenwärtig von einem anderen Benutzer bearbeitet.")))
                return true;
        }
        return false;
    }
};

// The colleague edits a year group outside the year-group folder and one inside it.
// Every copy command and "Speichern unter" of the other user, onto each by every name
// that leads to it (as named, a hard link, a symbolic link, a "./" and a "//" path), is
// refused with the reason; the file keeps its bytes and inode, and the user's own year
// group stays open and registered as it was.
TEST_F(OpenByFileLock, NoCopyCommandReplacesAYearGroupOpenElsewhere) {
    const QString draussen = jahrgangUnter(kopien(QStringLiteral("Ziel.jx7")));
    const QString drinnen = jahrgangAnlegen(QStringLiteral("Innen.jx7"));
    const QString draussenZip = verknuepfen(draussen, kopien(QStringLiteral("Ziel.zip")), false);
    kollegeOeffnet(draussen);
    kollegeOeffnet(drinnen);
    const struct Ziel {
        const char* name;
        QString jx7;
        QString zip;
    } ziele[] = {
        {"outside the year-group folder", draussen, draussenZip},
        {"inside the year-group folder", drinnen, verknuepfen(drinnen, jahrgaenge(QStringLiteral("Innen.zip")), false)},
        {"a hard link", verknuepfen(draussen, kopien(QStringLiteral("Hart.jx7")), false), draussenZip},
        {"a symbolic link", verknuepfen(draussen, kopien(QStringLiteral("Weich.jx7")), true),
         verknuepfen(draussenZip, kopien(QStringLiteral("Weich.zip")), true)},
        {"a ./ path", folder->root() + QStringLiteral("/Kopien/./Ziel.jx7"),
         folder->root() + QStringLiteral("/Kopien/./Ziel.zip")},
        {"a // path", folder->root() + QStringLiteral("/Kopien//Ziel.jx7"),
         folder->root() + QStringLiteral("/Kopien//Ziel.zip")},
    };
    const QByteArray draussenVorher = readFileBytes(draussen);
    const QByteArray drinnenVorher = readFileBytes(drinnen);
    const ino_t draussenKnoten = knoten(draussen);
    const ino_t drinnenKnoten = knoten(drinnen);
    const auto unveraendert = [&] {
        EXPECT_TRUE(readFileBytes(draussen) == draussenVorher);
        EXPECT_TRUE(readFileBytes(drinnen) == drinnenVorher);
        EXPECT_EQ(knoten(draussen), draussenKnoten);
        EXPECT_EQ(knoten(drinnen), drinnenKnoten);
    };
    laufen(jahrgang10, [&](THauptForm& f) {
        ASSERT_EQ(JahrgangRecht, 2);
        for (const Ziel& ziel : ziele) {
            for (const Befehl& befehl : kKopien) {
                const QString datei = befehl.zip ? ziel.zip : ziel.jx7;
                SCOPED_TRACE(std::string(ziel.name) + ", " + befehl.aktion + ": " + datei.toStdString());
                boxen.get() = ScriptedDialogs();
                kopieren(f, befehl, datei, 1);
                ASSERT_EQ(boxen->shown().size(), 2) << boxen->shownTexts().join(QLatin1Char('|')).toStdString();
                const QString text = boxen->shown().at(1).text;
                EXPECT_TRUE(text.contains(datei)) << text.toStdString();
                EXPECT_TRUE(verweigert()) << text.toStdString();
                unveraendert();
            }
            SCOPED_TRACE(std::string(ziel.name) + ", Speichern unter");
            boxen.get() = ScriptedDialogs();
            speichernUnter(f, ziel.jx7, 2); // who has it, and that nothing was saved
            EXPECT_EQ(boxen->shown().size(), 3);
            EXPECT_TRUE(verweigert()) << boxen->shownTexts().join(QLatin1Char('|')).toStdString();
            EXPECT_EQ(AktJahrgangDatei, jahrgang10);
            EXPECT_EQ(JahrgangRecht, 2);
            EXPECT_EQ(registriert(QStringLiteral("Admin")), QStringList{QStringLiteral("Jahrgang10.jx7;Bearbeiten")});
            unveraendert();
        }

        // A backup of the same name restored ("Wiederherstellen") and saved onto the held file.
        SCOPED_TRACE("Wiederherstellen, then Speichern");
        QDir().mkpath(folder->root() + QStringLiteral("/Sicherung"));
        const QString sicherung = jahrgangUnter(folder->root() + QStringLiteral("/Sicherung/Ziel.jx7"));
        boxen.get() = ScriptedDialogs();
        boxen->answerText(sicherung);
        boxen->answer(mrOk); // "Vorhandene Daten werden überschrieben."
        f.Aktion(QStringLiteral("MenuWiederherstellen"))->trigger();
        ASSERT_EQ(AktJahrgangDatei, sicherung);
        ASSERT_EQ(JahrgangRecht, 2);
        boxen.get() = ScriptedDialogs();
        JahrgangGeaendert = true;
        boxen->answerText(draussen);
        boxen->answer(mrOk);
        f.Aktion(QStringLiteral("MenuSpeichern"))->trigger();
        EXPECT_EQ(boxen->shown().size(), 2) << boxen->shownTexts().join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(verweigert()) << boxen->shownTexts().join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(JahrgangGeaendert);
        unveraendert();
    });
    unveraendert();
}

// The colleague edits one of two year groups of one name. Each copy command and
// "Speichern unter" onto the other one, which nobody has open, writes it, in either
// direction (the data folder's one or the one outside held); the held one keeps its
// bytes.
TEST_F(OpenByFileLock, ASameNamedFileNobodyHasOpenIsWritten) {
    const QString drinnen = jahrgangAnlegen(QStringLiteral("Ziel.jx7"));
    const QString draussen = jahrgangUnter(kopien(QStringLiteral("Ziel.jx7")));
    const struct Fall {
        const char* name;
        QString gehalten;
        QString frei;
    } faelle[] = {
        {"the one outside held", draussen, drinnen},
        {"the data folder's one held", drinnen, draussen},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        kollegeOeffnet(fall.gehalten);
        const QByteArray gehaltenVorher = readFileBytes(fall.gehalten);
        laufen(jahrgang10, [&](THauptForm& f) {
            for (const Befehl& befehl : kKopien) {
                if (befehl.zip)
                    continue;
                SCOPED_TRACE(befehl.aktion);
                const QByteArray vorher = readFileBytes(fall.frei);
                boxen.get() = ScriptedDialogs();
                kopieren(f, befehl, fall.frei);
                EXPECT_EQ(boxen->shown().size(), 1) << boxen->shownTexts().join(QLatin1Char('|')).toStdString();
                EXPECT_FALSE(readFileBytes(fall.frei) == vorher);
            }
            boxen.get() = ScriptedDialogs();
            speichernUnter(f, fall.frei);
            EXPECT_FALSE(verweigert()) << boxen->shownTexts().join(QLatin1Char('|')).toStdString();
            EXPECT_EQ(AktJahrgangDatei, fall.frei);
            EXPECT_EQ(JahrgangRecht, 2);
            EXPECT_FALSE(JahrgangGeaendert);
        });
        EXPECT_TRUE(readFileBytes(fall.gehalten) == gehaltenVorher);
        EXPECT_TRUE(oeffnetMit(fall.frei, QStringLiteral("quelbron")));
        kollegeSchliesst(fall.gehalten);
    }
}

// Opening, at the start and through "Wiederherstellen": read-only exactly where the
// file itself is held for editing, whichever same-named file the access file's line
// might mean; the box names the colleague where his line names the file, and says that
// another program has it where no line does.
TEST_F(OpenByFileLock, OpeningIsReadOnlyOnlyWhereTheFileItselfIsHeld) {
    const QString drinnen = jahrgangAnlegen(QStringLiteral("Ziel.jx7"));
    const QString draussen = jahrgangUnter(kopien(QStringLiteral("Ziel.jx7")));
    const QString hart = verknuepfen(draussen, kopien(QStringLiteral("Hart.jx7")), false);
    const struct Fall {
        const char* name;
        QString gehalten;
        const char* recht;
        QString geoeffnet;
        int jahrgangRecht;
        QStringList boxen;
    } faelle[] = {
        {"the data folder's one held, the other opened", drinnen, "Bearbeiten", draussen, 2, {}},
        {"the one outside held, the data folder's opened", draussen, "Bearbeiten", drinnen, 2, {}},
        {"the one outside held and opened",
         draussen,
         "Bearbeiten",
         draussen,
         1,
         {QStringLiteral("Jahrgang bereits geöffnet von: Kollege")}},
        {"held, opened by a hard link",
         draussen,
         "Bearbeiten",
         hart,
         1,
         {QStringLiteral("Jahrgang bereits in einem anderen Programm geöffnet")}},
        {"held for reading, opened",
         draussen,
         "Lesen",
         draussen,
         2,
         {QStringLiteral("Jahrgang bereits geöffnet von: Kollege")}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        kollegeOeffnet(fall.gehalten, QString::fromLatin1(fall.recht));

        boxen.get() = ScriptedDialogs();
        boxen->answer(mrOk);
        laufen(fall.geoeffnet, [&](THauptForm&) {
            EXPECT_EQ(AktJahrgangDatei, fall.geoeffnet);
            EXPECT_EQ(JahrgangRecht, fall.jahrgangRecht);
            EXPECT_EQ(boxen->shownTexts(), fall.boxen);
        });

        // The backup folder's "Wiederherstellen" opens the file the same way.
        boxen.get() = ScriptedDialogs();
        laufen(jahrgang10, [&](THauptForm& f) {
            boxen.get() = ScriptedDialogs();
            boxen->answerText(fall.geoeffnet);
            boxen->answer(mrOk); // "Vorhandene Daten werden überschrieben."
            boxen->answer(mrOk);
            f.Aktion(QStringLiteral("MenuWiederherstellen"))->trigger();
            EXPECT_EQ(AktJahrgangDatei, fall.geoeffnet);
            EXPECT_EQ(JahrgangRecht, fall.jahrgangRecht);
            const QStringList texte = boxen->shownTexts().mid(2);
            EXPECT_EQ(texte, fall.boxen);
        });
        kollegeSchliesst(fall.gehalten);
    }
}

// While the program has its year group open, a program started now finds it held for
// editing (for reading where the user only reads); after a save, which puts a new file
// in place, the new file is held and the replaced one not; after "Speichern unter" the
// new name; after the end nothing. Another program's write over the held file through
// the writer every copy uses is refused, the file unchanged.
TEST_F(OpenByFileLock, TheLockFollowsTheSaves) {
    const QString neu = jahrgaenge(QStringLiteral("Neu.jx7"));
    const QString alt = kopien(QStringLiteral("Alt.jx7"));
    laufen(jahrgang10, [&](THauptForm& f) {
        EXPECT_EQ(VonAussen(jahrgang10), OffenZustand::Bearbeitet);
        verknuepfen(jahrgang10, alt, false);
        const ino_t vorher = knoten(jahrgang10);
        JahrgangGeaendert = true;
        f.Aktion(QStringLiteral("MenuSpeichern"))->trigger();
        ASSERT_FALSE(JahrgangGeaendert);
        EXPECT_NE(knoten(jahrgang10), vorher);
        EXPECT_EQ(VonAussen(jahrgang10), OffenZustand::Bearbeitet);
        EXPECT_EQ(VonAussen(alt), OffenZustand::Frei);

        // Another program writes over it as every copy does: refused.
        const QByteArray inhalt = readFileBytes(jahrgang10);
        const pid_t kind = ::fork();
        if (kind == 0)
            ::_exit(DateiAtomarSchreiben(QByteArrayLiteral("fremd"), jahrgang10) ? 1 : 0);
        int status = -1;
        ASSERT_EQ(::waitpid(kind, &status, 0), kind);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        EXPECT_TRUE(readFileBytes(jahrgang10) == inhalt);

        boxen.get() = ScriptedDialogs();
        speichernUnter(f, neu);
        ASSERT_EQ(AktJahrgangDatei, neu);
        EXPECT_EQ(VonAussen(neu), OffenZustand::Bearbeitet);
        EXPECT_EQ(VonAussen(jahrgang10), OffenZustand::Frei);
    });
    EXPECT_EQ(VonAussen(neu), OffenZustand::Frei);

    laufen(
        jahrgang10, [&](THauptForm&) { EXPECT_EQ(VonAussen(jahrgang10), OffenZustand::Gelesen); },
        QStringLiteral("Gast"));
    EXPECT_EQ(VonAussen(jahrgang10), OffenZustand::Frei);
}

// Two programs open one year group at the same moment: the second opens it while the
// first has judged it free but not yet locked it. Only one gets it for editing, the
// other opens it read-only.
class OpenByFileLockRace : public OpenByFileLock {
protected:
    static inline int s_ergebnis[2] = {-1, -1};
    static inline int s_weiter[2] = {-1, -1};
    static inline pid_t s_kind = -1;
    static inline QString s_datei;

    // The second program, a child process, opens the file and reports its right; it
    // keeps the file open until the test lets it end.
    static void zweitesOeffnen() {
        TProjectStatusManager::NachUrteilHook = nullptr;
        s_kind = ::fork();
        if (s_kind != 0)
            return;
        ::close(s_ergebnis[0]);
        ::close(s_weiter[1]);
        // The inherited descriptor is the first program's lock, not this one's.
        JahrgangSperreFreigeben();
        ProjektWechseln(QString(), s_datei);
        const char recht = static_cast<char>(JahrgangRecht);
        [[maybe_unused]] const ssize_t n = ::write(s_ergebnis[1], &recht, 1);
        char c = 0;
        while (::read(s_weiter[0], &c, 1) > 0) {
        }
        ::_exit(0);
    }

    // The first program, right after its judgement, gives the second time to open.
    static void urteilHalten() {
        zweitesOeffnen();
        struct pollfd p {
            s_ergebnis[0], POLLIN, 0
        };
        ::poll(&p, 1, 1500);
    }

    // The right of the second program (1 read-only, 2 editing), or -1.
    static int zweitesRecht() {
        struct pollfd p {
            s_ergebnis[0], POLLIN, 0
        };
        char recht = -1;
        if (::poll(&p, 1, 20000) != 1 || ::read(s_ergebnis[0], &recht, 1) != 1)
            return -1;
        return recht;
    }

    static void zweitesBeenden() {
        ::close(s_weiter[1]);
        int status = 0;
        if (s_kind > 0)
            ::waitpid(s_kind, &status, 0);
        ::close(s_ergebnis[0]);
    }
};

TEST_F(OpenByFileLockRace, OnlyOneOfTwoSimultaneousOpeningsEdits) {
    ASSERT_EQ(::pipe(s_ergebnis), 0);
    ASSERT_EQ(::pipe(s_weiter), 0);
    s_datei = jahrgang10;
    TProjectStatusManager::NachUrteilHook = &OpenByFileLockRace::urteilHalten;
    laufen(jahrgang10, [&](THauptForm&) {
        ::close(s_ergebnis[1]);
        ::close(s_weiter[0]);
        ASSERT_GT(s_kind, 0);
        const int erstes = JahrgangRecht;
        const int zweites = zweitesRecht();
        EXPECT_EQ((erstes == 2) + (zweites == 2), 1) << erstes << " " << zweites;
        EXPECT_EQ((erstes == 1) + (zweites == 1), 1) << erstes << " " << zweites;
        zweitesBeenden();
    });
    TProjectStatusManager::NachUrteilHook = nullptr;
}

} // namespace
