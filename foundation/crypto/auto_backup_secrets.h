#pragma once

#include <QByteArray>
#include <QString>

// The secrets of a module's automatic backups in "MerkenLokal.ini", section
// aSektion ("AutosicherOt", "AutosicherTv", "AutosicherSe"): a per-user 32-byte
// key protected by the key store, and a password kept scrambled for when that key
// cannot be had. Nothing here shows a box.

// "AesSchluessel_" followed by the user name (the variable "USERNAME", else the
// login name).
QString AutosicherungSchluesselName();

// The per-user backup key, or empty bytes. A stored key is only ever read: when it
// does not unprotect (another user or machine, a damaged entry) the result is empty
// and the entry stays. Only when no key is stored and aErzeugen is set, 32 random
// bytes are made, protected and stored.
void AutosicherungSchluessel(const QString& aSektion, bool aErzeugen, QByteArray& aSchluessel);

// The automatic-backup password: the stored one, or 32 random bytes in Base64, made
// and stored scrambled when none (or none readable) is stored. Empty when it could
// not be stored.
void AutosicherungPasswort(const QString& aSektion, QString& aPasswort);
