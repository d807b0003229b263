#pragma once

#include "foundation/text/text_encoding.h"

#include <QString>
#include <QStringList>

// The operating system's classic ini access on one file: every call reads the
// file, and every write updates it in place (a new key goes to the end of its
// section, a new section to the end of the file, comments and other lines stay)
// and writes it back in the encoding it was read in (a new or 7-bit file: ANSI;
// UTF-8 when that encoding would not read back the same text). Values are read
// as the classic reader gives them: trimmed, and one pair of enclosing double or
// single quotes removed. Names are compared without regard to case. A file above
// IniDateiHoechstgroesse is refused with Fehler by every call.
class TIniFile {
public:
    // modus: the permission bits every write gives the file (0600 for a file that
    // holds secrets); -1 keeps those of the existing file, a new one gets 0666 less
    // the umask.
    explicit TIniFile(const QString& fileName, int modus = -1);

    QString FileName() const { return m_fileName; }

    QString ReadString(const QString& section, const QString& key, const QString& def) const;
    int ReadInteger(const QString& section, const QString& key, int def) const;
    bool ReadBool(const QString& section, const QString& key, bool def) const;
    bool SectionExists(const QString& section) const;
    bool ValueExists(const QString& section, const QString& key) const;
    QStringList ReadSection(const QString& section) const;
    QStringList ReadSections() const;

    // Writers raise Fehler when the file cannot be written. A key or value that
    // would break the line structure (a line break; a key holding "=" or
    // beginning with "[" or ";") is refused with Fehler as well.
    void WriteString(const QString& section, const QString& key, const QString& value);
    void WriteInteger(const QString& section, const QString& key, int value);
    void WriteBool(const QString& section, const QString& key, bool value);
    void EraseSection(const QString& section);
    void DeleteKey(const QString& section, const QString& key);

private:
    QString m_fileName;
    int m_modus = -1;
};
