#pragma once

#include <QDomDocument>
#include <QDomElement>
#include <QHash>
#include <QString>

#include <cstdint>
#include <memory>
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

struct TPrimelineDokument;

// One "row": an absent element reads empty (0 as an integer); a write creates a
// missing element at its place in schema order. Names the schema lacks are refused
// with Fehler, so a misspelt accessor cannot pass unseen.
//
// A loaded export is read through a compact tree; the first write (or a call of
// Element or Dokument) builds the document tree from the same text, and every
// accessor of that export goes on with it.
class TPrimelineZeile {
public:
    TPrimelineZeile(const TPrimelineSchema& aSchema, QDomElement aElement);
    // Row aIndex of the loaded export, read through its compact tree.
    TPrimelineZeile(std::shared_ptr<TPrimelineDokument> aDokument, int aIndex);

    QString Text(const QString& aName) const;
    void SetText(const QString& aName, const QString& aWert);
    // The element's value as an integer: 0 when absent or empty, Fehler when it holds
    // no integer.
    int Zahl(const QString& aName) const;
    void SetZahl(const QString& aName, int aWert);
    // Several texts in one pass over the row: aWerte[i] receives the text of the
    // first child whose name maps to i in aNamen (empty when there is none).
    void TexteLesen(const QHash<QString, int>& aNamen, std::vector<QString>& aWerte) const;

    QDomElement Element() const;

private:
    int PositionPruefen(const QString& aName) const;
    // True while the row reads through the compact tree; switches to the document
    // tree once the export has one, with aBauen building it.
    bool Kompakt(bool aBauen = false) const;

    const TPrimelineSchema* m_schema;
    mutable QDomElement m_element;
    mutable std::shared_ptr<TPrimelineDokument> m_dokument;
    int m_index = -1;
};

// The collection element: its rows by 0-based index in document order.
class TPrimelineSammlung {
public:
    TPrimelineSammlung(const TPrimelineSchema& aSchema, QDomElement aElement);
    explicit TPrimelineSammlung(std::shared_ptr<TPrimelineDokument> aDokument);

    int Count() const;
    // Fehler for an index outside 0..Count-1.
    TPrimelineZeile Row(int aIndex) const;
    // A new empty "row" at the end, or before row aIndex (0..Count).
    TPrimelineZeile Add();
    TPrimelineZeile Insert(int aIndex);

private:
    bool Kompakt(bool aBauen = false) const;

    const TPrimelineSchema* m_schema;
    mutable QDomElement m_element;
    mutable std::vector<QDomElement> m_zeilen;
    mutable std::shared_ptr<TPrimelineDokument> m_dokument;
};

// The loaded export; the rows taken from it keep it alive.
class TPrimelineTabellen {
public:
    TPrimelineTabellen(const TPrimelineSchema& aSchema, QDomDocument aDokument);
    explicit TPrimelineTabellen(std::shared_ptr<TPrimelineDokument> aDokument);

    // The collection element; an export without it has no rows.
    TPrimelineSammlung Sammlung();
    // The document tree (built from the export's text on first use).
    QDomDocument Dokument() const;

private:
    const TPrimelineSchema* m_schema;
    mutable QDomDocument m_dokument;
    std::shared_ptr<TPrimelineDokument> m_geladen;
};

// A student export carries 369 elements a row, at most some 15 KB when every one
// holds a value, most of them empty in real exports; 16 MiB hold 1,100 students even
// with every value set. A larger file is refused before it is read: Qt's stream
// reader alone takes most of a second for 16 MiB.
constexpr std::int64_t PrimelineDateiHoechstgroesse = 16 * 1024 * 1024;

// Loads the file through the safe loader (size cap, no entity declarations). A file
// that is no XML, or whose document element is not "tables", is a Fehler.
TPrimelineTabellen Loadtables(const QString& aDatei, const TPrimelineSchema& aSchema);
// The same on bytes already read; aQuelle names them in the messages.
TPrimelineTabellen LoadtablesText(const QByteArray& aText, const QString& aQuelle, const TPrimelineSchema& aSchema);
