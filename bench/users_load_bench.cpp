// Start-up's load of "benutzer.json" when it holds its users in the older form with a
// plain "Passwort", at the real cost of the password hash (about 50 ms each), for 4 and
// 400 users. `Selvaro7` only reads the file; the launcher also stores the hashes once
// after its load, where the file can be written. What a start costs must not grow with
// the number of users, whether or not the file can be written; only the one start that
// stores the hashes pays for each of them. Measured (4 / 400 users): a start on a
// read-only file 0.02 / 1.2 ms (it hashed every user before, 226 ms / 20.9 s), Selvaro7
// on plain passwords 0.01 / 1.3 ms, the launcher's one storing start 0.26 / 24.7 s.
#include "bench/bench_world.h"
#include "foundation/core/error.h"
#include "foundation/users/password_hash.h"
#include "foundation/users/users.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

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

// `Selvaro7`'s load: read only.
bool SelvaroLaden(const QString& aDatei, int aAnzahl) {
    TBenutzerVerwaltung benutzer(aDatei);
    bool neu = false;
    benutzer.LadenAusJSON(neu);
    return benutzer.AlleBenutzer().size() == aAnzahl;
}

// The launcher's load and the write-back it asks for; true when the file holds only
// hashes afterwards.
bool LauncherLaden(const QString& aDatei, int aAnzahl) {
    TBenutzerVerwaltung benutzer(aDatei);
    bool neu = false;
    benutzer.LadenAusJSON(neu);
    bool gespeichert = !neu;
    if (neu) {
        try {
            gespeichert = benutzer.HashesZurueckschreiben();
        } catch (const Fehler&) {
            gespeichert = false;
        }
    }
    return gespeichert && benutzer.AlleBenutzer().size() == aAnzahl;
}

// The file made read-only for this process: mode 0444 in a folder of mode 0555. Root,
// whom modes do not stop, acts as "nobody" meanwhile; the folders above are opened for
// passing through while it does.
class Schreibgeschuetzt {
public:
    explicit Schreibgeschuetzt(const QString& aDatei) : m_ordner(QFileInfo(aDatei).absolutePath()) {
        ::chmod(QFile::encodeName(aDatei).constData(), 0444);
        ::chmod(QFile::encodeName(m_ordner).constData(), 0555);
        if (::geteuid() != 0)
            return;
        for (QString ordner = QFileInfo(m_ordner).absolutePath(); ordner != QStringLiteral("/");
             ordner = QFileInfo(ordner).absolutePath()) {
            struct stat info {};
            if (::stat(QFile::encodeName(ordner).constData(), &info) != 0)
                break;
            m_oben.append({ordner, info.st_mode & 07777});
            ::chmod(QFile::encodeName(ordner).constData(), (info.st_mode & 07777) | 0111);
        }
        m_alsNobody = ::seteuid(65534) == 0;
    }
    ~Schreibgeschuetzt() {
        if (m_alsNobody && ::seteuid(0) != 0)
            std::abort();
        for (const auto& [ordner, modus] : m_oben)
            ::chmod(QFile::encodeName(ordner).constData(), modus);
        ::chmod(QFile::encodeName(m_ordner).constData(), 0755);
    }
    Schreibgeschuetzt(const Schreibgeschuetzt&) = delete;
    Schreibgeschuetzt& operator=(const Schreibgeschuetzt&) = delete;

    // Writing fails here as it does for a user without the right.
    bool wirkt(const QString& aDatei) const { return !QSaveFile(aDatei).open(QIODevice::WriteOnly); }

private:
    QString m_ordner;
    QList<std::pair<QString, mode_t>> m_oben;
    bool m_alsNobody = false;
};

void Zaehler(benchmark::State& state) {
    state.counters["Benutzer"] = double(state.range(0));
    state.counters["Iterationen"] = double(PasswortHashIterationen());
}

// The launcher's first start after the file came in the older form: the one start that
// pays for every hash.
void BM_Benutzerdatei_LauncherErsterStart(benchmark::State& state) {
    const int anzahl = int(state.range(0));
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("benutzer.json"));
    const QByteArray klartext = KlartextDatei(anzahl);
    for (auto _ : state) {
        state.PauseTiming();
        if (!Schreiben(datei, klartext)) {
            state.SkipWithError("the users file cannot be written");
            break;
        }
        state.ResumeTiming();
        if (!LauncherLaden(datei, anzahl)) {
            state.SkipWithError("the users file was not stored with its hashes");
            break;
        }
    }
    Zaehler(state);
}
BENCHMARK(BM_Benutzerdatei_LauncherErsterStart)
    ->Arg(4)
    ->Arg(400)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(BenchDurchlaeufe(2));

// Every start of either program after that one.
void BM_Benutzerdatei_StartDanach(benchmark::State& state) {
    const int anzahl = int(state.range(0));
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("benutzer.json"));
    if (!Schreiben(datei, KlartextDatei(anzahl)) || !LauncherLaden(datei, anzahl)) {
        state.SkipWithError("the users file cannot be prepared");
        return;
    }
    for (auto _ : state) {
        if (!LauncherLaden(datei, anzahl)) {
            state.SkipWithError("the users file changed");
            break;
        }
    }
    Zaehler(state);
}
BENCHMARK(BM_Benutzerdatei_StartDanach)
    ->Arg(4)
    ->Arg(400)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(BenchMindestzeit(0.5));

// `Selvaro7` on a file that still holds plain passwords: it reads and never writes.
void BM_Benutzerdatei_SelvaroKlartext(benchmark::State& state) {
    const int anzahl = int(state.range(0));
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("benutzer.json"));
    const QByteArray klartext = KlartextDatei(anzahl);
    if (!Schreiben(datei, klartext)) {
        state.SkipWithError("the users file cannot be prepared");
        return;
    }
    for (auto _ : state) {
        if (!SelvaroLaden(datei, anzahl)) {
            state.SkipWithError("the users file was not read");
            break;
        }
    }
    QFile nachher(datei);
    if (!nachher.open(QIODevice::ReadOnly) || nachher.readAll() != klartext)
        state.SkipWithError("Selvaro7 wrote the users file");
    Zaehler(state);
}
BENCHMARK(BM_Benutzerdatei_SelvaroKlartext)
    ->Arg(4)
    ->Arg(400)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(BenchMindestzeit(0.5));

// The launcher at every start on a file with plain passwords that this user may not
// write: the write-back cannot succeed, and must not cost a hash per user each time.
void BM_Benutzerdatei_LauncherSchreibgeschuetzt(benchmark::State& state) {
    const int anzahl = int(state.range(0));
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("benutzer.json"));
    if (!Schreiben(datei, KlartextDatei(anzahl))) {
        state.SkipWithError("the users file cannot be prepared");
        return;
    }
    const Schreibgeschuetzt schutz(datei);
    if (!schutz.wirkt(datei)) {
        state.SkipWithError("the users file cannot be made read-only here");
        return;
    }
    for (auto _ : state) {
        if (LauncherLaden(datei, anzahl)) {
            state.SkipWithError("a read-only users file was written");
            break;
        }
    }
    Zaehler(state);
}
BENCHMARK(BM_Benutzerdatei_LauncherSchreibgeschuetzt)
    ->Arg(4)
    ->Arg(400)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(BenchMindestzeit(0.5));

} // namespace

int main(int argc, char** argv) {
    return EinfacheBenchmarkMain(argc, argv);
}
