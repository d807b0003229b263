#pragma once

#include "courseapp/core/year_group_commands.h"
#include "foundation/ui/form_basis.h"

#include <QMainWindow>
#include <QString>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QTimer;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class TBaumDelegate;
class TStringGridDrucklisten;

// The window of the whole run: the main menu, the tool strip, the navigation tree,
// the print-list panel, the school data with the notes and the status bar. Every
// command opens a tool window through its entry procedure, or runs a year-group
// command, and then refreshes the display. Created by start-up before sign-in,
// filled once the year group is open.
class THauptForm : public TFormBasis<QMainWindow>, public TJahrgangAnzeige {
    Q_OBJECT
public:
    explicit THauptForm(QWidget* parent = nullptr);
    ~THauptForm() override;

    // Tool strip.
    QWidget* PanelKopf = nullptr;
    QToolButton* SpeedButtonHome = nullptr;
    QToolButton* SpeedButtonOeffnen = nullptr;
    QToolButton* SpeedButtonSpeichern = nullptr;
    QToolButton* SpeedButtonSchulportal = nullptr;
    QComboBox* ComboBoxStyle = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* LabelVersion = nullptr;
    QLabel* LabelVersionNeu = nullptr;
    // Navigation tree.
    QWidget* PanelLeft = nullptr;
    QTreeWidget* VirtualStringTree1 = nullptr;
    // Print lists.
    QWidget* PanelDrucklisten = nullptr;
    QLabel* Panel4 = nullptr;
    QCheckBox* CheckBoxAlleAnzeigen = nullptr;
    QCheckBox* CheckBoxOriginal = nullptr;
    TStringGridDrucklisten* GridDrucklisten = nullptr;
    QLineEdit* EditSuche = nullptr;
    QAction* EditSucheLoeschen = nullptr; // the search edit's clear button
    // School data and notes.
    QWidget* PanelSchuldaten = nullptr;
    QLabel* LabelGesamtschuelerzahl = nullptr;
    QLabel* LabelKurszahlTitel = nullptr;
    QLabel* LabelKurszahl = nullptr;
    QLabel* LabelKursstundenzahlTitel = nullptr;
    QLabel* LabelKursstundenzahl = nullptr;
    QCheckBox* CheckBoxKursblockung = nullptr;
    QCheckBox* CheckBoxPruefungsplanung = nullptr;
    QWidget* PanelFarbeOben = nullptr;
    QWidget* PanelFarbeUnten = nullptr;
    QWidget* PanelNotizen = nullptr;
    QPlainTextEdit* MemoNotizen = nullptr;
    // Status bar.
    QLabel* PanelMitte = nullptr;
    QLabel* PanelBundesland = nullptr;
    QLabel* PanelJahrgang = nullptr;
    // Autosave and update poll.
    QTimer* Timer1 = nullptr;
    QTimer* TimerUpdateLesen = nullptr;

    // A menu item by its object name ("MenuSpeichern", ...); null when there is none.
    QAction* Aktion(const QString& aName) const;

    // Fills the window once the year group is open: the view switches and the
    // settings read, the autosave timer set, the print lists, the display, the
    // version, the tree and the view.
    void Fuellen();

    // Display (main_window_display.cpp).
    void AnzeigeAktualisieren() override;
    void SchuldatenAnzeigen();
    void VersionsanzeigeAktualisieren();
    void AnsichtUmschalten();
    void MerkenAnzeigeLesen();
    void MerkenAnzeigeSchreiben() override;
    void NotizenAnzeigen() override;
    // Timer1 on exactly when AutoSicher is on and AutoSicherMinuten > 0.
    void AutosicherungEinstellen();
    void TimerUpdateLesenTimer();
    void StilGewaehlt(const QString& aStil);

    // Navigation tree (main_window_tree.cpp).
    void NavigationsbaumAufbauen();
    // The row with absolute index aNr (0-based over all rows in tree order); null when none.
    QTreeWidgetItem* BaumKnotenSuchen(int aNr) const;
    void BaumFarbenSetzen();
    void BaumZeilenhoeheAnpassen();

    // Print lists (main_window_print_lists.cpp).
    void DrucklistenAufbauen();
    void DrucklistenFiltern();
    void DrucklistenEinstellungenLesen();
    void DrucklistenEinstellungenSchreiben();

signals:
    // The window has closed (the close was not refused).
    void Geschlossen();

protected:
    bool SchliessenErlaubt() override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Building (main_window.cpp, main_window_menu.cpp).
    QWidget* KopfBauen();
    QWidget* BaumBauen();
    QWidget* DrucklistenBauen();
    QWidget* SchuldatenBauen();
    void StatusBauen();
    void MenuAufbauen();
    QAction* Eintrag(QMenu* aMenu, const QString& aName, const QString& aText, void (THauptForm::*aBefehl)());
    void StilboxFuellen();
    void Verbinden();

    // Commands (main_window_commands.cpp).
    void Speichern();
    void SpeichernUnter();
    void Oeffnen();
    void Sicherungskopie();
    void SicherungskopieNeuesPasswort();
    void NeuerJahrgang();
    void Faecher();
    void Lehrer();
    void Klassen();
    void Schueler();
    void SchuelerStundenplan();
    void Kurse();
    void KurseBlocken();
    void BlfSchriftlich();
    void BlfMuendlich();
    void BlfPlanung();
    void SchriftlichZehn();
    void MuendlichZehn();
    void PlanungZehn();
    void Beenden();
    void ModulverwaltungOeffnen();
    void Einstellungen(int aSeite);
    void Schulportal();
    void ImportTextdatei();
    void ImportFuxmedia();
    void ImportSax();
    void ImportPln();
    void ImportPrimeline(int aArt);
    void DatenPruefen();
    // "Dateiexplorer öffnen": 0 program, 1 data, 2 work, 3 automatic-backup folder.
    void OrdnerZeigen(int aNr);
    void AutomatischeSicherungWiederherstellen();
    // Restores, password, older imports, anonymisation (main_window_year_group.cpp).
    void KopienBefehleVerbinden();
    void KopieWiederherstellen(bool aZip);
    void TabelleBearbeitenBefehl(int aTabelle);
    void TextdateiBearbeitenBefehl(bool aAuswahl);
    void Handbuch();
    void Homepage();
    void Info();
    void UpdateChronik();
    void UpdateAssistent();

    // The print grid's mouse press.
    void DrucklistenMausDruck(int aX, int aY);
    void SucheGeaendert(const QString& aText);
    void NotizenGeaendert();
    void BaumKlick(QTreeWidgetItem* aItem);
    void BaumUeber(QTreeWidgetItem* aItem);

    TBaumDelegate* m_baumDelegate = nullptr;
    bool m_notizenSperre = false;
};

// The one main window while it exists.
extern THauptForm* HauptForm;
