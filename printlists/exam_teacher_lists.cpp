/*
 * Lists each teacher's deployments from the loaded plan: examination places and supervisions.
 * PlListeAufbauen makes one entry per deployment and PlListeSortieren orders them by teacher, then
 * by start, before they fill TPlDruck::Eintraege. Each variant keeps its settings in one static
 * record, read from and written to its own ini section. BerichtEinrichten checks the template,
 * fills the notices and header, and installs Bauen. Bauen prints one row per entry: it fills the
 * teacher columns itself and takes the place texts from PlPlatzTexte, which makes each slot's
 * texts once.
 */
#include "printlists/exam_teacher_lists.h"

#include "exams/plan_times.h"
#include "exams/planning_memory.h"
#include "foundation/files/mem_ini.h"
#include "foundation/text/exchange_sort.h"
#include "printlists/exam_list_planning.h"
#include "printlists/report/band_growth.h"
#include "printlists/report/builder.h"
#include "printlists/report/report.h"
#include "printlists/report_header.h"

#include <QHash>
#include <QSet>

#include <deque>

namespace drucklisten {

namespace {

// Row memos each variant's template must have; variant 2 adds class and examinee.
const char* const kPlZeilenV1[] = {"MemoNr",  "MemoLehrer", "MemoFach", "MemoArt",
                                   "MemoTag", "MemoVon",    "MemoBis",  "MemoRaum"};
const char* const kPlZeilenV2[] = {"MemoNr",  "MemoLehrer", "MemoKlasse", "MemoFach", "MemoSchueler",
                                   "MemoArt", "MemoTag",    "MemoVon",    "MemoBis",  "MemoRaum"};

// The texts of a deployment's place: an examination's, the same for each of its
// teachers, or a supervision's.
struct PlPruefungTexte {
    QString Fach, Schueler, Klasse, Tag, Von, Bis, Raum;
};

// Whether the entry's place is one the plan has: a slot of a bar, or a supervision
// record. Another gives a row without place texts, never a read outside the plan.
bool PlPlatzImPlan(const tRecPlEintrag& aEintrag) {
    // Art 1 is an examination, checked as a slot of a bar by GueltigerPlatz. Any other Art reads
    // Leiste as a supervision number from 1 to MaxAufsichten.
    if (aEintrag.Art == 1)
        return GueltigerPlatz(aEintrag.Leiste, aEintrag.Pruefung);
    return aEintrag.Leiste >= 1 && aEintrag.Leiste <= MaxAufsichten;
}

// The place texts of the rows. An examination has a row for each of its teachers:
// its texts are made once and found by its place in the plan; subjects and classes
// recur on many rows, so the pages hold each text once.
class PlPlatzTexte {
public:
    // m_nummern is a flat table with one cell per bar and slot, all starting at -1. m_raeume holds
    // one null string per bar until that bar's room is first needed.
    PlPlatzTexte(const tPlanungSpeicher& aPlan, bool aV2)
        : m_plan(aPlan), m_v2(aV2), m_prueflinge(PrueflingIndex(aPlan.PpAnzPrueflinge, aPlan.PpPrueflinge)),
          m_nummern(size_t(MaxLeisten + 1) * size_t(MaxLeistenPruefungen + 1), -1), m_raeume(size_t(MaxLeisten + 1)) {}

    const PlPruefungTexte& Texte(const tRecPlEintrag& aEintrag) {
        // A shared empty record for entries outside the plan, so such a row prints its teacher
        // columns with empty place columns.
        static const PlPruefungTexte s_ohnePlatz;
        if (!PlPlatzImPlan(aEintrag))
            return s_ohnePlatz;
        if (aEintrag.Art != 1) {
            // Supervision texts are rebuilt on every call into one member, so the returned
            // reference holds only until the next supervision's call.
            m_aufsicht = AufsichtTexte(m_plan.PpAufsichten[aEintrag.Leiste]);
            return m_aufsicht;
        }
        // The cell is at bar × (MaxLeistenPruefungen + 1) + slot; with 20 slots per bar, bar 2
        // slot 3 is cell 45.
        int& nr = m_nummern[size_t(aEintrag.Leiste) * size_t(MaxLeistenPruefungen + 1) + size_t(aEintrag.Pruefung)];
        if (nr < 0) {
            nr = int(m_pruefungen.size());
            // A deque does not move its elements when one is added, so references handed out
            // earlier stay valid.
            m_pruefungen.push_back(PruefungTexte(aEintrag.Leiste, aEintrag.Pruefung));
        }
        return m_pruefungen[size_t(nr)];
    }

private:
    // Day and time texts come from caches already held once.
    PlPruefungTexte PruefungTexte(int aLeiste, int aPruefung) {
        const tRecPpLeiste& leiste = m_plan.PpLeisten[aLeiste];
        const tRecPpPruefung& slot = leiste.Pruefung[aPruefung];
        PlPruefungTexte t;
        t.Fach = slot.Fach.toString();
        t.Schueler = slot.Schueler;
        // The class is filled only when the examinee's name is in the index.
        if (const int pruefling = m_prueflinge.value(t.Schueler); pruefling > 0)
            t.Klasse = Einmal(m_plan.PpPrueflinge[pruefling].Klasse.toString());
        // Variant 1 has no class column, so the class is appended to the subject with a hyphen;
        // variant 2 shows it in its own column.
        if (!m_v2 && !t.Klasse.isEmpty())
            t.Fach += QLatin1Char('-') + t.Klasse;
        // Einmal returns the copy already held in the set, so rows with equal texts share one
        // string's data.
        t.Fach = Einmal(t.Fach);
        t.Tag = PpTagText(leiste.Datum);
        t.Von = PpZeitText(slot.Beginn);
        // The end time is the start plus the bar's examination minutes, DauerP.
        t.Bis = PpZeitText(slot.Beginn, leiste.DauerP);
        // A null string marks a room not made yet, so each bar's room text is made once.
        QString& raum = m_raeume[size_t(aLeiste)];
        if (raum.isNull())
            raum = leiste.Raum.toString();
        t.Raum = raum;
        return t;
    }
    // A supervision has day, times and room, but no subject, examinee or class.
    static PlPruefungTexte AufsichtTexte(const tRecSePpAufsicht& aAufsicht) {
        PlPruefungTexte t;
        t.Tag = PpTagText(aAufsicht.Datum);
        t.Von = PpZeitText(aAufsicht.ZeitVon);
        t.Bis = PpZeitText(aAufsicht.ZeitBis);
        t.Raum = aAufsicht.Raum;
        return t;
    }
    QString Einmal(const QString& aText) { return *m_texte.insert(aText); }

    const tPlanungSpeicher& m_plan;
    const bool m_v2;
    const QHash<QString, int> m_prueflinge;
    QSet<QString> m_texte;
    std::vector<int> m_nummern; // into m_pruefungen by bar and slot; -1: not made yet
    std::deque<PlPruefungTexte> m_pruefungen;
    std::vector<QString> m_raeume;
    PlPruefungTexte m_aufsicht;
};

// The row memos of a variant, looked up once; the rows only fill them.
struct PlZeilenMemos {
    // Examinee and class memos are looked up only for variant 2. For variant 1 they stay null, and
    // PlatzFuellen skips them.
    PlZeilenMemos(report::Report& aReport, bool aV2) {
        const auto memo = [&aReport](const char* aName) {
            return ReportMemoSuchen(&aReport, QString::fromLatin1(aName));
        };
        nr = memo("MemoNr");
        lehrer = memo("MemoLehrer");
        art = memo("MemoArt");
        tag = memo("MemoTag");
        von = memo("MemoVon");
        bis = memo("MemoBis");
        raum = memo("MemoRaum");
        fach = memo("MemoFach");
        schueler = aV2 ? memo("MemoSchueler") : nullptr;
        klasse = aV2 ? memo("MemoKlasse") : nullptr;
    }
    void PlatzFuellen(const PlPruefungTexte& t) const {
        tag->setText(t.Tag);
        von->setText(t.Von);
        bis->setText(t.Bis);
        raum->setText(t.Raum);
        fach->setText(t.Fach);
        if (schueler) {
            schueler->setText(t.Schueler);
            klasse->setText(t.Klasse);
        }
    }
    report::Memo* nr;
    report::Memo* lehrer;
    report::Memo* art;
    report::Memo* tag;
    report::Memo* von;
    report::Memo* bis;
    report::Memo* raum;
    report::Memo* fach;
    report::Memo* schueler;
    report::Memo* klasse;
};

} // namespace

// Two function statics, one per variant; any value but 2 shares variant 1's record.
tRecPlEinstellungen& PlEinstellungen(int aVariante) {
    static tRecPlEinstellungen v1;
    static tRecPlEinstellungen v2;
    return aVariante == 2 ? v2 : v1;
}

const QString& PlVorlage(int aVariante) {
    return aVariante == 2 ? kPlVorlageV2 : kPlVorlageV1;
}

const QString& PlSektion(int aVariante) {
    return aVariante == 2 ? kPlSektionV2 : kPlSektionV1;
}

void PlEinstellungenVorgabe(tRecPlEinstellungen& aWerte) {
    aWerte = tRecPlEinstellungen();
}

// Defaults first, then the notices and EineSeite, each read falling back to the value so far.
void PlEinstellungenLesen(const TMemIniFile& aIni, int aVariante, tRecPlEinstellungen& aWerte) {
    PlEinstellungenVorgabe(aWerte);
    const QString& s = PlSektion(aVariante);
    MitteilungenLesen(aIni, s, aWerte.Texte);
    aWerte.EineSeite = aIni.ReadBool(s, QStringLiteral("EineSeite"), aWerte.EineSeite);
}

// The section is erased first, so only the notices and EineSeite remain.
void PlEinstellungenSchreiben(TMemIniFile& aIni, int aVariante, const tRecPlEinstellungen& aWerte) {
    const QString& s = PlSektion(aVariante);
    aIni.EraseSection(s);
    MitteilungenSchreiben(aIni, s, aWerte.Texte);
    aIni.WriteBool(s, QStringLiteral("EineSeite"), aWerte.EineSeite);
}

// Both loops stop at the stored count or at the array's maximum, whichever is lower. Each entry
// records the teacher's position l and a start in seconds made from the deployment's day plus its
// start time.
std::vector<tRecPlEintrag> PlListeAufbauen() {
    const tPlanungSpeicher& p = *Planung;
    std::vector<tRecPlEintrag> liste;
    for (int l = 1; l <= p.PpLehrerKopie.AnzLehrer && l <= MaxPpLehrer; ++l) {
        const tRecPpLehrer& lehrer = p.PpLehrer[l];
        for (int n = 1; n <= lehrer.lAnzEinsatz && n <= MaxLehrerEinsaetze; ++n) {
            const tRecLehrerEinsatz& e = lehrer.lEinsatz[n];
            liste.push_back(
                {e.leArt, e.leLeiste, e.leZeit, e.leInd, l, ZeitSekunden(e.leDatum) + ZeitSekunden(e.leZeitVon)});
        }
    }
    return liste;
}

void PlListeSortieren(std::vector<tRecPlEintrag>& aListe) {
    // Sorts by teacher position, then by start within one teacher.
    ExchangeSortArray(aListe, 0, int(aListe.size()) - 1, [](const tRecPlEintrag& a, const tRecPlEintrag& b) {
        return a.Lehrer > b.Lehrer || (a.Lehrer == b.Lehrer && a.Start > b.Start);
    });
}

// Place 1 is named by federal state: 9 gives "FPL", 13 and 16 give "Vorsitz", any other state
// "Fachpr.leiter". Places 2 and 3 have fixed names, and every other place is "Beisitzer".
QString PlPlatzText(int aPlatz, int aBundesland) {
    switch (aPlatz) {
    case 1:
        if (aBundesland == 9)
            return QStringLiteral("FPL");
        if (aBundesland == 13 || aBundesland == 16)
            return QStringLiteral("Vorsitz");
        return QStringLiteral("Fachpr.leiter");
    case 2:
        return QStringLiteral("Prüfer");
    case 3:
        return QStringLiteral("Protokollant");
    default:
        return QStringLiteral("Beisitzer");
    }
}

// The lookups only check that the objects exist; their results are not kept.
void TPlDruck::BerichtEinrichten(report::Report& aReport) {
    for (const char* band : {"MasterDataTabelle", "MasterDataMitteilungUnten"})
        ReportBandSuchen(&aReport, QString::fromLatin1(band));
    if (Variante == 2) {
        for (const char* name : kPlZeilenV2)
            ReportMemoSuchen(&aReport, QString::fromLatin1(name));
    } else {
        for (const char* name : kPlZeilenV1)
            ReportMemoSuchen(&aReport, QString::fromLatin1(name));
    }
    m_mitteilungUnten = MitteilungenFuellen(aReport, Einstellungen.Texte);
    // The header's flag needs a loaded plan with a class level above 0; the null check comes
    // first.
    PruefungslisteKopfFuellen(&aReport, PpTitel(QStringLiteral("Prüfungsplan Lehrerliste")),
                              Planung && Planung->PpKlassenstufe > 0);
    aReport.onBuild = [this](report::Builder& b) { Bauen(b); };
}

// Bauen prints one row per entry; rows are numbered from 1 across the whole list, or per teacher
// when EineSeite is set.
void TPlDruck::Bauen(report::Builder& aBuilder) {
    report::Report& r = aBuilder.report();
    const tPlanungSpeicher& p = *Planung;
    const PlZeilenMemos memos(r, Variante == 2);
    PlPlatzTexte platzTexte(p, Variante == 2);
    report::Band* const zeile = ReportBandSuchen(&r, QStringLiteral("MasterDataTabelle"));
    int nr = 0;
    int vorigerLehrer = 0;
    QString lehrerName;
    for (const tRecPlEintrag& e : Eintraege) {
        // With EineSeite set, each new teacher starts a new page, except before the first row, and
        // numbering starts again at 1.
        if (Einstellungen.EineSeite && vorigerLehrer != 0 && e.Lehrer != vorigerLehrer) {
            aBuilder.NewPage();
            nr = 0;
        }
        // The long name is looked up only when the teacher changes, and again if the last lookup
        // gave a null string.
        if (e.Lehrer != vorigerLehrer || lehrerName.isNull())
            lehrerName = p.PpLehrerKopie.KurzformZuLangform(p.PpLehrer[e.Lehrer].lKurzform.toString());
        vorigerLehrer = e.Lehrer;
        memos.nr->setText(ZeilenNummer(++nr));
        memos.lehrer->setText(lehrerName);
        aBuilder.Gliederung(lehrerName);
        // Examination rows name the place by federal state; supervision places above 2 are marked
        // as reserve.
        if (e.Art == 1)
            memos.art->setText(PlPlatzText(e.Platz, Bundesland));
        else
            memos.art->setText(e.Platz > 2 ? QStringLiteral("Aufsicht (Res.)") : QStringLiteral("Aufsicht"));
        memos.PlatzFuellen(platzTexte.Texte(e));
        report::ZeileZeigen(aBuilder, *zeile);
    }
    // The bottom notice is shown once, after all rows.
    MitteilungUntenZeigen(aBuilder, m_mitteilungUnten);
}

} // namespace drucklisten
