// PDF writing of the plain table lists on a generated 500-student year group (seed
// 500): the course list of every course and the single and overall student
// timetables of every student. Only the writing of the prepared pages is timed; the
// counters give milliseconds and bytes a page (goal: at most 0.7 ms a page).
// "ms_je_Seite" is the writing thread's processor time, so that a machine busy with
// other work does not show in it; "ms_je_Seite_Uhr" is the time on the clock.
#include "bench/course_list_report.h"
#include "bench/report_bench_support.h"
#include "bench/silent_dialogs.h"
#include "coursedata/record_arrays.h"
#include "printlists/course_list.h"
#include "printlists/report/exports.h"
#include "printlists/report/report.h"
#include "printlists/report/template_reader.h"
#include "printlists/report/text_fit.h"
#include "printlists/report/text_layout.h"
#include "printlists/student_timetables.h"
#include "tests/support/course_allotment.h"
#include "tests/support/timetable_plan_generator.h"

#include <QDir>

#include <chrono>
#include <ctime>

namespace {

YearGroup Jahrgang500() {
    return JahrgangMitKursen(500);
}

double ThreadSekunden() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// Times PdfBytes of the prepared report and reports it per page.
void PdfMessen(benchmark::State& state, const report::PreparedReport& aBericht) {
    double sekunden = 0;
    double uhr = 0;
    qint64 bytes = 0;
    for (auto _ : state) {
        // Each export as the first of its texts: nothing laid out or fitted before.
        state.PauseTiming();
        report::GesetzteTexteVergessen();
        report::EingepassteTexteVergessen();
        state.ResumeTiming();
        const double start = ThreadSekunden();
        const auto startUhr = std::chrono::steady_clock::now();
        const QByteArray pdf = report::PdfBytes(aBericht);
        sekunden += ThreadSekunden() - start;
        uhr += std::chrono::duration<double>(std::chrono::steady_clock::now() - startUhr).count();
        bytes = pdf.size();
        benchmark::DoNotOptimize(pdf.data());
    }
    const int seiten = aBericht.pageCount();
    state.counters["Seiten"] = seiten;
    state.counters["ms_je_Seite"] = sekunden * 1000 / double(state.iterations()) / seiten;
    state.counters["ms_je_Seite_Uhr"] = uhr * 1000 / double(state.iterations()) / seiten;
    state.counters["Bytes_je_Seite"] = double(bytes) / seiten;
    state.counters["Bytes"] = double(bytes);
}

void BM_PdfKursliste500(benchmark::State& state) {
    report::Report bericht;
    KurslisteVorbereiten(bericht, Jahrgang500());
    PdfMessen(state, bericht.prepared());
}
BENCHMARK(BM_PdfKursliste500)->Unit(benchmark::kMillisecond);

void StundenplaeneMessen(benchmark::State& state, int aModus) {
    StilleDialoge boxen; // a student whose courses share a place is printed all the same
    DialogFacility::install(&boxen);
    YearGroup jg = Jahrgang500();
    drucklisten::TStundenplanDruck druck;
    druck.Modus = aModus;
    for (int i = 1; i <= jg.studentCount; ++i)
        (*druck.Schueler.Schueler)[i] = (*jg.students)[i];
    druck.Schueler.AnzSchueler = jg.studentCount;
    for (int i = 1; i <= jg.studentCount; ++i)
        druck.Gewaehlt << druck.Schueler.Name(i);
    druck.Plan = generateTimetablePlan(jg, 500);
    report::Report bericht;
    report::VorlageLaden(bericht, MitgelieferteVorlage(drucklisten::StundenplanVorlage(aModus)));
    druck.BerichtEinrichten(bericht, 10);
    bericht.prepare();
    DialogFacility::install(nullptr);
    PdfMessen(state, bericht.prepared());
}

void BM_PdfStundenplaeneEinzel500(benchmark::State& state) {
    StundenplaeneMessen(state, drucklisten::StundenplanEinzel);
}
BENCHMARK(BM_PdfStundenplaeneEinzel500)->Unit(benchmark::kMillisecond);

void BM_PdfStundenplaeneGesamt500(benchmark::State& state) {
    StundenplaeneMessen(state, drucklisten::StundenplanGesamt);
}
BENCHMARK(BM_PdfStundenplaeneGesamt500)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return BerichtBenchmarkMain(argc, argv);
}
