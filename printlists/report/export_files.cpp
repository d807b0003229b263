#include "foundation/core/error.h"
#include "foundation/files/atomic_file.h"
#include "printlists/report/exports.h"

#include <QFile>
#include <QFileInfo>

namespace report {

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

void BilderExportieren(ExportArt aArt, const PreparedReport& aBericht, const QString& aDatei) {
    const QStringList dateien = SeitenDateien(aDatei, aBericht.pageCount(), aArt);
    QStringList geschrieben;
    try {
        for (int i = 0; i < aBericht.pageCount(); ++i) {
            ExportDateiSchreiben(BildBytes(aBericht, i, aArt), dateien.at(i));
            geschrieben << dateien.at(i);
        }
    } catch (const Fehler&) {
        // All pages or none: the pages written so far go again.
        for (const QString& d : geschrieben)
            QFile::remove(d);
        throw;
    }
}

void PngExportieren(const PreparedReport& aBericht, const QString& aDatei) {
    BilderExportieren(ExportArt::Png, aBericht, aDatei);
}

void PdfExportieren(const PreparedReport& aBericht, const QString& aDatei) {
    ExportDateiSchreiben(PdfBytes(aBericht), aDatei);
}

void HtmlExportieren(const PreparedReport& aBericht, const QString& aDatei) {
    ExportDateiSchreiben(HtmlBytes(aBericht), aDatei);
}

void TextExportieren(const PreparedReport& aBericht, const QString& aDatei) {
    ExportDateiSchreiben(TextBytes(aBericht), aDatei);
}

void CsvExportieren(const PreparedReport& aBericht, const QString& aDatei) {
    ExportDateiSchreiben(CsvBytes(aBericht), aDatei);
}

void XlsxExportieren(const PreparedReport& aBericht, const QString& aDatei) {
    ExportDateiSchreiben(XlsxBytes(aBericht), aDatei);
}

void ExcelXmlExportieren(const PreparedReport& aBericht, const QString& aDatei) {
    ExportDateiSchreiben(ExcelXmlBytes(aBericht), aDatei);
}

void RtfExportieren(const PreparedReport& aBericht, const QString& aDatei) {
    ExportDateiSchreiben(RtfBytes(aBericht), aDatei);
}

QStringList ExportDateien(ExportArt aArt, const QString& aDatei, int aAnzahl) {
    return IstBildformat(aArt) ? SeitenDateien(aDatei, aAnzahl, aArt) : QStringList{aDatei};
}

void Exportieren(ExportArt aArt, const PreparedReport& aBericht, const QString& aDatei) {
    if (IstBildformat(aArt)) {
        BilderExportieren(aArt, aBericht, aDatei);
        return;
    }
    switch (aArt) {
    case ExportArt::Pdf:
        PdfExportieren(aBericht, aDatei);
        break;
    case ExportArt::Html:
        HtmlExportieren(aBericht, aDatei);
        break;
    case ExportArt::Text:
        TextExportieren(aBericht, aDatei);
        break;
    case ExportArt::Csv:
        CsvExportieren(aBericht, aDatei);
        break;
    case ExportArt::Xlsx:
        XlsxExportieren(aBericht, aDatei);
        break;
    case ExportArt::ExcelXml:
        ExcelXmlExportieren(aBericht, aDatei);
        break;
    case ExportArt::Rtf:
        RtfExportieren(aBericht, aDatei);
        break;
    default:
        break; // the pictures above
    }
}

} // namespace report
