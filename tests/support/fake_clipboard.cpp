/*
 * Keeps every clipboard text in a list, and swaps the global clipboard for one scope.
 */
#include "tests/support/fake_clipboard.h"

void RecordingClipboard::setText(const QString& text) {
    texts.append(text);
}

QString RecordingClipboard::text() const {
    return texts.isEmpty() ? QString() : texts.last();
}

// The previous instance is read before install replaces it, so the destructor can restore it.
ScopedClipboard::ScopedClipboard() : m_previous(&Clipboard::instance()) {
    Clipboard::install(&m_clipboard);
}

ScopedClipboard::~ScopedClipboard() {
    Clipboard::install(m_previous);
}
