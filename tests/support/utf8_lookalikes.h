#pragma once

// Texts in Windows-1252 whose bytes look like UTF-8 sequences that are not allowed
// (overlong forms, surrogates, values beyond U+10FFFF, lead bytes F5 and above), for
// every reader that must take them as their letters, and real UTF-8 beside them.
#include "foundation/text/text_encoding.h"

#include <QString>

#include <initializer_list>
#include <string>
#include <vector>

struct U8Fall {
    const char* fall;
    QString text;
    TextEncoding kodierung; // how it is stored in the file
};

// A reader's own cases in front (the overlong two-byte forms) and behind (its UTF-8
// texts) of those every reader shares.
inline std::vector<U8Fall> U8Faelle(std::initializer_list<U8Fall> aVorne, std::initializer_list<U8Fall> aHinten) {
    std::vector<U8Fall> faelle(aVorne);
    faelle.insert(faelle.end(), {{"ueberlang_drei", QStringLiteral("Tarif à‚¬"), TextEncoding::Ansi},
                                 {"surrogat", QStringLiteral("Preis í¼€"), TextEncoding::Ansi},
                                 {"ueberlang_vier", QStringLiteral("Nr. ð‚¬¬"), TextEncoding::Ansi},
                                 {"ueber_10ffff", QStringLiteral("ô°€€"), TextEncoding::Ansi},
                                 {"lead_f5", QStringLiteral("õ¬¬¬"), TextEncoding::Ansi},
                                 {"lead_f7", QStringLiteral("÷±±±"), TextEncoding::Ansi}});
    faelle.insert(faelle.end(), aHinten);
    return faelle;
}

// Texts that other programs wrote (year-group members, the maker's messages): the
// shared cases with plain Windows-1252 in front and UTF-8 behind.
inline std::vector<U8Fall> U8FaelleFremderTexte() {
    return U8Faelle({{"ueberlang_c0", QStringLiteral("Herr MÀ¯ller"), TextEncoding::Ansi},
                     {"ansi", QStringLiteral("Grüße an Müller"), TextEncoding::Ansi}},
                    {{"utf8", QStringLiteral("Dvořák € Weiß"), TextEncoding::Utf8},
                     {"utf8_bom", QStringLiteral("Dvořák € Weiß"), TextEncoding::Utf8Bom}});
}

// A case as its writer stored it; a Windows-1252 text also once behind a UTF-8
// byte-order mark its writer put in front, which leaves it Windows-1252.
struct U8Fassung {
    std::string name;
    QString text;
    TextEncoding kodierung;
    bool bom;
    // The bytes of a file whose text aDateitext holds the case's text.
    QByteArray bytes(const QString& aDateitext) const {
        return (bom ? QByteArray("\xEF\xBB\xBF") : QByteArray()) + TextKodieren(aDateitext, kodierung);
    }
};

inline std::vector<U8Fassung> U8Fassungen(const std::vector<U8Fall>& aFaelle) {
    std::vector<U8Fassung> fassungen;
    for (const U8Fall& l : aFaelle) {
        fassungen.push_back({l.fall, l.text, l.kodierung, false});
        if (l.kodierung == TextEncoding::Ansi)
            fassungen.push_back({std::string(l.fall) + " behind a byte-order mark", l.text, l.kodierung, true});
    }
    return fassungen;
}
