/*
 * Holds the steps every export shares: cancellable progress reports, writing the finished bytes to
 * a file, and dispatching an ExportArt. Image formats go to per-page image export, and every other
 * format goes to a builder that returns one file's bytes. Exportieren checks the progress callback
 * before and after building the bytes and writes only after that, so a cancel leaves no partial
 * file. ExportSchreibenErsetzen swaps the writer for the whole process.
 */
#include "foundation/core/error.h"
#include "foundation/files/atomic_file.h"
#include "printlists/report/exports.h"

#include <utility>

namespace report {

AusgabeAbgebrochen::AusgabeAbgebrochen() : Fehler(QStringLiteral("Abgebrochen.")) {}

void SeitenFortschritt(const ProgressFn& aFortschritt, int aFertig, int aAlle) {
    // An empty callback never cancels; a callback returning false ends the export by throwing
    // AusgabeAbgebrochen, a Fehler subtype.
    if (aFortschritt && !aFortschritt(aFertig, aAlle))
        throw AusgabeAbgebrochen();
}

QString SchreibFehlerText(const QString& aDatei) {
    return MitSchreibfehlerGrund(QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden.").arg(aDatei));
}

namespace {

ExportSchreibFn& SchreibErsatz() {
    // Empty until ExportSchreibenErsetzen sets it; a function-local static, so it exists on first
    // use.
    static ExportSchreibFn ersatz;
    return ersatz;
}

} // namespace

void ExportSchreibenErsetzen(ExportSchreibFn aErsatz) {
    SchreibErsatz() = std::move(aErsatz);
}

void ExportDateiSchreiben(const QByteArray& aDaten, const QString& aDatei) {
    const ExportSchreibFn& ersatz = SchreibErsatz();
    // An empty path fails without calling any writer. Otherwise the replacement writer runs if one
    // is set, else DateiAtomarSchreiben, and a false result becomes a Fehler naming the file.
    if (aDatei.isEmpty() || !(ersatz ? ersatz(aDaten, aDatei) : DateiAtomarSchreiben(aDaten, aDatei)))
        throw Fehler(SchreibFehlerText(aDatei));
}

bool IstBildformat(ExportArt aArt) {
    switch (aArt) {
    case ExportArt::Png:
    case ExportArt::Bmp:
    case ExportArt::Jpeg:
    case ExportArt::Tiff:
    case ExportArt::Gif:
        return true;
    default:
        return false;
    }
}

void PngExportieren(const PreparedReport& aBericht, const QString& aDatei) {
    BilderExportieren(ExportArt::Png, aBericht, aDatei);
}

void PdfExportieren(const PreparedReport& aBericht, const QString& aDatei) {
    Exportieren(ExportArt::Pdf, aBericht, aDatei);
}

void CsvExportieren(const PreparedReport& aBericht, const QString& aDatei) {
    Exportieren(ExportArt::Csv, aBericht, aDatei);
}

void XlsxExportieren(const PreparedReport& aBericht, const QString& aDatei) {
    Exportieren(ExportArt::Xlsx, aBericht, aDatei);
}

void ExcelXmlExportieren(const PreparedReport& aBericht, const QString& aDatei) {
    Exportieren(ExportArt::ExcelXml, aBericht, aDatei);
}

void RtfExportieren(const PreparedReport& aBericht, const QString& aDatei) {
    Exportieren(ExportArt::Rtf, aBericht, aDatei);
}

QStringList ExportDateien(ExportArt aArt, const QString& aDatei, int aAnzahl) {
    // Image formats write one file per page, so their names come from SeitenDateien; every other
    // format writes just the given name.
    return IstBildformat(aArt) ? SeitenDateien(aDatei, aAnzahl, aArt) : QStringList{aDatei};
}

namespace {

// The bytes of a format that is written as one file.
QByteArray EinDateiBytes(ExportArt aArt, const PreparedReport& aBericht, const ProgressFn& aFortschritt) {
    switch (aArt) {
    case ExportArt::Pdf:
        // Only PDF receives page arguments and the progress callback.
        return PdfBytes(aBericht, 0, -1, aFortschritt);
    case ExportArt::Html:
        return HtmlBytes(aBericht);
    case ExportArt::Text:
        return TextBytes(aBericht);
    case ExportArt::Csv:
        return CsvBytes(aBericht);
    case ExportArt::Xlsx:
        return XlsxBytes(aBericht);
    case ExportArt::ExcelXml:
        return ExcelXmlBytes(aBericht);
    case ExportArt::Rtf:
        return RtfBytes(aBericht);
    default:
        // Image formats reach this branch and are rejected, since they are not written as one
        // file.
        throw Fehler(QStringLiteral("%1 ist kein Format einer Datei.").arg(ExportFormatVon(aArt).name));
    }
}

} // namespace

void Exportieren(ExportArt aArt, const PreparedReport& aBericht, const QString& aDatei,
                 const ProgressFn& aFortschritt) {
    if (IstBildformat(aArt)) {
        BilderExportieren(aArt, aBericht, aDatei, aFortschritt);
        return;
    }
    const int anzahl = aBericht.pageCount();
    SeitenFortschritt(aFortschritt, 0, anzahl);
    const QByteArray daten = EinDateiBytes(aArt, aBericht, aFortschritt);
    // The last chance to cancel: nothing is on disk yet.
    SeitenFortschritt(aFortschritt, anzahl, anzahl);
    ExportDateiSchreiben(daten, aDatei);
}

} // namespace report
