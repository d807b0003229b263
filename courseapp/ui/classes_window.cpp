/*
 * Shows and edits the class file in a window with a list of classes and a details page. The
 * details page holds the short form, long form, two class teachers, the grade level and numbered
 * subject/subject-teacher pairs. Vorbereiten binds the numbered controls, copies the file objects
 * into the window's working copies, fills the list and shows the remembered class. Every
 * programmatic fill runs inside a TBearbeitungsProtokoll::Fuellen guard, and the protocol's mode
 * (Anzeige, Geaendert, Neu) decides what saving does. EingabenSpeichern checks the class teachers,
 * then hands the fields to KlasseSpeichern, and the list is rebuilt from the result.
 * KlassendateiBearbeiten runs the window modally and remembers the last class shown.
 */
#include "courseapp/ui/classes_window.h"

#include "courseapp/core/import_services.h"
#include "courseapp/core/master_data_save.h"
#include "courseapp/core/module_settings.h"
#include "courseapp/core/year_group_globals.h"
#include "courseapp/ui/edit_protocol.h"
#include "courseapp/ui/settings_dialog.h"
#include "coursedata/file_objects.h"
#include "coursedata/master_data_field_limits.h"
#include "coursedata/short_form_renames.h"
#include "foundation/core/dialogs.h"
#include "foundation/files/mem_ini.h"
#include "foundation/files/paths.h"
#include "foundation/text/string_list.h"
#include "foundation/ui/action_seam.h"
#include "foundation/ui/choice_dialogs.h"
#include "foundation/ui/modal_exec.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/se_grid.h"
#include "foundation/ui/typed_fields.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The import target that Importieren passes to TextdateiImportieren.
constexpr int ZielKlassen = 2;

// The subject and subject-teacher fields are read-only. They change only through the choice
// buttons (Waehlen) or Vorbesetzen, which report the edit themselves.
QLineEdit* Nurlesen(const QString& name, QWidget* parent) {
    auto* e = Benannt(new QLineEdit(parent), name);
    e->setReadOnly(true);
    return e;
}

// The trimmed text as a number, or 0 when it is not one: " 11 " gives 11, while "" and "abc" give
// 0.
int AlsZahl(const QString& s) {
    bool ok = false;
    const int n = s.trimmed().toInt(&ok);
    return ok ? n : 0;
}

} // namespace

// Reads at most the first two characters, the second only if it is a digit. "10a" gives 10, "5b"
// gives 5, "123" gives 12, and "a5" gives 0 because "a" is no number. "0a" also gives 0 because
// only positive values count.
int JgStufeAusKurzform(const QString& aKurzform) {
    if (aKurzform.isEmpty())
        return 0;
    QString ziffern = aKurzform.left(1);
    if (aKurzform.size() > 1 && aKurzform.at(1).isDigit())
        ziffern += aKurzform.at(1);
    bool ok = false;
    const int n = ziffern.toInt(&ok);
    return ok && n > 0 ? n : 0;
}

// The three status texts belong to the protocol's display, input and new modes.
TFormKlasse::TFormKlasse(QWidget* parent)
    : TStammdatenFenster(
          parent, QStringLiteral("FormKlasse"), QStringLiteral("Klassendatei"),
          {QStringLiteral("Modus: Anzeige"), QStringLiteral("Modus: Eingabe"), QStringLiteral("Modus: Neu")}) {
    QMenu* bearbeiten = MainMenu1->addMenu(QStringLiteral("&Bearbeiten"));
    MenuNeueKlasse = bearbeiten->addAction(QStringLiteral("Neue Klasse anlegen"));
    MenuKurzformAendern = bearbeiten->addAction(QStringLiteral("&Kurzform ändern"));
    MenuLeeren = bearbeiten->addAction(QStringLiteral("Datei leeren"));
    QMenu* einstellungen = MainMenu1->addMenu(QStringLiteral("&Einstellungen"));
    MenuVorbesetzung = einstellungen->addAction(QStringLiteral("Vorbesetzung der Prüfungsfächer"));
    QMenu* import = MainMenu1->addMenu(QStringLiteral("&Import"));
    MenuImport = import->addAction(QStringLiteral("Import aus Textdatei"));
    QMenu* export_ = MainMenu1->addMenu(QStringLiteral("E&xport"));
    MenuExport = export_->addAction(QStringLiteral("Export in Textdatei/Zwischenablage"));

    GridKlasse = ListeUndSeitenAnlegen(QStringLiteral("GridKlasse"), 200, true);
    TabSheetDetails = DetailsBauen();
    PageControl1->addTab(TabSheetDetails, QStringLiteral("Details"));
    Einrichten(EditKurzform);

    m_protokoll->OnModusGeaendert = [this](int aModus) { ModusAnzeigen(aModus); };
    // Only these five fields are observed. The read-only pair fields are not, which is why Waehlen
    // and Vorbesetzen call m_protokoll->Aendern() explicitly.
    for (QLineEdit* e : {EditKurzform, EditLangform, EditLehrer1, EditLehrer2, EditJgStufe})
        m_protokoll->Beobachten(e);
    // Clicks on the short form are intercepted by eventFilter, so it can be edited only in new
    // mode.
    EditKurzform->installEventFilter(this);
    // textEdited is emitted for typing and not for setText, so showing a class never derives a
    // grade level.
    connect(EditKurzform, &QLineEdit::textEdited, this, &TFormKlasse::KurzformGetippt);

    connect(MenuNeueKlasse, &QAction::triggered, this, &TFormKlasse::Neu);
    connect(MenuKurzformAendern, &QAction::triggered, this, &TFormKlasse::KurzformAendern);
    connect(MenuLeeren, &QAction::triggered, this, &TFormKlasse::Leeren);
    connect(MenuVorbesetzung, &QAction::triggered, this, &TFormKlasse::VorbesetzungBearbeiten);
    // Whether the import action is usable depends on whether TextdateiImportierenHook is set.
    AktionenAnHookBinden(this, {MenuImport}, static_cast<bool>(TextdateiImportierenHook));
    connect(MenuImport, &QAction::triggered, this, &TFormKlasse::Importieren);
    connect(MenuExport, &QAction::triggered, this, &TFormKlasse::Exportieren);
    connect(SpeedButtonLehrer1, &QToolButton::clicked, this, [this] { LehrerWaehlen(EditLehrer1); });
    connect(SpeedButtonLehrer2, &QToolButton::clicked, this, [this] { LehrerWaehlen(EditLehrer2); });
    connect(Button1, &QToolButton::clicked, this, &TFormKlasse::Vorbesetzen);
    connect(SpeedButton1, &QToolButton::clicked, this, &TFormKlasse::VorbesetzungBearbeiten);

    FormularEinrichten(560, 820);
}

TFormKlasse::~TFormKlasse() = default;

// The numbered pair controls are created here only under their object names. The EditFach and
// EditFachlehrer arrays are bound to them later in FelderBinden.
QWidget* TFormKlasse::DetailsBauen() {
    auto* seite = Benannt(new QWidget, QStringLiteral("TabSheetDetails"));
    auto* gruppe =
        Benannt(new QGroupBox(QStringLiteral("Details der Klasse"), seite), QStringLiteral("GroupBoxDetails"));
    EditKurzform = Textfeld(gruppe, QStringLiteral("EditKurzform"), Feldgrenzen::KlasseKurzform().Pflichtfeld());
    EditLangform = Textfeld(gruppe, QStringLiteral("EditLangform"), Feldgrenzen::KlasseLangform());
    EditLehrer1 = Textfeld(gruppe, QStringLiteral("EditLehrer1"), Feldgrenzen::Klassenlehrer());
    EditLehrer2 = Textfeld(gruppe, QStringLiteral("EditLehrer2"), Feldgrenzen::Klassenlehrer());
    SpeedButtonLehrer1 = Auswahlknopf(gruppe, QStringLiteral("SpeedButtonLehrer1"));
    SpeedButtonLehrer2 = Auswahlknopf(gruppe, QStringLiteral("SpeedButtonLehrer2"));
    EditJgStufe = Textfeld(gruppe, QStringLiteral("EditJgStufe"), Feldgrenzen::Jahrgangsstufe());
    Button1 = Benannt(new QToolButton(gruppe), QStringLiteral("Button1"));
    Button1->setText(QStringLiteral("Vorbesetzen"));
    SpeedButton1 = Benannt(new QToolButton(gruppe), QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(QStringLiteral("..."));
    SpeedButton1->setToolTip(QStringLiteral("Einstellungen - Vorbesetzung der Prüfungsfächer"));

    auto* lehrer = new QHBoxLayout;
    for (QWidget* w : {static_cast<QWidget*>(EditLehrer1), static_cast<QWidget*>(SpeedButtonLehrer1),
                       static_cast<QWidget*>(EditLehrer2), static_cast<QWidget*>(SpeedButtonLehrer2)})
        lehrer->addWidget(w);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Kurzform:"), EditKurzform);
    form->addRow(QStringLiteral("Langform:"), EditLangform);
    form->addRow(QStringLiteral("Klassenlehrer:"), lehrer);
    form->addRow(QStringLiteral("Jahrgangsstufe:"), EditJgStufe);

    // Odd pairs on the left, even pairs on the right.
    auto* paare = new QGridLayout;
    // Column headings for both halves: "Fach" in columns 1 and 6, "Fachlehrer" in columns 3 and 8.
    for (int seite2 = 0; seite2 < 2; ++seite2) {
        paare->addWidget(new QLabel(QStringLiteral("Fach"), gruppe), 0, seite2 * 5 + 1);
        paare->addWidget(new QLabel(QStringLiteral("Fachlehrer"), gruppe), 0, seite2 * 5 + 3);
    }
    // Each pair spans five columns: number, subject, its button, teacher, its button. Pair 1 goes
    // to row 1, column 0; pair 2 to row 1, column 5; pair 3 to row 2, column 0. Row 0 holds the
    // headings.
    for (int n = 1; n <= KlassenFachPaare; ++n) {
        const int zeile = (n + 1) / 2;
        const int spalte = n % 2 == 1 ? 0 : 5;
        paare->addWidget(new QLabel(QStringLiteral("%1.").arg(n), gruppe), zeile, spalte);
        paare->addWidget(Nurlesen(QStringLiteral("EditFach%1").arg(n), gruppe), zeile, spalte + 1);
        paare->addWidget(Auswahlknopf(gruppe, QStringLiteral("SpeedButtonFach%1").arg(n)), zeile, spalte + 2);
        paare->addWidget(Nurlesen(QStringLiteral("EditFachlehrer%1").arg(n), gruppe), zeile, spalte + 3);
        paare->addWidget(Auswahlknopf(gruppe, QStringLiteral("SpeedButtonFachlehrer%1").arg(n)), zeile, spalte + 4);
    }
    auto* vorbesetzen = new QHBoxLayout;
    vorbesetzen->addWidget(Button1);
    vorbesetzen->addWidget(SpeedButton1);
    vorbesetzen->addStretch();

    auto* gruppenLayout = new QVBoxLayout(gruppe);
    gruppenLayout->addLayout(form);
    gruppenLayout->addLayout(paare);
    gruppenLayout->addLayout(vorbesetzen);
    auto* layout = new QVBoxLayout(seite);
    layout->addWidget(gruppe);
    layout->addStretch();
    return seite;
}

// The numbered controls are found by their names, as the window always has.
void TFormKlasse::FelderBinden() {
    // Indices run from 1 to KlassenFachPaare. This must run before FelderLeeren, Anzeigen,
    // FelderSchreiben or Vorbesetzen touch the arrays. Each button's lambda captures its own field
    // pointer, not n.
    for (int n = 1; n <= KlassenFachPaare; ++n) {
        EditFach[n] = findChild<QLineEdit*>(QStringLiteral("EditFach%1").arg(n));
        EditFachlehrer[n] = findChild<QLineEdit*>(QStringLiteral("EditFachlehrer%1").arg(n));
        SpeedButtonFach[n] = findChild<QToolButton*>(QStringLiteral("SpeedButtonFach%1").arg(n));
        SpeedButtonFachlehrer[n] = findChild<QToolButton*>(QStringLiteral("SpeedButtonFachlehrer%1").arg(n));
        QLineEdit* fach = EditFach[n];
        QLineEdit* fachlehrer = EditFachlehrer[n];
        connect(SpeedButtonFach[n], &QToolButton::clicked, this, [this, fach] { FachWaehlen(fach); });
        connect(SpeedButtonFachlehrer[n], &QToolButton::clicked, this,
                [this, fachlehrer] { LehrerWaehlen(fachlehrer); });
    }
}

// The order matters: controls are bound, working copies made and the list filled before a class is
// shown.
void TFormKlasse::Vorbereiten() {
    FelderBinden();
    PageControl1->setCurrentIndex(0);
    Auffrischen();
    ListeVorbereiten();
    GridFuellen(QString());
    // The remembered class number comes from [Klassendatei] KlasseNr, with 1 as the default. A
    // value out of range falls back to 1, e.g. 7 with five classes gives 1.
    int nr = JahrgangIni ? JahrgangIni->ReadInteger(QStringLiteral("Klassendatei"), QStringLiteral("KlasseNr"), 1) : 1;
    if (nr <= 0 || nr > m_klassen.AnzKlassen)
        nr = 1;
    // An empty file gives 0, so Anzeigen shows nothing and the fields keep their cleared state.
    m_nr = m_klassen.AnzKlassen == 0 ? 0 : nr;
    Anzeigen();
    m_protokoll->ModusSetzen(TBearbeitungsProtokoll::Anzeige);
}

// The window reads and edits these working copies. m_faecher and m_lehrer feed the choice lists,
// and m_lehrer also feeds the class-teacher check.
void TFormKlasse::Auffrischen() {
    FaecherDatei->InClassKopieren(m_faecher);
    KlassenDatei->InClassKopieren(m_klassen);
    LehrerDatei->InClassKopieren(m_lehrer);
    SchuelerDatei->InClassKopieren(m_schueler);
}

// The rows are built from classes 1 to AnzKlassen. With an empty aKurzform index 0 is passed, so
// no class is picked out.
void TFormKlasse::GridFuellen(const QString& aKurzform) {
    QList<std::pair<QString, QString>> zeilen;
    for (int i = 1; i <= m_klassen.AnzKlassen; ++i)
        zeilen.append({(*m_klassen.Klassen)[i].kKurzform.toString(), (*m_klassen.Klassen)[i].kLangform.toString()});
    ListeFuellen(zeilen, aKurzform.isEmpty() ? 0 : m_klassen.Index(aKurzform), 60);
}

// The grade level becomes "0" rather than empty, which is what AlsZahl would read back anyway.
void TFormKlasse::FelderLeeren() {
    TBearbeitungsProtokoll::Fuellen sperre(*m_protokoll);
    for (QLineEdit* e : {EditKurzform, EditLangform, EditLehrer1, EditLehrer2})
        e->clear();
    EditJgStufe->setText(QStringLiteral("0"));
    for (int n = 1; n <= KlassenFachPaare; ++n) {
        EditFach[n]->clear();
        EditFachlehrer[n]->clear();
    }
}

// An out-of-range m_nr, including 0 for an empty file, leaves the fields and status untouched.
void TFormKlasse::Anzeigen() {
    const int anz = m_klassen.AnzKlassen;
    if (m_nr < 1 || m_nr > anz)
        return;
    m_protokoll->Status(m_nr, anz, m_klassen.Kurzform(m_nr));
    FelderLeeren();
    TBearbeitungsProtokoll::Fuellen sperre(*m_protokoll);
    const tRecSeKlasse& k = (*m_klassen.Klassen)[m_nr];
    EditKurzform->setText(k.kKurzform.toString());
    EditLangform->setText(k.kLangform.toString());
    EditLehrer1->setText(k.kLehrer.toString());
    EditLehrer2->setText(k.kLehrer2.toString());
    EditJgStufe->setText(QString::number(k.kStufe));
    for (int n = 1; n <= KlassenFachPaare; ++n) {
        EditFach[n]->setText(k.kFach[n].toString());
        EditFachlehrer[n]->setText(k.kFachlehrer[n].toString());
    }
}

void TFormKlasse::ModusAnzeigen(int aModus) {
    // The details page is usable when a new class is being entered or there is at least one class
    // to show.
    TabSheetDetails->setEnabled(aModus == TBearbeitungsProtokoll::Neu || m_klassen.AnzKlassen > 0);
    // With no classes, display mode clears the status, since there is no record to count.
    if (aModus == TBearbeitungsProtokoll::Anzeige && m_klassen.AnzKlassen == 0)
        m_protokoll->Status(0, 0, QString());
}

void TFormKlasse::KurzformGetippt(const QString& aText) {
    // Only while a new class is entered; a changed class keeps its stored grade level.
    if (m_protokoll->Modus() != TBearbeitungsProtokoll::Neu)
        return;
    // A short form without a leading number, e.g. "Kurs", gives 0 and leaves the grade level that
    // Neu proposed.
    if (const int stufe = JgStufeAusKurzform(aText); stufe > 0) {
        TBearbeitungsProtokoll::Fuellen sperre(*m_protokoll);
        EditJgStufe->setText(QString::number(stufe));
    }
}

void TFormKlasse::Aendern() {
    // With no classes there is nothing to change.
    if (m_klassen.AnzKlassen < 1)
        return;
    m_protokoll->ModusSetzen(TBearbeitungsProtokoll::Geaendert);
    // The focus goes to the long form because the short form is changed only through the menu.
    EditLangform->setFocus();
}

void TFormKlasse::Neu() {
    FelderLeeren();
    {
        // A new class belongs to the year group's grade level unless its short form says otherwise.
        TBearbeitungsProtokoll::Fuellen sperre(*m_protokoll);
        EditJgStufe->setText(QString::number(JahrgangEinstellungen.Jahrgang));
    }
    // The default is part of the new record: judged as if typed.
    BegrenztesFeld(EditJgStufe)->AlsEingabeZaehlen();
    m_protokoll->ModusSetzen(TBearbeitungsProtokoll::Neu);
    PageControl1->setCurrentIndex(0);
    EditKurzform->setFocus();
}

// The short form is not written here; EingabenSpeichern passes it to KlasseSpeichern separately. A
// grade level that is not a number is stored as 0.
void TFormKlasse::FelderSchreiben(tRecSeKlasse& k) const {
    k.kLangform = EditLangform->text();
    k.kLehrer = EditLehrer1->text();
    k.kLehrer2 = EditLehrer2->text();
    k.kStufe = AlsZahl(EditJgStufe->text());
    for (int n = 1; n <= KlassenFachPaare; ++n) {
        k.kFach[n] = EditFach[n]->text();
        k.kFachlehrer[n] = EditFachlehrer[n]->text();
    }
}

void TFormKlasse::EingabenSpeichern() {
    const int modus = m_protokoll->Modus();
    // Only a changed or new record is saved; in display mode this does nothing.
    if (modus != TBearbeitungsProtokoll::Geaendert && modus != TBearbeitungsProtokoll::Neu)
        return;
    // A class teacher names a teacher, as typed; what the file holds for the class is
    // carried, not judged.
    const tRecSeKlasse* gespeichert =
        modus == TBearbeitungsProtokoll::Geaendert && m_nr >= 1 && m_nr <= m_klassen.AnzKlassen
            ? &(*m_klassen.Klassen)[m_nr]
            : nullptr;
    for (QLineEdit* lehrer : {EditLehrer1, EditLehrer2}) {
        // A new class has no stored value, so both teachers are checked against m_lehrer alone.
        const QString vorher = !gespeichert            ? QString()
                               : lehrer == EditLehrer1 ? gespeichert->kLehrer.toString()
                                                       : gespeichert->kLehrer2.toString();
        // The first failing teacher field gets the message and the focus, and nothing is saved.
        if (const QString fehler = KlassenlehrerFehler(lehrer->text(), m_lehrer, vorher); !fehler.isEmpty()) {
            MessageDlg(fehler, MessageKind::Error, mbOK);
            PageControl1->setCurrentIndex(0);
            lehrer->setFocus();
            return;
        }
    }
    tRecSeKlasse felder;
    FelderSchreiben(felder);
    const TStammSpeichernErgebnis e =
        KlasseSpeichern(m_klassen, m_nr, modus == TBearbeitungsProtokoll::Neu, EditKurzform->text(), felder);
    // After success the list is rebuilt and positioned on the short form the save reports, which
    // need not be the text as typed.
    if (SpeichernGelungen(e))
        NeuAnzeigen(e.Kurzform);
}

void TFormKlasse::Loeschen() {
    if (m_nr < 1 || m_nr > m_klassen.AnzKlassen)
        return;
    // The short form is read before deletion, since the class is deleted by its short form, not by
    // its number.
    const QString kurz = m_klassen.Kurzform(m_nr);
    if (!LoeschenBestaetigt(QStringLiteral("Klasse"), kurz))
        return;
    KlasseLoeschen(kurz);
    // The list is rebuilt with no short form to select, because the deleted class is gone.
    NeuAnzeigen(QString());
}

void TFormKlasse::KurzformAendern() {
    KurzformAendernMit(KlasseKurzformAendernBefehl);
}

void TFormKlasse::Leeren() {
    if (!AlleDatensaetzeLoeschenBestaetigt())
        return;
    KlassendateiLeeren();
    // After emptying, the list is rebuilt from the now empty data.
    NeuAnzeigen(QString());
}

void TFormKlasse::Vorbesetzen() {
    TBearbeitungsProtokoll::Fuellen sperre(*m_protokoll);
    // Only the subjects are filled, from JahrgangEinstellungen.FachVor[1..KlassenFachPaare]; the
    // subject teachers stay as they are.
    for (int n = 1; n <= KlassenFachPaare; ++n)
        EditFach[n]->setText(JahrgangEinstellungen.FachVor[n]);
    // Called outside the Fuellen scope so that the prefill counts as an edit of the record.
    m_protokoll->Aendern();
}

void TFormKlasse::VorbesetzungBearbeiten() {
    EinstellungenBearbeiten(2);
    // The settings are re-read so that a following Vorbesetzen uses the edited defaults.
    EinstellungenLesen();
}

void TFormKlasse::Importieren() {
    if (!TextdateiImportieren(ZielKlassen, false))
        return;
    // After a successful import the file object reloads its table.
    KlassenDatei->TableIntoArray();
    QCoreApplication::processEvents();
    MessageDlg(QStringLiteral("Klassendatei muss neu geöffnet werden."), MessageKind::Information, mbOK);
    // The window closes because its working copies no longer match the file; the user reopens it.
    reject();
}

void TFormKlasse::Exportieren() {
    // The table is written as "SeKlasse.dat" in the temporary folder.
    KlassenDatei->ExportTabelle(PfadTempSe, QStringLiteral("SeKlasse.dat"));
}

void TFormKlasse::FachWaehlen(QLineEdit* aFeld) {
    TStringList kurz, lang;
    // The leading empty entry lets the user clear the field. The subjects follow from index 1,
    // matching their 1-based numbering.
    kurz.Add(QString());
    lang.Add(QString());
    for (int i = 1; i <= m_faecher.AnzFaecher; ++i) {
        kurz.Add((*m_faecher.Faecher)[i].fKurzform.toString());
        lang.Add((*m_faecher.Faecher)[i].fLangform.toString());
    }
    Waehlen(aFeld, QStringLiteral("Fach auswählen"), kurz, lang);
}

void TFormKlasse::LehrerWaehlen(QLineEdit* aFeld) {
    TStringList kurz, lang;
    // The same list shape as FachWaehlen: an empty first entry, then teachers 1 to AnzLehrer.
    kurz.Add(QString());
    lang.Add(QString());
    for (int i = 1; i <= m_lehrer.AnzLehrer; ++i) {
        kurz.Add((*m_lehrer.Lehrer)[i].lKurzform.toString());
        lang.Add((*m_lehrer.Lehrer)[i].lLangform);
    }
    Waehlen(aFeld, QStringLiteral("Lehrer auswählen"), kurz, lang);
}

void TFormKlasse::Waehlen(QLineEdit* aFeld, const QString& aTitel, const TStringList& aKurz, const TStringList& aLang) {
    QString auswahl = aFeld->text();
    // A cancelled choice leaves the field unchanged and marks no edit.
    if (!BoxAuswahlZeigen(auswahl, aTitel, aKurz, aLang))
        return;
    aFeld->setFocus();
    {
        TBearbeitungsProtokoll::Fuellen sperre(*m_protokoll);
        // Only the first five characters of the choice are kept, e.g. "Mathematik" gives "Mathe".
        aFeld->setText(auswahl.left(5));
    }
    // Outside the Fuellen scope, so the choice counts as an edit.
    m_protokoll->Aendern();
}

bool TFormKlasse::SchliessenErlaubt() {
    return m_protokoll->SchliessenErlaubt(TBearbeitungsProtokoll::NurImAnzeigemodusText());
}

void TFormKlasse::changeEvent(QEvent* event) {
    // On activation the list is moved back to the class shown, if it points elsewhere.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && m_nr >= 1 && m_nr <= m_klassen.AnzKlassen &&
        GridKlasse->Row() != m_nr)
        GridKlasse->SetRow(m_nr);
    TStammdatenFenster::changeEvent(event);
}

bool TFormKlasse::eventFilter(QObject* watched, QEvent* event) {
    if (watched == EditKurzform && event->type() == QEvent::MouseButtonPress &&
        m_protokoll->Modus() != TBearbeitungsProtokoll::Neu) {
        // With no classes, a click on the short form starts a new class, and the click then goes
        // on to the field.
        if (m_klassen.AnzKlassen == 0) {
            Neu();
        } else {
            MessageDlg(QStringLiteral("Kurzform ändern über Menü \"Bearbeiten\"."), MessageKind::Information, mbOK);
            // Otherwise the click is swallowed after the message, so the field gets neither focus
            // nor cursor.
            return true;
        }
    }
    return TStammdatenFenster::eventFilter(watched, event);
}

void KlassendateiBearbeiten() {
    int nr = 0;
    {
        // The window lives in an inner scope. AktuelleKlasse is read before it is destroyed, and
        // the number is remembered only afterwards.
        TFormKlasse fenster;
        fenster.Vorbereiten();
        FensterAusfuehren(fenster);
        nr = fenster.AktuelleKlasse();
    }
    LetzteKlasseMerken(nr);
    QCoreApplication::processEvents();
}
