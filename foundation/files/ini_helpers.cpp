/*
 * Finds the encoding of text files and reads or writes single ini values, and each call opens the
 * file anew. Readers check the size, load the whole file into a TMemIniFile and fall back to the
 * default when the file, its bytes or the section are missing. Writers go through a temporary
 * TIniFile. IniSyntax holds the line classification, number parsing and name checks that both ini
 * classes use.
 */
#include "foundation/files/ini_helpers.h"

#include "foundation/core/error.h"
#include "foundation/files/file_ini.h"
#include "foundation/files/mem_ini.h"
#include "foundation/files/size_cap.h"
#include "foundation/text/text_helpers.h"
#include "foundation/text/utf8_check.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>
#include <climits>
#include <optional>

bool HatUtf8Bom(const QByteArray& aBytes) {
    // The size must be above 2, so a file of only the three mark bytes is not taken as marked and
    // is checked as UTF-8 from byte 0.
    return aBytes.size() > 2 && aBytes.startsWith("\xEF\xBB\xBF");
}

bool IstGueltigesUtf8(const QByteArray& aBytes, int aStart) {
    // The clamp keeps sliced in bounds: a negative start checks the whole array, and a start past
    // the end checks an empty view.
    const qsizetype start = std::clamp<qsizetype>(aStart, 0, aBytes.size());
    return IstUtf8(QByteArrayView(aBytes).sliced(start));
}

TextEncoding KodierungErmitteln(const QByteArray& aBytes) {
    const bool bom = HatUtf8Bom(aBytes);
    // The mark is skipped before the check, so EF BB BF followed by invalid bytes still gives
    // Ansi.
    if (!IstGueltigesUtf8(aBytes, bom ? 3 : 0))
        return TextEncoding::Ansi;
    return bom ? TextEncoding::Utf8Bom : TextEncoding::Utf8;
}

QString TextMitKennungDekodieren(const QByteArray& aBytes) {
    // Both UTF-16 marks are tested before UTF-8 because FF and FE never occur in valid UTF-8;
    // mid(2) drops the mark itself.
    if (aBytes.startsWith("\xFF\xFE"))
        return QStringDecoder(QStringDecoder::Utf16LE)(aBytes.mid(2));
    if (aBytes.startsWith("\xFE\xFF"))
        return QStringDecoder(QStringDecoder::Utf16BE)(aBytes.mid(2));
    return TextDekodieren(aBytes, KodierungErmitteln(aBytes));
}

TextEncoding DateiKodierungErmitteln(const QString& aDatei) {
    QFile file(aDatei);
    // A file that cannot be opened reports Utf8, as an empty one would.
    if (!file.open(QIODevice::ReadOnly))
        return TextEncoding::Utf8;
    // The size is checked before readAll, so an oversized file raises Fehler instead of being
    // loaded.
    DateigroessePruefen(aDatei, file.size(), IniDateiHoechstgroesse);
    return KodierungErmitteln(file.readAll());
}

namespace {

// The file read into an in-memory ini when it exists, can be read and has the
// section; nothing otherwise.
std::optional<TMemIniFile> iniMitAbschnitt(const QString& aDatei, const QString& aSection) {
    // isFile rules out folders and missing paths before any open.
    if (!QFileInfo(aDatei).isFile())
        return std::nullopt;
    QFile file(aDatei);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    DateigroessePruefen(aDatei, file.size(), IniDateiHoechstgroesse);
    const QByteArray bytes = file.readAll();
    // A read error gives nullopt, so the caller uses its default rather than a partly read file.
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    TMemIniFile ini;
    ini.SetStrings(TextDekodieren(bytes, KodierungErmitteln(bytes)));
    if (!ini.SectionExists(aSection))
        return std::nullopt;
    return ini;
}

QString ohneDoppelteAnfuehrungszeichen(const QString& aText) {
    // The size must be above 1, so a lone quote is kept as it is. Only one pair is removed: ""x""
    // becomes "x".
    if (aText.size() > 1 && aText.startsWith(QLatin1Char('"')) && aText.endsWith(QLatin1Char('"')))
        return aText.mid(1, aText.size() - 2);
    return aText;
}

} // namespace

QString IniTextLesen(const QString& aDatei, const QString& aSection, const QString& aKey, const QString& aVorgabe) {
    // The default is unquoted only when the key is missing; a missing file or section returns it
    // untouched.
    const std::optional<TMemIniFile> ini = iniMitAbschnitt(aDatei, aSection);
    if (!ini)
        return aVorgabe;
    // Texts come back as they stand; a backslash may belong to a password, so the
    // readers of paths turn it into "/" themselves.
    return ohneDoppelteAnfuehrungszeichen(ini->ReadString(aSection, aKey, aVorgabe));
}

bool IniSchalterLesen(const QString& aDatei, const QString& aSection, const QString& aKey, bool aVorgabe) {
    const std::optional<TMemIniFile> ini = iniMitAbschnitt(aDatei, aSection);
    if (!ini)
        return aVorgabe;
    return ini->ReadBool(aSection, aKey, aVorgabe);
}

int IniZahlLesen(const QString& aDatei, const QString& aSection, const QString& aKey, int aVorgabe) {
    const std::optional<TMemIniFile> ini = iniMitAbschnitt(aDatei, aSection);
    if (!ini)
        return aVorgabe;
    return ini->ReadInteger(aSection, aKey, aVorgabe);
}

void IniTextSchreiben(const QString& aDatei, const QString& aSection, const QString& aKey, const QString& aWert,
                      int aModus) {
    QString wert = aWert;
    // A quote is added only on the side that lacks one: abc and "abc both become "abc". An empty
    // value gets no quotes, so it reads back empty.
    if (!wert.isEmpty()) {
        if (!wert.startsWith(QLatin1Char('"')))
            wert.prepend(QLatin1Char('"'));
        if (!wert.endsWith(QLatin1Char('"')))
            wert.append(QLatin1Char('"'));
    }
    TIniFile(aDatei, aModus).WriteString(aSection, aKey, wert);
}

void IniZahlSchreiben(const QString& aDatei, const QString& aSection, const QString& aKey, int aWert) {
    TIniFile(aDatei).WriteInteger(aSection, aKey, aWert);
}

namespace IniSyntax {

Zeile ZeileLesen(const QString& aZeile) {
    Zeile z;
    // The line is trimmed first, so indented sections, comments and keys are still recognised.
    const QString text = TextBeschneiden(aZeile);
    if (text.isEmpty())
        return z;
    if (text.startsWith(QLatin1Char(';'))) {
        z.art = Zeile::Art::Kommentar;
        return z;
    }
    // "[]" is a section with an empty name; "[a" falls through to the entry or other cases.
    if (text.size() >= 2 && text.startsWith(QLatin1Char('[')) && text.endsWith(QLatin1Char(']'))) {
        z.art = Zeile::Art::Abschnitt;
        z.name = TextBeschneiden(text.mid(1, text.size() - 2));
        return z;
    }
    // Only the first '=' splits the line: a=b=c gives name a and value b=c.
    const qsizetype eq = text.indexOf(QLatin1Char('='));
    if (eq < 0) {
        z.art = Zeile::Art::Sonstiges;
        return z;
    }
    z.art = Zeile::Art::Eintrag;
    z.name = TextBeschneiden(text.left(eq));
    z.wert = TextBeschneiden(text.mid(eq + 1));
    return z;
}

QStringList ZeilenTrennen(const QString& aText) {
    QStringList lines = aText.split(QLatin1Char('\n'));
    // Dropping one trailing empty element makes "a\nb\n" two lines and "" no lines at all.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QString& line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    return lines;
}

QString NameFalten(const QString& aName) {
    return TextBeschneiden(aName).toCaseFolded();
}

bool ZahlLesen(const QString& aText, int& aZahl) {
    QString text = TextBeschneiden(aText);
    bool negative = false;
    // The sign comes before the prefix: "-$10" is accepted, while "$-10" fails in the digit loop.
    if (text.startsWith(QLatin1Char('-')) || text.startsWith(QLatin1Char('+'))) {
        negative = text.startsWith(QLatin1Char('-'));
        text.remove(0, 1);
    }
    int base = 10;
    if (text.startsWith(QLatin1Char('$'))) {
        base = 16;
        text.remove(0, 1);
    } else if (text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        base = 16;
        text.remove(0, 2);
    }
    if (text.isEmpty())
        return false;
    qint64 value = 0;
    for (const QChar c : text) {
        int d;
        const char16_t u = c.unicode();
        if (u >= '0' && u <= '9')
            d = u - '0';
        else if (base == 16 && u >= 'a' && u <= 'f')
            d = u - 'a' + 10;
        else if (base == 16 && u >= 'A' && u <= 'F')
            d = u - 'A' + 10;
        else
            return false;
        value = value * base + d;
        // The cap of 2^32 stops the value from growing without end, yet lets FFFFFFFF (4294967295)
        // reach the wrap below.
        if (value > qint64(1) << 32)
            return false;
    }
    if (negative)
        value = -value;
    // Hexadecimal texts up to FFFFFFFF stand for the 32-bit pattern, as in the classic reader.
    if (base == 16 && !negative && value > INT_MAX && value <= UINT_MAX)
        value -= qint64(1) << 32;
    // Example: "$FFFFFFFF" is 4294967295 and is wrapped to -1 above. "-$FFFFFFFF" is not wrapped
    // and fails here, as does decimal 3000000000.
    if (value < INT_MIN || value > INT_MAX)
        return false;
    aZahl = int(value);
    return true;
}

bool HatZeilenumbruch(const QString& aText) {
    return aText.contains(QLatin1Char('\n')) || aText.contains(QLatin1Char('\r'));
}

void NamenPruefen(const QString& aSection, const QString& aKey, const QString& aWert) {
    if (HatZeilenumbruch(aSection))
        throw Fehler(QStringLiteral("Der Abschnittsname \"%1\" ist in einer Ini-Datei nicht zulässig.").arg(aSection));
    // The key is checked trimmed because ZeileLesen trims it. A key that starts with '[' or ';'
    // would read back as a section or comment, and one holding '=' would split at the wrong place.
    const QString key = TextBeschneiden(aKey);
    if (HatZeilenumbruch(aKey) || key.contains(QLatin1Char('=')) || key.startsWith(QLatin1Char('[')) ||
        key.startsWith(QLatin1Char(';')))
        throw Fehler(QStringLiteral("Der Schlüssel \"%1\" ist in einer Ini-Datei nicht zulässig.").arg(aKey));
    // A value may hold '=' because only the first one splits a line.
    if (HatZeilenumbruch(aWert))
        throw Fehler(QStringLiteral("Der Wert für \"%1\" enthält einen Zeilenumbruch und kann nicht in eine "
                                    "Ini-Datei geschrieben werden.")
                         .arg(key));
}

} // namespace IniSyntax
