/*
 * Turns a delimited text file into lines and its lines into fields. ImportdateiZeilenLesen checks
 * the size and reads the bytes, and ImportTextZeilen picks UTF-8 or Windows-1252 and splits the
 * lines. RohFelder cuts a line at each delimiter, and the public splitters strip the quotes,
 * either as views or as copies with header-mode names; ImportKopfLesen builds the 1-based header
 * list.
 */
#include "imports/text_file_reading.h"

#include "foundation/core/error.h"
#include "foundation/files/ini_helpers.h"
#include "foundation/text/ansi_codec.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

// Strips at most one quote at each end, each end on its own: "abc" and "abc both give abc, and a
// lone quote gives an empty field.
QStringView Unquoted(QStringView aText) {
    if (aText.startsWith(QLatin1Char('"')))
        aText = aText.mid(1);
    if (aText.endsWith(QLatin1Char('"')))
        aText.chop(1);
    return aText;
}

// The fields between the delimiters as they stand; an empty line has none.
void RohFelder(const QString& aTrennzeichen, const QString& aZeile, std::vector<QStringView>& aFelder) {
    aFelder.clear();
    // An empty line yields no field at all, so TextFelderTrennen returns an empty list for it and
    // TextFeldLesen an empty text.
    if (aZeile.isEmpty())
        return;
    const QStringView zeile(aZeile);
    if (aTrennzeichen.isEmpty()) {
        aFelder.push_back(zeile);
        return;
    }
    qsizetype anfang = 0;
    // The search goes on after the whole delimiter, so "a||b" split at "||" gives a and b. With
    // ";", "a;;b" gives a, an empty field and b, and "a;" gives a and an empty last field.
    for (;;) {
        const qsizetype ende = zeile.indexOf(aTrennzeichen, anfang);
        aFelder.push_back(zeile.mid(anfang, (ende < 0 ? zeile.size() : ende) - anfang));
        if (ende < 0)
            return;
        anfang = ende + aTrennzeichen.size();
    }
}

} // namespace

QStringList ImportTextZeilen(const QByteArray& aBytes, const QString& aName, bool aNurAnsi) {
    if (aBytes.contains('\0'))
        throw Fehler(QStringLiteral("Die Datei „%1“ ist keine Textdatei im ANSI- oder UTF-8-Format.").arg(aName));
    // The mark is skipped only when UTF-8 may be chosen; with aNurAnsi its three bytes are decoded
    // as Windows-1252 text.
    const int start = !aNurAnsi && HatUtf8Bom(aBytes) ? 3 : 0;
    const QString text = !aNurAnsi && IstGueltigesUtf8(aBytes, start)
                             ? QString::fromUtf8(aBytes.constData() + start, aBytes.size() - start)
                             : Ansi::decode(aBytes.constData() + start, aBytes.size() - start);
    QStringList zeilen;
    qsizetype anfang = 0;
    const qsizetype laenge = text.size();
    for (qsizetype i = 0; i < laenge; ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        zeilen.append(text.mid(anfang, i - anfang));
        // CR followed by LF ends a single line, so "a\r\n\r\nb" gives a, an empty line and b; a
        // final line break adds no empty line after it.
        if (c == QLatin1Char('\r') && i + 1 < laenge && text.at(i + 1) == QLatin1Char('\n'))
            ++i;
        anfang = i + 1;
    }
    if (anfang < laenge)
        zeilen.append(text.mid(anfang));
    return zeilen;
}

QStringList ImportdateiZeilenLesen(const QString& aDatei, bool aNurAnsi) {
    QFile datei(aDatei);
    if (!datei.exists())
        return {};
    const QString name = QFileInfo(aDatei).fileName();
    if (datei.size() > ImportDateiHoechstgroesse)
        throw Fehler(QStringLiteral("Die Datei „%1“ ist zu groß (höchstens 8 MB).").arg(name));
    if (!datei.open(QIODevice::ReadOnly))
        throw Fehler(QStringLiteral("Die Datei „%1“ kann nicht gelesen werden.").arg(name));
    // The size was checked above; a file that grew meanwhile is caught here.
    const QByteArray bytes = datei.readAll();
    if (bytes.size() > ImportDateiHoechstgroesse)
        throw Fehler(QStringLiteral("Die Datei „%1“ ist zu groß (höchstens 8 MB).").arg(name));
    return ImportTextZeilen(bytes, name, aNurAnsi);
}

void TextFelderAnsehen(const QString& aTrennzeichen, const QString& aZeile, std::vector<QStringView>& aFelder) {
    RohFelder(aTrennzeichen, aZeile, aFelder);
    for (QStringView& feld : aFelder)
        feld = Unquoted(feld);
}

QStringList TextFelderTrennen(const QString& aTrennzeichen, const QString& aZeile, bool aKopfModus) {
    std::vector<QStringView> roh;
    RohFelder(aTrennzeichen, aZeile, roh);
    QStringList felder;
    felder.reserve(qsizetype(roh.size()));
    for (std::size_t i = 0; i < roh.size(); ++i) {
        // The raw field is tested before its quotes are stripped: in header mode a field written
        // as "" becomes empty rather than F-named, and an empty first field stays empty.
        if (roh[i].isEmpty())
            felder.append(aKopfModus && i > 0 ? QStringLiteral("F%1").arg(i + 1) : QString());
        else
            felder.append(Unquoted(roh[i]).toString());
    }
    return felder;
}

QString TextFeldLesen(int n, const QString& aTrennzeichen, const QString& aZeile, bool aKopfModus) {
    if (n < 1)
        return {};
    const QStringList felder = TextFelderTrennen(aTrennzeichen, aZeile, aKopfModus);
    return n <= felder.size() ? felder.at(n - 1) : QString();
}

QStringList ImportKopfLesen(const QString& aTrennzeichen, const QString& aErsteZeile) {
    const QStringList felder = TextFelderTrennen(aTrennzeichen, aErsteZeile, true);
    QStringList kopf{QString()};
    const int anzahl = std::min(int(felder.size()), ImportKopfHoechstzahl);
    int letzte = 0;
    for (int n = 1; n <= anzahl; ++n) {
        kopf.append(felder.at(n - 1).left(ImportNamenLaenge));
        // Only a non-empty name moves the end. Header mode already named the empty fields from the
        // second on, so trailing empty entries come only from quoted empty fields: Name;"" gives
        // ["", "Name"].
        if (!kopf.last().isEmpty())
            letzte = n;
    }
    return kopf.mid(0, letzte + 1);
}
