/*
 * Builds the "Schüler" child window of the exam planning and keeps its grid in line with the
 * shared Planung store. Aktualisieren first lets the subject combo follow a change of the plan's
 * current slot, then builds the filtered row list, sorts it by the global sort key and writes it
 * into the grid. Choosing a row copies its examinee, position and Zusatz into Planung's current
 * values. Nachher then refreshes this window and the planning windows. Header clicks change the
 * sort key, clicks in the "Gruppe" and "Zuhörer" columns open the groups dialog or step the
 * listener value, and presses on other cells start a drag that hands the row to the plan window's
 * SchuelerGezogen. Initialisieren sets up the columns, the remembered filter state and the grid
 * that the plan window takes as its drag source.
 */
#include "exams/ui/examinees_window.h"

#include "exams/exam_settings.h"
#include "exams/plan_lookups.h"
#include "exams/planning_memory.h"
#include "exams/ui/exam_groups_dialog.h"
#include "exams/ui/plan_grid_window.h"
#include "exams/ui/planning_window.h"
#include "foundation/ui/layout_helpers.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/se_grid.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The background of every cell in a row whose Zusatz is 1.
constexpr TColor SfZusatzFarbe = 0xFFFF00;
// The text colour of the "Fach" cell for rows that are already planned.
constexpr TColor SfVerplantText = 0x0000FF;

QCheckBox* SfSchalter(const QString& aName, const QString& aText, QWidget* aEltern) {
    auto* c = new QCheckBox(aText, aEltern);
    c->setObjectName(aName);
    return c;
}

} // namespace

TFormPpFensterSchueler::TFormPpFensterSchueler(QWidget* parent) : TFormPpKind(parent) {
    setObjectName(QStringLiteral("FormPpFensterSchueler"));
    setWindowTitle(QStringLiteral("Schüler"));

    CheckBoxStufe9 = SfSchalter(QStringLiteral("CheckBoxStufe9"), QStringLiteral("Stufe 9"), Inhalt);
    CheckBoxStufe10 = SfSchalter(QStringLiteral("CheckBoxStufe10"), QStringLiteral("Stufe 10"), Inhalt);
    CheckBoxUnverplant = SfSchalter(QStringLiteral("CheckBoxUnverplant"), QStringLiteral("nur unverplante"), Inhalt);
    CheckBoxFach = SfSchalter(QStringLiteral("CheckBoxFach"), QStringLiteral("Prüfung im Fach:"), Inhalt);
    ComboBoxFach = new QComboBox(Inhalt);
    ComboBoxFach->setObjectName(QStringLiteral("ComboBoxFach"));
    ComboBoxFach->setMaxVisibleItems(20);
    GridSchueler = new TSeGrid(Inhalt);
    GridSchueler->setObjectName(QStringLiteral("GridSchueler"));
    // Mouse tracking makes the viewport send moves without a button held, so MausBewegt can change
    // the cursor while the pointer only hovers.
    GridSchueler->viewport()->setMouseTracking(true);
    GridStilSetzen(GridSchueler);
    auto* anzahlTitel = new QLabel(QStringLiteral("Schülerzahl:"), Inhalt);
    LabelAnzahl = new QLabel(Inhalt);
    LabelAnzahl->setObjectName(QStringLiteral("LabelAnzahl"));
    ButtonGruppen = BenannterKnopf(QStringLiteral("Prüfungsgruppen ..."), QStringLiteral("ButtonGruppen"), Inhalt);

    auto* stufen = new QHBoxLayout;
    stufen->addWidget(CheckBoxStufe9);
    stufen->addWidget(CheckBoxStufe10);
    stufen->addWidget(CheckBoxUnverplant);
    stufen->addStretch();
    auto* fach = new QHBoxLayout;
    fach->addWidget(CheckBoxFach);
    fach->addWidget(ComboBoxFach);
    fach->addStretch();
    auto* unten = new QHBoxLayout;
    unten->addWidget(anzahlTitel);
    unten->addWidget(LabelAnzahl);
    unten->addStretch();
    unten->addWidget(ButtonGruppen);
    auto* layout = new QVBoxLayout(Inhalt);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    layout->addLayout(stufen);
    layout->addLayout(fach);
    layout->addWidget(GridSchueler, 1);
    layout->addLayout(unten);

    // Only what the user ticks or chooses refills; the window's own settings do not.
    for (QCheckBox* c : {CheckBoxStufe9, CheckBoxStufe10, CheckBoxUnverplant})
        connect(c, &QCheckBox::clicked, this, [this] { Aktualisieren(true); });
    connect(CheckBoxFach, &QCheckBox::clicked, this, [this](bool an) {
        // The tick is remembered in MerkAnzeigePp, so Initialisieren can restore it when the
        // window is set up again.
        MerkAnzeigePp.maLe.masP5 = an;
        Aktualisieren(true);
    });
    // activated fires only on a choice by the user. The setCurrentIndex calls in Initialisieren
    // and AktuellePruefungFolgen therefore do not cause a refill or change the remembered subject.
    connect(ComboBoxFach, &QComboBox::activated, this, [this] {
        MerkAnzeigePp.maLe.masFach = ComboBoxFach->currentText();
        Aktualisieren(true);
    });
    connect(ButtonGruppen, &QPushButton::clicked, this, [this] { VersuchGruppenFestlegen(); });
    GridSchueler->OnClick = [this] { Auswahl(); };
    GridSchueler->OnMouseDown = [this](Qt::MouseButton b, Qt::KeyboardModifiers, int X, int Y) { Maus(b, X, Y); };
    GridSchueler->OnMouseMove = [this](Qt::KeyboardModifiers, int X, int Y) { MausBewegt(X, Y); };

    ClientEinrichten(0);
}

void TFormPpFensterSchueler::VorgabePosition(int, tFormInitialWerte& Result) {
    PpKindVorgabe(Result, 455, 354, 1, 706);
}

void TFormPpFensterSchueler::Initialisieren() {
    const tPlanungSpeicher& p = *Planung;
    // Six columns: 0 to 3 hold name, subject, teacher and class, 4 is SpalteGruppe and 5 is
    // SpalteZuhoerer.
    GridSchueler->SetColCount(6);
    GridSchueler->SetFixedCols(0);
    GridSchueler->SetFixedRows(1);
    GridSchueler->SetRowCount(2);
    GridSchueler->SetRows(0, {QStringLiteral("Name"), QStringLiteral("Fach"), QStringLiteral("Lehrer"),
                              QStringLiteral("Klasse"), QStringLiteral("Gruppe"), QStringLiteral("Zuhörer")});
    GridSchueler->Initialisieren();

    // Each grade box is ticked only when the plan is for that grade, so another grade leaves both
    // unticked.
    CheckBoxStufe9->setChecked(p.PpKlassenstufe == 9);
    CheckBoxStufe10->setChecked(p.PpKlassenstufe == 10);
    CheckBoxFach->setChecked(MerkAnzeigePp.maLe.masP5);
    CheckBoxUnverplant->setChecked(true);

    ComboBoxFach->clear();
    // Subjects are numbered from 1 to PpAnzFaecher; the combo lists them in that order.
    for (int i = 1; i <= p.PpAnzFaecher; ++i)
        ComboBoxFach->addItem(p.PpFaecher[i].Kurzform.toString());
    const QString gemerkt = MerkAnzeigePp.maLe.masFach;
    const int i = ComboBoxFach->findText(gemerkt);
    // If the remembered subject is not listed, the first entry is chosen.
    ComboBoxFach->setCurrentIndex(i >= 0 ? i : 0);

    // With the remembered subject shown, the plan's current slot counts as seen, so
    // that the first refill does not replace the subject by that slot's.
    m_letzteLeiste = 0;
    m_letztePruefung = 0;
    if (!gemerkt.isEmpty() && ComboBoxFach->currentText() == gemerkt) {
        m_letzteLeiste = p.AktLeiste;
        m_letztePruefung = p.AktPruefung;
    }
    if (FormPruefungplanung && FormPruefungplanung->FormPpFensterPlan)
        FormPruefungplanung->FormPpFensterPlan->SchuelerQuelle = GridSchueler;
}

void TFormPpFensterSchueler::AktuellePruefungFolgen() {
    const tPlanungSpeicher& p = *Planung;
    const int a = p.AktLeiste;
    const int n = p.AktPruefung;
    // If the slot is unchanged, nothing happens: with bar 2 and slot 3 both times, a subject the
    // user chose in the meantime survives every refill. Only moving to another slot can change the
    // combo.
    if (a < 1 || n < 1 || (a == m_letzteLeiste && n == m_letztePruefung))
        return;
    // The new slot is recorded before the range check, so an out-of-range slot is not tried again
    // on the next refill.
    m_letzteLeiste = a;
    m_letztePruefung = n;
    if (a > MaxLeisten || n > MaxLeistenPruefungen)
        return;
    const QString fach = p.PpLeisten[a].Pruefung[n].Fach.toString();
    // An empty subject, or one that is not in the combo, leaves the choice as it is.
    const int i = fach.isEmpty() ? -1 : ComboBoxFach->findText(fach);
    if (i >= 0)
        ComboBoxFach->setCurrentIndex(i);
}

void TFormPpFensterSchueler::Aktualisieren(bool) {
    AktuellePruefungFolgen();
    TPpSchuelerFilter filter;
    filter.Stufe9 = CheckBoxStufe9->isChecked();
    filter.Stufe10 = CheckBoxStufe10->isChecked();
    filter.NurFach = CheckBoxFach->isChecked();
    filter.Fach = ComboBoxFach->currentText();
    filter.NurUnverplante = CheckBoxUnverplant->isChecked();
    m_liste = PpSchuelerZeilenBilden(filter);
    // PpSchuelerSortierung is the global key that header clicks set in Maus.
    PpSchuelerZeilenSortieren(m_liste.Zeilen, PpSchuelerSortierung);
    const int vorher = GridSchueler->RowCount();
    GridFuellen();
    // After a change in the row count, the grid's current row can hold another examination.
    // Auswahl then makes it current, but only while the grid has focus.
    if (GridSchueler->RowCount() != vorher)
        Auswahl();
    SpaltenbreitenAnpassen(GridSchueler);
    // With 12 rows shown out of 40, for example, the label reads "12 (gesamt: 40)".
    LabelAnzahl->setText(QString::number(m_liste.Zeilen.size()) + QStringLiteral(" (gesamt: ") +
                         QString::number(m_liste.Gesamt) + QLatin1Char(')'));
}

void TFormPpFensterSchueler::GridFuellen() {
    TSeGrid* g = GridSchueler;
    const std::vector<TPpSchuelerZeile>& zeilen = m_liste.Zeilen;
    // Rows that go lose their texts with them; the others are all written again.
    g->SetRowCount(std::max<int>(int(zeilen.size()), 1) + 1);
    g->Initialisieren();
    if (zeilen.empty())
        g->SetRows(1, QStringList(g->ColCount(), QString()));
    TPpFachlehrer fachlehrer;
    for (int i = 0; i < int(zeilen.size()); ++i) {
        const TPpSchuelerZeile& z = zeilen[std::size_t(i)];
        const TPpSchuelerTexte t = PpSchuelerZeileTexte(z, fachlehrer);
        const int r = i + 1;
        g->SetRows(r, {t.Name, t.Fach, t.Lehrer, t.Klasse, t.Gruppe, t.Zuhoerer});
        if (z.Zusatz == 1) {
            for (int c = 0; c < g->ColCount(); ++c)
                g->SetFarbe(c, r, SfZusatzFarbe);
        }
        if (z.Verplant)
            g->SetTFarbe(1, r, SfVerplantText);
    }
}

bool TFormPpFensterSchueler::IstAktiv() const {
    // The window counts as active only while the grid has the focus inside its top-level window.
    return window()->focusWidget() == GridSchueler;
}

const TPpSchuelerZeile* TFormPpFensterSchueler::Markiert() const {
    const int r = GridSchueler->Row();
    // Grid row r shows m_liste.Zeilen[r - 1]. The header row, and the blank row shown for an empty
    // list, give nullptr.
    if (r < 1 || r > int(m_liste.Zeilen.size()))
        return nullptr;
    return &m_liste.Zeilen[std::size_t(r - 1)];
}

void TFormPpFensterSchueler::Nachher() {
    Aktualisieren(true);
    PlanungsfensterAktualisieren();
}

void TFormPpFensterSchueler::Auswahl() {
    // Without focus, Auswahl does nothing, so a refill caused elsewhere does not change the plan's
    // current examinee.
    const TPpSchuelerZeile* z = IstAktiv() ? Markiert() : nullptr;
    if (!z)
        return;
    tPlanungSpeicher& p = *Planung;
    p.AktPruefling = z->Pruefling;
    p.AktPrFach = z->Position;
    p.AktZusatz = z->Zusatz;
    Nachher();
}

void TFormPpFensterSchueler::Maus(Qt::MouseButton aKnopf, int X, int Y) {
    int c = 0;
    int r = 0;
    GridSchueler->MouseToCell(X, Y, c, r);
    // A press on the header sorts with any mouse button.
    if (r == 0 && c >= 0 && c < GridSchueler->ColCount()) {
        // "Name" to "Gruppe" are keys 1 to 5; "Zuhörer" sorts by examinee again.
        PpSchuelerSortierung = c == SpalteZuhoerer ? 1 : c + 1;
        PlanungsfensterAktualisieren();
        return;
    }
    // Only a left press on a body row reaches the cell actions below.
    if (aKnopf != Qt::LeftButton || r < 1)
        return;
    if (c == SpalteGruppe) {
        VersuchGruppenFestlegen();
        return;
    }
    if (c == SpalteZuhoerer) {
        VersuchZuhoererEintragen();
        return;
    }
    // The drag carries the row pressed, whichever is current; an empty row carries none.
    if (r > int(m_liste.Zeilen.size()) || !FormPruefungplanung || !FormPruefungplanung->FormPpFensterPlan)
        return;
    // The row is copied because Auswahl calls Nachher, and Nachher rebuilds m_liste, which would
    // leave a pointer into it dangling.
    const TPpSchuelerZeile z = m_liste.Zeilen[std::size_t(r - 1)];
    FormPruefungplanung->FormPpFensterPlan->SchuelerGezogen = z;
    const tPlanungSpeicher& p = *Planung;
    // Auswahl runs only if the pressed row is not already the current examination, which avoids a
    // needless refill before the drag.
    if (z.Pruefling != p.AktPruefling || z.Position != p.AktPrFach || z.Zusatz != p.AktZusatz)
        Auswahl();
    // The drag does not start at once; it waits until the pointer has moved past the application's
    // start-drag distance.
    GridSchueler->BeginDrag(false, QApplication::startDragDistance());
}

void TFormPpFensterSchueler::MausBewegt(int X, int Y) {
    int c = 0;
    int r = 0;
    GridSchueler->MouseToCell(X, Y, c, r);
    // The row is not checked, so the hand cursor also shows over the headers of these two columns.
    if (c == SpalteGruppe || c == SpalteZuhoerer)
        GridSchueler->viewport()->setCursor(Qt::PointingHandCursor);
    else
        GridSchueler->viewport()->unsetCursor();
}

bool TFormPpFensterSchueler::VersuchGruppenFestlegen() {
    const tPlanungSpeicher& p = *Planung;
    QString fach;
    if (const TPpSchuelerZeile* z = Markiert()) {
        // The marked row comes first; if there is none and the slot is out of range, the dialog is
        // opened with an empty subject.
        fach = PruefungsfachText(z->Pruefling, z->Position);
    } else if (p.AktLeiste >= 1 && p.AktLeiste <= MaxLeisten && p.AktPruefung >= 1 &&
               p.AktPruefung <= MaxLeistenPruefungen) {
        fach = p.PpLeisten[p.AktLeiste].Pruefung[p.AktPruefung].Fach.toString();
    }
    // The group size from the settings is passed to the dialog; on cancel nothing is refreshed.
    if (!PruefungsgruppenFestlegen(fach, PpEinstellungen.einSchuelerProGruppe))
        return false;
    Nachher();
    return true;
}

bool TFormPpFensterSchueler::VersuchZuhoererEintragen() {
    const TPpSchuelerZeile* z = Markiert();
    if (!z)
        return false;
    // The reference points into the plan's examinee record, so the next value is stored there
    // directly and not in the row copy in m_liste.
    int& wert = Planung->PpPrueflinge[z->Pruefling].PrZuhoerer[z->Position];
    wert = PpZuhoererNaechster(wert);
    Nachher();
    return true;
}
