#pragma once

#include <QString>

#include <functional>

// The progress box of a long import step, as the logic sees it: the window opens a
// box, shows texts in it and closes it. Each part may be left empty.
struct TImportFortschritt {
    std::function<void()> Oeffnen;
    // False once the box is gone or the user cancelled.
    std::function<bool(const QString& aText)> Zeigen;
    std::function<void()> Schliessen;
};

// Opens the box for one scope and closes it however the scope ends.
class TImportFortschrittOffen {
public:
    explicit TImportFortschrittOffen(const TImportFortschritt& aFortschritt) : m_fortschritt(aFortschritt) {
        if (m_fortschritt.Oeffnen)
            m_fortschritt.Oeffnen();
    }
    ~TImportFortschrittOffen() {
        if (m_fortschritt.Schliessen)
            m_fortschritt.Schliessen();
    }
    TImportFortschrittOffen(const TImportFortschrittOffen&) = delete;
    TImportFortschrittOffen& operator=(const TImportFortschrittOffen&) = delete;

    bool Zeigen(const QString& aText) const { return !m_fortschritt.Zeigen || m_fortschritt.Zeigen(aText); }

private:
    const TImportFortschritt& m_fortschritt;
};
