#pragma once

#include <QByteArray>
#include <QDomDocument>
#include <QString>

#include <cstdint>

// The one way this suite reads an XML document from outside: a size cap, a nesting
// cap, and a document type that declares entities is refused, so that neither an
// entity expansion nor an external entity can be slipped in. Every failure is a
// Fehler with a German text; the document is never half read.
namespace SafeXml {

// The files read here (examination plans, exports of school programs) are far
// smaller; a larger text is no document of ours.
constexpr std::int64_t kMaxBytes = 32 * 1024 * 1024;
// Elements nested deeper than this are refused before any DOM exists: the DOM grows
// with the square of the depth and frees its nodes recursively, so a deep chain of
// elements would hang or overflow the stack. No file of ours comes near it.
constexpr int kMaxTiefe = 500;

// Parses the text. aQuelle names it in the messages (a file name, or empty).
QDomDocument Laden(const QByteArray& aText, const QString& aQuelle = {});
// Reads and parses the file; a missing or unreadable file is a Fehler as well.
QDomDocument DateiLaden(const QString& aDatei);

} // namespace SafeXml
