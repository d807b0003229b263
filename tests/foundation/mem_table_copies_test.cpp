// A copy of a memory table shares its rows until one side writes: every kind of write,
// to the copy or to the original, leaves the other exactly as it was, and a copy made
// after the write holds the written state.
#include "foundation/core/error.h"
#include "foundation/data/mem_table.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>

namespace {

// Every row as "id:cell|cell|…", nulls as "-".
std::string Inhalt(const MemTable& t) {
    std::string text;
    for (int r = 0; r < t.rowCount(); ++r) {
        text += std::to_string(t.rowId(r)) + ':';
        for (int c = 0; c < t.columnCount(); ++c)
            text += (t.isNull(r, c) ? QStringLiteral("-") : t.asText(r, c)).toStdString() + '|';
        text += '\n';
    }
    return text;
}

MemTable Probe() {
    MemTable t(QStringLiteral("Probe"));
    t.addColumn(QStringLiteral("Kurzform"), FieldKind::AnsiString, 5, true);
    t.addColumn(QStringLiteral("Name"), FieldKind::WideString, 20);
    t.addColumn(QStringLiteral("Stunden"), FieldKind::Int32);
    for (const char* k : {"MA", "DE", "EN"}) {
        const int r = t.appendRow();
        t.setText(r, 0, QString::fromLatin1(k));
        t.setText(r, 1, QStringLiteral("Fach ") + QString::fromLatin1(k));
    }
    t.setInt(1, 2, 4);
    return t;
}

struct Schreiben {
    const char* name;
    std::function<void(MemTable&)> tun;
};

const Schreiben Faelle[] = {
    {"setText", [](MemTable& t) { t.setText(1, 1, QStringLiteral("Deutsch")); }},
    {"a cell behind the row's last one", [](MemTable& t) { t.setInt(0, 2, 3); }},
    {"setStoredValue", [](MemTable& t) { t.setStoredValue(2, 0, MemValue::fromText(QStringLiteral("ENGLISCH"))); }},
    {"setNull", [](MemTable& t) { t.setNull(1, 2); }},
    {"appendRow", [](MemTable& t) { t.setText(t.appendRow(), 0, QStringLiteral("PH")); }},
    {"insertRow", [](MemTable& t) { t.setText(t.insertRow(0), 0, QStringLiteral("BI")); }},
    {"deleteRow", [](MemTable& t) { t.deleteRow(1); }},
    {"deleteRows", [](MemTable& t) { t.deleteRows(0, 2); }},
    {"clear", [](MemTable& t) { t.clear(); }},
    {"sort",
     [](MemTable& t) {
         t.sort({{0, false, false}});
     }},
    {"adoptRows",
     [](MemTable& t) {
         MemTable neu = Probe();
         neu.setText(0, 0, QStringLiteral("KU"));
         t.adoptRows(std::move(neu));
     }},
    // Rewritten whole as a table is from its records: the rows that come back as they
    // were share their cells with the copy again, and the write after still is the
    // written side's alone.
    {"clear, the same rows again, then a write",
     [](MemTable& t) {
         const MemTable vorher = t;
         t.clear();
         for (int r = 0; r < vorher.rowCount(); ++r) {
             const int neu = t.appendRow();
             for (int c = 0; c < vorher.columnCount(); ++c) {
                 if (!vorher.isNull(r, c))
                     t.setStoredValue(neu, c, vorher.value(r, c));
             }
         }
         t.appendRow();
         t.setText(0, 1, QStringLiteral("Mathematik"));
         t.setText(1, 1, QStringLiteral("Deutsch"));
     }},
    {"reserveRows then a write",
     [](MemTable& t) {
         t.reserveRows(100);
         t.setText(0, 1, QStringLiteral("Mathematik"));
     }},
};

class WholeCostTableCopies : public ::testing::TestWithParam<Schreiben> {};

TEST_P(WholeCostTableCopies, AWriteLeavesTheOtherSideAsItWas) {
    const MemTable original = Probe();
    const std::string vorher = Inhalt(original);
    std::string geschrieben;
    {
        // Written to the copy: the original stays.
        MemTable kopie = original;
        GetParam().tun(kopie);
        geschrieben = Inhalt(kopie);
        ASSERT_NE(geschrieben, vorher) << "the write changes nothing";
        EXPECT_EQ(Inhalt(original), vorher);
        // A copy of the written copy holds what was written.
        const MemTable zweite = kopie;
        EXPECT_EQ(Inhalt(zweite), geschrieben);
        kopie.setText(kopie.appendRow(), 0, QStringLiteral("XY"));
        EXPECT_EQ(Inhalt(zweite), geschrieben);
    }
    {
        // Written to the original: the copy stays.
        MemTable quelle = Probe();
        const MemTable kopie = quelle;
        GetParam().tun(quelle);
        EXPECT_EQ(Inhalt(quelle), geschrieben);
        EXPECT_EQ(Inhalt(kopie), vorher);
        // Assigned back: the state of the copy again, and free to be written.
        quelle = kopie;
        EXPECT_EQ(Inhalt(quelle), vorher);
        GetParam().tun(quelle);
        EXPECT_EQ(Inhalt(quelle), geschrieben);
        EXPECT_EQ(Inhalt(kopie), vorher);
    }
}

INSTANTIATE_TEST_SUITE_P(Schreibarten, WholeCostTableCopies, ::testing::ValuesIn(Faelle),
                         [](const ::testing::TestParamInfo<Schreiben>& info) {
                             std::string name;
                             for (const char* c = info.param.name; *c; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

// A table rewritten whole while a copy holds its rows, one row with another value: each
// row holds what was written, the copy what it held.
TEST(WholeCostTableCopiesRewrite, EveryRowHoldsWhatWasWritten) {
    MemTable tabelle = Probe();
    const MemTable kopie = tabelle;
    const std::string vorher = Inhalt(kopie);
    tabelle.clear();
    for (int r = 0; r < kopie.rowCount(); ++r) {
        const int neu = tabelle.appendRow();
        tabelle.setText(neu, 0, kopie.asText(r, 0));
        tabelle.setText(neu, 1, r == 1 ? QStringLiteral("Deutsch") : kopie.asText(r, 1));
        if (!kopie.isNull(r, 2))
            tabelle.setInt(neu, 2, kopie.asInt(r, 2));
    }
    tabelle.appendRow();
    EXPECT_EQ(Inhalt(tabelle), "0:MA|Fach MA|-|\n1:DE|Deutsch|4|\n2:EN|Fach EN|-|\n3:-|-|-|\n");
    EXPECT_EQ(Inhalt(kopie), vorher);
}

// A refused write to a copy leaves both as they were.
TEST(WholeCostTableCopiesRefused, ARefusedWriteLeavesBothAsTheyWere) {
    const MemTable original = Probe();
    MemTable kopie = original;
    const std::string vorher = Inhalt(original);
    EXPECT_THROW(kopie.setText(0, 0, QStringLiteral("MATHEMATIK")), Fehler);
    EXPECT_EQ(Inhalt(kopie), vorher);
    EXPECT_EQ(Inhalt(original), vorher);
}

} // namespace
