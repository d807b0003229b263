#pragma once

#include "foundation/ui/form_basis.h"

#include <QWidget>

class QLabel;
class QToolButton;
class QVBoxLayout;
class TFormSchueler;

// A pane of the students window: a child window in its scroll box with a caption
// bar and a close box, at its designed place (height, width, top, left at 96 ppi).
class TSchuelerFensterteil : public TFormBasisClient<QWidget> {
    Q_OBJECT
public:
    TSchuelerFensterteil(TFormSchueler* aFenster, QWidget* aFlaeche, const QString& aName, const QString& aTitel,
                         int aHoehe, int aBreite, int aOben, int aLinks);

    void VorgabePosition(int aNr, tFormInitialWerte& Result) override;
    TFormSchueler* Schuelerfenster() const { return m_fenster; }
    QToolButton* ButtonSchliessen;

    // Table pane only: folded to its caption bar, and unfolded again.
    bool Minimiert() const { return m_minimiert; }
    void Minimieren();
    void Wiederherstellen();

protected:
    // The body below the caption bar.
    QWidget* Inhalt;
    // The edit rule: a change of w starts the edit only while w has the focus.
    void Beobachten(QWidget* w);

private:
    void Geaendert(QWidget* w);

    TFormSchueler* m_fenster;
    int m_vorgabe[4];
    bool m_minimiert = false;
    int m_hoehe = 0;
};
