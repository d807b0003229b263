/*
 * Builds and fills the written and oral statistics pages for grade 9 (Blf) and grade 10
 * (Pruefung), each held in a tSchulportalStatistikSeite. The page builders create the controls and
 * wire them. Vorbereiten writes the fixed headers and colours once, and the Anzeigen methods
 * refill the value cells from Schulportal->Stufe(...) for the current subject, date and oral kind.
 * Choosing a subject, by the list or by the four step buttons, goes through FachWaehlen, which
 * stores it and refreshes the display. Hovering over or clicking a grid cell asks ZelleKlickbar
 * whether that cell has details, and a click then opens the matching list.
 */
#include "exams/portal_data.h"
#include "exams/portal_details.h"
#include "exams/portal_oral.h"
#include "exams/portal_subjects.h"
#include "exams/portal_written.h"
#include "exams/ui/list_display.h"
#include "exams/ui/portal_window.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/se_grid.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

// The written and oral statistics pages of both grades.

namespace {

// Row colours of the grade matrix: M for the m rows and W for the w rows. The small grids also use
// M on their columns 1 and 3.
constexpr TColor kStatistikFarbeM = 0xFFEBD9;
constexpr TColor kStatistikFarbeW = 0xCCFFFF;

// Creates a grid with one fixed header row and column, no scroll bars and no visible selection.
// Mouse tracking is set on the viewport as well, so OnMouseMove arrives without a pressed button;
// GridMausBewegt needs this to switch the cursor.
TSeGrid* StatistikGrid(QWidget* aEltern, const QString& aName, int aSpalten, int aZeilen, int aBreite) {
    auto* g = new TSeGrid(aEltern);
    g->setObjectName(aName);
    g->SetColCount(aSpalten);
    g->SetRowCount(aZeilen);
    g->SetFixedRows(1);
    g->SetFixedCols(1);
    g->SetDefaultColWidth(aBreite);
    g->SetScrollBars(TScrollStyle::ssNone);
    g->SetAuswahlZeigen(false);
    // The grids show all their cells and no more.
    g->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    g->setMouseTracking(true);
    g->viewport()->setMouseTracking(true);
    return g;
}

// Adds the new button to aGruppe, so only one radio of the group stays checked; aGewaehlt sets the
// starting choice.
QRadioButton* StatistikRadio(QWidget* aEltern, const char* aText, QButtonGroup* aGruppe, bool aGewaehlt) {
    auto* r = new QRadioButton(QString::fromUtf8(aText), aEltern);
    aGruppe->addButton(r);
    r->setChecked(aGewaehlt);
    return r;
}

// Object name of a statistics grid. For example, grade 10 with "SMatrix" gives
// "GridPruefungSMatrix" and grade 9 gives "GridBlfSMatrix"; any grade but 10 takes the Blf prefix.
QString StatistikName(const tSchulportalStatistikSeite& aSeite, const char* aTeil) {
    return QStringLiteral("Grid") + (aSeite.Stufe == 10 ? QStringLiteral("Pruefung") : QStringLiteral("Blf")) +
           QString::fromLatin1(aTeil);
}

} // namespace

// Written page of one grade: the subject list with first, previous, next and last buttons, the
// date choice and four grids. Every control is stored in aSeite, and StatistikVerbinden runs last
// because its connections need all of them to exist.
QWidget* TFormSchulportal::SchriftSeiteBauen(tSchulportalStatistikSeite& aSeite) {
    auto* seite = new QWidget;
    const bool zehn = aSeite.Stufe == 10;
    aSeite.ComboBoxFach = new QComboBox(seite);
    aSeite.ComboBoxFach->setObjectName(zehn ? QStringLiteral("ComboBoxPruefungFach")
                                            : QStringLiteral("ComboBoxBlfFach"));
    // The step buttons are narrow; the direction each one steps is given only in its tooltip.
    auto knopf = [seite](const char* aText, const char* aTipp) {
        auto* b = BenannterKnopf(QString::fromUtf8(aText), QString(), seite);
        b->setToolTip(QString::fromUtf8(aTipp));
        b->setMaximumWidth(36);
        return b;
    };
    aSeite.ButtonErstes = knopf("|<", "erstes Fach");
    aSeite.ButtonVoriges = knopf("<", "voriges Fach");
    aSeite.ButtonNaechstes = knopf(">", "nächstes Fach");
    aSeite.ButtonLetztes = knopf(">|", "letztes Fach");
    auto* termine = new QButtonGroup(seite);
    aSeite.RadioErst = StatistikRadio(seite, "Ersttermin", termine, true);
    aSeite.RadioNach = StatistikRadio(seite, "Nachtermin", termine, false);
    aSeite.RadioAlle = StatistikRadio(seite, "alle", termine, false);
    // Grade matrix of 8 columns by 13 rows. Column 0 holds the exam grade, column 1 m or w, and
    // columns 2 to 7 the year grades 1 to 6; rows 1 to 12 give two rows per exam grade. Both label
    // columns are fixed.
    aSeite.GridMatrix = StatistikGrid(seite, StatistikName(aSeite, "SMatrix"), 8, 13, 40);
    aSeite.GridMatrix->SetFixedCols(2);
    // Each of the three small grids is 4 by 4: a header row and a header column around 3 by 3
    // values.
    aSeite.GridTeilnehmer = StatistikGrid(seite, StatistikName(aSeite, "STeilnehmer"), 4, 4, 80);
    aSeite.GridJahresnoten = StatistikGrid(seite, StatistikName(aSeite, "SJahresnoten"), 4, 4, 80);
    aSeite.GridPruefungsnoten = StatistikGrid(seite, StatistikName(aSeite, "SPruefungsnoten"), 4, 4, 80);

    auto* oben = new QHBoxLayout;
    oben->addWidget(new QLabel(QStringLiteral("Fach:")));
    oben->addWidget(aSeite.ComboBoxFach);
    for (QPushButton* b : {aSeite.ButtonErstes, aSeite.ButtonVoriges, aSeite.ButtonNaechstes, aSeite.ButtonLetztes})
        oben->addWidget(b);
    oben->addSpacing(16);
    for (QRadioButton* r : {aSeite.RadioErst, aSeite.RadioNach, aSeite.RadioAlle})
        oben->addWidget(r);
    oben->addStretch();
    auto* rechts = new QVBoxLayout;
    const std::pair<const char*, TSeGrid*> kleine[3] = {{"Teilnehmerzahl", aSeite.GridTeilnehmer},
                                                        {"Durchschnitt Jahresnote", aSeite.GridJahresnoten},
                                                        {"Durchschnitt Prüfungsnote", aSeite.GridPruefungsnoten}};
    for (const auto& [titel, grid] : kleine) {
        rechts->addWidget(new QLabel(QString::fromUtf8(titel)));
        rechts->addWidget(grid);
    }
    rechts->addStretch();
    auto* mitte = new QHBoxLayout;
    auto* links = new QVBoxLayout;
    links->addWidget(aSeite.GridMatrix);
    links->addStretch();
    mitte->addLayout(links);
    mitte->addLayout(rechts);
    auto* layout = new QVBoxLayout(seite);
    layout->addLayout(oben);
    layout->addLayout(mitte, 1);
    StatistikVerbinden(aSeite);
    return seite;
}

// Oral page of one grade: a choice between the regular and the additional kind, and one grid of 5
// columns by 22 rows whose column 0 is widened for the subject names. The lambdas keep a reference
// to aSeite, so it must live as long as the form.
QWidget* TFormSchulportal::MuendlichSeiteBauen(tSchulportalStatistikSeite& aSeite) {
    auto* seite = new QWidget;
    const bool zehn = aSeite.Stufe == 10;
    auto* arten = new QButtonGroup(seite);
    aSeite.RadioRegulaer = StatistikRadio(seite, zehn ? "Prüfung" : "Leistungsnachweise", arten, true);
    aSeite.RadioZusatz = StatistikRadio(seite, zehn ? "Zusatzprüfung" : "zusätzliche Leistungsnachweise", arten, false);
    aSeite.GridM = StatistikGrid(seite, StatistikName(aSeite, "M"), 5, 22, 70);
    aSeite.GridM->SetColWidths(0, 280);
    auto* oben = new QHBoxLayout;
    oben->addWidget(aSeite.RadioRegulaer);
    oben->addWidget(aSeite.RadioZusatz);
    oben->addStretch();
    auto* layout = new QVBoxLayout(seite);
    layout->addLayout(oben);
    layout->addWidget(aSeite.GridM);
    layout->addStretch();
    // toggled fires both when a radio is checked and when it is unchecked, so watching RadioZusatz
    // alone redraws the grid for either choice of the pair.
    connect(aSeite.RadioZusatz, &QRadioButton::toggled, this, [this, &aSeite] { MuendlichAnzeigen(aSeite); });
    for (TSeGrid* g : {aSeite.GridM}) {
        g->OnMouseDown = [this, &aSeite, g](Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
            GridKlick(aSeite, g, x, y);
        };
        g->OnMouseMove = [this, &aSeite, g](Qt::KeyboardModifiers, int x, int y) { GridMausBewegt(aSeite, g, x, y); };
    }
    return seite;
}

// Wires one page's subject list, step buttons, date radios and grid mouse events to the shared
// handlers, each bound to aSeite.
void TFormSchulportal::StatistikVerbinden(tSchulportalStatistikSeite& aSeite) {
    // activated is emitted only on a user choice, so the setCurrentIndex call in FachWaehlen does
    // not fire it again.
    connect(aSeite.ComboBoxFach, QOverload<int>::of(&QComboBox::activated), this,
            [this, &aSeite](int i) { FachWaehlen(aSeite, i); });
    connect(aSeite.ButtonErstes, &QPushButton::clicked, this, [this, &aSeite] {
        // Each step button does nothing when it would not change the subject. With an empty list,
        // currentIndex is -1 and count - 1 is -1, so every button is skipped.
        if (aSeite.ComboBoxFach->currentIndex() != 0 && aSeite.ComboBoxFach->count() > 0)
            FachWaehlen(aSeite, 0);
    });
    connect(aSeite.ButtonVoriges, &QPushButton::clicked, this, [this, &aSeite] {
        if (aSeite.ComboBoxFach->currentIndex() >= 1)
            FachWaehlen(aSeite, aSeite.ComboBoxFach->currentIndex() - 1);
    });
    connect(aSeite.ButtonNaechstes, &QPushButton::clicked, this, [this, &aSeite] {
        if (aSeite.ComboBoxFach->currentIndex() < aSeite.ComboBoxFach->count() - 1)
            FachWaehlen(aSeite, aSeite.ComboBoxFach->currentIndex() + 1);
    });
    connect(aSeite.ButtonLetztes, &QPushButton::clicked, this, [this, &aSeite] {
        const int letztes = aSeite.ComboBoxFach->count() - 1;
        if (letztes >= 0 && aSeite.ComboBoxFach->currentIndex() != letztes)
            FachWaehlen(aSeite, letztes);
    });
    for (QRadioButton* r : {aSeite.RadioErst, aSeite.RadioNach, aSeite.RadioAlle}) {
        // One radio switch emits toggled twice, once for the button that goes off; only the button
        // that comes on redraws the matrix.
        connect(r, &QRadioButton::toggled, this, [this, &aSeite](bool an) {
            if (an)
                NotenMatrixAnzeigen(aSeite);
        });
    }
    // All four written grids share the click and hover handlers, and ZelleKlickbar tells them
    // apart by pointer.
    for (TSeGrid* g : {aSeite.GridMatrix, aSeite.GridTeilnehmer, aSeite.GridJahresnoten, aSeite.GridPruefungsnoten}) {
        g->OnMouseDown = [this, &aSeite, g](Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
            GridKlick(aSeite, g, x, y);
        };
        g->OnMouseMove = [this, &aSeite, g](Qt::KeyboardModifiers, int x, int y) { GridMausBewegt(aSeite, g, x, y); };
    }
}

// Writes the fixed headers and colours of both grades' grids. The Anzeigen methods fill only the
// value cells and leave row 0 as written here.
void TFormSchulportal::Vorbereiten() {
    for (tSchulportalStatistikSeite* s : {&Blf, &Pruefung}) {
        // NotenMatrixVorbereiten
        TSeGrid* m = s->GridMatrix;
        m->SetCells(0, 0, QStringLiteral("Noten"));
        for (int j = 1; j <= 6; ++j)
            m->SetCells(j + 1, 0, QStringLiteral("J. ") + QString::number(j));
        for (int p = 1; p <= 6; ++p) {
            // Exam grade p takes rows 2p-1 (m) and 2p (w), so p = 3 gives rows 5 and 6; year grade
            // j sits in column j+1.
            m->SetCells(0, 2 * p - 1, QStringLiteral("P. ") + QString::number(p));
            m->SetCells(1, 2 * p - 1, QStringLiteral("m"));
            m->SetCells(1, 2 * p, QStringLiteral("w"));
            for (int c = 2; c <= 7; ++c) {
                m->SetFarbe(c, 2 * p - 1, kStatistikFarbeM);
                m->SetFarbe(c, 2 * p, kStatistikFarbeW);
            }
        }
        // TeilnehmerGitterVorbereiten
        for (TSeGrid* g : {s->GridTeilnehmer, s->GridJahresnoten, s->GridPruefungsnoten}) {
            // Columns are the dates (Ersttermin, Nachtermin, Alle) and rows are the sexes, which
            // matches the c and r indices in TeilnehmerDurchschnitteAnzeigen.
            g->SetRows(0,
                       {QString(), QStringLiteral("Ersttermin"), QStringLiteral("Nachtermin"), QStringLiteral("Alle")});
            g->SetCols(0,
                       {QString(), QStringLiteral("männlich"), QStringLiteral("weiblich"), QStringLiteral("gesamt")});
            for (int r = 1; r <= 3; ++r) {
                g->SetFarbe(1, r, kStatistikFarbeM);
                g->SetFarbe(3, r, kStatistikFarbeM);
            }
        }
        // MuendlichGitterVorbereiten
        s->GridM->SetRows(0, {QStringLiteral("Prüfungsfach"), QStringLiteral("männl."), QStringLiteral("weibl."),
                              QStringLiteral("gesamt"), QStringLiteral("Anteil")});
    }
}

// Refills both subject lists from SchriftlicheFaecherListe and selects the first entry, or none
// (-1) when a list is empty. The result reports grade 10 only: an empty grade 9 list still returns
// true.
bool TFormSchulportal::FaecherFuellen() {
    for (tSchulportalStatistikSeite* s : {&Blf, &Pruefung}) {
        s->ComboBoxFach->clear();
        s->ComboBoxFach->addItems(SchriftlicheFaecherListe(s->Stufe));
        s->ComboBoxFach->setCurrentIndex(s->ComboBoxFach->count() > 0 ? 0 : -1);
    }
    return Pruefung.ComboBoxFach->count() > 0;
}

// Sets the combo box and the stored subject first, then redraws through AnzeigeAktualisieren.
// aIndex must name a valid item, which both activated and the guarded step buttons ensure.
void TFormSchulportal::FachWaehlen(tSchulportalStatistikSeite& aSeite, int aIndex) {
    aSeite.ComboBoxFach->setCurrentIndex(aIndex);
    SchriftlichesFachSetzen(aSeite.Stufe, aSeite.ComboBoxFach->itemText(aIndex));
    AnzeigeAktualisieren();
}

// Date code passed to the counts: 1 for Ersttermin, 2 for Nachtermin, 0 for all dates. The same 0
// stands for the all-dates column in TeilnehmerDurchschnitteAnzeigen.
int TFormSchulportal::Termin(const tSchulportalStatistikSeite& aSeite) const {
    return aSeite.RadioErst->isChecked() ? 1 : aSeite.RadioNach->isChecked() ? 2 : 0;
}

// Oral kind code: 2 for the additional kind, otherwise 1.
int TFormSchulportal::MuendlichArt(const tSchulportalStatistikSeite& aSeite) const {
    return aSeite.RadioZusatz->isChecked() ? 2 : 1;
}

// Fills the 6 by 6 counts for the current subject and date, male in the odd row and female in the
// even row of each exam grade. For example, exam grade 2, year grade 3, female lands in column 4,
// row 4. AktFach 0 means no subject and leaves the cells as they are.
void TFormSchulportal::NotenMatrixAnzeigen(tSchulportalStatistikSeite& aSeite) {
    const int fach = Schulportal->Stufe(aSeite.Stufe).AktFach;
    if (fach == 0)
        return;
    const tRecFachNotenSchr& noten = (*Schulportal->Stufe(aSeite.Stufe).NotenSchr)[fach];
    const int termin = Termin(aSeite);
    for (int p = 1; p <= 6; ++p) {
        for (int j = 1; j <= 6; ++j) {
            aSeite.GridMatrix->SetCells(j + 1, 2 * p - 1, QString::number(NotenAnzahl(noten, termin, 1, p, j)));
            aSeite.GridMatrix->SetCells(j + 1, 2 * p, QString::number(NotenAnzahl(noten, termin, 2, p, j)));
        }
    }
}

// Fills the 3 by 3 cells of the small grids. Row r gives the sex (1 male, 2 female, 3 total as
// index 0) and column c the date (1, 2, and 3 as index 0 for all dates), so cell (3,1) shows male
// pupils over all dates. Returns without change when no subject is chosen.
void TFormSchulportal::TeilnehmerDurchschnitteAnzeigen(tSchulportalStatistikSeite& aSeite) {
    const int fach = Schulportal->Stufe(aSeite.Stufe).AktFach;
    if (fach == 0)
        return;
    const tRecFachNotenSchr& noten = (*Schulportal->Stufe(aSeite.Stufe).NotenSchr)[fach];
    for (int r = 1; r <= 3; ++r) {
        const int geschlecht = r == 3 ? 0 : r;
        for (int c = 1; c <= 3; ++c) {
            const int termin = c == 3 ? 0 : c;
            aSeite.GridTeilnehmer->SetCells(c, r, QString::number(TeilnehmerAnzahl(noten, termin, geschlecht)));
            aSeite.GridJahresnoten->SetCells(c, r, DurchschnittText(noten.DurchschnittJ[geschlecht][termin]));
            aSeite.GridPruefungsnoten->SetCells(c, r, DurchschnittText(noten.DurchschnittP[geschlecht][termin]));
        }
    }
}

// Writes one grid row per oral row 1..MuendlichZeilen: the name, then the male, female and total
// counts for the chosen kind, then the share. MuendlicherAnteil gets the whole row array to
// compute that share.
void TFormSchulportal::MuendlichAnzeigen(tSchulportalStatistikSeite& aSeite) {
    const dArrFachPruefungM& zeilen = Schulportal->Stufe(aSeite.Stufe).PruefungM;
    const int art = MuendlichArt(aSeite);
    for (int z = 1; z <= MuendlichZeilen; ++z) {
        aSeite.GridM->SetRows(z, {zeilen[z].Name, QString::number(MuendlicheAnzahl(zeilen[z], art, 1)),
                                  QString::number(MuendlicheAnzahl(zeilen[z], art, 2)),
                                  QString::number(MuendlicheAnzahl(zeilen[z], art, 0)),
                                  AnteilText(MuendlicherAnteil(zeilen, z, art))});
    }
}

// The grid gives cells as column, row, while the checks take the row first. Any grid other than
// the matrix and the oral grid is treated as one of the three small grids, and all three get the
// same check.
bool TFormSchulportal::ZelleKlickbar(tSchulportalStatistikSeite& aSeite, TSeGrid* aGrid, int aCol, int aRow) {
    if (aGrid == aSeite.GridMatrix)
        return NotenMatrixKlickbar(aSeite.Stufe, aRow, aCol);
    if (aGrid == aSeite.GridM)
        return MuendlichKlickbar(aRow, aCol);
    return TeilnehmerKlickbar(aSeite.Stufe, aRow, aCol);
}

// c and r start at -1, so they hold a defined value whatever MouseToCell writes. The hand cursor
// marks the cells that a click would open, since GridKlick uses the same check.
void TFormSchulportal::GridMausBewegt(tSchulportalStatistikSeite& aSeite, TSeGrid* aGrid, int aX, int aY) {
    int c = -1;
    int r = -1;
    aGrid->MouseToCell(aX, aY, c, r);
    aGrid->viewport()->setCursor(ZelleKlickbar(aSeite, aGrid, c, r) ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

// Opens the detail list of a clickable cell, passing the page's current date or oral kind so the
// list matches what the cell shows. An empty title from the Details call shows nothing.
void TFormSchulportal::GridKlick(tSchulportalStatistikSeite& aSeite, TSeGrid* aGrid, int aX, int aY) {
    int c = -1;
    int r = -1;
    aGrid->MouseToCell(aX, aY, c, r);
    if (!ZelleKlickbar(aSeite, aGrid, c, r))
        return;
    QString titel;
    if (aGrid == aSeite.GridMatrix)
        titel = NotenMatrixDetails(aSeite.Stufe, r, c, Termin(aSeite));
    else if (aGrid == aSeite.GridM)
        titel = MuendlichDetails(aSeite.Stufe, r, c, MuendlichArt(aSeite));
    else
        titel = TeilnehmerDetails(aSeite.Stufe, r, c);
    if (!titel.isEmpty())
        ListeAnzeigen(titel, 2, Schulportal->Details);
}
