#pragma once

#include <QByteArrayView>
#include <QLatin1StringView>
#include <QString>
#include <QStringView>

#include <pugixml.hpp>

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// One element of a document parsed by pugixml (see XmlDokument), offering the object
// readers what a document element offers: attributes, text, child elements. Values
// stay bytes of the document until they are asked for; a short value asked for
// often (a name, a colour, a repeated cell text) becomes one shared string.
namespace report::format {

// The character of the reference that starts at aText[aPos] ("&") and the length
// of the reference; none when it is no reference XML allows (an unknown entity, a
// character XML cannot carry, no ";").
std::optional<char32_t> XmlBezug(std::string_view aText, std::size_t aPos, std::size_t& aLaenge);

// The characters of a text or value as it stands in the document: UTF-8 with its
// references resolved when aBezuege. A U+FEFF at its start is a character of the
// text, not a byte-order mark.
QString XmlZeichen(std::string_view aRoh, bool aBezuege);

// The shared strings of one document, kept by their text, so that they outlast the
// part of the document they were read from. And the attributes of the element read
// last, taken once: a reader asks for each of them.
class XmlWerte {
public:
    QString Wert(std::string_view aRoh, bool aBezuege) const;

    struct Attribut {
        const char* name;
        const char* wert;
    };
    // aKnoten's attributes; aId is its internal object (pugixml compares nodes only
    // in calls of its library, which a reader asking for every attribute feels).
    // Those the checks gathered are taken as they are; a reader goes through the
    // elements in the order they were checked.
    std::span<const Attribut> Attribute(pugi::xml_node aKnoten, const void* aId) const {
        if (aId != m_id)
            Suchen(aKnoten, aId);
        return m_attribute;
    }
    // A bit for the first two characters of an attribute name: one whose bit the
    // element read last lacks is none of its attributes. Most attributes a reader asks
    // for are left out, holding their default.
    static std::uint64_t NamensBit(char aErstes, char aZweites) {
        return std::uint64_t(1) << ((unsigned(static_cast<unsigned char>(aErstes)) * 31 +
                                     unsigned(static_cast<unsigned char>(aZweites))) &
                                    63);
    }
    std::uint64_t Namensmaske() const { return m_maske; }
    // The element read last is gone, and with it what the checks gathered; a new one
    // may take its place in memory.
    void Vergessen() {
        m_id = nullptr;
        m_elemente.clear();
        m_gesammelt.clear();
        m_naechstes = 0;
    }
    // The checks walk every attribute of an element once: they gather them for the
    // reader. The attributes of the element begun last, so far.
    void ElementBeginnen(const void* aId) { m_elemente.push_back({aId, m_gesammelt.size(), 0}); }
    void AttributSammeln(const char* aName, const char* aWert, std::uint64_t aBit) {
        m_gesammelt.push_back({aName, aWert});
        m_elemente.back().maske |= aBit;
    }
    std::span<const Attribut> Gesammelt() const {
        return std::span<const Attribut>(m_gesammelt).subspan(m_elemente.back().anfang);
    }

private:
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view aText) const { return std::hash<std::string_view>()(aText); }
    };
    mutable std::unordered_map<std::string, QString, TextHash, std::equal_to<>> m_geteilt;
    // The values asked for last, by a cheap mark of their text: a name, a word or a
    // cell's text mostly comes again within a few rows.
    struct Zuletzt {
        std::string roh;
        QString wert;
    };
    mutable std::array<Zuletzt, 256> m_zuletzt;
    void Suchen(pugi::xml_node aKnoten, const void* aId) const;
    void Lesen(pugi::xml_node aKnoten, const void* aId) const;

    struct Element {
        const void* id;
        std::size_t anfang; // in m_gesammelt
        std::uint64_t maske;
    };
    std::vector<Element> m_elemente;     // in the order they were checked
    std::vector<Attribut> m_gesammelt;   // theirs, one after the other
    mutable std::size_t m_naechstes = 0; // the element sought next, mostly
    mutable const void* m_id = nullptr;
    mutable std::span<const Attribut> m_attribute;
    mutable std::vector<Attribut> m_gelesen; // of an element the checks did not gather
    mutable std::uint64_t m_maske = 0;
    mutable std::size_t m_weiter = 0; // behind the attribute found last
    friend class XmlTeil;
};

class XmlTeil {
public:
    XmlTeil() = default;
    XmlTeil(const XmlWerte* aWerte, pugi::xml_node aKnoten)
        : m_werte(aWerte), m_knoten(aKnoten), m_id(aKnoten.internal_object()), m_name(m_id ? aKnoten.name() : "") {}

    bool isNull() const { return !m_id; }
    bool isElement() const { return !isNull(); }
    // The name's bytes; every name a reader compares with is ASCII.
    QLatin1StringView tagName() const { return m_name; }
    // The name as characters, for messages.
    QString tagText() const { return XmlZeichen(std::string_view(m_name.data(), std::size_t(m_name.size())), false); }
    bool hasAttribute(QStringView aName) const { return Attribut(aName) != nullptr; }
    bool hasAttribute(QLatin1StringView aName) const { return Attribut(aName) != nullptr; }
    QString attribute(QStringView aName, const QString& aVorgabe = {}) const;
    QString attribute(QLatin1StringView aName, const QString& aVorgabe = {}) const;
    // The value's bytes as they stand, ended by a zero byte (a number read without a
    // string): its characters where it holds no "&"; none when it is missing.
    const char* rohWert(QLatin1StringView aName) const { return Attribut(aName); }
    // The same by a name ended by a zero byte, not measured first.
    const char* rohWert(const char* aName) const { return Attribut(aName); }
    // The text directly in the element, its CDATA sections included, white space
    // alone as well (a line of blanks is a line). Child elements are refused by
    // every reader before it asks for the text.
    QString text() const;
    XmlTeil firstChildElement() const;
    XmlTeil nextSiblingElement() const;

private:
    // Asked for some twenty times for every object read: kept where it can be inlined.
    template <class Name> const char* Attribut(Name aName) const {
        if (isNull())
            return nullptr;
        const std::span<const XmlWerte::Attribut> attribute = m_werte->Attribute(m_knoten, m_id);
        if (!IstLeer(aName) &&
            !(m_werte->Namensmaske() & XmlWerte::NamensBit(ZeichenAn(aName, 0), ZeichenAn(aName, 1))))
            return nullptr;
        // A reader asks for the attributes in the order the writer put them: the
        // search goes on from the one found last.
        const std::size_t anzahl = attribute.size();
        std::size_t k = m_werte->m_weiter;
        for (std::size_t j = 0; j < anzahl; ++j, ++k) {
            if (k >= anzahl)
                k = 0;
            if (NameGleich(attribute[k].name, aName)) {
                m_werte->m_weiter = k + 1;
                return attribute[k].wert;
            }
        }
        return nullptr;
    }
    static char ZeichenAn(QLatin1StringView aName, qsizetype i) {
        return i < aName.size() ? aName[i].toLatin1() : '\0';
    }
    static char ZeichenAn(const char* aName, qsizetype i) { return i == 0 || aName[0] ? aName[i] : '\0'; }
    static bool IstLeer(const char* aName) { return aName[0] == 0; }
    static bool IstLeer(QLatin1StringView aName) { return aName.isEmpty(); }
    static bool IstLeer(QStringView aName) { return aName.isEmpty(); }
    static char ZeichenAn(QStringView aName, qsizetype i) {
        return i < aName.size() && aName[i].unicode() < 0x100 ? char(aName[i].unicode()) : '\0';
    }
    // Compared up to the sought name's end, without measuring the name first.
    static bool NameGleich(const char* aName, QLatin1StringView aGesucht) {
        for (const char c : aGesucht) {
            if (*aName++ != c)
                return false;
        }
        return *aName == 0;
    }
    static bool NameGleich(const char* aName, const char* aGesucht) {
        for (; *aGesucht; ++aName, ++aGesucht) {
            if (*aName != *aGesucht)
                return false;
        }
        return *aName == 0;
    }
    static bool NameGleich(const char* aName, QStringView aGesucht) {
        for (const QChar c : aGesucht) {
            if (char16_t(static_cast<unsigned char>(*aName++)) != c.unicode())
                return false;
        }
        return *aName == 0;
    }
    QString Wert(const char* aWert, const QString& aVorgabe) const;

    const XmlWerte* m_werte = nullptr;
    pugi::xml_node m_knoten;
    const void* m_id = nullptr; // the node's internal object, none for a null part
    QLatin1StringView m_name;   // asked for several times by every reader
};

} // namespace report::format
