// The selection pasted with the middle button into every time and date field is
// typed, as Ctrl+V and the context menu paste: the time or date it names is stored
// exactly, a text that names none is refused with a message naming the field. A real
// middle button, real keys and a real context menu; the selection is the clipboard's.
#include "exams/bar_edits.h"
#include "exams/plan_times.h"
#include "tests/courseapp/date_fields_fixture.h"
#include "tests/support/context_menu_paste.h"
#include "tests/support/fake_clipboard.h"

#include <QLineEdit>
#include <QTimeEdit>

namespace {

using MittelklickEingefuegt = DateFieldsTest;

// The middle button pressed and released over the field's text, where the user
// points at it.
void MkKlicken(QWidget* aFeld) {
    auto* zeile = qobject_cast<QLineEdit*>(aFeld);
    if (!zeile)
        zeile = aFeld->findChild<QLineEdit*>();
    ASSERT_NE(zeile, nullptr);
    QTest::mouseClick(zeile, Qt::MiddleButton, {}, QPoint(zeile->width() / 2, zeile->height() / 2));
    QApplication::processEvents();
}

enum class MkWeg { Mittelklick, StrgV, Kontextmenue };

const char* MkWegName(MkWeg w) {
    static const char* namen[] = {"Mittelklick", "Strg+V", "Kontextmenü"};
    return namen[int(w)];
}

// aText put where aWeg pastes from (the selection or the clipboard) and pasted so.
void MkEinfuegen(RecordingClipboard& aAblage, const QString& aText, QWidget* aFeld, MkWeg aWeg) {
    switch (aWeg) {
    case MkWeg::Mittelklick:
        aAblage.selection = aText;
        MkKlicken(aFeld);
        break;
    case MkWeg::StrgV:
        aAblage.setText(aText);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
        break;
    case MkWeg::Kontextmenue:
        aAblage.setText(aText);
        EXPECT_TRUE(UeberKontextmenueEinfuegen(aFeld->findChild<QLineEdit*>()));
        break;
    }
}

QString MkUhrzeitMeldung(const QString& aText, const QString& aFeld) {
    return QStringLiteral("\"%1\" ist keine gültige Uhrzeit im Feld \"%2\".\r\nBitte die Uhrzeit als HH:MM eingeben.")
        .arg(aText, aFeld);
}

} // namespace

// Each way of pasting into each date field: the date stored exactly, or refused with
// a message naming the field, and the field then takes what is typed.
TEST_F(MittelklickEingefuegt, EveryDateFieldStoresAPasteOrRefusesItNamingTheField) {
    struct Fall {
        const char* eingefuegt;
        const char* gespeichert; // nullptr: refused as no date
        bool zukunft;            // a birth date refuses it as lying in the future
    };
    const Fall faelle[] = {
        {"1.2.2010", "01.02.2010", false}, {" 01.02.2010\n", "01.02.2010", false}, {"31.02.2010", nullptr, false},
        {"1234", nullptr, false},          {"01.01.2999", "01.01.2999", true},
    };
    for (const Feld feld : {Feld::GeburtNeu, Feld::GeburtPane, Feld::Aufsicht, Feld::Leistentag}) {
        for (const MkWeg weg : {MkWeg::Mittelklick, MkWeg::StrgV, MkWeg::Kontextmenue}) {
            for (const Fall& f : faelle) {
                SCOPED_TRACE(std::string(Name(feld)) + ", " + MkWegName(weg) + ", \"" + f.eingefuegt + "\"");
                const QString text = QString::fromLatin1(f.eingefuegt).trimmed();
                const QString gemeldet = f.zukunft && Geburt(feld) ? ZukunftMeldung(text)
                                         : !f.gespeichert          ? Meldung(feld, text)
                                                                   : QString();
                ScopedClipboard ablage;
                ScopedDialogs boxenHier;
                if (!gemeldet.isEmpty())
                    boxenHier->answer(mrOk);
                const QString gespeichert = Eingeben(feld, [&](QDialog& d, QWidget* w) {
                    MkEinfuegen(ablage.get(), QString::fromLatin1(f.eingefuegt), w, weg);
                    ASSERT_EQ(Fokus(), w);
                    QTest::keyClick(Fokus(), Qt::Key_Return);
                    QApplication::processEvents();
                    if (!gemeldet.isEmpty()) {
                        EXPECT_TRUE(d.isVisible());
                        EXPECT_EQ(boxenHier->shownTexts(), QStringList{gemeldet});
                        EXPECT_EQ(Fokus(), w);
                        // Typed again: the field takes what is typed then.
                        if (d.isVisible()) {
                            TippenImFokus(QStringLiteral("3.4.2011"));
                            QTest::keyClick(Fokus(), Qt::Key_Return);
                        }
                    } else {
                        EXPECT_EQ(boxenHier->shownTexts(), QStringList{});
                    }
                });
                EXPECT_EQ(gespeichert,
                          gemeldet.isEmpty() ? QString::fromLatin1(f.gespeichert) : QStringLiteral("03.04.2011"));
                EXPECT_EQ(boxenHier->pending(), 0);
            }
        }
    }
}

TEST_F(MittelklickEingefuegt, EveryTimeFieldStoresTheSelectionOrRefusesItNamingTheField) {
    struct Fall {
        const char* ausgewaehlt;
        QTime zeit; // invalid: refused
    };
    const Fall faelle[] = {
        {"1234", QTime(12, 34)},
        {" 7.45\n", QTime(7, 45)},
        {"ab", QTime()},
        {"25:00", QTime()},
    };
    // "von" and "bis" of "Aufsicht bearbeiten", each at 06:30; "Zeit auswählen" of an
    // examination's start, at 07:45.
    enum class Zeitfeld { Von, Bis, Beginn };
    for (const Zeitfeld feld : {Zeitfeld::Von, Zeitfeld::Bis, Zeitfeld::Beginn}) {
        const QString feldname = feld == Zeitfeld::Von   ? QStringLiteral("von (Aufsicht 2)")
                                 : feld == Zeitfeld::Bis ? QStringLiteral("bis (Aufsicht 9)")
                                                         : QStringLiteral("Zeit");
        for (const Fall& f : faelle) {
            SCOPED_TRACE(feldname.toStdString() + " \"" + f.ausgewaehlt + "\"");
            const bool gilt = f.zeit.isValid();
            ScopedClipboard ablage;
            ablage->selection = QString::fromLatin1(f.ausgewaehlt);
            ScopedDialogs boxenHier;
            if (!gilt)
                boxenHier->answer(mrOk);
            const QString gemeldet = MkUhrzeitMeldung(QString::fromLatin1(f.ausgewaehlt).simplified(), feldname);
            if (feld == Zeitfeld::Beginn) {
                // "Zeit auswählen" judges the pasted text at once and keeps its time
                // when it names none.
                Planung->PpLeisten[1].Pruefung[3].Beginn = UhrzeitAlsZeit(QTime(7, 45));
                Bedienen({[&](QDialog& d) {
                    auto* zeile = d.findChild<QLineEdit*>(QStringLiteral("EditZeit"));
                    ASSERT_NE(zeile, nullptr);
                    MkKlicken(zeile);
                    EXPECT_EQ(zeile->text(), (gilt ? f.zeit : QTime(7, 45)).toString(QStringLiteral("hh:mm")));
                    EXPECT_EQ(boxenHier->shownTexts(), gilt ? QStringList{} : QStringList{gemeldet});
                    EXPECT_EQ(Fokus(), zeile);
                    QTest::keyClick(Fokus(), Qt::Key_Return);
                    QApplication::processEvents();
                    EXPECT_FALSE(d.isVisible());
                    if (d.isVisible())
                        d.reject();
                }});
                EXPECT_TRUE(BeginnEintragen(1, 3));
                EXPECT_EQ(ZeitAlsUhrzeit(Planung->PpLeisten[1].Pruefung[3].Beginn), gilt ? f.zeit : QTime(7, 45));
            } else {
                const bool von = feld == Zeitfeld::Von;
                const tRecSePpAufsicht* r =
                    AufsichtszeitEingeben(von, von ? 2 : 9, [&](QDialog& d, TFormEingabeAufsicht&, QTimeEdit* zeit) {
                        MkKlicken(zeit);
                        ASSERT_EQ(Fokus(), zeit);
                        QTest::keyClick(Fokus(), Qt::Key_Return);
                        QApplication::processEvents();
                        if (!gilt) {
                            EXPECT_TRUE(d.isVisible());
                            EXPECT_EQ(boxenHier->shownTexts(), QStringList{gemeldet});
                            EXPECT_EQ(Fokus(), zeit);
                            if (d.isVisible()) {
                                TippenImFokus(QStringLiteral("0800"));
                                QTest::keyClick(Fokus(), Qt::Key_Return);
                            }
                        }
                    });
                ASSERT_NE(r, nullptr);
                EXPECT_EQ(ZeitAlsUhrzeit(von ? r->ZeitVon : r->ZeitBis), gilt ? f.zeit : QTime(8, 0));
                EXPECT_EQ(boxenHier->shownTexts(), gilt ? QStringList{} : QStringList{gemeldet});
            }
            EXPECT_EQ(boxenHier->pending(), 0);
        }
    }
}
