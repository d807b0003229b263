#pragma once

#include <QString>
#include <QStringList>

// Sections of the year group's settings in which a window only remembers its view
// (the current record, the open panes, an order, a filter). They stay out of the
// question whether the year group holds unsaved changes, so that only looking never
// asks. Each writer of such a section names it through one of these at namespace
// scope, beside the code that writes it, and writes it under that name: a new view
// setting is known the moment it is written.
class TAnsichtsAbschnitt {
public:
    explicit TAnsichtsAbschnitt(const char* aName);
    TAnsichtsAbschnitt(const TAnsichtsAbschnitt&) = delete;
    TAnsichtsAbschnitt& operator=(const TAnsichtsAbschnitt&) = delete;

    operator const QString&() const { return m_name; }

private:
    QString m_name;
};

// Every view section of this program, in the order they were named.
QStringList AnsichtsAbschnitte();
