#include "foundation/users/rights_files.h"

#include "foundation/core/error.h"
#include "foundation/files/size_cap.h"

#include <QFile>

QByteArray RechtedateiLesen(const QString& aDatei) {
    QFile datei(aDatei);
    if (!datei.open(QIODevice::ReadOnly))
        throw Fehler(QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden.").arg(aDatei));
    DateigroessePruefen(aDatei, datei.size(), RechtedateiHoechstgroesse);
    QByteArray text = datei.readAll();
    if (datei.error() != QFileDevice::NoError)
        throw Fehler(QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden.").arg(aDatei));
    return text;
}

QString RechtedateiFehlerText(const QString& aDatei, const QString& aGrund) {
    return QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden: ").arg(aDatei) + aGrund;
}
