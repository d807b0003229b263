#pragma once

#include <QDomDocument>
#include <QDomElement>
#include <QString>

// The SaxSVS export of another vendor's school administration, as the import
// reads it: root "saxsvs", the branches "personal", "klassen" and "schuelerindex".
// Values are carried by "wert" children whose "feld" names a code. Element and
// attribute names are compared exactly; a missing element or attribute reads empty.
// Only direct children are looked at: a "wert" inside a person's grouping is no
// value of the person.

// The loaded document and its root element; both null before a load.
struct TSaxsvs {
    QDomDocument Dokument;
    QDomElement Wurzel;
};

// Reads the file through the safe XML loader; a root other than "saxsvs" is
// refused. Every failure is a Fehler with a German text.
TSaxsvs Loadsaxsvs(const QString& aDatei);

// The direct child elements of aEltern named aName, in document order:
// for (const QDomElement& k : SaxKinder(e, "wert")) ...
class SaxKinder {
public:
    SaxKinder(const QDomElement& aEltern, const QString& aName) : m_erstes(aEltern.firstChildElement(aName)), m_name(aName) {}

    class Iterator {
    public:
        Iterator(const QDomElement& aElement, const QString* aName) : m_element(aElement), m_name(aName) {}
        const QDomElement& operator*() const { return m_element; }
        Iterator& operator++() {
            m_element = m_element.nextSiblingElement(*m_name);
            return *this;
        }
        bool operator!=(const Iterator& aAnderer) const { return m_element != aAnderer.m_element; }

    private:
        QDomElement m_element;
        const QString* m_name;
    };
    Iterator begin() const { return {m_erstes, &m_name}; }
    Iterator end() const { return {QDomElement(), &m_name}; }

private:
    QDomElement m_erstes;
    QString m_name;
};

// The first direct child named aName; null when there is none.
QDomElement SaxKind(const QDomElement& aEltern, const QString& aName);
// The text of the last direct "wert" child whose "feld" is aFeld; empty when none.
QString SaxWert(const QDomElement& aElement, const QString& aFeld);
