// Damaged table texts, as a broken or foreign year-group file brings them, on the
// whole way in: reader, copy into the year group's table by column name, rebuild of
// the array. Only the project exception may come out; nothing may crash (the
// sanitizer build runs the same test).

#include "table_samples.h"

#include "foundation/core/error.h"
#include "foundation/core/random_generator.h"
#include "foundation/data/mem_table_json.h"
#include "tests/support/year_group_fixture.h"

#include <gtest/gtest.h>

#include <exception>

namespace {

class TableMutation : public YearGroupFilesTest {
protected:
    // Four records per table (all 20 rails), written as the year-group file stores them.
    static QList<QByteArray> validTexts() {
        constexpr int n = 4;
        auto fill = [](auto& table, auto& arr, auto sample) {
            for (int i = 1; i <= n; ++i)
                arr[i] = sample(i);
            table.FromArray(&arr, n);
        };
        fill(FaecherDatei->Data, *FaecherDatei->Arr.Faecher, samples::fach);
        fill(KlassenDatei->Data, *KlassenDatei->Arr.Klassen, samples::klasse);
        fill(KurseDatei->Data, *KurseDatei->Arr.Kurse, samples::kurs);
        fill(LehrerDatei->Data, *LehrerDatei->Arr.Lehrer, samples::lehrer);
        for (int nr = 1; nr <= MaxSchienen; ++nr)
            (*SchienenDatei->Arr.Schienen)[nr] = samples::schiene(nr);
        SchienenDatei->Data.FromArray(SchienenDatei->Arr.Schienen);
        fill(SchuelerDatei->Data, *SchuelerDatei->Arr.Schueler, samples::schueler);
        fill(PpFpaDatei->Data, *PpFpaDatei->Arr.PpFpa, samples::fpa);
        fill(PpAufsichtenDatei->Data, *PpAufsichtenDatei->Arr.Aufsichten, samples::aufsicht);
        fill(PruefungenDatei->Data, *PruefungenDatei->Arr.Pruefungen, samples::pruefung);
        QList<QByteArray> texts;
        for (TBasisDatei* datei : TabellenDateien())
            texts << MemTableJson::SaveToStream(datei->Tabelle().Table);
        return texts;
    }

    enum class Outcome { Loaded, Fehler };
    // The way in of one text; any other exception fails the test.
    static Outcome load(TBasisDatei& datei, const QByteArray& text) {
        try {
            const MemTable geladen = MemTableJson::LoadFromStream(text);
            datei.Tabelle().VonTableKopieren(geladen, true);
            datei.TableIntoArray();
            return Outcome::Loaded;
        } catch (const Fehler& e) {
            if (e.text().isEmpty())
                ADD_FAILURE() << "a Fehler without text";
            return Outcome::Fehler;
        } catch (const std::exception& e) {
            ADD_FAILURE() << "foreign exception: " << e.what() << "\n" << text.left(400).toStdString();
        } catch (...) {
            ADD_FAILURE() << "unknown exception\n" << text.left(400).toStdString();
        }
        return Outcome::Fehler;
    }
};

// Pieces that damage a text in the ways that matter: broken structure, values of the
// wrong type, numbers out of every range, texts that are no date or time, odd
// escapes, a byte-order mark, bytes that are no UTF-8, and properties with meaning.
// clang-format off
const char* const kPieces[] = {
    "\"", "{", "}", "[", "]", ",", ":", "null", "true", "false", "0", "-1", "70000", "-32769",
    "2147483648", "-99999999999999999999", "1e999", "-0.5", "3.75", "\"\"", "\"abc\"", "\"\\u0000\"",
    "\"\\uD800\"", "\"\\uDFFF\\uD800\"", "\"\\u00e4\"", "\"\\/\"", "\"\\x\"", "\xEF\xBB\xBF", "\xFF", "\xC3",
    "\"20251340\"", "\"00000000\"", "\"99991231\"", "\"-999999.999\"", "\"250000.000\"", "\"081500.0\"",
    "\"RowState\":\"Deleted\",", "\"RowState\":\"Modified\",", "\"Current\":{},", "\"Current\":{\"Nummer\":21},",
    "\"DataType\":\"Blob\",", "\"DataType\":\"Int64\",", "\"Size\":-5,", "\"Size\":2147483647,",
    "\"Name\":\"Kurzform\",", "\"Name\":\"\",", "\"AllowNull\":false,", "\"RowID\":-1,",
    "{\"class\":\"Column\",\"Name\":\"Nummer\",\"DataType\":\"AnsiString\",\"Size\":10},",
    "{\"RowID\":9,\"Original\":{\"Nummer\":\"abc\",\"Kurzform\":12,\"Id\":\"1\",\"Datum\":\"x\"}},",
};
// clang-format on

QByteArray piece(RandomGenerator& rng) {
    return QByteArray(kPieces[rng.below(int(std::size(kPieces)))]);
}

// One to three damages of the text, drawn from the generator.
QByteArray damage(QByteArray text, RandomGenerator& rng) {
    const int count = rng.between(1, 3);
    for (int k = 0; k < count && !text.isEmpty(); ++k) {
        const int at = rng.below(int(text.size()));
        switch (rng.below(7)) {
        case 0: // one byte replaced
            text[at] = char(rng.below(256));
            break;
        case 1: // a span removed
            text.remove(at, rng.between(1, 24));
            break;
        case 2: // a piece put in
            text.insert(at, piece(rng));
            break;
        case 3: // cut short
            text.truncate(at);
            break;
        case 4: { // the value after a colon replaced
            const qsizetype colon = text.indexOf(':', at);
            if (colon < 0)
                break;
            qsizetype end = colon + 1;
            if (end < text.size() && text[end] == '"') {
                end = text.indexOf('"', end + 1);
                end = end < 0 ? text.size() : end + 1;
            } else {
                while (end < text.size() && text[end] != ',' && text[end] != '}' && text[end] != ']')
                    ++end;
            }
            text.replace(colon + 1, end - colon - 1, piece(rng));
            break;
        }
        case 5: { // a span doubled
            const int length = rng.between(1, 200);
            text.insert(at, text.mid(at, length));
            break;
        }
        default: // two bytes swapped
            std::swap(text[at], text[rng.below(int(text.size()))]);
            break;
        }
    }
    return text;
}

} // namespace

TEST_F(TableMutation, DamagedTextsOfAllNineTablesOnlyEverGiveFehler) {
    const QList<QByteArray> texts = validTexts();
    constexpr int kPerTable = 600;
    RandomGenerator rng(20260613);
    const QList<TBasisDatei*> dateien = TabellenDateien();
    ASSERT_EQ(texts.size(), dateien.size());

    for (int t = 0; t < dateien.size(); ++t) {
        SCOPED_TRACE(dateien[t]->Tabelle().Table.name().toStdString());
        ASSERT_EQ(load(*dateien[t], texts[t]), Outcome::Loaded) << "the undamaged text";
        int loaded = 0;
        int refused = 0;
        for (int m = 0; m < kPerTable; ++m) {
            const QByteArray damaged = damage(texts[t], rng);
            (load(*dateien[t], damaged) == Outcome::Loaded ? loaded : refused) += 1;
            if (HasFailure())
                return; // the first text that breaks is the one to look at
        }
        // Both ways must be taken, or the damage misses what it is meant to reach.
        EXPECT_GT(loaded, kPerTable / 20);
        EXPECT_GT(refused, kPerTable / 20);
    }
}

// Values of the wrong kind reach the year group's tables: those that convert are
// taken, the others give a Fehler that names the value, and the array stays usable.
TEST_F(TableMutation, StoredValuesOfAnotherKindConvertOrGiveFehler) {
    auto text = [](const QByteArray& name, const QByteArray& columns, const QByteArray& values) {
        return R"({"FDBS":{"Version":16,"Manager":{"TableList":[{"class":"Table","Name":")" + name +
               R"(","TabID":0,"ColumnList":[)" + columns + R"(],"RowList":[{"RowID":0,"Original":{)" + values +
               R"(}}]}]}}})";
    };
    auto column = [](const QByteArray& name, const QByteArray& kind) {
        return R"({"class":"Column","Name":")" + name + R"(","DataType":")" + kind + R"(","Size":20})";
    };

    struct Case {
        const char* what;
        int datei; // position in TabellenDateien()
        QByteArray text;
        bool fehler;
    };
    const Case cases[] = {
        {"a rail number stored as text that is a number", 4,
         text("SeSchienen", column("Nummer", "AnsiString") + "," + column("Kurs3", "AnsiString"),
              R"("Nummer":"7","Kurs3":"MA-1")"),
         false},
        {"a rail number that is no number", 4,
         text("SeSchienen", column("Nummer", "AnsiString"), R"("Nummer":"sieben")"), true},
        {"a subject's hours stored as a Boolean", 0,
         text("SeFaecher", column("Kurzform", "AnsiString") + "," + column("Stunden", "Boolean"),
              R"("Kurzform":"MA","Stunden":true)"),
         false},
        {"a date that is no day", 8,
         text("SePruefungen", column("Leiste", "Int16") + "," + column("Datum", "AnsiString"),
              R"("Leiste":1,"Datum":"31.02.2026")"),
         true},
        {"a student Id stored as a number", 5,
         text("SeSchueler", column("Id", "Int32") + "," + column("Nachname", "WideString"),
              R"("Id":12345,"Nachname":"Weber")"),
         false},
        {"a column kind we do not know", 3,
         text("SeLehrer", column("Kurzform", "AnsiString") + "," + column("Langform", "Currency"),
              R"("Kurzform":"HU","Langform":"1,5")"),
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TBasisDatei& datei = *TabellenDateien().at(c.datei);
        EXPECT_EQ(load(datei, c.text), c.fehler ? Outcome::Fehler : Outcome::Loaded);
    }

    // What was taken arrived where it belongs.
    load(*SchienenDatei, cases[0].text);
    EXPECT_EQ((*SchienenDatei->Arr.Schienen)[7].siKurs[3].toString(), QStringLiteral("MA-1"));
    load(*SchuelerDatei, cases[4].text);
    ASSERT_EQ(SchuelerDatei->Arr.AnzSchueler, 1);
    EXPECT_EQ((*SchuelerDatei->Arr.Schueler)[1].sId.size(), 20) << "a new Id for the short one";
    load(*LehrerDatei, cases[5].text);
    EXPECT_EQ(LehrerDatei->Arr.KurzformZuLangform(QStringLiteral("HU")), QStringLiteral("1,5"));
}
