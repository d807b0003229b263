#pragma once

#include <QString>
#include <QStringView>
#include <QXmlStreamReader>

#include <vector>

// One element of a file read by the stream reader, with its attributes, its text and
// its child elements: what the object readers look at, taken one element at a time,
// so that a large file needs no document tree and a reader can stop at its first
// refusal. Reads like a document element: text that is only white space does not
// count.
namespace report::format {

class XmlTeilDaten;

class XmlTeil {
public:
    XmlTeil() = default;
    XmlTeil(const XmlTeilDaten* aDaten, int aIndex) : m_daten(aDaten), m_index(aIndex) {}

    bool isNull() const { return m_daten == nullptr || m_index < 0; }
    bool isElement() const { return !isNull(); }
    QStringView tagName() const;
    bool hasAttribute(QStringView aName) const;
    bool hasAttribute(QLatin1StringView aName) const;
    QString attribute(QStringView aName, const QString& aVorgabe = {}) const;
    QString attribute(QLatin1StringView aName, const QString& aVorgabe = {}) const;
    // The text of the element and of its descendants in document order.
    QString text() const;
    XmlTeil firstChildElement() const;
    XmlTeil nextSiblingElement() const;

private:
    // The names are compared where they stand, without a copy of either.
    template <class Name> int Attribut(Name aName) const;
    QString Wert(int aAttribut, const QString& aVorgabe) const;

    const XmlTeilDaten* m_daten = nullptr;
    int m_index = -1;
};

// The storage of the element read last; read again for each element, so that its
// buffers are reused.
class XmlTeilDaten {
public:
    // From the start tag the reader stands on: with aGanz up to and including its end
    // tag (the reader then stands there), else the start tag alone.
    XmlTeil Lesen(QXmlStreamReader& aLeser, bool aGanz);

private:
    friend class XmlTeil;
    struct Knoten {
        qsizetype name = 0;
        qsizetype nameLaenge = 0;
        int attributAnfang = 0;
        int attributEnde = 0;
        int erstesKind = -1;
        int naechstes = -1;
        qsizetype textAnfang = 0;
        qsizetype textEnde = 0;
    };
    struct Attribut {
        qsizetype name = 0;
        qsizetype nameLaenge = 0;
        qsizetype wert = 0;
        qsizetype wertLaenge = 0;
    };
    int KnotenAnlegen(QXmlStreamReader& aLeser);

    std::vector<Knoten> m_knoten;
    std::vector<Attribut> m_attribute;
    QString m_namen; // names and attribute values
    QString m_texte;
};

} // namespace report::format
