/*
 * Presents the shared Planung memory as an editable grid and turns mouse actions on it into plan
 * changes. Aktualisieren recounts the warnings, sorts the bars, refills every cell and moves the
 * grid to the current bar. A click writes the clicked bar and slot back into Planung. Presses on
 * the date and room rows edit the bar, a left press on a filled slot row starts a drag, and a
 * right press opens the menu. Drops and menu commands call plan functions, and each change those
 * functions report refreshes all planning windows.
 */
#include "exams/ui/plan_grid_window.h"

#include "exams/bar_edits.h"
#include "exams/board_terms.h"
#include "exams/exam_settings.h"
#include "exams/plan_changes.h"
#include "exams/plan_checks.h"
#include "exams/plan_drops.h"
#include "exams/plan_lookups.h"
#include "exams/plan_texts.h"
#include "exams/plan_times.h"
#include "exams/planning_memory.h"
#include "exams/ui/planning_window.h"
#include "foundation/files/basic_data.h"
#include "foundation/ui/grid_rj.h"
#include "foundation/ui/layout_helpers.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/view/display_settings.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// These fill colours alternate between neighbouring examination groups within one bar.
constexpr TColor GruppeGelb = 0x00FFFF;
constexpr TColor GruppeZweit = 0x99E3E6;
constexpr TColor TextRot = 0x0000FF;
constexpr TColor TextSchwarz = 0x000000;

// Converts a 96-ppi figure into display pixels and rounds to the nearest pixel: 80 at a factor of
// 1.25 gives 100.
int Skaliert(int aWert) {
    return int(std::lround(aWert * AnzeigeFaktor));
}

} // namespace

TFormPpFensterPlan::TFormPpFensterPlan(QWidget* parent) : TFormPpKind(parent) {
    setObjectName(QStringLiteral("FormPpFensterPlan"));
    setWindowTitle(QStringLiteral("Gesamtübersicht"));
    SetSchliessArt(TSchliessArt::Minimieren);

    ButtonWarnungen = BenannterKnopf(QStringLiteral("0 Warnungen"), QStringLiteral("ButtonWarnungen"), Inhalt);
    GridPlan = new TGridRj(Inhalt);
    GridPlan->setObjectName(QStringLiteral("GridPlan"));
    auto* oben = new QHBoxLayout;
    oben->addWidget(ButtonWarnungen);
    oben->addStretch();
    auto* layout = new QVBoxLayout(Inhalt);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    layout->addLayout(oben);
    layout->addWidget(GridPlan, 1);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    // Each entry gets an object name and runs its command with this window as context, so the
    // connection ends when the window is destroyed.
    const auto eintrag = [this](const QString& aName, const QString& aText, auto aBefehl) {
        QAction* a = PopupMenu1->addAction(aText);
        a->setObjectName(aName);
        connect(a, &QAction::triggered, this, aBefehl);
        return a;
    };
    // The commands take the current bar and slot from Planung, which the last click set. They
    // refresh only when they report a change.
    MenuVorbereitungszeit =
        eintrag(QStringLiteral("PopupVorbereitungszeit"), QStringLiteral("Abweichende Vorbereitungszeit eintragen"),
                [this] { Nach(VorbereitungszeitEintragen(Planung->AktLeiste, Planung->AktPruefung)); });
    MenuBeginn = eintrag(QStringLiteral("PopupBeginn"), QStringLiteral("Beginn eintragen"),
                         [this] { Nach(BeginnEintragen(Planung->AktLeiste, Planung->AktPruefung)); });
    PopupMenu1->addSeparator();
    MenuPruefungAusplanen =
        eintrag(QStringLiteral("PopupPruefungAusplanen"), QStringLiteral("Aktuelle Prüfung ausplanen"),
                [this] { Ausplanen(TPlanAusplanen::Pruefung); });
    MenuGruppeAusplanen =
        eintrag(QStringLiteral("PopupGruppeAusplanen"), QStringLiteral("Aktuelle Prüfungsgruppe ausplanen"),
                [this] { Ausplanen(TPlanAusplanen::Gruppe); });
    MenuSchuelerAusplanen =
        eintrag(QStringLiteral("PopupSchuelerAusplanen"), QStringLiteral("Aktuellen Schüler ausplanen"),
                [this] { Ausplanen(TPlanAusplanen::Schueler); });
    MenuKommissionAusplanen =
        eintrag(QStringLiteral("PopupKommissionAusplanen"), QStringLiteral("Aktuelle Kommission ausplanen"),
                [this] { Ausplanen(TPlanAusplanen::Kommission); });

    connect(ButtonWarnungen, &QPushButton::clicked, this, [] { PlanPruefenAnzeigen(PlanModusListe); });
    GridPlan->OnMouseDown = [this](Qt::MouseButton b, Qt::KeyboardModifiers, int X, int Y) { Maus(b, X, Y); };
    GridPlan->OnClick = [this] { Auswahl(); };
    GridPlan->OnDragOver = [this](QObject*, int X, int Y, TDragState) { return DragUeber(X, Y); };
    GridPlan->OnDragDrop = [this](QObject* quelle, int X, int Y) { Ablegen(quelle, X, Y); };

    ClientEinrichten(0);
}

void TFormPpFensterPlan::VorgabePosition(int, tFormInitialWerte& Result) {
    // The default place at 96 ppi is 455 high and 704 wide, one pixel from the top and left, then
    // scaled by PpKindVorgabe.
    PpKindVorgabe(Result, 455, 704, 1, 1);
}

int TFormPpFensterPlan::LeisteVonSpalte(int aSpalte) {
    // Column c is bar c for columns 1 up to the number of bars in use. Column 0 and columns past
    // the bars give 0.
    return aSpalte >= 1 && aSpalte <= Planung->PpAnzLeisten ? aSpalte : 0;
}

int TFormPpFensterPlan::PruefungVonZeile(int aZeile) {
    // Slot rows start at 4 and come in threes, so row 10 gives (10-4)/3+1 = 3. Header rows and
    // rows at or past AnzZeilen give 0.
    return aZeile >= 4 && aZeile < AnzZeilen ? (aZeile - 4) / 3 + 1 : 0;
}

int TFormPpFensterPlan::ArtVonZeile(int aZeile) {
    // Row 11 gives (11-4)%3+1 = 2, the examinee row of slot 3.
    return aZeile >= 4 && aZeile < AnzZeilen ? (aZeile - 4) % 3 + 1 : 0;
}

void TFormPpFensterPlan::Initialisieren() {
    // The grid is first sized for the largest number of bars so every header is written.
    // GridFormatAktualisieren then cuts the columns down to the bars in use.
    GridPlan->SetColCount(MaxLeisten + 1);
    GridPlan->SetRowCount(AnzZeilen);
    GridPlan->SetFixedCols(1);
    GridPlan->SetFixedRows(1);
    for (int c = 1; c <= MaxLeisten; ++c)
        GridPlan->SetCells(c, 0, QStringLiteral("Prüfungsleiste ") + QString::number(c));
    GridPlan->SetCells(0, 1, QStringLiteral("Datum"));
    GridPlan->SetCells(0, 2, QStringLiteral("Raum"));
    GridPlan->SetCells(0, 3, QStringLiteral("Vorb.raum"));
    GridPlan->Initialisieren();
    MenuKommissionAusplanen->setText(Grunddaten.Bundesland == 13 ? QStringLiteral("Aktuelle Kommission ausplanen")
                                                                 : QStringLiteral("Aktuellen Ausschuss ausplanen"));
    GridFormatAktualisieren();
}

void TFormPpFensterPlan::GridFormatAktualisieren() {
    // At least one bar column is kept, so a plan without bars still shows a column.
    const int spalten = std::max(Planung->PpAnzLeisten + 1, 2);
    GridPlan->SetColCount(spalten);
    GridPlan->SetColWidths(0, Skaliert(80));
    for (int c = 1; c < spalten; ++c)
        GridPlan->SetColWidths(c, Skaliert(PpEinstellungen.einFePlanSpaltenbreite));
    for (int n = 1; n <= MaxLeistenPruefungen; ++n) {
        // The three rows of slot n start at 4 + 3(n-1), so slot 2 uses rows 7, 8 and 9.
        const int r = 4 + 3 * (n - 1);
        const QString nr = QString::number(n);
        GridPlan->SetCells(0, r, QStringLiteral("Prüfung ") + nr);
        GridPlan->SetCells(0, r + 1, QStringLiteral("Schüler ") + nr);
        GridPlan->SetCells(0, r + 2, BegriffKurz + QLatin1Char(' ') + nr);
        for (int c = 1; c < spalten; ++c)
            GridPlan->SetFarbe(c, r, PpEinstellungen.einFePlanFarbeSchueler);
    }
    GridPlan->SetRowCount(AnzZeilen);
}

bool TFormPpFensterPlan::IstAktiv() const {
    // The grid counts as active only while it holds the focus of its top-level window; this
    // decides which examinee is marked.
    return window()->focusWidget() == GridPlan;
}

void TFormPpFensterPlan::Aktualisieren(bool) {
    int fehler = 0;
    int warnungen = 0;
    PlanWarnungenZaehlen(fehler, warnungen);
    ButtonWarnungen->setText(PlanWarnungenText(warnungen));
    LeistenSortieren();
    ZellenFuellen();
    GridPlan->setVisible(true);
    const int akt = Planung->AktLeiste;
    // m_aktualisiert is set around the move so that Auswahl, if the move triggers it, returns
    // without writing Planung or refreshing again.
    if (akt >= 1 && akt < GridPlan->ColCount() && GridPlan->Col() != akt) {
        m_aktualisiert = true;
        GridPlan->SetCol(akt);
        m_aktualisiert = false;
    }
}

void TFormPpFensterPlan::ZellenFuellen() {
    const tPlanungSpeicher& p = *Planung;
    QString markiert;
    // With the grid focused, the examinee of the current bar and slot is marked. Otherwise the
    // current examinee's name is marked. Every examinee cell with equal text is drawn red.
    if (IstAktiv()) {
        if (p.AktLeiste >= 1 && p.AktLeiste <= MaxLeisten && p.AktPruefung >= 1 &&
            p.AktPruefung <= MaxLeistenPruefungen)
            markiert = p.PpLeisten[p.AktLeiste].Pruefung[p.AktPruefung].Schueler;
    } else {
        markiert = PrueflingName(p.AktPruefling, p.PpPrueflinge);
    }
    for (int b = 1; b <= p.PpAnzLeisten; ++b) {
        const tRecPpLeiste& l = p.PpLeisten[b];
        const int anzahl = LeistePrueflingeAnz(b);
        // The header shows the bar's examinee count in brackets, for example "Prüfungsleiste 2
        // (5)", and shows no brackets when the count is zero.
        GridPlan->SetCells(b, 0,
                           QStringLiteral("Prüfungsleiste ") + QString::number(b) +
                               (anzahl > 0 ? QStringLiteral(" (%1)").arg(anzahl) : QString()));
        GridPlan->SetCells(b, 1, PlanPruefTexte::Tag(l.Datum));
        GridPlan->SetCells(b, 2, l.Raum.toString());
        QString vraum = l.VRaum.toString();
        // A nonzero supervision index of the bar appends that supervisor to the preparation room.
        if (const int a = LeisteAufsicht(b))
            vraum += QStringLiteral(" - ") + AufsichtLehrerText(p.PpAufsichten[a].Nr);
        GridPlan->SetCells(b, 3, vraum);
        // The group colour restarts at yellow for each bar.
        TColor gruppenFarbe = GruppeGelb;
        for (int n = 1; n <= MaxLeistenPruefungen; ++n) {
            const tRecPpPruefung& pr = l.Pruefung[n];
            const int r = 4 + 3 * (n - 1);
            QString zeit = ZeitText(pr.Beginn);
            // A start of 00:00 counts as no start and leaves the time cell empty, even when a
            // subject or group is set.
            if (zeit == QStringLiteral("00:00")) {
                zeit.clear();
            } else {
                if (!pr.Fach.isEmpty())
                    zeit += QLatin1Char(' ') + pr.Fach.toString();
                if (!pr.Gruppe.isEmpty())
                    zeit += QStringLiteral(" PG") + pr.Gruppe.toString();
            }
            GridPlan->SetCells(b, r, zeit);
            GridPlan->SetFarbe(b, r, PpEinstellungen.einFePlanFarbeSchueler);
            GridPlan->SetTFarbe(b, r, TextSchwarz);
            const QString schueler = pr.Schueler;
            GridPlan->SetCells(b, r + 1, schueler);
            GridPlan->SetCells(b, r + 2, KommissionText(pr.Lehrer));
            // Cells on the grid's own colour take its text colour, so that a dark style
            // stays readable; on the fixed light colours the text is black.
            TColor farbe = GridPlan->Color();
            TColor text = clWindowText;
            // The colour flips whenever a grouped slot differs in group or subject from the slot
            // above, which includes a slot that follows an ungrouped one. For example, slots 1 and
            // 2 in group A and slot 3 in group B get yellow, yellow and then the second colour.
            // Ungrouped slots keep the grid colour.
            if (!pr.Gruppe.isEmpty()) {
                const tRecPpPruefung* vor = n > 1 ? &l.Pruefung[n - 1] : nullptr;
                if (vor && (vor->Gruppe != pr.Gruppe || vor->Fach != pr.Fach))
                    gruppenFarbe = gruppenFarbe == GruppeGelb ? GruppeZweit : GruppeGelb;
                farbe = gruppenFarbe;
                text = TextSchwarz;
            }
            GridPlan->SetFarbe(b, r + 1, farbe);
            GridPlan->SetFarbe(b, r + 2, farbe);
            GridPlan->SetTFarbe(b, r + 1, schueler == markiert ? TextRot : text);
            GridPlan->SetTFarbe(b, r + 2, text);
        }
    }
}

// This refreshes this grid and then all planning windows, but only when the command reported a
// change.
void TFormPpFensterPlan::Nach(bool aGeaendert) {
    if (!aGeaendert)
        return;
    Aktualisieren(true);
    PlanungsfensterAktualisieren();
}

void TFormPpFensterPlan::Maus(Qt::MouseButton aKnopf, int X, int Y) {
    int c = 0;
    int r = 0;
    // Presses on the label column, or where the returned column is below 1, do nothing.
    GridPlan->MouseToCell(X, Y, c, r);
    if (c < 1)
        return;
    GridPlan->SetCol(c);
    // Any press except a right press on rows 1 to 3 edits the bar's date, room or preparation
    // room. These edits refresh the planning windows only when they change something.
    if (aKnopf != Qt::RightButton && r >= 1 && r <= 3) {
        const int b = LeisteVonSpalte(c);
        if (b < 1)
            return;
        bool geaendert = false;
        if (r == 1)
            geaendert = LeisteDatumEintragen(b);
        else if (r == 2)
            geaendert = LeisteRaumEintragen(b);
        else
            geaendert = LeisteVRaumEintragen(b);
        if (geaendert)
            PlanungsfensterAktualisieren();
        return;
    }
    if (r < 4)
        return;
    // The cell is remembered as the drag source for Ablegen, and an empty cell starts no drag.
    if (aKnopf == Qt::LeftButton) {
        if (GridPlan->Cells(c, r).isEmpty())
            return;
        m_dragSpalte = c;
        m_dragZeile = r;
        GridPlan->BeginDrag(false);
    } else if (aKnopf == Qt::RightButton) {
        GridPlan->FocusCell(c, r);
        PopupMenu1->popup(GridPlan->viewport()->mapToGlobal(QPoint(X, Y)));
    }
}

void TFormPpFensterPlan::Auswahl() {
    // Auswahl is skipped during Aktualisieren's own column move, when the grid lacks focus, and on
    // the label column. A header row stores slot 0.
    if (m_aktualisiert || !IstAktiv() || GridPlan->Col() < 1)
        return;
    Planung->AktLeiste = GridPlan->Col();
    Planung->AktPruefung = PruefungVonZeile(GridPlan->Row());
    Aktualisieren(true);
    PlanungsfensterAktualisieren();
}

bool TFormPpFensterPlan::DragUeber(int X, int Y) {
    int c = 0;
    int r = 0;
    GridPlan->MouseToCell(X, Y, c, r);
    // Drops are accepted only over a bar column and a slot row.
    return LeisteVonSpalte(c) > 0 && r >= 4;
}

void TFormPpFensterPlan::Ablegen(QObject* aQuelle, int X, int Y) {
    int c = 0;
    int r = 0;
    GridPlan->MouseToCell(X, Y, c, r);
    const int b = LeisteVonSpalte(c);
    const int n = PruefungVonZeile(r);
    if (b < 1 || n < 1 || !aQuelle)
        return;
    const tPlanungSpeicher& p = *Planung;
    bool geaendert = false;
    // From the examinees grid, the examination recorded in SchuelerGezogen at the press is placed.
    // From the boards grid, Planung's current board is entered.
    if (aQuelle == SchuelerQuelle)
        geaendert =
            VersuchSchuelerInPlan(b, n, SchuelerGezogen.Pruefling, SchuelerGezogen.Position, SchuelerGezogen.Zusatz);
    else if (aQuelle == KommissionenQuelle)
        geaendert = KommissionInPruefungEintragen(p.AktKommission, b, n);
    else if (aQuelle == GridPlan)
        geaendert = PlanZellenUebertragen(ArtVonZeile(m_dragZeile), LeisteVonSpalte(m_dragSpalte),
                                          PruefungVonZeile(m_dragZeile), ArtVonZeile(r), b, n);
    // Any other source leaves geaendert false, so nothing is refreshed.
    Nach(geaendert);
}

void TFormPpFensterPlan::Ausplanen(TPlanAusplanen aArt) {
    // The grid's current cell chooses the slot. A header row or the label column makes the command
    // do nothing.
    const int b = LeisteVonSpalte(GridPlan->Col());
    const int n = PruefungVonZeile(GridPlan->Row());
    if (b < 1 || n < 1)
        return;
    bool geaendert = false;
    switch (aArt) {
    case TPlanAusplanen::Pruefung:
        geaendert = PruefungAusplanen(b, n);
        break;
    case TPlanAusplanen::Gruppe:
        geaendert = PruefungsgruppeAusplanen(b, n);
        break;
    case TPlanAusplanen::Schueler:
        geaendert = SchuelerAusplanen(b, n);
        break;
    case TPlanAusplanen::Kommission:
        geaendert = KommissionAusplanen(b, n);
        break;
    }
    Nach(geaendert);
}
