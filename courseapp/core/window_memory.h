#pragma once

// What the main window and the students window remember of their view in the year
// group's settings. Without settings the defaults are read and nothing is written.

// The main window's two view switches (section "MerkenAnzeige"); course blocking
// is on by default in federal state 2 only.
struct TAnzeigeMerken {
    bool Kursblockung = false;
    bool Pruefungsplanung = true;
};
TAnzeigeMerken AnzeigeMerkenLesen();
void AnzeigeMerkenSchreiben(const TAnzeigeMerken& aMerken);

// The students window's current student and its open panes (section
// "Schülerdatei", rewritten whole).
struct TSchuelerFensterMerken {
    int SchuelerNr = 1;
    bool Persoenlich = true;
    bool Fachwahl = false;
    bool Tabelle = true;
};
TSchuelerFensterMerken SchuelerFensterMerkenLesen();
void SchuelerFensterMerkenSchreiben(const TSchuelerFensterMerken& aMerken);
