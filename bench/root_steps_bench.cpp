// Root's file steps (a program started with sudo): one security-log entry, as at each
// sign-in, and one users save, in another account's data folder (the steps walk the
// way by handles and take the account's rights) and in a folder of root's own. Each
// iteration is one entry or one save; the users save alternates adding and removing
// one user, so the file keeps its size. Skipped where the program does not run as root.
#include "bench/core_bench_main.h"
#include "foundation/files/paths.h"
#include "foundation/users/password_hash.h"
#include "foundation/users/security_log.h"
#include "foundation/users/users.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr uid_t kNobody = 65534;
constexpr gid_t kNogroup = 65534;

// A data folder below a temporary folder open to everyone for passing through; aFremd:
// nobody's, as his home's data folder would be.
class RootDatenOrdner {
public:
    explicit RootDatenOrdner(bool aFremd) {
        // The way down open for passing through, as to a home folder.
        for (QString ordner = m_basis.path(); ordner.size() > 1; ordner = QFileInfo(ordner).absolutePath()) {
            struct stat info {};
            if (::stat(QFile::encodeName(ordner).constData(), &info) != 0)
                break;
            if (!(info.st_mode & 0001))
                ::chmod(QFile::encodeName(ordner).constData(), (info.st_mode & 07777) | 0011);
        }
        daten = m_basis.filePath(QStringLiteral("Heim/Daten"));
        QDir().mkpath(daten);
        for (const QString& ordner : {m_basis.filePath(QStringLiteral("Heim")), daten}) {
            const QByteArray pfad = QFile::encodeName(ordner);
            ::chmod(pfad.constData(), 0755);
            if (aFremd)
                ::chown(pfad.constData(), kNobody, kNogroup);
        }
    }
    QString daten;

private:
    QTemporaryDir m_basis;
};

bool AlsRoot(benchmark::State& state) {
    if (::geteuid() == 0)
        return true;
    state.SetLabel("not root: root's steps are measured as root only");
    for (auto _ : state) {
    }
    return false;
}

void BM_Root_Protokolleintrag(benchmark::State& state) {
    if (!AlsRoot(state))
        return;
    const RootDatenOrdner ordner(state.range(0) != 0);
    PfadDaten = ordner.daten;
    const QString protokoll = ordner.daten + QStringLiteral("/Sicherheitsprotokoll.txt");
    for (auto _ : state)
        SicherheitsprotokollSchreiben(kEreignisRolle, false, QStringLiteral("Admin"), QStringLiteral("Anmeldung"),
                                      QStringLiteral("Messung"));
    if (!QFile::exists(protokoll))
        state.SkipWithError("no entry was written");
    state.SetLabel(state.range(0) != 0 ? "in another's folder" : "in root's own folder");
}
BENCHMARK(BM_Root_Protokolleintrag)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond)->MinTime(BenchMindestzeit(0.5));

void BM_Root_BenutzerSpeichern(benchmark::State& state) {
    if (!AlsRoot(state))
        return;
    const RootDatenOrdner ordner(state.range(0) != 0);
    PfadDaten = ordner.daten;
    PasswortHashIterationenSetzen(1000);
    const QString datei = ordner.daten + QStringLiteral("/benutzer.json");
    bool dabei = false;
    for (auto _ : state) {
        TBenutzerVerwaltung v(datei);
        bool neu = false;
        v.LadenAusJSON(neu);
        if (dabei)
            v.BenutzerEntfernen(QStringLiteral("Messung"));
        else
            v.BenutzerHinzufuegen(std::make_unique<TBenutzer>(QStringLiteral("Messung"), false, QStringList(),
                                                              QStringLiteral("Kennwort-1"), QString()));
        v.SpeichernInJSON();
        dabei = !dabei;
    }
    if (!QFile::exists(datei))
        state.SkipWithError("the users file was not saved");
    state.SetLabel(state.range(0) != 0 ? "in another's folder" : "in root's own folder");
}
BENCHMARK(BM_Root_BenutzerSpeichern)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond)->MinTime(BenchMindestzeit(0.5));

} // namespace

int main(int argc, char** argv) {
    return KernBenchmarkMain(argc, argv);
}
