/*
 * Derives the open year group's school year from its settings, preferring the portal's exam year
 * over the imported school-year text, and turns it into the date purpose for planning days.
 */
#include "exams/school_year.h"

#include "courseapp/core/year_group_globals.h"
#include "foundation/files/mem_ini.h"

#include <QRegularExpression>

namespace {

TSchuljahr AbAugust(int aJahr) {
    return {QDate(aJahr, 8, 1), QDate(aJahr + 1, 7, 31)};
}

bool Jahreszahl(const QString& aText, int& aJahr) {
    bool ok = false;
    aJahr = aText.toInt(&ok);
    // Only whole numbers from 1800 to 9000 count as years.
    return ok && aJahr >= 1800 && aJahr <= 9000;
}

} // namespace

TSchuljahr JahrgangSchuljahr(const TMemIniFile& aJahrgangIni) {
    static const QRegularExpression pruefungsjahr(QStringLiteral("^\\d{4}$"));
    static const QRegularExpression saxSchuljahr(QStringLiteral("^(\\d{4})\\s*/\\s*(\\d{4})$"));
    int jahr = 0;
    const QString portal =
        aJahrgangIni.ReadString(QStringLiteral("Schulportal"), QStringLiteral("Schuljahr"), QString()).trimmed();
    if (pruefungsjahr.match(portal).hasMatch() && Jahreszahl(portal, jahr))
        return AbAugust(jahr - 1);
    const QString sax =
        aJahrgangIni.ReadString(QStringLiteral("SaxImport"), QStringLiteral("Schuljahr"), QString()).trimmed();
    const QRegularExpressionMatch treffer = saxSchuljahr.match(sax);
    int bis = 0;
    // The two years must be exactly one apart; any other pair falls through to an unknown school
    // year.
    if (treffer.hasMatch() && Jahreszahl(treffer.captured(1), jahr) && Jahreszahl(treffer.captured(2), bis) &&
        bis == jahr + 1)
        return AbAugust(jahr);
    return {};
}

TDatumsZweck PlanungstagDesJahrgangs() {
    // Without an open year group the school year stays unknown, and PlanungstagZweck receives
    // invalid dates.
    const TSchuljahr schuljahr = JahrgangIni ? JahrgangSchuljahr(*JahrgangIni) : TSchuljahr{};
    return PlanungstagZweck(schuljahr.Von, schuljahr.Bis);
}
