#pragma once

#include <QByteArray>
#include <QString>

#include "foundation/core/secure_bytes.h"

// The cryptographic building blocks of the encrypted container and the key store,
// on OpenSSL's libcrypto. Only ZufallsBytes and Pbkdf2Sha256 throw (`Fehler`);
// everything else reports failure by its result.

// Sizes of AES-256-GCM as every encrypted format here uses it.
inline constexpr int kSchluesselLaenge = 32;
inline constexpr int kNonceLaenge = 12;
inline constexpr int kTagLaenge = 16;

// aAnzahl bytes from the system's cryptographic random generator; throws
// "Zufallszahlen konnten nicht erzeugt werden." when it fails. 0 or less gives empty bytes.
QByteArray ZufallsBytes(int aAnzahl);

// Standard Base64 (RFC 4648 alphabet, "=" fill), without line breaks.
QString BytesZuBase64(const QByteArray& aBytes);
// Leading and trailing white space is ignored; any other character outside the
// alphabet gives empty bytes.
QByteArray Base64ZuBytes(const QString& aText);

// One AES-256-GCM operation. Encrypting writes the ciphertext to aAusgabe and the
// 16-byte tag to aTag; decrypting takes the tag from aTag and gives false (and empty
// output) when it does not match. False unless the key has 32, the nonce 12 and, when
// decrypting, the tag 16 bytes.
bool AesGcm(bool aVerschluesseln, const QByteArray& aSchluessel, const QByteArray& aNonce, const QByteArray& aAad,
            const QByteArray& aEingabe, QByteArray& aAusgabe, QByteArray& aTag);

// 32 bytes of PBKDF2-HMAC-SHA256 over the UTF-8 bytes of the password. Throws
// "PBKDF2 nicht verfuegbar." when the algorithm cannot be had and
// "PBKDF2 fehlgeschlagen." when the derivation fails (also for 0 iterations).
QByteArray Pbkdf2Sha256(const QString& aPasswort, const QByteArray& aSalt, quint32 aIterationen);

// HKDF-SHA256 (extract and expand) of aLaenge bytes; empty on failure.
QByteArray HkdfSha256(const QByteArray& aSchluessel, const QByteArray& aSalt, const QByteArray& aInfo,
                      int aLaenge = 32);

// HMAC-SHA256 (32 bytes); empty on failure.
QByteArray HmacSha256(const QByteArray& aSchluessel, const QByteArray& aDaten);

QByteArray Sha256(const QByteArray& aDaten);

// Compares in a time that does not depend on where the bytes differ.
bool BytesGleich(const QByteArray& a, const QByteArray& b);
