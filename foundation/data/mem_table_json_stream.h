#pragma once

#include "foundation/data/mem_table.h"

#include <QByteArray>

#include <optional>

namespace MemTableJson {

// Reads a table text in one pass, straight into the table, without a value tree:
// the year group's members and every text in the platform's layout. Gives nothing
// (std::nullopt) for damaged text and for the few layouts it leaves to
// LoadThroughTree (rows before the columns, an array or object as the value of a
// column of unknown kind); whatever it reads, LoadThroughTree reads to the same
// table. Throws nothing but what allocation throws.
std::optional<MemTable> LoadStreaming(const QByteArray& text);

} // namespace MemTableJson
