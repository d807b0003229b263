// The template format: the samples come back byte for byte, every limit has its
// broken file, and a refused file leaves the report as it was.
#include "tests/printlists/report_samples.h"

#include "foundation/core/error.h"
#include "printlists/report/template_reader.h"
#include "printlists/report/template_writer.h"
#include "printlists/report/units.h"
#include "tests/support/program_folder.h"

#include <QBuffer>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace report;

// A failed open is reported as a test failure, but the function still goes on and returns what
// readAll gives on an unopened file, an empty array.
QByteArray Lesen(const QString& pfad) {
    QFile f(pfad);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << pfad.toStdString();
    return f.readAll();
}

// Builds the whole expected error text around a reason given without its full stop, e.g. pfad
// "a.fr3" and grund "x" give "Die Formularvorlage a.fr3 kann nicht gelesen werden: x.".
QString Meldung(const QString& pfad, const QString& grund) {
    return QStringLiteral("Die Formularvorlage %1 kann nicht gelesen werden: %2.").arg(pfad, grund);
}

class ReportTemplateSamples : public ::testing::TestWithParam<const char*> {};

// Loading a sample and writing it again must give exactly the file's bytes; the path is kept as
// sourcePath, and a file from the test data does not count as designed.
TEST_P(ReportTemplateSamples, SaveLoadSaveGivesTheSameBytes) {
    const QString pfad = samples::datenPfad(QString::fromLatin1(GetParam()));
    Report r;
    VorlageLaden(r, pfad);
    EXPECT_EQ(VorlageText(r), Lesen(pfad));
    EXPECT_EQ(r.sourcePath, pfad);
    EXPECT_FALSE(r.designed());
}

INSTANTIATE_TEST_SUITE_P(Dateien, ReportTemplateSamples,
                         ::testing::Values("dreispaltig.fr3", "alle_objekte.fr3", "schueler500.fr3"));

TEST(ReportTemplateContent, ADesignedReportReadsFromTheProgramsResources) {
    Report r;
    // A path starting with ":/" names a Qt resource; loaded from there the same layout counts as
    // designed, and its text must still equal the test-data copy.
    VorlageLaden(r, ":/berichte/dreispaltig.fr3");
    EXPECT_TRUE(r.designed());
    EXPECT_EQ(VorlageText(r), Lesen(samples::datenPfad("dreispaltig.fr3")));
}

TEST(ReportTemplateContent, EveryAttributeComesBack) {
    Report r;
    VorlageLaden(r, samples::datenPfad("alle_objekte.fr3"));
    const Page& p = *r.pages.at(0);
    EXPECT_EQ(p.paper, Paper::A3);
    EXPECT_EQ(p.orientation, Orientation::Landscape);
    EXPECT_EQ(p.columns, 2);
    const Memo* m = r.findMemo("memotitel");
    ASSERT_TRUE(m);
    // The blank middle line, the leading spaces and the XML special characters all survive the
    // load unchanged.
    EXPECT_EQ(m->lines(), (QStringList{"Prüfungsplan für Jahrgangsstufe 10", "", "  <&> \"Äöü ß\""}));
    EXPECT_EQ(m->style().font, (FontSpec{"Liberation Serif", 13.5, true, true, true}));
    EXPECT_EQ(m->style().textColor, clRed);
    EXPECT_EQ(m->style().fillColor, clYellow);
    EXPECT_EQ(m->style().frameSides, unsigned(FrameLeft | FrameBottom));
    EXPECT_EQ(m->style().hAlign, HAlign::Right);
    EXPECT_EQ(m->style().vAlign, VAlign::Bottom);
    EXPECT_FALSE(m->style().wordWrap);
    // left is compared in report units, as converted from one millimetre.
    EXPECT_DOUBLE_EQ(m->left, MmZuEinheiten(1));
    const Band* kind = r.findBand("ChildMitteilung");
    ASSERT_TRUE(kind);
    EXPECT_EQ(kind->bandKind, BandKind::Child);
    EXPECT_EQ(kind->parentName, "PageHeader1");
    EXPECT_TRUE(r.findBand("Gruppe")->keepWithNext);
    EXPECT_FALSE(r.findBand("ColumnFooter1")->visible);
    const auto* bild = r.findObject("Logo");
    ASSERT_TRUE(bild && bild->kind() == Component::Kind::Picture);
    EXPECT_EQ(static_cast<const Picture*>(bild)->image.size(), QSize(8, 4));
    EXPECT_EQ(r.findObject("FormKreis")->kind(), Component::Kind::Shape);
    EXPECT_EQ(static_cast<const Line*>(r.findObject("LinieDuenn"))->penWidth, 0.5);
}

TEST(ReportTemplateContent, UnknownAttributesAreIgnored) {
    Report r;
    // Unknown attributes on the report, page, band and memo elements are all skipped rather than
    // refused, and the lowercase lookup "m" still finds the memo named "M".
    VorlageAusText(r,
                   "<report version=\"1\" author=\"x\"><page name=\"P\" shade=\"3\"><band name=\"B\" kind=\"data\" "
                   "height=\"20\" script=\"run()\"><memo name=\"M\" left=\"1\" top=\"2\" width=\"3\" height=\"4\" "
                   "onclick=\"x\"/></band></page></report>",
                   "t.fr3");
    ASSERT_TRUE(r.findMemo("m"));
    EXPECT_DOUBLE_EQ(r.findMemo("m")->height, 4);
}

// Writes the broken variant of a file and returns its path.
using Erzeuger = std::function<QByteArray()>;

// Wraps page markup in an XML declaration and a report root of version 1, encoded as UTF-8.
QByteArray Bericht(const QString& seiten) {
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<report version=\"1\">\n%1</report>\n")
        .arg(seiten)
        .toUtf8();
}

// Writes n data bands B0 to B(n-1), each 10 units high, with inhalt as the content of every one.
QString Baender(int n, const QString& inhalt = {}) {
    QString t;
    for (int i = 0; i < n; ++i)
        t += QStringLiteral("<band name=\"B%1\" kind=\"data\" height=\"10\">%2</band>\n").arg(i).arg(inhalt);
    return t;
}

// 20001 lines in a single band, one more than the 20000 objects the refusal names.
QByteArray VieleObjekte() {
    QString memos;
    for (int i = 0; i < 20001; ++i)
        memos += QStringLiteral("<line name=\"L%1\" left=\"0\" top=\"0\" width=\"1\" height=\"0\"/>\n").arg(i);
    return Bericht(
        QStringLiteral("<page name=\"P\"><band name=\"B\" kind=\"data\" height=\"10\">%1</band></page>").arg(memos));
}

// attribute is spliced into the memo's start tag and text becomes its content, so one helper
// serves both attribute and text limits.
QByteArray MemoXml(const QString& attribute, const QString& text = {}) {
    return Bericht(QStringLiteral("<page name=\"P\"><band name=\"B\" kind=\"data\" height=\"10\"><memo name=\"M\" "
                                  "left=\"0\" top=\"0\" width=\"10\" height=\"10\" %1>%2</memo></band></page>")
                       .arg(attribute, text));
}

// The image bytes go base64-encoded into the picture element, with format as its attribute.
QByteArray Bild(const QByteArray& daten, const char* format = "png") {
    return Bericht(QStringLiteral("<page name=\"P\"><band name=\"B\" kind=\"data\" height=\"10\"><picture "
                                  "name=\"Bild\" left=\"0\" top=\"0\" width=\"10\" height=\"10\" format=\"%1\">%2"
                                  "</picture></band></page>")
                       .arg(QLatin1String(format), QString::fromLatin1(daten.toBase64())));
}

// A one-bit image filled with colour index 0 and encoded as PNG in memory; Png(4096, 1) below
// reaches the width limit while staying a tiny file.
QByteArray Png(int breite, int hoehe) {
    QImage bild(breite, hoehe, QImage::Format_Mono);
    bild.fill(0);
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    bild.save(&puffer, "PNG");
    return daten;
}

// name also gives the test's name, cut at its first dot; generated texts are written under name
// plus ".fr3". A grund holding %1 gets the file's path put in.
struct Kaputt {
    const char* name;
    Erzeuger text; // null: the file of that name in the test data
    QString grund;
};

// Each generated case sits one step over its limit: 4 MiB plus one byte, 501 bands, 20001 objects,
// 64 KiB plus one character, 2 MiB plus one image byte, 33 extra attributes.
const Kaputt kKaputt[] = {
    {"zu_gross", [] { return QByteArray(4 * 1024 * 1024 + 1, ' '); }, "die Datei ist größer als 4 MiB"},
    {"kaputt_version.fr3", nullptr, "die Version 2 ist neuer als dieses Programm"},
    {"kaputt_element.fr3", nullptr, "das Element \"chart\" ist unbekannt"},
    {"kaputt_seiten.fr3", nullptr, "sie hat mehr als 10 Seiten"},
    {"zu_viele_baender", [] { return Bericht("<page name=\"P\">" + Baender(501) + "</page>"); },
     "sie hat mehr als 500 Bänder"},
    {"zu_viele_objekte", VieleObjekte, "sie hat mehr als 20000 Objekte"},
    {"kaputt_name_lang.fr3", nullptr, "ein Name ist länger als 100 Zeichen"},
    {"kaputt_name_doppelt.fr3", nullptr, "der Name \"MemoNr\" kommt mehrfach vor"},
    {"kaputt_name_leer.fr3", nullptr, "ein Element \"memo\" hat keinen Namen"},
    {"zu_langer_text", [] { return MemoXml({}, "<text>" + QString(64 * 1024 + 1, 'x') + "</text>"); },
     "der Text von \"M\" ist länger als 64 KiB"},
    {"kaputt_zahl.fr3", nullptr, "der Wert \"100000.5\" von \"left\" ist keine Zahl im zulässigen Bereich"},
    {"kaputt_unendlich.fr3", nullptr, "der Wert \"inf\" von \"width\" ist keine Zahl im zulässigen Bereich"},
    {"kaputt_schrift_null.fr3", nullptr, "der Wert \"0\" von \"size\" ist keine Zahl im zulässigen Bereich"},
    {"kaputt_schrift_gross.fr3", nullptr, "der Wert \"201\" von \"size\" ist keine Zahl im zulässigen Bereich"},
    {"zu_grosses_bild", [] { return Bild(QByteArray(2 * 1024 * 1024 + 1, 'x')); },
     "das Bild \"Bild\" ist größer als 2 MiB"},
    {"kaputt_bild_pixel.fr3", nullptr,
     "das Bild \"Bild\" ist kein PNG- oder JPEG-Bild bis 2 MiB und 4096 × 4096 Bildpunkte"},
    {"kaputt_kind.fr3", nullptr, "das Band \"ChildMitteilung\" folgt keinem Band dieser Seite"},
    {"kaputt_entitaet.fr3", nullptr, "Die Datei \"%1\" enthält Entitätsdeklarationen und wird nicht gelesen"},
    // A memo away from every default has 20 attributes; 33 are no template of ours.
    {"zu_viele_attribute",
     [] {
         QString attribute;
         for (int i = 1; i <= 33; ++i)
             attribute += QStringLiteral(" a%1=\"1\"").arg(i);
         // With kind the band carries 34 attributes in all, more than the 32 the message names.
         return Bericht("<page name=\"P\"><band name=\"B\" kind=\"data\"" + attribute + "/></page>");
     },
     "Die Datei \"%1\" enthält ein Element mit mehr als 32 Attributen und wird nicht gelesen"},
};

class ReportTemplateLimits : public ::testing::TestWithParam<Kaputt> {};

TEST_P(ReportTemplateLimits, RefusesTheFileWithItsReasonAndKeepsTheReport) {
    const Kaputt& k = GetParam();
    TestProgramFolder ordner;
    const QString pfad = k.text ? ordner.writeFile(QString::fromLatin1(k.name) + ".fr3", k.text())
                                : samples::datenPfad(QString::fromLatin1(k.name));
    Report r;
    // A good template is loaded first so that the refused load can be shown to leave its text and
    // sourcePath untouched.
    VorlageLaden(r, samples::datenPfad("dreispaltig.fr3"));
    const QByteArray vorher = VorlageText(r);
    try {
        VorlageLaden(r, pfad);
        // FAIL ends the test body at once, so a file that loads anyway skips the checks after the
        // catch.
        FAIL() << "loaded";
    } catch (const Fehler& e) {
        // Reasons with %1 carry the path themselves and are still wrapped by Meldung, so such a
        // message names the path twice.
        EXPECT_EQ(e.text(), Meldung(pfad, k.grund.contains("%1") ? k.grund.arg(pfad) : k.grund));
    }
    EXPECT_EQ(VorlageText(r), vorher);
    EXPECT_EQ(r.sourcePath, samples::datenPfad("dreispaltig.fr3"));
}

// Cuts the name at its first dot, so "kaputt_version.fr3" runs as "kaputt_version"; a name without
// a dot stays whole, because find gives npos and substr(0, npos) takes everything.
INSTANTIATE_TEST_SUITE_P(Grenzen, ReportTemplateLimits, ::testing::ValuesIn(kKaputt), [](const auto& info) {
    std::string n = info.param.name;
    n = n.substr(0, n.find('.'));
    return n;
});

// Each call sits exactly on a limit: 500 bands, font size 200, a 64 KiB text and a PNG 4096 pixels
// wide. The same report is reused, and the last load must leave its picture in place.
TEST(ReportTemplateLimitsEdges, TheLimitsThemselvesAreAccepted) {
    Report r;
    EXPECT_NO_THROW(VorlageAusText(r, Bericht("<page name=\"P\">" + Baender(500) + "</page>"), "t"));
    EXPECT_NO_THROW(VorlageAusText(r, MemoXml("size=\"200\""), "t"));
    // Font size 1 and frameWidth 100000 are accepted, set beside the refused size 0 and the
    // refused value 100000.5 for left.
    EXPECT_NO_THROW(VorlageAusText(r, MemoXml("size=\"1\" frameWidth=\"100000\""), "t"));
    EXPECT_NO_THROW(VorlageAusText(r, MemoXml({}, "<text>" + QString(64 * 1024, 'x') + "</text>"), "t"));
    EXPECT_NO_THROW(VorlageAusText(r, Bild(Png(4096, 1)), "t"));
    EXPECT_EQ(r.findObject("Bild")->kind(), Component::Kind::Picture);
}

TEST(ReportTemplateWriting, AFailedSaveLeavesNoFileAndSaysSo) {
    TestProgramFolder ordner;
    // A plain file used as a folder makes the target's folder missing, so the save must fail with
    // that reason.
    const QString datei = ordner.writeFile("keinOrdner", "x");
    Report r;
    VorlageLaden(r, samples::datenPfad("dreispaltig.fr3"));
    const QString ziel = datei + "/neu.fr3";
    try {
        VorlageSpeichern(r, ziel);
        FAIL() << "saved";
    } catch (const Fehler& e) {
        EXPECT_EQ(e.text(),
                  QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden. Grund: der Ordner fehlt.").arg(ziel));
    }
    // The failed save must not have touched the file standing where the folder was expected.
    EXPECT_EQ(readFileBytes(datei), QByteArray("x"));
    const QString gut = ordner.root() + "/neu.fr3";
    // Saving the same report into the real folder then gives the sample's exact bytes, so the
    // failed attempt left the report intact.
    VorlageSpeichern(r, gut);
    EXPECT_EQ(readFileBytes(gut), Lesen(samples::datenPfad("dreispaltig.fr3")));
}

TEST(ReportTemplateWriting, CharactersXmlCannotCarryAreLeftOut) {
    auto r = samples::dreispaltig();
    r->findMemo("MemoTitel")
        ->setText(QStringLiteral("a\x01"
                                 "b\tc"));
    Report zurueck;
    VorlageAusText(zurueck, VorlageText(*r), "t");
    EXPECT_EQ(zurueck.findMemo("MemoTitel")->lines(), QStringList{"ab\tc"});
}

} // namespace
