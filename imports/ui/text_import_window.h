#pragma once

#include "imports/text_import_links.h"

#include "foundation/data/mem_table.h"
#include "foundation/ui/form_basis.h"

#include <QStringList>

class QListWidget;
class QPushButton;

// "Daten importieren": links the header fields of the import file to the fields of
// the target table, then reads the records and opens the record window.
class TFormImportTextdatei2 : public TFormBasis<QDialog> {
    Q_OBJECT
public:
    TFormImportTextdatei2(int aArt, bool aMitKlassen, QWidget* parent = nullptr);

    QListWidget* ListBoxImport;
    QListWidget* ListBoxZiel;
    QListWidget* ListBoxVerbinden;
    QPushButton* ButtonVerbinden;
    QPushButton* ButtonEntfernen;
    QPushButton* ButtonGleicheNamen;
    QPushButton* ButtonAlleEntfernen;
    QPushButton* ButtonWeiter;
    QPushButton* ButtonAbbrechen;

    // The file's lines, the delimiter and the links read for them.
    void DateiSetzen(const QStringList& aZeilen, const QString& aTrennzeichen, bool aKopfLesen);
    const TImportVerbindungen& Verbindungen() const { return m_verbindungen; }
    // The values of the records taken over that their fields could not take.
    TImportWerteLeer WerteLeer() const { return ImportWerteDerDatensaetze(m_werteLeer, m_uebernommen); }

    void Verbinden();
    void Entfernen();
    void GleicheNamenVerbinden();
    void AlleEntfernen();
    void Weiter();

private:
    void VerbindungHinzufuegen(const TImportVerbindung& aVerbindung);

    int m_art;
    bool m_mitKlassen;
    MemTable m_import;
    QStringList m_zeilen;
    QStringList m_kopf{QString()};
    QString m_trennzeichen;
    TImportVerbindungen m_verbindungen; // parallel to ListBoxVerbinden
    TImportWerteLeer m_werteLeer;       // of the last "&Weiter"
    std::vector<int> m_uebernommen;     // the import rows its record window took over
};

// The entry of the delimited-text import: file choice, delimiter, link window; then
// the values its fields could not take listed, and the whole import put back when
// the user does not accept it so.
bool TextdateiImportierenStarten(int aArt, bool aMitKlassen);
// The delimiter and file name the run remembers, as at the program's start (";" and
// none): each run of the import in a test starts from there.
void TextImportLaufBeginnen();
