#pragma once

#include "foundation/text/typed_date.h"

#include <QDate>
#include <QDialog>
#include <QTime>

class QCalendarWidget;
class TDatumsfeld;
class QLineEdit;
class QPushButton;
class QToolButton;

// "Datum auswählen": a date field over a calendar, the two showing one day, "&Ok" and
// "&Abbrechen". A date typed into either goes into the field and goes the way aZweck
// says; "&Ok" takes it, or refuses an impossible one and stays open.
class TFormAuswahlDatum : public QDialog {
    Q_OBJECT
public:
    explicit TFormAuswahlDatum(const TDatumsZweck& aZweck, QWidget* parent = nullptr);

    void DatumSetzen(const QDate& aDatum);

    TDatumsfeld* EditDatum;
    QCalendarWidget* Kalender;
    QPushButton* ButtonOk;
    QPushButton* ButtonAbbrechen;
};

// "Zeit auswählen": a field "hh:mm" with an up-down pair right of it for 5 minutes
// and one left of it for an hour; steps wrap around midnight. "&Ok" takes the field
// only when it holds a valid time, otherwise an error box says so. A time typed anew
// (the first digit since the field was entered, clicked into or stepped) starts at
// the hours wherever the cursor stood, so four digits give that time; "7:" is 07.
class TFormAuswahlUhrzeit : public QDialog {
    Q_OBJECT
public:
    explicit TFormAuswahlUhrzeit(QWidget* parent = nullptr);

    QLineEdit* EditZeit;
    QToolButton* ButtonStundeAuf;
    QToolButton* ButtonStundeAb;
    QToolButton* ButtonMinutenAuf;
    QToolButton* ButtonMinutenAb;
    QPushButton* ButtonOk;
    QPushButton* ButtonAbbrechen;

    void ZeitSetzen(const QTime& aZeit);
    // The time after "&Ok".
    QTime Zeit() const { return m_zeit; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Schritt(int aSekunden);
    void OkGeklickt();

    QTime m_zeit{0, 0};
    bool m_neu = true; // the next digit typed starts a new time
};
