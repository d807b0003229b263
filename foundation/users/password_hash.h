#pragma once

#include <QString>

// The password hashes of the users file. New and changed passwords are stored as
// "pbkdf2-sha256$<iterations>$<salt>$<hash>": PBKDF2-HMAC-SHA256 over the password's
// UTF-8 bytes under a random 16-byte salt, salt and the 32-byte hash in Base64.
// Files of earlier versions hold the MD5 digest of the password's 7-bit ASCII
// characters (any other counting as "?") in 32 upper-case hexadecimal digits; such a
// value still signs in, and the sign-in replaces it by the salted form.

// The iteration count of new hashes, so that one check costs about 50 ms. Tests lower
// it; a check takes the count from the stored value.
quint32 PasswortHashIterationen();
void PasswortHashIterationenSetzen(quint32 aIterationen);

// The salted form, with a fresh salt.
QString PasswortHashErzeugen(const QString& aPasswort);
// The MD5 form of earlier versions.
QString AlterPasswortHash(const QString& aPasswort);
// A value in the MD5 form (exactly 32 upper-case hexadecimal digits).
bool IstAlterPasswortHash(const QString& aHash);
// The password matches the stored value of either form; a damaged or empty value
// matches no password.
bool PasswortHashPruefen(const QString& aHash, const QString& aPasswort);
// The password equals a plain one kept from a file of the older form, compared as the
// hash would compare it (its UTF-8 bytes) and in constant time.
bool PasswortKlartextPruefen(const QString& aKlartext, const QString& aPasswort);
// Empty or blanks only (every character one that shows nothing: spaces and separators
// of any kind, tabs, zero-width, format and other ignorable characters, the Braille
// blank, the Hangul fillers, combining marks with nothing to sit on): no password,
// whether typed for an account or a file, or kept from a file.
bool KeinPasswort(const QString& aPasswort);
