/*
 * Reads and writes what the main window and the students window remember of their view, in the
 * year group's settings JahrgangIni. Both sections are named through TAnsichtsAbschnitt, so
 * JahrgangInhaltStand leaves them out and changing them never marks the year group as unsaved.
 * Each reader starts from the struct's defaults and reads the stored values only when JahrgangIni
 * exists; each writer returns without writing when it does not.
 */
#include "courseapp/core/window_memory.h"

#include "courseapp/core/view_sections.h"
#include "courseapp/core/year_group_globals.h"
#include "foundation/files/basic_data.h"
#include "foundation/files/mem_ini.h"

namespace {

// Both sections only remember the view.
const TAnsichtsAbschnitt AnzeigeAbschnitt("MerkenAnzeige");
// The name is also the INI section used below, so the section that is written is the same one the
// change watch ignores.
const TAnsichtsAbschnitt SchuelerAbschnitt("Schülerdatei");

} // namespace

TAnzeigeMerken AnzeigeMerkenLesen() {
    TAnzeigeMerken m;
    // This default serves only as the fallback for the stored value, while Pruefungsplanung falls
    // back to true in every federal state.
    m.Kursblockung = Grunddaten.Bundesland == 2;
    if (JahrgangIni) {
        m.Kursblockung = JahrgangIni->ReadBool(AnzeigeAbschnitt, QStringLiteral("Kursblockung"), m.Kursblockung);
        m.Pruefungsplanung = JahrgangIni->ReadBool(AnzeigeAbschnitt, QStringLiteral("Pruefungsplanung"), true);
    }
    return m;
}

void AnzeigeMerkenSchreiben(const TAnzeigeMerken& aMerken) {
    if (!JahrgangIni)
        return;
    JahrgangIni->WriteBool(AnzeigeAbschnitt, QStringLiteral("Kursblockung"), aMerken.Kursblockung);
    JahrgangIni->WriteBool(AnzeigeAbschnitt, QStringLiteral("Pruefungsplanung"), aMerken.Pruefungsplanung);
}

TSchuelerFensterMerken SchuelerFensterMerkenLesen() {
    TSchuelerFensterMerken m;
    if (JahrgangIni) {
        // Each fallback matches the struct's default, so a year group with no section reads the
        // same values as one without settings.
        m.SchuelerNr = JahrgangIni->ReadInteger(SchuelerAbschnitt, QStringLiteral("SchülerNr"), 1);
        m.Persoenlich = JahrgangIni->ReadBool(SchuelerAbschnitt, QStringLiteral("FensterPersVisible"), true);
        m.Fachwahl = JahrgangIni->ReadBool(SchuelerAbschnitt, QStringLiteral("FensterFachVisible"), false);
        m.Tabelle = JahrgangIni->ReadBool(SchuelerAbschnitt, QStringLiteral("FensterTabVisible"), true);
    }
    return m;
}

void SchuelerFensterMerkenSchreiben(const TSchuelerFensterMerken& aMerken) {
    if (!JahrgangIni)
        return;
    // Erasing the section first means that after a write it holds exactly these four keys, and any
    // other key stored there earlier is dropped.
    JahrgangIni->EraseSection(SchuelerAbschnitt);
    JahrgangIni->WriteInteger(SchuelerAbschnitt, QStringLiteral("SchülerNr"), aMerken.SchuelerNr);
    JahrgangIni->WriteBool(SchuelerAbschnitt, QStringLiteral("FensterPersVisible"), aMerken.Persoenlich);
    JahrgangIni->WriteBool(SchuelerAbschnitt, QStringLiteral("FensterFachVisible"), aMerken.Fachwahl);
    JahrgangIni->WriteBool(SchuelerAbschnitt, QStringLiteral("FensterTabVisible"), aMerken.Tabelle);
}
