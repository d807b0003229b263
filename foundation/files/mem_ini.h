#pragma once

#include "foundation/text/text_encoding.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// An ini file held in memory: sections and keys in file order, names compared
// without regard to case, hashed look-up (sections of thousands of keys are
// common). Values are the text after the first "=", trimmed; nothing is unquoted.
// Reading fails only for a file above IniDateiHoechstgroesse (Fehler naming it): a
// missing file reads as empty. Blank lines are dropped and
// comments kept; a section that occurs twice is read as one, the first of two
// equal keys being the one read and written.
class TMemIniFile {
public:
    TMemIniFile() = default;
    // Reads the file in the encoding DateiKodierungErmitteln detects; a missing
    // or unreadable file gives an empty ini that still remembers its name.
    explicit TMemIniFile(const QString& fileName);
    TMemIniFile(const QString& fileName, TextEncoding encoding);

    QString FileName() const { return m_fileName; }
    TextEncoding Encoding() const { return m_encoding; }
    void SetEncoding(TextEncoding encoding) { m_encoding = encoding; }

    // The whole text, lines separated by CR LF.
    QString GetStrings() const;
    QStringList Lines() const;
    // Replaces the content by the parsed text (CR LF or LF).
    void SetStrings(const QString& text);
    void Clear();

    // Writes the content to FileName in its encoding; false when that failed.
    bool UpdateFile() const;
    bool SaveToFile(const QString& fileName, TextEncoding encoding) const;

    QString ReadString(const QString& section, const QString& key, const QString& def) const;
    void WriteString(const QString& section, const QString& key, const QString& value);
    int ReadInteger(const QString& section, const QString& key, int def) const;
    void WriteInteger(const QString& section, const QString& key, int value);
    // 0 is false, any other integer true; a value that is no number gives def.
    bool ReadBool(const QString& section, const QString& key, bool def) const;
    void WriteBool(const QString& section, const QString& key, bool value); // "1" / "0"

    bool SectionExists(const QString& section) const;
    bool ValueExists(const QString& section, const QString& key) const;
    QStringList ReadSections() const;
    QStringList ReadSection(const QString& section) const;       // the keys
    QStringList ReadSectionValues(const QString& section) const; // "key=value" lines
    void EraseSection(const QString& section);
    // The section becomes the keys "1", "2", ... with the values in order, or, when a
    // value cannot be written (a line break), a Fehler is raised and nothing changes.
    void ReplaceSection(const QString& section, const QStringList& values);
    void DeleteKey(const QString& section, const QString& key);

private:
    // A line of a section: a key with its value, or a comment (or other line
    // without "=") kept as it stands so that nothing of the text is lost.
    struct Entry {
        QString key; // the key, or the whole line when it is no key
        QString value;
        bool isKey = true;
    };
    struct Section {
        QString name;
        QList<Entry> entries;
        QHash<QString, int> index; // folded key -> position of its first entry
    };
    const Section* find(const QString& section) const;
    Section& findOrAdd(const QString& section);
    void reindex(Section& s);

    QString m_fileName;
    TextEncoding m_encoding = TextEncoding::Utf8;
    QStringList m_preamble; // comments before the first section
    QList<Section> m_sections;
    QHash<QString, int> m_sectionIndex; // folded name -> position
};
