#include "foundation/ui/date_field.h"

#include "foundation/core/clock.h"
#include "foundation/text/typed_date.h"

#include <QCalendarWidget>
#include <QKeyEvent>

TDatumsfeld::TDatumsfeld(const QString& aFeldname, const TDatumsZweck& aZweck, QWidget* parent)
    : TTippfeld(parent), m_feldname(aFeldname), m_zweck(aZweck) {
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
    connect(this, &QDateEdit::dateChanged, this, [this] { WertGesetzt(); });
    connect(calendarWidget(), &QCalendarWidget::clicked, this, &TDatumsfeld::Gewaehlt);
    connect(calendarWidget(), &QCalendarWidget::activated, this, &TDatumsfeld::Gewaehlt);
}

bool TDatumsfeld::ZeichenNehmen(QChar aZeichen) const {
    return aZeichen.isDigit() || QStringLiteral(".,/-").contains(aZeichen);
}

bool TDatumsfeld::Setzen(const QString& aEingabe) {
    const QDate datum = GetipptesDatum(aEingabe, m_zweck, Clock::instance().today());
    if (!datum.isValid())
        return false;
    setDate(datum);
    return true;
}

QString TDatumsfeld::FehlerText(const QString& aEingabe) const {
    return GetipptesDatumFehler(aEingabe, m_feldname, m_zweck, Clock::instance().today());
}

void TDatumsfeld::Gewaehlt() {
    if (Tippt())
        Verwerfen();
}

void TDatumsfeld::TippenAus(QWidget* aNachbar) {
    aNachbar->installEventFilter(this);
}

bool TDatumsfeld::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && Zeichen(static_cast<QKeyEvent*>(event))) {
        setFocus(Qt::OtherFocusReason);
        keyPressEvent(static_cast<QKeyEvent*>(event));
        return true;
    }
    return QDateEdit::eventFilter(watched, event);
}
