#pragma once

#include <QTimeEdit>

// A time field "HH:mm" into which a time is typed as a whole ("0745", "7:45"),
// whatever part the cursor stands in, however the field was entered (Tab, Shift+Tab, a
// click into either half). Only Enter, Tab, Shift+Tab, leaving the field or
// EingabeUebernehmen take the typed text over; a text that is no time is refused with
// a message naming the field and stays in the field as typed, selected and with the
// focus, to be typed again. Tab and Shift+Tab leave the field in one press; without a
// typed text the arrows and the separator move between hours and minutes.
class TZeitfeld : public QTimeEdit {
    Q_OBJECT
public:
    // aFeldname: the field as messages name it ("von (Aufsicht 3)").
    explicit TZeitfeld(const QString& aFeldname, QWidget* parent = nullptr);

    // Takes a typed text over; true when nothing was typed or the time was taken,
    // false (after the message, the focus going back to the field) for a text that is
    // no time.
    bool EingabeUebernehmen();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    // While a typed text waits, the spin box must not mend it into another time.
    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;

private:
    void Zeigen(const QString& aText);
    void Zurueckholen();
    // Hours or minutes, as far as the typed text has come.
    void AbschnittFolgen();

    QString m_feldname;
    bool m_tippt = false;    // a typed text waits in the field
    bool m_ersetzen = false; // the next typed character starts a new text
    QString m_eingabe;
    bool m_gemeldet = false; // one act (a click on OK that left the field) gets one message
};

// Takes the typed text of every time field in aFenster over, in the order they were
// made; false at the first refusal.
bool ZeitfelderUebernehmen(QWidget* aFenster);
