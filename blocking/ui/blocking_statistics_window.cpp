/*
 * Builds the "Fachwahl-Statistik" dialog: four pages in a stacked widget, switched by a tab bar
 * below them, each filled from the statistics functions FachwahlUebersicht, Fachwahlliste,
 * Kursliste and SchuelerOhneKurse. BlockungStatistikZeigen creates the form and fills the combo
 * boxes with signals blocked. It then fills every page once, selects the requested page and runs
 * the window. After that, a change in a combo box refills only its own page through the connected
 * lambdas. The combo boxes must be filled before any page, because each page reads its current
 * combo index to choose what to show.
 */
#include "blocking/ui/blocking_statistics_window.h"

#include "blocking/blocking_statistics.h"
#include "blocking/engine_lookups.h"
#include "foundation/files/suite_helpers.h"
#include "foundation/ui/layout_helpers.h"
#include "foundation/ui/modal_exec.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/ok_cancel_row.h"
#include "foundation/ui/se_grid.h"
#include "foundation/view/display_settings.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The least number of columns for the grid of students without courses; SchuelerOhneKurseAnzeigen
// widens it when a row of the table is longer.
constexpr int kSpaltenOhneKurse = 17;

// Every statistics grid gets the shared style, one fixed header row, no fixed column and light
// grid lines.
TSeGrid* Grid(const QString& name, QWidget* parent) {
    auto* g = new TSeGrid(parent);
    g->setObjectName(name);
    GridStilSetzen(g);
    g->SetFixedCols(0);
    g->SetFixedRows(1);
    g->SetGitterHell(true);
    return g;
}

// A named value label that shows 0 until its page is filled.
QLabel* Zahl(const QString& name, QWidget* parent) {
    auto* l = new QLabel(QStringLiteral("0"), parent);
    l->setObjectName(name);
    return l;
}

// Empties the grid and writes the table; one empty row stays when it has no body rows.
void TabelleZeigen(TSeGrid* grid, const tStatistikTabelle& t, int spalten) {
    // Clearing first keeps no cells from an earlier, longer table; rows past the table's end up to
    // the row count stay empty.
    grid->ClearCells();
    grid->SetColCount(spalten);
    // At least two rows, so a fixed header row always has a body row under it: a table holding
    // only its header (size 1) gives two rows with the second empty, and an empty table gives two
    // empty rows.
    grid->SetRowCount(std::max<int>(int(t.size()), 2));
    grid->Initialisieren();
    for (int r = 0; r < t.size(); ++r) {
        for (int c = 0; c < t[r].size(); ++c)
            grid->SetCells(c, r, t[r][c]);
    }
}

} // namespace

// Pages must be added to Notebook in the same order as the tabs further down, because the tab
// index is passed directly as the page index.
TFormStatistik::TFormStatistik(QWidget* parent) : TFormBasis<QDialog>(parent) {
    setObjectName(QStringLiteral("FormStatistik"));
    setWindowTitle(QStringLiteral("Fachwahl-Statistik"));

    Notebook = new QStackedWidget(this);
    Notebook->setObjectName(QStringLiteral("Notebook"));

    // Page 0: the overview.
    GroupUebersicht = new QGroupBox(QStringLiteral("Fachwahlen im Überblick"));
    GridFachwahlGes = Grid(QStringLiteral("GridFachwahlGes"), GroupUebersicht);
    (new QVBoxLayout(GroupUebersicht))->addWidget(GridFachwahlGes);
    Notebook->addWidget(GroupUebersicht);

    // Pages 1 and 2: a list of students with its counts.
    auto seiteListe = [this](const QString& titel, QComboBox*& combo, TSeGrid*& grid, QLabel*& schueler,
                             QLabel*& maennlich, QLabel*& weiblich, const QString& name) {
        // The lambda sets the members passed by reference and builds object names from name:
        // "Fach" gives ComboFach, LabelFachSchueler and the grid name GridFachlisten.
        auto* seite = new QWidget;
        combo = new QComboBox(seite);
        combo->setObjectName(QStringLiteral("Combo") + name);
        grid = Grid(QStringLiteral("Grid") + name + QStringLiteral("listen"), seite);
        schueler = Zahl(QStringLiteral("Label") + name + QStringLiteral("Schueler"), seite);
        maennlich = Zahl(QStringLiteral("Label") + name + QStringLiteral("Maennlich"), seite);
        weiblich = Zahl(QStringLiteral("Label") + name + QStringLiteral("Weiblich"), seite);
        auto* kopf = new QHBoxLayout;
        kopf->addWidget(new QLabel(titel, seite));
        kopf->addWidget(combo, 1);
        auto* zahlen = new QGridLayout;
        zahlen->addWidget(new QLabel(QStringLiteral("Schüler:"), seite), 0, 0);
        zahlen->addWidget(schueler, 0, 1);
        zahlen->addWidget(new QLabel(QStringLiteral("männlich:"), seite), 1, 0);
        zahlen->addWidget(maennlich, 1, 1);
        zahlen->addWidget(new QLabel(QStringLiteral("weiblich:"), seite), 2, 0);
        zahlen->addWidget(weiblich, 2, 1);
        zahlen->setColumnStretch(2, 1);
        auto* l = new QVBoxLayout(seite);
        l->addLayout(kopf);
        l->addWidget(grid, 1);
        l->addLayout(zahlen);
        Notebook->addWidget(seite);
    };
    seiteListe(QStringLiteral("Fach:"), ComboFach, GridFachwahllisten, LabelFachSchueler, LabelFachMaennlich,
               LabelFachWeiblich, QStringLiteral("Fach"));
    // The lambda named this grid GridFachlisten; it gets its member's name here, while the course
    // page's name GridKurslisten already matches.
    GridFachwahllisten->setObjectName(QStringLiteral("GridFachwahllisten"));
    seiteListe(QStringLiteral("Kurs:"), ComboKurs, GridKurslisten, LabelKursSchueler, LabelKursMaennlich,
               LabelKursWeiblich, QStringLiteral("Kurs"));

    // Page 3: students without courses.
    auto* seite3 = new QWidget;
    ComboOhneKurse = new QComboBox(seite3);
    ComboOhneKurse->setObjectName(QStringLiteral("ComboOhneKurse"));
    SchuelerGrid = Grid(QStringLiteral("SchuelerGrid"), seite3);
    auto* kopf3 = new QHBoxLayout;
    kopf3->addWidget(new QLabel(QStringLiteral("Fach:"), seite3));
    kopf3->addWidget(ComboOhneKurse, 1);
    auto* l3 = new QVBoxLayout(seite3);
    l3->addLayout(kopf3);
    l3->addWidget(SchuelerGrid, 1);
    Notebook->addWidget(seite3);

    // The four captions stand in page order 0..3.
    TabSet = new QTabBar(this);
    TabSet->setObjectName(QStringLiteral("TabSet"));
    TabSet->setShape(QTabBar::RoundedSouth);
    for (const char* text : {"Fachwahlen im Überblick", "Fachwahllisten", "Kurslisten", "Schüler ohne Kurse"})
        TabSet->addTab(QString::fromUtf8(text));

    // Help is appended to the same row as OK and Cancel.
    const TOkAbbrechenZeile fuss = OkAbbrechenZeile(this, {.OkName = QStringLiteral("ButtonOK"), .OkAnnehmen = true});
    ButtonOK = fuss.Ok;
    ButtonAbbrechen = fuss.Abbrechen;
    ButtonHilfe = BenannterKnopf(QStringLiteral("Hilfe"), QStringLiteral("ButtonHilfe"), this);
    fuss.Zeile->addWidget(ButtonHilfe);
    // The tab set has its own row under the pages: beside the buttons its captions were cut.
    TabSet->setElideMode(Qt::ElideNone);
    TabSet->setExpanding(false);

    // Zero spacing keeps the tab bar directly under the pages; only the button row is set off by 6
    // pixels.
    auto* haupt = new QVBoxLayout(this);
    haupt->setSpacing(0);
    haupt->addWidget(Notebook, 1);
    haupt->addWidget(TabSet);
    haupt->addSpacing(6);
    haupt->addLayout(fuss.Zeile);

    // Tab index i shows page i.
    connect(TabSet, &QTabBar::currentChanged, Notebook, &QStackedWidget::setCurrentIndex);
    // Each combo box refills only its own page.
    connect(ComboFach, &QComboBox::currentIndexChanged, this, [this] { FachwahllisteAnzeigen(); });
    connect(ComboKurs, &QComboBox::currentIndexChanged, this, [this] { KurslisteAnzeigen(); });
    connect(ComboOhneKurse, &QComboBox::currentIndexChanged, this, [this] { SchuelerOhneKurseAnzeigen(); });
    connect(ButtonHilfe, &QPushButton::clicked, this, [this] { HandbuchOeffnen(this, 0, QString()); });

    FormularEinrichten(480, 560);
}

// Without the signal blockers, clearing and refilling would fire currentIndexChanged and recompute
// pages for passing indices; the caller fills every page afterwards. ComboOhneKurse gets "alle"
// first, so that its entry i is subject i, while in ComboFach entry i is subject i + 1.
void TFormStatistik::KomboboxenFuellen(int seite, const QString& kurs) {
    const QSignalBlocker b1(ComboFach), b2(ComboKurs), b3(ComboOhneKurse);
    ComboFach->clear();
    ComboKurs->clear();
    ComboOhneKurse->clear();
    ComboOhneKurse->addItem(QStringLiteral("alle"));
    for (int f = 1; f <= Blockung->AnzBlockFaecher; ++f) {
        ComboFach->addItem(FachKurzform(f));
        ComboOhneKurse->addItem(FachKurzform(f));
    }
    for (int k = 1; k <= Blockung->AnzBlockKurse; ++k)
        ComboKurs->addItem(KursKurzform(k));
    ComboFach->setCurrentIndex(ComboFach->count() > 0 ? 0 : -1);
    ComboOhneKurse->setCurrentIndex(0);
    int k = 0;
    // findText returns -1 when the course is missing, and max turns that into the first course;
    // for every other page k stays 0.
    if (seite == 2)
        k = std::max(ComboKurs->findText(kurs, Qt::MatchExactly | Qt::MatchCaseSensitive), 0);
    ComboKurs->setCurrentIndex(ComboKurs->count() > 0 ? k : -1);
}

// Four columns; body rows 1 and 2 are drawn in red and blue across all four.
void TFormStatistik::FachwahlUebersichtAnzeigen() {
    const tStatistikTabelle t = FachwahlUebersicht();
    TabelleZeigen(GridFachwahlGes, t, 4);
    for (int c = 0; c < 4; ++c) {
        GridFachwahlGes->SetTFarbe(c, 1, clRed);
        GridFachwahlGes->SetTFarbe(c, 2, clBlue);
    }
    // "Kursstärke" and the hour sum are wider than a default column.
    SpaltenbreitenAnpassen(GridFachwahlGes);
}

void TFormStatistik::FachwahllisteAnzeigen() {
    // Combo entry i is subject i + 1: the short forms stand in table order.
    const tSchuelerliste liste = Fachwahlliste(ComboFach->currentIndex() + 1);
    TabelleZeigen(GridFachwahllisten, liste.Zeilen, 3);
    LabelFachSchueler->setText(QString::number(liste.Schueler));
    LabelFachMaennlich->setText(QString::number(liste.Maennlich));
    LabelFachWeiblich->setText(QString::number(liste.Weiblich));
}

void TFormStatistik::KurslisteAnzeigen() {
    // Combo entry i is course i + 1, just as with the subjects.
    const tSchuelerliste liste = Kursliste(ComboKurs->currentIndex() + 1);
    TabelleZeigen(GridKurslisten, liste.Zeilen, 3);
    LabelKursSchueler->setText(QString::number(liste.Schueler));
    LabelKursMaennlich->setText(QString::number(liste.Maennlich));
    LabelKursWeiblich->setText(QString::number(liste.Weiblich));
}

void TFormStatistik::SchuelerOhneKurseAnzeigen() {
    // Entry 0 is "alle"; entry i is subject i.
    const tStatistikTabelle t = SchuelerOhneKurse(std::max(ComboOhneKurse->currentIndex(), 0));
    int spalten = kSpaltenOhneKurse;
    // A student with all 15 choices open needs one column more than the grid's 17.
    for (const QStringList& zeile : t)
        spalten = std::max<int>(spalten, int(zeile.size()));
    TabelleZeigen(SchuelerGrid, t, spalten);
}

// The page is clamped to 0..3: 5 gives 3 and -1 gives 0. Notebook is set as well, because the tab
// bar signals only on an actual change.
void TFormStatistik::SeiteWaehlen(int seite) {
    TabSet->setCurrentIndex(std::clamp(seite, 0, 3));
    Notebook->setCurrentIndex(TabSet->currentIndex());
}

// Combo boxes first, then all four pages, and the page choice last, so the window opens already
// filled on the requested page.
void BlockungStatistikZeigen(int seite, const QString& kurs) {
    TFormStatistik form;
    form.KomboboxenFuellen(seite, kurs);
    form.FachwahlUebersichtAnzeigen();
    form.FachwahllisteAnzeigen();
    form.KurslisteAnzeigen();
    form.SchuelerOhneKurseAnzeigen();
    form.SeiteWaehlen(seite);
    FensterAusfuehren(form);
}
