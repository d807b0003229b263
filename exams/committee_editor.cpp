/*
 * Backs the board editor window that assigns teachers to boards per subject and class. Oeffnen
 * saves the board table, builds the subject-class pairs from the examinees and builds the rows of
 * the chosen pair. The window edits the teacher lists of the rows, which are copies. Every step
 * that rebuilds rows or renumbers boards first writes them back with Zurueckschreiben. Uebernehmen
 * carries changed teachers into the bars' slots through m_herkunft, which maps each current board
 * to its position at opening; Verwerfen restores the saved table instead.
 */
#include "exams/committee_editor.h"

#include "exams/board_commands.h"
#include "exams/board_terms.h"
#include "exams/plan_lookups.h"
#include "exams/plan_texts.h"
#include "exams/planning_memory.h"
#include "foundation/core/dialogs.h"
#include "foundation/text/exchange_sort.h"

#include <utility>

TFpaVerwaltung::TFpaVerwaltung() : m_gesichert(std::make_unique<tArrSePpFpa>()) {}

TFpaVerwaltung::~TFpaVerwaltung() = default;

void TFpaVerwaltung::Oeffnen(const QString& aFach, const QString& aKlasse) {
    const tPlanungSpeicher& p = *Planung;
    *m_gesichert = p.PpFpa;
    m_gesichertAnz = p.PpAnzFpa;
    // m_herkunft[k] is the number board k had at opening, or 0 for a board added since; it is
    // indexed from 1 like PpFpa.
    m_herkunft.assign(MaxPpFpa + 1, 0);
    for (int k = 1; k <= p.PpAnzFpa; ++k)
        m_herkunft[k] = k;
    m_fach = aFach;
    m_klasse = aKlasse;
    m_aktKommission = 0;
    m_nurFachKlasse = true;
    m_nurFachlehrer = true;

    m_paare.clear();
    for (int e = 1; e <= p.PpAnzPrueflinge; ++e) {
        const QString klasse = p.PpPrueflinge[e].Klasse.toString();
        // Examinees without a class are left out of the pairs.
        if (klasse.isEmpty())
            continue;
        for (int k = PlanFachVon; k <= PlanFachBis; ++k) {
            const QString fach = PruefungsfachText(e, k);
            if (fach.isEmpty())
                continue;
            bool gefunden = false;
            for (Paar& paar : m_paare) {
                if (paar.Fach == fach && paar.Klasse == klasse) {
                    ++paar.AnzSchueler;
                    gefunden = true;
                    break;
                }
            }
            // One count per examinee subject, so a student with the same subject at two positions
            // counts twice. Pairs beyond MaxPaare are dropped without a message.
            if (!gefunden && int(m_paare.size()) < MaxPaare)
                m_paare.push_back({fach, klasse, 1});
        }
    }
    const auto schluessel = [](const Paar& a) { return a.Fach + QLatin1Char(' ') + a.Klasse; };
    // Sorted by the text "subject class", compared case-sensitively; this is the same text that
    // PaarText shows and PaarWaehlen matches.
    ExchangeSortArray(m_paare, 0, int(m_paare.size()) - 1, [&](const Paar& a, const Paar& b) {
        return QString::compare(schluessel(a), schluessel(b), Qt::CaseSensitive) > 0;
    });
    // Only an empty requested subject falls back to the first pair. A given pair that no examinee
    // has stays current and may show no rows.
    if (AktPaar() == 0 && !m_paare.empty() && aFach.isEmpty()) {
        m_fach = m_paare.front().Fach;
        m_klasse = m_paare.front().Klasse;
    }
    Aktualisieren();
}

int TFpaVerwaltung::AktPaar() const {
    // Returns the 1-based position in m_paare, or 0 when the current pair is not among them.
    for (int i = 0; i < int(m_paare.size()); ++i)
        if (m_paare[i].Fach == m_fach && m_paare[i].Klasse == m_klasse)
            return i + 1;
    return 0;
}

QString TFpaVerwaltung::PaarText() const {
    return m_fach + QLatin1Char(' ') + m_klasse;
}

int TFpaVerwaltung::PaarAnzahl() const {
    const int i = AktPaar();
    return i > 0 ? m_paare[i - 1].AnzSchueler : 0;
}

int TFpaVerwaltung::AktZeile() const {
    // Returns 0 when no board is current or when the current one is filtered out of the rows.
    for (int i = 0; i < int(m_zeilen.size()); ++i)
        if (m_aktKommission != 0 && m_zeilen[i].Nr == m_aktKommission)
            return i + 1;
    return 0;
}

void TFpaVerwaltung::NurFachlehrerSetzen(bool aAn) {
    m_nurFachlehrer = aAn;
    LehrerAktualisieren();
}

void TFpaVerwaltung::NurFachKlasseSetzen(bool aAn) {
    // Rows are written back before the filter changes, because Aktualisieren rebuilds them from
    // Planung.
    Zurueckschreiben();
    m_nurFachKlasse = aAn;
    Aktualisieren();
}

void TFpaVerwaltung::Aktualisieren() {
    const tPlanungSpeicher& p = *Planung;
    m_zeilen.clear();
    for (int k = 1; k <= p.PpAnzFpa; ++k) {
        const tRecSePpFpa& fpa = p.PpFpa[k];
        // With the filter on, only boards of exactly the current subject and class become rows.
        if (m_nurFachKlasse && (fpa.Fach != m_fach || fpa.Klasse != m_klasse))
            continue;
        m_zeilen.push_back({k, fpa.Fach, fpa.Klasse, fpa.Lehrer});
    }
    LehrerAktualisieren();
}

void TFpaVerwaltung::LehrerAktualisieren() {
    const TClassLehrer& kopie = Planung->PpLehrerKopie;
    m_lehrer.clear();
    for (int l = 1; l <= kopie.AnzLehrer && l <= MaxPpLehrer; ++l) {
        bool zeigen = !m_nurFachlehrer;
        // A teacher is shown when any of his ten subjects equals the current subject, ignoring
        // case; with the filter off, every teacher of the copy up to MaxPpLehrer is shown.
        for (int f = 1; f <= 10 && !zeigen; ++f)
            zeigen = QString::compare((*kopie.Lehrer)[l].lFach[f].toString(), m_fach, Qt::CaseInsensitive) == 0;
        if (zeigen)
            m_lehrer.push_back(l);
    }
}

void TFpaVerwaltung::Zurueckschreiben() {
    tPlanungSpeicher& p = *Planung;
    // Rows whose number lies outside 1..PpAnzFpa are skipped.
    for (const Zeile& z : m_zeilen)
        if (z.Nr >= 1 && z.Nr <= p.PpAnzFpa)
            p.PpFpa[z.Nr].Lehrer = z.Lehrer;
}

void TFpaVerwaltung::PaarSetzen(const QString& aFach, const QString& aKlasse) {
    Zurueckschreiben();
    m_fach = aFach;
    m_klasse = aKlasse;
    m_aktKommission = 0;
    Aktualisieren();
}

bool TFpaVerwaltung::PaarWechseln(int aSchritt) {
    const int neu = AktPaar() + aSchritt;
    if (neu < 1 || neu > int(m_paare.size()))
        return false;
    PaarSetzen(m_paare[neu - 1].Fach, m_paare[neu - 1].Klasse);
    return true;
}

bool TFpaVerwaltung::PaarWaehlen(const QString& aText) {
    for (const Paar& paar : m_paare) {
        if (paar.Fach + QLatin1Char(' ') + paar.Klasse == aText) {
            PaarSetzen(paar.Fach, paar.Klasse);
            return true;
        }
    }
    return false;
}

TFpaVerwaltung::Zeile* TFpaVerwaltung::ZeileBei(int aZeile) {
    return aZeile >= 1 && aZeile <= int(m_zeilen.size()) ? &m_zeilen[aZeile - 1] : nullptr;
}

void TFpaVerwaltung::ZeileAnklicken(int aZeile) {
    const Zeile* z = ZeileBei(aZeile);
    if (!z)
        return;
    m_aktKommission = z->Nr;
    if (z->Fach != m_fach || z->Klasse != m_klasse) {
        // The rows stay as they are; only the pair and the teachers follow.
        m_fach = z->Fach;
        m_klasse = z->Klasse;
        LehrerAktualisieren();
    }
}

bool TFpaVerwaltung::AblageErlaubt(int aZeile, int aPlatz) const {
    if (aZeile < 1 || aZeile > int(m_zeilen.size()))
        return false;
    // Places 1 and 3 to 6 take teachers; place 2, the examiner, is never a target here. Only rows
    // of the current subject accept drops.
    return (aPlatz == 1 || (aPlatz >= 3 && aPlatz <= 6)) && m_zeilen[aZeile - 1].Fach == m_fach;
}

bool TFpaVerwaltung::LehrerAblegen(const QString& aKurzform, int aZeile, int aPlatz) {
    if (!AblageErlaubt(aZeile, aPlatz))
        return false;
    ZeileBei(aZeile)->Lehrer[aPlatz] = aKurzform;
    return true;
}

bool TFpaVerwaltung::PlatzAblegen(int aQuellZeile, int aQuellPlatz, int aZeile, int aPlatz) {
    Zeile* quelle = ZeileBei(aQuellZeile);
    if (!quelle || aQuellPlatz < 1 || aQuellPlatz > 6 || !AblageErlaubt(aZeile, aPlatz) ||
        (aQuellZeile == aZeile && aQuellPlatz == aPlatz))
        return false;
    Zeile* ziel = ZeileBei(aZeile);
    // Dragging from place 3 of row 1 to place 4 of row 2 exchanges the two teachers; dragging from
    // place 2 copies the examiner into the target.
    const StrKurzLe frueher = ziel->Lehrer[aPlatz];
    ziel->Lehrer[aPlatz] = quelle->Lehrer[aQuellPlatz];
    // The examiner stays where he is; any other place takes the target's teacher.
    if (aQuellPlatz != 2)
        quelle->Lehrer[aQuellPlatz] = frueher;
    return true;
}

bool TFpaVerwaltung::PlatzLeeren(int aZeile, int aPlatz) {
    Zeile* z = ZeileBei(aZeile);
    if (!z || !(aPlatz == 1 || (aPlatz >= 3 && aPlatz <= 6)))
        return false;
    z->Lehrer[aPlatz].clear();
    return true;
}

bool TFpaVerwaltung::NeuerFpa() {
    if (m_fach.isEmpty() || m_klasse.isEmpty())
        return false;
    tPlanungSpeicher& p = *Planung;
    if (p.PpAnzFpa >= MaxPpFpa) {
        DialogFacility::instance().message(MessageKind::Warning,
                                           QStringLiteral("Es sind bereits ") + QString::number(MaxPpFpa) +
                                               QLatin1Char(' ') + BegriffeLang + QStringLiteral(" vorhanden."),
                                           mbOK);
        return false;
    }
    Zurueckschreiben();
    tRecSePpFpa& neu = p.PpFpa[++p.PpAnzFpa];
    KommissionLeeren(neu);
    neu.Fach = m_fach;
    neu.Klasse = m_klasse;
    // Place 2 takes the teacher of this subject in this class, cut to five characters.
    neu.Lehrer[2] = FachlehrerSuchen(m_klasse, m_fach).left(5);
    // 0 marks the board as new, so Uebernehmen has no saved board to match slots against.
    m_herkunft[p.PpAnzFpa] = 0;
    m_aktKommission = p.PpAnzFpa;
    Aktualisieren();
    return true;
}

bool TFpaVerwaltung::FpaLoeschen(int aZeile) {
    const Zeile* z = ZeileBei(aZeile);
    tPlanungSpeicher& p = *Planung;
    if (!z || z->Nr < 1 || z->Nr > p.PpAnzFpa)
        return false;
    const int nr = z->Nr;
    if (KommissionInGebrauchMelden(nr))
        return false;
    Zurueckschreiben();
    // The origins shift with the boards, so each one still points at its board's saved position.
    for (int k = nr; k < p.PpAnzFpa; ++k) {
        p.PpFpa[k] = p.PpFpa[k + 1];
        m_herkunft[k] = m_herkunft[k + 1];
    }
    KommissionLeeren(p.PpFpa[p.PpAnzFpa]);
    m_herkunft[p.PpAnzFpa] = 0;
    --p.PpAnzFpa;
    m_aktKommission = 0;
    Aktualisieren();
    return true;
}

void TFpaVerwaltung::Uebernehmen() {
    Zurueckschreiben();
    tPlanungSpeicher& p = *Planung;
    for (int k = 1; k <= p.PpAnzFpa; ++k) {
        const int herkunft = m_herkunft[k];
        // Boards added in the editor, with origin 0, are skipped, as are origins beyond the saved
        // count.
        if (herkunft < 1 || herkunft > m_gesichertAnz)
            continue;
        const tRecSePpFpa& alt = (*m_gesichert)[herkunft];
        const QString altText = KommissionText(alt.Lehrer);
        if (KommissionText(p.PpFpa[k].Lehrer) == altText)
            continue;
        for (int a = 1; a <= p.PpAnzLeisten; ++a) {
            for (int n = 1; n <= MaxLeistenPruefungen; ++n) {
                tRecPpPruefung& pr = p.PpLeisten[a].Pruefung[n];
                // Each slot that carried the board's old teachers under its old subject takes the
                // new teacher list.
                if (KommissionText(pr.Lehrer) == altText && pr.Fach.toString() == alt.Fach)
                    pr.Lehrer = p.PpFpa[k].Lehrer;
            }
        }
    }
}

void TFpaVerwaltung::Verwerfen() {
    // Restores the table and count saved by Oeffnen; the bars' slots are not touched, since only
    // Uebernehmen changes them.
    Planung->PpFpa = *m_gesichert;
    Planung->PpAnzFpa = m_gesichertAnz;
}
