#include "foundation/data/safe_xml.h"

#include "foundation/core/error.h"

#include <QFile>
#include <QXmlStreamReader>

namespace SafeXml {

namespace {

QString Benennung(const QString& aQuelle) {
    return aQuelle.isEmpty() ? QStringLiteral("Die XML-Daten") : QStringLiteral("Die Datei \"%1\"").arg(aQuelle);
}

// A document type may name its root; any declaration of an entity, general or
// parameter, internal or external, is refused before the parser sees it.
void DokumenttypPruefen(const QByteArray& aText, const QString& aQuelle) {
    QXmlStreamReader leser(aText);
    while (!leser.atEnd()) {
        const auto art = leser.readNext();
        if (art == QXmlStreamReader::DTD) {
            if (!leser.entityDeclarations().isEmpty() || leser.text().contains(QLatin1String("<!ENTITY")))
                throw Fehler(Benennung(aQuelle) +
                             QStringLiteral(" enthält Entitätsdeklarationen und wird nicht gelesen."));
        }
        if (art == QXmlStreamReader::StartElement)
            return; // a document type can only come before the root element
    }
    if (leser.hasError())
        throw Fehler(Benennung(aQuelle) + QStringLiteral(" ist kein gültiges XML-Dokument: ") + leser.errorString());
}

} // namespace

QDomDocument Laden(const QByteArray& aText, const QString& aQuelle) {
    if (aText.size() > kMaxBytes)
        throw Fehler(Benennung(aQuelle) + QStringLiteral(" ist zu groß."));
    DokumenttypPruefen(aText, aQuelle);
    QDomDocument dokument;
    QString meldung;
    int zeile = 0;
    int spalte = 0;
    if (!dokument.setContent(aText, &meldung, &zeile, &spalte))
        throw Fehler(Benennung(aQuelle) +
                     QStringLiteral(" ist kein gültiges XML-Dokument (Zeile %1, Spalte %2): ").arg(zeile).arg(spalte) +
                     meldung);
    return dokument;
}

QDomDocument DateiLaden(const QString& aDatei) {
    QFile datei(aDatei);
    if (!datei.open(QIODevice::ReadOnly))
        throw Fehler(QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden.").arg(aDatei));
    if (datei.size() > kMaxBytes)
        throw Fehler(Benennung(aDatei) + QStringLiteral(" ist zu groß."));
    const QByteArray text = datei.read(kMaxBytes + 1);
    if (datei.error() != QFileDevice::NoError)
        throw Fehler(QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden.").arg(aDatei));
    return Laden(text, aDatei);
}

} // namespace SafeXml
