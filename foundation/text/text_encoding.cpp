#include "foundation/text/text_encoding.h"

#include "foundation/text/ansi_codec.h"

namespace {
const QByteArray kBom("\xEF\xBB\xBF", 3);
}

QString TextDekodieren(const QByteArray& bytes, TextEncoding encoding) {
    // A byte-order mark is skipped whatever the encoding: a file that carries one
    // but is no valid UTF-8 would otherwise start with "ï»¿" and lose its first line.
    const qsizetype start = bytes.startsWith(kBom) ? kBom.size() : 0;
    const char* data = bytes.constData() + start;
    const qsizetype size = bytes.size() - start;
    if (encoding == TextEncoding::Ansi)
        return Ansi::decode(data, size);
    return QString::fromUtf8(data, size);
}

QByteArray TextKodieren(const QString& text, TextEncoding encoding) {
    switch (encoding) {
    case TextEncoding::Ansi:
        return Ansi::encode(text);
    case TextEncoding::Utf8Bom:
        return kBom + text.toUtf8();
    case TextEncoding::Utf8:
        break;
    }
    return text.toUtf8();
}

QByteArray TextKodierenOhneVerlust(const QString& text) {
    const QByteArray ansi = Ansi::encode(text);
    if (Ansi::decode(ansi) == text)
        return ansi;
    return kBom + text.toUtf8();
}
