/*
 * Builds and opens "QRAX" containers. A random data key encrypts the plain text with AES-256-GCM.
 * That data key is wrapped by a key-encryption key, which comes from a password through PBKDF2 or
 * directly from a 32-byte raw key. An optional RSA-OAEP copy of the data key is added when
 * kContainerHerstellerKopie is set. The layout is a 28-byte fixed head, the wrapped key with its
 * nonce and tag, the optional Hersteller part, then the data nonce, ciphertext and tag. Creation
 * re-reads its own output through ContainerPruefen. Reading goes ContainerKopfLesen, then unwrap
 * by mode, then decrypt, and public functions turn exceptions into false.
 */
#include "foundation/crypto/file_container.h"

#include "foundation/crypto/crypto_primitives.h"
#include "foundation/crypto/maker_key.h"
#include "foundation/crypto/old_format.h"
#include "foundation/crypto/rsa_blob.h"
#include "foundation/files/atomic_file.h"

#include <QFile>
#include <QtEndian>

#include <exception>

namespace {

const char kMagic[] = "QRAX";
const quint8 kVersion = 1;
// The 28 bytes are 4 magic + 1 version + 1 flags + 2 reserved + 4 iterations + 16 salt.
const int kKopfFest = 28; // magic, version, flags, reserved, iterations, salt
const int kSaltLaenge = 16;
const int kIdLaenge = 8;
const quint32 kStandardIterationen = 600000;
// Plain text written by the reader is for this user only.
const int kKlartextModus = 0600;

// Process-wide iteration count for new password containers. ContainerIterationenSetzen changes it
// for every later write, while reading always takes the count from the head.
quint32 g_iterationen = kStandardIterationen;

// A view on a part of the container without copying it.
QByteArray teil(const QByteArray& daten, qint64 start, qint64 laenge) {
    // fromRawData neither copies nor owns, so the view is valid only while `daten` lives
    // unchanged.
    return QByteArray::fromRawData(daten.constData() + start, qsizetype(laenge));
}

QByteArray kopie(const QByteArray& b) {
    // Forces a deep copy, for example of a tag that AesGcm takes by non-const reference.
    return QByteArray(b.constData(), b.size());
}

void le16(QByteArray& b, quint16 v) {
    char buf[2];
    qToLittleEndian<quint16>(v, buf);
    b.append(buf, 2);
}

void le32(QByteArray& b, quint32 v) {
    char buf[4];
    qToLittleEndian<quint32>(v, buf);
    b.append(buf, 4);
}

// Unwraps the data key with the key-encryption key; bytes 0 to 27 are its additional data.
bool datenschluesselAuspacken(const QByteArray& daten, const TAesKopf& kopf, const QByteArray& kek,
                              QByteArray& datenschluessel) {
    QByteArray tag = kopie(kopf.TagK);
    // Succeeds only when the tag matches with the 28-byte head as additional data. A changed salt,
    // flag or iteration count therefore fails here.
    return AesGcm(false, kek, kopf.NonceK, teil(daten, 0, kKopfFest), kopf.Verpackt, datenschluessel, tag) &&
           datenschluessel.size() == kSchluesselLaenge;
}

// Decrypts the data part; its additional data are all bytes before the data nonce.
bool datenEntschluesseln(const QByteArray& daten, const TAesKopf& kopf, const QByteArray& datenschluessel,
                         QByteArray& klartext) {
    // The tag is the last 16 bytes, right after DatenLaenge bytes of ciphertext starting at
    // DatenStart.
    QByteArray tag = teil(daten, daten.size() - kTagLaenge, kTagLaenge);
    return AesGcm(false, datenschluessel, kopf.NonceD, teil(daten, 0, kopf.AadLaenge),
                  teil(daten, kopf.DatenStart, kopf.DatenLaenge), klartext, tag);
}

bool erzeugen(const QByteArray& aKlartext, const QString& aPasswort, bool aMitHerstellerKopie,
              const QByteArray& aSchluessel, QByteArray& aContainer) {
    QByteArray hersteller;
    if (aMitHerstellerKopie) {
        // Fetched before anything else, so a missing Hersteller key fails before random bytes are
        // drawn or PBKDF2 runs.
        hersteller = HerstellerSchluessel();
        if (hersteller.isEmpty())
            return false;
    }
    quint8 flags = aMitHerstellerKopie ? kContainerHerstellerKopie : 0;
    const bool roh = !aSchluessel.isEmpty();
    quint32 iterationen = g_iterationen;
    // A raw key sets kContainerRohschluessel and writes 0 iterations; readers use both to refuse
    // password mode.
    if (roh) {
        if (aSchluessel.size() != kSchluesselLaenge)
            return false;
        flags |= kContainerRohschluessel;
        iterationen = 0;
    }

    const QByteArray salt = ZufallsBytes(kSaltLaenge);
    const QByteArray nonceK = ZufallsBytes(kNonceLaenge);
    const QByteArray nonceD = ZufallsBytes(kNonceLaenge);
    QByteArray datenschluessel = ZufallsBytes(kSchluesselLaenge);
    BytesWischer wischerD(datenschluessel);
    // PBKDF2 runs here with the fresh salt. Both the key-encryption key and the data key are wiped
    // on every exit.
    QByteArray kek = roh ? kopie(aSchluessel) : Pbkdf2Sha256(aPasswort, salt, iterationen);
    BytesWischer wischerK(kek);

    QByteArray c;
    // 60 is the wrapped-key part (12 nonce + 32 key + 16 tag) and 10 is the id plus length field;
    // this only reserves space.
    c.reserve(kKopfFest + 60 + (aMitHerstellerKopie ? 10 + 512 : 0) + kNonceLaenge + aKlartext.size() + kTagLaenge);
    c.append(kMagic, 4);
    c.append(char(kVersion));
    c.append(char(flags));
    // Two reserved zero bytes put the iteration count at offset 8, where ContainerKopfLesen reads
    // it.
    c.append(2, '\0');
    le32(c, iterationen);
    c.append(salt);

    QByteArray verpackt, tagK;
    // At this point c holds exactly the 28 fixed bytes, and they become the additional data of the
    // key wrap.
    if (!AesGcm(true, kek, nonceK, c, datenschluessel, verpackt, tagK))
        return false;
    c.append(nonceK);
    c.append(verpackt);
    c.append(tagK);

    if (aMitHerstellerKopie) {
        const QByteArray kopieRsa = RsaOaep(true, hersteller, kRsaPublicBlob, datenschluessel);
        // The length is stored in 16 bits, so a copy over 65535 bytes cannot be written.
        if (kopieRsa.isEmpty() || kopieRsa.size() > 0xFFFF)
            return false;
        c.append(SchluesselId(hersteller));
        le16(c, quint16(kopieRsa.size()));
        c.append(kopieRsa);
    }

    // h is the additional-data length of the data part, the same value ContainerKopfLesen later
    // records as AadLaenge.
    const qsizetype h = c.size();
    c.append(nonceD);
    QByteArray chiffre, tagD;
    if (!AesGcm(true, datenschluessel, nonceD, teil(c, 0, h), aKlartext, chiffre, tagD))
        return false;
    c.append(chiffre);
    c.append(tagD);

    // Nothing leaves here that does not read back as the plain text.
    if (!ContainerPruefen(c, kek, aKlartext))
        return false;
    aContainer = c;
    return true;
}

bool entschluesseln(const QByteArray& aDaten, int aModus, const QByteArray& aSchluessel, const QString& aPasswort,
                    QByteArray& aKlartext) {
    TAesKopf kopf;
    if (!ContainerKopfLesen(aDaten, kopf))
        return false;
    QByteArray datenschluessel;
    BytesWischer wischerD(datenschluessel);
    switch (aModus) {
    case kContainerModusPasswort: {
        // Password mode needs a head without the raw-key flag and with a non-zero count. A raw-key
        // container therefore never gets its key derived from a password.
        if ((kopf.Flags & kContainerRohschluessel) || kopf.Iterationen == 0)
            return false;
        // Iterationen was capped in ContainerKopfLesen, which bounds the time this derivation can
        // take.
        QByteArray kek = Pbkdf2Sha256(aPasswort, kopf.Salt, kopf.Iterationen);
        BytesWischer wischerK(kek);
        if (!datenschluesselAuspacken(aDaten, kopf, kek, datenschluessel))
            return false;
        break;
    }
    case kContainerModusSchluessel:
        if (!(kopf.Flags & kContainerRohschluessel) || aSchluessel.size() != kSchluesselLaenge)
            return false;
        if (!datenschluesselAuspacken(aDaten, kopf, aSchluessel, datenschluessel))
            return false;
        break;
    case kContainerModusHersteller: {
        if (!(kopf.Flags & kContainerHerstellerKopie))
            return false;
        // The public half of the given private key must give the id stored in the head before RSA
        // decryption is tried.
        const QByteArray oeffentlich = OeffentlichenSchluesselErmitteln(aSchluessel);
        if (oeffentlich.isEmpty() || SchluesselId(oeffentlich) != kopf.Id)
            return false;
        datenschluessel = RsaOaep(false, aSchluessel, kRsaPrivateBlob, kopf.Hersteller);
        if (datenschluessel.size() != kSchluesselLaenge)
            return false;
        break;
    }
    default:
        return false;
    }
    // All three modes arrive here with a 32-byte data key, and wischerD wipes it afterwards.
    return datenEntschluesseln(aDaten, kopf, datenschluessel, aKlartext);
}

bool schreibenAusDatei(const QString& aQuelle, const QString& aZiel, const QString& aPasswort, bool aMitHerstellerKopie,
                       const QByteArray& aSchluessel) {
    QByteArray klartext;
    BytesWischer wischer(klartext);
    if (!DateiGanzLesen(aQuelle, klartext))
        return false;
    return ContainerSchreiben(klartext, aZiel, aPasswort, aMitHerstellerKopie, aSchluessel);
}

} // namespace

quint32 ContainerIterationen() {
    return g_iterationen;
}

void ContainerIterationenSetzen(quint32 aIterationen) {
    g_iterationen = aIterationen;
}

bool ContainerErzeugen(const QByteArray& aKlartext, const QString& aPasswort, bool aMitHerstellerKopie,
                       const QByteArray& aSchluessel, QByteArray& aContainer) {
    // Cleared first so a failure or a throw leaves empty output.
    aContainer = QByteArray();
    try {
        return erzeugen(aKlartext, aPasswort, aMitHerstellerKopie, aSchluessel, aContainer);
    } catch (const std::exception&) {
        return false;
    }
}

bool ContainerSchreiben(const QByteArray& aKlartext, const QString& aZiel, const QString& aPasswort,
                        bool aMitHerstellerKopie, const QByteArray& aSchluessel, int aModus) {
    QByteArray container;
    return ContainerErzeugen(aKlartext, aPasswort, aMitHerstellerKopie, aSchluessel, container) &&
           DateiAtomarSchreiben(container, aZiel, aModus);
}

bool ContainerSchreiben(const QString& aQuelle, const QString& aZiel, const QString& aPasswort,
                        bool aMitHerstellerKopie, const QByteArray& aSchluessel) {
    // Refused before the source is read.
    if (aMitHerstellerKopie && !HerstellerSchluesselVorhanden())
        return false;
    // A key of the wrong length is refused before reading; an empty key means the password form.
    if (!aSchluessel.isEmpty() && aSchluessel.size() != kSchluesselLaenge)
        return false;
    try {
        return schreibenAusDatei(aQuelle, aZiel, aPasswort, aMitHerstellerKopie, aSchluessel);
    } catch (const std::exception&) {
        return false;
    }
}

bool DateiVerschluesseln(const QString& aQuelle, const QString& aZiel, const QString& aPasswort,
                         bool aMitHerstellerKopie) {
    // An empty key selects the password form in the common writer.
    return ContainerSchreiben(aQuelle, aZiel, aPasswort, aMitHerstellerKopie, QByteArray());
}

bool DateiVerschluesseln(const QByteArray& aKlartext, const QString& aZiel, const QString& aPasswort,
                         bool aMitHerstellerKopie, int aModus) {
    return ContainerSchreiben(aKlartext, aZiel, aPasswort, aMitHerstellerKopie, QByteArray(), aModus);
}

bool DateiMitSchluesselVerschluesseln(const QString& aQuelle, const QString& aZiel, const QByteArray& aSchluessel,
                                      bool aMitHerstellerKopie) {
    // An empty key would select the password form in the common writer.
    if (aSchluessel.size() != kSchluesselLaenge)
        return false;
    return ContainerSchreiben(aQuelle, aZiel, QString(), aMitHerstellerKopie, aSchluessel);
}

bool DateiMitSchluesselVerschluesseln(const QByteArray& aKlartext, const QString& aZiel, const QByteArray& aSchluessel,
                                      bool aMitHerstellerKopie, int aModus) {
    if (aSchluessel.size() != kSchluesselLaenge)
        return false;
    return ContainerSchreiben(aKlartext, aZiel, QString(), aMitHerstellerKopie, aSchluessel, aModus);
}

bool ContainerEntschluesseln(const QByteArray& aContainer, int aModus, const QByteArray& aSchluessel,
                             const QString& aPasswort, QByteArray& aKlartext) {
    // aKlartext is touched only at the end: it may be the container itself.
    QByteArray klartext;
    bool ok = false;
    try {
        // entschluesseln can throw from Pbkdf2Sha256. The catch turns that into false, and the
        // partial plain text is wiped below.
        ok = entschluesseln(aContainer, aModus, aSchluessel, aPasswort, klartext);
    } catch (const std::exception&) {
        ok = false;
    }
    if (!ok) {
        BytesLoeschen(klartext);
        aKlartext = QByteArray();
        return false;
    }
    aKlartext = std::move(klartext);
    return true;
}

bool ContainerLesen(const QString& aQuelle, QByteArray& aKlartext, int aModus, const QByteArray& aSchluessel,
                    const QString& aPasswort) {
    // Wiped at the start so no false return leaves earlier plain text in the output.
    BytesLoeschen(aKlartext);
    try {
        QByteArray daten;
        if (!DateiGanzLesen(aQuelle, daten))
            return false;
        return ContainerEntschluesseln(daten, aModus, aSchluessel, aPasswort, aKlartext);
    } catch (const std::exception&) {
        return false;
    }
}

bool ContainerLesen(const QString& aQuelle, const QString& aZiel, int aModus, const QByteArray& aSchluessel,
                    const QString& aPasswort) {
    QByteArray klartext;
    BytesWischer wischer(klartext);
    return ContainerLesen(aQuelle, klartext, aModus, aSchluessel, aPasswort) &&
           DateiAtomarSchreiben(klartext, aZiel, kKlartextModus);
}

bool DateiEntschluesseln(const QString& aQuelle, QByteArray& aKlartext, const QString& aPasswort) {
    // Only the first six bytes decide. A raw-key container is refused because no key is given.
    // Anything without the magic, including a file that cannot be opened, goes to the old-format
    // reader.
    switch (ContainerArtErmitteln(aQuelle)) {
    case kPasswortContainer:
        return ContainerLesen(aQuelle, aKlartext, kContainerModusPasswort, QByteArray(), aPasswort);
    case kSchluesselContainer:
        BytesLoeschen(aKlartext);
        return false;
    default: {
        BytesLoeschen(aKlartext);
        QByteArray daten;
        if (!DateiGanzLesen(aQuelle, daten))
            return false;
        return AltformatEntschluesseln(daten, aPasswort, aKlartext);
    }
    }
}

bool DateiEntschluesseln(const QString& aQuelle, const QString& aZiel, const QString& aPasswort) {
    QByteArray klartext;
    BytesWischer wischer(klartext);
    return DateiEntschluesseln(aQuelle, klartext, aPasswort) && DateiAtomarSchreiben(klartext, aZiel, kKlartextModus);
}

bool DateiMitSchluesselEntschluesseln(const QString& aQuelle, QByteArray& aKlartext, const QByteArray& aSchluessel) {
    if (aSchluessel.size() != kSchluesselLaenge) {
        BytesLoeschen(aKlartext);
        return false;
    }
    return ContainerLesen(aQuelle, aKlartext, kContainerModusSchluessel, aSchluessel, QString());
}

bool DateiMitSchluesselEntschluesseln(const QString& aQuelle, const QString& aZiel, const QByteArray& aSchluessel) {
    if (aSchluessel.size() != kSchluesselLaenge)
        return false;
    return ContainerLesen(aQuelle, aZiel, kContainerModusSchluessel, aSchluessel, QString());
}

int ContainerArtErmitteln(const QString& aDatei) {
    QFile f(aDatei);
    if (!f.open(QIODevice::ReadOnly))
        return kKeinContainer;
    // Byte 5 is the flags byte. The version at byte 4 is checked only by ContainerKopfLesen, not
    // here.
    const QByteArray anfang = f.read(6);
    if (anfang.size() < 6 || !anfang.startsWith(kMagic))
        return kKeinContainer;
    return (quint8(anfang.at(5)) & kContainerRohschluessel) ? kSchluesselContainer : kPasswortContainer;
}

bool ContainerKopfLesen(const QByteArray& aDaten, TAesKopf& aKopf) {
    const qint64 groesse = aDaten.size();
    // Below 28 bytes even the fixed head is missing.
    if (groesse < kKopfFest)
        return false;
    if (!aDaten.startsWith(kMagic) || quint8(aDaten.at(4)) != kVersion)
        return false;
    TAesKopf k;
    k.Flags = quint8(aDaten.at(5));
    k.Iterationen = qFromLittleEndian<quint32>(aDaten.constData() + 8);
    // Checked before any key derivation, so a head cannot demand an unbounded PBKDF2 run.
    if (k.Iterationen > kContainerMaxIterationen)
        return false;

    qint64 pos = 12;
    // Copies laenge bytes from pos and advances, failing when fewer remain. Comparing with groesse
    // - pos avoids overflow of pos + laenge.
    const auto nimm = [&](qint64 laenge, QByteArray& feld) {
        if (laenge > groesse - pos)
            return false;
        feld = QByteArray(aDaten.constData() + pos, qsizetype(laenge));
        pos += laenge;
        return true;
    };
    if (!nimm(kSaltLaenge, k.Salt) || !nimm(kNonceLaenge, k.NonceK) || !nimm(kSchluesselLaenge, k.Verpackt) ||
        !nimm(kTagLaenge, k.TagK))
        return false;
    // The Hersteller part is an 8-byte id, a 16-bit little-endian length, then that many RSA
    // bytes.
    if (k.Flags & kContainerHerstellerKopie) {
        if (!nimm(kIdLaenge, k.Id) || groesse - pos < 2)
            return false;
        const quint16 l = qFromLittleEndian<quint16>(aDaten.constData() + pos);
        pos += 2;
        if (!nimm(l, k.Hersteller))
            return false;
    }
    // The additional data of the data part end here, just before the data nonce.
    k.AadLaenge = pos;
    if (!nimm(kNonceLaenge, k.NonceD))
        return false;
    k.DatenStart = pos;
    // Take a 200-byte container without a Hersteller part: salt, key part and nonce bring pos from
    // 12 to 100. So DatenLaenge = 200 - 100 - 16 = 84, and a negative result means the container
    // is too short.
    k.DatenLaenge = groesse - k.DatenStart - kTagLaenge;
    if (k.DatenLaenge < 0)
        return false;
    aKopf = k;
    return true;
}

bool ContainerPruefen(const QByteArray& aDaten, const QByteArray& aKek, const QByteArray& aKlartext) {
    try {
        TAesKopf kopf;
        // The length is checked first, so a mismatch costs no decryption.
        if (!ContainerKopfLesen(aDaten, kopf) || kopf.DatenLaenge != aKlartext.size())
            return false;
        QByteArray datenschluessel, klartext;
        BytesWischer wischerD(datenschluessel);
        BytesWischer wischerK(klartext);
        // Decrypts the fresh container fully with the same key-encryption key and compares the
        // result in constant time with the input.
        return datenschluesselAuspacken(aDaten, kopf, aKek, datenschluessel) &&
               datenEntschluesseln(aDaten, kopf, datenschluessel, klartext) && BytesGleich(klartext, aKlartext);
    } catch (const std::exception&) {
        return false;
    }
}
