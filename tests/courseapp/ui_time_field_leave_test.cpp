// Tab and Shift+Tab leave every time field in one press, typed into or not, so that
// what the user types next goes into the next field; the arrows and the separator
// still move between hours and minutes. Real keys into "Aufsicht bearbeiten".
#include "exams/plan_times.h"
#include "tests/courseapp/date_fields_fixture.h"

#include <QTimeEdit>

namespace {

using ZeitfeldVerlassen = DateFieldsTest;

bool InZeitfeld(QWidget* aFeld) {
    QWidget* fokus = QApplication::focusWidget();
    return fokus == aFeld || aFeld->isAncestorOf(fokus);
}

// Every row with a teacher, so that each row's times are stored; the times differ by row.
void Vorbelegen(TFormEingabeAufsicht& a) {
    a.EditRaum->setText(QStringLiteral("V2"));
    for (int r = 1; r <= AufsichtZeitraeume; ++r) {
        a.EditLehrer[1][r]->setText(QStringLiteral("KOE"));
        a.DateTimePickerVon[r]->setTime(QTime(r, 5));
        a.DateTimePickerBis[r]->setTime(QTime(r, 50));
    }
}

} // namespace

TEST_F(ZeitfeldVerlassen, TabAndShiftTabLeaveEveryTimeFieldInOnePress) {
    const std::pair<Qt::Key, Qt::KeyboardModifiers> tasten[] = {{Qt::Key_Tab, Qt::NoModifier},
                                                                {Qt::Key_Backtab, Qt::ShiftModifier}};
    for (const bool getippt : {true, false}) {
        for (const auto& [taste, modifier] : tasten) {
            const bool vor = taste == Qt::Key_Tab;
            SCOPED_TRACE(std::string(getippt ? "getippt " : "unberührt ") + (vor ? "Tab" : "Shift+Tab"));
            Planung->PpAnzAufsichten = 0;
            QTime erwartet[2][AufsichtZeitraeume + 1];
            Bedienen({[&, taste, modifier, vor](QDialog& d) {
                auto& a = dynamic_cast<TFormEingabeAufsicht&>(d);
                Vorbelegen(a);
                for (int r = 1; r <= AufsichtZeitraeume; ++r) {
                    QTimeEdit* felder[] = {a.DateTimePickerVon[r], a.DateTimePickerBis[r]};
                    for (int i = 0; i < 2; ++i) {
                        QTimeEdit* feld = felder[i];
                        SCOPED_TRACE(feld->objectName().toStdString());
                        ASSERT_TRUE(MitTabHin(d, feld));
                        erwartet[i][r] = feld->time();
                        if (getippt) {
                            // Hours, the separator, minutes: the field's own way from one to the other.
                            TippenImFokus(QStringLiteral("%1:%2").arg(r + 10).arg(i == 0 ? 15 : 45));
                            erwartet[i][r] = QTime(r + 10, i == 0 ? 15 : 45);
                        }
                        QTest::keyClick(Fokus(), taste, modifier);
                        QApplication::processEvents();
                        EXPECT_FALSE(InZeitfeld(feld));
                        // The neighbour in the window's order: the other time of the row, the
                        // row's last teacher or the next row's first.
                        QWidget* nachbar = nullptr;
                        if (vor)
                            nachbar = i == 0 ? felder[1]
                                             : (r < AufsichtZeitraeume ? static_cast<QWidget*>(a.EditLehrer[1][r + 1])
                                                                       : static_cast<QWidget*>(a.ButtonOk));
                        else
                            nachbar = i == 0 ? static_cast<QWidget*>(a.EditLehrer[3][r]) : felder[0];
                        EXPECT_TRUE(InZeitfeld(nachbar) || Fokus() == nachbar)
                            << (Fokus() ? Fokus()->objectName().toStdString() : std::string("none"));
                        EXPECT_EQ(feld->time(), erwartet[i][r]);
                    }
                }
                ASSERT_TRUE(MitTabHin(d, a.ButtonOk));
                QTest::keyClick(Fokus(), Qt::Key_Return);
            }});
            ASSERT_TRUE(AufsichtBearbeiten(0));
            ASSERT_EQ(Planung->PpAnzAufsichten, AufsichtZeitraeume);
            for (int r = 1; r <= AufsichtZeitraeume; ++r) {
                SCOPED_TRACE(r);
                EXPECT_EQ(ZeitAlsUhrzeit(Planung->PpAufsichten[r].ZeitVon), erwartet[0][r]);
                EXPECT_EQ(ZeitAlsUhrzeit(Planung->PpAufsichten[r].ZeitBis), erwartet[1][r]);
            }
        }
    }
    EXPECT_EQ(boxen->shownTexts(), QStringList{});
}

// Inside the field the arrows and the separator go from hours to minutes and back;
// "R101" typed after Tab goes into the next field, never into the time.
TEST_F(ZeitfeldVerlassen, ArrowsAndTheSeparatorMoveBetweenHoursAndMinutes) {
    Planung->PpAnzAufsichten = 0;
    Bedienen({[&](QDialog& d) {
        auto& a = dynamic_cast<TFormEingabeAufsicht&>(d);
        Vorbelegen(a);
        QTimeEdit* von = a.DateTimePickerVon[1];
        ASSERT_TRUE(MitTabHin(d, von));
        EXPECT_EQ(von->currentSection(), QDateTimeEdit::HourSection);
        TippenImFokus(QStringLiteral("8:"));
        EXPECT_EQ(von->currentSection(), QDateTimeEdit::MinuteSection);
        TippenImFokus(QStringLiteral("3"));
        // A few presses of an arrow reach the other part, and no press leaves the field.
        const auto pfeil = [&](Qt::Key aTaste, QDateTimeEdit::Section aZiel) {
            for (int i = 0; i < 5 && von->currentSection() != aZiel; ++i)
                QTest::keyClick(Fokus(), aTaste);
            EXPECT_EQ(von->currentSection(), aZiel);
            EXPECT_EQ(Fokus(), von);
        };
        pfeil(Qt::Key_Left, QDateTimeEdit::HourSection);
        pfeil(Qt::Key_Right, QDateTimeEdit::MinuteSection);
        pfeil(Qt::Key_Left, QDateTimeEdit::HourSection);
        QTest::keyClick(Fokus(), Qt::Key_Tab);
        EXPECT_EQ(Fokus(), a.DateTimePickerBis[1]);
        QTest::keyClick(Fokus(), Qt::Key_Tab);
        EXPECT_EQ(Fokus(), a.EditLehrer[1][2]);
        QTest::keyClick(Fokus(), Qt::Key_A, Qt::ControlModifier);
        TippenImFokus(QStringLiteral("R101"));
        EXPECT_EQ(a.EditLehrer[1][2]->text(), QStringLiteral("R101"));
        EXPECT_EQ(von->time(), QTime(8, 3));
        EXPECT_EQ(a.DateTimePickerBis[1]->time(), QTime(1, 50));
        d.reject();
    }});
    EXPECT_FALSE(AufsichtBearbeiten(0));
}
