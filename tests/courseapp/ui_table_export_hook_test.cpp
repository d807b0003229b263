/*
 * Checks that installing the table export hook lets a subjects table's export open the field
 * dialog and write the chosen fields to a text file. It also checks that once the hook is removed,
 * the same export opens nothing.
 */
#include "courseapp/ui/table_export_hook.h"

#include "coursedata/subjects_table.h"
#include "tests/support/program_folder.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/scripted_windows.h"

#include <QDialog>
#include <QListWidget>
#include <QPushButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {

// The subjects table exports through the installed dialog into the file the user
// chooses; without the dialog its export does nothing.
class TableExportInstall : public ProgramFolderTest {
protected:
    // One row with the short form "Ma" gives the export a single data line. The hours value 4
    // never reaches the file, because only the first field is added.
    void SetUp() override {
        ProgramFolderTest::SetUp();
        const int r = faecher.Table.appendRow();
        faecher.Table.setText(r, faecher.FiSeFa_Kurzform, QStringLiteral("Ma"));
        faecher.Table.setInt(r, faecher.FiSeFa_Stunden, 4);
    }
    void TearDown() override {
        // Removing the hook here keeps it from staying installed for later tests, even when the
        // test body does not reach its own removal.
        TabellenExportEntfernen();
        ProgramFolderTest::TearDown();
    }
    TMemTableFaecher faecher;
    ScopedDialogs boxen;
    ScriptedWindows fenster{ScriptedWindows::Options{false, false, false}};
};

TEST_F(TableExportInstall, SubjectsExportRunsTheDialogWithTheTablesFields) {
    TabellenExportInstallieren();
    const QString ziel = folder->root() + QStringLiteral("/Faecher.csv");
    // The queued answers are taken in order: the target file, then the separator asked for with
    // "Trennzeichen:", then an OK.
    boxen->answerText(ziel);
    boxen->answerText(QStringLiteral(";"));
    boxen->answer(mrOk);
    fenster.each([&](QDialog& d) {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&d));
        auto* quelle = d.findChild<QListWidget*>(QStringLiteral("ListBoxQuelle"));
        // The source list offers every column of the table.
        EXPECT_EQ(quelle->count(), faecher.Table.columnCount());
        // The first field is selected on opening.
        QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("ButtonHinzu")), Qt::LeftButton);
        QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("ButtonTextdatei")), Qt::LeftButton);
    });
    faecher.ExportTabelle(QString(), QStringLiteral("/daten/Faecher.dat"));
    EXPECT_EQ(fenster.shown(), 1);
    const QString kopf = faecher.Table.column(0).name;
    // Expected bytes: the first column's name followed by the separator and CRLF, then the row's
    // "Ma", also followed by ";" and CRLF.
    EXPECT_EQ(readFileBytes(ziel), (kopf + QStringLiteral(";\r\nMa;\r\n")).toUtf8());
    EXPECT_EQ(boxen->shown().at(1).text, QStringLiteral("Trennzeichen:"));

    TabellenExportEntfernen();
    // With the hook removed, the export shows no further window, so the count stays at 1.
    faecher.ExportTabelle(QString(), QStringLiteral("/daten/Faecher.dat"));
    EXPECT_EQ(fenster.shown(), 1);
}

} // namespace
