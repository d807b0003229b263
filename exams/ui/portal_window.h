#pragma once

#include "exams/portal_counts.h"
#include "exams/portal_results.h"
#include "foundation/core/tcolor.h"
#include "foundation/ui/form_basis.h"

#include <QDialog>

#include <array>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class TSeGrid;

// The controls of one grade's statistics pages (written and oral).
struct tSchulportalStatistikSeite {
    int Stufe = 9;
    QComboBox* ComboBoxFach = nullptr;
    QPushButton* ButtonErstes = nullptr;
    QPushButton* ButtonVoriges = nullptr;
    QPushButton* ButtonNaechstes = nullptr;
    QPushButton* ButtonLetztes = nullptr;
    QRadioButton* RadioErst = nullptr;
    QRadioButton* RadioNach = nullptr;
    QRadioButton* RadioAlle = nullptr;
    TSeGrid* GridMatrix = nullptr;
    TSeGrid* GridTeilnehmer = nullptr;
    TSeGrid* GridJahresnoten = nullptr;
    TSeGrid* GridPruefungsnoten = nullptr;
    QRadioButton* RadioRegulaer = nullptr;
    QRadioButton* RadioZusatz = nullptr;
    TSeGrid* GridM = nullptr;
};

// The school-portal evaluation "Prüfungsauswertung Schulportal Sachsen": pupil
// counts, written and oral statistics, the typed-in results and the data checks of
// the working data, and the export. Every way of closing writes the section
// "Schulportal" of the year group's settings.
class TFormSchulportal : public TFormBasis<QDialog> {
    Q_OBJECT
public:
    explicit TFormSchulportal(QWidget* parent = nullptr);

    QTabWidget* PageControl;
    QLineEdit* EditDisch;
    QLineEdit* EditSchuljahr;
    QPushButton* ButtonHinweise;
    QPushButton* ButtonBeenden;
    QPushButton* ButtonUebernehmen;
    QPushButton* ButtonSchulportal;
    QPushButton* ButtonHilfe;
    std::array<QLineEdit*, SchuelerzahlenAnzahl> EditSchuelerzahl{};
    // [grade 9 = 0, 10 = 1][column][row]: count and share edits, bound by name.
    std::array<std::array<std::array<QLineEdit*, 8>, 3>, 2> EditAnzahl{};
    std::array<std::array<std::array<QLineEdit*, 8>, 3>, 2> EditAnteil{};
    // The check labels, [grade 9 = 0, 10 = 1][check 0..5].
    std::array<std::array<QLabel*, 6>, 2> LabelPruefung{};
    tSchulportalStatistikSeite Blf;
    tSchulportalStatistikSeite Pruefung;
    tSchulportalStatistikSeite& Seite(int aStufe) { return aStufe == 10 ? Pruefung : Blf; }

    // Binds the result edits by their names.
    void ErgebnisFelderZuordnen();
    // Colours of the input fields.
    void FeldFarbenSetzen();
    void SchulportalWerteLesen();
    void SchulportalWerteSchreiben();
    // The values of the edits, as the section and the export take them.
    tSchulportalWerte Werte() const;
    void AnzeigeAktualisieren();
    void DatenpruefungAnzeigen();
    void Vorbereiten(); // headers of the grids and the row tables
    // Fills the subject lists; false when grade 10 has none.
    bool FaecherFuellen();
    void SeitenHoeheAnpassen();

    tSchuelerzahlen Schuelerzahlen{};

protected:
    void done(int r) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* InfoSeiteBauen();
    QWidget* ZahlenSeiteBauen();
    QWidget* ErgebnisSeiteBauen(int aStufe);
    QWidget* SchriftSeiteBauen(tSchulportalStatistikSeite& aSeite);
    QWidget* MuendlichSeiteBauen(tSchulportalStatistikSeite& aSeite);
    void StatistikVerbinden(tSchulportalStatistikSeite& aSeite);

    void SchuelerzahlenAnzeigen();
    void ErgebnisTabelleLesen(int aStufe, tErgebnisTabelle& aTabelle) const;
    void ErgebnisTabelleZeigen(const tErgebnisTabelle& aTabelle);
    void ErgebnisZeileEinsAnzeigen(int aStufe);
    void ErgebnisAnteileAnzeigen(int aStufe);

    void FachWaehlen(tSchulportalStatistikSeite& aSeite, int aIndex);
    int Termin(const tSchulportalStatistikSeite& aSeite) const;
    int MuendlichArt(const tSchulportalStatistikSeite& aSeite) const;
    void NotenMatrixAnzeigen(tSchulportalStatistikSeite& aSeite);
    void TeilnehmerDurchschnitteAnzeigen(tSchulportalStatistikSeite& aSeite);
    void MuendlichAnzeigen(tSchulportalStatistikSeite& aSeite);
    void GridKlick(tSchulportalStatistikSeite& aSeite, TSeGrid* aGrid, int aX, int aY);
    void GridMausBewegt(tSchulportalStatistikSeite& aSeite, TSeGrid* aGrid, int aX, int aY);
    bool ZelleKlickbar(tSchulportalStatistikSeite& aSeite, TSeGrid* aGrid, int aCol, int aRow);

    bool m_aktualisiert = false; // recomputation of typed results is on
};

// Sets background and text colour of a field under any style.
void FeldFarbeSetzen(QWidget* aFeld, TColor aFarbe);

// The entry "Prüfungsauswertung (Schulportal)": the choice of students, then the
// window, modally; false when the choice was cancelled or left empty.
bool PruefungsauswertungFensterStarten();
