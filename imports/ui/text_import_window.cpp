/*
 * Imports a delimited text file in two stages. TextdateiImportierenStarten picks the file,
 * remembering folder and name in the local ini, reads its lines and asks for a delimiter. It then
 * hands everything to TFormImportTextdatei2 through DateiSetzen and runs the window inside one
 * TJahrgangAenderung. In the window the user links header fields of the file to target fields, and
 * each link is kept in m_verbindungen in the same order as the rows of ListBoxVerbinden. "&Weiter"
 * saves the links, fills the MemTable and opens the record window. Afterwards the values left
 * empty are listed, and refusing them ends without Behalten.
 */
#include "imports/ui/text_import_window.h"

#include "courseapp/core/year_group_globals.h"
#include "coursedata/year_group_change.h"
#include "foundation/core/dialogs.h"
#include "foundation/core/error.h"
#include "foundation/core/wait_cursor.h"
#include "foundation/files/file_helpers.h"
#include "foundation/files/ini_helpers.h"
#include "foundation/files/paths.h"
#include "foundation/ui/choice_dialogs.h"
#include "foundation/ui/modal_exec.h"
#include "imports/import_file_memory.h"
#include "imports/import_targets.h"
#include "imports/text_file_reading.h"
#include "imports/ui/import_controls.h"
#include "imports/ui/record_windows.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// The delimiter and the file name live for the run only.
const QString TrennzeichenAmAnfang = QStringLiteral(";");
// The last delimiter given, offered first on the next run; TextImportLaufBeginnen resets it
// together with the file name.
QString g_trennzeichen = TrennzeichenAmAnfang;
// File name offered when the local ini holds none.
QString g_dateiname;

// Ini section under which the import folder and file name are kept.
const QString PfadeAbschnitt = QStringLiteral("SePfade");

QListWidget* Liste(QWidget* aEltern, const QString& aName) {
    auto* l = new QListWidget(aEltern);
    l->setObjectName(aName);
    return l;
}

// Moves the selection one row down, but not with no selection or on the last row, so the next pair
// is ready to link.
void NachUntenRuecken(QListWidget* aListe) {
    if (aListe->currentRow() >= 0 && aListe->currentRow() < aListe->count() - 1)
        aListe->setCurrentRow(aListe->currentRow() + 1);
}

// The middle of the work area of the active window's screen.
void Mittig(QWidget& aFenster) {
    // Uses the active window's screen, or the primary one when no window is active; with no screen
    // at all the window stays where it is.
    const QWidget* bezug = QApplication::activeWindow();
    QScreen* schirm = bezug ? bezug->screen() : QGuiApplication::primaryScreen();
    if (!schirm)
        return;
    const QRect bereich = schirm->availableGeometry();
    QRect r = aFenster.frameGeometry();
    r.moveCenter(bereich.center());
    // The max keeps the top-left inside the work area for a window larger than it. For example, a
    // 1200-wide window on a 1000-wide area at x 0 would centre to -100 and is moved to 0.
    aFenster.move(std::max(r.left(), bereich.left()), std::max(r.top(), bereich.top()));
}

// The values left empty, listed: "OK" keeps the import, "Abbrechen" takes it back.
bool WerteLeerHinnehmen(const TImportWerteLeer& aWerte) {
    // An empty list is accepted without a question.
    if (aWerte.empty())
        return true;
    QStringList liste;
    for (const TImportWertLeer& w : aWerte)
        liste.append(ImportWertLeerText(w));
    return ListeBestaetigen(QStringLiteral("Werte nicht übernommen"),
                            QStringLiteral("Diese Werte der Datei passen nicht in ihr Feld; das Feld bleibt leer, "
                                           "ein vorhandener Wert bleibt erhalten.\n\"OK\" behält den Import, "
                                           "\"Abbrechen\" nimmt ihn ganz zurück."),
                            liste);
}

} // namespace

// m_import is created for aArt at once. The target list gets the field names of aArt with its
// first entry selected.
TFormImportTextdatei2::TFormImportTextdatei2(int aArt, bool aMitKlassen, QWidget* parent)
    : TFormBasis<QDialog>(parent), m_art(aArt), m_mitKlassen(aMitKlassen), m_import(ImportTabelleErzeugen(aArt)) {
    setObjectName(QStringLiteral("FormImportTextdatei2"));
    setWindowTitle(QStringLiteral("Daten importieren"));

    auto* gruppe = new QGroupBox(QStringLiteral("Verbindungsfelder festlegen"), this);
    ListBoxImport = Liste(gruppe, QStringLiteral("ListBoxImport"));
    ListBoxZiel = Liste(gruppe, QStringLiteral("ListBoxZiel"));
    ListBoxVerbinden = Liste(gruppe, QStringLiteral("ListBoxVerbinden"));
    ButtonVerbinden = ImportKnopf(gruppe, QStringLiteral("ButtonVerbinden"), QStringLiteral("Verbinden"));
    ButtonEntfernen = ImportKnopf(gruppe, QStringLiteral("ButtonEntfernen"), QStringLiteral("Entfernen"));
    ButtonGleicheNamen =
        ImportKnopf(gruppe, QStringLiteral("ButtonGleicheNamen"), QStringLiteral("alle gleichen Namen verbinden"));
    ButtonAlleEntfernen =
        ImportKnopf(gruppe, QStringLiteral("ButtonAlleEntfernen"), QStringLiteral("alle Verbindungen entfernen"));
    auto* raster = new QGridLayout(gruppe);
    raster->addWidget(new QLabel(QStringLiteral("Importdatei"), gruppe), 0, 0);
    raster->addWidget(new QLabel(QStringLiteral("Zieldatei"), gruppe), 0, 1);
    raster->addWidget(new QLabel(QStringLiteral("Verbindungen"), gruppe), 0, 2);
    raster->addWidget(ListBoxImport, 1, 0);
    raster->addWidget(ListBoxZiel, 1, 1);
    raster->addWidget(ListBoxVerbinden, 1, 2);
    auto* knoepfe = new QHBoxLayout;
    for (QPushButton* k : {ButtonVerbinden, ButtonEntfernen, ButtonGleicheNamen, ButtonAlleEntfernen})
        knoepfe->addWidget(k);
    raster->addLayout(knoepfe, 2, 0, 1, 3);

    ButtonWeiter = ImportKnopf(this, QStringLiteral("ButtonWeiter"), QStringLiteral("&Weiter"));
    ButtonAbbrechen = ImportKnopf(this, QStringLiteral("ButtonAbbrechen"), QStringLiteral("&Abbrechen"));
    auto* unten = new QHBoxLayout;
    unten->addStretch();
    unten->addWidget(ButtonWeiter);
    unten->addWidget(ButtonAbbrechen);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(gruppe, 1);
    layout->addLayout(unten);

    ListBoxZiel->addItems(ImportZielFeldnamen(aArt));
    ListBoxZiel->setCurrentRow(0);

    connect(ButtonVerbinden, &QPushButton::clicked, this, &TFormImportTextdatei2::Verbinden);
    connect(ButtonEntfernen, &QPushButton::clicked, this, &TFormImportTextdatei2::Entfernen);
    connect(ButtonGleicheNamen, &QPushButton::clicked, this, &TFormImportTextdatei2::GleicheNamenVerbinden);
    connect(ButtonAlleEntfernen, &QPushButton::clicked, this, &TFormImportTextdatei2::AlleEntfernen);
    connect(ButtonWeiter, &QPushButton::clicked, this, &TFormImportTextdatei2::Weiter);
    connect(ButtonAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
    FormularEinrichten(420, 720);
}

// m_kopf falls back to a single empty name. Only with aKopfLesen and a non-empty first line is the
// header read and ListBoxImport refilled; otherwise that list is left as it stands.
void TFormImportTextdatei2::DateiSetzen(const QStringList& aZeilen, const QString& aTrennzeichen, bool aKopfLesen) {
    m_zeilen = aZeilen;
    m_trennzeichen = aTrennzeichen;
    m_kopf = {QString()};
    if (aKopfLesen && !aZeilen.isEmpty() && !aZeilen.first().isEmpty()) {
        ListBoxImport->clear();
        m_kopf = ImportKopfLesen(aTrennzeichen, aZeilen.first());
        // Starts at entry 1 and skips empty names, so list rows do not line up with m_kopf
        // positions. For example, names "", "Name", "", "Vorname" list only Name and Vorname.
        for (int n = 1; n < m_kopf.size(); ++n) {
            if (!m_kopf.at(n).isEmpty())
                ListBoxImport->addItem(m_kopf.at(n));
        }
        ListBoxImport->setCurrentRow(0);
    }
    // Links are always cleared, then read back from JahrgangIni against this header and the target
    // names when an ini is loaded.
    ListBoxVerbinden->clear();
    m_verbindungen.clear();
    if (JahrgangIni) {
        for (const TImportVerbindung& v : VerbindungenLesen(*JahrgangIni, m_kopf, ImportZielFeldnamen(m_art)))
            VerbindungHinzufuegen(v);
    }
}

// Every link goes through here, which keeps m_verbindungen and ListBoxVerbinden in the same order.
void TFormImportTextdatei2::VerbindungHinzufuegen(const TImportVerbindung& aVerbindung) {
    m_verbindungen.push_back(aVerbindung);
    ListBoxVerbinden->addItem(VerbindungText(aVerbindung));
}

void TFormImportTextdatei2::Verbinden() {
    QListWidgetItem* import = ListBoxImport->currentItem();
    QListWidgetItem* ziel = ListBoxZiel->currentItem();
    // Nothing happens unless both lists have a current item.
    if (!import || !ziel)
        return;
    VerbindungHinzufuegen({import->text(), ziel->text()});
    NachUntenRuecken(ListBoxImport);
    NachUntenRuecken(ListBoxZiel);
}

void TFormImportTextdatei2::Entfernen() {
    const int i = ListBoxVerbinden->currentRow();
    if (i < 0)
        return;
    // The same index is removed from both, which holds only while the two stay parallel.
    delete ListBoxVerbinden->takeItem(i);
    m_verbindungen.erase(m_verbindungen.begin() + i);
}

// Compares the texts of every entry in both lists; the links found are added after the existing
// ones.
void TFormImportTextdatei2::GleicheNamenVerbinden() {
    QStringList import;
    QStringList ziel;
    for (int i = 0; i < ListBoxImport->count(); ++i)
        import.append(ListBoxImport->item(i)->text());
    for (int i = 0; i < ListBoxZiel->count(); ++i)
        ziel.append(ListBoxZiel->item(i)->text());
    TImportVerbindungen neu;
    ::GleicheNamenVerbinden(import, ziel, neu);
    for (const TImportVerbindung& v : neu)
        VerbindungHinzufuegen(v);
}

void TFormImportTextdatei2::AlleEntfernen() {
    ListBoxVerbinden->clear();
    m_verbindungen.clear();
}

// The links are saved and the table filled inside one JahrgangGanzAendern. The wait cursor ends
// with the inner block, before the record window opens.
void TFormImportTextdatei2::Weiter() {
    {
        // The links are remembered only with a file that reads whole.
        TemporaererMauszeiger sanduhr;
        JahrgangGanzAendern([this] {
            if (JahrgangIni)
                VerbindungenSpeichern(*JahrgangIni, m_verbindungen);
            // Replaced on each "&Weiter", so WerteLeer always reflects the last filling.
            m_werteLeer = ImportTabelleFuellen(m_import, m_zeilen, m_kopf, m_verbindungen, m_trennzeichen);
        });
    }
    // When the record window returns false, the link window stays open, so the links can be
    // changed and "&Weiter" pressed again.
    m_uebernommen.clear();
    if (ImportDatensaetzeZeigen(m_art, m_import, m_mitKlassen, &m_uebernommen))
        accept();
}

void TextImportLaufBeginnen() {
    g_trennzeichen = TrennzeichenAmAnfang;
    g_dateiname.clear();
}

bool TextdateiImportierenStarten(int aArt, bool aMitKlassen) {
    // The window is built before the file question, so its target list is ready for DateiSetzen.
    TFormImportTextdatei2 fenster(aArt, aMitKlassen);

    const QString merken = DateiMerkenLokal;
    FileDialogRequest anfrage;
    anfrage.folder =
        IniTextLesen(merken, PfadeAbschnitt, QStringLiteral("PfadImportText"), EigeneDateienPfad() + QLatin1Char('/'));
    anfrage.fileName = IniTextLesen(merken, PfadeAbschnitt, QStringLiteral("DateiImportText"), g_dateiname);
    anfrage.filters = {QStringLiteral("Textdateien (*.txt)"), QStringLiteral("Textdateien (*.csv)"),
                       QStringLiteral("alle Dateien (*)")};
    // Chooses the starting filter from the ending of the remembered name; any other ending keeps
    // the dialog's default.
    if (anfrage.fileName.endsWith(QStringLiteral(".txt")))
        anfrage.filterIndex = 1;
    else if (anfrage.fileName.endsWith(QStringLiteral(".csv")))
        anfrage.filterIndex = 2;
    const QString datei = DialogFacility::instance().openFile(anfrage);
    // A cancelled choice returns false before anything is remembered.
    if (datei.isEmpty())
        return false;
    const QFileInfo info(datei);
    // Folder and name are remembered before reading, so they stay stored even when the read fails.
    g_dateiname = info.fileName();
    ImportDateiMerken(merken, PfadeAbschnitt, QStringLiteral("PfadImportText"), info.path(),
                      QStringLiteral("DateiImportText"), g_dateiname);

    // Pending events run before the read, which may take a while.
    QCoreApplication::processEvents();
    QStringList zeilen;
    try {
        zeilen = ImportdateiZeilenLesen(datei);
    } catch (const Fehler& f) {
        DialogFacility::instance().message(MessageKind::Error, f.text(), mbOK);
        return false;
    }
    QString trennzeichen = g_trennzeichen;
    // Becomes true only when a non-empty delimiter was entered; a cancelled question leaves it
    // false.
    bool gefragt = false;
    // Without a delimiter no field of the file can be told apart: asked again until one
    // is given or the question is cancelled.
    while (DialogFacility::instance().input(QStringLiteral("Importdatei Eigenschaften"),
                                            QStringLiteral("Trennzeichen:"), trennzeichen)) {
        if (!trennzeichen.isEmpty()) {
            gefragt = true;
            break;
        }
        DialogFacility::instance().message(MessageKind::Warning,
                                           QStringLiteral("Ohne Trennzeichen können die Felder der Datei nicht "
                                                          "getrennt werden. Bitte ein Trennzeichen eingeben."),
                                           mbOK);
        // After an empty entry the question offers the last remembered delimiter again.
        trennzeichen = g_trennzeichen;
    }
    // Only a delimiter actually given is remembered for the run.
    if (gefragt)
        g_trennzeichen = trennzeichen;
    {
        TemporaererMauszeiger sanduhr;
        // When the question was cancelled, no delimiter and no header go in, so ListBoxImport
        // stays as it is but the window still opens.
        fenster.DateiSetzen(zeilen, gefragt ? trennzeichen : QString(), gefragt);
    }
    Mittig(fenster);
    // The import from its first "&Weiter" on is one whole, which the user may still
    // take back once told what it left empty.
    TJahrgangAenderung ganz;
    const bool geschrieben = FensterAusfuehren(fenster) == QDialog::Accepted;
    // When ganz reports Abgelehnt, the function returns false at once, without Behalten.
    if (ganz.Abgelehnt())
        return false;
    // Values left empty are checked only after an accepted window; refusing them leaves without
    // Behalten.
    if (geschrieben && !WerteLeerHinnehmen(fenster.WerteLeer()))
        return false;
    // Also runs when the window was cancelled, and the result is then false.
    ganz.Behalten();
    return geschrieben;
}
