// A birth date typed in full that lies after today is refused with words that say so;
// one that does not exist keeps the words for a date that is none. Today is the clock's.
#include "tests/courseapp/date_fields_fixture.h"

namespace {

using DatumsfeldWorte = DateFieldsTest;

} // namespace

TEST_F(DatumsfeldWorte, AFutureBirthDateIsCalledSoAnImpossibleOneIsCalledNoDate) {
    folder->clock.time = QDateTime(QDate(2026, 12, 14), QTime(10, 0));
    struct Fall {
        const char* getippt;
        bool zukunft; // else no date at all
    };
    const Fall faelle[] = {{"05.03.2031", true}, {"5.3.2031", true},    {"05032031", true},
                           {"15.12.2026", true}, {"31.02.2010", false}, {"31.02.2031", false}};
    QStringList erwartet;
    for (const Feld feld : {Feld::GeburtNeu, Feld::GeburtPane}) {
        for (const Fall& f : faelle) {
            const QString getippt = QString::fromLatin1(f.getippt);
            SCOPED_TRACE(std::string(Name(feld)) + " " + f.getippt);
            boxen->answer(mrOk);
            erwartet << (f.zukunft ? ZukunftMeldung(getippt) : Meldung(feld, getippt));
            const QString gespeichert = Eingeben(feld, [&](QDialog& d, QWidget* w) {
                TippenImFokus(getippt);
                QTest::keyClick(Fokus(), Qt::Key_Tab);
                QApplication::processEvents();
                EXPECT_TRUE(d.isVisible());
                EXPECT_EQ(static_cast<TDatumsfeld*>(w)->text(), getippt);
                EXPECT_EQ(d.focusWidget(), w);
                TippenImFokus(QStringLiteral("14.12.2026"));
                QTest::keyClick(Fokus(), Qt::Key_Return);
            });
            EXPECT_EQ(gespeichert, QStringLiteral("14.12.2026"));
        }
    }
    EXPECT_EQ(boxen->shownTexts(), erwartet);
}
