// Each reader of outside data timed whole, as the user waits for it, at its size
// cap and at a small size: the delimited-text import (split, import table, writing
// through the class filter), opening a prepared report in the writer's form and in
// another valid form (the first time in a fresh process as well) and refusing one
// made of bare elements or attributes, the XML readers over elements of 32
// attributes, and the SaxSVS import writing its students. Goal: under 1 s each at the cap.
#include "bench/core_bench_main.h"
#include "bench/fresh_process.h"
#include "bench/sample_inputs.h"
#include "bench/silent_dialogs.h"
#include "coursedata/exam_planning_file.h"
#include "coursedata/file_objects.h"
#include "exams/portal_schema.h"
#include "foundation/core/error.h"
#include "foundation/files/paths.h"
#include "foundation/text/string_list.h"
#include "imports/import_records.h"
#include "imports/import_targets.h"
#include "imports/sax_reading.h"
#include "imports/sax_writing.h"
#include "imports/text_file_reading.h"
#include "imports/text_import_links.h"
#include "imports/text_import_writing.h"
#include "printlists/report/builder.h"
#include "printlists/report/prepared_file.h"
#include "printlists/report/report.h"
#include "printlists/report/template_reader.h"
#include "tests/support/sax_export_builder.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>

namespace {

QTemporaryDir& RwbOrdner() {
    static QTemporaryDir ordner;
    return ordner;
}

QString RwbSchreiben(const QString& aName, const QByteArray& aText) {
    const QString pfad = RwbOrdner().filePath(aName);
    QFile f(pfad);
    f.open(QIODevice::WriteOnly);
    f.write(aText);
    return pfad;
}

// ---- delimited text: a student file of 10 columns in 40 classes

QString RwbSchuelerDatei(int aMiB) {
    return RwbSchreiben(
        QStringLiteral("schueler%1.csv").arg(aMiB),
        BisZurGrenzeFuellen(
            qint64(aMiB) * 1024 * 1024,
            "Nachname;Vorname;Geburtsdatum;Geschlecht;Klasse;AdressePlz;AdresseOrt;AdresseStrasse;Fach1;Fach2\r\n",
            [](int i) {
                const QByteArray n = QByteArray::number(i);
                return "Mustermann" + n + ";Erika" + n + ";" + QByteArray::number(1 + i % 28) + ".0" +
                       QByteArray::number(1 + i % 9) + ".2010;" + (i % 2 ? "w" : "m") + ";" +
                       QByteArray::number(5 + i % 6) + char('a' + i % 4) + ";01234;Dresden;Hauptstraße " + n + ";" +
                       (i % 3 ? "MA" : "ma") + ";DE" + QByteArray::number(i % 5) + "\r\n";
            },
            ""));
}

// What the user does in the link window and the class-filter window: every equal
// name linked, "Weiter", every class chosen, "Alles", "Einlesen".
void RwbTextImport(const QString& aDatei) {
    const QString trenn = QStringLiteral(";");
    const QStringList zeilen = ImportdateiZeilenLesen(aDatei);
    const QStringList kopf = ImportKopfLesen(trenn, zeilen.first());
    TImportVerbindungen verbindungen;
    GleicheNamenVerbinden(kopf.mid(1), ImportZielFeldnamen(ImportZielSchueler), verbindungen);
    MemTable import = ImportTabelleErzeugen(ImportZielSchueler);
    ImportTabelleFuellen(import, zeilen, kopf, verbindungen, trenn);
    TImportDatensaetze datensaetze = ImportDatensaetzeLesen(import);
    const std::vector<int> gezeigt = ImportGezeigteDatensaetze(import, datensaetze, ImportKlassen(datensaetze), true);
    for (int nr : gezeigt)
        datensaetze[std::size_t(nr)].Gewaehlt = true;
    TextImportKlassenSchreiben(import, datensaetze, gezeigt);
}

// Arg: the file's size in MiB (8 is the cap).
void BM_DelimitedTextImportWhole(benchmark::State& state) {
    const QString datei = RwbSchuelerDatei(int(state.range(0)));
    StilleDialoge dialoge;
    DialogFacility::install(&dialoge);
    TabellenDateienErzeugen();
    for (auto _ : state) {
        state.PauseTiming();
        SchuelerDatei->Initialisieren();
        FaecherDatei->Data.Table.clear();
        FaecherDatei->TableIntoArray();
        state.ResumeTiming();
        RwbTextImport(datei);
    }
    state.counters["Schueler"] = SchuelerDatei->Data.Table.rowCount();
    TabellenDateienFreigeben();
    DialogFacility::install(nullptr);
}
BENCHMARK(BM_DelimitedTextImportWhole)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->Iterations(BenchDurchlaeufe(3));

// ---- prepared reports

// A list of 25 columns a row, built and saved as the preview saves it, about aMB
// large (10^6 bytes).
const QByteArray& RwbBericht(int aMB) {
    static std::map<int, QByteArray> texte;
    QByteArray& text = texte[aMB];
    if (!text.isEmpty())
        return text;
    using namespace report;
    Report r;
    auto seite = std::make_unique<Page>();
    seite->name = QStringLiteral("Page1");
    seite->orientation = Orientation::Landscape;
    const std::vector<Memo*> zellen = SchuelerZeilenband(*seite);
    r.pages.push_back(std::move(seite));
    // About 3.84 KB a row.
    const int zeilen = aMB * 1000000 / 3840;
    r.onBuild = [zellen, zeilen](Builder& b) {
        for (int s = 1; s <= zeilen; ++s) {
            if (s % 500 == 1)
                b.Gliederung(QStringLiteral("Gruppe %1").arg(s / 500 + 1));
            SchuelerZeileSetzen(zellen, s);
            b.ShowBand(QStringLiteral("MasterData1"));
        }
    };
    r.prepare();
    text = BerichtText(r.prepared());
    return text;
}

// The same report in another valid form of XML: every attribute in single quotes.
QByteArray RwbEinfacheAnfuehrung(const QByteArray& aText) {
    QByteArray text;
    text.reserve(aText.size() + aText.size() / 50);
    bool imTag = false;
    bool imWert = false;
    for (const char c : aText) {
        if (imWert) {
            if (c == '"') {
                imWert = false;
                text += '\'';
            } else if (c == '\'') {
                text += "&apos;";
            } else {
                text += c;
            }
            continue;
        }
        if (imTag && c == '"') {
            imWert = true;
            text += '\'';
            continue;
        }
        imTag = c == '<' || (imTag && c != '>');
        text += c;
    }
    return text;
}

// Arg 2 of the report benchmarks: 0 the writer's form, 1 single quotes.
QByteArray RwbBerichtForm(int aMB, int aForm) {
    return aForm == 0 ? RwbBericht(aMB) : RwbEinfacheAnfuehrung(RwbBericht(aMB));
}

// The report to open: the file a parent process wrote for the first open in a
// process of its own (which then builds nothing before it), or one built here.
QString RwbBerichtDatei(int aMB, int aForm) {
    const QString vorgegeben = qEnvironmentVariable("TAVENO_BENCH_BERICHT");
    if (!vorgegeben.isEmpty())
        return vorgegeben;
    return RwbSchreiben(QStringLiteral("bericht%1.tpr").arg(aForm), RwbBerichtForm(aMB, aForm));
}

// Arg 1: about the report's size in MB (25: the 24.7 MB of 243 pages the program
// itself saved, just below the cap of 24 MiB); Arg 2: its form (above).
void BM_PreparedReportOpen(benchmark::State& state) {
    const QString datei = RwbBerichtDatei(int(state.range(0)), int(state.range(1)));
    int seiten = 0;
    // What opening adds at its peak: the text, the parse and the pages at once.
    SpeicherSpitzeZuruecksetzen();
    const double vorher = SpeicherMiB("VmRSS");
    for (auto _ : state)
        seiten = report::BerichtLaden(datei).pageCount();
    state.counters["Seiten"] = seiten;
    state.counters["SpitzeMiB"] = SpeicherMiB("VmHWM") - vorher;
    state.counters["MB"] = double(QFile(datei).size()) / (1024 * 1024);
}
BENCHMARK(BM_PreparedReportOpen)
    ->ArgsProduct({{1, 25}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(BenchDurchlaeufe(3));

// The first open in a program, as the user waits for it: each in a fresh process
// that has read and built nothing before. Args as above.
void BM_PreparedReportFirstOpen(benchmark::State& state) {
    const QString datei = RwbSchreiben(QStringLiteral("erster%1.tpr").arg(state.range(1)),
                                       RwbBerichtForm(int(state.range(0)), int(state.range(1))));
    qputenv("TAVENO_BENCH_BERICHT", QFile::encodeName(datei));
    for (auto _ : state) {
        const QJsonObject lauf = ImNeuenProzessEinmal(
            QStringLiteral("^BM_PreparedReportOpen/%1/%2/").arg(state.range(0)).arg(state.range(1)));
        if (lauf.isEmpty()) {
            state.SkipWithError("the open did not run once in a process of its own");
            break;
        }
        // The entry gives the time in its own unit, milliseconds here.
        state.SetIterationTime(lauf.value(QLatin1String("real_time")).toDouble() / 1000);
        state.counters["Seiten"] = lauf.value(QLatin1String("Seiten")).toDouble();
        state.counters["SpitzeMiB"] = lauf.value(QLatin1String("SpitzeMiB")).toDouble();
    }
    qunsetenv("TAVENO_BENCH_BERICHT");
}
BENCHMARK(BM_PreparedReportFirstOpen)
    ->ArgsProduct({{1, 25}, {0, 1}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(BenchDurchlaeufe(3));

QByteArray RwbAttribute(int i, int aAnzahl) {
    QByteArray a;
    for (int k = 1; k <= aAnzahl; ++k)
        a += " a" + QByteArray::number(k) + "=\"" + QByteArray::number(i) + "\"";
    return a;
}

// Arg 1: 0 bare elements, 1 elements of 21 attributes (refused), 2 elements of the
// 20 attributes an element may have (read whole: lines with attributes of no
// meaning). Arg 2: 1 at the cap, 0 at 2 MiB.
void BM_PreparedReportBareMarkup(benchmark::State& state) {
    const qint64 groesse = state.range(1) ? 24 * 1024 * 1024 - 64 : 2 * 1024 * 1024;
    const QByteArray anfang = "<preparedReport version=\"1\"><page width=\"10\" height=\"10\">";
    const QByteArray ende = "</page></preparedReport>";
    const int attribute = state.range(0) == 1 ? 21 : 20;
    const QByteArray text =
        state.range(0) == 0
            ? BisZurGrenzeFuellen(
                  groesse, anfang, [](int) { return QByteArray("<line/>"); }, ende)
            : BisZurGrenzeFuellen(
                  groesse, anfang, [attribute](int i) { return "<line" + RwbAttribute(i, attribute) + "/>"; }, ende);
    const QString datei = RwbSchreiben(QStringLiteral("markup.tpr"), text);
    bool gelesen = false;
    for (auto _ : state) {
        try {
            report::BerichtLaden(datei);
            gelesen = true;
        } catch (const Fehler&) {
            gelesen = false;
        }
    }
    state.counters["gelesen"] = gelesen;
}
BENCHMARK(BM_PreparedReportBareMarkup)
    ->ArgsProduct({{0, 1, 2}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(BenchDurchlaeufe(3));

// ---- XML files of many attributes an element: the most each reader accepts, and
// one more

// Arg 1: the size in KiB (1024 is the cap); Arg 2: attributes an element (8 are
// accepted).
void BM_PortalFileManyAttributes(benchmark::State& state) {
    const int attribute = int(state.range(1));
    const QString datei = RwbSchreiben(
        QStringLiteral("ExportPa.xml"),
        BisZurGrenzeFuellen(
            state.range(0) * 1024 - 64, "<pruefungsdaten type=\"ms\" sj=\"202425\">",
            [attribute](int i) { return "<noten" + RwbAttribute(i, attribute) + "><fach fachid=\"1\"/></noten>"; },
            "</pruefungsdaten>"));
    bool gelesen = false;
    for (auto _ : state) {
        try {
            benchmark::DoNotOptimize(TXMLPruefungsdatenDokument::Laden(datei).Pruefungsdaten().Element());
            gelesen = true;
        } catch (const Fehler&) {
            gelesen = false;
        }
    }
    state.counters["gelesen"] = gelesen;
}
BENCHMARK(BM_PortalFileManyAttributes)
    ->ArgsProduct({{256, 1024}, {8, 9}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(BenchDurchlaeufe(3));

// The migration's four readers of "configpp.xml". Arg 1: the size in KiB (1024 is
// the cap); Arg 2: attributes an element (8 are accepted).
void BM_ExamPlanningFileManyAttributes(benchmark::State& state) {
    const int attribute = int(state.range(1));
    const QString vorher = PfadTempSe;
    PfadTempSe = RwbOrdner().path();
    RwbSchreiben(QStringLiteral("configpp.xml"), BisZurGrenzeFuellen(
                                                     state.range(0) * 1024 - 64, "<pruefungsplanung><kommissionen>",
                                                     [attribute](int i) {
                                                         return "<kommission" + RwbAttribute(i, attribute) +
                                                                "><fach>De</fach><klasse>10a</klasse></kommission>";
                                                     },
                                                     "</kommissionen></pruefungsplanung>"));
    TabellenDateienErzeugen();
    bool gelesen = false;
    for (auto _ : state) {
        try {
            xEinlesen(*PpFpaDatei);
            xEinlesen(*PpAufsichtenDatei);
            tRecPpEinstellungen einstellungen{};
            xEinstellungenEinlesen(*PruefungenDatei, einstellungen);
            xEinlesen(*PruefungenDatei);
            gelesen = true;
        } catch (const Fehler&) {
            gelesen = false;
        }
    }
    state.counters["gelesen"] = gelesen;
    TabellenDateienFreigeben();
    PfadTempSe = vorher;
}
BENCHMARK(BM_ExamPlanningFileManyAttributes)
    ->ArgsProduct({{256, 1024}, {8, 9}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(BenchDurchlaeufe(3));

// A template of bands whose attributes mean nothing, refused beyond 500 bands. Arg
// 1: the size in KiB (4096 is the cap); Arg 2: attributes an element (32 are
// accepted).
void BM_TemplateManyAttributesRefused(benchmark::State& state) {
    const int attribute = int(state.range(1));
    const QByteArray text = BisZurGrenzeFuellen(
        state.range(0) * 1024, "<report version=\"1\"><page name=\"Page1\">",
        [attribute](int i) {
            return "<band name=\"B" + QByteArray::number(i) + "\"" + RwbAttribute(i, attribute - 1) + "/>";
        },
        "</page></report>");
    for (auto _ : state) {
        report::Report r;
        try {
            report::VorlageAusText(r, text, QStringLiteral("vorlage.fr3"));
            state.SkipWithError("accepted");
        } catch (const Fehler&) {
        }
    }
}
BENCHMARK(BM_TemplateManyAttributesRefused)
    ->ArgsProduct({{256, 4096}, {32, 33}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(BenchDurchlaeufe(3));

// ---- SaxSVS: the students written into the year group

class RwbOhneAnzeige final : public TSaxFortschritt {
public:
    void Zeigen(const QString&) override {}
    bool Aktualisieren(bool, const QString&) override { return true; }
    void Schliessen() override {}
};

// Arg: the new students (500 is the table's capacity).
void BM_SaxSvsWriteStudents(benchmark::State& state) {
    const int anzahl = int(state.range(0));
    const QString datei =
        RwbSchreiben(QStringLiteral("sax%1.xml").arg(anzahl), SaxBeispiel::Gross(0, 20, anzahl).toUtf8());
    StilleDialoge dialoge;
    DialogFacility::install(&dialoge);
    TabellenDateienErzeugen();
    SaxSpeicherAnlegen();
    SaxSchuljahr = QStringLiteral("2025/2026");
    SaxWurzel = Loadsaxsvs(datei);
    RwbOhneAnzeige box;
    for (auto _ : state) {
        state.PauseTiming();
        SchuelerDatei->Initialisieren();
        SchuelerDatei->InClassKopieren(*SaxSchuelerKopie);
        SaxLehrerLesen();
        SaxKlassenLesen(datei);
        SaxKlassenAuswaehlen([](TStringList& aLinks, TStringList& aRechts, const QString&) {
            for (int i = 0; i < aLinks.Count(); ++i)
                aRechts.Add(aLinks.Strings(i));
            return true;
        });
        SaxSchuelerLesen(datei);
        state.ResumeTiming();
        TImportAenderungen aenderungen;
        SaxSchuelerAnlegen(box, aenderungen);
    }
    if (SchuelerDatei->Arr.AnzSchueler != anzahl)
        state.SkipWithError("not every student was created");
    SaxSpeicherFreigeben();
    TabellenDateienFreigeben();
    DialogFacility::install(nullptr);
}
BENCHMARK(BM_SaxSvsWriteStudents)
    ->Arg(50)
    ->Arg(250)
    ->Arg(500)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(BenchDurchlaeufe(3));

} // namespace

int main(int argc, char** argv) {
    return KernBenchmarkMain(argc, argv);
}
