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

// The subjects' member without its last column, as an older version wrote it.
QByteArray NewcomerOhneLetzteSpalte(const QByteArray& aMitglied) {
    const MemTable neu = MemTableJson::LoadFromStream(aMitglied);
    MemTable alt(neu.name());
    for (int c = 0; c + 1 < neu.columnCount(); ++c)
        alt.addColumn(neu.column(c).name, neu.column(c).kind, neu.column(c).size, neu.column(c).required);
    for (int r = 0; r < neu.rowCount(); ++r) {
        const int z = alt.appendRow();
        for (int c = 0; c < alt.columnCount(); ++c)
            alt.setValue(z, c, neu.value(r, c));
    }
    return MemTableJson::SaveToStream(alt);
}

} // namespace

TEST_F(NewcomerYearGroupOpen, OnlyAConvertedTableCountsAsAChange) {
    fuellen(4);
    QByteArray gut;
    {
        tArrayDateien d;
        DateienZusammenstellen(kontext, d);
        TClassDatenbank db(d);
        ASSERT_TRUE(db.ZipSchreiben(gut));
    }
    for (const bool aelter : {false, true}) {
        SCOPED_TRACE(aelter ? "older subjects member" : "as written");
        TZipLeser leser;
        ASSERT_TRUE(leser.Oeffnen(gut));
        TZipSchreiber schreiber;
        for (const QString& name : leser.Namen()) {
            QByteArray daten;
            ASSERT_TRUE(leser.Lesen(name, daten));
            if (aelter && name == QStringLiteral("SeFaecher.json"))
                daten = NewcomerOhneLetzteSpalte(daten);
            ASSERT_TRUE(schreiber.Hinzufuegen(name, daten));
        }
        QByteArray archiv;
        ASSERT_TRUE(schreiber.Erzeugen(archiv));
        const QString datei = jahrgaenge(aelter ? QStringLiteral("Aelter.zip") : QStringLiteral("Jahrgang.zip"));
        QFile f(datei);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(archiv);
        f.close();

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
