// The change scope keeps each record array with its count: a change that is not kept
// puts back the records it wrote, the one it added and the count of the array, in a
// change of its own and inside an enclosing one that goes on.
#include "coursedata/year_group_change.h"
#include "tests/coursedata/year_group_world.h"

#include <memory>

using namespace yeargroup;

namespace {

class WholeCostArrays : public YearGroupWorld {
protected:
    void SetUp() override {
        YearGroupWorld::SetUp();
        fuellen(3);
    }

    // A record added behind the count and the first one replaced by aNeu, in a change
    // that is not kept (aInnen: inside an enclosing change that is kept).
    template <typename A, typename R> static void verworfen(A& aArray, int* aAnzahl, const R& aNeu, bool aInnen) {
        const auto vorher = std::make_unique<A>(aArray);
        const int anzahl = aAnzahl ? *aAnzahl : 0;
        const auto aendern = [&] {
            TJahrgangAenderung aenderung;
            if (aAnzahl) {
                ++*aAnzahl;
                aArray[*aAnzahl] = aNeu;
            }
            aArray[1] = aNeu;
        };
        if (aInnen) {
            TJahrgangAenderung aussen;
            aendern();
            aussen.Behalten();
        } else {
            aendern();
        }
        if (aAnzahl) {
            EXPECT_EQ(*aAnzahl, anzahl);
        }
        EXPECT_TRUE(aArray == *vorher);
    }
};

TEST_F(WholeCostArrays, EveryArrayAndItsCountArePutBack) {
    for (const bool innen : {false, true}) {
        SCOPED_TRACE(innen ? "inside a kept change" : "alone");
        {
            SCOPED_TRACE("Faecher");
            verworfen(*FaecherDatei->Arr.Faecher, &FaecherDatei->Arr.AnzFaecher, samples::fach(90), innen);
        }
        {
            SCOPED_TRACE("Klassen");
            verworfen(*KlassenDatei->Arr.Klassen, &KlassenDatei->Arr.AnzKlassen, samples::klasse(90), innen);
        }
        {
            SCOPED_TRACE("Kurse");
            verworfen(*KurseDatei->Arr.Kurse, &KurseDatei->Arr.AnzKurse, samples::kurs(90), innen);
        }
        {
            SCOPED_TRACE("Lehrer");
            verworfen(*LehrerDatei->Arr.Lehrer, &LehrerDatei->Arr.AnzLehrer, samples::lehrer(90), innen);
        }
        {
            SCOPED_TRACE("Schienen");
            verworfen(*SchienenDatei->Arr.Schienen, nullptr, samples::schiene(19), innen);
        }
        {
            SCOPED_TRACE("Schueler");
            verworfen(*SchuelerDatei->Arr.Schueler, &SchuelerDatei->Arr.AnzSchueler, samples::schueler(90), innen);
        }
        {
            SCOPED_TRACE("PpFpa");
            verworfen(*PpFpaDatei->Arr.PpFpa, &PpFpaDatei->Arr.AnzPpFpa, samples::fpa(90), innen);
        }
        {
            SCOPED_TRACE("Aufsichten");
            verworfen(*PpAufsichtenDatei->Arr.Aufsichten, &PpAufsichtenDatei->Arr.AnzAufsichten, samples::aufsicht(90),
                      innen);
        }
        {
            SCOPED_TRACE("Pruefungen");
            verworfen(*PruefungenDatei->Arr.Pruefungen, &PruefungenDatei->Arr.AnzPruefungen, samples::pruefung(90),
                      innen);
        }
    }
}

// A change kept inside one that is refused later goes back with the enclosing one, and
// the tables with their arrays.
TEST_F(WholeCostArrays, AKeptInnerChangeGoesBackWithTheRefusedOuterOne) {
    const Stand vorher = stand();
    const int anzahl = LehrerDatei->Arr.AnzLehrer;
    {
        TJahrgangAenderung aussen;
        {
            TJahrgangAenderung innen;
            LehrerDatei->DatensatzNeu(samples::lehrer(90));
            innen.Behalten();
        }
        ASSERT_EQ(LehrerDatei->Arr.AnzLehrer, anzahl + 1);
        ASSERT_FALSE(stand() == vorher);
    }
    EXPECT_EQ(LehrerDatei->Arr.AnzLehrer, anzahl);
    EXPECT_TRUE(stand() == vorher);
    EXPECT_EQ(LehrerDatei->Arr.Index(samples::lehrer(90).lKurzform.toString()), 0);
}

} // namespace
