/*
 * Shows the students read from a PLN file, marks those already present, and lets the user map the
 * file's subject codes to subject short forms. ImportPlnStarten copies the subjects and students,
 * builds the dialog over a list that is filled afterwards, asks for the file, reads it, and checks
 * the subjects that cannot be mapped. Only then does it show the dialog. The dialog holds
 * references to that list and to the student copy, both local to ImportPlnStarten, so
 * ZahlenAnzeigen and Anzeigen see the list once it has been read. Einlesen creates the new
 * students under a progress box; Beenden stores the subject mappings in the year group's ini.
 */
#include "imports/ui/primeline_import_window.h"

#include "courseapp/core/year_group_globals.h"
#include "coursedata/file_objects.h"
#include "coursedata/master_data_field_limits.h"
#include "foundation/core/dialogs.h"
#include "foundation/core/error.h"
#include "foundation/core/wait_cursor.h"
#include "foundation/files/file_helpers.h"
#include "foundation/files/ini_helpers.h"
#include "foundation/files/paths.h"
#include "foundation/ui/layout_helpers.h"
#include "foundation/ui/modal_exec.h"
#include "foundation/ui/question_boxes.h"
#include "foundation/ui/se_grid.h"
#include "imports/import_file_memory.h"
#include "imports/ui/import_controls.h"
#include "imports/ui/import_swatch.h"
#include "imports/ui/info_box_progress.h"
#include "imports/ui/value_list_editor.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The section of the remembered-files ini that keeps the last PLN folder and file.
const QString PlnPfadeAbschnitt = QStringLiteral("SePfade");

// A count label with a minimum width, so the layout keeps room for the number.
QLabel* PlnZahl(QWidget* aEltern, const char* aName) {
    auto* l = new QLabel(aEltern);
    l->setObjectName(QString::fromLatin1(aName));
    l->setMinimumWidth(40);
    return l;
}

} // namespace

TFormImportPrimeline::TFormImportPrimeline(const TPlnSchuelerListe& aListe, const TClassSchueler& aKopie,
                                           QWidget* parent)
    : TFormBasis<QDialog>(parent), m_liste(aListe), m_kopie(aKopie) {
    setObjectName(QStringLiteral("FormImportPrimeline"));
    setWindowTitle(QStringLiteral("Import aus PLN"));

    MainMenu = new QMenuBar(this);
    MainMenu->setObjectName(QStringLiteral("MainMenu"));
    MenuBeenden = MainMenu->addMenu(QStringLiteral("&Datei"))->addAction(QStringLiteral("&Beenden"));
    MenuBeenden->setObjectName(QStringLiteral("MenuBeenden"));
    MenuNeueSchueler = MainMenu->addMenu(QStringLiteral("&Extras"))->addAction(QStringLiteral("Neue Schüler einlesen"));
    MenuNeueSchueler->setObjectName(QStringLiteral("MenuNeueSchueler"));

    LabelGesamt = PlnZahl(this, "LabelGesamt");
    LabelVorhanden = PlnZahl(this, "LabelVorhanden");
    LabelNichtVorhanden = PlnZahl(this, "LabelNichtVorhanden");
    auto* kopf = new QGridLayout;
    kopf->addWidget(new QLabel(QStringLiteral("Schüler gesamt:"), this), 0, 1);
    kopf->addWidget(LabelGesamt, 0, 2);
    // The lime square is the legend for present students, matching the lime rows that Anzeigen
    // colours.
    kopf->addWidget(ImportFarbfeld(this, "PanelVorhanden", clLime), 1, 0);
    kopf->addWidget(new QLabel(QStringLiteral("Schüler vorhanden:"), this), 1, 1);
    kopf->addWidget(LabelVorhanden, 1, 2);
    // The window colour, the grid's uncoloured default, is the legend for students not yet
    // present.
    kopf->addWidget(ImportFarbfeld(this, "PanelNeu", clWindow), 2, 0);
    kopf->addWidget(new QLabel(QStringLiteral("Schüler nicht vorhanden:"), this), 2, 1);
    kopf->addWidget(LabelNichtVorhanden, 2, 2);
    kopf->setColumnStretch(3, 1);

    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    PageControl->setTabPosition(QTabWidget::South);
    auto* seiteSchueler = new QWidget(PageControl);
    GridSchueler = new TSeGrid(seiteSchueler);
    ImportGitterEinrichten(GridSchueler, QStringLiteral("GridSchueler"));
    // Column 0 has no title and holds the running number.
    GridSchueler->SetRows(0, {QString(), QStringLiteral("Nummer"), QStringLiteral("Nachname"),
                              QStringLiteral("Vorname"), QStringLiteral("Geburtsdatum")});
    GridSchueler->SetColWidths(2, 160);
    GridSchueler->SetColWidths(3, 140);
    GridSchueler->SetColWidths(4, 100);
    GridStilSetzen(GridSchueler);
    (new QVBoxLayout(seiteSchueler))->addWidget(GridSchueler);
    PageControl->addTab(seiteSchueler, QStringLiteral("Schüler"));

    auto* seiteEinstellungen = new QWidget(PageControl);
    auto* gruppe = new QGroupBox(QStringLiteral("Fächerzuweisungen"), seiteEinstellungen);
    ValueListEditorFaecher =
        new TValueListEditor(QStringLiteral("Fach in Fachdatei"), QStringLiteral("Importkürzel"), gruppe);
    ValueListEditorFaecher->setObjectName(QStringLiteral("ValueListEditorFaecher"));
    // A subject short form as the subjects keep it; the import's code as the settings keep it.
    ValueListEditorFaecher->GrenzenSetzen(
        Feldgrenzen::FachKurzform().Benannt(QStringLiteral("Fach in Fachdatei")),
        TFeldGrenzen::Text(QStringLiteral("Importkürzel"), PlnZuordnungLaenge, TFeldZeichen::Unicode));
    ButtonHinzufuegen = ImportKnopf(gruppe, QStringLiteral("ButtonHinzufuegen"), QStringLiteral("Zeile einfügen"));
    ButtonLoeschen = ImportKnopf(gruppe, QStringLiteral("ButtonLoeschen"), QStringLiteral("Zeile löschen"));
    auto* zeilenKnoepfe = new QHBoxLayout;
    zeilenKnoepfe->addWidget(ButtonHinzufuegen);
    zeilenKnoepfe->addWidget(ButtonLoeschen);
    zeilenKnoepfe->addStretch();
    auto* gl = new QVBoxLayout(gruppe);
    gl->addWidget(ValueListEditorFaecher, 1);
    gl->addLayout(zeilenKnoepfe);
    (new QVBoxLayout(seiteEinstellungen))->addWidget(gruppe);
    PageControl->addTab(seiteEinstellungen, QStringLiteral("Einstellungen"));

    // The menu item "Neue Schüler einlesen" and ButtonEinlesen both reach Einlesen; the menu item
    // "Beenden" and ButtonBeenden both reach Beenden.
    ButtonEinlesen = ImportKnopf(this, QStringLiteral("ButtonEinlesen"), QStringLiteral("&Einlesen"));
    ButtonBeenden = ImportKnopf(this, QStringLiteral("ButtonBeenden"), QStringLiteral("Beenden"));
    ButtonAbbrechen = ImportKnopf(this, QStringLiteral("ButtonAbbrechen"), QStringLiteral("&Abbrechen"));
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    for (QPushButton* k : {ButtonEinlesen, ButtonBeenden, ButtonAbbrechen})
        knoepfe->addWidget(k);

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(MainMenu);
    layout->addLayout(kopf);
    layout->addWidget(PageControl, 1);
    layout->addLayout(knoepfe);

    connect(MenuBeenden, &QAction::triggered, this, &TFormImportPrimeline::Beenden);
    connect(ButtonBeenden, &QPushButton::clicked, this, &TFormImportPrimeline::Beenden);
    connect(MenuNeueSchueler, &QAction::triggered, this, &TFormImportPrimeline::Einlesen);
    connect(ButtonEinlesen, &QPushButton::clicked, this, &TFormImportPrimeline::Einlesen);
    // Abbrechen rejects the dialog without saving the mappings or creating students.
    connect(ButtonAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
    connect(ButtonHinzufuegen, &QPushButton::clicked, ValueListEditorFaecher, &TValueListEditor::ZeileEinfuegen);
    connect(ButtonLoeschen, &QPushButton::clicked, ValueListEditorFaecher, &TValueListEditor::ZeileLoeschen);
    FormularEinrichten(480, 560);
}

// The number not present is the total minus PlnVorhandene. For example, 25 in the list with 18
// present shows 7.
void TFormImportPrimeline::ZahlenAnzeigen() {
    const int vorhanden = PlnVorhandene(m_liste);
    LabelGesamt->setText(QString::number(m_liste.size()));
    LabelVorhanden->setText(QString::number(vorhanden));
    LabelNichtVorhanden->setText(QString::number(int(m_liste.size()) - vorhanden));
}

void TFormImportPrimeline::Anzeigen(const TPlnZuordnungen& aPaare) {
    // At least two rows, so a data row remains below the fixed title row even when the list is
    // empty.
    GridSchueler->SetRowCount(std::max<int>(2, int(m_liste.size()) + 1));
    GridSchueler->Initialisieren();
    for (int r = 1; r < GridSchueler->RowCount(); ++r)
        GridSchueler->SetRows(r, {});
    for (std::size_t i = 0; i < m_liste.size(); ++i) {
        const TPlnSchueler& s = m_liste[i];
        const int r = int(i) + 1;
        GridSchueler->SetRows(r, {QString::number(r), s.Nummer, s.Nachname, s.Vorname, s.Geburtsdatum});
        // Rows whose QvNr is positive are coloured lime across every column, which the legend
        // calls "Schüler vorhanden".
        if (s.QvNr > 0) {
            for (int c = 0; c < GridSchueler->ColCount(); ++c)
                GridSchueler->SetFarbe(c, r, clLime);
        }
    }
    // Each mapping goes into the editor as the subject in the subject file, then the import code,
    // matching the editor's column titles.
    TValueListEditor::TPaare paare;
    for (const TPlnZuordnung& p : aPaare)
        paare.append({p.FachTavo, p.FachPln});
    ValueListEditorFaecher->ZeilenSetzen(paare);
}

// Reads the pairs back in editor order, the reverse of how Anzeigen filled them.
TPlnZuordnungen TFormImportPrimeline::Zuordnungen() const {
    TPlnZuordnungen paare;
    for (const auto& [tavo, pln] : ValueListEditorFaecher->Zeilen())
        paare.push_back({tavo, pln});
    return paare;
}

// box starts null, and InfoBoxFortschritt keeps its address so the progress callbacks can create
// and close the box. When PlnNeueSchuelerAnlegen returns false, the dialog stays open.
void TFormImportPrimeline::Einlesen() {
    TFormInfoBox* box = nullptr;
    if (!PlnNeueSchuelerAnlegen(m_liste, m_kopie, InfoBoxFortschritt(box)))
        return;
    accept();
}

void TFormImportPrimeline::Beenden() {
    // The mappings are saved only when a year group ini is open. The dialog is accepted either
    // way.
    if (JahrgangIni)
        PlnZuordnungenSpeichern(*JahrgangIni, Zuordnungen());
    accept();
}

void ImportPlnStarten() {
    DialogFacility& dialoge = DialogFacility::instance();
    dialoge.message(MessageKind::Information,
                    QStringLiteral("Es handelt sich um einen ersten Entwurf.\n\rSie sollten zuvor eine "
                                   "Datensicherung durchführen."),
                    mbOK);
    // Working copies of the subjects and students. The student copy is used both by the reader and
    // by the dialog.
    TClassFaecher faecher;
    TClassSchueler schueler;
    FaecherDatei->InClassKopieren(faecher);
    SchuelerDatei->InClassKopieren(schueler);
    TPlnSchuelerListe liste;
    // fenster is built over the still-empty liste; the assignment further down reaches it through
    // the reference.
    TFormImportPrimeline fenster(liste, schueler);

    const QString merken = DateiMerkenLokal;
    FileDialogRequest anfrage;
    // The last PLN folder is read from the remembered-files ini, defaulting to the user's
    // documents folder with a trailing slash.
    anfrage.folder =
        IniTextLesen(merken, PlnPfadeAbschnitt, QStringLiteral("PfadPln"), EigeneDateienPfad() + QLatin1Char('/'));
    anfrage.fileName = IniTextLesen(merken, PlnPfadeAbschnitt, QStringLiteral("DateiPln"), QString());
    anfrage.filters = {QStringLiteral("PLN-Datei (*.pln)")};
    const QString datei = dialoge.openFile(anfrage);
    if (datei.isEmpty())
        return;
    // The choice is remembered before the existence check, so the path is kept even when it is not
    // a file; that case then ends silently.
    ImportDateiMerken(merken, PlnPfadeAbschnitt, QStringLiteral("PfadPln"), QFileInfo(datei).path(),
                      QStringLiteral("DateiPln"), datei);
    if (!QFileInfo(datei).isFile())
        return;
    try {
        TemporaererMauszeiger sanduhr;
        // A Fehler while reading shows its text and ends the import before any window appears.
        liste = PlnDateiLesen(datei, schueler);
    } catch (const Fehler& f) {
        dialoge.message(MessageKind::Error, f.text(), mbOK);
        return;
    }
    // The counts are filled before the subject check, so they are ready when the dialog opens.
    fenster.ZahlenAnzeigen();
    // Without an open year group ini, the file is checked against no mappings at all.
    const TPlnZuordnungen paare = JahrgangIni ? PlnZuordnungenLesen(*JahrgangIni) : TPlnZuordnungen{};
    // PlnFaecherPruefen is given the subjects that the file names and that neither the subjects
    // nor the mappings cover. A false result ends the import without showing the dialog.
    if (!PlnFaecherPruefen(PlnNichtZuordenbareFaecher(liste, faecher, paare)))
        return;
    // The grid and the mapping editor are filled, then the dialog runs modally; its result is not
    // used.
    fenster.Anzeigen(paare);
    FensterAusfuehren(fenster);
}
