#include "foundation/text/typed_date.h"

#include <QRegularExpression>

QDate GetipptesDatum(const QString& aText, const QDate& aHeute) {
    static const QRegularExpression mitTrenner(QStringLiteral("^(\\d{1,2})[.,/-](\\d{1,2})[.,/-](\\d{2}|\\d{4})$"));
    static const QRegularExpression ohneTrenner(QStringLiteral("^(\\d{2})(\\d{2})(\\d{2}|\\d{4})$"));
    const QString text = aText.trimmed();
    QRegularExpressionMatch treffer = mitTrenner.match(text);
    if (!treffer.hasMatch())
        treffer = ohneTrenner.match(text);
    if (!treffer.hasMatch())
        return {};
    const int tag = treffer.captured(1).toInt();
    const int monat = treffer.captured(2).toInt();
    const QString jahrText = treffer.captured(3);
    int jahr = jahrText.toInt();
    if (jahrText.size() == 2) {
        const int jahrhundert = aHeute.year() / 100 * 100;
        jahr += jahrhundert;
        const QDate datum(jahr, monat, tag);
        if (datum.isValid() && datum > aHeute)
            jahr -= 100;
    }
    // QDate knows no year 0; "0000" is no year a user means.
    if (jahr < 1)
        return {};
    return QDate(jahr, monat, tag);
}
