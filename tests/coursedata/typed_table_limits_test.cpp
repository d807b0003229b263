// Every value a year-group table takes is one its record keeps: the widest text of a
// column's limits, in the record's code page, and both ends of a number's range come
// back from the record array unchanged, and what lies beyond is refused.
#include "tests/coursedata/year_group_world.h"

#include <QFile>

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
                if (g.Zeichen == TFeldZeichen::Ansi) {
                    EXPECT_THROW(tabelle.setText(0, c, QStringLiteral("Ő")), Fehler);
                }
            } else if (g.IstZahl) {
                werte = {MemValue::fromInt(g.Min), MemValue::fromInt(g.Max)};
                if (g.Max < std::numeric_limits<int>::max()) {
                    EXPECT_THROW(tabelle.setInt(0, c, g.Max + 1), Fehler);
                }
                if (g.Min > std::numeric_limits<int>::min()) {
                    EXPECT_THROW(tabelle.setInt(0, c, g.Min - 1), Fehler);
                }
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

// A preset file with a value the subjects cannot keep is refused naming its line and
// the field, before any subject is replaced.
TEST_F(TypedTableLimits, APresetValueTheSubjectCannotKeepLeavesTheSubjectsAsTheyWere) {
    fuellen(2);
    const std::string vorher = TabZeilen(FaecherDatei->Data.Table);
    const struct {
        QByteArray zeile;
        const char* meldung;
    } faelle[] = {
        {"MATHEMATIK;Mathematik", "Zeile 3: Im Feld \"Kurzform\" sind höchstens 5 Zeichen möglich."},
        {"TR;" + QByteArray(101, 'x'), "Zeile 3: Im Feld \"Langform\" sind höchstens 100 Zeichen möglich."},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.meldung);
        QFile f(folder->root() + QStringLiteral("/FachUni.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Kurzform;Langform\r\nDE;Deutsch\r\n" + fall.zeile + "\r\n");
        f.close();
        QString meldung;
        try {
            FaecherDatei->Vorbesetzen(folder->root(), 3);
        } catch (const Fehler& e) {
            meldung = e.text();
        }
        EXPECT_TRUE(meldung.endsWith(QString::fromUtf8(fall.meldung))) << meldung.toStdString();
        EXPECT_EQ(TabZeilen(FaecherDatei->Data.Table), vorher);
    }
}
