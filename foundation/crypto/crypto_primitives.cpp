/*
 * Wraps libcrypto for random bytes, Base64, AES-256-GCM, PBKDF2, HKDF, HMAC, SHA-256 and
 * constant-time comparison. AesGcm runs a fixed order on one cipher context: init with key and
 * nonce, feed the additional data, feed the data, then finish. Encrypting reads the tag after
 * finishing; decrypting sets it before. OpenSSL objects are held by unique_ptr with custom
 * deleters, so every early return frees them. Result buffers of random bytes, derived keys and AES
 * output are wiped on failure.
 */
#include "foundation/crypto/crypto_primitives.h"

#include "foundation/core/error.h"

#include <openssl/core_names.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/kdf.h>
#include <openssl/params.h>
#include <openssl/rand.h>

#include <limits>
#include <memory>

namespace {

// Deleters for std::unique_ptr, so the contexts and the fetched KDF are freed on every return
// path, including throws.
struct CipherCtxFree {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
struct KdfFree {
    void operator()(EVP_KDF* k) const { EVP_KDF_free(k); }
};
struct KdfCtxFree {
    void operator()(EVP_KDF_CTX* c) const { EVP_KDF_CTX_free(c); }
};

// EVP takes int lengths; larger inputs go through in pieces.
const qsizetype kStueck = 1 << 30;

// OpenSSL takes unsigned char pointers, some of them non-const; this gives one into the array's
// data without copying it.
unsigned char* bytes(const QByteArray& b) {
    return reinterpret_cast<unsigned char*>(const_cast<char*>(b.constData()));
}

// Feeds aEingabe through the cipher in pieces; aZiel must have room for all of it.
bool cipherUpdate(EVP_CIPHER_CTX* ctx, bool verschluesseln, const QByteArray& aEingabe, unsigned char* aZiel) {
    qsizetype pos = 0;
    while (pos < aEingabe.size()) {
        // Pieces are at most kStueck (2^30) bytes: a 2.5 GiB input goes through as 1 GiB, 1 GiB
        // and 0.5 GiB, each written at the same offset in aZiel as in the input.
        const int n = int(std::min(kStueck, aEingabe.size() - pos));
        int out = 0;
        const unsigned char* in = bytes(aEingabe) + pos;
        const int ok = verschluesseln ? EVP_EncryptUpdate(ctx, aZiel + pos, &out, in, n)
                                      : EVP_DecryptUpdate(ctx, aZiel + pos, &out, in, n);
        // GCM is a stream mode, so each piece must yield exactly as many bytes as it took; any
        // other count is treated as failure.
        if (ok != 1 || out != n)
            return false;
        pos += n;
    }
    return true;
}

bool aadUpdate(EVP_CIPHER_CTX* ctx, bool verschluesseln, const QByteArray& aAad) {
    qsizetype pos = 0;
    while (pos < aAad.size()) {
        const int n = int(std::min(kStueck, aAad.size() - pos));
        int out = 0;
        const unsigned char* in = bytes(aAad) + pos;
        // A null output pointer makes OpenSSL take these bytes as additional data, authenticated
        // but not encrypted. They must come before the data, so aesGcm calls this first.
        const int ok = verschluesseln ? EVP_EncryptUpdate(ctx, nullptr, &out, in, n)
                                      : EVP_DecryptUpdate(ctx, nullptr, &out, in, n);
        if (ok != 1)
            return false;
        pos += n;
    }
    return true;
}

} // namespace

QByteArray ZufallsBytes(int aAnzahl) {
    if (aAnzahl <= 0)
        return {};
    QByteArray result(aAnzahl, Qt::Uninitialized);
    if (RAND_bytes(bytes(result), aAnzahl) != 1) {
        // The buffer is wiped before the throw, so no partial output remains.
        BytesLoeschen(result);
        throw Fehler(QStringLiteral("Zufallszahlen konnten nicht erzeugt werden."));
    }
    return result;
}

QString BytesZuBase64(const QByteArray& aBytes) {
    return QString::fromLatin1(aBytes.toBase64());
}

QByteArray Base64ZuBytes(const QString& aText) {
    // Trimmed first so surrounding spaces and line ends are accepted.
    const QByteArray text = aText.trimmed().toLatin1();
    if (text.isEmpty())
        return {};
    // Strict decoding gives no result for anything outside the alphabet; toLatin1
    // turns characters beyond Latin-1 into "?", which is outside it, too.
    auto decoded = QByteArray::fromBase64Encoding(text, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return {};
    return decoded.decoded;
}

namespace {

// The result is left in `ausgabe` only when the operation succeeded; the caller wipes it otherwise.
bool aesGcm(bool aVerschluesseln, const QByteArray& aSchluessel, const QByteArray& aNonce, const QByteArray& aAad,
            const QByteArray& aEingabe, QByteArray& ausgabe, QByteArray& aTag) {
    // Sizes are checked before any OpenSSL call: a 31-byte key or an 11-byte nonce fails here,
    // with no context created.
    if (aSchluessel.size() != kSchluesselLaenge || aNonce.size() != kNonceLaenge)
        return false;
    if (!aVerschluesseln && aTag.size() != kTagLaenge)
        return false;

    std::unique_ptr<EVP_CIPHER_CTX, CipherCtxFree> ctx(EVP_CIPHER_CTX_new());
    if (!ctx)
        return false;
    const EVP_CIPHER* cipher = EVP_aes_256_gcm();
    const int init = aVerschluesseln
                         ? EVP_EncryptInit_ex(ctx.get(), cipher, nullptr, bytes(aSchluessel), bytes(aNonce))
                         : EVP_DecryptInit_ex(ctx.get(), cipher, nullptr, bytes(aSchluessel), bytes(aNonce));
    if (init != 1 || !aadUpdate(ctx.get(), aVerschluesseln, aAad))
        return false;

    // Sized to the input up front because GCM output length equals input length; cipherUpdate
    // writes into it by offset.
    ausgabe = QByteArray(aEingabe.size(), Qt::Uninitialized);
    if (!cipherUpdate(ctx.get(), aVerschluesseln, aEingabe, bytes(ausgabe)))
        return false;

    int rest = 0;
    unsigned char ende[32];
    if (aVerschluesseln) {
        // GCM holds back no block, so finishing must add zero bytes; the tag can only be read
        // after this call.
        if (EVP_EncryptFinal_ex(ctx.get(), ende, &rest) != 1 || rest != 0)
            return false;
        QByteArray tag(kTagLaenge, Qt::Uninitialized);
        if (EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kTagLaenge, bytes(tag)) != 1)
            return false;
        aTag = tag;
    } else {
        // The tag goes to OpenSSL through a fresh copy and must be set before DecryptFinal, which
        // is where it is checked.
        QByteArray tag(aTag.constData(), aTag.size());
        if (EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kTagLaenge, bytes(tag)) != 1)
            return false;
        // A wrong tag fails here; the caller wipes the unchecked plain bytes.
        if (EVP_DecryptFinal_ex(ctx.get(), ende, &rest) != 1 || rest != 0)
            return false;
    }
    return true;
}

} // namespace

bool AesGcm(bool aVerschluesseln, const QByteArray& aSchluessel, const QByteArray& aNonce, const QByteArray& aAad,
            const QByteArray& aEingabe, QByteArray& aAusgabe, QByteArray& aTag) {
    // Built apart so that aAusgabe may be the input itself.
    QByteArray ausgabe;
    const bool ok = aesGcm(aVerschluesseln, aSchluessel, aNonce, aAad, aEingabe, ausgabe, aTag);
    if (!ok) {
        BytesLoeschen(ausgabe);
        aAusgabe = QByteArray();
        return false;
    }
    aAusgabe = std::move(ausgabe);
    return true;
}

QByteArray Pbkdf2Sha256(const QString& aPasswort, const QByteArray& aSalt, quint32 aIterationen) {
    std::unique_ptr<EVP_KDF, KdfFree> kdf(EVP_KDF_fetch(nullptr, OSSL_KDF_NAME_PBKDF2, nullptr));
    if (!kdf)
        throw Fehler(QStringLiteral("PBKDF2 nicht verfuegbar."));
    std::unique_ptr<EVP_KDF_CTX, KdfCtxFree> ctx(EVP_KDF_CTX_new(kdf.get()));
    if (!ctx)
        throw Fehler(QStringLiteral("PBKDF2 nicht verfuegbar."));

    QByteArray passwort = aPasswort.toUtf8();
    // The UTF-8 password copy is wiped when the function leaves, also on a throw.
    BytesWischer wischer(passwort);
    // Local copies because OSSL_PARAM takes non-const pointers; the digest name is a writable
    // array for the same reason.
    QByteArray salt(aSalt.constData(), aSalt.size());
    uint64_t iterationen = aIterationen;
    char digest[] = "SHA256";
    // The password may be empty; OpenSSL wants a valid pointer all the same.
    char leer = 0;
    OSSL_PARAM params[] = {
        OSSL_PARAM_construct_octet_string(OSSL_KDF_PARAM_PASSWORD, passwort.isEmpty() ? &leer : passwort.data(),
                                          size_t(passwort.size())),
        OSSL_PARAM_construct_octet_string(OSSL_KDF_PARAM_SALT, salt.isEmpty() ? &leer : salt.data(),
                                          size_t(salt.size())),
        OSSL_PARAM_construct_uint64(OSSL_KDF_PARAM_ITER, &iterationen),
        OSSL_PARAM_construct_utf8_string(OSSL_KDF_PARAM_DIGEST, digest, 0),
        OSSL_PARAM_construct_end(),
    };
    QByteArray result(kSchluesselLaenge, Qt::Uninitialized);
    // Zero iterations is refused before deriving, by short-circuit. The result buffer is wiped
    // before either failure throws.
    if (aIterationen == 0 || EVP_KDF_derive(ctx.get(), bytes(result), size_t(result.size()), params) != 1) {
        BytesLoeschen(result);
        throw Fehler(QStringLiteral("PBKDF2 fehlgeschlagen."));
    }
    return result;
}

QByteArray HkdfSha256(const QByteArray& aSchluessel, const QByteArray& aSalt, const QByteArray& aInfo, int aLaenge) {
    // An empty key or a non-positive length gives empty bytes before any OpenSSL object is
    // fetched.
    if (aSchluessel.isEmpty() || aLaenge <= 0)
        return {};
    std::unique_ptr<EVP_KDF, KdfFree> kdf(EVP_KDF_fetch(nullptr, OSSL_KDF_NAME_HKDF, nullptr));
    if (!kdf)
        return {};
    std::unique_ptr<EVP_KDF_CTX, KdfCtxFree> ctx(EVP_KDF_CTX_new(kdf.get()));
    if (!ctx)
        return {};
    QByteArray schluessel(aSchluessel.constData(), aSchluessel.size());
    BytesWischer wischer(schluessel);
    QByteArray salt(aSalt.constData(), aSalt.size());
    QByteArray info(aInfo.constData(), aInfo.size());
    char digest[] = "SHA256";
    // Room for five entries: digest, key, optional salt, optional info and the end marker. An
    // empty salt or info is left out, not passed with length zero.
    OSSL_PARAM params[5];
    int i = 0;
    params[i++] = OSSL_PARAM_construct_utf8_string(OSSL_KDF_PARAM_DIGEST, digest, 0);
    params[i++] = OSSL_PARAM_construct_octet_string(OSSL_KDF_PARAM_KEY, schluessel.data(), size_t(schluessel.size()));
    if (!salt.isEmpty())
        params[i++] = OSSL_PARAM_construct_octet_string(OSSL_KDF_PARAM_SALT, salt.data(), size_t(salt.size()));
    if (!info.isEmpty())
        params[i++] = OSSL_PARAM_construct_octet_string(OSSL_KDF_PARAM_INFO, info.data(), size_t(info.size()));
    params[i] = OSSL_PARAM_construct_end();
    QByteArray result(aLaenge, Qt::Uninitialized);
    if (EVP_KDF_derive(ctx.get(), bytes(result), size_t(result.size()), params) != 1) {
        BytesLoeschen(result);
        return {};
    }
    return result;
}

QByteArray HmacSha256(const QByteArray& aSchluessel, const QByteArray& aDaten) {
    // HMAC takes the key length as int, so longer keys are refused rather than cut.
    if (aSchluessel.size() > std::numeric_limits<int>::max())
        return {};
    // Sized for the largest digest OpenSSL can write, then cut to the 32 bytes SHA-256 yields.
    QByteArray result(EVP_MAX_MD_SIZE, Qt::Uninitialized);
    unsigned int laenge = 0;
    static const unsigned char leer = 0;
    // For empty data, a pointer to a static byte is passed with length 0.
    const unsigned char* daten = aDaten.isEmpty() ? &leer : bytes(aDaten);
    if (!HMAC(EVP_sha256(), aSchluessel.constData(), int(aSchluessel.size()), daten, size_t(aDaten.size()),
              bytes(result), &laenge) ||
        laenge != 32)
        return {};
    result.truncate(int(laenge));
    return result;
}

QByteArray Sha256(const QByteArray& aDaten) {
    QByteArray result(32, Qt::Uninitialized);
    unsigned int laenge = 0;
    if (EVP_Digest(aDaten.constData(), size_t(aDaten.size()), bytes(result), &laenge, EVP_sha256(), nullptr) != 1 ||
        laenge != 32)
        return {};
    return result;
}

bool BytesGleich(const QByteArray& a, const QByteArray& b) {
    // Differing lengths return at once. Only the contents are compared in constant time, so
    // equal-length inputs take the same time whatever their bytes.
    if (a.size() != b.size())
        return false;
    if (a.isEmpty())
        return true;
    return CRYPTO_memcmp(a.constData(), b.constData(), size_t(a.size())) == 0;
}
