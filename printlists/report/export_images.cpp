#include "printlists/report/exports.h"
#include "printlists/report/painter.h"
#include "printlists/report/units.h"

#include <QBuffer>
#include <QImage>
#include <QPageLayout>
#include <QPainter>

#include <cmath>

namespace report {

QPageLayout SeitenLayout(const QSizeF& aGroesse)
{
    const bool quer = aGroesse.width() > aGroesse.height();
    const QSizeF hoch = quer ? aGroesse.transposed() : aGroesse;
    const QPageSize papier(hoch * 72.0 / kEinheitenProZoll, QPageSize::Point, QString(), QPageSize::FuzzyMatch);
    return QPageLayout(papier, quer ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF());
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
