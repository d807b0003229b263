#pragma once

// An older year group to restore and take over: the year-group world with the
// shipped structure list in its system folder, a writer of older archives and
// stand-in table files laid out as that list says.

#include "coursedata/older_migration.h"
#include "coursedata/older_tables_check.h"
#include "foundation/data/mem_table_json.h"
#include "foundation/files/paths.h"
#include "tests/coursedata/year_group_world.h"

#include <QDir>
#include <QFile>
#include <QMap>

#include <utility>

namespace older {

inline QString shippedStructureList() {
    return QDir::cleanPath(QStringLiteral(TEST_DATA_DIR "/../../../data/Strukturen/StrukturenSe6.txt"));
}

// Run-length packing as the older versions wrote it: literal runs of up to 127 bytes,
// repeats of 4 or more as repeat runs.
inline QByteArray rlePack(const QByteArray& plain) {
    QByteArray out;
    QByteArray literal;
    const auto flush = [&] {
        if (!literal.isEmpty()) {
            out.append(char(128 + literal.size()));
            out.append(literal);
            literal.clear();
        }
    };
    for (qsizetype i = 0; i < plain.size();) {
        qsizetype n = 1;
        while (i + n < plain.size() && plain[i + n] == plain[i] && n < 127)
            ++n;
        if (n >= 4) {
            flush();
            out.append(char(n));
            out.append(plain[i]);
            i += n;
        } else {
            literal.append(plain[i++]);
            if (literal.size() == 127)
                flush();
        }
    }
    flush();
    return out;
}

inline void appendInt32(QByteArray& out, qint32 v) {
    const auto u = quint32(v);
    for (int s = 0; s < 32; s += 8)
        out.append(char((u >> s) & 0xFF));
}

struct Member {
    QByteArray name;   // as stored, ANSI
    QByteArray packed; // the member's data as stored
};

inline QByteArray buildArchive(const QByteArray& signature, const QList<Member>& members) {
    QByteArray out = signature;
    appendInt32(out, qint32(members.size()));
    for (const Member& m : members) {
        appendInt32(out, 0x1234);
        appendInt32(out, qint32(m.packed.size()));
        appendInt32(out, qint32(m.name.size()));
        out.append(m.name);
    }
    for (const Member& m : members)
        out.append(m.packed);
    return out;
}

// The field names of a section of a structure list, expanded, in stored order.
inline QStringList sectionFields(const QString& structureFile, const QString& section) {
    QFile f(structureFile);
    f.open(QIODevice::ReadOnly);
    QStringList lines = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    StrukturZeilenErweitern(lines);
    QStringList fields;
    const qsizetype head = lines.indexOf(QLatin1Char('[') + section + QLatin1Char(']'));
    for (qsizetype i = head + 1; head >= 0 && i < lines.size() && !lines[i].startsWith(QLatin1Char('[')); ++i)
        fields.append(lines[i]);
    return fields;
}

// A stand-in table file: columns in the order of the shipped structure list (the
// reader takes fields by that position), wide text but for the birth date, which the
// older table keeps as a date; rows give values by field name.
using Row = QMap<QString, MemValue>;
inline MemTable standInTable(const QString& section, const QList<Row>& rows) {
    MemTable table(section);
    for (const QString& field : sectionFields(shippedStructureList(), section))
        table.addColumn(field, field == QLatin1String("Geburtsdatum") ? FieldKind::Date : FieldKind::WideString,
                        field == QLatin1String("Geburtsdatum") ? 0 : 200);
    for (const Row& row : rows) {
        const int r = table.appendRow();
        for (auto it = row.begin(); it != row.end(); ++it)
            table.setValue(r, table.indexOf(it.key()), it.value());
    }
    return table;
}

inline QByteArray tableText(const QString& section, const QList<Row>& rows) {
    return MemTableJson::SaveToStream(standInTable(section, rows));
}

inline MemValue t(const char* text) {
    return MemValue::fromText(QString::fromUtf8(text));
}

// The year-group world with the structure list installed and the work folder made.
class OlderFilesWorld : public yeargroup::YearGroupWorld {
protected:
    void SetUp() override {
        YearGroupWorld::SetUp();
        QDir().mkpath(PfadStrukturen);
        QFile::copy(shippedStructureList(), PfadStrukturen + QStringLiteral("/StrukturenSe6.txt"));
        QDir().mkpath(PfadTempSe);
    }
    QString work(const QString& name) const { return PfadTempSe + QLatin1Char('/') + name; }
    void writeWork(const QString& name, const QByteArray& bytes) const {
        QFile f(work(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QString writeArchive(const QString& name, const QByteArray& bytes) const {
        return folder->writeFile(QStringLiteral("Archive/") + name, bytes);
    }
};

// The same with the migration installed, for the whole way from archive to year group.
class OlderMigrationWorld : public OlderFilesWorld {
protected:
    void SetUp() override {
        OlderFilesWorld::SetUp();
        AlteDateienUebernehmenInstallieren();
    }
    void TearDown() override {
        AlteDateienUebernehmenHook = nullptr;
        OlderFilesWorld::TearDown();
    }
};

} // namespace older
