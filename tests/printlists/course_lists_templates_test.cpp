// The shipped templates of the course lists offer what their lists look up.
#include "tests/printlists/course_lists_fixture.h"

#include "printlists/all_courses_list.h"
#include "printlists/report/band.h"
#include "printlists/report/template_reader.h"

namespace {

// Uses the base fixture only for its paths and the copied templates.
class CourseListTemplates : public CourseListsTest {};

// For each of the three templates, the master and detail data bands must exist. Every listed
// master memo must sit in the master band and be found by name, and every detail memo must sit in
// the detail band. Each heading must be the text of some master memo. The list of all courses
// takes its template path from its own constant.
TEST_F(CourseListTemplates, EveryObjectTheListsLookUpIsThere) {
    const struct {
        QString pfad;
        QStringList masterMemos;
        QStringList detailMemos;
        QStringList ueberschriften;
    } vorlagen[] = {
        {Mitgeliefert("SeKursliste.fr3"),
         {"MemoKursname", "MemoKursleiter", "MemoKopfBemerkung", "MemoTitel", "MemoSchulname", "MemoJahrgang",
          "MemoDatum"},
         {"MemoNr", "MemoKlasse", "MemoSchuelername", "MemoBemerkung"},
         {"Kursliste", "Kursleiter:", "Name", "Klasse", "Bemerkungen"}},
        {drucklisten::kListeAllerKurseVorlage,
         {"MemoTitel", "MemoSchulname", "MemoJahrgang", "MemoDatum"},
         {"MemoNr", "MemoFach", "MemoKursKurz", "MemoKursLang", "MemoSchueler", "MemoKursleiter"},
         {"Liste aller Kurse", "Nr.", "Fach", "Kurs", "Schüler", "Kursleiter"}},
        {Mitgeliefert("SeFachwahlStatistik.fr3"),
         {"MemoTitel", "MemoSchulname", "MemoJahrgang", "MemoDatum"},
         {"MemoNr", "MemoFach", "MemoSchueler", "MemoSchuelerM", "MemoSchuelerW", "MemoKurse", "MemoSchnitt"},
         {"Fachwahlstatistik", "Fach", "Schüler", "männl.", "weibl.", "Kurse", "Schnitt"}},
    };
    for (const auto& v : vorlagen) {
        SCOPED_TRACE(v.pfad.toStdString());
        report::Report r;
        report::VorlageLaden(r, v.pfad);
        // Each template has exactly one page, A4 portrait.
        ASSERT_EQ(r.pages.size(), 1u);
        EXPECT_EQ(r.pages[0]->paper, report::Paper::A4);
        EXPECT_EQ(r.pages[0]->orientation, report::Orientation::Portrait);
        const report::Band* master = r.findBand("MasterData1");
        const report::Band* detail = r.findBand("DetailData1");
        ASSERT_TRUE(master && detail);
        QStringList inMaster, texte, inDetail;
        for (const auto& o : master->objects) {
            inMaster << o->name;
            if (const report::Memo* m = report::alsMemo(o.get()))
                texte << m->text();
        }
        for (const auto& o : detail->objects) {
            // Only memos count in the detail band; any other object there is ignored.
            if (report::alsMemo(o.get()))
                inDetail << o->name;
        }
        for (const QString& name : v.masterMemos) {
            EXPECT_TRUE(inMaster.contains(name)) << name.toStdString();
            EXPECT_TRUE(r.findMemo(name)) << name.toStdString();
        }
        for (const QString& name : v.detailMemos)
            EXPECT_TRUE(inDetail.contains(name)) << name.toStdString();
        for (const QString& t : v.ueberschriften)
            EXPECT_TRUE(texte.contains(t)) << t.toStdString();
        // Every object lies within the printable width.
        for (const report::Band* b : {master, detail}) {
            for (const auto& o : b->objects)
                EXPECT_LE(o->left + o->width, r.pages[0]->printableWidth() + 0.01) << o->name.toStdString();
        }
    }
}

} // namespace
