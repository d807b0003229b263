#pragma once

#include "foundation/core/error.h"
#include "foundation/core/process_events.h"
#include "printlists/report/prepared.h"

#include <QByteArray>
#include <QImage>
#include <QPageLayout>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace report {

// Thrown by an export or print whose progress callback answered false (the user
// pressed "Abbrechen"); by then nothing of it is left on disk.
class AusgabeAbgebrochen : public Fehler {
public:
    AusgabeAbgebrochen();
};
// Tells aFortschritt that aFertig of aAlle pages are done; throws AusgabeAbgebrochen
// when it answers false. Without a callback nothing happens.
void SeitenFortschritt(const ProgressFn& aFortschritt, int aFertig, int aAlle);

// The exports of a prepared report. Each writes atomically; a failure is a
// Fehler "Die Datei "<path>" kann nicht geschrieben werden." and leaves no file.
enum class ExportArt { Pdf, Png, Html, Text, Csv, Xlsx, ExcelXml, Rtf, Bmp, Jpeg, Tiff, Gif };

void PdfExportieren(const PreparedReport& aBericht, const QString& aDatei);
// A file per page at 150 dpi: the first page under aDatei, page n under
// "<name>_<n>.png" beside it.
void PngExportieren(const PreparedReport& aBericht, const QString& aDatei);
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
// says. Before the first page the free space of the folder is compared with the most
// the pages can take (BilderPlatzBedarf); when they may not fit, a Fehler
// (BilderPlatzText) says so and nothing is written. The pages are written beside
// their names and take them only once every page is written; then no page of the
// earlier export of that name is left (FruehereSeiten). An export of that name that
// was interrupted while its pages took their names is finished or undone first. A
// cancel (aFortschritt hears of every page) or a failure leaves the folder as it
// was; a file of the export that cannot be removed then is named in the message.
void BilderExportieren(ExportArt aArt, const PreparedReport& aBericht, const QString& aDatei,
                       const ProgressFn& aFortschritt = {});
bool IstBildformat(ExportArt aArt);
// The most bytes a page of aGroesse (report units) can take as a picture of aArt,
// whatever it shows.
qint64 BildBytesHoechstens(const QSizeF& aGroesse, ExportArt aArt);
// The most bytes all pages can take as pictures of aArt.
qint64 BilderPlatzBedarf(const PreparedReport& aBericht, ExportArt aArt);
// The refusal; it advises a picture format that needs less room than aArt, if any.
QString BilderPlatzText(ExportArt aArt, int aSeiten, qint64 aBedarf, const QString& aOrdner, qint64 aFrei);
// The files of an earlier picture export under aDatei that an export of aAnzahl
// pages replaces or removes, other than aDatei itself (which the save dialog asks
// about): its pages "<name>_2", "<name>_3", … as far as they run without a gap (a
// number of which an interrupted export left something is none), any up to aAnzahl,
// and what an interrupted export left beside the pages (".~alt", ".~seite").
QStringList FruehereSeiten(ExportArt aArt, const QString& aDatei, int aAnzahl);
// The question before such an export: it names those files.
QString FruehereSeitenFrage(const QStringList& aDateien);

// Any export; aFortschritt hears of the pages and may cancel (AusgabeAbgebrochen),
// and a cancel or a failure leaves no file.
void Exportieren(ExportArt aArt, const PreparedReport& aBericht, const QString& aDatei,
                 const ProgressFn& aFortschritt = {});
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
// aFortschritt hears of every page and may cancel (AusgabeAbgebrochen).
QByteArray PdfBytes(const PreparedReport& aBericht, int aVon = 0, int aBis = -1, const ProgressFn& aFortschritt = {});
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
// The picture points of a page of aGroesse (report units) at kPngDpi.
QSize SeitenBildPunkte(const QSizeF& aGroesse);
// A picture as a GIF of a fixed 256-colour palette.
QByteArray GifBytes(const QImage& aBild);
// The first page under aDatei, page n under "<name>_<n>.<ending>" beside it; the
// ending is aDatei's when it is one of aArt's, else aArt's own.
QStringList SeitenDateien(const QString& aDatei, int aAnzahl, ExportArt aArt);

// E-mail: the export in aArt is written into EMailOrdner() under aName (made a
// bare file name) with the format's ending and handed to the desktop's mail
// program as attachment ("xdg-email --attach <file>" for each file). Returns the
// files at once; once the mail program has answered, aMisserfolg gets the message
// to show when the mail was not handed over (EMailFehlerText). The files stay.
using EMailMisserfolg = std::function<void(const QString& aMeldung)>;
QStringList PerEMailSenden(ExportArt aArt, const PreparedReport& aBericht, const QString& aName,
                           EMailMisserfolg aMisserfolg = {}, const ProgressFn& aFortschritt = {});
// What the user is told when xdg-email ended with aExitCode (-1: it did not start)
// for the files aDateien; empty when the mail went to the mail program.
QString EMailFehlerText(int aExitCode, const QStringList& aDateien);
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

// Tests stand in for the disk: while set, the exports write every file through this
// (false: the disk refused, as a full one does); an empty function writes again.
using ExportSchreibFn = std::function<bool(const QByteArray& aDaten, const QString& aDatei)>;
void ExportSchreibenErsetzen(ExportSchreibFn aErsatz);
// Tests stand in for the renames and removals of a picture export's pages: called
// before each (aNach empty for a removal); false makes it fail as a refusing disk
// does, a throw stops the export there as a power cut would. An empty function
// lets the disk act again.
using ExportSchrittFn = std::function<bool(const QString& aVon, const QString& aNach)>;
void ExportSchritteErsetzen(ExportSchrittFn aErsatz);

} // namespace report
