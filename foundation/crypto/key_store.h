#pragma once

#include <QByteArray>
#include <QString>

// The per-user key store: protects small secrets (the automatic-backup key, a stored
// password) so that only the same user on the same machine can read them again.
//
// A 32-byte master key lives in "Taveno/Schluesselspeicher.bin" below the user's own
// configuration folder (folder 0700, file 0600, both owned by the user; anything else
// is refused, never replaced). It is made on first use, race-free. The wrapping key is
// derived from it and the machine id with HKDF-SHA256; protection is AES-256-GCM with
// the installation's entropy text as additional data, stored as Base64.
//
// The entropy text is the value "SchluesselEntropie" of "Standardwerte.ini"; without
// it nothing is protected or unprotected.

extern const QString kSchluesselEntropieSchluessel; // "SchluesselEntropie"

// Empty input gives an empty text; a failure gives an empty text, too.
QString SchluesselSchuetzen(const QByteArray& aDaten);

// Empty bytes for an empty text, invalid Base64, and anything that does not unprotect
// (another user, another machine, another entropy text, no master key).
QByteArray SchluesselEntschuetzen(const QString& aText);

// HMAC-SHA256 under a key derived from the master key (and the machine id), for texts
// such as the sign-in token that only this user on this machine may produce. Empty
// when the key store cannot be used.
QByteArray SchluesselspeicherHmac(const QByteArray& aDaten);

// The file of the master key; empty when the user has no configuration folder.
QString SchluesselspeicherDatei();
