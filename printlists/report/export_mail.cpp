#include "foundation/core/error.h"
#include "foundation/core/shell.h"
#include "foundation/files/paths.h"
#include "printlists/report/exports.h"

#include <QDir>

namespace report {

QString BerichtDateiname(const QString& aName) {
    QString name;
    for (const QChar c : aName.trimmed()) {
        const bool erlaubt = c.isLetterOrNumber() || QStringLiteral(" -_.,()").contains(c);
        name += erlaubt ? c : QLatin1Char('_');
    }
    name = name.left(100).trimmed();
    while (name.startsWith(QLatin1Char('.')))
        name.remove(0, 1);
    return name.isEmpty() ? QStringLiteral("Bericht") : name;
}

QString EMailOrdner() {
    if (PfadLokal.isEmpty())
        throw Fehler(QStringLiteral("Der Ordner für E-Mail-Anhänge ist nicht bekannt."));
    return PfadLokal + QStringLiteral("/Mail");
}

QStringList PerEMailSenden(ExportArt aArt, const PreparedReport& aBericht, const QString& aName) {
    const QString ordner = EMailOrdner();
    if (!QDir().mkpath(ordner))
        throw Fehler(QStringLiteral("Der Ordner \"%1\" kann nicht angelegt werden.").arg(ordner));
    const QString datei =
        ordner + QLatin1Char('/') + BerichtDateiname(aName) + QLatin1Char('.') + ExportFormatVon(aArt).endung;
    Exportieren(aArt, aBericht, datei);
    const QStringList dateien = ExportDateien(aArt, datei, aBericht.pageCount());
    QStringList argumente;
    for (const QString& d : dateien)
        argumente << QStringLiteral("--attach") << d;
    if (!Shell::instance().start(QStringLiteral("xdg-email"), argumente))
        throw Fehler(QStringLiteral("Es wurde kein E-Mail-Programm gefunden (xdg-email). Der Bericht wurde "
                                    "als \"%1\" gespeichert und kann von Hand angehängt werden.")
                         .arg(datei));
    return dateien;
}

} // namespace report
