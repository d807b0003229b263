#pragma once

#include "foundation/core/dialogs.h"

#include <QList>
#include <QString>

// Answers the dialog facility's boxes in the order a test scripted them and
// records every box shown. A box that no answer was scripted for fails the test.
class ScriptedDialogs final : public DialogFacility {
public:
    struct Answer {
        int result = mrOk; // button pressed; for input boxes mrOk or mrCancel
        QString text;      // text typed, file or folder chosen
        TColor color = clNone;
        PrintRequest print; // the print dialog's choice
        QPageLayout layout; // the page set-up's choice
    };
    struct Shown {
        QString what; // "message", "input", "password", "open", "save", "folder", "color", "print", "pagesetup"
        MessageKind kind = MessageKind::Information;
        QString caption;
        QString text; // message text or prompt
        MessageButtons buttons = 0;
        QString fileName; // the name a file dialog proposed
        QString preset;   // the value an input box was preset with
    };

    ScriptedDialogs() = default;
    ~ScriptedDialogs() override;

    void answer(int result, const QString& text = {});
    void answerText(const QString& text) { answer(mrOk, text); }
    void answerCancel() { answer(mrCancel); }
    void answerColor(TColor color);
    void answerPrint(const PrintRequest& choice);
    void answerPageSetup(const QPageLayout& layout);

    const QList<Shown>& shown() const { return m_shown; }
    // The requests of the open and save dialogs, in order.
    const QList<FileDialogRequest>& fileRequests() const { return m_fileRequests; }
    QStringList shownTexts() const;
    // The texts of the message boxes alone.
    QStringList messageTexts() const;
    int pending() const { return int(m_answers.size()); }

    int message(MessageKind kind, const QString& text, MessageButtons buttons, const QString& caption) override;
    bool input(const QString& caption, const QString& prompt, QString& value) override;
    bool password(const QString& caption, const QString& prompt, QString& value) override;
    QString openFile(const FileDialogRequest& request) override;
    QString saveFile(const FileDialogRequest& request) override;
    QString chooseFolder(const QString& caption, const QString& folder) override;
    bool chooseColor(TColor& color) override;
    // The request's page count is kept; the rest comes from the answer.
    bool print(PrintRequest& request) override;
    bool pageSetup(QPageLayout& layout) override;
    // The last print request seen (what the caller offered).
    const PrintRequest& lastPrintRequest() const { return m_lastPrint; }
    // The last page set-up offered (what the caller showed in the dialog).
    const QPageLayout& lastPageLayout() const { return m_lastPageLayout; }

private:
    Answer next(const Shown& shown);

    QList<Answer> m_answers;
    QList<Shown> m_shown;
    QList<FileDialogRequest> m_fileRequests;
    PrintRequest m_lastPrint;
    QPageLayout m_lastPageLayout;
};

// Installs a scripted responder for one scope and restores the one before.
class ScopedDialogs {
public:
    ScopedDialogs();
    ~ScopedDialogs();
    ScriptedDialogs* operator->() { return &m_dialogs; }
    ScriptedDialogs& get() { return m_dialogs; }

private:
    DialogFacility* m_previous;
    ScriptedDialogs m_dialogs;
};
