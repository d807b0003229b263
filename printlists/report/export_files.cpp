#include "foundation/core/error.h"
#include "foundation/files/atomic_file.h"
#include "printlists/report/exports.h"

#include <QFile>
#include <QFileInfo>

namespace report {

QString SchreibFehlerText(const QString& aDatei)
{
    return QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden.").arg(aDatei);
}

void ExportDateiSchreiben(const QByteArray& aDaten, const QString& aDatei)
{
    if (aDatei.isEmpty() || !DateiAtomarSchreiben(aDaten, aDatei))
        throw Fehler(SchreibFehlerText(aDatei));
}

QStringList PngDateien(const QString& aDatei, int aAnzahl)
{
    QStringList dateien{aDatei};
    const QFileInfo info(aDatei);
    QString stamm = aDatei;
    if (!info.suffix().isEmpty())
        stamm.chop(info.suffix().size() + 1);
    for (int n = 2; n <= aAnzahl; ++n)
        dateien << stamm + QStringLiteral("_%1.png").arg(n);
    return dateien;
}

void PngExportieren(const PreparedReport& aBericht, const QString& aDatei)
{
    const QStringList dateien = PngDateien(aDatei, aBericht.pageCount());
    QStringList geschrieben;
    try {
        for (int i = 0; i < aBericht.pageCount(); ++i) {
            ExportDateiSchreiben(PngBytes(aBericht, i), dateien.at(i));
            geschrieben << dateien.at(i);
        }
    } catch (const Fehler&) {
        // All pages or none: the pages written so far go again.
        for (const QString& d : geschrieben)
            QFile::remove(d);
        throw;
    }
}

void PdfExportieren(const PreparedReport& aBericht, const QString& aDatei)
{
    ExportDateiSchreiben(PdfBytes(aBericht), aDatei);
}

void HtmlExportieren(const PreparedReport& aBericht, const QString& aDatei)
{
    ExportDateiSchreiben(HtmlBytes(aBericht), aDatei);
}

void TextExportieren(const PreparedReport& aBericht, const QString& aDatei)
{
    ExportDateiSchreiben(TextBytes(aBericht), aDatei);
}

void CsvExportieren(const PreparedReport& aBericht, const QString& aDatei)
{
    ExportDateiSchreiben(CsvBytes(aBericht), aDatei);
}

void Exportieren(ExportArt aArt, const PreparedReport& aBericht, const QString& aDatei)
{
    switch (aArt) {
    case ExportArt::Pdf:
        PdfExportieren(aBericht, aDatei);
        break;
    case ExportArt::Png:
        PngExportieren(aBericht, aDatei);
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
    }
}

} // namespace report
