#pragma once

#include "coursedata/record_arrays.h"
#include "foundation/ui/form_basis.h"

#include <QDialog>
#include <QStringList>

class QAction;
class QCheckBox;
class QLineEdit;
class QMenuBar;
class QSpinBox;
class QTabWidget;
class QToolButton;
class TBearbeitungsProtokoll;
class TSeGrid;

// "Kursdatei": the courses of the open year group with subject, hours, leader and
// the four conditions of the student allocation. Saved records go at once into
// KurseDatei; the window's arrays are private copies for display and look-up.
class TFormKurs : public TFormBasis<QDialog> {
    Q_OBJECT
public:
    explicit TFormKurs(QWidget* parent = nullptr);
    ~TFormKurs() override;

    // Everything the window does before it is shown; false when there are no
    // subjects yet (the window is then not shown).
    bool Vorbereiten();

    QMenuBar* MainMenu1;
    QAction* MenuBeenden;
    QAction* MenuKurzformAendern;
    QAction* MenuUngueltigeLoeschen;
    QAction* MenuExport;
    QAction* MenuKursliste;
    QAction* MenuListeAllerKurse;
    QToolButton* SpeedButtonAendern;
    QToolButton* SpeedButtonNeu;
    QToolButton* SpeedButtonLoeschen;
    QToolButton* SpeedButtonSpeichern;
    QToolButton* SpeedButtonAbbruch;
    QToolButton* SpeedButtonHilfe;

    TSeGrid* GridKurs;
    QTabWidget* PageControl1;
    QLineEdit* EditKurzform;
    QLineEdit* EditLangform;
    QLineEdit* EditFach;
    QToolButton* SpeedButtonFach;
    QSpinBox* BoxSt;
    QLineEdit* EditKursleiter;
    QToolButton* SpeedButtonKursleiter;
    QLineEdit* EditMerkmal[5] = {};
    QCheckBox* CheckBoxMerkmal[5] = {};

    TBearbeitungsProtokoll* Protokoll() const { return m_protokoll; }
    int AktuellerKurs() const { return m_nr; }
    const TClassKurse& Kurse() const { return m_kurse; }

protected:
    bool SchliessenErlaubt() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* DetailsBauen();
    void MerkmaleBinden();

    void Auffrischen();
    void GridFuellen(const QString& aKurzform);
    void Anzeigen();
    void FelderLeeren();

    void Aendern();
    void Neu();
    void Abbruch();
    bool FelderPruefen();
    void Speichern();
    void Loeschen();
    void KurzformAendern();
    void FachWaehlen();
    void KursleiterWaehlen();
    void Exportieren();
    void Drucken(const QString& aListe);

    TBearbeitungsProtokoll* m_protokoll;
    TClassFaecher m_faecher;
    TClassLehrer m_lehrer;
    TClassKurse m_kurse;
    TClassSchueler m_schueler;
    QStringList m_reihenfolge;
    int m_nr = 0;
};

// Opens the courses window modally; marks the year group modified first. Without
// subjects it only reports that the subjects come first.
void KursdateiBearbeiten();
