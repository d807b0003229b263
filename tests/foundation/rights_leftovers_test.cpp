// What a stopped save of the rights files leaves is put in place or acted upon only
// where nobody could have made it who may not write the file it stands for: planted
// leftovers of another account (its own file, a link, a named pipe, a folder, a
// second name, a second name freed by the owner's own save) change nothing, and a
// save of either account killed between its renames is still undone.
#include "foundation/files/atomic_file.h"
#include "tests/foundation/rights_files_world.h"
#include "tests/support/effective_account.h"

#include <fcntl.h>

namespace {

class RightsLeftovers : public RightsFilesTrust {
protected:
    void dateienAnlegen() {
        RightsFilesTrust::dateienAnlegen();
        // The log root's saves made stays usable by the accounts. Its lock goes: one
        // every account may write counts for nothing, and the next writer makes it
        // anew with the rights of the files it guards.
        const QString log = ordner() + QStringLiteral("/Sicherheitsprotokoll.txt");
        if (QFileInfo::exists(log)) {
            EXPECT_EQ(::chmod(QFile::encodeName(log).constData(), 0666), 0);
        }
        QFile::remove(ordner() + QStringLiteral("/Rechte.lock"));
    }
    // A users file of its own, holding "fremd", and roles where "Gast" may do all.
    QByteArray fremdeBenutzer() const {
        const QString pfad = folder->root() + QStringLiteral("/fremd_benutzer.json");
        QFile::remove(pfad);
        TBenutzerVerwaltung b(pfad);
        bool neu = false;
        b.LadenAusJSON(neu);
        b.BenutzerHinzufuegen(
            std::make_unique<TBenutzer>(QStringLiteral("fremd"), true, QStringList(), QStringLiteral("pw"), QString()));
        b.SpeichernInJSON();
        return readFileBytes(pfad);
    }
    QByteArray fremdeRollen() const {
        const QString pfad = folder->root() + QStringLiteral("/fremd_rollen.json");
        QFile::remove(pfad);
        TRollenverwaltung r(pfad);
        r.LadenAusJSON();
        for (const QString& modul : TRollenverwaltung::AlleModule())
            r.ModulRechteSetzen(QStringLiteral("Gast"), modul, {QStringLiteral("Lesen"), QStringLiteral("Bearbeiten")});
        r.SpeichernInJSON();
        return readFileBytes(pfad);
    }
    void uebrigeEntfernen() const {
        for (const QString& name : uebrige()) {
            const QString pfad = ordner() + QLatin1Char('/') + name;
            if (!QFile::remove(pfad))
                QDir(pfad).removeRecursively();
        }
    }
};

enum class Art { Datei, Leer, Verweis, Pipe, Ordner, ZweiterName };

// One name planted beside the rights files by an account.
struct Pflanze {
    const char* name;
    Art art = Art::Leer;
    const Konto* von = &kDaemon;
};

void Pflanzen(const Pflanze& aPflanze, const QString& aOrdner, const QByteArray& aInhalt, const QString& aDraussen) {
    const QString pfad = aOrdner + QLatin1Char('/') + QString::fromLatin1(aPflanze.name);
    const QByteArray name = QFile::encodeName(pfad);
    const Konto& von = *aPflanze.von;
    switch (aPflanze.art) {
    case Art::Datei:
    case Art::Leer: {
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(aPflanze.art == Art::Datei ? aInhalt : QByteArray());
        f.close();
        ASSERT_TRUE(RechteSetzen(pfad, von.uid, von.gid, 0644));
        break;
    }
    case Art::Verweis:
        // A link out of the folder to a file of its own.
        ASSERT_TRUE(QFile::link(aDraussen, pfad));
        ASSERT_EQ(::lchown(name.constData(), von.uid, von.gid), 0);
        break;
    case Art::Pipe:
        ASSERT_EQ(::mkfifo(name.constData(), 0666), 0);
        ASSERT_EQ(::chown(name.constData(), von.uid, von.gid), 0);
        break;
    case Art::Ordner:
        ASSERT_TRUE(QDir().mkpath(pfad));
        ASSERT_EQ(::chown(name.constData(), von.uid, von.gid), 0);
        break;
    case Art::ZweiterName:
        // A second name of a file of the owner of the rights file it stands for.
        ASSERT_EQ(::link(QFile::encodeName(aDraussen).constData(), name.constData()), 0);
        break;
    }
}

} // namespace

// A sticky folder open to everyone (1777), "rollen.json" daemon's and "benutzer.json"
// nobody's 0600. The owner of one file plants leftovers of the other (or of his own
// as a signal that a save of both is at work); the next start, by root or by the
// owner of the other file, keeps both files as they were, removes neither, and the
// system log names what it did not use.
TEST_F(RightsLeftovers, LeftoversPlantedByTheOwnerOfTheOtherFileChangeNothing) {
    const struct {
        const char* fall;
        Pflanze pflanzen[2];
    } faelle[] = {
        {"daemon: its users kept, its roles at work", {{"benutzer.json.~alt", Art::Datei}, {"rollen.json.~neu"}}},
        {"daemon: the users marked missing", {{"benutzer.json.~fehlte"}, {"rollen.json.~neu"}}},
        {"nobody: its roles kept, its users at work",
         {{"rollen.json.~alt", Art::Datei, &kNobody}, {"benutzer.json.~neu", Art::Leer, &kNobody}}},
        {"nobody: the roles marked missing",
         {{"rollen.json.~fehlte", Art::Leer, &kNobody}, {"benutzer.json.~neu", Art::Leer, &kNobody}}},
        {"a link out of the folder", {{"benutzer.json.~alt", Art::Verweis}, {"rollen.json.~neu"}}},
        {"a named pipe", {{"benutzer.json.~alt", Art::Pipe}, {"rollen.json.~neu"}}},
        {"a folder", {{"benutzer.json.~alt", Art::Ordner}, {"rollen.json.~neu"}}},
        {"a second name of the owner's own file", {{"benutzer.json.~alt", Art::ZweiterName}, {"rollen.json.~neu"}}},
    };
    ASSERT_TRUE(RechteSetzen(ordner(), 0, 0, 01777));
    const QString draussen = folder->root() + QStringLiteral("/draussen.json");
    for (const auto& f : faelle) {
        for (const Konto* startet : {&kRoot, &kNobody}) {
            SCOPED_TRACE(std::string(f.fall) + ", started by " + startet->name);
            uebrigeEntfernen();
            dateienAnlegen();
            ASSERT_TRUE(RechteSetzen(rollen(), kDaemon.uid, kDaemon.gid, 0644));
            ASSERT_TRUE(RechteSetzen(benutzer(), kNobody.uid, kNobody.gid, 0600));
            const QByteArray rollenVorher = readFileBytes(rollen());
            const QByteArray benutzerVorher = readFileBytes(benutzer());
            const Pflanze& erste = f.pflanzen[0];
            const QByteArray inhalt = QString::fromLatin1(erste.name).startsWith(QStringLiteral("rollen"))
                                          ? fremdeRollen()
                                          : fremdeBenutzer();
            QFile::remove(draussen);
            folder->writeFile(QStringLiteral("draussen.json"), inhalt);
            // The second name is one of a file of the owner of "benutzer.json".
            const Konto& draussenVon = erste.art == Art::ZweiterName ? kNobody : *erste.von;
            ASSERT_TRUE(RechteSetzen(draussen, draussenVon.uid, draussenVon.gid, 0600));
            for (const Pflanze& p : f.pflanzen)
                Pflanzen(p, ordner(), inhalt, draussen);
            const QStringList gepflanzt = uebrige();
            folder->syslog.entries.clear();

            if (startet == &kRoot) {
                EXPECT_EQ(rechtedateiLaden(rollen()), QStringLiteral("<keine Meldung>"));
                EXPECT_EQ(readFileBytes(benutzer()), benutzerVorher) << "a planted file was taken for the users";
                EXPECT_GE(syslogNennt(ordner() + QLatin1Char('/') + QString::fromLatin1(erste.name)), 1)
                    << "the system log does not name the planted file";
            } else {
                // nobody's own save of the users: the earlier users and the new one.
                ASSERT_TRUE(alsKonto(kNobody, QStringLiteral("benutzer"), QStringLiteral("vonNobody")));
                TBenutzerVerwaltung b(benutzer());
                bool neu = false;
                b.LadenAusJSON(neu);
                EXPECT_NE(b.BenutzerSuchen(QStringLiteral("alt")), nullptr) << "the users were replaced";
                EXPECT_NE(b.BenutzerSuchen(QStringLiteral("vonNobody")), nullptr);
                EXPECT_EQ(b.BenutzerSuchen(QStringLiteral("fremd")), nullptr) << "the planted users were taken";
                EXPECT_EQ(RechteVon(benutzer()).uid, kNobody.uid);
            }
            EXPECT_EQ(readFileBytes(rollen()), rollenVorher) << "a planted file was taken for the roles";
            EXPECT_EQ(RechteVon(rollen()).uid, kDaemon.uid);
            EXPECT_EQ(RechteVon(rollen()).modus, mode_t(0644));
            EXPECT_EQ(readFileBytes(draussen), inhalt);
        }
    }
}

// A sticky group folder: daemon gives two of nobody's work files of the group (0660)
// the names of kept rights files while they are still nobody's; nobody's own saves
// of the work files leave those names as the files' only names, still nobody's, and
// daemon writes its roles into them through the group. The next start never puts
// them in place, nor removes the users for a mark made so.
TEST_F(RightsLeftovers, ASecondNameFreedByTheOwnersOwnSaveIsNeverPutInPlace) {
    const struct {
        const char* fall;
        const char* gehalten;
        const char* arbeit;
    } faelle[] = {
        {"the roles kept", "rollen.json.~alt", "benutzer.json.~neu"},
        {"the users marked missing", "benutzer.json.~fehlte", "rollen.json.~neu"},
    };
    ASSERT_TRUE(RechteSetzen(ordner(), 0, m_staff, 01770));
    const QString lehrer = ordner() + QStringLiteral("/Lehrer.json");
    const QString grund = ordner() + QStringLiteral("/Grund.ini");
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        uebrigeEntfernen();
        dateienAnlegen();
        for (const QString& datei : {rollen(), benutzer()})
            ASSERT_TRUE(RechteSetzen(datei, kNobody.uid, m_staff, 0640));
        const QByteArray rollenVorher = readFileBytes(rollen());
        const QByteArray benutzerVorher = readFileBytes(benutzer());
        ASSERT_TRUE(alsKonto(kNobody, QStringLiteral("tabelle"), QStringLiteral("eins"), 007));
        ASSERT_TRUE(alsKonto(kNobody, QStringLiteral("grund"), QStringLiteral("eins"), 007));
        for (const QString& datei : {lehrer, grund})
            ASSERT_TRUE(RechteSetzen(datei, kNobody.uid, m_staff, 0660));
        const QString gehalten = ordner() + QLatin1Char('/') + QString::fromLatin1(f.gehalten);
        const QString arbeit = ordner() + QLatin1Char('/') + QString::fromLatin1(f.arbeit);
        ASSERT_EQ(::link(QFile::encodeName(lehrer).constData(), QFile::encodeName(gehalten).constData()), 0);
        ASSERT_EQ(::link(QFile::encodeName(grund).constData(), QFile::encodeName(arbeit).constData()), 0);
        ASSERT_TRUE(alsKonto(kNobody, QStringLiteral("tabelle"), QStringLiteral("zwei"), 007));
        ASSERT_TRUE(alsKonto(kNobody, QStringLiteral("grund"), QStringLiteral("zwei"), 007));
        struct stat info {};
        ASSERT_EQ(::lstat(QFile::encodeName(gehalten).constData(), &info), 0);
        ASSERT_EQ(info.st_nlink, nlink_t(1)) << "nobody's save did not free the name";
        ASSERT_EQ(info.st_uid, kNobody.uid);
        ASSERT_EQ(info.st_mode & 0777, mode_t(0660));
        // What daemon writes through the group (the file stays nobody's).
        {
            QFile datei(gehalten);
            ASSERT_TRUE(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
            datei.write(QString::fromLatin1(f.gehalten).startsWith(QStringLiteral("rollen")) ? fremdeRollen()
                                                                                             : QByteArray());
        }
        folder->syslog.entries.clear();

        EXPECT_EQ(rechtedateiLaden(rollen()), QStringLiteral("<keine Meldung>"));
        EXPECT_EQ(readFileBytes(rollen()), rollenVorher) << "daemon's roles were put in place";
        EXPECT_EQ(readFileBytes(benutzer()), benutzerVorher) << "the users were removed";
        for (const QString& datei : {rollen(), benutzer()}) {
            EXPECT_EQ(RechteVon(datei).uid, kNobody.uid);
            EXPECT_EQ(RechteVon(datei).modus, mode_t(0640)) << datei.toStdString();
        }
        EXPECT_GE(syslogNennt(gehalten), 1) << "the system log does not name the planted file";
    }
}

// A save of both files killed between its renames, by the account that owns both
// in the folder open to everyone, or by root over files of two accounts: the next
// start puts both back as they were, with their owners and modes, and nothing stays.
TEST_F(RightsLeftovers, ASaveOfEitherAccountKilledBetweenItsRenamesIsStillUndone) {
    const struct {
        const Konto* eigentuemerRollen;
        const Konto* eigentuemerBenutzer;
        const Konto* speichert;
        const Konto* ordnerVon; // the folder 1777 root's, or 0755 the account's own
    } faelle[] = {
        {&kDaemon, &kDaemon, &kDaemon, &kRoot},
        {&kNobody, &kNobody, &kNobody, &kRoot},
        {&kDaemon, &kNobody, &kRoot, &kRoot},
        {&kNobody, &kNobody, &kNobody, &kNobody},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string("saved by ") + f.speichert->name + " in a folder of " + f.ordnerVon->name);
        const Konto& o = *f.ordnerVon;
        ASSERT_TRUE(RechteSetzen(ordner(), o.uid, o.gid, o.uid == 0 ? 01777 : 0755));
        uebrigeEntfernen();
        dateienAnlegen();
        ASSERT_TRUE(RechteSetzen(rollen(), f.eigentuemerRollen->uid, f.eigentuemerRollen->gid, 0644));
        ASSERT_TRUE(RechteSetzen(benutzer(), f.eigentuemerBenutzer->uid, f.eigentuemerBenutzer->gid, 0600));
        const QByteArray rollenVorher = readFileBytes(rollen());
        const QByteArray benutzerVorher = readFileBytes(benutzer());

        ASSERT_TRUE(alsKontoGetoetet(*f.speichert, QStringLiteral("umbenennen"), QStringLiteral("Halb"), 022,
                                     {{"TAVENO_ZWISCHEN_ABBRECHEN", "1"}}));
        ASSERT_NE(readFileBytes(rollen()), rollenVorher) << "stopped before the first rename";
        folder->syslog.entries.clear();
        EXPECT_EQ(rechtedateiLaden(rollen()), QStringLiteral("<keine Meldung>"));
        EXPECT_EQ(readFileBytes(rollen()), rollenVorher);
        EXPECT_EQ(readFileBytes(benutzer()), benutzerVorher);
        EXPECT_EQ(RechteVon(rollen()).uid, f.eigentuemerRollen->uid);
        EXPECT_EQ(RechteVon(benutzer()).uid, f.eigentuemerBenutzer->uid);
        EXPECT_EQ(RechteVon(rollen()).modus, mode_t(0644));
        EXPECT_TRUE(uebrige().isEmpty()) << uebrige().join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(syslogNennt(QStringLiteral(".~")), 0) << "the save's own file taken for a planted one";
    }
}

// An account that may not use the lock cannot take it and so decides nothing: what
// root's stopped save left stays for root, the system log says so, and the roles are
// read as they stand. Root's next start then puts them back.
TEST_F(RightsLeftovers, WithoutTheRightToDecideTheLeftoversStayAndTheFileIsReadAsItStands) {
    ASSERT_TRUE(RechteSetzen(ordner(), 0, m_staff, 0755));
    dateienAnlegen();
    for (const QString& datei : {rollen(), benutzer()})
        ASSERT_TRUE(RechteSetzen(datei, 0, m_staff, 0644));
    const QByteArray gehalten = readFileBytes(rollen());
    ASSERT_TRUE(alsKontoGetoetet(kRoot, QStringLiteral("umbenennen"), QStringLiteral("Halb"), 022,
                                 {{"TAVENO_ZWISCHEN_ABBRECHEN", "1"}}));
    const QByteArray rollenVorher = readFileBytes(rollen());
    ASSERT_NE(rollenVorher, gehalten) << "stopped before the first rename";
    ASSERT_TRUE(RechteSetzen(ordner() + QStringLiteral("/Rechte.lock"), 0, 0, 0600));
    const QStringList liegen = uebrige();
    folder->syslog.entries.clear();
    {
        WirksamesKonto nobody(kNobody.uid, kNobody.gid);
        EXPECT_EQ(rechtedateiLaden(rollen()), QStringLiteral("<keine Meldung>"));
    }
    EXPECT_EQ(readFileBytes(rollen()), rollenVorher);
    EXPECT_EQ(uebrige(), liegen);
    EXPECT_GE(syslogNennt(QStringLiteral("bleibt liegen")), 1) << "the system log does not say why";

    EXPECT_EQ(rechtedateiLaden(rollen()), QStringLiteral("<keine Meldung>"));
    EXPECT_EQ(readFileBytes(rollen()), gehalten) << "root's own stopped save was not undone";
    EXPECT_EQ(syslogNennt(QStringLiteral(".~")), 0) << "the save's own file taken for a planted one";
    EXPECT_TRUE(uebrige().isEmpty()) << uebrige().join(QLatin1Char(' ')).toStdString();
}

// A sticky group folder, the rights files nobody's own, the group may only read them.
// An access list that lets daemon write the kept roles of nobody's own stopped save
// makes them untrusted; one that lets daemon write "rollen.json" itself does not make
// kept roles daemon planted a save's: no save recorded them.
TEST_F(RightsLeftovers, AnAccessListCountsOnTheLeftoverAndOnTheFile) {
    const struct {
        const char* fall;
        bool listeDerDatei;
        const char* grund;
    } faelle[] = {{"daemon may write nobody's kept roles", false, "das Konto \"daemon\" darf sie schreiben"},
                  {"daemon may write the roles", true, "keine Speicherung dieses Programms hat sie hinterlassen"}};
    ASSERT_TRUE(RechteSetzen(ordner(), 0, m_staff, 01770));
    const QString alt = rollen() + QStringLiteral(".~alt");
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        uebrigeEntfernen();
        dateienAnlegen();
        for (const QString& datei : {rollen(), benutzer()})
            ASSERT_TRUE(RechteSetzen(datei, kNobody.uid, kNobody.gid, 0640));
        if (f.listeDerDatei) {
            folder->writeFile(QStringLiteral("Programm/Daten/rollen.json.~alt"), fremdeRollen());
            ASSERT_TRUE(RechteSetzen(alt, kDaemon.uid, kDaemon.gid, 0600));
            ASSERT_TRUE(ListeGeben(rollen(), {{0x01, 6}, {0x02, 6, kDaemon.uid}, {0x04, 4}, {0x10, 6}, {0x20, 0}}));
            const QString temp = folder->writeFile(QStringLiteral("Programm/Daten/benutzer.json.~neu"), "");
            ASSERT_TRUE(RechteSetzen(temp, kNobody.uid, kNobody.gid, 0600));
        } else {
            ASSERT_TRUE(alsKontoGetoetet(kNobody, QStringLiteral("umbenennen"), QStringLiteral("Halb"), 022,
                                         {{"TAVENO_ZWISCHEN_ABBRECHEN", "1"}}));
            ASSERT_TRUE(ListeGeben(alt, {{0x01, 6}, {0x02, 6, kDaemon.uid}, {0x04, 0}, {0x10, 6}, {0x20, 0}}));
        }
        const QByteArray rollenVorher = readFileBytes(rollen());
        folder->syslog.entries.clear();

        EXPECT_EQ(rechtedateiLaden(rollen()), QStringLiteral("<keine Meldung>"));
        EXPECT_EQ(readFileBytes(rollen()), rollenVorher) << "kept roles daemon may have written were put in place";
        EXPECT_EQ(syslogNennt(alt), 1);
        EXPECT_GE(syslogNennt(QString::fromUtf8(f.grund)), 1);
    }
}
