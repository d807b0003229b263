#pragma once

#include <QDateEdit>

// A date picker ("dd.MM.yyyy") into which a date can be typed as a whole: digits
// with or without separators, whatever section the cursor is in (see
// GetipptesDatum). The typed text is taken over with Enter, on leaving the field
// or by EingabeUebernehmen; an impossible date is refused with a message and
// stays in the field, selected, to be typed again.
class TDatumsfeld : public QDateEdit {
    Q_OBJECT
public:
    explicit TDatumsfeld(QWidget* parent = nullptr);

    // Takes a typed text over; true when nothing was typed or the date was taken,
    // false (after the message) for a date that does not exist.
    bool EingabeUebernehmen();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void Zeigen(const QString& aText);

    bool m_tippt = false;    // a typed text waits in the field
    bool m_ersetzen = false; // the next typed character starts a new text
    QString m_eingabe;
    QString m_gemeldet; // the refused text whose message was shown
};
