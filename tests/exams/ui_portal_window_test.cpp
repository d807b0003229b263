/*
 * Drives the portal evaluation window through its course-data hook. For each run, the fixture's
 * working copies of subjects, classes and students are copied into the year group's files. A
 * scripted two-list chooser then confirms the students offered, and a scripted step works the
 * window until it closes. ScriptedWindows serves modal dialogs in the order given, so Starten
 * scripts the chooser first, then the window, then one step per list display opened. TearDown
 * fails if a scripted window was never shown. Tests check counts, results, colours, the
 * Schulportal ini section, the hints and export buttons, the statistics pages and Enter on focused
 * buttons.
 */
#include "courseapp/core/year_group_change_watch.h"
#include "coursedata/exam_settings_store.h"
#include "coursedata/file_objects.h"
#include "exams/ui/exam_hooks.h"
#include "exams/ui/list_display.h"
#include "exams/ui/portal_window.h"
#include "foundation/files/paths.h"
#include "foundation/ui/layout_helpers.h"
#include "foundation/ui/se_grid.h"
#include "foundation/ui/two_list_choice_dialog.h"
#include "tests/exams/portal_fixture.h"
#include "tests/support/button_keys.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/scripted_windows.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdio>

namespace {

// The evaluation entered through the course data's hook over year-group files
// filled from the fixture's working copies.
class PortalWindow : public PortalTest {
protected:
    void SetUp() override {
        PortalTest::SetUp();
        // Hooks go in after the base fixture is set up and are removed first in TearDown.
        PruefungsplanungHooksInstallieren();
        SetUpDaten();
    }
    // Builds the working copies: two students in 9a, and two in 10a with written and oral
    // examinations. Emil in 10a is marked with no examination, and Real in 9a has sBildungsgangHS
    // cleared and is left out of the offer.
    static void SetUpDaten() {
        Fach("D", 12);
        Fach("M", 4);
        Fach("EN", 14);
        Fach("GE", 1);
        Klasse("9a", 9);
        Klasse("10a", 10);
        const int anna = Schueler("Anna", "9a", "w");
        Schriftlich(anna, 1, "D", 2, 3);
        Muendlich(anna, 1, "GE");
        const int bert = Schueler("Bert", "9a", "m");
        Schriftlich(bert, 1, "D", 1, 3);
        Schriftlich(bert, 2, "M", 4, 4);
        const int carl = Schueler("Carl", "10a", "m");
        // Carl's German has the arguments 3 and 2, which appear on the statistics page as the male
        // entry for Prüfung 3, Jahr 2.
        Schriftlich(carl, 1, "D", 3, 2);
        Schriftlich(carl, 2, "M", 2, 2);
        Muendlich(carl, 1, "EN");       // dropped in state 13
        Muendlich(carl, 2, "GE", true); // additional: stays
        const int dora = Schueler("Dora", "10a", "w");
        Schriftlich(dora, 1, "D", 2, 2);
        Muendlich(dora, 1, "GE");
        S(Schueler("Emil", "10a", "m")).sKeinePruefung = true;
        S(Schueler("Real", "9a", "w")).sBildungsgangHS = false; // not offered
    }
    void TearDown() override {
        PruefungsplanungHooksEntfernen();
        EXPECT_TRUE(m_fenster.allShown()) << "a scripted window was not shown";
        PortalTest::TearDown();
    }

    // Moves the working copies into the year group's files.
    static void Uebertragen() {
        // Only the counted 1-based entries are copied; slots beyond each count keep whatever they
        // held.
        const tSchulportalDaten& w = d();
        FaecherDatei->Arr.AnzFaecher = w.Faecher.AnzFaecher;
        for (int i = 1; i <= w.Faecher.AnzFaecher; ++i)
            (*FaecherDatei->Arr.Faecher)[i] = (*w.Faecher.Faecher)[i];
        KlassenDatei->Arr.AnzKlassen = w.Klassen.AnzKlassen;
        for (int i = 1; i <= w.Klassen.AnzKlassen; ++i)
            (*KlassenDatei->Arr.Klassen)[i] = (*w.Klassen.Klassen)[i];
        SchuelerDatei->Arr.AnzSchueler = w.Schueler.AnzSchueler;
        for (int i = 1; i <= w.Schueler.AnzSchueler; ++i)
            (*SchuelerDatei->Arr.Schueler)[i] = (*w.Schueler.Schueler)[i];
    }

    using Schritt = std::function<void(TFormSchulportal&)>;
    // The choice confirmed as offered, then the window driven by aSchritt, which
    // closes it; aListen list displays opened from it are recorded and closed.
    bool Starten(Schritt aSchritt, int aListen = 0) {
        // Every start copies afresh, so changes a test makes through d() or S() reach the files.
        Uebertragen();
        // Records the chooser's prefilled chosen list and title, then lets m_auswahl decide how it
        // closes.
        const ScriptedWindows::Step auswahl = [this](QDialog& dlg) {
            auto& a = dynamic_cast<TZweiListenAuswahl&>(dlg);
            m_angeboten.clear();
            for (int i = 0; i < a.DstList->count(); ++i)
                m_angeboten << a.DstList->item(i)->text();
            m_titel = a.windowTitle();
            m_auswahl(a);
        };
        const ScriptedWindows::Step fenster = [aSchritt](QDialog& dlg) {
            aSchritt(dynamic_cast<TFormSchulportal&>(dlg));
        };
        // Any nonzero aListen scripts exactly four list steps.
        if (aListen == 0)
            m_fenster.script({auswahl, fenster});
        else
            m_fenster.script({auswahl, fenster, ListeSchritt(), ListeSchritt(), ListeSchritt(), ListeSchritt()});
        // Returns false when the choice is cancelled or left empty.
        return PruefungsauswertungStarten();
    }

    static QLineEdit* Edit(TFormSchulportal& f, const QString& aName) { return f.findChild<QLineEdit*>(aName); }
    static void Klicken(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(3, 3)); }
    static void ZelleKlicken(TSeGrid* g, int c, int r) {
        // Clicks the centre of the cell's rectangle in viewport coordinates.
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->CellRect(c, r).ToQRect().center());
    }
    // A list display step that records title and lines and closes it.
    ScriptedWindows::Step ListeSchritt() {
        return [this](QDialog& dlg) {
            auto& l = dynamic_cast<TFormAnzeigeListe&>(dlg);
            // Record format: title, then each line, all joined by " | ".
            m_listen << (l.windowTitle() + QStringLiteral(" | ") + l.Zeilen().join(QStringLiteral(" | ")));
            l.accept();
        };
    }

    // By default the prefilled choice is accepted unchanged.
    std::function<void(TZweiListenAuswahl&)> m_auswahl = [](TZweiListenAuswahl& a) { a.OKBtn->click(); };
    QStringList m_angeboten;
    QString m_titel;
    QStringList m_listen;
    ScopedDialogs dialoge;
    ScriptedWindows m_fenster{ScriptedWindows::Options{false, false, false}};
};

TEST_F(PortalWindow, CancelledOrEmptyChoiceShowsNoWindow) {
    const struct {
        const char* name;
        std::function<void(TZweiListenAuswahl&)> auswahl;
    } faelle[] = {
        {"abgebrochen", [](TZweiListenAuswahl& a) { a.CancelBtn->click(); }},
        {"leer",
         [](TZweiListenAuswahl& a) {
             // ExAllBtn empties the chosen list before OK.
             a.ExAllBtn->click();
             a.OKBtn->click();
         }},
    };
    Uebertragen(); // the entry frees the working copies
    JahrgangStandMerken();
    dialoge->answer(mrOk); // "Es wurde nichts ausgewählt." of the empty choice
    for (const auto& fall : faelle) {
        m_auswahl = fall.auswahl;
        // Only the chooser is scripted, since the window must not appear in either case.
        m_fenster.script({[this](QDialog& dlg) { m_auswahl(dynamic_cast<TZweiListenAuswahl&>(dlg)); }});
        EXPECT_FALSE(PruefungsauswertungStarten()) << fall.name;
        EXPECT_TRUE(m_fenster.allShown()) << fall.name;
        // Neither case writes any ini section or changes the year group.
        EXPECT_TRUE(JahrgangIni->ReadSections().isEmpty()) << fall.name;
        EXPECT_FALSE(JahrgangUngespeichert()) << fall.name;
    }
    // The single queued answer is used by the empty case only.
    EXPECT_EQ(dialoge->pending(), 0);
}

TEST_F(PortalWindow, OpensOnTheFirstPageWithCountsResultsAndChecks) {
    // Seeds one stored results value before opening, which feeds the grade 9 result rows checked
    // below.
    JahrgangIni->WriteString(QStringLiteral("Schulportal"), QStringLiteral("Ergebnisse921"), QStringLiteral("2"));
    JahrgangStandMerken();
    EXPECT_TRUE(Starten([](TFormSchulportal& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Prüfungsauswertung Schulportal Sachsen"));
        EXPECT_EQ(f.PageControl->currentIndex(), 0);
        QStringList seiten;
        for (int i = 0; i < f.PageControl->count(); ++i)
            seiten << f.PageControl->tabText(i);
        EXPECT_EQ(seiten, Liste({"Informationen", "Schülerzahlen", "BLF schr.", "BLF mdl.", "BLF Ergebnisse",
                                 "Prüfung schr.", "Prüfung mdl.", "Prüfung Ergebnisse"}));
        EXPECT_EQ(f.EditSchuljahr->text(), QStringLiteral("2026")); // the fake clock's year
        // Grade 10 has three offered students, one of them Emil without an examination.
        EXPECT_EQ(Edit(f, QStringLiteral("EditSchuelerzahl10Gesamt"))->text(), QStringLiteral("3"));
        EXPECT_EQ(Edit(f, QStringLiteral("EditSchuelerzahl10Nicht"))->text(), QStringLiteral("1"));
        EXPECT_EQ(Edit(f, QStringLiteral("EditSchuelerzahl9RSGesamt"))->text(), QStringLiteral("0"));
        // Row 1 of grade 9 and the pending row, from the stored first-term count.
        EXPECT_EQ(Edit(f, QStringLiteral("EditErgebnis9Anzahl0Zeile1"))->text(), QStringLiteral("2"));
        // Shares use a comma decimal separator and two places.
        EXPECT_EQ(Edit(f, QStringLiteral("EditErgebnis9Anteil1Zeile1"))->text(), QStringLiteral("50,00 %"));
        EXPECT_EQ(Edit(f, QStringLiteral("EditErgebnis9Anzahl1Zeile5"))->text(), QStringLiteral("-1"));
        // Some count fields are computed and read-only, and others can be typed into.
        EXPECT_TRUE(Edit(f, QStringLiteral("EditErgebnis9Anzahl0Zeile2"))->isReadOnly());
        EXPECT_FALSE(Edit(f, QStringLiteral("EditErgebnis9Anzahl2Zeile2"))->isReadOnly());
        EXPECT_TRUE(Edit(f, QStringLiteral("EditErgebnis9Anzahl2Zeile5"))->isReadOnly());
        // Typing a count recomputes at once.
        QLineEdit* w = Edit(f, QStringLiteral("EditErgebnis10Anzahl2Zeile3"));
        w->clear();
        QTest::keyClicks(w, QStringLiteral("1"));
        EXPECT_EQ(Edit(f, QStringLiteral("EditErgebnis10Anzahl2Zeile4"))->text(), QStringLiteral("0"));
        EXPECT_EQ(Edit(f, QStringLiteral("EditErgebnis10Anzahl0Zeile3"))->text(), QStringLiteral("1"));
        EXPECT_EQ(Edit(f, QStringLiteral("EditErgebnis10Anteil2Zeile3"))->text(), QStringLiteral("100,00 %"));
        // Carl's regular oral English is dropped: a missing oral subject in grade 10.
        EXPECT_EQ(f.findChild<QLabel*>(QStringLiteral("LabelPr10MFachFehlend"))->text(), QStringLiteral("1"));
        EXPECT_EQ(f.findChild<QLabel*>(QStringLiteral("LabelPr9MFachFehlend"))->text(), QStringLiteral("3"));
        EXPECT_EQ(f.findChild<QLabel*>(QStringLiteral("LabelPr10SFachFalsch"))->text(), QStringLiteral("0"));
        EXPECT_EQ(f.Blf.ComboBoxFach->count(), 2);
        // The nonzero missing count is drawn in the red style.
        EXPECT_EQ(LabelFarbe(f.findChild<QLabel*>(QStringLiteral("LabelPr9MFachFehlend"))), StilRot(&f));
        EXPECT_EQ(LabelFarbe(f.findChild<QLabel*>(QStringLiteral("LabelPr9SFachFalsch"))), clBlack);
        // The field colours as painted.
        const struct {
            const char* feld;
            QColor farbe;
        } farben[] = {{"EditDisch", QColor(0xFF, 0xFF, 0xCC)},
                      {"EditSchuelerzahl9HSm", QColor(0xD9, 0xEB, 0xFF)},
                      {"EditErgebnis9Anzahl0Zeile2", QColor(0xD9, 0xEB, 0xFF)},
                      {"EditErgebnis9Anzahl1Zeile2", QColor(0x97, 0xC9, 0xFF)},
                      {"EditErgebnis10Anzahl2Zeile6", QColor(0xFF, 0xC1, 0xC1)}};
        for (const auto& fall : farben) {
            QLineEdit* e = Edit(f, QString::fromLatin1(fall.feld));
            // Each field is sized the same before grabbing, so pixel (5, 12) lies inside its
            // painted background.
            e->resize(80, 24);
            EXPECT_EQ(e->grab().toImage().pixelColor(5, 12), fall.farbe) << fall.feld;
        }
        f.ButtonBeenden->click();
    }));
    // The offer is sorted as text, so 10a comes before 9a.
    EXPECT_EQ(m_titel, QStringLiteral("Auswahl..."));
    EXPECT_EQ(m_angeboten,
              Liste({"10a, Carl, Max", "10a, Dora, Max", "10a, Emil, Max", "9a, Anna, Max", "9a, Bert, Max"}));
    EXPECT_EQ(JahrgangIni->ReadString(QStringLiteral("Schulportal"), QStringLiteral("Ergebnisse1032"), {}),
              QStringLiteral("1"));
    // The stored results mark the year group as changed.
    EXPECT_TRUE(JahrgangUngespeichert());
}

TEST_F(PortalWindow, TakeOverWritesTheSectionAndTheCloseBoxDoesToo) {
    EXPECT_TRUE(Starten([](TFormSchulportal& f) {
        f.EditDisch->setText(QStringLiteral("4711"));
        // Take over writes the section at once, with these three entries first.
        f.ButtonUebernehmen->click();
        EXPECT_EQ(JahrgangIni->ReadSectionValues(QStringLiteral("Schulportal")).mid(0, 3),
                  Liste({"Disch=4711", "Schuljahr=2026", "Ergebnisse921=0"}));
        // The close box writes too, so the later year edit reaches the ini.
        f.EditSchuljahr->setText(QStringLiteral("2027"));
        f.close();
    }));
    EXPECT_EQ(JahrgangIni->ReadString(QStringLiteral("Schulportal"), QStringLiteral("Schuljahr"), {}),
              QStringLiteral("2027"));
    // A full write leaves 20 entries in the section.
    EXPECT_EQ(JahrgangIni->ReadSectionValues(QStringLiteral("Schulportal")).size(), 20);
}

TEST_F(PortalWindow, OnlyAnEmptyGradeTenListIsReportedAndTheWindowOpens) {
    for (int stufe : {9, 10}) {
        // Clears every written subject of the students in the current grade.
        for (int i = 1; i <= d().Schueler.AnzSchueler; ++i) {
            if (S(i).sKlasse.toString().startsWith(QString::number(stufe))) {
                for (int slot = 1; slot <= 4; ++slot)
                    S(i).sPrSFach[slot] = QString();
            }
        }
        // Only the grade 10 run reports an empty list, so one OK is queued only then.
        if (stufe == 10)
            dialoge->answer(mrOk);
        EXPECT_TRUE(Starten([stufe](TFormSchulportal& f) {
            EXPECT_EQ(f.Seite(stufe).ComboBoxFach->count(), 0);
            EXPECT_EQ(f.Seite(stufe).GridMatrix->Cells(2, 1), QString());
            f.ButtonBeenden->click();
        })) << stufe;
        EXPECT_EQ(dialoge->shownTexts(),
                  stufe == 10 ? QStringList{QStringLiteral("Keine Prüfungsfächer vorhanden.")} : QStringList{});
        // Restores the fixture's copies and data after this run's clearing, for the next grade.
        SchulportalDatenAnlegen(); // the fixture's copies for the next round
        SetUpDaten();
    }
}

TEST_F(PortalWindow, HintsAndTheExportButton) {
    // OK for the missing key message, Cancel for the save dialog.
    dialoge->answer(mrOk);
    dialoge->answerCancel();
    EXPECT_TRUE(Starten([](TFormSchulportal& f) {
        // Hints opens a text file through the shell, which is the only shell call recorded.
        f.ButtonHinweise->click();
        f.ButtonSchulportal->click(); // no key yet
        EXPECT_FALSE(JahrgangIni->SectionExists(QStringLiteral("Schulportal")));
        f.EditDisch->setText(QStringLiteral("0815"));
        f.ButtonSchulportal->click(); // the save dialog is cancelled
        // The key is in the section even though the save was cancelled.
        EXPECT_EQ(JahrgangIni->ReadString(QStringLiteral("Schulportal"), QStringLiteral("Disch"), {}),
                  QStringLiteral("0815"));
        f.ButtonBeenden->click();
    }));
    ASSERT_EQ(folder->shell.calls.size(), 1);
    EXPECT_EQ(folder->shell.calls[0].target, PfadInfoSe + QStringLiteral("/SeExportSchulportalSn.txt"));
    ASSERT_EQ(dialoge->shown().size(), 2);
    EXPECT_EQ(dialoge->shown()[0].text, QStringLiteral("Noch kein Dienststellenschlüssel eingetragen."));
    // The second recorded entry is the save dialog, with its proposed file name.
    EXPECT_EQ(dialoge->shown()[1].what, QStringLiteral("save"));
    EXPECT_EQ(dialoge->shown()[1].fileName, QStringLiteral("ExportPa.xml"));
}

TEST_F(PortalWindow, StatisticsPagesMoveRedrawAndList) {
    EXPECT_TRUE(Starten(
        [this](TFormSchulportal& f) {
            tSchulportalStatistikSeite& s = f.Pruefung;
            // The examination page opens on its first subject, D.
            EXPECT_EQ(s.ComboBoxFach->currentText(), QStringLiteral("D"));
            EXPECT_EQ(s.GridMatrix->Cells(3, 5), QStringLiteral("1")); // male, P 3, J 2
            s.ButtonVoriges->click();                                  // nowhere to move
            EXPECT_EQ(s.ComboBoxFach->currentIndex(), 0);
            // Moving to the last subject shows M, with Carl's single entry counted.
            s.ButtonLetztes->click();
            EXPECT_EQ(s.ComboBoxFach->currentText(), QStringLiteral("M"));
            EXPECT_EQ(s.GridMatrix->Cells(3, 3), QStringLiteral("1"));
            EXPECT_EQ(s.GridTeilnehmer->Cells(1, 1), QStringLiteral("1"));
            s.ButtonErstes->click();
            EXPECT_EQ(s.ComboBoxFach->currentText(), QStringLiteral("D"));
            // RadioNach drops the D cell to 0 and RadioAlle brings it back.
            s.RadioNach->click();
            EXPECT_EQ(s.GridMatrix->Cells(3, 5), QStringLiteral("0"));
            s.RadioAlle->click();
            EXPECT_EQ(s.GridMatrix->Cells(3, 5), QStringLiteral("1"));
            // Row 9 of the oral grid is Geschichte; the additional filter shows Carl's extra oral
            // subject in column 1.
            EXPECT_EQ(s.GridM->Cells(0, 9), QStringLiteral("Geschichte"));
            EXPECT_EQ(s.GridM->Cells(3, 9), QStringLiteral("1"));
            s.RadioZusatz->click();
            EXPECT_EQ(s.GridM->Cells(1, 9), QStringLiteral("1"));
            // Each click below opens one list display; the four ListeSchritt steps record them in
            // this order.
            f.PageControl->setCurrentIndex(5);
            ZelleKlicken(s.GridMatrix, 3, 5);
            f.PageControl->setCurrentIndex(6);
            ZelleKlicken(s.GridM, 3, 21);
            f.PageControl->setCurrentIndex(1);
            Klicken(Edit(f, QStringLiteral("EditSchuelerzahl10Nicht")));
            f.PageControl->setCurrentIndex(0);
            Klicken(f.findChild<QLabel*>(QStringLiteral("LabelPr10MFachFehlend")));
            f.ButtonBeenden->click();
        },
        4));
    EXPECT_EQ(m_listen, Liste({"Prüfungsnote / Jahresnote | D, alle, Prüfung 3, Jahr 2, männlich: | 1. 10a, Carl, Max",
                               "mündliche Prüfung | , Zusatz, mündliche Prüfung, alle: | 1. 10a, Carl, Max",
                               "Schülerzahlen je Klassenstufe | Kl. 10 keine Prüfung | 1. 10a, Emil, Max",
                               "Daten prüfen | Prüfung mdl. - fehlende Fächer | 1. 10a, Carl, Max: Prüfungsfach 1"}));
}

// Enter on a focused button presses it; the window has no default button.
using StumblesEnterPortal = PortalWindow;

TEST_F(StumblesEnterPortal, TakeOverHintsAndBeenden) {
    QStringList ablauf;
    EXPECT_TRUE(Starten([&](TFormSchulportal& f) {
        f.EditDisch->setText(QStringLiteral("4711"));
        // Each Enter press has to act like a click for the sequence below to come out as expected.
        EXPECT_TRUE(EnterAufKnopf(f, QStringLiteral("ButtonUebernehmen")));
        ablauf << JahrgangIni->ReadString(QStringLiteral("Schulportal"), QStringLiteral("Disch"), {});
        EXPECT_TRUE(EnterAufKnopf(f, QStringLiteral("ButtonHinweise")));
        ablauf << QString::number(folder->shell.calls.size());
        EXPECT_TRUE(EnterAufKnopf(f, QStringLiteral("ButtonBeenden")));
        ablauf << QString::fromLatin1(f.isVisible() ? "offen" : "zu");
        if (f.isVisible())
            f.ButtonBeenden->click();
    }));
    // The key is stored, hints cause one shell call, and Enter on Beenden closes the window.
    EXPECT_EQ(ablauf, Liste({"4711", "1", "zu"}));
}

TEST_F(StumblesEnterPortal, SubjectButtonsOfAStatisticsPage) {
    QStringList faecher;
    EXPECT_TRUE(Starten([&](TFormSchulportal& f) {
        tSchulportalStatistikSeite& s = f.Pruefung;
        f.PageControl->setCurrentIndex(5);
        // Starting on D, the buttons give last M, first D, next M and previous D.
        for (QPushButton* b : {s.ButtonLetztes, s.ButtonErstes, s.ButtonNaechstes, s.ButtonVoriges}) {
            EXPECT_TRUE(EnterAufKnopf(f, b));
            faecher << s.ComboBoxFach->currentText();
        }
        f.ButtonBeenden->click();
    }));
    EXPECT_EQ(faecher, Liste({"M", "D", "M", "D"}));
}

} // namespace

namespace {

// Screenshots of the pages "Schülerzahlen" and "BLF schr.". Not part of any label:
// scripts/screenshots exams-portal runs it under Xvfb.
using DISABLED_PortalScreenshot = PortalWindow;

TEST_F(DISABLED_PortalScreenshot, CountsAndWrittenPages) {
    // The output directory comes from the environment when set, and otherwise from the temporary
    // path.
    const QString ordner = qEnvironmentVariableIsSet("TAVENO_SCREENSHOT_DIR")
                               ? qEnvironmentVariable("TAVENO_SCREENSHOT_DIR")
                               : QDir::tempPath() + QStringLiteral("/exams-screens");
    QDir().mkpath(ordner);
    EXPECT_TRUE(Starten([&](TFormSchulportal& f) {
        // Unlike the other tests, screenshots need a shown and exposed window.
        f.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&f));
        for (const auto& [seite, name] : {std::pair{1, "schuelerzahlen"}, std::pair{2, "blf-schr"}}) {
            f.PageControl->setCurrentIndex(seite);
            // Gives the newly selected page time to repaint before grabbing.
            QTest::qWait(300);
            const QString datei =
                ordner + QStringLiteral("/portal-") + QString::fromLatin1(name) + QStringLiteral(".png");
            EXPECT_TRUE(f.grab().toImage().save(datei)) << datei.toStdString();
            // Prints each saved path to standard output.
            std::printf("%s\n", qPrintable(datei));
        }
        f.ButtonBeenden->click();
    }));
}

} // namespace
