/*
 * Tests that saving subjects, and the course rows of a subject's page, writes the year group's
 * global file objects while keeping the short-form, leader and name rules. Every test starts from
 * Frisch, which recreates the file objects with three subjects and three teachers, and then adds
 * courses and students through the stammdaten helpers. Most tests hand the functions under test a
 * copy taken with InClassKopieren but check the global objects afterwards. A save must therefore
 * reach the files and not only the copy. Table-driven cases call Frisch again each time, so no
 * case sees another's changes.
 */
#include "courseapp/core/subjects_save.h"
#include "courseapp/core/year_group_globals.h"
#include "coursedata/file_objects.h"
#include "foundation/files/mem_ini.h"
#include "tests/courseapp/master_data_records.h"
#include "tests/support/year_group_fixture.h"

#include <gtest/gtest.h>

namespace {

// Index returns 0 for an unknown short form, and the course array is read from 1. The k > 0 test
// therefore turns a missing course into nullptr.
const tRecSeKurs* GespeicherterKurs(const QString& kurz) {
    const int k = KurseDatei->Arr.Index(kurz);
    return k > 0 ? &(*KurseDatei->Arr.Kurse)[k] : nullptr;
}

// The courses as "short form/leader", sorted.
QStringList KursListe() {
    // The loop runs from 1 to AnzKurse. A course with no leader shows as "Ma2/". Sorting makes the
    // comparison independent of the order the array keeps.
    QStringList s;
    for (int i = 1; i <= KurseDatei->Arr.AnzKurse; ++i)
        s.append(KurseDatei->Arr.Kurzform(i) + QLatin1Char('/') + (*KurseDatei->Arr.Kurse)[i].kKursleiter.toString());
    s.sort();
    return s;
}

// The list is taken by value, so sorting leaves the caller's list unchanged. Expected lists can be
// written in any order.
QStringList Sortiert(QStringList l) {
    l.sort();
    return l;
}

class SubjectsSave : public YearGroupFilesTest {
protected:
    void SetUp() override {
        YearGroupFilesTest::SetUp();
        Frisch();
    }
    // Fresh file objects holding the subjects DE, MA and PH.
    static void Frisch() {
        // TabellenDateienErzeugen comes first, so the subjects and teachers below go into fresh,
        // empty objects. SCH and SCHMI are both teachers, which is what the leader-cut case needs:
        // "SCHMIDT" cut to five letters would become "SCHMI".
        TabellenDateienErzeugen();
        stammdaten::Fach("DE", "Deutsch", 4);
        stammdaten::Fach("MA", "Mathematik", 4);
        stammdaten::Fach("PH", "Physik", 2);
        stammdaten::Lehrer("MUE");
        stammdaten::Lehrer("SCH");
        stammdaten::Lehrer("SCHMI");
    }
    // Index gives 0 for an unknown short form and the result is not checked. Callers must pass a
    // subject that exists.
    static const tRecSeFach& Fach(const char* kurz) {
        return (*FaecherDatei->Arr.Faecher)[FaecherDatei->Arr.Index(kurz)];
    }
};

// The input fields are shared by all cases and only Kurzform changes. Every saved record is
// therefore checked against the same values.
TEST_F(SubjectsSave, ChangedAndNewSubjectsFollowTheShortFormRules) {
    TFachEingabe eingabe;
    eingabe.Langform = QString(100, QLatin1Char('L'));
    eingabe.Art = 7;
    eingabe.Stunden = 3;
    eingabe.MaxKursProSchiene = 2;
    eingabe.MinSchueler = 10;
    eingabe.MaxSchueler = 25;
    eingabe.DiffSchueler = 4;
    // Each case adds PHYSI to DE, MA and PH, making four subjects. Number 2 is MA, and 5 lies
    // beyond the count. "PHYSIK" cut to five would equal PHYSI, yet it is refused for its length.
    // "LATEIN" has six characters, and "LATEI" fits exactly.
    const struct {
        bool neu;
        int nr;
        const char* kurz;
        const char* gespeichertAls; // empty: nothing saved
        const char* fehler;
        int neueFaecher;
    } faelle[] = {
        {false, 2, "XX", "MA", "", 0}, // a change keeps the short form
        {false, 0, "", "", "", 0},     // no current subject
        {false, 5, "", "", "", 0},     // beyond the count
        {true, 0, "", "", "", 0},      // no short form: nothing saved, nothing said
        {true, 0, "MA", "", "Kurzform MA bereits vorhanden!", 0},
        {true, 0, "ma", "", "Kurzform ma bereits vorhanden!", 0}, // letter case aside
        {true, 0, "LATEI", "LATEI", "", 1},
        // Judged as stored: nothing is cut to meet another subject's short form.
        {true, 0, "LATEIN", "", "Im Feld \"Kurzform\" sind höchstens 5 Zeichen möglich.", 0},
        {true, 0, "PHYSIK", "", "Im Feld \"Kurzform\" sind höchstens 5 Zeichen möglich.", 0},
        {true, 0, "ČHYSI", "", "Das Zeichen \"Č\" kann im Feld \"Kurzform\" nicht gespeichert werden.", 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.kurz) + "/" + std::to_string(f.nr));
        Frisch();
        stammdaten::Fach("PHYSI", "Physik II", 2);
        const int vorher = FaecherDatei->Arr.AnzFaecher;
        TClassFaecher kopie;
        // FachSpeichern gets the copy, but the count and records are read from FaecherDatei. A
        // saved change has to be written back to the file.
        FaecherDatei->InClassKopieren(kopie);
        eingabe.Kurzform = QString::fromUtf8(f.kurz);
        const TStammSpeichernErgebnis e = FachSpeichern(kopie, f.nr, f.neu, eingabe);
        // An empty gespeichertAls starts with the terminating zero, which marks a case that saves
        // nothing.
        const bool gespeichert = f.gespeichertAls[0] != 0;
        EXPECT_EQ(e.Gespeichert, gespeichert);
        // An empty fehler means no message at all is expected, not a list holding an empty string.
        EXPECT_EQ(e.Fehler, f.fehler[0] ? QStringList{QString::fromUtf8(f.fehler)} : QStringList());
        EXPECT_EQ(FaecherDatei->Arr.AnzFaecher - vorher, f.neueFaecher);
        if (!gespeichert) {
            // For unsaved cases MA must still have its 4 hours, so nothing was written to it
            // either.
            EXPECT_EQ(Fach("MA").fStunden, 4);
            continue;
        }
        EXPECT_EQ(e.Kurzform, QString::fromUtf8(f.gespeichertAls));
        const tRecSeFach& r = Fach(f.gespeichertAls);
        EXPECT_EQ(r.fLangform.toString(), QString(100, QLatin1Char('L'))); // the record's width, which the table keeps
        EXPECT_EQ(r.fArt, 7);
        EXPECT_EQ(r.fStunden, 3);
        EXPECT_EQ(r.fMaxKursProSchiene, 2);
        EXPECT_EQ(r.fMinSchueler, 10);
        EXPECT_EQ(r.fMaxSchueler, 25);
        EXPECT_EQ(r.fDiffSchueler, 4);
    }
}

// Subject MA has the courses Ma1 (teacher MUE, rail 1, a student's slot 3) and Ma2;
// PH has Ph1. Each case gives the MA rows as the user left them.
TEST_F(SubjectsSave, CourseRowsRenameDeleteAndCreateCourses) {
    struct Fall {
        const char* name;
        QList<TKursZeile> zeilen;
        QStringList kurse;
        QStringList fehler;
        const char* ma1Heisst; // in the rail and the student's slot
    };
    // These two rows are MA's courses exactly as the fixture loads them.
    const TKursZeile ma1{true, "Ma1", "MUE"};
    const TKursZeile ma2{true, "Ma2", ""};
    // Errors come one per refused row, in row order, and a refused row does not stop the others
    // from being saved. For example, with SCHMIDT refused for Ma1, Ma2 still gets SCH. "sch" is
    // refused because leaders are compared exactly. "Mathe12345" has ten characters, more than the
    // eight a course name keeps.
    const Fall faelle[] = {
        {"unchanged", {ma1, ma2}, {"Ma1/MUE", "Ma2/", "Ph1/"}, {}, "Ma1"},
        {"leaders are saved",
         {{true, "Ma1", "SCHMI"}, {true, "Ma2", "SCH"}},
         {"Ma1/SCHMI", "Ma2/SCH", "Ph1/"},
         {},
         "Ma1"},
        // A leader who is no teacher (compared exactly) would print as no one.
        {"a leader who is no teacher is refused",
         {{true, "Ma1", "QQQQ"}, {true, "Ma2", "sch"}, {true, "Ma3", "QQQQ"}},
         {"Ma1/MUE", "Ma2/", "Ph1/"},
         {"Lehrer \"QQQQ\" nicht in Lehrerliste.", "Lehrer \"sch\" nicht in Lehrerliste.",
          "Lehrer \"QQQQ\" nicht in Lehrerliste."},
         "Ma1"},
        // A leader cut to five letters could name another teacher: refused instead.
        {"a leader longer than the record keeps is refused",
         {{true, "Ma1", "SCHMIDT"}, {true, "Ma2", "SCH"}},
         {"Ma1/MUE", "Ma2/SCH", "Ph1/"},
         {"Im Feld \"Lehrer\" sind höchstens 5 Zeichen möglich."},
         "Ma1"},
        {"a leader outside the code page is refused",
         {{true, "Ma1", "ŞCH"}, ma2},
         {"Ma1/MUE", "Ma2/", "Ph1/"},
         {"Das Zeichen \"Ş\" kann im Feld \"Lehrer\" nicht gespeichert werden."},
         "Ma1"},
        {"rename", {{true, "Ma9", "MUE"}, ma2}, {"Ma9/MUE", "Ma2/", "Ph1/"}, {}, "Ma9"},
        {"rename in letter case only", {{true, "MA1", "MUE"}, ma2}, {"MA1/MUE", "Ma2/", "Ph1/"}, {}, "MA1"},
        {"rename to another course's name, letter case aside",
         {{true, "ph1", "SCH"}, ma2},
         {"Ma1/MUE", "Ma2/", "Ph1/"},
         {"Kurs \"ph1\" bereits vorhanden."},
         "Ma1"},
        {"a row without a name keeps its course as it is",
         {{true, "", "SCH"}, ma2},
         {"Ma1/MUE", "Ma2/", "Ph1/"},
         {},
         "Ma1"},
        {"unticked rows delete their courses", {{false, "Ma1", "MUE"}, {false, "Ma2", ""}}, {"Ph1/"}, {}, "Ma1"},
        {"create", {ma1, ma2, {true, "Ma3", "SCH"}}, {"Ma1/MUE", "Ma2/", "Ph1/", "Ma3/SCH"}, {}, "Ma1"},
        {"create a taken name",
         {ma1, ma2, {true, "PH1", ""}},
         {"Ma1/MUE", "Ma2/", "Ph1/"},
         {"Kurs \"PH1\" bereits vorhanden."},
         "Ma1"},
        {"unticked or nameless rows beyond create nothing",
         {ma1, ma2, {false, "Ma3", ""}, {true, "", "MUE"}},
         {"Ma1/MUE", "Ma2/", "Ph1/"},
         {},
         "Ma1"},
        {"long names are refused, not cut",
         {{true, "Mathe12345", "MUE"}, ma2, {false, "", ""}, {true, "Mathe12345", ""}},
         {"Ma1/MUE", "Ma2/", "Ph1/"},
         {"Im Feld \"Kurs\" sind höchstens 8 Zeichen möglich.", "Im Feld \"Kurs\" sind höchstens 8 Zeichen möglich."},
         "Ma1"},
        {"a name created by one row is taken for the next",
         {ma1, ma2, {true, "Ma3", ""}, {true, "MA3", ""}},
         {"Ma1/MUE", "Ma2/", "Ph1/", "Ma3/"},
         {"Kurs \"MA3\" bereits vorhanden."},
         "Ma1"},
        {"a renamed row frees its old name for a new row",
         {{true, "Ma8", "MUE"}, ma2, {true, "Ma1", ""}},
         {"Ma8/MUE", "Ma2/", "Ph1/", "Ma1/"},
         {},
         "Ma8"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Frisch();
        stammdaten::Kurs("Ma1", "MA", "MUE");
        stammdaten::Kurs("Ma2", "MA");
        stammdaten::Kurs("Ph1", "PH");
        // Adam takes MA with course Ma1 in slot 3. A rename must reach that slot, as checked at
        // the end of the loop.
        stammdaten::Schueler("Adam", "MA", "Ma1", 3);
        TClassSchienen schienen;
        // The rail is changed on a copy and written back, so its first slot names Ma1 before the
        // save.
        SchienenDatei->InClassKopieren(schienen);
        (*schienen.Schienen)[1].siKurs[1] = "Ma1";
        SchienenDatei->VonClassKopieren(schienen);

        // The second argument gives the names the rows were shown with, in row order. The function
        // uses them to tell renamed, kept and new rows apart.
        EXPECT_EQ(FachKurseSpeichern(Fach("MA"), {"Ma1", "Ma2"}, f.zeilen), f.fehler);
        EXPECT_EQ(KursListe(), Sortiert(f.kurse));
        // The earlier copy is stale, so the rail is copied again to see what the save wrote.
        SchienenDatei->InClassKopieren(schienen);
        EXPECT_EQ((*schienen.Schienen)[1].siKurs[1].toString(), QString::fromUtf8(f.ma1Heisst));
        EXPECT_EQ((*SchuelerDatei->Arr.Schueler)[1].sKurs[3].toString(), QString::fromUtf8(f.ma1Heisst));
    }
}

TEST_F(SubjectsSave, ALeaderTheFileHoldsStaysThoughNoTeacherANewOneMustBeATeacher) {
    // An import may have left a leader who is no teacher: a save of the subject keeps
    // it, while one typed anew is judged.
    stammdaten::Kurs("Ma1", "MA", "ALT");
    // ALT is not in the teacher list. Ma1 keeps ALT unchanged and is accepted, Ma2's new NEU is
    // refused, and the new row Ma3 with ALT is refused as well. The errors follow the row order.
    stammdaten::Kurs("Ma2", "MA", "ALT");
    const QList<TKursZeile> zeilen{{true, "Ma1", "ALT"}, {true, "Ma2", "NEU"}, {true, "Ma3", "ALT"}};
    EXPECT_EQ(FachKurseSpeichern(Fach("MA"), {"Ma1", "Ma2"}, zeilen),
              (QStringList{"Lehrer \"NEU\" nicht in Lehrerliste.", "Lehrer \"ALT\" nicht in Lehrerliste."}));
    EXPECT_EQ(KursListe(), Sortiert({"Ma1/ALT", "Ma2/ALT"}));

    TClassLehrer lehrer;
    LehrerDatei->InClassKopieren(lehrer);
    // The check reports the first bad row and field, counted from 1. Here that is row 2, field 2,
    // the leader.
    const TKursZeilenPruefung p = FachKursZeilenPruefen(zeilen, {{true, "Ma1", "ALT"}, {true, "Ma2", "ALT"}}, lehrer);
    EXPECT_EQ(p.Zeile, 2);
    EXPECT_EQ(p.Feld, 2);
    EXPECT_EQ(p.Fehler, QStringLiteral("Lehrer \"NEU\" nicht in Lehrerliste."));
    // A row the originals already hold as it is yields row 0, meaning nothing wrong. Without
    // originals, the same ALT counts as newly typed and row 1 is reported.
    EXPECT_EQ(FachKursZeilenPruefen({zeilen.at(0)}, {{true, "Ma1", "ALT"}}, lehrer).Zeile, 0);
    EXPECT_EQ(FachKursZeilenPruefen({zeilen.at(0)}, {}, lehrer).Zeile, 1);
}

TEST_F(SubjectsSave, ACreatedCourseTakesTheSubjectsNameAndHoursAndARenamedOneKeepsItsRecord) {
    // Ma1 is renamed to Ma0, the unticked empty row is skipped, and Ma3 is created.
    stammdaten::Kurs("Ma1", "MA");
    EXPECT_TRUE(
        FachKurseSpeichern(Fach("MA"), {"Ma1"}, {{true, "Ma0", "SCH"}, {false, "", ""}, {true, "Ma3", ""}}).isEmpty());
    const tRecSeKurs* neu = GespeicherterKurs("Ma3");
    ASSERT_NE(neu, nullptr);
    // The new course is named from MA's long form, the word Kurs and 3, and takes MA's 4 hours.
    // The renamed course keeps the long form and 0 hours it had as Ma1.
    EXPECT_EQ(neu->kLangform.toString(), QStringLiteral("Mathematik Kurs 3"));
    EXPECT_EQ(neu->kFach.toString(), QStringLiteral("MA"));
    EXPECT_EQ(neu->kStunden, 4);
    const tRecSeKurs* alt = GespeicherterKurs("Ma0");
    ASSERT_NE(alt, nullptr);
    EXPECT_EQ(alt->kLangform.toString(), QStringLiteral("Ma1 lang"));
    EXPECT_EQ(alt->kStunden, 0);
}

TEST_F(SubjectsSave, ANewSubjectCreatesACourseForEveryTickedRow) {
    stammdaten::Kurs("Ma1", "MA");
    QList<TKursZeile> zeilen;
    for (int n = 1; n <= MaxKurseProFach; ++n)
        zeilen.append({n % 3 != 0, QStringLiteral("Ph%1").arg(n), QString()});
    EXPECT_TRUE(FachKurseSpeichern(Fach("PH"), {}, zeilen).isEmpty());
    EXPECT_EQ(KursListe(), Sortiert({"Ma1/", "Ph1/", "Ph2/", "Ph4/", "Ph5/", "Ph7/", "Ph8/", "Ph10/"}));
    EXPECT_EQ(GespeicherterKurs("Ph10")->kLangform.toString(), QStringLiteral("Physik Kurs 10"));
}

TEST_F(SubjectsSave, TheRowsShowTheSubjectsCoursesSortedByShortForm) {
    // The courses are added out of order, yet the names come back sorted by short form. A subject
    // with no courses, or index 0, gives an empty list.
    stammdaten::Kurs("Ma2", "MA");
    stammdaten::Kurs("Ph1", "PH");
    stammdaten::Kurs("Ma1", "MA");
    TClassFaecher faecher;
    TClassKurse kurse;
    FaecherDatei->InClassKopieren(faecher);
    KurseDatei->InClassKopieren(kurse);
    TFachKurse fachKurse;
    FachKurseBilden(faecher, kurse, fachKurse);
    EXPECT_EQ(FachKursNamen(kurse, fachKurse, faecher.Index("MA")), (QStringList{"Ma1", "Ma2"}));
    EXPECT_EQ(FachKursNamen(kurse, fachKurse, faecher.Index("DE")), QStringList());
    EXPECT_EQ(FachKursNamen(kurse, fachKurse, 0), QStringList());
}

TEST_F(SubjectsSave, DeletingWarnsOfTheFirstStudentAndTheFirstCourseOfTheSubject) {
    const struct {
        const char* name;
        bool schueler;
        bool kurs;
    } faelle[] = {{"neither", false, false}, {"student", true, false}, {"course", false, true}, {"both", true, true}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Frisch();
        stammdaten::Schueler("Adam", "DE");
        if (f.schueler) {
            // Berg's MA choice sits in slot 15, the last slot, and is still found. Cron, a second
            // MA student, is not named because only the first student is reported.
            stammdaten::Schueler("Berg", "MA", "", 15);
            stammdaten::Schueler("Cron", "MA");
        }
        stammdaten::Kurs("De1", "DE");
        if (f.kurs) {
            // Ma7 is added before Ma1, but the warning names Ma1 because the array is ordered by
            // short form.
            stammdaten::Kurs("Ma7", "MA");
            stammdaten::Kurs("Ma1", "MA");
        }
        TClassSchueler schueler;
        TClassKurse kurse;
        SchuelerDatei->InClassKopieren(schueler);
        KurseDatei->InClassKopieren(kurse);
        QStringList erwartet;
        if (f.schueler)
            erwartet.append(
                QStringLiteral("Fach MA sollte erst aus Schülerdatei (Schüler Berg, Vorname) entfernt werden!"));
        if (f.kurs)
            // The array holds the courses by short form.
            erwartet.append(QStringLiteral("Fach MA sollte erst aus Kursdatei (Kurs Ma1) entfernt werden!"));
        EXPECT_EQ(FachLoeschenWarnungen(QStringLiteral("MA"), schueler, kurse), erwartet);
        // Letter case counts: "ma" is another subject.
        EXPECT_TRUE(FachLoeschenWarnungen(QStringLiteral("ma"), schueler, kurse).isEmpty());
        FachLoeschen(QStringLiteral("MA"));
        EXPECT_EQ(FaecherDatei->Arr.Index("MA"), 0);
        // DE and PH remain after MA is deleted. The course count shows that MA's courses stay in
        // the course file.
        EXPECT_EQ(FaecherDatei->Arr.AnzFaecher, 2);
        EXPECT_EQ(KurseDatei->Arr.AnzKurse, f.kurs ? 3 : 1);
    }
}

TEST_F(SubjectsSave, RemovingFromTheChoicesClearsSlotsAndCountsThem) {
    stammdaten::Kurs("Ph1", "PH");
    stammdaten::Schueler("Adam", "PH", "Ph1");
    // Berg has the PH choice in slot 7 without a course, and Adam has it with Ph1. Both count,
    // giving 2, and a second run finds 0.
    stammdaten::Schueler("Berg", "PH", "", 7);
    stammdaten::Schueler("Cron", "DE", "De1");
    EXPECT_EQ(AusFachwahlenFrage(QStringLiteral("PH")),
              QStringLiteral("Fach PH wird aus den Fachwahlen sämtlicher Schüler entfernt."));
    EXPECT_EQ(AusFachwahlenEntfernen(QStringLiteral("PH")), QStringLiteral("Fach PH wurde bei 2 Schülern entfernt."));
    // The array follows the table at once.
    QStringList belegt;
    // Every slot from 1 to 15 of every student is scanned. A slot counts as taken when either its
    // subject or its course is set.
    for (int i = 1; i <= SchuelerDatei->Arr.AnzSchueler; ++i)
        for (int slot = 1; slot <= 15; ++slot)
            if (const tRecSeSchueler& s = (*SchuelerDatei->Arr.Schueler)[i];
                !s.sFach[slot].toString().isEmpty() || !s.sKurs[slot].toString().isEmpty())
                belegt.append(s.sFach[slot].toString() + QLatin1Char('/') + s.sKurs[slot].toString());
    EXPECT_EQ(belegt, QStringList{"DE/De1"});
    EXPECT_EQ(AusFachwahlenEntfernen(QStringLiteral("PH")), QStringLiteral("Fach PH wurde bei 0 Schülern entfernt."));
    // Only the choices are cleared. Ph1 stays in the course file.
    EXPECT_EQ(KurseDatei->Arr.AnzKurse, 1);
}

TEST_F(SubjectsSave, EmptyingLeavesNoSubjectAndTheOrderGoesIntoTheSettings) {
    FachdateiLeeren();
    EXPECT_EQ(FaecherDatei->Arr.AnzFaecher, 0);
    EXPECT_EQ(FaecherDatei->Data.Table.rowCount(), 0);

    TMemIniFile* alt = JahrgangIni;
    JahrgangIni = nullptr;
    // The open year group's pointer is saved and set to null. With no ini nothing is written, and
    // the pointer is restored before any expectation can fail.
    FachReihenfolgeSpeichern({"MA", "DE"}); // no year group open: nothing to write, no fault
    TMemIniFile ini;
    ini.WriteString(QStringLiteral("SortierungFach"), QStringLiteral("9"), QStringLiteral("alt"));
    JahrgangIni = &ini;
    FachReihenfolgeSpeichern({"MA", "DE"});
    JahrgangIni = alt;
    // The old entry "9=alt" is gone, so a save replaces the whole section rather than adding to
    // it.
    EXPECT_EQ(ini.ReadSectionValues(QStringLiteral("SortierungFach")), (QStringList{"1=MA", "2=DE"}));
}

// The details page's long form keeps up to 100 characters in the record, counted as
// characters (an umlaut is one), the last of them included.
TEST(SubjectLongFormCut, RecordKeepsTheFirstHundredCharacters) {
    const struct {
        int eingegeben;
        QChar zeichen;
        int behalten;
    } faelle[] = {
        {99, QLatin1Char('L'), 99}, {100, QLatin1Char('L'), 100}, {101, QLatin1Char('L'), 100},
        {99, QChar(0x00FC), 99},    {100, QChar(0x00FC), 100},    {101, QChar(0x00FC), 100},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(QStringLiteral("%1 x %2").arg(f.eingegeben).arg(f.zeichen).toStdString());
        // Numbered ends show which characters were kept.
        TFachEingabe eingabe;
        // The fill plus "123" makes the text exactly eingegeben characters long. For 101, the 98
        // fill characters plus "12" are kept, giving 100.
        eingabe.Langform = QString(f.eingegeben - 3, f.zeichen) + QStringLiteral("123");
        eingabe.Stunden = 3;
        tRecSeFach fach;
        fach.fKurzform = "MA";
        // FachFelderSetzen leaves fKurzform as it was and copies the hours, as the last two checks
        // show.
        FachFelderSetzen(fach, eingabe);
        EXPECT_EQ(fach.fLangform.toString().size(), f.behalten);
        EXPECT_EQ(fach.fLangform.toString().toStdString(), eingabe.Langform.left(f.behalten).toStdString());
        EXPECT_EQ(fach.fKurzform.toString(), "MA");
        EXPECT_EQ(fach.fStunden, 3);
    }
}

} // namespace
