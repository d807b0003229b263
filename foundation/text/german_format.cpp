/*
 * Writes and reads dates, times and numbers in fixed German forms and supplies the German
 * collator. Dates with four-digit years and short times are built by zweiZiffern; other years fall
 * back to QDate::toString. The parsers accept only an anchored pattern and leave validity to QDate
 * and QTime.
 */
#include "foundation/text/german_format.h"

#include <QLocale>
#include <QRegularExpression>

namespace GermanFormat {

namespace {

// Lists write thousands of dates and times: put together digit by digit instead of
// through Qt's format parser, for the years of four digits.
void zweiZiffern(QString& aText, int aZahl) {
    // Only the last two digits are written: 7 gives "07", and 2010 % 100 gives "10".
    aText.append(QChar(char16_t(u'0' + aZahl / 10 % 10)));
    aText.append(QChar(char16_t(u'0' + aZahl % 10)));
}

bool vierstellig(const QDate& date) {
    return date.year() >= 1000 && date.year() <= 9999;
}

QString tagUndMonat(const QDate& date, bool withYear) {
    QString text;
    text.reserve(10);
    zweiZiffern(text, date.day());
    text.append(QLatin1Char('.'));
    zweiZiffern(text, date.month());
    text.append(QLatin1Char('.'));
    if (withYear) {
        // 2010 is written as "20" then "10"; callers pass true only for years of four digits.
        // Without the year, the text ends in a dot, "02.03.".
        zweiZiffern(text, date.year() / 100);
        zweiZiffern(text, date.year() % 100);
    }
    return text;
}

} // namespace

QString formatDate(const QDate& date) {
    if (date.isValid() && vierstellig(date))
        return tagUndMonat(date, true);
    return date.isValid() ? date.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

QDate parseDate(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("^\\s*(\\d{1,2})\\.(\\d{1,2})\\.(\\d{4})\\s*$"));
    const QRegularExpressionMatch m = pattern.match(text);
    if (!m.hasMatch())
        return QDate();
    // The regex checks only the shape; QDate rejects values like "31.2.2010" by returning an
    // invalid date.
    return QDate(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
}

QString formatDateWithWeekday(const QDate& date, bool withYear) {
    if (!date.isValid())
        return QString();
    if (!withYear || vierstellig(date))
        return weekdayShort(date.dayOfWeek()) + QStringLiteral(", ") + tagUndMonat(date, withYear);
    return weekdayShort(date.dayOfWeek()) + QStringLiteral(", ") + date.toString(QStringLiteral("dd.MM.yyyy"));
}

QString formatTime(const QTime& time) {
    return time.isValid() ? time.toString(QStringLiteral("hh:mm:ss")) : QString();
}

QString formatTimeShort(const QTime& time) {
    if (!time.isValid())
        return QString();
    QString text;
    text.reserve(5);
    zweiZiffern(text, time.hour());
    text.append(QLatin1Char(':'));
    zweiZiffern(text, time.minute());
    return text;
}

QTime parseTime(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("^\\s*(\\d{1,2}):(\\d{2})(?::(\\d{2}))?\\s*$"));
    const QRegularExpressionMatch m = pattern.match(text);
    if (!m.hasMatch())
        return QTime();
    // The seconds group is optional and defaults to 0; out-of-range parts such as "25:00" give an
    // invalid QTime.
    const int seconds = m.captured(3).isEmpty() ? 0 : m.captured(3).toInt();
    return QTime(m.captured(1).toInt(), m.captured(2).toInt(), seconds);
}

QString weekdayShort(int dayOfWeek) {
    static const char* const names[] = {"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};
    return dayOfWeek >= 1 && dayOfWeek <= 7 ? QString::fromLatin1(names[dayOfWeek - 1]) : QString();
}

QString weekdayLong(int dayOfWeek) {
    static const char* const names[] = {"Montag",  "Dienstag", "Mittwoch", "Donnerstag",
                                        "Freitag", "Samstag",  "Sonntag"};
    return dayOfWeek >= 1 && dayOfWeek <= 7 ? QString::fromLatin1(names[dayOfWeek - 1]) : QString();
}

QString formatNumber(double value, int decimals) {
    // A negative count is taken as 0. Example: 2.5 with 2 decimals gives "2.50", then "2,50"; 'f'
    // writes no grouping, so the only point is the decimal one.
    QString text = QString::number(value, 'f', decimals < 0 ? 0 : decimals);
    text.replace(QLatin1Char('.'), QLatin1Char(','));
    return text;
}

double parseNumber(const QString& text, bool* ok) {
    QString t = text.trimmed();
    // After this, "2,5" and "2.5" both read 2.5, while "1,234.5" has two points and is refused
    // with ok false and 0.0.
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    // Exactly one decimal separator at most; QString::toDouble would also take "1e5" and "inf".
    static const QRegularExpression pattern(QStringLiteral("^[+-]?(\\d+(\\.\\d*)?|\\.\\d+)$"));
    if (!pattern.match(t).hasMatch()) {
        if (ok)
            *ok = false;
        return 0.0;
    }
    return t.toDouble(ok);
}

const QCollator& nameCollator() {
    // thread_local gives each thread its own instance, built once on first use.
    thread_local const QCollator collator = [] {
        QCollator c(QLocale(QLocale::German, QLocale::Germany));
        c.setCaseSensitivity(Qt::CaseSensitive);
        c.setNumericMode(false);
        c.setIgnorePunctuation(false);
        return c;
    }();
    return collator;
}

int compareNames(const QString& a, const QString& b) {
    return nameCollator().compare(a, b);
}

QCollatorSortKey nameSortKey(const QString& name) {
    return nameCollator().sortKey(name);
}

} // namespace GermanFormat
