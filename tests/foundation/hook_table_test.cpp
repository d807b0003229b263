/*
 * Tests THookTabelle, which collects global std::function hooks with their implementations, plus
 * on/off pairs. Installieren sets or runs them in the order added, and Entfernen undoes them in
 * reverse order. THooksAktiv does the same over its own lifetime.
 */
#include "foundation/core/hook_table.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

std::function<int(int)> g_tabellenHookZahl;
std::function<void()> g_tabellenHookLeer;

TEST(HookTable, FillsEachHookAndEmptiesItAgain) {
    QStringList spur;
    const THookTabelle tabelle = THookTabelle()
                                     .Hook(g_tabellenHookZahl, [](int x) { return x + 1; })
                                     .Paar([&] { spur << "ein"; }, [&] { spur << "aus"; })
                                     .Hook(g_tabellenHookLeer, [&] { spur << "hook"; });
    // Hooks counts only Hook entries, not pairs, and Gesetzt counts the hooks currently set.
    EXPECT_EQ(tabelle.Hooks(), 2);
    EXPECT_EQ(tabelle.Gesetzt(), 0);

    tabelle.Installieren();
    ASSERT_TRUE(g_tabellenHookZahl);
    EXPECT_EQ(g_tabellenHookZahl(41), 42);
    ASSERT_TRUE(g_tabellenHookLeer);
    g_tabellenHookLeer();
    EXPECT_EQ(tabelle.Gesetzt(), 2);

    tabelle.Entfernen();
    EXPECT_FALSE(g_tabellenHookZahl);
    EXPECT_FALSE(g_tabellenHookLeer);
    EXPECT_EQ(tabelle.Gesetzt(), 0);
    EXPECT_EQ(spur, (QStringList{"ein", "hook", "aus"}));
}

TEST(HookTable, TablesJoinInOrderAndAreUndoneLastFirst) {
    QStringList spur;
    const auto paar = [&spur](const QString& n) {
        return THookTabelle().Paar([&spur, n] { spur << "+" + n; }, [&spur, n] { spur << "-" + n; });
    };
    // Nested tables join in the order written, so c installs after b and is removed before it.
    const THookTabelle tabelle =
        THookTabelle().Tabelle(paar("a")).Tabelle(paar("b").Tabelle(paar("c"))).Hook(g_tabellenHookLeer, [] {});
    EXPECT_EQ(tabelle.Hooks(), 1);
    tabelle.Installieren();
    tabelle.Entfernen();
    EXPECT_EQ(spur, (QStringList{"+a", "+b", "+c", "-c", "-b", "-a"}));
    EXPECT_FALSE(g_tabellenHookLeer);
}

TEST(HookTable, AnActiveTableIsEmptiedOnEveryWayOut) {
    try {
        // The exception leaves this scope, and the destructor must still empty the hook.
        const THooksAktiv aktiv(THookTabelle().Hook(g_tabellenHookLeer, [] {}));
        EXPECT_TRUE(g_tabellenHookLeer);
        throw std::runtime_error("Abbruch");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(g_tabellenHookLeer);
}

} // namespace
