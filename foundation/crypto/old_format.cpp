/*
 * Scrambles and unscrambles the older format with a byte stream cipher keyed by the password. A
 * hash of the password's UTF-16LE bytes gives the multiplier of Strom; each byte is XORed with the
 * high byte of a 16-bit state, and the state then advances with the plain byte, so both directions
 * must process the same bytes in the same order. The 64-byte check block runs through the stream
 * first, so every data byte depends on it, and decryption stops before the data when the block
 * does not match.
 */
#include "foundation/crypto/old_format.h"

#include "foundation/crypto/crypto_primitives.h"
#include "foundation/files/atomic_file.h"

#include <QCryptographicHash>

namespace {

// The constants of the format; every program of the suite must use the same.
const quint32 kHashStart = 0x2F6B9D31;
const int kHashVerschiebung = 5;
const quint32 kModul = 65521;
const quint16 kZustandStart = 0xC35A;
const quint16 kSummand = 0x3B17;

const int kPruefblockLaenge = 64;
const int kNurEigentuemerModus = 0600;

// Low byte, then high byte, of each UTF-16 code unit; the 32 hex characters of the check block
// become 64 bytes.
QByteArray utf16le(const QString& text) {
    QByteArray b;
    b.reserve(text.size() * 2);
    for (const QChar ch : text) {
        b.append(char(ch.unicode() & 0xFF));
        b.append(char(ch.unicode() >> 8));
    }
    return b;
}

quint32 multiplikator(const QString& passwort) {
    QByteArray bytes = utf16le(passwort);
    BytesWischer wischer(bytes);
    quint32 hash = kHashStart;
    for (const char b : bytes)
        hash = hash ^ (hash << kHashVerschiebung) ^ quint8(b);
    // Reduced to the range 1 to 65521, so the multiplier is never zero.
    return hash % kModul + 1;
}

QByteArray pruefblock(const QString& passwort) {
    QByteArray utf8 = passwort.toUtf8();
    BytesWischer wischer(utf8);
    const QByteArray hex = QCryptographicHash::hash(utf8, QCryptographicHash::Md5).toHex();
    return utf16le(QString::fromLatin1(hex));
}

class Strom {
public:
    explicit Strom(const QString& passwort) : m_k(multiplikator(passwort)) {}

    char verschluesseln(char klar) {
        const quint8 p = quint8(klar);
        const quint8 c = p ^ quint8(m_s >> 8);
        weiter(p);
        return char(c);
    }
    char entschluesseln(char chiffre) {
        const quint8 p = quint8(chiffre) ^ quint8(m_s >> 8);
        weiter(p);
        return char(p);
    }

private:
    // Example: with the state 0xC35A and the plain byte 0x06, (0x06 + 0x5A) % 256 = 0x60, and the
    // new state is 0x60 * m_k + 0x3B17, cut to 16 bits.
    void weiter(quint8 p) { m_s = quint16(((p + m_s) % 256) * m_k + kSummand); }

    quint32 m_k;
    quint16 m_s = kZustandStart;
};

} // namespace

QByteArray AltformatVerschluesseln(const QByteArray& aKlartext, const QString& aPasswort) {
    Strom strom(aPasswort);
    QByteArray result;
    result.reserve(kPruefblockLaenge + aKlartext.size());
    for (const char b : pruefblock(aPasswort))
        result.append(strom.verschluesseln(b));
    for (const char b : aKlartext)
        result.append(strom.verschluesseln(b));
    return result;
}

bool AltformatEntschluesseln(const QByteArray& aDaten, const QString& aPasswort, QByteArray& aKlartext) {
    if (aDaten.size() < kPruefblockLaenge) {
        aKlartext = QByteArray();
        return false;
    }
    Strom strom(aPasswort);
    QByteArray block(kPruefblockLaenge, Qt::Uninitialized);
    for (int i = 0; i < kPruefblockLaenge; ++i)
        block[i] = strom.entschluesseln(aDaten.at(i));
    if (block != pruefblock(aPasswort)) {
        aKlartext = QByteArray();
        return false;
    }
    QByteArray klartext(aDaten.size() - kPruefblockLaenge, Qt::Uninitialized);
    char* ziel = klartext.data();
    for (qsizetype i = kPruefblockLaenge; i < aDaten.size(); ++i)
        *ziel++ = strom.entschluesseln(aDaten.at(i));
    aKlartext = std::move(klartext);
    return true;
}

bool AltformatVerarbeiten(const QString& aQuelle, const QString& aZiel, const QString& aPasswort,
                          bool aVerschluesseln) {
    QByteArray daten;
    if (aVerschluesseln) {
        // Set up before the read, so the plain bytes are wiped on leaving, even when reading
        // fails.
        BytesWischer wischer(daten);
        if (!DateiGanzLesen(aQuelle, daten))
            return false;
        return DateiAtomarSchreiben(AltformatVerschluesseln(daten, aPasswort), aZiel);
    }
    if (!DateiGanzLesen(aQuelle, daten))
        return false;
    // The decrypted bytes are wiped on leaving, after they were written with owner-only mode.
    QByteArray klartext;
    BytesWischer wischer(klartext);
    return AltformatEntschluesseln(daten, aPasswort, klartext) &&
           DateiAtomarSchreiben(klartext, aZiel, kNurEigentuemerModus);
}
