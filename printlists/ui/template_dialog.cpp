/*
 * Edits a list's template setting: whether to use an alternative template from the alternative
 * folder, and which one. The constructor reads the settings under the key stem with
 * ListeEinstellungenLesen, and Anzeigen copies AlternativBenutzen and AlternativDatei into the
 * checkbox and the field. The buttons choose a file, copy the standard template to a new file,
 * open the named file in the designer, or reset the fields. Only Übernehmen and the main button
 * write back, and the main button reads the stored values again before accepting. Cancelling
 * leaves storage as it was after the last Übernehmen.
 */
#include "printlists/ui/template_dialog.h"

#include "foundation/core/dialogs.h"
#include "foundation/core/error.h"
#include "foundation/ui/modal_exec.h"
#include "foundation/ui/named_widgets.h"
#include "printlists/report/exports.h"
#include "printlists/template_settings.h"
#include "printlists/ui/template_loading.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace drucklisten {

TFormDruckListeEinstellungen::TFormDruckListeEinstellungen(const QString& aStandardOrdner,
                                                           const QString& aAlternativOrdner, const QString& aStamm,
                                                           const QString& aVorlage, int aModus, QWidget* parent)
    : TFormBasis<QDialog>(parent), m_standardPfad(aStandardOrdner + QLatin1Char('/') + aVorlage),
      m_alternativOrdner(aAlternativOrdner), m_stamm(Schluesselstamm(aStamm, aVorlage)), m_vorlage(aVorlage) {
    setObjectName(QStringLiteral("FormDruckListeEinstellungen"));
    setWindowTitle(QStringLiteral("Einstellungen Druckliste"));

    TabSeiten = Benannt(new QTabWidget(this), "TabSeiten");
    TabSeiten->setTabPosition(QTabWidget::South);
    auto* seite = new QWidget(TabSeiten);
    TabSeiten->addTab(seite, QStringLiteral("Grundeinstellungen"));
    auto* gruppe = Benannt(new QGroupBox(QStringLiteral("Reportinformationen"), seite), "GroupBoxReport");
    const QFileInfo standard(m_standardPfad);
    // Shows the folder of the standard file with a trailing slash; the next label shows its bare
    // file name, both taken from m_standardPfad.
    LabelVerzeichnis = Benannt(new QLabel(standard.path() + QLatin1Char('/'), gruppe), "LabelVerzeichnis");
    LabelDatei = Benannt(new QLabel(standard.fileName(), gruppe), "LabelDatei");
    CheckBoxAlternativ =
        Benannt(new QCheckBox(QStringLiteral("alternative Formularvorlage benutzen:"), gruppe), "CheckBoxAlternativ");
    EditAlternativ = Benannt(new QLineEdit(gruppe), "EditAlternativ");
    // Read-only, so the name changes only through choosing, creating or Vorgabe.
    EditAlternativ->setReadOnly(true);
    SpeedButtonAuswaehlen = Benannt(new QToolButton(gruppe), "SpeedButtonAuswaehlen");
    SpeedButtonAuswaehlen->setText(QStringLiteral("…"));
    SpeedButtonAuswaehlen->setToolTip(QStringLiteral("alternative Formularvorlage auswählen"));
    SpeedButtonBearbeiten = Benannt(new QToolButton(gruppe), "SpeedButtonBearbeiten");
    SpeedButtonBearbeiten->setText(QStringLiteral("✎"));
    SpeedButtonBearbeiten->setToolTip(QStringLiteral("alternative Formularvorlage bearbeiten"));
    ButtonErstellen = BenannterKnopf(QStringLiteral("neue alternative Formularvorlage erstellen"),
                                     QStringLiteral("ButtonErstellen"), gruppe);

    auto* raster = new QGridLayout(gruppe);
    raster->addWidget(new QLabel(QStringLiteral("Verzeichnis der Originaldatei:"), gruppe), 0, 0);
    raster->addWidget(LabelVerzeichnis, 0, 1, 1, 3);
    raster->addWidget(new QLabel(QStringLiteral("Name der Originaldatei:"), gruppe), 1, 0);
    raster->addWidget(LabelDatei, 1, 1, 1, 3);
    raster->addWidget(CheckBoxAlternativ, 2, 0);
    raster->addWidget(EditAlternativ, 2, 1);
    raster->addWidget(SpeedButtonAuswaehlen, 2, 2);
    raster->addWidget(SpeedButtonBearbeiten, 2, 3);
    raster->addWidget(ButtonErstellen, 3, 1, 1, 3, Qt::AlignLeft);
    raster->setColumnStretch(1, 1);
    auto* seitenLayout = new QVBoxLayout(seite);
    seitenLayout->addWidget(gruppe);
    seitenLayout->addStretch();

    ButtonUebernehmen = BenannterKnopf(QStringLiteral("Übernehmen"), QStringLiteral("ButtonUebernehmen"), this);
    // With aModus 1 the default button reads OK, otherwise Drucken; both labels call Ok.
    ButtonDrucken = BenannterKnopf(aModus == 1 ? QStringLiteral("OK") : QStringLiteral("Drucken"),
                                   QStringLiteral("ButtonDrucken"), this);
    ButtonDrucken->setDefault(true);
    ButtonVorgabe = BenannterKnopf(QStringLiteral("Vorgabe"), QStringLiteral("ButtonVorgabe"), this);
    ButtonAbbrechen = BenannterKnopf(QStringLiteral("Abbrechen"), QStringLiteral("ButtonAbbrechen"), this);
    ButtonHilfe = BenannterKnopf(QStringLiteral("Hilfe"), QStringLiteral("ButtonHilfe"), this);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(ButtonHilfe);
    knoepfe->addWidget(ButtonVorgabe);
    knoepfe->addStretch();
    knoepfe->addWidget(ButtonUebernehmen);
    knoepfe->addWidget(ButtonDrucken);
    knoepfe->addWidget(ButtonAbbrechen);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(TabSeiten, 1);
    layout->addLayout(knoepfe);

    connect(SpeedButtonAuswaehlen, &QToolButton::clicked, this, &TFormDruckListeEinstellungen::Auswaehlen);
    connect(SpeedButtonBearbeiten, &QToolButton::clicked, this, &TFormDruckListeEinstellungen::Bearbeiten);
    connect(ButtonErstellen, &QPushButton::clicked, this, &TFormDruckListeEinstellungen::Erstellen);
    connect(ButtonUebernehmen, &QPushButton::clicked, this, &TFormDruckListeEinstellungen::Schreiben);
    connect(ButtonDrucken, &QPushButton::clicked, this, &TFormDruckListeEinstellungen::Ok);
    connect(ButtonVorgabe, &QPushButton::clicked, this, &TFormDruckListeEinstellungen::Vorgabe);
    connect(ButtonAbbrechen, &QPushButton::clicked, this, &QDialog::reject);

    // Must come before Anzeigen, which copies the values just read into the widgets.
    ListeEinstellungenLesen(m_stamm, m_vorlage);
    Anzeigen();
    FormularEinrichten(260, 620);
}

void TFormDruckListeEinstellungen::Anzeigen() {
    CheckBoxAlternativ->setChecked(AlternativBenutzen);
    EditAlternativ->setText(AlternativDatei);
}

void TFormDruckListeEinstellungen::Schreiben() {
    // Writes what the widgets show, so edits made in the dialog but not yet stored are what gets
    // saved.
    ListeEinstellungenSchreiben(m_stamm, CheckBoxAlternativ->isChecked(), EditAlternativ->text());
}

QString TFormDruckListeEinstellungen::Filter() const {
    return QStringLiteral("alle Druckformulare (*.fr3)");
}

// Accepts only files inside the alternative folder, because only the bare file name is kept and
// Bearbeiten joins it back to that folder.
bool TFormDruckListeEinstellungen::OrdnerPruefen(const QString& aDatei) {
    if (LiegtImOrdner(aDatei, m_alternativOrdner))
        return true;
    MessageDlg(FalscherOrdnerText(m_alternativOrdner), MessageKind::Error, mbOK);
    return false;
}

void TFormDruckListeEinstellungen::Auswaehlen() {
    FileDialogRequest anfrage;
    anfrage.folder = m_alternativOrdner + QLatin1Char('/');
    anfrage.filters = {Filter()};
    const QString datei = DialogFacility::instance().openFile(anfrage);
    // An empty result leaves the fields unchanged; a file outside the folder is reported and also
    // changes nothing.
    if (datei.isEmpty() || !OrdnerPruefen(datei))
        return;
    // Keeps only the file name and ticks the checkbox, since picking a file means using it.
    EditAlternativ->setText(QFileInfo(datei).fileName());
    CheckBoxAlternativ->setChecked(true);
}

void TFormDruckListeEinstellungen::Bearbeiten() {
    const QString name = EditAlternativ->text();
    if (name.isEmpty()) {
        MessageDlg(QStringLiteral("Noch keine alternative Formularvorlage ausgewählt."), MessageKind::Error, mbOK);
        return;
    }
    // The stored bare name is joined to the alternative folder, for example "Kopie.fr3" becomes
    // "<alternative folder>/Kopie.fr3".
    const QString pfad = m_alternativOrdner + QLatin1Char('/') + name;
    // The name comes from the year group's file: only a bare template name opens.
    if (!AlternativNameGueltig(name)) {
        MessageDlg(DateiNichtGefundenText(pfad), MessageKind::Error, mbOK);
        return;
    }
    ReportDesignerStarten(pfad);
}

void TFormDruckListeEinstellungen::Erstellen() {
    FileDialogRequest anfrage;
    anfrage.folder = m_alternativOrdner + QLatin1Char('/');
    // The suggested name is the template's base name plus " - Kopie", so "liste.fr3" suggests
    // "liste - Kopie".
    anfrage.fileName = QFileInfo(m_vorlage).completeBaseName() + QStringLiteral(" - Kopie");
    anfrage.filters = {Filter()};
    anfrage.defaultSuffix = QStringLiteral("fr3");
    QString datei = DialogFacility::instance().saveFile(anfrage);
    if (datei.isEmpty())
        return;
    // A name returned without the suffix gets it added, so "neu" becomes "neu.fr3" before the
    // folder check.
    if (!datei.endsWith(QStringLiteral(".fr3")))
        datei += QStringLiteral(".fr3");
    if (!OrdnerPruefen(datei))
        return;
    // Nothing is entered unless the copy is there.
    QFile standard(m_standardPfad);
    try {
        // A standard template that cannot be opened is reported with the same write-error text as
        // a failed copy, through the catch below.
        if (!standard.open(QIODevice::ReadOnly))
            throw Fehler(report::SchreibFehlerText(datei));
        // Any Fehler from writing the copy is shown in the same box; the return then leaves the
        // field and checkbox as they were.
        report::ExportDateiSchreiben(standard.readAll(), datei);
    } catch (const Fehler& f) {
        MessageDlg(f.text(), MessageKind::Error, mbOK);
        return;
    }
    EditAlternativ->setText(QFileInfo(datei).fileName());
    CheckBoxAlternativ->setChecked(true);
    // Brings the dialog to the front again after the file dialog.
    raise();
    activateWindow();
}

void TFormDruckListeEinstellungen::Ok() {
    Schreiben();
    // Reading back after writing means AlternativBenutzen and AlternativDatei hold what was just
    // stored when the caller uses them, as ReportVorlageLaden does through ReportDateiErmitteln.
    ListeEinstellungenLesen(m_stamm, m_vorlage);
    Anzeigen();
    accept();
}

void TFormDruckListeEinstellungen::Vorgabe() {
    // Runs only after OK in the warning; it clears the widgets but writes nothing until Übernehmen
    // or the main button.
    if (MessageDlg(QStringLiteral("Alle Einstellungen werden auf die Standardwerte zurückgesetzt."),
                   MessageKind::Warning, mbOKCancel) != mrOk)
        return;
    CheckBoxAlternativ->setChecked(false);
    EditAlternativ->clear();
}

bool DruckListeEinstellungenZeigen(const QString& aStandardOrdner, const QString& aAlternativOrdner,
                                   const QString& aStamm, const QString& aVorlage, int aModus) {
    TFormDruckListeEinstellungen fenster(aStandardOrdner, aAlternativOrdner, aStamm, aVorlage, aModus);
    // True only for the main button, since Ok is the only path that accepts.
    return FensterAusfuehren(fenster) == QDialog::Accepted;
}

} // namespace drucklisten
