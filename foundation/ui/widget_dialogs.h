/*
 * Declares the Qt widget implementation of each DialogFacility call. On cancel the methods return
 * false, an empty string or a cancel result, and otherwise write the user's choice back through
 * their reference arguments.
 */
#pragma once

#include "foundation/core/dialogs.h"

// The dialog facility with real Qt widgets; installed by each program's start-up.
class WidgetDialogs final : public DialogFacility {
public:
    int message(MessageKind kind, const QString& text, MessageButtons buttons, const QString& caption) override;
    bool input(const QString& caption, const QString& prompt, QString& value) override;
    bool password(const QString& caption, const QString& prompt, QString& value) override;
    QString openFile(const FileDialogRequest& request) override;
    QString saveFile(const FileDialogRequest& request) override;
    QString chooseFolder(const QString& caption, const QString& folder) override;
    bool chooseColor(TColor& color) override;
    bool print(PrintRequest& request) override;
    bool pageSetup(QPageLayout& layout) override;
};
