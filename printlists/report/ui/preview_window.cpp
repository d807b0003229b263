#include "printlists/report/ui/preview_window.h"

#include "foundation/core/dialogs.h"
#include "foundation/core/error.h"
#include "foundation/files/file_helpers.h"
#include "foundation/files/paths.h"
#include "foundation/ui/form_setup.h"
#include "foundation/ui/modal_exec.h"
#include "printlists/report/exports.h"
#include "printlists/report/german_dialogs.h"
#include "printlists/report/prepared_file.h"
#include "printlists/report/reading_order.h"
#include "printlists/report/report.h"
#include "printlists/report/template_reader.h"
#include "printlists/report/template_writer.h"
#include "printlists/report/units.h"
#include "printlists/report/ui/designer_window.h"
#include "printlists/report/ui/print_bridge.h"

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

namespace report {

namespace {

QToolButton* Vorschauknopf(QWidget* eltern, QHBoxLayout* leiste, const char* name, const QString& text,
                   const QString& hinweis = {})
{
    auto* b = new QToolButton(eltern);
    b->setObjectName(QLatin1String(name));
    b->setText(text);
    b->setToolTip(hinweis.isEmpty() ? text : hinweis);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setAutoRaise(true);
    leiste->addWidget(b);
    return b;
}

void FehlerZeigen(const Fehler& e)
{
    DialogFacility::instance().message(MessageKind::Error, e.text(), mbOK);
}

// The folder of the last file the preview wrote or opened in this run.
QString& VorschauOrdner()
{
    static QString ordner;
    return ordner;
}

} // namespace

VorschauFenster::VorschauFenster(Report& aReport, QWidget* parent)
    : TFormBasis<QDialog>(parent), m_report(aReport)
{
    setObjectName(QStringLiteral("FormVorschau"));
    setWindowTitle(QStringLiteral("Vorschau"));

    auto* leiste = new QHBoxLayout;
    ButtonDrucken = Vorschauknopf(this, leiste, "ButtonDrucken", QStringLiteral("Drucken"));
    ButtonOeffnen = Vorschauknopf(this, leiste, "ButtonOeffnen", QStringLiteral("Öffnen"),
                                  QStringLiteral("Gespeicherten Bericht öffnen"));
    ButtonSpeichern = Vorschauknopf(this, leiste, "ButtonSpeichern", QStringLiteral("Speichern"),
                                    QStringLiteral("Bericht speichern"));
    ButtonExportieren = Vorschauknopf(this, leiste, "ButtonExportieren", QStringLiteral("Exportieren"));
    ButtonEMail = Vorschauknopf(this, leiste, "ButtonEMail", QStringLiteral("E-Mail"),
                                QStringLiteral("Als E-Mail-Anhang senden"));
    auto* mailMenue = new QMenu(ButtonEMail);
    mailMenue->setObjectName(QStringLiteral("MenueEMail"));
    for (const ExportFormat& f : ExportFormate()) {
        QAction* a = mailMenue->addAction(f.name);
        a->setObjectName(QStringLiteral("AktionEMail") + f.endung.toUpper());
        connect(a, &QAction::triggered, this, [this, art = f.art] { perEMailSenden(art); });
    }
    ButtonEMail->setMenu(mailMenue);
    ButtonEMail->setPopupMode(QToolButton::InstantPopup);
    leiste->addSpacing(8);
    ButtonSuchen = Vorschauknopf(this, leiste, "ButtonSuchen", QStringLiteral("Suchen"));
    ButtonWeitersuchen = Vorschauknopf(this, leiste, "ButtonWeitersuchen", QStringLiteral("Weitersuchen"));
    leiste->addSpacing(8);
    ButtonVergroessern = Vorschauknopf(this, leiste, "ButtonVergroessern", QStringLiteral("+"), QStringLiteral("Vergrößern"));
    ButtonVerkleinern = Vorschauknopf(this, leiste, "ButtonVerkleinern", QStringLiteral("−"), QStringLiteral("Verkleinern"));
    ButtonGanzeSeite = Vorschauknopf(this, leiste, "ButtonGanzeSeite", QStringLiteral("Ganze Seite"));
    ButtonSeitenbreite = Vorschauknopf(this, leiste, "ButtonSeitenbreite", QStringLiteral("Seitenbreite"));
    leiste->addStretch();
    ButtonSchliessen = Vorschauknopf(this, leiste, "ButtonSchliessen", QStringLiteral("Schließen"));

    // A second row keeps the window within its designed width.
    auto* leiste2 = new QHBoxLayout;
    ButtonGliederung = Vorschauknopf(this, leiste2, "ButtonGliederung", QStringLiteral("Gliederung"),
                                     QStringLiteral("Gliederung ein- und ausblenden"));
    ButtonGliederung->setCheckable(true);
    ButtonGliederung->setChecked(true);
    leiste2->addSpacing(8);
    ButtonErsteSeite =
        Vorschauknopf(this, leiste2, "ButtonErsteSeite", QStringLiteral("|◀"), QStringLiteral("Erste Seite"));
    ButtonVorigeSeite =
        Vorschauknopf(this, leiste2, "ButtonVorigeSeite", QStringLiteral("◀"), QStringLiteral("Vorige Seite"));
    LabelSeite = new QLabel(this);
    LabelSeite->setObjectName(QStringLiteral("LabelSeite"));
    leiste2->addWidget(LabelSeite);
    ButtonNaechsteSeite =
        Vorschauknopf(this, leiste2, "ButtonNaechsteSeite", QStringLiteral("▶"), QStringLiteral("Nächste Seite"));
    ButtonLetzteSeite =
        Vorschauknopf(this, leiste2, "ButtonLetzteSeite", QStringLiteral("▶|"), QStringLiteral("Letzte Seite"));
    leiste2->addSpacing(8);
    ButtonSeiteEinrichten = Vorschauknopf(this, leiste2, "ButtonSeiteEinrichten", QStringLiteral("Seite einrichten"));
    ButtonBearbeiten = Vorschauknopf(this, leiste2, "ButtonBearbeiten", QStringLiteral("Bearbeiten"));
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
    teiler->setSizes({200, 800});
    Statuszeile = new QStatusBar(this);
    Statuszeile->setObjectName(QStringLiteral("Statuszeile"));
    Statuszeile->setSizeGripEnabled(false);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(leiste);
    layout->addLayout(leiste2);
    layout->addWidget(teiler, 1);
    layout->addWidget(Statuszeile);

    ButtonBearbeiten->setEnabled(!m_report.designed());

    connect(Vorschau, &QPrintPreviewWidget::paintRequested, this, &VorschauFenster::malen);
    connect(Vorschau, &QPrintPreviewWidget::previewChanged, this, &VorschauFenster::seitenAnzeigeAktualisieren);
    connect(ButtonDrucken, &QToolButton::clicked, this, &VorschauFenster::drucken);
    connect(ButtonExportieren, &QToolButton::clicked, this, &VorschauFenster::exportieren);
    connect(ButtonOeffnen, &QToolButton::clicked, this, &VorschauFenster::oeffnen);
    connect(ButtonSpeichern, &QToolButton::clicked, this, &VorschauFenster::speichern);
    connect(ButtonGliederung, &QToolButton::toggled, Gliederung, &QWidget::setVisible);
    connect(Gliederung, &QTreeWidget::itemClicked, this, &VorschauFenster::gliederungGewaehlt);
    connect(Gliederung, &QTreeWidget::itemActivated, this, &VorschauFenster::gliederungGewaehlt);
    connect(ButtonSuchen, &QToolButton::clicked, this, [this] { suchen(false); });
    connect(ButtonWeitersuchen, &QToolButton::clicked, this, [this] { suchen(true); });
    connect(ButtonVergroessern, &QToolButton::clicked, Vorschau, [this] { Vorschau->zoomIn(); });
    connect(ButtonVerkleinern, &QToolButton::clicked, Vorschau, [this] { Vorschau->zoomOut(); });
    connect(ButtonGanzeSeite, &QToolButton::clicked, Vorschau, &QPrintPreviewWidget::fitInView);
    connect(ButtonSeitenbreite, &QToolButton::clicked, Vorschau, &QPrintPreviewWidget::fitToWidth);
    connect(ButtonErsteSeite, &QToolButton::clicked, this, [this] { seiteZeigen(1); });
    connect(ButtonVorigeSeite, &QToolButton::clicked, this, [this] { seiteZeigen(aktuelleSeite() - 1); });
    connect(ButtonNaechsteSeite, &QToolButton::clicked, this, [this] { seiteZeigen(aktuelleSeite() + 1); });
    connect(ButtonLetzteSeite, &QToolButton::clicked, this, [this] { seiteZeigen(bericht().pageCount()); });
    connect(ButtonSeiteEinrichten, &QToolButton::clicked, this, &VorschauFenster::seiteEinrichten);
    connect(ButtonBearbeiten, &QToolButton::clicked, this, &VorschauFenster::bearbeiten);
    connect(ButtonSchliessen, &QToolButton::clicked, this, &QDialog::reject);

    FormularEinrichtenMitDatei(*this, QString(), 760, 1000);
    Vorschau->fitToWidth();
    gliederungFuellen();
    seitenAnzeigeAktualisieren();
}

VorschauFenster::~VorschauFenster() = default;

const PreparedReport& VorschauFenster::bericht() const
{
    return m_geoeffnet ? *m_geoeffnet : m_report.prepared();
}

QString VorschauFenster::berichtName() const
{
    return bericht().name.isEmpty() ? m_report.name : bericht().name;
}

QString VorschauFenster::dateiVorschlag(const QString& aEndung) const
{
    return BerichtDateiname(berichtName()) + QLatin1Char('.') + aEndung;
}

QString VorschauFenster::letzterOrdner()
{
    const QString& ordner = VorschauOrdner();
    return !ordner.isEmpty() && QDir(ordner).exists() ? ordner : EigeneDateienPfad();
}

void VorschauFenster::gespeichert(const QString& aDatei)
{
    VorschauOrdner() = QFileInfo(aDatei).absolutePath();
    Statuszeile->showMessage(QStringLiteral("Gespeichert: %1").arg(QDir::toNativeSeparators(aDatei)));
}

void VorschauFenster::gliederungFuellen()
{
    Gliederung->clear();
    const PreparedReport& b = bericht();
    // The groups as the list entered them, each under the last one of a higher level.
    std::vector<QTreeWidgetItem*> offen;
    for (const OutlineEntry& e : b.outline) {
        const int ebene = std::min(e.level, int(offen.size()));
        offen.resize(size_t(ebene));
        auto* eintrag = offen.empty() ? new QTreeWidgetItem(Gliederung) : new QTreeWidgetItem(offen.back());
        eintrag->setText(0, e.text);
        eintrag->setToolTip(0, QStringLiteral("%1 (Seite %2)").arg(e.text).arg(e.page + 1));
        eintrag->setData(0, Qt::UserRole, e.page + 1);
        offen.push_back(eintrag);
    }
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

void VorschauFenster::gliederungGewaehlt(QTreeWidgetItem* aEintrag)
{
    if (aEintrag)
        seiteZeigen(aEintrag->data(0, Qt::UserRole).toInt());
}

int VorschauFenster::aktuelleSeite() const
{
    return Vorschau->currentPage();
}

void VorschauFenster::seiteZeigen(int aSeite)
{
    Vorschau->setCurrentPage(std::clamp(aSeite, 1, std::max(1, bericht().pageCount())));
    seitenAnzeigeAktualisieren();
}

void VorschauFenster::seitenAnzeigeAktualisieren()
{
    const int anzahl = bericht().pageCount();
    LabelSeite->setText(QStringLiteral("Seite %1 von %2").arg(aktuelleSeite()).arg(anzahl));
    ButtonErsteSeite->setEnabled(aktuelleSeite() > 1);
    ButtonVorigeSeite->setEnabled(aktuelleSeite() > 1);
    ButtonNaechsteSeite->setEnabled(aktuelleSeite() < anzahl);
    ButtonLetzteSeite->setEnabled(aktuelleSeite() < anzahl);
}

void VorschauFenster::malen(QPrinter* aDrucker)
{
    const int anzahl = bericht().pageCount();
    AufDruckerMalen(*aDrucker, bericht(), 0, anzahl - 1, 1, m_trefferSeite, m_trefferObjekt);
}

void VorschauFenster::drucken()
{
    try {
        BerichtDruckenMitDialog(bericht());
    } catch (const Fehler& e) {
        FehlerZeigen(e);
    }
}

// The save dialog of every file the preview writes: the list's name with the
// format's ending, in the folder last used.
QString VorschauFenster::speicherDateiWaehlen(const QString& aTitel, const QStringList& aFilter,
                                              const QString& aEndung) const
{
    FileDialogRequest anfrage;
    anfrage.caption = aTitel;
    anfrage.filters = aFilter;
    anfrage.defaultSuffix = aEndung;
    anfrage.folder = letzterOrdner();
    anfrage.fileName = dateiVorschlag(aEndung);
    return DialogFacility::instance().saveFile(anfrage);
}

void VorschauFenster::exportieren()
{
    const QString datei = speicherDateiWaehlen(QStringLiteral("Exportieren"), ExportFilter(), QStringLiteral("pdf"));
    if (datei.isEmpty())
        return;
    try {
        Exportieren(ArtNachEndung(datei), bericht(), datei);
        gespeichert(datei);
    } catch (const Fehler& e) {
        FehlerZeigen(e);
    }
}

void VorschauFenster::speichern()
{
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

void VorschauFenster::perEMailSenden(ExportArt aArt)
{
    try {
        PerEMailSenden(aArt, bericht(), berichtName());
    } catch (const Fehler& e) {
        FehlerZeigen(e);
    }
}

void VorschauFenster::oeffnen()
{
    FileDialogRequest anfrage;
    anfrage.caption = QStringLiteral("Bericht öffnen");
    anfrage.filters = kBerichtFilter;
    anfrage.folder = letzterOrdner();
    const QString datei = DialogFacility::instance().openFile(anfrage);
    if (datei.isEmpty())
        return;
    std::unique_ptr<PreparedReport> neu;
    try {
        neu = std::make_unique<PreparedReport>(BerichtLaden(datei));
    } catch (const Fehler& e) {
        FehlerZeigen(e);
        return;
    }
    if (neu->name.isEmpty())
        neu->name = QFileInfo(datei).completeBaseName();
    m_geoeffnet = std::move(neu);
    VorschauOrdner() = QFileInfo(datei).absolutePath();
    // Pages read from a file have no template to build them again from.
    ButtonSeiteEinrichten->setEnabled(false);
    ButtonBearbeiten->setEnabled(false);
    m_trefferSeite = -1;
    m_trefferObjekt = -1;
    Vorschau->updatePreview();
    gliederungFuellen();
    seiteZeigen(1);
    Statuszeile->showMessage(QStringLiteral("Geöffnet: %1").arg(QDir::toNativeSeparators(datei)));
}

void VorschauFenster::suchen(bool aWeiter)
{
    if (!aWeiter || m_suchtext.isEmpty()) {
        QString text = m_suchtext;
        if (!DialogFacility::instance().input(QStringLiteral("Suchen"), QStringLiteral("Suchtext:"), text) ||
            text.isEmpty())
            return;
        m_suchtext = text;
        aWeiter = false;
    }
    // "Suchen" starts on the page shown; "Weitersuchen" goes on after the last hit,
    // on its page first, then on the pages after it.
    const bool abTreffer = aWeiter && m_trefferSeite >= 0;
    const int start = abTreffer ? m_trefferSeite : aktuelleSeite() - 1;
    const PreparedReport& b = bericht();
    for (int i = std::max(0, start); i < b.pageCount(); ++i) {
        bool hinterTreffer = !(abTreffer && i == m_trefferSeite);
        for (const auto& zeile : SeitenStellen(b, i)) {
            for (const LeseStelle& s : zeile) {
                if (!hinterTreffer) {
                    hinterTreffer = s.objekt == m_trefferObjekt;
                    continue;
                }
                if (s.text.contains(m_suchtext, Qt::CaseInsensitive)) {
                    m_trefferSeite = i;
                    m_trefferObjekt = s.objekt;
                    Vorschau->updatePreview();
                    seiteZeigen(i + 1);
                    Statuszeile->showMessage(QStringLiteral("Gefunden auf Seite %1").arg(i + 1));
                    return;
                }
            }
        }
    }
    m_trefferSeite = -1;
    m_trefferObjekt = -1;
    Vorschau->updatePreview();
    DialogFacility::instance().message(MessageKind::Information,
                                       QStringLiteral("Der Text \"%1\" wurde nicht gefunden.").arg(m_suchtext), mbOK);
}

void VorschauFenster::seiteEinrichten()
{
    if (m_report.pages.empty())
        return;
    const Page& erste = *m_report.pages.front();
    const QSizeF hoch = PapierGroesse(erste.paper) * (72.0 / kEinheitenProZoll);
    QPageLayout layout(QPageSize(hoch, QPageSize::Point, QString(), QPageSize::FuzzyMatch),
                       erste.orientation == Orientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(EinheitenZuMm(erste.marginLeft), EinheitenZuMm(erste.marginTop),
                                 EinheitenZuMm(erste.marginRight), EinheitenZuMm(erste.marginBottom)),
                       QPageLayout::Millimeter);
    if (!DialogFacility::instance().pageSetup(layout))
        return;
    std::optional<Paper> papier;
    switch (layout.pageSize().id()) {
    case QPageSize::A4:
        papier = Paper::A4;
        break;
    case QPageSize::A3:
        papier = Paper::A3;
        break;
    case QPageSize::A5:
        papier = Paper::A5;
        break;
    case QPageSize::Letter:
        papier = Paper::Letter;
        break;
    default:
        break;
    }
    if (!papier) {
        DialogFacility::instance().message(
            MessageKind::Error, QStringLiteral("Berichte werden auf A4, A3, A5 oder Letter gedruckt."), mbOK);
        return;
    }
    const QMarginsF raender = layout.margins(QPageLayout::Millimeter);
    // The pages as they were, should the building fail with the new set-up.
    std::vector<std::unique_ptr<Page>> vorher;
    for (const auto& p : m_report.pages)
        vorher.push_back(std::make_unique<Page>(*p));
    for (const auto& p : m_report.pages) {
        p->paper = *papier;
        p->orientation = layout.orientation() == QPageLayout::Landscape ? Orientation::Landscape
                                                                        : Orientation::Portrait;
        p->marginLeft = MmZuEinheiten(raender.left());
        p->marginTop = MmZuEinheiten(raender.top());
        p->marginRight = MmZuEinheiten(raender.right());
        p->marginBottom = MmZuEinheiten(raender.bottom());
    }
    m_trefferSeite = -1;
    m_trefferObjekt = -1;
    try {
        m_report.prepare();
    } catch (const Fehler& e) {
        m_report.pages = std::move(vorher);
        FehlerZeigen(e);
        m_report.prepare();
    }
    Vorschau->updatePreview();
    gliederungFuellen();
    seiteZeigen(1);
}

void VorschauFenster::bearbeiten()
{
    if (m_report.designed())
        return;
    // The template as its file holds it, without the values the list filled in.
    auto kopie = std::make_unique<Report>();
    try {
        VorlageLaden(*kopie, m_report.sourcePath);
    } catch (const Fehler& e) {
        FehlerZeigen(e);
        return;
    }
    DesignerZeigen(std::move(kopie), QString());
}

void BerichtZeigen(Report& aReport)
{
    DeutscheDruckdialoge deutsch;
    aReport.prepare();
    VorschauFenster fenster(aReport);
    FensterAusfuehren(fenster);
}

} // namespace report
