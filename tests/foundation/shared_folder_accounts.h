#pragma once

// A data folder shared by several accounts of one group: root sets it up, and child
// processes of this test program act in it as the accounts "nobody" and "daemon",
// members of the group "staff", under a umask of their own.

#include "foundation/data/mem_table_json.h"
#include "foundation/files/atomic_file.h"
#include "foundation/files/file_helpers.h"
#include "foundation/files/file_ini.h"
#include "foundation/files/file_kind.h"
#include "foundation/files/file_lock.h"
#include "foundation/files/file_system_calls.h"
#include "foundation/files/mem_ini.h"
#include "tests/foundation/users_fixture.h"
#include "tests/support/scripted_dialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <utility>

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

struct Konto {
    const char* name;
    uid_t uid;
    gid_t gid;
};

inline const Konto kNobody{"nobody", 65534, 65534};
inline const Konto kDaemon{"daemon", 1, 1};
inline const Konto kRoot{"root", 0, 0};

// Owner, group and permission bits of a name (not followed); uid -1 when missing.
struct Rechte {
    uid_t uid = uid_t(-1);
    gid_t gid = gid_t(-1);
    mode_t modus = 0;
};

inline Rechte RechteVon(const QString& aPfad) {
    struct stat st {};
    if (::lstat(QFile::encodeName(aPfad).constData(), &st) != 0)
        return {};
    return {st.st_uid, st.st_gid, mode_t(st.st_mode & 07777)};
}

// The group database as this test world has it: the accounts listed in aKonten
// ("65534,1") belong to aGruppe, beside what the real database says.
inline void GruppeMitKonten(gid_t aGruppe, const QString& aKonten) {
    QList<uid_t> konten;
    for (const QString& konto : aKonten.split(QLatin1Char(','), Qt::SkipEmptyParts))
        konten.append(uid_t(konto.toUInt()));
    DateiSystemAufrufe& system = DateiSystem();
    system.inGruppe = [echt = system.inGruppe, aGruppe, konten](uid_t aKonto, gid_t aAndere) {
        return aAndere == aGruppe ? konten.contains(aKonto) : echt(aKonto, aAndere);
    };
    system.gruppenVon = [echt = system.gruppenVon, aGruppe, konten](uid_t aKonto) {
        std::vector<gid_t> gruppen = echt(aKonto);
        gruppen.erase(std::remove(gruppen.begin() + (gruppen.empty() ? 0 : 1), gruppen.end(), aGruppe), gruppen.end());
        if (konten.contains(aKonto))
            gruppen.push_back(aGruppe);
        return gruppen;
    };
}

inline bool RechteSetzen(const QString& aPfad, uid_t aUid, gid_t aGid, mode_t aModus) {
    const QByteArray pfad = QFile::encodeName(aPfad);
    return ::chown(pfad.constData(), aUid, aGid) == 0 && ::chmod(pfad.constData(), aModus) == 0;
}

// One change of a file of the data folder, by its own writer, marked with aName.
inline void ImOrdnerHandeln(const QString& aOrdner, const QString& aAktion, const QString& aName) {
    if (aAktion == QStringLiteral("benutzer")) {
        TBenutzerVerwaltung v(aOrdner + QStringLiteral("/benutzer.json"));
        bool neu = false;
        v.LadenAusJSON(neu);
        v.BenutzerHinzufuegen(
            std::make_unique<TBenutzer>(aName, false, QStringList(), QStringLiteral("pw"), QString()));
        v.SpeichernInJSON();
    } else if (aAktion == QStringLiteral("rollen")) {
        TRollenverwaltung r(aOrdner + QStringLiteral("/rollen.json"));
        r.LadenAusJSON();
        r.RolleHinzufuegen(aName);
        r.SpeichernInJSON();
    } else if (aAktion == QStringLiteral("umbenennen")) {
        // The role "Sekretariat" renamed to aName in the roles and at its users: one
        // save of both files, as the roles window makes it.
        TRollenverwaltung rollen(aOrdner + QStringLiteral("/rollen.json"));
        rollen.LadenAusJSON();
        TBenutzerVerwaltung benutzer(aOrdner + QStringLiteral("/benutzer.json"));
        bool neu = false;
        benutzer.LadenAusJSON(neu);
        rollen.RolleUmbenennen(QStringLiteral("Sekretariat"), aName);
        benutzer.RolleUmbenennen(QStringLiteral("Sekretariat"), aName);
        TRollenverwaltung* const rollenVorher = std::exchange(Rollenverwaltung, &rollen);
        TBenutzerVerwaltung* const benutzerVorher = std::exchange(Benutzerverwaltung, &benutzer);
        const QString meldung = MeldungVon([] { RollenUndBenutzerSpeichern(); });
        Rollenverwaltung = rollenVorher;
        Benutzerverwaltung = benutzerVorher;
        if (meldung != QStringLiteral("<keine Meldung>"))
            throw Fehler(meldung);
    } else if (aAktion == QStringLiteral("access")) {
        TProjectStatusManager s(aOrdner + QStringLiteral("/Access.ini"), aOrdner + QStringLiteral("/Recent.ini"));
        s.LogProjectAccess(QStringLiteral("A.jx7"), aName, QStringLiteral("Se"), QStringLiteral("Lesen"));
    } else if (aAktion == QStringLiteral("protokoll")) {
        SicherheitsprotokollSchreiben(kEreignisRolle, false, aName, QStringLiteral("Test"),
                                      QStringLiteral("von ") + aName);
    } else if (aAktion == QStringLiteral("grund")) {
        TMemIniFile ini(aOrdner + QStringLiteral("/Grund.ini"));
        ini.WriteString(QStringLiteral("Grunddaten"), aName, QStringLiteral("1"));
        if (!ini.UpdateFile())
            throw Fehler(QStringLiteral("Grund.ini nicht geschrieben"));
    } else if (aAktion == QStringLiteral("ini")) {
        TIniFile(aOrdner + QStringLiteral("/Sicherheit.ini"))
            .WriteString(QStringLiteral("S"), aName, QStringLiteral("1"));
    } else if (aAktion == QStringLiteral("tabelle")) {
        MemTable tabelle;
        const int spalte = tabelle.addColumn(QStringLiteral("Name"), FieldKind::WideString, 40);
        tabelle.setText(tabelle.appendRow(), spalte, aName);
        MemTableJson::SaveToFile(tabelle, aOrdner + QStringLiteral("/Lehrer.json"));
    } else if (aAktion == QStringLiteral("kopie")) {
        const QString quelle = aOrdner + QStringLiteral("/Quelle.txt");
        if (!DateiAtomarSchreiben(aName.toUtf8(), quelle) ||
            DateiKopieren(quelle, aOrdner + QStringLiteral("/Kopie.txt")) != 1)
            throw Fehler(QStringLiteral("nicht kopiert"));
    } else if (aAktion == QStringLiteral("sperre")) {
        const DateiSperre sperre(aOrdner + QStringLiteral("/Rechte.lock"), 300,
                                 aOrdner + QStringLiteral("/benutzer.json"));
        if (sperre.zustand() == DateiSperre::Zustand::Belegt)
            throw Fehler(QStringLiteral("belegt"));
        SperreVerlangen(sperre, aName);
    } else if (aAktion == QStringLiteral("lesen")) {
        QByteArray bytes;
        if (!DateiGanzLesen(aOrdner + QLatin1Char('/') + aName, bytes))
            throw Fehler(aName + QStringLiteral(" nicht lesbar"));
    } else {
        throw Fehler(QStringLiteral("unbekannte Aktion ") + aAktion);
    }
}

class SharedFolder : public UsersWorld {
protected:
    void SetUp() override {
        UsersWorld::SetUp();
        if (::geteuid() != 0)
            GTEST_SKIP() << "only root can act as the accounts of a shared data folder";
        const struct group* g = ::getgrnam("staff");
        if (!g)
            GTEST_SKIP() << "no group \"staff\" for the shared data folder";
        m_staff = g->gr_gid;
        GruppeMitKonten(m_staff, kStaffKonten);
        // The way down to the data folder is open to every account.
        for (const QString& ordner : {folder->root(), folder->programFolder()})
            ASSERT_EQ(::chmod(QFile::encodeName(ordner).constData(), 0755), 0);
        // Group-writable, not setgid: the writers themselves keep the group.
        ASSERT_TRUE(RechteSetzen(ordner(), 0, m_staff, 0770));
        m_umask = ::umask(077);
        // The children go by the real clock; a purge of the access file must not
        // take root's lines for old ones.
        folder->clock.time = QDateTime::currentDateTime();
    }
    void TearDown() override {
        ::umask(m_umask);
        DateiSystemZuruecksetzen();
        UsersWorld::TearDown();
    }

    // Both accounts act as members of "staff" (the children by setgroups), and the
    // group database says so, too, unless a test lists others (TAVENO_STAFF).
    static inline const QString kStaffKonten = QStringLiteral("65534,1");

    QString ordner() const { return folder->dataFolder(); }

    // Runs aAktion as aKonto (member of "staff") under aUmask in a child process;
    // the child's exit: 0 done, else the output.
    ::testing::AssertionResult alsKonto(const Konto& aKonto, const QString& aAktion, const QString& aName,
                                        mode_t aUmask = 077, const QHash<QString, QString>& aMehr = {}) {
        if (aKonto.uid == 0) {
            const mode_t vorher = ::umask(aUmask);
            const QString meldung = MeldungVon([&] { ImOrdnerHandeln(ordner(), aAktion, aName); });
            ::umask(vorher);
            if (meldung != QStringLiteral("<keine Meldung>"))
                return ::testing::AssertionFailure() << "root: " << meldung.toStdString();
            return ::testing::AssertionSuccess();
        }
        return runChildren(QStringLiteral("SharedFolderChild.ActsAsAnAccountOfTheGroup"), 1,
                           kontoVariablen(aKonto, aAktion, aName, aUmask, aMehr));
    }

    // Runs aAktion as aKonto in a child process that is killed on its way (aMehr says
    // where: "TAVENO_ABBRECHEN" before a rename, "TAVENO_ZWISCHEN_ABBRECHEN" between
    // the renames of both rights files).
    ::testing::AssertionResult alsKontoGetoetet(const Konto& aKonto, const QString& aAktion, const QString& aName,
                                                mode_t aUmask, const QHash<QString, QString>& aMehr) {
        QProcess kind;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        const QHash<QString, QString> variablen = kontoVariablen(aKonto, aAktion, aName, aUmask, aMehr);
        for (auto it = variablen.constBegin(); it != variablen.constEnd(); ++it)
            env.insert(it.key(), it.value());
        env.insert(QStringLiteral("TAVENO_KIND_NR"), QStringLiteral("0"));
        kind.setProcessEnvironment(env);
        kind.setProcessChannelMode(QProcess::MergedChannels);
        kind.start(QCoreApplication::applicationFilePath(),
                   {QStringLiteral("--gtest_filter=SharedFolderChild.ActsAsAnAccountOfTheGroup")});
        if (!kind.waitForFinished(60000) || kind.exitStatus() != QProcess::CrashExit)
            return ::testing::AssertionFailure() << "not killed on its way: " << kind.readAll().toStdString();
        return ::testing::AssertionSuccess();
    }

    // One entry of the security log that the log aLog refuses: said in a box and as an
    // error in the system log (after the entry itself), both naming aLog and aGrund.
    ::testing::AssertionResult eintragAbgewiesen(const QString& aLog, const char* aGrund) {
        folder->syslog.entries.clear();
        ScopedDialogs dialoge;
        dialoge->answer(mrOk);
        SicherheitsprotokollSchreiben(kEreignisRolle, false, QStringLiteral("Meier"), QStringLiteral("Rolle angelegt"),
                                      QStringLiteral("Rolle: X"));
        if (dialoge->shownTexts().size() != 1)
            return ::testing::AssertionFailure() << "the lost entry is not said";
        const QString text = dialoge->shownTexts().at(0);
        if (!text.contains(aLog) || !text.contains(QString::fromUtf8(aGrund)))
            return ::testing::AssertionFailure() << text.toStdString();
        const auto& eintraege = folder->syslog.entries;
        if (eintraege.size() != 2 || !eintraege.at(0).message.contains(QStringLiteral("Rolle angelegt")) ||
            eintraege.at(1).severity != SyslogSink::Severity::Error || eintraege.at(1).message != text)
            return ::testing::AssertionFailure() << "the system log does not say it as the box does";
        return ::testing::AssertionSuccess();
    }

    QHash<QString, QString> kontoVariablen(const Konto& aKonto, const QString& aAktion, const QString& aName,
                                           mode_t aUmask, const QHash<QString, QString>& aMehr) const {
        QHash<QString, QString> variablen = aMehr;
        if (!variablen.contains(QStringLiteral("TAVENO_STAFF")))
            variablen.insert(QStringLiteral("TAVENO_STAFF"), kStaffKonten);
        variablen.insert(QStringLiteral("TAVENO_KIND"), QStringLiteral("konto"));
        variablen.insert(QStringLiteral("TAVENO_DATEN"), ordner());
        variablen.insert(QStringLiteral("TAVENO_UID"), QString::number(aKonto.uid));
        variablen.insert(QStringLiteral("TAVENO_GID"), QString::number(aKonto.gid));
        variablen.insert(QStringLiteral("TAVENO_GRUPPE"), QString::number(m_staff));
        variablen.insert(QStringLiteral("TAVENO_UMASK"), QString::number(aUmask, 8));
        variablen.insert(QStringLiteral("TAVENO_AKTION"), aAktion);
        variablen.insert(QStringLiteral("TAVENO_NAME"), aName);
        return variablen;
    }

    gid_t m_staff = 0;
    mode_t m_umask = 022;
};
