#include "foundation/users/password_hash.h"

#include "foundation/crypto/crypto_primitives.h"

#include <QCryptographicHash>
#include <QStringList>

#include <exception>

namespace {

const QString kPraefix = QStringLiteral("pbkdf2-sha256");
constexpr int kSaltLaenge = 16;
constexpr int kHashLaenge = 32;
// About 50 ms per check on the build machine (bench/password_hash_bench: 53 ms).
constexpr quint32 kIterationen = 200000;
// A stored count is taken only up to a small multiple of the suite's own: a damaged
// or planted one must not keep a sign-in busy for seconds.
constexpr quint32 kMaxIterationen = 4 * kIterationen;

quint32 g_iterationen = kIterationen;

} // namespace

quint32 PasswortHashIterationen() {
    return g_iterationen;
}

void PasswortHashIterationenSetzen(quint32 aIterationen) {
    g_iterationen = aIterationen;
}

QString PasswortHashErzeugen(const QString& aPasswort) {
    const QByteArray salt = ZufallsBytes(kSaltLaenge);
    const QByteArray hash = Pbkdf2Sha256(aPasswort, salt, g_iterationen);
    return kPraefix + QLatin1Char('$') + QString::number(g_iterationen) + QLatin1Char('$') + BytesZuBase64(salt) +
           QLatin1Char('$') + BytesZuBase64(hash);
}

QString AlterPasswortHash(const QString& aPasswort) {
    QByteArray ascii;
    ascii.reserve(aPasswort.size());
    for (const QChar c : aPasswort)
        ascii.append(c.unicode() < 128 ? char(c.unicode()) : '?');
    return QString::fromLatin1(QCryptographicHash::hash(ascii, QCryptographicHash::Md5).toHex().toUpper());
}

bool IstAlterPasswortHash(const QString& aHash) {
    if (aHash.size() != 32)
        return false;
    for (const QChar c : aHash) {
        if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('A') && c <= QLatin1Char('F'))))
            return false;
    }
    return true;
}

bool PasswortHashPruefen(const QString& aHash, const QString& aPasswort) {
    if (IstAlterPasswortHash(aHash))
        return BytesGleich(AlterPasswortHash(aPasswort).toLatin1(), aHash.toLatin1());
    const QStringList teile = aHash.split(QLatin1Char('$'));
    if (teile.size() != 4 || teile[0] != kPraefix)
        return false;
    bool ok = false;
    const quint32 iterationen = teile[1].toUInt(&ok);
    if (!ok || iterationen == 0 || iterationen > kMaxIterationen)
        return false;
    const QByteArray salt = Base64ZuBytes(teile[2]);
    const QByteArray erwartet = Base64ZuBytes(teile[3]);
    if (salt.isEmpty() || erwartet.size() != kHashLaenge)
        return false;
    try {
        return BytesGleich(Pbkdf2Sha256(aPasswort, salt, iterationen), erwartet);
    } catch (const std::exception&) {
        return false;
    }
}

bool PasswortKlartextPruefen(const QString& aKlartext, const QString& aPasswort) {
    return BytesGleich(aKlartext.toUtf8(), aPasswort.toUtf8());
}

bool KeinPasswort(const QString& aPasswort) {
    return aPasswort.trimmed().isEmpty();
}
