#pragma once

#include <QDate>
#include <QDialog>
#include <QTime>

class QCalendarWidget;
class QLineEdit;
class QPushButton;
class QToolButton;

// "Datum auswählen": a calendar, "&Ok" and "&Abbrechen".
class TFormAuswahlDatum : public QDialog {
    Q_OBJECT
public:
    explicit TFormAuswahlDatum(QWidget* parent = nullptr);

    QCalendarWidget* Kalender;
    QPushButton* ButtonOk;
    QPushButton* ButtonAbbrechen;
};

// "Zeit auswählen": a field "hh:mm" with an up-down pair right of it for 5 minutes
// and one left of it for an hour; steps wrap around midnight. "&Ok" takes the field
// only when it holds a valid time, otherwise an error box says so.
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

private:
    void Schritt(int aSekunden);
    void OkGeklickt();

    QTime m_zeit{0, 0};
};
