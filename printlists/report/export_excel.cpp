/*
 * Turns a prepared report into an Excel workbook, either as .xlsx bytes through libxlsxwriter or
 * as an XML Spreadsheet document written with QXmlStreamWriter. Both paths first flatten the
 * report with BerichtAlsTabelle and reject tables beyond Excel's limits. They then write each cell
 * at its table column. Text that ZahlAusZelle reads as a number becomes a numeric cell whose
 * format keeps the decimals shown in the report, and other text becomes a string cleaned of
 * characters XML cannot hold.
 */
#include "foundation/core/error.h"
#include "printlists/report/exports.h"
#include "printlists/report/reading_order.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QXmlStreamWriter>

#include <xlsxwriter.h>

#include <cmath>
#include <vector>

namespace report {

namespace {

// Excel's limit on characters in one cell; it is compared against QString::size, so it counts
// UTF-16 code units.
constexpr int kExcelTextMax = 32767;

// Excel measures a column in digits of its standard font (7 pixels wide, 5 pixels
// of padding); report units are pixels.
double ExcelZeichenBreite(double aEinheiten) {
    // Subtracts the padding, divides by the digit width and rounds to hundredths: 75 units give
    // (75 - 5) / 7 = 10.00, and anything under 12 units would fall below one digit and is raised
    // to 1.
    return std::max(1.0, std::round((aEinheiten - 5) / 7 * 100) / 100);
}

// Throws before anything is written, so a report that does not fit yields an error and not a
// truncated sheet.
void ExcelGrenzenPruefen(const BerichtTabelle& aTabelle) {
    if (aTabelle.zeilen.size() > size_t(LXW_ROW_MAX) || aTabelle.spaltenBreiten.size() > size_t(LXW_COL_MAX))
        throw Fehler(QStringLiteral("Der Bericht hat mehr Zeilen oder Spalten, als ein Excel-Blatt aufnehmen kann."));
    for (const TabellenZeile& z : aTabelle.zeilen) {
        for (const TabellenZelle& c : z.zellen) {
            if (c.text.size() > kExcelTextMax)
                throw Fehler(QStringLiteral("Ein Text des Berichts ist länger als die %1 Zeichen, die eine "
                                            "Excel-Zelle aufnehmen kann.")
                                 .arg(kExcelTextMax));
        }
    }
}

// Characters that XML 1.0 cannot carry become U+FFFD, so the file stays readable.
QString ExcelXmlTauglich(const QString& aText) {
    QString t = aText;
    for (QChar& c : t) {
        const char16_t u = c.unicode();
        // Control characters below U+0020 other than tab, line feed and carriage return are
        // replaced, and so are U+FFFE and U+FFFF; for example a bell character (0x07) becomes
        // U+FFFD.
        if (u < 0x20 && u != u'\t' && u != u'\n' && u != u'\r')
            c = QChar(0xFFFD);
        else if (u == 0xFFFE || u == 0xFFFF)
            c = QChar(0xFFFD);
    }
    return t;
}

// The decimals a number cell shows ("24,3" one, "68" none): the sheet keeps them, so
// that 68,0 beside 24,3 does not turn into 68.
int Nachkommastellen(const QString& aZahlText) {
    const qsizetype komma = aZahlText.indexOf(QLatin1Char(','));
    // Counts everything after the first comma: "1,25" gives 2, "68" gives 0.
    return komma < 0 ? 0 : int(aZahlText.size() - komma - 1);
}

// Excel's number format for that many decimals: "0.0", "0.00", ...
QByteArray ZahlFormat(int aStellen) {
    // Both callers pass at least 1; 2 yields "0.00".
    return QByteArray("0.") + QByteArray(aStellen, '0');
}

void XlsxPruefen(lxw_error aFehler) {
    if (aFehler != LXW_NO_ERROR)
        throw Fehler(QStringLiteral("Die Excel-Datei kann nicht erstellt werden: %1.")
                         .arg(QString::fromUtf8(lxw_strerror(aFehler))));
}

} // namespace

// Builds the workbook as a file inside a QTemporaryDir, closes it so libxlsxwriter writes the
// file, and returns the file's bytes; the folder and the file are removed when ordner goes out of
// scope.
QByteArray XlsxBytes(const PreparedReport& aBericht) {
    const BerichtTabelle tabelle = BerichtAlsTabelle(aBericht);
    ExcelGrenzenPruefen(tabelle);
    // libxlsxwriter writes into a file only: one in a private temporary folder.
    QTemporaryDir ordner;
    if (!ordner.isValid())
        throw Fehler(QStringLiteral("Die Excel-Datei kann nicht erstellt werden: kein temporärer Ordner."));
    const QByteArray datei = QFile::encodeName(ordner.filePath(QStringLiteral("bericht.xlsx")));
    // Kept in a named QByteArray because optionen.tmpdir points into its buffer, which must stay
    // valid until workbook_close.
    QByteArray temp = QFile::encodeName(QDir::toNativeSeparators(ordner.path()));
    lxw_workbook_options optionen{};
    optionen.tmpdir = temp.data();
    lxw_workbook* mappe = workbook_new_opt(datei.constData(), &optionen);
    if (!mappe)
        throw Fehler(QStringLiteral("Die Excel-Datei kann nicht erstellt werden."));
    try {
        lxw_worksheet* blatt = workbook_add_worksheet(mappe, "Bericht");
        if (!blatt)
            throw Fehler(QStringLiteral("Die Excel-Datei kann nicht erstellt werden."));
        for (size_t k = 0; k < tabelle.spaltenBreiten.size(); ++k)
            XlsxPruefen(worksheet_set_column(blatt, lxw_col_t(k), lxw_col_t(k),
                                             ExcelZeichenBreite(tabelle.spaltenBreiten[k]), nullptr));
        // One format for each number of decimals, made when first needed.
        std::vector<lxw_format*> formate;
        // Returns nullptr for integers so they keep the default format; otherwise it looks up the
        // slot indexed by the decimal count, or creates the format there. Cells "24,3" and "1,25"
        // create two formats in a three-slot vector, and a later "7,1" reuses slot 1.
        const auto format = [&](int aStellen) -> lxw_format* {
            if (aStellen <= 0)
                return nullptr;
            if (formate.size() <= size_t(aStellen))
                formate.resize(size_t(aStellen) + 1, nullptr);
            lxw_format*& f = formate[size_t(aStellen)];
            if (!f) {
                f = workbook_add_format(mappe);
                if (!f)
                    throw Fehler(QStringLiteral("Die Excel-Datei kann nicht erstellt werden."));
                format_set_num_format(f, ZahlFormat(aStellen).constData());
            }
            return f;
        };
        // Rows where a new report page begins, in ascending order; row 0 is never one, which
        // leaves 0 free as the list's terminator. Breaks beyond LXW_BREAKS_MAX are dropped.
        std::vector<lxw_row_t> umbrueche;
        for (size_t r = 0; r < tabelle.zeilen.size(); ++r) {
            const TabellenZeile& zeile = tabelle.zeilen[r];
            // Each page of the report starts a printed page of the sheet.
            if (r > 0 && zeile.seite != tabelle.zeilen[r - 1].seite && umbrueche.size() < size_t(LXW_BREAKS_MAX))
                umbrueche.push_back(lxw_row_t(r));
            for (const TabellenZelle& c : zeile.zellen) {
                if (const auto zahl = ZahlAusZelle(c.text)) {
                    XlsxPruefen(worksheet_write_number(blatt, lxw_row_t(r), lxw_col_t(c.spalte), *zahl,
                                                       format(Nachkommastellen(c.text))));
                } else {
                    const QByteArray text = ExcelXmlTauglich(c.text).toUtf8();
                    XlsxPruefen(
                        worksheet_write_string(blatt, lxw_row_t(r), lxw_col_t(c.spalte), text.constData(), nullptr));
                }
            }
        }
        if (!umbrueche.empty()) {
            umbrueche.push_back(0); // the list ends with a zero
            XlsxPruefen(worksheet_set_h_pagebreaks(blatt, umbrueche.data()));
        }
    } catch (...) {
        workbook_close(mappe);
        throw;
    }
    XlsxPruefen(workbook_close(mappe));
    QFile f(QFile::decodeName(datei));
    if (!f.open(QIODevice::ReadOnly))
        throw Fehler(QStringLiteral("Die Excel-Datei kann nicht erstellt werden."));
    return f.readAll();
}

// Writes SpreadsheetML in one pass into a byte array. A pre-pass over all cells collects the
// decimal counts so that the Styles element is written before the Worksheet that uses it.
QByteArray ExcelXmlBytes(const PreparedReport& aBericht) {
    const BerichtTabelle tabelle = BerichtAlsTabelle(aBericht);
    ExcelGrenzenPruefen(tabelle);
    const QString ss = QStringLiteral("urn:schemas-microsoft-com:office:spreadsheet");
    QByteArray daten;
    QXmlStreamWriter xml(&daten);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(1);
    xml.writeStartDocument();
    xml.writeProcessingInstruction(QStringLiteral("mso-application"), QStringLiteral("progid=\"Excel.Sheet\""));
    // Written as Excel writes it: the spreadsheet namespace as default and as "ss".
    xml.writeStartElement(QStringLiteral("Workbook"));
    // Default and ss share one URI, so the literal "ss:" prefixes in the attribute names below
    // resolve to the spreadsheet namespace.
    xml.writeDefaultNamespace(ss);
    xml.writeNamespace(QStringLiteral("urn:schemas-microsoft-com:office:office"), QStringLiteral("o"));
    xml.writeNamespace(QStringLiteral("urn:schemas-microsoft-com:office:excel"), QStringLiteral("x"));
    xml.writeNamespace(ss, QStringLiteral("ss"));
    // A style for each number of decimals that a number cell shows.
    std::vector<bool> stellen;
    for (const TabellenZeile& zeile : tabelle.zeilen) {
        for (const TabellenZelle& c : zeile.zellen) {
            // Only text that ZahlAusZelle accepts as a number counts: "24,3" marks slot 1.
            if (const int n = Nachkommastellen(c.text); n > 0 && ZahlAusZelle(c.text)) {
                if (stellen.size() <= size_t(n))
                    stellen.resize(size_t(n) + 1, false);
                stellen[size_t(n)] = true;
            }
        }
    }
    const auto stilName = [](int n) { return QStringLiteral("Zahl%1").arg(n); };
    if (stellen.size() > 1) {
        xml.writeStartElement(QStringLiteral("Styles"));
        for (size_t n = 1; n < stellen.size(); ++n) {
            if (!stellen[n])
                continue;
            xml.writeStartElement(QStringLiteral("Style"));
            xml.writeAttribute(QStringLiteral("ss:ID"), stilName(int(n)));
            xml.writeEmptyElement(QStringLiteral("NumberFormat"));
            xml.writeAttribute(QStringLiteral("ss:Format"), QString::fromLatin1(ZahlFormat(int(n))));
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    xml.writeStartElement(QStringLiteral("Worksheet"));
    xml.writeAttribute(QStringLiteral("ss:Name"), QStringLiteral("Bericht"));
    xml.writeStartElement(QStringLiteral("Table"));
    for (double breite : tabelle.spaltenBreiten) {
        xml.writeEmptyElement(QStringLiteral("Column"));
        xml.writeAttribute(QStringLiteral("ss:AutoFitWidth"), QStringLiteral("0"));
        // Points: 72 per inch, report units 96.
        xml.writeAttribute(QStringLiteral("ss:Width"), QString::number(breite * 0.75, 'f', 2));
    }
    for (const TabellenZeile& zeile : tabelle.zeilen) {
        xml.writeStartElement(QStringLiteral("Row"));
        int naechste = 0;
        for (const TabellenZelle& c : zeile.zellen) {
            xml.writeStartElement(QStringLiteral("Cell"));
            // ss:Index is 1-based and written only after a gap: with cells at columns 0 and 3, the
            // second gets ss:Index="4".
            if (c.spalte != naechste)
                xml.writeAttribute(QStringLiteral("ss:Index"), QString::number(c.spalte + 1));
            naechste = c.spalte + 1;
            const auto zahl = ZahlAusZelle(c.text);
            if (zahl && Nachkommastellen(c.text) > 0)
                xml.writeAttribute(QStringLiteral("ss:StyleID"), stilName(Nachkommastellen(c.text)));
            xml.writeStartElement(QStringLiteral("Data"));
            if (zahl) {
                xml.writeAttribute(QStringLiteral("ss:Type"), QStringLiteral("Number"));
                // QString::number writes C notation with the shortest exact digits, so "24,3"
                // becomes 24.3 and its Zahl1 style shows the decimal.
                xml.writeCharacters(QString::number(*zahl, 'g', QLocale::FloatingPointShortest));
            } else {
                xml.writeAttribute(QStringLiteral("ss:Type"), QStringLiteral("String"));
                xml.writeCharacters(ExcelXmlTauglich(c.text));
            }
            xml.writeEndElement();
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    xml.writeEndElement(); // Table
    xml.writeEndElement(); // Worksheet
    xml.writeEndElement(); // Workbook
    xml.writeEndDocument();
    return daten;
}

} // namespace report
