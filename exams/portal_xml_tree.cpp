/*
 * Implements the order-keeping XML tree: attributes live in a list of name-value pairs and
 * children in a vector of owning pointers. Both are searched linearly and kept in insertion order.
 * Dokument writes the tree recursively through QXmlStreamWriter, and AusDom builds a tree from a
 * parsed DOM element. Text and children exclude each other on both paths: an element with children
 * has its text ignored when written and gets none when read.
 */
#include "exams/portal_xml_tree.h"

#include <QDomElement>
#include <QDomNamedNodeMap>
#include <QXmlStreamWriter>

namespace {

void XmlBaumSchreiben(QXmlStreamWriter& aW, const TXmlElement& aE) {
    aW.writeStartElement(aE.Name());
    for (const auto& [name, wert] : aE.Attribute())
        aW.writeAttribute(name, wert);
    // Text is written only for leaf elements; text set on a parent is dropped from the output.
    if (aE.KinderAnzahl() == 0) {
        if (!aE.Text().isEmpty())
            aW.writeCharacters(aE.Text());
    } else {
        for (int i = 0; i < aE.KinderAnzahl(); ++i)
            XmlBaumSchreiben(aW, *aE.KindAn(i));
    }
    aW.writeEndElement();
}

} // namespace

QString TXmlElement::Attribut(const QString& aName) const {
    // Linear search in which the first pair with the name wins; AttributSetzen, the only writer of
    // the list, keeps names unique.
    for (const auto& [name, wert] : m_attribute) {
        if (name == aName)
            return wert;
    }
    return {};
}

bool TXmlElement::HatAttribut(const QString& aName) const {
    for (const auto& a : m_attribute) {
        if (a.first == aName)
            return true;
    }
    return false;
}

void TXmlElement::AttributSetzen(const QString& aName, const QString& aWert) {
    for (auto& a : m_attribute) {
        if (a.first == aName) {
            a.second = aWert;
            return;
        }
    }
    // A new name goes to the end, so attributes are written in the order they were first set.
    m_attribute.append({aName, aWert});
}

QList<TXmlElement*> TXmlElement::Kinder(const QString& aName) const {
    QList<TXmlElement*> l;
    for (const auto& k : m_kinder) {
        if (k->Name() == aName)
            l.append(k.get());
    }
    return l;
}

TXmlElement* TXmlElement::Kind(const QString& aName) const {
    for (const auto& k : m_kinder) {
        if (k->Name() == aName)
            return k.get();
    }
    return nullptr;
}

TXmlElement* TXmlElement::KindHolen(const QString& aName) {
    TXmlElement* k = Kind(aName);
    // The returned pointer stays owned by the parent. It remains valid while the child exists,
    // because inserting into the vector moves only the unique_ptrs, not the elements.
    return k ? k : KindAnhaengen(aName);
}

TXmlElement* TXmlElement::KindAnhaengen(const QString& aName) {
    m_kinder.push_back(std::make_unique<TXmlElement>(aName));
    return m_kinder.back().get();
}

TXmlElement* TXmlElement::KindEinfuegen(int aIndex, const QString& aName) {
    // Counts the children named aName: pos becomes the position of the aIndex-th of them, and
    // nachLetztem the position after the last one seen. E.g. with children a, b, a,
    // KindEinfuegen(1, "a") inserts at 2, before the second a; aIndex 5 inserts at 3, after the
    // last a; with no a at all the new child is appended.
    size_t pos = m_kinder.size();
    size_t nachLetztem = m_kinder.size();
    int n = 0;
    for (size_t i = 0; i < m_kinder.size(); ++i) {
        if (m_kinder[i]->Name() != aName)
            continue;
        if (n++ == aIndex) {
            pos = i;
            break;
        }
        nachLetztem = i + 1;
    }
    if (pos == m_kinder.size())
        pos = nachLetztem;
    auto it = m_kinder.insert(m_kinder.begin() + std::ptrdiff_t(pos), std::make_unique<TXmlElement>(aName));
    return it->get();
}

QByteArray TXmlElement::Dokument() const {
    QByteArray text;
    QXmlStreamWriter w(&text);
    // The output is indented by two spaces; QXmlStreamWriter writes to a QByteArray as UTF-8.
    w.setAutoFormatting(true);
    w.setAutoFormattingIndent(2);
    w.writeStartDocument(QStringLiteral("1.0"));
    XmlBaumSchreiben(w, *this);
    w.writeEndDocument();
    return text;
}

std::unique_ptr<TXmlElement> TXmlElement::AusDom(const QDomElement& aElement) {
    auto e = std::make_unique<TXmlElement>(aElement.tagName());
    const QDomNamedNodeMap attribute = aElement.attributes();
    // The DOM does not keep the order; the accessors look attributes up by name.
    for (int i = 0; i < attribute.count(); ++i) {
        const QDomAttr a = attribute.item(i).toAttr();
        e->AttributSetzen(a.name(), a.value());
    }
    // Text is taken only when there are no child elements, so any text between child elements is
    // not kept.
    bool kinder = false;
    for (QDomElement k = aElement.firstChildElement(); !k.isNull(); k = k.nextSiblingElement()) {
        e->m_kinder.push_back(AusDom(k));
        kinder = true;
    }
    if (!kinder)
        e->m_text = aElement.text();
    return e;
}
