/*
 * Runs the student commands of the core layer against real file objects. Each test builds
 * subjects, classes and three students through SchuelerDatei, runs a command on a copy of the
 * students or on records looked up by Id, and reads the results back from SchuelerDatei's array.
 * Several tests then rebuild the array from the table with TableIntoArray, so a command that
 * changed only the array would fail there. Students are found by Id rather than by array number,
 * so a lookup does not depend on where a record sits in the array.
 */
#include "courseapp/core/students_commands.h"
#include "coursedata/file_objects.h"
#include "tests/support/year_group_fixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Sets only the short form and the hours; the hours are what the sort tests below order by.
void NeuesFach(const char* kurz, int stunden) {
    tRecSeFach f;
    f.fKurzform = kurz;
    f.fStunden = stunden;
    FaecherDatei->DatensatzNeu(f);
}

void NeueKlasse(const char* kurz) {
    tRecSeKlasse k;
    k.kKurzform = kurz;
    KlassenDatei->DatensatzNeu(k);
}

// Linear scan of the 1-based array up to AnzSchueler. It returns a pointer into the array, or
// nullptr when no student has the Id, which the deletion tests use to show that a record is gone.
const tRecSeSchueler* Gespeichert(const QString& id) {
    for (int i = 1; i <= SchuelerDatei->Arr.AnzSchueler; ++i)
        if ((*SchuelerDatei->Arr.Schueler)[i].sId == id)
            return &(*SchuelerDatei->Arr.Schueler)[i];
    return nullptr;
}

// The year group's subjects DE (4 h), MA (4 h), EN (3 h), the classes 10a and 10b,
// and three students with their subject slots and classes.
class StudentsCommands : public YearGroupFilesTest {
protected:
    void SetUp() override {
        YearGroupFilesTest::SetUp();
        // Every test starts from the three students of Frisch.
        Frisch();
    }
    // Fresh file objects holding the subjects, classes and students.
    void Frisch() {
        // Creates the file objects afresh before filling them, so calling Frisch again inside a
        // test discards whatever earlier cases wrote.
        TabellenDateienErzeugen();
        NeuesFach("DE", 4);
        NeuesFach("MA", 4);
        NeuesFach("EN", 3);
        NeueKlasse("10a");
        NeueKlasse("10b");
        // m_ids keeps creation order: 0 Adam (10a; EN/en1, MA/ma1, DE/), 1 Berg (10b; DE/de1,
        // EN/), 2 Cron (no class; MA/). The expected lists of the tests below are read against
        // these slots.
        m_ids = {Neu("Adam", "10a", {{"EN", "en1"}, {"MA", "ma1"}, {"DE", ""}}),
                 Neu("Berg", "10b", {{"DE", "de1"}, {"EN", ""}}), Neu("Cron", "", {{"MA", ""}})};
    }
    static QString Neu(const char* nachname, const char* klasse,
                       const QList<std::pair<const char*, const char*>>& plaetze) {
        // DatensatzNeu sets only the key fields (names and a fixed birth date). The class and the
        // slots are then written into a copy of the stored record and saved, filling slots from 1
        // in the order given.
        const QString id = SchuelerDatei->ErzeugeSchuelerId();
        SchuelerDatei->DatensatzNeu(id, QString::fromUtf8(nachname), QStringLiteral("Jan"),
                                    QStringLiteral("01.01.2008"));
        tRecSeSchueler s = *Gespeichert(id);
        s.sKlasse = klasse;
        int i = 1;
        for (const auto& [fach, kurs] : plaetze) {
            s.sFach[i] = fach;
            s.sKurs[i] = kurs;
            ++i;
        }
        SchuelerDatei->DatensatzSpeichern(s);
        return id;
    }
    // Student number of the n-th student set up (0-based) in the array.
    int Nr(int n) const {
        // Yields 0 when the student is no longer in the array.
        for (int i = 1; i <= SchuelerDatei->Arr.AnzSchueler; ++i)
            if ((*SchuelerDatei->Arr.Schueler)[i].sId == m_ids.at(n))
                return i;
        return 0;
    }
    // Dereferences without a check, so it must only be called for a student still in the array.
    const tRecSeSchueler& Schueler(int n) const { return *Gespeichert(m_ids.at(n)); }
    // Renders slots 1..bis as "subject/course", with "/" for an empty slot, so a test compares
    // subject and course positions together.
    static QStringList Plaetze(const tRecSeSchueler& s, int bis) {
        QStringList l;
        for (int i = 1; i <= bis; ++i)
            l.append(s.sFach[i].toString() + QLatin1Char('/') + s.sKurs[i].toString());
        return l;
    }

    QStringList m_ids;
};

// The commands on a chosen set of students write one field of each chosen student
// (as the table holds it) and leave the others alone.
TEST_F(StudentsCommands, ChosenStudentsGetTheirFieldWritten) {
    // Each case names a command, the field it writes, the students chosen (indices into m_ids) and
    // the field's expected value for all three students, including those not chosen.
    struct Fall {
        const char* name;
        std::function<void(const TClassSchueler&, const QList<int>&)> befehl;
        std::function<QString(const tRecSeSchueler&)> feld;
        QList<int> gewaehlt; // students set up, 0-based
        QStringList erwartet;
    };
    auto klasse = [](const tRecSeSchueler& s) { return s.sKlasse.toString(); };
    auto prFach1 = [](const tRecSeSchueler& s) { return s.sPrFach[1].toString(); };
    auto prFach2 = [](const tRecSeSchueler& s) { return s.sPrFach[2].toString(); };
    // For "own subject 2 as oral subject 2" the value is taken from each chosen student's slot 2:
    // Adam's MA, Berg's EN, and Cron's empty slot 2 gives an empty value.
    const Fall faelle[] = {
        {"class",
         [](const TClassSchueler&, const QList<int>& g) { KlasseEintragen(g, "10b"); },
         klasse,
         {0, 2},
         {"10b", "10b", "10b"}},
        {"class emptied",
         [](const TClassSchueler&, const QList<int>& g) { KlasseEintragen(g, ""); },
         klasse,
         {1},
         {"10a", "", ""}},
        {"oral subject 1",
         [](const TClassSchueler&, const QList<int>& g) { PrFachEintragen(g, 1, "MA"); },
         prFach1,
         {1, 2},
         {"", "MA", "MA"}},
        {"oral subject 2",
         [](const TClassSchueler&, const QList<int>& g) { PrFachEintragen(g, 2, "EN"); },
         prFach2,
         {0},
         {"EN", "", ""}},
        {"own subject 2 as oral subject 2",
         [](const TClassSchueler& s, const QList<int>& g) { FachAlsPrFachEintragen(s, g, 2); },
         prFach2,
         {0, 1, 2},
         {"MA", "EN", ""}},
        {"own subject 1 as oral subject 1, not chosen ones untouched",
         [](const TClassSchueler& s, const QList<int>& g) { FachAlsPrFachEintragen(s, g, 1); },
         prFach1,
         {1},
         {"", "DE", ""}},
        {"nobody chosen",
         [](const TClassSchueler&, const QList<int>& g) { KlasseEintragen(g, "10b"); },
         klasse,
         {},
         {"10a", "10b", ""}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Each case starts from fresh files, so no case sees another's writes.
        Frisch();
        TClassSchueler kopie;
        // The commands read the student set from this copy, while the results are checked in
        // SchuelerDatei, not in the copy.
        SchuelerDatei->InClassKopieren(kopie);
        QList<int> gewaehlt;
        // Maps the 0-based set-up indices to array numbers, which is the form the commands take.
        for (int n : f.gewaehlt)
            gewaehlt.append(Nr(n));
        f.befehl(kopie, gewaehlt);
        QStringList werte;
        for (int n = 0; n < 3; ++n)
            werte.append(f.feld(Schueler(n)));
        EXPECT_EQ(werte, f.erwartet);
        // The table holds what the array shows: the array is rebuilt from it.
        SchuelerDatei->TableIntoArray();
        for (int n = 0; n < 3; ++n)
            EXPECT_EQ(f.feld(Schueler(n)), f.erwartet.at(n)) << n;
    }
}

TEST_F(StudentsCommands, QuestionsAndErrorsOfTheChosenSetCommands) {
    TClassKlassen klassen;
    KlassenDatei->InClassKopieren(klassen);
    const struct {
        const char* klasse;
        const char* fehler;
    } faelle[] = {
        {"", ""},
        {"10a", ""},
        {"10A", "Kurzform \"10A\" nicht in Klassendatei."},
        {"11", "Kurzform \"11\" nicht in Klassendatei."},
    };
    // Class keys are matched case-sensitively: "10A" is refused although "10a" exists, and an
    // empty key raises no error.
    for (const auto& f : faelle)
        EXPECT_EQ(KlasseEintragenFehler(f.klasse, klassen), QString::fromUtf8(f.fehler)) << f.klasse;
    EXPECT_EQ(KlasseEintragenFrage("10a"),
              QStringLiteral("Für die ausgewählten Schüler wird die Klasse \"10a\" eingetragen."));
    // This message has no closing quote.
    EXPECT_EQ(PrFachEintragenFrage(2, "MA"),
              QStringLiteral("Für die ausgewählten Schüler wird das mdl. Prüfungsfach 2 \"MA eingetragen."));
    EXPECT_EQ(
        FachAlsPrFachFrage(4),
        QStringLiteral("Für die ausgewählten Schüler wird das Fach 4 der Fachwahl als Prüfungsfach 4 eingetragen."));
    EXPECT_EQ(SchuelerAktionAbgeschlossen(), QStringLiteral("Aktion abgeschlossen."));
}

TEST_F(StudentsCommands, PositionSwapNeedsTwoDifferentSlotsOfDifferentSubjects) {
    const struct {
        const char* text;
        int position;
    } eingaben[] = {{"1", 1}, {" 15 ", 15}, {"0", 0}, {"16", 0}, {"-3", 0}, {"x", 0}, {"", 0}, {"2.5", 0}};
    // Only whole numbers from 1 to 15 are accepted, with surrounding blanks trimmed as " 15 "
    // shows; 0, 16, negatives, text, an empty string and "2.5" all give 0.
    for (const auto& e : eingaben)
        EXPECT_EQ(TauschPosition(e.text), e.position) << e.text;

    const struct {
        int p1;
        int p2;
        const char* frage;
    } faelle[] = {
        {1, 2, "Die Positionen der Fächer EN und MA werden getauscht."},
        {3, 1, "Die Positionen der Fächer DE und EN werden getauscht."},
        {1, 4, "Die Positionen der Fächer EN und  werden getauscht."},
        {2, 2, ""}, // the same slot
        {4, 5, ""}, // both empty: the same subject
        {0, 1, ""}, // outside the slots
        {1, 16, ""},
    };
    // Adam's slots are EN, MA, DE and empty. The question names the subjects in the order p1, p2,
    // and an empty slot leaves an empty name, hence the double blank for 1/4. The same slot, two
    // empty slots, or a position outside 1..15 gives an empty text.
    for (const auto& f : faelle)
        EXPECT_EQ(PositionenTauschenFrage(Schueler(0), f.p1, f.p2), QString::fromUtf8(f.frage)) << f.p1 << "/" << f.p2;

    // Swapping slots 1 and 3 moves each course with its subject; Berg is checked to show that only
    // the given student is written.
    PositionenTauschen(Schueler(0), 1, 3);
    EXPECT_EQ(Plaetze(Schueler(0), 4), (QStringList{"DE/", "MA/ma1", "EN/en1", "/"}));
    EXPECT_EQ(Plaetze(Schueler(1), 2), (QStringList{"DE/de1", "EN/"}));
}

TEST_F(StudentsCommands, SortingSavesTheSlotsByHoursOfOneOrAllStudents) {
    TClassFaecher faecher;
    FaecherDatei->InClassKopieren(faecher);
    const QStringList reihenfolge{"MA", "DE", "EN"};
    // Adam holds EN (3 h), MA (4 h) and DE (4 h). More hours first puts MA and DE before EN, the
    // order list puts MA ahead of DE, and the courses travel with their subjects.
    SchuelerFaecherSortieren(Schueler(0), faecher, reihenfolge);
    EXPECT_EQ(Plaetze(Schueler(0), 3), (QStringList{"MA/ma1", "DE/", "EN/en1"}));
    EXPECT_EQ(Plaetze(Schueler(1), 2), (QStringList{"DE/de1", "EN/"}));

    // Dorn holds the same subjects in another order, so sorting all students must reorder him too.
    // With the order DE, MA, EN every student ends as DE, MA, EN.
    const QString dorn = Neu("Dorn", "", {{"EN", ""}, {"DE", ""}, {"MA", ""}});
    TClassSchueler alle;
    SchuelerDatei->InClassKopieren(alle);
    AlleFaecherSortieren(alle, faecher, {"DE", "MA", "EN"});
    EXPECT_EQ(Plaetze(Schueler(0), 3), (QStringList{"DE/", "MA/ma1", "EN/en1"}));
    EXPECT_EQ(Plaetze(Schueler(1), 2), (QStringList{"DE/de1", "EN/"}));
    EXPECT_EQ(Plaetze(*Gespeichert(dorn), 3), (QStringList{"DE/", "MA/", "EN/"}));
    // The table was written, not only the array.
    SchuelerDatei->TableIntoArray();
    EXPECT_EQ(Plaetze(Schueler(0), 3), (QStringList{"DE/", "MA/ma1", "EN/en1"}));
}

TEST_F(StudentsCommands, NewKeyAndDeletionWorkOnTheStudentsRecords) {
    // Text after the date is dropped, so the stored birth date is "03.04.2009"; the returned name
    // has the form "Nachname, Vorname".
    const QString name = SchuelerAnlegen("Zeh", "Ida", "03.04.2009 extra");
    EXPECT_EQ(name, QStringLiteral("Zeh, Ida"));
    TClassSchueler s;
    SchuelerDatei->InClassKopieren(s);
    const int zeh = s.IndexName(name);
    ASSERT_GT(zeh, 0);
    EXPECT_EQ((*s.Schueler)[zeh].sGeburtsdatum.toString(), QStringLiteral("03.04.2009"));
    EXPECT_FALSE((*s.Schueler)[zeh].sId.isEmpty());

    // Changes Berg's key fields only. Schueler(1) still finds the record afterwards, so the Id is
    // kept, and the slots stay as they were.
    const QString neu = SchuelerSchluesselSetzen(Schueler(1), "Bergmann", "Eva", "05.06.2007 12:00");
    EXPECT_EQ(neu, QStringLiteral("Bergmann, Eva"));
    EXPECT_EQ(Schueler(1).sNachname, QStringLiteral("Bergmann"));
    EXPECT_EQ(Schueler(1).sVorname, QStringLiteral("Eva"));
    EXPECT_EQ(Schueler(1).sGeburtsdatum.toString(), QStringLiteral("05.06.2007"));
    EXPECT_EQ(Plaetze(Schueler(1), 2), (QStringList{"DE/de1", "EN/"})); // the rest of the record stays

    SchuelerDatei->InClassKopieren(s);
    // The question uses the new name, read from a fresh copy.
    EXPECT_EQ(SchuelerLoeschenFrage(s, Nr(1)), QStringLiteral("Schüler Bergmann, Eva wirklich löschen?"));
    SchuelerLoeschen(Schueler(1));
    EXPECT_EQ(Gespeichert(m_ids.at(1)), nullptr);
    // Four students (the three plus Zeh), less the deleted Berg, leave 3.
    EXPECT_EQ(SchuelerDatei->Arr.AnzSchueler, 3);
}

TEST_F(StudentsCommands, DeletingAChoiceRemovesExactlyTheChosenStudents) {
    // A second "Adam, Jan": the choice goes by the record, not by the name.
    const QString zweiter = Neu("Adam", "10b", {});
    TClassSchueler s;
    SchuelerDatei->InClassKopieren(s);
    int nrZweiter = 0;
    for (int i = 1; i <= s.AnzSchueler; ++i)
        if ((*s.Schueler)[i].sId == zweiter)
            nrZweiter = i;
    // A number past the students, where the copy still holds a student's record (as
    // one left over from a longer list would), deletes nothing.
    const int dahinter = s.AnzSchueler + 1;
    (*s.Schueler)[dahinter] = (*s.Schueler)[Nr(0)];
    // Of the five numbers only the second Adam and Cron name students. 0, 99 and dahinter delete
    // nothing, since Adam survives although his record was copied to dahinter. So the four
    // students drop to 2, in both the array and the table.
    SchuelerAuswahlLoeschen(s, {nrZweiter, Nr(2), 0, 99, dahinter});
    EXPECT_EQ(SchuelerDatei->Arr.AnzSchueler, 2);
    EXPECT_EQ(SchuelerDatei->Data.Table.rowCount(), 2);
    EXPECT_NE(Gespeichert(m_ids.at(0)), nullptr);
    EXPECT_NE(Gespeichert(m_ids.at(1)), nullptr);
    EXPECT_EQ(Gespeichert(zweiter), nullptr);
}

} // namespace
