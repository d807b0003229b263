/*
 * Builds the supervision list window: four tool buttons above a string grid with the columns
 * number, date, room and teacher. The buttons hand the marked row's number to the supervision
 * dialog and functions, and whenever one of them reports a change, Nach refills this grid and
 * refreshes the planning window. The marked row picks the record by the number in its first cell,
 * so what Aktualisieren wrote into the grid decides which supervision change, copy and delete act
 * on. Initialisieren must run first to give the grid its columns and header row.
 */
#include "exams/ui/supervisions_window.h"

#include "exams/planning_memory.h"
#include "exams/supervisions.h"
#include "exams/ui/planning_window.h"
#include "exams/ui/supervision_dialog.h"
#include "foundation/ui/layout_helpers.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/string_grid.h"

#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

TFormPpFensterAufsicht::TFormPpFensterAufsicht(QWidget* parent) : TFormPpKind(parent) {
    setObjectName(QStringLiteral("FormPpFensterAufsicht"));
    setWindowTitle(QStringLiteral("Prüfungsaufsichten"));
    SpeedButtonNeu = OhneFokus(TextWerkzeugknopf(Inhalt, QStringLiteral("SpeedButtonNeu"),
                                                 QStringLiteral("neue Aufsicht eingeben"), QStringLiteral("Neu")));
    SpeedButtonAendern = OhneFokus(TextWerkzeugknopf(Inhalt, QStringLiteral("SpeedButtonAendern"),
                                                     QStringLiteral("Aufsicht ändern"), QStringLiteral("Ändern")));
    SpeedButtonKopieren =
        OhneFokus(TextWerkzeugknopf(Inhalt, QStringLiteral("SpeedButtonKopieren"),
                                    QStringLiteral("aktuelle Aufsicht kopieren"), QStringLiteral("Kopie")));
    SpeedButtonLoeschen = OhneFokus(TextWerkzeugknopf(Inhalt, QStringLiteral("SpeedButtonLoeschen"),
                                                      QStringLiteral("Aufsicht löschen"), QStringLiteral("Löschen")));
    GridAufsicht = new TStringGrid(Inhalt);
    GridAufsicht->setObjectName(QStringLiteral("GridAufsicht"));
    auto* knoepfe = new QHBoxLayout;
    knoepfe->setSpacing(1);
    for (QToolButton* b : {SpeedButtonNeu, SpeedButtonAendern, SpeedButtonKopieren, SpeedButtonLoeschen})
        knoepfe->addWidget(b);
    knoepfe->addStretch();
    auto* layout = new QVBoxLayout(Inhalt);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    layout->addLayout(knoepfe);
    layout->addWidget(GridAufsicht, 1);

    // Number 0 asks the dialog for a new supervision rather than an existing one.
    connect(SpeedButtonNeu, &QToolButton::clicked, this, [this] { Nach(AufsichtBearbeiten(0)); });
    connect(SpeedButtonAendern, &QToolButton::clicked, this, [this] {
        if (const int nr = MarkierteNummer())
            Nach(AufsichtBearbeiten(nr));
    });
    connect(SpeedButtonKopieren, &QToolButton::clicked, this, [this] {
        const int nr = MarkierteNummer();
        // The copy is made before any dialog opens; only a nonzero new number opens it, and with
        // aNeu set, so the copy is judged whole at OK.
        const int neu = nr != 0 ? AufsichtKopieren(nr) : 0;
        if (neu != 0)
            Nach(AufsichtBearbeiten(neu, true));
    });
    connect(SpeedButtonLoeschen, &QToolButton::clicked, this, [this] { Nach(AufsichtLoeschen(MarkierteNummer())); });
    // A click does not refresh on its own; Auswahl decides whether it counts.
    GridAufsicht->OnClick = [this] { Auswahl(); };

    ClientEinrichten(0);
}

void TFormPpFensterAufsicht::VorgabePosition(int, tFormInitialWerte& Result) {
    PpKindVorgabe(Result, 197, 228, 457, 792);
}

void TFormPpFensterAufsicht::Initialisieren() {
    GridStilSetzen(GridAufsicht);
    GridAufsicht->SetColCount(4);
    // One fixed header row above room for every possible supervision; Aktualisieren later shrinks
    // it to the real list.
    GridAufsicht->SetRowCount(MaxAufsichten + 1);
    GridAufsicht->SetFixedCols(0);
    GridAufsicht->SetFixedRows(1);
    const char* titel[] = {"Nr.", "Datum", "Raum", "Lehrer"};
    for (int c = 0; c < 4; ++c)
        GridAufsicht->SetCells(c, 0, QString::fromUtf8(titel[c]));
}

void TFormPpFensterAufsicht::Aktualisieren(bool) {
    const std::vector<TAufsichtListenZeile> zeilen = AufsichtenListe();
    TStringGrid* g = GridAufsicht;
    // At least one body row stays under the header even for an empty list, e.g. 0 entries give 2
    // rows and 3 entries give 4.
    g->SetRowCount(std::max(int(zeilen.size()), 1) + 1);
    // Row 1 is blanked first so that an empty list leaves no stale entry; with entries the loop
    // overwrites it.
    for (int c = 0; c < 4; ++c)
        g->SetCells(c, 1, QString());
    for (int i = 0; i < int(zeilen.size()); ++i) {
        const TAufsichtListenZeile& z = zeilen[i];
        g->SetCells(0, i + 1, QString::number(z.Nr));
        g->SetCells(1, i + 1, z.Datum);
        g->SetCells(2, i + 1, z.Raum);
        g->SetCells(3, i + 1, z.Lehrer);
    }
    SpaltenbreitenAnpassen(g);
}

int TFormPpFensterAufsicht::MarkierteNummer() const {
    const int r = GridAufsicht->Row();
    // The header row and no selection give 0, and so does a blank cell, since toInt of an empty
    // text is 0.
    return r >= 1 ? GridAufsicht->Cells(0, r).toInt() : 0;
}

void TFormPpFensterAufsicht::Nach(bool aGeaendert) {
    // Without a change neither this grid nor the planning window is redrawn.
    if (!aGeaendert)
        return;
    Aktualisieren(true);
    PlanungsfensterAktualisieren();
}

void TFormPpFensterAufsicht::Auswahl() {
    const int r = GridAufsicht->Row();
    // Only a click while the grid holds the focus, on a row between 1 and the planning's
    // supervision count, redraws both windows.
    if (window()->focusWidget() != GridAufsicht || r < 1 || r > Planung->PpAnzAufsichten)
        return;
    Aktualisieren(true);
    PlanungsfensterAktualisieren();
}
