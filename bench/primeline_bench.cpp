// Speed of the PrimeLine imports: a PLN file of 500 students with "SUB" lines read,
// a 500-row students' export with all its elements (about 8 MB) loaded and read with
// the class matching, and 500 new students with subjects written.
#include "bench/core_bench_main.h"
#include "coursedata/file_objects.h"
#include "foundation/core/dialogs.h"
#include "imports/pln_import.h"
#include "imports/primeline_xml.h"
#include "imports/primeline_xml_import.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Confirms every question: the benchmarks measure the writing, not the boxes.
class PlbJa final : public DialogFacility {
public:
    // Any question that offers a Yes button is answered mrYes, and every other message gets mrOk,
    // so both yes/no questions and plain notices return at once with no box shown.
    int message(MessageKind, const QString&, MessageButtons buttons, const QString&) override {
        return buttons & mbYes ? mrYes : mrOk;
    }
    // Input, password, file, folder and colour requests are all declined or answered with an empty
    // string, so a reader that asks for one takes its cancel path instead of waiting.
    bool input(const QString&, const QString&, QString&) override { return false; }
    bool password(const QString&, const QString&, QString&) override { return false; }
    QString openFile(const FileDialogRequest&) override { return {}; }
    QString saveFile(const FileDialogRequest&) override { return {}; }
    QString chooseFolder(const QString&, const QString&) override { return {}; }
    bool chooseColor(TColor&) override { return false; }
};

// A small year group that lasts for one benchmark: the constructor installs the answering dialogs,
// creates the table files and enters eight subjects, and the destructor frees the tables and
// removes the dialogs. It must stay alive for the whole benchmark because the file objects and the
// temporary folder belong to it.
struct PlbJahrgang {
    PlbJahrgang() {
        DialogFacility::install(&ja);
        TabellenDateienErzeugen();
        // The export also uses "Inf" and "Lat", but they are not entered here, so some of its
        // subjects are not in the subjects table.
        for (const char* f : {"De", "Ma", "En", "Bio", "Ph", "Ch", "Ge", "Sp"}) {
            tRecSeFach rec;
            rec.fKurzform = QString::fromUtf8(f);
            FaecherDatei->Data.DatensatzNeu(rec);
        }
        // The array is rebuilt once all the records are added, just as Schueler does after
        // refilling the students.
        FaecherDatei->TableIntoArray();
    }
    ~PlbJahrgang() {
        TabellenDateienFreigeben();
        DialogFacility::install(nullptr);
    }
    // aAnzahl students "Name<i>, Vorname<i>" of class "10a".
    static void Schueler(int aAnzahl) {
        // The table is cleared first, so each call replaces the students. Schueler(0) leaves the
        // students table empty.
        SchuelerDatei->Data.Table.clear();
        for (int i = 0; i < aAnzahl; ++i) {
            tRecSeSchueler rec;
            // The id is "1" followed by i padded to 19 digits. For example, i = 42 gives a
            // 20-character id ending in "42", and each i gets a different id.
            rec.sId = QStringLiteral("1%1").arg(i, 19, 10, QLatin1Char('0'));
            rec.sNachname = QStringLiteral("Name%1").arg(i);
            rec.sVorname = QStringLiteral("Vorname%1").arg(i);
            SchuelerDatei->Data.DatensatzNeu(rec);
        }
        SchuelerDatei->TableIntoArray();
    }
    // Writes aInhalt to aName inside this object's temporary folder and returns the full path. The
    // file is deleted together with the folder.
    QString Datei(const QString& aName, const QByteArray& aInhalt) {
        const QString pfad = ordner.filePath(aName);
        QFile f(pfad);
        f.open(QIODevice::WriteOnly);
        f.write(aInhalt);
        return pfad;
    }
    // 500 rows holding every element; every other student is present.
    QString Export() {
        QByteArray text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<tables>\r\n<schueler>\r\n";
        const TPrimelineSchema& schema = PrimelineSchuelerSchema();
        const char* faecher[] = {"De", "Ma", "En", "Bio", "Ph", "Ch", "Ge", "Sp", "Inf", "Lat"};
        for (int i = 0; i < 500; ++i) {
            text += "<row>";
            for (const TPrimelineElement& e : schema.Elemente) {
                const QByteArray name(e.Name);
                QByteArray wert = "Wert" + QByteArray::number(i);
                // Only odd rows keep the names that Schueler creates. Even rows add 1000, so i = 4
                // gives "Name1004", which Schueler(500) never creates because its names run from
                // Name0 to Name499.
                if (name == "Nachname")
                    wert = "Name" + QByteArray::number(i % 2 ? i : i + 1000);
                else if (name == "Vorname")
                    wert = "Vorname" + QByteArray::number(i % 2 ? i : i + 1000);
                else if (name == "Klasse")
                    wert = "10" + QByteArray(1, char('a' + i % 4));
                else if (name.startsWith("Kurs") && name.endsWith("Fach"))
                    wert = faecher[(i + name.size()) % 10];
                text += "<" + name + ">" + wert + "</" + name + ">";
            }
            text += "</row>\r\n";
        }
        text += "</schueler>\r\n</tables>\r\n";
        return Datei(QStringLiteral("schueler.xml"), text);
    }

    PlbJa ja;
    QTemporaryDir ordner;
};

// Class-choice callback for SchuelerLesen. It returns true and leaves the list unchanged.
bool PlbAlleKlassen(QStringList&) {
    return true;
}

// Goal: below 10 ms.
void BM_ReadPln500StudentsWithSubjects(benchmark::State& state) {
    PlbJahrgang jg;
    // 250 students already exist, while the file lists 500.
    PlbJahrgang::Schueler(250);
    QByteArray text = "KOP,Gymnasium Musterstadt\r\n";
    for (int i = 0; i < 500; ++i) {
        // Each student i gets a NAM line and a SUB line with the same number i. The SUB line holds
        // eight subject and value pairs.
        text += "NAM," + QByteArray::number(i) + ",Vorname" + QByteArray::number(i) + ",Name" + QByteArray::number(i) +
                ",01.02.2010,10a,w\r\n";
        text += "SUB," + QByteArray::number(i) + ",De,12,Ma,09,En,11,Bio,13,Ph,08,Ch,10,Ge,14,Sp,15\r\n";
    }
    const QString datei = jg.Datei(QStringLiteral("schule.pln"), text);
    for (auto _ : state) {
        // The file is written once before the loop, so only the reading against the students'
        // array is timed.
        const TPlnSchuelerListe liste = PlnDateiLesen(datei, SchuelerDatei->Arr);
        benchmark::DoNotOptimize(liste.size());
    }
}
BENCHMARK(BM_ReadPln500StudentsWithSubjects)->Unit(benchmark::kMillisecond);

// Goal: below 1 s.
void BM_LoadAndReadExportOf500Rows(benchmark::State& state) {
    PlbJahrgang jg;
    PlbJahrgang::Schueler(500);
    const QString datei = jg.Export();
    for (auto _ : state) {
        // A new importer is made in each iteration and the file is read from disk each time, so
        // loading and reading are timed together.
        TPrimelineImport import;
        benchmark::DoNotOptimize(import.SchuelerLesen(datei, PlbAlleKlassen));
    }
}
// The first parse of a run pays for growing the heap; the steady state is measured.
BENCHMARK(BM_LoadAndReadExportOf500Rows)->Unit(benchmark::kMillisecond)->MinTime(BenchMindestzeit(3.0));

// The parse alone, the share of the safe loader.
void BM_LoadExportOf500Rows(benchmark::State& state) {
    PlbJahrgang jg;
    const QString datei = jg.Export();
    for (auto _ : state) {
        // This runs Loadtables alone, without an importer. Subtracting its time from
        // BM_LoadAndReadExportOf500Rows gives the share of the reading.
        TPrimelineTabellen tabellen = Loadtables(datei, PrimelineSchuelerSchema());
        benchmark::DoNotOptimize(tabellen.Sammlung().Count());
    }
}
BENCHMARK(BM_LoadExportOf500Rows)->Unit(benchmark::kMillisecond)->MinTime(BenchMindestzeit(3.0));

// Goal: below 100 ms for the reading beyond the parse.
void BM_ReadLoadedExportOf500Rows(benchmark::State& state) {
    PlbJahrgang jg;
    PlbJahrgang::Schueler(500);
    // The export is parsed once, outside the loop, so only SchuelerLesen on the tables already in
    // memory is timed.
    TPrimelineTabellen tabellen = Loadtables(jg.Export(), PrimelineSchuelerSchema());
    for (auto _ : state) {
        TPrimelineImport import;
        benchmark::DoNotOptimize(import.SchuelerLesen(tabellen, PlbAlleKlassen));
    }
}
BENCHMARK(BM_ReadLoadedExportOf500Rows)->Unit(benchmark::kMillisecond);

// Goal: below 1.5 s.
void BM_Write500NewStudentsWithSubjects(benchmark::State& state) {
    PlbJahrgang jg;
    const QString datei = jg.Export();
    for (auto _ : state) {
        // Emptying the students and subjects and reading the file happen while timing is paused.
        // Each timed SchuelerUebernehmen therefore starts from an empty year group and adds every
        // student it takes as new.
        state.PauseTiming();
        PlbJahrgang::Schueler(0);
        FaecherDatei->Data.Table.clear();
        FaecherDatei->TableIntoArray();
        TPrimelineImport import;
        import.SchuelerLesen(datei, PlbAlleKlassen);
        state.ResumeTiming();
        import.SchuelerUebernehmen({true, true, true}, {});
        // Passing the student count through DoNotOptimize keeps the writing from being optimised
        // away.
        benchmark::DoNotOptimize(SchuelerDatei->Arr.AnzSchueler);
    }
}
BENCHMARK(BM_Write500NewStudentsWithSubjects)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return KernBenchmarkMain(argc, argv);
}
