/*
 * Builds the launcher's main window. It has a header row, a body grid (menu tree, recent-use area
 * with the plan panel, a settings-link row and a style row), a status bar and the menus.
 * Construction only lays out the widgets. The start-up work runs in FormActivate, which is queued
 * from event on the first window activation and runs while the body is hidden. Every close path
 * goes through closeEvent, whether by menu, a started module or the emergency plan. There an
 * accepted close releases the single-instance lock, cancels the message download and emits
 * Geschlossen. SpeicherHolen and SpeicherFreigeben bracket the run's project status and user
 * stores.
 */
#include "launcher/ui/start_window.h"

#include "foundation/core/confirmations.h"
#include "foundation/core/dialogs.h"
#include "foundation/core/error.h"
#include "foundation/files/basic_data.h"
#include "foundation/files/ini_helpers.h"
#include "foundation/files/paths.h"
#include "foundation/ui/display_style.h"
#include "foundation/ui/flow_layout.h"
#include "foundation/ui/layout_helpers.h"
#include "foundation/ui/login_dialog.h"
#include "foundation/users/project_status.h"
#include "foundation/users/roles.h"
#include "foundation/users/user_session.h"
#include "foundation/users/users.h"
#include "foundation/view/display_settings.h"
#include "launcher/launcher_state.h"
#include "launcher/maker_messages_download.h"
#include "launcher/module_starts.h"
#include "launcher/network_file_check.h"
#include "launcher/sign_in_files.h"
#include "launcher/single_instance.h"
#include "launcher/ui/menu_images.h"
#include "launcher/ui/menu_tree.h"
#include "launcher/ui/rounded_panel.h"
#include "launcher/ui/scale.h"
#include "launcher/ui/security_settings_window.h"
#include "launcher/ui/user_list_window.h"
#include "launcher/user_rights.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QScrollArea>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

TFormStart* FormStart = nullptr;

namespace {

// At 96 ppi: the window's creation scales what it holds to the display.
QFont schrift(const QWidget* aWidget, int aPixel, bool aFett) {
    QFont f = aWidget->font();
    f.setPixelSize(aPixel);
    f.setBold(aFett);
    return f;
}

QLabel* weissesQuadrat(QWidget* aEltern, const QString& aName) {
    auto* label = new QLabel(aEltern);
    label->setObjectName(aName);
    label->setAlignment(Qt::AlignCenter);
    // 28 x 28 pixels holds a two-letter module code such as "Wz" in bold.
    label->setFixedSize(28, 28);
    label->setAutoFillBackground(true);
    QPalette p = label->palette();
    p.setColor(QPalette::Window, Qt::white);
    p.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(p);
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    // A plain QLabel ignores presses, so they would reach the TRundPanel beneath and make it emit
    // Gedrueckt. This attribute stops that propagation, so clicks on the square do nothing.
    label->setAttribute(Qt::WA_NoMousePropagation);
    return label;
}

// A named panel holding a row of controls.
QHBoxLayout* reihenPanel(QWidget*& aPanel, QWidget* aEltern, const QString& aName, const QMargins& aRand) {
    // The new panel goes back through aPanel so the caller's member is set, while the row layout
    // is returned for filling.
    aPanel = new QWidget(aEltern);
    aPanel->setObjectName(aName);
    auto* reihe = new QHBoxLayout(aPanel);
    reihe->setContentsMargins(aRand);
    return reihe;
}

// Shows the body again at the end of the activation, also after an error.
class SichtbarAmEnde {
public:
    // Hides the widget at once. The destructor shows it again when the scope ends, whether
    // normally or by an exception.
    explicit SichtbarAmEnde(QWidget* aWidget) : m_widget(aWidget) { m_widget->setVisible(false); }
    ~SichtbarAmEnde() { m_widget->setVisible(true); }

private:
    QWidget* m_widget;
};

} // namespace

TFormStart::TFormStart(QWidget* parent) : TFormBasis<QMainWindow>(parent) {
    setObjectName(QStringLiteral("FormStart"));
    setWindowTitle(QStringLiteral("Taveno Quorvant 7 - Modulverwaltung"));

    auto* zentral = new QWidget(this);
    auto* layout = new QVBoxLayout(zentral);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The order of these two calls is the top-to-bottom order in the vertical layout.
    KopfBauen(zentral);
    KoerperBauen(zentral);
    setCentralWidget(zentral);

    PanelBenutzer = new QLabel(this);
    PanelBenutzer->setObjectName(QStringLiteral("PanelBenutzer"));
    PanelBenutzer->setMinimumWidth(300);
    PanelBundesland = new QLabel(this);
    PanelBundesland->setObjectName(QStringLiteral("PanelBundesland"));
    statusBar()->setObjectName(QStringLiteral("PanelStatus"));
    statusBar()->setSizeGripEnabled(false);
    statusBar()->addWidget(PanelBenutzer);
    // Stretch factor 1 gives the state label the spare width, while the user label keeps its
    // minimum of 300 pixels.
    statusBar()->addWidget(PanelBundesland, 1);

    MenueBauen();
    ImageList24 = MenueBilder24();
    TimerMitteilungLesen = new QTimer(this);
    TimerMitteilungLesen->setObjectName(QStringLiteral("TimerMitteilungLesen"));
    // The timer is only prepared here; this constructor does not start it.
    TimerMitteilungLesen->setInterval(1000);
    connect(TimerMitteilungLesen, &QTimer::timeout, this, [this] { TimerMitteilungLesenTimer(); });

    FormularEinrichten(570, 962);
    // Needs ComboBoxStyle, which KoerperBauen has already created.
    StilListeFuellen();
    // The settings labels are blue links; a disabled one must look it.
    for (QLabel* label : {Label6, Label7}) {
        // Only the Disabled colour group changes. Enabled labels keep the blue set by
        // LabelFarbeSetzen, while a disabled one takes the application's disabled text colour.
        QPalette p = label->palette();
        p.setColor(QPalette::Disabled, QPalette::WindowText,
                   QApplication::palette().color(QPalette::Disabled, QPalette::WindowText));
        label->setPalette(p);
    }
}

TFormStart::~TFormStart() = default;

void TFormStart::KopfBauen(QWidget* aZentral) {
    QHBoxLayout* kopf = reihenPanel(Panel1, aZentral, QStringLiteral("Panel1"), QMargins(12, 8, 12, 8));
    Image1 = new QLabel(Panel1);
    Image1->setObjectName(QStringLiteral("Image1"));
    // The emblem is 40 pixels at 96 ppi, scaled to the display by Skaliert.
    Image1->setPixmap(StartEmblem(Skaliert(40)));
    Label1 = new QLabel(QStringLiteral("Willkommen bei Taveno"), Panel1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(schrift(Label1, 20, true));
    Label5 = new QLabel(QStringLiteral("Updateassistent"), Panel1);
    Label5->setObjectName(QStringLiteral("Label5"));
    LabelFarbeSetzen(Label5, clBlue);
    kopf->addWidget(Image1);
    kopf->addSpacing(8);
    kopf->addWidget(Label1);
    kopf->addStretch();
    kopf->addWidget(Label5);
    // Appends to the vertical layout the constructor gave aZentral before calling this.
    aZentral->layout()->addWidget(Panel1);
}

void TFormStart::KoerperBauen(QWidget* aZentral) {
    PanelBody = new QWidget(aZentral);
    PanelBody->setObjectName(QStringLiteral("PanelBody"));
    auto* gitter = new QGridLayout(PanelBody);
    gitter->setObjectName(QStringLiteral("GridPanel1"));
    gitter->setContentsMargins(8, 0, 8, 4);

    Panel2 = new QWidget(PanelBody);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    // The fixed width keeps the tree column at 250 pixels while column 1 takes all extra width.
    Panel2->setFixedWidth(250);
    auto* baumLayout = new QVBoxLayout(Panel2);
    baumLayout->setContentsMargins(0, 0, 0, 0);
    MyVirtualStringTree1 = new TMyVirtualStringTree(Panel2);
    baumLayout->addWidget(MyVirtualStringTree1);

    QHBoxLayout* einstellungen = reihenPanel(Panel4, PanelBody, QStringLiteral("Panel4"), QMargins(4, 4, 4, 4));
    Label6 = new QLabel(QStringLiteral("Netzeinstellungen"), Panel4);
    Label6->setObjectName(QStringLiteral("Label6"));
    Label7 = new QLabel(QStringLiteral("Grunddaten"), Panel4);
    Label7->setObjectName(QStringLiteral("Label7"));
    for (QLabel* label : {Label6, Label7}) {
        LabelFarbeSetzen(label, clBlue);
        label->setCursor(Qt::PointingHandCursor);
        // The window filters the labels' events, so a press on either one runs its command in
        // eventFilter.
        label->installEventFilter(this);
        einstellungen->addWidget(label);
    }
    einstellungen->addStretch();
    // Evaluated once, at construction: Label7 stays disabled if no basic-data hook is set by then.
    Label7->setEnabled(bool(GrunddatenBearbeitenHook));

    QHBoxLayout* stil = reihenPanel(Panel5, PanelBody, QStringLiteral("Panel5"), QMargins(4, 4, 4, 4));
    stil->addStretch();
    ComboBoxStyle = new QComboBox(Panel5);
    ComboBoxStyle->setObjectName(QStringLiteral("ComboBoxStyle"));
    ComboBoxStyle->setMinimumWidth(180);
    stil->addWidget(ComboBoxStyle);

    // A 2 x 2 grid holds the tree and the recent area on top, and the link and style rows below.
    // Row 0 and column 1 take the spare space.
    gitter->addWidget(Panel2, 0, 0);
    gitter->addWidget(ZuletztBauen(), 0, 1);
    gitter->addWidget(Panel4, 1, 0);
    gitter->addWidget(Panel5, 1, 1);
    gitter->setColumnStretch(1, 1);
    gitter->setRowStretch(0, 1);
    aZentral->layout()->addWidget(PanelBody);
    // The cast relies on the constructor having given aZentral a QVBoxLayout. Stretch 1 gives the
    // body all the height the header does not use.
    static_cast<QVBoxLayout*>(aZentral->layout())->setStretchFactor(PanelBody, 1);
}

QWidget* TFormStart::ZuletztBauen() {
    auto* flaeche = new TSchattenFlaeche(PanelBody);
    PanelZuletzt = flaeche;
    PanelZuletzt->setObjectName(QStringLiteral("PanelZuletzt"));
    auto* layout = new QVBoxLayout(PanelZuletzt);
    // The right and bottom margin of 6 leaves room for the shadow, which this TSchattenFlaeche
    // draws 1 to 3 pixels right of and below PanelVertretungsplan.
    layout->setContentsMargins(0, 0, 6, 6);

    QHBoxLayout* kopf = reihenPanel(Panel3, PanelZuletzt, QStringLiteral("Panel3"), QMargins());
    Label2 = new QLabel(QStringLiteral("zuletzt verwendet:"), Panel3);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFont(schrift(Label2, 14, true));
    SpeedButtonZuletztAktualisieren = new QToolButton(Panel3);
    SpeedButtonZuletztAktualisieren->setObjectName(QStringLiteral("SpeedButtonZuletztAktualisieren"));
    SpeedButtonZuletztAktualisieren->setText(QStringLiteral("\u21BB"));
    SpeedButtonZuletztAktualisieren->setToolTip(QStringLiteral("Anzeige aktualisieren"));
    kopf->addWidget(Label2);
    kopf->addWidget(SpeedButtonZuletztAktualisieren);
    kopf->addStretch();
    connect(SpeedButtonZuletztAktualisieren, &QToolButton::clicked, this, [this] { BereichZuletztAktualisieren(); });

    // Created without a parent; setWidget below makes the scroll area its owner.
    FlowPanelZuletzt = new QWidget;
    FlowPanelZuletzt->setObjectName(QStringLiteral("FlowPanelZuletzt"));
    FlowPanelZuletzt->setAutoFillBackground(true);
    QPalette weiss = FlowPanelZuletzt->palette();
    weiss.setColor(QPalette::Window, Qt::white);
    FlowPanelZuletzt->setPalette(weiss);
    auto* fluss = new TUmbruchLayout(FlowPanelZuletzt, TUmbruchLayout::Wunsch::Schmal);
    fluss->setSpacing(4);
    fluss->setContentsMargins(6, 6, 6, 6);
    ScrollBoxZuletzt = new QScrollArea(PanelZuletzt);
    ScrollBoxZuletzt->setObjectName(QStringLiteral("ScrollBoxZuletzt"));
    ScrollBoxZuletzt->setWidgetResizable(true);
    // widgetResizable together with no horizontal bar keeps the content exactly as wide as the
    // viewport, so the wrapping layout breaks tiles into rows instead of scrolling sideways.
    ScrollBoxZuletzt->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ScrollBoxZuletzt->setWidget(FlowPanelZuletzt);

    PanelVertretungsplan = new TRundPanel(PanelZuletzt);
    PanelVertretungsplan->setObjectName(QStringLiteral("PanelVertretungsplan"));
    PanelVertretungsplan->FarbeSetzen(clInfoBk);
    PanelVertretungsplan->setFixedHeight(64);
    // Registers the panel, so the recent area paints its shadow and repaints whenever the panel
    // moves or resizes.
    flaeche->SchattenVon(PanelVertretungsplan);
    auto* wz = new QHBoxLayout(PanelVertretungsplan);
    wz->setContentsMargins(6, 6, 6, 6);
    PanelModulWz = weissesQuadrat(PanelVertretungsplan, QStringLiteral("PanelModul"));
    PanelModulWz->setText(QStringLiteral("Wz"));
    auto* texte = new QVBoxLayout;
    texte->setSpacing(0);
    Label3 = new QLabel(QStringLiteral("Vertretungsplan"), PanelVertretungsplan);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setFont(schrift(Label3, 12, true));
    LabelZuletztWzDatei = new QLabel(PanelVertretungsplan);
    LabelZuletztWzDatei->setObjectName(QStringLiteral("LabelZuletztWzDatei"));
    LabelZuletztWzZeit = new QLabel(PanelVertretungsplan);
    LabelZuletztWzZeit->setObjectName(QStringLiteral("LabelZuletztWzZeit"));
    for (QLabel* label : {Label3, LabelZuletztWzDatei, LabelZuletztWzZeit})
        texte->addWidget(label);
    PanelOffenWz = new QLabel(PanelVertretungsplan);
    PanelOffenWz->setObjectName(QStringLiteral("PanelOffen"));
    PanelOffenWz->setAlignment(Qt::AlignCenter);
    PanelOffenWz->setMinimumWidth(120);
    // Like the white square, this label blocks propagation, so presses on it do not open the plan.
    PanelOffenWz->setAttribute(Qt::WA_NoMousePropagation);
    PanelOffenWz->setVisible(false);
    wz->addWidget(PanelModulWz, 0, Qt::AlignTop);
    wz->addLayout(texte, 1);
    wz->addWidget(PanelOffenWz, 0, Qt::AlignTop);
    // The lambda drops the button: any mouse button pressed on the panel, outside the two blocking
    // labels, calls FrameMouseDownWz.
    connect(PanelVertretungsplan, &TRundPanel::Gedrueckt, this, [this] { FrameMouseDownWz(); });

    layout->addWidget(Panel3);
    layout->addWidget(ScrollBoxZuletzt, 1);
    layout->addSpacing(6);
    layout->addWidget(PanelVertretungsplan);
    return PanelZuletzt;
}

void TFormStart::MenueBauen() {
    MenuDatei = menuBar()->addMenu(QStringLiteral("&Datei"));
    MenuDatei->setObjectName(QStringLiteral("MenuDatei"));
    // close goes through closeEvent, so quitting by menu does the same clean-up as closing the
    // window any other way.
    ProgrammBeenden1 = MenuDatei->addAction(QStringLiteral("Programm &beenden"), this, [this] { close(); });
    ProgrammBeenden1->setObjectName(QStringLiteral("ProgrammBeenden1"));

    MenuEinstellungen = menuBar()->addMenu(QStringLiteral("&Einstellungen"));
    MenuEinstellungen->setObjectName(QStringLiteral("MenuEinstellungen"));
    Sicherheit1 = MenuEinstellungen->addAction(QStringLiteral("&Sicherheit"), this,
                                               [] { SicherheitEinstellungenZeigen(InstallationAendernErlaubt()); });
    Sicherheit1->setObjectName(QStringLiteral("Sicherheit1"));

    MenuSystem = menuBar()->addMenu(QStringLiteral("&System"));
    MenuSystem->setObjectName(QStringLiteral("MenuSystem"));
    Benutzerverwaltung1 =
        MenuSystem->addAction(QStringLiteral("&Benutzerverwaltung"), this, [this] { Benutzerverwaltung1Click(); });
    Benutzerverwaltung1->setObjectName(QStringLiteral("Benutzerverwaltung1"));
    Benutzerwechseln1 =
        MenuSystem->addAction(QStringLiteral("Benutzer wechseln"), this, [this] { Benutzerwechseln1Click(); });
    Benutzerwechseln1->setObjectName(QStringLiteral("Benutzerwechseln1"));
    MenuSystem->addSeparator();
    VertretungsplanNotfall1 = MenuSystem->addAction(QStringLiteral("Vertretungsplan im Notfallmodus aufrufen"), this,
                                                    [this] { VertretungsplanNotfallClick(); });
    VertretungsplanNotfall1->setObjectName(QStringLiteral("VertretungsplanNotfall1"));
    DiensteMenuesBauen();
    BefehleMenuesBauen();
}

void TFormStart::Benutzerverwaltung1Click() {
    // A right of 0 means none; any other value opens the user list.
    if (BenutzerverwaltungRecht() == 0) {
        FehlerMeldung(QStringLiteral("Benutzer hat keine Rechte für die Modulverwaltung."));
        return;
    }
    BenutzerverwaltungZeigen();
}

void TFormStart::StilListeFuellen() {
    // Three names are always offered. They are merged with StilNamen without duplicates and
    // sorted: StilNamen giving "Windows" and "Fusion" yields Fusion, Lavender Classico, Tablet
    // Dark, Windows.
    QStringList namen = {QStringLiteral("Lavender Classico"), QStringLiteral("Tablet Dark"), QStringLiteral("Windows")};
    for (const QString& name : StilNamen()) {
        if (!namen.contains(name))
            namen.append(name);
    }
    namen.sort();
    ComboBoxStyle->clear();
    ComboBoxStyle->addItems(namen);
    // If the active style is not in the list, indexOf gives -1 and the box shows no selection.
    ComboBoxStyle->setCurrentIndex(int(namen.indexOf(AktiverStilName())));
    // activated fires only on a user choice, so setting the index above does not reapply the
    // style. The name is saved to the display ini only when StilAnwenden succeeds.
    connect(ComboBoxStyle, &QComboBox::activated, this, [this](int index) {
        const QString name = ComboBoxStyle->itemText(index);
        if (StilAnwenden(name))
            StilNameSchreiben(AnzeigeIniDatei, name);
    });
}

bool TFormStart::event(QEvent* event) {
    // The base handles the activation first. If the window is activated again before the queued
    // call runs, a second call can be queued; FormActivate's own flag turns such extra calls into
    // no-ops.
    const bool ergebnis = TFormBasis<QMainWindow>::event(event);
    // The sequence may show boxes: it runs after the activation has been handled.
    if (event->type() == QEvent::WindowActivate && !FAktiviert)
        QMetaObject::invokeMethod(
            this, [this] { FormActivate(); }, Qt::QueuedConnection);
    return ergebnis;
}

void TFormStart::closeEvent(QCloseEvent* event) {
    // The base may refuse the close; everything below runs only for an accepted close.
    TFormBasis<QMainWindow>::closeEvent(event);
    if (!event->isAccepted())
        return;
    // Frees the single-instance lock so another launcher can start.
    EinzelinstanzFreigeben();
    // A running message download must not hold the launcher open.
    MitteilungenHerunterladenAbbrechen();
    emit Geschlossen();
}

bool TFormStart::eventFilter(QObject* watched, QEvent* event) {
    // Only presses on the two settings labels are handled here; every other event goes to the base
    // filter.
    if ((watched == Label6 || watched == Label7) && event->type() == QEvent::MouseButtonPress) {
        if (watched == Label6)
            Netzeinstellungen1Click();
        else
            Grunddaten1Click();
        // Returning true consumes the press, so the label sees no press of its own.
        return true;
    }
    return TFormBasis<QMainWindow>::eventFilter(watched, event);
}

void TFormStart::FormActivate() {
    // Catches the extra queued calls that repeated activations can produce.
    if (FAktiviert)
        return;
    FAktiviert = true;
    // The body stays hidden for the whole sequence and is shown again when this function leaves,
    // also on an exception, so half-filled tiles are never visible.
    const SichtbarAmEnde koerper(PanelBody);
    TestmodusMeldung(QStringLiteral("Activate1"));
    // StartVorbereiten reads the basic data and sets the caption before GrunddatenPruefen checks
    // them. The tiles are filled before they are refreshed.
    StartVorbereiten();
    TestmodusMeldung(QStringLiteral("Activate2"));
    GrunddatenPruefen();
    TestmodusMeldung(QStringLiteral("Activate3"));
    BereichZuletztFuellen();
    TestmodusMeldung(QStringLiteral("Activate4"));
    BereichZuletztAktualisieren();
    TestmodusMeldung(QStringLiteral("Activate5"));
}

void TFormStart::StartVorbereiten() {
    TestmodusMeldung(QStringLiteral("Vor1"));
    NetzdateiSchreibrechtePruefen();
    TestmodusMeldung(QStringLiteral("Vor2"));
    GrunddatenLesen();
    for (const char* label : {"Vor3", "Vor4", "Vor5", "Vor6"})
        TestmodusMeldung(QString::fromLatin1(label));
    TitelAktualisieren();
    TestmodusMeldung(QStringLiteral("Vor7"));
}

void TFormStart::GrunddatenPruefen() {
    TestmodusMeldung(QStringLiteral("Grunddaten prüfen Beginn"));
    // An empty Bundesland entry in the Grunddaten section is taken to mean that the basic data
    // have not been entered yet.
    if (IniTextLesen(DateiGrundIni, QStringLiteral("Grunddaten"), QStringLiteral("Bundesland"), QString()).isEmpty()) {
        // Only an administrator can answer: anyone else would see the values only.
        if (!InstallationAendernErlaubt()) {
            // Users without installation rights only get a notice; the start goes on with the data
            // as they are.
            MessageDlg(QStringLiteral("Die Schulgrunddaten sind noch nicht eingetragen.\r\nNur ein Administrator kann "
                                      "sie eintragen; bitte wenden Sie sich an ihn."),
                       MessageKind::Information, mbOK);
            TestmodusMeldung(QStringLiteral("Grunddaten prüfen Ende"));
            return;
        }
        MessageDlg(QStringLiteral("Bitte zuerst Schulgrunddaten eintragen."), MessageKind::Information, mbOK);
        // Without a hook no editor opens, but the data are still re-read and the caption
        // refreshed.
        if (GrunddatenBearbeitenHook)
            GrunddatenBearbeitenHook();
        // Re-read after the editor, so the status bar shows the state just entered.
        GrunddatenLesen();
        TitelAktualisieren();
    }
    TestmodusMeldung(QStringLiteral("Grunddaten prüfen Ende"));
}

void TFormStart::TitelAktualisieren() {
    setWindowTitle(QStringLiteral("Taveno Quorvant 7 - Modulverwaltung"));
    // Two leading spaces pad the user name inside the status bar.
    PanelBenutzer->setText(QStringLiteral("  Benutzer: ") + Benutzersitzung.FUserName);
    PanelBundesland->setText(BundeslandName(Grunddaten.Bundesland));
}

void TFormStart::SpeicherHolen() {
    // Built on the access and recent-use ini files; SpeicherFreigeben deletes it.
    ProjektStatus = new TProjectStatusManager(DateiAccessIni, DateiRecentIni);
}

void TFormStart::SpeicherFreigeben() {
    // Each pointer is nulled after deletion, so a second call deletes nothing. The role and user
    // stores are freed here too, although this class does not create them.
    delete ProjektStatus;
    ProjektStatus = nullptr;
    delete Rollenverwaltung;
    Rollenverwaltung = nullptr;
    delete Benutzerverwaltung;
    Benutzerverwaltung = nullptr;
}

void TFormStart::ModulStarten(const std::function<bool()>& aStart) {
    // A start that returns false leaves the launcher open. One that returns true closes the
    // window, which emits Geschlossen.
    if (aStart())
        close();
}

void TFormStart::Benutzerwechseln1Click() {
    // Called with empty name and password. A cancelled or failed sign-in leaves the current user
    // and display unchanged.
    if (!Anmelden(QString(), QString()))
        return;
    // The new user is stored as last user and token before the caption and tiles are redrawn for
    // them.
    LetztenBenutzerSchreiben();
    UserTokenSchreiben();
    TitelAktualisieren();
    BereichZuletztAktualisieren();
}

void TFormStart::VertretungsplanNotfallClick() {
    // Nothing happens unless the user confirms the emergency mode.
    if (!WzNotfallAbfragen())
        return;
    bool gestartet = false;
    {
        // The window is hidden while the emergency plan starts. WiederZeigen's destructor shows it
        // again when the block ends, also if WzNotfallStarten throws.
        hide();
        struct WiederZeigen {
            TFormStart* fenster;
            ~WiederZeigen() { fenster->show(); }
        } zeigen{this};
        gestartet = WzNotfallStarten();
    }
    // After a successful start the window, shown again by then, is closed, which ends the
    // launcher.
    if (gestartet)
        close();
}
