#include "foundation/core/error.h"
#include "foundation/data/safe_xml.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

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

INSTANTIATE_TEST_SUITE_P(
    SafeXml, SafeXmlCases,
    ::testing::Values(
        XmlCase{"Plain", "<?xml version=\"1.0\"?><pruefungsplanung><a>x</a></pruefungsplanung>", true},
        XmlCase{"DoctypeWithoutEntities", "<!DOCTYPE pruefungsplanung><pruefungsplanung/>", true},
        XmlCase{"InternalEntity",
                "<!DOCTYPE p [<!ENTITY a \"aaaaaaaa\">]><pruefungsplanung>&a;</pruefungsplanung>", false},
        XmlCase{"NestedEntityExpansion",
                "<!DOCTYPE p [<!ENTITY a \"aaaa\"><!ENTITY b \"&a;&a;&a;&a;\">]><pruefungsplanung>&b;"
                "</pruefungsplanung>",
                false},
        XmlCase{"ExternalEntity",
                "<!DOCTYPE p [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><pruefungsplanung>&x;</pruefungsplanung>",
                false},
        XmlCase{"ParameterEntity",
                "<!DOCTYPE p [<!ENTITY % e SYSTEM \"http://127.0.0.1/x.dtd\"> %e;]><pruefungsplanung/>", false},
        XmlCase{"Malformed", "<pruefungsplanung><a></pruefungsplanung>", false},
        XmlCase{"Empty", "", false}),
    [](const ::testing::TestParamInfo<XmlCase>& info) { return std::string(info.param.name); });

TEST(SafeXml, RefusesTextAboveTheSizeCap) {
    QByteArray gross = "<pruefungsplanung>";
    gross.append(QByteArray(SafeXml::kMaxBytes, 'a'));
    gross.append("</pruefungsplanung>");
    EXPECT_THROW(SafeXml::Laden(gross), Fehler);
}

TEST(SafeXml, FileLoaderReadsAFileAndNamesAMissingOne) {
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("configpp.xml"));
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<pruefungsplanung><kommissionen/></pruefungsplanung>");
    f.close();
    EXPECT_FALSE(SafeXml::DateiLaden(pfad).documentElement().firstChildElement(QStringLiteral("kommissionen")).isNull());
    try {
        SafeXml::DateiLaden(dir.filePath(QStringLiteral("fehlt.xml")));
        FAIL() << "a missing file must be refused";
    } catch (const Fehler& f) {
        EXPECT_TRUE(f.text().contains(QStringLiteral("fehlt.xml")));
    }
}

} // namespace
