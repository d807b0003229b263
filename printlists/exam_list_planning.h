#pragma once

#include "coursedata/date_time_value.h"

#include <QHash>
#include <QString>
#include <QStringList>

namespace report {
class Report;
}

// What every examination list does with the planning memory: borrow it from the
// open planning window or allocate it for the print, load the plan, and name days,
// times and the header's grade level the same way.
namespace drucklisten {

// Borrows the planning memory when it is allocated (the planning window is open),
// otherwise allocates it and frees it again however the print ends.
class TPlanungLeihe {
public:
    TPlanungLeihe();
    ~TPlanungLeihe();
    TPlanungLeihe(const TPlanungLeihe&) = delete;
    TPlanungLeihe& operator=(const TPlanungLeihe&) = delete;
    bool Geliehen() const { return m_geliehen; }

private:
    bool m_geliehen = false;
};

// Board terms of the federal state, examinees, subjects, the teachers table's copy
// and the planning teachers, then bars, boards and supervisions from the tables, and
// the teachers' deployments rebuilt (loading empties them, and a planning window that
// lent its memory shows them right after the print).
void PruefungslistePlanLaden();

// The grade level of the header: the one the planning was opened for when the
// window lent the memory, else the year group's.
int PruefungslisteJahrgang(bool aGeliehen);
// The standard header; a grade level of 0 leaves "MemoJahrgang" empty rather than
// printing "Jahrgangsstufe 0".
void PruefungslisteKopfFuellen(report::Report* aReport, const QString& aTitel, bool aGeliehen);

// "Mo, 02.03.", "Mo, 02.03.2026" and "08:30" (moved by aMinuten) of a day number
// with fraction; each text is made once and shared by the rows that show it.
QString PpTagText(TDateTime aWert);
QString PpTagJahrText(TDateTime aWert);
QString PpZeitText(TDateTime aWert, int aMinuten = 0);
// aTitel + " (mündliche Prüfung " + the current year + ")".
QString PpTitel(const QString& aTitel);
// The current year from the clock.
QString PpAktuellesJahr();

// LeisteText of every bar 1..PpAnzLeisten, in bar order.
QStringList PpLeistenTexte();

// The bars by their LeisteText, for a list that finds every bar chosen by its text:
// the first of equal texts, as LeisteSuchen finds it; 0 for a text of no bar.
class TLeistenNachText {
public:
    TLeistenNachText();
    int Leiste(const QString& aText) const { return m_leisten.value(aText); }

private:
    QHash<QString, int> m_leisten;
};

// The planning teachers' full names by short form, each looked up once: a list
// names the same few teachers on many rows.
class TLangformen {
public:
    QString operator()(const QString& aKurzform);

private:
    QHash<QString, QString> m_namen;
};

} // namespace drucklisten
