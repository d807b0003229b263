// The raw table editor shows every column head whole, however long the field name.
#include "foundation/ui/raw_table_editor.h"
#include "tests/foundation/editors_fixture.h"

#include <QHeaderView>
#include <QStyle>

namespace {

class KeysRawTableHeads : public EditorsTest {};

TEST_F(KeysRawTableHeads, EveryHeadFitsItsColumn) {
    // Field names of the year group's tables, long and short, and one value longer
    // than its head.
    MemTable tabelle(QStringLiteral("Faecher"));
    const QStringList namen = {QStringLiteral("Kurzform"), QStringLiteral("MaxKursProSchiene"),
                               QStringLiteral("SchuelerzahlMaximumProKurs"), QStringLiteral("Nr")};
    for (const QString& name : namen)
        tabelle.addColumn(name, FieldKind::WideString, 40);
    const int r = tabelle.appendRow();
    tabelle.setText(r, 3, QStringLiteral("ein Wert, viel länger als sein Kopf"));

    boxen->answerText(QStringLiteral("ja"));
    Bedienen({[&](QDialog& d) {
        auto* grid = Kind<TDatenGrid>(d, "DBGrid1");
        const QHeaderView* kopf = grid->horizontalHeader();
        const int rand = 2 * kopf->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, kopf);
        ASSERT_EQ(grid->model()->columnCount(), namen.size());
        for (int spalte = 0; spalte < namen.size(); ++spalte) {
            const QString text = grid->model()->headerData(spalte, Qt::Horizontal).toString();
            EXPECT_EQ(text, namen[spalte]);
            EXPECT_GE(grid->columnWidth(spalte), kopf->fontMetrics().horizontalAdvance(text) + rand)
                << text.toStdString();
        }
        // The window's own key closes it untouched.
        QTest::keyClick(grid, Qt::Key_Escape);
    }});
    bool immer = false;
    EXPECT_FALSE(TabelleBearbeiten(tabelle, QStringLiteral("Tabelle Fächer bearbeiten"), immer));
}

} // namespace
