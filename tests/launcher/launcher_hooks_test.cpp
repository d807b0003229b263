// Every hook that Quorvant7 fills at start-up is empty again after its end.
#include "launcher/archive_files.h"
#include "launcher/launcher_state.h"
#include "launcher/ui/launcher_hooks.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Constructing THooksAktiv fills all four hooks and LauncherHooks counts four. When the inner
// scope ends, each hook must be empty again.
TEST(LauncherHookTable, EveryHookIsFilledAtTheStartAndEmptyAfterTheEnd) {
    const auto gesetzt = [] {
        return std::vector<bool>{bool(MitteilungenHerunterladenStartenHook), bool(GrunddatenBearbeitenHook),
                                 bool(ArchivPasswortHook), bool(ArchivNeuesPasswortHook)};
    };
    {
        const THooksAktiv aktiv(LauncherHooks());
        EXPECT_EQ(gesetzt(), std::vector<bool>(4, true));
        EXPECT_EQ(LauncherHooks().Hooks(), 4);
    }
    EXPECT_EQ(gesetzt(), std::vector<bool>(4, false));
}

} // namespace
