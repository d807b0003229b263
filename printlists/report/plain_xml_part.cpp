/*
 * Builds and queries a compact tree of the element read by SchlichtLeser. SchlichtTeilDaten::Lesen
 * stores nodes, attributes and text pieces in flat vectors and links each node to its first child
 * and next sibling by index. SchlichtTeil is a handle of data pointer and index that reads through
 * those vectors. Values stay byte views into the source text and are decoded only when asked for;
 * values of up to 64 bytes go through a cache keyed by their raw bytes. Each Lesen clears the
 * vectors, so a handle from an earlier element then indexes the new element's entries.
 */
#include "printlists/report/plain_xml_part.h"

namespace report::format {

namespace {

// Values up to this length are shared: names, words, colours and the short texts
// that repeat from row to row.
constexpr qsizetype kGeteiltBis = 64;

} // namespace

// The name is a view into the source text; a null handle yields an empty view.
QLatin1StringView SchlichtTeil::tagName() const {
    if (isNull())
        return {};
    const QByteArrayView n = m_daten->m_knoten[std::size_t(m_index)].name;
    return QLatin1StringView(n.data(), n.size());
}

// The lookup scans the node's own attribute range linearly and returns -1 when the name is absent
// or the handle is null. It is templated so that both string view types compare without
// conversion.
template <class Name> int SchlichtTeil::Attribut(Name aName) const {
    if (isNull())
        return -1;
    const auto& k = m_daten->m_knoten[std::size_t(m_index)];
    for (int i = k.attributAnfang; i < k.attributEnde; ++i) {
        const QByteArrayView n = m_daten->m_attribute[std::size_t(i)].name;
        // Names are ASCII: their bytes are their characters.
        if (QLatin1StringView(n.data(), n.size()) == aName)
            return i;
    }
    return -1;
}

// A missing attribute (index -1) yields the caller's default rather than an empty string.
QString SchlichtTeil::Wert(int aAttribut, const QString& aVorgabe) const {
    if (aAttribut < 0)
        return aVorgabe;
    const auto& a = m_daten->m_attribute[std::size_t(aAttribut)];
    return m_daten->Geteilt(a.wert, a.mitBezug);
}

bool SchlichtTeil::hasAttribute(QStringView aName) const {
    return Attribut(aName) >= 0;
}

bool SchlichtTeil::hasAttribute(QLatin1StringView aName) const {
    return Attribut(aName) >= 0;
}

QString SchlichtTeil::attribute(QStringView aName, const QString& aVorgabe) const {
    return Wert(Attribut(aName), aVorgabe);
}

QString SchlichtTeil::attribute(QLatin1StringView aName, const QString& aVorgabe) const {
    return Wert(Attribut(aName), aVorgabe);
}

std::optional<QByteArrayView> SchlichtTeil::rohWert(QLatin1StringView aName) const {
    const int i = Attribut(aName);
    if (i < 0)
        return std::nullopt;
    const auto& a = m_daten->m_attribute[std::size_t(i)];
    // The bytes of a value containing a reference are not its characters, so such a value is not
    // offered raw even though it exists.
    if (a.mitBezug)
        return std::nullopt;
    return a.wert;
}

// The node's text range spans every piece gathered between its start and end tags, including those
// inside child elements. A node read without aGanz has an empty range.
QString SchlichtTeil::text() const {
    if (isNull())
        return {};
    const auto& k = m_daten->m_knoten[std::size_t(m_index)];
    if (k.textEnde == k.textAnfang)
        return {};
    // A single piece goes through the shared cache; several pieces are decoded and joined without
    // it, since no single raw key covers them.
    if (k.textEnde == k.textAnfang + 1) {
        const auto& t = m_daten->m_texte[std::size_t(k.textAnfang)];
        return m_daten->Geteilt(t.roh, t.mitBezug);
    }
    QString text;
    for (int i = k.textAnfang; i < k.textEnde; ++i) {
        const auto& t = m_daten->m_texte[std::size_t(i)];
        text += SchlichtLeser::Dekodieren(t.roh, t.mitBezug);
    }
    return text;
}

SchlichtTeil SchlichtTeil::firstChildElement() const {
    // erstesKind and naechstes are -1 when absent, which gives a null handle that ends a child
    // loop.
    return isNull() ? SchlichtTeil() : SchlichtTeil(m_daten, m_daten->m_knoten[std::size_t(m_index)].erstesKind);
}

SchlichtTeil SchlichtTeil::nextSiblingElement() const {
    return isNull() ? SchlichtTeil() : SchlichtTeil(m_daten, m_daten->m_knoten[std::size_t(m_index)].naechstes);
}

// The mitBezug flag follows from whether the raw bytes contain a '&', so the raw bytes alone are a
// sufficient key. The key views the source text, and cached strings stay valid as long as that
// text does.
QString SchlichtTeilDaten::Geteilt(QByteArrayView aRoh, bool aMitBezug) const {
    // Long values are decoded on every request instead of being cached.
    if (aRoh.size() > kGeteiltBis)
        return SchlichtLeser::Dekodieren(aRoh, aMitBezug);
    const std::string_view schluessel(aRoh.data(), std::size_t(aRoh.size()));
    const auto it = m_geteilt.find(schluessel);
    if (it != m_geteilt.end())
        return it->second;
    return m_geteilt.emplace(schluessel, SchlichtLeser::Dekodieren(aRoh, aMitBezug)).first->second;
}

int SchlichtTeilDaten::KnotenAnlegen(const SchlichtLeser& aLeser) {
    Knoten k;
    k.name = aLeser.name();
    k.attributAnfang = int(m_attribute.size());
    // The reader reuses its attribute list for each start tag, so the attributes are copied here
    // and the node records only their index range.
    m_attribute.insert(m_attribute.end(), aLeser.attribute().begin(), aLeser.attribute().end());
    k.attributEnde = int(m_attribute.size());
    // The text range starts empty at the current end and is closed when the node's end tag
    // arrives.
    k.textAnfang = k.textEnde = int(m_texte.size());
    m_knoten.push_back(k);
    return int(m_knoten.size()) - 1;
}

SchlichtTeil SchlichtTeilDaten::Lesen(SchlichtLeser& aLeser, bool aGanz) {
    m_knoten.clear();
    m_attribute.clear();
    m_texte.clear();
    KnotenAnlegen(aLeser);
    // Without aGanz, only the start tag is stored and no children or text are read.
    if (!aGanz)
        return SchlichtTeil(this, 0);
    // m_offen is the stack of open nodes. Each entry holds the last child linked so far, so the
    // next child can be attached as its sibling without walking the list.
    m_offen.assign(1, Offen{0, -1});
    while (!m_offen.empty()) {
        switch (aLeser.weiter()) {
        case SchlichtLeser::Art::Start: {
            const int neu = KnotenAnlegen(aLeser);
            Offen& eltern = m_offen.back();
            // The first child links from the parent, later ones from the previous sibling. For
            // <a><b/><c/></a>, b becomes a's erstesKind and c becomes b's naechstes.
            if (eltern.letztesKind < 0)
                m_knoten[std::size_t(eltern.knoten)].erstesKind = neu;
            else
                m_knoten[std::size_t(eltern.letztesKind)].naechstes = neu;
            eltern.letztesKind = neu;
            m_offen.push_back({neu, -1});
            break;
        }
        case SchlichtLeser::Art::Ende:
            // When node 0 closes, the stack empties, the loop ends, and the reader stands just
            // past the element's end tag.
            m_knoten[std::size_t(m_offen.back().knoten)].textEnde = int(m_texte.size());
            m_offen.pop_back();
            break;
        case SchlichtLeser::Art::Text:
            // As Qt's reader and a document tree read it: white space alone is no text.
            if (!aLeser.nurLeerraum())
                m_texte.push_back({aLeser.text(), aLeser.textMitBezug()});
            break;
        case SchlichtLeser::Art::Schluss:
            // The reader ends no document inside an element; this is for the compiler.
            m_offen.clear();
            break;
        }
    }
    return SchlichtTeil(this, 0);
}

} // namespace report::format
