/*
 * Builds the student timetables window and shows one student at a time: a navigation bar with
 * search, a header with name and hour counts, the weekly plan grid with day columns and lesson
 * rows, and the student's course grid. Vorbereiten must run before the window is shown; it loads
 * copies and plan, adds the track entries to the context menu and shows the first student. Every
 * redraw ends in PlanAnzeigen and KurseAnzeigen. These rebuild both grids from Daten for
 * AktSchueler, the chosen view (course, teacher or room) and the clicked course.
 * SchuelerPlaeneAufrufen runs these steps for the main window.
 */
#include "courseapp/ui/student_timetable_window.h"

#include "courseapp/core/year_group_globals.h"
#include "foundation/core/dialogs.h"
#include "foundation/files/mem_ini.h"
#include "foundation/ui/layout_helpers.h"
#include "foundation/ui/modal_exec.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/se_grid.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr TColor Rot = 0x0000FF;
// Day headers for plan columns 1..PlanTage, indexed by column minus one.
const char* const Tage[] = {"Mo", "Di", "Mi", "Do", "Fr"};

QLabel* Wert(QWidget* parent, const QString& name) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setMinimumWidth(30);
    return l;
}

} // namespace

TFormSchuelerPlan::TFormSchuelerPlan(QWidget* parent) : TFormBasis<QDialog>(parent) {
    setObjectName(QStringLiteral("FormSchuelerPlan"));
    setWindowTitle(QStringLiteral("Schülerverwaltung - Pläne"));
    auto* layout = new QVBoxLayout(this);
    // The window has no outer margins. The menu bar goes in through setMenuBar, so it sits above
    // every row of the layout.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    layout->setMenuBar(MainMenu1);

    auto* leiste = new QWidget(this);
    auto* knoepfe = new QHBoxLayout(leiste);
    knoepfe->setContentsMargins(2, 2, 2, 2);
    SpeedButtonErster =
        TextWerkzeugknopf(leiste, QStringLiteral("SpeedButtonErster"), QStringLiteral("Erster"), QStringLiteral("|<"));
    SpeedButtonZurueck =
        TextWerkzeugknopf(leiste, QStringLiteral("SpeedButtonZurueck"), QStringLiteral("Zurück"), QStringLiteral("<"));
    SpeedButtonVor =
        TextWerkzeugknopf(leiste, QStringLiteral("SpeedButtonVor"), QStringLiteral("Vor"), QStringLiteral(">"));
    SpeedButtonLetzter = TextWerkzeugknopf(leiste, QStringLiteral("SpeedButtonLetzter"), QStringLiteral("Letzter"),
                                           QStringLiteral(">|"));
    EditSuche = new QLineEdit(leiste);
    EditSuche->setObjectName(QStringLiteral("EditSuche"));
    EditSuche->setToolTip(QStringLiteral("Kurzform suchen"));
    EditSuche->setMaximumWidth(160);
    SpeedButtonSuche = TextWerkzeugknopf(leiste, QStringLiteral("SpeedButtonSuche"), QStringLiteral("Kurzform suchen"),
                                         QStringLiteral("Suchen"));
    for (QWidget* w : std::initializer_list<QWidget*>{SpeedButtonErster, SpeedButtonZurueck, SpeedButtonVor,
                                                      SpeedButtonLetzter, EditSuche, SpeedButtonSuche})
        knoepfe->addWidget(w);
    knoepfe->addStretch();
    layout->addWidget(leiste);
    layout->addWidget(KopfBauen());

    auto* mitte = new QHBoxLayout;
    mitte->addWidget(PlanGruppeBauen(), 3);
    mitte->addWidget(KursGruppeBauen(), 2);
    layout->addLayout(mitte, 1);

    auto* status = new QStatusBar(this);
    status->setObjectName(QStringLiteral("StatusBar1"));
    // Panel 0 shows "Datensatz n von m" and panel 2 the student's name. Panel 2 is added with
    // stretch 1, so it takes the remaining width of the status bar.
    for (int i = 0; i < 3; ++i) {
        auto* l = new QLabel(status);
        l->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        status->addWidget(l, i == 2 ? 1 : 0);
        StatusPanels.append(l);
    }
    StatusPanels[0]->setMinimumWidth(150);
    layout->addWidget(status);

    // Menus and popup are built only after the grids exist, because their commands read GridPlan.
    // The track entries are added later by Vorbereiten, after copies and plan are loaded.
    MenueBauen();
    PopupBauen();
    connect(SpeedButtonErster, &QToolButton::clicked, this, [this] { Gehen(1); });
    // Back and forward may pass 0 or AnzSchueler+1. Gehen ignores those values, so the first and
    // last students are ends and do not wrap around.
    connect(SpeedButtonZurueck, &QToolButton::clicked, this, [this] { Gehen(AktSchueler - 1); });
    connect(SpeedButtonVor, &QToolButton::clicked, this, [this] { Gehen(AktSchueler + 1); });
    connect(SpeedButtonLetzter, &QToolButton::clicked, this, [this] { Gehen(Daten.Schueler.AnzSchueler); });
    connect(SpeedButtonSuche, &QToolButton::clicked, this, [this] { Suchen(); });
    connect(EditSuche, &QLineEdit::returnPressed, this, [this] { Suchen(); });
    for (QRadioButton* r : {RadioButtonKurs, RadioButtonLehrer, RadioButtonRaum})
        connect(r, &QRadioButton::clicked, this, [this] { Anzeigen(); });
    // A click on either grid takes the text of the clicked cell as the chosen course; see Klick.
    GridPlan->OnClick = [this] { Klick(GridPlan); };
    GridKurs->OnClick = [this] { Klick(GridKurs); };
    // Only the right button opens the context menu, placed at the press position mapped from
    // viewport to screen coordinates. Its commands then act on the grid's current cell.
    GridPlan->OnMouseDown = [this](Qt::MouseButton knopf, Qt::KeyboardModifiers, int x, int y) {
        if (knopf == Qt::RightButton)
            PopupPlan->popup(GridPlan->viewport()->mapToGlobal(QPoint(x, y)));
    };

    FormularEinrichten(600, 900, 400, 600);
    GridStilSetzen(GridPlan);
    GridStilSetzen(GridKurs);
    for (TSeGrid* g : {GridPlan, GridKurs}) {
        // Row selection is switched off so that a single cell is current, which the cell commands
        // and Klick rely on.
        g->SetOptions(g->Options() & ~goRowSelect);
        g->SetGitterHell(true);
    }
}

TFormSchuelerPlan::~TFormSchuelerPlan() = default;

QWidget* TFormSchuelerPlan::KopfBauen() {
    auto* kopf = new QWidget(this);
    auto* l = new QGridLayout(kopf);
    LabelName = Wert(kopf, QStringLiteral("LabelName"));
    QFont fett = LabelName->font();
    fett.setBold(true);
    LabelName->setFont(fett);
    LabelTutor = Wert(kopf, QStringLiteral("LabelTutor"));
    LabelStundenGesamt = Wert(kopf, QStringLiteral("LabelStundenGesamt"));
    LabelStundenImPlan = Wert(kopf, QStringLiteral("LabelStundenImPlan"));
    LabelFreistunden = Wert(kopf, QStringLiteral("LabelFreistunden"));
    l->addWidget(LabelName, 0, 0);
    l->addWidget(LabelTutor, 1, 0);
    const std::pair<const char*, QLabel*> zahlen[] = {{"Stunden gesamt:", LabelStundenGesamt},
                                                      {"Stunden im Plan:", LabelStundenImPlan},
                                                      {"Freistunden:", LabelFreistunden}};
    int spalte = 1;
    for (const auto& [titel, wert] : zahlen) {
        // Titles and values alternate along row 0: title in column 1, value in column 2, and so on
        // up to column 6. Column 0 holds name and tutor and takes the stretch.
        l->addWidget(new QLabel(QString::fromUtf8(titel), kopf), 0, spalte++);
        l->addWidget(wert, 0, spalte++);
    }
    l->setColumnStretch(0, 1);
    return kopf;
}

QWidget* TFormSchuelerPlan::PlanGruppeBauen() {
    auto* gruppe = new QGroupBox(QStringLiteral("Stundenplan des Schülers"), this);
    gruppe->setObjectName(QStringLiteral("GroupBoxPlan"));
    auto* l = new QVBoxLayout(gruppe);
    GridPlan = new TSeGrid(gruppe);
    GridPlan->setObjectName(QStringLiteral("GridPlan"));
    // One fixed column holds the lesson labels, followed by one column per day. One fixed row
    // holds the day names, so cell (t, r) is day t, lesson r.
    GridPlan->SetColCount(PlanTage + 1);
    // All 21 lessons are visible: the designed 14 rows hid lessons that count.
    GridPlan->SetRowCount(PlanStunden + 1);
    GridPlan->SetFixedCols(1);
    GridPlan->SetFixedRows(1);
    GridPlan->SetColWidths(0, 32);
    for (int t = 1; t <= PlanTage; ++t) {
        GridPlan->SetColWidths(t, 90);
        GridPlan->SetCells(t, 0, QString::fromLatin1(Tage[t - 1]));
    }
    for (int r = 1; r <= PlanStunden; ++r)
        GridPlan->SetCells(0, r, PlanZeilenText(r));
    l->addWidget(GridPlan, 1);
    auto* unten = new QHBoxLayout;
    LabelDatum = Wert(gruppe, QStringLiteral("LabelDatum"));
    RadioButtonKurs = new QRadioButton(QStringLiteral("Kurs"), gruppe);
    RadioButtonLehrer = new QRadioButton(QStringLiteral("Lehrer"), gruppe);
    RadioButtonRaum = new QRadioButton(QStringLiteral("Raum"), gruppe);
    RadioButtonKurs->setObjectName(QStringLiteral("RadioButtonKurs"));
    RadioButtonLehrer->setObjectName(QStringLiteral("RadioButtonLehrer"));
    RadioButtonRaum->setObjectName(QStringLiteral("RadioButtonRaum"));
    RadioButtonKurs->setChecked(true);
    unten->addWidget(LabelDatum, 1);
    for (QRadioButton* r : {RadioButtonKurs, RadioButtonLehrer, RadioButtonRaum})
        unten->addWidget(r);
    l->addLayout(unten);
    return gruppe;
}

QWidget* TFormSchuelerPlan::KursGruppeBauen() {
    auto* gruppe = new QGroupBox(QStringLiteral("Kurse des Schülers"), this);
    gruppe->setObjectName(QStringLiteral("GroupBoxKurse"));
    auto* l = new QVBoxLayout(gruppe);
    GridKurs = new TSeGrid(gruppe);
    GridKurs->setObjectName(QStringLiteral("GridKurs"));
    GridKurs->SetColCount(4);
    GridKurs->SetRowCount(PlanSchuelerKurse + 1);
    GridKurs->SetFixedCols(1);
    GridKurs->SetFixedRows(1);
    GridKurs->SetColWidths(0, 40);
    GridKurs->SetColWidths(1, 80);
    GridKurs->SetColWidths(2, 50);
    GridKurs->SetColWidths(3, 70);
    // Header row of the course grid. Column 0 then labels each course slot "K 1", "K 2" and so on
    // up to PlanSchuelerKurse.
    const QStringList koepfe = {QString(), QStringLiteral("Kurs"), QStringLiteral("St."), QStringLiteral("Lehrer")};
    GridKurs->SetRows(0, koepfe);
    for (int r = 1; r <= PlanSchuelerKurse; ++r)
        GridKurs->SetCells(0, r, QStringLiteral("K ") + QString::number(r));
    l->addWidget(GridKurs, 1);
    return gruppe;
}

bool TFormSchuelerPlan::Vorbereiten() {
    // Clears the name panel and resets to the first student before loading, so every preparation
    // starts at the top of the list.
    StatusPanels[2]->clear();
    AktSchueler = 1;
    Daten.KopienLaden();
    // With no students, neither the plan nor the track entries are loaded, and
    // SchuelerPlaeneAufrufen returns without showing the window.
    if (Daten.Schueler.AnzSchueler == 0) {
        MessageDlg(QStringLiteral("Es sind noch keine Schüler eingegeben worden."), MessageKind::Error, mbOK);
        return false;
    }
    Daten.PlanLaden(*JahrgangIni);
    LabelDatum->setText(Daten.Stand);
    SchienenEintraegeBauen();
    SchuelerAnzeigen();
    return true;
}

void TFormSchuelerPlan::SchuelerAnzeigen() {
    // An index out of range does nothing and leaves the previous display in place. This covers an
    // empty list after Allgemein, where AktSchueler stays 1 while AnzSchueler is 0.
    if (AktSchueler < 1 || AktSchueler > Daten.Schueler.AnzSchueler)
        return;
    // Students are indexed from 1, matching AktSchueler.
    const tRecSeSchueler& s = (*Daten.Schueler.Schueler)[AktSchueler];
    StatusPanels[0]->setText(QStringLiteral("Datensatz %1 von %2").arg(AktSchueler).arg(Daten.Schueler.AnzSchueler));
    StatusPanels[2]->setText(Daten.Schueler.Name(AktSchueler));
    LabelName->setText(s.sNachname + QStringLiteral(", ") + s.sVorname);
    LabelTutor->clear();
    PlanAnzeigen();
    KurseAnzeigen();
}

void TFormSchuelerPlan::PlanAnzeigen() {
    // PlanWocheBilden does the computing; this method only copies its tables, indexed
    // [lesson][day] from 1, into the grid. Cells marked Doppelt get Rot as background, and cells
    // marked Gewaehlt get Rot as text colour. clNone clears both marks, so no colours carry over
    // from the previous student or course.
    const TPlanWoche w = PlanWocheBilden(Daten, AktSchueler, Anzeige(), GewaehlterKurs);
    for (int r = 1; r <= PlanStunden; ++r) {
        for (int t = 1; t <= PlanTage; ++t) {
            GridPlan->SetCells(t, r, w.Text[std::size_t(r)][std::size_t(t)]);
            GridPlan->SetFarbe(t, r, w.Doppelt[std::size_t(r)][std::size_t(t)] ? Rot : clNone);
            GridPlan->SetTFarbe(t, r, w.Gewaehlt[std::size_t(r)][std::size_t(t)] ? Rot : clNone);
        }
    }
    LabelFreistunden->setText(QString::number(w.Freistunden));
    LabelDatum->setText(Daten.Stand);
}

void TFormSchuelerPlan::KurseAnzeigen() {
    const TPlanKursListe l = PlanKurseBilden(Daten, AktSchueler);
    for (int r = 1; r <= PlanSchuelerKurse; ++r) {
        const TPlanKursZeile& z = l.Zeilen[std::size_t(r)];
        GridKurs->SetCells(1, r, z.Kurzform);
        GridKurs->SetCells(2, r, z.Stunden);
        GridKurs->SetCells(3, r, z.Leiter);
        for (int c = 1; c <= 3; ++c) {
            // Only the hours column is marked when a course has too many hours. All text colours
            // are reset on every redraw.
            GridKurs->SetFarbe(c, r, c == 2 && z.Zuviel ? Rot : clNone);
            GridKurs->SetTFarbe(c, r, clNone);
        }
    }
    LabelStundenGesamt->setText(QString::number(l.StundenGesamt));
    LabelStundenImPlan->setText(QString::number(l.StundenImPlan));
}

// The three radio buttons share a parent and are exclusive by default, so at most one is checked.
// Course is the fallback.
TPlanAnzeige TFormSchuelerPlan::Anzeige() const {
    if (RadioButtonLehrer->isChecked())
        return TPlanAnzeige::Lehrer;
    if (RadioButtonRaum->isChecked())
        return TPlanAnzeige::Raum;
    return TPlanAnzeige::Kurs;
}

void TFormSchuelerPlan::Anzeigen() {
    PlanAnzeigen();
    KurseAnzeigen();
}

void TFormSchuelerPlan::Gehen(int aSchueler) {
    // Refuses numbers out of range and the current student itself, so navigating past either end,
    // or onto the same student, causes no redraw.
    if (aSchueler < 1 || aSchueler > Daten.Schueler.AnzSchueler || aSchueler == AktSchueler)
        return;
    AktSchueler = aSchueler;
    SchuelerAnzeigen();
}

void TFormSchuelerPlan::Suchen() {
    const QString text = EditSuche->text();
    if (text.isEmpty())
        return;
    // A search without a hit keeps the current student but still redraws it.
    if (const int i = Daten.SchuelerSuchen(text); i > 0)
        AktSchueler = i;
    SchuelerAnzeigen();
}

void TFormSchuelerPlan::Klick(TSeGrid* aGrid) {
    // KursNummer maps the text of the clicked cell to a course number. That number is kept in
    // GewaehlterKurs, which PlanAnzeigen uses to mark the course's cells.
    GewaehlterKurs = Daten.KursNummer(aGrid->Cells(aGrid->Col(), aGrid->Row()));
    Anzeigen();
}

void SchuelerPlaeneAufrufen() {
    // The window lives on the stack for the modal run. If Vorbereiten refuses, the window is
    // destroyed without ever being shown.
    TFormSchuelerPlan fenster;
    if (!fenster.Vorbereiten())
        return;
    FensterAusfuehren(fenster);
}
