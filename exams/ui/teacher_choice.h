#pragma once

class QLineEdit;

// "Lehrer auswählen": an empty entry, then every planning teacher (short and long
// form) in planning order, preselecting the edit's text. On OK the edit takes the
// chosen short form (the empty entry clears it); true then.
bool PpLehrerInEditWaehlen(QLineEdit* aEdit);
