// The window "Schülermengenbildung", driven as a user would.
#include "blocking/ui/student_sets_window.h"
#include "tests/blocking/engine_fixture.h"

#include "foundation/ui/two_list_choice_dialog.h"
#include "tests/support/button_keys.h"
#include "tests/support/scripted_windows.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <functional>

namespace {

// Rails: 1: D1   2: E1   3: E2. Students "Meier, Anna" (D1, E1), "Meier, Anna" (E2),
// "Schulz, Bob" (D, no course), "Weber, Cem" (E2).
class StudentSetsWindow : public EngineTest {
protected:
    // Builds the year group described above and loads it with three rails; a failing ASSERT_TRUE
    // in SetUp skips the test body, so no window is opened on a half-loaded engine.
    void SetUp() override {
        EngineTest::SetUp();
        jg.fach(QStringLiteral("D"));
        jg.fach(QStringLiteral("E"));
        jg.kurs(QStringLiteral("D1"), QStringLiteral("D"));
        jg.kurs(QStringLiteral("E1"), QStringLiteral("E"));
        jg.kurs(QStringLiteral("E2"), QStringLiteral("E"));
        jg.schiene(1, {{"D1", 2}});
        jg.schiene(2, {{"E1", 2}});
        jg.schiene(3, {{"E2", 2}});
        schueler("Meier", "Anna", {{"D", "D1"}, {"E", "E1"}});
        schueler("Meier", "Anna", {{"E", "E2"}});
        schueler("Schulz", "Bob", {{"D", ""}});
        schueler("Weber", "Cem", {{"E", "E2"}});
        ASSERT_TRUE(laden(3));
    }
    void TearDown() override {
        // The print routines installed by tests capture a local list by reference, so the hook is
        // cleared here to keep it from outliving that list and reaching the next test.
        SchuelermengeDruckenHook = nullptr;
        EngineTest::TearDown();
    }
    void schueler(const char* nachname, const char* vorname,
                  std::initializer_list<std::pair<const char*, const char*>> wahlen) {
        // schuelerNeu takes only the surname and returns the new student's index, so the first
        // name is set on that record afterwards; the two identical "Meier, Anna" records show that
        // member lists keep duplicates.
        const int s = jg.schuelerNeu(QString::fromUtf8(nachname), wahlen);
        (*jg.schueler)[s].sVorname = QString::fromUtf8(vorname);
    }

    // Opens the window; each two-list choice it opens is answered by the next of `wahlen`.
    void oeffnen(const std::function<void(TFormSchuelerMengen&)>& benutzer,
                 QList<std::function<void(TAuswahl_Dlg&)>> wahlen = {}) {
        bool geoeffnet = false;
        // The handler must be registered before SchuelermengenBilden, because the two-list dialogs
        // are opened by the user script from inside the form, and each is answered by taking the
        // next entry of `wahlen`.
        fenster.each([&](QDialog& dialog) {
            if (auto* wahl = qobject_cast<TAuswahl_Dlg*>(&dialog)) {
                EXPECT_FALSE(wahlen.isEmpty()) << "unexpected choice dialog";
                // An unexpected extra dialog only records a failure here, so takeFirst is never
                // called on an empty list.
                if (!wahlen.isEmpty())
                    wahlen.takeFirst()(*wahl);
            } else if (auto* form = qobject_cast<TFormSchuelerMengen*>(&dialog)) {
                geoeffnet = true;
                benutzer(*form);
            }
        });
        SchuelermengenBilden();
        // The two checks after the call verify that the form appeared and that every scripted
        // answer was used, in order.
        EXPECT_TRUE(geoeffnet);
        EXPECT_TRUE(wahlen.isEmpty()) << "choice dialogs not opened";
    }
    // A check box or radio button is hit on its indicator, wherever its layout stretched it.
    static void klicken(QWidget* w) {
        // QPushButton also derives from QAbstractButton, so it is excluded here and clicked at its
        // centre. Check boxes and radio buttons are clicked 6 pixels from their left edge at half
        // height, where the indicator is.
        if (qobject_cast<QAbstractButton*>(w) && !qobject_cast<QPushButton*>(w))
            QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(6, w->height() / 2));
        else
            QTest::mouseClick(w, Qt::LeftButton);
    }
    // Returns the item texts in display order, so the comparisons also check ordering.
    static QStringList texte(const QListWidget* liste) {
        QStringList t;
        for (int i = 0; i < liste->count(); ++i)
            t.append(liste->item(i)->text());
        return t;
    }
    // Moves the entries one by one to the chosen list, then OK.
    static std::function<void(TAuswahl_Dlg&)> waehlen(const QStringList& eintraege, QStringList* angeboten = nullptr) {
        // `[=]` copies the entry list and the pointer, so the returned answer can be run after the
        // caller's temporary list is gone.
        return [=](TAuswahl_Dlg& wahl) {
            // The offer is recorded before anything is moved, so it is the full source list as the
            // dialog opened.
            if (angeboten)
                *angeboten = texte(wahl.SrcList);
            for (const QString& e : eintraege) {
                const auto treffer = wahl.SrcList->findItems(e, Qt::MatchExactly);
                // A missing or ambiguous entry ends only this lambda; OK is then not clicked.
                ASSERT_EQ(treffer.size(), 1) << e.toStdString();
                // Without clearing, an entry selected in an earlier step would be moved again
                // together with this one.
                wahl.SrcList->clearSelection();
                treffer[0]->setSelected(true);
                klicken(wahl.IncludeBtn);
            }
            klicken(wahl.OKBtn);
        };
    }
    ScriptedWindows fenster{ScriptedWindows::Options{false, false, false}};
};

TEST_F(StudentSetsWindow, CoursesForAAndNegatedRailsForBCombined) {
    QStringList angebotenA;
    QStringList titel;
    oeffnen(
        [&](TFormSchuelerMengen& form) {
            EXPECT_EQ(form.windowTitle(), QStringLiteral("Schülermengenbildung"));
            EXPECT_TRUE(form.A.Art[maFaecher]->isChecked());
            EXPECT_EQ(form.A.Anzahl->text(), QStringLiteral("0"));
            EXPECT_FALSE(form.ButtonDrucken->isEnabled()); // no print routine installed

            klicken(form.A.Art[maKurse]);
            klicken(form.A.Auswahl);
            // Set A shows its chosen items sorted.
            EXPECT_EQ(texte(form.A.Gewaehlt), QStringList({"Gk D1", "Gk E2"}));
            // D1 or E2: Anna (D1, E1), Anna (E2) and Cem (E2) make 3; Bob has no course, so he is
            // not in A.
            EXPECT_EQ(texte(form.A.Mitglieder), QStringList({"Meier, Anna", "Meier, Anna", "Weber, Cem"}));
            EXPECT_EQ(form.A.Anzahl->text(), QStringLiteral("3"));

            klicken(form.B.Art[maSchienen]);
            klicken(form.B.Auswahl);
            // Set B keeps the order of the choice.
            EXPECT_EQ(texte(form.B.Gewaehlt), QStringList({"Schiene  3", "Schiene  1"}));
            EXPECT_EQ(texte(form.B.Mitglieder), QStringList({"Meier, Anna", "Meier, Anna", "Weber, Cem"}));
            klicken(form.B.Negation);
            // Rails 3 and 1 hold E2 and D1, which gives the same three members as A. The negation
            // leaves only Bob.
            EXPECT_EQ(texte(form.B.Mitglieder), QStringList({"Schulz, Bob"})); // no course: in the negation

            EXPECT_EQ(texte(form.Ergebnis), texte(form.A.Mitglieder)); // "A" at the start
            klicken(form.Verknuepfung[vkOder]);
            EXPECT_EQ(texte(form.Ergebnis), QStringList({"Meier, Anna", "Meier, Anna", "Schulz, Bob", "Weber, Cem"}));
            EXPECT_EQ(form.ErgebnisAnzahl->text(), QStringLiteral("4"));
            klicken(form.Verknuepfung[vkUnd]);
            EXPECT_EQ(form.ErgebnisAnzahl->text(), QStringLiteral("0"));

            // Back to subjects: A's subject choice is still empty, so A is empty.
            klicken(form.A.Art[maFaecher]);
            // Each kind keeps its own choice, so switching back to subjects shows the subject
            // choice, which was never made.
            EXPECT_EQ(texte(form.A.Gewaehlt), QStringList());
            EXPECT_EQ(form.A.Anzahl->text(), QStringLiteral("0"));
            klicken(form.ButtonFertig);
        },
        {[&](TAuswahl_Dlg& wahl) {
             titel.append(wahl.windowTitle());
             waehlen({"Gk E2", "Gk D1"}, &angebotenA)(wahl);
         },
         [&](TAuswahl_Dlg& wahl) {
             titel.append(wahl.windowTitle());
             waehlen({"Schiene  3", "Schiene  1"})(wahl);
         }});
    // A had chosen nothing yet, so all three courses were offered.
    EXPECT_EQ(angebotenA, QStringList({"Gk D1", "Gk E1", "Gk E2"}));
    EXPECT_EQ(titel, QStringList({"Kurse auswählen", "Schienen auswählen"}));
}

TEST_F(StudentSetsWindow, EachSetOffersWhatItHasNotChosenYet) {
    QStringList zweitesAngebot;
    QStringList angebotB;
    oeffnen(
        [&](TFormSchuelerMengen& form) {
            klicken(form.A.Auswahl);
            klicken(form.A.Auswahl);
            klicken(form.B.Auswahl);
            // With no kind clicked, A stays on subjects. Its second dialog offered only "Gk E"
            // because D was already chosen.
            EXPECT_EQ(texte(form.A.Gewaehlt), QStringList({"Gk D", "Gk E"}));
            // B's dialog was cancelled, so B's choice stays empty. It still offered both subjects,
            // since only A had chosen them.
            EXPECT_EQ(texte(form.B.Mitglieder), QStringList());
            klicken(form.ButtonFertig);
        },
        {waehlen({"Gk D"}), waehlen({"Gk E"}, &zweitesAngebot), [&](TAuswahl_Dlg& wahl) {
             angebotB = texte(wahl.SrcList);
             klicken(wahl.CancelBtn);
         }});
    EXPECT_EQ(zweitesAngebot, QStringList({"Gk E"}));
    EXPECT_EQ(angebotB, QStringList({"Gk D", "Gk E"}));
}

TEST_F(StudentSetsWindow, PrintHandsTheCombinedNamesToThePrintRoutine) {
    QStringList gedruckt;
    SchuelermengeDruckenHook = [&](const QStringList& namen) { gedruckt = namen; };
    oeffnen([&](TFormSchuelerMengen& form) {
        // A negated with an empty choice holds all four students. With the start link the result
        // is just A, and that result is what the print routine receives.
        klicken(form.A.Negation);
        ASSERT_TRUE(form.ButtonDrucken->isEnabled());
        klicken(form.ButtonDrucken);
        klicken(form.ButtonFertig);
    });
    EXPECT_EQ(gedruckt, QStringList({"Meier, Anna", "Meier, Anna", "Schulz, Bob", "Weber, Cem"}));
}

// Enter on a focused button presses that button; the window has no default button.
using StumblesEnterStudentSets = StudentSetsWindow;

TEST_F(StumblesEnterStudentSets, AuswahlDruckenAndFertig) {
    QStringList gedruckt;
    SchuelermengeDruckenHook = [&](const QStringList& namen) { gedruckt = namen; };
    bool offen = true;
    oeffnen(
        [&](TFormSchuelerMengen& form) {
            klicken(form.A.Art[maKurse]);
            EXPECT_TRUE(EnterAufKnopf(form, form.A.Auswahl));
            EXPECT_EQ(texte(form.A.Gewaehlt), QStringList({"Gk D1"}));
            EXPECT_TRUE(EnterAufKnopf(form, QStringLiteral("ButtonDrucken")));
            // After choosing only D1, set A is the first Anna alone, and this single name is what
            // is printed.
            EXPECT_EQ(gedruckt, QStringList({"Meier, Anna"}));
            EXPECT_TRUE(EnterAufKnopf(form, QStringLiteral("ButtonFertig")));
            offen = form.isVisible();
            // If Enter left the window open, it is closed here so oeffnen returns; the failure is
            // then reported by the check below.
            if (offen)
                klicken(form.ButtonFertig);
        },
        {waehlen({"Gk D1"})});
    EXPECT_FALSE(offen) << "Enter on Fertig leaves the window open";
}

} // namespace
