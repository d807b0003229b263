/*
 * Shows a PreparedReport page by page. The pages are either those the Report prepared or, once a
 * saved report is opened, those from the file, which bericht() then prefers. QPrintPreviewWidget
 * asks malen for the pages whenever it needs them, and malen paints every page with the current
 * search hit marked. Each command is a QAction shared by a toolbar button and the Extras menu, so
 * both are enabled and checked together. The outline tree stores 1-based page numbers, which
 * seiteZeigen clamps to the page count; printing, exporting and mailing report their progress
 * through SeitenFortschrittsBox.
 */
#include "printlists/report/ui/preview_window.h"

#include "foundation/core/dialogs.h"
#include "foundation/core/error.h"
#include "foundation/files/file_helpers.h"
#include "foundation/files/paths.h"
#include "foundation/ui/form_setup.h"
#include "foundation/ui/modal_exec.h"
#include "printlists/report/exports.h"
#include "printlists/report/german_dialogs.h"
#include "printlists/report/page_setup.h"
#include "printlists/report/prepared_file.h"
#include "printlists/report/report.h"
#include "printlists/report/template_reader.h"
#include "printlists/report/template_writer.h"
#include "printlists/report/text_search.h"
#include "printlists/report/ui/designer_window.h"
#include "printlists/report/ui/page_progress.h"
#include "printlists/report/ui/print_bridge.h"
#include "printlists/report/units.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QSplitter>
#include <QStatusBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace report {

namespace {

// A flat, text-only button at the end of the row; the tooltip falls back to the text.
QToolButton* Vorschauknopf(QWidget* eltern, QHBoxLayout* leiste, const char* name, const QString& text,
                           const QString& hinweis = {}) {
    auto* b = new QToolButton(eltern);
    b->setObjectName(QLatin1String(name));
    b->setText(text);
    b->setToolTip(hinweis.isEmpty() ? text : hinweis);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setAutoRaise(true);
    leiste->addWidget(b);
    return b;
}

// A button of an action: it shows the action's short caption, is enabled and
// checked as the action is, and a click triggers it.
QToolButton* Vorschauknopf(QWidget* eltern, QHBoxLayout* leiste, const char* name, QAction* aktion) {
    // The caption is the action's short iconText; setDefaultAction then ties the button to the
    // action.
    QToolButton* b = Vorschauknopf(eltern, leiste, name, aktion->iconText());
    b->setDefaultAction(aktion);
    return b;
}

void FehlerZeigen(const Fehler& e) {
    // One place for the error dialogs of printing, exporting, saving and opening.
    DialogFacility::instance().message(MessageKind::Error, e.text(), mbOK);
}

// The folder of the last file the preview wrote or opened in this run.
QString& VorschauOrdner() {
    // Static, so it is shared by every preview window of the run; it starts empty.
    static QString ordner;
    return ordner;
}

} // namespace

// The actions are created first, because the buttons are built from them.
VorschauFenster::VorschauFenster(Report& aReport, QWidget* parent) : TFormBasis<QDialog>(parent), m_report(aReport) {
    setObjectName(QStringLiteral("FormVorschau"));
    setWindowTitle(QStringLiteral("Vorschau"));
    aktionenAnlegen();

    auto* leiste = new QHBoxLayout;
    ButtonDrucken = Vorschauknopf(this, leiste, "ButtonDrucken", AktionDrucken);
    ButtonOeffnen = Vorschauknopf(this, leiste, "ButtonOeffnen", AktionOeffnen);
    ButtonSpeichern = Vorschauknopf(this, leiste, "ButtonSpeichern", AktionSpeichern);
    ButtonExportieren = Vorschauknopf(this, leiste, "ButtonExportieren", AktionExportieren);
    ButtonEMail = Vorschauknopf(this, leiste, "ButtonEMail", QStringLiteral("E-Mail"),
                                QStringLiteral("Als E-Mail-Anhang senden"));
    auto* mailMenue = new QMenu(QStringLiteral("Als E-&Mail senden"), ButtonEMail);
    mailMenue->setObjectName(QStringLiteral("MenueEMail"));
    mailMenue->menuAction()->setObjectName(QStringLiteral("AktionEMail"));
    // One mail entry per export format, with its kind captured by value; an ending "pdf" names the
    // action "AktionEMailPDF".
    for (const ExportFormat& f : ExportFormate()) {
        QAction* a = mailMenue->addAction(f.name);
        a->setObjectName(QStringLiteral("AktionEMail") + f.endung.toUpper());
        connect(a, &QAction::triggered, this, [this, art = f.art] { perEMailSenden(art); });
    }
    ButtonEMail->setMenu(mailMenue);
    // A click opens the menu at once, without the arrow being needed.
    ButtonEMail->setPopupMode(QToolButton::InstantPopup);
    leiste->addSpacing(8);
    ButtonSuchen = Vorschauknopf(this, leiste, "ButtonSuchen", AktionSuchen);
    ButtonWeitersuchen = Vorschauknopf(this, leiste, "ButtonWeitersuchen", AktionWeitersuchen);
    leiste->addSpacing(8);
    ButtonVergroessern = Vorschauknopf(this, leiste, "ButtonVergroessern", AktionVergroessern);
    ButtonVerkleinern = Vorschauknopf(this, leiste, "ButtonVerkleinern", AktionVerkleinern);
    ButtonGanzeSeite = Vorschauknopf(this, leiste, "ButtonGanzeSeite", AktionGanzeSeite);
    ButtonSeitenbreite = Vorschauknopf(this, leiste, "ButtonSeitenbreite", AktionSeitenbreite);
    leiste->addStretch();
    ButtonSchliessen = Vorschauknopf(this, leiste, "ButtonSchliessen", QStringLiteral("Schließen"));

    // A second row keeps the window within its designed width.
    auto* leiste2 = new QHBoxLayout;
    ButtonGliederung = Vorschauknopf(this, leiste2, "ButtonGliederung", AktionGliederung);
    leiste2->addSpacing(8);
    ButtonErsteSeite = Vorschauknopf(this, leiste2, "ButtonErsteSeite", AktionErsteSeite);
    ButtonVorigeSeite = Vorschauknopf(this, leiste2, "ButtonVorigeSeite", AktionVorigeSeite);
    LabelSeite = new QLabel(this);
    LabelSeite->setObjectName(QStringLiteral("LabelSeite"));
    leiste2->addWidget(LabelSeite);
    ButtonNaechsteSeite = Vorschauknopf(this, leiste2, "ButtonNaechsteSeite", AktionNaechsteSeite);
    ButtonLetzteSeite = Vorschauknopf(this, leiste2, "ButtonLetzteSeite", AktionLetzteSeite);
    leiste2->addSpacing(8);
    ButtonSeiteEinrichten = Vorschauknopf(this, leiste2, "ButtonSeiteEinrichten", AktionSeiteEinrichten);
    ButtonBearbeiten = Vorschauknopf(this, leiste2, "ButtonBearbeiten", AktionBearbeiten);
    leiste2->addSpacing(8);
    ButtonExtras = Vorschauknopf(this, leiste2, "ButtonExtras", QStringLiteral("Extras"),
                                 QStringLiteral("Alle Funktionen der Vorschau"));
    // Needs ButtonExtras, which becomes the menu's parent, and reuses the mail menu, so the same
    // menu shows in both places.
    menueAnlegen(mailMenue);
    ButtonExtras->setMenu(MenueExtras);
    ButtonExtras->setPopupMode(QToolButton::InstantPopup);
    leiste2->addStretch();

    auto* drucker = new QPrinter(QPrinter::HighResolution);
    Vorschau = new QPrintPreviewWidget(drucker, this);
    Vorschau->setObjectName(QStringLiteral("Vorschau"));
    // The preview widget does not own the printer it is given.
    connect(Vorschau, &QObject::destroyed, [drucker] { delete drucker; });
    Gliederung = new QTreeWidget(this);
    Gliederung->setObjectName(QStringLiteral("Gliederung"));
    Gliederung->setHeaderHidden(true);
    Gliederung->setColumnCount(1);
    auto* teiler = new QSplitter(Qt::Horizontal, this);
    teiler->setObjectName(QStringLiteral("Teiler"));
    teiler->addWidget(Gliederung);
    teiler->addWidget(Vorschau);
    teiler->setStretchFactor(1, 1);
    // The initial widths are 200 for the outline and 800 for the pages, and the pages take any
    // extra space.
    teiler->setSizes({200, 800});
    Statuszeile = new QStatusBar(this);
    Statuszeile->setObjectName(QStringLiteral("Statuszeile"));
    Statuszeile->setSizeGripEnabled(false);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(leiste);
    layout->addLayout(leiste2);
    layout->addWidget(teiler, 1);
    layout->addWidget(Statuszeile);

    // Bearbeiten is offered only when designed() is false; bearbeiten checks the same condition
    // again.
    AktionBearbeiten->setEnabled(!m_report.designed());

    // The widget calls this whenever it needs the pages, for instance after each updatePreview.
    connect(Vorschau, &QPrintPreviewWidget::paintRequested, this, &VorschauFenster::malen);
    connect(Vorschau, &QPrintPreviewWidget::previewChanged, this, &VorschauFenster::seitenAnzeigeAktualisieren);
    connect(AktionDrucken, &QAction::triggered, this, &VorschauFenster::drucken);
    connect(AktionExportieren, &QAction::triggered, this, &VorschauFenster::exportieren);
    connect(AktionOeffnen, &QAction::triggered, this, &VorschauFenster::oeffnen);
    connect(AktionSpeichern, &QAction::triggered, this, &VorschauFenster::speichern);
    // The action starts checked, so the outline is shown; unchecking it hides the tree.
    connect(AktionGliederung, &QAction::toggled, Gliederung, &QWidget::setVisible);
    connect(Gliederung, &QTreeWidget::itemClicked, this, &VorschauFenster::gliederungGewaehlt);
    // Both a mouse click and Enter on an entry jump to its page.
    connect(Gliederung, &QTreeWidget::itemActivated, this, &VorschauFenster::gliederungGewaehlt);
    connect(AktionSuchen, &QAction::triggered, this, [this] { suchen(false); });
    connect(AktionWeitersuchen, &QAction::triggered, this, [this] { suchen(true); });
    connect(AktionVergroessern, &QAction::triggered, Vorschau, [this] { Vorschau->zoomIn(); });
    connect(AktionVerkleinern, &QAction::triggered, Vorschau, [this] { Vorschau->zoomOut(); });
    connect(AktionGanzeSeite, &QAction::triggered, Vorschau, &QPrintPreviewWidget::fitInView);
    connect(AktionSeitenbreite, &QAction::triggered, Vorschau, &QPrintPreviewWidget::fitToWidth);
    connect(AktionErsteSeite, &QAction::triggered, this, [this] { seiteZeigen(1); });
    // seiteZeigen clamps, so Vorige on page 1 stays on page 1.
    connect(AktionVorigeSeite, &QAction::triggered, this, [this] { seiteZeigen(aktuelleSeite() - 1); });
    connect(AktionNaechsteSeite, &QAction::triggered, this, [this] { seiteZeigen(aktuelleSeite() + 1); });
    connect(AktionLetzteSeite, &QAction::triggered, this, [this] { seiteZeigen(bericht().pageCount()); });
    connect(AktionSeiteEinrichten, &QAction::triggered, this, &VorschauFenster::seiteEinrichten);
    connect(AktionBearbeiten, &QAction::triggered, this, &VorschauFenster::bearbeiten);
    connect(ButtonSchliessen, &QToolButton::clicked, this, &QDialog::reject);

    FormularEinrichtenMitDatei(*this, QString(), 760, 1000);
    // Starts at page width; the outline and the page label then read the pages.
    Vorschau->fitToWidth();
    gliederungFuellen();
    seitenAnzeigeAktualisieren();
}

VorschauFenster::~VorschauFenster() = default;

void VorschauFenster::aktionenAnlegen() {
    // The menu's caption (with its key and "…" where a dialog follows), the
    // button's shorter one and its hint.
    const auto aktion = [this](const char* name, const QString& menue, const QString& knopf,
                               const QString& hinweis = {}) {
        // Parented to the window, which owns it; the menu caption is the action's text.
        auto* a = new QAction(menue, this);
        a->setObjectName(QLatin1String(name));
        a->setIconText(knopf);
        a->setToolTip(hinweis.isEmpty() ? knopf : hinweis);
        return a;
    };
    AktionDrucken = aktion("AktionDrucken", QStringLiteral("&Drucken …"), QStringLiteral("Drucken"));
    AktionOeffnen = aktion("AktionOeffnen", QStringLiteral("Ö&ffnen …"), QStringLiteral("Öffnen"),
                           QStringLiteral("Gespeicherten Bericht öffnen"));
    AktionSpeichern = aktion("AktionSpeichern", QStringLiteral("S&peichern …"), QStringLiteral("Speichern"),
                             QStringLiteral("Bericht speichern"));
    AktionExportieren = aktion("AktionExportieren", QStringLiteral("&Exportieren …"), QStringLiteral("Exportieren"));
    AktionSuchen = aktion("AktionSuchen", QStringLiteral("&Suchen …"), QStringLiteral("Suchen"));
    AktionWeitersuchen = aktion("AktionWeitersuchen", QStringLiteral("&Weitersuchen"), QStringLiteral("Weitersuchen"));
    AktionVergroessern =
        aktion("AktionVergroessern", QStringLiteral("&Vergrößern"), QStringLiteral("+"), QStringLiteral("Vergrößern"));
    AktionVerkleinern =
        aktion("AktionVerkleinern", QStringLiteral("Ver&kleinern"), QStringLiteral("−"), QStringLiteral("Verkleinern"));
    AktionGanzeSeite = aktion("AktionGanzeSeite", QStringLiteral("&Ganze Seite"), QStringLiteral("Ganze Seite"));
    AktionSeitenbreite = aktion("AktionSeitenbreite", QStringLiteral("Seiten&breite"), QStringLiteral("Seitenbreite"));
    AktionGliederung = aktion("AktionGliederung", QStringLiteral("G&liederung"), QStringLiteral("Gliederung"),
                              QStringLiteral("Gliederung ein- und ausblenden"));
    // Checkable, because it shows or hides the outline.
    AktionGliederung->setCheckable(true);
    AktionGliederung->setChecked(true);
    AktionErsteSeite =
        aktion("AktionErsteSeite", QStringLiteral("Ers&te Seite"), QStringLiteral("|◀"), QStringLiteral("Erste Seite"));
    AktionVorigeSeite = aktion("AktionVorigeSeite", QStringLiteral("V&orige Seite"), QStringLiteral("◀"),
                               QStringLiteral("Vorige Seite"));
    AktionNaechsteSeite = aktion("AktionNaechsteSeite", QStringLiteral("&Nächste Seite"), QStringLiteral("▶"),
                                 QStringLiteral("Nächste Seite"));
    AktionLetzteSeite = aktion("AktionLetzteSeite", QStringLiteral("Let&zte Seite"), QStringLiteral("▶|"),
                               QStringLiteral("Letzte Seite"));
    AktionSeiteEinrichten =
        aktion("AktionSeiteEinrichten", QStringLiteral("Seite ein&richten …"), QStringLiteral("Seite einrichten"));
    AktionBearbeiten = aktion("AktionBearbeiten", QStringLiteral("Be&arbeiten …"), QStringLiteral("Bearbeiten"),
                              QStringLiteral("Vorlage im Designer bearbeiten"));
}

void VorschauFenster::menueAnlegen(QMenu* aMailMenue) {
    MenueExtras = new QMenu(QStringLiteral("&Extras"), ButtonExtras);
    MenueExtras->setObjectName(QStringLiteral("MenueExtras"));
    // Grouped as output, search, zoom, navigation, and page set-up with editing.
    MenueExtras->addActions({AktionDrucken, AktionOeffnen, AktionSpeichern, AktionExportieren});
    MenueExtras->addMenu(aMailMenue);
    MenueExtras->addSeparator();
    MenueExtras->addActions({AktionSuchen, AktionWeitersuchen});
    MenueExtras->addSeparator();
    MenueExtras->addActions({AktionVergroessern, AktionVerkleinern, AktionGanzeSeite, AktionSeitenbreite});
    MenueExtras->addSeparator();
    MenueExtras->addActions(
        {AktionGliederung, AktionErsteSeite, AktionVorigeSeite, AktionNaechsteSeite, AktionLetzteSeite});
    MenueExtras->addSeparator();
    MenueExtras->addActions({AktionSeiteEinrichten, AktionBearbeiten});
}

const PreparedReport& VorschauFenster::bericht() const {
    // A file opened in the preview replaces the report's own pages until the window closes.
    return m_geoeffnet ? *m_geoeffnet : m_report.prepared();
}

QString VorschauFenster::berichtName() const {
    // The pages' own name, or the report's name when that is empty.
    return bericht().name.isEmpty() ? m_report.name : bericht().name;
}

QString VorschauFenster::dateiVorschlag(const QString& aEndung) const {
    // The report name made into a file name, plus the ending: "pdf" gives that name followed by
    // ".pdf".
    return BerichtDateiname(berichtName()) + QLatin1Char('.') + aEndung;
}

QString VorschauFenster::letzterOrdner() {
    const QString& ordner = VorschauOrdner();
    // A remembered folder that no longer exists falls back to the user's own files.
    return !ordner.isEmpty() && QDir(ordner).exists() ? ordner : EigeneDateienPfad();
}

void VorschauFenster::gespeichert(const QString& aDatei) {
    // The next save or open dialog starts in this folder.
    VorschauOrdner() = QFileInfo(aDatei).absolutePath();
    Statuszeile->showMessage(QStringLiteral("Gespeichert: %1").arg(QDir::toNativeSeparators(aDatei)));
}

void VorschauFenster::gliederungFuellen() {
    Gliederung->clear();
    const PreparedReport& b = bericht();
    // The groups as the list entered them, each under the last one of a higher level.
    std::vector<QTreeWidgetItem*> offen;
    // offen holds the last entry at each open level. Levels 0,1,1,0,2 give A; B and C under A; D;
    // and E under D, because level 2 is cut to the one level open below D.
    for (const OutlineEntry& e : b.outline) {
        const int ebene = std::min(e.level, int(offen.size()));
        offen.resize(size_t(ebene));
        auto* eintrag = offen.empty() ? new QTreeWidgetItem(Gliederung) : new QTreeWidgetItem(offen.back());
        eintrag->setText(0, e.text);
        eintrag->setToolTip(0, QStringLiteral("%1 (Seite %2)").arg(e.text).arg(e.page + 1));
        // 1-based, the numbering QPrintPreviewWidget uses.
        eintrag->setData(0, Qt::UserRole, e.page + 1);
        offen.push_back(eintrag);
    }
    // The "Seiten" node itself jumps to page 1.
    auto* seiten = new QTreeWidgetItem(Gliederung, {QStringLiteral("Seiten")});
    seiten->setData(0, Qt::UserRole, 1);
    for (int i = 0; i < b.pageCount(); ++i) {
        auto* seite = new QTreeWidgetItem(seiten, {QStringLiteral("Seite %1").arg(i + 1)});
        seite->setData(0, Qt::UserRole, i + 1);
    }
    // The groups open one level deep; the pages only when there are no groups.
    Gliederung->expandToDepth(0);
    seiten->setExpanded(b.outline.empty());
}

void VorschauFenster::gliederungGewaehlt(QTreeWidgetItem* aEintrag) {
    // A null item is ignored.
    if (aEintrag)
        seiteZeigen(aEintrag->data(0, Qt::UserRole).toInt());
}

int VorschauFenster::aktuelleSeite() const {
    // 1-based, as the preview widget counts.
    return Vorschau->currentPage();
}

void VorschauFenster::seiteZeigen(int aSeite) {
    // Kept within 1..pageCount: asking for 12 of 10 shows page 10, and a report without pages
    // still asks for page 1.
    Vorschau->setCurrentPage(std::clamp(aSeite, 1, std::max(1, bericht().pageCount())));
    seitenAnzeigeAktualisieren();
}

void VorschauFenster::seitenAnzeigeAktualisieren() {
    const int anzahl = bericht().pageCount();
    // First and previous turn grey on page 1, next and last on the final page.
    LabelSeite->setText(QStringLiteral("Seite %1 von %2").arg(aktuelleSeite()).arg(anzahl));
    AktionErsteSeite->setEnabled(aktuelleSeite() > 1);
    AktionVorigeSeite->setEnabled(aktuelleSeite() > 1);
    AktionNaechsteSeite->setEnabled(aktuelleSeite() < anzahl);
    AktionLetzteSeite->setEnabled(aktuelleSeite() < anzahl);
}

void VorschauFenster::malen(QPrinter* aDrucker) {
    const int anzahl = bericht().pageCount();
    // Paints all pages, from index 0 to the last; the hit page and object are -1 when nothing is
    // marked.
    AufDruckerMalen(*aDrucker, bericht(), 0, anzahl - 1, 1, m_trefferSeite, m_trefferObjekt);
}

void VorschauFenster::drucken() {
    // The box lives for this call, and its destructor closes it when printing ends.
    SeitenFortschrittsBox fortschritt(QStringLiteral("Drucken"));
    try {
        BerichtDruckenMitDialog(bericht(), fortschritt.fortschritt());
    } catch (const AusgabeAbgebrochen&) {
        // Abbrechen in the box ends the output with AusgabeAbgebrochen, which is only noted in the
        // status bar.
        Statuszeile->showMessage(QStringLiteral("Drucken abgebrochen"));
    } catch (const Fehler& e) {
        // Closed before the error dialog, so the dialog does not appear while the box is still up.
        fortschritt.schliessen();
        FehlerZeigen(e);
    }
}

// The save dialog of every file the preview writes: the list's name with the
// format's ending, in the folder last used.
QString VorschauFenster::speicherDateiWaehlen(const QString& aTitel, const QStringList& aFilter,
                                              const QString& aEndung) const {
    FileDialogRequest anfrage;
    anfrage.caption = aTitel;
    anfrage.filters = aFilter;
    // The suffix is added when the user types a name without one.
    anfrage.defaultSuffix = aEndung;
    anfrage.folder = letzterOrdner();
    anfrage.fileName = dateiVorschlag(aEndung);
    return DialogFacility::instance().saveFile(anfrage);
}

void VorschauFenster::exportieren() {
    // PDF is offered by default; the ending of the chosen name then decides the format.
    const QString datei = speicherDateiWaehlen(QStringLiteral("Exportieren"), ExportFilter(), QStringLiteral("pdf"));
    if (datei.isEmpty())
        return;
    // For image formats only, any files that FruehereSeiten names are put to the user, and any
    // answer but Ja ends the export before it starts.
    const ExportArt art = ArtNachEndung(datei);
    // The save dialog asked about the first page only.
    if (const QStringList fruehere =
            IstBildformat(art) ? FruehereSeiten(art, datei, bericht().pageCount()) : QStringList();
        !fruehere.isEmpty() &&
        DialogFacility::instance().message(MessageKind::Confirmation, FruehereSeitenFrage(fruehere), mbYesNo) != mrYes)
        return;
    SeitenFortschrittsBox fortschritt(QStringLiteral("Exportieren"));
    try {
        Exportieren(art, bericht(), datei, fortschritt.fortschritt());
        // Only a finished export remembers the folder and shows "Gespeichert".
        gespeichert(datei);
    } catch (const AusgabeAbgebrochen&) {
        Statuszeile->showMessage(QStringLiteral("Export abgebrochen"));
    } catch (const Fehler& e) {
        fortschritt.schliessen();
        FehlerZeigen(e);
    }
}

void VorschauFenster::speichern() {
    // Saving the pages writes at once, without a progress box.
    const QString datei = speicherDateiWaehlen(QStringLiteral("Bericht speichern"), kBerichtFilter, kBerichtEndung);
    if (datei.isEmpty())
        return;
    try {
        BerichtSpeichern(bericht(), datei);
        gespeichert(datei);
    } catch (const Fehler& e) {
        FehlerZeigen(e);
    }
}

void VorschauFenster::perEMailSenden(ExportArt aArt) {
    // Held by a shared_ptr only so that misserfolg can keep a weak_ptr. After this function
    // returns the box is destroyed, lock() then yields null, and only the message appears.
    auto fortschritt = std::make_shared<SeitenFortschrittsBox>(QStringLiteral("Exportieren"));
    // The mail program answers later, maybe after this window has gone: the message
    // needs nothing of it, and takes the progress box away when that is still there.
    const auto misserfolg = [box = std::weak_ptr<SeitenFortschrittsBox>(fortschritt)](const QString& aMeldung) {
        if (const auto b = box.lock())
            b->schliessen();
        FehlerZeigen(Fehler(aMeldung));
    };
    try {
        // Failures reported later go through misserfolg; failures during the call itself come back
        // as exceptions.
        PerEMailSenden(aArt, bericht(), berichtName(), misserfolg, fortschritt->fortschritt());
    } catch (const AusgabeAbgebrochen&) {
        Statuszeile->showMessage(QStringLiteral("Export abgebrochen"));
    } catch (const Fehler& e) {
        fortschritt->schliessen();
        FehlerZeigen(e);
    }
}

void VorschauFenster::oeffnen() {
    FileDialogRequest anfrage;
    anfrage.caption = QStringLiteral("Bericht öffnen");
    anfrage.filters = kBerichtFilter;
    anfrage.folder = letzterOrdner();
    const QString datei = DialogFacility::instance().openFile(anfrage);
    if (datei.isEmpty())
        return;
    // A file that cannot be read leaves the pages shown as they were.
    std::unique_ptr<PreparedReport> neu;
    try {
        neu = std::make_unique<PreparedReport>(BerichtLaden(datei));
    } catch (const Fehler& e) {
        FehlerZeigen(e);
        return;
    }
    // Unnamed pages take the file's name without its last ending: "Kunden.alt.x" gives
    // "Kunden.alt".
    if (neu->name.isEmpty())
        neu->name = QFileInfo(datei).completeBaseName();
    m_geoeffnet = std::move(neu);
    VorschauOrdner() = QFileInfo(datei).absolutePath();
    // Pages read from a file have no template to edit; a page set-up says so.
    AktionBearbeiten->setEnabled(false);
    // The hit indices belong to the old pages.
    m_trefferSeite = -1;
    m_trefferObjekt = -1;
    // Repaints through malen, and bericht() now points at the opened pages.
    Vorschau->updatePreview();
    gliederungFuellen();
    seiteZeigen(1);
    Statuszeile->showMessage(QStringLiteral("Geöffnet: %1").arg(QDir::toNativeSeparators(datei)));
}

void VorschauFenster::suchen(bool aWeiter) {
    if (!aWeiter || m_suchtext.isEmpty()) {
        // The last search text is offered again; Abbrechen or an empty text ends the search and
        // changes nothing.
        QString text = m_suchtext;
        if (!DialogFacility::instance().input(QStringLiteral("Suchen"), QStringLiteral("Suchtext:"), text) ||
            text.isEmpty())
            return;
        m_suchtext = text;
        // A Weitersuchen with no text yet behaves as a new search from the page shown.
        aWeiter = false;
    }
    // "Suchen" starts on the page shown; "Weitersuchen" goes on after the last hit.
    // Both go on from the first page after the last one.
    const bool abTreffer = aWeiter && m_trefferSeite >= 0;
    const Fundstelle f = TextSuchen(bericht(), m_suchtext, abTreffer ? m_trefferSeite : aktuelleSeite() - 1,
                                    abTreffer ? m_trefferObjekt : -1);
    m_trefferSeite = f.seite;
    m_trefferObjekt = f.objekt;
    // Repaints so the mark moves to the new hit, or disappears when f.seite is -1.
    Vorschau->updatePreview();
    if (f.seite < 0) {
        DialogFacility::instance().message(
            MessageKind::Information, QStringLiteral("Der Text \"%1\" wurde nicht gefunden.").arg(m_suchtext), mbOK);
        return;
    }
    // Fundstelle pages are 0-based, the preview's pages 1-based.
    seiteZeigen(f.seite + 1);
    Statuszeile->showMessage(
        f.vomAnfang ? QStringLiteral("Gefunden auf Seite %1 (Suche vom Anfang an fortgesetzt)").arg(f.seite + 1)
                    : QStringLiteral("Gefunden auf Seite %1").arg(f.seite + 1));
}

void VorschauFenster::seiteEinrichten() {
    if (m_geoeffnet) {
        // Pages read from a file have no list behind them to lay out again.
        DialogFacility::instance().message(MessageKind::Information, kGespeichertNichtNeuAufzubauen, mbOK);
        return;
    }
    // A report without template pages has nothing to set up.
    if (m_report.pages.empty())
        return;
    // The dialog shows the template page of the page shown.
    const auto& seiten = m_report.prepared().pages;
    const int seite = aktuelleSeite() - 1;
    // Uses the shown page's templatePage, clamped to the template pages: with 3 of them, a value
    // of 5 picks index 2, and a page outside the prepared pages picks 0.
    const int vorlage = seite >= 0 && size_t(seite) < seiten.size()
                            ? std::clamp(seiten[size_t(seite)].templatePage, 0, int(m_report.pages.size()) - 1)
                            : 0;
    QPageLayout layout = EinrichtungsLayout(*m_report.pages[size_t(vorlage)]);
    if (!DialogFacility::instance().pageSetup(layout))
        return;
    // Empty when the chosen paper is not one of the supported sizes; nothing changes then.
    const std::optional<SeitenEinrichtung> wahl = EinrichtungAusLayout(layout);
    if (!wahl) {
        DialogFacility::instance().message(
            MessageKind::Error, QStringLiteral("Berichte werden auf A4, A3, A5 oder Letter gedruckt."), mbOK);
        return;
    }
    // The pages will be laid out again, so an old hit no longer fits.
    m_trefferSeite = -1;
    m_trefferObjekt = -1;
    try {
        SeiteEinrichten(m_report, vorlage, *wahl);
    } catch (const Fehler& e) {
        FehlerZeigen(e);
    }
    // The preview and outline are refreshed even after a Fehler, and the view goes back to page 1.
    Vorschau->updatePreview();
    gliederungFuellen();
    seiteZeigen(1);
}

void VorschauFenster::bearbeiten() {
    if (m_report.designed())
        return;
    // The template as its file holds it, without the values the list filled in.
    auto kopie = std::make_unique<Report>();
    try {
        // Loaded again from sourcePath, so the designer edits the file's template and not the
        // report shown.
        VorlageLaden(*kopie, m_report.sourcePath);
    } catch (const Fehler& e) {
        FehlerZeigen(e);
        return;
    }
    // With no file name, the designer's Speichern asks for one first.
    DesignerZeigen(std::move(kopie), QString());
}

void BerichtZeigen(Report& aReport) {
    DeutscheDruckdialoge deutsch;
    // Prepared before the window is built, because its constructor already reads the pages through
    // bericht().
    aReport.prepare();
    VorschauFenster fenster(aReport);
    FensterAusfuehren(fenster);
}

} // namespace report
