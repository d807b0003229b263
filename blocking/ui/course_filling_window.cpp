/*
 * Builds the "Kurs füllen" dialog over a TKursFuellen object: a tab with the course's data, a grid
 * of the course's members, a grid of candidates, and add and remove buttons between the grids. The
 * constructor has the logic compute current courses and build its lists before they are shown.
 * After each add, remove or header click the logic changes, the grids are rebuilt from its lists,
 * and Auswahl reads the selection back into KfMitglied and KfKandidat. KursFuellenZeigen begins
 * the logic on a course, runs the dialog modally, calls Sichern only on OK, and then calls
 * Wiederherstellen in either case.
 */
#include "blocking/ui/course_filling_window.h"

#include "blocking/engine_lookups.h"
#include "foundation/core/dialogs.h"
#include "foundation/ui/layout_helpers.h"
#include "foundation/ui/modal_exec.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/ok_cancel_row.h"
#include "foundation/ui/se_grid.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Gives column c the header koepfe[c] and the width breiten[c], so breiten needs at least as many
// entries as koepfe. The grid starts with two rows: the fixed header row and one body row.
TSeGrid* Grid(const QString& name, const QStringList& koepfe, const QList<int>& breiten, QWidget* parent) {
    auto* g = new TSeGrid(parent);
    g->setObjectName(name);
    GridStilSetzen(g);
    g->SetColCount(int(koepfe.size()));
    g->SetRowCount(2);
    g->SetFixedCols(1);
    g->SetFixedRows(1);
    g->SetGitterHell(true);
    for (int c = 0; c < koepfe.size(); ++c) {
        g->SetCells(c, 0, koepfe[c]);
        g->SetColWidths(c, breiten[c]);
    }
    return g;
}

// Number, name, class and the three features of student s into row r.
void SchuelerZeile(TSeGrid* g, int r, int s) {
    // Column 0 shows the row number r, not the student index s. Features 1 to 3 go to columns 3 to
    // 5.
    const tRecBlockSchueler& b = Blockung->BlockSchueler[s];
    g->SetCells(0, r, QString::number(r));
    g->SetCells(1, r, b.bsName);
    g->SetCells(2, r, b.bsKlasse.toString());
    for (int m = 1; m <= 3; ++m)
        g->SetCells(2 + m, r, b.bsMerkmal[m].toString());
}

// Rows for n students, at least one empty body row; the texts of the body are cleared.
void ZeilenVorbereiten(TSeGrid* g, int n) {
    // The header row is read before ClearCells and written back afterwards, so the column titles
    // survive while the body texts are cleared. For example, n = 0 gives 2 rows (the header and
    // one empty row), and n = 5 gives 6 rows.
    const QStringList kopf = g->Rows(0);
    g->ClearCells();
    g->SetRows(0, kopf);
    g->SetRowCount(std::max(n + 1, 2));
    g->Initialisieren();
}

// Rail 0 gives a bare "S." and rail 3 gives "S.3". These headers label the candidate grid's last
// two columns.
QString SchienenKopf(int s) {
    return s == 0 ? QStringLiteral("S.") : QStringLiteral("S.") + QString::number(s);
}

} // namespace

TFormKursfuellen::TFormKursfuellen(TKursFuellen& aKursFuellen, QWidget* parent)
    : TFormBasis<QDialog>(parent), m_kf(aKursFuellen) {
    setObjectName(QStringLiteral("FormKursfuellen"));
    setWindowTitle(QStringLiteral("Kurs füllen"));

    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    auto* seite = new QWidget;
    GroupKursdaten = new QGroupBox(QStringLiteral("Kursdaten"), seite);
    GroupKursdaten->setObjectName(QStringLiteral("GroupKursdaten"));
    LabelKursKurzform = Benannt(new QLabel(GroupKursdaten), QStringLiteral("LabelKursKurzform"));
    LabelKursFach = Benannt(new QLabel(GroupKursdaten), QStringLiteral("LabelKursFach"));
    LabelKursStunden = Benannt(new QLabel(GroupKursdaten), QStringLiteral("LabelKursStunden"));
    LabelKursleiter = Benannt(new QLabel(GroupKursdaten), QStringLiteral("LabelKursleiter"));
    LabelKursSchueler = Benannt(new QLabel(GroupKursdaten), QStringLiteral("LabelKursSchueler"));
    LabelKursMerkmal = Benannt(new QLabel(GroupKursdaten), QStringLiteral("LabelKursMerkmal"));
    auto* daten = new QFormLayout(GroupKursdaten);
    daten->addRow(QStringLiteral("Kurzform:"), LabelKursKurzform);
    daten->addRow(QStringLiteral("Fach:"), LabelKursFach);
    daten->addRow(QStringLiteral("St.:"), LabelKursStunden);
    daten->addRow(QStringLiteral("Kursleiter:"), LabelKursleiter);
    daten->addRow(QStringLiteral("Schüler max./Ø:"), LabelKursSchueler);
    daten->addRow(QStringLiteral("Merkmale:"), LabelKursMerkmal);
    auto* seitenLayout = new QVBoxLayout(seite);
    seitenLayout->addWidget(GroupKursdaten);
    seitenLayout->addStretch();
    PageControl->addTab(seite, QStringLiteral("Informationen"));

    // The untitled first column holds the row numbers. The candidate grid adds the current course
    // and the courses in the two rails, so it has nine columns and needs nine widths.
    const QStringList personen = {
        QString(),           QStringLiteral("Name"), QStringLiteral("Kl."), QStringLiteral("M1"), QStringLiteral("M2"),
        QStringLiteral("M3")};
    GridKursSchueler = Grid(QStringLiteral("GridKursSchueler"), personen, {30, 160, 40, 35, 35, 35}, this);
    GridSchueler = Grid(
        QStringLiteral("GridSchueler"),
        personen + QStringList{QStringLiteral("Kurs"), SchienenKopf(m_kf.KfSchiene1), SchienenKopf(m_kf.KfSchiene2)},
        {30, 160, 40, 35, 35, 35, 60, 60, 60}, this);

    BitBtnEntfernen = BenannterKnopf(QStringLiteral("&Entfernen >>"), QStringLiteral("BitBtnEntfernen"), this);
    BitBtnHinzufuegen = BenannterKnopf(QStringLiteral("<< &Hinzufügen"), QStringLiteral("BitBtnHinzufuegen"), this);
    const TOkAbbrechenZeile knoepfe = OkAbbrechenZeile(this, {.OkText = QStringLiteral("&OK"),
                                                              .OkName = QStringLiteral("ButtonOK"),
                                                              .AbbrechenText = QStringLiteral("&Abbrechen"),
                                                              .OkVorgabe = false,
                                                              .OkAnnehmen = true});
    ButtonOK = knoepfe.Ok;
    ButtonAbbrechen = knoepfe.Abbrechen;

    auto* mitte = new QVBoxLayout;
    mitte->addStretch();
    mitte->addWidget(BitBtnHinzufuegen);
    mitte->addWidget(BitBtnEntfernen);
    mitte->addStretch();
    auto* listen = new QHBoxLayout;
    listen->addWidget(GridKursSchueler, 2);
    listen->addLayout(mitte);
    listen->addWidget(GridSchueler, 3);
    auto* haupt = new QVBoxLayout(this);
    haupt->addWidget(PageControl);
    haupt->addLayout(listen, 1);
    haupt->addLayout(knoepfe.Zeile);

    connect(BitBtnHinzufuegen, &QPushButton::clicked, this, [this] { HinzufuegenKlick(); });
    connect(BitBtnEntfernen, &QPushButton::clicked, this, [this] { EntfernenKlick(); });
    // A click only re-reads the selection. A left mouse press also checks for a header click,
    // which sorts that list.
    GridKursSchueler->OnClick = [this] { Auswahl(); };
    GridSchueler->OnClick = [this] { Auswahl(); };
    GridKursSchueler->OnMouseDown = [this](Qt::MouseButton b, Qt::KeyboardModifiers, int x, int y) {
        if (b == Qt::LeftButton)
            KopfKlick(GridKursSchueler, x, y, false);
    };
    GridSchueler->OnMouseDown = [this](Qt::MouseButton b, Qt::KeyboardModifiers, int x, int y) {
        if (b == Qt::LeftButton)
            KopfKlick(GridSchueler, x, y, true);
    };

    FormularEinrichten(560, 900);

    // The lists are built by the logic before ListenZeigen reads them. Selecting row 1 in both
    // grids and calling Auswahl means the first member and the first candidate are selected from
    // the start.
    KursdatenZeigen();
    m_kf.AktKurseBerechnen();
    m_kf.ListenAufbauen();
    ListenZeigen();
    GridKursSchueler->SetRow(1);
    GridSchueler->SetRow(1);
    Auswahl();
}

void TFormKursfuellen::KursdatenZeigen() {
    // KfKurs indexes the engine's course table, and the window title carries the course's short
    // form.
    const tRecBlockKurs& k = Blockung->BlockKurse[m_kf.KfKurs];
    setWindowTitle(QStringLiteral("Kurs füllen / ") + k.bkKurzform.toString());
    LabelKursKurzform->setText(k.bkKurzform.toString());
    LabelKursFach->setText(FachKurzform(m_kf.KfFach));
    LabelKursStunden->setText(QString::number(k.bkStunden));
    LabelKursleiter->setText(k.bkKursleiter.toString());
    LabelKursSchueler->setText(m_kf.SchuelerText());
    LabelKursMerkmal->setText(m_kf.MerkmalText());
}

void TFormKursfuellen::ListenZeigen() {
    MitgliederZeigen();
    KandidatenZeigen();
}

void TFormKursfuellen::MitgliederZeigen() {
    // Row r shows the student KfMitglieder[r]; both lists are 1-based.
    ZeilenVorbereiten(GridKursSchueler, m_kf.AnzKfMitglieder);
    for (int r = 1; r <= m_kf.AnzKfMitglieder; ++r)
        SchuelerZeile(GridKursSchueler, r, m_kf.KfMitglieder[r]);
}

void TFormKursfuellen::KandidatenZeigen() {
    // Besides the student data, row r shows the candidate's current course and the courses in the
    // two rails. The candidate's colour is cached in m_farbe by row, so KandidatFarbe and
    // HinzufuegenKlick can read it later without asking the logic again.
    ZeilenVorbereiten(GridSchueler, m_kf.AnzKfKandidaten);
    for (int r = 1; r <= m_kf.AnzKfKandidaten; ++r) {
        const int s = m_kf.KfKandidaten[r];
        SchuelerZeile(GridSchueler, r, s);
        GridSchueler->SetCells(6, r, KursKurzform(m_kf.KfAktKurs[s]));
        GridSchueler->SetCells(7, r, KursKurzform(m_kf.KfKursInSchiene1[s]));
        GridSchueler->SetCells(8, r, KursKurzform(m_kf.KfKursInSchiene2[s]));
        m_farbe[r] = m_kf.KandidatFarbe(s);
        GridSchueler->SetFarbe(0, r, m_farbe[r]);
    }
}

TColor TFormKursfuellen::KandidatFarbe(int zeile) const {
    // A row outside 1..AnzKfKandidaten gives clNone.
    return zeile >= 1 && zeile <= m_kf.AnzKfKandidaten ? m_farbe[zeile] : clNone;
}

// The student of each grid's current row is the selected one; rows beyond a list select none.
void TFormKursfuellen::Auswahl() {
    const int rm = GridKursSchueler->Row();
    // A row outside the member list selects 0, which the add and remove handlers treat as no
    // student.
    m_kf.KfMitglied = rm >= 1 && rm <= m_kf.AnzKfMitglieder ? m_kf.KfMitglieder[rm] : 0;
    const int rk = GridSchueler->Row();
    m_kf.KfKandidat = rk >= 1 && rk <= m_kf.AnzKfKandidaten ? m_kf.KfKandidaten[rk] : 0;
}

void TFormKursfuellen::KopfKlick(TSeGrid* grid, int x, int y, bool kandidaten) {
    int c = -1;
    int r = -1;
    // Only a press on the header row (r = 0) in a valid column sorts, with that column as the sort
    // key. Re-sorting puts other students under the unchanged current grid row, so Auswahl
    // re-reads the selection afterwards.
    grid->MouseToCell(x, y, c, r);
    if (r != 0 || c < 0)
        return;
    if (kandidaten) {
        m_kf.KandidatenSortieren(c);
        KandidatenZeigen();
    } else {
        m_kf.MitgliederSortieren(c);
        MitgliederZeigen();
    }
    Auswahl();
}

// Up to three confirmations can come first, and cancelling any of them leaves everything
// unchanged. A clNone candidate warns that a full distribution becomes impossible. A clAqua
// candidate warns that it becomes possible only by violating unconditional features. A non-empty
// SchienenKurse list names the courses the student would be taken out of. A candidate of any other
// colour with an empty list is added at once.
void TFormKursfuellen::HinzufuegenKlick() {
    const int s = m_kf.KfKandidat;
    if (s == 0)
        return;
    const int zeile = GridSchueler->Row();
    const TColor farbe = KandidatFarbe(zeile);
    DialogFacility& d = DialogFacility::instance();
    if (farbe == clNone &&
        d.message(MessageKind::Warning,
                  QStringLiteral("Kurszuteilung führt dazu, daß vollständige Schülerzuteilung nicht mehr möglich ist."),
                  mbOKCancel) != mrOk)
        return;
    if (farbe == clAqua &&
        d.message(MessageKind::Warning,
                  QStringLiteral("Kurszuteilung führt dazu, daß vollständige Schülerzuteilung nur unter Verletzung "
                                 "von unbedingten Kursmerkmalen möglich ist."),
                  mbOKCancel) != mrOk)
        return;
    const QStringList weg = m_kf.SchienenKurse(s);
    if (!weg.isEmpty() && d.message(MessageKind::Warning,
                                    QStringLiteral("Schüler wird gleichzeitig aus folgenden Kursen genommen:\n\r\n\r") +
                                        weg.join(QLatin1Char(',')),
                                    mbOKCancel) != mrOk)
        return;
    // Both lists change after an add, so both are redrawn and the selection is re-read.
    m_kf.Hinzufuegen(s);
    ListenZeigen();
    Auswahl();
}

void TFormKursfuellen::EntfernenKlick() {
    const int s = m_kf.KfMitglied;
    if (s == 0)
        return;
    // Removal asks for no confirmation.
    m_kf.Entfernen(s);
    ListenZeigen();
    Auswahl();
}

bool KursFuellenZeigen(int k) {
    // Course 0, no loaded engine, or a Beginnen that fails all return false without opening a
    // window.
    if (k == 0 || !Blockung)
        return false;
    TKursFuellen kf;
    if (!kf.Beginnen(k))
        return false;
    bool ok = false;
    {
        // The form lives in an inner scope, so it is destroyed before pending events are processed
        // and before the caller recomputes.
        TFormKursfuellen form(kf);
        ok = FensterAusfuehren(form) == QDialog::Accepted;
        if (ok)
            kf.Sichern();
        kf.Wiederherstellen();
    }
    QCoreApplication::processEvents();
    return ok;
}
