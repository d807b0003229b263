#pragma once

#include "coursedata/record_arrays.h"
#include "foundation/files/mem_ini.h"

#include <QString>
#include <QStringList>

#include <functional>

// Saved student selections: a section of the selections ini per use, keys "1" to "n"
// in order, each value a student's name "Nachname, Vorname".

// The shared dialogs the selection dialog uses; start-up installs them. Without them
// the selection dialog gives false, as if cancelled.
// The question box with up to three check boxes (an empty caption hides its box); the
// values come in as the boxes' starting states and go out as their states. True on OK.
using FrageBoxFunktion =
    std::function<bool(const QString& aTitel, const QString& aText, const QString& aCheck1, const QString& aCheck2,
                       const QString& aCheck3, bool& aWert1, bool& aWert2, bool& aWert3)>;
// The two-list choice: the entries not chosen and the chosen ones; on OK both lists
// hold the dialog's two lists. True on OK.
using AuswahlListenFunktion =
    std::function<bool(QStringList& aNichtGewaehlt, QStringList& aGewaehlt, const QString& aTitel)>;
extern FrageBoxFunktion FrageBoxHook;
extern AuswahlListenFunktion AuswahlListenHook;

// The saved selection of section aSektion: the names of existing students among keys
// "1" to the number of students. Empty for aModus 1 (selection by class) or an empty
// section name.
void SchuelerAuswahlLesen(int aModus, const QString& aSektion, const TClassSchueler& aSchueler,
                          const TMemIniFile& aAuswahlIni, QStringList& aListe);
// Replaces the section by the names of the students in aListe, in array order; nothing
// for aModus 1.
void SchuelerAuswahlSchreiben(int aModus, const QString& aSektion, const TClassSchueler& aSchueler,
                              TMemIniFile& aAuswahlIni, const QStringList& aListe);
// The selection dialog: asks whether to choose by class, lets the user choose students
// (or classes, then students), stores a selection by name in section aSektion2 (or
// aSektion when that is empty), and gives the chosen students' names in the dialog's
// order. False when cancelled or nothing was chosen.
bool SchuelerAuswahlBearbeiten(const QString& aSektion, const QString& aSektion2, const TClassSchueler& aSchueler,
                               TMemIniFile& aAuswahlIni, QStringList& aListe);
