/*
 * Tests the Fuxmedia import window. Each test queues its answers with dialogs->answer and
 * answerText in the order the import asks for them: first the information box, then the file
 * dialog with a path into the folder written by Tabelle, then the confirmation and result boxes.
 * Work inside the modal window runs from a ScriptedWindows script. The import is started with
 * ImportFuxmediaAufrufen, and its result is read from the shown texts, the file requests and the
 * rows of SchuelerDatei. SetUp installs the import hooks and TearDown removes them; TearDown then
 * fails the test if a scripted window never opened or a queued answer was left unused.
 */
#include "courseapp/core/import_services.h"
#include "courseapp/core/module_settings.h"
#include "foundation/ui/string_grid.h"
#include "imports/ui/fuxmedia_window.h"
#include "imports/ui/import_hooks.h"
#include "tests/imports/fux_fixture.h"
#include "tests/support/button_keys.h"
#include "tests/support/scripted_windows.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace {

class FuxmediaWindow : public FuxTest {
protected:
    void SetUp() override {
        FuxTest::SetUp();
        ImportHooksInstallieren();
        // The first test expects the level filter preset to 10 with this year group.
        JahrgangEinstellungen.Jahrgang = 10;
    }
    void TearDown() override {
        ImportHooksEntfernen();
        // Placed in TearDown so that every test fails when its script or its answers do not match
        // the dialogs the import really opens.
        EXPECT_TRUE(fenster.allShown()) << "a scripted window was not shown";
        EXPECT_EQ(dialogs->pending(), 0) << "an answer was not used";
        FuxTest::TearDown();
    }
    ScriptedWindows fenster{ScriptedWindows::Options{false, false, false}};
};

TEST_F(FuxmediaWindow, TheFilterDecidesWhatIsImported) {
    // A student already present as "Weiß, Anna" in 9c; importing her row later counts as the one
    // update, and her class becomes 10b.
    Schueler(QStringLiteral("ID1"), QStringLiteral("Weiß"), QStringLiteral("Anna"), QStringLiteral("9c"));
    // The columns run: birth date, surname, first name, sex, level, postal code, town, an empty
    // column, then class. The row with a null date is not counted, so the total is 3. The level-10
    // filter leaves Müller and Weiß, so 2 are chosen.
    const QString ordner = Tabelle({{"01.02.2010", "Müller", "Jörg", "m", "10", "1234", "Dresden", "", "10a"},
                                    {"03.04.2010", "Weiß", "Anna", "w", "10", "", "", "", "10b"},
                                    {"05.06.2010", "Groß", "Ben", "m", "9", "", "", "", "9a"},
                                    {nullptr, "Ohne", "Datum", "w", "10", "", "", "", "10a"}});
    // The first answer closes the information box about students without a birth date; the second
    // is the path returned by the file dialog.
    dialogs->answer(mrOk);
    dialogs->answerText(ordner + QStringLiteral("/schülerdaten.dat"));
    fenster.script({[&](QDialog& d) {
        auto& f = dynamic_cast<TFormImportFux&>(d);
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Fuxmedia-Daten importieren"));
        EXPECT_TRUE(f.RadioStufe->isChecked());
        EXPECT_EQ(f.SpinStufe->value(), 10);
        EXPECT_EQ(f.LabelGesamt->text(), QStringLiteral("3"));
        EXPECT_EQ(f.LabelGewaehlt->text(), QStringLiteral("2"));
        EXPECT_EQ(f.GridSchueler->Rows(0), (QStringList{"Nr.", "Nachname", "Vorname", "Geschl.", "Geburtsdatum"}));
        EXPECT_EQ(f.GridSchueler->Rows(2), (QStringList{"2", "Weiß", "Anna", "w", "03.04.2010"}));
        // Class "10" chooses nobody, because the filter does not match "10a" or "10b". "9a"
        // chooses Groß alone, who then fills grid row 1 while row 2 stays empty.
        f.RadioKlasse->click();
        f.EditKlasse->setText(QStringLiteral("10"));
        EXPECT_EQ(f.LabelGewaehlt->text(), QStringLiteral("0"));
        f.EditKlasse->setText(QStringLiteral("9a"));
        EXPECT_EQ(f.LabelGewaehlt->text(), QStringLiteral("1"));
        EXPECT_EQ(f.GridSchueler->Cells(1, 1), QStringLiteral("Groß"));
        EXPECT_EQ(f.GridSchueler->Cells(1, 2), QString());
        // Cancelling the question "1 Schüler werden eingelesen." keeps the window open. After the
        // filter goes back to level, the two OKs answer "2 Schüler werden eingelesen." and the
        // success box.
        dialogs->answer(mrCancel);
        f.ButtonEinlesen->click();
        EXPECT_TRUE(f.isVisible());
        f.RadioStufe->click();
        dialogs->answer(mrOk);
        dialogs->answer(mrOk);
        f.ButtonEinlesen->click();
    }});
    EXPECT_TRUE(ImportFuxmediaAufrufen());
    // mid(2) starts after the information box and the file request, so the rest lists the three
    // confirmation and result texts in the order they were shown.
    const QStringList texte = dialogs->shownTexts();
    EXPECT_EQ(texte.first(), QStringLiteral("Es werden nur Schüler mit eingetragenem Geburtsdatum eingelesen."));
    EXPECT_EQ(texte.mid(2), (QStringList{"1 Schüler werden eingelesen.", "2 Schüler werden eingelesen.",
                                         "Daten erfolgreich eingelesen.\n\r\n\r1 neue Datensätze angelegt.\n\r"
                                         "1 Datensätze aktualisiert."}));
    const FileDialogRequest& anfrage = dialogs->fileRequests().first();
    EXPECT_EQ(anfrage.fileName, QStringLiteral("schülerdaten.dat"));
    EXPECT_EQ(anfrage.filters, QStringList{QStringLiteral("TurboDb-Dateien (*.dat)")});
    // Two rows: Weiß updated in place and Müller created new; the postal code "1234" is stored
    // padded to five digits as "01234".
    const TMemTableSchueler& s = SchuelerDatei->Data;
    ASSERT_EQ(s.Table.rowCount(), 2);
    EXPECT_EQ(SchuelerFeld(0, s.FiSeSu_Klasse), QStringLiteral("10b"));
    EXPECT_EQ(SchuelerFeld(1, s.FiSeSu_Nachname), QStringLiteral("Müller"));
    EXPECT_EQ(SchuelerFeld(1, s.FiSeSu_AdressePlz), QStringLiteral("01234"));
}

// Three runs, each returning false. A table whose only row lacks a date gives "Keine Schüler
// vorhanden.", a file that is not a table gives a message starting with its file name, and a
// cancelled file dialog ends the run before anything is read.
TEST_F(FuxmediaWindow, NoStudentsOrADamagedTableWriteNothing) {
    const QString ordner = Tabelle({{nullptr, "Ohne", "Datum", "w", "10", "", "", "", "10a"}});
    folder->writeFile(QStringLiteral("fux/kaputt.dat"), "kein Text einer Tabelle");
    dialogs->answer(mrOk);
    dialogs->answerText(ordner + QStringLiteral("/schülerdaten.dat"));
    dialogs->answer(mrOk);
    EXPECT_FALSE(ImportFuxmediaAufrufen());
    EXPECT_EQ(dialogs->shownTexts().last(), QStringLiteral("Keine Schüler vorhanden."));
    dialogs->answer(mrOk);
    dialogs->answerText(ordner + QStringLiteral("/kaputt.dat"));
    dialogs->answer(mrOk);
    EXPECT_FALSE(ImportFuxmediaAufrufen());
    EXPECT_TRUE(dialogs->shownTexts().last().startsWith(QStringLiteral("kaputt.dat")))
        << dialogs->shownTexts().last().toStdString();
    dialogs->answer(mrOk);
    // Only the information box is answered here; the file dialog is cancelled.
    dialogs->answerCancel();
    EXPECT_FALSE(ImportFuxmediaAufrufen());
    // None of the three runs wrote a student row.
    EXPECT_EQ(SchuelerDatei->Data.Table.rowCount(), 0);
}

// Enter on a focused button presses it; the window has no default button.
using StumblesEnterFuxmedia = FuxmediaWindow;

// Each round queues fresh answers for both the information box and the file dialog. The expected
// string joins the window state after Enter, the return value and the row count: Abbrechen closes
// with nothing imported ("zu nein 0"), and Einlesen imports the single row and closes ("zu ja 1").
TEST_F(StumblesEnterFuxmedia, AbbrechenAndEinlesen) {
    const QString ordner = Tabelle({{"01.02.2010", "Müller", "Jörg", "m", "10", "", "", "", "10a"}});
    const struct {
        const char* knopf;
        const char* ergebnis;
    } faelle[] = {{"ButtonAbbrechen", "zu nein 0"}, {"ButtonEinlesen", "zu ja 1"}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.knopf);
        dialogs->answer(mrOk);
        dialogs->answerText(ordner + QStringLiteral("/schülerdaten.dat"));
        QString offen;
        fenster.script({[&](QDialog& d) {
            // The two OK answers are queued only for Einlesen, since only it shows these boxes;
            // queued for Abbrechen they would be left over and fail TearDown.
            if (QByteArray(f.knopf) == "ButtonEinlesen") {
                dialogs->answer(mrOk); // "1 Schüler werden eingelesen."
                dialogs->answer(mrOk); // "Daten erfolgreich eingelesen. ..."
            }
            EXPECT_TRUE(EnterAufKnopf(d, QString::fromLatin1(f.knopf)));
            // The state is recorded before the fallback reject, so a window that Enter left open
            // still lets the import return, and it shows up as "offen" in the compared string.
            offen = QString::fromLatin1(d.isVisible() ? "offen " : "zu ");
            if (d.isVisible())
                d.reject();
        }});
        const bool ok = ImportFuxmediaAufrufen();
        EXPECT_EQ(offen + QString::fromLatin1(ok ? "ja " : "nein ") +
                      QString::number(SchuelerDatei->Data.Table.rowCount()),
                  QString::fromLatin1(f.ergebnis));
    }
}

} // namespace
