#include "coursedata/mem_table_basis.h"

#include <QHash>

#include <algorithm>
#include <limits>
#include <vector>

TabellenExportFunktion TabellenExportHook;

TMemTableBasis::TMemTableBasis(const QString& aName) : Table(aName) {}

void TMemTableBasis::FeldAnlegen(const QString& aName, FieldKind aType, int aSize, bool aRequired, int& aIndex,
                                 int aSatzBreite) {
    aIndex = Table.addColumn(aName, aType, aSize, aRequired);
    // A number that is no number is refused naming the field, as the windows do.
    if (aType == FieldKind::Int32)
        ZahlbereichSetzen(aIndex, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    if (!isTextKind(aType) || (aSatzBreite <= 0 && !aRequired))
        return;
    TFeldGrenzen grenzen = Table.column(aIndex).limits;
    if (aSatzBreite > 0)
        grenzen = TFeldGrenzen::Text(aName, std::min(aSize, aSatzBreite), TFeldZeichen::Ansi);
    // A record without its key could not be told from another, nor two whose keys
    // differ only by a blank at an end.
    grenzen.Pflicht = aRequired;
    grenzen.Schluessel = aRequired;
    Table.setColumnLimits(aIndex, grenzen);
}

void TMemTableBasis::ZahlbereichSetzen(int aIndex, int aMin, int aMax) {
    Table.setColumnLimits(aIndex, TFeldGrenzen::Zahl(Table.column(aIndex).name, aMin, aMax));
}

void TMemTableBasis::AuswahlSetzen(int aIndex, int aMin, int aMax) {
    Table.setColumnLimits(aIndex, Table.column(aIndex).limits.MitAuswahl(aMin, aMax));
}

bool TMemTableBasis::Leeren() {
    Table.clear();
    return true;
}

QString ExportDateiname(const QString& aDatei) {
    // The extension is what follows the last point of the name part.
    const qsizetype slash = aDatei.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = aDatei.lastIndexOf(QLatin1Char('.'));
    if (dot > slash)
        return aDatei.left(dot) + QStringLiteral(".csv");
    return aDatei + QStringLiteral(".csv");
}

void TMemTableBasis::ExportTabelle(const QString& /*apfad*/, const QString& adatei) {
    if (!TabellenExportHook)
        return;
    QString pfad;
    QString datei = ExportDateiname(adatei);
    QString trennzeichen = QStringLiteral(";");
    TabellenExportHook(Table, pfad, datei, trennzeichen, nullptr);
}

void TMemTableBasis::FeldnamenInListe(QStringList& aliste) const {
    aliste = Table.columnNames();
}

int TMemTableBasis::VonTableKopieren(const MemTable& aTableVon, bool aLeeren) {
    if (Table.columnCount() == 0 || aTableVon.indexOf(Table.column(0).name) < 0)
        return 0;
    if (aLeeren)
        Table.clear();

    // Source column of each of this table's columns, -1 where the source has none.
    std::vector<int> quelle(std::size_t(Table.columnCount()));
    for (int c = 0; c < Table.columnCount(); ++c)
        quelle[std::size_t(c)] = aTableVon.indexOf(Table.column(c).name);

    int kopiert = 0;
    for (int r = 0; r < aTableVon.rowCount(); ++r) {
        const int ziel = Table.appendRow();
        for (int c = 0; c < Table.columnCount(); ++c) {
            const int q = quelle[std::size_t(c)];
            if (q >= 0)
                Table.setStoredValue(ziel, c, aTableVon.value(r, q));
        }
        ++kopiert;
    }
    return kopiert;
}

void TMemTableBasis::ZeilenBisKapazitaetEntfernen(int aKapazitaet) {
    if (Table.rowCount() <= aKapazitaet)
        Table.clear();
    else
        Table.deleteRows(0, aKapazitaet);
}

namespace {

// The key of a row as its record keeps it.
QString GehaltenerSchluessel(const MemTable& aTabelle, int aZeile) {
    return columnKeptText(aTabelle.column(0), aTabelle.asText(aZeile, 0));
}

} // namespace

TMemTableBasis::TUeberbreiteWerte TMemTableBasis::UeberbreiteMerken(int aErste, int aAnzahl) const {
    TUeberbreiteWerte werte;
    if (Table.columnCount() == 0)
        return werte;
    for (int r = aErste; r < aErste + aAnzahl && r < Table.rowCount(); ++r) {
        TUeberbreiteZeile zeile;
        for (int c = 0; c < Table.columnCount(); ++c) {
            const MemValue& wert = Table.value(r, c);
            if (wert.type() != MemValue::Type::Text)
                continue;
            const QString text = wert.toText();
            if (columnKeptText(Table.column(c), text) != text)
                zeile.Werte.emplace_back(c, wert);
        }
        if (zeile.Werte.empty())
            continue;
        zeile.Schluessel = GehaltenerSchluessel(Table, r);
        werte.push_back(std::move(zeile));
    }
    return werte;
}

void TMemTableBasis::UeberbreiteZurueck(const TUeberbreiteWerte& aWerte, int aErste, int aAnzahl) {
    if (aWerte.empty())
        return;
    QHash<QString, std::vector<std::size_t>> offen;
    for (std::size_t i = 0; i < aWerte.size(); ++i)
        offen[aWerte[i].Schluessel].push_back(i);
    for (int r = aErste; r < aErste + aAnzahl && r < Table.rowCount() && !offen.isEmpty(); ++r) {
        const auto it = offen.find(GehaltenerSchluessel(Table, r));
        if (it == offen.end())
            continue;
        // Rows of one key (the examinations share theirs): the one whose values the
        // record kept, else the one that agrees most.
        const auto passend = [&](std::size_t aKandidat) {
            std::size_t n = 0;
            for (const auto& [spalte, wert] : aWerte[aKandidat].Werte)
                n += columnKeepsStored(Table.column(spalte), wert, Table.value(r, spalte)) ? 1 : 0;
            return n;
        };
        std::size_t beste = 0;
        std::size_t besteZahl = 0;
        for (std::size_t k = 0; k < it->size(); ++k) {
            const std::size_t n = passend(it->at(k));
            if (n > besteZahl) {
                beste = k;
                besteZahl = n;
            }
            if (n == aWerte[it->at(k)].Werte.size())
                break;
        }
        if (besteZahl == 0)
            continue;
        const TUeberbreiteZeile& zeile = aWerte[it->at(beste)];
        it->erase(it->begin() + std::ptrdiff_t(beste));
        if (it->empty())
            offen.erase(it);
        for (const auto& [spalte, wert] : zeile.Werte) {
            if (columnKeepsStored(Table.column(spalte), wert, Table.value(r, spalte)))
                Table.setStoredValue(r, spalte, wert);
        }
    }
}

bool TMemTableBasis::ErsteZeileLoeschen(const QString& aKey) {
    for (int r = 0; r < Table.rowCount(); ++r) {
        if (Table.asText(r, 0) == aKey) {
            Table.deleteRow(r);
            return true;
        }
    }
    return false;
}
