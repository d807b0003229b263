#pragma once

#include "printlists/report/plain_xml_reader.h"

#include <QByteArrayView>
#include <QLatin1StringView>
#include <QString>
#include <QStringView>

#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

// One element of a plain text (see SchlichtLeser) with its attributes, its text and
// its child elements, offering what XmlTeil offers to the object readers. Values
// stay bytes of the text until they are asked for; a value asked for often (a name,
// a colour, a repeated cell text) becomes one shared string.
namespace report::format {

class SchlichtTeilDaten;

class SchlichtTeil {
public:
    SchlichtTeil() = default;
    SchlichtTeil(const SchlichtTeilDaten* aDaten, int aIndex) : m_daten(aDaten), m_index(aIndex) {}

    bool isNull() const { return m_daten == nullptr || m_index < 0; }
    bool isElement() const { return !isNull(); }
    QLatin1StringView tagName() const;
    bool hasAttribute(QStringView aName) const;
    bool hasAttribute(QLatin1StringView aName) const;
    QString attribute(QStringView aName, const QString& aVorgabe = {}) const;
    QString attribute(QLatin1StringView aName, const QString& aVorgabe = {}) const;
    // The value's bytes when it holds no reference, so that they are its characters
    // (a number read without a string); none otherwise or when it is missing.
    std::optional<QByteArrayView> rohWert(QLatin1StringView aName) const;
    // The text of the element and of its descendants in document order.
    QString text() const;
    SchlichtTeil firstChildElement() const;
    SchlichtTeil nextSiblingElement() const;

private:
    template <class Name> int Attribut(Name aName) const;
    QString Wert(int aAttribut, const QString& aVorgabe) const;

    const SchlichtTeilDaten* m_daten = nullptr;
    int m_index = -1;
};

// The storage of the element read last, reused for each element; the shared
// strings last as long as the reader of the whole text.
class SchlichtTeilDaten {
public:
    // From the start tag the reader stands on: with aGanz up to and including its end
    // tag, else the start tag alone.
    SchlichtTeil Lesen(SchlichtLeser& aLeser, bool aGanz);

private:
    friend class SchlichtTeil;
    struct Knoten {
        QByteArrayView name;
        int attributAnfang = 0;
        int attributEnde = 0;
        int erstesKind = -1;
        int naechstes = -1;
        int textAnfang = 0;
        int textEnde = 0;
    };
    struct Textstueck {
        QByteArrayView roh;
        bool mitBezug = false;
    };
    struct Offen {
        int knoten;
        int letztesKind;
    };
    int KnotenAnlegen(const SchlichtLeser& aLeser);
    QString Geteilt(QByteArrayView aRoh, bool aMitBezug) const;

    std::vector<Knoten> m_knoten;
    std::vector<SchlichtLeser::Attribut> m_attribute;
    std::vector<Textstueck> m_texte;
    std::vector<Offen> m_offen;
    mutable std::unordered_map<std::string_view, QString> m_geteilt;
};

} // namespace report::format
