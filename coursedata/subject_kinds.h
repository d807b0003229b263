#pragma once

#include <QStringList>

// The subject kinds ("Fachart") a subject's Art counts from 1, as the subjects window
// offers them; 0 is no kind. Only state 13 has any.
QStringList Facharten(int aBundesland);
// The highest Art a subject takes in the state: in state 13 the last of the window's
// kinds, in any other the highest the examination subjects take (written 0 to 100,
// oral 1 to 255). 0 is no kind in every state.
int FachartMax(int aBundesland);
// The same for the installation's state as it stands (Grunddaten).
int FachartMaxJetzt();
