#pragma once

#include "foundation/data/mem_table.h"
#include "foundation/data/ordered_json.h"

#include <QString>

#include <cstdint>
#include <vector>

// How the columns and values of a stored table text become columns and cells: the
// rules shared by the tree reader and the streaming reader of MemTableJson, so that
// both give the same table.
namespace MemTableJson::Values {

[[noreturn]] void damaged(const QString& what);

// The member of an object, null when it is missing; Fehler when it is there with
// another type than the one asked for (null counts as missing).
const JsonValue& member(const JsonValue& object, const char* name, JsonValue::Type type, const QString& where);

// A column as the reader met it in "ColumnList".
struct ReadColumn {
    QString name;
    FieldKind kind = FieldKind::WideString;
    bool known = true; // false: a kind this program does not know, read as wide text
};

// Adds the columns of "ColumnList" to the table. Fehler on damage.
void readColumns(const JsonValue& columnList, MemTable& table, std::vector<ReadColumn>& columns);

// A JSON value that is no array and no object.
struct Scalar {
    JsonValue::Type type = JsonValue::Type::Null;
    bool boolean = false;
    std::int64_t integer = 0;
    double real = 0.0;
    QString text;
};

// The cell value of a scalar in a row's value object, before the table converts it
// to the column's kind. Fehler on a value the column cannot hold (an impossible
// date, a small integer out of range).
MemValue cellValue(const Scalar& value, const ReadColumn& column);

// The cell value of a string given as its bytes without escapes, when the column
// is a date or time column and the string has the stored form ("yyyyMMdd",
// "hhmmss.zzz"): true, out holds what cellValue gives. False for every other
// column and string, which then go through cellValue. Fehler for an impossible
// date or time, as cellValue.
bool storedValue(const char* text, qsizetype size, const ReadColumn& column, MemValue& out);

// The same for any JSON value: an array or object is refused for a known column and
// kept as its JSON text for a column of an unknown kind.
MemValue cellValue(const JsonValue& value, const ReadColumn& column);

} // namespace MemTableJson::Values
