/*
 * Joins entries into one comma-separated text, quoting only the entries that need it.
 */
#include "imports/comma_text.h"

namespace {

bool KommaTextQuoten(const QString& aEintrag) {
    for (const QChar c : aEintrag) {
        // Any code up to the blank (0x20) counts, so blanks and all control characters force
        // quotes.
        if (c.unicode() <= ' ' || c == QLatin1Char(',') || c == QLatin1Char('"'))
            return true;
    }
    return false;
}

} // namespace

QString KommaText(const QStringList& aEintraege) {
    // Without this case a single empty entry would join to "", the same text an empty list gives.
    if (aEintraege.size() == 1 && aEintraege.first().isEmpty())
        return QStringLiteral("\"\"");
    QStringList teile;
    teile.reserve(aEintraege.size());
    for (const QString& e : aEintraege) {
        if (!KommaTextQuoten(e)) {
            teile.append(e);
            continue;
        }
        QString gequotet = e;
        gequotet.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        teile.append(QLatin1Char('"') + gequotet + QLatin1Char('"'));
    }
    return teile.join(QLatin1Char(','));
}
