// Two programs edit the users or the roles on one data folder: a save writes only
// over the file as its program last read or wrote it, so nothing another program
// saved meanwhile is lost or undone; the later one is told and then holds the file
// as it now stands.
#include "foundation/core/error.h"
#include "foundation/users/rights_files.h"
#include "tests/foundation/users_fixture.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <functional>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Text that a refused save's message must contain. Both concurrent-save tests check for it next to
// the file's path.
const QString kGeaendert = QStringLiteral("inzwischen von einem anderen Programm geändert");

// Fixture for two managers on one data folder. Its helpers read the files through fresh managers
// of their own, so a check sees what is on disk, not what the managers under test hold in memory.
class SharedRightsSave : public UsersWorld {
protected:
    QString benutzerDatei() const { return dataFile(QStringLiteral("benutzer.json")); }
    QString rollenDatei() const { return dataFile(QStringLiteral("rollen.json")); }

    // "Admin", "Gast" and "alt" in the users file.
    void benutzerAnlegen() const {
        // The users file is loaded and saved through its own manager, so "alt" (role "Gast") is
        // added to whatever the load yields.
        TBenutzerVerwaltung v(benutzerDatei());
        bool neu = false;
        v.LadenAusJSON(neu);
        v.BenutzerHinzufuegen(std::make_unique<TBenutzer>(
            QStringLiteral("alt"), false, QStringList{QStringLiteral("Gast")}, QStringLiteral("pw"), QString()));
        v.SpeichernInJSON();
    }
    // The order follows AlleBenutzer. QStringList comparison is order-sensitive, so the tests also
    // check that added users come last, e.g. "vonB" before "vonA".
    static QStringList namen(const TBenutzerVerwaltung& v) {
        QStringList liste;
        for (const TBenutzer* b : v.AlleBenutzer())
            liste.append(b->FName);
        return liste;
    }
    // A new manager on the file each time, so the result is independent of the managers a and b
    // the tests hold.
    QStringList namenInDatei() const {
        TBenutzerVerwaltung v(benutzerDatei());
        bool neu = false;
        v.LadenAusJSON(neu);
        return namen(v);
    }
    QStringList rollenInDatei() const {
        TRollenverwaltung r(rollenDatei());
        r.LadenAusJSON();
        return r.AlleRollen();
    }
    // The log lines whose details start with aDetails.
    int logZeilenZu(const QString& aDetails) const {
        // Counts field-7 matches exactly or followed by a comma. For aDetails "Benutzer: alt",
        // both "Benutzer: alt" and "Benutzer: alt, …" count, but "Benutzer: alter" does not.
        int n = 0;
        for (const QString& details : logField(7))
            n += details == aDetails || details.startsWith(aDetails + QLatin1Char(',')) ? 1 : 0;
        return n;
    }
};

using BenutzerAenderung = std::function<void(TBenutzerVerwaltung&)>;
using RollenAenderung = std::function<void(TRollenverwaltung&)>;

// The lambda keeps the pointer, not a copy. Every caller passes a string literal, which lives for
// the whole program, so the stored changes stay valid.
BenutzerAenderung hinzu(const char* name) {
    return [name](TBenutzerVerwaltung& v) {
        v.BenutzerHinzufuegen(std::make_unique<TBenutzer>(QString::fromLatin1(name), false, QStringList(),
                                                          QStringLiteral("pw"), QString()));
    };
}

BenutzerAenderung weg(const char* name) {
    return [name](TBenutzerVerwaltung& v) { v.BenutzerEntfernen(QString::fromLatin1(name)); };
}

RollenAenderung rolleHinzu(const char* name) {
    return [name](TRollenverwaltung& r) { r.RolleHinzufuegen(QString::fromLatin1(name)); };
}

RollenAenderung rolleWeg(const char* name) {
    return [name](TRollenverwaltung& r) { r.RolleLoeschen(QString::fromLatin1(name)); };
}

} // namespace

TEST_F(SharedRightsSave, TwoUserManagementsNeverUndoEachOthersSave) {
    const QStringList basis = {QStringLiteral("Admin"), QStringLiteral("Gast")};
    const struct {
        const char* fall;
        BenutzerAenderung erste;  // saved first
        BenutzerAenderung zweite; // saved second, over the state both loaded
        const char* zweiterName;  // the user the second change is about
        QStringList nachErster;   // the file after the first save, also after the refused second
        QStringList nachWiederholung;
    } faelle[] = {
        {"add/add", hinzu("vonB"), hinzu("vonA"), "vonA",
         basis + QStringList{QStringLiteral("alt"), QStringLiteral("vonB")},
         basis + QStringList{QStringLiteral("alt"), QStringLiteral("vonB"), QStringLiteral("vonA")}},
        {"remove/add", weg("alt"), hinzu("vonB"), "vonB", basis, basis + QStringList{QStringLiteral("vonB")}},
        {"add/remove", hinzu("vonB"), weg("alt"), "alt",
         basis + QStringList{QStringLiteral("alt"), QStringLiteral("vonB")},
         basis + QStringList{QStringLiteral("vonB")}},
    };
    // Each case starts from a freshly written users file and an empty log, so counts and bytes
    // from one case do not leak into the next.
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        QFile::remove(benutzerDatei());
        benutzerAnlegen();
        QFile::remove(dataFile(QStringLiteral("Sicherheitsprotokoll.txt")));
        // Both managers load the same state before either saves. This is how the test models two
        // programs working on one folder.
        TBenutzerVerwaltung a(benutzerDatei());
        TBenutzerVerwaltung b(benutzerDatei());
        bool neu = false;
        a.LadenAusJSON(neu);
        b.LadenAusJSON(neu);

        // The first save goes over the state b loaded, which is still the file on disk, so it must
        // succeed.
        f.erste(b);
        b.SpeichernInJSON();
        ASSERT_EQ(namenInDatei(), f.nachErster);
        // Taken after b's save, so the comparison below counts only lines added by a's refused
        // save.
        const qsizetype logVorher = logLines().size();
        const QByteArray dateiVorher = readFileBytes(benutzerDatei());

        // a's change is based on the state before b's save, so its save must be refused and leave
        // the file untouched.
        f.zweite(a);
        const QString meldung = MeldungVon([&] { a.SpeichernInJSON(); });
        EXPECT_TRUE(meldung.contains(kGeaendert)) << meldung.toStdString();
        EXPECT_TRUE(meldung.contains(benutzerDatei())) << meldung.toStdString();
        EXPECT_EQ(readFileBytes(benutzerDatei()), dateiVorher) << "written over the other's save";
        // After the refusal, a holds the file as it now stands and its own change is gone. For
        // "add/add", a lists Admin, Gast, alt, vonB, without vonA.
        EXPECT_EQ(namen(a), f.nachErster) << "the refused program does not hold the file as it now stands";
        EXPECT_EQ(logLines().size(), logVorher) << "a change that was not saved is logged";

        // Repeated on the state it now holds, the change is saved and logged once.
        f.zweite(a);
        EXPECT_EQ(MeldungVon([&] { a.SpeichernInJSON(); }), QStringLiteral("<keine Meldung>"));
        EXPECT_EQ(namenInDatei(), f.nachWiederholung);
        // Exactly one line for this user. For "add/remove" the details start with "Benutzer: alt",
        // and the refused attempt must have added none.
        EXPECT_EQ(logZeilenZu(QStringLiteral("Benutzer: ") + QString::fromLatin1(f.zweiterName)), 1);
    }
}

TEST_F(SharedRightsSave, TwoRoleManagementsNeverUndoEachOthersSave) {
    const QStringList basis = {QStringLiteral("Administrator"), QStringLiteral("Gast"),
                               QStringLiteral("Stundenplaner"), QStringLiteral("Vertretungsplaner"),
                               QStringLiteral("Oberstufe"),     QStringLiteral("Sekretariat")};
    const struct {
        const char* fall;
        RollenAenderung erste;
        RollenAenderung zweite;
        const char* zweiterName;
        QStringList nachErster;
        QStringList nachWiederholung;
    } faelle[] = {
        {"add/add", rolleHinzu("vonB"), rolleHinzu("vonA"), "vonA",
         basis + QStringList{QStringLiteral("Alt"), QStringLiteral("vonB")},
         basis + QStringList{QStringLiteral("Alt"), QStringLiteral("vonB"), QStringLiteral("vonA")}},
        {"remove/add", rolleWeg("Alt"), rolleHinzu("vonB"), "vonB", basis, basis + QStringList{QStringLiteral("vonB")}},
        {"add/remove", rolleHinzu("vonB"), rolleWeg("Alt"), "Alt",
         basis + QStringList{QStringLiteral("Alt"), QStringLiteral("vonB")},
         basis + QStringList{QStringLiteral("vonB")}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        QFile::remove(rollenDatei());
        {
            // The block limits the creating manager's life to the setup, before a and b load.
            TRollenverwaltung anlegen(rollenDatei());
            anlegen.LadenAusJSON();
            anlegen.RolleHinzufuegen(QStringLiteral("Alt"));
            anlegen.SpeichernInJSON();
        }
        QFile::remove(dataFile(QStringLiteral("Sicherheitsprotokoll.txt")));
        TRollenverwaltung a(rollenDatei());
        TRollenverwaltung b(rollenDatei());
        a.LadenAusJSON();
        b.LadenAusJSON();

        f.erste(b);
        b.SpeichernInJSON();
        ASSERT_EQ(rollenInDatei(), f.nachErster);
        const QByteArray dateiVorher = readFileBytes(rollenDatei());

        f.zweite(a);
        const QString meldung = MeldungVon([&] { a.SpeichernInJSON(); });
        EXPECT_TRUE(meldung.contains(kGeaendert)) << meldung.toStdString();
        EXPECT_TRUE(meldung.contains(rollenDatei())) << meldung.toStdString();
        EXPECT_EQ(readFileBytes(rollenDatei()), dateiVorher) << "written over the other's save";
        EXPECT_EQ(a.AlleRollen(), f.nachErster) << "the refused program does not hold the file as it now stands";
        // The log was removed before a and b loaded, so the one line is b's save.
        EXPECT_EQ(logLines().size(), 1) << "a change that was not saved is logged";

        f.zweite(a);
        EXPECT_EQ(MeldungVon([&] { a.SpeichernInJSON(); }), QStringLiteral("<keine Meldung>"));
        EXPECT_EQ(rollenInDatei(), f.nachWiederholung);
        EXPECT_EQ(logZeilenZu(QStringLiteral("Rolle: ") + QString::fromLatin1(f.zweiterName)), 1);
    }
}

// A sign-in's renewal of an old hash writes the file itself; the program's next
// save goes over that write without a refusal.
TEST_F(SharedRightsSave, ASaveAfterTheProgramsOwnHashRenewalGoesThrough) {
    benutzerAnlegen();
    {
        // A separate manager writes the old hash, so v loads "alt" with it and
        // HatAltenPasswortHash holds.
        TBenutzerVerwaltung alt(benutzerDatei());
        bool neu = false;
        alt.LadenAusJSON(neu);
        // The MD5 form of earlier versions, of "hola".
        alt.BenutzerSuchen(QStringLiteral("alt"))->FPasswortHash = QStringLiteral("4D7772F0C9EE65C4313216E308D7C190");
        alt.SpeichernInJSON();
    }
    TBenutzerVerwaltung v(benutzerDatei());
    bool neu = false;
    v.LadenAusJSON(neu);
    ASSERT_TRUE(v.BenutzerSuchen(QStringLiteral("alt"))->HatAltenPasswortHash());
    // The renewal writes the file itself. The save after it must count that write as the manager's
    // own, not as another program's change.
    v.PasswortHashErneuern(QStringLiteral("alt"), QStringLiteral("hola"));
    ASSERT_FALSE(v.BenutzerSuchen(QStringLiteral("alt"))->HatAltenPasswortHash());
    hinzu("danach")(v);
    EXPECT_EQ(MeldungVon([&] { v.SpeichernInJSON(); }), QStringLiteral("<keine Meldung>"));
    EXPECT_TRUE(namenInDatei().contains(QStringLiteral("danach")));
}

namespace {

// A role renamed in the roles and in its users is one change: both files take it or
// neither does, whatever stops the second.
class SharedRightsTogether : public SharedRightsSave {
protected:
    // "alt" gets the role "Sekretariat" before loadGlobals, so the global managers load it. The
    // log is removed so tests can expect it empty. Both files' bytes and the roles file's inode
    // are kept for later comparison.
    void SetUp() override {
        SharedRightsSave::SetUp();
        {
            TBenutzerVerwaltung v(benutzerDatei());
            bool neu = false;
            v.LadenAusJSON(neu);
            v.BenutzerHinzufuegen(std::make_unique<TBenutzer>(QStringLiteral("alt"), false,
                                                              QStringList{QStringLiteral("Sekretariat")},
                                                              QStringLiteral("pw"), QString()));
            v.SpeichernInJSON();
        }
        loadGlobals();
        QFile::remove(dataFile(QStringLiteral("Sicherheitsprotokoll.txt")));
        rollenVorher = readFileBytes(rollenDatei());
        benutzerVorher = readFileBytes(benutzerDatei());
        rollenInode = inode(rollenDatei());
    }
    void TearDown() override {
        // The hook is cleared so no lambda that captures a finished test's locals stays installed.
        RechtedateiVorErsetzen = nullptr;
        SharedRightsSave::TearDown();
    }
    static void umbenennen() {
        // Both global managers take the rename before any save. The tests then write both files
        // with RollenUndBenutzerSpeichern.
        Rollenverwaltung->RolleUmbenennen(QStringLiteral("Sekretariat"), QStringLiteral("Büro"));
        Benutzerverwaltung->RolleUmbenennen(QStringLiteral("Sekretariat"), QStringLiteral("Büro"));
    }
    // Returns 0 when stat fails. Comparing inodes tells the original roles file put back apart
    // from a new file with equal bytes.
    static ino_t inode(const QString& aDatei) {
        struct stat info {};
        return ::stat(QFile::encodeName(aDatei).constData(), &info) == 0 ? info.st_ino : 0;
    }
    // Names in the data folder beside the two files that start with theirs.
    QStringList uebrige() const {
        // The "?*" in the patterns needs at least one character after the file's own name, so only
        // leftovers such as "rollen.json.~alt" match. Hidden and System make dot-names and special
        // entries count too.
        QStringList namen = QDir(folder->dataFolder())
                                .entryList({QStringLiteral("rollen.json?*"), QStringLiteral("benutzer.json?*")},
                                           QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        return namen;
    }

    QByteArray rollenVorher;
    QByteArray benutzerVorher;
    ino_t rollenInode = 0;
};

} // namespace

TEST_F(SharedRightsTogether, ARenamedRoleLandsInBothFilesOrInNeither) {
    const QString benutzerOrdner = benutzerDatei();
    const struct {
        const char* fall;
        // Runs before each rename (1 the first); may throw.
        std::function<void(int)> vorErsetzen;
        const char* meldung;
    } faelle[] = {
        {"the users file became a folder",
         [&](int) {
             // Returns once the path is no longer a file, so later calls of the hook change
             // nothing. The "drin" entry makes the folder non-empty.
             if (!QFileInfo(benutzerOrdner).isFile())
                 return;
             QFile::remove(benutzerOrdner);
             QDir().mkpath(benutzerOrdner + QStringLiteral("/drin"));
         },
         "kann nicht geschrieben werden. Grund: sie ist ein Ordner. Die Änderung wurde deshalb auch in"},
        {"the program stops between the renames",
         [](int aNr) {
             // Throws at the second replacement, after the first file has taken its place. This is
             // the half-done state that must be rolled back.
             if (aNr == 2)
                 throw Fehler(QStringLiteral("angehalten"));
         },
         "angehalten"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        umbenennen();
        int nr = 0;
        // nr restarts at 0 for each case, so the lambda sees 1 at the first replacement.
        RechtedateiVorErsetzen = [&] { f.vorErsetzen(++nr); };
        const QString meldung = MeldungVon([] { RollenUndBenutzerSpeichern(); });
        // Cleared before the repeated save below, which must run without interference.
        RechtedateiVorErsetzen = nullptr;
        EXPECT_TRUE(meldung.contains(QString::fromUtf8(f.meldung))) << meldung.toStdString();
        EXPECT_EQ(readFileBytes(rollenDatei()), rollenVorher) << "the roles took the change alone";
        // The roles file must be the same file restored, not a rewritten copy.
        EXPECT_EQ(inode(rollenDatei()), rollenInode) << "the roles file was not put back as it was";
        // Only the folder case leaves a folder at the users file's path. It is removed and the old
        // bytes are written back before the comparison.
        if (QFileInfo(benutzerOrdner).isDir()) {
            EXPECT_TRUE(meldung.contains(benutzerDatei())) << meldung.toStdString();
            EXPECT_TRUE(meldung.contains(rollenDatei())) << meldung.toStdString();
            ASSERT_TRUE(QDir(benutzerOrdner).removeRecursively());
            folder->writeFile(QStringLiteral("Programm/Daten/benutzer.json"), benutzerVorher);
        }
        EXPECT_EQ(readFileBytes(benutzerDatei()), benutzerVorher);
        EXPECT_TRUE(uebrige().isEmpty()) << uebrige().join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(logLines().isEmpty()) << "a change that was not saved is logged";

        // The change stays to be saved again, and then both files take it.
        EXPECT_EQ(MeldungVon([] { RollenUndBenutzerSpeichern(); }), QStringLiteral("<keine Meldung>"));
        // Index 5 is the sixth role. In the order Administrator, Gast, Stundenplaner,
        // Vertretungsplaner, Oberstufe, Sekretariat, that position is where "Büro" must now stand.
        EXPECT_EQ(rollenInDatei().mid(5, 1), QStringList{QStringLiteral("Büro")});
        TBenutzerVerwaltung gespeichert(benutzerDatei());
        bool neu = false;
        gespeichert.LadenAusJSON(neu);
        EXPECT_EQ(gespeichert.BenutzerSuchen(QStringLiteral("alt"))->FRollen, QStringList{QStringLiteral("Büro")});

        // Back to the start for the next case.
        folder->writeFile(QStringLiteral("Programm/Daten/rollen.json"), rollenVorher);
        folder->writeFile(QStringLiteral("Programm/Daten/benutzer.json"), benutzerVorher);
        QFile::remove(dataFile(QStringLiteral("Sicherheitsprotokoll.txt")));
        // Taken again because the next case compares against the file as just rewritten.
        rollenInode = inode(rollenDatei());
        // The managers reload, so the next case's rename starts from the restored files.
        Rollenverwaltung->NeuLaden();
        Benutzerverwaltung->NeuLaden();
    }
}

TEST_F(SharedRightsTogether, BothNewFilesAreWholeBeforeTheFirstTakesItsPlace) {
    // What a save that stopped between its renames kept of the roles goes.
    folder->writeFile(QStringLiteral("Programm/Daten/rollen.json.~alt"), rollenVorher);
    umbenennen();
    QStringList beimErsten;
    RechtedateiVorErsetzen = [&] {
        // Records only at the first replacement. Later calls leave the list as it was.
        if (!beimErsten.isEmpty())
            return;
        // Beside the users file, under a name of its own, its new text whole.
        for (const QString& name : uebrige())
            beimErsten.append(name + QLatin1Char('=') +
                              (readFileBytes(dataFile(name)).contains("\"Rollen\":[\"Büro\"]") ? QStringLiteral("neu")
                                                                                               : QStringLiteral("?")));
        // "rollen.json=alt" means the roles file was not yet replaced while the users file's new
        // text already stood whole under another name.
        beimErsten.append(QStringLiteral("rollen.json=") + (readFileBytes(rollenDatei()) == rollenVorher
                                                                ? QStringLiteral("alt")
                                                                : QStringLiteral("neu")));
    };
    EXPECT_EQ(MeldungVon([] { RollenUndBenutzerSpeichern(); }), QStringLiteral("<keine Meldung>"));
    const QString gesehen = beimErsten.join(QLatin1Char(' '));
    // The regex needs a name that starts with "benutzer.json", has at least one more non-space
    // character, and ends in "=neu".
    EXPECT_TRUE(gesehen.contains(QRegularExpression(QStringLiteral("\\bbenutzer\\.json\\S+=neu\\b"))))
        << gesehen.toStdString();
    EXPECT_TRUE(beimErsten.contains(QStringLiteral("rollen.json=alt"))) << gesehen.toStdString();
    EXPECT_TRUE(uebrige().isEmpty()) << uebrige().join(QLatin1Char(' ')).toStdString();
}

// The program killed between the renames: the next program that loads the roles, or
// the next save, finds both files as they stood before that save.
TEST_F(SharedRightsTogether, AProgramKilledBetweenTheRenamesLeavesNoHalfChange) {
    const struct {
        const char* fall;
        std::function<void()> danach;
        bool geaendert; // the change itself in both files afterwards
    } faelle[] = {
        {"the next start",
         [] {
             // A fresh manager loading the same path plays the part of the next program start.
             TRollenverwaltung rollen(Rollenverwaltung->Datei());
             rollen.LadenAusJSON();
         },
         false},
        {"the next save", [] { RollenUndBenutzerSpeichern(); }, true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        umbenennen();
        // The state is left as if the program had died between the renames. The next line confirms
        // the first rename took place, since the roles file already differs.
        ASSERT_TRUE(ZwischenDenUmbenennungenBeendet());
        ASSERT_NE(readFileBytes(rollenDatei()), rollenVorher) << "stopped before the first rename";

        f.danach();
        EXPECT_TRUE(uebrige().isEmpty()) << uebrige().join(QLatin1Char(' ')).toStdString();
        TBenutzerVerwaltung benutzer(benutzerDatei());
        bool neu = false;
        benutzer.LadenAusJSON(neu);
        const QString rolle = f.geaendert ? QStringLiteral("Büro") : QStringLiteral("Sekretariat");
        // "Sekretariat" after a plain load, "Büro" after the next save. In both cases the two
        // files agree.
        EXPECT_EQ(rollenInDatei().mid(5, 1), QStringList{rolle});
        EXPECT_EQ(benutzer.BenutzerSuchen(QStringLiteral("alt"))->FRollen, QStringList{rolle});
        // Only without the change must the files be byte-identical and the roles file the same
        // inode as before.
        if (!f.geaendert) {
            EXPECT_EQ(readFileBytes(rollenDatei()), rollenVorher);
            EXPECT_EQ(inode(rollenDatei()), rollenInode) << "not put back as it was";
            EXPECT_EQ(readFileBytes(benutzerDatei()), benutzerVorher);
        }

        folder->writeFile(QStringLiteral("Programm/Daten/rollen.json"), rollenVorher);
        folder->writeFile(QStringLiteral("Programm/Daten/benutzer.json"), benutzerVorher);
        rollenInode = inode(rollenDatei());
        // Both managers reload from the restored files before the next case renames again.
        Rollenverwaltung->NeuLaden();
        Benutzerverwaltung->NeuLaden();
    }
}
