#pragma once

#include <QString>

// A modal error box with the text and one OK button.
void FehlerMeldung(const QString& aText);

// Asks the question in an input box ("Warnung", preset "nein"); true only when
// the answer, upper-cased, is "JA". The answer is not trimmed.
bool SicherheitsabfrageJa(const QString& aFrage);
// The same box: "IMMER" gives mrAll, "JA" mrYes, anything else (also cancel) mrCancel.
int SicherheitsabfrageJaImmer(const QString& aFrage);
