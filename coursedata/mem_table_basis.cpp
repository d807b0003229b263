#include "coursedata/mem_table_basis.h"

#include "coursedata/year_group_change.h"
#include "foundation/core/error.h"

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

TMemTableBasis::TGehalteneWerte TMemTableBasis::GehalteneMerken(int aErste, int aAnzahl) const {
    TGehalteneWerte werte;
    if (Table.columnCount() == 0)
        return werte;
    const int bis = std::min(aErste + aAnzahl, Table.rowCount());
    werte.JeSpalte.resize(std::size_t(Table.columnCount()));
    for (int r = aErste; r < bis; ++r) {
        TUeberbreiteZeile zeile;
        for (int c = 0; c < Table.columnCount(); ++c) {
            const MemValue& wert = Table.value(r, c);
            if (wert.isNull())
                continue;
            const MemColumn& spalte = Table.column(c);
            // Only a text beyond its width or code page, a text of digits or lines or a
            // number out of range can be refused: the others are not judged here.
            if (wert.type() != MemValue::Type::Text || !isTextKind(spalte.kind)) {
                if (spalte.limits.IstZahl)
                    werte.Getragen.addWhenRefused(spalte, c, wert);
                continue;
            }
            const QString text = wert.toText();
            const QString gehalten = columnKeptText(spalte, text);
            if (gehalten == text) {
                if (spalte.limits.NurZiffern || spalte.limits.Zeilen > 0)
                    werte.Getragen.addWhenRefused(spalte, c, wert);
                continue;
            }
            werte.Getragen.add(c, wert);
            zeile.Werte.emplace_back(c, wert);
            // Two stored values that a record keeps alike cannot be told apart.
            QHash<QString, QString>& jeGehalten = werte.JeSpalte[std::size_t(c)];
            const auto it = jeGehalten.constFind(gehalten);
            jeGehalten.insert(gehalten, it == jeGehalten.constEnd() || *it == text ? text : QString());
        }
        if (zeile.Werte.empty())
            continue;
        zeile.Schluessel = Table.asText(r, 0);
        werte.Zeilen.push_back(std::move(zeile));
    }
    if (werte.Zeilen.empty())
        return werte;
    // Nor a wide value from a stored value that is exactly what a record keeps of it.
    for (int c = 0; c < Table.columnCount(); ++c) {
        QHash<QString, QString>& jeGehalten = werte.JeSpalte[std::size_t(c)];
        for (int r = aErste; r < bis && !jeGehalten.isEmpty(); ++r) {
            if (Table.value(r, c).type() != MemValue::Type::Text)
                continue;
            const auto it = jeGehalten.find(Table.asText(r, c));
            if (it != jeGehalten.end())
                it->clear();
        }
    }
    return werte;
}

void TMemTableBasis::GehalteneZurueck(const TGehalteneWerte& aWerte, int aErste, int aAnzahl) {
    if (aWerte.Zeilen.empty())
        return;
    QHash<QString, std::vector<std::size_t>> offen;
    for (std::size_t i = 0; i < aWerte.Zeilen.size(); ++i)
        offen[aWerte.Zeilen[i].Schluessel].push_back(i);
    const int bis = std::min(aErste + aAnzahl, Table.rowCount());
    std::vector<bool> zurueck(std::size_t(std::max(bis - aErste, 0)), false);
    for (int r = aErste; r < bis && !offen.isEmpty(); ++r) {
        const auto it = offen.find(Table.asText(r, 0));
        if (it == offen.end())
            continue;
        // Rows of one key (the examinations share theirs): the one whose values the
        // record kept, else the one that agrees most.
        const auto passend = [&](std::size_t aKandidat) {
            std::size_t n = 0;
            for (const auto& [spalte, wert] : aWerte.Zeilen[aKandidat].Werte)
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
            if (n == aWerte.Zeilen[it->at(k)].Werte.size())
                break;
        }
        if (besteZahl == 0)
            continue;
        const TUeberbreiteZeile& zeile = aWerte.Zeilen[it->at(beste)];
        it->erase(it->begin() + std::ptrdiff_t(beste));
        if (it->empty())
            offen.erase(it);
        zurueck[std::size_t(r - aErste)] = true;
        for (const auto& [spalte, wert] : zeile.Werte) {
            if (columnKeepsStored(Table.column(spalte), wert, Table.value(r, spalte)))
                Table.setStoredValue(r, spalte, wert);
        }
    }
    if (offen.isEmpty())
        return;
    // A row no remembered key found (its key renamed by the command): a cell holding
    // what a record kept of a wide value of its column takes that value back, where no
    // other stored value of the column comes to the same.
    for (int r = aErste; r < bis; ++r) {
        if (zurueck[std::size_t(r - aErste)])
            continue;
        for (int c = 0; c < Table.columnCount(); ++c) {
            const QHash<QString, QString>& jeGehalten = aWerte.JeSpalte[std::size_t(c)];
            if (jeGehalten.isEmpty() || Table.value(r, c).type() != MemValue::Type::Text)
                continue;
            const QString ganz = jeGehalten.value(Table.asText(r, c));
            if (!ganz.isEmpty())
                Table.setStoredValue(r, c, MemValue::fromText(ganz));
        }
    }
}

int TMemTableBasis::ZeileMitSchluessel(const QString& aKey, const QString& aName) const {
    int zeile = -1;
    for (int r = 0; r < Table.rowCount(); ++r) {
        if (Table.asText(r, 0) != aKey)
            continue;
        if (zeile >= 0)
            throw Fehler(QStringLiteral("%1 \"%2\" mehrfach vorhanden.")
                             .arg(DatensatzArt(Table.name()), aName.isEmpty() ? aKey : aName));
        zeile = r;
    }
    if (zeile < 0)
        NichtGefunden(aKey, aName);
    return zeile;
}

void TMemTableBasis::ZeileMitSchluesselLoeschen(const QString& aKey, const QString& aName) {
    Table.deleteRow(ZeileMitSchluessel(aKey, aName));
}

void TMemTableBasis::NichtGefunden(const QString& aKey, const QString& aName) const {
    throw Fehler(
        QStringLiteral("%1 \"%2\" nicht gefunden.").arg(DatensatzArt(Table.name()), aName.isEmpty() ? aKey : aName));
}
