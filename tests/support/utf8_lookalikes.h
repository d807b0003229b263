#pragma once

// Texts in Windows-1252 whose bytes look like UTF-8 sequences that are not allowed
// (overlong forms, surrogates, values beyond U+10FFFF, lead bytes F5 and above), for
// every reader that must take them as their letters, and real UTF-8 beside them.
#include "foundation/text/text_encoding.h"

#include <QString>

#include <initializer_list>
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
