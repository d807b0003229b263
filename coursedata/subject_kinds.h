#pragma once

#include <QStringList>

// The subject kinds ("Fachart") a subject's Art counts from 1, as the subjects window
// offers them; 0 is no kind. Only state 13 has any.
QStringList Facharten(int aBundesland);
// The highest Art any state offers: a subject's Art is 0 to this.
int FachartMax();
