/*
 * Shares what examination lists do with the planning memory. TPlanungLeihe uses the memory when it
 * already exists, or allocates it and frees it in its destructor. PruefungslistePlanLaden fills it
 * from the tables, and the header, day, time and title helpers read from it or from the clock. Day
 * and time texts are cached in function-local hashes keyed by day number or by milliseconds since
 * midnight. TLeistenNachText, TLangformen and PpLeistenTexte read Planung directly, so the memory
 * must be allocated and loaded before they are used.
 */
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
#include "printlists/report/band_growth.h"
#include "printlists/report/report.h"
#include "printlists/report_header.h"

#include <QHash>

#include <limits>

namespace drucklisten {

// m_geliehen records whether the memory existed before; only when it did not does this object
// allocate it, and only then does the destructor free it, so a planning window's memory outlives
// the print.
TPlanungLeihe::TPlanungLeihe() : m_geliehen(PlanungSpeicherAngelegt()) {
    if (!m_geliehen)
        PlanungSpeicherAnlegen();
}

TPlanungLeihe::~TPlanungLeihe() {
    if (!m_geliehen)
        PlanungSpeicherFreigeben();
}

void PruefungslistePlanLaden() {
    // Planung is dereferenced unchecked, so a TPlanungLeihe must be alive when this is called.
    tPlanungSpeicher& p = *Planung;
    KommissionBegriffeSetzen(Grunddaten.Bundesland);
    PrueflingeEinlesen(p.PpPrueflinge, p.PpAnzPrueflinge);
    PpFaecherEinlesen(p.PpFaecher, p.PpAnzFaecher);
    // The count is reset first so that, without a teachers file, the copy is empty rather than
    // keeping an earlier load's teachers.
    p.PpLehrerKopie.AnzLehrer = 0;
    if (LehrerDatei)
        LehrerDatei->InClassKopieren(p.PpLehrerKopie);
    int anzLehrer = 0;
    PpLehrerEinlesen(p.PpLehrer, anzLehrer);
    PruefungsplanEinlesen();
    LehrerEinsaetzeBerechnen();
}

int PruefungslisteJahrgang(bool aGeliehen) {
    // Planung's grade level is taken only when the memory was lent and exists; with aGeliehen true
    // but Planung null the year group's is used.
    return aGeliehen && Planung ? Planung->PpKlassenstufe : JahrgangEinstellungen.Jahrgang;
}

void PruefungslisteKopfFuellen(report::Report* aReport, const QString& aTitel, bool aGeliehen) {
    const int jahrgang = PruefungslisteJahrgang(aGeliehen);
    ReportKopfFuellen(aReport, aTitel, jahrgang);
    // A title with the year may be wider than its box: it wraps at its size, never cut.
    if (report::Memo* titel = aReport->findMemo(QStringLiteral("MemoTitel")))
        report::MemoGanzZeigen(*aReport, *titel);
    if (jahrgang == 0) {
        if (report::Memo* m = aReport->findMemo(QStringLiteral("MemoJahrgang")))
            m->setText({});
    }
}

namespace {

// A plan has few days and times but shows them on every row: each text is made once.
template <typename Machen> QString Gemerkt(QHash<qint64, QString>& aTexte, qint64 aSchluessel, Machen aMachen) {
    // The cache is bounded: when 4096 texts are held, the whole hash is cleared before the next
    // insert, so the 4097th distinct key starts it again with one entry.
    constexpr qsizetype kHoechstens = 4096;
    if (const auto it = aTexte.constFind(aSchluessel); it != aTexte.cend())
        return *it;
    if (aTexte.size() >= kHoechstens)
        aTexte.clear();
    // The text is made only on a miss; insert returns the new entry, whose text is returned.
    return *aTexte.insert(aSchluessel, aMachen());
}

QString TagText(TDateTime aWert, bool aMitJahr) {
    // One cache per format, indexed by the bool: [0] without year, [1] with year.
    static QHash<qint64, QString> s_texte[2];
    const QDate tag = DateTimeToDate(aWert);
    // All invalid dates share the key of the smallest qint64, which stays apart from the Julian
    // day number of any valid date.
    return Gemerkt(s_texte[aMitJahr], tag.isValid() ? tag.toJulianDay() : std::numeric_limits<qint64>::min(),
                   [&] { return GermanFormat::formatDateWithWeekday(tag, aMitJahr); });
}

} // namespace

QString PpTagText(TDateTime aWert) {
    return TagText(aWert, false);
}

QString PpTagJahrText(TDateTime aWert) {
    return TagText(aWert, true);
}

QString PpZeitText(TDateTime aWert, int aMinuten) {
    static QHash<qint64, QString> s_texte;
    const TDateTime zeit = aMinuten == 0 ? aWert : ZeitPlusMinuten(aWert, aMinuten);
    // The key is milliseconds since midnight, so the date part plays no role: 08:30 on any day
    // gives 30600000 and one shared text.
    const int ms = DateTimeToTimeMs(zeit);
    return Gemerkt(s_texte, ms, [ms] { return GermanFormat::formatTimeShort(QTime::fromMSecsSinceStartOfDay(ms)); });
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

// Later inserts of a text overwrite earlier ones. For example, if bars 2 and 5 have equal texts, 5
// goes in first and 2 replaces it, so the lookup gives 2.
TLeistenNachText::TLeistenNachText() {
    // From the last bar on: of equal texts the first one stays, as a search from the start finds it.
    for (int l = Planung->PpAnzLeisten; l >= 1; --l)
        m_leisten.insert(LeisteText(l), l);
}

// The cache is per instance; on a miss, whatever the teachers' copy returns is stored, so each
// short form is looked up once.
QString TLangformen::operator()(const QString& aKurzform) {
    if (const auto it = m_namen.constFind(aKurzform); it != m_namen.cend())
        return *it;
    return *m_namen.insert(aKurzform, Planung->PpLehrerKopie.KurzformZuLangform(aKurzform));
}

} // namespace drucklisten
