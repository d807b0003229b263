/*
 * Saves a prepared report as XML and reads it back. BerichtSchreiber walks the report into a
 * QXmlStreamWriter and leaves objects and attribute values to ObjektSchreiber. BerichtText then
 * reads its own output back through BerichtAusText, so a text the reader would refuse is never
 * handed on for saving. Loading runs through BerichtLesen, which checks the size, parses into an
 * XmlDokument under BerichtGrenzen and lets BerichtLeser build the report, stopping with an
 * Ablehnung at the first thing outside the format. Both Ablehnung and Fehler leave BerichtLesen as
 * one Fehler that names the report.
 */
#include "printlists/report/prepared_file.h"

#include "foundation/core/error.h"
#include "foundation/data/safe_xml.h"
#include "foundation/data/xml_char_scan.h"
#include "foundation/files/atomic_file.h"
#include "printlists/report/exports.h"
#include "printlists/report/object_xml.h"
#include "printlists/report/template_limits.h"
#include "printlists/report/template_names.h"
#include "printlists/report/xml_document.h"

#include <QFile>
#include <QXmlStreamWriter>

#include <cmath>

namespace report {

namespace {

using format::Ablehnen;
using format::XmlTeil;

// Written into every file. The reader refuses a version below 1 or above this value, so files
// written after raising it are refused by any reader with a lower value.
constexpr int kBerichtVersion = 1;

class BerichtSchreiber {
public:
    explicit BerichtSchreiber(QByteArray* ziel) : m_xml(ziel) {
        m_xml.setAutoFormatting(true);
        m_xml.setAutoFormattingIndent(1);
    }

    void bericht(const PreparedReport& r) {
        m_xml.writeStartDocument();
        m_xml.writeStartElement(QStringLiteral("preparedReport"));
        m_xml.writeAttribute(QStringLiteral("version"), QString::number(kBerichtVersion));
        if (!r.name.isEmpty())
            m_o.text("name", r.name);
        // An empty outline is left out. The reader takes the first outline element wherever it
        // stands among the root's children and refuses a second one.
        if (!r.outline.empty()) {
            m_xml.writeStartElement(QStringLiteral("outline"));
            for (const OutlineEntry& e : r.outline) {
                m_xml.writeStartElement(QStringLiteral("entry"));
                m_o.text("text", e.text);
                // Stored 1-based and made 0-based again by the reader, so page 0 in memory is
                // written as 1.
                m_o.zahl("page", e.page + 1);
                // The reader takes a missing level as 0.
                m_o.zahl("level", e.level, 0);
                m_xml.writeEndElement();
            }
            m_xml.writeEndElement();
        }
        // The reader checks the outline's pages only after it has read all pages, so it does not
        // depend on the outline coming first.
        for (const PreparedPage& p : r.pages)
            seite(p);
        m_xml.writeEndElement();
        m_xml.writeEndDocument();
    }

private:
    // A band's firstObject and objectCount index this page's objects vector, which the reader
    // checks against the objects once the page is read.
    void seite(const PreparedPage& p) {
        m_xml.writeStartElement(QStringLiteral("page"));
        m_o.zahl("width", p.size.width());
        m_o.zahl("height", p.size.height());
        for (const PlacedBand& b : p.bands) {
            m_xml.writeStartElement(QStringLiteral("band"));
            m_o.text("name", b.name);
            m_xml.writeAttribute(QStringLiteral("kind"), format::BandArtName(b.kind));
            m_o.zahl("first", b.firstObject);
            m_o.zahl("count", b.objectCount);
            m_xml.writeEndElement();
        }
        for (const auto& o : p.objects)
            m_o.objekt(*o);
        m_xml.writeEndElement();
    }

    QXmlStreamWriter m_xml;
    // Declared after m_xml, so the writer it is handed is already constructed when it is built.
    format::ObjektSchreiber m_o{m_xml};
};

// Reads the parsed document and stops at the first thing outside the format.
class BerichtLeser {
public:
    explicit BerichtLeser(format::XmlDokument& aDokument) : m_dokument(aDokument) {}

    PreparedReport lesen() {
        const XmlTeil wurzel = m_dokument.wurzel();
        if (wurzel.tagName() != QLatin1String("preparedReport"))
            Ablehnen(QStringLiteral("das Wurzelelement ist nicht \"preparedReport\""));
        bool ok = false;
        const int version = wurzel.attribute(QStringLiteral("version")).toInt(&ok);
        // toInt fails for a missing attribute as well as for text such as "1.0", so both end here.
        if (!ok || version < 1)
            Ablehnen(QStringLiteral("die Version fehlt oder ist ungültig"));
        if (version > kBerichtVersion)
            Ablehnen(QStringLiteral("die Version %1 ist neuer als dieses Programm").arg(version));
        PreparedReport bericht;
        bericht.name = m_leser.name(wurzel);
        bool gliederungGelesen = false;
        // Besides a first outline, only page elements may follow among the root's children;
        // anything else goes to Leser::unbekannt.
        for (XmlTeil e = m_dokument.erstesKind(); e.isElement(); e = m_dokument.naechstesKind()) {
            if (e.tagName() == QLatin1String("outline") && !gliederungGelesen) {
                gliederungGelesen = true;
                gliederung(e, bericht);
                continue;
            }
            if (e.tagName() != QLatin1String("page"))
                Leser::unbekannt(e);
            // Checked before adding, so a report may reach but never exceed kMaxVorbereiteteSeiten
            // pages.
            if (bericht.pageCount() >= limits::kMaxVorbereiteteSeiten)
                Ablehnen(QStringLiteral("er hat mehr als %1 Seiten").arg(limits::kMaxVorbereiteteSeiten));
            bericht.pages.push_back(seite(e));
        }
        if (bericht.pages.empty())
            Ablehnen(QStringLiteral("er hat keine Seite"));
        // Done after the loop because the outline may precede the pages it points to. With 3
        // pages, an entry at index 3 ("4" in the file) is refused.
        for (const OutlineEntry& g : bericht.outline) {
            if (g.page >= bericht.pageCount())
                Ablehnen(QStringLiteral("die Gliederung verweist auf die Seite %1, die es nicht gibt").arg(g.page + 1));
        }
        return bericht;
    }

private:
    using Leser = format::ObjektLeserT<XmlTeil>;

    // Requires the attribute, reads it through Leser::zahl with min and max, and refuses any
    // fraction: "3" gives 3, and "2.5" is refused.
    static int ganzeZahl(const XmlTeil& e, const char* attr, int min, int max) {
        if (!e.hasAttribute(QLatin1String(attr)))
            Ablehnen(QStringLiteral("einem Element \"%1\" fehlt \"%2\"").arg(e.tagName(), QLatin1String(attr)));
        const double v = Leser::zahl(e, attr, 0, min, max);
        if (v != std::floor(v))
            Ablehnen(QStringLiteral("der Wert \"%1\" von \"%2\" ist nicht ganz").arg(v).arg(QLatin1String(attr)));
        return int(v);
    }

    void gliederung(const XmlTeil& aGliederung, PreparedReport& bericht) {
        for (XmlTeil g = aGliederung.firstChildElement(); g.isElement(); g = g.nextSiblingElement()) {
            // An entry must be an "entry" element without child elements; Leser::unbekannt is
            // given the offending element, either the entry itself or its first child.
            if (g.tagName() != QLatin1String("entry") || g.firstChildElement().isElement())
                Leser::unbekannt(g.tagName() != QLatin1String("entry") ? g : g.firstChildElement());
            if (bericht.outline.size() >= size_t(limits::kMaxGliederung))
                Ablehnen(QStringLiteral("die Gliederung hat mehr als %1 Einträge").arg(limits::kMaxGliederung));
            OutlineEntry eintrag;
            eintrag.text = g.attribute(QStringLiteral("text"));
            if (eintrag.text.size() > limits::kMaxNameLaenge)
                Ablehnen(
                    QStringLiteral("ein Eintrag der Gliederung ist länger als %1 Zeichen").arg(limits::kMaxNameLaenge));
            // Pages 1 to kMaxVorbereiteteSeiten in the file become 0-based indexes.
            eintrag.page = ganzeZahl(g, "page", 1, limits::kMaxVorbereiteteSeiten) - 1;
            eintrag.level =
                g.hasAttribute(QStringLiteral("level")) ? ganzeZahl(g, "level", 0, limits::kMaxGliederungsEbene) : 0;
            bericht.outline.push_back(eintrag);
        }
    }

    PreparedPage seite(const XmlTeil& e) {
        PreparedPage p;
        // Both edges must be present, and each is read within 1 to kMaxBetrag report units.
        for (const char* kante : {"width", "height"}) {
            if (!e.hasAttribute(QLatin1String(kante)))
                Ablehnen(QStringLiteral("einer Seite fehlt \"%1\"").arg(QLatin1String(kante)));
        }
        p.size = QSizeF(Leser::zahl(e, "width", 0, 1, limits::kMaxBetrag),
                        Leser::zahl(e, "height", 0, 1, limits::kMaxBetrag));
        // The pages of a list are much alike: the last one's counts size this one.
        p.objects.reserve(m_letzteObjekte);
        p.bands.reserve(m_letzteBaender);
        for (XmlTeil o = e.firstChildElement(); o.isElement(); o = o.nextSiblingElement()) {
            // Counts every child element of every page, bands included, against one limit for the
            // whole report, before the element is looked at.
            if (++m_objekte > limits::kMaxBerichtObjekte)
                Ablehnen(QStringLiteral("er hat mehr als %1 Objekte").arg(limits::kMaxBerichtObjekte));
            if (o.tagName() == QLatin1String("band"))
                p.bands.push_back(band(o));
            else if (Leser::istObjekt(o))
                p.objects.push_back(m_leser.objekt(o));
            else
                Leser::unbekannt(o);
        }
        for (const PlacedBand& b : p.bands) {
            // Summed in 64 bits so the sum cannot wrap. With 4 objects, a band at first 3 with
            // count 2 reaches 5 and is refused, while count 1 passes.
            if (qint64(b.firstObject) + b.objectCount > qint64(p.objects.size()))
                Ablehnen(QStringLiteral("das Band \"%1\" verweist auf Objekte, die es nicht gibt").arg(b.name));
        }
        m_letzteObjekte = p.objects.size();
        m_letzteBaender = p.bands.size();
        return p;
    }

    PlacedBand band(const XmlTeil& e) {
        PlacedBand b;
        b.name = m_leser.name(e);
        // A missing kind is refused rather than left at Data.
        if (!e.hasAttribute(QStringLiteral("kind")))
            Ablehnen(QStringLiteral("das Band \"%1\" hat keine Art").arg(b.name));
        b.kind = Leser::wort(e, "kind", BandKind::Data, &format::BandArtAusName);
        // Each value lies between 0 and kMaxBerichtObjekte; whether it fits the page is checked by
        // seite once all objects are read.
        b.firstObject = ganzeZahl(e, "first", 0, limits::kMaxBerichtObjekte);
        b.objectCount = ganzeZahl(e, "count", 0, limits::kMaxBerichtObjekte);
        return b;
    }

    format::XmlDokument& m_dokument;
    Leser m_leser{false};
    // Child elements of all pages read so far, for the report-wide limit.
    int m_objekte = 0;
    // Counts of the previous page, 0 before the first.
    std::size_t m_letzteObjekte = 0;
    std::size_t m_letzteBaender = 0;
};

// The writer puts at most 20 attributes on an element (a memo away from every
// default); an element of more is no report of ours and is refused before anything
// is parsed.
SafeXml::Grenzen BerichtGrenzen() {
    SafeXml::Grenzen grenzen;
    // The parser gets the same byte limit that BerichtLesen and BerichtLaden check themselves.
    grenzen.Bytes = limits::kMaxBerichtDateiBytes;
    grenzen.AttributeJeElement = 20;
    return grenzen;
}

QString BerichtMeldung(const QString& aName, const QString& aGrund) {
    return QStringLiteral("Der Bericht %1 kann nicht gelesen werden: %2.").arg(aName, aGrund);
}

// Drops one trailing period, so a reason taken from a full message fits before the period of the
// message it goes into: "er hat keine Seite." becomes "er hat keine Seite".
QString GrundOhnePunkt(QString aText) {
    if (aText.endsWith(QLatin1Char('.')))
        aText.chop(1);
    return aText;
}

// aGelesen: the look taken at the text's bytes as they were read, if one was.
PreparedReport BerichtLesen(const QByteArray& aText, const QString& aName, const SafeXml::TZeichenBefund& aGelesen) {
    // Checked before any parsing; >> 20 turns the byte limit into whole MiB for the message.
    if (aText.size() > limits::kMaxBerichtDateiBytes)
        throw Fehler(BerichtMeldung(
            aName, QStringLiteral("die Datei ist größer als %1 MiB").arg(limits::kMaxBerichtDateiBytes >> 20)));
    try {
        // Built inside the outer try, so whatever its construction throws as Ablehnung or Fehler
        // is wrapped like the reader's own refusals.
        format::XmlDokument dokument(aText, aName, BerichtGrenzen(), aGelesen);
        try {
            // The inner handler exists only to run RestPruefen while the document still exists.
            return BerichtLeser(dokument).lesen();
        } catch (const format::Ablehnung&) {
            // A file that is no XML is refused as such, wherever its fault stands.
            dokument.RestPruefen();
            throw;
        }
    } catch (const format::Ablehnung& g) {
        throw Fehler(BerichtMeldung(aName, g.text));
    } catch (const Fehler& f) {
        // Losing the trailing period of the Fehler's text leaves the combined message with only
        // its own.
        throw Fehler(BerichtMeldung(aName, GrundOhnePunkt(f.text())));
    }
}

} // namespace

QByteArray BerichtText(const PreparedReport& aBericht) {
    QByteArray text;
    BerichtSchreiber(&text).bericht(aBericht);
    // What is written must open again: a report beyond the limits is not saved.
    QString grund;
    // Checked first, so the reason names the size; otherwise the text is read back exactly as
    // BerichtAusText would read a file.
    if (text.size() > limits::kMaxBerichtDateiBytes) {
        grund = QStringLiteral("die Datei würde größer als %1 MiB").arg(limits::kMaxBerichtDateiBytes >> 20);
    } else {
        try {
            BerichtAusText(text, QString());
        } catch (const Fehler& f) {
            // The empty name makes the message "Der Bericht  kann nicht gelesen werden:
            // <reason>.", so everything after its first ": " is the reason, even when the reason
            // itself holds ": ".
            grund = f.text().section(QStringLiteral(": "), 1, -1);
            grund = GrundOhnePunkt(grund);
        }
    }
    // Every refusal of the read-back, whatever its reason, is reported as the report being too big
    // to save.
    if (!grund.isEmpty())
        throw Fehler(QStringLiteral("Der Bericht ist zu groß, um gespeichert zu werden: %1.").arg(grund));
    return text;
}

void BerichtSpeichern(const PreparedReport& aBericht, const QString& aDatei) {
    // The whole text is built and checked before the file is touched.
    const QByteArray text = BerichtText(aBericht);
    if (!DateiAtomarSchreiben(text, aDatei))
        throw Fehler(SchreibFehlerText(aDatei));
}

PreparedReport BerichtAusText(const QByteArray& aText, const QString& aName) {
    return BerichtLesen(aText, aName, {});
}

PreparedReport BerichtLaden(const QString& aDatei) {
    QFile datei(aDatei);
    if (!datei.open(QIODevice::ReadOnly))
        throw Fehler(BerichtMeldung(aDatei, QStringLiteral("die Datei lässt sich nicht öffnen")));
    // The file's size is checked before its bytes are read. XmlDateiLesen gets the same limit, and
    // what it finds about the characters goes on to the parser with the text.
    if (datei.size() > limits::kMaxBerichtDateiBytes)
        throw Fehler(BerichtMeldung(
            aDatei, QStringLiteral("die Datei ist größer als %1 MiB").arg(limits::kMaxBerichtDateiBytes >> 20)));
    QByteArray text;
    SafeXml::TZeichenBefund zeichen;
    if (!SafeXml::XmlDateiLesen(datei, limits::kMaxBerichtDateiBytes, text, zeichen))
        throw Fehler(BerichtMeldung(aDatei, QStringLiteral("die Datei lässt sich nicht lesen")));
    return BerichtLesen(text, aDatei, zeichen);
}

} // namespace report
