#pragma once

#include "foundation/ui/form_basis.h"
#include "printlists/report/exports.h"

#include <QDialog>

#include <memory>

class QAction;
class QLabel;
class QMenu;
class QPrintPreviewWidget;
class QPrinter;
class QStatusBar;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace report {

class Report;
struct PreparedReport;

// The preview of a prepared report, around Qt's print preview: print, open and
// save of prepared reports, export, find, zoom, page set-up, the designer on a
// copy of the template, the outline beside the pages, pages. Each function is an
// action, shown as a button and as an entry of the "Extras" menu.
class VorschauFenster : public TFormBasis<QDialog> {
    Q_OBJECT
public:
    explicit VorschauFenster(Report& aReport, QWidget* parent = nullptr);
    ~VorschauFenster() override;

    QPrintPreviewWidget* Vorschau;
    QTreeWidget* Gliederung;
    QStatusBar* Statuszeile;
    QToolButton* ButtonDrucken;
    QToolButton* ButtonOeffnen;
    QToolButton* ButtonSpeichern;
    QToolButton* ButtonExportieren;
    QToolButton* ButtonEMail; // a menu of the formats
    QToolButton* ButtonSuchen;
    QToolButton* ButtonWeitersuchen;
    QToolButton* ButtonVergroessern;
    QToolButton* ButtonVerkleinern;
    QToolButton* ButtonGanzeSeite;
    QToolButton* ButtonSeitenbreite;
    QToolButton* ButtonErsteSeite;
    QToolButton* ButtonVorigeSeite;
    QToolButton* ButtonNaechsteSeite;
    QToolButton* ButtonLetzteSeite;
    QLabel* LabelSeite;
    QToolButton* ButtonSeiteEinrichten;
    QToolButton* ButtonBearbeiten;
    QToolButton* ButtonGliederung;
    QToolButton* ButtonExtras;
    QToolButton* ButtonSchliessen;
    QMenu* MenueExtras;

    QAction* AktionDrucken;
    QAction* AktionOeffnen;
    QAction* AktionSpeichern;
    QAction* AktionExportieren;
    QAction* AktionSuchen;
    QAction* AktionWeitersuchen;
    QAction* AktionVergroessern;
    QAction* AktionVerkleinern;
    QAction* AktionGanzeSeite;
    QAction* AktionSeitenbreite;
    QAction* AktionGliederung;
    QAction* AktionErsteSeite;
    QAction* AktionVorigeSeite;
    QAction* AktionNaechsteSeite;
    QAction* AktionLetzteSeite;
    QAction* AktionSeiteEinrichten;
    QAction* AktionBearbeiten;

    int aktuelleSeite() const; // 1-based
    void seiteZeigen(int aSeite);
    // The hit of the last search: page (0-based) and object; -1 without one.
    int trefferSeite() const { return m_trefferSeite; }
    int trefferObjekt() const { return m_trefferObjekt; }
    // The pages shown: the report's, or those of a file opened in the preview.
    const PreparedReport& bericht() const;
    // The file name proposed for a file of this ending: the list's name.
    QString berichtName() const;
    QString dateiVorschlag(const QString& aEndung) const;
    QString speicherDateiWaehlen(const QString& aTitel, const QStringList& aFilter, const QString& aEndung) const;

private:
    void aktionenAnlegen();
    void menueAnlegen(QMenu* aMailMenue);
    void malen(QPrinter* aDrucker);
    void seitenAnzeigeAktualisieren();
    void drucken();
    void exportieren();
    void speichern();
    void oeffnen();
    void gliederungFuellen();
    void gliederungGewaehlt(QTreeWidgetItem* aEintrag);
    // The folder of the last file saved or opened in this run, while it exists.
    static QString letzterOrdner();
    void gespeichert(const QString& aDatei);
    void perEMailSenden(ExportArt aArt);
    void suchen(bool aWeiter);
    void seiteEinrichten();
    void bearbeiten();

    Report& m_report;
    std::unique_ptr<PreparedReport> m_geoeffnet;
    QString m_suchtext;
    int m_trefferSeite = -1;
    int m_trefferObjekt = -1;
};

// Prepares the report and shows it in the preview, modally. A Fehler of the
// building goes on to the caller and no preview opens.
void BerichtZeigen(Report& aReport);

} // namespace report
