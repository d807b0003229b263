/*
 * Builds the 21 fixed rows of the oral-exam table for grade 9 or grade 10, finds the row that a
 * subject kind belongs to, and recounts the exams per row by kind and sex. Rows 1 to 9 come from
 * one shared table and rows 10 to 21 from a table per grade, and row 21 is the totals row. Before
 * any lookup or count, the rows must be filled, because the lookup tests each row's kind bitset;
 * with unfilled rows every exam lands in row 20. MuendlichePruefungenZaehlen zeroes all counts. It
 * then walks each counted student's five exam subjects, adds each exam to its own row and to row
 * 21, and can list matching students as detail lines.
 */
#include "exams/portal_oral.h"

#include "exams/portal_data.h"

namespace {

// Static description of one row: portal short code, caption, portal subject number, and an
// inclusive range of subject kinds.
struct Zeile {
    const char* kurz;
    const char* name;
    int fachId;
    int artVon; // the kinds artVon..artBis; none when artVon is 0
    int artBis;
};

// Rows 1 to 9 are the same in both grades.
constexpr Zeile Gemeinsam[9] = {
    {"DE", "Deutsch", 3, 12, 12},  {"SOR", "Sorbisch", 5, 13, 13},  {"EN", "Englisch", 4, 14, 14},
    {"MA", "Mathematik", 2, 4, 4}, {"BIO", "Biologie", 9, 5, 5},    {"CH", "Chemie", 6, 6, 6},
    {"PH", "Physik", 17, 7, 7},    {"GEO", "Geographie", 11, 3, 3}, {"GE", "Geschichte", 12, 1, 1},
};

// Rows 10 to 21 of grade 9, where index 0 is row 10. Row 20 ("Sonstige") is also where
// MuendlicheZeile sends any kind that no row holds, and row 21 holds no kind at all.
constexpr Zeile Blf[12] = {
    {"ETH", "Ethik", 8, 10, 10},
    {"GK", "Gemeinschaftskunde / Rechtserziehung", 35, 2, 2},
    {"RE/e", "Evangelische Religion", 10, 8, 8},
    {"RE/k", "Katholische Religion", 14, 9, 9},
    {"KU", "Kunst", 15, 24, 24},
    {"MU", "Musik", 16, 25, 25},
    {"INF", "Informatik", 13, 26, 26},
    {"SPO", "Sport", 18, 11, 11},
    {"NK", "Neigungskurs", 33, 27, 27},
    {"WTH", "Wirtschaft - Technik - Haushalt / Soziales", 32, 28, 28},
    {"", "Sonstige", 0, 30, 30},
    {"", "Gesamtzahl der Teilnehmer", 0, 0, 0},
};

// Rows 10 to 21 of grade 10. "2.FS" spans kinds 15 to 23, so one row collects every
// second-language kind. "ohne Zuordnung" (row 20) holds no kind and gets only the exams that no
// other row claims.
constexpr Zeile Pruefung[12] = {
    {"GK", "Gemeinschaftskunde / Rechtserziehung", 35, 2, 2},
    {"MU", "Musik", 16, 25, 25},
    {"KU", "Kunst", 15, 24, 24},
    {"RE/e", "Evangelische Religion", 10, 8, 8},
    {"RE/k", "Katholische Religion", 14, 9, 9},
    {"ETH", "Ethik", 8, 10, 10},
    {"INF", "Informatik", 13, 26, 26},
    {"SPO", "Sport", 18, 11, 11},
    {"2.FS", "2. Fremdsprache", 34, 15, 23},
    {"gErs", "Ersatzfach (genehmigt)", 37, 29, 29},
    {"", "ohne Zuordnung", 0, 0, 0},
    {"", "Gesamtzahl der Teilnehmer", 0, 0, 0},
};

// Row z is taken from Gemeinsam[z-1] when z ≤ 9 and from aAb10[z-10] otherwise; for example z = 21
// gives aAb10[11], the totals row.
void Fuellen(dArrFachPruefungM& aZeilen, const Zeile (&aAb10)[12]) {
    for (int z = 1; z <= MuendlichZeilen; ++z) {
        const Zeile& q = z <= 9 ? Gemeinsam[z - 1] : aAb10[z - 10];
        dRecFachPruefungM& r = aZeilen[z];
        // Resetting first matters because bitset::set only adds bits: without it, kinds from an
        // earlier fill of the other grade would stay in the row.
        r = dRecFachPruefungM{};
        r.Kurz = QString::fromUtf8(q.kurz);
        r.Name = QString::fromUtf8(q.name);
        r.FachId = q.fachId;
        // Sets the bits artVon through artBis, both included. For example, 15..23 sets nine bits.
        // An artVon of 0 stops the loop at once, so rows 20 and 21 of grade 10 and row 21 of grade
        // 9 match no kind.
        for (int a = q.artVon; a != 0 && a <= q.artBis; ++a)
            r.Facharten.set(std::size_t(a));
    }
}

// Sex 2 counts as female; every other value, including 0, goes to the male count.
void Zaehlen(dRecFachPruefungM& aZeile, bool aZusatz, int aGeschlecht) {
    if (aZusatz) {
        ++aZeile.AnzahlZusatz;
        ++(aGeschlecht == 2 ? aZeile.AnzahlZusatzW : aZeile.AnzahlZusatzM);
    } else {
        ++aZeile.Anzahl;
        ++(aGeschlecht == 2 ? aZeile.AnzahlW : aZeile.AnzahlM);
    }
}

} // namespace

void MuendlichZeilenBlf(dArrFachPruefungM& aZeilen) {
    Fuellen(aZeilen, Blf);
}

void MuendlichZeilenPruefung(dArrFachPruefungM& aZeilen) {
    Fuellen(aZeilen, Pruefung);
}

// Kinds outside 0..255 return 20 before bitset::test is reached, since test would throw
// std::out_of_range. Rows are scanned from 1 upward and the first match wins. Kind 0 is set in no
// row, so it also gives 20.
int MuendlicheZeile(const dArrFachPruefungM& aZeilen, int aFachart) {
    if (aFachart < 0 || aFachart > 255)
        return 20;
    for (int z = 1; z <= MuendlichZeilen; ++z) {
        if (aZeilen[z].Facharten.test(std::size_t(aFachart)))
            return z;
    }
    return 20;
}

int MuendlicheZeileBlf(int aFachart) {
    return MuendlicheZeile(Schulportal->Stufe9.PruefungM, aFachart);
}

int MuendlicheZeilePruefung(int aFachart) {
    return MuendlicheZeile(Schulportal->Stufe10.PruefungM, aFachart);
}

// Art 2 picks the additional counts and any other art the regular ones; sex 1 means male, 2
// female, and any other value means all.
int MuendlicheAnzahl(const dRecFachPruefungM& aZeile, int aArt, int aGeschlecht) {
    const bool zusatz = aArt == 2;
    switch (aGeschlecht) {
    case 1:
        return zusatz ? aZeile.AnzahlZusatzM : aZeile.AnzahlM;
    case 2:
        return zusatz ? aZeile.AnzahlZusatzW : aZeile.AnzahlW;
    default:
        return zusatz ? aZeile.AnzahlZusatz : aZeile.Anzahl;
    }
}

// For example, 3 regular exams in the row and 12 in row 21 give 25.0. The division is skipped when
// row 21 is 0.
double MuendlicherAnteil(const dArrFachPruefungM& aZeilen, int aZeile, int aArt) {
    const int gesamt = MuendlicheAnzahl(aZeilen[MuendlichZeilen], aArt, 0);
    return gesamt == 0 ? 0.0 : MuendlicheAnzahl(aZeilen[aZeile], aArt, 0) * 100.0 / gesamt;
}

void MuendlichePruefungenZaehlen(int aZeile, int aStufe, int aGeschlecht, int aArt) {
    tSchulportalDaten& d = *Schulportal;
    dArrFachPruefungM& zeilen = d.Stufe(aStufe).PruefungM;
    for (int z = 1; z <= MuendlichZeilen; ++z) {
        dRecFachPruefungM& r = zeilen[z];
        // Only the counts are cleared; captions, subject numbers and kind bitsets stay as filled.
        r.Anzahl = r.AnzahlM = r.AnzahlW = 0;
        r.AnzahlZusatz = r.AnzahlZusatzM = r.AnzahlZusatzW = 0;
    }
    for (int i = 1; i <= d.Schueler.AnzSchueler; ++i) {
        if (!PortalSchuelerZaehlt(aStufe, i))
            continue;
        const tRecSeSchueler& s = (*d.Schueler.Schueler)[i];
        const int geschlecht = PortalGeschlecht(i);
        for (int k = 1; k <= 5; ++k) {
            const int fach = d.Faecher.Index(s.sPrFach[k].toString());
            // An exam subject for which Faecher.Index gives 0, such as an empty slot or an unknown
            // code, is neither counted nor listed.
            if (fach == 0)
                continue;
            const int zeile = MuendlicheZeile(zeilen, (*d.Faecher.Faecher)[fach].fArt);
            const bool zusatz = s.sPrZusatz[k];
            Zaehlen(zeilen[zeile], zusatz, geschlecht);
            // Every exam is added to its own row and to row 21. MuendlicheZeile never returns 21,
            // because row 21 holds no kind, so row 21 always equals the sum of rows 1 to 20.
            Zaehlen(zeilen[MuendlichZeilen], zusatz, geschlecht);
            // For example, aZeile 21, aArt 1 and aGeschlecht 0 list every regular exam of every
            // counted student. A student with two matching exams is added twice.
            const bool zeilePasst = aZeile != 0 && (aZeile == zeile || aZeile == MuendlichZeilen);
            if (zeilePasst && aArt == (zusatz ? 2 : 1) && (aGeschlecht == 0 || aGeschlecht == geschlecht))
                DetailZeileHinzufuegen(i);
        }
    }
}
