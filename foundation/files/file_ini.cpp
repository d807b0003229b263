#include "foundation/files/file_ini.h"

#include "foundation/core/error.h"
#include "foundation/files/atomic_file.h"
#include "foundation/files/ini_helpers.h"
#include "foundation/files/size_cap.h"
#include "foundation/text/text_helpers.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace {

using Art = IniSyntax::Zeile::Art;

// The file as lines, each with its classification and the folded name of the
// section it lies in. A section that occurs twice is read as one, the first
// occurrence winning, as the in-memory ini does.
struct Dokument {
    QStringList lines;
    QList<IniSyntax::Zeile> parsed;
    QStringList sectionOf; // folded section name per line; empty text before the first section
    QList<bool> inSection;
    TextEncoding encoding = TextEncoding::Ansi;

    void parse() {
        parsed.clear();
        sectionOf.clear();
        inSection.clear();
        QString current;
        bool any = false;
        for (const QString& line : lines) {
            const IniSyntax::Zeile z = IniSyntax::ZeileLesen(line);
            if (z.art == Art::Abschnitt) {
                current = IniSyntax::NameFalten(z.name);
                any = true;
            }
            parsed.append(z);
            sectionOf.append(current);
            inSection.append(any);
        }
    }

    bool belongs(int i, const QString& foldedSection) const { return inSection[i] && sectionOf[i] == foldedSection; }

    // Line of the first entry of the key, or -1.
    int findKey(const QString& section, const QString& key) const {
        const QString fs = IniSyntax::NameFalten(section);
        const QString fk = IniSyntax::NameFalten(key);
        for (int i = 0; i < lines.size(); ++i) {
            if (parsed[i].art == Art::Eintrag && belongs(i, fs) && IniSyntax::NameFalten(parsed[i].name) == fk)
                return i;
        }
        return -1;
    }

    // Line of the first header of the section, or -1.
    int findSection(const QString& section) const {
        const QString fs = IniSyntax::NameFalten(section);
        for (int i = 0; i < lines.size(); ++i) {
            if (parsed[i].art == Art::Abschnitt && sectionOf[i] == fs)
                return i;
        }
        return -1;
    }
};

enum class Zweck { Lesen, Schreiben };

// Reads the file. For reading, a missing or unreadable file is empty; for writing,
// only a missing one is, since writing over a file that could not be read would
// lose it.
Dokument laden(const QString& fileName, Zweck zweck) {
    Dokument d;
    QFile file(fileName);
    if (!QFileInfo::exists(fileName)) {
        d.parse();
        return d;
    }
    QByteArray bytes;
    bool ok = file.open(QIODevice::ReadOnly);
    if (ok) {
        DateigroessePruefen(fileName, file.size(), IniDateiHoechstgroesse);
        bytes = file.readAll();
        ok = file.error() == QFileDevice::NoError;
    }
    if (!ok) {
        if (zweck == Zweck::Schreiben)
            throw Fehler(QStringLiteral("Die Datei \"%1\" konnte nicht gelesen werden.").arg(fileName));
        d.parse();
        return d;
    }
    d.encoding = KodierungErmitteln(bytes);
    // Pure 7-bit text without byte-order mark is ANSI as much as UTF-8; it is
    // treated as ANSI, as a new file is.
    if (d.encoding == TextEncoding::Utf8 &&
        std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        d.encoding = TextEncoding::Ansi;
    d.lines = IniSyntax::ZeilenTrennen(TextDekodieren(bytes, d.encoding));
    d.parse();
    return d;
}

void speichern(const QString& fileName, const Dokument& d, int modus) {
    QString text;
    for (const QString& line : d.lines) {
        text += line;
        text += QLatin1String("\r\n");
    }
    // Every reader detects the encoding. When the file's own encoding would not
    // read back as this text (a character outside Windows-1252 turning into "?",
    // or ANSI bytes that happen to form valid UTF-8 once the last invalid byte
    // is gone), the whole file is written as UTF-8 instead.
    QByteArray bytes = TextKodieren(text, d.encoding);
    if (TextDekodieren(bytes, KodierungErmitteln(bytes)) != text)
        bytes = TextKodieren(text, TextEncoding::Utf8);
    if (!DateiAtomarSchreiben(bytes, fileName, modus))
        throw Fehler(
            MitSchreibfehlerGrund(QStringLiteral("Die Datei \"%1\" konnte nicht geschrieben werden.").arg(fileName)));
}

// The classic reader gives a value without one pair of enclosing quotes.
QString ohneAnfuehrungszeichen(const QString& value) {
    if (value.size() >= 2) {
        const QChar first = value.front();
        if ((first == QLatin1Char('"') || first == QLatin1Char('\'')) && value.back() == first)
            return value.mid(1, value.size() - 2);
    }
    return value;
}

} // namespace

TIniFile::TIniFile(const QString& fileName, int modus) : m_fileName(fileName), m_modus(modus) {}

QString TIniFile::ReadString(const QString& section, const QString& key, const QString& def) const {
    const Dokument d = laden(m_fileName, Zweck::Lesen);
    const int i = d.findKey(section, key);
    return i < 0 ? def : ohneAnfuehrungszeichen(d.parsed[i].wert);
}

int TIniFile::ReadInteger(const QString& section, const QString& key, int def) const {
    int value;
    return IniSyntax::ZahlLesen(ReadString(section, key, QString()), value) ? value : def;
}

bool TIniFile::ReadBool(const QString& section, const QString& key, bool def) const {
    return ReadInteger(section, key, def ? 1 : 0) != 0;
}

bool TIniFile::SectionExists(const QString& section) const {
    return laden(m_fileName, Zweck::Lesen).findSection(section) >= 0;
}

bool TIniFile::ValueExists(const QString& section, const QString& key) const {
    return laden(m_fileName, Zweck::Lesen).findKey(section, key) >= 0;
}

QStringList TIniFile::ReadSection(const QString& section) const {
    const Dokument d = laden(m_fileName, Zweck::Lesen);
    const QString fs = IniSyntax::NameFalten(section);
    QStringList keys;
    // Hashed: a section of many thousand keys would otherwise cost their square.
    QSet<QString> folded;
    for (int i = 0; i < d.lines.size(); ++i) {
        if (d.parsed[i].art != Art::Eintrag || !d.belongs(i, fs))
            continue;
        const QString fk = IniSyntax::NameFalten(d.parsed[i].name);
        if (folded.contains(fk))
            continue;
        folded.insert(fk);
        keys.append(d.parsed[i].name);
    }
    return keys;
}

QStringList TIniFile::ReadSections() const {
    const Dokument d = laden(m_fileName, Zweck::Lesen);
    QStringList names;
    QSet<QString> folded;
    for (const IniSyntax::Zeile& z : d.parsed) {
        if (z.art != Art::Abschnitt)
            continue;
        const QString fs = IniSyntax::NameFalten(z.name);
        if (folded.contains(fs))
            continue;
        folded.insert(fs);
        names.append(z.name);
    }
    return names;
}

void TIniFile::WriteString(const QString& section, const QString& key, const QString& value) {
    IniSyntax::NamenPruefen(section, key, value);
    Dokument d = laden(m_fileName, Zweck::Schreiben);
    const int keyLine = d.findKey(section, key);
    if (keyLine >= 0) {
        if (d.parsed[keyLine].wert == value)
            return;
        d.lines[keyLine] = d.parsed[keyLine].name + QLatin1Char('=') + value;
    } else {
        const QString line = TextBeschneiden(key) + QLatin1Char('=') + value;
        const int header = d.findSection(section);
        if (header < 0) {
            d.lines.append(QLatin1Char('[') + TextBeschneiden(section) + QLatin1Char(']'));
            d.lines.append(line);
        } else {
            // After the last line of the section that is not blank, so that a blank
            // line before the next section stays where it is.
            int last = header;
            for (int i = header + 1; i < d.lines.size() && d.parsed[i].art != Art::Abschnitt; ++i) {
                if (d.parsed[i].art != Art::Leer)
                    last = i;
            }
            d.lines.insert(last + 1, line);
        }
    }
    speichern(m_fileName, d, m_modus);
}

void TIniFile::WriteInteger(const QString& section, const QString& key, int value) {
    WriteString(section, key, QString::number(value));
}

void TIniFile::WriteBool(const QString& section, const QString& key, bool value) {
    WriteString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void TIniFile::EraseSection(const QString& section) {
    if (!QFileInfo::exists(m_fileName))
        return;
    Dokument d = laden(m_fileName, Zweck::Schreiben);
    const QString fs = IniSyntax::NameFalten(section);
    QStringList kept;
    for (int i = 0; i < d.lines.size(); ++i) {
        if (!d.belongs(i, fs))
            kept.append(d.lines[i]);
    }
    if (kept.size() == d.lines.size())
        return;
    d.lines = kept;
    speichern(m_fileName, d, m_modus);
}

void TIniFile::DeleteKey(const QString& section, const QString& key) {
    if (!QFileInfo::exists(m_fileName))
        return;
    Dokument d = laden(m_fileName, Zweck::Schreiben);
    const QString fs = IniSyntax::NameFalten(section);
    const QString fk = IniSyntax::NameFalten(key);
    QStringList kept;
    for (int i = 0; i < d.lines.size(); ++i) {
        if (!(d.parsed[i].art == Art::Eintrag && d.belongs(i, fs) && IniSyntax::NameFalten(d.parsed[i].name) == fk))
            kept.append(d.lines[i]);
    }
    if (kept.size() == d.lines.size())
        return;
    d.lines = kept;
    speichern(m_fileName, d, m_modus);
}
