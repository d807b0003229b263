/*
 * Defines the four dialog hooks and their wrappers. Each wrapper returns false while its hook is
 * unset; otherwise it passes its arguments through and returns the hook's answer, so a missing
 * dialog acts like Cancel.
 */
#include "exams/plan_dialog_hooks.h"

std::function<bool(QDate& aDatum)> PpDatumAuswaehlenHook;
std::function<bool(QTime& aZeit)> PpUhrzeitAuswaehlenHook;
std::function<bool(TStringList& aNichtGewaehlt, TStringList& aGewaehlt, const QString& aTitel)> PpAuswahlSortHook;
std::function<bool(tRecSePpFpa& aKommission, bool aNeu)> KommissionBearbeitenHook;

bool PpDatumAuswaehlen(QDate& aDatum) {
    // The && short-circuits, so an empty std::function is never called; calling one would throw
    // std::bad_function_call.
    return PpDatumAuswaehlenHook && PpDatumAuswaehlenHook(aDatum);
}

bool PpUhrzeitAuswaehlen(QTime& aZeit) {
    return PpUhrzeitAuswaehlenHook && PpUhrzeitAuswaehlenHook(aZeit);
}

bool PpAuswahlSortZeigen(TStringList& aNichtGewaehlt, TStringList& aGewaehlt, const QString& aTitel) {
    return PpAuswahlSortHook && PpAuswahlSortHook(aNichtGewaehlt, aGewaehlt, aTitel);
}

bool PpKommissionBearbeiten(tRecSePpFpa& aKommission, bool aNeu) {
    return KommissionBearbeitenHook && KommissionBearbeitenHook(aKommission, aNeu);
}
