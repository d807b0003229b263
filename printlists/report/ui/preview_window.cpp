#include "printlists/report/ui/preview_window.h"

#include "foundation/core/dialogs.h"
#include "foundation/core/error.h"
#include "foundation/files/file_helpers.h"
#include "foundation/files/paths.h"
#include "foundation/ui/form_setup.h"
#include "foundation/ui/modal_exec.h"
#include "printlists/report/exports.h"
#include "printlists/report/german_dialogs.h"
#include "printlists/report/reading_order.h"
#include "printlists/report/report.h"
#include "printlists/report/template_reader.h"
#include "printlists/report/template_writer.h"
#include "printlists/report/units.h"
#include "printlists/report/ui/designer_window.h"
#include "printlists/report/ui/print_bridge.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QToolButton>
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

} // namespace

VorschauFenster::VorschauFenster(Report& aReport, QWidget* parent)
    : TFormBasis<QDialog>(parent), m_report(aReport)
{
    setObjectName(QStringLiteral("FormVorschau"));
    setWindowTitle(QStringLiteral("Vorschau"));

    auto* leiste = new QHBoxLayout;
    ButtonDrucken = Vorschauknopf(this, leiste, "ButtonDrucken", QStringLiteral("Drucken"));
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
    leiste->addSpacing(8);
    ButtonErsteSeite = Vorschauknopf(this, leiste, "ButtonErsteSeite", QStringLiteral("|◀"), QStringLiteral("Erste Seite"));
    ButtonVorigeSeite = Vorschauknopf(this, leiste, "ButtonVorigeSeite", QStringLiteral("◀"), QStringLiteral("Vorige Seite"));
    LabelSeite = new QLabel(this);
    LabelSeite->setObjectName(QStringLiteral("LabelSeite"));
    leiste->addWidget(LabelSeite);
    ButtonNaechsteSeite =
        Vorschauknopf(this, leiste, "ButtonNaechsteSeite", QStringLiteral("▶"), QStringLiteral("Nächste Seite"));
    ButtonLetzteSeite = Vorschauknopf(this, leiste, "ButtonLetzteSeite", QStringLiteral("▶|"), QStringLiteral("Letzte Seite"));
    leiste->addSpacing(8);
    ButtonSeiteEinrichten = Vorschauknopf(this, leiste, "ButtonSeiteEinrichten", QStringLiteral("Seite einrichten"));
    ButtonBearbeiten = Vorschauknopf(this, leiste, "ButtonBearbeiten", QStringLiteral("Bearbeiten"));
    leiste->addStretch();
    ButtonSchliessen = Vorschauknopf(this, leiste, "ButtonSchliessen", QStringLiteral("Schließen"));

    auto* drucker = new QPrinter(QPrinter::HighResolution);
    Vorschau = new QPrintPreviewWidget(drucker, this);
    Vorschau->setObjectName(QStringLiteral("Vorschau"));
    // The preview widget does not own the printer it is given.
    connect(Vorschau, &QObject::destroyed, [drucker] { delete drucker; });
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(leiste);
    layout->addWidget(Vorschau, 1);

    ButtonBearbeiten->setEnabled(!m_report.designed());

    connect(Vorschau, &QPrintPreviewWidget::paintRequested, this, &VorschauFenster::malen);
    connect(Vorschau, &QPrintPreviewWidget::previewChanged, this, &VorschauFenster::seitenAnzeigeAktualisieren);
    connect(ButtonDrucken, &QToolButton::clicked, this, &VorschauFenster::drucken);
    connect(ButtonExportieren, &QToolButton::clicked, this, &VorschauFenster::exportieren);
    connect(ButtonSuchen, &QToolButton::clicked, this, [this] { suchen(false); });
    connect(ButtonWeitersuchen, &QToolButton::clicked, this, [this] { suchen(true); });
    connect(ButtonVergroessern, &QToolButton::clicked, Vorschau, [this] { Vorschau->zoomIn(); });
    connect(ButtonVerkleinern, &QToolButton::clicked, Vorschau, [this] { Vorschau->zoomOut(); });
    connect(ButtonGanzeSeite, &QToolButton::clicked, Vorschau, &QPrintPreviewWidget::fitInView);
    connect(ButtonSeitenbreite, &QToolButton::clicked, Vorschau, &QPrintPreviewWidget::fitToWidth);
    connect(ButtonErsteSeite, &QToolButton::clicked, this, [this] { seiteZeigen(1); });
    connect(ButtonVorigeSeite, &QToolButton::clicked, this, [this] { seiteZeigen(aktuelleSeite() - 1); });
    connect(ButtonNaechsteSeite, &QToolButton::clicked, this, [this] { seiteZeigen(aktuelleSeite() + 1); });
    connect(ButtonLetzteSeite, &QToolButton::clicked, this, [this] { seiteZeigen(m_report.prepared().pageCount()); });
    connect(ButtonSeiteEinrichten, &QToolButton::clicked, this, &VorschauFenster::seiteEinrichten);
    connect(ButtonBearbeiten, &QToolButton::clicked, this, &VorschauFenster::bearbeiten);
    connect(ButtonSchliessen, &QToolButton::clicked, this, &QDialog::reject);

    FormularEinrichtenMitDatei(*this, QString(), 760, 1000);
    Vorschau->fitToWidth();
    seitenAnzeigeAktualisieren();
}

int VorschauFenster::aktuelleSeite() const
{
    return Vorschau->currentPage();
}

void VorschauFenster::seiteZeigen(int aSeite)
{
    Vorschau->setCurrentPage(std::clamp(aSeite, 1, std::max(1, m_report.prepared().pageCount())));
    seitenAnzeigeAktualisieren();
}

void VorschauFenster::seitenAnzeigeAktualisieren()
{
    const int anzahl = m_report.prepared().pageCount();
    LabelSeite->setText(QStringLiteral("Seite %1 von %2").arg(aktuelleSeite()).arg(anzahl));
    ButtonErsteSeite->setEnabled(aktuelleSeite() > 1);
    ButtonVorigeSeite->setEnabled(aktuelleSeite() > 1);
    ButtonNaechsteSeite->setEnabled(aktuelleSeite() < anzahl);
    ButtonLetzteSeite->setEnabled(aktuelleSeite() < anzahl);
}

void VorschauFenster::malen(QPrinter* aDrucker)
{
    const int anzahl = m_report.prepared().pageCount();
    AufDruckerMalen(*aDrucker, m_report.prepared(), 0, anzahl - 1, 1, m_trefferSeite, m_trefferObjekt);
}

void VorschauFenster::drucken()
{
    try {
        BerichtDruckenMitDialog(m_report.prepared());
    } catch (const Fehler& e) {
        FehlerZeigen(e);
    }
}

void VorschauFenster::exportieren()
{
    FileDialogRequest anfrage;
    anfrage.caption = QStringLiteral("Exportieren");
    anfrage.folder = EigeneDateienPfad();
    anfrage.filters = ExportFilter();
    anfrage.defaultSuffix = QStringLiteral("pdf");
    const QString datei = DialogFacility::instance().saveFile(anfrage);
    if (datei.isEmpty())
        return;
    try {
        Exportieren(ArtNachEndung(datei), m_report.prepared(), datei);
    } catch (const Fehler& e) {
        FehlerZeigen(e);
    }
}

void VorschauFenster::perEMailSenden(ExportArt aArt)
{
    const QString name = QFileInfo(m_report.sourcePath).completeBaseName();
    try {
        PerEMailSenden(aArt, m_report.prepared(), name);
    } catch (const Fehler& e) {
        FehlerZeigen(e);
    }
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
    // "Suchen" starts on the page shown, "Weitersuchen" on the page after the hit.
    const int start = aWeiter && m_trefferSeite >= 0 ? m_trefferSeite + 1 : aktuelleSeite() - 1;
    const PreparedReport& bericht = m_report.prepared();
    for (int i = std::max(0, start); i < bericht.pageCount(); ++i) {
        for (const auto& zeile : SeitenStellen(bericht, i)) {
            for (const LeseStelle& s : zeile) {
                if (s.text.contains(m_suchtext, Qt::CaseInsensitive)) {
                    m_trefferSeite = i;
                    m_trefferObjekt = s.objekt;
                    Vorschau->updatePreview();
                    seiteZeigen(i + 1);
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
