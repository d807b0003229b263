#pragma once

#include <QString>

// The system clipboard's text. Tests install a recording one.
class Clipboard {
public:
    virtual ~Clipboard() = default;

    virtual void setText(const QString& text);
    // Empty when the clipboard holds no text.
    virtual QString text() const;
    // The text last selected anywhere, which the middle button pastes (X11); empty
    // where the window system keeps no selection.
    virtual QString selectionText() const;

    static Clipboard& instance();
    // Takes no ownership; nullptr restores the system clipboard.
    static void install(Clipboard* clipboard);
};
