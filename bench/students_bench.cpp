// Speed of the students window: refreshing the table pane of 500 students, the
// subject sort of all students and deleting 400 chosen students of 500.
#include "bench/window_bench_main.h"
#include "courseapp/core/module_settings.h"
#include "courseapp/ui/students_table_pane.h"
#include "courseapp/ui/students_window.h"
#include "coursedata/file_objects.h"
#include "foundation/core/dialogs.h"
#include "foundation/ui/choice_dialogs.h"
#include "foundation/ui/se_grid.h"
#include "tests/support/year_group_generator.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

// Every box answered with its first positive button.
class Zustimmung final : public DialogFacility {
public:
    // Yes when the box offers it, otherwise OK, so confirmations such as a delete go ahead; mrOk
    // comes back even when the box has no OK button.
    int message(MessageKind, const QString&, MessageButtons buttons, const QString&) override {
        return (buttons & mbYes) ? mrYes : mrOk;
    }
    // Text and password prompts report acceptance but leave the passed string unchanged.
    bool input(const QString&, const QString&, QString&) override { return true; }
    bool password(const QString&, const QString&, QString&) override { return true; }
    QString openFile(const FileDialogRequest&) override { return {}; }
    QString saveFile(const FileDialogRequest&) override { return {}; }
    QString chooseFolder(const QString&, const QString&) override { return {}; }
    bool chooseColor(TColor&) override { return false; }
};

// The year group's tables with 500 generated students.
struct Jahrgang {
    // The table files must exist before subjects, courses and students are filled from the
    // generated arrays; the box answerer is installed last and removed in the destructor before
    // the tables are freed.
    Jahrgang() {
        TabellenDateienErzeugen();
        YearGroupOptions o;
        o.students = 500;
        o.placeCourses = false;
        daten = generateYearGroup(o);
        FaecherDatei->Data.FromArray(daten.subjects.get(), daten.subjectCount);
        FaecherDatei->TableIntoArray();
        KurseDatei->Data.FromArray(daten.courses.get(), daten.courseCount);
        KurseDatei->TableIntoArray();
        SchuelerLaden();
        DialogFacility::install(&boxen);
    }
    ~Jahrgang() {
        DialogFacility::install(nullptr);
        TabellenDateienFreigeben();
    }
    // Refills the student table from the generated array, so each iteration of a benchmark that
    // changes the students starts from the same 500.
    void SchuelerLaden() {
        SchuelerDatei->Data.FromArray(daten.students.get(), daten.studentCount);
        SchuelerDatei->TableIntoArray();
    }
    YearGroup daten;
    Zustimmung boxen;
};

void BM_SchuelerTabelleAktualisieren(benchmark::State& state) {
    Jahrgang j;
    JahrgangEinstellungen.SortSchueler = 2;
    TFormSchueler f;
    f.Vorbereiten();
    f.FensterTabelleOeffnen();
    // The sort mode is set through a static member and so outlives the window; the end of the
    // function puts back mode 1 for later benchmarks.
    TFormFensterTabelle::SortModusSetzen(int(state.range(0)));
    TFormFensterTabelle* t = f.FensterTabelle();
    const tRecSeSchueler& s = *f.Aktuell();
    for (auto _ : state) {
        // The same surname and first name go into every refresh, so each iteration does identical
        // work.
        t->GridAktualisieren(s.sNachname, s.sVorname);
        benchmark::DoNotOptimize(t->vAnzGridSchueler);
    }
    state.counters["Schueler"] = t->vAnzGridSchueler;
    TFormFensterTabelle::SortModusSetzen(1);
}
BENCHMARK(BM_SchuelerTabelleAktualisieren)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);

void BM_FaecherSortierenAlle(benchmark::State& state) {
    Jahrgang j;
    TFormSchueler f;
    f.Vorbereiten();
    for (auto _ : state) {
        state.PauseTiming();
        j.SchuelerLaden();
        // Copies the reloaded table into the window's own student data; otherwise the window would
        // work on what the previous iteration left.
        SchuelerDatei->InClassKopieren(f.Schueler);
        state.ResumeTiming();
        f.FaecherSortierenAlle();
    }
}
BENCHMARK(BM_FaecherSortierenAlle)->Unit(benchmark::kMillisecond);

void BM_AuswahlLoeschen(benchmark::State& state) {
    Jahrgang j;
    TFormSchueler f;
    f.Vorbereiten();
    // The first 400 offered students are chosen.
    AuswahlDialogErsatz().AuswahlSort = [](TStringList& links, TStringList& rechts, const QString&) {
        for (int i = 0; i < 400; ++i)
            rechts.AddObject(links.Strings(i), links.Objects(i));
        return true;
    };
    for (auto _ : state) {
        state.PauseTiming();
        j.SchuelerLaden();
        SchuelerDatei->InClassKopieren(f.Schueler);
        // Each deletion starts with the first student current, the same state in every iteration.
        f.AktSchueler = 1;
        state.ResumeTiming();
        f.AuswahlLoeschen();
    }
    // With all 400 chosen students deleted, 500 - 400 leaves 100 here.
    state.counters["Rest"] = SchuelerDatei->Arr.AnzSchueler;
    // A default-constructed replacement drops the 400-student chooser so later code does not pick
    // it up.
    AuswahlDialogErsatz() = TAuswahlDialogErsatz{};
}
BENCHMARK(BM_AuswahlLoeschen)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return FensterBenchmarkMain(argc, argv);
}
