#pragma once

// An older year group to restore and take over: the year-group world with the
// shipped structure list in its system folder and the work folder made.

#include "coursedata/older_migration.h"
#include "foundation/files/paths.h"
#include "tests/coursedata/year_group_world.h"
#include "tests/support/older_archive_builder.h"

#include <QDir>
#include <QFile>

namespace older {

// The year-group world with the structure list installed and the work folder made.
class OlderFilesWorld : public yeargroup::YearGroupWorld {
protected:
    void SetUp() override {
        YearGroupWorld::SetUp();
        QDir().mkpath(PfadStrukturen);
        QFile::copy(shippedStructureList(), PfadStrukturen + QStringLiteral("/StrukturenSe6.txt"));
        QDir().mkpath(PfadTempSe);
    }
    QString work(const QString& name) const { return PfadTempSe + QLatin1Char('/') + name; }
    void writeWork(const QString& name, const QByteArray& bytes) const {
        QFile f(work(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QString writeArchive(const QString& name, const QByteArray& bytes) const {
        return folder->writeFile(QStringLiteral("Archive/") + name, bytes);
    }
};

// The same with the migration installed, for the whole way from archive to year group.
class OlderMigrationWorld : public OlderFilesWorld {
protected:
    void SetUp() override {
        OlderFilesWorld::SetUp();
        AlteDateienUebernehmenHook = AlteDateienEinlesen;
    }
    void TearDown() override {
        AlteDateienUebernehmenHook = nullptr;
        OlderFilesWorld::TearDown();
    }
};

} // namespace older
