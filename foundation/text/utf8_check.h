#pragma once

#include <QByteArrayView>

// The suite's one answer to "is this UTF-8", for every reader that decides a file's
// encoding or refuses a text by it: well-formed UTF-8 as Unicode defines it and Qt's
// decoder reads it. No overlong form (lead bytes C0, C1, E0 80..9F, F0 80..8F), no
// surrogate (ED A0..BF), nothing above U+10FFFF (F4 90.. and lead bytes F5..FF), no
// stray continuation byte and no sequence cut off by the end of the text.

// The length of the well-formed sequence that begins at p (1 for a byte below 0x80),
// 0 when none begins there. p < aEnde. Inline: the byte scans call it for every
// letter beyond ASCII.
inline int Utf8FolgeLaenge(const unsigned char* p, const unsigned char* aEnde) noexcept {
    const unsigned char c = p[0];
    if (c < 0x80)
        return 1;
    const auto folgt = [&](int k, unsigned char aVon, unsigned char aBis) {
        return aEnde - p > k && p[k] >= aVon && p[k] <= aBis;
    };
    if (c >= 0xC2 && c <= 0xDF)
        return folgt(1, 0x80, 0xBF) ? 2 : 0;
    if (c >= 0xE0 && c <= 0xEF)
        return folgt(1, c == 0xE0 ? 0xA0 : 0x80, c == 0xED ? 0x9F : 0xBF) && folgt(2, 0x80, 0xBF) ? 3 : 0;
    if (c >= 0xF0 && c <= 0xF4)
        return folgt(1, c == 0xF0 ? 0x90 : 0x80, c == 0xF4 ? 0x8F : 0xBF) && folgt(2, 0x80, 0xBF) &&
                       folgt(3, 0x80, 0xBF)
                   ? 4
                   : 0;
    return 0;
}

// Where the first byte stands that begins no well-formed sequence; -1 when the whole
// text is UTF-8 (an empty text is).
qsizetype Utf8FehlerStelle(QByteArrayView aText) noexcept;

inline bool IstUtf8(QByteArrayView aText) noexcept {
    return Utf8FehlerStelle(aText) < 0;
}
