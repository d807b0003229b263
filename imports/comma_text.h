#pragma once

#include <QString>
#include <QStringList>

// The entries joined by "," as the platform's string lists give their comma text: an
// entry holding a blank, a control character, a comma or a double quote is enclosed
// in double quotes, with its inner double quotes doubled.
QString KommaText(const QStringList& aEintraege);
