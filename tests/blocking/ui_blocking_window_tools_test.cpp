// The blocking window's tools: direct placement, course filling, the take-over
// buttons, the check buttons and the course list, driven as a user would.
#include "tests/blocking/blocking_window_fixture.h"

#include "blocking/course_automatic_store.h"
#include "blocking/ui/blocking_statistics_window.h"
#include "blocking/ui/course_filling_window.h"
#include "blocking/ui/direct_choice_popup.h"
#include "foundation/ui/uni_grid.h"
#include "foundation/view/display_settings.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>

namespace {

class BlockingWindowTools : public BlockingWindow {
protected:
    void TearDown() override {
        andereFenster = nullptr;
        AnzeigeDpiSetzen(96);
        BlockingWindow::TearDown();
    }
    // A right press on slot z of rail s after making it current.
    static void rechtsDruecken(int s, int z) {
        schieneWaehlen(s, z);
        TSeGrid* grid = SchienenGrids[s];
        QTest::mousePress(grid->viewport(), Qt::RightButton, {}, grid->CellRect(1, z).ToQRect().center());
    }
    // The course's column made current in the course grid.
    static void kursWaehlen(TManuelleBlockungDlg& form, const QString& kurs) {
        form.GridKurse->setFocus();
        form.GridKurse->FocusCell(KursIndex(kurs), 1);
        ASSERT_EQ(form.GridKurse->Col(), KursIndex(kurs));
    }
    // The next windows the blocking window opens must be of type T; `aktion` drives them,
    // one still open is cancelled.
    template <class T> void anderesFenster(const std::function<void(T&)>& aktion) {
        andereFenster = [aktion](QDialog& dialog) {
            auto* f = qobject_cast<T*>(&dialog);
            EXPECT_NE(f, nullptr) << dialog.metaObject()->className();
            if (!f)
                return int(QDialog::Rejected);
            dialog.show();
            QCoreApplication::processEvents();
            aktion(*f);
            if (dialog.isVisible())
                dialog.reject();
            return dialog.result();
        };
    }
    static int kursVon(int schueler, int slot) { return Blockung->VertSchueler[schueler].vwKurs[slot]; }
    // The row of a grid whose column c begins with aName; 0 when none.
    static int zeileVon(TSeGrid* grid, int c, const QString& aName) {
        for (int r = grid->FixedRows(); r < grid->RowCount(); ++r)
            if (grid->Cells(c, r).startsWith(aName))
                return r;
        return 0;
    }
};

// Direct placement offers exactly the courses with hours left that collide with no
// course of the rail, and places the chosen one with all its remaining hours.
TEST_F(BlockingWindowTools, DirectPlacementListsCoursesWithHoursLeftAndNoCollision) {
    jg.schuelerNeu(QStringLiteral("Cara"), {{"D", "D1"}, {"E", "E3"}}); // E3 collides with rail 1
    jg.tabellenFuellen();
    QList<QStringList> angeboten;
    QString waehlen;
    anderesFenster<TFormAuswahlDirekt>([&](TFormAuswahlDirekt& popup) {
        QStringList liste;
        for (int r = 0; r < popup.GridAuswahl->RowCount(); ++r)
            if (!popup.GridAuswahl->Cells(0, r).isEmpty())
                liste << popup.GridAuswahl->Cells(0, r);
        angeboten << liste;
        const qsizetype z = liste.indexOf(waehlen);
        if (z >= 0) {
            popup.GridAuswahl->FocusCell(0, int(z));
            QTest::keyClick(popup.GridAuswahl, Qt::Key_Return);
        } else {
            QTest::keyClick(popup.GridAuswahl, Qt::Key_Escape);
        }
    });
    oeffnen([&](TManuelleBlockungDlg& form) {
        waehlen = QStringLiteral("E2");
        rechtsDruecken(1, 2);
        EXPECT_FALSE(form.PopupMenu1->isVisible()) << "an empty slot places directly";
        EXPECT_EQ(SchienenGrids[1]->Cells(1, 2), QStringLiteral("E2"));
        EXPECT_EQ(SchienenGrids[1]->Cells(0, 2), QStringLiteral("2"));
        EXPECT_EQ(Blockung->VertSchienen[1].vsKurs[2], KursIndex(QStringLiteral("E2")));
        EXPECT_EQ(form.GridKurse->Cells(KursIndex(QStringLiteral("E2")), 2), QStringLiteral("0/2"));

        // E2 has no hours left now; Escape places nothing.
        waehlen.clear();
        rechtsDruecken(3, 1);
        EXPECT_TRUE(SchienenGrids[3]->Cells(1, 1).isEmpty());
        EXPECT_EQ(Blockung->VertSchienen[3].vsKursanzahl, 0);
        dialogs->answer(mrNo);
        schliessen(form);
    });
    EXPECT_EQ(angeboten, (QList<QStringList>{{"E2"}, {"E3"}}));
}

// "K&urs füllen" assigns the course to the choosers of its subject (of the class
// given, or all) who are in none of its rails yet.
TEST_F(BlockingWindowTools, CourseFillingAssignsFreeChoosersOfTheClass) {
    jg.schiene(1, {{"D1", 2}, {"E3", 2}});
    const int bob = 2;
    const int cara = jg.schuelerNeu(QStringLiteral("Cara"), {{"D", ""}, {"E", ""}}, QStringLiteral("10b"));
    const int dora = jg.schuelerNeu(QStringLiteral("Dora"), {{"D", ""}, {"E", "E3"}}); // busy in rail 1
    jg.tabellenFuellen();
    oeffnen([&](TManuelleBlockungDlg& form) {
        const int d1 = KursIndex(QStringLiteral("D1"));
        kursWaehlen(form, QStringLiteral("D1"));
        QAction* fuellen = form.Aktion(QStringLiteral("MenuKursFuellen"));
        EXPECT_EQ(fuellen->text(), QStringLiteral("K&urs füllen"));
        struct Fall {
            const char* name;
            int eingabe;        // answer of the input box
            const char* klasse; // typed
            int warnung;        // answer of the warning; 0: not shown
            int zugeteilt;      // -1: no information
            int bob, cara, dora;
        };
        const Fall faelle[] = {
            {"input cancelled", mrCancel, "", 0, -1, 0, 0, 0},
            {"warning cancelled", mrOk, "10a", mrCancel, -1, 0, 0, 0},
            {"class 10a", mrOk, "10a", mrOk, 1, d1, 0, 0},
            {"every class", mrOk, "", mrOk, 1, d1, d1, 0},
            {"nobody left", mrOk, "", mrOk, 0, d1, d1, 0},
        };
        for (const Fall& fall : faelle) {
            SCOPED_TRACE(fall.name);
            dialogs.get() = ScriptedDialogs();
            dialogs->answer(fall.eingabe, QString::fromUtf8(fall.klasse));
            if (fall.warnung)
                dialogs->answer(fall.warnung);
            if (fall.zugeteilt >= 0)
                dialogs->answer(mrOk);
            fuellen->trigger();
            QStringList erwartet;
            if (fall.warnung)
                erwartet << QStringLiteral("Kurs D1 wird mit allen Schülern der Fachwahl gefüllt.\n\r"
                                           "Dabei werden Schienenkollisionen berücksichtigt.");
            if (fall.zugeteilt >= 0)
                erwartet << QStringLiteral("Es wurden %1 Schüler zugeteilt.").arg(fall.zugeteilt);
            EXPECT_EQ(dialogs->shownTexts().mid(1), erwartet);
            EXPECT_EQ(dialogs->shown().first().caption, QStringLiteral("Kurs füllen"));
            EXPECT_EQ(kursVon(bob, 1), fall.bob);
            EXPECT_EQ(kursVon(cara, 1), fall.cara);
            EXPECT_EQ(kursVon(dora, 1), fall.dora);
        }
        EXPECT_EQ(form.GridScKurse->Cells(5, zeileVon(form.GridScKurse, 1, QStringLiteral("Cara"))),
                  QStringLiteral("D1"));
        dialogs.get() = ScriptedDialogs();
        dialogs->answer(mrNo);
        schliessen(form);
    });
}

// "Kurs füllen anzeigen" opens the course-filling window on the current course: OK
// keeps what was added there, Cancel nothing.
TEST_F(BlockingWindowTools, ShowCourseFillingKeepsChangesOnlyOnOk) {
    const int bob = 2;
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok);
        QString kurs;
        anderesFenster<TFormKursfuellen>([&](TFormKursfuellen& f) {
            kurs = f.LabelKursKurzform->text();
            const int r = zeileVon(f.GridSchueler, 1, QStringLiteral("Bob"));
            EXPECT_GT(r, 0);
            QTest::mouseClick(f.GridSchueler->viewport(), Qt::LeftButton, {},
                              f.GridSchueler->CellRect(1, r).ToQRect().center());
            QTest::mouseClick(f.BitBtnHinzufuegen, Qt::LeftButton);
            QTest::mouseClick(ok ? f.ButtonOK : f.ButtonAbbrechen, Qt::LeftButton);
        });
        oeffnen([&](TManuelleBlockungDlg& form) {
            kursWaehlen(form, QStringLiteral("D1"));
            form.Aktion(QStringLiteral("MenuKursFuellenAnzeigen"))->trigger();
            EXPECT_TRUE(kurs.contains(QStringLiteral("D1"))) << kurs.toStdString();
            EXPECT_EQ(kursVon(bob, 1), ok ? KursIndex(QStringLiteral("D1")) : 0);
            EXPECT_EQ(form.GridScKurse->Cells(5, zeileVon(form.GridScKurse, 1, QStringLiteral("Bob"))),
                      ok ? QStringLiteral("D1") : QString());
            dialogs->answer(mrNo);
            schliessen(form);
        });
    }
}

// The take-over buttons: 1 to 10 the stored distributions, 0 the one before the run;
// a number beyond the stored ones does nothing.
TEST_F(BlockingWindowTools, TakeOverButtonsApplyTheStoredDistribution) {
    oeffnen([&](TManuelleBlockungDlg& form) {
        const int e3 = KursIndex(QStringLiteral("E3"));
        // Nothing stored: no button does anything.
        for (int n = 0; n <= MaxVerteilungen; ++n)
            form.Aktion(QStringLiteral("ButtonVerteilung%1").arg(n))->trigger();
        EXPECT_TRUE(dialogs->shownTexts().isEmpty());

        // Stored: 0 the start, 1 with E3 in rail 3, 2 with E3 in rail 4.
        AusgangsverteilungSpeichern();
        ziehen(form, 4, 3);
        VerteilungKopieren(Blockung->Verteilungsspeicher[1], Blockung->Verteilung);
        VerteilungUebernehmen(0);
        ziehen(form, 4, 4);
        VerteilungKopieren(Blockung->Verteilungsspeicher[2], Blockung->Verteilung);
        Blockung->AnzVerteilungen = 2;

        struct Fall {
            int knopf;
            int antwort; // 0: no box
            int schiene; // rail holding E3 afterwards; 0: none
        };
        const Fall faelle[] = {{1, mrOk, 3}, {2, mrCancel, 3}, {2, mrOk, 4}, {3, 0, 4}, {10, 0, 4}, {0, mrOk, 0}};
        QStringList erwartet;
        for (const Fall& fall : faelle) {
            SCOPED_TRACE(fall.knopf);
            if (fall.antwort) {
                dialogs->answer(fall.antwort);
                erwartet << (fall.knopf == 0 ? QStringLiteral("Ausgangsverteilung wird übernommen.")
                                             : QStringLiteral("Verteilung Nummer %1 wird übernommen.").arg(fall.knopf));
            }
            form.Aktion(QStringLiteral("ButtonVerteilung%1").arg(fall.knopf))->trigger();
            for (int s = 3; s <= 4; ++s) {
                EXPECT_EQ(Blockung->VertSchienen[s].vsKurs[1] == e3, s == fall.schiene) << s;
                EXPECT_EQ(SchienenGrids[s]->Cells(1, 1) == QStringLiteral("E3"), s == fall.schiene) << s;
            }
            EXPECT_EQ(form.GridKurse->Cells(e3, 2), fall.schiene ? QStringLiteral("0/2") : QStringLiteral("2/2"));
        }
        EXPECT_EQ(dialogs->shownTexts(), erwartet);
        dialogs->answer(mrNo);
        schliessen(form);
    });
}

// "P" checks the courses and the assignments, "PM" the courses' features too; both
// only report.
TEST_F(BlockingWindowTools, CheckButtonsReportWithoutChangingTheDistribution) {
    for (int k = 1; k <= jg.anzKurse; ++k)
        if (const QString kurz = (*jg.kurse)[k].kKurzform.toString(); kurz == "D1" || kurz == "E3")
            (*jg.kurse)[k].kKursleiter = QStringLiteral("MEI");
    jg.schiene(1, {{"D1", 2}, {"E3", 2}});
    (*jg.schueler)[1].sKurs[2] = QStringLiteral("E3"); // Anna twice in rail 1
    jg.tabellenFuellen();
    oeffnen([&](TManuelleBlockungDlg& form) {
        const auto vorher = std::make_unique<tVerteilung>();
        VerteilungKopieren(*vorher, Blockung->Verteilung);
        struct Fall {
            const char* knopf;
            QStringList meldungen;
        };
        const Fall faelle[] = {
            {"ButtonAufteilbarkeit",
             {"Lehrer MEI mehrmals auf Schiene 1", "Schüler Nr.1: Anna, Vorname mehrmals in Schiene 1."}},
            {"ButtonAufteilbarkeitMerkmale",
             {"Keine Fehler gefunden.", "Schüler Nr.1: Anna, Vorname mehrmals in Schiene 1."}},
        };
        for (const Fall& fall : faelle) {
            SCOPED_TRACE(fall.knopf);
            dialogs.get() = ScriptedDialogs();
            for (qsizetype n = 0; n < fall.meldungen.size(); ++n)
                dialogs->answer(mrOk);
            form.Aktion(QString::fromUtf8(fall.knopf))->trigger();
            EXPECT_EQ(dialogs->shownTexts(), fall.meldungen);
            EXPECT_TRUE(VerteilungGleich(Blockung->Verteilung, *vorher));
        }
        dialogs.get() = ScriptedDialogs();
        dialogs->answer(mrNo);
        schliessen(form);
    });
}

// "Kursliste anzeigen" opens the statistics on the course list of the current course.
TEST_F(BlockingWindowTools, CourseListShowsTheCurrentCourse) {
    QStringList gezeigt;
    anderesFenster<TFormStatistik>([&](TFormStatistik& f) {
        gezeigt << QStringLiteral("%1 %2").arg(f.TabSet->currentIndex()).arg(f.ComboKurs->currentText());
    });
    oeffnen([&](TManuelleBlockungDlg& form) {
        QAction* liste = form.Aktion(QStringLiteral("ButtonKursliste"));
        EXPECT_EQ(liste->toolTip(), QStringLiteral("Kursliste anzeigen"));
        kursWaehlen(form, QStringLiteral("E1"));
        liste->trigger();
        kursWaehlen(form, QStringLiteral("D1"));
        liste->trigger();
        dialogs->answer(mrNo);
        schliessen(form);
    });
    EXPECT_EQ(gezeigt, (QStringList{"2 E1", "2 D1"}));
}

// Resizing keeps the scroll buttons at the rail area's right edge with the margin of
// the window's density, and shows as many whole rails as fit left of them.
TEST_F(BlockingWindowTools, ResizeKeepsTheMarginsAt96And144Ppi) {
    struct Fall {
        int dpi;
        int rand; // pixels between the buttons and the area's edge and between the buttons
    };
    for (const Fall& fall : {Fall{96, 2}, Fall{144, 3}}) {
        SCOPED_TRACE(fall.dpi);
        AnzeigeDpiSetzen(fall.dpi);
        ini.WriteInteger(QStringLiteral("Einstellungen"), QStringLiteral("BlockungAnzeigeSchienen"), 20);
        oeffnen([&](TManuelleBlockungDlg& form) {
            EXPECT_EQ(form.CurrentPPI(), fall.dpi);
            int vorher = 0;
            for (const int breite : {700, 1000, 1400}) {
                SCOPED_TRACE(breite);
                form.resize(breite, 700);
                QCoreApplication::processEvents();
                const QRect b1 = form.BitBtn1->geometry();
                const QRect b2 = form.BitBtn2->geometry();
                EXPECT_EQ(b1.right() + 1, form.GroupSchienen->width() - fall.rand);
                EXPECT_EQ(b2.x(), b1.x());
                EXPECT_EQ(b2.y(), b1.bottom() + 1 + fall.rand);
                int sichtbar = 0;
                for (int s = 1; s <= MaxBlockSchienen; ++s) {
                    if (!SchienenGrids[s]->isVisible())
                        continue;
                    ++sichtbar;
                    EXPECT_LE(SchienenGrids[s]->geometry().right(), b1.x()) << s;
                }
                EXPECT_EQ(sichtbar, AnzSichtbareSchienen);
                EXPECT_GE(sichtbar, vorher) << "a wider window shows no fewer rails";
                vorher = sichtbar;
            }
            EXPECT_GT(vorher, 1);
            dialogs->answer(mrNo);
            schliessen(form);
        });
    }
}

} // namespace
