#include "imports/primeline_xml.h"

#include "foundation/core/error.h"
#include "foundation/data/safe_xml.h"

#include <QHash>

namespace {

const QString PrimelineZeileName = QStringLiteral("row");

} // namespace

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

int TPrimelineZeile::PositionPruefen(const QString& aName) const {
    const int position = m_schema->Position(aName);
    if (position < 0)
        throw Fehler(QStringLiteral("Das Element „%1“ gibt es in einer Zeile von „%2“ nicht.")
                         .arg(aName, QString::fromUtf8(m_schema->Sammlung)));
    return position;
}

QString TPrimelineZeile::Text(const QString& aName) const {
    PositionPruefen(aName);
    return m_element.firstChildElement(aName).text();
}

void TPrimelineZeile::SetText(const QString& aName, const QString& aWert) {
    const int position = PositionPruefen(aName);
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
    while (!kind.firstChild().isNull())
        kind.removeChild(kind.firstChild());
    if (!aWert.isEmpty())
        kind.appendChild(dokument.createTextNode(aWert));
}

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

void TPrimelineZeile::TexteLesen(const QHash<QString, int>& aNamen, std::vector<QString>& aWerte) const {
    std::vector<bool> gelesen(aWerte.size());
    for (auto& w : aWerte)
        w.clear();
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
    for (QDomElement z = m_element.firstChildElement(PrimelineZeileName); !z.isNull();
         z = z.nextSiblingElement(PrimelineZeileName))
        m_zeilen.push_back(z);
}

TPrimelineZeile TPrimelineSammlung::Row(int aIndex) const {
    if (aIndex < 0 || aIndex >= Count())
        throw Fehler(QStringLiteral("Listenindex überschreitet das Maximum (%1).").arg(aIndex));
    return TPrimelineZeile(*m_schema, m_zeilen[std::size_t(aIndex)]);
}

TPrimelineZeile TPrimelineSammlung::Add() {
    return Insert(Count());
}

TPrimelineZeile TPrimelineSammlung::Insert(int aIndex) {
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

TPrimelineSammlung TPrimelineTabellen::Sammlung() {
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

TPrimelineTabellen PrimelineWurzelPruefen(QDomDocument aDokument, const QString& aQuelle,
                                          const TPrimelineSchema& aSchema) {
    if (aDokument.documentElement().tagName() != QLatin1String("tables"))
        throw Fehler(QStringLiteral("Die Datei \"%1\" ist kein PrimeLine-Export.").arg(aQuelle));
    return TPrimelineTabellen(aSchema, std::move(aDokument));
}

} // namespace

TPrimelineTabellen LoadtablesText(const QByteArray& aText, const QString& aQuelle, const TPrimelineSchema& aSchema) {
    return PrimelineWurzelPruefen(SafeXml::Laden(aText, aQuelle), aQuelle, aSchema);
}

TPrimelineTabellen Loadtables(const QString& aDatei, const TPrimelineSchema& aSchema) {
    return PrimelineWurzelPruefen(SafeXml::DateiLaden(aDatei), aDatei, aSchema);
}
