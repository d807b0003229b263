#pragma once

#include <QByteArray>
#include <QString>

// RSA keys in the byte layout of CNG key blobs, so that a key id (SHA-256 over the
// public blob) stays the same wherever the key is kept. All integers of the header
// are 32-bit little-endian, the numbers big-endian:
//   public  "RSA1": magic, bit length, exponent length, modulus length, 0, 0; e, n
//   private "RSA2": magic, bit length, lengths of e, n, p and q; e, n, p, q
// The private exponent and the CRT values are computed from e, p and q when used.

extern const QString kRsaPublicBlob;  // "RSAPUBLICBLOB"
extern const QString kRsaPrivateBlob; // "RSAPRIVATEBLOB"

// RSA-OAEP with SHA-256 (also for MGF1) and no label under a key blob of the kind
// aBlobArt. Encrypting works with either kind, decrypting needs the private blob.
// Empty on any failure.
QByteArray RsaOaep(bool aVerschluesseln, const QByteArray& aSchluesselBlob, const QString& aBlobArt,
                   const QByteArray& aEingabe);

// The public blob of a private blob; empty on failure.
QByteArray OeffentlichenSchluesselErmitteln(const QByteArray& aPrivat);

// The first 8 bytes of SHA-256 over the public key blob.
QByteArray SchluesselId(const QByteArray& aOeffentlich);

// A new key pair as a private blob (public exponent 65537); empty on failure.
QByteArray RsaPrivatBlobErzeugen(int aBits = 3072);
