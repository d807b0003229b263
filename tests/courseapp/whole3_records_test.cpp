// A record's save that fails with another exception than a refusal (an allocation
// that fails) at its first, a middle and its last cell puts its table and array back
// as well and passes the failure on: the year group, its records and their counts as
// before, closing asks nothing and the file stays byte for byte.
#include "tests/courseapp/whole_commands_fixture.h"

namespace {

class WholeRecordsFailing : public WholeCommands {};

// Every record path: counted, then failing at its first, a middle and its last cell.
TEST_F(WholeRecordsFailing, EveryRecordOfEveryWindowFailingAtItsFirstMiddleAndLastCellChangesNothing) {
    EXPECT_EQ(DatensatzwegeVerweigert({}, SpeicherAus()), 3 * 13);
}

} // namespace
