#include "printlists/report/ui/print_bridge.h"

#include "foundation/core/error.h"
#include "foundation/files/atomic_file.h"
#include "printlists/report/exports.h"
#include "printlists/report/painter.h"

#include <QFile>

#include <algorithm>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>

namespace report {

void AufDruckerMalen(QPrinter& aDrucker, const PreparedReport& aBericht, int aVon, int aBis, int aKopien,
                     int aMarkeSeite, int aMarkeObjekt)
{
    if (aBericht.pageCount() == 0)
        return;
    aVon = std::clamp(aVon, 0, aBericht.pageCount() - 1);
    aBis = std::clamp(aBis, aVon, aBericht.pageCount() - 1);
    aDrucker.setFullPage(true);
    aDrucker.setPageLayout(SeitenLayout(aBericht.pages[size_t(aVon)].size));
    QPainter p;
    if (!p.begin(&aDrucker))
        throw Fehler(QStringLiteral("Der Drucker kann nicht angesprochen werden."));
    bool erste = true;
    for (int k = 0; k < std::max(1, aKopien); ++k) {
        for (int i = aVon; i <= aBis; ++i) {
            if (!erste) {
                aDrucker.setPageLayout(SeitenLayout(aBericht.pages[size_t(i)].size));
                aDrucker.newPage();
            }
            erste = false;
            SeiteMalen(p, aBericht, i, aDrucker.resolution(), i == aMarkeSeite ? aMarkeObjekt : -1);
        }
    }
    p.end();
}

void BerichtDrucken(const PreparedReport& aBericht, const PrintRequest& aWahl)
{
    const int von = aWahl.fromPage > 0 ? aWahl.fromPage - 1 : 0;
    const int bis = aWahl.toPage > 0 ? aWahl.toPage - 1 : aBericht.pageCount() - 1;
    QPrinter drucker(QPrinter::HighResolution);
    if (!aWahl.toPdfFile) {
        drucker.setPrinterName(aWahl.printerName);
        AufDruckerMalen(drucker, aBericht, von, bis, aWahl.copies);
        return;
    }
    // The PDF goes to a private folder first and replaces the target in one step.
    QTemporaryDir ordner;
    const QString zwischen = ordner.filePath(QStringLiteral("druck.pdf"));
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(zwischen);
    QByteArray daten;
    try {
        AufDruckerMalen(drucker, aBericht, von, bis, aWahl.copies);
    } catch (const Fehler&) {
        throw Fehler(SchreibFehlerText(aWahl.fileName));
    }
    if (!ordner.isValid() || !DateiGanzLesen(zwischen, daten))
        throw Fehler(SchreibFehlerText(aWahl.fileName));
    ExportDateiSchreiben(daten, aWahl.fileName);
}

bool BerichtDruckenMitDialog(const PreparedReport& aBericht)
{
    PrintRequest wahl;
    wahl.pageCount = aBericht.pageCount();
    if (!DialogFacility::instance().print(wahl))
        return false;
    BerichtDrucken(aBericht, wahl);
    return true;
}

} // namespace report
