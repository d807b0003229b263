/*
 * Lists every student of the owning TFormSchueler in a three-column grid and maps rows back to
 * student numbers through vGridSchueler: row r shows student vGridSchueler[r - 1]. The window
 * calls GridAktualisieren to rebuild and sort the rows. A row click or a typed letter changes the
 * window's current student, and a heading click changes the sort mode. Either way the window
 * refreshes, which calls GridAktualisieren again. The sort mode is one value for the whole
 * program, shared by every table pane.
 */
#include "courseapp/ui/students_table_pane.h"

#include "courseapp/core/module_settings.h"
#include "courseapp/core/students_rules.h"
#include "courseapp/ui/students_window.h"
#include "foundation/ui/se_grid.h"
#include "foundation/view/display_settings.h"
#include "foundation/view/grid_helpers.h"

#include <QResizeEvent>
#include <QVBoxLayout>

namespace {
// Starts at 1 and is stored without a range check when set.
int Modus = 1;
} // namespace

int TFormFensterTabelle::SortModus() {
    return Modus;
}

void TFormFensterTabelle::SortModusSetzen(int aModus) {
    Modus = aModus;
}

TFormFensterTabelle::TFormFensterTabelle(TFormSchueler* aFenster, QWidget* aFlaeche)
    : TSchuelerFensterteil(aFenster, aFlaeche, QStringLiteral("FormFensterTabelle"), QStringLiteral("Tabelle"), 556,
                           241, 0, 0) {
    // Starts with the heading row and one empty data row; goRowSelect marks whole rows.
    GridSchueler = new TSeGrid(Inhalt);
    GridSchueler->setObjectName(QStringLiteral("GridSchueler"));
    GridSchueler->SetColCount(3);
    GridSchueler->SetRowCount(2);
    GridSchueler->SetFixedCols(0);
    GridSchueler->SetFixedRows(1);
    GridSchueler->SetOptions(GridSchueler->Options() | goRowSelect);
    GridSchueler->SetGitterHell(true);
    auto* layout = new QVBoxLayout(Inhalt);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(GridSchueler);
    GridSchueler->OnMouseUp = [this](Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
        int c = 0;
        int r = 0;
        GridSchueler->MouseToCell(x, y, c, r);
        // Only a release on the heading row, over one of the three columns, changes the sort.
        if (r == 0 && c >= 0 && c < 3)
            KopfKlick(c);
    };
    GridSchueler->OnClick = [this] { GridSchuelerClick(); };
    // The filter receives the grid's resize events, which set the column widths through Breiten.
    GridSchueler->installEventFilter(this);
    GridSchueler->OnKeyDown = [this](int& k, Qt::KeyboardModifiers) { Tippen(k); };
    ClientEinrichten(0);
}

void TFormFensterTabelle::GridAktualisieren(const QString& aNachname, const QString& aVorname) {
    TFormSchueler* f = Schuelerfenster();
    GridSchueler->SetCells(0, 0, QStringLiteral("Klasse"));
    GridSchueler->SetCells(1, 0, QStringLiteral("Nachname"));
    GridSchueler->SetCells(2, 0, QStringLiteral("Vorname"));
    const int n = f->Schueler.AnzSchueler;
    if (n == 0) {
        // No data rows are left behind once the last student is gone.
        vGridSchueler.clear();
        vAnzGridSchueler = 0;
        GridSchueler->SetRowCount(2);
        for (int c = 0; c < 3; ++c)
            GridSchueler->SetCells(c, 1, QString());
        return;
    }
    // AktSchueler below 1 is raised to 1; when it is above the count, the grid is left as it was.
    if (f->AktSchueler < 1)
        f->AktSchueler = 1;
    if (f->AktSchueler > n)
        return;
    vGridSchueler = SchuelerTabellenFolge(f->Schueler, Modus, JahrgangEinstellungen.SortSchueler);
    vAnzGridSchueler = int(vGridSchueler.size());
    GridSchueler->SetRowCount(n + 1);
    const auto& s = *f->Schueler.Schueler;
    for (int r = 1; r <= n; ++r) {
        const tRecSeSchueler& rec = s[vGridSchueler[r - 1]];
        GridSchueler->SetRows(r, {rec.sKlasse.toString(), rec.sNachname, rec.sVorname});
    }
    // The row of the current student itself first, so that of two students of the
    // same name the right one stays marked.
    const int aktuell = GridSchueler->Row();
    int ziel = 0;
    for (int r = 1; r <= n && ziel == 0; ++r)
        if (vGridSchueler[r - 1] == f->AktSchueler && ZeileZeigt(r, aNachname, aVorname))
            ziel = r;
    if (ziel == 0 && aktuell >= 1 && aktuell <= n && ZeileZeigt(aktuell, aNachname, aVorname))
        ziel = aktuell;
    for (int r = 1; r <= n && ziel == 0; ++r)
        if (ZeileZeigt(r, aNachname, aVorname))
            ziel = r;
    if (ziel > 0 && ziel != aktuell) {
        // Moving the row by program is no user's click.
        m_fuellen = true;
        GridSchueler->SetRow(ziel);
        m_fuellen = false;
    }
}

bool TFormFensterTabelle::ZeileZeigt(int r, const QString& aNachname, const QString& aVorname) const {
    return GridSchueler->Cells(1, r) == aNachname && GridSchueler->Cells(2, r) == aVorname;
}

// Ignored while GridAktualisieren moves the row, and for the heading row or any row past the
// mapped ones.
void TFormFensterTabelle::GridSchuelerClick() {
    if (m_fuellen)
        return;
    const int r = GridSchueler->Row();
    if (r < 1 || r > vAnzGridSchueler)
        return;
    TFormSchueler* f = Schuelerfenster();
    f->AktSchueler = vGridSchueler[r - 1];
    f->SchuelerAnzeigeAktualisieren(false);
}

// Column 0 gives mode 1, column 1 mode 2 and column 2 mode 3; the refresh rebuilds the rows in the
// new order.
void TFormFensterTabelle::KopfKlick(int aSpalte) {
    Modus = aSpalte + 1;
    Schuelerfenster()->SchuelerAnzeigeAktualisieren(false);
}

// Only the letter keys A to Z are handled, each as its capital letter. The search runs in the
// first-name column when Modus is 3, else in the surname column. Every letter key is set to 0
// whether or not a row was found, so the grid does nothing more with it.
void TFormFensterTabelle::Tippen(int& aTaste) {
    if (aTaste < Qt::Key_A || aTaste > Qt::Key_Z)
        return;
    const QChar taste(QLatin1Char(char('A' + (aTaste - Qt::Key_A))));
    const int spalte = Modus == 3 ? 2 : 1;
    QStringList texte;
    for (int r = 1; r < GridSchueler->RowCount(); ++r)
        texte.append(GridSchueler->Cells(spalte, r));
    const int r = TypAheadZeile(texte, GridSchueler->Row(), taste);
    // Moving the row clicks it.
    if (r > 0)
        GridSchueler->SetRow(r);
    aTaste = 0;
}

void TFormFensterTabelle::Breiten() {
    QList<int> breiten;
    for (int c = 0; c < 3; ++c)
        breiten.append(GridSchueler->ColWidths(c));
    // Hands the designed widths 39, 84 and 79, the client width, the current widths and the screen
    // dpi to SpaltenAnteiligSetzen, then applies at most three of the widths it returns.
    const QList<int> neu = SpaltenAnteiligSetzen({39, 84, 79}, GridSchueler->ClientWidth(), breiten, AnzeigeDpi);
    for (int c = 0; c < 3 && c < neu.size(); ++c)
        GridSchueler->SetColWidths(c, neu[c]);
}

// The grid's own resize, which follows the pane's once the layout has run.
bool TFormFensterTabelle::eventFilter(QObject* watched, QEvent* event) {
    if (watched == GridSchueler && event->type() == QEvent::Resize)
        Breiten();
    return TSchuelerFensterteil::eventFilter(watched, event);
}
