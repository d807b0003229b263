// The students window's menu and the commands that act on the current student or
// on a chosen set of students.
#include "courseapp/ui/students_window.h"

#include "courseapp/core/import_services.h"
#include "courseapp/core/manual.h"
#include "courseapp/core/module_settings.h"
#include "courseapp/core/print_list_services.h"
#include "courseapp/core/students_commands.h"
#include "courseapp/core/students_rules.h"
#include "courseapp/core/subjects_save.h"
#include "courseapp/core/year_group_globals.h"
#include "courseapp/ui/settings_dialog.h"
#include "courseapp/ui/student_key_dialog.h"
#include "courseapp/ui/students_personal_pane.h"
#include "courseapp/ui/students_subjects_pane.h"
#include "courseapp/ui/students_table_pane.h"
#include "coursedata/file_objects.h"
#include "coursedata/student_rail_helpers.h"
#include "foundation/core/dialogs.h"
#include "foundation/core/wait_cursor.h"
#include "foundation/files/paths.h"
#include "foundation/text/string_list.h"
#include "foundation/ui/choice_dialogs.h"
#include "foundation/ui/named_widgets.h"

#include <QAction>
#include <QHash>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>

#include <functional>
#include <utility>

namespace {

// The students' help context in the manual.
constexpr int HilfeSchueler = 0;

// Shows a warning box with OK and Cancel and returns true only for OK; the mass commands use it as
// their last confirmation before they change any student.
bool Aktion(const QString& text) {
    return MessageDlg(text, MessageKind::Warning, mbOKCancel) == mrOk;
}

} // namespace

// Each command gets a menu action wired to a member call, most of them created with an object name
// through MenueEintrag. The import entries are enabled only when their hook is set, and the print
// entries only when DrucklisteAufrufenVorhanden reports a print list. Everything else is always
// enabled, and each command checks its own preconditions.
void TFormSchueler::MenueBauen() {
    // The window is passed as the connection context, so every connection ends when the window is
    // destroyed.
    auto verbinden = [this](QAction* a, std::function<void()> f) { connect(a, &QAction::triggered, this, f); };
    QMenu* datei = MainMenu1->addMenu(QStringLiteral("&Datei"));
    verbinden(MenueEintrag(datei, "MenuBeenden", QStringLiteral("&Beenden")), [this] { close(); });

    QMenu* b = MainMenu1->addMenu(QStringLiteral("&Bearbeiten"));
    verbinden(MenueEintrag(b, "MenuNeu", QStringLiteral("&Neuen Schüler anlegen")), [this] { NeuerSchueler(); });
    verbinden(MenueEintrag(b, "MenuSchluessel", QStringLiteral("Schülerschlüssel &ändern")),
              [this] { SchluesselAendern(); });
    verbinden(MenueEintrag(b, "MenuLoeschen", QStringLiteral("Aktuellen Schüler &löschen")),
              [this] { AktuellenLoeschen(); });
    verbinden(MenueEintrag(b, "MenuLoeschenAuswahl", QStringLiteral("Schüler löschen (&Auswahl)")),
              [this] { AuswahlLoeschen(); });
    b->addSeparator();
    QMenu* sortieren = b->addMenu(QStringLiteral("Fächer &sortieren"));
    verbinden(MenueEintrag(sortieren, "MenuSortierenAktuell", QStringLiteral("A&ktueller Schüler")),
              [this] { FaecherSortierenAktuell(); });
    verbinden(MenueEintrag(sortieren, "MenuSortierenAlle", QStringLiteral("A&lle Schüler")),
              [this] { FaecherSortierenAlle(); });
    QMenu* loeschen = b->addMenu(QStringLiteral("Fächer &löschen"));
    // The menu passes these numbers to FachwahlLoeschen unchanged: 3 for all subjects, 1 for core
    // subjects, 2 for profile and elective subjects.
    verbinden(MenueEintrag(loeschen, "MenuFaecherAlle", QStringLiteral("&Alle Fächer")),
              [this] { FaecherLoeschen(3); });
    verbinden(MenueEintrag(loeschen, "MenuFaecherKern", QStringLiteral("&Kernfächer")), [this] { FaecherLoeschen(1); });
    verbinden(MenueEintrag(loeschen, "MenuFaecherProfil", QStringLiteral("&Profil-/Wahlfächer")),
              [this] { FaecherLoeschen(2); });
    verbinden(MenueEintrag(b, "MenuTauschen", QStringLiteral("Fächer - Positionen &tauschen")),
              [this] { FachPositionenTauschen(); });
    b->addSeparator();
    verbinden(MenueEintrag(b, "MenuKlasseEintragen", QStringLiteral("Klasse eintragen - Schülerauswahl...")),
              [this] { KlasseEintragen(); });
    verbinden(MenueEintrag(b, "MenuPrFach1", QStringLiteral("Mdl. Prüfungsfach 1 eintragen - Schülerauswahl...")),
              [this] { PrFachEintragen(1); });
    verbinden(MenueEintrag(b, "MenuPrFach2", QStringLiteral("Mdl. Prüfungsfach 2 eintragen - Schülerauswahl...")),
              [this] { PrFachEintragen(2); });
    QMenu* alsPr = b->addMenu(QStringLiteral("Fach als mdl. Prüfungsfach eintragen - Schülerauswahl..."));
    // n is captured by value, so each of the five entries passes its own position; for example,
    // "Fach 3" calls FachAlsPrFachEintragen(3).
    for (int n = 1; n <= 5; ++n) {
        QAction* a = alsPr->addAction(QStringLiteral("Fach %1").arg(n));
        a->setObjectName(QStringLiteral("MenuFachAlsPr%1").arg(n));
        verbinden(a, [this, n] { FachAlsPrFachEintragen(n); });
    }

    QMenu* einst = MainMenu1->addMenu(QStringLiteral("&Einstellungen"));
    verbinden(MenueEintrag(einst, "MenuAllgemein", QStringLiteral("&Allgemein")), [this] { Einstellungen(); });
    QMenu* extras = MainMenu1->addMenu(QStringLiteral("E&xtras"));
    verbinden(MenueEintrag(extras, "MenuFachsortierung", QStringLiteral("&Fachsortierung anpassen")),
              [this] { FachsortierungAnpassen(); });
    QMenu* import = MainMenu1->addMenu(QStringLiteral("&Import"));
    QAction* text = MenueEintrag(import, "MenuImportText", QStringLiteral("Import aus Textdatei"));
    // With the hook unset, the entry stays visible but greyed out, so ImportText can't be reached
    // from the menu.
    text->setEnabled(static_cast<bool>(TextdateiImportierenHook));
    verbinden(text, [this] { ImportText(); });
    QAction* fux = MenueEintrag(import, "MenuImportFuxmedia", QStringLiteral("Import aus Fuxmedia-Schülerverwaltung"));
    fux->setEnabled(static_cast<bool>(ImportFuxmediaAufrufenHook));
    verbinden(fux, [this] { ImportFuxmedia(); });
    QMenu* exp = MainMenu1->addMenu(QStringLiteral("Export"));
    verbinden(MenueEintrag(exp, "MenuExport", QStringLiteral("Export in Textdatei/Zwischenablage")),
              [this] { Exportieren(); });
    QMenu* drucken = MainMenu1->addMenu(QStringLiteral("D&rucken"));
    QAction* statistik = MenueEintrag(drucken, "MenuFachwahlstatistik", QStringLiteral("&Fachwahlstatistik"));
    QAction* uebersicht =
        MenueEintrag(drucken, "MenuUebersicht", QStringLiteral("&Übersicht aller Listen und Formulare"));
    // One check decides both print entries, because both go through DrucklisteAufrufen.
    for (QAction* a : {statistik, uebersicht})
        a->setEnabled(DrucklisteAufrufenVorhanden());
    verbinden(statistik, [this] { Drucken(QStringLiteral("Fachwahlstatistik")); });
    verbinden(uebersicht, [this] { Drucken(QString()); });
    QMenu* fenster = MainMenu1->addMenu(QStringLiteral("&Fenster"));
    // Opening a pane is followed by a refresh with false, so the pane shows the current student
    // without taking over what other panes hold.
    verbinden(MenueEintrag(fenster, "MenuFensterTabelle", QStringLiteral("&Tabelle")), [this] {
        FensterTabelleOeffnen();
        SchuelerAnzeigeAktualisieren(false);
    });
    verbinden(MenueEintrag(fenster, "MenuFensterPersoenlich", QStringLiteral("&Persönliche Daten")), [this] {
        FensterPersoenlichOeffnen();
        SchuelerAnzeigeAktualisieren(false);
    });
    verbinden(MenueEintrag(fenster, "MenuFensterFachwahl", QStringLiteral("&Fachwahl")), [this] {
        FensterFachwahlOeffnen();
        SchuelerAnzeigeAktualisieren(false);
    });
    // Help is a plain action on the menu bar itself, not a submenu, and opens the students'
    // context in the manual.
    QAction* hilfe = MainMenu1->addAction(QStringLiteral("&?"));
    hilfe->setObjectName(QStringLiteral("MenuHilfe"));
    verbinden(hilfe, [] { HilfeKontextZeigen(HilfeSchueler); });
}

// Saves without a question (aFragen false); the result is not needed because nothing follows.
void TFormSchueler::Uebernehmen() {
    DatensatzSpeichernFragen(false);
}

// Does nothing outside an edit. On Yes, KopieNeu renews the copies the panes read from, so their
// unsaved changes are dropped, and the refresh then shows the renewed record.
void TFormSchueler::BearbeitenAbbrechen() {
    if (!m_bearbeitung)
        return;
    if (MessageDlg(QStringLiteral("Änderungen verwerfen?"), MessageKind::Confirmation, mbYesNo) != mrYes)
        return;
    KopieNeu();
    SchuelerAnzeigeAktualisieren(false);
}

// The save protocol runs first, so a pending edit is saved or dropped before a student is added;
// cancelling the key dialog changes nothing. SchuelerAnlegen returns the new name, and the student
// is found by that name in the renewed copy. std::exchange clears each pending flag and returns
// its old value, so a pane waiting for the first student opens exactly once, and only when there
// is now at least one student.
void TFormSchueler::NeuerSchueler() {
    if (!DatensatzSpeichernFragen(true))
        return;
    QString nachname;
    QString vorname;
    QString geburt;
    if (!SchuelerSchluesselDialog(nachname, vorname, geburt))
        return;
    const QString name = SchuelerAnlegen(nachname, vorname, geburt);
    KopieNeu();
    AktSchueler = Schueler.IndexName(name);
    if (Schueler.AnzSchueler > 0) {
        if (std::exchange(m_persoenlichAusstehend, false))
            FensterPersoenlichOeffnen();
        if (std::exchange(m_fachwahlAusstehend, false))
            FensterFachwahlOeffnen();
    }
    SchuelerAnzeigeAktualisieren(false);
}

// The key dialog starts with the current surname, first name and birth date. After KopieNeu the
// student is looked up by the name SchuelerSchluesselSetzen returned; if IndexName gives 0,
// AktSchueler keeps its old number.
void TFormSchueler::SchluesselAendern() {
    if (!DatensatzSpeichernFragen(true))
        return;
    const tRecSeSchueler* s = Aktuell();
    if (!s)
        return;
    QString nachname = s->sNachname;
    QString vorname = s->sVorname;
    QString geburt = s->sGeburtsdatum.toString();
    if (!SchuelerSchluesselDialog(nachname, vorname, geburt))
        return;
    const QString name = SchuelerSchluesselSetzen(*s, nachname, vorname, geburt);
    KopieNeu();
    if (const int nr = Schueler.IndexName(name); nr > 0)
        AktSchueler = nr;
    SchuelerAnzeigeAktualisieren(false);
}

// The first check avoids the save question when there is no student. The record is fetched again
// after the save protocol, and the confirmation text is built from the copy and AktSchueler.
void TFormSchueler::AktuellenLoeschen() {
    if (!Aktuell() || !DatensatzSpeichernFragen(true))
        return;
    const tRecSeSchueler* s = Aktuell();
    if (!s)
        return;
    if (MessageDlg(SchuelerLoeschenFrage(Schueler, AktSchueler), MessageKind::Confirmation, mbYesNo) != mrYes)
        return;
    SchuelerLoeschen(*s);
    KopieNeu();
    NummerBegrenzen();
    SchuelerAnzeigeAktualisieren(false);
}

// Every student goes into the left list, either by name or by name and class, with duplicates
// accepted and the student's sId as the entry's object. The chosen entries are mapped back through
// their sIds, so two students with the same name are still told apart. Numbers come back 1-based,
// in the order of the right list.
QList<int> TFormSchueler::SchuelerAuswaehlen(bool aNameKlasse, bool aSortiert) {
    // Each entry carries its student, so students of equal names stay apart.
    TStringList links;
    TStringList rechts;
    for (TStringList* l : {&links, &rechts}) {
        l->SetDuplicates(TDuplicates::dupAccept);
        l->SetSorted(aSortiert);
    }
    for (int i = 1; i <= Schueler.AnzSchueler; ++i)
        links.AddObject(aNameKlasse ? Schueler.NameKlasse(i) : Schueler.Name(i), (*Schueler.Schueler)[i].sId);
    QList<int> gewaehlt;
    if (!AuswahlSortZeigen(links, rechts, QStringLiteral("Auswählen")))
        return gewaehlt;
    QHash<QString, int> nachId;
    // QHash::insert overwrites, so if two students share an sId, the higher number wins.
    for (int i = 1; i <= Schueler.AnzSchueler; ++i)
        nachId.insert((*Schueler.Schueler)[i].sId, i);
    for (int k = 0; k < rechts.Count(); ++k)
        if (const int nr = nachId.value(rechts.Objects(k).toString()); nr > 0)
            gewaehlt.append(nr);
    return gewaehlt;
}

// Needs a current student, so with no students nothing is asked. The wait cursor lives in its own
// block and ends before NachMassenbefehl refreshes the panes.
void TFormSchueler::AuswahlLoeschen() {
    if (!Aktuell() || !DatensatzSpeichernFragen(true))
        return;
    const QList<int> gewaehlt = SchuelerAuswaehlen(false, false);
    if (gewaehlt.isEmpty())
        return;
    {
        TemporaererMauszeiger sanduhr;
        SchuelerAuswahlLoeschen(Schueler, gewaehlt);
    }
    NachMassenbefehl();
}

// The common tail of the commands that change SchuelerDatei: renew the copies, run NummerBegrenzen
// on them, then refresh without taking over pane contents.
void TFormSchueler::NachMassenbefehl() {
    KopieNeu();
    NummerBegrenzen();
    SchuelerAnzeigeAktualisieren(false);
}

// Sorts the subjects of the current record by FachReihenfolge; KopieNeu afterwards lets the panes
// show the stored result.
void TFormSchueler::FaecherSortierenAktuell() {
    if (!DatensatzSpeichernFragen(true))
        return;
    const tRecSeSchueler* s = Aktuell();
    if (!s)
        return;
    SchuelerFaecherSortieren(*s, Faecher, FachReihenfolge);
    KopieNeu();
    SchuelerAnzeigeAktualisieren(false);
}

// The notice comes first, and || short-circuits, so Cancel returns before any save question is
// asked.
void TFormSchueler::FaecherSortierenAlle() {
    if (MessageDlg(QStringLiteral("Für alle Schüler werden die Fächer sortiert."), MessageKind::Information,
                   mbOKCancel) != mrOk ||
        !DatensatzSpeichernFragen(true))
        return;
    {
        TemporaererMauszeiger sanduhr;
        AlleFaecherSortieren(Schueler, Faecher, FachReihenfolge);
    }
    KopieNeu();
    SchuelerAnzeigeAktualisieren(false);
}

// Unlike the other commands, this one works in the copy without a save protocol. The refresh with
// true takes over the change, and BearbeitungBeginnen(this) puts the window in the edit state, so
// the deletion stays an unsaved edit until it is saved or cancelled.
void TFormSchueler::FaecherLoeschen(int aAuswahl) {
    tRecSeSchueler* s = Aktuell();
    if (!s)
        return;
    FachwahlLoeschen(*s, aAuswahl);
    SchuelerAnzeigeAktualisieren(true);
    BearbeitungBeginnen(this);
}

// Each prompt is turned into a position by TauschPosition; a result of 0 or less, or a cancelled
// prompt, stops the command. The second prompt suggests the next position; for example, p1 = 4
// offers "5". An empty question from PositionenTauschenFrage ends the command silently. After
// confirmation and the save protocol, the record is fetched again before the swap.
void TFormSchueler::FachPositionenTauschen() {
    if (!Aktuell())
        return;
    auto position = [](const QString& prompt, QString vorschlag, int& n) {
        if (!DialogFacility::instance().input(QStringLiteral("Positionen tauschen"), prompt, vorschlag))
            return false;
        n = TauschPosition(vorschlag);
        return n > 0;
    };
    int p1 = 0;
    int p2 = 0;
    if (!position(QStringLiteral("Position 1 (1-15):"), QStringLiteral("1"), p1) ||
        !position(QStringLiteral("Position 2 (1-15):"), QString::number(p1 + 1), p2))
        return;
    const QString frage = PositionenTauschenFrage(*Aktuell(), p1, p2);
    if (frage.isEmpty())
        return;
    if (MessageDlg(frage, MessageKind::Information, mbOKCancel) != mrOk || !DatensatzSpeichernFragen(true))
        return;
    const tRecSeSchueler* s = Aktuell();
    if (!s)
        return;
    PositionenTauschen(*s, p1, p2);
    KopieNeu();
    SchuelerAnzeigeAktualisieren(false);
}

// The class code is checked against the Klassen copy before any student is chosen, so an invalid
// code shows its error without opening the selection. The :: below selects the free function,
// because inside this member an unqualified KlasseEintragen would name the member itself.
void TFormSchueler::KlasseEintragen() {
    if (!DatensatzSpeichernFragen(true))
        return;
    QString klasse;
    if (!DialogFacility::instance().input(QStringLiteral("Klasse eintragen"), QStringLiteral("Kürzel"), klasse))
        return;
    if (const QString fehler = KlasseEintragenFehler(klasse, Klassen); !fehler.isEmpty()) {
        MessageDlg(fehler, MessageKind::Error, mbOK);
        return;
    }
    const QList<int> gewaehlt = SchuelerAuswaehlen(true, false);
    if (gewaehlt.isEmpty() || !Aktion(KlasseEintragenFrage(klasse)))
        return;
    {
        TemporaererMauszeiger sanduhr;
        ::KlasseEintragen(gewaehlt, klasse);
    }
    NachMassenbefehl();
    MessageDlg(SchuelerAktionAbgeschlossen(), MessageKind::Information, mbOK);
}

// The choice list starts with "[leer]" and then holds the short form of each subject
// 1..AnzFaecher. Choosing "[leer]" becomes an empty string, so exam subject n is cleared for the
// chosen students.
void TFormSchueler::PrFachEintragen(int n) {
    if (!DatensatzSpeichernFragen(true))
        return;
    const QString leer = QStringLiteral("[leer]");
    TStringList liste;
    liste.Add(leer);
    for (int i = 1; i <= Faecher.AnzFaecher; ++i)
        liste.Add(Faecher.Kurzform(i));
    QString fach;
    if (!ListenElementAuswaehlen(QStringLiteral("Fach auswählen"), 3, liste, fach))
        return;
    if (fach == leer)
        fach.clear();
    const QList<int> gewaehlt = SchuelerAuswaehlen(true, true);
    if (gewaehlt.isEmpty() || !Aktion(PrFachEintragenFrage(n, fach)))
        return;
    {
        TemporaererMauszeiger sanduhr;
        ::PrFachEintragen(gewaehlt, n, fach);
    }
    NachMassenbefehl();
    MessageDlg(SchuelerAktionAbgeschlossen(), MessageKind::Information, mbOK);
}

// n is the subject position 1..5 from the submenu; the free function receives the Schueler copy
// together with the chosen numbers.
void TFormSchueler::FachAlsPrFachEintragen(int n) {
    if (!DatensatzSpeichernFragen(true))
        return;
    const QList<int> gewaehlt = SchuelerAuswaehlen(true, true);
    if (gewaehlt.isEmpty() || !Aktion(FachAlsPrFachFrage(n)))
        return;
    {
        TemporaererMauszeiger sanduhr;
        ::FachAlsPrFachEintragen(Schueler, gewaehlt, n);
    }
    NachMassenbefehl();
    MessageDlg(SchuelerAktionAbgeschlossen(), MessageKind::Information, mbOK);
}

// After the dialog the settings are read again, and the refresh with true applies them to the
// panes.
void TFormSchueler::Einstellungen() {
    EinstellungenBearbeiten(0);
    EinstellungenLesen();
    SchuelerAnzeigeAktualisieren(true);
}

// Edits a copy of the order; Cancel leaves FachReihenfolge untouched. An accepted order is kept in
// the member and saved, and students' subjects change only by a later sort command.
void TFormSchueler::FachsortierungAnpassen() {
    TStringList liste;
    liste.AddStrings(FachReihenfolge);
    if (!ListeSortieren(liste, QStringLiteral("Fächer sortieren")))
        return;
    FachReihenfolge = liste.Texte();
    FachReihenfolgeSpeichern(FachReihenfolge);
}

// Only a successful import leads to NachImport.
void TFormSchueler::ImportText() {
    if (TextdateiImportieren(5, false))
        NachImport();
}

void TFormSchueler::ImportFuxmedia() {
    if (ImportFuxmediaAufrufen())
        NachImport();
}

// A finished import: the window shows the new students, then closes.
void TFormSchueler::NachImport() {
    // The table is read into its array before KopieNeu, so the renewed copies follow the imported
    // data.
    SchuelerDatei->TableIntoArray();
    KopieNeu();
    NummerBegrenzen();
    SchuelerAnzeigeAktualisieren(true);
    MessageDlg(QStringLiteral("Schülerdatei muss neu geöffnet werden."), MessageKind::Information, mbOK);
    close();
}

// Writes SchuelerDatei's table to PfadTempSe under the name SeSchueler.dat, without a save
// protocol first.
void TFormSchueler::Exportieren() {
    SchuelerDatei->ExportTabelle(PfadTempSe, QStringLiteral("SeSchueler.dat"));
}

// An empty list name opens the overview of all lists and forms; any other name opens that list,
// after the save protocol.
void TFormSchueler::Drucken(const QString& aListe) {
    if (!DatensatzSpeichernFragen(true))
        return;
    DrucklisteAufrufen(aListe);
}
