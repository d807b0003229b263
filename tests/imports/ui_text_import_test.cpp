/*
 * Drives the text-file import through its windows: a file is chosen, the delimiter is asked for,
 * file columns are linked to target fields in the link window, and rows are picked in the record
 * or class window before they are written into the target tables. Each test writes an input file
 * with fixture helpers and queues answers for the scripted dialogs. It hands fenster.script one
 * callback per window, then calls TextdateiImportieren or ImportDatensaetzeZeigen and checks the
 * returned flag, the recorded dialogs, the written tables and the sections stored in JahrgangIni.
 * The dialogs object records file requests and shown messages in order, so the assertions index
 * into them by position.
 */
#include "courseapp/core/import_services.h"
#include "foundation/ui/se_grid.h"
#include "foundation/ui/two_list_choice_dialog.h"
#include "foundation/view/display_settings.h"
#include "imports/import_targets.h"
#include "imports/ui/import_hooks.h"
#include "imports/ui/record_windows.h"
#include "imports/ui/text_import_window.h"
#include "tests/imports/text_import_fixture.h"
#include "tests/support/button_keys.h"
#include "tests/support/scripted_windows.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {

// Collects the item texts in row order, so a whole list can be compared with one QStringList.
QStringList Texte(const QListWidget* aListe) {
    QStringList t;
    for (int i = 0; i < aListe->count(); ++i)
        t.append(aListe->item(i)->text());
    return t;
}

// Selects the item whose text matches exactly; a failed ASSERT returns only from this helper, so
// the calling callback carries on.
void Waehlen(QListWidget* aListe, const QString& aText) {
    const auto treffer = aListe->findItems(aText, Qt::MatchExactly);
    ASSERT_FALSE(treffer.isEmpty()) << aText.toStdString();
    aListe->setCurrentItem(treffer.first());
}

// Clicks the centre of the cell in column 2 of a grid row; in the record windows this toggles the
// row's selection, as the LabelGewaehlt checks show.
void ZeileKlicken(TSeGrid* aGrid, int aZeile) {
    QTest::mouseClick(aGrid->viewport(), Qt::LeftButton, {}, aGrid->CellRect(2, aZeile).ToQRect().center());
}

TEST_F(TextImportWindows, ClassesAreLinkedMarkedAndWrittenAndTheLinksRemembered) {
    const QString pfad = TextDatei(QStringLiteral("klassen.csv"), klassenZeilen, true);
    Datei(pfad);
    fenster.script(
        {Link([&](TFormImportTextdatei2& f) {
             EXPECT_EQ(f.windowTitle(), QStringLiteral("Daten importieren"));
             EXPECT_EQ(Texte(f.ListBoxImport), (QStringList{"Kürzel", "Bezeichnung", "Stufe"}));
             // The first target is preselected; after each link, both lists move on to their next
             // entry, as the two checks after the first click show.
             EXPECT_EQ(f.ListBoxZiel->currentItem()->text(), QStringLiteral("Kurzform"));
             EXPECT_EQ(f.ListBoxVerbinden->count(), 0);
             f.ButtonVerbinden->click();
             EXPECT_EQ(f.ListBoxImport->currentItem()->text(), QStringLiteral("Bezeichnung"));
             EXPECT_EQ(f.ListBoxZiel->currentItem()->text(), QStringLiteral("Langform"));
             f.ButtonVerbinden->click();
             Waehlen(f.ListBoxZiel, QStringLiteral("Lehrer"));
             f.ButtonVerbinden->click(); // Stufe <---> Lehrer, removed again
             // Row 2 is the third link, Stufe<--->Lehrer; removing it leaves two links before
             // Stufe is linked to Stufe.
             f.ListBoxVerbinden->setCurrentRow(2);
             f.ButtonEntfernen->click();
             Waehlen(f.ListBoxImport, QStringLiteral("Stufe"));
             Waehlen(f.ListBoxZiel, QStringLiteral("Stufe"));
             f.ButtonVerbinden->click();
             EXPECT_EQ(Texte(f.ListBoxVerbinden),
                       (QStringList{"Kürzel<--->Kurzform", "Bezeichnung<--->Langform", "Stufe<--->Stufe"}));
             f.ButtonWeiter->click();
             EXPECT_FALSE(f.isVisible());
         }),
         Datensaetze([&](TFormImportDatensaetze& f) {
             EXPECT_EQ(f.windowTitle(), QStringLiteral("Datenimport aus Textdatei"));
             // The grid header is Nr. followed by target fields, not file columns, so Stufe is
             // absent even though it is linked.
             EXPECT_EQ(f.GridImportdatei->Rows(0), (QStringList{"Nr.", "Kurzform", "Langform", "Lehrer", "Lehrer2"}));
             EXPECT_EQ(f.GridImportdatei->Rows(1), (QStringList{"1", "10a", "Klasse 10a Größe", "", ""}));
             EXPECT_EQ(f.GridImportdatei->Cells(2, 2), QStringLiteral("Klasse 10b"));
             // The label reads selected of total; no row is selected when the window opens.
             EXPECT_EQ(f.LabelGewaehlt->text(), QStringLiteral("0 von 2"));
             // Unselected rows are drawn in 0xC0C0C0; clicking row 2 changes only that row's
             // colour.
             EXPECT_EQ(f.GridImportdatei->GetFarbe(1, 1), TColor(0xC0C0C0));
             ZeileKlicken(f.GridImportdatei, 2);
             EXPECT_EQ(f.LabelGewaehlt->text(), QStringLiteral("1 von 2"));
             EXPECT_NE(f.GridImportdatei->GetFarbe(1, 2), TColor(0xC0C0C0));
             EXPECT_EQ(f.GridImportdatei->GetFarbe(1, 1), TColor(0xC0C0C0));
             f.ButtonAlles->click();
             EXPECT_EQ(f.LabelGewaehlt->text(), QStringLiteral("2 von 2"));
             f.ButtonNichts->click();
             EXPECT_EQ(f.LabelGewaehlt->text(), QStringLiteral("0 von 2"));
             ZeileKlicken(f.GridImportdatei, 1);
             ZeileKlicken(f.GridImportdatei, 2);
             // The first Einlesen is answered with Cancel, so the window stays open and
             // Einlesen(f) runs it again; this is why the count message appears twice below.
             dialogs->answer(mrCancel);
             f.ButtonEinlesen->click();
             EXPECT_TRUE(f.isVisible());
             Einlesen(f);
         })});
    // Target 2 writes into KlassenDatei; true means the import went through.
    EXPECT_TRUE(TextdateiImportieren(2, false));

    const FileDialogRequest& anfrage = dialogs->fileRequests().first();
    // The first request offers three filters and starts on index 0.
    EXPECT_EQ(anfrage.filters, (QStringList{"Textdateien (*.txt)", "Textdateien (*.csv)", "alle Dateien (*)"}));
    EXPECT_EQ(anfrage.filterIndex, 0);
    // The second shown dialog is the delimiter prompt, preset to ";".
    EXPECT_EQ(dialogs->shown().at(1).caption, QStringLiteral("Importdatei Eigenschaften"));
    EXPECT_EQ(dialogs->shown().at(1).text, QStringLiteral("Trennzeichen:"));
    EXPECT_EQ(dialogs->shown().at(1).preset, QStringLiteral(";"));
    // mid(2) skips the two prompt entries: the cancelled Einlesen and the accepted one each show
    // the count, then the final message.
    EXPECT_EQ(dialogs->shownTexts().mid(2),
              (QStringList{"2 Datensätze werden eingelesen.", "2 Datensätze werden eingelesen.", "Einlesen beendet."}));
    const MemTable& k = KlassenDatei->Data.Table;
    ASSERT_EQ(k.rowCount(), 2);
    EXPECT_EQ(k.asText(0, 1), QStringLiteral("Klasse 10a Größe"));
    // Stufe is stored as an integer; the second record's empty Stufe becomes null rather than 0.
    EXPECT_EQ(k.asInt(0, k.indexOf(QStringLiteral("Stufe"))), 10);
    EXPECT_TRUE(k.isNull(1, k.indexOf(QStringLiteral("Stufe"))));
    // Each link is stored as import column=target field, in link-list order.
    EXPECT_EQ(JahrgangIni->ReadSectionValues(QStringLiteral("Importverbindungen")),
              (QStringList{"Kürzel=Kurzform", "Bezeichnung=Langform", "Stufe=Stufe"}));

    // Again: the links are restored, the file and its filter remembered, present keys skipped.
    Datei(pfad, QStringLiteral(";"));
    fenster.script({Link([&](TFormImportTextdatei2& f) {
                        EXPECT_EQ(f.ListBoxVerbinden->count(), 3);
                        f.ButtonWeiter->click();
                    }),
                    Datensaetze([&](TFormImportDatensaetze& f) {
                        f.ButtonAlles->click();
                        Einlesen(f);
                    })});
    EXPECT_TRUE(TextdateiImportieren(2, false));
    // The second request presets the remembered name and filter index 2 for the .csv file, in the
    // import folder under the fixture root.
    EXPECT_EQ(dialogs->fileRequests().at(1).fileName, QStringLiteral("klassen.csv"));
    EXPECT_EQ(dialogs->fileRequests().at(1).filterIndex, 2);
    EXPECT_EQ(dialogs->fileRequests().at(1).folder, folder->root() + QStringLiteral("/import/"));
    EXPECT_EQ(k.rowCount(), 2);
}

TEST_F(TextImportWindows, TeachersLinkEqualNamesTwiceAndDropLinksWithoutTarget) {
    // A remembered link to Weg, a field the teacher target lacks, is dropped: the link list starts
    // empty and the stored section loses it.
    JahrgangIni->WriteString(QStringLiteral("Importverbindungen"), QStringLiteral("Name"), QStringLiteral("Weg"));
    const QString pfad =
        TextDatei(QStringLiteral("lehrer.txt"),
                  {QStringLiteral("KURZFORM\tName\tfach1"), QStringLiteral("MÜL\tMüller\tMa")}, false, true, "\n");
    Datei(pfad, QStringLiteral("\t"));
    fenster.script({Link([&](TFormImportTextdatei2& f) {
                        EXPECT_EQ(f.ListBoxVerbinden->count(), 0);
                        f.ButtonGleicheNamen->click();
                        f.ButtonGleicheNamen->click();
                        // Names match without regard to case; Name gets no link because no target
                        // is called Name, and the second click appends the same pairs again.
                        EXPECT_EQ(Texte(f.ListBoxVerbinden), (QStringList{"KURZFORM<--->Kurzform", "fach1<--->Fach1",
                                                                          "KURZFORM<--->Kurzform", "fach1<--->Fach1"}));
                        f.ButtonWeiter->click();
                    }),
                    Datensaetze([&](TFormImportDatensaetze& f) {
                        ZeileKlicken(f.GridImportdatei, 1);
                        Einlesen(f);
                    })});
    // Target 4 writes into LehrerDatei.
    EXPECT_TRUE(TextdateiImportieren(4, false));
    // The duplicated links are stored once each.
    EXPECT_EQ(JahrgangIni->ReadSectionValues(QStringLiteral("Importverbindungen")),
              (QStringList{"KURZFORM=Kurzform", "fach1=Fach1"}));
    ASSERT_EQ(LehrerDatei->Data.Table.rowCount(), 1);
    EXPECT_EQ(LehrerDatei->Data.Table.asText(0, 0), QStringLiteral("MÜL"));
    // fach1 lands in the column given by FiSeLe_Fach[1].
    EXPECT_EQ(LehrerDatei->Data.Table.asText(0, LehrerDatei->Data.FiSeLe_Fach[1]), QStringLiteral("Ma"));

    // A remembered ".txt" name presets the first filter; "alle Verbindungen entfernen" empties.
    Datei(pfad, QStringLiteral("\t"));
    fenster.script({Link([&](TFormImportTextdatei2& f) {
        // The two stored links are restored when the window opens.
        EXPECT_EQ(f.ListBoxVerbinden->count(), 2);
        f.ButtonAlleEntfernen->click();
        EXPECT_EQ(f.ListBoxVerbinden->count(), 0);
        f.ButtonAbbrechen->click();
    })});
    // Cancelling in the link window makes the import return false.
    EXPECT_FALSE(TextdateiImportieren(4, false));
    EXPECT_EQ(dialogs->fileRequests().at(1).filterIndex, 1);
    // The last shown dialog is the delimiter prompt, preset to the remembered tab.
    EXPECT_EQ(dialogs->shown().at(dialogs->shown().size() - 1).preset, QStringLiteral("\t"));
}

TEST_F(TextImportWindows, AnEmptySecondLineGivesNoRecordsAndTheWindowStays) {
    const QString pfad =
        TextDatei(QStringLiteral("leer.csv"), {QStringLiteral("Kurzform"), QString(), QStringLiteral("10a")});
    Datei(pfad);
    fenster.script({Link([&](TFormImportTextdatei2& f) {
        // Ok answers the message that Weiter shows when the line after the header is empty.
        dialogs->answer(mrOk);
        f.ButtonWeiter->click();
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(dialogs->shownTexts().last(), QStringLiteral("Keine Datensätze vorhanden."));
        f.ButtonAbbrechen->click();
    })});
    EXPECT_FALSE(TextdateiImportieren(2, false));
    EXPECT_EQ(KlassenDatei->Data.Table.rowCount(), 0);
}

TEST_F(TextImportWindows, CancelledFileChoiceOrDelimiterQuestion) {
    // Cancelling the file choice returns false before any window opens.
    dialogs->answerCancel();
    EXPECT_FALSE(TextdateiImportieren(2, false));

    dialogs->answerText(TextDatei(QStringLiteral("k.csv"), klassenZeilen));
    // Here the delimiter question is cancelled, yet the link window still opens, with no import
    // columns.
    dialogs->answerCancel();
    fenster.script({Link([&](TFormImportTextdatei2& f) {
        EXPECT_EQ(f.ListBoxImport->count(), 0);
        f.ButtonAbbrechen->click();
    })});
    EXPECT_FALSE(TextdateiImportieren(2, false));
}

TEST_F(TextImportWindows, MalformedFilesGiveTheirMessageAndChangeNothing) {
    // Builds UTF-16LE text: the FF FE byte-order mark, then each character as low byte followed by
    // high byte.
    QByteArray utf16("\xFF\xFE", 2);
    for (const QChar c : QStringLiteral("Kurzform\r\n10a\r\n")) {
        utf16.append(char(c.unicode() & 0xFF));
        utf16.append(char(c.unicode() >> 8));
    }
    // Three files that must each be rejected: UTF-16 text, a binary header and a file of 17 MB,
    // above the 8 MB limit in the message.
    const QString dateien[] = {folder->writeFile(QStringLiteral("u16.csv"), utf16),
                               folder->writeFile(QStringLiteral("bin.csv"), QByteArray("PK\x03\x04\x00\x01", 6)),
                               folder->writeFile(QStringLiteral("gross.csv"), QByteArray(17 * 1024 * 1024, 'x'))};
    JahrgangIni->WriteString(QStringLiteral("Importverbindungen"), QStringLiteral("Kurzform"),
                             QStringLiteral("Kurzform"));
    // The ini snapshot, taken after a link was stored, shows that a rejected file writes nothing
    // to JahrgangIni.
    const QString vorher = JahrgangIni->GetStrings();
    for (const QString& d : dateien) {
        dialogs->answerText(d);
        // Ok answers the rejection message for each file.
        dialogs->answer(mrOk);
        EXPECT_FALSE(TextdateiImportieren(2, false));
    }
    // Entry 1 is the UTF-16 rejection, which comes after one earlier entry.
    EXPECT_EQ(dialogs->shownTexts().mid(1, 1),
              QStringList{QStringLiteral("Die Datei „u16.csv“ ist keine Textdatei im ANSI- oder UTF-8-Format.")});
    EXPECT_EQ(dialogs->shownTexts().last(), QStringLiteral("Die Datei „gross.csv“ ist zu groß (höchstens 8 MB)."));
    EXPECT_EQ(JahrgangIni->GetStrings(), vorher);
    EXPECT_EQ(KlassenDatei->Data.Table.rowCount(), 0);
}

TEST_F(TextImportWindows, StudentsAreUpdatedOrGetTheirRowNumberAsId) {
    // An existing student, Weiß Anna with Id ID1 in 10a, for the file rows to match.
    Schueler(QStringLiteral("ID1"), QStringLiteral("Weiß"), QStringLiteral("Anna"), QStringLiteral("10a"));
    const QString pfad =
        TextDatei(QStringLiteral("s.csv"), {QStringLiteral("Nachname;Vorname;Klasse;Id"), QStringLiteral("WEISS;x;;"),
                                            QStringLiteral("weiß;anna;;neu"), QStringLiteral("Groß;Ben;10b;")});
    Datei(pfad);
    fenster.script(
        {Link([&](TFormImportTextdatei2& f) {
             f.ButtonGleicheNamen->click();
             f.ButtonWeiter->click();
         }),
         Datensaetze([&](TFormImportDatensaetze& f) {
             EXPECT_EQ(f.GridImportdatei->Rows(0), (QStringList{"Nr.", "Id", "Nachname", "Vorname", "Geburtsdatum"}));
             // Rows 2 and 3 are chosen; row 1, WEISS, is left out.
             ZeileKlicken(f.GridImportdatei, 2);
             ZeileKlicken(f.GridImportdatei, 3);
             Einlesen(f);
         })});
    // Target 5 writes into SchuelerDatei.
    EXPECT_TRUE(TextdateiImportieren(5, false));
    const TMemTableSchueler& s = SchuelerDatei->Data;
    ASSERT_EQ(s.Table.rowCount(), 2);
    // Row 2 updates the existing student: the Id and class stay, although the file gives "neu" and
    // an empty class, and only the name's spelling changes.
    EXPECT_EQ(SchuelerFeld(0, s.FiSeSu_Id), QStringLiteral("ID1"));
    EXPECT_EQ(SchuelerFeld(0, s.FiSeSu_Klasse), QStringLiteral("10a"));
    EXPECT_EQ(SchuelerFeld(0, s.FiSeSu_Nachname), QStringLiteral("weiß"));
    // Groß has an empty Id and gets 3, its row number in the grid.
    EXPECT_EQ(SchuelerFeld(1, s.FiSeSu_Id), QStringLiteral("3"));
}

TEST_F(TextImportWindows, StudentsByClassShowTheChosenClassesAndStoreThem) {
    // 10B matches the file's 10b without regard to case, while 9z occurs in no record and is
    // dropped.
    JahrgangIni->WriteString(QStringLiteral("Importklassen"), QStringLiteral("1"), QStringLiteral("10B"));
    JahrgangIni->WriteString(QStringLiteral("Importklassen"), QStringLiteral("2"), QStringLiteral("9z"));
    const QString pfad =
        TextDatei(QStringLiteral("k.csv"),
                  {QStringLiteral("Nachname;Vorname;Klasse;Fach1"), QStringLiteral("A;a;10a;Ma"),
                   QStringLiteral("B;b;10b;Ph"), QStringLiteral("C;c;10c;ph"), QStringLiteral("D;d;10b;Ch")});
    Datei(pfad);
    fenster.script({Link([&](TFormImportTextdatei2& f) {
                        f.ButtonGleicheNamen->click();
                        f.ButtonWeiter->click();
                    }),
                    [&](QDialog& d) {
                        // Passing true opens this class window instead of the record window.
                        auto& f = dynamic_cast<TFormImportTextKlassenAnzeigen&>(d);
                        EXPECT_EQ(Texte(f.ListBoxKlassen), QStringList{"10B"});
                        EXPECT_TRUE(f.CheckBoxNurGewaehlte->isChecked());
                        EXPECT_EQ(f.GridImportdatei->Rows(0),
                                  (QStringList{"Nr.", "Klasse", "Nachname", "Vorname", "Geburtsdatum"}));
                        // With only chosen classes shown there are three rows: the header, B and D
                        // from 10b.
                        EXPECT_EQ(f.GridImportdatei->RowCount(), 3);
                        EXPECT_EQ(f.GridImportdatei->Cells(2, 2), QStringLiteral("D"));
                        f.CheckBoxNurGewaehlte->click();
                        // Unticking shows all four records.
                        EXPECT_EQ(f.GridImportdatei->RowCount(), 5);
                        ZeileKlicken(f.GridImportdatei, 1); // 10a, hidden again below
                        f.CheckBoxNurGewaehlte->click();
                        f.ButtonAlles->click();
                        // The label counts the selection against all four records; the 10a row
                        // clicked while it was shown does not count after it is hidden.
                        EXPECT_EQ(f.LabelGewaehlt->text(), QStringLiteral("2 von 4"));
                        // Klassen opens the choice window handled by the next callback, which adds
                        // 10c.
                        f.ButtonKlassen->click(); // the choice window: 10c added
                        EXPECT_EQ(Texte(f.ListBoxKlassen), (QStringList{"10B", "10c"}));
                        EXPECT_EQ(f.LabelGewaehlt->text(), QStringLiteral("2 von 4"));
                        // Row 2 is now C in 10c; selecting it makes three records: B, C and D.
                        ZeileKlicken(f.GridImportdatei, 2);
                        dialogs->answer(mrOk);
                        // Ok answers the count message, Yes the new-subjects question and Ok the
                        // final message, in the order they appear.
                        dialogs->answer(mrYes); // the new subjects
                        dialogs->answer(mrOk);
                        f.ButtonEinlesen->click();
                    },
                    [&](QDialog& d) {
                        // The source list offers only file classes not yet chosen.
                        auto& w = dynamic_cast<TAuswahl_Dlg&>(d);
                        EXPECT_EQ(w.windowTitle(), QStringLiteral("Klassen auswählen"));
                        EXPECT_EQ(Texte(w.SrcList), (QStringList{"10a", "10c"}));
                        w.SrcList->setCurrentRow(1);
                        w.SrcList->item(1)->setSelected(true);
                        w.IncludeBtn->click();
                        w.OKBtn->click();
                    }});
    EXPECT_TRUE(TextdateiImportieren(5, true));
    EXPECT_EQ(dialogs->shownTexts().mid(2),
              (QStringList{"3 Datensätze werden eingelesen.", "Folgende Fächer werden neu angelegt:\n\r\n\rPh,Ch",
                           "Einlesen beendet."}));
    const TMemTableSchueler& s = SchuelerDatei->Data;
    ASSERT_EQ(s.Table.rowCount(), 3);
    EXPECT_EQ(SchuelerFeld(0, s.FiSeSu_Nachname), QStringLiteral("B"));
    EXPECT_EQ(SchuelerFeld(1, s.FiSeSu_Nachname), QStringLiteral("C"));
    // B had no Id column, so it gets a generated Id of 20 characters.
    EXPECT_EQ(SchuelerFeld(0, s.FiSeSu_Id).size(), 20);
    // The stored classes are rewritten with the new choice, so 9z is gone.
    EXPECT_EQ(JahrgangIni->ReadSectionValues(QStringLiteral("Importklassen")), (QStringList{"1=10B", "2=10c"}));
}

TEST_F(TextImportWindows, ThreeThousandAndOneRecordsList3000) {
    // Builds the import table directly and skips the file and link steps.
    MemTable import = ImportTabelleErzeugen(2);
    for (int i = 0; i < 3001; ++i)
        import.setText(import.appendRow(), 0, QStringLiteral("K%1").arg(i));
    fenster.script({Datensaetze([&](TFormImportDatensaetze& f) {
        // 3001 grid rows are the header plus 3000 records; K2999 is the last shown, so record 3001
        // is left out.
        EXPECT_EQ(f.GridImportdatei->RowCount(), 3001);
        EXPECT_EQ(f.GridImportdatei->Cells(1, 3000), QStringLiteral("K2999"));
        f.ButtonAlles->click();
        // The total counts only the listed records.
        EXPECT_EQ(f.LabelGewaehlt->text(), QStringLiteral("3000 von 3000"));
        f.ButtonAbbrechen->click();
    })});
    // Cancelling returns false and writes nothing.
    EXPECT_FALSE(ImportDatensaetzeZeigen(2, import, false));
    EXPECT_EQ(KlassenDatei->Data.Table.rowCount(), 0);
}

TEST_F(TextImportWindows, DarkStyleMarksRowsGreenWithWhiteText) {
    const QString alt = AktiverStilName();
    AktiverStilNameSetzen(QStringLiteral("Tablet Dark"));
    MemTable import = ImportTabelleErzeugen(2);
    for (const char* k : {"10a", "10b"})
        import.setText(import.appendRow(), 0, QString::fromLatin1(k));
    fenster.script({Datensaetze([&](TFormImportDatensaetze& f) {
        ZeileKlicken(f.GridImportdatei, 1);
        // A selected row is drawn with background 0x306830 and white text; the unselected row
        // keeps other colours.
        EXPECT_EQ(f.GridImportdatei->GetFarbe(2, 1), TColor(0x306830));
        EXPECT_EQ(f.GridImportdatei->GetTFarbe(2, 1), TColor(0xFFFFFF));
        EXPECT_NE(f.GridImportdatei->GetFarbe(2, 2), TColor(0x306830));
        EXPECT_NE(f.GridImportdatei->GetTFarbe(2, 2), TColor(0xFFFFFF));
        EXPECT_TRUE(f.GridImportdatei->GitterHell());
        EXPECT_FALSE(f.GridImportdatei->AuswahlZeigen());
        f.ButtonAbbrechen->click();
    })});
    EXPECT_FALSE(ImportDatensaetzeZeigen(2, import, false));
    // The old style is restored, because a failed EXPECT does not leave the test early.
    AktiverStilNameSetzen(alt);
    EXPECT_EQ(KlassenDatei->Data.Table.rowCount(), 0);
}

// Enter on a focused button presses it: the link window and the record window, reached
// with Tab.
using StumblesEnterTextImport = TextImportWindows;

TEST_F(StumblesEnterTextImport, LinkAndRecordWindowButtons) {
    Datei(TextDatei(QStringLiteral("klassen.csv"), klassenZeilen, true));
    QStringList ablauf;
    fenster.script({Link([&](TFormImportTextdatei2& f) {
                        // Linking the preselected pair gives the first entry of ablauf.
                        EXPECT_TRUE(EnterAufKnopf(f, QStringLiteral("ButtonVerbinden")));
                        ablauf << Texte(f.ListBoxVerbinden).join(QLatin1Char(','));
                        f.ListBoxVerbinden->setCurrentRow(0);
                        // Removing the only link leaves an empty list, which is the second entry
                        // of ablauf.
                        EXPECT_TRUE(EnterAufKnopf(f, QStringLiteral("ButtonEntfernen")));
                        ablauf << Texte(f.ListBoxVerbinden).join(QLatin1Char(','));
                        EXPECT_TRUE(EnterAufKnopf(f, QStringLiteral("ButtonVerbinden")));
                        // Weiter runs the record callback before this one continues, so that
                        // callback's entries come first in ablauf.
                        EXPECT_TRUE(EnterAufKnopf(f, QStringLiteral("ButtonWeiter")));
                        // The record window was cancelled: back in the link window.
                        ablauf << QString::fromLatin1(f.isVisible() ? "wieder offen" : "zu");
                        if (f.isVisible())
                            f.ButtonAbbrechen->click();
                    }),
                    Datensaetze([&](TFormImportDatensaetze& f) {
                        // Alles selects both records, then Nichts clears them.
                        EXPECT_TRUE(EnterAufKnopf(f, QStringLiteral("ButtonAlles")));
                        ablauf << f.LabelGewaehlt->text();
                        EXPECT_TRUE(EnterAufKnopf(f, QStringLiteral("ButtonNichts")));
                        ablauf << f.LabelGewaehlt->text();
                        // Cancelling closes the record window and returns to the still open link
                        // window.
                        EXPECT_TRUE(EnterAufKnopf(f, QStringLiteral("ButtonAbbrechen")));
                        ablauf << QString::fromLatin1(f.isVisible() ? "offen" : "zu");
                        if (f.isVisible())
                            f.ButtonAbbrechen->click();
                    })});
    // The result is not checked; the test checks ablauf and that no classes were written.
    TextdateiImportieren(2, false);
    EXPECT_EQ(ablauf, (QStringList{"Kürzel<--->Kurzform", "", "2 von 2", "0 von 2", "zu", "wieder offen"}));
    EXPECT_EQ(KlassenDatei->Data.Table.rowCount(), 0);
}

} // namespace
