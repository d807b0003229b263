/*
 * Edits the subjects of the open year group, each with its course rows for blocking. Vorbereiten
 * links the row widgets, loads private copies of the subject, course, teacher and student files,
 * builds the subject-to-course map and the student counts, and shows the current subject. Anzeigen
 * fills the details tab and the course rows from those copies, and locks any row whose course
 * already has students. EingabenSpeichern checks the rows, saves the subject and its courses
 * together through FachMitKursenSpeichern, refreshes the copies and shows the saved subject again.
 * Menu commands for deleting, presetting, removing the subject from students' choices and
 * reordering each refresh the copies before showing them.
 */
#include "courseapp/ui/subjects_window.h"

#include "courseapp/core/module_settings.h"
#include "courseapp/core/subjects_save.h"
#include "courseapp/core/year_group_globals.h"
#include "courseapp/ui/edit_protocol.h"
#include "coursedata/file_objects.h"
#include "coursedata/master_data_field_limits.h"
#include "coursedata/short_form_renames.h"
#include "coursedata/student_rail_helpers.h"
#include "coursedata/subject_kinds.h"
#include "coursedata/year_group_change.h"
#include "foundation/core/dialogs.h"
#include "foundation/files/basic_data.h"
#include "foundation/files/paths.h"
#include "foundation/text/string_list.h"
#include "foundation/text/text_helpers.h"
#include "foundation/ui/choice_dialogs.h"
#include "foundation/ui/modal_exec.h"
#include "foundation/ui/se_grid.h"
#include "foundation/ui/typed_fields.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Builds a numeric field that accepts 0 to max, with the field name feld used in its limits.
QSpinBox* SpinEdit(const QString& name, const char* feld, int max, QWidget* parent) {
    return Zahlfeld(parent, name, TFeldGrenzen::Zahl(QString::fromUtf8(feld), 0, max));
}

} // namespace

TFormFach::TFormFach(QWidget* parent)
    : TStammdatenFenster(parent, QStringLiteral("FormFach"), QStringLiteral("Fachdatei bearbeiten"),
                         {QString(), QStringLiteral("geändert"), QStringLiteral("neu")}),
      m_fachKurse(std::make_unique<TFachKurse>()), m_zahlen(std::make_unique<TSchuelerZahlen>()) {
    // The menu actions are created before the connects at the end, which need them.
    QMenu* bearbeiten = MainMenu1->addMenu(QStringLiteral("&Bearbeiten"));
    MenuNeuesFach = bearbeiten->addAction(QStringLiteral("&neues Fach"));
    MenuKurzformAendern = bearbeiten->addAction(QStringLiteral("&Kurzform ändern"));
    MenuVorbesetzen = bearbeiten->addAction(QStringLiteral("Datei &vorbesetzen"));
    MenuLeeren = bearbeiten->addAction(QStringLiteral("Datei &leeren"));
    MenuAusFachwahlen = bearbeiten->addAction(QStringLiteral("Fach aus Schüler-Fachwahlen entfernen"));
    QMenu* extras = MainMenu1->addMenu(QStringLiteral("E&xtras"));
    MenuFachsortierung = extras->addAction(QStringLiteral("&Fachsortierung anpassen"));
    QMenu* export_ = MainMenu1->addMenu(QStringLiteral("&Export"));
    MenuExport = export_->addAction(QStringLiteral("Export in Textdatei/Zwischenablage"));

    // The list comes first. The tabs built after it hold the detail and course widgets that the
    // rest of the constructor uses.
    GridFach = ListeUndSeitenAnlegen(QStringLiteral("GridFach"), 220, true);
    PageControl1->addTab(DetailsBauen(), QStringLiteral("Details"));
    PageControl1->addTab(KurseBauen(), QStringLiteral("Kurse"));
    Einrichten(EditKurzform);

    // Only the detail fields exist at this point. The course-row fields are handed to the protocol
    // later, in ZeilenBinden.
    for (QLineEdit* e : {EditKurzform, EditLangform})
        m_protokoll->Beobachten(e);
    m_protokoll->Beobachten(ComboFachart);
    for (QSpinBox* s : {EditStGk, EditLehrer, EditSuMinGk, EditSuMaxGk, EditSuDiffGk})
        m_protokoll->Beobachten(s);
    // The filter turns a click on the short form into the rename command; see eventFilter.
    EditKurzform->installEventFilter(this);

    connect(MenuNeuesFach, &QAction::triggered, this, &TFormFach::Neu);
    connect(MenuKurzformAendern, &QAction::triggered, this, &TFormFach::KurzformAendern);
    connect(MenuVorbesetzen, &QAction::triggered, this, &TFormFach::VorbesetzenBefehl);
    connect(MenuLeeren, &QAction::triggered, this, [this] { Leeren(); });
    connect(MenuAusFachwahlen, &QAction::triggered, this, &TFormFach::AusFachwahlenEntfernen);
    connect(MenuFachsortierung, &QAction::triggered, this, &TFormFach::FachsortierungAnpassen);
    connect(MenuExport, &QAction::triggered, this, &TFormFach::Exportieren);
    connect(SpeedButtonHilfe, &QToolButton::clicked, this, &TFormFach::Abbruch);

    FormularEinrichten(520, 760);
}

TFormFach::~TFormFach() = default;

QWidget* TFormFach::DetailsBauen() {
    auto* seite = Benannt(new QWidget, QStringLiteral("TabSheetDetails"));
    auto* gruppe = Benannt(new QGroupBox(QStringLiteral("Details"), seite), QStringLiteral("GroupBoxDetails"));
    EditKurzform = Textfeld(gruppe, QStringLiteral("EditKurzform"), Feldgrenzen::FachKurzform().Pflichtfeld());
    EditLangform = Textfeld(gruppe, QStringLiteral("EditLangform"), Feldgrenzen::FachLangform());
    ComboFachart = Benannt(new QComboBox(gruppe), QStringLiteral("ComboFachart"));
    LabelFachart = Benannt(new QLabel(QStringLiteral("Fachart:"), gruppe), QStringLiteral("LabelFachart"));
    // Hours and courses per rail accept 0 to 9. The three student limits below accept 0 to 99.
    EditStGk = SpinEdit(QStringLiteral("EditStGk"), "Stunden", 9, gruppe);
    EditLehrer = SpinEdit(QStringLiteral("EditLehrer"), "Fachkurse pro Schiene maximal", 9, gruppe);
    EditSuMinGk = SpinEdit(QStringLiteral("EditSuMinGk"), "Schüler pro Kurs min.", 99, gruppe);
    EditSuMaxGk = SpinEdit(QStringLiteral("EditSuMaxGk"), "Schüler pro Kurs max.", 99, gruppe);
    EditSuDiffGk = SpinEdit(QStringLiteral("EditSuDiffGk"), "Differenz zw. den Kursen max.", 99, gruppe);

    auto* form = new QFormLayout(gruppe);
    form->addRow(QStringLiteral("Kurzform:"), EditKurzform);
    form->addRow(QStringLiteral("Langform:"), EditLangform);
    form->addRow(LabelFachart, ComboFachart);
    form->addRow(QStringLiteral("Stunden:"), EditStGk);
    form->addRow(QStringLiteral("Fachkurse pro Schiene maximal:"), EditLehrer);
    form->addRow(QStringLiteral("Schüler pro Kurs min.:*"), EditSuMinGk);
    form->addRow(QStringLiteral("Schüler pro Kurs max.:*"), EditSuMaxGk);
    form->addRow(QStringLiteral("Differenz zw. den Kursen max.:*"), EditSuDiffGk);
    auto* hinweis =
        new QLabel(QStringLiteral("(* Bitte nur bei Abweichung von allgemeinen Einstellungen eintragen!)"), gruppe);
    // In a narrow window the note goes on in a second line.
    hinweis->setWordWrap(true);
    form->addRow(hinweis);
    auto* layout = new QVBoxLayout(seite);
    layout->addWidget(gruppe);
    layout->addStretch();
    return seite;
}

QWidget* TFormFach::KurseBauen() {
    auto* seite = Benannt(new QWidget, QStringLiteral("TabSheetKurse"));
    LabelSchuelerzahl = Benannt(new QLabel(seite), QStringLiteral("LabelSchuelerzahl"));
    LabelKurszahl = Benannt(new QLabel(seite), QStringLiteral("LabelKurszahl"));
    LabelSchnitt = Benannt(new QLabel(seite), QStringLiteral("LabelSchnitt"));
    LabelKursteiler =
        Benannt(new QLabel(QStringLiteral("(Kurse bei Kursteiler)"), seite), QStringLiteral("LabelKursteiler"));
    LabelSuffix = Benannt(new QLabel(seite), QStringLiteral("LabelSuffix"));
    auto* kopf = new QFormLayout;
    kopf->addRow(QStringLiteral("Schüler:"), LabelSchuelerzahl);
    kopf->addRow(QStringLiteral("Kurse:"), LabelKurszahl);
    kopf->addRow(QStringLiteral("Schüler je Kurs:"), LabelSchnitt);
    kopf->addRow(QString(), LabelKursteiler);
    kopf->addRow(QStringLiteral("eingestellter Suffix:"), LabelSuffix);

    auto* gruppe =
        Benannt(new QGroupBox(QStringLiteral("Kurse für Kursblockung"), seite), QStringLiteral("GroupBoxKurse"));
    auto* raster = new QGridLayout(gruppe);
    const QStringList koepfe{QStringLiteral("Kurs"), QStringLiteral("St."), QStringLiteral("Lehrer"),
                             QStringLiteral("Schüler")};
    // Heads and the fields of every row share fixed column widths, so that each head
    // stands above its fields.
    const int breiten[4] = {80, 30, 100, 50};
    auto* kopfzeile = new QHBoxLayout;
    kopfzeile->setContentsMargins(0, 0, 0, 0);
    kopfzeile->setSpacing(6);
    // The four heads take the widths from breiten in order: Kurs, St., Lehrer, Schüler.
    for (int c = 0; c < 4; ++c) {
        auto* kopf = Benannt(new QLabel(koepfe[c], gruppe), QStringLiteral("LabelKopfGk%1").arg(c + 1));
        kopf->setFixedWidth(breiten[c]);
        kopfzeile->addWidget(kopf);
    }
    kopfzeile->addStretch();
    // The heads go in row 0 of column 1, above the panels. Course row n goes in grid row n, with
    // its tick box in column 0.
    raster->addLayout(kopfzeile, 0, 1);
    for (int n = 1; n <= MaxKurseProFach; ++n) {
        // Each widget's name ends in its row number n, so that ZeilenBinden can find it again.
        auto* box = Benannt(new QCheckBox(gruppe), QStringLiteral("CheckBoxGk%1").arg(n));
        auto* panel = Benannt(new QWidget(gruppe), QStringLiteral("PanelGk%1").arg(n));
        auto* edit = Textfeld(panel, QStringLiteral("EditKursGk%1").arg(n), Feldgrenzen::FachKurs());
        auto* stunden = Benannt(new QLabel(panel), QStringLiteral("LabelStundenGk%1").arg(n));
        auto* leiter = Benannt(new QComboBox(panel), QStringLiteral("ComboBoxLehrerGk%1").arg(n));
        // The teacher box is editable, so a course leader can be typed as well as picked from the
        // list that Vorbereiten fills.
        leiter->setEditable(true);
        ComboFeld(leiter, Feldgrenzen::FachKursleiter());
        auto* schueler = Benannt(new QLabel(panel), QStringLiteral("LabelSchuelerGk%1").arg(n));
        auto* zeile = new QHBoxLayout(panel);
        zeile->setContentsMargins(0, 0, 0, 0);
        zeile->setSpacing(6);
        int c = 0;
        for (QWidget* feld : std::initializer_list<QWidget*>{edit, stunden, leiter, schueler}) {
            feld->setFixedWidth(breiten[c++]);
            zeile->addWidget(feld);
        }
        zeile->addStretch();
        raster->addWidget(box, n, 0);
        raster->addWidget(panel, n, 1);
    }
    auto* layout = new QVBoxLayout(seite);
    layout->addLayout(kopf);
    layout->addWidget(gruppe);
    layout->addStretch();
    return seite;
}

// The rows are found by their names, as the window always has.
void TFormFach::ZeilenBinden() {
    // The arrays are indexed from 1 to MaxKurseProFach, and index 0 stays null. Everything that
    // touches a row needs this to have run first.
    for (int n = 1; n <= MaxKurseProFach; ++n) {
        CheckBoxGk[n] = findChild<QCheckBox*>(QStringLiteral("CheckBoxGk%1").arg(n));
        PanelGk[n] = findChild<QWidget*>(QStringLiteral("PanelGk%1").arg(n));
        EditKursGk[n] = findChild<QLineEdit*>(QStringLiteral("EditKursGk%1").arg(n));
        LabelStundenGk[n] = findChild<QLabel*>(QStringLiteral("LabelStundenGk%1").arg(n));
        ComboBoxLehrerGk[n] = findChild<QComboBox*>(QStringLiteral("ComboBoxLehrerGk%1").arg(n));
        LabelSchuelerGk[n] = findChild<QLabel*>(QStringLiteral("LabelSchuelerGk%1").arg(n));
        m_protokoll->Beobachten(EditKursGk[n]);
        m_protokoll->Beobachten(ComboBoxLehrerGk[n]);
        // A click passes its own row number, so one handler serves all the rows.
        connect(CheckBoxGk[n], &QCheckBox::clicked, this, [this, n] { ZeileAngeklickt(n); });
    }
}

void TFormFach::Vorbereiten() {
    // Must come before Auffrischen and Anzeigen, because both reach the row arrays, which are null
    // until they are bound.
    ZeilenBinden();
    // The Fachart field is shown only when Grunddaten.Bundesland is 13.
    const bool mitArten = Grunddaten.Bundesland == 13;
    LabelFachart->setVisible(mitArten);
    ComboFachart->setVisible(mitArten);
    PageControl1->setCurrentIndex(0);
    LabelSuffix->setText(JahrgangEinstellungen.KursSuffix);
    // Students are copied only here and in AusFachwahlenEntfernen. Auffrischen counts from this
    // copy and does not reread the student file.
    SchuelerDatei->InClassKopieren(m_schueler);
    Auffrischen();
    // Offered only for an empty subject file. If the user cancels, the window opens empty.
    if (m_faecher.AnzFaecher == 0 && MessageDlg(QStringLiteral("Fachdatei wird mit Standardfächern vorbesetzt."),
                                                MessageKind::Warning, mbOKCancel) == mrOk) {
        FachvorbesetzungLaden();
        Auffrischen();
    }
    // Runs after Auffrischen, because the teacher list comes from the fresh m_lehrer copy. Each
    // row gets teachers 1 to AnzLehrer by short form.
    for (int n = 1; n <= MaxKurseProFach; ++n) {
        TBearbeitungsProtokoll::Fuellen sperre(*m_protokoll);
        ComboBoxLehrerGk[n]->clear();
        for (int l = 1; l <= m_lehrer.AnzLehrer; ++l)
            ComboBoxLehrerGk[n]->addItem(m_lehrer.Kurzform(l));
    }
    ListeVorbereiten();
    GridFuellen(QString());
    Anzeigen();
    // The window always starts in display mode, whichever subject is shown.
    m_protokoll->ModusSetzen(TBearbeitungsProtokoll::Anzeige);
}

void TFormFach::FachartenFuellen() {
    // Refilled by a refresh (after a refused save too), the list shows what it showed,
    // none for a stored kind outside it, so the next save keeps what the user left.
    const int gezeigt = ComboFachart->currentIndex();
    m_arten = Facharten(Grunddaten.Bundesland);
    TBearbeitungsProtokoll::Fuellen sperre(*m_protokoll);
    ComboFachart->clear();
    ComboFachart->addItems(m_arten);
    // Example: entry 2 was shown and the refilled list has 3 entries, so entry 2 stays shown. If
    // the list is shorter, index -1 leaves nothing selected.
    ComboFachart->setCurrentIndex(gezeigt < ComboFachart->count() ? gezeigt : -1);
}

void TFormFach::Auffrischen() {
    FachartenFuellen();
    // The order matters. Subjects are sorted by the stored order before the course map and the
    // counts are built, because both are indexed by the sorted subject number m_nr.
    FaecherDatei->InClassKopieren(m_faecher);
    LehrerDatei->InClassKopieren(m_lehrer);
    KurseDatei->InClassKopieren(m_kurse);
    FachReihenfolgeLesen(m_reihenfolge, m_faecher);
    FaecherOrdnen(m_faecher, m_reihenfolge);
    FachKurseBilden(m_faecher, m_kurse, *m_fachKurse);
    SchuelerZaehlen(m_schueler, m_faecher, m_kurse, *m_zahlen);
}

void TFormFach::GridFuellen(const QString& aKurzform) {
    QList<std::pair<QString, QString>> zeilen;
    for (int i = 1; i <= m_faecher.AnzFaecher; ++i)
        zeilen.append({(*m_faecher.Faecher)[i].fKurzform.toString(), (*m_faecher.Faecher)[i].fLangform.toString()});
    // An empty short form selects row 0. Otherwise the row is that subject's index in the sorted
    // copy.
    ListeFuellen(zeilen, aKurzform.isEmpty() ? 0 : m_faecher.Index(aKurzform), 60);
}

void TFormFach::FelderLeeren() {
    TBearbeitungsProtokoll::Fuellen sperre(*m_protokoll);
    EditKurzform->clear();
    EditLangform->clear();
    // Selects the first kind, when any is listed.
    if (ComboFachart->count() > 0)
        ComboFachart->setCurrentIndex(0);
    for (QSpinBox* s : {EditStGk, EditLehrer, EditSuMinGk, EditSuMaxGk, EditSuDiffGk})
        s->setValue(0);
    // Resets what Anzeigen may have locked: every row is ticked off, usable, hidden and editable
    // again, so one subject's locks never carry over to the next.
    for (int n = 1; n <= MaxKurseProFach; ++n) {
        CheckBoxGk[n]->setChecked(false);
        CheckBoxGk[n]->setEnabled(true);
        PanelGk[n]->setVisible(false);
        EditKursGk[n]->clear();
        EditKursGk[n]->setReadOnly(false);
        LabelStundenGk[n]->clear();
        ComboBoxLehrerGk[n]->setCurrentIndex(-1);
        ComboBoxLehrerGk[n]->setEditText(QString());
        LabelSchuelerGk[n]->clear();
    }
    LabelSchuelerzahl->clear();
    LabelKurszahl->clear();
    LabelSchnitt->clear();
}

void TFormFach::Anzeigen() {
    const int anz = m_faecher.AnzFaecher;
    // The status is set before the range check, so it is updated even when no subject is shown.
    m_protokoll->Status(m_nr, anz, m_faecher.Kurzform(m_nr));
    FelderLeeren();
    // With no valid current subject, the fields stay empty.
    if (m_nr < 1 || m_nr > anz)
        return;
    TBearbeitungsProtokoll::Fuellen sperre(*m_protokoll);
    const tRecSeFach& f = (*m_faecher.Faecher)[m_nr];
    EditKurzform->setText(f.fKurzform.toString());
    EditLangform->setText(f.fLangform.toString());
    if (ComboFachart->count() > 0)
        ComboFachart->setCurrentIndex(f.fArt - 1);
    EditStGk->setValue(f.fStunden);
    EditLehrer->setValue(f.fMaxKursProSchiene);
    EditSuMinGk->setValue(f.fMinSchueler);
    EditSuMaxGk->setValue(f.fMaxSchueler);
    EditSuDiffGk->setValue(f.fDiffSchueler);
    const int kurse = m_fachKurse->Anzahl[m_nr];
    for (int n = 1; n <= MaxKurseProFach; ++n) {
        // The first Anzahl[m_nr] rows are ticked and shown, and the rest stay hidden.
        const bool belegt = n <= kurse;
        CheckBoxGk[n]->setChecked(belegt);
        PanelGk[n]->setVisible(belegt);
        if (!belegt)
            continue;
        const int k = m_fachKurse->Kurs[m_nr][n];
        const tRecSeKurs& kurs = (*m_kurse.Kurse)[k];
        EditKursGk[n]->setText(kurs.kKurzform.toString());
        LabelStundenGk[n]->setText(QString::number(kurs.kStunden));
        ComboBoxLehrerGk[n]->setEditText(kurs.kKursleiter.toString());
        // A course that has students can be neither unticked nor renamed here. Its row shows the
        // count.
        if (const int s = m_zahlen->JeKurs[k]; s > 0) {
            CheckBoxGk[n]->setEnabled(false);
            EditKursGk[n]->setReadOnly(true);
            LabelSchuelerGk[n]->setText(QString::number(s));
        }
    }
    const int schueler = m_zahlen->JeFach[m_nr];
    LabelSchuelerzahl->setText(QString::number(schueler));
    LabelKurszahl->setText(QString::number(kurse));
    // Example: 47 students in 3 courses shows "15,67", with a comma as the decimal mark. With no
    // courses, the average stays blank.
    if (kurse > 0)
        LabelSchnitt->setText(
            QString::number(double(schueler) / kurse, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(',')));
    LabelKursteiler->setText(KursteilerText(schueler, JahrgangEinstellungen.KursSchuelerTeil));
}

void TFormFach::ZeileAngeklickt(int n) {
    const bool an = CheckBoxGk[n]->isChecked();
    PanelGk[n]->setVisible(an);
    // A ticked row with no name gets a proposed name built from the subject's short form, the year
    // group's course settings and the row number.
    if (an && EditKursGk[n]->text().isEmpty()) {
        QString vorschlag =
            KursVorschlag(EditKurzform->text(), JahrgangEinstellungen.Kursbildung, JahrgangEinstellungen.KursSuffix, n);
        if (vorschlag.size() > FachKursnameLaenge) {
            MessageDlg(QStringLiteral("Ungültiger Kursname ") + InAnfuehrungszeichen(vorschlag) +
                           QStringLiteral(".\n\r") + QStringLiteral("Kursname darf maximal ") +
                           QString::number(FachKursnameLaenge) + QStringLiteral("-stellig sein.\n\r") +
                           QStringLiteral("Ändern Sie ggf. den Suffix in den Einstellungen des Jahrgangs."),
                       MessageKind::Error, mbOK);
            // A proposal that is too long is still used, cut to FachKursnameLaenge characters
            // after the error message.
            vorschlag = vorschlag.left(FachKursnameLaenge);
        }
        TBearbeitungsProtokoll::Fuellen sperre(*m_protokoll);
        EditKursGk[n]->setText(vorschlag);
    }
    // A newly ticked row takes the subject's hours as its default.
    if (an && LabelStundenGk[n]->text().isEmpty())
        LabelStundenGk[n]->setText(EditStGk->cleanText());
    // A tick is recorded as an edit even when no text was proposed.
    m_protokoll->Aendern();
}

void TFormFach::Aendern() {
    // With no subjects there is nothing to change.
    if (m_faecher.AnzFaecher < 1)
        return;
    m_protokoll->ModusSetzen(TBearbeitungsProtokoll::Geaendert);
    PageControl1->setCurrentIndex(0);
    // Focus goes to the long form: the short form is changed only by the rename command.
    EditLangform->setFocus();
}

void TFormFach::Neu() {
    // The fields are emptied under the protocol's guard. The record shown stays current until the
    // save.
    FelderLeeren();
    m_protokoll->ModusSetzen(TBearbeitungsProtokoll::Neu);
    PageControl1->setCurrentIndex(0);
    EditKurzform->setFocus();
}

void TFormFach::EingabenSpeichern() {
    const int modus = m_protokoll->Modus();
    // Only the change and new modes save anything. In display mode this does nothing.
    if (modus != TBearbeitungsProtokoll::Geaendert && modus != TBearbeitungsProtokoll::Neu)
        return;
    const bool neu = modus == TBearbeitungsProtokoll::Neu;
    // A row that cannot be saved stops the whole save, before the subject is written.
    const QList<TKursZeile> gespeichert =
        neu ? QList<TKursZeile>() : FachKursZeilenGespeichert(m_kurse, *m_fachKurse, m_nr);
    // A new subject has no stored rows to compare against. p.Zeile counts from 1, and 0 means
    // every row passed.
    if (const TKursZeilenPruefung p = FachKursZeilenPruefen(KursZeilen(), gespeichert, m_lehrer); p.Zeile > 0) {
        PageControl1->setCurrentIndex(1);
        MessageDlg(p.Fehler, MessageKind::Error, mbOK);
        // Feld 1 points to the course name. Any other value points to the teacher box's editor,
        // which exists because the box is editable.
        QLineEdit* feld = p.Feld == 1 ? EditKursGk[p.Zeile] : ComboBoxLehrerGk[p.Zeile]->lineEdit();
        feld->setFocus(Qt::OtherFocusReason);
        feld->selectAll();
        return;
    }
    TFachEingabe eingabe;
    eingabe.Kurzform = EditKurzform->text();
    eingabe.Langform = EditLangform->text();
    // The list shows no kind outside it (nor any outside state 13): the stored one stays.
    const int art = ComboFachart->currentText().isEmpty() ? -1 : int(m_arten.indexOf(ComboFachart->currentText()));
    // Example: the second listed kind gives Art 2. No kind in the list gives 0 for a new subject
    // and -1 for an existing one.
    eingabe.Art = art >= 0 ? art + 1 : (neu ? 0 : -1);
    eingabe.Stunden = EditStGk->value();
    eingabe.MaxKursProSchiene = EditLehrer->value();
    eingabe.MinSchueler = EditSuMinGk->value();
    eingabe.MaxSchueler = EditSuMaxGk->value();
    eingabe.DiffSchueler = EditSuDiffGk->value();
    // The subject and its courses in one change (a new subject has no courses yet, so
    // every ticked row creates one). Refused, the window keeps what was typed and its
    // copies follow the year group back.
    TFachMitKursenErgebnis ergebnis;
    try {
        ergebnis =
            FachMitKursenSpeichern(m_faecher, m_nr, neu, eingabe,
                                   neu ? QStringList() : FachKursNamen(m_kurse, *m_fachKurse, m_nr), KursZeilen());
    } catch (const Fehler&) {
        // The copies are reloaded before the error goes on, so the window matches the year group
        // again.
        Auffrischen();
        throw;
    }
    // A refused save returns without refreshing, and the typed values stay.
    if (!SpeichernGelungen(ergebnis.Fach))
        return;
    Auffrischen();
    // Course errors are shown one by one after the subject is saved. They do not undo the save.
    for (const QString& fehler : ergebnis.KursFehler)
        MessageDlg(fehler, MessageKind::Error, mbOK);
    // Reselects the subject by its saved short form, because sorting may have moved its number.
    NeuAnzeigen(ergebnis.Fach.Kurzform);
}

QList<TKursZeile> TFormFach::KursZeilen() const {
    QList<TKursZeile> zeilen;
    for (int n = 1; n <= MaxKurseProFach; ++n)
        zeilen.append({CheckBoxGk[n]->isChecked(), EditKursGk[n]->text(), ComboBoxLehrerGk[n]->currentText()});
    return zeilen;
}

void TFormFach::Loeschen() {
    // Does nothing when no subject is current.
    if (m_nr < 1 || m_nr > m_faecher.AnzFaecher)
        return;
    const QString kurz = m_faecher.Kurzform(m_nr);
    // Each warning must be confirmed in turn, and the first Cancel stops the deletion.
    for (const QString& warnung : FachLoeschenWarnungen(kurz, m_schueler, m_kurse))
        if (MessageDlg(warnung, MessageKind::Warning, mbOKCancel) != mrOk)
            return;
    if (!LoeschenBestaetigt(QStringLiteral("Fach"), kurz))
        return;
    FachLoeschen(kurz);
    NeuAnzeigen(QString());
}

void TFormFach::KurzformAendern() {
    KurzformAendernMit(FachKurzformAendernBefehl);
}

bool TFormFach::Leeren() {
    // An empty file returns false without asking anything. VorbesetzenBefehl checks the count
    // first, so it never reads this as a refusal.
    if (m_faecher.AnzFaecher == 0)
        return false;
    if (!AlleDatensaetzeLoeschenBestaetigt())
        return false;
    FachdateiLeeren();
    NeuAnzeigen(QString());
    return true;
}

void TFormFach::FachvorbesetzungLaden() {
    FachdateiVorbesetzen();
}

void TFormFach::VorbesetzenBefehl() {
    if (MessageDlg(QStringLiteral("Alle bereits vorhandenen Datensätze der Datei werden gelöscht!\n\rFalls Sie "
                                  "bereits Schüler eingetragen haben, sollten Sie die Fachdatei lieber manuell "
                                  "anpassen."),
                   MessageKind::Warning, mbOKCancel) != mrOk)
        return;
    // Emptied and filled anew as one change: a preset refused keeps the subjects as they were.
    try {
        // Inside the one change, if the user refuses to empty the file, the preset is skipped too.
        JahrgangGanzAendern([this] {
            if (m_faecher.AnzFaecher > 0 && !Leeren())
                return;
            FachvorbesetzungLaden();
        });
    } catch (const Fehler&) {
        // The window is rebuilt from the year group before the error goes on.
        NeuAnzeigen(QString());
        throw;
    }
    NeuAnzeigen(QString());
}

void TFormFach::AusFachwahlenEntfernen() {
    const QString kurz = m_faecher.Kurzform(m_nr);
    // An empty short form is taken to mean that no subject is current.
    if (kurz.isEmpty())
        return;
    if (MessageDlg(AusFachwahlenFrage(kurz), MessageKind::Warning, mbOKCancel) != mrOk)
        return;
    // The global function is called here, not this member of the same name.
    const QString bericht = ::AusFachwahlenEntfernen(kurz);
    // The counts shown must follow the students' choices.
    SchuelerDatei->InClassKopieren(m_schueler);
    Auffrischen();
    Anzeigen();
    MessageDlg(bericht, MessageKind::Information, mbOK);
}

void TFormFach::FachsortierungAnpassen() {
    if (m_reihenfolge.isEmpty())
        return;
    TStringList liste(m_reihenfolge);
    if (!ListeSortieren(liste, QStringLiteral("Fächer sortieren")))
        return;
    m_reihenfolge.clear();
    for (int i = 0; i < liste.Count(); ++i)
        m_reihenfolge.append(liste.Strings(i));
    FachReihenfolgeSpeichern(m_reihenfolge);
    // The short form is taken before the reorder, so the list can reselect the same subject at its
    // new number.
    const QString kurz = m_faecher.Kurzform(m_nr);
    // Reordering changes subject numbers, so the course map and the counts are rebuilt, just as in
    // Auffrischen.
    FaecherOrdnen(m_faecher, m_reihenfolge);
    FachKurseBilden(m_faecher, m_kurse, *m_fachKurse);
    SchuelerZaehlen(m_schueler, m_faecher, m_kurse, *m_zahlen);
    GridFuellen(kurz);
    Anzeigen();
}

void TFormFach::Exportieren() {
    FaecherDatei->ExportTabelle(PfadTempSe, QStringLiteral("SeFach.dat"));
}

bool TFormFach::SchliessenErlaubt() {
    return m_protokoll->SchliessenErlaubt(QStringLiteral("Bitte erst Daten speichern!"));
}

void TFormFach::keyPressEvent(QKeyEvent* event) {
    // Return or Enter saves only in the edit modes. The key is always taken, so the base window
    // never handles it.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (m_protokoll->Modus() != TBearbeitungsProtokoll::Anzeige)
            Speichern();
        event->accept();
        return;
    }
    TStammdatenFenster::keyPressEvent(event);
}

bool TFormFach::eventFilter(QObject* watched, QEvent* event) {
    // Outside new mode, a click on the short form opens the rename command instead, and the click
    // goes no further.
    if (watched == EditKurzform && event->type() == QEvent::MouseButtonPress &&
        m_protokoll->Modus() != TBearbeitungsProtokoll::Neu) {
        KurzformAendern();
        return true;
    }
    return TStammdatenFenster::eventFilter(watched, event);
}

void FachdateiBearbeiten() {
    TFormFach fenster;
    // Must run before the modal loop, which only shows what it prepared.
    fenster.Vorbereiten();
    FensterAusfuehren(fenster);
}
