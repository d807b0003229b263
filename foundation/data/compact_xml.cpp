/*
 * Reads an XML text that the SafeXml checks have passed into a flat tree, in one pass of
 * QXmlStreamReader events. Elements go into one vector and attributes into another, and all texts
 * are appended to two shared strings. Element and attribute names are stored once and referred to
 * by number. Start tags link each element to its parent as first child or next sibling, using a
 * stack of open elements. TKompaktElement is just an index into that shared data: name lookups
 * turn the text into its number once and then compare integers. KompaktLaden runs the checks and
 * then the reader, and element 0 becomes the root.
 */
#include "foundation/data/compact_xml.h"

#include "foundation/core/error.h"
#include "foundation/data/safe_xml.h"

#include <QHash>
#include <QXmlStreamReader>

#include <vector>

struct TKompaktXmlDaten {
    struct Knoten {
        // An index into `namen`. For all links here, -1 means none.
        std::int32_t name = -1;
        std::int32_t erstesKind = -1;
        std::int32_t naechstes = -1;
        // An element's attributes form one contiguous run of `attribute`, because all of them are
        // pushed before the next element starts.
        std::int32_t attributAnfang = 0;
        std::int32_t attributAnzahl = 0;
        // The element's text is the stretch of `texte` written between its start
        // and its end tag.
        qsizetype textAnfang = 0;
        // Set at the end tag, so the span also covers the descendants' text. For example,
        // <a>x<b>y</b>z</a> gives texte "xyz", with a spanning 0..3 and b spanning 1..2.
        qsizetype textEnde = 0;
    };
    struct Attribut {
        std::int32_t name = -1;
        std::int32_t laenge = 0;
        // The value is werte[anfang, anfang + laenge).
        qsizetype anfang = 0;
    };

    std::vector<Knoten> knoten;
    std::vector<Attribut> attribute;
    std::vector<QString> namen;
    // The names by text once there are more than a few: a file of many distinct
    // names would otherwise cost their square.
    QHash<QString, std::int32_t> namenIndex;
    QString texte;
    QString werte; // the attributes' texts

    // Up to this many names are searched linearly; the hash is filled when the next name arrives.
    static constexpr std::size_t kWenigeNamen = 32;

    // Returns -1 for a name the document never contains. It adds nothing, so readers can call it
    // on const data.
    std::int32_t Nummer(QStringView aName) const {
        if (namen.size() > kWenigeNamen)
            return namenIndex.value(aName.toString(), -1);
        for (std::size_t i = 0; i < namen.size(); ++i) {
            if (namen[i] == aName)
                return std::int32_t(i);
        }
        return -1;
    }
};

namespace {

// Exports repeat one sequence of names per record (a PrimeLine row has 369 elements
// in schema order), so the name that followed the last one the time before is tried
// first, then the last one itself, as runs of equal names ("wert",
// "schuelerzuordnung") are the rule too.
class KompaktNamen {
public:
    // Holds a reference to the data it fills, so it must not outlive that data.
    explicit KompaktNamen(TKompaktXmlDaten& aDaten) : m_daten(aDaten) {}
    // Element and attribute names share this one sequence and numbering. For example, with rows of
    // "row", "id", "name", m_folge[row] is id after the first row, so the next "id" after "row" is
    // found with one comparison and no search.
    std::int32_t Nummer(QStringView aName) {
        std::int32_t nummer = -1;
        if (m_letzte >= 0) {
            const std::int32_t folgt = m_folge[std::size_t(m_letzte)];
            if (folgt >= 0 && m_daten.namen[std::size_t(folgt)] == aName)
                nummer = folgt;
            else if (m_daten.namen[std::size_t(m_letzte)] == aName)
                nummer = m_letzte;
        }
        if (nummer < 0)
            nummer = Suchen(aName);
        // Only the most recent follower is kept, so a changed order costs one search and is then
        // learned.
        if (m_letzte >= 0)
            m_folge[std::size_t(m_letzte)] = nummer;
        return m_letzte = nummer;
    }

private:
    // Unknown names are added, so Nummer never returns -1. m_folge grows in step with `namen`, so
    // every name number is a valid index into it.
    std::int32_t Suchen(QStringView aName) {
        std::int32_t nummer = m_daten.Nummer(aName);
        if (nummer >= 0)
            return nummer;
        nummer = std::int32_t(m_daten.namen.size());
        m_daten.namen.push_back(aName.toString());
        m_folge.push_back(-1);
        if (m_daten.namen.size() > TKompaktXmlDaten::kWenigeNamen) {
            // The hash is empty only until the threshold is first crossed. At that point it takes
            // every name so far, and afterwards each new one alone.
            if (m_daten.namenIndex.isEmpty()) {
                for (std::size_t i = 0; i < m_daten.namen.size(); ++i)
                    m_daten.namenIndex.insert(m_daten.namen[i], std::int32_t(i));
            } else {
                m_daten.namenIndex.insert(m_daten.namen.back(), nummer);
            }
        }
        return nummer;
    }

    TKompaktXmlDaten& m_daten;
    std::vector<std::int32_t> m_folge; // by name: the name that followed it last
    std::int32_t m_letzte = -1;
};

// The open element and its last child so far, so the next child is linked in constant time.
struct KompaktOffen {
    std::int32_t knoten;
    std::int32_t letztesKind;
};

std::shared_ptr<TKompaktXmlDaten> KompaktBaumLesen(const SafeXml::TGeprueft& aText, const QString& aQuelle,
                                                   const TKompaktZweige& aZweige) {
    auto daten = std::make_shared<TKompaktXmlDaten>();
    KompaktNamen namen(*daten);
    std::vector<KompaktOffen> offen;
    // The depth inside a branch that is not kept; 0 while keeping.
    int auslassen = 0;
    // Sized once from the checks' counts: growing by doubling would hold old and new
    // storage at once.
    daten->knoten.reserve(std::size_t(aText.Zahlen.Elemente));
    daten->attribute.reserve(std::size_t(aText.Zahlen.Attribute));
    QXmlStreamReader leser;
    // The reader gets the checked UTF-8 bytes when the checks kept them, otherwise their text.
    if (aText.Utf8.isNull())
        leser.addData(aText.Text);
    else
        leser.addData(aText.Utf8);
    while (!leser.atEnd()) {
        switch (leser.readNext()) {
        case QXmlStreamReader::StartElement: {
            // The filter applies only to the root's direct children. A refused child and
            // everything below it are counted in `auslassen`, so their end tags balance, and none
            // of their names, attributes or text are stored.
            if (auslassen > 0 || (offen.size() == 1 && aZweige && !aZweige(leser.name()))) {
                ++auslassen;
                break;
            }
            // The new element's index is read before push_back adds it.
            const auto nummer = std::int32_t(daten->knoten.size());
            TKompaktXmlDaten::Knoten k;
            k.name = namen.Nummer(leser.name());
            k.attributAnfang = std::int32_t(daten->attribute.size());
            for (const QXmlStreamAttribute& a : leser.attributes()) {
                const QStringView wert = a.value();
                daten->attribute.push_back(
                    {namen.Nummer(a.qualifiedName()), std::int32_t(wert.size()), daten->werte.size()});
                daten->werte.append(wert);
            }
            k.attributAnzahl = std::int32_t(daten->attribute.size()) - k.attributAnfang;
            // Text appended from here until this element's end tag belongs to it.
            k.textAnfang = daten->texte.size();
            daten->knoten.push_back(k);
            // Only the root has no open parent, so the first element stored is index 0.
            if (!offen.empty()) {
                // This reference is last used before the push_back below, which may move `offen`.
                KompaktOffen& eltern = offen.back();
                if (eltern.letztesKind < 0)
                    daten->knoten[std::size_t(eltern.knoten)].erstesKind = nummer;
                else
                    daten->knoten[std::size_t(eltern.letztesKind)].naechstes = nummer;
                eltern.letztesKind = nummer;
            }
            offen.push_back({nummer, -1});
            break;
        }
        case QXmlStreamReader::EndElement:
            if (auslassen > 0) {
                --auslassen;
            } else if (!offen.empty()) {
                daten->knoten[std::size_t(offen.back().knoten)].textEnde = daten->texte.size();
                offen.pop_back();
            }
            break;
        case QXmlStreamReader::Characters:
            // Text that is only white space is dropped, so it never enters any span.
            if (auslassen == 0 && !offen.empty() && !leser.isWhitespace())
                daten->texte.append(leser.text());
            break;
        default:
            break;
        }
    }
    // The reader stops at its first error, which is reported with its line and column.
    if (leser.hasError())
        throw Fehler(SafeXml::Parserfehler(aQuelle, aText.MitElement, leser.lineNumber(), leser.columnNumber(),
                                           leser.errorString()));
    if (daten->knoten.empty())
        throw Fehler(SafeXml::Benennung(aQuelle) + QStringLiteral(" ist kein gültiges XML-Dokument."));
    // Given back only when branches left out made much of it unused.
    if (daten->knoten.size() < daten->knoten.capacity() / 2)
        daten->knoten.shrink_to_fit();
    if (daten->attribute.size() < daten->attribute.capacity() / 2)
        daten->attribute.shrink_to_fit();
    daten->texte.squeeze();
    daten->werte.squeeze();
    return daten;
}

} // namespace

QString TKompaktElement::tagName() const {
    return isNull() ? QString() : m_daten->namen[std::size_t(m_daten->knoten[std::size_t(m_index)].name)];
}

std::int32_t TKompaktElement::NameNummer(QStringView aName) const {
    return m_daten ? m_daten->Nummer(aName) : -1;
}

// A name the document lacks becomes -1, which matches no stored attribute. When a name occurs
// twice, the first one wins.
QString TKompaktElement::attribute(QStringView aName) const {
    if (isNull())
        return {};
    const std::int32_t name = m_daten->Nummer(aName);
    const TKompaktXmlDaten::Knoten& k = m_daten->knoten[std::size_t(m_index)];
    for (std::int32_t i = k.attributAnfang; i < k.attributAnfang + k.attributAnzahl; ++i) {
        const TKompaktXmlDaten::Attribut& a = m_daten->attribute[std::size_t(i)];
        if (a.name == name)
            return m_daten->werte.mid(a.anfang, a.laenge);
    }
    return {};
}

QString TKompaktElement::text() const {
    if (isNull())
        return {};
    const TKompaktXmlDaten::Knoten& k = m_daten->knoten[std::size_t(m_index)];
    return m_daten->texte.mid(k.textAnfang, k.textEnde - k.textAnfang);
}

// A negative number means the name never occurs, so the result is null without walking the
// children.
TKompaktElement TKompaktElement::firstChildElement(std::int32_t aName) const {
    if (isNull() || aName < 0)
        return {};
    std::int32_t i = m_daten->knoten[std::size_t(m_index)].erstesKind;
    while (i >= 0 && m_daten->knoten[std::size_t(i)].name != aName)
        i = m_daten->knoten[std::size_t(i)].naechstes;
    return i < 0 ? TKompaktElement() : TKompaktElement(m_daten, i);
}

TKompaktElement TKompaktElement::firstChild() const {
    // A missing child or sibling is index -1, which isNull reports.
    return isNull() ? TKompaktElement() : TKompaktElement(m_daten, m_daten->knoten[std::size_t(m_index)].erstesKind);
}

TKompaktElement TKompaktElement::nextSibling() const {
    return isNull() ? TKompaktElement() : TKompaktElement(m_daten, m_daten->knoten[std::size_t(m_index)].naechstes);
}

std::int32_t TKompaktElement::NameNummer() const {
    return isNull() ? -1 : m_daten->knoten[std::size_t(m_index)].name;
}

std::int32_t TKompaktElement::NamenAnzahl() const {
    return m_daten ? std::int32_t(m_daten->namen.size()) : 0;
}

QString TKompaktElement::NameText(std::int32_t aNummer) const {
    return m_daten && aNummer >= 0 && aNummer < NamenAnzahl() ? m_daten->namen[std::size_t(aNummer)] : QString();
}

TKompaktElement TKompaktElement::nextSiblingElement(std::int32_t aName) const {
    if (isNull() || aName < 0)
        return {};
    std::int32_t i = m_daten->knoten[std::size_t(m_index)].naechstes;
    while (i >= 0 && m_daten->knoten[std::size_t(i)].name != aName)
        i = m_daten->knoten[std::size_t(i)].naechstes;
    return i < 0 ? TKompaktElement() : TKompaktElement(m_daten, i);
}

// Wurzel points into Daten without owning it, so it stays valid while this value or a copy holds
// Daten.
TKompaktXml KompaktLaden(const QByteArray& aText, const QString& aQuelle, const SafeXml::Grenzen& aGrenzen,
                         const TKompaktZweige& aZweige) {
    TKompaktXml xml;
    xml.Daten = KompaktBaumLesen(SafeXml::Pruefen(aText, aQuelle, aGrenzen), aQuelle, aZweige);
    xml.Wurzel = TKompaktElement(xml.Daten.get(), 0);
    return xml;
}

TKompaktXml KompaktDateiLaden(const QString& aDatei, const SafeXml::Grenzen& aGrenzen, const TKompaktZweige& aZweige) {
    // The file is read under the same limits, which are then checked again on its bytes.
    return KompaktLaden(SafeXml::DateiLesen(aDatei, aGrenzen), aDatei, aGrenzen, aZweige);
}
