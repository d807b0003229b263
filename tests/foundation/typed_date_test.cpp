// Which way a typed two-digit year goes: birth dates never into the future, planned
// days to the nearest such day, into the year group's school year where it is known.
#include "foundation/text/typed_date.h"

#include <gtest/gtest.h>

namespace {

enum class Zweck { Geburt, Plan, PlanImSchuljahr };

struct Fall {
    Zweck zweck;
    const char* getippt;
    QDate heute;
    QDate erwartet; // invalid: refused
};

TDatumsZweck ZweckFuer(Zweck z) {
    switch (z) {
    case Zweck::Geburt:
        return GeburtsdatumZweck();
    case Zweck::Plan:
        return PlanungstagZweck();
    case Zweck::PlanImSchuljahr:
        // A year group of long ago, kept to be looked at.
        return PlanungstagZweck(QDate(1975, 8, 1), QDate(1976, 7, 31));
    }
    return {};
}

} // namespace

TEST(DatumsZweckTabelle, ATwoDigitYearGoesTheWayTheFieldsPurposeSays) {
    const QDate heute(2026, 12, 13);
    const Fall faelle[] = {
        // Birth dates: this century unless that lies after today.
        {Zweck::Geburt, "3.3.27", heute, QDate(1927, 3, 3)},
        {Zweck::Geburt, "030327", heute, QDate(1927, 3, 3)},
        {Zweck::Geburt, "1.1.95", heute, QDate(1995, 1, 1)},
        {Zweck::Geburt, "13.12.26", heute, QDate(2026, 12, 13)},
        {Zweck::Geburt, "14.12.26", heute, QDate(1926, 12, 14)},
        {Zweck::Geburt, "29.02.00", heute, QDate(2000, 2, 29)},
        // A four-digit year is never changed: a birth date after today is refused.
        {Zweck::Geburt, "03.03.2027", heute, QDate()},
        {Zweck::Geburt, "14.12.2026", heute, QDate()},
        {Zweck::Geburt, "13.12.2026", heute, QDate(2026, 12, 13)},
        {Zweck::Geburt, "01.01.1930", heute, QDate(1930, 1, 1)},
        // Planned days: the nearest such day, ahead as well as behind.
        {Zweck::Plan, "3.3.27", heute, QDate(2027, 3, 3)},
        {Zweck::Plan, "030327", heute, QDate(2027, 3, 3)},
        {Zweck::Plan, "14.12.26", heute, QDate(2026, 12, 14)},
        {Zweck::Plan, "1.9.26", heute, QDate(2026, 9, 1)},
        {Zweck::Plan, "1.1.95", heute, QDate(1995, 1, 1)},
        {Zweck::Plan, "1.1.76", heute, QDate(2076, 1, 1)},
        {Zweck::Plan, "15.01.00", QDate(2099, 12, 1), QDate(2100, 1, 15)},
        {Zweck::Plan, "29.02.00", heute, QDate(2000, 2, 29)},
        {Zweck::Plan, "29.02.27", heute, QDate()},
        {Zweck::Plan, "03.03.1927", heute, QDate(1927, 3, 3)},
        // Within the school year where it is known, whatever today is.
        {Zweck::PlanImSchuljahr, "1.1.76", heute, QDate(1976, 1, 1)},
        {Zweck::PlanImSchuljahr, "3.3.27", heute, QDate(1927, 3, 3)},
        {Zweck::PlanImSchuljahr, "1.9.75", heute, QDate(1975, 9, 1)},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(GetipptesDatum(QString::fromLatin1(f.getippt), ZweckFuer(f.zweck), f.heute), f.erwartet)
            << f.getippt << " zweck " << int(f.zweck) << " heute " << f.heute.toString().toStdString();
}

TEST(DatumsZweckTabelle, ABirthDateBeforeEighteenHundredIsRefusedLikeAnImpossibleOne) {
    const QDate heute(2026, 12, 13);
    EXPECT_EQ(GetipptesDatum(QStringLiteral("31.12.1799"), GeburtsdatumZweck(), heute), QDate());
    EXPECT_EQ(GetipptesDatum(QStringLiteral("01011700"), GeburtsdatumZweck(), heute), QDate());
    EXPECT_EQ(GetipptesDatum(QStringLiteral("1.1.1800"), GeburtsdatumZweck(), heute), QDate(1800, 1, 1));
    // A planned day has no earliest date of its own.
    EXPECT_EQ(GetipptesDatum(QStringLiteral("31.12.1799"), PlanungstagZweck(), heute), QDate(1799, 12, 31));
}
