/*
 * Shows one student's subject choices, the free rails with their courses, and the possible
 * distributions computed by the m_aw logic object. A checkbox under each subject marks whether its
 * course may change. A user's click stores this in AwAenderbar and calls Berechnen, which
 * recomputes and then redraws the subject colours, the rail grid and the solution list, and marks
 * cells for the selected solution. Zuteilen asks for confirmation, applies the selected solution
 * and accepts. MoeglicheAufteilungenZeigen checks the student index and runs the dialog modally.
 */
#include "blocking/ui/possible_assignments_window.h"

#include "blocking/engine_lookups.h"
#include "foundation/core/dialogs.h"
#include "foundation/files/suite_helpers.h"
#include "foundation/ui/component_lookup.h"
#include "foundation/ui/layout_helpers.h"
#include "foundation/ui/modal_exec.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/ok_cancel_row.h"
#include "foundation/ui/plan_display_grid.h"
#include "foundation/ui/se_grid.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The width of each subject column. The checkboxes are one pixel wider, matching a column plus its
// grid line, so each box sits under its subject.
constexpr int kFachSpalte = 40;
// Column 0 and rows 0 and 1 label the rails; one row per slot of a full rail follows.
constexpr int kSchienenSpalten = MaxBlockSchienen + 1;
// Row 0 names the rail and row 1 gives its strength, so a rail's course j lands in row j + 1.
constexpr int kSchienenZeilen = MaxKurseProSchiene + 2;

TSeGrid* SeGrid(const QString& name, QWidget* parent) {
    auto* g = new TSeGrid(parent);
    g->setObjectName(name);
    GridStilSetzen(g);
    g->SetGitterHell(true);
    return g;
}

} // namespace

TFachwahlAufteilungenDlg::TFachwahlAufteilungenDlg(int aSchueler, QWidget* parent)
    : TFormBasis<QDialog>(parent), m_aw(aSchueler) {
    setObjectName(QStringLiteral("FachwahlAufteilungenDlg"));
    setWindowTitle(QStringLiteral("Schüler zuteilen"));

    GroupFachwahl = new QGroupBox(QStringLiteral("Fachwahl des Schülers"), this);
    GroupFachwahl->setObjectName(QStringLiteral("GroupFachwahl"));
    FachGrid = SeGrid(QStringLiteral("FachGrid"), GroupFachwahl);
    FachGrid->SetFixedCols(0);
    FachGrid->SetFixedRows(1);
    FachGrid->SetScrollBars(TScrollStyle::ssNone);
    auto* boxen = new QHBoxLayout;
    boxen->setSpacing(0);
    // One box for each possible subject choice, named CheckBox1 upward, since the lookup below
    // finds them by these names.
    for (int k = 1; k <= MaxFachwahlen; ++k) {
        auto* box = new QCheckBox(GroupFachwahl);
        box->setObjectName(QStringLiteral("CheckBox%1").arg(k));
        box->setFixedWidth(kFachSpalte + 1);
        boxen->addWidget(box);
    }
    boxen->addStretch();
    auto* beschriftung = new QVBoxLayout;
    for (const char* text : {"Fach", "Kurs", "änderbar"})
        beschriftung->addWidget(new QLabel(QString::fromUtf8(text), GroupFachwahl));
    auto* fachRechts = new QVBoxLayout;
    fachRechts->addWidget(FachGrid);
    fachRechts->addLayout(boxen);
    auto* fachLayout = new QHBoxLayout(GroupFachwahl);
    fachLayout->addLayout(beschriftung);
    fachLayout->addLayout(fachRechts, 1);

    GroupSchienen = new QGroupBox(QStringLiteral("freie Schienen"), this);
    GroupSchienen->setObjectName(QStringLiteral("GroupSchienen"));
    SchienenGrid = new TPlanAnzeigeGrid(GroupSchienen);
    SchienenGrid->setObjectName(QStringLiteral("SchienenGrid"));
    (new QVBoxLayout(GroupSchienen))->addWidget(SchienenGrid);

    GroupAufteilungen = new QGroupBox(QStringLiteral("mögliche Aufteilungen des Schülers"), this);
    GroupAufteilungen->setObjectName(QStringLiteral("GroupAufteilungen"));
    AufteilungsGrid = SeGrid(QStringLiteral("AufteilungsGrid"), GroupAufteilungen);
    // These sizes hold only until the first Berechnen; LoesungenZeigen then sets the columns and
    // rows to the current solutions.
    AufteilungsGrid->SetColCount(21);
    AufteilungsGrid->SetRowCount(1000);
    AufteilungsGrid->SetFixedCols(1);
    AufteilungsGrid->SetFixedRows(1);
    AufteilungsGrid->SetColWidths(0, 60);
    AufteilungsGrid->SetCells(0, 0, QStringLiteral("Lfd.Nr."));
    (new QVBoxLayout(GroupAufteilungen))->addWidget(AufteilungsGrid);

    ButtonZuteilen = BenannterKnopf(QStringLiteral("&Zuteilen"), QStringLiteral("ButtonZuteilen"), this);
    ButtonAbbrechen = BenannterKnopf(QStringLiteral("&Abbrechen"), QStringLiteral("ButtonAbbrechen"), this);
    ButtonAbbrechen->setProperty(VerwerfenEigenschaft, true);
    ButtonHilfe = BenannterKnopf(QStringLiteral("&Hilfe"), QStringLiteral("ButtonHilfe"), this);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(ButtonZuteilen);
    knoepfe->addWidget(ButtonAbbrechen);
    knoepfe->addWidget(ButtonHilfe);

    auto* haupt = new QVBoxLayout(this);
    haupt->addWidget(GroupFachwahl);
    haupt->addWidget(GroupSchienen, 2);
    haupt->addWidget(GroupAufteilungen, 2);
    haupt->addLayout(knoepfe);

    connect(ButtonZuteilen, &QPushButton::clicked, this, [this] { ZuteilenKlick(); });
    connect(ButtonAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
    connect(ButtonHilfe, &QPushButton::clicked, this, [this] { HandbuchOeffnen(this, 0, QString()); });
    AufteilungsGrid->OnClick = [this] { SchienenFaerben(); };

    FormularEinrichten(640, 860);

    // The numbered boxes are found by name, as the window's designer named them.
    CheckBox[0] = nullptr;
    // FachGridAufbauen reads CheckBox[k], so this lookup must run before it. Index k is 1-based
    // like AwAenderbar.
    for (int k = 1; k <= MaxFachwahlen; ++k) {
        CheckBox[k] = qobject_cast<QCheckBox*>(KomponenteSuchen(this, QStringLiteral("CheckBox%1").arg(k)));
        // Only a click of the user recomputes; setting a box in code does not.
        connect(CheckBox[k], &QCheckBox::clicked, this, [this, k](bool an) {
            m_aw.AwAenderbar[k] = an;
            Berechnen();
        });
    }

    setWindowTitle(QStringLiteral("Mögliche Kursaufteilungen für Schüler: ") +
                   Blockung->BlockSchueler[aSchueler].bsName.toUpper());
    FachGridAufbauen();
    SchienenGridInitialisieren();
    Berechnen();
}

void TFachwahlAufteilungenDlg::FachGridAufbauen() {
    // With no subjects, one column remains. The fixed width is ColCount × (40 + 1) + 3; for
    // example, 8 subjects give 331.
    const int n = m_aw.AnzAwFaecher;
    FachGrid->SetColCount(std::max(n, 1));
    FachGrid->SetRowCount(2);
    FachGrid->SetDefaultColWidth(kFachSpalte);
    FachGrid->Initialisieren();
    FachGrid->setFixedWidth(FachGrid->ColCount() * (FachGrid->DefaultColWidth() + 1) + 3);
    for (int k = 1; k <= n; ++k) {
        FachGrid->SetCells(k - 1, 0, FachKurzform(m_aw.AwFaecher[k]));
        FachGrid->SetCells(k - 1, 1, KursKurzform(m_aw.AwKurse[k]));
    }
    // Boxes beyond the student's subjects are hidden and unchecked. Setting them here does not
    // trigger a recompute.
    for (int k = 1; k <= MaxFachwahlen; ++k) {
        CheckBox[k]->setVisible(k <= n);
        CheckBox[k]->setChecked(k <= n && m_aw.AwAenderbar[k]);
    }
}

void TFachwahlAufteilungenDlg::SchienenGridInitialisieren() {
    TPlanAnzeigeGrid* g = SchienenGrid;
    g->SetColCount(kSchienenSpalten);
    g->SetRowCount(kSchienenZeilen);
    g->SetFixedCols(1);
    g->SetFixedRows(1);
    g->Initialisieren();
    g->planart = 1;
    g->position[1][1] = 2;  // subject
    g->position[1][4] = 15; // room
    g->position[1][2] = 20; // teacher
    g->position[1][3] = 38; // class
    g->SetFach(0, 0, QStringLiteral("Schiene"));
    g->SetFach(0, 1, QStringLiteral("Stärke"));
    // Rows 2 to 11 are labelled 1 to 10 in the fixed column.
    for (int r = 2; r <= 11; ++r)
        g->SetLehrer(0, r, QString::number(r - 1) + QString(13, QLatin1Char(' ')));
}

void TFachwahlAufteilungenDlg::Berechnen() {
    // Order matters here. LoesungenZeigen resets the selection to row 1, and SchienenFaerben then
    // reads that row, so the highlighting matches the first solution after every recompute. A
    // subject's course cell turns grey when it may not change.
    ++m_berechnungen;
    m_aw.Berechnen();
    for (int k = 1; k <= m_aw.AnzAwFaecher; ++k)
        FachGrid->SetFarbe(k - 1, 1, m_aw.AwAenderbar[k] ? clWindow : clGray);
    SchienenZeigen();
    LoesungenZeigen();
    SchienenFaerben();
}

void TFachwahlAufteilungenDlg::SchienenZeigen() {
    TPlanAnzeigeGrid* g = SchienenGrid;
    // Columns of rails no longer free must not keep their texts.
    g->SetColCount(kSchienenSpalten);
    for (int c = 1; c < kSchienenSpalten; ++c) {
        for (int r = 0; r < kSchienenZeilen; ++r) {
            g->SetFach(c, r, QString());
            g->SetKlasse(c, r, QString());
            g->SetRaum(c, r, QString());
            g->SetLehrer(c, r, QString());
            g->SetTFarbe(c, r, r == 0 ? g->TitleFontColor() : g->FontColor());
            g->SetFarbe(c, r, r == 0 ? g->FixedColor() : g->Color());
        }
    }
    const int m = m_aw.AnzAwSchienen;
    g->SetColCount(std::max(m + 1, 2));
    for (int p = 1; p <= m; ++p) {
        const int s = m_aw.AwSchienen[p];
        const tVertSchiene& schiene = Blockung->VertSchienen[s];
        g->SetRaum(p, 0, QStringLiteral("S") + QString::number(s));
        g->SetKlasse(p, 1, QString::number(schiene.vsSchueler));
        g->SetTFarbe(p, 1, clBlue);
        // The j + 1 < kSchienenZeilen guard keeps courses inside the grid's rows. Each course
        // shows its student count, and a course the student has is drawn in red.
        for (int j = 1; j <= schiene.vsKursanzahl && j + 1 < kSchienenZeilen; ++j) {
            const int kurs = schiene.vsKurs[j];
            g->SetFach(p, j + 1, KursKurzform(kurs));
            g->SetKlasse(p, j + 1, QString::number(Blockung->VertKurse[kurs].vkSchueler));
            g->SetTFarbe(p, j + 1, SchuelerHatKurs(m_aw.AwSchueler, kurs) ? clRed : g->FontColor());
        }
    }
}

void TFachwahlAufteilungenDlg::LoesungenZeigen() {
    TSeGrid* g = AufteilungsGrid;
    const int m = m_aw.AnzAwSchienen;
    // The row count never drops below 2, even with no solution to show. spalten is indexed by rail
    // position from 1 to m. The view scrolls back to the top and selects row 1.
    const int gezeigt = m_aw.AnzahlGezeigt();
    g->ClearCells();
    g->SetColCount(std::max(m + 1, 2));
    g->SetRowCount(gezeigt + 1 < 2 ? 2 : gezeigt + 1);
    g->Initialisieren();
    g->SetCells(0, 0, QStringLiteral("Lfd.Nr."));
    for (int p = 1; p <= m; ++p)
        g->SetCells(p, 0, QStringLiteral("  S") + QString::number(m_aw.AwSchienen[p]));
    for (int r = 1; r <= gezeigt; ++r) {
        g->SetCells(0, r, QStringLiteral("     ") + QString::number(r));
        const auto spalten = m_aw.LoesungSpalten(r);
        for (int p = 1; p <= m; ++p)
            g->SetCells(p, r, spalten[p]);
    }
    g->SetTopRow(1);
    g->SetRow(1);
}

void TFachwahlAufteilungenDlg::SchienenFaerben() {
    TPlanAnzeigeGrid* g = SchienenGrid;
    const int r = AufteilungsGrid->Row();
    for (int p = 1; p <= m_aw.AnzAwSchienen; ++p) {
        // A rail cell turns yellow when its course differs from the course the selected solution
        // names for that rail. For example, if the solution gives "M1" for S3, a "D2" cell in S3
        // turns yellow. An empty solution cell, as with no solutions, leaves the whole column
        // uncoloured.
        const QString kurs = AufteilungsGrid->Cells(p, r);
        for (int z = 2; z < kSchienenZeilen; ++z)
            g->SetFarbe(p, z, kurs.isEmpty() || g->GetFach(p, z) == kurs ? g->Color() : clYellow);
    }
}

void TFachwahlAufteilungenDlg::ZuteilenKlick() {
    // Cancel keeps the dialog open. After confirming, the selected row is applied only when it
    // lies within the shown solutions, and the dialog is accepted either way.
    if (DialogFacility::instance().message(
            MessageKind::Warning, QStringLiteral("Kurszuteilung des Schüler wird geändert."), mbOKCancel) != mrOk)
        return;
    const int r = AufteilungsGrid->Row();
    if (r >= 1 && r <= m_aw.AnzahlGezeigt())
        m_aw.Zuteilen(r);
    accept();
}

bool MoeglicheAufteilungenZeigen(int i) {
    // A student the engine does not hold has nothing to distribute.
    if (!Blockung || i < 1 || i > Blockung->AnzBlockSchueler)
        return false;
    bool ok = false;
    {
        TFachwahlAufteilungenDlg dlg(i);
        ok = FensterAusfuehren(dlg) == QDialog::Accepted;
    }
    QCoreApplication::processEvents();
    return ok;
}
