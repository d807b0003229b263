// The record arrays' look-ups: short forms with and without the case switch, the
// students' name keys and class list, and the three arrays of the examination
// planning that clear themselves.

#include "table_samples.h"

#include "coursedata/record_arrays.h"

#include <gtest/gtest.h>

namespace {

// Fills records 1 to n, since the arrays are indexed from 1, and sets the count; records past n
// keep whatever they held.
void setSubjects(TClassFaecher& arr, const QStringList& kurzformen) {
    arr.AnzFaecher = int(kurzformen.size());
    for (int i = 1; i <= arr.AnzFaecher; ++i)
        (*arr.Faecher)[i].fKurzform = kurzformen.at(i - 1);
}

// Builds a student record with only the names and the class set.
tRecSeSchueler student(const char* nachname, const char* vorname, const char* klasse) {
    tRecSeSchueler s;
    s.sNachname = QString::fromUtf8(nachname);
    s.sVorname = QString::fromUtf8(vorname);
    s.sKlasse = QString::fromUtf8(klasse);
    return s;
}

} // namespace

// Index returns the position (from 1) of the first record within the count whose short form
// matches, or 0. With the switch off only A to Z is folded; for example, "de" exact gives 6, but
// folded it gives 1 because DE comes first.
TEST(ClassArrays, IndexComparesShortFormsExactlyOrWithOnlyAToZFolded) {
    TClassFaecher arr;
    // "?" stands where a character outside the code page was lost.
    setSubjects(arr, {"DE", "Ä", "MA", "MA", "?", "de"});
    // A record beyond the count holds nothing the look-up may find.
    (*arr.Faecher)[7].fKurzform = "PH";

    struct Case {
        const char* what;
        QString s;
        bool cs;
        int expected;
    };
    // Each case gives the text, the case switch and the expected position.
    const Case cases[] = {
        {"exact", QStringLiteral("DE"), true, 1},
        {"exact lower case is another subject", QStringLiteral("de"), true, 6},
        {"folded finds the first of DE and de", QStringLiteral("de"), false, 1},
        {"the first of two equal keys", QStringLiteral("MA"), true, 3},
        {"mixed case folded", QStringLiteral("mA"), false, 3},
        {"mixed case exact", QStringLiteral("mA"), true, 0},
        {"umlauts are not folded", QStringLiteral("ä"), false, 0},
        {"umlaut exact", QStringLiteral("Ä"), false, 2},
        {"a lost character is no match for a character outside the code page", QStringLiteral("Ł"), true, 0},
        {"the question mark itself", QStringLiteral("?"), true, 5},
        {"empty text", QString(), true, 0},
        {"empty text folded", QString(), false, 0},
        {"longer than any key", QStringLiteral("DEUTSCH"), false, 0},
        {"beyond the count", QStringLiteral("PH"), true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The trace names the failing case.
        EXPECT_EQ(arr.Index(c.s, c.cs), c.expected);
    }
    // The switch defaults to exact comparison.
    EXPECT_EQ(arr.Index(QStringLiteral("de")), 6) << "without the switch the comparison is exact";
}

TEST(ClassArrays, EachArrayLooksUpItsOwnKeyAndGivesItsShortForms) {
    TClassKlassen klassen;
    klassen.AnzKlassen = 2;
    (*klassen.Klassen)[1].kKurzform = "10a";
    (*klassen.Klassen)[2].kKurzform = "Klasse10bc"; // the full ten characters
    // Folded look-up matches the full ten-character key; an exact look-up with other letter case
    // finds nothing.
    EXPECT_EQ(klassen.Index(QStringLiteral("KLASSE10BC"), false), 2);
    EXPECT_EQ(klassen.Index(QStringLiteral("10A"), true), 0);
    EXPECT_EQ(klassen.Kurzform(2), QStringLiteral("Klasse10bc"));

    TClassKurse kurse;
    kurse.AnzKurse = 2;
    (*kurse.Kurse)[1] = samples::kurs(1);
    (*kurse.Kurse)[2].kKurzform = "en-gk-12";
    (*kurse.Kurse)[2].kKursleiter = "Mü";
    EXPECT_EQ(kurse.Index(QStringLiteral("EN-GK-12"), false), 2);
    // The course leader look-up compares the course key exactly, and an empty key gives an empty
    // leader.
    EXPECT_EQ(kurse.KursKurzformZuKursleiter(QStringLiteral("en-gk-12")), QStringLiteral("Mü"));
    EXPECT_EQ(kurse.KursKurzformZuKursleiter(QStringLiteral("EN-GK-12")), QString()) << "exact only";
    EXPECT_EQ(kurse.KursKurzformZuKursleiter(QString()), QString());

    TClassLehrer lehrer;
    lehrer.AnzLehrer = 3;
    (*lehrer.Lehrer)[1].lKurzform = "HU";
    (*lehrer.Lehrer)[1].lLangform = QStringLiteral("Łucja Huber");
    (*lehrer.Lehrer)[2].lKurzform = "Mü";
    (*lehrer.Lehrer)[3].lKurzform = "HU";
    (*lehrer.Lehrer)[3].lLangform = QStringLiteral("Hans Ulrich");
    // With HU at positions 1 and 3 the first wins, and a lower-case key finds no one.
    EXPECT_EQ(lehrer.KurzformZuLangform(QStringLiteral("HU")), QStringLiteral("Łucja Huber")) << "the first one";
    EXPECT_EQ(lehrer.KurzformZuLangform(QStringLiteral("hu")), QString());
    // Only A to Z is folded, so the ü in Mü does not match Ü, while hu still finds HU.
    EXPECT_EQ(lehrer.Index(QStringLiteral("MÜ"), false), 0) << "Mü and MÜ are different teachers";
    EXPECT_EQ(lehrer.Index(QStringLiteral("hu"), false), 1);
    QStringList liste{QStringLiteral("alt")};
    // InStringList replaces the list with the short forms in array order, duplicates included, so
    // "alt" is gone.
    lehrer.InStringList(liste);
    EXPECT_EQ(liste, (QStringList{"HU", "Mü", "HU"}));

    // Position 0, negative positions, positions past the count (4 with three teachers) and 256 all
    // give an empty short form.
    for (int anr : {0, -1, 4, 256})
        EXPECT_EQ(lehrer.Kurzform(anr), QString()) << anr;
    EXPECT_EQ(lehrer.Kurzform(2), QStringLiteral("Mü"));

    TClassFaecher faecher;
    setSubjects(faecher, {"MA", "DE"});
    faecher.InStringList(liste);
    EXPECT_EQ(liste, (QStringList{"MA", "DE"})) << "array order, list cleared first";
}

TEST(ClassArrays, StudentNameKeysFindTheFirstStudentOnly) {
    TClassSchueler arr;
    arr.AnzSchueler = 3;
    (*arr.Schueler)[1] = student("Weber", "Jan", "10a");
    (*arr.Schueler)[2] = student("Müller", "Anna", "9b");
    (*arr.Schueler)[3] = student("Weber", "Jan", "10b");
    (*arr.Schueler)[4] = student("Nach", "Zählung", "10a"); // beyond the count

    // Name is "Nachname, Vorname"; NameKlasse puts the class and ", " in front of it.
    EXPECT_EQ(arr.Name(1), QStringLiteral("Weber, Jan"));
    EXPECT_EQ(arr.NameKlasse(3), QStringLiteral("10b, Weber, Jan"));
    for (int anr : {0, -3, 4, 500})
        EXPECT_EQ(arr.Name(anr), QString()) << anr;
    EXPECT_EQ(arr.NameKlasse(0), QString());

    // There are two Weber, Jan: IndexName finds the first (1), while IndexNameKlasse tells them
    // apart by class (3).
    EXPECT_EQ(arr.IndexName(QStringLiteral("Weber, Jan")), 1);
    EXPECT_EQ(arr.IndexNameKlasse(QStringLiteral("10b, Weber, Jan")), 3);
    EXPECT_EQ(arr.IndexName(QStringLiteral("Müller, Anna")), 2);
    EXPECT_EQ(arr.IndexName(QStringLiteral("müller, Anna")), 0) << "exact comparison";
    // The separator must be a comma followed by one space.
    EXPECT_EQ(arr.IndexName(QStringLiteral("Weber,Jan")), 0);
    // Record 4 lies past the count and is never found.
    EXPECT_EQ(arr.IndexName(QStringLiteral("Nach, Zählung")), 0);
    EXPECT_EQ(arr.IndexName(QString()), 0);
    EXPECT_EQ(arr.IndexNameKlasse(QString()), 0);
}

// KlassenLesen appends each class not yet in the list, comparing without case by default. The
// listed 10a blocks student 2's class and 9c counts as 9C; with CaseSensitive, 9C and 9c are both
// added.
TEST(ClassArrays, KlassenLesenAddsEachNewClassOnceInArrayOrder) {
    TClassSchueler arr;
    arr.AnzSchueler = 5;
    (*arr.Schueler)[1] = student("A", "a", "10b");
    (*arr.Schueler)[2] = student("B", "b", "10a");
    (*arr.Schueler)[3] = student("C", "c", "10b");
    (*arr.Schueler)[4] = student("D", "d", "9C");
    (*arr.Schueler)[5] = student("E", "e", "9c");

    QStringList liste{QStringLiteral("10a")};
    arr.KlassenLesen(liste);
    EXPECT_EQ(liste, (QStringList{"10a", "10b", "9C"})) << "kept, not cleared; letter case ignored like a plain list";

    QStringList genau;
    arr.KlassenLesen(genau, Qt::CaseSensitive);
    EXPECT_EQ(genau, (QStringList{"10b", "10a", "9C", "9c"}));
}

// RecInitialisieren resets a student to a default record that keeps only sId and has sGeschlecht
// set to "m".
TEST(ClassArrays, RecInitialisierenEmptiesAllButTheIdAndMakesTheStudentMale) {
    tRecSeSchueler rec = samples::schueler(7);
    rec.sGeschlecht = "w";
    TClassSchueler::RecInitialisieren(rec);
    tRecSeSchueler expected;
    expected.sId = samples::schueler(7).sId;
    expected.sGeschlecht = "m";
    EXPECT_TRUE(rec == expected);
}

// Initialisieren sets the count to 0 and resets every record up to the maximum, including records
// past the count. For examinations, each record gets the given date, the three durations and the
// start time.
TEST(ClassArrays, ExaminationArraysInitialiseEveryRecordAndTheCount) {
    TClassPpFpa fpa;
    fpa.AnzPpFpa = 2;
    (*fpa.PpFpa)[1] = samples::fpa(1);
    (*fpa.PpFpa)[MaxPpFpa] = samples::fpa(2);
    fpa.Initialisieren();
    EXPECT_EQ(fpa.AnzPpFpa, 0);
    EXPECT_TRUE((*fpa.PpFpa)[1] == tRecSePpFpa());
    EXPECT_TRUE((*fpa.PpFpa)[MaxPpFpa] == tRecSePpFpa());

    TClassPpAufsichten auf;
    auf.AnzAufsichten = 1;
    (*auf.Aufsichten)[1] = samples::aufsicht(1);
    (*auf.Aufsichten)[MaxAufsichten] = samples::aufsicht(2);
    auf.Initialisieren();
    EXPECT_EQ(auf.AnzAufsichten, 0);
    EXPECT_TRUE((*auf.Aufsichten)[1] == tRecSePpAufsicht());
    EXPECT_TRUE((*auf.Aufsichten)[MaxAufsichten] == tRecSePpAufsicht());

    TClassPruefungen pr;
    pr.AnzPruefungen = 3;
    for (int i : {1, 2, MaxPruefungen})
        (*pr.Pruefungen)[i] = samples::pruefung(i);
    const TDateTime tag = DateToDateTime(QDate(2026, 6, 15));
    // 8:20 as milliseconds since midnight: (8*60+20)*60000 = 500*60000 = 30,000,000.
    const TDateTime beginn = TimeMsToDateTime((8 * 60 + 20) * 60000);
    pr.Initialisieren(tag, 20, 15, 5, beginn);
    tRecSePruefung expected;
    expected.Datum = tag;
    expected.DauerV = 20;
    expected.DauerP = 15;
    expected.DauerB = 5;
    expected.Beginn = beginn;
    EXPECT_EQ(pr.AnzPruefungen, 0);
    // Record 1500 was never set, yet it must also carry the defaults.
    for (int i : {1, 2, 1500, MaxPruefungen})
        EXPECT_TRUE((*pr.Pruefungen)[i] == expected) << i;
}
