/*
 * Draws text lines with QPainter onto a QPrinter, either for a named printer or as a PDF whose
 * bytes are then written over the target file. ZeilenMalen handles the font, line spacing and page
 * breaks. TextZeilenDrucken sets up the printer from the request and, for PDF, turns any failure
 * into one write error naming the target file.
 */
#include "exams/ui/plain_text_print.h"

#include "foundation/core/error.h"
#include "foundation/files/atomic_file.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>

namespace {

void ZeilenMalen(QPrinter& aDrucker, const QStringList& aZeilen, const QFont& aSchrift) {
    QFont schrift(aSchrift);
    // A font sized in screen pixels would come out tiny at the printer's resolution.
    if (schrift.pointSizeF() <= 0 && schrift.pixelSize() > 0)
        schrift.setPointSizeF(schrift.pixelSize() * 72.0 / 96.0);
    QPainter maler;
    if (!maler.begin(&aDrucker))
        throw Fehler(QStringLiteral("Der Drucker kann nicht angesprochen werden."));
    maler.setFont(schrift);
    // The metrics are taken for the printer device, so the line spacing is in printer pixels, the
    // same unit as the page height.
    const QFontMetrics metrik(schrift, &aDrucker);
    const int hoehe = metrik.lineSpacing();
    const QString einzug(20, QLatin1Char(' '));
    int y = 5 * hoehe;
    for (const QString& zeile : aZeilen) {
        // The first page starts five line heights down and later pages start at the top. The y > 0
        // check stops a line taller than the page from producing empty pages.
        if (y + hoehe > aDrucker.height() && y > 0) {
            aDrucker.newPage();
            y = 0;
        }
        maler.drawText(0, y + metrik.ascent(), einzug + zeile);
        y += hoehe;
    }
    maler.end();
}

QString SchreibFehler(const QString& aDatei) {
    return MitSchreibfehlerGrund(QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden.").arg(aDatei));
}

} // namespace

void TextZeilenDrucken(const QStringList& aZeilen, const QFont& aSchrift, const PrintRequest& aWahl) {
    QPrinter drucker(QPrinter::HighResolution);
    // A copy count below one is raised to one.
    drucker.setCopyCount(std::max(1, aWahl.copies));
    if (!aWahl.toPdfFile) {
        drucker.setPrinterName(aWahl.printerName);
        ZeilenMalen(drucker, aZeilen, aSchrift);
        return;
    }
    // The PDF is made in a private folder and replaces the target whole.
    QTemporaryDir ordner;
    const QString zwischen = ordner.filePath(QStringLiteral("druck.pdf"));
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(zwischen);
    QByteArray daten;
    try {
        ZeilenMalen(drucker, aZeilen, aSchrift);
    } catch (const Fehler&) {
        throw Fehler(SchreibFehler(aWahl.fileName));
    }
    // An invalid folder, an unreadable PDF or a failed write all raise the same error that a
    // painting failure gives.
    if (!ordner.isValid() || !DateiGanzLesen(zwischen, daten) || !DateiAtomarSchreiben(daten, aWahl.fileName))
        throw Fehler(SchreibFehler(aWahl.fileName));
}
