#pragma once

#include "courseapp/ui/master_data_window.h"
#include "coursedata/record_arrays.h"

#include <functional>

class QAction;
class QLabel;
class QLineEdit;
class QToolButton;
class TSeGrid;

// "Lehrerdatei": the teachers of the open year group with up to ten subjects each.
// Saved records go at once into LehrerDatei; the window's arrays are private
// copies for display and look-up.
class TFormLehrer : public TStammdatenFenster {
    Q_OBJECT
public:
    explicit TFormLehrer(QWidget* parent = nullptr);
    ~TFormLehrer() override;

    // Everything the window does before it is shown: copies, grid, the teacher
    // remembered as aLetzter made current.
    void Vorbereiten(const QString& aLetzter);

    QAction* MenuSpeichern;
    QAction* MenuKurzformAendern;
    QAction* MenuLeeren;
    QAction* MenuImportV7;
    QAction* MenuImportV7Faecher;
    QAction* MenuImportV6;
    QAction* MenuImportText;
    QAction* MenuImportJson;
    QAction* MenuExport;
    QAction* MenuExportJson;
    QAction* MenuExportZip;

    TSeGrid* GridListe;
    QLineEdit* EditKurzform;
    QLineEdit* EditLangform;
    QLabel* LabelKurse;
    QLineEdit* EditFach[11] = {};
    QToolButton* SpeedButtonFach[11] = {};

    int AktuellerLehrer() const { return m_nr; }

protected:
    bool SchliessenErlaubt() override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* DetailsBauen();
    QWidget* FaecherBauen();

    int Anzahl() const override { return m_lehrer.AnzLehrer; }
    QString Kurzform(int aNr) const override { return m_lehrer.Kurzform(aNr); }
    void Auffrischen() override;
    void GridFuellen(const QString& aKurzform) override;
    void Anzeigen() override;
    void FelderLeeren();
    void InSicht();

    void Aendern() override;
    void Neu() override;
    void EingabenSpeichern() override;
    void Loeschen() override;
    void KurzformAendern();
    void Leeren();
    void FachWaehlen(int n);
    void Exportieren();
    void TvImportieren(bool aNurFaecher);
    void TvV6Importieren();
    void TextImportieren();
    void JsonImportieren();
    void JsonExportieren();
    void ZipExportieren();
    QString AktuelleKurzform() const;
    void FelderSchreiben(tRecSeLehrer& l) const;

    TClassFaecher m_faecher;
    TClassLehrer m_lehrer;
    TClassKurse m_kurse;
};

// Opens the teachers window modally; marks the year group modified first and keeps
// the short form shown last under "Letzter Lehrer".
void LehrerdateiBearbeiten();
