#pragma once

#include <QDialog>
#include <QPoint>
#include <QString>
#include <QStringList>

class TUniGrid;

// A borderless popup that shows texts as a grid, 15 to a column, and returns the one
// the user presses. Left press or Enter chooses; right press or Escape chooses nothing.
class TFormAuswahlDirekt : public QDialog {
    Q_OBJECT
public:
    explicit TFormAuswahlDirekt(const QStringList& aListe, QWidget* parent = nullptr);

    TUniGrid* GridAuswahl;
    // The text chosen; empty for none.
    QString Auswahl() const { return m_auswahl; }

    static constexpr int ZeilenProSpalte = 15;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Waehlen(int col, int row);

    QString m_auswahl;
};

// Where the popup of that width goes for the requested place: 10 pixels inside the
// screen's right edge at most.
QPoint AuswahlDirektPosition(int left, int top, int breite, int bildschirmBreite);

// Shows liste at left, top (screen coordinates) and returns the text chosen in auswahl,
// empty when none.
void AuswahlDirektZeigen(int left, int top, const QStringList& liste, QString& auswahl);
