// Saved reports as the reader takes them: the names of a report go with it when it is
// closed or refused, and comments and document types that are no XML are refused
// like every other fault of XML.
#include "tests/printlists/report_samples.h"

#include "foundation/core/error.h"
#include "printlists/report/prepared_file.h"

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
        m->setRect(QRectF(10, 10 + i % 50, 40, 12));
        m->setText(QStringLiteral("x"));
        p.objects.push_back(std::move(m));
    }
    p.bands.push_back({BandKind::Data, ObjectName(QStringLiteral("MasterData1")), 0, aAnzahl});
    return r;
}

TEST(ListsNamesFreed, WithTheReportThatHeldThem) {
    constexpr int kNamen = 5000;
    const std::size_t vorher = ObjectName::gehalten();
    const QByteArray text = BerichtText(LrNamenBericht(kNamen));
    EXPECT_EQ(ObjectName::gehalten(), vorher);

    {
        const PreparedReport offen = BerichtAusText(text, QStringLiteral("t.tpr"));
        ASSERT_EQ(offen.pages[0].objects.size(), std::size_t(kNamen));
        EXPECT_EQ(ObjectName::gehalten(), vorher + kNamen + 1);
        // A copy of an object shares the name and keeps it after the report is gone.
        auto kopie = offen.pages[0].objects.back()->clone();
        EXPECT_EQ(&kopie->name.toString(), &offen.pages[0].objects.back()->name.toString());
        const PreparedReport zweimal = BerichtAusText(text, QStringLiteral("t.tpr"));
        EXPECT_EQ(ObjectName::gehalten(), vorher + kNamen + 1);
        EXPECT_EQ(zweimal.pages[0].objects.front()->name, offen.pages[0].objects.front()->name);
    }
    EXPECT_EQ(ObjectName::gehalten(), vorher);

    // Refused at its last element, with every name read before it.
    QByteArray verdorben = text;
    verdorben.replace("</page>", "<chart/></page>");
    EXPECT_THROW(BerichtAusText(verdorben, QStringLiteral("t.tpr")), Fehler);
    EXPECT_EQ(ObjectName::gehalten(), vorher);

    // A report built from its template, and closed.
    {
        auto bericht = samples::dreispaltig();
        samples::zeilenZeigen(*bericht, 300);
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
    EXPECT_EQ(ObjectName::gehalten(), vorher + 1);
    a.reset();
    c = QStringLiteral("MemoAnders");
    EXPECT_EQ(b.toString(), QStringLiteral("MemoNurHier"));
    EXPECT_EQ(ObjectName::gehalten(), vorher + 2);
    ObjectName d = std::move(b);
    b = d;
    d = QString();
    c = b;
    EXPECT_EQ(c, b);
    EXPECT_EQ(ObjectName::gehalten(), vorher + 1);
    b = ObjectName();
    c = std::move(b);
    EXPECT_TRUE(c.isEmpty());
    EXPECT_EQ(ObjectName::gehalten(), vorher);

    // A name given as another string of the same text, gone, and given again.
    for (int i = 0; i < 50; ++i) {
        {
            const ObjectName erster(QString::fromUtf8("MemoGleich"));
            const ObjectName zweiter(QString::fromUtf8("MemoGleich"));
            EXPECT_EQ(erster, zweiter);
        }
        const QString text = QString::fromUtf8("MemoGleich");
        const ObjectName wieder(text);
        EXPECT_EQ(wieder.toString(), QStringLiteral("MemoGleich"));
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
        EXPECT_EQ(ergebnis, "gelesen 1");
    } else {
        const std::string anfang = "Der Bericht t.tpr kann nicht gelesen werden: Die Datei \"t.tpr\" ist kein "
                                   "gültiges XML-Dokument (Zeile " +
                                   std::to_string(f.zeile) + ", Spalte ";
        EXPECT_TRUE(ergebnis.starts_with(anfang)) << ergebnis;
        EXPECT_TRUE(ergebnis.ends_with(".") && ergebnis.find("): ") != std::string::npos) << ergebnis;
    }
    // Qt's reader, which read such files before, judges each alike.
    QXmlStreamReader qt(f.text);
    while (!qt.atEnd())
        qt.readNext();
    EXPECT_EQ(qt.hasError(), f.zeile != 0) << qt.errorString().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Formen, ListsReaderIllFormed, ::testing::ValuesIn(kLrFormen),
                         [](const auto& info) { return std::string(info.param.name); });

// The entity check stands once, before anything is parsed, wherever the
// declaration stands.
TEST(ListsReaderIllFormedEntities, AreRefusedBeforeTheParse) {
    for (const QByteArray& text : {LrBericht("<!DOCTYPE preparedReport [<!ENTITY e \"x\">]>", ""),
                                   LrBericht("<!DOCTYPE preparedReport [<!entity e \"x\">]>", ""),
                                   LrBericht("", "<!-- <!ENTITY e \"x\"> -->")}) {
        try {
            BerichtAusText(text, QStringLiteral("t.tpr"));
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
        const QByteArray text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<preparedReport version=\"1\">\n"
                                " <page width=\"800\" height=\"1100\"><memo name=\"M\" left=\"" +
                                QByteArray(zahl) + "\" top=\"2\" width=\"30\" height=\"20\"><text>x</text></memo>" +
                                "</page>\n</preparedReport>\n";
        const PreparedReport r = BerichtAusText(text, QStringLiteral("z.tpr"));
        const double gelesen = r.pages.front().objects.front()->left;
        const double erwartet = QByteArray(zahl).toDouble();
        EXPECT_EQ(std::bit_cast<std::uint64_t>(gelesen), std::bit_cast<std::uint64_t>(erwartet)) << zahl;
    }
}

} // namespace
