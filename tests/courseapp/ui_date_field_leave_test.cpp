// Tab and Shift+Tab leave every date field in one press, typed into or not; a birth
// date after today is refused whatever its year's digits; a date before a field's
// earliest date is refused. Real keys into the real windows, today fixed by the clock.
#include "tests/courseapp/date_fields_fixture.h"

#include "foundation/core/clock.h"

namespace {

using DatumsfeldVerlassen = DateFieldsTest;
using DatumsfeldGrenzen = DateFieldsTest;

bool ImFeld(QWidget* aFeld) {
    QWidget* fokus = QApplication::focusWidget();
    return fokus == aFeld || aFeld->isAncestorOf(fokus);
}

} // namespace

TEST_F(DatumsfeldVerlassen, TabAndShiftTabLeaveEveryDateFieldInOnePress) {
    const Feld felder[] = {Feld::GeburtNeu, Feld::GeburtPane, Feld::Aufsicht, Feld::Leistentag};
    const std::pair<Qt::Key, Qt::KeyboardModifiers> tasten[] = {{Qt::Key_Tab, Qt::NoModifier},
                                                                {Qt::Key_Backtab, Qt::ShiftModifier}};
    for (const Feld feld : felder) {
        for (const bool getippt : {true, false}) {
            for (const auto& [taste, modifier] : tasten) {
                SCOPED_TRACE(std::string(Name(feld)) + (getippt ? " getippt " : " unberührt ") +
                             (taste == Qt::Key_Tab ? "Tab" : "Shift+Tab"));
                QString vorher;
                const QString gespeichert = Eingeben(feld, [&, taste, modifier](QDialog& d, QWidget* w) {
                    auto* datum = static_cast<TDatumsfeld*>(w);
                    vorher = datum->text();
                    if (getippt)
                        TippenImFokus(QStringLiteral("01.02.2010"));
                    QTest::keyClick(Fokus(), taste, modifier);
                    QApplication::processEvents();
                    EXPECT_FALSE(ImFeld(datum));
                    EXPECT_EQ(datum->text(), getippt ? QStringLiteral("01.02.2010") : vorher);
                    ASSERT_TRUE(MitTabHin(d, d.findChild<QPushButton*>(QStringLiteral("ButtonOk"))));
                    QTest::keyClick(Fokus(), Qt::Key_Return);
                });
                // Where the day stays as it was, the fixture sees no change.
                if (!getippt && (feld == Feld::GeburtPane || feld == Feld::Leistentag))
                    EXPECT_EQ(gespeichert, QStringLiteral("abgebrochen"));
                else
                    EXPECT_EQ(gespeichert, getippt ? QStringLiteral("01.02.2010") : vorher);
            }
        }
    }
    EXPECT_EQ(boxen->shownTexts(), QStringList{});
}

// "3.3.27", Tab, "R101": the day is taken, and the room goes into the room's field.
TEST_F(DatumsfeldVerlassen, TheRoomTypedAfterTheDateGoesIntoTheRoomField) {
    const QString gespeichert = Eingeben(Feld::Aufsicht, [](QDialog& d, QWidget*) {
        auto& a = dynamic_cast<TFormEingabeAufsicht&>(d);
        TippenImFokus(QStringLiteral("3.3.27"));
        QTest::keyClick(Fokus(), Qt::Key_Tab);
        EXPECT_EQ(Fokus(), a.EditRaum);
        QTest::keyClick(Fokus(), Qt::Key_A, Qt::ControlModifier);
        TippenImFokus(QStringLiteral("R101"));
        ASSERT_TRUE(MitTabHin(d, a.ButtonOk));
        QTest::keyClick(Fokus(), Qt::Key_Return);
    });
    EXPECT_EQ(gespeichert, QStringLiteral("03.03.2027"));
    ASSERT_EQ(Planung->PpAnzAufsichten, 1);
    EXPECT_EQ(Planung->PpAufsichten[1].Raum, QStringLiteral("R101"));
    EXPECT_EQ(boxen->shownTexts(), QStringList{});
}

// A birth date after today is refused and stays to be typed again, with four digits as
// with two; today itself is taken. Today is the clock's.
TEST_F(DatumsfeldGrenzen, ABirthDateInTheFutureIsRefusedWhateverItsDigits) {
    folder->clock.time = QDateTime(QDate(2026, 12, 14), QTime(10, 0));
    struct Fall {
        Feld feld;
        const char* getippt;
    };
    const Fall faelle[] = {{Feld::GeburtNeu, "01.01.2030"},
                           {Feld::GeburtNeu, "15.12.2026"},
                           {Feld::GeburtPane, "01.01.2030"},
                           {Feld::GeburtPane, "15122026"}};
    QStringList erwartet;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(Name(f.feld)) + " " + f.getippt);
        boxen->answer(mrOk);
        erwartet << ZukunftMeldung(QString::fromLatin1(f.getippt));
        const QString gespeichert = Eingeben(f.feld, [&f](QDialog& d, QWidget* w) {
            auto* feld = static_cast<TDatumsfeld*>(w);
            TippenImFokus(QString::fromLatin1(f.getippt));
            QTest::keyClick(Fokus(), Qt::Key_Return);
            QApplication::processEvents();
            EXPECT_TRUE(d.isVisible());
            EXPECT_EQ(feld->text(), QString::fromLatin1(f.getippt));
            EXPECT_EQ(d.focusWidget(), feld);
            TippenImFokus(QStringLiteral("14.12.2026"));
            QTest::keyClick(Fokus(), Qt::Key_Return);
        });
        EXPECT_EQ(gespeichert, QStringLiteral("14.12.2026"));
    }
    EXPECT_EQ(boxen->shownTexts(), erwartet);
}

// Below the earliest date a field takes (1 January 1800 for a birth date, the first
// day the picker shows for a planned day) a typed date is refused, never moved up to it.
TEST_F(DatumsfeldGrenzen, ADateBeforeTheFieldsEarliestDateIsRefused) {
    struct Fall {
        Feld feld;
        const char* davor;
        const char* erstes;
    };
    const Fall faelle[] = {{Feld::GeburtNeu, "31.12.1799", "01.01.1800"},
                           {Feld::GeburtPane, "31121799", "01.01.1800"},
                           {Feld::Aufsicht, "13.09.1752", "14.09.1752"},
                           {Feld::Leistentag, "01.01.1700", "14.09.1752"}};
    QStringList erwartet;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(Name(f.feld)) + " " + f.davor);
        boxen->answer(mrOk);
        erwartet << Meldung(f.feld, QString::fromLatin1(f.davor));
        const QString gespeichert = Eingeben(f.feld, [&f](QDialog& d, QWidget* w) {
            auto* feld = static_cast<TDatumsfeld*>(w);
            TippenImFokus(QString::fromLatin1(f.davor));
            QTest::keyClick(Fokus(), Qt::Key_Tab);
            QApplication::processEvents();
            EXPECT_TRUE(d.isVisible());
            EXPECT_EQ(feld->text(), QString::fromLatin1(f.davor));
            EXPECT_TRUE(ImFeld(feld));
            TippenImFokus(QString::fromLatin1(f.erstes));
            QTest::keyClick(Fokus(), Qt::Key_Return);
        });
        EXPECT_EQ(gespeichert, QString::fromLatin1(f.erstes));
    }
    EXPECT_EQ(boxen->shownTexts(), erwartet);
}
