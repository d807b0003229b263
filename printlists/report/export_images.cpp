/*
 * Turns report pages into raster images and page layouts. SeitenBild paints one page onto a white
 * RGB32 image sized for kPngDpi. BildBytes encodes that image as PNG, BMP, JPEG or TIFF through
 * QImageWriter, or hands GIF to GifBytes. SeitenLayout describes a page size in points together
 * with its orientation.
 */
#include "foundation/core/error.h"
#include "printlists/report/exports.h"
#include "printlists/report/painter.h"
#include "printlists/report/units.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QPageLayout>
#include <QPainter>

#include <cmath>

namespace report {

QPageLayout SeitenLayout(const QSizeF& aGroesse) {
    // A page wider than it is high is described as portrait paper turned to landscape, so
    // FuzzyMatch can find a standard size and not only a custom one.
    const bool quer = aGroesse.width() > aGroesse.height();
    const QSizeF hoch = quer ? aGroesse.transposed() : aGroesse;
    const QPageSize papier(hoch * 72.0 / kEinheitenProZoll, QPageSize::Point, QString(), QPageSize::FuzzyMatch);
    return QPageLayout(papier, quer ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF());
}

QSize SeitenBildPunkte(const QSizeF& aGroesse) {
    // Report units are scaled to pixels at kPngDpi and rounded to the nearest pixel.
    const QSizeF groesse = aGroesse * (kPngDpi / kEinheitenProZoll);
    return {int(std::lround(groesse.width())), int(std::lround(groesse.height()))};
}

QImage SeitenBild(const PreparedReport& aBericht, int aIndex) {
    QImage bild(SeitenBildPunkte(aBericht.pages[size_t(aIndex)].size), QImage::Format_RGB32);
    // Dots per metre = dpi / 0.0254, so viewers read the intended resolution.
    bild.setDotsPerMeterX(int(std::lround(kPngDpi / 0.0254)));
    bild.setDotsPerMeterY(int(std::lround(kPngDpi / 0.0254)));
    // A new QImage holds undefined pixels, so it is filled white before painting.
    bild.fill(Qt::white);
    {
        // The painter lives in its own scope, so painting has ended before the image is returned.
        QPainter p(&bild);
        SeiteMalen(p, aBericht, aIndex, kPngDpi);
    }
    return bild;
}

QByteArray BildBytes(const PreparedReport& aBericht, int aIndex, ExportArt aArt) {
    // GIF has its own palette encoder and does not go through QImageWriter.
    if (aArt == ExportArt::Gif)
        return GifBytes(SeitenBild(aBericht, aIndex));
    const char* format = nullptr;
    switch (aArt) {
    case ExportArt::Png:
        format = "png";
        break;
    case ExportArt::Bmp:
        format = "bmp";
        break;
    case ExportArt::Jpeg:
        format = "jpeg";
        break;
    case ExportArt::Tiff:
        format = "tiff";
        break;
    default:
        throw Fehler(QStringLiteral("%1 ist kein Bildformat.").arg(ExportFormatVon(aArt).name));
    }
    QImage bild = SeitenBild(aBericht, aIndex);
    // BMP and JPEG carry no alpha channel; 24 bits keep the files as small as they can be.
    if (aArt != ExportArt::Png)
        bild = bild.convertToFormat(QImage::Format_RGB888);
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    QImageWriter schreiber(&puffer, format);
    if (aArt == ExportArt::Jpeg)
        schreiber.setQuality(90); // text stays sharp
    if (aArt == ExportArt::Tiff)
        schreiber.setCompression(1); // LZW
    if (!schreiber.write(bild))
        throw Fehler(QStringLiteral("Die Seite kann nicht als %1 geschrieben werden: %2")
                         .arg(ExportFormatVon(aArt).name, schreiber.errorString()));
    return daten;
}

QByteArray PngBytes(const PreparedReport& aBericht, int aIndex) {
    return BildBytes(aBericht, aIndex, ExportArt::Png);
}

} // namespace report
