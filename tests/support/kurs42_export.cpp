/*
 * Reads four semicolon-separated tables from one folder into a YearGroup, or into an error text
 * naming file and line. Table loads one file and checks each row against its header; Reader reads
 * courses first, since they create subjects and the course index, then students, whose index the
 * choices need, then choices and layout, which look up students and courses. build finally turns
 * the collected vectors into records numbered from 1 with unique short forms. Any problem throws
 * ReadError, which readKurs42Export catches and turns into an otherwise empty result.
 */
#include "tests/support/kurs42_export.h"

#include <QFile>
#include <QHash>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <vector>

namespace {

constexpr int kChoices = 15; // choice slots of a student

// Message ready for the user; thrown by Table and Reader and caught only in readKurs42Export.
struct ReadError {
    QString text;
};

// Wraps the text in German quotation marks for error messages.
QString quoted(const QString& text) {
    return QStringLiteral("„") + text + QStringLiteral("“");
}

// One table of the export: a header line of column names, then one record a line.
class Table {
public:
    struct Row {
        int line = 0;
        QStringList fields;
    };

    // The whole file is read as UTF-8 and a leading byte order mark dropped; both LF and CRLF
    // endings are accepted. Blank lines are skipped but still counted, so line numbers in errors
    // match the file. The first non-blank line is the header, and every later line must have
    // exactly as many fields.
    Table(const QString& folder, const QString& file) : m_file(file) {
        QFile f(folder + QLatin1Char('/') + file);
        if (!f.open(QIODevice::ReadOnly))
            throw ReadError{file + QStringLiteral(": Die Datei lässt sich nicht lesen.")};
        QString text = QString::fromUtf8(f.readAll());
        if (text.startsWith(QChar(0xFEFF)))
            text.remove(0, 1);
        const QStringList lines = text.split(QLatin1Char('\n'));
        for (int i = 0; i < lines.size(); ++i) {
            QString line = lines[i];
            if (line.endsWith(QLatin1Char('\r')))
                line.chop(1);
            if (line.trimmed().isEmpty())
                continue;
            const QStringList fields = split(line, i + 1);
            if (m_header.isEmpty()) {
                m_header = fields;
                m_headerLine = i + 1;
                continue;
            }
            if (fields.size() != m_header.size())
                throw error(i + 1, QStringLiteral("%1 Felder statt %2.").arg(fields.size()).arg(m_header.size()));
            m_rows.push_back({i + 1, fields});
        }
        // A file of nothing but blank lines is refused.
        if (m_header.isEmpty())
            throw ReadError{file + QStringLiteral(": Die Datei ist leer.")};
    }

    const std::vector<Row>& rows() const { return m_rows; }
    bool has(const QString& name) const { return m_header.contains(name); }

    // Fails naming the header's line; optional columns are tested with has() first.
    int column(const QString& name) const {
        const int c = int(m_header.indexOf(name));
        if (c < 0)
            throw error(m_headerLine, QStringLiteral("Die Spalte %1 fehlt.").arg(quoted(name)));
        return c;
    }

    // "--" stands for an empty value.
    static QString text(const Row& row, int column) {
        // Trimmed, so " 3 " reads as "3".
        const QString value = row.fields[column].trimmed();
        return value == QLatin1String("--") ? QString() : value;
    }

    // "--" becomes empty and then fails toInt, so a number column never accepts an empty value;
    // the message quotes the raw, untrimmed field.
    int number(const Row& row, int column) const {
        bool ok = false;
        const int value = text(row, column).toInt(&ok);
        if (!ok)
            throw error(row.line, QStringLiteral("%1 in der Spalte %2 ist keine Zahl.")
                                      .arg(quoted(row.fields[column]), quoted(m_header[column])));
        return value;
    }

    // Returns rather than throws, so callers write "throw t.error(...)"; the text reads like
    // "Kurse.txt, Zeile 7: ...".
    ReadError error(int line, const QString& what) const {
        return ReadError{m_file + QStringLiteral(", Zeile %1: ").arg(line) + what};
    }

private:
    // Fields separated by ";", each perhaps in double quotes ("" inside for one).
    QStringList split(const QString& line, int lineNumber) const {
        // Quotes may open anywhere in a field: x"y"z gives xyz, and a;"b;c";"d""e" gives the
        // fields a, b;c and d"e. A trailing ";" yields an empty last field.
        QStringList fields;
        QString field;
        bool inQuotes = false;
        for (qsizetype i = 0; i < line.size(); ++i) {
            const QChar c = line[i];
            if (inQuotes) {
                if (c != QLatin1Char('"'))
                    field += c;
                else if (i + 1 < line.size() && line[i + 1] == QLatin1Char('"'))
                    field += line[++i];
                else
                    inQuotes = false;
            } else if (c == QLatin1Char('"')) {
                inQuotes = true;
            } else if (c == QLatin1Char(';')) {
                fields << field;
                field.clear();
            } else {
                field += c;
            }
        }
        // An unclosed quote at line end is an error, since fields never span lines.
        if (inQuotes)
            throw error(lineNumber, QStringLiteral("Ein Anführungszeichen wird nicht geschlossen."));
        fields << field;
        return fields;
    }

    QString m_file;
    QStringList m_header;
    int m_headerLine = 0;
    std::vector<Row> m_rows;
};

// LK1/LK2 choose an LK, GKM/GKS/AB3/AB4 a GK; other kinds stand for themselves.
QString courseKind(const QString& kind) {
    if (kind == QLatin1String("LK1") || kind == QLatin1String("LK2"))
        return QStringLiteral("LK");
    if (kind == QLatin1String("GKM") || kind == QLatin1String("GKS") || kind == QLatin1String("AB3") ||
        kind == QLatin1String("AB4"))
        return QStringLiteral("GK");
    return kind;
}

// True only when the text is not empty and comes back unchanged through ShortString<N>.
template <int N> bool fits(const QString& text) {
    return !text.isEmpty() && ShortString<N>(text).toString() == text;
}

// Short forms that fit the field, and synthetic ones (prefix and a number) for the rest,
// never equal to one another.
template <int N> QStringList shortForms(const QStringList& names, const QString& prefix) {
    // First pass keeps a name only if it fits and has not appeared before; later duplicates and
    // misfits get an empty slot. Second pass fills the empty slots in list order with prefix 1,
    // prefix 2 and so on, skipping any candidate already taken or equal to any original name, even
    // one not kept. Example: names A, A with prefix K give A, K1, unless K1 is itself among the
    // names, then A, K2.
    QStringList forms;
    QSet<QString> taken;
    for (const QString& name : names) {
        forms << (fits<N>(name) && !taken.contains(name) ? name : QString());
        taken.insert(forms.back());
    }
    int next = 0;
    for (QString& form : forms) {
        while (form.isEmpty()) {
            const QString candidate = prefix + QString::number(++next);
            if (!taken.contains(candidate) && !names.contains(candidate)) {
                form = candidate;
                taken.insert(form);
            }
        }
    }
    return forms;
}

class Reader {
public:
    explicit Reader(const QString& folder) : m_folder(folder) {}

    void read(Kurs42Export& out) {
        readCourses();
        readStudents();
        readChoices();
        readLayout();
        build(out);
    }

private:
    // Hours start at 1 and are raised to the rail count of the subject's largest course.
    struct Subject {
        QString name; // "subject-kind"
        QString key;  // subject and kind together
        int hours = 1;
    };
    // subject indexes m_subjects; rails is both the course's rail count and its hours.
    struct Course {
        QString name;
        int subject = 0;
        int rails = 1;
    };
    // subjects and courses run in parallel, one entry per choice; courses holds the course index
    // plus one.
    struct Student {
        QString surname, firstName, birthDate, sex;
        std::vector<int> subjects;
        std::vector<int> courses; // 0: none
    };

    // Finds or creates a subject: ("BI", "GK") gives name "BI-GK" and key "BIGK". Choices call it
    // too, so a chosen subject with no course still becomes a subject with 1 hour.
    int subject(const QString& fach, const QString& kind) {
        const QString name = fach + QLatin1Char('-') + kind;
        const auto found = m_subjectIndex.constFind(name);
        if (found != m_subjectIndex.constEnd())
            return *found;
        m_subjects.push_back({name, fach + kind, 1});
        m_subjectIndex.insert(name, int(m_subjects.size()) - 1);
        return int(m_subjects.size()) - 1;
    }

    // Looks up by trimmed name and returns the 0-based course index, or fails naming the row.
    int course(const Table& table, const Table::Row& row, int column) const {
        const QString name = Table::text(row, column);
        const auto found = m_courseIndex.constFind(name);
        if (found == m_courseIndex.constEnd())
            throw table.error(row.line, QStringLiteral("Der Kurs %1 steht nicht in Kurse.txt.").arg(quoted(name)));
        return *found;
    }

    void readCourses() {
        const Table t(m_folder, QStringLiteral("Kurse.txt"));
        const int cFach = t.column(QStringLiteral("Fach"));
        const int cName = t.column(QStringLiteral("Name"));
        const int cKind = t.column(QStringLiteral("Kursart"));
        const int cRails = t.column(QStringLiteral("Schienenzahl"));
        // Each course needs name and subject, a name unique in the file, a rail count in 1 to
        // MaxSchienen, and room under MaxKurse, checked before it is added.
        for (const Table::Row& row : t.rows()) {
            const QString name = Table::text(row, cName);
            const QString fach = Table::text(row, cFach);
            if (name.isEmpty() || fach.isEmpty())
                throw t.error(row.line, QStringLiteral("Kurs ohne Namen oder Fach."));
            if (m_courseIndex.contains(name))
                throw t.error(row.line, QStringLiteral("Der Kurs %1 steht zweimal da.").arg(quoted(name)));
            const int rails = t.number(row, cRails);
            if (rails < 1 || rails > MaxSchienen)
                throw t.error(row.line,
                              QStringLiteral("Schienenzahl %1 liegt nicht in 1 bis %2.").arg(rails).arg(MaxSchienen));
            if (int(m_courses.size()) == MaxKurse)
                throw t.error(row.line, QStringLiteral("Mehr als %1 Kurse.").arg(MaxKurse));
            const int f = subject(fach, courseKind(Table::text(row, cKind)));
            // Example: courses of one subject with 2 and 3 rails leave the subject with 3 hours.
            m_subjects[std::size_t(f)].hours = std::max(m_subjects[std::size_t(f)].hours, rails);
            m_courseIndex.insert(name, int(m_courses.size()));
            m_courses.push_back({name, f, rails});
        }
    }

    // Newline separators keep ("Ab", "c") apart from ("A", "bc"); a field from one line can hold
    // no newline.
    static QString studentKey(const QString& surname, const QString& firstName, const QString& birthDate) {
        return surname + QLatin1Char('\n') + firstName + QLatin1Char('\n') + birthDate;
    }

    void readStudents() {
        const Table t(m_folder, QStringLiteral("Schueler.txt"));
        const int cName = t.column(QStringLiteral("Name"));
        const int cFirst = t.column(QStringLiteral("Vorname"));
        const int cBirth = t.column(QStringLiteral("GebDat"));
        // Geschlecht is optional; any code other than 3 or 4 leaves the sex empty.
        const int cSex = t.has(QStringLiteral("Geschlecht")) ? t.column(QStringLiteral("Geschlecht")) : -1;
        for (const Table::Row& row : t.rows()) {
            Student s;
            s.surname = Table::text(row, cName);
            s.firstName = Table::text(row, cFirst);
            s.birthDate = Table::text(row, cBirth);
            // The export's codes: 3 male, 4 female.
            const QString sex = cSex >= 0 ? Table::text(row, cSex) : QString();
            s.sex = sex == QLatin1String("3")   ? QStringLiteral("m")
                    : sex == QLatin1String("4") ? QStringLiteral("w")
                                                : QString();
            const QString key = studentKey(s.surname, s.firstName, s.birthDate);
            // Students are duplicates only when surname, first name and birth date all match.
            if (m_studentIndex.contains(key))
                throw t.error(row.line, QStringLiteral("Der Schüler %1 steht zweimal da.")
                                            .arg(quoted(s.surname + QStringLiteral(", ") + s.firstName)));
            if (int(m_students.size()) == MaxSchueler)
                throw t.error(row.line, QStringLiteral("Mehr als %1 Schüler.").arg(MaxSchueler));
            m_studentIndex.insert(key, int(m_students.size()));
            m_students.push_back(std::move(s));
        }
    }

    void readChoices() {
        const Table t(m_folder, QStringLiteral("Fachwahlen.txt"));
        const int cName = t.column(QStringLiteral("Name"));
        const int cFirst = t.column(QStringLiteral("Vorname"));
        const int cBirth = t.column(QStringLiteral("GebDat"));
        const int cFach = t.column(QStringLiteral("Fachkrz"));
        const int cKind = t.column(QStringLiteral("Kursart"));
        const int cCourse = t.has(QStringLiteral("Kurs")) ? t.column(QStringLiteral("Kurs")) : -1;
        // Each row adds one choice to an existing student, at most kChoices each. The Kurs column
        // is optional; an empty course stores 0, a named one must exist in Kurse.txt and is stored
        // as its index plus one.
        for (const Table::Row& row : t.rows()) {
            const QString surname = Table::text(row, cName);
            const QString firstName = Table::text(row, cFirst);
            const QString birthDate = Table::text(row, cBirth);
            const auto found = m_studentIndex.constFind(studentKey(surname, firstName, birthDate));
            if (found == m_studentIndex.constEnd())
                throw t.error(row.line, QStringLiteral("Der Schüler %1 steht nicht in Schueler.txt.")
                                            .arg(quoted(surname + QStringLiteral(", ") + firstName +
                                                        QStringLiteral(", ") + birthDate)));
            Student& s = m_students[std::size_t(*found)];
            if (int(s.subjects.size()) == kChoices)
                throw t.error(row.line, QStringLiteral("Mehr als %1 Fachwahlen eines Schülers.").arg(kChoices));
            const QString fach = Table::text(row, cFach);
            if (fach.isEmpty())
                throw t.error(row.line, QStringLiteral("Fachwahl ohne Fach."));
            s.subjects.push_back(subject(fach, courseKind(Table::text(row, cKind))));
            s.courses.push_back(cCourse >= 0 && !Table::text(row, cCourse).isEmpty() ? course(t, row, cCourse) + 1 : 0);
        }
    }

    void readLayout() {
        const Table t(m_folder, QStringLiteral("Blockplan.txt"));
        const int cRail = t.column(QStringLiteral("Schiene"));
        const int cCourse = t.column(QStringLiteral("Kursbezeichnung"));
        // The file counts rails from 0, so Schiene 0 becomes rail 1, and the message reports the
        // file's own numbering. A course may stand in several rails but only once per rail, and a
        // rail holds at most 20 courses.
        for (const Table::Row& row : t.rows()) {
            const int rail = t.number(row, cRail) + 1;
            if (rail < 1 || rail > MaxSchienen)
                throw t.error(row.line,
                              QStringLiteral("Schiene %1 liegt nicht in 0 bis %2.").arg(rail - 1).arg(MaxSchienen - 1));
            const int k = course(t, row, cCourse);
            std::vector<int>& inRail = m_rails[rail];
            if (std::find(inRail.begin(), inRail.end(), k) != inRail.end())
                throw t.error(row.line, QStringLiteral("Der Kurs steht zweimal in dieser Schiene."));
            if (int(inRail.size()) == 20)
                throw t.error(row.line, QStringLiteral("Mehr als 20 Kurse in einer Schiene."));
            inRail.push_back(k);
        }
    }

    // Subjects take short forms from their keys with prefix X, courses from their names with
    // prefix K. Records are numbered from 1, so vector index f goes to record f + 1.
    void build(Kurs42Export& out) const {
        YearGroup& yg = out.yearGroup;
        QStringList keys;
        for (const Subject& s : m_subjects)
            keys << s.key;
        const QStringList subjectForms = shortForms<StrKurzFa::Capacity>(keys, QStringLiteral("X"));
        QStringList names;
        for (const Course& c : m_courses)
            names << c.name;
        const QStringList courseForms = shortForms<StrKurzKu::Capacity>(names, QStringLiteral("K"));

        yg.subjectCount = int(m_subjects.size());
        for (int f = 0; f < yg.subjectCount; ++f) {
            tRecSeFach& rec = (*yg.subjects)[f + 1];
            rec.fKurzform = subjectForms[f];
            rec.fLangform = m_subjects[std::size_t(f)].name;
            rec.fStunden = m_subjects[std::size_t(f)].hours;
        }
        yg.courseCount = int(m_courses.size());
        for (int k = 0; k < yg.courseCount; ++k) {
            tRecSeKurs& rec = (*yg.courses)[k + 1];
            const Course& c = m_courses[std::size_t(k)];
            rec.kKurzform = courseForms[k];
            rec.kLangform = c.name;
            // A course names its subject by the subject's short form.
            rec.kFach = subjectForms[c.subject];
            rec.kStunden = c.rails;
        }
        yg.studentCount = int(m_students.size());
        for (int i = 0; i < yg.studentCount; ++i) {
            const Student& s = m_students[std::size_t(i)];
            tRecSeSchueler& rec = (*yg.students)[i + 1];
            // Index plus one, zero-padded to 20 digits: the seventh student gets
            // "00000000000000000007".
            rec.sId = QStringLiteral("%1").arg(i + 1, 20, 10, QLatin1Char('0'));
            rec.sNachname = s.surname;
            rec.sVorname = s.firstName;
            rec.sGeburtsdatum = s.birthDate;
            rec.sGeschlecht = s.sex;
            // Choices fill slots 1 onward in file order; sKurs is set only where the choice named
            // a course.
            for (std::size_t l = 0; l < s.subjects.size(); ++l) {
                rec.sFach[int(l) + 1] = subjectForms[s.subjects[l]];
                if (s.courses[l] > 0)
                    rec.sKurs[int(l) + 1] = courseForms[s.courses[l] - 1];
            }
        }
        // Each rail's courses fill its slots from 1 in file order at one hour each; layoutSlots
        // counts every slot, so a course in two rails counts twice.
        for (int r = 1; r <= MaxSchienen; ++r) {
            int l = 0;
            for (int k : m_rails[r]) {
                ++l;
                (*yg.rails)[r].siKurs[l] = courseForms[k];
                (*yg.rails)[r].siStunden[l] = 1;
                ++out.layoutSlots;
            }
        }
    }

    QString m_folder;
    std::vector<Subject> m_subjects;
    QHash<QString, int> m_subjectIndex;
    std::vector<Course> m_courses;
    QHash<QString, int> m_courseIndex;
    std::vector<Student> m_students;
    QHash<QString, int> m_studentIndex;
    // One entry more than MaxSchienen so rail numbers 1 to MaxSchienen index directly; entry 0
    // stays empty.
    std::vector<int> m_rails[MaxSchienen + 1];
};

} // namespace

// Copies the pointed-to subject, course and student tables and their counts into a fresh
// YearGroup, whose rails keep their default state.
YearGroup Kurs42Export::withoutLayout() const {
    YearGroup yg;
    *yg.subjects = *yearGroup.subjects;
    yg.subjectCount = yearGroup.subjectCount;
    *yg.courses = *yearGroup.courses;
    yg.courseCount = yearGroup.courseCount;
    *yg.students = *yearGroup.students;
    yg.studentCount = yearGroup.studentCount;
    return yg;
}

Kurs42Export readKurs42Export(const QString& folder) {
    Kurs42Export result;
    try {
        Reader(folder).read(result);
    } catch (const ReadError& e) {
        // Resetting drops whatever the reader had filled in before the failure, layoutSlots
        // included, so a failed read yields only the error.
        result = Kurs42Export();
        result.error = e.text;
    }
    return result;
}
