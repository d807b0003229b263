#pragma once

#include "imports/import_records.h"

#include "foundation/data/mem_table.h"
#include "foundation/ui/form_basis.h"

#include <QStringList>

#include <vector>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class TSeGrid;

// The common part of the two record windows of the delimited-text import: the
// record grid coloured by the marks, the count, "&Alles", "&Nichts", "&Einlesen"
// and "Abbrechen".
class TFormImportDatensaetze : public TFormBasis<QDialog> {
    Q_OBJECT
public:
    TFormImportDatensaetze(int aArt, const MemTable& aImport, QWidget* parent);

    TSeGrid* GridImportdatei;
    QLabel* LabelGewaehlt;
    QPushButton* ButtonAlles;
    QPushButton* ButtonNichts;
    QPushButton* ButtonEinlesen;
    QPushButton* ButtonAbbrechen;

    const TImportDatensaetze& Datensaetze() const { return m_datensaetze; }
    // The import rows the last "&Einlesen" took over.
    const std::vector<int>& Uebernommen() const { return m_uebernommen; }
    // Rebuilds the grid; aZeile becomes current (and top when aOben).
    virtual void Anzeigen(int aZeile, bool aOben) = 0;

protected:
    // The record numbers (0-based) behind the grid's data rows.
    virtual std::vector<int> Gezeigt() const = 0;
    virtual void Schreiben() = 0;
    void ZeileFaerben(int aZeile, bool aGewaehlt);
    void Markieren(bool aWert);
    void Einlesen();

    int m_art;
    const MemTable& m_import;
    TImportDatensaetze m_datensaetze;
    std::vector<int> m_uebernommen;
    QWidget* m_oben; // the area above the grid, the class-filter window's controls
};

class TFormImportTextAnzeigen : public TFormImportDatensaetze {
    Q_OBJECT
public:
    TFormImportTextAnzeigen(int aArt, const MemTable& aImport, QWidget* parent = nullptr);
    void Anzeigen(int aZeile, bool aOben) override;

protected:
    std::vector<int> Gezeigt() const override;
    void Schreiben() override;
};

class TFormImportTextKlassenAnzeigen : public TFormImportDatensaetze {
    Q_OBJECT
public:
    TFormImportTextKlassenAnzeigen(int aArt, const MemTable& aImport, QWidget* parent = nullptr);
    void Anzeigen(int aZeile, bool aOben) override;

    QListWidget* ListBoxKlassen;
    QPushButton* ButtonKlassen;
    QCheckBox* CheckBoxNurGewaehlte;

    QStringList GewaehlteKlassen() const;
    void KlassenWaehlen();

protected:
    std::vector<int> Gezeigt() const override;
    void Schreiben() override;
    bool eventFilter(QObject* aObjekt, QEvent* aEreignis) override;

private:
    QStringList m_dateiKlassen;
    std::vector<int> m_gezeigt;
};

// Opens the record window for the filled import table (the class-filter window when
// aMitKlassen); true when records were written. No rows: "Keine Datensätze
// vorhanden." and false. aUebernommen (when given) receives the import rows taken over.
bool ImportDatensaetzeZeigen(int aArt, const MemTable& aImport, bool aMitKlassen,
                             std::vector<int>* aUebernommen = nullptr);
