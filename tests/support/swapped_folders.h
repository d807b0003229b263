#pragma once

// An owner's home folder "Heim" (nobody's) holding his data folder "Daten" and a
// folder "R" of root's with private files of the suite's names, and a process of
// nobody's that keeps swapping a folder of his for a link to R while root works.
// Root's work there must never reach into R.

#include "tests/support/folder_racer.h"
#include "tests/support/program_folder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

class VertauschteOrdner {
public:
    static constexpr uid_t kNobody = 65534;
    static constexpr gid_t kNogroup = 65534;

    // The names R holds, each a 0600 file of root's.
    static QStringList rNamen() {
        QStringList namen = {"Sicherheitsprotokoll.txt",
                             "Sicherheitsprotokoll.txt.lock",
                             "Sicherheitsprotokoll.alt.txt",
                             "Rechte.lock",
                             "benutzer.json",
                             "benutzer.json.~neu",
                             "rollen.json",
                             "Jahrgang.se7",
                             "Jahrgang.se7.~neu",
                             "x.ini"};
        for (int i = 0; i < 20; ++i)
            namen.append(QStringLiteral("f%1.txt").arg(i));
        return namen;
    }

    explicit VertauschteOrdner(const TestProgramFolder& aWelt) {
        // The way down is open to every account, as to a home folder.
        for (const QString& ordner : {aWelt.root(), aWelt.programFolder()})
            EXPECT_EQ(::chmod(QFile::encodeName(ordner).constData(), 0755), 0);
        heim = aWelt.root() + QStringLiteral("/Heim");
        daten = heim + QStringLiteral("/Daten");
        r = heim + QStringLiteral("/R");
        for (const QString& ordner : {heim, daten})
            ordnerVon(ordner, kNobody, 0755);
        ordnerVon(r, 0, 0755);
        for (const QString& name : rNamen()) {
            QFile f(r + QLatin1Char('/') + name);
            EXPECT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("R: " + name.toUtf8());
            f.close();
            EXPECT_EQ(::chmod(QFile::encodeName(f.fileName()).constData(), 0600), 0);
        }
        rVorher = stand(r);
    }
    ~VertauschteOrdner() { anhalten(); }

    // A folder of aUid's with aModus (no umask).
    static void ordnerVon(const QString& aOrdner, uid_t aUid, mode_t aModus) {
        const QByteArray pfad = QFile::encodeName(aOrdner);
        EXPECT_EQ(::mkdir(pfad.constData(), 0700), 0) << pfad.constData();
        EXPECT_EQ(::chown(pfad.constData(), aUid, aUid == 0 ? 0 : kNogroup), 0);
        EXPECT_EQ(::chmod(pfad.constData(), aModus), 0);
    }

    // A 0700 folder of root's holding aNamen, each a 0600 file of root's saying "root".
    static bool rootOrdnerMit(const QString& aOrdner, const QStringList& aNamen) {
        ordnerVon(aOrdner, 0, 0700);
        for (const QString& name : aNamen) {
            QFile f(aOrdner + QLatin1Char('/') + name);
            if (!f.open(QIODevice::WriteOnly) || f.write("root") != 4)
                return false;
            f.close();
            if (::chmod(QFile::encodeName(f.fileName()).constData(), 0600) != 0)
                return false;
        }
        return true;
    }

    // A link to R of nobody's at aName.
    void verweisAufR(const QString& aName) const {
        const QByteArray name = QFile::encodeName(aName);
        EXPECT_EQ(::symlink(QFile::encodeName(r).constData(), name.constData()), 0);
        EXPECT_EQ(::lchown(name.constData(), kNobody, kNogroup), 0);
    }

    // nobody swaps aOrdner with a link to R beside it, over and over, until anhalten().
    void tauschen(const QString& aOrdner) {
        const QString verweis = QFileInfo(aOrdner).path() + QStringLiteral("/Weg");
        ::unlink(QFile::encodeName(verweis).constData());
        verweisAufR(verweis);
        m_renner.starten(aOrdner, verweis, r, kNobody, kNogroup);
    }

    void anhalten() { m_renner.anhalten(); }

    // Every name below aOrdner (not followed) with its owner, group, mode and content.
    static QMap<QString, QString> stand(const QString& aOrdner) {
        QMap<QString, QString> ergebnis;
        QStringList namen{aOrdner};
        QDirIterator it(aOrdner, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            namen.append(it.next());
        for (const QString& name : namen) {
            struct stat st {};
            if (::lstat(QFile::encodeName(name).constData(), &st) != 0)
                continue;
            QString text = QStringLiteral("%1 %2 %3").arg(st.st_uid).arg(st.st_gid).arg(st.st_mode, 0, 8);
            if (S_ISREG(st.st_mode)) {
                QFile f(name);
                if (f.open(QIODevice::ReadOnly))
                    text +=
                        QLatin1Char(' ') +
                        QString::fromLatin1(QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256).toHex());
            }
            ergebnis.insert(name.mid(aOrdner.size()), text);
        }
        return ergebnis;
    }

    // R as it was: no name changed owner, group, mode or content, none came or went.
    ::testing::AssertionResult rUnveraendert() const {
        const QMap<QString, QString> jetzt = stand(r);
        if (jetzt == rVorher)
            return ::testing::AssertionSuccess();
        ::testing::AssertionResult fehler = ::testing::AssertionFailure();
        int gezeigt = 0;
        for (auto it = jetzt.constBegin(); it != jetzt.constEnd() && gezeigt < 8; ++it) {
            if (rVorher.value(it.key()) != it.value()) {
                fehler << "\n  R" << it.key().toStdString() << ": " << rVorher.value(it.key()).toStdString() << " -> "
                       << it.value().toStdString();
                ++gezeigt;
            }
        }
        for (auto it = rVorher.constBegin(); it != rVorher.constEnd(); ++it) {
            if (!jetzt.contains(it.key()))
                fehler << "\n  R" << it.key().toStdString() << " gone";
        }
        fehler << "\n  (" << jetzt.size() << " names now, " << rVorher.size() << " before)";
        return fehler;
    }

    QString heim;
    QString daten;
    QString r;
    QMap<QString, QString> rVorher;

private:
    OrdnerRenner m_renner;
};
