#include "printlists/report/object_xml.h"

#include "printlists/report/template_limits.h"
#include "printlists/report/template_names.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>

namespace report::format {

// Every refusal passes through here, and callers rely on it never returning: objekt and schalter
// end in a refusal without a return of their own.
void Ablehnen(const QString& aGrund) {
    throw Ablehnung{aGrund};
}

// Drops what XML 1.0 cannot hold: lone surrogates, U+FFFE, U+FFFF and control characters below
// 0x20 except tab, so newline and carriage return go too. Multi-line memo text survives because
// each line is written as its own element.
QString XmlTauglich(const QString& s) {
    QString ergebnis;
    ergebnis.reserve(s.size());
    for (int i = 0; i < s.size(); ++i) {
        const QChar c = s.at(i);
        const ushort u = c.unicode();
        // A high surrogate followed by a low one is a valid pair and is copied as one character.
        if (c.isHighSurrogate() && i + 1 < s.size() && s.at(i + 1).isLowSurrogate()) {
            ergebnis += c;
            ergebnis += s.at(++i);
            continue;
        }
        if (c.isSurrogate() || u == 0xFFFE || u == 0xFFFF || (u < 0x20 && u != '\t'))
            continue;
        ergebnis += c;
    }
    return ergebnis;
}

// ---- writing

void ObjektSchreiber::text(const char* name, const QString& wert) {
    m_xml.writeAttribute(QLatin1String(name), XmlTauglich(wert));
}

void ObjektSchreiber::zahl(const char* name, double wert) {
    m_xml.writeAttribute(QLatin1String(name), Zahl(wert));
}

// Omitting a value equal to its default only works because the reader starts from that same
// default.
void ObjektSchreiber::zahl(const char* name, double wert, double vorgabe) {
    if (wert != vorgabe)
        zahl(name, wert);
}

void ObjektSchreiber::schalter(const char* name, bool wert, bool vorgabe) {
    if (wert != vorgabe)
        m_xml.writeAttribute(QLatin1String(name), wert ? QStringLiteral("true") : QStringLiteral("false"));
}

void ObjektSchreiber::farbe(const char* name, TColor wert, TColor vorgabe) {
    if (wert != vorgabe)
        m_xml.writeAttribute(QLatin1String(name), FarbeName(wert));
}

void ObjektSchreiber::wort(const char* name, const QString& wert, const QString& vorgabe) {
    if (wert != vorgabe)
        m_xml.writeAttribute(QLatin1String(name), wert);
}

// Leaves the element open: the caller adds its own attributes and children and must close it with
// writeEndElement.
void ObjektSchreiber::kopf(const char* element, const ReportObject& o) {
    m_xml.writeStartElement(QLatin1String(element));
    text("name", o.name);
    zahl("left", o.left);
    zahl("top", o.top);
    zahl("width", o.width);
    zahl("height", o.height);
    schalter("visible", o.visible, true);
}

void ObjektSchreiber::objekt(const ReportObject& o) {
    switch (o.kind()) {
    case Component::Kind::Memo:
        memo(static_cast<const Memo&>(o));
        break;
    case Component::Kind::Line: {
        const auto& l = static_cast<const Line&>(o);
        // A default-made Line gives the defaults, matching the Line that objekt reads into.
        const Line vorgabe;
        kopf("line", l);
        zahl("penWidth", l.penWidth, vorgabe.penWidth);
        farbe("color", l.color, vorgabe.color);
        m_xml.writeEndElement();
        break;
    }
    case Component::Kind::Shape: {
        const auto& s = static_cast<const Shape&>(o);
        const Shape vorgabe;
        kopf("shape", s);
        wort("shape", FormName(s.style().shape), FormName(vorgabe.style().shape));
        zahl("frameWidth", s.style().frameWidth, vorgabe.style().frameWidth);
        farbe("frameColor", s.style().frameColor, vorgabe.style().frameColor);
        farbe("fill", s.style().fillColor, vorgabe.style().fillColor);
        m_xml.writeEndElement();
        break;
    }
    case Component::Kind::Picture: {
        const auto& p = static_cast<const Picture&>(o);
        kopf("picture", p);
        schalter("keepAspect", p.keepAspect, true);
        // The format is always written, because the reader demands it and compares it with what
        // setData detects.
        m_xml.writeAttribute(QStringLiteral("format"), QString::fromLatin1(p.format));
        m_xml.writeCharacters(QString::fromLatin1(p.data.toBase64()));
        m_xml.writeEndElement();
        break;
    }
    // Pages and bands are not written as objects here.
    case Component::Kind::Page:
    case Component::Kind::Band:
        break;
    }
}

void ObjektSchreiber::memo(const Memo& m) {
    // The defaults come from a fresh Memo. Bold, italic and underline compare against false, which
    // is the reader's default for them.
    const Memo v;
    kopf("memo", m);
    wort("font", XmlTauglich(m.style().font.family), v.style().font.family);
    zahl("size", m.style().font.size, v.style().font.size);
    schalter("bold", m.style().font.bold, false);
    schalter("italic", m.style().font.italic, false);
    schalter("underline", m.style().font.underline, false);
    farbe("color", m.style().textColor, v.style().textColor);
    farbe("fill", m.style().fillColor, v.style().fillColor);
    wort("frame", RahmenName(m.style().frameSides), RahmenName(v.style().frameSides));
    zahl("frameWidth", m.style().frameWidth, v.style().frameWidth);
    farbe("frameColor", m.style().frameColor, v.style().frameColor);
    wort("align", HAlignName(m.style().hAlign), HAlignName(v.style().hAlign));
    wort("valign", VAlignName(m.style().vAlign), VAlignName(v.style().vAlign));
    schalter("wordWrap", m.style().wordWrap, v.style().wordWrap);
    zahl("gap", m.style().gap, v.style().gap);
    // One text element per line; memo reads them back into the same lines.
    for (const QString& zeile : m.lines())
        m_xml.writeTextElement(QStringLiteral("text"), XmlTauglich(zeile));
    m_xml.writeEndElement();
}

// ---- reading

namespace {

constexpr qsizetype kDezimalLang = 32;

// Gives the UTF-16 unit of a view's character, so DezimalLesen can test it against char16_t
// literals.
char16_t Einheit(QChar c) {
    return c.unicode();
}

// The plain decimals that the writer puts out, read without QString::toDouble: its general parsing is a fifth of
// opening a large report. None for any other text.
template <class Folge> std::optional<double> DezimalLesen(Folge aText) {
    if (aText.isEmpty() || aText.size() > kDezimalLang)
        return std::nullopt;
    char puffer[kDezimalLang];
    qsizetype n = 0;
    for (const auto c : aText) {
        const char16_t u = Einheit(c);
        if (!((u >= u'0' && u <= u'9') || u == u'.' || u == u'-'))
            return std::nullopt;
        puffer[n++] = char(u);
    }
    double wert = 0;
    const auto [ende, fehler] = std::from_chars(puffer, puffer + n, wert);
    if (fehler != std::errc() || ende != puffer + n)
        return std::nullopt;
    return wert;
}

// The same from a value's bytes as they stand, ended by a zero byte: a reference
// is no plain decimal. "-ddd.ddd" of at most 15 digits, as the writer puts out
// sizes, is read on the way: its digits and the power of ten are exact doubles and
// one division rounds as from_chars does.
std::optional<double> DezimalLesen(const char* aRoh) {
    static constexpr double kZehnHoch[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                           1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const char* p = aRoh;
    // A leading minus is taken off here and put back on the result, so the digit loop sees only
    // digits.
    const bool minus = *p == '-';
    if (minus)
        ++p;
    std::int64_t ziffern = 0;
    int anzahl = 0;
    int nachKomma = -1;
    // Digits past the sixteenth are counted but no longer added, so ziffern cannot overflow; such
    // texts fail the 15-digit test and take the slow route.
    for (; *p >= '0' && *p <= '9'; ++p, ++anzahl)
        ziffern = anzahl < 16 ? ziffern * 10 + (*p - '0') : ziffern;
    // A point counts only after at least one digit, so ".5" takes the slow route. nachKomma stays
    // -1 without a point and becomes 0 for "5.", which the next test refuses.
    if (*p == '.' && anzahl > 0) {
        const char* komma = p++;
        for (; *p >= '0' && *p <= '9'; ++p, ++anzahl)
            ziffern = anzahl < 16 ? ziffern * 10 + (*p - '0') : ziffern;
        nachKomma = int(p - komma - 1);
    }
    // Example "-12.50": ziffern 1250, anzahl 4, nachKomma 2, so 1250 / 100 = 12.5, negated to
    // -12.5. At most 15 digits keeps ziffern below 2^53, an exact double.
    if (*p == 0 && anzahl > 0 && anzahl <= 15 && nachKomma != 0) {
        const double wert = nachKomma > 0 ? double(ziffern) / kZehnHoch[nachKomma] : double(ziffern);
        return minus ? -wert : wert;
    }
    // Walks on over any further digits, points and minus signs; anything else before the zero
    // byte, or more than kDezimalLang characters, returns none so the caller falls back to Qt's
    // parsing.
    const char* ende = p;
    while ((*ende >= '0' && *ende <= '9') || *ende == '.' || *ende == '-')
        ++ende;
    const std::size_t laenge = std::size_t(ende - aRoh);
    if (*ende != 0 || laenge == 0 || laenge > std::size_t(kDezimalLang))
        return std::nullopt;
    // The writer's coordinates have 17 digits, too many to be read on the way, and
    // the same few stand in object after object: each is read once and then found
    // again by its text.
    struct Gelesen {
        char text[kDezimalLang + 1];
        double wert;
    };
    // One table of 256 slots per thread; a slot whose mark collides is simply overwritten by the
    // newer text.
    thread_local std::array<Gelesen, 256> gelesen{};
    // Coordinates a column apart differ in their low bits alone: mixed before a slot is taken.
    const std::uint64_t marke = (std::uint64_t(ziffern) + laenge * 131 + std::uint8_t(ende[-1])) * 0x9E3779B97F4A7C15u;
    Gelesen& platz = gelesen[marke >> 56];
    // Comparing laenge + 1 bytes includes the ending zero, so "1.5" never matches a stored "1.55".
    if (std::memcmp(platz.text, aRoh, laenge + 1) == 0)
        return platz.wert;
    double wert = 0;
    const auto [bis, fehler] = std::from_chars(aRoh, ende, wert);
    if (fehler != std::errc() || bis != ende)
        return std::nullopt;
    // A slot is filled only after from_chars succeeded, so it never holds a text that failed.
    std::memcpy(platz.text, aRoh, laenge + 1);
    platz.wert = wert;
    return wert;
}

// A number as QString::toDouble reads it.
double ZahlLesen(const QString& aText, bool* aOk) {
    if (const std::optional<double> wert = DezimalLesen(QStringView(aText))) {
        *aOk = true;
        return *wert;
    }
    return aText.toDouble(aOk);
}

} // namespace

// Element types that offer tagText report the name through it, the others through tagName.
template <class E> void ObjektLeserT<E>::unbekannt(const E& e) {
    // A name beyond ASCII is named in its characters.
    if constexpr (requires { e.tagText(); })
        Ablehnen(QStringLiteral("das Element \"%1\" ist unbekannt").arg(e.tagText()));
    else
        Ablehnen(QStringLiteral("das Element \"%1\" ist unbekannt").arg(e.tagName()));
}

// An empty name is allowed only when names need not be unique. Uniqueness is checked on the
// case-folded name, so "Kopf" and "kopf" clash.
template <class E> QString ObjektLeserT<E>::name(const E& e) {
    const QString n = e.attribute(QStringLiteral("name"));
    if (n.isEmpty() && m_eindeutig)
        Ablehnen(QStringLiteral("ein Element \"%1\" hat keinen Namen").arg(e.tagName()));
    if (n.size() > limits::kMaxNameLaenge)
        Ablehnen(QStringLiteral("ein Name ist länger als %1 Zeichen").arg(limits::kMaxNameLaenge));
    for (const QChar c : n) {
        if (c.unicode() < 0x20)
            Ablehnen(QStringLiteral("der Name \"%1\" enthält Steuerzeichen").arg(n));
    }
    if (m_eindeutig) {
        const QString schluessel = n.toCaseFolded();
        if (m_namen.contains(schluessel))
            Ablehnen(QStringLiteral("der Name \"%1\" kommt mehrfach vor").arg(n));
        m_namen.insert(schluessel);
    }
    return n;
}

// Order: a raw value read fast and in range is returned at once; a missing attribute gives
// vorgabe; otherwise the text is parsed as a string. A fast value out of range keeps ok set, skips
// both of those steps and is refused below.
template <class E> double ObjektLeserT<E>::zahl(const E& e, const char* attr, double vorgabe, double min, double max) {
    bool ok = false;
    double v = 0;
    // A plain text's value is read from its bytes, which are its characters.
    if constexpr (requires { e.rohWert(attr); }) {
        const char* roh = e.rohWert(attr);
        if (!roh)
            return vorgabe;
        if (const std::optional<double> wert = DezimalLesen(roh)) {
            v = *wert;
            ok = true;
        }
    }
    if (ok && std::isfinite(v) && v >= min && v <= max)
        return v;
    const QLatin1String a(attr);
    if (!ok && !e.hasAttribute(a))
        return vorgabe;
    if (!ok)
        v = ZahlLesen(e.attribute(a), &ok);
    if (!ok || !std::isfinite(v) || v < min || v > max)
        Ablehnen(QStringLiteral("der Wert \"%1\" von \"%2\" ist keine Zahl im zulässigen Bereich")
                     .arg(e.attribute(a).left(40), a));
    return v;
}

template <class E> double ObjektLeserT<E>::zahl(const E& e, const char* attr, double vorgabe) {
    // Any number within plus or minus kMaxBetrag.
    return zahl(e, attr, vorgabe, -limits::kMaxBetrag, limits::kMaxBetrag);
}

// Only the exact words "true" and "false" are taken; "1" or "True" are refused.
template <class E> bool ObjektLeserT<E>::schalter(const E& e, const char* attr, bool vorgabe) {
    // The writer's words, read from their bytes without a string.
    if constexpr (requires { e.rohWert(attr); }) {
        const char* roh = e.rohWert(attr);
        if (!roh)
            return vorgabe;
        if (std::strcmp(roh, "true") == 0)
            return true;
        if (std::strcmp(roh, "false") == 0)
            return false;
    }
    const QLatin1String a(attr);
    if (!e.hasAttribute(a))
        return vorgabe;
    const QString v = e.attribute(a);
    if (v == QLatin1String("true"))
        return true;
    if (v == QLatin1String("false"))
        return false;
    Ablehnen(QStringLiteral("der Wert \"%1\" von \"%2\" ist weder true noch false").arg(v.left(40), a));
}

template <class E> TColor ObjektLeserT<E>::farbe(const E& e, const char* attr, TColor vorgabe) {
    return wort<TColor>(e, attr, vorgabe, &FarbeAusName);
}

template <class E> bool ObjektLeserT<E>::istObjekt(const E& e) {
    const auto art = e.tagName();
    return art == QLatin1String("memo") || art == QLatin1String("line") || art == QLatin1String("shape") ||
           art == QLatin1String("picture");
}

// For areas (memo, shape, picture) width and height must not be negative; a line may have negative
// width and height.
template <class E> void ObjektLeserT<E>::kopf(const E& e, ReportObject& o, bool flaeche) {
    o.name = name(e);
    o.left = zahl(e, "left", 0);
    o.top = zahl(e, "top", 0);
    const double min = flaeche ? 0 : -limits::kMaxBetrag;
    o.width = zahl(e, "width", 0, min, limits::kMaxBetrag);
    o.height = zahl(e, "height", 0, min, limits::kMaxBetrag);
    o.visible = schalter(e, "visible", true);
}

template <class E> std::unique_ptr<ReportObject> ObjektLeserT<E>::objekt(const E& e) {
    const auto art = e.tagName();
    if (art == QLatin1String("memo"))
        return memo(e);
    if (art == QLatin1String("line")) {
        auto l = std::make_unique<Line>();
        kopf(e, *l, false);
        l->setPenWidth(zahl(e, "penWidth", l->penWidth, 0, limits::kMaxBetrag));
        l->color = farbe(e, "color", l->color);
        return l;
    }
    if (art == QLatin1String("shape")) {
        auto s = std::make_unique<Shape>();
        kopf(e, *s, true);
        s->editStyle().shape = wort(e, "shape", s->style().shape, &FormAusName);
        s->editStyle().frameWidth = zahl(e, "frameWidth", s->style().frameWidth, 0, limits::kMaxBetrag);
        s->editStyle().frameColor = farbe(e, "frameColor", s->style().frameColor);
        s->editStyle().fillColor = farbe(e, "fill", s->style().fillColor);
        return s;
    }
    if (art == QLatin1String("picture"))
        return bild(e);
    unbekannt(e);
}

// The base64 text is bounded before decoding, at four thirds of the byte limit plus 4 for padding,
// so oversized text is refused without decoding it.
template <class E> std::unique_ptr<ReportObject> ObjektLeserT<E>::bild(const E& e) {
    auto p = std::make_unique<Picture>();
    kopf(e, *p, true);
    p->keepAspect = schalter(e, "keepAspect", true);
    // A picture holds only its base64 text; any child element is refused.
    if (e.firstChildElement().isElement())
        unbekannt(e.firstChildElement());
    const QByteArray text = e.text().toLatin1();
    if (text.size() > limits::kMaxBildBytes * 4 / 3 + 4)
        Ablehnen(QStringLiteral("das Bild \"%1\" ist größer als 2 MiB").arg(p->name));
    const auto roh = QByteArray::fromBase64Encoding(text, QByteArray::AbortOnBase64DecodingErrors);
    // With AbortOnBase64DecodingErrors a bad character yields an empty result instead of skipped
    // bytes.
    if (!roh)
        Ablehnen(QStringLiteral("das Bild \"%1\" ist nicht richtig kodiert").arg(p->name));
    if ((*roh).size() > limits::kMaxBildBytes)
        Ablehnen(QStringLiteral("das Bild \"%1\" ist größer als 2 MiB").arg(p->name));
    if (!p->setData(*roh))
        Ablehnen(QStringLiteral("das Bild \"%1\" ist kein PNG- oder JPEG-Bild bis 2 MiB und %2 × %2 Bildpunkte")
                     .arg(p->name)
                     .arg(limits::kMaxBildKante));
    const QString art = e.attribute(QStringLiteral("format"));
    // The format attribute must match the one setData found in the bytes, so a mislabelled image
    // is refused.
    if (art != QString::fromLatin1(p->format))
        Ablehnen(QStringLiteral("das Format des Bildes \"%1\" stimmt nicht").arg(p->name));
    return p;
}

// Styles that compare equal must hash equal for m_stile to find the template again.
template <class E> std::size_t ObjektLeserT<E>::StilHash::operator()(const MemoStyle& s) const {
    return qHashMulti(0, s.font.family, s.font.size, s.font.bold, s.font.italic, s.font.underline, s.frameWidth, s.gap,
                      s.textColor, s.fillColor, s.frameColor, s.frameSides, int(s.hAlign), int(s.vAlign), s.wordWrap);
}

// The last style returned is checked first, then the map; a style not seen before gets a new Memo
// holding it.
template <class E> const Memo& ObjektLeserT<E>::StilVorbild(const MemoStyle& aStil) {
    // Memo after memo mostly keeps the look of the one before.
    if (m_letzterStil && m_letzterStil->style() == aStil)
        return *m_letzterStil;
    // try_emplace leaves the pointer empty on insertion; it is filled only for a new entry.
    auto [eintrag, neu] = m_stile.try_emplace(aStil);
    if (neu) {
        eintrag->second = std::make_unique<Memo>();
        eintrag->second->editStyle() = aStil;
    }
    m_letzterStil = eintrag->second.get();
    return *m_letzterStil;
}

template <class E> std::unique_ptr<ReportObject> ObjektLeserT<E>::memo(const E& e) {
    auto m = std::make_unique<Memo>();
    kopf(e, *m, true);
    MemoStyle s;
    // A missing font attribute keeps the default family; an empty or overlong family is refused.
    s.font.family = e.attribute(QStringLiteral("font"), s.font.family);
    if (s.font.family.isEmpty() || s.font.family.size() > limits::kMaxNameLaenge)
        Ablehnen(QStringLiteral("der Schriftname von \"%1\" ist leer oder zu lang").arg(m->name));
    s.font.size = zahl(e, "size", s.font.size, limits::kMinSchrift, limits::kMaxSchrift);
    s.font.bold = schalter(e, "bold", false);
    s.font.italic = schalter(e, "italic", false);
    s.font.underline = schalter(e, "underline", false);
    s.textColor = farbe(e, "color", s.textColor);
    s.fillColor = farbe(e, "fill", s.fillColor);
    s.frameSides = wort(e, "frame", s.frameSides, &RahmenAusName);
    s.frameWidth = zahl(e, "frameWidth", s.frameWidth, 0, limits::kMaxBetrag);
    s.frameColor = farbe(e, "frameColor", s.frameColor);
    s.hAlign = wort(e, "align", s.hAlign, &HAlignAusName);
    s.vAlign = wort(e, "valign", s.vAlign, &VAlignAusName);
    s.wordWrap = schalter(e, "wordWrap", s.wordWrap);
    s.gap = zahl(e, "gap", s.gap, 0, limits::kMaxBetrag);
    m->shareStyle(StilVorbild(s));
    // Each line counts its length plus one for a break, hence the limit plus one: lines "abc" and
    // "def" count 8, the text "abc\ndef" of 7 plus 1.
    qsizetype laenge = 0;
    // Most memos hold one line: it is taken as it is, without a list and a join.
    QString erste;
    QStringList zeilen;
    // With no text elements anzahl stays 0, and the memo gets an empty list of lines.
    int anzahl = 0;
    for (E z = e.firstChildElement(); !z.isNull(); z = z.nextSiblingElement()) {
        if (z.tagName() != QLatin1String("text"))
            unbekannt(z);
        if (z.firstChildElement().isElement())
            unbekannt(z.firstChildElement());
        QString zeile = z.text();
        laenge += zeile.size() + 1;
        if (laenge > limits::kMaxTextLaenge + 1)
            Ablehnen(QStringLiteral("der Text von \"%1\" ist länger als 64 KiB").arg(m->name));
        // The first line is held alone; a second one starts the list with the first in front.
        if (++anzahl == 1) {
            erste = std::move(zeile);
            continue;
        }
        if (zeilen.isEmpty())
            zeilen.append(erste);
        zeilen.append(std::move(zeile));
    }
    // setText would turn a carriage return into a line break; the line keeps it.
    if (anzahl == 1 && !erste.contains(QLatin1Char('\r')))
        m->setText(erste);
    else
        m->setLines(anzahl == 1 ? QStringList{erste} : zeilen);
    // The caller takes ownership of the memo.
    return m;
}

// The member definitions exist only here, so both element types used by callers are instantiated
// explicitly.
template class ObjektLeserT<QDomElement>;
template class ObjektLeserT<XmlTeil>;

} // namespace report::format
