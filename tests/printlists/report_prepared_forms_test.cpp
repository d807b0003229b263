// Saved prepared reports are read by one reader: every valid XML form of one report
// gives the same pages, a U+FEFF and lines of blanks come back as they were saved,
// and what is no XML, declares entities or lies beyond the caps is refused in the
// words of the safe loader, as Qt's reader refused it.
#include "tests/printlists/report_samples.h"

#include "foundation/core/error.h"
#include "foundation/core/random_generator.h"
#include "foundation/data/safe_xml.h"
#include "printlists/report/prepared_file.h"
#include "printlists/report/template_limits.h"
#include "tests/support/program_folder.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QStringEncoder>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace report;

// The declaration exactly as the writer puts it on the first line; forms that replace the
// declaration match these bytes.
const QByteArray kPlDeklaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";

// Characters that a reader could drop or hide, made visible.
QString PlSichtbar(const QString& s) {
    QString ergebnis;
    for (const QChar c : s) {
        if (c.unicode() < 0x20 || c.isSurrogate() || c.unicode() == 0xFEFF)
            ergebnis += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else
            ergebnis += c;
    }
    return ergebnis;
}

// Everything read: the texts with every character, line by line, and the report
// written again.
std::string PlBeschreibung(const PreparedReport& b) {
    QString s = PlSichtbar(b.name) + QLatin1Char('\n');
    for (const OutlineEntry& e : b.outline)
        s += PlSichtbar(e.text) + QLatin1Char('\n');
    for (const PreparedPage& p : b.pages) {
        for (const auto& o : p.objects) {
            s += PlSichtbar(o->name) + QLatin1Char(' ');
            if (const Memo* m = alsMemo(o.get())) {
                for (const QString& zeile : m->lines())
                    s += QLatin1Char('[') + PlSichtbar(zeile) + QLatin1Char(']');
                s += QLatin1Char(' ') + PlSichtbar(m->style().font.family);
            }
            s += QLatin1Char('\n');
        }
    }
    // If the writer refuses the report, its message takes the place of the text, so a description
    // is still returned and can be compared.
    try {
        return s.toStdString() + BerichtText(b).toStdString();
    } catch (const Fehler& e) {
        return s.toStdString() + "nicht gespeichert: " + e.text().toStdString();
    }
}

// An 8 × 4 dark blue PNG, small enough to keep the written text short.
QByteArray PlPng() {
    QImage bild(8, 4, QImage::Format_RGB32);
    bild.fill(Qt::darkBlue);
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    bild.save(&puffer, "PNG");
    return daten;
}

// Creates a T, names and places it, and hands ownership to the page. The returned pointer stays
// usable for as long as the page keeps the object.
template <class T> T* PlObjekt(PreparedPage& p, const QString& name, QRectF ort) {
    auto o = std::make_unique<T>();
    o->name = name;
    o->setRect(ort);
    T* zeiger = o.get();
    p.objects.push_back(std::move(o));
    return zeiger;
}

const QChar kBom(0xFEFF);

// Two pages with every kind of object, values away from their defaults, and texts
// with what XML must escape: markup characters, quotes, umlauts, a character beyond
// 16 bits, tabs, spaces at the ends, an empty line, lines of blanks or a tab alone,
// and U+FEFF at the start of a line, of a value and after a reference.
PreparedReport PlBericht() {
    // Built by hand without a template: pages, objects and bands are set directly.
    PreparedReport r;
    r.name = kBom + QStringLiteral("Kurse <5a> & \"Gäste\" 'neu'");
    r.outline = {{QStringLiteral("Gruppe A &") + kBom + QStringLiteral("B"), 0, 0},
                 {QStringLiteral("Müller,\t") + kBom + QStringLiteral("Anna"), 0, 1},
                 {QStringLiteral("Anhang <x>"), 1, 0}};
    PreparedPage& p = r.pages.emplace_back();
    p.size = QSizeF(793.7007874015748, 1122.5196850393702);
    Memo* kopf = PlObjekt<Memo>(p, QStringLiteral("MemoTitel"), QRectF(37.8, 37.8, 400, 24));
    kopf->setText(kBom + QStringLiteral("Liste \"Kurse\" & <Räume> – 'A'"));
    kopf->editStyle().font = FontSpec{QStringLiteral("DejaVu Sans"), 14, true, false, true};
    Memo* zeilen = PlObjekt<Memo>(p, QStringLiteral("MemoName"), QRectF(37.8, 70.5, 200, 60));
    // QString() is an empty line, and QString(2, kBom) is a line of two U+FEFF and nothing else. A
    // reader that trims or drops such lines changes the line list.
    zeilen->setLines({QStringLiteral("  eins\t1  "), QString(), QStringLiteral("   "), QStringLiteral("\t"),
                      QStringLiteral(" \t "), QStringLiteral("zwei 😀 ü ]]  > "), kBom + QStringLiteral("da"),
                      QStringLiteral("<") + kBom + QStringLiteral("x"),
                      QStringLiteral("e") + kBom + QStringLiteral("nde"), QString(2, kBom)});
    samples::memoAbseitsDerVorgaben(*zeilen);
    zeilen->visible = false;
    Memo* leer = PlObjekt<Memo>(p, QStringLiteral("MemoLeer"), QRectF(0, 0, 10, 10));
    leer->editStyle().font.family = kBom + QStringLiteral("Arial");
    // The page header covers object 0 and the data band covers objects 1 and 2. The "<" and ">" in
    // the data band's name must be escaped in an attribute value.
    p.bands.push_back({BandKind::PageHeader, ObjectName(QStringLiteral("PageHeader1")), 0, 1});
    p.bands.push_back({BandKind::Data, ObjectName(QStringLiteral("Master<Data>1")), 1, 2});
    PreparedPage& quer = r.pages.emplace_back();
    quer.size = QSizeF(1122.5196850393702, 793.7007874015748);
    Line* linie = PlObjekt<Line>(quer, QStringLiteral("Linie"), QRectF(10, 100, 300, -20));
    linie->setPenWidth(2.5);
    linie->color = 0x800000;
    Shape* form = PlObjekt<Shape>(quer, QStringLiteral("Form"), QRectF(250, 10, 80, 40));
    form->editStyle().shape = ShapeKind::Ellipse;
    form->editStyle().frameWidth = 2;
    form->editStyle().fillColor = 0xFFFF00;
    Picture* bild = PlObjekt<Picture>(quer, QStringLiteral("Bild"), QRectF(350, 10, 120, 80));
    bild->keepAspect = false;
    EXPECT_TRUE(bild->setData(PlPng()));
    // The landscape band covers all three objects: first 0, count 3.
    quer.bands.push_back({BandKind::Data, ObjectName(QStringLiteral("Alles")), 0, 3});
    return r;
}

// ---- the same content in other XML forms

// Each start tag of the writer's text rebuilt from its name and attributes.
QByteArray PlStartTags(const QByteArray& text,
                       const std::function<QString(const QString&, QStringList, const QString&)>& aTag) {
    // Static, so the patterns are compiled once for all forms. The declaration is not matched,
    // because "?" is not a letter.
    static const QRegularExpression tag(QStringLiteral(R"(<([A-Za-z]+)((?:\s+[A-Za-z]+="[^"]*")*)\s*(/?)>)"));
    static const QRegularExpression attribut(QStringLiteral(R"(([A-Za-z]+="[^"]*"))"));
    const QString alt = QString::fromUtf8(text);
    QString neu;
    qsizetype bis = 0;
    for (auto treffer = tag.globalMatch(alt); treffer.hasNext();) {
        const auto t = treffer.next();
        QStringList attribute;
        for (auto a = attribut.globalMatch(t.captured(2)); a.hasNext();)
            attribute.append(a.next().captured(1));
        // bis marks the end of the last tag replaced; the text from there up to this tag is kept
        // as it is.
        neu += alt.mid(bis, t.capturedStart() - bis) + aTag(t.captured(1), attribute, t.captured(3));
        bis = t.capturedEnd();
    }
    return (neu + alt.mid(bis)).toUtf8();
}

// Rebuilds a tag: PlTag("line", {"a=\"1\""}, "/") gives <line a="1"/>, and with no attributes it
// gives <line/>.
QString PlTag(const QString& name, const QStringList& attribute, const QString& leer) {
    return QLatin1Char('<') + name + (attribute.isEmpty() ? QString() : QLatin1Char(' ') + attribute.join(' ')) + leer +
           QLatin1Char('>');
}

// 'e' and 'a' written as character references, outside the references there are.
QString PlBezuege(const QString& text) {
    QString ergebnis;
    bool inBezug = false;
    for (const QChar c : text) {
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

// The content of each memo line's text element rewritten.
QByteArray PlTexte(const QByteArray& text, const std::function<QString(const QString&)>& aInhalt) {
    static const QRegularExpression zeile(QStringLiteral("<text>([^<]*)</text>"));
    const QString alt = QString::fromUtf8(text);
    QString neu;
    qsizetype bis = 0;
    for (auto treffer = zeile.globalMatch(alt); treffer.hasNext();) {
        const auto t = treffer.next();
        neu += alt.mid(bis, t.capturedStart(1) - bis) + aInhalt(t.captured(1));
        bis = t.capturedEnd(1);
    }
    return (neu + alt.mid(bis)).toUtf8();
}

struct PlForm {
    const char* name;
    // Takes the writer's bytes and returns the same report in another XML form.
    std::function<QByteArray(const QByteArray&)> umformen;
};

const PlForm kPlFormen[] = {
    {"wie_geschrieben", [](const QByteArray& t) { return t; }},
    {"einfache_anfuehrungszeichen",
     [](const QByteArray& t) {
         return PlStartTags(t, [](const QString& name, QStringList attribute, const QString& leer) {
             for (QString& a : attribute) {
                 const qsizetype gleich = a.indexOf(QLatin1Char('='));
                 // Takes the value between the quotes. For a = x="ab", gleich is 1 and mid(3, 2)
                 // gives ab, without the closing quote.
                 QString wert = a.mid(gleich + 2, a.size() - gleich - 3);
                 // Inside single quotes an apostrophe would end the value, so it becomes &apos;;
                 // double quotes the writer escaped stay escaped.
                 wert.replace(QLatin1Char('\''), QStringLiteral("&apos;"));
                 a = a.left(gleich) + QStringLiteral("='") + wert + QLatin1Char('\'');
             }
             return PlTag(name, attribute, leer);
         });
     }},
    {"andere_reihenfolge",
     [](const QByteArray& t) {
         return PlStartTags(t, [](const QString& name, QStringList attribute, const QString& leer) {
             // XML attributes have no order, so the reversed list must read the same.
             std::reverse(attribute.begin(), attribute.end());
             return PlTag(name, attribute, leer);
         });
     }},
    {"leerraum_in_den_tags",
     [](const QByteArray& t) {
         QByteArray neu = PlStartTags(t, [](const QString& name, QStringList attribute, const QString& leer) {
             // name= becomes name =\t, with whitespace on both sides of the equals sign.
             for (QString& a : attribute)
                 a.replace(QRegularExpression(QStringLiteral("^([A-Za-z]+)=")), QStringLiteral("\\1 =\t"));
             // Adds a line break and a tab after the name, CR LF and a blank between attributes,
             // and a blank before "/" or ">"; none of this may reach a value.
             return QLatin1Char('<') + name + QStringLiteral("\n\t") + attribute.join(QStringLiteral("\r\n ")) +
                    QLatin1Char(' ') + leer + QLatin1Char('>');
         });
         // Whitespace is allowed between an end tag's name and its ">".
         return neu.replace("</memo>", "</memo \n>");
     }},
    {"ohne_leerraum_zwischen_elementen",
     [](const QByteArray& t) {
         // Drops the line breaks and indentation the writer puts between elements. They carry no
         // content, so the pages must not change.
         return QString::fromUtf8(t).replace(QRegularExpression(QStringLiteral(">\\n\\s*<")), "><").toUtf8();
     }},
    {"kommentare_und_anweisungen",
     [](const QByteArray& t) {
         // A comment before and a processing instruction after the content of each text. The
         // reader must drop both and join the rest into one unchanged text.
         QByteArray k = PlTexte(t, [](const QString& s) { return QStringLiteral("<!-- vor -->") + s + "<?pi x?>"; });
         k.replace("<page ", "<!-- Seite -->\n<?seite a=\"1\"?><page ");
         // Comments and an instruction after the root element are allowed in XML and must be
         // ignored, as must those before it.
         k.replace("</preparedReport>", "<!-- Ende --></preparedReport>\n<!-- danach -->\n<?pi?>\n");
         return k.replace("<preparedReport", "<!-- davor --><preparedReport");
     }},
    {"zeichenbezuege",
     [](const QByteArray& t) {
         // Writes every 'e' and 'a' in attribute values as character references. left(gleich + 2)
         // keeps name=" as it is, and the rest, closing quote included, goes through PlBezuege.
         QByteArray mitBezuegen = PlStartTags(t, [](const QString& name, QStringList attribute, const QString& leer) {
             for (QString& a : attribute) {
                 const qsizetype gleich = a.indexOf(QLatin1Char('='));
                 a = a.left(gleich + 2) + PlBezuege(a.mid(gleich + 2));
             }
             return PlTag(name, attribute, leer);
         });
         // The memo texts get the same treatment.
         return PlTexte(mitBezuegen, &PlBezuege);
     }},
    {"bezuege_fuer_alles",
     [](const QByteArray& t) {
         // Every character of the texts as a reference, U+FEFF and blanks included.
         return PlTexte(t, [](const QString& s) {
             // Unescapes the writer's four entities, then writes every code point as a hex
             // reference: "a&amp;" becomes "&#x61;&#x26;". toUcs4 keeps a character beyond 16 bits
             // as one reference instead of two surrogates. A text that already holds numeric
             // references is left as written.
             QString neu;
             const QString roh =
                 QString(s).replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"").replace("&amp;", "&");
             for (const uint c : roh.toUcs4())
                 neu += QStringLiteral("&#x%1;").arg(c, 0, 16);
             return s.contains("&#") ? s : neu;
         });
     }},
    {"cdata",
     [](const QByteArray& t) {
         return PlTexte(t, [](const QString& s) {
             // Texts that are empty or hold numeric references stay as they are, because a CDATA
             // section cannot hold a reference.
             if (s.isEmpty() || s.contains("&#"))
                 return s;
             QString roh = s;
             roh.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"").replace("&amp;", "&");
             // Split in two sections, the second after a U+FEFF where there is one.
             const qsizetype mitte = std::max<qsizetype>(roh.indexOf(kBom), roh.size() / 2);
             return QStringLiteral("<![CDATA[") + roh.left(mitte) + "]]><![CDATA[" + roh.mid(mitte) + "]]>";
         });
     }},
    {"zeilenenden_crlf", [](const QByteArray& t) { return QByteArray(t).replace("\n", "\r\n"); }},
    {"zeilenenden_cr", [](const QByteArray& t) { return QByteArray(t).replace("\n", "\r"); }},
    {"ohne_deklaration", [](const QByteArray& t) { return t.mid(t.indexOf('\n') + 1); }},
    {"deklaration_in_einfachen_anfuehrungszeichen",
     [](const QByteArray& t) {
         // Single quotes, a lower-case encoding name and a standalone declaration. The replacement
         // works only while the writer's declaration equals kPlDeklaration; otherwise the text
         // stays unchanged and the ASSERT_NE in the test stops the case.
         return QByteArray(t).replace(kPlDeklaration, "<?xml version='1.0' encoding='utf-8' standalone='yes' ?>");
     }},
    {"dokumenttyp_ohne_entitaeten",
     [](const QByteArray& t) {
         // A document type with no internal subset declares nothing, so it must be read; only
         // declarations of entities or attribute lists are refused.
         return QByteArray(t).replace("<preparedReport", "<!DOCTYPE preparedReport>\n<preparedReport");
     }},
    {"byte_order_mark_am_anfang", [](const QByteArray& t) { return "\xEF\xBB\xBF" + t; }},
    {"utf16",
     [](const QByteArray& t) {
         // UTF-16 little-endian with a byte order mark, and a declaration that names UTF-16, so
         // the reader must find the encoding from the first bytes.
         QString text = QString::fromUtf8(t);
         text.replace("encoding=\"UTF-8\"", "encoding=\"UTF-16\"");
         QStringEncoder kodierer(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
         return QByteArray(kodierer.encode(text));
     }},
    {"leere_elemente_ausgeschrieben",
     [](const QByteArray& t) {
         // Every empty-element tag is written as a start tag followed by its end tag: <line/>
         // becomes <line></line>.
         return PlStartTags(t, [](const QString& name, QStringList attribute, const QString& leer) {
             return leer.isEmpty() ? PlTag(name, attribute, leer)
                                   : PlTag(name, attribute, QString()) + QStringLiteral("</") + name + QLatin1Char('>');
         });
     }},
};

class KeptReportReaderForms : public ::testing::TestWithParam<PlForm> {};

TEST_P(KeptReportReaderForms, OpenToThePagesTheWriterWrote) {
    const PreparedReport vorher = PlBericht();
    const QByteArray geschrieben = BerichtText(vorher);
    const QByteArray text = GetParam().umformen(geschrieben);
    // Each form other than the unchanged one must actually change the bytes; otherwise a rewrite
    // that matched nothing would pass without testing its form.
    if (GetParam().name != std::string("wie_geschrieben")) {
        ASSERT_NE(text, geschrieben);
    }
    // The name passed here appears only in messages; the bytes are read from memory.
    const PreparedReport nachher = BerichtAusText(text, QStringLiteral("t.tpr"));
    EXPECT_EQ(PlBeschreibung(nachher), PlBeschreibung(vorher));
    // The outline is also compared through its own equality, so pages and levels count, not only
    // the texts the description holds.
    EXPECT_EQ(nachher.outline, vorher.outline);
    ASSERT_EQ(nachher.pageCount(), 2);
    // The second page's size, with its long decimals, must come back exactly, so the writer must
    // keep every digit of the double.
    EXPECT_EQ(nachher.pages[1].size, vorher.pages[1].size);
    // Written again, it is the writer's text to the byte.
    EXPECT_EQ(BerichtText(nachher), geschrieben);
}

INSTANTIATE_TEST_SUITE_P(Formen, KeptReportReaderForms, ::testing::ValuesIn(kPlFormen),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- saved and opened again

struct PlZeilen {
    const char* name;
    QStringList zeilen;
};

const PlZeilen kPlZeilen[] = {
    {"bom_am_zeilenanfang", {kBom + QStringLiteral("Anfang")}},
    {"bom_allein", {QString(kBom)}},
    {"bom_nach_entitaet", {QStringLiteral("A&") + kBom + QStringLiteral("B")}},
    {"leerzeichen", {QStringLiteral("Kopf"), QStringLiteral("   "), QStringLiteral("Fuss")}},
    {"tabulator", {QStringLiteral("\t")}},
    {"leerzeichen_und_tabulatoren", {QStringLiteral(" \t \t"), QString(), QStringLiteral(" ")}},
};

class KeptReportReaderSaveOpen : public ::testing::TestWithParam<PlZeilen> {};

TEST_P(KeptReportReaderSaveOpen, TheLinesComeBackAsTheyWereSaved) {
    TestProgramFolder ordner;
    PreparedReport vorher;
    vorher.name = kBom + QStringLiteral("Liste");
    // The writer puts a tab in a value as a character reference.
    vorher.outline = {{QStringLiteral("Gruppe\t") + kBom + QStringLiteral("A"), 0, 0}};
    PreparedPage& seite = vorher.pages.emplace_back();
    seite.size = QSizeF(400, 300);
    Memo* m = PlObjekt<Memo>(seite, QStringLiteral("Memo"), QRectF(10, 10, 200, 100));
    m->setLines(GetParam().zeilen);
    m->editStyle().font.family = kBom + QStringLiteral("Liberation Sans");
    const QString datei = ordner.root() + "/liste.tpr";
    // Saving to a file lets the test check what the writer puts on disk, not only what it returns.
    BerichtSpeichern(vorher, datei);
    QFile gespeichert(datei);
    ASSERT_TRUE(gespeichert.open(QIODevice::ReadOnly));
    const QByteArray text = gespeichert.readAll();
    // The literal is split after \xBF because the hex escape would otherwise take in the following
    // "A". The tab is expected as the reference &#9; and the U+FEFF as its three raw UTF-8 bytes.
    EXPECT_TRUE(text.contains("Gruppe&#9;\xEF\xBB\xBF"
                              "A"))
        << text.toStdString();
    // Lines of white space are written as they are.
    for (const QString& z : GetParam().zeilen) {
        // Lines made only of blanks and tabs are checked in the raw text. Empty lines are left
        // out, since they have no text of their own to find.
        if (!z.isEmpty() && z.trimmed().isEmpty()) {
            EXPECT_TRUE(text.contains("<text>" + z.toUtf8() + "</text>")) << text.toStdString();
        }
    }
    const PreparedReport nachher = BerichtLaden(datei);

    // Compared through PlSichtbar, so a lost U+FEFF shows in the failure message.
    EXPECT_EQ(PlSichtbar(nachher.name), PlSichtbar(vorher.name));
    ASSERT_EQ(nachher.outline.size(), 1u);
    EXPECT_EQ(PlSichtbar(nachher.outline[0].text), PlSichtbar(vorher.outline[0].text));
    ASSERT_EQ(nachher.pageCount(), 1);
    ASSERT_EQ(nachher.pages[0].objects.size(), 1u);
    const Memo* gelesen = alsMemo(nachher.pages[0].objects[0].get());
    ASSERT_TRUE(gelesen);
    QStringList erwartet;
    QStringList ergebnis;
    for (const QString& z : GetParam().zeilen)
        erwartet << PlSichtbar(z);
    for (const QString& z : gelesen->lines())
        ergebnis << PlSichtbar(z);
    // The lines are compared as lists, so their count, empty lines included, must match.
    EXPECT_EQ(ergebnis, erwartet);
    EXPECT_EQ(PlSichtbar(gelesen->style().font.family), PlSichtbar(m->style().font.family));
    // And so a second time.
    EXPECT_EQ(BerichtText(nachher), BerichtText(vorher));
}

INSTANTIATE_TEST_SUITE_P(Zeilen, KeptReportReaderSaveOpen, ::testing::ValuesIn(kPlZeilen),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- refusals

QByteArray PlSeite(const QByteArray& inhalt, const QByteArray& seite = "width=\"100\" height=\"50\"") {
    return kPlDeklaration + "\n<preparedReport version=\"1\">\n <page " + seite + ">" + inhalt +
           "</page>\n</preparedReport>\n";
}

// A memo with a fixed place and size. attribute is pasted verbatim after height and text goes raw
// inside <text>, so cases can insert broken attributes or text.
QByteArray PlMemo(const QByteArray& text, const QByteArray& attribute = {}) {
    return "<memo name=\"M\" left=\"1\" top=\"2\" width=\"30\" height=\"20\"" + attribute + "><text>" + text +
           "</text></memo>";
}

// A line element with attributes a1 to an, each set to "1": PlAttribute(2) gives <line a1="1"
// a2="1"/>.
QByteArray PlAttribute(int n) {
    QByteArray text = "<line";
    for (int i = 1; i <= n; ++i)
        text += " a" + QByteArray::number(i) + "=\"1\"";
    return text + "/>";
}

// n text elements nested around x. Inside PlMemo they stand below preparedReport, page, memo and
// the memo's own text, so PlTief(n) gives n + 4 levels.
QByteArray PlTief(int n) {
    return QByteArray("<text>").repeated(n) + "x" + QByteArray("</text>").repeated(n);
}

// What opening the text gives: the memo texts read, or the message of the refusal.
std::string PlErgebnis(const QByteArray& text) {
    try {
        return "gelesen\n" + PlBeschreibung(BerichtAusText(text, QStringLiteral("t.tpr")));
    } catch (const Fehler& e) {
        return "Fehler: " + e.text().toStdString();
    }
}

// The message for text that is not well-formed, up to its line number; PlZeile completes it.
const std::string kPlKeinXml = "Fehler: Der Bericht t.tpr kann nicht gelesen werden: Die Datei \"t.tpr\" ist kein "
                               "gültiges XML-Dokument (Zeile ";

struct PlAblehnung {
    const char* name;
    QByteArray text;
    std::string meldung;  // the whole message, or its start (kPlKeinXml) and the line
    bool qtLiest = false; // no XML, though Qt's reader took it
};

// Completes the opening up to "Spalte " and leaves the column open: PlZeile(3) ends in "(Zeile 3,
// Spalte ".
std::string PlZeile(int zeile) {
    return kPlKeinXml + std::to_string(zeile) + ", Spalte ";
}

const PlAblehnung kPlAblehnungen[] = {
    // the caps of the safe loader, in its words
    {"zu_gross", QByteArray(limits::kMaxBerichtDateiBytes + 1, ' '),
     "Fehler: Der Bericht t.tpr kann nicht gelesen werden: die Datei ist größer als 24 MiB."},
    {"zu_tief", PlSeite(PlMemo(PlTief(500))),
     "Fehler: Der Bericht t.tpr kann nicht gelesen werden: Die Datei \"t.tpr\" ist zu tief verschachtelt (mehr als "
     "500 Ebenen) und wird nicht gelesen."},
    {"einundzwanzig_attribute", PlSeite(PlAttribute(21)),
     "Fehler: Der Bericht t.tpr kann nicht gelesen werden: Die Datei \"t.tpr\" enthält ein Element mit mehr als 20 "
     "Attributen und wird nicht gelesen."},
    {"zu_viele_elemente", PlSeite(QByteArray("<line/>").repeated(2000001)),
     "Fehler: Der Bericht t.tpr kann nicht gelesen werden: Die Datei \"t.tpr\" enthält mehr als 2000000 Elemente und "
     "wird nicht gelesen."},
    {"entitaet",
     PlSeite(PlMemo("&e;"))
         .replace("\n<preparedReport", "\n<!DOCTYPE preparedReport [<!ENTITY e \"x\">]><preparedReport"),
     "Fehler: Der Bericht t.tpr kann nicht gelesen werden: Die Datei \"t.tpr\" enthält Entitätsdeklarationen und wird "
     "nicht gelesen."},
    {"externe_entitaet",
     PlSeite(PlMemo("&e;"))
         .replace("\n<preparedReport",
                  "\n<!DOCTYPE preparedReport [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><preparedReport"),
     "Fehler: Der Bericht t.tpr kann nicht gelesen werden: Die Datei \"t.tpr\" enthält Entitätsdeklarationen und wird "
     "nicht gelesen."},
    {"attributliste",
     PlSeite(PlMemo("x"))
         .replace("\n<preparedReport",
                  "\n<!DOCTYPE preparedReport [<!ATTLIST memo bold CDATA \"true\">]><preparedReport"),
     "Fehler: Der Bericht t.tpr kann nicht gelesen werden: Die Datei \"t.tpr\" enthält Attributlisten-Deklarationen "
     "und wird nicht gelesen."},
    {"kein_utf8", PlSeite(PlMemo("\xC3")),
     "Fehler: Der Bericht t.tpr kann nicht gelesen werden: Die Datei \"t.tpr\" ist kein gültiges XML-Dokument: "},
    // not well-formed: the line of the fault is named
    {"abgeschnitten", PlSeite(PlMemo("x")).chopped(10), PlZeile(4)},
    {"endtag_falsch", PlSeite(PlMemo("x").replace("</memo>", "</memu>")), PlZeile(3)},
    {"endtag_mit_abstand", PlSeite(PlMemo("x").replace("</memo>", "</ memo>")), PlZeile(3)},
    {"attribut_doppelt", PlSeite(PlMemo("x", " font=\"A\" font=\"B\"")), PlZeile(3)},
    {"attribut_ohne_abstand", PlSeite(PlMemo("x", " font=\"A\"bold=\"true\"")), PlZeile(3)},
    {"attribut_ohne_wert", PlSeite(PlMemo("x", " bold")), PlZeile(3)},
    {"klammer_im_wert", PlSeite(PlMemo("x", " font=\"a<b\"")), PlZeile(3)},
    {"schraegstrich_mit_abstand", PlSeite("<line name=\"L\"/ >"), PlZeile(3)},
    {"cdata_ende_im_text", PlSeite(PlMemo("a]]>b")), PlZeile(3)},
    {"bezug_auf_null", PlSeite(PlMemo("&#0;")), PlZeile(3)},
    {"bezug_auf_surrogat", PlSeite(PlMemo("&#xD800;")), PlZeile(3)},
    {"bezug_auf_fffe", PlSeite(PlMemo("&#xFFFE;")), PlZeile(3)},
    {"bezug_zu_gross", PlSeite(PlMemo("&#x110000;")), PlZeile(3)},
    {"bezug_gross_x", PlSeite(PlMemo("&#X41;")), PlZeile(3)},
    {"bezug_ohne_ziffer", PlSeite(PlMemo("&#;")), PlZeile(3)},
    {"bezug_ohne_semikolon", PlSeite(PlMemo("&amp x")), PlZeile(3)},
    {"unbekannte_entitaet", PlSeite(PlMemo("&AMP;")), PlZeile(3)},
    {"unbekannte_entitaet_im_wert", PlSeite(PlMemo("x", " unbekannt=\"&nbsp;\"")), PlZeile(3)},
    {"kaufmanns_und_allein", PlSeite(PlMemo("a & b")), PlZeile(3)},
    {"kaufmanns_und_zwischen_elementen", PlSeite("& " + PlMemo("x")), PlZeile(3)},
    {"steuerzeichen_im_text", PlSeite(PlMemo("a\x01")), PlZeile(3)},
    {"steuerzeichen_im_wert", PlSeite(PlMemo("x", " font=\"a\x1F\"")), PlZeile(3)},
    {"fffe_als_utf8", PlSeite(PlMemo("\xEF\xBF\xBE")), PlZeile(3)},
    {"ffff_als_utf8", PlSeite(PlMemo("x", " font=\"\xEF\xBF\xBF\"")), PlZeile(3)},
    {"leerzeichen_im_namen", PlSeite("<l\xC2\xA0nge/>"), PlZeile(3)},
    {"name_mit_ziffer_vorn", PlSeite("<1line/>"), PlZeile(3)},
    {"nach_der_wurzel_ein_element", PlSeite(PlMemo("x")) + "<x/>", PlZeile(5)},
    {"nach_der_wurzel_text", PlSeite(PlMemo("x")) + "x", PlZeile(5)},
    {"nach_der_wurzel_cdata", PlSeite(PlMemo("x")) + "<![CDATA[x]]>", PlZeile(5)},
    {"vor_der_wurzel_text", PlSeite(PlMemo("x")).replace("\n<preparedReport", "\nx<preparedReport"), PlZeile(2)},
    {"deklaration_nicht_am_anfang", " " + PlSeite(PlMemo("x")), PlZeile(1)},
    {"deklaration_nach_kommentar", "<!-- k -->" + PlSeite(PlMemo("x")), PlZeile(1)},
    {"deklaration_zweimal", kPlDeklaration + PlSeite(PlMemo("x")), PlZeile(1)},
    {"deklaration_im_element", PlSeite(kPlDeklaration), PlZeile(3)},
    {"deklaration_ohne_version", PlSeite(PlMemo("x")).replace("version=\"1.0\" ", ""), PlZeile(1)},
    {"dokumenttyp_nach_der_wurzel", PlSeite(PlMemo("x")) + "<!DOCTYPE preparedReport>", PlZeile(5), true},
    {"dokumenttyp_zweimal",
     PlSeite(PlMemo("x")).replace("\n<preparedReport", "\n<!DOCTYPE a><!DOCTYPE a>\n<preparedReport"), PlZeile(2),
     true},
    {"dokumenttyp_im_element", PlSeite("<!DOCTYPE a>"), PlZeile(3), true},
    {"bom_im_namen", PlSeite("<line\xEF\xBB\xBF/>"), PlZeile(3)},
    {"anweisung_namens_xml", PlSeite("<?XML version=\"1.0\"?>"), PlZeile(3)},
    {"doppelpunkt_vorn", PlSeite("<line :width=\"1\"/>"), PlZeile(3)},
    {"anweisung_ohne_abstand", PlSeite("<?pi=\"1\"?>"), PlZeile(3)},
    {"deklaration_falsche_version", PlSeite(PlMemo("x")).replace("1.0", "1.8"), PlZeile(1)},
    {"deklaration_unbekanntes_attribut", PlSeite(PlMemo("x")).replace("encoding=", "enconing="), PlZeile(1)},
    {"deklaration_kodierung_ungueltig", PlSeite(PlMemo("x")).replace("UTF-8", "UTF\xC3\xA4-8"), PlZeile(1)},
    {"deklaration_kodierung_unbekannt", PlSeite(PlMemo("x")).replace("UTF-8", "UTF-9"),
     "Fehler: Der Bericht t.tpr kann nicht gelesen werden: Die Datei \"t.tpr\" ist kein gültiges XML-Dokument: Die "
     "Kodierung UTF"},
    // named where it opens
    {"kommentar_offen", PlSeite("<!-- x" + PlMemo("x")), PlZeile(3)},
    {"cdata_offen", PlSeite(PlMemo("<![CDATA[x")), PlZeile(3)},
    {"keine_wurzel", kPlDeklaration + "\n",
     "Fehler: Der Bericht t.tpr kann nicht gelesen werden: Die Datei \"t.tpr\" ist kein gültiges XML-Dokument: Das "
     "Dokument endet vorzeitig."},
};

class KeptReportReaderRefusals : public ::testing::TestWithParam<PlAblehnung> {};

TEST_P(KeptReportReaderRefusals, AreRefusedWholeInTheLoadersWords) {
    const PlAblehnung& f = GetParam();
    const std::string ergebnis = PlErgebnis(f.text);
    // The expected text is either the whole message or, for faults of XML, its opening up to the
    // column.
    EXPECT_TRUE(ergebnis.starts_with(f.meldung)) << ergebnis;
    if (f.meldung.starts_with(kPlKeinXml)) {
        // A reason follows the place.
        EXPECT_TRUE(QString::fromStdString(ergebnis).contains(QRegularExpression(", Spalte \\d+\\): \\S.*\\.$")))
            << ergebnis;
    }
    // Qt's reader refused each of them too.
    QXmlStreamReader qt(f.text);
    // Namespace processing is off, so Qt's verdict does not rest on namespace rules, which these
    // documents do not use.
    qt.setNamespaceProcessing(false);
    while (!qt.atEnd())
        qt.readNext();
    // Qt is asked only about faults of XML that name a line, and about the document without a
    // root. The caps, the declarations and the encoding faults are refusals of the loader alone.
    if (f.meldung.starts_with(kPlKeinXml) || std::string(f.name) == "keine_wurzel") {
        // An error is expected exactly where qtLiest is false; the three document-type cases are
        // the ones Qt's reader takes.
        EXPECT_EQ(qt.hasError(), !f.qtLiest);
    }
}

INSTANTIATE_TEST_SUITE_P(Faelle, KeptReportReaderRefusals, ::testing::ValuesIn(kPlAblehnungen),
                         [](const auto& info) { return std::string(info.param.name); });

// The largest of each cap is read.
TEST(KeptReportReaderCaps, TheCapsThemselvesAreRead) {
    // 20 attributes, the cap itself, are read.
    EXPECT_EQ(PlErgebnis(PlSeite(PlAttribute(20))).substr(0, 8), "gelesen\n");
    // PlTief(496) inside a memo gives 496 + 4 = 500 levels, exactly the cap.
    const std::string tief = PlErgebnis(PlSeite(PlMemo(PlTief(496))));
    // 500 levels are XML the loader takes; the report then refuses the element.
    EXPECT_EQ(tief, "Fehler: Der Bericht t.tpr kann nicht gelesen werden: das Element \"text\" ist unbekannt.");
    // C3 A4 is "ä" in UTF-8, a valid name character, so the XML passes and only the report refuses
    // the element. A no-break space (C2 A0) in a name is refused as XML instead.
    const std::string umlaut = PlErgebnis(PlSeite("<l\xC3\xA4nge/>"));
    EXPECT_EQ(umlaut, "Fehler: Der Bericht t.tpr kann nicht gelesen werden: das Element \"länge\" ist unbekannt.");
}

// A character XML does not allow is found at every place of a text, block
// boundaries of the search included, and named at its column; tab, line ends and
// other characters beyond U+EFFF are read.
TEST(KeptReportReaderCaps, ForbiddenCharactersAreFoundWhereverTheyStand) {
    // name is the character as the message writes it; an empty name marks a character that must be
    // read. EF 80 80 is U+F000, and EF BB BF is U+FEFF inside the text.
    const struct {
        QByteArray zeichen;
        const char* name; // empty: allowed
    } faelle[] = {
        {"\x01", "U+0001"},         {"\x0B", "U+000b"},   {"\x1F", "U+001f"}, {"\xEF\xBF\xBE", "U+FFFE"},
        {"\xEF\xBF\xBF", "U+FFFF"}, {"\t", ""},           {"\n", ""},         {"\r", ""},
        {"\xEF\x80\x80", ""},       {"\xEF\xBB\xBF", ""},
    };
    for (const auto& f : faelle) {
        // The character is put at each of the 48 places in a run of 48 letters, so it meets every
        // offset of the search.
        for (int stelle = 0; stelle < 48; ++stelle) {
            QByteArray text(48, 'a');
            text.insert(stelle, f.zeichen);
            const QByteArray dokument = PlSeite(PlMemo(text));
            const std::string ergebnis = PlErgebnis(dokument);
            if (std::string_view(f.name).empty()) {
                EXPECT_EQ(ergebnis.substr(0, 8), "gelesen\n") << f.zeichen.toHex().constData() << " at " << stelle;
                continue;
            }
            const qsizetype zeile = dokument.indexOf("\n <page") + 1;
            const qsizetype spalte = dokument.indexOf("<text>") + 6 + stelle - zeile + 1;
            EXPECT_EQ(ergebnis,
                      PlZeile(3) + std::to_string(spalte) + "): Das Zeichen " + f.name + " ist in XML nicht erlaubt.")
                << stelle;
        }
    }
}

// A "<" in a value, which the parser lets pass, is found at every place of a value
// of any length, in either quotes; values of every length around it are read.
TEST(KeptReportReaderCaps, ALessThanSignInAValueIsFoundWhereverItStands) {
    // Both quote kinds and values of 1 to 39 letters, with "<" at every place from before the
    // first letter to after the last.
    for (const char quote : {'"', '\''}) {
        for (int laenge = 1; laenge < 40; ++laenge) {
            const QByteArray wert(laenge, 'a');
            const QByteArray gut = PlSeite(PlMemo("x", " font=" + QByteArray(1, quote) + wert + quote));
            // The value without "<" must read, so the refusal comes from the "<" alone.
            EXPECT_EQ(PlErgebnis(gut).substr(0, 8), "gelesen\n") << laenge;
            for (int stelle = 0; stelle <= laenge; ++stelle) {
                QByteArray schlecht = wert;
                schlecht.insert(stelle, '<');
                const std::string ergebnis =
                    PlErgebnis(PlSeite(PlMemo("x", " font=" + QByteArray(1, quote) + schlecht + quote)));
                EXPECT_TRUE(ergebnis.starts_with(PlZeile(3)) && ergebnis.ends_with(": Ein Attributwert enthält \"<\"."))
                    << quote << laenge << " " << stelle << " " << ergebnis;
            }
        }
    }
}

// ---- damaged reports: refused by this reader where Qt's reader finds no XML

// clang-format off
const char* const kPlStuecke[] = {
    "\"", "'", "<", ">", "/>", "</page>", "</memo>", "<text>", "</text>", "&", "&amp;", "&#13;", "&#x1F600;",
    "&#0;", "&#xFFFE;", "&AMP;", "&#65", "]]>", "\r", "\r\n", "\t", "\x01", "\xC3", "\xFF", "\xEF\xBF\xBE",
    "\xEF\xBB\xBF", "\xED\xA0\x80", " a=\"1\"", " a='1'", " left=\"2\"", "=\"", "<!-- k -->", "<?p?>",
    "<![CDATA[x]]>", "<x:y/>", "<chart/>", " width=\"0\"", "<!DOCTYPE a>", "<?xml version=\"1.0\"?>", "<!--", "-->",
    "<![CDATA[", "<l\xC3\xA4nge/>", "\xC2\xA0",
};
// clang-format on

// Whether Qt's reader finds the text well-formed, where the loader's checks pass.
std::optional<bool> PlQtLiest(const QByteArray& text) {
    // The loader's caps for reports: the byte limit and 20 attributes per element. Text these caps
    // refuse has its own messages and is no question of well-formedness.
    SafeXml::Grenzen grenzen;
    grenzen.Bytes = limits::kMaxBerichtDateiBytes;
    grenzen.AttributeJeElement = 20;
    try {
        // Pruefen throws on any cap or declaration the checks refuse; such texts give nullopt and
        // are skipped by the sweep.
        SafeXml::Pruefen(text, QStringLiteral("t.tpr"), grenzen);
    } catch (const Fehler&) {
        return std::nullopt;
    }
    // Reads to the end, and an error anywhere makes the result false.
    QXmlStreamReader qt(text);
    qt.setNamespaceProcessing(false);
    while (!qt.atEnd())
        qt.readNext();
    return !qt.hasError();
}

// Faults of XML that Qt's reader passes over: control characters and characters
// that are no name characters in names, a document type after the start.
bool PlQtNachsichtig(const std::string& aMeldung) {
    for (const char* grund : {"ist kein gültiger XML-Name", "ist in XML nicht erlaubt", "Dokumenttyp-Deklaration",
                              "Ein Attribut ist fehlerhaft", "Ein Start-Tag ist fehlerhaft"}) {
        if (aMeldung.find(grund) != std::string::npos)
            return true;
    }
    return false;
}

TEST(KeptReportReaderSweep, WhatQtsReaderRefusesAsNoXmlIsRefusedAndTheRestReads) {
    const QByteArray vorlage = BerichtText(PlBericht());
    // A fixed seed gives the same 4000 mutations on every run.
    RandomGenerator zufall(0x5C41C7);
    int keinXml = 0;
    int gelesen = 0;
    int nachsichtig = 0;
    for (int i = 0; i < 4000; ++i) {
        const QByteArray text = samples::xmlMutieren(vorlage, zufall, kPlStuecke);
        const std::optional<bool> qt = PlQtLiest(text);
        // Texts the checks refuse are left out; only the verdicts on well-formedness are compared.
        if (!qt)
            continue;
        const std::string ergebnis = PlErgebnis(text);
        // Whether the loader refused the text as not well-formed, as opposed to reading it or
        // refusing its content.
        const bool alsKeinXml = ergebnis.find("ist kein gültiges XML-Dokument") != std::string::npos;
        // What Qt's reader refused is refused; what it took is read, but for what is
        // no XML though Qt's reader passed it over.
        const bool strenger = alsKeinXml && *qt && PlQtNachsichtig(ergebnis);
        // Outside the lenient cases, the loader must refuse exactly what Qt's reader refuses.
        if (!strenger) {
            EXPECT_EQ(alsKeinXml, !*qt) << ergebnis << "\n" << text.toStdString();
        }
        nachsichtig += strenger;
        keinXml += alsKeinXml;
        gelesen += ergebnis.starts_with("gelesen");
    }
    // The sweep must reach both sides, or it tests nothing.
    EXPECT_GT(keinXml, 500);
    EXPECT_GT(gelesen, 150);
    // Lenient cases must stay below 100, so the agreement with Qt still decides most of the texts.
    EXPECT_LT(nachsichtig, 100);
}

} // namespace
