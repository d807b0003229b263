// A record's save puts its table and array back on any failure, also one in the
// rebuild of its array (a student row's new Id), and passes it on; inside a change
// that goes on it puts back its own record only: what the change saved before stays.
#include "coursedata/year_group_change.h"
#include "foundation/data/table_refusal.h"
#include "tests/coursedata/year_group_world.h"

#include <memory>
#include <new>

using namespace yeargroup;

namespace {

class WholeRecordRebuild : public YearGroupWorld {
protected:
    void SetUp() override {
        YearGroupWorld::SetUp();
        fuellen(3);
    }
    void TearDown() override {
        TabellenSchreibVetoFuerTests = nullptr;
        YearGroupWorld::TearDown();
    }

    // Every record of the array, also beyond the count, and the count.
    struct Array {
        std::unique_ptr<tArrSeSchueler> records = std::make_unique<tArrSeSchueler>(*SchuelerDatei->Arr.Schueler);
        int anzahl = SchuelerDatei->Arr.AnzSchueler;
        bool operator==(const Array& o) const { return *records == *o.records && anzahl == o.anzahl; }
    };

    // Student aNr of the array with another remark.
    static tRecSeSchueler geaendert(int aNr) {
        tRecSeSchueler rec = (*SchuelerDatei->Arr.Schueler)[aNr];
        rec.sBemerkungen = QStringLiteral("geändert");
        return rec;
    }
};

TEST_F(WholeRecordRebuild, ASaveFailingInTheRebuildOfItsArrayLeavesTableAndArrayAsBefore) {
    TMemTableSchueler& daten = SchuelerDatei->Data;
    // A row without an Id of 20 digits gets one from the rebuild of the array.
    const int ohneId = 1;
    daten.Table.setStoredValue(ohneId, daten.FiSeSu_Id, MemValue::fromText(QStringLiteral("7")));
    int nr = 1;
    while ((*SchuelerDatei->Arr.Schueler)[nr].sId == daten.Table.asText(ohneId, daten.FiSeSu_Id) ||
           (*SchuelerDatei->Arr.Schueler)[nr].sId.size() != 20)
        ++nr;
    const tRecSeSchueler rec = geaendert(nr);
    for (const bool refusal : {true, false}) {
        SCOPED_TRACE(refusal ? "refused" : "out of memory");
        const Stand vorher = stand();
        const Array array;
        bool erreicht = false;
        TabellenSchreibVetoFuerTests = [&](const MemTable& aTabelle, int aZeile, int aSpalte) {
            if (aTabelle.name() != QLatin1String("SeSchueler") || aSpalte != daten.FiSeSu_Id ||
                aTabelle.asText(aZeile, aSpalte) != QLatin1String("7"))
                return QString();
            erreicht = true;
            if (!refusal)
                throw std::bad_alloc();
            return QStringLiteral("Im Feld \"Id\" ist dieser Wert nicht möglich.");
        };
        if (refusal) {
            EXPECT_THROW(SchuelerDatei->DatensatzSpeichern(rec), Fehler);
        } else {
            EXPECT_THROW(SchuelerDatei->DatensatzSpeichern(rec), std::bad_alloc);
        }
        TabellenSchreibVetoFuerTests = nullptr;
        EXPECT_TRUE(erreicht) << "the rebuild gives the row an Id";
        EXPECT_TRUE(stand() == vorher);
        EXPECT_TRUE(Array() == array);
    }
    // Without the failure the same save goes through.
    SchuelerDatei->DatensatzSpeichern(rec);
    EXPECT_NE(daten.Table.asText(ohneId, daten.FiSeSu_Id), QStringLiteral("7"));
    const int gespeichert = SchuelerDatei->Arr.IndexName(SchuelerAnzeigename(rec));
    ASSERT_GT(gespeichert, 0);
    EXPECT_EQ((*SchuelerDatei->Arr.Schueler)[gespeichert].sBemerkungen, QStringLiteral("geändert"));
}

TEST_F(WholeRecordRebuild, ASaveFailingInsideAChangeThatGoesOnPutsBackItsOwnRecordOnly) {
    TJahrgangAenderung aenderung;
    SchuelerDatei->DatensatzSpeichern(geaendert(1));
    const Stand danach = stand();
    const Array array;
    ASSERT_EQ((*SchuelerDatei->Arr.Schueler)[1].sBemerkungen, QStringLiteral("geändert"));
    const tRecSeSchueler zweiter = geaendert(2);
    int zellen = 0;
    TabellenSchreibVetoFuerTests = [&](const MemTable& aTabelle, int, int) {
        // The middle of the row's cells.
        if (aTabelle.name() == QLatin1String("SeSchueler") && ++zellen == aTabelle.columnCount() / 2)
            throw std::bad_alloc();
        return QString();
    };
    EXPECT_THROW(SchuelerDatei->DatensatzSpeichern(zweiter), std::bad_alloc);
    TabellenSchreibVetoFuerTests = nullptr;
    EXPECT_GT(zellen, 1) << "the record was half written";
    EXPECT_TRUE(stand() == danach);
    EXPECT_TRUE(Array() == array);
    EXPECT_TRUE(aenderung.Abgelehnt()) << "the command is not complete";
}

} // namespace
