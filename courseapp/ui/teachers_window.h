#pragma once

#include "coursedata/record_arrays.h"
#include "foundation/ui/form_basis.h"

#include <QDialog>

#include <functional>

class QAction;
class QLabel;
class QLineEdit;
class QMenuBar;
class QTabWidget;
class QToolButton;
class TBearbeitungsProtokoll;
class TSeGrid;

// "Lehrerdatei": the teachers of the open year group with up to ten subjects each.
// Saved records go at once into LehrerDatei; the window's arrays are private
// copies for display and look-up.
class TFormLehrer : public TFormBasis<QDialog> {
    Q_OBJECT
public:
    explicit TFormLehrer(QWidget* parent = nullptr);
    ~TFormLehrer() override;

    // Everything the window does before it is shown: copies, grid, the teacher
    // remembered as aLetzter made current.
    void Vorbereiten(const QString& aLetzter);

    QMenuBar* MainMenu1;
    QAction* MenuSpeichern;
    QAction* MenuBeenden;
    QAction* MenuKurzformAendern;
    QAction* MenuLeeren;
    QAction* MenuExport;
    QToolButton* SpeedButtonAendern;
    QToolButton* SpeedButtonNeu;
    QToolButton* SpeedButtonLoeschen;
    QToolButton* SpeedButtonSpeichern;
    QToolButton* SpeedButtonAbbruch;
    QToolButton* SpeedButtonHilfe;

    TSeGrid* GridListe;
    QTabWidget* PageControl1;
    QLineEdit* EditKurzform;
    QLineEdit* EditLangform;
    QLabel* LabelKurse;
    QLineEdit* EditFach[11] = {};
    QToolButton* SpeedButtonFach[11] = {};

    TBearbeitungsProtokoll* Protokoll() const { return m_protokoll; }
    int AktuellerLehrer() const { return m_nr; }

protected:
    bool SchliessenErlaubt() override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* DetailsBauen();
    QWidget* FaecherBauen();

    void Auffrischen();
    void GridFuellen(const QString& aKurzform);
    void Anzeigen();
    void FelderLeeren();
    void InSicht();

    void Aendern();
    void Neu();
    void Abbruch();
    void Speichern();
    void Loeschen();
    void KurzformAendern();
    void Leeren();
    void FachWaehlen(int n);
    void Exportieren();
    void FelderSchreiben(tRecSeLehrer& l) const;

    TBearbeitungsProtokoll* m_protokoll;
    TClassFaecher m_faecher;
    TClassLehrer m_lehrer;
    TClassKurse m_kurse;
    int m_nr = 0;
};

// Opens the teachers window modally; marks the year group modified first and keeps
// the short form shown last under "Letzter Lehrer".
void LehrerdateiBearbeiten();
