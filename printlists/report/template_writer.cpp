/*
 * Writes a Report as template XML in the form the reader accepts. Schreiber streams into a byte
 * array: first the report element with its version, then each page and band with their attributes,
 * and each object through the shared object writer. Page attributes are passed with the default of
 * a fresh Page, which is the same fallback the reader uses when an attribute is missing.
 */
#include "printlists/report/template_writer.h"

#include "foundation/core/error.h"
#include "foundation/files/atomic_file.h"
#include "printlists/report/object_xml.h"
#include "printlists/report/report.h"
#include "printlists/report/template_names.h"

#include <QXmlStreamWriter>

namespace report {

namespace {

class Schreiber {
public:
    // Nested elements are indented by one space per level.
    explicit Schreiber(QByteArray* ziel) : m_xml(ziel) {
        m_xml.setAutoFormatting(true);
        m_xml.setAutoFormattingIndent(1);
    }

    void bericht(const Report& r) {
        m_xml.writeStartDocument();
        m_xml.writeStartElement(QStringLiteral("report"));
        m_xml.writeAttribute(QStringLiteral("version"), QString::number(format::kVersion));
        for (const auto& p : r.pages)
            seite(*p);
        m_xml.writeEndElement();
        m_xml.writeEndDocument();
    }

private:
    void text(const char* name, const QString& wert) { m_o.text(name, wert); }
    void zahl(const char* name, double wert) { m_o.zahl(name, wert); }
    void zahl(const char* name, double wert, double vorgabe) { m_o.zahl(name, wert, vorgabe); }
    void schalter(const char* name, bool wert, bool vorgabe) { m_o.schalter(name, wert, vorgabe); }
    void wort(const char* name, const QString& wert, const QString& vorgabe) { m_o.wort(name, wert, vorgabe); }

    void seite(const Page& p) {
        // A freshly made Page supplies the defaults that each attribute is compared against.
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

    void band(const Band& b) {
        m_xml.writeStartElement(QStringLiteral("band"));
        text("name", b.name);
        // The kind is written every time, because the reader refuses a band without it.
        m_xml.writeAttribute(QStringLiteral("kind"), format::BandArtName(b.bandKind));
        zahl("height", b.height);
        schalter("visible", b.visible, true);
        schalter("keepWithNext", b.keepWithNext, false);
        // An empty parent is left out. The reader reads a missing parent as empty, so it comes
        // back the same.
        if (!b.parentName.isEmpty())
            text("parent", b.parentName);
        for (const auto& o : b.objects)
            m_o.objekt(*o);
        m_xml.writeEndElement();
    }

    QXmlStreamWriter m_xml;
    // This is declared after m_xml, so m_xml is already constructed when m_o binds to it.
    format::ObjektSchreiber m_o{m_xml};
};

} // namespace

QByteArray VorlageText(const Report& aReport) {
    QByteArray text;
    Schreiber(&text).bericht(aReport);
    return text;
}

// The whole text is built in memory before the file is touched. A false result from
// DateiAtomarSchreiben becomes a Fehler.
void VorlageSpeichern(const Report& aReport, const QString& aDatei) {
    if (!DateiAtomarSchreiben(VorlageText(aReport), aDatei))
        throw Fehler(
            MitSchreibfehlerGrund(QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden.").arg(aDatei)));
}

} // namespace report
