/*
 * Handles the course automatic's work around its window: setup, the course counts, the course
 * choice, the checks before a run, stopping, the take-over and the statistics. All of it reads the
 * shared engine state behind Blockung and the object's own fields. The constructor fixes the
 * settings and the expected course sizes. Initialisieren must run before the window uses the
 * counts, and KurszahlenBerechnen must come before SchienenKursartenBerechnen, because the second
 * reads Kursartanzahl. LaufVorbereiten gates Lauf, and StopAnfordern and Uebernehmen act on the
 * flags and on the store the run leaves behind.
 */
#include "blocking/course_automatic.h"

#include "blocking/course_automatic_store.h"
#include "blocking/engine_lookups.h"
#include "foundation/core/dialogs.h"
#include "foundation/text/german_format.h"

// Returns at the first course over the limit, so only that course is named even when there are
// several. Without such a course the answer is true and no dialog appears.
bool KurseUeber6StundenPruefen() {
    const tBlockungZustand& z = *Blockung;
    for (int k = 1; k <= z.AnzBlockKurse; ++k) {
        if (z.VertKurse[k].vkRestStunden > TKursautomatik::MaxStundenart) {
            const QString text =
                QStringLiteral("Kurse mit Stundenzahl >6 werden nicht berücksichtigt (") + KursKurzform(k) + ").";
            return MessageDlg(text, MessageKind::Warning, mbOKCancel) == mrOk;
        }
    }
    return true;
}

TKursautomatik::TKursautomatik()
    : m_ausgang(std::make_unique<tVerteilung>()), m_stuecke(std::make_unique<tKursStueck[]>(MaxStuecke + 1)) {
    KursautomatikVorgaben(Einstellungen, Blockung->BlockungAnzeigeSchienen);
    KursgroessenBerechnen(FachKursgroesse);
}

TKursautomatik::~TKursautomatik() = default;

void TKursautomatik::Initialisieren() {
    // Records the distribution as it is on opening, so that a later take-over of number 0 can
    // return to it.
    AusgangsverteilungMerken();
    KursautomatikLaeuft = false;
    KursautomatikStop = false;
    // Clears the choice first, so courses that are not distributable stay unselected.
    KursGewaehlt = OneBased<bool, MaxBlockKurse>();
    for (int k = 1; k <= Blockung->AnzBlockKurse; ++k)
        KursGewaehlt[k] = Verteilbar(k);
    // Kursartanzahl must be current before SchienenKursartenBerechnen reads it.
    KurszahlenBerechnen();
    SchienenKursartenBerechnen();
}

void TKursautomatik::AusgangsverteilungMerken() {
    VerteilungKopieren(*m_ausgang, Blockung->Verteilung);
}

void TKursautomatik::AusgangsverteilungLaden() {
    VerteilungKopieren(Blockung->Verteilung, *m_ausgang);
}

// 0 rest hours means the course is fully placed, and more than MaxStundenart lies outside the six
// hour kinds, so both are excluded.
bool TKursautomatik::Verteilbar(int k) const {
    const int rest = Blockung->VertKurse[k].vkRestStunden;
    return rest >= 1 && rest <= MaxStundenart;
}

// Counts the pieces per hour kind over the selected, distributable courses. For example, with both
// splits on, courses with 2, 4 and 3 rest hours give Kursartanzahl[1] = 1, [2] = 2 and [3] = 1.
void TKursautomatik::KurszahlenBerechnen() {
    KurseVerteilbar = 0;
    KurseGewaehltAnzahl = 0;
    Kursartanzahl = OneBased<int, MaxStundenart>();
    for (int k = 1; k <= Blockung->AnzBlockKurse; ++k) {
        if (!Verteilbar(k))
            continue;
        ++KurseVerteilbar;
        if (!KursGewaehlt[k])
            continue;
        ++KurseGewaehltAnzahl;
        const int u = Blockung->VertKurse[k].vkRestStunden;
        if (Einstellungen.Kurse2Splitten && u == 2)
            Kursartanzahl[1] += 1;
        else if (Einstellungen.Kurse4Splitten && u == 4)
            Kursartanzahl[2] += 2;
        else
            Kursartanzahl[u] += 1;
    }
}

// For each rail, finds the smallest and largest hour kinds that are both needed and enabled for
// the rail. For example, with kinds 2 and 3 needed and kinds 1 to 3 enabled, the rail gets min 2
// and max 3. The strict rules of a run only take a rail where min equals max.
void TKursautomatik::SchienenKursartenBerechnen() {
    for (int n = 1; n <= MaxBlockSchienen; ++n) {
        SchieneKursartMin[n] = 0;
        SchieneKursartMax[n] = 0;
        for (int h = 1; h <= MaxStundenart; ++h) {
            if (Kursartanzahl[h] > 0 && Einstellungen.SchieneStunden[h][n]) {
                if (SchieneKursartMin[n] == 0)
                    SchieneKursartMin[n] = h;
                SchieneKursartMax[n] = h;
            }
        }
    }
    // The first and last selected rails bound every rail loop of a run. With no rail selected the
    // range becomes 1..MaxBlockSchienen, but Gewaehlt still filters each rail.
    ErsteGewaehlteSchiene = 0;
    LetzteGewaehlteSchiene = 0;
    for (int n = 1; n <= MaxBlockSchienen; ++n) {
        if (!Einstellungen.SchieneGewaehlt[n])
            continue;
        if (ErsteGewaehlteSchiene == 0)
            ErsteGewaehlteSchiene = n;
        LetzteGewaehlteSchiene = n;
    }
    if (ErsteGewaehlteSchiene == 0) {
        ErsteGewaehlteSchiene = 1;
        LetzteGewaehlteSchiene = MaxBlockSchienen;
    }
}

// Courses that are not distributable appear in neither list.
void TKursautomatik::KursauswahlListen(QStringList& gewaehlt, QStringList& andere) const {
    gewaehlt.clear();
    andere.clear();
    for (int k = 1; k <= Blockung->AnzBlockKurse; ++k) {
        if (Verteilbar(k))
            (KursGewaehlt[k] ? gewaehlt : andere).append(KursKurzform(k));
    }
}

void TKursautomatik::KursauswahlSetzen(const QStringList& gewaehlt) {
    KursGewaehlt = OneBased<bool, MaxBlockKurse>();
    for (const QString& kurz : gewaehlt) {
        // A short form that KursIndex does not know gives 0 and is skipped. Because the choice was
        // cleared just before, exactly the named known courses end up selected.
        const int k = KursIndex(kurz);
        if (k > 0)
            KursGewaehlt[k] = true;
    }
}

// A selected course only counts if it is still distributable.
bool TKursautomatik::KursauswahlPruefen() {
    for (int k = 1; k <= Blockung->AnzBlockKurse; ++k) {
        if (KursGewaehlt[k] && Verteilbar(k))
            return true;
    }
    MessageDlg(QStringLiteral("Keine Kurse gewählt."), MessageKind::Error, mbOK);
    return false;
}

// Checks only the used rails, in two passes. The first warns about selected rails that admit none
// of the needed hour kinds. The second warns about hour kinds that are disabled although the rail
// already holds slots of that kind. OK continues to the next warning, and Cancel ends the check
// with false.
bool TKursautomatik::SchienenPruefen() {
    const int genutzt = Blockung->BlockungAnzeigeSchienen;
    const QString zeilenumbruch = QStringLiteral("\n\r");
    for (int n = 1; n <= genutzt; ++n) {
        if (!Einstellungen.SchieneGewaehlt[n])
            continue;
        bool verfuegbar = false;
        for (int h = 1; h <= MaxStundenart; ++h)
            verfuegbar = verfuegbar || (Kursartanzahl[h] > 0 && Einstellungen.SchieneStunden[h][n]);
        if (!verfuegbar) {
            const QString text = QStringLiteral("Schiene %1:").arg(n) + zeilenumbruch +
                                 QStringLiteral("Keine verfügbaren Stundenzahlen.");
            if (MessageDlg(text, MessageKind::Warning, mbOKCancel) != mrOk)
                return false;
        }
    }
    for (int n = 1; n <= genutzt; ++n) {
        if (!Einstellungen.SchieneGewaehlt[n])
            continue;
        for (int h = 1; h <= MaxStundenart; ++h) {
            // A warning is needed only when the kind is disabled and the rail really holds such a
            // slot.
            if (Einstellungen.SchieneStunden[h][n] || !SchieneHatStunden(n, h))
                continue;
            const QString text =
                QStringLiteral("Schiene %1:").arg(n) + zeilenumbruch +
                QStringLiteral("Stundenzahl %1 deaktiviert, obwohl %1stündige Kurs bereits vorhanden sind.").arg(h);
            if (MessageDlg(text, MessageKind::Warning, mbOKCancel) != mrOk)
                return false;
        }
    }
    return true;
}

bool TKursautomatik::LaufVorbedingungenPruefen() {
    return KursauswahlPruefen() && SchienenPruefen();
}

bool TKursautomatik::LaufVorbereiten() {
    if (!LaufVorbedingungenPruefen())
        return false;
    // Sets the store's count to zero, so the run fills the store from empty.
    Blockung->AnzVerteilungen = 0;
    KursautomatikLaeuft = true;
    KursautomatikStop = false;
    return true;
}

bool TKursautomatik::StopAnfordern() {
    // Once stopped, the method does not ask again and reports false. Declining the question also
    // leaves the run going.
    if (KursautomatikStop)
        return false;
    if (MessageDlg(QStringLiteral("Automatiklauf abbrechen?"), MessageKind::Confirmation, mbYesNo) != mrYes)
        return false;
    KursautomatikStop = true;
    KursautomatikLaeuft = false;
    return true;
}

bool TKursautomatik::Uebernehmen() {
    const int anzahl = Blockung->AnzVerteilungen;
    // With an empty store there is nothing to take over, and no message is shown. Otherwise the
    // valid choices are 0 for the start distribution and 1..anzahl for the stored ones.
    if (anzahl == 0)
        return false;
    if (AuswahlVerteilung < 0) {
        MessageDlg(QStringLiteral("Keine Verteilungen vorhanden."), MessageKind::Error, mbOK);
        return false;
    }
    if (AuswahlVerteilung > anzahl)
        return false;
    const QString was = AuswahlVerteilung == 0 ? QStringLiteral("Ausgangsverteilung")
                                               : QStringLiteral("Verteilung Nummer %1").arg(AuswahlVerteilung);
    if (MessageDlg(was + QStringLiteral(" wird übernommen."), MessageKind::Information, mbOKCancel) != mrOk)
        return false;
    VerteilungUebernehmen(AuswahlVerteilung);
    return true;
}

void TKursautomatik::KurszahlgrenzeKlick(int c, int r) {
    const int n = c + 1;
    // Ignores a click on a rail that is not selected, on row 0 or 1, or on a row at or below the
    // slots the rail already uses.
    if (!Gewaehlt(n) || r < 2 || r <= Blockung->VertSchienen[n].vsKursanzahl)
        return;
    int& grenze = Einstellungen.SchieneKursMax[n];
    // Sets or clears the limit. For example, on a rail with 3 slots and no limit, a click on row 6
    // sets the limit to 5. A second click on row 6 finds 5 not above 5 and clears it to
    // KeineGrenze, which the run treats as no limit.
    grenze = grenze > r - 1 ? r - 1 : tKursautomatikEinstellungen::KeineGrenze;
}

int TKursautomatik::SchieneGroessteStunden(int n) const {
    const tVertSchiene& schiene = Blockung->VertSchienen[n];
    int groesste = 0;
    // An empty rail gives 0.
    for (int j = 1; j <= schiene.vsKursanzahl; ++j)
        groesste = std::max(groesste, schiene.vsStunden[j]);
    return groesste;
}

bool TKursautomatik::SchieneHatStunden(int n, int h) const {
    const tVertSchiene& schiene = Blockung->VertSchienen[n];
    for (int j = 1; j <= schiene.vsKursanzahl; ++j) {
        if (schiene.vsStunden[j] == h)
            return true;
    }
    return false;
}

bool TKursautomatik::StundenartGebraucht(int n, int h) const {
    return Gewaehlt(n) && Kursartanzahl[h] > 0;
}

tKursautomatikStatistik TKursautomatik::Statistik() const {
    const tBlockungZustand& z = *Blockung;
    tKursautomatikStatistik s;
    // The pieces still to place are the sum over all hour kinds.
    for (int h = 1; h <= MaxStundenart; ++h)
        s.KurseZuVerteilen += Kursartanzahl[h];
    for (int n = 1; n <= MaxBlockSchienen; ++n) {
        const int stunden = SchieneGroessteStunden(n);
        if (Einstellungen.SchieneGewaehlt[n]) {
            ++s.GewaehlteSchienen;
            s.KurseInSchienen += z.VertSchienen[n].vsKursanzahl;
            // A selected rail needs at least its widest slot or its largest admitted needed kind,
            // whichever is more. An unselected rail keeps its current widest slot.
            s.StundenzahlGewaehlt += std::max(stunden, SchieneKursartMax[n]);
        } else {
            s.Gesamtstundenzahl += stunden;
        }
    }
    s.Gesamtstundenzahl += s.StundenzahlGewaehlt;
    // Without a selected rail KurszahlJeSchiene stays empty. For example, 10 pieces plus 14 used
    // slots over 4 rails give 6.0.
    if (s.GewaehlteSchienen > 0)
        s.KurszahlJeSchiene =
            GermanFormat::formatNumber(double(s.KurseZuVerteilen + s.KurseInSchienen) / s.GewaehlteSchienen, 1);

    for (int i = 1; i <= z.AnzBlockSchueler; ++i) {
        int stuecke = 0;
        int stunden = 0;
        for (int l = 1; l <= MaxFachwahlen; ++l) {
            const int f = z.BlockSchueler[i].bsFach[l];
            if (f <= 0)
                continue;
            const int fs = z.BlockFaecher[f].bfStunden;
            // Uses the subject's nominal hours, not the course's rest hours, so students count
            // pieces as if nothing were placed yet.
            const bool geteilt = (fs == 2 && Einstellungen.Kurse2Splitten) || (fs == 4 && Einstellungen.Kurse4Splitten);
            stuecke += geteilt ? 2 : 1;
            stunden += fs;
        }
        // A new maximum restarts the tally at 0, and the next check counts this student, so the
        // tally becomes 1.
        if (stuecke > s.FaecherMax) {
            s.FaecherMax = stuecke;
            s.FaecherSchueler = 0;
        }
        if (stuecke == s.FaecherMax)
            ++s.FaecherSchueler;
        if (stunden > s.StundenMax) {
            s.StundenMax = stunden;
            s.StundenSchueler = 0;
        }
        if (stunden == s.StundenMax)
            ++s.StundenSchueler;
    }
    return s;
}
