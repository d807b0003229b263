/*
 * Shows the records of a delimited-text import in a grid where a click toggles a record's Gewaehlt
 * mark, and writes the marked records. TFormImportDatensaetze reads the records once from the
 * MemTable, builds grid and buttons, and sends every change through the virtual Anzeigen. The
 * subclasses decide through Gezeigt which records the grid rows stand for and through Schreiben
 * how they are written. TFormImportTextAnzeigen shows every record. TFormImportTextKlassenAnzeigen
 * shows the records its class list lets through and stores that list in JahrgangIni.
 * ImportDatensaetzeZeigen picks the subclass, fills the grid once, runs it modally and returns the
 * rows taken over.
 */
#include "imports/ui/record_windows.h"

#include "courseapp/core/year_group_globals.h"
#include "coursedata/year_group_change.h"
#include "foundation/core/dialogs.h"
#include "foundation/core/wait_cursor.h"
#include "foundation/text/string_list.h"
#include "foundation/ui/choice_dialogs.h"
#include "foundation/ui/modal_exec.h"
#include "foundation/ui/se_grid.h"
#include "foundation/view/display_settings.h"
#include "imports/text_import_writing.h"
#include "imports/ui/import_controls.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// In the light style unmarked rows get this background and marked rows keep the default.
constexpr TColor FarbeUngewaehltHell = 0xC0C0C0;
// In the dark style the reverse holds: marked rows get this background with Weiss text.
constexpr TColor FarbeGewaehltDunkel = 0x306830;
constexpr TColor Weiss = 0xFFFFFF;

} // namespace

TFormImportDatensaetze::TFormImportDatensaetze(int aArt, const MemTable& aImport, QWidget* parent)
    : TFormBasis<QDialog>(parent), m_art(aArt), m_import(aImport) {
    setWindowTitle(QStringLiteral("Datenimport aus Textdatei"));
    // The marks live in this list; the import table itself is not changed by clicks.
    m_datensaetze = ImportDatensaetzeLesen(aImport);

    auto* gruppe = new QGroupBox(QStringLiteral("Datensätze auswählen"), this);
    // Left empty here: the class window fills it, and the plain window hides it.
    m_oben = new QWidget(gruppe);
    GridImportdatei = new TSeGrid(gruppe);
    ImportGitterEinrichten(GridImportdatei, QStringLiteral("GridImportdatei"));
    // Columns 1 to 4 hold the data; column 0 holds the running number.
    for (int c = 1; c < 5; ++c)
        GridImportdatei->SetColWidths(c, 150);
    GridImportdatei->SetGitterHell(true);
    GridImportdatei->SetAuswahlZeigen(false);
    LabelGewaehlt = new QLabel(gruppe);
    LabelGewaehlt->setObjectName(QStringLiteral("LabelGewaehlt"));
    auto* zeile = new QHBoxLayout;
    zeile->addWidget(new QLabel(QStringLiteral("Datensätze gewählt:"), gruppe));
    zeile->addWidget(LabelGewaehlt);
    zeile->addStretch();
    zeile->addWidget(new QLabel(QStringLiteral("Auswahl per Mausklick in Zeile ändern"), gruppe));
    auto* gl = new QVBoxLayout(gruppe);
    gl->addWidget(m_oben);
    gl->addWidget(GridImportdatei, 1);
    gl->addLayout(zeile);

    ButtonAlles = ImportKnopf(this, QStringLiteral("ButtonAlles"), QStringLiteral("&Alles"));
    ButtonNichts = ImportKnopf(this, QStringLiteral("ButtonNichts"), QStringLiteral("&Nichts"));
    ButtonEinlesen = ImportKnopf(this, QStringLiteral("ButtonEinlesen"), QStringLiteral("&Einlesen"));
    ButtonAbbrechen = ImportKnopf(this, QStringLiteral("ButtonAbbrechen"), QStringLiteral("Abbrechen"));
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(ButtonAlles);
    knoepfe->addWidget(ButtonNichts);
    knoepfe->addStretch();
    knoepfe->addWidget(ButtonEinlesen);
    knoepfe->addWidget(ButtonAbbrechen);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(gruppe, 1);
    layout->addLayout(knoepfe);

    connect(ButtonAlles, &QPushButton::clicked, this, [this] { Markieren(true); });
    connect(ButtonNichts, &QPushButton::clicked, this, [this] { Markieren(false); });
    connect(ButtonEinlesen, &QPushButton::clicked, this, &TFormImportDatensaetze::Einlesen);
    connect(ButtonAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
    // Row 0 is the header. Rows beyond the shown records, such as the blank row when nothing is
    // shown, are ignored. Grid row r stands for record Gezeigt()[r-1], so in the class window row
    // 3 may toggle record 17 of the file. The redraw keeps the current row and does not scroll.
    GridImportdatei->OnMouseDown = [this](Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
        int c = 0;
        int r = 0;
        GridImportdatei->MouseToCell(x, y, c, r);
        const std::vector<int> gezeigt = Gezeigt();
        if (r < 1 || r > int(gezeigt.size()))
            return;
        TImportDatensatz& d = m_datensaetze[std::size_t(gezeigt[std::size_t(r - 1)])];
        d.Gewaehlt = !d.Gewaehlt;
        Anzeigen(GridImportdatei->Row(), false);
    };
}

// Colours every column of one grid row; clNone returns a cell to the grid's default.
void TFormImportDatensaetze::ZeileFaerben(int aZeile, bool aGewaehlt) {
    const bool dunkel = IstDunklerStil();
    for (int c = 0; c < GridImportdatei->ColCount(); ++c) {
        if (dunkel) {
            GridImportdatei->SetFarbe(c, aZeile, aGewaehlt ? FarbeGewaehltDunkel : clNone);
            GridImportdatei->SetTFarbe(c, aZeile, aGewaehlt ? Weiss : clNone);
        } else {
            GridImportdatei->SetFarbe(c, aZeile, aGewaehlt ? clNone : FarbeUngewaehltHell);
            GridImportdatei->SetTFarbe(c, aZeile, clNone);
        }
    }
}

// Only shown records change; records hidden by the class filter keep their marks.
void TFormImportDatensaetze::Markieren(bool aWert) {
    for (int nr : Gezeigt())
        m_datensaetze[std::size_t(nr)].Gewaehlt = aWert;
    Anzeigen(GridImportdatei->Row(), false);
}

void TFormImportDatensaetze::Einlesen() {
    // Counts only shown records, the same set Markieren changes. Cancel on the message leaves the
    // window open.
    int anzahl = 0;
    for (int nr : Gezeigt())
        anzahl += m_datensaetze[std::size_t(nr)].Gewaehlt ? 1 : 0;
    if (DialogFacility::instance().message(MessageKind::Information,
                                           QStringLiteral("%1 Datensätze werden eingelesen.").arg(anzahl),
                                           mbOKCancel) != mrOk)
        return;
    // Pending events are handled before the long write starts.
    QCoreApplication::processEvents();
    {
        TemporaererMauszeiger sanduhr;
        // Schreiben runs inside JahrgangGanzAendern with the wait cursor. The cursor is restored
        // when the block ends, before the closing message.
        JahrgangGanzAendern([this] { Schreiben(); });
    }
    DialogFacility::instance().message(MessageKind::Information, QStringLiteral("Einlesen beendet."), mbOK);
    accept();
}

TFormImportTextAnzeigen::TFormImportTextAnzeigen(int aArt, const MemTable& aImport, QWidget* parent)
    : TFormImportDatensaetze(aArt, aImport, parent) {
    setObjectName(QStringLiteral("FormImportTextAnzeigen"));
    // The plain window has no class controls above the grid.
    m_oben->hide();
    GridImportdatei->SetCells(0, 0, QStringLiteral("Nr."));
    const QStringList titel = ImportTitel(aImport);
    // Import titles follow "Nr." from column 1 on, in file order.
    for (int c = 0; c < titel.size(); ++c)
        GridImportdatei->SetCells(c + 1, 0, titel.at(c));
    FormularEinrichten(520, 760);
}

// Every record in file order, so grid row k stands for record k-1.
std::vector<int> TFormImportTextAnzeigen::Gezeigt() const {
    std::vector<int> alle(m_datensaetze.size());
    for (std::size_t i = 0; i < alle.size(); ++i)
        alle[i] = int(i);
    return alle;
}

void TFormImportTextAnzeigen::Anzeigen(int aZeile, bool aOben) {
    const int anzahl = int(m_datensaetze.size());
    GridImportdatei->SetRowCount(anzahl + 1);
    int gewaehlt = 0;
    for (int k = 1; k <= anzahl; ++k) {
        const TImportDatensatz& d = m_datensaetze[std::size_t(k - 1)];
        GridImportdatei->SetCells(0, k, QString::number(k));
        for (int c = 0; c < 4; ++c)
            GridImportdatei->SetCells(c + 1, k, d.Texte[std::size_t(c)]);
        ZeileFaerben(k, d.Gewaehlt);
        gewaehlt += d.Gewaehlt ? 1 : 0;
    }
    // Shows marked and total count, e.g. "3 von 10".
    LabelGewaehlt->setText(QStringLiteral("%1 von %2").arg(gewaehlt).arg(anzahl));
    // Clamps the current row to the data rows: with 10 records, 15 becomes 10; with no records it
    // becomes 1.
    GridImportdatei->SetRow(std::clamp(aZeile, 1, std::max(anzahl, 1)));
    if (aOben)
        GridImportdatei->SetTopRow(1);
    GridImportdatei->InvalidateGrid();
}

void TFormImportTextAnzeigen::Schreiben() {
    // The written rows are kept for Uebernommen.
    m_uebernommen = TextImportDatensaetzeSchreiben(m_art, m_import, m_datensaetze);
}

TFormImportTextKlassenAnzeigen::TFormImportTextKlassenAnzeigen(int aArt, const MemTable& aImport, QWidget* parent)
    : TFormImportDatensaetze(aArt, aImport, parent) {
    setObjectName(QStringLiteral("FormImportTextKlassenAnzeigen"));
    ListBoxKlassen = new QListWidget(m_oben);
    ListBoxKlassen->setObjectName(QStringLiteral("ListBoxKlassen"));
    ListBoxKlassen->setMaximumHeight(80);
    // The filter sits on the viewport, so a press inside the list opens the class choice.
    ListBoxKlassen->viewport()->installEventFilter(this);
    ButtonKlassen = ImportKnopf(m_oben, QStringLiteral("ButtonKlassen"), QStringLiteral("Klassen auswählen"));
    CheckBoxNurGewaehlte = new QCheckBox(QStringLiteral("nur ausgewählte Klassen"), m_oben);
    CheckBoxNurGewaehlte->setObjectName(QStringLiteral("CheckBoxNurGewaehlte"));
    CheckBoxNurGewaehlte->setChecked(true);
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(ButtonKlassen);
    rechts->addWidget(CheckBoxNurGewaehlte);
    rechts->addStretch();
    auto* l = new QHBoxLayout(m_oben);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(ListBoxKlassen, 1);
    l->addLayout(rechts);

    m_dateiKlassen = ImportKlassen(m_datensaetze);
    // Starts from the classes stored in JahrgangIni that ImportKlassenLesen returns for this
    // file's classes; without JahrgangIni the list starts empty.
    if (JahrgangIni)
        ListBoxKlassen->addItems(ImportKlassenLesen(*JahrgangIni, m_dateiKlassen));
    GridImportdatei->SetCells(0, 0, QStringLiteral("Nr."));
    GridImportdatei->SetCells(1, 0, QStringLiteral("Klasse"));
    const QStringList titel = ImportTitel(aImport);
    // Column 1 is "Klasse", and titles from index 1 go to columns 2 and up, so the first title is
    // not shown.
    for (int c = 1; c < titel.size(); ++c)
        GridImportdatei->SetCells(c + 1, 0, titel.at(c));
    connect(ButtonKlassen, &QPushButton::clicked, this, &TFormImportTextKlassenAnzeigen::KlassenWaehlen);
    // Toggling the filter rebuilds the grid from row 1 at the top.
    connect(CheckBoxNurGewaehlte, &QCheckBox::clicked, this, [this] { Anzeigen(1, true); });
    FormularEinrichten(600, 760);
}

bool TFormImportTextKlassenAnzeigen::eventFilter(QObject* aObjekt, QEvent* aEreignis) {
    // The press is consumed, so the list never changes its own selection; other events go to the
    // base filter.
    if (aObjekt == ListBoxKlassen->viewport() && aEreignis->type() == QEvent::MouseButtonPress) {
        KlassenWaehlen();
        return true;
    }
    return TFormImportDatensaetze::eventFilter(aObjekt, aEreignis);
}

QStringList TFormImportTextKlassenAnzeigen::GewaehlteKlassen() const {
    // Every item counts as chosen; the list's selection plays no part.
    QStringList k;
    for (int i = 0; i < ListBoxKlassen->count(); ++i)
        k.append(ListBoxKlassen->item(i)->text());
    return k;
}

void TFormImportTextKlassenAnzeigen::KlassenWaehlen() {
    const QStringList gewaehlt = GewaehlteKlassen();
    TStringList quelle;
    TStringList ziel;
    // Offers the file's classes not chosen yet, compared without case; the target side starts with
    // the current choice.
    for (const QString& k : m_dateiKlassen) {
        if (!gewaehlt.contains(k, Qt::CaseInsensitive))
            quelle.Add(k);
    }
    ziel.AddStrings(gewaehlt);
    if (!AuswahlDlgZeigen(quelle, ziel, QStringLiteral("Klassen auswählen")))
        return;
    ListBoxKlassen->clear();
    for (int i = 0; i < ziel.Count(); ++i)
        ListBoxKlassen->addItem(ziel.Strings(i));
    Anzeigen(1, true);
}

std::vector<int> TFormImportTextKlassenAnzeigen::Gezeigt() const {
    // The list from the last Anzeigen; until then it is empty, so clicks and "&Alles" change
    // nothing.
    return m_gezeigt;
}

void TFormImportTextKlassenAnzeigen::Anzeigen(int aZeile, bool aOben) {
    // Recomputed on every call, so every redraw, also after a click, filters anew.
    m_gezeigt =
        ImportGezeigteDatensaetze(m_import, m_datensaetze, GewaehlteKlassen(), CheckBoxNurGewaehlte->isChecked());
    const int anzahl = int(m_gezeigt.size());
    GridImportdatei->SetRowCount(std::max(anzahl, 1) + 1);
    int gewaehlt = 0;
    // With nothing shown one blank row stays; its five cells lose text and colour so earlier rows
    // leave nothing behind.
    if (anzahl == 0) {
        for (int c = 0; c < 5; ++c) {
            GridImportdatei->SetCells(c, 1, QString());
            GridImportdatei->SetFarbe(c, 1, clNone);
            GridImportdatei->SetTFarbe(c, 1, clNone);
        }
    }
    for (int k = 1; k <= anzahl; ++k) {
        const TImportDatensatz& d = m_datensaetze[std::size_t(m_gezeigt[std::size_t(k - 1)])];
        GridImportdatei->SetCells(0, k, QString::number(k));
        // Column 1 shows the record's class; columns 2 to 4 show Texte[1] to Texte[3].
        GridImportdatei->SetCells(1, k, d.Klasse);
        for (int c = 1; c < 4; ++c)
            GridImportdatei->SetCells(c + 1, k, d.Texte[std::size_t(c)]);
        ZeileFaerben(k, d.Gewaehlt);
        gewaehlt += d.Gewaehlt ? 1 : 0;
    }
    // The total is all records, not the shown ones, e.g. 2 marked among 4 shown in a file of 30
    // gives "2 von 30".
    LabelGewaehlt->setText(QStringLiteral("%1 von %2").arg(gewaehlt).arg(m_datensaetze.size()));
    GridImportdatei->SetRow(std::clamp(aZeile, 1, std::max(anzahl, 1)));
    if (aOben)
        GridImportdatei->SetTopRow(1);
    GridImportdatei->InvalidateGrid();
}

void TFormImportTextKlassenAnzeigen::Schreiben() {
    if (JahrgangIni)
        ImportKlassenSpeichern(*JahrgangIni, GewaehlteKlassen());
    m_uebernommen = TextImportKlassenSchreiben(m_import, m_datensaetze, m_gezeigt);
}

bool ImportDatensaetzeZeigen(int aArt, const MemTable& aImport, bool aMitKlassen, std::vector<int>* aUebernommen) {
    // An empty table opens no window.
    if (aImport.isEmpty()) {
        DialogFacility::instance().message(MessageKind::Error, QStringLiteral("Keine Datensätze vorhanden."), mbOK);
        return false;
    }
    std::unique_ptr<TFormImportDatensaetze> fenster;
    {
        TemporaererMauszeiger sanduhr;
        if (aMitKlassen)
            fenster = std::make_unique<TFormImportTextKlassenAnzeigen>(aArt, aImport);
        else
            fenster = std::make_unique<TFormImportTextAnzeigen>(aArt, aImport);
        // Builds and fills the window under the wait cursor; this first Anzeigen fills the rows
        // that the constructors leave empty.
        fenster->Anzeigen(1, true);
    }
    const bool geschrieben = FensterAusfuehren(*fenster) == QDialog::Accepted;
    // Also filled after a cancel; since only Einlesen sets the list, it is then empty.
    if (aUebernommen)
        *aUebernommen = fenster->Uebernommen();
    return geschrieben;
}
