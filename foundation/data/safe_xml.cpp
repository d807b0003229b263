#include "foundation/data/safe_xml.h"

#include "foundation/core/error.h"

#include <QFile>
#include <QXmlStreamReader>

namespace SafeXml {

namespace {

QString Benennung(const QString& aQuelle) {
    return aQuelle.isEmpty() ? QStringLiteral("Die XML-Daten") : QStringLiteral("Die Datei \"%1\"").arg(aQuelle);
}

// Runs over the whole text before the DOM is built. A document type may name its
// root; any declaration of an entity, general or parameter, internal or external, is
// refused before the parser sees it, and so is nesting deeper than kMaxTiefe (the
// stream reader itself does not recurse).
void Vorpruefen(const QByteArray& aText, const QString& aQuelle) {
    QXmlStreamReader leser(aText);
    int tiefe = 0;
    bool wurzel = false;
    while (!leser.atEnd()) {
        switch (leser.readNext()) {
        case QXmlStreamReader::DTD:
            if (!leser.entityDeclarations().isEmpty() || leser.text().contains(QLatin1String("<!ENTITY")))
                throw Fehler(Benennung(aQuelle) +
                             QStringLiteral(" enthält Entitätsdeklarationen und wird nicht gelesen."));
            break;
        case QXmlStreamReader::StartElement:
            wurzel = true;
            if (++tiefe > kMaxTiefe)
                throw Fehler(Benennung(aQuelle) +
                             QStringLiteral(" ist zu tief verschachtelt (mehr als %1 Ebenen) und wird nicht gelesen.")
                                 .arg(kMaxTiefe));
            break;
        case QXmlStreamReader::EndElement:
            --tiefe;
            break;
        default:
            break;
        }
    }
    // Faults after the root element are left to the DOM parser, which names line and
    // column.
    if (leser.hasError() && !wurzel)
        throw Fehler(Benennung(aQuelle) + QStringLiteral(" ist kein gültiges XML-Dokument: ") + leser.errorString());
}

} // namespace

QDomDocument Laden(const QByteArray& aText, const QString& aQuelle) {
    if (aText.size() > kMaxBytes)
        throw Fehler(Benennung(aQuelle) + QStringLiteral(" ist zu groß."));
    Vorpruefen(aText, aQuelle);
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
