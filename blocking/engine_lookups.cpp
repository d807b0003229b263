/*
 * Answers read-only questions about the global Blockung state: it finds subjects and courses by
 * short form, tests whether a course stands in a rail or fills a student's choice slot, and picks
 * rails and courses for the distribution. Most functions dereference Blockung, so they may only be
 * called while that state exists. Courses, subjects, rails and students are 1-based numbers, and 0
 * means none; a look-up that finds nothing returns 0. The QString overloads first convert the text
 * to a fixed-width field and then reuse the field overloads.
 */
#include "blocking/engine_lookups.h"

namespace {

// Course numbers are valid only up to the count of loaded courses, not up to MaxBlockKurse, so
// array slots beyond the loaded courses count as no course.
bool IstKurs(int k) {
    return k >= 1 && k <= Blockung->AnzBlockKurse;
}

// A text as a record field holds it, when it can be held unchanged; false for a text
// that is longer or has characters outside the code page, which no field can equal.
template <int N> bool AlsFeld(const QString& text, ShortString<N>& feld) {
    // The length test comes before the assignment so that an overlong text is refused rather than
    // cut short. Example: with N = 5, a six-character text gives false here.
    if (text.size() > N)
        return false;
    feld = text;
    return feld.toString() == text;
}

} // namespace

// The scan runs in index order, so when short forms repeat, the lowest-numbered subject wins.
// Unlike KursIndex there is no empty-form shortcut, so an empty field matches the first subject
// whose short form is also empty.
int FachIndex(const ShortString<5>& kurzform) {
    for (int f = 1; f <= Blockung->AnzBlockFaecher; ++f) {
        if (Blockung->BlockFaecher[f].bfKurzform == kurzform)
            return f;
    }
    return 0;
}

int FachIndex(const QString& kurzform) {
    ShortString<5> feld;
    // A text that no field can hold can equal no subject, so the answer is 0 without a scan.
    return AlsFeld(kurzform, feld) ? FachIndex(feld) : 0;
}

QString FachKurzform(int f) {
    // The range is checked against the loaded subject count; 0 and numbers beyond it give an empty
    // string.
    if (f < 1 || f > Blockung->AnzBlockFaecher)
        return {};
    return Blockung->BlockFaecher[f].bfKurzform.toString();
}

int KursIndex(const ShortString<8>& kurzform) {
    // An empty short form never names a course, even when a course with an empty short form
    // exists.
    if (kurzform.isEmpty())
        return 0;
    for (int k = 1; k <= Blockung->AnzBlockKurse; ++k) {
        if (Blockung->BlockKurse[k].bkKurzform == kurzform)
            return k;
    }
    return 0;
}

int KursIndex(const QString& kurzform) {
    ShortString<8> feld;
    return AlsFeld(kurzform, feld) ? KursIndex(feld) : 0;
}

QString KursKurzform(int k) {
    if (!IstKurs(k))
        return {};
    return Blockung->BlockKurse[k].bkKurzform.toString();
}

QString KursBezeichnung(int k) {
    if (!IstKurs(k))
        return {};
    return QStringLiteral("Kurs ") + KursKurzform(k);
}

bool KursInSchiene(int k, int s) {
    // Course 0 is refused before the scan; only the used slots 1..vsKursanzahl of the rail are
    // compared.
    if (k == 0 || !IstSchienenNr(s))
        return false;
    const tVertSchiene& schiene = Blockung->VertSchienen[s];
    for (int j = 1; j <= schiene.vsKursanzahl; ++j) {
        if (schiene.vsKurs[j] == k)
            return true;
    }
    return false;
}

bool SchuelerHatKurs(int i, int k) {
    // All MaxFachwahlen slots are scanned, empty ones included, and an empty slot holds 0; this is
    // why k = 0 is refused first.
    if (k == 0 || !IstSchuelerNr(i))
        return false;
    const tVertSchueler& schueler = Blockung->VertSchueler[i];
    for (int l = 1; l <= MaxFachwahlen; ++l) {
        if (schueler.vwKurs[l] == k)
            return true;
    }
    return false;
}

bool SchuelerInSchiene(int i, int s) {
    if (!IstSchuelerNr(i) || !IstSchienenNr(s))
        return false;
    const tVertSchueler& schueler = Blockung->VertSchueler[i];
    for (int l = 1; l <= MaxFachwahlen; ++l) {
        // Empty slots are skipped. Each assigned course costs one scan of the rail's used slots.
        if (schueler.vwKurs[l] > 0 && KursInSchiene(schueler.vwKurs[l], s))
            return true;
    }
    return false;
}

// Unlike SchuelerHatKurs, f is not checked against 0, so f = 0 matches any student who has an
// empty choice slot.
bool SchuelerHatFach(int i, int f) {
    if (!IstSchuelerNr(i))
        return false;
    for (int l = 1; l <= MaxFachwahlen; ++l) {
        if (Blockung->BlockSchueler[i].bsFach[l] == f)
            return true;
    }
    return false;
}

int SchuelerFachzahl(int i) {
    if (!IstSchuelerNr(i))
        return 0;
    int anzahl = 0;
    for (int l = 1; l <= MaxFachwahlen; ++l) {
        if (Blockung->BlockSchueler[i].bsFach[l] > 0)
            ++anzahl;
    }
    return anzahl;
}

// Each non-empty slot adds the hours of its subject, so a subject chosen in two slots counts
// twice. Example: slots with subjects of 3 and 5 hours give 8.
int SchuelerStundenzahl(int i) {
    if (!IstSchuelerNr(i))
        return 0;
    int stunden = 0;
    for (int l = 1; l <= MaxFachwahlen; ++l) {
        const int f = Blockung->BlockSchueler[i].bsFach[l];
        if (f > 0)
            stunden += Blockung->BlockFaecher[f].bfStunden;
    }
    return stunden;
}

// f = 0 stands for no subject and always counts as having a course. stunden <= 0 accepts a course
// with any number of hours.
bool FachHatKurs(int f, int stunden) {
    if (f == 0)
        return true;
    for (int k = 1; k <= Blockung->AnzBlockKurse; ++k) {
        const tRecBlockKurs& kurs = Blockung->BlockKurse[k];
        if (kurs.bkFach == f && (stunden <= 0 || kurs.bkStunden == stunden))
            return true;
    }
    return false;
}

bool FachNichtVerplant(int f) {
    for (int k = 1; k <= Blockung->AnzBlockKurse; ++k) {
        // True as soon as one course of f has hours left to place; false when f has no courses at
        // all.
        if (Blockung->BlockKurse[k].bkFach == f && Blockung->VertKurse[k].vkRestStunden > 0)
            return true;
    }
    return false;
}

bool KursMehrschienig(int k) {
    return IstKurs(k) && Blockung->VertKurse[k].vkSchienenanzahl > 1;
}

int KursAndereSchiene(int s, int k) {
    if (!IstKurs(k))
        return 0;
    const tVertKurs& kurs = Blockung->VertKurse[k];
    // At most the three listed rails are examined. A course listed only in s, even twice, gives 0.
    // Example: a course in rails {3,7} gives 7 for s = 3, gives 3 for s = 7, and also gives 3 for
    // s = 5.
    for (int l = 1; l <= kurs.vkSchienenanzahl && l <= 3; ++l) {
        if (kurs.vkSchiene[l] != s)
            return kurs.vkSchiene[l];
    }
    return 0;
}

// 0 when rail s holds no course of f or one that stands in this rail only; otherwise,
// every course of f in the rail standing in further rails, the last rail other than s
// met while scanning the rails of those courses in order.
int PartnerSchiene(int s, int f) {
    if (f == 0 || !IstSchienenNr(s))
        return 0;
    const tVertSchiene& schiene = Blockung->VertSchienen[s];
    int partner = 0;
    for (int j = 1; j <= schiene.vsKursanzahl; ++j) {
        const int k = schiene.vsKurs[j];
        if (!IstKurs(k) || Blockung->BlockKurse[k].bkFach != f)
            continue;
        const tVertKurs& kurs = Blockung->VertKurse[k];
        if (kurs.vkSchienenanzahl <= 1)
            return 0;
        // Example: a course of f in rails {2,5} leaves partner = 5 for s = 2; a later course of f
        // in rails {2,6} overwrites it with 6.
        for (int l = 1; l <= kurs.vkSchienenanzahl && l <= 3; ++l) {
            if (kurs.vkSchiene[l] != s)
                partner = kurs.vkSchiene[l];
        }
    }
    return partner;
}

int KursMitWenigstenSchuelern(int s, int f, bool nurEinzeln) {
    if (!IstSchienenNr(s))
        return 0;
    const tVertSchiene& schiene = Blockung->VertSchienen[s];
    int gewaehlt = 0;
    int wenigste = 200; // a course of 200 or more is never chosen
    int gefunden = 0;
    for (int j = 1; j <= schiene.vsKursanzahl; ++j) {
        const int k = schiene.vsKurs[j];
        if (!IstKurs(k) || Blockung->BlockKurse[k].bkFach != f)
            continue;
        ++gefunden;
        // With nurEinzeln, a second course of f in the rail makes the answer 0, so only a rail
        // holding exactly one course of f yields a course.
        if (nurEinzeln && gefunden > 1)
            return 0;
        // The strict comparison keeps the first course of the rail on a tie. Example: courses with
        // 12, 9 and 9 students give the second one.
        if (Blockung->VertKurse[k].vkSchueler < wenigste) {
            wenigste = Blockung->VertKurse[k].vkSchueler;
            gewaehlt = k;
        }
    }
    return gewaehlt;
}

// The list is read from index 1 to n and index 0 is never touched. n is not bounded here; the
// template overload caps it at N.
int ListenPosition(int wert, int n, const int* liste) {
    for (int p = 1; p <= n; ++p) {
        if (liste[p] == wert)
            return p;
    }
    return 0;
}
