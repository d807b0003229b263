// Speed of the student list of rails on a generated 500-student year group, every
// student chosen: building its pages and writing them as PDF should take at most
// eight page frames a page (the counter "Seitenrahmen_je_Seite"), a page frame
// being the painting of one of its pages into a 96-dpi image.
#include "bench/report_bench_support.h"
#include "coursedata/record_arrays.h"
#include "printlists/rail_student_list.h"
#include "printlists/report/exports.h"
#include "printlists/report/report.h"
#include "tests/support/course_allotment.h"

namespace {

// The generated year group, its students in courses, as the private copies the list
// takes.
struct Jahrgang500 {
    Jahrgang500() {
        YearGroupOptions optionen;
        optionen.seed = 500;
        optionen.students = 500;
        YearGroup jg = generateYearGroup(optionen);
        KurseReihumZuteilen(jg);
        for (int i = 1; i <= jg.subjectCount; ++i)
            (*faecher.Faecher)[i] = (*jg.subjects)[i];
        faecher.AnzFaecher = jg.subjectCount;
        for (int i = 1; i <= jg.studentCount; ++i)
            (*schueler.Schueler)[i] = (*jg.students)[i];
        schueler.AnzSchueler = jg.studentCount;
        for (int i = 1; i <= jg.studentCount; ++i)
            namen << schueler.Name(i);
        for (int i = 1; i <= MaxSchienen; ++i)
            (*schienen.Schienen)[i] = (*jg.rails)[i];
    }
    TClassFaecher faecher;
    TClassSchueler schueler;
    TClassSchienen schienen;
    QStringList namen;
};

void BM_SchuelerlisteSchienen500(benchmark::State& state) {
    const Jahrgang500 jg;
    report::Report bericht;
    drucklisten::SchuelerlisteSchienenEinrichten(bericht, jg.namen, jg.faecher, jg.schueler, jg.schienen, 10);
    bericht.prepare();
    const double rahmen = SeiteMalenSekunden(bericht.prepared(), QSize(1123, 794));
    double summe = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        bericht.prepare();
        benchmark::DoNotOptimize(report::PdfBytes(bericht.prepared()));
        summe += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    const int seiten = bericht.prepared().pageCount();
    state.counters["Seiten"] = seiten;
    state.counters["Seitenrahmen_je_Seite"] = summe / double(state.iterations()) / seiten / rahmen;
}
BENCHMARK(BM_SchuelerlisteSchienen500)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return BerichtBenchmarkMain(argc, argv);
}
