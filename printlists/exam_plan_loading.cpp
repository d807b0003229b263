/*
 * Holds the planning memory for one print and loads the stored plan into it, with the day, time
 * and title texts for rows and header. TPlanungLeihe allocates the memory only when none exists
 * and frees only what it allocated. PruefungsplanLaden and PlanJahrgang read through Planung, so
 * the loan must be alive while they run.
 */
#include "printlists/exam_plan_loading.h"

#include "coursedata/file_objects.h"
#include "courseapp/core/module_settings.h"
#include "courseapp/core/year_group_globals.h"
#include "exams/board_terms.h"
#include "exams/plan_loading.h"
#include "exams/plan_times.h"
#include "exams/planning_memory.h"
#include "exams/teacher_deployments.h"
#include "foundation/core/clock.h"
#include "foundation/files/basic_data.h"
#include "foundation/text/german_format.h"

namespace drucklisten {

// m_eigen is true only when this object allocates; with the planning window open it is false, and
// the destructor leaves the memory alone.
TPlanungLeihe::TPlanungLeihe() : m_eigen(!PlanungSpeicherAngelegt())
{
    if (m_eigen)
        PlanungSpeicherAnlegen();
}

TPlanungLeihe::~TPlanungLeihe()
{
    if (m_eigen)
        PlanungSpeicherFreigeben();
}

void PruefungsplanLaden()
{
    // Planung is dereferenced unchecked, so a TPlanungLeihe must exist before this call.
    tPlanungSpeicher& p = *Planung;
    KommissionBegriffeSetzen(Grunddaten.Bundesland);
    PrueflingeEinlesen(p.PpPrueflinge, p.PpAnzPrueflinge);
    PpFaecherEinlesen(p.PpFaecher, p.PpAnzFaecher);
    // Reset first, so that without a teachers file the copy is empty rather than stale.
    p.PpLehrerKopie.AnzLehrer = 0;
    if (LehrerDatei)
        LehrerDatei->InClassKopieren(p.PpLehrerKopie);
    int anzLehrer = 0;
    PpLehrerEinlesen(p.PpLehrer, anzLehrer);
    PruefungsplanEinlesen();
    LehrerEinsaetzeBerechnen();
}

QString PlanTagText(TDateTime aDatum)
{
    // The date goes through its day number times 86400 seconds before formatting, so only the day
    // reaches the text.
    return GermanFormat::formatDateWithWeekday(DateTimeToDate(SekundenZeit(TagNummer(aDatum) * 86400)), false);
}

QString PlanZeitText(TDateTime aZeit, int aMinuten)
{
    return ZeitText(aMinuten == 0 ? aZeit : ZeitPlusMinuten(aZeit, aMinuten));
}

QString PlanTitel(const QString& aTitel)
{
    return aTitel + QStringLiteral(" (mündliche Prüfung ") + QString::number(Clock::instance().today().year()) +
           QLatin1Char(')');
}

int PlanJahrgang()
{
    // A grade level of 0 or less in the memory falls back to the year group's, even when the
    // memory exists.
    if (Planung && Planung->PpKlassenstufe > 0)
        return Planung->PpKlassenstufe;
    return JahrgangEinstellungen.Jahrgang;
}

} // namespace drucklisten
