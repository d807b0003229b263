#pragma once

#include "foundation/files/backup_file_list.h"
#include "foundation/ui/form_basis.h"

class QLabel;
class QPushButton;
class TUniGrid;

// "Wiederherstellen einer automatischen Zeitsicherung": the files of a backup folder
// in a grid sorted by a click on the header row ("Nr.", "Datei", "geändert").
class TFormAuswahlSicherungsdatei : public TFormBasis<QDialog> {
    Q_OBJECT
public:
    explicit TFormAuswahlSicherungsdatei(QWidget* parent = nullptr);

    // Shows the listed files, sorted by change time.
    void Anzeigen(const TSicherungsdateiListe& aListe);
    // The full path chosen with "&Einlesen".
    QString Ergebnis() const { return m_ergebnis; }

    TUniGrid* GridDatei;
    QLabel* LabelHinweis;
    QPushButton* ButtonEinlesen;
    QPushButton* ButtonAbbrechen;
    QPushButton* ButtonVerzeichnis;

private:
    void SortierenUndFuellen(int aModus);
    void Einlesen();
    void VerzeichnisOeffnen();

    TSicherungsdateiListe m_liste;
    QString m_ergebnis;
};

// Lets the user pick one of the files aPfad/*.aErweiterung; true and aDatei := its
// full path when an existing file was picked. aDatei is emptied first. An empty or
// missing folder is reported ("Keine Dateien vorhanden.").
bool SicherungsdateiAuswaehlen(const QString& aPfad, const QString& aErweiterung, QString& aDatei);
