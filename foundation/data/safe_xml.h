#pragma once

#include "foundation/data/xml_prescan.h"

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
// smaller; a larger text is no document of ours. Readers of larger exports pass
// their own Grenzen.
constexpr std::int64_t kMaxBytes = Grenzen{}.Bytes;
// Elements nested deeper than this are refused before any DOM exists: the DOM grows
// with the square of the depth and frees its nodes recursively, so a deep chain of
// elements would hang or overflow the stack. No file of ours comes near it.
constexpr int kMaxTiefe = 500;

// Parses the text. aQuelle names it in the messages (a file name, or empty).
QDomDocument Laden(const QByteArray& aText, const QString& aQuelle = {}, const Grenzen& aGrenzen = {});
// Reads and parses the file; a missing or unreadable file is a Fehler as well.
QDomDocument DateiLaden(const QString& aDatei, const Grenzen& aGrenzen = {});

// For readers that stream: the file's bytes (a file above aGrenzen.Bytes is refused
// before it is read) ...
QByteArray DateiLesen(const QString& aDatei, const Grenzen& aGrenzen = {});
// ... and the checked text, ready for one pass of Qt's reader: UTF-8 stays the
// bytes as read (the reader decodes them exactly as the checks did, and the
// characters need not be held twice), any other encoding becomes characters.
struct TGeprueft {
    QByteArray Utf8;
    QString Text;            // when Utf8 is null
    bool MitElement = false; // the text has a start tag
    TMarkupZahlen Zahlen;    // as counted, so that readers can size their storage once
    TZeichenBefund Zeichen;  // of UTF-8 text (Utf8 not null)
};
// aKinder (when given) receives the places of the root's elements in UTF-8 text;
// aGelesen is the look taken at these bytes as they were read, if one was.
TGeprueft Pruefen(QByteArray aText, const QString& aQuelle, const Grenzen& aGrenzen = {},
                  std::vector<TBereich>* aKinder = nullptr, const TZeichenBefund& aGelesen = {});

} // namespace SafeXml
