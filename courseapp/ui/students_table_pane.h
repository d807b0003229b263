#pragma once

#include "courseapp/ui/students_pane.h"

#include <QVector>

class TSeGrid;

// "Tabelle": every student by class, surname and first name; a row click makes
// its student current. Closing only minimises it.
class TFormFensterTabelle : public TSchuelerFensterteil {
    Q_OBJECT
public:
    TFormFensterTabelle(TFormSchueler* aFenster, QWidget* aFlaeche);

    void Aktualisieren(bool) override {}
    // Rebuilds, sorts and fills the grid, keeping the row that shows the student
    // or searching it out.
    void GridAktualisieren(const QString& aNachname, const QString& aVorname);
    // The student of the current row becomes current (data rows only).
    void GridSchuelerClick();
    // 1 by class, 2 in array order, 3 by first name; lasts for the program run.
    static int SortModus();
    static void SortModusSetzen(int aModus);

    TSeGrid* GridSchueler;
    QVector<int> vGridSchueler;
    int vAnzGridSchueler = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void KopfKlick(int aSpalte);
    void Tippen(int& aTaste);
    void Breiten();
    bool ZeileZeigt(int r, const QString& aNachname, const QString& aVorname) const;

    bool m_fuellen = false;
};
