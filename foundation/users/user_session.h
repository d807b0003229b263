#pragma once

#include <QString>

// The signed-in user of this program and the sign-in token that lets the user
// move between the suite's programs for an hour without signing in again.
//
// The token ("UserToken.json" in the per-user folder) keeps its members
// "username", "hash", "timestamp"; its hash is an HMAC-SHA256 under the user's
// key-store key over the name, the time stamp and the installation's sign-in
// text, so only this user on this machine can produce a valid token.
class TUserSession {
public:
    QString FUserName;  // empty before sign-in
    QString FTimeStamp; // "yyyy-mm-ddThh:nn:ss.zzz", local time
    QString FHash;
    QString FUserToken;
    int FUserRight = 0; // on the running module's open project: 1 read, 2 edit

    // A fresh token for FUserName at the clock's now.
    void ErzeugeUserToken();
    // FUserToken is a token of FUserName with a valid hash, fewer than 60 whole
    // minutes away from now in either direction; a time stamp that cannot be read
    // is refused. On success FTimeStamp holds the token's time stamp.
    bool PruefeUserToken();
};

// The process-wide session: exists for the whole run, before anything else.
extern TUserSession Benutzersitzung;

// The token's hash of a user name and time stamp (64 upper-case hexadecimal
// digits); empty when the key store cannot be used.
QString UserTokenHash(const QString& aName, const QString& aZeitstempel);

// The key of the sign-in text in "Standardwerte.ini".
extern const QString kAnmeldetextSchluessel; // "Anmeldetext"

// The one-line files "LastUser.txt" and "UserToken.json": written in UTF-8 with a
// line break, read as their first line in the encoding found (UTF-8, else ANSI);
// an empty text when the file is missing or empty. Writing raises Fehler on failure.
void LetztenBenutzerSpeichern(const QString& aText, const QString& aDatei);
void UserTokenSpeichern(const QString& aText, const QString& aDatei);
QString LetztenBenutzerLesen(const QString& aDatei);
QString UserTokenLesen(const QString& aDatei);

// Checks one sign-in attempt against the process-wide users, logs it (events
// 100 to 102) and shows the error box of a failure. On success
// Benutzersitzung.FUserName holds the user's stored name, and a password hash of
// the MD5 form of earlier versions is replaced by the salted form. A user stored with
// an empty password never signs in with it; an administrator of that kind signs in
// with the installation's default user password and is told to set one.
bool AnmeldungPruefen(const QString& aName, const QString& aPasswort);
