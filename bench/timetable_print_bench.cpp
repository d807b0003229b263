// Speed of the student timetables on a generated 500-student year group with a seeded
// plan, every student chosen: building the single plans and writing them as PDF should
// take at most six page frames a page (the counter "Seitenrahmen_je_Seite"), a page
// frame being the painting of one plan page into a 96-dpi image.
#include "bench/report_bench_support.h"
#include "bench/silent_dialogs.h"
#include "coursedata/record_arrays.h"
#include "printlists/report/exports.h"
#include "printlists/report/report.h"
#include "printlists/report/template_reader.h"
#include "printlists/student_timetables.h"
#include "tests/support/course_allotment.h"
#include "tests/support/timetable_plan_generator.h"

#include <QDir>

#include <chrono>

namespace {

// The generated year group, its students in courses, the plan of its rails, on the
// shipped single-plan template with the default settings.
struct StundenplanBenchDruck {
    StundenplanBenchDruck() {
        YearGroupOptions optionen;
        optionen.seed = 500;
        optionen.students = 500;
        YearGroup jg = generateYearGroup(optionen);
        KurseReihumZuteilen(jg);
        for (int i = 1; i <= jg.studentCount; ++i)
            (*druck.Schueler.Schueler)[i] = (*jg.students)[i];
        druck.Schueler.AnzSchueler = jg.studentCount;
        for (int i = 1; i <= jg.studentCount; ++i)
            druck.Gewaehlt << druck.Schueler.Name(i);
        druck.Plan = generateTimetablePlan(jg, 500);
        // The shipped template, three folders above the benchmarks' data.
        report::VorlageLaden(bericht,
                             QDir::cleanPath(QStringLiteral(TAVENO_BENCH_DATA_DIR "/../../../data/Reports/Se/") +
                                             drucklisten::kStundenplanEinzelVorlage));
        druck.BerichtEinrichten(bericht, 10);
    }
    drucklisten::TStundenplanDruck druck;
    report::Report bericht;
};

void BM_Stundenplaene500(benchmark::State& state) {
    StilleDialoge boxen; // a student whose courses share a place is printed all the same
    DialogFacility::install(&boxen);
    StundenplanBenchDruck d;
    d.bericht.prepare();
    const double rahmen = SeiteMalenSekunden(d.bericht.prepared(), QSize(794, 1123));
    double summe = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        d.bericht.prepare();
        benchmark::DoNotOptimize(report::PdfBytes(d.bericht.prepared()));
        summe += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    DialogFacility::install(nullptr);
    const int seiten = d.bericht.prepared().pageCount();
    if (seiten != d.druck.Schueler.AnzSchueler)
        state.SkipWithError(QStringLiteral("%1 pages for %2 students")
                                .arg(seiten)
                                .arg(d.druck.Schueler.AnzSchueler)
                                .toStdString()
                                .c_str());
    state.counters["Seiten"] = seiten;
    state.counters["Planeintraege"] = double(d.druck.Plan.size());
    state.counters["Doppelbelegungen"] = boxen.anzahl;
    state.counters["Seitenrahmen_je_Seite"] = summe / double(state.iterations()) / seiten / rahmen;
}
BENCHMARK(BM_Stundenplaene500)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return BerichtBenchmarkMain(argc, argv);
}
