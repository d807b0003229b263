/*
 * Stands in for the DialogFacility in tests. The answer methods queue answers, and each dialog
 * method records what it showed, then takes the oldest answer through next(). Every answer method
 * fills one field of Answer and leaves the rest at their defaults, so an answer is consumed
 * whatever kind of box asks for it. ScopedDialogs makes a ScriptedDialogs the installed facility
 * for one scope and puts the previous one back afterwards.
 */
#include "tests/support/scripted_dialogs.h"

#include <gtest/gtest.h>

ScriptedDialogs::~ScriptedDialogs() = default;

void ScriptedDialogs::answer(int result, const QString& text) {
    Answer a;
    a.result = result;
    a.text = text;
    m_answers.append(a);
}

// The result stays at its default mrOk, so a colour answer counts as accepted; the same holds for
// answerPrint and answerPageSetup.
void ScriptedDialogs::answerColor(TColor color) {
    Answer a;
    a.color = color;
    m_answers.append(a);
}

void ScriptedDialogs::answerPrint(const PrintRequest& choice) {
    Answer a;
    a.print = choice;
    m_answers.append(a);
}

void ScriptedDialogs::answerPageSetup(const QPageLayout& layout) {
    Answer a;
    a.layout = layout;
    m_answers.append(a);
}

QStringList ScriptedDialogs::shownTexts() const {
    QStringList texts;
    for (const Shown& s : m_shown)
        texts.append(s.text);
    return texts;
}

QStringList ScriptedDialogs::messageTexts() const {
    QStringList texts;
    for (const Shown& s : m_shown) {
        if (s.what == QLatin1String("message"))
            texts.append(s.text);
    }
    return texts;
}

// The box is recorded before the queue is checked, so an unscripted box still shows up in shown().
// ADD_FAILURE fails the test without stopping it, and the code under test goes on as if the user
// had cancelled.
ScriptedDialogs::Answer ScriptedDialogs::next(const Shown& shown) {
    m_shown.append(shown);
    if (m_answers.isEmpty()) {
        ADD_FAILURE() << "unscripted " << shown.what.toStdString() << ": " << shown.text.toStdString();
        Answer cancelled;
        cancelled.result = mrCancel;
        return cancelled;
    }
    return m_answers.takeFirst();
}

int ScriptedDialogs::message(MessageKind kind, const QString& text, MessageButtons buttons, const QString& caption) {
    // The answer's result is returned as it stands: answer(mrYes) makes this call return mrYes.
    return next(Shown{QStringLiteral("message"), kind, caption, text, buttons, {}, {}}).result;
}

bool ScriptedDialogs::input(const QString& caption, const QString& prompt, QString& value) {
    // The preset value is recorded. value changes only on mrOk; any other result leaves the
    // caller's text untouched.
    const Answer a = next(Shown{QStringLiteral("input"), MessageKind::Information, caption, prompt, 0, {}, value});
    if (a.result != mrOk)
        return false;
    value = a.text;
    return true;
}

bool ScriptedDialogs::password(const QString& caption, const QString& prompt, QString& value) {
    // Unlike input, the preset value is not recorded.
    const Answer a = next(Shown{QStringLiteral("password"), MessageKind::Information, caption, prompt, 0, {}, {}});
    if (a.result != mrOk)
        return false;
    value = a.text;
    return true;
}

QString ScriptedDialogs::openFile(const FileDialogRequest& request) {
    // For file dialogs the recorded text is the proposed folder. A result other than mrOk returns
    // an empty string.
    m_fileRequests.append(request);
    const Answer a = next(Shown{
        QStringLiteral("open"), MessageKind::Information, request.caption, request.folder, 0, request.fileName, {}});
    return a.result == mrOk ? a.text : QString();
}

QString ScriptedDialogs::saveFile(const FileDialogRequest& request) {
    m_fileRequests.append(request);
    const Answer a = next(Shown{
        QStringLiteral("save"), MessageKind::Information, request.caption, request.folder, 0, request.fileName, {}});
    return a.result == mrOk ? a.text : QString();
}

QString ScriptedDialogs::chooseFolder(const QString& caption, const QString& folder) {
    const Answer a = next(Shown{QStringLiteral("folder"), MessageKind::Information, caption, folder, 0, {}, {}});
    return a.result == mrOk ? a.text : QString();
}

bool ScriptedDialogs::chooseColor(TColor& color) {
    const Answer a = next(Shown{QStringLiteral("color"), MessageKind::Information, {}, {}, 0, {}, {}});
    if (a.result != mrOk)
        return false;
    color = a.color;
    return true;
}

bool ScriptedDialogs::print(PrintRequest& request) {
    // The request is stored before any answer is taken, so lastPrintRequest() shows what the
    // caller offered even when the box is cancelled.
    m_lastPrint = request;
    const Answer a = next(Shown{QStringLiteral("print"), MessageKind::Information, {}, {}, 0, {}, {}});
    if (a.result != mrOk)
        return false;
    // The scripted choice replaces the whole request except its page count: a request of 12 pages
    // answered with a choice whose pageCount is 0 still ends with 12.
    const int pages = request.pageCount;
    request = a.print;
    request.pageCount = pages;
    return true;
}

bool ScriptedDialogs::pageSetup(QPageLayout& layout) {
    m_lastPageLayout = layout;
    const Answer a = next(Shown{QStringLiteral("pagesetup"), MessageKind::Information, {}, {}, 0, {}, {}});
    if (a.result != mrOk)
        return false;
    layout = a.layout;
    return true;
}

// The previous facility is read in the initializer, before m_dialogs is installed in the body; the
// destructor installs it again while m_dialogs is still alive.
ScopedDialogs::ScopedDialogs() : m_previous(&DialogFacility::instance()) {
    DialogFacility::install(&m_dialogs);
}

ScopedDialogs::~ScopedDialogs() {
    DialogFacility::install(m_previous);
}
