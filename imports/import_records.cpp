/*
 * Turns an import table into the record lists that the record windows show, and keeps the chosen
 * classes in an ini file. ImportDatensaetzeLesen builds the records once from rows 0 upward, so a
 * record number is also the table row. ImportKlassen and ImportGezeigteDatensaetze work only on
 * that vector. The saved class list is read back filtered against the file's own classes.
 */
#include "imports/import_records.h"

#include "foundation/files/mem_ini.h"

#include <algorithm>

namespace {

const QString KlassenAbschnitt = QStringLiteral("Importklassen");

} // namespace

TImportDatensaetze ImportDatensaetzeLesen(const MemTable& aImport) {
    TImportDatensaetze ergebnis;
    // Rows past 3000 are dropped without notice, and columns past the fourth have no slot in
    // Texte. For example, a table with 3200 rows and 6 columns gives 3000 records with four texts
    // each.
    const int anzahl = std::min(aImport.rowCount(), ImportDatensaetzeHoechstzahl);
    const int felder = std::min(aImport.columnCount(), 4);
    // indexOf gives -1 when the table has no field "Klasse". Every Klasse then stays empty, so
    // ImportKlassen yields one empty class whenever there are records.
    const int klasse = aImport.indexOf(QStringLiteral("Klasse"));
    ergebnis.resize(std::size_t(anzahl));
    for (int r = 0; r < anzahl; ++r) {
        TImportDatensatz& d = ergebnis[std::size_t(r)];
        for (int f = 0; f < felder; ++f)
            d.Texte[std::size_t(f)] = aImport.asText(r, f).left(50);
        if (klasse >= 0)
            d.Klasse = aImport.asText(r, klasse).left(10);
    }
    return ergebnis;
}

QStringList ImportTitel(const MemTable& aImport) {
    QStringList titel;
    for (int f = 0; f < std::min(aImport.columnCount(), 4); ++f)
        titel.append(aImport.column(f).name);
    return titel;
}

QStringList ImportKlassen(const TImportDatensaetze& aDatensaetze) {
    QStringList klassen;
    for (const TImportDatensatz& d : aDatensaetze) {
        // The comparison ignores letter case, so "5a" and "5A" count once, and the spelling met
        // first is the one kept.
        if (!klassen.contains(d.Klasse, Qt::CaseInsensitive))
            klassen.append(d.Klasse);
    }
    return klassen;
}

std::vector<int> ImportGezeigteDatensaetze(const MemTable& aImport, const TImportDatensaetze& aDatensaetze,
                                           const QStringList& aKlassen, bool aNurGewaehlte) {
    // Without a "Klasse" field, filtering stays off even when aNurGewaehlte is set, because all
    // classes would be empty.
    const bool filtern = aNurGewaehlte && aImport.indexOf(QStringLiteral("Klasse")) >= 0;
    std::vector<int> gezeigt;
    // The cap counts shown records, not scanned ones. With filtering on, the scan goes on past
    // records that do not match until 500 have matched.
    for (int i = 0; i < int(aDatensaetze.size()) && int(gezeigt.size()) < ImportGezeigtHoechstzahl; ++i) {
        if (!filtern || aKlassen.contains(aDatensaetze[std::size_t(i)].Klasse, Qt::CaseInsensitive))
            gezeigt.push_back(i);
    }
    return gezeigt;
}

QStringList ImportKlassenLesen(const TMemIniFile& aIni, const QStringList& aDateiKlassen) {
    QStringList klassen;
    // Keys are read in order, and the first empty value ends the list, so a missing "3" also hides
    // "4" and later keys. Classes no longer in the file are dropped, and each kept class keeps its
    // saved spelling.
    for (int i = 1; i <= 100; ++i) {
        const QString k = aIni.ReadString(KlassenAbschnitt, QString::number(i), QString());
        if (k.isEmpty())
            break;
        if (aDateiKlassen.contains(k, Qt::CaseInsensitive))
            klassen.append(k);
    }
    return klassen;
}

void ImportKlassenSpeichern(TMemIniFile& aIni, const QStringList& aKlassen) {
    aIni.ReplaceSection(KlassenAbschnitt, aKlassen);
}
