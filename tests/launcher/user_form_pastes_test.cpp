// The user form's "Benutzer" and "Beschreibung" take a pasted text whole or refuse it
// whole with a message naming the field; what the form saves is what the field shows.
#include "foundation/files/paths.h"
#include "foundation/users/user_session.h"
#include "foundation/users/users.h"
#include "launcher/ui/user_form_window.h"
#include "tests/launcher/launcher_fixture.h"
#include "tests/support/scripted_windows.h"
#include "tests/support/typing_keys.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

class LauncherUserFormPastes : public LauncherWorld {
protected:
    void SetUp() override {
        LauncherWorld::SetUp();
        // Three users; Plan is the one edited by every case, while Admin is the signed-in user.
        benutzerEinrichten({{"Admin", {QStringLiteral("Administrator")}},
                            {"Gast", {QStringLiteral("Gast")}},
                            {"Plan", {QStringLiteral("Gast")}}});
        Benutzersitzung.FUserName = QStringLiteral("Admin");
        // Plan gets a known description, so a refused paste into "Beschreibung" can be checked
        // against this earlier value.
        Benutzerverwaltung->BenutzerSuchen(QStringLiteral("Plan"))->FBeschreibung = QStringLiteral("Planung");
    }
};

// One paste case: which field gets the paste, how many characters are pasted, and whether the form
// should take them.
struct Einfuegefall {
    bool name; // "Benutzer", else "Beschreibung"
    int laenge;
    bool genommen;
};

// A text of aLaenge characters, letters of other languages included.
QString EinfuegeText(int aLaenge) {
    // Five characters (ASCII, umlaut, double acute, CJK) repeated in turn, each a single QChar.
    // For example, aLaenge 7 gives "Aäő字bAä", so the QString length equals aLaenge.
    const QString muster = QStringLiteral("Aäő字b");
    QString t;
    for (int i = 0; i < aLaenge; ++i)
        t += muster.at(i % muster.size());
    return t;
}

} // namespace

TEST_F(LauncherUserFormPastes, APasteThatDoesNotFitIsRefusedWhole) {
    // The limits are 30 for "Benutzer" and 100 for "Beschreibung": text exactly at the limit is
    // taken, and one or more characters past it is refused whole.
    const Einfuegefall faelle[] = {
        {true, 30, true},   {true, 31, false},   {true, 60, false},
        {false, 100, true}, {false, 101, false}, {false, 102, false},
    };
    for (const Einfuegefall& f : faelle) {
        const QString feld = f.name ? QStringLiteral("Benutzer") : QStringLiteral("Beschreibung");
        SCOPED_TRACE(feld.toStdString() + " " + std::to_string(f.laenge));
        TBenutzer* plan = Benutzerverwaltung->BenutzerSuchen(QStringLiteral("Plan"));
        ASSERT_NE(plan, nullptr);
        const QString vorher = f.name ? plan->FName : plan->FBeschreibung;
        const QString text = EinfuegeText(f.laenge);
        // A refused paste must leave the field as it was, so the earlier name or description is
        // the expected text.
        const QString erwartet = f.genommen ? text : vorher;
        ScopedDialogs dialoge;
        if (!f.genommen)
            dialoge->answer(mrOk);
        ScriptedWindows fenster;
        fenster.script({[&](QDialog& d) {
            auto& form = static_cast<TFormRechteverwaltung&>(d);
            QLineEdit* edit = f.name ? form.EditBenutzer : form.EditBeschreibung;
            edit->setFocus();
            // Ctrl+A selects the whole field, so the paste replaces the current text instead of
            // being added to it, and its length alone decides the case.
            QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
            Einfuegen(edit, text);
            QApplication::processEvents();
            EXPECT_EQ(edit->text(), erwartet);
            if (f.genommen)
                EXPECT_EQ(dialoge->shownTexts(), QStringList{});
            else
                EXPECT_EQ(dialoge->shownTexts(),
                          QStringList{QStringLiteral("Im Feld \"%1\" sind höchstens %2 Zeichen möglich.")
                                          .arg(feld)
                                          .arg(f.name ? 30 : 100)});
            // OK saves whatever the field shows, whether the pasted text or the old one, and must
            // close the form.
            form.ButtonOk->click();
            EXPECT_FALSE(form.isVisible());
        }});
        BenutzerBearbeiten(plan);
        EXPECT_TRUE(fenster.allShown());
        // What the file holds, read back.
        TBenutzerVerwaltung gelesen(DateiBenutzer);
        bool alt = false;
        gelesen.LadenAusJSON(alt);
        // In the name cases the saved user is found under the expected name; in the description
        // cases it stays "Plan".
        const TBenutzer* b = gelesen.BenutzerSuchen(f.name ? erwartet : QStringLiteral("Plan"));
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->FName, f.name ? erwartet : QStringLiteral("Plan"));
        EXPECT_EQ(b->FBeschreibung, f.name ? QStringLiteral("Planung") : erwartet);
        // The next case starts from the user as it was.
        plan->FName = QStringLiteral("Plan");
        plan->FBeschreibung = QStringLiteral("Planung");
    }
}
