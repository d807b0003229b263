// The journal of a save of both rights files counts only from a "Rechte.lock" that
// nobody could have written who may not write those files; one that another account
// made first is set aside and a new one made. A journal that cannot be read whole
// counts as none: nothing is removed for it, what a stopped save left is set aside,
// and the next save goes on. What was kept of a file comes back only with the
// digest the save recorded for it.
#include "foundation/files/leftover_journal.h"
#include "tests/foundation/rights_files_world.h"
#include "tests/support/effective_account.h"

#include <map>

namespace {

class JournalLockTrust : public RightsFilesTrust {
protected:
    QString sperre() const { return ordner() + QStringLiteral("/Rechte.lock"); }

    // Every name in the data folder given to aUid:aGid with aModus, as an
    // administrator's "chown -R" and "chmod" leave them.
    void allesGeben(uid_t aUid, gid_t aGid, mode_t aModus) const {
        for (const QString& name : QDir(ordner()).entryList(QDir::Files | QDir::Hidden | QDir::System))
            EXPECT_TRUE(RechteSetzen(ordner() + QLatin1Char('/') + name, aUid, aGid, aModus)) << name.toStdString();
    }
    // Writes aInhalt into the file at aPfad in place (its inode, owner and mode stay).
    static ::testing::AssertionResult ueberschreiben(const QString& aPfad, const QByteArray& aInhalt,
                                                     QIODevice::OpenMode aArt = QIODevice::Truncate) {
        QFile datei(aPfad);
        if (!datei.open(QIODevice::WriteOnly | aArt) || datei.write(aInhalt) != aInhalt.size())
            return ::testing::AssertionFailure() << "cannot write " << aPfad.toStdString();
        return ::testing::AssertionSuccess();
    }
    // A journal line as a save writes it.
    static QByteArray zeile(const QString& aName, const QByteArray& aInhalt) {
        return RestJournal::Pruefsumme(aInhalt) + ' ' + QFile::encodeName(aName) + '\n';
    }
    // The start of a program as aKonto: it loads the roles and the users.
    QString starten(const Konto& aKonto) const {
        WirksamesKonto konto(aKonto.uid, aKonto.gid);
        return rechtedateiLaden(rollen()) + rechtedateiLaden(benutzer());
    }
    ::testing::AssertionResult adminUnverfaelscht() const {
        TBenutzerVerwaltung b(benutzer());
        bool neu = false;
        b.LadenAusJSON(neu);
        const TBenutzer* admin = b.BenutzerSuchen(QStringLiteral("Admin"));
        if (!admin || admin->VerifyPassword(QStringLiteral("vonDaemon")))
            return ::testing::AssertionFailure() << "Admin signs in with daemon's password";
        if (!b.BenutzerSuchen(QStringLiteral("alt")))
            return ::testing::AssertionFailure() << "the other users are gone";
        return ::testing::AssertionSuccess();
    }
    // The rights files and every name beside them that starts with theirs, with its bytes.
    std::map<QString, QByteArray> inhalte() const {
        std::map<QString, QByteArray> namen;
        for (const QString& name :
             uebrige() + QStringList{QStringLiteral("rollen.json"), QStringLiteral("benutzer.json")})
            namen[name] = readFileBytes(ordner() + QLatin1Char('/') + name);
        return namen;
    }
    // The lock as it stands is one whose journal counts, made with the group and mode
    // of the rights files.
    ::testing::AssertionResult sperreVertraut() const {
        struct stat info {};
        if (::lstat(QFile::encodeName(sperre()).constData(), &info) != 0)
            return ::testing::AssertionFailure() << "no lock";
        for (const QString& datei : {rollen(), benutzer()}) {
            if (const QString grund = FremderRestGrund(info, sperre(), datei); !grund.isEmpty())
                return ::testing::AssertionFailure() << grund.toStdString();
        }
        const Rechte datei = RechteVon(benutzer());
        if (info.st_gid != datei.gid || (info.st_mode & 0777) != (datei.modus & 0666))
            return ::testing::AssertionFailure() << "group " << info.st_gid << ", mode " << std::oct << info.st_mode;
        return ::testing::AssertionSuccess();
    }
};

} // namespace

// A folder everyone may write into but nobody may replace another's file in (root's,
// sticky), nobody's rights files 0644: a "Rechte.lock" another account made before
// them, holding journal lines with the right digests of planted "benutzer.json.~alt"
// (Admin with daemon's password) and "rollen.json.~neu", the plants made to look like
// nobody's (his 0666 files daemon wrote, turned back to 0644). Started by root, or by
// nobody where he may set the lock aside: the users stay, the lock is set aside
// beside an earlier set-aside one, the plants too, and a save goes on. Where nobody
// may not set it aside (daemon's lock), his start reads the files as they stand and
// his save is refused naming the lock.
TEST_F(JournalLockTrust, ALockAnotherAccountCouldHaveWrittenCountsForNothing) {
    enum class Art { Daemons0666, Daemons0644, GruppeDarf, ListeLaesstDaemon };
    const struct {
        const char* fall;
        Art art;
        bool nobodyLegtBeiseite;
    } faelle[] = {
        {"daemon's 0666 lock", Art::Daemons0666, false},
        {"daemon's 0644 lock", Art::Daemons0644, false},
        {"nobody's lock the group staff may write", Art::GruppeDarf, true},
        {"nobody's 0644 lock whose access list lets daemon write", Art::ListeLaesstDaemon, true},
    };
    for (const auto& f : faelle) {
        for (const Konto* startet : {&kRoot, &kNobody}) {
            SCOPED_TRACE(std::string(f.fall) + ", started by " + startet->name);
            neuAnlegen(kRoot, 01777);
            allesGeben(kNobody.uid, kNobody.gid, 0644);
            const QByteArray fremd = daemonsBenutzer();
            const QByteArray rollenFremd = readFileBytes(rollen());
            for (const auto& [rest, inhalt] : {std::pair{alt(), fremd}, std::pair{neu(), rollenFremd}}) {
                ASSERT_TRUE(ueberschreiben(rest, inhalt));
                ASSERT_TRUE(RechteSetzen(rest, kNobody.uid, kNobody.gid, 0644));
            }
            ASSERT_TRUE(ueberschreiben(sperre(), zeile(QStringLiteral("benutzer.json.~alt"), fremd) +
                                                     zeile(QStringLiteral("rollen.json.~neu"), rollenFremd)));
            switch (f.art) {
            case Art::Daemons0666:
                ASSERT_TRUE(RechteSetzen(sperre(), kDaemon.uid, kDaemon.gid, 0666));
                break;
            case Art::Daemons0644:
                ASSERT_TRUE(RechteSetzen(sperre(), kDaemon.uid, kDaemon.gid, 0644));
                break;
            case Art::GruppeDarf:
                ASSERT_TRUE(RechteSetzen(sperre(), kNobody.uid, m_staff, 0664));
                break;
            case Art::ListeLaesstDaemon:
                ASSERT_TRUE(RechteSetzen(sperre(), kNobody.uid, kNobody.gid, 0644));
                ASSERT_TRUE(ListeGeben(sperre(), {{0x01, 6}, {0x02, 6, kDaemon.uid}, {0x04, 4}, {0x10, 6}, {0x20, 4}}));
                break;
            }
            const QString frueher = folder->writeFile(QStringLiteral("Programm/Daten/Rechte.lock.beiseite"), "früher");
            const QByteArray sperrInhalt = readFileBytes(sperre());
            const Rechte sperrRechte = RechteVon(sperre());
            const QByteArray benutzerVorher = readFileBytes(benutzer());
            const QByteArray rollenVorher = readFileBytes(rollen());
            folder->syslog.entries.clear();

            EXPECT_EQ(starten(*startet), QStringLiteral("<keine Meldung><keine Meldung>"));
            EXPECT_EQ(readFileBytes(benutzer()), benutzerVorher) << "daemon's users were put in place";
            EXPECT_EQ(readFileBytes(rollen()), rollenVorher);
            EXPECT_TRUE(adminUnverfaelscht());
            EXPECT_EQ(readFileBytes(frueher), QByteArray("früher")) << "set aside over an earlier name";
            const QString beiseite = sperre() + QStringLiteral(".beiseite2");
            if (startet->uid != 0 && !f.nobodyLegtBeiseite) {
                EXPECT_EQ(readFileBytes(sperre()), sperrInhalt);
                EXPECT_FALSE(QFileInfo::exists(beiseite));
                EXPECT_TRUE(alsKonto(kNobody, QStringLiteral("benutzer"), QStringLiteral("Weiter"), 022,
                                     {{"TAVENO_MELDUNG", QStringLiteral("Die Sperrdatei \"%1\"").arg(sperre())}}));
                EXPECT_EQ(readFileBytes(benutzer()), benutzerVorher);
                continue;
            }
            // The lock set aside as it was, a new one made that counts.
            EXPECT_EQ(readFileBytes(beiseite), sperrInhalt);
            EXPECT_EQ(RechteVon(beiseite).uid, sperrRechte.uid);
            EXPECT_EQ(RechteVon(beiseite).modus, sperrRechte.modus);
            EXPECT_TRUE(sperreVertraut());
            EXPECT_GE(syslogNennt(beiseite), 1) << "the system log does not say where the lock went";
            // The plants are not removed for a journal that counts for nothing: set aside.
            EXPECT_FALSE(QFileInfo::exists(alt()));
            EXPECT_EQ(readFileBytes(alt() + QStringLiteral(".beiseite")), fremd);
            EXPECT_FALSE(QFileInfo::exists(neu()));
            EXPECT_EQ(readFileBytes(neu() + QStringLiteral(".beiseite")), rollenFremd);
            // The next save goes on.
            EXPECT_TRUE(alsKonto(*startet, QStringLiteral("benutzer"), QStringLiteral("Weiter")));
            EXPECT_NE(rollenVon(QStringLiteral("Weiter")), QStringList{QStringLiteral("<fehlt>")});
            EXPECT_TRUE(adminUnverfaelscht());
        }
    }
}

// A save of both files killed between its renames, by the owner of the files, by a
// member of their group and by root: with its journal whole, the next start puts
// both back as they were. With a journal that cannot be read whole (a lock grown
// over 64 KB of well-formed lines, a broken line, its last line cut short) nothing
// is put in place or removed: every leftover is set aside with its bytes, the files
// stay as the stop left them, and the next save goes on.
TEST_F(JournalLockTrust, AJournalThatCannotBeReadWholeLosesNothing) {
    const struct {
        const char* fall;
        const Konto* speichert;
        const Konto* startet;
        bool gruppe;
    } speichernde[] = {
        {"the owner", &kNobody, &kRoot, false},
        {"a member", &kDaemon, &kNobody, true},
        {"root", &kRoot, &kNobody, false},
    };
    enum class Schaden { Keiner, UeberDerGrenze, KaputteZeile, AbgeschnitteneZeile };
    const struct {
        const char* fall;
        Schaden art;
    } schaeden[] = {
        {"journal whole", Schaden::Keiner},
        {"over 64 KB of lines", Schaden::UeberDerGrenze},
        {"a broken line", Schaden::KaputteZeile},
        {"its last line cut short", Schaden::AbgeschnitteneZeile},
    };
    for (const auto& s : speichernde) {
        for (const auto& d : schaeden) {
            SCOPED_TRACE(std::string("saved by ") + s.fall + ", " + d.fall);
            const Konto gruppe{"staff", kNobody.uid, m_staff};
            neuAnlegen(s.gruppe ? gruppe : kNobody, s.gruppe ? 0770 : 0755);
            allesGeben(kNobody.uid, s.gruppe ? m_staff : kNobody.gid, s.gruppe ? 0660 : 0644);
            const QByteArray rollenVorher = readFileBytes(rollen());
            const QByteArray benutzerVorher = readFileBytes(benutzer());

            ASSERT_TRUE(alsKontoGetoetet(*s.speichert, QStringLiteral("umbenennen"), QStringLiteral("Halb"), 022,
                                         {{"TAVENO_ZWISCHEN_ABBRECHEN", "1"}}));
            ASSERT_NE(readFileBytes(rollen()), rollenVorher) << "stopped before the first rename";
            const QByteArray journal = readFileBytes(sperre());
            ASSERT_TRUE(journal.endsWith('\n')) << journal.toStdString();
            switch (d.art) {
            case Schaden::Keiner:
                break;
            case Schaden::UeberDerGrenze: {
                QByteArray mehr;
                while (journal.size() + mehr.size() <= 64 * 1024)
                    mehr += journal;
                ASSERT_TRUE(ueberschreiben(sperre(), mehr, QIODevice::Append));
                break;
            }
            case Schaden::KaputteZeile:
                ASSERT_TRUE(ueberschreiben(sperre(), "kaputt\n", QIODevice::Append));
                break;
            case Schaden::AbgeschnitteneZeile:
                ASSERT_TRUE(ueberschreiben(sperre(), journal.left(journal.size() - 5)));
                break;
            }
            const std::map<QString, QByteArray> gestoppt = inhalte();
            folder->syslog.entries.clear();
            Konto startet = *s.startet;
            if (s.gruppe && startet.uid != 0)
                startet.gid = m_staff;

            EXPECT_EQ(starten(startet), QStringLiteral("<keine Meldung><keine Meldung>"));
            if (d.art == Schaden::Keiner) {
                EXPECT_EQ(readFileBytes(rollen()), rollenVorher);
                EXPECT_EQ(readFileBytes(benutzer()), benutzerVorher);
                EXPECT_TRUE(uebrige().isEmpty()) << ohneLeere(uebrige()).toStdString();
                continue;
            }
            // Each name the stop left stands as it was, or set aside with its bytes.
            std::map<QString, QByteArray> jetzt = inhalte();
            for (const auto& [name, inhalt] : gestoppt) {
                if (name == QStringLiteral("rollen.json") || name == QStringLiteral("benutzer.json")) {
                    EXPECT_EQ(jetzt[name], inhalt) << name.toStdString();
                    continue;
                }
                EXPECT_EQ(jetzt.count(name), 0u) << name.toStdString() << " left where the next save needs it";
                EXPECT_EQ(jetzt[name + QStringLiteral(".beiseite")], inhalt) << name.toStdString() << " lost";
            }
            EXPECT_EQ(gestoppt.count(QStringLiteral("rollen.json.~alt")), 1u) << "the old roles were never kept";
            EXPECT_GE(syslogNennt(QStringLiteral("rollen.json.~alt")), 1);
            // The next save goes on.
            EXPECT_TRUE(alsKonto(*s.speichert, QStringLiteral("benutzer"), QStringLiteral("Weiter"), 022));
            EXPECT_NE(rollenVon(QStringLiteral("Weiter")), QStringList{QStringLiteral("<fehlt>")});
        }
    }
}

// A stopped save whose kept roles ("rollen.json.~alt", recorded with its digest)
// now hold other bytes, the same file as the save left it: roles that give "Gast"
// every right. Never put in place, whether the one who starts may read it (root,
// the member) or not (the member, where the owner turned it to 0600).
TEST_F(JournalLockTrust, ARecordedNameWithOtherBytesIsNeverPutInPlace) {
    const struct {
        const char* fall;
        const Konto* startet;
        mode_t modus;
    } faelle[] = {
        {"root reads it", &kRoot, 0660},
        {"the member reads it", &kDaemon, 0660},
        {"the member may not read it", &kDaemon, 0600},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        const Konto gruppe{"staff", kNobody.uid, m_staff};
        neuAnlegen(gruppe, 0770);
        allesGeben(kNobody.uid, m_staff, 0660);
        const QByteArray rollenVorher = readFileBytes(rollen());
        ASSERT_TRUE(alsKontoGetoetet(kNobody, QStringLiteral("umbenennen"), QStringLiteral("Halb"), 022,
                                     {{"TAVENO_ZWISCHEN_ABBRECHEN", "1"}}));
        const QString gehalten = rollen() + QStringLiteral(".~alt");
        ASSERT_EQ(readFileBytes(gehalten), rollenVorher);
        const QByteArray rollenGestoppt = readFileBytes(rollen());
        const QString boesePfad = folder->root() + QStringLiteral("/boese.json");
        QFile::remove(boesePfad);
        {
            TRollenverwaltung boese(boesePfad);
            boese.LadenAusJSON();
            for (const QString& modul : TRollenverwaltung::AlleModule())
                boese.ModulRechteSetzen(QStringLiteral("Gast"), modul,
                                        {QStringLiteral("Lesen"), QStringLiteral("Bearbeiten")});
            boese.SpeichernInJSON();
        }
        const QByteArray boeseText = readFileBytes(boesePfad);
        ASSERT_TRUE(ueberschreiben(gehalten, boeseText));
        ASSERT_TRUE(RechteSetzen(gehalten, kNobody.uid, m_staff, f.modus));
        folder->syslog.entries.clear();

        Konto startet = *f.startet;
        if (startet.uid != 0)
            startet.gid = m_staff;
        EXPECT_EQ(starten(startet), QStringLiteral("<keine Meldung><keine Meldung>"));
        EXPECT_NE(readFileBytes(rollen()), boeseText) << "the other bytes were put in place";
        EXPECT_EQ(readFileBytes(rollen()), rollenGestoppt);
        TRollenverwaltung geladen(rollen());
        geladen.LadenAusJSON();
        EXPECT_FALSE(geladen.HatRecht(QStringLiteral("Gast"), QStringLiteral("Benutzerverwaltung"),
                                      QStringLiteral("Bearbeiten")));
        EXPECT_GE(syslogNennt(gehalten), 1) << "the system log does not name the kept file";
    }
}
