/*
 * Gives the lock and planted-file tests a folder in which root, through WirksamesKonto, acts as
 * nobody and daemon. SetUp skips the test unless the effective uid is 0, then derives the export
 * folder, the first page's path and the lock path beside that page. Leeren rebuilds the folder
 * with a chosen owner and mode. Geben, Schreiben and SchreibenAls plant files as some account, and
 * SyslogNennt checks what the export logged. TearDown clears any replaced export steps, so that a
 * test that swapped them does not leak its hook into the next one.
 */
#pragma once

// A picture export's folder and its lock, for the tests of what another account left
// or planted beside an export's pages. Root acts as the other accounts.

#include "tests/printlists/report_samples.h"
#include "tests/support/effective_account.h"
#include "tests/support/program_folder.h"

#include "foundation/files/file_lock.h"
#include "printlists/report/exports.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>

class ExportJournalWorld : public ProgramFolderTest {
protected:
    static constexpr uid_t kNobody = 65534;
    static constexpr uid_t kDaemon = 1;

    void SetUp() override {
        ProgramFolderTest::SetUp();
        if (::geteuid() != 0)
            GTEST_SKIP() << "only root can act as other accounts";
        // Other accounts need search permission on every folder above the export folder, or their
        // exports could not reach it.
        for (const QString& o : {folder->root(), folder->programFolder()})
            ASSERT_EQ(::chmod(QFile::encodeName(o).constData(), 0755), 0);
        ziel = folder->makeFolder("Export");
        datei = ziel + "/liste.png";
        sperre = DateiSperre::SperrdateiZu(datei);
    }
    void TearDown() override {
        report::ExportSchritteErsetzen({});
        ProgramFolderTest::TearDown();
    }
    // A list of aSeiten pages.
    static std::unique_ptr<report::Report> Liste(int aSeiten) {
        auto r = samples::dreispaltig();
        // For aSeiten 3 this shows 298 rows. prepare() runs here so that callers can read
        // prepared() at once.
        samples::zeilenZeigen(*r, 144 * (aSeiten - 1) + 10);
        r->prepare();
        return r;
    }
    void Leeren(uid_t aOrdner, mode_t aModus) {
        QDir(ziel).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(ziel));
        // The folder's group is set to the same number as its owner, aOrdner.
        ASSERT_EQ(::chown(QFile::encodeName(ziel).constData(), aOrdner, aOrdner), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(ziel).constData(), aModus), 0);
    }
    static bool Geben(const QString& aPfad, uid_t aKonto, mode_t aModus) {
        const QByteArray pfad = QFile::encodeName(aPfad);
        // lchown gives the entry itself, even if it is a symlink. The uid aKonto also serves as
        // the group.
        return ::lchown(pfad.constData(), aKonto, aKonto) == 0 && ::chmod(pfad.constData(), aModus) == 0;
    }
    static bool Schreiben(const QString& aPfad, const QByteArray& aInhalt) {
        QFile f(aPfad);
        return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(aInhalt) == aInhalt.size();
    }
    static bool SchreibenAls(uid_t aKonto, const QString& aPfad, const QByteArray& aInhalt) {
        // The write runs under aKonto's effective ids while konto lives, so the file is opened
        // with that account's rights.
        WirksamesKonto konto(aKonto, aKonto);
        return Schreiben(aPfad, aInhalt);
    }
    // Counts entries rather than occurrences, so an entry that names aName twice counts once.
    int SyslogNennt(const QString& aName) const {
        int n = 0;
        for (const auto& e : folder->syslog.entries)
            n += e.message.contains(aName) ? 1 : 0;
        return n;
    }

    QString ziel;
    QString datei;
    QString sperre;
};
