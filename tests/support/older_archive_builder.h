#pragma once

// Archives of the module's earlier versions, built for tests: the run-length packing,
// the archive layout, and stand-in table files laid out as the shipped structure list
// says. Header-only: the structure list is found through the test program's source
// folder.

#include "coursedata/older_tables_check.h"
#include "foundation/data/mem_table_json.h"

#include <QDir>
#include <QFile>
#include <QList>
#include <QMap>

#include <algorithm>

namespace older {

inline QString shippedStructureList() {
    return QDir::cleanPath(QStringLiteral(TAVENO_SOURCE_DIR "/data/Strukturen/StrukturenSe6.txt"));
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

// An older year group of one subject, class, course and teacher and two students, under
// the signature aKennung ("Se6-Archiv", "Se3-Archiv"); without the member aOhne.
inline QByteArray smallYearGroupArchive(const QByteArray& aKennung, const char* aOhne = "") {
    const auto m = [](const char* name, const QByteArray& klar) { return Member{name, rlePack(klar)}; };
    QList<Member> l{
        m("SeFach.dat", tableText(QStringLiteral("SeFach"), {Row{{"Kurzform", t("D")}}})),
        m("SeKlasse.dat", tableText(QStringLiteral("SeKlasse"), {Row{{"Kurzform", t("10a")}}})),
        m("SeKurs.dat", tableText(QStringLiteral("SeKurs"), {Row{{"Kurzform", t("D1")}, {"Fach", t("D")}}})),
        m("SeLehrer.dat", tableText(QStringLiteral("SeLehrer"), {Row{{"Kurzform", t("MUE")}}})),
        m("SeSchueler.dat",
          tableText(QStringLiteral("SeSchueler"), {Row{{"Nachname", t("B")}}, Row{{"Nachname", t("A")}}})),
        m("SeBlockung.dat", tableText(QStringLiteral("SeBlockung"), {Row{{"Nummer", t("1")}}})),
        m("Jahrgang.ini", "[Einstellungen]\r\n")};
    l.erase(std::remove_if(l.begin(), l.end(), [&](const Member& x) { return x.name == aOhne; }), l.end());
    return buildArchive(aKennung, l);
}

} // namespace older
