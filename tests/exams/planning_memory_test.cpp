/*
 * Tests how exam planning moves between the year group's tables and the planning memory reached
 * through p(). The examinations table becomes bars of 30 slots, and the boards, supervisions,
 * students, subjects and teachers come from their own tables. The PlanningMemory helpers fill a
 * table and rebuild its file's array. Laden then reads the examinees and after them the plan, and
 * PruefungsplanSpeichern writes the bars, boards and examinees' groups back. Most tests store and
 * then load again, checking both table cells and planning arrays, so a change on either path shows
 * up as a broken round trip.
 */
#include "coursedata/file_objects.h"
#include "exams/plan_changes.h"
#include "exams/plan_loading.h"
#include "exams/plan_rules.h"
#include "tests/exams/plan_fixture.h"
#include "tests/support/exam_plan_generator.h"
#include "tests/support/scripted_dialogs.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Loading and storing through the year group's tables.
class PlanningMemory : public PlanTest {
protected:
    // The records go into the examinations table; the array is rebuilt from it.
    static void Pruefungen(const std::vector<tRecSePruefung>& records) {
        auto arr = std::make_unique<tArrSePruefungen>();
        // Records are placed from index 1 on, since ++n gives 1 for the first, and n ends as the
        // count handed to FromArray.
        int n = 0;
        for (const tRecSePruefung& r : records)
            (*arr)[++n] = r;
        // The table takes the first n entries, and TableIntoArray rebuilds the file's array from
        // it, so table and array hold the same records before a load.
        PruefungenDatei->Data.FromArray(arr.get(), n);
        PruefungenDatei->TableIntoArray();
    }
    // Bar leiste falls on 2 + leiste March 2026, for example bar 3 on 5 March, with rooms "R3" and
    // "V3", start 08:00, DauerP 30 and DauerB 15.
    static tRecSePruefung Record(int leiste, int nr, int dauerV = 20) {
        tRecSePruefung r;
        r.Leiste = leiste;
        r.PrNr = nr;
        r.Datum = Tag(2026, 3, 2 + leiste);
        r.Raum = QStringLiteral("R") + QString::number(leiste);
        r.VRaum = QStringLiteral("V") + QString::number(leiste);
        r.DauerV = dauerV;
        r.DauerP = 30;
        r.DauerB = 15;
        r.Beginn = Uhr(8, 0);
        return r;
    }
    // Examinees are read into p().PpPrueflinge and its count first, then the examination plan.
    static void Laden() {
        PrueflingeEinlesen(p().PpPrueflinge, p().PpAnzPrueflinge);
        PruefungsplanEinlesen();
    }
    static const MemTable& PruefungsTabelle() { return PruefungenDatei->Data.Table; }
    // Rows count from 0, and the column is found by its name. With 30 slots a bar, row 34 is bar
    // 2, slot 5.
    static QString Zelle(const MemTable& t, int r, const char* spalte) {
        return t.asText(r, t.indexOf(QString::fromLatin1(spalte)));
    }
    // DatensatzNeu is given no class, so the new record is looked up by "Nachname, Vera" and saved
    // again with its class set.
    static void Schueler(const char* id, const char* nachname, const char* klasse) {
        SchuelerDatei->DatensatzNeu(QString::fromLatin1(id), QString::fromUtf8(nachname), QStringLiteral("Vera"),
                                    QString());
        tRecSeSchueler s =
            (*SchuelerDatei->Arr
                  .Schueler)[SchuelerDatei->Arr.IndexName(QString::fromUtf8(nachname) + QStringLiteral(", Vera"))];
        s.sKlasse = klasse;
        SchuelerDatei->DatensatzSpeichern(s);
    }
};

// An empty examinations table yields no bars, boards or supervisions, yet every bar array entry is
// set up from the stored presets.
TEST_F(PlanningMemory, WithoutRecordsThereIsNoBarAndEveryBarIsNewWithTheStoredPresets) {
    m_ini->WriteString(QStringLiteral("Pruefungsplanung"), QStringLiteral("VorgabeDauerV"), QStringLiteral("25"));
    m_ini->WriteString(QStringLiteral("Pruefungsplanung"), QStringLiteral("Zeit1"), QStringLiteral("07:45:00"));
    Laden();
    EXPECT_EQ(p().PpAnzLeisten, 0);
    EXPECT_EQ(p().PpAnzFpa, 0);
    EXPECT_EQ(p().PpAnzAufsichten, 0);
    // Bar 100 is checked as well as bar 1, so entries beyond the bar count get the presets too.
    // The date 13 December 2026 is the one new bars and emptied supervisions get in these tests.
    for (int a : {1, 100}) {
        const tRecPpLeiste& l = p().PpLeisten[a];
        EXPECT_EQ(DateTimeToDate(l.Datum), QDate(2026, 12, 13));
        EXPECT_EQ(l.DauerV, 25);
        EXPECT_EQ(l.DauerP, 30);
        EXPECT_TRUE(l.Raum.isEmpty());
        // Zeit1 07:45:00 gives slot 1 (7 × 60 + 45) × 60 = 27900 seconds, while slot 2 stays
        // without a time.
        EXPECT_EQ(ZeitSekunden(l.Pruefung[1].Beginn), (7 * 60 + 45) * 60);
        EXPECT_FALSE(ZeitGesetzt(l.Pruefung[2].Beginn));
    }
}

TEST_F(PlanningMemory, RecordsOfBarsOneAndThreeGiveThreeBarsTheSecondANewOne) {
    tRecSePruefung r1 = Record(1, 4);
    r1.Schueler = "Adam, Vera";
    r1.Fach = "M";
    r1.Zusatz = 1;
    r1.Lehrer[2] = "MUE";
    r1.Gruppe = QStringLiteral("7");
    r1.Zuhoerer = -1;
    r1.Beginn = Uhr(9, 15);
    tRecSePruefung ausserhalb = Record(3, 31);
    ausserhalb.Raum = QStringLiteral("R33");
    ausserhalb.Beginn = Uhr(9, 0); // the bar's last record
    // Records of bars 0 and 101 lie outside 1..100 and add no bar, so the count is the highest
    // real bar, 3, and bar 2 has no records at all.
    Pruefungen({r1, Record(3, 2), ausserhalb, Record(0, 1), Record(101, 1)});
    Laden();
    // Sorting by day puts bar 1 (3 March) first, then the old bar 3 (5 March) at index 2, and the
    // new bar (13 December) at index 3.
    EXPECT_EQ(p().PpAnzLeisten, 3);
    const tRecPpPruefung& pr = p().PpLeisten[1].Pruefung[4];
    EXPECT_EQ(pr.Schueler, QStringLiteral("Adam, Vera"));
    EXPECT_EQ(pr.Fach.toString(), QStringLiteral("M"));
    EXPECT_EQ(pr.Zusatz, 1);
    EXPECT_EQ(pr.Lehrer[2].toString(), QStringLiteral("MUE"));
    EXPECT_EQ(pr.Gruppe.toString(), QStringLiteral("7"));
    EXPECT_EQ(pr.Zuhoerer, -1);
    EXPECT_EQ(ZeitSekunden(pr.Beginn), (9 * 60 + 15) * 60);
    EXPECT_EQ(pr.DauerV, 20);
    // A slot number outside 1..30 still sets its bar; bar 2 is a new bar of today, so
    // sorting by day puts it last.
    EXPECT_EQ(p().PpLeisten[2].Raum.toString(), QStringLiteral("R33"));
    EXPECT_EQ(DateTimeToDate(p().PpLeisten[2].Datum), QDate(2026, 3, 5));
    // Slot 2 of the moved bar keeps the 08:00 start of its own Record(3, 2).
    EXPECT_EQ(ZeitSekunden(Platz(2, 2).Beginn), 8 * 3600);
    EXPECT_EQ(DateTimeToDate(p().PpLeisten[3].Datum), QDate(2026, 12, 13));
    EXPECT_TRUE(p().PpLeisten[3].Raum.isEmpty());
    EXPECT_TRUE(Platz(3, 2).Schueler.isEmpty());
}

// Boards are put straight into their table and supervisions into theirs. Loading must keep each
// one's fields and the order the tables give.
TEST_F(PlanningMemory, BoardsAndSupervisionsAreTakenInTheirOrder) {
    tRecSePpFpa k;
    k.Fach = QStringLiteral("M");
    k.Klasse = QStringLiteral("10a");
    k.Lehrer[1] = "ABE";
    auto fpa = std::make_unique<tArrSePpFpa>();
    (*fpa)[1] = k;
    k.Fach = QStringLiteral("D");
    (*fpa)[2] = k;
    PpFpaDatei->Data.FromArray(fpa.get(), 2);
    PpFpaDatei->TableIntoArray();
    auto auf = std::make_unique<tArrSePpAufsichten>();
    (*auf)[1].Nr = 2;
    (*auf)[1].Raum = QStringLiteral("V1");
    (*auf)[1].Lehrer[3] = QStringLiteral("XY");
    PpAufsichtenDatei->Data.FromArray(auf.get(), 1);
    PpAufsichtenDatei->TableIntoArray();
    Laden();
    // ASSERT stops the test before PpFpa is indexed if the count is wrong.
    ASSERT_EQ(p().PpAnzFpa, 2);
    EXPECT_EQ(p().PpFpa[1].Fach, QStringLiteral("D")); // the table sorts by subject
    EXPECT_EQ(p().PpFpa[2].Lehrer[1].toString(), QStringLiteral("ABE"));
    ASSERT_EQ(p().PpAnzAufsichten, 1);
    // The whole supervision record must come back unchanged, including its number 2 and teacher
    // slot 3.
    EXPECT_EQ(p().PpAufsichten[1], (*auf)[1]);
}

// Two bars of 30 slots give 60 rows, where the row for bar b, slot n is (b − 1) × 30 + (n − 1).
TEST_F(PlanningMemory, StoringTwoBarsWritesSixtyRecordsWithTheFreeSlots) {
    // Set before Leisten(2), so the new bars' slot 3 starts at 09:00, which row 2 shows.
    PpEinstellungen.einZeit[3] = Uhr(9, 0);
    Leisten(2);
    p().PpLeisten[2].Raum = "101";
    p().PpLeisten[2].DauerV = 20;
    Platz(2, 5).Schueler = "Adam, Vera";
    Platz(2, 5).DauerV = 25;
    PruefungsplanSpeichern();
    const MemTable& t = PruefungsTabelle();
    ASSERT_EQ(t.rowCount(), 60);
    EXPECT_EQ(Zelle(t, 0, "Leiste"), QStringLiteral("1"));
    EXPECT_EQ(Zelle(t, 59, "PrNr"), QStringLiteral("30"));
    // Row 2 is bar 1, slot 3, and holds the einZeit[3] start.
    EXPECT_EQ(Zelle(t, 2, "Beginn"), QStringLiteral("09:00:00"));
    EXPECT_EQ(Zelle(t, 34, "Schueler"), QStringLiteral("Adam, Vera"));
    EXPECT_EQ(Zelle(t, 34, "DauerV"), QStringLiteral("25"));
    // Row 35 is bar 2, slot 6, which has no value of its own and is stored with the bar's room and
    // preparation time.
    EXPECT_EQ(Zelle(t, 35, "DauerV"), QStringLiteral("20"));
    EXPECT_EQ(Zelle(t, 35, "Raum"), QStringLiteral("101"));
    EXPECT_EQ(PruefungenDatei->Arr.AnzPruefungen, 60);

    // After loading, the slot keeps its 25 and every other slot has the bar's 20.
    Laden();
    EXPECT_EQ(p().PpLeisten[2].DauerV, 20);
    EXPECT_EQ(p().PpLeisten[2].Pruefung[5].DauerV, 25);
    EXPECT_EQ(p().PpLeisten[2].Pruefung[6].DauerV, 20);
}

// Mend: loading let the bar's last record win, so a slot's own preparation time
// became the bar's after a store and reload.
TEST_F(PlanningMemory, TheBarTakesThePreparationTimeMostOfItsRecordsCarry) {
    // Twenty-nine slots take the bar's 20 and slot 30 alone has 25, so the bar must keep the value
    // most records carry.
    Leisten(1);
    p().PpLeisten[1].DauerV = 20;
    Platz(1, 30).DauerV = 25;
    // Two rounds show that a stored and reloaded plan stays stable and the single 25 does not
    // creep into the bar.
    for (int runde = 0; runde < 2; ++runde) {
        PruefungsplanSpeichern();
        Laden();
        EXPECT_EQ(p().PpLeisten[1].DauerV, 20) << runde;
        EXPECT_EQ(Platz(1, 30).DauerV, 25) << runde;
    }

    // Equally many: the value of the lower slot.
    const struct {
        int ersteHaelfte;
        int zweiteHaelfte;
        int erwartet;
    } faelle[] = {{25, 20, 25}, {20, 25, 20}};
    for (const auto& f : faelle) {
        std::vector<tRecSePruefung> records;
        // Records go in from slot 30 down to slot 1, so the result cannot depend on the order the
        // table received them.
        for (int n = 30; n >= 1; --n)
            records.push_back(Record(1, n, n <= 15 ? f.ersteHaelfte : f.zweiteHaelfte));
        Pruefungen(records);
        Laden();
        EXPECT_EQ(p().PpLeisten[1].DauerV, f.erwartet) << f.ersteHaelfte;
    }
}

// Mend: the slot cut its group to two characters, which merged group 100 into 10.
TEST_F(PlanningMemory, GroupsKeepTheirWholeNumberThroughPlacingStoringAndLoading) {
    // Groups "10" and "100" share their first two characters, and cutting them short would make
    // the two examinees one group.
    Klasse("10a", 10, {{"M", "MUE"}});
    Lehrer("MUE");
    const int a = Pruefling("Adam", "10a", {"M"});
    const int b = Pruefling("Berg", "10a", {"M"});
    p().PpPrueflinge[a].PrGruppe[1] = "10";
    p().PpPrueflinge[b].PrGruppe[1] = "100";
    Leisten(1);
    PpEinstellungen.einZeit[1] = Uhr(8, 0);
    // Places a and then b in slots 1 and 2 of bar 1, as the checks on Platz(1, 2) show.
    ASSERT_TRUE(PruefungInLeisteEintragen(a, 1, 1, 1, 0));
    ASSERT_TRUE(PruefungInLeisteEintragen(b, 1, 1, 2, 0));
    EXPECT_EQ(Platz(1, 2).Gruppe.toString(), QStringLiteral("100"));
    // Slot 2 opens a group of its own rather than continuing slot 1's, so it gets its own start of
    // 08:45.
    EXPECT_FALSE(PruefungGruppeFortsetzung(1, 2));
    EXPECT_EQ(ZeitSekunden(Platz(1, 2).Beginn), (8 * 60 + 45) * 60);

    PruefungsplanSpeichern();
    // Row 1 is bar 1, slot 2, and the stored cell must keep all three characters.
    EXPECT_EQ(Zelle(PruefungsTabelle(), 1, "Gruppe"), QStringLiteral("100"));
    Laden();
    EXPECT_EQ(Platz(1, 2).Gruppe.toString(), QStringLiteral("100"));
}

// The students are created in the order Zeller, Adam, yet Adam becomes examinee 1, so examinees
// come in name order.
TEST_F(PlanningMemory, EveryStudentBecomesAnExamineeWithoutAdditionalMarks) {
    Schueler("11111111111111111111", "Zeller", "7b");
    Schueler("22222222222222222222", "Adam", "10a");
    tRecSeSchueler s = (*SchuelerDatei->Arr.Schueler)[1];
    s.sPrFach[2] = "M";
    // sPrZusatz true must arrive as PrZusatz 1.
    s.sPrZusatz[2] = true;
    s.sPrNote[2] = 3;
    s.sPrGruppe[2] = "42";
    s.sPrGruppeInd[2] = 2;
    s.sPrZuhoerer[2] = 2;
    s.sFach[15] = "SP";
    SchuelerDatei->DatensatzSpeichern(s);
    Laden();
    ASSERT_EQ(p().PpAnzPrueflinge, 2);
    EXPECT_EQ(PrueflingName(1, p().PpPrueflinge), QStringLiteral("Adam, Vera"));
    const tRecPruefling& e = p().PpPrueflinge[1];
    EXPECT_EQ(e.Klasse.toString(), QStringLiteral("10a"));
    EXPECT_EQ(e.PrFach[2].toString(), QStringLiteral("M"));
    EXPECT_EQ(e.PrZusatz[2], 1);
    EXPECT_EQ(e.PrNote[2], 3);
    EXPECT_EQ(e.PrGruppe[2].toString(), QStringLiteral("42"));
    EXPECT_EQ(e.PrGruppeInd[2], 2);
    EXPECT_EQ(e.PrZuhoerer[2], 2);
    EXPECT_EQ(e.Fach[15].toString(), QStringLiteral("SP"));
    // The additional marks of every subject 1..5 come in as -1.
    for (int k = 1; k <= 5; ++k)
        EXPECT_EQ(e.PrZusatzNote[k], -1);
    EXPECT_EQ(p().PpPrueflinge[2].Klasse.toString(), QStringLiteral("7b"));
    EXPECT_EQ(PrueflingSuchen(QStringLiteral("Zeller, Vera"), 2, p().PpPrueflinge), 2);
    // An empty name finds no examinee and gives 0.
    EXPECT_EQ(PrueflingSuchen(QString(), 2, p().PpPrueflinge), 0);
}

TEST_F(PlanningMemory, SubjectsAndTeachersAreCopiedWithEmptyDeploymentLists) {
    tRecSeFach fach;
    fach.fKurzform = "M";
    fach.fLangform = "Mathematik";
    fach.fArt = 4;
    FaecherDatei->DatensatzNeu(fach);
    tRecSeLehrer lehrer;
    lehrer.lKurzform = "MUE";
    lehrer.lLangform = QStringLiteral("Müller, Anna");
    LehrerDatei->DatensatzNeu(lehrer);
    // These deployments are set beforehand to show that reading teachers empties lAnzEinsatz and
    // every lEinsatz entry, up to index 200.
    p().PpLehrer[1].lAnzEinsatz = 3;
    p().PpLehrer[1].lEinsatz[200].leArt = 1;
    PpFaecherEinlesen(p().PpFaecher, p().PpAnzFaecher);
    int anz = 0;
    PpLehrerEinlesen(p().PpLehrer, anz);
    ASSERT_EQ(p().PpAnzFaecher, 1);
    EXPECT_EQ(p().PpFaecher[1].Langform.toString(), QStringLiteral("Mathematik"));
    EXPECT_EQ(p().PpFaecher[1].Art, 4);
    EXPECT_EQ(PpFachSuchen(QStringLiteral("M"), 1, p().PpFaecher), 1);
    // Lowercase "m" does not find "M", so the subject search compares case-sensitively.
    EXPECT_EQ(PpFachSuchen(QStringLiteral("m"), 1, p().PpFaecher), 0);
    ASSERT_EQ(anz, 1);
    EXPECT_EQ(p().PpLehrer[1].lLangform, QStringLiteral("Müller, Anna"));
    EXPECT_EQ(p().PpLehrer[1].lAnzEinsatz, 0);
    EXPECT_EQ(p().PpLehrer[1].lEinsatz[200].leArt, 0);
    EXPECT_EQ(PpLehrerSuchen(QStringLiteral("MUE"), anz, p().PpLehrer), 1);
}

// Emptying an examinee gives group index 0 and marks of -1. A supervision gets the preset date and
// no room, teachers or end time, and a board becomes equal to a default one.
TEST_F(PlanningMemory, EmptiedRecords) {
    tRecPruefling e;
    e.Nachname = "Adam";
    e.PrGruppeInd[2] = 4;
    PrueflingLeeren(e);
    EXPECT_TRUE(e.Nachname.isEmpty());
    EXPECT_EQ(e.PrGruppeInd[2], 0);
    EXPECT_EQ(e.PrNote[5], -1);
    EXPECT_EQ(e.PrZusatzNote[1], -1);
    tRecSePpAufsicht a;
    a.Raum = QStringLiteral("V1");
    a.ZeitBis = Uhr(9, 0);
    a.Lehrer[2] = QStringLiteral("AB");
    AufsichtLeeren(a);
    EXPECT_EQ(DateTimeToDate(a.Datum), QDate(2026, 12, 13));
    EXPECT_TRUE(a.Raum.isEmpty() && a.Lehrer[2].isEmpty());
    EXPECT_FALSE(ZeitGesetzt(a.ZeitBis));
    tRecSePpFpa k;
    k.Fach = QStringLiteral("M");
    k.Lehrer[6] = "AB";
    KommissionLeeren(k);
    EXPECT_EQ(k, tRecSePpFpa());
    EXPECT_TRUE(PlanungSpeicherAngelegt());
    PlanungSpeicherFreigeben();
    EXPECT_FALSE(PlanungSpeicherAngelegt());
    // A second free after the memory is already released is called on purpose and must do no harm
    // before it is set up again.
    PlanungSpeicherFreigeben();
    PlanungSpeicherAnlegen();
    // Newly set-up memory holds no bars and no teacher copy.
    EXPECT_EQ(p().PpAnzLeisten, 0);
    EXPECT_EQ(p().PpLehrerKopie.AnzLehrer, 0);
}

// Berg is examinee 2 by name and row 1 of the students' table. Storing must write group, group
// index and listener to both the array record and the table cells.
TEST_F(PlanningMemory, StoringWritesTheStudentsGroupsAndListeners) {
    Schueler("11111111111111111111", "Adam", "10a");
    Schueler("22222222222222222222", "Berg", "10a");
    Laden();
    p().PpPrueflinge[2].PrGruppe[3] = "123";
    p().PpPrueflinge[2].PrGruppeInd[3] = 4;
    p().PpPrueflinge[2].PrZuhoerer[3] = -1;
    PruefungsplanSpeichern();
    const tRecSeSchueler& s = (*SchuelerDatei->Arr.Schueler)[2];
    EXPECT_EQ(s.sPrGruppe[3].toString(), QStringLiteral("123"));
    EXPECT_EQ(s.sPrGruppeInd[3], 4);
    EXPECT_EQ(s.sPrZuhoerer[3], -1);
    const TMemTableSchueler& t = SchuelerDatei->Data;
    EXPECT_EQ(t.Table.asText(1, t.FiSeSu_PrGruppe[3]), QStringLiteral("123"));
    EXPECT_EQ(t.Table.asText(1, t.FiSeSu_PrZuhoerer[3]), QStringLiteral("-1"));
}

// Mend: rewriting the students' table whole from the array would lose the rows beyond
// its 500 records and values its fields cut.
TEST_F(PlanningMemory, StoringKeepsStudentsTheArrayCannotHold) {
    TMemTableSchueler& t = SchuelerDatei->Data;
    // MaxSchueler + 1 rows go straight into the table. Ids are padded to 20 digits and names to
    // Name001..Name501, so name order equals row order.
    for (int i = 1; i <= MaxSchueler + 1; ++i) {
        tRecSeSchueler s;
        s.sId = QStringLiteral("%1").arg(i, 20, 10, QLatin1Char('0'));
        s.sNachname = QStringLiteral("Name%1").arg(i, 3, 10, QLatin1Char('0'));
        s.sVorname = QStringLiteral("Vera");
        t.FromRecord(t.Table.appendRow(), s);
    }
    // The record holds 5 characters; a stored file may hold more.
    t.Table.setStoredValue(3, t.FiSeSu_Merkmal[1], MemValue::fromText(QStringLiteral("SPORTLER")));
    // Row MaxSchueler is the 501st student, beyond the array, and carries group "9".
    t.Table.setText(MaxSchueler, t.FiSeSu_PrGruppe[1], QStringLiteral("9"));
    ScopedDialogs dialogs;
    dialogs->answer(mrOk); // only 500 fit the array
    // Only the first MaxSchueler rows reach the array. The dialog answered OK above is what lets
    // the load go on.
    SchuelerDatei->TableIntoArray();
    ASSERT_EQ(SchuelerDatei->Arr.AnzSchueler, MaxSchueler);
    Laden();
    // Examinee 4 is row 3 in name order, the row whose stored feature is longer than the record's
    // five characters.
    p().PpPrueflinge[4].PrGruppe[1] = "77";
    PruefungsplanSpeichern();
    // Storing must update row 3 in place and keep the row count, the long feature and the last
    // row's group and name.
    ASSERT_EQ(t.Table.rowCount(), MaxSchueler + 1);
    EXPECT_EQ(t.Table.asText(3, t.FiSeSu_PrGruppe[1]), QStringLiteral("77"));
    EXPECT_EQ(t.Table.asText(3, t.FiSeSu_Merkmal[1]), QStringLiteral("SPORTLER"));
    EXPECT_EQ(t.Table.asText(MaxSchueler, t.FiSeSu_PrGruppe[1]), QStringLiteral("9"));
    EXPECT_EQ(t.Table.asText(MaxSchueler, t.FiSeSu_Nachname), QStringLiteral("Name501"));
}

TEST_F(PlanningMemory, BarsSortByDayThenRoomAndTheCurrentBarFollows) {
    Leisten(4);
    const struct {
        int tag;
        const char* raum;
    } leisten[] = {{5, "A"}, {5, "A"}, {3, "Z"}, {5, "B"}};
    for (int a = 1; a <= 4; ++a) {
        p().PpLeisten[a].Datum = Tag(2026, 3, leisten[a - 1].tag);
        p().PpLeisten[a].Raum = leisten[a - 1].raum;
        Platz(a, 1).Schueler = QStringLiteral("Bar %1").arg(a);
    }
    // The current bar is the one that moves. Old bar 1 ends at index 3 and AktLeiste must point
    // there.
    p().AktLeiste = 1;
    LeistenSortieren();
    QStringList reihenfolge;
    for (int a = 1; a <= 4; ++a)
        reihenfolge << Platz(a, 1).Schueler;
    // The exchange sort turns the equal bars 1 and 2 round.
    EXPECT_EQ(reihenfolge, (QStringList{QStringLiteral("Bar 3"), QStringLiteral("Bar 2"), QStringLiteral("Bar 1"),
                                        QStringLiteral("Bar 4")}));
    EXPECT_EQ(p().AktLeiste, 3);
}

TEST_F(PlanningMemory, AGeneratedFullPlanComesBackWholeAfterStoringAndLoading) {
    // Fills the year group's tables with a generated complete plan of 100 bars, 300 boards and 100
    // supervisions.
    const ExamPlan plan = generateExamPlan(fullExamPlanOptions(7));
    installExamPlan(plan);
    // The teacher and class copies and the planning teachers are read before loading, as the
    // plan's load here is preceded by them.
    LehrerDatei->InClassKopieren(p().PpLehrerKopie);
    KlassenDatei->InClassKopieren(p().PpKlassen);
    int anzLehrer = 0;
    PpLehrerEinlesen(p().PpLehrer, anzLehrer);
    Laden();
    ASSERT_EQ(p().PpAnzLeisten, 100);
    ASSERT_EQ(p().PpAnzFpa, 300);
    ASSERT_EQ(p().PpAnzAufsichten, 100);
    // Some slots leave their preparation to the bar.
    for (int a = 1; a <= 100; a += 7)
        Platz(a, 1 + a % 30).DauerV = 0;
    // Snapshots are taken on the heap before storing, so the reloaded arrays can be compared
    // whole.
    const auto vorher = std::make_unique<tArrPpLeisten>(p().PpLeisten);
    const auto fpa = std::make_unique<tArrSePpFpa>(p().PpFpa);
    const auto aufsichten = std::make_unique<tArrSePpAufsichten>(p().PpAufsichten);
    const auto prueflinge = std::make_unique<tArrPrueflinge>(p().PpPrueflinge);

    PruefungsplanSpeichern();
    // 100 bars × 30 slots give 3000 rows.
    EXPECT_EQ(PruefungsTabelle().rowCount(), 3000);
    Laden();
    for (int a = 1; a <= 100; ++a) {
        tRecPpLeiste erwartet = (*vorher)[a];
        for (int n = 1; n <= 30; ++n) {
            // A slot stored with DauerV 0 comes back holding its bar's DauerV, so the expected bar
            // is adjusted the same way before comparing.
            if (erwartet.Pruefung[n].DauerV == 0)
                erwartet.Pruefung[n].DauerV = erwartet.DauerV;
        }
        ASSERT_EQ(p().PpLeisten[a], erwartet) << "bar " << a;
    }
    EXPECT_EQ(p().PpFpa, *fpa);
    EXPECT_EQ(p().PpAufsichten, *aufsichten);
    for (int e = 1; e <= p().PpAnzPrueflinge; ++e) {
        for (int k = 1; k <= 5; ++k) {
            // Only groups, group indexes and listeners are compared, as these are the examinee
            // fields storing writes back.
            EXPECT_EQ(p().PpPrueflinge[e].PrGruppe[k], (*prueflinge)[e].PrGruppe[k]);
            EXPECT_EQ(p().PpPrueflinge[e].PrGruppeInd[k], (*prueflinge)[e].PrGruppeInd[k]);
            EXPECT_EQ(p().PpPrueflinge[e].PrZuhoerer[k], (*prueflinge)[e].PrZuhoerer[k]);
        }
    }
}

} // namespace
