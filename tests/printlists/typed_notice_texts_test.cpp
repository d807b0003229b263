// "Mitteilung oben" keeps ten lines of 200 characters: what is typed or pasted is
// stored exactly and read back, or refused naming the field while the dialog stays open.
#include "tests/printlists/exam_lists_fixture.h"

#include "printlists/exam_student_lists.h"
#include "printlists/notice_texts.h"
#include "printlists/ui/exam_plan_list_settings_dialogs.h"
#include "printlists/ui/notice_text_group.h"
#include "tests/support/typing_keys.h"

#include <QPlainTextEdit>

namespace {

using namespace drucklisten;

// n lines, line i of aBreite characters whose end shows its number.
QString TypedZeilen(int n, int aBreite) {
    QStringList zeilen;
    for (int i = 1; i <= n; ++i) {
        const QString ende = QStringLiteral("|%1").arg(i);
        zeilen << QString(aBreite - int(ende.size()), QLatin1Char('m')) + ende;
    }
    return zeilen.join(QLatin1Char('\n'));
}

class TypedNoticeTexts : public ExamListsTest {};

TEST_F(TypedNoticeTexts, TenLinesOfTwoHundredAreKeptAndMoreIsRefusedWithAWord) {
    struct Fall {
        const char* name;
        QString wert;    // pasted into the empty memo
        QString meldung; // the refusal; empty when kept
    };
    const Fall faelle[] = {
        {"ten full lines", TypedZeilen(10, 200), {}},
        {"umlauts and the euro", QStringLiteral("Prüfung: Gebühr 5 € – „bitte“"), {}},
        {"a letter the settings cannot hold", QStringLiteral("Łódź"),
         QStringLiteral("Das Zeichen \"Ł\" kann im Feld \"Mitteilung oben\" nicht gespeichert werden.")},
        {"an eleventh line", TypedZeilen(11, 20),
         QStringLiteral("Im Feld \"Mitteilung oben\" sind höchstens 10 Zeilen möglich.")},
        {"a line of 201", TypedZeilen(3, 20) + QLatin1Char('\n') + TypedZeilen(1, 201),
         QStringLiteral("Im Feld \"Mitteilung oben\" sind höchstens 200 Zeichen je Zeile möglich.")},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        m_ini->EraseSection(kPsSektionV2);
        const int vorher = int(boxen->messageTexts().size());
        Bedienen({[&](QDialog& d) {
            QPlainTextEdit* oben = d.findChild<TMitteilungGruppe*>()->MemoMitteilungOben;
            oben->setFocus();
            oben->selectAll();
            if (!f.meldung.isEmpty())
                boxen->answer(mrOk);
            Einfuegen(oben, f.wert);
            const QStringList meldungen = boxen->messageTexts().mid(vorher);
            EXPECT_EQ(meldungen, f.meldung.isEmpty() ? QStringList() : QStringList{f.meldung});
            // A refused paste leaves the memo as it was; nothing is dropped unseen.
            EXPECT_EQ(oben->toPlainText().toStdString(), (f.meldung.isEmpty() ? f.wert : QString()).toStdString());
            Klicken(d, "ButtonOk");
        }});
        EXPECT_TRUE(PruefungsplanSchuelerEinstZeigen(*m_ini, 2));
        TMitteilungstexte gelesen;
        MitteilungenLesen(*m_ini, kPsSektionV2, gelesen);
        EXPECT_EQ(MitteilungZeilen(gelesen.Oben).join(QLatin1Char('\n')).toStdString(),
                  (f.meldung.isEmpty() ? f.wert : QString()).toStdString());
    }
}

} // namespace
