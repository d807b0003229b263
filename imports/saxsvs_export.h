#pragma once

#include "foundation/data/compact_xml.h"

#include <QString>
#include <QStringView>

#include <cstdint>

// The SaxSVS export of another vendor's school administration, as the import
// reads it: root "saxsvs", the branches "personal", "klassen" and "schuelerindex".
// Values are carried by "wert" children whose "feld" names a code. Element and
// attribute names are compared exactly; a missing element or attribute reads empty.
// Only direct children are looked at: a "wert" inside a person's grouping is no
// value of the person.
//
// The file is read into a compact tree that keeps only the three branches the
// import reads: a full document tree of an export at capacity would take ten times
// the memory.

// One element of a loaded export; null for a missing one.
using TSaxElement = TKompaktElement;

// The loaded export; null before a load. Copies share the tree.
using TSaxsvs = TKompaktXml;

// A SaxSVS export of a large school with its history is a few MB (some 900 bytes a
// student); 12 MiB hold some 14,000 students. A larger file is refused before it is
// read: Qt's stream reader alone takes about a second for 12 MiB.
constexpr std::int64_t SaxDateiHoechstgroesse = 12 * 1024 * 1024;

// Reads the file through the safe XML checks; a root other than "saxsvs" is
// refused. Every failure is a Fehler with a German text.
TSaxsvs Loadsaxsvs(const QString& aDatei);

// The direct child elements of aEltern named aName, in document order:
// for (const TSaxElement& k : SaxKinder(e, u"wert")) ...
class SaxKinder {
public:
    SaxKinder(const TSaxElement& aEltern, QStringView aName)
        : m_erstes(aEltern.firstChildElement(aEltern.NameNummer(aName))), m_name(aEltern.NameNummer(aName)) {}

    class Iterator {
    public:
        Iterator(const TSaxElement& aElement, std::int32_t aName) : m_element(aElement), m_name(aName) {}
        const TSaxElement& operator*() const { return m_element; }
        Iterator& operator++() {
            m_element = m_element.nextSiblingElement(m_name);
            return *this;
        }
        bool operator!=(const Iterator& aAnderer) const { return m_element != aAnderer.m_element; }

    private:
        TSaxElement m_element;
        std::int32_t m_name;
    };
    Iterator begin() const { return {m_erstes, m_name}; }
    Iterator end() const { return {TSaxElement(), m_name}; }

private:
    TSaxElement m_erstes;
    std::int32_t m_name;
};

// The first direct child named aName; null when there is none.
TSaxElement SaxKind(const TSaxElement& aEltern, QStringView aName);
// The text of the last direct "wert" child whose "feld" is aFeld; empty when none.
QString SaxWert(const TSaxElement& aElement, const QString& aFeld);
