/*
 * Tests the check of a structure list against the fields each data file expects. The list is a set
 * of lines split into sections by "[Name]" headers, and a line "Name#n" stands for the numbered
 * fields Name1 to Namen. Each field's position is counted from the line after its section header.
 * Every field that cannot be found sets its position to -1 and raises the global count
 * StrukturFehler. Only one error box is shown, asking whether to open the information text.
 * Reading a list that is missing from disk throws Fehler.
 */
#include "coursedata/older_tables_check.h"
#include "foundation/core/error.h"
#include "foundation/files/paths.h"
#include "tests/coursedata/older_files_world.h"
#include "tests/support/scripted_dialogs.h"

#include <gtest/gtest.h>

namespace {

// Splits on '\n' only, so any "\r" stays on the end of its line; an empty text gives a list with
// one empty line.
QStringList zeilen(const char* text) {
    return QString::fromUtf8(text).split(QLatin1Char('\n'));
}

// One expansion case. The name becomes the suffix of the generated test name through the lambda
// given to INSTANTIATE_TEST_SUITE_P.
struct ExpandCase {
    const char* name;
    const char* input;
    const char* expected;
};

class OlderTablesCheckExpand : public ::testing::TestWithParam<ExpandCase> {};

TEST_P(OlderTablesCheckExpand, ExpandsNumberedLines) {
    QStringList liste = zeilen(GetParam().input);
    StrukturZeilenErweitern(liste);
    const QString erwartet = QString::fromUtf8(GetParam().expected);
    // An empty expected text means an empty list, because splitting "" would give one empty line
    // instead of none.
    EXPECT_EQ(liste, erwartet.isEmpty() ? QStringList() : erwartet.split(QLatin1Char('\n')));
}

// Traced: "Fach#3" becomes Fach1, Fach2, Fach3, while a count of 0, "x" or -2 drops the line.
// "A#2#5" is dropped too, leaving only "B". Lines without "#" keep their place between the
// expanded ones.
INSTANTIATE_TEST_SUITE_P(OlderTablesCheck, OlderTablesCheckExpand,
                         ::testing::Values(ExpandCase{"Plain", "[SeFach]\nKurzform", "[SeFach]\nKurzform"},
                                           ExpandCase{"Range", "Fach#3", "Fach1\nFach2\nFach3"},
                                           ExpandCase{"Zero", "Fach#0", ""}, ExpandCase{"NotANumber", "Fach#x", ""},
                                           ExpandCase{"Negative", "Fach#-2", ""},
                                           ExpandCase{"FirstHashCounts", "A#2#5\nB", "B"},
                                           ExpandCase{"MixedKeepsOrder", "Id\nKurs#2\nEnde", "Id\nKurs1\nKurs2\nEnde"}),
                         [](const ::testing::TestParamInfo<ExpandCase>& info) { return std::string(info.param.name); });

class OlderTablesCheck : public ::testing::Test {
protected:
    // StrukturFehler is global and the tests compare exact counts, so each test starts it at zero.
    void SetUp() override { StrukturFehler = 0; }
    ScopedDialogs dialogs;
};

TEST_F(OlderTablesCheck, ClassSectionPositionsFollowTheExpandedLines) {
    // Traced: under [SeKlasse], Kurzform is 0 and Stufe is 4. Fach1..Fach20 are 5..24 and
    // FachLehrer1..FachLehrer20 are 25..44, which is what the expectations below check.
    QStringList liste = zeilen("[SeFach]\nKurzform\n[SeKlasse]\nKurzform\nLangform\nLehrer\nLehrer2\nStufe\n"
                               "Fach#20\nFachLehrer#20\n[SeKurs]\nKurzform");
    StrukturZeilenErweitern(liste);
    StrukturKlassePruefen(liste);
    EXPECT_EQ(StrukturFehler, 0);
    EXPECT_EQ(StrukturSeKlasse.Kurzform, 0);
    EXPECT_EQ(StrukturSeKlasse.Stufe, 4);
    EXPECT_EQ(StrukturSeKlasse.Fach[1], 5);
    EXPECT_EQ(StrukturSeKlasse.FachLehrer[20], 44);
}

TEST_F(OlderTablesCheck, OnlyTheFirstMissingFieldIsReportedAndAllAreCounted) {
    const QStringList liste = zeilen("[SeLehrer]\nKurzform\n[SeFach]\nLangform");
    // A single No answer is scripted, and the assertion below finds exactly one box even though
    // both calls miss a field.
    dialogs->answer(mrNo);
    StrukturLehrerPruefen(liste);
    EXPECT_EQ(StrukturSeLehrer.Kurzform, 0);
    EXPECT_EQ(StrukturSeLehrer.Langform, -1) << "the search stops at the next section";
    // Starts at 7 so the test shows a missing field overwrites the number with -1 instead of
    // leaving it.
    int nr = 7;
    FeldnummerErmitteln(nr, liste, QStringLiteral("SeLehrer"), QStringLiteral("Fach1"));
    EXPECT_EQ(nr, -1);
    EXPECT_EQ(StrukturFehler, 2);
    ASSERT_EQ(dialogs->shown().size(), 1);
    EXPECT_EQ(dialogs->shown()[0].kind, MessageKind::Error);
    EXPECT_EQ(dialogs->shown()[0].buttons, mbYesNo);
    EXPECT_EQ(dialogs->shown()[0].text,
              QStringLiteral("Strukturverzeichnis passt nicht zur Programmdatei!\n\r\n\rFehler in Datei "
                             "\"SeLehrer\":\n\rFeld \"Langform\" nicht in Strukturverzeichnis.\n\r\n\rSie sollten "
                             "diesen Fehler unbedingt beseitigen!\n\r\n\rWeitere Informationen anzeigen?"));
}

TEST_F(OlderTablesCheck, SectionHeaderMustMatchExactlyAndALastLineHeaderHasNoFields) {
    dialogs->answer(mrNo);
    int nr = 0;
    // "[sefach]" misses because the header is compared with its exact case. In the next call the
    // header stands on the last line, so no field follows it.
    FeldnummerErmitteln(nr, zeilen("[sefach]\nKurzform"), QStringLiteral("SeFach"), QStringLiteral("Kurzform"));
    EXPECT_EQ(nr, -1);
    FeldnummerErmitteln(nr, zeilen("Kurzform\n[SeFach]"), QStringLiteral("SeFach"), QStringLiteral("Kurzform"));
    EXPECT_EQ(nr, -1);
    EXPECT_EQ(StrukturFehler, 2);
}

class OlderTablesCheckWorld : public older::OlderFilesWorld {};

TEST_F(OlderTablesCheckWorld, ShippedListResolvesEveryFieldWithoutAMessage) {
    ScopedDialogs dialogs; // an unscripted box would fail the test
    StrukturverzeichnisEinlesen();
    EXPECT_EQ(StrukturFehler, 0);
    EXPECT_EQ(StrukturSeFach.MaxKursProSchiene, 7);
    EXPECT_EQ(StrukturSeKurs.MerkmalUnbedingt[4], 12);
    EXPECT_EQ(StrukturSeBlockung.Stunden[20], 40);
    EXPECT_EQ(StrukturSeSchueler.PrSNachtermin[4], 81);
}

TEST_F(OlderTablesCheckWorld, AnsweringYesOpensTheInformationText) {
    // A list with only SeFach's Kurzform, written with CRLF line endings, leaves almost every
    // other field missing.
    folder->writeSystemFile(QStringLiteral("Strukturen/StrukturenSe6.txt"), "[SeFach]\r\nKurzform\r\n");
    ScopedDialogs dialogs;
    dialogs->answer(mrYes);
    StrukturverzeichnisEinlesen();
    // More than 100 misses are counted, yet Yes is the only scripted answer. Answering Yes hands
    // the information text to the shell once.
    EXPECT_GT(StrukturFehler, 100);
    EXPECT_EQ(StrukturSeFach.Kurzform, 0);
    ASSERT_EQ(folder->shell.calls.size(), 1);
    EXPECT_TRUE(folder->shell.calls[0].target.contains(QStringLiteral("QvStrukturverzeichnis.txt")));
}

TEST_F(OlderTablesCheckWorld, MissingListIsFehler) {
    // Without the list file, reading it throws Fehler instead of counting errors.
    QFile::remove(PfadStrukturen + QStringLiteral("/StrukturenSe6.txt"));
    EXPECT_THROW(StrukturverzeichnisEinlesen(), Fehler);
}

} // namespace
