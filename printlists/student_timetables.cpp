/*
 * Reads and writes the timetable print settings and prints chosen students' weekly plans.
 * TPlanKursIndex maps each course to its plan entries and gathers one student's entries.
 * TPlanBelegung lays them into day and row slots, detects clashes and yields the cell texts.
 * TStundenplanDruck::BerichtEinrichten checks the template and installs Bauen, which selects the
 * students, asks once about each clash, then lays out the pages. The index holds a reference to
 * the plan, and each week holds pointers into it, so the plan must stay unchanged while they are
 * in use.
 */
#include "printlists/student_timetables.h"

#include "foundation/core/dialogs.h"
#include "foundation/files/mem_ini.h"
#include "printlists/report/band_growth.h"
#include "printlists/report/builder.h"
#include "printlists/report/report.h"
#include "printlists/report_header.h"

#include <QSet>

#include <algorithm>
#include <utility>
#include <vector>

namespace drucklisten {

namespace {

const QString kPlanRandLinks = QStringLiteral("RandLinks");
const QString kPlanGueltigAb = QStringLiteral("GültigAb");
const QString kPlanVonSt = QStringLiteral("StundenVonSt");
const QString kPlanBisSt = QStringLiteral("StundenBisSt");

// Each of these is looked up by BerichtEinrichten, so a template lacking one fails before any
// build.
const char* const kPlanObjekte[] = {"MasterData1",       "DetailData1",   "MemoKopfTutor", "MemoSchuelername",
                                    "MemoKlassenlehrer", "MemoGueltigAb", "MemoStunde"};

// ("MemoKurs", 3) gives "MemoKurs3".
QString PlanTagMemo(const char* aArt, int aTag) {
    return QString::fromLatin1(aArt) + QString::number(aTag);
}

} // namespace

// Any mode other than StundenplanGesamt, including unknown values, gets the single-plan template.
const QString& StundenplanVorlage(int aModus) {
    return aModus == StundenplanGesamt ? kStundenplanGesamtVorlage : kStundenplanEinzelVorlage;
}

TPlanDruckEinstellungen PlanDruckEinstellungenLesen(const TMemIniFile& aIni) {
    // Missing keys fall back to the struct's defaults: 0, an empty date, rows 2 to 11.
    const TPlanDruckEinstellungen standard;
    TPlanDruckEinstellungen e;
    e.RandLinks = aIni.ReadInteger(kStundenplanSektion, kPlanRandLinks, standard.RandLinks);
    e.GueltigAb = aIni.ReadString(kStundenplanSektion, kPlanGueltigAb, standard.GueltigAb);
    e.StundenVonSt = aIni.ReadInteger(kStundenplanSektion, kPlanVonSt, standard.StundenVonSt);
    e.StundenBisSt = aIni.ReadInteger(kStundenplanSektion, kPlanBisSt, standard.StundenBisSt);
    return e;
}

void PlanDruckEinstellungenSchreiben(TMemIniFile& aIni, const TPlanDruckEinstellungen& aEinstellungen) {
    aIni.WriteInteger(kStundenplanSektion, kPlanRandLinks, aEinstellungen.RandLinks);
    aIni.WriteString(kStundenplanSektion, kPlanGueltigAb, aEinstellungen.GueltigAb);
    aIni.WriteInteger(kStundenplanSektion, kPlanVonSt, aEinstellungen.StundenVonSt);
    aIni.WriteInteger(kStundenplanSektion, kPlanBisSt, aEinstellungen.StundenBisSt);
}

std::vector<tRecPlanEintrag> DruckPlanLesen(const TMemIniFile& aIni) {
    // Entries with an empty course, or with a day or row PlanPlatzGueltig rejects, never reach the
    // index or the slots.
    return PlanEintraegeLesen(
        aIni, [](const tRecPlanEintrag& e) { return !e.Kurs.isEmpty() && PlanPlatzGueltig(e.Tag, e.Stunde); });
}

void SchuelerAnbieten(const TClassSchueler& aSchueler, const QString& aVorwahl, TStringList& aAngeboten,
                      TStringList& aGewaehlt) {
    for (int i = 1; i <= aSchueler.AnzSchueler; ++i) {
        const QString name = aSchueler.Name(i);
        // The comparison is exact and case-sensitive; several students with the same name as
        // aVorwahl are all chosen.
        if (name == aVorwahl)
            aGewaehlt.Add(name);
        else
            aAngeboten.Add(name);
    }
}

TPlanKursIndex::TPlanKursIndex(const std::vector<tRecPlanEintrag>& aPlan) : m_plan(aPlan) {
    // Indices are added in plan order, so each course's list is ascending.
    for (int n = 0; n < int(aPlan.size()); ++n)
        m_kurse[aPlan[size_t(n)].Kurs].push_back(n);
}

std::vector<const tRecPlanEintrag*> TPlanKursIndex::SchuelerEintraege(const tRecSeSchueler& aSchueler) const {
    std::vector<int> nummern;
    // The 15 course slots are numbered 1..15, so 16 places are always enough.
    std::array<QString, 16> kurse; // the few courses of a student: a list is quicker than a set
    int anzahl = 0;
    for (int l = 1; l <= 15; ++l) {
        const QString kurs = aSchueler.sKurs[l].toString();
        // A course standing in two slots is taken once, so its entries are not added twice.
        if (kurs.isEmpty() || std::find(kurse.begin(), kurse.begin() + anzahl, kurs) != kurse.begin() + anzahl)
            continue;
        kurse[size_t(anzahl++)] = kurs;
        const auto it = m_kurse.constFind(kurs);
        if (it != m_kurse.cend())
            nummern.insert(nummern.end(), it->begin(), it->end());
    }
    // Sorting merges the per-course lists back into plan order: course A at {0, 4} and B at {2}
    // give 0, 2, 4.
    std::sort(nummern.begin(), nummern.end());
    std::vector<const tRecPlanEintrag*> eintraege;
    eintraege.reserve(nummern.size());
    // Pointers into m_plan stay valid only while the plan vector is unchanged.
    for (int n : nummern)
        eintraege.push_back(&m_plan[size_t(n)]);
    return eintraege;
}

TPlanBelegung::TPlanBelegung(std::vector<const tRecPlanEintrag*> aEintraege) : m_eintraege(std::move(aEintraege)) {
    for (int i = 0; i < int(m_eintraege.size()); ++i) {
        const tRecPlanEintrag* e = m_eintraege[size_t(i)];
        // An invalid day or row would index outside m_plaetze.
        if (!PlanPlatzGueltig(e->Tag, e->Stunde))
            continue;
        Platz& p = m_plaetze[size_t(e->Tag - 1)][size_t(e->Stunde - 1)];
        // min(Anzahl, 1) puts the first entry into place 0 and every later one into place 1, so a
        // third overwrites the second while Anzahl still counts all of them.
        p.Eintrag[size_t(std::min(p.Anzahl, 1))] = i;
        ++p.Anzahl;
    }
}

bool TPlanBelegung::Doppelbelegung() const {
    for (int t = 1; t <= PlanTage; ++t) {
        for (int z = 1; z <= PlanStunden; ++z) {
            // Weeks 1 and 2 sum to 3 and share the slot without a clash; 1 and 1 sum to 2 and
            // clash.
            const Platz& p = platz(t, z);
            // A third entry always counts: its slot prints only two of them.
            if (p.Anzahl > 2 ||
                (p.Anzahl == 2 &&
                 m_eintraege[size_t(p.Eintrag[0])]->Woche + m_eintraege[size_t(p.Eintrag[1])]->Woche != 3))
                return true;
        }
    }
    return false;
}

TPlanZelle TPlanBelegung::Zelle(int aTag, int aZeile) const {
    // Rows and days outside the week print as an empty cell.
    if (!PlanPlatzGueltig(aTag, aZeile))
        return {};
    const Platz& p = platz(aTag, aZeile);
    if (p.Anzahl == 0)
        return {};
    const tRecPlanEintrag* a = m_eintraege[size_t(p.Eintrag[0])];
    if (p.Anzahl == 1)
        return {a->Kurs, a->Lehrer, a->Raum};
    const tRecPlanEintrag* b = m_eintraege[size_t(p.Eintrag[1])];
    // With equal weeks the order of placement, which is plan order, stays.
    if (b->Woche < a->Woche)
        std::swap(a, b);
    const QString und = QStringLiteral(", ");
    return {a->Kurs + und + b->Kurs, a->Lehrer + und + b->Lehrer, a->Raum + und + b->Raum};
}

void TStundenplanDruck::BerichtEinrichten(report::Report& aReport, int aJahrgang) {
    // The results are ignored: only the throw on a missing object matters here.
    for (const char* name : kPlanObjekte)
        ReportObjektSuchen(&aReport, QString::fromLatin1(name));
    for (int d = 1; d <= PlanTage; ++d) {
        for (const char* art : {"MemoKurs", "MemoLehrer", "MemoRaum"})
            ReportMemoSuchen(&aReport, PlanTagMemo(art, d));
    }
    // With a report given, ReportMemoSuchen throws rather than returning null, so the call chain
    // is sound.
    ReportMemoSuchen(&aReport, QStringLiteral("MemoKopfTutor"))->setText(QStringLiteral("Klasse:"));
    // An empty title leaves the template's designed title in place.
    ReportKopfFuellen(&aReport, {}, aJahrgang);
    ReportMemoSuchen(&aReport, QStringLiteral("MemoGueltigAb"))->setText(Einstellungen.GueltigAb);
    // With position 0, objects at left 0 or less do not move.
    if (Einstellungen.RandLinks != 0) {
        for (const char* band : {"MasterData1", "DetailData1"})
            BandObjekteVerschieben(ReportBandSuchen(&aReport, QString::fromLatin1(band)), Einstellungen.RandLinks, 0);
    }
    // The handler captures this, so the print object must outlive every build of the report.
    aReport.onBuild = [this](report::Builder& b) { Bauen(b); };
}

bool TStundenplanDruck::KlassenFolgenAufeinander(const std::vector<int>& aSchueler) const {
    // Each change of class records the class just left; meeting a recorded class again means it
    // came back. 5a, 5a, 5b gives true; 5a, 5b, 5a gives false at the third student. An empty list
    // gives true.
    QSet<QString> vorbei; // classes that another one followed
    QString letzte;
    for (size_t i = 0; i < aSchueler.size(); ++i) {
        const QString klasse = (*Schueler.Schueler)[aSchueler[i]].sKlasse.toString();
        // Students of the same class in a row need no further check.
        if (i > 0 && klasse == letzte)
            continue;
        if (vorbei.contains(klasse))
            return false;
        if (i > 0)
            vorbei.insert(letzte);
        letzte = klasse;
    }
    return true;
}

bool TStundenplanDruck::TrotzDoppelbelegungDrucken(int aSchueler) {
    // Answers are keyed by student index and kept across builds, so a new page set-up asks no one
    // again.
    const auto it = m_antworten.constFind(aSchueler);
    if (it != m_antworten.cend())
        return *it;
    // OK prints the student despite the clash; Cancel leaves them out.
    const bool drucken =
        MessageDlg(QStringLiteral("Schüler ") + Schueler.Name(aSchueler) + QStringLiteral(" mit Doppelbelegung!"),
                   MessageKind::Warning, mbOKCancel) == mrOk;
    m_antworten.insert(aSchueler, drucken);
    return drucken;
}

void TStundenplanDruck::Bauen(report::Builder& aBuilder) {
    report::Report* bericht = &aBuilder.report();
    report::Memo* name = ReportMemoSuchen(bericht, QStringLiteral("MemoSchuelername"));
    report::Memo* klasse = ReportMemoSuchen(bericht, QStringLiteral("MemoKlassenlehrer"));
    report::Memo* stunde = ReportMemoSuchen(bericht, QStringLiteral("MemoStunde"));
    report::Band* master = ReportBandSuchen(bericht, QStringLiteral("MasterData1"));
    report::Band* detail = ReportBandSuchen(bericht, QStringLiteral("DetailData1"));
    // Index 0 stays unused so that days 1..PlanTage index directly.
    std::array<std::array<report::Memo*, 3>, PlanTage + 1> tage{};
    for (int d = 1; d <= PlanTage; ++d)
        tage[size_t(d)] = {ReportMemoSuchen(bericht, PlanTagMemo("MemoKurs", d)),
                           ReportMemoSuchen(bericht, PlanTagMemo("MemoLehrer", d)),
                           ReportMemoSuchen(bericht, PlanTagMemo("MemoRaum", d))};
    int von = Einstellungen.StundenVonSt;
    int bis = Einstellungen.StundenBisSt;
    // A reversed range falls back to the single row 2: von 5 and bis 3 give rows 2 to 2.
    if (bis < von)
        von = bis = 2;
    // Rows beyond the week hold no lessons; only a hand-edited setting reaches them.
    von = std::clamp(von, 1, PlanStunden);
    // The clamps come after that fallback: bis 30 becomes PlanStunden.
    bis = std::clamp(bis, 1, PlanStunden);

    QSet<QString> gewaehlt;
    // Case-folding both sides makes the choice ignore case; every student whose name matches
    // prints, duplicates included.
    for (const QString& n : Gewaehlt)
        gewaehlt.insert(n.toCaseFolded());
    const TPlanKursIndex index(Plan);
    // The students that print, in print order, each asked about once before the first
    // page; the outline needs the whole order.
    // Each week is laid out once: the check before the first page and the page use it.
    std::vector<int> drucken;
    std::vector<TPlanBelegung> wochen;
    // drucken and wochen grow in step, so wochen[i] is the week of drucken[i].
    wochen.reserve(size_t(Gewaehlt.size()));
    for (int s = 1; s <= Schueler.AnzSchueler; ++s) {
        if (!gewaehlt.contains(Schueler.Name(s).toCaseFolded()))
            continue;
        TPlanBelegung woche(index.SchuelerEintraege((*Schueler.Schueler)[s]));
        // Only a student with a clash reaches the dialog.
        if (woche.Doppelbelegung() && !TrotzDoppelbelegungDrucken(s))
            continue;
        drucken.push_back(s);
        wochen.push_back(std::move(woche));
    }
    // The check needs the whole print order, so it runs only after every student has been chosen.
    const bool nachKlassen = KlassenFolgenAufeinander(drucken);
    int gedruckt = 0;
    for (size_t i = 0; i < drucken.size(); ++i) {
        const int s = drucken[i];
        const tRecSeSchueler& schueler = (*Schueler.Schueler)[s];
        const TPlanBelegung& woche = wochen[i];
        name->setText(Schueler.Name(s));
        klasse->setText(schueler.sKlasse.toString());
        // gedruckt equals i + 1, so in single mode every student after the first starts a new
        // page.
        if (++gedruckt > 1 && Modus == StundenplanEinzel)
            aBuilder.NewPage();
        // A plan never parts from its name nor splits between pages.
        report::ZusammenHalten(aBuilder, master->height + (bis - von + 1) * detail->height);
        if (nachKlassen) {
            // Grouped outline: the class at level 0 and the student under it at level 1.
            aBuilder.Gliederung(klasse->text(), 0);
            aBuilder.Gliederung(name->text(), 1);
        } else {
            aBuilder.Gliederung(name->text(), 0);
        }
        report::ZeileZeigen(aBuilder, *master);
        for (int k = von; k <= bis; ++k) {
            for (int d = 1; d <= PlanTage; ++d) {
                const TPlanZelle zelle = woche.Zelle(d, k);
                // Every day's memos are set for every row, so an empty slot clears the text left
                // from the row before.
                tage[size_t(d)][0]->setText(zelle.Kurs);
                tage[size_t(d)][1]->setText(zelle.Lehrer);
                tage[size_t(d)][2]->setText(zelle.Raum);
            }
            // The rows are stored lesson rows (lesson + 1), so row 2 prints "1" and row 1 prints
            // "0".
            stunde->setText(ZeilenNummer(k - 1));
            report::ZeileZeigen(aBuilder, *detail);
        }
    }
}

} // namespace drucklisten
