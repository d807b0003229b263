#include "imports/text_import_links.h"

#include "foundation/core/error.h"
#include "foundation/files/ini_helpers.h"
#include "imports/text_file_reading.h"

namespace {

const QString Abschnitt = QStringLiteral("Importverbindungen");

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
    for (int n = 1; n < aKopf.size(); ++n) {
        const QString& name = aKopf.at(n);
        if (name.isEmpty())
            continue;
        const QString ziel = aIni.ReadString(Abschnitt, name, QString()).left(ImportNamenLaenge);
        if (!ziel.isEmpty() && aZielfelder.contains(ziel, Qt::CaseInsensitive))
            ergebnis.push_back({name, ziel});
    }
    return ergebnis;
}

void VerbindungenSpeichern(TMemIniFile& aIni, const TImportVerbindungen& aVerbindungen) {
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
            if (import.compare(ziel, Qt::CaseInsensitive) == 0)
                aVerbindungen.push_back({import, ziel});
        }
    }
}

void ImportTabelleFuellen(MemTable& aTabelle, const QStringList& aZeilen, const QStringList& aKopf,
                          const TImportVerbindungen& aVerbindungen, const QString& aTrennzeichen) {
    aTabelle.clear();
    struct Zuordnung {
        int feld;   // 1-based field of the line
        int spalte; // column of the import table
    };
    std::vector<Zuordnung> zuordnungen;
    const std::size_t anzahl = std::min<std::size_t>(aVerbindungen.size(), ImportVerbindungenHoechstzahl);
    for (std::size_t i = 0; i < anzahl; ++i) {
        const int feld = int(aKopf.indexOf(aVerbindungen[i].Import, 1));
        const int spalte = aTabelle.indexOf(aVerbindungen[i].Ziel);
        if (feld >= 1 && spalte >= 0)
            zuordnungen.push_back({feld, spalte});
    }
    std::vector<QStringView> felder;
    aTabelle.reserveRows(int(aZeilen.size()));
    for (int z = 1; z < aZeilen.size() && !aZeilen.at(z).isEmpty(); ++z) {
        const int zeile = aTabelle.appendRow();
        if (zuordnungen.empty())
            continue;
        TextFelderAnsehen(aTrennzeichen, aZeilen.at(z), felder);
        for (const Zuordnung& zu : zuordnungen) {
            const QString wert =
                zu.feld <= int(felder.size()) ? felder[std::size_t(zu.feld - 1)].toString() : QString();
            // Whole: what the target keeps of it is decided, and reported, when it is written.
            // A value the field cannot take (no date, no number) is never read as another:
            // the import stops, naming the line and the field.
            try {
                aTabelle.setStoredValue(zeile, zu.spalte, MemValue::fromText(wert));
            } catch (const Fehler& f) {
                throw Fehler(QStringLiteral("Zeile %1 der Datei (\"%2\"), Feld \"%3\": %4")
                                 .arg(z + 1)
                                 .arg(aZeilen.at(z), aTabelle.column(zu.spalte).name, f.text()));
            }
        }
    }
}
