/*
 * Routes clipboard text through one replaceable Clipboard object. The default instance forwards to
 * Qt's clipboard only when a GUI application runs, otherwise writes are dropped and reads are
 * empty; install swaps the global pointer and nullptr resets it.
 */
#include "foundation/core/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

Clipboard g_systemClipboard;
Clipboard* g_currentClipboard = &g_systemClipboard;

// The system clipboard exists only under a GUI application.
QClipboard* systemClipboard() {
    // qobject_cast gives nullptr for a plain QCoreApplication and for no application at all.
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::clipboard() : nullptr;
}

} // namespace

void Clipboard::setText(const QString& text) {
    if (QClipboard* c = systemClipboard())
        c->setText(text);
}

QString Clipboard::text() const {
    QClipboard* c = systemClipboard();
    return c ? c->text() : QString();
}

QString Clipboard::selectionText() const {
    QClipboard* c = systemClipboard();
    // Reads the selection only where the platform keeps one.
    return c && c->supportsSelection() ? c->text(QClipboard::Selection) : QString();
}

Clipboard& Clipboard::instance() {
    return *g_currentClipboard;
}

void Clipboard::install(Clipboard* clipboard) {
    g_currentClipboard = clipboard ? clipboard : &g_systemClipboard;
}
