/*
 * Assigns the examinees of one subject to group places, by drag and drop or by double click, on a
 * TPpGruppenPlaetze owned by the dialog. The left grid lists examinees without a place. The right
 * grid lists every place as "group,member" with its examinee, and groups are shaded alternately.
 * Each change goes through m_plaetze, and both grids are redrawn only when it reports success.
 * Changing the subject or pressing OK writes the current subject back first.
 * PruefungsgruppenFestlegen saves the groups before the dialog opens and restores them unless the
 * dialog is accepted, which undoes subjects already written back.
 */
#include "exams/ui/exam_groups_dialog.h"

#include "exams/planning_memory.h"
#include "foundation/text/string_list.h"
#include "foundation/ui/choice_dialogs.h"
#include "foundation/ui/layout_helpers.h"
#include "foundation/ui/modal_exec.h"
#include "foundation/ui/ok_cancel_row.h"
#include "foundation/ui/se_grid.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// These two background colours alternate group by group in the group grid.
constexpr TColor PgFarbeGerade = 0x00FFFF;
constexpr TColor PgFarbeUngerade = 0x99E3E6;

// Each grid starts with a header row and one body row, so it is never without a body row.
TSeGrid* PgGrid(const QString& aName, const QString& aSpalte0, QWidget* aEltern) {
    auto* g = new TSeGrid(aEltern);
    g->setObjectName(aName);
    g->SetColCount(3);
    g->SetFixedCols(0);
    g->SetFixedRows(1);
    g->SetRowCount(2);
    GridStilSetzen(g);
    g->SetCells(0, 0, aSpalte0);
    return g;
}

QToolButton* PgKnopf(const QString& aName, const QString& aText, QWidget* aEltern) {
    auto* b = new QToolButton(aEltern);
    b->setObjectName(aName);
    b->setText(aText);
    return b;
}

QGroupBox* PgRahmen(const QString& aName, const QString& aTitel, QWidget* aInhalt, QWidget* aEltern) {
    auto* box = new QGroupBox(aTitel, aEltern);
    box->setObjectName(aName);
    auto* layout = new QVBoxLayout(box);
    layout->addWidget(aInhalt);
    return box;
}

} // namespace

TFormPpPgVerwalten::TFormPpPgVerwalten(const QString& aFach, int aGroesse, QWidget* parent)
    : TFormBasis<QDialog>(parent), m_plaetze(aGroesse) {
    setObjectName(QStringLiteral("FormPpPgVerwalten"));
    setWindowTitle(QStringLiteral("Prüfungsgruppen festlegen"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    EditFach = new QLineEdit(this);
    EditFach->setObjectName(QStringLiteral("EditFach"));
    EditFach->setReadOnly(true);
    SpeedButtonFach = PgKnopf(QStringLiteral("SpeedButtonFach"), QStringLiteral("..."), this);
    ButtonZurueck = PgKnopf(QStringLiteral("ButtonZurueck"), QStringLiteral("<"), this);
    ButtonVor = PgKnopf(QStringLiteral("ButtonVor"), QStringLiteral(">"), this);
    auto* oben = new QHBoxLayout;
    oben->addWidget(new QLabel(QStringLiteral("Fach:"), this));
    oben->addWidget(EditFach);
    oben->addWidget(SpeedButtonFach);
    oben->addWidget(ButtonZurueck);
    oben->addWidget(ButtonVor);
    oben->addStretch();

    GridOhne = PgGrid(QStringLiteral("GridOhne"), QStringLiteral("Nr."), this);
    GridGruppen = PgGrid(QStringLiteral("GridGruppen"), QStringLiteral("Gruppe"), this);
    auto* mitte = new QHBoxLayout;
    mitte->addWidget(PgRahmen(QStringLiteral("GroupBoxOhne"), QStringLiteral("Schüler ohne Gruppen"), GridOhne, this));
    mitte->addWidget(PgRahmen(QStringLiteral("GroupBoxGruppen"), QStringLiteral("Prüfungsgruppen"), GridGruppen, this));

    const TOkAbbrechenZeile unten = OkAbbrechenZeile(this, OkAbbrechenMitTasten());
    ButtonOk = unten.Ok;
    ButtonAbbrechen = unten.Abbrechen;

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(oben);
    layout->addLayout(mitte, 1);
    layout->addLayout(unten.Zeile);

    connect(SpeedButtonFach, &QToolButton::clicked, this, &TFormPpPgVerwalten::FachWaehlen);
    connect(ButtonVor, &QToolButton::clicked, this, [this] { FachBlaettern(1); });
    connect(ButtonZurueck, &QToolButton::clicked, this, [this] { FachBlaettern(-1); });
    // OK writes the subject still on screen back before accepting; earlier subjects were written
    // back when FachLaden left them.
    connect(ButtonOk, &QPushButton::clicked, this, [this] {
        m_plaetze.Zurueckschreiben();
        accept();
    });

    GridOhne->OnMouseDown = [this](Qt::MouseButton b, Qt::KeyboardModifiers, int X, int Y) { OhneMaus(b, X, Y); };
    GridGruppen->OnMouseDown = [this](Qt::MouseButton b, Qt::KeyboardModifiers, int X, int Y) { GruppenMaus(b, X, Y); };
    // The left grid only accepts places dragged back from the group grid; dropping one frees the
    // remembered place.
    GridOhne->OnDragOver = [this](QObject* quelle, int, int, TDragState) { return quelle == GridGruppen; };
    GridOhne->OnDragDrop = [this](QObject* quelle, int, int) {
        if (quelle == GridGruppen && m_plaetze.Freigeben(m_gezogenPlatz))
            GridsFuellen();
    };
    // A drop on the group grid needs a body row, because rows below FixedRows are header rows.
    GridGruppen->OnDragOver = [this](QObject* quelle, int X, int Y, TDragState) {
        int c = 0;
        int r = 0;
        GridGruppen->MouseToCell(X, Y, c, r);
        return (quelle == GridOhne || quelle == GridGruppen) && r >= GridGruppen->FixedRows();
    };
    GridGruppen->OnDragDrop = [this](QObject* quelle, int X, int Y) { AufGruppenAbgelegt(quelle, X, Y); };
    // A double click places the selected examinee, passing place 0 instead of a target row.
    GridOhne->OnDblClick = [this] {
        const int r = GridOhne->Row();
        const auto& ohne = m_plaetze.Ohne();
        if (r >= 1 && r <= int(ohne.size()) && m_plaetze.Platzieren(ohne[std::size_t(r - 1)], 0))
            GridsFuellen();
    };
    // A double click on the group grid frees the place in the current row, and Freigeben's result
    // decides whether the grids are redrawn.
    GridGruppen->OnDblClick = [this] {
        if (m_plaetze.Freigeben(GridGruppen->Row()))
            GridsFuellen();
    };

    FormularEinrichten(480, 640, 300, 480);
    FachLaden(aFach);
}

void TFormPpPgVerwalten::FachLaden(const QString& aFach) {
    // Writing back before Laden keeps the assignments of the subject being left. The drag state is
    // reset because it refers to the old subject's examinees and places.
    m_plaetze.Zurueckschreiben();
    EditFach->setText(aFach);
    m_plaetze.Laden(aFach);
    m_gezogen = 0;
    m_gezogenPlatz = 0;
    GridsFuellen();
}

void TFormPpPgVerwalten::GridsFuellen() {
    const tPlanungSpeicher& p = *Planung;
    const std::vector<int>& ohne = m_plaetze.Ohne();
    GridOhne->ClearCells();
    GridOhne->SetRowCount(std::max<int>(1, int(ohne.size())) + 1);
    GridOhne->SetRows(0, {QStringLiteral("Nr."), QStringLiteral("Klasse"), QStringLiteral("Schüler")});
    for (int i = 0; i < int(ohne.size()); ++i) {
        const int e = ohne[std::size_t(i)];
        GridOhne->SetRows(
            i + 1, {QString::number(i + 1), p.PpPrueflinge[e].Klasse.toString(), PrueflingName(e, p.PpPrueflinge)});
    }

    const int plaetze = m_plaetze.AnzPlaetze();
    GridGruppen->ClearCells();
    // There is one body row per place, numbered 1 to AnzPlaetze.
    GridGruppen->SetRowCount(plaetze + 1);
    GridGruppen->Initialisieren();
    GridGruppen->SetRows(0, {QStringLiteral("Gruppe"), QStringLiteral("Klasse"), QStringLiteral("Schüler")});
    for (int q = 1; q <= plaetze; ++q) {
        const int e = m_plaetze.Platz(q);
        GridGruppen->SetRows(
            q, {QString::number(m_plaetze.GruppeVon(q)) + QLatin1Char(',') + QString::number(m_plaetze.MitgliedVon(q)),
                e ? p.PpPrueflinge[e].Klasse.toString() : QString(), e ? PrueflingName(e, p.PpPrueflinge) : QString()});
        // Since (g - 1) % 2 is 0 for odd g, groups 1, 3 and 5 get PgFarbeGerade, and groups 2 and
        // 4 get PgFarbeUngerade.
        const TColor farbe = (m_plaetze.GruppeVon(q) - 1) % 2 == 0 ? PgFarbeGerade : PgFarbeUngerade;
        for (int c = 0; c < 3; ++c)
            GridGruppen->SetFarbe(c, q, farbe);
    }
    SpaltenbreitenAnpassen(GridOhne);
    SpaltenbreitenAnpassen(GridGruppen);
}

void TFormPpPgVerwalten::OhneMaus(Qt::MouseButton aKnopf, int X, int Y) {
    int c = 0;
    int r = 0;
    GridOhne->MouseToCell(X, Y, c, r);
    // Only a left press on a listed row starts a drag, and row r maps to Ohne index r - 1.
    if (aKnopf != Qt::LeftButton || r < 1 || r > int(m_plaetze.Ohne().size()))
        return;
    m_gezogen = m_plaetze.Ohne()[std::size_t(r - 1)];
    // A place of 0 marks the left grid as the drag source, so a drop on the group grid places the
    // examinee instead of swapping.
    m_gezogenPlatz = 0;
    GridOhne->BeginDrag(false);
}

void TFormPpPgVerwalten::GruppenMaus(Qt::MouseButton aKnopf, int X, int Y) {
    int c = 0;
    int r = 0;
    GridGruppen->MouseToCell(X, Y, c, r);
    // Only occupied places can be dragged, since an empty place holds examinee 0.
    if (aKnopf != Qt::LeftButton || m_plaetze.Platz(r) == 0)
        return;
    m_gezogen = m_plaetze.Platz(r);
    m_gezogenPlatz = r;
    GridGruppen->BeginDrag(false);
}

void TFormPpPgVerwalten::AufGruppenAbgelegt(QObject* aQuelle, int X, int Y) {
    int c = 0;
    int r = 0;
    GridGruppen->MouseToCell(X, Y, c, r);
    // A drop on the header row does nothing.
    if (r < 1)
        return;
    bool geaendert = false;
    if (aQuelle == GridOhne)
        geaendert = m_plaetze.Platzieren(m_gezogen, r);
    else if (aQuelle == GridGruppen && m_gezogenPlatz > 0)
        geaendert = m_plaetze.Tauschen(m_gezogenPlatz, r);
    if (geaendert)
        GridsFuellen();
}

void TFormPpPgVerwalten::FachWaehlen() {
    const tPlanungSpeicher& p = *Planung;
    TStringList kurz;
    TStringList lang;
    // Subjects are numbered from 1 to PpAnzFaecher.
    for (int i = 1; i <= p.PpAnzFaecher; ++i) {
        kurz.Add(p.PpFaecher[i].Kurzform.toString());
        lang.Add(p.PpFaecher[i].Langform.toString());
    }
    QString auswahl = EditFach->text();
    if (BoxAuswahlZeigen(auswahl, QStringLiteral("Fach auswählen"), kurz, lang))
        FachLaden(auswahl);
}

void TFormPpPgVerwalten::FachBlaettern(int aRichtung) {
    const int i = PpFachNachbar(EditFach->text(), aRichtung);
    // A neighbour result of 0 or less leaves the subject unchanged.
    if (i > 0)
        FachLaden(Planung->PpFaecher[i].Kurzform.toString());
}

bool PruefungsgruppenFestlegen(const QString& aFach, int aGroesse) {
    if (!Planung)
        return false;
    // The copy is taken before the dialog opens, because FachLaden and OK write groups back into
    // the records while the dialog runs.
    const TPpGruppenKopie kopie = PpGruppenSichern();
    TFormPpPgVerwalten dialog(aFach, aGroesse);
    if (FensterAusfuehren(dialog) == QDialog::Accepted)
        return true;
    PpGruppenWiederherstellen(kopie);
    return false;
}
