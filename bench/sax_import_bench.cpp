// Speed of the SaxSVS import: an export of 1000 students in 40 classes with 100
// persons of which 500 students are chosen, the readers at full capacity (500
// classes with as many ids as the file's cap admits), and the creation of 500 new students.
#include "bench/core_bench_main.h"
#include "coursedata/file_objects.h"
#include "foundation/core/dialogs.h"
#include "foundation/text/string_list.h"
#include "imports/sax_reading.h"
#include "imports/sax_writing.h"
#include "tests/support/sax_export_builder.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

#include <sys/resource.h>

namespace {

// The peak resident memory of the process so far, in KiB.
long SaxMaxRss() {
    rusage nutzung{};
    getrusage(RUSAGE_SELF, &nutzung);
    return nutzung.ru_maxrss;
}

// Answers every box with OK.
class OkDialoge final : public DialogFacility {
public:
    int message(MessageKind, const QString&, MessageButtons, const QString&) override { return mrOk; }
    bool input(const QString&, const QString&, QString&) override { return true; }
    bool password(const QString&, const QString&, QString&) override { return true; }
    QString openFile(const FileDialogRequest&) override { return {}; }
    QString saveFile(const FileDialogRequest&) override { return {}; }
    QString chooseFolder(const QString&, const QString&) override { return {}; }
    bool chooseColor(TColor&) override { return false; }
};

class OhneAnzeige final : public TSaxFortschritt {
public:
    void Zeigen(const QString&) override {}
    bool Aktualisieren(bool, const QString&) override { return true; }
    void Schliessen() override {}
};

// The work state over a written export; the year group has every fourth student.
struct Export {
    explicit Export(const QString& aText) : Export(aText.toUtf8()) {}
    explicit Export(const QByteArray& aText) {
        TabellenDateienErzeugen();
        SaxSpeicherAnlegen();
        SaxSchuljahr = QStringLiteral("2025/2026");
        pfad = ordner.filePath(QStringLiteral("export.xml"));
        QFile f(pfad);
        f.open(QIODevice::WriteOnly);
        f.write(aText);
    }
    ~Export() {
        SaxSpeicherFreigeben();
        TabellenDateienFreigeben();
    }
    void Vorhandene(int aSchueler) {
        for (int s = 4; s <= aSchueler; s += 4)
            SchuelerDatei->DatensatzNeu(QStringLiteral("ID%1").arg(s), QStringLiteral("Nachname%1").arg(s),
                                        QStringLiteral("Vorname%1").arg(s), QStringLiteral("01.02.2012"));
        SchuelerDatei->InClassKopieren(*SaxSchuelerKopie);
    }
    // The readers; aKlassen classes are chosen.
    void Lesen(int aKlassen) {
        SaxLehrerLesen();
        SaxKlassenLesen(pfad);
        SaxKlassenAuswaehlen([aKlassen](TStringList& aLinks, TStringList& aRechts, const QString&) {
            for (int i = 0; i < aLinks.Count() && i < aKlassen; ++i)
                aRechts.Add(aLinks.Strings(i));
            return true;
        });
        SaxSchuelerLesen(pfad);
    }

    QTemporaryDir ordner;
    QString pfad;
};

// Goal: below 300 ms.
void BM_SaxParseAndRead1000Students(benchmark::State& state) {
    Export e(SaxBeispiel::Gross(100, 40, 1000));
    e.Vorhandene(1000);
    // The first document of a process pays for growing the heap; the goal is the
    // cost of an import.
    SaxWurzel = Loadsaxsvs(e.pfad);
    for (auto _ : state) {
        SaxWurzel = TSaxsvs{};
        SaxWurzel = Loadsaxsvs(e.pfad);
        e.Lesen(20);
        benchmark::DoNotOptimize(SaxAnzVorhanden);
    }
    if (SaxAnzSchueler != 500 || SaxAnzLehrer != 80)
        state.SkipWithError("the export did not read as planned");
}
BENCHMARK(BM_SaxParseAndRead1000Students)->Unit(benchmark::kMillisecond)->MinTime(BenchMindestzeit(2));

// Goal: below 20 ms.
void BM_SaxReaders1000Students(benchmark::State& state) {
    Export e(SaxBeispiel::Gross(100, 40, 1000));
    e.Vorhandene(1000);
    SaxWurzel = Loadsaxsvs(e.pfad);
    for (auto _ : state) {
        e.Lesen(20);
        benchmark::DoNotOptimize(SaxAnzVorhanden);
    }
}
BENCHMARK(BM_SaxReaders1000Students)->Unit(benchmark::kMillisecond);

// An export at the readers' capacity as far as the file's cap admits it: 500 classes,
// each with as many student ids as fit (some 430 of the 500 places; 500 of 500 would
// take 14 MB), and 500 students, each the last id of its class.
QByteArray SaxVolleKlassen(int aIdsJeKlasse) {
    QByteArray klassen;
    QStringList ids;
    for (int k = 1; k <= 500; ++k) {
        ids.clear();
        for (int i = 1; i <= aIdsJeKlasse; ++i)
            ids.append(QStringLiteral("K%1-%2").arg(k).arg(i));
        klassen += SaxBeispiel::Klasse(QStringLiteral("K%1").arg(k), QStringLiteral("2025/2026"),
                                       QStringLiteral("%1").arg(k), QStringLiteral("10"), ids)
                       .toUtf8();
    }
    QString schueler;
    for (int s = 1; s <= 500; ++s)
        schueler +=
            SaxBeispiel::Schueler(QStringLiteral("K%1-%2").arg(s).arg(aIdsJeKlasse), QStringLiteral("N%1").arg(s),
                                  QStringLiteral("V"), QStringLiteral("01.01.2010"), QStringLiteral("weibl."));
    // The classes go in as bytes: the export's text once, not as copies of it.
    QByteArray text = SaxBeispiel::Dokument({}, QStringLiteral("@KLASSEN@"), schueler).toUtf8();
    text.replace("@KLASSEN@", klassen);
    return text;
}

QByteArray SaxExportAmDeckel(int& ids) {
    // Each further id of every class adds about the same bytes.
    const qsizetype voll = SaxVolleKlassen(500).size();
    const double jeId = double(voll - SaxVolleKlassen(400).size()) / (100 * 500);
    ids = std::min(500, 500 - int(std::ceil(double(voll - SaxDateiHoechstgroesse) / jeId / 500)));
    QByteArray text = SaxVolleKlassen(ids);
    while (text.size() > SaxDateiHoechstgroesse)
        text = SaxVolleKlassen(--ids);
    return text;
}

// Goal: below 50 ms with 500 classes of as many ids as the cap admits, every class
// chosen.
void BM_SaxReadersFullCapacity(benchmark::State& state) {
    // Built in a scope of its own: the peak memory of a run is the reader's, not the
    // builder's.
    int ids = 0;
    Export e(SaxExportAmDeckel(ids));
    state.counters["RSS_vor_dem_Laden_MB"] = double(SaxMaxRss()) / 1024;
    e.Vorhandene(0);
    SaxWurzel = Loadsaxsvs(e.pfad);
    for (auto _ : state) {
        e.Lesen(500);
        benchmark::DoNotOptimize(SaxAnzSchueler);
    }
    if (SaxAnzKlassen != 500 || SaxAnzSchueler != 500)
        state.SkipWithError("the export did not read as planned");
    state.counters["MB"] = double(QFileInfo(e.pfad).size()) / (1024 * 1024);
    state.counters["Ids_je_Klasse"] = ids;
    state.counters["RSS_hoechstens_MB"] = double(SaxMaxRss()) / 1024;
}
BENCHMARK(BM_SaxReadersFullCapacity)->Unit(benchmark::kMillisecond);

// Goal: below 1.5 s for 500 new students, each through DatensatzNeu and
// DatensatzSpeichern.
void BM_SaxCreate500Students(benchmark::State& state) {
    OkDialoge dialoge;
    DialogFacility::install(&dialoge);
    Export e(SaxBeispiel::Gross(0, 20, 500));
    SaxWurzel = Loadsaxsvs(e.pfad);
    OhneAnzeige box;
    for (auto _ : state) {
        state.PauseTiming();
        SchuelerDatei->Initialisieren();
        SchuelerDatei->InClassKopieren(*SaxSchuelerKopie);
        e.Lesen(20);
        state.ResumeTiming();
        TImportAenderungen aenderungen;
        SaxSchuelerAnlegen(box, aenderungen);
        benchmark::DoNotOptimize(SchuelerDatei->Arr.AnzSchueler);
    }
    if (SchuelerDatei->Arr.AnzSchueler != 500)
        state.SkipWithError("not every student was created");
    DialogFacility::install(nullptr);
}
BENCHMARK(BM_SaxCreate500Students)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return KernBenchmarkMain(argc, argv);
}
