#pragma once

#include <QString>

// Key figures of the current blocking for the allocation information window: the
// students with the most choices and the most hours (lower bounds for the rails and
// hours needed), the courses in rails and still to place, and the average number of
// courses per rail. Read from the engine state; nothing is changed.
struct tKurszuteilungInfo {
    QString SchuelerMaxFaecher = QStringLiteral("?"); // "12. Muster, Max (15)"
    QString SchuelerMaxStunden = QStringLiteral("?");
    QString KurseInSchienen = QStringLiteral("?");
    QString ZuzuteilendeKurse = QStringLiteral("?");
    QString Summe = QStringLiteral("?");
    QString AnzahlSchienen = QStringLiteral("?");
    QString MittlereKurszahl = QStringLiteral("?"); // two decimals; "?" without rails
};

tKurszuteilungInfo KurszuteilungInfoFuellen();
