/*
 * Shows the students read from a FuxMedia table in a dialog, filtered by grade or by class, and
 * hands the shown ones to FuxmediaSchuelerUebernehmen. ImportFuxmediaStarten asks for the file,
 * reads the list and opens the dialog. The dialog keeps only a reference to that list, so the list
 * must live while the dialog runs; ImportFuxmediaStarten declares the list before the dialog on
 * the same stack. Anzeigen and Einlesen both build the filter from the current controls through
 * Filter, so the count confirmed before reading matches the rows shown. m_aufbau keeps Anzeigen
 * idle until the constructor has built and wired every control.
 */
#include "imports/ui/fuxmedia_window.h"

#include "courseapp/core/module_settings.h"
#include "foundation/core/dialogs.h"
#include "foundation/core/error.h"
#include "foundation/core/wait_cursor.h"
#include "foundation/files/basic_data.h"
#include "foundation/ui/layout_helpers.h"
#include "foundation/ui/modal_exec.h"
#include "foundation/ui/string_grid.h"
#include "imports/ui/import_controls.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

TFormImportFux::TFormImportFux(const TFuxSchuelerListe& aListe, QWidget* parent)
    : TFormBasis<QDialog>(parent), m_liste(aListe) {
    setObjectName(QStringLiteral("FormImportFux"));
    setWindowTitle(QStringLiteral("Fuxmedia-Daten importieren"));

    auto* gruppe = new QGroupBox(QStringLiteral("Schülerdatei"), this);
    LabelGesamt = new QLabel(gruppe);
    LabelGesamt->setObjectName(QStringLiteral("LabelGesamt"));
    LabelGewaehlt = new QLabel(gruppe);
    LabelGewaehlt->setObjectName(QStringLiteral("LabelGewaehlt"));
    RadioStufe = new QRadioButton(QStringLiteral("Jg.Stufe"), gruppe);
    RadioStufe->setObjectName(QStringLiteral("RadioStufe"));
    // Grade is the default choice, so the first display filters by SpinStufe.
    RadioStufe->setChecked(true);
    RadioKlasse = new QRadioButton(QStringLiteral("Klasse"), gruppe);
    RadioKlasse->setObjectName(QStringLiteral("RadioKlasse"));
    SpinStufe = new QSpinBox(gruppe);
    SpinStufe->setObjectName(QStringLiteral("SpinStufe"));
    SpinStufe->setRange(0, 999);
    EditKlasse = new QLineEdit(gruppe);
    EditKlasse->setObjectName(QStringLiteral("EditKlasse"));
    GridSchueler = new TStringGrid(gruppe);
    ImportGitterEinrichten(GridSchueler, QStringLiteral("GridSchueler"));
    const QStringList titel{QStringLiteral("Nr."), QStringLiteral("Nachname"), QStringLiteral("Vorname"),
                            QStringLiteral("Geschl."), QStringLiteral("Geburtsdatum")};
    // Titles fill row 0 of the five columns that ImportGitterEinrichten set up.
    for (int c = 0; c < titel.size(); ++c)
        GridSchueler->SetCells(c, 0, titel.at(c));
    GridSchueler->SetColWidths(1, 160);
    GridSchueler->SetColWidths(2, 140);
    GridSchueler->SetColWidths(4, 100);
    GridStilSetzen(GridSchueler);

    auto* kopf = new QGridLayout;
    kopf->addWidget(new QLabel(QStringLiteral("Schüler gesamt"), gruppe), 0, 0);
    kopf->addWidget(LabelGesamt, 0, 1);
    kopf->addWidget(new QLabel(QStringLiteral("Schüler gewählt"), gruppe), 1, 0);
    kopf->addWidget(LabelGewaehlt, 1, 1);
    kopf->addWidget(new QLabel(QStringLiteral("Auswahl nach:"), gruppe), 0, 2);
    kopf->addWidget(RadioStufe, 0, 3);
    kopf->addWidget(SpinStufe, 0, 4);
    kopf->addWidget(RadioKlasse, 1, 3);
    kopf->addWidget(EditKlasse, 1, 4);
    kopf->setColumnStretch(5, 1);
    auto* gl = new QVBoxLayout(gruppe);
    gl->addLayout(kopf);
    gl->addWidget(GridSchueler, 1);

    ButtonEinlesen = ImportKnopf(this, QStringLiteral("ButtonEinlesen"), QStringLiteral("&Einlesen"));
    ButtonAbbrechen = ImportKnopf(this, QStringLiteral("ButtonAbbrechen"), QStringLiteral("&Abbrechen"));
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(ButtonEinlesen);
    knoepfe->addWidget(ButtonAbbrechen);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(gruppe, 1);
    layout->addLayout(knoepfe);

    // The spin box starts at the year group's Jahrgang. It is set before the signals are
    // connected, so it triggers no Anzeigen.
    SpinStufe->setValue(JahrgangEinstellungen.Jahrgang);
    connect(SpinStufe, &QSpinBox::valueChanged, this, &TFormImportFux::Anzeigen);
    connect(EditKlasse, &QLineEdit::textChanged, this, &TFormImportFux::Anzeigen);
    connect(RadioStufe, &QRadioButton::clicked, this, &TFormImportFux::Anzeigen);
    connect(RadioKlasse, &QRadioButton::clicked, this, &TFormImportFux::Anzeigen);
    connect(ButtonEinlesen, &QPushButton::clicked, this, &TFormImportFux::Einlesen);
    connect(ButtonAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
    FormularEinrichten(560, 600);
    // Anzeigen returns at once while m_aufbau is true. Clearing it only here, after layout and
    // connections, means the grid is filled exactly once by the call below.
    m_aufbau = false;
    Anzeigen();
}

TFuxFilter TFormImportFux::Filter() const {
    return TFuxFilter{RadioKlasse->isChecked(), SpinStufe->value(), EditKlasse->text()};
}

// Rebuilds the grid from the whole list. All data rows are cleared first, then each student who
// passes the filter goes to the next row, numbered from 1 in the order shown. The grid keeps one
// row per student plus the title even when fewer pass. For example, 30 students with 12 shown
// gives 31 rows, and rows 13 to 30 stay blank.
void TFormImportFux::Anzeigen() {
    if (m_aufbau)
        return;
    TemporaererMauszeiger sanduhr;
    const TFuxFilter filter = Filter();
    GridSchueler->SetRowCount(int(m_liste.size()) + 1);
    for (int r = 1; r < GridSchueler->RowCount(); ++r) {
        for (int c = 0; c < 5; ++c)
            GridSchueler->SetCells(c, r, QString());
    }
    int gezeigt = 0;
    for (std::size_t i = 0; i < m_liste.size(); ++i) {
        const TFuxSchueler& s = m_liste[i];
        if (!filter.Zeigt(s))
            continue;
        ++gezeigt;
        GridSchueler->SetRows(gezeigt, {QString::number(gezeigt), s.Name, s.Vorname, s.Geschlecht, s.Geburtsdatum});
    }
    // Selection and scroll go back to the first data row, because the old position may point into
    // rows that are now blank.
    GridSchueler->SetRow(1);
    GridSchueler->SetTopRow(1);
    LabelGesamt->setText(QString::number(m_liste.size()));
    LabelGewaehlt->setText(QString::number(gezeigt));
    GridSchueler->InvalidateGrid();
}

// Counts the students again with the same Filter the grid used, then asks OK/Cancel naming that
// count. Cancel returns and leaves the dialog open with its settings.
void TFormImportFux::Einlesen() {
    const TFuxFilter filter = Filter();
    int gezeigt = 0;
    for (const TFuxSchueler& s : m_liste)
        gezeigt += filter.Zeigt(s) ? 1 : 0;
    if (DialogFacility::instance().message(MessageKind::Information,
                                           QString::number(gezeigt) + QStringLiteral(" Schüler werden eingelesen."),
                                           mbOKCancel) != mrOk)
        return;
    // Lets pending events run, such as the repaint after the message box closes, before the long
    // takeover under the wait cursor.
    QCoreApplication::processEvents();
    {
        // The wait cursor's scope ends before accept, so the normal cursor is back before the
        // dialog closes.
        TemporaererMauszeiger sanduhr;
        FuxmediaSchuelerUebernehmen(m_liste, filter);
    }
    accept();
}

// Returns false when the file dialog is cancelled, when reading throws Fehler (its text is shown),
// or when the list is empty. It returns true only when the dialog was accepted, which Einlesen
// does after taking the students over.
bool ImportFuxmediaStarten() {
    DialogFacility& dialoge = DialogFacility::instance();
    dialoge.message(MessageKind::Information,
                    QStringLiteral("Es werden nur Schüler mit eingetragenem Geburtsdatum eingelesen."), mbOK);
    FileDialogRequest anfrage;
    // The search starts in the folder FuxmediaDatenpfadSuchen finds, with a default file name.
    anfrage.folder = FuxmediaDatenpfadSuchen();
    anfrage.fileName = QStringLiteral("schülerdaten.dat");
    anfrage.filters = {QStringLiteral("TurboDb-Dateien (*.dat)")};
    const QString datei = dialoge.openFile(anfrage);
    if (datei.isEmpty())
        return false;
    QCoreApplication::processEvents();
    TFuxSchuelerListe liste;
    try {
        TemporaererMauszeiger sanduhr;
        const QFileInfo info(datei);
        // The table is read by folder and file name separately, together with the state from
        // Grunddaten.
        liste = FuxmediaTabelleLesen(info.path(), info.fileName(), Grunddaten.Bundesland);
    } catch (const Fehler& f) {
        dialoge.message(MessageKind::Error, f.text(), mbOK);
        return false;
    }
    if (liste.empty()) {
        dialoge.message(MessageKind::Error, QStringLiteral("Keine Schüler vorhanden."), mbOK);
        return false;
    }
    // fenster is created after liste, so the reference it holds stays valid while it runs.
    TFormImportFux fenster(liste);
    return FensterAusfuehren(fenster) == QDialog::Accepted;
}
