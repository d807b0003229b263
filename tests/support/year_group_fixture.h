#pragma once

#include "coursedata/file_objects.h"

#include <gtest/gtest.h>

#include <QString>

// The year group's nine file objects (FaecherDatei ... PruefungenDatei), created
// empty for one scope and freed after it, as start-up and exit do.
class ScopedYearGroupFiles {
public:
    ScopedYearGroupFiles();
    ~ScopedYearGroupFiles();
    ScopedYearGroupFiles(const ScopedYearGroupFiles&) = delete;
    ScopedYearGroupFiles& operator=(const ScopedYearGroupFiles&) = delete;
};

// Fixture base: fresh, empty file objects for every test.
class YearGroupFilesTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

private:
    std::unique_ptr<ScopedYearGroupFiles> m_files;
};

// A generated year group (seed 7, 30 students of grade 10 with their classes) saved
// as a year-group file aDatei with aPasswort and aIni as its settings; false when
// saving failed.
bool GenerierterJahrgangSpeichern(const QString& aDatei, const QString& aPasswort, const QString& aIni);
