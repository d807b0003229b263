#pragma once

#include "coursedata/date_time_value.h"

#include <QString>

// What every examination list does with the planning memory: borrow it from the
// open planning window or hold it for one print, load the stored plan into it, and
// the texts of days and the year its rows and titles carry.
namespace drucklisten {

// Allocates the planning memory when it does not exist and frees it again at the
// end of the scope; an existing one (the planning window is open) is used and kept.
class TPlanungLeihe {
public:
    TPlanungLeihe();
    ~TPlanungLeihe();
    TPlanungLeihe(const TPlanungLeihe&) = delete;
    TPlanungLeihe& operator=(const TPlanungLeihe&) = delete;
    bool Eigen() const { return m_eigen; }

private:
    bool m_eigen = false;
};

// The plan as stored in the tables, replacing what the memory held: board terms of
// the installation's federal state, examinees, subjects, the teachers' copy, the
// teachers, boards, supervisions and bars, and the teachers' deployments rebuilt
// (a planning window that lent its memory shows them right after the print).
void PruefungsplanLaden();

// "Mo, 02.03." of a bar's or supervision's day.
QString PlanTagText(TDateTime aDatum);
// "hh:mm" of a start moved by aMinuten.
QString PlanZeitText(TDateTime aZeit, int aMinuten = 0);
// Title + " (mündliche Prüfung " + this year + ")".
QString PlanTitel(const QString& aTitel);
// The header's grade level: the grade the planning was opened for when a planning
// window lends its memory, else the year group's.
int PlanJahrgang();

} // namespace drucklisten
