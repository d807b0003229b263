// Opening tells whether the data in memory still are the file's: a table member of
// an older layout is converted on the way, and the year group then has something
// to save.
#include "coursedata/year_group_file.h"
#include "coursedata/year_group_open_save.h"
#include "foundation/data/mem_table_json.h"
#include "foundation/data/zip_archive.h"
#include "tests/coursedata/year_group_world.h"
#include "tests/support/scripted_dialogs.h"

#include <QFile>

using namespace yeargroup;

namespace {

class NewcomerYearGroupOpen : public YearGroupWorld {};

} // namespace

TEST_F(NewcomerYearGroupOpen, OnlyAConvertedTableCountsAsAChange) {
    fuellen(4);
    const QByteArray gut = archiv();
    for (const bool aelter : {false, true}) {
        SCOPED_TRACE(aelter ? "older subjects member" : "as written");
        // An older subjects' member lacks the last column.
        const QString datei = archivSchreiben(
            aelter ? QStringLiteral("Aelter.zip") : QStringLiteral("Jahrgang.zip"),
            MitgliederAendern(gut, [&](const QString& name, const QByteArray& daten) -> std::optional<QByteArray> {
                if (!aelter || name != QStringLiteral("SeFaecher.json"))
                    return daten;
                return SpaltenUmbauen(daten,
                                      [](MemColumn& c) { return c.name != QStringLiteral("MaxKursProSchiene"); });
            }));

        leeren();
        bool angepasst = !aelter;
        kontext.Angepasst = &angepasst;
        QString pw;
        ScopedDialogs dialoge;
        ASSERT_TRUE(JahrgangWiederherstellen(kontext, datei, pw, false));
        EXPECT_EQ(angepasst, aelter);
        EXPECT_EQ(FaecherDatei->Arr.AnzFaecher, 4);
        kontext.Angepasst = nullptr;
    }
}
