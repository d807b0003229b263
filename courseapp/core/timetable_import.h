#pragma once

#include "courseapp/core/timetable_plan_readers.h"
#include "foundation/text/string_list.h"

#include <QString>
#include <QStringList>

#include <functional>

class TMemIniFile;

// The plan imports from the timetable module: a backup archive of version 5 or 6,
// a project file of version 7. Each lets the user pick a plan and the classes, stores
// the plan in section "Plan" and brings the course leaders in line. The window passes
// its choice dialogs.
struct TPlanImportDialoge {
    std::function<bool(const QString& aTitel, int aSpalten, const TStringList& aListe, QString& aElement)>
        ListenElement;
    std::function<bool(TStringList& aQuelle, TStringList& aZiel, const QString& aTitel)> Auswahl;
};

// True when a plan was stored. Errors of the archive and the table reader are
// Fehler; nothing is stored then. The archive is copied to and unpacked in a folder
// of its own inside this run's work folder PfadTempSe, removed afterwards.
bool PlanV5Einlesen(TSchuelerPlan& aPlan, TMemIniFile& aIni, const TPlanImportDialoge& aDialoge);
bool PlanV6Einlesen(TSchuelerPlan& aPlan, TMemIniFile& aIni, const TPlanImportDialoge& aDialoge);
// Reads the project's members in memory.
bool PlanV7Einlesen(TSchuelerPlan& aPlan, TMemIniFile& aIni, const TPlanImportDialoge& aDialoge);

// True when the file begins with the whole signature.
bool ArchivKennungPruefen(const QString& aKennung, const QString& aDatei);

// The class choice "Klassen auswählen": the class named like the grade level leaves
// the offered list and is preselected. OK with a choice replaces aKlassen.
bool KlassenAuswaehlen(QStringList& aKlassen, int aJahrgang, const TPlanImportDialoge& aDialoge);

// For each lesson of a chosen class (aPlan.Klassen) whose group is a course and
// whose teacher is set: a course leader that differs is replaced after a question
// (Yes, No, Cancel stops), an empty one at once; saved through KurseDatei as one
// change. aPlan's courses are copied again once it has ended, however it ended.
void KursleiterAbgleichen(TSchuelerPlan& aPlan, const TUnterrichtListe& aListe);

// Where an imported plan comes from, for the messages: the file the user chose and
// the plan's name.
struct TPlanHerkunft {
    QString Datei;
    QString Plan;
};

// Steps after reading: the imported entries, the class choice, storing the entries
// of the chosen classes and the course leaders as one change, reloading. aPlan's
// entries and courses are written only by reloading them from the year group, however
// the import ends (a cancelled class choice, a refusal at any step): so they follow
// the year group back. A value that cannot be stored (a line break) refuses the whole
// import before anything is written. True when stored.
bool PlanImportAbschliessen(TSchuelerPlan& aPlan, TMemIniFile& aIni, std::vector<tRecPlanEintrag> aEintraege,
                            const TUnterrichtListe& aListe, const TPlanImportDialoge& aDialoge,
                            const TPlanHerkunft& aHerkunft);
