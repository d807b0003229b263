#include "printlists/report/xml_part.h"

namespace report::format {

QStringView XmlTeil::tagName() const {
    if (isNull())
        return {};
    const auto& k = m_daten->m_knoten[std::size_t(m_index)];
    return QStringView(m_daten->m_namen).mid(k.name, k.nameLaenge);
}

template <class Name> int XmlTeil::Attribut(Name aName) const {
    if (isNull())
        return -1;
    const auto& k = m_daten->m_knoten[std::size_t(m_index)];
    const QStringView namen(m_daten->m_namen);
    for (int i = k.attributAnfang; i < k.attributEnde; ++i) {
        const auto& a = m_daten->m_attribute[std::size_t(i)];
        if (namen.mid(a.name, a.nameLaenge) == aName)
            return i;
    }
    return -1;
}

QString XmlTeil::Wert(int aAttribut, const QString& aVorgabe) const {
    if (aAttribut < 0)
        return aVorgabe;
    const auto& a = m_daten->m_attribute[std::size_t(aAttribut)];
    return m_daten->m_namen.mid(a.wert, a.wertLaenge);
}

bool XmlTeil::hasAttribute(QStringView aName) const {
    return Attribut(aName) >= 0;
}

bool XmlTeil::hasAttribute(QLatin1StringView aName) const {
    return Attribut(aName) >= 0;
}

QString XmlTeil::attribute(QStringView aName, const QString& aVorgabe) const {
    return Wert(Attribut(aName), aVorgabe);
}

QString XmlTeil::attribute(QLatin1StringView aName, const QString& aVorgabe) const {
    return Wert(Attribut(aName), aVorgabe);
}

QString XmlTeil::text() const {
    if (isNull())
        return {};
    const auto& k = m_daten->m_knoten[std::size_t(m_index)];
    return m_daten->m_texte.mid(k.textAnfang, k.textEnde - k.textAnfang);
}

XmlTeil XmlTeil::firstChildElement() const {
    return isNull() ? XmlTeil() : XmlTeil(m_daten, m_daten->m_knoten[std::size_t(m_index)].erstesKind);
}

XmlTeil XmlTeil::nextSiblingElement() const {
    return isNull() ? XmlTeil() : XmlTeil(m_daten, m_daten->m_knoten[std::size_t(m_index)].naechstes);
}

int XmlTeilDaten::KnotenAnlegen(QXmlStreamReader& aLeser) {
    Knoten k;
    const QStringView name = aLeser.name();
    k.name = m_namen.size();
    k.nameLaenge = name.size();
    m_namen.append(name);
    k.attributAnfang = int(m_attribute.size());
    for (const QXmlStreamAttribute& a : aLeser.attributes()) {
        Attribut attribut;
        const QStringView n = a.qualifiedName();
        attribut.name = m_namen.size();
        attribut.nameLaenge = n.size();
        m_namen.append(n);
        const QStringView w = a.value();
        attribut.wert = m_namen.size();
        attribut.wertLaenge = w.size();
        m_namen.append(w);
        m_attribute.push_back(attribut);
    }
    k.attributEnde = int(m_attribute.size());
    k.textAnfang = k.textEnde = m_texte.size();
    m_knoten.push_back(k);
    return int(m_knoten.size()) - 1;
}

XmlTeil XmlTeilDaten::Lesen(QXmlStreamReader& aLeser, bool aGanz) {
    m_knoten.clear();
    m_attribute.clear();
    // resize keeps the buffers' storage for the next element.
    m_namen.resize(0);
    m_texte.resize(0);
    KnotenAnlegen(aLeser);
    if (!aGanz)
        return XmlTeil(this, 0);
    struct Offen {
        int knoten;
        int letztesKind;
    };
    std::vector<Offen> offen{{0, -1}};
    while (!offen.empty() && !aLeser.atEnd()) {
        switch (aLeser.readNext()) {
        case QXmlStreamReader::StartElement: {
            const int neu = KnotenAnlegen(aLeser);
            Offen& eltern = offen.back();
            if (eltern.letztesKind < 0)
                m_knoten[std::size_t(eltern.knoten)].erstesKind = neu;
            else
                m_knoten[std::size_t(eltern.letztesKind)].naechstes = neu;
            eltern.letztesKind = neu;
            offen.push_back({neu, -1});
            break;
        }
        case QXmlStreamReader::EndElement:
            m_knoten[std::size_t(offen.back().knoten)].textEnde = m_texte.size();
            offen.pop_back();
            break;
        case QXmlStreamReader::Characters:
            // As a document tree reads it: text of white space alone is no text.
            if (!aLeser.isWhitespace())
                m_texte.append(aLeser.text());
            break;
        default:
            break;
        }
    }
    return XmlTeil(this, 0);
}

} // namespace report::format
