// The spreadsheet, RTF, picture and e-mail exports, each read back by a reader
// of its own: the ".xlsx" as a ZIP with its sheet XML, the SpreadsheetML as a DOM,
// the RTF through a small decoder, the pictures through Qt's image readers.
#include "tests/printlists/report_samples.h"

#include "foundation/core/error.h"
#include "foundation/data/zip_archive.h"
#include "foundation/files/paths.h"
#include "foundation/text/ansi_codec.h"
#include "printlists/report/builder.h"
#include "printlists/report/exports.h"
#include "printlists/report/reading_order.h"
#include "tests/support/program_folder.h"

#include <QBuffer>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <cctype>
#include <map>

namespace {

using namespace report;
using samples::band;
using samples::memo;

// A cell as a spreadsheet holds it: "n:<value>" for a number, the text otherwise.
using ExportBlatt = std::vector<QStringList>;

// The four texts of one data row.
struct Klassenzeile {
    const char* nr;
    const char* name;
    const char* note;
    const char* schluessel;
};

// Two pages of a class list: title, column heads (the heads a few units left of
// their data, as designed lists have them), four rows with numbers, keys and a
// date, a footer with the page number.
std::unique_ptr<Report> Klassenliste() {
    auto r = samples::leer();
    Band* kopf = band(*r, "PageHeader1", BandKind::PageHeader, 60);
    memo(*kopf, "MemoTitel", "Klasse 10b – Jürgen Groß", 0, 0, 400, 24)->editStyle().font.bold = true;
    memo(*kopf, "MemoNrKopf", "Nr.", 0, 36, 40, 20)->editStyle().font.bold = true;
    memo(*kopf, "MemoNameKopf", "Name", 44, 36, 200, 20)->editStyle().font.bold = true;
    memo(*kopf, "MemoNoteKopf", "Note", 250, 36, 60, 20)->editStyle().font.bold = true;
    memo(*kopf, "MemoSchluesselKopf", "Schlüssel", 320, 36, 80, 20)->editStyle().font.bold = true;
    memo(*kopf, "MemoLeer", "", 600, 0, 100, 20); // puts out nothing, so no column
    Band* daten = band(*r, "MasterData1", BandKind::Data, 20);
    memo(*daten, "MemoNr", "", 0, 0, 40, 20)->editStyle().hAlign = HAlign::Right;
    Memo* name = memo(*daten, "MemoName", "", 47, 0, 200, 20);
    // A second font, so the RTF font table holds two entries and the name cells use the other one.
    name->editStyle().font.family = "Courier New";
    memo(*daten, "MemoNote", "", 252, 0, 60, 20);
    memo(*daten, "MemoSchluessel", "", 322, 0, 80, 20);
    memo(*band(*r, "PageFooter1", BandKind::PageFooter, 20), "MemoSeite", "Seite [Seite] von [Seitenanzahl]", 0, 0, 300,
         20);
    r->onBuild = [rp = r.get()](Builder& b) {
        // Rows chosen for the exports' edge cases: umlauts, braces and a backslash that RTF must
        // escape, Ω outside code page 1252, numbers with a decimal comma, and "01", "007",
        // "1.234", a date and "3 %", which stay text.
        static const Klassenzeile zeilen[] = {{"1", "Öztürk, Zoë", "1,5", "01"},
                                              {"2", "Weiß {Ännchen} \\ Ludwig", "12", "007"},
                                              {"3", "Müller, Ω", "-0,25", "12.03.2027"},
                                              {"4", "Ernst", "1.234", "3 %"}};
        for (int i = 0; i < 4; ++i) {
            // A page break before the third row: two data rows on each page.
            if (i == 2)
                b.NewPage();
            rp->findMemo("MemoNr")->setText(zeilen[i].nr);
            rp->findMemo("MemoName")->setText(zeilen[i].name);
            rp->findMemo("MemoNote")->setText(zeilen[i].note);
            rp->findMemo("MemoSchluessel")->setText(zeilen[i].schluessel);
            b.ShowBand("MasterData1");
        }
    };
    r->prepare();
    return r;
}

// What a user sees in the sheet: a row per line of the pages, four columns.
ExportBlatt ErwartetesBlatt() {
    // Each page gives title, heads, two rows and footer; numbers appear as "n:" with a decimal
    // point, e.g. "1,5" becomes "n:1.5" while "01" stays text, and the empty memo gives no cell.
    const QStringList koepfe{"Nr.", "Name", "Note", "Schlüssel"};
    return {{"Klasse 10b – Jürgen Groß"},
            koepfe,
            {"n:1", "Öztürk, Zoë", "n:1.5", "01"},
            {"n:2", "Weiß {Ännchen} \\ Ludwig", "n:12", "007"},
            {"Seite 1 von 2"},
            {"Klasse 10b – Jürgen Groß"},
            koepfe,
            {"n:3", "Müller, Ω", "n:-0.25", "12.03.2027"},
            {"n:4", "Ernst", "1.234", "3 %"},
            {"Seite 2 von 2"}};
}

// Column letters to a 0-based index: "A" 0, "AB" 27.
int XlsxSpalteAusZelle(const QString& ref) {
    // Letters read as base-26 digits up to the first non-letter: "AB12" gives A = 1, then 1 × 26 +
    // 2 = 28, minus 1 = 27.
    int spalte = 0;
    for (const QChar c : ref) {
        if (!c.isLetter())
            break;
        spalte = spalte * 26 + (c.unicode() - 'A' + 1);
    }
    return spalte - 1;
}

// Grows the sheet by rows and a row by empty cells as needed: setting column 3 of a new row leaves
// three empty cells before it.
void BlattZelleSetzen(ExportBlatt& blatt, int zeile, int spalte, const QString& wert) {
    if (int(blatt.size()) <= zeile)
        blatt.resize(size_t(zeile + 1));
    QStringList& z = blatt[size_t(zeile)];
    while (z.size() <= spalte)
        z << QString();
    z[spalte] = wert;
}

// A stored number in the sheet's form, with 15 significant digits: "-0.25" gives "n:-0.25", "12"
// gives "n:12".
QString BlattZahlText(const QString& v) {
    return "n:" + QString::number(v.toDouble(), 'g', 15);
}

// What an .xlsx holds: the cells, the width of each column (0-based) and the count of row breaks.
struct XlsxInhalt {
    ExportBlatt blatt;
    std::map<int, double> breiten; // column -> width in characters
    int umbrueche = 0;
};

// Reads the ZIP's shared strings first, since cells of type "s" refer to them by index, then walks
// the first sheet's XML.
XlsxInhalt XlsxLesen(const QByteArray& xlsx) {
    XlsxInhalt inhalt;
    TZipLeser zip;
    EXPECT_TRUE(zip.Oeffnen(xlsx));
    QByteArray teile;
    QStringList gemeinsam;
    // A workbook without shared strings only has inline or numeric cells; each <si> starts a new
    // string and every <t> inside it is appended, so split runs join into one.
    if (zip.Lesen("xl/sharedStrings.xml", teile)) {
        QXmlStreamReader x(teile);
        while (!x.atEnd()) {
            x.readNext();
            if (x.isStartElement() && x.name() == u"si")
                gemeinsam << QString();
            else if (x.isStartElement() && x.name() == u"t")
                gemeinsam.last() += x.readElementText();
        }
        EXPECT_FALSE(x.hasError());
    }
    QByteArray blattXml;
    EXPECT_TRUE(zip.Lesen("xl/worksheets/sheet1.xml", blattXml));
    QXmlStreamReader x(blattXml);
    int zeile = -1;
    QString ref, typ;
    while (!x.atEnd()) {
        x.readNext();
        if (!x.isStartElement())
            continue;
        const auto a = x.attributes();
        // A <col> covers columns min to max, 1-based; each of them gets the width.
        if (x.name() == u"col") {
            for (int k = a.value("min").toInt(); k <= a.value("max").toInt(); ++k)
                inhalt.breiten[k - 1] = a.value("width").toDouble();
        } else if (x.name() == u"row") {
            zeile = a.value("r").toInt() - 1;
        } else if (x.name() == u"c") {
            // Kept for the <v> or <is> that follows inside this cell.
            ref = a.value("r").toString();
            typ = a.value("t").toString();
        } else if (x.name() == u"v") {
            const QString v = x.readElementText();
            // Type "s" looks the index up, no type means a number; any other type gets a "?" in
            // front so the comparison shows it.
            const QString wert = typ == "s" ? gemeinsam.value(v.toInt()) : typ.isEmpty() ? BlattZahlText(v) : "?" + v;
            BlattZelleSetzen(inhalt.blatt, zeile, XlsxSpalteAusZelle(ref), wert);
        } else if (x.name() == u"is") {
            QString text;
            while (!(x.isEndElement() && x.name() == u"is") && !x.atEnd()) {
                x.readNext();
                if (x.isStartElement() && x.name() == u"t")
                    text += x.readElementText();
            }
            BlattZelleSetzen(inhalt.blatt, zeile, XlsxSpalteAusZelle(ref), text);
        } else if (x.name() == u"rowBreaks") {
            inhalt.umbrueche = a.value("count").toInt();
        }
    }
    EXPECT_FALSE(x.hasError()) << x.errorString().toStdString();
    return inhalt;
}

struct XmlInhalt {
    ExportBlatt blatt;
    std::vector<double> breiten; // points
    QString blattName;
};

// Parsed with namespaces, so the attributes are read under the SpreadsheetML namespace with
// attributeNS.
XmlInhalt SpreadsheetMlLesen(const QByteArray& daten) {
    const QString ss = "urn:schemas-microsoft-com:office:spreadsheet";
    XmlInhalt inhalt;
    QDomDocument dom;
    const auto ergebnis = dom.setContent(daten, true);
    EXPECT_TRUE(bool(ergebnis));
    const QDomElement mappe = dom.documentElement();
    EXPECT_EQ(mappe.localName(), "Workbook");
    EXPECT_EQ(mappe.namespaceURI(), ss);
    const QDomElement blatt = mappe.firstChildElement("Worksheet");
    inhalt.blattName = blatt.attributeNS(ss, "Name");
    const QDomElement tabelle = blatt.firstChildElement("Table");
    // The Column elements in order, one width each.
    for (QDomElement c = tabelle.firstChildElement("Column"); !c.isNull(); c = c.nextSiblingElement("Column"))
        inhalt.breiten.push_back(c.attributeNS(ss, "Width").toDouble());
    int zeile = 0;
    for (QDomElement r = tabelle.firstChildElement("Row"); !r.isNull(); r = r.nextSiblingElement("Row"), ++zeile) {
        int spalte = 0;
        for (QDomElement c = r.firstChildElement("Cell"); !c.isNull(); c = c.nextSiblingElement("Cell"), ++spalte) {
            // ss:Index is 1-based and jumps over empty columns; the loop's increment then goes on
            // from there.
            if (c.hasAttributeNS(ss, "Index"))
                spalte = c.attributeNS(ss, "Index").toInt() - 1;
            const QDomElement d = c.firstChildElement("Data");
            const QString typ = d.attributeNS(ss, "Type");
            BlattZelleSetzen(inhalt.blatt, zeile, spalte,
                             typ == "Number"   ? BlattZahlText(d.text())
                             : typ == "String" ? d.text()
                                               : "?" + d.text());
        }
        // A row without cells still gets an entry, so later rows keep their numbers.
        if (zeile >= int(inhalt.blatt.size()))
            BlattZelleSetzen(inhalt.blatt, zeile, 0, QString());
    }
    return inhalt;
}

// The text of an RTF document: groups with a destination ("\fonttbl", "\*") are
// skipped, "\par" and "\row" end a line, "\cell" a cell (a tab), "\page" and
// "\sect" a page (a form feed), "\line" a line within a text, "\'hh" the character of
// that byte in code page 1252, "\uN" with its one fallback character becomes the
// character; a reader without Unicode (aUnicode false) shows the fallback instead.
QString RtfAlsText(const QByteArray& rtf, bool aUnicode = true) {
    // The text is built while walking the bytes; it expects ASCII input, which the RTF test checks
    // for every byte.
    QString text;
    // One skip flag per open group, each starting as its parent's; a group of a destination sets
    // its own flag.
    std::vector<bool> ueberspringen{false};
    int auslassen = 0;
    for (qsizetype i = 0; i < rtf.size(); ++i) {
        const char c = rtf[i];
        if (c == '{') {
            ueberspringen.push_back(ueberspringen.back());
            continue;
        }
        if (c == '}') {
            ueberspringen.pop_back();
            continue;
        }
        if (c == '\r' || c == '\n')
            continue;
        // A plain character: dropped while a fallback is pending, else kept unless its group is
        // skipped.
        if (c != '\\') {
            if (auslassen > 0)
                --auslassen;
            else if (!ueberspringen.back())
                text += QLatin1Char(c);
            continue;
        }
        const char n = i + 1 < rtf.size() ? rtf[i + 1] : 0;
        // An escaped backslash or brace is that literal character.
        if (n == '\\' || n == '{' || n == '}') {
            if (!ueberspringen.back())
                text += QLatin1Char(n);
            ++i;
            continue;
        }
        // "\*" marks the whole group as a destination to skip.
        if (n == '*') {
            ueberspringen.back() = true;
            ++i;
            continue;
        }
        if (n == '\'') {
            const QChar zeichen = Ansi::decodeByte(static_cast<unsigned char>(rtf.mid(i + 2, 2).toInt(nullptr, 16)));
            i += 3;
            if (auslassen > 0)
                --auslassen;
            else if (!ueberspringen.back())
                text += zeichen;
            continue;
        }
        qsizetype j = i + 1;
        while (j < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[j])))
            ++j;
        const QByteArray wort = rtf.mid(i + 1, j - i - 1);
        qsizetype k = j;
        if (k < rtf.size() && (rtf[k] == '-' || std::isdigit(static_cast<unsigned char>(rtf[k])))) {
            ++k;
            while (k < rtf.size() && std::isdigit(static_cast<unsigned char>(rtf[k])))
                ++k;
        }
        const int zahl = rtf.mid(j, k - j).toInt();
        if (k < rtf.size() && rtf[k] == ' ')
            ++k;
        // The loop's ++i then lands on the first character after the control word.
        i = k - 1;
        if (wort == "fonttbl")
            ueberspringen.back() = true;
        if (ueberspringen.back())
            continue;
        if (wort == "par" || wort == "row")
            text += '\n';
        else if (wort == "cell")
            text += '\t';
        else if (wort == "page" || wort == "sect")
            text += '\f';
        else if (wort == "line")
            text += QChar(0x2028);
        else if (wort == "tab")
            text += '\t';
        else if (wort == "u" && aUnicode) {
            // A negative number is the signed 16-bit form: -21504 + 65536 = 44032, U+AC00.
            text += QChar(char16_t(zahl < 0 ? zahl + 65536 : zahl));
            auslassen = 1;
        }
    }
    return text;
}

class ReportWholeExport : public ProgramFolderTest {};

TEST_F(ReportWholeExport, XlsxHoldsTheRowsAndColumnsWithNumbersAsNumbersAndTheReportsWidths) {
    auto r = Klassenliste();
    const QString datei = folder->root() + "/liste.xlsx";
    XlsxExportieren(r->prepared(), datei);
    const XlsxInhalt inhalt = XlsxLesen(readFileBytes(datei));
    EXPECT_EQ(inhalt.blatt, ErwartetesBlatt());
    // Column edges at 0, 44, 250 and 320 units (the data a few units right of
    // their heads); the last reaches to the data's right edge at 402. Excel's
    // width is in digits of 7 pixels, with a little padding.
    const double einheiten[] = {44, 206, 70, 82};
    // Column edges at 0, 44, 250 and 320 units, the last reaching 402: widths 44, 206, 70 and 82,
    // each divided by 7 to give Excel's digit width.
    ASSERT_EQ(inhalt.breiten.size(), 4u);
    for (int k = 0; k < 4; ++k)
        EXPECT_NEAR(inhalt.breiten.at(k), einheiten[k] / 7, 1.2) << k;
    // One break, where the second page begins.
    EXPECT_EQ(inhalt.umbrueche, 1) << "a page break where the second page begins";
}

TEST_F(ReportWholeExport, SpreadsheetMlHoldsTheSameCellsAndWidthsInPoints) {
    auto r = Klassenliste();
    const QString datei = folder->root() + "/liste.xml";
    ExcelXmlExportieren(r->prepared(), datei);
    const XmlInhalt inhalt = SpreadsheetMlLesen(readFileBytes(datei));
    EXPECT_EQ(inhalt.blattName, "Bericht");
    EXPECT_EQ(inhalt.blatt, ErwartetesBlatt());
    // The same four column widths times 0.75: 44 gives 33, 206 gives 154.5, 70 gives 52.5, 82
    // gives 61.5.
    EXPECT_EQ(inhalt.breiten, (std::vector<double>{33, 154.5, 52.5, 61.5}));
}

// Both spreadsheets stay well-formed when a text carries characters XML cannot hold.
TEST_F(ReportWholeExport, SpreadsheetsReplaceCharactersXmlCannotCarry) {
    auto r = samples::leer();
    // U+0001 is a control character that XML 1.0 cannot carry; both sheets must show U+FFFD in its
    // place.
    memo(*band(*r, "Daten", BandKind::Data, 20), "M", QString("A") + QChar(0x01) + "B", 0, 0, 100, 20);
    r->onBuild = [](Builder& b) { b.ShowBand("Daten"); };
    r->prepare();
    const ExportBlatt erwartet{{QString("A") + QChar(0xFFFD) + "B"}};
    EXPECT_EQ(SpreadsheetMlLesen(ExcelXmlBytes(r->prepared())).blatt, erwartet);
    EXPECT_EQ(XlsxLesen(XlsxBytes(r->prepared())).blatt, erwartet);
}

// A text longer than a cell can hold is refused with a message, never cut.
TEST_F(ReportWholeExport, SpreadsheetsRefuseATextLongerThanACell) {
    auto r = samples::leer();
    // One character more than the 32767 a cell holds.
    memo(*band(*r, "Daten", BandKind::Data, 20), "M", QString(32768, QLatin1Char('x')), 0, 0, 100, 20);
    r->onBuild = [](Builder& b) { b.ShowBand("Daten"); };
    r->prepare();
    const QString text = "Ein Text des Berichts ist länger als die 32767 Zeichen, die eine Excel-Zelle aufnehmen kann.";
    for (const ExportArt art : {ExportArt::Xlsx, ExportArt::ExcelXml}) {
        const QString datei = folder->root() + "/lang." + ExportFormatVon(art).endung;
        try {
            Exportieren(art, r->prepared(), datei);
            ADD_FAILURE() << datei.toStdString();
        } catch (const Fehler& e) {
            EXPECT_EQ(e.text(), text);
        }
        // The refused export leaves no file behind.
        EXPECT_FALSE(QFile::exists(datei));
    }
    // Exactly 32767 characters fit and are kept whole.
    r->findMemo("M")->setText(QString(32767, QLatin1Char('x')));
    r->prepare();
    EXPECT_EQ(XlsxLesen(XlsxBytes(r->prepared())).blatt, (ExportBlatt{{QString(32767, QLatin1Char('x'))}}));
}

// Two memos of a row that start within one column share its cell; none is lost.
TEST_F(ReportWholeExport, MemosStartingInOneColumnShareItsCell) {
    auto r = samples::leer();
    Band* b = band(*r, "Daten", BandKind::Data, 20);
    // C starts at 103, inside B's column that starts at 100, so B and C share a cell joined by a
    // blank; the column runs from 100 to C's right edge at 203, a width of 103.
    memo(*b, "A", "links", 0, 0, 100, 20);
    memo(*b, "B", "rechts", 100, 0, 100, 20);
    memo(*b, "C", "dicht daneben", 103, 0, 100, 20);
    r->onBuild = [](Builder& bau) { bau.ShowBand("Daten"); };
    r->prepare();
    const BerichtTabelle t = BerichtAlsTabelle(r->prepared());
    ASSERT_EQ(t.zeilen.size(), 1u);
    ASSERT_EQ(t.zeilen[0].zellen.size(), 2u);
    EXPECT_EQ(t.zeilen[0].zellen[1].spalte, 1);
    EXPECT_EQ(t.zeilen[0].zellen[1].text, "rechts dicht daneben");
    ASSERT_EQ(t.spaltenBreiten.size(), 2u);
    EXPECT_NEAR(t.spaltenBreiten[0], 100, 1e-9);
    EXPECT_NEAR(t.spaltenBreiten[1], 103, 1e-9);
    EXPECT_EQ(SpreadsheetMlLesen(ExcelXmlBytes(r->prepared())).blatt, (ExportBlatt{{"links", "rechts dicht daneben"}}));
}

struct Zahlfall {
    const char* text;
    bool zahl;
    double wert;
};

TEST_F(ReportWholeExport, OnlyPlainNumbersWithTheDecimalCommaBecomeNumbers) {
    // Going by these cases: only digits with an optional minus and a decimal comma followed by
    // digits; a leading zero, a point, a blank, a plus, an exponent or 16 digits keep the text.
    const Zahlfall faelle[] = {
        {"0", true, 0},
        {"12", true, 12},
        {"1,5", true, 1.5},
        {"-0,25", true, -0.25},
        {"0,5", true, 0.5},
        {"01", false, 0},
        {"007", false, 0},
        {"1.5", false, 0},
        {"1.234", false, 0},
        {"12.03.2027", false, 0},
        {"08:15", false, 0},
        {"3 %", false, 0},
        {" 12", false, 0},
        {"12,", false, 0},
        {",5", false, 0},
        {"+3", false, 0},
        {"1e5", false, 0},
        {"", false, 0},
        {"1234567890123456", false, 0},
        {"D1", false, 0},
    };
    for (const Zahlfall& f : faelle) {
        const auto zahl = ZahlAusZelle(f.text);
        EXPECT_EQ(zahl.has_value(), f.zahl) << f.text;
        if (zahl && f.zahl) {
            EXPECT_DOUBLE_EQ(*zahl, f.wert) << f.text;
        }
    }
}

TEST_F(ReportWholeExport, RtfHasTheTextInReadingOrderWithTablesAndPageBreaks) {
    auto r = Klassenliste();
    const QString datei = folder->root() + "/liste.rtf";
    RtfExportieren(r->prepared(), datei);
    const QByteArray rtf = readFileBytes(datei);
    // Every character above ASCII must go as an escape.
    for (const char c : rtf)
        ASSERT_LT(static_cast<unsigned char>(c), 0x80) << "non-ASCII goes as escapes";
    EXPECT_TRUE(rtf.startsWith("{\\rtf1")) << rtf.left(20).toStdString();
    const QString text = RtfAlsText(rtf);
    // Each cell ends with the tab that \cell gives and each table row with a newline; title and
    // footer are single memos, so they end with \par and have no tab.
    const QString seite1 = "Klasse 10b – Jürgen Groß\nNr.\tName\tNote\tSchlüssel\t\n1\tÖztürk, Zoë\t1,5\t01\t\n"
                           "2\tWeiß {Ännchen} \\ Ludwig\t12\t007\t\nSeite 1 von 2\n";
    const QString seite2 = "Klasse 10b – Jürgen Groß\nNr.\tName\tNote\tSchlüssel\t\n"
                           "3\tMüller, Ω\t-0,25\t12.03.2027\t\n"
                           "4\tErnst\t1.234\t3 %\t\nSeite 2 von 2\n";
    EXPECT_EQ(text, seite1 + "\f" + seite2);
    // Per page one row of heads and two data rows: six table rows in all.
    EXPECT_EQ(rtf.count("\\trowd"), 6) << "a table row for each row of several memos";
    EXPECT_EQ(rtf.count("\\page"), 1);
}

TEST_F(ReportWholeExport, RtfCarriesTheFontsSizesAndBoldOfTheMemos) {
    auto r = Klassenliste();
    const QString rtf = QString::fromLatin1(RtfBytes(r->prepared()));
    // The font table's entries "{\fN\fswiss Name;}", mapped from name to number.
    const QRegularExpression schriften(R"(\{\\f(\d+)\\fswiss ([^;]*);\})");
    std::map<QString, QString> nummern;
    for (auto it = schriften.globalMatch(rtf); it.hasNext();) {
        const auto m = it.next();
        nummern[m.captured(2)] = m.captured(1);
    }
    ASSERT_EQ(nummern.size(), 2u) << rtf.toStdString();
    ASSERT_TRUE(nummern.count("Arial") && nummern.count("Courier New"));
    // The group of a text starts with its font, its size in half points and its bold.
    auto format = [&](const QString& anfang) {
        // The group opening a text: "{", its control words up to the first blank, then the text.
        const QRegularExpression g("\\{(\\\\[^ ]*) " + QRegularExpression::escape(anfang));
        return g.match(rtf).captured(1);
    };
    // \fs20 is 10 points in half points; \b marks the bold title and heads.
    EXPECT_EQ(format("Klasse 10b"), "\\f" + nummern["Arial"] + "\\fs20\\b");
    EXPECT_EQ(format("Nr."), "\\f" + nummern["Arial"] + "\\fs20\\b");
    EXPECT_EQ(format("Ernst"), "\\f" + nummern["Courier New"] + "\\fs20");
    EXPECT_EQ(format("Seite 2"), "\\f" + nummern["Arial"] + "\\fs20");
}

// One page with one memo of that text.
QByteArray RtfEinerZeile(const QString& aText) {
    // One memo wide enough for its text on one row, so the RTF holds that text once.
    auto r = samples::leer();
    memo(*band(*r, "MasterData1", BandKind::Data, 20), "MemoText", aText, 0, 0, 600, 20);
    r->onBuild = [](Builder& b) { b.ShowBand("MasterData1"); };
    r->prepare();
    return RtfBytes(r->prepared());
}

// The document declares code page 1252: its characters go as their byte, so that a
// reader without Unicode shows them too; any other keeps \uN with the nearest
// character of the code page for such a reader.
TEST_F(ReportWholeExport, RtfWritesTheCodePagesCharactersAsTheirBytes) {
    const struct {
        const char* text;
        const char* rtf;
        const char* ohneUnicode; // what a reader without Unicode shows
    } faelle[] = {
        {"ä", "\\'e4", "ä"},
        {"ö", "\\'f6", "ö"},
        {"ü", "\\'fc", "ü"},
        {"ß", "\\'df", "ß"},
        {"Ä", "\\'c4", "Ä"},
        {"€", "\\'80", "€"},
        {"“", "\\'93", "“"},
        {"ł", "\\u322l", "l"},
        {"Ł", "\\u321L", "L"},
        {"ć", "\\u263c", "c"},
        {"ǻ", "\\u507\\'e5", "å"},
        {"Ω", "\\u937?", "?"},
        // Above U+7FFF the number is negative: RTF reads it as a signed 16-bit word.
        {"가", "\\u-21504?", "?"},
        {"ｱ", "\\u-143?", "?"},
        {"Schloß Überlingen", "Schlo\\'df \\'dcberlingen", "Schloß Überlingen"},
        {"Wałęsa {ż}", "Wa\\u322l\\u281esa \\{\\u380z\\}", "Walesa {z}"},
    };
    for (const auto& f : faelle) {
        const QString text = QString::fromUtf8(f.text);
        SCOPED_TRACE(f.text);
        const QByteArray rtf = RtfEinerZeile(text);
        // The text is the whole run between the group's "\fs20 " and its "}\par".
        EXPECT_TRUE(rtf.contains(QByteArray("\\fs20 ") + f.rtf + "}\\par")) << rtf.toStdString();
        EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1252\\uc1"));
        EXPECT_EQ(RtfAlsText(rtf), text + "\n");
        EXPECT_EQ(RtfAlsText(rtf, false), QString::fromUtf8(f.ohneUnicode) + "\n");
    }
}

// Two A4 pages, the second landscape, each with a black square and a blue one.
std::unique_ptr<Report> ZweiBildseiten();

// A page of another orientation starts a section with its own paper.
TEST_F(ReportWholeExport, RtfGivesAPageOfAnotherOrientationItsOwnSection) {
    auto r = ZweiBildseiten();
    const QByteArray rtf = RtfBytes(r->prepared());
    EXPECT_EQ(RtfAlsText(rtf), "Seite\n\fSeite\n");
    // A4 portrait in twips: 210 mm is 210 / 25.4 × 1440 ≈ 11906, 297 mm ≈ 16838.
    EXPECT_TRUE(rtf.contains("\\paperw11906\\paperh16838\\margl")) << rtf.toStdString();
    // The landscape page starts a new section with width and height swapped.
    EXPECT_TRUE(rtf.contains("\\sect\\sectd\\pgwsxn16838\\pghsxn11906\\lndscpsxn\n")) << rtf.toStdString();
    // The section break stands in for the page break.
    EXPECT_FALSE(rtf.contains("\\page"));
}

struct Bildfall {
    ExportArt art;
    const char* endung;
    // The format name QImageReader reports for the written file.
    QByteArray leserFormat;
};

std::unique_ptr<Report> ZweiBildseiten() {
    auto r = samples::leer();
    auto zweite = std::make_unique<Page>();
    zweite->name = "Page2";
    // A second template page, landscape, so the pages differ in size.
    zweite->orientation = Orientation::Landscape;
    r->pages.push_back(std::move(zweite));
    for (int s = 0; s < 2; ++s) {
        Band* b = band(*r, QString("Daten%1").arg(s), BandKind::Data, 100, s);
        auto schwarz = std::make_unique<Shape>();
        schwarz->name = QString("Schwarz%1").arg(s);
        schwarz->setRect(QRectF(0, 0, 96, 96));
        schwarz->editStyle().fillColor = clBlack;
        b->add(std::move(schwarz));
        auto blau = std::make_unique<Shape>();
        blau->name = QString("Blau%1").arg(s);
        blau->setRect(QRectF(200, 0, 96, 96));
        blau->editStyle().fillColor = TColor(0xFF0000); // BGR: blue
        // The blue square has no frame; the black one keeps its default frame.
        blau->editStyle().frameWidth = 0;
        b->add(std::move(blau));
        memo(*b, QString("Text%1").arg(s), "Seite", 400, 0, 200, 20);
    }
    // The build runs once per template page.
    r->onBuild = [](Builder& b) { b.ShowBand(b.templatePage().name == "Page1" ? "Daten0" : "Daten1"); };
    r->prepare();
    return r;
}

TEST_F(ReportWholeExport, PicturesAreAFilePerPageAtTheirSizeInEveryFormat) {
    const Bildfall faelle[] = {{ExportArt::Png, "png", "png"},
                               {ExportArt::Bmp, "bmp", "bmp"},
                               {ExportArt::Jpeg, "jpg", "jpeg"},
                               {ExportArt::Tiff, "tif", "tiff"},
                               {ExportArt::Gif, "gif", "gif"}};
    auto r = ZweiBildseiten();
    ASSERT_EQ(r->prepared().pageCount(), 2);
    // 10 mm margins at 150 dpi: the squares start at 59 pixels.
    const int rand = 59;
    for (const Bildfall& f : faelle) {
        SCOPED_TRACE(f.endung);
        const QString datei = folder->root() + "/bild." + f.endung;
        ASSERT_EQ(ArtNachEndung(datei), f.art);
        Exportieren(f.art, r->prepared(), datei);
        const QStringList dateien{datei, folder->root() + "/bild_2." + f.endung};
        // ExportDateien gives the same names the export wrote, one per page.
        EXPECT_EQ(ExportDateien(f.art, datei, 2), dateien);
        EXPECT_FALSE(QFile::exists(folder->root() + "/bild_3." + f.endung));
        const QSize groessen[] = {{1240, 1754}, {1754, 1240}};
        for (int s = 0; s < 2; ++s) {
            QImageReader leser(dateien.at(s));
            EXPECT_EQ(leser.format(), f.leserFormat);
            const QImage bild = leser.read();
            ASSERT_FALSE(bild.isNull()) << leser.errorString().toStdString();
            EXPECT_EQ(bild.size(), groessen[s]);
            // Points 75 pixels in from the margin, inside the black square, inside the blue one,
            // and well below both on white paper.
            const QColor schwarz = bild.pixelColor(rand + 75, rand + 75);
            const QColor blau = bild.pixelColor(rand + 375, rand + 75);
            const QColor weiss = bild.pixelColor(rand + 75, rand + 400);
            // The bounds leave room for JPEG's loss and GIF's palette.
            EXPECT_LT(schwarz.red() + schwarz.green() + schwarz.blue(), 30);
            EXPECT_GT(blau.blue(), 225);
            EXPECT_LT(blau.red() + blau.green(), 30);
            EXPECT_GT(weiss.red() + weiss.green() + weiss.blue(), 740);
        }
    }
}

TEST_F(ReportWholeExport, APictureExportThatFailsOnAPageLeavesNoPage) {
    auto r = ZweiBildseiten();
    for (const char* endung : {"bmp", "jpg", "tif", "gif"}) {
        const QString datei = folder->root() + "/teil." + endung;
        // The second page's file cannot be written: a folder stands in its place.
        ASSERT_TRUE(QDir().mkpath(folder->root() + "/teil_2." + endung));
        try {
            Exportieren(ArtNachEndung(datei), r->prepared(), datei);
            ADD_FAILURE() << endung;
        } catch (const Fehler& e) {
            // The message names the second page's file, the one that could not be written.
            EXPECT_EQ(e.text(), SchreibFehlerText(folder->root() + "/teil_2." + endung));
        }
        // The first page's file must be gone as well.
        EXPECT_FALSE(QFile::exists(datei)) << endung;
    }
}

// The fixed palette keeps black, white and the pure colours exactly and the greys
// of letter edges within a few steps.
TEST_F(ReportWholeExport, GifKeepsBlackWhiteGreysAndPureColours) {
    const QColor farben[] = {Qt::black,
                             Qt::white,
                             Qt::red,
                             Qt::blue,
                             QColor(0, 153, 0),
                             QColor(128, 128, 128),
                             QColor(200, 200, 200),
                             QColor(37, 37, 37),
                             QColor(245, 245, 245)};
    // Nine columns, each one colour, three rows high.
    QImage bild(int(std::size(farben)), 3, QImage::Format_RGB32);
    for (int x = 0; x < bild.width(); ++x)
        for (int y = 0; y < 3; ++y)
            bild.setPixelColor(x, y, farben[x]);
    QByteArray gif = GifBytes(bild);
    QBuffer puffer(&gif);
    QImageReader leser(&puffer, "gif");
    const QImage zurueck = leser.read();
    ASSERT_EQ(zurueck.size(), bild.size()) << leser.errorString().toStdString();
    for (int x = 0; x < bild.width(); ++x) {
        // The middle row is read back, away from the image's top and bottom edges.
        const QColor c = zurueck.pixelColor(x, 1);
        const int fehler = std::abs(c.red() - farben[x].red()) + std::abs(c.green() - farben[x].green()) +
                           std::abs(c.blue() - farben[x].blue());
        // The summed difference of the three channels may be at most 12.
        EXPECT_LE(fehler, 12) << x << " " << c.name().toStdString();
    }
}

TEST_F(ReportWholeExport, TheFormatTableNamesEveryExportOnceWithItsEndings) {
    // The ending decides regardless of case; only the last ending counts, and an unknown or
    // missing one gives Pdf.
    const std::pair<const char*, ExportArt> faelle[] = {
        {"a.pdf", ExportArt::Pdf},   {"a.PNG", ExportArt::Png},      {"a.htm", ExportArt::Html},
        {"a.html", ExportArt::Html}, {"a.txt", ExportArt::Text},     {"a.csv", ExportArt::Csv},
        {"a.xlsx", ExportArt::Xlsx}, {"a.xml", ExportArt::ExcelXml}, {"a.rtf", ExportArt::Rtf},
        {"a.bmp", ExportArt::Bmp},   {"a.jpg", ExportArt::Jpeg},     {"a.JPEG", ExportArt::Jpeg},
        {"a.tif", ExportArt::Tiff},  {"a.tiff", ExportArt::Tiff},    {"a.gif", ExportArt::Gif},
        {"a.doc", ExportArt::Pdf},   {"ohne", ExportArt::Pdf},       {"x.gif.txt", ExportArt::Text},
    };
    for (const auto& [datei, art] : faelle)
        EXPECT_EQ(int(ArtNachEndung(datei)), int(art)) << datei;
    // Twelve formats, each with one filter entry.
    EXPECT_EQ(ExportFormate().size(), 12u);
    EXPECT_EQ(ExportFilter().size(), 12);
    for (const ExportFormat& f : ExportFormate()) {
        // The lookup by kind returns the very entry of the table, not a copy.
        EXPECT_EQ(&ExportFormatVon(f.art), &f) << f.name.toStdString();
        EXPECT_EQ(ArtNachEndung("x." + f.endung), f.art) << f.name.toStdString();
        // The filter lists the ending, followed by ")" or by a blank before the next one.
        EXPECT_TRUE(f.filter.contains("*." + f.endung + ")") || f.filter.contains("*." + f.endung + " "));
    }
}

// The per-user folder as start-up sets it.
class ReportWholeExportMail : public ProgramFolderTest {
protected:
    void SetUp() override {
        ProgramFolderTest::SetUp();
        // The user name goes into the test environment before the paths are reset and read, so the
        // per-user folder is derived from it.
        folder->environment.variables.insert(QStringLiteral("USERNAME"), QStringLiteral("lehrer"));
        PfadeZuruecksetzen();
        ModulPfadeEinlesen(true);
        ASSERT_FALSE(PfadLokal.isEmpty());
    }
    void TearDown() override {
        // Reset again so later tests do not see this user's paths.
        PfadeZuruecksetzen();
        ProgramFolderTest::TearDown();
    }
};

TEST_F(ReportWholeExportMail, TheFileGoesIntoTheMailFolderAndToTheMailProgram) {
    auto r = Klassenliste();
    // Returns the files it wrote: here the one .xlsx named after the title in the Mail folder.
    const QStringList dateien = PerEMailSenden(ExportArt::Xlsx, r->prepared(), "Klassenliste 10b");
    const QString datei = PfadLokal + "/Mail/Klassenliste 10b.xlsx";
    EXPECT_EQ(dateien, QStringList{datei});
    EXPECT_EQ(XlsxLesen(readFileBytes(datei)).blatt, ErwartetesBlatt());
    ASSERT_EQ(folder->shell.calls.size(), 1);
    EXPECT_EQ(folder->shell.calls[0].verb, "start");
    EXPECT_EQ(folder->shell.calls[0].target, "xdg-email");
    // The mail program is started once with the file to attach.
    EXPECT_EQ(folder->shell.calls[0].arguments, (QStringList{"--attach", datei}));
}

TEST_F(ReportWholeExportMail, PicturesAttachEveryPage) {
    auto r = ZweiBildseiten();
    PerEMailSenden(ExportArt::Gif, r->prepared(), "Plan");
    const QString erste = PfadLokal + "/Mail/Plan.gif";
    const QString zweite = PfadLokal + "/Mail/Plan_2.gif";
    ASSERT_EQ(folder->shell.calls.size(), 1);
    // A picture export attaches each page's file with its own "--attach".
    EXPECT_EQ(folder->shell.calls[0].arguments, (QStringList{"--attach", erste, "--attach", zweite}));
    EXPECT_TRUE(QImageReader(zweite).canRead());
}

TEST_F(ReportWholeExportMail, WithoutAMailProgramTheMessageSaysWhereTheFileStays) {
    auto r = Klassenliste();
    // The shell fails to start the mail program.
    folder->shell.succeed = false;
    const QString datei = PfadLokal + "/Mail/Liste.rtf";
    QStringList meldungen;
    PerEMailSenden(ExportArt::Rtf, r->prepared(), "Liste", [&](const QString& m) { meldungen << m; });
    EXPECT_EQ(meldungen, QStringList{QStringLiteral("Es wurde kein E-Mail-Programm gefunden (xdg-email). Der Bericht "
                                                    "wurde als \"%1\" gespeichert und kann von Hand angehängt werden.")
                                         .arg(datei)});
    // The file stays in the Mail folder with the full RTF, as the message says.
    EXPECT_EQ(readFileBytes(datei), RtfBytes(r->prepared()));
}

TEST_F(ReportWholeExportMail, ANameNeverLeavesTheMailFolder) {
    // Separators and reserved characters become "_" and a newline too; "..", blanks or nothing
    // give "Bericht"; "../../etc/passwd" gives "_.._etc_passwd".
    const std::pair<const char*, const char*> faelle[] = {
        {"Kursliste", "Kursliste"},
        {"../../etc/passwd", "_.._etc_passwd"},
        {"a/b\\c:d*e?f\"g<h>i|j", "a_b_c_d_e_f_g_h_i_j"},
        {"..", "Bericht"},
        {"  ", "Bericht"},
        {"", "Bericht"},
        {"Prüfungsplan (Q2), Teil 1", "Prüfungsplan (Q2), Teil 1"},
        {"Zeile\nzwei", "Zeile_zwei"},
    };
    for (const auto& [name, erwartet] : faelle)
        EXPECT_EQ(BerichtDateiname(QString::fromUtf8(name)), QString::fromUtf8(erwartet)) << name;
    auto r = Klassenliste();
    const QStringList dateien = PerEMailSenden(ExportArt::Text, r->prepared(), "../../boese");
    ASSERT_EQ(dateien.size(), 1);
    // Even a name climbing out with "../" ends up directly in the Mail folder.
    EXPECT_EQ(QFileInfo(dateien[0]).absolutePath(), QFileInfo(PfadLokal + "/Mail").absoluteFilePath());
}

} // namespace
