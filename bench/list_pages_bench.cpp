// Page building of the print lists on a generated 500-student year group (seed 500,
// every student chosen, every course placed): each list's pages should be built
// again within one screen frame of 16.7 ms, and the first time in a program within
// three ("_Erstbau", with transparent huge pages and without), so that no list keeps
// the user waiting before its preview. Three benchmarks per list; PDF writing is
// measured apart.
#include "bench/list_pages_support.h"
#include "coursedata/record_arrays.h"
#include "printlists/all_courses_list.h"
#include "printlists/collision_matrix.h"
#include "printlists/course_list.h"
#include "printlists/hours_list.h"
#include "printlists/rail_occupancy.h"
#include "printlists/rail_student_list.h"
#include "printlists/report/report.h"
#include "printlists/report/template_reader.h"
#include "printlists/string_list_report.h"
#include "printlists/student_timetables.h"
#include "printlists/subject_statistics.h"
#include "tests/support/course_allotment.h"
#include "tests/support/timetable_plan_generator.h"

#include <QDir>

#include <functional>

namespace {

// cleanPath removes the "/../../.." so the name resolves to data/Reports/Se three levels above
// TAVENO_BENCH_DATA_DIR.
QString Vorlage(const QString& aName) {
    return QDir::cleanPath(QStringLiteral(TAVENO_BENCH_DATA_DIR "/../../../data/Reports/Se/") + aName);
}

// Students are indexed from 1, so entries 1..studentCount are copied and the count is set to
// studentCount.
void SchuelerFuellen(TClassSchueler& aZiel, const YearGroup& jg) {
    for (int i = 1; i <= jg.studentCount; ++i)
        (*aZiel.Schueler)[i] = (*jg.students)[i];
    aZiel.AnzSchueler = jg.studentCount;
}

// This fills all three copies the lists read (subjects, courses, students), each with its count,
// from the same generated year group.
void KopienFuellen(drucklisten::TKursKopien& aZiel, const YearGroup& jg) {
    for (int i = 1; i <= jg.subjectCount; ++i)
        (*aZiel.Faecher.Faecher)[i] = (*jg.subjects)[i];
    aZiel.Faecher.AnzFaecher = jg.subjectCount;
    for (int i = 1; i <= jg.courseCount; ++i)
        (*aZiel.Kurse.Kurse)[i] = (*jg.courses)[i];
    aZiel.Kurse.AnzKurse = jg.courseCount;
    SchuelerFuellen(aZiel.Schueler, jg);
}

// The generated year group as the lists' private copies.
struct Jahrgang500 {
    // Seed 500 makes the generated year group the same in every run.
    Jahrgang500() {
        YearGroupOptions optionen;
        optionen.seed = 500;
        optionen.students = 500;
        jg = generateYearGroup(optionen);
        // Courses are assigned before the copies are filled, so the copies already hold every
        // student's placements.
        KurseReihumZuteilen(jg);
        KopienFuellen(kopien, jg);
        // All MaxSchienen rails are copied, since the rail copy carries no count of its own.
        for (int i = 1; i <= MaxSchienen; ++i)
            (*schienen.Schienen)[i] = (*jg.rails)[i];
        // The names come from the student copy in index order, so namen[i - 1] is the name of
        // student i.
        for (int i = 1; i <= jg.studentCount; ++i)
            namen << kopien.Schueler.Name(i);
        for (int i = 1; i <= jg.courseCount; ++i)
            kurse << (*jg.courses)[i].kKurzform.toString();
        for (int i = 1; i <= jg.subjectCount; ++i)
            faecher << (*jg.subjects)[i].fKurzform.toString();
        // The timetable plan is generated from the year group after course assignment.
        plan = generateTimetablePlan(jg, 500);
    }
    YearGroup jg;
    drucklisten::TKursKopien kopien;
    TClassSchienen schienen;
    QStringList namen;
    QStringList kurse;
    QStringList faecher;
    std::vector<tRecPlanEintrag> plan;
};

// The year group is a function-local static, built on the first call only. Every benchmark then
// reads the same data, and the const return keeps the lists from changing it.
const Jahrgang500& Jahrgang() {
    static const Jahrgang500 jg;
    return jg;
}

// The list object outlives each build, but every build reloads the template, sets up the report
// and refills its copies.
void BM_Kursliste(benchmark::State& state) {
    drucklisten::TKursliste liste;
    SeitenbauMessen(state, [&](report::Report& r) {
        report::VorlageLaden(r, Vorlage(drucklisten::kKurslisteVorlage));
        liste.BerichtEinrichten(r);
        KopienFuellen(liste.Kopien, Jahrgang().jg);
        // Every course's short name is chosen, so the list covers all courses of the year group.
        liste.Gewaehlt = Jahrgang().kurse;
    });
}
BENCHMARK(BM_Kursliste)->Unit(benchmark::kMillisecond);
ERSTBAU(BM_Kursliste);

void BM_ListeAllerKurse(benchmark::State& state) {
    // No template is loaded for this list; the report is set up from the copies alone.
    SeitenbauMessen(state, [](report::Report& r) { drucklisten::ListeAllerKurseEinrichten(r, Jahrgang().kopien, 10); });
}
BENCHMARK(BM_ListeAllerKurse)->Unit(benchmark::kMillisecond);
ERSTBAU(BM_ListeAllerKurse);

void BM_Fachwahlstatistik(benchmark::State& state) {
    SeitenbauMessen(state, [](report::Report& r) {
        report::VorlageLaden(r, Vorlage(drucklisten::kFachwahlstatistikVorlage));
        drucklisten::FachwahlstatistikEinrichten(r, Jahrgang().kopien, 10);
    });
}
BENCHMARK(BM_Fachwahlstatistik)->Unit(benchmark::kMillisecond);
ERSTBAU(BM_Fachwahlstatistik);

void BM_SchuelerlisteKursstunden(benchmark::State& state) {
    SeitenbauMessen(state, [](report::Report& r) {
        drucklisten::SchuelerlisteKursstundenEinrichten(r, Jahrgang().kopien.Faecher, Jahrgang().kopien.Schueler, 10);
    });
}
BENCHMARK(BM_SchuelerlisteKursstunden)->Unit(benchmark::kMillisecond);
ERSTBAU(BM_SchuelerlisteKursstunden);

void BM_Kollisionsmatrix(benchmark::State& state) {
    // The matrix is computed once, before SeitenbauMessen is called, so only its page setup is
    // part of the measured build.
    const auto& jg = Jahrgang();
    const drucklisten::tKollisionsmatrix matrix =
        drucklisten::KollisionsmatrixBerechnen(jg.faecher, jg.kopien.Faecher, jg.kopien.Schueler);
    SeitenbauMessen(
        state, [&](report::Report& r) { drucklisten::KollisionsmatrixEinrichten(r, matrix, jg.kopien.Faecher, 10); });
}
BENCHMARK(BM_Kollisionsmatrix)->Unit(benchmark::kMillisecond);
ERSTBAU(BM_Kollisionsmatrix);

void BM_SchuelerlisteSchienen(benchmark::State& state) {
    const auto& jg = Jahrgang();
    SeitenbauMessen(state, [&](report::Report& r) {
        drucklisten::SchuelerlisteSchienenEinrichten(r, jg.namen, jg.kopien.Faecher, jg.kopien.Schueler, jg.schienen,
                                                     10);
    });
}
BENCHMARK(BM_SchuelerlisteSchienen)->Unit(benchmark::kMillisecond);
ERSTBAU(BM_SchuelerlisteSchienen);

void BM_Schienenbelegung(benchmark::State& state) {
    const auto& jg = Jahrgang();
    SeitenbauMessen(state, [&](report::Report& r) {
        drucklisten::SchienenbelegungEinrichten(r, jg.kopien.Kurse, jg.kopien.Schueler, jg.schienen, 10);
    });
}
BENCHMARK(BM_Schienenbelegung)->Unit(benchmark::kMillisecond);
ERSTBAU(BM_Schienenbelegung);

// Both timetable modes share this body, and StundenplanVorlage picks each mode's template.
void Stundenplaene(benchmark::State& state, int aModus) {
    drucklisten::TStundenplanDruck druck;
    // The mode, students, plan and selection are assigned again in every build, so each build
    // starts from the same input whatever the last one left in druck.
    SeitenbauMessen(state, [&](report::Report& r) {
        druck.Modus = aModus;
        SchuelerFuellen(druck.Schueler, Jahrgang().jg);
        // Every build assigns the whole timetable plan from the shared year group.
        druck.Plan = Jahrgang().plan;
        // Every student name is chosen, so a timetable is set up for each of the 500 students.
        druck.Gewaehlt = Jahrgang().namen;
        report::VorlageLaden(r, Vorlage(drucklisten::StundenplanVorlage(aModus)));
        druck.BerichtEinrichten(r, 10);
    });
}

void BM_StundenplanEinzel(benchmark::State& state) {
    Stundenplaene(state, drucklisten::StundenplanEinzel);
}
BENCHMARK(BM_StundenplanEinzel)->Unit(benchmark::kMillisecond);
ERSTBAU(BM_StundenplanEinzel);

void BM_StundenplanGesamt(benchmark::State& state) {
    Stundenplaene(state, drucklisten::StundenplanGesamt);
}
BENCHMARK(BM_StundenplanGesamt)->Unit(benchmark::kMillisecond);
ERSTBAU(BM_StundenplanGesamt);

void BM_StringListe(benchmark::State& state) {
    SeitenbauMessen(state, [](report::Report& r) {
        // The plain string list gets the student names under the title "Schülerliste".
        drucklisten::StringListeBerichtEinrichten(r, Jahrgang().namen, QStringLiteral("Schülerliste"), 10);
    });
}
BENCHMARK(BM_StringListe)->Unit(benchmark::kMillisecond);
ERSTBAU(BM_StringListe);

} // namespace

int main(int argc, char** argv) {
    return BerichtBenchmarkMain(argc, argv);
}
