#include "foundation/text/typed_date.h"

#include <QRegularExpression>

#include <optional>

namespace {

// Days from aDatum to the span aVon..aBis, 0 inside it.
qint64 Abstand(const QDate& aDatum, const QDate& aVon, const QDate& aBis) {
    if (aDatum < aVon)
        return aVon.toJulianDay() - aDatum.toJulianDay();
    if (aDatum > aBis)
        return aDatum.toJulianDay() - aBis.toJulianDay();
    return 0;
}

// The century of a two-digit year: the dates of that day and month in the century of
// the reference year and the ones before and after it, the one the purpose wants.
QDate ZweistelligesJahr(int aTag, int aMonat, int aJahr, const TDatumsZweck& aZweck, const QDate& aHeute) {
    const bool schuljahr = aZweck.Zweck == TDatumsZweck::Art::Planungstag && aZweck.SchuljahrVon.isValid() &&
                           aZweck.SchuljahrBis.isValid() && aZweck.SchuljahrVon <= aZweck.SchuljahrBis;
    const QDate von = schuljahr ? aZweck.SchuljahrVon : aHeute;
    const QDate bis = schuljahr ? aZweck.SchuljahrBis : aHeute;
    const int jahrhundert = von.year() / 100 * 100;
    std::optional<QDate> beste;
    for (const int basis : {jahrhundert - 100, jahrhundert, jahrhundert + 100}) {
        const QDate kandidat(basis + aJahr, aMonat, aTag);
        if (!kandidat.isValid())
            continue;
        if (aZweck.Zweck == TDatumsZweck::Art::Geburtsdatum) {
            // The latest such date that is not in the future.
            if (kandidat <= aHeute)
                beste = kandidat;
        } else if (!beste || Abstand(kandidat, von, bis) <= Abstand(*beste, von, bis)) {
            // The nearest; of two as near, the later one, since plans look ahead.
            beste = kandidat;
        }
    }
    return beste.value_or(QDate());
}

} // namespace

TDatumsZweck GeburtsdatumZweck() {
    TDatumsZweck z;
    z.Zweck = TDatumsZweck::Art::Geburtsdatum;
    z.Fruehestes = QDate(1800, 1, 1);
    return z;
}

TDatumsZweck PlanungstagZweck(const QDate& aVon, const QDate& aBis) {
    TDatumsZweck z;
    z.Zweck = TDatumsZweck::Art::Planungstag;
    z.SchuljahrVon = aVon;
    z.SchuljahrBis = aBis;
    return z;
}

namespace {

enum class TDatumsBefund { Gilt, KeinDatum, Zukunft };

QDate DatumLesen(const QString& aText, const TDatumsZweck& aZweck, const QDate& aHeute, TDatumsBefund& aBefund) {
    static const QRegularExpression mitTrenner(QStringLiteral("^(\\d{1,2})[.,/-](\\d{1,2})[.,/-](\\d{2}|\\d{4})$"));
    static const QRegularExpression ohneTrenner(QStringLiteral("^(\\d{2})(\\d{2})(\\d{2}|\\d{4})$"));
    aBefund = TDatumsBefund::KeinDatum;
    const QString text = aText.trimmed();
    QRegularExpressionMatch treffer = mitTrenner.match(text);
    if (!treffer.hasMatch())
        treffer = ohneTrenner.match(text);
    if (!treffer.hasMatch())
        return {};
    const int tag = treffer.captured(1).toInt();
    const int monat = treffer.captured(2).toInt();
    const QString jahrText = treffer.captured(3);
    const int jahr = jahrText.toInt();
    QDate datum;
    if (jahrText.size() == 2)
        datum = ZweistelligesJahr(tag, monat, jahr, aZweck, aHeute);
    else if (jahr >= 1) // QDate knows no year 0; "0000" is no year a user means
        datum = QDate(jahr, monat, tag);
    if (!datum.isValid())
        return {};
    if (aZweck.Fruehestes.isValid() && datum < aZweck.Fruehestes)
        return {};
    // A birth date after today is refused as typed, never moved into another century.
    if (aZweck.Zweck == TDatumsZweck::Art::Geburtsdatum && datum > aHeute) {
        aBefund = TDatumsBefund::Zukunft;
        return {};
    }
    aBefund = TDatumsBefund::Gilt;
    return datum;
}

} // namespace

QDate GetipptesDatum(const QString& aText, const TDatumsZweck& aZweck, const QDate& aHeute) {
    TDatumsBefund befund;
    return DatumLesen(aText, aZweck, aHeute, befund);
}

QString FeldDatumFehler(const QString& aName, const QString& aText) {
    return QStringLiteral("\"%1\" ist im Feld \"%2\" kein gültiges Datum.\r\nBitte das Datum als TT.MM.JJJJ eingeben.")
        .arg(aText, aName);
}

QString GetipptesDatumFehler(const QString& aText, const QString& aFeldname, const TDatumsZweck& aZweck,
                             const QDate& aHeute) {
    TDatumsBefund befund;
    DatumLesen(aText, aZweck, aHeute, befund);
    switch (befund) {
    case TDatumsBefund::Gilt:
        return {};
    case TDatumsBefund::Zukunft:
        return QStringLiteral(
                   "\"%1\" im Feld \"%2\" liegt in der Zukunft.\r\nEin Geburtsdatum kann nicht in der Zukunft liegen.")
            .arg(aText, aFeldname);
    case TDatumsBefund::KeinDatum:
        break;
    }
    return FeldDatumFehler(aFeldname, aText);
}
