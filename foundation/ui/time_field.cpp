#include "foundation/ui/time_field.h"

#include "foundation/core/confirmations.h"
#include "foundation/text/typed_time.h"
#include "foundation/ui/ok_cancel_row.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTimer>

namespace {

// A character typed into the field: anything printable without Ctrl, Alt or Meta,
// so that a text that is no time is seen and refused, never dropped key by key.
bool ZeitfeldZeichen(const QKeyEvent* event) {
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString text = event->text();
    return text.size() == 1 && text.at(0).isPrint();
}

bool ZeitTrenner(QChar c) {
    return c == QLatin1Char(':') || c == QLatin1Char('.') || c == QLatin1Char(',');
}

} // namespace

TZeitfeld::TZeitfeld(const QString& aFeldname, QWidget* parent) : QTimeEdit(parent), m_feldname(aFeldname) {
    setDisplayFormat(QStringLiteral("HH:mm"));
    // A time set by the window replaces what was typed.
    connect(this, &QTimeEdit::timeChanged, this, [this] {
        m_tippt = false;
        m_ersetzen = false;
    });
}

void TZeitfeld::Zeigen(const QString& aText) {
    // The spin box would read a part of a time as the section under the cursor: the
    // text stays ours until it is taken over.
    const QSignalBlocker sperre(lineEdit());
    lineEdit()->setText(aText);
    lineEdit()->setCursorPosition(int(aText.size()));
}

void TZeitfeld::AbschnittFolgen() {
    qsizetype ziffern = 0;
    bool trenner = false;
    for (const QChar c : m_eingabe) {
        trenner = trenner || ZeitTrenner(c);
        ziffern += c.isDigit() ? 1 : 0;
    }
    const Section ziel = trenner || ziffern > 2 ? MinuteSection : HourSection;
    if (currentSection() == ziel)
        return;
    // The section follows the cursor of the time shown; the typed text comes back after.
    m_tippt = false;
    {
        const QSignalBlocker sperre(lineEdit());
        lineEdit()->setText(textFromDateTime(dateTime()));
    }
    setCurrentSection(ziel);
    m_tippt = true;
    Zeigen(m_eingabe);
}

bool TZeitfeld::EingabeUebernehmen() {
    if (!m_tippt)
        return true;
    const QTime zeit = GetippteUhrzeit(m_eingabe);
    if (zeit.isValid()) {
        m_tippt = false;
        m_ersetzen = false;
        setTime(zeit);
        // setTime leaves the text alone when the time is the one shown before.
        lineEdit()->setText(textFromDateTime(dateTime()));
        return true;
    }
    m_ersetzen = true;
    Zeigen(m_eingabe);
    lineEdit()->selectAll();
    if (!m_gemeldet) {
        m_gemeldet = true;
        FehlerMeldung(UhrzeitFehler(m_eingabe, m_feldname));
        // Back into the field once the act that left it (Tab, a click) is over.
        QTimer::singleShot(0, this, &TZeitfeld::Zurueckholen);
    }
    return false;
}

void TZeitfeld::Zurueckholen() {
    m_gemeldet = false;
    if (!m_tippt || !isVisible())
        return;
    setFocus(Qt::OtherFocusReason);
    Zeigen(m_eingabe);
    lineEdit()->selectAll();
}

bool TZeitfeld::focusNextPrevChild(bool next) {
    // Tab and Shift+Tab leave the field, as in every dialog, taking a typed time over
    // first; the spin box would move between its sections here.
    if (!EingabeUebernehmen())
        return true;
    return QWidget::focusNextPrevChild(next);
}

QValidator::State TZeitfeld::validate(QString& input, int& pos) const {
    if (m_tippt)
        return QValidator::Intermediate;
    return QTimeEdit::validate(input, pos);
}

void TZeitfeld::fixup(QString& input) const {
    if (!m_tippt)
        QTimeEdit::fixup(input);
}

void TZeitfeld::keyPressEvent(QKeyEvent* event) {
    if (ZeitfeldZeichen(event)) {
        if (!m_tippt || m_ersetzen)
            m_eingabe.clear();
        m_tippt = true;
        m_ersetzen = false;
        m_eingabe += event->text();
        Zeigen(m_eingabe);
        AbschnittFolgen();
        event->accept();
        return;
    }
    if (m_tippt) {
        switch (event->key()) {
        case Qt::Key_Backspace:
            m_ersetzen = false;
            m_eingabe.chop(1);
            Zeigen(m_eingabe);
            AbschnittFolgen();
            event->accept();
            return;
        case Qt::Key_Escape:
            // Back to the time shown before; the dialog's Escape follows.
            m_tippt = false;
            m_ersetzen = false;
            lineEdit()->setText(textFromDateTime(dateTime()));
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            // A time that was taken goes on to the dialog's default button; Tab reaches
            // here only where no other control takes the focus.
            if (!EingabeUebernehmen()) {
                event->accept();
                return;
            }
            break;
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
            // An arrow goes on from a typed time as from one shown; from a text that is
            // no time it goes nowhere, and Enter or Tab say what is wrong.
            if (!GetippteUhrzeit(m_eingabe).isValid()) {
                event->accept();
                return;
            }
            EingabeUebernehmen();
            break;
        default:
            // No other key takes the typed text or changes it: not a modifier pressed
            // alone on the way to Shift+Tab or an access key.
            event->accept();
            return;
        }
    }
    QTimeEdit::keyPressEvent(event);
}

void TZeitfeld::focusInEvent(QFocusEvent* event) {
    QTimeEdit::focusInEvent(event);
    // A text still waiting comes back as typed, selected when it was refused.
    if (m_tippt) {
        Zeigen(m_eingabe);
        if (m_ersetzen)
            lineEdit()->selectAll();
    }
}

void TZeitfeld::focusOutEvent(QFocusEvent* event) {
    // Only the user leaving the field takes the text over; a message box or a menu
    // taking the focus for a while do not, and "Abbrechen" throws the text away anyway.
    const Qt::FocusReason grund = event->reason();
    const QWidget* neu = QApplication::focusWidget();
    const bool zumVerwerfen = neu != nullptr && neu->property(VerwerfenEigenschaft).toBool();
    const bool verlassen = grund != Qt::ActiveWindowFocusReason && grund != Qt::PopupFocusReason &&
                           grund != Qt::MenuBarFocusReason && !zumVerwerfen;
    if (verlassen)
        EingabeUebernehmen();
    QTimeEdit::focusOutEvent(event);
    // The spin box shows its last time again; a waiting text stays to be mended.
    if (m_tippt)
        Zeigen(m_eingabe);
}

bool ZeitfelderUebernehmen(QWidget* aFenster) {
    const QList<TZeitfeld*> felder = aFenster->findChildren<TZeitfeld*>();
    for (TZeitfeld* feld : felder) {
        if (feld->isEnabled() && !feld->isReadOnly() && !feld->EingabeUebernehmen())
            return false;
    }
    return true;
}
