#include "foundation/data/xml_char_scan.h"

#include "foundation/core/memory_ready.h"
#include "foundation/text/utf8_check.h"

#include <QFile>

#include <algorithm>
#include <cstddef>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace SafeXml {

namespace {

// aMuster in capitals at p, compared without regard to the case of ASCII letters.
bool BeginntOhneGross(const unsigned char* p, const unsigned char* aEnde, const char* aMuster) {
    for (; *aMuster; ++p, ++aMuster) {
        if (p >= aEnde)
            return false;
        const unsigned char c = *p >= 'a' && *p <= 'z' ? static_cast<unsigned char>(*p - 'a' + 'A') : *p;
        if (c != static_cast<unsigned char>(*aMuster))
            return false;
    }
    return true;
}

void Merken(std::int64_t& aStelle, std::size_t k) {
    if (aStelle < 0)
        aStelle = std::int64_t(k);
}

} // namespace

void TZeichenDurchsicht::Weiter(QByteArrayView aText, bool aGanz) {
    const auto* p = reinterpret_cast<const unsigned char*>(aText.data());
    const std::size_t n = std::size_t(aText.size());
    // Far enough from the end that every look ahead (at most "<!ATTLIST") stays inside.
    const std::size_t bis = aGanz ? n : (n > 16 ? n - 16 : 0);
    std::size_t i = m_block;
#if defined(__SSE2__)
    // Sixteen bytes at a time: only those holding a byte beyond ASCII, a control
    // character other than tab and line ends, "&", "]" or "!" are looked at byte by
    // byte. A line end in every line of a report would otherwise send most of its
    // text there.
    const __m128i kSteuer = _mm_set1_epi8(0x20 - 0x80);
    const __m128i kHochBit = _mm_set1_epi8(char(0x80));
    const __m128i kTab = _mm_set1_epi8('\t');
    const __m128i kZeile = _mm_set1_epi8('\n');
    const __m128i kRueck = _mm_set1_epi8('\r');
    const __m128i kUnd = _mm_set1_epi8('&');
    const __m128i kKlammer = _mm_set1_epi8(']');
    const __m128i kAusruf = _mm_set1_epi8('!');
    for (; i + 16 <= bis; i += 16) {
        const __m128i sechzehn = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        // Below 0x20 unsigned: below 0x20 - 0x80 once the high bit is flipped.
        const __m128i steuer = _mm_cmplt_epi8(_mm_xor_si128(sechzehn, kHochBit), kSteuer);
        const __m128i erlaubt =
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(sechzehn, kTab), _mm_cmpeq_epi8(sechzehn, kZeile)),
                         _mm_cmpeq_epi8(sechzehn, kRueck));
        const __m128i gesucht =
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(sechzehn, kUnd), _mm_cmpeq_epi8(sechzehn, kKlammer)),
                         _mm_cmpeq_epi8(sechzehn, kAusruf));
        // A byte beyond ASCII shows by its own high bit.
        const __m128i auffaellig = _mm_or_si128(_mm_or_si128(_mm_andnot_si128(erlaubt, steuer), gesucht), sechzehn);
        if (_mm_movemask_epi8(auffaellig) == 0)
            continue;
        if (m_weiter < i)
            m_weiter = i;
        Einzeln(p, n, i + 16);
    }
#endif
    m_block = i;
    if (!aGanz)
        return;
    if (m_weiter < i)
        m_weiter = i;
    Einzeln(p, n, n);
    m_befund.Durchgesehen = true;
}

// Byte by byte up to aBis at least; a sequence beyond ASCII is taken whole.
void TZeichenDurchsicht::Einzeln(const unsigned char* p, std::size_t n, std::size_t aBis) {
    const unsigned char* ende = p + n;
    while (m_weiter < aBis) {
        const std::size_t k = m_weiter;
        const unsigned char c = p[k];
        if (c >= 0x80) {
            const int laenge = Utf8FolgeLaenge(p + k, ende);
            if (laenge == 0) {
                // The rest is still looked through: the other findings stay complete.
                m_befund.Utf8 = false;
                ++m_weiter;
                continue;
            }
            if (laenge == 3 && c == 0xEF && p[k + 1] == 0xBF && p[k + 2] >= 0xBE)
                Merken(m_befund.Verboten, k);
            m_weiter += std::size_t(laenge);
            continue;
        }
        ++m_weiter;
        if (c < 0x20) {
            if (c != '\t' && c != '\n' && c != '\r')
                Merken(m_befund.Verboten, k);
        } else if (c == '&') {
            m_befund.Bezuege = true;
        } else if (c == ']') {
            if (k + 2 < n && p[k + 1] == ']' && p[k + 2] == '>')
                m_befund.CdataEnde = true;
        } else if (c == '!' && k > 0 && p[k - 1] == '<') {
            if (BeginntOhneGross(p + k + 1, ende, "ENTITY") || BeginntOhneGross(p + k + 1, ende, "ATTLIST"))
                Merken(m_befund.Deklaration, k - 1);
        }
    }
}

TZeichenBefund Utf8Durchsehen(QByteArrayView aText) {
    TZeichenDurchsicht durchsicht;
    durchsicht.Weiter(aText, true);
    return durchsicht.Befund();
}

bool XmlDateiLesen(QFile& aDatei, qint64 aGrenze, QByteArray& aText, TZeichenBefund& aZeichen) {
    // A piece that stays in the cache until it is looked through.
    constexpr qint64 kStueck = qint64(256) << 10;
    const qint64 erwartet = std::min(std::max<qint64>(aDatei.size(), 0), aGrenze) + 1;
    aText = QByteArray(qsizetype(erwartet), Qt::Uninitialized);
    SpeicherBereitstellen(aText.data(), std::size_t(aText.size()));
    TZeichenDurchsicht durchsicht;
    qint64 gelesen = 0;
    while (gelesen < aText.size()) {
        const qint64 stueck = aDatei.read(aText.data() + gelesen, std::min(kStueck, aText.size() - gelesen));
        if (stueck < 0)
            return false;
        if (stueck == 0)
            break;
        gelesen += stueck;
        durchsicht.Weiter(QByteArrayView(aText.constData(), gelesen), false);
    }
    aText.resize(qsizetype(gelesen));
    // A file that grew since its size was taken is read on up to the byte that tells
    // it is too large.
    if (gelesen == erwartet && gelesen <= aGrenze) {
        aText.append(aDatei.read(aGrenze + 1 - gelesen));
        if (aDatei.error() != QFileDevice::NoError)
            return false;
    }
    durchsicht.Weiter(aText, true);
    aZeichen = durchsicht.Befund();
    return aDatei.error() == QFileDevice::NoError;
}

} // namespace SafeXml
