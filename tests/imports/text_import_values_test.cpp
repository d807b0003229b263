#include "foundation/data/table_refusal.h"
#include "imports/import_targets.h"
#include "imports/text_file_reading.h"
#include "imports/text_import_links.h"
#include "tests/imports/import_fixture.h"

#include <gtest/gtest.h>

namespace {

class TextImportValues : public ImportTest {
protected:
    // aZeilen into aTabelle, every header field linked to the field of its name.
    static TImportWerteLeer Fuellen(MemTable& aTabelle, const QStringList& aZeilen) {
        const QStringList kopf = ImportKopfLesen(QStringLiteral(";"), aZeilen.first());
        TImportVerbindungen v;
        for (int n = 1; n < kopf.size(); ++n)
            v.push_back({kopf.at(n), kopf.at(n)});
        return ImportTabelleFuellen(aTabelle, aZeilen, kopf, v, QStringLiteral(";"));
    }
};

// Each value a student's field cannot take stays empty and is named; what the field
// takes comes in, a birth date in the form its field writes.
TEST_F(TextImportValues, AStudentsValuesAreJudgedAsTheirFieldsJudgeThem) {
    struct Fall {
        const char* feld;
        const char* wert;
        const char* gespeichert; // nullptr: empty and named
    };
    const Fall faelle[] = {
        {"BildungsgangHS", "vielleicht", nullptr},
        {"BildungsgangHS", "TRUE", "True"},
        {"BildungsgangHS", "0", "False"},
        {"PrNote1", "gut", nullptr},
        {"PrNote1", "99999999999", nullptr},
        {"PrNote1", " 3", "3"},
        {"Geburtsdatum", "31.02.2010", nullptr},
        {"Geburtsdatum", "01.01.2999", nullptr},
        {"Geburtsdatum", "unbekannt", nullptr},
        {"Geburtsdatum", "3.2.2010", "03.02.2010"},
        {"Geburtsdatum", "03.02.2010", "03.02.2010"},
        {"AdresseOrt", "31.02.2010", "31.02.2010"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.feld) + " " + f.wert);
        MemTable t = ImportTabelleErzeugen(ImportZielSchueler);
        const QString feld = QString::fromLatin1(f.feld);
        const QString wert = QString::fromLatin1(f.wert);
        const TImportWerteLeer leer =
            Fuellen(t, {QStringLiteral("Nachname;") + feld, QStringLiteral("Erst;") + wert, QStringLiteral("Zweit;")});
        ASSERT_EQ(t.rowCount(), 2) << "the import goes on";
        EXPECT_EQ(t.asText(1, t.indexOf(QStringLiteral("Nachname"))), QStringLiteral("Zweit"));
        const int spalte = t.indexOf(feld);
        if (f.gespeichert) {
            EXPECT_EQ(leer, TImportWerteLeer());
            EXPECT_EQ(t.asText(0, spalte), QString::fromLatin1(f.gespeichert));
        } else {
            EXPECT_EQ(leer, (TImportWerteLeer{{2, 0, feld, wert}}));
            EXPECT_TRUE(t.isNull(0, spalte));
        }
    }
}

// A date the field cannot take stays empty, never the day 0 (30.12.1899); a value
// refused where it enters the table (as a table refuses one beyond its field) too.
TEST_F(TextImportValues, ADateOrARefusedValueStaysEmpty) {
    MemTable t(QStringLiteral("Import"));
    t.addColumn(QStringLiteral("Name"), FieldKind::WideString);
    t.addColumn(QStringLiteral("Datum"), FieldKind::Date);
    TabellenSchreibVetoFuerTests = [](const MemTable&, int aZeile, int aSpalte) {
        return aZeile == 2 && aSpalte == 0 ? QStringLiteral("Im Feld \"Name\" ist dieser Wert nicht möglich.")
                                           : QString();
    };
    const TImportWerteLeer leer = Fuellen(t, {QStringLiteral("Name;Datum"), QStringLiteral("A;31.02.2010"),
                                              QStringLiteral("B;01.03.2010"), QStringLiteral("C;")});
    TabellenSchreibVetoFuerTests = nullptr;
    EXPECT_EQ(leer, (TImportWerteLeer{{2, 0, QStringLiteral("Datum"), QStringLiteral("31.02.2010")},
                                      {4, 2, QStringLiteral("Name"), QStringLiteral("C")}}));
    ASSERT_EQ(t.rowCount(), 3);
    EXPECT_TRUE(t.isNull(0, 1));
    EXPECT_EQ(t.asDate(1, 1), QDate(2010, 3, 1));
    EXPECT_TRUE(t.isNull(2, 0));
    // Only the values of the records taken over are listed, each as the list names it.
    EXPECT_EQ(ImportWerteDerDatensaetze(leer, {1, 2}), (TImportWerteLeer{leer.at(1)}));
    EXPECT_EQ(ImportWertLeerText(leer.at(0)), QStringLiteral("Zeile 2, Feld \"Datum\": \"31.02.2010\""));
}

} // namespace
