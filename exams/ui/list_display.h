#pragma once

#include "foundation/ui/form_basis.h"

#include <QListWidget>
#include <QStringList>

class QPushButton;

// A list box whose lines flow top to bottom into the given number of columns, each
// a part of the visible width, scrolling sideways; one column is a plain list.
class TSpaltenListe : public QListWidget {
    Q_OBJECT
public:
    explicit TSpaltenListe(QWidget* parent = nullptr);
    void SpaltenSetzen(int aSpalten);
    int Spalten() const { return m_spalten; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void RasterAnpassen();
    int m_spalten = 1;
};

// The modal list display of the school-portal evaluation: a title, lines, and
// "Drucken" and "Export in Zwischenablage".
class TFormAnzeigeListe : public TFormBasis<QDialog> {
    Q_OBJECT
public:
    explicit TFormAnzeigeListe(QWidget* parent = nullptr);

    TSpaltenListe* ListBoxListe;
    QPushButton* ButtonOk;
    QPushButton* ButtonDrucken;
    QPushButton* ButtonExport;

    QStringList Zeilen() const;

private:
    void Drucken();
    void InZwischenablage();
};

// Shows the lines under the title in aSpalten columns; true when closed with "OK".
bool ListeAnzeigen(const QString& aTitel, int aSpalten, const QStringList& aListe);
