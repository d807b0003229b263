/*
 * Carries out the students window's commands against SchuelerDatei. A command on one student
 * copies the record, changes it and saves it. A command on a chosen set runs inside
 * JahrgangGanzAendern and rebuilds the array with TableIntoArray once at the end. Questions and
 * error texts are built separately, so the window can ask before it calls the write; nothing here
 * enforces that order.
 */
#include "courseapp/core/students_commands.h"

#include "courseapp/core/students_rules.h"
#include "coursedata/file_objects.h"
#include "coursedata/student_rail_helpers.h"
#include "coursedata/year_group_change.h"

#include <functional>
#include <utility>

namespace {

// Writes aWert into field aFeld of the chosen students' rows, then rebuilds the array.
void SchuelerFeldEintragen(const QList<int>& aGewaehlt, int aFeld, const std::function<QString(int nr)>& aWert) {
    // Every chosen student gets the value or none does.
    JahrgangGanzAendern([&] {
        // aWert is called once per chosen number, so the value can differ per student;
        // FachAlsPrFachEintragen relies on that.
        for (int nr : aGewaehlt)
            SchuelerDatei->DatenfeldSpeichern(nr, aFeld, MemValue::fromText(aWert(nr)));
        SchuelerDatei->TableIntoArray();
    });
}

} // namespace

QString SchuelerAktionAbgeschlossen() {
    return QStringLiteral("Aktion abgeschlossen.");
}

QList<TPruefMeldung> SchuelerPruefenVorSpeichern(const tRecSeSchueler& aSchueler, const TClassFaecher& aFaecher,
                                                 const TClassKurse& aKurse) {
    // This is a linear search by sId. The first match is the stored record the check compares
    // against. No match means a new record, so every place is judged.
    const TClassSchueler& gespeichert = SchuelerDatei->Arr;
    for (int i = 1; i <= gespeichert.AnzSchueler; ++i) {
        if ((*gespeichert.Schueler)[i].sId == aSchueler.sId)
            return PruefenVorSpeichern(aSchueler, aFaecher, aKurse, &(*gespeichert.Schueler)[i]);
    }
    return PruefenVorSpeichern(aSchueler, aFaecher, aKurse);
}

void SchuelerSpeichern(const tRecSeSchueler& aSchueler) {
    SchuelerDatei->DatensatzSpeichern(aSchueler);
}

QString SchuelerAnlegen(const QString& aNachname, const QString& aVorname, const QString& aGeburt) {
    SchuelerDatei->DatensatzNeu(QString(), aNachname, aVorname, aGeburt);
    return aNachname + QStringLiteral(", ") + aVorname;
}

QString SchuelerSchluesselSetzen(tRecSeSchueler aSchueler, const QString& aNachname, const QString& aVorname,
                                 const QString& aGeburt) {
    aSchueler.sNachname = aNachname;
    aSchueler.sVorname = aVorname;
    // Only the first ten characters are kept, so "01.02.2003 08:00" becomes "01.02.2003".
    aSchueler.sGeburtsdatum = aGeburt.left(10);
    // aSchueler is taken by value, so the caller's record keeps its old key.
    SchuelerDatei->DatensatzSpeichern(aSchueler);
    return aNachname + QStringLiteral(", ") + aVorname;
}

QString SchuelerLoeschenFrage(const TClassSchueler& aSchueler, int aNr) {
    return QStringLiteral("Schüler ") + aSchueler.Name(aNr) + QStringLiteral(" wirklich löschen?");
}

void SchuelerLoeschen(const tRecSeSchueler& aSchueler) {
    SchuelerDatei->DatensatzLoeschen(aSchueler);
}

void SchuelerAuswahlLoeschen(const TClassSchueler& aSchueler, const QList<int>& aGewaehlt) {
    // The chosen students are deleted all or none.
    JahrgangGanzAendern([&] {
        // Numbers that SchuelerGueltig rejects are skipped. Records are read from aSchueler, which
        // the loop does not change, and are deleted through Data.
        for (int nr : aGewaehlt)
            if (SchuelerGueltig(nr, aSchueler))
                SchuelerDatei->Data.DatensatzLoeschen((*aSchueler.Schueler)[nr]);
        SchuelerDatei->TableIntoArray();
    });
}

void SchuelerFaecherSortieren(tRecSeSchueler aSchueler, const TClassFaecher& aFaecher,
                              const QStringList& aReihenfolge) {
    FaecherSortieren(aSchueler, aFaecher, aReihenfolge);
    SchuelerDatei->DatensatzSpeichern(aSchueler);
}

void AlleFaecherSortieren(const TClassSchueler& aSchueler, const TClassFaecher& aFaecher,
                          const QStringList& aReihenfolge) {
    // Every student's subjects are sorted or none.
    JahrgangGanzAendern([&] {
        // Row by row, the array rebuilt once at the end.
        for (int i = 1; i <= aSchueler.AnzSchueler; ++i) {
            // s is a copy of the row. FaecherSortieren changes s while aSchueler stays as it was
            // for the rows still to come.
            tRecSeSchueler s = (*aSchueler.Schueler)[i];
            FaecherSortieren(s, aFaecher, aReihenfolge);
            SchuelerDatei->Data.DatensatzSpeichern(s);
        }
        SchuelerDatei->TableIntoArray();
    });
}

int TauschPosition(const QString& aText) {
    bool ok = false;
    const int n = aText.trimmed().toInt(&ok);
    // " 3 " is trimmed and gives 3. "0", "x" or a number above SchuelerFachPlaetze give 0.
    return ok && n >= 1 && n <= SchuelerFachPlaetze ? n : 0;
}

QString PositionenTauschenFrage(const tRecSeSchueler& aSchueler, int aP1, int aP2) {
    if (aP1 < 1 || aP1 > SchuelerFachPlaetze || aP2 < 1 || aP2 > SchuelerFachPlaetze || aP1 == aP2)
        return QString();
    const QString f1 = aSchueler.sFach[aP1].toString();
    const QString f2 = aSchueler.sFach[aP2].toString();
    if (f1 == f2)
        return QString();
    return QStringLiteral("Die Positionen der Fächer ") + f1 + QStringLiteral(" und ") + f2 +
           QStringLiteral(" werden getauscht.");
}

void PositionenTauschen(tRecSeSchueler aSchueler, int aP1, int aP2) {
    // The range is checked again here, but aP1 == aP2 is not. The same slot given twice swaps
    // nothing, and the record is saved unchanged.
    if (aP1 < 1 || aP1 > SchuelerFachPlaetze || aP2 < 1 || aP2 > SchuelerFachPlaetze)
        return;
    std::swap(aSchueler.sFach[aP1], aSchueler.sFach[aP2]);
    // The course moves with its subject, so each slot keeps the course that belongs to its
    // subject.
    std::swap(aSchueler.sKurs[aP1], aSchueler.sKurs[aP2]);
    SchuelerDatei->DatensatzSpeichern(aSchueler);
}

QString KlasseEintragenFehler(const QString& aKlasse, const TClassKlassen& aKlassen) {
    // An Index above 0 means the short form was found. An empty class passes.
    if (aKlasse.isEmpty() || aKlassen.Index(aKlasse) > 0)
        return QString();
    return QStringLiteral("Kurzform \"") + aKlasse + QStringLiteral("\" nicht in Klassendatei.");
}

QString KlasseEintragenFrage(const QString& aKlasse) {
    return QStringLiteral("Für die ausgewählten Schüler wird die Klasse \"") + aKlasse +
           QStringLiteral("\" eingetragen.");
}

void KlasseEintragen(const QList<int>& aGewaehlt, const QString& aKlasse) {
    SchuelerFeldEintragen(aGewaehlt, SchuelerDatei->Data.FiSeSu_Klasse, [&](int) { return aKlasse; });
}

QString PrFachEintragenFrage(int aN, const QString& aFach) {
    // The message has no closing quote.
    return QStringLiteral("Für die ausgewählten Schüler wird das mdl. Prüfungsfach %1 \"").arg(aN) + aFach +
           QStringLiteral(" eingetragen.");
}

void PrFachEintragen(const QList<int>& aGewaehlt, int aN, const QString& aFach) {
    SchuelerFeldEintragen(aGewaehlt, SchuelerDatei->Data.FiSeSu_PrFach[aN], [&](int) { return aFach; });
}

QString FachAlsPrFachFrage(int aN) {
    // Both %1 are filled by the one arg: aN = 2 gives "Fach 2 der Fachwahl als Prüfungsfach 2".
    return QStringLiteral("Für die ausgewählten Schüler wird das Fach %1 der Fachwahl als Prüfungsfach %1 "
                          "eingetragen.")
        .arg(aN);
}

void FachAlsPrFachEintragen(const TClassSchueler& aSchueler, const QList<int>& aGewaehlt, int aN) {
    SchuelerFeldEintragen(aGewaehlt, SchuelerDatei->Data.FiSeSu_PrFach[aN], [&](int nr) {
        // A number that SchuelerGueltig rejects gets an empty value. That value is still written
        // into that row's field.
        if (!SchuelerGueltig(nr, aSchueler))
            return QString();
        // The value is the student's own subject in slot aN, read from aSchueler, so it differs
        // per student. An empty slot writes an empty examination subject.
        return (*aSchueler.Schueler)[nr].sFach[aN].toString();
    });
}
