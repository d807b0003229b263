// A time pasted into "Aufsicht bearbeiten"'s von and bis fields is typed: by Ctrl+V,
// by Shift+Insert and by the field's context menu, the time is stored, a text that is
// no time refused with the message naming the field. Real keys and clicks.
#include "exams/plan_times.h"
#include "tests/courseapp/date_fields_fixture.h"
#include "tests/support/context_menu_paste.h"
#include "tests/support/fake_clipboard.h"

#include <QLineEdit>
#include <QTimeEdit>

namespace {

using ZeitfeldEingefuegt = DateFieldsTest;

// The order of these ways is the order of the names in ZeWegName, which indexes its array by the
// enum's value.
enum class ZeWeg { StrgV, UmschaltEinfg, Kontextmenue };

// The name only labels the trace, so a failing case shows which way of pasting it used.
const char* ZeWegName(ZeWeg w) {
    static const char* namen[] = {"Strg+V", "Umschalt+Einfg", "Kontextmenü"};
    return namen[int(w)];
}

// The context menu opened with the right button, its "Einfügen" clicked.
void ZeUeberMenue(QTimeEdit* aFeld) {
    // The context menu is opened on the QLineEdit inside the QTimeEdit, found as its child; the
    // expectation fails if no "Einfügen" could be clicked there.
    EXPECT_TRUE(UeberKontextmenueEinfuegen(aFeld->findChild<QLineEdit*>()));
}

// Both key ways send to the widget that has the focus, so the field must already hold it; the menu
// way goes to the field's line edit directly.
void ZeEinfuegen(QTimeEdit* aFeld, ZeWeg aWeg) {
    switch (aWeg) {
    case ZeWeg::StrgV:
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
        break;
    case ZeWeg::UmschaltEinfg:
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Insert, Qt::ShiftModifier);
        break;
    case ZeWeg::Kontextmenue:
        ZeUeberMenue(aFeld);
        break;
    }
}

} // namespace

TEST_F(ZeitfeldEingefuegt, APastedTimeIsStoredAndAPastedTextThatIsNoneRefusedNamingTheField) {
    struct Fall {
        const char* eingefuegt;
        QTime zeit;          // invalid: refused
        const char* gezeigt; // the text the message quotes
    };
    // Pastes without a colon and with surrounding spaces and a line break are taken; "ab" and
    // "25:00" are refused, and gezeigt is the text the message then quotes.
    const Fall faelle[] = {
        {"1015", QTime(10, 15), ""}, {"07:45", QTime(7, 45), ""}, {" 7:45\n", QTime(7, 45), ""},
        {"ab", QTime(), "ab"},       {"25:00", QTime(), "25:00"},
    };
    for (const bool von : {true, false}) {
        // The von field is tried in row 2 and the bis field in row 9, so feldname reads, for
        // example, "von (Aufsicht 2)" as the message names it.
        const int zeile = von ? 2 : 9;
        const QString feldname = QStringLiteral("%1 (Aufsicht %2)").arg(von ? "von" : "bis").arg(zeile);
        for (const ZeWeg weg : {ZeWeg::StrgV, ZeWeg::UmschaltEinfg, ZeWeg::Kontextmenue}) {
            for (const Fall& f : faelle) {
                SCOPED_TRACE(feldname.toStdString() + ", " + ZeWegName(weg) + ", \"" + f.eingefuegt + "\"");
                const bool gilt = f.zeit.isValid();
                ScopedClipboard ablage;
                ablage->setText(QString::fromLatin1(f.eingefuegt));
                ScopedDialogs boxenHier;
                // A refused paste shows one message, which gets one queued OK; pending() being 0
                // at the end proves it was used.
                if (!gilt)
                    boxenHier->answer(mrOk);
                const tRecSePpAufsicht* r =
                    AufsichtszeitEingeben(von, zeile, [&](QDialog& d, TFormEingabeAufsicht&, QTimeEdit* feld) {
                        ASSERT_TRUE(MitTabHin(d, feld));
                        ZeEinfuegen(feld, weg);
                        ASSERT_TRUE(feld->hasFocus());
                        QTest::keyClick(Fokus(), Qt::Key_Return);
                        QApplication::processEvents();
                        if (!gilt) {
                            EXPECT_TRUE(d.isVisible());
                            EXPECT_EQ(boxenHier->shownTexts(),
                                      QStringList{QStringLiteral("\"%1\" ist keine gültige Uhrzeit im Feld "
                                                                 "\"%2\".\r\nBitte die Uhrzeit als HH:MM eingeben.")
                                                      .arg(QString::fromLatin1(f.gezeigt), feldname)});
                            // After the refusal the field keeps the focus, so "0800" goes into it
                            // and the stored time is 08:00.
                            TippenImFokus(QStringLiteral("0800"));
                            QTest::keyClick(Fokus(), Qt::Key_Return);
                        }
                    });
                ASSERT_NE(r, nullptr);
                EXPECT_EQ(ZeitAlsUhrzeit(von ? r->ZeitVon : r->ZeitBis), gilt ? f.zeit : QTime(8, 0));
                EXPECT_EQ(boxenHier->pending(), 0);
            }
        }
    }
}
