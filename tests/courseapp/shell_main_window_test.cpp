// The main window of a running program: its commands, tree, views, closing and
// version display.
#include "blocking/ui/blocking_window.h"
#include "courseapp/core/version_info.h"
#include "courseapp/core/year_group_change_watch.h"
#include "foundation/files/basic_data.h"
#include "foundation/ui/print_list_grid.h"
#include "tests/courseapp/shell_fixture.h"

#include <QTabWidget>

namespace {

// Fixture for the main-window tests: every run opens the year group jahrgang10, so each test
// supplies only the loop body and, where needed, a user other than "Admin".
class ShellMainWindow : public shell::ShellJahrgangWorld {
protected:
    // Forwards to ShellWorld::laufen with jahrgang10 fixed; the default "Admin" gives the writable
    // window, while "Gast" gives the read-only one checked further down.
    void laufen(const std::function<void(THauptForm&)>& aSchleife, const QString& aBenutzer = QStringLiteral("Admin")) {
        ShellWorld::laufen(jahrgang10, aSchleife, aBenutzer);
    }

    // Whether a tree row is shown: it and its group are not hidden.
    static bool zeileSichtbar(THauptForm& f, int aNr) {
        // BaumKnotenSuchen yields null for a number with no row (23 in the examinations test), and
        // that counts as not shown rather than as an error.
        QTreeWidgetItem* zeile = f.BaumKnotenSuchen(aNr);
        if (!zeile)
            return false;
        // Only the row and its direct parent are checked, so the answer holds for rows at most one
        // level below a group.
        return !zeile->isHidden() && !(zeile->parent() && zeile->parent()->isHidden());
    }
};

// Every item runs its entry: the window it opens (closed again at once) or the box it
// shows first.
TEST_F(ShellMainWindow, EveryItemRunsItsEntry) {
    // All cases run inside one window run, so state left by one case carries into the next. For
    // example, the "immer" answer to the table editor's warning in MenuTabelle0 is what lets
    // MenuTabelle8 open without a box.
    laufen([&](THauptForm& f) {
        // A null fenster means no dialog may open, since the expected object name is then empty. A
        // null box means no box is scripted or checked for that case.
        const struct Fall {
            const char* aktion;
            const char* fenster; // object name of the window opened, or null
            const char* box;     // text (the beginning) of the first box, or null
            int antwort;         // its answer
        } faelle[] = {
            {"MenuFaecher", "FormFach", nullptr, 0},
            {"MenuLehrer", "FormLehrer", nullptr, 0},
            {"MenuKlassen", "FormKlasse", nullptr, 0},
            {"MenuKurse", "FormKurs", nullptr, 0},
            {"MenuSchuelerStundenplan", "FormSchuelerPlan", nullptr, 0},
            {"MenuBlfSchriftlich", "FormSchuelerPrNotenEintragen", nullptr, 0},
            {"MenuBlfMuendlich", "FormSchuelerPrFaecherZuteilen", nullptr, 0},
            {"MenuSchriftlich", "FormSchuelerPrNotenEintragen", nullptr, 0},
            {"MenuMuendlich", "FormSchuelerPrFaecherZuteilen", nullptr, 0},
            {"MenuEinstellungen3", "FormEinstell", nullptr, 0},
            {"MenuDatenPruefen", "FormPruefenAnzeige", nullptr, 0},
            {"MenuInfo", "FormModulInfo", nullptr, 0},
            {"MenuTabelle0", "FormMemTableEdit", "Die Benutzung des Tabelleneditors", 0},
            {"MenuTabelle8", "FormMemTableEdit", nullptr, 0},
            {"MenuTextConfig", "FormIniEditor", "Die Benutzung des Texteditors", 0},
            {"MenuKurseBlocken", nullptr, "Kursblockung wird gestartet.", mrCancel},
            {"MenuImportFuxmedia", nullptr, "Der Import erfolgt in der Schülerdatei.", mrOk},
            {"MenuAutoWiederherstellen", nullptr, "Keine Dateien vorhanden.", mrOk},
            {"MenuHandbuch", nullptr, "Das Handbuch wurde nicht gefunden:\r\n", mrOk},
        };
        for (const Fall& fall : faelle) {
            SCOPED_TRACE(fall.aktion);
            // A fresh script per case, so shown() and pending() refer to this action only.
            boxen.get() = ScriptedDialogs();
            if (fall.box) {
                const QString text = QString::fromUtf8(fall.box);
                // The editors' warnings are answered in their input box.
                if (text.startsWith(QStringLiteral("Die Benutzung des Tabelleneditors")))
                    boxen->answerText(QStringLiteral("immer"));
                else if (text.startsWith(QStringLiteral("Die Benutzung des Texteditors")))
                    boxen->answerText(QStringLiteral("ja"));
                else
                    boxen->answer(fall.antwort);
            }
            QString geoeffnet;
            QString titel;
            // The window script is cleared first, so a case without fenster leaves geoeffnet
            // empty. Otherwise its single step records the dialog's name and title and rejects it,
            // closing it at once.
            fenster.script({});
            if (fall.fenster) {
                fenster.script({[&](QDialog& d) {
                    geoeffnet = d.objectName();
                    titel = d.windowTitle();
                    d.reject();
                }});
            }
            // Clearing the flag and storing the current state as the baseline makes
            // JahrgangUngespeichert report only what this action changed; the MenuKurseBlocken
            // case relies on it.
            JahrgangGeaendert = false;
            JahrgangStandMerken();
            f.Aktion(QString::fromLatin1(fall.aktion))->trigger();
            // For box-only cases the expected name is the empty string, so any dialog opened there
            // fails the check.
            EXPECT_EQ(geoeffnet, QString::fromUtf8(fall.fenster ? fall.fenster : ""));
            if (fall.box) {
                EXPECT_TRUE(!boxen->shown().isEmpty() &&
                            boxen->shown().first().text.startsWith(QString::fromUtf8(fall.box)));
            }
            // Nothing left pending means every scripted answer was used, i.e. the box the case
            // expects did appear.
            EXPECT_EQ(boxen->pending(), 0);
            if (QString::fromLatin1(fall.aktion) == QStringLiteral("MenuTabelle0")) {
                // The titles show which table or file the editor was opened on after its warning
                // was answered.
                EXPECT_EQ(titel, QStringLiteral("Tabelle Fächer bearbeiten"));
            }
            if (QString::fromLatin1(fall.aktion) == QStringLiteral("MenuTabelle8")) {
                EXPECT_EQ(titel, QStringLiteral("Tabelle Prüfungen bearbeiten")) << "no second warning after \"immer\"";
            }
            if (QString::fromLatin1(fall.aktion) == QStringLiteral("MenuTextConfig")) {
                EXPECT_EQ(titel, QStringLiteral("Config-Datei bearbeiten"));
            }
            if (QString::fromLatin1(fall.aktion) == QStringLiteral("MenuKurseBlocken")) {
                EXPECT_FALSE(JahrgangUngespeichert()) << "cancelled before the blocking";
            }
        }
        // No window script is left behind after the run.
        fenster.script({});
    });
}

TEST_F(ShellMainWindow, SettingsItemsOpenTheirPageAndSetTheAutosaveTimerAnew) {
    laufen([&](THauptForm& f) {
        // The autosave timer runs from the start with 15 × 60000 = 900000 ms.
        EXPECT_TRUE(f.Timer1->isActive());
        EXPECT_EQ(f.Timer1->interval(), 15 * 60000);
        // Items MenuEinstellungen0 to MenuEinstellungen4 open the settings dialog. The step reads
        // the current tab of PageControl1, so item n must show page n.
        for (int seite = 0; seite < 5; ++seite) {
            SCOPED_TRACE(seite);
            int gezeigt = -1;
            fenster.script({[&](QDialog& d) {
                gezeigt = d.findChild<QTabWidget*>(QStringLiteral("PageControl1"))->currentIndex();
                d.reject();
            }});
            // AutoSicherMinuten is set to 0 only before the last item. The inactive timer after
            // the loop therefore shows that opening a settings item reads the value anew and
            // reprograms the timer.
            if (seite == 4)
                JahrgangIni->WriteInteger(QStringLiteral("Einstellungen"), QStringLiteral("AutoSicherMinuten"), 0);
            f.Aktion(QStringLiteral("MenuEinstellungen%1").arg(seite))->trigger();
            EXPECT_EQ(gezeigt, seite);
        }
        EXPECT_FALSE(f.Timer1->isActive()) << "AutoSicherMinuten 0 switches the autosave off";
        fenster.script({});
        // Each tick writes one of the timed backups.
        f.Timer1->start(5);
        EXPECT_TRUE(QTest::qWaitFor(
            [] { return !shell::NamenIn(PfadSicherungenSe, {QStringLiteral("Z*.jx7")}).isEmpty(); }, 3000));
        f.Timer1->stop();
    });
}

TEST_F(ShellMainWindow, FoldersAndTheUpdateHistoryOpenThroughTheShell) {
    laufen([&](THauptForm& f) {
        // The index of MenuExplorer0 to MenuExplorer3 maps to this list, in this order.
        const QStringList ordner = {PfadProgramm, PfadDaten, PfadTempSe, PfadSicherungenSe};
        for (int nr = 0; nr < 4; ++nr) {
            // The fixture's shell records its calls; clearing them before each trigger makes a
            // size of 1 mean exactly one call per item.
            folder->shell.calls.clear();
            f.Aktion(QStringLiteral("MenuExplorer%1").arg(nr))->trigger();
            ASSERT_EQ(folder->shell.calls.size(), 1);
            EXPECT_EQ(folder->shell.calls.first().verb, QStringLiteral("explore"));
            EXPECT_EQ(folder->shell.calls.first().target, ordner[nr]);
        }
        // Once the backups folder is removed, MenuExplorer3 makes no shell call at all.
        QDir(PfadSicherungenSe).removeRecursively();
        folder->shell.calls.clear();
        f.Aktion(QStringLiteral("MenuExplorer3"))->trigger();
        EXPECT_TRUE(folder->shell.calls.isEmpty());
        // A left click on LabelVersion opens an https address through the shell with the verb
        // "open".
        QTest::mouseClick(f.LabelVersion, Qt::LeftButton);
        ASSERT_EQ(folder->shell.calls.size(), 1);
        EXPECT_EQ(folder->shell.calls.first().verb, QStringLiteral("open")) << "the update history";
        EXPECT_TRUE(folder->shell.calls.first().target.startsWith(QStringLiteral("https://")));
        folder->shell.calls.clear();
        f.Aktion(QStringLiteral("MenuSysteminfo"))->trigger();
        // The boxes are not reset anywhere in this test, so an empty shown() also means no box
        // appeared during the whole run.
        EXPECT_TRUE(folder->shell.calls.isEmpty() && boxen->shown().isEmpty()) << "Systeminfo has no command";
    });
}

TEST_F(ShellMainWindow, TheManualOpensAtItsStartAndTheToolWindowsHelpAtItsContext) {
    // The manual is written before the run as a file holding only a PDF header, so MenuHandbuch
    // finds it. writeFile returns the full path that the shell target is compared with.
    const QString handbuch = folder->writeFile(QStringLiteral("Programm/Hilfe/Handbuch Selvaro 7.pdf"), "%PDF-1.4\n");
    laufen([&](THauptForm& f) {
        f.Aktion(QStringLiteral("MenuHandbuch"))->trigger();
        ASSERT_FALSE(folder->shell.calls.isEmpty());
        EXPECT_EQ(folder->shell.calls.last().target, handbuch);
        folder->shell.calls.clear();
        // The hook is set while the window runs. A help context number passed to it reaches the
        // viewer as a --named-dest argument with that number.
        ASSERT_TRUE(HilfeZeigenHook);
        HilfeZeigenHook(100006001);
        ASSERT_FALSE(folder->shell.calls.isEmpty());
        EXPECT_TRUE(folder->shell.calls.first().arguments.contains(QStringLiteral("--named-dest=100006001")));
        folder->shell.calls.clear();
        // With succeed false the shell call fails, and the manual item shows the box about a
        // missing PDF program instead. The flag is set back before the run ends.
        folder->shell.succeed = false;
        boxen->answer(mrOk);
        f.Aktion(QStringLiteral("MenuHandbuch"))->trigger();
        EXPECT_EQ(boxen->shownTexts(), QStringList{QStringLiteral("Das Handbuch konnte nicht geöffnet werden.\r\n"
                                                                  "Bitte prüfen Sie, ob ein PDF-Programm installiert "
                                                                  "ist.")});
        folder->shell.succeed = true;
    });
}

// A writable year group: a close that goes ahead counts, and the count reaching
// ZahlSicher asks for a backup copy; a close the save question keeps open neither
// asks nor counts.
TEST_F(ShellMainWindow, ClosingAsksToSaveAndCountsForTheBackupReminder) {
    // Trace: close 1 starts at AktSicher 2, below ZahlSicher 3, so nothing is asked; the count
    // goes to 3 and is written to the ini. Close 2 starts at 3 and shows the reminder; after "No"
    // the count is 1.
    laufen([&](THauptForm& f) {
        JahrgangGeaendert = false;
        JahrgangEinstellungen.ZahlSicher = 3;
        JahrgangEinstellungen.AktSicher = 2;
        EXPECT_TRUE(f.close());
        EXPECT_TRUE(boxen->shown().isEmpty());
        EXPECT_EQ(JahrgangEinstellungen.AktSicher, 3);
        // The count is written to the year group's ini as well, not only held in
        // JahrgangEinstellungen.
        EXPECT_EQ(JahrgangIni->ReadInteger(QStringLiteral("Einstellungen"), QStringLiteral("AktSicher"), 0), 3);

        // Shown again: the count the close wrote is no change to ask about.
        f.show();
        JahrgangStandMerken();
        boxen->answer(mrNo);
        EXPECT_TRUE(f.close());
        EXPECT_EQ(boxen->shownTexts(), QStringList{QStringLiteral("Sicherungskopie anlegen?")});
        EXPECT_EQ(JahrgangEinstellungen.AktSicher, 1);

        // Modified, "Yes", and the password the save asks for is not given.
        f.show();
        // A fresh box script, so shownTexts lists only this part of the test.
        boxen.get() = ScriptedDialogs();
        JahrgangGeaendert = true;
        // With no password the save opens the password dialog. The window script rejects it, the
        // save fails, and close returns false.
        JahrgangPasswort.clear();
        JahrgangEinstellungen.AktSicher = 7;
        boxen->answer(mrYes);
        fenster.script({[](QDialog& d) { d.reject(); }});
        EXPECT_FALSE(f.close());
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(boxen->shownTexts(), QStringList{QStringLiteral("Daten speichern?")});
        EXPECT_EQ(JahrgangEinstellungen.AktSicher, 7) << "a close that does not end counts nothing";

        // "Cancel" keeps it open as well; "No" closes without saving.
        boxen->answer(mrCancel);
        // "Cancel" on "Daten speichern?" keeps the window open without asking for a backup.
        EXPECT_FALSE(f.close());
        // The first "No" declines saving. The second declines the backup copy, asked because
        // AktSicher 7 is past ZahlSicher 3.
        boxen->answer(mrNo);
        boxen->answer(mrNo);
        EXPECT_TRUE(f.close());
        // mid(1) drops the question answered with "Yes" earlier, leaving the cancelled one, the
        // declined one, and then the reminder.
        EXPECT_EQ(boxen->shownTexts().mid(1),
                  (QStringList{QStringLiteral("Daten speichern?"), QStringLiteral("Daten speichern?"),
                               QStringLiteral("Sicherungskopie anlegen?")}));
        fenster.script({});
    });
}

TEST_F(ShellMainWindow, AReadOnlyYearGroupClosesWithoutTheSaveQuestionsAndKeepsItsNotes) {
    laufen(
        [&](THauptForm& f) {
            // The "Gast" user passed to laufen gets the read-only title suffix and a read-only
            // notes field.
            EXPECT_TRUE(f.windowTitle().endsWith(QStringLiteral(" - Benutzer: Gast (nur Lesen)")));
            EXPECT_TRUE(f.MemoNotizen->isReadOnly());
            boxen->answer(mrOk);
            // Saving does nothing here but show the two-line note, answered with the queued OK.
            f.Aktion(QStringLiteral("MenuSpeichern"))->trigger();
            EXPECT_EQ(boxen->shownTexts(), QStringList{QStringLiteral("Der Jahrgang ist nur zum Lesen geöffnet.\r\n"
                                                                      "Änderungen können nicht gespeichert werden.")});
            // Neither "Daten speichern?" nor the backup reminder: the change is said to
            // be lost, and "Nein" closes without it.
            JahrgangGeaendert = true;
            // In a writable year group, ZahlSicher 1 with AktSicher 5 would bring the backup
            // reminder. Here only two boxes appear, so none does.
            JahrgangEinstellungen.ZahlSicher = 1;
            JahrgangEinstellungen.AktSicher = 5;
            // Answers the lost-change box, the second box shown.
            boxen->answer(mrNo);
            EXPECT_TRUE(f.close());
            ASSERT_EQ(boxen->shown().size(), 2);
            EXPECT_TRUE(
                boxen->shown().at(1).text.startsWith(QStringLiteral("Der Jahrgang ist nur zum Lesen geöffnet:")))
                << boxen->shown().at(1).text.toStdString();
        },
        QStringLiteral("Gast"));
}

TEST_F(ShellMainWindow, TheViewSwitchesFollowTheStateAndTheStoredChoice) {
    // Without a stored choice, blocking is on only for state 2, and examinations are on for all
    // three states. A stored [MerkenAnzeige] overrides both, as the last two cases show.
    const struct Fall {
        const char* name;
        int bundesland;
        const char* merken; // [MerkenAnzeige] of the year group, or null
        bool blockung;
        bool pruefung;
    } faelle[] = {
        {"state 2 without a stored value", 2, nullptr, true, true},
        {"state 13 without a stored value", 13, nullptr, false, true},
        {"state 9 without a stored value", 9, nullptr, false, true},
        {"state 2 with both stored off", 2, "Kursblockung=0\r\nPruefungsplanung=0\r\n", false, false},
        {"state 13 with blocking stored on", 13, "Kursblockung=1\r\n", true, true},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        schleifen = 0;
        IniZahlSchreiben(DateiGrundIni, QStringLiteral("Grunddaten"), QStringLiteral("Bundesland"), fall.bundesland);
        QString ini = QStringLiteral("[Einstellungen]\r\nJahrgang=10\r\n");
        if (fall.merken)
            ini += QStringLiteral("[MerkenAnzeige]\r\n") + QString::fromLatin1(fall.merken);
        // The year group is written anew for each case with its own ini text, so the stored choice
        // comes only from the current case.
        jahrgangAnlegen(QStringLiteral("Jahrgang10.jx7"), QStringLiteral("quelbron"), ini);
        laufen([&](THauptForm& f) {
            // The blocking switch drives AnsichtKursblockung, the MenuKurse item, tree row 10 and
            // LabelKurszahl. The examinations switch drives MenuKlassen. MenuImportSax depends
            // only on state 13.
            EXPECT_EQ(f.CheckBoxKursblockung->isChecked(), fall.blockung);
            EXPECT_EQ(f.CheckBoxPruefungsplanung->isChecked(), fall.pruefung);
            EXPECT_EQ(AnsichtKursblockung, fall.blockung);
            EXPECT_EQ(f.Aktion(QStringLiteral("MenuKurse"))->isVisible(), fall.blockung);
            EXPECT_EQ(zeileSichtbar(f, 10), fall.blockung);
            EXPECT_EQ(f.LabelKurszahl->isVisibleTo(&f), fall.blockung);
            EXPECT_EQ(f.Aktion(QStringLiteral("MenuKlassen"))->isVisible(), fall.pruefung);
            EXPECT_EQ(f.Aktion(QStringLiteral("MenuImportSax"))->isVisible(), fall.bundesland == 13);
        });
    }
}

// Switching "Prüfungsplanung" off hides the groups "Klassen", "Prüfungen BLF" and
// "Prüfungen Klasse 10" with their rows and the "Klassen" item, nothing else.
TEST_F(ShellMainWindow, SwitchingTheExaminationsOffHidesTheirGroupsAndItems) {
    laufen([&](THauptForm& f) {
        // Row 22 exists and row 23 does not, so the loops over 0 to 22 cover every row.
        ASSERT_NE(f.BaumKnotenSuchen(22), nullptr);
        EXPECT_EQ(f.BaumKnotenSuchen(23), nullptr) << "23 rows";
        for (int nr = 0; nr < 23; ++nr)
            EXPECT_EQ(zeileSichtbar(f, nr), nr < 8 || nr > 11) << nr;
        f.CheckBoxKursblockung->click();
        f.CheckBoxPruefungsplanung->click();
        const QList<int> versteckt = {4, 5, 12, 13, 14, 15, 16, 17, 18, 19};
        for (int nr = 0; nr < 23; ++nr)
            EXPECT_EQ(zeileSichtbar(f, nr), !versteckt.contains(nr)) << nr;
        for (const char* name : {"MenuKlassen", "MenuBlfSchriftlich", "MenuBlfMuendlich", "MenuBlfPlanung",
                                 "MenuSchriftlich", "MenuMuendlich", "MenuPlanung", "MenuEinstellungen2"})
            EXPECT_FALSE(f.Aktion(QString::fromLatin1(name))->isVisible()) << name;
        for (const char* name : {"MenuFaecher", "MenuLehrer", "MenuSchueler", "MenuKurse", "MenuKurseBlocken"})
            EXPECT_TRUE(f.Aktion(QString::fromLatin1(name))->isVisible()) << name;
        // Each ReadBool default is the opposite of the expected value, so a key that was not
        // written fails the check.
        f.MerkenAnzeigeSchreiben();
        EXPECT_TRUE(JahrgangIni->ReadBool(QStringLiteral("MerkenAnzeige"), QStringLiteral("Kursblockung"), false));
        EXPECT_FALSE(JahrgangIni->ReadBool(QStringLiteral("MerkenAnzeige"), QStringLiteral("Pruefungsplanung"), true));
    });
}

TEST_F(ShellMainWindow, TheTreeShowsBoldGroupsSelectsOnHoverAndRunsTheRowsCommand) {
    laufen([&](THauptForm& f) {
        QTreeWidget* baum = f.VirtualStringTree1;
        // Eight groups sit at the top level; rows 0 to 22 are found through BaumKnotenSuchen.
        EXPECT_EQ(baum->topLevelItemCount(), 8);
        EXPECT_EQ(f.BaumKnotenSuchen(0)->text(0), QStringLiteral("Fächer"));
        EXPECT_EQ(f.BaumKnotenSuchen(15)->text(0), QStringLiteral("BLF Mündliche Prüfung planen"));
        EXPECT_EQ(f.BaumKnotenSuchen(22)->text(0), QStringLiteral("Ende"));
        // Tree rows are 26 pixels high, while the print-list grid keeps 18.
        EXPECT_EQ(baum->visualItemRect(f.BaumKnotenSuchen(1)).height(), 26);
        EXPECT_EQ(f.GridDrucklisten->DefaultRowHeight(), 18);

        QTreeWidgetItem* lehrer = f.BaumKnotenSuchen(3);
        // Hovering alone makes row 3 current and selected; qWaitFor allows up to 2000 ms for that.
        QTest::mouseMove(baum->viewport(), baum->visualItemRect(lehrer).center());
        EXPECT_TRUE(QTest::qWaitFor([&] { return baum->currentItem() == lehrer; }, 2000));
        EXPECT_TRUE(lehrer->isSelected());

        QString geoeffnet;
        fenster.script({[&](QDialog& d) {
            geoeffnet = d.objectName();
            d.reject();
        }});
        // A click on a command row runs it, here opening the teacher dialog.
        QTest::mouseClick(baum->viewport(), Qt::LeftButton, {}, baum->visualItemRect(lehrer).center());
        EXPECT_EQ(geoeffnet, QStringLiteral("FormLehrer"));
        // A group row runs nothing.
        fenster.script({});
        QTest::mouseClick(baum->viewport(), Qt::LeftButton, {}, baum->visualItemRect(f.BaumKnotenSuchen(2)).center());
    });
}

TEST_F(ShellMainWindow, NotesTypedMarkTheYearGroupModified) {
    laufen([&](THauptForm& f) {
        // The notes come from the fixture's year group.
        EXPECT_EQ(f.MemoNotizen->toPlainText(), QStringLiteral("Notiz des Generators"));
        JahrgangGeaendert = false;
        // Refilling the memo from code must not mark the year group changed.
        f.NotizenAnzeigen();
        EXPECT_FALSE(JahrgangUngespeichert()) << "showing the notes changes nothing";
        f.MemoNotizen->setFocus();
        // The "!" lands before the existing text, and JahrgangNotizen follows the typing at once.
        QTest::keyClicks(f.MemoNotizen, QStringLiteral("!"));
        EXPECT_TRUE(JahrgangUngespeichert());
        EXPECT_EQ(JahrgangNotizen, QStringLiteral("!Notiz des Generators"));
        EXPECT_FALSE(f.MemoNotizen->isReadOnly());
    });
}

TEST_F(ShellMainWindow, TheStatusShowsStateGradeCountsAndTheYearGroupsColour) {
    IniZahlSchreiben(DateiGrundIni, QStringLiteral("Grunddaten"), QStringLiteral("Bundesland"), 13);
    laufen([&](THauptForm& f) {
        // The panels carry leading spaces: four before the state name, three before the grade.
        EXPECT_EQ(f.PanelBundesland->text(), QStringLiteral("    ") + BundeslandName(13));
        EXPECT_EQ(f.PanelJahrgang->text(), QStringLiteral("   Klassenstufe 10"));
        EXPECT_EQ(f.LabelGesamtschuelerzahl->text(), QStringLiteral("30"));
        int kurse = 0;
        int stunden = 0;
        // The expected counts come from KurseDatei itself rather than from fixed numbers.
        KurseDatei->BestimmeKurszahlen(kurse, stunden);
        EXPECT_EQ(f.LabelKurszahl->text(), QString::number(kurse));
        EXPECT_EQ(f.LabelKursstundenzahl->text(), QString::number(stunden));
        // The panel shows FarbeJahrgang, and the colour is also stored as a decimal number in
        // DateiMerkenGlobal under the file name.
        EXPECT_EQ(f.PanelFarbeOben->palette().color(QPalette::Window), ZuQColor(JahrgangEinstellungen.FarbeJahrgang));
        EXPECT_EQ(IniTextLesen(DateiMerkenGlobal, QStringLiteral("JahrgangFarben"), QStringLiteral("Jahrgang10.jx7"),
                               QString()),
                  QString::number(JahrgangEinstellungen.FarbeJahrgang));
    });
}

// The poll timer shows a newer version once the background check has finished.
TEST_F(ShellMainWindow, TheUpdatePollShowsANewerVersionOnceTheCheckHasEnded) {
    // The first line of versionse.txt gives the version shown in LabelVersion.
    folder->writeFile(QStringLiteral("Programm/Updates/versionse.txt"), "7.1\r\n120\r\nBuild-Datum\r\n");
    laufen([&](THauptForm& f) {
        EXPECT_TRUE(f.TimerUpdateLesen->isActive());
        EXPECT_EQ(f.TimerUpdateLesen->interval(), 1000);
        EXPECT_EQ(f.LabelVersion->text(), QStringLiteral("Version 7.1"));
        // A download info file announcing 7.2 is written where the poll reads it.
        QDir().mkpath(PfadUpdatesDownload + QStringLiteral("/Se"));
        QFile info(PfadUpdatesDownload + QStringLiteral("/Se/updatese7.txt"));
        ASSERT_TRUE(info.open(QIODevice::WriteOnly));
        info.write("7.2\r\n130\r\nNeu\r\n\r\n\r\n");
        info.close();
        // Called directly instead of waiting for the timer. While VersionsInfoGeladen is false,
        // the timer keeps running and LabelVersionNeu stays hidden despite the newer file. Once it
        // is true, the next call stops the timer and shows the version.
        f.TimerUpdateLesenTimer();
        EXPECT_TRUE(f.TimerUpdateLesen->isActive()) << "the check has not ended yet";
        EXPECT_TRUE(f.LabelVersionNeu->isHidden());
        VersionsInfoGeladen = true;
        f.TimerUpdateLesenTimer();
        EXPECT_FALSE(f.TimerUpdateLesen->isActive());
        EXPECT_FALSE(f.LabelVersionNeu->isHidden());
        EXPECT_EQ(f.LabelVersionNeu->text(), QStringLiteral("(Version 7.2 verfügbar)"));
    });
}

TEST_F(ShellMainWindow, TheStyleChoiceAppliesAndStoresTheStyleForTheLauncher) {
    laufen([&](THauptForm& f) {
        // The entries are StandardStilName, "Tablet Dark" and "Windows", in that order, with the
        // default selected.
        EXPECT_EQ(f.ComboBoxStyle->itemText(0), StandardStilName);
        EXPECT_EQ(f.ComboBoxStyle->itemText(1), QStringLiteral("Tablet Dark"));
        EXPECT_EQ(f.ComboBoxStyle->itemText(2), QStringLiteral("Windows"));
        EXPECT_EQ(f.ComboBoxStyle->currentText(), StandardStilName);
        // Choosing a style applies it and writes it to DateiAnzeigeMo for the launcher.
        f.StilGewaehlt(QStringLiteral("Tablet Dark"));
        EXPECT_EQ(AktiverStilName(), QStringLiteral("Tablet Dark"));
        EXPECT_EQ(StilNameLesen(DateiAnzeigeMo), QStringLiteral("Tablet Dark"));
    });
}

} // namespace
