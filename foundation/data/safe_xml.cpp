#include "foundation/data/safe_xml.h"

#include "foundation/core/error.h"

#include <QCoreApplication>
#include <QFile>
#include <QXmlStreamReader>

namespace SafeXml {

namespace {

QString Benennung(const QString& aQuelle) {
    return aQuelle.isEmpty() ? QStringLiteral("Die XML-Daten") : QStringLiteral("Die Datei \"%1\"").arg(aQuelle);
}

// The subject with its verb: "Die Datei ... ist", "Die XML-Daten sind".
QString Satz(const QString& aQuelle, const char* aEinzahl, const char* aMehrzahl) {
    return Benennung(aQuelle) + QLatin1Char(' ') + QString::fromUtf8(aQuelle.isEmpty() ? aMehrzahl : aEinzahl);
}

QString Wird(const QString& aQuelle) {
    return aQuelle.isEmpty() ? QStringLiteral("werden") : QStringLiteral("wird");
}

// Qt's parser explains a fault in German only when its German translation is
// installed; an English explanation is left out, line and column remain.
QString Erklaerung(const QString& aText) {
    static const char* const kProbe = "Premature end of document.";
    if (aText.isEmpty() || QCoreApplication::translate("QXmlStream", kProbe) == QLatin1String(kProbe))
        return QStringLiteral(".");
    return QStringLiteral(": ") + aText;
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
                throw Fehler(Satz(aQuelle, "enthält", "enthalten") + QStringLiteral(" Entitätsdeklarationen und ") +
                             Wird(aQuelle) + QStringLiteral(" nicht gelesen."));
            break;
        case QXmlStreamReader::StartElement:
            wurzel = true;
            if (++tiefe > kMaxTiefe)
                throw Fehler(Satz(aQuelle, "ist", "sind") +
                             QStringLiteral(" zu tief verschachtelt (mehr als %1 Ebenen) und %2 nicht gelesen.")
                                 .arg(kMaxTiefe)
                                 .arg(Wird(aQuelle)));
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
        throw Fehler(Satz(aQuelle, "ist", "sind") + QStringLiteral(" kein gültiges XML-Dokument") +
                     Erklaerung(leser.errorString()));
}

} // namespace

QDomDocument Laden(const QByteArray& aText, const QString& aQuelle) {
    if (aText.size() > kMaxBytes)
        throw Fehler(Satz(aQuelle, "ist", "sind") + QStringLiteral(" zu groß."));
    Vorpruefen(aText, aQuelle);
    QDomDocument dokument;
    QString meldung;
    int zeile = 0;
    int spalte = 0;
    if (!dokument.setContent(aText, &meldung, &zeile, &spalte))
        throw Fehler(Satz(aQuelle, "ist", "sind") +
                     QStringLiteral(" kein gültiges XML-Dokument (Zeile %1, Spalte %2)").arg(zeile).arg(spalte) +
                     Erklaerung(meldung));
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
