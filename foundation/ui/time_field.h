#pragma once

#include "foundation/ui/typed_field.h"

#include <QTimeEdit>

// A time field "HH:mm" into which a time is typed as a whole ("0745", "7:45"),
// whatever part the cursor stands in, however the field was entered (Tab, Shift+Tab, a
// click into either half). Only Enter, Tab, Shift+Tab, leaving the field or
// EingabeUebernehmen take the typed text over; a text that is no time is refused with
// a message naming the field and stays in the field as typed, selected and with the
// focus, to be typed again. Tab and Shift+Tab leave the field in one press; without a
// typed text the arrows and the separator move between hours and minutes.
class TZeitfeld : public TTippfeld<QTimeEdit> {
    Q_OBJECT
public:
    // aFeldname: the field as messages name it ("von (Aufsicht 3)").
    explicit TZeitfeld(const QString& aFeldname, QWidget* parent = nullptr);

private:
    bool ZeichenNehmen(QChar aZeichen) const override;
    bool Setzen(const QString& aEingabe) override;
    QString FehlerText(const QString& aEingabe) const override;
    // Hours or minutes, as far as the typed text has come.
    void Getippt() override;
    // An arrow goes on from a typed time as from one shown.
    bool PfeilNimmt(const QString& aEingabe) const override;

    QString m_feldname;
};
