/*
 * Makes the keys of the subject, course, class and teacher tables storable and unique, and student
 * Ids unique. For each kind, SchluesselEindeutigMachen sorts rows into wide keys and doubles and
 * reserves dangling references. It then picks new keys through FreieSchluesselForm and rewrites
 * references with VerweiseBesuchen, which walks the tables, plan lines and settings of
 * key_references.h. UeberbreiteSchluesselUmbenennen runs the kinds in order, then the student Ids,
 * and rebuilds the arrays; UeberbreiteSchluesselMeldung turns the renames into text.
 */
#include "coursedata/wide_key_renames.h"

#include "coursedata/file_objects.h"
#include "coursedata/key_references.h"
#include "coursedata/students_table.h"
#include "coursedata/timetable_plan_line.h"
#include "coursedata/year_group_change.h"
#include "foundation/files/mem_ini.h"

#include <QHash>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <map>

namespace {

QString Vergleichsform(const QString& aSchluessel) {
    return keyCompareForm(aSchluessel);
}

QString OhneBlankAmEnde(QString aText) {
    // Only trailing spaces are dropped; tabs and leading blanks stay.
    while (!aText.isEmpty() && aText.back() == QLatin1Char(' '))
        aText.chop(1);
    return aText;
}

// Calls aBesuch with every value of a place that names a key of aArt; where it changed
// the value, the place takes it.
void VerweiseBesuchen(TSchluesselArt aArt, TMemIniFile* aIni, const std::function<bool(QString&)>& aBesuch) {
    for (const TSchluesselVerweis& verweis : SchluesselVerweise()) {
        if (verweis.Art != aArt)
            continue;
        MemTable& t = verweis.Tabelle().Table;
        const std::vector<int> spalten = VerweisSpalten(verweis, t);
        for (int r = 0; r < t.rowCount(); ++r) {
            for (const int c : spalten) {
                if (t.value(r, c).type() != MemValue::Type::Text)
                    continue;
                QString wert = t.asText(r, c);
                // A value is written back only when the visitor returned true, so a reading pass
                // leaves every place unchanged.
                if (aBesuch(wert))
                    t.setStoredValue(r, c, MemValue::fromText(wert));
            }
        }
    }
    if (!aIni)
        return;
    for (const TPlanVerweis& verweis : PlanVerweise()) {
        if (verweis.Art != aArt)
            continue;
        for (const QString& schluessel : aIni->ReadSection(PlanSektion())) {
            bool zahl = false;
            const int n = schluessel.toInt(&zahl);
            // Only keys 1 to MaxPlanEintraege are plan lines, the ones PlanEintraegeLesen reads;
            // any other key is left alone.
            if (!zahl || n < 1 || n > MaxPlanEintraege)
                continue;
            QStringList felder = aIni->ReadString(PlanSektion(), schluessel, QString()).split(QLatin1Char(';'));
            // Feld counts from 1. A line with fewer fields is skipped, and rejoining with ';'
            // keeps every other field, including the empty one after the last ';'.
            if (verweis.Feld <= felder.size() && aBesuch(felder[verweis.Feld - 1]))
                aIni->WriteString(PlanSektion(), schluessel, felder.join(QLatin1Char(';')));
        }
    }
    for (const TEinstellungsVerweis& verweis : EinstellungsVerweise()) {
        if (verweis.Art != aArt)
            continue;
        for (const QString& schluessel : EinstellungsSchluessel(verweis, *aIni)) {
            QString wert = aIni->ReadString(verweis.Sektion, schluessel, QString());
            if (!wert.isEmpty() && aBesuch(wert))
                aIni->WriteString(verweis.Sektion, schluessel, wert);
        }
    }
}

} // namespace

QString FreieSchluesselForm(const QString& aSchluessel, const MemColumn& aSpalte, QSet<QString>& aVergeben) {
    const int breite = aSpalte.limits.Breite;
    const QString gehalten = OhneBlankAmEnde(columnKeptText(aSpalte, aSchluessel));
    QString kandidat = gehalten;
    // Example with width 5, where the kept form "ABCDE" is taken: n=2 gives room 4 and "ABCD2",
    // and n=10 gives "ABC10". Without a width the whole kept form gets the number; an empty kept
    // form becomes "2".
    for (int n = 2; kandidat.isEmpty() || aVergeben.contains(Vergleichsform(kandidat)); ++n) {
        const QString nummer = QString::number(n);
        const int platz = breite > 0 ? std::max(int(breite - nummer.size()), 0) : int(gehalten.size());
        // Blanks left at the cut are dropped, so a cut "AB " gives "AB2", not "AB 2".
        kandidat = OhneBlankAmEnde(gehalten.left(platz)) + nummer;
    }
    // Reserved at once, so a later call with the same set never hands out this form again.
    aVergeben.insert(Vergleichsform(kandidat));
    return kandidat;
}

QSet<QString> VergebeneSchluessel(const MemTable& aTabelle) {
    QSet<QString> vergeben;
    for (int r = 0; r < aTabelle.rowCount(); ++r) {
        if (!aTabelle.asText(r, 0).isEmpty())
            vergeben.insert(Vergleichsform(aTabelle.asText(r, 0)));
    }
    return vergeben;
}

QString FreierSchluessel(const MemTable& aTabelle, const QString& aWunsch) {
    QSet<QString> vergeben = VergebeneSchluessel(aTabelle);
    return FreieSchluesselForm(aWunsch, aTabelle.column(0), vergeben);
}

namespace {

// Makes the keys of aArt's table unique as their records hold them (see the header).
void SchluesselEindeutigMachen(TSchluesselArt aArt, TMemIniFile* aIni, std::vector<TSchluesselUmbenennung>& aBreit,
                               std::vector<TSchluesselUmbenennung>& aDoppelt) {
    MemTable& t = SchluesselTabelle(aArt).Table;
    const MemColumn& spalte = t.column(0);
    // ersteZeile compares exact text and vergeben ignores letter case. Both are needed because
    // "Ab" after "AB" is a double for saving, yet it is a distinct old key that references can
    // name.
    QHash<QString, int> ersteZeile; // each key as it stands, its first row
    QSet<QString> vergeben;
    std::vector<int> breit;
    std::vector<int> doppelt;
    for (int r = 0; r < t.rowCount(); ++r) {
        if (t.isNull(r, 0))
            continue;
        const QString schluessel = t.asText(r, 0);
        const bool erste = !ersteZeile.contains(schluessel);
        if (erste)
            ersteZeile.insert(schluessel, r);
        // A key the column cannot keep as it is counts as wide on its first row and as a double on
        // a repeated one.
        if (columnKeptText(spalte, schluessel) != schluessel)
            (erste ? breit : doppelt).push_back(r);
        else if (!erste || vergeben.contains(Vergleichsform(schluessel)))
            doppelt.push_back(r);
        else
            vergeben.insert(Vergleichsform(schluessel));
    }
    if (breit.empty() && doppelt.empty())
        return;
    // A reference to no record keeps naming none: neither it nor what a record keeps of
    // it becomes a key.
    VerweiseBesuchen(aArt, aIni, [&](QString& wert) {
        if (!wert.isEmpty() && !ersteZeile.contains(wert)) {
            vergeben.insert(Vergleichsform(wert));
            vergeben.insert(Vergleichsform(columnKeptText(spalte, wert)));
        }
        return false;
    });
    // Wide keys are renamed in order of their old text; doubles stay in row order.
    std::sort(breit.begin(), breit.end(), [&](int a, int b) { return t.asText(a, 0) < t.asText(b, 0); });
    const QString art = DatensatzArt(t.name());
    std::map<QString, QString> neu; // the references of each old key go with its first row
    const auto umbenennen = [&](int r, std::vector<TSchluesselUmbenennung>& aListe, bool aDoppelt) {
        const QString alt = t.asText(r, 0);
        const QString kandidat = FreieSchluesselForm(alt, spalte, vergeben);
        t.setStoredValue(r, 0, MemValue::fromText(kandidat));
        // Only the first row of an old key enters neu, so references move with that row; a later
        // exact repeat gets a key nothing names.
        if (ersteZeile.value(alt) == r)
            neu.emplace(alt, kandidat);
        aListe.push_back({art, alt, kandidat, aDoppelt, QString()});
    };
    for (const int r : breit)
        umbenennen(r, aBreit, false);
    for (const int r : doppelt)
        umbenennen(r, aDoppelt, true);
    if (neu.empty())
        return;
    // Second pass: each reference naming an old key exactly takes the new key of that key's first
    // row.
    VerweiseBesuchen(aArt, aIni, [&](QString& wert) {
        const auto it = neu.find(wert);
        if (it == neu.end())
            return false;
        wert = it->second;
        return true;
    });
}

// A student whose Id an earlier student has gets a new one; nothing names a student by
// Id. An Id of another form is made anew when the array is built.
void SchuelerIdsEindeutigMachen(std::vector<TSchluesselUmbenennung>& aDoppelt) {
    TMemTableSchueler& daten = SchuelerDatei->Data;
    MemTable& t = daten.Table;
    QSet<QString> ids;
    std::vector<int> doppelt;
    for (int r = 0; r < t.rowCount(); ++r) {
        const QString id = t.asText(r, daten.FiSeSu_Id);
        // Only Ids of length SchuelerIdLaenge count as repeats, but every Id enters ids, so no
        // generated Id equals any of them.
        if (ids.contains(id) && id.size() == SchuelerIdLaenge)
            doppelt.push_back(r);
        ids.insert(id);
    }
    for (const int r : doppelt) {
        const QString alt = t.asText(r, daten.FiSeSu_Id);
        const QString id = SchuelerIdErzeugen(ids);
        ids.insert(id);
        t.setText(r, daten.FiSeSu_Id, id);
        tRecSeSchueler rec;
        daten.ToRecord(r, rec);
        aDoppelt.push_back({DatensatzArt(t.name()), alt, id, true, SchuelerAnzeigename(rec)});
    }
}

} // namespace

std::vector<TSchluesselUmbenennung> UeberbreiteSchluesselUmbenennen(TMemIniFile* aJahrgangIni) {
    std::vector<TSchluesselUmbenennung> umbenannt;
    if (!FaecherDatei)
        return umbenannt;
    std::vector<TSchluesselUmbenennung> doppelt;
    for (const TSchluesselArt art :
         {TSchluesselArt::Fach, TSchluesselArt::Kurs, TSchluesselArt::Klasse, TSchluesselArt::Lehrer})
        SchluesselEindeutigMachen(art, aJahrgangIni, umbenannt, doppelt);
    SchuelerIdsEindeutigMachen(doppelt);
    umbenannt.insert(umbenannt.end(), doppelt.begin(), doppelt.end());
    if (!umbenannt.empty()) {
        // Each file object's arrays are rebuilt from its table, because the renames changed only
        // the tables and the ini.
        for (TBasisDatei* datei : TabellenDateien())
            datei->TableIntoArray();
    }
    return umbenannt;
}

QString UeberbreiteSchluesselMeldung(const std::vector<TSchluesselUmbenennung>& aUmbenannt) {
    QString breit;
    QString doppelt;
    for (const TSchluesselUmbenennung& u : aUmbenannt) {
        // Renames fall into two paragraphs, wide keys first; each paragraph gets its heading when
        // its first entry is added.
        QString& text = u.Doppelt ? doppelt : breit;
        if (text.isEmpty())
            text = u.Doppelt ? QStringLiteral("Folgende Kürzel standen mehrfach in ihrer Tabelle; der erste Datensatz "
                                              "behält sein Kürzel, jeder weitere wurde umbenannt:")
                             : QStringLiteral("Folgende Kürzel waren länger, als ihr Datensatz fassen kann (oder "
                                              "enthielten ein Zeichen, das er nicht speichern kann), und wurden "
                                              "umbenannt:");
        // A rename with Name set is a student's Id change and is shown by the student's name.
        if (u.Name.isEmpty())
            text += QStringLiteral("\r\n%1 \"%2\" heißt jetzt \"%3\"").arg(u.Art, u.Alt, u.Neu);
        else
            text += QStringLiteral("\r\n%1 \"%2\" hat jetzt die Id \"%3\"").arg(u.Art, u.Name, u.Neu);
    }
    QStringList teile{breit, doppelt};
    // An empty paragraph is dropped so that no blank lines lead or trail.
    teile.removeAll(QString());
    return teile.join(QStringLiteral("\r\n\r\n"));
}
