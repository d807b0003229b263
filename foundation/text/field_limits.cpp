/*
 * Judges a value against a TFeldGrenzen in two stages. FeldEingabeFehler covers what can be
 * refused while typing: code page, digits, lines, width and a number's sign. FeldWertFehler adds
 * what is judged only when the value is taken: range, list entries, required, key blanks, exact
 * digits and birth date. The builder functions return modified copies, so a description is
 * assembled by chaining, e.g. Zahl(...).MitAuswahl(...).Benannt(...). Each check returns the
 * message, or an empty text when the value is accepted.
 */
#include "foundation/text/field_limits.h"

#include "foundation/core/clock.h"
#include "foundation/text/ansi_codec.h"
#include "foundation/text/typed_date.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

// A character of Windows-1252 encodes to its own byte; '?' only from '?' itself.
bool AnsiHaelt(QChar c) {
    // encodeChar returns '?' for a character it cannot map, so a '?' result is ambiguous; a
    // literal '?' is counted as held to tell the two apart.
    return c == QLatin1Char('?') || Ansi::encodeChar(c) != '?';
}

bool NurZiffernIn(const QString& aText) {
    for (const QChar c : aText) {
        // Only ASCII 0 to 9 pass; an empty text passes as well.
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

// A whole number as typed: digits with an optional leading minus.
bool GanzzahlText(const QString& aText, int& aWert) {
    const QString t = aText.trimmed();
    // "-" is refused on its own because mid(1) leaves an empty text, which NurZiffernIn accepts;
    // "+5" is refused, and toInt's ok refuses overflow such as "99999999999".
    if (t.isEmpty() || !NurZiffernIn(t.startsWith(QLatin1Char('-')) ? t.mid(1) : t) || t == QLatin1String("-"))
        return false;
    bool ok = false;
    aWert = t.toInt(&ok);
    return ok;
}

QString ZuLang(const TFeldGrenzen& aFeld) {
    return QStringLiteral("Im Feld \"%1\" sind höchstens %2 Zeichen möglich.").arg(aFeld.Name).arg(aFeld.Breite);
}

// What the value rules beyond width, code page and range refuse; empty when none.
QString WertRegelFehler(const TFeldGrenzen& aFeld, const QString& aText) {
    // Checked before the empty test, so a blank-only key " " is refused as well.
    if (aFeld.Schluessel && aText != aText.trimmed())
        return QStringLiteral("Im Feld \"%1\" sind Leerzeichen am Anfang oder Ende nicht möglich.").arg(aFeld.Name);
    // An empty value passes the remaining rules; whether it may stay empty is decided by Pflicht
    // in FeldWertFehler.
    if (aText.isEmpty())
        return QString();
    // With GenauZiffern 5, "0123" is refused and "01234" is accepted.
    if (aFeld.GenauZiffern > 0 && (aText.size() != aFeld.GenauZiffern || !NurZiffernIn(aText)))
        return QStringLiteral("Im Feld \"%1\" sind nur genau %2 Ziffern möglich.")
            .arg(aFeld.Name)
            .arg(aFeld.GenauZiffern);
    if (aFeld.Geburtsdatum) {
        // Only the form the birth-date fields write, so the windows read it back alike.
        static const QRegularExpression form(QStringLiteral("^\\d{2}\\.\\d{2}\\.\\d{4}$"));
        // "1.2.2010" does not match the strict form, gives an invalid date and is answered with
        // FeldDatumFehler.
        const QDate datum =
            form.match(aText).hasMatch() ? QDate::fromString(aText, QStringLiteral("dd.MM.yyyy")) : QDate();
        const QDate heute = Clock::instance().today();
        if (datum.isValid() && datum > heute)
            return GetipptesDatumFehler(aText, aFeld.Name, GeburtsdatumZweck(), heute);
        // The date must also be the one GetipptesDatum reads from the same text for the birth-date
        // purpose.
        if (!datum.isValid() || GetipptesDatum(aText, GeburtsdatumZweck(), heute) != datum)
            return FeldDatumFehler(aFeld.Name, aText);
    }
    return QString();
}

} // namespace

TFeldGrenzen TFeldGrenzen::Text(const QString& aName, int aBreite, TFeldZeichen aZeichen) {
    TFeldGrenzen f;
    f.Name = aName;
    f.Breite = aBreite;
    f.Zeichen = aZeichen;
    return f;
}

TFeldGrenzen TFeldGrenzen::Ziffern(const QString& aName, int aBreite) {
    // Forcing Ansi costs nothing here, since the digits 0 to 9 are in the code page.
    TFeldGrenzen f = Text(aName, aBreite, TFeldZeichen::Ansi);
    f.NurZiffern = true;
    return f;
}

// Breite and Zeichen stay at their defaults; the number branches return before width and code page
// are checked.
TFeldGrenzen TFeldGrenzen::Zahl(const QString& aName, int aMin, int aMax) {
    TFeldGrenzen f;
    f.Name = aName;
    f.IstZahl = true;
    f.Pflicht = true;
    f.Min = aMin;
    f.Max = aMax;
    return f;
}

TFeldGrenzen TFeldGrenzen::Zeilentext(const QString& aName, int aZeilen, int aBreite, TFeldZeichen aZeichen) {
    TFeldGrenzen f = Text(aName, aBreite, aZeichen);
    f.Zeilen = aZeilen;
    return f;
}

TFeldGrenzen TFeldGrenzen::Pflichtfeld() const {
    TFeldGrenzen f = *this;
    f.Pflicht = true;
    return f;
}

TFeldGrenzen TFeldGrenzen::MitAuswahl(int aMin, int aMax) const {
    TFeldGrenzen f = *this;
    f.Auswahl = true;
    f.AuswahlMin = aMin;
    f.AuswahlMax = aMax;
    return f;
}

TFeldGrenzen TFeldGrenzen::MitAuswahl(int aMin, int (*aMaxJetzt)()) const {
    // The maximum is read once for AuswahlMax, and the function is kept so that FeldWertFehler
    // reads it again at each check.
    TFeldGrenzen f = MitAuswahl(aMin, aMaxJetzt());
    f.AuswahlMaxJetzt = aMaxJetzt;
    return f;
}

TFeldGrenzen TFeldGrenzen::Benannt(const QString& aName) const {
    TFeldGrenzen f = *this;
    f.Name = aName;
    return f;
}

QString ErstesFremdesZeichen(const QString& aText, TFeldZeichen aZeichen) {
    if (aZeichen == TFeldZeichen::Unicode)
        return QString();
    for (qsizetype i = 0; i < aText.size(); ++i) {
        const QChar c = aText.at(i);
        if (c.isHighSurrogate() && i + 1 < aText.size() && aText.at(i + 1).isLowSurrogate())
            return aText.mid(i, 2);
        if (!AnsiHaelt(c))
            return QString(c);
    }
    return QString();
}

QString FeldZeichenFehler(const TFeldGrenzen& aFeld, const QString& aText) {
    if (const QString fremd = ErstesFremdesZeichen(aText, aFeld.Zeichen); !fremd.isEmpty())
        return QStringLiteral("Das Zeichen \"%1\" kann im Feld \"%2\" nicht gespeichert werden.")
            .arg(fremd, aFeld.Name);
    return QString();
}

QString FeldEingabeFehler(const TFeldGrenzen& aFeld, const QString& aText) {
    if (aFeld.IstZahl) {
        // A minus alone starts a negative number.
        if (aText.isEmpty() || (aFeld.Min < 0 && aText == QLatin1String("-")))
            return QString();
        int wert = 0;
        if (!GanzzahlText(aText, wert) || (wert < 0 && aFeld.Min >= 0))
            return FeldBereichFehler(aFeld);
        return QString();
    }
    if (const QString fehler = FeldZeichenFehler(aFeld, aText); !fehler.isEmpty())
        return fehler;
    if (aFeld.NurZiffern && !NurZiffernIn(aText))
        return QStringLiteral("Im Feld \"%1\" sind nur Ziffern möglich.").arg(aFeld.Name);
    if (aFeld.Zeilen > 0) {
        const QStringList zeilen =
            QString(aText).replace(QLatin1String("\r\n"), QLatin1String("\n")).split(QLatin1Char('\n'));
        if (zeilen.size() > aFeld.Zeilen)
            return QStringLiteral("Im Feld \"%1\" sind höchstens %2 Zeilen möglich.").arg(aFeld.Name).arg(aFeld.Zeilen);
        for (const QString& z : zeilen) {
            if (aFeld.Breite > 0 && z.size() > aFeld.Breite)
                return QStringLiteral("Im Feld \"%1\" sind höchstens %2 Zeichen je Zeile möglich.")
                    .arg(aFeld.Name)
                    .arg(aFeld.Breite);
        }
        return QString();
    }
    // Counts UTF-16 units, so a surrogate pair uses two of the width.
    if (aFeld.Breite > 0 && aText.size() > aFeld.Breite)
        return ZuLang(aFeld);
    return QString();
}

QString FeldWertFehler(const TFeldGrenzen& aFeld, const QString& aText) {
    if (const QString fehler = FeldEingabeFehler(aFeld, aText); !fehler.isEmpty())
        return fehler;
    if (aFeld.IstZahl) {
        int wert = 0;
        // An empty text or "-" fails GanzzahlText here and gets the range message, not
        // FeldLeerFehler; Pflicht is not consulted for numbers.
        if (!GanzzahlText(aText, wert) || wert < aFeld.Min || wert > aFeld.Max)
            return FeldBereichFehler(aFeld);
        // When AuswahlMaxJetzt is set, it takes precedence over AuswahlMax.
        const int hoechste = aFeld.AuswahlMaxJetzt ? aFeld.AuswahlMaxJetzt() : aFeld.AuswahlMax;
        if (aFeld.Auswahl && (wert < aFeld.AuswahlMin || wert > hoechste))
            return QStringLiteral("Im Feld \"%1\" sind nur die Werte %2 bis %3 möglich.")
                .arg(aFeld.Name)
                .arg(aFeld.AuswahlMin)
                .arg(hoechste);
        return QString();
    }
    // A value of blanks only counts as empty.
    if (aFeld.Pflicht && aText.trimmed().isEmpty())
        return FeldLeerFehler(aFeld);
    return WertRegelFehler(aFeld, aText);
}

bool WertUebernommen(const QString& aText, const QString& aGespeichert) {
    // An empty value never counts as carried along, so a required field left empty is still
    // refused.
    return aText == aGespeichert && !aText.isEmpty();
}

QString FeldAenderungFehler(const TFeldGrenzen& aFeld, const QString& aText, const QString& aGespeichert) {
    // A letter the record cannot keep was never stored in it (an import put it in
    // memory): named even when carried along.
    if (WertUebernommen(aText, aGespeichert))
        return FeldZeichenFehler(aFeld, aText);
    return FeldWertFehler(aFeld, aText);
}

QString FeldLeerFehler(const TFeldGrenzen& aFeld) {
    return QStringLiteral("Bitte das Feld \"%1\" ausfüllen.").arg(aFeld.Name);
}

QString FeldBereichFehler(const TFeldGrenzen& aFeld) {
    return QStringLiteral("Im Feld \"%1\" sind nur Zahlen von %2 bis %3 möglich.")
        .arg(aFeld.Name)
        .arg(aFeld.Min)
        .arg(aFeld.Max);
}
