// The list of all courses: strengths, leaders and its designed report.
#include "tests/printlists/course_lists_fixture.h"

#include "printlists/all_courses_list.h"

namespace {

// Each test fills the data through the fixture helpers and calls Uebernehmen before Bauen, so the
// copies taken here see that data; the 11 passed to the list is what the heading prints as
// "Jahrgangsstufe 11".
class AllCoursesList : public CourseListsTest {
protected:
    std::unique_ptr<report::Report> Bauen() {
        kopien.Nehmen();
        auto r = std::make_unique<report::Report>();
        drucklisten::ListeAllerKurseEinrichten(*r, kopien, 11);
        r->prepare();
        return r;
    }
    drucklisten::TKursKopien kopien;
};

// Ma1 counts twelve boys, whose sex alternates between "m" and empty, and ten girls, so it shows
// "22 (12,10)". De1 counts "Zwei" twice as a girl, from slots 1 and 3. It counts "Anders" once as
// a boy, because "W" is not "w" and "de1" does not match "De1": that gives "3 (1,2)".
TEST_F(AllCoursesList, StrengthsCountSlotsSplitIntoBoysAndGirls) {
    Lehrer("MÜ", "Frau Müller");
    Kurs("Ma1", "Mathematik", "M", "MÜ");
    Kurs("Ph1", "Physik", "PH", "XX");
    Kurs("De1", "Deutsch", "D", "MÜ");
    Kurs("En1", "", "E", "");
    for (int i = 1; i <= 12; ++i)
        Schueler(QStringLiteral("Junge%1").arg(i), "A", "10a", i % 2 ? "m" : "", {"Ma1"});
    for (int i = 1; i <= 10; ++i)
        Schueler(QStringLiteral("Mädchen%1").arg(i), "B", "10a", "w", {"Ma1"});
    Schueler("Zwei", "Mal", "10b", "w", {"De1", "", "De1"});
    Schueler("Anders", "Geschrieben", "10b", "W", {"de1", "De1"});
    Uebernehmen();
    const auto r = Bauen();
    ASSERT_EQ(r->prepared().pageCount(), 1);
    // Rows are numbered in the order the courses were entered.
    EXPECT_EQ(Texte(*r, "MemoNr"), QStringList({"1", "2", "3", "4"}));
    EXPECT_EQ(Texte(*r, "MemoFach"), QStringList({"M", "PH", "D", "E"}));
    EXPECT_EQ(Texte(*r, "MemoKursKurz"), QStringList({"Ma1", "Ph1", "De1", "En1"}));
    EXPECT_EQ(Texte(*r, "MemoKursLang"), QStringList({"Mathematik", "Physik", "Deutsch", ""}));
    // Empty sex counts as a boy, only "w" as a girl; two slots count twice.
    EXPECT_EQ(Texte(*r, "MemoSchueler"), QStringList({"22 (12,10)", "", "3 (1,2)", ""}));
    // The leader short form is looked up among the teachers: "MÜ" resolves to the full name, while
    // the unknown "XX" and the empty form both leave the cell empty.
    EXPECT_EQ(Texte(*r, "MemoKursleiter"), QStringList({"Frau Müller", "", "Frau Müller", ""}));
    EXPECT_EQ(Texte(*r, "MemoTitel"), QStringList{"Liste aller Kurse"});
    EXPECT_EQ(Texte(*r, "MemoJahrgang"), QStringList{"Jahrgangsstufe 11"});
    EXPECT_EQ(Texte(*r, "MemoSchulname"), QStringList{"Gymnasium am Park"});
}

// Calls the strength text directly. A course nobody takes prints an empty string rather than "0
// (0,0)".
TEST_F(AllCoursesList, StrengthTextCases) {
    tRecSeKurs kurs;
    kurs.kKurzform = "Ku1";
    const struct {
        const char* was;
        std::vector<std::pair<const char*, std::vector<const char*>>> schueler; // sex, course slots
        QString erwartet;
    } faelle[] = {
        {"none", {}, ""},
        {"other courses only", {{"m", {"Ku2", "ku1"}}}, ""},
        {"one girl", {{"w", {"Ku1"}}}, "1 (0,1)"},
        {"empty sex and any other count as boys", {{"", {"Ku1"}}, {"x", {"Ku1"}}}, "2 (2,0)"},
        {"twice in one student", {{"m", {"Ku1", "Ku1"}}, {"w", {"", "", "Ku1"}}}, "3 (2,1)"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        TClassSchueler s;
        for (const auto& [geschlecht, plaetze] : f.schueler) {
            // The student array and the course slots are both filled from index 1, through the
            // pre-increments of AnzSchueler and l. Empty slots in between are kept as they stand.
            tRecSeSchueler& rec = (*s.Schueler)[++s.AnzSchueler];
            rec.sGeschlecht = geschlecht;
            int l = 0;
            for (const char* k : plaetze)
                rec.sKurs[++l] = k;
        }
        EXPECT_EQ(drucklisten::KursStaerkeText(s, kurs), f.erwartet);
    }
}

// Sixty courses need a second page. The column heads appear on the first page, while the title is
// not repeated on the second page; the numbering still continues there up to 60.
TEST_F(AllCoursesList, ManyCoursesRunOnToFurtherPagesUnderTheHeaderOfThePrint) {
    for (int i = 1; i <= 60; ++i)
        Kurs(QStringLiteral("K%1").arg(i), QStringLiteral("Kurs %1").arg(i), "F");
    Uebernehmen();
    const auto r = Bauen();
    ASSERT_EQ(r->prepared().pageCount(), 2);
    EXPECT_EQ(Texte(r->prepared().pages[0], "MemoKopfKursleiter"), QStringList{"Kursleiter"});
    EXPECT_EQ(Texte(r->prepared().pages[1], "MemoTitel"), QStringList());
    EXPECT_EQ(Texte(*r, "MemoNr").size(), 60);
    EXPECT_EQ(Texte(r->prepared().pages[1], "MemoNr").last(), "60");
}

// Printing by name opens only the preview, and the one handler given to Bedienen expects it to be
// the first dialog. Exporting writes to the path queued through answerText. This path prints
// "Jahrgangsstufe 10", unlike the 11 that Bauen passes.
TEST_F(AllCoursesList, ThePrintByNameShowsThePreviewWithoutTemplateDialog) {
    Kurs("Ma1", "Mathematik", "M");
    Uebernehmen();
    const QString txt = folder->root() + "/alle.txt";
    boxen->answerText(txt);
    Bedienen({[&](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Vorschau");
        Klicken(d, "ButtonExportieren");
        d.reject();
    }});
    ::DrucklisteAufrufen("Liste aller Kurse");
    const QString text = QString::fromUtf8(readFileBytes(txt));
    EXPECT_TRUE(text.contains("Liste aller Kurse")) << text.toStdString();
    EXPECT_TRUE(text.contains("Jahrgangsstufe 10"));
    EXPECT_TRUE(text.contains("Mathematik"));
}

} // namespace
