/*
 * Turns a short text into a string of three-digit groups and back again. Both directions derive
 * the same running key from Startwert and advance it per position with naechsterSchluessel, so the
 * groups must be decoded in order from the first. The plain bytes are the ANSI text, padded with
 * the filler to at least ten bytes and followed by the real length as two digits. Decoding uses
 * that length to cut the padding off again.
 */
#include "foundation/text/text_scrambling.h"

#include "foundation/text/ansi_codec.h"

#include <algorithm>

namespace {

// A byte XOR the key lies in 0..255, so adding Versatz must keep every group at exactly three
// digits for the fixed-width decoding.
static_assert(Verschleierung::Versatz >= 100 && Verschleierung::Versatz + 255 <= 999,
              "every group must have exactly three digits");
static_assert(Verschleierung::Schritt > 0);
static_assert(sizeof(Verschleierung::Fuelltext) - 1 >= 10, "the filler pads up to ten characters");

constexpr int kMindestLaenge = 10;
constexpr int kMindestCode = 36; // 3 digits for each of 10 characters and 2 length digits

// The running key of position i (from 1), given the key before it.
unsigned char naechsterSchluessel(unsigned char key, int i) {
    return static_cast<unsigned char>((key + i * Verschleierung::Schritt) % 256);
}

} // namespace

QString TextVerschleiern(const QString& aText) {
    const QByteArray text = Ansi::encode(aText);
    if (text.isEmpty() || text.size() > Verschleierung::MaxLaenge)
        return {};
    const qsizetype n = std::max<qsizetype>(text.size(), kMindestLaenge);
    QByteArray plain = (text + QByteArray(Verschleierung::Fuelltext)).left(n);
    // Example: a three-byte text takes seven filler bytes to reach ten, then "03" is appended.
    // That gives 12 bytes and 36 digits, the shortest code, which matches kMindestCode.
    plain += QByteArray::number(text.size()).rightJustified(2, '0');

    QString code;
    code.reserve(plain.size() * 3);
    unsigned char key = Verschleierung::Startwert;
    for (qsizetype i = 0; i < plain.size(); ++i) {
        key = naechsterSchluessel(key, int(i + 1));
        const int group = (key ^ static_cast<unsigned char>(plain.at(i))) + Verschleierung::Versatz;
        code += QString::number(group);
    }
    return code;
}

QString TextEntschleiern(const QString& aCode) {
    if (aCode.size() < kMindestCode)
        return {};
    QByteArray plain;
    unsigned char key = Verschleierung::Startwert;
    for (qsizetype g = 0; g + 3 <= aCode.size(); g += 3) {
        key = naechsterSchluessel(key, int(g / 3 + 1));
        int group = 0;
        for (qsizetype k = g; k < g + 3; ++k) {
            const char16_t c = aCode.at(k).unicode();
            // A non-digit sets the group to 0, which lies below Versatz, so the check below
            // refuses the whole code.
            if (c < '0' || c > '9') {
                group = 0;
                break;
            }
            group = group * 10 + (c - '0');
        }
        const int value = group - Verschleierung::Versatz;
        if (value < 0 || value > 255)
            return {};
        plain.append(static_cast<char>(value ^ key));
    }
    bool ok = false;
    // The last two decoded bytes hold the length. Non-digits there or a length of 0 mark the code
    // as damaged.
    const int length = plain.right(2).toInt(&ok);
    if (!ok || length <= 0)
        return {};
    return Ansi::decode(plain.left(length));
}
