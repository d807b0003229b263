#pragma once

#include <QString>

// Shell folder numbers (CSIDL) that the suite asks for.
constexpr int CSIDL_PERSONAL = 5;       // the user's documents
constexpr int CSIDL_APPDATA = 26;       // application data (here the local one as well)
constexpr int CSIDL_LOCAL_APPDATA = 28; // local application data

// Path of the special folder with that CSIDL number, without trailing separator.
// Raises Fehler for a number the suite does not know or a folder that cannot be had.
QString SystemOrdnerPfad(int aCsidl);
// The user's documents folder; empty when it cannot be had.
QString EigeneDateienPfad();

// Deletes every file directly in the folder, hidden ones included; sub-folders are
// not entered and stay. With aOrdnerLoeschen the folder is then removed, which
// silently fails when it is not empty. A missing folder does nothing.
void VerzeichnisLeeren(const QString& aOrdner, bool aOrdnerLoeschen);
// Copies the file, replacing an existing target; 1 when copied, -1 when not. The
// target is replaced only by a complete copy, with the rights DateiAtomarSchreiben
// gives (those of the file it replaces), not the source's.
int DateiKopieren(const QString& aQuelle, const QString& aZiel);

// Value of the environment variable; empty when it is not set.
QString UmgebungsvariableLesen(const QString& aName);
// Replaces the first "%NAME%" of the text (the name compared without regard to
// case) by the variable's value; further pairs stay. A text without a pair of
// percent signs is returned unchanged.
QString UmgebungsvariableErsetzen(const QString& aText);

// The text ends with "\" or "/".
bool EndetMitPfadtrenner(const QString& aPfad);
// Removes one trailing "\" or "/"; other texts unchanged.
QString PfadtrennerEntfernen(const QString& aPfad);
