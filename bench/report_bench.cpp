// Speed of the report layer on a 500-student sample (A4 landscape, ~33 rows of
// 25 memos with ruling lines a page): painting one page into a 96-dpi image is the
// page frame; building all pages should take less than one; a PDF at most eight
// page frames a page (the counter "Seitenrahmen_je_Seite").
#include "bench/report_bench_support.h"
#include "bench/sample_inputs.h"
#include "printlists/report/builder.h"
#include "printlists/report/exports.h"
#include "printlists/report/painter.h"
#include "printlists/report/report.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using namespace report;

std::unique_ptr<Report> Schueler500() {
    auto r = std::make_unique<Report>();
    auto seite = std::make_unique<Page>();
    seite->name = QStringLiteral("Page1");
    seite->orientation = Orientation::Landscape;
    Band* kopf = seite->addBand(QStringLiteral("PageHeader1"), BandKind::PageHeader, 40);
    Memo* titel = kopf->addMemo(QStringLiteral("MemoTitel"));
    titel->setRect(QRectF(0, 0, 600, 24));
    titel->setText(QStringLiteral("Schülerliste"));
    titel->editStyle().font.bold = true;
    const std::vector<Memo*> zellen = SchuelerZeilenband(*seite);
    r->pages.push_back(std::move(seite));
    r->onBuild = [zellen](Builder& b) {
        for (int s = 1; s <= 500; ++s) {
            SchuelerZeileSetzen(zellen, s);
            b.ShowBand(QStringLiteral("MasterData1"));
        }
    };
    return r;
}

void BM_SeiteMalen(benchmark::State& state) {
    auto r = Schueler500();
    r->prepare();
    QImage bild(1123, 794, QImage::Format_RGB32);
    for (auto _ : state) {
        bild.fill(Qt::white);
        QPainter p(&bild);
        SeiteMalen(p, r->prepared(), 1, 96);
    }
}
BENCHMARK(BM_SeiteMalen)->Unit(benchmark::kMillisecond);

// Times aSchritt per iteration and reports it in page frames (per page when asked).
template <class Schritt>
void InSeitenrahmen(benchmark::State& state, const char* zaehler, bool jeSeite, Schritt aSchritt) {
    auto r = Schueler500();
    r->prepare();
    const double rahmen = SeiteMalenSekunden(r->prepared(), QSize(1123, 794));
    double summe = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        aSchritt(*r);
        summe += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    const double mittel = summe / double(state.iterations()) / (jeSeite ? r->prepared().pageCount() : 1);
    state.counters["Seiten"] = r->prepared().pageCount();
    state.counters[zaehler] = mittel / rahmen;
}

void BM_Aufbau500(benchmark::State& state) {
    InSeitenrahmen(state, "Seitenrahmen", false, [](Report& r) { r.prepare(); });
}
BENCHMARK(BM_Aufbau500)->Unit(benchmark::kMillisecond);

void BM_Pdf500(benchmark::State& state) {
    InSeitenrahmen(state, "Seitenrahmen_je_Seite", true, [](Report& r) {
        r.prepare();
        benchmark::DoNotOptimize(PdfBytes(r.prepared()));
    });
}
BENCHMARK(BM_Pdf500)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return BerichtBenchmarkMain(argc, argv);
}
