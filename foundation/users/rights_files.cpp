#include "foundation/users/rights_files.h"

#include "foundation/core/error.h"
#include "foundation/files/size_cap.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

[[noreturn]] void nichtLesbar(const QString& aDatei) {
    throw Fehler(QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden.").arg(aDatei));
}

// The length of the valid UTF-8 sequence at p, 0 when there is none (a stray
// continuation byte, a cut or overlong sequence, an encoded surrogate, a value above
// U+10FFFF).
qsizetype utf8Laenge(const unsigned char* p, const unsigned char* end) {
    const unsigned char c = *p;
    if (c < 0x80)
        return 1;
    qsizetype laenge = 0;
    unsigned char min = 0x80, max = 0xBF; // the range of the second byte
    if (c >= 0xC2 && c <= 0xDF) {
        laenge = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        laenge = 3;
        if (c == 0xE0)
            min = 0xA0;
        else if (c == 0xED)
            max = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        laenge = 4;
        if (c == 0xF0)
            min = 0x90;
        else if (c == 0xF4)
            max = 0x8F;
    } else {
        return 0;
    }
    if (end - p < laenge || p[1] < min || p[1] > max)
        return 0;
    for (qsizetype i = 2; i < laenge; ++i) {
        if ((p[i] & 0xC0) != 0x80)
            return 0;
    }
    return laenge;
}

// Where the text stops being UTF-8, told as the JSON reader tells its places.
void utf8Pruefen(const QByteArray& aText) {
    if (aText.isValidUtf8())
        return;
    const auto* p = reinterpret_cast<const unsigned char*>(aText.constData());
    const auto* end = p + aText.size();
    int zeile = 1;
    int spalte = 1;
    while (p < end) {
        const qsizetype laenge = utf8Laenge(p, end);
        if (laenge == 0)
            break;
        if (*p == '\n') {
            ++zeile;
            spalte = 1;
        } else {
            ++spalte;
        }
        p += laenge;
    }
    throw Fehler(QStringLiteral("Die JSON-Daten sind ungültig (Zeile %1, Spalte %2): ein Zeichen, das nicht in "
                                "UTF-8 kodiert ist.")
                     .arg(zeile)
                     .arg(spalte));
}

} // namespace

QByteArray RechtedateiLesen(const QString& aDatei) {
    // Opened without waiting: a named pipe would otherwise hold the start until some
    // program writes into it. What is opened is checked, not the name.
    const int fd = ::open(QFile::encodeName(aDatei).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        nichtLesbar(aDatei);
    QFile datei;
    if (!datei.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        nichtLesbar(aDatei);
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        nichtLesbar(aDatei);
    if (!S_ISREG(info.st_mode))
        throw Fehler(
            QStringLiteral("Die Datei \"%1\" ist keine gewöhnliche Datei und wird nicht gelesen.").arg(aDatei));
    DateigroessePruefen(aDatei, qint64(info.st_size), RechtedateiHoechstgroesse);
    // A file that grew since it was looked at is still read no further than the cap.
    QByteArray text = datei.read(RechtedateiHoechstgroesse + 1);
    if (datei.error() != QFileDevice::NoError)
        nichtLesbar(aDatei);
    DateigroessePruefen(aDatei, text.size(), RechtedateiHoechstgroesse);
    return text;
}

JsonValue RechtedateiParsen(const QByteArray& aText) {
    // The reader names a fault of the form itself; what it lets pass in a string is
    // checked after it.
    JsonValue wurzel = JsonValue::parse(aText);
    utf8Pruefen(aText);
    return wurzel;
}

QString RechtedateiFehlerText(const QString& aDatei, const QString& aGrund) {
    return QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden: ").arg(aDatei) + aGrund;
}
