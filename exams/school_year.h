#pragma once

#include "foundation/text/typed_date.h"

#include <QDate>

class TMemIniFile;

// A school year: 1 August to 31 July.
struct TSchuljahr {
    QDate Von;
    QDate Bis;
    bool Bekannt() const { return Von.isValid(); }
};

// The year group's school year as its settings know it: the year of the examination
// typed in the school-portal window ("Schulportal" / "Schuljahr", the school year
// ending in that year), else the school year of the last SaxSVS import ("SaxImport" /
// "Schuljahr", as "2026/2027"); unknown when neither is stored in that form.
TSchuljahr JahrgangSchuljahr(const TMemIniFile& aJahrgangIni);

// The days of the open year group's plans (exams, supervisions): a two-digit year goes
// into its school year where that is known, otherwise to the nearest such day.
TDatumsZweck PlanungstagDesJahrgangs();
