#pragma once

#include "foundation/data/mem_table.h"
#include "foundation/data/table_refusal.h"

#include <QList>
#include <QString>

// A refusal planted at the aStelle-th record a command writes into table aTabelle (rows
// below aAbZeile, which were there before, aside): the first cell of that row is refused
// with aMeldung, as a value beyond its field would be. aZeilen collects the rows in the
// order written, so a test can see that the refusal came where it was planted.
inline TabellenSchreibVeto ZeileVerweigern(const QString& aTabelle, int aStelle, const QString& aMeldung,
                                           QList<int>& aZeilen, int aAbZeile = 0) {
    return [=, &aZeilen](const MemTable& aTab, int aZeile, int) {
        if (aTab.name() != aTabelle || aZeile < aAbZeile)
            return QString();
        if (!aZeilen.contains(aZeile))
            aZeilen.append(aZeile);
        return aZeilen.size() == aStelle ? aMeldung : QString();
    };
}
