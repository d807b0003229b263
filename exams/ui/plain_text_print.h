#pragma once

#include "foundation/core/dialogs.h"

#include <QFont>
#include <QStringList>

// Prints lines as plain text in the given font on the printer or into the PDF file
// of the print dialog's choice: five empty lines, then every line after 20 blanks,
// page after page. Raises Fehler when the printer or file cannot be written.
void TextZeilenDrucken(const QStringList& aZeilen, const QFont& aSchrift, const PrintRequest& aWahl);
