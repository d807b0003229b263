/*
 * Error boxes and typed yes-questions, both sent through the installed DialogFacility; a question
 * is answered by typing a word into an input box.
 */
#include "foundation/core/confirmations.h"

#include "foundation/core/dialogs.h"

namespace {

// The upper-cased answer; cancel leaves the preset.
QString antwort(const QString& aFrage) {
    // The preset stays when the box is cancelled, and the default cancelling facility never
    // changes it, so without windows every question ends as no.
    QString value = QStringLiteral("nein");
    DialogFacility::instance().input(QStringLiteral("Warnung"), aFrage, value);
    // Upper-casing lets "ja" or "Immer" count as well.
    return value.toUpper();
}

} // namespace

void FehlerMeldung(const QString& aText) {
    DialogFacility::instance().message(MessageKind::Error, aText, mbOK);
}

bool SicherheitsabfrageJa(const QString& aFrage) {
    return antwort(aFrage) == QLatin1String("JA");
}

int SicherheitsabfrageJaImmer(const QString& aFrage) {
    const QString a = antwort(aFrage);
    if (a == QLatin1String("IMMER"))
        return mrAll;
    if (a == QLatin1String("JA"))
        return mrYes;
    return mrCancel;
}
