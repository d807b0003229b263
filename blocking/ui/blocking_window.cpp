/*
 * Builds and runs the manual blocking window. It holds a menu bar and two tool bars, a subject
 * strip, the course grid and student pages split vertically, and a rail group whose grids
 * 2..MaxBlockSchienen copy the settings of SchSchienenGrid1. Grid callbacks send mouse, click, key
 * and drop events to the handler methods. Each resize rearranges the tool bars, the rail height,
 * the splitter shares and the column widths. ManuelleBlockungDlg and SchienenGrids expose the open
 * window, and the destructor clears both. BlockungStarten loads the engine, prepares the display
 * and runs the window modally; it frees the engine memory on every exit, including an exception.
 */
#include "blocking/ui/blocking_window.h"

#include "blocking/blocking_display.h"
#include "blocking/engine_loading.h"
#include "courseapp/core/module_settings.h"
#include "foundation/ui/form_basis.h"
#include "foundation/ui/layout_helpers.h"
#include "foundation/ui/modal_exec.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/question_boxes.h"
#include "foundation/ui/se_grid.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QGroupBox>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

std::function<bool(int)> EinstellungenBearbeitenHook;
std::function<void(int)> HilfeZeigenHook;

// Set only while BlockungStarten holds a window, and cleared by its cleanup and by the destructor.
TManuelleBlockungDlg* ManuelleBlockungDlg = nullptr;
// Index 0 stays unused; entries 1..MaxBlockSchienen are filled by SchienenGridsErzeugen.
TSeGrid* SchienenGrids[MaxBlockSchienen + 1] = {};

namespace {

TSeGrid* NeuesGrid(const QString& name, QWidget* parent) {
    auto* grid = new TSeGrid(parent);
    grid->setObjectName(name);
    grid->SetGitterHell(true);
    return grid;
}

// Group and panel layouts with narrow margins, so that at the designed size the student
// grids keep their rows below the panels above them.
template <typename Layout> Layout* Eng(Layout* layout) {
    // 3 pixels at the sides and bottom, 2 at the top, and 2 between items.
    layout->setContentsMargins(3, 2, 3, 3);
    layout->setSpacing(2);
    return layout;
}

QPushButton* KleinerKnopf(const QString& name, const QString& text, QWidget* parent) {
    auto* knopf = BenannterKnopf(text, name, parent);
    // The arrow buttons have a fixed 20 by 20 pixel size whatever their text.
    knopf->setFixedSize(20, 20);
    return knopf;
}

} // namespace

TManuelleBlockungDlg::TManuelleBlockungDlg(QWidget* parent) : TFormBasis<QDialog>(parent) {
    setObjectName(QStringLiteral("ManuelleBlockungDlg"));
    setWindowTitle(QStringLiteral("Kursblockung"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    ToolBar1 = new QToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    // All buttons do not fit one row at the designed width: narrow buttons, and the
    // take-over and check buttons in a second bar, beside the first where there is room
    // and below it otherwise (WerkzeugleistenAnordnen).
    ToolBar2 = new QToolBar(this);
    ToolBar2->setObjectName(QStringLiteral("ToolBar2"));
    // Both bars are fixed in place, with small button padding and no spacing or margins, so that
    // more buttons fit in a row.
    for (QToolBar* leiste : {ToolBar1, ToolBar2}) {
        leiste->setMovable(false);
        leiste->setStyleSheet(QStringLiteral("QToolButton { padding: 1px 2px; }"));
        leiste->layout()->setSpacing(0);
        leiste->setContentsMargins(0, 0, 0, 0);
    }

    PanelFachwahl = new QWidget(this);
    PanelFachwahl->setObjectName(QStringLiteral("PanelFachwahl"));
    GroupFachwahl = new QGroupBox(QStringLiteral("Fachwahl"), PanelFachwahl);
    FachGrid = NeuesGrid(QStringLiteral("FachGrid"), GroupFachwahl);
    // One row, with no fixed rows or columns and no scroll bars; the height set below fits exactly
    // that row plus 6 pixels.
    FachGrid->SetRowCount(1);
    FachGrid->SetFixedRows(0);
    FachGrid->SetFixedCols(0);
    FachGrid->SetScrollBars(TScrollStyle::ssNone);
    Eng(new QVBoxLayout(GroupFachwahl))->addWidget(FachGrid);
    Eng(new QVBoxLayout(PanelFachwahl))->addWidget(GroupFachwahl);
    FachGrid->setFixedHeight(FachGrid->DefaultRowHeight() + 6);

    PanelKurse = new QWidget(this);
    PanelKurse->setObjectName(QStringLiteral("PanelKurse"));
    GroupKurse = new QGroupBox(QStringLiteral("Kurse"), PanelKurse);
    GridKurse = NeuesGrid(QStringLiteral("GridKurse"), GroupKurse);
    // Scrolls both ways: when height is short the course rows give way to the students.
    GridKurse->SetScrollBars(TScrollStyle::ssBoth);
    // The "<" button stands above ">" in a column beside the grid, and a stretch pushes both to
    // the top.
    BitBtn3 = KleinerKnopf(QStringLiteral("BitBtn3"), QStringLiteral(">"), GroupKurse);
    BitBtn4 = KleinerKnopf(QStringLiteral("BitBtn4"), QStringLiteral("<"), GroupKurse);
    auto* lk = Eng(new QHBoxLayout(GroupKurse));
    lk->addWidget(GridKurse, 1);
    auto* kk = new QVBoxLayout;
    kk->addWidget(BitBtn4);
    kk->addWidget(BitBtn3);
    kk->addStretch();
    lk->addLayout(kk);
    Eng(new QVBoxLayout(PanelKurse))->addWidget(GroupKurse);

    // Tab 0 holds the students by rails and tab 1 the students by courses; SchuelerGridAktuell
    // relies on this order.
    Notebook = new QTabWidget(this);
    Notebook->setObjectName(QStringLiteral("Notebook"));
    auto* seite0 = new QWidget;
    GroupScSchienen = new QGroupBox(QStringLiteral("Schüler in Schienen"), seite0);
    GridScSchienen = NeuesGrid(QStringLiteral("GridScSchienen"), GroupScSchienen);
    Eng(new QVBoxLayout(GroupScSchienen))->addWidget(GridScSchienen);
    auto* l0 = new QVBoxLayout(seite0);
    l0->setContentsMargins(0, 0, 0, 5);
    l0->addWidget(GroupScSchienen);
    auto* seite1 = new QWidget;
    GroupScKurse = new QGroupBox(QStringLiteral("Schüler in Kursen"), seite1);
    GridScKurse = NeuesGrid(QStringLiteral("GridScKurse"), GroupScKurse);
    Eng(new QVBoxLayout(GroupScKurse))->addWidget(GridScKurse);
    auto* l1 = new QVBoxLayout(seite1);
    l1->setContentsMargins(0, 0, 0, 5);
    l1->addWidget(GroupScKurse);
    Notebook->addTab(seite0, QStringLiteral("Schüler/Schienen"));
    Notebook->addTab(seite1, QStringLiteral("Schüler/Kurse"));

    PanelSchienen = new QWidget(this);
    PanelSchienen->setObjectName(QStringLiteral("PanelSchienen"));
    GroupSchienen = new QGroupBox(QStringLiteral("Schienen"), PanelSchienen);
    GroupSchienen->setObjectName(QStringLiteral("GroupSchienen"));
    // The first rail grid has 2 columns of 24 and 41 pixels, 21 rows and a fixed geometry inside
    // the group, with no layout. It serves as the template for every other rail grid.
    SchSchienenGrid1 = NeuesGrid(QStringLiteral("SchSchienenGrid1"), GroupSchienen);
    SchSchienenGrid1->SetScrollBars(TScrollStyle::ssVertical);
    SchSchienenGrid1->SetColCount(2);
    SchSchienenGrid1->SetRowCount(21);
    SchSchienenGrid1->SetColWidths(0, 24);
    SchSchienenGrid1->SetColWidths(1, 41);
    SchSchienenGrid1->setGeometry(8, 20, 92, 120);
    BitBtn1 = KleinerKnopf(QStringLiteral("BitBtn1"), QStringLiteral(">"), GroupSchienen);
    BitBtn2 = KleinerKnopf(QStringLiteral("BitBtn2"), QStringLiteral("<"), GroupSchienen);
    Eng(new QVBoxLayout(PanelSchienen))->addWidget(GroupSchienen);
    // The layout sizes the rail group after the window's own resize: lay the rails out again then.
    GroupSchienen->installEventFilter(this);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // As the layout's menu bar it sits above the tool bars and outside the content margins.
    layout->setMenuBar(MainMenu1);
    // WerkzeugleistenAnordnen switches the direction of this box; stretch 1 gives ToolBar2 the
    // remaining width when the bars stand side by side.
    m_leisten = new QBoxLayout(QBoxLayout::TopToBottom);
    m_leisten->setSpacing(0);
    m_leisten->addWidget(ToolBar1);
    m_leisten->addWidget(ToolBar2, 1);
    layout->addLayout(m_leisten);
    auto* unten = new QWidget;
    unten->setObjectName(QStringLiteral("PanelUnten"));
    auto* lu = new QVBoxLayout(unten);
    lu->setContentsMargins(0, 0, 0, 0);
    lu->setSpacing(0);
    lu->addWidget(PanelFachwahl);
    // The user may give the courses or the students more room; the students never fall
    // below five rows (minimum heights set with the display).
    TeilerSchueler = new QSplitter(Qt::Vertical, this);
    TeilerSchueler->setObjectName(QStringLiteral("TeilerSchueler"));
    // Neither part can be dragged down to nothing, and extra height goes to the student pages
    // only.
    TeilerSchueler->setChildrenCollapsible(false);
    TeilerSchueler->setHandleWidth(4);
    TeilerSchueler->addWidget(PanelKurse);
    TeilerSchueler->addWidget(Notebook);
    TeilerSchueler->setStretchFactor(0, 0);
    TeilerSchueler->setStretchFactor(1, 1);
    lu->addWidget(TeilerSchueler, 1);
    lu->addWidget(PanelSchienen);
    // The scroll area resizes its content to fit and scrolls only when the window is lower than
    // the content needs.
    BereichUnten = new QScrollArea(this);
    BereichUnten->setObjectName(QStringLiteral("BereichUnten"));
    BereichUnten->setFrameShape(QFrame::NoFrame);
    BereichUnten->setFocusPolicy(Qt::NoFocus);
    BereichUnten->setWidgetResizable(true);
    BereichUnten->setWidget(unten);
    layout->addWidget(BereichUnten, 1);

    MenuAufbauen();

    // Each arrow scrolls its rails or courses by one step in its direction.
    connect(BitBtn1, &QPushButton::clicked, this, [this] { SchienenScrollen(1); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { SchienenScrollen(-1); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { KurseScrollen(1); });
    connect(BitBtn4, &QPushButton::clicked, this, [this] { KurseScrollen(-1); });
    // After the first drag by the user, TeilerAufteilen no longer sets the sizes.
    connect(TeilerSchueler, &QSplitter::splitterMoved, this, [this] { m_teilerVonHand = true; });
    connect(Notebook, &QTabWidget::currentChanged, this, [this] { SeiteGewechselt(); });

    GridKurse->OnMouseDown = [this](Qt::MouseButton b, Qt::KeyboardModifiers, int x, int y) {
        KurseMausDruck(b, x, y);
    };
    GridKurse->OnClick = [this] { KurseKlick(); };
    GridKurse->OnKeyPress = [this](QChar& taste) { KurseTaste(taste); };
    // Drags over the course grid are accepted only from the grid itself, and a drop there does
    // nothing.
    GridKurse->OnDragOver = [this](QObject* quelle, int, int, TDragState) { return quelle == GridKurse; };
    GridKurse->OnDragDrop = [](QObject*, int, int) {};
    for (TSeGrid* grid : {GridScSchienen, GridScKurse}) {
        grid->OnClick = [this, grid] { SchuelerKlick(grid); };
    }
    // A right click opens the allocation menu at the click point, mapped from viewport coordinates
    // to screen coordinates.
    for (TSeGrid* grid : {FachGrid, GridScSchienen, GridScKurse}) {
        grid->OnMouseDown = [this, grid](Qt::MouseButton b, Qt::KeyboardModifiers, int x, int y) {
            if (b == Qt::RightButton)
                ZuteilungsMenuOeffnen(grid->viewport()->mapToGlobal(QPoint(x, y)));
        };
    }

    FormularEinrichten(640, 900);
    GridStilSetzen(FachGrid);
}

// Clears the global rail grid pointers so that none points into the destroyed window, and clears
// the window pointer only when it still refers to this window.
TManuelleBlockungDlg::~TManuelleBlockungDlg() {
    for (int s = 1; s <= MaxBlockSchienen; ++s)
        SchienenGrids[s] = nullptr;
    if (ManuelleBlockungDlg == this)
        ManuelleBlockungDlg = nullptr;
}

int TManuelleBlockungDlg::Sk(int wert) const {
    // Scales a size designed for 96 PPI: at 144 PPI, 20 becomes 30. Integer division truncates, so
    // 7 at 120 PPI gives 8.
    return wert * CurrentPPI() / 96;
}

QAction* TManuelleBlockungDlg::Aktion(const QString& name) const {
    // Searches all descendants by object name, and returns null when none matches.
    return findChild<QAction*>(name);
}

void TManuelleBlockungDlg::SchienenGridsErzeugen() {
    // Hiding the template first hides every copy, since each copy takes over its visibility. Tab
    // order then follows the rail numbers.
    SchSchienenGrid1->hide();
    SchienenGrids[1] = SchSchienenGrid1;
    SchienenGridVerbinden(SchSchienenGrid1, 1);
    QWidget* vorher = SchSchienenGrid1;
    for (int s = 2; s <= MaxBlockSchienen; ++s) {
        TSeGrid* grid = NeuesGrid(QStringLiteral("SchSchienenGrid%1").arg(s), GroupSchienen);
        grid->SetScrollBars(SchSchienenGrid1->ScrollBars());
        grid->SetColCount(SchSchienenGrid1->ColCount());
        grid->SetRowCount(SchSchienenGrid1->RowCount());
        grid->SetFixedCols(SchSchienenGrid1->FixedCols());
        grid->SetFixedRows(SchSchienenGrid1->FixedRows());
        grid->SetDefaultRowHeight(SchSchienenGrid1->DefaultRowHeight());
        for (int c = 0; c < 2; ++c)
            grid->SetColWidths(c, SchSchienenGrid1->ColWidths(c));
        grid->SetColor(SchSchienenGrid1->Color());
        grid->SetFixedColor(SchSchienenGrid1->FixedColor());
        grid->SetOptions(SchSchienenGrid1->Options());
        grid->SetDrawingStyle(SchSchienenGrid1->DrawingStyle());
        grid->setFont(SchSchienenGrid1->font());
        grid->setGeometry(SchSchienenGrid1->geometry());
        grid->setVisible(SchSchienenGrid1->isVisible());
        SchienenGrids[s] = grid;
        SchienenGridVerbinden(grid, s);
        setTabOrder(vorher, grid);
        vorher = grid;
    }
}

void TManuelleBlockungDlg::SchienenGridVerbinden(TSeGrid* grid, int s) {
    // Each rail grid's lambdas capture its rail number s. Drags are accepted from any source, and
    // the drop passes the source on to SchieneAblegen.
    grid->OnClick = [this, s] { SchieneKlick(s); };
    grid->OnMouseDown = [this, s](Qt::MouseButton b, Qt::KeyboardModifiers, int x, int y) {
        SchieneMausDruck(s, b, x, y);
    };
    grid->OnDragOver = [](QObject*, int, int, TDragState) { return true; };
    grid->OnDragDrop = [this, s](QObject* quelle, int, int) { SchieneAblegen(s, quelle); };
}

int TManuelleBlockungDlg::AktuelleKursspalte() const {
    const int c = GridKurse->Col();
    // Returns 0 when there is no engine, when the column lies outside 1..AnzBlockKurse, or when
    // its header cell is empty.
    if (!Blockung || c < 1 || c > Blockung->AnzBlockKurse || GridKurse->Cells(c, 0).isEmpty())
        return 0;
    return c;
}

TSeGrid* TManuelleBlockungDlg::SchuelerGridAktuell() const {
    // Page 1 gives the course grid; any other index gives the rail grid.
    return Notebook->currentIndex() == 1 ? GridScKurse : GridScSchienen;
}

void TManuelleBlockungDlg::resizeEvent(QResizeEvent* event) {
    // Tool bars come first because one row or two changes the height left below them; the splitter
    // and widths follow the rail height.
    TFormBasis<QDialog>::resizeEvent(event);
    WerkzeugleistenAnordnen();
    // Tool bars in one row or two change the room left for the rails.
    SchienenGridHoeheSetzen();
    TeilerAufteilen();
    BreitenAnpassen();
}

// The courses get their nine rows and scroll bar as far as the students keep their minimum.
void TManuelleBlockungDlg::TeilerAufteilen() {
    if (m_teilerVonHand)
        return;
    // Before the splitter has a size, gesamt is 0 or less and nothing is set.
    const int gesamt = TeilerSchueler->height() - TeilerSchueler->handleWidth();
    if (gesamt <= 0)
        return;
    // Panel overhead outside the grid, plus the frames, nine rows with grid lines and a scroll
    // bar. For example, panel 200 with grid 150, frame 1, rows of 18+1 and scroll bar 16 gives
    // 50+2+171+16 = 239.
    const int voll = PanelKurse->height() - GridKurse->height() + 2 * GridKurse->frameWidth() +
                     9 * (GridKurse->DefaultRowHeight() + GridKurse->GridLineWidth()) +
                     style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // With gesamt 400 and a notebook minimum of 200 this gives min(239, 200) = 200. The panel's
    // own minimum still wins over the students' minimum.
    const int kurse =
        std::max(PanelKurse->minimumSizeHint().height(), std::min(voll, gesamt - Notebook->minimumSizeHint().height()));
    TeilerSchueler->setSizes({kurse, gesamt - kurse});
}

void TManuelleBlockungDlg::WerkzeugleistenAnordnen() {
    // The bars stand side by side when their combined preferred widths fit the window width. The
    // direction is changed only when it differs, which avoids needless relayouts.
    const bool nebeneinander = ToolBar1->sizeHint().width() + ToolBar2->sizeHint().width() <= width();
    const auto richtung = nebeneinander ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
    if (m_leisten->direction() != richtung)
        m_leisten->setDirection(richtung);
}

bool TManuelleBlockungDlg::eventFilter(QObject* watched, QEvent* event) {
    // Other events, and this one too, still pass on to the base class.
    if (watched == GroupSchienen && event->type() == QEvent::Resize)
        BreitenAnpassen();
    return TFormBasis<QDialog>::eventFilter(watched, event);
}

// ---- entry ------------------------------------------------------------------------------

namespace {

// When einlesen returns false the window is never shown, but cleanup still runs.
void BlockungStarten(const std::function<bool()>& einlesen) {
    QWidget* haupt = QApplication::activeWindow();
    auto fenster = std::make_unique<TManuelleBlockungDlg>(haupt);
    ManuelleBlockungDlg = fenster.get();
    TInfoBox* wartebox = nullptr;
    bool cursor = false;
    // Runs on both the normal and the exception path: it restores the cursor only when it is still
    // overridden, frees the engine memory, clears the global pointer and destroys the window.
    const auto aufraeumen = [&] {
        WarteboxSchliessen(wartebox);
        if (cursor)
            QApplication::restoreOverrideCursor();
        cursor = false;
        BlockungSpeicherFreigeben();
        ManuelleBlockungDlg = nullptr;
        fenster.reset();
    };
    try {
        WarteboxZeigen(wartebox, QStringLiteral("Bitte warten..."));
        BlockungSpeicherAnlegen();
        QApplication::setOverrideCursor(Qt::WaitCursor);
        cursor = true;
        if (einlesen()) {
            EinstellungenLesen();
            tBlockungEinstellungen e;
            // Copies the year group's display settings into the engine; a nonzero check setting
            // becomes true.
            e.BlockungAnzeigeSchienen = JahrgangEinstellungen.BlockungAnzeigeSchienen;
            e.BlockungAnzeigeKurseProSchiene = JahrgangEinstellungen.BlockungAnzeigeKurseProSchiene;
            e.BlockungPruefenAufteilung = JahrgangEinstellungen.BlockungPruefenAufteilung != 0;
            BlockungEinstellungenUebernehmen(e);
            // The engine calls this during long calculations, so that the window keeps processing
            // events.
            Blockung->NachrichtenVerarbeiten = [] { QCoreApplication::processEvents(); };
            FaecherOhneKursPruefen();
            fenster->BlockungAnzeigeInitialisieren();
            SchienenbereichSetzen();
            FachzahlenBerechnen();
            BlockungNeuBerechnen();
            fenster->BlockungAnzeigeAktualisieren(0);
            BlockungZwischenspeichern();
            // The cursor and the wait box are restored before the modal run, so the user works
            // with a normal cursor.
            QApplication::restoreOverrideCursor();
            cursor = false;
            WarteboxSchliessen(wartebox);
            FensterAusfuehren(*fenster);
        }
    } catch (...) {
        aufraeumen();
        // The exception passes on to the caller after cleanup.
        throw;
    }
    aufraeumen();
}

} // namespace

void KursblockungStarten() {
    BlockungStarten([] { return BlockungDatenEinlesen(); });
}

void KursblockungStarten(const tBlockungJahrgang& aJahrgang) {
    // aJahrgang is captured by reference, which is valid because BlockungStarten uses it only
    // within this call.
    BlockungStarten([&] { return BlockungDatenEinlesen(aJahrgang); });
}
