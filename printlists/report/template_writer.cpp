#include "printlists/report/template_writer.h"

#include "foundation/core/error.h"
#include "foundation/files/atomic_file.h"
#include "printlists/report/report.h"
#include "printlists/report/template_names.h"

#include <QXmlStreamWriter>

namespace report {

namespace {

// Characters that XML 1.0 cannot carry are left out (control characters from
// data, lone surrogates).
QString XmlTauglich(const QString& s)
{
    QString ergebnis;
    ergebnis.reserve(s.size());
    for (int i = 0; i < s.size(); ++i) {
        const QChar c = s.at(i);
        const ushort u = c.unicode();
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

class Schreiber {
public:
    explicit Schreiber(QByteArray* ziel) : m_xml(ziel)
    {
        m_xml.setAutoFormatting(true);
        m_xml.setAutoFormattingIndent(1);
    }

    void bericht(const Report& r)
    {
        m_xml.writeStartDocument();
        m_xml.writeStartElement(QStringLiteral("report"));
        m_xml.writeAttribute(QStringLiteral("version"), QString::number(format::kVersion));
        for (const auto& p : r.pages)
            seite(*p);
        m_xml.writeEndElement();
        m_xml.writeEndDocument();
    }

private:
    void text(const char* name, const QString& wert) { m_xml.writeAttribute(QLatin1String(name), XmlTauglich(wert)); }
    void zahl(const char* name, double wert) { m_xml.writeAttribute(QLatin1String(name), format::Zahl(wert)); }
    void zahl(const char* name, double wert, double vorgabe)
    {
        if (wert != vorgabe)
            zahl(name, wert);
    }
    void schalter(const char* name, bool wert, bool vorgabe)
    {
        if (wert != vorgabe)
            m_xml.writeAttribute(QLatin1String(name), wert ? QStringLiteral("true") : QStringLiteral("false"));
    }
    void farbe(const char* name, TColor wert, TColor vorgabe)
    {
        if (wert != vorgabe)
            m_xml.writeAttribute(QLatin1String(name), format::FarbeName(wert));
    }
    void wort(const char* name, const QString& wert, const QString& vorgabe)
    {
        if (wert != vorgabe)
            m_xml.writeAttribute(QLatin1String(name), wert);
    }

    void seite(const Page& p)
    {
        const Page vorgabe;
        m_xml.writeStartElement(QStringLiteral("page"));
        text("name", p.name);
        wort("paper", format::PapierName(p.paper), format::PapierName(vorgabe.paper));
        wort("orientation", format::AusrichtungName(p.orientation), format::AusrichtungName(vorgabe.orientation));
        zahl("marginLeft", p.marginLeft, vorgabe.marginLeft);
        zahl("marginTop", p.marginTop, vorgabe.marginTop);
        zahl("marginRight", p.marginRight, vorgabe.marginRight);
        zahl("marginBottom", p.marginBottom, vorgabe.marginBottom);
        zahl("columns", p.columns, vorgabe.columns);
        for (const auto& b : p.bands)
            band(*b);
        m_xml.writeEndElement();
    }

    void band(const Band& b)
    {
        m_xml.writeStartElement(QStringLiteral("band"));
        text("name", b.name);
        m_xml.writeAttribute(QStringLiteral("kind"), format::BandArtName(b.bandKind));
        zahl("height", b.height);
        schalter("visible", b.visible, true);
        schalter("keepWithNext", b.keepWithNext, false);
        if (!b.parentName.isEmpty())
            text("parent", b.parentName);
        for (const auto& o : b.objects)
            objekt(*o);
        m_xml.writeEndElement();
    }

    void kopf(const char* element, const ReportObject& o)
    {
        m_xml.writeStartElement(QLatin1String(element));
        text("name", o.name);
        zahl("left", o.left);
        zahl("top", o.top);
        zahl("width", o.width);
        zahl("height", o.height);
        schalter("visible", o.visible, true);
    }

    void objekt(const ReportObject& o)
    {
        switch (o.kind()) {
        case Component::Kind::Memo:
            memo(static_cast<const Memo&>(o));
            break;
        case Component::Kind::Line: {
            const auto& l = static_cast<const Line&>(o);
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
            wort("shape", format::FormName(s.shape), format::FormName(vorgabe.shape));
            zahl("frameWidth", s.frameWidth, vorgabe.frameWidth);
            farbe("frameColor", s.frameColor, vorgabe.frameColor);
            farbe("fill", s.fillColor, vorgabe.fillColor);
            m_xml.writeEndElement();
            break;
        }
        case Component::Kind::Picture: {
            const auto& p = static_cast<const Picture&>(o);
            kopf("picture", p);
            schalter("keepAspect", p.keepAspect, true);
            m_xml.writeAttribute(QStringLiteral("format"), QString::fromLatin1(p.format));
            m_xml.writeCharacters(QString::fromLatin1(p.data.toBase64()));
            m_xml.writeEndElement();
            break;
        }
        case Component::Kind::Page:
        case Component::Kind::Band:
            break;
        }
    }

    void memo(const Memo& m)
    {
        const Memo v;
        kopf("memo", m);
        wort("font", XmlTauglich(m.font.family), v.font.family);
        zahl("size", m.font.size, v.font.size);
        schalter("bold", m.font.bold, false);
        schalter("italic", m.font.italic, false);
        schalter("underline", m.font.underline, false);
        farbe("color", m.textColor, v.textColor);
        farbe("fill", m.fillColor, v.fillColor);
        wort("frame", format::RahmenName(m.frameSides), format::RahmenName(v.frameSides));
        zahl("frameWidth", m.frameWidth, v.frameWidth);
        farbe("frameColor", m.frameColor, v.frameColor);
        wort("align", format::HAlignName(m.hAlign), format::HAlignName(v.hAlign));
        wort("valign", format::VAlignName(m.vAlign), format::VAlignName(v.vAlign));
        schalter("wordWrap", m.wordWrap, v.wordWrap);
        zahl("gap", m.gap, v.gap);
        for (const QString& zeile : m.lines)
            m_xml.writeTextElement(QStringLiteral("text"), XmlTauglich(zeile));
        m_xml.writeEndElement();
    }

    QXmlStreamWriter m_xml;
};

} // namespace

QByteArray VorlageText(const Report& aReport)
{
    QByteArray text;
    Schreiber(&text).bericht(aReport);
    return text;
}

void VorlageSpeichern(const Report& aReport, const QString& aDatei)
{
    if (!DateiAtomarSchreiben(VorlageText(aReport), aDatei))
        throw Fehler(QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden.").arg(aDatei));
}

} // namespace report
