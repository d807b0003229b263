// Renaming the short forms of subjects, courses, classes and teachers: the key, the
// references each cascade reaches and those it leaves, the cuts to field widths, the
// array order after a rename, and the window command around the cascades.

#include "coursedata/short_form_renames.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/year_group_fixture.h"

#include <gtest/gtest.h>

namespace {

// Count of students in course M-1. The student after them, at index kKursSchueler + 1, is the only
// one outside it.
constexpr int kKursSchueler = 40;

// A small year group whose references to the subject M, the course M-1, the class 10a
// and the teacher HU stand in every field that can hold them.
void fillYearGroup() {
    // Created in the order M, DE, Z, so Z sits at array index 3, which
    // ARenamedKeyKeepsItsPlaceUntilTheNextRebuild relies on.
    for (const char* kurz : {"M", "DE", "Z"}) {
        tRecSeFach f;
        f.fKurzform = kurz;
        FaecherDatei->DatensatzNeu(f);
    }

    tRecSeKlasse k10;
    k10.kKurzform = "10a";
    k10.kStufe = 10;
    k10.kFach[1] = "M";
    k10.kFach[2] = "DE";
    k10.kFach[20] = "M";
    k10.kLehrer = "HU";
    k10.kLehrer2 = "HU";
    k10.kFachlehrer[1] = "HU";
    // "MÜ" is a second teacher that no rename touches, to show other slots are left alone.
    k10.kFachlehrer[3] = "MÜ";
    KlassenDatei->DatensatzNeu(k10);
    tRecSeKlasse k9;
    k9.kKurzform = "9b";
    k9.kStufe = 9;
    // Lower-case "m" shows that a subject cascade compares keys exactly and leaves this slot
    // alone.
    k9.kFach[5] = "m";
    k9.kLehrer = "AB";
    KlassenDatei->DatensatzNeu(k9);

    tRecSeKurs m1;
    m1.kKurzform = "M-1";
    m1.kFach = "M";
    m1.kKursleiter = "HU";
    // The class 10a also appears as a course feature, which the class rename does not reach.
    m1.kMerkmal[1] = "10a";
    KurseDatei->DatensatzNeu(m1);
    tRecSeKurs de1;
    de1.kKurzform = "DE-1";
    de1.kFach = "DE";
    de1.kKursleiter = "AB";
    KurseDatei->DatensatzNeu(de1);

    tRecSeLehrer hu;
    hu.lKurzform = "HU";
    hu.lFach[1] = "M";
    hu.lFach[2] = "DE";
    hu.lFach[10] = "M";
    LehrerDatei->DatensatzNeu(hu);
    tRecSeLehrer ab;
    ab.lKurzform = "AB";
    ab.lFach[1] = "DE";
    LehrerDatei->DatensatzNeu(ab);

    // 40 students take M-1, in changing plaetze; the first has M in every kind of slot.
    TClassSchueler& s = SchuelerDatei->Arr;
    // Students are written into the array first and then copied into the table by FromArray, so
    // the count must include the extra student.
    s.AnzSchueler = kKursSchueler + 1;
    for (int i = 1; i <= kKursSchueler; ++i) {
        tRecSeSchueler& r = (*s.Schueler)[i];
        // Ids are zero-padded to 20 digits; the extra student uses all nines so its id sorts last.
        r.sId = QStringLiteral("%1").arg(i, 20, 10, QLatin1Char('0'));
        r.sNachname = QStringLiteral("Schüler%1").arg(i, 2, 10, QLatin1Char('0'));
        r.sKlasse = "10a";
        // Traced: i=1 gives slot 2, i=14 gives slot 15 and i=15 gives slot 1. Each student thus
        // holds M and M-1 in one slot, and the slots cycle through all 15.
        const int slot = 1 + i % 15;
        r.sFach[slot] = "M";
        r.sKurs[slot] = "M-1";
    }
    tRecSeSchueler& erster = (*s.Schueler)[1];
    // Student 1 also has M in one slot of each other subject field, so one record covers sFach,
    // sPrFach and sPrSFach.
    erster.sFach[15] = "M";
    erster.sPrFach[5] = "M";
    erster.sPrSFach[4] = "M";
    tRecSeSchueler& anderer = (*s.Schueler)[kKursSchueler + 1];
    anderer.sId = QStringLiteral("99999999999999999999");
    anderer.sNachname = QStringLiteral("Zander");
    anderer.sKlasse = "9b";
    anderer.sFach[1] = "DE";
    anderer.sKurs[1] = "DE-1";
    SchuelerDatei->Data.FromArray(s.Schueler, s.AnzSchueler);

    (*SchienenDatei->Arr.Schienen)[3].siKurs[7] = "M-1";
    (*SchienenDatei->Arr.Schienen)[3].siStunden[7] = 2;
    (*SchienenDatei->Arr.Schienen)[5].siKurs[1] = "DE-1";
    // Called without a count, unlike the others, so the whole rail array is copied into the table.
    SchienenDatei->Data.FromArray(SchienenDatei->Arr.Schienen);

    PpFpaDatei->Arr.AnzPpFpa = 1;
    tRecSePpFpa& fpa = (*PpFpaDatei->Arr.PpFpa)[1];
    fpa.Fach = "M";
    fpa.Klasse = "10a";
    fpa.Lehrer[1] = "HU";
    fpa.Lehrer[6] = "HU";
    PpFpaDatei->Data.FromArray(PpFpaDatei->Arr.PpFpa, 1);

    PpAufsichtenDatei->Arr.AnzAufsichten = 1;
    (*PpAufsichtenDatei->Arr.Aufsichten)[1].Lehrer[2] = "HU";
    PpAufsichtenDatei->Data.FromArray(PpAufsichtenDatei->Arr.Aufsichten, 1);

    PruefungenDatei->Arr.AnzPruefungen = 2;
    tRecSePruefung& p1 = (*PruefungenDatei->Arr.Pruefungen)[1];
    p1.Leiste = 1;
    p1.Fach = "M";
    p1.Lehrer[3] = "HU";
    tRecSePruefung& p2 = (*PruefungenDatei->Arr.Pruefungen)[2];
    p2.Leiste = 2;
    p2.Fach = "DE";
    p2.Lehrer[1] = "AB";
    PruefungenDatei->Data.FromArray(PruefungenDatei->Arr.Pruefungen, 2);

    // Rebuilds the arrays from the tables so that both agree before any test renames.
    for (TBasisDatei* datei : TabellenDateien())
        datei->TableIntoArray();
}

class Renames : public YearGroupFilesTest {
protected:
    void SetUp() override {
        YearGroupFilesTest::SetUp();
        fillYearGroup();
    }
    // The lookups use Index, which gives 0 for a missing key, so a missing key reads the unused
    // element 0.
    static const tRecSeSchueler& schueler(int i) { return (*SchuelerDatei->Arr.Schueler)[i]; }
    static const tRecSeKlasse& klasse(const char* kurz) {
        return (*KlassenDatei->Arr.Klassen)[KlassenDatei->Arr.Index(QString::fromUtf8(kurz))];
    }
    static const tRecSeKurs& kurs(const char* kurz) {
        return (*KurseDatei->Arr.Kurse)[KurseDatei->Arr.Index(QString::fromUtf8(kurz))];
    }
    static const tRecSeLehrer& lehrer(const char* kurz) {
        return (*LehrerDatei->Arr.Lehrer)[LehrerDatei->Arr.Index(QString::fromUtf8(kurz))];
    }
    // Every table rebuilt from itself: what a rename wrote to the tables.
    static void rebuildAll() {
        for (TBasisDatei* datei : TabellenDateien())
            datei->TableIntoArray();
    }
};

} // namespace

TEST_F(Renames, SubjectReachesStudentsClassesCoursesAndTeachersButNotBoardsOrExams) {
    FachKurzformUmbenennen(QStringLiteral("M"), QStringLiteral("MA"));
    // Nothing is read from the arrays before this, because the renames write to the tables.
    rebuildAll(); // the tables were rewritten: they hold the new name

    EXPECT_GT(FaecherDatei->Arr.Index(QStringLiteral("MA")), 0);
    // Index 0 means the old key no longer exists.
    EXPECT_EQ(FaecherDatei->Arr.Index(QStringLiteral("M")), 0);

    const tRecSeSchueler& s1 = schueler(1);
    EXPECT_EQ(s1.sFach[15].toString(), QStringLiteral("MA"));
    EXPECT_EQ(s1.sPrFach[5].toString(), QStringLiteral("MA"));
    EXPECT_EQ(s1.sPrSFach[4].toString(), QStringLiteral("MA"));
    for (int i = 1; i <= kKursSchueler; ++i) {
        const int slot = 1 + i % 15;
        EXPECT_EQ(schueler(i).sFach[slot].toString(), QStringLiteral("MA")) << i;
        // A subject rename leaves the course keys alone, even where a course is named after the
        // subject.
        EXPECT_EQ(schueler(i).sKurs[slot].toString(), QStringLiteral("M-1")) << "courses keep their names";
    }
    EXPECT_EQ(klasse("10a").kFach[1].toString(), QStringLiteral("MA"));
    EXPECT_EQ(klasse("10a").kFach[20].toString(), QStringLiteral("MA"));
    EXPECT_EQ(klasse("10a").kFach[2].toString(), QStringLiteral("DE"));
    // "m" differs from "M" by case, so the cascade leaves it.
    EXPECT_EQ(klasse("9b").kFach[5].toString(), QStringLiteral("m")) << "compared exactly";
    EXPECT_EQ(kurs("M-1").kFach.toString(), QStringLiteral("MA"));
    EXPECT_EQ(lehrer("HU").lFach[1].toString(), QStringLiteral("MA"));
    EXPECT_EQ(lehrer("HU").lFach[10].toString(), QStringLiteral("MA"));

    // Boards and examinations keep naming M.
    EXPECT_EQ((*PpFpaDatei->Arr.PpFpa)[1].Fach, QStringLiteral("M"));
    EXPECT_EQ((*PruefungenDatei->Arr.Pruefungen)[1].Fach.toString(), QStringLiteral("M"));
}

// Each new name is longer than its field: subjects and teachers keep 5 bytes, courses 8 and
// classes 10. The renamed key is cut the same way in every reference, so the references still
// match.
TEST_F(Renames, ANewShortFormIsCutToTheWidthOfEveryFieldItReaches) {
    FachKurzformUmbenennen(QStringLiteral("M"), QStringLiteral("MATHEMA"));
    KursKurzformUmbenennen(QStringLiteral("M-1"), QStringLiteral("Mathe-LK-1"));
    KlasseKurzformUmbenennen(QStringLiteral("10a"), QStringLiteral("10a-Sprachen"));
    LehrerKurzformUmbenennen(QStringLiteral("HU"), QStringLiteral("HUBERTUS"));
    rebuildAll();

    const tRecSeSchueler& s1 = schueler(1);
    EXPECT_EQ(FaecherDatei->Arr.Kurzform(FaecherDatei->Arr.Index(QStringLiteral("MATHE"))), QStringLiteral("MATHE"));
    EXPECT_EQ(s1.sPrFach[5].toString(), QStringLiteral("MATHE"));
    EXPECT_EQ(lehrer("HUBER").lFach[1].toString(), QStringLiteral("MATHE"));
    EXPECT_EQ(kurs("Mathe-LK").kFach.toString(), QStringLiteral("MATHE"));
    // Student 1's course slot is 1 + 1 % 15 = 2.
    EXPECT_EQ(s1.sKurs[1 + 1 % 15].toString(), QStringLiteral("Mathe-LK"));
    EXPECT_EQ((*SchienenDatei->Arr.Schienen)[3].siKurs[7].toString(), QStringLiteral("Mathe-LK"));
    EXPECT_EQ(s1.sKlasse.toString(), QStringLiteral("10a-Sprach"));
    EXPECT_GT(KlassenDatei->Arr.Index(QStringLiteral("10a-Sprach")), 0);
    EXPECT_EQ(kurs("Mathe-LK").kKursleiter.toString(), QStringLiteral("HUBER"));
    EXPECT_EQ(klasse("10a-Sprach").kLehrer.toString(), QStringLiteral("HUBER"));
    EXPECT_EQ((*PpFpaDatei->Arr.PpFpa)[1].Lehrer[6].toString(), QStringLiteral("HUBER"));
    EXPECT_EQ((*PruefungenDatei->Arr.Pruefungen)[1].Lehrer[3].toString(), QStringLiteral("HUBER"));
    // The supervisions' teachers are unbounded texts: nothing to cut.
    EXPECT_EQ((*PpAufsichtenDatei->Arr.Aufsichten)[1].Lehrer[2], QStringLiteral("HUBERTUS"));
}

TEST_F(Renames, ARenamedKeyKeepsItsPlaceUntilTheNextRebuild) {
    ASSERT_EQ(FaecherDatei->Arr.Kurzform(3), QStringLiteral("Z"));
    FachKurzformUmbenennen(QStringLiteral("Z"), QStringLiteral("A"));

    // The rename writes the new key in place, and the array keeps its old order until the next
    // rebuild.
    EXPECT_EQ(FaecherDatei->Arr.Kurzform(3), QStringLiteral("A")) << "not sorted again";
    EXPECT_EQ(FaecherDatei->Arr.Index(QStringLiteral("A")), 3);
    const MemTable& t = FaecherDatei->Data.Table;
    ASSERT_EQ(t.rowCount(), 3);
    // Table row 2 (counted from zero) is array index 3, so the table is written in array order.
    EXPECT_EQ(t.asText(2, 0), QStringLiteral("A")) << "the table follows the array order";

    FaecherDatei->TableIntoArray();
    // After the rebuild, "A" sorts to the front.
    EXPECT_EQ(FaecherDatei->Arr.Kurzform(1), QStringLiteral("A"));
}

TEST_F(Renames, OnlyTheFirstOfTwoEqualKeysIsRenamed) {
    tRecSeLehrer doppelt;
    doppelt.lKurzform = "HU";
    doppelt.lLangform = QStringLiteral("zweiter");
    // Two rows of one key, as a file of elsewhere holds them.
    LehrerDatei->Data.WieGelesen([&] { LehrerDatei->DatensatzNeu(doppelt); });
    LehrerDatei->KurzformAendern(QStringLiteral("HU"), QStringLiteral("XY"));
    LehrerDatei->TableIntoArray();
    EXPECT_GT(LehrerDatei->Arr.Index(QStringLiteral("XY")), 0);
    // The remaining HU is the second row, as its long form shows.
    EXPECT_EQ(lehrer("HU").lLangform, QStringLiteral("zweiter"));
}

TEST_F(Renames, CourseReachesTheRailPlaceAndEveryStudentSlot) {
    KursKurzformUmbenennen(QStringLiteral("M-1"), QStringLiteral("MA-1"));

    // The rails table is written back with all MaxSchienen rails, including the empty ones.
    EXPECT_EQ(SchienenDatei->Data.Table.rowCount(), MaxSchienen) << "all 20 rails rewritten";
    rebuildAll();
    EXPECT_EQ((*SchienenDatei->Arr.Schienen)[3].siKurs[7].toString(), QStringLiteral("MA-1"));
    EXPECT_EQ((*SchienenDatei->Arr.Schienen)[3].siStunden[7], 2);
    EXPECT_EQ((*SchienenDatei->Arr.Schienen)[5].siKurs[1].toString(), QStringLiteral("DE-1"));
    int plaetze = 0;
    for (int i = 1; i <= SchuelerDatei->Arr.AnzSchueler; ++i) {
        for (int k = 1; k <= 15; ++k) {
            plaetze += schueler(i).sKurs[k].toString() == QLatin1String("MA-1");
            EXPECT_NE(schueler(i).sKurs[k].toString(), QStringLiteral("M-1"));
        }
    }
    // Exactly one slot per course student is renamed: 40 in all.
    EXPECT_EQ(plaetze, kKursSchueler);
    EXPECT_GT(KurseDatei->Arr.Index(QStringLiteral("MA-1")), 0);
}

TEST_F(Renames, ClassReachesOnlyTheStudents) {
    KlasseKurzformUmbenennen(QStringLiteral("10a"), QStringLiteral("10A1"));
    rebuildAll();
    for (int i = 1; i <= kKursSchueler; ++i)
        EXPECT_EQ(schueler(i).sKlasse.toString(), QStringLiteral("10A1")) << i;
    EXPECT_EQ(schueler(kKursSchueler + 1).sKlasse.toString(), QStringLiteral("9b"));
    // The board's class and the course's feature 1 keep "10a", because only students are reached.
    EXPECT_EQ((*PpFpaDatei->Arr.PpFpa)[1].Klasse, QStringLiteral("10a"));
    EXPECT_EQ(kurs("M-1").kMerkmal[1].toString(), QStringLiteral("10a"));
}

TEST_F(Renames, TeacherReachesEveryTableThatHoldsAbbreviations) {
    LehrerKurzformUmbenennen(QStringLiteral("HU"), QStringLiteral("HB"));
    rebuildAll();
    const tRecSeKlasse& k = klasse("10a");
    EXPECT_EQ(k.kLehrer.toString(), QStringLiteral("HB"));
    EXPECT_EQ(k.kLehrer2.toString(), QStringLiteral("HB"));
    EXPECT_EQ(k.kFachlehrer[1].toString(), QStringLiteral("HB"));
    EXPECT_EQ(k.kFachlehrer[3].toString(), QStringLiteral("MÜ"));
    EXPECT_EQ(kurs("M-1").kKursleiter.toString(), QStringLiteral("HB"));
    EXPECT_EQ(kurs("DE-1").kKursleiter.toString(), QStringLiteral("AB"));
    EXPECT_EQ((*PpFpaDatei->Arr.PpFpa)[1].Lehrer[1].toString(), QStringLiteral("HB"));
    EXPECT_EQ((*PpFpaDatei->Arr.PpFpa)[1].Lehrer[6].toString(), QStringLiteral("HB"));
    // Supervisions hold teachers as plain text and are renamed there too.
    EXPECT_EQ((*PpAufsichtenDatei->Arr.Aufsichten)[1].Lehrer[2], QStringLiteral("HB"));
    EXPECT_EQ((*PruefungenDatei->Arr.Pruefungen)[1].Lehrer[3].toString(), QStringLiteral("HB"));
    EXPECT_EQ((*PruefungenDatei->Arr.Pruefungen)[2].Lehrer[1].toString(), QStringLiteral("AB"));
}

// The examination planning's tables are rebuilt before a teacher rename, but rewritten
// only when the teacher occurs in them. A rewrite puts the rows into array order, so
// tables kept in another order show whether they were rewritten.
TEST_F(Renames, ExaminationTablesAreRewrittenOnlyWhenSomethingChanged) {
    tRecSePpFpa zweiterAusschuss;
    zweiterAusschuss.Fach = "A";
    // Appends a second board for subject "A" after the M board. A rebuild sorts it first, so row 0
    // shows whether the table was written back.
    PpFpaDatei->Data.FromRecord(PpFpaDatei->Data.Table.appendRow(), zweiterAusschuss);
    tRecSePpAufsicht ersteAufsicht;
    // Nr -1 behaves in the same way for supervisions: after a rewrite, row 0 would hold -1.
    ersteAufsicht.Nr = -1;
    PpAufsichtenDatei->Data.FromRecord(PpAufsichtenDatei->Data.Table.appendRow(), ersteAufsicht);
    MemTable& pruefungen = PruefungenDatei->Data.Table;
    pruefungen.deleteRow(0); // Leiste 1 goes behind Leiste 2
    PruefungenDatei->Data.FromRecord(pruefungen.appendRow(), (*PruefungenDatei->Arr.Pruefungen)[1]);
    // Clearing the count makes the exam array stale, so the count of 2 afterwards shows the rename
    // rebuilt it.
    PruefungenDatei->Arr.AnzPruefungen = 0; // a stale array
    auto ersteSpalten = [] {
        return QStringList{PpFpaDatei->Data.Table.asText(0, 0), PpAufsichtenDatei->Data.Table.asText(0, 0),
                           PruefungenDatei->Data.Table.asText(0, 0)};
    };
    // Traced: row 0 holds board M, supervision Nr 0 and the exam of Leiste 2, as written above.
    const QStringList unveraendert{"M", "0", "2"};
    ASSERT_EQ(ersteSpalten(), unveraendert);

    LehrerKurzformUmbenennen(QStringLiteral("XY"), QStringLiteral("YZ")); // a teacher who is nowhere
    EXPECT_EQ(PruefungenDatei->Arr.AnzPruefungen, 2) << "rebuilt";
    EXPECT_EQ(ersteSpalten(), unveraendert) << "no table rewritten";

    LehrerKurzformUmbenennen(QStringLiteral("AB"), QStringLiteral("AC"));
    // AB appears only as examiner of the Leiste 2 exam. Only the exam table is rewritten, moving
    // Leiste 1 to row 0, and row 1 holds AC.
    EXPECT_EQ(ersteSpalten(), (QStringList{"M", "0", "1"})) << "only the examinations, where AB examines";
    EXPECT_EQ(pruefungen.asText(1, PruefungenDatei->Data.FiSePr_Lehrer[1]), QStringLiteral("AC"));

    LehrerKurzformUmbenennen(QStringLiteral("HU"), QStringLiteral("HB"));
    // HU appears in all three tables, so all three are written back in sorted order.
    EXPECT_EQ(ersteSpalten(), (QStringList{"A", "-1", "1"})) << "HU is everywhere";
}

TEST_F(Renames, RowsBeyondTheCapacitySurviveARename) {
    ScopedDialogs dialogs;
    // The rebuild shows a warning when the rows exceed capacity; it is answered with Ok.
    dialogs->answer(mrOk); // the limit warning of the rebuild
    FaecherDatei->Initialisieren();
    for (int i = 1; i <= MaxFaecher + 1; ++i) {
        tRecSeFach f;
        f.fKurzform = QStringLiteral("F%1").arg(i, 3, 10, QLatin1Char('0'));
        // Data.DatensatzNeu writes to the table only, so the table can hold one row more than the
        // array's capacity.
        FaecherDatei->Data.DatensatzNeu(f);
    }
    FaecherDatei->TableIntoArray();
    FaecherDatei->KurzformAendern(QStringLiteral("F001"), QStringLiteral("G001"));
    const MemTable& t = FaecherDatei->Data.Table;
    ASSERT_EQ(t.rowCount(), MaxFaecher + 1);
    EXPECT_EQ(t.asText(0, 0), QStringLiteral("G001"));
    // Traced: the row at index MaxFaecher is the 256th subject, F256, and it is still in the table
    // after the rename.
    EXPECT_EQ(t.asText(MaxFaecher, 0), QStringLiteral("F256"));
}

// "&Kurzform ändern": ask, refuse what the key cannot keep or an existing key, run the cascade.
TEST_F(Renames, TheWindowCommandAsksRefusesExistingKeysAndRuns) {
    using Befehl = KurzformAendernErgebnis (*)(const QString&, QString&);
    struct Case {
        const char* what;
        Befehl befehl;
        const char* alt;
        int button;
        const char* antwort;
        KurzformAendernErgebnis ergebnis;
        const char* neu; // the new short form, or the one refused
    };
    // A: cancelled, V: existing key, U: renamed, R: refused.
    const auto A = KurzformAendernErgebnis::Abgebrochen;
    const auto V = KurzformAendernErgebnis::Vorhanden;
    const auto U = KurzformAendernErgebnis::Umbenannt;
    const auto R = KurzformAendernErgebnis::Verweigert;
    // Traced: "m" and "de" count as existing because the existing-key check ignores case. Empty or
    // unchanged input counts as cancelled.
    const Case cases[] = {
        {"cancelled", FachKurzformAendernBefehl, "M", mrCancel, "MA", A, ""},
        {"empty answer", FachKurzformAendernBefehl, "M", mrOk, "", A, ""},
        {"unchanged", FachKurzformAendernBefehl, "M", mrOk, "M", A, ""},
        {"letter case alone", FachKurzformAendernBefehl, "M", mrOk, "m", V, "m"},
        {"another subject", FachKurzformAendernBefehl, "M", mrOk, "de", V, "de"},
        {"subject", FachKurzformAendernBefehl, "M", mrOk, "MATHE", U, "MATHE"},
        {"course", KursKurzformAendernBefehl, "M-1", mrOk, "Mathe-LK", U, "Mathe-LK"},
        {"existing course", KursKurzformAendernBefehl, "M-1", mrOk, "de-1", V, "de-1"},
        {"class", KlasseKurzformAendernBefehl, "10a", mrOk, "10a-Sprach", U, "10a-Sprach"},
        {"existing class", KlasseKurzformAendernBefehl, "10a", mrOk, "9B", V, "9B"},
        {"teacher", LehrerKurzformAendernBefehl, "HU", mrOk, "HUBER", U, "HUBER"},
        {"existing teacher", LehrerKurzformAendernBefehl, "HU", mrOk, "ab", V, "ab"},
        // What the key cannot keep as typed is refused, never cut or turned into "?".
        {"subject too long", FachKurzformAendernBefehl, "M", mrOk, "MATHEMATIK", R,
         "Im Feld \"Kurzform\" sind höchstens 5 Zeichen möglich."},
        {"course too long", KursKurzformAendernBefehl, "M-1", mrOk, "MGrundkurs1", R,
         "Im Feld \"Kurzform\" sind höchstens 8 Zeichen möglich."},
        {"class too long", KlasseKurzformAendernBefehl, "10a", mrOk, "10a-Sprachen", R,
         "Im Feld \"Kurzform\" sind höchstens 10 Zeichen möglich."},
        {"teacher too long", LehrerKurzformAendernBefehl, "HU", mrOk, "HUBERTUS", R,
         "Im Feld \"Kurzform\" sind höchstens 5 Zeichen möglich."},
        {"teacher outside the code page", LehrerKurzformAendernBefehl, "HU", mrOk, "ĞBC", R,
         "Das Zeichen \"Ğ\" kann im Feld \"Kurzform\" nicht gespeichert werden."},
        {"subject outside the code page", FachKurzformAendernBefehl, "M", mrOk, "Češti", R,
         "Das Zeichen \"Č\" kann im Feld \"Kurzform\" nicht gespeichert werden."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from new tables so that earlier renames do not carry over.
        TabellenDateienErzeugen();
        fillYearGroup();
        ScopedDialogs dialogs;
        // Answers the input box with the button and the typed text. Existing and refused names
        // raise a second box, which is answered with Ok.
        dialogs->answer(c.button, QString::fromUtf8(c.antwort));
        if (c.ergebnis == V || c.ergebnis == R)
            dialogs->answer(mrOk);
        // "-" marks the output as unset; only a rename overwrites it.
        QString neu = QStringLiteral("-");
        EXPECT_EQ(c.befehl(QString::fromUtf8(c.alt), neu), c.ergebnis);

        const auto& shown = dialogs->shown();
        ASSERT_EQ(shown.size(), c.ergebnis == V || c.ergebnis == R ? 2 : 1);
        EXPECT_EQ(shown[0].what, QStringLiteral("input"));
        EXPECT_EQ(shown[0].caption, QStringLiteral("Kurzform ändern"));
        EXPECT_EQ(shown[0].text, QStringLiteral("Neuer Name:"));
        if (c.ergebnis == V) {
            EXPECT_EQ(shown[1].kind, MessageKind::Error);
            EXPECT_EQ(shown[1].text,
                      QStringLiteral("Kurzform \"%1\" bereits vorhanden.").arg(QString::fromUtf8(c.neu)));
        }
        if (c.ergebnis == R) {
            EXPECT_EQ(shown[1].kind, MessageKind::Error);
            EXPECT_EQ(shown[1].text, QString::fromUtf8(c.neu));
        }
        if (c.ergebnis == U) {
            EXPECT_EQ(neu, QString::fromUtf8(c.neu));
        } else {
            EXPECT_EQ(neu, QStringLiteral("-")) << "untouched";
        }
        // The old key is gone exactly when the rename ran.
        const QString alt = QString::fromUtf8(c.alt);
        // Every kind's array is searched because the cases mix subjects, courses, classes and
        // teachers. The old key must be gone exactly in the cases that renamed it.
        const bool altDa = FaecherDatei->Arr.Index(alt) > 0 || KurseDatei->Arr.Index(alt) > 0 ||
                           KlassenDatei->Arr.Index(alt) > 0 || LehrerDatei->Arr.Index(alt) > 0;
        EXPECT_EQ(altDa, c.ergebnis != U);
    }

    // Without a current short form nothing is asked.
    ScopedDialogs dialogs;
    QString neu;
    // An empty current short form returns Abgebrochen before any input box appears.
    EXPECT_EQ(FachKurzformAendernBefehl(QString(), neu), KurzformAendernErgebnis::Abgebrochen);
    EXPECT_TRUE(dialogs->shown().isEmpty());
}
