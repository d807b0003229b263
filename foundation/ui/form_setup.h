#pragma once

#include <QString>

class TFormBasisKern;

// The creation sequence of a base window whose position lies in another ini than
// the program's own (aDatei), or is not stored at all (aDatei empty: the window
// opens centred at its designed size every time).
void FormularEinrichtenMitDatei(TFormBasisKern& aForm, const QString& aDatei, int aHoehe, int aBreite);
