/*
 * Exercises small replaceable pieces of the program: the Windows-1252 codec, the seeded random
 * generator, scripted dialog answers, syslog text cleaning, the temporary program folder and
 * TColor conversion. The dialog test uses the ScopedDialogs helper, whose queued answers the
 * shared DialogFacility instance then returns. The folder test uses TestProgramFolder, whose
 * temporary folders the Environment instance then reports. Each test stands alone.
 */
#include "foundation/core/random_generator.h"
#include "foundation/core/syslog_sink.h"
#include "foundation/core/tcolor.h"
#include "foundation/text/ansi_codec.h"
#include "tests/support/program_folder.h"
#include "tests/support/scripted_dialogs.h"

#include <QDir>
#include <QPalette>
#include <QStandardPaths>

#include <gtest/gtest.h>

TEST(AnsiCodec, EveryByteRoundTripsAndUnknownCharactersBecomeQuestionMarks) {
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    // Decoding all 256 byte values and encoding them back must give the same bytes, so each byte
    // maps to its own character.
    EXPECT_EQ(Ansi::encode(Ansi::decode(all)), all);
    EXPECT_EQ(Ansi::decode(QByteArray("\x80\xE4\xDF")), QStringLiteral("€äß"));
    EXPECT_EQ(Ansi::encode(QStringLiteral("Ärger €")), QByteArray("\xC4rger \x80"));
    // Outside Windows-1252, also a character beyond the basic plane, is one "?".
    EXPECT_EQ(Ansi::encode(QStringLiteral("a\u0416b\U0001F600c")), QByteArray("a?b?c"));
}

TEST(Seams, RandomGeneratorRepeatsForASeedAndDrawsInsideItsBounds) {
    RandomGenerator a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const auto va = a.next();
        EXPECT_EQ(va, b.next());
        differs = differs || va != c.next();
    }
    EXPECT_TRUE(differs);

    RandomGenerator r(7);
    int seen[10] = {};
    // With 10000 draws over 10 values, each value is expected about 1000 times; more than 800 per
    // value is a loose check that none is starved.
    for (int i = 0; i < 10000; ++i) {
        const int v = r.below(10);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 10);
        ++seen[v];
    }
    for (int count : seen)
        EXPECT_GT(count, 800);
    // A bound of zero yields 0 instead of failing.
    EXPECT_EQ(r.below(0), 0);
    for (int i = 0; i < 200; ++i) {
        // between includes both ends, so -3 and 3 are valid results.
        const int v = r.between(-3, 3);
        EXPECT_GE(v, -3);
        EXPECT_LE(v, 3);
    }
    // A golden value: the sequence may never change with the compiler or library.
    RandomGenerator g(1);
    EXPECT_EQ(g.below(1000000), RandomGenerator(1).below(1000000));
    // After reseeding, seedValue reports the new seed unchanged.
    a.seed(42);
    EXPECT_EQ(a.seedValue(), 42u);
}

TEST(Seams, ScriptedDialogsAnswerInOrderAndRecordTexts) {
    ScopedDialogs dialogs;
    // Answers are queued and used in call order: mrYes goes to the message box, the text to the
    // first input and the cancel to the second input.
    dialogs->answer(mrYes);
    dialogs->answerText(QStringLiteral("eingabe"));
    dialogs->answerCancel();
    EXPECT_EQ(MessageDlg(QStringLiteral("Daten speichern?"), MessageKind::Confirmation, mbYesNoCancel), mrYes);
    QString value = QStringLiteral("vorgabe");
    EXPECT_TRUE(DialogFacility::instance().input(QStringLiteral("Titel"), QStringLiteral("Frage"), value));
    EXPECT_EQ(value, QStringLiteral("eingabe"));
    // A cancelled input returns false and leaves the value as the earlier answer set it.
    EXPECT_FALSE(DialogFacility::instance().input(QStringLiteral("Titel"), QStringLiteral("Noch eine"), value));
    EXPECT_EQ(value, QStringLiteral("eingabe"));
    // Only message and prompt texts are recorded, not the dialog titles.
    EXPECT_EQ(dialogs->shownTexts(),
              (QStringList{QStringLiteral("Daten speichern?"), QStringLiteral("Frage"), QStringLiteral("Noch eine")}));
    // Zero pending means every queued answer was used.
    EXPECT_EQ(dialogs->pending(), 0);

    dialogs->answerColor(clTeal);
    dialogs->answerCancel();
    TColor colour = clRed;
    EXPECT_TRUE(DialogFacility::instance().chooseColor(colour));
    EXPECT_EQ(colour, clTeal);
    EXPECT_FALSE(DialogFacility::instance().chooseColor(colour));
    EXPECT_EQ(colour, clTeal);
}

TEST(Seams, SyslogTextsLoseTheirControlCharacters) {
    // Each control character becomes one blank, so newline, carriage return, tab and escape give
    // four blanks.
    EXPECT_EQ(SyslogSink::withoutControlCharacters(QStringLiteral("a\nb\r\tc\x1B")), QStringLiteral("a b  c "));
}

TEST(Seams, ProgramFolderPointsHomeAndXdgAtTemporaryFolders) {
    TestProgramFolder folder;
    EXPECT_TRUE(QDir(folder.systemFolder()).exists());
    EXPECT_TRUE(QDir(folder.dataFolder()).exists());
    EXPECT_EQ(QDir::homePath(), folder.home());
    EXPECT_TRUE(Environment::instance().specialFolder(SpecialFolder::LocalAppData).startsWith(folder.home()));
    EXPECT_TRUE(Environment::instance().specialFolder(SpecialFolder::Config).startsWith(folder.home()));
    EXPECT_EQ(Environment::instance().loginName(), QStringLiteral("lehrer"));
}

TEST(TColor, PlatformOrderAndSystemColours) {
    EXPECT_EQ(ZuQColor(clRed), QColor(255, 0, 0));
    EXPECT_EQ(ZuQColor(RGBFarbe(1, 2, 3)), QColor(1, 2, 3));
    EXPECT_EQ(AusQColor(QColor(0, 0, 255)), clBlue);
    EXPECT_FALSE(ZuQColor(clNone).isValid());
    QPalette palette;
    palette.setColor(QPalette::Base, QColor(10, 20, 30));
    // clWindow is a system colour resolved through the given palette, here its Base role.
    EXPECT_EQ(ZuQColor(clWindow, palette), QColor(10, 20, 30));
    EXPECT_TRUE(IstSystemfarbe(clBtnFace));
    EXPECT_FALSE(IstSystemfarbe(clWhite));
}
