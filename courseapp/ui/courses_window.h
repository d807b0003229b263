#pragma once

#include "courseapp/ui/master_data_window.h"
#include "coursedata/record_arrays.h"

#include <QStringList>

class QAction;
class QCheckBox;
class QLineEdit;
class QSpinBox;
class QToolButton;
class TSeGrid;

// "Kursdatei": the courses of the open year group with subject, hours, leader and
// the four conditions of the student allocation. Saved records go at once into
// KurseDatei; the window's arrays are private copies for display and look-up.
class TFormKurs : public TStammdatenFenster {
    Q_OBJECT
public:
    explicit TFormKurs(QWidget* parent = nullptr);
    ~TFormKurs() override;

    // Everything the window does before it is shown; false when there are no
    // subjects yet (the window is then not shown).
    bool Vorbereiten();

    QAction* MenuKurzformAendern;
    QAction* MenuUngueltigeLoeschen;
    QAction* MenuExport;
    QAction* MenuKursliste;
    QAction* MenuListeAllerKurse;

    TSeGrid* GridKurs;
    QLineEdit* EditKurzform;
    QLineEdit* EditLangform;
    QLineEdit* EditFach;
    QToolButton* SpeedButtonFach;
    QSpinBox* BoxSt;
    QLineEdit* EditKursleiter;
    QToolButton* SpeedButtonKursleiter;
    QLineEdit* EditMerkmal[5] = {};
    QCheckBox* CheckBoxMerkmal[5] = {};

    int AktuellerKurs() const { return m_nr; }
    const TClassKurse& Kurse() const { return m_kurse; }

protected:
    bool SchliessenErlaubt() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* DetailsBauen();
    void MerkmaleBinden();

    int Anzahl() const override { return m_kurse.AnzKurse; }
    QString Kurzform(int aNr) const override { return m_kurse.Kurzform(aNr); }
    void Auffrischen() override;
    void GridFuellen(const QString& aKurzform) override;
    void Anzeigen() override;
    void FelderLeeren();

    void Aendern() override;
    void Neu() override;
    bool FelderPruefen();
    void EingabenSpeichern() override;
    void Loeschen() override;
    void KurzformAendern();
    void FachWaehlen();
    void KursleiterWaehlen();
    void Exportieren();
    void Drucken(const QString& aListe);

    TClassFaecher m_faecher;
    TClassLehrer m_lehrer;
    TClassKurse m_kurse;
    TClassSchueler m_schueler;
    QStringList m_reihenfolge;
};

// Opens the courses window modally; marks the year group modified first. Without
// subjects it only reports that the subjects come first.
void KursdateiBearbeiten();
