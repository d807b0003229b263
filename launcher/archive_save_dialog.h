#pragma once

#include <QString>

#include <functional>

// The save side of the archive classes: the save dialog, the backup copy's target
// and the check that nobody else has the file open.

// The save dialog in aPfad (PfadProjekte when empty), proposing the name of aDatei or
// "*" + aEndung; it asks before overwriting. True and aDatei := the chosen path.
bool ArchivAuswahlSave(QString& aDatei, const QString& aPfad, const QString& aFilter, const QString& aEndung);

// The backup copy's target: the folder remembered under aSektion "PfadSicherung"
// (the documents folder at first) + the archive's name with aEndung, confirmed in the
// save dialog aAuswahl. False when cancelled.
bool SicherungszielWaehlen(const QString& aSektion, const QString& aDatei, const QString& aEndung,
                           bool (*aAuswahl)(QString&, const QString&), QString& aZiel);
// Remembers the folder of aZiel for the next backup copy.
void SicherungsordnerMerken(const QString& aSektion, const QString& aZiel);

// False with the in-use box when aAnwender is another user than this one.
bool NichtInBenutzung(const QString& aZiel, const QString& aAnwender);

// The backup copy of both archive classes: the password aPasswort, or a new one of 8
// to 20 characters asked for when it is empty or aNeuesPasswort; the target chosen
// as above; refused while another user has it (aAnwender of the target); written by
// aSchreiben. On success aAktSicher := 0 and the folder is remembered.
struct TSicherungskopie {
    QString Sektion; // "OtPfade", "TvPfade"
    QString Endung;  // ".gx7", ".tx7"
    bool (*Auswahl)(QString&, const QString&);
    QString (*Anwender)(int, const QString&);
    std::function<bool(const QString& aZiel, QString& aPasswort)> Schreiben;
};
bool SicherungskopieAnlegen(const TSicherungskopie& aArt, const QString& aDatei, const QString& aPasswort,
                            bool aNeuesPasswort, int& aAktSicher);
