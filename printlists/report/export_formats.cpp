/*
 * Keeps the static table of export formats in the order the filter list shows them. It derives
 * three things from that table: the filter list, the entry for an ExportArt, and the ExportArt for
 * a file name. The filter strings double as the list of endings that ArtNachEndung accepts, so a
 * new ending needs only its pattern in the filter.
 */
#include "printlists/report/exports.h"

#include <QFileInfo>

namespace report {

const std::vector<ExportFormat>& ExportFormate() {
    static const std::vector<ExportFormat> formate{
        {ExportArt::Pdf, QStringLiteral("PDF"), QStringLiteral("PDF-Datei (*.pdf)"), QStringLiteral("pdf")},
        {ExportArt::Png, QStringLiteral("PNG"), QStringLiteral("PNG-Bilder (*.png)"), QStringLiteral("png")},
        {ExportArt::Html, QStringLiteral("HTML"), QStringLiteral("HTML-Datei (*.html *.htm)"), QStringLiteral("html")},
        {ExportArt::Text, QStringLiteral("Text"), QStringLiteral("Textdatei (*.txt)"), QStringLiteral("txt")},
        {ExportArt::Csv, QStringLiteral("CSV"), QStringLiteral("CSV-Datei (*.csv)"), QStringLiteral("csv")},
        {ExportArt::Xlsx, QStringLiteral("Excel"), QStringLiteral("Excel-Arbeitsmappe (*.xlsx)"),
         QStringLiteral("xlsx")},
        {ExportArt::ExcelXml, QStringLiteral("Excel XML"), QStringLiteral("Excel-XML-Tabelle (*.xml)"),
         QStringLiteral("xml")},
        {ExportArt::Rtf, QStringLiteral("RTF"), QStringLiteral("RTF-Dokument (*.rtf)"), QStringLiteral("rtf")},
        {ExportArt::Bmp, QStringLiteral("BMP"), QStringLiteral("BMP-Bilder (*.bmp)"), QStringLiteral("bmp")},
        {ExportArt::Jpeg, QStringLiteral("JPEG"), QStringLiteral("JPEG-Bilder (*.jpg *.jpeg)"), QStringLiteral("jpg")},
        {ExportArt::Tiff, QStringLiteral("TIFF"), QStringLiteral("TIFF-Bilder (*.tif *.tiff)"), QStringLiteral("tif")},
        {ExportArt::Gif, QStringLiteral("GIF"), QStringLiteral("GIF-Bilder (*.gif)"), QStringLiteral("gif")},
    };
    return formate;
}

const ExportFormat& ExportFormatVon(ExportArt aArt) {
    for (const ExportFormat& f : ExportFormate()) {
        if (f.art == aArt)
            return f;
    }
    // An ExportArt missing from the table falls back to the first entry, PDF.
    return ExportFormate().front();
}

QStringList ExportFilter() {
    QStringList filter;
    for (const ExportFormat& f : ExportFormate())
        filter << f.filter;
    return filter;
}

ExportArt ArtNachEndung(const QString& aDatei) {
    const QString endung = QFileInfo(aDatei).suffix().toLower();
    // No ending, like an unknown one further down, means PDF.
    if (endung.isEmpty())
        return ExportArt::Pdf;
    // The filter names every ending a format accepts ("*.html *.htm").
    const QString muster = QStringLiteral("*.") + endung;
    for (const ExportFormat& f : ExportFormate()) {
        const int auf = f.filter.lastIndexOf(QLatin1Char('('));
        // Takes the text between the last '(' and the final ')' and splits it at blanks:
        // "HTML-Datei (*.html *.htm)" gives "*.html" and "*.htm", so "Bericht.HTM", lowercased to
        // "*.htm", selects Html.
        const QStringList endungen = f.filter.mid(auf + 1).chopped(1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (endungen.contains(muster))
            return f.art;
    }
    return ExportArt::Pdf;
}

} // namespace report
