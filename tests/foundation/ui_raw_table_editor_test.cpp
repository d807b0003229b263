/*
 * Exercises TabelleBearbeiten, which edits a copy of an in-memory table in a modal editor and
 * writes it back only when the user leaves with Ok. A typed warning comes first: "boxen" scripts
 * its answer, and the answer decides whether the editor opens and whether the "immer" flag is set,
 * which skips the warning on later calls. Inside the editor, the tests type into cells, use the
 * navigator buttons and the "clear table" menu action, then check the caller's table and the boxes
 * that were shown.
 */
#include "foundation/ui/raw_table_editor.h"
#include "tests/foundation/editors_fixture.h"
#include "tests/support/cell_editor.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QToolButton>

namespace {

// The text must match exactly, including the \r\n line breaks.
const QString EditorWarnung = QStringLiteral(
    "Die Benutzung des Tabelleneditors kann zu Verletzungen der Datenintegrität führen.\r\n"
    "Sie sollten vorher unbedingt eine Datensicherung anlegen.\r\n\r\nWirklich fortsetzen? (ja / nein / immer)");

// Three subjects: a short form and a number of hours.
MemTable EditorFaecher() {
    MemTable t(QStringLiteral("Faecher"));
    t.addColumn(QStringLiteral("Kurz"), FieldKind::WideString, 10);
    t.addColumn(QStringLiteral("Stunden"), FieldKind::Int32);
    // There are three rows (De 4, Ma 4, Ku 2) over a text column of width 10 and an integer
    // column.
    for (const auto& [kurz, stunden] : {std::pair{"De", 4}, {"Ma", 4}, {"Ku", 2}}) {
        const int r = t.appendRow();
        t.setText(r, 0, QString::fromLatin1(kurz));
        t.setInt(r, 1, stunden);
    }
    return t;
}

QStringList Spalte(const MemTable& t, int spalte) {
    QStringList s;
    for (int r = 0; r < t.rowCount(); ++r)
        s.append(t.asText(r, spalte));
    return s;
}

class RawTableEditorTest : public EditorsTest {
protected:
    // Opens the editor of a cell by double click and types the text into it.
    static void ZelleTippen(TDatenGrid* grid, int zeile, int spalte, const QString& text) {
        // The editor is opened by a double click on the cell's visual rectangle; selectAll makes
        // the typed text replace the old value instead of adding to it.
        auto* editor = ZellenEditorOeffnen(grid, grid->visualRect(grid->model()->index(zeile, spalte)));
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        QTest::keyClicks(editor, text);
    }
    static void MenuWaehlen(QDialog& d, const char* aktion) { Kind<QAction>(d, aktion)->trigger(); }
};

TEST_F(RawTableEditorTest, EditedCellIsPostedByOkAndReplacesTheTable) {
    MemTable tabelle = EditorFaecher();
    // A "ja" typed into the warning lets the editor open.
    boxen->answerText(QStringLiteral("ja"));
    Bedienen({[&](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Fächer"));
        EXPECT_EQ(Kind<QLabel>(d, "LabelDatensaetze")->text(), QStringLiteral("3 Datensätze"));
        ZelleTippen(Kind<TDatenGrid>(d, "DBGrid1"), 1, 1, QStringLiteral("5"));
        // Alt+O presses "&Ok" while the cell editor still holds the text.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::AltModifier);
        // A mnemonic presses its button with a short delay.
        for (int i = 0; i < 50 && d.isVisible(); ++i)
            QTest::qWait(20);
        EXPECT_FALSE(d.isVisible());
    }});
    bool immer = false;
    EXPECT_TRUE(TabelleBearbeiten(tabelle, QStringLiteral("Fächer"), immer));
    EXPECT_FALSE(immer);
    // Only row 1 changed, from 4 to 5; the other rows are copied unchanged.
    EXPECT_EQ(Spalte(tabelle, 1), (QStringList{"4", "5", "2"}));
    ASSERT_EQ(boxen->shown().size(), 1);
    EXPECT_EQ(boxen->shown().first().caption, QStringLiteral("Warnung"));
    EXPECT_EQ(boxen->shown().first().text, EditorWarnung);
}

TEST_F(RawTableEditorTest, CancelLeavesTheTableUntouched) {
    MemTable tabelle = EditorFaecher();
    // An upper-case "JA" is accepted as well, because the editor opens.
    boxen->answerText(QStringLiteral("JA"));
    Bedienen({[&](QDialog& d) {
        // With an empty caption the dialog title falls back to "Tabelle bearbeiten".
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Tabelle bearbeiten"));
        ZelleTippen(Kind<TDatenGrid>(d, "DBGrid1"), 0, 0, QStringLiteral("Deu"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        Klicken(d, "NavEinfuegen");
        // The inserted row raises the count to 4 in the copy, but Cancel drops it together with
        // the edit "Deu".
        EXPECT_EQ(Kind<QLabel>(d, "LabelDatensaetze")->text(), QStringLiteral("4 Datensätze"));
        Klicken(d, "ButtonAbbrechen");
    }});
    bool immer = false;
    EXPECT_FALSE(TabelleBearbeiten(tabelle, QString(), immer));
    EXPECT_EQ(Spalte(tabelle, 0), (QStringList{"De", "Ma", "Ku"}));
}

struct EditorAntwortFall {
    const char* name;
    int ergebnis; // mrOk typed, or mrCancel
    const char* antwort;
    bool fensterOffen;
    bool immer;
};

class RawTableEditorAnswerTest : public RawTableEditorTest, public ::testing::WithParamInterface<EditorAntwortFall> {};

TEST_P(RawTableEditorAnswerTest, WarningAnswerDecidesWhetherTheEditorOpens) {
    const EditorAntwortFall& fall = GetParam();
    MemTable tabelle = EditorFaecher();
    boxen->answer(fall.ergebnis, QString::fromLatin1(fall.antwort));
    if (fall.fensterOffen)
        Bedienen({[&](QDialog& d) { Klicken(d, "ButtonOk"); }});
    bool immer = false;
    // The editor opens only for "ja" or "immer" confirmed with Ok. Otherwise TabelleBearbeiten
    // returns false at once and the table keeps its 3 rows.
    EXPECT_EQ(TabelleBearbeiten(tabelle, QString(), immer), fall.fensterOffen);
    EXPECT_EQ(immer, fall.immer);
    EXPECT_EQ(tabelle.rowCount(), 3);
}

INSTANTIATE_TEST_SUITE_P(, RawTableEditorAnswerTest,
                         ::testing::Values(EditorAntwortFall{"LowerCaseJa", mrOk, "ja", true, false},
                                           EditorAntwortFall{"Immer", mrOk, "immer", true, true},
                                           EditorAntwortFall{"TrailingBlank", mrOk, "ja ", false, false},
                                           EditorAntwortFall{"Nein", mrOk, "nein", false, false},
                                           EditorAntwortFall{"Cancelled", mrCancel, "ja", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RawTableEditorTest, ImmerSkipsTheWarningOnLaterCalls) {
    MemTable tabelle = EditorFaecher();
    bool immer = true;
    // With immer already true, the editor opens without any warning box.
    Bedienen({[&](QDialog& d) { Klicken(d, "ButtonOk"); }});
    EXPECT_TRUE(TabelleBearbeiten(tabelle, QString(), immer));
    EXPECT_TRUE(boxen->shown().isEmpty());
}

struct LeerenFall {
    const char* name;
    const char* antwort;
    const char* knopf;
    int zeilen;
};

class RawTableEditorClearTest : public RawTableEditorTest, public ::testing::WithParamInterface<LeerenFall> {};

TEST_P(RawTableEditorClearTest, TabelleLeerenEmptiesOnlyTheCopyUntilOk) {
    const LeerenFall& fall = GetParam();
    MemTable tabelle = EditorFaecher();
    // The first scripted answer is for the warning; the second is for the clear confirmation.
    boxen->answerText(QStringLiteral("ja"));
    boxen->answerText(QString::fromLatin1(fall.antwort));
    Bedienen({[&](QDialog& d) {
        MenuWaehlen(d, "ActionTabelleLeeren");
        Klicken(d, fall.knopf);
    }});
    bool immer = false;
    TabelleBearbeiten(tabelle, QString(), immer);
    EXPECT_EQ(tabelle.rowCount(), fall.zeilen);
    EXPECT_EQ(tabelle.columnCount(), 2);
    // The last box shown is the clear confirmation, whichever answer it got.
    EXPECT_EQ(boxen->shown().last().text, QStringLiteral("Wirklich alle Datensätze löschen? (ja / nein)"));
}

INSTANTIATE_TEST_SUITE_P(, RawTableEditorClearTest,
                         ::testing::Values(LeerenFall{"JaThenOk", "ja", "ButtonOk", 0},
                                           LeerenFall{"JaThenCancel", "ja", "ButtonAbbrechen", 3},
                                           LeerenFall{"ImmerCountsAsNo", "immer", "ButtonOk", 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RawTableEditorTest, ValueOfTheWrongKindIsRefusedWithAnErrorBox) {
    MemTable tabelle = EditorFaecher();
    boxen->answerText(QStringLiteral("ja"));
    // mrOk answers the error box that the rejected value brings up.
    boxen->answer(mrOk);
    Bedienen({[&](QDialog& d) {
        auto* grid = Kind<TDatenGrid>(d, "DBGrid1");
        // "zwei" cannot be stored in the Int32 column Stunden.
        ZelleTippen(grid, 2, 1, QStringLiteral("zwei"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents();
        // The cell stays in edit with the text as typed; Escape drops it.
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_TRUE(editor && grid->isAncestorOf(editor));
        EXPECT_EQ(editor->text(), QStringLiteral("zwei"));
        QTest::keyClick(editor, Qt::Key_Escape);
        EXPECT_TRUE(d.isVisible());
        Klicken(d, "ButtonOk");
    }});
    bool immer = false;
    EXPECT_TRUE(TabelleBearbeiten(tabelle, QString(), immer));
    // The refused value never reached the copy, so Ok writes back the original 4, 4, 2.
    EXPECT_EQ(Spalte(tabelle, 1), (QStringList{"4", "4", "2"}));
    ASSERT_EQ(boxen->shown().size(), 2);
    EXPECT_EQ(boxen->shown().last().kind, MessageKind::Error);
    EXPECT_TRUE(boxen->shown().last().text.contains(QStringLiteral("zwei")));
}

TEST_F(RawTableEditorTest, NavigatorInsertsAndDeletesRows) {
    MemTable tabelle = EditorFaecher();
    boxen->answerText(QStringLiteral("ja"));
    // This answer closes the delete confirmation with Ok.
    boxen->answer(mrOk); // "Datensatz löschen?"
    Bedienen({[&](QDialog& d) {
        auto* grid = Kind<TDatenGrid>(d, "DBGrid1");
        Klicken(d, "NavLetzter");
        Klicken(d, "NavLoeschen");
        Klicken(d, "NavErster");
        Klicken(d, "NavNaechster");
        Klicken(d, "NavEinfuegen");
        // The new row is inserted before the current row, which is 1 after First and Next, so it
        // takes index 1.
        EXPECT_EQ(grid->currentIndex().row(), 1);
        ZelleTippen(grid, 1, 0, QStringLiteral("En"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(Kind<QLabel>(d, "LabelDatensaetze")->text(), QStringLiteral("3 Datensätze"));
        Klicken(d, "ButtonOk");
    }});
    bool immer = false;
    EXPECT_TRUE(TabelleBearbeiten(tabelle, QString(), immer));
    EXPECT_EQ(Spalte(tabelle, 0), (QStringList{"De", "En", "Ma"}));
    // The new row's Stunden field was never typed, so it stays null.
    EXPECT_TRUE(tabelle.isNull(1, 1));
}

} // namespace
