#pragma once

#include "coursedata/record_arrays.h"
#include "foundation/ui/form_basis.h"

#include <QDialog>
#include <QString>

class QAction;
class QLineEdit;
class QMenuBar;
class QTabWidget;
class QToolButton;
class QWidget;
class TBearbeitungsProtokoll;
class TSeGrid;
class TStringList;

// The grade level a new class's short form implies: its first character, followed by
// the second when that is a digit; 0 when these do not form a number above 0.
int JgStufeAusKurzform(const QString& aKurzform);

constexpr int KlassenFachPaare = 20;

// "Klassendatei": the classes of the open year group with their class teachers,
// grade level and twenty pairs of subject and subject teacher. Saved records go at
// once into KlassenDatei; the window's arrays are private copies for display and
// look-up.
class TFormKlasse : public TFormBasis<QDialog> {
    Q_OBJECT
public:
    explicit TFormKlasse(QWidget* parent = nullptr);
    ~TFormKlasse() override;

    // Everything the window does before it is shown.
    void Vorbereiten();

    QMenuBar* MainMenu1;
    QAction* MenuBeenden;
    QAction* MenuNeueKlasse;
    QAction* MenuKurzformAendern;
    QAction* MenuLeeren;
    QAction* MenuVorbesetzung;
    QAction* MenuImport;
    QAction* MenuExport;
    QToolButton* SpeedButtonAendern;
    QToolButton* SpeedButtonNeu;
    QToolButton* SpeedButtonLoeschen;
    QToolButton* SpeedButtonSpeichern;
    QToolButton* SpeedButtonAbbruch;
    QToolButton* SpeedButtonHilfe;

    TSeGrid* GridKlasse;
    QTabWidget* PageControl1;
    QWidget* TabSheetDetails;
    QLineEdit* EditKurzform;
    QLineEdit* EditLangform;
    QLineEdit* EditLehrer1;
    QLineEdit* EditLehrer2;
    QToolButton* SpeedButtonLehrer1;
    QToolButton* SpeedButtonLehrer2;
    QLineEdit* EditJgStufe;
    QToolButton* Button1;
    QToolButton* SpeedButton1;
    QLineEdit* EditFach[KlassenFachPaare + 1] = {};
    QLineEdit* EditFachlehrer[KlassenFachPaare + 1] = {};
    QToolButton* SpeedButtonFach[KlassenFachPaare + 1] = {};
    QToolButton* SpeedButtonFachlehrer[KlassenFachPaare + 1] = {};

    TBearbeitungsProtokoll* Protokoll() const { return m_protokoll; }
    int AktuelleKlasse() const { return m_nr; }
    const TClassKlassen& Klassen() const { return m_klassen; }

protected:
    bool SchliessenErlaubt() override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* DetailsBauen();
    void FelderBinden();

    void Auffrischen();
    void GridFuellen(const QString& aKurzform);
    void Anzeigen();
    void FelderLeeren();
    void ModusAnzeigen(int aModus);
    void KurzformGetippt(const QString& aText);

    void Aendern();
    void Neu();
    void Abbruch();
    void Speichern();
    void FelderSchreiben(tRecSeKlasse& k) const;
    void Loeschen();
    void KurzformAendern();
    void Leeren();
    void Vorbesetzen();
    void VorbesetzungBearbeiten();
    void Importieren();
    void Exportieren();
    void FachWaehlen(QLineEdit* aFeld);
    void LehrerWaehlen(QLineEdit* aFeld);
    void Waehlen(QLineEdit* aFeld, const QString& aTitel, const TStringList& aKurz, const TStringList& aLang);

    TBearbeitungsProtokoll* m_protokoll;
    TClassFaecher m_faecher;
    TClassKlassen m_klassen;
    TClassLehrer m_lehrer;
    TClassSchueler m_schueler;
    int m_nr = 0;
};

// Opens the classes window modally; marks the year group modified first and
// remembers the class shown last.
void KlassendateiBearbeiten();
