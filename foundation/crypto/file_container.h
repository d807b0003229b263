#pragma once

#include <QByteArray>
#include <QString>

// The encrypted file container of year groups, backups and timetable projects:
// AES-256-GCM under a random data key; the data key wrapped under a key-encryption key
// from a password (PBKDF2-HMAC-SHA256) or a raw 32-byte key, and optionally a second
// time under the maker's RSA key. Everything before the data nonce is authenticated
// with the data, so a changed header makes the file unreadable.
//
// Layout (integers little-endian):
//   0 "QRAX" | 4 version 1 | 5 flags | 6 two zero bytes | 8 iterations (u32) | 12 salt (16)
//   28 key nonce (12) | 40 wrapped data key (32) | 72 key tag (16)
//   with the maker copy: 88 key id (8) | 96 length L (u16) | 98 RSA-OAEP copy (L)
//   H data nonce (12) | H+12 ciphertext (as long as the plain file) | end-16 data tag (16)
// The wrapping authenticates bytes 0 to 27, the data bytes 0 to H-1.
//
// Every function reports failure by its result; nothing here shows a message, and a
// wrong password looks like a damaged file. A failed write leaves the target as it was;
// a failed read never touches the target.

// Flags of the container.
const quint8 kContainerHerstellerKopie = 1; // a maker copy of the data key follows the key tag
const quint8 kContainerRohschluessel = 2;   // the key-encryption key is a raw key

// Modes of ContainerLesen.
const int kContainerModusPasswort = 0;
const int kContainerModusSchluessel = 1;
const int kContainerModusHersteller = 2; // aSchluessel holds the maker's private key blob

// Kinds given by ContainerArtErmitteln.
const int kKeinContainer = 0;
const int kPasswortContainer = 1;
const int kSchluesselContainer = 2;

// Iteration counts above this are refused when reading.
const quint32 kContainerMaxIterationen = 10000000;

// The parsed header.
struct TAesKopf {
    quint8 Flags = 0;
    quint32 Iterationen = 0;
    QByteArray Salt, NonceK, Verpackt, TagK, Id, Hersteller, NonceD;
    qint64 AadLaenge = 0;   // H: the bytes before the data nonce
    qint64 DatenStart = 0;  // H + 12
    qint64 DatenLaenge = 0; // length of the ciphertext
};

// The PBKDF2 iteration count the writer uses for passwords (600000). Tests lower it;
// the reader always takes the count from the header.
quint32 ContainerIterationen();
void ContainerIterationenSetzen(quint32 aIterationen);

// The common writer: a non-empty aSchluessel selects the raw-key form (it must have
// 32 bytes), else the password is used. The finished container is decrypted again and
// compared with the plain bytes before it replaces aZiel.
bool ContainerSchreiben(const QString& aQuelle, const QString& aZiel, const QString& aPasswort,
                        bool aMitHerstellerKopie, const QByteArray& aSchluessel);
// The same from plain bytes in memory; aModus as for DateiAtomarSchreiben (0600 for a
// file only its user may read, -1 keeps the mode of the file it replaces).
bool ContainerSchreiben(const QByteArray& aKlartext, const QString& aZiel, const QString& aPasswort,
                        bool aMitHerstellerKopie, const QByteArray& aSchluessel, int aModus = -1);
// Builds and checks the container bytes without writing a file.
bool ContainerErzeugen(const QByteArray& aKlartext, const QString& aPasswort, bool aMitHerstellerKopie,
                       const QByteArray& aSchluessel, QByteArray& aContainer);

bool DateiVerschluesseln(const QString& aQuelle, const QString& aZiel, const QString& aPasswort,
                         bool aMitHerstellerKopie);
bool DateiVerschluesseln(const QByteArray& aKlartext, const QString& aZiel, const QString& aPasswort,
                         bool aMitHerstellerKopie, int aModus = -1);
// False unless the key has exactly 32 bytes.
bool DateiMitSchluesselVerschluesseln(const QString& aQuelle, const QString& aZiel, const QByteArray& aSchluessel,
                                      bool aMitHerstellerKopie);
bool DateiMitSchluesselVerschluesseln(const QByteArray& aKlartext, const QString& aZiel, const QByteArray& aSchluessel,
                                      bool aMitHerstellerKopie, int aModus = -1);

// The common reader, by mode (kContainerModus...; other modes give false). The plain
// file is written to aZiel (mode 0600, replacing it) only after the data tag checked out.
bool ContainerLesen(const QString& aQuelle, const QString& aZiel, int aModus, const QByteArray& aSchluessel,
                    const QString& aPasswort);
// The same into memory; aKlartext is left empty on failure.
bool ContainerLesen(const QString& aQuelle, QByteArray& aKlartext, int aModus, const QByteArray& aSchluessel,
                    const QString& aPasswort);
bool ContainerEntschluesseln(const QByteArray& aContainer, int aModus, const QByteArray& aSchluessel,
                             const QString& aPasswort, QByteArray& aKlartext);

// Any encrypted file by password: a password container, or a file of the older
// scrambled format; a raw-key container gives false.
bool DateiEntschluesseln(const QString& aQuelle, const QString& aZiel, const QString& aPasswort);
bool DateiEntschluesseln(const QString& aQuelle, QByteArray& aKlartext, const QString& aPasswort);
// A raw-key container; false unless the key has 32 bytes.
bool DateiMitSchluesselEntschluesseln(const QString& aQuelle, const QString& aZiel, const QByteArray& aSchluessel);
bool DateiMitSchluesselEntschluesseln(const QString& aQuelle, QByteArray& aKlartext, const QByteArray& aSchluessel);

// kKeinContainer (fewer than 6 bytes, unreadable, no magic), kPasswortContainer or
// kSchluesselContainer; reads the first 6 bytes only, the version is not looked at.
int ContainerArtErmitteln(const QString& aDatei);

// Parses and checks the header; aKopf is set only when it is accepted.
bool ContainerKopfLesen(const QByteArray& aDaten, TAesKopf& aKopf);

// Decrypts container bytes with the key-encryption key and compares with the plain bytes.
bool ContainerPruefen(const QByteArray& aDaten, const QByteArray& aKek, const QByteArray& aKlartext);
