#pragma once

// A program folder with the users' world: "Standardwerte.ini" with the default
// user password, PfadDaten on the folder's "Daten", a low count of the password
// hash (each test keeps its time), and the sign-in session, the
// users, roles and project-status globals freed after each test.

#include "foundation/core/error.h"
#include "foundation/files/paths.h"
#include "foundation/users/password_hash.h"
#include "foundation/users/project_status.h"
#include "foundation/users/roles.h"
#include "foundation/users/security_log.h"
#include "foundation/users/user_session.h"
#include "foundation/users/users.h"
#include "tests/support/program_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include <sys/wait.h>
#include <unistd.h>

// Readable failure messages for texts and text lists.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

// The text of the Fehler that aAufruf raises; "<keine Meldung>" when it raises none.
inline QString MeldungVon(const std::function<void()>& aAufruf) {
    try {
        aAufruf();
    } catch (const Fehler& f) {
        return f.text();
    }
    return QStringLiteral("<keine Meldung>");
}

class UsersWorld : public ProgramFolderTest {
protected:
    void SetUp() override {
        ProgramFolderTest::SetUp();
        folder->writeSystemFile(QStringLiteral("Standardwerte.ini"),
                                "[Standardwerte]\r\nBenutzerpasswort=\"gerbal\"\r\n"
                                "Anmeldetext=\"TavenoAnmeldung\"\r\n");
        m_pfadDaten = PfadDaten;
        PfadDaten = folder->dataFolder();
        Benutzersitzung = TUserSession();
        SicherheitsprotokollGrenzeSetzen(0);
        m_iterationen = PasswortHashIterationen();
        PasswortHashIterationenSetzen(64);
    }

    void TearDown() override {
        delete ProjektStatus;
        ProjektStatus = nullptr;
        delete Benutzerverwaltung;
        Benutzerverwaltung = nullptr;
        delete Rollenverwaltung;
        Rollenverwaltung = nullptr;
        Benutzersitzung = TUserSession();
        SicherheitsprotokollGrenzeSetzen(0);
        PasswortHashIterationenSetzen(m_iterationen);
        PfadDaten = m_pfadDaten;
        ProgramFolderTest::TearDown();
    }

    QString dataFile(const QString& name) const { return folder->dataFolder() + QLatin1Char('/') + name; }

    // Loads a rights file into a fresh manager of its kind ("rollen.json" or the users
    // file); the message raised, if any.
    static QString rechtedateiLaden(const QString& pfad) {
        return MeldungVon([&] {
            if (pfad.endsWith(QStringLiteral("rollen.json"))) {
                TRollenverwaltung rollen(pfad);
                rollen.LadenAusJSON();
            } else {
                TBenutzerVerwaltung benutzer(pfad);
                bool neu = false;
                benutzer.LadenAusJSON(neu);
            }
        });
    }

    // The lines of the security log, without their CR LF.
    QStringList logLines() const {
        const QString text = QString::fromUtf8(readFileBytes(dataFile(QStringLiteral("Sicherheitsprotokoll.txt"))));
        QStringList lines = text.split(QStringLiteral("\r\n"));
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        return lines;
    }

    // Field nr (from 0) of every log line.
    QStringList logField(int nr) const {
        QStringList fields;
        for (const QString& line : logLines())
            fields.append(line.split(QStringLiteral("; ")).value(nr));
        return fields;
    }

    // Loads the users and roles globals from files of the data folder (the roles
    // written with their defaults when missing).
    void loadGlobals() {
        Rollenverwaltung = new TRollenverwaltung(dataFile(QStringLiteral("rollen.json")));
        Rollenverwaltung->LadenAusJSON();
        Benutzerverwaltung = new TBenutzerVerwaltung(dataFile(QStringLiteral("benutzer.json")));
        bool neu = false;
        Benutzerverwaltung->LadenAusJSON(neu);
    }

private:
    QString m_pfadDaten;
    quint32 m_iterationen = 0;
};

// Saves the process-wide roles and users together in a child process that ends
// between the two renames, as a program killed there would.
inline ::testing::AssertionResult ZwischenDenUmbenennungenBeendet() {
    const pid_t kind = ::fork();
    if (kind < 0)
        return ::testing::AssertionFailure() << "no child process";
    if (kind == 0) {
        int nr = 0;
        RechtedateiVorErsetzen = [&] {
            if (++nr == 2)
                ::_exit(0);
        };
        try {
            RollenUndBenutzerSpeichern();
        } catch (...) {
        }
        ::_exit(1);
    }
    int status = 0;
    if (::waitpid(kind, &status, 0) != kind || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return ::testing::AssertionFailure() << "not stopped between the renames";
    return ::testing::AssertionSuccess();
}

// Runs this test program again as `count` child processes, each selecting one
// child-only test; the environment carries the folders and the child's number
// (TAVENO_KIND_NR). Returns the children's output when one fails.
inline ::testing::AssertionResult runChildren(const QString& filter, int count,
                                              const QHash<QString, QString>& variables, int timeoutMs = 60000) {
    std::vector<std::unique_ptr<QProcess>> children;
    for (int nr = 0; nr < count; ++nr) {
        auto child = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (auto it = variables.constBegin(); it != variables.constEnd(); ++it)
            env.insert(it.key(), it.value());
        env.insert(QStringLiteral("TAVENO_KIND_NR"), QString::number(nr));
        child->setProcessEnvironment(env);
        child->setProcessChannelMode(QProcess::MergedChannels);
        child->start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + filter});
        children.push_back(std::move(child));
    }
    for (auto& child : children) {
        if (!child->waitForFinished(timeoutMs)) {
            child->kill();
            child->waitForFinished();
            return ::testing::AssertionFailure() << "child timed out: " << child->readAll().toStdString();
        }
        const QByteArray output = child->readAll();
        if (child->exitStatus() != QProcess::NormalExit || child->exitCode() != 0 ||
            !output.contains("[  PASSED  ] 1 test"))
            return ::testing::AssertionFailure() << "child failed: " << output.toStdString();
    }
    return ::testing::AssertionSuccess();
}

// The child's number, or -1 in a normal run (the child-only test then skips).
inline int childNumber(const char* marker) {
    if (qEnvironmentVariable("TAVENO_KIND").compare(QLatin1String(marker)) != 0)
        return -1;
    return qEnvironmentVariableIntValue("TAVENO_KIND_NR");
}

// Lets the children of one run start their work together: each marks itself
// ready in the folder TAVENO_BARRIERE and waits until all TAVENO_KINDER are.
inline void childBarrier() {
    const QString ordner = qEnvironmentVariable("TAVENO_BARRIERE");
    const int kinder = qEnvironmentVariableIntValue("TAVENO_KINDER");
    if (ordner.isEmpty())
        return;
    QFile bereit(ordner + QStringLiteral("/") + qEnvironmentVariable("TAVENO_KIND_NR"));
    bereit.open(QIODevice::WriteOnly);
    bereit.close();
    for (int i = 0; i < 2000 && QDir(ordner).entryList(QDir::Files).size() < kinder; ++i)
        QThread::msleep(5);
}
