#pragma once

#include "foundation/text/typed_date.h"
#include "foundation/ui/typed_field.h"

#include <QDateEdit>

// A date picker ("dd.MM.yyyy", with a calendar to drop down) into which a date can be
// typed as a whole: digits with or without separators, whatever section the cursor is
// in; its purpose says which way a two-digit year goes and the earliest date it takes
// (see GetipptesDatum). Tab and Shift+Tab leave the field in one press; the arrows and
// the separators move between day, month and year. Only Enter, Tab, Shift+Tab, leaving the field or
// EingabeUebernehmen take the typed text over, never another key such as a modifier
// pressed alone; a day picked in the calendar replaces it. An impossible date is
// refused with a message naming the field each time and stays in the field as typed,
// selected and with the focus, to be typed again.
class TDatumsfeld : public TTippfeld<QDateEdit> {
    Q_OBJECT
public:
    // aFeldname: the field as messages name it ("Geburtsdatum").
    TDatumsfeld(const QString& aFeldname, const TDatumsZweck& aZweck, QWidget* parent = nullptr);

    // Date characters typed into aNachbar (a calendar beside the field) are typed into
    // the field.
    void TippenAus(QWidget* aNachbar);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool ZeichenNehmen(QChar aZeichen) const override;
    bool Setzen(const QString& aEingabe) override;
    QString FehlerText(const QString& aEingabe) const override;
    void Gewaehlt();

    QString m_feldname;
    TDatumsZweck m_zweck;
};
