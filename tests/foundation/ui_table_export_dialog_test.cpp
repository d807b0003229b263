/*
 * Tests the export dialog that MemTableExportieren opens for a MemTable. Fields are moved from
 * ListBoxQuelle to ListBoxZiel and reordered there. The chosen fields are then written to a text
 * file or to the clipboard, and field lists can be saved and read back. Each test first queues the
 * answers the dialog's message and file boxes will give, in the order they are asked. It then
 * queues the dialog steps with Bedienen. Those steps run when MemTableExportieren shows the
 * dialog. pfad, datei and trenner are passed in and written back, and the tests check which of
 * them change on success, cancel or failure.
 */
#include "foundation/files/ini_helpers.h"
#include "foundation/files/paths.h"
#include "foundation/ui/table_export_dialog.h"
#include "tests/foundation/editors_fixture.h"
#include "tests/support/fake_clipboard.h"

#include <QListWidget>
#include <QPushButton>

namespace {

// Four columns and one row. The written file is later compared byte for byte, including the "Mül"
// value.
MemTable Kurse() {
    MemTable t(QStringLiteral("Kurse"));
    t.addColumn(QStringLiteral("Kurz"), FieldKind::WideString, 10);
    t.addColumn(QStringLiteral("Fach"), FieldKind::WideString, 10);
    t.addColumn(QStringLiteral("Lehrer"), FieldKind::WideString, 10);
    t.addColumn(QStringLiteral("Stunden"), FieldKind::Int32);
    const int r = t.appendRow();
    t.setText(r, 0, QStringLiteral("ma1"));
    t.setText(r, 1, QStringLiteral("Ma"));
    t.setText(r, 2, QStringLiteral("Mül"));
    t.setInt(r, 3, 5);
    return t;
}

// The item texts in list order.
QStringList ExportTexte(const QListWidget* liste) {
    QStringList t;
    for (int i = 0; i < liste->count(); ++i)
        t.append(liste->item(i)->text());
    return t;
}

// The row indices of the selected items, in ascending order.
QList<int> ExportMarkiert(const QListWidget* liste) {
    QList<int> m;
    for (int i = 0; i < liste->count(); ++i) {
        if (liste->item(i)->isSelected())
            m.append(i);
    }
    return m;
}

class TableExportDialogTest : public EditorsTest {
protected:
    // Points the DateiMerkenLokal and DateiPfadeTv ini paths into the test's home folder, so the
    // stored export folders can be read back there. TearDown calls PfadeZuruecksetzen before the
    // base teardown.
    void SetUp() override {
        EditorsTest::SetUp();
        DateiMerkenLokal = folder->home() + QStringLiteral("/MerkenLokal.ini");
        DateiPfadeTv = folder->home() + QStringLiteral("/PfadeTv.ini");
    }
    void TearDown() override {
        PfadeZuruecksetzen();
        EditorsTest::TearDown();
    }
    // Clicks the centre of the item's rectangle inside the viewport. With Ctrl held, the item is
    // added to the selection instead of replacing it.
    static void EintragKlicken(QListWidget* liste, int zeile, Qt::KeyboardModifiers mods = {}) {
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, mods, liste->visualItemRect(liste->item(zeile)).center());
    }
    // Chooses the fields in this order, one ">" each.
    static void FelderWaehlen(QDialog& d, const QStringList& felder) {
        auto* quelle = Kind<QListWidget>(d, "ListBoxQuelle");
        for (const QString& feld : felder) {
            EintragKlicken(quelle, quelle->row(quelle->findItems(feld, Qt::MatchExactly).first()));
            Klicken(d, "ButtonHinzu");
        }
    }

    // Starting values for the in/out arguments. The tests check which ones the dialog replaces.
    MemTable tabelle = Kurse();
    QString pfad = QStringLiteral("/vorher");
    QString datei = QStringLiteral("Kurse.csv");
    QString trenner = QStringLiteral(";");
};

// Three items selected together arrive reversed, and the selection moves to the first item left in
// the source. Hoch and Runter swap the selected item with its neighbour, and the selection follows
// it. A double-click sends an item back to the end of the source list. AlleHinzu appends the rest
// in source order and leaves ">" disabled. Cancel returns false and leaves pfad as it was.
TEST_F(TableExportDialogTest, SelectedFieldsArriveInReverseAndUpDownExchange) {
    Bedienen({[&](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Daten exportieren"));
        auto* quelle = Kind<QListWidget>(d, "ListBoxQuelle");
        auto* ziel = Kind<QListWidget>(d, "ListBoxZiel");
        EXPECT_EQ(ExportTexte(quelle), (QStringList{"Kurz", "Fach", "Lehrer", "Stunden"}));
        EXPECT_EQ(ExportMarkiert(quelle), QList<int>{0});
        EXPECT_FALSE(Kind<QPushButton>(d, "ButtonEntfernen")->isEnabled());

        EintragKlicken(quelle, 0);
        EintragKlicken(quelle, 1, Qt::ControlModifier);
        EintragKlicken(quelle, 2, Qt::ControlModifier);
        Klicken(d, "ButtonHinzu");
        EXPECT_EQ(ExportTexte(ziel), (QStringList{"Lehrer", "Fach", "Kurz"}));
        EXPECT_EQ(ExportTexte(quelle), QStringList{"Stunden"});
        EXPECT_EQ(ExportMarkiert(quelle), QList<int>{0});
        EXPECT_TRUE(Kind<QPushButton>(d, "ButtonEntfernen")->isEnabled());

        EintragKlicken(ziel, 2);
        Klicken(d, "ButtonHoch");
        EXPECT_EQ(ExportTexte(ziel), (QStringList{"Lehrer", "Kurz", "Fach"}));
        EXPECT_EQ(ExportMarkiert(ziel), QList<int>{1});
        Klicken(d, "ButtonHoch");
        Klicken(d, "ButtonHoch"); // already at the top: nothing happens
        EXPECT_EQ(ExportTexte(ziel), (QStringList{"Kurz", "Lehrer", "Fach"}));
        Klicken(d, "ButtonRunter");
        EXPECT_EQ(ExportTexte(ziel), (QStringList{"Lehrer", "Kurz", "Fach"}));

        EintragKlicken(ziel, 0);
        QTest::mouseDClick(ziel->viewport(), Qt::LeftButton, {}, ziel->visualItemRect(ziel->item(0)).center());
        EXPECT_EQ(ExportTexte(quelle), (QStringList{"Stunden", "Lehrer"}));
        Klicken(d, "ButtonAlleHinzu");
        EXPECT_EQ(ExportTexte(ziel), (QStringList{"Kurz", "Fach", "Stunden", "Lehrer"}));
        EXPECT_FALSE(Kind<QPushButton>(d, "ButtonHinzu")->isEnabled());
        Klicken(d, "ButtonAbbrechen");
    }});
    EXPECT_FALSE(MemTableExportieren(tabelle, pfad, datei, trenner, nullptr));
    EXPECT_EQ(pfad, QStringLiteral("/vorher"));
}

// Three answers are queued in order: the file name, the separator "|;", and OK on the completion
// message. Each field and each value is followed by the separator, and each line ends with CRLF.
// The file dialog starts from the old pfad and datei. Afterwards pfad holds the chosen folder and
// datei the bare file name.
TEST_F(TableExportDialogTest, TextFileExportWritesTheChosenFileWithTheTypedSeparator) {
    AnfrageRecorder recorder(boxen.get());
    const QString ziel = folder->makeFolder(QStringLiteral("Export")) + QStringLiteral("/kurse neu.csv");
    boxen->answerText(ziel);
    boxen->answerText(QStringLiteral("|;"));
    boxen->answer(mrOk);
    Bedienen({[&](QDialog& d) {
        // Without fields the export does nothing and the dialog stays.
        Klicken(d, "ButtonTextdatei");
        EXPECT_TRUE(d.isVisible());
        FelderWaehlen(d, {"Lehrer", "Stunden"});
        Klicken(d, "ButtonTextdatei");
    }});
    EXPECT_TRUE(MemTableExportieren(tabelle, pfad, datei, trenner, nullptr));

    EXPECT_EQ(readFileBytes(ziel), QByteArray("Lehrer|;Stunden|;\r\nM\xC3\xBCl|;5|;\r\n"));
    EXPECT_EQ(pfad, folder->root() + QStringLiteral("/Export"));
    EXPECT_EQ(datei, QStringLiteral("kurse neu.csv"));
    EXPECT_EQ(trenner, QStringLiteral("|;"));
    ASSERT_EQ(recorder.anfragen.size(), 1);
    EXPECT_EQ(recorder.anfragen.first().folder, QStringLiteral("/vorher"));
    EXPECT_EQ(recorder.anfragen.first().fileName, QStringLiteral("Kurse.csv"));
    EXPECT_EQ(recorder.anfragen.first().defaultSuffix, QStringLiteral("csv"));
    EXPECT_EQ(recorder.anfragen.first().filters, (QStringList{"Textdateien (*.csv)", "Textdateien (*.txt)"}));
    const auto& gezeigt = boxen->shown();
    ASSERT_EQ(gezeigt.size(), 3);
    EXPECT_EQ(gezeigt.at(1).caption, QStringLiteral("Datenexport"));
    EXPECT_EQ(gezeigt.at(1).text, QStringLiteral("Trennzeichen:"));
    EXPECT_EQ(gezeigt.at(2).text, QStringLiteral("Datenexport abgeschlossen."));
}

// Cancelling the separator prompt still ends the call with true, and no file is written. datei
// already holds the chosen name, while trenner keeps ";".
TEST_F(TableExportDialogTest, CancelledSeparatorClosesWithoutWritingButKeepsTheChosenFile) {
    const QString ziel = folder->root() + QStringLiteral("/k.csv");
    boxen->answerText(ziel);
    boxen->answerCancel();
    Bedienen({[&](QDialog& d) {
        FelderWaehlen(d, {"Kurz"});
        Klicken(d, "ButtonTextdatei");
    }});
    EXPECT_TRUE(MemTableExportieren(tabelle, pfad, datei, trenner, nullptr));
    EXPECT_FALSE(QFile::exists(ziel));
    EXPECT_EQ(datei, QStringLiteral("k.csv"));
    EXPECT_EQ(trenner, QStringLiteral(";"));
}

// The target's parent path is a file, so writing has to fail. The last box shown is an error, the
// dialog stays open, and cancelling it makes the call return false.
TEST_F(TableExportDialogTest, FailedWriteIsReportedAndTheDialogStays) {
    const QString sperre = folder->writeFile(QStringLiteral("keinOrdner"), "x");
    boxen->answerText(sperre + QStringLiteral("/k.csv"));
    boxen->answerText(QStringLiteral(";"));
    boxen->answer(mrOk);
    Bedienen({[&](QDialog& d) {
        FelderWaehlen(d, {"Kurz"});
        Klicken(d, "ButtonTextdatei");
        EXPECT_TRUE(d.isVisible());
        Klicken(d, "ButtonAbbrechen");
    }});
    EXPECT_FALSE(MemTableExportieren(tabelle, pfad, datei, trenner, nullptr));
    EXPECT_EQ(boxen->shown().last().kind, MessageKind::Error);
    EXPECT_NE(boxen->shown().last().text, QStringLiteral("Datenexport abgeschlossen."));
}

// The second row is appended after "ma1", but the order list puts "de1" first. Fields are
// separated by tabs with a trailing tab, and rows end in "\n". The queued OK answers the
// confirmation box.
TEST_F(TableExportDialogTest, ClipboardExportIsTabSeparatedAndFollowsTheOrderList) {
    ScopedClipboard ablage;
    const int r = tabelle.appendRow();
    tabelle.setText(r, 0, QStringLiteral("de1"));
    tabelle.setInt(r, 3, 3);
    const QStringList reihenfolge{"de1", "ma1"};
    boxen->answer(mrOk);
    Bedienen({[&](QDialog& d) {
        FelderWaehlen(d, {"Kurz", "Stunden"});
        Klicken(d, "ButtonZwischenablage");
    }});
    EXPECT_TRUE(MemTableExportieren(tabelle, pfad, datei, trenner, &reihenfolge));
    EXPECT_EQ(ablage->texts, QStringList{"Kurz\tStunden\t\nde1\t3\t\nma1\t5\t\n"});
    EXPECT_EQ(boxen->shown().last().text,
              QStringLiteral("Daten wurden in die Zwischenablage kopiert und stehen nun in anderen Programmen "
                             "(z. B. Excel) zur Verfügung."));
}

// Saving writes one field per line with CRLF and stores the list's folder under
// ExportFelder/ExportPfad in DateiMerkenLokal. Reading accepts both LF and CRLF and skips the
// unknown "Klasse". The listed fields move to the target in file order, and that folder is stored
// in DateiPfadeTv.
TEST_F(TableExportDialogTest, FieldListIsSavedAndReadBackSkippingUnknownFields) {
    AnfrageRecorder recorder(boxen.get());
    const QString liste = folder->makeFolder(QStringLiteral("Listen")) + QStringLiteral("/Datenfelder.txt");
    boxen->answerText(liste);
    Bedienen({[&](QDialog& d) {
        FelderWaehlen(d, {"Stunden", "Kurz"});
        Klicken(d, "ButtonFelderSpeichern");
        Klicken(d, "ButtonAbbrechen");
    }});
    MemTableExportieren(tabelle, pfad, datei, trenner, nullptr);
    EXPECT_EQ(readFileBytes(liste), QByteArray("Stunden\r\nKurz\r\n"));
    EXPECT_EQ(IniTextLesen(DateiMerkenLokal, QStringLiteral("ExportFelder"), QStringLiteral("ExportPfad"), {}),
              folder->root() + QStringLiteral("/Listen"));

    const QString andere = folder->writeFile(QStringLiteral("Andere/felder.txt"), "Lehrer\nKlasse\r\nKurz\r\n");
    boxen->answerText(andere);
    Bedienen({[&](QDialog& d) {
        Klicken(d, "ButtonFelderEinlesen");
        EXPECT_EQ(ExportTexte(Kind<QListWidget>(d, "ListBoxZiel")), (QStringList{"Lehrer", "Kurz"}));
        EXPECT_EQ(ExportTexte(Kind<QListWidget>(d, "ListBoxQuelle")), (QStringList{"Fach", "Stunden"}));
        Klicken(d, "ButtonAbbrechen");
    }});
    MemTableExportieren(tabelle, pfad, datei, trenner, nullptr);
    EXPECT_EQ(IniTextLesen(DateiPfadeTv, QStringLiteral("ExportFelder"), QStringLiteral("ExportPfad"), {}),
              folder->root() + QStringLiteral("/Andere"));

    ASSERT_EQ(recorder.anfragen.size(), 2);
    for (const FileDialogRequest& a : recorder.anfragen) {
        EXPECT_EQ(a.fileName, QStringLiteral("Datenfelder.txt"));
        EXPECT_EQ(a.filters, QStringList{"Textdateien (*.txt)"});
    }
}

} // namespace
