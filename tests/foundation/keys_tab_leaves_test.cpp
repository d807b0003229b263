// No control keeps the keyboard: Tab and Shift+Tab lead out of a memo (no tab character
// is typed), and out of a grid whose Tab goes from cell to cell after its last cell
// (Shift+Tab before its first), Ctrl+Tab at once. The foundation's real dialogs,
// driven with key presses.
#include "foundation/files/mem_ini.h"
#include "foundation/text/string_list.h"
#include "foundation/ui/choice_dialogs.h"
#include "foundation/ui/raw_table_editor.h"
#include "foundation/ui/text_editor.h"
#include "tests/foundation/editors_fixture.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QTableView>

namespace {

struct TabFall {
    Qt::Key taste;
    Qt::KeyboardModifiers zusatz;
    const char* name;
};

QString Fokus(QDialog& d) {
    QWidget* w = d.focusWidget();
    return w ? w->objectName() : QStringLiteral("(keiner)");
}

class KeysTabFoundation : public EditorsTest {};

TEST_F(KeysTabFoundation, TabAndShiftTabLeaveTheMemoOfTheIniEditor) {
    const TabFall faelle[] = {{Qt::Key_Tab, Qt::NoModifier, "Tab"},
                              {Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab"},
                              {Qt::Key_Tab, Qt::ShiftModifier, "Shift+Tab als Tab"}};
    for (const TabFall& f : faelle) {
        SCOPED_TRACE(f.name);
        TMemIniFile ini;
        ini.SetStrings(QStringLiteral("[Einstellungen]\r\nJahrgang=11\r\n"));
        boxen->answerText(QStringLiteral("ja"));
        QString text;
        QString danach;
        Bedienen({[&](QDialog& d) {
            auto* memo = Kind<QPlainTextEdit>(d, "Memo1");
            memo->setFocus();
            QTest::keyClick(memo, Qt::Key_End, Qt::ControlModifier);
            QTest::keyClick(d.focusWidget(), f.taste, f.zusatz);
            danach = Fokus(d);
            text = memo->toPlainText();
            QTest::keyClick(d.focusWidget(), Qt::Key_Escape);
        }});
        TextdateiBearbeiten(ini, {});
        EXPECT_NE(danach.toStdString(), "Memo1");
        EXPECT_FALSE(text.contains(QLatin1Char('\t'))) << text.toStdString();
    }
}

// The table editor's grid takes Tab from cell to cell, and lets it out at its ends.
TEST_F(KeysTabFoundation, TabLeavesTheTableEditorsGridAtItsEnds) {
    struct Fall {
        const char* name;
        int zeile; // the cell the focus starts in
        int spalte;
        std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> tasten;
        const char* erwartet; // the focus afterwards: the grid's cell or the control left to
    };
    const Qt::KeyboardModifiers ohne = Qt::NoModifier;
    const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
    const Qt::KeyboardModifiers strg = Qt::ControlModifier;
    const Fall faelle[] = {
        {"Tab durch die Zellen", 0, 0, {{Qt::Key_Tab, ohne}, {Qt::Key_Tab, ohne}, {Qt::Key_Tab, ohne}}, "DBGrid1 1,1"},
        {"Tab nach der letzten Zelle", 1, 1, {{Qt::Key_Tab, ohne}}, "NavErster"},
        {"Shift+Tab zurück", 1, 1, {{Qt::Key_Backtab, shift}}, "DBGrid1 1,0"},
        {"Shift+Tab vor der ersten Zelle", 0, 0, {{Qt::Key_Backtab, shift}}, "ButtonAbbrechen"},
        {"Strg+Tab sofort", 0, 0, {{Qt::Key_Tab, strg}}, "NavErster"},
        {"Strg+Shift+Tab sofort", 1, 1, {{Qt::Key_Backtab, strg | shift}}, "ButtonAbbrechen"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        MemTable tabelle = Faecher(2);
        bool immer = false;
        boxen->answerText(QStringLiteral("ja"));
        QString ergebnis;
        Bedienen({[&](QDialog& d) {
            auto* grid = Kind<QTableView>(d, "DBGrid1");
            grid->setFocus();
            grid->setCurrentIndex(grid->model()->index(f.zeile, f.spalte));
            for (const auto& [taste, zusatz] : f.tasten)
                QTest::keyClick(d.focusWidget(), taste, zusatz);
            ergebnis = Fokus(d);
            if (d.focusWidget() == grid)
                ergebnis += QStringLiteral(" %1,%2").arg(grid->currentIndex().row()).arg(grid->currentIndex().column());
            d.reject();
        }});
        TabelleBearbeiten(tabelle, QStringLiteral("Fächer"), immer);
        EXPECT_EQ(ergebnis.toStdString(), f.erwartet);
    }
}

// A cell being typed in: Tab takes the text and goes on to the next cell, and after
// the last one out of the grid; nothing typed is lost.
TEST_F(KeysTabFoundation, TabFromAnOpenCellTakesTheTextAndLeavesAfterTheLastCell) {
    MemTable tabelle = Faecher(1);
    bool immer = false;
    boxen->answerText(QStringLiteral("ja"));
    QStringList fokus;
    Bedienen({[&](QDialog& d) {
        auto* grid = Kind<QTableView>(d, "DBGrid1");
        grid->setFocus();
        grid->setCurrentIndex(grid->model()->index(0, 1));
        for (const QChar c : QStringLiteral("Deutsch"))
            QTest::keyClicks(d.focusWidget(), QString(c));
        fokus << QString::fromLatin1(d.focusWidget()->metaObject()->className());
        QTest::keyClick(d.focusWidget(), Qt::Key_Tab);
        fokus << Fokus(d);
        Klicken(d, "ButtonOk");
    }});
    EXPECT_TRUE(TabelleBearbeiten(tabelle, QStringLiteral("Fächer"), immer));
    EXPECT_EQ(fokus.join(QLatin1Char(' ')).toStdString(), "QExpandingLineEdit NavErster");
    EXPECT_EQ(tabelle.asText(0, 1), QStringLiteral("Deutsch"));
}

} // namespace
