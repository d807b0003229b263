#include "imports/saxsvs_export.h"

#include "foundation/core/error.h"
#include "foundation/data/safe_xml.h"

namespace {

bool SaxZweigGelesen(QStringView aName) {
    return aName == u"personal" || aName == u"klassen" || aName == u"schuelerindex";
}

} // namespace

TSaxsvs Loadsaxsvs(const QString& aDatei) {
    SafeXml::Grenzen grenzen;
    grenzen.Bytes = SaxDateiHoechstgroesse;
    grenzen.Elemente = 4000000;
    TSaxsvs sax = KompaktDateiLaden(aDatei, grenzen, SaxZweigGelesen);
    // A well-formed file of another kind would read as an empty export; the user
    // rather learns that the wrong file was chosen.
    if (sax.Wurzel.tagName() != QLatin1String("saxsvs"))
        throw Fehler(QStringLiteral("Die Datei „%1“ ist kein SaxSVS-Export.").arg(aDatei));
    return sax;
}

TSaxElement SaxKind(const TSaxElement& aEltern, QStringView aName) {
    return aEltern.firstChildElement(aEltern.NameNummer(aName));
}

QString SaxWert(const TSaxElement& aElement, const QString& aFeld) {
    QString wert;
    for (const TSaxElement& w : SaxKinder(aElement, u"wert")) {
        if (w.attribute(u"feld") == aFeld)
            wert = w.text();
    }
    return wert;
}
