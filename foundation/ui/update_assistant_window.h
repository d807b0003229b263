#pragma once

#include "foundation/ui/form_basis.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QWidget;
class TQvHttpClient;

// The update assistant ("Updateassistent"): fetches the module's update text,
// shows the offered and the installed version, downloads the offered setup (with
// its signature) with progress and cancel, and hands its path back.
class TFormUpdates : public TFormBasis<QDialog> {
public:
    explicit TFormUpdates(QWidget* parent = nullptr);

    // "nach Update suchen": false without access data, on a failure or a status
    // other than 200.
    bool UpdateTextLaden();
    void UpdateTextAnzeigen();
    void InstallierteVersionAnzeigen();

    QTabWidget* PageControl;
    QWidget* TabDownload;
    QWidget* TabZugangsdaten;
    QLabel* LabelVersionNeu;
    QLabel* LabelSetup;
    QLabel* LabelVersionInstalliert;
    QPushButton* ButtonOrdner;
    QPushButton* ButtonSuchen;
    QPushButton* ButtonHerunterladen;
    QPushButton* ButtonHilfe;
    QPushButton* ButtonBeenden;
    QCheckBox* CheckBoxUser;
    QCheckBox* CheckBoxBeta;
    QLabel* LabelChronik;
    QWidget* PanelFortschritt;
    QLabel* LabelStatus;
    QLabel* LabelSpeed;
    QProgressBar* Gauge;
    QPushButton* ButtonAbbrechen;
    QLineEdit* EditBenutzer;
    QLineEdit* EditPasswort;

protected:
    bool SchliessenErlaubt() override;

private:
    void Suchen();
    void Herunterladen();
    bool UpdateSetupHerunterladen(const QString& aZiel);
    void DownloadAbbrechen();
    void Fortschritt(qint64 aEmpfangen);
    void DownloadBeenden();
    void Zugangsfehler(QLineEdit* aFeld, const QString& aText);
    void ZugangsdatenSpeichern();

    TQvHttpClient* m_client = nullptr; // the running download
};

// Opens the update assistant for a module (1 timetable, 2 upper-school module,
// 3 course module); aSetupDatei gets the setup downloaded and confirmed during
// this or an earlier call of the run, or empty.
void UpdateAssistentAufrufen(int aModul, QString& aSetupDatei);
