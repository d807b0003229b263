#pragma once

#include "blocking/engine_state.h"

class TMemIniFile;

// The course automatic's settings. They travel with the year group in its settings
// ini: section "KursautomatikG" for most of them, "Kursautomatik" for SchuelerMin.
struct tKursautomatikEinstellungen {
    bool Kurse2Splitten = false;                      // a course with 2 unplaced hours becomes two pieces of 1 hour
    bool Kurse4Splitten = false;                      // a course with 4 unplaced hours becomes two pieces of 2 hours
    bool SchuelerMin = true;                          // the expected rail size breaks ties
    int Durchlaeufe = 1000000;                        // pass limit of a run
    int FehlschuelerMax = 0;                          // 0..20: most Fehlschüler a stored distribution may have
    OneBased<bool, MaxBlockSchienen> SchieneGewaehlt; // the rail takes part
    OneBased<OneBased<bool, MaxBlockSchienen>, 6> SchieneStunden; // [h][n]: rail n admits pieces of h hours
    OneBased<int, MaxBlockSchienen> SchieneKursMax;               // at most this many courses; 20 = no limit

    static constexpr int KeineGrenze = 20;
    static constexpr int FehlschuelerGrenze = 20;
};

inline const QString KursautomatikSectionG = QStringLiteral("KursautomatikG");
inline const QString KursautomatikSection = QStringLiteral("Kursautomatik");

// The defaults: rails 1..anzeigeSchienen selected, every hour kind admitted, no limits.
void KursautomatikVorgaben(tKursautomatikEinstellungen& e, int anzeigeSchienen);
// Defaults, then the values the ini holds. Rails beyond anzeigeSchienen are never
// selected, whatever the ini says.
void KursautomatikEinstellungenLesen(const TMemIniFile& ini, int anzeigeSchienen, tKursautomatikEinstellungen& e);
void KursautomatikEinstellungenSchreiben(TMemIniFile& ini, const tKursautomatikEinstellungen& e);

// The same on the open year group's settings ini and the engine's used rails; without
// an open year group the defaults are read and nothing is written.
void KursautomatikEinstellungenLesen(tKursautomatikEinstellungen& e);
void KursautomatikEinstellungenSchreiben(const tKursautomatikEinstellungen& e);
