/*
 * Builds the written-examination entry window, a sixteen-column grid with one row per listed
 * student in which positions 1 to 4 each take three columns: subject, year mark and examination
 * mark. Vorbereiten copies the students, subjects and classes tables into the window's arrays,
 * writes the column heads, builds the student list and calls Anzeigen and then Vorbelegen. From
 * then on, key presses edit grid cells directly and set FGeaendert. Schreiben gathers every row
 * into one entry per student and hands them to SchrEintraegeSpeichern. A click on a column head
 * first goes through SpeichernKlick when there are unsaved entries, then re-sorts and redraws.
 */
#include "courseapp/ui/written_exams_window.h"

#include "courseapp/core/exam_subjects.h"
#include "courseapp/core/exam_subjects_save.h"
#include "courseapp/core/year_group_globals.h"
#include "courseapp/ui/oral_exam_subjects_window.h"
#include "coursedata/file_objects.h"
#include "coursedata/student_rail_helpers.h"
#include "foundation/core/dialogs.h"
#include "foundation/files/basic_data.h"
#include "foundation/ui/layout_helpers.h"
#include "foundation/ui/modal_exec.h"
#include "foundation/ui/se_grid.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int Spalten = 16;
constexpr TColor FarbeFach = 0x00FFFFDF;
constexpr TColor FarbeNoteJ = 0x00D9FFFF;

// Columns 4, 7, 10, 13 hold the subjects of positions 1 to 4, the two after each
// the year mark and the examination mark.
int Position(int aSpalte) {
    // Example: column 8 gives (8 − 1) / 3 = 2, so position 2. Columns 0 to 3, and any column from
    // 16 on, give 0, which means no position.
    return aSpalte >= 4 && aSpalte < Spalten ? (aSpalte - 1) / 3 : 0;
}
int FachSpalte(int aPos) {
    // The subject column of a position. Position 3 gives 10, with its year mark in 11 and its
    // examination mark in 12.
    return 3 * aPos + 1;
}
bool IstFachSpalte(int aSpalte) {
    // True only for columns 4, 7, 10 and 13. The mark columns share the position but not the
    // column.
    return Position(aSpalte) > 0 && aSpalte == FachSpalte(Position(aSpalte));
}

bool LoeschTaste(int aKey) {
    // These three keys clear a cell instead of entering anything.
    return aKey == Qt::Key_Backspace || aKey == Qt::Key_Space || aKey == Qt::Key_Delete;
}

// The character a letter or digit key stands for; a null character for other keys.
QChar TastenZeichen(int aKey) {
    // Qt's key codes for A to Z and for 0 to 9 are consecutive, so the offset from Key_A or Key_0
    // gives the character. Letters always come out upper case.
    if (aKey >= Qt::Key_A && aKey <= Qt::Key_Z)
        return QChar(char16_t('A' + (aKey - Qt::Key_A)));
    if (aKey >= Qt::Key_0 && aKey <= Qt::Key_9)
        return QChar(char16_t('0' + (aKey - Qt::Key_0)));
    return {};
}

} // namespace

TFormSchuelerPrNotenEintragen::TFormSchuelerPrNotenEintragen(int aArt, QWidget* parent)
    : TPrEintragFenster(aArt, parent) {
    setObjectName(QStringLiteral("FormSchuelerPrNotenEintragen"));
    setWindowTitle(QStringLiteral("Prüfungsfächer und Noten eintragen (schriftliche Prüfung)"));

    for (QPushButton* b : {ButtonBeenden, ButtonSpeichern})
        b->setFocusPolicy(Qt::NoFocus); // typing goes to the grid

    GridSchueler = new TSeGrid(this);
    GridSchueler->setObjectName(QStringLiteral("GridSchueler"));
    GridStilSetzen(GridSchueler);
    // Subjects and marks are typed cell by cell: the current cell, not the row.
    GridSchueler->SetOptions(GridSchueler->Options() & ~goRowSelect);
    GridSchueler->SetColCount(Spalten);
    // One header row plus room for MaxSchueler students. Anzeigen later sets the count to fit the
    // list.
    GridSchueler->SetRowCount(1 + MaxSchueler);
    GridSchueler->SetFixedCols(0);
    GridSchueler->SetFixedRows(1);
    GridSchueler->SetZeileHervorheben(true);
    GridSchueler->SetColWidths(0, 32);
    GridSchueler->SetColWidths(1, 180);
    GridSchueler->SetColWidths(2, 24);
    for (int c = 4; c < Spalten; ++c)
        GridSchueler->SetColWidths(c, 48);

    auto* werkzeuge = new QHBoxLayout;
    werkzeuge->addWidget(ButtonBeenden);
    werkzeuge->addWidget(ButtonSpeichern);
    werkzeuge->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(MainMenu);
    layout->addLayout(werkzeuge);
    layout->addWidget(new QLabel(
        QStringLiteral("Sortierung nach Geschlecht, Klasse, Prüfungsfach per Mausklick auf den Spaltenkopf"), this));
    layout->addWidget(new QLabel(QStringLiteral("Eingabe der Fächer und Noten per Tastatur"), this));
    layout->addWidget(GridSchueler, 1);

    // The key arrives by reference, so TasteGedrueckt can set it to 0 once it has handled the key
    // itself.
    GridSchueler->OnKeyDown = [this](int& key, Qt::KeyboardModifiers) { TasteGedrueckt(key); };
    GridSchueler->OnMouseDown = [this](Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) { MausGedrueckt(x, y); };
    GridSchueler->OnMouseMove = [this](Qt::KeyboardModifiers, int x, int y) { MausBewegt(x, y); };

    // The sort column remembered from an earlier use. SchrPruefungenEintragenAufrufen stores it
    // again when Oeffnen returns true.
    FSortierung = SchrSortierungLesen();
    FormularEinrichten(595, 909);
}

TFormSchuelerPrNotenEintragen::~TFormSchuelerPrNotenEintragen() = default;

QList<int> TFormSchuelerPrNotenEintragen::ListeBilden() const {
    return SchrSchuelerListe(FArt, Schueler, Klassen);
}

bool TFormSchuelerPrNotenEintragen::Vorbereiten() {
    // All editing works on these copies. Records change only when Schreiben hands the grid
    // contents on.
    SchuelerDatei->InClassKopieren(Schueler);
    FaecherDatei->InClassKopieren(Faecher);
    KlassenDatei->InClassKopieren(Klassen);
    // A failed check returns false before any head or row is written.
    if (!PruefungsfensterVorpruefen(Schueler, Faecher, Klassen))
        return false;
    // The row-number column gets an empty head.
    const QStringList koepfe = {QString(), QStringLiteral("Schüler"), QStringLiteral("G."), QStringLiteral("Klasse")};
    for (int c = 0; c < koepfe.size(); ++c)
        GridSchueler->SetCells(c, 0, koepfe.at(c));
    for (int n = 1; n <= SchrPositionen; ++n) {
        GridSchueler->SetCells(FachSpalte(n), 0, QStringLiteral("Pr.") + QString::number(n));
        GridSchueler->SetCells(FachSpalte(n) + 1, 0, QStringLiteral("Note J ") + QString::number(n));
        GridSchueler->SetCells(FachSpalte(n) + 2, 0, QStringLiteral("Note P") + QString::number(n));
    }
    // Grid row r shows the student with index FListe[r − 1].
    FListe = ListeBilden();
    Anzeigen();
    Vorbelegen();
    return true;
}

void TFormSchuelerPrNotenEintragen::Anzeigen() {
    // The list is sorted on every redraw, so a changed FSortierung takes effect here. The header
    // row is saved before ClearCells and put back after it.
    SchrListeSortieren(FListe, FSortierung, Schueler);
    TSeGrid* g = GridSchueler;
    const QStringList kopf = g->Rows(0);
    g->ClearCells();
    // At least two rows, so a body row sits below the fixed header even when the list is empty.
    // For example, 25 students give 26 rows.
    g->SetRowCount(std::max(int(FListe.size()) + 1, 2));
    g->SetRows(0, kopf);
    g->Initialisieren();
    // The rebuilt grid has no hover frame, so no row is remembered as hovered.
    FMausZeile = -1;
    // Only the subject and year-mark cells are coloured. The examination-mark columns keep the
    // grid's own colour.
    for (int r = 1; r < g->RowCount(); ++r) {
        for (int n = 1; n <= SchrPositionen; ++n) {
            g->SetFarbe(FachSpalte(n), r, FarbeFach);
            g->SetFarbe(FachSpalte(n) + 1, r, FarbeNoteJ);
        }
    }
    for (int i = 0; i < FListe.size(); ++i) {
        const int s = FListe.at(i);
        const int r = i + 1;
        const tRecSeSchueler& rec = (*Schueler.Schueler)[s];
        g->SetCells(0, r, QString::number(r));
        g->SetCells(1, r, Schueler.Name(s));
        g->SetCells(2, r, rec.sGeschlecht.toString());
        g->SetCells(3, r, rec.sKlasse.toString());
        for (int n = 1; n <= SchrPositionen; ++n) {
            g->SetCells(FachSpalte(n), r, rec.sPrSFach[n].toString());
            // Cells are filled from the records, not from earlier grid text, so any unsaved typing
            // is replaced.
            g->SetCells(FachSpalte(n) + 1, r, NoteText(rec.sPrSNoteJ[n]));
            g->SetCells(FachSpalte(n) + 2, r, NoteText(rec.sPrSNote[n]));
        }
    }
}

void TFormSchuelerPrNotenEintragen::Vorbelegen() {
    for (int n = 1; n <= SchrPositionen; ++n) {
        // When SchrEinzigesFach names exactly one subject for position n in this state, every
        // empty subject cell of that position gets it. Filled cells are left alone, and each
        // filled-in cell marks the window changed.
        const int f = SchrEinzigesFach(Faecher, Grunddaten.Bundesland, n);
        if (f == 0)
            continue;
        for (int r = 1; r <= FListe.size(); ++r) {
            if (GridSchueler->Cells(FachSpalte(n), r).isEmpty()) {
                GridSchueler->SetCells(FachSpalte(n), r, Faecher.Kurzform(f));
                FGeaendert = true;
            }
        }
    }
}

void TFormSchuelerPrNotenEintragen::ZeileTiefer() {
    // Stays on the last row instead of moving past the grid.
    if (GridSchueler->Row() < GridSchueler->RowCount() - 1)
        GridSchueler->SetRow(GridSchueler->Row() + 1);
}

void TFormSchuelerPrNotenEintragen::TasteGedrueckt(int& aKey) {
    const int r = GridSchueler->Row();
    const int c = GridSchueler->Col();
    const int pos = Position(c);
    // Ignores keys on the header, on the blank row of an empty list, and in columns 0 to 3.
    if (r < 1 || r > FListe.size() || pos == 0)
        return;
    const QString alt = GridSchueler->Cells(c, r);
    if (IstFachSpalte(c)) {
        // Clearing moves down a row and consumes the key. The changed flag is set only if the cell
        // had text.
        if (LoeschTaste(aKey)) {
            if (!alt.isEmpty())
                FGeaendert = true;
            GridSchueler->SetCells(c, r, QString());
            ZeileTiefer();
            aKey = 0;
            return;
        }
        const QChar zeichen = TastenZeichen(aKey);
        // Any other key that is not a letter or digit is left to the grid.
        if (zeichen.isNull())
            return;
        // From here on, a letter or digit never reaches the cell as typed text, even when it
        // matches no subject.
        aKey = 0;
        // SchrFachZuZeichen maps the character to a subject for this position and state. A result
        // of 0 leaves the cell and the cursor where they are.
        const int f = SchrFachZuZeichen(Faecher, Grunddaten.Bundesland, pos, zeichen);
        if (f == 0)
            return;
        // The move happens before the write, but r still holds the original row. The row advances
        // even when the subject is unchanged.
        ZeileTiefer();
        if (alt != Faecher.Kurzform(f)) {
            GridSchueler->SetCells(c, r, Faecher.Kurzform(f));
            FGeaendert = true;
        }
        return;
    }
    QString neu;
    // Mark columns accept 1 to 6; Key_4 gives 4 − 0 = 4. Clearing keys store an empty mark. Every
    // accepted key sets the flag and moves down.
    if (aKey >= Qt::Key_1 && aKey <= Qt::Key_6)
        neu = QString::number(aKey - Qt::Key_0);
    else if (!LoeschTaste(aKey))
        return;
    GridSchueler->SetCells(c, r, neu);
    FGeaendert = true;
    ZeileTiefer();
    aKey = 0;
}

void TFormSchuelerPrNotenEintragen::MausBewegt(int aX, int aY) {
    int c = -1, r = -1;
    GridSchueler->MouseToCell(aX, aY, c, r);
    // Only rows that show a student count; the header and the space below give −1. MausZeileRahmen
    // moves the hover frame from the old row to the new one.
    const int neu = r >= 1 && r <= FListe.size() ? r : -1;
    MausZeileRahmen(GridSchueler, FMausZeile, neu);
    FMausZeile = neu;
}

void TFormSchuelerPrNotenEintragen::MausGedrueckt(int aX, int aY) {
    int c = -1, r = -1;
    GridSchueler->MouseToCell(aX, aY, c, r);
    // Only clicks on the header row sort.
    if (r != 0 || c < 0)
        return;
    // Anzeigen refills the grid from the records, so unsaved entries must go through
    // SpeichernKlick first. When that returns false, the click does nothing.
    if (FGeaendert && !SpeichernKlick())
        return;
    // Columns 1 to 3 and the subject columns become the sort key. Other heads keep the old key but
    // still redraw.
    if (c >= 1 && c <= 3)
        FSortierung = c;
    else if (IstFachSpalte(c))
        FSortierung = c;
    Anzeigen();
}

void TFormSchuelerPrNotenEintragen::Schreiben() {
    // The local guard restores the cursor however the function is left, including when saving
    // throws.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    struct CursorZurueck {
        ~CursorZurueck() { QApplication::restoreOverrideCursor(); }
    } zurueck;
    QList<TSchrEintrag> eintraege;
    for (int i = 0; i < FListe.size(); ++i) {
        const int r = i + 1;
        TSchrEintrag eintrag;
        for (int n = 1; n <= SchrPositionen; ++n) {
            // Entry i collects row i + 1, the row of student FListe[i], with cell texts unchanged
            // for positions 1 to SchrPositionen.
            eintrag.Fach[std::size_t(n)] = GridSchueler->Cells(FachSpalte(n), r);
            eintrag.NoteJ[std::size_t(n)] = GridSchueler->Cells(FachSpalte(n) + 1, r);
            eintrag.Note[std::size_t(n)] = GridSchueler->Cells(FachSpalte(n) + 2, r);
        }
        eintraege.append(eintrag);
    }
    SchrEintraegeSpeichern(FListe, eintraege, Schueler);
    // Cleared only after SchrEintraegeSpeichern has returned.
    FGeaendert = false;
}

void SchrPruefungenEintragenAufrufen(int aArt) {
    TFormSchuelerPrNotenEintragen fenster(aArt);
    // The sort column is kept only when Oeffnen returns true.
    if (fenster.Oeffnen())
        SchrSortierungMerken(fenster.Sortierung());
}
