#pragma once

#include <QByteArray>
#include <QString>

// The older password-scrambled format: no header; the plain content is a 64-byte check
// block (the MD5 digest of the password's UTF-8 bytes as 32 lower-case hexadecimal
// characters in UTF-16LE) followed by the file, scrambled by a byte stream cipher
// whose multiplier comes from a hash of the password. It protects nothing against a
// determined reader and is kept only so that such files can still be opened.

// Both directions between files: encrypting scrambles aQuelle into aZiel; decrypting
// writes the plain file to aZiel (mode 0600) only when the check block matches the
// password. A wrong password and a file that is not of this format look the same.
bool AltformatVerarbeiten(const QString& aQuelle, const QString& aZiel, const QString& aPasswort, bool aVerschluesseln);

// The same in memory.
QByteArray AltformatVerschluesseln(const QByteArray& aKlartext, const QString& aPasswort);
// False (and empty bytes) for fewer than 64 bytes or a check block of another password.
bool AltformatEntschluesseln(const QByteArray& aDaten, const QString& aPasswort, QByteArray& aKlartext);
