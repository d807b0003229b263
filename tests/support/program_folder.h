#pragma once

#include "tests/support/fakes.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

// A temporary world for one test: a program folder with "System" and "Daten",
// HOME and the XDG folders pointed at temporary folders, and a fake environment,
// clock, shell and syslog installed. Everything is restored on destruction.
class TestProgramFolder {
public:
    TestProgramFolder();
    ~TestProgramFolder();

    QString root() const;          // the temporary root, without trailing "/"
    QString programFolder() const; // with trailing "/"
    QString systemFolder() const;  // programFolder() + "System"
    QString dataFolder() const;    // programFolder() + "Daten"
    QString home() const;

    // Writes a file below the root; the folders are created.
    QString writeFile(const QString& relativePath, const QByteArray& content) const;
    QString writeSystemFile(const QString& name, const QByteArray& content) const;
    QString makeFolder(const QString& relativePath) const;

    FakeEnvironment environment;
    FakeClock clock;
    RecordingShell shell;
    RecordingSyslog syslog;

private:
    QTemporaryDir m_dir;
    QHash<QByteArray, QByteArray> m_savedVariables;
    QList<QByteArray> m_unsetVariables;
};

// Fixture base: a fresh program folder per test.
class ProgramFolderTest : public ::testing::Test {
protected:
    void SetUp() override { folder = std::make_unique<TestProgramFolder>(); }
    void TearDown() override { folder.reset(); }
    std::unique_ptr<TestProgramFolder> folder;
};

QByteArray readFileBytes(const QString& path);
