/*
 * Reads XML text through size and markup checks before Qt's DOM reader ever sees it. DateiLaden
 * reads the file with DateiLesen and hands the bytes to Laden. Laden runs Pruefen once and gives
 * Qt's reader either the checked UTF-8 bytes or the decoded characters. Each refusal, whether
 * size, markup, an unreadable file or a parse error, is thrown as a Fehler.
 */
#include "foundation/data/safe_xml.h"

#include "foundation/core/error.h"

#include <QFile>

namespace SafeXml {

TGeprueft Pruefen(QByteArray aText, const QString& aQuelle, const Grenzen& aGrenzen, std::vector<TBereich>* aKinder,
                  const TZeichenBefund& aGelesen) {
    // The size check comes first, so an oversized text is refused before any decoding or markup
    // scan.
    if (aText.size() > aGrenzen.Bytes)
        throw Fehler(Aussage(aQuelle, QStringLiteral(" ist zu groß.")));
    TGeprueft geprueft;
    geprueft.Zeichen = aGelesen;
    // UTF-8 is checked as bytes: decoding it would hold the text twice, for nothing.
    if (Utf8Kodiert(aText, aQuelle)) {
        geprueft.Zahlen = Utf8MarkupPruefen(aText, aQuelle, aGrenzen, aKinder, &geprueft.Zeichen);
        // A null array becomes an empty, non-null one, because Laden takes the UTF-8 branch only
        // when Utf8 is not null; otherwise an empty UTF-8 input would be parsed from the empty
        // Text.
        geprueft.Utf8 = aText.isNull() ? QByteArray("") : std::move(aText);
    } else {
        geprueft.Text = TextDekodieren(aText, aQuelle);
        geprueft.Zahlen = MarkupPruefen(geprueft.Text, aQuelle, aGrenzen);
    }
    // Laden passes this to Parserfehler, so a text without any start tag can be reported
    // differently from a broken element.
    geprueft.MitElement = geprueft.Zahlen.Elemente > 0;
    return geprueft;
}

QDomDocument Laden(const QByteArray& aText, const QString& aQuelle, const Grenzen& aGrenzen) {
    // Qt's reader runs once, over the characters the checks have seen.
    const TGeprueft text = Pruefen(aText, aQuelle, aGrenzen);
    QDomDocument dokument;
    QString meldung;
    int zeile = 0;
    int spalte = 0;
    // Exactly one of Utf8 and Text carries the content, and Utf8 being null marks which one.
    const bool gelesen = text.Utf8.isNull() ? dokument.setContent(text.Text, &meldung, &zeile, &spalte)
                                            : dokument.setContent(text.Utf8, &meldung, &zeile, &spalte);
    if (!gelesen)
        throw Fehler(Parserfehler(aQuelle, text.MitElement, zeile, spalte, meldung));
    return dokument;
}

QByteArray DateiLesen(const QString& aDatei, const Grenzen& aGrenzen) {
    QFile datei(aDatei);
    if (!datei.open(QIODevice::ReadOnly))
        throw Fehler(QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden.").arg(aDatei));
    // This refuses a file by its size before any byte is read.
    if (datei.size() > aGrenzen.Bytes)
        throw Fehler(Benennung(aDatei) + QStringLiteral(" ist zu groß."));
    // Reading up to Bytes + 1 bytes means a file that grew past the cap after the size check still
    // yields more than Bytes, which Pruefen then refuses.
    const QByteArray text = datei.read(aGrenzen.Bytes + 1);
    if (datei.error() != QFileDevice::NoError)
        throw Fehler(QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden.").arg(aDatei));
    return text;
}

QDomDocument DateiLaden(const QString& aDatei, const Grenzen& aGrenzen) {
    return Laden(DateiLesen(aDatei, aGrenzen), aDatei, aGrenzen);
}

} // namespace SafeXml
