// The preview's page set-up lays every list of the catalogue out again: each list
// is run as the catalogue runs it, on a year group (and an oral plan) that pushes it,
// and "Seite einrichten" turns its page to the other orientation and back. Each time
// every object stands on the paper, and back on the first page the exports hold the
// same text as before.
#include "tests/printlists/exam_lists_fixture.h"
#include "tests/printlists/whole_lists_fixture.h"

#include "printlists/all_courses_list.h"
#include "printlists/collision_matrix.h"
#include "printlists/course_copies.h"
#include "printlists/course_list.h"
#include "printlists/exam_board_list.h"
#include "printlists/exam_collision_matrix.h"
#include "printlists/exam_list_planning.h"
#include "printlists/exam_plan_overview.h"
#include "printlists/exam_plan_variants.h"
#include "printlists/exam_student_lists.h"
#include "printlists/exam_teacher_lists.h"
#include "printlists/examinee_list.h"
#include "printlists/hours_list.h"
#include "printlists/rail_occupancy.h"
#include "printlists/rail_student_list.h"
#include "printlists/report/exports.h"
#include "printlists/report/report.h"
#include "printlists/report/template_reader.h"
#include "printlists/report/text_fit.h"
#include "printlists/report/ui/preview_window.h"
#include "printlists/report_header.h"
#include "printlists/string_list_report.h"
#include "printlists/student_timetables.h"
#include "printlists/subject_statistics.h"
#include "printlists/supervision_plan_list.h"
#include "printlists/ui/list_runner.h"
#include "tests/printlists/long_exam_names.h"
#include "tests/support/exam_plan_generator.h"

#include <QLabel>
#include <QPageLayout>
#include <QSet>

#include <functional>
#include <memory>

namespace {

using report::PreparedPage;
using report::PreparedReport;

using SetupEinrichtung = std::function<void(report::Report&)>;

// One catalogue entry: the name used in the failure trace and the handler that fills the report.
// The callback in UmUndZurueck ignores its second argument, so the handler may run more than once
// for one list.
struct SetupListe {
    const char* name;
    SetupEinrichtung einrichten; // loads the template or the designed report and fills it
};

// The visible objects of the prepared pages that reach beyond their paper.
QStringList AusserhalbDesPapiers(const PreparedReport& aBericht) {
    // `t` holds at most six descriptions, while `anzahl` counts every object that is outside.
    QStringList t;
    int anzahl = 0;
    for (int s = 0; s < aBericht.pageCount(); ++s) {
        const PreparedPage& seite = aBericht.pages[size_t(s)];
        // The paper starts at 0,0 with the page's size, so object positions are compared in page
        // coordinates.
        const QRectF papier(QPointF(0, 0), seite.size);
        for (const auto& o : seite.objects) {
            // Hidden objects are not printed and may lie anywhere.
            if (!o->visible)
                continue;
            // Normalizing makes left/top the smaller edges even for a rect with negative width or
            // height.
            const QRectF ort = o->rect().normalized();
            // A tolerance of 0.01 absorbs rounding. On a page 210 wide, an object ending at
            // 210.005 passes, while one ending at 210.02 is reported.
            if (ort.left() < -0.01 || ort.top() < -0.01 || ort.right() > papier.right() + 0.01 ||
                ort.bottom() > papier.bottom() + 0.01) {
                if (++anzahl <= 6)
                    t << QStringLiteral("page %1 %2 at %3,%4 %5x%6 on %7x%8")
                             .arg(s + 1)
                             .arg(o->name)
                             .arg(ort.left())
                             .arg(ort.top())
                             .arg(ort.width())
                             .arg(ort.height())
                             .arg(papier.width())
                             .arg(papier.height());
            }
        }
    }
    if (anzahl > 6)
        t << QStringLiteral("… %1 objects in all").arg(anzahl);
    return t;
}

// What the preview shows: its pages' orientation, whether they stand on their paper,
// and the text and CSV exports.
struct SetupStand {
    // Portrait stays the value when the report has no pages.
    report::Orientation stand = report::Orientation::Portrait;
    QStringList ausserhalb;
    QStringList ohnePlatz; // texts without room or below the smallest size
    QSet<QString> zellen;  // the CSV's cells, whichever page or block they stand on
    QByteArray text;
    QByteArray csv;
    // Compared between the first reading and the one after turning back, so the page count must
    // return too.
    int seiten = 0;
};

SetupStand SetupAblesen(report::VorschauFenster& aVorschau) {
    const PreparedReport& p = aVorschau.bericht();
    SetupStand s;
    // Only the first page decides the orientation: landscape when it is wider than tall.
    if (p.pageCount() > 0)
        s.stand = p.pages[0].size.width() > p.pages[0].size.height() ? report::Orientation::Landscape
                                                                     : report::Orientation::Portrait;
    s.ausserhalb = AusserhalbDesPapiers(p);
    // Only the first six overflowing texts are described, with no total line, since the check only
    // needs the list to be empty. The object's width is looked up through the page and object
    // indices the entry carries.
    for (const report::TextUeberlauf& u : report::TexteOhnePlatz(p)) {
        if (s.ohnePlatz.size() < 6)
            s.ohnePlatz << QStringLiteral("page %1 %2 (%3 pt, %4 wide): %5")
                               .arg(u.seite + 1)
                               .arg(u.name)
                               .arg(u.groesse)
                               .arg(p.pages[size_t(u.seite)].objects[size_t(u.objekt)]->width)
                               .arg(u.text);
    }
    s.text = report::TextBytes(p);
    s.csv = report::CsvBytes(p);
    // The CSV is split into rows on CRLF and into cells on ';'. Collecting cells in a set drops
    // order and duplicates, so heads repeated on each page, and breaks that differ, do not matter.
    for (const QString& zeile : QString::fromUtf8(s.csv).split(QStringLiteral("\r\n"))) {
        for (const QString& zelle : zeile.split(QLatin1Char(';')))
            s.zellen.insert(zelle);
    }
    s.seiten = p.pageCount();
    return s;
}

// This is the answer fed to the page set-up dialog: A4 with 10 mm margins on every side, in the
// requested orientation.
QPageLayout SetupA4(report::Orientation aStand) {
    return QPageLayout(QPageSize(QPageSize::A4),
                       aStand == report::Orientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
}

// Returns the other of the two orientations, for example Portrait gives Landscape.
report::Orientation SetupAndere(report::Orientation aStand) {
    return aStand == report::Orientation::Portrait ? report::Orientation::Landscape : report::Orientation::Portrait;
}

// Runs the list as the catalogue does and sets its page up in the preview: to the
// other orientation, then back.
template <class Test> void UmUndZurueck(Test& aTest, ScopedDialogs& aBoxen, const SetupListe& aListe) {
    SCOPED_TRACE(aListe.name);
    // Dialogs from earlier lists in the same test are still in `shown`, so only those added after
    // this count belong to this list.
    const int boxenVorher = int(aBoxen->shown().size());
    // Holds three readings: as first built, turned, and turned back.
    std::vector<SetupStand> staende;
    aTest.Bedienen({[&](QDialog& d) {
        auto* vorschau = qobject_cast<report::VorschauFenster*>(&d);
        ASSERT_NE(vorschau, nullptr);
        staende.push_back(SetupAblesen(*vorschau));
        // The list's own first orientation is the start point, because some lists begin in
        // landscape. The loop turns away from it and then back to it.
        const report::Orientation erste = staende.front().stand;
        // Starting in Portrait, the loop asks for Landscape, then Portrait.
        for (const report::Orientation ziel : {SetupAndere(erste), erste}) {
            // The answer is queued before the click, because the click opens the page set-up
            // dialog that consumes it.
            aBoxen->answerPageSetup(SetupA4(ziel));
            Test::Klicken(d, "ButtonSeiteEinrichten");
            staende.push_back(SetupAblesen(*vorschau));
            // After each set-up, the preview must be back on page 1, with the count matching the
            // new layout.
            EXPECT_EQ(Test::template Kind<QLabel>(d, "LabelSeite")->text(),
                      QStringLiteral("Seite 1 von %1").arg(staende.back().seiten));
        }
        // Closing the preview lets ListeDrucken return, so the checks below run afterwards.
        Test::Klicken(d, "ButtonSchliessen");
    }});
    // Every build, the first and each rebuild after a set-up, runs the list's handler and reports
    // success.
    drucklisten::ListeDrucken([&](report::Report& r, bool) {
        aListe.einrichten(r);
        return true;
    });
    ASSERT_EQ(staende.size(), 3u);
    // The original layout must also stand on its paper and fit its texts, not only the turned
    // ones.
    for (size_t i = 0; i < staende.size(); ++i) {
        EXPECT_TRUE(staende[i].ausserhalb.isEmpty()) << "set-up " << i << ":\n"
                                                     << staende[i].ausserhalb.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(staende[i].ohnePlatz.isEmpty()) << "set-up " << i << ":\n"
                                                    << staende[i].ohnePlatz.join(QLatin1Char('\n')).toStdString();
    }
    // Turned, the list holds the same texts; only where its pages and blocks break
    // differs.
    const auto fehlend = [](const QSet<QString>& a, const QSet<QString>& b) {
        QStringList t = QSet<QString>(a).subtract(b).values();
        t.sort();
        return t.mid(0, 4).join(QLatin1Char('\n')).toStdString();
    };
    // Checked in both directions, so the turned list may neither lose nor gain a cell. Its bytes
    // can differ, because pages break elsewhere.
    EXPECT_EQ(fehlend(staende[0].zellen, staende[1].zellen), "");
    EXPECT_EQ(fehlend(staende[1].zellen, staende[0].zellen), "");
    EXPECT_EQ(staende[1].stand, SetupAndere(staende[0].stand));
    EXPECT_EQ(staende[2].stand, staende[0].stand);
    // Only after turning back must text, CSV and page count match byte for byte.
    EXPECT_EQ(staende[2].text, staende[0].text);
    EXPECT_EQ(staende[2].csv, staende[0].csv);
    EXPECT_EQ(staende[2].seiten, staende[0].seiten);
    // Two page set-ups and no message.
    const auto& gezeigt = aBoxen->shown();
    EXPECT_EQ(int(gezeigt.size()) - boxenVorher, 2);
    for (int i = boxenVorher; i < int(gezeigt.size()); ++i)
        EXPECT_EQ(gezeigt.at(i).what, "pagesetup") << gezeigt.at(i).text.toStdString();
}

// The lists of courses, rails and timetables on the demanding year group.
class PageSetUpCourseLists : public WholeListsTest {
public:
    using WholeListsTest::Bedienen;
    using WholeListsTest::Kind;
    using WholeListsTest::Klicken;

protected:
    // The print object is built once, here, and the returned handler lays out the template for the
    // given mode with it on each build.
    SetupEinrichtung plaene(int aModus, int aAnzahl) {
        auto druck = planDruck(aModus, aAnzahl);
        m_halten.push_back(druck);
        return [druck, aModus](report::Report& r) {
            report::VorlageLaden(r, MitgelieferteVorlage(drucklisten::StundenplanVorlage(aModus)));
            druck->BerichtEinrichten(r, 10);
        };
    }

    // The shared objects are built once and captured by the handlers, so every rebuild of a list
    // works on the same data.
    std::vector<SetupListe> listen() {
        auto kopien = std::make_shared<drucklisten::TKursKopien>();
        kopien->Nehmen();
        auto kursliste = std::make_shared<drucklisten::TKursliste>();
        kursliste->Kopien.Nehmen();
        // Two courses are chosen: the first course's short form and `kursDerSechzig`.
        kursliste->Gewaehlt = QStringList{kurse().Kurzform(1), kursDerSechzig};
        auto matrix = std::make_shared<drucklisten::tKollisionsmatrix>(
            drucklisten::KollisionsmatrixBerechnen(drucklisten::KursFaecher(kurse()), faecher(), schueler()));
        // Kept alive for the fixture's lifetime along with the objects from `plaene`.
        m_halten.insert(m_halten.end(), {kopien, kursliste, matrix});
        return {
            {"Kursliste",
             [kursliste](report::Report& r) {
                 report::VorlageLaden(r, MitgelieferteVorlage("SeKursliste.fr3"));
                 kursliste->BerichtEinrichten(r);
                 drucklisten::ReportKopfFuellen(&r, {}, 10);
             }},
            {"Liste aller Kurse",
             [kopien](report::Report& r) { drucklisten::ListeAllerKurseEinrichten(r, *kopien, 10); }},
            {"Fachwahlstatistik",
             [kopien](report::Report& r) {
                 report::VorlageLaden(r, MitgelieferteVorlage("SeFachwahlStatistik.fr3"));
                 drucklisten::FachwahlstatistikEinrichten(r, *kopien, 10);
             }},
            {"Schülerliste Kursstundenverteilung",
             [](report::Report& r) { drucklisten::SchuelerlisteKursstundenEinrichten(r, faecher(), schueler(), 10); }},
            {"Kollisionsmatrix",
             [matrix](report::Report& r) { drucklisten::KollisionsmatrixEinrichten(r, *matrix, faecher(), 10); }},
            {"Schülerliste Schienen",
             [this](report::Report& r) {
                 drucklisten::SchuelerlisteSchienenEinrichten(r, namen, faecher(), schueler(), schienen(), 10);
             }},
            {"Schienenbelegung",
             [](report::Report& r) {
                 drucklisten::SchienenbelegungEinrichten(r, kurse(), schueler(), schienen(), 10);
             }},
            {"Stundenplan Schüler (Einzelplan)", plaene(drucklisten::StundenplanEinzel, 3)},
            {"Stundenplan Schüler (Gesamtplan)", plaene(drucklisten::StundenplanGesamt, 12)},
            {"Stringliste",
             [this](report::Report& r) { drucklisten::StringListeBerichtEinrichten(r, namen, titel, 10); }},
        };
    }

    // `shared_ptr<void>` lets print objects of unrelated types sit in one list.
    std::vector<std::shared_ptr<void>> m_halten; // what the build handlers refer to
};

TEST_F(PageSetUpCourseLists, EveryListStandsOnItsPaperTurnedAndBack) {
    const std::vector<SetupListe> alle = listen();
    // Guards the catalogue's size, so an entry added or removed here must update this count.
    EXPECT_EQ(alle.size(), 10u);
    for (const SetupListe& l : alle)
        UmUndZurueck(*this, boxen, l);
}

// The examination lists on one full oral plan with long names.
class PageSetUpExamLists : public ExamListsTest {
public:
    using ExamListsTest::Bedienen;
    using ExamListsTest::Kind;
    using ExamListsTest::Klicken;

protected:
    // The plan's names are lengthened before it is installed, so the installed plan carries the
    // long names. It is installed before PruefungslistePlanLaden loads it.
    void SetUp() override {
        ExamListsTest::SetUp();
        ExamPlan plan = generateExamPlan(fullExamPlanOptions(49));
        ExamNamenVerlaengern(plan);
        installExamPlan(plan);
        drucklisten::PruefungslistePlanLaden();
    }

    std::vector<SetupListe> listen() {
        using namespace drucklisten;
        // Each call builds a student list for one variant: default settings, entries built, then
        // sorted by the settings' sort key.
        const auto schuelerliste = [this](int aVariante) {
            auto druck = std::make_shared<TPsDruck>();
            m_halten.push_back(druck);
            druck->Variante = aVariante;
            PsEinstellungenVorgabe(druck->Einstellungen);
            druck->Eintraege = PsListeAufbauen();
            PsListeSortieren(druck->Eintraege, druck->Einstellungen.Sort);
            return [druck, aVariante](report::Report& r) {
                report::VorlageLaden(r, vorlage(PsVorlage(aVariante)));
                druck->BerichtEinrichten(r);
            };
        };
        // Same as the student lists for the teacher lists, whose sorting takes no settings.
        const auto lehrerliste = [this](int aVariante) {
            auto druck = std::make_shared<TPlDruck>();
            m_halten.push_back(druck);
            druck->Variante = aVariante;
            druck->Bundesland = 13;
            PlEinstellungenVorgabe(druck->Einstellungen);
            druck->Eintraege = PlListeAufbauen();
            PlListeSortieren(druck->Eintraege);
            return [druck, aVariante](report::Report& r) {
                report::VorlageLaden(r, vorlage(PlVorlage(aVariante)));
                druck->BerichtEinrichten(r);
            };
        };
        const auto variante = [this](int aVariante) {
            auto druck = std::make_shared<TPlanVarianteDruck>();
            m_halten.push_back(druck);
            druck->Variante = aVariante;
            druck->Einstellungen = PlanVarianteVorgabe(aVariante);
            druck->Bundesland = 13;
            druck->Gewaehlt = PpLeistenTexte();
            return [druck, aVariante](report::Report& r) {
                report::VorlageLaden(r, vorlage(PlanVarianteVorlage(aVariante)));
                druck->BerichtEinrichten(r);
            };
        };
        // The matrix is copied, its selection filled and then computed once, here. The handler
        // only lays it out.
        const auto matrix = [this](int aModus) {
            auto m = std::make_shared<TPpKollisionsmatrix>(aModus);
            m_halten.push_back(m);
            m->KopienNehmen();
            m->PkmAuswahlFuellen();
            m->MatrixBerechnen();
            return [m](report::Report& r) { m->BerichtEinrichten(r, 10); };
        };
        // These three are prepared once and captured by their entries below.
        auto gesamt = std::make_shared<TGesamtuebersichtDruck>();
        gesamt->Gewaehlt = PpLeistenTexte();
        auto aufsicht = std::make_shared<TAufsichtDruck>();
        aufsicht->Gewaehlt = AufsichtAuswahlTexte();
        auto pruefungsliste = std::make_shared<TPruefungsliste>();
        pruefungsliste->Einstellungen = PlsEinstellungenVorgabe(13);
        pruefungsliste->Jahrgang = 10;
        m_halten.insert(m_halten.end(), {gesamt, aufsicht, pruefungsliste});
        return {
            {"Prüfungsplan Gesamtübersicht",
             [gesamt](report::Report& r) {
                 report::VorlageLaden(r, vorlage(kGesamtVorlage));
                 gesamt->BerichtEinrichten(r);
             }},
            {"Prüfungsplan Variante 1", variante(PlanVariante1)},
            {"Prüfungsplan Variante 2", variante(PlanVariante2)},
            {"Prüfungsplan Schülerliste Variante 1", schuelerliste(1)},
            {"Prüfungsplan Schülerliste Variante 2", schuelerliste(2)},
            {"Prüfungsplan Lehrerliste Variante 1", lehrerliste(1)},
            {"Prüfungsplan Lehrerliste Variante 2", lehrerliste(2)},
            {"Prüfungsplan Aufsichten",
             [aufsicht](report::Report& r) {
                 report::VorlageLaden(r, vorlage(kAufsichtVorlage));
                 aufsicht->BerichtEinrichten(r);
             }},
            {"Fachprüfungskommissionen",
             [](report::Report& r) {
                 report::VorlageLaden(r, vorlage(kPkVorlage));
                 PkBerichtEinrichten(r, 13);
                 PkKommissionenSortieren();
             }},
            {"Kollisionsmatrix nach Fächern", matrix(PkmNachFaechern)},
            {"Kollisionsmatrix nach Klassen und Fächern", matrix(PkmNachKlassen)},
            {"Prüfungsliste", [pruefungsliste](report::Report& r) { pruefungslisteEinrichten(*pruefungsliste, r); }},
        };
    }

    std::vector<std::shared_ptr<void>> m_halten;
};

TEST_F(PageSetUpExamLists, EveryListStandsOnItsPaperTurnedAndBack) {
    const std::vector<SetupListe> alle = listen();
    // Twelve examination lists must be present, so the catalogue's size is pinned here.
    EXPECT_EQ(alle.size(), 12u);
    for (const SetupListe& l : alle)
        UmUndZurueck(*this, boxen, l);
}

// The overview's own paper and orientation from its settings: as many bars on a page
// as its printable width has room for, at most as many as set, every object on the
// paper.
TEST_F(PageSetUpExamLists, TheOverviewPutsAsManyBarsOnAPageAsItHasRoomFor) {
    // Format 0 is A4 and 1 is A3, and orientation 1 is across, as the row comments show. A3 across
    // has room for 15 bars but stops at 10, the most set.
    const struct {
        int format, ausrichtung, spalten;
    } faelle[] = {
        {0, 1, 10}, // A4 across: 277 mm
        {0, 0, 6},  // A4 upright: 190 mm
        {1, 0, 10}, // A3 upright: 277 mm
        {1, 1, 10}, // A3 across has room for 15
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << "format " << f.format << ", orientation " << f.ausrichtung);
        // A fresh print object and report for each row, so no case inherits the previous layout.
        drucklisten::TGesamtuebersichtDruck druck;
        druck.Einstellungen.Format = f.format;
        druck.Einstellungen.Ausrichtung = f.ausrichtung;
        druck.Gewaehlt = drucklisten::PpLeistenTexte();
        report::Report r;
        report::VorlageLaden(r, vorlage(drucklisten::kGesamtVorlage));
        druck.BerichtEinrichten(r);
        // `prepare` lays the pages out directly, with no preview window.
        r.prepare();
        const PreparedReport& p = r.prepared();
        ASSERT_GT(p.pageCount(), 1);
        // The first page must be landscape exactly when the row asks for orientation 1.
        EXPECT_EQ(p.pages[0].size.width() > p.pages[0].size.height(), f.ausrichtung == 1);
        int koepfe = 0;
        // Each bar has one head memo whose name starts with "MemoKopfLeiste", so counting them on
        // page 1 counts its bars.
        for (const auto& o : p.pages[0].objects)
            koepfe += o->name.toString().startsWith(QStringLiteral("MemoKopfLeiste")) ? 1 : 0;
        EXPECT_EQ(koepfe, f.spalten);
        const QStringList ausserhalb = AusserhalbDesPapiers(p);
        EXPECT_TRUE(ausserhalb.isEmpty()) << ausserhalb.join(QLatin1Char('\n')).toStdString();
    }
}

} // namespace
