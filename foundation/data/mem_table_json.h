#pragma once

#include "foundation/data/mem_table.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

// The JSON text in which a memory table is stored (the year group's table
// members, the teachers exchange file): envelope "FDBS" with version 16, one
// manager holding one table, its columns and its rows. Compact UTF-8; every
// property is written only when it differs from its default.
//
// Reading is tolerant: a byte-order mark is skipped, unknown properties are
// ignored, a row takes "Current" before "Original", missing values are null, a
// column of a kind this program does not know is read as wide text, deleted rows
// are passed over. Every failure, also on damaged text, is a Fehler (German text);
// nothing else is thrown.
namespace MemTableJson {

// The largest year-group table is well below a megabyte; a text larger than this is
// no table of ours.
constexpr std::int64_t kMaxTextBytes = 64 * 1024 * 1024;

// The member text of a table written into a stream: no byte-order mark.
QByteArray SaveToStream(const MemTable& table);

// The text for a named file: with the UTF-8 byte-order mark, written atomically.
// Throws Fehler when the file cannot be written.
void SaveToFile(const MemTable& table, const QString& fileName);

// A fresh table from member text. Throws Fehler. The text is read in one pass
// (LoadStreaming, foundation/data/mem_table_json_stream.h); damaged text and layouts
// that pass leaves alone go to LoadThroughTree, which gives the same table and
// names every fault.
MemTable LoadFromStream(const QByteArray& text);

// The reader through a JsonValue tree of the whole text: simple and complete, but
// with one heap object per value. Throws Fehler.
MemTable LoadThroughTree(const QByteArray& text);

// A fresh table from a file. Throws Fehler when the file cannot be read or its
// text is not a table.
MemTable LoadFromFile(const QString& fileName);

// The storage form of the values that are strings in the text: a date as eight
// digits "yyyyMMdd", a time as "hhmmss.zzz" ("-" in front of a negative time).
QByteArray dateText(const QDate& date);
QByteArray timeText(int msecs);

} // namespace MemTableJson
