// A file replaced by a save keeps its owner (as root), group, mode and access list;
// what cannot be kept is let go only where nobody loses access by it, and a refusal
// says why in the writer's message.
#include "foundation/files/atomic_file.h"
#include "foundation/files/file_system_calls.h"
#include "tests/foundation/shared_folder_accounts.h"

#include <cerrno>
#include <sys/xattr.h>

namespace {

const char* const kAcl = "system.posix_acl_access";

// An access list as the kernel stores it: the owner's, one account's, the group's,
// mask and others' rights.
QByteArray zugriffsliste(uid_t aKonto, int aKontoRechte, int aEigentuemer, int aGruppe, int aAndere) {
    QByteArray acl("\x02\x00\x00\x00", 4);
    const auto eintrag = [&](quint16 art, quint16 rechte, quint32 id) {
        for (const quint32 wert : {quint32(art) | quint32(rechte) << 16, id})
            for (int i = 0; i < 4; ++i)
                acl.append(char((wert >> (8 * i)) & 0xff));
    };
    eintrag(0x01, quint16(aEigentuemer), quint32(-1));
    eintrag(0x02, quint16(aKontoRechte), aKonto);
    eintrag(0x04, quint16(aGruppe), quint32(-1));
    eintrag(0x10, quint16(aKontoRechte | aGruppe), quint32(-1));
    eintrag(0x20, quint16(aAndere), quint32(-1));
    return acl;
}

QByteArray aclVon(const QString& aPfad) {
    QByteArray acl(1024, '\0');
    const ssize_t n = ::getxattr(QFile::encodeName(aPfad).constData(), kAcl, acl.data(), size_t(acl.size()));
    return n < 0 ? QByteArray() : acl.left(qsizetype(n));
}

bool aclSetzen(const QString& aPfad, const QByteArray& aAcl) {
    return ::setxattr(QFile::encodeName(aPfad).constData(), kAcl, aAcl.constData(), size_t(aAcl.size()), 0) == 0;
}

class SharedFolderRights : public SharedFolder {
protected:
    void TearDown() override {
        DateiSystemZuruecksetzen();
        SharedFolder::TearDown();
    }

    QString pfad(const QString& aName) const { return ordner() + QLatin1Char('/') + aName; }

    // The file of aAktion as root's writer makes it, then given aRechte.
    void anlegen(const QString& aAktion, const QString& aName, const Rechte& aRechte) {
        QFile::remove(pfad(aName)); // with a list an earlier case gave it
        ASSERT_TRUE(alsKonto(kRoot, aAktion, QStringLiteral("Start")));
        ASSERT_TRUE(RechteSetzen(pfad(aName), aRechte.uid, aRechte.gid, aRechte.modus));
    }

    // The writer of aAktion saves while the call aAufruf ("modus", "eigentuemer",
    // "gruppe", "acl") fails with aFehler, as on a file system that cannot hold it;
    // its message, or "<keine Meldung>".
    QString speichernWobeiVersagt(const QString& aAktion, const QByteArray& aAufruf, int aFehler) {
        DateiSystemAufrufe& system = DateiSystem();
        const auto versagt = [aFehler] {
            errno = aFehler;
            return -1;
        };
        if (aAufruf == "modus")
            system.fchmod = [versagt](int, mode_t) { return versagt(); };
        if (aAufruf == "eigentuemer" || aAufruf == "gruppe")
            system.fchown = [versagt, aAufruf](int fd, uid_t u, gid_t g) {
                return (u != uid_t(-1)) == (aAufruf == "eigentuemer") ? versagt() : ::fchown(fd, u, g);
            };
        if (aAufruf == "acl")
            system.fsetxattr = [versagt](int, const char*, const void*, size_t, int) { return versagt(); };
        const QString meldung = MeldungVon([&] { ImOrdnerHandeln(ordner(), aAktion, QStringLiteral("Nachher")); });
        DateiSystemZuruecksetzen();
        return meldung;
    }

    static constexpr struct {
        const char* aktion;
        const char* datei;
        const char* meldung;
    } kSchreiber[] = {{"ini", "Sicherheit.ini", "\" konnte nicht geschrieben werden. "},
                      {"tabelle", "Lehrer.json", "\" kann nicht geschrieben werden. "}};
};

} // namespace

// Set-ups of schools in which the file's group, where it cannot be kept, gave no
// right beyond everyone else's, and root's save by sudo: each is saved, and the
// file works for its owner and the accounts that used it before.
TEST_F(SharedFolderRights, EverySetUpSavesWhereNobodyLosesAccess) {
    const struct {
        const char* fall;
        Rechte ordner;
        Rechte datei;
        const Konto* schreiber;
        Rechte danach;
        const Konto* liestDanach;
    } faelle[] = {
        {"a file saved by root via sudo in the user's own folder",
         {65534, 65534, 0755},
         {0, 0, 0644},
         &kNobody,
         {65534, 65534, 0644},
         &kNobody},
        {"a restored file whose group no longer exists",
         {65534, 65534, 0755},
         {65534, 4711, 0644},
         &kNobody,
         {65534, 65534, 0644},
         &kNobody},
        {"a world-writable folder without a common group",
         {0, 0, 0777},
         {1, 1, 0644},
         &kNobody,
         {65534, 65534, 0644},
         &kDaemon},
        {"root's save in a user's folder",
         {65534, 65534, 0755},
         {65534, 65534, 0600},
         &kRoot,
         {65534, 65534, 0600},
         &kNobody},
        {"root's save of a group's file", {0, 50, 0770}, {1, 50, 0640}, &kRoot, {1, 50, 0640}, &kDaemon},
    };
    for (const auto& f : faelle) {
        for (const auto& s : kSchreiber) {
            SCOPED_TRACE(std::string(f.fall) + ", " + s.datei);
            ASSERT_TRUE(RechteSetzen(ordner(), 0, m_staff, 0770));
            const QString datei = pfad(QString::fromLatin1(s.datei));
            QFile::remove(datei);
            anlegen(QString::fromLatin1(s.aktion), QString::fromLatin1(s.datei), f.datei);
            ASSERT_TRUE(RechteSetzen(ordner(), f.ordner.uid, f.ordner.gid, f.ordner.modus));

            const ::testing::AssertionResult gespeichert =
                alsKonto(*f.schreiber, QString::fromLatin1(s.aktion), QStringLiteral("Gespeichert"));
            EXPECT_TRUE(gespeichert);
            if (!gespeichert)
                continue;
            EXPECT_TRUE(readFileBytes(datei).contains("Gespeichert"));
            const Rechte r = RechteVon(datei);
            EXPECT_EQ(r.uid, f.danach.uid);
            EXPECT_EQ(r.gid, f.danach.gid);
            EXPECT_EQ(r.modus, f.danach.modus);
            EXPECT_FALSE(QFileInfo::exists(AtomarTempName(datei)));
            EXPECT_TRUE(alsKonto(*f.liestDanach, QStringLiteral("lesen"), QString::fromLatin1(s.datei)));
            // And the owner saves it again.
            EXPECT_TRUE(alsKonto(r.uid == kNobody.uid ? kNobody : kDaemon, QString::fromLatin1(s.aktion),
                                 QStringLiteral("Wieder")));
        }
    }
}

// Run as the member itself: a file of a group the writer is not in, which may do
// more with it than everyone else, is refused naming the group; the file stays.
TEST_F(SharedFolderRights, AMemberNotInTheFilesGroupIsRefusedWithTheGroupNamed) {
    for (const auto& s : kSchreiber) {
        SCOPED_TRACE(s.datei);
        const QString datei = pfad(QString::fromLatin1(s.datei));
        anlegen(QString::fromLatin1(s.aktion), QString::fromLatin1(s.datei), {kNobody.uid, 0, 0664});
        const QByteArray vorher = readFileBytes(datei);
        ASSERT_TRUE(alsKonto(kDaemon, QString::fromLatin1(s.aktion), QStringLiteral("Abgelehnt"), 022,
                             {{"TAVENO_MELDUNG", QString::fromLatin1(s.datei) + QString::fromLatin1(s.meldung) +
                                                     QStringLiteral("Die Datei \"") + datei +
                                                     QStringLiteral("\" gehört der Gruppe \"root\", die sie "
                                                                    "schreiben darf, mehr als alle anderen")}}));
        EXPECT_EQ(readFileBytes(datei), vorher);
        EXPECT_EQ(RechteVon(datei).gid, gid_t(0));
        EXPECT_EQ(RechteVon(datei).modus, mode_t(0664));
        EXPECT_FALSE(QFileInfo::exists(AtomarTempName(datei)));
    }
}

// An account given read access by an access list still reads the file after a save
// by root and by the file's owner.
TEST_F(SharedFolderRights, AnAccessListIsKept) {
    const QByteArray acl = zugriffsliste(kDaemon.uid, 4, 6, 0, 0);
    for (const auto& s : kSchreiber) {
        for (const Konto* schreiber : {&kRoot, &kNobody}) {
            SCOPED_TRACE(std::string(s.datei) + " by " + schreiber->name);
            ASSERT_TRUE(RechteSetzen(ordner(), 0, m_staff, 0770));
            const QString datei = pfad(QString::fromLatin1(s.datei));
            anlegen(QString::fromLatin1(s.aktion), QString::fromLatin1(s.datei), {kNobody.uid, kNobody.gid, 0600});
            ASSERT_TRUE(RechteSetzen(ordner(), kNobody.uid, kNobody.gid, 0755));
            ASSERT_TRUE(aclSetzen(datei, acl));
            ASSERT_TRUE(alsKonto(kDaemon, QStringLiteral("lesen"), QString::fromLatin1(s.datei)));

            ASSERT_TRUE(alsKonto(*schreiber, QString::fromLatin1(s.aktion), QStringLiteral("MitListe")));
            EXPECT_TRUE(readFileBytes(datei).contains("MitListe"));
            EXPECT_EQ(aclVon(datei), acl);
            EXPECT_EQ(RechteVon(datei).uid, kNobody.uid);
            EXPECT_EQ(RechteVon(datei).modus, mode_t(0640));
            EXPECT_TRUE(alsKonto(kDaemon, QStringLiteral("lesen"), QString::fromLatin1(s.datei)));
        }
    }
}

// A file system that cannot give the new file what the old one had (the calls made
// to fail here): saved where nobody loses access, else refused with the reason in
// the writer's message, the file as it was.
TEST_F(SharedFolderRights, RightsAFileSystemCannotHoldAreLetGoOnlyWhereNobodyLosesAccess) {
    const QByteArray listeNurFuerDaemon = zugriffsliste(kDaemon.uid, 4, 6, 4, 0);
    const QByteArray listeWieAlle = zugriffsliste(kDaemon.uid, 4, 6, 4, 4);
    const struct {
        const char* fall;
        const char* aufruf; // "modus", "eigentuemer", "gruppe", "acl"
        int fehler;
        Rechte datei;
        QByteArray acl;
        const char* grund; // nullptr: saved
        mode_t danach;
    } faelle[] = {
        {"a private file without modes", "modus", EPERM, {0, 50, 0600}, {}, nullptr, 0600},
        {"a group's file without modes", "modus", EPERM, {0, 50, 0660}, {}, "Die Rechte der Datei \"%1\" (0660)", 0},
        {"an owner who reads as everyone", "eigentuemer", EPERM, {65534, 50, 0644}, {}, nullptr, 0644},
        {"an owner who reads through the group", "eigentuemer", EPERM, {65534, 50, 0640}, {}, nullptr, 0640},
        {"an owner who would read no more",
         "eigentuemer",
         EPERM,
         {65534, 50, 0600},
         {},
         "Die Datei \"%1\" gehört dem Konto \"nobody\", das die neue Fassung nicht mehr lesen könnte",
         0},
        {"a group that reads as everyone", "gruppe", EPERM, {0, 50, 0644}, {}, nullptr, 0644},
        {"a group that may write",
         "gruppe",
         EPERM,
         {0, 50, 0664},
         {},
         "Die Datei \"%1\" gehört der Gruppe \"staff\", die sie schreiben darf, mehr als alle anderen",
         0},
        {"a file system without groups", "gruppe", EOPNOTSUPP, {0, 50, 0660}, {}, nullptr, 0660},
        {"a list that gives one account more",
         "acl",
         EOPNOTSUPP,
         {0, 50, 0640},
         listeNurFuerDaemon,
         "Die Datei \"%1\" gibt über eine Zugriffsliste (ACL) weiteren Konten oder Gruppen Rechte",
         0},
        {"a list that gives what everyone has", "acl", EOPNOTSUPP, {0, 50, 0644}, listeWieAlle, nullptr, 0644},
    };
    for (const auto& f : faelle) {
        for (const auto& s : kSchreiber) {
            SCOPED_TRACE(std::string(f.fall) + ", " + s.datei);
            DateiSystemZuruecksetzen();
            GruppeMitKonten(m_staff, kStaffKonten);
            const QString datei = pfad(QString::fromLatin1(s.datei));
            anlegen(QString::fromLatin1(s.aktion), QString::fromLatin1(s.datei), f.datei);
            if (!f.acl.isEmpty()) {
                ASSERT_TRUE(aclSetzen(datei, f.acl));
            }
            const QByteArray vorher = readFileBytes(datei);
            const QByteArray aclVorher = aclVon(datei);

            const QString meldung = speichernWobeiVersagt(QString::fromLatin1(s.aktion), f.aufruf, f.fehler);
            if (f.grund) {
                EXPECT_TRUE(meldung.contains(QString::fromLatin1(s.datei) + QString::fromLatin1(s.meldung) +
                                             QString::fromUtf8(f.grund).arg(datei)))
                    << meldung.toStdString();
                EXPECT_EQ(readFileBytes(datei), vorher);
                EXPECT_EQ(RechteVon(datei).modus, f.datei.modus);
                EXPECT_EQ(aclVon(datei), aclVorher);
            } else {
                EXPECT_EQ(meldung, QStringLiteral("<keine Meldung>"));
                EXPECT_TRUE(readFileBytes(datei).contains("Nachher"));
                EXPECT_EQ(RechteVon(datei).modus, f.danach);
            }
            EXPECT_FALSE(QFileInfo::exists(AtomarTempName(datei)));
        }
    }
}

// The users file's message names the reason, too.
TEST_F(SharedFolderRights, TheUsersFilesMessageNamesTheReason) {
    ASSERT_TRUE(alsKonto(kRoot, QStringLiteral("benutzer"), QStringLiteral("Start")));
    const QString datei = pfad(QStringLiteral("benutzer.json"));
    ASSERT_TRUE(RechteSetzen(datei, 0, m_staff, 0660));
    const QByteArray vorher = readFileBytes(datei);
    DateiSystem().fchown = [](int, uid_t, gid_t) {
        errno = EPERM;
        return -1;
    };
    const QString meldung =
        MeldungVon([&] { ImOrdnerHandeln(ordner(), QStringLiteral("benutzer"), QStringLiteral("B")); });
    EXPECT_TRUE(meldung.startsWith(QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden. Die Datei \"%1\" "
                                                  "gehört der Gruppe \"staff\"")
                                       .arg(datei)))
        << meldung.toStdString();
    EXPECT_EQ(readFileBytes(datei), vorher);
}

namespace {

using RightsReasons = SharedFolderRights;

} // namespace

// A right the drive cannot hold is refused with that reason, not with what the same
// error number means for a lock.
TEST_F(RightsReasons, ARightTheDriveCannotHoldIsNamedSo) {
    const struct {
        const char* aufruf;
        Rechte datei;
        bool liste;
        const char* grund;
    } faelle[] = {
        {"acl",
         {0, 50, 0640},
         true,
         "die neue Fassung kann diese Liste nicht erhalten (das Laufwerk kann keine Zugriffslisten halten), "},
        {"modus",
         {0, 50, 0660},
         false,
         "(0660) können der neuen Fassung nicht gegeben werden (das Laufwerk kann keine Dateirechte halten); "},
    };
    for (const auto& f : faelle) {
        for (const auto& s : kSchreiber) {
            SCOPED_TRACE(std::string(f.aufruf) + ", " + s.datei);
            const QString datei = pfad(QString::fromLatin1(s.datei));
            anlegen(QString::fromLatin1(s.aktion), QString::fromLatin1(s.datei), f.datei);
            if (f.liste) {
                ASSERT_TRUE(aclSetzen(datei, zugriffsliste(kDaemon.uid, 4, 6, 4, 0)));
            }
            const QByteArray vorher = readFileBytes(datei);
            const QString meldung = speichernWobeiVersagt(QString::fromLatin1(s.aktion), f.aufruf, EOPNOTSUPP);
            EXPECT_TRUE(meldung.contains(QString::fromUtf8(f.grund))) << meldung.toStdString();
            EXPECT_FALSE(meldung.contains(QStringLiteral("sperren"))) << meldung.toStdString();
            EXPECT_EQ(readFileBytes(datei), vorher);
        }
    }
}

// A file of a group that no longer exists, which gave that group more than everyone
// else: another member's save is refused naming the group as gone and chgrp as the
// remedy, not asking to take the account into it; the file stays.
TEST_F(RightsReasons, AGroupThatIsGoneIsNamedSoWithChgrp) {
    const gid_t weg = 4711;
    if (::getgrgid(weg))
        GTEST_SKIP() << "group 4711 exists here";
    for (const auto& s : kSchreiber) {
        SCOPED_TRACE(s.datei);
        const QString datei = pfad(QString::fromLatin1(s.datei));
        anlegen(QString::fromLatin1(s.aktion), QString::fromLatin1(s.datei), {kNobody.uid, weg, 0664});
        const QByteArray vorher = readFileBytes(datei);
        ASSERT_TRUE(alsKonto(
            kNobody, QString::fromLatin1(s.aktion), QStringLiteral("Abgelehnt"), 022,
            {{"TAVENO_MELDUNG",
              QStringLiteral("Die Datei \"%1\" gehört der Gruppe 4711, die es nicht mehr gibt; sie darf die Datei "
                             "schreiben, mehr als alle anderen, und die neue Fassung kann ihr diese Gruppe nicht geben "
                             "(keine Berechtigung). Bitte lassen Sie die Datei einer Gruppe geben, zu der alle ihre "
                             "Nutzer gehören (chgrp).")
                  .arg(datei)}}));
        EXPECT_EQ(readFileBytes(datei), vorher);
        EXPECT_EQ(RechteVon(datei).gid, weg);
        EXPECT_FALSE(QFileInfo::exists(AtomarTempName(datei)));
    }
}

namespace {

// Counts the syncs of files and of folders.
class AtomicFileSyncs : public UsersWorld {
protected:
    void SetUp() override {
        UsersWorld::SetUp();
        DateiSystem().fsync = [this](int fd) {
            struct stat st {};
            ::fstat(fd, &st);
            ++(S_ISDIR(st.st_mode) ? m_ordner : m_dateien);
            return ::fsync(fd);
        };
    }
    void TearDown() override {
        DateiSystemZuruecksetzen();
        UsersWorld::TearDown();
    }
    ::testing::AssertionResult gezaehlt(int aDateien, int aOrdner) {
        const int dateien = std::exchange(m_dateien, 0);
        const int ordner = std::exchange(m_ordner, 0);
        if (dateien == aDateien && ordner == aOrdner)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << dateien << " file and " << ordner << " folder syncs";
    }
    int m_dateien = 0;
    int m_ordner = 0;
};

} // namespace

// One sync of the file and one of its folder per save, however the writer is driven;
// bytes written after a sync are synced again.
TEST_F(AtomicFileSyncs, OneSyncPerFileAndOneForTheFolderPerSave) {
    const QString datei = dataFile(QStringLiteral("Grund.ini"));
    ASSERT_TRUE(DateiAtomarSchreiben("eins", datei));
    EXPECT_TRUE(gezaehlt(1, 1));
    {
        AtomareErsetzung ersetzung(datei);
        ASSERT_TRUE(ersetzung.schreiben("zwei") && ersetzung.sichern() && ersetzung.ersetzen());
    }
    EXPECT_TRUE(gezaehlt(1, 1));
    {
        AtomareErsetzung ersetzung(datei);
        ASSERT_TRUE(ersetzung.schreiben("dr") && ersetzung.sichern() && ersetzung.schreiben("ei") &&
                    ersetzung.ersetzen());
    }
    EXPECT_TRUE(gezaehlt(2, 1));
    EXPECT_EQ(readFileBytes(datei), QByteArray("drei"));

    TBenutzerVerwaltung benutzer(dataFile(QStringLiteral("benutzer.json")));
    bool neu = false;
    benutzer.LadenAusJSON(neu);
    gezaehlt(0, 0);
    benutzer.BenutzerHinzufuegen(
        std::make_unique<TBenutzer>(QStringLiteral("Neu"), false, QStringList(), QStringLiteral("pw"), QString()));
    benutzer.SpeichernInJSON();
    // The file, and before it the journal of what a stop would leave, in the lock.
    EXPECT_TRUE(gezaehlt(2, 1)) << "a users save";
}
