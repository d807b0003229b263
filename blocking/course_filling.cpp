/*
 * Supports filling a single course by hand on the engine's live assignments. Beginnen fixes the
 * course, its subject and up to two of its rails, and backs up all assignments. AktKurseBerechnen
 * and ListenAufbauen then derive each student's current course and rail courses, and split the
 * subject's students into members and candidates. Hinzufuegen and Entfernen change the assignments
 * directly and rebuild both. KandidatFarbe tries the change on one student and undoes it.
 * Wiederherstellen copies the backup back.
 */
#include "blocking/course_filling.h"

#include "blocking/distributability.h"
#include "blocking/engine_lookups.h"
#include "foundation/text/exchange_sort.h"
#include "foundation/text/german_format.h"

namespace {

// The first course of student s standing in rail r; 0 when none or r is 0.
int KursInSchieneDesSchuelers(int s, int r) {
    // Rail 0 stands for a course with fewer than two rails.
    if (r == 0)
        return 0;
    const tVertSchueler& v = Blockung->VertSchueler[s];
    for (int l = 1; l <= MaxFachwahlen; ++l) {
        if (v.vwKurs[l] != 0 && KursInSchiene(v.vwKurs[l], r))
            return v.vwKurs[l];
    }
    return 0;
}

} // namespace

void KursFuerSchuelerSetzen(int s, int k, int a, int b) {
    tVertSchueler& v = Blockung->VertSchueler[s];
    const int f = Blockung->BlockKurse[k].bkFach;
    // Only the first slot that holds k's subject receives k; a student without that subject gets
    // no slot, but the clearing below still runs.
    for (int l = 1; l <= MaxFachwahlen; ++l) {
        if (Blockung->BlockSchueler[s].bsFach[l] == f) {
            v.vwKurs[l] = std::int16_t(k);
            break;
        }
    }
    // The course just given is never taken away again, also where it stands in its own rails.
    for (int l = 1; l <= MaxFachwahlen; ++l) {
        const int c = v.vwKurs[l];
        // Example: k=9 and a=7 empty the slot holding 7. When a or b equals k itself, c != k keeps
        // k.
        if (c != 0 && c != k && ((a > 0 && c == a) || (b > 0 && c == b)))
            v.vwKurs[l] = 0;
    }
}

// The backup is allocated once here, so Beginnen and Sichern only copy into it.
TKursFuellen::TKursFuellen() : KfSicherung(std::make_unique<tArrVertSchueler>()) {}

bool TKursFuellen::Beginnen(int k) {
    if (k <= 0 || k > Blockung->AnzBlockKurse)
        return false;
    KfKurs = k;
    KfFach = Blockung->BlockKurse[k].bkFach;
    KfSchiene1 = 0;
    KfSchiene2 = 0;
    // Rails are scanned in order; a course in three or more rails uses only its first two.
    for (int s = 1; s <= MaxBlockSchienen; ++s) {
        if (!KursInSchiene(k, s))
            continue;
        if (KfSchiene1 == 0) {
            KfSchiene1 = s;
        } else {
            KfSchiene2 = s;
            break;
        }
    }
    // The course and rails are set before this check, so a course without a subject leaves them
    // set but takes no backup.
    if (KfFach == 0)
        return false;
    *KfSicherung = Blockung->VertSchueler;
    return true;
}

void TKursFuellen::AktKurseBerechnen() {
    for (int s = 1; s <= Blockung->AnzBlockSchueler; ++s) {
        KfAktKurs[s] = 0;
        for (int l = 1; l <= MaxFachwahlen; ++l) {
            if (Blockung->BlockSchueler[s].bsFach[l] == KfFach) {
                // KfAktKurs stays 0 for students without the subject or with that slot empty.
                KfAktKurs[s] = Blockung->VertSchueler[s].vwKurs[l];
                break;
            }
        }
        KfKursInSchiene1[s] = KursInSchieneDesSchuelers(s, KfSchiene1);
        KfKursInSchiene2[s] = KursInSchieneDesSchuelers(s, KfSchiene2);
    }
}

void TKursFuellen::ListenAufbauen() {
    AnzKfMitglieder = 0;
    AnzKfKandidaten = 0;
    for (int s = 1; s <= Blockung->AnzBlockSchueler; ++s) {
        if (!SchuelerHatFach(s, KfFach))
            continue;
        // Students of the subject who have the course become members; all others of the subject
        // become candidates.
        if (SchuelerHatKurs(s, KfKurs))
            KfMitglieder[++AnzKfMitglieder] = s;
        else
            KfKandidaten[++AnzKfKandidaten] = s;
    }
    // Both lists are filled in student order; a key of 0 leaves that order unchanged.
    Sortieren(KfMitglieder, AnzKfMitglieder, KfMitgliedSortierung, false);
    Sortieren(KfKandidaten, AnzKfKandidaten, KfKandidatSortierung, true);
}

void TKursFuellen::MitgliederSortieren(int spalte) {
    // Columns outside 2..5 fall back to 0, meaning student order.
    KfMitgliedSortierung = (spalte >= 2 && spalte <= 5) ? spalte : 0;
    ListenAufbauen();
}

void TKursFuellen::KandidatenSortieren(int spalte) {
    KfKandidatSortierung = (spalte >= 2 && spalte <= 6) ? spalte : 0;
    ListenAufbauen();
}

void TKursFuellen::Sortieren(OneBased<int, MaxBlockSchueler>& liste, int anzahl, int schluessel,
                             bool kandidaten) const {
    const auto& schueler = Blockung->BlockSchueler;
    // Class compares with > and features with <, so those two keys run in opposite directions.
    auto spaeter = [&](int a, int b) -> bool {
        switch (schluessel) {
        case 2:
            return schueler[a].bsKlasse > schueler[b].bsKlasse;
        case 3:
        case 4:
        case 5: {
            // Columns 3..5 map to features 1..3.
            const int m = schluessel - 2;
            return schueler[a].bsMerkmal[m] < schueler[b].bsMerkmal[m];
        }
        case 6:
            // Key 6 reorders only the candidate list; for members it never reports a pair as out
            // of order.
            return kandidaten && KfAktKurs[a] > KfAktKurs[b];
        default:
            return false;
        }
    };
    if (schluessel == 0)
        return;
    ExchangeSortArray(liste, 1, anzahl, spaeter);
}

TColor TKursFuellen::KandidatFarbe(int s) const {
    tVertSchueler& v = Blockung->VertSchueler[s];
    const tVertSchueler gesichert = v;
    KursFuerSchuelerSetzen(s, KfKurs, KfKursInSchiene1[s], KfKursInSchiene2[s]);
    const int bis = Blockung->BlockungAnzeigeSchienen;
    TColor farbe = clNone;
    // Tested over rails 1..shown rails, counting only subjects whose courses are fully placed.
    if (SchuelerAufteilbar(false, s, 1, bis)) {
        farbe = clAqua;
        // Lime also requires the course's own mandatory features and a split that keeps features
        // for every open subject.
        if (KursPasstZuSchueler(KfKurs, s) && SchuelerAufteilbarMitMerkmalen(false, s, 1, bis))
            farbe = clLime;
    }
    v = gesichert;
    return farbe;
}

QStringList TKursFuellen::SchienenKurse(int s) const {
    QStringList kurse;
    // Duplicates are dropped by short form, so a course standing in both rails appears once.
    for (int c : {KfKursInSchiene1[s], KfKursInSchiene2[s]}) {
        if (c != 0 && !kurse.contains(KursKurzform(c)))
            kurse.append(KursKurzform(c));
    }
    return kurse;
}

void TKursFuellen::Hinzufuegen(int s) {
    KursFuerSchuelerSetzen(s, KfKurs, KfKursInSchiene1[s], KfKursInSchiene2[s]);
    // Rail courses depend on the assignments just changed, so both tables are rebuilt.
    AktKurseBerechnen();
    ListenAufbauen();
}

void TKursFuellen::Entfernen(int s) {
    tVertSchueler& v = Blockung->VertSchueler[s];
    for (int l = 1; l <= MaxFachwahlen; ++l) {
        // Only the first slot of the subject is emptied, as in KursFuerSchuelerSetzen.
        if (Blockung->BlockSchueler[s].bsFach[l] == KfFach) {
            v.vwKurs[l] = 0;
            break;
        }
    }
    AktKurseBerechnen();
    ListenAufbauen();
}

void TKursFuellen::Sichern() {
    *KfSicherung = Blockung->VertSchueler;
}

void TKursFuellen::Wiederherstellen() {
    Blockung->VertSchueler = *KfSicherung;
}

QString TKursFuellen::SchuelerText() const {
    const tRecBlockKurs& k = Blockung->BlockKurse[KfKurs];
    const int kurse = Blockung->BlockFaecher[KfFach].bfKursanzahl;
    // Example: 45 students in 3 courses gives an average of 15.0, shown with one decimal; a
    // subject with no courses shows 0.
    const double schnitt = kurse > 0 ? double(Blockung->VertFaecher[KfFach].vfSchueler) / kurse : 0.0;
    return QString::number(k.bkMaxSchueler) + QStringLiteral("/") + GermanFormat::formatNumber(schnitt, 1);
}

QString TKursFuellen::MerkmalText() const {
    const tRecBlockKurs& k = Blockung->BlockKurse[KfKurs];
    QStringList teile;
    for (int m = 1; m <= 4; ++m) {
        if (k.bkMerkmal[m].isEmpty())
            continue;
        // A mandatory feature is marked "(!)", and features are joined by commas, as in "A,B(!)".
        teile.append(k.bkMerkmal[m].toString() + (k.bkMerkmalUnbedingt[m] ? QStringLiteral("(!)") : QString()));
    }
    return teile.join(QLatin1Char(','));
}
