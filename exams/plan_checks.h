#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// The checks of the plan in the planning memory: examinees not found or not
// admissible, overlaps, rooms, teachers and students planned twice or too close,
// supervisions, boards and examination groups. Every result is a warning; the plan
// never changes (only the teachers' deployments are rebuilt).

constexpr int PlanModusListe = 1;   // warnings counted and their texts collected
constexpr int PlanModusZaehlen = 2; // counted only

struct PlanPruefErgebnis {
    int Fehler = 0; // always 0: every result is a warning
    int Warnungen = 0;
    QStringList Zeilen; // listing mode only
};

// Runs checks 1, 2, 5 to 13 in this order. The look-ups (examinees by name, boards by
// description, supervisions by day and room) are built once per run.
PlanPruefErgebnis PlanPruefen(int aModus);
// The counting run of every refresh of the plan grid.
void PlanWarnungenZaehlen(int& aFehler, int& aWarnungen);
// The plan grid's button: the count followed by " Warnungen".
QString PlanWarnungenText(int aWarnungen);
// Runs the checks in the given mode; without a warning the information "Keine Fehler
// gefunden.", otherwise the result window with the collected lines.
void PlanPruefenAnzeigen(int aModus);

// The result window, installed by exams/ui; without it the lines are not shown.
extern std::function<void(const QStringList& aZeilen)> PruefausgabeAnzeigenHook;
void PruefausgabeAnzeigen(const QStringList& aZeilen);

// The pieces of the messages that the checks share with their reference in the tests.
namespace PlanPruefTexte {
// A bar's or record's day as "ddd, dd.mm.yyyy".
QString Tag(double aDatum);
// "dd.mm.yyyy" of a whole day number as TagNummer gives it.
QString TagKurz(long long aTag);
// Check 13's key: (subject + " ") cut to 6 characters, then the group.
QString GruppenSchluessel(const QString& aFach, const QString& aGruppe);
} // namespace PlanPruefTexte
