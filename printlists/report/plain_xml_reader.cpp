/*
 * A strict pull reader for a narrow form of XML: an optional declaration that must match byte for
 * byte, one root, attributes in double quotes, and text with numeric references and the five
 * predefined entity references. Comments, CDATA, processing instructions and DOCTYPE are refused
 * because '!' and '?' cannot start a name. weiter returns one event per call (Start, Ende, Text or
 * Schluss) and exposes byte views into the source without copying. Any deviation throws
 * NichtSchlicht, and so does exceeding the limits on element count, attributes per element or
 * nesting depth. Dekodieren later turns a raw view into a QString, resolving the references that
 * reading has already checked.
 */
#include "printlists/report/plain_xml_reader.h"

#include <algorithm>
#include <cstring>

namespace report::format {

namespace {

// What QXmlStreamWriter::writeStartDocument() puts first.
constexpr char kDeklaration[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
// A report nests four deep; deeper is no text of ours.
constexpr std::size_t kPlainTiefe = 16;

// Only the four XML white space characters count.
bool IstLeerraum(char c) {
    return c == ' ' || c == '\n' || c == '\t' || c == '\r';
}

// Names are ASCII only. A non-ASCII character or a colon in a name leaves the tag unparsable, so
// the text is refused.
bool IstNamensAnfang(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

bool IstNamensZeichen(char c) {
    return IstNamensAnfang(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

// The characters XML 1.0 allows; Qt's reader refuses a reference to any other.
bool IstXmlZeichen(char32_t c) {
    // For example, "&#1;" is refused because U+0001 is not in these ranges.
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

// Checks one continuation byte against a range; the default is 0x80 to 0xBF, and narrower ranges
// are passed for the second byte of some lead bytes.
bool Folgebyte(const unsigned char* p, unsigned char aVon = 0x80, unsigned char aBis = 0xBF) {
    return *p >= aVon && *p <= aBis;
}

struct Benannt {
    const char* text; // from the "&" to the ";"
    std::size_t laenge;
    char16_t zeichen;
};
// The lengths count both the '&' and the ';'.
constexpr Benannt kBenannt[] = {
    {"&lt;", 4, u'<'}, {"&gt;", 4, u'>'}, {"&amp;", 5, u'&'}, {"&apos;", 6, u'\''}, {"&quot;", 6, u'"'},
};

// The reference at aText[i] (checked already): its character and its length.
char32_t BezugAufloesen(QByteArrayView aText, qsizetype i, qsizetype& aLaenge) {
    // The reference was checked while reading, so the loops here rely on a ';' and valid digits
    // being present and do no bounds checks.
    if (aText[i + 1] != '#') {
        for (const Benannt& b : kBenannt) {
            if (aText.sliced(i).startsWith(QByteArrayView(b.text, qsizetype(b.laenge)))) {
                aLaenge = qsizetype(b.laenge);
                return b.zeichen;
            }
        }
        return 0;
    }
    qsizetype k = i + 2;
    const bool hex = aText[k] == 'x';
    if (hex)
        ++k;
    char32_t wert = 0;
    for (; aText[k] != ';'; ++k) {
        const char c = aText[k];
        // (c | 0x20) lowercases A to F, so both cases map to 10 to 15: 'B' becomes 'b', which
        // gives 11.
        const unsigned ziffer = c <= '9' ? unsigned(c - '0') : unsigned((c | 0x20) - 'a' + 10);
        wert = wert * (hex ? 16 : 10) + ziffer;
    }
    // For example, "&#x41;" at i ends with its ';' at i + 5, giving length 6 and value 0x41.
    aLaenge = k + 1 - i;
    return wert;
}

} // namespace

// Every refusal goes through this single throw, so reading stops at the first deviation and
// restSchlicht can catch it.
void SchlichtLeser::Aus() {
    throw NichtSchlicht{};
}

SchlichtLeser::SchlichtLeser(QByteArrayView aText, std::int64_t aMaxElemente, int aMaxAttribute)
    : m_p(aText.data()), m_ende(aText.data() + aText.size()), m_maxElemente(aMaxElemente),
      m_maxAttribute(aMaxAttribute) {
    // Any other declaration is not skipped; its "<?" then fails as a tag name.
    const std::size_t n = sizeof(kDeklaration) - 1;
    if (std::size_t(m_ende - m_p) >= n && std::memcmp(m_p, kDeklaration, n) == 0)
        m_p += n;
    // The reservation is capped at 32, so a large limit does not allocate up front.
    m_attribute.reserve(std::size_t(std::min(aMaxAttribute, 32)));
}

void SchlichtLeser::LeerraumUeberspringen() {
    while (m_p != m_ende && IstLeerraum(*m_p))
        ++m_p;
}

bool SchlichtLeser::NameLesen(QByteArrayView& aName) {
    const char* anfang = m_p;
    if (m_p == m_ende || !IstNamensAnfang(*m_p))
        return false;
    ++m_p;
    while (m_p != m_ende && IstNamensZeichen(*m_p))
        ++m_p;
    aName = QByteArrayView(anfang, m_p - anfang);
    return true;
}

SchlichtLeser::Art SchlichtLeser::weiter() {
    // A self-closing tag was returned as Start; its Ende, carrying its name, is delivered on the
    // following call.
    if (m_leerSchliessen) {
        m_leerSchliessen = false;
        m_name = m_offen.back();
        m_offen.pop_back();
        return Art::Ende;
    }
    // Outside any element, the reader stands either before the root or after it.
    if (m_offen.empty()) {
        // Before the root only white space (after the declaration), after it nothing
        // but white space.
        LeerraumUeberspringen();
        if (m_p == m_ende) {
            if (!m_wurzelGelesen)
                Aus();
            return Art::Schluss;
        }
        // A second root, or any non-space text outside the root, is refused.
        if (m_wurzelGelesen || *m_p != '<')
            Aus();
        ++m_p;
        return StartTag();
    }
    // Input that ends inside an open element is refused.
    if (m_p == m_ende)
        Aus();
    if (*m_p != '<')
        return Text();
    ++m_p;
    // "</" starts an end tag; anything else after '<' must be a start tag name.
    if (m_p != m_ende && *m_p == '/') {
        ++m_p;
        return EndTag();
    }
    return StartTag();
}

SchlichtLeser::Art SchlichtLeser::StartTag() {
    QByteArrayView name;
    if (!NameLesen(name))
        Aus();
    // m_elemente counts every start tag in the text against m_maxElemente. A tag opened while 16
    // elements are already open is refused.
    if (++m_elemente > m_maxElemente || m_offen.size() >= kPlainTiefe)
        Aus();
    m_attribute.clear();
    for (;;) {
        // vorher marks where white space would begin, so that attributes must be separated from
        // the tag name and from each other.
        const char* vorher = m_p;
        LeerraumUeberspringen();
        if (m_p == m_ende)
            Aus();
        if (*m_p == '>') {
            ++m_p;
            break;
        }
        if (*m_p == '/') {
            ++m_p;
            if (m_p == m_ende || *m_p != '>')
                Aus();
            ++m_p;
            m_leerSchliessen = true;
            break;
        }
        // An attribute follows only after white space.
        if (m_p == vorher)
            Aus();
        Attribut a;
        if (!NameLesen(a.name))
            Aus();
        LeerraumUeberspringen();
        if (m_p == m_ende || *m_p != '=')
            Aus();
        ++m_p;
        LeerraumUeberspringen();
        if (m_p == m_ende || *m_p != '"')
            Aus();
        ++m_p;
        WertLesen(a);
        // A repeated attribute name is refused.
        for (const Attribut& b : m_attribute) {
            if (b.name == a.name)
                Aus();
        }
        // The attribute past m_maxAttribute is refused.
        if (int(m_attribute.size()) >= m_maxAttribute)
            Aus();
        m_attribute.push_back(a);
    }
    // A self-closed element is pushed too; weiter pops it on the next call through
    // m_leerSchliessen.
    m_offen.push_back(name);
    m_name = name;
    m_wurzelGelesen = true;
    return Art::Start;
}

SchlichtLeser::Art SchlichtLeser::EndTag() {
    QByteArrayView name;
    if (!NameLesen(name))
        Aus();
    LeerraumUeberspringen();
    if (m_p == m_ende || *m_p != '>')
        Aus();
    ++m_p;
    // weiter calls EndTag only inside an element, so m_offen is not empty here; a name that
    // differs from the open element's is refused.
    if (m_offen.back() != name)
        Aus();
    m_offen.pop_back();
    m_name = name;
    return Art::Ende;
}

SchlichtLeser::Art SchlichtLeser::Text() {
    // The text runs to the next '<' and is checked along the way for UTF-8, references and
    // forbidden characters.
    const char* anfang = m_p;
    bool leer = true;
    bool bezug = false;
    bool ruecklauf = false;
    while (m_p != m_ende) {
        const char c = *m_p;
        if (c == '<')
            break;
        if (static_cast<unsigned char>(c) >= 0x80) {
            leer = false;
            Utf8Pruefen();
            continue;
        }
        if (IstLeerraum(c)) {
            // Qt's reader turns line ends in text into line feeds.
            ruecklauf = ruecklauf || c == '\r';
            ++m_p;
            continue;
        }
        leer = false;
        if (c == '&') {
            BezugPruefen();
            bezug = true;
            continue;
        }
        // Control characters other than white space are refused, as is "]]>".
        if (static_cast<unsigned char>(c) < 0x20) {
            Aus();
        } else if (c == ']' && m_ende - m_p >= 3 && m_p[1] == ']' && m_p[2] == '>') {
            Aus();
        }
        ++m_p;
    }
    // Reaching the end without a '<' means an element was left unclosed.
    if (m_p == m_ende)
        Aus();
    m_text = QByteArrayView(anfang, m_p - anfang);
    m_textMitBezug = bezug;
    // A reference such as "&#32;" makes the text count as real text even though it decodes to
    // white space.
    m_nurLeerraum = leer && !bezug;
    // A carriage return inside real text is refused, because the raw bytes would not match what
    // Qt's reader yields. In text of white space alone it does no harm, since such text is
    // dropped.
    if (ruecklauf && !m_nurLeerraum)
        Aus();
    return Art::Text;
}

// The value runs to the closing double quote. The opening quote must be '"', so single-quoted
// values are refused before this point.
void SchlichtLeser::WertLesen(Attribut& aAttribut) {
    const char* anfang = m_p;
    for (;;) {
        if (m_p == m_ende)
            Aus();
        const char c = *m_p;
        if (c == '"')
            break;
        if (static_cast<unsigned char>(c) >= 0x80) {
            Utf8Pruefen();
            continue;
        }
        // Tabs and line breaks Qt's reader turns into spaces.
        if (static_cast<unsigned char>(c) < 0x20 || c == '<')
            Aus();
        // mitBezug marks the value for decoding; a value without it is its own UTF-8.
        if (c == '&') {
            BezugPruefen();
            aAttribut.mitBezug = true;
            continue;
        }
        ++m_p;
    }
    aAttribut.wert = QByteArrayView(anfang, m_p - anfang);
    // Steps past the closing quote.
    ++m_p;
}

void SchlichtLeser::BezugPruefen() {
    const char* p = m_p + 1;
    // Only lowercase 'x' marks hex; "&#X41;" fails because 'X' is not a digit.
    if (p != m_ende && *p == '#') {
        ++p;
        const bool hex = p != m_ende && *p == 'x';
        if (hex)
            ++p;
        char32_t wert = 0;
        int ziffern = 0;
        for (; p != m_ende && *p != ';'; ++p, ++ziffern) {
            const char c = *p;
            unsigned ziffer = 0;
            if (c >= '0' && c <= '9')
                ziffer = unsigned(c - '0');
            else if (hex && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')))
                ziffer = unsigned((c | 0x20) - 'a' + 10);
            else
                Aus();
            wert = wert * (hex ? 16 : 10) + ziffer;
            // The value is checked as each digit is added, so a long digit string cannot overflow
            // wert.
            if (wert > 0x10FFFF)
                Aus();
        }
        // "&#;", a missing ';', or a character outside XML such as "&#0;" is refused.
        if (p == m_ende || ziffern == 0 || !IstXmlZeichen(wert))
            Aus();
        m_p = p + 1;
        return;
    }
    // Named references must be exactly one of the five; "&nbsp;" or a bare '&' is refused.
    const QByteArrayView rest(m_p, m_ende - m_p);
    for (const Benannt& b : kBenannt) {
        if (rest.startsWith(QByteArrayView(b.text, qsizetype(b.laenge)))) {
            m_p += b.laenge;
            return;
        }
    }
    Aus();
}

// Well-formed UTF-8 of a character XML allows: no overlong forms, no surrogates,
// nothing beyond U+10FFFF, neither U+FFFE nor U+FFFF.
void SchlichtLeser::Utf8Pruefen() {
    const auto* p = reinterpret_cast<const unsigned char*>(m_p);
    const std::ptrdiff_t rest = m_ende - m_p;
    const unsigned char c = p[0];
    int laenge = 0;
    bool gut = false;
    // Lead bytes 0xC0 and 0xC1 could only start overlong forms, so two-byte sequences start at
    // 0xC2.
    if (c >= 0xC2 && c <= 0xDF) {
        laenge = 2;
        gut = rest >= 2 && Folgebyte(p + 1);
    } else if (c >= 0xE0 && c <= 0xEF) {
        laenge = 3;
        // After 0xE0 the second byte must be at least 0xA0, or the form is overlong. After 0xED it
        // must be at most 0x9F, which keeps out the surrogates. EF BF BE and EF BF BF encode
        // U+FFFE and U+FFFF.
        const unsigned char von = c == 0xE0 ? 0xA0 : 0x80;
        const unsigned char bis = c == 0xED ? 0x9F : 0xBF;
        gut = rest >= 3 && Folgebyte(p + 1, von, bis) && Folgebyte(p + 2) &&
              !(c == 0xEF && p[1] == 0xBF && (p[2] == 0xBE || p[2] == 0xBF));
    } else if (c >= 0xF0 && c <= 0xF4) {
        laenge = 4;
        // After 0xF0 the second byte must be at least 0x90, or the form is overlong. After 0xF4 it
        // must be at most 0x8F, or the value passes U+10FFFF. Lead bytes 0xF5 and above fall
        // through.
        const unsigned char von = c == 0xF0 ? 0x90 : 0x80;
        const unsigned char bis = c == 0xF4 ? 0x8F : 0xBF;
        gut = rest >= 4 && Folgebyte(p + 1, von, bis) && Folgebyte(p + 2) && Folgebyte(p + 3);
    }
    // A lone continuation byte or an invalid lead byte leaves gut false.
    if (!gut)
        Aus();
    m_p += laenge;
}

// Reads on to Schluss and turns NichtSchlicht into false; true means the rest of the text is plain
// and complete.
bool SchlichtLeser::restSchlicht() {
    try {
        while (weiter() != Art::Schluss) {
        }
        return true;
    } catch (const NichtSchlicht&) {
        return false;
    }
}

// Without references, the bytes decode as UTF-8 exactly as they stand.
QString SchlichtLeser::Dekodieren(QByteArrayView aRoh, bool aMitBezug) {
    if (!aMitBezug)
        return QString::fromUtf8(aRoh);
    QString text;
    text.reserve(aRoh.size());
    qsizetype anfang = 0;
    // The plain runs between references are copied as they are: "a&amp;b" becomes "a", then "&",
    // then "b".
    for (qsizetype i = aRoh.indexOf('&'); i >= 0; i = aRoh.indexOf('&', anfang)) {
        text.append(QString::fromUtf8(aRoh.sliced(anfang, i - anfang)));
        qsizetype laenge = 0;
        const char32_t c = BezugAufloesen(aRoh, i, laenge);
        // Characters beyond U+FFFF become a UTF-16 surrogate pair: "&#x1F600;" gives D83D DE00.
        if (c >= 0x10000) {
            text.append(QChar::highSurrogate(c));
            text.append(QChar::lowSurrogate(c));
        } else {
            text.append(QChar(char16_t(c)));
        }
        anfang = i + laenge;
    }
    text.append(QString::fromUtf8(aRoh.sliced(anfang)));
    return text;
}

// Checks a whole text from its start against the given limits without building any tree.
bool SchlichtLesbar(QByteArrayView aText, std::int64_t aMaxElemente, int aMaxAttribute) {
    SchlichtLeser leser(aText, aMaxElemente, aMaxAttribute);
    return leser.restSchlicht();
}

} // namespace report::format
