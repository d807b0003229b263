/*
 * Checks the crypto building blocks against fixed vectors and against OpenSSL. The coverage is
 * AES-256-GCM, PBKDF2, HKDF and HMAC with SHA-256, strict Base64, random bytes, wiping, RSA-OAEP
 * over the blob key format, and the built-in maker key. The RSA tests make one 3072-bit key with
 * OpenSSL, lay out its private and public blobs by hand, and compare RsaOaep with OpenSSL in both
 * directions, so a misreading of the layout would show. The assertions pin exact sizes: 32-byte
 * AES keys, 12-byte nonces, 16-byte tags, 384-byte RSA blocks and a 24-byte blob header.
 */
#include "foundation/core/error.h"
#include "foundation/crypto/crypto_primitives.h"
#include "foundation/crypto/maker_key.h"
#include "foundation/crypto/rsa_blob.h"

#include <QCryptographicHash>
#include <QList>
#include <QtEndian>

#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>

#include <gtest/gtest.h>

namespace {

// Vectors are written as hex text; an empty string gives an empty array, which stands for no
// additional data or no plain text.
QByteArray hex(const char* text) {
    return QByteArray::fromHex(QByteArray(text));
}

// Published AES-256-GCM vectors (McGrew and Viega, "The Galois/Counter Mode of Operation", test cases 13 to 16).
struct GcmFall {
    const char* name;
    // key through tag are hex text; aad, plain and cipher may be empty, meaning zero bytes.
    const char* key;
    const char* iv;
    const char* aad;
    const char* plain;
    const char* cipher;
    const char* tag;
};

// Shared by "vierBloecke" and by AdditionalDataAndTagAreChecked, which uses the first 60 bytes of
// plain and cipher text.
const char kKey15[] = "feffe9928665731c6d6a8f9467308308feffe9928665731c6d6a8f9467308308";
const char kPlain15[] = "d9313225f88406e5a55909c5aff5269a86a7a9531534f7da2e4c303d8a318a72"
                        "1c3c0c95956809532fcf0e2449a6b525b16aedf5aa0de657ba637b391aafd255";
const char kCipher15[] = "522dc1f099567d07f47f37a32a84427d643a8cdcbfe5c0c97598a2bd2555d1aa"
                         "8cb08e48590dbb3da7b08b1056828838c5f61e6393ba7a0abcc9f662898015ad";

// "leer" has no plain text, so only the tag is checked; "nullblock" is one all-zero block;
// "vierBloecke" is 64 bytes, four whole blocks.
const GcmFall kGcmFaelle[] = {
    {"leer", "0000000000000000000000000000000000000000000000000000000000000000", "000000000000000000000000", "", "", "",
     "530f8afbc74536b9a963b4f1c4cb738b"},
    {"nullblock", "0000000000000000000000000000000000000000000000000000000000000000", "000000000000000000000000", "",
     "00000000000000000000000000000000", "cea7403d4d606b6e074ec5d3baf39d18", "d0d1c8a799996bf0265b98b5d48ab919"},
    {"vierBloecke", kKey15, "cafebabefacedbaddecaf888", "", kPlain15, kCipher15, "b094dac5d93471bdec1a502270e3cc6c"},
};

TEST(CryptoPrimitivesAesGcm, PublishedVectorsEncryptAndDecrypt) {
    for (const GcmFall& f : kGcmFaelle) {
        SCOPED_TRACE(f.name);
        QByteArray cipher, tag;
        ASSERT_TRUE(AesGcm(true, hex(f.key), hex(f.iv), hex(f.aad), hex(f.plain), cipher, tag));
        EXPECT_EQ(cipher.toHex(), QByteArray(f.cipher));
        EXPECT_EQ(tag.toHex(), QByteArray(f.tag));
        QByteArray plain;
        // The tag produced by encryption is passed back as the tag to verify.
        ASSERT_TRUE(AesGcm(false, hex(f.key), hex(f.iv), hex(f.aad), cipher, plain, tag));
        EXPECT_EQ(plain.toHex(), QByteArray(f.plain));
    }
}

TEST(CryptoPrimitivesAesGcm, AdditionalDataAndTagAreChecked) {
    // Test case 16: additional data and a plain text that is no whole number of blocks.
    const QByteArray key = hex(kKey15), iv = hex("cafebabefacedbaddecaf888");
    // 20 bytes of additional data, which is not a whole number of 16-byte blocks either.
    const QByteArray aad = hex("feedfacedeadbeeffeedfacedeadbeefabaddad2");
    // 60 bytes are three whole blocks plus 12 bytes of a fourth.
    const QByteArray plain = hex(kPlain15).left(60);
    QByteArray cipher, tag;
    ASSERT_TRUE(AesGcm(true, key, iv, aad, plain, cipher, tag));
    // GCM works as a counter mode, so the cipher text is the first 60 bytes of the 64-byte result;
    // only the tag differs.
    EXPECT_EQ(cipher, hex(kCipher15).left(60));
    EXPECT_EQ(tag.toHex(), QByteArray("76fc6ece0f4e1768cddf8853bb2d551b"));

    struct Aenderung {
        const char* name;
        QByteArray aad, cipher, tag;
    };
    QByteArray andererTag = tag;
    andererTag[15] = char(andererTag[15] ^ 1);
    QByteArray andereChiffre = cipher;
    andereChiffre[0] = char(andereChiffre[0] ^ 0x80);
    // Each case changes exactly one input: one byte less of additional data, the top bit of the
    // first cipher byte, or the lowest bit of the last tag byte.
    const Aenderung faelle[] = {
        {"aad", aad.left(19), cipher, tag},
        {"chiffre", aad, andereChiffre, tag},
        {"tag", aad, cipher, andererTag},
    };
    for (const Aenderung& a : faelle) {
        SCOPED_TRACE(a.name);
        // out starts non-empty, so the check proves that a failed decryption clears it.
        QByteArray out = "vorher";
        // AesGcm takes the tag by non-const reference, so each case gets its own copy.
        QByteArray t = a.tag;
        EXPECT_FALSE(AesGcm(false, key, iv, a.aad, a.cipher, out, t));
        EXPECT_TRUE(out.isEmpty()) << "no unchecked plain text may come out";
    }
}

// The key must be 32 bytes and the nonce 12; for decryption the tag must be 16 bytes, so a 15-byte
// tag is refused even with the matching key and data.
TEST(CryptoPrimitivesAesGcm, RefusesWrongSizes) {
    const QByteArray key(32, 'k'), iv(12, 'n');
    QByteArray out, tag;
    EXPECT_FALSE(AesGcm(true, key.left(31), iv, {}, "x", out, tag));
    EXPECT_FALSE(AesGcm(true, key + 'k', iv, {}, "x", out, tag));
    EXPECT_FALSE(AesGcm(true, key, iv.left(11), {}, "x", out, tag));
    ASSERT_TRUE(AesGcm(true, key, iv, {}, "x", out, tag));
    QByteArray kurz = tag.left(15);
    EXPECT_FALSE(AesGcm(false, key, iv, {}, out, out, kurz));
}

struct Pbkdf2Fall {
    const char* passwort;
    const char* salt;
    quint32 iterationen;
    const char* ergebnis; // the first 32 bytes of the published output
};

TEST(CryptoPrimitivesPbkdf2, PublishedVectors) {
    const Pbkdf2Fall faelle[] = {
        {"password", "salt", 1, "1205e6fc161dddfb14f8287977a37bcd63783cab6d92f937beb974ae29ac28af"},
        {"password", "salt", 2, "ae47278a53b4057655595c429dcdabb20d3bd8ece4dcaa1d80193424c1e15c69"},
        {"password", "salt", 4096, "c5e99f135ad1f1ab1a7a8b1647f2e6c444cbc2788dc83cdd2b05aa5405d79f43"},
        {"passwd", "salt", 1, "55a1fa4ae808556f7f2768adb58865222bdc39ffaea92a38ec66276b6d81d7a5"},
        {"Password", "NaCl", 80000, "4ddc1f9a8753e5b38e315758593ec76038f07aaabca1c6f932638d0b67bc52f2"},
    };
    // Pbkdf2Sha256 yields 32 bytes, which are compared with the stored first 32 bytes of each
    // vector.
    for (const Pbkdf2Fall& f : faelle) {
        SCOPED_TRACE(f.passwort);
        EXPECT_EQ(Pbkdf2Sha256(QString::fromLatin1(f.passwort), QByteArray(f.salt), f.iterationen).toHex(),
                  QByteArray(f.ergebnis));
    }
    // The password counts with its UTF-8 bytes.
    EXPECT_EQ(Pbkdf2Sha256(QStringLiteral("Prüfung"), "salz", 2).toHex(),
              QByteArray("939a20cda6d5e4407abd31604ec3bf5731a0b7e80202ae1bf824c4e5aba0450e"));
}

TEST(CryptoPrimitivesPbkdf2, ZeroIterationsRaiseTheFailureText) {
    try {
        // Zero iterations throw Fehler rather than returning an empty result.
        Pbkdf2Sha256(QStringLiteral("pw"), "salt", 0);
        FAIL() << "no exception";
    } catch (const Fehler& e) {
        EXPECT_EQ(e.text(), QStringLiteral("PBKDF2 fehlgeschlagen."));
    }
    // An empty password is a password like any other.
    EXPECT_EQ(Pbkdf2Sha256(QString(), "salt", 1).size(), 32);
}

TEST(CryptoPrimitivesKdf, HkdfAndHmacPublishedVectors) {
    // RFC 5869 test case 1 and RFC 4231 test case 2.
    EXPECT_EQ(
        HkdfSha256(QByteArray(22, '\x0b'), hex("000102030405060708090a0b0c"), hex("f0f1f2f3f4f5f6f7f8f9"), 42).toHex(),
        QByteArray("3cb25f25faacd57a90434f64d0362f2a2d2d0a90cf1a5a4c5db02d56ecc4c5bf34007208d5b887185865"));
    // HmacSha256 takes the key first and the message second.
    EXPECT_EQ(HmacSha256("Jefe", "what do ya want for nothing?").toHex(),
              QByteArray("5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"));
}

TEST(CryptoPrimitivesBase64, StandardAlphabetWithFillAndStrictDecoding) {
    // RFC 4648 vectors.
    const std::pair<const char*, const char*> faelle[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}, {"\xfb\xff", "+/8="},
    };
    // Each pair is checked in both directions, so encoding with fill characters and decoding of
    // them must agree.
    for (const auto& [bytes, text] : faelle) {
        EXPECT_EQ(BytesZuBase64(QByteArray(bytes)), QString::fromLatin1(text));
        EXPECT_EQ(Base64ZuBytes(QString::fromLatin1(text)), QByteArray(bytes));
    }
    // 200 bytes encode to 268 characters (67 groups of 4), all on one line.
    EXPECT_FALSE(BytesZuBase64(QByteArray(200, 'x')).contains(QLatin1Char('\n')));
    // Decoding is strict: an invalid character, a space, a newline or the URL-safe alphabet makes
    // the whole result empty.
    for (const char* kaputt : {"Zm9v!", "Zm 9v", "Zm9v\nYmFy", "-_8="})
        EXPECT_TRUE(Base64ZuBytes(QString::fromLatin1(kaputt)).isEmpty()) << kaputt;
    // A character outside Latin-1 makes the result empty too.
    EXPECT_TRUE(Base64ZuBytes(QStringLiteral("Zm9vä")).isEmpty());
}

TEST(CryptoPrimitivesRandom, DrawsTheCountAsked) {
    EXPECT_EQ(ZufallsBytes(32).size(), 32);
    // Two draws of 32 bytes matching by chance is too unlikely to ever happen here.
    EXPECT_NE(ZufallsBytes(32), ZufallsBytes(32));
    EXPECT_TRUE(ZufallsBytes(0).isEmpty());
    // A negative count gives an empty result, the same as zero.
    EXPECT_TRUE(ZufallsBytes(-1).isEmpty());
}

TEST(CryptoPrimitivesWipe, LeavesOtherHoldersOfASharedBufferAlone) {
    QByteArray geheim("geheimer Schluessel");
    // detach gives geheim a buffer of its own, so the copy below is the only other holder of it.
    geheim.detach();
    const QByteArray kopie = geheim; // shares the buffer
    // Clearing must empty geheim without changing the bytes that the copy still sees.
    BytesLoeschen(geheim);
    EXPECT_TRUE(geheim.isEmpty());
    EXPECT_EQ(kopie, QByteArray("geheimer Schluessel"));
}

// A key pair made by OpenSSL itself, with the blobs laid out here by hand, so that
// the blob code is checked against an independent reading of the layout.
struct TestSchluessel {
    // key is the OpenSSL key that direkt uses; privat and oeffentlich are blobs built from its
    // numbers.
    EVP_PKEY* key = nullptr;
    QByteArray privat, oeffentlich;
};

// Reads a named big number of the key as big-endian bytes without leading zeros; BN_num_bytes
// sizes the buffer exactly, so the usual exponent 65537 gives 3 bytes.
QByteArray zahl(EVP_PKEY* key, const char* name) {
    BIGNUM* bn = nullptr;
    EXPECT_EQ(EVP_PKEY_get_bn_param(key, name, &bn), 1);
    QByteArray b(BN_num_bytes(bn), '\0');
    BN_bn2bin(bn, reinterpret_cast<unsigned char*>(b.data()));
    BN_free(bn);
    return b;
}

// The layout is a 4-byte magic, the bit count in little-endian, then four little-endian part
// lengths, then the parts back to back: a 24-byte header. A part that is absent gets length 0, so
// the public blob lists e and n and then two zeros.
QByteArray kopf(const char* magic, quint32 bits, const QList<QByteArray>& teile) {
    QByteArray b(magic, 4);
    char buf[4];
    qToLittleEndian<quint32>(bits, buf);
    b.append(buf, 4);
    for (int i = 0; i < 4; ++i) {
        qToLittleEndian<quint32>(i < teile.size() ? quint32(teile[i].size()) : 0, buf);
        b.append(buf, 4);
    }
    for (const QByteArray& t : teile)
        b.append(t);
    return b;
}

// Generating a 3072-bit key is slow, so the key is made once per run and reused by every RSA test.
const TestSchluessel& testSchluessel() {
    static TestSchluessel s = [] {
        TestSchluessel t;
        t.key = EVP_RSA_gen(3072);
        const QByteArray e = zahl(t.key, OSSL_PKEY_PARAM_RSA_E), n = zahl(t.key, OSSL_PKEY_PARAM_RSA_N);
        // The private blob carries e, n and the two prime factors, in that order.
        t.privat = kopf("RSA2", 3072,
                        {e, n, zahl(t.key, OSSL_PKEY_PARAM_RSA_FACTOR1), zahl(t.key, OSSL_PKEY_PARAM_RSA_FACTOR2)});
        t.oeffentlich = kopf("RSA1", 3072, {e, n});
        return t;
    }();
    return s;
}

// Decrypts or encrypts with OpenSSL directly, OAEP with the given MGF1 hash.
QByteArray direkt(bool verschluesseln, EVP_PKEY* key, const EVP_MD* mgf1, const QByteArray& in) {
    EVP_PKEY_CTX* ctx = EVP_PKEY_CTX_new_from_pkey(nullptr, key, nullptr);
    // 512 bytes are more than one 384-byte block; laenge passes the buffer size in and receives
    // the actual length.
    QByteArray out(512, '\0');
    size_t laenge = size_t(out.size());
    const auto* pin = reinterpret_cast<const unsigned char*>(in.constData());
    auto* pout = reinterpret_cast<unsigned char*>(out.data());
    // The OAEP hash is always SHA-256 and the MGF1 hash is the caller's; if any step fails to
    // return 1, the result is empty.
    const bool ok = (verschluesseln ? EVP_PKEY_encrypt_init(ctx) : EVP_PKEY_decrypt_init(ctx)) == 1 &&
                    EVP_PKEY_CTX_set_rsa_padding(ctx, RSA_PKCS1_OAEP_PADDING) == 1 &&
                    EVP_PKEY_CTX_set_rsa_oaep_md(ctx, EVP_sha256()) == 1 &&
                    EVP_PKEY_CTX_set_rsa_mgf1_md(ctx, mgf1) == 1 &&
                    (verschluesseln ? EVP_PKEY_encrypt(ctx, pout, &laenge, pin, size_t(in.size()))
                                    : EVP_PKEY_decrypt(ctx, pout, &laenge, pin, size_t(in.size()))) == 1;
    EVP_PKEY_CTX_free(ctx);
    return ok ? out.left(qsizetype(laenge)) : QByteArray();
}

TEST(CryptoPrimitivesRsa, OaepWithSha256MatchesOpenSslOnBothSides) {
    const TestSchluessel& t = testSchluessel();
    const QByteArray datenschluessel = ZufallsBytes(32);

    // 384 bytes is one RSA block of a 3072-bit key.
    const QByteArray chiffre = RsaOaep(true, t.oeffentlich, kRsaPublicBlob, datenschluessel);
    ASSERT_EQ(chiffre.size(), 384);
    EXPECT_EQ(direkt(false, t.key, EVP_sha256(), chiffre), datenschluessel);
    // MGF1 must use SHA-256 as well; with SHA-1 the padding does not check out.
    EXPECT_TRUE(direkt(false, t.key, EVP_sha1(), chiffre).isEmpty());

    // Encrypted by OpenSSL, so decryption through the private blob must read the same OAEP
    // parameters.
    const QByteArray vonOpenSsl = direkt(true, t.key, EVP_sha256(), datenschluessel);
    EXPECT_EQ(RsaOaep(false, t.privat, kRsaPrivateBlob, vonOpenSsl), datenschluessel);
    // The private blob encrypts, too; a public blob cannot decrypt.
    EXPECT_EQ(RsaOaep(false, t.privat, kRsaPrivateBlob, RsaOaep(true, t.privat, kRsaPrivateBlob, "abc")), "abc");
    // A public blob holds no factors, so decrypting with it gives an empty result.
    EXPECT_TRUE(RsaOaep(false, t.oeffentlich, kRsaPublicBlob, chiffre).isEmpty());
    // A kind string that does not match the blob yields an empty result.
    EXPECT_TRUE(RsaOaep(true, t.oeffentlich, QStringLiteral("RSAFULLPRIVATEBLOB"), "abc").isEmpty());
}

TEST(CryptoPrimitivesRsa, PublicBlobAndKeyIdOfAPrivateBlob) {
    const TestSchluessel& t = testSchluessel();
    // Deriving the public blob from the hand-made private blob must give exactly the hand-made
    // public blob.
    EXPECT_EQ(OeffentlichenSchluesselErmitteln(t.privat), t.oeffentlich);
    const QByteArray id = SchluesselId(t.oeffentlich);
    ASSERT_EQ(id.size(), 8);
    // The key id is the first 8 bytes of the SHA-256 of the public blob.
    EXPECT_EQ(id, QCryptographicHash::hash(t.oeffentlich, QCryptographicHash::Sha256).left(8));
    EXPECT_NE(SchluesselId(OeffentlichenSchluesselErmitteln(RsaPrivatBlobErzeugen(2048))), id);

    // A blob of our own generator has the same layout.
    const QByteArray eigen = RsaPrivatBlobErzeugen(3072);
    ASSERT_EQ(eigen.left(4), QByteArray("RSA2"));
    const QByteArray pub = OeffentlichenSchluesselErmitteln(eigen);
    // A 24-byte header, a 3-byte exponent and a 384-byte modulus.
    EXPECT_EQ(pub.size(), 24 + 3 + 384);
    EXPECT_EQ(RsaOaep(false, eigen, kRsaPrivateBlob, RsaOaep(true, pub, kRsaPublicBlob, "k")), "k");
}

TEST(CryptoPrimitivesRsa, DamagedBlobsGiveEmptyResults) {
    const TestSchluessel& t = testSchluessel();
    QByteArray falschesP = t.privat;
    // Offset 24 + 3 + 384 + 10 lies inside the first prime factor, so one flipped bit there must
    // make both the derivation and decryption give empty results.
    falschesP[24 + 3 + 384 + 10] = char(falschesP[24 + 3 + 384 + 10] ^ 0x01);
    QByteArray falscheMagie = t.privat;
    falscheMagie[3] = '3';
    QByteArray falscheLaenge = t.privat;
    // Byte 12 is the low byte of n's length; 384 is stored as 0x80 0x01, so 0x7F makes it 383.
    falscheLaenge[12] = char(0x7F); // modulus length no longer adds up
    const std::pair<const char*, QByteArray> faelle[] = {
        {"p", falschesP},
        {"magie", falscheMagie},
        {"laenge", falscheLaenge},
        {"kurz", t.privat.left(t.privat.size() - 1)},
        {"kopf", t.privat.left(20)},
        {"leer", QByteArray()},
    };
    const QByteArray chiffre = RsaOaep(true, t.oeffentlich, kRsaPublicBlob, "k");
    for (const auto& [name, blob] : faelle) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(OeffentlichenSchluesselErmitteln(blob).isEmpty());
        EXPECT_TRUE(RsaOaep(false, blob, kRsaPrivateBlob, chiffre).isEmpty());
    }
    // A 100-byte prefix of the public blob cannot encrypt.
    EXPECT_TRUE(RsaOaep(true, t.oeffentlich.left(100), kRsaPublicBlob, "k").isEmpty());
}

TEST(CryptoPrimitivesMakerKey, BuiltInKeyIsA3072BitPublicBlob) {
    // Resetting installs the built-in key, since the fixture of the container tests may have left
    // another one.
    HerstellerSchluesselZuruecksetzen();
    ASSERT_TRUE(HerstellerSchluesselVorhanden());
    const QByteArray blob = HerstellerSchluessel();
    // 548 Base64 characters hold 409 to 411 bytes; 411 is 24 + 3 + 384, the size of a generated
    // public blob.
    EXPECT_EQ(BytesZuBase64(blob).size(), 548);
    EXPECT_EQ(blob.left(4), QByteArray("RSA1"));
    // The bit count sits little-endian at offset 4, right after the magic.
    EXPECT_EQ(qFromLittleEndian<quint32>(blob.constData() + 4), 3072u);
    EXPECT_EQ(RsaOaep(true, blob, kRsaPublicBlob, ZufallsBytes(32)).size(), 384);

    // An empty key counts as no maker key at all.
    HerstellerSchluesselSetzen({});
    EXPECT_FALSE(HerstellerSchluesselVorhanden());
    // The reset brings back the identical built-in bytes.
    HerstellerSchluesselZuruecksetzen();
    EXPECT_EQ(HerstellerSchluessel(), blob);
}

} // namespace
