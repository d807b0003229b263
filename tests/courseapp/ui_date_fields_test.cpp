// Every date field of the suite knows what its dates are for, and takes a typed date
// only on Enter, Tab, Shift+Tab or leaving the field: typed with real keys into the
// real windows, today fixed by the fake clock.
#include "tests/courseapp/date_fields_fixture.h"

using DatumsfeldZweijahr = DateFieldsTest;
using DatumsfeldTasten = DateFieldsTest;

TEST_F(DatumsfeldZweijahr, EveryDateFieldPutsATwoDigitYearWhereItsDatesLie) {
    struct Fall {
        const char* getippt;
        const char* schuljahr; // the year group's settings
        const char* geburt;    // stored as a date of birth
        const char* planung;   // stored as a planned day
    };
    const Fall faelle[] = {
        {"3.3.27", "", "03.03.1927", "03.03.2027"},
        {"030327", "", "03.03.1927", "03.03.2027"},
        {"1.1.95", "", "01.01.1995", "01.01.1995"},
        {"14.12.26", "", "14.12.1926", "14.12.2026"},
        {"1.1.76", "", "01.01.1976", "01.01.2076"},
        // A year group whose school year is known (here one of long ago) keeps its days in it.
        {"1.1.76", "[Schulportal]\r\nSchuljahr=1976\r\n", "01.01.1976", "01.01.1976"},
        {"1.9.75", "[SaxImport]\r\nSchuljahr=1975/1976\r\n", "01.09.1975", "01.09.1975"},
    };
    const Feld felder[] = {Feld::GeburtNeu, Feld::GeburtPane, Feld::Aufsicht, Feld::Leistentag,
                           Feld::LeistentagKalender};
    for (const Fall& f : faelle) {
        m_ini->EraseSection(QStringLiteral("Schulportal"));
        m_ini->EraseSection(QStringLiteral("SaxImport"));
        if (*f.schuljahr) {
            TMemIniFile schuljahr;
            schuljahr.SetStrings(QString::fromLatin1(f.schuljahr));
            for (const QString& abschnitt : schuljahr.ReadSections())
                for (const QString& schluessel : schuljahr.ReadSection(abschnitt))
                    m_ini->WriteString(abschnitt, schluessel, schuljahr.ReadString(abschnitt, schluessel, {}));
        }
        for (const Feld feld : felder) {
            SCOPED_TRACE(std::string(Name(feld)) + " " + f.getippt + " " + f.schuljahr);
            const QString gespeichert = Eingeben(feld, TippenUndEnter(QString::fromLatin1(f.getippt)));
            EXPECT_EQ(gespeichert, QString::fromLatin1(Geburt(feld) ? f.geburt : f.planung));
        }
    }
    EXPECT_TRUE(boxen->shown().isEmpty());
}

TEST_F(DatumsfeldZweijahr, ABirthDateBeforeEighteenHundredIsRefusedLikeAnImpossibleOne) {
    for (const Feld feld : {Feld::GeburtNeu, Feld::GeburtPane}) {
        SCOPED_TRACE(Name(feld));
        boxen->answer(mrOk);
        const QString gespeichert = Eingeben(feld, [](QDialog& d, QWidget* w) {
            auto* feld = static_cast<TDatumsfeld*>(w);
            TippenImFokus(QStringLiteral("31.12.1799"));
            QTest::keyClick(Fokus(), Qt::Key_Return);
            QApplication::processEvents();
            EXPECT_TRUE(d.isVisible());
            EXPECT_EQ(feld->text(), QStringLiteral("31.12.1799"));
            EXPECT_EQ(feld->findChild<QLineEdit*>()->selectedText(), QStringLiteral("31.12.1799"));
            EXPECT_EQ(d.focusWidget(), feld);
            TippenImFokus(QStringLiteral("01.01.1800"));
            QTest::keyClick(Fokus(), Qt::Key_Return);
        });
        EXPECT_EQ(gespeichert, QStringLiteral("01.01.1800"));
    }
    EXPECT_EQ(boxen->shownTexts(), (QStringList{Meldung(Feld::GeburtNeu, QStringLiteral("31.12.1799")),
                                                Meldung(Feld::GeburtNeu, QStringLiteral("31.12.1799"))}));
}

// "01", a modifier pressed alone, ".02.2010": nothing is taken before Enter.
TEST_F(DatumsfeldTasten, AModifierPressedAloneTakesNothing) {
    const std::pair<Qt::Key, Qt::KeyboardModifier> tasten[] = {{Qt::Key_Shift, Qt::ShiftModifier},
                                                               {Qt::Key_Control, Qt::ControlModifier},
                                                               {Qt::Key_Alt, Qt::AltModifier},
                                                               {Qt::Key_Meta, Qt::MetaModifier},
                                                               {Qt::Key_AltGr, Qt::GroupSwitchModifier}};
    bool ziffernblock = false;
    for (const Feld feld : {Feld::GeburtNeu, Feld::Aufsicht, Feld::Leistentag}) {
        for (const auto& [taste, modifier] : tasten) {
            SCOPED_TRACE(std::string(Name(feld)) + " " + QKeySequence(taste).toString().toStdString());
            // Enter of the main block and of the keypad by turns.
            ziffernblock = !ziffernblock;
            const QString gespeichert = Eingeben(feld, [&, taste, modifier](QDialog&, QWidget* w) {
                TippenImFokus(QStringLiteral("01"));
                Allein(taste, modifier);
                TippenImFokus(QStringLiteral(".02.2010"));
                EXPECT_EQ(static_cast<TDatumsfeld*>(w)->text(), QStringLiteral("01.02.2010"));
                if (ziffernblock)
                    QTest::keyClick(Fokus(), Qt::Key_Enter, Qt::KeypadModifier);
                else
                    QTest::keyClick(Fokus(), Qt::Key_Return);
            });
            EXPECT_EQ(gespeichert, QStringLiteral("01.02.2010"));
        }
    }
    EXPECT_EQ(boxen->shownTexts(), QStringList{});
}

// Shift+Tab leaves the field backwards and takes the date then, not at its Shift.
TEST_F(DatumsfeldTasten, ShiftTabTakesTheDateOnLeaving) {
    for (const Feld feld : {Feld::GeburtNeu, Feld::Aufsicht, Feld::Leistentag}) {
        SCOPED_TRACE(Name(feld));
        const QString gespeichert = Eingeben(feld, [](QDialog& d, QWidget* w) {
            auto* feld = static_cast<TDatumsfeld*>(w);
            // Typed with a Shift in its middle ("/" is Shift+7 on a German keyboard).
            TippenImFokus(QStringLiteral("01"));
            QTest::keyClick(Fokus(), Qt::Key_Slash, Qt::ShiftModifier);
            TippenImFokus(QStringLiteral("02/2010"));
            QTest::keyClick(Fokus(), Qt::Key_Backtab, Qt::ShiftModifier);
            QApplication::processEvents();
            EXPECT_NE(d.focusWidget(), feld);
            EXPECT_TRUE(MitTabHin(d, d.findChild<QPushButton*>(QStringLiteral("ButtonOk"))));
            QTest::keyClick(Fokus(), Qt::Key_Return);
        });
        EXPECT_EQ(gespeichert, QStringLiteral("01.02.2010"));
    }
    EXPECT_EQ(boxen->shownTexts(), QStringList{});

    // Half typed, Shift+Tab to the field before refuses it once, and the field keeps it.
    boxen->answer(mrOk);
    const QString gespeichert = Eingeben(Feld::GeburtNeu, [](QDialog& d, QWidget* w) {
        auto* feld = static_cast<TDatumsfeld*>(w);
        TippenImFokus(QStringLiteral("01.02"));
        QTest::keyClick(Fokus(), Qt::Key_Backtab, Qt::ShiftModifier);
        QApplication::processEvents();
        EXPECT_EQ(d.focusWidget(), feld);
        EXPECT_EQ(feld->text(), QStringLiteral("01.02"));
        TippenImFokus(QStringLiteral("1.2.10"));
        QTest::keyClick(Fokus(), Qt::Key_Return);
    });
    EXPECT_EQ(gespeichert, QStringLiteral("01.02.2010"));
    EXPECT_EQ(boxen->shownTexts(), QStringList{Meldung(Feld::GeburtNeu, QStringLiteral("01.02"))});
}

// The access key of "&Abbrechen" cancels as the mouse does; the one of "&Ok" takes the date.
TEST_F(DatumsfeldTasten, AccessKeysCancelOrConfirmWithoutAMessage) {
    struct Fall {
        Feld feld;
        const char* getippt;
        Qt::Key taste;
        const char* gespeichert;
    };
    const Fall faelle[] = {
        {Feld::Aufsicht, "01", Qt::Key_A, "abgebrochen"},      {Feld::Aufsicht, "31.02.2027", Qt::Key_A, "abgebrochen"},
        {Feld::Aufsicht, "3.3.27", Qt::Key_O, "03.03.2027"},   {Feld::Leistentag, "01", Qt::Key_A, "abgebrochen"},
        {Feld::Leistentag, "3.3.27", Qt::Key_O, "03.03.2027"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(Name(f.feld)) + " " + f.getippt);
        const QString gespeichert = Eingeben(f.feld, [&f](QDialog& d, QWidget*) {
            TippenImFokus(QString::fromLatin1(f.getippt));
            QTest::keyClick(Fokus(), f.taste, Qt::AltModifier);
            // The button shows itself pressed for a moment before it acts.
            EXPECT_TRUE(QTest::qWaitFor([&d] { return !d.isVisible(); }, 2000));
        });
        EXPECT_EQ(gespeichert, QString::fromLatin1(f.gespeichert));
    }
    EXPECT_EQ(boxen->shownTexts(), QStringList{});
}

// A day picked in the calendar replaces a refused typed text, also the day shown before.
TEST_F(DatumsfeldTasten, ADayPickedInTheCalendarReplacesTheTypedText) {
    for (const Feld feld : {Feld::GeburtNeu, Feld::Aufsicht}) {
        SCOPED_TRACE(Name(feld));
        boxen->answer(mrOk);
        const QString gespeichert = Eingeben(feld, [](QDialog& d, QWidget* w) {
            auto* feld = static_cast<TDatumsfeld*>(w);
            feld->setDate(QDate(2010, 3, 3));
            TippenImFokus(QStringLiteral("31.02.2010"));
            QTest::keyClick(Fokus(), Qt::Key_Return);
            QApplication::processEvents();
            ASSERT_EQ(feld->text(), QStringLiteral("31.02.2010"));
            // The arrow at the field's right end opens the calendar; Enter picks its day.
            QTest::mouseClick(feld, Qt::LeftButton, {}, QPoint(feld->width() - 6, feld->height() / 2));
            QCalendarWidget* kalender = feld->calendarWidget();
            ASSERT_TRUE(kalender->isVisible());
            QTest::keyClick(kalender->findChild<QTableView*>(), Qt::Key_Return);
            QApplication::processEvents();
            EXPECT_FALSE(kalender->isVisible());
            EXPECT_EQ(feld->text(), QStringLiteral("03.03.2010"));
            QTest::keyClick(feld, Qt::Key_Return);
        });
        EXPECT_EQ(gespeichert, QStringLiteral("03.03.2010"));
    }
    EXPECT_EQ(boxen->shown().size(), 2);
}
