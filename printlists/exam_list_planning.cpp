#include "printlists/exam_list_planning.h"

#include "courseapp/core/module_settings.h"
#include "coursedata/file_objects.h"
#include "exams/board_terms.h"
#include "exams/plan_loading.h"
#include "exams/plan_texts.h"
#include "exams/plan_times.h"
#include "exams/planning_memory.h"
#include "exams/teacher_deployments.h"
#include "foundation/core/clock.h"
#include "foundation/files/basic_data.h"
#include "foundation/text/german_format.h"
#include "printlists/report/report.h"
#include "printlists/report/text_fit.h"
#include "printlists/report_header.h"

namespace drucklisten {

TPlanungLeihe::TPlanungLeihe() : m_geliehen(PlanungSpeicherAngelegt()) {
    if (!m_geliehen)
        PlanungSpeicherAnlegen();
}

TPlanungLeihe::~TPlanungLeihe() {
    if (!m_geliehen)
        PlanungSpeicherFreigeben();
}

void PruefungslistePlanLaden() {
    tPlanungSpeicher& p = *Planung;
    KommissionBegriffeSetzen(Grunddaten.Bundesland);
    PrueflingeEinlesen(p.PpPrueflinge, p.PpAnzPrueflinge);
    PpFaecherEinlesen(p.PpFaecher, p.PpAnzFaecher);
    p.PpLehrerKopie.AnzLehrer = 0;
    if (LehrerDatei)
        LehrerDatei->InClassKopieren(p.PpLehrerKopie);
    int anzLehrer = 0;
    PpLehrerEinlesen(p.PpLehrer, anzLehrer);
    PruefungsplanEinlesen();
    LehrerEinsaetzeBerechnen();
}

int PruefungslisteJahrgang(bool aGeliehen) {
    return aGeliehen && Planung ? Planung->PpKlassenstufe : JahrgangEinstellungen.Jahrgang;
}

void PruefungslisteKopfFuellen(report::Report* aReport, const QString& aTitel, bool aGeliehen) {
    const int jahrgang = PruefungslisteJahrgang(aGeliehen);
    ReportKopfFuellen(aReport, aTitel, jahrgang);
    // A title with the year may be wider than its box: a smaller font, never cut.
    if (report::Memo* titel = aReport->findMemo(QStringLiteral("MemoTitel")))
        report::MemoEinpassen(*titel);
    if (jahrgang == 0) {
        if (report::Memo* m = aReport->findMemo(QStringLiteral("MemoJahrgang")))
            m->setText({});
    }
}

QString PpTagText(TDateTime aWert) {
    return GermanFormat::formatDateWithWeekday(DateTimeToDate(aWert), false);
}

QString PpTagJahrText(TDateTime aWert) {
    return GermanFormat::formatDateWithWeekday(DateTimeToDate(aWert), true);
}

QString PpZeitText(TDateTime aWert, int aMinuten) {
    const TDateTime zeit = aMinuten == 0 ? aWert : ZeitPlusMinuten(aWert, aMinuten);
    return GermanFormat::formatTimeShort(QTime::fromMSecsSinceStartOfDay(DateTimeToTimeMs(zeit)));
}

QString PpTitel(const QString& aTitel) {
    return aTitel + QStringLiteral(" (mündliche Prüfung ") + PpAktuellesJahr() + QLatin1Char(')');
}

QString PpAktuellesJahr() {
    return QString::number(Clock::instance().today().year());
}

QStringList PpLeistenTexte() {
    QStringList texte;
    for (int l = 1; l <= Planung->PpAnzLeisten; ++l)
        texte << LeisteText(l);
    return texte;
}

} // namespace drucklisten
