/*
 * Builds the main window's widgets and handles its closing and event filtering. The constructor
 * stacks the header strip above a row made of the tree panel, the stretching print-list panel and
 * the school-data panel, then adds the status bar, the menu and the connections. Last, it
 * registers the window in the globals HauptForm and JahrgangAnzeige, which the destructor clears
 * only while they still point to it. Fuellen runs once a year group is open and reads the settings
 * before building the lists and the tree. Closing passes through SchliessenErlaubt, and
 * Geschlossen is emitted only after an accepted close.
 */
#include "courseapp/ui/main_window.h"

#include "courseapp/core/module_settings.h"
#include "courseapp/core/year_group_close.h"
#include "courseapp/core/year_group_commands.h"
#include "courseapp/core/year_group_globals.h"
#include "foundation/core/dialogs.h"
#include "foundation/ui/layout_helpers.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/print_list_grid.h"
#include "foundation/ui/side_panel.h"
#include "foundation/view/display_settings.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

// This pointer is set at the end of the constructor and cleared in the destructor, so it is null
// before the window exists and after it is gone.
THauptForm* HauptForm = nullptr;

namespace {

// The button uses the current style's stock icon at 24x24 pixels and stays flat until hovered.
// Benannt gives it the object name that other code looks it up by.
QToolButton* SymbolKnopf(const QString& name, QStyle::StandardPixmap bild, const QString& hinweis, QWidget* parent) {
    auto* knopf = Benannt(new QToolButton(parent), name);
    knopf->setIcon(parent->style()->standardIcon(bild));
    knopf->setIconSize(QSize(24, 24));
    knopf->setToolTip(hinweis);
    knopf->setAutoRaise(true);
    return knopf;
}

// A sunken styled frame makes each status field read as a separate panel.
QLabel* Statusfeld(const QString& name, QWidget* parent) {
    auto* feld = Benannt(new QLabel(parent), name);
    feld->setFrameShape(QFrame::StyledPanel);
    feld->setFrameShadow(QFrame::Sunken);
    return feld;
}

} // namespace

THauptForm::THauptForm(QWidget* parent) : TFormBasis<QMainWindow>(parent) {
    setObjectName(QStringLiteral("HauptForm"));
    setWindowTitle(QStringLiteral("Taveno Quorvant - Selvaro / Prüfungsplanung"));
    Timer1 = Benannt(new QTimer(this), QStringLiteral("Timer1"));
    TimerUpdateLesen = Benannt(new QTimer(this), QStringLiteral("TimerUpdateLesen"));
    // TimerUpdateLesen gets its one-second interval here but is not started here. Timer1 is
    // configured later, by AutosicherungEinstellen inside Fuellen.
    TimerUpdateLesen->setInterval(1000);

    auto* zentrum = new QWidget(this);
    auto* haupt = new QVBoxLayout(zentrum);
    haupt->setContentsMargins(4, 4, 4, 4);
    haupt->addWidget(KopfBauen());
    auto* mitte = new QHBoxLayout;
    mitte->addWidget(BaumBauen());
    // Stretch factor 1 makes the print lists the only part that grows with the window; the side
    // panels are created with 270 and 280.
    mitte->addWidget(DrucklistenBauen(), 1);
    mitte->addWidget(SchuldatenBauen());
    haupt->addLayout(mitte, 1);
    setCentralWidget(zentrum);
    // The status bar, the menu and the connections come after every panel is built, because
    // Verbinden needs the widget pointers that the builders set.
    StatusBauen();
    MenuAufbauen();
    Verbinden();

    FormularEinrichten(654, 1084, 400, 600);
    // The print lists keep their own row height over the one the layout gives all grids.
    GridDrucklisten->SetDefaultRowHeight(int(18 * AnzeigeFaktor));
    EditSucheLoeschen->setVisible(false);
    StilboxFuellen();
    FormStilAnpassen(this);
    BaumFarbenSetzen();
    // The window registers itself in the globals only after it is fully built, so code reaching it
    // through these pointers finds every widget in place.
    JahrgangAnzeige = this;
    HauptForm = this;
}

// The globals are cleared only while they still point to this window, so a window registered later
// keeps its entry.
THauptForm::~THauptForm() {
    if (JahrgangAnzeige == this)
        JahrgangAnzeige = nullptr;
    if (HauptForm == this)
        HauptForm = nullptr;
}

// The version labels act as links: they get a pointing cursor and this window as event filter, and
// eventFilter turns a left-button release on them into UpdateChronik or UpdateAssistent.
// LabelVersionNeu starts hidden.
QWidget* THauptForm::KopfBauen() {
    PanelKopf = Benannt(new QFrame(this), QStringLiteral("PanelKopf"));
    SpeedButtonHome = SymbolKnopf(QStringLiteral("SpeedButtonHome"), QStyle::SP_DirHomeIcon,
                                  QStringLiteral("Modulverwaltung öffnen"), PanelKopf);
    SpeedButtonOeffnen = SymbolKnopf(QStringLiteral("SpeedButtonOeffnen"), QStyle::SP_DialogOpenButton,
                                     QStringLiteral("Jahrgang einlesen"), PanelKopf);
    SpeedButtonSpeichern = SymbolKnopf(QStringLiteral("SpeedButtonSpeichern"), QStyle::SP_DialogSaveButton,
                                       QStringLiteral("Jahrgang speichern"), PanelKopf);
    SpeedButtonSchulportal = SymbolKnopf(QStringLiteral("SpeedButtonSchulportal"), QStyle::SP_FileDialogContentsView,
                                         QStringLiteral("Prüfungsauswertung Schulportal"), PanelKopf);
    Label7 = Benannt(new QLabel(QStringLiteral("Taveno Selvaro (Sek. I)"), PanelKopf), QStringLiteral("Label7"));
    // The label's own font is copied, so only the weight and the 16-pixel size change while the
    // font family stays.
    QFont titel = Label7->font();
    titel.setBold(true);
    titel.setPixelSize(16);
    Label7->setFont(titel);
    LabelVersion = Benannt(new QLabel(QStringLiteral("Version"), PanelKopf), QStringLiteral("LabelVersion"));
    LabelVersion->setToolTip(QStringLiteral("Updatechronik im Internet aufrufen"));
    LabelVersion->setCursor(Qt::PointingHandCursor);
    LabelVersionNeu = Benannt(new QLabel(PanelKopf), QStringLiteral("LabelVersionNeu"));
    LabelVersionNeu->setToolTip(QStringLiteral("Updateassistenten aufrufen"));
    LabelVersionNeu->setCursor(Qt::PointingHandCursor);
    LabelVersionNeu->hide();
    for (QLabel* l : {LabelVersion, LabelVersionNeu})
        l->installEventFilter(this);
    ComboBoxStyle = Benannt(new QComboBox(PanelKopf), QStringLiteral("ComboBoxStyle"));
    ComboBoxStyle->setMinimumWidth(170);

    auto* layout = new QHBoxLayout(PanelKopf);
    layout->setContentsMargins(2, 2, 2, 2);
    for (QToolButton* b : {SpeedButtonHome, SpeedButtonOeffnen, SpeedButtonSpeichern, SpeedButtonSchulportal})
        layout->addWidget(b);
    layout->addSpacing(16);
    layout->addWidget(Label7);
    layout->addSpacing(12);
    layout->addWidget(LabelVersion);
    layout->addWidget(LabelVersionNeu);
    // The stretch pushes the style label and the chooser to the right edge.
    layout->addStretch();
    layout->addWidget(new QLabel(QStringLiteral("Stil:"), PanelKopf));
    layout->addWidget(ComboBoxStyle);
    return PanelKopf;
}

QWidget* THauptForm::BaumBauen() {
    PanelLeft = Benannt(new TSeitenPanel(270, this), QStringLiteral("PanelLeft"));
    VirtualStringTree1 = Benannt(new QTreeWidget(PanelLeft), QStringLiteral("VirtualStringTree1"));
    auto* layout = new QVBoxLayout(PanelLeft);
    layout->setContentsMargins(0, 0, 0, 0);
    // The tree fills the side panel with no margins.
    layout->addWidget(VirtualStringTree1);
    return PanelLeft;
}

// The panel stacks the header label, a row with the two view switches and the search edit pushed
// to the right, and the grid, which takes all the remaining height.
QWidget* THauptForm::DrucklistenBauen() {
    PanelDrucklisten = Benannt(new QWidget(this), QStringLiteral("PanelDrucklisten"));
    Panel4 = Benannt(new QLabel(QStringLiteral("  Drucken"), PanelDrucklisten), QStringLiteral("Panel4"));
    QFont kopf = Panel4->font();
    kopf.setBold(true);
    Panel4->setFont(kopf);
    Panel4->setFrameShape(QFrame::StyledPanel);
    Panel4->setMinimumHeight(24);
    CheckBoxAlleAnzeigen = Benannt(new QCheckBox(QStringLiteral("alle anzeigen"), PanelDrucklisten),
                                   QStringLiteral("CheckBoxAlleAnzeigen"));
    CheckBoxOriginal = Benannt(new QCheckBox(QStringLiteral("Originalbezeichnungen"), PanelDrucklisten),
                               QStringLiteral("CheckBoxOriginal"));
    EditSuche = Benannt(new QLineEdit(PanelDrucklisten), QStringLiteral("EditSuche"));
    EditSuche->setPlaceholderText(QStringLiteral("Suche"));
    // Room for the word beside the clear button.
    EditSuche->setMinimumWidth(64);
    // The clear button is a trailing action inside the line edit itself. EditSuche also gets this
    // window as event filter, so Escape clears it as well.
    EditSucheLoeschen =
        EditSuche->addAction(style()->standardIcon(QStyle::SP_LineEditClearButton), QLineEdit::TrailingPosition);
    EditSucheLoeschen->setObjectName(QStringLiteral("EditSucheLoeschen"));
    EditSucheLoeschen->setToolTip(QStringLiteral("Suchtext löschen"));
    EditSuche->installEventFilter(this);
    GridDrucklisten = Benannt(new TStringGridDrucklisten(PanelDrucklisten), QStringLiteral("GridDrucklisten"));
    GridDrucklisten->SetGridLineWidth(0);
    // Columns 0 and 1 get the widths 6 and 24. NamenBreiteAnpassen fits the grid to its viewport
    // on every resize.
    GridDrucklisten->SetColWidths(0, 6);
    GridDrucklisten->SetColWidths(1, 24);
    // The filter goes on the viewport rather than the grid, because the viewport's Resize events
    // are the ones that trigger NamenBreiteAnpassen.
    GridDrucklisten->viewport()->installEventFilter(this);

    auto* schalter = new QHBoxLayout;
    schalter->addWidget(CheckBoxAlleAnzeigen);
    schalter->addWidget(CheckBoxOriginal);
    schalter->addStretch();
    schalter->addWidget(EditSuche);
    auto* layout = new QVBoxLayout(PanelDrucklisten);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Panel4);
    layout->addLayout(schalter);
    layout->addWidget(GridDrucklisten, 1);
    return PanelDrucklisten;
}

QWidget* THauptForm::SchuldatenBauen() {
    auto* rechts = new TSeitenPanel(280, this);
    PanelSchuldaten = Benannt(new QFrame(rechts), QStringLiteral("PanelSchuldaten"));
    // The cast is needed because the member is declared as QWidget* while the object it holds is a
    // QFrame.
    static_cast<QFrame*>(PanelSchuldaten)->setFrameShape(QFrame::StyledPanel);
    PanelFarbeOben = Benannt(new QWidget(PanelSchuldaten), QStringLiteral("PanelFarbeOben"));
    PanelFarbeUnten = Benannt(new QWidget(PanelSchuldaten), QStringLiteral("PanelFarbeUnten"));
    // Both strips are 8 pixels high and fill their own background, so a colour put into their
    // palette becomes visible.
    for (QWidget* farbe : {PanelFarbeOben, PanelFarbeUnten}) {
        farbe->setFixedHeight(8);
        farbe->setAutoFillBackground(true);
    }
    LabelGesamtschuelerzahl = Benannt(new QLabel(PanelSchuldaten), QStringLiteral("LabelGesamtschuelerzahl"));
    LabelKurszahlTitel =
        Benannt(new QLabel(QStringLiteral("Kurszahl:"), PanelSchuldaten), QStringLiteral("LabelKurszahlTitel"));
    LabelKurszahl = Benannt(new QLabel(PanelSchuldaten), QStringLiteral("LabelKurszahl"));
    LabelKursstundenzahlTitel = Benannt(new QLabel(QStringLiteral("Kursstundenzahl:"), PanelSchuldaten),
                                        QStringLiteral("LabelKursstundenzahlTitel"));
    LabelKursstundenzahl = Benannt(new QLabel(PanelSchuldaten), QStringLiteral("LabelKursstundenzahl"));
    CheckBoxKursblockung =
        Benannt(new QCheckBox(QStringLiteral("Kursblockung"), PanelSchuldaten), QStringLiteral("CheckBoxKursblockung"));
    CheckBoxPruefungsplanung = Benannt(new QCheckBox(QStringLiteral("Prüfungsplanung"), PanelSchuldaten),
                                       QStringLiteral("CheckBoxPruefungsplanung"));
    auto* zahlen = new QGridLayout;
    zahlen->addWidget(new QLabel(QStringLiteral("Gesamtschülerzahl:"), PanelSchuldaten), 0, 0);
    zahlen->addWidget(LabelGesamtschuelerzahl, 0, 1);
    zahlen->addWidget(LabelKurszahlTitel, 1, 0);
    zahlen->addWidget(LabelKurszahl, 1, 1);
    zahlen->addWidget(LabelKursstundenzahlTitel, 2, 0);
    zahlen->addWidget(LabelKursstundenzahl, 2, 1);
    // Column 1 takes the spare width, so the title column stays as narrow as its longest title.
    zahlen->setColumnStretch(1, 1);
    auto* daten = new QVBoxLayout(PanelSchuldaten);
    daten->addWidget(PanelFarbeOben);
    daten->addLayout(zahlen);
    daten->addSpacing(8);
    daten->addWidget(new QLabel(QStringLiteral("Ansicht:"), PanelSchuldaten));
    daten->addWidget(CheckBoxKursblockung);
    daten->addWidget(CheckBoxPruefungsplanung);
    daten->addWidget(PanelFarbeUnten);

    PanelNotizen = Benannt(new QWidget(rechts), QStringLiteral("PanelNotizen"));
    MemoNotizen = Benannt(new QPlainTextEdit(PanelNotizen), QStringLiteral("MemoNotizen"));
    auto* notizen = new QVBoxLayout(PanelNotizen);
    notizen->setContentsMargins(0, 0, 0, 0);
    notizen->addWidget(new QLabel(QStringLiteral("Notizen:"), PanelNotizen));
    notizen->addWidget(MemoNotizen, 1);

    // The school-data frame keeps its natural height, and the notes below take the rest (stretch
    // 1).
    auto* layout = new QVBoxLayout(rechts);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(PanelSchuldaten);
    layout->addWidget(PanelNotizen, 1);
    return rechts;
}

// PanelMitte is an ordinary status widget with stretch 1, which Qt hides while a temporary status
// message is shown. The two fields on the right are permanent widgets and stay visible.
void THauptForm::StatusBauen() {
    auto* leiste = Benannt(new QStatusBar(this), QStringLiteral("PanelStatus"));
    PanelMitte = Statusfeld(QStringLiteral("PanelMitte"), leiste);
    PanelBundesland = Statusfeld(QStringLiteral("PanelBundesland"), leiste);
    PanelJahrgang = Statusfeld(QStringLiteral("PanelJahrgang"), leiste);
    PanelBundesland->setMinimumWidth(220);
    PanelJahrgang->setMinimumWidth(160);
    leiste->addWidget(PanelMitte, 1);
    leiste->addPermanentWidget(PanelBundesland);
    leiste->addPermanentWidget(PanelJahrgang);
    setStatusBar(leiste);
}

QAction* THauptForm::Aktion(const QString& aName) const {
    // findChild searches recursively, so actions inside submenus are found too.
    return findChild<QAction*>(aName);
}

// The display settings and the settings are read first; the autosave timer, the print lists, the
// display, the version, the tree and the view are set up after them.
void THauptForm::Fuellen() {
    MerkenAnzeigeLesen();
    EinstellungenLesen();
    AutosicherungEinstellen();
    DrucklistenAufbauen();
    DrucklistenFiltern();
    AnzeigeAktualisieren();
    VersionsanzeigeAktualisieren();
    NavigationsbaumAufbauen();
    AnsichtUmschalten();
}

// Closing, in whatever way: a year group whose save would write other than its file
// holds is asked about where it closes (JahrgangSchliessenErlaubt), and the window
// stays open when the user goes back or the save is cancelled or fails. Only a close
// that goes ahead of a year group that can be saved counts for the backup reminder.
bool THauptForm::SchliessenErlaubt() {
    // A refused year-group close stops here, before any question about a backup copy.
    if (!JahrgangSchliessenErlaubt())
        return false;
    // When IstNurLesen(false) is true, the window closes without touching the backup counter.
    if (IstNurLesen(false))
        return true;
    // ZahlSicher 0 switches the reminder off. With ZahlSicher 3, AktSicher counts 1 and 2 on two
    // closes; at 3 the question comes, and whatever the answer the counter is reset to 0 and then
    // raised to 1. The question therefore returns on every third close.
    if (JahrgangEinstellungen.ZahlSicher > 0) {
        if (JahrgangEinstellungen.AktSicher >= JahrgangEinstellungen.ZahlSicher) {
            if (MessageDlg(QStringLiteral("Sicherungskopie anlegen?"), MessageKind::Confirmation, mbYesNo) == mrYes)
                SicherungskopieSpeichern(false);
            JahrgangEinstellungen.AktSicher = 0;
        }
        ++JahrgangEinstellungen.AktSicher;
        // The counter is written right away, so it survives the program ending after this close.
        AktSicherSchreiben();
    }
    return true;
}

void THauptForm::closeEvent(QCloseEvent* event) {
    // The base handling decides whether the event is accepted. Geschlossen is emitted only when it
    // stays accepted, so a refused close sends nothing.
    TFormBasis<QMainWindow>::closeEvent(event);
    if (event->isAccepted())
        emit Geschlossen();
}

bool THauptForm::eventFilter(QObject* watched, QEvent* event) {
    // Only a left-button release on one of the two version labels is consumed; every other event
    // on them goes on to the base filter.
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == LabelVersion) {
            UpdateChronik();
            return true;
        }
        if (watched == LabelVersionNeu) {
            UpdateAssistent();
            return true;
        }
    }
    // The null checks matter because the labels receive this filter in KopfBauen, before the grid
    // and the tree exist. Resize events are not consumed, so after the refit they still reach the
    // base filter.
    if (GridDrucklisten && watched == GridDrucklisten->viewport() && event->type() == QEvent::Resize)
        GridDrucklisten->NamenBreiteAnpassen();
    if (VirtualStringTree1 && watched == VirtualStringTree1->viewport() && event->type() == QEvent::Resize)
        BaumZeilenhoeheAnpassen();
    // Escape clears the search text and is consumed here, so the key goes no further.
    if (watched == EditSuche && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        EditSuche->clear();
        return true;
    }
    return TFormBasis<QMainWindow>::eventFilter(watched, event);
}
