#pragma once

#include <QString>

// One print list as the main window's catalogue shows it: its place in the
// catalogue, whether it is shown, its category, its name in the catalogue, the
// caption the user gave it and its description.
struct tRecDruckliste {
    int dlIndex = 0;       // catalogue order
    bool dlVisible = true; // shown unless gdAlleAnzeigen
    QString dlKategorie;
    QString dlText;         // the list's name in the catalogue
    QString dlTextBenutzer; // the user's name for it, may be empty
    QString dlBeschreibung;
};
