/*
 * Runs the PrimeLine XML import. ImportPrimelineXmlStarten gets a file from PrimelineDateiWaehlen.
 * For kind 2 it reads the teachers and writes them at once. For any other kind it reads the
 * students of the classes chosen in PxKlassenWaehlen and shows them in TFormImportPrimelineXml.
 * SchuelerAnzeigen keeps a pointer to the caller's TPrimelineImport, and Einlesen later uses it
 * with the three check box states, so SchuelerAnzeigen must run before the dialog is executed. A
 * Fehler thrown while reading ends in an error message and false.
 */
#include "imports/ui/primeline_xml_window.h"

#include "foundation/core/dialogs.h"
#include "foundation/core/error.h"
#include "foundation/files/file_helpers.h"
#include "foundation/files/ini_helpers.h"
#include "foundation/files/paths.h"
#include "foundation/text/string_list.h"
#include "foundation/ui/choice_dialogs.h"
#include "foundation/ui/layout_helpers.h"
#include "foundation/ui/modal_exec.h"
#include "foundation/ui/question_boxes.h"
#include "foundation/ui/se_grid.h"
#include "foundation/view/display_settings.h"
#include "imports/import_file_memory.h"
#include "imports/ui/import_controls.h"
#include "imports/ui/import_swatch.h"
#include "imports/ui/info_box_progress.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The ini section under which folder and file name of every import kind are remembered.
const QString PxPfadeAbschnitt = QStringLiteral("SePfade");
// Background of present students in the dark style, used in place of clLime by both the legend
// panel and the grid rows.
constexpr TColor PxDunkelGruen = 0x306830;

// A count label of the head, named so it can be found by objectName and kept at least 40 pixels
// wide.
QLabel* PxZahl(QWidget* aEltern, const char* aName) {
    auto* l = new QLabel(aEltern);
    l->setObjectName(QString::fromLatin1(aName));
    l->setMinimumWidth(40);
    return l;
}

// A named check box with its starting state.
QCheckBox* PxSchalter(QWidget* aEltern, const char* aName, const QString& aText, bool aAn) {
    auto* c = new QCheckBox(aText, aEltern);
    c->setObjectName(QString::fromLatin1(aName));
    c->setChecked(aAn);
    return c;
}

// The class choice: the classes, sorted, offered as not chosen.
bool PxKlassenWaehlen(QStringList& aKlassen) {
    // All classes start on the unchosen side, sorted. aKlassen is cleared before the dialog, so it
    // is empty after a cancel. The result is false both on cancel and when the user confirms an
    // empty choice.
    TStringList nicht(aKlassen);
    nicht.SetSorted(true);
    TStringList gewaehlt;
    aKlassen.clear();
    if (!AuswahlSortZeigen(nicht, gewaehlt, QStringLiteral("Klassen auswählen")))
        return false;
    aKlassen = gewaehlt.Texte();
    return !aKlassen.isEmpty();
}

} // namespace

TFormImportPrimelineXml::TFormImportPrimelineXml(QWidget* parent) : TFormBasis<QDialog>(parent) {
    setObjectName(QStringLiteral("FormImportPrimelineXml"));
    setWindowTitle(QStringLiteral("Import Schüler aus PrimeLine (XML)"));
    // The flags give a system menu, a minimize button and a close button, but no maximize hint.
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    MainMenu = new QMenuBar(this);
    MainMenu->setObjectName(QStringLiteral("MainMenu"));
    MenuBeenden = MainMenu->addMenu(QStringLiteral("&Datei"))->addAction(QStringLiteral("&Beenden"));
    MenuBeenden->setObjectName(QStringLiteral("MenuBeenden"));

    LabelSchuelerGesamt = PxZahl(this, "LabelSchuelerGesamt");
    LabelSchuelerVorhanden = PxZahl(this, "LabelSchuelerVorhanden");
    LabelSchuelerNichtVorhanden = PxZahl(this, "LabelSchuelerNichtVorhanden");
    // The "present" panel takes the same colour that SchuelerAnzeigen gives to present rows, so it
    // works as a legend. The "new" panel keeps the button face colour of uncoloured rows.
    PanelVorhanden = ImportFarbfeld(this, "PanelVorhanden", IstDunklerStil() ? PxDunkelGruen : clLime);
    PanelNeu = ImportFarbfeld(this, "PanelNeu", clBtnFace);
    CheckBoxAbgleichen =
        PxSchalter(this, "CheckBoxAbgleichen", QStringLiteral("vorhandene Schüler aktualisieren"), true);
    CheckBoxAnlegen = PxSchalter(this, "CheckBoxAnlegen", QStringLiteral("neue Schüler anlegen"), true);
    // Off by default; the tooltip warns that it replaces the subjects of existing students.
    CheckBoxFaecher = PxSchalter(this, "CheckBoxFaecher", QStringLiteral("Fächer übernehmen"), false);
    CheckBoxFaecher->setToolTip(
        QStringLiteral("Fächer aus Kurs1Fach bis Kurs25Fach übernehmen (ersetzt die Fächer vorhandener Schüler)"));
    // Column 0 holds the legend panels, 1 the captions, 2 the counts and 3 the switches. Column 4
    // stretches and takes the spare width.
    auto* kopf = new QGridLayout;
    kopf->addWidget(new QLabel(QStringLiteral("Schüler gesamt:"), this), 0, 1);
    kopf->addWidget(LabelSchuelerGesamt, 0, 2);
    kopf->addWidget(PanelVorhanden, 1, 0);
    kopf->addWidget(new QLabel(QStringLiteral("Schüler vorhanden:"), this), 1, 1);
    kopf->addWidget(LabelSchuelerVorhanden, 1, 2);
    kopf->addWidget(PanelNeu, 2, 0);
    kopf->addWidget(new QLabel(QStringLiteral("Schüler nicht vorhanden:"), this), 2, 1);
    kopf->addWidget(LabelSchuelerNichtVorhanden, 2, 2);
    kopf->addWidget(CheckBoxAbgleichen, 0, 3);
    kopf->addWidget(CheckBoxAnlegen, 1, 3);
    kopf->addWidget(CheckBoxFaecher, 2, 3);
    kopf->setColumnStretch(4, 1);

    ButtonEinlesen = new QPushButton(QStringLiteral("&Einlesen"), this);
    ButtonEinlesen->setObjectName(QStringLiteral("ButtonEinlesen"));
    // As the default button, Einlesen is triggered by Enter.
    ButtonEinlesen->setDefault(true);
    ButtonAbbrechen = ImportKnopf(this, QStringLiteral("ButtonAbbrechen"), QStringLiteral("&Abbrechen"));
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(ButtonEinlesen);
    rechts->addWidget(ButtonAbbrechen);
    rechts->addStretch();

    GridSchueler = new TSeGrid(this);
    GridSchueler->setObjectName(QStringLiteral("GridSchueler"));
    // Six columns match the headers written in SchuelerAnzeigen. Two rows keep one data row below
    // the fixed header even before anything is shown.
    GridSchueler->SetColCount(6);
    GridSchueler->SetRowCount(2);
    GridSchueler->SetFixedRows(1);
    GridSchueler->SetFixedCols(0);
    const int breiten[] = {40, 60, 140, 120, 90, 200};
    for (int c = 0; c < 6; ++c)
        GridSchueler->SetColWidths(c, breiten[c]);
    GridSchueler->SetGitterHell(true);
    GridSchueler->SetAuswahlZeigen(false);
    GridStilSetzen(GridSchueler);

    auto* oben = new QHBoxLayout;
    oben->addLayout(kopf, 1);
    oben->addLayout(rechts);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(MainMenu);
    layout->addLayout(oben);
    layout->addWidget(GridSchueler, 1);

    // The menu and Abbrechen both reject. Only a successful Einlesen accepts, and that is what
    // ImportPrimelineXmlStarten reports.
    connect(MenuBeenden, &QAction::triggered, this, &QDialog::reject);
    connect(ButtonAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
    connect(ButtonEinlesen, &QPushButton::clicked, this, &TFormImportPrimelineXml::Einlesen);
    FormularEinrichten(447, 749);
}

void TFormImportPrimelineXml::SchuelerAnzeigen(TPrimelineImport& aImport) {
    m_import = &aImport;
    const std::vector<tPlnRecSchueler>& schueler = aImport.Schueler;
    GridSchueler->SetColCount(6);
    // The header adds one row, with two rows at least. For example, 0 records give 2 rows with one
    // empty data row, and 3 records give 4.
    GridSchueler->SetRowCount(std::max<int>(2, int(schueler.size()) + 1));
    GridSchueler->Initialisieren();
    GridSchueler->ClearCells();
    GridSchueler->SetRows(0, {QStringLiteral("Nr."), QStringLiteral("Klasse"), QStringLiteral("Nachname"),
                              QStringLiteral("Vorname"), QStringLiteral("Geburtsdatum"), QStringLiteral("Fächer")});
    const bool dunkel = IstDunklerStil();
    for (std::size_t i = 0; i < schueler.size(); ++i) {
        const tPlnRecSchueler& s = schueler[i];
        const int r = int(i) + 1;
        GridSchueler->SetRows(r, {QString::number(r), s.plnKlasse, s.plnNachname, s.plnVorname, s.plnGeburtsdatum,
                                  TPrimelineImport::FaecherText(s)});
        // Only records with plnQvNr of 1 or more are coloured, across all six cells. In the dark
        // style their text also turns white.
        if (s.plnQvNr < 1)
            continue;
        for (int c = 0; c < 6; ++c) {
            GridSchueler->SetFarbe(c, r, dunkel ? PxDunkelGruen : clLime);
            if (dunkel)
                GridSchueler->SetTFarbe(c, r, clWhite);
        }
    }
    // Replaces the fixed widths from the constructor with widths fitted to the new content.
    SpaltenbreitenAnpassen(GridSchueler);
    LabelSchuelerGesamt->setText(QString::number(schueler.size()));
    LabelSchuelerVorhanden->setText(QString::number(aImport.SchuelerVorhanden));
    // The missing count is derived, e.g. 12 records with SchuelerVorhanden 5 show 7.
    LabelSchuelerNichtVorhanden->setText(QString::number(int(schueler.size()) - aImport.SchuelerVorhanden));
}

void TFormImportPrimelineXml::Einlesen() {
    // Without a prior SchuelerAnzeigen the button does nothing.
    if (!m_import)
        return;
    // The order is: update present students, create new ones, take over subjects.
    const TPrimelineSchalter schalter{CheckBoxAbgleichen->isChecked(), CheckBoxAnlegen->isChecked(),
                                      CheckBoxFaecher->isChecked()};
    TFormInfoBox* box = nullptr;
    // The dialog closes as accepted only when the takeover reports success; otherwise it stays
    // open.
    if (m_import->SchuelerUebernehmen(schalter, InfoBoxFortschritt(box)))
        accept();
}

QString PrimelineDateiWaehlen(int aArt) {
    const QString merken = DateiMerkenGlobal;
    // The keys carry the kind, e.g. kind 2 uses PfadImportPlnXml2 and DateiImportPlnXml2, so each
    // kind remembers its own file.
    const QString pfadSchluessel = QStringLiteral("PfadImportPlnXml%1").arg(aArt);
    const QString dateiSchluessel = QStringLiteral("DateiImportPlnXml%1").arg(aArt);
    FileDialogRequest anfrage;
    anfrage.folder = IniTextLesen(merken, PxPfadeAbschnitt, pfadSchluessel, QString());
    // Falls back to EigeneDateienPfad when no folder is stored or the stored one is no longer a
    // directory.
    if (anfrage.folder.isEmpty() || !QFileInfo(anfrage.folder).isDir())
        anfrage.folder = EigeneDateienPfad();
    anfrage.fileName = IniTextLesen(merken, PxPfadeAbschnitt, dateiSchluessel, QString());
    anfrage.caption = aArt == 2 ? QStringLiteral("PrimeLine-Export Lehrer (XML) öffnen")
                                : QStringLiteral("PrimeLine-Export Schüler (XML) öffnen");
    anfrage.filters = {QStringLiteral("XML-Datei (*.xml)"), QStringLiteral("alle Dateien (*)")};
    const QString datei = DialogFacility::instance().openFile(anfrage);
    // A cancelled dialog returns empty and stores nothing.
    if (datei.isEmpty())
        return {};
    const QFileInfo info(datei);
    // Folder and name are stored before the existence check. A name that is not an existing file
    // is still remembered, but the function returns empty.
    ImportDateiMerken(merken, PxPfadeAbschnitt, pfadSchluessel, info.path(), dateiSchluessel, info.fileName());
    return info.isFile() ? datei : QString();
}

bool ImportPrimelineXmlStarten(int aArt) {
    TFormImportPrimelineXml fenster;
    TPrimelineImport import;
    const QString datei = PrimelineDateiWaehlen(aArt);
    if (datei.isEmpty())
        return false;
    try {
        // Teachers skip the dialog: they are read and written straight away, and that result is
        // returned.
        if (aArt == 2)
            return import.LehrerLesen(datei) && import.LehrerUebernehmen();
        if (!import.SchuelerLesen(datei, PxKlassenWaehlen))
            return false;
    } catch (const Fehler& f) {
        DialogFacility::instance().message(
            MessageKind::Error,
            QStringLiteral("Die Datei konnte nicht als PrimeLine-Export gelesen werden:\r\n\r\n") + f.text(), mbOK);
        return false;
    }
    fenster.SchuelerAnzeigen(import);
    // True only when the dialog ended accepted, i.e. when SchuelerUebernehmen succeeded in
    // Einlesen.
    return FensterAusfuehren(fenster) == QDialog::Accepted;
}
