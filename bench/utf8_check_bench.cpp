// The question "is this UTF-8" as each reader asks it, over 4 MiB of text of three
// kinds: plain ASCII (most settings and JSON files), German text with an umlaut in
// every few words (names, lists), and text of multi-byte letters only. The ini and
// text readers, the XML byte scan and the JSON check all ask it of every file they
// read, so none should fall behind Qt's own check.
#include "bench/bench_world.h"
#include "foundation/data/json_cursor.h"
#include "foundation/data/xml_char_scan.h"
#include "foundation/files/ini_helpers.h"
#include "foundation/text/utf8_check.h"

#include <benchmark/benchmark.h>

namespace {

constexpr qsizetype kGroesse = 4 * 1024 * 1024;

// Arg: 0 ASCII, 1 German text, 2 multi-byte letters only.
QByteArray Text(std::int64_t aArt) {
    static const char* const kStuecke[] = {
        "Name=Mustermann;Vorname=Erika;Klasse=10a;Fach=MA\r\n",
        "Name=M\xC3\xBCller;Vorname=J\xC3\xB6rg;Stra\xC3\x9F"
        "e=Hauptstra\xC3\x9F"
        "e 5;Preis=5 \xE2\x82\xAC\r\n",
        "\xD0\x9C\xD1\x8E\xD0\xBB\xD0\xBB\xD0\xB5\xD1\x80\xE5\xAD\xA6\xE6\xA0\xA1\xF0\x9F\x93\x9A\xCE\xA9",
    };
    const QByteArray stueck(kStuecke[aArt]);
    QByteArray text;
    text.reserve(kGroesse + stueck.size());
    while (text.size() < kGroesse)
        text += stueck;
    return text;
}

void BM_Utf8_Qt(benchmark::State& state) {
    const QByteArray text = Text(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(QByteArrayView(text).isValidUtf8());
    state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(BM_Utf8_Qt)->DenseRange(0, 2)->MinTime(BenchMindestzeit(0.2));

void BM_Utf8_Rule(benchmark::State& state) {
    const QByteArray text = Text(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(IstUtf8(text));
    state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(BM_Utf8_Rule)->DenseRange(0, 2)->MinTime(BenchMindestzeit(0.2));

void BM_Utf8_IniReaders(benchmark::State& state) {
    const QByteArray text = Text(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(IstGueltigesUtf8(text, 0));
    state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(BM_Utf8_IniReaders)->DenseRange(0, 2)->MinTime(BenchMindestzeit(0.2));

void BM_Utf8_XmlScan(benchmark::State& state) {
    const QByteArray text = Text(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(SafeXml::Utf8Durchsehen(text).Utf8);
    state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(BM_Utf8_XmlScan)->DenseRange(0, 2)->MinTime(BenchMindestzeit(0.2));

void BM_Utf8_JsonCheck(benchmark::State& state) {
    const QByteArray text = Text(state.range(0));
    const JsonCursor cursor(text, JsonValue::Limits{});
    for (auto _ : state)
        cursor.checkUtf8();
    state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(BM_Utf8_JsonCheck)->DenseRange(0, 2)->MinTime(BenchMindestzeit(0.2));

} // namespace

int main(int argc, char** argv) {
    return EinfacheBenchmarkMain(argc, argv);
}
