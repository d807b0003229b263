/*
 * Reads "/file:" and "/new" in two passes: the last "/file:" naming an existing file is kept, and
 * any "/new" then clears it.
 */
#include "courseapp/core/command_line.h"

#include <QFileInfo>

namespace {

QString OhneAnfuehrungszeichen(const QString& aPfad) {
    // A path is unquoted only when quotes stand at both ends; a lone '"' is left as it is.
    if (aPfad.size() >= 2 && aPfad.startsWith(QLatin1Char('"')) && aPfad.endsWith(QLatin1Char('"')))
        return aPfad.mid(1, aPfad.size() - 2);
    return aPfad;
}

} // namespace

TKommandozeile KommandozeileLesen(const QStringList& aArgumente) {
    TKommandozeile ergebnis;
    const QString datei = QStringLiteral("/file:");
    for (const QString& argument : aArgumente) {
        if (!argument.startsWith(datei))
            continue;
        const QString pfad = OhneAnfuehrungszeichen(argument.mid(datei.size()));
        if (!pfad.isEmpty() && QFileInfo(pfad).isFile())
            ergebnis.Datei = pfad;
    }
    // The second pass makes "/new" win wherever it stands: "/new /file:x" still ends with no file.
    for (const QString& argument : aArgumente) {
        if (argument.startsWith(QStringLiteral("/new"))) {
            ergebnis.Neu = true;
            ergebnis.Datei.clear();
            break;
        }
    }
    return ergebnis;
}
