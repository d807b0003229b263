// A command that changes the year group happens whole or not at all. Each command runs
// twice from the main window as the user goes ahead: once to count the cells the
// tables take, once with the last of them refused as a table refuses a value beyond
// its field. After the refusal the year group is as before the command, the user is
// told the record and the field, and closing asks nothing and leaves the file byte for
// byte.
#include "tests/courseapp/whole_commands_fixture.h"

namespace {

TEST_F(WholeCommands, EveryImportRefusedAtItsLastCellChangesNothing) {
    Tabelle(ImporteInTabellen());
}

TEST_F(WholeCommands, EditorBlockingAndPlanningRefusedAtTheirLastCellChangeNothing) {
    Tabelle(UebrigeInTabellen());
}

TEST_F(WholeCommands, AnonymiserRestoreMigrationRenameAndPresetsRefusedAtTheirLastCellChangeNothing) {
    Tabelle(Weitere());
}

} // namespace
