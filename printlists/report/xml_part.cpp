#include "printlists/report/xml_part.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace report::format {

namespace {

// Values up to this length are shared: names, words, colours and the short texts
// that repeat from row to row.
constexpr std::size_t kGeteiltBis = 64;

// The characters XML 1.0 allows.
bool XmlZeichenErlaubt(char32_t c) {
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

struct XmlBenannt {
    std::string_view text; // from the "&" to the ";"
    char16_t zeichen;
};
constexpr XmlBenannt kXmlBenannt[] = {
    {"&lt;", u'<'}, {"&gt;", u'>'}, {"&amp;", u'&'}, {"&apos;", u'\''}, {"&quot;", u'"'},
};

bool IstBom(std::string_view s) {
    return s.size() >= 3 && s[0] == '\xEF' && s[1] == '\xBB' && s[2] == '\xBF';
}

// QString::fromUtf8 takes a leading EF BB BF for a byte-order mark and drops it.
QString Utf8Zeichen(std::string_view s) {
    qsizetype boms = 0;
    while (IstBom(s)) {
        s.remove_prefix(3);
        ++boms;
    }
    const QString rest = QString::fromUtf8(s.data(), qsizetype(s.size()));
    return boms == 0 ? rest : QString(boms, QChar(0xFEFF)) + rest;
}

} // namespace

std::optional<char32_t> XmlBezug(std::string_view aText, std::size_t aPos, std::size_t& aLaenge) {
    const std::string_view rest = aText.substr(aPos);
    if (rest.size() < 2 || rest[1] != '#') {
        for (const XmlBenannt& b : kXmlBenannt) {
            if (rest.starts_with(b.text)) {
                aLaenge = b.text.size();
                return b.zeichen;
            }
        }
        return std::nullopt;
    }
    std::size_t k = 2;
    const bool hex = k < rest.size() && rest[k] == 'x';
    if (hex)
        ++k;
    const std::size_t ziffernAnfang = k;
    char32_t wert = 0;
    for (; k < rest.size() && rest[k] != ';'; ++k) {
        const char c = rest[k];
        unsigned ziffer = 0;
        if (c >= '0' && c <= '9')
            ziffer = unsigned(c - '0');
        else if (hex && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')))
            ziffer = unsigned((c | 0x20) - 'a' + 10);
        else
            return std::nullopt;
        wert = wert * (hex ? 16 : 10) + ziffer;
        if (wert > 0x10FFFF)
            return std::nullopt;
    }
    if (k == rest.size() || k == ziffernAnfang || !XmlZeichenErlaubt(wert))
        return std::nullopt;
    aLaenge = k + 1;
    return wert;
}

QString XmlZeichen(std::string_view aRoh, bool aBezuege) {
    if (!aBezuege)
        return Utf8Zeichen(aRoh);
    QString text;
    text.reserve(qsizetype(aRoh.size()));
    std::size_t anfang = 0;
    for (std::size_t i = aRoh.find('&'); i != std::string_view::npos; i = aRoh.find('&', anfang)) {
        // Each piece on its own: a U+FEFF after a reference is a character too.
        text.append(Utf8Zeichen(aRoh.substr(anfang, i - anfang)));
        std::size_t laenge = 1;
        // The document was checked whole: every reference in it is one XML allows.
        const char32_t c = XmlBezug(aRoh, i, laenge).value_or(U'\uFFFD');
        if (c >= 0x10000) {
            text.append(QChar::highSurrogate(c));
            text.append(QChar::lowSurrogate(c));
        } else {
            text.append(QChar(char16_t(c)));
        }
        anfang = i + laenge;
    }
    text.append(Utf8Zeichen(aRoh.substr(anfang)));
    return text;
}

QString XmlWerte::Wert(std::string_view aRoh, bool aBezuege) const {
    // A CDATA section's "&" is no reference: such a text is not shared with the same
    // bytes as a text.
    if (aRoh.size() > kGeteiltBis || aBezuege != (aRoh.find('&') != std::string_view::npos))
        return XmlZeichen(aRoh, aBezuege);
    // Names a column apart ("Zelle1", "Zelle11") differ in a byte or two: the first
    // and last eight bytes are mixed before a place is taken.
    const std::size_t n = aRoh.size();
    std::uint64_t vorn = n;
    for (std::size_t i = 0; i < n && i < 8; ++i)
        vorn = vorn * 257 + std::uint8_t(aRoh[i]);
    std::uint64_t hinten = 0;
    if (n > 8)
        std::memcpy(&hinten, aRoh.data() + n - 8, 8);
    const std::size_t marke = std::size_t(((vorn ^ (hinten * 0xC2B2AE3D27D4EB4Fu)) * 0x9E3779B97F4A7C15u) >> 56);
    Zuletzt& zuletzt = m_zuletzt[marke];
    if (zuletzt.roh == aRoh && !zuletzt.wert.isNull())
        return zuletzt.wert;
    auto it = m_geteilt.find(aRoh);
    if (it == m_geteilt.end())
        it = m_geteilt.emplace(std::string(aRoh), XmlZeichen(aRoh, aBezuege)).first;
    zuletzt.roh = aRoh;
    zuletzt.wert = it->second;
    return it->second;
}

// The element is sought a few places on from the one found last: a reader passes
// over some, and asks for the same one again.
void XmlWerte::Suchen(pugi::xml_node aKnoten, const void* aId) const {
    constexpr std::size_t kWeite = 8;
    const std::size_t von = m_naechstes > 0 ? m_naechstes - 1 : 0;
    const std::size_t bis = std::min(m_elemente.size(), von + kWeite);
    for (std::size_t i = von; i < bis; ++i) {
        const Element& e = m_elemente[i];
        if (e.id != aId)
            continue;
        const std::size_t ende = i + 1 < m_elemente.size() ? m_elemente[i + 1].anfang : m_gesammelt.size();
        m_id = aId;
        m_attribute = std::span<const Attribut>(m_gesammelt).subspan(e.anfang, ende - e.anfang);
        m_maske = e.maske;
        m_naechstes = i + 1;
        m_weiter = 0;
        return;
    }
    Lesen(aKnoten, aId);
}

void XmlWerte::Lesen(pugi::xml_node aKnoten, const void* aId) const {
    m_id = aId;
    m_gelesen.clear();
    m_maske = 0;
    for (pugi::xml_attribute a = aKnoten.first_attribute(); a; a = a.next_attribute()) {
        const char* name = a.name();
        m_gelesen.push_back({name, a.value()});
        m_maske |= NamensBit(name[0], name[0] ? name[1] : '\0');
    }
    m_attribute = m_gelesen;
    m_weiter = 0;
}

namespace {

bool MitBezug(std::string_view aRoh) {
    return aRoh.find('&') != std::string_view::npos;
}

} // namespace

QString XmlTeil::Wert(const char* aWert, const QString& aVorgabe) const {
    if (!aWert)
        return aVorgabe;
    const std::string_view roh(aWert);
    return m_werte->Wert(roh, MitBezug(roh));
}

QString XmlTeil::attribute(QStringView aName, const QString& aVorgabe) const {
    return Wert(Attribut(aName), aVorgabe);
}

QString XmlTeil::attribute(QLatin1StringView aName, const QString& aVorgabe) const {
    return Wert(Attribut(aName), aVorgabe);
}

QString XmlTeil::text() const {
    // The first text, when it came before any child, is the element's value.
    const std::string_view eingebettet(m_knoten.value());
    QString text = m_werte->Wert(eingebettet, MitBezug(eingebettet));
    bool erstes = eingebettet.empty();
    for (pugi::xml_node k = m_knoten.first_child(); k; k = k.next_sibling()) {
        const pugi::xml_node_type art = k.type();
        if (art != pugi::node_pcdata && art != pugi::node_cdata)
            continue;
        const std::string_view roh(k.value());
        // A CDATA section holds its characters as they stand.
        const bool bezuege = art == pugi::node_pcdata && MitBezug(roh);
        if (erstes)
            text = m_werte->Wert(roh, bezuege);
        else
            text += XmlZeichen(roh, bezuege);
        erstes = false;
    }
    return text;
}

XmlTeil XmlTeil::firstChildElement() const {
    pugi::xml_node k = m_knoten.first_child();
    while (k && k.type() != pugi::node_element)
        k = k.next_sibling();
    return XmlTeil(m_werte, k);
}

XmlTeil XmlTeil::nextSiblingElement() const {
    pugi::xml_node k = m_knoten.next_sibling();
    while (k && k.type() != pugi::node_element)
        k = k.next_sibling();
    return XmlTeil(m_werte, k);
}

} // namespace report::format
