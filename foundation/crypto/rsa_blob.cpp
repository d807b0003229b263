/*
 * Converts between CNG-style RSA key blobs and OpenSSL keys, and uses them for RSA-OAEP with
 * SHA-256. A blob is a 24-byte little-endian header followed by e, n, p and q in big-endian form.
 * blobLesen checks and parses it. schluesselBauen then derives d and the CRT values, which the
 * blob does not carry, and hands everything to OpenSSL. The reverse direction writes the same
 * header from OpenSSL's numbers, both for a public blob derived from a private one and for newly
 * generated private blobs.
 */
#include "foundation/crypto/rsa_blob.h"

#include "foundation/crypto/crypto_primitives.h"

#include <QtEndian>

#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <openssl/params.h>
#include <openssl/rsa.h>

#include <memory>

// Blob kinds are compared by text in blobLesen, and any other text is refused; RsaOaep decrypts
// only with the private kind.
const QString kRsaPublicBlob = QStringLiteral("RSAPUBLICBLOB");
const QString kRsaPrivateBlob = QStringLiteral("RSAPRIVATEBLOB");

namespace {

const quint32 kMagicPublic = 0x31415352;  // "RSA1"
const quint32 kMagicPrivate = 0x32415352; // "RSA2"
// Header fields at offsets 0, 4, 8, 12, 16 and 20 hold the magic, the bit length, then the byte
// lengths of e, n, p and q; the bit length is written but not checked when reading.
const int kKopfLaenge = 24;
// 16384 bits; anything longer is not a key of ours.
const quint32 kMaxZahlLaenge = 2048;

// BN_clear_free wipes a number's memory before freeing it, which matters for primes and derived
// exponents.
struct BnFree {
    void operator()(BIGNUM* b) const { BN_clear_free(b); }
};
struct BnCtxFree {
    void operator()(BN_CTX* c) const { BN_CTX_free(c); }
};
struct PkeyFree {
    void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
struct PkeyCtxFree {
    void operator()(EVP_PKEY_CTX* c) const { EVP_PKEY_CTX_free(c); }
};
struct ParamBldFree {
    void operator()(OSSL_PARAM_BLD* b) const { OSSL_PARAM_BLD_free(b); }
};
struct ParamFree {
    void operator()(OSSL_PARAM* p) const { OSSL_PARAM_free(p); }
};
using Bn = std::unique_ptr<BIGNUM, BnFree>;
using Pkey = std::unique_ptr<EVP_PKEY, PkeyFree>;

// The numbers of a blob, in the order of the blob.
struct BlobZahlen {
    bool privat = false;
    Bn e, n, p, q;
};

const unsigned char* ubytes(const QByteArray& b, qsizetype offset = 0) {
    return reinterpret_cast<const unsigned char*>(b.constData()) + offset;
}

// Expects four readable bytes at the offset; blobLesen tests for 24 bytes first, so its reads at
// offsets 0 to 20 stay inside.
quint32 le32Lesen(const QByteArray& b, int offset) {
    return qFromLittleEndian<quint32>(b.constData() + offset);
}

// Turns big-endian bytes into a BIGNUM, accepting leading zero bytes. Secret numbers go to
// OpenSSL's secure heap and use constant-time arithmetic; the result is null on any failure.
Bn zahl(const QByteArray& blob, qsizetype offset, quint32 laenge, bool geheim) {
    Bn bn(geheim ? BN_secure_new() : BN_new());
    if (!bn || !BN_bin2bn(ubytes(blob, offset), int(laenge), bn.get()))
        return nullptr;
    if (geheim)
        BN_set_flags(bn.get(), BN_FLG_CONSTTIME);
    return bn;
}

// Reads a blob of the given kind; the lengths must add up to the blob's size exactly.
bool blobLesen(const QByteArray& blob, const QString& art, BlobZahlen& z) {
    if (blob.size() < kKopfLaenge)
        return false;
    const quint32 magic = le32Lesen(blob, 0);
    const quint32 cbE = le32Lesen(blob, 8), cbN = le32Lesen(blob, 12), cbP = le32Lesen(blob, 16),
                  cbQ = le32Lesen(blob, 20);
    if (art == kRsaPublicBlob) {
        if (magic != kMagicPublic || cbP != 0 || cbQ != 0)
            return false;
        z.privat = false;
    } else if (art == kRsaPrivateBlob) {
        if (magic != kMagicPrivate || cbP == 0 || cbQ == 0 || cbP > kMaxZahlLaenge || cbQ > kMaxZahlLaenge)
            return false;
        z.privat = true;
    } else {
        return false;
    }
    // The exponent fits in 64 bits; together with the 2048-byte caps, this keeps the sum below
    // small.
    if (cbE == 0 || cbE > 8 || cbN == 0 || cbN > kMaxZahlLaenge)
        return false;
    // The sum is computed in 64 bits. A 3072-bit public blob with e = 65537 has 24 + 3 + 384 = 411
    // bytes, and one byte more or less is refused.
    if (qint64(kKopfLaenge) + cbE + cbN + cbP + cbQ != blob.size())
        return false;
    qsizetype pos = kKopfLaenge;
    z.e = zahl(blob, pos, cbE, false);
    pos += cbE;
    z.n = zahl(blob, pos, cbN, false);
    pos += cbN;
    if (!z.e || !z.n)
        return false;
    // p and q follow n directly; d and the CRT values are not in the blob and are computed in
    // schluesselBauen.
    if (z.privat) {
        z.p = zahl(blob, pos, cbP, true);
        pos += cbP;
        z.q = zahl(blob, pos, cbQ, true);
        if (!z.p || !z.q)
            return false;
    }
    // An even modulus or exponent is no RSA key; an exponent of 1 encrypts nothing.
    return BN_is_odd(z.n.get()) && BN_is_odd(z.e.get()) && !BN_is_one(z.e.get());
}

bool push(OSSL_PARAM_BLD* bld, const char* name, const BIGNUM* bn) {
    return OSSL_PARAM_BLD_push_BN(bld, name, bn) == 1;
}

// Builds an OpenSSL key from the parsed numbers: always n and e, and for a private blob also d, p,
// q and the CRT values, so OpenSSL gets a complete key pair.
Pkey schluesselBauen(const BlobZahlen& z) {
    std::unique_ptr<OSSL_PARAM_BLD, ParamBldFree> bld(OSSL_PARAM_BLD_new());
    if (!bld || !push(bld.get(), OSSL_PKEY_PARAM_RSA_N, z.n.get()) ||
        !push(bld.get(), OSSL_PKEY_PARAM_RSA_E, z.e.get()))
        return nullptr;

    // Declared outside the private branch because OSSL_PARAM_BLD_push_BN keeps only a reference;
    // these numbers must live until OSSL_PARAM_BLD_to_param below has copied them.
    Bn d, dp, dq, qinv;
    if (z.privat) {
        std::unique_ptr<BN_CTX, BnCtxFree> ctx(BN_CTX_secure_new());
        Bn produkt(BN_new()), p1(BN_secure_new()), q1(BN_secure_new()), g(BN_secure_new()), phi(BN_secure_new()),
            lambda(BN_secure_new());
        d.reset(BN_secure_new());
        dp.reset(BN_secure_new());
        dq.reset(BN_secure_new());
        qinv.reset(BN_secure_new());
        if (!ctx || !produkt || !p1 || !q1 || !g || !phi || !lambda || !d || !dp || !dq || !qinv)
            return nullptr;
        for (BIGNUM* b : {p1.get(), q1.get(), g.get(), phi.get(), lambda.get(), d.get(), dp.get(), dq.get()})
            BN_set_flags(b, BN_FLG_CONSTTIME);
        // p and q must be the factors of n, or the blob is damaged.
        if (BN_cmp(z.p.get(), BN_value_one()) <= 0 || BN_cmp(z.q.get(), BN_value_one()) <= 0 ||
            BN_mul(produkt.get(), z.p.get(), z.q.get(), ctx.get()) != 1 || BN_cmp(produkt.get(), z.n.get()) != 0)
            return nullptr;
        // d = e^-1 mod lcm(p-1, q-1); the CRT values from it.
        if (!BN_sub(p1.get(), z.p.get(), BN_value_one()) || !BN_sub(q1.get(), z.q.get(), BN_value_one()) ||
            !BN_gcd(g.get(), p1.get(), q1.get(), ctx.get()) || !BN_mul(phi.get(), p1.get(), q1.get(), ctx.get()) ||
            !BN_div(lambda.get(), nullptr, phi.get(), g.get(), ctx.get()) ||
            !BN_mod_inverse(d.get(), z.e.get(), lambda.get(), ctx.get()) ||
            !BN_mod(dp.get(), d.get(), p1.get(), ctx.get()) || !BN_mod(dq.get(), d.get(), q1.get(), ctx.get()) ||
            !BN_mod_inverse(qinv.get(), z.q.get(), z.p.get(), ctx.get()))
            return nullptr;
        // Example: p = 11, q = 13 and e = 7 give gcd(10, 12) = 2, lambda = 120 / 2 = 60, d = 43 (7
        // * 43 = 5 * 60 + 1), dp = 3, dq = 7 and qinv = 6 (13 * 6 = 7 * 11 + 1). An e that shares
        // a factor with lambda has no inverse and ends in null above.
        if (!push(bld.get(), OSSL_PKEY_PARAM_RSA_D, d.get()) ||
            !push(bld.get(), OSSL_PKEY_PARAM_RSA_FACTOR1, z.p.get()) ||
            !push(bld.get(), OSSL_PKEY_PARAM_RSA_FACTOR2, z.q.get()) ||
            !push(bld.get(), OSSL_PKEY_PARAM_RSA_EXPONENT1, dp.get()) ||
            !push(bld.get(), OSSL_PKEY_PARAM_RSA_EXPONENT2, dq.get()) ||
            !push(bld.get(), OSSL_PKEY_PARAM_RSA_COEFFICIENT1, qinv.get()))
            return nullptr;
    }
    std::unique_ptr<OSSL_PARAM, ParamFree> params(OSSL_PARAM_BLD_to_param(bld.get()));
    std::unique_ptr<EVP_PKEY_CTX, PkeyCtxFree> ctx(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr));
    if (!params || !ctx || EVP_PKEY_fromdata_init(ctx.get()) != 1)
        return nullptr;
    EVP_PKEY* key = nullptr;
    if (EVP_PKEY_fromdata(ctx.get(), &key, z.privat ? EVP_PKEY_KEYPAIR : EVP_PKEY_PUBLIC_KEY, params.get()) != 1)
        return nullptr;
    return Pkey(key);
}

Pkey schluesselAusBlob(const QByteArray& blob, const QString& art) {
    BlobZahlen z;
    if (!blobLesen(blob, art, z))
        return nullptr;
    return schluesselBauen(z);
}

void le32Anhaengen(QByteArray& b, quint32 v) {
    char buf[4];
    qToLittleEndian<quint32>(v, buf);
    b.append(buf, 4);
}

// Appends the minimal big-endian form, so BN_num_bytes of the number matches the length written in
// the header; the buffer is grown first and then written in place.
bool zahlAnhaengen(QByteArray& b, const BIGNUM* bn) {
    const int laenge = BN_num_bytes(bn);
    const qsizetype pos = b.size();
    b.resize(pos + laenge);
    return BN_bn2bin(bn, reinterpret_cast<unsigned char*>(b.data()) + pos) == laenge;
}

// With a null target, OpenSSL allocates a new BIGNUM; the returned Bn owns it and clears it on
// release.
Bn bnParam(const EVP_PKEY* key, const char* name) {
    BIGNUM* bn = nullptr;
    if (EVP_PKEY_get_bn_param(key, name, &bn) != 1)
        return nullptr;
    return Bn(bn);
}

// The lengths come from the numbers themselves, and p and q get length zero, which is exactly the
// form blobLesen accepts as public.
QByteArray oeffentlicherBlob(const BIGNUM* e, const BIGNUM* n) {
    QByteArray blob;
    le32Anhaengen(blob, kMagicPublic);
    le32Anhaengen(blob, quint32(BN_num_bits(n)));
    le32Anhaengen(blob, quint32(BN_num_bytes(e)));
    le32Anhaengen(blob, quint32(BN_num_bytes(n)));
    le32Anhaengen(blob, 0);
    le32Anhaengen(blob, 0);
    if (!zahlAnhaengen(blob, e) || !zahlAnhaengen(blob, n))
        return {};
    return blob;
}

} // namespace

// Encryption accepts either kind, with a private blob encrypting under its public part; decryption
// needs the private kind. OpenSSL is asked twice: first for the output size, then for the result.
QByteArray RsaOaep(bool aVerschluesseln, const QByteArray& aSchluesselBlob, const QString& aBlobArt,
                   const QByteArray& aEingabe) {
    if (!aVerschluesseln && aBlobArt != kRsaPrivateBlob)
        return {};
    Pkey key = schluesselAusBlob(aSchluesselBlob, aBlobArt);
    if (!key)
        return {};
    std::unique_ptr<EVP_PKEY_CTX, PkeyCtxFree> ctx(EVP_PKEY_CTX_new_from_pkey(nullptr, key.get(), nullptr));
    if (!ctx)
        return {};
    const int init = aVerschluesseln ? EVP_PKEY_encrypt_init(ctx.get()) : EVP_PKEY_decrypt_init(ctx.get());
    // CNG's OAEP uses the one hash for the padding and for MGF1; OpenSSL must be told both.
    if (init != 1 || EVP_PKEY_CTX_set_rsa_padding(ctx.get(), RSA_PKCS1_OAEP_PADDING) != 1 ||
        EVP_PKEY_CTX_set_rsa_oaep_md(ctx.get(), EVP_sha256()) != 1 ||
        EVP_PKEY_CTX_set_rsa_mgf1_md(ctx.get(), EVP_sha256()) != 1)
        return {};

    // Gives OpenSSL a valid pointer even when there are no input bytes.
    static const unsigned char leer = 0;
    const unsigned char* in = aEingabe.isEmpty() ? &leer : ubytes(aEingabe);
    const size_t inLaenge = size_t(aEingabe.size());
    size_t laenge = 0;
    const int groesse = aVerschluesseln ? EVP_PKEY_encrypt(ctx.get(), nullptr, &laenge, in, inLaenge)
                                        : EVP_PKEY_decrypt(ctx.get(), nullptr, &laenge, in, inLaenge);
    // A size of zero or over 65536 bytes is refused before any buffer is allocated.
    if (groesse != 1 || laenge == 0 || laenge > 1u << 16)
        return {};
    QByteArray ausgabe(qsizetype(laenge), Qt::Uninitialized);
    unsigned char* out = reinterpret_cast<unsigned char*>(ausgabe.data());
    const int ok = aVerschluesseln ? EVP_PKEY_encrypt(ctx.get(), out, &laenge, in, inLaenge)
                                   : EVP_PKEY_decrypt(ctx.get(), out, &laenge, in, inLaenge);
    // An encryption that reports success without a ciphertext is a failure, too.
    if (ok != 1 || laenge > size_t(ausgabe.size()) || (aVerschluesseln && laenge == 0)) {
        BytesLoeschen(ausgabe);
        return {};
    }
    // For decryption, the size query gives only an upper bound: a 3072-bit key reserves 384 bytes,
    // but a 32-byte data key comes back as 32 bytes. The result is therefore copied to its exact
    // length and the larger buffer wiped.
    if (laenge < size_t(ausgabe.size())) {
        QByteArray genau(ausgabe.constData(), qsizetype(laenge));
        BytesLoeschen(ausgabe);
        return genau;
    }
    return ausgabe;
}

// Building the full key first checks the private blob, including p * q = n, before e and n are
// read back into a public blob.
QByteArray OeffentlichenSchluesselErmitteln(const QByteArray& aPrivat) {
    Pkey key = schluesselAusBlob(aPrivat, kRsaPrivateBlob);
    if (!key)
        return {};
    Bn e = bnParam(key.get(), OSSL_PKEY_PARAM_RSA_E);
    Bn n = bnParam(key.get(), OSSL_PKEY_PARAM_RSA_N);
    if (!e || !n)
        return {};
    return oeffentlicherBlob(e.get(), n.get());
}

// The first 8 of the 32 SHA-256 bytes taken over the whole public blob.
QByteArray SchluesselId(const QByteArray& aOeffentlich) {
    return Sha256(aOeffentlich).left(8);
}

QByteArray RsaPrivatBlobErzeugen(int aBits) {
    // Allows 1024 to 16384 bits; the upper end is kMaxZahlLaenge * 8, so n, p and q stay within
    // blobLesen's 2048-byte cap.
    if (aBits < 1024 || aBits > int(kMaxZahlLaenge) * 8)
        return {};
    Pkey key(EVP_RSA_gen(static_cast<unsigned int>(aBits)));
    if (!key)
        return {};
    Bn e = bnParam(key.get(), OSSL_PKEY_PARAM_RSA_E);
    Bn n = bnParam(key.get(), OSSL_PKEY_PARAM_RSA_N);
    Bn p = bnParam(key.get(), OSSL_PKEY_PARAM_RSA_FACTOR1);
    Bn q = bnParam(key.get(), OSSL_PKEY_PARAM_RSA_FACTOR2);
    if (!e || !n || !p || !q)
        return {};
    QByteArray blob;
    // Room for everything at once, so that no reallocation leaves the primes behind.
    blob.reserve(kKopfLaenge + BN_num_bytes(e.get()) + BN_num_bytes(n.get()) + BN_num_bytes(p.get()) +
                 BN_num_bytes(q.get()));
    le32Anhaengen(blob, kMagicPrivate);
    le32Anhaengen(blob, quint32(BN_num_bits(n.get())));
    le32Anhaengen(blob, quint32(BN_num_bytes(e.get())));
    le32Anhaengen(blob, quint32(BN_num_bytes(n.get())));
    le32Anhaengen(blob, quint32(BN_num_bytes(p.get())));
    le32Anhaengen(blob, quint32(BN_num_bytes(q.get())));
    if (!zahlAnhaengen(blob, e.get()) || !zahlAnhaengen(blob, n.get()) || !zahlAnhaengen(blob, p.get()) ||
        !zahlAnhaengen(blob, q.get())) {
        // Wipes whatever was written, primes included, before failing.
        BytesLoeschen(blob);
        return {};
    }
    return blob;
}
