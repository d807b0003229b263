/*
 * Stores the user's print-list changes in section "Drucklisten" of an INI file, keyed by each
 * list's dlText with a prefix: "Vis_" marks a hidden list and "Ben_" holds the user's own title.
 * Both functions walk aListen as 1-based up to aAnzahl.
 */
#include "courseapp/core/print_list_settings.h"

#include "foundation/files/mem_ini.h"

namespace {

const QString kAbschnitt = QStringLiteral("Drucklisten");

} // namespace

void DrucklistenEinstellungenLesen(const TMemIniFile& aIni, tRecDruckliste* aListen, int aAnzahl) {
    for (int l = 1; l <= aAnzahl; ++l) {
        tRecDruckliste& liste = aListen[l];
        // Entries without a category are skipped and keep their current visibility and user text.
        if (liste.dlKategorie.isEmpty())
            continue;
        // Only the value 1 hides a list. A missing key reads as 0 and leaves dlVisible as it was,
        // so reading never makes a hidden list visible.
        if (aIni.ReadInteger(kAbschnitt, QStringLiteral("Vis_") + liste.dlText, 0) == 1)
            liste.dlVisible = false;
        // A missing key gives an empty user text, which replaces any earlier one.
        liste.dlTextBenutzer = aIni.ReadString(kAbschnitt, QStringLiteral("Ben_") + liste.dlText, QString());
    }
}

void DrucklistenEinstellungenSchreiben(TMemIniFile& aIni, const tRecDruckliste* aListen, int aAnzahl,
                                       const std::function<bool(const QString&)>& aKategorieBekannt) {
    // The section is rebuilt from scratch, so lists now visible or without a user text lose their
    // keys.
    aIni.EraseSection(kAbschnitt);
    for (int l = 1; l <= aAnzahl; ++l) {
        const tRecDruckliste& liste = aListen[l];
        // Lists whose category aKategorieBekannt rejects are not written, and the erase above has
        // already removed their old keys.
        if (!aKategorieBekannt(liste.dlKategorie))
            continue;
        if (!liste.dlVisible)
            aIni.WriteInteger(kAbschnitt, QStringLiteral("Vis_") + liste.dlText, 1);
        if (!liste.dlTextBenutzer.isEmpty())
            aIni.WriteString(kAbschnitt, QStringLiteral("Ben_") + liste.dlText, liste.dlTextBenutzer);
    }
}
