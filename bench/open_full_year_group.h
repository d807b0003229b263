#pragma once

// The full year group (bench/full_year_group.h) as the open one of the program, with
// notes: the globals of the nine file objects and the two ini objects point to it, and
// the record arrays hold the tables' records, as after an open.
#include "bench/full_year_group.h"
#include "courseapp/core/year_group_globals.h"

inline VollerJahrgang& OffenerVollerJahrgang() {
    static VollerJahrgang* j = [] {
        auto* neu = new VollerJahrgang;
        FaecherDatei = &neu->faecher;
        KlassenDatei = &neu->klassen;
        KurseDatei = &neu->kurse;
        LehrerDatei = &neu->lehrer;
        SchienenDatei = &neu->schienen;
        SchuelerDatei = &neu->schueler;
        PpFpaDatei = &neu->fpa;
        PpAufsichtenDatei = &neu->aufsichten;
        PruefungenDatei = &neu->pruefungen;
        JahrgangIni = &neu->jahrgangIni;
        AuswahlIni = &neu->auswahlIni;
        JahrgangNotizen = QStringLiteral("Notizen zum Jahrgang");
        for (TBasisDatei* datei : TabellenDateien())
            datei->TableIntoArray();
        return neu;
    }();
    return *j;
}
