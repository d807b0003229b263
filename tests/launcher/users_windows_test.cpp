// The user list and the user form driven as a user would, for signed-in users of
// every kind of right.
#include "foundation/files/paths.h"
#include "foundation/ui/password_dialogs.h"
#include "foundation/ui/string_grid.h"
#include "foundation/users/roles.h"
#include "foundation/users/user_session.h"
#include "foundation/users/users.h"
#include "launcher/ui/start_window.h"
#include "launcher/ui/user_form_window.h"
#include "launcher/ui/user_list_window.h"
#include "launcher/user_rights.h"
#include "tests/launcher/launcher_fixture.h"
#include "tests/support/scripted_windows.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <functional>

namespace {

// Box texts and window titles the commands are expected to produce, compared verbatim.
const QString kNurAdmin = QStringLiteral("Nur für Benutzer \"Admin\" erlaubt.");
const QString kKeineRechte = QStringLiteral("Benutzer hat keine Rechte für die Modulverwaltung.");
const QString kNeuVerboten = QStringLiteral("Benutzer hat keine Rechte, neue Benutzer anzulegen.");
const QString kLoeschVerboten = QStringLiteral("Benutzer hat keine Rechte, Benutzer zu löschen.");
const QString kSelbst = QStringLiteral("Benutzer kann sich nicht selbst löschen.");
const QString kFrageExtra = QStringLiteral("Benutzer Extra wirklich löschen?");
const QString kFormular = QStringLiteral("Benutzerrechte");
const QString kRollen = QStringLiteral("Rollenverwaltung");
const QString kRollenVerboten =
    QStringLiteral("Nur ein Benutzer mit der Rolle \"Administrator\" darf die Rollen bearbeiten.");

// Rows of the list: 1 Admin, 2 Gast, 3 Chef, 4 Sekr, 5 Plan, 6 Ohne, 7 Extra.
class LauncherUserWindows : public LauncherWorld {
protected:
    void SetUp() override {
        LauncherWorld::SetUp();
        // Seven users in the grid's row order given above; Extra, created with the extra true
        // flag, is the one the list shows in parentheses.
        benutzerEinrichten({{"Admin", {QStringLiteral("Administrator")}},
                            {"Gast", {QStringLiteral("Gast")}},
                            {"Chef", {QStringLiteral("Administrator")}},
                            {"Sekr", {QStringLiteral("Sekretariat")}},
                            {"Plan", {QStringLiteral("Stundenplaner")}},
                            {"Ohne", {}},
                            {"Extra", {QStringLiteral("Gast")}, true}});
        // The secretary's role may edit users: right 2 without being an administrator.
        Rollenverwaltung->ModulRechteSetzen(QStringLiteral("Sekretariat"), QStringLiteral("Benutzerverwaltung"),
                                            {QStringLiteral("Lesen"), QStringLiteral("Bearbeiten")});
        // Byte snapshot of the users file after setup, so tests can prove that commands which
        // should change nothing left the file identical.
        dateiVorher = readFileBytes(DateiBenutzer);
    }

    static void zeileWaehlen(TStringGrid* aGrid, int aZeile) {
        // Clicks the centre of column 0's cell in row aZeile, so the grid's own selection code
        // runs. For example, Left 0, Right 100, Top 20, Bottom 40 gives a click at (50, 30).
        const TRect r = aGrid->CellRect(0, aZeile);
        QTest::mouseClick(aGrid->viewport(), Qt::LeftButton, {},
                          QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
        // A failed ASSERT here returns only from this helper; the caller goes on, and its later
        // EXPECTs show the follow-on errors.
        ASSERT_EQ(aGrid->Row(), aZeile);
    }

    // Opens the list as aBenutzer and runs aAktion on it; every further window is
    // handed to aWeiter (or recorded by its title and closed when none is given).
    void liste(const QString& aBenutzer, const std::function<void(TFormBenutzerverwaltungAnzeigen&)>& aAktion,
               const std::function<void(QDialog&)>& aWeiter = {}) {
        // The session user is set before the list opens, so every rights check in the list and its
        // forms sees aBenutzer.
        Benutzersitzung.FUserName = aBenutzer;
        // Cleared first, so geoeffnet holds only the titles of windows this call opened.
        geoeffnet.clear();
        ScriptedWindows fenster;
        // The list window gets aAktion and returns Accepted. Any other window is recorded by title
        // and handed to aWeiter, and its own result is returned, so an accept or reject done by
        // aWeiter is what the opener sees.
        fenster.every([&](QDialog& d) {
            // Shown first, so isVisible checks inside the callbacks tell whether an OK actually
            // closed the window.
            d.show();
            if (auto* l = qobject_cast<TFormBenutzerverwaltungAnzeigen*>(&d)) {
                aAktion(*l);
                return int(QDialog::Accepted);
            }
            geoeffnet.append(d.windowTitle());
            if (aWeiter)
                aWeiter(d);
            return d.result();
        });
        BenutzerverwaltungZeigen();
    }
    // One command on a row of the list; what it showed: a box's text, the title of
    // a window it opened, or empty.
    QString befehl(const QString& aBenutzer, const char* aKnopf, int aZeile) {
        // OK with the text "nein" is queued, so a delete question is declined and no user is
        // removed, while any other box is simply closed.
        ScopedDialogs dialoge;
        dialoge->answer(mrOk, QStringLiteral("nein"));
        liste(aBenutzer, [&](TFormBenutzerverwaltungAnzeigen& l) {
            zeileWaehlen(l.GridBenutzer, aZeile);
            l.findChild<QPushButton*>(QString::fromLatin1(aKnopf))->click();
        });
        // Box texts first, then titles of opened windows; at most one is expected, and value(0)
        // gives an empty string when nothing appeared, which matches the {} entries in the table.
        QStringList texte = dialoge->shownTexts() + geoeffnet;
        if (dialoge->shown().isEmpty())
            dialoge->answer(mrOk); // the unused answer
        EXPECT_LE(texte.size(), 1) << texte.join(QLatin1Char('|')).toStdString();
        return texte.value(0);
    }
    // An unchecked cast: callers use it only after filtering out the "neues Passwort" dialog, so d
    // must be the user form.
    static TFormRechteverwaltung& formular(QDialog& d) { return static_cast<TFormRechteverwaltung&>(d); }
    // In the user form: aName typed as the new user's name (none for an existing user),
    // "…" clicked (its dialog scripted apart), then OK.
    static void passwortUndOk(TFormRechteverwaltung& aForm, const QString& aName) {
        // A name is typed only for a new user; an existing user keeps the name the form loaded.
        if (!aName.isEmpty()) {
            aForm.EditBenutzer->setFocus();
            QTest::keyClicks(aForm.EditBenutzer, aName);
        }
        // The password button opens "neues Passwort", which the caller's aWeiter scripts, before
        // OK is clicked.
        QTest::mouseClick(aForm.BitBtnPasswort, Qt::LeftButton);
        QTest::mouseClick(aForm.ButtonOk, Qt::LeftButton);
        // If OK refused the form, it is rejected, so the modal form cannot stay open and block the
        // scripted walk.
        if (aForm.isVisible())
            aForm.reject();
    }
    // As Admin: a new user "Leer" made with "Neu" (aZeile 0), or the user of row aZeile
    // opened with "Bearbeiten"; "…" opens "neues Passwort", which goes to aImDialog,
    // and the user form is saved with OK. How many "neues Passwort" opened.
    int neuesPasswortGeben(int aZeile, const std::function<void(QDialog&)>& aImDialog) {
        int passwortDialoge = 0;
        liste(
            QStringLiteral("Admin"),
            [&](TFormBenutzerverwaltungAnzeigen& l) {
                // aZeile 0 means a new user with "Neu"; any other value selects that row and opens
                // it with "Bearbeiten".
                if (aZeile) {
                    zeileWaehlen(l.GridBenutzer, aZeile);
                    l.ButtonBearbeiten->click();
                } else {
                    l.ButtonNeu->click();
                }
            },
            [&](QDialog& d) {
                // The password dialog goes to aImDialog and is counted; every other window here is
                // the user form.
                if (d.windowTitle() == QStringLiteral("neues Passwort")) {
                    ++passwortDialoge;
                    aImDialog(d);
                    return;
                }
                // A new user is named "Leer"; an existing user's name is left untouched.
                passwortUndOk(formular(d), aZeile ? QString() : QStringLiteral("Leer"));
            });
        return passwortDialoge;
    }
    // The users file holds aName with the password aPasswort, not with aNicht.
    ::testing::AssertionResult gespeichertMit(const QString& aName, const QString& aPasswort,
                                              const QString& aNicht) const {
        // Reads the users file afresh instead of the in-memory store, so the check covers what was
        // actually written to disk.
        TBenutzerVerwaltung gespeichert(DateiBenutzer);
        bool alt = false;
        gespeichert.LadenAusJSON(alt);
        const TBenutzer* b = gespeichert.BenutzerSuchen(aName);
        if (!b)
            return ::testing::AssertionFailure() << "no user " << aName.toStdString();
        // Fails if aPasswort does not verify or if aNicht also verifies. With aNicht empty, this
        // also proves an empty password is not accepted.
        if (!b->VerifyPassword(aPasswort) || b->VerifyPassword(aNicht))
            return ::testing::AssertionFailure() << "another password";
        return ::testing::AssertionSuccess();
    }

    // Titles of the windows, other than the list, that the last liste call opened.
    QStringList geoeffnet;
    // Users file bytes taken at the end of SetUp.
    QByteArray dateiVorher;
};

// One signed-in user and the expected outcome of the eight commands, in the order given by the
// comment in the test.
struct Befehlsfall {
    const char* benutzer;
    QString erwartet[8];
};

TEST_F(LauncherUserWindows, EveryCommandForEveryKindOfSignedInUser) {
    // new, edit row 1, edit another, delete row 1, row 2, self, another, roles
    const Befehlsfall faelle[] = {
        {"Admin", {kFormular, kFormular, kFormular, {}, {}, {}, kFrageExtra, kRollen}},
        {"Chef", {kFormular, kNurAdmin, kFormular, {}, {}, kSelbst, kFrageExtra, kRollen}},
        {"Sekr", {kFormular, kNurAdmin, kFormular, {}, {}, kSelbst, kFrageExtra, kRollenVerboten}},
        {"Plan",
         {kNeuVerboten, kNurAdmin, kFormular, kLoeschVerboten, kLoeschVerboten, kLoeschVerboten, kLoeschVerboten,
          kRollenVerboten}},
        {"Ohne",
         {kNeuVerboten, kNurAdmin, kKeineRechte, kLoeschVerboten, kLoeschVerboten, kLoeschVerboten, kLoeschVerboten,
          kRollenVerboten}},
    };
    // Row of the signed-in user's own line, used for the self-delete command; for example, Sekr
    // deletes row 4.
    const QHash<QString, int> selbst = {{QStringLiteral("Admin"), 1},
                                        {QStringLiteral("Chef"), 3},
                                        {QStringLiteral("Sekr"), 4},
                                        {QStringLiteral("Plan"), 5},
                                        {QStringLiteral("Ohne"), 6}};
    // Each user runs all eight commands on a freshly opened list; an empty expected string means
    // no box and no window at all.
    for (const Befehlsfall& f : faelle) {
        const QString b = QString::fromLatin1(f.benutzer);
        SCOPED_TRACE(f.benutzer);
        EXPECT_EQ(befehl(b, "ButtonNeu", 1), f.erwartet[0]);
        EXPECT_EQ(befehl(b, "ButtonBearbeiten", 1), f.erwartet[1]);
        EXPECT_EQ(befehl(b, "ButtonBearbeiten", 7), f.erwartet[2]);
        EXPECT_EQ(befehl(b, "ButtonLoeschen", 1), f.erwartet[3]);
        EXPECT_EQ(befehl(b, "ButtonLoeschen", 2), f.erwartet[4]);
        EXPECT_EQ(befehl(b, "ButtonLoeschen", selbst.value(b)), f.erwartet[5]);
        EXPECT_EQ(befehl(b, "ButtonLoeschen", 7), f.erwartet[6]);
        EXPECT_EQ(befehl(b, "ButtonRollen", 1), f.erwartet[7]);
    }
    // After forty commands there are still seven users and the file is unchanged: "nein" declined
    // every delete question, and forms opened without aWeiter were closed unsaved.
    EXPECT_EQ(Benutzerverwaltung->AlleBenutzer().size(), 7);
    EXPECT_EQ(readFileBytes(DateiBenutzer), dateiVorher);
}

TEST_F(LauncherUserWindows, PasswordButtonAndAdministratorRoleByTheSignedInUser) {
    // One case: the signed-in user, the row edited, whether the password button and its hint show,
    // the role to set, and the refusal box expected.
    struct Fall {
        const char* benutzer;
        int zeile;
        bool passwortSichtbar;
        const char* rolle; // chosen in list 2, nullptr to empty every list, "" for a read-only form
        QString box;       // empty: saved
    };
    const QString geben = QStringLiteral("Rolle \"Administrator\" kann nicht zugewiesen werden.");
    const QString nehmen = QStringLiteral("Rolle \"Administrator\" kann nicht entzogen werden.");
    const Fall faelle[] = {
        {"Admin", 7, true, "Administrator", {}},
        {"Chef", 7, true, "Administrator", {}},
        {"Sekr", 7, false, "Administrator", geben},
        {"Sekr", 3, false, nullptr, nehmen},
        {"Sekr", 4, true, "Gast", {}},
        {"Plan", 5, true, "", {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.benutzer) + " " + std::to_string(f.zeile));
        // Rows are 1-based and AlleBenutzer is 0-based, so row 7 is at(6), Extra. Name and roles
        // are captured before the form can change them.
        const QString name = Benutzerverwaltung->AlleBenutzer().at(f.zeile - 1)->FName;
        const QStringList rollenVorher = Benutzerverwaltung->AlleBenutzer().at(f.zeile - 1)->FRollen;
        ScopedDialogs dialoge;
        // An answer is queued only when a refusal box is expected; an unexpected box would then be
        // recorded.
        if (!f.box.isEmpty())
            dialoge->answer(mrOk);
        bool offen = false;
        liste(
            QString::fromLatin1(f.benutzer),
            [&](TFormBenutzerverwaltungAnzeigen& l) {
                zeileWaehlen(l.GridBenutzer, f.zeile);
                l.ButtonBearbeiten->click();
            },
            [&](QDialog& d) {
                TFormRechteverwaltung& form = formular(d);
                EXPECT_EQ(form.BitBtnPasswort->isVisible(), f.passwortSichtbar);
                EXPECT_EQ(form.LabelPasswortHinweis->isVisible(), f.passwortSichtbar);
                // The rights panel is disabled only for the read-only case, where rolle is "" (not
                // null, but empty).
                EXPECT_EQ(form.PanelBenutzerrechte->isEnabled(), !f.rolle || *f.rolle);
                if (f.rolle && !*f.rolle) {
                    form.reject();
                    return;
                }
                // The given role goes into list 2; a null role sets lists 1 to 3 to index 0, the
                // empty entry, so every role is taken away.
                if (f.rolle) {
                    form.ComboBoxRolle[2]->setCurrentText(QString::fromLatin1(f.rolle));
                } else {
                    for (int i = 1; i <= 3; ++i)
                        form.ComboBoxRolle[i]->setCurrentIndex(0);
                }
                form.ButtonOk->click();
                // Still visible after OK means the form refused; it is then rejected, so nothing
                // is saved.
                offen = form.isVisible();
                if (offen)
                    form.reject();
            });
        EXPECT_EQ(dialoge->shownTexts(), f.box.isEmpty() ? QStringList() : QStringList{f.box});
        EXPECT_EQ(offen, !f.box.isEmpty());
        const TBenutzer* b = Benutzerverwaltung->BenutzerSuchen(name);
        // Roles change only when the form saved a named role; a refusal or a read-only form must
        // leave the roles as they were.
        if (f.box.isEmpty() && f.rolle && *f.rolle)
            EXPECT_TRUE(b->FRollen.contains(QString::fromLatin1(f.rolle)));
        else
            EXPECT_EQ(b->FRollen, rollenVorher);
    }
}

TEST_F(LauncherUserWindows, ListShowsInactiveUsersInParenthesesAndDeletesAfterJa) {
    ScopedDialogs dialoge;
    // The text "ja" confirms the delete question that the delete command asks.
    dialoge->answerText(QStringLiteral("ja"));
    liste(QStringLiteral("Admin"), [&](TFormBenutzerverwaltungAnzeigen& l) {
        EXPECT_EQ(l.windowTitle(), QStringLiteral("Benutzerverwaltung"));
        EXPECT_EQ(l.GridBenutzer->Rows(0),
                  (QStringList{QStringLiteral("Benutzer"), QStringLiteral("Beschreibung"), QStringLiteral("Rollen")}));
        // The inactive user Extra shows in parentheses in row 7, and column 2 of row 1 lists
        // Admin's roles.
        EXPECT_EQ(l.GridBenutzer->Cells(0, 7), QStringLiteral("(Extra)"));
        EXPECT_EQ(l.GridBenutzer->Cells(2, 1), QStringLiteral("Administrator"));
        zeileWaehlen(l.GridBenutzer, 7);
        l.ButtonLoeschen->click();
        // Row 0 is the header, so 8 rows before the delete and 7 after it.
        EXPECT_EQ(l.GridBenutzer->RowCount(), 7);
    });
    // The delete question was the first box shown, and its caption is "Warnung".
    EXPECT_EQ(dialoge->shown()[0].caption, QStringLiteral("Warnung"));
    EXPECT_EQ(Benutzerverwaltung->BenutzerSuchen(QStringLiteral("Extra")), nullptr);
    // Searching the raw file proves Extra is gone from disk, not only from the store in memory.
    EXPECT_FALSE(QString::fromUtf8(readFileBytes(DateiBenutzer)).contains(QStringLiteral("Extra")));
}

TEST_F(LauncherUserWindows, FormSavesItsFieldsAndRefusesAnotherUsersName) {
    ScopedDialogs dialoge;
    dialoge->answer(mrOk);
    liste(
        QStringLiteral("Admin"),
        [&](TFormBenutzerverwaltungAnzeigen& l) {
            zeileWaehlen(l.GridBenutzer, 5);
            l.ButtonBearbeiten->click();
            // aAktion continues after the form has closed, so the row already shows the saved
            // values: the new name in parentheses because it was set inactive, and the new roles.
            EXPECT_EQ(l.GridBenutzer->Cells(0, 5), QStringLiteral("(Planung)"));
            EXPECT_EQ(l.GridBenutzer->Cells(2, 5), QStringLiteral("Oberstufe, Gast"));
        },
        [&](QDialog& d) {
            TFormRechteverwaltung& form = formular(d);
            EXPECT_EQ(form.EditBenutzer->text(), QStringLiteral("Plan"));
            // The form loads Plan's role into list 1, and the list's first entry is empty so a
            // role can be removed.
            EXPECT_EQ(form.ComboBoxRolle[1]->currentText(), QStringLiteral("Stundenplaner"));
            EXPECT_EQ(form.ComboBoxRolle[1]->itemText(0), QString());
            EXPECT_TRUE(form.RadioRecht[1][2]->isChecked()); // timetable: edit
            EXPECT_TRUE(form.RadioRecht[0][1]->isChecked()); // users: read
            EXPECT_FALSE(form.PanelDetailrechte->isEnabled());
            // Another user's name, as the store compares names: refused, form stays.
            form.EditBenutzer->setText(QStringLiteral("sekr"));
            form.ButtonOk->click();
            EXPECT_TRUE(form.isVisible());
            form.EditBenutzer->clear();
            form.ButtonOk->click(); // an empty name keeps the form open without a box
            EXPECT_TRUE(form.isVisible());
            QTest::keyClicks(form.EditBenutzer, QStringLiteral("Planung"));
            QTest::keyClicks(form.EditBeschreibung, QStringLiteral("Stundenplanung"));
            // Choosing Oberstufe in list 1 must move the rights radio buttons to that role's
            // rights.
            form.ComboBoxRolle[1]->setCurrentText(QStringLiteral("Oberstufe"));
            EXPECT_TRUE(form.RadioRecht[3][2]->isChecked());
            EXPECT_TRUE(form.RadioRecht[1][1]->isChecked());
            form.ComboBoxRolle[3]->setCurrentText(QStringLiteral("Gast"));
            form.CheckBoxInaktiv->click();
            form.ButtonOk->click();
            EXPECT_FALSE(form.isVisible());
        });
    // Only the duplicate name produced a box; the empty name closed nothing and showed nothing.
    EXPECT_EQ(dialoge->shownTexts(), QStringList{QStringLiteral("Benutzer \"sekr\" existiert bereits.")});
    TBenutzerVerwaltung neu(DateiBenutzer);
    bool alt = false;
    neu.LadenAusJSON(alt);
    const TBenutzer* b = neu.BenutzerSuchen(QStringLiteral("Planung"));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->FBeschreibung, QStringLiteral("Stundenplanung"));
    // Saved in list order: Oberstufe from list 1, then Gast from list 3; the empty list 2 adds
    // nothing.
    EXPECT_EQ(b->FRollen, (QStringList{QStringLiteral("Oberstufe"), QStringLiteral("Gast")}));
    EXPECT_TRUE(b->FInaktiv);
}

TEST_F(LauncherUserWindows, FirstUserKeepsNameRolesAndActiveState) {
    // Row 1 is the first user. Admin may open it, but the name, the inactive flag and the roles
    // are locked; Chef is refused before any form opens.
    for (const char* wer : {"Admin", "Chef"}) {
        SCOPED_TRACE(wer);
        liste(
            QString::fromLatin1(wer),
            [&](TFormBenutzerverwaltungAnzeigen& l) {
                zeileWaehlen(l.GridBenutzer, 1);
                if (QString::fromLatin1(wer) == QStringLiteral("Chef")) {
                    // The answer is scoped to Chef's branch, so Admin's run has no queued answer
                    // that could close an unexpected box.
                    ScopedDialogs dialoge;
                    dialoge->answer(mrOk);
                    l.ButtonBearbeiten->click();
                    EXPECT_EQ(dialoge->shownTexts(), QStringList{kNurAdmin});
                    return;
                }
                l.ButtonBearbeiten->click();
            },
            [&](QDialog& d) {
                TFormRechteverwaltung& form = formular(d);
                EXPECT_TRUE(form.PanelBenutzerrechte->isEnabled());
                EXPECT_FALSE(form.EditBenutzer->isEnabled());
                EXPECT_FALSE(form.CheckBoxInaktiv->isEnabled());
                for (int i = 1; i <= 3; ++i)
                    EXPECT_FALSE(form.ComboBoxRolle[i]->isEnabled());
                EXPECT_TRUE(form.EditBeschreibung->isEnabled());
                form.reject();
            });
        // Admin opened one form; Chef opened none, only the refusal box.
        EXPECT_EQ(geoeffnet.size(), QString::fromLatin1(wer) == QStringLiteral("Admin") ? 1 : 0);
    }
}

TEST_F(LauncherUserWindows, NewUserAndPasswordWithoutShowingIt) {
    ScopedDialogs dialoge;
    // Three answers for "Passwort wird übernommen.", one per password dialog, then one for the
    // duplicate-name box.
    for (int i = 0; i < 3; ++i)
        dialoge->answer(mrOk); // "Passwort wird übernommen."
    dialoge->answer(mrOk);     // the duplicate name of a new user
    int formulare = 0;
    liste(
        QStringLiteral("Sekr"),
        [&](TFormBenutzerverwaltungAnzeigen& l) {
            zeileWaehlen(l.GridBenutzer, 4);
            l.ButtonBearbeiten->click();
            // A second command: a new user, which appears as row 8 once saved as "Neu".
            l.ButtonNeu->click();
            EXPECT_EQ(l.GridBenutzer->Cells(0, 8), QStringLiteral("Neu"));
            l.ButtonNeu->click();
            // Header plus eight users: the third form's "neu" was refused as a duplicate of "Neu"
            // and added no row.
            EXPECT_EQ(l.GridBenutzer->RowCount(), 9);
        },
        [&](QDialog& d) {
            if (d.windowTitle() == QStringLiteral("neues Passwort")) {
                for (const char* name : {"EditPasswortNeu", "EditPasswortNeu2"}) {
                    auto* feld = d.findChild<QLineEdit*>(QString::fromLatin1(name));
                    EXPECT_EQ(feld->echoMode(), QLineEdit::Password);
                    QTest::keyClicks(feld, QStringLiteral("Geheim123"));
                }
                d.findChild<QPushButton*>(QStringLiteral("ButtonOk"))->click();
                return;
            }
            TFormRechteverwaltung& form = formular(d);
            // Forms are counted in opening order: 1 Sekr editing itself, 2 the new user "Neu", 3
            // the duplicate "neu".
            switch (++formulare) {
            case 1: // oneself
                EXPECT_TRUE(form.BitBtnPasswort->isVisible());
                form.BitBtnPasswort->click();
                form.ButtonOk->click();
                break;
            case 2: // a new user gets its password from whoever makes it
                EXPECT_TRUE(form.BitBtnPasswort->isVisible());
                // Index -1: no role is preselected for a new user.
                EXPECT_EQ(form.ComboBoxRolle[1]->currentIndex(), -1);
                QTest::keyClicks(form.EditBenutzer, QStringLiteral("Neu"));
                form.BitBtnPasswort->click();
                form.ButtonOk->click();
                break;
            default:
                QTest::keyClicks(form.EditBenutzer, QStringLiteral("neu"));
                form.BitBtnPasswort->click();
                form.ButtonOk->click();
                EXPECT_FALSE(form.isVisible());
            }
        });
    EXPECT_EQ(formulare, 3);
    EXPECT_EQ(dialoge->shownTexts(),
              (QStringList{QStringLiteral("Passwort wird übernommen."), QStringLiteral("Passwort wird übernommen."),
                           QStringLiteral("Passwort wird übernommen."),
                           QStringLiteral("Benutzer \"neu\" existiert bereits.")}));
    TBenutzerVerwaltung gespeichert(DateiBenutzer);
    bool alt = false;
    gespeichert.LadenAusJSON(alt);
    EXPECT_TRUE(gespeichert.BenutzerSuchen(QStringLiteral("Sekr"))->VerifyPassword(QStringLiteral("Geheim123")));
    ASSERT_NE(gespeichert.BenutzerSuchen(QStringLiteral("Neu")), nullptr);
    EXPECT_TRUE(gespeichert.BenutzerSuchen(QStringLiteral("Neu"))->VerifyPassword(QStringLiteral("Geheim123")));
    // Seven users plus "Neu"; the duplicate did not add an eighth new entry.
    EXPECT_EQ(gespeichert.AlleBenutzer().size(), 8);
    // The typed password never appears as plain text in the file bytes.
    EXPECT_FALSE(readFileBytes(DateiBenutzer).contains("Geheim123"));
}

// "Neu", a name typed and OK clicked without the password button: OK refuses with a
// message, nothing is saved and the password button has the focus; Enter on it sets
// the password and OK then saves a user who signs in with it only. For an
// administrator and for a user manager who is none.
class NewUserPassword : public LauncherUserWindows {};

TEST_F(NewUserPassword, OkRefusesANewUserWithoutAPasswordAndGivesThePasswordButtonTheFocus) {
    for (const char* wer : {"Admin", "Sekr"}) {
        SCOPED_TRACE(wer);
        // A distinct new name per signed-in user, for example "NeuAdmin" and "NeuSekr".
        const QString name = QStringLiteral("Neu") + QString::fromLatin1(wer);
        const QByteArray vorher = readFileBytes(DateiBenutzer);
        ScopedDialogs dialoge;
        // Answers are used in order: first for the refusal, then for the password confirmation.
        dialoge->answer(mrOk); // the refusal
        dialoge->answer(mrOk); // "Passwort wird übernommen."
        int formulare = 0;
        liste(
            QString::fromLatin1(wer), [&](TFormBenutzerverwaltungAnzeigen& l) { l.ButtonNeu->click(); },
            [&](QDialog& d) {
                if (d.windowTitle() == QStringLiteral("neues Passwort")) {
                    for (const char* feld : {"EditPasswortNeu", "EditPasswortNeu2"})
                        QTest::keyClicks(d.findChild<QLineEdit*>(QString::fromLatin1(feld)),
                                         QStringLiteral("Geheim123"));
                    QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("ButtonOk")), Qt::LeftButton);
                    return;
                }
                ++formulare;
                TFormRechteverwaltung& form = formular(d);
                ASSERT_TRUE(form.BitBtnPasswort->isVisible());
                form.EditBenutzer->setFocus();
                QTest::keyClicks(form.EditBenutzer, name);
                QTest::mouseClick(form.ButtonOk, Qt::LeftButton);
                EXPECT_TRUE(form.isVisible());
                EXPECT_EQ(dialoge->shownTexts(),
                          QStringList{QStringLiteral("Bitte für den neuen Benutzer ein Passwort vergeben.")});
                // After the refusal the focus must be on the password button, so Return below
                // works on it without a click.
                EXPECT_EQ(form.focusWidget(), form.BitBtnPasswort);
                EXPECT_EQ(readFileBytes(DateiBenutzer), vorher);
                // Return on the focused password button opens "neues Passwort", which the branch
                // above fills in.
                QTest::keyClick(form.focusWidget(), Qt::Key_Return);
                QTest::mouseClick(form.ButtonOk, Qt::LeftButton);
                EXPECT_FALSE(form.isVisible());
                if (form.isVisible())
                    form.reject();
            });
        EXPECT_EQ(formulare, 1);
        // Both queued answers were used, so exactly the refusal and the confirmation boxes
        // appeared.
        EXPECT_EQ(dialoge->pending(), 0);
        // aNicht is empty, so the saved user must also reject an empty password.
        EXPECT_TRUE(gespeichertMit(name, QStringLiteral("Geheim123"), QString()));
    }
}

TEST_F(LauncherUserWindows, MenuChecksTheRightOnTheUsersModule) {
    // Ohne has no roles, so the menu item must refuse with kKeineRechte before any window opens.
    Benutzersitzung.FUserName = QStringLiteral("Ohne");
    TFormStart start;
    ScopedDialogs dialoge;
    dialoge->answer(mrOk);
    start.Benutzerverwaltung1->trigger();
    EXPECT_EQ(dialoge->shownTexts(), QStringList{kKeineRechte});
    EXPECT_EQ(start.Benutzerverwaltung1->text(), QStringLiteral("&Benutzerverwaltung"));
    EXPECT_EQ(start.Sicherheit1->text(), QStringLiteral("&Sicherheit"));
}

} // namespace

// "…", both password fields left empty, Return: the password dialog refuses and
// stays open, so the new user never gets the suite's default file password (the
// same on every installation); a password typed then is the user's.
class NewUserEmptyPassword : public LauncherUserWindows {};

TEST_F(NewUserEmptyPassword, TheNewPasswordDialogRefusesBothFieldsEmpty) {
    ScopedDialogs dialoge;
    dialoge->answer(mrOk); // the refusal
    dialoge->answer(mrOk); // "Passwort wird übernommen."
    int passwortDialoge = 0;
    liste(
        QStringLiteral("Admin"), [&](TFormBenutzerverwaltungAnzeigen& l) { l.ButtonNeu->click(); },
        [&](QDialog& d) {
            if (d.windowTitle() == QStringLiteral("neues Passwort")) {
                ++passwortDialoge;
                auto* neu = d.findChild<QLineEdit*>(QStringLiteral("EditPasswortNeu"));
                // The password dialog opens with the focus in its first field.
                ASSERT_EQ(d.focusWidget(), neu);
                // Return with both fields empty must be refused, leaving the dialog open with
                // exactly one box shown.
                QTest::keyClick(neu, Qt::Key_Return);
                EXPECT_TRUE(d.isVisible()) << "both fields empty were taken";
                EXPECT_EQ(dialoge->shownTexts().size(), 1);
                EXPECT_TRUE(dialoge->shownTexts().value(0).startsWith(QStringLiteral("Bitte ein Passwort eingeben.")))
                    << dialoge->shownTexts().value(0).toStdString();
                EXPECT_EQ(d.focusWidget(), neu);
                QTest::keyClicks(neu, QStringLiteral("Eigen456"));
                // Tab moves to the repeat field; typing into focusWidget follows the dialog's real
                // focus order.
                QTest::keyClick(neu, Qt::Key_Tab);
                QTest::keyClicks(d.focusWidget(), QStringLiteral("Eigen456"));
                QTest::keyClick(d.focusWidget(), Qt::Key_Return);
                EXPECT_FALSE(d.isVisible());
                return;
            }
            passwortUndOk(formular(d), QStringLiteral("Leer"));
        });
    EXPECT_EQ(passwortDialoge, 1);
    EXPECT_EQ(dialoge->pending(), 0);
    // Not the default file password.
    EXPECT_TRUE(gespeichertMit(QStringLiteral("Leer"), QStringLiteral("Eigen456"), StandardDateiPasswort()));
}

// "…", a password of blanks only typed into both fields ("new" and "Wiederholung")
// and Return: refused as no password, the dialog open, the blanks selected; what is
// typed then is the password. For a new user and for an existing one.
class BlankUserPassword : public LauncherUserWindows {};

TEST_F(BlankUserPassword, TheNewPasswordDialogRefusesBlanksOnly) {
    const struct {
        const char* leer;
        int zeile; // 0: a new user "Leer"
    } faelle[] = {{" ", 0}, {"   ", 4}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string("\"") + f.leer + "\"");
        const QString name = f.zeile ? QStringLiteral("Sekr") : QStringLiteral("Leer");
        ScopedDialogs dialoge;
        dialoge->answer(mrOk); // the refusal
        dialoge->answer(mrOk); // "Passwort wird übernommen."
        const int passwortDialoge = neuesPasswortGeben(f.zeile, [&](QDialog& d) {
            auto* neu = d.findChild<QLineEdit*>(QStringLiteral("EditPasswortNeu"));
            ASSERT_EQ(d.focusWidget(), neu);
            QTest::keyClicks(neu, QString::fromLatin1(f.leer));
            QTest::keyClick(neu, Qt::Key_Tab);
            QTest::keyClicks(d.focusWidget(), QString::fromLatin1(f.leer));
            QTest::keyClick(d.focusWidget(), Qt::Key_Return);
            EXPECT_TRUE(d.isVisible()) << "blanks were taken as a password";
            EXPECT_EQ(dialoge->shownTexts(),
                      QStringList{QStringLiteral("Ein Passwort nur aus Leerzeichen ist kein Passwort. Bitte "
                                                 "ein Passwort eingeben.")});
            EXPECT_EQ(d.focusWidget(), neu);
            // After the refusal the blanks are selected, so the next typing replaces them instead
            // of adding to them.
            EXPECT_EQ(neu->selectedText(), QString::fromLatin1(f.leer));
            QTest::keyClicks(neu, QStringLiteral("Eigen456"));
            QTest::keyClick(neu, Qt::Key_Tab);
            auto* wiederholung = d.findChild<QLineEdit*>(QStringLiteral("EditPasswortNeu2"));
            // The repeat field still holds its blanks; selectAll makes the typed password replace
            // them.
            wiederholung->selectAll();
            QTest::keyClicks(wiederholung, QStringLiteral("Eigen456"));
            QTest::keyClick(wiederholung, Qt::Key_Return);
            EXPECT_FALSE(d.isVisible());
        });
        EXPECT_EQ(passwortDialoge, 1);
        EXPECT_EQ(dialoge->pending(), 0);
        // The saved user must verify with Eigen456 and not with the blanks.
        EXPECT_TRUE(gespeichertMit(name, QStringLiteral("Eigen456"), QString::fromLatin1(f.leer)));
    }
}

namespace {

class BlankPasswordsUserWindow : public LauncherUserWindows {};

} // namespace

// Blanks that show nothing, pasted into "neues Passwort" of a new and of an existing
// user: refused at the dialog's OK, and the user is stored with the password typed
// then, never with the blanks.
TEST_F(BlankPasswordsUserWindow, TheNewPasswordDialogRefusesPastedInvisibleBlanks) {
    const struct {
        const char* name;
        QString leer;
        int zeile; // 0: a new user "Leer"
    } faelle[] = {
        {"acht Leerzeichen ohne Breite", QString(8, QChar(0x200B)), 0},
        {"Wortverbinder und BOM", QString::fromUtf16(u"\u2060\uFEFF\u2060\uFEFF"), 4},
        {"Tabulatoren und ideographische Leerzeichen", QString::fromUtf16(u"\t\u3000\t\u3000"), 4},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        ScopedDialogs dialoge;
        dialoge->answer(mrOk); // the refusal
        dialoge->answer(mrOk); // "Passwort wird übernommen."
        const int passwortDialoge = neuesPasswortGeben(f.zeile, [&](QDialog& d) {
            auto* neu = d.findChild<QLineEdit*>(QStringLiteral("EditPasswortNeu"));
            auto* wiederholung = d.findChild<QLineEdit*>(QStringLiteral("EditPasswortNeu2"));
            auto* ok = d.findChild<QPushButton*>(QStringLiteral("ButtonOk"));
            for (QLineEdit* feld : {neu, wiederholung}) {
                feld->setFocus();
                // The clipboard is set for each field, then pasted with Ctrl+V; the ASSERT
                // confirms the field holds the exact string, for example 8 QChars in the first
                // case.
                QApplication::clipboard()->setText(f.leer);
                QTest::keyClick(feld, Qt::Key_V, Qt::ControlModifier);
                ASSERT_EQ(feld->text(), f.leer);
            }
            QTest::mouseClick(ok, Qt::LeftButton);
            EXPECT_TRUE(d.isVisible()) << "invisible blanks were taken as a password";
            EXPECT_EQ(dialoge->shownTexts(),
                      QStringList{QStringLiteral("Ein Passwort nur aus Leerzeichen ist kein Passwort. Bitte ein "
                                                 "Passwort eingeben.")});
            // After the refusal the focus returns to the first field.
            EXPECT_EQ(d.focusWidget(), neu);
            for (QLineEdit* feld : {neu, wiederholung}) {
                feld->setFocus();
                // selectAll before typing makes Eigen789 replace the pasted characters in both
                // fields.
                feld->selectAll();
                QTest::keyClicks(feld, QStringLiteral("Eigen789"));
            }
            QTest::mouseClick(ok, Qt::LeftButton);
            EXPECT_FALSE(d.isVisible());
            // Rejected if still open, so a dialog that wrongly refused cannot block the scripted
            // walk.
            if (d.isVisible())
                d.reject();
        });
        EXPECT_EQ(passwortDialoge, 1);
        EXPECT_EQ(dialoge->pending(), 0);
        EXPECT_TRUE(gespeichertMit(f.zeile ? QStringLiteral("Sekr") : QStringLiteral("Leer"),
                                   QStringLiteral("Eigen789"), f.leer));
    }
}
