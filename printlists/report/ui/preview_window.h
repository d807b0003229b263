#pragma once

#include "foundation/ui/form_basis.h"
#include "printlists/report/exports.h"

#include <QDialog>

class QLabel;
class QPrintPreviewWidget;
class QPrinter;
class QToolButton;

namespace report {

class Report;

// The preview of a prepared report, around Qt's print preview: print, export,
// find, zoom, page set-up, the designer on a copy of the template, pages.
class VorschauFenster : public TFormBasis<QDialog> {
    Q_OBJECT
public:
    explicit VorschauFenster(Report& aReport, QWidget* parent = nullptr);

    QPrintPreviewWidget* Vorschau;
    QToolButton* ButtonDrucken;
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
    QToolButton* ButtonSchliessen;

    int aktuelleSeite() const; // 1-based
    void seiteZeigen(int aSeite);
    // The hit of the last search: page (0-based) and object; -1 without one.
    int trefferSeite() const { return m_trefferSeite; }
    int trefferObjekt() const { return m_trefferObjekt; }

private:
    void malen(QPrinter* aDrucker);
    void seitenAnzeigeAktualisieren();
    void drucken();
    void exportieren();
    void perEMailSenden(ExportArt aArt);
    void suchen(bool aWeiter);
    void seiteEinrichten();
    void bearbeiten();

    Report& m_report;
    QString m_suchtext;
    int m_trefferSeite = -1;
    int m_trefferObjekt = -1;
};

// Prepares the report and shows it in the preview, modally. A Fehler of the
// building goes on to the caller and no preview opens.
void BerichtZeigen(Report& aReport);

} // namespace report
