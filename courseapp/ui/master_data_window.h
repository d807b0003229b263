#pragma once

#include "foundation/ui/form_basis.h"
#include "foundation/ui/named_widgets.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

class QAction;
class QHBoxLayout;
class QLineEdit;
class QMenu;
class QMenuBar;
class QTabWidget;
class QToolButton;
class QWidget;
class TBearbeitungsProtokoll;
class TSeGrid;
enum class KurzformAendernErgebnis;
struct TStammSpeichernErgebnis;

// What the master-data windows (classes, courses, teachers, subjects) share: the
// menu bar with "&Datei" and its "&Beenden", the six tool buttons, the record list
// beside the pages, the edit protocol with its status bar, the current record
// (m_nr, 0 for none) and the steps their commands end with. A window builds its
// menus after the constructor, then the list and its pages, then calls Einrichten.
class TStammdatenFenster : public TFormBasis<QDialog> {
    Q_OBJECT
public:
    ~TStammdatenFenster() override;

    QMenuBar* MainMenu1;
    QMenu* MenuDatei;
    QAction* MenuBeenden;
    QToolButton* SpeedButtonAendern;
    QToolButton* SpeedButtonNeu;
    QToolButton* SpeedButtonLoeschen;
    QToolButton* SpeedButtonSpeichern;
    QToolButton* SpeedButtonAbbruch;
    QToolButton* SpeedButtonHilfe;
    QTabWidget* PageControl1 = nullptr;

    TBearbeitungsProtokoll* Protokoll() const { return m_protokoll; }

protected:
    // aModusTexte: the status bar's texts of display, change and new mode.
    TStammdatenFenster(QWidget* parent, const QString& aName, const QString& aTitel, const QStringList& aModusTexte);

    // The record list aName, at least aMinBreite wide, in a panel "PanelListe" when
    // aImPanel; then the (empty) pages.
    TSeGrid* ListeUndSeitenAnlegen(const QString& aName, int aMinBreite, bool aImPanel);
    // Once the pages are built: lays the window out, hands menu, tool buttons, list
    // and short-form field to the edit protocol and connects "&Beenden", the tool
    // buttons and a click in the list.
    void Einrichten(QLineEdit* aKurzform);

    // The list's look, set before it is first filled.
    void ListeVorbereiten();
    // "Kurzf." and "Langform" above the records' short and long forms (one empty
    // row for an empty table), the last column filled up to aRest pixels; row aZeile
    // made current when above 0, and its record the current one.
    void ListeFuellen(const QList<std::pair<QString, QString>>& aDatensaetze, int aZeile, int aRest);

    // The end of a command: the copies read again, the list filled with aKurzform
    // current (the first record for an empty one), the record shown, display mode.
    void NeuAnzeigen(const QString& aKurzform);
    void Abbruch();
    // "&Kurzform ändern": in display mode only, the current record renamed
    // everywhere by aBefehl.
    void KurzformAendernMit(KurzformAendernErgebnis (*aBefehl)(const QString& aAlt, QString& aNeu));
    // "<aArt> <aKurzform> löschen?" answered Yes.
    static bool LoeschenBestaetigt(const QString& aArt, const QString& aKurzform);
    // The end of a save: its error boxes in order; true when the record was saved.
    static bool SpeichernGelungen(const TStammSpeichernErgebnis& aErgebnis);

    virtual int Anzahl() const = 0;
    virtual QString Kurzform(int aNr) const = 0;
    virtual void Auffrischen() = 0;
    virtual void GridFuellen(const QString& aKurzform) = 0;
    virtual void Anzeigen() = 0;
    virtual void Aendern() = 0;
    virtual void Neu() = 0;
    // "Speichern": the fields judged against what their records keep (the first
    // refusal named, the window left as it is), then the window's own save.
    void Speichern();
    virtual void EingabenSpeichern() = 0;
    virtual void Loeschen() = 0;

    TBearbeitungsProtokoll* m_protokoll;
    int m_nr = 0;

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QHBoxLayout* m_werkzeuge;
    int m_listeRest = -1; // ListeFuellen's aRest; -1 before the first filling
    QWidget* m_listenbereich = nullptr;
    TSeGrid* m_liste = nullptr;
};
