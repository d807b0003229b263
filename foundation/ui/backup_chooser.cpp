/*
 * Lists the files of a backup folder in a three-column grid and lets the user pick one to restore.
 * SicherungsdateiAuswaehlen reads the folder into a TSicherungsdateiListe behind a progress box
 * and a wait cursor. It warns when not every file could be taken and reports an empty list;
 * otherwise it passes the list to the dialog through Anzeigen, runs the dialog modally and returns
 * the path it picked. In the dialog, a click on a header cell re-sorts the list and refills the
 * rows, Einlesen accepts only an existing file, and the folder button opens the folder in the
 * shell.
 */
#include "foundation/ui/backup_chooser.h"

#include "foundation/core/confirmations.h"
#include "foundation/core/dialogs.h"
#include "foundation/core/shell.h"
#include "foundation/files/paths.h"
#include "foundation/ui/form_setup.h"
#include "foundation/ui/modal_exec.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/question_boxes.h"
#include "foundation/ui/uni_grid.h"

#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The chooser belongs to the launcher's windows: its place is kept in the
// launcher's display ini in the per-user folder.
QString LauncherAnzeigeIni() {
    // With no per-user folder known the result is empty, never the bare name "/AnzeigeMo.ini".
    return PfadLokal.isEmpty() ? QString() : PfadLokal + QStringLiteral("/AnzeigeMo.ini");
}

// The progress box and the hourglass, taken back on every way out.
class EinleseAnzeige {
public:
    // The box is shown first and the hourglass set after it; the destructor undoes both in reverse
    // order, also when reading throws.
    EinleseAnzeige() {
        InfoBoxZeigen(m_box, QString());
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~EinleseAnzeige() {
        QApplication::restoreOverrideCursor();
        InfoBoxSchliessen(m_box);
    }
    EinleseAnzeige(const EinleseAnzeige&) = delete;
    EinleseAnzeige& operator=(const EinleseAnzeige&) = delete;
    // Called with the running count of files read, e.g. 250 shows "250 Dateien eingelesen.".
    void Gelesen(int aAnzahl) {
        InfoBoxAktualisieren(m_box, false, QString::number(aAnzahl) + QStringLiteral(" Dateien eingelesen."));
    }

private:
    // Starts empty; the same pointer is passed to show, update and close the one box.
    TFormInfoBox* m_box = nullptr;
};

} // namespace

TFormAuswahlSicherungsdatei::TFormAuswahlSicherungsdatei(QWidget* parent) : TFormBasis<QDialog>(parent) {
    setObjectName(QStringLiteral("FormAuswahlSicherungsdatei"));
    setWindowTitle(QStringLiteral("Wiederherstellen einer automatischen Zeitsicherung"));

    // Three columns (number, name, change time) and two rows, one fixed header plus a single
    // scrolling row, until Anzeigen sizes the grid to the list.
    GridDatei = new TUniGrid(this);
    GridDatei->setObjectName(QStringLiteral("GridDatei"));
    GridDatei->SetColCount(3);
    GridDatei->SetRowCount(2);
    GridDatei->SetFixedCols(0);
    GridDatei->SetFixedRows(1);
    GridDatei->SetColWidths(0, 38);
    GridDatei->SetColWidths(1, 354);
    GridDatei->SetColWidths(2, 116);
    // With row selection a click marks the whole row, and Einlesen reads that row's name cell.
    GridDatei->SetOptions(GridDatei->Options() | goRowSelect);

    LabelHinweis = new QLabel(QStringLiteral("Sortierung per Mausklick auf Kopfzeile"), this);
    LabelHinweis->setObjectName(QStringLiteral("LabelHinweis"));
    ButtonEinlesen = BenannterKnopf(QStringLiteral("&Einlesen"), QStringLiteral("ButtonEinlesen"), this, true);
    ButtonEinlesen->setDefault(true);
    ButtonAbbrechen = BenannterKnopf(QStringLiteral("&Abbrechen"), QStringLiteral("ButtonAbbrechen"), this, true);
    ButtonVerzeichnis =
        BenannterKnopf(QStringLiteral("Verzeichnis öffnen"), QStringLiteral("ButtonVerzeichnis"), this, true);

    auto* unten = new QHBoxLayout;
    unten->addWidget(LabelHinweis);
    unten->addStretch();
    unten->addWidget(ButtonVerzeichnis);
    unten->addWidget(ButtonEinlesen);
    unten->addWidget(ButtonAbbrechen);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(GridDatei, 1);
    layout->addLayout(unten);

    connect(ButtonEinlesen, &QPushButton::clicked, this, &TFormAuswahlSicherungsdatei::Einlesen);
    connect(ButtonAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
    connect(ButtonVerzeichnis, &QPushButton::clicked, this, &TFormAuswahlSicherungsdatei::VerzeichnisOeffnen);
    // Only a press on the header row re-sorts, and the column index 0, 1 or 2 is passed on as the
    // sort mode.
    GridDatei->OnMouseDown = [this](Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y) {
        const TGridCoord zelle = GridDatei->MouseCoord(X, Y);
        if (zelle.Y == 0 && zelle.X >= 0 && zelle.X <= 2)
            SortierenUndFuellen(zelle.X);
    };

    FormularEinrichtenMitDatei(*this, LauncherAnzeigeIni(), 587, 660);
    // The suite's layout pass gives every grid its standard rows; this one is denser.
    GridDatei->SetDefaultRowHeight(16);
}

// The dialog sorts its own copy of the list; the grid gets one row per file plus the header, e.g.
// 12 files give 13 rows.
void TFormAuswahlSicherungsdatei::Anzeigen(const TSicherungsdateiListe& aListe) {
    m_liste = aListe;
    GridDatei->SetRowCount(m_liste.Anzahl() + 1);
    GridDatei->SetFixedRows(1);
    GridDatei->SetCells(0, 0, QStringLiteral("Nr."));
    GridDatei->SetCells(1, 0, QStringLiteral("Datei"));
    GridDatei->SetCells(2, 0, QStringLiteral("geändert"));
    GridDatei->Initialisieren();
    SortierenUndFuellen(TSicherungsdateiListe::SortGeaendert);
}

// Rows are numbered anew after each sort, so "Nr." counts 1 to n from the top rather than staying
// with a file.
void TFormAuswahlSicherungsdatei::SortierenUndFuellen(int aModus) {
    m_liste.Sortieren(aModus);
    for (int k = 1; k <= m_liste.Anzahl(); ++k) {
        // The list is read from index 1 up, matching the grid rows below the header at row 0.
        const TSicherungsdateiListe::Eintrag& e = m_liste.Zeile(k);
        GridDatei->SetCells(0, k, QString::number(k));
        GridDatei->SetCells(1, k, e.Name);
        GridDatei->SetCells(2, k, SicherungszeitText(e.Geaendert));
    }
    GridDatei->update();
}

void TFormAuswahlSicherungsdatei::Einlesen() {
    // The header row, or a row beyond the list, chooses nothing and leaves the dialog open.
    const int zeile = GridDatei->Row();
    if (zeile < 1 || zeile > m_liste.Anzahl())
        return;
    // The file name is read from the grid's column 1 of the current row and joined to the list's
    // folder.
    m_ergebnis = m_liste.Ordner() + QLatin1Char('/') + GridDatei->Cells(1, zeile);
    // A file removed since the folder was read leaves the dialog open, with m_ergebnis already
    // set.
    if (QFileInfo(m_ergebnis).isFile())
        accept();
}

void TFormAuswahlSicherungsdatei::VerzeichnisOeffnen() {
    // Nothing happens when the folder no longer exists.
    if (QFileInfo(m_liste.Ordner()).isDir())
        Shell::instance().explore(m_liste.Ordner());
}

bool SicherungsdateiAuswaehlen(const QString& aPfad, const QString& aErweiterung, QString& aDatei) {
    // Cleared first, so a false return never leaves an old path in aDatei.
    aDatei.clear();
    TSicherungsdateiListe liste;
    {
        EinleseAnzeige anzeige;
        // The callback feeds the progress box; false means not every file was taken, as the
        // warning about MaxDateien states.
        const bool alle = liste.Einlesen(aPfad, aErweiterung, [&](int anzahl) { anzeige.Gelesen(anzahl); });
        if (!alle) {
            DialogFacility::instance().message(
                MessageKind::Warning,
                QStringLiteral("Es können maximal ") + QString::number(TSicherungsdateiListe::MaxDateien) +
                    QStringLiteral(" Dateien ") + QStringLiteral("angezeigt werden.\n\r\n\r") +
                    QStringLiteral("Sie sollten das Verzeichnis öffnen und nicht mehr ") +
                    QStringLiteral("benötigte Sicherungen löschen."),
                mbOK);
        }
    }
    if (liste.Anzahl() == 0) {
        FehlerMeldung(QStringLiteral("Keine Dateien vorhanden."));
        return false;
    }

    TFormAuswahlSicherungsdatei form;
    form.Anzeigen(liste);
    // Cancelling or closing the window returns false with aDatei still empty.
    if (FensterAusfuehren(form) != QDialog::Accepted)
        return false;
    aDatei = form.Ergebnis();
    return true;
}
