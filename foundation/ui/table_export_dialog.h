#pragma once

#include "foundation/data/mem_table.h"
#include "foundation/ui/form_basis.h"

#include <QStringList>

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

// "Daten exportieren": the fields not exported (ListBoxQuelle) and the fields to
// export in their order (ListBoxZiel), the field list kept in a file, and the
// export into a text file or onto the clipboard.
class TFormMemExport : public TFormBasis<QDialog> {
    Q_OBJECT
public:
    // The table and the order list are only referred to and must outlive the form.
    TFormMemExport(const MemTable& aTabelle, const QString& aPfad, const QString& aDatei, const QString& aTrennzeichen,
                   const QStringList* aReihenfolge, QWidget* parent = nullptr);

    // The folder, file name and separator last used.
    QString Pfad() const { return m_pfad; }
    QString Datei() const { return m_datei; }
    QString Trennzeichen() const { return m_trennzeichen; }
    // Whether a text file or the clipboard got the export.
    bool Exportiert() const { return m_exportiert; }

    QGroupBox* GroupBoxFelder;
    QLabel* LabelQuelle;
    QLabel* LabelZiel;
    QListWidget* ListBoxQuelle;
    QListWidget* ListBoxZiel;
    QPushButton* ButtonHinzu;         // ">"
    QPushButton* ButtonAlleHinzu;     // ">>"
    QPushButton* ButtonEntfernen;     // "<"
    QPushButton* ButtonAlleEntfernen; // "<<"
    QPushButton* ButtonHoch;
    QPushButton* ButtonRunter;
    QPushButton* ButtonFelderEinlesen;
    QPushButton* ButtonFelderSpeichern;
    QPushButton* ButtonAbbrechen;
    QPushButton* ButtonTextdatei;
    QPushButton* ButtonZwischenablage;

private:
    void Verschieben(QListWidget* aQuelle, QListWidget* aZiel);
    void AlleVerschieben(QListWidget* aQuelle, QListWidget* aZiel);
    void Tauschen(int aRichtung);
    void KnoepfeSetzen();
    void FelderSpeichern();
    void FelderEinlesen();
    void InTextdatei();
    void InZwischenablage();
    QStringList Zielfelder() const;

    const MemTable& m_tabelle;
    const QStringList* m_reihenfolge;
    QString m_pfad;
    QString m_datei;
    QString m_trennzeichen;
    bool m_exportiert = false;
};

// Shows the export dialog for the table. True when it was closed by one of the two
// export buttons with at least one field chosen and nothing failed; aPfad, aDatei and
// aTrennzeichen then hold the values last used.
bool MemTableExportieren(const MemTable& aTabelle, QString& aPfad, QString& aDatei, QString& aTrennzeichen,
                         const QStringList* aReihenfolge);
