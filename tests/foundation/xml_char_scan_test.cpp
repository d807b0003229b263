// The look at an XML text's bytes before it is counted and parsed: the same verdict
// on UTF-8 as Qt's, the same findings whether the text comes whole or piece by
// piece as a file is read.
#include "foundation/data/xml_char_scan.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using SafeXml::TZeichenBefund;

std::string Befund(const TZeichenBefund& b) {
    return "utf8=" + std::to_string(b.Utf8) + " verboten=" + std::to_string(b.Verboten) +
           " deklaration=" + std::to_string(b.Deklaration) + " bezuege=" + std::to_string(b.Bezuege) +
           " cdataEnde=" + std::to_string(b.CdataEnde) + " ganz=" + std::to_string(b.Durchgesehen);
}

bool Utf8NachQt(const QByteArray& aText) {
    return QByteArrayView(aText).isValidUtf8();
}

QByteArray Bytes(std::initializer_list<int> aBytes) {
    QByteArray b;
    for (const int c : aBytes)
        b += char(c);
    return b;
}

// Every sequence of one and two bytes, and of three and four bytes every first byte
// with the bytes around each limit of the table of well-formed sequences after it.
TEST(ListsCharScan, JudgesUtf8AsQtDoes) {
    const unsigned char grenzen[] = {0x00, 0x41, 0x7F, 0x80, 0x81, 0x8F, 0x90, 0x9F, 0xA0, 0xBE, 0xBF, 0xC0, 0xFF};
    int abweichend = 0;
    const auto vergleichen = [&](const QByteArray& folge) {
        if (SafeXml::Utf8Durchsehen(folge).Utf8 != Utf8NachQt(folge) && ++abweichend <= 5)
            ADD_FAILURE() << folge.toHex().constData();
    };
    for (int a = 0; a < 256; ++a) {
        vergleichen(QByteArray(1, char(a)));
        for (int b = 0; b < 256; ++b)
            vergleichen(Bytes({a, b}));
        for (const unsigned char b : grenzen) {
            for (const unsigned char c : grenzen) {
                vergleichen(Bytes({a, b, c}));
                for (const unsigned char d : grenzen)
                    vergleichen(Bytes({a, b, c, d}));
            }
        }
    }
    EXPECT_EQ(abweichend, 0);
}

struct Fund {
    const char* name;
    QByteArray bytes;
    TZeichenBefund erwartet; // at place 0 of the text
};

// Each thing sought, alone in a text of blanks, at every place up to two blocks of
// sixteen bytes far: its findings are the same whole and read in pieces of every
// length, and so is a text of all of them together.
TEST(ListsCharScan, FindsTheSameWholeAndInPiecesOfEveryLength) {
    const Fund faelle[] = {
        {"steuerzeichen", "\x01", {true, 0, -1, false, false, true}},
        {"u_fffe", "\xEF\xBF\xBE", {true, 0, -1, false, false, true}},
        {"u_ffff", "\xEF\xBF\xBF", {true, 0, -1, false, false, true}},
        {"entity", "<!ENTITY", {true, -1, 0, false, false, true}},
        {"attlist_klein", "<!attList", {true, -1, 0, false, false, true}},
        {"doctype", "<!DOCTYPE", {true, -1, -1, false, false, true}},
        {"bezug", "&amp;", {true, -1, -1, true, false, true}},
        {"cdata_ende", "]]>", {true, -1, -1, false, true, true}},
        {"klammern", "]] >", {true, -1, -1, false, false, true}},
        {"umlaut_tab_zeile", "\xC3\xBC\t\r\n", {true, -1, -1, false, false, true}},
        {"vier_bytes", "\xF0\x9F\x98\x80", {true, -1, -1, false, false, true}},
        {"abgeschnitten", "\xF0\x9F\x98", {false, -1, -1, false, false, true}},
        {"ueberlang", "\xC0\xAF", {false, -1, -1, false, false, true}},
        {"surrogat", "\xED\xA0\x80", {false, -1, -1, false, false, true}},
        {"c1_steuerzeichen", "\xC2\x85", {true, -1, -1, false, false, true}},
    };
    const auto inStuecken = [](const QByteArray& aText, qsizetype aStueck) {
        SafeXml::TZeichenDurchsicht d;
        for (qsizetype bis = aStueck; bis < aText.size(); bis += aStueck)
            d.Weiter(QByteArrayView(aText.constData(), bis), false);
        d.Weiter(aText, true);
        return d.Befund();
    };
    QByteArray alle(3, ' ');
    for (const Fund& f : faelle) {
        for (int stelle = 0; stelle < 40; ++stelle) {
            QByteArray text(stelle, ' ');
            text += f.bytes + QByteArray(40 - stelle, ' ');
            TZeichenBefund erwartet = f.erwartet;
            for (std::int64_t* s : {&erwartet.Verboten, &erwartet.Deklaration})
                *s = *s < 0 ? -1 : *s + stelle;
            const std::string soll = Befund(erwartet);
            EXPECT_EQ(Befund(SafeXml::Utf8Durchsehen(text)), soll) << f.name << " at " << stelle;
            for (const qsizetype stueck : {1, 2, 3, 7, 16, 17, 33})
                EXPECT_EQ(Befund(inStuecken(text, stueck)), soll) << f.name << " at " << stelle << " by " << stueck;
        }
        alle += f.bytes + "  ";
    }
    // The first place of each kind is found, and an ill-formed sequence hides nothing after it.
    const TZeichenBefund ganz = SafeXml::Utf8Durchsehen(alle);
    EXPECT_EQ(Befund(ganz), Befund({false, 3, alle.indexOf("<!ENTITY"), true, true, true}));
    for (qsizetype stueck = 1; stueck < alle.size(); ++stueck)
        EXPECT_EQ(Befund(inStuecken(alle, stueck)), Befund(ganz)) << stueck;
}

// A file is read whole, piece by piece across the pieces' limits, and one byte
// beyond the cap tells the reader it is too large.
TEST(ListsCharScan, ReadsAFileWholeAndOneByteBeyondTheCap) {
    QTemporaryDir ordner;
    const auto lesen = [&](const QByteArray& aInhalt, qint64 aGrenze, QByteArray& aText) {
        const QString pfad = ordner.filePath(QStringLiteral("t.xml"));
        QFile schreiben(pfad);
        EXPECT_TRUE(schreiben.open(QIODevice::WriteOnly | QIODevice::Truncate));
        schreiben.write(aInhalt);
        schreiben.close();
        QFile datei(pfad);
        EXPECT_TRUE(datei.open(QIODevice::ReadOnly));
        TZeichenBefund befund;
        EXPECT_TRUE(SafeXml::XmlDateiLesen(datei, aGrenze, aText, befund));
        return befund;
    };
    QByteArray gross;
    for (int i = 0; gross.size() < 700 * 1024; ++i)
        gross += "<zeile nr=\"" + QByteArray::number(i) + "\">M\xC3\xBCller</zeile>\n";
    // What is sought straddles the first limit of a piece (256 KiB).
    for (const qsizetype vor : {1, 2, 7, 8, 15, 16}) {
        QByteArray inhalt = gross;
        inhalt.insert(256 * 1024 - vor, "<!ENTITY \xE2\x82\xAC]]>&\x02");
        QByteArray text;
        const TZeichenBefund befund = lesen(inhalt, 32 * 1024 * 1024, text);
        EXPECT_EQ(text, inhalt);
        EXPECT_EQ(Befund(befund), Befund(SafeXml::Utf8Durchsehen(inhalt))) << vor;
        EXPECT_EQ(befund.Deklaration, 256 * 1024 - vor);
    }
    QByteArray text;
    EXPECT_EQ(Befund(lesen(gross, 1000, text)), Befund(SafeXml::Utf8Durchsehen(gross.left(1001))));
    EXPECT_EQ(text, gross.left(1001));
    EXPECT_TRUE(lesen(QByteArray(), 1000, text).Durchgesehen);
    EXPECT_TRUE(text.isEmpty());
}

} // namespace
