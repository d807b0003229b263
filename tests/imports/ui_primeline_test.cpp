/*
 * Tests the Primeline import windows: the PLN window with its subject-pair editor, and the XML
 * window for students (kind 1) and teachers (kind 2). SetUp stores one subject pair, Ma=mathe, in
 * the year-group ini section PlnImport and writes a PLN file. It holds three students, of whom the
 * fixture's data makes one count as already present. Each test queues its dialog answers, scripts
 * the modal window, then calls ImportPlnAufrufen or ImportPrimelineXmlAufrufen. It then checks the
 * message texts, the stored pairs, the remembered paths in the local or global ini and the student
 * or teacher counts. TearDown undoes the replaced class chooser and the display style, removes the
 * import hooks and fails on unused windows or answers.
 */
#include "courseapp/core/import_services.h"
#include "courseapp/core/year_group_change_watch.h"
#include "foundation/files/ini_helpers.h"
#include "foundation/files/mem_ini.h"
#include "foundation/text/string_list.h"
#include "foundation/ui/choice_dialogs.h"
#include "foundation/ui/display_style.h"
#include "foundation/ui/se_grid.h"
#include "imports/ui/import_hooks.h"
#include "imports/ui/primeline_import_window.h"
#include "imports/ui/primeline_xml_window.h"
#include "imports/ui/value_list_editor.h"
#include "tests/imports/primeline_fixture.h"
#include "tests/support/button_keys.h"
#include "tests/support/scripted_windows.h"

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {

class PrimelineWindows : public PrimelineTest {
protected:
    void SetUp() override {
        PrimelineTest::SetUp();
        ImportHooksInstallieren();
        Jahrgang();
        // Stored as numbered keys, FachTavo1 and FachPln1; the editor shows this as the row {"Ma",
        // "mathe"}, and Beenden writes the rows back under the same key scheme.
        JahrgangIni->WriteString(QStringLiteral("PlnImport"), QStringLiteral("FachTavo1"), QStringLiteral("Ma"));
        JahrgangIni->WriteString(QStringLiteral("PlnImport"), QStringLiteral("FachPln1"), QStringLiteral("mathe"));
        // KOP is the header line, each NAM line a student and each SUB line the subjects of the
        // student with that number. With the pair Ma=mathe, the first run's subject warning names
        // only "bio".
        pln = TextDatei(
            QStringLiteral("schule.pln"),
            {QStringLiteral("KOP,Gymnasium Musterstadt"), QStringLiteral("NAM,1,Jörg,Müller,01.02.2010,10a,m"),
             QStringLiteral("SUB,1,De,12,Mathe,09"), QStringLiteral("NAM,2,Lea,Fischer,08.08.2010,10a,w"),
             QStringLiteral("SUB,2,Bio,15,BIO,13,ma,10"), QStringLiteral("NAM,3,Tim,Becker,05.05.2014,5A,m")},
            true);
    }
    void TearDown() override {
        // Tests set AuswahlSort to lambdas that capture their locals by reference, so it must be
        // cleared before those locals go away and later tests call a dangling chooser.
        AuswahlDialogErsatz().AuswahlSort = nullptr;
        // XmlWindowInADarkStyle switches the style, and later tests expect the colours of this
        // one.
        StilAnwenden(QStringLiteral("Lavender Classico"));
        ImportHooksEntfernen();
        EXPECT_TRUE(fenster.allShown()) << "a scripted window was not shown";
        EXPECT_EQ(dialogs->pending(), 0) << "an answer was not used";
        PrimelineTest::TearDown();
    }
    // The answers up to the window: the information, the file, the subject warning.
    void PlnBisZumFenster() {
        // Order matters: the information box first, then the file dialog returning pln, then OK on
        // the warning about unassigned subjects.
        dialogs->answer(mrOk);
        dialogs->answerText(pln);
        dialogs->answer(mrOk);
    }
    // The texts of the message boxes shown, without the file dialogs.
    QStringList Meldungen() {
        QStringList texte;
        // shown() also records the file dialogs; keeping only "message" entries lets tests compare
        // the box texts alone.
        for (const ScriptedDialogs::Shown& s : dialogs->shown()) {
            if (s.what == QLatin1String("message"))
                texte.append(s.text);
        }
        return texte;
    }
    // ReadSectionValues yields "key=value" strings in the section's order, so the compared list
    // checks both the numbering and the values.
    static QStringList PaareIni() { return JahrgangIni->ReadSectionValues(QStringLiteral("PlnImport")); }

    ScriptedWindows fenster{ScriptedWindows::Options{false, false, false}};
    QString pln;
};

TEST_F(PrimelineWindows, PlnShowsTheStudentsAndBeendenStoresTheEditedPairs) {
    // Marks the year-group state, so JahrgangUngespeichert() at the end tells whether the run
    // changed it.
    JahrgangStandMerken();
    PlnBisZumFenster();
    fenster.script({[&](QDialog& d) {
        auto& f = dynamic_cast<TFormImportPrimeline&>(d);
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Import aus PLN"));
        EXPECT_EQ(f.LabelGesamt->text(), QStringLiteral("3"));
        EXPECT_EQ(f.LabelVorhanden->text(), QStringLiteral("1"));
        EXPECT_EQ(f.LabelNichtVorhanden->text(), QStringLiteral("2"));
        EXPECT_EQ(f.PageControl->tabText(0), QStringLiteral("Schüler"));
        EXPECT_EQ(f.PageControl->tabText(1), QStringLiteral("Einstellungen"));
        EXPECT_EQ(f.GridSchueler->Rows(0), (QStringList{"", "Nummer", "Nachname", "Vorname", "Geburtsdatum"}));
        EXPECT_EQ(f.GridSchueler->Rows(1), (QStringList{"1", "1", "Müller", "Jörg", "01.02.2010"}));
        // Row 1, Müller, is the student already present; her column-2 cell is lime and row 2's is
        // not.
        EXPECT_EQ(f.GridSchueler->GetFarbe(2, 1), clLime);
        EXPECT_NE(f.GridSchueler->GetFarbe(2, 2), clLime);
        TValueListEditor* e = f.ValueListEditorFaecher;
        EXPECT_EQ(e->horizontalHeaderItem(0)->text(), QStringLiteral("Fach in Fachdatei"));
        EXPECT_EQ(e->horizontalHeaderItem(1)->text(), QStringLiteral("Importkürzel"));
        EXPECT_EQ(e->Zeilen(), (TValueListEditor::TPaare{{"Ma", "mathe"}}));
        f.PageControl->setCurrentIndex(1);
        // With the first row current, Hinzufuegen adds row 1, which the next two lines fill.
        e->setCurrentCell(0, 0);
        f.ButtonHinzufuegen->click();
        e->item(1, 0)->setText(QStringLiteral("Ku"));
        e->item(1, 1)->setText(QStringLiteral("bio"));
        // A key held by another row is refused.
        dialogs->answer(mrOk);
        e->item(1, 0)->setText(QStringLiteral("MA"));
        EXPECT_EQ(e->item(1, 0)->text(), QStringLiteral("Ku"));
        e->setCurrentCell(0, 0);
        // Ctrl+Delete removes row 0 (Ma/mathe) and Insert adds an empty row. The editor then holds
        // two rows, but only Ku/bio reaches the ini.
        QTest::keyClick(e, Qt::Key_Delete, Qt::ControlModifier);
        QTest::keyClick(e, Qt::Key_Insert);
        EXPECT_EQ(e->rowCount(), 2) << "an empty row is not stored";
        // Beenden stores the pairs and closes without importing: the count stays 3, but the year
        // group is marked changed.
        f.ButtonBeenden->click();
    }});
    ImportPlnAufrufen();
    EXPECT_EQ(
        Meldungen(),
        (QStringList{"Es handelt sich um einen ersten Entwurf.\n\rSie sollten zuvor eine Datensicherung durchführen.",
                     "Folgende Fächer konnten nicht zugeordnet werden:\n\r\n\rbio",
                     "Doppelter Schlüssel: „MA“ ist bereits vorhanden."}));
    EXPECT_EQ(dialogs->fileRequests().first().filters, QStringList{QStringLiteral("PLN-Datei (*.pln)")});
    // The surviving pair is renumbered from 1 after row 0 was deleted.
    EXPECT_EQ(PaareIni(), (QStringList{"FachTavo1=Ku", "FachPln1=bio"}));
    EXPECT_EQ(IniTextLesen(DateiMerkenLokal, QStringLiteral("SePfade"), QStringLiteral("DateiPln"), QString()), pln);
    EXPECT_EQ(IniTextLesen(DateiMerkenLokal, QStringLiteral("SePfade"), QStringLiteral("PfadPln"), QString()),
              folder->root() + QStringLiteral("/import/"));
    EXPECT_EQ(SchuelerDatei->Arr.AnzSchueler, 3) << "no student created";
    EXPECT_TRUE(JahrgangUngespeichert());

    // The next run starts in the remembered place; "bio" is assigned now, "mathe" no longer.
    dialogs->answer(mrOk);
    dialogs->answerText(pln);
    dialogs->answer(mrOk);
    fenster.script({[&](QDialog& d) {
        auto& f = dynamic_cast<TFormImportPrimeline&>(d);
        f.ValueListEditorFaecher->item(0, 1)->setText(QStringLiteral("geändert"));
        // Abbrechen throws away the edit "geändert", so the ini keeps the pairs from the first
        // run.
        f.ButtonAbbrechen->click();
    }});
    ImportPlnAufrufen();
    EXPECT_EQ(dialogs->fileRequests().last().fileName, pln);
    EXPECT_EQ(Meldungen().last(), QStringLiteral("Folgende Fächer konnten nicht zugeordnet werden:\n\r\n\rmathe"));
    EXPECT_EQ(PaareIni(), (QStringList{"FachTavo1=Ku", "FachPln1=bio"})) << "Abbrechen keeps the pairs";
}

TEST_F(PrimelineWindows, PlnEinlesenCreatesTheNewStudents) {
    PlnBisZumFenster();
    // Queued after the three answers of PlnBisZumFenster, because these two boxes come only once
    // the window's menu action runs.
    dialogs->answer(mrOk); // "Es werden 2 Schüler neu angelegt."
    dialogs->answer(mrOk); // "Schülerdaten erfolgreich angelegt."
    fenster.script({[&](QDialog& d) {
        auto& f = dynamic_cast<TFormImportPrimeline&>(d);
        // The menu action creates the two students not yet present and closes the window, so the
        // count goes from 3 to 5, Becker among them.
        f.MenuNeueSchueler->trigger();
        EXPECT_FALSE(f.isVisible());
    }});
    ImportPlnAufrufen();
    EXPECT_EQ(Meldungen().mid(2),
              (QStringList{"Es werden 2 Schüler neu angelegt.", "Schülerdaten erfolgreich angelegt."}));
    EXPECT_EQ(SchuelerDatei->Arr.AnzSchueler, 5);
    EXPECT_NE(SchuelerMitName(QStringLiteral("Becker, Tim")), nullptr);
    // Creating students leaves the stored pairs as they were.
    EXPECT_EQ(PaareIni(), (QStringList{"FachTavo1=Ma", "FachPln1=mathe"}));
}

// Two runs that never reach the window: one with the file dialog cancelled, one with the subject
// warning cancelled. Neither adds a student nor marks the year group changed.
TEST_F(PrimelineWindows, PlnCancelledAtTheFileOrTheSubjectCheck) {
    JahrgangStandMerken();
    dialogs->answer(mrOk);
    dialogs->answerCancel();
    ImportPlnAufrufen();
    dialogs->answer(mrOk);
    dialogs->answerText(pln);
    dialogs->answer(mrCancel); // at the subject warning
    ImportPlnAufrufen();
    EXPECT_EQ(Meldungen().last(), QStringLiteral("Folgende Fächer konnten nicht zugeordnet werden:\n\r\n\rbio"));
    EXPECT_EQ(SchuelerDatei->Arr.AnzSchueler, 3);
    EXPECT_FALSE(JahrgangUngespeichert());
}

TEST_F(PrimelineWindows, XmlWindowShowsChosenClassesAndImports) {
    const QString datei =
        XmlDatei(QStringLiteral("schueler.xml"), PrimelineXml(QStringLiteral("schueler"), SchuelerExport(), true));
    QString titel;
    QStringList angeboten;
    // Takes the place of the two-list class chooser. It records the title and the offered classes,
    // requires an empty right list, moves "10a" and "Vorklasse" into it and confirms by returning
    // true.
    AuswahlDialogErsatz().AuswahlSort = [&](TStringList& links, TStringList& rechts, const QString& t) {
        titel = t;
        angeboten = links.Texte();
        EXPECT_TRUE(rechts.IsEmpty());
        for (const char* k : {"10a", "Vorklasse"})
            rechts.Add(links.Strings(links.IndexOf(QString::fromUtf8(k))));
        return true;
    };
    dialogs->answerText(datei);
    fenster.script({[&](QDialog& d) {
        auto& f = dynamic_cast<TFormImportPrimelineXml&>(d);
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Import Schüler aus PrimeLine (XML)"));
        EXPECT_EQ(f.GridSchueler->ColCount(), 6);
        EXPECT_EQ(f.GridSchueler->Rows(0),
                  (QStringList{"Nr.", "Klasse", "Nachname", "Vorname", "Geburtsdatum", "Fächer"}));
        // A header row plus the four students of the two chosen classes; LabelSchuelerGesamt shows
        // the same 4.
        EXPECT_EQ(f.GridSchueler->RowCount(), 5);
        EXPECT_EQ(f.GridSchueler->Rows(1), (QStringList{"1", "10a", "Müller", "Jörg", "", "De, Ma"}));
        EXPECT_EQ(f.GridSchueler->Rows(2), (QStringList{"2", "Vorklasse", "Öztürk", "Elif", "06.06.2016", ""}));
        EXPECT_EQ(f.GridSchueler->GetFarbe(3, 1), clLime);
        EXPECT_NE(f.GridSchueler->GetFarbe(3, 2), clLime);
        EXPECT_EQ(f.LabelSchuelerGesamt->text(), QStringLiteral("4"));
        EXPECT_EQ(f.LabelSchuelerVorhanden->text(), QStringLiteral("1"));
        EXPECT_EQ(f.LabelSchuelerNichtVorhanden->text(), QStringLiteral("3"));
        // The default-style green of the "present" panel, against the darker value checked in the
        // dark-style test.
        EXPECT_EQ(f.PanelVorhanden->palette().color(QPalette::Window), QColor(0, 255, 0));
        EXPECT_TRUE(f.CheckBoxAbgleichen->isChecked());
        EXPECT_TRUE(f.CheckBoxAnlegen->isChecked());
        EXPECT_FALSE(f.CheckBoxFaecher->isChecked());
        EXPECT_EQ(
            f.CheckBoxFaecher->toolTip(),
            QStringLiteral("Fächer aus Kurs1Fach bis Kurs25Fach übernehmen (ersetzt die Fächer vorhandener Schüler)"));
        EXPECT_TRUE(f.ButtonEinlesen->isDefault());
        EXPECT_EQ(f.size(), QSize(749, 447));
        // With both comparing and creating switched off, Einlesen only shows "Es gibt nichts
        // einzulesen.". Creating is switched back on, the first confirmation is cancelled, and
        // then two OKs answer the confirmation and the result box.
        f.CheckBoxAbgleichen->click();
        f.CheckBoxAnlegen->click();
        dialogs->answer(mrOk);
        f.ButtonEinlesen->click();
        EXPECT_TRUE(f.isVisible()) << "nothing to do leaves the window open";
        f.CheckBoxAnlegen->click();
        dialogs->answer(mrCancel);
        f.ButtonEinlesen->click();
        EXPECT_TRUE(f.isVisible());
        dialogs->answer(mrOk);
        dialogs->answer(mrOk);
        f.ButtonEinlesen->click();
    }});
    // Kind 1 reads students; the teacher test below uses kind 2 with its own caption.
    EXPECT_TRUE(ImportPrimelineXmlAufrufen(1));
    EXPECT_EQ(titel, QStringLiteral("Klassen auswählen"));
    EXPECT_EQ(angeboten, (QStringList{"[ohne Klasse]", "10a", "10b", "5a", "Vorklasse"}));
    EXPECT_EQ(Meldungen(), (QStringList{"Es gibt nichts einzulesen.", "3 Schüler werden neu angelegt.",
                                        "3 Schüler werden neu angelegt.",
                                        "Schülerdaten übernommen.\r\n\r\naktualisiert: 0\r\nneu: 3"}));
    const FileDialogRequest& anfrage = dialogs->fileRequests().first();
    EXPECT_EQ(anfrage.caption, QStringLiteral("PrimeLine-Export Schüler (XML) öffnen"));
    EXPECT_EQ(anfrage.filters, (QStringList{"XML-Datei (*.xml)", "alle Dateien (*)"}));
    EXPECT_EQ(SchuelerDatei->Arr.AnzSchueler, 6);
    const auto merken = [](const char* aKey) {
        return IniTextLesen(DateiMerkenGlobal, QStringLiteral("SePfade"), QString::fromUtf8(aKey), QString());
    };
    // Remembered globally per kind: key suffix 1 holds the students' folder and file, while kind
    // 2, unused here, has no file.
    EXPECT_EQ(merken("PfadImportPlnXml1"), folder->root() + QStringLiteral("/export/"));
    EXPECT_EQ(merken("DateiImportPlnXml1"), QStringLiteral("schueler.xml"));
    EXPECT_EQ(merken("DateiImportPlnXml2"), QString());
}

TEST_F(PrimelineWindows, XmlWindowInADarkStyle) {
    // ASSERT, because the colour checks below mean nothing if the dark style could not be applied.
    ASSERT_TRUE(StilAnwenden(QStringLiteral("Tablet Dark")));
    const QString datei =
        XmlDatei(QStringLiteral("schueler.xml"), PrimelineXml(QStringLiteral("schueler"), SchuelerExport()));
    // Chooses "10b" by adding it straight to the right list and clearing the left one.
    AuswahlDialogErsatz().AuswahlSort = [&](TStringList& links, TStringList& rechts, const QString&) {
        rechts.Add(QStringLiteral("10b"));
        links.Clear();
        return true;
    };
    dialogs->answerText(datei);
    fenster.script({[&](QDialog& d) {
        auto& f = dynamic_cast<TFormImportPrimelineXml&>(d);
        // The dark style's panel and cell colour for present students, with white text on it.
        EXPECT_EQ(f.PanelVorhanden->palette().color(QPalette::Window), QColor(0x30, 0x68, 0x30));
        EXPECT_EQ(f.GridSchueler->GetFarbe(2, 1), TColor(0x306830));
        EXPECT_EQ(f.GridSchueler->GetTFarbe(2, 1), clWhite);
        // MenuBeenden closes without importing, so the call returns false and the count stays 3.
        f.MenuBeenden->trigger();
    }});
    EXPECT_FALSE(ImportPrimelineXmlAufrufen(1));
    EXPECT_EQ(SchuelerDatei->Arr.AnzSchueler, 3);
}

TEST_F(PrimelineWindows, XmlTeachersWithoutWindowAndErrorsOfTheFile) {
    // The teacher import opens no window. The two OKs answer the boxes of a successful run, and
    // short form "Bau" maps to "Bauer, Anke".
    const QString lehrer = XmlDatei(
        QStringLiteral("lehrer.xml"),
        PrimelineXml(QStringLiteral("personal"), {{{"krzel", "Bau"}, {"Nachname", "Bauer"}, {"Vorname", "Anke"}}}));
    dialogs->answerText(lehrer);
    dialogs->answer(mrOk);
    dialogs->answer(mrOk);
    EXPECT_TRUE(ImportPrimelineXmlAufrufen(2));
    EXPECT_EQ(dialogs->fileRequests().first().caption, QStringLiteral("PrimeLine-Export Lehrer (XML) öffnen"));
    EXPECT_EQ(LehrerDatei->Arr.KurzformZuLangform(QStringLiteral("Bau")), QStringLiteral("Bauer, Anke"));

    // An XML file whose root is not a Primeline export is refused with a message that quotes its
    // full path.
    const QString falsch = XmlDatei(QStringLiteral("falsch.xml"), "<?xml version=\"1.0\"?><liste/>");
    dialogs->answerText(falsch);
    dialogs->answer(mrOk);
    EXPECT_FALSE(ImportPrimelineXmlAufrufen(1));
    EXPECT_EQ(Meldungen().last(),
              QStringLiteral("Die Datei konnte nicht als PrimeLine-Export gelesen werden:\r\n\r\nDie Datei \"") +
                  falsch + QStringLiteral("\" ist kein PrimeLine-Export."));
    EXPECT_EQ(dialogs->fileRequests().last().fileName, QString()) << "each kind remembers its own file";
    // A cancelled file dialog and a file that does not exist both return false. Neither replaces
    // the remembered "lehrer.xml", which the later request still offers.
    dialogs->answerCancel();
    EXPECT_FALSE(ImportPrimelineXmlAufrufen(2));
    dialogs->answerText(folder->root() + QStringLiteral("/export/fehlt.xml"));
    EXPECT_FALSE(ImportPrimelineXmlAufrufen(2));
    EXPECT_EQ(dialogs->fileRequests().last().fileName, QStringLiteral("lehrer.xml"));
    EXPECT_EQ(LehrerDatei->Arr.AnzLehrer, 1);
}

// Enter on the focused "Abbrechen" cancels; it does not press the default "Einlesen".
using StumblesEnterPrimeline = PrimelineWindows;

TEST_F(StumblesEnterPrimeline, XmlWindowAbbrechen) {
    const QString datei =
        XmlDatei(QStringLiteral("schueler.xml"), PrimelineXml(QStringLiteral("schueler"), SchuelerExport(), true));
    AuswahlDialogErsatz().AuswahlSort = [&](TStringList& links, TStringList& rechts, const QString&) {
        rechts.Add(links.Strings(links.IndexOf(QStringLiteral("10a"))));
        return true;
    };
    dialogs->answerText(datei);
    const int vorher = SchuelerDatei->Arr.AnzSchueler;
    fenster.script({[&](QDialog& d) {
        // ASSERT that Einlesen is the default, so the test shows Enter going to the focused button
        // and not to the default one.
        ASSERT_TRUE(dynamic_cast<TFormImportPrimelineXml&>(d).ButtonEinlesen->isDefault());
        EXPECT_TRUE(EnterAufKnopf(d, QStringLiteral("ButtonAbbrechen")));
        EXPECT_FALSE(d.isVisible());
        if (d.isVisible())
            d.reject();
    }});
    ImportPrimelineXmlAufrufen(1);
    // No message box at all: the window closed before any question was asked.
    EXPECT_EQ(Meldungen(), QStringList{});
    EXPECT_EQ(SchuelerDatei->Arr.AnzSchueler, vorher);
}

// Keyboard only: Enter on Hinzufuegen gives 2 rows, Enter on Loeschen gives 1 again, and Enter on
// Beenden closes the window.
TEST_F(StumblesEnterPrimeline, PlnWindowRowButtonsAndBeenden) {
    PlnBisZumFenster();
    QStringList ablauf;
    fenster.script({[&](QDialog& d) {
        auto& f = dynamic_cast<TFormImportPrimeline&>(d);
        f.PageControl->setCurrentIndex(1);
        TValueListEditor* e = f.ValueListEditorFaecher;
        e->setCurrentCell(0, 0);
        // The editor keeps Tab for its cells and takes the focus for a new row: the
        // buttons are reached with Shift+Tab and Tab from "Einlesen".
        const auto vonEinlesen = [&](int zurueck) {
            // Steps back from Einlesen with Backtab: two steps reach Hinzufuegen and one reaches
            // Loeschen, as the focus checks require.
            f.ButtonEinlesen->setFocus(Qt::TabFocusReason);
            for (int i = 0; i < zurueck; ++i)
                QTest::keyClick(f.focusWidget(), Qt::Key_Backtab);
        };
        vonEinlesen(2);
        EXPECT_EQ(f.focusWidget(), f.ButtonHinzufuegen);
        EnterImFokus(f);
        ablauf << QString::number(e->rowCount());
        vonEinlesen(1);
        EXPECT_EQ(f.focusWidget(), f.ButtonLoeschen);
        EnterImFokus(f);
        ablauf << QString::number(e->rowCount());
        vonEinlesen(0);
        EXPECT_TRUE(EnterAufKnopf(f, QStringLiteral("ButtonBeenden")));
        ablauf << QString::fromLatin1(f.isVisible() ? "offen" : "zu");
        // Abbrechen runs only when Enter left the window open, so the import still returns and
        // "offen" shows in the compared list.
        if (f.isVisible())
            f.ButtonAbbrechen->click();
    }});
    ImportPlnAufrufen();
    EXPECT_EQ(ablauf, (QStringList{"2", "1", "zu"}));
}

} // namespace
