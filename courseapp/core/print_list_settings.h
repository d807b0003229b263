#pragma once

#include "foundation/view/print_list_record.h"

#include <QString>

#include <functional>

class TMemIniFile;

// The user's settings of the print lists in the year group's section [Drucklisten]:
// "Vis_" + the list's name = 1 for a hidden list, "Ben_" + its name = the user's
// caption. aListen is 1-based with aAnzahl entries.

// For every list with a category: hidden when "Vis_" reads 1, the caption from "Ben_".
void DrucklistenEinstellungenLesen(const TMemIniFile& aIni, tRecDruckliste* aListen, int aAnzahl);
// Erases the section, then writes the values of every list whose category
// aKategorieBekannt accepts: "Vis_" only for hidden lists, "Ben_" only for a caption.
void DrucklistenEinstellungenSchreiben(TMemIniFile& aIni, const tRecDruckliste* aListen, int aAnzahl,
                                       const std::function<bool(const QString&)>& aKategorieBekannt);
