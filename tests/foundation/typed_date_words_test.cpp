// The words a refused date gets: a birth date after today lies in the future; anything
// else that is no date the field takes is no valid date.
#include "foundation/text/typed_date.h"

#include <gtest/gtest.h>

TEST(DatumsFehlerWorte, AFutureBirthDateIsCalledSoAnythingElseNoDate) {
    struct Fall {
        bool geburt;
        const char* getippt;
        const char* meldung; // "" taken, "Zukunft" or "kein Datum"
    };
    const Fall faelle[] = {
        {true, "05.03.2031", "Zukunft"},
        {true, "05032031", "Zukunft"},
        {true, "15.12.2026", "Zukunft"},
        {true, "14.12.2026", ""},
        {true, "5.3.31", ""},
        {true, "31.02.2031", "kein Datum"},
        {true, "31.12.1799", "kein Datum"},
        {true, "ab", "kein Datum"},
        {false, "05.03.2031", ""},
        {false, "31.02.2031", "kein Datum"},
    };
    const QDate heute(2026, 12, 14);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.geburt ? "Geburt " : "Plan ") + f.getippt);
        const QString getippt = QString::fromLatin1(f.getippt);
        const TDatumsZweck zweck = f.geburt ? GeburtsdatumZweck() : PlanungstagZweck();
        const QString meldung = QString::fromLatin1(f.meldung);
        QString erwartet;
        if (meldung == QLatin1String("Zukunft"))
            erwartet = QStringLiteral("\"%1\" im Feld \"Tag\" liegt in der Zukunft.\r\nEin Geburtsdatum kann nicht "
                                      "in der Zukunft liegen.")
                           .arg(getippt);
        else if (!meldung.isEmpty())
            erwartet = QStringLiteral("\"%1\" ist im Feld \"Tag\" kein gültiges Datum.\r\nBitte das Datum als "
                                      "TT.MM.JJJJ eingeben.")
                           .arg(getippt);
        EXPECT_EQ(GetipptesDatumFehler(getippt, QStringLiteral("Tag"), zweck, heute).toStdString(),
                  erwartet.toStdString());
        // The message and the date agree on what is taken.
        EXPECT_EQ(GetipptesDatum(getippt, zweck, heute).isValid(), erwartet.isEmpty());
    }
}
