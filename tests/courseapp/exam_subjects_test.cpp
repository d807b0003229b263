/*
 * Unit tests of the examination subject helpers on arrays built in memory, without files. They
 * cover loading and writing oral rows, clicks on the oral subject grid, the subject kinds each
 * written position allows per federal state, key lookup, student lists by level, sorting, mark
 * parsing, and the checks run before the examination window opens. The fixture appends subjects,
 * classes and students by pre-incrementing each count, so entries start at index 1. fach returns
 * that index, and TMdlPosition stores it as its subject.
 */
#include "courseapp/core/exam_subjects.h"

#include "tests/support/scripted_dialogs.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

// Subjects, classes and students built straight into the arrays.
class ExamSubjects : public ::testing::Test {
protected:
    // The count is raised first, so the first subject lands at 1 and 0 stays free to mean "no
    // subject".
    int fach(const char* kurz, int art) {
        tRecSeFach& f = (*faecher.Faecher)[++faecher.AnzFaecher];
        f.fKurzform = kurz;
        f.fArt = art;
        return faecher.AnzFaecher;
    }
    void klasse(const char* kurz, int stufe) {
        tRecSeKlasse& k = (*klassen.Klassen)[++klassen.AnzKlassen];
        k.kKurzform = kurz;
        k.kStufe = stufe;
    }
    tRecSeSchueler& schueler(const QString& name, const char* klasse, const char* geschlecht = "m") {
        tRecSeSchueler& s = (*schuelerArr.Schueler)[++schuelerArr.AnzSchueler];
        s.sNachname = name;
        s.sVorname = "V";
        s.sKlasse = klasse;
        s.sGeschlecht = geschlecht;
        return s;
    }
    // Fills positions from 1 in the order given and leaves the later positions value-initialised.
    static TMdlZeile zeile(std::initializer_list<TMdlPosition> positionen) {
        TMdlZeile z{};
        int i = 1;
        for (const TMdlPosition& p : positionen)
            z[std::size_t(i++)] = p;
        return z;
    }

    TClassFaecher faecher;
    TClassKlassen klassen;
    TClassSchueler schuelerArr;
};

// The stored row has a gap at position 1, DE at 2, the unknown XX at 3 and EN with full data at 4.
// Loading removes the gap, keeps EN's data with it, and puts XX after the known subjects with
// subject 0 and its text in Fremd.
TEST_F(ExamSubjects, LoadingCompactsTheRowAroundUnknownSubjectsWithEachPositionsData) {
    const int de = fach("DE", 1);
    const int en = fach("EN", 1);
    tRecSeSchueler& s = schueler("A", "10a");
    s.sPrFach[2] = "DE";
    s.sPrFach[3] = "XX"; // not in the subjects
    s.sPrZusatz[3] = true;
    s.sPrNote[3] = 5;
    s.sPrFach[4] = "EN";
    s.sPrZusatz[4] = true;
    s.sPrNote[4] = 2;
    s.sPrZuhoerer[4] = 1;
    s.sPrGruppe[4] = "G4";
    s.sPrGruppeInd[4] = 3;
    // The positional fields follow the order of the next line: subject, additional, mark,
    // listeners, group, group index.
    TMdlPosition xx{0, true, 5};
    xx.Fremd = "XX";
    TMdlPosition enMitDaten{en, true, 2, 1, "G4", 3};
    EXPECT_EQ(MdlZeileLaden(s, faecher), zeile({{de, false}, enMitDaten, xx}));

    // Saving writes the compacted row back: EN with its data, the unknown subject in its place.
    EXPECT_TRUE(MdlZeileSchreiben(MdlZeileLaden(s, faecher), faecher, s));
    EXPECT_EQ(s.sPrFach[1].toString(), "DE");
    EXPECT_EQ(s.sPrFach[2].toString(), "EN");
    EXPECT_TRUE(s.sPrZusatz[2]);
    EXPECT_EQ(s.sPrNote[2], 2);
    EXPECT_EQ(s.sPrZuhoerer[2], 1);
    EXPECT_EQ(s.sPrGruppe[2].toString(), "G4");
    EXPECT_EQ(s.sPrGruppeInd[2], 3);
    EXPECT_EQ(s.sPrFach[3].toString(), "XX");
    EXPECT_TRUE(s.sPrZusatz[3]);
    EXPECT_EQ(s.sPrNote[3], 5);
    EXPECT_TRUE(s.sPrFach[4].isEmpty());
    EXPECT_FALSE(s.sPrZusatz[4]);
    EXPECT_EQ(s.sPrNote[4], 0);
    EXPECT_TRUE(s.sPrGruppe[4].isEmpty());
    EXPECT_FALSE(MdlZeileSchreiben(MdlZeileLaden(s, faecher), faecher, s)); // nothing differs any more
}

// Each case starts from a row, clicks one subject with the left or right button, and compares the
// result with the expected row.
TEST_F(ExamSubjects, ClicksGiveTakeAndMarkAndKeepRegularBeforeAdditional) {
    const TMdlPosition de{1, false}, en{2, false}, ma{3, false};
    struct Fall {
        const char* name;
        TMdlZeile vorher;
        int fach;
        bool rechts;
        TMdlZeile nachher;
    };
    const TMdlZeile voll = zeile({de, en, ma, {4, false}, {5, false}});
    // In the unmark case, MA turns regular and moves before the additional EN; with five positions
    // filled, a sixth subject leaves the row unchanged.
    const Fall faelle[] = {
        {"left adds regular", zeile({de}), 2, false, zeile({de, en})},
        {"right adds additional", zeile({de}), 2, true, zeile({de, {2, true}})},
        {"left removes and compacts", zeile({de, en, ma}), 1, false, zeile({en, ma})},
        {"left removes an additional one", zeile({de, {2, true}}), 2, false, zeile({de})},
        {"right marks, regular ones move before", zeile({ma, de, en}), 3, true, zeile({de, en, {3, true}})},
        {"right unmarks, stays behind regular", zeile({de, {2, true}, {3, true}}), 3, true,
         zeile({de, {3, false}, {2, true}})},
        {"sixth subject is not added", voll, 6, false, voll},
    };
    for (const Fall& f : faelle) {
        TMdlZeile z = f.vorher;
        MdlFachKlick(z, f.fach, f.rechts);
        EXPECT_EQ(z, f.nachher) << f.name;
    }
}

// Each tuple is state, position, subject kind, allowed. In state 13, position 1 allows kind 12 but
// not 13. In state 5, any kind from 1 to 255 passes and kind 0 fails.
TEST_F(ExamSubjects, WrittenPositionsAllowKindsByFederalState) {
    const std::tuple<int, int, int, bool> faelle[] = {
        {13, 1, 12, true}, {13, 1, 13, false}, {13, 2, 4, true}, {13, 3, 14, true},
        {13, 3, 4, false}, {13, 4, 5, true},   {13, 4, 7, true}, {13, 4, 8, false},
        {5, 1, 1, true},   {5, 4, 255, true},  {5, 2, 0, false}, {13, 4, 0, false},
    };
    for (const auto& [land, pos, art, erlaubt] : faelle)
        EXPECT_EQ(SchrFachArtErlaubt(land, pos, art), erlaubt) << land << "/" << pos << "/" << art;
}

// In state 13 at position 1, 'D' skips DE, whose kind 13 is not allowed there, and finds Deu at 2.
// In state 5, DE at 1 is found first. SchrEinzigesFach needs exactly one allowed subject, so in
// state 5 DE and Deu together give 0.
TEST_F(ExamSubjects, KeyFindsFirstAllowedSubjectAndPrefillNeedsExactlyOne) {
    fach("DE", 13);
    const int deu = fach("Deu", 12);
    fach("D0", 0);
    EXPECT_EQ(SchrFachZuZeichen(faecher, 13, 1, 'D'), deu);
    EXPECT_EQ(SchrFachZuZeichen(faecher, 13, 1, 'd'), 0); // exact comparison
    EXPECT_EQ(SchrFachZuZeichen(faecher, 13, 2, 'D'), 0);
    EXPECT_EQ(SchrFachZuZeichen(faecher, 5, 1, 'D'), 1);
    EXPECT_EQ(SchrEinzigesFach(faecher, 13, 1), deu);
    EXPECT_EQ(SchrEinzigesFach(faecher, 13, 2), 0); // none
    EXPECT_EQ(SchrEinzigesFach(faecher, 5, 1), 0);  // two of kinds 1..255

    TClassFaecher nurNull;
    (*nurNull.Faecher)[1].fKurzform = "X";
    nurNull.AnzFaecher = 1;
    EXPECT_EQ(SchrFachZuZeichen(nurNull, 5, 1, 'X'), 0); // kind 0 is never offered
    EXPECT_EQ(SchrEinzigesFach(nurNull, 5, 1), 0);
}

// Level 10's oral list has only student 4, because 5 is marked for no examination. Level 9 gives 2
// and 3. Fremd, in the unknown class 8x, is in neither list.
TEST_F(ExamSubjects, ListsTakeStudentsOfTheKind) {
    klasse("9a", 9);
    klasse("10a", 10);
    schueler("Neun ohne", "9a");
    schueler("Neun HS", "9a").sBildungsgangHS = true;
    schueler("Neun schr", "9a").sPrSFach[1] = "DE";
    schueler("Zehn", "10a");
    schueler("Zehn ohne", "10a").sKeinePruefung = true;
    schueler("Fremd", "8x");
    EXPECT_EQ(MdlSchuelerListe(10, schuelerArr, klassen), (QList<int>{4}));
    EXPECT_EQ(MdlSchuelerListe(9, schuelerArr, klassen), (QList<int>{2, 3}));
    // The written list ignores "keine Prüfung" and, for 9, needs the track switch.
    EXPECT_EQ(SchrSchuelerListe(10, schuelerArr, klassen), (QList<int>{4, 5}));
    EXPECT_EQ(SchrSchuelerListe(9, schuelerArr, klassen), (QList<int>{2}));
}

// The start list is reversed, so an order that merely kept the start list could not pass for copy
// order. Each mode has its expected result.
TEST_F(ExamSubjects, SortsKeepCopyOrderOnEqualKeys) {
    schueler("A", "10b", "w").sPrSFach[2] = "MA";
    schueler("B", "10a", "m").sPrSFach[2] = "EN";
    schueler("C", "10b", "m").sPrSFach[2] = "MA";
    schueler("D", "10a", "w").sPrSFach[2] = "MA";
    const std::pair<int, QList<int>> faelle[] = {
        {1, {1, 2, 3, 4}}, {2, {2, 3, 4, 1}}, {3, {2, 4, 3, 1}}, {7, {2, 1, 3, 4}}, {4, {1, 2, 3, 4}},
    };
    for (const auto& [modus, erwartet] : faelle) {
        QList<int> liste{4, 3, 2, 1};
        SchrListeSortieren(liste, modus, schuelerArr);
        EXPECT_EQ(liste, erwartet) << modus; // mode 4: all first subjects empty, copy order
    }

    // Student 2 has no oral row and comes first. Student 3, with subject 1, follows. Then come 1
    // and 4, both with subject 2, in copy order.
    auto matrix = std::make_unique<std::array<TMdlZeile, MaxSchueler + 1>>();
    (*matrix)[1] = zeile({{2, false}});
    (*matrix)[3] = zeile({{1, false}});
    (*matrix)[4] = zeile({{2, false}});
    QList<int> liste{4, 3, 2, 1};
    MdlListeSortieren(liste, 4, schuelerArr, *matrix);
    EXPECT_EQ(liste, (QList<int>{2, 3, 1, 4})); // no subject first, then subject order
}

TEST_F(ExamSubjects, MarkTextsAndWrittenEntries) {
    // Only 1 to 6 are marks; empty, 0, 7, letters and negative numbers all give 0.
    const std::pair<const char*, int> noten[] = {{"1", 1}, {"6", 6}, {"", 0}, {"0", 0}, {"7", 0}, {"x", 0}, {"-2", 0}};
    for (const auto& [text, note] : noten)
        EXPECT_EQ(SchrNoteAusText(text), note) << text;

    tRecSeSchueler rec;
    rec.sPrSNoteJ[1] = 9;
    rec.sPrSNachtermin[1] = true;
    rec.sPrFach[1] = "EN";
    TSchrEintrag eintrag;
    eintrag.Fach[1] = "DEUTSCH";
    eintrag.Note[2] = "4";
    // True because the entry changes the record; writing the same content again gives false.
    EXPECT_TRUE(SchrEintragSchreiben(eintrag, rec));
    EXPECT_EQ(rec.sPrSFach[1].toString(), "DEUTS"); // cut to 5 characters
    EXPECT_EQ(rec.sPrSNoteJ[1], 0);                 // 9 showed empty and saves as 0
    EXPECT_EQ(rec.sPrSNote[2], 4);
    EXPECT_TRUE(rec.sPrSNachtermin[1]); // untouched
    EXPECT_EQ(rec.sPrFach[1].toString(), "EN");
    eintrag.Fach[1] = "DEUTS";
    EXPECT_FALSE(SchrEintragSchreiben(eintrag, rec));
}

// Class 10z has level 0. Ohne has no class, and the two 7c students have an unknown class, so 7c
// is listed once. Ohne, the twelve K students and the two 7c students make 15 without a level: ten
// names are shown and "5 weitere" are counted.
TEST_F(ExamSubjects, OpeningChecksReportMissingClassesAndLevels) {
    fach("DE", 1);
    klasse("10a", 10);
    klasse("10z", 0);
    schueler("Ohne", "");
    for (int i = 0; i < 12; ++i)
        schueler(QStringLiteral("K%1").arg(i, 2, 10, QLatin1Char('0')), "10z");
    schueler("Fremd", "7c");
    schueler("Fremd2", "7c");
    ScopedDialogs dialoge;
    dialoge->answer(mrOk);
    dialoge->answer(mrOk);
    dialoge->answer(mrOk);
    // Warnings still let the window open.
    EXPECT_TRUE(PruefungsfensterVorpruefen(schuelerArr, faecher, klassen));
    const QStringList texte = dialoge->shownTexts();
    ASSERT_EQ(texte.size(), 3);
    EXPECT_EQ(texte[0], "Für folgende Schüler wurde noch keine Klasse eingegeben:\n\r\n\rOhne, V\n\r");
    EXPECT_EQ(texte[1], "Folgende Klassen wurden noch nicht in der Klassendatei eingegeben:\n\r\n\r7c\n\r");
    QString stufe = "Für folgende Schüler konnte keine gültige Jahrgangsstufe ermittelt werden:\n\r\n\rOhne, V\n\r";
    for (int i = 0; i < 9; ++i)
        stufe += QStringLiteral("K%1, V\n\r").arg(i, 2, 10, QLatin1Char('0'));
    stufe += "und 5 weitere Schüler";
    EXPECT_EQ(texte[2], stufe);
}

// Without subjects the check stops after the first message; with subjects but an empty student
// array it stops after the second. Only these two boxes are answered.
TEST_F(ExamSubjects, OpeningStopsWithoutSubjectsOrStudents) {
    ScopedDialogs dialoge;
    dialoge->answer(mrOk);
    dialoge->answer(mrOk);
    schueler("A", "10a");
    EXPECT_FALSE(PruefungsfensterVorpruefen(schuelerArr, faecher, klassen));
    fach("DE", 1);
    TClassSchueler keine;
    EXPECT_FALSE(PruefungsfensterVorpruefen(keine, faecher, klassen));
    EXPECT_EQ(dialoge->shownTexts(),
              (QStringList{"Es sind noch keine Fächer eingegeben worden.\n\rBitte erst Fachdatei bearbeiten.",
                           "Es wurden noch keine Schüler eingegeben."}));
}

} // namespace
