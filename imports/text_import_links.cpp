/*
 * Keeps the links between the file's header names and target fields in an ini section, and uses
 * them to load the data lines into an import table. VerbindungenLesen and VerbindungenSpeichern
 * read and replace the section, and GleicheNamenVerbinden proposes links by equal names.
 * ImportTabelleFuellen resolves each link once to a field number and a column, then converts each
 * line, collecting the values a column refuses.
 */
#include "imports/text_import_links.h"

#include "foundation/core/clock.h"
#include "foundation/core/error.h"
#include "foundation/files/ini_helpers.h"
#include "foundation/text/field_limits.h"
#include "foundation/text/typed_date.h"
#include "imports/text_file_reading.h"

#include <set>

namespace {

const QString Abschnitt = QStringLiteral("Importverbindungen");

// A name is refused when it is blank after trimming, when it would be misread as an ini line, or
// when the ini syntax check throws for it with a dummy value.
bool AlsSchluesselSpeicherbar(const QString& aName) {
    if (aName.trimmed().isEmpty() || aName.contains(QLatin1Char('=')) || aName.startsWith(QLatin1Char('[')) ||
        aName.startsWith(QLatin1Char(';')))
        return false;
    try {
        IniSyntax::NamenPruefen(Abschnitt, aName, QStringLiteral("x"));
    } catch (const Fehler&) {
        return false;
    }
    return true;
}

} // namespace

QString VerbindungText(const TImportVerbindung& aVerbindung) {
    return aVerbindung.Import + QStringLiteral("<--->") + aVerbindung.Ziel;
}

TImportVerbindungen VerbindungenLesen(const TMemIniFile& aIni, const QStringList& aKopf,
                                      const QStringList& aZielfelder) {
    TImportVerbindungen ergebnis;
    // Entry 0 of the header is unused, and an empty header name has no link; a header name that
    // appears twice gives its stored link twice.
    for (int n = 1; n < aKopf.size(); ++n) {
        const QString& name = aKopf.at(n);
        if (name.isEmpty())
            continue;
        const QString ziel = aIni.ReadString(Abschnitt, name, QString()).left(ImportNamenLaenge);
        // The stored target keeps the letter case it has in the ini, not that of aZielfelder.
        if (!ziel.isEmpty() && aZielfelder.contains(ziel, Qt::CaseInsensitive))
            ergebnis.push_back({name, ziel});
    }
    return ergebnis;
}

void VerbindungenSpeichern(TMemIniFile& aIni, const TImportVerbindungen& aVerbindungen) {
    // The section is erased first, so a link left out of aVerbindungen, or one whose name cannot
    // be a key, is gone from the ini afterwards.
    aIni.EraseSection(Abschnitt);
    const std::size_t anzahl = std::min<std::size_t>(aVerbindungen.size(), ImportVerbindungenHoechstzahl);
    for (std::size_t i = 0; i < anzahl; ++i) {
        const TImportVerbindung& v = aVerbindungen[i];
        if (AlsSchluesselSpeicherbar(v.Import))
            aIni.WriteString(Abschnitt, v.Import, v.Ziel);
    }
}

void GleicheNamenVerbinden(const QStringList& aImportNamen, const QStringList& aZielNamen,
                           TImportVerbindungen& aVerbindungen) {
    for (const QString& import : aImportNamen) {
        for (const QString& ziel : aZielNamen) {
            // Existing links are not checked: a second call adds each pair again, and one import
            // name equal to two target names gives two links.
            if (import.compare(ziel, Qt::CaseInsensitive) == 0)
                aVerbindungen.push_back({import, ziel});
        }
    }
}

TImportWerteLeer ImportTabelleFuellen(MemTable& aTabelle, const QStringList& aZeilen, const QStringList& aKopf,
                                      const TImportVerbindungen& aVerbindungen, const QString& aTrennzeichen) {
    aTabelle.clear();
    struct Zuordnung {
        int feld;   // 1-based field of the line
        int spalte; // column of the import table
    };
    std::vector<Zuordnung> zuordnungen;
    const std::size_t anzahl = std::min<std::size_t>(aVerbindungen.size(), ImportVerbindungenHoechstzahl);
    for (std::size_t i = 0; i < anzahl; ++i) {
        // Starting at 1 skips the unused entry 0. A link whose header name or target column is not
        // found is dropped here, once, not for each line.
        const int feld = int(aKopf.indexOf(aVerbindungen[i].Import, 1));
        const int spalte = aTabelle.indexOf(aVerbindungen[i].Ziel);
        if (feld >= 1 && spalte >= 0)
            zuordnungen.push_back({feld, spalte});
    }
    const QDate heute = Clock::instance().today();
    TImportWerteLeer leer;
    std::vector<QStringView> felder;
    aTabelle.reserveRows(int(aZeilen.size()));
    for (int z = 1; z < aZeilen.size() && !aZeilen.at(z).isEmpty(); ++z) {
        const int zeile = aTabelle.appendRow();
        // Without any usable link each data line still gets its row, so the row count matches the
        // lines read.
        if (zuordnungen.empty())
            continue;
        TextFelderAnsehen(aTrennzeichen, aZeilen.at(z), felder);
        for (const Zuordnung& zu : zuordnungen) {
            // A line with fewer fields than the link's field number gives an empty value.
            const QString wert =
                zu.feld <= int(felder.size()) ? felder[std::size_t(zu.feld - 1)].toString() : QString();
            const MemColumn& spalte = aTabelle.column(zu.spalte);
            // A value the field cannot take is never read as another (no 0 for "zehn", no
            // 30.12.1899 for a date): the field stays empty, and the user is told.
            try {
                if (!isTextKind(spalte.kind)) {
                    aTabelle.setValue(zeile, zu.spalte, MemValue::fromText(wert));
                } else if (spalte.limits.Geburtsdatum && !wert.isEmpty()) {
                    const QDate datum = GetipptesDatum(wert, GeburtsdatumZweck(), heute);
                    if (!datum.isValid())
                        throw Fehler(FeldDatumFehler(spalte.name, wert));
                    aTabelle.setStoredValue(zeile, zu.spalte,
                                            MemValue::fromText(datum.toString(QStringLiteral("dd.MM.yyyy"))));
                } else {
                    // Whole: what the target keeps of a text is decided, and reported, when it is written.
                    aTabelle.setStoredValue(zeile, zu.spalte, MemValue::fromText(wert));
                }
            } catch (const Fehler&) {
                aTabelle.setNull(zeile, zu.spalte);
                leer.push_back({z + 1, zeile, spalte.name, wert});
            }
        }
    }
    return leer;
}

TImportWerteLeer ImportWerteDerDatensaetze(const TImportWerteLeer& aWerte, const std::vector<int>& aDatensaetze) {
    const std::set<int> genommen(aDatensaetze.begin(), aDatensaetze.end());
    TImportWerteLeer ergebnis;
    for (const TImportWertLeer& w : aWerte) {
        // The order of aWerte is kept; duplicates in aDatensaetze change nothing.
        if (genommen.count(w.Datensatz))
            ergebnis.push_back(w);
    }
    return ergebnis;
}

QString ImportWertLeerText(const TImportWertLeer& aWert) {
    return QStringLiteral("Zeile %1, Feld \"%2\": \"%3\"").arg(aWert.Zeile).arg(aWert.Feld, aWert.Wert);
}
