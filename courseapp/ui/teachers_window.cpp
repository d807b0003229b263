/*
 * Edits the teachers of the open year group. The details tab shows the short form, the long form
 * and the courses the teacher leads; the subjects tab shows ten read-only subject fields, each
 * filled by its own chooser button. Vorbereiten loads private copies of the subject, teacher and
 * course files, fills the list and shows the remembered teacher. Edits pass through the protocol's
 * modes, and EingabenSpeichern hands the fields to LehrerSpeichern, after which NeuAnzeigen
 * reloads. Imports and exports sit in their own menus: the JSON and version 7 imports refresh the
 * window, while the version 6 and text imports close it so the file is reopened.
 */
#include "courseapp/ui/teachers_window.h"

#include "courseapp/core/import_services.h"
#include "courseapp/core/master_data_save.h"
#include "courseapp/core/teachers_exchange.h"
#include "courseapp/core/year_group_globals.h"
#include "courseapp/ui/edit_protocol.h"
#include "coursedata/file_objects.h"
#include "coursedata/master_data_field_limits.h"
#include "coursedata/older_archives.h"
#include "coursedata/older_table_files.h"
#include "coursedata/short_form_renames.h"
#include "coursedata/timetable_project_choice.h"
#include "foundation/core/dialogs.h"
#include "foundation/core/error.h"
#include "foundation/data/mem_table_json.h"
#include "foundation/files/file_rights.h"
#include "foundation/files/file_steps.h"
#include "foundation/files/mem_ini.h"
#include "foundation/files/paths.h"
#include "foundation/text/string_list.h"
#include "foundation/ui/action_seam.h"
#include "foundation/ui/choice_dialogs.h"
#include "foundation/ui/modal_exec.h"
#include "foundation/ui/se_grid.h"
#include "foundation/ui/typed_fields.h"
#include "imports/import_changes.h"

#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int FaecherProLehrer = 10;
// Subject short forms longer than this are cut when saved; see FelderSchreiben.
constexpr int FachLaenge = 5;
constexpr int ZielLehrer = 4;
const QString NeuOeffnen = QStringLiteral("Lehrerdatei muss neu geöffnet werden.");
const QString DialogTitel = QStringLiteral("Lehrer einlesen");

void FehlerZeigen(const Fehler& f) {
    MessageDlg(f.text(), MessageKind::Error, mbOK);
}

// The exchange file's dialogs: aMaske "*.json" or "*.zip", aName the proposed file.
FileDialogRequest DateiAnfrage(const QString& aMaske, const QString& aName, const QString& aTitel = QString()) {
    FileDialogRequest anfrage;
    anfrage.caption = aTitel;
    anfrage.filters = {aMaske};
    anfrage.fileName = aName;
    return anfrage;
}

// The exchange file written where the user says; a failed write is shown, not claimed.
void DateiExportieren(const QString& aMaske, const QString& aName, void (*aSchreiben)(const QString&)) {
    // An empty path means the user cancelled, so nothing is written.
    const QString datei = DialogFacility::instance().saveFile(DateiAnfrage(aMaske, aName));
    if (datei.isEmpty())
        return;
    try {
        aSchreiben(datei);
    } catch (const Fehler& f) {
        // The error is shown here and goes no further, so the window stays open.
        FehlerZeigen(f);
    }
}

} // namespace

TFormLehrer::TFormLehrer(QWidget* parent)
    : TStammdatenFenster(
          parent, QStringLiteral("FormLehrer"), QStringLiteral("Lehrerdatei"),
          {QStringLiteral("Modus: Anzeige"), QStringLiteral("Modus: Eingabe"), QStringLiteral("Modus: Neu")}) {
    MenuSpeichern = new QAction(QStringLiteral("Speichern"), MenuDatei);
    // Save is inserted just before the exit entry of the file menu.
    MenuDatei->insertAction(MenuBeenden, MenuSpeichern);
    QMenu* bearbeiten = MainMenu1->addMenu(QStringLiteral("&Bearbeiten"));
    MenuKurzformAendern = bearbeiten->addAction(QStringLiteral("&Kurzform ändern"));
    MenuLeeren = bearbeiten->addAction(QStringLiteral("Datei leeren"));
    QMenu* import = MainMenu1->addMenu(QStringLiteral("&Import"));
    MenuImportV7 = import->addAction(QStringLiteral("Import aus Modul Stundenplan (Version 7)"));
    MenuImportV7Faecher =
        import->addAction(QStringLiteral("Import aus Modul Stundenplan (Version 7) - nur Fächer abgleichen"));
    MenuImportV6 = import->addAction(QStringLiteral("Import aus Modul Stundenplan (Version 6)"));
    MenuImportText = import->addAction(QStringLiteral("Import aus Textdatei"));
    MenuImportJson = import->addAction(QStringLiteral("Import aus JSON-Datei"));
    QMenu* export_ = MainMenu1->addMenu(QStringLiteral("&Export"));
    MenuExport = export_->addAction(QStringLiteral("Export in Textdatei/Zwischenablage"));
    MenuExportJson = export_->addAction(QStringLiteral("Export in JSON"));
    MenuExportZip = export_->addAction(QStringLiteral("Export in Zip-Datei"));

    GridListe = ListeUndSeitenAnlegen(QStringLiteral("GridListe"), 220, false);
    PageControl1->addTab(DetailsBauen(), QStringLiteral("Details"));
    PageControl1->addTab(FaecherBauen(), QStringLiteral("Fächer"));
    Einrichten(EditKurzform);

    m_protokoll->Beobachten(EditKurzform);
    m_protokoll->Beobachten(EditLangform);
    // In the edit modes only "&Datei" stays usable, so the window can still be saved.
    m_protokoll->OnModusGeaendert = [this](int) {
        MenuSpeichern->setEnabled(true);
        MenuBeenden->setEnabled(true);
    };
    EditKurzform->installEventFilter(this);

    connect(MenuSpeichern, &QAction::triggered, this, &TFormLehrer::Speichern);
    connect(MenuKurzformAendern, &QAction::triggered, this, &TFormLehrer::KurzformAendern);
    connect(MenuLeeren, &QAction::triggered, this, &TFormLehrer::Leeren);
    connect(MenuImportV7, &QAction::triggered, this, [this] { TvImportieren(false); });
    connect(MenuImportV7Faecher, &QAction::triggered, this, [this] { TvImportieren(true); });
    connect(MenuImportV6, &QAction::triggered, this, &TFormLehrer::TvV6Importieren);
    // The text import action is tied to whether TextdateiImportierenHook is set.
    AktionenAnHookBinden(this, {MenuImportText}, static_cast<bool>(TextdateiImportierenHook));
    connect(MenuImportText, &QAction::triggered, this, &TFormLehrer::TextImportieren);
    connect(MenuImportJson, &QAction::triggered, this, &TFormLehrer::JsonImportieren);
    connect(MenuExport, &QAction::triggered, this, &TFormLehrer::Exportieren);
    connect(MenuExportJson, &QAction::triggered, this, &TFormLehrer::JsonExportieren);
    connect(MenuExportZip, &QAction::triggered, this, &TFormLehrer::ZipExportieren);
    // FaecherBauen has already created the buttons. Each one passes its own row number.
    for (int n = 1; n <= FaecherProLehrer; ++n)
        connect(SpeedButtonFach[n], &QToolButton::clicked, this, [this, n] { FachWaehlen(n); });

    FormularEinrichten(460, 640);
}

TFormLehrer::~TFormLehrer() = default;

QWidget* TFormLehrer::DetailsBauen() {
    auto* seite = Benannt(new QWidget, QStringLiteral("TabSheetDetails"));
    auto* gruppe =
        Benannt(new QGroupBox(QStringLiteral("Details des Lehrers"), seite), QStringLiteral("GroupBoxDetails"));
    EditKurzform = Textfeld(gruppe, QStringLiteral("EditKurzform"), Feldgrenzen::LehrerKurzform().Pflichtfeld());
    EditLangform = Textfeld(gruppe, QStringLiteral("EditLangform"), Feldgrenzen::LehrerLangform());
    LabelKurse = Benannt(new QLabel(gruppe), QStringLiteral("LabelKurse"));
    auto* form = new QFormLayout(gruppe);
    form->addRow(QStringLiteral("Kurzform:"), EditKurzform);
    form->addRow(QStringLiteral("Langform:"), EditLangform);
    form->addRow(QStringLiteral("Kurse:"), LabelKurse);
    auto* layout = new QVBoxLayout(seite);
    layout->addWidget(gruppe);
    layout->addStretch();
    return seite;
}

QWidget* TFormLehrer::FaecherBauen() {
    auto* seite = Benannt(new QWidget, QStringLiteral("TabSheetFaecher"));
    auto* gruppe =
        Benannt(new QGroupBox(QStringLiteral("Fächer des Lehrers"), seite), QStringLiteral("GroupBoxFaecher"));
    auto* raster = new QGridLayout(gruppe);
    for (int n = 1; n <= FaecherProLehrer; ++n) {
        EditFach[n] = Benannt(new QLineEdit(gruppe), QStringLiteral("EditFach%1").arg(n));
        // Read-only, so a subject changes only through FachWaehlen. Row n sits in grid row n-1.
        EditFach[n]->setReadOnly(true);
        SpeedButtonFach[n] = Benannt(new QToolButton(gruppe), QStringLiteral("SpeedButtonFach%1").arg(n));
        SpeedButtonFach[n]->setText(QStringLiteral("..."));
        raster->addWidget(new QLabel(QStringLiteral("Fach %1:").arg(n), gruppe), n - 1, 0);
        raster->addWidget(EditFach[n], n - 1, 1);
        raster->addWidget(SpeedButtonFach[n], n - 1, 2);
    }
    auto* layout = new QVBoxLayout(seite);
    layout->addWidget(gruppe);
    layout->addStretch();
    return seite;
}

// aLetzter is the short form to select. Empty or unknown selects row 0.
void TFormLehrer::Vorbereiten(const QString& aLetzter) {
    PageControl1->setCurrentIndex(0);
    Auffrischen();
    ListeVorbereiten();
    GridFuellen(aLetzter);
    Anzeigen();
    m_protokoll->ModusSetzen(TBearbeitungsProtokoll::Anzeige);
}

void TFormLehrer::Auffrischen() {
    FaecherDatei->InClassKopieren(m_faecher);
    LehrerDatei->InClassKopieren(m_lehrer);
    KurseDatei->InClassKopieren(m_kurse);
}

void TFormLehrer::GridFuellen(const QString& aKurzform) {
    QList<std::pair<QString, QString>> zeilen;
    int zeile = 0;
    for (int i = 1; i <= m_lehrer.AnzLehrer; ++i) {
        const QString kurz = (*m_lehrer.Lehrer)[i].lKurzform.toString();
        zeilen.append({kurz, (*m_lehrer.Lehrer)[i].lLangform});
        // Only the first match counts. Example: looking for "MÜ" when teacher 3 has it selects row
        // 3.
        if (zeile == 0 && !aKurzform.isEmpty() && kurz == aKurzform)
            zeile = i;
    }
    ListeFuellen(zeilen, zeile, 20);
}

void TFormLehrer::FelderLeeren() {
    TBearbeitungsProtokoll::Fuellen sperre(*m_protokoll);
    EditKurzform->clear();
    EditLangform->clear();
    LabelKurse->clear();
    for (int n = 1; n <= FaecherProLehrer; ++n)
        EditFach[n]->clear();
}

void TFormLehrer::Anzeigen() {
    const int anz = m_lehrer.AnzLehrer;
    if (m_nr < 1 || m_nr > anz) {
        // Nothing to show; an emptied table must not leave the last teacher's fields.
        if (anz == 0) {
            FelderLeeren();
            m_protokoll->Status(0, 0, QString());
        }
        return;
    }
    const tRecSeLehrer& l = (*m_lehrer.Lehrer)[m_nr];
    const QString kurz = l.lKurzform.toString();
    m_protokoll->Status(m_nr, anz, kurz);
    FelderLeeren();
    TBearbeitungsProtokoll::Fuellen sperre(*m_protokoll);
    EditKurzform->setText(kurz);
    EditLangform->setText(l.lLangform);
    for (int n = 1; n <= FaecherProLehrer; ++n)
        EditFach[n]->setText(l.lFach[n].toString());
    QStringList kurse;
    // Every course whose leader equals this short form is listed, one per line. Loeschen checks
    // this text, so it must reflect the current teacher.
    for (int k = 1; k <= m_kurse.AnzKurse; ++k)
        if ((*m_kurse.Kurse)[k].kKursleiter.toString() == kurz)
            kurse.append(m_kurse.Kurzform(k));
    LabelKurse->setText(kurse.join(QStringLiteral("\r\n")));
}

// Moving the current row up and back down scrolls it into view.
void TFormLehrer::InSicht() {
    const int zeile = GridListe->Row();
    // Row 1 is left as it is.
    if (zeile > 1) {
        GridListe->SetRow(zeile - 1);
        GridListe->SetRow(zeile);
    }
}

void TFormLehrer::showEvent(QShowEvent* event) {
    TStammdatenFenster::showEvent(event);
    InSicht();
}

void TFormLehrer::Aendern() {
    // Works only from display mode and with at least one teacher.
    if (m_protokoll->Modus() != TBearbeitungsProtokoll::Anzeige || m_lehrer.AnzLehrer < 1)
        return;
    m_protokoll->ModusSetzen(TBearbeitungsProtokoll::Geaendert);
    // The focus moves only when the details tab is open.
    if (PageControl1->currentIndex() == 0)
        EditLangform->setFocus();
}

void TFormLehrer::Neu() {
    FelderLeeren();
    m_protokoll->ModusSetzen(TBearbeitungsProtokoll::Neu);
    PageControl1->setCurrentIndex(0);
    EditKurzform->setFocus();
}

void TFormLehrer::FelderSchreiben(tRecSeLehrer& l) const {
    // The short form is not written here. EingabenSpeichern passes it to LehrerSpeichern
    // separately.
    l.lLangform = EditLangform->text();
    for (int n = 1; n <= FaecherProLehrer; ++n)
        l.lFach[n] = EditFach[n]->text().left(FachLaenge);
}

void TFormLehrer::EingabenSpeichern() {
    const int modus = m_protokoll->Modus();
    if (modus != TBearbeitungsProtokoll::Geaendert && modus != TBearbeitungsProtokoll::Neu)
        return;
    tRecSeLehrer felder;
    FelderSchreiben(felder);
    const TStammSpeichernErgebnis e =
        LehrerSpeichern(m_lehrer, m_nr, modus == TBearbeitungsProtokoll::Neu, EditKurzform->text(), felder);
    // On success, the teacher is reselected by its saved short form.
    if (SpeichernGelungen(e))
        NeuAnzeigen(e.Kurzform);
}

void TFormLehrer::Loeschen() {
    if (m_nr < 1 || m_nr > m_lehrer.AnzLehrer)
        return;
    const QString kurz = m_lehrer.Kurzform(m_nr);
    // A non-empty message blocks the deletion before any confirmation is asked.
    if (const QString fehler = LehrerLoeschenFehler(kurz, LabelKurse->text()); !fehler.isEmpty()) {
        MessageDlg(fehler, MessageKind::Error, mbOK);
        return;
    }
    if (!LoeschenBestaetigt(QStringLiteral("Lehrer"), kurz))
        return;
    LehrerLoeschen(kurz);
    NeuAnzeigen(QString());
}

void TFormLehrer::KurzformAendern() {
    KurzformAendernMit(LehrerKurzformAendernBefehl);
}

void TFormLehrer::Leeren() {
    if (!AlleDatensaetzeLoeschenBestaetigt())
        return;
    LehrerdateiLeeren();
    NeuAnzeigen(QString());
}

void TFormLehrer::FachWaehlen(int n) {
    if (m_lehrer.AnzLehrer < 1)
        return;
    // The empty first entry lets the user clear a subject field.
    QStringList eintraege{QString()};
    for (int f = 1; f <= m_faecher.AnzFaecher; ++f)
        eintraege.append(m_faecher.Kurzform(f));
    TStringList liste(eintraege);
    // The current subject is preselected. If the user cancels, the field and the mode stay
    // unchanged.
    QString wahl = EditFach[n]->text();
    if (!ListenElementAuswaehlen(QStringLiteral("Fach auswählen"), 4, liste, wahl))
        return;
    EditFach[n]->setText(wahl);
    // A chosen subject counts as an edit, just like typing.
    m_protokoll->Aendern();
}

void TFormLehrer::Exportieren() {
    LehrerDatei->ExportTabelle(PfadTempSe, QStringLiteral("SeLehrer.dat"));
}

QString TFormLehrer::AktuelleKurzform() const {
    // Empty when no teacher is current. Imports use it to keep the selection.
    return m_nr >= 1 && m_nr <= m_lehrer.AnzLehrer ? m_lehrer.Kurzform(m_nr) : QString();
}

namespace {

// The import's one warning naming each value it stored otherwise than its file brought it.
void AenderungenMelden(const std::vector<TLehrerImportAenderung>& aGeaendert) {
    TImportAenderungen aenderungen;
    for (const TLehrerImportAenderung& a : aGeaendert) {
        // An empty Vergeben records a changed value. A non-empty one records a key that was
        // assigned.
        if (a.Vergeben.isEmpty())
            aenderungen.Vergleichen(a.Datensatz, a.Feld, a.Wert, a.Gespeichert);
        else
            aenderungen.SchluesselVergeben(a.Datensatz, a.Feld, a.Wert, QString(), a.Vergeben);
    }
    aenderungen.Melden();
}

} // namespace

void TFormLehrer::TvImportieren(bool aNurFaecher) {
    // Imports run only in display mode.
    if (!m_protokoll->NurImAnzeigemodus())
        return;
    int anzahl = 0;
    std::vector<TLehrerImportAenderung> geaendert;
    try {
        QString datei;
        QHash<QString, QByteArray> mitglieder;
        if (!TvProjektEinlesen(datei, mitglieder))
            return;
        const auto it = mitglieder.constFind(QStringLiteral("TvLehrer.json"));
        if (it == mitglieder.constEnd()) {
            MessageDlg(QStringLiteral("In der Projektdatei wurde keine Lehrerdatei gefunden."), MessageKind::Error,
                       mbOK);
            return;
        }
        anzahl = TvLehrerUebernehmen(MemTableJson::LoadFromStream(*it), aNurFaecher, &geaendert);
    } catch (const Fehler& f) {
        // Changes made before the failure are still reported, ahead of the error.
        AenderungenMelden(geaendert);
        FehlerZeigen(f);
        return;
    }
    // Reloads the copies and keeps the same teacher selected.
    NeuAnzeigen(AktuelleKurzform());
    AenderungenMelden(geaendert);
    MessageDlg(QStringLiteral("Datenimport abgeschlossen.\r\nEs wurden %1 Lehrer %2.")
                   .arg(anzahl)
                   .arg(aNurFaecher ? QStringLiteral("aktualisiert") : QStringLiteral("eingelesen")),
               MessageKind::Information, mbOK);
}

void TFormLehrer::TvV6Importieren() {
    FileDialogRequest anfrage = DateiAnfrage(QStringLiteral("Projektdatei Stundenplan (*tv6)"), QString(), DialogTitel);
    anfrage.folder = PfadProjekte;
    anfrage.defaultSuffix = QStringLiteral("*tv5");
    const QString datei = DialogFacility::instance().openFile(anfrage);
    if (datei.isEmpty())
        return;
    // The archive's teacher table goes into this run's work folder and is read there.
    const QString ordner = PfadTempSe;
    const QString tabelle = QDir(ordner).filePath(QStringLiteral("TvLehrer.dat"));
    int anzahl = 0;
    std::vector<TLehrerImportAenderung> geaendert;
    try {
        // The folder is made sure to exist, and any old table in it is removed, so only this
        // archive's table is read.
        OrdnerPfadAnlegen(ordner);
        DateiEntfernen(tabelle);
        // A false result returns without a message.
        if (!TvV6LehrerEntpacken(datei, ordner))
            return;
        TLehrerDatei gelesen;
        try {
            EinlesenTv(gelesen, ordner);
        } catch (const Fehler& f) {
            // The user chose the archive; the unpacked copy in the work folder means nothing to them.
            throw Fehler(SicherungBenennen(f.text(), datei, ordner, {QStringLiteral("TvLehrer.dat")}));
        }
        // The unpacked table is removed after reading, and again in the error path.
        DateiEntfernen(tabelle);
        anzahl = TvLehrerHinzufuegen(gelesen, &geaendert);
    } catch (const Fehler& f) {
        DateiEntfernen(tabelle);
        AenderungenMelden(geaendert);
        FehlerZeigen(f);
        return;
    }
    AenderungenMelden(geaendert);
    MessageDlg(QStringLiteral("Datenimport abgeschlossen.\n\rEs wurden %1 Lehrer eingelesen.\r\n").arg(anzahl) +
                   NeuOeffnen,
               MessageKind::Information, mbOK);
    MessageDlg(NeuOeffnen, MessageKind::Information, mbOK);
    // The window closes, because the teacher file must be reopened.
    reject();
}

void TFormLehrer::TextImportieren() {
    if (!TextdateiImportieren(ZielLehrer, false))
        return;
    // The imported table is copied into the file's array before the window closes.
    LehrerDatei->TableIntoArray();
    MessageDlg(NeuOeffnen, MessageKind::Information, mbOK);
    reject();
}

void TFormLehrer::JsonImportieren() {
    const QString datei = DialogFacility::instance().openFile(
        DateiAnfrage(QStringLiteral("*.json"), QStringLiteral("Lehrer.json"), DialogTitel));
    if (datei.isEmpty())
        return;
    try {
        LehrerJsonEinlesen(datei);
    } catch (const Fehler& f) {
        FehlerZeigen(f);
        return;
    }
    // The window's copy would otherwise still show the replaced teachers.
    NeuAnzeigen(AktuelleKurzform());
}

void TFormLehrer::JsonExportieren() {
    DateiExportieren(QStringLiteral("*.json"), QStringLiteral("Lehrer.json"), LehrerJsonSchreiben);
}

void TFormLehrer::ZipExportieren() {
    DateiExportieren(QStringLiteral("*.zip"), QStringLiteral("Lehrer.zip"), LehrerZipSchreiben);
}

bool TFormLehrer::SchliessenErlaubt() {
    return m_protokoll->SchliessenErlaubt(TBearbeitungsProtokoll::NurImAnzeigemodusText());
}

bool TFormLehrer::eventFilter(QObject* watched, QEvent* event) {
    if (watched == EditKurzform && event->type() == QEvent::MouseButtonPress &&
        m_protokoll->Modus() == TBearbeitungsProtokoll::Geaendert) {
        MessageDlg(QStringLiteral("Kurzform ändern über Menü \"Bearbeiten\"."), MessageKind::Information, mbOK);
        return true;
    }
    return TStammdatenFenster::eventFilter(watched, event);
}

void LehrerdateiBearbeiten() {
    TFormLehrer fenster;
    const QString letzter =
        JahrgangIni ? JahrgangIni->ReadString(QStringLiteral("Merken"), QStringLiteral("Letzter Lehrer"), QString())
                    : QString();
    fenster.Vorbereiten(letzter);
    FensterAusfuehren(fenster);
    // Runs after any close, including the ones that follow an import, and stores whatever short
    // form the field held.
    LetztenLehrerMerken(fenster.EditKurzform->text());
}
