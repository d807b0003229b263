/*
 * Parses typed times of day into a QTime. The masked variant strips the mask characters and hands
 * the digits to the same parser, and the error message serves both.
 */
#include "foundation/text/typed_time.h"

#include <QRegularExpression>

QTime GetippteUhrzeit(const QString& aText) {
    static const QRegularExpression mitTrenner(QStringLiteral("^([0-9]{1,2})[:.,]([0-9]{1,2})$"));
    static const QRegularExpression ohneTrenner(QStringLiteral("^[0-9]{1,4}$"));
    const QString text = aText.trimmed();
    // -1 marks a text that matched neither pattern, so the range check below refuses it, an empty
    // text included.
    int stunde = -1;
    int minute = -1;
    if (const QRegularExpressionMatch m = mitTrenner.match(text); m.hasMatch()) {
        stunde = m.captured(1).toInt();
        minute = m.captured(2).toInt();
    } else if (ohneTrenner.match(text).hasMatch()) {
        // Without a separator, the last two digits are the minutes once there are more than two:
        // "745" is 7 and 45, "1230" is 12 and 30, and "7" or "12" is the hour at minute 0.
        const qsizetype stellen = text.size() <= 2 ? text.size() : text.size() - 2;
        stunde = text.left(stellen).toInt();
        minute = text.size() <= 2 ? 0 : text.mid(stellen).toInt();
    }
    // QTime would take no hour 24 either: "24:00" is no time of the day.
    if (stunde < 0 || stunde > 23 || minute < 0 || minute > 59)
        return {};
    return QTime(stunde, minute);
}

QTime GetippteUhrzeitAusMaske(const QString& aText) {
    QString ziffern;
    // Only digits, the mask's colon, blanks and underscore placeholders are allowed. "__:__"
    // leaves no digits and so gives an invalid time.
    for (const QChar c : aText) {
        if (c.isDigit())
            ziffern.append(c);
        else if (c != QLatin1Char(':') && c != QLatin1Char(' ') && c != QLatin1Char('_'))
            return {};
    }
    return GetippteUhrzeit(ziffern);
}

QString UhrzeitFehler(const QString& aGetippt, const QString& aFeldname) {
    return QStringLiteral("\"%1\" ist keine gültige Uhrzeit im Feld \"%2\".\r\nBitte die Uhrzeit als HH:MM eingeben.")
        .arg(aGetippt, aFeldname);
}
