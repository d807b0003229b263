/*
 * Lists where the short forms of subjects, courses, classes and teachers are used as keys: in
 * which tables and columns, in which plan entries and in which settings. Each table reference also
 * carries a rename function where one is given. The lists are static and built on first use. They
 * hold accessors and lambdas rather than tables, so each use dereferences the current global file
 * objects, which must exist before any accessor or rename function runs. VerweisSpalten and
 * EinstellungsSchluessel turn a list entry into concrete column positions or setting keys.
 */
#include "coursedata/key_references.h"

#include "coursedata/file_objects.h"
#include "foundation/files/mem_ini.h"

namespace {

TMemTableBasis& DatenFaecher() {
    return FaecherDatei->Data;
}
TMemTableBasis& DatenKurse() {
    return KurseDatei->Data;
}
TMemTableBasis& DatenKlassen() {
    return KlassenDatei->Data;
}
TMemTableBasis& DatenLehrer() {
    return LehrerDatei->Data;
}
TMemTableBasis& DatenSchueler() {
    return SchuelerDatei->Data;
}
TMemTableBasis& DatenSchienen() {
    return SchienenDatei->Data;
}
TMemTableBasis& DatenPpFpa() {
    return PpFpaDatei->Data;
}
TMemTableBasis& DatenAufsichten() {
    return PpAufsichtenDatei->Data;
}
TMemTableBasis& DatenPruefungen() {
    return PruefungenDatei->Data;
}

} // namespace

// Any value other than Fach, Kurs and Klasse, Lehrer included, falls out of the switch to the
// teachers' table.
TMemTableBasis& SchluesselTabelle(TSchluesselArt aArt) {
    switch (aArt) {
    case TSchluesselArt::Fach:
        return DatenFaecher();
    case TSchluesselArt::Kurs:
        return DatenKurse();
    case TSchluesselArt::Klasse:
        return DatenKlassen();
    case TSchluesselArt::Lehrer:
        break;
    }
    return DatenLehrer();
}

const std::vector<TSchluesselVerweis>& SchluesselVerweise() {
    using A = TSchluesselArt;
    using S = QStringList;
    // Each entry holds the key kind, the accessor of the table that refers to it, its columns (a
    // trailing '#' stands for a numbered series) and a rename function. Three entries, subjects in
    // boards and examinations and classes in boards, carry nullptr instead of a rename function.
    static const std::vector<TSchluesselVerweis> verweise = {
        {A::Fach, DatenKlassen, S{"Fach#"},
         [](const QString& v, const QString& n) { KlassenDatei->KurzformAendernFach(v, n); }},
        {A::Fach, DatenKurse, S{"Fach"},
         [](const QString& v, const QString& n) { KurseDatei->KurzformAendernFach(v, n); }},
        {A::Fach, DatenSchueler, S{"Fach#", "PrFach#", "PrSFach#"},
         [](const QString& v, const QString& n) { SchuelerDatei->KurzformAendernFach(v, n); }},
        {A::Fach, DatenLehrer, S{"Fach#"},
         [](const QString& v, const QString& n) { LehrerDatei->KurzformAendernFach(v, n); }},
        {A::Fach, DatenPpFpa, S{"Fach"}, nullptr},
        {A::Fach, DatenPruefungen, S{"Fach"}, nullptr},
        {A::Kurs, DatenSchueler, S{"Kurs#"},
         [](const QString& v, const QString& n) { SchuelerDatei->KurzformAendernKurs(v, n); }},
        {A::Kurs, DatenSchienen, S{"Kurs#"},
         [](const QString& v, const QString& n) { SchienenDatei->KurzformAendernKurs(v, n); }},
        {A::Klasse, DatenSchueler, S{"Klasse"},
         [](const QString& v, const QString& n) { SchuelerDatei->KurzformAendernKlasse(v, n); }},
        {A::Klasse, DatenPpFpa, S{"Klasse"}, nullptr},
        {A::Lehrer, DatenKurse, S{"Kursleiter"},
         [](const QString& v, const QString& n) { KurseDatei->KurzformAendernLehrer(v, n); }},
        {A::Lehrer, DatenKlassen, S{"Lehrer", "Lehrer2", "Fachlehrer#"},
         [](const QString& v, const QString& n) { KlassenDatei->KurzformAendernLehrer(v, n); }},
        {A::Lehrer, DatenPpFpa, S{"Lehrer#"},
         [](const QString& v, const QString& n) { PpFpaDatei->KurzformAendernLehrer(v, n); }},
        {A::Lehrer, DatenAufsichten, S{"Lehrer#"},
         [](const QString& v, const QString& n) { PpAufsichtenDatei->KurzformAendernLehrer(v, n); }},
        {A::Lehrer, DatenPruefungen, S{"Lehrer#"},
         [](const QString& v, const QString& n) { PruefungenDatei->KurzformAendernLehrer(v, n); }},
    };
    return verweise;
}

std::vector<int> VerweisSpalten(const TSchluesselVerweis& aVerweis, const MemTable& aTabelle) {
    std::vector<int> spalten;
    // Positions follow the order of aVerweis.Spalten; a plain name the table lacks adds nothing.
    for (const QString& name : aVerweis.Spalten) {
        if (!name.endsWith(QLatin1Char('#'))) {
            if (aTabelle.indexOf(name) >= 0)
                spalten.push_back(aTabelle.indexOf(name));
            continue;
        }
        // A '#' name is expanded from number 1 up to the first missing one. With Fach1..Fach15
        // present, "Fach#" gives 15 positions; if Fach3 were missing, only Fach1 and Fach2 would
        // count, even with Fach4 present.
        for (int i = 1; aTabelle.indexOf(name.chopped(1) + QString::number(i)) >= 0; ++i)
            spalten.push_back(aTabelle.indexOf(name.chopped(1) + QString::number(i)));
    }
    return spalten;
}

const std::vector<TPlanVerweis>& PlanVerweise() {
    static const std::vector<TPlanVerweis> verweise = {{TSchluesselArt::Kurs, 1}, {TSchluesselArt::Lehrer, 4}};
    return verweise;
}

const std::vector<TEinstellungsVerweis>& EinstellungsVerweise() {
    using A = TSchluesselArt;
    // The subjects new classes get, the subject order, the examinees' subject filter,
    // the PLN import's subjects and the teacher the teachers window showed last.
    static const std::vector<TEinstellungsVerweis> verweise = {
        {A::Fach, QStringLiteral("Einstellungen"), QStringLiteral("FachVor"), 20},
        {A::Fach, QStringLiteral("SortierungFach"), QString(), 0},
        {A::Fach, QStringLiteral("MerkenAnzeigePp"), QStringLiteral("SchuelerFachName"), 0},
        {A::Fach, QStringLiteral("PlnImport"), QStringLiteral("FachTavo"), 100},
        {A::Lehrer, QStringLiteral("Merken"), QStringLiteral("Letzter Lehrer"), 0},
    };
    return verweise;
}

QStringList EinstellungsSchluessel(const TEinstellungsVerweis& aVerweis, const TMemIniFile& aIni) {
    // An empty key means the whole section: every key ReadSection returns for it.
    if (aVerweis.Schluessel.isEmpty())
        return aIni.ReadSection(aVerweis.Sektion);
    // A key with no positive count stands alone; otherwise it becomes a series. FachVor with 20
    // gives FachVor1 to FachVor20, and FachTavo with 100 gives 100 keys.
    if (aVerweis.Anzahl <= 0)
        return {aVerweis.Schluessel};
    QStringList schluessel;
    for (int i = 1; i <= aVerweis.Anzahl; ++i)
        schluessel.append(aVerweis.Schluessel + QString::number(i));
    return schluessel;
}
