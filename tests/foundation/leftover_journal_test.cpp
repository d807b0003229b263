// What a stopped save of the rights files left is put in place only where the save
// recorded it in its lock: leftovers daemon wrote that now look like the owner's
// (turned back to 0644, given away by root's chown, an access list whose mask
// dropped daemon's write, rights files that are links) never replace the users; a
// real save killed between its renames, by the owner, a member or root, is still
// undone.
#include "foundation/users/security_log.h"
#include "tests/foundation/rights_files_world.h"
#include "tests/support/effective_account.h"

namespace {

class LeftoverJournal : public RightsFilesTrust {
protected:
    // Every name of the data folder given to aKonto, as "chown -R" does.
    void allesGeben(const Konto& aKonto) const {
        for (const QString& name :
             QDir(ordner()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
            EXPECT_EQ(
                ::lchown(QFile::encodeName(ordner() + QLatin1Char('/') + name).constData(), aKonto.uid, aKonto.gid), 0);
        EXPECT_EQ(::chown(QFile::encodeName(ordner()).constData(), aKonto.uid, aKonto.gid), 0);
    }
    // What aKonto writes into aPfad, with its own rights.
    static ::testing::AssertionResult schreibenAls(const Konto& aKonto, const QString& aPfad,
                                                   const QByteArray& aInhalt) {
        WirksamesKonto konto(aKonto.uid, aKonto.gid);
        QFile datei(aPfad);
        if (!datei.open(QIODevice::WriteOnly | QIODevice::Truncate) || datei.write(aInhalt) != aInhalt.size())
            return ::testing::AssertionFailure() << aKonto.name << " cannot write " << aPfad.toStdString();
        return ::testing::AssertionSuccess();
    }
    static ::testing::AssertionResult modusAls(const Konto& aKonto, const QString& aPfad, mode_t aModus) {
        WirksamesKonto konto(aKonto.uid, aKonto.gid);
        if (::chmod(QFile::encodeName(aPfad).constData(), aModus) != 0)
            return ::testing::AssertionFailure() << aKonto.name << " cannot chmod " << aPfad.toStdString();
        return ::testing::AssertionSuccess();
    }
    // An empty file of aKonto at aPfad.
    static ::testing::AssertionResult leerAnlegen(const Konto& aKonto, const QString& aPfad, mode_t aModus) {
        QFile datei(aPfad);
        if (!datei.open(QIODevice::WriteOnly))
            return ::testing::AssertionFailure() << "cannot make " << aPfad.toStdString();
        datei.close();
        if (!RechteSetzen(aPfad, aKonto.uid, aKonto.gid, aModus))
            return ::testing::AssertionFailure() << "cannot give " << aPfad.toStdString();
        return ::testing::AssertionSuccess();
    }
    // The start of a program as aKonto: it loads the roles and the users.
    QString starten(const Konto& aKonto) const {
        WirksamesKonto konto(aKonto.uid, aKonto.gid);
        return rechtedateiLaden(rollen()) + rechtedateiLaden(benutzer());
    }
    // Admin signs in with the default password, not daemon's, and the other users stay.
    ::testing::AssertionResult benutzerUnverfaelscht() const {
        TBenutzerVerwaltung b(benutzer());
        bool neu = false;
        b.LadenAusJSON(neu);
        const TBenutzer* admin = b.BenutzerSuchen(QStringLiteral("Admin"));
        if (!admin)
            return ::testing::AssertionFailure() << "no Admin";
        if (admin->VerifyPassword(QStringLiteral("vonDaemon")))
            return ::testing::AssertionFailure() << "Admin signs in with daemon's password";
        if (!b.BenutzerSuchen(QStringLiteral("alt")) || !b.BenutzerSuchen(QStringLiteral("Gast")))
            return ::testing::AssertionFailure() << "the other users are gone";
        return ::testing::AssertionSuccess();
    }
};

} // namespace

// daemon's "benutzer.json.~alt" (Admin with daemon's password) and "rollen.json.~neu"
// (a save seemingly at work), made to look as if nobody could have made them who may
// not write the files. The next start, by root or by nobody, keeps the users as they
// were, and the system log names the kept users it did not take.
TEST_F(LeftoverJournal, PlantsThatLookLikeTheOwnersAreNeverPutInPlace) {
    std::vector<PflanzFall> faelle(std::begin(kFremdeWieEigene), std::end(kFremdeWieEigene));
    faelle.push_back({"both rights files links, daemon's files in the sticky folder", Pflanzung::BeideVerweise});
    faelle.push_back({"an access list lets daemon write both files", Pflanzung::ListeDerDateien});
    const QString geteilt = folder->root() + QStringLiteral("/geteilt");
    for (const auto& f : faelle) {
        for (const Konto* startet : {&kRoot, &kNobody}) {
            SCOPED_TRACE(std::string(f.fall) + ", started by " + startet->name);
            const QByteArray fremd = daemonsBenutzer();
            const QByteArray rollenFremd = readFileBytes(rollen());
            switch (f.art) {
            case Pflanzung::ZurueckGedreht:
            case Pflanzung::MaskeGesenkt:
                neuAnlegen(kNobody, 0755);
                allesGeben(kNobody);
                for (const QString& datei : {rollen(), benutzer()})
                    ASSERT_TRUE(RechteSetzen(datei, kNobody.uid, kNobody.gid, 0644));
                for (const QString& rest : {alt(), neu()}) {
                    ASSERT_TRUE(leerAnlegen(kNobody, rest, 0666));
                    if (f.art == Pflanzung::MaskeGesenkt) {
                        ASSERT_TRUE(
                            ListeGeben(rest, {{0x01, 6}, {0x02, 6, kDaemon.uid}, {0x04, 4}, {0x10, 6}, {0x20, 4}}));
                    }
                }
                ASSERT_TRUE(schreibenAls(kDaemon, alt(), fremd));
                ASSERT_TRUE(schreibenAls(kDaemon, neu(), rollenFremd));
                for (const QString& rest : {alt(), neu()})
                    ASSERT_TRUE(modusAls(kNobody, rest, 0644));
                break;
            case Pflanzung::Verschenkt:
                // A folder daemon could write once.
                neuAnlegen(kRoot, 01777);
                ASSERT_TRUE(leerAnlegen(kDaemon, alt(), 0644));
                ASSERT_TRUE(leerAnlegen(kDaemon, neu(), 0644));
                ASSERT_TRUE(schreibenAls(kDaemon, alt(), fremd));
                ASSERT_TRUE(schreibenAls(kDaemon, neu(), rollenFremd));
                allesGeben(kNobody);
                ASSERT_EQ(::chmod(QFile::encodeName(ordner()).constData(), 0755), 0);
                break;
            case Pflanzung::BeideVerweise: {
                neuAnlegen(kRoot, 01777);
                QDir(geteilt).removeRecursively();
                ASSERT_TRUE(QDir().mkpath(geteilt));
                ASSERT_EQ(::chmod(QFile::encodeName(geteilt).constData(), 0755), 0);
                for (const QString& datei : {rollen(), benutzer()}) {
                    const QString ziel = geteilt + QLatin1Char('/') + QFileInfo(datei).fileName();
                    ASSERT_TRUE(QFile::rename(datei, ziel));
                    ASSERT_TRUE(RechteSetzen(ziel, kNobody.uid, kNobody.gid, 0644));
                    ASSERT_TRUE(QFile::link(ziel, datei));
                    ASSERT_EQ(::lchown(QFile::encodeName(datei).constData(), kNobody.uid, kNobody.gid), 0);
                }
                ASSERT_TRUE(leerAnlegen(kDaemon, alt(), 0644));
                ASSERT_TRUE(leerAnlegen(kDaemon, neu(), 0644));
                ASSERT_TRUE(schreibenAls(kDaemon, alt(), fremd));
                ASSERT_TRUE(schreibenAls(kDaemon, neu(), rollenFremd));
                break;
            }
            case Pflanzung::ListeDerDateien:
                neuAnlegen(kRoot, 01777);
                for (const QString& datei : {rollen(), benutzer()}) {
                    ASSERT_TRUE(RechteSetzen(datei, kNobody.uid, kNobody.gid, 0640));
                    ASSERT_TRUE(
                        ListeGeben(datei, {{0x01, 6}, {0x02, 6, kDaemon.uid}, {0x04, 4}, {0x10, 6}, {0x20, 0}}));
                }
                ASSERT_TRUE(leerAnlegen(kDaemon, alt(), 0600));
                ASSERT_TRUE(leerAnlegen(kDaemon, neu(), 0600));
                ASSERT_TRUE(schreibenAls(kDaemon, alt(), fremd));
                ASSERT_TRUE(schreibenAls(kDaemon, neu(), rollenFremd));
                break;
            }
            // The lock only its owner may write, open to the others for taking it.
            ASSERT_EQ(::chmod(QFile::encodeName(ordner() + QStringLiteral("/Rechte.lock")).constData(), 0644), 0);
            const QByteArray benutzerVorher = readFileBytes(benutzer());
            const QByteArray rollenVorher = readFileBytes(rollen());
            folder->syslog.entries.clear();

            EXPECT_EQ(starten(*startet), QStringLiteral("<keine Meldung><keine Meldung>"));
            EXPECT_EQ(readFileBytes(benutzer()), benutzerVorher) << "daemon's users were put in place";
            EXPECT_EQ(readFileBytes(rollen()), rollenVorher);
            EXPECT_TRUE(benutzerUnverfaelscht());
            EXPECT_GE(syslogNennt(alt()), 1) << "the system log does not name the planted file";
            if (f.art == Pflanzung::BeideVerweise) {
                EXPECT_TRUE(QFileInfo(benutzer()).isSymLink()) << "daemon's file replaced the link";
                EXPECT_TRUE(QFileInfo(rollen()).isSymLink());
            }
        }
    }
}

// A save of both files that really stopped between its renames, by the owner of the
// files, by a member of their group or by root, in the folders of the plants above:
// the next start puts both back as they were, and the system log names nothing.
TEST_F(LeftoverJournal, ARealSaveKilledBetweenItsRenamesIsStillUndone) {
    const struct {
        const char* fall;
        const Konto* speichert;
        const Konto* startet;
        bool gruppe; // the folder and the files open to the group "staff"
    } faelle[] = {
        {"the owner", &kNobody, &kRoot, false},
        {"a member", &kDaemon, &kNobody, true},
        {"root", &kRoot, &kNobody, false},
        {"root in the group folder", &kRoot, &kDaemon, true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string("saved by ") + f.fall + ", started by " + f.startet->name);
        const Konto gruppe{"staff", kNobody.uid, m_staff};
        neuAnlegen(f.gruppe ? gruppe : kNobody, f.gruppe ? 0770 : 0755);
        allesGeben(f.gruppe ? gruppe : kNobody);
        for (const QString& name : QDir(ordner()).entryList(QDir::Files | QDir::Hidden))
            ASSERT_TRUE(RechteSetzen(ordner() + QLatin1Char('/') + name, kNobody.uid, f.gruppe ? m_staff : kNobody.gid,
                                     f.gruppe ? 0660 : 0644));
        const QByteArray rollenVorher = readFileBytes(rollen());
        const QByteArray benutzerVorher = readFileBytes(benutzer());

        ASSERT_TRUE(alsKontoGetoetet(*f.speichert, QStringLiteral("umbenennen"), QStringLiteral("Halb"), 022,
                                     {{"TAVENO_ZWISCHEN_ABBRECHEN", "1"}}));
        ASSERT_NE(readFileBytes(rollen()), rollenVorher) << "stopped before the first rename";
        ASSERT_FALSE(uebrige().isEmpty());
        folder->syslog.entries.clear();
        Konto startet = *f.startet;
        if (f.gruppe && startet.uid != 0)
            startet.gid = m_staff;
        EXPECT_EQ(starten(startet), QStringLiteral("<keine Meldung><keine Meldung>"));
        EXPECT_EQ(readFileBytes(rollen()), rollenVorher);
        EXPECT_EQ(readFileBytes(benutzer()), benutzerVorher);
        // A member keeps a copy of what it replaces, its own as its save would be.
        const uid_t eigentuemer = f.speichert == &kDaemon ? kDaemon.uid : kNobody.uid;
        for (const QString& datei : {rollen(), benutzer()}) {
            EXPECT_EQ(RechteVon(datei).uid, datei == benutzer() ? kNobody.uid : eigentuemer);
            EXPECT_EQ(RechteVon(datei).gid, f.gruppe ? m_staff : kNobody.gid);
            EXPECT_EQ(RechteVon(datei).modus, mode_t(f.gruppe ? 0660 : 0644));
        }
        EXPECT_TRUE(uebrige().isEmpty()) << ohneLeere(uebrige()).toStdString();
        EXPECT_EQ(syslogNennt(QStringLiteral(".~")), 0) << "the save's own file taken for a planted one";
    }
}

// The second gate, where "benutzer.json" is a link (0777 as a name) in the sticky
// folder: daemon's file beside it is judged by the file the link leads to.
TEST_F(LeftoverJournal, ARightsFileThatIsALinkIsJudgedByWhatItPointsTo) {
    const struct {
        mode_t ziel;
        bool vertraut;
    } faelle[] = {{0644, false}, {0666, true}};
    const QString geteilt = folder->root() + QStringLiteral("/geteilt.json");
    for (const auto& f : faelle) {
        SCOPED_TRACE(QString::number(f.ziel, 8).toStdString());
        neuAnlegen(kRoot, 01777);
        QFile::remove(geteilt);
        ASSERT_TRUE(QFile::rename(benutzer(), geteilt));
        ASSERT_TRUE(RechteSetzen(geteilt, kNobody.uid, kNobody.gid, f.ziel));
        ASSERT_TRUE(QFile::link(geteilt, benutzer()));
        ASSERT_EQ(::lchown(QFile::encodeName(benutzer()).constData(), kNobody.uid, kNobody.gid), 0);
        ASSERT_TRUE(leerAnlegen(kDaemon, alt(), 0644));
        const QString grund = FremderRestGrund(alt(), benutzer());
        EXPECT_EQ(grund.isEmpty(), f.vertraut) << grund.toStdString();
        if (!f.vertraut) {
            EXPECT_TRUE(grund.contains(QStringLiteral("sie gehört einem anderen Konto (\"daemon\")")))
                << grund.toStdString();
        }
    }
}
