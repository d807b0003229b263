// Start-up's load of "benutzer.json" when it holds 40 users in the older form with a
// plain "Passwort", at the real cost of the password hash: the first load hashes every
// one of them (about 50 ms each) and stores the hashes, every load after it only reads
// them, so start-up does not grow with their number.
#include "bench/bench_world.h"
#include "foundation/users/password_hash.h"
#include "foundation/users/users.h"

#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int kBenutzer = 40;

QByteArray KlartextDatei(int aAnzahl) {
    QByteArray text = "\xEF\xBB\xBF{\"Benutzer\":[";
    for (int i = 1; i <= aAnzahl; ++i) {
        if (i > 1)
            text += ',';
        const QByteArray n = QByteArray::number(i);
        text += "{\"Name\":\"Lehrer" + n + "\",\"Beschreibung\":\"Kollegium\",\"Passwort\":\"Kennwort-" + n +
                "\",\"Inaktiv\":false,\"Rollen\":[\"Gast\"]}";
    }
    return text + "]}";
}

bool Schreiben(const QString& aDatei, const QByteArray& aText) {
    QSaveFile f(aDatei);
    return f.open(QIODevice::WriteOnly) && f.write(aText) == aText.size() && f.commit();
}

bool Laden(const QString& aDatei) {
    TBenutzerVerwaltung benutzer(aDatei);
    bool neu = false;
    benutzer.LadenAusJSON(neu);
    return !neu && benutzer.AlleBenutzer().size() == kBenutzer;
}

// The first start after the file came in the older form.
void BM_Benutzerdatei_ErstesLaden(benchmark::State& state) {
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("benutzer.json"));
    const QByteArray klartext = KlartextDatei(kBenutzer);
    for (auto _ : state) {
        state.PauseTiming();
        if (!Schreiben(datei, klartext)) {
            state.SkipWithError("the users file cannot be written");
            break;
        }
        state.ResumeTiming();
        if (!Laden(datei)) {
            state.SkipWithError("the users file was not stored with its hashes");
            break;
        }
    }
    state.counters["Benutzer"] = kBenutzer;
    state.counters["Iterationen"] = double(PasswortHashIterationen());
}
BENCHMARK(BM_Benutzerdatei_ErstesLaden)->Unit(benchmark::kMillisecond)->Iterations(BenchDurchlaeufe(3));

// Every start after that one.
void BM_Benutzerdatei_LadenDanach(benchmark::State& state) {
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("benutzer.json"));
    if (!Schreiben(datei, KlartextDatei(kBenutzer)) || !Laden(datei)) {
        state.SkipWithError("the users file cannot be prepared");
        return;
    }
    for (auto _ : state) {
        if (!Laden(datei)) {
            state.SkipWithError("the users file changed");
            break;
        }
    }
    state.counters["Benutzer"] = kBenutzer;
}
BENCHMARK(BM_Benutzerdatei_LadenDanach)->Unit(benchmark::kMillisecond)->MinTime(BenchMindestzeit(1.0));

} // namespace

int main(int argc, char** argv) {
    return EinfacheBenchmarkMain(argc, argv);
}
