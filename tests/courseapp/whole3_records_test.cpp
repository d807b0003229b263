// A record's save that fails with another exception than a refusal (an allocation
// that fails) at its first, a middle and its last cell puts its table and array back
// as well and passes the failure on: the year group, its records and their counts as
// before, closing asks nothing and the file stays byte for byte.
#include "tests/courseapp/whole_commands_fixture.h"

namespace {

class WholeRecordsFailing : public WholeCommands {};

// Every record path: counted, then failing at its first, a middle and its last cell. A
// delete takes no cell, so nothing can fail there.
TEST_F(WholeRecordsFailing, EveryRecordOfEveryWindowFailingAtItsFirstMiddleAndLastCellChangesNothing) {
    int gescheitert = 0;
    for (const Weg& weg : Datensatzwege()) {
        SCOPED_TRACE(weg.name);
        const int zellen = Zellen(weg.aendern);
        if (weg.name.find("delete") != std::string::npos) {
            EXPECT_EQ(zellen, 0);
            continue;
        }
        ASSERT_GT(zellen, 2);
        for (const int zelle : {1, (zellen + 1) / 2, zellen}) {
            SCOPED_TRACE("cell " + std::to_string(zelle) + " of " + std::to_string(zellen));
            LetzteVerweigert(weg.aendern, zelle, false, {}, SpeicherAus());
            ++gescheitert;
        }
    }
    EXPECT_EQ(gescheitert, 3 * 13);
}

} // namespace
