/*
 * Small helpers shared by the administration windows: they run commands and turn store errors into
 * error boxes, size and create grids, and show the installation-rights note or disable inputs.
 */
#include "launcher/ui/admin_window_helpers.h"

#include "foundation/core/confirmations.h"
#include "foundation/core/error.h"
#include "foundation/ui/layout_helpers.h"
#include "foundation/ui/string_grid.h"
#include "launcher/user_rights.h"

#include <QDialog>
#include <QLabel>

void BefehlAusfuehren(const std::function<void()>& aBefehl) {
    try {
        // Only Fehler is caught; any other exception passes on to the caller.
        aBefehl();
    } catch (const Fehler& e) {
        FehlerMeldung(e.text());
    }
}

void LetzteSpalteAuffuellen(TStringGrid* aGrid) {
    const int letzte = aGrid->ColCount() - 1;
    int belegt = 0;
    // Adds up every column except the last, each with one grid line. E.g. widths 100 and 80, line
    // width 1 and client width 300 give 182 used, so the last column gets 118 pixels.
    for (int c = 0; c < letzte; ++c)
        belegt += aGrid->ColWidths(c) + aGrid->GridLineWidth();
    aGrid->SetColWidths(letzte, std::max(50, aGrid->ClientWidth() - belegt));
}

TStringGrid* AdminGridErzeugen(const char* aName, QDialog* aFenster) {
    auto* grid = new TStringGrid(aFenster);
    grid->setObjectName(QString::fromLatin1(aName));
    grid->SetFixedCols(0);
    // The first row is the header row; no column is fixed.
    grid->SetFixedRows(1);
    grid->SetDefaultRowHeight(18);
    return grid;
}

QLabel* InstallationsHinweisErzeugen(QWidget* aFenster) {
    auto* hinweis = new QLabel(InstallationNurAdministratorenText(), aFenster);
    hinweis->setObjectName(QStringLiteral("LabelRechte"));
    hinweis->setWordWrap(true);
    hinweis->hide();
    return hinweis;
}

void InstallationsRechteZeigen(QLabel* aHinweis, std::initializer_list<QWidget*> aEingaben) {
    const bool darf = InstallationAendernErlaubt();
    // The note's visibility is the inverse of the right; with the right, the inputs keep whatever
    // state they already have.
    aHinweis->setVisible(!darf);
    if (darf)
        return;
    for (QWidget* w : aEingaben)
        w->setEnabled(false);
}
