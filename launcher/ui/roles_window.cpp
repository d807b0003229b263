/*
 * Edits each role's rights per module in a string grid. Column 0 lists the modules, each further
 * column is one role, and row 0 holds the role names. A mouse press goes through OnMouseDown to
 * ZelleGedrueckt, which either steps a right or opens the rename/delete menu for a header. Both
 * menu actions read the column stored in FSpalte. Every change edits the roles in memory, refills
 * the grid and sets FGeaendert. Saving happens only on OK, or on closing after the user confirms.
 * Handlers run inside BefehlAusfuehren.
 */
#include "launcher/ui/roles_window.h"

#include "foundation/core/confirmations.h"
#include "foundation/core/dialogs.h"
#include "foundation/ui/layout_helpers.h"
#include "foundation/ui/modal_exec.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/ok_cancel_row.h"
#include "foundation/ui/string_grid.h"
#include "foundation/users/rights_files.h"
#include "foundation/users/roles.h"
#include "foundation/users/users.h"
#include "launcher/ui/admin_window_helpers.h"
#include "launcher/user_rights.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The module's name in the grid: the course module is shown by what it plans.
QString ModulAnzeige(const QString& aModul, int aNummer) {
    // aNummer is the module's position in TRollenverwaltung::AlleModule, so only the module at
    // position kModulSelvaro gets the substituted name.
    return aNummer == kModulSelvaro ? QStringLiteral("Prüfungsplanung Sek. I") : aModul;
}

} // namespace

TFormRollenverwaltungAnzeigen::TFormRollenverwaltungAnzeigen(QWidget* parent) : TFormBasis<QDialog>(parent) {
    setObjectName(QStringLiteral("FormRollenverwaltungAnzeigen"));
    setWindowTitle(QStringLiteral("Rollenverwaltung"));
    LabelUeberschrift = new QLabel(QStringLiteral("Benutzerrollen"), this);
    LabelUeberschrift->setObjectName(QStringLiteral("LabelUeberschrift"));
    QFont schrift = LabelUeberschrift->font();
    schrift.setBold(true);
    LabelUeberschrift->setFont(schrift);
    LabelLegende = new QLabel(QStringLiteral("X - Bearbeiten, (X) - Lesen"), this);
    LabelLegende->setObjectName(QStringLiteral("LabelLegende"));
    LabelHinweis = new QLabel(QStringLiteral("Rolle umbenennen/löschen per Mausklick auf den Spaltenkopf"), this);
    LabelHinweis->setObjectName(QStringLiteral("LabelHinweis"));
    GridBenutzerrollen = AdminGridErzeugen("GridBenutzerrollen", this);
    GridBenutzerrollen->SetFixedCols(1);
    GridBenutzerrollen->SetDefaultDrawing(false);
    // Column 0 is drawn left-aligned 2 px in, and every other column is centred. For example, a
    // cell from 100 to 160 holding text 20 px wide gives x = 100 + (60 - 20) / 2 = 120.
    GridBenutzerrollen->OnDrawCell = [this](int aCol, int aRow, const TRect& aRect, TGridDrawState) {
        TGridCanvas& canvas = *GridBenutzerrollen->Canvas();
        const QString text = GridBenutzerrollen->Cells(aCol, aRow);
        int x = aRect.Left + 2;
        if (aCol > 0)
            x = aRect.Left + (aRect.Right - aRect.Left - canvas.TextWidth(text)) / 2;
        canvas.TextRect(aRect, x, aRect.Top + 2, text);
    };
    GridBenutzerrollen->OnMouseDown = [this](Qt::MouseButton, Qt::KeyboardModifiers, int aX, int aY) {
        // If MouseToCell leaves them at -1, RolleDerSpalte returns an empty name and the press
        // does nothing.
        int col = -1;
        int row = -1;
        GridBenutzerrollen->MouseToCell(aX, aY, col, row);
        // The press point is mapped from the viewport to global coordinates, so a header's popup
        // menu opens under the mouse.
        BefehlAusfuehren(
            [&] { ZelleGedrueckt(col, row, GridBenutzerrollen->viewport()->mapToGlobal(QPoint(aX, aY))); });
    };
    PopupMenu = new QMenu(this);
    PopupMenu->setObjectName(QStringLiteral("PopupMenu"));
    // Both actions act on FSpalte, which ZelleGedrueckt sets just before opening the menu.
    RolleUmbenennen1 = PopupMenu->addAction(QStringLiteral("Rolle umbenennen"), this,
                                            [this] { BefehlAusfuehren([this] { UmbenennenClick(); }); });
    RolleUmbenennen1->setObjectName(QStringLiteral("RolleUmbenennen1"));
    RolleLoeschen1 = PopupMenu->addAction(QStringLiteral("Rolle löschen"), this,
                                          [this] { BefehlAusfuehren([this] { LoeschenClick(); }); });
    RolleLoeschen1->setObjectName(QStringLiteral("RolleLoeschen1"));

    ButtonNeu = BenannterKnopf(QStringLiteral("&Neu"), QStringLiteral("ButtonNeu"), this);
    auto* kopf = new QHBoxLayout;
    kopf->addWidget(LabelUeberschrift);
    kopf->addStretch();
    kopf->addWidget(LabelLegende);
    QHBoxLayout* knoepfe =
        OkAbbrechenZeile(this, ButtonOk, ButtonAbbrechen, {.OkText = QStringLiteral("Ok"), .OkVorgabe = false});
    knoepfe->insertWidget(0, ButtonNeu);
    knoepfe->insertWidget(1, LabelHinweis);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(kopf);
    layout->addWidget(GridBenutzerrollen, 1);
    layout->addLayout(knoepfe);
    connect(ButtonNeu, &QPushButton::clicked, this, [this] { BefehlAusfuehren([this] { NeuClick(); }); });
    connect(ButtonOk, &QPushButton::clicked, this, [this] { BefehlAusfuehren([this] { OkClick(); }); });
    FormularEinrichten(520, 800, 250, 600);
    FormStilAnpassen(this);
}

QString TFormRollenverwaltungAnzeigen::RolleDerSpalte(int aCol) const {
    // Column 1 is the first role. With roles A, B and C, column 2 gives B, while column 0 and
    // column 4 give an empty name.
    const QStringList rollen = Rollenverwaltung->AlleRollen();
    return aCol >= 1 && aCol <= rollen.size() ? rollen.at(aCol - 1) : QString();
}

void TFormRollenverwaltungAnzeigen::GridFuellen() {
    const QStringList module = TRollenverwaltung::AlleModule();
    const QStringList rollen = Rollenverwaltung->AlleRollen();
    TStringGrid* grid = GridBenutzerrollen;
    // One extra row is for the role-name header. The grid keeps at least two columns even with no
    // roles, so one column remains beside the fixed first one.
    grid->SetRowCount(int(module.size()) + 1);
    grid->SetColCount(std::max(2, int(rollen.size()) + 1));
    // Clearing first removes text from an earlier fill in cells this fill does not write.
    grid->ClearCells();
    for (int m = 0; m < module.size(); ++m)
        grid->SetCells(0, m + 1, ModulAnzeige(module.at(m), m));
    for (int r = 0; r < rollen.size(); ++r) {
        grid->SetCells(r + 1, 0, rollen.at(r));
        for (int m = 0; m < module.size(); ++m)
            grid->SetCells(r + 1, m + 1, RolleRechtText(rollen.at(r), module.at(m)));
    }
    const QFontMetrics metrik(grid->font());
    // Each column is as wide as its widest text plus 10 px, header included.
    for (int c = 0; c < grid->ColCount(); ++c) {
        int breite = 0;
        for (const QString& text : grid->Cols(c))
            breite = std::max(breite, metrik.horizontalAdvance(text));
        grid->SetColWidths(c, breite + 10);
    }
    grid->InvalidateGrid();
}

void TFormRollenverwaltungAnzeigen::ZelleGedrueckt(int aCol, int aRow, const QPoint& aGlobal) {
    const QStringList module = TRollenverwaltung::AlleModule();
    // An empty name covers column 0 and columns past the last role, so those presses are ignored.
    const QString rolle = RolleDerSpalte(aCol);
    if (rolle.isEmpty())
        return;
    if (aRow == 0) {
        // The first two roles keep their names.
        if (aCol < 3)
            return;
        FSpalte = aCol;
        PopupMenu->popup(aGlobal);
        return;
    }
    // The first role's rights are fixed.
    if (aCol < 2 || aRow > module.size())
        return;
    // For example, column 3 and row 2 step the third role's right on the second module,
    // module.at(1); the grid is then refilled to show the new text.
    RolleRechtWeiterschalten(rolle, module.at(aRow - 1));
    GridFuellen();
    FGeaendert = true;
}

void TFormRollenverwaltungAnzeigen::UmbenennenClick() {
    const QString alt = RolleDerSpalte(FSpalte);
    if (alt.isEmpty())
        return;
    QString neu = alt;
    // The input starts with the old name; cancelling, clearing it or leaving it unchanged does
    // nothing.
    if (!DialogFacility::instance().input(QStringLiteral("Rolle umbenennen"), QStringLiteral("Name"), neu) ||
        neu.isEmpty() || neu == alt)
        return;
    Rollenverwaltung->RolleUmbenennen(alt, neu);
    // Users are renamed along with the role, so their entries keep pointing to it.
    Benutzerverwaltung->RolleUmbenennen(alt, neu);
    GridFuellen();
    FGeaendert = true;
}

void TFormRollenverwaltungAnzeigen::LoeschenClick() {
    const QString rolle = RolleDerSpalte(FSpalte);
    if (rolle.isEmpty())
        return;
    // Deletion is refused while any user still has the role; the message names one of those users.
    const QString benutzer = BenutzerMitRolle(rolle);
    if (!benutzer.isEmpty()) {
        FehlerMeldung(QStringLiteral("Rolle ist noch bei Benutzern eingetragen (z. B. ") + benutzer +
                      QStringLiteral(")."));
        return;
    }
    if (!SicherheitsabfrageJa(QStringLiteral("Benutzerrolle ") + rolle + QStringLiteral(" wirklich löschen?")))
        return;
    Rollenverwaltung->RolleLoeschen(rolle);
    GridFuellen();
    FGeaendert = true;
}

void TFormRollenverwaltungAnzeigen::NeuClick() {
    QString name;
    // Cancelling or entering an empty name adds nothing.
    if (!DialogFacility::instance().input(QStringLiteral("neue Rolle eintragen"), QStringLiteral("Name:"), name) ||
        name.isEmpty())
        return;
    Rollenverwaltung->RolleHinzufuegen(name);
    GridFuellen();
    FGeaendert = true;
}

void TFormRollenverwaltungAnzeigen::Speichern() {
    try {
        RollenUndBenutzerSpeichern();
    } catch (const RechtedateiGeaendert&) {
        // Another program saved meanwhile: the grid shows the files as they now
        // stand, and the change is made again from there.
        FGeaendert = false;
        GridFuellen();
        throw;
    }
    // Cleared only after the save succeeded.
    FGeaendert = false;
}

void TFormRollenverwaltungAnzeigen::OkClick() {
    // If Speichern throws, accept is skipped and the window stays open; BefehlAusfuehren around
    // this call receives the exception.
    Speichern();
    accept();
}

// With no change, the window closes without asking. "Yes" closes only if the save succeeds, "No"
// discards the changes, and any other answer keeps the window open.
bool TFormRollenverwaltungAnzeigen::SchliessenErlaubt() {
    if (!FGeaendert)
        return true;
    switch (MessageDlg(QStringLiteral("Änderungen speichern?"), MessageKind::Confirmation, mbYesNoCancel)) {
    case mrYes: {
        // Stays false if Speichern throws, so a failed save keeps the window open.
        bool gespeichert = false;
        BefehlAusfuehren([&] {
            Speichern();
            gespeichert = true;
        });
        return gespeichert;
    }
    case mrNo:
        return true;
    default:
        return false;
    }
}

void RollenverwaltungZeigen() {
    TFormRollenverwaltungAnzeigen fenster;
    // The grid is filled before the window runs, because the constructor leaves it empty.
    fenster.GridFuellen();
    FensterAusfuehren(fenster);
}
