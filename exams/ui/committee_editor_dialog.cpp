/*
 * Lays out the committee editor: a teacher list on the left and the boards of the current
 * subject/class pair on the right, all drawn from the TFpaVerwaltung it is handed. Every button,
 * check box and grid event forwards to a method of that state object, and the dialog redraws only
 * when that method reports a change, so the dialog keeps no board data of its own. Teachers are
 * dragged from GridLehrer onto a place in GridFpa, or a filled place is dragged onto another
 * place. The dragged text, row and place are held in members from mouse-down to drop. m_fuellen
 * mutes the handlers while the code itself fills widgets. FpaVerwalten runs the dialog and then
 * takes over or discards the state's changes.
 */
#include "exams/ui/committee_editor_dialog.h"

#include "exams/board_terms.h"
#include "exams/planning_memory.h"
#include "foundation/text/string_list.h"
#include "foundation/ui/choice_dialogs.h"
#include "foundation/ui/layout_helpers.h"
#include "foundation/ui/modal_exec.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/ok_cancel_row.h"
#include "foundation/ui/string_grid.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// NoFocus means a click on an arrow or choice button leaves keyboard focus where it was.
QToolButton* CeKnopf(QWidget* aEltern, const QString& aName, const QString& aText) {
    auto* b = new QToolButton(aEltern);
    b->setObjectName(aName);
    b->setText(aText);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// The starting tick is overwritten by PaarAnzeigen, which sets both boxes from the editor state
// while m_fuellen is set.
QCheckBox* CeKasten(QWidget* aEltern, const QString& aName) {
    auto* k = new QCheckBox(aEltern);
    k->setObjectName(aName);
    k->setChecked(true);
    return k;
}

} // namespace

TFormSeFpaVerwalten::TFormSeFpaVerwalten(TFpaVerwaltung& aVerwaltung, QWidget* parent)
    : TFormBasis<QDialog>(parent), m_v(aVerwaltung) {
    setObjectName(QStringLiteral("FormSeFpaVerwalten"));
    setWindowTitle(BegriffeLang + QStringLiteral(" verwalten"));

    GroupBoxLehrer = new QGroupBox(QStringLiteral("Lehrer"), this);
    GroupBoxLehrer->setObjectName(QStringLiteral("GroupBoxLehrer"));
    CheckBoxFachlehrer = CeKasten(GroupBoxLehrer, QStringLiteral("CheckBoxFachlehrer"));
    GridLehrer = new TStringGrid(GroupBoxLehrer);
    GridLehrer->setObjectName(QStringLiteral("GridLehrer"));
    auto* links = new QVBoxLayout(GroupBoxLehrer);
    links->addWidget(CheckBoxFachlehrer);
    links->addWidget(GridLehrer, 1);

    GroupBoxFpa = new QGroupBox(BegriffeLang, this);
    GroupBoxFpa->setObjectName(QStringLiteral("GroupBoxFpa"));
    EditPaar = new QLineEdit(GroupBoxFpa);
    EditPaar->setObjectName(QStringLiteral("EditPaar"));
    EditPaar->setReadOnly(true);
    ButtonZurueck = CeKnopf(GroupBoxFpa, QStringLiteral("ButtonZurueck"), QStringLiteral("<"));
    ButtonVor = CeKnopf(GroupBoxFpa, QStringLiteral("ButtonVor"), QStringLiteral(">"));
    SpeedButtonPaar = CeKnopf(GroupBoxFpa, QStringLiteral("SpeedButtonPaar"), QStringLiteral("..."));
    CheckBoxNurFachKlasse = CeKasten(GroupBoxFpa, QStringLiteral("CheckBoxNurFachKlasse"));
    GridFpa = new TStringGrid(GroupBoxFpa);
    GridFpa->setObjectName(QStringLiteral("GridFpa"));
    ButtonNeu = BenannterKnopf(QStringLiteral("neuen FPA anlegen"), QStringLiteral("ButtonNeu"), GroupBoxFpa);
    ButtonLoeschen = BenannterKnopf(QStringLiteral("FPA löschen"), QStringLiteral("ButtonLoeschen"), GroupBoxFpa);
    auto* paar = new QHBoxLayout;
    paar->addWidget(new QLabel(QStringLiteral("Fach/Klasse:"), GroupBoxFpa));
    paar->addWidget(ButtonZurueck);
    paar->addWidget(EditPaar, 1);
    paar->addWidget(ButtonVor);
    paar->addWidget(SpeedButtonPaar);
    paar->addWidget(CheckBoxNurFachKlasse);
    auto* befehle = new QHBoxLayout;
    befehle->addWidget(ButtonNeu);
    befehle->addWidget(ButtonLoeschen);
    befehle->addStretch();
    auto* rechts = new QVBoxLayout(GroupBoxFpa);
    rechts->addLayout(paar);
    rechts->addWidget(GridFpa, 1);
    rechts->addLayout(befehle);

    const TOkAbbrechenZeile unten = OkAbbrechenZeile(
        this, {.OkText = QStringLiteral("&Ok"), .AbbrechenText = QStringLiteral("&Abbrechen"), .OkAnnehmen = true});
    ButtonOk = unten.Ok;
    ButtonAbbrechen = unten.Abbrechen;
    auto* oben = new QHBoxLayout;
    oben->addWidget(GroupBoxLehrer, 1);
    oben->addWidget(GroupBoxFpa, 3);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(oben, 1);
    layout->addLayout(unten.Zeile);

    GridStilSetzen(GridLehrer);
    GridLehrer->SetColCount(2);
    GridLehrer->SetFixedCols(0);
    GridLehrer->SetFixedRows(1);
    GridLehrer->SetCells(0, 0, QStringLiteral("Kurzf."));
    GridLehrer->SetCells(1, 0, QStringLiteral("Lehrer"));
    GridStilSetzen(GridFpa);
    // Nine columns: number, subject, class and six teacher places. Place p sits in column 2 + p,
    // so columns 3 to 8 hold places 1 to 6, which is why every mouse handler passes c - 2.
    GridFpa->SetColCount(9);
    GridFpa->SetFixedCols(1);
    GridFpa->SetFixedRows(1);
    const QString titel[9] = {
        QStringLiteral("Nr."),    QStringLiteral("Fach"),  QStringLiteral("Klasse"), RolleLeiter,
        QStringLiteral("Prüfer"), QStringLiteral("Prot."), QStringLiteral("Lehr.4"), QStringLiteral("Lehr.5"),
        QStringLiteral("Lehr.6")};
    for (int c = 0; c < 9; ++c)
        GridFpa->SetCells(c, 0, titel[c]);

    // PaarWechseln moves through the pairs by the given step; the dialog redraws only when it
    // returns true.
    connect(ButtonVor, &QToolButton::clicked, this, [this] {
        if (m_v.PaarWechseln(1))
            Anzeigen();
    });
    connect(ButtonZurueck, &QToolButton::clicked, this, [this] {
        if (m_v.PaarWechseln(-1))
            Anzeigen();
    });
    connect(SpeedButtonPaar, &QToolButton::clicked, this, [this] { PaarAuswaehlen(); });
    // setChecked inside PaarAnzeigen emits toggled. Without this guard, filling the widgets would
    // write back into the editor and trigger another redraw.
    connect(CheckBoxFachlehrer, &QCheckBox::toggled, this, [this](bool an) {
        if (m_fuellen)
            return;
        m_v.NurFachlehrerSetzen(an);
        LehrerAnzeigen();
    });
    connect(CheckBoxNurFachKlasse, &QCheckBox::toggled, this, [this](bool an) {
        if (m_fuellen)
            return;
        m_v.NurFachKlasseSetzen(an);
        Anzeigen();
    });
    connect(ButtonNeu, &QPushButton::clicked, this, [this] {
        if (m_v.NeuerFpa())
            Anzeigen();
    });
    connect(ButtonLoeschen, &QPushButton::clicked, this, [this] {
        if (m_v.FpaLoeschen(GridFpa->Row()))
            Anzeigen();
    });

    // A click makes the clicked row current in the editor. Only the pair line and the teacher list
    // are redrawn, because the board grid itself is unchanged.
    GridFpa->OnClick = [this] {
        if (m_fuellen)
            return;
        m_v.ZeileAnklicken(GridFpa->Row());
        PaarAnzeigen();
        LehrerAnzeigen();
    };
    // The double click only sets m_doppelKlick. The next left mouse-down in FpaMaus or LehrerMaus
    // reads the flag and clears it; both grids share this one flag.
    GridFpa->OnDblClick = [this] { m_doppelKlick = true; };
    GridFpa->OnMouseDown = [this](Qt::MouseButton b, Qt::KeyboardModifiers, int X, int Y) { FpaMaus(b, X, Y); };
    GridFpa->OnDragOver = [this](QObject* q, int X, int Y, TDragState) { return FpaDragUeber(q, X, Y); };
    GridFpa->OnDragDrop = [this](QObject* q, int X, int Y) { FpaAblegen(q, X, Y); };
    GridLehrer->OnDblClick = [this] { m_doppelKlick = true; };
    GridLehrer->OnMouseDown = [this](Qt::MouseButton b, Qt::KeyboardModifiers, int X, int Y) { LehrerMaus(b, X, Y); };

    FormularEinrichten(520, 860);
    Anzeigen();
}

void TFormSeFpaVerwalten::Anzeigen() {
    PaarAnzeigen();
    FpaAnzeigen();
    LehrerAnzeigen();
}

void TFormSeFpaVerwalten::PaarAnzeigen() {
    m_fuellen = true;
    EditPaar->setText(m_v.PaarText());
    CheckBoxNurFachKlasse->setText(
        QStringLiteral("nur für %1 (%2 Prüflinge)").arg(m_v.PaarText()).arg(m_v.PaarAnzahl()));
    CheckBoxNurFachKlasse->setChecked(m_v.NurFachKlasse());
    CheckBoxFachlehrer->setChecked(m_v.NurFachlehrer());
    m_fuellen = false;
}

void TFormSeFpaVerwalten::FpaAnzeigen() {
    const std::vector<TFpaVerwaltung::Zeile>& zeilen = m_v.Zeilen();
    m_fuellen = true;
    // There is always at least one body row below the header. For example, three boards give four
    // rows, and zero boards give two rows whose body row the next loop blanks.
    GridFpa->SetRowCount(std::max(int(zeilen.size()), 1) + 1);
    for (int c = 0; c < 9; ++c)
        GridFpa->SetCells(c, 1, QString());
    for (int i = 0; i < int(zeilen.size()); ++i) {
        const TFpaVerwaltung::Zeile& z = zeilen[i];
        GridFpa->SetCells(0, i + 1, QString::number(z.Nr));
        GridFpa->SetCells(1, i + 1, z.Fach);
        GridFpa->SetCells(2, i + 1, z.Klasse);
        // Lehrer is indexed 1 to 6, so place p goes to column 2 + p.
        for (int p = 1; p <= 6; ++p)
            GridFpa->SetCells(2 + p, i + 1, z.Lehrer[p].toString());
    }
    // An AktZeile of 0 means there is no current row, and the grid's selection is left alone.
    if (const int r = m_v.AktZeile())
        GridFpa->SetRow(r);
    SpaltenbreitenAnpassen(GridFpa);
    m_fuellen = false;
}

void TFormSeFpaVerwalten::LehrerAnzeigen() {
    // The editor lists teacher indices; the short and long names are looked up in
    // Planung->PpLehrerKopie by those indices.
    const TClassLehrer& kopie = Planung->PpLehrerKopie;
    const std::vector<int>& lehrer = m_v.Lehrer();
    m_fuellen = true;
    CheckBoxFachlehrer->setText(QStringLiteral("Fachlehrer ") + m_v.AktFach());
    GridLehrer->SetRowCount(std::max(int(lehrer.size()), 1) + 1);
    GridLehrer->SetCells(0, 1, QString());
    GridLehrer->SetCells(1, 1, QString());
    for (int i = 0; i < int(lehrer.size()); ++i) {
        const tRecSeLehrer& l = (*kopie.Lehrer)[lehrer[i]];
        GridLehrer->SetCells(0, i + 1, l.lKurzform.toString());
        GridLehrer->SetCells(1, i + 1, l.lLangform);
    }
    SpaltenbreitenAnpassen(GridLehrer);
    m_fuellen = false;
}

// The choice box offers "subject class" entries with examinee counts and preselects the current
// pair text. The chosen entry goes to PaarWaehlen, and the dialog redraws only if PaarWaehlen
// accepts it.
void TFormSeFpaVerwalten::PaarAuswaehlen() {
    TStringList kurz;
    TStringList lang;
    for (const TFpaVerwaltung::Paar& p : m_v.Paare()) {
        kurz.Add(p.Fach + QLatin1Char(' ') + p.Klasse);
        lang.Add(QStringLiteral("%1 Prüflinge").arg(p.AnzSchueler));
    }
    QString auswahl = EditPaar->text();
    if (BoxAuswahlZeigen(auswahl, QStringLiteral("Fach/Klasse auswählen"), kurz, lang) && m_v.PaarWaehlen(auswahl))
        Anzeigen();
}

void TFormSeFpaVerwalten::LehrerMaus(Qt::MouseButton aKnopf, int X, int Y) {
    if (aKnopf != Qt::LeftButton)
        return;
    // A mouse-down that follows a double click only clears the flag and starts no drag.
    if (m_doppelKlick) {
        m_doppelKlick = false;
        return;
    }
    int c = 0;
    int r = 0;
    GridLehrer->MouseToCell(X, Y, c, r);
    // Only rows that hold a teacher can be dragged; for example, with two teachers only rows 1 and
    // 2 qualify. With an empty list, the placeholder row 1 fails the size check.
    if (r < 1 || r > int(m_v.Lehrer().size()))
        return;
    // LehrerAblegen receives the short form from column 0. Row and place 0 mark the teacher grid
    // as the source.
    m_dragText = GridLehrer->Cells(0, r);
    m_dragZeile = 0;
    m_dragPlatz = 0;
    GridLehrer->BeginDrag(false);
}

void TFormSeFpaVerwalten::FpaMaus(Qt::MouseButton aKnopf, int X, int Y) {
    if (aKnopf != Qt::LeftButton)
        return;
    int c = 0;
    int r = 0;
    GridFpa->MouseToCell(X, Y, c, r);
    // A double click empties the place under the cursor; for example, column 5 is place 3.
    // PlatzLeeren's result decides whether the grid is redrawn.
    if (m_doppelKlick) {
        m_doppelKlick = false;
        if (m_v.PlatzLeeren(r, c - 2))
            FpaAnzeigen();
        return;
    }
    // Only filled teacher places (columns 3 to 8) in real board rows start a drag; an empty place
    // has nothing to carry.
    if (c < 3 || c > 8 || r < 1 || r > int(m_v.Zeilen().size()) || GridFpa->Cells(c, r).isEmpty())
        return;
    m_dragText = GridFpa->Cells(c, r);
    m_dragZeile = r;
    m_dragPlatz = c - 2;
    GridFpa->BeginDrag(false);
}

// Only drags from the two grids are considered, and AblageErlaubt rules on the target row and
// place.
bool TFormSeFpaVerwalten::FpaDragUeber(QObject* aQuelle, int X, int Y) {
    if (aQuelle != GridLehrer && aQuelle != GridFpa)
        return false;
    int c = 0;
    int r = 0;
    GridFpa->MouseToCell(X, Y, c, r);
    return m_v.AblageErlaubt(r, c - 2);
}

void TFormSeFpaVerwalten::FpaAblegen(QObject* aQuelle, int X, int Y) {
    int c = 0;
    int r = 0;
    GridFpa->MouseToCell(X, Y, c, r);
    bool geaendert = false;
    // A teacher from the list is placed by short form. A place from the board grid moves from its
    // remembered row and place to the target.
    if (aQuelle == GridLehrer)
        geaendert = m_v.LehrerAblegen(m_dragText, r, c - 2);
    else if (aQuelle == GridFpa)
        geaendert = m_v.PlatzAblegen(m_dragZeile, m_dragPlatz, r, c - 2);
    if (geaendert)
        FpaAnzeigen();
}

// Without Planung there is nothing to edit. The editor state is opened on the pair, and it is
// either taken over on OK or discarded.
bool FpaVerwalten(const QString& aFach, const QString& aKlasse) {
    if (!Planung)
        return false;
    TFpaVerwaltung verwaltung;
    verwaltung.Oeffnen(aFach, aKlasse);
    TFormSeFpaVerwalten dialog(verwaltung);
    // Any result other than Accepted, including closing the window, discards the changes.
    if (FensterAusfuehren(dialog) != QDialog::Accepted) {
        verwaltung.Verwerfen();
        return false;
    }
    verwaltung.Uebernehmen();
    return true;
}
