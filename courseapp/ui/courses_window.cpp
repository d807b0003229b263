/*
 * A modal master-data window for courses. Vorbereiten binds the feature controls and refuses to go
 * on without subjects. It then refreshes private copies of the subject, teacher, course and
 * student tables, orders the courses by subject, fills the list and shows the current course. Edit
 * state lives in m_protokoll with the modes Anzeige, Geaendert and Neu: Aendern and Neu switch
 * modes, and EingabenSpeichern checks the fields, saves through KursSpeichern and redisplays.
 * Wherever fields are set from code, a Fuellen guard is held. Where a picked value must count as
 * an edit, m_protokoll->Aendern() is called after the guard ends.
 */
#include "courseapp/ui/courses_window.h"

#include "courseapp/core/master_data_lists.h"
#include "courseapp/core/master_data_save.h"
#include "courseapp/core/print_list_services.h"
#include "courseapp/core/year_group_globals.h"
#include "courseapp/ui/edit_protocol.h"
#include "coursedata/file_objects.h"
#include "coursedata/master_data_field_limits.h"
#include "coursedata/short_form_renames.h"
#include "coursedata/student_rail_helpers.h"
#include "foundation/core/dialogs.h"
#include "foundation/files/paths.h"
#include "foundation/text/string_list.h"
#include "foundation/text/text_helpers.h"
#include "foundation/ui/action_seam.h"
#include "foundation/ui/choice_dialogs.h"
#include "foundation/ui/modal_exec.h"
#include "foundation/ui/se_grid.h"
#include "foundation/ui/typed_fields.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

void Fehlermeldung(const QString& text) {
    MessageDlg(text, MessageKind::Error, mbOK);
}

} // namespace

TFormKurs::TFormKurs(QWidget* parent)
    : TStammdatenFenster(parent, QStringLiteral("FormKurs"), QStringLiteral("Kursdatei"),
                         {QString(), QStringLiteral("geändert"), QStringLiteral("neu")}) {
    QMenu* bearbeiten = MainMenu1->addMenu(QStringLiteral("&Bearbeiten"));
    MenuKurzformAendern = bearbeiten->addAction(QStringLiteral("&Kurzform ändern"));
    QMenu* extras = MainMenu1->addMenu(QStringLiteral("E&xtras"));
    MenuUngueltigeLoeschen = extras->addAction(QStringLiteral("Ungültige Kurse &löschen"));
    QMenu* export_ = MainMenu1->addMenu(QStringLiteral("&Export"));
    MenuExport = export_->addAction(QStringLiteral("Export in Textdatei/Zwischenablage"));
    QMenu* drucken = MainMenu1->addMenu(QStringLiteral("D&rucken"));
    MenuKursliste = drucken->addAction(QStringLiteral("&Kursliste"));
    MenuListeAllerKurse = drucken->addAction(QStringLiteral("&Liste aller Kurse"));

    GridKurs = ListeUndSeitenAnlegen(QStringLiteral("GridKurs"), 220, true);
    PageControl1->addTab(DetailsBauen(), QStringLiteral("Details"));
    Einrichten(EditKurzform);

    // The feature edits and check boxes are not watched here, because their members are still
    // null; MerkmaleBinden, called from Vorbereiten, looks them up and watches them.
    for (QLineEdit* e : {EditKurzform, EditLangform, EditFach, EditKursleiter})
        m_protokoll->Beobachten(e);
    m_protokoll->Beobachten(BoxSt);
    // Lets eventFilter turn a click into the short form into a rename unless a new course is being
    // entered.
    EditKurzform->installEventFilter(this);

    connect(MenuKurzformAendern, &QAction::triggered, this, &TFormKurs::KurzformAendern);
    connect(MenuExport, &QAction::triggered, this, &TFormKurs::Exportieren);
    AktionenAnHookBinden(this, {MenuKursliste, MenuListeAllerKurse}, DrucklisteAufrufenVorhanden());
    connect(MenuKursliste, &QAction::triggered, this, [this] { Drucken(QStringLiteral("Kursliste")); });
    connect(MenuListeAllerKurse, &QAction::triggered, this, [this] { Drucken(QStringLiteral("Liste aller Kurse")); });
    connect(SpeedButtonHilfe, &QToolButton::clicked, this, &TFormKurs::Abbruch);
    connect(SpeedButtonFach, &QToolButton::clicked, this, &TFormKurs::FachWaehlen);
    connect(SpeedButtonKursleiter, &QToolButton::clicked, this, &TFormKurs::KursleiterWaehlen);

    FormularEinrichten(520, 760);
}

TFormKurs::~TFormKurs() = default;

QWidget* TFormKurs::DetailsBauen() {
    auto* seite = Benannt(new QWidget, QStringLiteral("TabSheetDetails"));
    auto* details = Benannt(new QGroupBox(QStringLiteral("Details"), seite), QStringLiteral("GroupBoxDetails"));
    // The short form is the only field built as mandatory; the others just get their length
    // limits.
    EditKurzform = Textfeld(details, QStringLiteral("EditKurzform"), Feldgrenzen::KursKurzform().Pflichtfeld());
    EditLangform = Textfeld(details, QStringLiteral("EditLangform"), Feldgrenzen::KursLangform());
    EditFach = Textfeld(details, QStringLiteral("EditFach"), Feldgrenzen::KursFach());
    SpeedButtonFach = WerkzeugKnopf(QStringLiteral("..."), QStringLiteral("SpeedButtonFach"), details);
    // Hours are limited to 0 through 9.
    BoxSt = Zahlfeld(details, QStringLiteral("BoxSt"), TFeldGrenzen::Zahl(QStringLiteral("Stunden"), 0, 9));
    EditKursleiter = Textfeld(details, QStringLiteral("EditKursleiter"), Feldgrenzen::KursKursleiter());
    SpeedButtonKursleiter = WerkzeugKnopf(QStringLiteral("..."), QStringLiteral("SpeedButtonKursleiter"), details);

    // Puts the picker button to the right of its field and gives the field all the spare width.
    auto mitKnopf = [](QLineEdit* feld, QToolButton* knopf) {
        auto* zeile = new QHBoxLayout;
        zeile->addWidget(feld, 1);
        zeile->addWidget(knopf);
        return zeile;
    };
    auto* form = new QFormLayout(details);
    form->addRow(QStringLiteral("Kurzform:"), EditKurzform);
    form->addRow(QStringLiteral("Langform:"), EditLangform);
    form->addRow(QStringLiteral("Fach:"), mitKnopf(EditFach, SpeedButtonFach));
    form->addRow(QStringLiteral("Stunden:"), BoxSt);
    form->addRow(QStringLiteral("Kursleiter:"), mitKnopf(EditKursleiter, SpeedButtonKursleiter));

    auto* zuteilung =
        Benannt(new QGroupBox(QStringLiteral("Schülerzuteilung"), seite), QStringLiteral("GroupBoxZuteilung"));
    auto* raster = new QGridLayout(zuteilung);
    const QStringList beschriftungen{
        QStringLiteral("nur Schüler aus Klasse:"), QStringLiteral("nur Schüler mit Merkmal 1:"),
        QStringLiteral("nur Schüler mit Merkmal 2:"), QStringLiteral("nur Schüler mit Merkmal 3:")};
    // Runs 1 to 4 so that names, EditMerkmal/CheckBoxMerkmal slots and the record's kMerkmal
    // indices line up. Grid rows are i-1, and row 0 holds the class condition rather than a
    // feature.
    for (int i = 1; i <= 4; ++i) {
        auto* edit = Textfeld(zuteilung, QStringLiteral("EditMerkmal%1").arg(i), Feldgrenzen::KursMerkmal(i));
        auto* box =
            Benannt(new QCheckBox(QStringLiteral("unbedingt"), zuteilung), QStringLiteral("CheckBoxMerkmal%1").arg(i));
        raster->addWidget(new QLabel(beschriftungen.at(i - 1), zuteilung), i - 1, 0);
        raster->addWidget(edit, i - 1, 1);
        raster->addWidget(box, i - 1, 2);
    }

    auto* layout = new QVBoxLayout(seite);
    layout->addWidget(details);
    layout->addWidget(zuteilung);
    layout->addStretch();
    return seite;
}

// The feature controls are found by their names, as the window always has.
void TFormKurs::MerkmaleBinden() {
    // Slot 0 of both arrays stays null. FelderLeeren and Anzeigen dereference slots 1 to 4, so
    // this must run before either of them.
    for (int i = 1; i <= 4; ++i) {
        EditMerkmal[i] = findChild<QLineEdit*>(QStringLiteral("EditMerkmal%1").arg(i));
        CheckBoxMerkmal[i] = findChild<QCheckBox*>(QStringLiteral("CheckBoxMerkmal%1").arg(i));
        m_protokoll->Beobachten(EditMerkmal[i]);
        m_protokoll->Beobachten(CheckBoxMerkmal[i]);
    }
}

// The order matters: the feature controls are bound before the first FelderLeeren, and the subject
// count is checked before anything is displayed. The mode is set to Anzeige only after the fields
// are filled.
bool TFormKurs::Vorbereiten() {
    MerkmaleBinden();
    PageControl1->setCurrentIndex(0);
    FaecherDatei->InClassKopieren(m_faecher);
    // With no subjects the window is left unprepared; KursdateiBearbeiten then shows a message and
    // never opens it.
    if (m_faecher.AnzFaecher == 0)
        return false;
    Auffrischen();
    ListeVorbereiten();
    GridFuellen(QString());
    Anzeigen();
    m_protokoll->ModusSetzen(TBearbeitungsProtokoll::Anzeige);
    return true;
}

// Called again after saves and deletes, so the copies follow what was just written. The courses
// are then sorted by the subject sequence read from the subject table.
void TFormKurs::Auffrischen() {
    FaecherDatei->InClassKopieren(m_faecher);
    LehrerDatei->InClassKopieren(m_lehrer);
    KurseDatei->InClassKopieren(m_kurse);
    SchuelerDatei->InClassKopieren(m_schueler);
    FachReihenfolgeLesen(m_reihenfolge, m_faecher);
    KurseOrdnen(m_kurse, m_reihenfolge);
}

// Records are 1-based. An empty short form selects nothing (0); otherwise the row of that course
// is selected.
void TFormKurs::GridFuellen(const QString& aKurzform) {
    QList<std::pair<QString, QString>> zeilen;
    for (int i = 1; i <= m_kurse.AnzKurse; ++i)
        zeilen.append({(*m_kurse.Kurse)[i].kKurzform.toString(), (*m_kurse.Kurse)[i].kLangform.toString()});
    ListeFuellen(zeilen, aKurzform.isEmpty() ? 0 : m_kurse.Index(aKurzform), 60);
}

void TFormKurs::FelderLeeren() {
    TBearbeitungsProtokoll::Fuellen sperre(*m_protokoll);
    for (QLineEdit* e : {EditKurzform, EditLangform, EditFach, EditKursleiter})
        e->clear();
    BoxSt->setValue(0);
    for (int i = 1; i <= 4; ++i) {
        EditMerkmal[i]->clear();
        CheckBoxMerkmal[i]->setChecked(false);
    }
}

// The status line is set before the range check. An out-of-range m_nr, such as 0 in an empty
// table, leaves every field cleared.
void TFormKurs::Anzeigen() {
    const int anz = m_kurse.AnzKurse;
    m_protokoll->Status(m_nr, anz, m_kurse.Kurzform(m_nr));
    FelderLeeren();
    if (m_nr < 1 || m_nr > anz)
        return;
    TBearbeitungsProtokoll::Fuellen sperre(*m_protokoll);
    const tRecSeKurs& k = (*m_kurse.Kurse)[m_nr];
    EditKurzform->setText(k.kKurzform.toString());
    EditLangform->setText(k.kLangform.toString());
    EditFach->setText(k.kFach.toString());
    BoxSt->setValue(k.kStunden);
    EditKursleiter->setText(k.kKursleiter.toString());
    for (int i = 1; i <= 4; ++i) {
        EditMerkmal[i]->setText(k.kMerkmal[i].toString());
        CheckBoxMerkmal[i]->setChecked(k.kMerkmalUnbedingt[i]);
    }
}

// With no courses there is nothing to change. Focus goes to the long form because the short form
// is changed only through the rename.
void TFormKurs::Aendern() {
    if (m_kurse.AnzKurse < 1)
        return;
    m_protokoll->ModusSetzen(TBearbeitungsProtokoll::Geaendert);
    EditLangform->setFocus();
}

// Only after a yes are the fields cleared and the mode set to Neu. In that mode eventFilter lets
// clicks into the short form through so it can be typed.
void TFormKurs::Neu() {
    if (MessageDlg(QStringLiteral("Kurse werden einfacher in der Fachdatei angelegt.\n\rTrotzdem anlegen?"),
                   MessageKind::Confirmation, mbYesNo) != mrYes)
        return;
    FelderLeeren();
    m_protokoll->ModusSetzen(TBearbeitungsProtokoll::Neu);
    EditKurzform->setFocus();
}

// The stored record is handed to the check only when an existing, in-range course is being
// changed; a new course gets nullptr. Feld 2 points at the course leader; any other error puts
// focus on the subject.
bool TFormKurs::FelderPruefen() {
    // What the file holds for the course being changed is carried, not judged.
    const bool geaendert =
        m_protokoll->Modus() == TBearbeitungsProtokoll::Geaendert && m_nr >= 1 && m_nr <= m_kurse.AnzKurse;
    const TKursPruefung p = KursFelderPruefen(EditFach->text(), EditKursleiter->text(), m_faecher, m_lehrer,
                                              geaendert ? &(*m_kurse.Kurse)[m_nr] : nullptr);
    if (p.Fehler.isEmpty())
        return true;
    Fehlermeldung(p.Fehler);
    (p.Feld == 2 ? EditKursleiter : EditFach)->setFocus();
    return false;
}

void TFormKurs::EingabenSpeichern() {
    const int modus = m_protokoll->Modus();
    // A new course needs no current one: otherwise the first course of an empty
    // table could never be saved.
    if (modus == TBearbeitungsProtokoll::Geaendert && (m_nr < 1 || m_nr > m_kurse.AnzKurse))
        return;
    // In display mode there is nothing to save, and the check is skipped entirely.
    if (modus == TBearbeitungsProtokoll::Anzeige || !FelderPruefen())
        return;
    // The short form is not part of the record; it goes to KursSpeichern separately, together with
    // m_nr and whether the course is new.
    tRecSeKurs felder;
    felder.kLangform = EditLangform->text();
    felder.kFach = EditFach->text();
    felder.kStunden = BoxSt->value();
    felder.kKursleiter = EditKursleiter->text();
    for (int i = 1; i <= 4; ++i) {
        felder.kMerkmal[i] = EditMerkmal[i]->text();
        felder.kMerkmalUnbedingt[i] = CheckBoxMerkmal[i]->isChecked();
    }
    const TStammSpeichernErgebnis e =
        KursSpeichern(m_kurse, m_nr, modus == TBearbeitungsProtokoll::Neu, EditKurzform->text(), felder);
    // NeuAnzeigen gets the short form from the save result, so the saved course is the one shown
    // afterwards.
    if (SpeichernGelungen(e))
        NeuAnzeigen(e.Kurzform);
}

void TFormKurs::Loeschen() {
    if (m_nr < 1 || m_nr > m_kurse.AnzKurse)
        return;
    const QString kurz = m_kurse.Kurzform(m_nr);
    // The student check comes before the confirmation, so a course still in use is refused without
    // asking first.
    if (const QString fehler = KursLoeschenFehler(kurz, m_schueler); !fehler.isEmpty()) {
        Fehlermeldung(fehler);
        return;
    }
    if (!LoeschenBestaetigt(QStringLiteral("Kurs"), kurz))
        return;
    KursLoeschen(kurz);
    NeuAnzeigen(QString());
}

void TFormKurs::KurzformAendern() {
    KurzformAendernMit(KursKurzformAendernBefehl);
}

void TFormKurs::FachWaehlen() {
    // The leading empty entry lets the user clear the subject.
    QStringList eintraege{QString()};
    for (int f = 1; f <= m_faecher.AnzFaecher; ++f)
        eintraege.append(m_faecher.Kurzform(f));
    // wahl starts as the current subject and receives the choice only when the dialog is accepted.
    QString wahl = EditFach->text();
    if (!ListenElementAuswaehlen(QStringLiteral("Fach auswählen"), 4, TStringList(eintraege), wahl))
        return;
    {
        TBearbeitungsProtokoll::Fuellen sperre(*m_protokoll);
        EditFach->setText(wahl);
    }
    // Reports the edit once, after the guard has kept the programmatic setText from doing so.
    m_protokoll->Aendern();
}

void TFormKurs::KursleiterWaehlen() {
    QStringList lehrer;
    m_lehrer.InStringList(lehrer);
    // An empty first entry, as for the subject, allows no course leader.
    lehrer.prepend(QString());
    QString wahl = EditKursleiter->text();
    if (!ListenElementAuswaehlen(QStringLiteral("Kursleiter auswählen"), 4, TStringList(lehrer), wahl))
        return;
    {
        TBearbeitungsProtokoll::Fuellen sperre(*m_protokoll);
        EditKursleiter->setText(wahl);
    }
    m_protokoll->Aendern();
}

void TFormKurs::Exportieren() {
    KurseDatei->ExportTabelle(PfadTempSe, QStringLiteral("SeKurs.dat"));
}

void TFormKurs::Drucken(const QString& aListe) {
    // Prints the chosen list for whatever short form the field holds at the moment, saved or not.
    DrucklisteAufrufen(aListe, EditKurzform->text());
}

bool TFormKurs::SchliessenErlaubt() {
    // Closing is left to the protocol, which shows this message when it refuses.
    return m_protokoll->SchliessenErlaubt(QStringLiteral("Bitte erst Daten speichern!"));
}

bool TFormKurs::eventFilter(QObject* watched, QEvent* event) {
    // The press is consumed (true) so the short form cannot be edited in place outside new-course
    // mode. A rename is started instead.
    if (watched == EditKurzform && event->type() == QEvent::MouseButtonPress &&
        m_protokoll->Modus() != TBearbeitungsProtokoll::Neu) {
        KurzformAendern();
        return true;
    }
    return TStammdatenFenster::eventFilter(watched, event);
}

void KursdateiBearbeiten() {
    TFormKurs fenster;
    if (!fenster.Vorbereiten()) {
        Fehlermeldung(
            QStringLiteral("Es sind noch keine Fächer eingegeben worden.\n\rBitte erst Fachdatei bearbeiten."));
        return;
    }
    FensterAusfuehren(fenster);
}
