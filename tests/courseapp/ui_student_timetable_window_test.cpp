/*
 * Drives the students' timetable window, which SchuelerPlaeneAufrufen opens as a modal dialog, and
 * checks its grids, labels, menus and the plan section it writes. Oeffnen queues one step for the
 * window and rejects the window when the step returns. Tests that expect further windows queue
 * their own steps with Bedienen. SetUp stores two students and seven plan entries. Gespeichert
 * reads the plan section back, with the date line first and then the entries numbered from 1. The
 * boxen queue answers message boxes and text prompts in order. TearDown clears the choice-dialog
 * replacement and the print hook that single tests set.
 */
#include "courseapp/core/print_list_services.h"
#include "courseapp/core/year_group_change_watch.h"
#include "courseapp/ui/student_timetable_window.h"
#include "foundation/data/mem_table_json.h"
#include "foundation/ui/choice_dialogs.h"
#include "tests/courseapp/timetable_fixture.h"
#include "tests/support/older_archive_builder.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QToolButton>

namespace {

constexpr TColor Rot = 0x0000FF;

class TimetableWindow : public TimetableTest {
protected:
    void SetUp() override {
        TimetableTest::SetUp();
        // Each entry reads course;day;hour;teacher;room. MA1 and DE2 share Monday hour 2, so that
        // cell shows "MA1DE2"; MA1 also has three more single hours, giving it four entries. EN3
        // has no teacher, and PH4 belongs only to Zoe.
        SchuelerMit("Müller", "Anna", {"MA1", "DE2", "EN3"});
        SchuelerMit("Zander", "Zoe", {"PH4"});
        Speichern({QStringLiteral("MA1;1;2;MUE;R1;0;"), QStringLiteral("DE2;1;2;SCH;R2;0;"),
                   QStringLiteral("EN3;1;5;;R3;0;"), QStringLiteral("MA1;2;1;MUE;;0;"),
                   QStringLiteral("MA1;3;1;MUE;;0;"), QStringLiteral("MA1;4;1;MUE;;0;"),
                   QStringLiteral("PH4;1;1;BEC;;0;")});
    }
    void TearDown() override {
        AuswahlDialogErsatz() = TAuswahlDialogErsatz{};
        DrucklisteAufrufenHook = nullptr;
        TimetableTest::TearDown();
    }
    // The reference cast throws if a step is handed a window other than the timetable.
    static TFormSchuelerPlan& Fenster(QDialog& d) { return dynamic_cast<TFormSchuelerPlan&>(d); }
    // This looks a menu action up by object name and reports that name when none exists.
    static QAction* Aktion(QWidget& f, const char* name) {
        auto* a = f.findChild<QAction*>(QString::fromLatin1(name));
        EXPECT_NE(a, nullptr) << name;
        return a;
    }
    // It clicks the centre of the cell's rectangle inside the viewport, so the press maps to
    // column c and row r.
    static void ZelleKlicken(TSeGrid* grid, int c, int r) {
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->CellRect(c, r).ToQRect().center());
    }
    // Opens the window; aSchritt drives it.
    void Oeffnen(const std::function<void(TFormSchuelerPlan&)>& aSchritt) {
        // gezeigt catches the case where SchuelerPlaeneAufrufen returns without opening the
        // window. Rejecting the window after the step is what lets that call return.
        bool gezeigt = false;
        Bedienen({[&](QDialog& d) {
            gezeigt = true;
            aSchritt(Fenster(d));
            d.reject();
        }});
        SchuelerPlaeneAufrufen();
        EXPECT_TRUE(gezeigt);
    }
};

TEST_F(TimetableWindow, WithoutStudentsOnlyTheErrorIsShown) {
    // The loop counts down from AnzSchueler to 1, so each index still names a student when it is
    // reached while deletion shrinks the count.
    for (int i = SchuelerDatei->Arr.AnzSchueler; i >= 1; --i)
        SchuelerDatei->DatensatzLoeschen((*SchuelerDatei->Arr.Schueler)[i]);
    ASSERT_EQ(SchuelerDatei->Arr.AnzSchueler, 0);
    JahrgangStandMerken();
    boxen->answer(mrOk);
    SchuelerPlaeneAufrufen();
    // With no students only this message appears, and the year group stays unmodified.
    EXPECT_EQ(boxen->shownTexts(), QStringList{QStringLiteral("Es sind noch keine Schüler eingegeben worden.")});
    EXPECT_FALSE(JahrgangUngespeichert());
}

TEST_F(TimetableWindow, ShowsTheStudentsWeekCoursesAndCounts) {
    Oeffnen([&](TFormSchuelerPlan& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Schülerverwaltung - Pläne"));
        TSeGrid* p = f.GridPlan;
        // Row 0 holds the day names and the hour labels run one below the row index: row 4 reads "
        // 3" and row 21 reads " 20", with different padding.
        EXPECT_EQ(p->RowCount(), 22);
        EXPECT_EQ(p->Cells(1, 0), QStringLiteral("Mo"));
        EXPECT_EQ(p->Cells(5, 0), QStringLiteral("Fr"));
        EXPECT_EQ(p->Cells(0, 4), QStringLiteral("   3"));
        EXPECT_EQ(p->Cells(0, 21), QStringLiteral(" 20"));
        EXPECT_EQ(p->Cells(1, 2), QStringLiteral("MA1DE2"));
        EXPECT_EQ(p->GetFarbe(1, 2), Rot);
        EXPECT_EQ(p->GetFarbe(1, 5), clWindow);
        EXPECT_EQ(p->Cells(1, 1), QString()); // PH4 is not Anna's
        EXPECT_EQ(f.LabelFreistunden->text(), QStringLiteral("2"));
        EXPECT_EQ(f.LabelDatum->text(), QStringLiteral("Stand: 01.02.2026"));
        TSeGrid* k = f.GridKurs;
        EXPECT_EQ(k->Cells(1, 0), QStringLiteral("Kurs"));
        EXPECT_EQ(k->Cells(0, 15), QStringLiteral("K 15"));
        EXPECT_EQ(k->Cells(1, 1), QStringLiteral("MA1"));
        // The 4 in "4/3" matches MA1's four plan entries. DE2 has one entry and shows "1/3".
        EXPECT_EQ(k->Cells(2, 1), QStringLiteral("4/3"));
        EXPECT_EQ(k->GetFarbe(2, 1), Rot);
        EXPECT_EQ(k->Cells(3, 1), QStringLiteral("MUE"));
        EXPECT_EQ(k->Cells(2, 2), QStringLiteral("1/3"));
        EXPECT_EQ(k->GetFarbe(2, 2), clWindow);
        EXPECT_EQ(f.LabelStundenGesamt->text(), QStringLiteral("8"));
        EXPECT_EQ(f.LabelStundenImPlan->text(), QStringLiteral("6"));
        EXPECT_EQ(f.StatusPanels[0]->text(), QStringLiteral("Datensatz 1 von 2"));
        EXPECT_EQ(f.StatusPanels[2]->text(), QStringLiteral("Müller, Anna"));
        EXPECT_EQ(f.LabelName->text(), QStringLiteral("Müller, Anna"));

        // The radio buttons switch what each cell shows, from course to teacher to room. The
        // shared Monday cell becomes "MUESCH" and then "R1R2".
        f.RadioButtonLehrer->click();
        EXPECT_EQ(p->Cells(1, 2), QStringLiteral("MUESCH"));
        f.RadioButtonRaum->click();
        EXPECT_EQ(p->Cells(1, 2), QStringLiteral("R1R2"));
        f.RadioButtonKurs->click();
        EXPECT_EQ(p->Cells(1, 2), QStringLiteral("MA1DE2"));
    });
}

TEST_F(TimetableWindow, NavigationAndSearch) {
    Oeffnen([&](TFormSchuelerPlan& f) {
        const auto name = [&] { return f.LabelName->text(); };
        // Vor moves to Zoe, whose plan holds only PH4 and whose course list has one row. Pressing
        // Vor on the last record, or Zurueck on the first, stays put.
        Klick(f.SpeedButtonVor);
        EXPECT_EQ(name(), QStringLiteral("Zander, Zoe"));
        EXPECT_EQ(f.GridPlan->Cells(1, 1), QStringLiteral("PH4"));
        EXPECT_EQ(f.GridKurs->Cells(1, 2), QString());
        Klick(f.SpeedButtonVor);
        EXPECT_EQ(f.StatusPanels[0]->text(), QStringLiteral("Datensatz 2 von 2"));
        Klick(f.SpeedButtonErster);
        EXPECT_EQ(name(), QStringLiteral("Müller, Anna"));
        Klick(f.SpeedButtonZurueck);
        EXPECT_EQ(name(), QStringLiteral("Müller, Anna"));
        Klick(f.SpeedButtonLetzter);
        EXPECT_EQ(name(), QStringLiteral("Zander, Zoe"));
        f.EditSuche->setText(QStringLiteral("mül")); // the test keyboard types ASCII only
        // The lower-case "mül" entered with Return finds "Müller, Anna". Searching from Anna for
        // her full name ends on Zoe, and so does "Zz".
        QTest::keyClick(f.EditSuche, Qt::Key_Return);
        EXPECT_EQ(name(), QStringLiteral("Müller, Anna"));
        f.EditSuche->setText(QStringLiteral("Müller, Anna"));
        Klick(f.SpeedButtonSuche);
        EXPECT_EQ(name(), QStringLiteral("Zander, Zoe"));
        Tippen(f.EditSuche, QStringLiteral("Zz"));
        Klick(f.SpeedButtonSuche);
        EXPECT_EQ(name(), QStringLiteral("Zander, Zoe"));
    });
}

TEST_F(TimetableWindow, ClickedCourseIsShownInRed) {
    Oeffnen([&](TFormSchuelerPlan& f) {
        // Clicking a single-course cell marks it. Clicking MA1 in the course list marks every MA1
        // cell, including the shared Monday cell, and unmarks EN3. The shared cell itself names no
        // single course, so clicking it clears the marks.
        ZelleKlicken(f.GridPlan, 1, 5);
        EXPECT_EQ(f.GridPlan->GetTFarbe(1, 5), Rot);
        EXPECT_NE(f.GridPlan->GetTFarbe(2, 1), Rot);
        ZelleKlicken(f.GridKurs, 1, 1);
        EXPECT_EQ(f.GridPlan->GetTFarbe(2, 1), Rot);
        EXPECT_EQ(f.GridPlan->GetTFarbe(3, 1), Rot);
        EXPECT_NE(f.GridPlan->GetTFarbe(1, 5), Rot);
        EXPECT_EQ(f.GridPlan->GetTFarbe(1, 2), Rot); // the double cell holds MA1
        ZelleKlicken(f.GridPlan, 1, 2);              // "MA1DE2" is no course
        EXPECT_NE(f.GridPlan->GetTFarbe(2, 1), Rot);
    });
}

TEST_F(TimetableWindow, DeletingThePlanKeepsOnlyTheDate) {
    Oeffnen([&](TFormSchuelerPlan& f) {
        // The cancelled delete keeps all 8 lines. The confirmed one leaves only the date line and
        // resets MA1's count to 0.
        boxen->answer(mrCancel);
        Aktion(f, "MenuPlanLoeschen")->trigger();
        EXPECT_EQ(Gespeichert().size(), 8);
        boxen->answer(mrOk);
        Aktion(f, "MenuPlanLoeschen")->trigger();
        EXPECT_EQ(boxen->shownTexts().last(),
                  QStringLiteral("Der gesamte Stundenplan wird gelöscht!\n\rDiese Aktion hat keine Auswirkungen auf "
                                 "die Daten im Modul Stundenplan."));
        EXPECT_EQ(boxen->shown().last().kind, MessageKind::Warning);
        EXPECT_EQ(Gespeichert(), QStringList{QStringLiteral("Datum=13.12.2026")});
        EXPECT_EQ(f.LabelDatum->text(), QStringLiteral("Stand: 13.12.2026"));
        EXPECT_EQ(f.GridPlan->Cells(1, 2), QString());
        EXPECT_EQ(f.GridPlan->GetFarbe(1, 2), clWindow);
        EXPECT_EQ(f.GridKurs->Cells(2, 1), QStringLiteral("0/3"));
    });
}

TEST_F(TimetableWindow, ContextMenuEditsTheCurrentCell) {
    // The rails are copied out, MA1 and DE2 are put into rail 3, and the rails are copied back
    // before the window opens. The menu then offers Schiene3 but no Schiene4, and its text lists
    // the courses sorted.
    TClassSchienen schienen;
    SchienenDatei->InClassKopieren(schienen);
    (*schienen.Schienen)[3].siKurs[1] = "MA1";
    (*schienen.Schienen)[3].siKurs[2] = "DE2";
    SchienenDatei->VonClassKopieren(schienen);
    Oeffnen([&](TFormSchuelerPlan& f) {
        ASSERT_EQ(f.findChild<QAction*>(QStringLiteral("Schiene4")), nullptr);
        QAction* schiene = Aktion(f, "Schiene3");
        EXPECT_EQ(schiene->text(), QStringLiteral("S.3 -  DE2 MA1")); // in course order
        EXPECT_TRUE(f.PopupPlan->actions().contains(schiene));

        f.GridPlan->SetCol(4);
        f.GridPlan->SetRow(9);
        // "XX9" is no course, so nothing is stored. "MA1" becomes entry 8 with the course's
        // teacher MUE filled in, and its count rises to 5.
        boxen->answerText(QStringLiteral("XX9"));
        Aktion(f, "MenuKursEintragen")->trigger();
        EXPECT_EQ(Gespeichert().size(), 8);
        boxen->answerText(QStringLiteral("MA1"));
        Aktion(f, "MenuKursEintragen")->trigger();
        EXPECT_EQ(boxen->shown().last().caption, QStringLiteral("Kurs eintragen"));
        EXPECT_EQ(boxen->shown().last().text, QStringLiteral("Kurzform"));
        EXPECT_EQ(Gespeichert().last(), QStringLiteral("8=MA1;4;9;MUE;;0;"));
        EXPECT_EQ(f.GridPlan->Cells(4, 9), QStringLiteral("MA1"));
        EXPECT_EQ(f.GridKurs->Cells(2, 1), QStringLiteral("5/3"));
        Aktion(f, "MenuKursEntfernen")->trigger();
        EXPECT_EQ(f.GridPlan->Cells(4, 9), QString());
        EXPECT_EQ(Gespeichert().size(), 8);

        f.GridPlan->SetCol(5);
        f.GridPlan->SetRow(10);
        // The rail action enters both courses into the current cell as entries 8 and 9. Removing a
        // single course does nothing on a cell holding two, and removing the rail takes out both.
        schiene->trigger();
        EXPECT_EQ(f.GridPlan->Cells(5, 10), QStringLiteral("DE2MA1"));
        EXPECT_EQ(Gespeichert().mid(8),
                  (QStringList{QStringLiteral("8=DE2;5;10;SCH;;0;"), QStringLiteral("9=MA1;5;10;MUE;;0;")}));
        Aktion(f, "MenuKursEntfernen")->trigger(); // two courses run together: nothing
        EXPECT_EQ(Gespeichert().size(), 10);
        Aktion(f, "MenuSchieneEntfernen")->trigger();
        EXPECT_EQ(f.GridPlan->Cells(5, 10), QString());
        EXPECT_EQ(Gespeichert().size(), 8);
    });
}

TEST_F(TimetableWindow, ImportThroughTheMenuShowsTheNewPlan) {
    // This builds an older archive whose plan "P" holds one entry pointing to lesson 5, and a
    // lesson table whose row 5 has teacher ABC and group MA1. The import turns these into MA1 on
    // day 2, hour 3, room R9, teacher ABC.
    MemTable unterricht(QStringLiteral("TvUnterricht"));
    for (const char* feld : {"Nummer", "Lehrer", "Fach", "Klasse1", "Gruppe"})
        unterricht.addColumn(QString::fromLatin1(feld), FieldKind::WideString, 20);
    const int r = unterricht.appendRow();
    const QStringList werte = {QStringLiteral("5"), QStringLiteral("ABC"), QStringLiteral("MA"), QStringLiteral("10"),
                               QStringLiteral("MA1")};
    for (int c = 0; c < werte.size(); ++c)
        unterricht.setText(r, c, werte.at(c));
    const QString archiv = QDir(PfadProjekte).filePath(QStringLiteral("Plan.tv5"));
    QFile datei(archiv);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write(older::buildArchive("Tv5-Archiv",
                                    {{"TvPlanablage.txt", older::rlePack("[P]\r\nPE1=5;2;3;R9;;0;0;0\r\n")},
                                     {"TvUnterricht.dat", older::rlePack(MemTableJson::SaveToStream(unterricht))}}));
    datei.close();
    // These replacements answer the two choice dialogs without showing them: the plan list returns
    // "P" and the selection dialog accepts.
    AuswahlDialogErsatz().ListenElement = [](const QString&, int, const TStringList&, QString& element) {
        element = QStringLiteral("P");
        return true;
    };
    AuswahlDialogErsatz().AuswahlDlg = [](TStringList&, TStringList&, const QString&) { return true; };
    Oeffnen([&](TFormSchuelerPlan& f) {
        // Cancelling the file prompt leaves the old plan in place.
        boxen->answerCancel();
        Aktion(f, "MenuImportV5")->trigger();
        EXPECT_EQ(f.GridPlan->Cells(1, 2), QStringLiteral("MA1DE2"));
        // The answers are consumed in order: the archive path and then OK, Yes, OK. pending()
        // being 0 shows each answer was asked for.
        boxen->answerText(archiv);
        boxen->answer(mrOk);
        boxen->answer(mrYes);
        boxen->answer(mrOk);
        Aktion(f, "MenuImportV5")->trigger();
        EXPECT_EQ(boxen->pending(), 0);
        EXPECT_EQ(f.GridPlan->Cells(2, 3), QStringLiteral("MA1"));
        EXPECT_EQ(f.GridPlan->Cells(1, 2), QString());
        EXPECT_EQ(f.GridKurs->Cells(3, 1), QStringLiteral("ABC"));
        EXPECT_EQ(f.LabelDatum->text(), QStringLiteral("Stand: 13.12.2026"));
    });
    EXPECT_EQ(Gespeichert(), (QStringList{QStringLiteral("Datum=13.12.2026"), QStringLiteral("1=MA1;2;3;ABC;R9;0;")}));
}

TEST_F(TimetableWindow, GeneralSettingsReloadCoursesAndPlan) {
    QString einstellungen;
    // The first step triggers MenuAllgemein, which opens the settings dialog that the second step
    // records and rejects. When it closes the window reloads courses and plan, so the teacher and
    // entry changed behind it appear, and the current student stays Zoe.
    Bedienen({[&](QDialog& d) {
                  TFormSchuelerPlan& f = Fenster(d);
                  Klick(f.SpeedButtonVor);
                  // Changed behind the window: seen only after the settings.
                  tRecSeKurs ph = (*KurseDatei->Arr.Kurse)[KurseDatei->Arr.Index(QStringLiteral("PH4"))];
                  ph.kKursleiter = "NEU";
                  KurseDatei->DatensatzSpeichern(ph);
                  m_ini->WriteString(PlanSektion(), QStringLiteral("8"), QStringLiteral("PH4;5;6;NEU;;0;"));
                  EXPECT_EQ(f.GridKurs->Cells(3, 1), QStringLiteral("BEC"));
                  Aktion(f, "MenuAllgemein")->trigger();
                  EXPECT_EQ(f.GridKurs->Cells(3, 1), QStringLiteral("NEU"));
                  EXPECT_EQ(f.GridPlan->Cells(5, 6), QStringLiteral("PH4"));
                  EXPECT_EQ(f.LabelName->text(), QStringLiteral("Zander, Zoe"));
                  boxen->answer(mrOk);
                  // No manual is present, so Hilfe shows the not-found message that is queued to
                  // be answered with OK.
                  Aktion(f, "MenuHilfe")->trigger();
                  EXPECT_TRUE(
                      boxen->shownTexts().last().startsWith(QStringLiteral("Das Handbuch wurde nicht gefunden")));
                  d.reject();
              },
              [&](QDialog& d) {
                  einstellungen = d.objectName();
                  d.reject();
              }});
    SchuelerPlaeneAufrufen();
    EXPECT_EQ(einstellungen, QStringLiteral("FormEinstell"));
}

TEST_F(TimetableWindow, PrintItemsNameTheCurrentStudent) {
    QStringList gedruckt;
    // The hook replaces printing and records each call's list name and first text, which must be
    // the current student.
    DrucklisteAufrufenHook = [&](const QString& name, const QString& t1, const QString&, const QString&, const QString&,
                                 const QString&) { gedruckt << name << t1; };
    Oeffnen([&](TFormSchuelerPlan& f) {
        Klick(f.SpeedButtonLetzter);
        Aktion(f, "MenuEinzelplaene")->trigger();
        Aktion(f, "MenuGesamtplan")->trigger();
    });
    EXPECT_EQ(gedruckt,
              (QStringList{QStringLiteral("Stundenplan Schüler (Einzelplan)"), QStringLiteral("Zander, Zoe"),
                           QStringLiteral("Stundenplan Schüler (Gesamtplan)"), QStringLiteral("Zander, Zoe")}));
}

TEST_F(TimetableWindow, PrintItemsAreDisabledWithoutPrintLists) {
    Oeffnen([&](TFormSchuelerPlan& f) {
        // With the fixture's data, both print items start disabled.
        EXPECT_FALSE(Aktion(f, "MenuEinzelplaene")->isEnabled());
        EXPECT_FALSE(Aktion(f, "MenuGesamtplan")->isEnabled());
    });
}

} // namespace
