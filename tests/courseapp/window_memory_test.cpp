/*
 * Checks how the window memory reads and writes the view switches and the students window's
 * settings in the year group's ini object, and which defaults it gives when no ini object is set.
 * The fixture saves the global ini pointer and the base data before each test and restores them
 * afterwards, because both tests overwrite them.
 */
#include "courseapp/core/window_memory.h"
#include "courseapp/core/year_group_globals.h"
#include "foundation/files/basic_data.h"
#include "foundation/files/mem_ini.h"

#include <gtest/gtest.h>

namespace {

class ShellWindowMemory : public ::testing::Test {
protected:
    void SetUp() override {
        m_altIni = JahrgangIni;
        m_altGrunddaten = Grunddaten;
    }
    void TearDown() override {
        JahrgangIni = m_altIni;
        Grunddaten = m_altGrunddaten;
    }
    TMemIniFile ini;

private:
    TMemIniFile* m_altIni = nullptr;
    TGrunddaten m_altGrunddaten;
};

// With no ini object, the course-blocking switch defaults to on only for federal state 2 of the
// two states tried, and examination planning defaults to on for both.
TEST_F(ShellWindowMemory, ViewSwitchesDefaultByFederalStateAndComeBackAsStored) {
    JahrgangIni = nullptr;
    for (const int land : {2, 13}) {
        Grunddaten.Bundesland = land;
        const TAnzeigeMerken m = AnzeigeMerkenLesen();
        EXPECT_EQ(m.Kursblockung, land == 2) << land;
        EXPECT_TRUE(m.Pruefungsplanung);
    }
    AnzeigeMerkenSchreiben({true, false}); // nothing open: nothing written, no fault
    JahrgangIni = &ini;
    // The ini object is still empty and Bundesland is still 13 from the last loop pass, so this
    // reads the default for that state.
    EXPECT_FALSE(AnzeigeMerkenLesen().Kursblockung);
    AnzeigeMerkenSchreiben({true, false});
    EXPECT_EQ(ini.ReadSectionValues(QStringLiteral("MerkenAnzeige")),
              (QStringList{"Kursblockung=1", "Pruefungsplanung=0"}));
    const TAnzeigeMerken m = AnzeigeMerkenLesen();
    EXPECT_TRUE(m.Kursblockung);
    EXPECT_FALSE(m.Pruefungsplanung);
}

TEST_F(ShellWindowMemory, TheStudentsWindowRewritesItsSectionWhole) {
    JahrgangIni = nullptr;
    const TSchuelerFensterMerken vorgabe = SchuelerFensterMerkenLesen();
    EXPECT_EQ(vorgabe.SchuelerNr, 1);
    EXPECT_TRUE(vorgabe.Persoenlich);
    EXPECT_FALSE(vorgabe.Fachwahl);
    JahrgangIni = &ini;
    // A stray key is written first. Its absence afterwards shows that writing replaces the whole
    // section instead of merging into it.
    ini.WriteString(QStringLiteral("Schülerdatei"), QStringLiteral("Alt"), QStringLiteral("x"));
    SchuelerFensterMerkenSchreiben({7, false, true, false});
    EXPECT_EQ(ini.ReadSectionValues(QStringLiteral("Schülerdatei")),
              (QStringList{"SchülerNr=7", "FensterPersVisible=0", "FensterFachVisible=1", "FensterTabVisible=0"}));
    const TSchuelerFensterMerken m = SchuelerFensterMerkenLesen();
    EXPECT_EQ(m.SchuelerNr, 7);
    EXPECT_FALSE(m.Persoenlich);
    EXPECT_TRUE(m.Fachwahl);
    EXPECT_FALSE(m.Tabelle);
}

} // namespace
