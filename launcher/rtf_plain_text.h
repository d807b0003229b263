#pragma once

#include <QString>

// Qt reads no RTF: a message text that begins with "{\rtf" is shown as its plain
// text. Paragraphs and line breaks become "\n", tabs stay, "\'hh" is a Windows-1252
// byte, "\uN" a UTF-16 unit (its fallback characters skipped), destination groups
// (font and colour tables, pictures, "\*" groups, …) are left out. Nothing is
// loaded from the text.
bool IstRtf(const QString& aText);
QString RtfKlartext(const QString& aRtf);
