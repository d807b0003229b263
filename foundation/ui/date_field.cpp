#include "foundation/ui/date_field.h"

#include "foundation/core/clock.h"
#include "foundation/core/confirmations.h"
#include "foundation/text/typed_date.h"
#include "foundation/ui/ok_cancel_row.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

namespace {

bool DatumsfeldZeichen(const QKeyEvent* event) {
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString text = event->text();
    return text.size() == 1 && (text.at(0).isDigit() || QStringLiteral(".,/-").contains(text.at(0)));
}

} // namespace

TDatumsfeld::TDatumsfeld(const TDatumsZweck& aZweck, QWidget* parent) : QDateEdit(parent), m_zweck(aZweck) {
    setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    // The typed date is checked against the earliest date in one place: a field whose
    // purpose has none takes the earliest the picker can show.
    if (m_zweck.Fruehestes.isValid())
        setMinimumDate(m_zweck.Fruehestes);
    else
        m_zweck.Fruehestes = minimumDate();
    setCalendarPopup(true);
    // A date picked in the calendar or set by the window replaces what was typed; the
    // calendar's day counts also when it is the date shown before.
    connect(this, &QDateEdit::dateChanged, this, [this] {
        m_tippt = false;
        m_ersetzen = false;
    });
    connect(calendarWidget(), &QCalendarWidget::clicked, this, &TDatumsfeld::Gewaehlt);
    connect(calendarWidget(), &QCalendarWidget::activated, this, &TDatumsfeld::Gewaehlt);
}

void TDatumsfeld::Gewaehlt() {
    if (!m_tippt)
        return;
    m_tippt = false;
    m_ersetzen = false;
    lineEdit()->setText(textFromDateTime(dateTime()));
}

void TDatumsfeld::TippenAus(QWidget* aNachbar) {
    aNachbar->installEventFilter(this);
}

bool TDatumsfeld::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && DatumsfeldZeichen(static_cast<QKeyEvent*>(event))) {
        setFocus(Qt::OtherFocusReason);
        keyPressEvent(static_cast<QKeyEvent*>(event));
        return true;
    }
    return QDateEdit::eventFilter(watched, event);
}

void TDatumsfeld::Zeigen(const QString& aText) {
    // The spin box would read a part of a date as the section under the cursor:
    // the text stays ours until it is taken over.
    const QSignalBlocker sperre(lineEdit());
    lineEdit()->setText(aText);
    lineEdit()->setCursorPosition(int(aText.size()));
}

bool TDatumsfeld::EingabeUebernehmen() {
    if (!m_tippt)
        return true;
    const QDate datum = GetipptesDatum(m_eingabe, m_zweck, Clock::instance().today());
    if (datum.isValid()) {
        m_tippt = false;
        m_ersetzen = false;
        setDate(datum);
        // setDate leaves the text alone when the date is the one shown before.
        lineEdit()->setText(textFromDateTime(dateTime()));
        return true;
    }
    m_ersetzen = true;
    Zeigen(m_eingabe);
    lineEdit()->selectAll();
    if (!m_gemeldet) {
        m_gemeldet = true;
        FehlerMeldung(GetipptesDatumFehler(m_eingabe, m_zweck, Clock::instance().today()));
        // Back into the field once the act that left it (Tab, a click) is over.
        QTimer::singleShot(0, this, &TDatumsfeld::Zurueckholen);
    }
    return false;
}

void TDatumsfeld::Zurueckholen() {
    m_gemeldet = false;
    if (!m_tippt || !isVisible())
        return;
    setFocus(Qt::OtherFocusReason);
    Zeigen(m_eingabe);
    lineEdit()->selectAll();
}

bool TDatumsfeld::focusNextPrevChild(bool next) {
    // Tab and Shift+Tab leave the field, as in every dialog, taking a typed date over
    // first; day, month and year are reached with the arrows and the separators.
    if (!EingabeUebernehmen())
        return true;
    return QWidget::focusNextPrevChild(next);
}

QValidator::State TDatumsfeld::validate(QString& input, int& pos) const {
    if (m_tippt)
        return QValidator::Intermediate;
    return QDateEdit::validate(input, pos);
}

void TDatumsfeld::fixup(QString& input) const {
    if (!m_tippt)
        QDateEdit::fixup(input);
}

void TDatumsfeld::keyPressEvent(QKeyEvent* event) {
    if (DatumsfeldZeichen(event)) {
        if (!m_tippt || m_ersetzen)
            m_eingabe.clear();
        m_tippt = true;
        m_ersetzen = false;
        m_eingabe += event->text();
        Zeigen(m_eingabe);
        event->accept();
        return;
    }
    if (m_tippt) {
        switch (event->key()) {
        case Qt::Key_Backspace:
            m_ersetzen = false;
            m_eingabe.chop(1);
            Zeigen(m_eingabe);
            event->accept();
            return;
        case Qt::Key_Escape:
            // Back to the date shown before; the dialog's Escape follows.
            m_tippt = false;
            m_ersetzen = false;
            lineEdit()->setText(textFromDateTime(dateTime()));
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            // A date that was taken goes on to the dialog's default button; Tab reaches
            // here only where no other control takes the focus.
            if (!EingabeUebernehmen()) {
                event->accept();
                return;
            }
            break;
        default:
            // No other key takes the typed text or changes it: not a modifier pressed
            // alone on the way to Shift+Tab or an access key, not an arrow.
            event->accept();
            return;
        }
    }
    QDateEdit::keyPressEvent(event);
}

void TDatumsfeld::focusInEvent(QFocusEvent* event) {
    QDateEdit::focusInEvent(event);
    // A text still waiting comes back as typed, selected when it was refused.
    if (m_tippt) {
        Zeigen(m_eingabe);
        if (m_ersetzen)
            lineEdit()->selectAll();
    }
}

void TDatumsfeld::focusOutEvent(QFocusEvent* event) {
    // Only the user leaving the field takes the text over; a message box, the
    // calendar or a menu taking the focus for a while do not, and "Abbrechen" throws
    // the text away anyway.
    const Qt::FocusReason grund = event->reason();
    const QWidget* neu = QApplication::focusWidget();
    const bool zumVerwerfen = neu != nullptr && neu->property(VerwerfenEigenschaft).toBool();
    const bool verlassen = grund != Qt::ActiveWindowFocusReason && grund != Qt::PopupFocusReason &&
                           grund != Qt::MenuBarFocusReason && !zumVerwerfen;
    if (verlassen)
        EingabeUebernehmen();
    QDateEdit::focusOutEvent(event);
    // The spin box shows its last date again; a waiting text stays to be mended.
    if (m_tippt)
        Zeigen(m_eingabe);
}
