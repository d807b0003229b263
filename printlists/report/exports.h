#pragma once

#include "printlists/report/prepared.h"

#include <QByteArray>
#include <QImage>
#include <QPageLayout>
#include <QString>
#include <QStringList>

#include <vector>

namespace report {

// The exports of a prepared report. Each writes atomically; a failure is a
// Fehler "Die Datei "<path>" kann nicht geschrieben werden." and leaves no file.
enum class ExportArt { Pdf, Png, Html, Text, Csv, Xlsx, ExcelXml, Rtf, Bmp, Jpeg, Tiff, Gif };

void PdfExportieren(const PreparedReport& aBericht, const QString& aDatei);
// A file per page at 150 dpi: the first page under aDatei, page n under
// "<name>_<n>.png" beside it.
void PngExportieren(const PreparedReport& aBericht, const QString& aDatei);
void HtmlExportieren(const PreparedReport& aBericht, const QString& aDatei);
// Reading order, the memos of a row separated by tabs, a form feed between pages.
void TextExportieren(const PreparedReport& aBericht, const QString& aDatei);
// One line per shown data band: its memo texts from left to right, quoted, ";"
// between them; UTF-8 with byte-order mark, CR LF.
void CsvExportieren(const PreparedReport& aBericht, const QString& aDatei);

// Excel: one sheet "Bericht" of the report's table (BerichtAlsTabelle), plain
// numbers stored as numbers, the column widths of the report.
void XlsxExportieren(const PreparedReport& aBericht, const QString& aDatei);
// The same cells as a SpreadsheetML 2003 workbook.
void ExcelXmlExportieren(const PreparedReport& aBericht, const QString& aDatei);
// Reading order with the fonts of the memos, a row of several memos as a table
// row, a page break between pages.
void RtfExportieren(const PreparedReport& aBericht, const QString& aDatei);
// PNG, BMP, JPEG, TIFF or GIF: a file per page at 150 dpi, named as SeitenDateien
// says; all pages or none are written.
void BilderExportieren(ExportArt aArt, const PreparedReport& aBericht, const QString& aDatei);
bool IstBildformat(ExportArt aArt);

void Exportieren(ExportArt aArt, const PreparedReport& aBericht, const QString& aDatei);
// The files Exportieren writes for aAnzahl pages: aDatei, and for the picture
// formats one more per page (SeitenDateien).
QStringList ExportDateien(ExportArt aArt, const QString& aDatei, int aAnzahl);

// One export as the save dialog offers it.
struct ExportFormat {
    ExportArt art;
    QString name;   // "PDF"
    QString filter; // "PDF-Datei (*.pdf)"
    QString endung; // "pdf", the ending a new file gets
};
// Every export in the order the save dialog lists them.
const std::vector<ExportFormat>& ExportFormate();
const ExportFormat& ExportFormatVon(ExportArt aArt);
// The filters of ExportFormate(), in their order.
QStringList ExportFilter();
// The export that a file name asks for by its ending (any case); any other ending
// writes a PDF.
ExportArt ArtNachEndung(const QString& aDatei);

// The bytes of the exports, for the writers above and for tests.
QByteArray PdfBytes(const PreparedReport& aBericht, int aVon = 0, int aBis = -1);
QByteArray PngBytes(const PreparedReport& aBericht, int aIndex);
QByteArray HtmlBytes(const PreparedReport& aBericht);
QByteArray TextBytes(const PreparedReport& aBericht);
QByteArray CsvBytes(const PreparedReport& aBericht);
QByteArray XlsxBytes(const PreparedReport& aBericht);
QByteArray ExcelXmlBytes(const PreparedReport& aBericht);
QByteArray RtfBytes(const PreparedReport& aBericht);
// Page aIndex as a picture of a picture format.
QByteArray BildBytes(const PreparedReport& aBericht, int aIndex, ExportArt aArt);
QImage SeitenBild(const PreparedReport& aBericht, int aIndex);
// A picture as a GIF of a fixed 256-colour palette.
QByteArray GifBytes(const QImage& aBild);
QStringList PngDateien(const QString& aDatei, int aAnzahl);
// The first page under aDatei, page n under "<name>_<n>.<ending>" beside it; the
// ending is aDatei's when it is one of aArt's, else aArt's own.
QStringList SeitenDateien(const QString& aDatei, int aAnzahl, ExportArt aArt);

// E-mail: the export in aArt is written into EMailOrdner() under aName (made a
// bare file name) with the format's ending and handed to the desktop's mail
// program as attachment ("xdg-email --attach <file>" for each file). Without a
// mail program a Fehler says so and the files stay. Returns the files.
QStringList PerEMailSenden(ExportArt aArt, const PreparedReport& aBericht, const QString& aName);
// The folder "Mail" in the per-user folder.
QString EMailOrdner();
// aName as a bare file name: characters that a file name must not hold become
// "_"; empty, "." or ".." give "Bericht".
QString BerichtDateiname(const QString& aName);

// The paper of a page of aGroesse (report units) without margins: A4, A3, A5 and
// Letter under their standard names, turned as the page is.
QPageLayout SeitenLayout(const QSizeF& aGroesse);

constexpr double kPngDpi = 150;

// The writer's message for aDatei.
QString SchreibFehlerText(const QString& aDatei);
// Writes the bytes atomically or throws the message.
void ExportDateiSchreiben(const QByteArray& aDaten, const QString& aDatei);

} // namespace report
