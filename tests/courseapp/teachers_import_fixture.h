#pragma once

// The teachers window with a work folder and a projects folder of the test's own, as
// the timetable teachers' imports read their archives and projects from them.
#include "foundation/files/paths.h"
#include "tests/courseapp/master_data_fixture.h"

class TeachersImportTest : public MasterDataWindowTest {
protected:
    void SetUp() override {
        MasterDataWindowTest::SetUp();
        m_alt = {PfadTempSe, PfadProjekte};
        PfadTempSe = folder->makeFolder(QStringLiteral("arbeit"));
        PfadProjekte = folder->makeFolder(QStringLiteral("projekte"));
        Lehrer("HU");
    }
    void TearDown() override {
        PfadTempSe = m_alt.at(0);
        PfadProjekte = m_alt.at(1);
        MasterDataWindowTest::TearDown();
    }

private:
    QStringList m_alt;
};
