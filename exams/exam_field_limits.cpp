#include "exams/exam_field_limits.h"

#include "coursedata/exam_tables.h"
#include "coursedata/record_field_limits.h"

namespace {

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
    return SpaltenGrenzen(QStringLiteral("Raum"), t.Table.column(t.FiSePpAuf_Raum));
}

TFeldGrenzen AufsichtLehrerGrenzen(const QString& aName) {
    const TMemTablePpAufsichten& t = AufsichtenSpalten();
    return KurztextGrenzen<StrKurzLe::Capacity>(aName, t.Table.column(t.FiSePpAuf_Lehrer[1]));
}

TFeldGrenzen KommissionFachGrenzen() {
    const TMemTablePpFpa& t = KommissionenSpalten();
    return KurztextGrenzen<StrKurzFa::Capacity>(QStringLiteral("Fach"), t.Table.column(t.FiSePpFpa_Fach));
}

TFeldGrenzen KommissionKlasseGrenzen() {
    const TMemTablePpFpa& t = KommissionenSpalten();
    return KurztextGrenzen<StrKurzKl::Capacity>(QStringLiteral("Klasse"), t.Table.column(t.FiSePpFpa_Klasse));
}

TFeldGrenzen KommissionLehrerGrenzen(const QString& aName) {
    const TMemTablePpFpa& t = KommissionenSpalten();
    return KurztextGrenzen<StrKurzLe::Capacity>(aName, t.Table.column(t.FiSePpFpa_Lehrer[1]));
}
