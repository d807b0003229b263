#pragma once

#include <QString>

// The installation's basic school data from "Grund.ini" (section "Grunddaten"),
// written by the launcher and read once at start-up.
struct TGrunddaten {
    int Bundesland = 13; // 1 to 17; 13 when missing or out of range
    bool SchultypGs = false;
    bool SchultypHs = false;
    bool SchultypRs = false;
    bool SchultypFs = false;
    bool SchultypGy = false;
    bool SchultypOs = false;
    bool SchultypBs = false;
};

extern TGrunddaten Grunddaten;
// The school's name for the print lists' headers, key "Schulname" of the same
// section; empty when missing. No window edits it.
extern QString Schulname;

// Sets all eight values of Grunddaten and Schulname from DateiGrundIni; a missing
// file reads as empty.
void GrunddatenLesen();
// The same from any file.
TGrunddaten GrunddatenAusDatei(const QString& aDatei);

// The federal state's name by number as the status bar shows it; empty outside 1 to 17.
QString BundeslandName(int aNr);
