/*
 * Runs the student editing dialog. It loads copies of the subjects, courses, students, classes and
 * teachers, and hosts at most one pane of each kind on a scrollable area. Open panes are found by
 * type among the area's children instead of being held in fields, so a pane counts as open exactly
 * while it is a child of Flaeche. Vorbereiten must succeed before the dialog runs, and the first
 * activation opens the remembered panes. Saving goes through DatensatzSpeichernFragen, which takes
 * the panes' fields into the current record, checks them, writes the record and reloads the
 * student copy.
 */
#include "courseapp/ui/students_window.h"

#include "courseapp/core/module_settings.h"
#include "courseapp/core/students_commands.h"
#include "courseapp/core/window_memory.h"
#include "courseapp/core/year_group_close.h"
#include "courseapp/core/year_group_globals.h"
#include "courseapp/ui/students_pane.h"
#include "courseapp/ui/students_personal_pane.h"
#include "courseapp/ui/students_subjects_pane.h"
#include "courseapp/ui/students_table_pane.h"
#include "coursedata/file_objects.h"
#include "coursedata/student_rail_helpers.h"
#include "foundation/core/dialogs.h"
#include "foundation/files/mem_ini.h"
#include "foundation/ui/flow_layout.h"
#include "foundation/ui/modal_exec.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/scroll_box_no_auto.h"
#include "foundation/ui/typed_fields.h"

#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

TFormSchueler::TFormSchueler(QWidget* parent) : TFormBasis<QDialog>(parent) {
    setObjectName(QStringLiteral("FormSchueler"));
    setWindowTitle(QStringLiteral("Schülerverwaltung"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    layout->setMenuBar(MainMenu1);

    auto* leiste = new QWidget(this);
    // Where the window is narrow the buttons go on in a second line.
    auto* knoepfe = new TUmbruchLayout(leiste);
    knoepfe->setContentsMargins(2, 2, 2, 2);
    SpeedButtonUebernehmen = TextWerkzeugknopf(leiste, QStringLiteral("SpeedButtonUebernehmen"),
                                               QStringLiteral("Übernehmen"), QStringLiteral("Übernehmen"));
    SpeedButtonAbbrechen = TextWerkzeugknopf(leiste, QStringLiteral("SpeedButtonAbbrechen"),
                                             QStringLiteral("Bearbeiten abbrechen"), QStringLiteral("Abbrechen"));
    SpeedButtonNeu = TextWerkzeugknopf(leiste, QStringLiteral("SpeedButtonNeu"),
                                       QStringLiteral("Neuen Schüler anlegen"), QStringLiteral("Neu"));
    SpeedButtonLoeschen = TextWerkzeugknopf(leiste, QStringLiteral("SpeedButtonLoeschen"),
                                            QStringLiteral("Schüler löschen"), QStringLiteral("Löschen"));
    SpeedButtonEinstellungen = TextWerkzeugknopf(leiste, QStringLiteral("SpeedButtonEinstellungen"),
                                                 QStringLiteral("Einstellungen"), QStringLiteral("Einstellungen"));
    SpeedButtonSortieren = TextWerkzeugknopf(leiste, QStringLiteral("SpeedButtonSortieren"),
                                             QStringLiteral("Fächer sortieren"), QStringLiteral("Fächer sortieren"));
    SpeedButtonPers = TextWerkzeugknopf(leiste, QStringLiteral("SpeedButtonPers"),
                                        QStringLiteral("Fenster <Persönliche Daten>"), QStringLiteral("Pers. Daten"));
    SpeedButtonFach = TextWerkzeugknopf(leiste, QStringLiteral("SpeedButtonFach"), QStringLiteral("Fenster <Fachwahl>"),
                                        QStringLiteral("Fachwahl/Prüfungen"));
    for (QToolButton* k : {SpeedButtonUebernehmen, SpeedButtonAbbrechen, SpeedButtonNeu, SpeedButtonLoeschen,
                           SpeedButtonEinstellungen, SpeedButtonSortieren, SpeedButtonPers, SpeedButtonFach})
        knoepfe->addWidget(k);
    layout->addWidget(leiste);

    ScrollBoxBackground = new TScrollBoxNoAuto(this);
    ScrollBoxBackground->setObjectName(QStringLiteral("ScrollBoxBackground"));
    Flaeche = new QWidget;
    Flaeche->setObjectName(QStringLiteral("Flaeche"));
    ScrollBoxBackground->setWidget(Flaeche);
    // The scroll box does not size the area; FlaecheAnpassen makes it large enough for every pane.
    ScrollBoxBackground->setWidgetResizable(false);
    layout->addWidget(ScrollBoxBackground, 1);

    auto* status = new QStatusBar(this);
    status->setObjectName(QStringLiteral("StatusBar1"));
    for (int i = 0; i < 3; ++i) {
        auto* l = new QLabel(status);
        l->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        // Panel 0 shows the record number and panel 2 the current name; panel 2 takes the spare
        // width.
        status->addWidget(l, i == 2 ? 1 : 0);
        StatusPanels.append(l);
    }
    StatusPanels[0]->setMinimumWidth(150);
    StatusPanels[1]->setMinimumWidth(100);
    layout->addWidget(status);

    MenueBauen();
    // Accept and cancel stay off until a pane starts editing.
    SpeedButtonUebernehmen->setEnabled(false);
    SpeedButtonAbbrechen->setEnabled(false);
    connect(SpeedButtonUebernehmen, &QToolButton::clicked, this, &TFormSchueler::Uebernehmen);
    connect(SpeedButtonAbbrechen, &QToolButton::clicked, this, &TFormSchueler::BearbeitenAbbrechen);
    connect(SpeedButtonNeu, &QToolButton::clicked, this, &TFormSchueler::NeuerSchueler);
    connect(SpeedButtonLoeschen, &QToolButton::clicked, this, &TFormSchueler::AktuellenLoeschen);
    connect(SpeedButtonEinstellungen, &QToolButton::clicked, this, &TFormSchueler::Einstellungen);
    connect(SpeedButtonSortieren, &QToolButton::clicked, this, &TFormSchueler::FaecherSortierenAktuell);
    // Refreshing right after opening fills a newly made pane with the current student.
    connect(SpeedButtonPers, &QToolButton::clicked, this, [this] {
        FensterPersoenlichOeffnen();
        SchuelerAnzeigeAktualisieren(false);
    });
    connect(SpeedButtonFach, &QToolButton::clicked, this, [this] {
        FensterFachwahlOeffnen();
        SchuelerAnzeigeAktualisieren(false);
    });

    FormularEinrichten(677, 1016, 400, 600);
}

TFormSchueler::~TFormSchueler() {
    // The panes first, from the last child to the first, while the copies live.
    const QObjectList kinder = Flaeche->children();
    // Walks a copy of the child list taken before any delete, because deleting a pane removes it
    // from the live list.
    for (qsizetype i = kinder.size() - 1; i >= 0; --i)
        if (auto* w = qobject_cast<TSchuelerFensterteil*>(kinder[i]))
            delete w;
}

// Student records count from 1. Outside 1 to AnzSchueler there is no current record, for example
// AktSchueler 0 when there are no students.
tRecSeSchueler* TFormSchueler::Aktuell() {
    if (AktSchueler < 1 || AktSchueler > Schueler.AnzSchueler)
        return nullptr;
    return &(*Schueler.Schueler)[AktSchueler];
}

bool TFormSchueler::Vorbereiten() {
    EinstellungenLesen();
    FaecherDatei->InClassKopieren(Faecher);
    // With no subjects the dialog never runs: false makes SchuelerverwaltungAufrufen return.
    if (Faecher.AnzFaecher == 0) {
        MessageDlg(QStringLiteral("Es sind noch keine Fächer eingegeben worden.\n\rBitte erst Fachdatei bearbeiten."),
                   MessageKind::Error, mbOK);
        return false;
    }
    FachReihenfolgeLesen(FachReihenfolge, Faecher);
    KurseDatei->InClassKopieren(Kurse);
    SchuelerDatei->InClassKopieren(Schueler);
    KlassenDatei->InClassKopieren(Klassen);
    LehrerDatei->InClassKopieren(Lehrer);
    AktSchueler = SchuelerFensterMerkenLesen().SchuelerNr;
    // The remembered number is kept only while that student exists: a remembered 12 with 8
    // students gives 1.
    if (Schueler.AnzSchueler == 0)
        AktSchueler = 0;
    else if (AktSchueler < 1 || AktSchueler > Schueler.AnzSchueler)
        AktSchueler = 1;
    StatusPanels[2]->clear();
    return true;
}

void TFormSchueler::EinstellungenSchreiben() {
    // The remembered pane flags are whether each pane is open at this moment.
    SchuelerFensterMerkenSchreiben(
        {AktSchueler, FensterPersoenlich() != nullptr, FensterFachwahl() != nullptr, FensterTabelle() != nullptr});
}

bool TFormSchueler::event(QEvent* e) {
    // The base handler runs first; ErsteAktivierung runs on the first activation only, when the
    // dialog is already on screen.
    const bool r = TFormBasis<QDialog>::event(e);
    if (e->type() == QEvent::WindowActivate && !m_aktiviert) {
        m_aktiviert = true;
        ErsteAktivierung();
    }
    return r;
}

void TFormSchueler::ErsteAktivierung() {
    const TSchuelerFensterMerken merken = SchuelerFensterMerkenLesen();
    const bool pers = merken.Persoenlich;
    const bool fach = merken.Fachwahl;
    // The table is always opened, whatever was remembered.
    FensterTabelleOeffnen();
    // Without students the remembered panes wait for the first one.
    m_persoenlichAusstehend = pers && Schueler.AnzSchueler == 0;
    m_fachwahlAusstehend = fach && Schueler.AnzSchueler == 0;
    if (pers && Schueler.AnzSchueler > 0)
        FensterPersoenlichOeffnen();
    if (fach && Schueler.AnzSchueler > 0)
        FensterFachwahlOeffnen();
    SchuelerAnzeigeAktualisieren(false);
    // Clicking the table's selected row makes its student current; the refresh just before has
    // moved that row to the current student when the names matched.
    if (AktSchueler > 0 && FensterTabelle())
        FensterTabelle()->GridSchuelerClick();
    // With no students the dialog starts straight away with a new one.
    if (Schueler.AnzSchueler == 0)
        NeuerSchueler();
}

// ---- panes

template <class T> T* TFormSchueler::Oeffnen(const QString&) {
    // An open pane of this kind is brought forward instead of a second one being made.
    for (QObject* o : Flaeche->children())
        if (auto* p = qobject_cast<T*>(o)) {
            p->Hervorholen();
            return p;
        }
    auto* p = new T(this, Flaeche);
    Einpassen(p);
    // A pane dragged or sized beyond the area grows it.
    connect(p, &TFormKindfenster::GeometrieGeaendert, this, &TFormSchueler::FlaecheAnpassen);
    p->show();
    p->raise();
    return p;
}

void TFormSchueler::Einpassen(QWidget* aFenster) {
    // The client area holds at least the designed places of the open panes, which lie
    // side by side, each as large as its contents need: on a small screen the box
    // scrolls to them, no pane moves over another.
    QSize client = ScrollBoxBackground->viewport()->size();
    for (QObject* o : Flaeche->children())
        if (auto* p = qobject_cast<TSchuelerFensterteil*>(o)) {
            tFormInitialWerte w;
            p->VorgabePosition(0, w);
            const QSize noetig = QSize(w.VorBreite, w.VorHoehe).expandedTo(p->minimumSizeHint());
            client = client.expandedTo(QSize(w.VorLinks + noetig.width(), w.VorOben + noetig.height()));
        }
    int links = aFenster->x();
    int oben = aFenster->y();
    // The pane moves left or up just far enough to end inside the client area, but never past 0.
    // For example, with a client width of 800, a pane at x 500 that is 458 wide moves to x 342.
    if (links + aFenster->width() > client.width())
        links = client.width() - aFenster->width();
    if (oben + aFenster->height() > client.height())
        oben = client.height() - aFenster->height();
    aFenster->move(qMax(0, links), qMax(0, oben));
    FlaecheAnpassen();
}

void TFormSchueler::FlaecheAnpassen() {
    // The client area grows to hold every pane, so the box can scroll to them.
    const QSize client = ScrollBoxBackground->viewport()->size();
    QRect alle;
    for (QObject* o : Flaeche->children())
        if (auto* w = qobject_cast<QWidget*>(o))
            alle |= w->geometry();
    // QRect::right() is the last pixel column, hence the +1. A pane at x 300 that is 458 wide
    // needs a width of 758, unless the viewport is wider.
    Flaeche->resize(qMax(alle.right() + 1, client.width()), qMax(alle.bottom() + 1, client.height()));
}

void TFormSchueler::FensterTabelleOeffnen() {
    Oeffnen<TFormFensterTabelle>(QStringLiteral("FormFensterTabelle"));
}

void TFormSchueler::FensterPersoenlichOeffnen() {
    Oeffnen<TFormFensterPersoenlich>(QStringLiteral("FormFensterPersoenlich"));
}

void TFormSchueler::FensterFachwahlOeffnen() {
    Oeffnen<TFormFensterFachwahl>(QStringLiteral("FormFensterFachwahl"));
}

namespace {
// First child of type T, or nullptr when no such pane is open.
template <class T> T* Kind(QWidget* flaeche) {
    for (QObject* o : flaeche->children())
        if (auto* p = qobject_cast<T*>(o))
            return p;
    return nullptr;
}
} // namespace

TFormFensterTabelle* TFormSchueler::FensterTabelle() const {
    return Kind<TFormFensterTabelle>(Flaeche);
}

TFormFensterPersoenlich* TFormSchueler::FensterPersoenlich() const {
    return Kind<TFormFensterPersoenlich>(Flaeche);
}

TFormFensterFachwahl* TFormSchueler::FensterFachwahl() const {
    return Kind<TFormFensterFachwahl>(Flaeche);
}

void TFormSchueler::FensterteilSchliessen(QWidget* aFenster) {
    auto* p = qobject_cast<TSchuelerFensterteil*>(aFenster);
    if (!p)
        return;
    // The table pane is never closed, only minimised.
    if (p == FensterTabelle()) {
        p->Minimieren();
        return;
    }
    // While editing, a cancelled question or a failed check keeps the pane open.
    if (m_bearbeitung && !DatensatzSpeichernFragen(true))
        return;
    // Out of the box at once, so it no longer counts as open; freed later, as the
    // close box that got here belongs to it.
    p->hide();
    p->setParent(nullptr);
    p->deleteLater();
    BearbeitungBeenden();
}

// ---- edit state, refresh, save protocol

void TFormSchueler::BearbeitungBeginnen(QWidget* aFenster) {
    // Only a pane as sender disables every other child of the area, so no other pane can be used
    // until the edit is accepted or cancelled. Any other sender only turns the two buttons on.
    m_bearbeitung = true;
    SpeedButtonUebernehmen->setEnabled(true);
    SpeedButtonAbbrechen->setEnabled(true);
    if (!qobject_cast<TSchuelerFensterteil*>(aFenster))
        return;
    for (QObject* o : Flaeche->children())
        if (auto* w = qobject_cast<QWidget*>(o); w && w != aFenster)
            w->setEnabled(false);
}

// Re-enables every child of the area, undoing what BearbeitungBeginnen disabled.
void TFormSchueler::BearbeitungBeenden() {
    m_bearbeitung = false;
    SpeedButtonUebernehmen->setEnabled(false);
    SpeedButtonAbbrechen->setEnabled(false);
    for (QObject* o : Flaeche->children())
        if (auto* w = qobject_cast<QWidget*>(o))
            w->setEnabled(true);
}

// Ends with BearbeitungBeenden, so a caller that wants editing to go on must call
// BearbeitungBeginnen after this.
void TFormSchueler::SchuelerAnzeigeAktualisieren(bool aUebernehmen) {
    const int anz = Schueler.AnzSchueler;
    StatusPanels[0]->setText(QStringLiteral("Datensatz %1 von %2").arg(AktSchueler).arg(anz));
    StatusPanels[2]->setText(AktSchueler <= anz ? Schueler.Name(AktSchueler) : QString());
    // The personal fields go into the record first, so the table and the redraw already show them.
    if (aUebernehmen)
        if (auto* p = FensterPersoenlich())
            p->AnzeigeInSchueler(nullptr);
    if (auto* t = FensterTabelle()) {
        const tRecSeSchueler* s = Aktuell();
        t->GridAktualisieren(s ? s->sNachname : QString(), s ? s->sVorname : QString());
    }
    if (auto* p = FensterPersoenlich())
        p->Aktualisieren(true);
    if (auto* f = FensterFachwahl())
        f->Aktualisieren(true);
    BearbeitungBeenden();
}

// Reloads the students from the file into the copy, dropping every change that was not saved.
void TFormSchueler::KopieNeu() {
    SchuelerDatei->InClassKopieren(Schueler);
}

// Clamps the current number after the count shrank: 8 with 7 students left becomes 7, and with
// none left it becomes 0.
void TFormSchueler::NummerBegrenzen() {
    if (AktSchueler > Schueler.AnzSchueler)
        AktSchueler = Schueler.AnzSchueler;
}

bool TFormSchueler::DatensatzSpeichernFragen(bool aFragen) {
    // Without an edit in progress, nothing is asked and true is returned. Without aFragen the
    // answer counts as Yes. Any answer other than Yes or No keeps the edit going and returns
    // false.
    if (!m_bearbeitung)
        return true;
    const int antwort = aFragen ? FensterAenderungenFrage(QStringLiteral("Datensatz speichern?")) : mrYes;
    if (antwort != mrYes && antwort != mrNo)
        return false;
    // A value the record cannot keep is named before anything is written.
    if (antwort == mrYes && !EingabenPruefen(Flaeche))
        return false;
    // The fields go into the record on No as well; KopieNeu below reloads the file and drops them
    // again.
    if (auto* p = FensterPersoenlich())
        p->AnzeigeInSchueler(nullptr);
    if (auto* f = FensterFachwahl())
        f->AnzeigeInSchueler();
    if (antwort == mrYes) {
        // A refused Fachwahl check returns false before anything is written, and the edit state
        // stays on.
        if (auto* f = FensterFachwahl(); f && !f->PruefenVorSpeichern())
            return false;
        if (const tRecSeSchueler* s = Aktuell())
            SchuelerSpeichern(*s);
    }
    // The copy is reloaded after Yes and No alike; then every pane is redrawn and editing ends.
    KopieNeu();
    SchuelerAnzeigeAktualisieren(false);
    return true;
}

bool TFormSchueler::SchliessenErlaubt() {
    if (m_bearbeitung && !DatensatzSpeichernFragen(true))
        return false;
    // Both scroll bars go back to 0 before the dialog is allowed to close.
    ScrollBoxBackground->horizontalScrollBar()->setValue(0);
    ScrollBoxBackground->verticalScrollBar()->setValue(0);
    return true;
}

void SchuelerverwaltungAufrufen() {
    TFormSchueler fenster;
    if (!fenster.Vorbereiten())
        return;
    FensterAusfuehren(fenster);
    // Runs after the dialog has closed but before it is destroyed, while its panes are still
    // children of the area and so still count as open.
    fenster.EinstellungenSchreiben();
}
