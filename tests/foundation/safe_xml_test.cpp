/*
 * Checks SafeXml's two loaders: Laden parses a byte array and DateiLaden reads a file. Each either
 * returns a QDomDocument, whose root element the tests check, or throws Fehler. A parameterised
 * suite runs fixed texts through Laden: plain documents and a bare DOCTYPE must load, while any
 * entity declaration, malformed text or empty text must be refused. Further tests go just past the
 * size cap kMaxBytes and the nesting limit kMaxTiefe. The nesting test writes temporary files, so
 * the file loader's message can be compared together with its path.
 */
#include "foundation/core/error.h"
#include "foundation/data/safe_xml.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// One table row: name becomes the test's label, and accepted chooses between expecting a document
// with root pruefungsplanung and expecting Fehler.
struct XmlCase {
    const char* name;
    const char* text;
    bool accepted;
};

class SafeXmlCases : public ::testing::TestWithParam<XmlCase> {};

TEST_P(SafeXmlCases, AcceptsPlainDocumentsAndRefusesEntityDeclarations) {
    const XmlCase& c = GetParam();
    if (c.accepted) {
        const QDomDocument dok = SafeXml::Laden(QByteArray(c.text));
        EXPECT_EQ(dok.documentElement().tagName(), QStringLiteral("pruefungsplanung"));
    } else {
        EXPECT_THROW(SafeXml::Laden(QByteArray(c.text)), Fehler);
    }
}

// The name generator uses each row's name as the case suffix, so names must be unique and valid
// gtest identifiers, e.g. .../Plain or .../InternalEntity.
INSTANTIATE_TEST_SUITE_P(
    SafeXml, SafeXmlCases,
    ::testing::Values(
        XmlCase{"Plain", "<?xml version=\"1.0\"?><pruefungsplanung><a>x</a></pruefungsplanung>", true},
        XmlCase{"DoctypeWithoutEntities", "<!DOCTYPE pruefungsplanung><pruefungsplanung/>", true},
        XmlCase{"InternalEntity", "<!DOCTYPE p [<!ENTITY a \"aaaaaaaa\">]><pruefungsplanung>&a;</pruefungsplanung>",
                false},
        XmlCase{"NestedEntityExpansion",
                "<!DOCTYPE p [<!ENTITY a \"aaaa\"><!ENTITY b \"&a;&a;&a;&a;\">]><pruefungsplanung>&b;"
                "</pruefungsplanung>",
                false},
        XmlCase{"ExternalEntity",
                "<!DOCTYPE p [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><pruefungsplanung>&x;</pruefungsplanung>",
                false},
        XmlCase{"ParameterEntity",
                "<!DOCTYPE p [<!ENTITY % e SYSTEM \"http://127.0.0.1/x.dtd\"> %e;]><pruefungsplanung/>", false},
        XmlCase{"Malformed", "<pruefungsplanung><a></pruefungsplanung>", false}, XmlCase{"Empty", "", false}),
    [](const ::testing::TestParamInfo<XmlCase>& info) { return std::string(info.param.name); });

TEST(SafeXml, RefusesTextAboveTheSizeCap) {
    QByteArray gross = "<pruefungsplanung>";
    // The body alone is kMaxBytes bytes, so with the 18-byte opening tag and the 19-byte closing
    // tag the text is kMaxBytes + 37 bytes, just past the cap.
    gross.append(QByteArray(SafeXml::kMaxBytes, 'a'));
    gross.append("</pruefungsplanung>");
    EXPECT_THROW(SafeXml::Laden(gross), Fehler);
}

// Builds a document aTiefe elements deep: the root plus aTiefe - 1 nested e elements, e.g. 3 gives
// <pruefungsplanung><e><e></e></e></pruefungsplanung>.
QByteArray verschachtelt(int aTiefe) {
    QByteArray text = "<pruefungsplanung>";
    for (int i = 1; i < aTiefe; ++i)
        text.append("<e>");
    for (int i = 1; i < aTiefe; ++i)
        text.append("</e>");
    return text + "</pruefungsplanung>";
}

TEST(SafeXml, RefusesNestingBeyondTheLimitBeforeBuildingTheDocument) {
    QTemporaryDir dir;
    struct Fall {
        int tiefe;
        bool angenommen;
    };
    // Rows straddle the limit: kMaxTiefe itself must load and kMaxTiefe + 1 must fail, and much
    // deeper files must be refused with the same message.
    for (const Fall fall : {Fall{300, true}, Fall{SafeXml::kMaxTiefe, true}, Fall{SafeXml::kMaxTiefe + 1, false},
                            Fall{1001, false}, Fall{100000, false}}) {
        SCOPED_TRACE(fall.tiefe);
        const QString pfad = dir.filePath(QStringLiteral("tief%1.xml").arg(fall.tiefe));
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(verschachtelt(fall.tiefe));
        f.close();
        if (fall.angenommen) {
            const QDomDocument dok = SafeXml::DateiLaden(pfad);
            QDomElement e = dok.documentElement();
            int tiefe = 0;
            // Counts depth by following first child elements from the root, so a 300-deep file
            // yields 300.
            for (; !e.isNull(); e = e.firstChildElement())
                ++tiefe;
            EXPECT_EQ(tiefe, fall.tiefe);
            continue;
        }
        try {
            SafeXml::DateiLaden(pfad);
            FAIL() << "refused";
        } catch (const Fehler& fehler) {
            // The message quotes the path and a fixed figure of 500 levels, whatever depth the row
            // used.
            EXPECT_EQ(fehler.text(),
                      QStringLiteral("Die Datei \"%1\" ist zu tief verschachtelt (mehr als 500 Ebenen) und wird "
                                     "nicht gelesen.")
                          .arg(pfad));
        }
    }
}

TEST(SafeXml, FileLoaderReadsAFileAndNamesAMissingOne) {
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("configpp.xml"));
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<pruefungsplanung><kommissionen/></pruefungsplanung>");
    f.close();
    EXPECT_FALSE(
        SafeXml::DateiLaden(pfad).documentElement().firstChildElement(QStringLiteral("kommissionen")).isNull());
    try {
        SafeXml::DateiLaden(dir.filePath(QStringLiteral("fehlt.xml")));
        FAIL() << "a missing file must be refused";
    } catch (const Fehler& f) {
        // Only the file name is checked, so the surrounding wording of the message may change.
        EXPECT_TRUE(f.text().contains(QStringLiteral("fehlt.xml")));
    }
}

} // namespace
