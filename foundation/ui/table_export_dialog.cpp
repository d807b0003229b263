/*
 * A modal dialog in which the user picks and orders the table columns to export, by moving items
 * between a source list and a target list; the order of the target list is the export order. A
 * selection of fields can be saved to a text file and read back, with its folder remembered in an
 * ini file. The export goes either to a file, after asking for the separator, or to the clipboard
 * through DatenExportieren. MemTableExportieren runs the dialog and, on acceptance, hands back the
 * path, file name and separator that InTextdatei may have changed.
 */
#include "foundation/ui/table_export_dialog.h"

#include "foundation/core/confirmations.h"
#include "foundation/core/dialogs.h"
#include "foundation/core/error.h"
#include "foundation/data/table_export.h"
#include "foundation/files/atomic_file.h"
#include "foundation/files/file_helpers.h"
#include "foundation/files/ini_helpers.h"
#include "foundation/files/paths.h"
#include "foundation/text/text_encoding.h"
#include "foundation/ui/form_setup.h"
#include "foundation/ui/modal_exec.h"
#include "foundation/ui/named_widgets.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QString AbschnittExportFelder = QStringLiteral("ExportFelder");
const QString SchluesselExportPfad = QStringLiteral("ExportPfad");
const QString FeldlistenName = QStringLiteral("Datenfelder.txt");
const QString FeldlistenFilter = QStringLiteral("Textdateien (*.txt)");

// The remembered folder of a field list, the documents folder when none is kept.
QString MerkordnerLesen(const QString& aIni) {
    const QString vorgabe = EigeneDateienPfad();
    // Without an ini name, no file is read and the default is returned.
    if (aIni.isEmpty())
        return vorgabe;
    return IniTextLesen(aIni, AbschnittExportFelder, SchluesselExportPfad, vorgabe);
}

void MerkordnerSchreiben(const QString& aIni, const QString& aDatei) {
    if (aIni.isEmpty())
        return;
    try {
        // The folder of the chosen file is stored, not its name.
        IniTextSchreiben(aIni, AbschnittExportFelder, SchluesselExportPfad, QFileInfo(aDatei).absolutePath());
    } catch (const Fehler&) {
        // A folder that cannot be remembered is no reason to bother the user.
    }
}

} // namespace

TFormMemExport::TFormMemExport(const MemTable& aTabelle, const QString& aPfad, const QString& aDatei,
                               const QString& aTrennzeichen, const QStringList* aReihenfolge, QWidget* parent)
    : TFormBasis<QDialog>(parent), m_tabelle(aTabelle), m_reihenfolge(aReihenfolge), m_pfad(aPfad), m_datei(aDatei),
      m_trennzeichen(aTrennzeichen) {
    setObjectName(QStringLiteral("FormMemExport"));
    setWindowTitle(QStringLiteral("Daten exportieren"));

    GroupBoxFelder = new QGroupBox(QStringLiteral("Exportfelder festlegen"), this);
    GroupBoxFelder->setObjectName(QStringLiteral("GroupBoxFelder"));
    LabelQuelle = new QLabel(QStringLiteral("nicht exportieren"), GroupBoxFelder);
    LabelZiel = new QLabel(QStringLiteral("exportieren"), GroupBoxFelder);
    ListBoxQuelle = MehrfachListe(QStringLiteral("ListBoxQuelle"), GroupBoxFelder);
    ListBoxZiel = MehrfachListe(QStringLiteral("ListBoxZiel"), GroupBoxFelder);
    LabelQuelle->setBuddy(ListBoxQuelle);
    LabelZiel->setBuddy(ListBoxZiel);
    ButtonHinzu = BenannterKnopf(QStringLiteral(">"), QStringLiteral("ButtonHinzu"), GroupBoxFelder);
    ButtonAlleHinzu = BenannterKnopf(QStringLiteral(">>"), QStringLiteral("ButtonAlleHinzu"), GroupBoxFelder);
    ButtonEntfernen = BenannterKnopf(QStringLiteral("<"), QStringLiteral("ButtonEntfernen"), GroupBoxFelder);
    ButtonAlleEntfernen = BenannterKnopf(QStringLiteral("<<"), QStringLiteral("ButtonAlleEntfernen"), GroupBoxFelder);
    ButtonHoch = BenannterKnopf(QStringLiteral("▲"), QStringLiteral("ButtonHoch"), GroupBoxFelder);
    ButtonRunter = BenannterKnopf(QStringLiteral("▼"), QStringLiteral("ButtonRunter"), GroupBoxFelder);
    ButtonFelderEinlesen = BenannterKnopf(QStringLiteral("gespeicherte Datenfelder einlesen"),
                                          QStringLiteral("ButtonFelderEinlesen"), GroupBoxFelder);
    ButtonFelderSpeichern = BenannterKnopf(QStringLiteral("gewählte Datenfelder speichern"),
                                           QStringLiteral("ButtonFelderSpeichern"), GroupBoxFelder);
    ButtonAbbrechen = BenannterKnopf(QStringLiteral("A&bbrechen"), QStringLiteral("ButtonAbbrechen"), this);
    ButtonTextdatei = BenannterKnopf(QStringLiteral("in &Textdatei"), QStringLiteral("ButtonTextdatei"), this);
    ButtonZwischenablage =
        BenannterKnopf(QStringLiteral("in &Zwischenablage"), QStringLiteral("ButtonZwischenablage"), this);
    for (QPushButton* b :
         {ButtonHinzu, ButtonAlleHinzu, ButtonEntfernen, ButtonAlleEntfernen, ButtonHoch, ButtonRunter})
        b->setFixedWidth(32);

    auto* mitte = new QVBoxLayout;
    mitte->addStretch();
    for (QPushButton* b : {ButtonHinzu, ButtonAlleHinzu, ButtonEntfernen, ButtonAlleEntfernen})
        mitte->addWidget(b);
    mitte->addStretch();
    auto* rechts = new QVBoxLayout;
    rechts->addStretch();
    rechts->addWidget(ButtonHoch);
    rechts->addWidget(ButtonRunter);
    rechts->addStretch();
    auto* listen = new QGridLayout(GroupBoxFelder);
    listen->addWidget(LabelQuelle, 0, 0);
    listen->addWidget(LabelZiel, 0, 2);
    listen->addWidget(ListBoxQuelle, 1, 0);
    listen->addLayout(mitte, 1, 1);
    listen->addWidget(ListBoxZiel, 1, 2);
    listen->addLayout(rechts, 1, 3);
    auto* feldliste = new QHBoxLayout;
    feldliste->addWidget(ButtonFelderEinlesen);
    feldliste->addWidget(ButtonFelderSpeichern);
    listen->addLayout(feldliste, 2, 0, 1, 4);

    auto* unten = new QHBoxLayout;
    unten->addStretch();
    unten->addWidget(ButtonAbbrechen);
    unten->addWidget(ButtonTextdatei);
    unten->addWidget(ButtonZwischenablage);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(GroupBoxFelder, 1);
    layout->addLayout(unten);
    // The dialog takes its layout's size hint and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(ButtonHinzu, &QPushButton::clicked, this, [this] { Verschieben(ListBoxQuelle, ListBoxZiel); });
    connect(ButtonEntfernen, &QPushButton::clicked, this, [this] { Verschieben(ListBoxZiel, ListBoxQuelle); });
    connect(ButtonAlleHinzu, &QPushButton::clicked, this, [this] { AlleVerschieben(ListBoxQuelle, ListBoxZiel); });
    connect(ButtonAlleEntfernen, &QPushButton::clicked, this, [this] { AlleVerschieben(ListBoxZiel, ListBoxQuelle); });
    connect(ListBoxQuelle, &QListWidget::itemDoubleClicked, this, [this] { Verschieben(ListBoxQuelle, ListBoxZiel); });
    connect(ListBoxZiel, &QListWidget::itemDoubleClicked, this, [this] { Verschieben(ListBoxZiel, ListBoxQuelle); });
    connect(ButtonHoch, &QPushButton::clicked, this, [this] { Tauschen(-1); });
    connect(ButtonRunter, &QPushButton::clicked, this, [this] { Tauschen(1); });
    connect(ButtonFelderSpeichern, &QPushButton::clicked, this, &TFormMemExport::FelderSpeichern);
    connect(ButtonFelderEinlesen, &QPushButton::clicked, this, &TFormMemExport::FelderEinlesen);
    connect(ButtonAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
    connect(ButtonTextdatei, &QPushButton::clicked, this, &TFormMemExport::InTextdatei);
    connect(ButtonZwischenablage, &QPushButton::clicked, this, &TFormMemExport::InZwischenablage);

    // Centred at its designed size; its place is not kept.
    FormularEinrichtenMitDatei(*this, QString(), 420, 560);

    // Every column starts as not exported; the first is selected so that ">" works at once.
    ListBoxQuelle->addItems(m_tabelle.columnNames());
    if (ListBoxQuelle->count() > 0)
        ListBoxQuelle->setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
    KnoepfeSetzen();
}

void TFormMemExport::KnoepfeSetzen() {
    // Hoch and Runter are not switched here: Tauschen ignores a missing selection or a move past
    // either end.
    const bool quelle = ListBoxQuelle->count() > 0;
    const bool ziel = ListBoxZiel->count() > 0;
    ButtonHinzu->setEnabled(quelle);
    ButtonAlleHinzu->setEnabled(quelle);
    ButtonEntfernen->setEnabled(ziel);
    ButtonAlleEntfernen->setEnabled(ziel);
}

void TFormMemExport::Verschieben(QListWidget* aQuelle, QListWidget* aZiel) {
    QList<int> markiert;
    // Indices are collected first, in ascending order, because takeItem shifts the rows that
    // follow.
    for (int i = 0; i < aQuelle->count(); ++i) {
        if (aQuelle->item(i)->isSelected())
            markiert.append(i);
    }
    // Taken from the last selected to the first, so several arrive in reverse order.
    for (auto it = markiert.crbegin(); it != markiert.crend(); ++it)
        aZiel->addItem(aQuelle->takeItem(*it));
    aZiel->clearSelection();

    // The new current row is where the first moved item was, clamped to the last remaining row.
    // Moving rows 2 and 3 out of 4 gives 2, clamped to 1; an empty source gives -1 and selects
    // nothing.
    int neu = markiert.isEmpty() ? 0 : markiert.first();
    neu = std::min(neu, aQuelle->count() - 1);
    aQuelle->setFocus();
    if (neu >= 0)
        aQuelle->setCurrentRow(neu, QItemSelectionModel::ClearAndSelect);
    KnoepfeSetzen();
}

void TFormMemExport::AlleVerschieben(QListWidget* aQuelle, QListWidget* aZiel) {
    // Taking from the front keeps the source order in the target.
    while (aQuelle->count() > 0)
        aZiel->addItem(aQuelle->takeItem(0));
    aZiel->clearSelection();
    aQuelle->setFocus();
    KnoepfeSetzen();
}

void TFormMemExport::Tauschen(int aRichtung) {
    int erster = -1;
    // Only the first selected item moves.
    for (int i = 0; i < ListBoxZiel->count() && erster < 0; ++i) {
        if (ListBoxZiel->item(i)->isSelected())
            erster = i;
    }
    const int nachbar = erster + aRichtung;
    // The top item cannot move up and the bottom item cannot move down; 0 + -1 is out of range, so
    // nothing happens.
    if (erster < 0 || nachbar < 0 || nachbar >= ListBoxZiel->count())
        return;
    QListWidgetItem* item = ListBoxZiel->takeItem(erster);
    ListBoxZiel->insertItem(nachbar, item);
    // The selection follows the moved item, so repeated clicks keep moving it.
    ListBoxZiel->setCurrentRow(nachbar, QItemSelectionModel::ClearAndSelect);
}

QStringList TFormMemExport::Zielfelder() const {
    QStringList felder;
    for (int i = 0; i < ListBoxZiel->count(); ++i)
        felder.append(ListBoxZiel->item(i)->text());
    return felder;
}

void TFormMemExport::FelderSpeichern() {
    FileDialogRequest anfrage;
    anfrage.folder = MerkordnerLesen(DateiMerkenLokal);
    anfrage.fileName = FeldlistenName;
    anfrage.filters = {FeldlistenFilter};
    const QString datei = DialogFacility::instance().saveFile(anfrage);
    if (datei.isEmpty())
        return;
    QString text;
    // One field name per line, ended with CR LF, in target order, written as UTF-8.
    for (const QString& feld : Zielfelder())
        text += feld + QStringLiteral("\r\n");
    if (!DateiAtomarSchreiben(text.toUtf8(), datei)) {
        FehlerMeldung(
            MitSchreibfehlerGrund(QStringLiteral("Die Datei \"%1\" konnte nicht geschrieben werden.").arg(datei)));
        return;
    }
    // The folder is remembered only after a successful write.
    MerkordnerSchreiben(DateiMerkenLokal, datei);
}

void TFormMemExport::FelderEinlesen() {
    FileDialogRequest anfrage;
    anfrage.folder = MerkordnerLesen(DateiPfadeTv);
    anfrage.fileName = FeldlistenName;
    anfrage.filters = {FeldlistenFilter};
    const QString datei = DialogFacility::instance().openFile(anfrage);
    if (datei.isEmpty())
        return;
    QByteArray bytes;
    if (!DateiGanzLesen(datei, bytes)) {
        FehlerMeldung(QStringLiteral("Die Datei \"%1\" konnte nicht gelesen werden.").arg(datei));
        return;
    }
    // The encoding is detected from the bytes, and the text is split into lines.
    const QStringList zeilen = IniSyntax::ZeilenTrennen(TextDekodieren(bytes, KodierungErmitteln(bytes)));
    for (const QString& zeile : zeilen) {
        // Exact match against the source list: a name unknown to the table or already in the
        // target is skipped. Matches are appended after the target's current items, in the file's
        // order.
        const QList<QListWidgetItem*> treffer = ListBoxQuelle->findItems(zeile, Qt::MatchExactly);
        if (treffer.isEmpty())
            continue;
        ListBoxZiel->addItem(ListBoxQuelle->takeItem(ListBoxQuelle->row(treffer.first())));
    }
    KnoepfeSetzen();
    MerkordnerSchreiben(DateiPfadeTv, datei);
}

void TFormMemExport::InTextdatei() {
    const QStringList felder = Zielfelder();
    // Without target fields nothing happens and the dialog stays open.
    if (felder.isEmpty())
        return;

    FileDialogRequest anfrage;
    anfrage.folder = m_pfad;
    anfrage.fileName = m_datei;
    anfrage.filters = {QStringLiteral("Textdateien (*.csv)"), QStringLiteral("Textdateien (*.txt)")};
    // defaultSuffix adds .csv to a file name typed without a suffix.
    anfrage.defaultSuffix = QStringLiteral("csv");
    const QString datei = DialogFacility::instance().saveFile(anfrage);
    if (!datei.isEmpty()) {
        const QFileInfo info(datei);
        // The chosen place is kept even if the separator prompt is then cancelled.
        m_pfad = info.absolutePath();
        m_datei = info.fileName();
        QString trennzeichen = m_trennzeichen;
        if (DialogFacility::instance().input(QStringLiteral("Datenexport"), QStringLiteral("Trennzeichen:"),
                                             trennzeichen)) {
            m_trennzeichen = trennzeichen;
            if (!DatenExportieren(m_tabelle, datei, m_trennzeichen, m_reihenfolge, felder)) {
                // Nothing was written: the dialog stays open for another try.
                FehlerMeldung(MitSchreibfehlerGrund(
                    QStringLiteral("Die Datei \"%1\" konnte nicht geschrieben werden.").arg(datei)));
                return;
            }
            m_exportiert = true;
            DialogFacility::instance().message(MessageKind::Information, QStringLiteral("Datenexport abgeschlossen."),
                                               mbOK);
        }
    }
    // Also reached when the file dialog or the separator prompt is cancelled: the dialog is
    // accepted without any export, and m_exportiert stays false.
    accept();
}

void TFormMemExport::InZwischenablage() {
    const QStringList felder = Zielfelder();
    if (felder.isEmpty())
        return;
    // An empty file name sends the export to the clipboard, always separated by tabs whatever
    // m_trennzeichen holds.
    DatenExportieren(m_tabelle, QString(), QStringLiteral("\t"), m_reihenfolge, felder);
    m_exportiert = true;
    DialogFacility::instance().message(
        MessageKind::Information,
        QStringLiteral("Daten wurden in die Zwischenablage kopiert und stehen nun in anderen Programmen "
                       "(z. B. Excel) zur Verfügung."),
        mbOK);
    accept();
}

bool MemTableExportieren(const MemTable& aTabelle, QString& aPfad, QString& aDatei, QString& aTrennzeichen,
                         const QStringList* aReihenfolge) {
    TFormMemExport form(aTabelle, aPfad, aDatei, aTrennzeichen, aReihenfolge);
    if (FensterAusfuehren(form) != QDialog::Accepted)
        return false;
    // The in/out parameters change only on acceptance; they hold whatever InTextdatei last chose,
    // even when nothing was exported.
    aPfad = form.Pfad();
    aDatei = form.Datei();
    aTrennzeichen = form.Trennzeichen();
    return true;
}
