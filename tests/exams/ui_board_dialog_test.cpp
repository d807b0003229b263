/*
 * Drives the board editor TFormAuswahlKommission through KommissionBearbeiten: ScriptedWindows
 * runs a lambda inside the shown dialog while it is modal, and ScriptedDialogs records and answers
 * message boxes. The fixture sets up four teachers, two subjects and three classes. Waehlen
 * replaces the list pickers with scripted answers and records their titles, offered lists and
 * preselections. The tests cover the captions set per state number, how place 2 follows the chosen
 * subject and class, which invalid input is reported first and where focus goes, that values a
 * stored board already held are carried over, and the dialog opened when an exam is placed without
 * a board.
 */
#include "exams/plan_changes.h"
#include "exams/ui/board_dialog.h"
#include "exams/ui/exam_hooks.h"
#include "foundation/ui/choice_dialogs.h"
#include "tests/exams/plan_fixture.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/scripted_windows.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

class BoardDialog : public PlanTest {
protected:
    void SetUp() override {
        PlanTest::SetUp();
        for (const char* l : {"KOE", "MUE", "SCH", "WEB"})
            Lehrer(l);
        Fach("D");
        Fach("M");
        // Class 10a teaches M with MUE and D with no teacher, 10b only M with SCH, and 9c only D
        // with KOE; the tests below rely on these pairs for what place 2 receives.
        Klasse("10a", 10, {{"M", "MUE"}, {"D", ""}});
        Klasse("10b", 10, {{"M", "SCH"}});
        Klasse("9c", 9, {{"D", "KOE"}});
    }
    void TearDown() override {
        // The picker replacement captures this fixture, so it is cleared before the fixture goes
        // away.
        AuswahlDialogErsatz().BoxAuswahl = nullptr;
        // Every scripted window must have been shown; otherwise a test whose dialog never opened
        // would pass with its checks unrun.
        EXPECT_TRUE(m_fenster.allShown()) << "a scripted window was not shown";
        PlanTest::TearDown();
    }
    // Scripts one window, casts it to the board dialog and runs the step inside it; the result is
    // KommissionBearbeiten's own, which is true in these tests when OK took the board.
    bool Bearbeiten(tRecSePpFpa& k, std::function<void(TFormAuswahlKommission&)> schritt) {
        m_fenster.script({[schritt](QDialog& d) { schritt(dynamic_cast<TFormAuswahlKommission&>(d)); }});
        return KommissionBearbeiten(k);
    }
    // The pickers answer with the next scripted short form and record what they offered.
    void Waehlen(std::initializer_list<const char*> antworten) {
        m_antworten.clear();
        for (const char* a : antworten)
            m_antworten << QString::fromLatin1(a);
        // Answers are handed out in the given order, one per picker click, and takeFirst needs a
        // non-empty list. m_kurz and m_lang keep only the last call's lists, while titles and
        // preselections accumulate over the calls.
        AuswahlDialogErsatz().BoxAuswahl = [this](QString& auswahl, const QString& titel, const TStringList& kurz,
                                                  const TStringList& lang) {
            m_titel << titel;
            m_kurz = kurz.Texte();
            m_lang = lang.Texte();
            m_vorwahl << auswahl;
            auswahl = m_antworten.takeFirst();
            return true;
        };
    }

    ScopedDialogs dialogs;
    ScriptedWindows m_fenster{ScriptedWindows::Options{false, false, false}};
    QStringList m_antworten;
    QStringList m_titel;
    QStringList m_vorwahl;
    QStringList m_kurz;
    QStringList m_lang;
};

TEST_F(BoardDialog, CaptionsFollowTheFederalState) {
    // Each state number is set before the dialog opens, and the title and leader label must follow
    // it; state 9 uses "FPL:" where the others use "Vorsitz:".
    for (const auto& [land, titel, leiter] : {std::tuple{13, "Fachausschuss eingeben", "Vorsitz:"},
                                              {16, "Fachprüfungskommission eingeben", "Vorsitz:"},
                                              {9, "Fachprüfungsausschuss eingeben", "FPL:"}}) {
        KommissionBegriffeSetzen(land);
        tRecSePpFpa k;
        EXPECT_FALSE(Bearbeiten(k, [&](TFormAuswahlKommission& f) {
            EXPECT_EQ(f.windowTitle(), QString::fromUtf8(titel));
            EXPECT_EQ(f.LabelLehrer1->text(), QString::fromUtf8(leiter));
            // Cancel makes KommissionBearbeiten return false, which the EXPECT_FALSE checks.
            f.ButtonAbbrechen->click();
        }));
    }
}

TEST_F(BoardDialog, PlaceTwoFollowsSubjectAndClass) {
    tRecSePpFpa k;
    k.Klasse = QStringLiteral("10a");
    k.Lehrer[2] = "WEB";
    // Five answers for five picker clicks below: subject M, class 10b, subject D, teacher KOE for
    // place 4, and an empty answer meaning nothing is chosen.
    Waehlen({"M", "10b", "D", "KOE", ""});
    EXPECT_TRUE(Bearbeiten(k, [this](TFormAuswahlKommission& f) {
        EXPECT_EQ(f.EditLehrer[2]->text(), QStringLiteral("WEB"));
        f.SpeedButtonFach->click();
        EXPECT_EQ(f.EditFach->text(), QStringLiteral("M"));
        // With class 10a, choosing M replaces the WEB already in place 2 with MUE, 10a's teacher
        // of M.
        EXPECT_EQ(f.EditLehrer[2]->text(), QStringLiteral("MUE")); // overwritten
        // The picker offers an empty first entry and then the subjects; their long forms read
        // "Fach" plus the short form.
        EXPECT_EQ(m_kurz, (QStringList{QString(), QStringLiteral("D"), QStringLiteral("M")}));
        EXPECT_EQ(m_lang, (QStringList{QString(), QStringLiteral("Fach D"), QStringLiteral("Fach M")}));
        f.SpeedButtonKlasse->click();
        EXPECT_EQ(f.EditKlasse->text(), QStringLiteral("10b"));
        EXPECT_EQ(f.EditLehrer[2]->text(), QStringLiteral("SCH"));
        // Classes offered: the empty entry plus 10a, 10b and 9c, four in all.
        EXPECT_EQ(m_kurz.size(), 4);
        // 10b has no D, so place 2 is emptied rather than keeping SCH.
        f.SpeedButtonFach->click(); // D: 10b has none, place 2 empty
        EXPECT_EQ(f.EditLehrer[2]->text(), QString());
        f.SpeedButton[4]->click();
        EXPECT_EQ(f.EditLehrer[4]->text(), QStringLiteral("KOE"));
        // The teacher picker lists the empty entry and then all four teachers in order.
        EXPECT_EQ(m_kurz, (QStringList{QString(), QStringLiteral("KOE"), QStringLiteral("MUE"), QStringLiteral("SCH"),
                                       QStringLiteral("WEB")}));
        EXPECT_EQ(m_lang[2], QStringLiteral("Lehrer MUE"));
        f.SpeedButton[4]->click(); // "nothing" chosen
        EXPECT_EQ(f.EditLehrer[4]->text(), QString());
        f.ButtonOk->click();
    }));
    EXPECT_EQ(m_titel, (QStringList{QStringLiteral("Fach auswählen"), QStringLiteral("Klasse auswählen"),
                                    QStringLiteral("Fach auswählen"), QStringLiteral("Lehrer auswählen"),
                                    QStringLiteral("Lehrer auswählen")}));
    // Each picker starts from the field's current text: an empty subject, class 10a, then M from
    // the first pick, an empty place 4, then the KOE chosen there.
    EXPECT_EQ(m_vorwahl,
              (QStringList{QString(), QStringLiteral("10a"), QStringLiteral("M"), QString(), QStringLiteral("KOE")}));
    EXPECT_EQ(k.Fach, QStringLiteral("D"));
    EXPECT_EQ(k.Klasse, QStringLiteral("10b"));
    EXPECT_TRUE(k.Lehrer[2].isEmpty());
}

TEST_F(BoardDialog, TheFirstInvalidInputIsReportedAndKeepsTheDialogOpen) {
    struct Fall {
        const char* name;
        const char* fach;
        const char* klasse;
        std::initializer_list<const char*> lehrer;
        const char* meldung;
        std::function<QWidget*(TFormAuswahlKommission&)> fokus;
    };
    // The first invalid field wins, checked in the order subject, class, teachers, duplicates:
    // "empty subject" also has the unknown class 11z and teacher XYZ, yet only the subject is
    // reported. In "a teacher twice", MUE at places 1 and 4 is reported before SCH at 2 and 5, and
    // the focus goes to place 4.
    const Fall faelle[] = {
        {"empty subject", "", "11z", {"XYZ"}, "Fach: bitte ein Fach wählen.", [](auto& f) { return f.EditFach; }},
        {"unknown subject", "m", "10a", {}, "Fach m unzulässig.", [](auto& f) { return f.EditFach; }},
        {"unknown class", "M", "11z", {"XYZ"}, "Klasse 11z unzulässig.", [](auto& f) { return f.EditKlasse; }},
        {"unknown teacher",
         "M",
         "10a",
         {"MUE", "", "XYZ", "MUE"},
         "Lehrer Kurzform XYZ unzulässig.",
         [](auto& f) { return f.EditLehrer[3]; }},
        {"a teacher twice",
         "M",
         "10a",
         {"MUE", "SCH", "", "MUE", "SCH"},
         "Lehrer MUE mehrfach vorhanden.",
         [](auto& f) { return f.EditLehrer[4]; }},
    };
    for (const Fall& fall : faelle) {
        // The values typed into a board that held none: each is the user's to judge.
        tRecSePpFpa k;
        // The copy shows that a refused board leaves k untouched once the dialog is cancelled.
        const tRecSePpFpa vorher = k;
        // The error box is answered OK so the script can go on to the cancel click.
        dialogs->answer(mrOk);
        EXPECT_FALSE(Bearbeiten(k, [&fall](TFormAuswahlKommission& f) {
            const auto tippen = [](QLineEdit* aFeld, const char* aText) {
                aFeld->setFocus();
                QTest::keyClicks(aFeld, QString::fromLatin1(aText));
            };
            tippen(f.EditFach, fall.fach);
            tippen(f.EditKlasse, fall.klasse);
            int i = 0;
            for (const char* l : fall.lehrer)
                tippen(f.EditLehrer[++i], l);
            f.ButtonOk->click();
            EXPECT_TRUE(f.isVisible()) << fall.name;
            EXPECT_EQ(f.focusWidget(), fall.fokus(f)) << fall.name;
            f.ButtonAbbrechen->click();
        }));
        EXPECT_EQ(k, vorher) << fall.name;
        ASSERT_FALSE(dialogs->shown().isEmpty());
        EXPECT_EQ(dialogs->shown().last().text, QString::fromUtf8(fall.meldung)) << fall.name;
        EXPECT_EQ(dialogs->shown().last().kind, MessageKind::Error) << fall.name;
    }
}

// A new board refused for an empty field says the field is empty, whether OK is
// clicked or Enter or the keypad's Enter pressed; the dialog stays open at the field.
class OpenByFileEmptyValue : public BoardDialog {};

TEST_F(OpenByFileEmptyValue, ANewBoardWithAnEmptyFieldIsToldWhichFieldIsEmpty) {
    struct Fall {
        const char* fach;
        const char* klasse;
        const char* meldung;
        bool klasseLeer;
    };
    const Fall faelle[] = {
        {"", "10a", "Fach: bitte ein Fach wählen.", false},
        {"M", "", "Klasse: bitte eine Klasse wählen.", true},
    };
    enum class Weg { Ok, Enter, KeypadEnter };
    for (const Weg weg : {Weg::Ok, Weg::Enter, Weg::KeypadEnter}) {
        for (const Fall& fall : faelle) {
            SCOPED_TRACE(std::string(fall.meldung) + " " + std::to_string(int(weg)));
            tRecSePpFpa k;
            const tRecSePpFpa vorher = k;
            // A fresh recorder for each run, so shown() holds only this case's box, which the size
            // check of 1 relies on.
            dialogs.get() = ScriptedDialogs();
            dialogs->answer(mrOk);
            m_fenster.script({[&](QDialog& d) {
                auto& f = dynamic_cast<TFormAuswahlKommission&>(d);
                f.EditFach->setFocus();
                QTest::keyClicks(f.EditFach, QString::fromLatin1(fall.fach));
                f.EditKlasse->setFocus();
                QTest::keyClicks(f.EditKlasse, QString::fromLatin1(fall.klasse));
                if (weg == Weg::Ok)
                    QTest::mouseClick(f.ButtonOk, Qt::LeftButton);
                else
                    QTest::keyClick(f.EditKlasse, weg == Weg::Enter ? Qt::Key_Return : Qt::Key_Enter,
                                    weg == Weg::Enter ? Qt::NoModifier : Qt::KeypadModifier);
                EXPECT_TRUE(f.isVisible());
                // The focus lands on the empty field: the class when it alone is empty, else the
                // subject.
                EXPECT_EQ(f.focusWidget(), fall.klasseLeer ? f.EditKlasse : f.EditFach);
                f.ButtonAbbrechen->click();
            }});
            EXPECT_FALSE(KommissionBearbeiten(k, true));
            EXPECT_EQ(k, vorher);
            ASSERT_EQ(dialogs->shown().size(), 1);
            EXPECT_EQ(dialogs->shown().last().text, QString::fromUtf8(fall.meldung));
            EXPECT_EQ(dialogs->shown().last().kind, MessageKind::Error);
        }
    }
}

// What the board held when shown is carried as it is (an earlier version took it): a
// subject, a class and teachers no record has, one teacher twice. Another place changed
// is judged, and so are two places naming one teacher once either of them changed.
class CarriedBoardDialog : public BoardDialog {};

TEST_F(CarriedBoardDialog, WhatTheBoardHeldIsCarriedAndOnlyTheChangedPlacesJudged) {
    tRecSePpFpa gespeichert;
    gespeichert.Fach = QStringLiteral("m");
    gespeichert.Klasse = QStringLiteral("11z");
    // The stored board names XYZ, which no teacher record has, at place 1 and MUE at places 2 and
    // 3; places 4 to 6 stay empty.
    const char* lehrer[] = {"XYZ", "MUE", "MUE", "", "", ""};
    for (int i = 1; i <= 6; ++i)
        gespeichert.Lehrer[i] = lehrer[i - 1];
    const struct Fall {
        const char* name;
        int platz;
        const char* getippt;
        const char* meldung; // none: taken
    } faelle[] = {
        {"another place changed", 6, "SCH", nullptr},
        {"a teacher no one has typed", 5, "QQ", "Lehrer Kurzform QQ unzulässig."},
        {"a place changed to a teacher another place names", 4, "MUE", "Lehrer MUE mehrfach vorhanden."},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // Each case starts again from the stored board.
        tRecSePpFpa k = gespeichert;
        // The recorder keeps boxes across cases here, so the count before the case is the
        // baseline.
        const qsizetype boxen = dialogs->shown().size();
        // Only cases that expect a message need an answer for their box.
        if (fall.meldung)
            dialogs->answer(mrOk);
        const bool genommen = Bearbeiten(k, [&fall](TFormAuswahlKommission& f) {
            f.EditLehrer[fall.platz]->setFocus();
            QTest::keyClicks(f.EditLehrer[fall.platz], QString::fromLatin1(fall.getippt));
            f.ButtonOk->click();
            // The dialog is still visible only when the input was refused; the focus must then be
            // at the typed place, and cancel closes the dialog.
            if (f.isVisible()) {
                EXPECT_EQ(f.focusWidget(), f.EditLehrer[fall.platz]);
                f.ButtonAbbrechen->click();
            }
        });
        EXPECT_EQ(genommen, fall.meldung == nullptr);
        if (!fall.meldung) {
            EXPECT_EQ(dialogs->shown().size(), boxen);
            tRecSePpFpa erwartet = gespeichert;
            // A taken board keeps the stored values as they were, XYZ and the doubled MUE
            // included, with only the typed place changed.
            erwartet.Lehrer[fall.platz] = fall.getippt;
            EXPECT_EQ(k, erwartet);
        } else {
            ASSERT_EQ(dialogs->shown().size(), boxen + 1);
            EXPECT_EQ(dialogs->shown().last().text, QString::fromUtf8(fall.meldung));
            EXPECT_EQ(k, gespeichert);
        }
    }
}

TEST_F(BoardDialog, AnEmptyBoardWithValidSubjectAndClassIsAccepted) {
    tRecSePpFpa k;
    k.Lehrer[1] = "KOE";
    EXPECT_TRUE(Bearbeiten(k, [](TFormAuswahlKommission& f) {
        f.EditFach->setText(QStringLiteral("D"));
        f.EditKlasse->setText(QStringLiteral("9c"));
        // Clearing place 1 checks that a board with subject and class but no teacher at all is
        // taken.
        f.EditLehrer[1]->clear();
        f.ButtonOk->click();
    }));
    EXPECT_EQ(k.Fach, QStringLiteral("D"));
    EXPECT_EQ(k.Klasse, QStringLiteral("9c"));
    for (int i = 1; i <= 6; ++i)
        EXPECT_TRUE(k.Lehrer[i].isEmpty()) << i;
}

TEST_F(BoardDialog, TheInstalledDialogCreatesTheBoardOfAPlacedExamination) {
    // The hooks make placing an exam without a board open this dialog; they are removed right
    // after the placement.
    PruefungsplanungHooksInstallieren();
    Leisten(1);
    PpEinstellungen.einZeit[1] = Uhr(8, 0);
    // Adam is in 10a and takes M, so the dialog opens with M, 10a and 10a's M teacher MUE in place
    // 2.
    const int e = Pruefling("Adam", "10a", {"M"});
    m_fenster.script({[](QDialog& d) {
        auto& f = dynamic_cast<TFormAuswahlKommission&>(d);
        EXPECT_EQ(f.EditFach->text(), QStringLiteral("M"));
        EXPECT_EQ(f.EditKlasse->text(), QStringLiteral("10a"));
        EXPECT_EQ(f.EditLehrer[2]->text(), QStringLiteral("MUE"));
        f.EditLehrer[1]->setText(QStringLiteral("KOE"));
        f.EditLehrer[3]->setText(QStringLiteral("WEB"));
        f.ButtonOk->click();
    }});
    EXPECT_TRUE(PruefungInLeisteEintragen(e, 1, 1, 1, 0));
    PruefungsplanungHooksEntfernen();
    // The dialog's board becomes the planning's only board, and the placed slot takes its teachers
    // for places 1 and 2.
    ASSERT_EQ(p().PpAnzFpa, 1);
    EXPECT_EQ(p().PpFpa[1].Lehrer[3].toString(), QStringLiteral("WEB"));
    EXPECT_EQ(Platz(1, 1).Lehrer[1].toString(), QStringLiteral("KOE"));
    EXPECT_EQ(Platz(1, 1).Lehrer[2].toString(), QStringLiteral("MUE"));
}

} // namespace
