// Values that fit their fields but that no rule can hold, typed as a user types them:
// each is refused with a message naming the field, the window stays open with that
// field focused and nothing is stored; values the rules hold are still taken.
#include "courseapp/ui/courses_window.h"
#include "courseapp/ui/edit_protocol.h"
#include "courseapp/ui/settings_dialog.h"
#include "courseapp/ui/subjects_window.h"
#include "tests/courseapp/master_data_fixture.h"
#include "tests/support/button_keys.h"
#include "tests/support/typing_keys.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include <vector>

namespace {

// Whether aFeld (or the line edit inside it) is the window's focus.
bool HatFokus(QWidget& aFenster, QWidget* aFeld) {
    // The window's own focus widget is asked, and a null focus counts as not focused.
    QWidget* fokus = aFenster.focusWidget();
    return fokus && (fokus == aFeld || aFeld->isAncestorOf(fokus));
}

// The click lands in the middle of the tab's rectangle, as a user clicks; the assertion proves the
// page really changed.
void ReiterKlicken(QTabWidget* aReiter, int aSeite) {
    QTabBar* leiste = aReiter->tabBar();
    QTest::mouseClick(leiste, Qt::LeftButton, {}, leiste->tabRect(aSeite).center());
    ASSERT_EQ(aReiter->currentIndex(), aSeite);
}

void KnopfKlicken(QAbstractButton* aKnopf) {
    // A click on a disabled button would do nothing and the case would go on silently, so the
    // button must be enabled.
    ASSERT_TRUE(aKnopf->isEnabled()) << aKnopf->objectName().toStdString();
    QTest::mouseClick(aKnopf, Qt::LeftButton);
}

// Index gives a number above 0 for a stored course; otherwise "<kein Kurs>" is returned, which the
// cases compare against for a course that was never created.
QString Kursleiter(const char* aKurs) {
    const int k = KurseDatei->Arr.Index(QString::fromLatin1(aKurs));
    return k > 0 ? (*KurseDatei->Arr.Kurse)[k].kKursleiter.toString() : QStringLiteral("<kein Kurs>");
}

// ---- course leaders: the subjects window's course rows and the courses window ------

class ValueRulesLeaders : public MasterDataWindowTest {
protected:
    // Every case starts from the subjects, teachers MUE and SCH, and course MA101 led by MUE.
    void SetUp() override {
        MasterDataWindowTest::SetUp();
        DeutschUndMathematik();
        Lehrer("MUE");
        Lehrer("SCH");
        Kurs("MA101", "MA", "MUE");
    }
};

struct LeiterFall {
    const char* name;
    const char* vorher; // MA101's leader in the file
    int zeile;          // the course row the leader is typed into; row 2 is ticked first
    // A typed leader replaces the row's text; an empty string leaves the row with no leader.
    const char* leiter; // typed; null: the row is left as it is
    const char* meldung;
    const char* kurs;    // the course that row stands for
    const char* gesehen; // its leader in the courses table afterwards
};

TEST_F(ValueRulesLeaders, TheSubjectsWindowRefusesACourseLeaderWhoIsNoTeacher) {
    const LeiterFall faelle[] = {
        {"an unknown leader of a stored course", "MUE", 1, "QQQQ", "Lehrer \"QQQQ\" nicht in Lehrerliste.", "MA101",
         "MUE"},
        {"a leader in the wrong letter case", "MUE", 1, "mue", "Lehrer \"mue\" nicht in Lehrerliste.", "MA101", "MUE"},
        {"an unknown leader of a new course", "MUE", 2, "QQQQ", "Lehrer \"QQQQ\" nicht in Lehrerliste.", "MA102",
         "<kein Kurs>"},
        {"a leader the file holds stays, though no teacher", "ALT", 1, nullptr, "", "MA101", "ALT"},
        {"it is no leader to type again", "ALT", 1, "ALT2", "Lehrer \"ALT2\" nicht in Lehrerliste.", "MA101", "ALT"},
        {"a teacher is taken", "MUE", 1, "SCH", "", "MA101", "SCH"},
        {"no leader is taken", "MUE", 1, "", "", "MA101", ""},
        {"a teacher of a new course is taken", "MUE", 2, "SCH", "", "MA102", "SCH"},
    };
    for (const LeiterFall& f : faelle) {
        SCOPED_TRACE(f.name);
        // MA102 from an earlier case that was taken is deleted, so a new course row starts from
        // nothing.
        if (KurseDatei->Arr.Index(QStringLiteral("MA102")) > 0)
            KurseDatei->DatensatzLoeschen(QStringLiteral("MA102"));
        tRecSeKurs ma101 = (*KurseDatei->Arr.Kurse)[KurseDatei->Arr.Index(QStringLiteral("MA101"))];
        // MA101's leader is written as the case needs, even "ALT", which is no teacher.
        ma101.kKursleiter = QString::fromLatin1(f.vorher);
        KurseDatei->DatensatzSpeichern(ma101);
        tRecSeFach ma = (*FaecherDatei->Arr.Faecher)[FaecherDatei->Arr.Index("MA")];
        // The long form is reset so a refused save can be seen not to have written "Mathe".
        ma.fLangform = QStringLiteral("Mathematik");
        FaecherDatei->DatensatzSpeichern(ma);
        // An empty message means the save is taken.
        const bool refused = *f.meldung != 0;
        ScopedDialogs boxen;
        if (refused)
            boxen->answer(mrOk);
        Bedienen({[&](QDialog& d) {
            auto& w = dynamic_cast<TFormFach&>(d);
            // Row 2 of the grid is the subject MA, as asserted next.
            ZeileWaehlen(w.GridFach, 2);
            ASSERT_EQ(w.Faecher().Kurzform(w.AktuellesFach()), QStringLiteral("MA"));
            KnopfKlicken(w.SpeedButtonAendern);
            Tippen(w.EditLangform, QStringLiteral("Mathe"));
            ReiterKlicken(w.PageControl1, 1);
            // Ticking row 2's checkbox makes that row stand for the new course MA102.
            if (f.zeile == 2)
                KnopfKlicken(w.CheckBoxGk[2]);
            QLineEdit* feld = w.ComboBoxLehrerGk[f.zeile]->lineEdit();
            if (f.leiter) {
                feld->setFocus();
                feld->selectAll();
                // Select all, then Backspace, empties the editable combo box before the leader is
                // typed, as a user does.
                QTest::keyClick(feld, Qt::Key_Backspace);
                QTest::keyClicks(feld, QString::fromLatin1(f.leiter));
            }
            KnopfKlicken(w.SpeedButtonSpeichern);
            // A refused save keeps the window in Geaendert on page 1, with the focus and a
            // selection on the typed leader, and writes nothing; Abbruch then drops the edit.
            if (refused) {
                EXPECT_EQ(boxen->shownTexts(), QStringList{QString::fromUtf8(f.meldung)});
                EXPECT_TRUE(d.isVisible());
                EXPECT_EQ(w.Protokoll()->Modus(), TBearbeitungsProtokoll::Geaendert);
                EXPECT_EQ(w.PageControl1->currentIndex(), 1);
                EXPECT_TRUE(HatFokus(d, w.ComboBoxLehrerGk[f.zeile]));
                EXPECT_EQ(feld->selectedText(), QString::fromLatin1(f.leiter));
                // Nothing of the save is written, the subject's own fields neither.
                EXPECT_EQ((*FaecherDatei->Arr.Faecher)[FaecherDatei->Arr.Index("MA")].fLangform.toString(),
                          QStringLiteral("Mathematik"));
                KnopfKlicken(w.SpeedButtonAbbruch);
            } else {
                EXPECT_TRUE(boxen->shownTexts().isEmpty());
                // A taken save returns the window to Anzeige.
                EXPECT_EQ(w.Protokoll()->Modus(), TBearbeitungsProtokoll::Anzeige);
            }
            w.MenuBeenden->trigger();
        }});
        // The subjects window is opened, and the handler above operates it.
        FachdateiBearbeiten();
        EXPECT_EQ((*FaecherDatei->Arr.Faecher)[FaecherDatei->Arr.Index("MA")].fLangform.toString(),
                  refused ? QStringLiteral("Mathematik") : QStringLiteral("Mathe"));
        EXPECT_EQ(Kursleiter(f.kurs), QString::fromLatin1(f.gesehen));
        // Only row 1 stands for MA101; for a row 2 case MA101 must keep its leader from the file,
        // for example "MUE" while MA102 shows "<kein Kurs>" after a refusal.
        EXPECT_EQ(Kursleiter("MA101"), QString::fromLatin1(f.zeile == 1 ? f.gesehen : f.vorher));
    }
}

TEST_F(ValueRulesLeaders, TheCoursesWindowRefusesTheSameLeaderWithTheSameWords) {
    // The fixture's own boxen answers the single message this test expects.
    boxen->answer(mrOk);
    Bedienen({[&](QDialog& d) {
        auto& w = dynamic_cast<TFormKurs&>(d);
        KnopfKlicken(w.SpeedButtonAendern);
        Tippen(w.EditKursleiter, QStringLiteral("QQQQ"));
        KnopfKlicken(w.SpeedButtonSpeichern);
        EXPECT_EQ(boxen->shownTexts(), QStringList{QStringLiteral("Lehrer \"QQQQ\" nicht in Lehrerliste.")});
        EXPECT_TRUE(d.isVisible());
        // After the refusal the focus is back on the leader field, so the user can correct it.
        EXPECT_TRUE(HatFokus(d, w.EditKursleiter));
        KnopfKlicken(w.SpeedButtonAbbruch);
        w.MenuBeenden->trigger();
    }});
    KursdateiBearbeiten();
    EXPECT_EQ(Kursleiter("MA101"), QStringLiteral("MUE"));
}

// ---- "Allgemeine Einstellungen": the suffix and the blocking's student counts -------

class ValueRulesSettings : public MasterDataWindowTest {};

struct EinstellFall {
    const char* name;
    int seite;
    std::vector<std::pair<const char*, const char*>> eingaben;    // field, text typed
    // An empty message means every value is taken.
    const char* meldung;                                          // empty: taken
    const char* fokus;                                            // the field refused
    std::vector<std::pair<const char*, const char*>> gespeichert; // key, value when taken
};

TEST_F(ValueRulesSettings, ValuesNoRuleCanHoldAreRefusedNamingTheField) {
    // "ő" is refused while "é" is taken; min 60 against max 50 is refused and names 50, but min
    // equal to max is taken.
    const std::vector<EinstellFall> faelle = {
        {"a suffix no course name can keep",
         SeiteJahrgang,
         {{"EditSuffix", "ő"}},
         "Das Zeichen \"ő\" kann im Feld \"Suffix\" nicht gespeichert werden, da kein Kursname es aufnehmen kann.",
         "EditSuffix",
         {}},
        {"a negative divisor",
         SeiteKursblockung,
         {{"SpinEditKursteilung", "-7"}},
         "Im Feld \"Kursteilung ab Schülerzahl\" sind nur Zahlen ab 0 möglich.",
         "SpinEditKursteilung",
         {}},
        {"a minimum above the maximum",
         SeiteKursblockung,
         {{"SpinEditMin", "60"}, {"SpinEditMax", "50"}},
         "Im Feld \"Schülerzahl pro Kurs min.\" ist höchstens die Zahl aus \"Schülerzahl pro Kurs max.\" (50) möglich.",
         "SpinEditMin",
         {}},
        {"a negative minimum",
         SeiteKursblockung,
         {{"SpinEditMin", "-1"}},
         "Im Feld \"Schülerzahl pro Kurs min.\" sind nur Zahlen ab 0 möglich.",
         "SpinEditMin",
         {}},
        {"a negative maximum",
         SeiteKursblockung,
         {{"SpinEditMin", "0"}, {"SpinEditMax", "-3"}},
         "Im Feld \"Schülerzahl pro Kurs max.\" sind nur Zahlen ab 0 möglich.",
         "SpinEditMax",
         {}},
        {"a suffix of the code page is taken", SeiteJahrgang, {{"EditSuffix", "é"}}, "", "", {{"KursSuffix", "é"}}},
        {"a minimum equal to the maximum is taken",
         SeiteKursblockung,
         {{"SpinEditMin", "50"}, {"SpinEditMax", "50"}},
         "",
         "",
         {{"KursSchuelerMin", "50"}, {"KursSchuelerMax", "50"}}},
        {"a divisor of 0, as a stored file may hold, is taken",
         SeiteKursblockung,
         {{"SpinEditKursteilung", "0"}},
         "",
         "",
         {{"KursSchuelerTeil", "0"}}},
    };
    for (const EinstellFall& f : faelle) {
        SCOPED_TRACE(f.name);
        // The section is emptied before each case, so a later empty Abschnitt proves a refused
        // case stored nothing.
        m_ini->EraseSection(QStringLiteral("Einstellungen"));
        const bool refused = *f.meldung != 0;
        ScopedDialogs boxen;
        if (refused)
            boxen->answer(mrOk);
        // Whether the dialog stayed open after Enter, checked after it closes against refused.
        bool offen = false;
        Bedienen({[&](QDialog& d) {
            auto& w = dynamic_cast<TFormEinstell&>(d);
            ReiterKlicken(w.PageControl1, f.seite);
            for (const auto& [name, text] : f.eingaben) {
                // Fields are looked up by object name; a missing name fails the case at once.
                auto* feld = d.findChild<QWidget*>(QString::fromLatin1(name));
                ASSERT_NE(feld, nullptr) << name;
                FeldUeberschreiben(feld, QString::fromUtf8(text));
            }
            // Enter in the last field presses "OK", as the user does.
            EnterImFokus(d);
            offen = d.isVisible();
            // A taken entry closes the dialog, and nothing is left to check inside it.
            if (!offen)
                return;
            EXPECT_TRUE(refused);
            auto* feld = d.findChild<QWidget*>(QString::fromLatin1(f.fokus));
            ASSERT_NE(feld, nullptr);
            EXPECT_TRUE(HatFokus(d, feld));
            EXPECT_EQ(w.PageControl1->currentIndex(), f.seite);
            // The button "OK" refuses it again.
            boxen->answer(mrOk);
            KnopfKlicken(w.ButtonOk);
            EXPECT_TRUE(d.isVisible());
            KnopfKlicken(w.ButtonAbbrechen);
        }});
        // The dialog opens on SeiteJahrgang; each case switches to its page by clicking the tab,
        // and the result is true only when the values were taken.
        const bool ok = EinstellungenBearbeiten(SeiteJahrgang);
        EXPECT_EQ(ok, !refused);
        EXPECT_EQ(offen, refused);
        if (refused) {
            EXPECT_EQ(boxen->shownTexts(), QStringList(2, QString::fromUtf8(f.meldung)));
            EXPECT_TRUE(Abschnitt().isEmpty()) << Abschnitt().join(" ").toStdString();
        } else {
            EXPECT_TRUE(boxen->shownTexts().isEmpty());
            // For each key of a taken case, the stored value must equal the text that was typed.
            for (const auto& [schluessel, wert] : f.gespeichert)
                EXPECT_EQ(Wert(QString::fromLatin1(schluessel)), QString::fromUtf8(wert)) << schluessel;
        }
    }
}

} // namespace
