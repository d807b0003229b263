/*
 * Tests write the examination windows' edits back into the student file: oral rows from a matrix
 * of TMdlZeile, written entries as TSchrEintrag, and the written sort mode in the year-group
 * settings. The fixture makes subjects DE and MA and three students through the file objects,
 * gives Berg MA as his first oral subject, and then takes the window's copies faecher and
 * schueler. The save functions get the listed student numbers, write into SchuelerDatei's table,
 * and are checked by reading that table back into its array.
 */
#include "courseapp/core/exam_subjects_save.h"
#include "courseapp/core/year_group_globals.h"
#include "coursedata/file_objects.h"
#include "foundation/files/mem_ini.h"
#include "tests/support/year_group_fixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Subjects DE, MA; three students, the second with MA as its first oral subject.
class ExamSubjectsSave : public YearGroupFilesTest {
protected:
    void SetUp() override {
        YearGroupFilesTest::SetUp();
        for (const char* f : {"DE", "MA"}) {
            tRecSeFach r;
            r.fKurzform = f;
            FaecherDatei->DatensatzNeu(r);
        }
        for (const char* n : {"Adam", "Berg", "Cron"}) {
            const QString id = SchuelerDatei->ErzeugeSchuelerId();
            SchuelerDatei->DatensatzNeu(id, QString::fromUtf8(n), QStringLiteral("Jan"), QStringLiteral("01.01.2008"));
        }
        // A copy of record 2 is edited and saved, so the table already holds MA before the window
        // copies are taken below.
        tRecSeSchueler berg = (*SchuelerDatei->Arr.Schueler)[2];
        berg.sPrFach[1] = "MA";
        SchuelerDatei->DatensatzSpeichern(berg);
        FaecherDatei->InClassKopieren(faecher);
        SchuelerDatei->InClassKopieren(schueler);
    }
    // Joins the MdlPositionen oral subjects with commas and marks an additional subject with "+";
    // DE, then MA as additional, then empty positions gives "DE,MA+,,,".
    static QString PrFaecher(int nr) {
        const tRecSeSchueler& s = (*SchuelerDatei->Arr.Schueler)[nr];
        QStringList l;
        for (int i = 1; i <= MdlPositionen; ++i)
            l.append(s.sPrFach[i].toString() + (s.sPrZusatz[i] ? QStringLiteral("+") : QString()));
        return l.join(QLatin1Char(','));
    }

    TClassFaecher faecher;
    TClassSchueler schueler;
};

// Only the listed students' rows are written; a row equal to the record changes nothing.
TEST_F(ExamSubjectsSave, OralRowsOfTheListedStudentsGoIntoTheirRecords) {
    // The matrix is indexed from 1 by student number; slot 0 stays unused.
    auto matrix = std::make_unique<std::array<TMdlZeile, MaxSchueler + 1>>();
    for (int s = 1; s <= 3; ++s)
        (*matrix)[std::size_t(s)] = MdlZeileLaden((*schueler.Schueler)[s], faecher);
    (*matrix)[1][1] = {faecher.Index("DE"), false};
    (*matrix)[1][2] = {faecher.Index("MA"), true};
    (*matrix)[3][1] = {faecher.Index("MA"), false}; // not listed
    // The list also holds 0 and 600, which are not numbers of stored students; the checks show
    // that only rows 1 and 2 reach records and that the edit in row 3 does not.
    MdlZeilenSpeichern({1, 2, 0, 600}, *matrix, faecher, schueler);
    EXPECT_EQ(PrFaecher(1), QStringLiteral("DE,MA+,,,"));
    // Berg's row was loaded unchanged, so writing it keeps his MA.
    EXPECT_EQ(PrFaecher(2), QStringLiteral("MA,,,,"));
    EXPECT_EQ(PrFaecher(3), QStringLiteral(",,,,"));
    // The window's copy is left as it was: the window takes fresh copies after a save.
    EXPECT_EQ((*schueler.Schueler)[1].sPrFach[2].toString(), QString());
    // Re-reading the table shows that the change reached the table and not only the array.
    SchuelerDatei->TableIntoArray();
    EXPECT_EQ(PrFaecher(1), QStringLiteral("DE,MA+,,,"));
}

TEST_F(ExamSubjectsSave, WrittenEntriesBelongToTheListedStudentsInOrder) {
    TSchrEintrag cron;
    cron.Fach[1] = QStringLiteral("DE");
    cron.NoteJ[1] = QStringLiteral("2");
    cron.Note[1] = QStringLiteral("3");
    TSchrEintrag adam;
    adam.Fach[4] = QStringLiteral("MA");
    // Entries pair with listed students in order: cron goes to student 3 and adam to student 1,
    // and student 2 gets no entry.
    SchrEintraegeSpeichern({3, 1, 2}, {cron, adam}, schueler); // Berg has no entry: untouched
    SchuelerDatei->TableIntoArray();
    const tRecSeSchueler& s3 = (*SchuelerDatei->Arr.Schueler)[3];
    EXPECT_EQ(s3.sPrSFach[1].toString(), QStringLiteral("DE"));
    // The mark texts are stored as numbers: "2" becomes 2.
    EXPECT_EQ(s3.sPrSNoteJ[1], 2);
    EXPECT_EQ(s3.sPrSNote[1], 3);
    EXPECT_EQ((*SchuelerDatei->Arr.Schueler)[1].sPrSFach[4].toString(), QStringLiteral("MA"));
    EXPECT_EQ(PrFaecher(2), QStringLiteral("MA,,,,"));
}

// With no settings object, reading gives the default 3 and a stored mode is lost; an empty
// settings object also reads 3 until a mode is stored.
TEST_F(ExamSubjectsSave, TheWrittenSortModeIsKeptInTheYearGroupSettings) {
    TMemIniFile* alt = JahrgangIni;
    JahrgangIni = nullptr;
    EXPECT_EQ(SchrSortierungLesen(), 3);
    SchrSortierungMerken(7);
    TMemIniFile ini;
    JahrgangIni = &ini;
    EXPECT_EQ(SchrSortierungLesen(), 3);
    SchrSortierungMerken(10);
    EXPECT_EQ(SchrSortierungLesen(), 10);
    // The fixture's settings are restored before the final check; the new mode sits in the ini as
    // the text "10".
    JahrgangIni = alt;
    EXPECT_EQ(ini.ReadString(QStringLiteral("SchuelerPruefungenSchriftlich"), QStringLiteral("Sort"), QString()),
              QStringLiteral("10"));
}

} // namespace
