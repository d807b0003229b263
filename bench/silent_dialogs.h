/*
 * Stands in for the program's dialog facility while benchmarks run: each message box is counted
 * and answered without being shown, and every other request comes back declined or empty.
 */
#pragma once

#include "foundation/core/dialogs.h"

// Answers every box with its first button and counts them (benchmarks show no
// boxes).
class StilleDialoge final : public DialogFacility {
public:
    int message(MessageKind, const QString&, MessageButtons buttons, const QString&) override {
        ++anzahl;
        if (buttons & mbOK)
            return mrOk;
        // OK wins when offered, Yes next; a box offering neither is answered Cancel.
        return buttons & mbYes ? mrYes : mrCancel;
    }
    bool input(const QString&, const QString&, QString&) override { return false; }
    bool password(const QString&, const QString&, QString&) override { return false; }
    QString openFile(const FileDialogRequest&) override { return {}; }
    QString saveFile(const FileDialogRequest&) override { return {}; }
    QString chooseFolder(const QString&, const QString&) override { return {}; }
    bool chooseColor(TColor&) override { return false; }
    int anzahl = 0;
};
