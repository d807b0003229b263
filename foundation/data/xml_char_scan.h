#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <cstddef>
#include <cstdint>

class QFile;

// The look at an outside XML text's bytes before anything is counted or parsed:
// whether they are UTF-8 at all, and the few characters that readers look for
// after the parse. Every pass over a text of 24 MB costs milliseconds, so these are
// found on one, and a file is best looked through piece by piece as it is read,
// while each piece is still in the cache.
namespace SafeXml {

struct TZeichenBefund {
    // UTF-8 by the suite's one rule (foundation/text/utf8_check.h): no overlong form,
    // no surrogate, nothing beyond U+10FFFF, no sequence cut off.
    bool Utf8 = true;
    // Where the first character stands that XML allows nowhere: a control character
    // other than tab and line ends, U+FFFE or U+FFFF; -1 when there is none.
    std::int64_t Verboten = -1;
    // Where the first "<!ENTITY" or "<!ATTLIST" (in any case) stands, at its "<".
    std::int64_t Deklaration = -1;
    bool Bezuege = false;   // an "&" stands somewhere
    bool CdataEnde = false; // a "]]>" stands somewhere
    // The whole text was looked through: the findings are complete.
    bool Durchgesehen = false;
};

class TZeichenDurchsicht {
public:
    // aText: the text so far, the same one each time and longer; aGanz: it is whole.
    // Bytes near its end wait for the next piece, which may finish what they begin.
    void Weiter(QByteArrayView aText, bool aGanz);
    const TZeichenBefund& Befund() const { return m_befund; }

private:
    void Einzeln(const unsigned char* aText, std::size_t aLaenge, std::size_t aBis);

    std::size_t m_block = 0;  // where the next sixteen bytes begin
    std::size_t m_weiter = 0; // the bytes before it are looked at
    TZeichenBefund m_befund;
};

TZeichenBefund Utf8Durchsehen(QByteArrayView aText);

// Reads an open file of at most aGrenze bytes (one more tells a larger one) into
// aText and looks through it on the way; false when the file cannot be read.
bool XmlDateiLesen(QFile& aDatei, qint64 aGrenze, QByteArray& aText, TZeichenBefund& aZeichen);

} // namespace SafeXml
