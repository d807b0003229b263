// Every value a year-group table takes is one its record keeps: the widest text of a
// column's limits, in the record's code page, and both ends of a number's range come
// back from the record array unchanged, and what lies beyond is refused.
#include "tests/coursedata/year_group_world.h"

#include <limits>

using namespace yeargroup;

namespace {

class TypedTableLimits : public YearGroupWorld {};

} // namespace

TEST_F(TypedTableLimits, EveryValueAColumnTakesComesBackFromItsRecord) {
    fuellen(2);
    for (int t = TabFaecher; t <= TabPruefungen; ++t) {
        const TabNr tab = TabNr(t);
        MemTable& tabelle = TabDatei(tab)->Tabelle().Table;
        for (int c = 0; c < tabelle.columnCount(); ++c) {
            const MemColumn& spalte = tabelle.column(c);
            const TFeldGrenzen& g = spalte.limits;
            SCOPED_TRACE((tabelle.name() + QLatin1Char('.') + spalte.name).toStdString());
            // A student's Id and a rail's number place the row; the array gives them.
            if (spalte.name == QLatin1String("Id") || spalte.name == QLatin1String("Nummer"))
                continue;
            EXPECT_EQ(g.Name, spalte.name);
            std::vector<MemValue> werte;
            if (isTextKind(spalte.kind)) {
                ASSERT_GT(g.Breite, 0);
                ASSERT_LE(g.Breite, spalte.size);
                const QString zeichen = g.Zeichen == TFeldZeichen::Ansi ? QStringLiteral("Ä") : QStringLiteral("Ő");
                werte.push_back(MemValue::fromText(zeichen.repeated(g.Breite)));
                EXPECT_THROW(tabelle.setText(0, c, zeichen.repeated(g.Breite + 1)), Fehler);
                if (g.Zeichen == TFeldZeichen::Ansi)
                    EXPECT_THROW(tabelle.setText(0, c, QStringLiteral("Ő")), Fehler);
            } else if (g.IstZahl) {
                werte = {MemValue::fromInt(g.Min), MemValue::fromInt(g.Max)};
                if (g.Max < std::numeric_limits<int>::max())
                    EXPECT_THROW(tabelle.setInt(0, c, g.Max + 1), Fehler);
                if (g.Min > std::numeric_limits<int>::min())
                    EXPECT_THROW(tabelle.setInt(0, c, g.Min - 1), Fehler);
            } else {
                continue;
            }
            for (const MemValue& wert : werte) {
                const MemTable vorher = tabelle;
                tabelle.setValue(0, c, wert);
                TabDatei(tab)->TableIntoArray();
                EXPECT_EQ(TabZeilenDerFenster(tab), TabZeilen(tabelle)) << wert.toText().toStdString();
                tabelle = vorher;
            }
        }
        TabDatei(tab)->TableIntoArray();
    }
}

// An opened year group's tables take their limits from the program, not from the file.
TEST_F(TypedTableLimits, AnOpenedYearGroupKeepsEveryColumnsLimits) {
    fuellen(2);
    const auto grenzen = [] {
        QStringList g;
        for (TBasisDatei* datei : TabellenDateien()) {
            for (const MemColumn& c : datei->Tabelle().Table.columns())
                g.append(QStringLiteral("%1.%2:%3/%4/%5/%6/%7")
                             .arg(datei->Tabelle().Table.name(), c.limits.Name)
                             .arg(c.limits.Breite)
                             .arg(int(c.limits.Zeichen))
                             .arg(c.limits.Pflicht)
                             .arg(c.limits.Min)
                             .arg(c.limits.Max));
        }
        return g.join(QLatin1Char('\n')).toStdString();
    };
    const std::string vorher = grenzen();
    ASSERT_TRUE(speichernUndOeffnen(QStringLiteral("grenzen.jx7")));
    EXPECT_EQ(grenzen(), vorher);
    EXPECT_THROW(FaecherDatei->Data.Table.setText(0, FaecherDatei->Data.FiSeFa_Kurzform, QStringLiteral("MATHEMATIK")),
                 Fehler);
}
