// Every export of the preview on the course list of a generated 500-student year
// group (seed 500), as the user waits for it: the whole export into a file, with the
// progress callback the preview passes (counting its calls, cancelling never). The
// first run of each format is a fresh one (nothing laid out or fitted before); the
// counters give the seconds, the pages, the milliseconds a page, the megabytes
// written and the calls of the callback, which show whether the progress box can
// follow the work page by page.
#include "bench/course_list_report.h"
#include "bench/report_bench_support.h"
#include "printlists/report/exports.h"
#include "printlists/report/report.h"
#include "printlists/report/text_fit.h"
#include "printlists/report/text_layout.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <chrono>

namespace {

// The course list of every course; 30 students when every benchmark runs once.
const report::PreparedReport& Kursliste() {
    static report::Report bericht;
    if (bericht.prepared().pageCount() == 0)
        KurslisteVorbereiten(bericht, JahrgangMitKursen(BenchEinmal() ? 30 : 500));
    return bericht.prepared();
}

void BM_ExportKursliste500(benchmark::State& state) {
    const report::ExportFormat& format = report::ExportFormate().at(size_t(state.range(0)));
    state.SetLabel(format.name.toStdString());
    const report::PreparedReport& b = Kursliste();
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("Kursliste.") + format.endung);
    double sekunden = 0;
    double ersteSekunden = 0;
    qint64 bytes = 0;
    int aufrufe = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QDir(ordner.path()).removeRecursively();
        QDir().mkpath(ordner.path());
        if (state.iterations() == 0) {
            report::GesetzteTexteVergessen();
            report::EingepassteTexteVergessen();
        }
        aufrufe = 0;
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        report::Exportieren(format.art, b, datei, [&aufrufe](int, int) {
            ++aufrufe;
            return true;
        });
        const double dauer = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (sekunden == 0)
            ersteSekunden = dauer;
        sekunden += dauer;
        state.PauseTiming();
        bytes = 0;
        for (const QString& d : report::ExportDateien(format.art, datei, b.pageCount()))
            bytes += QFileInfo(d).size();
        state.ResumeTiming();
    }
    const int seiten = b.pageCount();
    state.counters["Seiten"] = seiten;
    state.counters["s_erster_Lauf"] = ersteSekunden;
    state.counters["s_je_Lauf"] = sekunden / double(state.iterations());
    state.counters["ms_je_Seite"] = sekunden * 1000 / double(state.iterations()) / seiten;
    state.counters["MB"] = double(bytes) / (1024.0 * 1024.0);
    state.counters["Meldungen"] = aufrufe;
}
BENCHMARK(BM_ExportKursliste500)
    ->DenseRange(0, 11)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(BenchDurchlaeufe(2))
    ->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    return BerichtBenchmarkMain(argc, argv);
}
