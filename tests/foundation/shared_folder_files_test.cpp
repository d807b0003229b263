// Files of a data folder shared by the accounts of one group stay the group's
// whoever writes them; a killed save leaves nothing readable behind for long.
#include "foundation/files/atomic_file.h"
#include "tests/foundation/shared_folder_accounts.h"
#include "tests/support/scripted_dialogs.h"

#include <csignal>
#include <sys/time.h>

namespace {

class SharedFolderFiles : public SharedFolder {
protected:
    // The writers of the data folder and the file each replaces.
    struct Schreiber {
        const char* aktion;
        const char* datei;
    };
    static constexpr Schreiber kSchreiber[] = {
        {"benutzer", "benutzer.json"}, {"rollen", "rollen.json"},
        {"access", "Access.ini"},      {"protokoll", "Sicherheitsprotokoll.txt"},
        {"grund", "Grund.ini"},        {"ini", "Sicherheit.ini"},
        {"tabelle", "Lehrer.json"},    {"kopie", "Kopie.txt"},
    };

    // The files as root's writers make them, under root's umask 077.
    void dateienAnlegen() {
        for (const char* aktion : {"rollen", "benutzer", "access", "grund", "ini", "tabelle", "kopie"})
            ASSERT_TRUE(alsKonto(kRoot, QString::fromLatin1(aktion), QStringLiteral("Start")));
    }

    // Every file in the folder: of the group, which may read and write it.
    ::testing::AssertionResult alleDerGruppe() const {
        const QStringList dateien = QDir(ordner()).entryList(QDir::Files | QDir::Hidden | QDir::System);
        for (const QString& name : dateien) {
            const Rechte r = RechteVon(ordner() + QLatin1Char('/') + name);
            if (r.gid != m_staff || (r.modus & 0060) != 0060)
                return ::testing::AssertionFailure()
                       << name.toStdString() << ": group " << r.gid << ", mode " << std::oct << r.modus;
        }
        return ::testing::AssertionSuccess();
    }
};

} // namespace

// Runs in a child process only: one account of the group acts in the data folder.
TEST(SharedFolderChild, ActsAsAnAccountOfTheGroup) {
    if (childNumber("konto") < 0)
        GTEST_SKIP() << "child process only";
    const gid_t gruppen[] = {gid_t(qEnvironmentVariableIntValue("TAVENO_GRUPPE"))};
    ASSERT_EQ(::setgroups(1, gruppen), 0);
    ASSERT_EQ(::setgid(gid_t(qEnvironmentVariableIntValue("TAVENO_GID"))), 0);
    ASSERT_EQ(::setuid(uid_t(qEnvironmentVariableIntValue("TAVENO_UID"))), 0);
    ::umask(mode_t(qEnvironmentVariable("TAVENO_UMASK").toUInt(nullptr, 8)));
    PfadDaten = qEnvironmentVariable("TAVENO_DATEN");
    GruppeMitKonten(gruppen[0], qEnvironmentVariable("TAVENO_STAFF"));
    PasswortHashIterationenSetzen(64);
    if (qEnvironmentVariableIsSet("TAVENO_ABBRECHEN"))
        AtomarVorErsetzen = [](const QString&) { ::raise(SIGKILL); };
    // Killed between the renames of a save of both rights files.
    if (qEnvironmentVariableIsSet("TAVENO_ZWISCHEN_ABBRECHEN"))
        RechtedateiVorErsetzen = [nr = 0]() mutable {
            if (++nr == 2)
                ::raise(SIGKILL);
        };
    const QString erwartet = qEnvironmentVariable("TAVENO_MELDUNG", QStringLiteral("<keine Meldung>"));
    const QString meldung = MeldungVon([] {
        ImOrdnerHandeln(qEnvironmentVariable("TAVENO_DATEN"), qEnvironmentVariable("TAVENO_AKTION"),
                        qEnvironmentVariable("TAVENO_NAME"));
    });
    EXPECT_TRUE(meldung.contains(erwartet)) << meldung.toStdString();
}

// A "nobody:staff 0660" file replaced by root or by another member stays the group's.
TEST_F(SharedFolderFiles, EveryWriterKeepsTheGroupAndModeOfTheFileItReplaces) {
    dateienAnlegen();
    folder->writeFile(QStringLiteral("Programm/Daten/Sicherheitsprotokoll.txt"), "");
    for (const Schreiber& s : kSchreiber) {
        const QString datei = ordner() + QLatin1Char('/') + QString::fromLatin1(s.datei);
        for (const Konto* konto : {&kRoot, &kDaemon}) {
            for (const mode_t modus : {mode_t(0660), mode_t(0640)}) {
                SCOPED_TRACE(std::string(s.datei) + " by " + konto->name + ", " +
                             QString::number(modus, 8).toStdString());
                ASSERT_TRUE(RechteSetzen(datei, kNobody.uid, m_staff, modus));
                const QByteArray vorher = readFileBytes(datei);
                // A group that may only read: root writes, daemon cannot.
                if (modus == 0640 && konto->uid != 0)
                    continue;
                ASSERT_TRUE(alsKonto(*konto, QString::fromLatin1(s.aktion),
                                     QStringLiteral("%1%2").arg(QString::fromLatin1(konto->name)).arg(modus, 0, 8)));
                EXPECT_NE(readFileBytes(datei), vorher) << "not written";
                const Rechte r = RechteVon(datei);
                EXPECT_EQ(r.gid, m_staff);
                EXPECT_EQ(r.modus, modus);
                EXPECT_FALSE(QFileInfo::exists(AtomarTempName(datei)));
            }
        }
    }
}

// Not setgid: a new file takes the folder's group all the same, and group read and
// write where the folder gives its group write, whatever the umask.
TEST_F(SharedFolderFiles, ANewFileTakesTheFoldersGroupAndGroupWriteWhereTheFolderHasIt) {
    const struct {
        mode_t ordner;
        mode_t umask;
        mode_t erwartet;
    } faelle[] = {
        {0770, 077, 0660},
        {0770, 022, 0664},
        {0750, 022, 0644},
        {0750, 077, 0600},
    };
    for (const auto& f : faelle) {
        for (const Schreiber& s : kSchreiber) {
            SCOPED_TRACE(std::string(s.datei) + ", folder " + QString::number(f.ordner, 8).toStdString() + ", umask " +
                         QString::number(f.umask, 8).toStdString());
            ASSERT_TRUE(RechteSetzen(ordner(), 0, m_staff, f.ordner));
            const QString datei = ordner() + QLatin1Char('/') + QString::fromLatin1(s.datei);
            QFile::remove(datei);
            ASSERT_TRUE(alsKonto(kRoot, QString::fromLatin1(s.aktion), QStringLiteral("Neu"), f.umask));
            const Rechte r = RechteVon(datei);
            EXPECT_EQ(r.gid, m_staff);
            EXPECT_EQ(r.modus, f.erwartet);
        }
    }
}

// The hidden attack: three accounts of one group take turns on one folder, each
// under its own umask; no entry is lost and no file leaves the group.
TEST_F(SharedFolderFiles, ThreeAccountsTakingTurnsLoseNothingAndKeepEveryFileInTheGroup) {
    dateienAnlegen();
    ASSERT_TRUE(alleDerGruppe());
    const struct {
        const Konto* konto;
        mode_t umask;
    } runden[] = {{&kNobody, 077}, {&kDaemon, 022}, {&kRoot, 077}, {&kDaemon, 077}, {&kNobody, 027}};
    QStringList namen;
    for (int n = 0; n < int(std::size(runden)); ++n) {
        const QString name = QStringLiteral("%1%2").arg(QString::fromLatin1(runden[n].konto->name)).arg(n);
        namen.append(name);
        for (const Schreiber& s : kSchreiber) {
            SCOPED_TRACE(name.toStdString() + " " + s.aktion);
            ASSERT_TRUE(alsKonto(*runden[n].konto, QString::fromLatin1(s.aktion), name, runden[n].umask));
            EXPECT_TRUE(alleDerGruppe());
        }
    }
    TBenutzerVerwaltung benutzer(ordner() + QStringLiteral("/benutzer.json"));
    bool neu = false;
    benutzer.LadenAusJSON(neu);
    TRollenverwaltung rollen(ordner() + QStringLiteral("/rollen.json"));
    rollen.LadenAusJSON();
    const QByteArray access = readFileBytes(ordner() + QStringLiteral("/Access.ini"));
    const QStringList protokoll = logLines();
    TMemIniFile grund(ordner() + QStringLiteral("/Grund.ini"));
    for (const QString& name : namen) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_NE(benutzer.BenutzerSuchen(name), nullptr);
        EXPECT_TRUE(rollen.AlleRollen().contains(name));
        EXPECT_TRUE(access.contains(name.toUtf8()));
        EXPECT_EQ(protokoll.filter(QStringLiteral("; von ") + name).size(), 1);
        EXPECT_EQ(grund.ReadString(QStringLiteral("Grunddaten"), name, QString()), QStringLiteral("1"));
    }
}

// A save killed before its rename leaves a temporary file that only its owner can
// read; the next save removes it: at once where it can see that nobody holds it,
// and after a while where it cannot open another account's file to look. A rights
// file's temporary is made only under "Rechte.lock", so one found there is dead.
TEST_F(SharedFolderFiles, AKilledSaveLeavesATemporaryOnlyItsOwnerReadsAndTheNextSaveRemovesIt) {
    dateienAnlegen();
    const struct {
        const char* aktion;
        const char* name;
        bool unterSperre;
    } ziele[] = {{"grund", "Grund.ini", false}, {"benutzer", "benutzer.json", true}};
    for (const auto& ziel : ziele) {
        SCOPED_TRACE(ziel.name);
        const QString datei = ordner() + QLatin1Char('/') + QString::fromLatin1(ziel.name);
        const QString temp = AtomarTempName(datei);
        ASSERT_TRUE(RechteSetzen(datei, kNobody.uid, m_staff, 0660));
        const struct {
            const char* fall;
            const Konto* naechster;
            int alterSekunden; // since the killed save
            bool entfernt;
        } faelle[] = {
            {"the same account", &kNobody, 0, true},
            {"root", &kRoot, 0, true},
            {"another account, minutes later", &kDaemon, 600, true},
            {"another account, at once", &kDaemon, 0, false},
        };
        int nr = 0;
        for (const auto& f : faelle) {
            SCOPED_TRACE(f.fall);
            const QString danach = QStringLiteral("danach%1").arg(++nr);
            const bool entfernt = f.entfernt || ziel.unterSperre;
            const QByteArray vorher = readFileBytes(datei);
            ASSERT_TRUE(alsKontoGetoetet(kNobody, QString::fromLatin1(ziel.aktion), QStringLiteral("abgebrochen"), 002,
                                         {{"TAVENO_ABBRECHEN", "1"}}));
            EXPECT_EQ(readFileBytes(datei), vorher);
            const Rechte r = RechteVon(temp);
            EXPECT_EQ(r.uid, kNobody.uid) << "no temporary file left by the killed save";
            EXPECT_EQ(r.modus, mode_t(0600));
            EXPECT_TRUE(readFileBytes(temp).contains("abgebrochen"));
            if (f.alterSekunden > 0) {
                const struct timeval damals[2] = {{::time(nullptr) - f.alterSekunden, 0},
                                                  {::time(nullptr) - f.alterSekunden, 0}};
                ASSERT_EQ(::utimes(QFile::encodeName(temp).constData(), damals), 0);
            }

            if (entfernt) {
                ASSERT_TRUE(alsKonto(*f.naechster, QString::fromLatin1(ziel.aktion), danach, 022));
                EXPECT_FALSE(QFileInfo::exists(temp));
                EXPECT_TRUE(readFileBytes(datei).contains(danach.toUtf8()));
                EXPECT_FALSE(readFileBytes(datei).contains("abgebrochen"));
                EXPECT_EQ(RechteVon(datei).gid, m_staff);
                EXPECT_EQ(RechteVon(datei).modus, mode_t(0660));
            } else {
                // Its writer may still be at work: the save is refused, nothing is lost.
                ASSERT_TRUE(alsKonto(*f.naechster, QString::fromLatin1(ziel.aktion), danach, 022,
                                     {{"TAVENO_MELDUNG", "nicht geschrieben"}}));
                EXPECT_EQ(readFileBytes(datei), vorher);
                EXPECT_TRUE(QFileInfo::exists(temp));
            }
            QFile::remove(temp);
        }
    }
}

// Two administrators start on a folder without users file; the second one's first
// save must not write over the file the first one made meanwhile.
TEST_F(SharedFolderFiles, TheFirstSaveOfASecondAdministratorIsRefusedWhenAnotherMadeTheUsersFileSince) {
    ASSERT_TRUE(alsKonto(kRoot, QStringLiteral("rollen"), QStringLiteral("Start")));
    const QString datei = ordner() + QStringLiteral("/benutzer.json");
    ASSERT_FALSE(QFileInfo::exists(datei));
    TBenutzerVerwaltung zweiter(datei);
    bool neu = false;
    zweiter.LadenAusJSON(neu);

    ASSERT_TRUE(alsKonto(kDaemon, QStringLiteral("benutzer"), QStringLiteral("vomErsten")));
    const QByteArray vomErsten = readFileBytes(datei);
    ASSERT_TRUE(vomErsten.contains("vomErsten"));

    zweiter.BenutzerHinzufuegen(std::make_unique<TBenutzer>(QStringLiteral("vomZweiten"), false, QStringList(),
                                                            QStringLiteral("pw"), QString()));
    const QString meldung = MeldungVon([&] { zweiter.SpeichernInJSON(); });
    EXPECT_TRUE(meldung.contains(QStringLiteral("wurde inzwischen von einem anderen Programm geändert")))
        << meldung.toStdString();
    EXPECT_EQ(readFileBytes(datei), vomErsten);
    EXPECT_NE(zweiter.BenutzerSuchen(QStringLiteral("vomErsten")), nullptr) << "not shown as the file now stands";
}
