/*
 * Tests the student course, rail and candidacy helpers against small arrays that the fixture fills
 * by 1-based index. Each filler raises the matching count to the highest index it set, so the
 * helpers see the entries a test filled. A test sets only the student fields it needs and checks
 * each helper's result case by case, including indices 0 and beyond the count.
 */
#include "coursedata/student_rail_helpers.h"

#include <gtest/gtest.h>

namespace {

class StudentRailHelpers : public ::testing::Test {
protected:
    void SetUp() override {
        // These levels are what SchuelerStufe returns for "9a", "10a" and "8a" in
        // GradeAndExaminationCandidacy.
        klasse(1, "9a", 9);
        klasse(2, "10a", 10);
        klasse(3, "8a", 8);
        // The hours add up to the 9 expected in ChoicesHoursAndDeletion: D 4 + MA 3 + EN 2.
        fach(1, "D", 4);
        fach(2, "MA", 3);
        fach(3, "EN", 2);
    }
    void klasse(int i, const char* kurz, int stufe) {
        (*klassen.Klassen)[i].kKurzform = kurz;
        (*klassen.Klassen)[i].kStufe = stufe;
        klassen.AnzKlassen = std::max(klassen.AnzKlassen, i);
    }
    void fach(int i, const char* kurz, int stunden) {
        (*faecher.Faecher)[i].fKurzform = kurz;
        (*faecher.Faecher)[i].fStunden = stunden;
        faecher.AnzFaecher = std::max(faecher.AnzFaecher, i);
    }
    // The student is counted before the reference is returned, so fields set through it are seen
    // by the helpers.
    tRecSeSchueler& schueler(int i) {
        schuelerArr.AnzSchueler = std::max(schuelerArr.AnzSchueler, i);
        return (*schuelerArr.Schueler)[i];
    }

    TClassSchueler schuelerArr;
    TClassKlassen klassen;
    TClassFaecher faecher;
    TClassSchienen schienen;
};

} // namespace

TEST_F(StudentRailHelpers, CourseSlotOfAStudent) {
    tRecSeSchueler& s = schueler(1);
    s.sKurs[3] = "MA-LK1";
    s.sKurs[5] = "Geschich"; // a course of 8 characters
    s.sKurs[9] = "MA-LK1";   // the first slot counts
    struct Fall {
        QString kurs;
        int nr;
        int slot;
    };
    // The slot is found by exact text: "ma-lk1" finds nothing, and a longer course name matches
    // after being cut to 8 characters. Student numbers 0 and 2 give slot 0 because only student 1
    // is counted.
    const Fall faelle[] = {
        {QStringLiteral("MA-LK1"), 1, 3}, {QStringLiteral("Geschichte"), 1, 5}, // cut to 8 characters
        {QStringLiteral("ma-lk1"), 1, 0}, {QStringLiteral(""), 1, 0},
        {QStringLiteral("MA-LK1"), 0, 0}, {QStringLiteral("MA-LK1"), 2, 0}, // beyond the students
        {QStringLiteral("EN"), 1, 0},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(SchuelerKursIndex(f.kurs, f.nr, schuelerArr), f.slot) << f.kurs.toStdString() << " " << f.nr;
}

TEST_F(StudentRailHelpers, ChoicesHoursAndDeletion) {
    tRecSeSchueler& s = schueler(1);
    s.sFach[1] = "D";
    s.sFach[2] = "MA";
    s.sFach[4] = "XX"; // not a subject
    s.sFach[7] = "EN";
    s.sKurs[1] = "D1";
    // 9 is D 4 + MA 3 + EN 2; slot 4's "XX" names no subject in the array and adds nothing.
    EXPECT_EQ(SchuelerStundenzahl(1, 0, schuelerArr, faecher), 9);
    EXPECT_EQ(SchuelerStundenzahl(0, 0, schuelerArr, faecher), 0);

    // Deletion empties all 15 subject and course slots, so the hours then fall to 0.
    SchuelerFachwahlLoeschen(1, 0, schuelerArr);
    for (int i = 1; i <= 15; ++i) {
        EXPECT_TRUE(s.sFach[i].isEmpty());
        EXPECT_TRUE(s.sKurs[i].isEmpty());
    }
    EXPECT_EQ(SchuelerStundenzahl(1, 0, schuelerArr, faecher), 0);
}

// Rail 2 holds CH1 at place 20, which shows that the last place is searched too; student 2's BIO1
// is on no rail.
TEST_F(StudentRailHelpers, RailsAndTheirCourses) {
    (*schienen.Schienen)[2].siKurs[1] = "PH1";
    (*schienen.Schienen)[2].siKurs[20] = "CH1";
    schueler(1).sKurs[4] = "CH1";
    schueler(2).sKurs[4] = "BIO1";

    EXPECT_TRUE(SchieneEnthaeltKurs(QStringLiteral("CH1"), 2, schienen));
    EXPECT_FALSE(SchieneEnthaeltKurs(QStringLiteral("CH1"), 3, schienen));
    EXPECT_FALSE(SchieneEnthaeltKurs(QString(), 2, schienen)); // empty places do not match an empty course
    EXPECT_FALSE(SchieneEnthaeltKurs(QStringLiteral("CH1"), 0, schienen));

    EXPECT_TRUE(SchuelerHatKursInSchiene(1, 2, schuelerArr, schienen));
    EXPECT_FALSE(SchuelerHatKursInSchiene(2, 2, schuelerArr, schienen));
    EXPECT_FALSE(SchuelerHatKursInSchiene(1, 0, schuelerArr, schienen));
    EXPECT_FALSE(SchuelerHatKursInSchiene(0, 2, schuelerArr, schienen));
}

TEST_F(StudentRailHelpers, MarkText) {
    // Only marks 1 to 6 give a text; 0, 7 and -1 give an empty one.
    const std::pair<int, const char*> faelle[] = {{0, ""}, {1, "1"}, {6, "6"}, {7, ""}, {-1, ""}};
    for (const auto& [note, text] : faelle)
        EXPECT_EQ(NoteText(note), QString::fromLatin1(text)) << note;
}

TEST_F(StudentRailHelpers, GradeAndExaminationCandidacy) {
    struct Fall {
        const char* klasse;
        bool hs;
        const char* ersteSchriftliche;
        bool keinePruefung;
        int stufe;
        bool neun;          // IstPruefungsschueler(9, ...)
        bool zehn;          // IstPruefungsschueler(10, ...)
        bool zehnOhneKeine; // IstPruefungsschueler(10, ..., true)
    };
    const Fall faelle[] = {
        {"9a", true, "", false, 9, true, false, false},
        {"9a", false, "D", false, 9, true, false, false},
        {"9a", false, "", false, 9, false, false, false}, // neither track nor written subject
        {"10a", false, "", false, 10, false, true, true},
        {"10a", false, "", true, 10, false, true, false},
        {"8a", true, "D", false, 8, false, false, false},
        {"11x", true, "D", false, 0, false, false, false}, // a class not in the array
        {"", true, "D", false, 0, false, false, false},
    };
    // Each case gets the next student number, so the earlier students stay filled and SCOPED_TRACE
    // names the failing case.
    int nr = 0;
    for (const Fall& f : faelle) {
        tRecSeSchueler& s = schueler(++nr);
        s.sKlasse = f.klasse;
        s.sBildungsgangHS = f.hs;
        s.sPrSFach[1] = f.ersteSchriftliche;
        s.sKeinePruefung = f.keinePruefung;
        SCOPED_TRACE(nr);
        EXPECT_EQ(SchuelerStufe(nr, schuelerArr, klassen), f.stufe);
        EXPECT_EQ(IstPruefungsschueler(9, nr, false, schuelerArr, klassen), f.neun);
        EXPECT_EQ(IstPruefungsschueler(10, nr, false, schuelerArr, klassen), f.zehn);
        // With the third argument true, the no-examination mark excludes a grade-10 student, as in
        // the fifth case.
        EXPECT_EQ(IstPruefungsschueler(10, nr, true, schuelerArr, klassen), f.zehnOhneKeine);
    }
    EXPECT_EQ(SchuelerStufe(0, schuelerArr, klassen), 0);
    EXPECT_FALSE(IstPruefungsschueler(10, 0, false, schuelerArr, klassen));
}

TEST_F(StudentRailHelpers, ListReplacesTheSettingsSection) {
    TMemIniFile ini;
    // The section starts with four entries, so the test shows that old keys beyond the new list
    // are removed and that the other section is untouched.
    ini.SetStrings(QStringLiteral("[SortierungFach]\r\n1=EN\r\n2=MA\r\n3=D\r\n4=SP\r\n[Andere]\r\n1=x\r\n"));
    ListeInIniSchreiben(ini, QStringLiteral("SortierungFach"), {QStringLiteral("D"), QStringLiteral("MA")});
    EXPECT_EQ(ini.ReadSectionValues(QStringLiteral("SortierungFach")),
              (QStringList{QStringLiteral("1=D"), QStringLiteral("2=MA")}));
    EXPECT_EQ(ini.ReadString(QStringLiteral("Andere"), QStringLiteral("1"), {}), QStringLiteral("x"));
}
