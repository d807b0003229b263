#pragma once

#include <QByteArray>

// Whether the open year group was changed while a window was open: its content is
// compared as a save would write it, so that only looking at the data never counts
// as a change.

// A digest of the open year group's tables, settings, selections and notes as a
// save would write them, leaving out the settings in which windows only remember
// their view (the current student, class and teacher, the open panes, an order, a
// filter).
QByteArray JahrgangInhaltStand();

// Sets JahrgangGeaendert at the end of its scope when the year group's content
// differs from the one at its start; a content that cannot be compared counts as
// changed. A modified year group stays modified.
class TAenderungsWache {
public:
    TAenderungsWache();
    ~TAenderungsWache();
    TAenderungsWache(const TAenderungsWache&) = delete;
    TAenderungsWache& operator=(const TAenderungsWache&) = delete;

private:
    QByteArray m_stand;
};
