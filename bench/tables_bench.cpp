// IntoArray of a full students table (500 rows) and a full examinations table
// (3000 rows): rebuilding an array after an edit must stay well under one screen
// refresh (about 20 ms and 50 ms).

#include "bench/core_bench_main.h"
#include "coursedata/exam_tables.h"
#include "coursedata/students_table.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Pads with zeros to the given width, for example num(7, 3) gives "007". Longer numbers are not
// cut.
QString num(int i, int width) {
    return QStringLiteral("%1").arg(i, width, 10, QLatin1Char('0'));
}

// Students with full records; the table holds them in reverse name order, so the
// rebuild has to sort them all.
void fillStudents(TMemTableSchueler& table) {
    for (int i = MaxSchueler; i >= 1; --i) {
        tRecSeSchueler r;
        r.sId = num(i, 20);
        // The padding to three digits makes the text order of the names match their numbers.
        r.sNachname = QStringLiteral("Müller-Lüdenscheidt") + num(i, 3);
        r.sVorname = QStringLiteral("Jürgen");
        // The day 1 + i % 28 stays within 1 to 28, so every date is a real March day.
        r.sGeburtsdatum = QStringLiteral("%1.3.2010").arg(1 + i % 28);
        r.sGeschlecht = i % 2 ? "w" : "m";
        r.sWohnort = QStringLiteral("Görlitz");
        r.sPLZ = QStringLiteral("02826");
        r.sStrasse = QStringLiteral("Straße der Befreiung ") + QString::number(i);
        r.sKlasse = QStringLiteral("10a");
        r.sAbschlussart = QStringLiteral("RS");
        for (int k = 1; k <= 15; ++k) {
            r.sFach[k] = QStringLiteral("F") + num(k, 2);
            // The course number is k * i % 600. For example, i = 7 and k = 15 give 105, so
            // "KU105".
            r.sKurs[k] = QStringLiteral("KU") + num(k * i % 600, 3);
        }
        for (int k = 1; k <= 5; ++k) {
            r.sPrFach[k] = QStringLiteral("P") + num(k, 2);
            // Grades cycle through 0 to 6.
            r.sPrNote[k] = (i + k) % 7;
            r.sPrGruppe[k] = QStringLiteral("G") + num(k, 2);
        }
        for (int k = 1; k <= 4; ++k) {
            r.sPrSFach[k] = QStringLiteral("S") + num(k, 2);
            r.sPrSNote[k] = (i + k) % 7;
            r.sPrSNoteJ[k] = (i + 2 * k) % 7;
        }
        r.sBemerkungen = QStringLiteral("Bemerkung");
        table.DatensatzNeu(r);
    }
}

// Examinations in reverse order of bar and start: the worst case of the exchange sort.
void fillExaminations(TMemTablePruefungen& table) {
    // The array is filled from index 1 up to MaxPruefungen, the same count FromArray receives
    // below.
    auto arr = std::make_unique<tArrSePruefungen>();
    for (int i = 1; i <= MaxPruefungen; ++i) {
        // n runs from MaxPruefungen - 1 down to 0, so record 1 has the highest Leiste and PrNr and
        // the last record has 0 for both.
        const int n = MaxPruefungen - i;
        tRecSePruefung& r = (*arr)[i];
        r.Leiste = n / 12;
        r.PrNr = n;
        r.Datum = DateToDateTime(QDate(2026, 6, 1).addDays(n % 20));
        r.Raum = QStringLiteral("R") + num(n % 50, 3);
        r.VRaum = QStringLiteral("V") + num(n % 50, 3);
        r.DauerV = 20;
        r.DauerP = 15;
        r.DauerB = 5;
        r.Schueler = QStringLiteral("Müller") + num(n, 4) + QStringLiteral(", Jürgen");
        // Starts fall every 20 minutes from 7:00 over 12 slots. For example, n % 12 = 11 gives 420
        // + 220 = 640 minutes, which is 10:40.
        r.Beginn = TimeMsToDateTime((7 * 60 + 20 * (n % 12)) * 60000);
        r.Fach = QStringLiteral("F") + num(n % 40, 2);
        for (int k = 1; k <= 6; ++k)
            r.Lehrer[k] = QStringLiteral("L") + num((n + k) % 60, 2);
        r.Gruppe = QStringLiteral("G") + num(n % 30, 2);
    }
    // The table takes the records in this reversed order, and that order is what IntoArray has to
    // sort.
    table.FromArray(arr.get(), MaxPruefungen);
}

void BM_IntoArrayStudents500(benchmark::State& state) {
    TMemTableSchueler table;
    fillStudents(table);
    // The target array is allocated once. Each IntoArray overwrites it and sets anz to the number
    // of records taken.
    auto arr = std::make_unique<tArrSeSchueler>();
    int anz = 0;
    for (auto _ : state) {
        table.IntoArray(arr.get(), anz);
        benchmark::DoNotOptimize(anz);
    }
    // After the loop, a count other than the full table marks the run as failed instead of
    // reporting a time.
    if (anz != MaxSchueler)
        state.SkipWithError("not all students were taken");
}
BENCHMARK(BM_IntoArrayStudents500)->Unit(benchmark::kMillisecond);

void BM_IntoArrayExaminations3000(benchmark::State& state) {
    TMemTablePruefungen table;
    fillExaminations(table);
    auto arr = std::make_unique<tArrSePruefungen>();
    int anz = 0;
    for (auto _ : state) {
        table.IntoArray(arr.get(), anz);
        benchmark::DoNotOptimize(anz);
    }
    // Same check as for students: every examination must come back in the array.
    if (anz != MaxPruefungen)
        state.SkipWithError("not all examinations were taken");
}
BENCHMARK(BM_IntoArrayExaminations3000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return KernBenchmarkMain(argc, argv);
}
