#pragma once

#include "foundation/ui/form_basis.h"

#include <QDialog>

#include <QRect>
#include <QSize>

#include <array>
#include <functional>

class QAction;
class QMenu;
class QMenuBar;
class QToolBar;
class TFormPpKind;
class TFormPpFensterPlan;
class TFormPpFensterPruefung;
class TScrollBoxNoAuto;

// "Prüfungsplanung": the menus and the tool bar of the oral-examination planning over
// a scroll box with its child windows. Menu items carry object names ("MenuNeueLeiste",
// "MenuDruck1" ...), so that tests find them.
class TFormPruefungplanung : public TFormBasis<QDialog> {
    Q_OBJECT
public:
    explicit TFormPruefungplanung(QWidget* parent = nullptr);
    ~TFormPruefungplanung() override;

    QMenuBar* MainMenu1;
    QToolBar* ToolBar1;
    TScrollBoxNoAuto* ScrollBoxBackground;
    // The scroll box's area, the child windows' parent.
    QWidget* Flaeche;

    // The five child windows in their fixed order: plan grid, examinees, exam
    // information, boards, supervisions; null where a window does not exist (yet).
    static constexpr int AnzKinder = 5;
    std::array<TFormPpKind*, AnzKinder> Kinder{};
    TFormPpFensterPlan* FormPpFensterPlan = nullptr;
    TFormPpFensterPruefung* FormPpFensterPruefung = nullptr;

    // A menu item or tool button by object name; null when there is none.
    QAction* Aktion(const QString& aName) const;

    // The captions that follow the federal state and the board terms.
    void BeschriftungenSetzen(int aBundesland);
    // Creates, initialises, refreshes and shows the child windows; once.
    void PlanungsfensterErzeugen();
    // Aktualisieren of every child window that exists, in their order.
    void KinderAktualisieren();

    // The commands of the menus, also for the plan grid's pop-up menu.
    void NeueLeiste();
    void LeisteLoeschen();
    void Speichern();
    void Drucken(const QString& aKatalogName);
    void Einstellungen();
    void GridKopieren();
    void ListeKopieren();
    void StandardPositionen();

protected:
    bool SchliessenErlaubt() override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void MenuAufbauen();
    QAction* Eintrag(QMenu* aMenu, const QString& aName, const QString& aText, std::function<void()> aBefehl);
    // After a command: refresh all windows when it changed something.
    void Nach(bool aGeaendert);
    void KindHervorholen(int aIndex);
    void FlaecheAnpassen();
    void KinderEinpassen(bool alleAufVorgabe);
    void KindAnmelden(TFormPpKind* aKind, int aIndex);

    bool m_erzeugt = false;
};

// The open planning window; null while none is open.
extern TFormPruefungplanung* FormPruefungplanung;

// The entry of the planning, installed as PruefungsplanungAufrufenHook: loads the
// planning memory, shows the window modally and frees everything afterwards.
void PruefungsplanungFensterAufrufen(int aKlassenstufe);
// Rebuilds the teachers' deployments and refreshes every open planning window.
void PlanungsfensterAktualisieren();

// The default place aVorgabe of a child window in a scroll box that shows aSicht, when
// the default places of all children together need aBedarf: taken in proportion where
// aSicht is smaller, unchanged where it is large enough.
QRect KindVorgabeEinpassen(const QRect& aVorgabe, const QSize& aBedarf, const QSize& aSicht);
// The clipboard information after the exports.
void ZwischenablageInfoZeigen();
