#pragma once

#include "printlists/report/prepared.h"

#include <QByteArray>
#include <QPageLayout>
#include <QString>
#include <QStringList>

#include <vector>

namespace report {

// The five exports of a prepared report. Each writes atomically; a failure is a
// Fehler "Die Datei "<path>" kann nicht geschrieben werden." and leaves no file.
enum class ExportArt { Pdf, Png, Html, Text, Csv };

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

void Exportieren(ExportArt aArt, const PreparedReport& aBericht, const QString& aDatei);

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
QStringList PngDateien(const QString& aDatei, int aAnzahl);

// The paper of a page of aGroesse (report units) without margins: A4, A3, A5 and
// Letter under their standard names, turned as the page is.
QPageLayout SeitenLayout(const QSizeF& aGroesse);

constexpr double kPngDpi = 150;
constexpr double kPdfDpi = 1200;

// The writer's message for aDatei.
QString SchreibFehlerText(const QString& aDatei);
// Writes the bytes atomically or throws the message.
void ExportDateiSchreiben(const QByteArray& aDaten, const QString& aDatei);

} // namespace report
