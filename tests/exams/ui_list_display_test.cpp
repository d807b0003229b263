/*
 * Tests ListeAnzeigen, which shows lines in a TFormAnzeigeListe and reports how it was closed. The
 * fixture's Anzeigen hands ScriptedWindows one step and then calls ListeAnzeigen. That step gets
 * the dialog while it is open, checks it and closes it through a button or the close box. Export
 * is checked on the fake clipboard and through the information message in ScopedDialogs. Printing
 * only reaches StringListeDruckenHook, and the Drucken button depends on whether that hook is set.
 */
#include "courseapp/core/print_list_services.h"
#include "exams/ui/list_display.h"
#include "tests/support/button_keys.h"
#include "tests/support/fake_clipboard.h"
#include "tests/support/program_folder.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/scripted_windows.h"

#include <QPushButton>

#include <gtest/gtest.h>

namespace {

class ListDisplay : public ProgramFolderTest {
protected:
    // The hook is global, so it is cleared here before the next test starts. allShown fails the
    // test when ListeAnzeigen never opened the window the script was waiting for.
    void TearDown() override {
        StringListeDruckenHook = nullptr;
        EXPECT_TRUE(m_fenster.allShown()) << "a scripted window was not shown";
        ProgramFolderTest::TearDown();
    }
    bool Anzeigen(const QString& aTitel, int aSpalten, const QStringList& aListe,
                  std::function<void(TFormAnzeigeListe&)> aSchritt) {
        // The cast is to a reference, so a dialog of another type throws std::bad_cast and fails
        // the test instead of running the step on the wrong window.
        m_fenster.script({[aSchritt](QDialog& d) { aSchritt(dynamic_cast<TFormAnzeigeListe&>(d)); }});
        return ListeAnzeigen(aTitel, aSpalten, aListe);
    }

    // The first entry is a heading line; the export test shows it copied right after the title
    // like any other line.
    const QStringList m_zeilen{QStringLiteral("Prüfung schr. - fehlende Fächer"),
                               QStringLiteral("1. 10a, Muster, Max: Prüfungsfach 1"),
                               QStringLiteral("2. 10b, Zorn, Erika: Prüfungsfach 4")};
    ScopedDialogs dialogs;
    ScopedClipboard clipboard;
    ScriptedWindows m_fenster{ScriptedWindows::Options{false, false, false}};
};

TEST_F(ListDisplay, ShowsTitleAndLinesAndOkGivesTrue) {
    EXPECT_TRUE(Anzeigen(QStringLiteral("Daten prüfen"), 1, m_zeilen, [this](TFormAnzeigeListe& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Daten prüfen"));
        EXPECT_EQ(f.Zeilen(), m_zeilen);
        EXPECT_EQ(f.ListBoxListe->Spalten(), 1);
        EXPECT_FALSE(f.ListBoxListe->isWrapping());
        EXPECT_TRUE(f.ButtonOk->isDefault());
        EXPECT_EQ(f.ButtonOk->text(), QStringLiteral("OK"));
        EXPECT_EQ(f.ButtonDrucken->text(), QStringLiteral("Drucken"));
        EXPECT_EQ(f.ButtonExport->text(), QStringLiteral("Export in Zwischenablage"));
        f.ButtonOk->click();
    }));
    EXPECT_TRUE(dialogs->shown().isEmpty());
}

TEST_F(ListDisplay, TheCloseBoxGivesFalse) {
    // Only OK gives true; closing by the close box, with no button pressed, makes ListeAnzeigen
    // return false.
    EXPECT_FALSE(Anzeigen(QStringLiteral("Teilnehmer"), 2, m_zeilen, [](TFormAnzeigeListe& f) { f.close(); }));
}

TEST_F(ListDisplay, TwoColumnsShareTheWidth) {
    EXPECT_TRUE(Anzeigen(QStringLiteral("Teilnehmer"), 2, m_zeilen, [](TFormAnzeigeListe& f) {
        EXPECT_EQ(f.ListBoxListe->Spalten(), 2);
        EXPECT_TRUE(f.ListBoxListe->isWrapping());
        EXPECT_EQ(f.ListBoxListe->flow(), QListView::TopToBottom);
        // With integer division a 301-pixel viewport gives a 150-pixel grid cell. The check is
        // repeated after widening the form by 200 pixels, so the width follows a resize and is not
        // fixed at opening.
        EXPECT_EQ(f.ListBoxListe->gridSize().width(), f.ListBoxListe->viewport()->width() / 2);
        f.resize(f.width() + 200, f.height());
        EXPECT_EQ(f.ListBoxListe->gridSize().width(), f.ListBoxListe->viewport()->width() / 2);
        f.ButtonOk->click();
    }));
}

TEST_F(ListDisplay, ExportPutsTitleHeaderAndLinesOnTheClipboard) {
    // This answer is used by the information message that Export shows.
    dialogs->answer(mrOk);
    // The window is closed by close() and not by OK, so the result is false even though the export
    // succeeded.
    EXPECT_FALSE(Anzeigen(QStringLiteral("Daten prüfen"), 1, m_zeilen, [](TFormAnzeigeListe& f) {
        f.ButtonExport->click();
        EXPECT_TRUE(f.isVisible());
        f.close();
    }));
    ASSERT_EQ(clipboard->texts.size(), 1);
    // The title comes first, then each line, and every line ends in a newline, including the last.
    EXPECT_EQ(clipboard->texts.first(), QStringLiteral("Daten prüfen\nPrüfung schr. - fehlende Fächer\n"
                                                       "1. 10a, Muster, Max: Prüfungsfach 1\n"
                                                       "2. 10b, Zorn, Erika: Prüfungsfach 4\n"));
    ASSERT_EQ(dialogs->shown().size(), 1);
    EXPECT_EQ(dialogs->shown().first().text, QStringLiteral("Die Schülerliste wurde in die Zwischenablage kopiert."));
    EXPECT_EQ(dialogs->shown().first().kind, MessageKind::Information);
    EXPECT_EQ(dialogs->shown().first().buttons, MessageButtons(mbOK));
}

TEST_F(ListDisplay, PrintingNeedsTheHookAndHandsItTitleAndLines) {
    EXPECT_TRUE(Anzeigen(QStringLiteral("Daten prüfen"), 1, m_zeilen, [](TFormAnzeigeListe& f) {
        // No hook is set yet, so printing is disabled.
        EXPECT_FALSE(f.ButtonDrucken->isEnabled());
        f.ButtonOk->click();
    }));

    QStringList gedruckt;
    QString titel;
    int aufrufe = 0;
    // The lambda captures locals by reference; they outlive its use because TearDown clears the
    // hook.
    StringListeDruckenHook = [&](const QStringList& aListe, const QString& aTitel) {
        gedruckt = aListe;
        titel = aTitel;
        ++aufrufe;
    };
    EXPECT_TRUE(Anzeigen(QStringLiteral("Schülerzahlen je Klassenstufe"), 2, m_zeilen, [](TFormAnzeigeListe& f) {
        // An ASSERT inside the step only leaves the lambda, so the OK click after it is skipped
        // and the dialog stays open.
        ASSERT_TRUE(f.ButtonDrucken->isEnabled());
        f.ButtonDrucken->click();
        EXPECT_TRUE(f.isVisible());
        f.ButtonOk->click();
    }));
    EXPECT_EQ(aufrufe, 1);
    EXPECT_EQ(titel, QStringLiteral("Schülerzahlen je Klassenstufe"));
    EXPECT_EQ(gedruckt, m_zeilen);
    EXPECT_TRUE(clipboard->texts.isEmpty());
}

// Enter on a focused button presses that button, not the default "OK".
using StumblesEnterListDisplay = ListDisplay;

TEST_F(StumblesEnterListDisplay, DruckenExportAndOk) {
    QString gedruckt;
    StringListeDruckenHook = [&](const QStringList&, const QString& aTitel) { gedruckt = aTitel; };
    dialogs->answer(mrOk); // "Die Schülerliste wurde in die Zwischenablage kopiert."
    QStringList ablauf;
    EXPECT_TRUE(Anzeigen(QStringLiteral("Teilnehmer"), 1, m_zeilen, [&](TFormAnzeigeListe& f) {
        // Each button gets the focus and Enter in turn. After each press the line records whether
        // the window is open, the title printed so far and how many texts the clipboard holds.
        for (const char* knopf : {"ButtonDrucken", "ButtonExport", "ButtonOk"}) {
            EXPECT_TRUE(EnterAufKnopf(f, QString::fromLatin1(knopf)));
            ablauf << QString::fromLatin1(knopf) + QLatin1Char(' ') +
                          QString::fromLatin1(f.isVisible() ? "offen" : "zu") + QLatin1Char(' ') + gedruckt +
                          QLatin1Char(' ') + QString::number(clipboard->texts.size());
        }
    }));
    // Drucken and Export leave the window open; only OK closes it, so the default button does not
    // steal Enter.
    EXPECT_EQ(ablauf, (QStringList{"ButtonDrucken offen Teilnehmer 0", "ButtonExport offen Teilnehmer 1",
                                   "ButtonOk zu Teilnehmer 1"}));
}

} // namespace
