/*
 * Tests TextdateiBearbeiten. It first asks for a typed confirmation under a warning, then shows a
 * TMemIniFile's text in Memo1 under the given title. The memo shows the ini with LF line ends. The
 * tests retype the whole text and check the ini afterwards. Ok makes the typed text the whole ini.
 * Cancel, or any answer other than "Ja"/"ja", returns false and leaves the ini unchanged.
 */
#include "foundation/files/mem_ini.h"
#include "foundation/ui/text_editor.h"
#include "tests/foundation/editors_fixture.h"

#include <QPlainTextEdit>

namespace {

const QString Warnung =
    QStringLiteral("Die Benutzung des Texteditors kann zu Verletzungen der Datenintegrität führen.\r\n"
                   "Sie sollten vorher unbedingt eine Datensicherung anlegen.\r\n\r\nWirklich fortsetzen?");

class TextEditorTest : public EditorsTest {
protected:
    void SetUp() override {
        EditorsTest::SetUp();
        // CRLF lines and a quoted value. The memo check in the first test shows both the quotes
        // and the LF endings.
        ini.SetStrings(QStringLiteral("[Einstellungen]\r\nJahrgang=11\r\nKursSuffix=\"-\"\r\n"));
    }
    // Replaces the memo's whole text by typing, line by line.
    static void Tippen(QPlainTextEdit* memo, const QStringList& zeilen) {
        memo->setFocus();
        QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(memo, Qt::Key_Delete);
        for (int i = 0; i < zeilen.size(); ++i) {
            if (i > 0)
                QTest::keyClick(memo, Qt::Key_Return);
            for (const QChar c : zeilen.at(i)) {
                // The test's key tables know only ASCII; other letters arrive as text.
                if (c.unicode() < 0x80)
                    QTest::keyClick(memo, char(c.unicode()));
                else
                    QTest::sendKeyEvent(QTest::Click, memo, Qt::Key_unknown, QString(c), {});
            }
        }
    }
    TMemIniFile ini;
};

TEST_F(TextEditorTest, OkReplacesTheIniByTheEditedText) {
    boxen->answerText(QStringLiteral("Ja"));
    Bedienen({[&](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Jahrgang.ini"));
        auto* memo = Kind<QPlainTextEdit>(d, "Memo1");
        EXPECT_EQ(memo->toPlainText(), QStringLiteral("[Einstellungen]\nJahrgang=11\nKursSuffix=\"-\"\n"));
        Tippen(memo, {"[Einstellungen]", "Jahrgang=12", "[Merken]", "Letzter Lehrer=Mü"});
        Klicken(d, "ButtonOk");
    }});
    // KursSuffix was not retyped, so its absence shows that Ok replaces the ini instead of merging
    // into it.
    EXPECT_TRUE(TextdateiBearbeiten(ini, QStringLiteral("Jahrgang.ini")));
    EXPECT_EQ(ini.ReadSections(), (QStringList{"Einstellungen", "Merken"}));
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("Einstellungen"), QStringLiteral("Jahrgang"), 0), 12);
    EXPECT_FALSE(ini.ValueExists(QStringLiteral("Einstellungen"), QStringLiteral("KursSuffix")));
    EXPECT_EQ(ini.ReadString(QStringLiteral("Merken"), QStringLiteral("Letzter Lehrer"), {}), QStringLiteral("Mü"));
    EXPECT_EQ(boxen->shown().first().text, Warnung);
}

// The line before any section and the unclosed header "[Einstellungen" are both dropped. Only [A]
// with x=1 survives.
TEST_F(TextEditorTest, TextThatIsNoIniKeepsOnlyWhatTheParserAccepts) {
    boxen->answerText(QStringLiteral("ja"));
    Bedienen({[&](QDialog& d) {
        Tippen(Kind<QPlainTextEdit>(d, "Memo1"), {"Jahrgang 12 ohne Abschnitt", "[Einstellungen", "[A]", "x=1"});
        Klicken(d, "ButtonOk");
    }});
    EXPECT_TRUE(TextdateiBearbeiten(ini, QString()));
    EXPECT_EQ(ini.ReadSections(), QStringList{"A"});
    EXPECT_EQ(ini.ReadString(QStringLiteral("A"), QStringLiteral("x"), {}), QStringLiteral("1"));
    EXPECT_FALSE(ini.SectionExists(QStringLiteral("Einstellungen")));
}

TEST_F(TextEditorTest, CancelOrRefusedWarningLeavesTheIni) {
    const QString vorher = ini.GetStrings();
    boxen->answerText(QStringLiteral("ja"));
    Bedienen({[&](QDialog& d) {
        Tippen(Kind<QPlainTextEdit>(d, "Memo1"), {"[Leer]"});
        Klicken(d, "ButtonAbbrechen");
    }});
    EXPECT_FALSE(TextdateiBearbeiten(ini, QString()));
    EXPECT_EQ(ini.GetStrings(), vorher);

    // Only the warning's answer is queued. "ja " with a trailing space is refused just like "nein"
    // and "immer", and the ini text stays identical.
    for (const char* antwort : {"nein", "immer", "ja "}) {
        boxen->answerText(QString::fromLatin1(antwort));
        EXPECT_FALSE(TextdateiBearbeiten(ini, QString())) << antwort;
    }
    EXPECT_EQ(ini.GetStrings(), vorher);
}

} // namespace
