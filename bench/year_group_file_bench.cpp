// Speed of saving and opening a year group at full capacity (500 students, 600
// courses, 3000 examinations, every other table full as well) with a password at the
// real iteration count, against one key derivation. The goal: everything but the key
// derivation (tables to JSON, ZIP with Deflate, encryption, maker copy, the check after
// writing, atomic replacement; decryption, unpacking, reading the tables and rebuilding
// the arrays) costs less than half of the derivation. The archive steps alone are
// measured too, so the share of each side can be read off.
#include "bench/bench_world.h"
#include "coursedata/year_group_file.h"
#include "foundation/crypto/crypto_primitives.h"
#include "foundation/crypto/file_container.h"
#include "foundation/files/paths.h"
#include "tests/coursedata/table_samples.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

const QString kPasswort = QStringLiteral("Jahrgang2026!");

// The nine file objects and the two ini objects, every table filled to its capacity.
struct VollerJahrgang {
    TFaecherDatei faecher;
    TKlassenDatei klassen;
    TKurseDatei kurse;
    TLehrerDatei lehrer;
    TSchienenDatei schienen;
    TSchuelerDatei schueler;
    TPpFpaDatei fpa;
    TPpAufsichtenDatei aufsichten;
    TPruefungenDatei pruefungen;
    TMemIniFile jahrgangIni;
    TMemIniFile auswahlIni;

    VollerJahrgang() {
        for (int i = 1; i <= MaxFaecher; ++i)
            (*faecher.Arr.Faecher)[i] = samples::fach(i);
        for (int i = 1; i <= MaxKlassen; ++i)
            (*klassen.Arr.Klassen)[i] = samples::klasse(i);
        for (int i = 1; i <= MaxKurse; ++i)
            (*kurse.Arr.Kurse)[i] = samples::kurs(i);
        for (int i = 1; i <= MaxLehrer; ++i)
            (*lehrer.Arr.Lehrer)[i] = samples::lehrer(i);
        for (int i = 1; i <= MaxSchienen; ++i)
            (*schienen.Arr.Schienen)[i] = samples::schiene(i);
        for (int i = 1; i <= MaxSchueler; ++i)
            (*schueler.Arr.Schueler)[i] = samples::schueler(i);
        for (int i = 1; i <= MaxPpFpa; ++i)
            (*fpa.Arr.PpFpa)[i] = samples::fpa(i);
        for (int i = 1; i <= MaxAufsichten; ++i)
            (*aufsichten.Arr.Aufsichten)[i] = samples::aufsicht(i);
        for (int i = 1; i <= MaxPruefungen; ++i)
            (*pruefungen.Arr.Pruefungen)[i] = samples::pruefung(i);
        faecher.Data.FromArray(faecher.Arr.Faecher, MaxFaecher);
        klassen.Data.FromArray(klassen.Arr.Klassen, MaxKlassen);
        kurse.Data.FromArray(kurse.Arr.Kurse, MaxKurse);
        lehrer.Data.FromArray(lehrer.Arr.Lehrer, MaxLehrer);
        schienen.Data.FromArray(schienen.Arr.Schienen);
        schueler.Data.FromArray(schueler.Arr.Schueler, MaxSchueler);
        fpa.Data.FromArray(fpa.Arr.PpFpa, MaxPpFpa);
        aufsichten.Data.FromArray(aufsichten.Arr.Aufsichten, MaxAufsichten);
        pruefungen.Data.FromArray(pruefungen.Arr.Pruefungen, MaxPruefungen);

        // Settings with a stored timetable of 4000 lines, as the timetable import leaves it.
        QString text = QStringLiteral("[Einstellungen]\r\nJahrgang=10\r\n[Plan]\r\nDatum=01.02.2026\r\n");
        for (int i = 1; i <= 4000; ++i)
            text += QStringLiteral("%1=KU%2;%3;%4;L%5;R%6;0;\r\n")
                        .arg(i)
                        .arg(i % 600)
                        .arg(1 + i % 5)
                        .arg(1 + i % 10)
                        .arg(i % 100)
                        .arg(i % 50);
        jahrgangIni.SetStrings(text);
        QString auswahl = QStringLiteral("[Kurs]\r\n");
        for (int i = 1; i <= MaxSchueler; ++i)
            auswahl += QStringLiteral("%1=Müller%2, Ünal\r\n").arg(i).arg(i, 3, 10, QLatin1Char('0'));
        auswahlIni.SetStrings(auswahl);
    }

    tArrayDateien dat() {
        tArrayDateien d;
        d.Faecher = &faecher;
        d.Kurse = &kurse;
        d.Lehrer = &lehrer;
        d.Klassen = &klassen;
        d.Schienen = &schienen;
        d.Schueler = &schueler;
        d.PpFpa = &fpa;
        d.PpAufsichten = &aufsichten;
        d.Pruefungen = &pruefungen;
        d.JahrgangIni = &jahrgangIni;
        d.AuswahlIni = &auswahlIni;
        return d;
    }
};

VollerJahrgang& jahrgang() {
    static auto* j = new VollerJahrgang;
    return *j;
}

void BM_Schluesselableitung(benchmark::State& state) {
    const QByteArray salt = ZufallsBytes(16);
    for (auto _ : state)
        benchmark::DoNotOptimize(Pbkdf2Sha256(kPasswort, salt, ContainerIterationen()));
}
BENCHMARK(BM_Schluesselableitung)->Unit(benchmark::kMillisecond)->Iterations(BenchDurchlaeufe(5));

// The whole save: one key derivation plus everything else.
void BM_JahrgangSpeichern(benchmark::State& state) {
    QTemporaryDir dir;
    const QString ziel = dir.filePath(QStringLiteral("Jahrgang10.jx7"));
    TClassDatenbank db(jahrgang().dat());
    db.MitNotizen = true;
    db.Notizen = QStringLiteral("Notizen zum Jahrgang");
    for (auto _ : state) {
        if (!db.ZipSicherungskopieSe(ziel, kPasswort, QByteArray(), true))
            state.SkipWithError("Speichern fehlgeschlagen");
    }
    state.counters["Bytes"] = double(QFileInfo(ziel).size());
}
BENCHMARK(BM_JahrgangSpeichern)->Unit(benchmark::kMillisecond)->Iterations(BenchDurchlaeufe(5));

// The whole open: one key derivation plus everything else.
void BM_JahrgangOeffnen(benchmark::State& state) {
    QTemporaryDir dir;
    const QString datei = dir.filePath(QStringLiteral("Jahrgang10.jx7"));
    PfadSystem = dir.path(); // no default passwords are looked up elsewhere
    TClassDatenbank db(jahrgang().dat());
    db.MitNotizen = true;
    if (!db.ZipSicherungskopieSe(datei, kPasswort, QByteArray(), true)) {
        state.SkipWithError("Speichern fehlgeschlagen");
        return;
    }
    for (auto _ : state) {
        QString pw = kPasswort;
        bool abbruch = false;
        if (!db.ZipWiederherstellenSe(datei, pw, true, abbruch))
            state.SkipWithError("Öffnen fehlgeschlagen");
    }
}
BENCHMARK(BM_JahrgangOeffnen)->Unit(benchmark::kMillisecond)->Iterations(BenchDurchlaeufe(5));

// The archive side alone: tables to JSON and ZIP, and back with the arrays rebuilt.
void BM_ArchivErzeugen(benchmark::State& state) {
    TClassDatenbank db(jahrgang().dat());
    QByteArray archiv;
    for (auto _ : state) {
        if (!db.ZipSchreiben(archiv))
            state.SkipWithError("Archiv fehlgeschlagen");
    }
    state.counters["Bytes"] = double(archiv.size());
}
BENCHMARK(BM_ArchivErzeugen)->Unit(benchmark::kMillisecond);

void BM_ArchivLesen(benchmark::State& state) {
    TClassDatenbank db(jahrgang().dat());
    QByteArray archiv;
    if (!db.ZipSchreiben(archiv)) {
        state.SkipWithError("Archiv fehlgeschlagen");
        return;
    }
    for (auto _ : state) {
        if (!db.ZipLesen(archiv))
            state.SkipWithError("Lesen fehlgeschlagen");
    }
}
BENCHMARK(BM_ArchivLesen)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return EinfacheBenchmarkMain(argc, argv);
}
