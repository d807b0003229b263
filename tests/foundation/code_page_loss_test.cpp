// Which letters a file in the code page loses, and how the user is asked about them.
#include "foundation/text/code_page_loss.h"
#include "tests/support/scripted_dialogs.h"

#include <gtest/gtest.h>

namespace zeichensatz_verluste {

TEST(CodePageLoss, TheLettersTheCodePageHasNotEachOnce) {
    struct Fall {
        const char* text;
        QStringList erwartet;
    };
    const Fall faelle[] = {
        {"", {}},
        {"Müller, Jürgen; Groß, Ève", {}},
        {"€ „Œuvre“ – ™", {}}, // the code page's own letters above 0x7F
        {"wer? wo?", {}},      // a question mark of its own is no loss
        {"Łódź", {"Ł", "ź"}},  // ó is in the code page
        {"Łukasz Łabędź", {"Ł", "ę", "ź"}},
        {"a😀b😀c", {"😀"}}, // a pair of surrogates is one letter
        {"Ωmega ω", {"Ω", "ω"}},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(NichtAnsiZeichen(QString::fromUtf8(f.text)).join(QLatin1Char('|')), f.erwartet.join(QLatin1Char('|')))
            << f.text;
}

TEST(CodePageLoss, NothingLostAsksNothingAndAnAnswerDecides) {
    {
        ScopedDialogs dialoge;
        AnsiVerluste verluste;
        verluste.Pruefen(QStringLiteral("Zeile 1"), QStringLiteral("Müller"));
        EXPECT_TRUE(verluste.Leer());
        EXPECT_TRUE(verluste.Bestaetigt());
        EXPECT_TRUE(dialoge->shown().isEmpty());
    }
    for (const int antwort : {int(mrOk), int(mrCancel)}) {
        ScopedDialogs dialoge;
        AnsiVerluste verluste;
        verluste.Pruefen(QStringLiteral("Zeile 2"), QStringLiteral("Łukasz"));
        verluste.Pruefen(QStringLiteral("Zeile 2"), QStringLiteral("Łabędź"));
        verluste.Pruefen(QStringLiteral("Zeile 3"), QStringLiteral("Groß"));
        verluste.Pruefen(QStringLiteral("Zeile 4"), QStringLiteral("Ωmega"));
        dialoge->answer(antwort);
        EXPECT_EQ(verluste.Bestaetigt(), antwort == mrOk);
        ASSERT_EQ(dialoge->shown().size(), 1);
        EXPECT_EQ(dialoge->shown()[0].kind, MessageKind::Warning);
        EXPECT_EQ(dialoge->shown()[0].buttons, MessageButtons(mbOKCancel));
        EXPECT_EQ(dialoge->shown()[0].text,
                  QStringLiteral("Die Datei wird im Zeichensatz Windows-1252 geschrieben, den ihr Leser erwartet. "
                                 "Diese Zeichen gibt es darin nicht, sie werden als \"?\" geschrieben:\n\r"
                                 "Zeile 2: \"Ł\", \"ę\", \"ź\"\n\rZeile 4: \"Ω\"\n\rTrotzdem speichern?"));
    }
}

} // namespace zeichensatz_verluste
