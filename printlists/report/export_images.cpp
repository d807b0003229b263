#include "printlists/report/exports.h"
#include "printlists/report/painter.h"
#include "printlists/report/units.h"

#include <QBuffer>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include <cmath>

namespace report {

QPageLayout SeitenLayout(const QSizeF& aGroesse)
{
    const bool quer = aGroesse.width() > aGroesse.height();
    const QSizeF hoch = quer ? aGroesse.transposed() : aGroesse;
    const QPageSize papier(hoch * 72.0 / kEinheitenProZoll, QPageSize::Point, QString(), QPageSize::FuzzyMatch);
    return QPageLayout(papier, quer ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF());
}

QByteArray PdfBytes(const PreparedReport& aBericht, int aVon, int aBis)
{
    if (aBis < 0 || aBis >= aBericht.pageCount())
        aBis = aBericht.pageCount() - 1;
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&puffer);
    pdf.setResolution(int(kPdfDpi));
    pdf.setCreator(QStringLiteral("Taveno 7"));
    if (aVon <= aBis)
        pdf.setPageLayout(SeitenLayout(aBericht.pages[size_t(aVon)].size));
    QPainter p(&pdf);
    for (int i = aVon; i <= aBis; ++i) {
        if (i > aVon) {
            pdf.setPageLayout(SeitenLayout(aBericht.pages[size_t(i)].size));
            pdf.newPage();
        }
        SeiteMalen(p, aBericht, i, kPdfDpi);
    }
    p.end();
    return daten;
}

QByteArray PngBytes(const PreparedReport& aBericht, int aIndex)
{
    const QSizeF groesse = aBericht.pages[size_t(aIndex)].size * (kPngDpi / kEinheitenProZoll);
    QImage bild(int(std::lround(groesse.width())), int(std::lround(groesse.height())), QImage::Format_RGB32);
    bild.setDotsPerMeterX(int(std::lround(kPngDpi / 0.0254)));
    bild.setDotsPerMeterY(int(std::lround(kPngDpi / 0.0254)));
    bild.fill(Qt::white);
    {
        QPainter p(&bild);
        SeiteMalen(p, aBericht, aIndex, kPngDpi);
    }
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    bild.save(&puffer, "PNG");
    return daten;
}

} // namespace report
