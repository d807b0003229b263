// The exam plan lists as the user prints them from the catalogue: their settings
// dialogs, the template dialog, the bar or record choice and the preview, on a
// generated plan in the year group's tables; and what happens to the planning memory.
#include "tests/printlists/exam_plan_lists_fixture.h"

#include "courseapp/core/shell_globals.h"
#include "foundation/files/file_ini.h"
#include "foundation/ui/typed_fields.h"
#include "tests/support/exam_plan_generator.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTabBar>

namespace {

// These are the catalogue names that DrucklisteAufrufen takes; titel() maps each one to the title
// of the settings dialog that it opens first.
const QString kUiListeGesamt = QStringLiteral("Prüfungsplan Gesamtübersicht (mündliche Prüfung)");
const QString kUiListeV1 = QStringLiteral("Prüfungsplan Variante 1 (mündliche Prüfung)");
const QString kUiListeV2 = QStringLiteral("Prüfungsplan Variante 2 (mündliche Prüfung)");
const QString kUiListeAufsicht = QStringLiteral("Prüfungsplan Aufsichten (mündliche Prüfung)");

class ExamPlanListsWindow : public ExamPlanListsTest {
protected:
    void SetUp() override {
        ExamPlanListsTest::SetUp();
        installExamPlan(generateExamPlan(smallExamPlanOptions()));
        m_altIniDatei = JahrgangIniDatei;
        arbeitsordner("arbeit1");
        AuswahlDialogErsatz().AuswahlSort = [this](TStringList& links, TStringList& rechts, const QString& titel) {
            titelGezeigt = titel;
            angeboten = links.Texte();
            vorgewaehlt = rechts.Texte();
            // Returning false stands for cancelling the choice; the tests then expect no preview
            // to follow.
            if (!waehlen)
                return false;
            return true; // everything preselected stays chosen
        };
    }
    void TearDown() override {
        // The global ini path is restored before the base TearDown runs, so later tests do not
        // write into this test's folder.
        JahrgangIniDatei = m_altIniDatei;
        ExamPlanListsTest::TearDown();
    }
    // A working folder of a run, holding the year group's ini.
    void arbeitsordner(const QString& aName) {
        // The folder is created before JahrgangIniDatei points into it, so the settings dialogs
        // can write their ini there.
        QDir().mkpath(folder->root() + "/" + aName);
        JahrgangIniDatei = folder->root() + "/" + aName + "/Jahrgang.ini";
    }

    // This step checks that the settings dialog carries the list's title and confirms it, which
    // lets the print go on to the template dialog.
    static Schritt einstellungenOk(const QString& aTitel) {
        return [aTitel](QDialog& d) {
            EXPECT_EQ(d.windowTitle(), aTitel);
            Klicken(d, "ButtonOk");
        };
    }
    // In the template dialog, ButtonDrucken goes on to the choice and ButtonAbbrechen ends the
    // print.
    static Schritt vorlageMit(const char* aKnopf) {
        return [aKnopf](QDialog& d) {
            EXPECT_EQ(d.windowTitle(), "Einstellungen Druckliste");
            Klicken(d, aKnopf);
        };
    }
    // The file name is queued for the export's file prompt before ButtonExportieren is clicked;
    // reject then closes the preview.
    Schritt vorschauAlsPdf(const QString& aDatei) {
        return [this, aDatei](QDialog& d) {
            EXPECT_EQ(d.windowTitle(), "Vorschau");
            boxen->answerText(aDatei);
            Klicken(d, "ButtonExportieren");
            d.reject();
        };
    }
    // For example, kUiListeV2 matches neither of the first two checks and is not kUiListeV1, so it
    // maps to "Prüfungsplan Variante 2".
    static QString titel(const QString& aListe) {
        if (aListe == kUiListeGesamt)
            return "Prüfungsplan Gesamtübersicht";
        if (aListe == kUiListeAufsicht)
            return "Prüfungsplan Aufsichten";
        return aListe == kUiListeV1 ? "Prüfungsplan" : "Prüfungsplan Variante 2";
    }

    QString titelGezeigt;
    QStringList angeboten;
    QStringList vorgewaehlt;
    bool waehlen = true;

private:
    QString m_altIniDatei;
};

TEST_F(ExamPlanListsWindow, CancelInAnyOfTheThreeDialogsPrintsNothing) {
    // Each list is cancelled at three stages in turn: the settings dialog, the template dialog and
    // the choice. After each stage no choice has been shown, where expected, and no planning
    // memory is left.
    for (const QString& liste : {kUiListeGesamt, kUiListeV1, kUiListeV2, kUiListeAufsicht}) {
        SCOPED_TRACE(liste.toStdString());
        const QString t = titel(liste);
        // The list's settings dialog.
        titelGezeigt.clear();
        Bedienen({[t](QDialog& d) {
            EXPECT_EQ(d.windowTitle(), t);
            Klicken(d, "ButtonAbbrechen");
        }});
        ::DrucklisteAufrufen(liste);
        EXPECT_TRUE(titelGezeigt.isEmpty());
        EXPECT_EQ(Planung, nullptr);
        // The template dialog.
        Bedienen({einstellungenOk(t), vorlageMit("ButtonAbbrechen")});
        ::DrucklisteAufrufen(liste);
        EXPECT_TRUE(titelGezeigt.isEmpty());
        EXPECT_EQ(Planung, nullptr);
        // The choice: no preview follows (an unscripted window would fail the test).
        waehlen = false;
        Bedienen({einstellungenOk(t), vorlageMit("ButtonDrucken")});
        ::DrucklisteAufrufen(liste);
        EXPECT_EQ(titelGezeigt, "Auswahl...");
        // Nothing is left on the offered side and the preselection is not empty, so every bar
        // starts out as chosen.
        EXPECT_TRUE(angeboten.isEmpty());
        EXPECT_FALSE(vorgewaehlt.isEmpty());
        EXPECT_EQ(Planung, nullptr) << "allocated for the print, freed again";
        // The flag is reset so that the next list is printed with the choice accepted.
        waehlen = true;
    }
}

TEST_F(ExamPlanListsWindow, ABorrowedMemoryStaysAllocatedAndLoadedAndNamesItsGrade) {
    const QString pdf = folder->root() + "/plan.pdf";
    // The first case borrows a planning memory set to grade 9; the second has none, and the print
    // must allocate one and free it again.
    const struct {
        bool geliehen;
        const char* jahrgang;
    } faelle[] = {{true, "Jahrgangsstufe 9"}, {false, "Jahrgangsstufe 10"}};
    for (const auto& f : faelle) {
        if (f.geliehen) {
            PlanungSpeicherAnlegen();
            // Grade 9 differs from the generated plan's year group, so the printed "Jahrgangsstufe
            // 9" can only come from the borrowed memory.
            Planung->PpKlassenstufe = 9;
        }
        Bedienen({einstellungenOk("Prüfungsplan Variante 2"), vorlageMit("ButtonDrucken"), vorschauAlsPdf(pdf)});
        ::DrucklisteAufrufen(kUiListeV2);
        // The two preselected entries must be numbered "1. " and "2. ". The text after the first
        // three characters is taken from the entries themselves, so only the numbering is checked.
        EXPECT_EQ(vorgewaehlt, (QStringList{"1. " + vorgewaehlt[0].mid(3), "2. " + vorgewaehlt[1].mid(3)}));
        const QString text = pdfDateiSeiten(pdf).value(0).join('\n');
        EXPECT_TRUE(text.contains(f.jahrgang)) << text.toStdString();
        EXPECT_TRUE(text.contains("Prüfungsplan (mündliche Prüfung 2026)"));
        if (f.geliehen) {
            ASSERT_NE(Planung, nullptr);
            // The print has loaded the plan into the borrowed memory (2 bars, 12 examinees) and
            // has kept its grade. The memory stays allocated, so the test frees it itself.
            EXPECT_EQ(Planung->PpAnzLeisten, 2);
            EXPECT_EQ(Planung->PpAnzPrueflinge, 12);
            EXPECT_EQ(Planung->PpKlassenstufe, 9);
            PlanungSpeicherFreigeben();
        } else {
            EXPECT_EQ(Planung, nullptr);
        }
        // The PDF is removed so that the second case cannot pass by reading the first case's
        // pages.
        QFile::remove(pdf);
    }
}

// The working folder is new and the year group has no section for this list yet, so variant 2
// prints its default notice lines.
TEST_F(ExamPlanListsWindow, ANewYearGroupPrintsVariantTwoBetweenItsNoticeLines) {
    const QString pdf = folder->root() + "/v2.pdf";
    Bedienen({einstellungenOk("Prüfungsplan Variante 2"), vorlageMit("ButtonDrucken"), vorschauAlsPdf(pdf)});
    ::DrucklisteAufrufen(kUiListeV2);
    const QList<QStringList> seiten = pdfDateiSeiten(pdf);
    ASSERT_FALSE(seiten.isEmpty());
    const QStringList erste = seiten.first();
    const QStringList letzte = seiten.last();
    // These are the indices of the two default top notice lines on the first page; indexOf gives
    // -1 if a line is missing.
    const int bestaetigung =
        erste.indexOf("Bestätigung der Themenübergabe und Erklärung, dass der Schüler gesundheitlich in der Lage ist,");
    const int ablegen = erste.indexOf("die mündliche Prüfung abzulegen.");
    // This finds the first line holding "Prüfungsraum:", the table header. The loop stops at the
    // first match, and kopf stays -1 if there is none.
    int kopf = -1;
    for (int i = 0; i < erste.size() && kopf < 0; ++i) {
        if (erste[i].contains("Prüfungsraum:"))
            kopf = i;
    }
    ASSERT_GE(bestaetigung, 0) << erste.join('\n').toStdString();
    EXPECT_EQ(ablegen, bestaetigung + 1);
    // The two notice lines are adjacent and come before the table header.
    EXPECT_GT(kopf, ablegen);
    const int ankunft = letzte.indexOf(
        "Um einen reibungslosen Prüfungsablauf zu gewährleisten, sollte jeder Schüler etwa 10 Minuten vor");
    ASSERT_GE(ankunft, 0) << letzte.join('\n').toStdString();
    EXPECT_EQ(letzte.value(ankunft + 1), "dem angegebenen Vorbereitungstermin erscheinen.");
    // This finds the last line starting with two times such as "08:00 08:30", the last table row
    // on the last page. The bottom notice must come after it.
    int letzteZeile = -1;
    for (int i = 0; i < letzte.size(); ++i) {
        if (letzte[i].contains(QRegularExpression("^\\d\\d:\\d\\d \\d\\d:\\d\\d")))
            letzteZeile = i;
    }
    EXPECT_GT(ankunft, letzteZeile);
    // Stored only by "&Ok": the section holds the defaults now.
    EXPECT_EQ(m_ini->ReadString("DruckPruefungsplanV2", "TextMitteilungOben2", {}), "die mündliche Prüfung abzulegen.");
}

TEST_F(ExamPlanListsWindow, TheOverviewSettingsLiveInTheRunsWorkingFolder) {
    Bedienen({[this](QDialog& d) {
                  // The first run checks the defaults: 10 columns, size 8, landscape, A4, page
                  // numbers on, subject-instead-of-course off.
                  EXPECT_EQ(Kind<QTabBar>(d, "TabSet")->tabText(0), "Grundeinstellungen");
                  EXPECT_EQ(Kind<QSpinBox>(d, "SpinEditSpalten")->value(), 10);
                  // The range the field takes (its arrows reach further while it is typed in).
                  ASSERT_NE(BegrenztesFeld(Kind<QSpinBox>(d, "SpinEditSpalten")), nullptr);
                  // The spin box itself may go further while it is being typed in; the limit of 30
                  // is held by the field that BegrenztesFeld returns.
                  EXPECT_EQ(BegrenztesFeld(Kind<QSpinBox>(d, "SpinEditSpalten"))->Grenzen().Max, 30);
                  EXPECT_EQ(Kind<QSpinBox>(d, "SpinEditSchriftgroesse")->value(), 8);
                  EXPECT_EQ(Kind<QComboBox>(d, "ComboBoxAusrichtung")->currentText(), "quer");
                  EXPECT_EQ(Kind<QComboBox>(d, "ComboBoxFormat")->currentText(), "A4");
                  EXPECT_TRUE(Kind<QCheckBox>(d, "CheckBoxSeitenzahlen")->isChecked());
                  EXPECT_FALSE(Kind<QCheckBox>(d, "CheckBoxFachStattKurs")->isChecked());
                  Kind<QSpinBox>(d, "SpinEditSpalten")->setValue(4);
                  Kind<QComboBox>(d, "ComboBoxFormat")->setCurrentIndex(1);
                  Kind<QComboBox>(d, "ComboBoxAusrichtung")->setCurrentIndex(0);
                  Kind<QCheckBox>(d, "CheckBoxFachStattKurs")->setChecked(true);
                  // The queued colour answers the first header colour dialog. The second is
                  // cancelled, so FarbeKopf2 keeps its default of 0xC0C0C0.
                  boxen->answerColor(0x00FF00);
                  Klicken(d, "ButtonFarbeKopf1");
                  boxen->answerCancel();
                  Klicken(d, "ButtonFarbeKopf2"); // cancelled: keeps its colour
                  Klicken(d, "ButtonHilfe");
                  // Help does not close the settings dialog.
                  EXPECT_TRUE(d.isVisible());
                  Klicken(d, "ButtonOk");
              },
              vorlageMit("ButtonAbbrechen")});
    ::DrucklisteAufrufen(kUiListeGesamt);
    // The template dialog was cancelled, but Ok had already stored the settings in the working
    // folder's ini.
    const drucklisten::TGesamtEinstellungen gespeichert = drucklisten::GesamtEinstellungenLesen(JahrgangIniDatei);
    EXPECT_EQ(gespeichert.SpaltenProSeite, 4);
    EXPECT_EQ(gespeichert.Format, 1);
    EXPECT_EQ(gespeichert.Ausrichtung, 0);
    EXPECT_TRUE(gespeichert.FachStattKurs);
    EXPECT_EQ(gespeichert.FarbeKopf1, 0x00FF00);
    EXPECT_EQ(gespeichert.FarbeKopf2, 0xC0C0C0);
    // m_ini is the year group's ini; the overview section must not appear there.
    EXPECT_FALSE(m_ini->SectionExists(drucklisten::kGesamtSektion)) << "not part of the year group";

    // "&Vorgabe" warns; OK shows the defaults, which "&Abbrechen" does not store.
    const QString warnung = "Achtung! Alle Einstellungen dieser Seite werden auf die Vorgabewerte zurückgesetzt.";
    // The second opening starts from the stored 4 columns. The first Vorgabe is refused and
    // changes nothing; the second is accepted and shows 10 and A4; Abbrechen then stores none of
    // it.
    Bedienen({[this, warnung](QDialog& d) {
        EXPECT_EQ(Kind<QSpinBox>(d, "SpinEditSpalten")->value(), 4);
        boxen->answerCancel();
        Klicken(d, "ButtonVorgabe");
        EXPECT_EQ(Kind<QSpinBox>(d, "SpinEditSpalten")->value(), 4);
        boxen->answer(mrOk);
        Klicken(d, "ButtonVorgabe");
        EXPECT_EQ(Kind<QSpinBox>(d, "SpinEditSpalten")->value(), 10);
        EXPECT_EQ(Kind<QComboBox>(d, "ComboBoxFormat")->currentText(), "A4");
        Klicken(d, "ButtonAbbrechen");
    }});
    ::DrucklisteAufrufen(kUiListeGesamt);
    // shown() keeps every box from both prints: entries 0 and 1 are the colour dialogs, and
    // entries 2 and 3 are the two warnings.
    ASSERT_EQ(boxen->shown().size(), 4); // two colour dialogs, then the warning twice
    for (int i : {2, 3}) {
        EXPECT_EQ(boxen->shown()[i].text, warnung);
        EXPECT_EQ(boxen->shown()[i].kind, MessageKind::Warning);
        EXPECT_EQ(boxen->shown()[i].buttons, mbOKCancel);
    }
    EXPECT_EQ(drucklisten::GesamtEinstellungenLesen(JahrgangIniDatei).SpaltenProSeite, 4);

    // A new run has a new working folder: the defaults again.
    arbeitsordner("arbeit2");
    Bedienen({[](QDialog& d) {
        EXPECT_EQ(Kind<QSpinBox>(d, "SpinEditSpalten")->value(), 10);
        EXPECT_EQ(Kind<QComboBox>(d, "ComboBoxFormat")->currentText(), "A4");
        Klicken(d, "ButtonAbbrechen");
    }});
    ::DrucklisteAufrufen(kUiListeGesamt);
}

TEST_F(ExamPlanListsWindow, TheTextDialogsStoreTheirLinesAndShowTheirDefaults) {
    // For each text dialog the table gives its ini section, whether it has a title line, and its
    // default top lines (none for the supervision list and variant 1).
    const struct {
        QString liste;
        const char* sektion;
        bool titelzeile;
        QStringList vorgabeOben;
    } faelle[] = {
        {kUiListeAufsicht, "DruckPruefungsplanAufsicht", false, {}},
        {kUiListeV1, "DruckPruefungsplan", true, {}},
        {kUiListeV2,
         "DruckPruefungsplanV2",
         false,
         {"Bestätigung der Themenübergabe und Erklärung, dass der "
          "Schüler gesundheitlich in der Lage ist,",
          "die mündliche Prüfung abzulegen."}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.liste.toStdString());
        Bedienen({[&f](QDialog& d) {
                      EXPECT_EQ(d.findChild<QLineEdit*>("EditTitel") != nullptr, f.titelzeile);
                      // The empty middle line checks that empty lines keep their place when
                      // stored.
                      Kind<QPlainTextEdit>(d, "MemoMitteilungOben")->setPlainText("Erste\n\nDritte");
                      Kind<QPlainTextEdit>(d, "MemoMitteilungUnten")->setPlainText("Unten");
                      if (auto* buendig = d.findChild<QCheckBox*>("CheckBoxZeilenBuendig"))
                          buendig->setChecked(true);
                      Klicken(d, "ButtonOk");
                  },
                  vorlageMit("ButtonAbbrechen")});
        ::DrucklisteAufrufen(f.liste);
        // Each memo line goes to its own numbered key, starting at 1, and empty lines stay as
        // empty values. Reading with "?" as the fallback shows that TextMitteilungUnten10 was
        // written, empty.
        EXPECT_EQ(m_ini->ReadString(f.sektion, "TextMitteilungOben1", "?"), "Erste");
        EXPECT_EQ(m_ini->ReadString(f.sektion, "TextMitteilungOben2", "?"), "");
        EXPECT_EQ(m_ini->ReadString(f.sektion, "TextMitteilungOben3", "?"), "Dritte");
        EXPECT_EQ(m_ini->ReadString(f.sektion, "TextMitteilungUnten10", "?"), "");
        Bedienen({[this, &f](QDialog& d) {
            // The stored non-empty lines.
            EXPECT_EQ(Kind<QPlainTextEdit>(d, "MemoMitteilungOben")->toPlainText(), "Erste\nDritte");
            boxen->answer(mrOk);
            Klicken(d, "ButtonVorgabe");
            // The accepted Vorgabe puts back the list's default top lines, unticks the flush-lines
            // box and, for variant 1, the default title.
            EXPECT_EQ(Kind<QPlainTextEdit>(d, "MemoMitteilungOben")->toPlainText(), f.vorgabeOben.join('\n'));
            if (auto* buendig = d.findChild<QCheckBox*>("CheckBoxZeilenBuendig")) {
                EXPECT_FALSE(buendig->isChecked());
            }
            if (f.titelzeile) {
                EXPECT_EQ(Kind<QLineEdit>(d, "EditTitel")->text(),
                          "Prüfungen der Sekundarstufe 1 - 2026 - mündliche Prüfung");
            }
            Klicken(d, "ButtonAbbrechen");
        }});
        ::DrucklisteAufrufen(f.liste);
        // Abbrechen after Vorgabe left the stored first line as it was.
        EXPECT_EQ(m_ini->ReadString(f.sektion, "TextMitteilungOben1", "?"), "Erste");
    }
}

} // namespace
