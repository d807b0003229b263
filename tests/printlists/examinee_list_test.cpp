// The examinee list per subject: the kinds and their positions, the settings, the
// rows, numbers, courses and pages of the prepared report, and the shipped template.
#include "tests/printlists/exam_subject_lists_fixture.h"

#include "printlists/examinee_list.h"
#include "printlists/report/template_reader.h"

namespace {

using drucklisten::TPruefungsliste;

// Each test builds a fresh list and report through bauen, and zeilen and titel read the prepared
// bands back as text.
class ExamineeList : public ExamSubjectListsTest {
protected:
    void SetUp() override {
        ExamSubjectListsTest::SetUp();
        for (const char* f : {"D", "M", "E", "Ku"})
            fach(f, 2);
    }
    // The list of the chosen subjects in the kind aArt, prepared on the shipped template.
    void bauen(const QString& aArt, const QStringList& aFaecher, bool aSort = false, bool aEineSeite = false) {
        liste = std::make_unique<TPruefungsliste>();
        liste->Einstellungen.Art = aArt;
        liste->Einstellungen.SortNachKurs = aSort;
        liste->Einstellungen.EineSeiteProKurs = aEineSeite;
        liste->Jahrgang = 10;
        // Copies are taken after the settings and year group are set and before the chosen
        // subjects. The shipped template is loaded and wired before the first subject fills the
        // header.
        liste->KopienNehmen();
        liste->Gewaehlt = aFaecher;
        bericht = std::make_unique<report::Report>();
        report::VorlageLaden(*bericht, Mitgeliefert());
        liste->BerichtEinrichten(*bericht);
        // value(0) gives an empty string for an empty list, which produces the empty subject in
        // "Prüfungsliste  (P3)".
        liste->PlsFach = aFaecher.value(0);
        liste->PlsKopfFuellen(*bericht);
        bericht->prepare();
    }
    // Rows as "page: number name course leader".
    QStringList zeilen() const {
        QStringList t;
        for (const GezeigtesBand& b : baender(bericht->prepared(), "MasterData1"))
            t << QStringLiteral("%1: %2 %3 %4 %5")
                     .arg(b.seite)
                     .arg(b["MemoNr"], b["MemoSchuelername"], b["MemoKurs"], b["MemoKursleiter"])
                     .trimmed();
        return t;
    }
    QStringList titel() const {
        QStringList t;
        for (const GezeigtesBand& b : baender(bericht->prepared(), "PageHeader1"))
            t << b["MemoTitel"];
        return t;
    }

    std::unique_ptr<TPruefungsliste> liste;
    std::unique_ptr<report::Report> bericht;
};

TEST_F(ExamineeList, EachKindListsItsPositions) {
    const struct {
        const char* art;
        int kind;
        std::vector<int> positionen;
        const char* titel;
    } arten[] = {
        {"P1-P2", 1, {1, 2}, "(P1-P2)"}, {"P1-P3", 2, {1, 2, 3}, "(P1-P3)"},
        {"P3", 3, {3}, "(P3)"},          {"P4", 4, {4}, "(P4)"},
        {"P5", 5, {5}, "(P5)"},          {"P3-P4", 6, {3, 4}, "(P3-P4)"},
        {"P4-P5", 7, {4, 5}, "(P4-P5)"}, {"Zusatz", 8, {1, 2, 3, 4, 5}, "(Zusatzprüfung)"},
        {"", 1, {1, 2}, "(P1-P2)"},      {"p3", 1, {1, 2}, "(P1-P2)"},
        {"P3 ", 1, {1, 2}, "(P1-P2)"},
    };
    for (const auto& a : arten) {
        SCOPED_TRACE(a.art);
        // Only exact spellings match: the empty kind, "p3" and "P3 " all fall back to kind 1,
        // P1-P2.
        const int kind = drucklisten::PlsArt(a.art);
        EXPECT_EQ(kind, a.kind);
        EXPECT_EQ(drucklisten::PlsArtTitel(kind), QString::fromUtf8(a.titel));
        for (int p = 1; p <= 5; ++p) {
            tRecSeSchueler s;
            s.sPrFach[p] = "D";
            // A lower-case "d" at another position must not list the examinee, so only position p
            // can match "D".
            s.sPrFach[p == 1 ? 2 : 1] = "d"; // another spelling counts nowhere
            const bool erwartet = std::find(a.positionen.begin(), a.positionen.end(), p) != a.positionen.end();
            EXPECT_EQ(drucklisten::PlsSchuelerGelistet(s, kind, "D"), erwartet) << p;
        }
    }
}

TEST_F(ExamineeList, SettingsKeepTheirKeysWithTheStatesDefault) {
    const struct {
        int land;
        const char* art;
    } vorgaben[] = {{16, "P1-P3"}, {13, "P1-P2"}, {8, "P1-P2"}};
    for (const auto& v : vorgaben)
        EXPECT_EQ(drucklisten::PlsEinstellungenLesen(*m_ini, v.land).Art, v.art) << v.land;

    m_ini->WriteString("DruckPruefungsliste", "Alt", "x");
    drucklisten::TPlsEinstellungen e;
    e.SortNachKurs = true;
    e.Art = "";
    e.Listeneinstellungen = true;
    drucklisten::PlsEinstellungenSchreiben(*m_ini, e);
    // Writing leaves exactly these four keys, and the planted "Alt" is gone.
    EXPECT_EQ(m_ini->ReadSection("DruckPruefungsliste"),
              (QStringList{"SortNachKurs", "EineSeiteProKurs", "Art", "Listeneinstellungen"}));
    EXPECT_EQ(drucklisten::PlsEinstellungenLesen(*m_ini, 16), e); // a stored empty kind stays empty
}

TEST_F(ExamineeList, PositionsOfTheKindDecideWhoIsListed) {
    pruefling("Zwei", "10a", {"M", "D"});
    pruefling("Drei", "10a", {"M", "E", "D"});
    pruefling("Fuenf", "10b", {"E", "M", "Ku", "", "D"});
    bauen("P1-P2", {"D"});
    // Only Zwei has D at position 1 or 2; Drei has it at 3 and Fuenf at 5.
    EXPECT_EQ(zeilen(), QStringList{"0: 1 Zwei, V"});
    EXPECT_EQ(titel(), QStringList{"Prüfungsliste D (P1-P2)"});

    // Any position, and the second subject follows on the same page.
    bauen("Zusatz", {"D", "E"});
    // With Zusatz every position counts. D gives Zwei, Drei and Fuenf; E gives Drei and Fuenf,
    // numbered from 1 again, and Zwei has no E. Everything fits one page, so there is one title.
    EXPECT_EQ(zeilen(),
              (QStringList{"0: 1 Zwei, V", "0: 2 Drei, V", "0: 3 Fuenf, V", "0: 1 Drei, V", "0: 2 Fuenf, V"}));
    EXPECT_EQ(titel(), QStringList{"Prüfungsliste D (Zusatzprüfung)"});
}

TEST_F(ExamineeList, EverySubjectAfterTheFirstStartsAPageWithItsTitle) {
    pruefling("A", "10a", {"D", "M"});
    pruefling("B", "10a", {"M", "D"});
    pruefling("C", "10a", {"E", "", "M"});

    // The first subject lists nobody: its page holds the header alone.
    bauen("P1-P2", {"Ku", "D", "M"});
    // Ku lists nobody, so page 0 holds only its header. D fills page 1 and M fills page 2; C has M
    // at position 3 and is left out.
    EXPECT_EQ(zeilen(), (QStringList{"1: 1 A, V", "1: 2 B, V", "2: 1 A, V", "2: 2 B, V"}));
    EXPECT_EQ(titel(), (QStringList{"Prüfungsliste Ku (P1-P2)", "Prüfungsliste D (P1-P2)", "Prüfungsliste M (P1-P2)"}));

    // A later subject without rows starts no page.
    bauen("P1-P2", {"D", "Ku", "E"});
    // D is on page 0 and E on page 1 with C. Ku adds neither rows nor a title.
    EXPECT_EQ(zeilen(), (QStringList{"0: 1 A, V", "0: 2 B, V", "1: 1 C, V"}));
    EXPECT_EQ(titel(), (QStringList{"Prüfungsliste D (P1-P2)", "Prüfungsliste E (P1-P2)"}));

    // No subject at all: the header with an empty subject.
    bauen("P3", {});
    EXPECT_TRUE(zeilen().isEmpty());
    EXPECT_EQ(titel(), QStringList{"Prüfungsliste  (P3)"});
}

class ExamineeListCourses : public ExamineeList {
protected:
    void SetUp() override {
        ExamineeList::SetUp();
        // Each course has a subject and a leader. Dora's D-9 is not among these courses.
        kurs("D-2", "D", "Sch");
        kurs("D-1", "D", "Mül");
        kurs("E-1", "E", "Bra");
        pruefling("Anton", "10a", {"D"}, {{"E", "E-1"}, {"D", "D-2"}});
        pruefling("Berta", "10a", {"D"}, {{"D", ""}, {"D", "D-1"}}); // the first slot of D counts
        pruefling("Carl", "10a", {"D"}, {{"D", "D-1"}});
        pruefling("Dora", "10a", {"D"}, {{"D", "D-9"}}); // a course the year group does not know
        pruefling("Emil", "10a", {"E", "D"}, {{"D", "D-2"}, {"E", "E-1"}});
    }
};

TEST_F(ExamineeListCourses, TheCourseOfTheSubjectAndItsLeaderWithTheTwoOptions) {
    const struct {
        bool sort;
        bool eineSeite;
        QStringList zeilen;
    } faelle[] = {
        {false,
         false,
         {"0: 1 Anton, V D-2 Sch", "0: 2 Berta, V", "0: 3 Carl, V D-1 Mül", "0: 4 Dora, V D-9",
          "0: 5 Emil, V D-2 Sch"}},
        // By course, bytes ascending, no course last, table order within a course.
        {true,
         false,
         {"0: 1 Carl, V D-1 Mül", "0: 2 Anton, V D-2 Sch", "0: 3 Emil, V D-2 Sch", "0: 4 Dora, V D-9",
          "0: 5 Berta, V"}},
        {true,
         true,
         {"0: 1 Carl, V D-1 Mül", "1: 2 Anton, V D-2 Sch", "1: 3 Emil, V D-2 Sch", "2: 4 Dora, V D-9",
          "3: 5 Berta, V"}},
    };
    // Unsorted rows keep table order. Berta shows no course because her first D slot is empty, and
    // Dora shows D-9 without a leader. With one page per course, the page changes at each course
    // while the numbers run on from 1 to 5.
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.sort << f.eineSeite);
        bauen("P1-P2", {"D"}, f.sort, f.eineSeite);
        EXPECT_EQ(zeilen(), f.zeilen);
    }
    // The second subject's courses are its own; its numbers start at 1 again.
    bauen("Zusatz", {"D", "E"}, true, true);
    // Only Emil has E. His row carries E's course and leader and is numbered 1.
    EXPECT_EQ(zeilen().mid(5), QStringList{"3: 1 Emil, V E-1 Bra"});
}

TEST_F(ExamineeList, TheShippedTemplateOffersEveryObjectLookedUp) {
    report::Report r;
    report::VorlageLaden(r, Mitgeliefert());
    const report::Band* master = r.findBand("MasterData1");
    ASSERT_TRUE(master);
    // The four row memos must sit in MasterData1, a data band, while the header memos only have to
    // exist.
    EXPECT_EQ(master->bandKind, report::BandKind::Data);
    for (const char* name : {"MemoNr", "MemoSchuelername", "MemoKurs", "MemoKursleiter"}) {
        const report::Memo* m = r.findMemo(name);
        ASSERT_TRUE(m) << name;
        bool imBand = false;
        for (const auto& o : master->objects)
            imBand |= o.get() == m;
        EXPECT_TRUE(imBand) << name;
    }
    for (const char* name : {"MemoKopfKursleiter1", "MemoTitel", "MemoSchulname", "MemoJahrgang", "MemoDatum"})
        EXPECT_TRUE(r.findMemo(name)) << name;
    EXPECT_EQ(r.findBand("PageHeader1")->bandKind, report::BandKind::PageHeader);

    // A template without one of the objects stops the list.
    report::Report ohne;
    report::VorlageLaden(ohne, Mitgeliefert());
    // With MemoKurs removed from the band, BerichtEinrichten has to throw a Fehler that names the
    // missing object.
    ohne.findBand("MasterData1")->remove(ohne.findMemo("MemoKurs"));
    TPruefungsliste l;
    try {
        l.BerichtEinrichten(ohne);
        // This line is reached only if BerichtEinrichten returns without throwing.
        ADD_FAILURE() << "no error";
    } catch (const Fehler& f) {
        EXPECT_EQ(f.text(), "Objekt MemoKurs nicht gefunden.");
    }
}

} // namespace
