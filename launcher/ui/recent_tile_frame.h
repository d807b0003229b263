#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QToolButton;
class TRundPanel;
struct TKachelInhalt;
struct TOffenMarke;

// One tile of the area "zuletzt verwendet:" (195 x 121 at 96 ppi): the file name
// and its date on the tile's colour, the module label top left, the mark of who
// has the file open, and "X" to remove the tile from the recent list.
class TFrameZuletzt : public QWidget {
    Q_OBJECT
public:
    explicit TFrameZuletzt(QWidget* parent = nullptr);

    // Shows the content of one recent line; the tile's handlers follow its module.
    void Fuellen(const TKachelInhalt& aInhalt);
    // Hidden, with the open mark reset.
    void Leeren();

    bool MitRand() const;
    void SetMitRand(bool aMitRand);
    // "Tv", "Ot" or "Se" as last filled.
    QString Modul() const { return FModul; }

    TRundPanel* RelativePanelBackground;
    QLabel* LabelDatei;
    QLabel* LabelZeit;
    QLabel* PanelModul;
    QLabel* PanelOffen;
    QToolButton* SpeedButtonSchliessen;

signals:
    // A mouse button went down on the tile's panel or its two labels.
    void MausGedrueckt(TFrameZuletzt* aFrame, Qt::MouseButton aKnopf);
    void SchliessenGeklickt(TFrameZuletzt* aFrame);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Anordnen();

    QString FModul;
};

// Shows an open mark on its bar (hidden when not visible).
void OffenMarkeZeigen(QLabel* aPanelOffen, const TOffenMarke& aMarke);
