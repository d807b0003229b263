/*
 * Runs the course automatic dialog, whose three tabs show settings, rails with their allowed hour
 * kinds, and the best distributions found. The settings are held in Automatik->Einstellungen:
 * handlers write the user's edits there, and Aktualisieren copies the stored values back into the
 * widgets with signals blocked. Changes to splitting, rail selection or hour panels trigger
 * KurszahlenBerechnen and/or SchienenKursartenBerechnen, then a refresh. All three Start buttons
 * lead to StartKlick, which locks the inputs and calls Automatik->Lauf; Lauf reports back through
 * the Rueckmeldungen callbacks set in the constructor. KursautomatikStarten builds the dialog and
 * calls Einrichten; it then either applies a given distribution through OkKlick or shows the
 * dialog, and stores the settings afterwards.
 */
#include "blocking/ui/course_automatic_window.h"

#include "blocking/course_automatic_store.h"
#include "blocking/engine_lookups.h"
#include "foundation/files/suite_helpers.h"
#include "foundation/text/string_list.h"
#include "foundation/ui/choice_dialogs.h"
#include "foundation/ui/layout_helpers.h"
#include "foundation/ui/modal_exec.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/ok_cancel_row.h"
#include "foundation/ui/se_grid.h"
#include "foundation/ui/typed_fields.h"
#include "foundation/view/display_settings.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>

namespace {

constexpr int SchienenZeilen = 10;   // course rows of the rails grid
constexpr TColor FarbeGrau = clGray; // $808080
constexpr TColor FarbeStundenVorhanden = clYellow;

// The product is truncated toward zero; with a factor of 1.25, 40 becomes 50 and 8 becomes 10.
int Skaliert(int pixel) {
    return int(pixel * AnzeigeFaktor);
}

// Every grid made here gets exactly one fixed header row; the number of fixed columns is left to
// the caller.
TSeGrid* Grid(const QString& name, int spalten, int zeilen, int festeSpalten, QWidget* parent) {
    auto* g = new TSeGrid(parent);
    g->setObjectName(name);
    GridStilSetzen(g);
    g->SetColCount(spalten);
    g->SetRowCount(zeilen);
    g->SetFixedCols(festeSpalten);
    g->SetFixedRows(1);
    g->SetGitterHell(true);
    return g;
}

// A group "Automatiklauf" with the pass counter and a Start button.
QGroupBox* AutomatiklaufGruppe(QLabel*& durchlauf, QPushButton*& start, int nr, QWidget* parent) {
    auto* g = new QGroupBox(QStringLiteral("Automatiklauf"), parent);
    // nr keeps the object names of the three copies of this group (settings, rails and results
    // tab) apart.
    g->setObjectName(QStringLiteral("GroupAutomatiklauf%1").arg(nr));
    durchlauf = Benannt(new QLabel(g), QStringLiteral("LabelDurchlauf%1").arg(nr));
    durchlauf->setText(QStringLiteral("0"));
    start = BenannterKnopf(QStringLiteral("Start"), QStringLiteral("ButtonStart%1").arg(nr), g);
    auto* l = new QGridLayout(g);
    l->addWidget(new QLabel(QStringLiteral("Durchläufe:"), g), 0, 0);
    l->addWidget(durchlauf, 0, 1);
    l->addWidget(start, 0, 2);
    l->setColumnStretch(1, 1);
    return g;
}

void ZeileLabel(QGridLayout* l, int zeile, const QString& text, QWidget* wert, QWidget* parent) {
    l->addWidget(new QLabel(text, parent), zeile, 0);
    l->addWidget(wert, zeile, 1);
}

// Without automatic background filling, the palette's Window colour would not be painted under a
// label.
void Einfaerben(QWidget* w, TColor farbe) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, ZuQColor(farbe, w->palette()));
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

} // namespace

// The label shows the hour count h. h and n are kept so that a click can name which hour kind of
// which rail to toggle.
TStundenPanel::TStundenPanel(int h, int n, QWidget* parent) : QLabel(QString::number(h), parent), m_h(h), m_n(n) {
    setObjectName(QStringLiteral("PanelStunden%1%2").arg(h).arg(n));
    setAlignment(Qt::AlignCenter);
    setFrameShape(QFrame::Panel);
    setLineWidth(1);
    setToolTip(QStringLiteral("zulässige Kursarten (nach Stundenzahl)"));
}

void TStundenPanel::mousePressEvent(QMouseEvent* event) {
    // The base handler runs first, and OnClick fires only for the left button and only if a
    // handler is set.
    QLabel::mousePressEvent(event);
    if (event->button() == Qt::LeftButton && OnClick)
        OnClick(this);
}

TFormKursoptimierung::TFormKursoptimierung(QWidget* parent)
    : TFormBasis<QDialog>(parent), Automatik(std::make_unique<TKursautomatik>()) {
    setObjectName(QStringLiteral("FormKursoptimierung"));
    setWindowTitle(QStringLiteral("Kursautomatik"));

    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    // The pages are built before any connect below, because those builders create the widgets
    // (start buttons, fields, panels, grids) that are wired up here.
    PageControl->addTab(SeiteEinstellungen(), QStringLiteral("Einstellungen"));
    PageControl->addTab(SeiteSchienen(), QStringLiteral("Schienen"));
    PageControl->addTab(SeiteErgebnisse(), QStringLiteral("Ergebnisse"));

    // OK is not the default button, so Enter in a field does not close the dialog.
    const TOkAbbrechenZeile fuss = OkAbbrechenZeile(this, {.OkName = QStringLiteral("ButtonOK"), .OkVorgabe = false});
    ButtonOK = fuss.Ok;
    ButtonAbbrechen = fuss.Abbrechen;
    ButtonHilfe = BenannterKnopf(QStringLiteral("Hilfe"), QStringLiteral("ButtonHilfe"), this);
    fuss.Zeile->addWidget(ButtonHilfe);
    auto* haupt = new QVBoxLayout(this);
    haupt->addWidget(PageControl, 1);
    haupt->addLayout(fuss.Zeile);

    for (QPushButton* start : {ButtonStart1, ButtonStart2, ButtonStart3})
        connect(start, &QPushButton::clicked, this, [this] { StartKlick(); });
    connect(ButtonOK, &QPushButton::clicked, this, [this] { OkKlick(); });
    connect(ButtonHilfe, &QPushButton::clicked, this, [this] { HandbuchOeffnen(this, 0, QString()); });

    // Handlers act on the user's actions only; the displays set values with signals blocked.
    // A value the field refuses is not taken; Start and OK name it.
    connect(SpinDurchlaeufe, &QSpinBox::valueChanged, this, [this](int v) {
        if (SpinDurchlaeufe->WertFehler().isEmpty())
            Automatik->Einstellungen.Durchlaeufe = v;
    });
    connect(SpinFehlschueler, &QSpinBox::valueChanged, this, [this](int v) {
        if (SpinFehlschueler->WertFehler().isEmpty())
            Automatik->Einstellungen.FehlschuelerMax = v;
    });
    connect(CheckSchuelerMin, &QCheckBox::clicked, this,
            [this](bool an) { Automatik->Einstellungen.SchuelerMin = an; });
    // Splitting 2- or 4-hour courses changes the course counts, so both counts and rail course
    // kinds are recalculated before the refresh.
    auto teilung = [this](bool& schalter, bool an) {
        schalter = an;
        Automatik->KurszahlenBerechnen();
        Automatik->SchienenKursartenBerechnen();
        Aktualisieren();
    };
    connect(CheckKurse2, &QCheckBox::clicked, this,
            [this, teilung](bool an) { teilung(Automatik->Einstellungen.Kurse2Splitten, an); });
    connect(CheckKurse4, &QCheckBox::clicked, this,
            [this, teilung](bool an) { teilung(Automatik->Einstellungen.Kurse4Splitten, an); });
    connect(ButtonAuswaehlen, &QPushButton::clicked, this, [this] { KurseAuswaehlen(); });
    for (int n = 1; n <= MaxBlockSchienen; ++n) {
        // Rail numbers run from 1. PanelStunden is indexed by hour kind first, then rail.
        connect(CheckSchiene[n], &QCheckBox::clicked, this, [this, n](bool an) {
            Automatik->Einstellungen.SchieneGewaehlt[n] = an;
            Automatik->SchienenKursartenBerechnen();
            Aktualisieren();
        });
        for (int h = 1; h <= 6; ++h)
            PanelStunden[h][n]->OnClick = [this](TStundenPanel* p) { StundenPanelKlick(p); };
    }
    GridSchienen->OnMouseDown = [this](Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y) {
        // The clicked column and row are passed to Automatik, and only the rails view is redrawn.
        const TGridCoord zelle = GridSchienen->MouseCoord(X, Y);
        Automatik->KurszahlgrenzeKlick(zelle.X, zelle.Y);
        SchienenAnzeigen();
    };
    // A column of the top-ten grid is a distribution number, so clicking selects that distribution
    // for display.
    GridTop10->OnClick = [this] { VerteilungWaehlen(GridTop10->Col()); };

    Automatik->Rueckmeldungen.Fortschritt = [this](int durchlauf) {
        DurchlaufZeigen(durchlauf);
        // Lauf is called directly from StartKlick, so processing events here lets the window
        // repaint and take a Stop click while the run is still going.
        QCoreApplication::processEvents();
    };
    // A new best result updates the labels on the settings tab and sounds a beep.
    Automatik->Rueckmeldungen.NeuerBestwert = [this](int stunden, int fehlschueler) {
        LabelStundenzahl->setText(QString::number(stunden));
        LabelFehlschueler->setText(QString::number(fehlschueler));
        QApplication::beep();
    };
    Automatik->Rueckmeldungen.Top10Geaendert = [this] {
        Top10Anzeigen();
        QApplication::beep();
    };

    FormularEinrichten(600, 900);
}

TFormKursoptimierung::~TFormKursoptimierung() = default;

QWidget* TFormKursoptimierung::SeiteEinstellungen() {
    auto* seite = new QWidget;
    seite->setObjectName(QStringLiteral("TabEinstellungen"));

    // The pass-counter group of the settings tab also gets rows 1 and 2 for hours and missing
    // students. The cast holds because AutomatiklaufGruppe gives each group a QGridLayout.
    GroupAutomatiklauf1 = AutomatiklaufGruppe(LabelDurchlauf1, ButtonStart1, 1, seite);
    LabelStundenzahl = Benannt(new QLabel(GroupAutomatiklauf1), QStringLiteral("LabelStundenzahl"));
    LabelFehlschueler = Benannt(new QLabel(GroupAutomatiklauf1), QStringLiteral("LabelFehlschueler"));
    LabelStundenzahl->setText(QStringLiteral("0"));
    LabelFehlschueler->setText(QStringLiteral("0"));
    auto* lauf = static_cast<QGridLayout*>(GroupAutomatiklauf1->layout());
    ZeileLabel(lauf, 1, QStringLiteral("Stundenzahl:"), LabelStundenzahl, GroupAutomatiklauf1);
    ZeileLabel(lauf, 2, QStringLiteral("Fehlschüler:"), LabelFehlschueler, GroupAutomatiklauf1);

    GroupVoreinstellungen = new QGroupBox(QStringLiteral("Voreinstellungen"), seite);
    GroupVoreinstellungen->setObjectName(QStringLiteral("GroupVoreinstellungen"));
    // The pass limit has no upper bound of its own: every number the field can hold.
    SpinDurchlaeufe = Zahlfeld(GroupVoreinstellungen, QStringLiteral("SpinDurchlaeufe"),
                               TFeldGrenzen::Zahl(QStringLiteral("Durchläufe max."), 0, INT_MAX - 1));
    // One arrow step changes the pass limit by 1000.
    SpinDurchlaeufe->setSingleStep(1000);
    // The missing-student limit runs from 0 to the automatic's own FehlschuelerGrenze.
    SpinFehlschueler = Zahlfeld(
        GroupVoreinstellungen, QStringLiteral("SpinFehlschueler"),
        TFeldGrenzen::Zahl(QStringLiteral("Fehlschüler max."), 0, tKursautomatikEinstellungen::FehlschuelerGrenze));
    CheckSchuelerMin = new QCheckBox(QStringLiteral("Schülerzahl je Schiene minimieren"), GroupVoreinstellungen);
    CheckSchuelerMin->setObjectName(QStringLiteral("CheckSchuelerMin"));
    auto* vor = new QGridLayout(GroupVoreinstellungen);
    ZeileLabel(vor, 0, QStringLiteral("Durchläufe max.:"), SpinDurchlaeufe, GroupVoreinstellungen);
    ZeileLabel(vor, 1, QStringLiteral("Fehlschüler max.:"), SpinFehlschueler, GroupVoreinstellungen);
    vor->addWidget(CheckSchuelerMin, 2, 0, 1, 2);

    GroupKurse = new QGroupBox(QStringLiteral("Kurse"), seite);
    GroupKurse->setObjectName(QStringLiteral("GroupKurse"));
    LabelKurseGewaehlt = Benannt(new QLabel(GroupKurse), QStringLiteral("LabelKurseGewaehlt"));
    ButtonAuswaehlen = BenannterKnopf(QStringLiteral("Auswählen"), QStringLiteral("ButtonAuswaehlen"), GroupKurse);
    CheckKurse2 = new QCheckBox(QStringLiteral("2-stündige Kurse splitten"), GroupKurse);
    CheckKurse2->setObjectName(QStringLiteral("CheckKurse2"));
    CheckKurse4 = new QCheckBox(QStringLiteral("4-stündige Kurse splitten"), GroupKurse);
    CheckKurse4->setObjectName(QStringLiteral("CheckKurse4"));
    auto* kurse = new QGridLayout(GroupKurse);
    ZeileLabel(kurse, 0, QStringLiteral("Kurse gewählt:"), LabelKurseGewaehlt, GroupKurse);
    kurse->addWidget(ButtonAuswaehlen, 0, 2);
    kurse->addWidget(CheckKurse2, 1, 0, 1, 3);
    kurse->addWidget(CheckKurse4, 2, 0, 1, 3);

    auto* statistik = new QGroupBox(QStringLiteral("Statistik"), seite);
    statistik->setObjectName(QStringLiteral("GroupStatistik"));
    LabelKurseZuVerteilen = Benannt(new QLabel(statistik), QStringLiteral("LabelKurseZuVerteilen"));
    LabelGewaehlteSchienen = Benannt(new QLabel(statistik), QStringLiteral("LabelGewaehlteSchienen"));
    LabelKurszahlJeSchiene = Benannt(new QLabel(statistik), QStringLiteral("LabelKurszahlJeSchiene"));
    LabelKurseInSchienen = Benannt(new QLabel(statistik), QStringLiteral("LabelKurseInSchienen"));
    LabelSchuelerFaecher = Benannt(new QLabel(statistik), QStringLiteral("LabelSchuelerFaecher"));
    LabelSchuelerStunden = Benannt(new QLabel(statistik), QStringLiteral("LabelSchuelerStunden"));
    auto* stat = new QGridLayout(statistik);
    ZeileLabel(stat, 0, QStringLiteral("Kurse zu verteilen:"), LabelKurseZuVerteilen, statistik);
    ZeileLabel(stat, 1, QStringLiteral("gewählte Schienen:"), LabelGewaehlteSchienen, statistik);
    ZeileLabel(stat, 2, QStringLiteral("Kurszahl je Schiene:"), LabelKurszahlJeSchiene, statistik);
    ZeileLabel(stat, 3, QStringLiteral("Kurse in Schienen:"), LabelKurseInSchienen, statistik);
    stat->addWidget(LabelSchuelerFaecher, 4, 0, 1, 2);
    stat->addWidget(LabelSchuelerStunden, 5, 0, 1, 2);

    auto* l = new QGridLayout(seite);
    l->addWidget(GroupAutomatiklauf1, 0, 0);
    l->addWidget(GroupVoreinstellungen, 1, 0);
    l->addWidget(GroupKurse, 0, 1);
    l->addWidget(statistik, 1, 1);
    l->setRowStretch(2, 1);
    return seite;
}

QWidget* TFormKursoptimierung::SeiteSchienen() {
    auto* seite = new QWidget;
    seite->setObjectName(QStringLiteral("TabSchienen"));
    LabelStundenzahlGewaehlt = Benannt(new QLabel(seite), QStringLiteral("LabelStundenzahlGewaehlt"));
    LabelGesamtstundenzahl = Benannt(new QLabel(seite), QStringLiteral("LabelGesamtstundenzahl"));
    auto* kopf = new QGridLayout;
    ZeileLabel(kopf, 0, QStringLiteral("Stundenzahl gewählt:"), LabelStundenzahlGewaehlt, seite);
    ZeileLabel(kopf, 1, QStringLiteral("Gesamtstundenzahl:"), LabelGesamtstundenzahl, seite);
    kopf->addWidget(AutomatiklaufGruppe(LabelDurchlauf2, ButtonStart2, 2, seite), 0, 2, 2, 1);
    kopf->setColumnStretch(1, 1);

    // The rail panel: above each column of the rails grid its check box and its six
    // hour panels, placed by SchienenPanelAnordnen.
    PanelSchienen = new QWidget;
    // The rail panel has no layout; all its children are placed by SchienenPanelAnordnen, and the
    // scroll area scrolls it when it is larger than the tab.
    PanelSchienen->setObjectName(QStringLiteral("PanelSchienen"));
    for (int h = 1; h <= 6; ++h) {
        LabelKursart[h] = Benannt(new QLabel(PanelSchienen), QStringLiteral("LabelKursart%1").arg(h));
        LabelKursart[h]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    for (int n = 1; n <= MaxBlockSchienen; ++n) {
        CheckSchiene[n] = new QCheckBox(PanelSchienen);
        CheckSchiene[n]->setObjectName(QStringLiteral("CheckSchiene%1").arg(n));
        for (int h = 1; h <= 6; ++h)
            PanelStunden[h][n] = new TStundenPanel(h, n, PanelSchienen);
    }
    // Rail n sits in grid column n-1, with no fixed column; row 0 holds the rail names and rows
    // 1..SchienenZeilen hold the courses.
    GridSchienen = Grid(QStringLiteral("GridSchienen"), MaxBlockSchienen, SchienenZeilen + 1, 0, PanelSchienen);
    GridSchienen->SetScrollBars(TScrollStyle::ssNone);
    GridSchienen->SetAuswahlZeigen(false);
    for (int n = 1; n <= MaxBlockSchienen; ++n)
        GridSchienen->SetCells(n - 1, 0, QStringLiteral(" S%1").arg(n));
    auto* rollen = new QScrollArea(seite);
    rollen->setObjectName(QStringLiteral("ScrollSchienen"));
    rollen->setWidget(PanelSchienen);

    auto* l = new QVBoxLayout(seite);
    l->addLayout(kopf);
    l->addWidget(rollen, 1);
    return seite;
}

QWidget* TFormKursoptimierung::SeiteErgebnisse() {
    auto* seite = new QWidget;
    seite->setObjectName(QStringLiteral("TabErgebnisse"));

    auto* beste = new QGroupBox(QStringLiteral("Beste Verteilungen"), seite);
    beste->setObjectName(QStringLiteral("GroupBesteVerteilungen"));
    // Column c (1..MaxVerteilungen) holds stored distribution c, and rows 1 to 4 hold its four
    // values as filled by Top10Anzeigen; only rows 1 and 2 get a caption.
    GridTop10 = Grid(QStringLiteral("GridTop10"), MaxVerteilungen + 1, 5, 1, beste);
    GridTop10->SetScrollBars(TScrollStyle::ssNone);
    // A column is chosen, not a row.
    GridTop10->SetOptions(GridTop10->Options() & ~goRowSelect);
    GridTop10->SetColWidths(0, 80);
    for (int c = 1; c <= MaxVerteilungen; ++c)
        GridTop10->SetCells(c, 0, QString::number(c));
    GridTop10->SetCells(0, 1, QStringLiteral("Stunden"));
    GridTop10->SetCells(0, 2, QStringLiteral("Fehlschüler"));
    (new QVBoxLayout(beste))->addWidget(GridTop10);

    auto* aktuell = new QGroupBox(QStringLiteral("Aktuelle Verteilung"), seite);
    aktuell->setObjectName(QStringLiteral("GroupAktuelleVerteilung"));
    // Rail n is in column n, after the fixed column 0. Row 1 holds the rail's largest hour count,
    // and rows 2..16 hold its course slots 1..15.
    GridVerteilung = Grid(QStringLiteral("GridVerteilung"), MaxBlockSchienen + 1, 17, 1, aktuell);
    GridVerteilung->SetAuswahlZeigen(false);
    for (int n = 1; n <= MaxBlockSchienen; ++n)
        GridVerteilung->SetCells(n, 0, QStringLiteral(" S%1").arg(n));
    for (int r = 2; r <= 16; ++r)
        GridVerteilung->SetCells(0, r, QStringLiteral(" %1").arg(r - 1));
    (new QVBoxLayout(aktuell))->addWidget(GridVerteilung);

    auto* l = new QGridLayout(seite);
    l->addWidget(beste, 0, 0);
    l->addWidget(AutomatiklaufGruppe(LabelDurchlauf3, ButtonStart3, 3, seite), 0, 1);
    l->addWidget(aktuell, 1, 0, 1, 2);
    l->setRowStretch(1, 1);
    l->setColumnStretch(0, 1);
    return seite;
}

// Reads the stored settings and initializes the automatic, then sizes the grids to the courses of
// the global Blockung, which must exist; KursautomatikStarten checks this before calling.
void TFormKursoptimierung::Einrichten() {
    KursautomatikEinstellungenLesen(Automatik->Einstellungen);
    Automatik->Initialisieren();

    // Columns as wide as the widest course short form needs.
    int breitesteKurzform = 0;
    for (int k = 1; k <= Blockung->AnzBlockKurse; ++k)
        breitesteKurzform = std::max(breitesteKurzform, GridSchienen->fontMetrics().horizontalAdvance(KursKurzform(k)));
    // Example at factor 1: default width 64 and a widest short form of 70 pixels give 70 + 8 = 78.
    const int schienenBreite = std::max(GridSchienen->DefaultColWidth(), breitesteKurzform + Skaliert(8));
    GridSchienen->SetDefaultColWidth(schienenBreite);
    // A cell of the distribution grid reads like "3 Ma", so its width adds room for one digit and
    // a space to the short form.
    const int verteilungBreite =
        GridVerteilung->fontMetrics().horizontalAdvance(QStringLiteral("6 ")) + breitesteKurzform + Skaliert(8);
    for (int n = 1; n <= MaxBlockSchienen; ++n)
        GridVerteilung->SetColWidths(n, std::max(GridVerteilung->DefaultColWidth(), verteilungBreite));
    GridBreiteAnpassen(GridTop10, 0);
    // The top-ten grid keeps at least the width it was just fitted to when the layout shrinks.
    GridTop10->setMinimumWidth(GridTop10->width());
    SchienenPanelAnordnen();

    Aktualisieren();
    GridTop10->FocusCell(1, 1);
    Top10Anzeigen();
}

void TFormKursoptimierung::SchienenPanelAnordnen() {
    const int links = Skaliert(40);
    const int pruefHoehe = Skaliert(20);
    const int panelHoehe = Skaliert(16);
    const int abstand = Skaliert(2);
    // At factor 1 the grid starts at 20 + 6 * (16 + 2) + 2 = 130 pixels, below the check box row
    // and the six hour-panel rows.
    const int gridOben = pruefHoehe + 6 * (panelHoehe + abstand) + abstand;

    GridBreiteAnpassen(GridSchienen, 0);
    int hoehe = 0;
    // The client height is the sum of all row heights plus one grid line per row, so the grid
    // never needs to scroll.
    for (int r = 0; r < GridSchienen->RowCount(); ++r)
        hoehe += GridSchienen->RowHeights(r) + GridSchienen->GridLineWidth();
    GridSchienen->SetClientHeight(hoehe);
    GridSchienen->move(links, gridOben);
    GridSchienen->resize(GridSchienen->ClientWidth() + 2 * GridSchienen->frameWidth(),
                         GridSchienen->ClientHeight() + 2 * GridSchienen->frameWidth());

    // Placement starts at the grid's inner left edge, so each column's check box and panels line
    // up with that column.
    int x = GridSchienen->x() + GridSchienen->frameWidth();
    for (int n = 1; n <= MaxBlockSchienen; ++n) {
        const int breite = GridSchienen->ColWidths(n - 1);
        // The check box is centred over its column; if the column is narrower than the box, the
        // box starts at the column's left edge.
        CheckSchiene[n]->setGeometry(x + std::max(0, (breite - pruefHoehe) / 2), 0, pruefHoehe, pruefHoehe);
        for (int h = 1; h <= 6; ++h)
            PanelStunden[h][n]->setGeometry(x, pruefHoehe + abstand + (h - 1) * (panelHoehe + abstand), breite,
                                            panelHoehe);
        x += breite + GridSchienen->GridLineWidth();
    }
    for (int h = 1; h <= 6; ++h)
        LabelKursart[h]->setGeometry(0, pruefHoehe + abstand + (h - 1) * (panelHoehe + abstand), links - abstand,
                                     panelHoehe);
    // The panel is sized to hold the grid plus a small margin, which is what the scroll area
    // scrolls over.
    PanelSchienen->resize(GridSchienen->x() + GridSchienen->width() + abstand,
                          GridSchienen->y() + GridSchienen->height() + abstand);
}

void TFormKursoptimierung::Aktualisieren() {
    const tKursautomatikEinstellungen& e = Automatik->Einstellungen;
    {
        const QSignalBlocker b1(SpinDurchlaeufe);
        const QSignalBlocker b2(SpinFehlschueler);
        // A typed value still to be refused stays as typed, for Start and OK to name.
        if (SpinDurchlaeufe->WertFehler().isEmpty())
            SpinDurchlaeufe->setValue(std::max(0, e.Durchlaeufe));
        if (SpinFehlschueler->WertFehler().isEmpty())
            SpinFehlschueler->setValue(e.FehlschuelerMax);
    }
    CheckSchuelerMin->setChecked(e.SchuelerMin);
    CheckKurse2->setChecked(e.Kurse2Splitten);
    CheckKurse4->setChecked(e.Kurse4Splitten);
    LabelKurseGewaehlt->setText(
        QStringLiteral("%1 von %2").arg(Automatik->KurseGewaehltAnzahl).arg(Automatik->KurseVerteilbar));
    StatistikAnzeigen();
    SchienenAnzeigen();
    StartKnoepfeBeschriften();
}

void TFormKursoptimierung::StatistikAnzeigen() {
    const tKursautomatikStatistik s = Automatik->Statistik();
    LabelKurseZuVerteilen->setText(QString::number(s.KurseZuVerteilen));
    LabelGewaehlteSchienen->setText(QString::number(s.GewaehlteSchienen));
    LabelKurszahlJeSchiene->setText(s.KurszahlJeSchiene);
    LabelKurseInSchienen->setText(QString::number(s.KurseInSchienen));
    LabelSchuelerFaecher->setText(QString::number(s.FaecherSchueler) + QStringLiteral(" Schüler mit ") +
                                  QString::number(s.FaecherMax) + QStringLiteral(" Fächern"));
    LabelSchuelerStunden->setText(QString::number(s.StundenSchueler) + QStringLiteral(" Schüler mit ") +
                                  QString::number(s.StundenMax) + QStringLiteral(" Stunden"));
    LabelStundenzahlGewaehlt->setText(QString::number(s.StundenzahlGewaehlt));
    LabelGesamtstundenzahl->setText(QString::number(s.Gesamtstundenzahl));
    for (int h = 1; h <= 6; ++h)
        LabelKursart[h]->setText(Automatik->Kursartanzahl[h] > 0 ? QString::number(Automatik->Kursartanzahl[h])
                                                                 : QString());
}

void TFormKursoptimierung::SchienenAnzeigen() {
    const tKursautomatikEinstellungen& e = Automatik->Einstellungen;
    const int genutzt = Blockung->BlockungAnzeigeSchienen;
    for (int n = 1; n <= MaxBlockSchienen; ++n) {
        // Rails beyond the number in use hide their check box and panels, and their grid cells are
        // greyed.
        const bool inBetrieb = n <= genutzt;
        const bool gewaehlt = e.SchieneGewaehlt[n];
        CheckSchiene[n]->setVisible(inBetrieb);
        CheckSchiene[n]->setChecked(gewaehlt);
        for (int h = 1; h <= 6; ++h) {
            TStundenPanel* p = PanelStunden[h][n];
            const bool vorhanden = Automatik->SchieneHatStunden(n, h);
            const bool gebraucht = Automatik->StundenartGebraucht(n, h);
            // A panel shows if the rail has hours of that kind or needs that kind; it is raised
            // when needed. It is silver unless needed and allowed, then yellow if the hours are
            // present and window-coloured if not.
            p->setVisible(inBetrieb && (vorhanden || gebraucht));
            p->setFrameShadow(gebraucht ? QFrame::Raised : QFrame::Sunken);
            TColor farbe = clSilver;
            if (gebraucht && e.SchieneStunden[h][n])
                farbe = vorhanden ? FarbeStundenVorhanden : clWindow;
            Einfaerben(p, farbe);
        }

        const tVertSchiene& schiene = Blockung->VertSchienen[n];
        for (int r = 1; r <= SchienenZeilen; ++r) {
            GridSchienen->SetCells(n - 1, r, r <= schiene.vsKursanzahl ? KursKurzform(schiene.vsKurs[r]) : QString());
            // For a selected rail, rows beyond its course limit are greyed; with SchieneKursMax 6,
            // rows 7 to 10 turn grey.
            const bool grau = !inBetrieb || (gewaehlt && r > e.SchieneKursMax[n]);
            GridSchienen->SetFarbe(n - 1, r, grau ? FarbeGrau : clNone);
        }
    }
    GridSchienen->InvalidateGrid();
}

void TFormKursoptimierung::StundenPanelKlick(TStundenPanel* panel) {
    bool& zulaessig = Automatik->Einstellungen.SchieneStunden[panel->Stunden()][panel->Schiene()];
    // A click toggles whether that rail allows that hour kind, then the rail course kinds are
    // recalculated and everything is redisplayed.
    zulaessig = !zulaessig;
    Automatik->SchienenKursartenBerechnen();
    Aktualisieren();
}

void TFormKursoptimierung::KurseAuswaehlen() {
    QStringList gewaehlt;
    QStringList andere;
    Automatik->KursauswahlListen(gewaehlt, andere);
    TStringList quelle(andere);
    TStringList ziel(gewaehlt);
    // Only a confirmed dialog changes the selection, but the counts are recalculated and
    // redisplayed in either case.
    if (AuswahlDlgZeigen(quelle, ziel, QStringLiteral("Kurse auswählen")))
        Automatik->KursauswahlSetzen(ziel.Texte());
    Automatik->KurszahlenBerechnen();
    Automatik->SchienenKursartenBerechnen();
    Aktualisieren();
}

void TFormKursoptimierung::Top10Anzeigen() {
    const int anzahl = Blockung->AnzVerteilungen;
    for (int c = 1; c <= MaxVerteilungen; ++c) {
        const bool belegt = c <= anzahl;
        // The four rows show, in order, hours, missing students, largest student count and
        // overhang of distribution c; columns beyond AnzVerteilungen are blanked.
        const int werte[] = {VerteilungStunden[c], VerteilungFehlschueler[c], VerteilungSchuelerMax[c],
                             VerteilungUeberhang[c]};
        for (int r = 1; r <= 4; ++r)
            GridTop10->SetCells(c, r, belegt ? QString::number(werte[r - 1]) : QString());
    }
    // The current column is selected again, so the distribution grid follows the refreshed list.
    VerteilungWaehlen(GridTop10->Col());
}

void TFormKursoptimierung::VerteilungWaehlen(int spalte) {
    // A column beyond the stored distributions falls back to distribution 1.
    Automatik->AuswahlVerteilung = spalte <= Blockung->AnzVerteilungen ? spalte : 1;
    VerteilungAnzeigen();
}

void TFormKursoptimierung::VerteilungAnzeigen() {
    const int nr = Automatik->AuswahlVerteilung;
    // The index is clamped only for the array read; when nr is out of range or not yet stored,
    // every cell is blanked instead.
    const bool zeigen = nr >= 0 && nr <= MaxVerteilungen && Blockung->AnzVerteilungen >= nr;
    const tVerteilung& v = Blockung->Verteilungsspeicher[std::clamp(nr, 0, MaxVerteilungen)];
    for (int n = 1; n <= MaxBlockSchienen; ++n) {
        const tVertSchiene& schiene = v.Schienen[n];
        const bool anzeigen = zeigen && n <= Blockung->BlockungAnzeigeSchienen;
        int groesste = 0;
        // Row 1 shows the largest hour count among the rail's courses; courses of 3, 2 and 3 hours
        // give 3.
        for (int j = 1; j <= schiene.vsKursanzahl; ++j)
            groesste = std::max(groesste, schiene.vsStunden[j]);
        GridVerteilung->SetCells(n, 1, anzeigen ? QString::number(groesste) : QString());
        // Unselected rails keep a grey top cell even when it is blank.
        GridVerteilung->SetFarbe(n, 1, Automatik->Einstellungen.SchieneGewaehlt[n] ? clNone : FarbeGrau);
        for (int r = 2; r <= 16; ++r) {
            const int j = r - 1;
            QString text;
            if (anzeigen && j <= schiene.vsKursanzahl)
                text = QString::number(schiene.vsStunden[j]) + QLatin1Char(' ') + KursKurzform(schiene.vsKurs[j]);
            GridVerteilung->SetCells(n, r, text);
        }
    }
    // The view scrolls so that the first selected rail is the leftmost column, within the range of
    // rail columns.
    GridVerteilung->SetLeftCol(std::clamp(Automatik->ErsteGewaehlteSchiene, 1, MaxBlockSchienen));
    GridVerteilung->InvalidateGrid();
}

void TFormKursoptimierung::StartKnoepfeBeschriften() {
    // The caption reads Stop only while a run is active and no stop has been requested yet.
    const QString text =
        m_laufAktiv && !Automatik->KursautomatikStop ? QStringLiteral("Stop") : QStringLiteral("Start");
    for (QPushButton* b : {ButtonStart1, ButtonStart2, ButtonStart3})
        b->setText(text);
}

void TFormKursoptimierung::LaufSperren(bool gesperrt) {
    // Settings, course choice, rail panel and OK/Cancel are locked during a run; the start buttons
    // stay usable because they act as Stop.
    for (QWidget* w :
         std::initializer_list<QWidget*>{GroupVoreinstellungen, GroupKurse, PanelSchienen, ButtonOK, ButtonAbbrechen})
        w->setEnabled(!gesperrt);
}

void TFormKursoptimierung::DurchlaufZeigen(int durchlauf) {
    const QString text = QString::number(durchlauf);
    for (QLabel* l : {LabelDurchlauf1, LabelDurchlauf2, LabelDurchlauf3})
        l->setText(text);
}

void TFormKursoptimierung::StartKlick() {
    if (m_laufAktiv) {
        // The same button means Stop while a run goes on.
        if (Automatik->StopAnfordern())
            StartKnoepfeBeschriften();
        return;
    }
    // A run starts only if all settings fields hold accepted values and the automatic agrees to
    // prepare.
    if (!EingabenPruefen(GroupVoreinstellungen) || !Automatik->LaufVorbereiten())
        return;
    m_laufAktiv = true;
    // The destructor undoes the run state on every way out of this method, including an exception
    // from Lauf, so the dialog is never left locked.
    struct Freigeben {
        TFormKursoptimierung& f;
        ~Freigeben() {
            f.m_laufAktiv = false;
            f.Automatik->KursautomatikLaeuft = false;
            f.LaufSperren(false);
            f.StartKnoepfeBeschriften();
        }
    } freigeben{*this};
    Top10Anzeigen();
    // m_laufAktiv is already set, so this call captions the buttons Stop.
    StartKnoepfeBeschriften();
    LaufSperren(true);

    // The results tab (index 2) is shown and painted before the run begins, since Lauf returns
    // only when it ends.
    PageControl->setCurrentIndex(2);
    QCoreApplication::processEvents();
    DurchlaufZeigen(0);
    LabelStundenzahl->setText(QStringLiteral("0"));
    LabelFehlschueler->setText(QStringLiteral("0"));
    Automatik->Lauf();
}

void TFormKursoptimierung::OkKlick() {
    if (!EingabenPruefen(GroupVoreinstellungen))
        return;
    // The dialog closes only if the automatic accepts taking over the chosen distribution.
    if (Automatik->Uebernehmen())
        accept();
}

bool TFormKursoptimierung::SchliessenErlaubt() {
    return !m_laufAktiv;
}

// Cancel or Escape is refused while a run is active. Otherwise the starting distribution is loaded
// back before the dialog closes, so the run's results are dropped.
void TFormKursoptimierung::reject() {
    if (!SchliessenErlaubt())
        return;
    Automatik->AusgangsverteilungLaden();
    TFormBasis<QDialog>::reject();
}

void KursautomatikStarten(int n) {
    if (!Blockung || !KurseUeber6StundenPruefen())
        return;
    TFormKursoptimierung form;
    form.Einrichten();
    // With n greater than 0 the dialog is never shown: n % 100 picks the distribution (103 picks
    // 3) and OK is applied at once.
    if (n > 0) {
        form.Automatik->AuswahlVerteilung = n % 100;
        form.OkKlick();
    } else {
        FensterAusfuehren(form);
    }
    QCoreApplication::processEvents();
    // The settings are written back on every path, including after Cancel or a refused OK.
    KursautomatikEinstellungenSchreiben(form.Automatik->Einstellungen);
}
