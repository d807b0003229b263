#include "foundation/ui/typed_field.h"

#include "foundation/core/clipboard.h"
#include "foundation/core/confirmations.h"
#include "foundation/ui/ok_cancel_row.h"
#include "foundation/ui/paste_menu.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDateEdit>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTimeEdit>
#include <QTimer>

template <class TBasis> TTippfeld<TBasis>::TTippfeld(QWidget* parent) : TBasis(parent) {
    MittelklickEinfuegen(this->lineEdit(), [this](const QString& aText) { Einfuegen(aText); });
}

template <class TBasis> bool TTippfeld<TBasis>::Zeichen(const QKeyEvent* event) const {
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString text = event->text();
    return text.size() == 1 && ZeichenNehmen(text.at(0));
}

template <class TBasis> void TTippfeld<TBasis>::WertGesetzt() {
    m_tippt = false;
    m_ersetzen = false;
}

template <class TBasis> void TTippfeld<TBasis>::Verwerfen() {
    m_tippt = false;
    m_ersetzen = false;
    this->lineEdit()->setText(this->textFromDateTime(this->dateTime()));
}

template <class TBasis> void TTippfeld<TBasis>::Zeigen(const QString& aText) {
    // The spin box would read a part of a value as the section under the cursor: the
    // text stays ours until it is taken over.
    const QSignalBlocker sperre(this->lineEdit());
    this->lineEdit()->setText(aText);
    this->lineEdit()->setCursorPosition(int(aText.size()));
}

template <class TBasis> void TTippfeld<TBasis>::AbschnittWaehlen(QDateTimeEdit::Section aZiel) {
    if (this->currentSection() == aZiel)
        return;
    m_tippt = false;
    {
        const QSignalBlocker sperre(this->lineEdit());
        this->lineEdit()->setText(this->textFromDateTime(this->dateTime()));
    }
    this->setCurrentSection(aZiel);
    m_tippt = true;
    Zeigen(m_eingabe);
}

template <class TBasis> bool TTippfeld<TBasis>::EingabeUebernehmen() {
    if (!m_tippt)
        return true;
    // The value is set with no text waiting, so that the spin box takes it.
    m_tippt = false;
    m_ersetzen = false;
    if (Setzen(m_eingabe)) {
        // Setting leaves the text alone when the value is the one shown before.
        this->lineEdit()->setText(this->textFromDateTime(this->dateTime()));
        return true;
    }
    m_tippt = true;
    m_ersetzen = true;
    Zeigen(m_eingabe);
    this->lineEdit()->selectAll();
    if (!m_gemeldet) {
        m_gemeldet = true;
        FehlerMeldung(FehlerText(m_eingabe));
        // Back into the field once the act that left it (Tab, a click) is over.
        QTimer::singleShot(0, this, &TTippfeld::Zurueckholen);
    }
    return false;
}

template <class TBasis> void TTippfeld<TBasis>::Zurueckholen() {
    m_gemeldet = false;
    if (!m_tippt || !this->isVisible())
        return;
    this->setFocus(Qt::OtherFocusReason);
    Zeigen(m_eingabe);
    this->lineEdit()->selectAll();
}

template <class TBasis> bool TTippfeld<TBasis>::focusNextPrevChild(bool next) {
    // Tab and Shift+Tab leave the field, as in every dialog, taking a typed value over
    // first; the spin box would move between its sections here.
    if (!EingabeUebernehmen())
        return true;
    return QWidget::focusNextPrevChild(next);
}

template <class TBasis> QValidator::State TTippfeld<TBasis>::validate(QString& input, int& pos) const {
    if (m_tippt)
        return QValidator::Intermediate;
    return TBasis::validate(input, pos);
}

template <class TBasis> void TTippfeld<TBasis>::fixup(QString& input) const {
    if (!m_tippt)
        TBasis::fixup(input);
}

template <class TBasis> void TTippfeld<TBasis>::Weitertippen(const QString& aText) {
    if (!m_tippt || m_ersetzen)
        m_eingabe.clear();
    m_tippt = true;
    m_ersetzen = false;
    m_eingabe += aText;
    Zeigen(m_eingabe);
    Getippt();
}

template <class TBasis> void TTippfeld<TBasis>::Einfuegen(const QString& aText) {
    // The spin box would read a pasted text as the section under the cursor, or drop
    // it without a word. Line breaks and blanks copied with a time count as one blank.
    const QString text = aText.simplified();
    if (!text.isEmpty() && !this->isReadOnly())
        Weitertippen(text);
}

template <class TBasis> void TTippfeld<TBasis>::contextMenuEvent(QContextMenuEvent* event) {
    // The line edit's own menu, its "Einfügen" typing the text as Ctrl+V does.
    KontextmenueMitEinfuegen(this->lineEdit(), event->globalPos(),
                             !this->isReadOnly() && !Clipboard::instance().text().isEmpty(),
                             [this] { Einfuegen(Clipboard::instance().text()); });
    event->accept();
}

template <class TBasis> void TTippfeld<TBasis>::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Paste)) {
        Einfuegen(Clipboard::instance().text());
        event->accept();
        return;
    }
    if (Zeichen(event)) {
        Weitertippen(event->text());
        event->accept();
        return;
    }
    if (m_tippt) {
        switch (event->key()) {
        case Qt::Key_Backspace:
            m_ersetzen = false;
            m_eingabe.chop(1);
            Zeigen(m_eingabe);
            Getippt();
            event->accept();
            return;
        case Qt::Key_Escape:
            // The dialog's Escape follows.
            Verwerfen();
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            // A value that was taken goes on to the dialog's default button; Tab
            // reaches here only where no other control takes the focus.
            if (!EingabeUebernehmen()) {
                event->accept();
                return;
            }
            break;
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
            // From a text that cannot be taken an arrow goes nowhere, and Enter or Tab
            // say what is wrong.
            if (!PfeilNimmt(m_eingabe)) {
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
    TBasis::keyPressEvent(event);
}

template <class TBasis> void TTippfeld<TBasis>::focusInEvent(QFocusEvent* event) {
    TBasis::focusInEvent(event);
    // A text still waiting comes back as typed, selected when it was refused.
    if (m_tippt) {
        Zeigen(m_eingabe);
        if (m_ersetzen)
            this->lineEdit()->selectAll();
    }
}

template <class TBasis> void TTippfeld<TBasis>::focusOutEvent(QFocusEvent* event) {
    // Only the user leaving the field takes the text over; a message box, a calendar
    // or a menu taking the focus for a while do not, and "Abbrechen" throws the text
    // away anyway.
    const Qt::FocusReason grund = event->reason();
    const QWidget* neu = QApplication::focusWidget();
    const bool zumVerwerfen = neu != nullptr && neu->property(VerwerfenEigenschaft).toBool();
    const bool verlassen = grund != Qt::ActiveWindowFocusReason && grund != Qt::PopupFocusReason &&
                           grund != Qt::MenuBarFocusReason && !zumVerwerfen;
    if (verlassen)
        EingabeUebernehmen();
    TBasis::focusOutEvent(event);
    // The spin box shows its last value again; a waiting text stays to be mended.
    if (m_tippt)
        Zeigen(m_eingabe);
}

template class TTippfeld<QDateEdit>;
template class TTippfeld<QTimeEdit>;
