#pragma once

#include "foundation/data/xml_prescan.h"

#include <QString>
#include <QStringView>

#include <cstdint>
#include <functional>
#include <memory>

// A read-only tree of an outside XML document, read in one pass of Qt's stream
// reader after the safe loader's checks: elements with their attributes and text,
// names kept once. It takes a tenth of the memory of a document tree and is built
// several times faster; readers that only look use it.

struct TKompaktXmlDaten;

// One element of a loaded export; null for a missing one. Valid while the TKompaktXml
// it came from (or a copy of it) lives.
class TKompaktElement {
public:
    TKompaktElement() = default;
    TKompaktElement(const TKompaktXmlDaten* aDaten, std::int32_t aIndex) : m_daten(aDaten), m_index(aIndex) {}

    bool isNull() const { return m_daten == nullptr || m_index < 0; }
    QString tagName() const;
    // The attribute's text; empty when the element has none of that name.
    QString attribute(QStringView aName) const;
    // The text of the element and its descendants in document order; text that is
    // only white space does not count, as in a document tree.
    QString text() const;
    // The first direct child named aName (-1: none), then its next sibling of that
    // name; null when there is none.
    TKompaktElement firstChildElement(std::int32_t aName) const;
    TKompaktElement nextSiblingElement(std::int32_t aName) const;
    // Every direct child, whatever its name.
    TKompaktElement firstChild() const;
    TKompaktElement nextSibling() const;
    // The number under which the document keeps a name; -1 when it never occurs.
    std::int32_t NameNummer(QStringView aName) const;
    // The element's own name number, the count of names and a name by number.
    std::int32_t NameNummer() const;
    std::int32_t NamenAnzahl() const;
    QString NameText(std::int32_t aNummer) const;
    const TKompaktXmlDaten* Daten() const { return m_daten; }

    bool operator==(const TKompaktElement& aAnderes) const {
        return m_index == aAnderes.m_index && (m_index < 0 || m_daten == aAnderes.m_daten);
    }
    bool operator!=(const TKompaktElement& aAnderes) const { return !(*this == aAnderes); }

private:
    const TKompaktXmlDaten* m_daten = nullptr;
    std::int32_t m_index = -1;
};

// The loaded document; null before a load. Copies share the tree.
struct TKompaktXml {
    std::shared_ptr<const TKompaktXmlDaten> Daten;
    TKompaktElement Wurzel;
};

// Which children of the root element are kept (all when empty): readers that need
// a few branches of a large export keep only those.
using TKompaktZweige = std::function<bool(QStringView aName)>;

// Checks the bytes as SafeXml::Laden does and reads them; aQuelle names them in the
// messages. Fehler for every fault.
TKompaktXml KompaktLaden(const QByteArray& aText, const QString& aQuelle, const SafeXml::Grenzen& aGrenzen,
                         const TKompaktZweige& aZweige = {});
// The same for a file (refused above aGrenzen.Bytes before it is read).
TKompaktXml KompaktDateiLaden(const QString& aDatei, const SafeXml::Grenzen& aGrenzen,
                              const TKompaktZweige& aZweige = {});
