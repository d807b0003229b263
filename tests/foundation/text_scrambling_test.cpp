#include "foundation/text/ansi_codec.h"
#include "foundation/text/text_scrambling.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

bool nurZiffern(const QString& s) {
    static const QRegularExpression digits(QStringLiteral("^[0-9]*$"));
    return digits.match(s).hasMatch();
}

TEST(TextScrambling, EveryLengthAndEveryAnsiByteRoundTrip) {
    for (int length = 1; length <= 50; ++length) {
        // Enough texts of this length that every byte 0..255 occurs in one of them.
        for (int first = 0; first < 256; first += length) {
            QByteArray bytes;
            for (int k = 0; k < length; ++k)
                bytes.append(char((first + k) % 256));
            const QString text = Ansi::decode(bytes);
            const QString code = TextVerschleiern(text);
            ASSERT_EQ(code.size(), 3 * (std::max(length, 10) + 2)) << "length " << length;
            ASSERT_TRUE(nurZiffern(code));
            ASSERT_EQ(TextEntschleiern(code), text) << "length " << length << " first byte " << first;
        }
    }
}

TEST(TextScrambling, LimitsOfTextAndCode) {
    EXPECT_EQ(TextVerschleiern(QString()), QString());
    EXPECT_FALSE(TextVerschleiern(QString(50, QLatin1Char('x'))).isEmpty());
    EXPECT_EQ(TextVerschleiern(QString(51, QLatin1Char('x'))), QString());

    const QString code = TextVerschleiern(QStringLiteral("a"));
    ASSERT_EQ(code.size(), 36);
    EXPECT_EQ(TextEntschleiern(code.left(35)), QString());
    // Only whole groups count: one or two digits more change nothing.
    EXPECT_EQ(TextEntschleiern(code + QStringLiteral("12")), QStringLiteral("a"));
}

TEST(TextScrambling, TamperedCodesGiveNothing) {
    const QString code = TextVerschleiern(QStringLiteral("Passwort"));
    QString outOfRange = code;
    outOfRange.replace(6, 3, QStringLiteral("999")); // group minus offset above 255
    QString tooSmall = code;
    tooSmall.replace(6, 3, QStringLiteral("000"));
    QString notANumber = code;
    notANumber.replace(6, 3, QStringLiteral("1x2"));
    for (const QString& c : {outOfRange, tooSmall, notANumber})
        EXPECT_EQ(TextEntschleiern(c), QString()) << c.toStdString();
    EXPECT_EQ(TextEntschleiern(QString(36, QLatin1Char('a'))), QString());
}

TEST(TextScrambling, CodesStoredByEarlierRunsStayReadable) {
    // Codes that settings files already hold; any change of the constants or of
    // the key schedule would make them unreadable for every program of the suite.
    EXPECT_EQ(TextVerschleiern(QStringLiteral("abc")), QStringLiteral("530489467383373460365339483320366491"));
    EXPECT_EQ(TextEntschleiern(QStringLiteral("560488474393320530442335448412514424503522458507406")),
              QStringLiteral("Geheimnis-Äöü12"));
}

} // namespace
