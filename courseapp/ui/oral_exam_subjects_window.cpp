/*
 * Assigns oral examinations in a grid of students against subjects. Vorbereiten copies the
 * students, subjects and classes files and checks them. It then picks the subject columns and
 * loads each listed student's FMatrix row from the stored positions. Anzeigen sorts FListe by the
 * file-wide MdlSortModus and redraws every cell from FMatrix. Cell clicks change FMatrix through
 * MdlFachKlick and redraw; heading clicks sort, or give or take one subject for every student.
 * Speichern writes the matrix back with MdlZeilenSpeichern. Columns: 0 number, 1 name, 2 gender, 3
 * class, 4–7 written, from 8 oral positions, from ErsteFachSpalte subjects. Rows: 0 headings, 1
 * counts, students from 2.
 */
#include "courseapp/ui/oral_exam_subjects_window.h"

#include "courseapp/core/exam_subjects_save.h"
#include "courseapp/core/year_group_globals.h"
#include "coursedata/file_objects.h"
#include "coursedata/students_table_writer.h"
#include "foundation/core/dialogs.h"
#include "foundation/ui/layout_helpers.h"
#include "foundation/ui/modal_exec.h"
#include "foundation/ui/se_grid.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr TColor FarbeSchriftlich = 0x00FFD2FF;
constexpr TColor FarbeMuendlich = 0x00FFE6CE;
constexpr TColor FarbeZusatz = 0x00A6FFA6;
constexpr TColor FarbeRahmen = 0x000000FF;
// The default width of every column. SchriftlichUmschalten gives it back to the written columns
// when they are shown again.
constexpr int StandardBreite = 64;

// Kept for the program run; every opening starts again with the class order.
int MdlSortModus = 3;

// A 16×16 legend swatch. Auto-fill is needed, or the Window colour of the palette would not be
// painted.
QLabel* Farbfeld(TColor aFarbe, QWidget* aParent) {
    auto* feld = new QLabel(aParent);
    feld->setFixedSize(16, 16);
    feld->setAutoFillBackground(true);
    QPalette p = feld->palette();
    p.setColor(QPalette::Window, ZuQColor(aFarbe));
    feld->setPalette(p);
    return feld;
}

} // namespace

// The early return keeps a move within one row from repainting. Each bound is checked on its own,
// so -1 or a row past the current RowCount is skipped while the other row still changes.
void MausZeileRahmen(TSeGrid* aGrid, int aAlt, int aNeu) {
    if (aAlt == aNeu)
        return;
    for (int c = 0; c < aGrid->ColCount(); ++c) {
        if (aAlt >= 0 && aAlt < aGrid->RowCount())
            aGrid->SetRFarbe(c, aAlt, clNone);
        if (aNeu >= 0 && aNeu < aGrid->RowCount())
            aGrid->SetRFarbe(c, aNeu, FarbeRahmen);
    }
}

TFormSchuelerPrFaecherZuteilen::TFormSchuelerPrFaecherZuteilen(int aArt, QWidget* parent)
    : TPrEintragFenster(aArt, parent), FMatrix(std::make_unique<std::array<TMdlZeile, MaxSchueler + 1>>()) {
    setObjectName(QStringLiteral("FormSchuelerPrFaecherZuteilen"));
    setWindowTitle(QStringLiteral("mündliche Prüfungsfächer zuteilen"));

    CheckBoxSchriftlich = new QCheckBox(QStringLiteral("schr. Prüfungen ausblenden"), this);
    CheckBoxSchriftlich->setObjectName(QStringLiteral("CheckBoxSchriftlich"));

    auto* hinweise = new QVBoxLayout;
    hinweise->addWidget(new QLabel(
        QStringLiteral("Prüfungsfach für alle Schüler zuteilen/enfernen per Mausklick auf jeweiligen Spaltenkopf"),
        this));
    hinweise->addWidget(new QLabel(
        QStringLiteral("Sortierung nach Geschlecht, Klasse, Prüfungsfach per Mausklick auf den Spaltenkopf"), this));
    auto* legende = new QHBoxLayout;
    legende->addWidget(Farbfeld(FarbeMuendlich, this));
    legende->addWidget(new QLabel(QStringLiteral("mdl. Prüfung (linke Maustaste)"), this));
    legende->addSpacing(16);
    legende->addWidget(Farbfeld(FarbeZusatz, this));
    legende->addWidget(new QLabel(QStringLiteral("zusätzliche mdl. Prüfung (rechte Maustaste)"), this));
    legende->addStretch();
    hinweise->addLayout(legende);

    auto* werkzeuge = new QHBoxLayout;
    werkzeuge->addWidget(ButtonBeenden);
    werkzeuge->addWidget(ButtonSpeichern);
    werkzeuge->addWidget(CheckBoxSchriftlich);
    werkzeuge->addStretch();

    GridSchueler = new TSeGrid(this);
    GridSchueler->setObjectName(QStringLiteral("GridSchueler"));
    GridStilSetzen(GridSchueler);
    // These are only the initial sizes; Anzeigen sets the row and column counts again from FListe
    // and FSpalten.
    GridSchueler->SetColCount(ErsteFachSpalte + 200);
    GridSchueler->SetRowCount(ErsteDatenZeile + MaxSchueler);
    GridSchueler->SetFixedCols(ErsteFachSpalte);
    GridSchueler->SetFixedRows(ErsteDatenZeile);
    GridSchueler->SetDefaultColWidth(StandardBreite);
    GridSchueler->SetColWidths(0, 40);
    GridSchueler->SetColWidths(1, 160);
    GridSchueler->SetColWidths(2, 24);

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(MainMenu);
    layout->addLayout(werkzeuge);
    layout->addLayout(hinweise);
    layout->addWidget(GridSchueler, 1);

    connect(CheckBoxSchriftlich, &QCheckBox::toggled, this, &TFormSchuelerPrFaecherZuteilen::SchriftlichUmschalten);
    GridSchueler->OnMouseDown = [this](Qt::MouseButton b, Qt::KeyboardModifiers, int x, int y) {
        MausGedrueckt(b, x, y);
    };
    GridSchueler->OnMouseMove = [this](Qt::KeyboardModifiers, int x, int y) { MausBewegt(x, y); };

    MdlSortModus = 3;
    FormularEinrichten(700, 1000);
    // Applies the checkbox's initial state to columns 4 to 7 before the first display.
    SchriftlichUmschalten();
}

TFormSchuelerPrFaecherZuteilen::~TFormSchuelerPrFaecherZuteilen() = default;

int TFormSchuelerPrFaecherZuteilen::Sortierung() const {
    return MdlSortModus;
}

QList<int> TFormSchuelerPrFaecherZuteilen::ListeBilden() const {
    return MdlSchuelerListe(FArt, Schueler, Klassen);
}

bool TFormSchuelerPrFaecherZuteilen::Vorbereiten() {
    SchuelerDatei->InClassKopieren(Schueler);
    FaecherDatei->InClassKopieren(Faecher);
    KlassenDatei->InClassKopieren(Klassen);
    if (!PruefungsfensterVorpruefen(Schueler, Faecher, Klassen))
        return false;
    FSpalten.clear();
    // Only subjects whose short form Index finds get a column, up to MaxFaecher columns in subject
    // order.
    for (int f = 1; f <= Faecher.AnzFaecher && FSpalten.size() < MaxFaecher; ++f) {
        if (Faecher.Index(Faecher.Kurzform(f)) > 0)
            FSpalten.append(f);
    }
    FListe = ListeBilden();
    // Cleared first, so students outside FListe keep empty rows.
    FMatrix->fill(TMdlZeile{});
    // A position names a subject by the whole text the table holds, not by the record's cut.
    const std::vector<int> zeilen = SchuelerZeilenJeSatz(SchuelerDatei->Data, *Schueler.Schueler, Schueler.AnzSchueler);
    for (int s : FListe) {
        const tRecSeSchueler& rec = (*Schueler.Schueler)[s];
        // zeilen is indexed by student number, like FMatrix.
        const TMdlGespeichert gespeichert = MdlGespeicherteFaecher(SchuelerDatei->Data, zeilen[std::size_t(s)], rec);
        (*FMatrix)[std::size_t(s)] = MdlZeileLaden(rec, Faecher, &gespeichert);
    }
    Anzeigen();
    return true;
}

void TFormSchuelerPrFaecherZuteilen::SchriftlichUmschalten() {
    // Columns 4 to 7 hold the four written examinations. The "ausblenden" checkbox gives them
    // width -1, and unchecking restores StandardBreite.
    const int breite = CheckBoxSchriftlich->isChecked() ? -1 : StandardBreite;
    for (int c = 4; c <= 7; ++c)
        GridSchueler->SetColWidths(c, breite);
}

void TFormSchuelerPrFaecherZuteilen::Anzeigen() {
    // Sorting happens on every redraw, so under a column sort a click can move the clicked student
    // to another row.
    MdlListeSortieren(FListe, MdlSortModus, Schueler, *FMatrix);
    TSeGrid* g = GridSchueler;
    const int zeilen = ErsteDatenZeile + int(FListe.size());
    // At least one data row and one subject column are kept, even with no students or no subjects.
    g->SetRowCount(std::max(zeilen, ErsteDatenZeile + 1));
    g->SetColCount(ErsteFachSpalte + std::max(int(FSpalten.size()), 1));
    g->ClearCells();
    g->Initialisieren();
    // Reset so the next mouse move draws the frame again, even over the same row, since
    // MausZeileRahmen skips clearing -1.
    FMausZeile = -1;

    g->SetCells(1, 0, QStringLiteral("Schüler"));
    g->SetCells(2, 0, QStringLiteral("G."));
    g->SetCells(3, 0, QStringLiteral("Klasse"));
    for (int i = 1; i <= 4; ++i)
        g->SetCells(3 + i, 0, QStringLiteral("Pr. S ") + QString::number(i));
    for (int i = 1; i <= MdlPositionen; ++i)
        g->SetCells(7 + i, 0, QStringLiteral("Pr. M ") + QString::number(i));
    g->SetCells(0, 1, QStringLiteral("Anz."));

    // Counts over the listed students only. For example, 5 regular and 2 additional give "5 (2)";
    // with no additional ones the cell shows just "5".
    for (int k = 0; k < FSpalten.size(); ++k) {
        const int f = FSpalten.at(k);
        const int c = ErsteFachSpalte + k;
        int regulaer = 0, zusatz = 0;
        for (int s : FListe) {
            if (const int p = MdlPositionVon((*FMatrix)[std::size_t(s)], f); p > 0)
                ++((*FMatrix)[std::size_t(s)][std::size_t(p)].Zusatz ? zusatz : regulaer);
        }
        g->SetCells(c, 0, Faecher.Kurzform(f));
        QString anzahl = QString::number(regulaer);
        if (zusatz > 0)
            anzahl += QStringLiteral(" (") + QString::number(zusatz) + QStringLiteral(")");
        g->SetCells(c, 1, anzahl);
    }

    for (int i = 0; i < FListe.size(); ++i) {
        const int s = FListe.at(i);
        const int r = ErsteDatenZeile + i;
        const tRecSeSchueler& rec = (*Schueler.Schueler)[s];
        const TMdlZeile& zeile = (*FMatrix)[std::size_t(s)];
        g->SetCells(0, r, QString::number(i + 1));
        g->SetCells(1, r, Schueler.Name(s));
        g->SetCells(2, r, rec.sGeschlecht.toString());
        g->SetCells(3, r, rec.sKlasse.toString());
        for (int n = 1; n <= 4; ++n) {
            g->SetCells(3 + n, r, rec.sPrSFach[n].toString());
            g->SetFarbe(3 + n, r, FarbeSchriftlich);
        }
        for (int p = 1; p <= MdlPositionen; ++p) {
            const TMdlPosition& pos = zeile[std::size_t(p)];
            // A subject the window has no column for still shows where it stands.
            g->SetCells(7 + p, r, pos.Fach > 0 ? Faecher.Kurzform(pos.Fach) : pos.Fremd);
            // The additional colour needs a Zusatz mark and either a subject or a fixed position;
            // every other position gets the oral colour.
            g->SetFarbe(7 + p, r, (pos.Fach > 0 || pos.Fest()) && pos.Zusatz ? FarbeZusatz : FarbeMuendlich);
        }
        for (int k = 0; k < FSpalten.size(); ++k) {
            const int p = MdlPositionVon(zeile, FSpalten.at(k));
            // A student without this subject gets the grid's own background colour.
            const TColor farbe = p == 0 ? g->Color() : (zeile[std::size_t(p)].Zusatz ? FarbeZusatz : FarbeMuendlich);
            g->SetFarbe(ErsteFachSpalte + k, r, farbe);
        }
    }
}

void TFormSchuelerPrFaecherZuteilen::MausBewegt(int aX, int aY) {
    int c = -1, r = -1;
    GridSchueler->MouseToCell(aX, aY, c, r);
    // Only rows showing a student count. Headings, the count row or space below the list give -1
    // and remove the frame.
    const int neu = r >= ErsteDatenZeile && r < ErsteDatenZeile + FListe.size() ? r : -1;
    MausZeileRahmen(GridSchueler, FMausZeile, neu);
    FMausZeile = neu;
}

void TFormSchuelerPrFaecherZuteilen::MausGedrueckt(Qt::MouseButton aButton, int aX, int aY) {
    int c = -1, r = -1;
    GridSchueler->MouseToCell(aX, aY, c, r);
    if (c < 0 || r < 0)
        return;
    // Row 0 goes to KopfKlick. Row 1, the counts, gives i = -1 below and is ignored.
    if (r == 0) {
        KopfKlick(c);
        return;
    }
    const int k = c - ErsteFachSpalte;
    const int i = r - ErsteDatenZeile;
    if (k < 0 || k >= FSpalten.size() || i < 0 || i >= FListe.size())
        return;
    // The right button marks an additional examination, the left one a regular one.
    MdlFachKlick((*FMatrix)[std::size_t(FListe.at(i))], FSpalten.at(k), aButton == Qt::RightButton);
    FGeaendert = true;
    Anzeigen();
}

void TFormSchuelerPrFaecherZuteilen::KopfKlick(int aSpalte) {
    // Columns 1–3 give sort modes 1–3 and columns 8–12 give 4–8; for example, column 10 gives mode
    // 6.
    if (aSpalte >= 1 && aSpalte <= 3) {
        MdlSortModus = aSpalte;
    } else if (aSpalte >= 8 && aSpalte <= 12) {
        MdlSortModus = aSpalte - 4;
    } else if (const int k = aSpalte - ErsteFachSpalte; k >= 0 && k < FSpalten.size()) {
        const int f = FSpalten.at(k);
        const QString name = QLatin1Char('"') + Faecher.Kurzform(f) + QLatin1Char('"');
        // Only the first listed student decides. If that student has the subject, it is taken from
        // all; otherwise it is given to all. An empty list means giving.
        const bool entfernen = !FListe.isEmpty() && MdlPositionVon((*FMatrix)[std::size_t(FListe.first())], f) > 0;
        const QString frage =
            entfernen ? QStringLiteral("Prüfungsfach ") + name + QStringLiteral(" wird bei allen Schülern entfernt.")
                      : QStringLiteral("Allen Schülern wird das Prüfungsfach ") + name + QStringLiteral(" zugeteilt.");
        if (MessageDlg(frage, MessageKind::Warning, mbOKCancel) != mrOk)
            return;
        for (int s : FListe) {
            TMdlZeile& zeile = (*FMatrix)[std::size_t(s)];
            const bool hat = MdlPositionVon(zeile, f) > 0;
            // Only students not yet in the target state get one MdlFachKlick, so those already
            // there stay untouched.
            if (hat == entfernen)
                MdlFachKlick(zeile, f, false);
        }
        FGeaendert = true;
    } else {
        // Other heading columns do nothing and skip the redraw.
        return;
    }
    Anzeigen();
}

void TFormSchuelerPrFaecherZuteilen::Speichern() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The destructor puts the cursor back however this function leaves, including by an exception
    // from MdlZeilenSpeichern.
    struct CursorZurueck {
        ~CursorZurueck() { QApplication::restoreOverrideCursor(); }
    } zurueck;
    MdlZeilenSpeichern(FListe, *FMatrix, Faecher, Schueler);
    FGeaendert = false;
}

void MdlPruefungsfaecherZuteilenAufrufen(int aArt) {
    // The window lives on the stack, only for as long as Oeffnen runs.
    TFormSchuelerPrFaecherZuteilen fenster(aArt);
    fenster.Oeffnen();
}
