// The import's value list editor: a cell typed or pasted beyond what its side keeps
// is refused with the field's message and keeps what it held.
#include "imports/ui/value_list_editor.h"
#include "tests/support/cell_editor.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/typing_keys.h"

#include <QApplication>
#include <QLineEdit>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {

// One case of the table: the column edited (0 is the short-form field, 1 the import key), the text
// entered, the message expected or null when the text is accepted, and whether the text is pasted
// rather than typed.
struct ListenFall {
    const char* name;
    int spalte;
    const char* wert;
    const char* meldung; // null: taken as typed
    bool einfuegen = false;
};

// gtest prints this when a case fails, so a failure names the case rather than dumping the
// struct's bytes.
std::ostream& operator<<(std::ostream& os, const ListenFall& f) {
    return os << f.name;
}

// Against the limits set in the test (column 0: at most 5 Ansi characters; column 1: at most 10
// Unicode characters), "MATHEMATIK" has 10 characters and is refused, "Physik" has 6 and is
// refused even when pasted, "łacina" has 6 and is accepted, and "Ő" fits the length but is refused
// for its character.
const ListenFall ListenFaelle[] = {
    {"KurzformPasst", 0, "Deu", nullptr},
    {"KurzformZuLang", 0, "MATHEMATIK", "Im Feld \"Fach in Fachdatei\" sind höchstens 5 Zeichen möglich."},
    {"KurzformEingefuegt", 0, "Physik", "Im Feld \"Fach in Fachdatei\" sind höchstens 5 Zeichen möglich.", true},
    {"KurzformFremdesZeichen", 0, "Ő",
     "Das Zeichen \"Ő\" kann im Feld \"Fach in Fachdatei\" nicht gespeichert werden."},
    {"KuerzelPasst", 1, "łacina", nullptr},
    {"KuerzelZuLang", 1, "mathematik1", "Im Feld \"Importkürzel\" sind höchstens 10 Zeichen möglich."},
};

class TypedValueListEditor : public ::testing::TestWithParam<ListenFall> {
protected:
    // Records the message boxes shown during the test and hands out the answers queued with
    // answer().
    ScopedDialogs boxen;
};

TEST_P(TypedValueListEditor, CellIsTakenAsTypedOrRefusedWithTheFieldsMessage) {
    const ListenFall& fall = GetParam();
    // The table literals are UTF-8, so "łacina" and "Ő" must be decoded with fromUtf8 to compare
    // with what the editor holds.
    const QString wert = QString::fromUtf8(fall.wert);
    TValueListEditor e(QStringLiteral("Fach in Fachdatei"), QStringLiteral("Importkürzel"));
    e.GrenzenSetzen(TFeldGrenzen::Text(QStringLiteral("Fach in Fachdatei"), 5, TFeldZeichen::Ansi),
                    TFeldGrenzen::Text(QStringLiteral("Importkürzel"), 10, TFeldZeichen::Unicode));
    e.ZeilenSetzen({{QStringLiteral("Ma"), QStringLiteral("mathe")}});
    e.resize(400, 200);
    e.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&e));
    // Snapshot taken after the starting row is set, so both outcomes are checked against the same
    // pair list.
    const TValueListEditor::TPaare vorher = e.Zeilen();
    // Only a refused case shows a box, so only then is an OK answer queued; it must be queued
    // before Return, because the box appears while the commit is handled.
    if (fall.meldung)
        boxen->answer(mrOk);

    auto* editor = ZellenEditorOeffnen(&e, e.visualItemRect(e.item(0, fall.spalte)));
    ASSERT_NE(editor, nullptr);
    // Selecting all makes the entered text replace "Ma" or "mathe" instead of being inserted into
    // it.
    editor->selectAll();
    TextEingeben(editor, wert, fall.einfuegen);
    // The cell editor itself takes the whole text; this assert keeps an editor that cuts input
    // apart from a commit that refuses it.
    ASSERT_EQ(editor->text(), wert);
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();

    // A refused cell leaves the rows as they were; an accepted one changes only the edited half of
    // the first pair.
    TValueListEditor::TPaare erwartet = vorher;
    if (fall.meldung) {
        EXPECT_EQ(boxen->messageTexts(), QStringList{QString::fromUtf8(fall.meldung)});
    } else {
        EXPECT_TRUE(boxen->messageTexts().isEmpty());
        (fall.spalte == 0 ? erwartet[0].first : erwartet[0].second) = wert;
    }
    EXPECT_EQ(e.Zeilen(), erwartet);
}

INSTANTIATE_TEST_SUITE_P(, TypedValueListEditor, ::testing::ValuesIn(ListenFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
