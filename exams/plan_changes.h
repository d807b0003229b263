#pragma once

#include <QString>

// Changes of the plan in the planning memory: placing examinations with their board,
// creating boards, putting a board into a slot and its group, clearing slots. Bars,
// slots, examinees and boards are numbers into the memory; positions are the
// examination-subject positions 1 to 5, the kind 0 a regular and 1 an additional
// examination. Each returns true when it changed the plan; nothing is stored.

// Places examinee aPruefling's examination at position aPosition of kind aZusatz into
// slot aNr of bar aLeiste: the slot's start (asking for one when none can be
// computed), the examinee, subject, group and listeners, the group's start, and the
// board: the previous slot's, a board of the subject and class, one of the subject,
// or a new one. A slot that already has an examiner keeps its board.
bool PruefungInLeisteEintragen(int aPruefling, int aPosition, int aLeiste, int aNr, int aZusatz);
// A new board for the class and subject through the board dialog, with the class's
// subject teacher as examiner; its number, or 0 (unknown class, empty subject, 300
// boards, or the dialog cancelled).
int KommissionAnlegen(const QString& aKlasse, const QString& aFach);
// Puts board aKommission into the slot and into the slots of its group around it; an
// error box and false for a board without or with another subject.
bool KommissionInPruefungEintragen(int aKommission, int aLeiste, int aNr);
// Clears the whole slot, also its start and own preparation time.
bool PruefungAusplanen(int aLeiste, int aNr);
// Clears examinee, subject, group, kind and listeners; start, own preparation time
// and board stay.
bool SchuelerAusplanen(int aLeiste, int aNr);
// Clears the six board places.
bool KommissionAusplanen(int aLeiste, int aNr);
// Clears every slot of the bar with the slot's group and subject; false for a slot
// without a group.
bool PruefungsgruppeAusplanen(int aLeiste, int aNr);
// The two-list choice "Auswählen" of the bar's 30 slots; every chosen slot is cleared
// as aModus says: 0 wholly, 1 its examinee, 2 its board. False when cancelled or
// nothing was chosen.
bool PruefungenAuswahlEntfernen(int aLeiste, int aModus);
