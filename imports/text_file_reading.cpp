#include "imports/text_file_reading.h"

#include "foundation/core/error.h"
#include "foundation/files/ini_helpers.h"
#include "foundation/text/ansi_codec.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

QString Unquoted(QString aText) {
    if (aText.startsWith(QLatin1Char('"')))
        aText.remove(0, 1);
    if (aText.endsWith(QLatin1Char('"')))
        aText.chop(1);
    return aText;
}

} // namespace

QStringList ImportTextZeilen(const QByteArray& aBytes, const QString& aName) {
    if (aBytes.contains('\0'))
        throw Fehler(QStringLiteral("Die Datei „%1“ ist keine Textdatei im ANSI- oder UTF-8-Format.").arg(aName));
    const int start = HatUtf8Bom(aBytes) ? 3 : 0;
    const QString text = IstGueltigesUtf8(aBytes, start)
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
        if (c == QLatin1Char('\r') && i + 1 < laenge && text.at(i + 1) == QLatin1Char('\n'))
            ++i;
        anfang = i + 1;
    }
    if (anfang < laenge)
        zeilen.append(text.mid(anfang));
    return zeilen;
}

QStringList ImportdateiZeilenLesen(const QString& aDatei) {
    QFile datei(aDatei);
    if (!datei.exists())
        return {};
    const QString name = QFileInfo(aDatei).fileName();
    if (datei.size() > ImportDateiHoechstgroesse)
        throw Fehler(QStringLiteral("Die Datei „%1“ ist zu groß (höchstens 16 MB).").arg(name));
    if (!datei.open(QIODevice::ReadOnly))
        throw Fehler(QStringLiteral("Die Datei „%1“ kann nicht gelesen werden.").arg(name));
    const QByteArray bytes = datei.read(ImportDateiHoechstgroesse + 1);
    if (bytes.size() > ImportDateiHoechstgroesse)
        throw Fehler(QStringLiteral("Die Datei „%1“ ist zu groß (höchstens 16 MB).").arg(name));
    return ImportTextZeilen(bytes, name);
}

QStringList TextFelderTrennen(const QString& aTrennzeichen, const QString& aZeile, bool aKopfModus) {
    if (aZeile.isEmpty())
        return {};
    QStringList felder = aTrennzeichen.isEmpty() ? QStringList{aZeile} : aZeile.split(aTrennzeichen);
    for (int i = 0; i < felder.size(); ++i) {
        QString& feld = felder[i];
        if (feld.isEmpty()) {
            if (aKopfModus && i > 0)
                feld = QStringLiteral("F%1").arg(i + 1);
            continue;
        }
        feld = Unquoted(feld);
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
        if (!kopf.last().isEmpty())
            letzte = n;
    }
    return kopf.mid(0, letzte + 1);
}
