#pragma once

#include "foundation/text/typed_date.h"

#include <QDateEdit>

// A date picker ("dd.MM.yyyy", with a calendar to drop down) into which a date can be
// typed as a whole: digits with or without separators, whatever section the cursor is
// in; its purpose says which way a two-digit year goes and the earliest date it takes
// (see GetipptesDatum). Tab and Shift+Tab leave the field in one press; the arrows and
// the separators move between day, month and year. Only Enter, Tab, Shift+Tab, leaving the field or
// EingabeUebernehmen take the typed text over, never another key such as a modifier
// pressed alone; a day picked in the calendar replaces it. An impossible date is
// refused with a message each time and stays in the field as typed, selected and with
// the focus, to be typed again.
class TDatumsfeld : public QDateEdit {
    Q_OBJECT
public:
    explicit TDatumsfeld(const TDatumsZweck& aZweck, QWidget* parent = nullptr);

    // Takes a typed text over; true when nothing was typed or the date was taken,
    // false (after the message, the focus going back to the field) for a date that
    // does not exist.
    bool EingabeUebernehmen();

    // Date characters typed into aNachbar (a calendar beside the field) are typed into
    // the field.
    void TippenAus(QWidget* aNachbar);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    // While a typed text waits, the spin box must not mend it into another date.
    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Zeigen(const QString& aText);
    void Zurueckholen();
    void Gewaehlt();

    TDatumsZweck m_zweck;
    bool m_tippt = false;    // a typed text waits in the field
    bool m_ersetzen = false; // the next typed character starts a new text
    QString m_eingabe;
    // The message of this refusal was shown: a click on OK that took the focus away
    // and then pressed the button is one act and gets one message.
    bool m_gemeldet = false;
};
