// The roles grid driven with the mouse.
#include "foundation/files/paths.h"
#include "foundation/ui/string_grid.h"
#include "foundation/users/roles.h"
#include "foundation/users/user_session.h"
#include "foundation/users/users.h"
#include "launcher/ui/roles_window.h"
#include "tests/launcher/launcher_fixture.h"
#include "tests/support/scripted_windows.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace {

// Starts from three users with known roles, saves them, and signs in as Admin. It keeps the bytes
// of both files so a test can prove nothing was written.
class LauncherRolesWindow : public LauncherWorld {
protected:
    void SetUp() override {
        LauncherWorld::SetUp();
        benutzerEinrichten({{"Admin", {QStringLiteral("Administrator")}},
                            {"Gast", {QStringLiteral("Gast")}},
                            {"Plan", {QStringLiteral("Sekretariat"), QStringLiteral("Stundenplaner")}}});
        // Writes the roles to DateiRollen first, so rollenVorher holds the saved starting state
        // and not whatever was on disk before.
        Rollenverwaltung->SpeichernInJSON();
        Benutzersitzung.FUserName = QStringLiteral("Admin");
        rollenVorher = readFileBytes(DateiRollen);
        benutzerVorher = readFileBytes(DateiBenutzer);
    }

    // Opens the grid and runs aAktion on it; aAktion leaves it open or closes it.
    void rollen(const std::function<void(TFormRollenverwaltungAnzeigen&)>& aAktion) {
        // Every dialog opened while this runs is shown and handed to aAktion. Its result is
        // returned as the dialog's outcome, so aAktion decides, through the buttons it clicks,
        // whether RollenverwaltungZeigen sees it accepted or rejected.
        ScriptedWindows fenster;
        fenster.every([&](QDialog& d) {
            d.show();
            aAktion(static_cast<TFormRollenverwaltungAnzeigen&>(d));
            return d.result();
        });
        RollenverwaltungZeigen();
    }
    // Presses and releases at the centre of a cell, for example Left 10 and Right 50 give x 30. An
    // empty rect fails with the cell's coordinates instead of clicking outside the grid.
    static void klick(TFormRollenverwaltungAnzeigen& f, int aCol, int aRow) {
        const TRect r = f.GridBenutzerrollen->CellRect(aCol, aRow);
        ASSERT_FALSE(r.Right <= r.Left) << aCol << "," << aRow;
        QTest::mousePress(f.GridBenutzerrollen->viewport(), Qt::LeftButton, {},
                          QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
        QTest::mouseRelease(f.GridBenutzerrollen->viewport(), Qt::LeftButton, {},
                            QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
    }
    // Finds a role's column by its name in header row 0, giving -1 when the role is gone.
    static int spalte(TFormRollenverwaltungAnzeigen& f, const QString& aRolle) {
        return int(f.GridBenutzerrollen->Rows(0).indexOf(aRolle));
    }

    QByteArray rollenVorher;
    QByteArray benutzerVorher;
};

// Column 0 lists the modules and row 0 the roles. A cell reads "X" for edit, "(X)" for read and
// empty for none.
TEST_F(LauncherRolesWindow, GridShowsRightsAndClicksCycleThem) {
    rollen([&](TFormRollenverwaltungAnzeigen& f) {
        TStringGrid* g = f.GridBenutzerrollen;
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Rollenverwaltung"));
        EXPECT_EQ(g->Cols(0),
                  (QStringList{QString(), QStringLiteral("Benutzerverwaltung"), QStringLiteral("Stundenplanung"),
                               QStringLiteral("Vertretungsplanung"), QStringLiteral("Oberstufenverwaltung"),
                               QStringLiteral("Prüfungsplanung Sek. I")}));
        EXPECT_EQ(g->Rows(0).mid(1), Rollenverwaltung->AlleRollen());
        const int plan = spalte(f, QStringLiteral("Stundenplaner"));
        EXPECT_EQ(g->Cols(plan).mid(1), (QStringList{QStringLiteral("(X)"), QStringLiteral("X"), QStringLiteral("(X)"),
                                                     QStringLiteral("(X)"), QStringLiteral("(X)")}));
        // Column 0 is as wide as the widest module name plus 10 pixels.
        const int breit = QFontMetrics(g->font()).horizontalAdvance(QStringLiteral("Prüfungsplanung Sek. I"));
        EXPECT_EQ(g->ColWidths(0), breit + 10);

        // The first role is fixed.
        klick(f, 1, 2);
        EXPECT_EQ(g->Cells(1, 2), QStringLiteral("X"));
        EXPECT_FALSE(f.FGeaendert);

        // Gast on the users module: none -> edit -> read -> none.
        const QStringList folge = {QStringLiteral("X"), QStringLiteral("(X)"), QString()};
        // Three clicks on the same cell must cycle through all three values and come back to none.
        for (const QString& text : folge) {
            klick(f, 2, 1);
            EXPECT_EQ(g->Cells(2, 1), text);
        }
        EXPECT_TRUE(f.FGeaendert);
        // An edit right is given with its read right.
        klick(f, plan, 1);
        EXPECT_EQ(g->Cells(plan, 1), QString());
        klick(f, plan, 1);
        EXPECT_TRUE(Rollenverwaltung->HatRecht(QStringLiteral("Stundenplaner"), QStringLiteral("Benutzerverwaltung"),
                                               QStringLiteral("Lesen")));
        // Closing after a change asks; Cancel keeps the window open.
        ScopedDialogs dialoge;
        dialoge->answer(mrCancel);
        f.ButtonAbbrechen->click();
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(dialoge->shownTexts(), QStringList{QStringLiteral("Änderungen speichern?")});
        EXPECT_EQ(dialoge->shown()[0].buttons, mbYesNoCancel);
        dialoge->answer(mrYes);
        f.ButtonAbbrechen->click();
        EXPECT_FALSE(f.isVisible());
    });
    // Loading a fresh manager from the file proves that the Yes answer saved the edit right.
    TRollenverwaltung gespeichert(DateiRollen);
    gespeichert.LadenAusJSON();
    EXPECT_TRUE(gespeichert.HatRecht(QStringLiteral("Stundenplaner"), QStringLiteral("Benutzerverwaltung"),
                                     QStringLiteral("Bearbeiten")));
}

// Header clicks on columns 1 and 2 open no menu. A role's header opens it and records the column
// in FSpalte, which the rename and delete actions use.
TEST_F(LauncherRolesWindow, RenameAndDeleteFromTheThirdHeaderColumn) {
    ScopedDialogs dialoge;
    rollen([&](TFormRollenverwaltungAnzeigen& f) {
        TStringGrid* g = f.GridBenutzerrollen;
        klick(f, 1, 0);
        klick(f, 2, 0);
        EXPECT_FALSE(f.PopupMenu->isVisible());

        const int plan = spalte(f, QStringLiteral("Stundenplaner"));
        klick(f, plan, 0);
        EXPECT_TRUE(f.PopupMenu->isVisible());
        EXPECT_EQ(f.FSpalte, plan);
        f.PopupMenu->hide();
        // Renaming a role to its own name counts as no change.
        dialoge->answerText(QStringLiteral("Stundenplaner")); // the same text
        f.RolleUmbenennen1->trigger();
        EXPECT_FALSE(f.FGeaendert);
        // A rename also renames the role in every user's role list.
        dialoge->answerText(QStringLiteral("Planer"));
        f.RolleUmbenennen1->trigger();
        EXPECT_EQ(g->Cells(plan, 0), QStringLiteral("Planer"));
        EXPECT_TRUE(f.FGeaendert);
        EXPECT_EQ(Benutzerverwaltung->BenutzerSuchen(QStringLiteral("Plan"))->FRollen,
                  (QStringList{QStringLiteral("Sekretariat"), QStringLiteral("Planer")}));

        // Deleting a role that a user still holds only shows a message and keeps the column.
        dialoge->answer(mrOk);
        f.RolleLoeschen1->trigger();
        EXPECT_EQ(g->Cells(plan, 0), QStringLiteral("Planer"));

        klick(f, spalte(f, QStringLiteral("Vertretungsplaner")), 0);
        f.PopupMenu->hide();
        // Deletion asks for a typed answer: "nein" keeps the role and "JA" removes it.
        dialoge->answerText(QStringLiteral("nein"));
        f.RolleLoeschen1->trigger();
        EXPECT_NE(spalte(f, QStringLiteral("Vertretungsplaner")), -1);
        dialoge->answerText(QStringLiteral("JA"));
        f.RolleLoeschen1->trigger();
        EXPECT_EQ(spalte(f, QStringLiteral("Vertretungsplaner")), -1);

        // ButtonNeu asks for a name and appends the role as the last column. A second role with an
        // existing name only shows the "existiert bereits" box.
        dialoge->answerText(QStringLiteral("Aufsicht"));
        f.ButtonNeu->click();
        EXPECT_EQ(g->Rows(0).last(), QStringLiteral("Aufsicht"));
        dialoge->answerText(QStringLiteral("Aufsicht"));
        dialoge->answer(mrOk);
        f.ButtonNeu->click();
        f.ButtonOk->click();
    });
    // mid(2) skips the texts of the two rename prompts.
    EXPECT_EQ(dialoge->shownTexts().mid(2),
              (QStringList{QStringLiteral("Rolle ist noch bei Benutzern eingetragen (z. B. Plan)."),
                           QStringLiteral("Benutzerrolle Vertretungsplaner wirklich löschen?"),
                           QStringLiteral("Benutzerrolle Vertretungsplaner wirklich löschen?"), QStringLiteral("Name:"),
                           QStringLiteral("Name:"), QStringLiteral("Die Rolle \"Aufsicht\" existiert bereits.")}));
    TRollenverwaltung gespeichert(DateiRollen);
    gespeichert.LadenAusJSON();
    EXPECT_TRUE(gespeichert.AlleRollen().contains(QStringLiteral("Planer")));
    EXPECT_TRUE(gespeichert.AlleRollen().contains(QStringLiteral("Aufsicht")));
    EXPECT_FALSE(gespeichert.AlleRollen().contains(QStringLiteral("Vertretungsplaner")));
    // The users file is written with the renamed role too.
    EXPECT_TRUE(readFileBytes(DateiBenutzer).contains("\"Planer\""));
}

// Answering No on close writes neither file. The rights read back afterwards still change from 0
// to 2, so the change stays in memory.
TEST_F(LauncherRolesWindow, AnswerNoWritesNothingButTheRightsFollowTheChange) {
    EXPECT_EQ(ModulRecht(QStringLiteral("Gast"), kModulBenutzerverwaltung), 0);
    ScopedDialogs dialoge;
    dialoge->answer(mrNo);
    rollen([&](TFormRollenverwaltungAnzeigen& f) {
        klick(f, 2, 1);
        // reject triggers the same save question that Escape would.
        f.reject(); // Escape
    });
    EXPECT_EQ(dialoge->shownTexts(), QStringList{QStringLiteral("Änderungen speichern?")});
    EXPECT_EQ(readFileBytes(DateiRollen), rollenVorher);
    EXPECT_EQ(readFileBytes(DateiBenutzer), benutzerVorher);
    EXPECT_EQ(ModulRecht(QStringLiteral("Gast"), kModulBenutzerverwaltung), 2);
}

} // namespace
