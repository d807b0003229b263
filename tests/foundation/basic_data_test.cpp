/*
 * Tests for GrunddatenLesen, which reads the [Grunddaten] section of Grund.ini into the global
 * Grunddaten, and for BundeslandName. Without the file, or with a state outside 1 to 17,
 * Bundesland becomes 13, the number BundeslandName calls "Sachsen". Each school-type switch is
 * read from its own key. The fixture points the paths at the test folder before each test, and
 * clears Grunddaten and the paths afterwards, so no state leaks into the next test.
 */
#include "foundation/files/basic_data.h"
#include "foundation/files/paths.h"
#include "tests/support/program_folder.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

class BasicData : public ProgramFolderTest {
protected:
    void SetUp() override {
        ProgramFolderTest::SetUp();
        // The base SetUp creates the folder first, so the paths read next lie inside it.
        PfadeZuruecksetzen();
        ModulPfadeEinlesen(true);
    }
    void TearDown() override {
        Grunddaten = TGrunddaten();
        PfadeZuruecksetzen();
        ProgramFolderTest::TearDown();
    }
    void grundIni(const QByteArray& zeilen) const {
        // Every case file starts with the section header and uses CRLF line ends.
        folder->writeFile(QStringLiteral("Programm/Daten/Grund.ini"), "[Grunddaten]\r\n" + zeilen);
    }
};

} // namespace

TEST_F(BasicData, NoGrundIniGivesSachsenAndNoSchoolType) {
    // Non-default values are set first to show that reading overwrites them.
    Grunddaten.Bundesland = 5;
    Grunddaten.SchultypGy = true;
    ASSERT_FALSE(QFile::exists(DateiGrundIni));

    GrunddatenLesen();

    EXPECT_EQ(Grunddaten.Bundesland, 13);
    for (bool schalter : {Grunddaten.SchultypGs, Grunddaten.SchultypHs, Grunddaten.SchultypRs, Grunddaten.SchultypFs,
                          Grunddaten.SchultypGy, Grunddaten.SchultypOs, Grunddaten.SchultypBs})
        EXPECT_FALSE(schalter);
}

TEST_F(BasicData, StateOutsideOneToSeventeenBecomesSachsen) {
    // Each pair gives the raw value and the expected state. A number with blanks around it, " 9 ",
    // is still read, while text, an empty value, 0, 18 or a negative number give 13.
    const std::pair<const char*, int> faelle[] = {
        {"0", 13}, {"18", 13}, {"17", 17}, {"1", 1}, {"-3", 13}, {"Bayern", 13}, {"", 13}, {" 9 ", 9},
    };
    for (const auto& [wert, erwartet] : faelle) {
        grundIni(QByteArray("Bundesland=") + wert + "\r\n");
        GrunddatenLesen();
        EXPECT_EQ(Grunddaten.Bundesland, erwartet) << '"' << wert << '"';
    }
}

TEST_F(BasicData, EachSchoolTypeReadsItsOwnKey) {
    // Key names match regardless of case, so schultypbs sets SchultypBs. A nonzero number such as
    // 2 counts as true, and a key under another section is ignored.
    grundIni("Bundesland=10\r\nSchultypGy=1\r\nschultypbs=2\r\nSchultypRs=ja\r\nSchultypHs=0\r\n"
             "[Andere]\r\nSchultypGs=1\r\n");

    GrunddatenLesen();

    EXPECT_EQ(Grunddaten.Bundesland, 10);
    EXPECT_TRUE(Grunddaten.SchultypGy);
    EXPECT_TRUE(Grunddaten.SchultypBs);
    EXPECT_FALSE(Grunddaten.SchultypRs); // no number: the default
    EXPECT_FALSE(Grunddaten.SchultypHs);
    EXPECT_FALSE(Grunddaten.SchultypGs); // another section
    EXPECT_FALSE(Grunddaten.SchultypFs);
    EXPECT_FALSE(Grunddaten.SchultypOs);
}

TEST_F(BasicData, StateNamesByNumber) {
    // Numbers outside 1 to 17 give an empty name.
    const std::pair<int, const char*> faelle[] = {
        {1, "Baden-Württemberg"},
        {8, "Mecklenburg-Vorp."},
        {13, "Sachsen"},
        {16, "Thüringen"},
        {17, "Deutsche Schulen im Ausland"},
        {0, ""},
        {18, ""},
    };
    for (const auto& [nr, name] : faelle)
        EXPECT_EQ(BundeslandName(nr), QString::fromUtf8(name)) << nr;
}
