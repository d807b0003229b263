// Saving and opening the nine tables of a year group filled to every capacity (255
// subjects, classes and teachers, 600 courses, 20 rails, 500 students, 300 boards,
// 100 supervisions, 3000 examinations). Writing is the table part of every save and
// automatic backup; reading (text, copy into the year group's tables by column name,
// rebuild of every array) is the table part of every open. Each should stay well
// under a second, so that an automatic backup does not interrupt typing. The rewrite
// of every table from its array is timed as well.

#include "bench/core_bench_main.h"
#include "coursedata/file_objects.h"
#include "foundation/data/mem_table_json.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

// Zero-pads the decimal value to at least the given width: num(7, 3) gives "007"; a longer value
// such as num(1234, 3) keeps all its digits, so codes stay three characters only while the value
// is below 1000.
QString num(int i, int width) {
    return QStringLiteral("%1").arg(i, width, 10, QLatin1Char('0'));
}

// Every array at its capacity with every field set, written into its table. The
// tables hold the records in reverse order, so each rebuild sorts them all.
void fillFullYearGroup() {
    TFaecherDatei& f = *FaecherDatei;
    f.Arr.AnzFaecher = MaxFaecher;
    for (int i = 1; i <= MaxFaecher; ++i) {
        // Record i goes to slot MaxFaecher + 1 - i: with 255 subjects, i = 1 lands in slot 255 and
        // i = 255 in slot 1, so the codes run downward through the array.
        tRecSeFach& r = (*f.Arr.Faecher)[MaxFaecher + 1 - i];
        r.fKurzform = QStringLiteral("F") + num(i, 3);
        r.fLangform = QStringLiteral("Gemeinschaftskunde/Rechtserziehung ") + num(i, 3);
        r.fArt = i % 30;
        r.fStunden = 1 + i % 4;
        r.fMinSchueler = 12;
        r.fMaxSchueler = 28;
        r.fDiffSchueler = 4;
        r.fMaxKursProSchiene = 2;
    }
    // The table is written only after every record is set, from the first MaxFaecher records; each
    // following table is filled the same way.
    f.Data.FromArray(f.Arr.Faecher, MaxFaecher);

    TKlassenDatei& k = *KlassenDatei;
    k.Arr.AnzKlassen = MaxKlassen;
    for (int i = 1; i <= MaxKlassen; ++i) {
        tRecSeKlasse& r = (*k.Arr.Klassen)[MaxKlassen + 1 - i];
        r.kKurzform = QStringLiteral("K") + num(i, 3);
        r.kLangform = QStringLiteral("Klasse ") + num(i, 3);
        // The modulo keeps each reference in 0..254, so it stays three digits: i = 254 gives
        // "L254", i = 255 gives "L000".
        r.kLehrer = QStringLiteral("L") + num(i % 255, 3);
        r.kLehrer2 = QStringLiteral("L") + num((i + 1) % 255, 3);
        r.kStufe = 5 + i % 8;
        // All 20 subject and teacher slots of a class are set, from index 1; the product spreads
        // the teachers, e.g. class 3, slot 4 names "L012".
        for (int s = 1; s <= 20; ++s) {
            r.kFach[s] = QStringLiteral("F") + num((i + s) % 255, 3);
            r.kFachlehrer[s] = QStringLiteral("L") + num((i * s) % 255, 3);
        }
    }
    k.Data.FromArray(k.Arr.Klassen, MaxKlassen);

    TKurseDatei& ku = *KurseDatei;
    ku.Arr.AnzKurse = MaxKurse;
    for (int i = 1; i <= MaxKurse; ++i) {
        tRecSeKurs& r = (*ku.Arr.Kurse)[MaxKurse + 1 - i];
        r.kKurzform = QStringLiteral("KU-") + num(i, 3);
        r.kLangform = QStringLiteral("Grundkurs ") + num(i, 3);
        r.kFach = QStringLiteral("F") + num(i % 255, 3);
        r.kStunden = 2 + i % 3;
        r.kKursleiter = QStringLiteral("L") + num(i % 255, 3);
        for (int m = 1; m <= 4; ++m) {
            r.kMerkmal[m] = QStringLiteral("M") + num(m, 2);
            r.kMerkmalUnbedingt[m] = m % 2 == 0;
        }
    }
    ku.Data.FromArray(ku.Arr.Kurse, MaxKurse);

    TLehrerDatei& l = *LehrerDatei;
    l.Arr.AnzLehrer = MaxLehrer;
    for (int i = 1; i <= MaxLehrer; ++i) {
        tRecSeLehrer& r = (*l.Arr.Lehrer)[MaxLehrer + 1 - i];
        r.lKurzform = QStringLiteral("L") + num(i, 3);
        r.lLangform = QStringLiteral("Łucja Szymańska-Müller ") + num(i, 3);
        for (int s = 1; s <= 10; ++s)
            r.lFach[s] = QStringLiteral("F") + num((i + s) % 255, 3);
    }
    l.Data.FromArray(l.Arr.Lehrer, MaxLehrer);

    TSchienenDatei& si = *SchienenDatei;
    // Rails carry no count field; every one of the MaxSchienen rails gets 20 positions with course
    // (nr * 20 + p) % 600, e.g. rail 1, position 1 names "KU-021".
    for (int nr = 1; nr <= MaxSchienen; ++nr) {
        for (int p = 1; p <= 20; ++p) {
            (*si.Arr.Schienen)[nr].siKurs[p] = QStringLiteral("KU-") + num((nr * 20 + p) % 600, 3);
            (*si.Arr.Schienen)[nr].siStunden[p] = p % 4; // 0 is stored as null
        }
    }
    si.Data.FromArray(si.Arr.Schienen);

    TSchuelerDatei& s = *SchuelerDatei;
    s.Arr.AnzSchueler = MaxSchueler;
    for (int i = 1; i <= MaxSchueler; ++i) {
        tRecSeSchueler& r = (*s.Arr.Schueler)[MaxSchueler + 1 - i];
        // A 20-digit zero-padded id, "00000000000000000001" for i = 1, distinct for every student.
        r.sId = num(i, 20);
        r.sNachname = QStringLiteral("Müller-Lüdenscheidt") + num(i, 3);
        r.sVorname = QStringLiteral("Jürgen");
        // Day 1 + i % 28 stays in 01..28, so every date is a real day of March: i = 27 gives
        // 28.03.2010, i = 28 wraps to 01.03.2010.
        r.sGeburtsdatum = QStringLiteral("%1.03.2010").arg(1 + i % 28, 2, 10, QLatin1Char('0'));
        r.sGeschlecht = i % 2 ? "w" : "m";
        r.sWohnort = QStringLiteral("Görlitz");
        r.sPLZ = QStringLiteral("02826");
        r.sStrasse = QStringLiteral("Straße der Befreiung ") + QString::number(i);
        r.sKlasse = QStringLiteral("K") + num(i % 255, 3);
        r.sAbschlussart = QStringLiteral("RS");
        for (int m = 1; m <= 3; ++m)
            r.sMerkmal[m] = QStringLiteral("M") + num(m, 2);
        for (int f = 1; f <= 15; ++f) {
            r.sFach[f] = QStringLiteral("F") + num((i + f) % 255, 3);
            r.sKurs[f] = QStringLiteral("KU-") + num((i * f) % 600, 3);
        }
        r.sBemerkungen = QStringLiteral("Nachteilsausgleich beantragt");
        for (int p = 1; p <= 5; ++p) {
            r.sPrFach[p] = QStringLiteral("F") + num(p, 3);
            // Grades cycle through 0..6; student 1 gets 2 for p = 1.
            r.sPrNote[p] = (i + p) % 7;
            r.sPrZuhoerer[p] = p % 2;
            r.sPrGruppe[p] = QStringLiteral("G") + num(p, 2);
            r.sPrGruppeInd[p] = p;
        }
        for (int p = 1; p <= 4; ++p) {
            r.sPrSFach[p] = QStringLiteral("F") + num(p + 10, 3);
            r.sPrSNote[p] = (i + p) % 7;
            r.sPrSNoteJ[p] = (i + 2 * p) % 7;
        }
    }
    s.Data.FromArray(s.Arr.Schueler, MaxSchueler);

    TPpFpaDatei& fpa = *PpFpaDatei;
    fpa.Arr.AnzPpFpa = MaxPpFpa;
    for (int i = 1; i <= MaxPpFpa; ++i) {
        tRecSePpFpa& r = (*fpa.Arr.PpFpa)[MaxPpFpa + 1 - i];
        r.Fach = QStringLiteral("F") + num(i, 3);
        r.Klasse = QStringLiteral("K") + num(i % 255, 3);
        for (int p = 1; p <= 6; ++p)
            r.Lehrer[p] = QStringLiteral("L") + num((i + p) % 255, 3);
    }
    fpa.Data.FromArray(fpa.Arr.PpFpa, MaxPpFpa);

    TPpAufsichtenDatei& auf = *PpAufsichtenDatei;
    auf.Arr.AnzAufsichten = MaxAufsichten;
    for (int i = 1; i <= MaxAufsichten; ++i) {
        tRecSePpAufsicht& r = (*auf.Arr.Aufsichten)[MaxAufsichten + 1 - i];
        // Integer division gives four supervisions per number (i = 4..7 share 1), while ZeitNr
        // cycles through 0..3.
        r.Nr = i / 4;
        r.ZeitNr = i % 4;
        r.Datum = DateToDateTime(QDate(2026, 6, 1).addDays(i % 10));
        r.Raum = QStringLiteral("R") + num(i % 40, 3);
        // Minutes after midnight times 60000 give milliseconds: i % 12 = 0 starts at 07:00, i % 12
        // = 11 at 07:00 plus 220 minutes, 10:40; ZeitBis is one hour later.
        r.ZeitVon = TimeMsToDateTime((7 * 60 + 20 * (i % 12)) * 60000);
        r.ZeitBis = TimeMsToDateTime((8 * 60 + 20 * (i % 12)) * 60000);
        for (int p = 1; p <= 3; ++p)
            r.Lehrer[p] = QStringLiteral("L") + num((i + p) % 255, 3);
    }
    auf.Data.FromArray(auf.Arr.Aufsichten, MaxAufsichten);

    TPruefungenDatei& pr = *PruefungenDatei;
    pr.Arr.AnzPruefungen = MaxPruefungen;
    for (int i = 1; i <= MaxPruefungen; ++i) {
        tRecSePruefung& r = (*pr.Arr.Pruefungen)[MaxPruefungen + 1 - i];
        // From i = 12 on, twelve examinations share a Leiste (i = 1..11 form Leiste 0); since
        // Beginn follows i % 12, the twelve of a Leiste get twelve starts 20 minutes apart.
        r.Leiste = i / 12;
        r.PrNr = i;
        r.Datum = DateToDateTime(QDate(2026, 6, 1).addDays(i % 20));
        r.Raum = QStringLiteral("R") + num(i % 40, 3);
        r.VRaum = QStringLiteral("V") + num(i % 40, 3);
        r.DauerV = 20;
        r.DauerP = 15;
        r.DauerB = 5;
        // Surnames are referenced through i % 500, so examination 501 names the one ending in 001.
        r.Schueler = QStringLiteral("Müller-Lüdenscheidt") + num(i % 500, 3) + QStringLiteral(", Jürgen");
        r.Beginn = TimeMsToDateTime((7 * 60 + 20 * (i % 12)) * 60000);
        r.Fach = QStringLiteral("F") + num(i % 255, 3);
        r.Zusatz = i % 2;
        for (int p = 1; p <= 6; ++p)
            r.Lehrer[p] = QStringLiteral("L") + num((i + p) % 255, 3);
        r.Gruppe = QStringLiteral("G") + num(i % 30, 2);
        r.Zuhoerer = i % 2;
    }
    pr.Data.FromArray(pr.Arr.Pruefungen, MaxPruefungen);
}

// Serializes the tables in the order TabellenDateien() returns them; the read benchmark pairs
// texts[i] with the i-th entry of that same list, so both depend on that order.
QList<QByteArray> writeAll() {
    QList<QByteArray> texts;
    for (TBasisDatei* datei : TabellenDateien())
        texts << MemTableJson::SaveToStream(datei->Tabelle().Table);
    return texts;
}

// Creating and filling the tables happens before the timed loop; only writeAll and the size sum
// are measured, and the tables are released at the end.
void BM_WriteNineFullTables(benchmark::State& state) {
    TabellenDateienErzeugen();
    fillFullYearGroup();
    qsizetype bytes = 0;
    for (auto _ : state) {
        const QList<QByteArray> texts = writeAll();
        // Reset each pass so that bytes is the size of one write, which SetBytesProcessed
        // multiplies by the iteration count for a throughput figure.
        bytes = 0;
        for (const QByteArray& t : texts)
            bytes += t.size();
        // Keeps the optimizer from dropping the writes, whose only used result is this sum.
        benchmark::DoNotOptimize(bytes);
    }
    state.SetBytesProcessed(state.iterations() * bytes);
    TabellenDateienFreigeben();
}
BENCHMARK(BM_WriteNineFullTables)->Unit(benchmark::kMillisecond);

void BM_ReadNineFullTables(benchmark::State& state) {
    TabellenDateienErzeugen();
    fillFullYearGroup();
    // The texts are made once before the loop, so the timing covers parsing, copying and
    // rebuilding only.
    const QList<QByteArray> texts = writeAll();
    qsizetype bytes = 0;
    for (const QByteArray& t : texts)
        bytes += t.size();
    const QList<TBasisDatei*> dateien = TabellenDateien();
    for (auto _ : state) {
        for (int i = 0; i < dateien.size(); ++i) {
            const MemTable geladen = MemTableJson::LoadFromStream(texts[i]);
            // The parsed table is copied into the file's table and the array rebuilt from it;
            // since the rows hold the records in reverse order, each rebuild has to sort them.
            dateien[i]->Tabelle().VonTableKopieren(geladen, true);
            dateien[i]->TableIntoArray();
        }
    }
    state.SetBytesProcessed(state.iterations() * bytes);
    // Checked once after the loop: the last pass must have brought back all MaxSchueler students
    // and MaxPruefungen examinations.
    if (SchuelerDatei->Arr.AnzSchueler != MaxSchueler || PruefungenDatei->Arr.AnzPruefungen != MaxPruefungen)
        state.SkipWithError("not every record came back");
    TabellenDateienFreigeben();
}
BENCHMARK(BM_ReadNineFullTables)->Unit(benchmark::kMillisecond);

// Every table rebuilt from its full array, as a window's save, a rename or an import
// writes it: the rows of stored values wider than their record (argument 1: every
// student's first subject, every course's leader, every examination's first teacher,
// as a file of an earlier version holds them) are matched to their records and keep
// those values. Should stay far below what a user notices.
void BM_RewriteNineFullTablesFromArrays(benchmark::State& state) {
    TabellenDateienErzeugen();
    fillFullYearGroup();
    // Argument 1 overwrites one column in three tables with values the records do not hold, then
    // rebuilds the arrays from those tables.
    if (state.range(0) == 1) {
        const auto breit = [](TBasisDatei* aDatei, const char* aSpalte, const QString& aWert) {
            MemTable& t = aDatei->Tabelle().Table;
            const int c = t.indexOf(QLatin1String(aSpalte));
            for (int r = 0; r < t.rowCount(); ++r)
                t.setStoredValue(r, c, MemValue::fromText(aWert + num(r % 1000, 3)));
            aDatei->TableIntoArray();
        };
        breit(SchuelerDatei, "Fach1", QStringLiteral("MATHE"));
        breit(KurseDatei, "Kursleiter", QStringLiteral("SCHMIDT"));
        breit(PruefungenDatei, "Lehrer1", QStringLiteral("SCHMIDT"));
    }
    // Rewrites all nine tables from their arrays with the current counts; the rail table is
    // written without a count.
    const auto alleNeu = [] {
        FaecherDatei->Data.FromArray(FaecherDatei->Arr.Faecher, FaecherDatei->Arr.AnzFaecher);
        KlassenDatei->Data.FromArray(KlassenDatei->Arr.Klassen, KlassenDatei->Arr.AnzKlassen);
        KurseDatei->Data.FromArray(KurseDatei->Arr.Kurse, KurseDatei->Arr.AnzKurse);
        LehrerDatei->Data.FromArray(LehrerDatei->Arr.Lehrer, LehrerDatei->Arr.AnzLehrer);
        SchienenDatei->Data.FromArray(SchienenDatei->Arr.Schienen);
        SchuelerDatei->Data.FromArray(SchuelerDatei->Arr.Schueler, SchuelerDatei->Arr.AnzSchueler);
        PpFpaDatei->Data.FromArray(PpFpaDatei->Arr.PpFpa, PpFpaDatei->Arr.AnzPpFpa);
        PpAufsichtenDatei->Data.FromArray(PpAufsichtenDatei->Arr.Aufsichten, PpAufsichtenDatei->Arr.AnzAufsichten);
        PruefungenDatei->Data.FromArray(PruefungenDatei->Arr.Pruefungen, PruefungenDatei->Arr.AnzPruefungen);
    };
    // The first rewrite puts the rows into the arrays' order; from then on each
    // rewrite must give the same tables, the wide values kept.
    alleNeu();
    // The snapshot is taken after the first rewrite, so the check below tests that repeated
    // rewrites leave the tables unchanged.
    const QList<QByteArray> vorher = writeAll();
    for (auto _ : state)
        alleNeu();
    const MemTable& schueler = SchuelerDatei->Data.Table;
    // Any difference from the snapshot, or a first student whose Fach1 no longer has the eight
    // characters of a value like "MATHE000", fails the run.
    if (writeAll() != vorher ||
        (state.range(0) == 1 && schueler.asText(0, schueler.indexOf(QStringLiteral("Fach1"))).size() != 8))
        state.SkipWithError("a rewrite changed the tables");
    TabellenDateienFreigeben();
}
// Arg 0 times the plain rewrites, Arg 1 the rewrites with the wide stored values.
BENCHMARK(BM_RewriteNineFullTablesFromArrays)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return KernBenchmarkMain(argc, argv);
}
