/*
 * Builds the planning window's menu bar and tool bar and carries out their commands. Each menu
 * item and tool button is a QAction with an object name and a lambda that calls a member command
 * or a free planning function. Commands that report a change go through Nach, which then refreshes
 * every planning window. BeschriftungenSetzen runs after MenuAufbauen, because it finds the items
 * by their object names and relabels or hides them per federal state. Commands that need the plan
 * grid check FormPpFensterPlan first and do nothing while it is null.
 */
#include "courseapp/core/print_list_services.h"
#include "exams/bar_edits.h"
#include "exams/board_terms.h"
#include "exams/exam_settings.h"
#include "exams/plan_changes.h"
#include "exams/plan_exports.h"
#include "exams/plan_loading.h"
#include "exams/planning_entry.h"
#include "exams/planning_memory.h"
#include "exams/ui/exam_info_window.h"
#include "exams/ui/exam_settings_dialog.h"
#include "exams/ui/plan_grid_window.h"
#include "exams/ui/planning_window.h"
#include "foundation/core/dialogs.h"
#include "foundation/ui/about_box.h"
#include "foundation/ui/action_seam.h"
#include "foundation/ui/grid_rj.h"
#include "foundation/ui/scroll_box_no_auto.h"
#include "foundation/view/grid_helpers.h"

#include <QMenuBar>
#include <QScrollBar>
#include <QToolBar>

#include <utility>

namespace {

// The print items and the catalogue names they print.
const std::pair<const char*, const char*> PpDruckListen[] = {
    {"Prüfungsplan Gesamtübersicht", "Prüfungsplan Gesamtübersicht (mündliche Prüfung)"},
    {"Prüfungsplan Variante 1", "Prüfungsplan Variante 1 (mündliche Prüfung)"},
    {"Prüfungsplan Variante 2", "Prüfungsplan Variante 2 (mündliche Prüfung)"},
    {"Prüfungsplan Schülerliste Variante 1", "Prüfungsplan Schülerliste Variante 1 (mündliche Prüfung)"},
    {"Prüfungsplan Schülerliste Variante 2", "Prüfungsplan Schülerliste Variante 2 (mündliche Prüfung)"},
    {"Prüfungsplan Lehrerliste Variante 1", "Prüfungsplan Lehrerliste Variante 1 (mündliche Prüfung)"},
    {"Prüfungsplan Lehrerliste Variante 2", "Prüfungsplan Lehrerliste Variante 2 (mündliche Prüfung)"},
    {"Prüfungsplan Aufsichten", "Prüfungsplan Aufsichten (mündliche Prüfung)"},
    {"Prüfungskommissionen", "Fachprüfungskommissionen (mündliche Prüfung)"},
    {"Prüfungsplan Kollisionsmatrix (nach Fächern)", "Prüfungsplan Kollisionsmatrix (nach Fächern)"},
    {"Prüfungsplan Kollisionsmatrix (nach Kursen)", "Prüfungsplan Kollisionsmatrix (nach Klassen und Fächern)"},
};

// Only the state codes 13 and 16 get the two collision-matrix print items; BeschriftungenSetzen
// uses the same pair to choose the board caption.
bool MitKollisionsmatrix(int aBundesland) {
    return aBundesland == 13 || aBundesland == 16;
}

} // namespace

// Shared builder of the menu items. The window is the connection's context, so the command is
// disconnected once the window is destroyed. The returned action lets a caller adjust it further.
QAction* TFormPruefungplanung::Eintrag(QMenu* aMenu, const QString& aName, const QString& aText,
                                       std::function<void()> aBefehl) {
    QAction* a = aMenu->addAction(aText);
    a->setObjectName(aName);
    connect(a, &QAction::triggered, this, std::move(aBefehl));
    return a;
}

// Commands that return whether they changed the plan pass that result here, so a cancelled or
// empty command does not refresh anything.
void TFormPruefungplanung::Nach(bool aGeaendert) {
    if (aGeaendert)
        PlanungsfensterAktualisieren();
}

// Each object name must stay unique, because Aktion and BeschriftungenSetzen look items up by
// name.
void TFormPruefungplanung::MenuAufbauen() {
    // akt reads Planung->AktLeiste when an item is triggered, not when the menu is built, so every
    // command acts on the bar that is current at that moment.
    const auto akt = [] { return Planung->AktLeiste; };

    QMenu* datei = MainMenu1->addMenu(QStringLiteral("&Datei"));
    Eintrag(datei, QStringLiteral("MenuBeenden"), QStringLiteral("&Beenden"), [this] { reject(); });

    QMenu* bearbeiten = MainMenu1->addMenu(QStringLiteral("&Bearbeiten"));
    Eintrag(bearbeiten, QStringLiteral("MenuFpaAnlegen"),
            QStringLiteral("Fachprüfungsausschüsse für mehrere Fachlehrer anlegen"), [] {
                // This command refreshes the windows unconditionally; it does not go through Nach.
                FpaFuerFachlehrerAnlegen();
                PlanungsfensterAktualisieren();
            });

    QMenu* leiste = MainMenu1->addMenu(QStringLiteral("Prüfungs&leiste"));
    Eintrag(leiste, QStringLiteral("MenuNeueLeiste"), QStringLiteral("&Neue Prüfungsleiste"), [this] { NeueLeiste(); });
    Eintrag(leiste, QStringLiteral("MenuLeisteLoeschen"), QStringLiteral("aktuelle Prüfungsleiste &löschen"),
            [this] { LeisteLoeschen(); });
    Eintrag(leiste, QStringLiteral("MenuLeistenLeeren"), QStringLiteral("Prüfungsleisten - alle Prüfungen entfernen"),
            [this] { Nach(LeistenPruefungenEntfernen()); });
    leiste->addSeparator();
    Eintrag(leiste, QStringLiteral("MenuDatum"), QStringLiteral("&Datum eintragen"),
            [this, akt] { Nach(LeisteDatumEintragen(akt())); });
    Eintrag(leiste, QStringLiteral("MenuRaum"), QStringLiteral("&Raum eintragen"),
            [this, akt] { Nach(LeisteRaumEintragen(akt())); });
    Eintrag(leiste, QStringLiteral("MenuVRaum"), QStringLiteral("&Vorbereitungsraum eintragen"),
            [this, akt] { Nach(LeisteVRaumEintragen(akt())); });
    Eintrag(leiste, QStringLiteral("MenuDauerV"), QStringLiteral("Dauer Vorbereitung eintragen"),
            [this] { Nach(LeisteDauerVEintragen()); });
    Eintrag(leiste, QStringLiteral("MenuDauerP"), QStringLiteral("Dauer Prüfung eintragen"),
            [this] { Nach(LeisteDauerPEintragen()); });
    Eintrag(leiste, QStringLiteral("MenuDauerB"), QStringLiteral("Dauer Beratung eintragen"),
            [this] { Nach(LeisteDauerBEintragen()); });
    leiste->addSeparator();
    Eintrag(leiste, QStringLiteral("MenuZeitenVorbesetzen"), QStringLiteral("Prüfungszeiten vorbesetzen"),
            [this, akt] { Nach(PruefungszeitenVorbesetzen(akt())); });
    Eintrag(leiste, QStringLiteral("MenuZeitenUebernehmen"),
            QStringLiteral("Prüfungszeiten von anderer Leiste übernehmen"),
            [this, akt] { Nach(PruefungszeitenUebernehmen(akt())); });
    leiste->addSeparator();
    // The second argument of PruefungenAuswahlEntfernen selects what is removed: 0 for exams, 1
    // for examinees, 2 for boards, matching the three item texts.
    Eintrag(leiste, QStringLiteral("MenuPruefungenEntfernen"),
            QStringLiteral("Prüfungen von Leiste entfernen (Auswahl)"),
            [this, akt] { Nach(PruefungenAuswahlEntfernen(akt(), 0)); });
    Eintrag(leiste, QStringLiteral("MenuSchuelerEntfernen"), QStringLiteral("Schüler von Leiste entfernen (Auswahl)"),
            [this, akt] { Nach(PruefungenAuswahlEntfernen(akt(), 1)); });
    Eintrag(leiste, QStringLiteral("MenuKommissionenEntfernen"),
            QStringLiteral("Kommissionen von Leiste entfernen (Auswahl)"),
            [this, akt] { Nach(PruefungenAuswahlEntfernen(akt(), 2)); });

    QMenu* pruefung = MainMenu1->addMenu(QStringLiteral("&Prüfung"));
    Eintrag(pruefung, QStringLiteral("MenuBeginn"), QStringLiteral("&Beginn eintragen"),
            [this, akt] { Nach(BeginnEintragen(akt(), Planung->AktPruefung)); });
    // Factory for the three "ausplanen" commands. The plan window is checked each time the item
    // fires, because the window may not exist yet when the menu is built.
    const auto ausplanen = [this](TPlanAusplanen aArt) {
        return [this, aArt] {
            if (FormPpFensterPlan)
                FormPpFensterPlan->Ausplanen(aArt);
        };
    };
    Eintrag(pruefung, QStringLiteral("MenuPruefungAusplanen"), QStringLiteral("Aktuelle &Prüfung ausplanen"),
            ausplanen(TPlanAusplanen::Pruefung));
    Eintrag(pruefung, QStringLiteral("MenuSchuelerAusplanen"), QStringLiteral("Aktuellen Schüler ausplanen"),
            ausplanen(TPlanAusplanen::Schueler));
    Eintrag(pruefung, QStringLiteral("MenuKommissionAusplanen"), QStringLiteral("Aktuelle &Kommission ausplanen"),
            ausplanen(TPlanAusplanen::Kommission));

    QMenu* ansicht = MainMenu1->addMenu(QStringLiteral("&Ansicht"));
    // fenster and namen are indexed like Kinder. For example, the fourth item in the menu is i =
    // 4, the supervisions, and it calls KindHervorholen(4).
    const char* fenster[] = {"Fenster Plan", "Fenster Schüler", "Fenster Prüfungsinformation", "Fenster Kommissionen",
                             "Fenster &Aufsichten"};
    const char* namen[] = {"MenuFensterPlan", "MenuFensterSchueler", "MenuFensterPruefung", "MenuFensterKommissionen",
                           "MenuFensterAufsichten"};
    // Menu order: plan, examinees, boards, supervisions, information.
    for (int i : {0, 1, 3, 4, 2})
        Eintrag(ansicht, QString::fromLatin1(namen[i]), QString::fromUtf8(fenster[i]),
                [this, i] { KindHervorholen(i); });
    ansicht->addSeparator();
    Eintrag(ansicht, QStringLiteral("MenuStandardpositionen"),
            QStringLiteral("Alle Fenster auf Standardpositionen zurücksetzen"), [this] { StandardPositionen(); });

    // Einstellungen sits directly in the menu bar as an action, not as a menu, so it is created
    // without Eintrag.
    QAction* einstellungen = MainMenu1->addAction(QStringLiteral("&Einstellungen"));
    einstellungen->setObjectName(QStringLiteral("MenuEinstellungen"));
    connect(einstellungen, &QAction::triggered, this, [this] { Einstellungen(); });

    QMenu* export_ = MainMenu1->addMenu(QStringLiteral("E&xport"));
    Eintrag(export_, QStringLiteral("MenuAuslagern"), QStringLiteral("Prüfungsplan für Vertretungsplaner auslagern"),
            [] { PruefungsplanAuslagern(); });
    Eintrag(export_, QStringLiteral("MenuGridKopieren"),
            QStringLiteral("Inhalt des Fensters <Gesamtübersicht> in Zwischenablage kopieren (zur Weiterverarbeitung "
                           "in Excel etc.)"),
            [this] { GridKopieren(); });
    Eintrag(export_, QStringLiteral("MenuListeKopieren"),
            QStringLiteral("Gesamtprüfungsliste in Zwischenablage kopieren (zur Weiterverarbeitung in Excel etc.)"),
            [this] { ListeKopieren(); });

    QMenu* drucken = MainMenu1->addMenu(QStringLiteral("D&rucken"));
    // nr is incremented before use, so the items are named MenuDruck1 to MenuDruck11 in the order
    // of PpDruckListen. BeschriftungenSetzen depends on 9 being the boards list and on 10 and 11
    // being the two collision matrices.
    int nr = 0;
    for (const auto& [text, name] : PpDruckListen) {
        // The catalogue name is copied into the lambda as a QString, so each item prints its own
        // list.
        const QString liste = QString::fromUtf8(name);
        Eintrag(drucken, QStringLiteral("MenuDruck%1").arg(++nr), QString::fromUtf8(text),
                [this, liste] { Drucken(liste); });
    }
    // All print items are passed together to AktionenAnHookBinden with the result of
    // DrucklisteAufrufenVorhanden.
    AktionenAnHookBinden(this, drucken->actions(), DrucklisteAufrufenVorhanden());

    QMenu* hilfe = MainMenu1->addMenu(QStringLiteral("Hilfe"));
    // What the manual should open is not settled; the item does nothing.
    Eintrag(hilfe, QStringLiteral("MenuHandbuch"), QStringLiteral("&Handbuch aufrufen"), [] {});
    Eintrag(hilfe, QStringLiteral("MenuInfo"), QStringLiteral("&Info..."), [] { ModulInfoZeigen(8, 0); });

    // Works like Eintrag but for tool buttons, and returns nothing. ButtonBeenden and
    // ButtonEinstellungen call the same commands as the matching menu items.
    const auto knopf = [this](const QString& aName, const QString& aText, std::function<void()> aBefehl) {
        QAction* a = ToolBar1->addAction(aText);
        a->setObjectName(aName);
        connect(a, &QAction::triggered, this, std::move(aBefehl));
    };
    knopf(QStringLiteral("ButtonBeenden"), QStringLiteral("Beenden"), [this] { reject(); });
    knopf(QStringLiteral("ButtonSpeichern"), QStringLiteral("Speichern"), [this] { Speichern(); });
    knopf(QStringLiteral("ButtonEinstellungen"), QStringLiteral("Einstellungen"), [this] { Einstellungen(); });
    knopf(QStringLiteral("ButtonHandbuch"), QStringLiteral("Handbuch aufrufen"), [] {});
}

// Every name used here must exist, because the result of Aktion is used without a null check; the
// menus must therefore be built first.
void TFormPruefungplanung::BeschriftungenSetzen(int aBundesland) {
    Aktion(QStringLiteral("MenuKommissionenEntfernen"))
        ->setText(BegriffeKurz + QStringLiteral(" von Leiste entfernen (Auswahl)"));
    Aktion(QStringLiteral("MenuFensterKommissionen"))->setText(QStringLiteral("Fenster ") + BegriffeLang);
    // For states other than 13 and 16, the board item is renamed to "Ausschuss"; for those two
    // states the built-in "Kommission" text stays.
    if (aBundesland != 13 && aBundesland != 16)
        Aktion(QStringLiteral("MenuKommissionAusplanen"))->setText(QStringLiteral("Aktuellen Ausschuss ausplanen"));
    Aktion(QStringLiteral("MenuFpaAnlegen"))->setText(BegriffeLang + QStringLiteral(" für mehrere Fachlehrer anlegen"));
    // MenuDruck9 is the boards list, so its caption takes the long board term.
    Aktion(QStringLiteral("MenuDruck9"))->setText(BegriffeLang);
    Aktion(QStringLiteral("MenuDruck10"))->setVisible(MitKollisionsmatrix(aBundesland));
    Aktion(QStringLiteral("MenuDruck11"))->setVisible(MitKollisionsmatrix(aBundesland));
}

// Nothing is redrawn when no bar was appended. The plan grid's format is updated before the
// general refresh, so the refresh fills a grid that already has the new bar.
void TFormPruefungplanung::NeueLeiste() {
    if (!NeueLeisteAnhaengen())
        return;
    if (FormPpFensterPlan)
        FormPpFensterPlan->GridFormatAktualisieren();
    PlanungsfensterAktualisieren();
}

// Same order as NeueLeiste: stop when nothing was deleted, then update the grid format, then
// refresh all windows.
void TFormPruefungplanung::LeisteLoeschen() {
    if (!AktuelleLeisteLoeschen())
        return;
    if (FormPpFensterPlan)
        FormPpFensterPlan->GridFormatAktualisieren();
    PlanungsfensterAktualisieren();
}

// The plan is saved only when the user confirms with OK; Cancel saves nothing.
void TFormPruefungplanung::Speichern() {
    if (DialogFacility::instance().message(MessageKind::Information, QStringLiteral("Daten werden gespeichert."),
                                           mbOKCancel) == mrOk)
        PruefungsplanSpeichern();
}

// The plan is saved before DrucklisteAufrufen, so the printed list reflects the current changes.
// Cancelling the warning aborts both the save and the print.
void TFormPruefungplanung::Drucken(const QString& aKatalogName) {
    if (DialogFacility::instance().message(MessageKind::Warning, QStringLiteral("Änderungen werden gespeichert."),
                                           mbOKCancel) != mrOk)
        return;
    PruefungsplanSpeichern();
    DrucklisteAufrufen(aKatalogName);
}

// After the settings dialog, all setting parts are read back (PpTeilAlle), then the grid format
// and all windows are updated. This runs even when the dialog made no change.
void TFormPruefungplanung::Einstellungen() {
    PpEinstellungenBearbeiten();
    PpEinstellungenLesen(PpTeilAlle);
    if (FormPpFensterPlan)
        FormPpFensterPlan->GridFormatAktualisieren();
    PlanungsfensterAktualisieren();
}

void ZwischenablageInfoZeigen() {
    DialogFacility::instance().message(
        MessageKind::Information,
        QStringLiteral("Die Daten wurden in die Zwischenablage kopiert und stehen nun in anderen Programmen (z. B. "
                       "Excel) zur Verfügung.\r\n\r\nTipp: Vor dem Einlesen in andere Programme (z. B. Excel) sollten "
                       "Sie alle Zellen formatieren und als Kategorie \"Text\" vereinbaren."),
        mbOK);
}

// Copies every cell of the plan grid, by column and row count, through a callback that reads the
// cells. Without a plan window, nothing is copied and no message appears.
void TFormPruefungplanung::GridKopieren() {
    if (!FormPpFensterPlan)
        return;
    const TGridRj* g = FormPpFensterPlan->GridPlan;
    GridInZwischenablage(g->ColCount(), g->RowCount(), [g](int c, int r) { return g->Cells(c, r); });
    ZwischenablageInfoZeigen();
}

void TFormPruefungplanung::ListeKopieren() {
    GesamtpruefungslisteKopieren();
    ZwischenablageInfoZeigen();
}

// aIndex follows the order of Kinder, 0 to AnzKinder - 1; a child that does not exist is ignored.
void TFormPruefungplanung::KindHervorholen(int aIndex) {
    if (TFormPpKind* k = Kinder[aIndex])
        k->Hervorholen();
}

void TFormPruefungplanung::StandardPositionen() {
    // Both scroll bars are set to their start first, so that the reset positions apply to an
    // unscrolled area.
    ScrollBoxBackground->horizontalScrollBar()->setValue(0);
    ScrollBoxBackground->verticalScrollBar()->setValue(0);
    // Goes from the last child to the first. Each existing child is restored and placed at its
    // default position, then KinderEinpassen(true) fits all of them to the visible area.
    for (int i = AnzKinder - 1; i >= 0; --i) {
        if (TFormPpKind* k = Kinder[i]) {
            k->Wiederherstellen();
            k->PositionZuruecksetzen(0);
        }
    }
    KinderEinpassen(true);
}
