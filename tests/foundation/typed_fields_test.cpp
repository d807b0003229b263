// Fields that feed a record take what the record keeps, exactly, or refuse it with a
// word: typed and pasted with real keys into real fields, the boxes answered by the
// scripted dialogs.
#include "foundation/ui/date_field.h"
#include "foundation/ui/time_field.h"
#include "foundation/ui/typed_fields.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/typing_keys.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <tuple>

namespace {

// Five characters from the Ansi set. Several tests share it, and the memo cases use it as a
// reference point.
const TFeldGrenzen kLangform = TFeldGrenzen::Text(QStringLiteral("Langform"), 5, TFeldZeichen::Ansi);

// Builds the expected message for a letter that the record's character set cannot store.
QString Zeichen(const QString& aZeichen, const QString& aFeld) {
    return QStringLiteral("Das Zeichen \"%1\" kann im Feld \"%2\" nicht gespeichert werden.").arg(aZeichen, aFeld);
}

} // namespace

// Each case gives the text expected while typing and the text expected when the value is taken.
// FeldWertFehler must repeat the typing refusal, or give the take-time refusal when typing let the
// value through. For example, "0" in the range 1 to 13 passes while typing but is refused when
// taken, while "x" is refused at once.
TEST(FeldGrenzenRegeln, EachValueIsJudgedAsTheRecordWouldKeepIt) {
    const TFeldGrenzen unicode = TFeldGrenzen::Text(QStringLiteral("Bemerkungen"), 5, TFeldZeichen::Unicode);
    const TFeldGrenzen stufe = TFeldGrenzen::Zahl(QStringLiteral("Klassenstufe"), 1, 13);
    const TFeldGrenzen minus = TFeldGrenzen::Zahl(QStringLiteral("Versatz"), -5, 5);
    const TFeldGrenzen ziffern = TFeldGrenzen::Ziffern(QStringLiteral("Jahrgangsstufe"), 2);
    // Benannt renames the field to "Kurzform" and Pflichtfeld makes it required; a value of blanks
    // only counts as empty when taken.
    const TFeldGrenzen pflicht = kLangform.Benannt(QStringLiteral("Kurzform")).Pflichtfeld();
    // Two lines of at most four characters each. The cases show that "\r\n" counts as one line
    // break, just as "\n" does.
    const TFeldGrenzen memo = TFeldGrenzen::Zeilentext(QStringLiteral("Mitteilung oben"), 2, 4, TFeldZeichen::Ansi);
    const QString bereich = QStringLiteral("Im Feld \"Klassenstufe\" sind nur Zahlen von 1 bis 13 möglich.");
    struct Fall {
        // A reference is enough, because every referenced TFeldGrenzen outlives the loop.
        const TFeldGrenzen& feld;
        QString wert;
        QString beimTippen; // refused as typed
        QString beimNehmen; // refused when taken
    };
    // "-" in the range -5 to 5 passes while typing, as the start of a negative number, but is
    // refused when taken. "-1" in the range 1 to 13 is already refused as it is typed.
    const Fall faelle[] = {
        {kLangform, QStringLiteral("ABCDE"), {}, {}},
        {kLangform, QStringLiteral("ÄÖÜß€"), {}, {}},
        {kLangform, QStringLiteral("What?"), {}, {}},
        {kLangform, QString(), {}, {}},
        {kLangform,
         QStringLiteral("ABCDEF"),
         QStringLiteral("Im Feld \"Langform\" sind höchstens 5 Zeichen möglich."),
         {}},
        {kLangform, QStringLiteral("Češ"), Zeichen(QStringLiteral("Č"), QStringLiteral("Langform")), {}},
        {kLangform, QStringLiteral("a ő dź"), Zeichen(QStringLiteral("ő"), QStringLiteral("Langform")), {}},
        {kLangform,
         QStringLiteral("x\U0001F600"),
         Zeichen(QStringLiteral("\U0001F600"), QStringLiteral("Langform")),
         {}},
        {unicode, QStringLiteral("Łódź"), {}, {}},
        {unicode,
         QStringLiteral("Łódź!!"),
         QStringLiteral("Im Feld \"Bemerkungen\" sind höchstens 5 Zeichen möglich."),
         {}},
        {pflicht, QString(), {}, QStringLiteral("Bitte das Feld \"Kurzform\" ausfüllen.")},
        {pflicht, QStringLiteral("  "), {}, QStringLiteral("Bitte das Feld \"Kurzform\" ausfüllen.")},
        {ziffern, QStringLiteral("12"), {}, {}},
        {ziffern, QStringLiteral("x1"), QStringLiteral("Im Feld \"Jahrgangsstufe\" sind nur Ziffern möglich."), {}},
        {ziffern,
         QStringLiteral("123"),
         QStringLiteral("Im Feld \"Jahrgangsstufe\" sind höchstens 2 Zeichen möglich."),
         {}},
        {stufe, QStringLiteral("13"), {}, {}},
        {stufe, QStringLiteral("1"), {}, {}},
        {stufe, QStringLiteral("0"), {}, bereich},
        {stufe, QStringLiteral("14"), {}, bereich},
        {stufe, QString(), {}, bereich},
        {stufe, QStringLiteral("x"), bereich, {}},
        {stufe, QStringLiteral("-1"), bereich, {}},
        {stufe, QStringLiteral("99999999999"), bereich, {}},
        {minus, QStringLiteral("-"), {}, QStringLiteral("Im Feld \"Versatz\" sind nur Zahlen von -5 bis 5 möglich.")},
        {minus, QStringLiteral("-5"), {}, {}},
        {memo, QStringLiteral("abcd\nefgh"), {}, {}},
        {memo, QStringLiteral("abcd\r\nefgh"), {}, {}},
        {memo,
         QStringLiteral("abcde"),
         QStringLiteral("Im Feld \"Mitteilung oben\" sind höchstens 4 Zeichen je Zeile möglich."),
         {}},
        {memo,
         QStringLiteral("a\nb\nc"),
         QStringLiteral("Im Feld \"Mitteilung oben\" sind höchstens 2 Zeilen möglich."),
         {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.feld.Name.toStdString() + " \"" + f.wert.toStdString() + "\"");
        EXPECT_EQ(FeldEingabeFehler(f.feld, f.wert), f.beimTippen);
        // A value refused while typing must also be refused when taken, with the same words.
        EXPECT_EQ(FeldWertFehler(f.feld, f.wert), f.beimTippen.isEmpty() ? f.beimNehmen : f.beimTippen);
    }
}

TEST(FeldGrenzenRegeln, OnlyALetterOfTheCodePageCountsAsStorable) {
    // A typed "?", "€" and "Œ" all count as storable in the Ansi set.
    EXPECT_EQ(ErstesFremdesZeichen(QStringLiteral("Straße ?€Œ"), TFeldZeichen::Ansi), QString());
    EXPECT_EQ(ErstesFremdesZeichen(QStringLiteral("ŞBC"), TFeldZeichen::Ansi), QStringLiteral("Ş"));
    EXPECT_EQ(ErstesFremdesZeichen(QStringLiteral("ABĞ"), TFeldZeichen::Ansi), QStringLiteral("Ğ"));
    EXPECT_EQ(ErstesFremdesZeichen(QStringLiteral("ŞBC"), TFeldZeichen::Unicode), QString());
}

TEST(FeldGrenzenFelder, ATextFieldRefusesWhatItsRecordCannotKeepAsItIsTypedOrPasted) {
    ScopedDialogs boxen;
    QWidget fenster;
    TTextfeld* feld = Textfeld(&fenster, QStringLiteral("EditLangform"), kLangform);
    TTextfeld* frei = Textfeld(&fenster, QStringLiteral("EditBemerkungen"),
                               TFeldGrenzen::Text(QStringLiteral("Bemerkungen"), 0, TFeldZeichen::Unicode));
    EXPECT_EQ(feld->objectName(), QStringLiteral("EditLangform"));
    // The field itself is the limited widget, with no wrapper around it.
    EXPECT_EQ(BegrenztesFeld(feld), feld);
    fenster.show();
    feld->setFocus();

    // Four boxes are expected: two for unstorable letters and two for overlong values. Each answer
    // must be queued before its box appears.
    for (int i = 0; i < 4; ++i)
        boxen->answer(mrOk);
    // The refused "ő" is dropped and the letters around it are taken, giving "ab".
    ZeichenTippen(feld, QStringLiteral("aőb"));
    EXPECT_EQ(feld->text(), QStringLiteral("ab"));
    // A paste holding one unstorable letter is refused whole; "c" and "d" are not taken either.
    Einfuegen(feld, QStringLiteral("cŞd"));
    EXPECT_EQ(feld->text(), QStringLiteral("ab"));
    // "c", "d" and "e" fill the field to five characters; "X" would make six and is refused.
    ZeichenTippen(feld, QStringLiteral("cdeX"));
    EXPECT_EQ(feld->text(), QStringLiteral("abcde"));
    feld->clear();
    // An overlong paste is refused, not cut to five characters, so the emptied field stays empty.
    Einfuegen(feld, QStringLiteral("ABCDEF"));
    EXPECT_EQ(feld->text(), QString()) << "a paste too long is not cut";
    EXPECT_EQ(boxen->messageTexts(),
              (QStringList{Zeichen(QStringLiteral("ő"), QStringLiteral("Langform")),
                           Zeichen(QStringLiteral("Ş"), QStringLiteral("Langform")),
                           QStringLiteral("Im Feld \"Langform\" sind höchstens 5 Zeichen möglich."),
                           QStringLiteral("Im Feld \"Langform\" sind höchstens 5 Zeichen möglich.")}));
    EXPECT_EQ(boxen->shown().front().kind, MessageKind::Error);

    // A field of full Unicode takes every letter, of any length.
    frei->setFocus();
    ZeichenTippen(frei, QStringLiteral("Łódź ő dź"));
    Einfuegen(frei, QString(300, QLatin1Char('x')));
    EXPECT_EQ(frei->text(), QStringLiteral("Łódź ő dź") + QString(300, QLatin1Char('x')));
    // No new box appeared. A length of 0 puts no bound on this field, since all 309 characters are
    // taken.
    EXPECT_EQ(boxen->shown().size(), 4);

    // What the program puts in is not the user's edit: no box; a letter the record
    // cannot keep is none it held, and is named when the value is taken.
    feld->setText(QStringLiteral("Češti"));
    EXPECT_EQ(boxen->shown().size(), 4);
    // The program-set text shows no box, but the unstorable "Č" is still named when the value is
    // asked for.
    EXPECT_EQ(feld->WertFehler(), Zeichen(QStringLiteral("Č"), QStringLiteral("Langform")));
}

TEST(FeldGrenzenFelder, AComboBoxsTextIsHeldToItsRecordField) {
    ScopedDialogs boxen;
    QWidget fenster;
    auto* box = new QComboBox(&fenster);
    box->setEditable(true);
    box->addItems({QStringLiteral("Berlin"), QStringLiteral("Łódź")});
    // ComboFeld limits the editable box through its own line edit, as the next check confirms.
    TTextfeld* feld = ComboFeld(box, TFeldGrenzen::Text(QStringLiteral("Wohnort"), 8, TFeldZeichen::Ansi));
    EXPECT_EQ(box->lineEdit(), feld);
    fenster.show();
    box->setFocus();
    // Starts from an empty edit text, so the typed "Köln" is the whole value.
    box->clearEditText();
    boxen->answer(mrOk);
    ZeichenTippen(box, QStringLiteral("Köln"));
    // "ł" is refused and "Köln" stays; only the one answer queued above is used.
    ZeichenTippen(box, QStringLiteral("ł"));
    EXPECT_EQ(box->currentText(), QStringLiteral("Köln"));
    EXPECT_EQ(boxen->messageTexts(), QStringList{Zeichen(QStringLiteral("ł"), QStringLiteral("Wohnort"))});
    // A choice from the list the record cannot keep is the user's: named when the value
    // is taken.
    box->setCurrentIndex(0);
    // Down moves from "Berlin" to "Łódź". A choice from the list shows no box, unlike typing.
    QTest::keyClick(box, Qt::Key_Down);
    ASSERT_EQ(box->currentText(), QStringLiteral("Łódź"));
    boxen->answer(mrOk);
    // The second queued answer is for this refusal, which names the first unstorable letter, "Ł".
    EXPECT_FALSE(EingabenPruefen(&fenster));
    EXPECT_EQ(boxen->messageTexts().last(), Zeichen(QStringLiteral("Ł"), QStringLiteral("Wohnort")));
}

namespace {

// A dialog whose OK (the default button) takes its fields only when all are right.
struct Zahldialog {
    // The two fields sit on different tabs. This lets a test check that a refusal switches to the
    // page of the refused field.
    QDialog dialog;
    QTabWidget* reiter = new QTabWidget(&dialog);
    TZahlfeld* stufe;
    TTextfeld* kurz;
    QPushButton* ok = new QPushButton(QStringLiteral("OK"), &dialog);
    // Counts how often OK got past EingabenPruefen and accepted the dialog.
    int genommen = 0;

    Zahldialog() {
        auto* seite1 = new QWidget;
        auto* seite2 = new QWidget;
        kurz = Textfeld(seite1, QStringLiteral("EditKurzform"),
                        TFeldGrenzen::Text(QStringLiteral("Kurzform"), 5, TFeldZeichen::Ansi).Pflichtfeld());
        stufe = Zahlfeld(seite2, QStringLiteral("SpinEditJahrgang"),
                         TFeldGrenzen::Zahl(QStringLiteral("Klassenstufe"), 1, 13));
        new QVBoxLayout(seite1);
        seite1->layout()->addWidget(kurz);
        new QVBoxLayout(seite2);
        seite2->layout()->addWidget(stufe);
        reiter->addTab(seite1, QStringLiteral("Kurs"));
        reiter->addTab(seite2, QStringLiteral("Jahrgang"));
        auto* layout = new QVBoxLayout(&dialog);
        layout->addWidget(reiter);
        layout->addWidget(ok);
        // As the default button, OK is clicked by Return or keypad Enter pressed in a field.
        ok->setDefault(true);
        // OK accepts only when EingabenPruefen finds every field right; otherwise the dialog stays
        // open.
        QObject::connect(ok, &QPushButton::clicked, &dialog, [this] {
            if (!EingabenPruefen(&dialog))
                return;
            ++genommen;
            dialog.accept();
        });
        // Both fields start with valid values, so only what a test types decides the result.
        kurz->setText(QStringLiteral("M1"));
        stufe->setValue(10);
        dialog.show();
        // Opens on the second tab with the number field focused. A refusal of kurz must therefore
        // move to the first tab.
        reiter->setCurrentIndex(1);
        stufe->setFocus();
    }
};

const QString kStufeBereich = QStringLiteral("Im Feld \"Klassenstufe\" sind nur Zahlen von 1 bis 13 möglich.");

} // namespace

TEST(FeldGrenzenFelder, ANumberOutOfRangeIsNamedAndTheDialogStaysOpen) {
    struct Fall {
        const char* getippt;
        Qt::Key enter;
        bool genommen;
    };
    // "0" and "14" lie just outside 1 to 13, and "" is empty. "13" and "1" are the two ends of the
    // range.
    const Fall faelle[] = {
        {"0", Qt::Key_Return, false}, {"14", Qt::Key_Enter, false}, {"", Qt::Key_Return, false},
        {"13", Qt::Key_Enter, true},  {"1", Qt::Key_Return, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.getippt);
        ScopedDialogs boxen;
        Zahldialog d;
        // Empties the field first, so the typed text replaces the start value 10 instead of adding
        // to it.
        d.stufe->selectAll();
        QTest::keyClick(d.stufe, Qt::Key_Delete);
        ZeichenTippen(d.stufe, QString::fromLatin1(f.getippt));
        // A refusal shows one box, whose answer must be queued before Enter triggers it.
        if (!f.genommen)
            boxen->answer(mrOk);
        // Qt::Key_Enter only counts as the keypad's Enter together with KeypadModifier.
        QTest::keyClick(d.stufe, f.enter, f.enter == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        EXPECT_EQ(d.genommen, f.genommen ? 1 : 0);
        EXPECT_EQ(d.dialog.isVisible(), !f.genommen);
        // Refused numbers are not corrected: "0" stays "0" and is not raised to 1.
        EXPECT_EQ(d.stufe->cleanText(), QString::fromLatin1(f.getippt)) << "what was typed stays as typed";
        if (f.genommen) {
            EXPECT_EQ(d.stufe->value(), QString::fromLatin1(f.getippt).toInt());
            EXPECT_TRUE(boxen->shown().isEmpty());
        } else {
            EXPECT_EQ(boxen->messageTexts(), QStringList{kStufeBereich});
            // After the refusal, focus goes back to the number field so the user can correct it.
            EXPECT_EQ(d.dialog.focusWidget(), d.stufe);
        }
    }
}

TEST(FeldGrenzenFelder, ANumberFieldRefusesALetterAndItsArrowsStayInTheRange) {
    ScopedDialogs boxen;
    Zahldialog d;
    boxen->answer(mrOk);
    d.stufe->selectAll();
    // With "10" selected, "x" would replace it. The letter is refused and "10" stays.
    ZeichenTippen(d.stufe, QStringLiteral("x"));
    EXPECT_EQ(d.stufe->cleanText(), QStringLiteral("10"));
    EXPECT_EQ(boxen->messageTexts(), QStringList{kStufeBereich});
    // From 10, five steps up would reach 15, but the arrows stop at the maximum, 13.
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(d.stufe, Qt::Key_Up);
    EXPECT_EQ(d.stufe->value(), 13);
    d.stufe->setValue(2);
    // From 2, five steps down stop at the minimum, 1.
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(d.stufe, Qt::Key_Down);
    EXPECT_EQ(d.stufe->value(), 1);
    // From empty the arrows start at the range's end they point from.
    d.stufe->selectAll();
    QTest::keyClick(d.stufe, Qt::Key_Delete);
    EXPECT_TRUE(d.stufe->Leer());
    // From empty, Up starts at the lower end, 1, rather than stepping past it.
    QTest::keyClick(d.stufe, Qt::Key_Up);
    EXPECT_EQ(d.stufe->value(), 1);
    // Still only the box for "x"; arrows and emptying show none.
    EXPECT_EQ(boxen->shown().size(), 1);

    // A range that changes keeps the value and judges it anew.
    d.stufe->setValue(13);
    // Widening the range keeps 13, which is still valid.
    d.stufe->BereichSetzen(1, 120);
    EXPECT_EQ(d.stufe->value(), 13);
    EXPECT_EQ(d.stufe->WertFehler(), QString());
    d.stufe->selectAll();
    ZeichenTippen(d.stufe, QStringLiteral("120"));
    EXPECT_EQ(d.stufe->value(), 120);
    // Narrowing the range leaves the typed "120" as it is, not clamped to 13. The value is named
    // as out of range when taken, without a box now.
    d.stufe->BereichSetzen(1, 13);
    EXPECT_EQ(d.stufe->cleanText(), QStringLiteral("120"));
    EXPECT_EQ(d.stufe->WertFehler(), kStufeBereich);
    EXPECT_EQ(boxen->shown().size(), 1);
}

TEST(FeldGrenzenFelder, ARefusalTakesTheUserToTheFieldOnItsPage) {
    ScopedDialogs boxen;
    Zahldialog d;
    // The required kurz on the first tab becomes empty while focus stays on the number field on
    // the second tab.
    d.kurz->clear();
    boxen->answer(mrOk);
    // Return in the number field clicks the default OK, so EingabenPruefen checks both tabs.
    QTest::keyClick(d.stufe, Qt::Key_Return);
    EXPECT_EQ(boxen->messageTexts(), QStringList{QStringLiteral("Bitte das Feld \"Kurzform\" ausfüllen.")});
    // The refusal switched to the tab holding the refused field.
    EXPECT_EQ(d.reiter->currentIndex(), 0);
    EXPECT_EQ(d.dialog.focusWidget(), d.kurz);
    EXPECT_TRUE(d.dialog.isVisible());
    // A field the user cannot change is not held against the window.
    d.kurz->setReadOnly(true);
    QTest::keyClick(d.kurz, Qt::Key_Return);
    EXPECT_EQ(d.genommen, 1);
}

TEST(FeldGrenzenFelder, ATextOfSeveralLinesKeepsItsLinesAndWidth) {
    ScopedDialogs boxen;
    QWidget fenster;
    TTextbereich* memo =
        Textbereich(&fenster, QStringLiteral("MemoOben"),
                    TFeldGrenzen::Zeilentext(QStringLiteral("Mitteilung oben"), 2, 4, TFeldZeichen::Ansi));
    fenster.show();
    memo->setFocus();
    // Four boxes follow: line width, "ő", and two for a third line.
    for (int i = 0; i < 4; ++i)
        boxen->answer(mrOk);
    // "abcd" fills the first line and "e" is refused.
    ZeichenTippen(memo, QStringLiteral("abcde"));
    QTest::keyClick(memo, Qt::Key_Return);
    ZeichenTippen(memo, QStringLiteral("fő"));
    // A Return here would start a third line, so it is refused and the text stays "abcd\nf".
    QTest::keyClick(memo, Qt::Key_Return);
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("abcd\nf"));
    // The paste would add a line break and so a third line; it is refused whole.
    Einfuegen(memo, QStringLiteral("gh\ni"));
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("abcd\nf"));
    EXPECT_EQ(boxen->messageTexts(),
              (QStringList{QStringLiteral("Im Feld \"Mitteilung oben\" sind höchstens 4 Zeichen je Zeile möglich."),
                           Zeichen(QStringLiteral("ő"), QStringLiteral("Mitteilung oben")),
                           QStringLiteral("Im Feld \"Mitteilung oben\" sind höchstens 2 Zeilen möglich."),
                           QStringLiteral("Im Feld \"Mitteilung oben\" sind höchstens 2 Zeilen möglich.")}));
    // Typing without a line break fits: "fgh" is three of the four characters allowed on the
    // second line.
    ZeichenTippen(memo, QStringLiteral("gh"));
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("abcd\nfgh"));
    EXPECT_EQ(memo->WertFehler(), QString());
}

// Keys that type nothing never count as a refused edit, not even in a field whose text
// the program set and the record cannot keep; they still reach the window.
TEST(FeldGrenzenFelder, KeysThatTypeNothingRefuseNothing) {
    ScopedDialogs boxen;
    QDialog dialog;
    TTextfeld* feld = Textfeld(&dialog, QStringLiteral("EditLangform"), kLangform);
    TZahlfeld* zahl = Zahlfeld(&dialog, QStringLiteral("SpinEditJahrgang"),
                               TFeldGrenzen::Zahl(QStringLiteral("Klassenstufe"), 1, 13));
    auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(feld);
    layout->addWidget(zahl);
    layout->addWidget(ok);
    // Set by the program, "Češti" holds an unstorable "Č". The keys below must still not raise it
    // as a refused edit.
    feld->setText(QStringLiteral("Češti"));
    zahl->setValue(10);
    dialog.show();
    // Modifier keys, focus movement and cursor movement, Shift+End included; none of them types a
    // character.
    const std::pair<Qt::Key, Qt::KeyboardModifiers> tasten[] = {
        {Qt::Key_Shift, Qt::ShiftModifier}, {Qt::Key_Control, Qt::ControlModifier}, {Qt::Key_Alt, Qt::AltModifier},
        {Qt::Key_Tab, Qt::NoModifier},      {Qt::Key_Backtab, Qt::ShiftModifier},   {Qt::Key_Home, Qt::NoModifier},
        {Qt::Key_End, Qt::ShiftModifier},
    };
    // Focus is set before each key, because Tab and Backtab move it away.
    for (QWidget* w : {static_cast<QWidget*>(feld), static_cast<QWidget*>(zahl)}) {
        for (const auto& [taste, zusatz] : tasten) {
            SCOPED_TRACE(w->objectName().toStdString() + " " + QKeySequence(taste).toString().toStdString());
            w->setFocus();
            QTest::keyClick(w, taste, zusatz);
        }
    }
    EXPECT_TRUE(boxen->shown().isEmpty()) << boxen->shownTexts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(feld->text(), QStringLiteral("Češti"));
    EXPECT_EQ(zahl->value(), 10);
    // Enter, of the main block and of the keypad, and Escape go on to the dialog.
    int angenommen = 0;
    // Counts accepts, to prove Return and keypad Enter reach the dialog through the fields.
    QObject::connect(&dialog, &QDialog::accepted, [&] { ++angenommen; });
    QTest::keyClick(feld, Qt::Key_Return);
    EXPECT_EQ(angenommen, 1);
    // Accepting hid the dialog, so it is shown again before the next key.
    dialog.show();
    QTest::keyClick(zahl, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(angenommen, 2);
    dialog.show();
    // Escape rejects the dialog, which hides it, and no box is raised.
    QTest::keyClick(feld, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(boxen->shown().isEmpty());
}

namespace {

// A window with a limited text, a date and a time field: typed with real keys, never
// taken over by Enter or leaving the field, and then judged as OK judges it.
struct GetipptFall {
    // Shown in SCOPED_TRACE to tell the cases apart.
    const char* name;
    const char* datum;   // typed into the date field, or null
    const char* zeit;    // typed into the time field, or null
    // The whole joined text of the boxes expected; empty when nothing is refused.
    const char* meldung; // empty: everything taken
};

} // namespace

TEST(EingabenPruefenNimmtGetippteDaten, ATypedDateOrTimeIsTakenOrRefusedThere) {
    const GetipptFall faelle[] = {
        {"nichts getippt", nullptr, nullptr, ""},
        {"Datum gilt", "03.02.2026", nullptr, ""},
        {"Datum gibt es nicht", "31.02.2026", nullptr,
         "\"31.02.2026\" ist im Feld \"Datum\" kein gültiges Datum.\r\nBitte das Datum als TT.MM.JJJJ eingeben."},
        {"Zeit gilt", nullptr, "745", ""},
        {"Zeit ist keine", nullptr, "2460",
         "\"2460\" ist keine gültige Uhrzeit im Feld \"von\".\r\nBitte die Uhrzeit als HH:MM eingeben."},
    };
    for (const GetipptFall& f : faelle) {
        SCOPED_TRACE(f.name);
        ScopedDialogs boxen;
        QDialog fenster;
        auto* layout = new QVBoxLayout(&fenster);
        TTextfeld* text = Textfeld(&fenster, QStringLiteral("EditText"), kLangform);
        auto* datum = new TDatumsfeld(QStringLiteral("Datum"), PlanungstagZweck(), &fenster);
        auto* zeit = new TZeitfeld(QStringLiteral("von"), &fenster);
        // Start values that stay when nothing is typed into a field, and are checked at the end.
        datum->setDate(QDate(2026, 1, 1));
        zeit->setTime(QTime(6, 30));
        for (QWidget* w : std::initializer_list<QWidget*>{text, datum, zeit})
            layout->addWidget(w);
        fenster.show();
        // The window must be active for setFocus and the typed keys to reach the field.
        QApplication::setActiveWindow(&fenster);
        // The one field typed into, or null when the case types nothing.
        QWidget* getippt = f.datum ? static_cast<QWidget*>(datum) : f.zeit ? zeit : nullptr;
        if (getippt) {
            getippt->setFocus();
            QTest::keyClicks(getippt, QString::fromLatin1(f.datum ? f.datum : f.zeit));
        }
        // Only a refusal shows a box, so its answer is queued only then.
        if (*f.meldung)
            boxen->answer(mrOk);
        EXPECT_EQ(EingabenPruefen(&fenster), !*f.meldung);
        // The texts are joined with " | ", so a second, unexpected box would show up in the
        // mismatch.
        EXPECT_EQ(boxen->messageTexts().join(QStringLiteral(" | ")).toStdString(), f.meldung);
        if (*f.meldung) {
            EXPECT_EQ(QApplication::focusWidget(), getippt) << "the refused field has the focus";
        } else {
            // "03.02.2026" is taken as 3 February, and "745" below as 7:45.
            EXPECT_EQ(datum->date(), f.datum ? QDate(2026, 2, 3) : QDate(2026, 1, 1));
            EXPECT_EQ(zeit->time(), f.zeit ? QTime(7, 45) : QTime(6, 30));
        }
    }
}

// A number the program set from a stored record stays in the field even beyond the
// field's range and is not refused; a number the user types or steps to is judged by
// the range as before, and an empty field stays empty.
TEST(StoredNumberField, AValueTheProgramSetIsKeptAndOnlyAChangedOneIsJudged) {
    ScopedDialogs boxen;
    QDialog dialog;
    TZahlfeld* stunden =
        Zahlfeld(&dialog, QStringLiteral("EditStGk"), TFeldGrenzen::Zahl(QStringLiteral("Stunden"), 0, 9));
    new QVBoxLayout(&dialog);
    dialog.layout()->addWidget(stunden);
    dialog.show();
    const QString bereich = QStringLiteral("Im Feld \"Stunden\" sind nur Zahlen von 0 bis 9 möglich.");
    // All lie outside 0 to 9, including the largest int and the negative of it. The program sets
    // them, so none is refused.
    for (const int gespeichert : {12, 150, -2, 2147483647, -2147483647}) {
        SCOPED_TRACE(gespeichert);
        stunden->setValue(gespeichert);
        EXPECT_EQ(stunden->value(), gespeichert);
        EXPECT_EQ(stunden->cleanText(), QString::number(gespeichert));
        EXPECT_FALSE(stunden->Leer());
        EXPECT_EQ(stunden->WertFehler(), QString());
        // The whole dialog passes, because no value was changed by the user.
        EXPECT_TRUE(EingabenPruefen(&dialog));
        // Leaving the field keeps it as well.
        stunden->setFocus();
        // Focus in and out does not clamp a kept number.
        stunden->clearFocus();
        EXPECT_EQ(stunden->value(), gespeichert);
        EXPECT_EQ(stunden->WertFehler(), QString());
    }
    EXPECT_TRUE(boxen->shown().isEmpty()) << boxen->shownTexts().join(u'|').toStdString();

    // Typed: a number beyond the range is refused as it comes, the field keeping 12;
    // a number of its digits but out of range when the value is taken.
    stunden->setValue(12);
    stunden->setFocus();
    stunden->selectAll();
    // Two refusals follow, one for each attempt to make "12" or "15".
    boxen->answer(mrOk);
    boxen->answer(mrOk);
    ZeichenTippen(stunden, QStringLiteral("15"));
    // "1" is taken, and then "5" would make 15, which is out of range and refused.
    EXPECT_EQ(stunden->cleanText(), QStringLiteral("1"));
    EXPECT_EQ(boxen->messageTexts(), QStringList{bereich});
    // Backspace empties the field, and typing "12" then refuses the "2" the same way.
    QTest::keyClick(stunden, Qt::Key_Backspace);
    ZeichenTippen(stunden, QStringLiteral("12"));
    EXPECT_EQ(stunden->cleanText(), QStringLiteral("1"));
    EXPECT_EQ(boxen->shown().size(), 2);
    stunden->setValue(12);
    stunden->selectAll();
    ZeichenTippen(stunden, QStringLiteral("7"));
    EXPECT_EQ(stunden->WertFehler(), QString());
    EXPECT_EQ(stunden->value(), 7);

    // The arrows move from a kept number into the range, never further out.
    for (const auto& [gespeichert, taste, erwartet] :
         {std::tuple{12, Qt::Key_Up, 12}, {12, Qt::Key_Down, 9}, {-2, Qt::Key_Down, -2}, {-2, Qt::Key_Up, 0}}) {
        stunden->setValue(gespeichert);
        QTest::keyClick(stunden, taste);
        EXPECT_EQ(stunden->value(), erwartet) << gespeichert;
    }
    EXPECT_EQ(stunden->WertFehler(), QString());

    // A range that changes judges what the user typed, not what the program set.
    stunden->setValue(12);
    // The program-set 12 is still not judged after the range shrinks to 0 to 5.
    stunden->BereichSetzen(0, 5);
    EXPECT_EQ(stunden->cleanText(), QStringLiteral("12"));
    EXPECT_EQ(stunden->WertFehler(), QString());

    // Empty stays empty: no number, refused when taken.
    stunden->selectAll();
    QTest::keyClick(stunden, Qt::Key_Delete);
    EXPECT_TRUE(stunden->Leer());
    EXPECT_EQ(stunden->cleanText(), QString());
    // An empty field reports the minimum as its value, but Leer tells it apart from a real 0.
    EXPECT_EQ(stunden->value(), stunden->minimum());
    // The refusal names the current range, 0 to 5, set just above.
    EXPECT_EQ(stunden->WertFehler(), QStringLiteral("Im Feld \"Stunden\" sind nur Zahlen von 0 bis 5 möglich."));
    stunden->clearFocus();
    EXPECT_TRUE(stunden->Leer());
    // Leaving the empty field does not fill it in, and the two boxes from typing remain the only
    // ones.
    EXPECT_EQ(boxen->shown().size(), 2);
}

// A text the program set from a stored record (a key with a blank at its end, a text
// wider than its field, of several lines too) is carried and not refused; what the
// user changed is judged, and the stored text typed back is the record's own again.
TEST(CarriedTextField, WhatTheProgramSetIsCarriedAndWhatTheUserChangedJudged) {
    ScopedDialogs boxen;
    QDialog dialog;
    TFeldGrenzen schluessel = TFeldGrenzen::Text(QStringLiteral("Kurs"), 5, TFeldZeichen::Ansi);
    // A key field refuses blanks at the start or end of a typed value.
    schluessel.Schluessel = true;
    TTextfeld* kurs = Textfeld(&dialog, QStringLiteral("EditKurs"), schluessel);
    TTextbereich* memo = Textbereich(&dialog, QStringLiteral("Memo"),
                                     TFeldGrenzen::Zeilentext(QStringLiteral("Mitteilung"), 2, 4, TFeldZeichen::Ansi));
    new QVBoxLayout(&dialog);
    dialog.layout()->addWidget(kurs);
    dialog.layout()->addWidget(memo);
    dialog.show();
    const QString blank = QStringLiteral("Im Feld \"Kurs\" sind Leerzeichen am Anfang oder Ende nicht möglich.");

    // "MA2 " ends in a blank. The memo text has a six-character line and three lines, against
    // limits of four characters and two lines. Both are carried because the program set them.
    kurs->setText(QStringLiteral("MA2 "));
    memo->setPlainText(QStringLiteral("abcdef\nzwei\ndrei"));
    EXPECT_EQ(kurs->WertFehler(), QString());
    EXPECT_EQ(memo->WertFehler(), QString());
    EXPECT_TRUE(EingabenPruefen(&dialog));
    EXPECT_TRUE(boxen->shown().isEmpty()) << boxen->shownTexts().join(u'|').toStdString();

    // Typed: judged whole.
    kurs->setFocus();
    kurs->selectAll();
    // Typed, "MA3 " is judged whole, so its trailing blank is refused, but only when the value is
    // asked for.
    ZeichenTippen(kurs, QStringLiteral("MA3 "));
    EXPECT_EQ(kurs->WertFehler(), blank);
    // EingabenPruefen shows this refusal as a box, whose answer must be queued first.
    boxen->answer(mrOk);
    EXPECT_FALSE(EingabenPruefen(&dialog));
    EXPECT_EQ(boxen->messageTexts(), QStringList{blank});
    // Typed back to what the record holds: carried again.
    kurs->end(false);
    QTest::keyClick(kurs, Qt::Key_Backspace);
    QTest::keyClick(kurs, Qt::Key_Backspace);
    // Two backspaces leave "MA", and "2 " brings back the stored "MA2 ", which is carried again
    // without a refusal.
    ZeichenTippen(kurs, QStringLiteral("2 "));
    EXPECT_EQ(kurs->text(), QStringLiteral("MA2 "));
    EXPECT_EQ(kurs->WertFehler(), QString());

    // A required text emptied by the user is named, as is one the program left empty.
    TTextfeld* name = Textfeld(&dialog, QStringLiteral("EditName"),
                               TFeldGrenzen::Text(QStringLiteral("Name"), 5, TFeldZeichen::Ansi).Pflichtfeld());
    // A required field the program never set is named at once, without any typing.
    EXPECT_EQ(name->WertFehler(), QStringLiteral("Bitte das Feld \"Name\" ausfüllen."));
    name->setText(QStringLiteral("Abc"));
    name->setFocus();
    name->selectAll();
    QTest::keyClick(name, Qt::Key_Delete);
    // Emptied by the user, the field gets the same required-field message.
    EXPECT_EQ(name->WertFehler(), QStringLiteral("Bitte das Feld \"Name\" ausfüllen."));
}
