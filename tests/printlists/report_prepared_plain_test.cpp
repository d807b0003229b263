// Prepared reports are read by a plain reader of exactly the writer's XML and,
// where a text leaves that form, by Qt's stream reader. Both must read every text
// alike: the same pages from the same content in other XML forms, and the same
// refusal, word for word, of a damaged text.
#include "tests/printlists/report_samples.h"

#include "foundation/core/error.h"
#include "foundation/core/random_generator.h"
#include "printlists/report/prepared_file.h"

#include <QBuffer>
#include <QImage>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace report;

// Checks that the plain reader and Qt's stream reader read prepared report texts alike.
// BerichtSchlicht tells which reader takes a text, and BerichtAusText reads it. The sample report
// from PlBericht is written with BerichtText and reshaped by each entry of kPlFormen. It must then
// read back to the same description and be written again to the same bytes. Hand-built texts in
// kPlFaelle and seeded damages of the sample are each read as given and in PlStromform, and the
// two outcomes, pages or message, must be equal. PlStromform, PlSeite and the sweep's filter all
// rely on this exact declaration.
const QByteArray kPlDeklaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";

// The same declaration in single quotes, of the same length: the plain reader
// leaves such a text to the stream reader, and any fault stays at its line and
// column.
QByteArray PlStromform(QByteArray text) {
    // A failed check marks the test as failed but does not stop the replacement, so the comparison
    // that follows still runs on whatever text results.
    EXPECT_TRUE(text.startsWith(kPlDeklaration));
    // Both declarations have the same byte count, so every later byte keeps its offset and a
    // refusal can name the same line and column in both forms.
    return text.replace(0, kPlDeklaration.size(), "<?xml version='1.0' encoding='UTF-8'?>");
}

// Characters that the writer's form would drop or hide, made visible.
QString PlSichtbar(const QString& s) {
    QString ergebnis;
    for (const QChar c : s) {
        if (c.unicode() < 0x20 || c.isSurrogate())
            ergebnis += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else
            ergebnis += c;
    }
    return ergebnis;
}

// Everything read: the report written again, and the texts with every character.
std::string PlBeschreibung(const PreparedReport& b) {
    // One line for the name, one per outline text, then one per object. Objects that alsMemo does
    // not yield as a memo show only their name.
    QString s = PlSichtbar(b.name) + QLatin1Char('\n');
    for (const OutlineEntry& e : b.outline)
        s += PlSichtbar(e.text) + QLatin1Char('\n');
    for (const PreparedPage& p : b.pages) {
        for (const auto& o : p.objects) {
            s += PlSichtbar(o->name) + QLatin1Char(' ');
            if (const Memo* m = alsMemo(o.get()))
                s += PlSichtbar(m->text()) + QLatin1Char(' ') + PlSichtbar(m->font.family);
            s += QLatin1Char('\n');
        }
    }
    // Writing the report again can throw. The message then becomes part of the description, so two
    // reports that both fail to write compare equal only if they fail with the same words.
    try {
        return s.toStdString() + BerichtText(b).toStdString();
    } catch (const Fehler& e) {
        return s.toStdString() + "nicht gespeichert: " + e.text().toStdString();
    }
}

// What opening the text gives: the report read, or the message of the refusal.
std::string PlErgebnis(const QByteArray& text) {
    try {
        // Both readers must be given the same file name, because it appears in the refusal
        // messages compared here and in the limits test.
        return "gelesen\n" + PlBeschreibung(BerichtAusText(text, QStringLiteral("t.tpr")));
    } catch (const Fehler& e) {
        return "Fehler: " + e.text().toStdString();
    }
}

// Builds an 8 by 4 dark blue image and saves it as PNG into a byte array in memory. PlBericht
// checks that the picture accepts these bytes.
QByteArray PlPng() {
    QImage bild(8, 4, QImage::Format_RGB32);
    bild.fill(Qt::darkBlue);
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    bild.save(&puffer, "PNG");
    return daten;
}

// The page takes ownership through the unique_ptr. The returned raw pointer stays valid after
// later push_backs, because moving a unique_ptr does not move the object it points to.
template <class T> T* PlObjekt(PreparedPage& p, const QString& name, QRectF ort) {
    auto o = std::make_unique<T>();
    o->name = name;
    o->setRect(ort);
    T* zeiger = o.get();
    p.objects.push_back(std::move(o));
    return zeiger;
}

// Two pages with every kind of object, values away from their defaults, and texts
// with what XML must escape: markup characters, quotes, umlauts, a character beyond
// 16 bits, tabs, spaces at the ends and an empty line.
PreparedReport PlBericht() {
    PreparedReport r;
    // The name carries markup characters, both kinds of quotes and an umlaut, so that attribute
    // escaping is exercised.
    r.name = QStringLiteral("Kurse <5a> & \"Gäste\" 'neu'");
    r.outline = {{QStringLiteral("Gruppe A & B"), 0, 0},
                 {QStringLiteral("Müller, Anna"), 0, 1},
                 {QStringLiteral("Anhang <x>"), 1, 0}};
    PreparedPage& p = r.pages.emplace_back();
    // The second page has the two values swapped, and the test later compares that page's size
    // after reading. The long fractions must survive being written and read for the rewritten text
    // to match byte for byte.
    p.size = QSizeF(793.7007874015748, 1122.5196850393702);
    Memo* kopf = PlObjekt<Memo>(p, QStringLiteral("MemoTitel"), QRectF(37.8, 37.8, 400, 24));
    kopf->setText(QStringLiteral("Liste \"Kurse\" & <Räume> – 'A'"));
    kopf->font = FontSpec{QStringLiteral("DejaVu Sans"), 14, true, false, true};
    Memo* zeilen = PlObjekt<Memo>(p, QStringLiteral("MemoName"), QRectF(37.8, 70.5, 200, 60));
    // Contains leading and trailing spaces, a tab, an empty line, a character beyond 16 bits and
    // "]]  >". The spaces keep "]]  >" from being the CDATA end "]]>".
    zeilen->setText(QStringLiteral("  eins\t1  \n\nzwei 😀 ü ]]  > \nda"));
    zeilen->textColor = 0x0000FF;
    zeilen->fillColor = 0xE0FFE0;
    zeilen->frameSides = FrameLeft | FrameBottom;
    zeilen->frameWidth = 1.5;
    zeilen->frameColor = 0x00FF00;
    zeilen->hAlign = HAlign::Center;
    zeilen->vAlign = VAlign::Bottom;
    zeilen->wordWrap = false;
    zeilen->gap = 3.25;
    zeilen->visible = false;
    PlObjekt<Memo>(p, QStringLiteral("MemoLeer"), QRectF(0, 0, 10, 10));
    p.bands.push_back({BandKind::PageHeader, QStringLiteral("PageHeader1"), 0, 1});
    p.bands.push_back({BandKind::Data, QStringLiteral("Master<Data>1"), 1, 2});
    PreparedPage& quer = r.pages.emplace_back();
    quer.size = QSizeF(1122.5196850393702, 793.7007874015748);
    // The negative height goes through writing and reading like every other value.
    Line* linie = PlObjekt<Line>(quer, QStringLiteral("Linie"), QRectF(10, 100, 300, -20));
    linie->setPenWidth(2.5);
    linie->color = 0x800000;
    Shape* form = PlObjekt<Shape>(quer, QStringLiteral("Form"), QRectF(250, 10, 80, 40));
    form->shape = ShapeKind::Ellipse;
    form->frameWidth = 2;
    form->fillColor = 0xFFFF00;
    Picture* bild = PlObjekt<Picture>(quer, QStringLiteral("Bild"), QRectF(350, 10, 120, 80));
    bild->keepAspect = false;
    EXPECT_TRUE(bild->setData(PlPng()));
    quer.bands.push_back({BandKind::Data, QStringLiteral("Alles"), 0, 3});
    return r;
}

// ---- the same content in other XML forms

// Each start tag of the writer's text rebuilt from its name and attributes.
QByteArray PlStartTags(const QByteArray& text,
                       const std::function<QString(const QString&, QStringList, const QString&)>& aTag) {
    // Matches start tags and empty-element tags whose attributes are double-quoted; the three
    // captures are the name, the attribute run and the optional slash. End tags, the declaration
    // and comments do not match. A ">" inside a quoted value stays within [^"]*.
    static const QRegularExpression tag(QStringLiteral(R"(<([A-Za-z]+)((?:\s+[A-Za-z]+="[^"]*")*)\s*(/?)>)"));
    static const QRegularExpression attribut(QStringLiteral(R"(([A-Za-z]+="[^"]*"))"));
    const QString alt = QString::fromUtf8(text);
    QString neu;
    qsizetype bis = 0;
    // The variable bis marks the end of the previous match, so the text between tags is copied
    // unchanged and only the tags themselves are rebuilt.
    for (auto treffer = tag.globalMatch(alt); treffer.hasNext();) {
        const auto t = treffer.next();
        QStringList attribute;
        for (auto a = attribut.globalMatch(t.captured(2)); a.hasNext();)
            attribute.append(a.next().captured(1));
        neu += alt.mid(bis, t.capturedStart() - bis) + aTag(t.captured(1), attribute, t.captured(3));
        bis = t.capturedEnd();
    }
    return (neu + alt.mid(bis)).toUtf8();
}

// Example: "memo" with attributes name="M" and left="1" and leer "/" gives <memo name="M"
// left="1"/>. With no attributes, no space is added after the name.
QString PlTag(const QString& name, const QStringList& attribute, const QString& leer) {
    return QLatin1Char('<') + name + (attribute.isEmpty() ? QString() : QLatin1Char(' ') + attribute.join(' ')) + leer +
           QLatin1Char('>');
}

// 'e' and 'a' written as character references, outside the references there are.
QString PlBezuege(const QString& text) {
    QString ergebnis;
    bool inBezug = false;
    for (const QChar c : text) {
        // The flag turns on at "&" and stays on up to the ";", which turns it off again. So
        // "&amp;" passes through untouched, while "name" becomes "n&#x61;m&#101;".
        inBezug = (inBezug && c != QLatin1Char(';')) || c == QLatin1Char('&');
        if (!inBezug && c == QLatin1Char('e'))
            ergebnis += QStringLiteral("&#101;");
        else if (!inBezug && c == QLatin1Char('a'))
            ergebnis += QStringLiteral("&#x61;");
        else
            ergebnis += c;
    }
    return ergebnis;
}

// The name doubles as the test's name suffix. schlicht is the value BerichtSchlicht must return
// for the reshaped text.
struct PlForm {
    const char* name;
    std::function<QByteArray(const QByteArray&)> umformen;
    bool schlicht; // still the form the plain reader reads
};

const PlForm kPlFormen[] = {
    {"wie_geschrieben", [](const QByteArray& t) { return t; }, true},
    {"einfache_anfuehrungszeichen",
     [](const QByteArray& t) {
         // Each value is cut out between the quotes: for left="1", gleich is 4 and mid(6, 1) gives
         // "1". Apostrophes inside a value become &apos; before the value is put in single quotes.
         return PlStartTags(t, [](const QString& name, QStringList attribute, const QString& leer) {
             for (QString& a : attribute) {
                 const qsizetype gleich = a.indexOf(QLatin1Char('='));
                 QString wert = a.mid(gleich + 2, a.size() - gleich - 3);
                 wert.replace(QLatin1Char('\''), QStringLiteral("&apos;"));
                 a = a.left(gleich) + QStringLiteral("='") + wert + QLatin1Char('\'');
             }
             return PlTag(name, attribute, leer);
         });
     },
     false},
    {"andere_reihenfolge",
     [](const QByteArray& t) {
         // Only the order of the attributes changes. The plain reader still takes this text and
         // must not depend on that order.
         return PlStartTags(t, [](const QString& name, QStringList attribute, const QString& leer) {
             std::reverse(attribute.begin(), attribute.end());
             return PlTag(name, attribute, leer);
         });
     },
     true},
    {"leerraum_in_den_tags",
     [](const QByteArray& t) {
         return PlStartTags(t, [](const QString& name, QStringList attribute, const QString& leer) {
             for (QString& a : attribute)
                 a.replace(QRegularExpression(QStringLiteral("^([A-Za-z]+)=")), QStringLiteral("\\1 =\t"));
             return QLatin1Char('<') + name + QStringLiteral("\n\t") + attribute.join(QStringLiteral("\r\n ")) +
                    QLatin1Char(' ') + leer + QLatin1Char('>');
         });
     },
     true},
    {"kommentare",
     [](const QByteArray& t) {
         QByteArray k = t;
         // A comment before each page and one before the root's end tag make the plain reader hand
         // the text to the stream reader.
         k.replace("<page ", "<!-- Seite -->\n<page ");
         return k.replace("</preparedReport>", "<!-- Ende --></preparedReport>");
     },
     false},
    {"zeichenbezuege",
     [](const QByteArray& t) {
         QByteArray mitBezuegen = PlStartTags(t, [](const QString& name, QStringList attribute, const QString& leer) {
             for (QString& a : attribute) {
                 const qsizetype gleich = a.indexOf(QLatin1Char('='));
                 // The kept prefix is the name plus =" so only the value and its closing quote
                 // pass through PlBezuege. The quote is neither "e" nor "a" and is left as it is.
                 a = a.left(gleich + 2) + PlBezuege(a.mid(gleich + 2));
             }
             return PlTag(name, attribute, leer);
         });
         // And the texts between the tags.
         static const QRegularExpression text(QStringLiteral(">([^<]*[^<\\s][^<]*)<"));
         QString s = QString::fromUtf8(mitBezuegen);
         QString neu;
         qsizetype bis = 0;
         for (auto treffer = text.globalMatch(s); treffer.hasNext();) {
             const auto m = treffer.next();
             // Only capture 1 is rewritten; the > before it and the < after it are copied through
             // as part of the surrounding text.
             neu += s.mid(bis, m.capturedStart(1) - bis) + PlBezuege(m.captured(1));
             bis = m.capturedEnd(1);
         }
         return (neu + s.mid(bis)).toUtf8();
     },
     true},
    {"zeilenenden_crlf", [](const QByteArray& t) { return QByteArray(t).replace("\n", "\r\n"); }, true},
    {"ohne_deklaration", [](const QByteArray& t) { return t.mid(t.indexOf('\n') + 1); }, true},
    {"leere_elemente_ausgeschrieben",
     [](const QByteArray& t) {
         return PlStartTags(t, [](const QString& name, QStringList attribute, const QString& leer) {
             // An empty-element tag such as <x/> becomes <x></x>. Tags without a slash are rebuilt
             // unchanged.
             return leer.isEmpty() ? PlTag(name, attribute, leer)
                                   : PlTag(name, attribute, QString()) + QStringLiteral("</") + name + QLatin1Char('>');
         });
     },
     true},
};

class ReportPreparedFileForms : public ::testing::TestWithParam<PlForm> {};

TEST_P(ReportPreparedFileForms, OpenToThePagesTheWriterWrote) {
    const PreparedReport vorher = PlBericht();
    const QByteArray geschrieben = BerichtText(vorher);
    const QByteArray text = GetParam().umformen(geschrieben);
    // Every form except the text as written must really change the text, or that case would test
    // nothing.
    if (GetParam().name != std::string("wie_geschrieben")) {
        ASSERT_NE(text, geschrieben);
    }
    // Which of the two readers read it.
    EXPECT_EQ(BerichtSchlicht(text), GetParam().schlicht);

    const PreparedReport nachher = BerichtAusText(text, QStringLiteral("t.tpr"));
    EXPECT_EQ(PlBeschreibung(nachher), PlBeschreibung(vorher));
    EXPECT_EQ(nachher.outline, vorher.outline);
    ASSERT_EQ(nachher.pageCount(), 2);
    EXPECT_EQ(nachher.pages[1].size, vorher.pages[1].size);
    // Written again, it is the writer's text to the byte.
    EXPECT_EQ(BerichtText(nachher), geschrieben);
}

// Each case is named after its form's name, so the names stay letters and underscores as the test
// names require.
INSTANTIATE_TEST_SUITE_P(Formen, ReportPreparedFileForms, ::testing::ValuesIn(kPlFormen),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- small texts: read alike by both readers

QByteArray PlSeite(const QByteArray& inhalt, const QByteArray& seite = "width=\"100\" height=\"50\"") {
    // Wraps the content in the declaration, a root of version 1 and a single page. By default the
    // page is 100 wide and 50 high.
    return kPlDeklaration + "\n<preparedReport version=\"1\">\n <page " + seite + ">" + inhalt +
           "</page>\n</preparedReport>\n";
}

QByteArray PlMemo(const QByteArray& text, const QByteArray& attribute = {}) {
    // The extra attributes are appended straight after height="20", so each must begin with a
    // space.
    return "<memo name=\"M\" left=\"1\" top=\"2\" width=\"30\" height=\"20\"" + attribute + "><text>" + text +
           "</text></memo>";
}

struct PlFall {
    const char* name;
    QByteArray text;
    bool schlicht;
};

// For example, PlAttribute(2) gives <line a1="1" a2="1"/>. The cases built with 20 and 21
// attributes lie on either side of the count at which the plain reader hands a text over.
QByteArray PlAttribute(int n) {
    QByteArray text = "<line";
    for (int i = 1; i <= n; ++i)
        text += " a" + QByteArray::number(i) + "=\"1\"";
    return text + "/>";
}

// For example, PlTief(2) gives <text><text>x</text></text>. The case built with 17 levels, placed
// inside a memo's text, is left to the stream reader.
QByteArray PlTief(int n) {
    return QByteArray("<text>").repeated(n) + "x" + QByteArray("</text>").repeated(n);
}

// Each case names the reader BerichtSchlicht must choose. The refusals in the middle group are
// still read to the end by the plain reader, so its messages must match the stream reader's word
// for word.
const PlFall kPlFaelle[] = {
    // read by the plain reader
    {"memo", PlSeite(PlMemo("Müller")), true},
    {"benannte_bezuege", PlSeite(PlMemo("&lt;&gt;&amp;&apos;&quot;", " font=\"A&amp;B &quot;C&quot;\"")), true},
    {"zeichenbezuege", PlSeite(PlMemo("&#65;&#x42;&#x00043;&#0068;&#x1F600;&#xFFFD;&#x10FFFF;")), true},
    {"steuerzeichen_als_bezug", PlSeite(PlMemo("a&#9;b&#13;c&#10;d")), true},
    {"bezug_im_namen", PlSeite(PlMemo("x", "").replace("name=\"M\"", "name=\"&#77;&#x4D;\"")), true},
    {"nur_leerraum", PlSeite(PlMemo(" \t\n ")), true},
    {"leerzeichen_als_bezug", PlSeite(PlMemo(" &#32; ")), true},
    {"leerraum_mit_crlf", PlSeite(PlMemo("\r\n ")), true},
    {"zeilenumbruch_im_text", PlSeite(PlMemo("a\nb")), true},
    {"tabulator_im_text", PlSeite(PlMemo("a\tb")), true},
    {"spitze_klammer_im_wert", PlSeite(PlMemo("a > b", " font=\"a>b\"")), true},
    {"klammern_ohne_cdata_ende", PlSeite(PlMemo("]] ]>")), true},
    {"nichtzeichen_ausserhalb_ffff", PlSeite(PlMemo("\xEF\xB7\x90 \xF0\x9F\xBF\xBE \xF4\x8F\xBF\xBF")), true},
    {"zwanzig_attribute", PlSeite(PlAttribute(20)), true},
    {"text_zwischen_objekten", PlSeite("Text" + PlMemo("x") + "mehr"), true},
    {"gemischter_text", PlSeite(PlMemo("a<b/>c").replace("<b/>", "</text><text>")), true},
    {"text_im_text_und_kind", PlSeite(PlMemo("a<x/>b")), true},
    // refusals the plain reader reads up to the end
    {"unbekanntes_element", PlSeite("<chart/>"), true},
    {"seite_ohne_flaeche", PlSeite(PlMemo("x"), "width=\"0\" height=\"1\""), true},
    {"ablehnung_und_danach_alles_schlicht", PlSeite("<chart/>" + PlMemo("x")), true},
    {"nicht_ganz", PlSeite("<band name=\"B\" kind=\"data\" first=\"0.5\" count=\"0\"/>"), true},
    {"keine_zahl_mit_bezug", PlSeite(PlMemo("x", "").replace("left=\"1\"", "left=\"&#49;x\"")), true},
    {"zahl_mit_bezug", PlSeite(PlMemo("x", "").replace("left=\"1\"", "left=\"&#49;&#46;5\"")), true},
    {"zahl_mit_exponent", PlSeite(PlMemo("x", "").replace("left=\"1\"", "left=\"1e1\"")), true},
    {"zu_tief", PlSeite(PlMemo(PlTief(17))), false},
    // left to the stream reader
    {"cdata_ende_im_text", PlSeite(PlMemo("a]]>b")), false},
    {"bezug_auf_null", PlSeite(PlMemo("&#0;")), false},
    {"bezug_auf_surrogat", PlSeite(PlMemo("&#xD800;")), false},
    {"bezug_auf_fffe", PlSeite(PlMemo("&#xFFFE;")), false},
    {"bezug_zu_gross", PlSeite(PlMemo("&#x110000;")), false},
    {"bezug_gross_x", PlSeite(PlMemo("&#X41;")), false},
    {"bezug_ohne_ziffer", PlSeite(PlMemo("&#;")), false},
    {"bezug_ohne_semikolon", PlSeite(PlMemo("&amp x")), false},
    {"unbekannte_entitaet", PlSeite(PlMemo("&AMP;")), false},
    {"kaufmanns_und_allein", PlSeite(PlMemo("a & b")), false},
    {"cr_im_text", PlSeite(PlMemo("a\r\nb")), false},
    {"tabulator_im_wert", PlSeite(PlMemo("x", " font=\"a\tb\"")), false},
    {"zeilenumbruch_im_wert", PlSeite(PlMemo("x", " font=\"a\nb\"")), false},
    {"steuerzeichen_im_text", PlSeite(PlMemo("a\x01")), false},
    {"steuerzeichen_im_wert", PlSeite(PlMemo("x", " font=\"a\x1F\"")), false},
    {"klammer_im_wert", PlSeite(PlMemo("x", " font=\"a<b\"")), false},
    {"fffe_als_utf8", PlSeite(PlMemo("\xEF\xBF\xBE")), false},
    {"ffff_als_utf8", PlSeite(PlMemo("x", " font=\"\xEF\xBF\xBF\"")), false},
    {"surrogat_als_utf8", PlSeite(PlMemo("\xED\xA0\x80")), false},
    {"ueberlang", PlSeite(PlMemo("\xC0\xAF")), false},
    {"abgebrochenes_utf8", PlSeite(PlMemo("\xC3")), false},
    {"latin1", PlSeite(PlMemo("M\xFCller")), false},
    {"attribut_doppelt", PlSeite(PlMemo("x", " font=\"A\" font=\"B\"")), false},
    {"attribut_ohne_abstand", PlSeite(PlMemo("x", " font=\"A\"bold=\"true\"")), false},
    {"attribut_ohne_wert", PlSeite(PlMemo("x", " bold")), false},
    {"einfache_anfuehrungszeichen", PlSeite(PlMemo("x", " font='A'")), false},
    {"schraegstrich_mit_abstand", PlSeite("<line name=\"L\"/ >"), false},
    {"endtag_mit_abstand", PlSeite(PlMemo("x").replace("</memo>", "</ memo>")), false},
    {"endtag_falsch", PlSeite(PlMemo("x").replace("</memo>", "</memu>")), false},
    {"doppelpunkt_im_namen", PlSeite("<x:line/>"), false},
    {"umlaut_im_namen", PlSeite("<l\xC3\xA4nge/>"), false},
    {"einundzwanzig_attribute", PlSeite(PlAttribute(21)), false},
    {"ablehnung_und_danach_einundzwanzig_attribute", PlSeite("<chart/>" + PlAttribute(21)), false},
    {"ablehnung_und_danach_kaputt", PlSeite("<chart/>" + PlMemo("a]]>b")), false},
    {"ablehnung_und_danach_kommentar", PlSeite("<chart/><!-- x -->"), false},
    {"abgeschnitten", PlSeite(PlMemo("x")).chopped(10), false},
    {"nach_der_wurzel_ein_element", PlSeite(PlMemo("x")) + "<x/>", false},
    {"nach_der_wurzel_text", PlSeite(PlMemo("x")) + "x", false},
    {"vor_der_wurzel_text", PlSeite(PlMemo("x")).replace("\n<preparedReport", "x<preparedReport"), false},
    {"keine_wurzel", kPlDeklaration + "\n", false},
    {"kommentar", PlSeite("<!-- x -->" + PlMemo("x")), false},
    {"verarbeitungsanweisung", PlSeite("<?pi x?>"), false},
    {"cdata", PlSeite(PlMemo("<![CDATA[a<b]]>")), false},
    {"doctype",
     PlSeite(PlMemo("x"))
         .replace("\n<preparedReport", "\n<!DOCTYPE preparedReport [<!ENTITY e \"x\">]><preparedReport"),
     false},
};

class ReportPreparedFilePlainReader : public ::testing::TestWithParam<PlFall> {};

TEST_P(ReportPreparedFilePlainReader, ReadsTheTextAsTheStreamReaderDoes) {
    const PlFall& f = GetParam();
    EXPECT_EQ(BerichtSchlicht(f.text), f.schlicht);
    // Unlike the form tests, this checks only that the outcome matches, not what it is, so a
    // refusal counts as long as both readers refuse in the same words.
    EXPECT_EQ(PlErgebnis(f.text), PlErgebnis(PlStromform(f.text)));
}

INSTANTIATE_TEST_SUITE_P(Faelle, ReportPreparedFilePlainReader, ::testing::ValuesIn(kPlFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

// The stream reader's checks of the whole text come before any refusal of what the
// text holds: more elements than those checks allow are refused in their words,
// though the objects' limit is passed long before.
TEST(ReportPreparedFilePlainReaderLimits, TooManyElementsAreRefusedBeforeTooManyObjects) {
    // This text has one line more than the element limit in its message. The plain reader declines
    // it, so the stream reader's element check answers before any object is counted.
    const QByteArray text = PlSeite(QByteArray("<line/>").repeated(2000001));
    EXPECT_FALSE(BerichtSchlicht(text));
    EXPECT_EQ(PlErgebnis(text), "Fehler: Der Bericht t.tpr kann nicht gelesen werden: Die Datei \"t.tpr\" enthält "
                                "mehr als 2000000 Elemente und wird nicht gelesen.");
    // These 250001 lines stay far below the element limit. The plain reader therefore takes the
    // text and refuses it for the object count instead.
    const QByteArray objekte = PlSeite(QByteArray("<line/>").repeated(250001));
    EXPECT_TRUE(BerichtSchlicht(objekte));
    EXPECT_EQ(PlErgebnis(objekte),
              "Fehler: Der Bericht t.tpr kann nicht gelesen werden: er hat mehr als 250000 Objekte.");
}

// Seeded damages of a saved report, among them the forms the plain reader leaves
// to the stream reader: both readers give the same pages or the same message.
// clang-format off
const char* const kPlStuecke[] = {
    "\"", "'", "<", ">", "/>", "</page>", "</memo>", "<text>", "</text>", "&", "&amp;", "&#13;", "&#x1F600;",
    "&#0;", "&#xFFFE;", "&AMP;", "&#65", "]]>", "\r", "\r\n", "\t", "\x01", "\xC3", "\xFF", "\xEF\xBF\xBE",
    "\xED\xA0\x80", " a=\"1\"", " a='1'", " left=\"2\"", "=\"", "<!-- k -->", "<?p?>", "<![CDATA[x]]>",
    "<x:y/>", "<chart/>", " width=\"0\"", "inf", "1e3", "-0", "<entry text=\"x\" page=\"9\"/>",
};
// clang-format on

TEST(ReportPreparedFilePlainReaderSweep, DamagedReportsAreReadAsTheStreamReaderReadsThem) {
    const QByteArray vorlage = BerichtText(PlBericht());
    // A fixed seed makes every run damage the report in the same 3000 ways, so a failing text can
    // be reproduced.
    RandomGenerator zufall(0x5C41C7);
    int verglichen = 0;
    int schlicht = 0;
    int geladen = 0;
    for (int i = 0; i < 3000; ++i) {
        const QByteArray text = samples::xmlMutieren(vorlage, zufall, kPlStuecke);
        // A damaged declaration leaves nothing to compare with.
        if (!text.startsWith(kPlDeklaration))
            continue;
        ++verglichen;
        // Adds 1 for each text the plain reader takes and 0 for each it leaves.
        schlicht += BerichtSchlicht(text);
        const std::string ergebnis = PlErgebnis(text);
        geladen += ergebnis.starts_with("gelesen");
        EXPECT_EQ(ergebnis, PlErgebnis(PlStromform(text))) << text.toStdString();
    }
    // The sweep must reach both readers and both outcomes, or it tests nothing.
    EXPECT_GT(verglichen, 2500);
    EXPECT_GT(schlicht, 150);
    // Both readers must each get more than 150 of the compared texts, and both outcomes more than
    // 100, so that neither side of either comparison goes untested.
    EXPECT_LT(schlicht, verglichen - 150);
    EXPECT_GT(geladen, 100);
    EXPECT_LT(geladen, verglichen - 100);
}

} // namespace
