#include "foundation/core/error.h"

// Keeps the text as a QString for display and converted to a std::string for what().
Fehler::Fehler(const QString& text) : std::runtime_error(text.toStdString()), m_text(text) {}
