/*
 * Asks the questions that come when a window with changes closes. JahrgangSchliessenErlaubt first
 * asks JahrgangUngespeichert, then picks the read-only or the normal question through IstNurLesen,
 * and saves through JahrgangSpeichern or SicherungskopieSpeichern. FensterAenderungenFrage only
 * builds the box and returns its answer to the tool window.
 */
#include "courseapp/core/year_group_close.h"

#include "courseapp/core/year_group_change_watch.h"
#include "courseapp/core/year_group_commands.h"
#include "foundation/core/dialogs.h"

QString NurLesenAenderungenText() {
    return QStringLiteral("Der Jahrgang ist nur zum Lesen geöffnet: Ihre Änderungen können nicht in seiner Datei "
                          "gespeichert werden und gehen beim Schließen des Programms verloren.\r\nBehalten können Sie "
                          "sie nur, indem Sie den Jahrgang mit „Sicherungskopie“ als neue Datei speichern.");
}

bool JahrgangSchliessenErlaubt() {
    if (!JahrgangUngespeichert())
        return true;
    // The argument false tests the right without IstNurLesen's own warning box.
    if (IstNurLesen(false)) {
        const int antwort = MessageDlg(NurLesenAenderungenText() +
                                           QStringLiteral("\r\n\r\nJetzt eine Sicherungskopie als neue Datei speichern?"
                                                          "\r\n(„Nein“ schließt ohne zu speichern, „Abbrechen“ führt "
                                                          "zurück.)"),
                                       MessageKind::Confirmation, mbYesNoCancel);
        if (antwort == mrYes)
            return SicherungskopieSpeichern(false);
        return antwort == mrNo;
    }
    const int antwort = MessageDlg(QStringLiteral("Daten speichern?"), MessageKind::Confirmation, mbYesNoCancel);
    if (antwort != mrYes)
        return antwort == mrNo;
    JahrgangSpeichern(false);
    // JahrgangSpeichern returns nothing, so the state is checked again. A save refused for a
    // password, a cancelled dialog or a failed write leaves changes behind, and the window stays
    // open.
    return !JahrgangUngespeichert();
}

int FensterAenderungenFrage(const QString& aFrage) {
    // In the read-only case aFrage is replaced by the fixed text and is not shown at all.
    if (!IstNurLesen(false))
        return MessageDlg(aFrage, MessageKind::Confirmation, mbYesNoCancel);
    return MessageDlg(NurLesenAenderungenText() +
                          QStringLiteral("\r\n\r\nÄnderungen in den geöffneten Jahrgang übernehmen?\r\n(„Ja“ übernimmt "
                                         "sie nur bis zum Schließen des Programms; „Nein“ verwirft sie, „Abbrechen“ "
                                         "führt zurück in das Fenster.)"),
                      MessageKind::Confirmation, mbYesNoCancel);
}
