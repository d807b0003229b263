#include "foundation/text/utf8_check.h"

#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// The first byte from p on that is 0x80 or above, or aEnde. Most files are ASCII for
// long stretches, so these go sixteen bytes at a time and more.
const unsigned char* AsciiUeberspringen(const unsigned char* p, const unsigned char* aEnde) noexcept {
#if defined(__SSE2__)
    // Four blocks at once while none holds such a byte; the block that does is found below.
    for (; aEnde - p >= 64; p += 64) {
        const auto* b = reinterpret_cast<const __m128i*>(p);
        const __m128i alle = _mm_or_si128(_mm_or_si128(_mm_loadu_si128(b), _mm_loadu_si128(b + 1)),
                                          _mm_or_si128(_mm_loadu_si128(b + 2), _mm_loadu_si128(b + 3)));
        if (_mm_movemask_epi8(alle) != 0)
            break;
    }
    for (; aEnde - p >= 16; p += 16) {
        const int hoch = _mm_movemask_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)));
        if (hoch != 0)
            return p + __builtin_ctz(unsigned(hoch));
    }
#else
    for (; aEnde - p >= 8; p += 8) {
        std::uint64_t acht;
        std::memcpy(&acht, p, 8);
        if (acht & 0x8080808080808080u)
            break;
    }
#endif
    while (p < aEnde && *p < 0x80)
        ++p;
    return p;
}

} // namespace

qsizetype Utf8FehlerStelle(QByteArrayView aText) noexcept {
    const auto* anfang = reinterpret_cast<const unsigned char*>(aText.data());
    const unsigned char* const ende = anfang + aText.size();
    const unsigned char* p = anfang;
    while (p < ende) {
        if (*p < 0x80) {
            p = AsciiUeberspringen(p, ende);
            continue;
        }
        const int laenge = Utf8FolgeLaenge(p, ende);
        if (laenge == 0)
            return p - anfang;
        p += laenge;
    }
    return -1;
}
