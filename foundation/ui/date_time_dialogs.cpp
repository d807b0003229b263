/*
 * Builds the date and time choice dialogs. In the date dialog, a TDatumsfeld and a calendar follow
 * each other's changes, and OK accepts only once the field has taken its typed text over. The time
 * dialog keeps the last valid time in m_zeit. It filters the masked line edit's keys, pastes and
 * context menu so that a new time starts at the hours. The arrows step from the field's time, or
 * from m_zeit while the field is invalid. OK reads the field into m_zeit before accepting.
 */
#include "foundation/ui/date_time_dialogs.h"

#include "foundation/core/clipboard.h"
#include "foundation/core/clock.h"
#include "foundation/core/confirmations.h"
#include "foundation/core/dialogs.h"
#include "foundation/text/typed_time.h"
#include "foundation/ui/date_field.h"
#include "foundation/ui/ok_cancel_row.h"
#include "foundation/ui/paste_menu.h"

#include <QCalendarWidget>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// This format is used both to show the time and to parse the field when stepping; a partly filled
// mask such as "1_:__" does not parse.
const QString ZeitFormat = QStringLiteral("hh:mm");

QToolButton* Pfeil(Qt::ArrowType richtung, const QString& name, QWidget* parent) {
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setArrowType(richtung);
    // With auto-repeat, holding an arrow keeps stepping.
    b->setAutoRepeat(true);
    b->setFixedSize(18, 12);
    return b;
}

QVBoxLayout* UpDown(QToolButton* auf, QToolButton* ab) {
    auto* l = new QVBoxLayout;
    l->setSpacing(0);
    l->addWidget(auf);
    l->addWidget(ab);
    return l;
}

// A pasted text is read as a typed time is; the mask would put its digits wherever
// they fall, or drop them without a word.
void ZeitEinfuegen(TFormAuswahlUhrzeit& aDialog, const QString& aText) {
    // simplified() trims and collapses whitespace, so a paste of only blanks does nothing.
    const QString text = aText.simplified();
    if (text.isEmpty())
        return;
    const QTime zeit = GetippteUhrzeit(text);
    // An unreadable paste leaves the field as it was and returns the focus to it for another try.
    if (!zeit.isValid()) {
        FehlerMeldung(UhrzeitFehler(text, QStringLiteral("Zeit")));
        aDialog.EditZeit->setFocus();
        return;
    }
    // ZeitSetzen sets m_neu again, so the next digit typed replaces the pasted time.
    aDialog.ZeitSetzen(zeit);
}

} // namespace

TFormAuswahlDatum::TFormAuswahlDatum(const TDatumsZweck& aZweck, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormAuswahlDatum"));
    setWindowTitle(QStringLiteral("Datum auswählen"));
    EditDatum = new TDatumsfeld(QStringLiteral("Datum"), aZweck, this);
    EditDatum->setObjectName(QStringLiteral("EditDatum"));
    Kalender = new QCalendarWidget(this);
    Kalender->setObjectName(QStringLiteral("Kalender"));
    Kalender->setLocale(QLocale(QLocale::German, QLocale::Germany));
    Kalender->setFirstDayOfWeek(Qt::Monday);
    Kalender->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);

    // The calendar gets the same lower bound as the field, which its constructor set either from
    // the purpose or from the picker's own minimum.
    Kalender->setMinimumDate(EditDatum->minimumDate());
    // The calendar's own typing reads "dd.MM.yy" into days that do not exist; a date
    // typed there goes into the field instead.
    if (auto* tage = Kalender->findChild<QTableView*>())
        EditDatum->TippenAus(tage);
    // The dialog opens on today unless the caller calls DatumSetzen afterwards.
    DatumSetzen(Clock::instance().today());
    // These two connections keep the calendar and the field on one day, whichever side changes.
    connect(Kalender, &QCalendarWidget::selectionChanged, this,
            [this] { EditDatum->setDate(Kalender->selectedDate()); });
    connect(EditDatum, &QDateEdit::dateChanged, Kalender, &QCalendarWidget::setSelectedDate);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(EditDatum);
    layout->addWidget(Kalender);
    layout->addLayout(OkAbbrechenZeile(this, ButtonOk, ButtonAbbrechen, OkAbbrechenMitTasten()));
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // A refused field leaves the dialog open; EingabeUebernehmen has already reported the error.
    connect(ButtonOk, &QPushButton::clicked, this, [this] {
        if (EditDatum->EingabeUebernehmen())
            accept();
    });
}

void TFormAuswahlDatum::DatumSetzen(const QDate& aDatum) {
    Kalender->setSelectedDate(aDatum);
    // The field takes the calendar's selected date rather than aDatum, so both show the same day
    // even if the calendar did not take aDatum as given.
    EditDatum->setDate(Kalender->selectedDate());
}

TFormAuswahlUhrzeit::TFormAuswahlUhrzeit(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormAuswahlUhrzeit"));
    setWindowTitle(QStringLiteral("Zeit auswählen"));

    EditZeit = new QLineEdit(this);
    EditZeit->setObjectName(QStringLiteral("EditZeit"));
    // Each 9 requires a digit and blanks show as '_'. The mask does not limit the values, so
    // "99:99" can be typed and is refused only on OK.
    EditZeit->setInputMask(QStringLiteral("99:99;_"));
    EditZeit->setFixedWidth(60);
    EditZeit->setAlignment(Qt::AlignCenter);
    ButtonStundeAuf = Pfeil(Qt::UpArrow, QStringLiteral("ButtonStundeAuf"), this);
    ButtonStundeAb = Pfeil(Qt::DownArrow, QStringLiteral("ButtonStundeAb"), this);
    ButtonMinutenAuf = Pfeil(Qt::UpArrow, QStringLiteral("ButtonMinutenAuf"), this);
    ButtonMinutenAb = Pfeil(Qt::DownArrow, QStringLiteral("ButtonMinutenAb"), this);

    auto* feld = new QHBoxLayout;
    feld->addStretch();
    feld->addLayout(UpDown(ButtonStundeAuf, ButtonStundeAb));
    feld->addWidget(EditZeit);
    feld->addLayout(UpDown(ButtonMinutenAuf, ButtonMinutenAb));
    feld->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(feld);
    layout->addLayout(OkAbbrechenZeile(this, ButtonOk, ButtonAbbrechen, OkAbbrechenMitTasten()));
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The step sizes are in seconds: 3600 is an hour and 300 is five minutes. QTime::addSecs
    // wraps, so 23:30 stepped up an hour gives 00:30.
    connect(ButtonStundeAuf, &QToolButton::clicked, this, [this] { Schritt(3600); });
    connect(ButtonStundeAb, &QToolButton::clicked, this, [this] { Schritt(-3600); });
    connect(ButtonMinutenAuf, &QToolButton::clicked, this, [this] { Schritt(300); });
    connect(ButtonMinutenAb, &QToolButton::clicked, this, [this] { Schritt(-300); });
    connect(ButtonOk, &QPushButton::clicked, this, &TFormAuswahlUhrzeit::OkGeklickt);
    EditZeit->installEventFilter(this);
    MittelklickEinfuegen(EditZeit, [this](const QString& aText) { ZeitEinfuegen(*this, aText); });
}

bool TFormAuswahlUhrzeit::eventFilter(QObject* watched, QEvent* event) {
    // Only the time field is filtered; events for any other object take the default path.
    if (watched != EditZeit)
        return QDialog::eventFilter(watched, event);
    if (event->type() == QEvent::ContextMenu) {
        // The mask's own paste would drop the text: the menu's "Einfügen" is Ctrl+V.
        KontextmenueMitEinfuegen(EditZeit, static_cast<QContextMenuEvent*>(event)->globalPos(),
                                 !Clipboard::instance().text().isEmpty(),
                                 [this] { ZeitEinfuegen(*this, Clipboard::instance().text()); });
        return true;
    }
    // Entering or clicking the field marks the next digit as the start of a new time.
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::MouseButtonPress) {
        m_neu = true;
    } else if (event->type() == QEvent::KeyPress) {
        const auto* taste = static_cast<QKeyEvent*>(event);
        if (taste->matches(QKeySequence::Paste)) {
            ZeitEinfuegen(*this, Clipboard::instance().text());
            return true;
        }
        const QString text = taste->text();
        // Shift is allowed, so digits typed with Shift on some keyboard layouts still count. Ctrl,
        // Alt or Meta combinations are left to the line edit.
        const bool eingabe =
            text.size() == 1 && !(taste->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
        const QChar c = eingabe ? text.at(0) : QChar();
        // The digit event itself is not consumed, so the line edit inserts it at position 0.
        // Example: with "12:30" shown, typing 0815 gives 08:15.
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            // The mask would put the digits wherever the cursor stands, or drop them at its end.
            if (m_neu) {
                EditZeit->clear();
                EditZeit->setCursorPosition(0);
            }
            m_neu = false;
        } else if (c == QLatin1Char(':') || c == QLatin1Char('.') || c == QLatin1Char(',')) {
            // One digit of hours and a separator: that hour, the minutes next.
            if (!m_neu && EditZeit->cursorPosition() == 1 && EditZeit->text().at(0).isDigit()) {
                EditZeit->setText(QStringLiteral("0") + EditZeit->text().at(0) + QStringLiteral(":"));
                EditZeit->setCursorPosition(3);
            }
            // Separators are always consumed here.
            return true;
        } else if (taste->key() == Qt::Key_Backspace || taste->key() == Qt::Key_Delete) {
            // Backspace or Delete means the user is editing the current text, so later digits do
            // not clear it.
            m_neu = false;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TFormAuswahlUhrzeit::ZeitSetzen(const QTime& aZeit) {
    // Seconds are dropped, and an invalid time becomes midnight.
    m_zeit = aZeit.isValid() ? QTime(aZeit.hour(), aZeit.minute()) : QTime(0, 0);
    EditZeit->setText(m_zeit.toString(ZeitFormat));
    m_neu = true;
}

void TFormAuswahlUhrzeit::Schritt(int aSekunden) {
    // From what the field shows; while it holds no valid time, from the last one.
    const QTime feld = QTime::fromString(EditZeit->text(), ZeitFormat);
    if (feld.isValid())
        m_zeit = feld;
    ZeitSetzen(m_zeit.addSecs(aSekunden));
}

void TFormAuswahlUhrzeit::OkGeklickt() {
    // Read as a time field reads what is typed.
    const QTime feld = GetippteUhrzeitAusMaske(EditZeit->text());
    if (!feld.isValid()) {
        DialogFacility::instance().message(
            MessageKind::Error, QStringLiteral("'%1' ist keine gültige Zeit").arg(EditZeit->displayText()), mbOK);
        EditZeit->setFocus();
        return;
    }
    m_zeit = feld;
    accept();
}
