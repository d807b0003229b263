#include "foundation/core/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

Clipboard g_system;
Clipboard* g_current = &g_system;

// The system clipboard exists only under a GUI application.
QClipboard* systemClipboard()
{
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::clipboard() : nullptr;
}

} // namespace

void Clipboard::setText(const QString& text)
{
    if (QClipboard* c = systemClipboard())
        c->setText(text);
}

QString Clipboard::text() const
{
    QClipboard* c = systemClipboard();
    return c ? c->text() : QString();
}

Clipboard& Clipboard::instance()
{
    return *g_current;
}

void Clipboard::install(Clipboard* clipboard)
{
    g_current = clipboard ? clipboard : &g_system;
}
