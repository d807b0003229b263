/*
 * Runs a modal editor over a copy of a memory table: a grid whose model may refuse a typed value,
 * a record navigator, a record count, and a check on Ok for required fields left empty.
 * TabelleBearbeiten shows the integrity warning unless aImmer is set, loads the table into the
 * form through TabelleLaden, and runs the form modally. It copies FDMemTable1 back into the
 * caller's table only when the form is accepted. TDatenGrid shares two flags between commitData
 * and closeEditor: m_uebernehmend mutes the commit and close that a message box's focus change
 * sets off, and m_abgelehnt keeps a refused editor open. OkGeklickt first commits any open cell,
 * so a value still being typed counts in the key check.
 */
#include "foundation/ui/raw_table_editor.h"

#include "foundation/core/confirmations.h"
#include "foundation/core/dialogs.h"
#include "foundation/ui/form_setup.h"
#include "foundation/ui/mem_table_model.h"
#include "foundation/ui/modal_exec.h"
#include "foundation/ui/ok_cancel_row.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

bool TDatenGrid::BearbeitungUebernehmen() {
    // With no cell in edit there is nothing to commit, which counts as success.
    if (state() != QAbstractItemView::EditingState)
        return true;
    QWidget* editor = QApplication::focusWidget();
    // A focus widget outside the viewport is not a cell editor, so the index widget of the current
    // cell is tried instead.
    if (!editor || !viewport()->isAncestorOf(editor))
        editor = indexWidget(currentIndex());
    if (!editor)
        return true;
    commitData(editor);
    // Read before closeEditor, because on a refusal closeEditor clears m_abgelehnt.
    const bool genommen = !m_abgelehnt;
    // After a refusal, NoHint is not RevertModelCache, so closeEditor refocuses the editor and
    // returns without closing it.
    closeEditor(editor, QAbstractItemDelegate::NoHint);
    return genommen;
}

void TDatenGrid::commitData(QWidget* editor) {
    // The focus leaving for the refusal's box commits once more; that one is ignored.
    if (m_uebernehmend)
        return;
    auto* modell = qobject_cast<TMemTableModell*>(model());
    // Set before the base commit: while the model handles the value it may show a box, and the
    // focus moving to that box calls commitData and closeEditor again, and both return at once.
    m_uebernehmend = true;
    if (modell)
        modell->AblehnungVergessen();
    TZellenTabAnsicht<QTableView>::commitData(editor);
    // A model that is not a TMemTableModell never counts as refusing.
    m_abgelehnt = modell && modell->Abgelehnt();
    m_uebernehmend = false;
}

void TDatenGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    // A close asked for while a commit runs is ignored, so the refusal can still be acted on.
    if (m_uebernehmend)
        return;
    if (m_abgelehnt) {
        // A refusal holds the editor open only once; the flag is cleared so the next close goes
        // through.
        m_abgelehnt = false;
        // Escape drops the refused text; every other way out keeps it for correction.
        if (hint != QAbstractItemDelegate::RevertModelCache) {
            // The refused text stays in the editor, fully selected, so the user can type straight
            // over it.
            editor->setFocus();
            if (auto* zeile = qobject_cast<QLineEdit*>(editor))
                zeile->selectAll();
            return;
        }
    }
    TZellenTabAnsicht<QTableView>::closeEditor(editor, hint);
}

namespace {

QToolButton* NavKnopf(const QString& text, const QString& hinweis, const QString& name, QWidget* parent) {
    // Parented to the form; the constructor places the buttons in the navigator row.
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setText(text);
    b->setToolTip(hinweis);
    return b;
}

} // namespace

TFormMemTableEdit::TFormMemTableEdit(QWidget* parent) : TFormBasis<QDialog>(parent) {
    setObjectName(QStringLiteral("FormMemTableEdit"));
    setWindowTitle(QStringLiteral("Tabelle bearbeiten"));

    MenuBar = new QMenuBar(this);
    QMenu* datei = MenuBar->addMenu(QStringLiteral("Datei"));
    ActionBeenden = datei->addAction(QStringLiteral("Beenden"));
    ActionBeenden->setObjectName(QStringLiteral("ActionBeenden"));
    QMenu* bearbeiten = MenuBar->addMenu(QStringLiteral("Bearbeiten"));
    ActionTabelleLeeren = bearbeiten->addAction(QStringLiteral("Tabelle leeren"));
    ActionTabelleLeeren->setObjectName(QStringLiteral("ActionTabelleLeeren"));

    // FDMemTable1 is handed to the model; navigation, the count and SchluesselGefuellt read their
    // rows from FDMemTable1 directly.
    m_modell = new TMemTableModell(FDMemTable1, this);
    DBGrid1 = new TDatenGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setModel(m_modell);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    // AnyKeyPressed lets typing on a selected cell start editing it.
    DBGrid1->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                             QAbstractItemView::AnyKeyPressed);

    NavErster = NavKnopf(QStringLiteral("|◀"), QStringLiteral("Erster Datensatz"), QStringLiteral("NavErster"), this);
    NavVoriger = NavKnopf(QStringLiteral("◀"), QStringLiteral("Voriger Datensatz"), QStringLiteral("NavVoriger"), this);
    NavNaechster =
        NavKnopf(QStringLiteral("▶"), QStringLiteral("Nächster Datensatz"), QStringLiteral("NavNaechster"), this);
    NavLetzter =
        NavKnopf(QStringLiteral("▶|"), QStringLiteral("Letzter Datensatz"), QStringLiteral("NavLetzter"), this);
    NavEinfuegen =
        NavKnopf(QStringLiteral("+"), QStringLiteral("Datensatz einfügen"), QStringLiteral("NavEinfuegen"), this);
    NavLoeschen =
        NavKnopf(QStringLiteral("−"), QStringLiteral("Datensatz löschen"), QStringLiteral("NavLoeschen"), this);

    LabelDatensaetze = new QLabel(this);
    LabelDatensaetze->setObjectName(QStringLiteral("LabelDatensaetze"));

    auto* navigator = new QHBoxLayout;
    for (QToolButton* b : {NavErster, NavVoriger, NavNaechster, NavLetzter, NavEinfuegen, NavLoeschen})
        navigator->addWidget(b);
    navigator->addStretch();
    // OkAbbrechenZeile fills ButtonOk and ButtonAbbrechen, which the connections below use; the
    // record label goes first in that row.
    QHBoxLayout* unten = OkAbbrechenZeile(this, ButtonOk, ButtonAbbrechen, OkAbbrechenMitTasten());
    unten->insertWidget(0, LabelDatensaetze);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(MenuBar);
    layout->addLayout(navigator);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(unten);

    // Beenden rejects like cancel, so the edited copy is thrown away.
    connect(ActionBeenden, &QAction::triggered, this, &QDialog::reject);
    connect(ActionTabelleLeeren, &QAction::triggered, this, &TFormMemTableEdit::TabelleLeeren);
    connect(NavErster, &QToolButton::clicked, this, [this] { ZeileSetzen(0); });
    // ZeileSetzen clamps the row: on row 0 this asks for -1 and stays on 0; with no current cell,
    // row() is -1, so Voriger asks for -2 and lands on 0.
    connect(NavVoriger, &QToolButton::clicked, this, [this] { ZeileSetzen(DBGrid1->currentIndex().row() - 1); });
    // On the last row this asks for rowCount and is clamped back to the last row; with no current
    // cell it asks for 0.
    connect(NavNaechster, &QToolButton::clicked, this, [this] { ZeileSetzen(DBGrid1->currentIndex().row() + 1); });
    connect(NavLetzter, &QToolButton::clicked, this, [this] { ZeileSetzen(FDMemTable1.rowCount() - 1); });
    connect(NavEinfuegen, &QToolButton::clicked, this, &TFormMemTableEdit::Einfuegen);
    connect(NavLoeschen, &QToolButton::clicked, this, &TFormMemTableEdit::Loeschen);
    // Ok is not tied to accept: OkGeklickt closes the dialog only after the open edit and the keys
    // pass.
    connect(ButtonOk, &QPushButton::clicked, this, &TFormMemTableEdit::OkGeklickt);
    // The count follows every change of the current row or of the data.
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &TFormMemTableEdit::DatensaetzeAnzeigen);
    connect(m_modell, &QAbstractItemModel::dataChanged, this, &TFormMemTableEdit::DatensaetzeAnzeigen);
    connect(m_modell, &QAbstractItemModel::rowsInserted, this, &TFormMemTableEdit::DatensaetzeAnzeigen);
    connect(m_modell, &QAbstractItemModel::rowsRemoved, this, &TFormMemTableEdit::DatensaetzeAnzeigen);
    connect(m_modell, &QAbstractItemModel::modelReset, this, &TFormMemTableEdit::DatensaetzeAnzeigen);

    // The editor opens at its designed size every time; its place is not kept.
    FormularEinrichtenMitDatei(*this, QString(), 711, 900);
    // Sets the label once before any of the signals above has fired.
    DatensaetzeAnzeigen();
}

void TFormMemTableEdit::TabelleLaden(const MemTable& aTabelle) {
    // Widths are set after loading, once the columns exist, and row 0 is selected last so that
    // navigation and Einfuegen start from a current cell.
    m_modell->Laden(aTabelle);
    SpaltenbreitenSetzen();
    ZeileSetzen(0);
}

// Every column at least as wide as its head, so that no field name is cut.
void TFormMemTableEdit::SpaltenbreitenSetzen() {
    const QHeaderView* kopf = DBGrid1->horizontalHeader();
    for (int spalte = 0; spalte < m_modell->columnCount(); ++spalte)
        DBGrid1->setColumnWidth(spalte, std::max(DBGrid1->columnWidth(spalte), kopf->sectionSizeHint(spalte)));
}

void TFormMemTableEdit::ZeileSetzen(int aZeile) {
    // An empty table has no row to select, and std::clamp with an upper bound of -1 below the
    // lower bound 0 is not allowed.
    if (FDMemTable1.rowCount() == 0)
        return;
    aZeile = std::clamp(aZeile, 0, FDMemTable1.rowCount() - 1);
    // The current column is kept across row moves; with no current cell, column() is -1 and column
    // 0 is used.
    const int spalte = std::max(DBGrid1->currentIndex().column(), 0);
    DBGrid1->setCurrentIndex(m_modell->index(aZeile, spalte));
}

void TFormMemTableEdit::DatensaetzeAnzeigen() {
    // Shows the total number of rows in FDMemTable1, not the position of the current row.
    LabelDatensaetze->setText(QString::number(FDMemTable1.rowCount()) + QStringLiteral(" Datensätze"));
}

void TFormMemTableEdit::Einfuegen() {
    // The open edit is handed over first, so its value reaches the table before the rows shift.
    DBGrid1->BearbeitungUebernehmen();
    const int aktuell = DBGrid1->currentIndex().row();
    // The new row goes in at the current row; with no current cell it is appended after the last.
    // The row the model reports is then selected.
    const int zeile = m_modell->ZeileEinfuegen(aktuell < 0 ? FDMemTable1.rowCount() : aktuell);
    ZeileSetzen(zeile);
    // Focus goes back to the grid so that typing starts editing the new row.
    DBGrid1->setFocus();
}

void TFormMemTableEdit::Loeschen() {
    const int zeile = DBGrid1->currentIndex().row();
    if (zeile < 0)
        return;
    // Only an Ok answer to the confirmation deletes.
    if (DialogFacility::instance().message(MessageKind::Confirmation, QStringLiteral("Datensatz löschen?"),
                                           mbOKCancel) != mrOk)
        return;
    m_modell->ZeileLoeschen(zeile);
    // After the removal the same index points at the following row; deleting row 4 of 5 asks for
    // row 4, which is clamped to 3. If the table is now empty, nothing is selected.
    ZeileSetzen(zeile);
}

void TFormMemTableEdit::TabelleLeeren() {
    // Only a yes answer empties the table.
    if (SicherheitsabfrageJaImmer(QStringLiteral("Wirklich alle Datensätze löschen? (ja / nein)")) == mrYes)
        m_modell->Leeren();
}

void TFormMemTableEdit::OkGeklickt() {
    // The order matters: a refused edit stops here first, and an accepted one is then part of the
    // key check.
    if (!DBGrid1->BearbeitungUebernehmen() || !SchluesselGefuellt())
        return;
    accept();
}

// A row added here whose required field (a key) was never filled is named and shown;
// a record without its key could not be told from any other. Rows as the table
// brought them stay as they are.
bool TFormMemTableEdit::SchluesselGefuellt() {
    for (int zeile = 0; zeile < FDMemTable1.rowCount(); ++zeile) {
        // A negative column means this row has no required field left unfilled.
        const int spalte = FDMemTable1.firstUnfilledRequired(zeile);
        if (spalte < 0)
            continue;
        // Only the first offending row is reported; its cell becomes current so the user can fill
        // it at once.
        DialogFacility::instance().message(MessageKind::Error, FeldLeerFehler(FDMemTable1.column(spalte).limits), mbOK);
        DBGrid1->setCurrentIndex(m_modell->index(zeile, spalte));
        DBGrid1->setFocus();
        return false;
    }
    return true;
}

bool TabelleBearbeiten(MemTable& aTabelle, const QString& aTitel, bool& aImmer) {
    if (!aImmer) {
        const int antwort = SicherheitsabfrageJaImmer(
            QStringLiteral("Die Benutzung des Tabelleneditors kann zu Verletzungen der Datenintegrität führen.\r\n"
                           "Sie sollten vorher unbedingt eine Datensicherung anlegen.\r\n\r\n"
                           "Wirklich fortsetzen? (ja / nein / immer)"));
        // Cancel ends without opening the editor. An answer of mrAll also sets aImmer for later
        // calls; any other answer goes on just this once.
        if (antwort == mrCancel)
            return false;
        if (antwort == mrAll)
            aImmer = true;
    }

    // The form lives on the stack for the modal run only.
    TFormMemTableEdit form;
    if (!aTitel.isEmpty())
        form.setWindowTitle(aTitel);
    form.TabelleLaden(aTabelle);
    if (FensterAusfuehren(form) != QDialog::Accepted)
        return false;
    // The copy is written back only after acceptance, so a cancelled run leaves aTabelle as it
    // was.
    aTabelle = form.FDMemTable1;
    return true;
}
