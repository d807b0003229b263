#pragma once

#include "foundation/ui/form_basis.h"

#include <QPoint>
#include <QRect>
#include <QWidget>

class QLabel;
class QToolButton;

// A child window inside a tool window's scroll box: a caption bar with the window
// title, a minimise and a close box, the body below it; moved by dragging the
// caption bar and resized by dragging its edges, inside its parent only. Minimised
// it folds to its caption bar. Closing hides it or minimises it, as the window
// chooses; Hervorholen brings it back.
class TFormKindfenster : public TFormBasisClient<QWidget> {
    Q_OBJECT
public:
    enum class TSchliessArt { Verbergen, Minimieren };

    explicit TFormKindfenster(QWidget* parent = nullptr);
    ~TFormKindfenster() override;

    QWidget* Inhalt;
    QLabel* LabelTitel;
    QToolButton* ButtonMinimieren;
    QToolButton* ButtonSchliessen;

    void SetSchliessArt(TSchliessArt aArt) { m_schliessArt = aArt; }
    TSchliessArt SchliessArt() const { return m_schliessArt; }
    bool Minimiert() const { return m_minimiert; }
    void Minimieren();
    void Wiederherstellen();
    // Restored when minimised, shown and brought to the front.
    void Hervorholen();
    // The close box.
    void Schliessen();
    // The caption bar's height.
    int TitelHoehe() const;

signals:
    // Moved or resized, by the user or by code.
    void GeometrieGeaendert();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // The edges under a point of the window: bit 1 left, 2 right, 4 top, 8 bottom.
    int Raender(const QPoint& aPunkt) const;
    void ZeigerSetzen(int aRaender);
    QRect ImElternteil(const QRect& aLage) const;

    QWidget* m_titel;
    TSchliessArt m_schliessArt = TSchliessArt::Verbergen;
    bool m_minimiert = false;
    int m_hoehe = 0;
    // A move (caption bar) or resize (edges) in progress.
    int m_ziehRaender = 0;
    bool m_verschieben = false;
    QPoint m_ziehStart;
    QRect m_ziehLage;
};
