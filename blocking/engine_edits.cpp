/*
 * Edits the working distribution in Blockung. Rail edits clear slots and then pack each rail so
 * that its courses fill slots 1..vsKursanzahl, which is what every loop bounded by vsKursanzahl
 * relies on. Assignment edits write the student's course into vwKurs[l], the slot whose bsFach[l]
 * holds the course's subject. KursAuffuellen fills a course with students who can take it. The
 * selection commands pass the dialog's chosen entries, by their 1-based position, into these
 * edits.
 */
#include "blocking/engine_edits.h"

#include "blocking/engine_lookups.h"

AuswahlDlgFunktion AuswahlDlgZeigenHook;

namespace {

// Leaves vsKursanzahl unchanged, so callers pack the rail afterwards or a gap stays inside
// 1..vsKursanzahl.
void PlatzLeeren(tVertSchiene& schiene, int j) {
    schiene.vsKurs[j] = 0;
    schiene.vsStunden[j] = 0;
}

// Shows the choice dialog with the entries; calls aktion(n) for each entry n (1..) whose
// text is among the chosen ones afterwards.
template <typename Aktion> void AuswahlAusfuehren(const QStringList& eintraege, const QString& titel, Aktion&& aktion) {
    if (!AuswahlDlgZeigenHook)
        return;
    // The hook takes non-const lists, so it gets a copy; eintraege stays as it was for mapping
    // chosen texts back to numbers.
    QStringList quelle = eintraege;
    QStringList ziel;
    if (!AuswahlDlgZeigenHook(quelle, ziel, titel))
        return;
    // Matching is by text, so when two entries share a text, choosing it runs aktion for both
    // numbers.
    for (int n = 1; n <= eintraege.size(); ++n) {
        if (ziel.contains(eintraege.at(n - 1)))
            aktion(n);
    }
}

QStringList KursBezeichnungen() {
    QStringList liste;
    for (int k = 1; k <= Blockung->AnzBlockKurse; ++k)
        liste.append(KursBezeichnung(k));
    return liste;
}

} // namespace

// Scans all MaxKurseProSchiene slots, not just 1..vsKursanzahl, and keeps their order. Example:
// slots 5, 0, 7 become 5, 7, 0, with vsKursanzahl 2.
void SchieneKomprimieren(int s) {
    if (!IstSchienenNr(s))
        return;
    tVertSchiene& schiene = Blockung->VertSchienen[s];
    int n = 0;
    for (int j = 1; j <= MaxKurseProSchiene; ++j) {
        if (schiene.vsKurs[j] > 0) {
            ++n;
            // n never exceeds j, so this write never overwrites a slot that has not been read yet.
            schiene.vsKurs[n] = schiene.vsKurs[j];
            schiene.vsStunden[n] = schiene.vsStunden[j];
        }
    }
    for (int j = n + 1; j <= MaxKurseProSchiene; ++j)
        PlatzLeeren(schiene, j);
    schiene.vsKursanzahl = n;
}

void SchienenplatzLeeren(int j, int s) {
    if (!IstSchienenNr(s) || j < 1 || j > MaxKurseProSchiene)
        return;
    PlatzLeeren(Blockung->VertSchienen[s], j);
    SchieneKomprimieren(s);
}

void SchieneLeeren(int s) {
    if (!IstSchienenNr(s))
        return;
    tVertSchiene& schiene = Blockung->VertSchienen[s];
    for (int j = 1; j <= schiene.vsKursanzahl; ++j)
        PlatzLeeren(schiene, j);
    SchieneKomprimieren(s);
}

void KursAusSchienenEntfernen(int k) {
    for (int s = 1; s <= Blockung->BlockungAnzeigeSchienen; ++s) {
        tVertSchiene& schiene = Blockung->VertSchienen[s];
        for (int j = 1; j <= schiene.vsKursanzahl; ++j) {
            if (schiene.vsKurs[j] == k)
                PlatzLeeren(schiene, j);
        }
        SchieneKomprimieren(s);
    }
}

// leeren resets the whole rail record, counts included, whereas art 3 only clears slots and packs.
// Art 0 takes any valid rail number, arts 3 and 4 only the used rails, and any other art does
// nothing.
void SchienenLoeschen(int art, int s) {
    auto leeren = [](int schiene) { Blockung->VertSchienen[schiene] = tVertSchiene(); };
    switch (art) {
    case 0:
        if (IstSchienenNr(s))
            leeren(s);
        break;
    case 3:
        for (int r = 1; r <= Blockung->BlockungAnzeigeSchienen; ++r)
            SchieneLeeren(r);
        break;
    case 4:
        for (int r = 1; r <= Blockung->BlockungAnzeigeSchienen; ++r)
            leeren(r);
        break;
    default:
        break;
    }
}

// Only the first slot of the course's subject is written, and a course already there is
// overwritten. A student who did not choose the subject is left unchanged.
void SchuelerKursZuteilen(int i, int k) {
    if (!IstSchuelerNr(i) || k < 1 || k > Blockung->AnzBlockKurse)
        return;
    const int f = Blockung->BlockKurse[k].bkFach;
    if (f == 0)
        return;
    for (int l = 1; l <= MaxFachwahlen; ++l) {
        if (Blockung->BlockSchueler[i].bsFach[l] == f) {
            Blockung->VertSchueler[i].vwKurs[l] = std::int16_t(k);
            return;
        }
    }
}

// k 0 is refused because 0 marks an empty slot; only the first slot holding k is cleared.
void SchuelerKursEntfernen(int i, int k) {
    if (!IstSchuelerNr(i) || k == 0)
        return;
    for (int l = 1; l <= MaxFachwahlen; ++l) {
        if (Blockung->VertSchueler[i].vwKurs[l] == k) {
            Blockung->VertSchueler[i].vwKurs[l] = 0;
            return;
        }
    }
}

void KursSchuelerEntfernen(int k) {
    for (int i = 1; i <= Blockung->AnzBlockSchueler; ++i) {
        for (int l = 1; l <= MaxFachwahlen; ++l) {
            if (Blockung->VertSchueler[i].vwKurs[l] == k)
                Blockung->VertSchueler[i].vwKurs[l] = 0;
        }
    }
}

void SchieneSchuelerEntfernen(int s) {
    for (int i = 1; i <= Blockung->AnzBlockSchueler; ++i) {
        for (int l = 1; l <= MaxFachwahlen; ++l) {
            const int c = Blockung->VertSchueler[i].vwKurs[l];
            if (c > 0 && KursInSchiene(c, s))
                Blockung->VertSchueler[i].vwKurs[l] = 0;
        }
    }
}

// Arts 3 and 4 reset each student's whole record; art 2 and unknown values do nothing.
void ZuteilungenLoeschen(int art, int nr) {
    switch (art) {
    case 0:
        SchieneSchuelerEntfernen(nr);
        break;
    case 1:
        KursSchuelerEntfernen(nr);
        break;
    case 3:
    case 4:
        for (int i = 1; i <= Blockung->AnzBlockSchueler; ++i)
            Blockung->VertSchueler[i] = tVertSchueler();
        break;
    default:
        break;
    }
}

// The result is inverted, false meaning a collision was found; i is left untouched when the result
// is true.
bool KursKollisionSuchen(int k, int s, int& i) {
    for (int n = 1; n <= Blockung->AnzBlockSchueler; ++n) {
        if (SchuelerHatKurs(n, k) && SchuelerInSchiene(n, s)) {
            i = n;
            return false;
        }
    }
    return true;
}

// c and b are the first two used rails holding k, and the loop stops once b is set. Example: k in
// rails 2, 5 and 7 gives c 2 and b 5, so rail 7 is not tested.
void KursAuffuellen(int k, const QString& klasse, int& anzahl) {
    anzahl = 0;
    if (k < 1 || k > Blockung->AnzBlockKurse)
        return;
    const int f = Blockung->BlockKurse[k].bkFach;
    int c = 0;
    int b = 0;
    for (int s = 1; s <= Blockung->BlockungAnzeigeSchienen && b == 0; ++s) {
        if (!KursInSchiene(k, s))
            continue;
        if (c == 0)
            c = s;
        else
            b = s;
    }
    for (int i = 1; i <= Blockung->AnzBlockSchueler; ++i) {
        // An empty klasse means every class; otherwise the match is exact.
        if (!klasse.isEmpty() && Blockung->BlockSchueler[i].bsKlasse.toString() != klasse)
            continue;
        if (SchuelerInSchiene(i, c) || SchuelerInSchiene(i, b))
            continue;
        for (int l = 1; l <= MaxFachwahlen; ++l) {
            // Only the first empty slot of subject f is filled, so a student whose slots of f are
            // all taken is skipped.
            if (Blockung->BlockSchueler[i].bsFach[l] == f && Blockung->VertSchueler[i].vwKurs[l] == 0) {
                Blockung->VertSchueler[i].vwKurs[l] = std::int16_t(k);
                ++anzahl;
                break;
            }
        }
    }
}

void KurseSchuelerEntfernenAuswahl() {
    AuswahlAusfuehren(KursBezeichnungen(), QStringLiteral("Kurse auswählen"), [](int k) { KursSchuelerEntfernen(k); });
}

void KurseEntfernenAuswahl() {
    AuswahlAusfuehren(KursBezeichnungen(), QStringLiteral("Kurse auswählen"), [](int k) {
        KursSchuelerEntfernen(k);
        KursAusSchienenEntfernen(k);
    });
}

void SchienenLeerenAuswahl() {
    QStringList schienen;
    for (int n = 1; n <= Blockung->BlockungAnzeigeSchienen; ++n)
        schienen.append(QStringLiteral("Schiene %1").arg(n));
    AuswahlAusfuehren(schienen, QStringLiteral("Schienen auswählen"), [](int n) {
        // Students are removed while rail n still holds its courses.
        SchieneSchuelerEntfernen(n);
        SchieneLeeren(n);
    });
}
