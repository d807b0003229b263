// The pages of the student timetables on the shipped templates: the lesson range,
// the cells, the double-booking warning, the page breaks, the header and the left
// margin.
#include "tests/printlists/timetable_print_fixture.h"

#include "foundation/core/error.h"
#include "printlists/report/band.h"

#include <QSet>

#include <algorithm>

namespace {

class TimetablePrintBuild : public TimetablePrintTest {
protected:
    void SetUp() override {
        TimetablePrintTest::SetUp();
        // Max: MA1 Monday lesson 0 (row 1) and lesson 1, EN2 Friday lesson 10, DE3 Tuesday
        // lesson 11 (row 12); Berta: PH4 Wednesday lesson 5.
        plan({"MA1;1;1;MUE;A1;0;", "MA1;1;2;MUE;A1;0;", "EN2;5;11;WEB;B2;0;", "DE3;2;12;SCH;C3;0;",
              "PH4;3;6;BEC;D4;0;"});
    }
    void einstellen(int aVon, int aBis) { drucklisten::PlanDruckEinstellungenSchreiben(*m_ini, {0, {}, aVon, aBis}); }
};

TEST_F(TimetablePrintBuild, TheLessonRangeFollowsTheStoredRows) {
    const struct {
        int von;
        int bis;
        QStringList stunden;
    } faelle[] = {
        {2, 11, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}}, // the defaults: lessons 1 to 10
        {1, 3, {"0", "1", "2"}},                                      // "von Stunde" 0
        {12, 13, {"11", "12"}},
        {5, 3, {"1"}}, // "bis" smaller than "von": row 2 only
        {21, 21, {"20"}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.von);
        einstellen(f.von, f.bis);
        bauen(drucklisten::StundenplanEinzel, {"Muster, Max"});
        QStringList stunden;
        for (const QString& z : zeilen())
            stunden << z.section('|', 0, 0);
        EXPECT_EQ(stunden, f.stunden);
    }
    einstellen(1, 12);
    bauen(drucklisten::StundenplanEinzel, {"Muster, Max"});
    const QStringList z = zeilen();
    ASSERT_EQ(z.size(), 12);
    EXPECT_EQ(z[0], "0|MA1||||");
    EXPECT_EQ(z[1], "1|MA1||||");
    EXPECT_EQ(z[10], "10|||||EN2");
    EXPECT_EQ(z[11], "11||DE3|||");
    EXPECT_EQ(zeilen("MemoLehrer")[10], "10|||||WEB");
    EXPECT_EQ(zeilen("MemoRaum")[11], "11||C3|||");
}

TEST_F(TimetablePrintBuild, TheMasterBandNamesStudentAndClassAndTheHeaderIsFilled) {
    m_ini->WriteString("DruckEinzelplanSchüler", "GültigAb", "ab 1. Februar");
    bauen(drucklisten::StundenplanEinzel, {"Beispiel, Berta"});
    const auto master = baender(bericht().prepared(), "MasterData1");
    ASSERT_EQ(master.size(), 1u);
    EXPECT_EQ(master[0]["MemoSchuelername"], "Beispiel, Berta");
    EXPECT_EQ(master[0]["MemoKopfTutor"], "Klasse:");
    EXPECT_EQ(master[0]["MemoKlassenlehrer"], "10b");
    const auto kopf = baender(bericht().prepared(), "PageHeader1");
    ASSERT_EQ(kopf.size(), 1u);
    EXPECT_EQ(kopf[0]["MemoGueltigAb"], "ab 1. Februar");
    EXPECT_EQ(kopf[0]["MemoSchulname"], "Gymnasium am Park");
    EXPECT_EQ(kopf[0]["MemoJahrgang"], "Jahrgangsstufe 10");
    EXPECT_EQ(kopf[0]["MemoTitel"], "Stundenplan"); // as designed: no title is given
    EXPECT_EQ(zeilen()[4], "5|||PH4||");
}

TEST_F(TimetablePrintBuild, ChosenNamesMatchWithoutCaseInStudentOrder) {
    schuelerNeu("Muster", "Max", {{"KU", "KU5"}}, "10d");
    bauen(drucklisten::StundenplanGesamt, {"clever, carl", "MUSTER, MAX", "Niemand, Nina"});
    EXPECT_EQ(gedruckt(), (QStringList{"Muster, Max", "Clever, Carl", "Muster, Max"}));
    // Carl's course has no lessons: an empty plan of ten rows.
    const QStringList z = zeilen();
    ASSERT_EQ(z.size(), 30);
    for (int i = 10; i < 20; ++i)
        EXPECT_EQ(z[i], QString::number(i - 9) + "|||||");
}

TEST_F(TimetablePrintBuild, TheSinglePlanStartsAPageForEveryStudentTheOverallPlanDoesNot) {
    const QStringList alle{"Muster, Max", "Beispiel, Berta", "Clever, Carl"};
    bauen(drucklisten::StundenplanEinzel, alle);
    auto master = baender(bericht().prepared(), "MasterData1");
    ASSERT_EQ(master.size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(master[size_t(i)].seite, i);
    EXPECT_EQ(bericht().prepared().pageCount(), 3);

    bauen(drucklisten::StundenplanGesamt, alle);
    master = baender(bericht().prepared(), "MasterData1");
    ASSERT_EQ(master.size(), 3u);
    EXPECT_EQ(master[0].seite, 0);
    EXPECT_EQ(master[1].seite, 0); // two students on the first page
    EXPECT_EQ(bericht().prepared().pageCount(), 2);
}

TEST_F(TimetablePrintBuild, ADoubleBookingWarnsOncePerStudentAndCancelLeavesHimOut) {
    // Max: MA1 and EN2 share Monday lesson 1 (weeks 1 and 1) and Friday lesson 2
    // (weeks 2 and 2); Berta: PH4 and DE3 in weeks 1 and 2, no warning.
    plan({"MA1;1;2;MUE;A1;1;", "EN2;1;2;WEB;B2;1;", "MA1;5;3;MUE;A1;2;", "EN2;5;3;WEB;B2;2;", "PH4;3;6;BEC;D4;2;",
          "DE3;3;6;SCH;C3;1;"});
    for (const int antwort : {int(mrCancel), int(mrOk)}) {
        SCOPED_TRACE(antwort);
        boxen->answer(antwort);
        const int vorher = int(boxen->shown().size());
        bauen(drucklisten::StundenplanEinzel, {"Beispiel, Berta", "Muster, Max"});
        ASSERT_EQ(int(boxen->shown().size()), vorher + 1);
        const auto& warnung = boxen->shown().back();
        EXPECT_EQ(warnung.text, "Schüler Muster, Max mit Doppelbelegung!");
        EXPECT_EQ(warnung.kind, MessageKind::Warning);
        EXPECT_EQ(warnung.buttons, mbOKCancel);
        if (antwort == mrCancel) {
            EXPECT_EQ(gedruckt(), QStringList{"Beispiel, Berta"});
            EXPECT_EQ(bericht().prepared().pageCount(), 1);
            EXPECT_EQ(zeilen()[4], "5|||DE3, PH4||");
        } else {
            EXPECT_EQ(gedruckt(), (QStringList{"Muster, Max", "Beispiel, Berta"}));
            EXPECT_EQ(zeilen()[0], "1|MA1, EN2||||");
            EXPECT_EQ(zeilen()[1], "2|||||MA1, EN2");
        }
        // A new build of the same print (a new page set-up) keeps the answer.
        bericht().prepare();
        EXPECT_EQ(int(boxen->shown().size()), vorher + 1);
    }
}

TEST_F(TimetablePrintBuild, TheLeftMarginMovesTheDataObjectsRightOfZero) {
    report::Report vorlage;
    report::VorlageLaden(vorlage, mitgeliefert(drucklisten::kStundenplanEinzelVorlage));
    m_ini->WriteInteger("DruckEinzelplanSchüler", "RandLinks", 20);
    bauen(drucklisten::StundenplanEinzel, {"Muster, Max"});
    int amRand = 0;
    int verschoben = 0;
    for (const char* band : {"MasterData1", "DetailData1", "PageHeader1"}) {
        const report::Band* vorher = vorlage.findBand(band);
        const report::Band* nachher = bericht().findBand(band);
        ASSERT_TRUE(vorher && nachher);
        ASSERT_EQ(vorher->objects.size(), nachher->objects.size());
        const bool daten = QByteArray(band) != "PageHeader1";
        for (size_t i = 0; i < vorher->objects.size(); ++i) {
            const double links = vorher->objects[i]->left;
            const double erwartet = daten && links > 0 ? links + 20 : links;
            EXPECT_DOUBLE_EQ(nachher->objects[i]->left, erwartet) << nachher->objects[i]->name.toStdString();
            (links > 0 ? verschoben : amRand) += daten;
        }
    }
    EXPECT_GE(amRand, 2);      // the lesson number and the student's name stay
    EXPECT_GE(verschoben, 20); // the day cells and the class move
    // The placed objects of a printed row stand where the band put them.
    const auto detail = baender(bericht().prepared(), "DetailData1");
    ASSERT_FALSE(detail.empty());
    EXPECT_DOUBLE_EQ(detail[0].objekt["MemoKurs1"]->left - detail[0].objekt["MemoStunde"]->left,
                     vorlage.findObject("MemoKurs1")->left + 20);
}

TEST_F(TimetablePrintBuild, AMissingObjectStopsTheList) {
    report::Report vorlage;
    report::VorlageLaden(vorlage, mitgeliefert(drucklisten::kStundenplanEinzelVorlage));
    report::Band* detail = vorlage.findBand("DetailData1");
    ASSERT_TRUE(detail);
    auto& objekte = detail->objects;
    objekte.erase(std::find_if(objekte.begin(), objekte.end(), [](const auto& o) { return o->name == "MemoRaum4"; }));
    try {
        drucklisten::TStundenplanDruck druck;
        druck.BerichtEinrichten(vorlage, 10);
        FAIL() << "no error";
    } catch (const Fehler& f) {
        EXPECT_EQ(f.text(), "Objekt MemoRaum4 nicht gefunden.");
    }
    EXPECT_FALSE(vorlage.onBuild);
}

TEST_F(TimetablePrintBuild, TheOutlineHoldsEachClassWithItsStudentsOnThePagesOfTheirNames) {
    const QStringList alle{"Muster, Max", "Beispiel, Berta", "Clever, Carl"};
    bauen(drucklisten::StundenplanGesamt, alle);
    QStringList gliederung;
    for (const report::OutlineEntry& e : bericht().prepared().outline)
        gliederung << QStringLiteral("%1 @%2/%3").arg(e.text).arg(e.page + 1).arg(e.level);
    // Each class and student entry points at the page where the student's name row is.
    QStringList erwartet;
    const auto master = baender(bericht().prepared(), "MasterData1");
    ASSERT_EQ(master.size(), 3u);
    for (const GezeigtesBand& b : master) {
        const QString seite = QString::number(b.seite + 1);
        erwartet << b.text.value("MemoKlassenlehrer") + " @" + seite + "/0"
                 << b.text.value("MemoSchuelername") + " @" + seite + "/1";
    }
    EXPECT_EQ(erwartet.mid(0, 2), (QStringList{"10a @1/0", "Muster, Max @1/1"}));
    EXPECT_EQ(gliederung, erwartet);
}

// The outline has one top-level entry per class, the students below it, as long as
// each class's students follow one another; when the print order brings a class back
// after another, it lists the students alone.
TEST_F(TimetablePrintBuild, TheOutlineNamesEveryClassOnceOrListsTheStudents) {
    schuelerNeu("Dach", "Dora", {{"MA", "MA1"}}, "10a"); // after Carl of 10c
    const struct {
        QStringList gewaehlt;
        QStringList gliederung; // "text/level"
    } faelle[] = {
        {{"Muster, Max", "Dach, Dora"}, {"10a/0", "Muster, Max/1", "Dach, Dora/1"}},
        {{"Muster, Max", "Beispiel, Berta", "Dach, Dora"}, {"Muster, Max/0", "Beispiel, Berta/0", "Dach, Dora/0"}},
        {{"Dach, Dora", "Clever, Carl", "Beispiel, Berta", "Muster, Max"},
         {"Muster, Max/0", "Beispiel, Berta/0", "Clever, Carl/0", "Dach, Dora/0"}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.gewaehlt.join(QStringLiteral("; ")).toStdString());
        for (const int modus : {drucklisten::StundenplanGesamt, drucklisten::StundenplanEinzel}) {
            bauen(modus, f.gewaehlt);
            QStringList gliederung;
            QStringList oben;
            for (const report::OutlineEntry& e : bericht().prepared().outline) {
                gliederung << QStringLiteral("%1/%2").arg(e.text).arg(e.level);
                if (e.level == 0)
                    oben << e.text;
            }
            EXPECT_EQ(gliederung.join(" | ").toStdString(), f.gliederung.join(" | ").toStdString()) << modus;
            EXPECT_EQ(QSet<QString>(oben.cbegin(), oben.cend()).size(), oben.size()) << modus;
            // Each entry still leads to its student's page.
            if (modus == drucklisten::StundenplanEinzel) {
                for (const report::OutlineEntry& e : bericht().prepared().outline) {
                    if (e.text.contains(QLatin1Char(','))) {
                        EXPECT_EQ(e.page, int(gedruckt().indexOf(e.text))) << e.text.toStdString();
                    }
                }
            }
        }
    }
}

} // namespace
