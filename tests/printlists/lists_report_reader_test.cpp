// Saved reports as the reader takes them: the names of a report go with it when it is
// closed or refused, and comments and document types that are no XML are refused
// like every other fault of XML.
#include "tests/printlists/report_samples.h"

#include "foundation/core/error.h"
#include "printlists/report/prepared_file.h"

#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <bit>
#include <cstdint>

#include <gtest/gtest.h>

namespace {

using namespace report;

// One page of aAnzahl memos of names of their own, in one band.
PreparedReport LrNamenBericht(int aAnzahl) {
    PreparedReport r;
    r.name = QStringLiteral("Namen");
    PreparedPage& p = r.pages.emplace_back();
    p.size = QSizeF(800, 1100);
    for (int i = 0; i < aAnzahl; ++i) {
        auto m = std::make_unique<Memo>();
        m->name = QStringLiteral("Zelle_%1_eines_langen_Namens").arg(i);
        // The top stays within 10 to 59 through i % 50, so every memo lies on the 1100-high page
        // however many there are; memo 120, for example, sits at top 30.
        m->setRect(QRectF(10, 10 + i % 50, 40, 12));
        m->setText(QStringLiteral("x"));
        p.objects.push_back(std::move(m));
    }
    // The one data band, named MasterData1, spans every memo from index 0 to aAnzahl.
    p.bands.push_back({BandKind::Data, ObjectName(QStringLiteral("MasterData1")), 0, aAnzahl});
    return r;
}

TEST(ListsNamesFreed, WithTheReportThatHeldThem) {
    constexpr int kNamen = 5000;
    // Counts are taken relative to this figure, because names held elsewhere in the process count
    // too.
    const std::size_t vorher = ObjectName::gehalten();
    // Writing a report out to text must not leave any extra name held.
    const QByteArray text = BerichtText(LrNamenBericht(kNamen));
    EXPECT_EQ(ObjectName::gehalten(), vorher);

    {
        // Reading holds the kNamen distinct memo names plus one name more.
        const PreparedReport offen = BerichtAusText(text, QStringLiteral("t.tpr"));
        ASSERT_EQ(offen.pages[0].objects.size(), std::size_t(kNamen));
        EXPECT_EQ(ObjectName::gehalten(), vorher + kNamen + 1);
        // A copy of an object shares the name and keeps it after the report is gone.
        auto kopie = offen.pages[0].objects.back()->clone();
        // Equal addresses show the clone points at the very string the read report holds rather
        // than at a second one.
        EXPECT_EQ(&kopie->name.toString(), &offen.pages[0].objects.back()->name.toString());
        // A second read of the same text finds every name already held and adds none, so both
        // reports share the entries.
        const PreparedReport zweimal = BerichtAusText(text, QStringLiteral("t.tpr"));
        EXPECT_EQ(ObjectName::gehalten(), vorher + kNamen + 1);
        EXPECT_EQ(zweimal.pages[0].objects.front()->name, offen.pages[0].objects.front()->name);
    }
    // Both reports and the clone are gone at the end of the block, so every name they added is
    // released.
    EXPECT_EQ(ObjectName::gehalten(), vorher);

    // Refused at its last element, with every name read before it.
    QByteArray verdorben = text;
    // An unknown element just before the page closes makes the reader fail only after all 5000
    // memos were read; their names must still be released after the throw.
    verdorben.replace("</page>", "<chart/></page>");
    EXPECT_THROW(BerichtAusText(verdorben, QStringLiteral("t.tpr")), Fehler);
    EXPECT_EQ(ObjectName::gehalten(), vorher);

    // A report built from its template, and closed.
    {
        auto bericht = samples::dreispaltig();
        samples::zeilenZeigen(*bericht, 300);
        // A report built from its template holds names while it lives and gives them all back at
        // the end of the block.
        EXPECT_GT(ObjectName::gehalten(), vorher);
    }
    EXPECT_EQ(ObjectName::gehalten(), vorher);
}

TEST(ListsNamesFreed, AReusedNameStaysWhileAnyHolderHasIt) {
    const std::size_t vorher = ObjectName::gehalten();
    auto a = std::make_unique<Memo>();
    a->name = QStringLiteral("MemoNurHier");
    ObjectName b = a->name;
    ObjectName c(QStringLiteral("MemoNurHier"));
    // Three holders share one text, so the count grows by one only.
    EXPECT_EQ(ObjectName::gehalten(), vorher + 1);
    a.reset();
    c = QStringLiteral("MemoAnders");
    EXPECT_EQ(b.toString(), QStringLiteral("MemoNurHier"));
    // Here a is gone, b keeps MemoNurHier and c holds MemoAnders, so there are two entries.
    EXPECT_EQ(ObjectName::gehalten(), vorher + 2);
    ObjectName d = std::move(b);
    b = d;
    d = QString();
    c = b;
    EXPECT_EQ(c, b);
    // MemoAnders lost its last holder when c took b's name, and d became empty; b and c now share
    // the single remaining entry.
    EXPECT_EQ(ObjectName::gehalten(), vorher + 1);
    b = ObjectName();
    c = std::move(b);
    EXPECT_TRUE(c.isEmpty());
    // Both holders are empty now, and an empty name is not counted, so the count is back at its
    // start.
    EXPECT_EQ(ObjectName::gehalten(), vorher);

    // A name given as another string of the same text, gone, and given again.
    for (int i = 0; i < 50; ++i) {
        {
            const ObjectName erster(QString::fromUtf8("MemoGleich"));
            const ObjectName zweiter(QString::fromUtf8("MemoGleich"));
            // Two strings built separately but with the same text give equal names.
            EXPECT_EQ(erster, zweiter);
        }
        const QString text = QString::fromUtf8("MemoGleich");
        const ObjectName wieder(text);
        EXPECT_EQ(wieder.toString(), QStringLiteral("MemoGleich"));
        // The count is the same in each of the 50 rounds, so an entry freed and taken again never
        // piles up.
        EXPECT_EQ(ObjectName::gehalten(), vorher + 1);
    }
    EXPECT_EQ(ObjectName::gehalten(), vorher);
}

// ---- comments and document types

const QByteArray kLrKopf = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

QByteArray LrBericht(const QByteArray& aVorWurzel, const QByteArray& aInSeite, const QByteArray& aNachWurzel = {}) {
    return kLrKopf + aVorWurzel + "<preparedReport version=\"1\">\n <page width=\"100\" height=\"50\">" + aInSeite +
           "<memo name=\"M\" width=\"30\" height=\"20\"><text>x</text></memo></page>\n</preparedReport>\n" +
           aNachWurzel;
}

// One test case: a document and where the reader must refuse it.
struct LrForm {
    const char* name;
    QByteArray text;
    int zeile; // of the fault; 0: read
};

const LrForm kLrFormen[] = {
    {"kommentar_mit_zwei_strichen", LrBericht("<!-- a -- b -->\n", ""), 2},
    {"kommentar_endet_mit_strich", LrBericht("<!-- a --->\n", ""), 2},
    {"kommentar_in_der_seite", LrBericht("", "\n<!-- a -- b -->"), 4},
    {"kommentar_in_der_seite_endet_mit_strich", LrBericht("", "<!-- a --->"), 3},
    {"kommentar_im_text", LrBericht("", "<memo name=\"N\"><text>a<!-- -- -->b</text></memo>"), 3},
    {"kommentar_nach_der_wurzel", LrBericht("", "", "<!-- a---b -->"), 5},
    {"dokumenttyp_mit_text", LrBericht("<!DOCTYPE preparedReport [ hello world ]>\n", ""), 2},
    {"dokumenttyp_mit_kommentar_mit_zwei_strichen", LrBericht("<!DOCTYPE preparedReport [ <!-- a -- b --> ]>", ""), 2},
    {"dokumenttyp_ohne_namen", LrBericht("<!DOCTYPE>", ""), 2},
    {"dokumenttyp_mit_wort", LrBericht("<!DOCTYPE preparedReport hello>", ""), 2},
    {"dokumenttyp_elementdeklaration_offen", LrBericht("\n<!DOCTYPE preparedReport [<!ELEMENT memo (((>]>", ""), 3},
    // what is XML stays readable
    {"kommentare_mit_einzelnen_strichen", LrBericht("<!-- a - b -->", "<!---->\n<!-- - -->"), 0},
    {"dokumenttyp_mit_deklarationen",
     LrBericht("<!DOCTYPE preparedReport [\n <!ELEMENT preparedReport ANY> <!-- k - k -->\n <?pi x?>\n"
               " <!NOTATION n SYSTEM \"n\"> <!ELEMENT memo (text)*>\n]>\n",
               ""),
     0},
    {"dokumenttyp_extern", LrBericht("<!DOCTYPE preparedReport SYSTEM \"bericht.dtd\">", ""), 0},
    {"dokumenttyp_leer", LrBericht("<!DOCTYPE preparedReport [ ] >", ""), 0},
};

class ListsReaderIllFormed : public ::testing::TestWithParam<LrForm> {};

// A readable case reports the count of objects, and a refused one reports the reader's message, so
// both outcomes compare as a single string.
TEST_P(ListsReaderIllFormed, IsRefusedAsNoXmlAndWhatIsXmlReads) {
    const LrForm& f = GetParam();
    std::string ergebnis;
    try {
        const PreparedReport r = BerichtAusText(f.text, QStringLiteral("t.tpr"));
        ergebnis = "gelesen " + std::to_string(r.pages[0].objects.size());
    } catch (const Fehler& e) {
        ergebnis = e.text().toStdString();
    }
    if (f.zeile == 0) {
        // Every readable form holds just the memo M that LrBericht adds.
        EXPECT_EQ(ergebnis, "gelesen 1");
    } else {
        // Only the line is checked exactly. The column is left open, and the test only requires a
        // reason after "): " and a closing full stop.
        const std::string anfang = "Der Bericht t.tpr kann nicht gelesen werden: Die Datei \"t.tpr\" ist kein "
                                   "gültiges XML-Dokument (Zeile " +
                                   std::to_string(f.zeile) + ", Spalte ";
        EXPECT_TRUE(ergebnis.starts_with(anfang)) << ergebnis;
        EXPECT_TRUE(ergebnis.ends_with(".") && ergebnis.find("): ") != std::string::npos) << ergebnis;
    }
    // Qt's reader, which read such files before, judges each alike.
    QXmlStreamReader qt(f.text);
    // The whole document is read, so a fault anywhere up to the end sets hasError.
    while (!qt.atEnd())
        qt.readNext();
    EXPECT_EQ(qt.hasError(), f.zeile != 0) << qt.errorString().toStdString();
}

// Each case is named after its name field, which keeps failures readable.
INSTANTIATE_TEST_SUITE_P(Formen, ListsReaderIllFormed, ::testing::ValuesIn(kLrFormen),
                         [](const auto& info) { return std::string(info.param.name); });

// The entity check stands once, before anything is parsed, wherever the
// declaration stands.
TEST(ListsReaderIllFormedEntities, AreRefusedBeforeTheParse) {
    // The lowercase spelling and the declaration inside a comment still get the entity message and
    // not the XML fault message.
    for (const QByteArray& text : {LrBericht("<!DOCTYPE preparedReport [<!ENTITY e \"x\">]>", ""),
                                   LrBericht("<!DOCTYPE preparedReport [<!entity e \"x\">]>", ""),
                                   LrBericht("", "<!-- <!ENTITY e \"x\"> -->")}) {
        try {
            BerichtAusText(text, QStringLiteral("t.tpr"));
            // This line is reached only if reading did not throw.
            ADD_FAILURE() << text.toStdString();
        } catch (const Fehler& e) {
            EXPECT_EQ(e.text(), QStringLiteral("Der Bericht t.tpr kann nicht gelesen werden: Die Datei \"t.tpr\" "
                                               "enthält Entitätsdeklarationen und wird nicht gelesen."));
        }
    }
}

} // namespace

namespace {

// A plain decimal is read to the same double as a full reader of numbers reads it,
// whether it is short enough to be read on the way or not.
TEST(ListsReaderNumbers, ReadToTheSameDoubleAsAFullReader) {
    // The list covers fractions that do not round evenly, 17-digit values, negative zero, and
    // forms without leading or trailing digits or with leading zeros.
    const char* const zahlen[] = {"0.1",
                                  "-2.675",
                                  "37.795275590551185",
                                  "117.79527559055119",
                                  "12345.6789012345",
                                  "12345.67890123456",
                                  "99999.9999999999",
                                  "0.000000000000001",
                                  "0.3000000000000000444",
                                  "-0",
                                  "5.",
                                  ".5",
                                  "-.25",
                                  "007.50"};
    for (const char* zahl : zahlen) {
        // The number goes into the left attribute of the page's only memo.
        const QByteArray text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<preparedReport version=\"1\">\n"
                                " <page width=\"800\" height=\"1100\"><memo name=\"M\" left=\"" +
                                QByteArray(zahl) + "\" top=\"2\" width=\"30\" height=\"20\"><text>x</text></memo>" +
                                "</page>\n</preparedReport>\n";
        const PreparedReport r = BerichtAusText(text, QStringLiteral("z.tpr"));
        const double gelesen = r.pages.front().objects.front()->left;
        const double erwartet = QByteArray(zahl).toDouble();
        // Bit patterns are compared because == would treat -0 and 0 as equal and so miss a lost
        // sign.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(gelesen), std::bit_cast<std::uint64_t>(erwartet)) << zahl;
    }
}

// The long coordinates of one report, many of them equal and many apart by a
// column's width, each read to the same double as a full reader of numbers reads
// it; and a memo's attributes in any order read as in the writer's.
TEST(ListsReaderNumbers, EveryCoordinateOfAReportIsReadExactly) {
    QByteArray seite;
    std::vector<QByteArray> links;
    for (int zeile = 0; zeile < 40; ++zeile) {
        for (int spalte = 0; spalte < 25; ++spalte) {
            // The first block gives 40 rows of 25 columns, 1000 values in all. Printing 17
            // significant digits lets each double be read back exactly, and zeile * 1e-9 makes
            // rows differ only in their last digits.
            const QByteArray x = QByteArray::number(37.795275590551185 + spalte * 40.1 + zeile * 1e-9, 'g', 17);
            const QByteArray y = QByteArray::number(37.795275590551185 + zeile * 20, 'g', 17);
            links.push_back(x);
            seite += "<memo name=\"Z" + QByteArray::number(spalte) + "\" left=\"" + x + "\" top=\"" + y +
                     "\" width=\"40\" height=\"20\"><text>x</text></memo>";
        }
    }
    // Texts that differ in their last digit alone, one after the other.
    for (int anfang = 1000; anfang < 1500; ++anfang) {
        // The second block adds 500 starts times 10 final digits, 5000 more values.
        for (char letzte = '0'; letzte <= '9'; ++letzte) {
            const QByteArray x = QByteArray::number(anfang) + ".795275590551" + letzte;
            links.push_back(x);
            seite += "<memo name=\"Z\" left=\"" + x + "\" top=\"" +
                     QByteArray::number(37.795275590551185 + (int(links.size()) - 1) / 25 * 20, 'g', 17) +
                     "\" width=\"40\" height=\"20\"><text>x</text></memo>";
        }
    }
    // Both memos carry the same attributes, the second listing them in reverse order.
    seite += "<memo name=\"Geordnet\" left=\"37.795275590551185\" top=\"117.79527559055119\" width=\"30.25\" "
             "height=\"7.5\" size=\"9\" bold=\"true\" frame=\"l\" gap=\"1.5\"><text>y</text></memo>"
             "<memo gap=\"1.5\" height=\"7.5\" width=\"30.25\" frame=\"l\" top=\"117.79527559055119\" "
             "bold=\"true\" left=\"37.795275590551185\" name=\"Umgekehrt\" size=\"9\"><text>y</text></memo>";
    const PreparedReport r =
        BerichtAusText(kLrKopf + "<preparedReport version=\"1\"><page width=\"1200\" height=\"900\">" + seite +
                           "</page></preparedReport>",
                       QStringLiteral("z.tpr"));
    const auto& objekte = r.pages.front().objects;
    // There are 6000 coordinate memos plus the two ordering memos.
    ASSERT_EQ(objekte.size(), links.size() + 2);
    for (std::size_t i = 0; i < links.size(); ++i) {
        // ASSERT stops at the first wrong value instead of reporting thousands of them.
        ASSERT_EQ(std::bit_cast<std::uint64_t>(objekte[i]->left), std::bit_cast<std::uint64_t>(links[i].toDouble()))
            << links[i].constData();
        ASSERT_EQ(objekte[i]->top, QByteArray::number(37.795275590551185 + int(i / 25) * 20, 'g', 17).toDouble());
    }
    // The two memos appended last sit at index links.size() and at the back.
    const auto& geordnet = static_cast<const Memo&>(*objekte[links.size()]);
    const auto& umgekehrt = static_cast<const Memo&>(*objekte.back());
    EXPECT_EQ(umgekehrt.name.toString(), QStringLiteral("Umgekehrt"));
    EXPECT_EQ(QRectF(umgekehrt.left, umgekehrt.top, umgekehrt.width, umgekehrt.height),
              QRectF(37.795275590551185, 117.79527559055119, 30.25, 7.5));
    EXPECT_EQ(QRectF(geordnet.left, geordnet.top, geordnet.width, geordnet.height),
              QRectF(umgekehrt.left, umgekehrt.top, umgekehrt.width, umgekehrt.height));
    EXPECT_TRUE(umgekehrt.style() == geordnet.style());
    EXPECT_TRUE(umgekehrt.style().font.bold && umgekehrt.style().font.size == 9 && umgekehrt.style().gap == 1.5);
    // The frame side "l" must differ from a default memo's, which shows the attribute was read and
    // not defaulted.
    EXPECT_NE(umgekehrt.style().frameSides, Memo().style().frameSides);
}

// A saved report opened from its file is looked at piece by piece as it is read: what
// the checks look for reads or is refused alike wherever the first piece (256 KiB)
// ends in it, as the same text handed over whole.
TEST(ListsReaderPieces, AFileOpensAsItsTextWhereverAPieceEnds) {
    // This is the size of the first piece read from a file.
    constexpr qsizetype kStueck = 256 * 1024;
    const QByteArray text = BerichtText(LrNamenBericht(3000));
    ASSERT_GT(text.size(), kStueck + 1000);
    // The insert point lies just after the first "<text>" found from 400 bytes before the piece
    // boundary; the + 6 is the length of "<text>".
    const qsizetype inhalt = text.indexOf("<text>", kStueck - 400) + 6;
    ASSERT_LT(inhalt, kStueck - 40);
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("t.tpr"));
    // The text of every memo is included, so a read that accepts the file but alters the text does
    // not compare equal.
    const auto ergebnis = [](const auto& aOeffnen) {
        try {
            const PreparedReport r = aOeffnen();
            QString texte;
            for (const auto& o : r.pages[0].objects)
                texte += static_cast<const Memo&>(*o).text();
            return "gelesen " + std::to_string(r.pages[0].objects.size()) + " " + texte.toStdString();
        } catch (const Fehler& e) {
            return e.text().toStdString();
        }
    };
    for (const QByteArray& gesucht :
         {QByteArray("\x01"), QByteArray("&amp;"), QByteArray("]]>"), QByteArray("\xC3\xBC"),
          QByteArray("\xF0\x9F\x98"), QByteArray("<!ENTITY"), QByteArray("\xEF\xBF\xBF")}) {
        for (const qsizetype vor : {1, 2, 3, 8, 15, 16, 17}) {
            QByteArray bericht = text;
            // The filler makes the searched bytes start exactly vor bytes before the boundary.
            // With vor = 1 the first byte sits at kStueck - 1 and the rest falls into the next
            // piece.
            bericht.insert(inhalt, QByteArray(kStueck - vor - inhalt, 'a') + gesucht);
            QFile datei(pfad);
            ASSERT_TRUE(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
            datei.write(bericht);
            datei.close();
            // The text handed over whole is the reference; opening the file must give the same
            // result, whether read or refused.
            const std::string ganz = ergebnis([&] { return BerichtAusText(bericht, pfad); });
            EXPECT_EQ(ergebnis([&] { return BerichtLaden(pfad); }), ganz) << gesucht.toHex().constData() << " " << vor;
            // Only these two searched texts leave the report readable; each of the others must be
            // refused.
            const bool lesbar = gesucht == "&amp;" || gesucht == "\xC3\xBC";
            EXPECT_EQ(ganz.starts_with("gelesen 3000"), lesbar) << ganz.substr(0, 300);
        }
    }
}

} // namespace
