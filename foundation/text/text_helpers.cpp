/*
 * Small routines for lines and fields: picking one delimited field, splitting a text with optional
 * quote grouping, trimming, quoting, and turning every kind of line break into a single line feed.
 * Each function stands alone, except that TextZerlegen trims its parts through TextBeschneiden.
 */
#include "foundation/text/text_helpers.h"

QString FeldAusZeile(int aNr, const QString& aTrenner, const QString& aZeile) {
    if (aZeile.isEmpty() || aNr < 1)
        return {};
    QString field;
    // With no delimiter the whole line is the only field, so any aNr other than 1 is missing.
    if (aTrenner.isEmpty()) {
        if (aNr != 1)
            return {};
        field = aZeile;
    } else {
        // The line gets a closing delimiter, so the last field ends like the others.
        const QString line = aZeile + aTrenner;
        qsizetype start = 0;
        // Each pass ends field n at the next delimiter, and start then skips the whole delimiter,
        // so delimiters of several characters work. Example: aNr 2, delimiter ";" and line a;"b";c
        // give "b" between the first and second delimiter, and the quotes come off below.
        for (int n = 1;; ++n) {
            const qsizetype end = line.indexOf(aTrenner, start);
            if (end < 0)
                return {};
            if (n == aNr) {
                field = line.mid(start, end - start);
                break;
            }
            start = end + aTrenner.size();
        }
    }
    // The two quotes are removed independently, so a field that only starts with a quote still
    // loses it.
    if (field.startsWith(QLatin1Char('"')))
        field.remove(0, 1);
    if (field.endsWith(QLatin1Char('"')))
        field.chop(1);
    return field;
}

void TextZerlegen(QStringList& aListe, const QString& aText, QChar aTrenner, bool aQuotes, bool aTrimmen) {
    aListe.clear();
    QString part;
    bool inside = false;
    for (const QChar c : aText) {
        // A single quote and a double quote toggle the same state, so 'x" counts as one closed
        // pair.
        if (aQuotes && (c == QLatin1Char('"') || c == QLatin1Char('\''))) {
            inside = !inside;
            continue;
        }
        if (c == aTrenner && !inside) {
            aListe.append(aTrimmen ? TextBeschneiden(part) : part);
            part.clear();
            continue;
        }
        part.append(c);
    }
    // Only the last part is dropped when empty: "a;;b;" gives a, an empty part and b. The test is
    // on the untrimmed part, so a last part made only of blanks is kept and becomes empty after
    // trimming.
    if (!part.isEmpty())
        aListe.append(aTrimmen ? TextBeschneiden(part) : part);
}

QString ZahlOhneNull(int aZahl) {
    return aZahl == 0 ? QString() : QString::number(aZahl);
}

QString TextBeschneiden(const QString& aText) {
    qsizetype begin = 0;
    qsizetype end = aText.size();
    while (begin < end && aText.at(begin).unicode() <= 0x20)
        ++begin;
    while (end > begin && aText.at(end - 1).unicode() <= 0x20)
        --end;
    return aText.mid(begin, end - begin);
}

QString InAnfuehrungszeichen(const QString& aText) {
    return QLatin1Char('"') + aText + QLatin1Char('"');
}

QString ZeilenumbruecheVereinheitlichen(const QString& aText) {
    // Without any CR, every break is already a single LF, so the text is returned unchanged.
    if (!aText.contains(QLatin1Char('\r')))
        return aText;
    QString t;
    t.reserve(aText.size());
    for (qsizetype i = 0; i < aText.size(); ++i) {
        const QChar c = aText.at(i);
        if (c != u'\r' && c != u'\n') {
            t += c;
            continue;
        }
        t += QLatin1Char('\n');
        // Only the opposite character joins a break: "a\r\n\r\nb" gives two breaks, and LF LF
        // stays two breaks.
        const QChar partner = c == u'\r' ? u'\n' : u'\r';
        if (i + 1 < aText.size() && aText.at(i + 1) == partner)
            ++i;
    }
    return t;
}
