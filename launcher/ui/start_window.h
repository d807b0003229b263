#pragma once

#include "foundation/ui/form_basis.h"

#include <QIcon>
#include <QList>
#include <QMainWindow>

#include <functional>

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QScrollArea;
class QTimer;
class QToolButton;
class QWidget;
class TFrameZuletzt;
class TMyVirtualStringTree;
class TRundPanel;

// The launcher's start window: the menu tree on the left, the tiles of the
// signed-in user's recent projects on the right, the substitution plan's work
// file below them, and the status bar with user and federal state. It lives for
// the whole run; closing it ends the launcher.
class TFormStart : public TFormBasis<QMainWindow> {
    Q_OBJECT
public:
    explicit TFormStart(QWidget* parent = nullptr);
    ~TFormStart() override;

    // The first activation's sequence: network write test, basic data, caption,
    // tiles. Runs once; later activations do nothing.
    void FormActivate();
    bool AktivierungGelaufen() const { return FAktiviert; }
    void StartVorbereiten();
    void GrunddatenPruefen();
    void TitelAktualisieren();

    // The project status of the run: created before the message loop, freed after
    // it together with the users and roles.
    void SpeicherHolen();
    void SpeicherFreigeben();

    void BereichZuletztFuellen();
    void BereichZuletztAktualisieren();

    // The tiles' handlers.
    void FrameMouseDown(TFrameZuletzt* aFrame, Qt::MouseButton aKnopf);
    void FrameMouseDownTv(TFrameZuletzt* aFrame, Qt::MouseButton aKnopf);
    void FrameMouseDownOt(TFrameZuletzt* aFrame, Qt::MouseButton aKnopf);
    void FrameMouseDownSe(TFrameZuletzt* aFrame, Qt::MouseButton aKnopf);
    void FrameMouseDownWz();
    void FrameSchliessenClickTv(TFrameZuletzt* aFrame);
    void FrameSchliessenClickOs(TFrameZuletzt* aFrame);
    void FrameSchliessenClickSe(TFrameZuletzt* aFrame);

    void Benutzerwechseln1Click();
    // "&Benutzerverwaltung": the user list for anyone with a right on the users module.
    void Benutzerverwaltung1Click();
    void VertretungsplanNotfallClick();
    // Runs a module start; the window closes when the start was made.
    void ModulStarten(const std::function<bool()>& aStart);

    // The maker's messages, updates, remote maintenance and system report
    // (start_window_service.cpp).
    void TimerMitteilungLesenTimer();
    void MitteilungenAnzeigen1Click();
    // "&Updates": the update assistant of module 1, 2 or 3 and its verified installer.
    void UpdateClick(int aModul);

    // Settings, display size and window positions (start_window_commands.cpp).
    void Grunddaten1Click();
    void Netzeinstellungen1Click();
    void AnsichtClick(int aDpi);
    void Vorgabepositionen1Click();

    // Head.
    QWidget* Panel1;
    QLabel* Label1;
    QLabel* Image1;
    QLabel* Label5;
    // Body.
    QWidget* PanelBody;
    QWidget* Panel2;
    TMyVirtualStringTree* MyVirtualStringTree1;
    QWidget* PanelZuletzt;
    QWidget* Panel3;
    QLabel* Label2;
    QToolButton* SpeedButtonZuletztAktualisieren;
    QScrollArea* ScrollBoxZuletzt;
    QWidget* FlowPanelZuletzt;
    TRundPanel* PanelVertretungsplan;
    QLabel* LabelZuletztWzDatei;
    QLabel* LabelZuletztWzZeit;
    QLabel* Label3;
    QLabel* PanelModulWz;
    QLabel* PanelOffenWz;
    QWidget* Panel4;
    QLabel* Label6;
    QLabel* Label7;
    QWidget* Panel5;
    QComboBox* ComboBoxStyle;
    // Status bar.
    QLabel* PanelBenutzer;
    QLabel* PanelBundesland;
    // Menu and the rest.
    QMenu* MenuDatei;
    QAction* ProgrammBeenden1;
    QMenu* MenuEinstellungen;
    QAction* Sicherheit1;
    QMenu* MenuSystem;
    QAction* Benutzerverwaltung1;
    QAction* Benutzerwechseln1;
    QAction* VertretungsplanNotfall1;
    QMenu* MenuExtras;
    QAction* MitteilungenAnzeigen1;
    QMenu* MenuUpdates;
    QAction* UpdateStundenplan1;
    QAction* UpdateOberstufe1;
    QAction* UpdatePruefungsplanung1;
    QMenu* MenuHilfe;
    QAction* FernwartungStarten1;
    QAction* FernwartungHerunterladen1;
    QAction* Systeminfo1;
    QList<QIcon> ImageList24;
    QTimer* TimerMitteilungLesen;

    // Tiles 1 to 10 after the first activation; slot 0 stays empty.
    TFrameZuletzt* FrameZuletzt[11] = {};

signals:
    void Geschlossen();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void KopfBauen(QWidget* aZentral);
    void KoerperBauen(QWidget* aZentral);
    QWidget* ZuletztBauen();
    void MenueBauen();
    void DiensteMenuesBauen();
    void BefehleMenuesBauen();
    void StilListeFuellen();
    void FrameSchliessen(TFrameZuletzt* aFrame, const QString& aModul);

    bool FAktiviert = false;
};

// The start window of the run, owned by the start-up.
extern TFormStart* FormStart;
