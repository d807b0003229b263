#pragma once

#include <QString>

// The texts of the exam information window for the current bar and slot of the
// planning memory; every one is empty when it has nothing to show.
struct TPruefungsInfo {
    QString Leiste, Datum, Raum, VRaum, DauerV, DauerP, DauerB;
    QString Nummer, Schueler, Fach, Zuhoerer, Zusatz;
    QString Beginn, ZeitV, ZeitP, ZeitB;
};

TPruefungsInfo PruefungsInfoBerechnen();
