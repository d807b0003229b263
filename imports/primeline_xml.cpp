/*
 * Gives typed row access to PrimeLine XML exports. A loaded export is read through a compact tree,
 * and a QDomDocument is built only when a write or a DOM request needs one. PrimelineLaden parses
 * the bytes into one TPrimelineDokument, which the TPrimelineTabellen, TPrimelineSammlung and
 * TPrimelineZeile objects taken from it share while they read compactly. Once Bauen has built the
 * document tree from the kept text, each object's Kompakt call swaps its compact position for the
 * matching DOM element and drops the shared pointer. Rows are matched by index: the compact row
 * list and domZeilen are both gathered as the "row" children of the collection element, so index i
 * names the same row in both.
 */
#include "imports/primeline_xml.h"

#include "foundation/core/error.h"
#include "foundation/data/compact_xml.h"
#include "foundation/data/safe_xml.h"

#include <QHash>

namespace {

// The element name of each record under the collection, used by both the compact walk and the DOM
// walk so that their row lists line up.
const QString PrimelineZeileName = QStringLiteral("row");

// The limits shared by the file read, the compact parse and the later DOM build; only the byte cap
// is set here, and the other fields keep whatever Grenzen gives them.
SafeXml::Grenzen PrimelineGrenzen() {
    SafeXml::Grenzen grenzen;
    grenzen.Bytes = PrimelineDateiHoechstgroesse;
    return grenzen;
}

} // namespace

// The export as loaded: its compact tree, and the text from which the document tree
// is built once something asks for it.
struct TPrimelineDokument {
    // Set by PrimelineLaden; only the address is kept, so the schema object must outlive the
    // document and every row taken from it.
    const TPrimelineSchema* schema = nullptr;
    // Held only until Bauen has run; gebaut keeps Bauen from reading it again after it is cleared.
    QByteArray text;
    QString quelle;
    TKompaktXml kompakt;
    // The compact rows of the collection in document order; while no DOM exists, Row index i
    // addresses zeilen[i].
    std::vector<TKompaktElement> zeilen;

    // Set once Bauen has run; every object sharing this document checks it to decide whether to
    // leave the compact tree.
    bool gebaut = false;
    QDomDocument dom;
    std::vector<QDomElement> domZeilen; // the same rows, in the same order

    // Document name number -> index into the names of the last TexteLesen; those names
    // are kept (a shared copy), so another table is never taken for them.
    QHash<QString, int> abbildungFuer;
    // abbildung[n] is the slot in the caller's name table for compact name number n, or -1 when
    // that table lacks the name.
    std::vector<int> abbildung;

    // Builds the DOM at most once. When the collection element is missing, sammlung is null and
    // domZeilen stays empty, matching an empty zeilen.
    void Bauen() {
        if (gebaut)
            return;
        dom = SafeXml::Laden(text, quelle, PrimelineGrenzen());
        const QDomElement sammlung = dom.documentElement().firstChildElement(QString::fromUtf8(schema->Sammlung));
        for (QDomElement z = sammlung.firstChildElement(PrimelineZeileName); !z.isNull();
             z = z.nextSiblingElement(PrimelineZeileName))
            domZeilen.push_back(z);
        text = QByteArray();
        gebaut = true;
    }
};

// Looks the name up in a table per schema, keyed by the schema's address and filled on first use.
// A schema without elements leaves the table empty, so it is refilled (with nothing) on each call
// and every name yields -1. With a repeated name, insert keeps the later index.
int TPrimelineSchema::Position(const QString& aName) const {
    // Built once per schema: the accessors look names up for every value.
    static QHash<const TPrimelineSchema*, QHash<QString, int>> positionen;
    QHash<QString, int>& namen = positionen[this];
    if (namen.isEmpty()) {
        for (std::size_t i = 0; i < Elemente.size(); ++i)
            namen.insert(QString::fromUtf8(Elemente[i].Name), int(i));
    }
    return namen.value(aName, -1);
}

// ---- row

TPrimelineZeile::TPrimelineZeile(const TPrimelineSchema& aSchema, QDomElement aElement)
    : m_schema(&aSchema), m_element(std::move(aElement)) {}

// A compact row: m_element stays null until Kompakt switches the row over to the DOM.
TPrimelineZeile::TPrimelineZeile(std::shared_ptr<TPrimelineDokument> aDokument, int aIndex)
    : m_schema(aDokument->schema), m_dokument(std::move(aDokument)), m_index(aIndex) {}

// Returns true only while this row still reads compactly. With aBauen the shared DOM is built
// first; once it exists the row takes domZeilen[m_index] and drops the shared pointer, so later
// calls return false at once. A row made from a QDomElement has no document and always answers
// false.
bool TPrimelineZeile::Kompakt(bool aBauen) const {
    if (!m_dokument)
        return false;
    if (aBauen)
        m_dokument->Bauen();
    if (!m_dokument->gebaut)
        return true;
    m_element = m_dokument->domZeilen[std::size_t(m_index)];
    m_dokument.reset();
    return false;
}

// Forces the DOM, so the returned element always belongs to the built document.
QDomElement TPrimelineZeile::Element() const {
    Kompakt(true);
    return m_element;
}

// Every read and write passes through this check, so a name the schema lacks throws Fehler even
// when the row happens to contain such an element.
int TPrimelineZeile::PositionPruefen(const QString& aName) const {
    const int position = m_schema->Position(aName);
    if (position < 0)
        throw Fehler(QStringLiteral("Das Element „%1“ gibt es in einer Zeile von „%2“ nicht.")
                         .arg(aName, QString::fromUtf8(m_schema->Sammlung)));
    return position;
}

QString TPrimelineZeile::Text(const QString& aName) const {
    PositionPruefen(aName);
    // A read never builds the DOM; it only follows one that another object has already built.
    if (Kompakt()) {
        const TKompaktElement& zeile = m_dokument->zeilen[std::size_t(m_index)];
        return zeile.firstChildElement(zeile.NameNummer(aName)).text();
    }
    // On the DOM path an absent child yields empty text.
    return m_element.firstChildElement(aName).text();
}

// Writing always moves this row, and with it the whole export, to the DOM. For a missing child,
// the walk stops at the first existing child whose schema position exceeds the new one; e.g. with
// schema order Nachname 0, Vorname 1, Klasse 2 and children Nachname, Klasse, writing Vorname
// inserts it before Klasse. Children unknown to the schema give -1 and are passed over.
void TPrimelineZeile::SetText(const QString& aName, const QString& aWert) {
    const int position = PositionPruefen(aName);
    Kompakt(true);
    QDomElement kind = m_element.firstChildElement(aName);
    QDomDocument dokument = m_element.ownerDocument();
    if (kind.isNull()) {
        kind = dokument.createElement(aName);
        // In front of the first child that comes later in schema order.
        QDomElement danach = m_element.firstChildElement();
        while (!danach.isNull()) {
            const int p = m_schema->Position(danach.tagName());
            if (p > position)
                break;
            danach = danach.nextSiblingElement();
        }
        if (danach.isNull())
            m_element.appendChild(kind);
        else
            m_element.insertBefore(kind, danach);
    }
    // The old content is removed so that the child holds only the new text; an empty value leaves
    // the element present but empty.
    while (!kind.firstChild().isNull())
        kind.removeChild(kind.firstChild());
    if (!aWert.isEmpty())
        kind.appendChild(dokument.createTextNode(aWert));
}

// Blank text reads as 0; e.g. " 42 " gives 42, while "4x" throws Fehler. toInt also fails on a
// value beyond int's range, which throws as well.
int TPrimelineZeile::Zahl(const QString& aName) const {
    const QString text = Text(aName).trimmed();
    if (text.isEmpty())
        return 0;
    bool ok = false;
    const int wert = text.toInt(&ok);
    if (!ok)
        throw Fehler(QStringLiteral("„%1“ ist kein gültiger Ganzzahlwert für „%2“.").arg(text, aName));
    return wert;
}

// Every slot is cleared first, so slots without a match stay empty, and gelesen keeps the first
// child when a name repeats.
void TPrimelineZeile::TexteLesen(const QHash<QString, int>& aNamen, std::vector<QString>& aWerte) const {
    std::vector<bool> gelesen(aWerte.size());
    for (auto& w : aWerte)
        w.clear();
    if (Kompakt()) {
        TPrimelineDokument& d = *m_dokument;
        const TKompaktElement& zeile = d.zeilen[std::size_t(m_index)];
        // The map from name number to slot is cached in the document. It is rebuilt when aNamen is
        // not a shared copy of the cached hash or the name count differs, so passing the same
        // QHash for every row builds it once.
        if (!d.abbildungFuer.isSharedWith(aNamen) || d.abbildung.size() != std::size_t(zeile.NamenAnzahl())) {
            d.abbildung.assign(std::size_t(zeile.NamenAnzahl()), -1);
            for (std::int32_t n = 0; n < zeile.NamenAnzahl(); ++n)
                d.abbildung[std::size_t(n)] = aNamen.value(zeile.NameText(n), -1);
            d.abbildungFuer = aNamen;
        }
        for (TKompaktElement kind = zeile.firstChild(); !kind.isNull(); kind = kind.nextSibling()) {
            // A slot at or past aWerte.size() is skipped, so a name table larger than aWerte is
            // tolerated.
            const int i = d.abbildung[std::size_t(kind.NameNummer())];
            if (i < 0 || std::size_t(i) >= aWerte.size() || gelesen[std::size_t(i)])
                continue;
            gelesen[std::size_t(i)] = true;
            aWerte[std::size_t(i)] = kind.text();
        }
        return;
    }
    // DOM path: the same first-wins rule, looking each child's tag up directly.
    for (QDomElement kind = m_element.firstChildElement(); !kind.isNull(); kind = kind.nextSiblingElement()) {
        const auto it = aNamen.constFind(kind.tagName());
        if (it == aNamen.constEnd() || std::size_t(*it) >= aWerte.size() || gelesen[std::size_t(*it)])
            continue;
        gelesen[std::size_t(*it)] = true;
        aWerte[std::size_t(*it)] = kind.text();
    }
}

void TPrimelineZeile::SetZahl(const QString& aName, int aWert) {
    SetText(aName, QString::number(aWert));
}

// ---- collection

TPrimelineSammlung::TPrimelineSammlung(const TPrimelineSchema& aSchema, QDomElement aElement)
    : m_schema(&aSchema), m_element(std::move(aElement)) {
    // The row elements are gathered once; Insert keeps m_zeilen in step with the DOM afterwards.
    for (QDomElement z = m_element.firstChildElement(PrimelineZeileName); !z.isNull();
         z = z.nextSiblingElement(PrimelineZeileName))
        m_zeilen.push_back(z);
}

TPrimelineSammlung::TPrimelineSammlung(std::shared_ptr<TPrimelineDokument> aDokument)
    : m_schema(aDokument->schema), m_dokument(std::move(aDokument)) {}

// The same switch as the row's. In addition, a collection missing from the export is created under
// the document element so that Insert has a parent. m_zeilen is copied from domZeilen, which lists
// the rows in the compact order.
bool TPrimelineSammlung::Kompakt(bool aBauen) const {
    if (!m_dokument)
        return false;
    if (aBauen)
        m_dokument->Bauen();
    if (!m_dokument->gebaut)
        return true;
    const QString name = QString::fromUtf8(m_schema->Sammlung);
    QDomElement wurzel = m_dokument->dom.documentElement();
    m_element = wurzel.firstChildElement(name);
    if (m_element.isNull()) {
        m_element = m_dokument->dom.createElement(name);
        wurzel.appendChild(m_element);
    }
    m_zeilen = m_dokument->domZeilen;
    m_dokument.reset();
    return false;
}

int TPrimelineSammlung::Count() const {
    return Kompakt() ? int(m_dokument->zeilen.size()) : int(m_zeilen.size());
}

// A row handed out while the collection is compact shares the document and later switches to the
// DOM on its own; a row handed out after the switch wraps its DOM element directly.
TPrimelineZeile TPrimelineSammlung::Row(int aIndex) const {
    if (aIndex < 0 || aIndex >= Count())
        throw Fehler(QStringLiteral("Listenindex überschreitet das Maximum (%1).").arg(aIndex));
    if (Kompakt())
        return TPrimelineZeile(m_dokument, aIndex);
    return TPrimelineZeile(*m_schema, m_zeilen[std::size_t(aIndex)]);
}

TPrimelineZeile TPrimelineSammlung::Add() {
    return Insert(Count());
}

// Builds the DOM first, because new rows exist only there. Valid indexes run from 0 to Count; e.g.
// with 3 rows, Insert(3) appends and Insert(1) goes before the second row. The new row is also
// placed in m_zeilen at aIndex so that later Row calls see it.
TPrimelineZeile TPrimelineSammlung::Insert(int aIndex) {
    Kompakt(true);
    if (aIndex < 0 || aIndex > Count())
        throw Fehler(QStringLiteral("Listenindex überschreitet das Maximum (%1).").arg(aIndex));
    QDomElement zeile = m_element.ownerDocument().createElement(PrimelineZeileName);
    if (aIndex == Count())
        m_element.appendChild(zeile);
    else
        m_element.insertBefore(zeile, m_zeilen[std::size_t(aIndex)]);
    m_zeilen.insert(m_zeilen.begin() + aIndex, zeile);
    return TPrimelineZeile(*m_schema, zeile);
}

// ---- document

TPrimelineTabellen::TPrimelineTabellen(const TPrimelineSchema& aSchema, QDomDocument aDokument)
    : m_schema(&aSchema), m_dokument(std::move(aDokument)) {}

TPrimelineTabellen::TPrimelineTabellen(std::shared_ptr<TPrimelineDokument> aDokument)
    : m_schema(aDokument->schema), m_geladen(std::move(aDokument)) {}

// Building here also makes every other compact object of this export turn to the DOM on its next
// Kompakt call.
QDomDocument TPrimelineTabellen::Dokument() const {
    if (m_geladen) {
        m_geladen->Bauen();
        m_dokument = m_geladen->dom;
    }
    return m_dokument;
}

// While nothing has built the DOM, the collection stays compact. Otherwise it works on the built
// DOM (or on the one given to the constructor) and creates the collection element if it is
// missing.
TPrimelineSammlung TPrimelineTabellen::Sammlung() {
    if (m_geladen && !m_geladen->gebaut)
        return TPrimelineSammlung(m_geladen);
    if (m_geladen)
        m_dokument = m_geladen->dom;
    const QString name = QString::fromUtf8(m_schema->Sammlung);
    QDomElement wurzel = m_dokument.documentElement();
    QDomElement sammlung = wurzel.firstChildElement(name);
    if (sammlung.isNull()) {
        // As the generated accessors do: a missing collection is created empty.
        sammlung = m_dokument.createElement(name);
        wurzel.appendChild(sammlung);
    }
    return TPrimelineSammlung(*m_schema, sammlung);
}

namespace {

// The root name is checked right after the compact parse, so a wrong file fails before any rows
// are collected. If the collection element is missing, the row loop finds nothing and the export
// has no rows. The text is kept for a later Bauen.
TPrimelineTabellen PrimelineLaden(QByteArray aText, const QString& aQuelle, const TPrimelineSchema& aSchema) {
    auto dokument = std::make_shared<TPrimelineDokument>();
    dokument->schema = &aSchema;
    dokument->quelle = aQuelle;
    dokument->kompakt = KompaktLaden(aText, aQuelle, PrimelineGrenzen());
    if (dokument->kompakt.Wurzel.tagName() != QLatin1String("tables"))
        throw Fehler(QStringLiteral("Die Datei \"%1\" ist kein PrimeLine-Export.").arg(aQuelle));
    const TKompaktElement& wurzel = dokument->kompakt.Wurzel;
    const TKompaktElement sammlung = wurzel.firstChildElement(wurzel.NameNummer(QString::fromUtf8(aSchema.Sammlung)));
    const std::int32_t zeile = wurzel.NameNummer(PrimelineZeileName);
    for (TKompaktElement z = sammlung.firstChildElement(zeile); !z.isNull(); z = z.nextSiblingElement(zeile))
        dokument->zeilen.push_back(z);
    dokument->text = std::move(aText);
    return TPrimelineTabellen(std::move(dokument));
}

} // namespace

// The bytes are copied into the by-value parameter because PrimelineLaden keeps them for the DOM
// build.
TPrimelineTabellen LoadtablesText(const QByteArray& aText, const QString& aQuelle, const TPrimelineSchema& aSchema) {
    return PrimelineLaden(aText, aQuelle, aSchema);
}

// The file path also serves as the source name in the messages.
TPrimelineTabellen Loadtables(const QString& aDatei, const TPrimelineSchema& aSchema) {
    return PrimelineLaden(SafeXml::DateiLesen(aDatei, PrimelineGrenzen()), aDatei, aSchema);
}
