// Every reader that asks "is this UTF-8" answers as Qt's decoder does: over every
// sequence of up to three bytes, over four-byte sequences around every limit of the
// table of well-formed sequences, and with each sequence inside ASCII text at every
// place of the sixteen-byte scans.
#include "foundation/core/error.h"
#include "foundation/data/json_cursor.h"
#include "foundation/data/xml_char_scan.h"
#include "foundation/files/ini_helpers.h"
#include "foundation/text/utf8_check.h"

#include <QStringDecoder>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <vector>

namespace {

// Qt's decoder as the reference: an error anywhere, a sequence cut off at the end
// included (Stateless keeps nothing back for a next piece).
bool U8Qt(QByteArrayView aText) {
    static QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    static std::vector<QChar> puffer;
    const qsizetype platz = decoder.requiredSpace(aText.size());
    if (qsizetype(puffer.size()) < platz)
        puffer.resize(std::size_t(platz));
    decoder.resetState();
    decoder.appendToBuffer(puffer.data(), aText);
    return !decoder.hasError();
}

QByteArray U8Roh(QByteArrayView aText) {
    return QByteArray::fromRawData(aText.data(), aText.size());
}

bool U8Json(QByteArrayView aText) {
    const QByteArray text = U8Roh(aText);
    const JsonCursor cursor(text, JsonValue::Limits{});
    try {
        cursor.checkUtf8();
        return true;
    } catch (const Fehler&) {
        return false;
    }
}

struct U8Leser {
    const char* name;
    std::function<bool(QByteArrayView)> urteil;
    // Cheap enough for every one of the 16.7 million sequences of three bytes.
    bool schnell;
};

const std::vector<U8Leser>& U8AlleLeser() {
    static const std::vector<U8Leser> leser{
        {"IstUtf8", [](QByteArrayView t) { return IstUtf8(t); }, true},
        {"Utf8FehlerStelle", [](QByteArrayView t) { return Utf8FehlerStelle(t) < 0; }, true},
        {"IstGueltigesUtf8", [](QByteArrayView t) { return IstGueltigesUtf8(U8Roh(t), 0); }, true},
        {"KodierungErmitteln", [](QByteArrayView t) { return KodierungErmitteln(U8Roh(t)) != TextEncoding::Ansi; },
         true},
        {"XmlZeichenDurchsicht", [](QByteArrayView t) { return SafeXml::Utf8Durchsehen(t).Utf8; }, true},
        {"JsonCursor::checkUtf8", U8Json, false},
    };
    return leser;
}

// Counts the sequences on which a reader differs from Qt and names the first few.
class U8Vergleich {
public:
    void operator()(QByteArrayView aFolge, bool aAlle) {
        const bool soll = U8Qt(aFolge);
        if (soll != QByteArrayView(aFolge).isValidUtf8())
            Abweichung("QByteArrayView::isValidUtf8", aFolge);
        for (const U8Leser& l : U8AlleLeser()) {
            if ((aAlle || l.schnell) && l.urteil(aFolge) != soll)
                Abweichung(l.name, aFolge);
        }
    }
    void Pruefen() const {
        for (const auto& [name, anzahl] : m_anzahl)
            ADD_FAILURE() << name << " differs from Qt on " << anzahl << " sequences";
    }

private:
    void Abweichung(const std::string& aName, QByteArrayView aFolge) {
        if (++m_anzahl[aName] <= 3)
            ADD_FAILURE() << aName << " differs from Qt on " << aFolge.toByteArray().toHex(' ').constData();
    }
    std::map<std::string, long> m_anzahl;
};

// The bytes around every limit of the table of well-formed sequences: ASCII, the
// continuation ranges and where they narrow after E0, ED, F0 and F4, the lead bytes
// that may never stand (C0, C1, F5 and above) and those on each edge.
const std::vector<unsigned char> kU8Grenzen{0x00, 0x41, 0x7F, 0x80, 0x81, 0x8F, 0x90, 0x9F, 0xA0, 0xBE, 0xBF, 0xC0,
                                            0xC1, 0xC2, 0xDF, 0xE0, 0xE1, 0xED, 0xEF, 0xF0, 0xF4, 0xF5, 0xFF};
// A few of them for the third and fourth byte where the second runs through all 256.
const std::vector<unsigned char> kU8Wenige{0x00, 0x7F, 0x80, 0xBF, 0xC0, 0xFF};

TEST(Utf8Rule, EveryReaderJudgesEverySequenceOfUpToThreeBytesAsQt) {
    U8Vergleich vergleich;
    char b[3];
    for (int x = 0; x < 256; ++x) {
        b[0] = char(x);
        vergleich(QByteArrayView(b, 1), true);
        for (int y = 0; y < 256; ++y) {
            b[1] = char(y);
            vergleich(QByteArrayView(b, 2), true);
            for (int z = 0; z < 256; ++z) {
                b[2] = char(z);
                vergleich(QByteArrayView(b, 3), false);
            }
            for (const unsigned char z : kU8Grenzen) {
                b[2] = char(z);
                vergleich(QByteArrayView(b, 3), true);
            }
        }
    }
    vergleich.Pruefen();
}

// A first byte below 0x80 stands alone: what follows it is a sequence of three.
TEST(Utf8Rule, EveryReaderJudgesFourByteSequencesAsQt) {
    U8Vergleich vergleich;
    char b[4];
    for (int w = 0x80; w < 256; ++w) {
        b[0] = char(w);
        for (int x = 0; x < 256; ++x) {
            b[1] = char(x);
            for (const unsigned char y : kU8Wenige) {
                b[2] = char(y);
                for (const unsigned char z : kU8Wenige) {
                    b[3] = char(z);
                    vergleich(QByteArrayView(b, 4), true);
                }
            }
        }
        for (const unsigned char x : kU8Grenzen) {
            b[1] = char(x);
            for (const unsigned char y : kU8Grenzen) {
                b[2] = char(y);
                for (const unsigned char z : kU8Grenzen) {
                    b[3] = char(z);
                    vergleich(QByteArrayView(b, 4),
                              std::find(kU8Wenige.begin(), kU8Wenige.end(), z) != kU8Wenige.end());
                }
            }
        }
    }
    vergleich.Pruefen();
}

struct U8Folge {
    const char* name;
    QByteArray bytes;
    int fehler; // where in bytes the first byte stands that is no UTF-8; -1: all are
};

const U8Folge kU8Folgen[] = {
    {"umlaut", "\xC3\xA4", -1},
    {"euro", "\xE2\x82\xAC", -1},
    {"u_ffff", "\xEF\xBF\xBF", -1},
    {"emoji", "\xF0\x9F\x98\x80", -1},
    {"hoechstes", "\xF4\x8F\xBF\xBF", -1},
    {"ueberlang_c0", "\xC0\xAF", 0},
    {"ueberlang_c1", "\xC1\xBF", 0},
    {"ueberlang_drei", "\xE0\x80\xAF", 0},
    {"ueberlang_vier", "\xF0\x80\x80\xAF", 0},
    {"surrogat_hoch", "\xED\xA0\x80", 0},
    {"surrogat_tief", "\xED\xBF\xBF", 0},
    {"ueber_10ffff", "\xF4\x90\x80\x80", 0},
    {"lead_f5", "\xF5\x80\x80\x80", 0},
    {"lead_f7", "\xF7\xBF\xBF\xBF", 0},
    {"lead_f8", "\xF8\x88\x80\x80\x80", 0},
    {"lead_ff", "\xFF", 0},
    {"fortsetzung_allein", "\x80", 0},
    {"kurz_zwei", "\xC3", 0},
    {"kurz_drei", "\xE2\x82", 0},
    {"kurz_vier", "\xF0\x9F\x98", 0},
    {"gut_dann_ueberlang", "\xC3\xA4\xC0\xAF", 2},
    {"gut_dann_kurz", "\xE2\x82\xAC\xF0\x9F", 3},
    {"ueberlang_dann_gut", "\xC0\xAF\xC3\xA4", 0},
};

// Column of the place as the JSON messages count it: characters, not bytes.
int U8Spalte(const QByteArray& aText, qsizetype aStelle) {
    int spalte = 1;
    for (qsizetype i = 0; i < aStelle; ++i)
        spalte += (static_cast<unsigned char>(aText.at(i)) & 0xC0) != 0x80;
    return spalte;
}

// Each sequence after 0..47 ASCII bytes, once followed by more text and once at the
// very end (where a cut sequence ends the text), so that it stands at every place of
// three sixteen-byte blocks and on each side of a block's end.
TEST(Utf8Rule, EveryReaderJudgesEachSequenceInTextAtEveryPlace) {
    for (const U8Folge& f : kU8Folgen) {
        for (int vorn = 0; vorn < 48; ++vorn) {
            for (const int hinten : {0, 40}) {
                const QByteArray text = QByteArray(vorn, 'a') + f.bytes + QByteArray(hinten, 'b');
                const bool soll = f.fehler < 0;
                const std::string wo =
                    std::string(f.name) + " after " + std::to_string(vorn) + " before " + std::to_string(hinten);
                ASSERT_EQ(U8Qt(text), soll) << wo;
                for (const U8Leser& l : U8AlleLeser())
                    EXPECT_EQ(l.urteil(text), soll) << l.name << ": " << wo;
                if (soll)
                    continue;
                EXPECT_EQ(Utf8FehlerStelle(text), vorn + f.fehler) << wo;
                // The JSON check names the place of the first byte that is no UTF-8.
                const JsonCursor cursor(text, JsonValue::Limits{});
                try {
                    cursor.checkUtf8();
                } catch (const Fehler& e) {
                    const QString spalte = QStringLiteral("(Zeile 1, Spalte %1)").arg(U8Spalte(text, vorn + f.fehler));
                    EXPECT_TRUE(e.text().contains(spalte)) << e.text().toStdString() << " " << wo;
                }
            }
        }
    }
}

// Every piece of a text that mixes ASCII runs of several lengths with letters of two,
// three and four bytes and a few ill-formed bytes: each reader judges it as Qt does,
// and the rule finds the first ill-formed byte where Qt's verdict on the piece before
// it first turns.
TEST(Utf8Rule, EveryReaderJudgesEveryPieceOfAMixedTextAsQt) {
    const QByteArray text = QByteArray("Name=M\xC3\xBCller;Stra\xC3\x9F"
                                       "e 5;") +
                            QByteArray(17, 'x') + "\xE2\x82\xAC\xF0\x9F\x98\x80" + QByteArray(31, 'y') +
                            "\xC0\xAF\xED\xA0\x80z" + "\xF4\x8F\xBF\xBF" + QByteArray(16, 'w') + "\xF5\x80\xC3\xA4";
    U8Vergleich vergleich;
    for (qsizetype von = 0; von < text.size(); ++von) {
        for (qsizetype bis = von; bis <= text.size(); ++bis) {
            const QByteArrayView stueck = QByteArrayView(text).sliced(von, bis - von);
            vergleich(stueck, true);
            const qsizetype stelle = Utf8FehlerStelle(stueck);
            if (stelle >= 0) {
                // Everything before it is UTF-8; taken with the byte there and all that
                // follows it can be completed to, it is not.
                EXPECT_TRUE(U8Qt(stueck.first(stelle))) << von << " " << bis;
                EXPECT_FALSE(U8Qt(stueck.first(std::min(stelle + 4, stueck.size())))) << von << " " << bis;
            }
        }
    }
    vergleich.Pruefen();
}

} // namespace
