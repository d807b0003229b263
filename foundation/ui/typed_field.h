#pragma once

#include <QDateTimeEdit>
#include <QString>
#include <QWidget>

class QContextMenuEvent;
class QFocusEvent;
class QKeyEvent;

// The typing of a date or time field (TBasis: QDateEdit or QTimeEdit) as a whole:
// whatever section the cursor is in, the characters typed are kept as one text until
// Enter, Tab, Shift+Tab, leaving the field or EingabeUebernehmen take it over, never
// another key such as a modifier pressed alone. A text that names no value is refused
// with a message each time and stays in the field as typed, selected and with the
// focus, to be typed again. Tab and Shift+Tab leave the field in one press. A text
// pasted (Ctrl+V, Shift+Insert, the context menu, the selection by the middle button)
// is typed: read as a whole by the same keys, refused by the same message. The kind
// of field says which characters it takes, how a text is read and what the message
// says.
template <class TBasis> class TTippfeld : public TBasis {
public:
    explicit TTippfeld(QWidget* parent = nullptr);

    // Takes a typed text over; true when nothing was typed or the value was taken,
    // false (after the message, the focus going back to the field) for a text that
    // names none.
    bool EingabeUebernehmen();

protected:
    // A character the field takes into a typed text (no Ctrl, Alt or Meta with it).
    bool Zeichen(const QKeyEvent* event) const;
    bool Tippt() const { return m_tippt; }
    const QString& Eingabe() const { return m_eingabe; }
    // A value set by the window or picked replaces what was typed.
    void WertGesetzt();
    // Back to the value shown before.
    void Verwerfen();
    // Puts the cursor into aZiel while a text waits: the section follows the cursor of
    // the value shown, the typed text comes back after.
    void AbschnittWaehlen(QDateTimeEdit::Section aZiel);

    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    // While a typed text waits, the spin box must not mend it into another value.
    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;

private:
    virtual bool ZeichenNehmen(QChar aZeichen) const = 0;
    // Sets the value aEingabe names; false, leaving the value alone, when it names none.
    virtual bool Setzen(const QString& aEingabe) = 0;
    // The message refusing aEingabe.
    virtual QString FehlerText(const QString& aEingabe) const = 0;
    // The typed text changed.
    virtual void Getippt() {}
    // An arrow takes aEingabe over and goes on from its value; else it goes nowhere.
    virtual bool PfeilNimmt(const QString& /*aEingabe*/) const { return false; }

    void Zeigen(const QString& aText);
    void Zurueckholen();
    // Goes on with aText as if it were typed key by key.
    void Weitertippen(const QString& aText);
    // A pasted text, typed.
    void Einfuegen(const QString& aText);

    bool m_tippt = false;    // a typed text waits in the field
    bool m_ersetzen = false; // the next typed character starts a new text
    QString m_eingabe;
    // The message of this refusal was shown: a click on OK that took the focus away
    // and then pressed the button is one act and gets one message.
    bool m_gemeldet = false;
};
