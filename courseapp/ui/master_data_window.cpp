/*
 * Gives the master-data windows their shared frame. The constructor builds the menu bar and the
 * tool buttons. ListeUndSeitenAnlegen creates the record list and the empty pages. Einrichten puts
 * them in one layout, hands menu, buttons, list and short-form field to the
 * TBearbeitungsProtokoll, and wires each button to a pure virtual step of the derived window.
 * ListeFuellen writes the two-column list and keeps its aRest, so that eventFilter can widen the
 * last column again on every resize. m_nr follows the clicked row and is 0 when the table is
 * empty.
 */
#include "courseapp/ui/master_data_window.h"

#include "courseapp/core/master_data_save.h"
#include "courseapp/ui/edit_protocol.h"
#include "coursedata/short_form_renames.h"
#include "foundation/core/dialogs.h"
#include "foundation/ui/layout_helpers.h"
#include "foundation/ui/se_grid.h"
#include "foundation/ui/typed_fields.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

TStammdatenFenster::TStammdatenFenster(QWidget* parent, const QString& aName, const QString& aTitel,
                                       const QStringList& aModusTexte)
    : TFormBasis<QDialog>(parent), m_protokoll(new TBearbeitungsProtokoll(this, aModusTexte)) {
    setObjectName(aName);
    setWindowTitle(aTitel);
    MainMenu1 = Benannt(new QMenuBar(this), QStringLiteral("MainMenu1"));
    MenuDatei = MainMenu1->addMenu(QStringLiteral("&Datei"));
    MenuBeenden = MenuDatei->addAction(QStringLiteral("&Beenden"));
    // StandardWerkzeugeAnlegen sets the six button members that Einrichten connects later, and
    // returns the row layout that Einrichten puts under the menu bar.
    m_werkzeuge = StandardWerkzeugeAnlegen(this, SpeedButtonAendern, SpeedButtonNeu, SpeedButtonLoeschen,
                                           SpeedButtonSpeichern, SpeedButtonAbbruch, SpeedButtonHilfe);
}

TStammdatenFenster::~TStammdatenFenster() = default;

// Either way m_listenbereich is the one widget that Einrichten adds beside the pages: a wrapping
// panel, or the grid itself when aImPanel is false.
TSeGrid* TStammdatenFenster::ListeUndSeitenAnlegen(const QString& aName, int aMinBreite, bool aImPanel) {
    if (aImPanel) {
        m_listenbereich = Benannt(new QWidget(this), QStringLiteral("PanelListe"));
        m_liste = Benannt(new TSeGrid(m_listenbereich), aName);
        auto* listeLayout = new QVBoxLayout(m_listenbereich);
        listeLayout->setContentsMargins(0, 0, 0, 0);
        listeLayout->addWidget(m_liste);
    } else {
        m_liste = Benannt(new TSeGrid(this), aName);
        m_listenbereich = m_liste;
    }
    // The list is filled before the window has its size: the last column follows it.
    m_liste->viewport()->installEventFilter(this);
    // The minimum width goes on the list area, so in the panel case it holds the panel rather than
    // the grid.
    m_listenbereich->setMinimumWidth(aMinBreite);
    // PageControl1 and m_listenbereich are set only here, so this must run before Einrichten
    // places them.
    PageControl1 = Benannt(new QTabWidget(this), QStringLiteral("PageControl1"));
    return m_liste;
}

void TStammdatenFenster::Einrichten(QLineEdit* aKurzform) {
    auto* mitte = new QHBoxLayout;
    mitte->addWidget(m_listenbereich);
    // Stretch 1 gives the pages all extra width; the list area keeps its size.
    mitte->addWidget(PageControl1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(MainMenu1);
    layout->addLayout(m_werkzeuge);
    layout->addLayout(mitte, 1);
    layout->addWidget(m_protokoll->Statusleiste());

    m_protokoll->MenueSetzen(MainMenu1);
    m_protokoll->KnoepfeSetzen(SpeedButtonAendern, SpeedButtonNeu, SpeedButtonLoeschen, SpeedButtonSpeichern,
                               SpeedButtonAbbruch);
    m_protokoll->ListeSetzen(m_liste);
    m_protokoll->KurzformSetzen(aKurzform);

    connect(MenuBeenden, &QAction::triggered, this, &QDialog::reject);
    connect(SpeedButtonAendern, &QToolButton::clicked, this, [this] { Aendern(); });
    connect(SpeedButtonNeu, &QToolButton::clicked, this, [this] { Neu(); });
    connect(SpeedButtonLoeschen, &QToolButton::clicked, this, [this] { Loeschen(); });
    connect(SpeedButtonSpeichern, &QToolButton::clicked, this, [this] { Speichern(); });
    // Abbruch is not virtual, so it is connected directly instead of through a lambda.
    connect(SpeedButtonAbbruch, &QToolButton::clicked, this, &TStammdatenFenster::Abbruch);
    m_liste->OnClick = [this] {
        // The empty row of an empty table is no record.
        m_nr = Anzahl() == 0 ? 0 : m_liste->Row();
        Anzeigen();
    };
}

// The list is refilled only after ListeFuellen has stored an aRest (-1 means not yet). The event
// always goes on to the base class, so it is never swallowed here.
bool TStammdatenFenster::eventFilter(QObject* watched, QEvent* event) {
    if (m_liste && watched == m_liste->viewport() && event->type() == QEvent::Resize && m_listeRest >= 0)
        m_liste->LetzteSpalteFuellen(m_listeRest);
    return TFormBasis<QDialog>::eventFilter(watched, event);
}

void TStammdatenFenster::ListeVorbereiten() {
    m_liste->SetColCount(2);
    m_liste->SetFixedCols(0);
    GridStilSetzen(m_liste);
    m_liste->SetGitterHell(true);
}

void TStammdatenFenster::ListeFuellen(const QList<std::pair<QString, QString>>& aDatensaetze, int aZeile, int aRest) {
    const int anz = int(aDatensaetze.size());
    // One heading row plus one row per record. For example, 3 records give 4 rows, while 0 records
    // give 2, so that one empty data row sits below the fixed heading.
    m_liste->SetRowCount(anz == 0 ? 2 : anz + 1);
    m_liste->SetFixedRows(1);
    m_liste->ClearCells();
    m_liste->SetCells(0, 0, QStringLiteral("Kurzf."));
    m_liste->SetCells(1, 0, QStringLiteral("Langform"));
    // Record i-1 goes into row i, so record numbers and grid rows line up from 1.
    for (int i = 1; i <= anz; ++i) {
        m_liste->SetCells(0, i, aDatensaetze[i - 1].first);
        m_liste->SetCells(1, i, aDatensaetze[i - 1].second);
    }
    m_listeRest = aRest;
    m_liste->LetzteSpalteFuellen(aRest);
    // When aZeile is 0 or below, the grid's current row stays as it was.
    if (aZeile > 0)
        m_liste->SetRow(aZeile);
    // This mirrors the OnClick rule in Einrichten: an empty table leaves m_nr at 0 even though the
    // grid has a data row.
    m_nr = anz == 0 ? 0 : m_liste->Row();
}

void TStammdatenFenster::NeuAnzeigen(const QString& aKurzform) {
    Auffrischen();
    GridFuellen(aKurzform);
    Anzeigen();
    m_protokoll->ModusSetzen(TBearbeitungsProtokoll::Anzeige);
}

void TStammdatenFenster::Speichern() {
    const int modus = m_protokoll->Modus();
    // In display mode the checks are skipped, but EingabenSpeichern is still called.
    if (modus != TBearbeitungsProtokoll::Anzeige && !EingabenPruefen(PageControl1))
        return;
    EingabenSpeichern();
}

void TStammdatenFenster::Abbruch() {
    // The current record is shown again and display mode is set, without saving.
    Anzeigen();
    m_protokoll->ModusSetzen(TBearbeitungsProtokoll::Anzeige);
}

void TStammdatenFenster::KurzformAendernMit(KurzformAendernErgebnis (*aBefehl)(const QString& aAlt, QString& aNeu)) {
    if (!m_protokoll->NurImAnzeigemodus())
        return;
    const QString alt = Kurzform(m_nr);
    // An empty short form, for example for m_nr 0 in an empty table, ends the command without
    // calling aBefehl.
    if (alt.isEmpty())
        return;
    QString neu;
    // Only the result Umbenannt rebuilds the list, with the new short form current. Any other
    // result leaves the window as it is.
    if (aBefehl(alt, neu) == KurzformAendernErgebnis::Umbenannt)
        NeuAnzeigen(neu);
}

bool TStammdatenFenster::SpeichernGelungen(const TStammSpeichernErgebnis& aErgebnis) {
    // Every error gets its own box, even when Gespeichert is true.
    for (const QString& fehler : aErgebnis.Fehler)
        MessageDlg(fehler, MessageKind::Error, mbOK);
    return aErgebnis.Gespeichert;
}

bool TStammdatenFenster::LoeschenBestaetigt(const QString& aArt, const QString& aKurzform) {
    // For example, aArt "Fach" and aKurzform "M" ask "Fach M löschen?". Only Yes returns true.
    return MessageDlg(aArt + QLatin1Char(' ') + aKurzform + QStringLiteral(" löschen?"), MessageKind::Confirmation,
                      mbYesNo) == mrYes;
}
