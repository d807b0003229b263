// Prepared reports saved and opened again: page for page the same objects and
// pixels, and a damaged file refused whole with the file named. The outline the
// builder keeps for the groups of a list.
#include "tests/printlists/report_samples.h"

#include "foundation/core/error.h"
#include "foundation/core/random_generator.h"
#include "printlists/report/builder.h"
#include "printlists/report/exports.h"
#include "printlists/report/painter.h"
#include "printlists/report/prepared_file.h"
#include "printlists/report/template_limits.h"
#include "tests/support/program_folder.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace report {
// Google Test finds this overload through argument-dependent lookup because it sits in namespace
// report beside OutlineEntry. A failed comparison of outlines then prints each entry as text, page
// and level instead of raw bytes.
inline void PrintTo(const OutlineEntry& e, std::ostream* os) {
    *os << '{' << e.text.toStdString() << ", page " << e.page << ", level " << e.level << '}';
}
} // namespace report

namespace {

using namespace report;

// Encodes a breite × hoehe image as PNG bytes in memory. The image is white with its top-left
// quarter dark green, so its pixels are not uniform: PngDaten(40, 20) paints a 20 × 10 green
// block. The damage cases use widths of 4096 and 4097 to test the pixel cap from either side.
QByteArray PngDaten(int breite, int hoehe) {
    QImage bild(breite, hoehe, QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter p(&bild);
    p.fillRect(QRect(0, 0, breite / 2, hoehe / 2), Qt::darkGreen);
    p.end();
    QByteArray daten;
    // The buffer writes into daten, so save() fills the array that is returned; no file is
    // involved.
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    bild.save(&puffer, "PNG");
    return daten;
}

// Three pages of rows in three columns with groups, and a landscape page that
// holds every kind of object with every attribute away from its default.
std::unique_ptr<Report> Vielfalt(int zeilen = 400) {
    // The sample supplies the three-column page and its MasterData1 band, with the memos MemoNr
    // and MemoName that the build callback fills.
    auto r = samples::dreispaltig();
    r->name = QStringLiteral("Kursliste");
    auto quer = std::make_unique<Page>();
    quer->name = QStringLiteral("Quer");
    // A second template page in landscape A5, so the prepared report holds pages of two sizes and
    // the size of each page must survive the round trip.
    quer->orientation = Orientation::Landscape;
    quer->paper = Paper::A5;
    r->pages.push_back(std::move(quer));
    Band* b = samples::band(*r, QStringLiteral("Alles"), BandKind::Data, 300, 1);
    Memo* m =
        samples::memo(*b, QStringLiteral("MemoAlles"), QStringLiteral("Zeile eins\nZeile zwei – Äöü"), 10, 10, 200, 60);
    // A fractional point size and all three flags set to true, so a reader that rounds the size or
    // drops a flag changes the compared description.
    m->editStyle().font = FontSpec{QStringLiteral("DejaVu Sans"), 11.5, true, true, true};
    samples::memoAbseitsDerVorgaben(*m);
    Line* l = b->addLine(QStringLiteral("Linie"));
    // The height is negative, so the line runs upward; the comparison of objects and pixels fails
    // if the reader normalises the rectangle.
    l->setRect(QRectF(10, 100, 300, -20));
    l->setPenWidth(2.5);
    l->color = 0x800000;
    auto form = std::make_unique<Shape>();
    form->name = QStringLiteral("Form");
    form->setRect(QRectF(250, 10, 80, 40));
    form->editStyle().shape = ShapeKind::Ellipse;
    form->editStyle().frameWidth = 2;
    form->editStyle().frameColor = 0x0000FF;
    form->editStyle().fillColor = 0xFFFF00;
    b->add(std::move(form));
    auto bild = std::make_unique<Picture>();
    bild->name = QStringLiteral("Bild");
    bild->setRect(QRectF(350, 10, 120, 80));
    bild->keepAspect = false;
    // setData must accept the generated PNG, or the picture would hold no image and the pixel
    // comparison would prove nothing about pictures.
    EXPECT_TRUE(bild->setData(PngDaten(40, 20)));
    b->add(std::move(bild));
    // The callback is stored in the report itself and cannot own it, so it captures a plain
    // pointer. That pointer stays valid for as long as the report, and with it the callback,
    // lives.
    auto* bericht = r.get();
    r->onBuild = [bericht, zeilen](Builder& builder) {
        // The builder calls the callback once per template page. The landscape page gets one
        // outline entry and one showing of its band; the other page gets the loop of data rows.
        if (builder.templatePage().name == QLatin1String("Quer")) {
            builder.Gliederung(QStringLiteral("Anhang"));
            builder.ShowBand(QStringLiteral("Alles"));
            return;
        }
        Memo* nr = bericht->findMemo(QStringLiteral("MemoNr"));
        Memo* name = bericht->findMemo(QStringLiteral("MemoName"));
        for (int i = 1; i <= zeilen; ++i) {
            // Outline entries at fixed row counts: i = 1, 101, 201, 301 give "Gruppe 1" to "Gruppe
            // 4" at the default level. Every 50 rows (i = 1, 51, 101 and so on) a "Teil" entry
            // follows at level 1, so 400 rows give 4 groups and 8 parts.
            if (i % 100 == 1)
                builder.Gliederung(QStringLiteral("Gruppe %1").arg(i / 100 + 1));
            if (i % 50 == 1)
                builder.Gliederung(QStringLiteral("Teil %1").arg(i), 1);
            // The two template memos are refilled before each showing, so the builder must take
            // their text at ShowBand; the next iteration overwrites the template.
            nr->setText(QString::number(i));
            name->setText(QStringLiteral("Name %1").arg(i));
            builder.ShowBand(QStringLiteral("MasterData1"));
        }
    };
    // prepare runs the callback and leaves the result in prepared(); the report must stay alive
    // for as long as that reference is used.
    r->prepare();
    return r;
}

// Paints page i of a prepared report onto a white image of the page's size, so two reports can be
// compared pixel for pixel with QImage equality.
QImage Gemalt(const PreparedReport& b, int i) {
    // toSize rounds the floating page size to whole pixels.
    const QSize groesse = b.pages[size_t(i)].size.toSize();
    QImage bild(groesse, QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter p(&bild);
    SeiteMalen(p, b, i, 96);
    p.end();
    return bild;
}

// Everything a page holds that the reader could get wrong, in words.
std::vector<std::string> SeitenObjekte(const PreparedPage& seite) {
    std::vector<std::string> ergebnis;
    for (const auto& o : seite.objects) {
        // One line per object: kind as a number, name, position and size, and for memos the text,
        // font family and point size. A field the reader loses or shifts changes the line.
        QString z = QStringLiteral("%1 %2 %3,%4 %5x%6")
                        .arg(int(o->kind()))
                        .arg(o->name)
                        .arg(o->left)
                        .arg(o->top)
                        .arg(o->width)
                        .arg(o->height);
        if (const Memo* m = alsMemo(o.get()))
            z += QStringLiteral(" [%1] %2 %3").arg(m->text(), m->style().font.family).arg(m->style().font.size);
        ergebnis.push_back(z.toStdString());
    }
    // Bands follow the objects, each with the index of its first object and its count. A reader
    // that shifts these indices changes the list even when the objects themselves are right.
    for (const PlacedBand& b : seite.bands)
        ergebnis.push_back(QStringLiteral("band %1 %2 %3+%4")
                               .arg(int(b.kind))
                               .arg(b.name)
                               .arg(b.firstObject)
                               .arg(b.objectCount)
                               .toStdString());
    return ergebnis;
}

TEST(ReportPreparedFile, ASavedReportOpensAgainPageForPageIdentical) {
    TestProgramFolder ordner;
    auto r = Vielfalt();
    const PreparedReport& vorher = r->prepared();
    // 48 rows fit a column and 144 fit a page of the three-column sample. So 400 rows give pages
    // of 144, 144 and 112 rows, and the landscape page makes the fourth.
    ASSERT_EQ(vorher.pageCount(), 4);
    const QString datei = ordner.root() + "/Kursliste.tpr";
    // The report is written to a real file and read back from it, so the file layer is covered as
    // well as the text form.
    BerichtSpeichern(vorher, datei);
    const PreparedReport nachher = BerichtLaden(datei);

    EXPECT_EQ(nachher.name, "Kursliste");
    ASSERT_EQ(nachher.pageCount(), vorher.pageCount());
    for (int i = 0; i < vorher.pageCount(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(nachher.pages[size_t(i)].size, vorher.pages[size_t(i)].size);
        EXPECT_EQ(SeitenObjekte(nachher.pages[size_t(i)]), SeitenObjekte(vorher.pages[size_t(i)]));
        // Pixels are compared as well as objects, so an attribute the description does not show
        // but the painter uses still has to match.
        EXPECT_EQ(Gemalt(nachher, i), Gemalt(vorher, i));
    }
    EXPECT_EQ(nachher.outline, vorher.outline);
    // Every attribute came back: written again, the file is the same to the byte.
    EXPECT_EQ(BerichtText(nachher), BerichtText(vorher));
    // The exports read the shown bands: they come out the same from the file.
    EXPECT_EQ(CsvBytes(nachher), CsvBytes(vorher));
    EXPECT_EQ(TextBytes(nachher), TextBytes(vorher));
}

TEST(ReportPreparedFile, AReportTheReaderWouldRefuseIsNotSavedAndNoFileIsLeft) {
    TestProgramFolder ordner;
    auto r = samples::leer();
    Band* b = samples::band(*r, QStringLiteral("B"), BandKind::Data, 20);
    // One character past limits::kMaxTextLaenge, the shortest memo text the writer refuses.
    samples::memo(*b, QStringLiteral("M"), QString(limits::kMaxTextLaenge + 1, QLatin1Char('x')), 0, 0, 100, 20);
    r->onBuild = [](Builder& builder) { builder.ShowBand(QStringLiteral("B")); };
    r->prepare();
    const QString datei = ordner.root() + "/gross.tpr";
    try {
        BerichtSpeichern(r->prepared(), datei);
        // Reached only when the save did not throw.
        FAIL() << "saved";
    } catch (const Fehler& e) {
        EXPECT_EQ(e.text(),
                  "Der Bericht ist zu groß, um gespeichert zu werden: der Text von \"M\" ist länger als 64 KiB.");
    }
    // A refused save must leave nothing at the target path, not even a partial file.
    EXPECT_FALSE(QFile::exists(datei));
}

// ---- damaged files

QByteArray Gespeichert() {
    // Static, so the 400-row report is prepared and written only once and shared by every case
    // derived from it. Callers get a QByteArray copy, and because Qt's arrays detach on write, the
    // change Ersetzt makes never reaches the stored text.
    static const QByteArray text = BerichtText(Vielfalt()->prepared());
    return text;
}

// Replaces the first occurrence of vorher in the saved text. The expectation names the piece when
// it is absent, since the case would then load a file that is not damaged the intended way.
QByteArray Ersetzt(const QByteArray& vorher, const QByteArray& nachher) {
    QByteArray text = Gespeichert();
    EXPECT_TRUE(text.contains(vorher)) << vorher.toStdString();
    return text.replace(text.indexOf(vorher), vorher.size(), nachher);
}

QByteArray Huelle(const QByteArray& inhalt) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<preparedReport version=\"1\">" + inhalt +
           "</preparedReport>\n";
}

// Concatenates n copies of teil. Reserving the space first spares the array repeated reallocation
// for the 250001 repeats of the object case.
QByteArray Wiederholt(const QByteArray& teil, int n) {
    QByteArray text;
    text.reserve(teil.size() * n);
    for (int i = 0; i < n; ++i)
        text += teil;
    return text;
}

// A 100 × 100 page with one picture whose data are the given bytes in Base64. This tests the
// picture limits without the rest of a report: bytes just above 2 MiB, and a PNG 4097 pixels wide.
QByteArray BildSeite(const QByteArray& daten) {
    return Huelle("<page width=\"100\" height=\"100\"><picture name=\"Bild\" left=\"0\" top=\"0\" width=\"10\" "
                  "height=\"10\" format=\"png\">" +
                  daten.toBase64() + "</picture></page>");
}

// One damage case. name serves as the test name and the file name, text builds the damaged bytes
// only when the case runs, and grund is a piece of the message the refusal must contain.
struct Schaden {
    const char* name;
    std::function<QByteArray()> text;
    QString grund; // "%1" stands for the file
};

const Schaden kSchaeden[] = {
    {"abgeschnitten", [] { return Gespeichert().left(Gespeichert().size() / 2); }, "Die Datei \"%1\" ist kein"},
    {"kein_xml", [] { return QByteArray("Kursliste;D1\nMüller;Anna\n"); }, "ist kein gültiges XML-Dokument"},
    {"entitaet",
     [] {
         // A declared entity that is never used is still refused; the declaration alone is enough.
         return "<?xml version=\"1.0\"?>\n<!DOCTYPE preparedReport [<!ENTITY e \"x\">]>\n"
                "<preparedReport version=\"1\"><page width=\"10\" height=\"10\"/></preparedReport>";
     },
     "Die Datei \"%1\" enthält Entitätsdeklarationen und wird nicht gelesen"},
    {"zu_viele_seiten", [] { return Huelle(Wiederholt("<page width=\"10\" height=\"10\"/>", 10001)); },
     "er hat mehr als 10000 Seiten"},
    {"zu_viele_objekte",
     [] { return Huelle("<page width=\"10\" height=\"10\">" + Wiederholt("<line/>", 250001) + "</page>"); },
     "er hat mehr als 250000 Objekte"},
    {"keine_zahl", [] { return Ersetzt("name=\"MemoAlles\" left=\"", "name=\"MemoAlles\" left=\"zehn"); },
     "von \"left\" ist keine Zahl im zulässigen Bereich"},
    {"unendlich", [] { return Ersetzt("<page width=\"", "<page width=\"inf\" w=\""); },
     "der Wert \"inf\" von \"width\" ist keine Zahl im zulässigen Bereich"},
    {"seite_ohne_flaeche", [] { return Huelle("<page width=\"0\" height=\"10\"/>"); },
     "der Wert \"0\" von \"width\" ist keine Zahl im zulässigen Bereich"},
    {"riesiges_bild", [] { return BildSeite(QByteArray(2 * 1024 * 1024 + 1, 'x')); },
     "das Bild \"Bild\" ist größer als 2 MiB"},
    {"bild_zu_viele_punkte", [] { return BildSeite(PngDaten(4097, 1)); },
     "das Bild \"Bild\" ist kein PNG- oder JPEG-Bild bis 2 MiB und 4096 × 4096 Bildpunkte"},
    {"zu_gross", [] { return QByteArray(limits::kMaxBerichtDateiBytes + 1, ' '); }, "die Datei ist größer als 24 MiB"},
    {"band_ohne_objekte",
     [] {
         // The landscape band "Alles" holds the memo, line, shape and picture, with first 0 and
         // count 4. Moving first to 1 makes it cover indices 1 to 4, one past the last object.
         return Ersetzt("name=\"Alles\" kind=\"data\" first=\"0\" count=\"4\"",
                        "name=\"Alles\" kind=\"data\" first=\"1\" count=\"4\"");
     },
     "das Band \"Alles\" verweist auf Objekte, die es nicht gibt"},
    {"gliederung_ins_leere", [] { return Ersetzt("text=\"Anhang\" page=\"4\"", "text=\"Anhang\" page=\"5\""); },
     "die Gliederung verweist auf die Seite 5, die es nicht gibt"},
    {"unbekanntes_element", [] { return Ersetzt("<line ", "<chart "); }, "das Element \"chart\" ist unbekannt"},
    {"neuere_version", [] { return Ersetzt("version=\"1\"", "version=\"2\""); },
     "die Version 2 ist neuer als dieses Programm"},
    {"vorlage_statt_bericht", [] { return QByteArray("<report version=\"1\"/>"); },
     "das Wurzelelement ist nicht \"preparedReport\""},
    // A memo away from every default has 20 attributes; 21 are no report of ours.
    {"zu_viele_attribute",
     [] {
         // 21 attributes, a1 to a21, on a line element: one more than the loader allows. The
         // expected message comes from the file's XML check and names the file; it says nothing
         // about lines.
         QByteArray linie = "<line";
         for (int i = 1; i <= 21; ++i)
             linie += " a" + QByteArray::number(i) + "=\"1\"";
         return Huelle("<page width=\"10\" height=\"10\">" + linie + "/></page>");
     },
     "Die Datei \"%1\" enthält ein Element mit mehr als 20 Attributen und wird nicht gelesen"},
};

// Parameterised fixture; each value of kSchaeden becomes one test.
class ReportPreparedFileDamaged : public ::testing::TestWithParam<Schaden> {};

TEST_P(ReportPreparedFileDamaged, IsRefusedWholeWithTheFileNamed) {
    const Schaden& s = GetParam();
    TestProgramFolder ordner;
    // The damaged bytes are written under the case's name, so the path in the message differs from
    // case to case.
    const QString pfad = ordner.writeFile(QString::fromLatin1(s.name) + ".tpr", s.text());
    try {
        BerichtLaden(pfad);
        FAIL() << "opened";
    } catch (const Fehler& e) {
        // Every refusal begins with the same sentence naming the path, followed by the case's
        // reason.
        const QString anfang = QStringLiteral("Der Bericht %1 kann nicht gelesen werden: ").arg(pfad);
        EXPECT_TRUE(e.text().startsWith(anfang)) << e.text().toStdString();
        // Reasons from the XML check name the file themselves and carry %1 for it; the other
        // reasons are matched as written.
        const QString grund = s.grund.contains("%1") ? s.grund.arg(pfad) : s.grund;
        EXPECT_TRUE(e.text().contains(grund)) << e.text().toStdString();
    }
}

// The case's name becomes the test's name, so each name may contain only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Schaeden, ReportPreparedFileDamaged, ::testing::ValuesIn(kSchaeden),
                         [](const auto& info) { return std::string(info.param.name); });

// The text is parsed whole before its content is judged: a fault of the XML is
// named wherever it stands, and a report beyond a limit is refused there.
TEST(ReportPreparedFileDamagedEdges, AFaultOfTheXmlIsNamedBeforeTheContentIsJudged) {
    // 10001 pages, one over the cap.
    const QByteArray seiten = Wiederholt("<page width=\"10\" height=\"10\"/>", 10001);
    try {
        // Well-formed text beyond the page cap, so the page count is the fault named.
        BerichtAusText(Huelle(seiten), "t.tpr");
        FAIL() << "opened";
    } catch (const Fehler& e) {
        EXPECT_EQ(e.text(), "Der Bericht t.tpr kann nicht gelesen werden: er hat mehr als 10000 Seiten.");
    }
    try {
        BerichtAusText(Huelle(seiten).replace("</preparedReport>", "</preparedReport><x>"), "t.tpr");
        FAIL() << "opened";
    } catch (const Fehler& e) {
        EXPECT_TRUE(e.text().startsWith("Der Bericht t.tpr kann nicht gelesen werden: Die Datei \"t.tpr\" ist kein "
                                        "gültiges XML-Dokument (Zeile 2, Spalte "))
            << e.text().toStdString();
    }
}

TEST(ReportPreparedFileDamagedEdges, TheLimitsThemselvesAreAccepted) {
    // Exactly 10000 pages and a PNG exactly 4096 pixels wide are read, so both caps include their
    // limit.
    const PreparedReport seiten = BerichtAusText(Huelle(Wiederholt("<page width=\"10\" height=\"10\"/>", 10000)), "t");
    EXPECT_EQ(seiten.pageCount(), 10000);
    const PreparedReport bild = BerichtAusText(BildSeite(PngDaten(4096, 1)), "t");
    ASSERT_EQ(bild.pages.at(0).objects.size(), 1u);
    EXPECT_EQ(bild.pages[0].objects[0]->kind(), Component::Kind::Picture);
}

// ---- a seeded sweep of damaged files

// Pieces that damage a saved report where its reader must hold: band records
// pointing past the objects, outline entries off the pages, sizes of nothing.
// clang-format off
const char* const kBerichtStuecke[] = {
    "\"", "<", ">", "/>", "</page>", "</memo>", "<text>", "&amp;", "&#0;", "\xC3", "\xFF",
    "inf", "nan", "-1e308", "100001", "-1", "0", "2147483648", "1.5", "0x10",
    " first=\"99\"", " count=\"-1\"", " count=\"250001\"", " page=\"0\"", " page=\"3\"", " level=\"10\"",
    " width=\"0\"", " height=\"-5\"", " kind=\"child\"", " kind=\"nothing\"", " name=\"\"", " version=\"2\"",
    "<entry text=\"x\" page=\"2\" level=\"9\"/>", "<outline/>", "<entry/>",
    "<band name=\"B\" kind=\"data\" first=\"0\" count=\"100\"/>", "<band name=\"B\" kind=\"pageFooter\"/>",
    "<page width=\"1\" height=\"1\"/>", "<page/>",
    "<memo name=\"Neu\" left=\"-50\" top=\"-50\" width=\"99999\" height=\"99999\"><text>[Seite]</text></memo>",
    "<picture name=\"P\" left=\"0\" top=\"0\" width=\"10\" height=\"10\" format=\"png\">iVBORw0KGgo=</picture>",
    "<!DOCTYPE preparedReport [<!ENTITY a \"b\">]>", "<chart/>",
};
// clang-format on

TEST(ReportPreparedFileMutation, DamagedFilesGiveAFehlerOrPagesThatPaintExportAndSaveAgain) {
    // 30 rows keep the template to one page of rows plus the landscape page, which keeps the text
    // short for 2000 mutations.
    const QByteArray vorlage = BerichtText(Vielfalt(30)->prepared());
    // A fixed seed gives the same sequence of mutations on every run, so a failure can be
    // repeated.
    RandomGenerator zufall(0x7B9E55);
    int geladen = 0;
    int abgelehnt = 0;
    // One small image is the target for every page painted. The pixels are not checked; the test
    // only requires that painting the loaded pages goes through.
    QImage bild(60, 80, QImage::Format_RGB32);
    for (int i = 0; i < 2000; ++i) {
        const QByteArray text = samples::xmlMutieren(vorlage, zufall, kBerichtStuecke);
        PreparedReport b;
        try {
            // Any refusal must be a Fehler whose text has the standard opening. Any other
            // exception is reported together with the mutated text, so the case can be reproduced.
            b = BerichtAusText(text, "m.tpr");
        } catch (const Fehler& e) {
            EXPECT_TRUE(e.text().startsWith("Der Bericht m.tpr kann nicht gelesen werden: ")) << e.text().toStdString();
            ++abgelehnt;
            continue;
        } catch (...) {
            ADD_FAILURE() << "foreign exception for\n" << text.toStdString();
            continue;
        }
        // A mutated text that loads must be usable in full: painting every page, the three exports
        // and writing it out again must not throw.
        ++geladen;
        try {
            for (int s = 0; s < b.pageCount(); ++s) {
                QPainter p(&bild);
                SeiteMalen(p, b, s, 5);
            }
            TextBytes(b);
            CsvBytes(b);
            HtmlBytes(b);
            const QByteArray wieder = BerichtText(b);
            // Writing, reading and writing again must give the same bytes, so the written form is
            // stable after one round trip, even for the odd values a mutation left in.
            EXPECT_EQ(BerichtText(BerichtAusText(wieder, "z.tpr")), wieder);
        } catch (const Fehler& e) {
            ADD_FAILURE() << "a file that opened failed: " << e.text().toStdString() << "\n" << text.toStdString();
        }
    }
    // The sweep must reach both sides, or it tests nothing.
    EXPECT_GT(geladen, 100);
    EXPECT_GT(abgelehnt, 300);
}

// ---- the outline the builder keeps

struct GliederungsFall {
    const char* name;
    // The case also receives the report, so it can change a band's keepWithNext between rows while
    // the build runs.
    std::function<void(Builder&, Report&)> bauen;
    // Expected entries as text, page and level, with pages counted from 0.
    std::vector<OutlineEntry> erwartet;
};

// Shows the data band n times. The memo texts stay as they are, since only the number of rows
// decides where pages break.
void DatenZeilen(Builder& b, int n) {
    for (int i = 0; i < n; ++i)
        b.ShowBand(QStringLiteral("MasterData1"));
}

// 48 rows fit a column, 144 a page of the three-column sample.
const GliederungsFall kGliederung[] = {
    {"gruppe_auf_ihrer_seite",
     [](Builder& b, Report&) {
         // 150 rows put 144 on page 0 and 6 on page 1; "B" is then set before a row on page 1.
         b.Gliederung("A");
         DatenZeilen(b, 150);
         b.Gliederung("B");
         DatenZeilen(b, 1);
     },
     {{"A", 0, 0}, {"B", 1, 0}}},
    {"gruppe_vor_einer_vollen_seite_beginnt_auf_der_naechsten",
     [](Builder& b, Report&) {
         // The 144 rows fill page 0 exactly. The group made after them therefore gets page 1,
         // where its first row lands, not the page the builder was on when Gliederung was called.
         DatenZeilen(b, 144);
         b.Gliederung("A");
         DatenZeilen(b, 1);
     },
     {{"A", 1, 0}}},
    {"kopf_mit_dem_folgenden_band_wandert_mit",
     [](Builder& b, Report& r) {
         // Places 1 to 143 are filled without keeping rows together; place 144 is then taken by a
         // row marked to stay with the next one.
         r.findBand("MasterData1")->keepWithNext = false;
         DatenZeilen(b, 143);
         r.findBand("MasterData1")->keepWithNext = true;
         b.Gliederung("Kopf");
         DatenZeilen(b, 1); // the head on the last place of page 1
         r.findBand("MasterData1")->keepWithNext = false;
         // The row after it does not fit page 0, so the row on place 144 moves along with it and
         // the group's entry moves to page 1.
         DatenZeilen(b, 1); // does not fit: the head goes along to page 2
     },
     {{"Kopf", 1, 0}}},
    {"wiederholung_setzt_die_gruppe_fort",
     [](Builder& b, Report&) {
         // A key equal to the last one at the same level continues its group and adds no entry,
         // while "5a" after "5b" adds a new one. Five calls therefore give three entries.
         for (const char* k : {"5a", "5a", "5b", "5b", "5a"}) {
             b.Gliederung(k);
             DatenZeilen(b, 1);
         }
     },
     {{"5a", 0, 0}, {"5b", 0, 0}, {"5a", 0, 0}}},
    {"unterebenen_und_neue_obergruppe",
     [](Builder& b, Report&) {
         // The second "5a" continues the first group and adds nothing, but each level-1 name is
         // entered under it. 200 rows fill page 0 with 144, so the next row stands on page 1 and
         // "5b" opens there. The level-1 name repeated under "5b" gets an entry of its own in the
         // new group.
         b.Gliederung("5a");
         b.Gliederung("Anna", 1);
         DatenZeilen(b, 100);
         b.Gliederung("5a");
         b.Gliederung("Ben", 1);
         DatenZeilen(b, 100);
         b.Gliederung("5b");
         b.Gliederung("Ben", 1);
         DatenZeilen(b, 1);
     },
     {{"5a", 0, 0}, {"Anna", 0, 1}, {"Ben", 0, 1}, {"5b", 1, 0}, {"Ben", 1, 1}}},
    {"ohne_folgendes_band_auf_der_letzten_seite",
     [](Builder& b, Report&) {
         // No row follows the entry, so it takes the last page: page 1 after 150 rows. The text is
         // trimmed, the line break becomes one blank, and level 42 comes out as
         // limits::kMaxGliederungsEbene.
         DatenZeilen(b, 150);
         b.Gliederung("  Ende\nder Liste ", 42);
     },
     {{"Ende der Liste", 1, limits::kMaxGliederungsEbene}}},
};

class ReportOutline : public ::testing::TestWithParam<GliederungsFall> {};

TEST_P(ReportOutline, EntriesPointAtThePageWhereTheirGroupStarts) {
    const GliederungsFall& f = GetParam();
    auto r = samples::dreispaltig();
    Report* bericht = r.get();
    // f refers to the stored test parameter, which outlives prepare, so capturing it by reference
    // is enough.
    r->onBuild = [&f, bericht](Builder& b) { f.bauen(b, *bericht); };
    r->prepare();
    // Whole entries are compared, so text, page and level must all match.
    EXPECT_EQ(r->prepared().outline, f.erwartet);
}

INSTANTIATE_TEST_SUITE_P(Faelle, ReportOutline, ::testing::ValuesIn(kGliederung),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
