/*
 * Shows every user of Benutzerverwaltung in a three-column grid and runs the new, edit, delete and
 * roles commands on it. The header takes row 0 and each user one row after it. Each command checks
 * the signed-in user's rights, then opens the user form or the roles window, or deletes. It then
 * refills the grid with GridFuellen so the grid matches the user list again. Grid row n maps to
 * the user at index n-1 of AlleBenutzer, both when filling and in BenutzerInZeile, so the two must
 * keep the same order. BenutzerverwaltungZeigen fills the grid once before it runs the dialog
 * modally.
 */
#include "launcher/ui/user_list_window.h"

#include "foundation/core/confirmations.h"
#include "foundation/ui/layout_helpers.h"
#include "foundation/ui/modal_exec.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/string_grid.h"
#include "foundation/users/user_session.h"
#include "foundation/users/users.h"
#include "launcher/ui/admin_window_helpers.h"
#include "launcher/ui/roles_window.h"
#include "launcher/ui/user_form_window.h"
#include "launcher/user_rights.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace {

// The error box text for opening a user without any right on the users module (right 0).
const QString kKeineRechte = QStringLiteral("Benutzer hat keine Rechte für die Modulverwaltung.");

// The user of a grid row (1 is the first); nullptr beyond the last.
TBenutzer* BenutzerInZeile(int aZeile) {
    // The list is fetched anew on each call, so the result follows the current list after any
    // command, and this runs for every painted cell. Example: with three users, row 3 gives the
    // third, while rows 0 and 4 give nullptr.
    const QList<TBenutzer*> alle = Benutzerverwaltung->AlleBenutzer();
    return aZeile >= 1 && aZeile <= alle.size() ? alle.at(aZeile - 1) : nullptr;
}

} // namespace

TFormBenutzerverwaltungAnzeigen::TFormBenutzerverwaltungAnzeigen(QWidget* parent) : TFormBasis<QDialog>(parent) {
    setObjectName(QStringLiteral("FormBenutzerverwaltungAnzeigen"));
    setWindowTitle(QStringLiteral("Benutzerverwaltung"));
    LabelUeberschrift = new QLabel(QStringLiteral("Benutzer"), this);
    LabelUeberschrift->setObjectName(QStringLiteral("LabelUeberschrift"));
    QFont schrift = LabelUeberschrift->font();
    schrift.setBold(true);
    LabelUeberschrift->setFont(schrift);
    GridBenutzer = AdminGridErzeugen("GridBenutzer", this);
    GridBenutzer->SetColCount(3);
    GridStilSetzen(GridBenutzer);
    GridBenutzer->SetColWidths(0, 160);
    GridBenutzer->SetColWidths(1, 280);
    // Only cells of inactive users in data rows other than the current row are painted here: a
    // grey fill, with the cell text set 5 right and 2 down. Header cells, active users, the
    // selected row and rows beyond the list return early and keep their normal look.
    GridBenutzer->OnDrawCell = [this](int aCol, int aRow, const TRect& aRect, TGridDrawState aState) {
        const TBenutzer* benutzer = aRow >= 1 ? BenutzerInZeile(aRow) : nullptr;
        if (!benutzer || !benutzer->FInaktiv || (aState & gdFixed) || aRow == GridBenutzer->Row())
            return;
        TGridCanvas& canvas = *GridBenutzer->Canvas();
        canvas.BrushColor = QColor(0xC0, 0xC0, 0xC0);
        canvas.FillRect(aRect);
        canvas.TextRect(aRect, aRect.Left + 5, aRect.Top + 2, GridBenutzer->Cells(aCol, aRow));
    };
    ButtonNeu = BenannterKnopf(QStringLiteral("&Neu"), "ButtonNeu", this);
    ButtonBearbeiten = BenannterKnopf(QStringLiteral("&Bearbeiten"), "ButtonBearbeiten", this);
    ButtonLoeschen = BenannterKnopf(QStringLiteral("&Löschen"), "ButtonLoeschen", this);
    ButtonRollen = BenannterKnopf(QStringLiteral("Rollen bearbeiten"), "ButtonRollen", this);
    ButtonBeenden = BenannterKnopf(QStringLiteral("Beenden"), "ButtonBeenden", this);
    auto* knoepfe = new QHBoxLayout;
    for (QPushButton* knopf : {ButtonNeu, ButtonBearbeiten, ButtonLoeschen, ButtonRollen})
        knoepfe->addWidget(knopf);
    knoepfe->addStretch();
    knoepfe->addWidget(ButtonBeenden);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LabelUeberschrift);
    layout->addWidget(GridBenutzer, 1);
    layout->addLayout(knoepfe);
    connect(ButtonNeu, &QPushButton::clicked, this, [this] { BefehlAusfuehren([this] { NeuClick(); }); });
    connect(ButtonBearbeiten, &QPushButton::clicked, this, [this] { BefehlAusfuehren([this] { BearbeitenClick(); }); });
    connect(ButtonLoeschen, &QPushButton::clicked, this, [this] { BefehlAusfuehren([this] { LoeschenClick(); }); });
    connect(ButtonRollen, &QPushButton::clicked, this, [this] { BefehlAusfuehren([this] { RollenClick(); }); });
    connect(ButtonBeenden, &QPushButton::clicked, this, &QDialog::accept);
    FormularEinrichten(520, 800, 250, 600);
    FormStilAnpassen(this);
}

void TFormBenutzerverwaltungAnzeigen::GridFuellen() {
    const QList<TBenutzer*> alle = Benutzerverwaltung->AlleBenutzer();
    // There are at least two rows, so the grid keeps one data row below the header even with no
    // users; with 5 users it gets 6. ClearCells then empties what an earlier, longer list left
    // behind.
    GridBenutzer->SetRowCount(std::max(2, int(alle.size()) + 1));
    GridBenutzer->ClearCells();
    GridBenutzer->SetRows(0, {QStringLiteral("Benutzer"), QStringLiteral("Beschreibung"), QStringLiteral("Rollen")});
    for (int i = 0; i < alle.size(); ++i) {
        // Row i+1 is for the user at index i, the same mapping BenutzerInZeile reads back.
        const TBenutzer& b = *alle.at(i);
        GridBenutzer->SetRows(i + 1, {BenutzerAnzeigeName(b), b.FBeschreibung, b.FRollen.join(QStringLiteral(", "))});
    }
    GridBenutzer->InvalidateGrid();
}

void TFormBenutzerverwaltungAnzeigen::resizeEvent(QResizeEvent* event) {
    TFormBasis<QDialog>::resizeEvent(event);
    // This runs after the base resize, so the last column is stretched to the new width.
    LetzteSpalteAuffuellen(GridBenutzer);
}

void TFormBenutzerverwaltungAnzeigen::NeuClick() {
    // Only the edit right (2) may create users; the read right (1) is refused.
    if (BenutzerverwaltungRecht() != 2) {
        FehlerMeldung(QStringLiteral("Benutzer hat keine Rechte, neue Benutzer anzulegen."));
        return;
    }
    // nullptr opens the form for a new user; the refill afterwards shows a user added there.
    BenutzerBearbeiten(nullptr);
    GridFuellen();
}

void TFormBenutzerverwaltungAnzeigen::BearbeitenClick() {
    const int zeile = GridBenutzer->Row();
    // Row 1 holds the first user of the list: only that user may edit it. Anyone else gets
    // NurErsterBenutzer's error box, and nothing opens.
    if (zeile == 1 && !NurErsterBenutzer())
        return;
    TBenutzer* benutzer = BenutzerInZeile(zeile);
    if (!benutzer)
        return;
    // The read right (1) is enough to open the form; only having no right at all is refused.
    if (BenutzerverwaltungRecht() == 0) {
        FehlerMeldung(kKeineRechte);
        return;
    }
    BenutzerBearbeiten(benutzer);
    GridFuellen();
}

void TFormBenutzerverwaltungAnzeigen::LoeschenClick() {
    if (BenutzerverwaltungRecht() != 2) {
        FehlerMeldung(QStringLiteral("Benutzer hat keine Rechte, Benutzer zu löschen."));
        return;
    }
    const int zeile = GridBenutzer->Row();
    // Rows 1 and 2 never yield a user here, so this command does nothing for the first two users
    // or for an empty row.
    const TBenutzer* benutzer = zeile > 2 ? BenutzerInZeile(zeile) : nullptr;
    if (!benutzer)
        return;
    const QString name = benutzer->FName;
    // Both names pass through BenutzernameFalten before comparing, so spellings it treats as equal
    // count as the same user.
    if (BenutzernameFalten(name) == BenutzernameFalten(Benutzersitzung.FUserName)) {
        FehlerMeldung(QStringLiteral("Benutzer kann sich nicht selbst löschen."));
        return;
    }
    if (!SicherheitsabfrageJa(QStringLiteral("Benutzer ") + name + QStringLiteral(" wirklich löschen?")))
        return;
    // The user is removed from memory before saving. The guard below refills the grid when the
    // method is left after SpeichernInJSON, whether that returns or throws.
    Benutzerverwaltung->BenutzerEntfernen(name);
    // The list shows what stands in memory, also when the file could not be written,
    // and the file as it now stands when another program saved it meanwhile.
    const auto fuellen = qScopeGuard([this] { GridFuellen(); });
    Benutzerverwaltung->SpeichernInJSON();
}

void TFormBenutzerverwaltungAnzeigen::RollenClick() {
    // Here the Administrator role decides, not the right on the users module.
    if (!IstAdministrator()) {
        FehlerMeldung(QStringLiteral("Nur ein Benutzer mit der Rolle \"Administrator\" darf die Rollen bearbeiten."));
        return;
    }
    RollenverwaltungZeigen();
    GridFuellen();
}

void BenutzerverwaltungZeigen() {
    TFormBenutzerverwaltungAnzeigen fenster;
    // The grid is filled before the modal run, so the first paint already shows the users.
    fenster.GridFuellen();
    FensterAusfuehren(fenster);
}
