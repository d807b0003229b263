#pragma once

#include "blocking/engine_state.h"

#include <QString>
#include <QStringList>

#include <functional>

// Changes of the working distribution: rail slots, assignments, filling a course and the
// selection commands. None recomputes; the caller runs BlockungNeuBerechnen afterwards.

// Rails (s 1..20, j a slot 1..20, k a course).
void SchieneKomprimieren(int s);
void SchienenplatzLeeren(int j, int s);
void SchieneLeeren(int s);
void KursAusSchienenEntfernen(int k);
// art 0: rail s emptied; 3: every used rail's slots cleared and packed; 4: every used rail emptied.
void SchienenLoeschen(int art, int s);

// Assignments (i a student).
void SchuelerKursZuteilen(int i, int k);
void SchuelerKursEntfernen(int i, int k);
void KursSchuelerEntfernen(int k);
void SchieneSchuelerEntfernen(int s);
// art 0: as SchieneSchuelerEntfernen(nr); 1: as KursSchuelerEntfernen(nr); 3 and 4: all.
void ZuteilungenLoeschen(int art, int nr);
// False, with i the first student who attends k and a course in rail s; true when none.
bool KursKollisionSuchen(int k, int s, int& i);
// Gives k to every student of its subject (of the class, when given) who has an empty
// slot of the subject and attends nothing in the course's first two rails.
void KursAuffuellen(int k, const QString& klasse, int& anzahl);

// The two-list choice dialog of the shared dialogs ("Auswählen..."): quelle starts with
// the entries offered, ziel with those chosen; true on OK, both lists then hold the
// dialog's lists. Start-up installs it; without it the commands do nothing, as on Cancel.
using AuswahlDlgFunktion = std::function<bool(QStringList& quelle, QStringList& ziel, const QString& titel)>;
extern AuswahlDlgFunktion AuswahlDlgZeigenHook;

void KurseSchuelerEntfernenAuswahl();
void KurseEntfernenAuswahl();
void SchienenLeerenAuswahl();
