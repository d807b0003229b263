/*
 * Tests the student window's rules on in-memory classes built here: ordering the student table,
 * type-ahead, sorting and clearing a student's subject slots, age, the key date, written-subject
 * kinds per federal state, and the check before saving. The helpers append records to the 1-based
 * arrays of TClassFaecher, TClassKurse and TClassSchueler by raising the count first and then
 * writing that index. The time-dependent rules take the reference date or moment as an argument,
 * so the expected values are fixed.
 */
#include "courseapp/core/students_rules.h"

#include <gtest/gtest.h>

namespace {

// Increments the count first, so the first subject lands at index 1, matching the 1-based arrays;
// art defaults to 0.
void Fach(TClassFaecher& f, const char* kurz, int stunden, int art = 0) {
    ++f.AnzFaecher;
    tRecSeFach& r = (*f.Faecher)[f.AnzFaecher];
    r.fKurzform = kurz;
    r.fStunden = stunden;
    r.fArt = art;
}

void Kurs(TClassKurse& k, const char* kurz, const char* fach) {
    ++k.AnzKurse;
    (*k.Kurse)[k.AnzKurse].kKurzform = kurz;
    (*k.Kurse)[k.AnzKurse].kFach = fach;
}

// Sets only the class, the names and the sex, the fields the table order is tested on.
void Schueler(TClassSchueler& s, const char* klasse, const char* nachname, const char* vorname, const char* g) {
    ++s.AnzSchueler;
    tRecSeSchueler& r = (*s.Schueler)[s.AnzSchueler];
    r.sKlasse = klasse;
    r.sNachname = QString::fromUtf8(nachname);
    r.sVorname = QString::fromUtf8(vorname);
    r.sGeschlecht = g;
}

// Same "subject/course" rendering as in the commands tests, with "/" for an empty slot.
QStringList Faecher(const tRecSeSchueler& s, int bis) {
    QStringList l;
    for (int n = 1; n <= bis; ++n)
        l.append(s.sFach[n].toString() + QLatin1Char('/') + s.sKurs[n].toString());
    return l;
}

} // namespace

TEST(StudentsRules, TableOrdersByClassSexOrFirstNameAndThenByPosition) {
    TClassSchueler s;
    // Positions 1..5 are Arndt Zoe 10b w, Bauer Max 10a w, Christ anna 10a m, Dorn Anna 10b m and
    // Eck Max 10a m.
    Schueler(s, "10b", "Arndt", "Zoe", "w");
    Schueler(s, "10a", "Bauer", "Max", "w");
    Schueler(s, "10a", "Christ", "anna", "m");
    Schueler(s, "10b", "Dorn", "Anna", "m");
    Schueler(s, "10a", "Eck", "Max", "m");
    const struct {
        int modus;
        int sortSchueler;
        QVector<int> folge;
    } faelle[] = {
        {1, 2, {3, 5, 2, 4, 1}}, // within a class "m" before "w", each in array order
        {1, 1, {2, 3, 5, 1, 4}},
        {2, 2, {1, 2, 3, 4, 5}},
        {3, 2, {4, 2, 5, 1, 3}}, // case-sensitive: "Anna" < "Max" < "Zoe" < "anna"
    };
    // With modus 1 and sortSchueler 1 students group by class and keep array order within it (2,
    // 3, 5, then 1, 4). In modus 2 the array order and the last names agree, so either gives 1..5.
    // In modus 3 the two "Max" keep their positions, 2 before 5.
    for (const auto& f : faelle)
        EXPECT_EQ(SchuelerTabellenFolge(s, f.modus, f.sortSchueler), f.folge) << f.modus << "/" << f.sortSchueler;
}

TEST(StudentsRules, TypeAheadSearchesBelowTheCurrentRowThenWrapsToTheTop) {
    const QStringList namen = {"Maier", "Arndt", "Müller", "meyer", "", "Zander"};
    const struct {
        int aktuell;
        QChar taste;
        int zeile;
    } faelle[] = {
        {1, QLatin1Char('M'), 3}, {3, QLatin1Char('M'), 4}, {4, QLatin1Char('M'), 1}, {6, QLatin1Char('Z'), 0},
        {2, QLatin1Char('Z'), 6}, {1, QLatin1Char('X'), 0}, {1, QLatin1Char('1'), 0}, {0, QLatin1Char('A'), 2},
    };
    // Rows are 1-based, so row 1 is "Maier", and matching ignores case, as "meyer" at row 4
    // matches 'M'. From row 4 the search passes the empty row 5 and Zander, then wraps to row 1.
    // From row 6 nothing matches below or above, so the current row itself is no hit and 0 means
    // none. Current row 0 starts the search at row 1.
    for (const auto& f : faelle)
        EXPECT_EQ(TypAheadZeile(namen, f.aktuell, f.taste), f.zeile) << f.aktuell << " " << f.taste.toLatin1();
}

TEST(StudentsRules, SubjectSortPutsMoreHoursFirstAndKeepsEqualKeysInPlace) {
    TClassFaecher f;
    Fach(f, "DE", 4);
    Fach(f, "KU", 1);
    Fach(f, "MA", 4);
    Fach(f, "EN", 3);
    tRecSeSchueler s;
    s.sFach[1] = "DE";
    s.sKurs[1] = "DE1";
    s.sFach[2] = "KU";
    s.sKurs[2] = "KU1";
    s.sFach[3] = "MA";
    s.sKurs[3] = "MA1";
    // DE and MA both have 4 h and keep their order when there is no order list; the empty slot 4
    // stays behind KU.
    FaecherSortieren(s, f, {});
    EXPECT_EQ(Faecher(s, 4), (QStringList{"DE/DE1", "MA/MA1", "KU/KU1", "/"}));

    // The order list decides between equal hours; unknown subjects count 0 hours.
    tRecSeSchueler t;
    t.sFach[1] = "XX";
    t.sFach[2] = "DE";
    t.sFach[4] = "MA";
    t.sFach[5] = "EN";
    // XX is not in f and counts 0 h, so it follows EN (3 h). The empty slot 3 moves behind all
    // subjects, and the list puts MA before DE although DE came first.
    FaecherSortieren(t, f, {"MA", "DE"});
    EXPECT_EQ(Faecher(t, 5), (QStringList{"MA/", "DE/", "EN/", "XX/", "/"}));
}

TEST(StudentsRules, ClearingSubjectsTakesTheSlotsTheItemNames) {
    const struct {
        int auswahl;
        int von;
        int bis;
    } faelle[] = {{1, 1, 3}, {2, 4, 15}, {3, 1, 15}};
    for (const auto& f : faelle) {
        tRecSeSchueler s;
        for (int n = 1; n <= 15; ++n) {
            s.sFach[n] = QStringLiteral("F%1").arg(n);
            s.sKurs[n] = QStringLiteral("K%1").arg(n);
        }
        // Item 1 clears slots 1-3, item 2 slots 4-15 and item 3 all 15. Each cleared slot loses
        // its course too; the other slots keep both.
        FachwahlLoeschen(s, f.auswahl);
        for (int n = 1; n <= 15; ++n) {
            const bool leer = n >= f.von && n <= f.bis;
            EXPECT_EQ(s.sFach[n].toString().isEmpty(), leer) << f.auswahl << " slot " << n;
            EXPECT_EQ(s.sKurs[n].toString().isEmpty(), leer) << f.auswahl << " slot " << n;
        }
    }
}

TEST(StudentsRules, AgeCountsWholeYearsOf365QuarterDaysFromNoon) {
    const struct {
        const char* geburt;
        QDate heute;
        int alter;
    } faelle[] = {
        {"01.01.2012", QDate(2025, 12, 31), 14}, // 5113.5 days are exactly 14 years
        {"01.01.2012", QDate(2025, 12, 30), 13}, {"29.02.2008", QDate(2026, 2, 28), 18}, {"", QDate(2025, 12, 31), 0},
        {"kein Datum", QDate(2025, 12, 31), 0},  {"31.12.2025", QDate(2025, 12, 31), 0},
    };
    // A year is 365.25 days and the count starts at noon of the birth day. From 29.02.2008 to
    // 28.02.2026 there are 6574 days; with the half day that makes 6574.5 = 18 × 365.25, exactly
    // 18. An empty or unreadable date gives 0, as does a birth today.
    for (const auto& f : faelle)
        EXPECT_EQ(SchuelerAlter(QString::fromUtf8(f.geburt), f.heute), f.alter) << f.geburt;
}

TEST(StudentsRules, KeyDateAfterThePresentMomentFallsBackACentury) {
    const QDateTime jetzt(QDate(2026, 12, 13), QTime(8, 0));
    // The moment is 13.12.2026 08:00. A date after it moves into the 1900s with day and month
    // kept, while today and earlier dates stay; 2105 gives 1905, not 2005.
    EXPECT_EQ(SchluesselDatum(QDate(2031, 3, 5), jetzt), QStringLiteral("05.03.1931"));
    EXPECT_EQ(SchluesselDatum(QDate(2026, 12, 13), jetzt), QStringLiteral("13.12.2026"));
    EXPECT_EQ(SchluesselDatum(QDate(2026, 12, 14), jetzt), QStringLiteral("14.12.1926"));
    EXPECT_EQ(SchluesselDatum(QDate(2010, 1, 2), jetzt), QStringLiteral("02.01.2010"));
    EXPECT_EQ(SchluesselDatum(QDate(2105, 7, 1), jetzt), QStringLiteral("01.07.1905"));
}

TEST(StudentsRules, WrittenSubjectKindsFollowTheFederalState) {
    const struct {
        int position;
        int art;
        int land;
        bool erlaubt;
    } faelle[] = {
        {1, 12, 13, true}, {1, 13, 13, true}, {1, 4, 13, false}, {2, 4, 13, true},   {2, 12, 13, false},
        {3, 14, 13, true}, {3, 4, 13, false}, {4, 5, 13, true},  {4, 7, 13, true},   {4, 8, 13, false},
        {1, 4, 9, true},   {4, 0, 9, true},   {2, 100, 9, true}, {3, 101, 9, false},
    };
    // In state 13 each of the four positions takes its own kinds (1: 12 and 13, 2: 4, 3: 14, 4: 5
    // and 7). In state 9, of the cases shown, only kind 101 at position 3 is refused.
    for (const auto& f : faelle)
        EXPECT_EQ(SchriftlichesFachErlaubt(f.position, f.art, f.land), f.erlaubt)
            << f.position << "/" << f.art << "/" << f.land;
}

TEST(StudentsRules, CheckBeforeSavingStopsAtTheFirstErrorAndCollectsWarnings) {
    TClassFaecher f;
    Fach(f, "DE", 4);
    Fach(f, "MA", 4);
    Fach(f, "EN", 3);
    TClassKurse k;
    Kurs(k, "MA10", "MA");
    Kurs(k, "DE10", "DE");
    const struct {
        const char* name;
        std::function<void(tRecSeSchueler&)> setzen;
        QStringList meldungen; // a leading "?" marks a warning
    } faelle[] = {
        {"clean", [](tRecSeSchueler& s) { s.sPrSNote[1] = 7; }, {}},
        {"subject unknown", [](tRecSeSchueler& s) { s.sFach[4] = "PH"; }, {"Fach PH nicht in Fachdatei."}},
        {"course of another subject",
         [](tRecSeSchueler& s) { s.sKurs[1] = "MA10"; },
         {"Fach \"DE\" nicht nicht zulässig. Schüler befindet sich bereits im Kurs MA10."}},
        {"unknown course passes", [](tRecSeSchueler& s) { s.sKurs[1] = "XY"; }, {}},
        {"subject twice", [](tRecSeSchueler& s) { s.sFach[5] = "EN"; }, {"Fach \"EN\" mehrfach belegt."}},
        {"oral unknown", [](tRecSeSchueler& s) { s.sPrFach[2] = "PH"; }, {"Prüfungsfach PH nicht in Fachdatei."}},
        {"oral twice warns",
         [](tRecSeSchueler& s) {
             s.sPrFach[1] = "EN";
             s.sPrFach[3] = "EN";
         },
         {"?Prüfungsfach \"EN\" mehrfach belegt."}},
        {"oral mark 7 after the warning",
         [](tRecSeSchueler& s) {
             s.sPrFach[1] = "EN";
             s.sPrFach[2] = "EN";
             s.sPrFach[4] = "MA";
             s.sPrNote[4] = 7;
         },
         {"?Prüfungsfach \"EN\" mehrfach belegt.", "Prüfungsfach MA mit unzulässiger Note."}},
    };
    // Every case starts from DE, MA and EN in slots 1-3, which pass alone, and adds one fault. The
    // "clean" case shows that a 7 in sPrSNote raises nothing, unlike a 7 in sPrNote in the last
    // case.
    for (const auto& fall : faelle) {
        tRecSeSchueler s;
        s.sFach[1] = "DE";
        s.sFach[2] = "MA";
        s.sFach[3] = "EN";
        fall.setzen(s);
        QStringList texte;
        for (const TPruefMeldung& m : PruefenVorSpeichern(s, f, k))
            texte.append((m.Warnung ? QStringLiteral("?") : QString()) + m.Text);
        EXPECT_EQ(texte, fall.meldungen) << fall.name;
    }
}

// A mark beyond the field at an oral place without a subject names the place as empty.
TEST(OpenByFileEmptyValueRules, AMarkWithoutASubjectNamesItsEmptyPlace) {
    TClassFaecher f;
    Fach(f, "DE", 4);
    TClassKurse k;
    const struct {
        int platz;
        const char* fach;
        const char* meldung;
    } faelle[] = {
        {3, "", "Prüfungsfach 3. ist leer und hat eine unzulässige Note."},
        {3, "DE", "Prüfungsfach DE mit unzulässiger Note."},
    };
    // An empty TClassKurse suffices here. With no subject at place 3 the message names the place
    // number "3." instead of a subject.
    for (const auto& fall : faelle) {
        tRecSeSchueler s;
        s.sPrFach[fall.platz] = fall.fach;
        s.sPrNote[fall.platz] = 7;
        QStringList texte;
        for (const TPruefMeldung& m : PruefenVorSpeichern(s, f, k))
            texte.append(m.Text);
        EXPECT_EQ(texte, QStringList{QString::fromUtf8(fall.meldung)}) << fall.fach;
    }
}

// What a student's record holds from an earlier version (a subject no longer in the
// subject file, a subject twice, a mark beyond the field) is carried when another
// place is saved; a place the user changed is judged, a pair once either changed.
TEST(CarriedStudentRecord, OnlyThePlacesTheUserChangedAreJudged) {
    TClassFaecher f;
    Fach(f, "DE", 4);
    Fach(f, "EN", 3);
    TClassKurse k;
    Kurs(k, "DE10", "DE");
    // The stored record holds faults: PH is not in f, EN sits in slots 3 and 4, slot 3 carries the
    // DE course DE10, and the oral mark 7 is one the check refuses.
    tRecSeSchueler gespeichert;
    gespeichert.sFach[1] = "DE";
    gespeichert.sFach[2] = "PH";
    gespeichert.sFach[3] = "EN";
    gespeichert.sFach[4] = "EN";
    gespeichert.sKurs[3] = "DE10";
    gespeichert.sPrFach[1] = "DE";
    gespeichert.sPrNote[1] = 7;
    const struct {
        const char* name;
        std::function<void(tRecSeSchueler&)> aendern;
        QStringList meldungen;
    } faelle[] = {
        {"nothing changed", [](tRecSeSchueler&) {}, {}},
        {"another place changed", [](tRecSeSchueler& s) { s.sFach[6] = "DE"; }, {"Fach \"DE\" mehrfach belegt."}},
        {"another subject of the file", [](tRecSeSchueler& s) { s.sFach[6] = "MA"; }, {"Fach MA nicht in Fachdatei."}},
        {"an oral subject added", [](tRecSeSchueler& s) { s.sPrFach[2] = "EN"; }, {}},
        {"the mark changed to another beyond",
         [](tRecSeSchueler& s) { s.sPrNote[1] = 8; },
         {"Prüfungsfach DE mit unzulässiger Note."}},
        {"the mark changed into the range", [](tRecSeSchueler& s) { s.sPrNote[1] = 2; }, {}},
        {"the course of another subject changed",
         [](tRecSeSchueler& s) { s.sKurs[4] = "DE10"; },
         {"Fach \"EN\" nicht nicht zulässig. Schüler befindet sich bereits im Kurs DE10."}},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        tRecSeSchueler s = gespeichert;
        fall.aendern(s);
        QStringList texte;
        // With the stored record as the fourth argument, unchanged places are not judged, but a
        // changed place is judged against the whole record. A new DE in slot 6 clashes with slot
        // 1. Changing only the course of slot 4 reports that course, and the list holds no other
        // message.
        for (const TPruefMeldung& m : PruefenVorSpeichern(s, f, k, &gespeichert))
            texte.append(m.Text);
        EXPECT_EQ(texte, fall.meldungen);
    }
    // A new record is judged whole.
    EXPECT_EQ(PruefenVorSpeichern(gespeichert, f, k).value(0).Text, QStringLiteral("Fach PH nicht in Fachdatei."));
}
