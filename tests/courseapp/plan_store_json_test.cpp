// The plan store "TvPlanablage.json" of a timetable project, walked as it stands: the
// names of its plans and the entries of the chosen one, as a tree of its values gave
// them (of a member named twice the last one counts), and a store at its cap read
// without holding such a tree.
#include "courseapp/core/timetable_plan_readers.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// The expectations below count only 11 and 12 as known lesson numbers: entries with 99 or 0 are
// dropped.
TUnterrichtListe Stunden() {
    TUnterrichtListe liste;
    liste.Hinzufuegen({11, QStringLiteral("KRA"), QStringLiteral("MA"), {QStringLiteral("10")}, QStringLiteral("MA1")});
    liste.Hinzufuegen({12, QStringLiteral("SCH"), QStringLiteral("DE"), {QStringLiteral("10")}, QStringLiteral("DE2")});
    return liste;
}

// One input for PlanablageJsonLesen, whether reading it must succeed, and the names it must then
// give.
struct NamenFall {
    const char* was;
    QByteArray text;
    bool gelesen;
    QStringList namen;
};

// A plan that is no object or has no text name still counts, with an empty name. A member given
// twice keeps its last value, even null or an empty store. Anything that is not one complete
// object holding a non-empty store array fails.
TEST(PlanStoreJson, NamesOfThePlans) {
    const NamenFall faelle[] = {
        {"two plans", R"({"Planablage":[{"Bezeichnung":"A","Stundenplan":[]},{"Bezeichnung":"B"}]})", true, {"A", "B"}},
        {"byte-order mark and blanks",
         "\xEF\xBB\xBF {\n \"Planablage\" : [ {\"Bezeichnung\":\"A\"} ] }\n",
         true,
         {"A"}},
        {"a plan without a name or no object",
         R"({"Planablage":[{"X":1},3,{"Bezeichnung":7},{"Bezeichnung":"C"}]})",
         true,
         {"", "", "", "C"}},
        {"a name given twice", R"({"Planablage":[{"Bezeichnung":"A","Bezeichnung":"B"}]})", true, {"B"}},
        {"a name given twice, the last no text",
         R"({"Planablage":[{"Bezeichnung":"A","Bezeichnung":null}]})",
         true,
         {""}},
        {"the store given twice",
         R"({"Planablage":[{"Bezeichnung":"A"}],"x":{},"Planablage":[{"Bezeichnung":"B"}]})",
         true,
         {"B"}},
        {"other members around",
         R"({"v":[1,{"a":"]"}],"Planablage":[{"s":{"Bezeichnung":"X"},"Bezeichnung":"A"}]})",
         true,
         {"A"}},
        {"no plans", R"({"Planablage":[]})", false, {}},
        {"no store", R"({"Plan":[{"Bezeichnung":"A"}]})", false, {}},
        {"the store no array", R"({"Planablage":{"Bezeichnung":"A"}})", false, {}},
        {"the store given twice, the last empty", R"({"Planablage":[{"Bezeichnung":"A"}],"Planablage":[]})", false, {}},
        {"no object", R"([{"Planablage":[{"Bezeichnung":"A"}]}])", false, {}},
        {"cut off", R"({"Planablage":[{"Bezeichnung":"A"})", false, {}},
        {"something after it", R"({"Planablage":[{"Bezeichnung":"A"}]} x)", false, {}},
        {"empty", "", false, {}},
    };
    for (const NamenFall& f : faelle) {
        // The list starts with one stale name, so the check proves the reader replaces it on
        // success and empties it on failure instead of appending.
        QStringList namen{QStringLiteral("alt")};
        EXPECT_EQ(PlanablageJsonLesen(f.text, namen), f.gelesen) << f.was;
        EXPECT_EQ(namen, f.gelesen ? f.namen : QStringList()) << f.was;
    }
}

// The text becomes plan B's "Stundenplan"; each expected line is built by Zeilen.
struct EintragFall {
    const char* was;
    QByteArray eintraege; // the text of "Stundenplan"
    QStringList erwartet; // number, day, lesson, week, room of each entry taken
};

// Flattens each entry to "Nummer;Tag;Stunde;Woche;Raum" so whole lists compare at once; lesson 11
// on day 1, hour 2, week 1 in R1 gives "11;1;2;1;R1".
QStringList Zeilen(const std::vector<tRecPlanEintrag>& aEintraege) {
    QStringList z;
    for (const tRecPlanEintrag& e : aEintraege)
        z << QStringLiteral("%1;%2;%3;%4;%5").arg(e.Nummer).arg(e.Tag).arg(e.Stunde).arg(e.Woche).arg(e.Raum);
    return z;
}

// Numbers may be JSON numbers or texts with blanks, and 11.0 or 2e0 count as whole. A fraction,
// 4294967307 (above the 32-bit range) or week 1e10 drops the entry. Day 8 and hour 22 drop it,
// while week 3 becomes 0. Only a first room that is text is kept.
TEST(PlanStoreJson, EntriesOfTheChosenPlan) {
    const EintragFall faelle[] = {
        {"numbers and texts",
         R"([{"Nummer":11,"Tag":1,"Stunde":2,"Woche":1,"Raeume":["R1","R2"]},
            {"Nummer":"12","Tag":"3","Stunde":" 4","Woche":"0","Raeume":[]}])",
         {"11;1;2;1;R1", "12;3;4;0;"}},
        {"whole numbers written with a fraction", R"([{"Nummer":11.0,"Tag":2e0,"Stunde":3,"Woche":2}])", {"11;2;3;2;"}},
        {"a number with a fraction or beyond the integers",
         R"([{"Nummer":11.5,"Tag":1,"Stunde":1},
            {"Nummer":4294967307,"Tag":1,"Stunde":1},{"Nummer":11,"Tag":1,"Stunde":1,"Woche":1e10}])",
         {"11;1;1;0;"}},
        {"unknown lesson, day and lesson out of range",
         R"([{"Nummer":99,"Tag":1,"Stunde":1},
            {"Nummer":0,"Tag":1,"Stunde":1},{"Nummer":11,"Tag":8,"Stunde":1},{"Nummer":11,"Tag":1,"Stunde":22},
            {"Nummer":11,"Tag":7,"Stunde":21,"Woche":3}])",
         {"11;7;21;0;"}},
        {"rooms that are no texts",
         R"([{"Nummer":11,"Tag":1,"Stunde":1,"Raeume":[5,"R2"]},
            {"Nummer":11,"Tag":1,"Stunde":1,"Raeume":"R3"},{"Nummer":11,"Tag":1,"Stunde":1,"Raeume":null}])",
         {"11;1;1;0;", "11;1;1;0;", "11;1;1;0;"}},
        {"members given twice and others skipped",
         R"([{"Nummer":12,"Nummer":11,"x":{"Nummer":12},"Tag":1,
            "Stunde":1,"Raeume":["A"],"Raeume":["B"]}])",
         {"11;1;1;0;B"}},
        {"entries that are no objects", R"([1,"x",null,[],{"Nummer":11,"Tag":1,"Stunde":1}])", {"11;1;1;0;"}},
        {"no array", R"({"Nummer":11,"Tag":1,"Stunde":1})", {}},
    };
    const TUnterrichtListe liste = Stunden();
    for (const EintragFall& f : faelle) {
        // Plan A stays fixed with one entry of lesson 12; index 1 reads the case, index 0 shows
        // that a bad plan B never spoils plan A.
        const QByteArray text = R"({"Planablage":[{"Bezeichnung":"A","Stundenplan":[{"Nummer":12,"Tag":1,"Stunde":1}]},
            {"Bezeichnung":"B","Stundenplan":)" +
                                f.eintraege + "}]}";
        QStringList namen;
        // The store itself must still read, so an empty result comes from the entries alone.
        ASSERT_TRUE(PlanablageJsonLesen(text, namen)) << f.was;
        EXPECT_EQ(Zeilen(StundenplanJsonLesen(text, 1, liste)), f.erwartet) << f.was;
        EXPECT_EQ(Zeilen(StundenplanJsonLesen(text, 0, liste)), QStringList{"12;1;1;0;"}) << f.was;
    }
}

TEST(PlanStoreJson, TheLastOfTwiceGivenEntriesAndStoresCounts) {
    const TUnterrichtListe liste = Stunden();
    const QByteArray zweimal = R"({"Planablage":[{"Stundenplan":[{"Nummer":11,"Tag":1,"Stunde":1}],
        "Bezeichnung":"A","Stundenplan":[{"Nummer":12,"Tag":2,"Stunde":2}]}]})";
    // Within one plan the second "Stundenplan" replaces the first.
    EXPECT_EQ(Zeilen(StundenplanJsonLesen(zweimal, 0, liste)), QStringList{"12;2;2;0;"});
    const QByteArray zweiAblagen = R"({"Planablage":[{"Bezeichnung":"A","Stundenplan":[{"Nummer":11,"Tag":1,
        "Stunde":1}]}],"Planablage":[{"Bezeichnung":"B"}]})";
    // The second store replaces the first, and its plan B has no entries.
    EXPECT_TRUE(StundenplanJsonLesen(zweiAblagen, 0, liste).empty());
    EXPECT_TRUE(StundenplanJsonLesen(R"({"Planablage":[{"Bezeichnung":"A")", 0, liste).empty());
    // Index 3 is past the only plan, so the result is empty.
    EXPECT_TRUE(StundenplanJsonLesen(R"({"Planablage":[{"Bezeichnung":"A"}]})", 3, liste).empty());
}

// A store at its cap: plans of 4000 entries, as many as the cap holds.
QByteArray PlanablageAmDeckel() {
    // Adds whole plans of MaxPlanEintraege entries while the text, with the closing "]}" (the +
    // 2), stays within PlanablageHoechstgroesse.
    QByteArray text = "{\"Planablage\":[";
    for (int p = 0;; ++p) {
        QByteArray plan =
            QByteArray(p > 0 ? ",{" : "{") + "\"Bezeichnung\":\"Plan " + QByteArray::number(p) + "\",\"Stundenplan\":[";
        // Numbers alternate 11 and 12, day 1 + e % 5 stays in 1..5 and hour 1 + e % 10 in 1..10,
        // so no entry is dropped.
        for (int e = 1; e <= MaxPlanEintraege; ++e)
            plan += QByteArray(e > 1 ? "," : "") + "{\"Nummer\":" + QByteArray::number(11 + e % 2) +
                    ",\"Tag\":" + QByteArray::number(1 + e % 5) + ",\"Stunde\":" + QByteArray::number(1 + e % 10) +
                    ",\"Woche\":0,\"Raeume\":[\"R" + QByteArray::number(e) + "\"]}";
        plan += "]}";
        if (text.size() + plan.size() + 2 > PlanablageHoechstgroesse)
            break;
        text += plan;
    }
    return text + "]}";
}

// The resident memory of the process or its peak since the last reset, in MiB.
double SpeicherMiB(const QByteArray& aFeld) {
    // Linux only; returns -1 if the file cannot be opened or the field is missing. Values are in
    // kB, so "VmRSS:   20480 kB" gives 20.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& zeile : status.readAll().split('\n'))
        if (zeile.startsWith(aFeld + ':'))
            return zeile.mid(aFeld.size() + 1).trimmed().split(' ').value(0).toDouble() / 1024;
    return -1;
}

TEST(PlanStoreJsonMemory, AStoreAtItsCapIsReadWithoutATreeOfItsValues) {
    const QByteArray text = PlanablageAmDeckel();
    // The text must come within 1 MiB of the cap, so the memory test really runs near its limit.
    ASSERT_GT(text.size(), PlanablageHoechstgroesse - 1024 * 1024);
    const TUnterrichtListe liste = Stunden();
    QFile zuruecksetzen(QStringLiteral("/proc/self/clear_refs"));
    // Writing "5" to clear_refs resets VmHWM; where that is impossible the test skips instead of
    // reading an old peak.
    if (!zuruecksetzen.open(QIODevice::WriteOnly) || zuruecksetzen.write("5") != 1)
        GTEST_SKIP() << "the peak of resident memory cannot be reset here";
    zuruecksetzen.close();
    // The baseline is taken after the reset, so the rise is the peak during the two reads only.
    const double vorher = SpeicherMiB("VmRSS");
    QStringList namen;
    ASSERT_TRUE(PlanablageJsonLesen(text, namen));
    // Reading the last plan makes the reader pass every earlier one.
    const std::vector<tRecPlanEintrag> eintraege = StundenplanJsonLesen(text, int(namen.size()) - 1, liste);
    const double anstieg = SpeicherMiB("VmHWM") - vorher;
    EXPECT_EQ(namen.size(), 67);
    EXPECT_EQ(eintraege.size(), size_t(MaxPlanEintraege));
    // A tree of the store's values took some 190 MiB above the text.
    EXPECT_LT(anstieg, 48.0);
}

} // namespace
