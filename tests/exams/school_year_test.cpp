// The school year a year group's settings know, into which planned days are typed.
#include "exams/school_year.h"
#include "foundation/files/mem_ini.h"
#include "tests/support/settings_fixture.h"

#include <gtest/gtest.h>

namespace {

// One settings text and the first day of the school year expected from it; the last day is derived
// in the loop.
struct Fall {
    const char* ini;
    QDate von; // invalid: not known
};

} // namespace

using SchuljahrDesJahrgangs = SettingsTest;

// Schulportal Schuljahr names the year the school year ends in and wins over SaxImport. A value
// like "27" falls through to SaxImport. SaxImport needs two consecutive four-digit years, so
// "2026/2028" gives no school year.
TEST_F(SchuljahrDesJahrgangs, FromTheExaminationYearElseFromTheLastSaxImport) {
    const Fall faelle[] = {
        {"", QDate()},
        {"[Schulportal]\r\nSchuljahr=2027\r\n", QDate(2026, 8, 1)},
        {"[SaxImport]\r\nSchuljahr=2026/2027\r\n", QDate(2026, 8, 1)},
        {"[Schulportal]\r\nSchuljahr=2027\r\n[SaxImport]\r\nSchuljahr=2030/2031\r\n", QDate(2026, 8, 1)},
        {"[Schulportal]\r\nSchuljahr=27\r\n[SaxImport]\r\nSchuljahr=2030/2031\r\n", QDate(2030, 8, 1)},
        {"[Schulportal]\r\nSchuljahr=\r\n", QDate()},
        {"[SaxImport]\r\nSchuljahr=2026/2028\r\n", QDate()},
        {"[SaxImport]\r\nSchuljahr=Schuljahr 2026\r\n", QDate()},
    };
    for (const Fall& f : faelle) {
        m_ini->SetStrings(QString::fromLatin1(f.ini));
        const TSchuljahr s = JahrgangSchuljahr(*m_ini);
        EXPECT_EQ(s.Von, f.von) << f.ini;
        // The last day is one day before the following year's start, e.g. 1.8.2026 gives
        // 31.7.2027.
        EXPECT_EQ(s.Bis, f.von.isValid() ? f.von.addYears(1).addDays(-1) : QDate()) << f.ini;
    }
}

TEST_F(SchuljahrDesJahrgangs, PlannedDaysOfTheOpenYearGroupGoIntoIt) {
    // Without a school year the nearest such day: 2076 from the fake clock's 2026.
    EXPECT_EQ(GetipptesDatum(QStringLiteral("1.1.76"), PlanungstagDesJahrgangs(), QDate(2026, 12, 13)),
              QDate(2076, 1, 1));
    // With the school year ending in 1976, the typed "76" resolves into it rather than to the
    // nearest year.
    m_ini->SetStrings(QStringLiteral("[Schulportal]\r\nSchuljahr=1976\r\n"));
    EXPECT_EQ(GetipptesDatum(QStringLiteral("1.1.76"), PlanungstagDesJahrgangs(), QDate(2026, 12, 13)),
              QDate(1976, 1, 1));
}
