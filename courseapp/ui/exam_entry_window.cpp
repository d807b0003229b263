#include "courseapp/ui/exam_entry_window.h"

#include "foundation/core/dialogs.h"

bool TPrEintragFenster::SpeichernKlick() {
    if (MessageDlg(QStringLiteral("Daten werden gespeichert."), MessageKind::Information, mbOKCancel) != mrOk)
        return false;
    Speichern();
    NeuLaden();
    return true;
}

bool TPrEintragFenster::SchliessenErlaubt() {
    if (!FGeaendert)
        return true;
    switch (MessageDlg(QStringLiteral("Änderungen speichern?"), MessageKind::Confirmation, mbYesNoCancel)) {
    case mrYes:
        Speichern();
        return true;
    case mrNo:
        return true;
    default:
        return false;
    }
}
