#pragma once

#include <Qt>

// Shows a cursor shape for the length of a scope (the hourglass of a long step, the
// arrow during a box inside one) and takes it back however the scope ends. Without
// a window system it does nothing.
class TemporaererMauszeiger {
public:
    explicit TemporaererMauszeiger(Qt::CursorShape form = Qt::WaitCursor);
    ~TemporaererMauszeiger();
    // Takes the cursor back before the scope ends.
    void Zurueck();

    TemporaererMauszeiger(const TemporaererMauszeiger&) = delete;
    TemporaererMauszeiger& operator=(const TemporaererMauszeiger&) = delete;

private:
    bool m_aktiv;
};
