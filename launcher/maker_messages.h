#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

// The maker's messages: one file "Msg" + "yyyy-mm-dd" + ".txt" per day in the data
// folder's "Mitteilungen", up to ten messages in each, restricted to federal states
// and modules; read flags per user.

// One message of a file.
struct tRecMitteilung {
    bool Gelesen = false;
    QDate Datum; // null: an empty position
    int Nummer = 0;
    QString Art;
    QString Modul;
    QString Text; // the text lines joined with "\n"
};

// The messages of the window, positions 1 to 100 (0 stays empty).
struct TMitteilungenTabelle {
    static constexpr int Max = 100;
    tRecMitteilung Eintrag[Max + 1];
    int Anzahl = 0;
};

// Allocated by the messages window while it is open; nullptr otherwise.
extern TMitteilungenTabelle* MitteilungenTabelle;

// A valid message file name: "Msg", a valid date "yyyy-mm-dd" in digits and ".txt"
// in any case; aDatum gets the date.
bool MitteilungDateinameGueltig(const QString& aName, QDate* aDatum = nullptr);

// The message files of PfadMitteilungen matching "Msg*.txt" without regard to
// case, in name order.
QStringList MitteilungDateienListen();

// Parses one file (a full path) into MitteilungenTabelle (window mode) or only
// counts; aAnzahl is the number of messages counted so far (at most 100 in all).
// Returns the number of unread messages of this file that pass the filters.
int MitteilungDateiEinlesen(const QString& aDatei, bool aNurZaehlen, bool aTvVorhanden, bool aOtVorhanden,
                            int& aAnzahl);

// Reads all message files; the number of unread messages that pass the filters.
// Window mode (aNurZaehlen false) clears and fills MitteilungenTabelle.
int MitteilungenEinlesen(bool aNurZaehlen, bool aTvVorhanden, bool aOtVorhanden);

// Newest day first, within a day by number; over all 100 positions.
void MitteilungenSortieren(TMitteilungenTabelle& aTabelle);

// The read flag in the per-user "Merkinfo.ini", section "MerkNachrichten", key
// "dd.mm.yyyy-k".
QString MitteilungSchluessel(const QDate& aDatum, int aNummer);
bool MitteilungGelesen(const QDate& aDatum, int aNummer);
// Raises Fehler when the file cannot be written.
void MitteilungGelesenSchreiben(const QDate& aDatum, int aNummer);

// "Automatisch" of section "Nachrichten" in "MerkenLokal.ini"; true when missing.
bool MitteilungenAutomatischLesen();
void MitteilungenAutomatischSchreiben(bool aWert);

// "Veranstaltung", "Schulung", "Update", "Information" for "V", "S", "U", "I".
QString MitteilungArtText(const QString& aArt);
// "Stundenplanung" for "Tv", "Abiturverwaltung" for "Ot" (exact).
QString MitteilungModulText(const QString& aModul);
