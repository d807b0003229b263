#pragma once

#include "foundation/data/mem_table.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

// The table export dialog lives with the windows; start-up installs it here. It gets
// the table, the folder, the file name and the separator (which it may change to the
// ones the user chose) and an optional order list of key values; true when exported.
using TabellenExportFunktion = std::function<bool(MemTable& aTabelle, QString& aPfad, QString& aDatei,
                                                  QString& aTrennzeichen, const QStringList* aReihenfolge)>;
extern TabellenExportFunktion TabellenExportHook;

// Base of the nine year-group tables: owns the memory table `Table`, whose columns
// the descendant's constructor defines in their fixed order.
class TMemTableBasis {
public:
    virtual ~TMemTableBasis() = default;
    TMemTableBasis(const TMemTableBasis&) = delete;
    TMemTableBasis& operator=(const TMemTableBasis&) = delete;

    MemTable Table;

    // Removes all rows; the columns stay.
    bool Leeren();
    // Opens the table export for this table: an empty folder, adatei with the
    // extension ".csv" and the separator ";". apfad is not used.
    void ExportTabelle(const QString& apfad, const QString& adatei);
    // The column names in column order (the list is cleared first).
    void FeldnamenInListe(QStringList& aliste) const;
    // Copies the rows of another table in by column name, the values as a stored
    // table holds them (a read file); 0 (and nothing changed) when that table lacks
    // this table's key column. Throws Fehler when a value does not convert to this
    // table's column kind.
    int VonTableKopieren(const MemTable& aTableVon, bool aLeeren);
    // Runs aLesen taking keys as the readers do: a whole-array rewrite from the records
    // an older file held, whose two rows of one key are mended at opening, or a probe
    // beside the year group whose rows hold one record twice.
    template <typename F> void WieGelesen(F&& aLesen) {
        Table.setTakingStoredKeys(true);
        try {
            aLesen();
        } catch (...) {
            Table.setTakingStoredKeys(false);
            throw;
        }
        Table.setTakingStoredKeys(false);
    }
    // What the rows hold that the columns' limits refuse: a table filled from their
    // records (a probe) carries it.
    MemCarriedValues GetrageneWerte() const { return GehalteneMerken(0, Table.rowCount()).Getragen; }

protected:
    explicit TMemTableBasis(const QString& aName);

    // aIndex := the new column's position, then the column is added. aSatzBreite is
    // the width of the record's short string the column feeds (0: the record keeps
    // what the column does): a value entering the column is held to it and to the
    // code page, as the record's input fields are. A required text (a key) may not
    // be empty.
    void FeldAnlegen(const QString& aName, FieldKind aType, int aSize, bool aRequired, int& aIndex,
                     int aSatzBreite = 0);
    // A number column's range as the record's fields take it.
    void ZahlbereichSetzen(int aIndex, int aMin, int aMax);
    // The numbers a window offers for the column (a key's or a list's): judged when a
    // value is typed, so that a stored record is written back as it is.
    void AuswahlSetzen(int aIndex, int aMin, int aMax);

    // The one row whose key column (the first) holds exactly aKey. Refused naming the
    // record (aName, else its key) when no row has it (NichtGefunden) or more than one
    // ("... mehrfach vorhanden."): a save or delete would reach a record the user did
    // not mean.
    int ZeileMitSchluessel(const QString& aKey, const QString& aName = QString()) const;
    // Deletes the row of ZeileMitSchluessel.
    void ZeileMitSchluesselLoeschen(const QString& aKey, const QString& aName = QString());
    // The refusal of a record's save or delete that finds no row with its key: names the
    // record by aName (its key when empty), never reports it done.
    [[noreturn]] void NichtGefunden(const QString& aKey, const QString& aName = QString()) const;

    // A whole-array rewrite (FromArray) replaces the rows that the array was built
    // from and keeps the rows beyond the capacity, which no array ever held: removes
    // the first min(rows, capacity) rows; the records then go in front of the kept rows.
    void ZeilenBisKapazitaetEntfernen(int aKapazitaet);

    // The whole-array rewrite: ZeilenBisKapazitaetEntfernen, then aSatzSchreiben(row, i)
    // writes record i (1..aAnzahl) into a new row in front of the kept rows. What the
    // replaced rows held is carried: a stored value the column's limits refuse is not
    // judged again where a record writes it back, and one wider than its record stays
    // where the record wrote back exactly what it kept of it.
    template <typename F> void AusArraySchreiben(int aKapazitaet, int aAnzahl, F&& aSatzSchreiben) {
        const TGehalteneWerte gehalten = GehalteneMerken(0, std::min(Table.rowCount(), aKapazitaet));
        MitGetragenen(gehalten, [&] {
            ZeilenBisKapazitaetEntfernen(aKapazitaet);
            for (int i = 1; i <= aAnzahl; ++i)
                aSatzSchreiben(Table.insertRow(i - 1), i);
        });
        GehalteneZurueck(gehalten, 0, aAnzahl);
    }
    // A record stored back (DatensatzSpeichern): aSchreiben(row) rewrites the row of
    // ZeileMitSchluessel, what it held carried so.
    template <typename F>
    void ZeileMitSchluesselSchreiben(const QString& aKey, F&& aSchreiben, const QString& aName = QString()) {
        const int r = ZeileMitSchluessel(aKey, aName);
        const TGehalteneWerte gehalten = GehalteneMerken(r, 1);
        MitGetragenen(gehalten, [&] { aSchreiben(r); });
        GehalteneZurueck(gehalten, r, 1);
    }

    // What rows aErste.. hold that the columns' limits refuse: the values to carry, and
    // the values wider than their column's limits by row, with the key (the first
    // column; rows without one are left out: a key is as wide as its record holds, see
    // wide_key_renames.h), and by column, under what a record keeps of them.
    struct TUeberbreiteZeile {
        QString Schluessel;
        std::vector<std::pair<int, MemValue>> Werte;
    };
    struct TGehalteneWerte {
        MemCarriedValues Getragen;
        std::vector<TUeberbreiteZeile> Zeilen;
        // By column: kept text -> the whole stored text; empty where two stored values
        // of the column come to the same kept text.
        std::vector<QHash<QString, QString>> JeSpalte;
    };
    TGehalteneWerte GehalteneMerken(int aErste, int aAnzahl) const;
    // Runs aSchreiben with the remembered values carried by the table.
    template <typename F> void MitGetragenen(const TGehalteneWerte& aWerte, F&& aSchreiben) {
        Table.setCarried(&aWerte.Getragen);
        try {
            aSchreiben();
        } catch (...) {
            Table.setCarried(nullptr);
            throw;
        }
        Table.setCarried(nullptr);
    }
    // Puts each remembered row's wide values back into a row of aErste.. with its key (of
    // several, the one that holds what the record kept of them), where that row holds
    // exactly what the record kept of a value. A row whose key the command renamed gets
    // back a wide value of its column that only one stored value could have become.
    void GehalteneZurueck(const TGehalteneWerte& aWerte, int aErste, int aAnzahl);
};

// The file name for an export: the extension replaced by ".csv", or added.
QString ExportDateiname(const QString& aDatei);
