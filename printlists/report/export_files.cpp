#include "foundation/core/error.h"
#include "foundation/files/atomic_file.h"
#include "foundation/files/free_space.h"
#include "printlists/report/exports.h"

#include <QFile>
#include <QFileInfo>

#include <cmath>

namespace report {

AusgabeAbgebrochen::AusgabeAbgebrochen() : Fehler(QStringLiteral("Abgebrochen.")) {}

void SeitenFortschritt(const ProgressFn& aFortschritt, int aFertig, int aAlle) {
    if (aFortschritt && !aFortschritt(aFertig, aAlle))
        throw AusgabeAbgebrochen();
}

QString SchreibFehlerText(const QString& aDatei) {
    return QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden.").arg(aDatei);
}

void ExportDateiSchreiben(const QByteArray& aDaten, const QString& aDatei) {
    if (aDatei.isEmpty() || !DateiAtomarSchreiben(aDaten, aDatei))
        throw Fehler(SchreibFehlerText(aDatei));
}

QStringList SeitenDateien(const QString& aDatei, int aAnzahl, ExportArt aArt) {
    QStringList dateien{aDatei};
    const QFileInfo info(aDatei);
    QString stamm = aDatei;
    if (!info.suffix().isEmpty())
        stamm.chop(info.suffix().size() + 1);
    const bool eigeneEndung = !info.suffix().isEmpty() && ArtNachEndung(aDatei) == aArt;
    const QString endung = eigeneEndung ? info.suffix() : ExportFormatVon(aArt).endung;
    for (int n = 2; n <= aAnzahl; ++n)
        dateien << stamm + QStringLiteral("_%1.").arg(n) + endung;
    return dateien;
}

QStringList PngDateien(const QString& aDatei, int aAnzahl) {
    return SeitenDateien(aDatei, aAnzahl, ExportArt::Png);
}

bool IstBildformat(ExportArt aArt) {
    switch (aArt) {
    case ExportArt::Png:
    case ExportArt::Bmp:
    case ExportArt::Jpeg:
    case ExportArt::Tiff:
    case ExportArt::Gif:
        return true;
    default:
        return false;
    }
}

qint64 BilderPlatzBedarf(const PreparedReport& aBericht, qint64 aErsteSeiteBytes) {
    if (aBericht.pageCount() == 0)
        return 0;
    // A picture's bytes grow with its area: pages of another paper are scaled.
    const QSizeF erste = aBericht.pages.front().size;
    const double flaeche = erste.width() * erste.height();
    double bedarf = 0;
    for (const PreparedPage& seite : aBericht.pages)
        bedarf += flaeche > 0 ? double(aErsteSeiteBytes) * seite.size.width() * seite.size.height() / flaeche
                              : double(aErsteSeiteBytes);
    return qint64(std::ceil(bedarf));
}

QString BilderPlatzText(int aSeiten, qint64 aBedarf, const QString& aOrdner, qint64 aFrei) {
    return QStringLiteral("Für den Export ist nicht genug Speicherplatz frei: Die %1 Bilddateien brauchen etwa %2, "
                          "im Ordner \"%3\" sind nur noch %4 frei. Bitte wählen Sie einen anderen Ordner oder ein "
                          "sparsameres Bildformat wie PNG.")
        .arg(aSeiten)
        .arg(GroesseText(aBedarf), aOrdner, GroesseText(aFrei));
}

namespace {

// Refuses the picture export before its first file when the pages will not fit.
void BilderPlatzPruefen(const PreparedReport& aBericht, const QString& aDatei, qint64 aErsteSeiteBytes) {
    const QString ordner = QFileInfo(aDatei).absolutePath();
    const qint64 frei = FreierPlatz(ordner);
    const qint64 bedarf = BilderPlatzBedarf(aBericht, aErsteSeiteBytes);
    if (frei >= 0 && bedarf > frei)
        throw Fehler(BilderPlatzText(aBericht.pageCount(), bedarf, ordner, frei));
}

} // namespace

void BilderExportieren(ExportArt aArt, const PreparedReport& aBericht, const QString& aDatei,
                       const ProgressFn& aFortschritt) {
    const int anzahl = aBericht.pageCount();
    const QStringList dateien = SeitenDateien(aDatei, anzahl, aArt);
    QStringList geschrieben;
    try {
        for (int i = 0; i < anzahl; ++i) {
            SeitenFortschritt(aFortschritt, i, anzahl);
            const QByteArray daten = BildBytes(aBericht, i, aArt);
            if (i == 0)
                BilderPlatzPruefen(aBericht, aDatei, daten.size());
            ExportDateiSchreiben(daten, dateien.at(i));
            geschrieben << dateien.at(i);
        }
    } catch (...) {
        // All pages or none, after a cancel as after a failure: the pages written so far go again.
        for (const QString& d : geschrieben)
            QFile::remove(d);
        throw;
    }
}

void PngExportieren(const PreparedReport& aBericht, const QString& aDatei) {
    BilderExportieren(ExportArt::Png, aBericht, aDatei);
}

void PdfExportieren(const PreparedReport& aBericht, const QString& aDatei) {
    Exportieren(ExportArt::Pdf, aBericht, aDatei);
}

void HtmlExportieren(const PreparedReport& aBericht, const QString& aDatei) {
    Exportieren(ExportArt::Html, aBericht, aDatei);
}

void TextExportieren(const PreparedReport& aBericht, const QString& aDatei) {
    Exportieren(ExportArt::Text, aBericht, aDatei);
}

void CsvExportieren(const PreparedReport& aBericht, const QString& aDatei) {
    Exportieren(ExportArt::Csv, aBericht, aDatei);
}

void XlsxExportieren(const PreparedReport& aBericht, const QString& aDatei) {
    Exportieren(ExportArt::Xlsx, aBericht, aDatei);
}

void ExcelXmlExportieren(const PreparedReport& aBericht, const QString& aDatei) {
    Exportieren(ExportArt::ExcelXml, aBericht, aDatei);
}

void RtfExportieren(const PreparedReport& aBericht, const QString& aDatei) {
    Exportieren(ExportArt::Rtf, aBericht, aDatei);
}

QStringList ExportDateien(ExportArt aArt, const QString& aDatei, int aAnzahl) {
    return IstBildformat(aArt) ? SeitenDateien(aDatei, aAnzahl, aArt) : QStringList{aDatei};
}

namespace {

// The bytes of a format that is written as one file.
QByteArray EinDateiBytes(ExportArt aArt, const PreparedReport& aBericht, const ProgressFn& aFortschritt) {
    switch (aArt) {
    case ExportArt::Pdf:
        return PdfBytes(aBericht, 0, -1, aFortschritt);
    case ExportArt::Html:
        return HtmlBytes(aBericht);
    case ExportArt::Text:
        return TextBytes(aBericht);
    case ExportArt::Csv:
        return CsvBytes(aBericht);
    case ExportArt::Xlsx:
        return XlsxBytes(aBericht);
    case ExportArt::ExcelXml:
        return ExcelXmlBytes(aBericht);
    case ExportArt::Rtf:
        return RtfBytes(aBericht);
    default:
        throw Fehler(QStringLiteral("%1 ist kein Format einer Datei.").arg(ExportFormatVon(aArt).name));
    }
}

} // namespace

void Exportieren(ExportArt aArt, const PreparedReport& aBericht, const QString& aDatei,
                 const ProgressFn& aFortschritt) {
    if (IstBildformat(aArt)) {
        BilderExportieren(aArt, aBericht, aDatei, aFortschritt);
        return;
    }
    const int anzahl = aBericht.pageCount();
    SeitenFortschritt(aFortschritt, 0, anzahl);
    const QByteArray daten = EinDateiBytes(aArt, aBericht, aFortschritt);
    // The last chance to cancel: nothing is on disk yet.
    SeitenFortschritt(aFortschritt, anzahl, anzahl);
    ExportDateiSchreiben(daten, aDatei);
}

} // namespace report
