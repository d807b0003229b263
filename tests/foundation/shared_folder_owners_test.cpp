// No save of the data folder takes its owner's access: another account's save that
// would leave him outside the file's group is refused, and what root makes in his
// folder is his.
#include "foundation/data/zip_archive.h"
#include "foundation/files/atomic_file.h"
#include "foundation/files/file_rights.h"
#include "foundation/files/paths.h"
#include "tests/foundation/shared_folder_accounts.h"

#include <QDirIterator>

#include <functional>

#include <pwd.h>

namespace {

class SharedFolderOwners : public SharedFolder {
protected:
    QString pfad(const QString& aName) const { return ordner() + QLatin1Char('/') + aName; }

    // The writers of the data folder and the file each replaces.
    static constexpr struct {
        const char* aktion;
        const char* datei;
        const char* meldung; // how its refusal begins
    } kSchreiber[] = {
        {"benutzer", "benutzer.json", "Die Datei \"%1\" kann nicht geschrieben werden. "},
        {"ini", "Sicherheit.ini", "%1\" konnte nicht geschrieben werden. "},
        {"tabelle", "Lehrer.json", "%1\" kann nicht geschrieben werden. "},
    };
};

} // namespace

// A setgid folder of "staff"; nobody's file of that group, nobody himself not in it
// (by the group database). daemon, a member, may replace the file, but would take
// it from nobody: refused, naming nobody, the group and the remedy; the file stays
// nobody's and readable by him. Where nobody is a member the same save goes on.
TEST_F(SharedFolderOwners, AMembersSaveThatWouldLockOutAnOwnerOutsideTheGroupIsRefused) {
    ASSERT_TRUE(RechteSetzen(ordner(), 0, m_staff, 02770));
    for (const auto& s : kSchreiber)
        ASSERT_TRUE(alsKonto(kRoot, QString::fromLatin1(s.aktion), QStringLiteral("Start")));
    for (const auto& s : kSchreiber) {
        const QString datei = pfad(QString::fromLatin1(s.datei));
        for (const mode_t modus : {mode_t(0640), mode_t(0660)}) {
            for (const bool nobodyInStaff : {false, true}) {
                SCOPED_TRACE(std::string(s.datei) + ", " + QString::number(modus, 8).toStdString() +
                             (nobodyInStaff ? ", nobody in staff" : ", nobody not in staff"));
                ASSERT_TRUE(RechteSetzen(datei, kNobody.uid, m_staff, modus));
                const QByteArray vorher = readFileBytes(datei);
                QHash<QString, QString> mehr{{"TAVENO_STAFF", nobodyInStaff ? "65534,1" : "1"}};
                if (!nobodyInStaff)
                    mehr.insert(QStringLiteral("TAVENO_MELDUNG"),
                                QString::fromLatin1(s.meldung).arg(datei) +
                                    QStringLiteral("Die Datei \"%1\" gehört dem Konto \"nobody\", das die neue Fassung "
                                                   "nicht mehr lesen könnte: sie gehörte dann diesem Konto, und ihre "
                                                   "Gruppe \"staff\" darf sie lesen, aber \"nobody\" gehört nicht zu "
                                                   "ihr, und alle anderen dürfen sie nicht lesen. Bitte speichern Sie "
                                                   "als \"nobody\" oder nehmen Sie \"nobody\" in die Gruppe \"staff\" "
                                                   "auf")
                                        .arg(datei));
                const QString name = QStringLiteral("VonDaemon%1%2").arg(modus, 0, 8).arg(int(nobodyInStaff));
                ASSERT_TRUE(alsKonto(kDaemon, QString::fromLatin1(s.aktion), name, 077, mehr));
                const Rechte r = RechteVon(datei);
                EXPECT_EQ(r.gid, m_staff);
                EXPECT_EQ(r.modus, modus);
                EXPECT_FALSE(QFileInfo::exists(AtomarTempName(datei)));
                if (nobodyInStaff) {
                    EXPECT_TRUE(readFileBytes(datei).contains(name.toUtf8()));
                    EXPECT_EQ(r.uid, kDaemon.uid);
                } else {
                    EXPECT_EQ(readFileBytes(datei), vorher);
                    EXPECT_EQ(r.uid, kNobody.uid);
                }
            }
        }
    }
}

// The same for a role renamed in both rights files at once: the first file's earlier
// state, kept until both are in place, would be daemon's, too. Refused with the
// reason; both files as they were.
TEST_F(SharedFolderOwners, ARoleRenamedInBothRightsFilesOverAnOwnerOutsideTheGroupIsRefused) {
    ASSERT_TRUE(RechteSetzen(ordner(), 0, m_staff, 02770));
    ASSERT_TRUE(alsKonto(kRoot, QStringLiteral("rollen"), QStringLiteral("Start")));
    {
        TBenutzerVerwaltung b(pfad(QStringLiteral("benutzer.json")));
        bool neu = false;
        b.LadenAusJSON(neu);
        b.BenutzerHinzufuegen(std::make_unique<TBenutzer>(
            QStringLiteral("alt"), false, QStringList{QStringLiteral("Sekretariat")}, QStringLiteral("pw"), QString()));
        b.SpeichernInJSON();
    }
    const QStringList dateien = {pfad(QStringLiteral("rollen.json")), pfad(QStringLiteral("benutzer.json"))};
    for (const mode_t modus : {mode_t(0640), mode_t(0660)}) {
        SCOPED_TRACE(QString::number(modus, 8).toStdString());
        QList<QByteArray> vorher;
        for (const QString& datei : dateien) {
            ASSERT_TRUE(RechteSetzen(datei, kNobody.uid, m_staff, modus));
            vorher.append(readFileBytes(datei));
        }
        ASSERT_TRUE(alsKonto(kDaemon, QStringLiteral("umbenennen"), QStringLiteral("Büro"), 077,
                             {{"TAVENO_STAFF", "1"},
                              {"TAVENO_MELDUNG", "gehört dem Konto \"nobody\", das die neue Fassung nicht mehr lesen "
                                                 "könnte: sie gehörte dann diesem Konto, und ihre Gruppe \"staff\" "
                                                 "darf sie lesen, aber \"nobody\" gehört nicht zu ihr"}}));
        for (qsizetype i = 0; i < dateien.size(); ++i) {
            EXPECT_EQ(readFileBytes(dateien[i]), vorher[i]) << dateien[i].toStdString();
            EXPECT_EQ(RechteVon(dateien[i]).uid, kNobody.uid);
            EXPECT_EQ(RechteVon(dateien[i]).modus, modus);
        }
        const QStringList uebrige = QDir(ordner()).entryList({QStringLiteral("*.json?*")}, QDir::Files | QDir::Hidden);
        EXPECT_TRUE(uebrige.isEmpty()) << uebrige.join(' ').toStdString();
    }
}

// root's first save and first entry in an owner's folder, with root's umask 077:
// every file and lock it makes there is the folder owner's, of the folder's group,
// and the owner's own save and entry that follow succeed. In his own folder and in
// a group folder he owns.
TEST_F(SharedFolderOwners, WhatRootMakesInAnOwnersFolderIsHisAndHisNextSaveAndEntrySucceed) {
    const struct {
        const char* fall;
        gid_t gruppe; // 0: nobody's own group
        mode_t ordner;
        mode_t neu; // the mode of root's new files
    } faelle[] = {
        {"nobody's own folder", 0, 0700, 0600},
        {"a group folder nobody owns", 1, 02770, 0660},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        const gid_t gruppe = f.gruppe == 0 ? kNobody.gid : m_staff;
        for (const QString& name : QDir(ordner()).entryList(QDir::Files | QDir::Hidden | QDir::System))
            ASSERT_TRUE(QFile::remove(pfad(name)));
        ASSERT_TRUE(RechteSetzen(ordner(), kNobody.uid, gruppe, f.ordner));

        for (const char* aktion : {"benutzer", "protokoll", "rollen", "grund", "tabelle"})
            ASSERT_TRUE(alsKonto(kRoot, QString::fromLatin1(aktion), QStringLiteral("vonRoot"), 077)) << aktion;
        const QStringList dateien = QDir(ordner()).entryList(QDir::Files | QDir::Hidden | QDir::System);
        for (const char* erwartet : {"Rechte.lock", "benutzer.json", "Sicherheitsprotokoll.txt"})
            EXPECT_TRUE(dateien.contains(QString::fromLatin1(erwartet))) << erwartet;
        for (const QString& name : dateien) {
            const Rechte r = RechteVon(pfad(name));
            EXPECT_EQ(r.uid, kNobody.uid) << name.toStdString();
            EXPECT_EQ(r.gid, gruppe) << name.toStdString();
            if (!name.endsWith(QStringLiteral(".lock"))) {
                EXPECT_EQ(r.modus, f.neu) << name.toStdString();
            }
        }

        EXPECT_TRUE(alsKonto(kNobody, QStringLiteral("benutzer"), QStringLiteral("vonNobody"), 077));
        EXPECT_TRUE(alsKonto(kNobody, QStringLiteral("protokoll"), QStringLiteral("vonNobody"), 077));
        TBenutzerVerwaltung benutzer(pfad(QStringLiteral("benutzer.json")));
        bool neu = false;
        benutzer.LadenAusJSON(neu);
        EXPECT_NE(benutzer.BenutzerSuchen(QStringLiteral("vonRoot")), nullptr);
        EXPECT_NE(benutzer.BenutzerSuchen(QStringLiteral("vonNobody")), nullptr);
        for (const char* wer : {"vonRoot", "vonNobody"})
            EXPECT_EQ(logLines().filter(QStringLiteral("; von ") + QString::fromLatin1(wer)).size(), 1) << wer;
    }
}

// A lock and a log an earlier version left root's in nobody's folder keep him out
// (a lock he cannot open, or one he may only read, which no save of his can record
// its leftovers in) until root's next save and entry, working as him, set them aside
// under a new name (still root's, as they were, never given away) and make new ones,
// which are his.
TEST_F(SharedFolderOwners, RootsLockAndLogOfAnEarlierVersionAreSetAsideAtRootsNextUse) {
    const QString sperre = pfad(QStringLiteral("Rechte.lock"));
    const QString log = pfad(QStringLiteral("Sicherheitsprotokoll.txt"));
    for (const mode_t sperrModus : {mode_t(0600), mode_t(0644)}) {
        SCOPED_TRACE(sperrModus == 0600 ? "lock 0600" : "lock 0644");
        ASSERT_TRUE(QDir(ordner()).removeRecursively());
        ASSERT_TRUE(QDir().mkdir(ordner()));
        ASSERT_TRUE(RechteSetzen(ordner(), kNobody.uid, kNobody.gid, 0700));
        ASSERT_TRUE(alsKonto(kNobody, QStringLiteral("benutzer"), QStringLiteral("vonNobody"), 077));
        folder->writeFile(QStringLiteral("Programm/Daten/Sicherheitsprotokoll.txt"), "alt\r\n");
        ASSERT_TRUE(RechteSetzen(sperre, 0, 0, sperrModus));
        ASSERT_TRUE(RechteSetzen(log, 0, 0, 0644));
        const QString ausgesperrt =
            sperrModus == 0600
                ? QStringLiteral("Die Sperrdatei \"%1\" kann nicht verwendet werden: keine Berechtigung.").arg(sperre)
                : QStringLiteral("Die Sperrdatei \"%1\" kann nicht beschrieben werden").arg(sperre);
        ASSERT_TRUE(alsKonto(kNobody, QStringLiteral("benutzer"), QStringLiteral("ausgesperrt"), 077,
                             {{"TAVENO_MELDUNG", ausgesperrt}}));

        ASSERT_TRUE(alsKonto(kRoot, QStringLiteral("benutzer"), QStringLiteral("vonRoot"), 077));
        ASSERT_TRUE(alsKonto(kRoot, QStringLiteral("protokoll"), QStringLiteral("vonRoot"), 077));
        for (const QString& datei : {sperre, log})
            EXPECT_EQ(RechteVon(datei).uid, kNobody.uid) << datei.toStdString();
        const Rechte sperreBeiseite = RechteVon(sperre + QStringLiteral(".beiseite"));
        const Rechte logBeiseite = RechteVon(log + QStringLiteral(".beiseite"));
        EXPECT_EQ(sperreBeiseite.uid, uid_t(0));
        EXPECT_EQ(sperreBeiseite.modus, sperrModus);
        EXPECT_EQ(logBeiseite.uid, uid_t(0));
        EXPECT_EQ(logBeiseite.modus, mode_t(0644));
        EXPECT_EQ(readFileBytes(log + QStringLiteral(".beiseite")), "alt\r\n");
        EXPECT_TRUE(alsKonto(kNobody, QStringLiteral("benutzer"), QStringLiteral("wieder"), 077));
        EXPECT_TRUE(alsKonto(kNobody, QStringLiteral("protokoll"), QStringLiteral("wieder"), 077));
        EXPECT_EQ(logLines().filter(QStringLiteral("; von wieder")).size(), 1);
        EXPECT_EQ(logLines().filter(QStringLiteral("; von vonRoot")).size(), 1);
    }
}

// The folders root's start makes in an owner's data folder are his, too: he saves
// his year groups and exports there.
TEST_F(SharedFolderOwners, TheFoldersOfRootsStartInAnOwnersDataFolderAreHis) {
    ASSERT_TRUE(QDir(ordner()).removeRecursively());
    ASSERT_TRUE(QDir().mkdir(ordner()));
    ASSERT_TRUE(RechteSetzen(ordner(), kNobody.uid, kNobody.gid, 0700));
    const mode_t umask = ::umask(077);
    PfadeZuruecksetzen();
    ModulPfadeEinlesen(true);
    ::umask(umask);
    PfadeZuruecksetzen();
    PfadDaten = ordner();
    const QStringList ordnerListe = [&] {
        QStringList liste;
        QDirIterator it(ordner(), QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            liste.append(it.next());
        return liste;
    }();
    EXPECT_TRUE(ordnerListe.contains(ordner() + QStringLiteral("/Jahrgaenge")));
    for (const QString& unter : ordnerListe) {
        const Rechte r = RechteVon(unter);
        EXPECT_EQ(r.uid, kNobody.uid) << unter.toStdString();
        EXPECT_EQ(r.gid, kNobody.gid) << unter.toStdString();
    }
}

// The folders root makes later, on demand, several levels at once: unpacking an
// archive's member, and the folder a backup or an export asks for. In nobody's own
// folder and in a setgid group folder he owns, each level is nobody's, of the
// folder's group, with group write and setgid where the folder has them.
TEST_F(SharedFolderOwners, TheFoldersRootMakesOnDemandInAnOwnersFolderAreHis) {
    const struct {
        const char* fall;
        gid_t gruppe; // 0: nobody's own group
        mode_t ordner;
    } faelle[] = {
        {"nobody's own folder", 0, 0700},
        {"a group folder nobody owns", 1, 02770},
    };
    const struct {
        const char* wer;
        std::function<bool(const QString&)> anlegen; // in the folder given
        QStringList neu;                             // the folders it makes there
    } anleger[] = {
        {"an archive's member",
         [](const QString& aOrdner) { return ZipMitgliedAblegen(aOrdner, QStringLiteral("Unter/Tiefer/Tv.ini"), "x"); },
         {QStringLiteral("Unter"), QStringLiteral("Unter/Tiefer")}},
        {"a folder asked for",
         [](const QString& aOrdner) { return OrdnerPfadAnlegen(aOrdner + QStringLiteral("/Mail/A/")); },
         {QStringLiteral("Mail"), QStringLiteral("Mail/A")}},
    };
    for (const auto& f : faelle) {
        const gid_t gruppe = f.gruppe == 0 ? kNobody.gid : m_staff;
        ASSERT_TRUE(RechteSetzen(ordner(), kNobody.uid, gruppe, f.ordner));
        for (const auto& a : anleger) {
            SCOPED_TRACE(std::string(f.fall) + ", " + a.wer);
            ASSERT_TRUE(a.anlegen(ordner()));
            for (const QString& neu : a.neu) {
                const Rechte r = RechteVon(pfad(neu));
                EXPECT_EQ(r.uid, kNobody.uid) << neu.toStdString();
                EXPECT_EQ(r.gid, gruppe) << neu.toStdString();
                EXPECT_EQ(r.modus, f.ordner) << neu.toStdString();
            }
            ASSERT_TRUE(QDir(pfad(a.neu.first())).removeRecursively());
        }
    }
}

// The group database's word as the suite takes it: an account is in its primary
// group and in every group that lists it, and in no other.
TEST(SharedFolderOwnersDatabase, AnAccountIsInTheGroupsTheDatabaseGivesIt) {
    DateiSystemZuruecksetzen();
    const auto inGruppe = DateiSystem().inGruppe;
    for (const Konto* konto : {&kRoot, &kDaemon, &kNobody}) {
        const struct passwd* pw = ::getpwuid(konto->uid);
        if (!pw)
            continue;
        const QByteArray name = pw->pw_name;
        const gid_t primaer = pw->pw_gid;
        EXPECT_TRUE(inGruppe(konto->uid, primaer)) << konto->name;
        ::setgrent();
        while (const struct group* g = ::getgrent()) {
            bool gelistet = g->gr_gid == primaer;
            for (char** m = g->gr_mem; m && *m; ++m)
                gelistet = gelistet || name == *m;
            EXPECT_EQ(inGruppe(konto->uid, g->gr_gid), gelistet) << konto->name << " in " << g->gr_name;
        }
        ::endgrent();
    }
    EXPECT_FALSE(inGruppe(uid_t(4711999), 0)) << "an account the database does not know";
}
