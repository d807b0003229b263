// Writing and reading the stored text of the largest year-group table: 3000
// examinations of mixed column kinds. Both run when a year group is saved or
// opened, so each should stay well below a tenth of a second.
#include "bench/bench_world.h"
#include "foundation/data/mem_table_json.h"

#include <benchmark/benchmark.h>

namespace {

// Builds 3000 rows over 17 columns: eleven named ones plus Lehrer1 to Lehrer6, which the loop at
// the end adds.
MemTable examinations() {
    MemTable t(QStringLiteral("SePruefungen"));
    t.addColumn(QStringLiteral("Leiste"), FieldKind::Int16, 0, true);
    t.addColumn(QStringLiteral("PrNr"), FieldKind::Int16, 0, true);
    t.addColumn(QStringLiteral("Datum"), FieldKind::Date, 0, true);
    t.addColumn(QStringLiteral("Raum"), FieldKind::AnsiString, 10);
    t.addColumn(QStringLiteral("VRaum"), FieldKind::AnsiString, 10);
    t.addColumn(QStringLiteral("Beginn"), FieldKind::Time);
    t.addColumn(QStringLiteral("DauerV"), FieldKind::Int16);
    t.addColumn(QStringLiteral("DauerP"), FieldKind::Int16);
    t.addColumn(QStringLiteral("Schueler"), FieldKind::WideString, 100);
    t.addColumn(QStringLiteral("Bestanden"), FieldKind::Boolean);
    t.addColumn(QStringLiteral("Punkte"), FieldKind::Int32);
    for (int i = 1; i <= 6; ++i)
        t.addColumn(QStringLiteral("Lehrer%1").arg(i), FieldKind::AnsiString, 10);

    for (int r = 0; r < 3000; ++r) {
        t.appendRow();
        // Leiste is r / 20 + 1 and PrNr is r % 20 + 1, so each Leiste holds 20 examinations and no
        // pair repeats. For example, row 0 gives (1, 1), row 19 gives (1, 20) and row 2999 gives
        // (150, 20).
        t.setInt(r, 0, r / 20 + 1);
        t.setInt(r, 1, r % 20 + 1);
        t.setDate(r, 2, QDate(2025, 6, 2).addDays(r % 10));
        t.setText(r, 3, QStringLiteral("R%1").arg(r % 30));
        // Only every third row gets a VRaum, so the written text also has to carry cells left
        // unset.
        if (r % 3 == 0)
            t.setText(r, 4, QStringLiteral("V/%1").arg(r % 7));
        // The start is 7:00 plus r % 40 quarter hours, in milliseconds. For example, r = 5 gives
        // 420 + 75 = 495 minutes (8:15), which is 29,700,000 ms. The latest start is 16:45.
        t.setTimeMs(r, 5, (7 * 60 + (r % 40) * 15) * 60000);
        t.setInt(r, 6, 20);
        t.setInt(r, 7, 15);
        // Holds letters outside Latin-1 as well as an umlaut, so the text passes through
        // multi-byte encoding.
        t.setText(r, 8, QStringLiteral("Müller-Łukaszewicz, Anna %1").arg(r));
        t.setBool(r, 9, r % 2 == 0);
        // Rows below 143 give negative points (row 142: -6, row 143: 1), so negative integers are
        // written too.
        t.setInt(r, 10, r * 7 - 1000);
        // Only Lehrer1 to Lehrer3 (columns 11 to 13) are filled, and Lehrer4 to Lehrer6 stay
        // empty.
        for (int i = 0; i < 3; ++i)
            t.setText(r, 11 + i, QStringLiteral("L%1").arg((r + i) % 50));
    }
    return t;
}

void BM_TableJsonWrite(benchmark::State& state) {
    // The table is built once outside the timed loop, so only SaveToStream is measured.
    const MemTable table = examinations();
    qsizetype size = 0;
    for (auto _ : state) {
        const QByteArray text = MemTableJson::SaveToStream(table);
        size = text.size();
        benchmark::DoNotOptimize(text.constData());
    }
    // The byte rate uses the size of the last text and assumes every iteration writes the same
    // size.
    state.SetBytesProcessed(state.iterations() * size);
}
BENCHMARK(BM_TableJsonWrite)->Unit(benchmark::kMillisecond);

void BM_TableJsonRead(benchmark::State& state) {
    // The text is made once, and each iteration parses it into a new table.
    const QByteArray text = MemTableJson::SaveToStream(examinations());
    for (auto _ : state) {
        const MemTable table = MemTableJson::LoadFromStream(text);
        benchmark::DoNotOptimize(table.rowCount());
    }
    state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(BM_TableJsonRead)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return EinfacheBenchmarkMain(argc, argv);
}
