#pragma once

#include "foundation/data/xml_char_scan.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <vector>

// The checks that run over an outside XML text before any parser builds from it.
// Qt's reader compares every attribute of an element with all before it (and with
// the defaults of an attribute-list declaration), so an element of some ten
// thousand attributes stalls it for seconds; the counts are therefore taken here,
// over the markup alone, in one linear pass.
namespace SafeXml {

struct Grenzen {
    // The text in bytes as it stands in the file.
    std::int64_t Bytes = 32 * 1024 * 1024;
    // Start tags in the whole document.
    std::int64_t Elemente = 2000000;
    // Attributes of one start tag.
    int AttributeJeElement = 256;
};

// The text as characters: a byte-order mark (UTF-8, UTF-16, UTF-32) decides, else
// the encoding that the XML declaration names, else UTF-8. The parser is given these
// very characters, so the scan and the parse see the same markup. Fehler for an
// unknown encoding or bytes that are no text in it.
// aUtf8 (when given) tells whether the bytes were UTF-8, which Qt's reader decodes
// the same way from the bytes themselves.
QString TextDekodieren(const QByteArray& aText, const QString& aQuelle, bool* aUtf8 = nullptr);

// Refuses entity and attribute-list declarations, nesting deeper than kMaxTiefe,
// more elements or more attributes of one element than aGrenzen allow. Faults of
// well-formedness are left to the parser.
struct TMarkupZahlen {
    std::int64_t Elemente = 0;
    std::int64_t Attribute = 0;
    // Comments, CDATA sections, processing instructions (the XML declaration among
    // them) and declarations.
    std::int64_t Einschuebe = 0;
    // Attribute values holding "<", which a parser may let pass.
    std::int64_t WerteMitKleiner = 0;
    // Characters beyond ASCII in start tags outside values: in names, or in error.
    std::int64_t NamenJenseitsAscii = 0;
};
TMarkupZahlen MarkupPruefen(const QString& aText, const QString& aQuelle, const Grenzen& aGrenzen);
// Where an element directly below the root stands, as the markup was counted: from
// its "<" to behind its end. A parser may then take such elements one at a time.
struct TBereich {
    qsizetype Anfang = 0;
    qsizetype Ende = 0;
};
// The same over text that is to be read as UTF-8, without decoding it: bytes that
// are no UTF-8 are refused as TextDekodieren refuses them. aKinder (when given)
// receives the places of the root's elements, aZeichen what the look at its bytes
// found beside; when it comes holding the look already taken at these very bytes as
// they were read (Durchgesehen), that one stands.
TMarkupZahlen Utf8MarkupPruefen(QByteArrayView aText, const QString& aQuelle, const Grenzen& aGrenzen,
                                std::vector<TBereich>* aKinder = nullptr, TZeichenBefund* aZeichen = nullptr);
// Whether TextDekodieren would read the bytes as UTF-8 (a byte-order mark, the
// declared encoding, or none declared).
bool Utf8Kodiert(const QByteArray& aText, const QString& aQuelle);
// The message of a parser's error; aMitElement: the text has a start tag, so line
// and column are worth naming.
QString Parserfehler(const QString& aQuelle, bool aMitElement, qint64 aZeile, qint64 aSpalte, const QString& aMeldung);

// "Die Datei "x"" or "Die XML-Daten", as the loader's messages begin.
QString Benennung(const QString& aQuelle);
// Benennung with the rest of the sentence, its verb in the subject's number.
QString Aussage(const QString& aQuelle, QString aRest);

} // namespace SafeXml
