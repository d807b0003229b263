#pragma once

#include <QString>
#include <stdexcept>

// The one exception type of the suite's library code. It carries the German text
// that is shown to the user; QApplication::notify catches it so that it never
// crosses the event loop.
class Fehler : public std::runtime_error {
public:
    explicit Fehler(const QString& text);
    const QString& text() const { return m_text; }

private:
    QString m_text;
};
