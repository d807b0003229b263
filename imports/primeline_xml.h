#pragma once

#include <QDomDocument>
#include <QDomElement>
#include <QHash>
#include <QString>

#include <span>
#include <vector>

// The XML exports of PrimeLine: the document element "tables" holds one collection
// element ("personal" for the teachers, "schueler" for the students) with one
// "row" element per person, whose child elements hold the fields as text. The row
// types are tables of their element names in schema order; the accessors read and
// write the direct children of a row by name.

struct TPrimelineElement {
    const char* Name;
    bool Ganzzahl; // read and written as an integer
};

struct TPrimelineSchema {
    const char* Sammlung; // the collection element
    std::span<const TPrimelineElement> Elemente;
    // The position of the element in schema order; -1 for a name the schema lacks.
    int Position(const QString& aName) const;
};

// The teacher export (32 elements, six of them integers) and the student export
// (369 text elements).
const TPrimelineSchema& PrimelineLehrerSchema();
const TPrimelineSchema& PrimelineSchuelerSchema();

// One "row": an absent element reads empty (0 as an integer); a write creates a
// missing element at its place in schema order. Names the schema lacks are refused
// with Fehler, so a misspelt accessor cannot pass unseen.
class TPrimelineZeile {
public:
    TPrimelineZeile(const TPrimelineSchema& aSchema, QDomElement aElement);

    QString Text(const QString& aName) const;
    void SetText(const QString& aName, const QString& aWert);
    // The element's value as an integer: 0 when absent or empty, Fehler when it holds
    // no integer.
    int Zahl(const QString& aName) const;
    void SetZahl(const QString& aName, int aWert);
    // Several texts in one pass over the row: aWerte[i] receives the text of the
    // first child whose name maps to i in aNamen (empty when there is none).
    void TexteLesen(const QHash<QString, int>& aNamen, std::vector<QString>& aWerte) const;

    QDomElement Element() const { return m_element; }

private:
    int PositionPruefen(const QString& aName) const;

    const TPrimelineSchema* m_schema;
    QDomElement m_element;
};

// The collection element: its rows by 0-based index in document order.
class TPrimelineSammlung {
public:
    TPrimelineSammlung(const TPrimelineSchema& aSchema, QDomElement aElement);

    int Count() const { return int(m_zeilen.size()); }
    // Fehler for an index outside 0..Count-1.
    TPrimelineZeile Row(int aIndex) const;
    // A new empty "row" at the end, or before row aIndex (0..Count).
    TPrimelineZeile Add();
    TPrimelineZeile Insert(int aIndex);

private:
    const TPrimelineSchema* m_schema;
    QDomElement m_element;
    std::vector<QDomElement> m_zeilen;
};

// The loaded document; the nodes taken from it keep it alive.
class TPrimelineTabellen {
public:
    TPrimelineTabellen(const TPrimelineSchema& aSchema, QDomDocument aDokument);

    // The collection element; an export without it has no rows.
    TPrimelineSammlung Sammlung();
    QDomDocument Dokument() const { return m_dokument; }

private:
    const TPrimelineSchema* m_schema;
    QDomDocument m_dokument;
};

// Loads the file through the safe loader (size cap, no entity declarations). A file
// that is no XML, or whose document element is not "tables", is a Fehler.
TPrimelineTabellen Loadtables(const QString& aDatei, const TPrimelineSchema& aSchema);
// The same on bytes already read; aQuelle names them in the messages.
TPrimelineTabellen LoadtablesText(const QByteArray& aText, const QString& aQuelle, const TPrimelineSchema& aSchema);
