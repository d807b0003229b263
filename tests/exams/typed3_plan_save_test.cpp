// Storing the examination plan into the year group's tables is all or nothing: a
// value a table refuses leaves every array and table as the last save left it, and
// the user is told why.
#include "coursedata/file_objects.h"
#include "exams/plan_loading.h"
#include "foundation/core/error.h"
#include "tests/exams/plan_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// Every cell of a table, to compare a table before and after a refused save.
std::vector<std::vector<MemValue>> Zellen(const MemTable& aTabelle) {
    std::vector<std::vector<MemValue>> zellen;
    for (int r = 0; r < aTabelle.rowCount(); ++r) {
        zellen.emplace_back();
        for (int c = 0; c < aTabelle.columnCount(); ++c)
            zellen.back().push_back(aTabelle.value(r, c));
    }
    return zellen;
}

struct TJahrgangStand {
    std::vector<std::vector<MemValue>> Fpa, Aufsichten, Pruefungen, Schueler;
    std::vector<tRecSePpFpa> FpaArray;
    std::vector<tRecSePruefung> PruefungenArray;
    int AnzFpa = 0, AnzAufsichten = 0, AnzPruefungen = 0;

    static TJahrgangStand Jetzt() {
        TJahrgangStand s;
        s.Fpa = Zellen(PpFpaDatei->Data.Table);
        s.Aufsichten = Zellen(PpAufsichtenDatei->Data.Table);
        s.Pruefungen = Zellen(PruefungenDatei->Data.Table);
        s.Schueler = Zellen(SchuelerDatei->Data.Table);
        s.AnzFpa = PpFpaDatei->Arr.AnzPpFpa;
        s.AnzAufsichten = PpAufsichtenDatei->Arr.AnzAufsichten;
        s.AnzPruefungen = PruefungenDatei->Arr.AnzPruefungen;
        for (int i = 1; i <= s.AnzFpa; ++i)
            s.FpaArray.push_back((*PpFpaDatei->Arr.PpFpa)[i]);
        for (int i = 1; i <= s.AnzPruefungen; ++i)
            s.PruefungenArray.push_back((*PruefungenDatei->Arr.Pruefungen)[i]);
        return s;
    }
};

void ErwarteGleich(const TJahrgangStand& a, const TJahrgangStand& b) {
    EXPECT_TRUE(a.Fpa == b.Fpa);
    EXPECT_TRUE(a.Aufsichten == b.Aufsichten);
    EXPECT_TRUE(a.Pruefungen == b.Pruefungen);
    EXPECT_TRUE(a.Schueler == b.Schueler);
    EXPECT_EQ(a.AnzFpa, b.AnzFpa);
    EXPECT_EQ(a.AnzAufsichten, b.AnzAufsichten);
    EXPECT_EQ(a.AnzPruefungen, b.AnzPruefungen);
    EXPECT_TRUE(a.FpaArray == b.FpaArray);
    EXPECT_TRUE(a.PruefungenArray == b.PruefungenArray);
}

struct TSpeicherFall {
    const char* name;
    std::function<void(tPlanungSpeicher&)> aendern; // a change with one value no table keeps
    const char* feld;                               // the field the message names
};

class Typed3PlanSave : public PlanTest {};

TEST_F(Typed3PlanSave, ARefusedValueLeavesEveryTableAsTheLastSaveLeftIt) {
    const TSpeicherFall faelle[] = {
        {"a committee's subject outside the code page",
         [](tPlanungSpeicher& pl) {
             pl.PpLeisten[1].DauerP = 45;
             tRecSePpFpa& k = pl.PpFpa[++pl.PpAnzFpa];
             k.Fach = QStringLiteral("Łat");
             k.Klasse = QStringLiteral("10a");
         },
         "Fach"},
        {"a slot's preparation beyond a small number",
         [](tPlanungSpeicher& pl) {
             tRecSePpFpa& k = pl.PpFpa[++pl.PpAnzFpa];
             k.Fach = QStringLiteral("M");
             k.Klasse = QStringLiteral("10a");
             pl.PpLeisten[1].Pruefung[2].DauerV = 40000;
         },
         "DauerV"},
    };
    for (const TSpeicherFall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        p().PpAnzFpa = 0;
        Kommission("D", "10a", {"KOE"});
        Leisten(1);
        Platz(1, 1).Schueler = QStringLiteral("Muster, Vera");
        Platz(1, 1).Fach = "D";
        PruefungsplanSpeichern();
        ASSERT_EQ(PpFpaDatei->Arr.AnzPpFpa, 1);
        const TJahrgangStand vorher = TJahrgangStand::Jetzt();

        fall.aendern(p());
        try {
            PruefungsplanSpeichern();
            ADD_FAILURE() << "the save took a value its table cannot keep";
        } catch (const Fehler& f) {
            EXPECT_TRUE(f.text().contains(QString::fromUtf8(fall.feld))) << f.text().toStdString();
        }
        ErwarteGleich(TJahrgangStand::Jetzt(), vorher);
        // The plan still differs from what the year group holds: closing asks again.
        EXPECT_TRUE(PlanGeaendert());
    }
}

} // namespace
