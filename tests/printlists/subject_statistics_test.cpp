// The subject-choice statistics: counts, course sizes, averages and its template.
#include "tests/printlists/course_lists_fixture.h"

#include "printlists/report/template_reader.h"
#include "printlists/subject_statistics.h"

namespace {

class SubjectStatistics : public CourseListsTest {
protected:
    // Subjects M (23 choices, courses of 12 and 11), PH (two courses nobody takes),
    // INF (3 choices, no course), KU (neither), E (45 choices in 4 courses), CH
    // (a course of 2 and an empty one, no choices).
    void SetUp() override {
        CourseListsTest::SetUp();
        for (const char* f : {"M", "PH", "INF", "KU", "E", "CH"})
            Fach(f);
        // Courses are made interleaved across subjects. The expected rows still follow the order
        // of the subjects made above.
        Kurs("M1", "", "M");
        Kurs("PH1", "", "PH");
        Kurs("E1", "", "E");
        Kurs("M2", "", "M");
        Kurs("PH2", "", "PH");
        for (const char* k : {"E2", "E3", "E4"})
            Kurs(k, "", "E");
        Kurs("CH1", "", "CH");
        Kurs("CH2", "", "CH");
        for (int i = 1; i <= 12; ++i)
            Schueler(QStringLiteral("M%1").arg(i), "", "10a", i <= 5 ? "w" : "m", {"M1"}, {"M"});
        for (int i = 1; i <= 11; ++i)
            Schueler(QStringLiteral("N%1").arg(i), "", "10a", i <= 4 ? "w" : "", {"M2", "CH2"}, {"M"});
        // Subject slots count twice for one student, course slots alike.
        Schueler("Doppelt", "", "10b", "w", {"", "", "CH2"}, {"INF", "INF", "INF"});
        for (int i = 1; i <= 45; ++i)
            Schueler(QStringLiteral("E%1").arg(i), "", "10c", "w", {}, {"E"});
        Uebernehmen();
    }
};

TEST_F(SubjectStatistics, SubjectsWithChoicesOrCoursesGetTheirLine) {
    drucklisten::TKursKopien kopien;
    kopien.Nehmen();
    const auto zeilen = drucklisten::FachwahlZeilen(kopien);
    // Averages divide choices by courses: M 23/2 = "11,5", E 45/4 = "11,3", PH 0/2 = "0,0". INF
    // has no course, so its average is empty. Sizes are listed only when some course has members,
    // so PH and E show just the count and a blank.
    const struct {
        const char* fach;
        int m, w, kurse;
        const char* kurseText;
        const char* schnitt;
    } erwartet[] = {
        {"M", 14, 9, 2, "2 (12,11)", "11,5"}, {"PH", 0, 0, 2, "2 ", "0,0"},       {"INF", 0, 3, 0, "0", ""},
        {"E", 0, 45, 4, "4 ", "11,3"},        {"CH", 0, 0, 2, "2 (0,12)", "0,0"},
    };
    // KU has neither choices nor courses and gets no row.
    ASSERT_EQ(zeilen.size(), std::size(erwartet)); // KU is left out
    for (size_t i = 0; i < zeilen.size(); ++i) {
        SCOPED_TRACE(erwartet[i].fach);
        EXPECT_EQ(zeilen[i].Fach, erwartet[i].fach);
        EXPECT_EQ(zeilen[i].Maennlich, erwartet[i].m);
        EXPECT_EQ(zeilen[i].Weiblich, erwartet[i].w);
        EXPECT_EQ(zeilen[i].Kurse, erwartet[i].kurse);
        EXPECT_EQ(zeilen[i].KurseText, erwartet[i].kurseText);
        EXPECT_EQ(zeilen[i].Schnitt, erwartet[i].schnitt);
    }
}

TEST_F(SubjectStatistics, AveragesAndSizeLists) {
    const struct {
        int schueler, kurse;
        const char* schnitt;
    } schnitte[] = {{23, 2, "11,5"}, {45, 4, "11,3"}, {0, 3, "0,0"},  {5, 0, ""},
                    {3, 20, "0,2"},  {7, 3, "2,3"},   {20, 3, "6,7"}, {7500, 1, "7500,0"}};
    for (const auto& s : schnitte)
        EXPECT_EQ(drucklisten::SchnittText(s.schueler, s.kurse), s.schnitt) << s.schueler << "/" << s.kurse;
    const struct {
        std::vector<int> groessen;
        const char* text;
    } listen[] = {{{}, "0"}, {{0}, "1 "}, {{0, 0, 0}, "3 "}, {{0, 4}, "2 (0,4)"}, {{12, 11}, "2 (12,11)"}};
    for (const auto& l : listen)
        EXPECT_EQ(drucklisten::KurseText(l.groessen), l.text);
}

TEST_F(SubjectStatistics, TheTemplateShowsALinePerSubject) {
    drucklisten::TKursKopien kopien;
    kopien.Nehmen();
    report::Report r;
    report::VorlageLaden(r, Mitgeliefert("SeFachwahlStatistik.fr3"));
    drucklisten::FachwahlstatistikEinrichten(r, kopien, 9);
    r.prepare();
    EXPECT_EQ(Texte(r, "MemoTitel"), QStringList{"Fachwahlstatistik"});
    EXPECT_EQ(Texte(r, "MemoJahrgang"), QStringList{"Jahrgangsstufe 9"});
    EXPECT_EQ(Texte(r, "MemoFach"), QStringList({"M", "PH", "INF", "E", "CH"}));
    // Each total is the male plus the female count, for example M 14+9 = 23.
    EXPECT_EQ(Texte(r, "MemoSchueler"), QStringList({"23", "0", "3", "45", "0"}));
    EXPECT_EQ(Texte(r, "MemoSchuelerM"), QStringList({"14", "0", "0", "0", "0"}));
    EXPECT_EQ(Texte(r, "MemoSchuelerW"), QStringList({"9", "0", "3", "45", "0"}));
    EXPECT_EQ(Texte(r, "MemoKurse"), QStringList({"2 (12,11)", "2 ", "0", "4 ", "2 (0,12)"}));
    EXPECT_EQ(Texte(r, "MemoSchnitt"), QStringList({"11,5", "0,0", "", "11,3", "0,0"}));
    // Every row carries a number memo, but each one is left empty.
    EXPECT_EQ(Texte(r, "MemoNr"), QStringList(5, QString()));
}

TEST_F(SubjectStatistics, ThePrintByNameLoadsTheTemplateThroughItsDialog) {
    const QString txt = folder->root() + "/statistik.txt";
    boxen->answerText(txt);
    // The template dialog is answered first, then the preview. The single export uses the one
    // queued file name.
    Bedienen({VorlageOk, [&](QDialog& d) {
                  EXPECT_EQ(d.windowTitle(), "Vorschau");
                  Klicken(d, "ButtonExportieren");
                  d.reject();
              }});
    ::DrucklisteAufrufen("Fachwahlstatistik");
    const QString text = QString::fromUtf8(readFileBytes(txt));
    EXPECT_TRUE(text.contains("Fachwahlstatistik")) << text.toStdString();
    EXPECT_TRUE(text.contains("2 (12,11)"));
    EXPECT_TRUE(text.contains("11,3"));
}

} // namespace
