/*
 * Keeps its own copy of the students' course assignments for an automatic that gives students
 * courses in their chosen subjects. When it gives a course, the student's other open choices must
 * stay distributable over the free rails, and the student counts and their spread are tracked for
 * each subject. Aufbauen must succeed first: it fixes the rail range, copies the students'
 * subjects and courses from Blockung, and derives course rails, subject rail slots and partners,
 * choice positions, rail occupation, course counts and spreads. Every later change goes through
 * SaKursSetzen, which keeps these current and marks the student's cached options stale; SaMoeglich
 * rebuilds the options lazily. SaSchuelerUebernehmen writes the assignments back into the working
 * distribution.
 */
#include "blocking/student_automatic.h"

#include "blocking/assignment_search.h"
#include "blocking/engine_lookups.h"
#include "foundation/core/dialogs.h"
#include "foundation/files/mem_ini.h"
#include "foundation/text/exchange_sort.h"

#include <algorithm>
#include <bit>

namespace {

// Every setting of this class is read from and written to this section of the settings file.
const QString kAbschnitt = QStringLiteral("Schülerautomatik");

} // namespace

// ---- the score ------------------------------------------------------------------------

tSaBewertung tSaBewertung::Anfang() {
    // The start score is 1000 · 10^MaxStellen, which exceeds anything AusZiffern can build (at
    // most MaxStellen nines).
    tSaBewertung b;
    std::uint64_t stelle = 1;
    for (int i = 0; i < MaxStellen; ++i)
        stelle *= 10;
    b.m_wert = 1000 * stelle;
    return b;
}

tSaBewertung tSaBewertung::AusZiffern(const int* ziffern, int anzahl) {
    tSaBewertung b;
    for (int i = 0; i < MaxStellen; ++i)
        b.m_wert = b.m_wert * 10 + std::uint64_t(i < anzahl ? ziffern[i] : 0);
    return b;
}

QString tSaBewertung::Text() const {
    if (*this == Anfang())
        return QStringLiteral("1000");
    // The value is printed as the digits after "0.0". It is padded to MaxStellen digits so that
    // leading zeros survive, then its trailing zeros are dropped. Example: if MaxStellen were 4,
    // 9300 would give "0.093", and 0 would give "0.0".
    QString ziffern = QString::number(m_wert).rightJustified(MaxStellen, QLatin1Char('0'));
    while (ziffern.endsWith(QLatin1Char('0')))
        ziffern.chop(1);
    return QStringLiteral("0.0") + ziffern;
}

void tSaBewertung::Haeufigkeiten(int (&haeufigkeit)[10]) const {
    std::fill(std::begin(haeufigkeit), std::end(haeufigkeit), 0);
    // The start score counts as one nine more than any built score can hold.
    if (*this == Anfang()) {
        haeufigkeit[9] = MaxStellen + 1;
        return;
    }
    std::uint64_t wert = m_wert;
    // Digits are taken from the least significant end; zeros are not counted, so their entry is
    // cleared afterwards.
    for (int i = 0; i < MaxStellen; ++i, wert /= 10)
        ++haeufigkeit[wert % 10];
    haeufigkeit[0] = 0;
}

// ---- construction and settings ----------------------------------------------------------

TSchuelerAutomatik::TSchuelerAutomatik(int aKursSchuelerMax)
    : m_kursSchuelerMax(aKursSchuelerMax), m_schuelerDaten(std::make_unique<OneBased<tSaSchueler, MaxBlockSchueler>>()),
      m_schueler(*m_schuelerDaten),
      m_wahlPositionDaten(std::make_unique<OneBased<OneBased<std::int8_t, MaxBlockFaecher>, MaxBlockSchueler>>()),
      m_wahlPosition(*m_wahlPositionDaten),
      m_schienenBelegungDaten(std::make_unique<OneBased<OneBased<std::int8_t, MaxBlockSchienen>, MaxBlockSchueler>>()),
      m_schienenBelegung(*m_schienenBelegungDaten) {
    const tBlockungZustand& z = *Blockung;
    // The counts are clamped to the array sizes, so every loop over them stays inside the tables.
    m_anzSchueler = std::clamp(z.AnzBlockSchueler, 0, MaxBlockSchueler);
    m_anzFaecher = std::clamp(z.AnzBlockFaecher, 0, MaxBlockFaecher);
    m_anzKurse = std::clamp(z.AnzBlockKurse, 0, MaxBlockKurse);
    // Every subject and every student starts selected, entries beyond the loaded counts included.
    for (int f = 1; f <= MaxBlockFaecher; ++f)
        FachGewaehlt[f] = true;
    for (int s = 1; s <= MaxBlockSchueler; ++s)
        SchuelerGewaehlt[s] = true;
    // There is one cache entry per student plus index 0, so student numbers index the vector
    // directly. Entries start empty and are created on first read.
    m_moeglich.resize(std::size_t(m_anzSchueler) + 1);
}

TSchuelerAutomatik::~TSchuelerAutomatik() = default;

void TSchuelerAutomatik::SchuelerautomatikEinstellungenLesen(const TMemIniFile& aIni) {
    OhneFreiraum = aIni.ReadBool(kAbschnitt, QStringLiteral("OhneFreiraum"), false);
    Veraendern = aIni.ReadBool(kAbschnitt, QStringLiteral("Verändern"), false);
    // Only loaded subjects are read. A key missing from the file leaves the subject selected, and
    // the keys use subject numbers.
    for (int f = 1; f <= m_anzFaecher; ++f)
        FachGewaehlt[f] = aIni.ReadBool(kAbschnitt, QStringLiteral("FaWahl%1").arg(f), true);
}

void TSchuelerAutomatik::SchuelerautomatikEinstellungenSchreiben(TMemIniFile& aIni) const {
    aIni.WriteBool(kAbschnitt, QStringLiteral("OhneFreiraum"), OhneFreiraum);
    aIni.WriteBool(kAbschnitt, QStringLiteral("Verändern"), Veraendern);
    for (int f = 1; f <= m_anzFaecher; ++f)
        aIni.WriteBool(kAbschnitt, QStringLiteral("FaWahl%1").arg(f), FachGewaehlt[f]);
}

int TSchuelerAutomatik::SchuelerGewaehltAnzahl() const {
    int n = 0;
    for (int s = 1; s <= m_anzSchueler; ++s)
        n += SchuelerGewaehlt[s] ? 1 : 0;
    return n;
}

int TSchuelerAutomatik::FaecherMitKursenGewaehlt() const {
    int n = 0;
    for (int f = 1; f <= m_anzFaecher; ++f)
        n += Blockung->BlockFaecher[f].bfKursanzahl > 0 && FachGewaehlt[f] ? 1 : 0;
    return n;
}

int TSchuelerAutomatik::FaecherMitKursen() const {
    int n = 0;
    for (int f = 1; f <= m_anzFaecher; ++f)
        n += Blockung->BlockFaecher[f].bfKursanzahl > 0 ? 1 : 0;
    return n;
}

// ---- building the tables ----------------------------------------------------------------

bool TSchuelerAutomatik::SaSchienenbereichSetzen() {
    const tBlockungZustand& z = *Blockung;
    // The range always starts at rail 1 and ends at the last displayed rail that holds a course;
    // empty rails in between stay in the range. The result is false when no displayed rail holds a
    // course.
    SaErsteSchiene = 1;
    SaLetzteSchiene = 0;
    for (int n = 1; n <= z.BlockungAnzeigeSchienen; ++n) {
        if (z.VertSchienen[n].vsKursanzahl > 0)
            SaLetzteSchiene = n;
    }
    return SaLetzteSchiene > 0;
}

void TSchuelerAutomatik::SaSchuelerLaden() {
    const tBlockungZustand& z = *Blockung;
    // The rails of every course, as the engine's recomputation left them.
    for (int k = 1; k <= MaxBlockKurse; ++k) {
        m_kursSchienen[k] = 0;
        m_kursSchienenanzahl[k] = 0;
        // Courses beyond the loaded count keep no rails, so they never occupy one.
        if (k > m_anzKurse)
            continue;
        const tVertKurs& vk = z.VertKurse[k];
        const int anzahl = std::clamp(vk.vkSchienenanzahl, 0, 3);
        m_kursSchienenanzahl[k] = std::int8_t(anzahl);
        for (int l = 1; l <= anzahl; ++l) {
            const int n = vk.vkSchiene[l];
            m_kursSchiene[k][l] = std::int8_t(n);
            // The bit mask leaves out rail numbers outside 1..20 while the list keeps them; users
            // of the list check the range again.
            if (n >= 1 && n <= MaxBlockSchienen)
                m_kursSchienen[k] |= SchienenBit(n);
        }
    }
    for (int s = 1; s <= m_anzSchueler; ++s) {
        tSaSchueler& sa = m_schueler[s];
        for (int l = 1; l <= MaxFachwahlen; ++l) {
            sa.Fach[l] = z.BlockSchueler[s].bsFach[l];
            const int k = z.VertSchueler[s].vwKurs[l];
            // A course number outside the loaded courses is read as no course.
            sa.Kurs[l] = k >= 1 && k <= m_anzKurse ? k : 0;
        }
    }
    // SaFaecherAufbauen later computes spreads from these counts, so they must exist first.
    SaKursSchuelerZaehlen();
    SaSchienenBelegungBerechnen(1, m_anzSchueler);
}

void TSchuelerAutomatik::SaFaecherAufbauen() {
    const tBlockungZustand& z = *Blockung;
    // Every subject is reset, not only the loaded ones, so a rebuild leaves no slots from an
    // earlier build.
    for (int f = 1; f <= MaxBlockFaecher; ++f) {
        tSaFach& fach = m_faecher[f];
        fach.saSlotAnzahl = 0;
        fach.Slots.clear();
        fach.saMaxSchueler = 0;
        if (f <= m_anzFaecher) {
            const int max = z.BlockFaecher[f].bfMaxSchueler;
            // A subject without its own maximum takes the course maximum given to the constructor.
            fach.saMaxSchueler = max != 0 ? max : m_kursSchuelerMax;
        }
        fach.Von = {};
        fach.Bis = {};
        m_fachSchienen[f] = 0;
        m_fachKurse[f].clear();
        for (int n = 1; n <= MaxBlockSchienen; ++n)
            m_partner[f][n] = 0;
    }
    // Rails are walked in ascending order and courses in rail order, so each subject's Slots are
    // grouped by rail, and Von[n]..Bis[n] is the half-open range of its slots in rail n. Example:
    // two courses in rail 2 and one in rail 4 give Von[2]=0, Bis[2]=2, Von[4]=2, Bis[4]=3. A rail
    // without slots keeps the empty range 0..0.
    for (int n = 1; n <= z.BlockungAnzeigeSchienen; ++n) {
        const tVertSchiene& schiene = z.VertSchienen[n];
        for (int j = 1; j <= schiene.vsKursanzahl; ++j) {
            const int k = schiene.vsKurs[j];
            if (k < 1 || k > m_anzKurse)
                continue;
            const int f = z.BlockKurse[k].bkFach;
            if (f < 1 || f > MaxBlockFaecher)
                continue;
            tSaFach& fach = m_faecher[f];
            if (fach.Slots.empty() || fach.Slots.back().saSchiene != n)
                fach.Von[n] = std::int16_t(fach.Slots.size());
            // Each slot stores the first other rail of its course, which SaKursInSchieneWaehlen
            // compares with the partner rail.
            fach.Slots.push_back({k, n, KursAndereSchiene(n, k)});
            fach.saSlotAnzahl = int(fach.Slots.size());
            fach.Bis[n] = std::int16_t(fach.Slots.size());
            // The partner rail is computed once per subject and rail, when the first course of the
            // subject is met there.
            if (!(m_fachSchienen[f] & SchienenBit(n))) {
                m_fachSchienen[f] |= SchienenBit(n);
                m_partner[f][n] = std::int8_t(PartnerSchiene(n, f));
            }
        }
    }
    // m_fachKurse holds every loaded course of the subject, whether it stands in a rail or not, so
    // unplaced courses enter the spread as well.
    for (int k = 1; k <= m_anzKurse; ++k) {
        const int f = z.BlockKurse[k].bkFach;
        if (f >= 1 && f <= MaxBlockFaecher)
            m_fachKurse[f].push_back(k);
    }
    for (int f = 1; f <= MaxBlockFaecher; ++f)
        m_differenz[f] = DifferenzBerechnen(f);
}

void TSchuelerAutomatik::SaWahlPositionenAufbauen() {
    for (int s = 1; s <= m_anzSchueler; ++s) {
        // A subject chosen in several slots is found only at its last slot; 0 means the student
        // did not choose it.
        for (int f = 1; f <= MaxBlockFaecher; ++f)
            m_wahlPosition[s][f] = 0;
        for (int l = 1; l <= MaxFachwahlen; ++l) {
            const int f = m_schueler[s].Fach[l];
            if (f >= 1 && f <= MaxBlockFaecher)
                m_wahlPosition[s][f] = std::int8_t(l); // the last slot of the subject
        }
    }
}

bool TSchuelerAutomatik::Aufbauen() {
    // Without a course in any displayed rail nothing is built, and the caller gets false.
    if (!SaSchienenbereichSetzen()) {
        DialogFacility::instance().message(MessageKind::Error, QStringLiteral("Keine Kurse auf Schienen vorhanden."),
                                           mbOK);
        return false;
    }
    // The order matters. Loading fills the students, course counts and occupation, and the subject
    // tables read the counts for their spreads. The full recomputation then redoes all of these
    // over every student and marks every option list stale.
    SaSchuelerLaden();
    SaFaecherAufbauen();
    SaWahlPositionenAufbauen();
    SaNeuBerechnen(1, m_anzSchueler);
    return true;
}

// ---- recomputation ------------------------------------------------------------------------

void TSchuelerAutomatik::SaNeuBerechnen(int von, int bis) {
    // The counts follow every change; a recount over everybody is only needed when
    // everybody is recomputed (and is cheap then).
    if (von <= 1 && bis >= m_anzSchueler) {
        SaKursSchuelerZaehlen();
        for (int f = 1; f <= MaxBlockFaecher; ++f)
            m_differenz[f] = DifferenzBerechnen(f);
    }
    // Occupation and option staleness are redone only for the given range.
    SaSchienenBelegungBerechnen(von, bis);
    SaMoeglichkeitenBerechnen(von, bis);
}

void TSchuelerAutomatik::SaKursSchuelerZaehlen() {
    // All course counters are cleared, those beyond the loaded courses included.
    for (int k = 1; k <= MaxBlockKurse; ++k)
        m_kursSchueler[k] = 0;
    for (int s = 1; s <= m_anzSchueler; ++s) {
        for (int l = 1; l <= MaxFachwahlen; ++l) {
            const int k = m_schueler[s].Kurs[l];
            if (k >= 1 && k <= MaxBlockKurse)
                ++m_kursSchueler[k];
        }
    }
}

void TSchuelerAutomatik::SaSchienenBelegungBerechnen(int von, int bis) {
    // The range is clamped to the loaded students, so callers may pass wide bounds.
    von = std::max(von, 1);
    bis = std::min(bis, m_anzSchueler);
    for (int s = von; s <= bis; ++s) {
        for (int n = 1; n <= MaxBlockSchienen; ++n)
            m_schienenBelegung[s][n] = 0;
        for (int l = 1; l <= MaxFachwahlen; ++l) {
            const int k = m_schueler[s].Kurs[l];
            if (k < 1 || k > MaxBlockKurse)
                continue;
            // A course counts once for each rail it lists, so a rail listed twice counts twice.
            // Each counter therefore says how many of the student's course entries fall into that
            // rail.
            for (int r = 1; r <= m_kursSchienenanzahl[k]; ++r) {
                const int n = m_kursSchiene[k][r];
                if (n >= 1 && n <= MaxBlockSchienen)
                    ++m_schienenBelegung[s][n];
            }
        }
    }
}

void TSchuelerAutomatik::SaMoeglichkeitenBerechnen(int von, int bis) {
    // Marked only: the lists are built when next read, from the student's own state, which
    // is all they depend on besides the rails and the selections.
    von = std::max(von, 1);
    bis = std::min(bis, m_anzSchueler);
    for (int s = von; s <= bis; ++s) {
        if (m_moeglich[std::size_t(s)])
            m_moeglich[std::size_t(s)]->Veraltet = true;
    }
    // m_suchStart only ever moves down here, to the lowest student marked.
    m_suchStart = std::min(m_suchStart, von);
}

const tSaMoeglich& TSchuelerAutomatik::SaMoeglich(int s, int f) {
    // Out-of-range requests get one shared default-constructed entry.
    static const tSaMoeglich leer;
    if (s < 1 || s > m_anzSchueler || f < 1 || f > MaxBlockFaecher)
        return leer;
    auto& eintrag = m_moeglich[std::size_t(s)];
    // The entry is rebuilt on first read or after a change marked it stale. Its contents change
    // whenever this student's entry is rebuilt.
    if (!eintrag || eintrag->Veraltet)
        MoeglichkeitenEinesSchuelers(s);
    return eintrag->Fach[f];
}

void TSchuelerAutomatik::MoeglichkeitenEinesSchuelers(int s) {
    auto& eintrag = m_moeglich[std::size_t(s)];
    if (!eintrag)
        eintrag = std::make_unique<tSaMoeglichSchueler>();
    // All subjects are cleared and the entry is marked current before the early return, so an
    // unselected student gets empty lists and is not rebuilt again.
    for (int f = 1; f <= MaxBlockFaecher; ++f)
        eintrag->Fach[f].Anzahl = 0;
    eintrag->Veraltet = false;
    if (!SchuelerGewaehlt[s])
        return;
    for (int f = 1; f <= MaxBlockFaecher; ++f) {
        const int i = m_wahlPosition[s][f];
        // Options are built only for selected subjects that the student chose and whose choice
        // slot has no course yet.
        if (i == 0 || !FachGewaehlt[f] || m_schueler[s].Kurs[i] != 0)
            continue;
        tSaMoeglich& moeglich = eintrag->Fach[f];
        // Slots are tried in rail order, so the listed courses follow the rails in ascending
        // order.
        for (const tSaSlot& slot : m_faecher[f].Slots) {
            if (!SaKursMoeglich(s, slot.saKurs))
                continue;
            // Only the first tSaMoeglich::MaxKurse courses are stored, at 1-based positions.
            if (moeglich.Anzahl < tSaMoeglich::MaxKurse)
                moeglich.Kurs[moeglich.Anzahl + 1] = slot.saKurs;
            ++moeglich.Anzahl; // counted on beyond the ten it lists
        }
    }
}

std::uint32_t TSchuelerAutomatik::SchienenDesKurses(int k) const {
    return k >= 1 && k <= MaxBlockKurse ? m_kursSchienen[k] : 0;
}

std::uint32_t TSchuelerAutomatik::BelegteSchienen(int s) const {
    std::uint32_t belegt = 0;
    for (int n = 1; n <= MaxBlockSchienen; ++n) {
        // A rail counts as occupied when at least one of the student's courses stands in it.
        if (m_schienenBelegung[s][n] > 0)
            belegt |= SchienenBit(n);
    }
    return belegt;
}

std::uint32_t TSchuelerAutomatik::Bereich() const {
    if (SaLetzteSchiene < SaErsteSchiene)
        return 0;
    // Bits SaErsteSchiene-1 to SaLetzteSchiene-1 are set, rail n being bit n-1; the test for 32
    // and more avoids a shift by the full width. Example: rails 1..15 give 0x7FFF.
    return (SaLetzteSchiene >= 32 ? ~0u : (1u << SaLetzteSchiene) - 1) & ~((1u << (SaErsteSchiene - 1)) - 1);
}

bool TSchuelerAutomatik::SaKursMoeglich(int s, int k) const {
    // A course outside the loaded ones, or one standing in no rail, can never be given.
    if (k < 1 || k > m_anzKurse || m_kursSchienenanzahl[k] <= 0)
        return false;
    // SaSchienenFrei: none of the student's courses in a rail of k.
    for (int r = 1; r <= m_kursSchienenanzahl[k]; ++r) {
        const int n = m_kursSchiene[k][r];
        if (n >= 1 && n <= MaxBlockSchienen && m_schienenBelegung[s][n] > 0)
            return false;
    }
    const int f = Blockung->BlockKurse[k].bkFach;
    // The student must have chosen the subject of the course.
    if (f < 1 || f > MaxBlockFaecher || m_wahlPosition[s][f] == 0)
        return false;
    // Put into the choice slot, k occupies its rails; the subject's own choices are no
    // longer open.
    return SaRestAufteilbar(SchienenDesKurses(k), s, f);
}

bool TSchuelerAutomatik::SaRestAufteilbar(std::uint32_t aSchienen, int s, int f) const {
    // A rail is free when it lies in the range, is not taken by the candidate course and is not
    // occupied by the student's courses.
    const std::uint32_t frei = Bereich() & ~aSchienen & ~BelegteSchienen(s);
    tAufteilungsAufgabe aufgabe;
    int offen = 0;
    for (int l = 1; l <= MaxFachwahlen; ++l) {
        const int g = m_schueler[s].Fach[l];
        // Choices that already hold a course are skipped; their rails are already in
        // BelegteSchienen.
        if (g < 1 || g > MaxBlockFaecher || g == f || m_schueler[s].Kurs[l] != 0)
            continue;
        ++offen;
        // More open choices than free rails can never fit. Example: 4 open choices and 3 free
        // rails give false at the fourth choice.
        if (offen > std::popcount(frei))
            return false;
        const int q = aufgabe.fachAnfuegen();
        // Each free rail of the subject becomes an option, and r &= r - 1 steps to the next set
        // bit. A rail whose courses have no partner is offered alone. Otherwise the rail is
        // offered as a pair with its partner, and only when the partner is free too.
        for (std::uint32_t r = m_fachSchienen[g] & frei; r; r &= r - 1) {
            const int n = std::countr_zero(r) + 1;
            const int partner = m_partner[g][n];
            if (partner == 0)
                aufgabe.einzeln[q] |= SchienenBit(n);
            else if (frei & SchienenBit(partner))
                aufgabe.paarAnfuegen(q, SchienenBit(n) | SchienenBit(partner));
        }
        // A choice with no option at all settles the answer without the full search.
        if (!aufgabe.einzeln[q] && aufgabe.paarAnzahl[q] == 0)
            return false;
    }
    // With no open choices left, the rest is distributable at once.
    return offen == 0 || AufteilungMoeglich(aufgabe);
}

// ---- the measures -------------------------------------------------------------------------

int TSchuelerAutomatik::DifferenzBerechnen(int f) const {
    return Spanne(m_fachKurse[f], [this](int k) { return m_kursSchueler[k]; });
}

int TSchuelerAutomatik::SaKleinsterKurs(int f) const {
    int kurs = 0;
    // The strict comparison keeps the earliest course on a tie; the result is 0 when f has no
    // courses.
    int kleinste = 1000;
    for (int k : m_fachKurse[f]) {
        if (m_kursSchueler[k] < kleinste) {
            kleinste = m_kursSchueler[k];
            kurs = k;
        }
    }
    return kurs;
}

int TSchuelerAutomatik::SaGroessterKurs(int f) const {
    int kurs = 0;
    // A course with no students is never chosen, so the result is 0 when every course of f is
    // empty.
    int groesste = 0;
    for (int k : m_fachKurse[f]) {
        if (m_kursSchueler[k] > groesste) {
            groesste = m_kursSchueler[k];
            kurs = k;
        }
    }
    return kurs;
}

int TSchuelerAutomatik::SaFachDifferenz(int f) const {
    return f >= 1 && f <= MaxBlockFaecher ? m_differenz[f] : 0;
}

tSaDifferenz TSchuelerAutomatik::SaGroessteDifferenz() const {
    tSaDifferenz ergebnis;
    for (int f = 1; f <= m_anzFaecher; ++f) {
        // Only selected subjects count, and a tie keeps the lower subject number. When every
        // spread is 0, the default result is returned.
        if (FachGewaehlt[f] && m_differenz[f] > ergebnis.Differenz) {
            ergebnis.Differenz = m_differenz[f];
            ergebnis.Fach = f;
        }
    }
    return ergebnis;
}

tSaBewertung TSchuelerAutomatik::SaBewertung(int s) const {
    int haeufigkeit[10] = {};
    for (int l = 1; l <= MaxFachwahlen; ++l) {
        const int f = m_schueler[s].Fach[l];
        if (f >= 1 && f <= MaxBlockFaecher && FachGewaehlt[f])
            ++haeufigkeit[std::min(m_differenz[f], 9)];
    }
    int ziffern[tSaBewertung::MaxStellen];
    int n = 0;
    // Digits are written from 9 down, and a spread of 0 adds no digit. Example: spreads 3, 1 and 3
    // give the digits 3, 3, 1.
    for (int d = 9; d >= 1; --d) {
        for (int i = 0; i < haeufigkeit[d]; ++i)
            ziffern[n++] = d;
    }
    return tSaBewertung::AusZiffern(ziffern, n);
}

int TSchuelerAutomatik::SaKursInSchieneWaehlen(int aSchiene, int aPartner, int f) const {
    if (f < 1 || f > MaxBlockFaecher)
        return 0;
    int kurs = 0;
    int wenigste = 200; // a course of 200 or more students is never chosen
    if (aSchiene < 1 || aSchiene > MaxBlockSchienen)
        return 0;
    const tSaFach& fach = m_faecher[f];
    // Only the subject's slots in rail aSchiene are scanned, through the range built in
    // SaFaecherAufbauen.
    for (int j = fach.Von[aSchiene]; j < fach.Bis[aSchiene]; ++j) {
        const tSaSlot& slot = fach.Slots[std::size_t(j)];
        // With a partner rail only a course that stands there as well; without one only a
        // course of this rail alone, since a course reaching into another rail would take
        // that rail from the student unchecked.
        if (slot.Andere != aPartner)
            continue;
        // A tie keeps the earliest slot in the rail.
        if (m_kursSchueler[slot.saKurs] < wenigste) {
            wenigste = m_kursSchueler[slot.saKurs];
            kurs = slot.saKurs;
        }
    }
    return kurs;
}

// ---- changes ------------------------------------------------------------------------------

void TSchuelerAutomatik::KursZaehlen(int k, int delta) {
    if (k < 1 || k > MaxBlockKurse)
        return;
    m_kursSchueler[k] += delta;
    // A course beyond the loaded ones has no subject, so no spread is updated for it.
    const int f = k <= m_anzKurse ? Blockung->BlockKurse[k].bkFach : 0;
    if (f >= 1 && f <= MaxBlockFaecher)
        m_differenz[f] = DifferenzBerechnen(f);
}

void TSchuelerAutomatik::SaKursSetzen(int s, int l, int k) {
    if (s < 1 || s > m_anzSchueler || l < 1 || l > MaxFachwahlen)
        return;
    int& platz = m_schueler[s].Kurs[l];
    // Setting a slot to its current course changes nothing, so the counts are not touched twice.
    if (platz == k)
        return;
    auto belegen = [&](int kurs, int delta) {
        if (kurs < 1 || kurs > MaxBlockKurse)
            return;
        for (int r = 1; r <= m_kursSchienenanzahl[kurs]; ++r) {
            const int n = m_kursSchiene[kurs][r];
            if (n >= 1 && n <= MaxBlockSchienen)
                m_schienenBelegung[s][n] = std::int8_t(m_schienenBelegung[s][n] + delta);
        }
        KursZaehlen(kurs, delta);
    };
    // The old course is removed before the new one is added, so occupation and counts stay equal
    // to a full recount. Example: replacing course 12 by course 15 lowers the count of 12 and the
    // occupation of its rails, then raises those of 15.
    const int alt = platz;
    platz = k;
    belegen(alt, -1);
    belegen(k, +1);
    if (m_moeglich[std::size_t(s)])
        m_moeglich[std::size_t(s)]->Veraltet = true;
    m_suchStart = std::min(m_suchStart, s);
}

void TSchuelerAutomatik::SaSchuelerSetzen(int s, const tSaSchueler& aWerte) {
    // Each slot goes through SaKursSetzen, so counts and caches follow every change.
    for (int l = 1; l <= MaxFachwahlen; ++l)
        SaKursSetzen(s, l, aWerte.Kurs[l]);
}

bool TSchuelerAutomatik::SaSchuelerZuteilen(int s, int f, int k) {
    // Removing a course is not done here; k = 0 gives false.
    if (k == 0 || s < 1 || s > m_anzSchueler || f < 1 || f > MaxBlockFaecher)
        return false;
    // The course goes into the subject's last choice slot, the one SaWahlPositionenAufbauen
    // recorded; the result is false when the student did not choose f.
    const int i = m_wahlPosition[s][f];
    if (i == 0)
        return false;
    SaKursSetzen(s, i, k);
    return true;
}

void TSchuelerAutomatik::SaAuswahlZuteilungenLoeschen(int s) {
    for (int l = 1; l <= MaxFachwahlen; ++l) {
        const int f = m_schueler[s].Fach[l];
        // Empty slots and slots of selected subjects are cleared; courses of unselected subjects
        // stay.
        if (f == 0 || (f >= 1 && f <= MaxBlockFaecher && FachGewaehlt[f]))
            SaKursSetzen(s, l, 0);
    }
}

void TSchuelerAutomatik::SaSchuelerUebernehmen() const {
    tBlockungZustand& z = *Blockung;
    for (int s = 1; s <= m_anzSchueler; ++s) {
        // Every slot of every loaded student is written back, empty ones as 0.
        for (int l = 1; l <= MaxFachwahlen; ++l)
            z.VertSchueler[s].vwKurs[l] = std::int16_t(m_schueler[s].Kurs[l]);
    }
}

std::vector<int> TSchuelerAutomatik::FaecherNachDifferenz() const {
    // Index 0 is a placeholder so that the 1-based sort range matches subject numbers. It is
    // erased before returning, leaving the subjects at positions 0..m_anzFaecher-1.
    std::vector<int> faecher(std::size_t(m_anzFaecher) + 1);
    for (int f = 1; f <= m_anzFaecher; ++f)
        faecher[std::size_t(f)] = f;
    // The exchange sort of the overview: subjects of equal spread end in the order this
    // exact procedure leaves them.
    ExchangeSortArray(faecher, 1, m_anzFaecher, [this](int a, int b) { return m_differenz[a] < m_differenz[b]; });
    faecher.erase(faecher.begin());
    return faecher;
}
