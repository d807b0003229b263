#include "printlists/report/ui/print_bridge.h"

#include "foundation/core/error.h"
#include "foundation/files/atomic_file.h"
#include "printlists/report/exports.h"
#include "printlists/report/painter.h"
#include "printlists/report/units.h"

#include <QFile>
#include <QPaintEngine>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>

namespace report {

namespace {

// Paints a page onto the printer's paper as it is; a page of another size (the
// preview keeps one paper for all pages) is scaled down to fit it whole, centred.
void SeiteEingepasstMalen(QPainter& p, QPrinter& aDrucker, const PreparedReport& aBericht, int aIndex, int aMarke) {
    const double dpi = aDrucker.resolution();
    const QSizeF papier = aDrucker.pageLayout().fullRectPixels(int(dpi)).size();
    const QSizeF seite = aBericht.pages[size_t(aIndex)].size * (dpi / kEinheitenProZoll);
    if (std::abs(papier.width() - seite.width()) < 2 && std::abs(papier.height() - seite.height()) < 2) {
        SeiteMalen(p, aBericht, aIndex, dpi, aMarke);
        return;
    }
    const double faktor = std::min({1.0, papier.width() / seite.width(), papier.height() / seite.height()});
    p.save();
    p.translate((papier.width() - seite.width() * faktor) / 2, (papier.height() - seite.height() * faktor) / 2);
    p.scale(faktor, faktor);
    SeiteMalen(p, aBericht, aIndex, dpi, aMarke);
    p.restore();
}

} // namespace

void AufDruckerMalen(QPrinter& aDrucker, const PreparedReport& aBericht, int aVon, int aBis, int aKopien,
                     int aMarkeSeite, int aMarkeObjekt, const ProgressFn& aFortschritt) {
    if (aBericht.pageCount() == 0)
        return;
    aVon = std::clamp(aVon, 0, aBericht.pageCount() - 1);
    aBis = std::clamp(aBis, aVon, aBericht.pageCount() - 1);
    aDrucker.setFullPage(true);
    aDrucker.setPageLayout(SeitenLayout(aBericht.pages[size_t(aVon)].size));
    QPainter p;
    if (!p.begin(&aDrucker))
        throw Fehler(QStringLiteral("Der Drucker kann nicht angesprochen werden."));
    // The PDF engines (a file, a CUPS printer) take a new paper for each page; the
    // preview's engine keeps the first one.
    const bool papierJeSeite = aDrucker.paintEngine() && aDrucker.paintEngine()->type() == QPaintEngine::Pdf;
    bool erste = true;
    const int kopien = std::max(1, aKopien);
    const int alle = kopien * (aBis - aVon + 1);
    for (int k = 0; k < kopien; ++k) {
        for (int i = aVon; i <= aBis; ++i) {
            if (aFortschritt && !aFortschritt(k * (aBis - aVon + 1) + i - aVon, alle)) {
                // The job goes nowhere: the printer drops it, a PDF engine's file is not finished.
                aDrucker.abort();
                p.end();
                throw AusgabeAbgebrochen();
            }
            if (!erste) {
                if (papierJeSeite)
                    aDrucker.setPageLayout(SeitenLayout(aBericht.pages[size_t(i)].size));
                aDrucker.newPage();
            }
            erste = false;
            const int marke = i == aMarkeSeite ? aMarkeObjekt : -1;
            if (papierJeSeite)
                SeiteMalen(p, aBericht, i, aDrucker.resolution(), marke);
            else
                SeiteEingepasstMalen(p, aDrucker, aBericht, i, marke);
        }
    }
    p.end();
}

void BerichtDrucken(const PreparedReport& aBericht, const PrintRequest& aWahl, const ProgressFn& aFortschritt) {
    const int von = aWahl.fromPage > 0 ? aWahl.fromPage - 1 : 0;
    const int bis = aWahl.toPage > 0 ? aWahl.toPage - 1 : aBericht.pageCount() - 1;
    QPrinter drucker(QPrinter::HighResolution);
    if (!aWahl.toPdfFile) {
        drucker.setPrinterName(aWahl.printerName);
        AufDruckerMalen(drucker, aBericht, von, bis, aWahl.copies, -1, -1, aFortschritt);
        return;
    }
    // The PDF goes to a private folder first and replaces the target in one step.
    QTemporaryDir ordner;
    const QString zwischen = ordner.filePath(QStringLiteral("druck.pdf"));
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(zwischen);
    QByteArray daten;
    try {
        AufDruckerMalen(drucker, aBericht, von, bis, aWahl.copies, -1, -1, aFortschritt);
    } catch (const AusgabeAbgebrochen&) {
        throw; // the private folder goes with what was painted
    } catch (const Fehler&) {
        throw Fehler(SchreibFehlerText(aWahl.fileName));
    }
    if (!ordner.isValid() || !DateiGanzLesen(zwischen, daten))
        throw Fehler(SchreibFehlerText(aWahl.fileName));
    ExportDateiSchreiben(daten, aWahl.fileName);
}

bool BerichtDruckenMitDialog(const PreparedReport& aBericht, const ProgressFn& aFortschritt) {
    PrintRequest wahl;
    wahl.pageCount = aBericht.pageCount();
    if (!DialogFacility::instance().print(wahl))
        return false;
    BerichtDrucken(aBericht, wahl, aFortschritt);
    return true;
}

} // namespace report
