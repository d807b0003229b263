/*
 * Shows an input box until the typed text passes FeldWertFehler or the user cancels; each refusal
 * is reported as an error and the box reopens with the text just typed.
 */
#include "foundation/text/field_input_box.h"

#include "foundation/core/dialogs.h"

bool FeldEingabeBox(const QString& aTitel, const QString& aFrage, const TFeldGrenzen& aFeld, QString& aText) {
    DialogFacility& dialoge = DialogFacility::instance();
    // Only this copy is edited, so aText is changed only when a value is accepted.
    QString text = aText;
    while (dialoge.input(aTitel, aFrage, text)) {
        const QString fehler = FeldWertFehler(aFeld, text);
        if (fehler.isEmpty()) {
            aText = text;
            return true;
        }
        dialoge.message(MessageKind::Error, fehler, mbOK);
    }
    return false;
}

bool ZahlEingabeBox(const QString& aTitel, const QString& aFrage, const TFeldGrenzen& aFeld, int aVorgabe, int& aWert) {
    QString text = QString::number(aVorgabe);
    if (!FeldEingabeBox(aTitel, aFrage, aFeld, text))
        return false;
    aWert = text.trimmed().toInt();
    return true;
}
