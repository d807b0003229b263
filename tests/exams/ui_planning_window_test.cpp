/*
 * Drives the examination planning window through the fixture. KleinerJahrgang builds a small year
 * group, Planen opens the window and runs a callback against it, and Ausloesen triggers a named
 * action. ScriptedDialogs replays answers queued with answer() and records every message box
 * shown. Answers are always queued before the window opens, because the window asks its questions
 * while the callback runs; the recorded messages are checked after the callback returns. Entry
 * tests cover refusal on missing data, the single default bar with preset start times, the subject
 * teacher warning, the closing question and the remembered filter. Menu tests cover bars, slots,
 * state-dependent captions, bulk board creation, storing, printing, clipboard export, settings and
 * child windows.
 */
#include "courseapp/core/print_list_services.h"
#include "courseapp/core/year_group_change_watch.h"
#include "coursedata/file_objects.h"
#include "exams/plan_exports.h"
#include "exams/plan_times.h"
#include "exams/ui/exam_settings_dialog.h"
#include "exams/ui/plan_grid_window.h"
#include "foundation/ui/about_box.h"
#include "foundation/ui/grid_rj.h"
#include "foundation/view/grid_helpers.h"
#include "tests/exams/planning_window_fixture.h"
#include "tests/support/fake_clipboard.h"

#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <tuple>

namespace {

using PlanningWindowEntry = PlanningWindowTest;

TEST_F(PlanningWindowEntry, MissingStudentsOrClassesEndTheEntryWithEverythingFreed) {
    // Two cases: a year group with classes but no students, and one with a student but no classes;
    // each must stop the entry with its own error text.
    for (const auto& [schueler, klassen, text] :
         {std::tuple{false, true, "Es sind noch keine Schüler eingegeben worden.\n\rBitte erst Schüler bearbeiten."},
          {true, false, "Es sind noch keine Klassen eingegeben worden.\n\rBitte erst Klassen bearbeiten."}}) {
        if (schueler)
            KleinerJahrgang({{"Abel", "10a", {"M"}}}, klassen);
        else
            KleinerJahrgang({}, klassen);
        // Marks the current state, so the later JahrgangUngespeichert check sees only what the
        // refused entry changed.
        JahrgangStandMerken();
        // One OK for the single error box each case produces.
        dialogs->answer(mrOk);
        // An empty window script: the refused entry is expected to open no scripted window.
        fenster.script({});
        // Enters directly for grade 10 instead of through Planen, since no planning window should
        // appear here.
        PruefungsplanungAufrufen(10);
        ASSERT_EQ(dialogs->shown().size(), 1);
        EXPECT_EQ(dialogs->shown().last().text, QString::fromUtf8(text));
        EXPECT_EQ(dialogs->shown().last().kind, MessageKind::Error);
        EXPECT_FALSE(JahrgangUngespeichert());
        // Both the planning data and the form must be released after the refusal.
        EXPECT_EQ(Planung, nullptr);
        EXPECT_EQ(FormPruefungplanung, nullptr);
        // Resets the recorded dialogs and answers, so the second case counts its message from
        // zero.
        dialogs.get() = ScriptedDialogs();
    }
}

TEST_F(PlanningWindowEntry, AYearGroupWithoutExaminationsOpensWithOneBarOfTodayAndThePresetStarts) {
    KleinerJahrgang({{"Abel", "10b", {"M", "D"}}});
    // The preset start times are written into the year group's settings before opening. Slot 1
    // gets 8 * 3600 = 28800 s, shown as 08:00, and slot 2 gets 28800 + 2700 = 31500 s, shown as
    // 08:45. Slot 3 gets nothing, so its Beginn stays unset.
    tRecPpEinstellungen e = PpEinstellungenStandard();
    e.einZeit[1] = SekundenZeit(8 * 3600);
    e.einZeit[2] = SekundenZeit(8 * 3600 + 45 * 60);
    PpEinstellungenSchreiben(*JahrgangIni, e);
    // Proves that the callback actually ran, since the expectations inside it would otherwise be
    // skipped silently.
    bool gesehen = false;
    Planen([&](TFormPruefungplanung& f) {
        gesehen = true;
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Prüfungsplanung"));
        EXPECT_EQ(f.size(), QSize(1040, 700));
        EXPECT_EQ(f.GetMinBreite(), 600);
        EXPECT_EQ(f.GetMinHoehe(), 400);
        EXPECT_EQ(Planung->PpKlassenstufe, 10);
        // No stored examinations means exactly one bar; bars and slots are indexed from 1.
        ASSERT_EQ(Planung->PpAnzLeisten, 1);
        const tRecPpLeiste& l = Planung->PpLeisten[1];
        // The bar carries today's date as the test clock reports it.
        EXPECT_EQ(DateTimeToDate(l.Datum), QDate(2026, 12, 13));
        EXPECT_EQ(ZeitText(l.Pruefung[1].Beginn), QStringLiteral("08:00"));
        EXPECT_EQ(ZeitText(l.Pruefung[2].Beginn), QStringLiteral("08:45"));
        EXPECT_FALSE(ZeitGesetzt(l.Pruefung[3].Beginn));
        ASSERT_NE(f.FormPpFensterPlan, nullptr);
        const TGridRj* g = f.FormPpFensterPlan->GridPlan;
        // Column 0 holds the row labels and column 1 shows bar 1, so ColCount is the bar count
        // plus one. 94 rows match four leading rows plus 30 slots of three rows each, the same 30
        // records per bar that storing writes.
        EXPECT_EQ(g->ColCount(), 2);
        EXPECT_EQ(g->RowCount(), 94);
        // Row 1 is the date. Slot 1's start is on row 4 and each slot takes three rows, so slot 2
        // starts on row 7 and slot 3 on row 10; an unset time shows as an empty cell.
        EXPECT_EQ(g->Cells(1, 1), QStringLiteral("So, 13.12.2026"));
        EXPECT_EQ(g->Cells(1, 4), QStringLiteral("08:00"));
        EXPECT_EQ(g->Cells(1, 7), QStringLiteral("08:45"));
        EXPECT_EQ(g->Cells(1, 10), QString());
    });
    EXPECT_TRUE(gesehen);
    // A clean entry shows no message at all; any texts that were shown are joined into the failure
    // output.
    EXPECT_TRUE(dialogs->shown().isEmpty()) << dialogs->shownTexts().join(QLatin1Char('|')).toStdString();
}

TEST_F(PlanningWindowEntry, SubjectTeacherWarningNamesTheFirstGapAndThePlanningGoesOn) {
    // Berg comes before Cron among the 10a students taking German, so Berg is the one named in the
    // warning.
    KleinerJahrgang({{"Abel", "10b", {"M", "D"}}, {"Berg", "10a", {"M", "D"}}, {"Cron", "10a", {"D"}}});
    // The single OK that confirms the warning.
    dialogs->answer(mrOk);
    bool gesehen = false;
    Planen([&](TFormPruefungplanung&) { gesehen = true; });
    EXPECT_TRUE(gesehen);
    ASSERT_EQ(dialogs->shown().size(), 1);
    EXPECT_EQ(dialogs->shown()[0].kind, MessageKind::Warning);
    EXPECT_EQ(dialogs->shown()[0].buttons, mbOK);
    EXPECT_EQ(dialogs->shown()[0].text,
              QStringLiteral("Es wurden noch nicht alle Fachlehrer in der Klassendatei eingetragen.\n\r\n\r"
                             "Beispiel:\n\rSchüler \"Berg, Vera\"\n\rKlasse \"10a\"\n\rFach \"D\"\n\r\n\r"
                             "Bitte tragen Sie alle prüfenden Fachlehrer in die Klassendatei ein!"));
}

TEST_F(PlanningWindowEntry, ClosingAsksToStoreAndCancelKeepsTheWindow) {
    // Per answer: No discards and closes, Yes stores both bars (30 records each, 60 in all) and
    // closes, and Cancel keeps the window open with nothing stored.
    for (const auto& [antwort, offen, datensaetze] :
         {std::tuple{int(mrNo), false, 0}, {int(mrYes), false, 60}, {int(mrCancel), true, 0}}) {
        KleinerJahrgang({{"Abel", "10b", {"M"}}});
        JahrgangStandMerken();
        dialogs->answer(antwort);
        // The structured bindings are copied into named captures because lambdas cannot capture
        // structured bindings before C++20.
        Planen([&, antwort = antwort, offen = offen](TFormPruefungplanung& f) {
            EXPECT_FALSE(JahrgangUngespeichert()); // opening changes nothing
            // A new bar makes the plan differ from what was loaded, so closing has something to
            // ask about; it is also the second bar that Yes stores.
            Ausloesen(f, "MenuNeueLeiste");
            // Escape goes through the same question as the menu.
            if (antwort == mrNo)
                QTest::keyClick(&f, Qt::Key_Escape);
            else
                Ausloesen(f, "MenuBeenden");
            EXPECT_EQ(f.isVisible(), offen) << antwort;
        });
        // Each way of closing asks exactly once.
        ASSERT_EQ(dialogs->shown().size(), 1);
        EXPECT_EQ(dialogs->shown()[0].text, QStringLiteral("Änderungen speichern?"));
        EXPECT_EQ(dialogs->shown()[0].buttons, mbYesNoCancel);
        EXPECT_EQ(PruefungenDatei->Arr.AnzPruefungen, datensaetze) << antwort;
        EXPECT_EQ(JahrgangUngespeichert(), antwort == int(mrYes)) << "only a stored plan changes the year group";
        // Clears recorded messages and answers before the next case.
        dialogs.get() = ScriptedDialogs();
    }
}

TEST_F(PlanningWindowEntry, TheRememberedSubjectFilterIsRead) {
    KleinerJahrgang({{"Abel", "10b", {"M"}}});
    // Stores the remembered display under MerkenAnzeigePp: the subject filter switch and subject
    // M.
    JahrgangIni->WriteBool(QStringLiteral("MerkenAnzeigePp"), QStringLiteral("SchuelerFach"), true);
    JahrgangIni->WriteString(QStringLiteral("MerkenAnzeigePp"), QStringLiteral("SchuelerFachName"),
                             QStringLiteral("M"));
    // Clears the in-memory copy, so only reading the ini on entry can set it.
    MerkAnzeigePp = tRecMerkAnzeige{};
    Planen([&](TFormPruefungplanung&) {
        EXPECT_TRUE(MerkAnzeigePp.maLe.masP5);
        EXPECT_EQ(MerkAnzeigePp.maLe.masFach, QStringLiteral("M"));
    });
    // Without the section, the second opening must reset both fields rather than keep what the
    // first opening read.
    JahrgangIni->EraseSection(QStringLiteral("MerkenAnzeigePp"));
    Planen([&](TFormPruefungplanung&) {
        EXPECT_FALSE(MerkAnzeigePp.maLe.masP5);
        EXPECT_TRUE(MerkAnzeigePp.maLe.masFach.isEmpty());
    });
    // Leaves the global as it was found, for later tests.
    MerkAnzeigePp = tRecMerkAnzeige{};
}

using PlanningWindowMenus = PlanningWindowTest;

TEST_F(PlanningWindowMenus, ExaminationItemsActOnTheCurrentSlotAndTheGridSelection) {
    KleinerJahrgang({{"Abel", "10b", {"M"}}});
    // Stands in for the time picker; returning true confirms the choice, so MenuBeginn sets 09:30
    // without interaction.
    AuswahlDialogErsatz().Uhrzeit = [](QTime& t) {
        t = QTime(9, 30);
        return true;
    };
    Planen([&](TFormPruefungplanung& f) {
        // Bar 1, slot 2 is the current slot that MenuBeginn acts on.
        Planung->AktLeiste = 1;
        Planung->AktPruefung = 2;
        Ausloesen(f, "MenuBeginn");
        EXPECT_EQ(ZeitText(Planung->PpLeisten[1].Pruefung[2].Beginn), QStringLiteral("09:30"));
        // Row 7 is slot 2's start row, as in the grid layout above.
        EXPECT_EQ(f.FormPpFensterPlan->GridPlan->Cells(1, 7), QStringLiteral("09:30"));
        tRecPpPruefung& pr = Planung->PpLeisten[1].Pruefung[2];
        pr.Schueler = "Abel, Vera";
        pr.Lehrer[1] = "MUE";
        // Row 8 lies inside slot 2's rows 7 to 9, so the unplan items act on slot 2 through the
        // grid focus. The commission item clears only the teacher and leaves the student.
        f.FormPpFensterPlan->GridPlan->FocusCell(1, 8);
        Ausloesen(f, "MenuKommissionAusplanen");
        EXPECT_TRUE(pr.Lehrer[1].isEmpty());
        EXPECT_EQ(pr.Schueler, QStringLiteral("Abel, Vera"));
        Ausloesen(f, "MenuSchuelerAusplanen");
        EXPECT_TRUE(pr.Schueler.isEmpty());
        // Unplanning the whole examination also clears its start time.
        Ausloesen(f, "MenuPruefungAusplanen");
        EXPECT_FALSE(ZeitGesetzt(pr.Beginn));
    });
}

TEST_F(PlanningWindowMenus, ANewBarAtOneHundredBarsDoesNothing) {
    KleinerJahrgang({{"Abel", "10b", {"M"}}});
    Planen([&](TFormPruefungplanung& f) {
        // 99 more bars on top of the first make 100, and each new bar becomes the current one.
        for (int i = 0; i < 99; ++i)
            Ausloesen(f, "MenuNeueLeiste");
        ASSERT_EQ(Planung->PpAnzLeisten, 100);
        EXPECT_EQ(Planung->AktLeiste, 100);
        // 100 bars plus the label column.
        EXPECT_EQ(f.FormPpFensterPlan->GridPlan->ColCount(), 101);
        // At the limit a new bar neither grows the list nor moves the current bar away from 7, and
        // no message is shown.
        Planung->AktLeiste = 7;
        Ausloesen(f, "MenuNeueLeiste");
        EXPECT_EQ(Planung->PpAnzLeisten, 100);
        EXPECT_EQ(Planung->AktLeiste, 7);
    });
    EXPECT_TRUE(dialogs->shown().isEmpty());
}

TEST_F(PlanningWindowMenus, DeletingBarsKeepsOneAndMovesTheCurrentBar) {
    KleinerJahrgang({{"Abel", "10b", {"M"}}});
    // One OK for each of the two refusals below.
    dialogs->answer(mrOk);
    dialogs->answer(mrOk);
    Planen([&](TFormPruefungplanung& f) {
        // Deleting the only bar is refused with the first message.
        Ausloesen(f, "MenuLeisteLoeschen");
        EXPECT_EQ(Planung->PpAnzLeisten, 1);
        Ausloesen(f, "MenuNeueLeiste");
        Ausloesen(f, "MenuNeueLeiste");
        ASSERT_EQ(Planung->AktLeiste, 3);
        // Deleting bar 3 leaves two; the current bar moves to the new last bar, 2, and the grid
        // shrinks to 3 columns.
        Ausloesen(f, "MenuLeisteLoeschen");
        EXPECT_EQ(Planung->PpAnzLeisten, 2);
        EXPECT_EQ(Planung->AktLeiste, 2);
        EXPECT_EQ(f.FormPpFensterPlan->GridPlan->ColCount(), 3);
        // A bar with an examinee stays.
        Planung->PpLeisten[2].Pruefung[4].Schueler = "Abel, Vera";
        // Refused with the second message, because slot 4 of bar 2 has an examinee.
        Ausloesen(f, "MenuLeisteLoeschen");
        EXPECT_EQ(Planung->PpAnzLeisten, 2);
        Planung->PpLeisten[2].Pruefung[4].Schueler = "";
        // The bar after a deleted one moves up; a new bar is new, not the moved one.
        Ausloesen(f, "MenuNeueLeiste");
        // Marks bar 3 with room R3; deleting bar 2 then moves it up to index 2.
        Planung->PpLeisten[3].Raum = "R3";
        Planung->AktLeiste = 2;
        Ausloesen(f, "MenuLeisteLoeschen");
        ASSERT_EQ(Planung->PpAnzLeisten, 2);
        EXPECT_EQ(Planung->PpLeisten[2].Raum.toString(), QStringLiteral("R3"));
        // The bar appended at index 3 must not still carry the R3 that sat at that index before
        // the move, so R3 appears exactly once across bars 1 to 3.
        Ausloesen(f, "MenuNeueLeiste");
        ASSERT_EQ(Planung->PpAnzLeisten, 3);
        int mitRaum = 0;
        for (int b = 1; b <= 3; ++b)
            mitRaum += Planung->PpLeisten[b].Raum.toString() == QStringLiteral("R3");
        EXPECT_EQ(mitRaum, 1);
    });
    ASSERT_EQ(dialogs->shown().size(), 2);
    EXPECT_EQ(dialogs->shown()[0].text, QStringLiteral("Es muss mindestens ein Prüfungsleiste vorhanden sein."));
    EXPECT_EQ(dialogs->shown()[1].text, QStringLiteral("Es befinden sich Schüler in Prüfungsleiste."));
}

TEST_F(PlanningWindowMenus, CaptionsFollowTheFederalState) {
    KleinerJahrgang({{"Abel", "10b", {"M"}}});
    // One row per federal state number. Each row holds the expected caption of each
    // state-dependent action, the plan window's popup item, and whether the two matrix prints are
    // visible.
    struct Fall {
        int land;
        const char* entfernen;
        const char* fenster;
        const char* ausplanen;
        const char* popup;
        const char* anlegen;
        const char* druck;
        bool matrix;
    };
    const Fall faelle[] = {
        {1, "Ausschüsse von Leiste entfernen (Auswahl)", "Fenster Fachprüfungsausschüsse",
         "Aktuellen Ausschuss ausplanen", "Aktuellen Ausschuss ausplanen",
         "Fachprüfungsausschüsse für mehrere Fachlehrer anlegen", "Fachprüfungsausschüsse", false},
        {9, "Ausschüsse von Leiste entfernen (Auswahl)", "Fenster Fachprüfungsausschüsse",
         "Aktuellen Ausschuss ausplanen", "Aktuellen Ausschuss ausplanen",
         "Fachprüfungsausschüsse für mehrere Fachlehrer anlegen", "Fachprüfungsausschüsse", false},
        {13, "Ausschüsse von Leiste entfernen (Auswahl)", "Fenster Fachausschüsse", "Aktuelle &Kommission ausplanen",
         "Aktuelle Kommission ausplanen", "Fachausschüsse für mehrere Fachlehrer anlegen", "Fachausschüsse", true},
        {16, "Kommissionen von Leiste entfernen (Auswahl)", "Fenster Fachprüfungskommissionen",
         "Aktuelle &Kommission ausplanen", "Aktuellen Ausschuss ausplanen",
         "Fachprüfungskommissionen für mehrere Fachlehrer anlegen", "Fachprüfungskommissionen", true},
    };
    for (const Fall& fall : faelle) {
        // Set before each opening, so every case opens a new window under its own state.
        Grunddaten.Bundesland = fall.land;
        Planen([&](TFormPruefungplanung& f) {
            // Returns the action's text as std::string, so it compares directly with the const
            // char* fields.
            const auto text = [&](const char* n) { return f.Aktion(QString::fromLatin1(n))->text().toStdString(); };
            EXPECT_EQ(text("MenuKommissionenEntfernen"), fall.entfernen) << fall.land;
            EXPECT_EQ(text("MenuFensterKommissionen"), fall.fenster) << fall.land;
            EXPECT_EQ(text("MenuKommissionAusplanen"), fall.ausplanen) << fall.land;
            EXPECT_EQ(text("MenuFpaAnlegen"), fall.anlegen) << fall.land;
            EXPECT_EQ(text("MenuDruck9"), fall.druck) << fall.land;
            // Only the rows with matrix set to true, 13 and 16, show the two matrix print items.
            EXPECT_EQ(f.Aktion(QStringLiteral("MenuDruck10"))->isVisible(), fall.matrix) << fall.land;
            EXPECT_EQ(f.Aktion(QStringLiteral("MenuDruck11"))->isVisible(), fall.matrix) << fall.land;
            // For state 16 the popup keeps the Ausschuss wording while the menu says Kommission,
            // so the popup is checked on its own.
            EXPECT_EQ(f.FormPpFensterPlan->MenuKommissionAusplanen->text().toStdString(), fall.popup) << fall.land;
        });
    }
}

TEST_F(PlanningWindowMenus, BulkCreationOffersUnstaffedSubjectTeachersAndAppendsTheChosenBoards) {
    KleinerJahrgang({{"Abel", "10b", {"M"}}});
    QStringList links;
    QStringList angeboten;
    // Stands in for the two-list chooser. r is the chosen side and comes prefilled with every
    // candidate; deleting its first entry deselects 10b German, leaving only 10a mathematics to be
    // created.
    AuswahlDialogErsatz().AuswahlSort = [&](TStringList& l, TStringList& r, const QString& titel) {
        EXPECT_EQ(titel, QStringLiteral("Auswählen"));
        links = l.Texte();
        angeboten = r.Texte();
        r.Delete(0);
        return true;
    };
    Planen([&](TFormPruefungplanung& f) {
        // 10b's mathematics is already staffed.
        tRecSePpFpa& k = Planung->PpFpa[++Planung->PpAnzFpa];
        k.Fach = QStringLiteral("M");
        k.Klasse = QStringLiteral("10b");
        Ausloesen(f, "MenuFpaAnlegen");
        EXPECT_TRUE(links.isEmpty());
        // Each offer reads subject, class and examiner; 10b mathematics is absent because of board
        // 1.
        EXPECT_EQ(angeboten, (QStringList{QStringLiteral("D - Klasse: 10b - Prüfer: KOE"),
                                          QStringLiteral("M - Klasse: 10a - Prüfer: MUE")}));
        ASSERT_EQ(Planung->PpAnzFpa, 2);
        const tRecSePpFpa& neu = Planung->PpFpa[2];
        EXPECT_EQ(neu.Fach, QStringLiteral("M"));
        EXPECT_EQ(neu.Klasse, QStringLiteral("10a"));
        // The subject teacher goes into Lehrer[2], leaving Lehrer[1] empty.
        EXPECT_EQ(neu.Lehrer[2].toString(), QStringLiteral("MUE"));
        EXPECT_EQ(neu.Lehrer[1].toString(), QString());
        // Cancel adds nothing.
        AuswahlDialogErsatz().AuswahlSort = [](TStringList&, TStringList&, const QString&) { return false; };
        Ausloesen(f, "MenuFpaAnlegen");
        EXPECT_EQ(Planung->PpAnzFpa, 2);
    });
}

TEST_F(PlanningWindowMenus, RemovingAllExaminationsOfChosenBars) {
    KleinerJahrgang({{"Abel", "10b", {"M"}}});
    Planen([&](TFormPruefungplanung& f) {
        Ausloesen(f, "MenuNeueLeiste");
        // Both bars get an examinee in slot 3.
        for (int b : {1, 2})
            Planung->PpLeisten[b].Pruefung[3].Schueler = "Abel, Vera";
        QStringList angeboten;
        // Nothing starts on the left side; deleting r's first entry leaves only bar 2 chosen for
        // clearing.
        AuswahlDialogErsatz().AuswahlSort = [&](TStringList& l, TStringList& r, const QString&) {
            EXPECT_EQ(l.Count(), 0);
            angeboten = r.Texte();
            r.Delete(0);
            return true;
        };
        Ausloesen(f, "MenuLeistenLeeren");
        EXPECT_EQ(angeboten, (QStringList{QStringLiteral("Prüfungsleiste 1"), QStringLiteral("Prüfungsleiste 2")}));
        // Bar 1 was deselected and keeps its examinee.
        EXPECT_EQ(Planung->PpLeisten[1].Pruefung[3].Schueler, QStringLiteral("Abel, Vera"));
        EXPECT_EQ(Planung->PpLeisten[2].Pruefung[3].Schueler, QString());
    });
}

TEST_F(PlanningWindowMenus, StoringAsksFirst) {
    KleinerJahrgang({{"Abel", "10b", {"M"}}});
    // The first confirmation is cancelled and the second accepted.
    dialogs->answer(mrCancel);
    dialogs->answer(mrOk);
    Planen([&](TFormPruefungplanung& f) {
        Ausloesen(f, "ButtonSpeichern");
        // Cancel stores nothing.
        EXPECT_EQ(PruefungenDatei->Arr.AnzPruefungen, 0);
        Ausloesen(f, "ButtonSpeichern");
        // The one bar's 30 slots are written as 30 records.
        EXPECT_EQ(PruefungenDatei->Arr.AnzPruefungen, 30);
    });
    ASSERT_EQ(dialogs->shown().size(), 2);
    EXPECT_EQ(dialogs->shown()[0].text, QStringLiteral("Daten werden gespeichert."));
    EXPECT_EQ(dialogs->shown()[0].kind, MessageKind::Information);
    EXPECT_EQ(dialogs->shown()[0].buttons, mbOKCancel);
}

TEST_F(PlanningWindowMenus, PrintItemsStoreAndCallTheCatalogueNames) {
    KleinerJahrgang({{"Abel", "10b", {"M"}}});
    // Without a print hook the items cannot be chosen.
    Planen([&](TFormPruefungplanung& f) {
        for (int i = 1; i <= 11; ++i)
            EXPECT_FALSE(f.Aktion(QStringLiteral("MenuDruck%1").arg(i))->isEnabled()) << i;
    });
    QStringList gedruckt;
    // Records each catalogue name and checks, at the moment of the call, that the plan was already
    // stored.
    DrucklisteAufrufenHook = [&](const QString& name, const QString& t1, const QString&, const QString&, const QString&,
                                 const QString&) {
        EXPECT_TRUE(t1.isEmpty());
        EXPECT_EQ(PruefungenDatei->Arr.AnzPruefungen, 30) << "stored before printing";
        gedruckt << name;
    };
    // Cancel for the first print's store warning, then one OK for each of the eleven prints.
    dialogs->answer(mrCancel);
    for (int i = 1; i <= 11; ++i)
        dialogs->answer(mrOk);
    Planen([&](TFormPruefungplanung& f) {
        // With the store cancelled, nothing is printed and nothing is stored.
        Ausloesen(f, "MenuDruck1");
        EXPECT_TRUE(gedruckt.isEmpty());
        EXPECT_EQ(PruefungenDatei->Arr.AnzPruefungen, 0);
        for (int i = 1; i <= 11; ++i) {
            QAction* a = f.Aktion(QStringLiteral("MenuDruck%1").arg(i));
            EXPECT_TRUE(a->isEnabled());
            a->trigger();
        }
    });
    DrucklisteAufrufenHook = nullptr;
    EXPECT_EQ(dialogs->shown()[0].text, QStringLiteral("Änderungen werden gespeichert."));
    EXPECT_EQ(dialogs->shown()[0].kind, MessageKind::Warning);
    // Items 1 to 11, triggered in order, call these catalogue names in the same order.
    EXPECT_EQ(gedruckt, (QStringList{
                            QStringLiteral("Prüfungsplan Gesamtübersicht (mündliche Prüfung)"),
                            QStringLiteral("Prüfungsplan Variante 1 (mündliche Prüfung)"),
                            QStringLiteral("Prüfungsplan Variante 2 (mündliche Prüfung)"),
                            QStringLiteral("Prüfungsplan Schülerliste Variante 1 (mündliche Prüfung)"),
                            QStringLiteral("Prüfungsplan Schülerliste Variante 2 (mündliche Prüfung)"),
                            QStringLiteral("Prüfungsplan Lehrerliste Variante 1 (mündliche Prüfung)"),
                            QStringLiteral("Prüfungsplan Lehrerliste Variante 2 (mündliche Prüfung)"),
                            QStringLiteral("Prüfungsplan Aufsichten (mündliche Prüfung)"),
                            QStringLiteral("Fachprüfungskommissionen (mündliche Prüfung)"),
                            QStringLiteral("Prüfungsplan Kollisionsmatrix (nach Fächern)"),
                            QStringLiteral("Prüfungsplan Kollisionsmatrix (nach Klassen und Fächern)"),
                        }));
}

TEST_F(PlanningWindowMenus, ClipboardExportsCopyAndInform) {
    KleinerJahrgang({{"Abel", "10b", {"M"}}});
    // Captures clipboard writes in texts instead of touching the system clipboard.
    ScopedClipboard zwischenablage;
    const QString info = QStringLiteral(
        "Die Daten wurden in die Zwischenablage kopiert und stehen nun in anderen Programmen (z. B. Excel) zur "
        "Verfügung.\r\n\r\nTipp: Vor dem Einlesen in andere Programme (z. B. Excel) sollten Sie alle Zellen "
        "formatieren und als Kategorie \"Text\" vereinbaren.");
    // One OK for each of the two information boxes.
    dialogs->answer(mrOk);
    dialogs->answer(mrOk);
    QString liste;
    Planen([&](TFormPruefungplanung& f) {
        // Sets bar 1's room and refreshes, so the grid copy shows it on row 2.
        Planung->PpLeisten[1].Raum = "101";
        PlanungsfensterAktualisieren();
        Ausloesen(f, "MenuGridKopieren");
        Ausloesen(f, "MenuListeKopieren");
        // Captured inside the callback while the plan still exists, for comparison with the second
        // copy.
        liste = GesamtpruefungslisteText();
    });
    ASSERT_EQ(zwischenablage->texts.size(), 2);
    // The grid copy is tab-separated with CRLF line ends, so splitting gives one entry per row
    // plus an empty last one.
    const QStringList zeilen = zwischenablage->texts[0].split(QStringLiteral("\r\n"));
    ASSERT_GE(zeilen.size(), 4);
    // Row 0 starts with the empty label cell, followed by the bar heading.
    EXPECT_EQ(zeilen[0], QStringLiteral("\tPrüfungsleiste 1"));
    EXPECT_EQ(zeilen[2], QStringLiteral("Raum\t101"));
    EXPECT_EQ(zeilen[4].section(QLatin1Char('\t'), 0, 0), QStringLiteral("Prüfung 1"));
    EXPECT_EQ(zeilen.size(), 95); // 94 rows, each ended by a line break
    // The second copy is the full examination list text.
    EXPECT_EQ(zwischenablage->texts[1], liste);
    ASSERT_EQ(dialogs->shown().size(), 2);
    for (const auto& s : dialogs->shown()) {
        EXPECT_EQ(s.text, info);
        EXPECT_EQ(s.buttons, mbOK);
    }
}

TEST_F(PlanningWindowMenus, SettingsReformatThePlanGrid) {
    KleinerJahrgang({{"Abel", "10b", {"M"}}});
    Planen([&](TFormPruefungplanung& f) {
        const TGridRj* g = f.FormPpFensterPlan->GridPlan;
        // Default column width before any settings change.
        EXPECT_EQ(g->ColWidths(1), 120);
        // Scripts the settings dialog to set width 150 and confirm.
        fenster.script({[](QDialog& d) {
            auto& e = dynamic_cast<TFormEinstellungenPp&>(d);
            e.SpinEditSpaltenbreite->setValue(150);
            e.ButtonOk->click();
        }});
        Ausloesen(f, "ButtonEinstellungen");
        // OK stores the width in PpEinstellungen and reformats the grid at once.
        EXPECT_EQ(PpEinstellungen.einFePlanSpaltenbreite, 150);
        EXPECT_EQ(g->ColWidths(1), 150);
        // Cancelled, nothing changes.
        fenster.script({[](QDialog& d) {
            auto& e = dynamic_cast<TFormEinstellungenPp&>(d);
            e.SpinEditSpaltenbreite->setValue(90);
            e.ButtonAbbrechen->click();
        }});
        // The menu item opens the same dialog type; after Abbrechen the width stays 150.
        Ausloesen(f, "MenuEinstellungen");
        EXPECT_EQ(g->ColWidths(1), 150);
    });
}

TEST_F(PlanningWindowMenus, InfoShowsTheModuleAboutBoxAndChildWindowsComeBack) {
    KleinerJahrgang({{"Abel", "10b", {"M"}}});
    bool info = false;
    Planen([&](TFormPruefungplanung& f) {
        // The scripted step only records that the module info dialog was shown.
        fenster.script({[&](QDialog& d) {
            info = true;
            EXPECT_NE(dynamic_cast<TFormModulInfo*>(&d), nullptr);
        }});
        Ausloesen(f, "MenuInfo");
        TFormPpFensterPlan* plan = f.FormPpFensterPlan;
        // Closing the plan window minimises it instead of hiding it.
        plan->ButtonSchliessen->click();
        EXPECT_TRUE(plan->Minimiert());
        EXPECT_TRUE(plan->isVisibleTo(&f));
        // The window menu restores it.
        Ausloesen(f, "MenuFensterPlan");
        EXPECT_FALSE(plan->Minimiert());
        // Kinder[2] is the child window that MenuFensterPruefung controls.
        TFormPpKind* pruefung = f.Kinder[2];
        ASSERT_NE(pruefung, nullptr);
        // This child is hidden on close, and its menu item shows it again.
        pruefung->ButtonSchliessen->click();
        EXPECT_FALSE(pruefung->isVisibleTo(&f));
        Ausloesen(f, "MenuFensterPruefung");
        EXPECT_TRUE(pruefung->isVisibleTo(&f));
        // Windows that do not exist yet: their items do nothing.
        Ausloesen(f, "MenuFensterSchueler");
        // After moving and minimising, standard positions restores both windows to fixed
        // rectangles passed through Eingepasst. The examination window starts at y 457 = 1 + 455 +
        // 1, just below the plan window.
        pruefung->move(300, 200);
        plan->Minimieren();
        Ausloesen(f, "MenuStandardpositionen");
        EXPECT_FALSE(plan->Minimiert());
        EXPECT_EQ(plan->geometry(), Eingepasst(f, QRect(1, 1, 704, 455)));
        EXPECT_EQ(pruefung->geometry(), Eingepasst(f, QRect(1, 457, 491, 197)));
    });
    EXPECT_TRUE(info);
}

} // namespace
