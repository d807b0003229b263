// An import writes into a year-group table what the record keeps, and names what it
// shortened: the table, the windows and the saved file then hold the same value.
#include "courseapp/core/import_services.h"
#include "imports/import_targets.h"
#include "tests/imports/text_import_fixture.h"

#include <gtest/gtest.h>

namespace {

class TypedImportTable : public TextImportWindows {};

TEST_F(TypedImportTable, TheTableHoldsWhatTheRecordKeepsAndTheWarningNamesIt) {
    const QString pfad =
        TextDatei(QStringLiteral("schueler.csv"), {QStringLiteral("Nachname;Vorname;Merkmal1;Fach1;Kurs1"),
                                                   QStringLiteral("Nowak;Ola;SPORTLER;MATHEMATIK;MA-GK-12x"),
                                                   QStringLiteral("Schmidt;Anna;BIL;Ma;MA-GK-1")});
    Datei(pfad);
    GleicheNamenAllesEinlesen();
    EXPECT_TRUE(TextdateiImportieren(5, false));
    const QStringList texte = dialogs->messageTexts();
    const QString warnung = texte.filter(QStringLiteral("nicht unverändert")).value(0);
    for (const char* zeile :
         {"Nowak, Ola – Feld \"Merkmal1\": auf 5 Zeichen gekürzt", "Nowak, Ola – Feld \"Fach1\": auf 5 Zeichen gekürzt",
          "Nowak, Ola – Feld \"Kurs1\": auf 8 Zeichen gekürzt"})
        EXPECT_TRUE(warnung.contains(QString::fromUtf8(zeile))) << zeile << "\n" << texte.join('|').toStdString();
    EXPECT_FALSE(warnung.contains(QStringLiteral("Schmidt")));

    // The table holds what the record keeps, so a window's save changes nothing.
    const TMemTableSchueler& s = SchuelerDatei->Data;
    int nowak = -1;
    for (int r = 0; r < s.Table.rowCount(); ++r) {
        if (s.Table.asText(r, s.FiSeSu_Nachname) == QStringLiteral("Nowak"))
            nowak = r;
    }
    ASSERT_GE(nowak, 0);
    EXPECT_EQ(s.Table.asText(nowak, s.FiSeSu_Merkmal[1]), QStringLiteral("SPORT"));
    EXPECT_EQ(s.Table.asText(nowak, s.FiSeSu_Fach[1]), QStringLiteral("MATHE"));
    EXPECT_EQ(s.Table.asText(nowak, s.FiSeSu_Kurs[1]), QStringLiteral("MA-GK-12"));
    tRecSeSchueler rec;
    s.ToRecord(nowak, rec);
    TMemTableSchueler probe;
    probe.FromRecord(probe.Table.appendRow(), rec);
    for (int c = 0; c < s.Table.columnCount(); ++c) {
        // A null Boolean or number reads as the record's false or 0; the texts must agree.
        if (isTextKind(s.Table.column(c).kind)) {
            EXPECT_EQ(probe.Table.asText(0, c), s.Table.asText(nowak, c)) << s.Table.column(c).name.toStdString();
        }
    }
}

} // namespace
