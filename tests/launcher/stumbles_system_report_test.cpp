// The system report's first line gives its date in the regional short format that the
// report itself names in line 8, whatever that format is.
#include "launcher/system_report.h"
#include "tests/launcher/launcher_fixture.h"

namespace {

class StumblesSystemReport : public LauncherWorld {
protected:
    void SetUp() override {
        LauncherWorld::SetUp();
        pfadeSetzen();
    }
};

TEST_F(StumblesSystemReport, TheDateFollowsTheRegionalShortFormatOfLineEight) {
    // The fake clock's day is 13 December 2026.
    const struct {
        const char* format;
        const char* stand;
    } faelle[] = {
        {"M/d/yy", "12/13/26"},       {"dd.MM.yy", "13.12.26"},   {"dd/MM/yyyy", "13/12/2026"},
        {"yyyy-MM-dd", "2026-12-13"}, {"d.M.yyyy", "13.12.2026"}, {"dd.MM.yyyy", "13.12.2026"},
        {"", "13.12.2026"}, // no readable format: the suite's own date
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.format);
        TSysteminfoWerte werte;
        werte.Datumsformat = QString::fromLatin1(fall.format);
        const QStringList zeilen = SysteminfoErstellen(werte);
        ASSERT_EQ(zeilen.size(), 25);
        EXPECT_EQ(zeilen[0], QStringLiteral("Systeminformationen, Stand: ") + QString::fromLatin1(fall.stand));
        EXPECT_EQ(zeilen[7], QStringLiteral("Datumsformat: ") + QString::fromLatin1(fall.format));
    }
}

} // namespace
