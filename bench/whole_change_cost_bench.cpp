// What making a command whole adds to it, at full capacity: three commands that change
// a table or a few, each without the change scope (arg 0) and with it (arg 1), repeated
// and the first time in a fresh process. The scope's cost must follow what the command
// changes, not the size of the year group: a few ms at most, the first time as well.
// - a teacher's short form renamed (the teachers and every table naming teachers);
// - the table editor's Ok after one exam's room was changed (the exams table and array);
// - the blocking's write-back after one student's course was taken away or given back
//   (the students' course columns and the rails).
#include "bench/fresh_process.h"
#include "bench/open_full_year_group.h"
#include "bench/silent_dialogs.h"
#include "bench/window_bench_main.h"
#include "blocking/engine_loading.h"
#include "blocking/engine_lookups.h"
#include "blocking/engine_state.h"
#include "coursedata/short_form_renames.h"
#include "coursedata/year_group_change.h"
#include "foundation/ui/modal_exec.h"
#include "foundation/ui/raw_table_editor.h"

#include <QPushButton>

#include <type_traits>

#include <benchmark/benchmark.h>

namespace {

// The scope as the benchmark's argument asks, back on when the benchmark ends.
struct ScopeWieVerlangt {
    explicit ScopeWieVerlangt(const benchmark::State& state) {
        JahrgangAenderungOhneKopieFuerMessungen = state.range(0) == 0;
    }
    ~ScopeWieVerlangt() { JahrgangAenderungOhneKopieFuerMessungen = false; }
};

void BM_KurzformUmbenennen(benchmark::State& state) {
    OffenerVollerJahrgang();
    const ScopeWieVerlangt scope(state);
    const QString alt = QStringLiteral("L001");
    const QString neu = QStringLiteral("LX01");
    bool umbenannt = false;
    for (auto _ : state) {
        if (umbenannt)
            LehrerKurzformUmbenennen(neu, alt);
        else
            LehrerKurzformUmbenennen(alt, neu);
        umbenannt = !umbenannt;
    }
    if (LehrerDatei->Arr.Index(umbenannt ? neu : alt) == 0)
        state.SkipWithError("the short form was not renamed");
    if (umbenannt)
        LehrerKurzformUmbenennen(neu, alt);
}
BENCHMARK(BM_KurzformUmbenennen)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->Iterations(BenchDurchlaeufe(20));

// The editor's window is driven as the user would: one cell changed, then "&Ok".
void BM_TabellenEditorOk(benchmark::State& state) {
    OffenerVollerJahrgang();
    const ScopeWieVerlangt scope(state);
    MemTable& tabelle = PruefungenDatei->Data.Table;
    const int raum = tabelle.indexOf(QStringLiteral("Raum"));
    int lauf = 0;
    ModalRunnerSetzen([&](QDialog& d) {
        auto& editor = dynamic_cast<TFormMemTableEdit&>(d);
        editor.FDMemTable1.setText(0, raum, QStringLiteral("R%1").arg(lauf));
        editor.ButtonOk->click();
        return d.result();
    });
    bool immer = true;
    for (auto _ : state) {
        ++lauf;
        // As the main window's command does it.
        JahrgangGanzAendern([&] {
            if (TabelleBearbeiten(tabelle, QStringLiteral("Tabelle Prüfungen bearbeiten"), immer))
                PruefungenDatei->TableIntoArray();
        });
    }
    ModalRunnerSetzen(nullptr);
    if (tabelle.asText(0, raum) != QStringLiteral("R%1").arg(lauf))
        state.SkipWithError("the edited cell was not taken");
}
BENCHMARK(BM_TabellenEditorOk)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->Iterations(BenchDurchlaeufe(20));

void BM_BlockungZurueckschreiben(benchmark::State& state) {
    OffenerVollerJahrgang();
    StilleDialoge dialoge;
    DialogFacility::install(&dialoge);
    // The samples give two courses the subject "F000", which the blocking refuses.
    tArrSeKurs& kurse = *KurseDatei->Arr.Kurse;
    for (int i = 1; i <= KurseDatei->Arr.AnzKurse; ++i) {
        if (FaecherDatei->Arr.Index(kurse[i].kFach.toString()) == 0)
            kurse[i].kFach = QStringLiteral("F001");
    }
    KurseDatei->Data.FromArray(&kurse, KurseDatei->Arr.AnzKurse);
    BlockungSpeicherAnlegen();
    if (!BlockungDatenEinlesen()) {
        state.SkipWithError("the blocking did not load the year group");
        return;
    }
    BlockungEinstellungenUebernehmen(tBlockungEinstellungen{});
    FachzahlenBerechnen();
    BlockungNeuBerechnen();
    const ScopeWieVerlangt scope(state);
    auto& platz = Blockung->VertSchueler[1].vwKurs[1];
    const auto kurs = platz;
    for (auto _ : state) {
        platz = static_cast<std::remove_reference_t<decltype(platz)>>(platz == kurs ? 0 : kurs);
        BlockungDatenZurueckschreiben();
    }
    const tArrSeSchueler& schueler = *SchuelerDatei->Arr.Schueler;
    if (schueler[1].sKurs[1].toString() != KursKurzform(platz))
        state.SkipWithError("the course was not written back");
    platz = kurs;
    BlockungDatenZurueckschreiben();
    BlockungSpeicherFreigeben();
    DialogFacility::install(nullptr);
}
BENCHMARK(BM_BlockungZurueckschreiben)
    ->DenseRange(0, 1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(BenchDurchlaeufe(20));

void BM_KurzformUmbenennenErstesMal(benchmark::State& state) {
    ErstesMalMessen(state, "BM_KurzformUmbenennen");
}
void BM_TabellenEditorOkErstesMal(benchmark::State& state) {
    ErstesMalMessen(state, "BM_TabellenEditorOk");
}
void BM_BlockungZurueckschreibenErstesMal(benchmark::State& state) {
    ErstesMalMessen(state, "BM_BlockungZurueckschreiben");
}
BENCHMARK(BM_KurzformUmbenennenErstesMal)->Apply(ErstesMalJeArgument);
BENCHMARK(BM_TabellenEditorOkErstesMal)->Apply(ErstesMalJeArgument);
BENCHMARK(BM_BlockungZurueckschreibenErstesMal)->Apply(ErstesMalJeArgument);

} // namespace

int main(int argc, char** argv) {
    return FensterBenchmarkMain(argc, argv);
}
