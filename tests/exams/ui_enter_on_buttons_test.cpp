// Enter on a focused button presses that button; with the focus in any other control
// Enter presses the dialog's default. The examination planning's dialogs with a shared
// button row, reached with Tab as a user does; and the supervision's date typed as an
// impossible date.
#include "exams/ui/board_dialog.h"
#include "exams/ui/check_output_window.h"
#include "exams/ui/committee_editor_dialog.h"
#include "exams/ui/exam_groups_dialog.h"
#include "exams/ui/exam_settings_dialog.h"
#include "exams/ui/supervision_dialog.h"
#include "foundation/ui/date_field.h"
#include "tests/exams/plan_fixture.h"
#include "tests/support/button_keys.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/scripted_windows.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest/QTest>

namespace {

// One case of an Enter test: the object name of the button to tab to and press, and the result
// string the test builds from what the call under test left behind. An empty name means Enter goes
// to whatever control has the focus.
struct EnterFall {
    const char* knopf; // the control to tab to; empty: Enter where the focus lies
    const char* ergebnis;
};

class StumblesEnterExams : public PlanTest {
protected:
    // The check runs before the base fixture's teardown, so a dialog that never appeared fails the
    // test that scripted it.
    void TearDown() override {
        EXPECT_TRUE(m_fenster.allShown()) << "a scripted window was not shown";
        PlanTest::TearDown();
    }
    // Hands a single step to m_fenster; the step runs on the dialog that the call under test
    // shows.
    void Bedienen(std::function<void(QDialog&)> schritt) { m_fenster.script({std::move(schritt)}); }
    // Only the first character is checked, so "" selects the default-button path. A named button
    // must be reachable, otherwise EnterAufKnopf returns false and the expectation fails.
    static void Druecken(QDialog& d, const char* knopf) {
        if (*knopf)
            EXPECT_TRUE(EnterAufKnopf(d, QString::fromLatin1(knopf)));
        else
            EnterImFokus(d);
    }
    // Ctrl+A selects what the control already holds, so the typed text replaces it. For example,
    // 150 becomes 170 rather than 150170.
    static void Tippen(QWidget* feld, const QString& text) {
        feld->setFocus();
        QTest::keyClick(feld, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(feld, text);
    }

    // Queues answers for message and file boxes and records what they showed.
    ScopedDialogs boxen;
    ScriptedWindows m_fenster{ScriptedWindows::Options{false, true, false}};
};

// Ok and the default both store one supervision in room V2. Cancel makes AufsichtBearbeiten return
// false and leaves the count at 0. For example, "ja 1 V2" means true, one supervision, room V2.
TEST_F(StumblesEnterExams, SupervisionDialog) {
    Lehrer("KOE");
    const EnterFall faelle[] = {{"ButtonOk", "ja 1 V2"}, {"ButtonAbbrechen", "nein 0"}, {"", "ja 1 V2"}};
    for (const EnterFall& f : faelle) {
        SCOPED_TRACE(f.knopf);
        // Each case starts from zero supervisions. Without this, the cancel case would still see
        // the supervision the Ok case stored.
        p().PpAnzAufsichten = 0;
        Bedienen([&](QDialog& d) {
            // A dynamic_cast to a reference throws if the shown dialog has another type, which
            // stops the step.
            auto& a = dynamic_cast<TFormEingabeAufsicht&>(d);
            Tippen(a.EditLehrer[1][1], QStringLiteral("KOE"));
            Tippen(a.EditRaum, QStringLiteral("V2"));
            Druecken(d, f.knopf);
        });
        // Opens the dialog; the scripted step runs while it is shown, before the call returns.
        const bool ok = AufsichtBearbeiten(0);
        QString ergebnis = QString::fromLatin1(ok ? "ja " : "nein ") + QString::number(p().PpAnzAufsichten);
        // Supervisions are indexed from 1, so the room is read only when at least one exists.
        if (p().PpAnzAufsichten > 0)
            ergebnis += QLatin1Char(' ') + p().PpAufsichten[1].Raum;
        EXPECT_EQ(ergebnis, QString::fromLatin1(f.ergebnis));
    }
}

// The ini holds width 150 before each case. Ok and Enter in the spin box write 170, and cancel
// leaves 150 untouched.
TEST_F(StumblesEnterExams, ExamSettingsDialog) {
    const EnterFall faelle[] = {{"ButtonOk", "170"}, {"ButtonAbbrechen", "150"}, {"", "170"}};
    for (const EnterFall& f : faelle) {
        SCOPED_TRACE(f.knopf);
        // Settings and ini are reset every round, so a value written by the previous case cannot
        // leak into this one.
        PpEinstellungen = tRecPpEinstellungen{};
        PpEinstellungenVorgabe(PpTeilAlle);
        m_ini->SetStrings(QStringLiteral("[Pruefungsplanung]\r\nFePlanSpaltenbreite=150\r\n"));
        Bedienen([&](QDialog& d) {
            auto& e = dynamic_cast<TFormEinstellungenPp&>(d);
            Tippen(e.SpinEditSpaltenbreite, QStringLiteral("170"));
            Druecken(d, f.knopf);
        });
        PpEinstellungenBearbeiten();
        EXPECT_EQ(m_ini->ReadString(QStringLiteral("Pruefungsplanung"), QStringLiteral("FePlanSpaltenbreite"), {}),
                  QString::fromLatin1(f.ergebnis));
    }
}

// Both the committee dialog and the board dialog are checked. Each call needs its own scripted
// step, because each opens a new dialog.
TEST_F(StumblesEnterExams, BoardAndCommitteeDialogs) {
    Lehrer("KOE");
    Fach("D");
    Klasse("10a", 10, {{"D", "KOE"}});
    const EnterFall faelle[] = {{"ButtonOk", "ja ja"}, {"ButtonAbbrechen", "nein nein"}};
    for (const EnterFall& f : faelle) {
        SCOPED_TRACE(f.knopf);
        // A committee record that matches the class, subject and teacher created above.
        tRecSePpFpa k;
        k.Fach = "D";
        k.Klasse = QStringLiteral("10a");
        k.Lehrer[1] = "KOE";
        Bedienen([&](QDialog& d) { Druecken(d, f.knopf); });
        const bool kommission = KommissionBearbeiten(k);
        Bedienen([&](QDialog& d) { Druecken(d, f.knopf); });
        const bool verwaltet = FpaVerwalten({}, {});
        EXPECT_EQ(QString::fromLatin1(kommission ? "ja " : "nein ") + QString::fromLatin1(verwaltet ? "ja" : "nein"),
                  QString::fromLatin1(f.ergebnis));
    }
}

// Beenden closes the window with no file request ("zu 0"). Speichern asks for a file once and
// stays open ("offen 1").
TEST_F(StumblesEnterExams, CheckOutputWindow) {
    // "Speichern" asks for a file (cancelled here) and leaves the window open.
    const EnterFall faelle[] = {{"ButtonBeenden", "zu 0"}, {"ButtonSpeichern", "offen 1"}};
    for (const EnterFall& f : faelle) {
        SCOPED_TRACE(f.knopf);
        // A fresh ScriptedDialogs each round, so fileRequests counts only this case's requests.
        boxen.get() = ScriptedDialogs();
        if (QByteArray(f.knopf) == "ButtonSpeichern")
            boxen->answer(mrCancel);
        // Filled inside the step, while the window is still shown, because its visibility can only
        // be read there.
        QString zustand;
        Bedienen([&](QDialog& d) {
            Druecken(d, f.knopf);
            zustand =
                QString::fromLatin1(d.isVisible() ? "offen " : "zu ") + QString::number(boxen->fileRequests().size());
            // A window left open is closed with Escape before the step ends.
            if (d.isVisible())
                QTest::keyClick(d.focusWidget(), Qt::Key_Escape);
        });
        PruefausgabeFensterAnzeigen({QStringLiteral("Kein Prüfungsraum.")});
        EXPECT_EQ(zustand, QString::fromLatin1(f.ergebnis));
    }
}

TEST_F(StumblesEnterExams, ExamGroupsDialog) {
    Fach("M");
    Pruefling("Abel", "10a", {"M"});
    Pruefling("Berg", "10b", {"M"});
    const EnterFall faelle[] = {{"ButtonOk", "ja"}, {"ButtonAbbrechen", "nein"}};
    for (const EnterFall& f : faelle) {
        SCOPED_TRACE(f.knopf);
        Bedienen([&](QDialog& d) {
            d.resize(900, 700);
            Druecken(d, f.knopf);
        });
        const bool ok = PruefungsgruppenFestlegen(QStringLiteral("M"), 3);
        EXPECT_EQ(QString::fromLatin1(ok ? "ja" : "nein"), QString::fromLatin1(f.ergebnis));
    }
}

// Every tool button of the examination planning's dialogs that takes the focus takes
// Enter for itself (both Enter keys): the choice and paging buttons of the exam groups.
// (The "..." beside the supervisions' and boards' edits take no focus.)
TEST_F(StumblesEnterExams, ToolButtonsOfTheWindows) {
    Fach("M");
    Pruefling("Abel", "10a", {"M"});
    Pruefling("Berg", "10b", {"M"});
    // One window to open and the tool button names that must be among those found.
    struct Fenster {
        const char* name;
        std::function<void()> oeffnen;
        QStringList knoepfe; // at least these
    };
    const Fenster faelle[] = {
        {"Prüfungsgruppen",
         [] { PruefungsgruppenFestlegen(QStringLiteral("M"), 3); },
         {"SpeedButtonFach", "ButtonVor", "ButtonZurueck"}},
    };
    for (const Fenster& f : faelle) {
        SCOPED_TRACE(f.name);
        // Filled by the step while the dialog is open, and checked only after the dialog's call
        // has returned.
        WerkzeugknopfBefund befund;
        Bedienen([&](QDialog& d) {
            d.resize(900, 700);
            befund = EnterAufWerkzeugknoepfen(d);
            // The Enter presses may already have closed the dialog, so reject is called only if it
            // is still visible.
            if (d.isVisible())
                d.reject();
        });
        f.oeffnen();
        WerkzeugknoepfePruefen(befund, f.knoepfe);
    }
}

using StumblesImpossibleDateExams = StumblesEnterExams;

// An impossible date is reported when the field is left with Tab and again on Ok. Each time the
// typed text is kept and the focus returns to the field. A valid date then lets Ok close the
// dialog and is stored.
TEST_F(StumblesImpossibleDateExams, TheSupervisionKeepsTheTypedDateAndAsksAgainOnOk) {
    Lehrer("KOE");
    const QString falsch = QStringLiteral("31.02.2026");
    const QString meldung =
        QStringLiteral("\"%1\" ist im Feld \"Datum\" kein gültiges Datum.\r\nBitte das Datum als TT.MM.JJJJ eingeben.")
            .arg(falsch);
    // Two answers are queued for the two expected messages.
    boxen->answer(mrOk);
    boxen->answer(mrOk);
    Bedienen([&](QDialog& d) {
        auto& a = dynamic_cast<TFormEingabeAufsicht&>(d);
        TDatumsfeld* feld = a.DateTimePicker1;
        // The date field's inner line edit, used to read the text and selection.
        auto* text = feld->findChild<QLineEdit*>();
        Tippen(a.EditLehrer[1][1], QStringLiteral("KOE"));
        Tippen(a.EditRaum, QStringLiteral("V2"));
        feld->setFocus();
        QTest::keyClicks(feld, falsch);
        QTest::keyClick(feld, Qt::Key_Tab);
        // Lets pending events run before the message and the focus are checked.
        QApplication::processEvents();
        EXPECT_EQ(boxen->shownTexts(), QStringList{meldung});
        EXPECT_EQ(text->text(), falsch);
        EXPECT_EQ(text->selectedText(), falsch);
        EXPECT_EQ(d.focusWidget(), feld);
        QTest::mouseClick(a.ButtonOk, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(boxen->shownTexts(), (QStringList{meldung, meldung}));
        EXPECT_EQ(text->text(), falsch);
        EXPECT_EQ(d.focusWidget(), feld);
        // This replaces the wrong date. The stored 27 February checked below shows that the text
        // was selected again after the second message.
        QTest::keyClicks(feld, QStringLiteral("27.02.2026"));
        QTest::mouseClick(a.ButtonOk, Qt::LeftButton);
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_TRUE(AufsichtBearbeiten(0));
    ASSERT_EQ(p().PpAnzAufsichten, 1);
    EXPECT_EQ(DateTimeToDate(p().PpAufsichten[1].Datum), QDate(2026, 2, 27));
}

} // namespace
