// The shipped templates of the examination student, teacher and board lists: each
// offers every object its list looks up, and a template without one of them stops
// the list with the object's name.
#include "tests/printlists/exam_lists_fixture.h"

#include "foundation/core/error.h"
#include "printlists/exam_board_list.h"
#include "printlists/exam_student_lists.h"
#include "printlists/exam_teacher_lists.h"
#include "printlists/report/report.h"

#include <functional>

namespace {

// Each list is set up on its shipped template, then set up again with one of its objects taken out
// at a time. Only objects whose removal throws a Fehler are counted as looked up.
class ExamStudentTeacherBoardTemplates : public ExamListsTest {
protected:
    // One list under test: the template file it loads and the setup that looks its objects up in a
    // report.
    struct Liste {
        QString vorlage;
        std::function<void(report::Report&)> einrichten;
    };
    static std::vector<Liste> listen() {
        std::vector<Liste> l;
        // Variants 1 and 2 of the student and teacher lists, plus the single board list, give five
        // entries. v is captured by value so each setup keeps its own variant after the loop ends.
        for (int v : {1, 2}) {
            l.push_back({drucklisten::PsVorlage(v), [v](report::Report& r) {
                             drucklisten::TPsDruck d;
                             d.Variante = v;
                             // The student list's settings are filled by PsEinstellungenVorgabe
                             // before setup, unlike the teacher list's.
                             drucklisten::PsEinstellungenVorgabe(d.Einstellungen);
                             d.BerichtEinrichten(r);
                         }});
            l.push_back({drucklisten::PlVorlage(v), [v](report::Report& r) {
                             drucklisten::TPlDruck d;
                             d.Variante = v;
                             d.BerichtEinrichten(r);
                         }});
        }
        // 13 is the same Bundesland value the fixture's SetUp puts into Grunddaten and passes to
        // KommissionBegriffeSetzen.
        l.push_back({drucklisten::kPkVorlage, [](report::Report& r) { drucklisten::PkBerichtEinrichten(r, 13); }});
        return l;
    }
};

TEST_F(ExamStudentTeacherBoardTemplates, EveryObjectAListLooksUpIsThereAndMissingOnesStopTheList) {
    for (const Liste& liste : listen()) {
        // The names the list looks up: those whose loss stops it.
        report::Report ganz;
        report::VorlageLaden(ganz, vorlage(liste.vorlage));
        // If the intact template already fails, the removals below would prove nothing, so the
        // whole test stops here.
        ASSERT_NO_THROW(liste.einrichten(ganz)) << liste.vorlage.toStdString();
        QStringList gebraucht;
        // Every component name is collected, including ones the list never looks up. Removing
        // those simply throws nothing and is not counted.
        report::AlleKomponenten(ganz, [&](report::Component& c) { gebraucht << c.name; });
        int vermisst = 0;
        for (const QString& name : gebraucht) {
            // A freshly loaded report for each name, so exactly one object is missing per setup.
            report::Report r;
            report::VorlageLaden(r, vorlage(liste.vorlage));
            bool entfernt = false;
            for (auto& seite : r.pages) {
                for (auto& band : seite->bands) {
                    // At most the first band holding the named object loses it. Once entfernt is
                    // set, later bands are left alone.
                    if (const report::ReportObject* o = r.findObject(name); o && !entfernt) {
                        for (auto& obj : band->objects) {
                            if (obj.get() == o) {
                                band->remove(o);
                                entfernt = true;
                                break;
                            }
                        }
                    }
                }
            }
            // Names not found among any band's objects are skipped, so they count neither way.
            if (!entfernt)
                continue;
            // A setup that does not throw means the object is optional. Any other exception type
            // escapes and fails the test.
            try {
                liste.einrichten(r);
            } catch (const Fehler& f) {
                ++vermisst;
                EXPECT_EQ(f.text(), "Objekt " + name + " nicht gefunden.");
            }
        }
        // Row cells, headings, notices: far more than the header's four optional memos.
        EXPECT_GE(vermisst, 10) << liste.vorlage.toStdString();
    }
}

// Checks only that each listed row memo sits directly in the "MasterDataTabelle" band. Extra
// objects in the band are allowed.
TEST_F(ExamStudentTeacherBoardTemplates, TheRowObjectsOfEachListAreInItsTableBand) {
    const std::pair<QString, QStringList> faelle[] = {
        {drucklisten::kPsVorlageV1,
         {"MemoNr", "MemoSchueler", "MemoKlasse", "MemoFach", "MemoPruefer", "MemoTag", "MemoVorbereitung",
          "MemoPruefung"}},
        {drucklisten::kPsVorlageV2,
         {"MemoNr", "MemoSchueler", "MemoKlasse", "MemoFach", "MemoFPL", "MemoPruefer", "MemoProt", "MemoTag",
          "MemoBeginn", "MemoRaum", "MemoZuhoerer"}},
        {drucklisten::kPlVorlageV1,
         {"MemoNr", "MemoLehrer", "MemoFach", "MemoArt", "MemoTag", "MemoVon", "MemoBis", "MemoRaum"}},
        {drucklisten::kPlVorlageV2,
         {"MemoNr", "MemoLehrer", "MemoKlasse", "MemoFach", "MemoSchueler", "MemoArt", "MemoTag", "MemoVon", "MemoBis",
          "MemoRaum"}},
        {drucklisten::kPkVorlage,
         {"MemoNr", "MemoFach", "MemoKlasse", "MemoLeiter", "MemoPruefer", "MemoProtokollant", "MemoBeisitzer"}},
    };
    for (const auto& [datei, namen] : faelle) {
        report::Report r;
        report::VorlageLaden(r, vorlage(datei));
        const report::Band* tabelle = r.findBand("MasterDataTabelle");
        // A template without the table band stops the whole test, since there is nothing to
        // search.
        ASSERT_TRUE(tabelle) << datei.toStdString();
        QStringList imBand;
        for (const auto& o : tabelle->objects)
            imBand << o->name;
        for (const QString& n : namen)
            EXPECT_TRUE(imBand.contains(n)) << datei.toStdString() << " " << n.toStdString();
    }
}

} // namespace
