/*
 * Size checks that throw Fehler before an oversized file or archive member is read. The limit in
 * the message is whole MiB by integer division.
 */
#include "foundation/files/size_cap.h"

#include "foundation/core/error.h"

#include <QFileInfo>

void DateigroessePruefen(const QString& aDatei, qint64 aGroesse, qint64 aGrenze) {
    // A size equal to the limit passes. With aGrenze 1572864 (1.5 MiB) the message says "1 MB".
    if (aGroesse > aGrenze)
        throw Fehler(QStringLiteral("Die Datei \"%1\" ist größer als %2 MB und wird nicht gelesen.")
                         .arg(aDatei)
                         .arg(aGrenze / (1024 * 1024)));
}

void DateigroessePruefen(const QString& aDatei, qint64 aGrenze) {
    const QFileInfo info(aDatei);
    if (info.isFile())
        DateigroessePruefen(aDatei, info.size(), aGrenze);
}

// aMitglied and aArchiv go into one arg call, so a "%2" inside the member name is not replaced.
void MitgliedgroessePruefen(const QString& aMitglied, const QString& aArchiv, qint64 aGroesse, qint64 aGrenze) {
    if (aGroesse > aGrenze)
        throw Fehler(QStringLiteral("Die Datei \"%1\" in \"%2\" ist größer als %3 MB und wird nicht gelesen.")
                         .arg(aMitglied, aArchiv)
                         .arg(aGrenze / (1024 * 1024)));
}
