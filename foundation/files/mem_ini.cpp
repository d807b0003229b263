/*
 * Holds an ini file in memory and writes it back. The constructors read the file through readAll,
 * decode it and hand the text to SetStrings. SetStrings splits it into a preamble and sections
 * whose entries keep file order. Reads look a section up by folded name in m_sectionIndex, then a
 * key in that section's own index. Writes go through findOrAdd and extend both indexes. Lines and
 * GetStrings rebuild the text, which SaveToFile encodes and writes atomically. Each index must
 * hold the current positions, so removals (EraseSection, DeleteKey) rebuild them.
 */
#include "foundation/files/mem_ini.h"

#include "foundation/files/atomic_file.h"
#include "foundation/files/ini_helpers.h"
#include "foundation/files/size_cap.h"
#include "foundation/text/text_helpers.h"

#include <QFile>

namespace {

// False for an empty name, an unopenable file or a read error. The size check runs on the file's
// reported size before any byte is read.
bool readAll(const QString& fileName, QByteArray& bytes) {
    if (fileName.isEmpty())
        return false;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    DateigroessePruefen(fileName, file.size(), IniDateiHoechstgroesse);
    bytes = file.readAll();
    return file.error() == QFileDevice::NoError;
}

} // namespace

TMemIniFile::TMemIniFile(const QString& fileName) : m_fileName(fileName) {
    QByteArray bytes;
    // When nothing could be read, m_encoding keeps its default (Utf8) and the content stays empty,
    // but m_fileName is kept so UpdateFile still writes there.
    if (readAll(fileName, bytes)) {
        m_encoding = KodierungErmitteln(bytes);
        SetStrings(TextDekodieren(bytes, m_encoding));
    }
}

TMemIniFile::TMemIniFile(const QString& fileName, TextEncoding encoding) : m_fileName(fileName), m_encoding(encoding) {
    QByteArray bytes;
    if (readAll(fileName, bytes))
        SetStrings(TextDekodieren(bytes, encoding));
}

QStringList TMemIniFile::Lines() const {
    // Each section is followed by one empty line, so the blank lines dropped on reading come back
    // as one per section end: "[a]" with "x=1" gives "[a]", "x=1", "".
    QStringList lines = m_preamble;
    for (const Section& s : m_sections) {
        lines.append(QLatin1Char('[') + s.name + QLatin1Char(']'));
        for (const Entry& e : s.entries)
            lines.append(e.isKey ? e.key + QLatin1Char('=') + e.value : e.key);
        lines.append(QString());
    }
    return lines;
}

QString TMemIniFile::GetStrings() const {
    QString text;
    for (const QString& line : Lines()) {
        text += line;
        // Every line, the last included, ends with CR LF.
        text += QLatin1String("\r\n");
    }
    return text;
}

void TMemIniFile::SetStrings(const QString& text) {
    Clear();
    // -1 means no section header has been met yet.
    int current = -1;
    for (const QString& line : IniSyntax::ZeilenTrennen(text)) {
        const IniSyntax::Zeile z = IniSyntax::ZeileLesen(line);
        using Art = IniSyntax::Zeile::Art;
        if (z.art == Art::Leer)
            continue;
        if (z.art == Art::Abschnitt) {
            findOrAdd(z.name);
            // A header that occurs again leads back to the existing section, so its later lines
            // are appended there.
            current = m_sectionIndex.value(IniSyntax::NameFalten(z.name));
            continue;
        }
        if (current < 0) {
            // Keys before the first section belong to none and are not read.
            m_preamble.append(TextBeschneiden(line));
            continue;
        }
        Section& s = m_sections[current];
        if (z.art == Art::Eintrag) {
            // Of two equal keys the first is the one read and written.
            const QString folded = IniSyntax::NameFalten(z.name);
            // Only the first entry of a folded key is indexed; later duplicates are still stored
            // so they are written back.
            if (!s.index.contains(folded))
                s.index.insert(folded, int(s.entries.size()));
            s.entries.append(Entry{z.name, z.wert, true});
        } else {
            // A line that is no key is kept trimmed in key, with isKey false.
            s.entries.append(Entry{TextBeschneiden(line), QString(), false});
        }
    }
}

void TMemIniFile::Clear() {
    m_preamble.clear();
    m_sections.clear();
    m_sectionIndex.clear();
}

bool TMemIniFile::UpdateFile() const {
    return SaveToFile(m_fileName, m_encoding);
}

bool TMemIniFile::SaveToFile(const QString& fileName, TextEncoding encoding) const {
    if (fileName.isEmpty())
        return false;
    // The whole text is encoded first, so nothing is written when GetStrings fails; the result is
    // DateiAtomarSchreiben's.
    return DateiAtomarSchreiben(TextKodieren(GetStrings(), encoding), fileName);
}

const TMemIniFile::Section* TMemIniFile::find(const QString& section) const {
    // -1 tells a missing section from the one at position 0.
    const int i = m_sectionIndex.value(IniSyntax::NameFalten(section), -1);
    return i < 0 ? nullptr : &m_sections[i];
}

TMemIniFile::Section& TMemIniFile::findOrAdd(const QString& section) {
    const QString folded = IniSyntax::NameFalten(section);
    const int i = m_sectionIndex.value(folded, -1);
    if (i >= 0)
        return m_sections[i];
    // The position is the size before the append, which is the new section's index.
    m_sectionIndex.insert(folded, int(m_sections.size()));
    m_sections.append(Section{TextBeschneiden(section), {}, {}});
    return m_sections.last();
}

void TMemIniFile::reindex(Section& s) {
    // Rebuilt from scratch because removing entries shifts every later position.
    s.index.clear();
    for (int i = 0; i < s.entries.size(); ++i) {
        if (!s.entries[i].isKey)
            continue;
        const QString folded = IniSyntax::NameFalten(s.entries[i].key);
        if (!s.index.contains(folded))
            s.index.insert(folded, i);
    }
}

QString TMemIniFile::ReadString(const QString& section, const QString& key, const QString& def) const {
    const Section* s = find(section);
    if (!s)
        return def;
    const int i = s->index.value(IniSyntax::NameFalten(key), -1);
    return i < 0 ? def : s->entries[i].value;
}

void TMemIniFile::WriteString(const QString& section, const QString& key, const QString& value) {
    // A line break in a value would turn its rest into keys of its own at the next read.
    IniSyntax::NamenPruefen(section, key, value);
    Section& s = findOrAdd(section);
    const QString folded = IniSyntax::NameFalten(key);
    const int i = s.index.value(folded, -1);
    if (i >= 0) {
        // Only the indexed (first) entry changes; duplicates behind it stay as they are.
        s.entries[i].value = value;
        return;
    }
    s.index.insert(folded, int(s.entries.size()));
    s.entries.append(Entry{TextBeschneiden(key), value, true});
}

int TMemIniFile::ReadInteger(const QString& section, const QString& key, int def) const {
    int value;
    // A missing key reads as an empty string; def is returned whenever ZahlLesen refuses the text.
    return IniSyntax::ZahlLesen(ReadString(section, key, QString()), value) ? value : def;
}

void TMemIniFile::WriteInteger(const QString& section, const QString& key, int value) {
    WriteString(section, key, QString::number(value));
}

bool TMemIniFile::ReadBool(const QString& section, const QString& key, bool def) const {
    // def is mapped to 1 or 0 so the fallback keeps it: "2" gives true, "0" false, "abc" gives
    // def.
    return ReadInteger(section, key, def ? 1 : 0) != 0;
}

void TMemIniFile::WriteBool(const QString& section, const QString& key, bool value) {
    WriteString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

bool TMemIniFile::SectionExists(const QString& section) const {
    return find(section) != nullptr;
}

bool TMemIniFile::ValueExists(const QString& section, const QString& key) const {
    const Section* s = find(section);
    return s && s->index.contains(IniSyntax::NameFalten(key));
}

QStringList TMemIniFile::ReadSections() const {
    QStringList names;
    names.reserve(m_sections.size());
    // Names as stored: trimmed, in the spelling of their first header.
    for (const Section& s : m_sections)
        names.append(s.name);
    return names;
}

QStringList TMemIniFile::ReadSection(const QString& section) const {
    QStringList keys;
    if (const Section* s = find(section)) {
        for (int i = 0; i < s->entries.size(); ++i) {
            // Each key once, as its first entry.
            if (s->entries[i].isKey && s->index.value(IniSyntax::NameFalten(s->entries[i].key)) == i)
                keys.append(s->entries[i].key);
        }
    }
    return keys;
}

QStringList TMemIniFile::ReadSectionValues(const QString& section) const {
    QStringList lines;
    if (const Section* s = find(section)) {
        for (int i = 0; i < s->entries.size(); ++i) {
            const Entry& e = s->entries[i];
            // Same rule as ReadSection: duplicates of a key are left out.
            if (e.isKey && s->index.value(IniSyntax::NameFalten(e.key)) == i)
                lines.append(e.key + QLatin1Char('=') + e.value);
        }
    }
    return lines;
}

void TMemIniFile::ReplaceSection(const QString& section, const QStringList& values) {
    // Every value is checked before the old section goes: a refused one changes nothing.
    for (int i = 0; i < values.size(); ++i)
        IniSyntax::NamenPruefen(section, QString::number(i + 1), values.at(i));
    // The erased section is added again at the end of the sections; {"a","b"} becomes "1=a",
    // "2=b".
    EraseSection(section);
    for (int i = 0; i < values.size(); ++i)
        WriteString(section, QString::number(i + 1), values.at(i));
}

void TMemIniFile::EraseSection(const QString& section) {
    const int i = m_sectionIndex.value(IniSyntax::NameFalten(section), -1);
    if (i < 0)
        return;
    m_sections.removeAt(i);
    // removeAt shifts the later sections down, so the whole index is rebuilt: removing "a" from a,
    // b, c gives b at 0 and c at 1.
    m_sectionIndex.clear();
    for (int k = 0; k < m_sections.size(); ++k)
        m_sectionIndex.insert(IniSyntax::NameFalten(m_sections[k].name), k);
}

void TMemIniFile::DeleteKey(const QString& section, const QString& key) {
    const int si = m_sectionIndex.value(IniSyntax::NameFalten(section), -1);
    if (si < 0)
        return;
    Section& s = m_sections[si];
    const QString folded = IniSyntax::NameFalten(key);
    // Nothing to remove, so the index is not rebuilt.
    if (!s.index.contains(folded))
        return;
    // Every entry of the key goes, so that a second one does not come to light.
    s.entries.removeIf([&](const Entry& e) { return e.isKey && IniSyntax::NameFalten(e.key) == folded; });
    // Positions have shifted after the removal, so the index is rebuilt.
    reindex(s);
}
