/*
 * Shows the students read from a SaxSVS export in a grid and writes teachers, classes and students
 * into the year group on "&Einlesen". ImportSaxStarten sets up the Sax storage and calls
 * InClassKopieren on SchuelerDatei with SaxSchuelerKopie. It then opens the export through
 * SaxDateiOeffnen, fills the grid and runs the window, and frees the storage on every path.
 * Students with a positive saxQvNr are drawn in lime, and the header shows the total, the present
 * and the missing counts. The writing runs inside one JahrgangGanzAendern, and its progress boxes
 * come from FortschrittErzeugen, which prefers a maker placed in SaxFortschrittErsatz.
 */
#include "imports/ui/sax_import_window.h"

#include "coursedata/file_objects.h"
#include "coursedata/year_group_change.h"
#include "foundation/core/dialogs.h"
#include "foundation/core/error.h"
#include "foundation/core/wait_cursor.h"
#include "foundation/text/string_list.h"
#include "foundation/ui/choice_dialogs.h"
#include "foundation/ui/layout_helpers.h"
#include "foundation/ui/modal_exec.h"
#include "foundation/ui/question_boxes.h"
#include "foundation/ui/se_grid.h"
#include "imports/ui/import_controls.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Colours every cell of a row whose student has a saxQvNr above zero, and fills the PanelIdName
// swatch beside the "vorhanden" count.
constexpr TColor FarbeVorhanden = 0x0000FF00; // lime

// The suite's progress box behind the writers' interface.
class SaxInfoBox final : public TSaxFortschritt {
public:
    // Both Schliessen and the destructor call InfoBoxSchliessen. In ButtonEinlesenClick the guard
    // calls Schliessen first and the unique_ptr then destroys the box, so it is called twice
    // there.
    ~SaxInfoBox() override { InfoBoxSchliessen(m_box); }
    void Zeigen(const QString& aText) override { InfoBoxZeigen(m_box, aText); }
    // Passes through whatever InfoBoxAktualisieren returns, along with whether a cancel choice is
    // offered.
    bool Aktualisieren(bool aMitAbbrechen, const QString& aText) override {
        return InfoBoxAktualisieren(m_box, aMitAbbrechen, aText);
    }
    void Schliessen() override { InfoBoxSchliessen(m_box); }

private:
    // Starts null and is the one handle passed to every InfoBox call of this box.
    TFormInfoBox* m_box = nullptr;
};

// A non-empty maker in SaxFortschrittErsatz wins over the suite's box. ButtonEinlesenClick calls
// this once for the whole write and again for the student step.
std::unique_ptr<TSaxFortschritt> FortschrittErzeugen() {
    if (SaxFortschrittErsatz())
        return SaxFortschrittErsatz()();
    return std::make_unique<SaxInfoBox>();
}

// Builds a 17 by 17 boxed swatch. With clNone it takes the palette's colour of aRolle, so Panel6
// shows the Base colour while PanelIdName shows lime.
QFrame* Farbfeld(QWidget* aEltern, const QString& aName, QPalette::ColorRole aRolle, TColor aFarbe) {
    auto* feld = new QFrame(aEltern);
    feld->setObjectName(aName);
    feld->setFixedSize(17, 17);
    feld->setFrameShape(QFrame::Box);
    feld->setAutoFillBackground(true);
    QPalette p = feld->palette();
    p.setColor(QPalette::Window, aFarbe == clNone ? p.color(aRolle) : ZuQColor(aFarbe));
    feld->setPalette(p);
    return feld;
}

// Count label that reads "0" until SaxDateiOeffnen sets it, right-aligned and at least 40 wide.
QLabel* Zahl(QWidget* aEltern, const QString& aName) {
    auto* l = new QLabel(QStringLiteral("0"), aEltern);
    l->setObjectName(aName);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setMinimumWidth(40);
    return l;
}

// Starts ticked, so both teachers and students are written unless the user unticks one.
QCheckBox* Schalter(QWidget* aEltern, const QString& aName, const QString& aText) {
    auto* c = new QCheckBox(aText, aEltern);
    c->setObjectName(aName);
    c->setChecked(true);
    return c;
}

} // namespace

// Function-local static that stays empty until a caller assigns a maker, and lives as long as the
// program.
TSaxFortschrittErzeuger& SaxFortschrittErsatz() {
    static TSaxFortschrittErzeuger ersatz;
    return ersatz;
}

// Builds the menu, the count header, and the grid with the button column to its right. Both
// "&Beenden" and "&Abbrechen" reject the dialog.
TFormImportSax::TFormImportSax(QWidget* parent) : TFormBasis<QDialog>(parent) {
    setObjectName(QStringLiteral("FormImportSax"));
    setWindowTitle(QStringLiteral("Import aus SaxSVS"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    QMenu* datei = MainMenu1->addMenu(QStringLiteral("&Datei"));
    datei->setObjectName(QStringLiteral("Datei1"));
    Beenden1 = datei->addAction(QStringLiteral("&Beenden"));
    Beenden1->setObjectName(QStringLiteral("Beenden1"));

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(49);
    LabelSchuelerGesamt = Zahl(Panel1, QStringLiteral("LabelSchuelerGesamt"));
    LabelSchuelerVorhanden = Zahl(Panel1, QStringLiteral("LabelSchuelerVorhanden"));
    LabelSchuelerNichtVorhanden = Zahl(Panel1, QStringLiteral("LabelSchuelerNichtVorhanden"));
    PanelIdName = Farbfeld(Panel1, QStringLiteral("PanelIdName"), QPalette::Window, FarbeVorhanden);
    Panel6 = Farbfeld(Panel1, QStringLiteral("Panel6"), QPalette::Base, clNone);
    CheckBoxLehrer = Schalter(Panel1, QStringLiteral("CheckBoxLehrer"), QStringLiteral("Lehrer einlesen"));
    CheckBoxSchueler = Schalter(Panel1, QStringLiteral("CheckBoxSchueler"), QStringLiteral("Schueler einlesen"));
    auto* kopf = new QGridLayout(Panel1);
    kopf->setContentsMargins(8, 2, 8, 2);
    kopf->setVerticalSpacing(0);
    kopf->addWidget(new QLabel(QStringLiteral("Schüler gesamt:"), Panel1), 0, 0);
    kopf->addWidget(LabelSchuelerGesamt, 0, 1);
    kopf->addWidget(new QLabel(QStringLiteral("Schüler vorhanden:"), Panel1), 0, 3);
    kopf->addWidget(LabelSchuelerVorhanden, 0, 4);
    kopf->addWidget(PanelIdName, 0, 5);
    kopf->addWidget(new QLabel(QStringLiteral("Schüler nicht vorhanden:"), Panel1), 1, 3);
    kopf->addWidget(LabelSchuelerNichtVorhanden, 1, 4);
    kopf->addWidget(Panel6, 1, 5);
    kopf->addWidget(CheckBoxLehrer, 0, 7);
    kopf->addWidget(CheckBoxSchueler, 1, 7);
    // Columns 2 and 6 stay empty and keep at least 24 pixels between the groups. The stretch on
    // column 8 holds everything to the left.
    kopf->setColumnMinimumWidth(2, 24);
    kopf->setColumnMinimumWidth(6, 24);
    kopf->setColumnStretch(8, 1);

    Panel2 = new QFrame(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setFixedWidth(115);
    ButtonEinlesen = ImportKnopf(Panel2, QStringLiteral("ButtonEinlesen"), QStringLiteral("&Einlesen"));
    Button2 = ImportKnopf(Panel2, QStringLiteral("Button2"), QStringLiteral("&Abbrechen"));
    auto* knoepfe = new QVBoxLayout(Panel2);
    knoepfe->addWidget(ButtonEinlesen);
    knoepfe->addWidget(Button2);
    knoepfe->addStretch();

    GridSchueler = new TSeGrid(this);
    GridSchueler->setObjectName(QStringLiteral("GridSchueler"));
    GridStilSetzen(GridSchueler);
    GridSchueler->SetColCount(5);
    GridSchueler->SetFixedCols(0);
    // Widths of column 0, which holds the row number, and of Sax-Id, Nachname, Vorname and
    // Geburtsdatum.
    const int breiten[] = {28, 224, 114, 110, 92};
    for (int c = 0; c < 5; ++c)
        GridSchueler->SetColWidths(c, breiten[c]);

    auto* mitte = new QHBoxLayout;
    mitte->setContentsMargins(0, 0, 0, 0);
    mitte->addWidget(GridSchueler, 1);
    mitte->addWidget(Panel2);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(MainMenu1);
    layout->addWidget(Panel1);
    layout->addLayout(mitte, 1);

    connect(Beenden1, &QAction::triggered, this, &QDialog::reject);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    connect(ButtonEinlesen, &QPushButton::clicked, this, &TFormImportSax::ButtonEinlesenClick);
    // Centred on the screen unless a stored place says otherwise.
    const QRect schirm = BildschirmRechteck();
    // Uses a width of 709 and a height of 427; the same two numbers go to FormularEinrichten as
    // 427, 709.
    move(schirm.center().x() - 709 / 2, schirm.center().y() - 427 / 2);
    FormularEinrichten(427, 709);
}

// On false nothing is changed. The missing count is the total minus the present one, for example
// 120 and 45 gives 75.
bool TFormImportSax::SaxDateiOeffnen() {
    if (!SaxImportOeffnen(AuswahlSortZeigen))
        return false;
    LabelSchuelerGesamt->setText(QString::number(SaxAnzSchueler));
    LabelSchuelerVorhanden->setText(QString::number(SaxAnzVorhanden));
    LabelSchuelerNichtVorhanden->setText(QString::number(SaxAnzSchueler - SaxAnzVorhanden));
    return true;
}

void TFormImportSax::SaxGridVorbereiten() {
    // The grid starts with 501 rows, one title row and 500 more, the same size as SaxGridIndex.
    // SaxGridFuellen then cuts it to the student count plus one.
    GridSchueler->SetRowCount(501);
    GridSchueler->SetFixedRows(1);
    GridSchueler->Initialisieren();
    const QStringList titel{QStringLiteral("Sax-Id"), QStringLiteral("Nachname"), QStringLiteral("Vorname"),
                            QStringLiteral("Geburtsdatum")};
    // Titles start at column 1, so the title cell of the row-number column stays empty.
    for (int c = 0; c < titel.size(); ++c)
        GridSchueler->SetCells(c + 1, 0, titel.at(c));
    SaxGridFuellen();
}

void TFormImportSax::SaxGridFuellen() {
    // Resets entry 0, the row count, and then adds the students in plain order. With 3 students
    // the array begins 3, 1, 2, 3, 0.
    SaxGridIndex.fill(0);
    for (int i = 1; i <= SaxAnzSchueler; ++i)
        SaxGridIndex[std::size_t(++SaxGridIndex[0])] = i;
    // One title row plus one row per student; with no students only the title row is left.
    GridSchueler->SetRowCount(SaxAnzSchueler + 1);
    // Blanks every data cell before writing, so no text from an earlier fill is left.
    for (int r = 1; r < GridSchueler->RowCount(); ++r) {
        for (int c = 0; c < GridSchueler->ColCount(); ++c)
            GridSchueler->SetCells(c, r, QString());
    }
    for (int r = 1; r <= SaxGridIndex[0]; ++r) {
        // SaxSchueler is indexed from 1 through the index entry of the row.
        const tSaxRecSchueler& s = (*SaxSchueler)[SaxGridIndex[std::size_t(r)]];
        GridSchueler->SetRows(r, {QString::number(r), s.saxId, s.saxNachname, s.saxVorname, s.saxGeburtsdatum});
        // Students without a positive saxQvNr are written but not recoloured.
        if (s.saxQvNr <= 0)
            continue;
        for (int c = 0; c < GridSchueler->ColCount(); ++c) {
            // Sets the colour only on cells that do not already have it.
            if (GridSchueler->GetFarbe(c, r) != FarbeVorhanden)
                GridSchueler->SetFarbe(c, r, FarbeVorhanden);
        }
    }
    // Repaints once after all rows are set.
    GridSchueler->InvalidateGrid();
}

// Teachers, then classes, then students are written inside one JahrgangGanzAendern, into a shared
// aenderungen. Melden and accept run only when no Fehler escaped.
void TFormImportSax::ButtonEinlesenClick() {
    TImportAenderungen aenderungen;
    try {
        // The box is created before the wait cursor. At the end of the block the guard closes the
        // box, the cursor is restored, and the box is destroyed, all before any error message
        // appears.
        std::unique_ptr<TSaxFortschritt> box = FortschrittErzeugen();
        TemporaererMauszeiger sanduhr;
        box->Zeigen(QStringLiteral("Bitte warten..."));
        // Local guard that closes the box on every way out of the try block, a thrown Fehler
        // included.
        struct Schliessen {
            TSaxFortschritt& b;
            ~Schliessen() { b.Schliessen(); }
        } schliessen{*box};
        JahrgangGanzAendern([&] {
            if (CheckBoxLehrer->isChecked())
                SaxLehrerSchreiben(*box, aenderungen);
            if (CheckBoxSchueler->isChecked()) {
                SaxKlassenSchreiben(*box, aenderungen);
                // The student step gets a box of its own, made while the first is still open and
                // destroyed when the if block ends.
                std::unique_ptr<TSaxFortschritt> zweite = FortschrittErzeugen();
                SaxSchuelerAnlegen(*zweite, aenderungen);
            }
        });
    } catch (const Fehler& f) {
        // Nothing of the import stays, so there is nothing to report on what it changed;
        // the window's copy of the students was never written and it stays open.
        DialogFacility::instance().message(MessageKind::Error, f.text(), mbOK);
        return;
    }
    aenderungen.Melden();
    accept();
}

// The storage is freed after the window is gone and before any error is shown. When
// SaxDateiOeffnen returns false, the window is never shown and no message follows.
void ImportSaxStarten() {
    QString fehler;
    SaxSpeicherAnlegen();
    try {
        TFormImportSax fenster;
        SchuelerDatei->InClassKopieren(*SaxSchuelerKopie);
        if (fenster.SaxDateiOeffnen()) {
            fenster.SaxGridVorbereiten();
            FensterAusfuehren(fenster);
        }
    } catch (const Fehler& f) {
        // Only the text is kept, so the message appears after the cleanup instead of inside the
        // catch.
        fehler = f.text();
    }
    SaxSpeicherFreigeben();
    if (!fehler.isEmpty())
        DialogFacility::instance().message(MessageKind::Error, fehler, mbOK);
}
