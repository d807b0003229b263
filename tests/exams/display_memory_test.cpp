/*
 * Tests that the subject filter in the global MerkAnzeigePp is written to and read back from the
 * "MerkenAnzeigePp" section of an in-memory INI. Writing replaces the keys already in that
 * section. A null INI leaves the filter unchanged, and an empty INI clears it. The test saves the
 * global first and restores it at the end, so later tests are not affected.
 */
#include "exams/display_memory.h"
#include "exams/planning_memory.h"
#include "foundation/files/mem_ini.h"

#include <gtest/gtest.h>

TEST(PlanningDisplayMemory, TheSubjectFilterGoesIntoItsSectionAndComesBack) {
    const tRecMerkAnzeige alt = MerkAnzeigePp;
    TMemIniFile ini;
    // This key does not survive the write, since afterwards the section holds only the two filter
    // keys.
    ini.WriteString(QStringLiteral("MerkenAnzeigePp"), QStringLiteral("Veraltet"), QStringLiteral("x"));
    MerkAnzeigePp.maLe = {true, QStringLiteral("MA")};
    MerkAnzeigeSchreiben(&ini);
    EXPECT_EQ(ini.ReadSectionValues(QStringLiteral("MerkenAnzeigePp")),
              (QStringList{"SchuelerFach=1", "SchuelerFachName=MA"}));

    // Cleared first, so the values read back can only come from the INI.
    MerkAnzeigePp.maLe = {};
    MerkAnzeigeLesen(&ini);
    EXPECT_TRUE(MerkAnzeigePp.maLe.masP5);
    EXPECT_EQ(MerkAnzeigePp.maLe.masFach, QStringLiteral("MA"));

    // Without settings the filter stays as it is.
    MerkAnzeigeLesen(nullptr);
    MerkAnzeigeSchreiben(nullptr);
    EXPECT_EQ(MerkAnzeigePp.maLe.masFach, QStringLiteral("MA"));
    TMemIniFile leer;
    // With no keys present, reading resets the flag to false and the name to empty.
    MerkAnzeigeLesen(&leer);
    EXPECT_FALSE(MerkAnzeigePp.maLe.masP5);
    EXPECT_TRUE(MerkAnzeigePp.maLe.masFach.isEmpty());
    MerkAnzeigePp = alt;
}
