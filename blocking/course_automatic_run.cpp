// The run of the course automatic: the piece list, the per-run course limits, the
// three rail rules, the passes and their rating.
#include "blocking/course_automatic.h"

#include "blocking/course_automatic_store.h"
#include "blocking/distributability.h"
#include "blocking/engine_loading.h"
#include "foundation/core/clock.h"
#include "foundation/core/dialogs.h"

#include <QElapsedTimer>
#include <QLoggingCategory>

#include <cstring>

namespace {

// Log category under which Lauf records each run's seed.
Q_LOGGING_CATEGORY(lcKursautomatik, "taveno.blocking.kursautomatik")

constexpr int KeineGrenze = tKursautomatikEinstellungen::KeineGrenze;

// After a run the derived look-up tables follow the restored start distribution
// again, without touching the distribution itself.
void SuchtabellenNachfuehren() {
    SchieneFachMatrixBerechnen();
    SuchtabellenBerechnen();
}

} // namespace

// Rebuilds the pieces from the courses' current rest hours, so it must run on the start
// distribution. A split 2-hour course becomes two 1-hour pieces, a split 4-hour course becomes two
// 2-hour pieces, and any other course becomes one piece with all of its rest hours. The pieces are
// stored from index 1.
void TKursautomatik::KurslisteAufbauen() {
    m_anzStuecke = 0;
    const tBlockungZustand& z = *Blockung;
    for (int k = 1; k <= z.AnzBlockKurse; ++k) {
        if (!KursGewaehlt[k] || !Verteilbar(k))
            continue;
        const int u = z.VertKurse[k].vkRestStunden;
        if (Einstellungen.Kurse2Splitten && u == 2) {
            m_stuecke[++m_anzStuecke] = {k, 1};
            m_stuecke[++m_anzStuecke] = {k, 1};
        } else if (Einstellungen.Kurse4Splitten && u == 4) {
            m_stuecke[++m_anzStuecke] = {k, 2};
            m_stuecke[++m_anzStuecke] = {k, 2};
        } else {
            m_stuecke[++m_anzStuecke] = {k, u};
        }
    }
}

void TKursautomatik::SchienenKurszahlBerechnen() {
    KurslisteAufbauen();
    // p starts at the number of pieces. Each unlimited rail adds its used slots and counts in u.
    // Each limited rail adds its used slots minus its limit.
    int p = m_anzStuecke;
    int u = 0;
    for (int n = ErsteGewaehlteSchiene; n <= LetzteGewaehlteSchiene; ++n) {
        if (!Gewaehlt(n))
            continue;
        const int anzahl = Blockung->VertSchienen[n].vsKursanzahl;
        if (Einstellungen.SchieneKursMax[n] < KeineGrenze) {
            p += anzahl - Einstellungen.SchieneKursMax[n];
        } else {
            ++u;
            p += anzahl;
        }
    }
    if (u > 0) {
        // For example, with 10 pieces, unlimited rails holding 2 and 3 slots, and one rail limited
        // to 4 holding 1 slot: p = 10 + 2 + 3 + (1 − 4) = 12 and u = 2, so the limit is 7 and the
        // rest is 0.
        Kurszahlgrenze = p / u + 1;
        Kurszahlrest = p % u;
    } else {
        MessageDlg(QStringLiteral("Mindestens eine Schiene sollte ohne Kurszahlbeschränkung bleiben."),
                   MessageKind::Warning, mbOK);
        // With both values at 0, the first two rules never find a rail, and the third can only
        // choose rails that have their own limit.
        Kurszahlgrenze = 0;
        Kurszahlrest = 0;
    }
    // A limited rail keeps its own limit, and every other rail takes the general one.
    for (int n = 1; n <= MaxBlockSchienen; ++n)
        SchieneKurszahlgrenze[n] =
            Einstellungen.SchieneKursMax[n] < KeineGrenze ? Einstellungen.SchieneKursMax[n] : Kurszahlgrenze;
}

bool TKursautomatik::SchieneHatKurs(int n, int c) const {
    const tVertSchiene& schiene = Blockung->VertSchienen[n];
    for (int j = 1; j <= schiene.vsKursanzahl; ++j) {
        if (schiene.vsKurs[j] == c)
            return true;
    }
    return false;
}

bool TKursautomatik::SchieneHatFach(int n, int f) const {
    const tBlockungZustand& z = *Blockung;
    const tVertSchiene& schiene = z.VertSchienen[n];
    for (int j = 1; j <= schiene.vsKursanzahl; ++j) {
        const int c = schiene.vsKurs[j];
        if (c >= 1 && c <= z.AnzBlockKurse && z.BlockKurse[c].bkFach == f)
            return true;
    }
    return false;
}

int TKursautomatik::Ziehen(const int* kandidaten, int anzahl) {
    // 0 means no candidate, and since rails are numbered from 1 it never names a rail.
    return anzahl == 0 ? 0 : kandidaten[m_zufall.below(anzahl)];
}

// A rail whose slots are all taken is never a candidate: the limits of a run may lie
// above the 20 slots of a rail.
int TKursautomatik::SchieneWaehlenStreng(const tKursStueck& stueck) {
    const tBlockungZustand& z = *Blockung;
    const int h = stueck.Stunden;
    const int f = z.BlockKurse[stueck.Kurs].bkFach;
    int kandidaten[MaxBlockSchienen];
    int anzahl = 0;
    for (int n = ErsteGewaehlteSchiene; n <= LetzteGewaehlteSchiene; ++n) {
        const int belegt = z.VertSchienen[n].vsKursanzahl;
        // Under the strict rule, a rail must stay one below the general limit, admit exactly the
        // piece's hour kind, hold no slot of this course and hold no course of the same subject.
        if (Gewaehlt(n) && belegt < Kurszahlgrenze - 1 && SchieneKursartMin[n] == h && SchieneKursartMax[n] == h &&
            belegt < SchieneKurszahlgrenze[n] && belegt < MaxKurseProSchiene && !SchieneHatKurs(n, stueck.Kurs) &&
            !SchieneHatFach(n, f))
            kandidaten[anzahl++] = n;
    }
    return Ziehen(kandidaten, anzahl);
}

int TKursautomatik::SchieneWaehlenOhneFach(const tKursStueck& stueck) {
    const tBlockungZustand& z = *Blockung;
    const int h = stueck.Stunden;
    int kandidaten[MaxBlockSchienen];
    int anzahl = 0;
    for (int n = ErsteGewaehlteSchiene; n <= LetzteGewaehlteSchiene; ++n) {
        const int belegt = z.VertSchienen[n].vsKursanzahl;
        // Same as the strict rule, except that a course of the same subject may already stand in
        // the rail.
        if (Gewaehlt(n) && belegt < Kurszahlgrenze - 1 && SchieneKursartMin[n] == h && SchieneKursartMax[n] == h &&
            belegt < SchieneKurszahlgrenze[n] && belegt < MaxKurseProSchiene && !SchieneHatKurs(n, stueck.Kurs))
            kandidaten[anzahl++] = n;
    }
    return Ziehen(kandidaten, anzahl);
}

int TKursautomatik::SchieneWaehlenErweitert(const tKursStueck& stueck) {
    const tBlockungZustand& z = *Blockung;
    // The limits for the rest of the run: once Kurszahlrest rails have reached the
    // general limit, the others stay one below it.
    int grenze = Kurszahlgrenze;
    int voll = 0;
    for (int n = ErsteGewaehlteSchiene; n <= LetzteGewaehlteSchiene; ++n) {
        if (!Gewaehlt(n))
            continue;
        if (z.VertSchienen[n].vsKursanzahl >= Kurszahlgrenze)
            ++voll;
        // With a Kurszahlrest of 0, the first selected rail already lowers the limit. For example,
        // with a limit of 7 and a rest of 2, once two selected rails hold 7 slots the others may
        // only reach 6. The limits written below remain in SchieneKurszahlgrenze for the picks
        // that follow.
        if (voll >= Kurszahlrest) {
            grenze = Kurszahlgrenze - 1;
            break;
        }
    }
    for (int n = 1; n <= MaxBlockSchienen; ++n)
        SchieneKurszahlgrenze[n] =
            Einstellungen.SchieneKursMax[n] < KeineGrenze ? Einstellungen.SchieneKursMax[n] : grenze;

    const int h = stueck.Stunden;
    int kandidaten[MaxBlockSchienen];
    int anzahl = 0;
    for (int n = ErsteGewaehlteSchiene; n <= LetzteGewaehlteSchiene; ++n) {
        const int belegt = z.VertSchienen[n].vsKursanzahl;
        // The widest rule accepts any hour kind enabled for the rail, drops the one-below margin
        // and allows the same subject. It still refuses a second slot of the same course.
        if (Gewaehlt(n) && Einstellungen.SchieneStunden[h][n] && belegt < SchieneKurszahlgrenze[n] &&
            belegt < MaxKurseProSchiene && !SchieneHatKurs(n, stueck.Kurs))
            kandidaten[anzahl++] = n;
    }
    return Ziehen(kandidaten, anzahl);
}

tKursStueck TKursautomatik::KursZufaelligWaehlen() {
    // Needs at least one piece left, which Durchlauf ensures. The tail moves down one place so the
    // rest stay at 1..count in their order; removing the last piece moves nothing.
    const int i = 1 + m_zufall.below(m_anzStuecke);
    const tKursStueck stueck = m_stuecke[i];
    std::memmove(&m_stuecke[i], &m_stuecke[i + 1], sizeof(tKursStueck) * std::size_t(m_anzStuecke - i));
    --m_anzStuecke;
    return stueck;
}

void TKursautomatik::StueckPlatzieren(int n, const tKursStueck& stueck) {
    tVertSchiene& schiene = Blockung->VertSchienen[n];
    // Every rule only offers rails below MaxKurseProSchiene slots, so the new index stays in
    // range.
    const int j = ++schiene.vsKursanzahl;
    schiene.vsKurs[j] = std::int16_t(stueck.Kurs);
    schiene.vsStunden[j] = stueck.Stunden;
    // Lowering the rest hours keeps them in step with the hours now placed in the rail.
    Blockung->VertKurse[stueck.Kurs].vkRestStunden -= stueck.Stunden;
}

bool TKursautomatik::Durchlauf() {
    AusgangsverteilungLaden();
    KurslisteAufbauen();
    // Twice the number of courses is the most pieces KurslisteAufbauen can make, so the loop can
    // empty the list.
    const int zuege = 2 * Blockung->AnzBlockKurse;
    for (int t = 0; t < zuege && m_anzStuecke > 0; ++t) {
        const tKursStueck stueck = KursZufaelligWaehlen();
        int n = SchieneWaehlenStreng(stueck);
        if (n == 0)
            n = SchieneWaehlenOhneFach(stueck);
        if (n == 0)
            n = SchieneWaehlenErweitert(stueck);
        // A piece that fits nowhere ends the pass with a partial distribution, and the next pass
        // reloads the start.
        if (n == 0)
            return false;
        StueckPlatzieren(n, stueck);
    }
    return m_anzStuecke == 0;
}

void TKursautomatik::Bewerten(int& bestStunden, int& bestFehl, int& bestMax) {
    // The rating functions need the derived tables to follow this distribution.
    BlockungNeuBerechnen();
    const int F = FehlschuelerZaehlen(Einstellungen.FehlschuelerMax);
    // A distribution over the Fehlschüler maximum goes neither into the store nor into the best
    // values.
    if (F > Einstellungen.FehlschuelerMax)
        return;
    const int H = SchienenStundenzahl(Einstellungen.SchieneGewaehlt);
    int M = 0;
    int U = 0;
    SchienenSchuelerMaximum(Einstellungen.SchieneGewaehlt, FachKursgroesse, M, U);
    // Every acceptable distribution is offered to the store, not only new best ones.
    if (Top10Einfuegen(H, F, M, U, Einstellungen.SchuelerMin) && Rueckmeldungen.Top10Geaendert)
        Rueckmeldungen.Top10Geaendert();
    // Better means fewer hours, then fewer Fehlschüler, then, when SchuelerMin is set, a smaller
    // M. For example, after a best of 30 hours and 2 Fehlschüler, a result of 30 and 1 is better.
    const bool besser = H < bestStunden || (H == bestStunden && F < bestFehl) ||
                        (Einstellungen.SchuelerMin && H == bestStunden && F == bestFehl && M < bestMax);
    if (besser) {
        bestStunden = H;
        bestFehl = F;
        bestMax = M;
        if (Rueckmeldungen.NeuerBestwert)
            Rueckmeldungen.NeuerBestwert(H, F);
    }
}

std::uint64_t TKursautomatik::StartwertBestimmen() const {
    if (FesterStartwert)
        return *FesterStartwert;
    // Without a fixed seed, the seed is the current time in milliseconds since the epoch.
    return std::uint64_t(Clock::instance().now().toMSecsSinceEpoch());
}

void TKursautomatik::Lauf() {
    m_letzterStartwert = StartwertBestimmen();
    m_zufall.seed(m_letzterStartwert);
    // Logging the seed lets FesterStartwert repeat the run.
    qCInfo(lcKursautomatik) << "Kursautomatik: Startwert" << m_letzterStartwert;

    // The start buffer takes the distribution as it stands now, and every pass reloads it.
    AusgangsverteilungMerken();
    // The best values start at 1000, so the first acceptable distribution with fewer hours becomes
    // the first best.
    int bestStunden = 1000;
    int bestFehl = 1000;
    int bestMax = 1000;
    // This also builds the piece list, and it fixes the course limits for the whole run.
    SchienenKurszahlBerechnen();
    AusgangsverteilungSpeichern();

    // Whatever ends the run, the working distribution is the start distribution again.
    struct Zuruecksetzen {
        TKursautomatik& a;
        // As a local's destructor it runs on every way out of Lauf, an exception included.
        ~Zuruecksetzen() {
            a.AusgangsverteilungLaden();
            SuchtabellenNachfuehren();
        }
    } zuruecksetzen{*this};

    QElapsedTimer seitMeldung;
    seitMeldung.start();
    for (int durchlauf = 1; durchlauf <= Einstellungen.Durchlaeufe; ++durchlauf) {
        // StopAnfordern can set the flag while Fortschritt processes messages, and the run ends
        // before the next pass.
        if (KursautomatikStop)
            break;
        if (Durchlauf())
            Bewerten(bestStunden, bestFehl, bestMax);
        // Reports progress every 100 passes, and sooner when 100 ms have passed since the last
        // report.
        if (durchlauf % 100 == 0 || seitMeldung.elapsed() >= 100) {
            if (Rueckmeldungen.Fortschritt)
                Rueckmeldungen.Fortschritt(durchlauf);
            seitMeldung.restart();
        }
    }
    // Only the end of the passes reaches here; a stop has already reset the flags. Setting Stop
    // lets a later StopAnfordern return false without asking.
    if (!KursautomatikStop) {
        MessageDlg(QStringLiteral("Fertig"), MessageKind::Information, mbOK);
        KursautomatikStop = true;
        KursautomatikLaeuft = false;
    }
}
