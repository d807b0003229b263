#include "coursedata/mem_table_basis.h"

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

bool TMemTableBasis::ErsteZeileLoeschen(const QString& aKey) {
    for (int r = 0; r < Table.rowCount(); ++r) {
        if (Table.asText(r, 0) == aKey) {
            Table.deleteRow(r);
            return true;
        }
    }
    return false;
}
