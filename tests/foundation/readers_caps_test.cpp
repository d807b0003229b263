/*
 * Tests that the XML loaders and the ini readers refuse input beyond their caps with a message
 * naming the file, while input just at a cap is read. Each XML row in a parameterised table goes
 * through both the document loader and the compact tree loader. Both must throw the same error or
 * both must accept the file. A further test checks that both loaders decode a declared Latin-1
 * encoding. The ini test runs three readers and one writer against a file one byte over the size
 * cap and a file exactly at it.
 */
#include "foundation/core/error.h"
#include "foundation/data/compact_xml.h"
#include "foundation/data/safe_xml.h"
#include "foundation/files/file_ini.h"
#include "foundation/files/ini_helpers.h"
#include "foundation/files/mem_ini.h"

#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

// One child element carrying aAnzahl attributes, a1="1" up to aAnzahl="aAnzahl".
QByteArray RcAttribute(int aAnzahl) {
    QByteArray text = "<wurzel><e";
    for (int i = 1; i <= aAnzahl; ++i)
        text += " a" + QByteArray::number(i) + "=\"" + QByteArray::number(i) + "\"";
    return text + "/></wurzel>";
}

// A root with aAnzahl − 1 empty children, so aAnzahl elements in all; the reserve allows 4 bytes
// per child.
QByteArray RcElemente(int aAnzahl) {
    QByteArray text = "<wurzel>";
    text.reserve(aAnzahl * 4 + 20);
    for (int i = 1; i < aAnzahl; ++i)
        text += "<e/>";
    return text + "</wurzel>";
}

// The same markup as UTF-16 little-endian with a byte-order mark, so the attribute cap is tested
// on another encoding too.
QByteArray RcUtf16(const QByteArray& aUtf8) {
    QStringEncoder encoder(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    return encoder.encode(QString::fromUtf8(aUtf8));
}

// One table row: a name for the test, a generator for the file bytes, and the expected message
// suffix or the accepted attribute count.
struct RcXmlFall {
    const char* name;
    std::function<QByteArray()> text;
    // Empty: accepted, with `attribute` attributes on the first child of the root.
    const char* meldung;
    int attribute = 0;
};

class ReadersCapsXml : public ::testing::TestWithParam<RcXmlFall> {};

// Each row goes through the document loader and the compact tree alike: both must
// refuse before Qt's reader sees the markup.
TEST_P(ReadersCapsXml, RefusesBeyondTheCountsAndNamesTheFile) {
    const RcXmlFall& fall = GetParam();
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("daten.xml"));
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(fall.text());
    f.close();
    // An accepted row must load in both readers; the attribute count is checked on the document
    // only.
    if (!fall.meldung) {
        const QDomDocument dok = SafeXml::DateiLaden(pfad);
        EXPECT_EQ(dok.documentElement().firstChildElement().attributes().count(), fall.attribute);
        const TKompaktXml kompakt = KompaktDateiLaden(pfad, SafeXml::Grenzen{});
        EXPECT_EQ(kompakt.Wurzel.tagName(), QStringLiteral("wurzel"));
        return;
    }
    // The full message is the quoted file path followed by the row's suffix.
    const QString erwartet = QStringLiteral("Die Datei \"%1\"").arg(pfad) + QString::fromUtf8(fall.meldung);
    // Pass 0 uses the document loader and pass 1 the compact tree; both must refuse with the same
    // text.
    for (int weg = 0; weg < 2; ++weg) {
        SCOPED_TRACE(weg);
        try {
            if (weg == 0)
                SafeXml::DateiLaden(pfad);
            else
                KompaktDateiLaden(pfad, SafeXml::Grenzen{});
            ADD_FAILURE() << "accepted";
        } catch (const Fehler& fehler) {
            EXPECT_EQ(fehler.text(), erwartet);
        }
    }
}

const char* const RcZuVieleAttribute = " enthält ein Element mit mehr als 256 Attributen und wird nicht gelesen.";

INSTANTIATE_TEST_SUITE_P(
    ReadersCaps, ReadersCapsXml,
    ::testing::Values(
        RcXmlFall{"FortyThousandAttributes", [] { return RcAttribute(40000); }, RcZuVieleAttribute},
        RcXmlFall{"OneAttributeAboveTheCap", [] { return RcAttribute(257); }, RcZuVieleAttribute},
        RcXmlFall{"AttributesAtTheCap", [] { return RcAttribute(256); }, nullptr, 256},
        RcXmlFall{"FortyThousandAttributesInUtf16", [] { return RcUtf16(RcAttribute(40000)); }, RcZuVieleAttribute},
        RcXmlFall{"AttributesFromAnAttributeList",
                  [] {
                      // Attributes declared in a document type declaration are refused for
                      // containing such declarations at all, whatever their number.
                      QByteArray liste = "<!DOCTYPE wurzel [<!ATTLIST e";
                      for (int i = 1; i <= 40000; ++i)
                          liste += " a" + QByteArray::number(i) + " CDATA \"x\"";
                      return liste + ">]><wurzel><e/></wurzel>";
                  },
                  " enthält Attributlisten-Deklarationen und wird nicht gelesen."},
        RcXmlFall{"EqualsAndGreaterThanInsideValues",
                  [] { return QByteArray("<wurzel><e a=\"x=>y\" b='==' c=\"a'b\"/></wurzel>"); }, nullptr, 3},
        RcXmlFall{"MarkupInCommentsAndCdataIsText",
                  [] {
                      // The 300 attributes inside the comment and the CDATA section are text and
                      // must not count; only x is a real attribute.
                      const QByteArray viele = RcAttribute(300);
                      return "<!-- " + viele + " --><wurzel><e x=\"1\"/><![CDATA[" + viele + "]]></wurzel>";
                  },
                  nullptr, 1},
        RcXmlFall{"ElementsAboveTheCap", [] { return RcElemente(2000001); },
                  " enthält mehr als 2000000 Elemente und wird nicht gelesen."},
        RcXmlFall{"UnknownEncoding", [] { return QByteArray("<?xml version=\"1.0\" encoding=\"x-keine\"?><wurzel/>"); },
                  " ist kein gültiges XML-Dokument: Die Kodierung x-keine wird nicht unterstützt"},
        RcXmlFall{"BytesThatAreNoUtf8", [] { return QByteArray("<wurzel>\xC3\x28</wurzel>"); },
                  " ist kein gültiges XML-Dokument: Es wurde Inhalt mit einer ungültigen Kodierung gefunden."},
        RcXmlFall{"Latin1AsDeclared",
                  [] {
                      // A Latin-1 byte in a value is accepted when the document declares that
                      // encoding.
                      return QByteArray(
                          "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><wurzel><e f=\"\xE4\"/></wurzel>");
                  },
                  nullptr, 1}),
    [](const ::testing::TestParamInfo<RcXmlFall>& info) { return std::string(info.param.name); });

TEST(ReadersCapsXmlText, DecodesTheDeclaredEncodingForBothReaders) {
    // Under the declared ISO-8859-1 the single bytes decode to "ä" in the attribute and "ü" in the
    // text.
    const QByteArray text = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><wurzel><e f=\"\xE4\">\xFC</e></wurzel>";
    const QDomDocument dok = SafeXml::Laden(text, QStringLiteral("latin1"));
    EXPECT_EQ(dok.documentElement().firstChildElement().attribute(QStringLiteral("f")), QStringLiteral("ä"));
    const TKompaktXml kompakt = KompaktLaden(text, QStringLiteral("latin1"), SafeXml::Grenzen{});
    // Compact elements are found by the name number that the tree gives for a tag name.
    const TKompaktElement e = kompakt.Wurzel.firstChildElement(kompakt.Wurzel.NameNummer(u"e"));
    EXPECT_EQ(e.attribute(u"f"), QStringLiteral("ä"));
    EXPECT_EQ(e.text(), QStringLiteral("ü"));
}

// An ini file of the suite's own size is read; one above the cap is refused by every
// reader, naming it, instead of being parsed for seconds.
TEST(ReadersCapsIni, RefusesAFileAboveTheCapInEveryReader) {
    QTemporaryDir ordner;
    const QString gross = ordner.filePath(QStringLiteral("Grund.ini"));
    const QString knapp = ordner.filePath(QStringLiteral("Standardwerte.ini"));
    {
        QFile f(gross);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Grunddaten]\r\nSchulname=\"Gymnasium\"\r\n");
        // Grows the file to one byte past the cap; the bytes after the header are only filler.
        ASSERT_TRUE(f.resize(IniDateiHoechstgroesse + 1));
    }
    {
        // Exactly at the cap: the key, then a comment filling the rest.
        QByteArray text = "[Standardwerte]\r\nDateipasswort=\"geheim\"\r\n;";
        // The 2 leaves room for the final CRLF, so the file ends up exactly at the cap and the
        // comment fills everything after the key.
        text += QByteArray(IniDateiHoechstgroesse - text.size() - 2, 'x');
        text += "\r\n";
        ASSERT_EQ(text.size(), IniDateiHoechstgroesse);
        QFile f(knapp);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    // Every reader, and the writer too, must give exactly this message for the large file.
    const QString meldung = QStringLiteral("Die Datei \"%1\" ist größer als 8 MB und wird nicht gelesen.").arg(gross);
    struct Leser {
        const char* name;
        std::function<QString(const QString&)> lesen;
        const char* wert; // read from the file at the cap; nullptr for the writer
    };
    const Leser leser[] = {
        {"IniTextLesen",
         [](const QString& d) {
             return IniTextLesen(d, QStringLiteral("Standardwerte"), QStringLiteral("Dateipasswort"), {});
         },
         "geheim"},
        {"TMemIniFile",
         [](const QString& d) {
             return TMemIniFile(d).ReadString(QStringLiteral("Standardwerte"), QStringLiteral("Dateipasswort"), {});
         },
         "\"geheim\""},
        {"TIniFile",
         [](const QString& d) {
             return TIniFile(d).ReadString(QStringLiteral("Standardwerte"), QStringLiteral("Dateipasswort"), {});
         },
         "geheim"},
        {"TIniFile.WriteString",
         [](const QString& d) {
             TIniFile(d).WriteString(QStringLiteral("Standardwerte"), QStringLiteral("Neu"), QStringLiteral("1"));
             return QString();
         },
         nullptr},
    };
    for (const Leser& l : leser) {
        SCOPED_TRACE(l.name);
        try {
            // Each reader or writer must first refuse the file above the cap.
            l.lesen(gross);
            ADD_FAILURE() << "accepted";
        } catch (const Fehler& fehler) {
            EXPECT_EQ(fehler.text(), meldung);
        }
        // Then the file at the cap is read; the writer has no value and is skipped, so it never
        // writes to this file.
        if (l.wert) {
            EXPECT_EQ(l.lesen(knapp), QString::fromUtf8(l.wert));
        }
    }
    // The refused write left the file as it was.
    EXPECT_EQ(QFileInfo(gross).size(), IniDateiHoechstgroesse + 1);
}

} // namespace
