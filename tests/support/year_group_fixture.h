#pragma once

#include "coursedata/file_objects.h"
#include "coursedata/year_group_open_save.h"
#include "foundation/files/mem_ini.h"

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

// The shell's objects of an open year group, empty, bound in a context for the
// opening and saving of coursedata/year_group_open_save.h.
struct EigenerJahrgangKontext {
    EigenerJahrgangKontext() {
        Kontext.JahrgangIni = &JahrgangIni;
        Kontext.AuswahlIni = &AuswahlIni;
        Kontext.JahrgangNotizen = &Notizen;
        Kontext.JahrgangPasswort = &Passwort;
        Kontext.EchtdatenDatei = &Echtdaten;
    }
    EigenerJahrgangKontext(const EigenerJahrgangKontext&) = delete;
    EigenerJahrgangKontext& operator=(const EigenerJahrgangKontext&) = delete;

    TMemIniFile JahrgangIni;
    TMemIniFile AuswahlIni;
    QString Notizen;
    QString Passwort;
    QString Echtdaten;
    TJahrgangKontext Kontext;
};

// A generated year group (seed 7, 30 students of grade 10 with their classes) saved
// as a year-group file aDatei with aPasswort and aIni as its settings; false when
// saving failed.
bool GenerierterJahrgangSpeichern(const QString& aDatei, const QString& aPasswort, const QString& aIni);
