// Four digits typed into a time field give that time, however the field was entered:
// by Tab, by Shift+Tab or by a click into either half. A typed text that is no time is
// refused with a message naming the field, stays in the field selected for correction,
// and the corrected time is stored. Real keys and clicks into "Aufsicht bearbeiten".
#include "exams/plan_times.h"
#include "tests/courseapp/date_fields_fixture.h"

#include <QLineEdit>
#include <QTimeEdit>

namespace {

using ZeitfeldGetippt = DateFieldsTest;

enum class ZfWeg { Tab, ShiftTab, KlickLinks, KlickRechts };

const char* ZfWegName(ZfWeg w) {
    static const char* namen[] = {"Tab", "Shift+Tab", "Klick links", "Klick rechts"};
    return namen[int(w)];
}

struct ZfFall {
    const char* getippt;
    QTime zeit; // invalid: refused
};

const ZfFall ZfFaelle[] = {
    {"0745", QTime(7, 45)},  {"1015", QTime(10, 15)}, {"7:45", QTime(7, 45)}, {"0815", QTime(8, 15)},
    {"2359", QTime(23, 59)}, {"2460", QTime()},       {"ab", QTime()},        {"0760", QTime()},
};

// The field of one row: "von" or "bis", its neighbours before and after in the tab order.
struct ZfFeld {
    bool von;
    int zeile;
};

QLineEdit* ZfZeile(QTimeEdit* aFeld) {
    return aFeld->findChild<QLineEdit*>();
}

bool ZfImFeld(QWidget* aFeld) {
    QWidget* fokus = QApplication::focusWidget();
    return fokus == aFeld || (fokus && aFeld->isAncestorOf(fokus));
}

// Enters the field as the user does; the focus is elsewhere before.
void ZfBetreten(QDialog& d, TFormEingabeAufsicht& a, const ZfFeld& z, ZfWeg aWeg) {
    QTimeEdit* feld = z.von ? a.DateTimePickerVon[z.zeile] : a.DateTimePickerBis[z.zeile];
    switch (aWeg) {
    case ZfWeg::Tab:
        ASSERT_TRUE(MitTabHin(d, feld));
        break;
    case ZfWeg::ShiftTab: {
        // From the control after it in the tab order.
        QWidget* danach =
            z.von ? static_cast<QWidget*>(a.DateTimePickerBis[z.zeile])
                  : (z.zeile < AufsichtZeitraeume ? static_cast<QWidget*>(a.EditLehrer[1][z.zeile + 1]) : a.ButtonOk);
        ASSERT_TRUE(MitTabHin(d, danach));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        break;
    }
    case ZfWeg::KlickLinks:
    case ZfWeg::KlickRechts: {
        a.EditRaum->setFocus();
        QLineEdit* zeile = ZfZeile(feld);
        const int x = aWeg == ZfWeg::KlickLinks ? 2 : zeile->width() - 3;
        QTest::mouseClick(zeile, Qt::LeftButton, {}, QPoint(x, zeile->height() / 2));
        break;
    }
    }
    QApplication::processEvents();
    ASSERT_TRUE(ZfImFeld(feld)) << ZfWegName(aWeg);
}

} // namespace

TEST_F(ZeitfeldGetippt, FourDigitsGiveThatTimeWhateverWayTheFieldIsEntered) {
    const ZfFeld felder[] = {{true, 1}, {false, 10}};
    for (const ZfFeld& z : felder) {
        const QString feldname = QStringLiteral("%1 (Aufsicht %2)").arg(z.von ? "von" : "bis").arg(z.zeile);
        for (const ZfWeg weg : {ZfWeg::Tab, ZfWeg::ShiftTab, ZfWeg::KlickLinks, ZfWeg::KlickRechts}) {
            for (const ZfFall& fall : ZfFaelle) {
                const QString getippt = QString::fromLatin1(fall.getippt);
                SCOPED_TRACE(feldname.toStdString() + ", " + ZfWegName(weg) + ", \"" + fall.getippt + "\"");
                const bool gilt = fall.zeit.isValid();
                // A refused text is typed over with a time that is one.
                const QTime gespeichert = gilt ? fall.zeit : QTime(8, 0);
                const QString meldung =
                    QStringLiteral("\"%1\" ist keine gültige Uhrzeit im Feld \"%2\".\r\nBitte die Uhrzeit als HH:MM "
                                   "eingeben.")
                        .arg(getippt, feldname);
                ScopedDialogs boxenHier;
                if (!gilt)
                    boxenHier->answer(mrOk);
                const tRecSePpAufsicht* r =
                    AufsichtszeitEingeben(z.von, z.zeile, [&](QDialog& d, TFormEingabeAufsicht& a, QTimeEdit* feld) {
                        ZfBetreten(d, a, z, weg);
                        TippenImFokus(getippt);
                        QTest::keyClick(Fokus(), Qt::Key_Tab);
                        QApplication::processEvents();
                        if (gilt) {
                            EXPECT_EQ(boxenHier->shownTexts(), QStringList{});
                            EXPECT_FALSE(ZfImFeld(feld));
                            EXPECT_EQ(feld->time(), fall.zeit);
                        } else {
                            EXPECT_EQ(boxenHier->shownTexts(), QStringList{meldung});
                            // As typed, selected, with the focus: typing goes over it.
                            EXPECT_TRUE(ZfImFeld(feld));
                            EXPECT_EQ(ZfZeile(feld)->text(), getippt);
                            EXPECT_EQ(ZfZeile(feld)->selectedText(), getippt);
                            TippenImFokus(QStringLiteral("0800"));
                        }
                        QTest::keyClick(Fokus(), Qt::Key_Return);
                    });
                ASSERT_NE(r, nullptr);
                EXPECT_EQ(r->ZeitNr, z.zeile);
                EXPECT_EQ(ZeitAlsUhrzeit(z.von ? r->ZeitVon : r->ZeitBis), gespeichert);
                EXPECT_EQ(ZeitAlsUhrzeit(z.von ? r->ZeitBis : r->ZeitVon), QTime(0, 0));
                EXPECT_EQ(boxenHier->pending(), 0);
            }
        }
    }
}

// OK, clicked or pressed by its access key, refuses a typed text that is no time each
// time it is pressed, with one message a press, and stores nothing; "Abbrechen" and
// Escape then leave without another word.
TEST_F(ZeitfeldGetippt, OkRefusesATypedTextThatIsNoTimeAgainAndAgain) {
    struct Weg {
        const char* name;
        std::function<void(TFormEingabeAufsicht&)> ok;
        std::function<void(TFormEingabeAufsicht&)> verlassen;
    };
    const Weg wege[] = {
        {"Klick auf OK, Klick auf Abbrechen",
         [](TFormEingabeAufsicht& a) { QTest::mouseClick(a.ButtonOk, Qt::LeftButton); },
         [](TFormEingabeAufsicht& a) { QTest::mouseClick(a.ButtonAbbrechen, Qt::LeftButton); }},
        {"Alt+O, Escape", [](TFormEingabeAufsicht&) { QTest::keyClick(Fokus(), Qt::Key_O, Qt::AltModifier); },
         [](TFormEingabeAufsicht&) { QTest::keyClick(Fokus(), Qt::Key_Escape); }},
    };
    for (const Weg& weg : wege) {
        SCOPED_TRACE(weg.name);
        const QString meldung = QStringLiteral("\"7:5x\" ist keine gültige Uhrzeit im Feld \"bis (Aufsicht "
                                               "4)\".\r\nBitte die Uhrzeit als HH:MM eingeben.");
        ScopedDialogs boxenHier;
        boxenHier->answer(mrOk);
        boxenHier->answer(mrOk);
        Planung->PpAnzAufsichten = 0;
        Bedienen({[&](QDialog& d) {
            auto& a = dynamic_cast<TFormEingabeAufsicht&>(d);
            a.EditRaum->setText(QStringLiteral("V2"));
            a.EditLehrer[1][4]->setText(QStringLiteral("KOE"));
            ASSERT_TRUE(MitTabHin(d, a.DateTimePickerBis[4]));
            TippenImFokus(QStringLiteral("7:5x"));
            for (qsizetype n = 1; n <= 2; ++n) {
                SCOPED_TRACE(n);
                weg.ok(a);
                // A button pressed by its access key shows itself pressed for a moment first.
                EXPECT_TRUE(QTest::qWaitFor([&] { return boxenHier->shown().size() >= n || !d.isVisible(); }, 2000));
                QApplication::processEvents();
                EXPECT_TRUE(d.isVisible());
                EXPECT_EQ(boxenHier->shownTexts(), QStringList(n, meldung));
                EXPECT_TRUE(ZfImFeld(a.DateTimePickerBis[4]));
                EXPECT_EQ(ZfZeile(a.DateTimePickerBis[4])->selectedText(), QStringLiteral("7:5x"));
            }
            weg.verlassen(a);
            QApplication::processEvents();
            EXPECT_FALSE(d.isVisible());
            if (d.isVisible())
                d.reject();
        }});
        EXPECT_FALSE(AufsichtBearbeiten(0));
        EXPECT_EQ(Planung->PpAnzAufsichten, 0);
        EXPECT_EQ(boxenHier->shownTexts(), QStringList(2, meldung));
    }
}
