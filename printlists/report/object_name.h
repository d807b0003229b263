#pragma once

#include <QString>

#include <string>

namespace report {

// The name of a page, band or object. A list's pages hold tens of thousands of copies
// of a few template objects: every name is kept once for the whole program and an
// object holds only a reference to it. Equal names are the same reference.
class ObjectName {
public:
    ObjectName() = default;
    explicit ObjectName(const QString& aName) { *this = aName; }
    ObjectName& operator=(const QString& aName);

    const QString& toString() const { return m_text ? *m_text : leer(); }
    operator const QString&() const { return toString(); }
    bool isEmpty() const { return !m_text; }
    int compare(const QString& aAndere, Qt::CaseSensitivity aFall = Qt::CaseSensitive) const {
        return toString().compare(aAndere, aFall);
    }
    std::string toStdString() const { return toString().toStdString(); }

    friend bool operator==(const ObjectName& a, const ObjectName& b) { return a.m_text == b.m_text; }
    friend bool operator==(const ObjectName& a, const QString& b) { return a.toString() == b; }
    friend bool operator==(const QString& a, const ObjectName& b) { return a == b.toString(); }

private:
    static const QString& leer();
    const QString* m_text = nullptr; // none for the empty name
};

} // namespace report
