#include "blocking/engine_state.h"

#include <algorithm>

tBlockungZustand* Blockung = nullptr;

void BlockungSpeicherAnlegen() {
    // Only one blocking window can be open; a second allocation starts afresh.
    BlockungSpeicherFreigeben();
    Blockung = new tBlockungZustand();
}

void BlockungSpeicherFreigeben() {
    delete Blockung;
    Blockung = nullptr;
}

void BlockungEinstellungenUebernehmen(const tBlockungEinstellungen& aEinstellungen) {
    // The settings dialog allows 1 to 20; a value from elsewhere must not take the
    // engine outside its 20 rails.
    Blockung->BlockungAnzeigeSchienen = std::clamp(aEinstellungen.BlockungAnzeigeSchienen, 1, MaxBlockSchienen);
    Blockung->BlockungAnzeigeKurseProSchiene = aEinstellungen.BlockungAnzeigeKurseProSchiene;
    Blockung->BlockungPruefenAufteilung = aEinstellungen.BlockungPruefenAufteilung;
}
