#pragma once

#include "blocking/engine_state.h"
#include "foundation/ui/form_basis.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <functional>

class QAction;
class QBoxLayout;
class QGroupBox;
class QMenu;
class QMenuBar;
class QPushButton;
class QScrollArea;
class QSplitter;
class QTabWidget;
class QToolBar;
class TSeGrid;

// Windows and services above the blocking that its window calls; start-up installs
// them. Without one the command does nothing (a tool window: as on Cancel). The
// print lists are reached through their hooks in courseapp/core.
// The settings dialog on page aSeite; true when the settings were changed.
extern std::function<bool(int aSeite)> EinstellungenBearbeitenHook;
// The help for a help context (0: the help system's own help).
extern std::function<void(int aKontext)> HilfeZeigenHook;

// "Kursblockung": courses are placed into rails by dragging them from the course grid
// onto a rail grid, students are assigned through the popup of the student grids, and
// the automatics, checks, print lists and interim saves run from the menu and the tool
// bar. Works on the engine state; stores back only when the user says so.
class TManuelleBlockungDlg : public TFormBasis<QDialog> {
    Q_OBJECT
public:
    explicit TManuelleBlockungDlg(QWidget* parent = nullptr);
    ~TManuelleBlockungDlg() override;

    QMenuBar* MainMenu1;
    QToolBar* ToolBar1;
    QToolBar* ToolBar2; // the tool bar's second row
    QWidget* PanelFachwahl;
    QGroupBox* GroupFachwahl;
    TSeGrid* FachGrid;
    QWidget* PanelKurse;
    QGroupBox* GroupKurse;
    TSeGrid* GridKurse;
    QPushButton* BitBtn3; // courses right
    QPushButton* BitBtn4; // courses left
    QTabWidget* Notebook;
    QSplitter* TeilerSchueler; // between the course panel and the student pages
    // Everything below the tool bars; scrolls where the screen is lower than it needs.
    QScrollArea* BereichUnten;
    QGroupBox* GroupScSchienen;
    TSeGrid* GridScSchienen;
    QGroupBox* GroupScKurse;
    TSeGrid* GridScKurse;
    QWidget* PanelSchienen;
    QGroupBox* GroupSchienen;
    TSeGrid* SchSchienenGrid1;
    QPushButton* BitBtn1; // rails right
    QPushButton* BitBtn2; // rails left
    QMenu* PopupMenu1;    // on the rail grids
    QMenu* PopupMenu2;    // on the student grids and FachGrid
    bool SchienenBereit = false;

    // The action of a menu item or tool button by its object name.
    QAction* Aktion(const QString& name) const;

    // Display (blocking_window_display.cpp).
    void BlockungAnzeigeInitialisieren();
    void BlockungAnzeigeAktualisieren(int art);
    void SchienenGridHoeheSetzen();
    void SchienenSichtbarBerechnen();
    void SchienenAnzeigen();
    void AktKursZeigen();
    void BreitenAnpassen();

    // Commands (blocking_window_commands.cpp).
    void Zwischenspeichern();
    void Sicherungskopie();
    void StundenAendern();
    void ZeileLoeschen();
    void Direktplatzierung(const QPoint& global);
    void ZuteilungsMenuOeffnen(const QPoint& global);

protected:
    bool SchliessenErlaubt() override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void MenuAufbauen();
    void MenuDateiAufbauen();
    void MenuBearbeitenAufbauen();
    QList<QAction*> MenuAnsichtAufbauen();
    void MenuHilfsmittelAufbauen();
    void MenuDruckenAufbauen();
    void WerkzeugleistenAufbauen(const QList<QAction*>& aAnsicht);
    void WerkzeugleistenAnordnen();
    void TeilerAufteilen();
    bool m_teilerVonHand = false;    // the user has moved the splitter: keep his share
    QBoxLayout* m_leisten = nullptr; // the two tool bars, side by side or one below the other
    void SchienenGridsErzeugen();
    void SchienenGridVerbinden(TSeGrid* grid, int s);
    int Sk(int wert) const;
    int AktuelleKursspalte() const; // the course of GridKurse's current column; 0 when none
    TSeGrid* SchuelerGridAktuell() const;

    // Display parts.
    void TitelZeichnen();
    void KurseWerteZeichnen();
    void SchieneZeichnen(int s);
    void SchienenZeichnen();
    void ScSchienenZeichnen();
    void ScKurseZeichnen();
    void FachwahlZeichnen();
    void SchienenSpaltenbreitenAnpassen();
    void AktSchieneAuswahl();

    // Mouse and keys (blocking_window_mouse.cpp).
    void KurseMausDruck(Qt::MouseButton knopf, int x, int y);
    void KurseKlick();
    void KurseTaste(QChar& taste);
    void SchieneMausDruck(int s, Qt::MouseButton knopf, int x, int y);
    void SchieneKlick(int s);
    void SchieneAblegen(int z, QObject* quelle);
    void SchuelerKlick(TSeGrid* grid);
    void SeiteGewechselt();
    void SchienenScrollen(int richtung);
    void KurseScrollen(int richtung);

    // Commands.
    void Verwerfen(const QString& frage, const std::function<void()>& aenderung);
    void KursFuellen();
    void KursFuellenAnzeigen();
    void AnsichtUmschalten(QWidget* panel, QAction* aktion);
    void SeiteZeigen(int seite);
    void SchuelerAufteilen();
    void AutomatikUebernehmen(int n);
    void ZwischenstandLaden();
    void EinstellungenAendern();
    void FachwahlAufteilen();
    void Drucken(const QString& name, bool fragen);
    void Aktualisieren(int art);
};

// The window while it is open; null otherwise.
extern TManuelleBlockungDlg* ManuelleBlockungDlg;
// The rail grids 1..20 of the open window.
extern TSeGrid* SchienenGrids[MaxBlockSchienen + 1];

// "Kurse blocken": loads the engine from the open year group, shows the window modally
// and frees everything afterwards; stores back only when the user chose so.
void KursblockungStarten();
// The same on the year group given (tests, and callers with their own arrays).
void KursblockungStarten(const tBlockungJahrgang& aJahrgang);
