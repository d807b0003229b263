#include "foundation/users/password_hash.h"

#include "foundation/crypto/crypto_primitives.h"

#include <QCryptographicHash>
#include <QStringList>

#include <algorithm>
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

namespace {

// A character that shows nothing where it is typed: a blank of any kind (tab,
// no-break and ideographic space, line and paragraph separators), a control or format
// character (the zero-width space and joiners, the word joiner, the byte-order mark),
// one of the other code points Unicode asks text to ignore (fillers, variation
// selectors, tags, the reserved ones among them) and the blanks that are drawn as
// nothing though they are symbols (the Braille blank, the musical null notehead, the
// Khitan filler).
bool Unsichtbar(char32_t c) {
    if (QChar::isSpace(c))
        return true;
    const QChar::Category art = QChar::category(c);
    if (art == QChar::Other_Control || art == QChar::Other_Format)
        return true;
    return c == 0x00AD || c == 0x034F || c == 0x061C || c == 0x115F || c == 0x1160 || c == 0x17B4 || c == 0x17B5 ||
           (c >= 0x180B && c <= 0x180F) || (c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2060 && c <= 0x206F) || c == 0x2800 || c == 0x3164 || (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF ||
           c == 0xFFA0 || (c >= 0xFFF0 && c <= 0xFFF8) || (c >= 0x1BCA0 && c <= 0x1BCA3) || c == 0x16FE4 ||
           c == 0x1D159 || (c >= 0x1D173 && c <= 0x1D17A) || (c >= 0xE0000 && c <= 0xE0FFF);
}

// A combining mark that does not take room of its own: alone, or after what shows
// nothing, it has nothing to sit on and shows nothing either.
bool Zeichenlos(char32_t c) {
    const QChar::Category art = QChar::category(c);
    return art == QChar::Mark_NonSpacing || art == QChar::Mark_Enclosing;
}

} // namespace

bool KeinPasswort(const QString& aPasswort) {
    // By code point: the Khitan filler and the null notehead lie beyond the first
    // plane, as surrogate pairs.
    const QList<uint> zeichen = QStringView(aPasswort).toUcs4();
    return std::all_of(zeichen.begin(), zeichen.end(),
                       [](uint c) { return Unsichtbar(char32_t(c)) || Zeichenlos(char32_t(c)); });
}
