#pragma once

// Editing a bar's day, rooms, durations and start times through the date and time
// dialogs and input boxes. An entry that is no whole number in range changes nothing
// and reports nothing. Each returns true when it changed the plan.

bool LeisteDatumEintragen(int aLeiste);
// "Raum eintragen" and "Vorbereitungsraum eintragen", prompt "Kurzform:"; cut to 5.
bool LeisteRaumEintragen(int aLeiste);
bool LeisteVRaumEintragen(int aLeiste);
// The current bar AktLeiste: "Vorbereitungszeit eintragen" also changes every slot's
// own time that held the bar's old one; "Prüfungszeit eintragen",
// "Beratungszeit eintragen". Whole numbers 0 to 100.
bool LeisteDauerVEintragen();
bool LeisteDauerPEintragen();
bool LeisteDauerBEintragen();
// The own preparation time of slot aNr of the current bar (AktLeiste), offering the
// bar's time; 0 to 100.
bool VorbereitungszeitEintragen(int aLeiste, int aNr);
// The time dialog with the slot's start, else the computed one, else 08:00.
bool BeginnEintragen(int aLeiste, int aNr);
// Every slot whose number has a preset time takes it as its start.
bool PruefungszeitenVorbesetzen(int aLeiste);
// "Prüfungszeiten übernehmen": the 30 starts of another bar (1..PpAnzLeisten, not
// AktLeiste) into this one.
bool PruefungszeitenUebernehmen(int aLeiste);
