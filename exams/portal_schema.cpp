/*
 * Gives the node handle read and write access to text children, and loads an examination-data
 * document. The file passes through the XML loader with limits on size and on attributes per
 * element. The root tag is then checked, and the DOM is converted into the element tree that the
 * document owns.
 */
#include "exams/portal_schema.h"

#include "foundation/core/error.h"
#include "foundation/data/safe_xml.h"

#include <QDomDocument>

QString TXMLKnoten::KindText(const char* aName) const {
    const TXmlElement* k = m_e->Kind(QString::fromLatin1(aName));
    // A missing child reads as an empty string and is not created; only SetKindText, through
    // KindHolen, writes one.
    return k ? k->Text() : QString();
}

void TXMLKnoten::SetKindText(const char* aName, const QString& aWert) {
    KindHolen(aName)->TextSetzen(aWert);
}

TXMLPruefungsdatenDokument::TXMLPruefungsdatenDokument()
    : m_wurzel(std::make_unique<TXmlElement>(QStringLiteral("pruefungsdaten"))) {}

TXMLPruefungsdatenDokument TXMLPruefungsdatenDokument::Laden(const QString& aDatei) {
    SafeXml::Grenzen grenzen;
    grenzen.Bytes = PruefungsdatenHoechstgroesse;
    // No element of the format carries more than three attributes; one of many is
    // refused before a document is built.
    grenzen.AttributeJeElement = 8;
    const QDomDocument dom = SafeXml::DateiLaden(aDatei, grenzen);
    const QDomElement wurzel = dom.documentElement();
    // A well-formed file with another root is refused as well, so a returned document always has
    // the root "pruefungsdaten".
    if (wurzel.tagName() != QLatin1String("pruefungsdaten"))
        throw Fehler(QStringLiteral("Die Datei \"%1\" enthält keine Prüfungsdaten.").arg(aDatei));
    TXMLPruefungsdatenDokument d;
    d.m_wurzel = TXmlElement::AusDom(wurzel);
    return d;
}
