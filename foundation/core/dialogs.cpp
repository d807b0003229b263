/*
 * Holds the process-wide DialogFacility pointer, which starts at a facility answering every box as
 * cancelled, and the short forms that send message boxes through whichever facility is installed.
 */
#include "foundation/core/dialogs.h"

namespace {

// Answers every box as cancelled; used until a program or test installs its own.
class CancellingDialogs final : public DialogFacility {
public:
    int message(MessageKind, const QString&, MessageButtons buttons, const QString&) override {
        // The answer follows the buttons offered: Cancel if present, else No, else OK; e.g.
        // mbYesNo gives mrNo and mbYes alone gives mrOk.
        if (buttons & mbCancel)
            return mrCancel;
        if (buttons & mbNo)
            return mrNo;
        return mrOk;
    }
    // Returning false leaves the caller's value untouched.
    bool input(const QString&, const QString&, QString&) override { return false; }
    bool password(const QString&, const QString&, QString&) override { return false; }
    QString openFile(const FileDialogRequest&) override { return {}; }
    QString saveFile(const FileDialogRequest&) override { return {}; }
    QString chooseFolder(const QString&, const QString&) override { return {}; }
    bool chooseColor(TColor&) override { return false; }
};

CancellingDialogs g_cancellingDialogs;
DialogFacility* g_currentDialogs = &g_cancellingDialogs;

} // namespace

DialogFacility& DialogFacility::instance() {
    return *g_currentDialogs;
}

void DialogFacility::install(DialogFacility* facility) {
    // nullptr goes back to the cancelling facility, never to a dangling pointer.
    g_currentDialogs = facility ? facility : &g_cancellingDialogs;
}

// The base class declines both, so a facility overriding neither reports cancel.
bool DialogFacility::print(PrintRequest&) {
    return false;
}

bool DialogFacility::pageSetup(QPageLayout&) {
    return false;
}

void ShowMessage(const QString& text) {
    DialogFacility::instance().message(MessageKind::Information, text, mbOK);
}

int MessageDlg(const QString& text, MessageKind kind, MessageButtons buttons) {
    return DialogFacility::instance().message(kind, text, buttons);
}
