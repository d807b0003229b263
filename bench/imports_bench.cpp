// Speed of the delimited-text import: a 500-student file with 60 linked columns read
// into the import table, 3000 lines of 100 columns, and writing 500 students of
// which 250 update present ones.
#include "bench/core_bench_main.h"
#include "coursedata/file_objects.h"
#include "foundation/core/dialogs.h"
#include "imports/import_records.h"
#include "imports/import_targets.h"
#include "imports/text_file_reading.h"
#include "imports/text_import_links.h"
#include "imports/text_import_writing.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// The file's header names the student table's first columns; every cell holds a
// short text that each column kind takes (digits) or a name.
struct Datei {
    // Column c is headed by student field c only while c is below the field count; later columns
    // become "Extra<c>". For example, with 40 fields and 60 columns, Extra40 to Extra59 have no
    // link.
    Datei(int aZeilen, int aSpalten) {
        TabellenDateienErzeugen();
        const QStringList felder = ImportZielFeldnamen(ImportZielSchueler);
        const MemTable& t = SchuelerDatei->Data.Table;
        QStringList kopf;
        for (int c = 0; c < aSpalten; ++c) {
            const int spalte = c % int(felder.size());
            kopf.append(c < felder.size() ? felder.at(spalte) : QStringLiteral("Extra%1").arg(c));
            // Only the columns named after a field are linked, each to the field of the same name.
            if (c < felder.size())
                verbindungen.push_back({kopf.last(), felder.at(spalte)});
        }
        QByteArray text = kopf.join(QLatin1Char(';')).toUtf8() + "\r\n";
        for (int z = 0; z < aZeilen; ++z) {
            QStringList zeile;
            for (int c = 0; c < aSpalten; ++c) {
                // Each cell's kind is taken from the student table's column c, and columns past
                // the table's count are treated as wide strings.
                const FieldKind art = c < t.columnCount() ? t.column(c).kind : FieldKind::WideString;
                // Booleans get "False", text kinds get "Wörter<z % 97>" and all other kinds get
                // the digit z % 7, so each value fits its column's kind.
                zeile.append(art == FieldKind::Boolean ? QStringLiteral("False")
                             : isTextKind(art)         ? QStringLiteral("Wörter%1").arg(z % 97)
                                                       : QString::number(z % 7));
            }
            text += zeile.join(QLatin1Char(';')).toUtf8() + "\r\n";
        }
        // The file lies in the temporary directory held by the struct, so it goes away with the
        // struct.
        pfad = ordner.filePath(QStringLiteral("import.csv"));
        QFile f(pfad);
        f.open(QIODevice::WriteOnly);
        f.write(text);
    }
    // This frees the tables that the constructor created.
    ~Datei() { TabellenDateienFreigeben(); }

    QTemporaryDir ordner;
    QString pfad;
    TImportVerbindungen verbindungen;
};

void Einlesen(benchmark::State& state, int aZeilen, int aSpalten) {
    Datei datei(aZeilen, aSpalten);
    // The import table is created once, and every iteration fills the same table.
    MemTable import = ImportTabelleErzeugen(ImportZielSchueler);
    for (auto _ : state) {
        // Reading the file, taking the header from its first line and filling the table are all
        // inside the timed loop, so the file read is part of the measurement.
        const QStringList zeilen = ImportdateiZeilenLesen(datei.pfad);
        const QStringList kopf = ImportKopfLesen(QStringLiteral(";"), zeilen.first());
        ImportTabelleFuellen(import, zeilen, kopf, datei.verbindungen, QStringLiteral(";"));
        benchmark::DoNotOptimize(import.rowCount());
    }
}

// Goal: below 20 ms.
void BM_Read500StudentsWith60Links(benchmark::State& state) {
    Einlesen(state, 500, 60);
}
BENCHMARK(BM_Read500StudentsWith60Links)->Unit(benchmark::kMillisecond);

// Goal: below 100 ms.
void BM_Read3000LinesOf100Columns(benchmark::State& state) {
    Einlesen(state, 3000, 100);
}
BENCHMARK(BM_Read3000LinesOf100Columns)->Unit(benchmark::kMillisecond);

// Goal: below 150 ms for 250 updated and 250 new students.
void BM_Write500Students(benchmark::State& state) {
    // This setup is untimed: the tables are created, and 500 import rows Name0..Name499 of class
    // 10a are made.
    TabellenDateienErzeugen();
    MemTable import = ImportTabelleErzeugen(ImportZielSchueler);
    const TMemTableSchueler& s = SchuelerDatei->Data;
    for (int i = 0; i < 500; ++i) {
        const int r = import.appendRow();
        import.setText(r, s.FiSeSu_Nachname, QStringLiteral("Name%1").arg(i));
        import.setText(r, s.FiSeSu_Vorname, QStringLiteral("Vorname%1").arg(i));
        import.setText(r, s.FiSeSu_Klasse, QStringLiteral("10a"));
    }
    // The records are read from the import table once, and every record is marked as chosen so all
    // 500 are written.
    TImportDatensaetze datensaetze = ImportDatensaetzeLesen(import);
    for (TImportDatensatz& d : datensaetze)
        d.Gewaehlt = true;
    for (auto _ : state) {
        // The timer is paused while the student table is cleared and rebuilt. Without this, rows
        // written by earlier iterations would pile up, and the write would not start from the same
        // 250 students each time.
        state.PauseTiming();
        MemTable& t = SchuelerDatei->Data.Table;
        t.clear();
        // The even numbers 0, 2, … 498 give 250 present students. Their names differ from the
        // import's only in case, e.g. "NAME0" and "vorname0" against "Name0" and "Vorname0".
        for (int i = 0; i < 500; i += 2) {
            const int r = t.appendRow();
            t.setText(r, s.FiSeSu_Id, QStringLiteral("ID%1").arg(i));
            t.setText(r, s.FiSeSu_Nachname, QStringLiteral("NAME%1").arg(i));
            t.setText(r, s.FiSeSu_Vorname, QStringLiteral("vorname%1").arg(i));
        }
        state.ResumeTiming();
        // Only the write of the 500 records is timed.
        TextImportDatensaetzeSchreiben(ImportZielSchueler, import, datensaetze);
        benchmark::DoNotOptimize(t.rowCount());
    }
    // This frees the tables created at the start of the benchmark.
    TabellenDateienFreigeben();
}
BENCHMARK(BM_Write500Students)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return KernBenchmarkMain(argc, argv);
}
