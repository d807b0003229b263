#pragma once

#include "courseapp/ui/master_data_window.h"
#include "coursedata/record_arrays.h"

#include <QString>

class QAction;
class QLineEdit;
class QToolButton;
class QWidget;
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
class TFormKlasse : public TStammdatenFenster {
    Q_OBJECT
public:
    explicit TFormKlasse(QWidget* parent = nullptr);
    ~TFormKlasse() override;

    // Everything the window does before it is shown.
    void Vorbereiten();

    QAction* MenuNeueKlasse;
    QAction* MenuKurzformAendern;
    QAction* MenuLeeren;
    QAction* MenuVorbesetzung;
    QAction* MenuImport;
    QAction* MenuExport;

    TSeGrid* GridKlasse;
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

    int AktuelleKlasse() const { return m_nr; }
    const TClassKlassen& Klassen() const { return m_klassen; }

protected:
    bool SchliessenErlaubt() override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* DetailsBauen();
    void FelderBinden();

    int Anzahl() const override { return m_klassen.AnzKlassen; }
    QString Kurzform(int aNr) const override { return m_klassen.Kurzform(aNr); }
    void Auffrischen() override;
    void GridFuellen(const QString& aKurzform) override;
    void Anzeigen() override;
    void FelderLeeren();
    void ModusAnzeigen(int aModus);
    void KurzformGetippt(const QString& aText);

    void Aendern() override;
    void Neu() override;
    void EingabenSpeichern() override;
    void FelderSchreiben(tRecSeKlasse& k) const;
    void Loeschen() override;
    void KurzformAendern();
    void Leeren();
    void Vorbesetzen();
    void VorbesetzungBearbeiten();
    void Importieren();
    void Exportieren();
    void FachWaehlen(QLineEdit* aFeld);
    void LehrerWaehlen(QLineEdit* aFeld);
    void Waehlen(QLineEdit* aFeld, const QString& aTitel, const TStringList& aKurz, const TStringList& aLang);

    TClassFaecher m_faecher;
    TClassKlassen m_klassen;
    TClassLehrer m_lehrer;
    TClassSchueler m_schueler;
};

// Opens the classes window modally; marks the year group modified first and
// remembers the class shown last.
void KlassendateiBearbeiten();
