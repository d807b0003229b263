// A time as a user types it: four digits, three, the hour alone, or hours and minutes
// with a separator; anything else is no time.
#include "foundation/text/typed_time.h"

#include <gtest/gtest.h>

namespace {

struct UhrzeitFall {
    const char* getippt;
    QTime erwartet; // invalid: refused
};

} // namespace

TEST(GetippteUhrzeitLesen, DigitsAndSeparatorsGiveTheTimeTypedAnythingElseNone) {
    const UhrzeitFall faelle[] = {
        {"0745", QTime(7, 45)},   {"1015", QTime(10, 15)}, {"745", QTime(7, 45)},  {"7:45", QTime(7, 45)},
        {"07:45", QTime(7, 45)},  {"7.45", QTime(7, 45)},  {"7,45", QTime(7, 45)}, {"8:3", QTime(8, 3)},
        {"7", QTime(7, 0)},       {"23", QTime(23, 0)},    {"0000", QTime(0, 0)},  {"2359", QTime(23, 59)},
        {" 0815 ", QTime(8, 15)}, {"2460", QTime()},       {"2400", QTime()},      {"24", QTime()},
        {"0760", QTime()},        {"7:60", QTime()},       {"ab", QTime()},        {"", QTime()},
        {"07450", QTime()},       {"7:", QTime()},         {":45", QTime()},       {"7:4:5", QTime()},
        {"07 45", QTime()},       {"-745", QTime()},       {"٠٧٤٥", QTime()},      {"7:455", QTime()},
    };
    for (const UhrzeitFall& f : faelle) {
        SCOPED_TRACE(f.getippt);
        const QTime zeit = GetippteUhrzeit(QString::fromUtf8(f.getippt));
        EXPECT_EQ(zeit.isValid(), f.erwartet.isValid());
        if (f.erwartet.isValid()) {
            EXPECT_EQ(zeit.toString(QStringLiteral("HH:mm")).toStdString(),
                      f.erwartet.toString(QStringLiteral("HH:mm")).toStdString());
        }
    }
    EXPECT_EQ(UhrzeitFehler(QStringLiteral("2460"), QStringLiteral("von (Aufsicht 3)")).toStdString(),
              QStringLiteral("\"2460\" ist keine gültige Uhrzeit im Feld \"von (Aufsicht 3)\".\r\nBitte die Uhrzeit "
                             "als HH:MM eingeben.")
                  .toStdString());
}

// A field whose mask puts the separator in reads the digits as they were typed, as a
// time field reads them.
TEST(GetippteUhrzeitAusMaskeLesen, TheDigitsTypedAreReadAsInATimeField) {
    const UhrzeitFall faelle[] = {
        {"74:5", QTime(7, 45)}, {"07:45", QTime(7, 45)}, {"10:15", QTime(10, 15)},
        {"7:", QTime(7, 0)},    {"12:3", QTime(1, 23)},  {"24:60", QTime()},
        {"", QTime()},          {"7a:45", QTime()},
    };
    for (const UhrzeitFall& f : faelle) {
        SCOPED_TRACE(f.getippt);
        const QTime zeit = GetippteUhrzeitAusMaske(QString::fromUtf8(f.getippt));
        EXPECT_EQ(zeit.toString(QStringLiteral("HH:mm")).toStdString(),
                  f.erwartet.toString(QStringLiteral("HH:mm")).toStdString());
    }
}
