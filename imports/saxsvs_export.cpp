#include "imports/saxsvs_export.h"

#include "foundation/core/error.h"
#include "foundation/data/safe_xml.h"

TSaxsvs Loadsaxsvs(const QString& aDatei) {
    TSaxsvs sax;
    sax.Dokument = SafeXml::DateiLaden(aDatei);
    sax.Wurzel = sax.Dokument.documentElement();
    // A well-formed file of another kind would read as an empty export; the user
    // rather learns that the wrong file was chosen.
    if (sax.Wurzel.tagName() != QLatin1String("saxsvs"))
        throw Fehler(QStringLiteral("Die Datei „%1“ ist kein SaxSVS-Export.").arg(aDatei));
    return sax;
}

QDomElement SaxKind(const QDomElement& aEltern, const QString& aName) {
    return aEltern.firstChildElement(aName);
}

QString SaxWert(const QDomElement& aElement, const QString& aFeld) {
    QString wert;
    for (const QDomElement& w : SaxKinder(aElement, QStringLiteral("wert"))) {
        if (w.attribute(QStringLiteral("feld")) == aFeld)
            wert = w.text();
    }
    return wert;
}
