#pragma once

#include "foundation/ui/child_window.h"

class TFormSchueler;

// A pane of the students window: a child window in its scroll box, moved by its
// caption bar and sized by its edges, at its designed place (height, width, top,
// left at 96 ppi). Its close box goes through the students window, which may ask
// to save first or, for the table pane, minimise instead.
class TSchuelerFensterteil : public TFormKindfenster {
    Q_OBJECT
public:
    TSchuelerFensterteil(TFormSchueler* aFenster, QWidget* aFlaeche, const QString& aName, const QString& aTitel,
                         int aHoehe, int aBreite, int aOben, int aLinks);

    void VorgabePosition(int aNr, tFormInitialWerte& Result) override;
    TFormSchueler* Schuelerfenster() const { return m_fenster; }

protected:
    // The edit rule: a change of w starts the edit only while w has the focus.
    void Beobachten(QWidget* w);

private:
    void Geaendert(QWidget* w);

    TFormSchueler* m_fenster;
    int m_vorgabe[4];
};
