// Every way text enters a typed field is the user's and judged at once: the middle
// button's paste into a number field as Ctrl+V, Shift+Insert and the context menu's
// "Einfügen", and a choice from a completer's popup as typing. A real middle button,
// real keys, a real context menu and a real completer popup.
#include "foundation/ui/typed_fields.h"
#include "tests/support/context_menu_paste.h"
#include "tests/support/fake_clipboard.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/typing_keys.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QCompleter>
#include <QDialog>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {

// "Stunden" (0 to 12) in a dialog whose OK takes it only when it is right.
struct StundenDialog {
    QDialog dialog;
    TZahlfeld* stunden =
        Zahlfeld(&dialog, QStringLiteral("EditStunden"), TFeldGrenzen::Zahl(QStringLiteral("Stunden"), 0, 12));
    TTextfeld* langform = Textfeld(&dialog, QStringLiteral("EditLangform"),
                                   TFeldGrenzen::Text(QStringLiteral("Langform"), 5, TFeldZeichen::Ansi));
    QPushButton* ok = new QPushButton(QStringLiteral("OK"), &dialog);

    StundenDialog() {
        auto* layout = new QVBoxLayout(&dialog);
        layout->addWidget(stunden);
        layout->addWidget(langform);
        layout->addWidget(ok);
        QObject::connect(ok, &QPushButton::clicked, &dialog, [this] {
            if (EingabenPruefen(&dialog))
                dialog.accept();
        });
        dialog.show();
        dialog.activateWindow();
        QApplication::processEvents();
    }
};

enum class PasteWeg { Mittelklick, StrgV, UmschaltEinfg, Kontextmenue };

const char* PasteWegName(PasteWeg w) {
    static const char* namen[] = {"Mittelklick", "Strg+V", "Umschalt+Einfg", "Kontextmenü"};
    return namen[int(w)];
}

// aText pasted into the number field aWeg's way, the cursor at the end of its text.
void ZahlEinfuegen(TZahlfeld* aFeld, RecordingClipboard& aAblage, const QString& aText, PasteWeg aWeg) {
    QLineEdit* zeile = aFeld->findChild<QLineEdit*>();
    ASSERT_NE(zeile, nullptr);
    aFeld->setFocus();
    zeile->deselect();
    zeile->end(false);
    switch (aWeg) {
    case PasteWeg::Mittelklick:
        aAblage.selection = aText;
        QTest::mouseClick(zeile, Qt::MiddleButton, {}, QPoint(zeile->width() - 2, zeile->height() / 2));
        break;
    case PasteWeg::StrgV:
        QApplication::clipboard()->setText(aText);
        QTest::keyClick(aFeld, Qt::Key_V, Qt::ControlModifier);
        break;
    case PasteWeg::UmschaltEinfg:
        QApplication::clipboard()->setText(aText);
        QTest::keyClick(aFeld, Qt::Key_Insert, Qt::ShiftModifier);
        break;
    case PasteWeg::Kontextmenue:
        QApplication::clipboard()->setText(aText);
        EXPECT_TRUE(UeberKontextmenueEinfuegen(zeile));
        break;
    }
    QApplication::processEvents();
}

const QString kStundenBereich = QStringLiteral("Im Feld \"Stunden\" sind nur Zahlen von 0 bis 12 möglich.");

} // namespace

// Each way of pasting into "Stunden": a number it cannot take is refused at once,
// naming the field, the value unchanged; the next click shows nothing more; one it
// takes is taken, and judged at OK as a typed one.
TEST(KeepWinPasteNumber, EveryPasteIntoANumberFieldIsJudgedAtOnce) {
    struct Fall {
        const char* vorher;
        const char* eingefuegt;
        const char* nachher;
        bool sofort; // refused at once with the range message
        bool ok;     // OK then takes the value
    };
    const Fall faelle[] = {
        {"2", "13", "2", true, true},   {"1", "x", "1", true, true},   {"", "7", "7", false, true},
        {"", "13", "13", false, false}, {"1", "0", "10", false, true},
    };
    for (const PasteWeg weg :
         {PasteWeg::Mittelklick, PasteWeg::StrgV, PasteWeg::UmschaltEinfg, PasteWeg::Kontextmenue}) {
        for (const Fall& f : faelle) {
            SCOPED_TRACE(std::string(PasteWegName(weg)) + ": \"" + f.eingefuegt + "\" in \"" + f.vorher + "\"");
            ScopedClipboard ablage;
            ScopedDialogs boxen;
            StundenDialog d;
            FeldUeberschreiben(d.stunden, QString::fromLatin1(f.vorher));
            if (!*f.vorher) {
                d.stunden->selectAll();
                QTest::keyClick(d.stunden, Qt::Key_Delete);
            }
            ASSERT_EQ(d.stunden->cleanText(), QString::fromLatin1(f.vorher));
            if (f.sofort)
                boxen->answer(mrOk);
            ZahlEinfuegen(d.stunden, ablage.get(), QString::fromLatin1(f.eingefuegt), weg);
            EXPECT_EQ(d.stunden->cleanText(), QString::fromLatin1(f.nachher));
            EXPECT_EQ(boxen->shown().size(), f.sofort ? 1 : 0) << boxen->shownTexts().join(u'|').toStdString();
            if (f.sofort && !boxen->shown().isEmpty()) {
                EXPECT_TRUE(boxen->shownTexts().first().contains(QStringLiteral("\"Stunden\"")))
                    << boxen->shownTexts().first().toStdString();
                EXPECT_EQ(boxen->shown().first().kind, MessageKind::Error);
            }
            // The next click into the field shows nothing that was held back.
            QLineEdit* zeile = d.stunden->findChild<QLineEdit*>();
            QTest::mouseClick(zeile, Qt::LeftButton, {}, QPoint(4, zeile->height() / 2));
            EXPECT_EQ(boxen->shown().size(), f.sofort ? 1 : 0);
            if (!f.ok)
                boxen->answer(mrOk);
            QTest::mouseClick(d.ok, Qt::LeftButton);
            EXPECT_EQ(d.dialog.isVisible(), !f.ok);
            if (!f.ok)
                EXPECT_EQ(boxen->shownTexts().value(boxen->shownTexts().size() - 1), kStundenBereich);
            else
                EXPECT_EQ(d.stunden->value(), QString::fromLatin1(f.nachher).toInt());
            EXPECT_EQ(boxen->pending(), 0);
        }
    }
}

namespace {

// Types aPrefix into aFeld so that its completer's popup opens, and chooses aWahl
// there with the mouse or with the arrow keys and Return.
void AusPopupWaehlen(TTextfeld* aFeld, const QString& aPrefix, const QString& aWahl, bool aMaus) {
    aFeld->setFocus();
    ZeichenTippen(aFeld, aPrefix);
    QApplication::processEvents();
    QAbstractItemView* popup = aFeld->completer()->popup();
    ASSERT_TRUE(popup->isVisible()) << "no popup";
    const QAbstractItemModel* modell = popup->model();
    int zeile = -1;
    for (int i = 0; i < modell->rowCount(); ++i) {
        if (modell->index(i, 0).data().toString() == aWahl)
            zeile = i;
    }
    ASSERT_GE(zeile, 0) << "not offered";
    if (aMaus) {
        const QPoint mitte = popup->visualRect(modell->index(zeile, 0)).center();
        QTest::mouseMove(popup->viewport(), mitte);
        QTest::mouseClick(popup->viewport(), Qt::LeftButton, {}, mitte);
    } else {
        for (int i = 0; i <= zeile; ++i)
            QTest::keyClick(popup, Qt::Key_Down);
        QTest::keyClick(popup, Qt::Key_Return);
    }
    QApplication::processEvents();
}

} // namespace

// A completer put on a typed field: its choice is typing. One the record cannot keep
// (too long, a letter outside the code page) is refused at once naming the field, the
// field keeping what was typed; one it keeps is the user's and judged as such.
TEST(KeepWinPasteCompleter, AChoiceFromTheCompletersPopupIsJudgedAsTyping) {
    struct Fall {
        const char* wahl;
        const char* meldung; // nullptr: taken
    };
    const Fall faelle[] = {
        {"Mathe", nullptr},
        {"Mathematik", "Im Feld \"Langform\" sind höchstens 5 Zeichen möglich."},
        {"Mačka", "Das Zeichen \"č\" kann im Feld \"Langform\" nicht gespeichert werden."},
    };
    for (const bool maus : {true, false}) {
        for (const Fall& f : faelle) {
            SCOPED_TRACE(std::string(maus ? "Maus, " : "Tasten, ") + f.wahl);
            ScopedDialogs boxen;
            StundenDialog d;
            auto* vervollstaendiger = new QCompleter(
                QStringList{QStringLiteral("Mathe"), QStringLiteral("Mathematik"), QString::fromUtf8("Mačka")},
                &d.dialog);
            vervollstaendiger->setCompletionMode(QCompleter::PopupCompletion);
            d.langform->setCompleter(vervollstaendiger);
            if (f.meldung)
                boxen->answer(mrOk);
            AusPopupWaehlen(d.langform, QStringLiteral("Ma"), QString::fromUtf8(f.wahl), maus);
            EXPECT_EQ(boxen->shownTexts(), f.meldung ? QStringList{QString::fromUtf8(f.meldung)} : QStringList{});
            EXPECT_EQ(d.langform->text(), f.meldung ? QStringLiteral("Ma") : QString::fromUtf8(f.wahl));
            EXPECT_EQ(d.langform->WertFehler(), QString());
            QTest::mouseClick(d.ok, Qt::LeftButton);
            EXPECT_FALSE(d.dialog.isVisible());
            EXPECT_EQ(boxen->pending(), 0);
        }
    }
}
