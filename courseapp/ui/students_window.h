#pragma once

#include "coursedata/record_arrays.h"
#include "foundation/ui/form_basis.h"

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QStringList>

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QToolButton;
class QWidget;
class TFormFensterFachwahl;
class TFormFensterPersoenlich;
class TFormFensterTabelle;
class TScrollBoxNoAuto;

// "Schülerverwaltung": a container for the three panes (table, personal data,
// subject choice) in its scroll box. It owns the current student, the edit state
// and the copies the panes show; the panes write into the current record of the
// students copy, and the window saves it into SchuelerDatei.
class TFormSchueler : public TFormBasis<QDialog> {
    Q_OBJECT
public:
    explicit TFormSchueler(QWidget* parent = nullptr);
    ~TFormSchueler() override;

    // Copies and settings; false (after the error box) when there is no subject.
    bool Vorbereiten();
    // The section "Schülerdatei" as the window leaves it.
    void EinstellungenSchreiben();

    // What the panes call.
    void BearbeitungBeginnen(QWidget* aFenster);
    void BearbeitungBeenden();
    bool DatensatzSpeichernFragen(bool aFragen);
    void SchuelerAnzeigeAktualisieren(bool aUebernehmen);
    bool Bearbeitung() const { return m_bearbeitung; }

    // The current student (1-based; 0 for none) and the copies, read and written
    // by the panes.
    int AktSchueler = 0;
    TClassSchueler Schueler;
    TClassFaecher Faecher;
    TClassKurse Kurse;
    TClassKlassen Klassen;
    TClassLehrer Lehrer;
    QStringList FachReihenfolge;
    // The current record, or null when there is none.
    tRecSeSchueler* Aktuell();

    TFormFensterTabelle* FensterTabelle() const;
    TFormFensterPersoenlich* FensterPersoenlich() const;
    TFormFensterFachwahl* FensterFachwahl() const;
    void FensterTabelleOeffnen();
    void FensterPersoenlichOeffnen();
    void FensterFachwahlOeffnen();
    // A pane's close box: the table pane minimises, the others close once the
    // save protocol allows it.
    void FensterteilSchliessen(QWidget* aFenster);

    // Commands.
    void Uebernehmen();
    void BearbeitenAbbrechen();
    void NeuerSchueler();
    void SchluesselAendern();
    void AktuellenLoeschen();
    void AuswahlLoeschen();
    void FaecherSortierenAktuell();
    void FaecherSortierenAlle();
    void FaecherLoeschen(int aAuswahl);
    void FachPositionenTauschen();
    void KlasseEintragen();
    void PrFachEintragen(int n);
    void FachAlsPrFachEintragen(int n);
    void Einstellungen();
    void FachsortierungAnpassen();
    void ImportText();
    void ImportFuxmedia();
    void NachImport();
    void Exportieren();
    void Drucken(const QString& aListe);

    QMenuBar* MainMenu1;
    QToolButton* SpeedButtonUebernehmen;
    QToolButton* SpeedButtonAbbrechen;
    QToolButton* SpeedButtonNeu;
    QToolButton* SpeedButtonLoeschen;
    QToolButton* SpeedButtonEinstellungen;
    QToolButton* SpeedButtonSortieren;
    QToolButton* SpeedButtonPers;
    QToolButton* SpeedButtonFach;
    TScrollBoxNoAuto* ScrollBoxBackground;
    QWidget* Flaeche; // the scroll box's client area, parent of the panes
    QList<QLabel*> StatusPanels;

    // The pane's place inside the box's client area (moved in when beyond it).
    void Einpassen(QWidget* aFenster);
    void FlaecheAnpassen();

protected:
    bool SchliessenErlaubt() override;
    bool event(QEvent* e) override;

private:
    void MenueBauen();
    void KopieNeu();
    void NummerBegrenzen();
    // The two-list choice over aEintraege (entry i is student i); the chosen
    // students, or none when cancelled.
    QList<int> SchuelerAuswaehlen(bool aNameKlasse, bool aSortiert);
    void ErsteAktivierung();
    void NachMassenbefehl();
    template <class T> T* Oeffnen(const QString& aName);

    bool m_bearbeitung = false;
    bool m_aktiviert = false;
    // Panes remembered as open that wait for the first student of an empty year group.
    bool m_persoenlichAusstehend = false;
    bool m_fachwahlAusstehend = false;
};

// Opens the students window modally (the main window's "&Schüler").
void SchuelerverwaltungAufrufen();
