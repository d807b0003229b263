// Every examination list of the catalogue on one full oral plan that pushes them to
// their limits: examinees and teachers with names of 40 characters and more, subjects
// with five-character short forms, notices and titles of 100 characters. No text may
// be cut, every continued page carries the list's heads.
#include "tests/printlists/exam_lists_fixture.h"

#include "printlists/exam_board_list.h"
#include "printlists/exam_collision_matrix.h"
#include "printlists/exam_list_planning.h"
#include "printlists/exam_plan_overview.h"
#include "printlists/exam_plan_variants.h"
#include "printlists/exam_student_lists.h"
#include "printlists/exam_teacher_lists.h"
#include "printlists/examinee_list.h"
#include "printlists/report/report.h"
#include "printlists/report/text_fit.h"
#include "printlists/supervision_plan_list.h"
#include "tests/printlists/heading_row_sizes.h"
#include "tests/printlists/long_exam_names.h"
#include "tests/printlists/supervision_heads.h"
#include "tests/printlists/whole_export_cells.h"
#include "tests/support/exam_plan_generator.h"

#include <functional>
#include <memory>

namespace {

using namespace drucklisten;
using report::PreparedPage;
using report::PreparedReport;

// Builds a failure message from at most the first eight overflowing texts, with pages counted from
// 1.
QString ExamUeberlaeufe(const PreparedReport& aBericht) {
    QStringList t;
    for (const report::TextUeberlauf& u : report::TexteOhnePlatz(aBericht)) {
        if (t.size() < 8)
            t << QStringLiteral("page %1 %2: %3").arg(u.seite + 1).arg(u.name, u.text);
    }
    return t.join(QLatin1Char('\n'));
}

// Renames a subject's short form in every record of the plan that refers to it.
void ExamFachUmbenennen(ExamPlan& aPlan, const QString& aAlt, const QString& aNeu) {
    // One generic lambda serves every field that offers toString() and takes a QString. Board
    // subjects are compared directly below.
    const auto tausch = [&](auto& aFeld) {
        if (aFeld.toString() == aAlt)
            aFeld = aNeu;
    };
    // All plan arrays are indexed from 1 up to and including their count. The inner bounds 10, 20,
    // 5 and 4 are the fixed slot counts walked per record.
    for (int f = 1; f <= aPlan.subjectCount; ++f)
        tausch((*aPlan.subjects)[f].fKurzform);
    for (int t = 1; t <= aPlan.teacherCount; ++t) {
        for (int k = 1; k <= 10; ++k)
            tausch((*aPlan.teachers)[t].lFach[k]);
    }
    for (int c = 1; c <= aPlan.classCount; ++c) {
        for (int k = 1; k <= 20; ++k)
            tausch((*aPlan.classes)[c].kFach[k]);
    }
    for (int s = 1; s <= aPlan.studentCount; ++s) {
        tRecSeSchueler& st = (*aPlan.students)[s];
        for (int k = 1; k <= SchuelerFachPlaetze; ++k)
            tausch(st.sFach[k]);
        for (int k = 1; k <= 5; ++k)
            tausch(st.sPrFach[k]);
        for (int k = 1; k <= 4; ++k)
            tausch(st.sPrSFach[k]);
    }
    for (int b = 1; b <= aPlan.boardCount; ++b) {
        if ((*aPlan.boards)[b].Fach == aAlt)
            (*aPlan.boards)[b].Fach = aNeu;
    }
    for (int e = 1; e <= aPlan.examCount; ++e)
        tausch((*aPlan.exams)[e].Fach);
}

class PrintListsWholeExamCatalogue : public ExamListsTest {
public:
    void SetUp() override {
        ExamListsTest::SetUp();
        ExamPlan plan = generateExamPlan(fullExamPlanOptions(49));
        // The renaming runs before the names are lengthened and the plan is installed, so the
        // installed plan carries the five-character forms.
        for (const auto& [alt, neu] : {std::pair{"GEO", "GEOGR"}, {"BIO", "BIOLO"}, {"EN", "ENGLI"}, {"D", "DEUTS"}})
            ExamFachUmbenennen(plan, QString::fromLatin1(alt), QString::fromLatin1(neu));
        ExamNamenVerlaengern(plan);
        // The last fifty supervision ranges in one day and room: a group longer than a
        // page, which goes on under its heads on the next.
        for (int a = plan.supervisionCount - 48; a <= plan.supervisionCount; ++a) {
            (*plan.supervisions)[a].Datum = (*plan.supervisions)[plan.supervisionCount - 49].Datum;
            (*plan.supervisions)[a].Raum = (*plan.supervisions)[plan.supervisionCount - 49].Raum;
        }
        // The plan is installed first, because PruefungslistePlanLaden loads from it.
        installExamPlan(plan);
        PruefungslistePlanLaden();
        // Padded with dots by leftJustified, which never cuts a longer text. That is why the test
        // asserts the length of exactly 100.
        notiz = QStringLiteral("Bitte finden Sie sich fünfzehn Minuten vor Beginn der Vorbereitungszeit "
                               "vor dem Prüfungsraum ein")
                    .leftJustified(100, QLatin1Char('.'));
    }

    // The same 100-character notice goes into the first upper and the first lower notice slot.
    TMitteilungstexte notizen() const {
        TMitteilungstexte t;
        t.Oben[0] = notiz;
        t.Unten[0] = notiz;
        return t;
    }

    struct Liste {
        const char* name;
        std::function<void(report::Report&)> einrichten;
        std::function<bool(const PreparedPage&)> kopfDa;
        KopfBand kopfzeile = {};                                 // heading rows drawn as data rows
        std::function<void(const PreparedReport&)> pruefen = {}; // the list's own rule for its pages
    };

    // Each helper creates one print object, keeps it in m_halten and captures it in the setup it
    // returns. Calling a setup twice therefore reuses the same object.
    std::vector<Liste> listen() {
        const auto schuelerliste = [this](int aVariante) {
            auto druck = std::make_shared<TPsDruck>();
            m_halten.push_back(druck);
            return [this, druck, aVariante](report::Report& r) {
                druck->Variante = aVariante;
                PsEinstellungenVorgabe(druck->Einstellungen);
                druck->Einstellungen.Texte = notizen();
                report::VorlageLaden(r, vorlage(PsVorlage(aVariante)));
                // Entries are built and sorted before BerichtEinrichten.
                druck->Eintraege = PsListeAufbauen();
                PsListeSortieren(druck->Eintraege, druck->Einstellungen.Sort);
                druck->BerichtEinrichten(r);
            };
        };
        const auto lehrerliste = [this](int aVariante) {
            auto druck = std::make_shared<TPlDruck>();
            m_halten.push_back(druck);
            return [this, druck, aVariante](report::Report& r) {
                druck->Variante = aVariante;
                druck->Bundesland = 13;
                PlEinstellungenVorgabe(druck->Einstellungen);
                druck->Einstellungen.Texte = notizen();
                report::VorlageLaden(r, vorlage(PlVorlage(aVariante)));
                druck->Eintraege = PlListeAufbauen();
                PlListeSortieren(druck->Eintraege);
                druck->BerichtEinrichten(r);
            };
        };
        const auto variante = [this](int aVariante) {
            auto druck = std::make_shared<TPlanVarianteDruck>();
            m_halten.push_back(druck);
            return [this, druck, aVariante](report::Report& r) {
                druck->Variante = aVariante;
                druck->Einstellungen = PlanVarianteVorgabe(aVariante);
                druck->Einstellungen.Texte = notizen();
                // Only variant 1 also gets the 100-character title, which the second test checks.
                if (aVariante == PlanVariante1)
                    druck->Einstellungen.TextTitel = notiz;
                druck->Bundesland = 13;
                report::VorlageLaden(r, vorlage(PlanVarianteVorlage(aVariante)));
                druck->BerichtEinrichten(r);
                // The chosen bars are set after BerichtEinrichten but before prepare, which
                // ExamListePruefen calls later.
                druck->Gewaehlt = PpLeistenTexte();
            };
        };
        // The matrix is computed in the order copies, selection, matrix, and only then is the
        // report set up.
        const auto matrix = [this](int aModus) {
            auto m = std::make_shared<TPpKollisionsmatrix>(aModus);
            m_halten.push_back(m);
            return [m](report::Report& r) {
                m->KopienNehmen();
                m->PkmAuswahlFuellen();
                m->MatrixBerechnen();
                m->BerichtEinrichten(r, 10);
            };
        };
        auto gesamt = std::make_shared<TGesamtuebersichtDruck>();
        auto aufsicht = std::make_shared<TAufsichtDruck>();
        auto pruefungsliste = std::make_shared<TPruefungsliste>();
        m_halten.insert(m_halten.end(), {gesamt, aufsicht, pruefungsliste});
        // A page has its heads when any object's name matches the memo name ignoring case, or any
        // placed band's name matches it exactly.
        const auto irgendein = [](const char* aMemo) {
            return [aMemo](const PreparedPage& seite) {
                const QString name = QString::fromLatin1(aMemo);
                for (const auto& o : seite.objects) {
                    if (o->name.compare(name, Qt::CaseInsensitive) == 0)
                        return true;
                }
                for (const report::PlacedBand& b : seite.bands) {
                    if (b.name == name)
                        return true;
                }
                return false;
            };
        };
        // Twelve entries, a count the first test checks. Most use no heading-row band and no page
        // rule of their own.
        return {
            {"Prüfungsplan Gesamtübersicht",
             [gesamt](report::Report& r) {
                 report::VorlageLaden(r, vorlage(kGesamtVorlage));
                 gesamt->BerichtEinrichten(r);
                 gesamt->Gewaehlt = PpLeistenTexte();
             },
             irgendein("MasterDataKopf")},
            {"Prüfungsplan Variante 1", variante(PlanVariante1), irgendein("MemoKopfSchueler")},
            {"Prüfungsplan Variante 2", variante(PlanVariante2), irgendein("MemoKopfSchueler")},
            {"Prüfungsplan Schülerliste Variante 1", schuelerliste(1), irgendein("MemoKopfSchueler")},
            {"Prüfungsplan Schülerliste Variante 2", schuelerliste(2), irgendein("MemoKopfSchueler")},
            {"Prüfungsplan Lehrerliste Variante 1", lehrerliste(1), irgendein("MemoKopfLehrer")},
            {"Prüfungsplan Lehrerliste Variante 2", lehrerliste(2), irgendein("MemoKopfLehrer")},
            {"Prüfungsplan Aufsichten",
             [this, aufsicht](report::Report& r) {
                 report::VorlageLaden(r, vorlage(kAufsichtVorlage));
                 aufsicht->Texte = notizen();
                 aufsicht->BerichtEinrichten(r);
                 aufsicht->Gewaehlt = AufsichtAuswahlTexte();
             },
             irgendein("MemoKopfAufsicht1"),
             {},
             AufsichtKoepfePruefen},
            {"Fachprüfungskommissionen",
             [](report::Report& r) {
                 report::VorlageLaden(r, vorlage(kPkVorlage));
                 PkBerichtEinrichten(r, 13);
                 // The commissions are sorted after the report is set up and before the caller
                 // prepares it.
                 PkKommissionenSortieren();
             },
             irgendein("MemoKopfFach")},
            {"Kollisionsmatrix nach Fächern", matrix(PkmNachFaechern), irgendein("MemoZelle0"), MatrixKopfzeile},
            {"Kollisionsmatrix nach Klassen und Fächern", matrix(PkmNachKlassen), irgendein("MemoZelle0"),
             MatrixKopfzeile},
            {"Prüfungsliste",
             [pruefungsliste](report::Report& r) {
                 TPruefungsliste& liste = *pruefungsliste;
                 liste.Einstellungen = PlsEinstellungenVorgabe(13);
                 liste.Jahrgang = 10;
                 // The fixture helper chooses every offered subject and fills the head for the
                 // first one.
                 pruefungslisteEinrichten(liste, r);
             },
             irgendein("MemoKopfSchuelername")},
        };
    }

    QString notiz; // 100 characters
    // Holds every print object created by listen().
    std::vector<std::shared_ptr<void>> m_halten;
};

// The shown memos that were shrunk below their report's size or end in "…" to fit:
// where the row can grow, a name wraps instead.
QStringList ExamGekuerzte(const report::Report& aReport) {
    // A memo is flagged when its text holds U+2026 or its font is smaller than the template memo
    // of the same name. A memo absent from the template is only checked for the ellipsis. Scanning
    // continues after eight hits, but nothing more is added.
    const PreparedReport& p = aReport.prepared();
    QStringList t;
    for (int s = 0; s < p.pageCount(); ++s) {
        for (const auto& o : p.pages[size_t(s)].objects) {
            const report::Memo* m = report::alsMemo(o.get());
            if (!m || !m->visible || t.size() >= 8)
                continue;
            const report::Memo* vorlage = aReport.findMemo(m->name);
            if (m->text().contains(QChar(0x2026)) || (vorlage && m->style().font.size < vorlage->style().font.size))
                t << QStringLiteral("page %1 %2 (%3 pt): %4")
                         .arg(s + 1)
                         .arg(m->name)
                         .arg(m->style().font.size)
                         .arg(m->text());
        }
    }
    return t;
}

// SCOPED_TRACE tags every failure with the list's name. An ASSERT here only leaves this helper, so
// the remaining lists still run.
void ExamListePruefen(const PrintListsWholeExamCatalogue::Liste& aListe) {
    SCOPED_TRACE(aListe.name);
    report::Report r;
    aListe.einrichten(r);
    r.prepare();
    const PreparedReport& p = r.prepared();
    ASSERT_GE(p.pageCount(), 1);
    EXPECT_TRUE(report::TexteOhnePlatz(p).empty()) << ExamUeberlaeufe(p).toStdString();
    // Every row here can grow: the long names wrap, none is shortened.
    EXPECT_TRUE(ExamGekuerzte(r).isEmpty()) << ExamGekuerzte(r).join(QLatin1Char('\n')).toStdString();
    // The exports hold the data's texts: no line break or "…" of the page's making.
    EXPECT_TRUE(ExportZellenMitUmbruchOderAuslassung(p).isEmpty())
        << ExportZellenMitUmbruchOderAuslassung(p).join(QLatin1Char('\n')).toStdString();
    // The first page is checked as well as the continued ones.
    for (int s = 0; s < p.pageCount(); ++s)
        EXPECT_TRUE(aListe.kopfDa(p.pages[size_t(s)])) << "page " << s + 1;
    // A continued group carries its own heads, and a heading row keeps one size.
    if (aListe.pruefen)
        aListe.pruefen(p);
    // Lists with an empty heading-row band are still passed through this check.
    const QStringList gemischt = KopfzeilenMitMehrerenGroessen(r, aListe.kopfzeile);
    EXPECT_TRUE(gemischt.isEmpty()) << gemischt.join(QLatin1Char('\n')).toStdString();
}

TEST_F(PrintListsWholeExamCatalogue, EveryExamListShowsEveryTextWholeWithItsHeadsOnEveryPage) {
    ASSERT_EQ(notiz.size(), 100);
    const std::vector<Liste> alle = listen();
    EXPECT_EQ(alle.size(), 12u);
    for (const Liste& l : alle)
        ExamListePruefen(l);
}

// Titles with the year, and variant 1's title of 100 characters, show whole.
TEST_F(PrintListsWholeExamCatalogue, EveryExamListShowsItsTitleWhole) {
    // Every list is set up and prepared anew. Only overflow of "MemoTitel" fails here, while other
    // overflows belong to the first test.
    for (const Liste& l : listen()) {
        SCOPED_TRACE(l.name);
        report::Report r;
        l.einrichten(r);
        r.prepare();
        for (const report::TextUeberlauf& u : report::TexteOhnePlatz(r.prepared()))
            EXPECT_NE(u.name, QStringLiteral("MemoTitel")) << u.text.toStdString();
    }
}

} // namespace
