// Page building of the examination lists on a generated full plan (500 students, 255
// teachers, 300 boards, 100 supervision records, 100 full bars): each list's pages
// should be built again within one screen frame of 16.7 ms, and the first time in a
// program within three ("_Erstbau", with transparent huge pages and without). Three
// benchmarks per list; the plan is loaded once, as the lists load it, and PDF
// writing is left out.
#include "bench/list_pages_support.h"
#include "courseapp/core/year_group_globals.h"
#include "coursedata/file_objects.h"
#include "exams/board_terms.h"
#include "exams/planning_memory.h"
#include "foundation/files/basic_data.h"
#include "foundation/files/mem_ini.h"
#include "printlists/exam_board_list.h"
#include "printlists/exam_collision_matrix.h"
#include "printlists/exam_list_planning.h"
#include "printlists/exam_plan_overview.h"
#include "printlists/exam_plan_variants.h"
#include "printlists/exam_student_lists.h"
#include "printlists/exam_teacher_lists.h"
#include "printlists/examinee_list.h"
#include "printlists/report/report.h"
#include "printlists/report/template_reader.h"
#include "printlists/supervision_plan_list.h"
#include "tests/support/exam_plan_generator.h"

#include <QDir>

#include <functional>

namespace {

using namespace drucklisten;

// Builds the path of a shipped report template from TAVENO_BENCH_DATA_DIR, three folders up and
// then into data/Reports/Se; cleanPath folds the ".." steps into a plain path.
QString Vorlage(const QString& aName) {
    return QDir::cleanPath(QStringLiteral(TAVENO_BENCH_DATA_DIR "/../../../data/Reports/Se/") + aName);
}

// The year group of a generated full plan, loaded as the lists load it, for the
// whole run.
struct VollerPlan {
    // Loads the plan in a fixed order: the year group's ini pointer first, then the number 13
    // (also passed as Bundesland by the list setups below), then the tables. After that the
    // generated full plan is installed and the planning memory allocated, so that
    // PruefungslistePlanLaden, which runs last, reads the generated plan.
    VollerPlan() {
        JahrgangIni = &ini;
        Grunddaten.Bundesland = 13;
        KommissionBegriffeSetzen(13);
        TabellenDateienErzeugen();
        installExamPlan(generateExamPlan(fullExamPlanOptions(1)));
        PlanungSpeicherAnlegen();
        PruefungslistePlanLaden();
    }
    // JahrgangIni keeps the address of this member, so it must live at least as long as the loaded
    // plan; as the static in PlanSicherstellen it lives until the program ends.
    TMemIniFile ini;
};

// The function-local static is built on the first call only, so the plan is loaded once per
// program by whichever benchmark runs first. Each later call finds it ready.
void PlanSicherstellen() {
    static const VollerPlan plan;
}

// Makes sure the plan exists before the measurement starts, then hands the setup to
// SeitenbauMessen; aEinrichten must load a template into the report and fill it with the list's
// data.
void Seitenbau(benchmark::State& state, const std::function<void(report::Report&)>& aEinrichten) {
    PlanSicherstellen();
    SeitenbauMessen(state, aEinrichten);
}

// The TPsDruck lives outside the lambda and is captured by reference. Each call of the setup
// reuses the same object: it resets the settings, rebuilds and sorts the entries, then sets up the
// report. aVariante chooses both the variant and its template.
void Schuelerliste(benchmark::State& state, int aVariante) {
    TPsDruck druck;
    Seitenbau(state, [&](report::Report& r) {
        druck.Variante = aVariante;
        PsEinstellungenVorgabe(druck.Einstellungen);
        report::VorlageLaden(r, Vorlage(PsVorlage(aVariante)));
        druck.Eintraege = PsListeAufbauen();
        PsListeSortieren(druck.Eintraege, druck.Einstellungen.Sort);
        druck.BerichtEinrichten(r);
    });
}

void BM_PruefungsplanSchuelerliste1(benchmark::State& state) {
    Schuelerliste(state, 1);
}
BENCHMARK(BM_PruefungsplanSchuelerliste1)->Unit(benchmark::kMillisecond);
// ERSTBAU registers this list's "_Erstbau" benchmarks, which together with the BENCHMARK above
// give the three benchmarks per list.
ERSTBAU(BM_PruefungsplanSchuelerliste1);

void BM_PruefungsplanSchuelerliste2(benchmark::State& state) {
    Schuelerliste(state, 2);
}
BENCHMARK(BM_PruefungsplanSchuelerliste2)->Unit(benchmark::kMillisecond);
ERSTBAU(BM_PruefungsplanSchuelerliste2);

// Works like Schuelerliste but for the teacher lists. Bundesland 13 matches the number the plan
// was loaded with, and the entries are sorted without a sort setting.
void Lehrerliste(benchmark::State& state, int aVariante) {
    TPlDruck druck;
    Seitenbau(state, [&](report::Report& r) {
        druck.Variante = aVariante;
        druck.Bundesland = 13;
        PlEinstellungenVorgabe(druck.Einstellungen);
        report::VorlageLaden(r, Vorlage(PlVorlage(aVariante)));
        druck.Eintraege = PlListeAufbauen();
        PlListeSortieren(druck.Eintraege);
        druck.BerichtEinrichten(r);
    });
}

void BM_PruefungsplanLehrerliste1(benchmark::State& state) {
    Lehrerliste(state, 1);
}
BENCHMARK(BM_PruefungsplanLehrerliste1)->Unit(benchmark::kMillisecond);
ERSTBAU(BM_PruefungsplanLehrerliste1);

void BM_PruefungsplanLehrerliste2(benchmark::State& state) {
    Lehrerliste(state, 2);
}
BENCHMARK(BM_PruefungsplanLehrerliste2)->Unit(benchmark::kMillisecond);
ERSTBAU(BM_PruefungsplanLehrerliste2);

void BM_Fachpruefungskommissionen(benchmark::State& state) {
    // Sets up the report before the commissions are sorted; no list object is kept between calls.
    Seitenbau(state, [](report::Report& r) {
        report::VorlageLaden(r, Vorlage(kPkVorlage));
        PkBerichtEinrichten(r, 13);
        PkKommissionenSortieren();
    });
}
BENCHMARK(BM_Fachpruefungskommissionen)->Unit(benchmark::kMillisecond);
ERSTBAU(BM_Fachpruefungskommissionen);

void Kollisionsmatrix(benchmark::State& state, int aModus) {
    // The matrix is built once with its mode. Each setup takes fresh copies, fills the selection
    // and recomputes the matrix before the report is set up from it.
    TPpKollisionsmatrix matrix(aModus);
    Seitenbau(state, [&](report::Report& r) {
        matrix.KopienNehmen();
        matrix.PkmAuswahlFuellen();
        matrix.MatrixBerechnen();
        matrix.BerichtEinrichten(r, 10);
    });
}

void BM_PruefungsKollisionsmatrixFaecher(benchmark::State& state) {
    Kollisionsmatrix(state, PkmNachFaechern);
}
BENCHMARK(BM_PruefungsKollisionsmatrixFaecher)->Unit(benchmark::kMillisecond);
ERSTBAU(BM_PruefungsKollisionsmatrixFaecher);

void BM_PruefungsKollisionsmatrixKlassen(benchmark::State& state) {
    Kollisionsmatrix(state, PkmNachKlassen);
}
BENCHMARK(BM_PruefungsKollisionsmatrixKlassen)->Unit(benchmark::kMillisecond);
ERSTBAU(BM_PruefungsKollisionsmatrixKlassen);

void BM_Pruefungsliste(benchmark::State& state) {
    TPruefungsliste liste;
    // Here the report is set up before the copies are taken. The chosen subjects come first in
    // Gewaehlt and the others after them, and PlsFach is the first of these before the header is
    // filled.
    Seitenbau(state, [&](report::Report& r) {
        liste.Einstellungen = PlsEinstellungenVorgabe(13);
        liste.Jahrgang = 10;
        report::VorlageLaden(r, Vorlage(kPruefungslisteVorlage));
        liste.BerichtEinrichten(r);
        liste.KopienNehmen();
        TStringList nichtGewaehlt;
        TStringList gewaehlt;
        liste.FaecherAnbieten(nichtGewaehlt, gewaehlt);
        liste.Gewaehlt = gewaehlt.Texte() + nichtGewaehlt.Texte();
        liste.PlsFach = liste.Gewaehlt.value(0);
        liste.PlsKopfFuellen(r);
    });
}
BENCHMARK(BM_Pruefungsliste)->Unit(benchmark::kMillisecond);
ERSTBAU(BM_Pruefungsliste);

void BM_PruefungsplanGesamtuebersicht(benchmark::State& state) {
    TGesamtuebersichtDruck druck;
    // Gewaehlt is filled with the bar texts after BerichtEinrichten, in the same order as the plan
    // variants below.
    Seitenbau(state, [&](report::Report& r) {
        report::VorlageLaden(r, Vorlage(kGesamtVorlage));
        druck.BerichtEinrichten(r);
        druck.Gewaehlt = PpLeistenTexte();
    });
}
BENCHMARK(BM_PruefungsplanGesamtuebersicht)->Unit(benchmark::kMillisecond);
ERSTBAU(BM_PruefungsplanGesamtuebersicht);

void Planvariante(benchmark::State& state, int aVariante) {
    TPlanVarianteDruck druck;
    // aVariante chooses the settings preset and the template together, so each variant loads its
    // own defaults.
    Seitenbau(state, [&](report::Report& r) {
        druck.Variante = aVariante;
        druck.Einstellungen = PlanVarianteVorgabe(aVariante);
        druck.Bundesland = 13;
        report::VorlageLaden(r, Vorlage(PlanVarianteVorlage(aVariante)));
        druck.BerichtEinrichten(r);
        druck.Gewaehlt = PpLeistenTexte();
    });
}

void BM_PruefungsplanVariante1(benchmark::State& state) {
    Planvariante(state, PlanVariante1);
}
BENCHMARK(BM_PruefungsplanVariante1)->Unit(benchmark::kMillisecond);
ERSTBAU(BM_PruefungsplanVariante1);

void BM_PruefungsplanVariante2(benchmark::State& state) {
    Planvariante(state, PlanVariante2);
}
BENCHMARK(BM_PruefungsplanVariante2)->Unit(benchmark::kMillisecond);
ERSTBAU(BM_PruefungsplanVariante2);

void BM_PruefungsplanAufsichten(benchmark::State& state) {
    TAufsichtDruck druck;
    // Takes the selection from the supervision records after the report is set up.
    Seitenbau(state, [&](report::Report& r) {
        report::VorlageLaden(r, Vorlage(kAufsichtVorlage));
        druck.BerichtEinrichten(r);
        druck.Gewaehlt = AufsichtAuswahlTexte();
    });
}
BENCHMARK(BM_PruefungsplanAufsichten)->Unit(benchmark::kMillisecond);
ERSTBAU(BM_PruefungsplanAufsichten);

} // namespace

// Uses BerichtBenchmarkMain from list_pages_support.h instead of EinfacheBenchmarkMain.
int main(int argc, char** argv) {
    return BerichtBenchmarkMain(argc, argv);
}
