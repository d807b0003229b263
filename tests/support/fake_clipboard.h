#pragma once

#include "foundation/core/clipboard.h"

#include <QStringList>

// Records every text put on the clipboard instead of touching the system one.
class RecordingClipboard : public Clipboard {
public:
    QStringList texts; // every text set, in order
    QString selection; // the text the middle button pastes

    void setText(const QString& text) override;
    QString text() const override; // the last text set
    QString selectionText() const override { return selection; }
};

// Installs a recording clipboard for one scope and restores the one before.
class ScopedClipboard {
public:
    ScopedClipboard();
    ~ScopedClipboard();
    ScopedClipboard(const ScopedClipboard&) = delete;
    ScopedClipboard& operator=(const ScopedClipboard&) = delete;

    RecordingClipboard* operator->() { return &m_clipboard; }
    RecordingClipboard& get() { return m_clipboard; }

private:
    Clipboard* m_previous;
    RecordingClipboard m_clipboard;
};
