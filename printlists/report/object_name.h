#pragma once

#include <QString>

#include <cstddef>
#include <string>
#include <utility>

namespace report {

// The name of a page, band or object. A list's pages hold tens of thousands of copies
// of a few template objects: each distinct name is kept once, counted by its holders,
// and an object holds only a reference to it. Equal names are the same reference. A
// name goes when its last holder does, so a report closed or refused takes its names
// with it. Report objects live on the main thread alone: the counts are plain.
class ObjectName {
public:
    ObjectName() = default;
    explicit ObjectName(const QString& aName) { *this = aName; }
    ObjectName(const ObjectName& aAndere) : m_eintrag(aAndere.m_eintrag) {
        if (m_eintrag)
            ++m_eintrag->second;
    }
    ObjectName(ObjectName&& aAndere) noexcept : m_eintrag(std::exchange(aAndere.m_eintrag, nullptr)) {}
    ObjectName& operator=(const ObjectName& aAndere) {
        // A reused object mostly holds its template's name already.
        if (m_eintrag != aAndere.m_eintrag) {
            if (aAndere.m_eintrag)
                ++aAndere.m_eintrag->second;
            Loslassen();
            m_eintrag = aAndere.m_eintrag;
        }
        return *this;
    }
    ObjectName& operator=(ObjectName&& aAndere) noexcept {
        if (this != &aAndere) {
            Loslassen();
            m_eintrag = std::exchange(aAndere.m_eintrag, nullptr);
        }
        return *this;
    }
    ObjectName& operator=(const QString& aName);
    ~ObjectName() { Loslassen(); }

    const QString& toString() const { return m_eintrag ? m_eintrag->first : leer(); }
    operator const QString&() const { return toString(); }
    bool isEmpty() const { return !m_eintrag; }
    int compare(const QString& aAndere, Qt::CaseSensitivity aFall = Qt::CaseSensitive) const {
        return toString().compare(aAndere, aFall);
    }
    std::string toStdString() const { return toString().toStdString(); }

    // How many distinct names are held at present.
    static std::size_t gehalten();

    friend bool operator==(const ObjectName& a, const ObjectName& b) { return a.m_eintrag == b.m_eintrag; }
    friend bool operator==(const ObjectName& a, const QString& b) { return a.toString() == b; }
    friend bool operator==(const QString& a, const ObjectName& b) { return a == b.toString(); }

private:
    // The name and the number of its holders.
    using Eintrag = std::pair<const QString, std::size_t>;

    void Loslassen() noexcept {
        if (m_eintrag && --m_eintrag->second == 0)
            Entfernen(m_eintrag);
    }
    static void Entfernen(Eintrag* aEintrag) noexcept;
    static const QString& leer();

    Eintrag* m_eintrag = nullptr; // none for the empty name
};

} // namespace report
