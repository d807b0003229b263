// Each reader of outside data on the largest file it accepts (its size cap), filled
// with real structure rather than padding, and the refusal of an element of 40,000
// attributes. Goal: under 1 s each.
#include "bench/core_bench_main.h"
#include "bench/fresh_process.h"
#include "bench/sample_inputs.h"
#include "courseapp/core/timetable_plan_readers.h"
#include "coursedata/file_objects.h"
#include "foundation/core/error.h"
#include "foundation/data/mem_table_json.h"
#include "foundation/data/safe_xml.h"
#include "foundation/files/file_ini.h"
#include "foundation/files/ini_helpers.h"
#include "foundation/files/mem_ini.h"
#include "foundation/text/ansi_codec.h"
#include "imports/fuxmedia_import.h"
#include "imports/primeline_xml.h"
#include "imports/primeline_xml_import.h"
#include "imports/sax_reading.h"
#include "imports/saxsvs_export.h"
#include "imports/text_file_reading.h"
#include "tests/support/sax_export_builder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <functional>

namespace {

// One temporary folder for the whole run, created on the first call. Files that RcbDatei writes
// there are reused by later benchmarks and iterations.
QTemporaryDir& RcbOrdner() {
    static QTemporaryDir ordner;
    return ordner;
}

// Repeats aEinheit(i) between aAnfang and aEnde while the whole stays within aGrenze.
QString RcbDatei(const QString& aName, qint64 aGrenze, const QByteArray& aAnfang,
                 const std::function<QByteArray(int)>& aEinheit, const QByteArray& aEnde) {
    const QString pfad = RcbOrdner().filePath(aName);
    // If the file already exists it is returned as it is, and the arguments of this call are
    // ignored. The first call for a name decides what the file holds.
    if (QFileInfo::exists(pfad))
        return pfad;
    const QByteArray text = BisZurGrenzeFuellen(aGrenze, aAnfang, aEinheit, aEnde);
    QFile f(pfad);
    f.open(QIODevice::WriteOnly);
    f.write(text);
    return pfad;
}

// Builds the SAX file up to SaxDateiHoechstgroesse. Each unit is one complete student whose id,
// surname and guardian fields carry i, with one promotion record and one guardian, so the file is
// many real records and not padding.
QString RcbSaxDatei() {
    return RcbDatei(
        QStringLiteral("sax.xml"), SaxDateiHoechstgroesse, "<saxsvs><schuelerindex>",
        [](int i) {
            const QString n = QString::number(i);
            return SaxBeispiel::Schueler(
                       QStringLiteral("S") + n, QStringLiteral("Nachname") + n, QStringLiteral("Vorname"),
                       QStringLiteral("01.02.2010"), QStringLiteral("weibl."),
                       SaxBeispiel::Versetzung({QStringLiteral("2025/2026=575")}) +
                           QStringLiteral("<sorgeberechtigte>") +
                           SaxBeispiel::Sorgeberechtigter({QStringLiteral("Hauptstraße"), n, QStringLiteral("01234"),
                                                           QStringLiteral("Dresden, Stadt"), n}) +
                           QStringLiteral("</sorgeberechtigte>"))
                .toUtf8();
        },
        "</schuelerindex></saxsvs>");
}

void BM_SaxSvsAtTheCap(benchmark::State& state) {
    const QString datei = RcbSaxDatei();
    // Each iteration loads the whole file, walks every student under schuelerindex and adds up the
    // length of the value SaxWert finds for the given key. The sum n keeps both the loading and
    // the lookups from being optimised away.
    for (auto _ : state) {
        const TSaxsvs sax = Loadsaxsvs(datei);
        int n = 0;
        for (const TSaxElement& s : SaxKinder(SaxKind(sax.Wurzel, u"schuelerindex"), u"schueler"))
            n += SaxWert(s, QStringLiteral("500-009")).size();
        benchmark::DoNotOptimize(n);
    }
    // The file size in MiB shows how close the generated file came to the cap.
    state.counters["MB"] = double(QFileInfo(datei).size()) / (1024 * 1024);
}
BENCHMARK(BM_SaxSvsAtTheCap)->Unit(benchmark::kMillisecond)->Iterations(BenchDurchlaeufe(3));

// Each row holds every element of the students' schema. Only Klasse is fixed, to "10a"; every
// other element gets "Wert<i>".
QString RcbPrimelineDatei() {
    return RcbDatei(
        QStringLiteral("primeline.xml"), PrimelineDateiHoechstgroesse, "<tables><schueler>",
        [](int i) {
            QByteArray zeile = "<row>";
            for (const TPrimelineElement& e : PrimelineSchuelerSchema().Elemente) {
                const QByteArray name(e.Name);
                QByteArray wert = name == "Klasse" ? "10a" : "Wert" + QByteArray::number(i);
                zeile += "<" + name + ">" + wert + "</" + name + ">";
            }
            return zeile + "</row>\r\n";
        },
        "</schueler></tables>");
}

bool RcbAlleKlassen(QStringList&) {
    return true;
}

// The table files must exist for the whole loop because SchuelerLesen reads against them. They are
// freed only after the loop.
void BM_PrimelineAtTheCap(benchmark::State& state) {
    const QString datei = RcbPrimelineDatei();
    TabellenDateienErzeugen();
    for (auto _ : state) {
        TPrimelineImport import;
        benchmark::DoNotOptimize(import.SchuelerLesen(datei, RcbAlleKlassen));
    }
    TabellenDateienFreigeben();
    state.counters["MB"] = double(QFileInfo(datei).size()) / (1024 * 1024);
}
BENCHMARK(BM_PrimelineAtTheCap)->Unit(benchmark::kMillisecond)->Iterations(BenchDurchlaeufe(3));

QString RcbIniDatei() {
    // Sections of 1,000 keys, as the largest of the suite's own files have.
    return RcbDatei(
        QStringLiteral("gross.ini"), IniDateiHoechstgroesse, "",
        [](int i) {
            QByteArray text;
            // Every thousandth key opens a new section: i = 0 starts [Abschnitt0], and i = 2500
            // falls in [Abschnitt2]. [Grunddaten] is written as the end of the file, after all the
            // numbered sections.
            if (i % 1000 == 0)
                text += "[Abschnitt" + QByteArray::number(i / 1000) + "]\r\n";
            return text + "Schluessel" + QByteArray::number(i) + "=\"Wert " + QByteArray::number(i) + "\"\r\n";
        },
        "[Grunddaten]\r\nSchulname=\"Gymnasium\"\r\n");
}

void BM_IniAtTheCap(benchmark::State& state) {
    const QString datei = RcbIniDatei();
    for (auto _ : state) {
        // The argument chooses the reader. Each case opens or reads the file anew inside the loop,
        // so the whole file is read in every iteration.
        switch (state.range(0)) {
        case 0:
            benchmark::DoNotOptimize(
                IniTextLesen(datei, QStringLiteral("Grunddaten"), QStringLiteral("Schulname"), {}));
            break;
        case 1:
            benchmark::DoNotOptimize(TMemIniFile(datei).ReadSections().size());
            break;
        case 2:
            benchmark::DoNotOptimize(
                TIniFile(datei).ReadString(QStringLiteral("Grunddaten"), QStringLiteral("Schulname"), {}));
            break;
        default:
            // [Abschnitt7] holds keys 7000 to 7999, provided the file reaches that far under the
            // cap.
            benchmark::DoNotOptimize(TIniFile(datei).ReadSection(QStringLiteral("Abschnitt7")).size());
            break;
        }
    }
}
// 0 IniTextLesen, 1 TMemIniFile, 2 TIniFile::ReadString, 3 TIniFile::ReadSection.
BENCHMARK(BM_IniAtTheCap)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->Iterations(BenchDurchlaeufe(3));

// One section of all keys: the shape that made listing its keys cost their square.
void BM_IniOneSectionAtTheCap(benchmark::State& state) {
    // The file has one [Plan] header and then only entries, so all keys fall in a single section.
    const QString datei = RcbDatei(
        QStringLiteral("ein_abschnitt.ini"), IniDateiHoechstgroesse, "[Plan]\r\n",
        [](int i) { return "Eintrag" + QByteArray::number(i) + "=\"R 5\"\r\n"; }, "");
    for (auto _ : state)
        benchmark::DoNotOptimize(TIniFile(datei).ReadSection(QStringLiteral("Plan")).size());
}
BENCHMARK(BM_IniOneSectionAtTheCap)->Unit(benchmark::kMillisecond)->Iterations(BenchDurchlaeufe(3));

void BM_DelimitedTextAtTheCap(benchmark::State& state) {
    const QString datei = RcbDatei(
        QStringLiteral("schueler.csv"), ImportDateiHoechstgroesse, "Nachname;Vorname;Geburtsdatum;Klasse\r\n",
        [](int i) { return "Muster" + QByteArray::number(i) + ";Max;01.02.2010;10a\r\n"; }, "");
    // felder is declared outside both loops and passed to every call.
    std::vector<QStringView> felder;
    for (auto _ : state) {
        const QStringList zeilen = ImportdateiZeilenLesen(datei);
        qsizetype n = 0;
        for (const QString& z : zeilen) {
            TextFelderAnsehen(QStringLiteral(";"), z, felder);
            // n adds up the fields of all lines. Each data row, split at ";", has four fields.
            n += qsizetype(felder.size());
        }
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(BM_DelimitedTextAtTheCap)->Unit(benchmark::kMillisecond)->Iterations(BenchDurchlaeufe(3));

void BM_FuxmediaAtTheCap(benchmark::State& state) {
    const QString ordner = RcbOrdner().filePath(QStringLiteral("fux"));
    const QString datei = ordner + QStringLiteral("/schueler.dat");
    // As with RcbDatei, an existing file is reused, and the table is built only on the first run.
    if (!QFileInfo::exists(datei)) {
        QDir().mkpath(ordner);
        MemTable t(QStringLiteral("Schueler"));
        const QStringList felder{"Schüler_Geburtsdatum", "Schüler_Name",  "Schüler_Vorname", "Schüler_Geschlecht",
                                 "Schüler_Klassenstufe", "Schüler_Plz",   "Schüler_Wohnort", "Schüler_Ortsteil",
                                 "Schüler_Straße",       "Schüler_Klasse"};
        for (const QString& f : felder)
            t.addColumn(f, FieldKind::WideString, 100);
        const auto zeilen = [&](int aBis) {
            for (int r = t.rowCount(); r < aBis; ++r) {
                const int z = t.appendRow();
                for (int c = 0; c < felder.size(); ++c)
                    t.setText(z, c, QStringLiteral("Wert %1 %2").arg(r).arg(c));
            }
        };
        // A thousand rows tell the size of a row; then as many as fill the cap to 90 %.
        zeilen(1000);
        MemTableJson::SaveToFile(t, datei);
        // The row count comes from the measured size: with a cap C and 1000 rows taking S bytes,
        // the target is 0.9 × C / (S / 1000). For example, C = 10,000,000 and S = 500,000 give
        // 18,000 rows. The lambda starts at the current row count, so the first thousand rows are
        // kept.
        zeilen(int(double(FuxDateiHoechstgroesse) * 0.9 / (double(QFileInfo(datei).size()) / 1000)));
        MemTableJson::SaveToFile(t, datei);
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(FuxmediaTabelleLesen(ordner, QStringLiteral("schueler.dat"), 0).size());
    state.counters["MB"] = double(QFileInfo(datei).size()) / (1024 * 1024);
}
BENCHMARK(BM_FuxmediaAtTheCap)->Unit(benchmark::kMillisecond)->Iterations(BenchDurchlaeufe(3));

// The document loader at the cap of "configpp.xml" and of the portal file (the
// report templates have the same 4 MiB).
void BM_XmlDocumentAtTheCap(benchmark::State& state) {
    // range(0) is the size in MiB. The only registered argument, 4, gives 4,194,304 bytes.
    const QString datei = RcbDatei(
        QStringLiteral("dokument.xml"), state.range(0) * 1024 * 1024, "<pruefungsplanung>",
        [](int i) {
            return "<pruefung nr=\"" + QByteArray::number(i) +
                   "\" fach=\"De\"><datum>01.02.2026</datum><raum>R 5</raum></pruefung>";
        },
        "</pruefungsplanung>");
    for (auto _ : state)
        benchmark::DoNotOptimize(SafeXml::DateiLaden(datei).documentElement().childNodes().count());
}
BENCHMARK(BM_XmlDocumentAtTheCap)->Arg(4)->Unit(benchmark::kMillisecond)->Iterations(BenchDurchlaeufe(3));

// The timetable module's plan store at its cap: one plan of 4000 entries as the
// readers take it, then further plans up to the cap.
QByteArray RcbPlanablage(bool aJson) {
    QByteArray text = aJson ? "{\"Planablage\":[" : "";
    // No new plan is started once the text is within 200 bytes of the cap. Each plan is built
    // whole and dropped if adding it, plus two bytes for the closing "]}", would pass
    // PlanablageHoechstgroesse.
    for (int p = 0; text.size() < PlanablageHoechstgroesse - 200; ++p) {
        QByteArray plan = aJson ? QByteArray(p > 0 ? ",{" : "{") + "\"Bezeichnung\":\"Plan " + QByteArray::number(p) +
                                      "\",\"Stundenplan\":["
                                : "[Plan " + QByteArray::number(p) + "]\r\nSchuljahr=2026\r\n";
        for (int e = 1; e <= MaxPlanEintraege; ++e) {
            // Entry e gets lesson number 1 + e mod 1500, day 1 + e mod 5 and period 1 + e mod 10.
            // For example, e = 7 gives number 8, day 3 and period 8.
            const QByteArray nr = QByteArray::number(1 + e % 1500);
            const QByteArray tag = QByteArray::number(1 + e % 5);
            const QByteArray stunde = QByteArray::number(1 + e % 10);
            plan +=
                aJson ? QByteArray(e > 1 ? "," : "") + "{\"Nummer\":" + nr + ",\"Tag\":" + tag +
                            ",\"Stunde\":" + stunde + ",\"Woche\":0,\"Raeume\":[\"R" + nr + "\"]}"
                      : "PE" + QByteArray::number(e) + "=" + nr + ";" + tag + ";" + stunde + ";R" + nr + ";;0;0;0\r\n";
        }
        plan += aJson ? "]}" : "";
        if (text.size() + plan.size() + 2 > PlanablageHoechstgroesse)
            break;
        text += plan;
    }
    text += aJson ? "]}" : "";
    return text;
}

TUnterrichtListe RcbUnterricht() {
    TUnterrichtListe liste;
    // Lessons are numbered 1 to 1500, the same range the plan entries use, so every entry's number
    // is among them.
    for (int n = 1; n <= 1500; ++n)
        liste.Hinzufuegen({n,
                           QStringLiteral("L%1").arg(n % 90),
                           QStringLiteral("MA"),
                           {QStringLiteral("10a")},
                           QStringLiteral("MA%1").arg(n % 40)});
    return liste;
}

// 0 the text store of versions 5 and 6 (headers, then the last plan), 1 the JSON
// store of version 7: its names, then the last plan. "MiB_Spitze" is how far the
// resident memory rose above its size before the reading.
void BM_PlanStoreAtTheCap(benchmark::State& state) {
    const bool json = state.range(0) == 1;
    const QByteArray text = RcbPlanablage(json);
    const TUnterrichtListe unterricht = RcbUnterricht();
    std::size_t n = 0;
    // The peak is reset and the current resident size saved before the loop. VmHWM afterwards,
    // minus that size, is the rise caused by these readings.
    SpeicherSpitzeZuruecksetzen();
    const double vorher = SpeicherMiB("VmRSS");
    for (auto _ : state) {
        if (json) {
            QStringList plaene;
            PlanablageJsonLesen(text, plaene);
            // Index size() - 1 picks the last plan, the one furthest into the text.
            n = StundenplanJsonLesen(text, int(plaene.size()) - 1, unterricht).size();
        } else {
            const QString plan = Ansi::decode(text);
            const std::vector<tV5RecPlanablage> plaene = PlanablageLesen(plan);
            n = PlanEintraegeBilden(PlanablagePlanLesen(plan, plaene.back().paBezeichnung, false), unterricht).size();
        }
        benchmark::DoNotOptimize(n);
    }
    state.counters["MB"] = double(text.size()) / (1024 * 1024);
    state.counters["Eintraege"] = double(n);
    state.counters["MiB_Spitze"] = SpeicherMiB("VmHWM") - vorher;
}
BENCHMARK(BM_PlanStoreAtTheCap)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->Iterations(BenchDurchlaeufe(3));

// The first reading in a program, as the user waits for it: each in a fresh process.
// Goal: below a second and 150 MB.
void BM_PlanStoreAtTheCapFirstRead(benchmark::State& state) {
    double spitze = 0;
    for (auto _ : state) {
        // The slash right after "Cap" keeps the pattern from matching
        // BM_PlanStoreAtTheCapFirstRead itself. With argument 0 it selects only
        // BM_PlanStoreAtTheCap/0.
        const QJsonObject lauf = ImNeuenProzessEinmal(QStringLiteral("^BM_PlanStoreAtTheCap/%1/").arg(state.range(0)));
        if (lauf.isEmpty()) {
            state.SkipWithError("the reading did not run once in a process of its own");
            return;
        }
        // The entry gives the time in its own unit, milliseconds here.
        state.SetIterationTime(lauf.value(QLatin1String("real_time")).toDouble() / 1000);
        // The largest peak over all the fresh processes is kept, not their mean.
        spitze = std::max(spitze, lauf.value(QLatin1String("MiB_Spitze")).toDouble());
    }
    state.counters["MiB_Spitze"] = spitze;
}
BENCHMARK(BM_PlanStoreAtTheCapFirstRead)
    ->DenseRange(0, 1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(BenchDurchlaeufe(3));

// The lessons of a timetable project as a memory-table JSON text just below aMiB: rows of
// real lessons with five classes each, as many as fill the size.
QByteArray RcbUnterrichtTabelle(int aMiB) {
    const auto tabelle = [](int aZeilen) {
        MemTable t(QStringLiteral("TvUnterricht"));
        QStringList namen = {QStringLiteral("Nummer"), QStringLiteral("Inaktiv"), QStringLiteral("Lehrer1"),
                             QStringLiteral("Fach"), QStringLiteral("Gruppe")};
        for (int k = 1; k <= 5; ++k)
            namen.append(QStringLiteral("Klasse%1").arg(k));
        for (const QString& name : namen)
            t.addColumn(name, FieldKind::WideString, 20);
        for (int r = 0; r < aZeilen; ++r) {
            const int z = t.appendRow();
            t.setText(z, 0, QString::number(r + 1));
            t.setText(z, 1, QStringLiteral("False"));
            t.setText(z, 2, QStringLiteral("L%1").arg(r % 90));
            t.setText(z, 3, QStringLiteral("MA"));
            t.setText(z, 4, QStringLiteral("MA%1").arg(r % 40));
            for (int k = 1; k <= 5; ++k)
                t.setText(z, 4 + k, QStringLiteral("%1%2").arg(5 + (r + k) % 8).arg(QChar(u'a' + k)));
        }
        return MemTableJson::SaveToStream(t);
    };
    // Rows grow a little with their numbers: a few per cent below the size.
    const qsizetype probe = tabelle(1000).size();
    // The row count is aMiB × 1,048,576 × 1000 / probe, then cut to 96 %. With aMiB = 8 and a
    // 200,000-byte probe this gives 41,943 rows, then 40,265. The qint64 is needed because 64 MiB
    // × 1000 is about 67 billion, beyond int.
    return tabelle(int(qint64(aMiB) * 1024 * 1024 * 1000 / probe * 96 / 100));
}

// The version-7 lessons read at their own cap (8 MiB) and at the general cap of a
// table text (64 MiB) that held for them before.
void BM_LessonsAtTheCap(benchmark::State& state) {
    const QByteArray text = RcbUnterrichtTabelle(int(state.range(0)));
    TUnterrichtListe liste;
    for (auto _ : state)
        benchmark::DoNotOptimize(UnterrichtJsonLesen(&text, liste));
    state.counters["MB"] = double(text.size()) / (1024 * 1024);
    // The count comes from the list as the last iteration left it.
    state.counters["Unterricht"] = double(liste.Stunden.size());
}
BENCHMARK(BM_LessonsAtTheCap)
    ->Arg(UnterrichtHoechstgroesse / (1024 * 1024))
    ->Arg(MemTableJson::kMaxTextBytes / (1024 * 1024))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

void BM_RefuseFortyThousandAttributes(benchmark::State& state) {
    QByteArray text = "<wurzel><e";
    for (int i = 1; i <= 40000; ++i)
        text += " a" + QByteArray::number(i) + "=\"" + QByteArray::number(i) + "\"";
    text += "/></wurzel>";
    for (auto _ : state) {
        try {
            // Loading must throw Fehler. If it returns instead, the run is marked with the error
            // "accepted". The empty catch lets each iteration time the refusal.
            SafeXml::Laden(text, QStringLiteral("attribute.xml"));
            state.SkipWithError("accepted");
        } catch (const Fehler&) {
        }
    }
}
BENCHMARK(BM_RefuseFortyThousandAttributes)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return KernBenchmarkMain(argc, argv);
}
