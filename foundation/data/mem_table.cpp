/*
 * Holds typed cell values and a table of rows under typed columns, and checks every value written
 * into the table against its column. MemValue keeps a type tag with either a text or a number (a
 * Julian day for a date, milliseconds for a time, 0 or 1 for a boolean) and converts between field
 * kinds. MemTable stores rows in a holder that is written through write(); setValue judges a value
 * through acceptedValue, refuses it with a TabellenFehler naming the row's key, and keeps a count
 * index of the sole key column so that duplicates are found without a scan. clear() weakly
 * remembers the former rows so that rows rewritten unchanged can take their old cells back.
 */
#include "foundation/data/mem_table.h"

#include "foundation/core/error.h"
#include "foundation/data/table_refusal.h"
#include "foundation/text/ansi_codec.h"
#include "foundation/text/german_format.h"
#include "foundation/text/typed_date.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace {

// 86,400,000; toTime treats a stored time outside 0 to this bound as no time of day.
constexpr int kMsecsPerDay = 24 * 60 * 60 * 1000;

// Names used in conversion messages; a Text value is reported as "String".
QString typeName(MemValue::Type type) {
    switch (type) {
    case MemValue::Type::Null:
        return QStringLiteral("Null");
    case MemValue::Type::Text:
        return QStringLiteral("String");
    case MemValue::Type::Integer:
        return QStringLiteral("Integer");
    case MemValue::Type::Boolean:
        return QStringLiteral("Boolean");
    case MemValue::Type::Date:
        return QStringLiteral("Date");
    case MemValue::Type::Time:
        return QStringLiteral("Time");
    }
    return {};
}

// For example an Integer 5 put into a Date column gives the message naming "5", type Integer and
// target Date.
[[noreturn]] void conversionFailed(const MemValue& value, FieldKind kind) {
    throw Fehler(QStringLiteral("Der Wert \"%1\" (Typ %2) kann nicht in den Typ %3 umgewandelt werden.")
                     .arg(value.toText(), typeName(value.type()), fieldKindName(kind)));
}

// Only characters that Windows-1252 lacks are touched, so the common case copies nothing.
QString asAnsi(const QString& text) {
    // Only characters outside ASCII and outside U+00A0 to U+00FF trigger the round trip through
    // the Ansi codec, so U+0080 to U+009F and anything above U+00FF do.
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= 0x80 && !(u >= 0xA0 && u <= 0xFF))
            return Ansi::decode(Ansi::encode(text));
    }
    return text;
}

// A column's own limits: its width and code page, a small integer's range.
TFeldGrenzen ownLimits(const QString& name, FieldKind kind, int size) {
    // Text kinds get their width and code page and Int16 gets -32768 to 32767; every other kind
    // gets a name only, so an Int32 column has no range unless setColumnLimits gives it one.
    switch (kind) {
    case FieldKind::AnsiString:
    case FieldKind::WideString:
        return TFeldGrenzen::Text(name, size,
                                  kind == FieldKind::AnsiString ? TFeldZeichen::Ansi : TFeldZeichen::Unicode);
    case FieldKind::Int16:
        return TFeldGrenzen::Zahl(name, -32768, 32767);
    default: {
        TFeldGrenzen g;
        g.Name = name;
        return g;
    }
    }
}

// A text that names no day or time, refused in words that name the field.
[[noreturn]] void noDateOrTime(const MemValue& value, FieldKind kind, const QString& field) {
    // A date uses the shared date message; a time builds its own message asking for hh:mm.
    if (kind == FieldKind::Date)
        throw Fehler(FeldDatumFehler(field, value.toText()));
    throw Fehler(QStringLiteral("\"%1\" ist im Feld \"%2\" keine gültige Uhrzeit.\r\n"
                                "Bitte die Uhrzeit als hh:mm eingeben.")
                     .arg(value.toText(), field));
}

// The value as the column takes it; Fehler with the field's message when it cannot.
MemValue acceptedValue(const MemColumn& column, const MemValue& value) {
    // A null passes unchecked here; whether the field may be empty is judged by typedValueError
    // and firstUnfilledRequired.
    if (value.isNull())
        return value;
    const TFeldGrenzen& limits = column.limits;
    // Any value going into a text column is checked as its text form, so an Integer 42 is judged
    // as "42"; the text is not cut to the width here.
    if (isTextKind(column.kind)) {
        const QString text = value.toText();
        // An empty key is the editor's to refuse: code paths fill a row's key last.
        if (const QString error = FeldEingabeFehler(limits, text); !error.isEmpty())
            throw Fehler(error);
        // A Text value is returned as it is, anything else as a new Text built from toText.
        return value.type() == MemValue::Type::Text ? value : MemValue::fromText(text);
    }
    MemValue converted;
    // On a failed conversion a numeric-limit column gets "no whole number" plus its range, a text
    // for a Date or Time column gets the field-named message, and any other case rethrows the
    // conversion's own Fehler.
    try {
        converted = value.convertedTo(column.kind);
    } catch (const Fehler&) {
        if (limits.IstZahl)
            throw Fehler(QStringLiteral("\"%1\" ist keine ganze Zahl.\r\n").arg(value.toText()) +
                         FeldBereichFehler(limits));
        if (value.type() == MemValue::Type::Text && (column.kind == FieldKind::Date || column.kind == FieldKind::Time))
            noDateOrTime(value, column.kind, limits.Name);
        throw;
    }
    // The range is checked only on an integer result; an empty text converted to null skips it.
    // For an Int16 column, 40000 is refused with the range message.
    if (limits.IstZahl && converted.type() == MemValue::Type::Integer) {
        const int n = converted.toInt();
        if (n < limits.Min || n > limits.Max)
            throw Fehler(FeldBereichFehler(limits));
    }
    return converted;
}

// The refusal of a value for a row: the message, the table and the row's key (its key
// column, else the first), so that the record is named where the refusal arises.
[[noreturn]] void tableRefusal(const MemTable& table, int row, const QString& text) {
    // The key column is the first unique key column, else column 0; a table without columns names
    // no key.
    int key = 0;
    for (int i = 0; i < table.columnCount(); ++i) {
        if (table.column(i).uniqueKey) {
            key = i;
            break;
        }
    }
    throw TabellenFehler(text, table.name(), table.columnCount() > 0 ? table.asText(row, key) : QString());
}

} // namespace

// These names are also what fieldKindFromName matches, so each must stay distinct.
QString fieldKindName(FieldKind kind) {
    switch (kind) {
    case FieldKind::AnsiString:
        return QStringLiteral("AnsiString");
    case FieldKind::WideString:
        return QStringLiteral("WideString");
    case FieldKind::Int16:
        return QStringLiteral("Int16");
    case FieldKind::Int32:
        return QStringLiteral("Int32");
    case FieldKind::Boolean:
        return QStringLiteral("Boolean");
    case FieldKind::Date:
        return QStringLiteral("Date");
    case FieldKind::Time:
        return QStringLiteral("Time");
    }
    return {};
}

// Matches case-sensitively against every kind's name; on false, kind is left as it was.
bool fieldKindFromName(const QString& name, FieldKind& kind) {
    static const FieldKind all[] = {FieldKind::AnsiString, FieldKind::WideString, FieldKind::Int16, FieldKind::Int32,
                                    FieldKind::Boolean,    FieldKind::Date,       FieldKind::Time};
    for (FieldKind k : all) {
        if (fieldKindName(k) == name) {
            kind = k;
            return true;
        }
    }
    return false;
}

// ---- MemValue ------------------------------------------------------------------

MemValue MemValue::fromText(const QString& text) {
    MemValue v;
    v.m_type = Type::Text;
    v.m_text = text;
    return v;
}

MemValue MemValue::fromInt(int value) {
    MemValue v;
    v.m_type = Type::Integer;
    v.m_number = value;
    return v;
}

MemValue MemValue::fromBool(bool value) {
    MemValue v;
    v.m_type = Type::Boolean;
    v.m_number = value ? 1 : 0;
    return v;
}

// An invalid date gives a Null value, not a Date.
MemValue MemValue::fromDate(const QDate& date) {
    MemValue v;
    if (date.isValid()) {
        v.m_type = Type::Date;
        v.m_number = date.toJulianDay();
    }
    return v;
}

// No range is checked, so a stored time may lie outside one day.
MemValue MemValue::fromTimeMs(int msecs) {
    MemValue v;
    v.m_type = Type::Time;
    v.m_number = msecs;
    return v;
}

MemValue MemValue::fromTime(const QTime& time) {
    return time.isValid() ? fromTimeMs(time.msecsSinceStartOfDay()) : MemValue();
}

QString MemValue::toText() const {
    switch (m_type) {
    case Type::Null:
        return QString();
    case Type::Text:
        return m_text;
    case Type::Integer:
        return QString::number(m_number);
    case Type::Boolean:
        return m_number ? QStringLiteral("True") : QStringLiteral("False");
    case Type::Date:
        return GermanFormat::formatDate(QDate::fromJulianDay(m_number));
    case Type::Time: {
        const QTime t = toTime();
        // A stored time outside the day, such as 90,000,000 ms, is shown as its plain number.
        return t.isValid() ? GermanFormat::formatTime(t) : QString::number(m_number);
    }
    }
    return QString();
}

// Null gives 0 with ok true. A text is trimmed first, so " 12 " gives 12, while "1.5" gives 0 with
// ok false; dates and times always fail.
int MemValue::toInt(bool* ok) const {
    bool good = true;
    int result = 0;
    switch (m_type) {
    case Type::Null:
        break;
    case Type::Integer:
        result = int(m_number);
        break;
    // The platform's variant turns true into -1.
    case Type::Boolean:
        result = m_number ? -1 : 0;
        break;
    case Type::Text: {
        const QString t = m_text.trimmed();
        result = t.toInt(&good);
        if (!good)
            result = 0;
        break;
    }
    case Type::Date:
        good = false;
        break;
    case Type::Time:
        good = false;
        break;
    }
    if (ok)
        *ok = good;
    return result;
}

// A text is "true" or "false" in any case, else an integer: "2" gives true, "yes" gives false with
// ok false.
bool MemValue::toBool(bool* ok) const {
    bool good = true;
    bool result = false;
    switch (m_type) {
    case Type::Null:
        break;
    case Type::Integer:
    case Type::Boolean:
        result = m_number != 0;
        break;
    case Type::Text: {
        const QString t = m_text.trimmed();
        if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
            result = true;
        else if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
            result = false;
        else {
            const int n = t.toInt(&good);
            result = good && n != 0;
        }
        break;
    }
    case Type::Date:
    case Type::Time:
        good = false;
        break;
    }
    if (ok)
        *ok = good;
    return result;
}

// A text is tried in the German form first and then as an ISO date such as yyyy-MM-dd; ok is false
// when neither reads.
QDate MemValue::toDate(bool* ok) const {
    bool good = true;
    QDate result;
    switch (m_type) {
    case Type::Null:
        break;
    case Type::Date:
        result = QDate::fromJulianDay(m_number);
        break;
    case Type::Text: {
        const QString t = m_text.trimmed();
        result = GermanFormat::parseDate(t);
        if (!result.isValid())
            result = QDate::fromString(t, Qt::ISODate);
        good = result.isValid();
        break;
    }
    default:
        good = false;
        break;
    }
    if (ok)
        *ok = good;
    return result;
}

// A stored time is returned raw even outside the day; a text goes through the German time parser
// and fails with 0.
int MemValue::toTimeMs(bool* ok) const {
    bool good = true;
    int result = 0;
    switch (m_type) {
    case Type::Null:
        break;
    case Type::Time:
        result = int(m_number);
        break;
    case Type::Text: {
        const QTime t = GermanFormat::parseTime(m_text.trimmed());
        good = t.isValid();
        result = good ? t.msecsSinceStartOfDay() : 0;
        break;
    }
    default:
        good = false;
        break;
    }
    if (ok)
        *ok = good;
    return result;
}

// Only a Time value within one day gives a valid QTime; every other value gives an invalid one.
QTime MemValue::toTime() const {
    if (m_type != Type::Time || m_number < 0 || m_number >= kMsecsPerDay)
        return QTime();
    return QTime::fromMSecsSinceStartOfDay(int(m_number));
}

// Null stays null and a value already of the target type is returned as it is. Otherwise the
// matching toX call with ok decides, and a failure throws conversionFailed; a conversion to text
// uses toText, so a Boolean becomes "True" or "False".
MemValue MemValue::convertedTo(FieldKind kind) const {
    if (isNull())
        return *this;
    // An empty text put into a field of another kind clears it, as the platform does.
    if (m_type == Type::Text && m_text.isEmpty() && !isTextKind(kind))
        return MemValue();
    bool ok = true;
    switch (kind) {
    case FieldKind::AnsiString:
    case FieldKind::WideString:
        return m_type == Type::Text ? *this : fromText(toText());
    case FieldKind::Int16:
    case FieldKind::Int32: {
        if (m_type == Type::Integer)
            return *this;
        const int n = toInt(&ok);
        if (!ok)
            conversionFailed(*this, kind);
        return fromInt(n);
    }
    case FieldKind::Boolean: {
        if (m_type == Type::Boolean)
            return *this;
        const bool b = toBool(&ok);
        if (!ok)
            conversionFailed(*this, kind);
        return fromBool(b);
    }
    case FieldKind::Date: {
        if (m_type == Type::Date)
            return *this;
        const QDate d = toDate(&ok);
        if (!ok)
            conversionFailed(*this, kind);
        return fromDate(d);
    }
    case FieldKind::Time: {
        if (m_type == Type::Time)
            return *this;
        const int ms = toTimeMs(&ok);
        if (!ok)
            conversionFailed(*this, kind);
        return fromTimeMs(ms);
    }
    }
    return *this;
}

// The types must match first, so Integer 1 and Boolean true differ, as do Integer 5 and the text
// "5".
bool MemValue::operator==(const MemValue& other) const {
    if (m_type != other.m_type)
        return false;
    if (m_type == Type::Text)
        return m_text == other.m_text;
    return m_number == other.m_number;
}

// ---- MemTable ------------------------------------------------------------------

MemTable::MemTable(const QString& name) : m_name(name) {}

// Runs the column's judgement only for its message; an empty result means the value would be
// accepted.
QString columnValueError(const MemColumn& column, const MemValue& value) {
    try {
        acceptedValue(column, value);
    } catch (const Fehler& f) {
        return f.text();
    }
    return QString();
}

// The text the column would keep: mapped through Windows-1252 for an Ansi column, then cut to the
// width, so width 5 keeps "Abcde" of "Abcdefgh"; width 0 cuts nothing.
QString columnKeptText(const MemColumn& column, const QString& text) {
    QString kept = column.limits.Zeichen == TFeldZeichen::Ansi ? asAnsi(text) : text;
    if (column.limits.Breite > 0 && kept.size() > column.limits.Breite)
        kept.truncate(column.limits.Breite);
    return kept;
}

// True when a stored text would not survive the column and the written text equals what the column
// keeps of it; with width 5, stored "Abcdefgh" and written "Abcde" give true.
bool columnKeepsStored(const MemColumn& column, const MemValue& stored, const MemValue& written) {
    if (stored.type() != MemValue::Type::Text ||
        (written.type() != MemValue::Type::Text && written.type() != MemValue::Type::Null))
        return false;
    const QString whole = stored.toText();
    const QString kept = columnKeptText(column, whole);
    return kept != whole && written.toText() == kept;
}

// Records the value only when the column would refuse it; nulls and acceptable values return false
// and are not recorded.
bool MemCarriedValues::addWhenRefused(const MemColumn& column, int position, const MemValue& value) {
    if (value.isNull() || columnValueError(column, value).isEmpty())
        return false;
    add(position, value);
    return true;
}

// Values are kept per column position as their text, so Integer 5 and text "5" count as the same
// value.
void MemCarriedValues::add(int position, const MemValue& value) {
    if (m_values.size() <= std::size_t(position))
        m_values.resize(std::size_t(position) + 1);
    m_values[std::size_t(position)].insert(value.toText());
}

// A position beyond the recorded columns holds nothing.
bool MemCarriedValues::holds(int position, const MemValue& value) const {
    return std::size_t(position) < m_values.size() && m_values[std::size_t(position)].contains(value.toText());
}

// Non-text kinds get width 0 whatever size is passed; the return value is the new column's index.
int MemTable::addColumn(const QString& name, FieldKind kind, int size, bool required) {
    const int position = columnCount();
    const int width = isTextKind(kind) ? size : 0;
    m_columns.push_back(MemColumn{name, kind, width, required, ownLimits(name, kind, width)});
    return position;
}

// Replaces the column's own limits whole, including an Int16 range; an empty name is filled from
// the column so messages still name the field. A bad column throws std::out_of_range from at().
void MemTable::setColumnLimits(int column, const TFeldGrenzen& aLimits) {
    MemColumn& c = m_columns.at(std::size_t(column));
    c.limits = aLimits;
    if (c.limits.Name.isEmpty())
        c.limits.Name = c.name;
}

// One static null that const lookups can return by reference.
const MemValue& MemTable::nullValue() {
    static const MemValue null;
    return null;
}

void MemTable::noSuchColumn() {
    throw std::out_of_range("MemTable: no such column");
}

// A row may hold fewer cells than there are columns; the cells are grown here on first write. A
// bad row throws std::out_of_range from at().
MemValue& MemTable::cell(int row, int column) {
    if (column < 0 || column >= columnCount())
        throw std::out_of_range("MemTable: no such column");
    std::vector<MemValue>& cells = m_rows.write().at(std::size_t(row)).cells.write();
    const std::size_t noetig = std::size_t(column) + 1;
    if (cells.size() < noetig) {
        // Grown as a vector grows, but never beyond the columns.
        if (cells.capacity() < noetig)
            cells.reserve(std::min(std::size_t(columnCount()), std::max(noetig, 2 * cells.capacity())));
        cells.resize(noetig);
    }
    return cells[std::size_t(column)];
}

// Compares through the const overload first, so writing an equal value never reaches the writing
// path of the rows.
void MemTable::store(int row, int column, MemValue&& value) {
    if (std::as_const(*this).cell(row, column) != value)
        cell(row, column) = std::move(value);
}

// Case-insensitive; the first matching column wins, -1 when none does.
int MemTable::indexOf(const QString& name) const {
    for (int i = 0; i < columnCount(); ++i) {
        if (m_columns[std::size_t(i)].name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QStringList MemTable::columnNames() const {
    QStringList names;
    names.reserve(columnCount());
    for (const MemColumn& c : m_columns)
        names.append(c.name);
    return names;
}

// The index is marked stale and rebuilt on the next key lookup.
void MemTable::setColumnSoleKey(int column) {
    setColumnUniqueKey(column);
    m_soleKey = column;
    m_keyIndexValid = false;
}

// Keys compare in upper case, so "abc" and "ABC" are the same key.
QString keyCompareForm(const QString& key) {
    return key.toUpper();
}

// Counts the rows holding each key form, skipping nulls; a count above 1 means the key is held
// twice.
void MemTable::keyIndexBuild() const {
    if (m_keyIndexValid || m_soleKey < 0)
        return;
    m_keyIndex.clear();
    for (int r = 0; r < rowCount(); ++r) {
        const MemValue& v = cell(r, m_soleKey);
        if (!v.isNull())
            ++m_keyIndex[keyCompareForm(v.toText())];
    }
    m_keyIndexValid = true;
}

// Must run before the value is stored, since it reads the old value from the cell; while the index
// is stale nothing is counted and the next build recounts.
void MemTable::keyIndexChange(int row, int column, const MemValue& newValue) {
    if (column != m_soleKey || !m_keyIndexValid)
        return;
    const MemValue& old = value(row, column);
    if (!old.isNull()) {
        const auto it = m_keyIndex.find(keyCompareForm(old.toText()));
        if (it != m_keyIndex.end() && --*it <= 0)
            m_keyIndex.erase(it);
    }
    if (!newValue.isNull())
        ++m_keyIndex[keyCompareForm(newValue.toText())];
}

// Removes the rows' keys by counting each as changed to null; it must run before the rows are
// erased.
void MemTable::keyIndexRemoveRows(int first, int count) {
    if (!m_keyIndexValid)
        return;
    for (int r = first; r < first + count; ++r)
        keyIndexChange(r, m_soleKey, MemValue());
}

// One count of the key may be exceptRow's own: with a count of 1 that row alone holds it and -1
// results; with 2 the scan finds the other row. The scan runs only when another holder exists.
int MemTable::rowHoldingKey(const QString& key, int exceptRow) const {
    if (m_soleKey < 0)
        return -1;
    keyIndexBuild();
    const QString form = keyCompareForm(key);
    const int held = m_keyIndex.value(form);
    const bool ownRow = exceptRow >= 0 && exceptRow < rowCount() && !isNull(exceptRow, m_soleKey) &&
                        keyCompareForm(asText(exceptRow, m_soleKey)) == form;
    if (held <= (ownRow ? 1 : 0))
        return -1;
    for (int r = 0; r < rowCount(); ++r) {
        if (r != exceptRow && !isNull(r, m_soleKey) && keyCompareForm(asText(r, m_soleKey)) == form)
            return r;
    }
    return -1;
}

int MemTable::appendRow() {
    return insertRow(rowCount());
}

// An out-of-range position appends.
int MemTable::insertRow(int before) {
    if (before < 0 || before > rowCount())
        before = rowCount();
    // Appended: the row before is written whole.
    if (before == rowCount())
        takeEarlierCells(before - 1);
    Row row;
    row.id = m_nextRowId++;
    // Rows are mostly filled alike: room for as many cells as the last row holds.
    if (!m_rows.empty())
        row.cells.write().reserve(m_rows.back().cells.size());
    std::vector<Row>& rows = m_rows.write();
    rows.insert(rows.begin() + before, std::move(row));
    return before;
}

// An out-of-range row is ignored.
void MemTable::deleteRow(int row) {
    if (row < 0 || row >= rowCount())
        return;
    keyIndexRemoveRows(row, 1);
    std::vector<Row>& rows = m_rows.write();
    rows.erase(rows.begin() + row);
}

// The range is clamped to the rows: first -2, count 5 with 10 rows erases rows 0 to 2.
void MemTable::deleteRows(int first, int count) {
    const int from = std::clamp(first, 0, rowCount());
    const int to = std::clamp(first + std::max(count, 0), from, rowCount());
    if (from == to)
        return;
    keyIndexRemoveRows(from, to - from);
    std::vector<Row>& rows = m_rows.write();
    rows.erase(rows.begin() + from, rows.begin() + to);
}

// The index of the emptied table is empty, so it counts as valid at once when a sole key is set;
// the former rows are kept weakly only while another copy shares them.
void MemTable::clear() {
    // Rows another copy holds (a change's copy of the year group) stay there: a table
    // rewritten whole, row after row, takes back the cells of every row that comes back
    // as it was, so that the rewrite costs fresh memory only for the rows it changes.
    m_beforeClear = m_rows.shared() ? m_rows.watch() : std::weak_ptr<const std::vector<Row>>();
    m_rows.reset();
    m_nextRowId = 0;
    m_keyIndex.clear();
    m_keyIndexValid = m_soleKey >= 0;
}

// Takes the former cells only while that copy still lives, the row exists in both, and every
// column's cell equals the former one.
void MemTable::takeEarlierCells(int row) {
    if (row < 0 || m_beforeClear.expired())
        return;
    const std::shared_ptr<const std::vector<Row>> earlier = m_beforeClear.lock();
    if (!earlier || std::size_t(row) >= earlier->size() || row >= rowCount())
        return;
    const Row& before = (*earlier)[std::size_t(row)];
    const Row& now = m_rows[std::size_t(row)];
    for (int c = 0; c < columnCount(); ++c) {
        if (cell(now, c) != cell(before, c))
            return;
    }
    m_rows.write()[std::size_t(row)].cells = before.cells;
}

// When set, asked on every setValue and setStoredValue; a non-empty answer refuses the write.
TabellenSchreibVeto TabellenSchreibVetoFuerTests;

// Order: judge or carry the value, ask the veto, check the key, count the key, store; a refusal at
// any step leaves the cell unchanged.
void MemTable::setValue(int row, int column, const MemValue& value) {
    const MemColumn& c = m_columns.at(std::size_t(column));
    MemValue accepted;
    try {
        accepted = acceptedValue(c, value);
    } catch (const Fehler& f) {
        // A value the table holds is carried, not judged: the cell's own, or one the
        // rows a rewrite replaces held in this column.
        bool carried = false;
        try {
            accepted = value.convertedTo(c.kind);
            // A refused value still passes when, converted to the column's kind, it equals the
            // cell's current value or the carried values hold it for this column.
            carried = accepted == this->value(row, column) || (m_carried && m_carried->holds(column, accepted));
        } catch (const Fehler&) {
        }
        if (!carried)
            tableRefusal(*this, row, f.text());
    }
    if (TabellenSchreibVetoFuerTests)
        if (const QString veto = TabellenSchreibVetoFuerTests(*this, row, column); !veto.isEmpty())
            tableRefusal(*this, row, veto);
    // Every path that makes or renames a record passes here: a key another row holds
    // would make two records that no save or delete could tell apart.
    if (column == m_soleKey && !m_takingStoredKeys && !accepted.toText().isEmpty() &&
        accepted != this->value(row, column)) {
        if (const int other = rowHoldingKey(accepted.toText(), row); other >= 0)
            tableRefusal(*this, row,
                         QStringLiteral("%1 \"%2\" ist bereits vergeben (\"%3\").")
                             .arg(c.limits.Name, accepted.toText(), asText(other, column)));
    }
    keyIndexChange(row, column, accepted);
    store(row, column, std::move(accepted));
}

// Converts without judging limits or keys; a value that does not convert throws the conversion's
// Fehler rather than a TabellenFehler.
void MemTable::setStoredValue(int row, int column, const MemValue& value) {
    const MemColumn& c = m_columns.at(std::size_t(column));
    if (TabellenSchreibVetoFuerTests)
        if (const QString veto = TabellenSchreibVetoFuerTests(*this, row, column); !veto.isEmpty())
            tableRefusal(*this, row, veto);
    MemValue converted = value.convertedTo(c.kind);
    keyIndexChange(row, column, converted);
    store(row, column, std::move(converted));
}

// Takes the rows and the row ids only; this table's columns stay, and the other table is left
// empty with a stale index.
void MemTable::adoptRows(MemTable&& other) {
    m_keyIndexValid = false;
    m_rows = std::move(other.m_rows);
    m_beforeClear.reset();
    m_nextRowId = other.m_nextRowId;
    other.m_rows.reset();
    other.m_nextRowId = 0;
    other.m_keyIndexValid = false;
}

// Writes null without any check, required fields included.
void MemTable::setNull(int row, int column) {
    keyIndexChange(row, column, MemValue());
    store(row, column, MemValue());
}

namespace {

// Text parts compare by key form, ignoring case; other kinds compare exactly, type included.
bool sameKeyPart(const MemValue& a, const MemValue& b, FieldKind kind) {
    if (isTextKind(kind))
        return keyCompareForm(a.toText()) == keyCompareForm(b.toText());
    return a == b;
}

} // namespace

// Judges a text typed into a cell without writing it: emptiness, the column's acceptance and its
// value rule, then, for a key column, whether another row already holds the whole key.
QString MemTable::typedValueError(int row, int column, const QString& text) const {
    const MemColumn& c = m_columns.at(std::size_t(column));
    const bool empty = text.trimmed().isEmpty();
    if (empty && c.required)
        return FeldLeerFehler(c.limits);
    if (empty && !isTextKind(c.kind))
        return QString(); // stored as null
    MemValue typed;
    try {
        typed = acceptedValue(c, MemValue::fromText(text));
    } catch (const Fehler& f) {
        return f.text();
    }
    if (const QString error = FeldWertFehler(c.limits, text); !error.isEmpty())
        return error;
    if (!c.uniqueKey)
        return QString();

    // The row's key as it would be; a key not yet whole is judged when it is.
    std::vector<int> parts;
    for (int k = 0; k < columnCount(); ++k) {
        if (!m_columns[std::size_t(k)].uniqueKey)
            continue;
        if (k != column && isNull(row, k))
            return QString();
        parts.push_back(k);
    }
    // The typed value stands in for the cell being typed into.
    const auto partValue = [&](int r, int k) -> const MemValue& {
        return r == row && k == column ? typed : value(r, k);
    };
    for (int r = 0; r < rowCount(); ++r) {
        if (r == row)
            continue;
        const bool same = std::all_of(parts.begin(), parts.end(), [&](int k) {
            return sameKeyPart(value(r, k), partValue(row, k), m_columns[std::size_t(k)].kind);
        });
        if (!same)
            continue;
        QStringList named;
        for (int k : parts)
            named.append(m_columns[std::size_t(k)].limits.Name + QLatin1Char(' ') +
                         (k == column && isTextKind(c.kind) ? text : partValue(row, k).toText()));
        return named.join(QStringLiteral(", ")) + QStringLiteral(" bereits vorhanden!");
    }
    return QString();
}

// The first required column that is null in the row, or -1.
int MemTable::firstUnfilledRequired(int row) const {
    for (int k = 0; k < columnCount(); ++k) {
        if (m_columns[std::size_t(k)].required && isNull(row, k))
            return k;
    }
    return -1;
}

// A negative count reserves nothing.
void MemTable::reserveRows(int count) {
    m_rows.write().reserve(std::size_t(std::max(count, 0)));
}

namespace {

// Nulls sort before any value. The type of a decides the comparison; integers and booleans go
// through toInt, so true (-1) sorts before false (0) ascending.
int compareValues(const MemValue& a, const MemValue& b, bool caseInsensitive) {
    if (a.isNull() || b.isNull())
        return int(!a.isNull()) - int(!b.isNull());
    switch (a.type()) {
    case MemValue::Type::Text:
        return QString::compare(a.toText(), b.toText(), caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive);
    case MemValue::Type::Date: {
        const qint64 x = a.toDate().toJulianDay(), y = b.toDate().toJulianDay();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    case MemValue::Type::Time: {
        const int x = a.toTimeMs(), y = b.toTimeMs();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    default: {
        const int x = a.toInt(), y = b.toInt();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    }
}

} // namespace

// Stable, so rows equal on every key keep their order; an empty key list changes nothing. The key
// index counts key forms, so reordering leaves it valid.
void MemTable::sort(const std::vector<SortKey>& keys) {
    std::vector<Row>& rows = m_rows.write();
    std::stable_sort(rows.begin(), rows.end(), [this, &keys](const Row& a, const Row& b) {
        for (const SortKey& k : keys) {
            const int c = compareValues(cell(a, k.column), cell(b, k.column), k.caseInsensitive);
            if (c != 0)
                return k.descending ? c > 0 : c < 0;
        }
        return false;
    });
}

// A value that does not convert finds nothing. A null finds the first null cell, text matches by
// whole text or by prefix with PartialKey, and other kinds need equal values; a negative fromRow
// starts at 0.
int MemTable::locate(int column, const MemValue& value, unsigned options, int fromRow) const {
    const MemColumn& c = m_columns.at(std::size_t(column));
    MemValue wanted;
    try {
        // Uncut: a longer text than the column holds must not find its cut form.
        wanted = value.convertedTo(c.kind);
    } catch (const Fehler&) {
        return -1;
    }
    const Qt::CaseSensitivity cs = (options & CaseInsensitive) ? Qt::CaseInsensitive : Qt::CaseSensitive;
    for (int r = std::max(fromRow, 0); r < rowCount(); ++r) {
        const MemValue& v = cell(r, column);
        if (wanted.isNull() || v.isNull()) {
            if (wanted.isNull() && v.isNull())
                return r;
            continue;
        }
        if (isTextKind(c.kind)) {
            const QString have = v.toText();
            const QString want = wanted.toText();
            if ((options & PartialKey) ? have.startsWith(want, cs) : have.compare(want, cs) == 0)
                return r;
        } else if (v == wanted) {
            return r;
        }
    }
    return -1;
}
