/*
 * Derives each dialog field's limits from the matching column of a table object, narrowed to a
 * short form's capacity where the dialog names a short form.
 */
#include "exams/exam_field_limits.h"

#include "coursedata/exam_tables.h"
#include "coursedata/record_field_limits.h"

namespace {

// Constructed once on first call and kept; only its column descriptions are read.
const TMemTablePpAufsichten& AufsichtenSpalten() {
    static const TMemTablePpAufsichten tabelle;
    return tabelle;
}

const TMemTablePpFpa& KommissionenSpalten() {
    static const TMemTablePpFpa tabelle;
    return tabelle;
}

} // namespace

TFeldGrenzen AufsichtRaumGrenzen() {
    const TMemTablePpAufsichten& t = AufsichtenSpalten();
    return SpaltenFeld(QStringLiteral("Raum"), t.Table.column(t.FiSePpAuf_Raum));
}

// The column of teacher 1 gives the limits for whatever teacher field aName labels.
TFeldGrenzen AufsichtLehrerGrenzen(const QString& aName) {
    const TMemTablePpAufsichten& t = AufsichtenSpalten();
    // The record keeps a free text; the dialog types a teacher's short form.
    return Schmaler(SpaltenFeld(aName, t.Table.column(t.FiSePpAuf_Lehrer[1])), StrKurzLe::Capacity);
}

TFeldGrenzen KommissionFachGrenzen() {
    const TMemTablePpFpa& t = KommissionenSpalten();
    // The record keeps a free text; the dialog names a subject's short form.
    return Schmaler(SpaltenFeld(QStringLiteral("Fach"), t.Table.column(t.FiSePpFpa_Fach)), StrKurzFa::Capacity);
}

// The class is narrowed to a class short form's capacity, as the subject is to a subject's.
TFeldGrenzen KommissionKlasseGrenzen() {
    const TMemTablePpFpa& t = KommissionenSpalten();
    return Schmaler(SpaltenFeld(QStringLiteral("Klasse"), t.Table.column(t.FiSePpFpa_Klasse)), StrKurzKl::Capacity);
}

// Not narrowed: only the column's own limit applies.
TFeldGrenzen KommissionLehrerGrenzen(const QString& aName) {
    const TMemTablePpFpa& t = KommissionenSpalten();
    return SpaltenFeld(aName, t.Table.column(t.FiSePpFpa_Lehrer[1]));
}
