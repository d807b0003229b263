/*
 * Drives the classes master-data window through queued handlers and checks the stored class table,
 * the class number remembered in the year group's ini and the texts of the boxes shown.
 * ClassesWindowTest seeds three classes, two subjects and two teachers, and small helpers look up
 * a class by short form or a student's class after the window has closed. Each test first queues
 * handlers with Bedienen and then calls KlassendateiBearbeiten, which shows the window and runs
 * them. Scripted answers in boxen must be queued before the action that shows a box. TearDown
 * clears the choice and import hooks so they cannot reach the next test.
 */
#include "courseapp/core/import_services.h"
#include "courseapp/core/module_settings.h"
#include "courseapp/core/year_group_change_watch.h"
#include "courseapp/ui/classes_window.h"
#include "courseapp/ui/edit_protocol.h"
#include "courseapp/ui/settings_dialog.h"
#include "foundation/files/mem_ini.h"
#include "foundation/ui/choice_dialogs.h"
#include "tests/courseapp/master_data_fixture.h"

#include <QLabel>
#include <QMenuBar>
#include <QTabWidget>
#include <QToolButton>

namespace {

// A dynamic_cast to a reference throws std::bad_cast when the shown dialog is not the classes
// window, so the test fails there instead of going on.
TFormKlasse& KlassenFenster(QDialog& d) {
    return dynamic_cast<TFormKlasse&>(d);
}

// Index gives a record number; zero or less means the short form is absent, which turns into
// nullptr. The pointer goes into the live array.
const tRecSeKlasse* Klasse(const QString& kurz) {
    const int nr = KlassenDatei->Arr.Index(kurz);
    return nr > 0 ? &(*KlassenDatei->Arr.Klassen)[nr] : nullptr;
}

// Searches records 1 to AnzSchueler for the first matching last name. "?" for no match makes the
// comparison in the test fail visibly.
QString KlasseVon(const char* nachname) {
    for (int i = 1; i <= SchuelerDatei->Arr.AnzSchueler; ++i) {
        if ((*SchuelerDatei->Arr.Schueler)[i].sNachname == QString::fromUtf8(nachname))
            return (*SchuelerDatei->Arr.Schueler)[i].sKlasse.toString();
    }
    return QStringLiteral("?");
}

class ClassesWindowTest : public MasterDataWindowTest {
protected:
    void SetUp() override {
        MasterDataWindowTest::SetUp();
        KlasseAnlegen("10a", "Klasse 10a", 10);
        KlasseAnlegen("10b", "Klasse 10b", 10);
        KlasseAnlegen("9c", "Klasse 9c", 9);
        Fach("De", "Deutsch");
        Fach("Ma", "Mathematik");
        Lehrer("MUE");
        Lehrer("SCH");
    }
    // Both hooks are cleared before the base TearDown, so a lambda capturing locals of a finished
    // test is never called again.
    void TearDown() override {
        AuswahlDialogErsatz().BoxAuswahl = nullptr;
        TextdateiImportierenHook = nullptr;
        MasterDataWindowTest::TearDown();
    }
    // Writes straight into the class file with DatensatzNeu, without the window and without its
    // checks.
    static void KlasseAnlegen(const char* kurz, const char* lang, int stufe) {
        tRecSeKlasse k;
        k.kKurzform = kurz;
        k.kLangform = lang;
        k.kStufe = stufe;
        KlassenDatei->DatensatzNeu(k);
    }
    static int Gemerkt() {
        // -1 when nothing is remembered.
        return JahrgangIni->ReadInteger(QStringLiteral("Klassendatei"), QStringLiteral("KlasseNr"), -1);
    }
};

TEST(ClassesWindowGradeLevel, FollowsTheFirstOneOrTwoCharacters) {
    const struct {
        const char* kurz;
        int stufe;
    } faelle[] = {{"10a", 10}, {"9b", 9}, {"5", 5}, {"a1", 0}, {"0a", 0}, {"", 0}, {"12", 12}, {"123", 12}};
    for (const auto& f : faelle)
        EXPECT_EQ(JgStufeAusKurzform(QString::fromUtf8(f.kurz)), f.stufe) << f.kurz;
}

TEST_F(ClassesWindowTest, OpensOnTheRememberedClassAndRemembersTheLastOne) {
    const struct {
        int gemerkt;
        int erwartet;
    } faelle[] = {{2, 2}, {3, 3}, {9, 1}, {0, 1}};
    for (const auto& f : faelle) {
        JahrgangIni->WriteInteger(QStringLiteral("Klassendatei"), QStringLiteral("KlasseNr"), f.gemerkt);
        JahrgangStandMerken();
        Bedienen({[&f](QDialog& d) {
            TFormKlasse& k = KlassenFenster(d);
            EXPECT_EQ(d.windowTitle(), QStringLiteral("Klassendatei"));
            EXPECT_EQ(k.AktuelleKlasse(), f.erwartet) << f.gemerkt;
            EXPECT_EQ(k.Protokoll()->Panel(0)->text(), QStringLiteral("Datensatz %1 von 3").arg(f.erwartet));
            EXPECT_EQ(k.Protokoll()->Panel(1)->text(), QStringLiteral("Modus: Anzeige"));
            EXPECT_EQ(Spalte(k.GridKlasse, 0), (QStringList{"9c", "10a", "10b"}));
            k.MenuBeenden->trigger();
        }});
        KlassendateiBearbeiten();
        EXPECT_FALSE(JahrgangUngespeichert());
        EXPECT_EQ(Gemerkt(), f.erwartet);
    }
    // Picking row 3 and closing makes 3 the remembered class.
    Bedienen({[this](QDialog& d) {
        TFormKlasse& k = KlassenFenster(d);
        ZeileWaehlen(k.GridKlasse, 3);
        EXPECT_EQ(k.EditLangform->text(), QStringLiteral("Klasse 10b"));
        EXPECT_EQ(k.EditJgStufe->text(), QStringLiteral("10"));
        k.MenuBeenden->trigger();
    }});
    KlassendateiBearbeiten();
    EXPECT_EQ(Gemerkt(), 3);
}

TEST_F(ClassesWindowTest, EmptyTableDisablesDetailsUntilTheShortFormIsClicked) {
    KlassenDatei->DateiLeeren(QString());
    Bedienen({[](QDialog& d) {
        TFormKlasse& k = KlassenFenster(d);
        EXPECT_EQ(k.AktuelleKlasse(), 0);
        // The grid keeps two rows even though the table holds no class.
        EXPECT_EQ(k.GridKlasse->RowCount(), 2);
        EXPECT_FALSE(k.TabSheetDetails->isEnabled());
        EXPECT_EQ(k.Protokoll()->Panel(0)->text(), QStringLiteral("Datensatz 0 von 0"));
        // "Ändern" with no class does nothing; the mode stays "Anzeige".
        k.SpeedButtonAendern->click();
        EXPECT_EQ(k.Protokoll()->Modus(), TBearbeitungsProtokoll::Anzeige);
        // A click on the short form of an empty table starts a new class.
        k.MenuNeueKlasse->trigger();
        EXPECT_TRUE(k.TabSheetDetails->isEnabled());
        // After the cancel, a click into the short form alone starts a new class again.
        Klick(k.SpeedButtonAbbruch);
        QTest::mouseClick(k.EditKurzform, Qt::LeftButton);
        EXPECT_EQ(k.Protokoll()->Modus(), TBearbeitungsProtokoll::Neu);
        EXPECT_EQ(k.Protokoll()->Panel(1)->text(), QStringLiteral("Modus: Neu"));
        // Typing "5" fills the grade level from the short form, as JgStufeAusKurzform does.
        Tippen(k.EditKurzform, QStringLiteral("5"));
        EXPECT_EQ(k.EditJgStufe->text(), QStringLiteral("5"));
        Klick(k.SpeedButtonSpeichern);
        EXPECT_EQ(k.Protokoll()->Modus(), TBearbeitungsProtokoll::Anzeige);
        EXPECT_EQ(k.Protokoll()->Panel(0)->text(), QStringLiteral("Datensatz 1 von 1"));
        k.MenuBeenden->trigger();
    }});
    KlassendateiBearbeiten();
    ASSERT_NE(Klasse("5"), nullptr);
    EXPECT_EQ(Klasse("5")->kStufe, 5);
    EXPECT_TRUE(boxen->shownTexts().isEmpty());
}

TEST_F(ClassesWindowTest, NewClassTakesGradeLevelAndRefusesAnExistingShortForm) {
    Bedienen({[this](QDialog& d) {
        TFormKlasse& k = KlassenFenster(d);
        Klick(k.SpeedButtonNeu);
        EXPECT_FALSE(k.EditKurzform->isReadOnly());
        EXPECT_FALSE(k.GridKlasse->isEnabled());
        EXPECT_FALSE(k.MenuKurzformAendern->isEnabled());
        // "10b" already exists, so the save below is refused with a message and the mode stays
        // "Neu".
        Tippen(k.EditKurzform, QStringLiteral("10b"));
        EXPECT_EQ(k.EditJgStufe->text(), QStringLiteral("10"));
        boxen->answer(mrOk);
        Klick(k.SpeedButtonSpeichern);
        EXPECT_EQ(k.Protokoll()->Modus(), TBearbeitungsProtokoll::Neu);
        // A short form with no leading digit leaves the grade level at its earlier value, 10.
        Tippen(k.EditKurzform, QStringLiteral("a1"));
        EXPECT_EQ(k.EditJgStufe->text(), QStringLiteral("10"));
        // A short form held in another letter case would be a second row of its key.
        Tippen(k.EditKurzform, QStringLiteral("10B"));
        Tippen(k.EditLangform, QStringLiteral("Neue Klasse"));
        boxen->answer(mrOk);
        Klick(k.SpeedButtonSpeichern);
        EXPECT_EQ(k.Protokoll()->Modus(), TBearbeitungsProtokoll::Neu);
        // A short form not yet present lets the save through and selects the new class.
        Tippen(k.EditKurzform, QStringLiteral("10d"));
        Klick(k.SpeedButtonSpeichern);
        EXPECT_EQ(k.Protokoll()->Modus(), TBearbeitungsProtokoll::Anzeige);
        EXPECT_EQ(k.Protokoll()->Panel(2)->text(), QStringLiteral("10d"));
        EXPECT_EQ(k.Klassen().Kurzform(k.AktuelleKlasse()), QStringLiteral("10d"));
        k.MenuBeenden->trigger();
    }});
    KlassendateiBearbeiten();
    EXPECT_EQ(boxen->shownTexts(), (QStringList{QStringLiteral("Kurzform 10b bereits vorhanden!"),
                                                QStringLiteral("Kurzform 10B bereits vorhanden!")}));
    EXPECT_EQ(Klasse("10B"), nullptr);
    ASSERT_NE(Klasse("10d"), nullptr);
    EXPECT_EQ(Klasse("10d")->kLangform.toString(), QStringLiteral("Neue Klasse"));
    EXPECT_EQ(Klasse("10d")->kStufe, 10);
    // Three seeded classes plus "10d"; neither refused short form was stored.
    EXPECT_EQ(KlassenDatei->Arr.AnzKlassen, 4);
}

TEST_F(ClassesWindowTest, ChoicesAndPresetEnterInputModeAndSaveWritesTheRecord) {
    JahrgangEinstellungen.FachVor[1] = QStringLiteral("De");
    JahrgangEinstellungen.FachVor[2] = QStringLiteral("Ma");
    QStringList titel;
    QList<QStringList> angeboten;
    // Stands in for the choice box. It records the title and the offered short forms, then answers
    // "SCH" for a teacher and "Ma" for anything else.
    AuswahlDialogErsatz().BoxAuswahl = [&](QString& auswahl, const QString& t, const TStringList& kurz,
                                           const TStringList&) {
        titel.append(t);
        QStringList s;
        for (int i = 0; i < kurz.Count(); ++i)
            s.append(kurz.Strings(i));
        angeboten.append(s);
        if (t == QStringLiteral("Lehrer auswählen"))
            auswahl = QStringLiteral("SCH");
        else
            auswahl = QStringLiteral("Ma");
        return true;
    };
    Bedienen({[this](QDialog& d) {
        TFormKlasse& k = KlassenFenster(d);
        ZeileWaehlen(k.GridKlasse, 3);
        // A choice made in display mode switches to changed mode. The panel calls this mode
        // "Eingabe".
        Klick(k.SpeedButtonLehrer1);
        EXPECT_EQ(k.EditLehrer1->text(), QStringLiteral("SCH"));
        EXPECT_EQ(k.Protokoll()->Modus(), TBearbeitungsProtokoll::Geaendert);
        EXPECT_EQ(k.Protokoll()->Panel(1)->text(), QStringLiteral("Modus: Eingabe"));
        // Closing is refused while a record is being changed.
        boxen->answer(mrOk);
        // Closing is refused with NurImAnzeigemodusText while a change is open; the OK answers
        // that box.
        d.reject();
        EXPECT_TRUE(d.isVisible());
        // Cancel throws away the chosen teacher, which is why kLehrer is empty at the end.
        Klick(k.SpeedButtonAbbruch);
        EXPECT_EQ(k.EditLehrer1->text(), QString());

        // Button1 writes the presets FachVor[1] and FachVor[2] into subjects 1 and 2 and leaves
        // subject 3 empty.
        k.Button1->click();
        EXPECT_EQ(k.Protokoll()->Modus(), TBearbeitungsProtokoll::Geaendert);
        EXPECT_EQ(k.EditFach[1]->text(), QStringLiteral("De"));
        EXPECT_EQ(k.EditFach[3]->text(), QString());
        // The choice box answers "Ma" for subject 20 and "SCH" for its teacher. These are the
        // second and third titles checked below.
        Klick(k.SpeedButtonFach[20]);
        Klick(k.SpeedButtonFachlehrer[20]);
        // A grade level that is no number is refused as it is typed.
        const QString stufe = k.EditJgStufe->text();
        boxen->answer(mrOk);
        // The "x" is refused as it is typed, and its message is answered with the OK queued above.
        Tippen(k.EditJgStufe, QStringLiteral("x"));
        EXPECT_EQ(k.EditJgStufe->text(), stufe);
        Klick(k.SpeedButtonSpeichern);
        EXPECT_EQ(k.Protokoll()->Modus(), TBearbeitungsProtokoll::Anzeige);
        EXPECT_EQ(k.Klassen().Kurzform(k.AktuelleKlasse()), QStringLiteral("10b"));
        k.MenuBeenden->trigger();
    }});
    KlassendateiBearbeiten();
    EXPECT_EQ(titel, (QStringList{"Lehrer auswählen", "Fach auswählen", "Lehrer auswählen"}));
    // Each offered list starts with an empty entry before the short forms.
    EXPECT_EQ(angeboten.value(0), (QStringList{"", "MUE", "SCH"}));
    EXPECT_EQ(angeboten.value(1), (QStringList{"", "De", "Ma"}));
    EXPECT_EQ(boxen->shownTexts(),
              (QStringList{TBearbeitungsProtokoll::NurImAnzeigemodusText(),
                           QStringLiteral("Im Feld \"Jahrgangsstufe\" sind nur Ziffern möglich.")}));
    const tRecSeKlasse* b = Klasse("10b");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->kFach[1].toString(), QStringLiteral("De"));
    EXPECT_EQ(b->kFach[2].toString(), QStringLiteral("Ma"));
    EXPECT_EQ(b->kFach[20].toString(), QStringLiteral("Ma"));
    EXPECT_EQ(b->kFachlehrer[20].toString(), QStringLiteral("SCH"));
    EXPECT_EQ(b->kLehrer.toString(), QString());
    EXPECT_EQ(b->kStufe, 10);
}

TEST_F(ClassesWindowTest, DeleteAsksAndLeavesTheStudentsAlone) {
    Schueler("Albers", "De", "", "10b");
    Bedienen({[this](QDialog& d) {
        TFormKlasse& k = KlassenFenster(d);
        ZeileWaehlen(k.GridKlasse, 3);
        // "No" keeps the class. The second click's "Yes" deletes it, and the same question is
        // shown both times.
        boxen->answer(mrNo);
        Klick(k.SpeedButtonLoeschen);
        EXPECT_EQ(k.Klassen().AnzKlassen, 3);
        boxen->answer(mrYes);
        Klick(k.SpeedButtonLoeschen);
        EXPECT_EQ(Spalte(k.GridKlasse, 0), (QStringList{"9c", "10a"}));
        EXPECT_EQ(k.Protokoll()->Panel(2)->text(), k.Klassen().Kurzform(k.AktuelleKlasse()));
        k.MenuBeenden->trigger();
    }});
    KlassendateiBearbeiten();
    EXPECT_EQ(boxen->shownTexts(),
              (QStringList{QStringLiteral("Klasse 10b löschen?"), QStringLiteral("Klasse 10b löschen?")}));
    EXPECT_EQ(Klasse("10b"), nullptr);
    // Deleting the class does not change the student record; it still names 10b.
    EXPECT_EQ(KlasseVon("Albers"), QStringLiteral("10b"));
}

TEST_F(ClassesWindowTest, RenameIgnoresCaseForClashesAndRenamesTheStudentsClass) {
    Schueler("Albers", "De", "", "10a");
    Bedienen({[this](QDialog& d) {
        TFormKlasse& k = KlassenFenster(d);
        ZeileWaehlen(k.GridKlasse, 2);
        // The short form itself is not edited in place.
        boxen->answer(mrOk);
        // A click into the short form in display mode only shows a hint; the mode stays "Anzeige".
        QTest::mouseClick(k.EditKurzform, Qt::LeftButton);
        EXPECT_EQ(k.Protokoll()->Modus(), TBearbeitungsProtokoll::Anzeige);
        // The text answers the rename input and the OK answers the clash message. Renaming 10a to
        // "10A" clashes with the class's own short form in another case.
        boxen->answerText(QStringLiteral("10A"));
        boxen->answer(mrOk);
        k.MenuKurzformAendern->trigger();
        // A short form longer than the record keeps is refused, not cut.
        boxen->answerText(QStringLiteral("11alangname"));
        boxen->answer(mrOk);
        k.MenuKurzformAendern->trigger();
        EXPECT_EQ(k.Protokoll()->Panel(2)->text(), QStringLiteral("10a"));
        // Exactly ten characters are taken without any box, and the student in 10a moves to the
        // new short form with the class.
        boxen->answerText(QStringLiteral("11alangnam"));
        k.MenuKurzformAendern->trigger();
        EXPECT_EQ(k.Protokoll()->Panel(2)->text(), QStringLiteral("11alangnam"));
        k.MenuBeenden->trigger();
    }});
    KlassendateiBearbeiten();
    const QStringList texte = boxen->shownTexts();
    EXPECT_TRUE(texte.contains(QStringLiteral("Kurzform ändern über Menü \"Bearbeiten\".")));
    EXPECT_TRUE(texte.contains(QStringLiteral("Kurzform \"10A\" bereits vorhanden.")));
    EXPECT_TRUE(texte.contains(QStringLiteral("Im Feld \"Kurzform\" sind höchstens 10 Zeichen möglich.")));
    EXPECT_EQ(Klasse("10a"), nullptr);
    EXPECT_NE(Klasse("11alangnam"), nullptr);
    EXPECT_EQ(KlasseVon("Albers"), QStringLiteral("11alangnam"));
}

TEST_F(ClassesWindowTest, EmptyingNeedsTheTypedYes) {
    Bedienen({[this](QDialog& d) {
        TFormKlasse& k = KlassenFenster(d);
        // A typed answer other than "ja" leaves the three classes in place. So does cancel. The
        // lowercase "ja" in the third try empties the table.
        boxen->answer(mrOk);
        boxen->answerText(QStringLiteral("NEIN"));
        k.MenuLeeren->trigger();
        EXPECT_EQ(k.Klassen().AnzKlassen, 3);
        boxen->answer(mrCancel);
        k.MenuLeeren->trigger();
        EXPECT_EQ(k.Klassen().AnzKlassen, 3);
        boxen->answer(mrOk);
        boxen->answerText(QStringLiteral("ja"));
        k.MenuLeeren->trigger();
        EXPECT_EQ(k.Klassen().AnzKlassen, 0);
        EXPECT_EQ(k.GridKlasse->RowCount(), 2);
        EXPECT_FALSE(k.TabSheetDetails->isEnabled());
        k.MenuBeenden->trigger();
    }});
    KlassendateiBearbeiten();
    EXPECT_EQ(KlassenDatei->Arr.AnzKlassen, 0);
    // Emptying clears the stored table rows as well as the array.
    EXPECT_EQ(KlassenDatei->Data.Table.rowCount(), 0);
}

TEST_F(ClassesWindowTest, SuccessfulImportClosesTheWindowFailedImportKeepsIt) {
    int aufrufe = 0;
    bool ergebnis = false;
    // Stands in for the text import. The window calls it with target 2 and without classes; on
    // success it adds class 8a.
    TextdateiImportierenHook = [&](int ziel, bool mitKlassen) {
        ++aufrufe;
        EXPECT_EQ(ziel, 2);
        EXPECT_FALSE(mitKlassen);
        if (ergebnis)
            KlasseAnlegen("8a", "Importiert", 8);
        return ergebnis;
    };
    Bedienen({[&](QDialog& d) {
        TFormKlasse& k = KlassenFenster(d);
        // The first import fails, so the window stays open without a message.
        k.MenuImport->trigger();
        EXPECT_TRUE(d.isVisible());
        ergebnis = true;
        // OK for "Klassendatei muss neu geöffnet werden." The successful import then closes the
        // window.
        boxen->answer(mrOk);
        k.MenuImport->trigger();
        EXPECT_FALSE(d.isVisible());
    }});
    KlassendateiBearbeiten();
    EXPECT_EQ(aufrufe, 2);
    EXPECT_EQ(boxen->shownTexts(), QStringList{QStringLiteral("Klassendatei muss neu geöffnet werden.")});
    // Reopening shows the imported class 8a in the grid.
    Bedienen({[this](QDialog& d) {
        EXPECT_TRUE(Spalte(KlassenFenster(d).GridKlasse, 0).contains(QStringLiteral("8a")));
        KlassenFenster(d).MenuBeenden->trigger();
    }});
    KlassendateiBearbeiten();
}

TEST_F(ClassesWindowTest, FullTableRefusesAnotherClassWithoutStoringIt) {
    // Fills the table up to 255 with the short forms k4 to k255.
    for (int i = KlassenDatei->Arr.AnzKlassen + 1; i <= 255; ++i) {
        tRecSeKlasse k;
        k.kKurzform = QStringLiteral("k%1").arg(i);
        KlassenDatei->DatensatzNeu(k);
    }
    ASSERT_EQ(KlassenDatei->Arr.AnzKlassen, 255);
    Bedienen({[this](QDialog& d) {
        TFormKlasse& k = KlassenFenster(d);
        Klick(k.SpeedButtonNeu);
        Tippen(k.EditKurzform, QStringLiteral("11x"));
        boxen->answer(mrOk);
        Klick(k.SpeedButtonSpeichern);
        // The 256th class is refused with a message and stays unsaved in mode "Neu"; cancel leaves
        // the new record.
        EXPECT_EQ(k.Protokoll()->Modus(), TBearbeitungsProtokoll::Neu);
        Klick(k.SpeedButtonAbbruch);
        k.MenuBeenden->trigger();
    }});
    KlassendateiBearbeiten();
    EXPECT_EQ(boxen->shownTexts(), QStringList{QStringLiteral("Es können höchstens 255 Klassen angelegt werden.")});
    EXPECT_EQ(KlassenDatei->Data.Table.rowCount(), 255);
}

TEST_F(ClassesWindowTest, PresetSettingsOpenOnTheExamSubjectsPage) {
    // The second handler serves the settings dialog that SpeedButton1 opens. It checks that the
    // exam subjects page, index 2, is shown and rejects the dialog; the classes window is then
    // still shown in display mode.
    Bedienen({[](QDialog& d) {
                  TFormKlasse& k = KlassenFenster(d);
                  k.SpeedButton1->click();
                  EXPECT_TRUE(d.isVisible());
                  EXPECT_EQ(k.Protokoll()->Modus(), TBearbeitungsProtokoll::Anzeige);
                  k.MenuBeenden->trigger();
              },
              [](QDialog& d) {
                  auto* e = dynamic_cast<TFormEinstell*>(&d);
                  ASSERT_NE(e, nullptr);
                  EXPECT_EQ(e->PageControl1->currentIndex(), 2);
                  d.reject();
              }});
    KlassendateiBearbeiten();
}

} // namespace

// A grade the window did not take from typing (the SaxSVS import stores "10/1" as 101)
// stays when another field of the class is changed.
TEST_F(ClassesWindowTest, AStoredThreeDigitGradeStaysWhenAnotherFieldIsChanged) {
    // The leading digits of this short form give 10, but the record stores 101. Changing another
    // field must not replace the grade level with the one derived from the short form.
    KlasseAnlegen("10-NW-1", "Klasse 10/1", 101);
    Bedienen({[this](QDialog& d) {
        TFormKlasse& k = KlassenFenster(d);
        ZeileWaehlen(k.GridKlasse, k.Klassen().Index(QStringLiteral("10-NW-1")));
        EXPECT_EQ(k.EditJgStufe->text(), QStringLiteral("101"));
        Klick(k.SpeedButtonAendern);
        // With false, the text is added after the long form already there, giving "Klasse 10/1
        // neu".
        Tippen(k.EditLangform, QStringLiteral(" neu"), false);
        Klick(k.SpeedButtonSpeichern);
        EXPECT_EQ(k.Protokoll()->Modus(), TBearbeitungsProtokoll::Anzeige) << "the save was refused";
        k.MenuBeenden->trigger();
    }});
    KlassendateiBearbeiten();
    // No box at all: the save went through without any complaint about the grade level.
    EXPECT_EQ(boxen->shownTexts(), QStringList());
    const tRecSeKlasse* k = Klasse("10-NW-1");
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->kStufe, 101);
    EXPECT_EQ(k->kLangform.toString(), QStringLiteral("Klasse 10/1 neu"));
}
