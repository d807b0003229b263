#include "tests/support/year_group_fixture.h"

ScopedYearGroupFiles::ScopedYearGroupFiles() {
    TabellenDateienErzeugen();
}

ScopedYearGroupFiles::~ScopedYearGroupFiles() {
    TabellenDateienFreigeben();
}

void YearGroupFilesTest::SetUp() {
    m_files = std::make_unique<ScopedYearGroupFiles>();
}

void YearGroupFilesTest::TearDown() {
    m_files.reset();
}
