// The main window's menu and the connections of its controls.
#include "courseapp/ui/main_window.h"

#include "courseapp/core/exit_backups.h"
#include "courseapp/core/import_services.h"
#include "courseapp/core/module_settings.h"
#include "courseapp/core/year_group_globals.h"
#include "coursedata/auto_backups.h"
#include "coursedata/exam_settings_store.h"
#include "foundation/ui/action_seam.h"
#include "foundation/ui/display_style.h"
#include "foundation/ui/print_list_grid.h"
#include "foundation/view/display_settings.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// The tables of "Tabelleneditor" in menu order: item text and object-name suffix.
const char* const Tabellen[] = {"Fächer",
                                "Klassen",
                                "Kurse",
                                "Lehrer",
                                "Schüler",
                                "Blockung",
                                "Prüfungsplan Fachprüfungsausschüsse",
                                "Prüfungsplan Aufsichten",
                                "Prüfungsplan Prüfungen"};

// A tool button that runs a menu item and follows its enabled state.
void KnopfAnAktion(QToolButton* knopf, QAction* aktion) {
    // The button triggers the action. From then on, it follows every change of the action's
    // enabled state.
    QObject::connect(knopf, &QToolButton::clicked, aktion, &QAction::trigger);
    QObject::connect(aktion, &QAction::enabledChanged, knopf, &QWidget::setEnabled);
    // The current state is copied once, because enabledChanged fires only on later changes.
    knopf->setEnabled(aktion->isEnabled());
}

} // namespace

// The object name set here is the name that Aktion is given elsewhere. With a null aBefehl, the
// item is created without a connection.
QAction* THauptForm::Eintrag(QMenu* aMenu, const QString& aName, const QString& aText, void (THauptForm::*aBefehl)()) {
    QAction* a = aMenu->addAction(aText);
    a->setObjectName(aName);
    if (aBefehl)
        connect(a, &QAction::triggered, this, aBefehl);
    return a;
}

void THauptForm::MenuAufbauen() {
    // The object names given below are the names that AnsichtUmschalten, Verbinden and the hook
    // bindings pass to Aktion. Renaming an item here means renaming it there too.
    QMenuBar* leiste = menuBar();
    leiste->setObjectName(QStringLiteral("MainMenu1"));
    // Only separators that AnsichtUmschalten hides get a name through this helper. Those made with
    // plain addSeparator are always shown.
    const auto trenner = [](QMenu* m, const QString& name) { m->addSeparator()->setObjectName(name); };

    QMenu* datei = leiste->addMenu(QStringLiteral("&Datei"));
    Eintrag(datei, QStringLiteral("MenuSpeichern"), QStringLiteral("&Speichern"), &THauptForm::Speichern);
    Eintrag(datei, QStringLiteral("MenuSpeichernUnter"), QStringLiteral("Speichern &unter ..."),
            &THauptForm::SpeichernUnter);
    Eintrag(datei, QStringLiteral("MenuOeffnen"), QStringLiteral("&Öffnen"), &THauptForm::Oeffnen);
    datei->addSeparator();
    Eintrag(datei, QStringLiteral("MenuSicherungskopie"), QStringLiteral("Sicherungskopie"),
            &THauptForm::Sicherungskopie);
    Eintrag(datei, QStringLiteral("MenuSicherungskopieNeu"), QStringLiteral("Sicherungskopie (neues Passwort)"),
            &THauptForm::SicherungskopieNeuesPasswort);
    // These two items are created without a command here.
    Eintrag(datei, QStringLiteral("MenuWiederherstellen"), QStringLiteral("Wiederherstellen"), nullptr);
    Eintrag(datei, QStringLiteral("MenuPasswortAendern"), QStringLiteral("Passwort ändern"), nullptr);
    datei->addSeparator();
    Eintrag(datei, QStringLiteral("MenuNeuerJahrgang"), QStringLiteral("Neuer Jahrgang"), &THauptForm::NeuerJahrgang);
    datei->addSeparator();
    Eintrag(datei, QStringLiteral("MenuFaecher"), QStringLiteral("&Fächer"), &THauptForm::Faecher);
    Eintrag(datei, QStringLiteral("MenuLehrer"), QStringLiteral("&Lehrer"), &THauptForm::Lehrer);
    Eintrag(datei, QStringLiteral("MenuKlassen"), QStringLiteral("&Klassen"), &THauptForm::Klassen);
    // TrennerKlassen is hidden with the examination group, and TrennerKurse with the blocking
    // group.
    trenner(datei, QStringLiteral("TrennerKlassen"));
    Eintrag(datei, QStringLiteral("MenuSchueler"), QStringLiteral("&Schüler"), &THauptForm::Schueler);
    Eintrag(datei, QStringLiteral("MenuSchuelerStundenplan"), QStringLiteral("Schüler - Stundenplan"),
            &THauptForm::SchuelerStundenplan);
    trenner(datei, QStringLiteral("TrennerKurse"));
    Eintrag(datei, QStringLiteral("MenuKurse"), QStringLiteral("K&urse"), &THauptForm::Kurse);
    Eintrag(datei, QStringLiteral("MenuKurseBlocken"), QStringLiteral("Kurse blocken"), &THauptForm::KurseBlocken);
    datei->addSeparator();
    // The BLF items lead to the commands that pass 9. The three items after TrennerPruefungen lead
    // to those that pass 10.
    Eintrag(datei, QStringLiteral("MenuBlfSchriftlich"), QStringLiteral("Prüfungsfächer (BLF, schr.) zuteilen"),
            &THauptForm::BlfSchriftlich);
    Eintrag(datei, QStringLiteral("MenuBlfMuendlich"), QStringLiteral("Prüfungsfächer (BLF, mdl.) zuteilen"),
            &THauptForm::BlfMuendlich);
    Eintrag(datei, QStringLiteral("MenuBlfPlanung"), QStringLiteral("Prüfungsplanung (BLF)"), &THauptForm::BlfPlanung);
    trenner(datei, QStringLiteral("TrennerPruefungen"));
    Eintrag(datei, QStringLiteral("MenuSchriftlich"), QStringLiteral("Prüfungsfächer (schr.) zuteilen"),
            &THauptForm::SchriftlichZehn);
    Eintrag(datei, QStringLiteral("MenuMuendlich"), QStringLiteral("Prüfungsfächer (mdl.) zuteilen"),
            &THauptForm::MuendlichZehn);
    Eintrag(datei, QStringLiteral("MenuPlanung"), QStringLiteral("Prüfungsplanung"), &THauptForm::PlanungZehn);
    datei->addSeparator();
    Eintrag(datei, QStringLiteral("MenuBeenden"), QStringLiteral("&Beenden"), &THauptForm::Beenden);
    Eintrag(datei, QStringLiteral("MenuModulverwaltung"), QStringLiteral("Modulverwaltung öffnen"),
            &THauptForm::ModulverwaltungOeffnen);

    QMenu* einstellungen = leiste->addMenu(QStringLiteral("&Einstellungen"));
    const char* const seiten[] = {"&Jahrgang", "&Kursblockung", "&Prüfungsplanung", "&Farben", "&Sicherung"};
    // The pages get the object names MenuEinstellungen0 to MenuEinstellungen4. AnsichtUmschalten
    // ties number 1 to blocking and number 2 to the examination view.
    for (int seite = 0; seite < 5; ++seite) {
        QAction* a = einstellungen->addAction(QString::fromUtf8(seiten[seite]));
        a->setObjectName(QStringLiteral("MenuEinstellungen%1").arg(seite));
        // seite is captured by value, so each item opens its own page.
        connect(a, &QAction::triggered, this, [this, seite] { Einstellungen(seite); });
    }

    QMenu* statistik = leiste->addMenu(QStringLiteral("&Statistik"));
    Eintrag(statistik, QStringLiteral("MenuSchulportal"), QStringLiteral("Prüfungsauswertung (Schulportal)"),
            &THauptForm::Schulportal);

    QMenu* import = leiste->addMenu(QStringLiteral("&I&mport"));
    // The two import items for older versions have no command here.
    Eintrag(import, QStringLiteral("MenuImportV6"), QStringLiteral("Import aus Version 6"), nullptr);
    Eintrag(import, QStringLiteral("MenuImportV5"), QStringLiteral("Import aus Version 5"), nullptr);
    import->addSeparator();
    Eintrag(import, QStringLiteral("MenuImportText"), QStringLiteral("Import Schüler aus Textdatei (nach Klassen)"),
            &THauptForm::ImportTextdatei);
    Eintrag(import, QStringLiteral("MenuImportFuxmedia"), QStringLiteral("Import aus Fuxmedia-Schülerverwaltung"),
            &THauptForm::ImportFuxmedia);
    Eintrag(import, QStringLiteral("MenuImportSax"), QStringLiteral("Datenimport aus SaxSVS"), &THauptForm::ImportSax);
    Eintrag(import, QStringLiteral("MenuImportPln"), QStringLiteral("Import aus PLN"), &THauptForm::ImportPln);
    // art 1 builds the student item and art 2 the teacher item. Their names MenuImportPrimeline1
    // and MenuImportPrimeline2 are used by the hook binding below.
    for (int art = 1; art <= 2; ++art) {
        QAction* a = import->addAction(art == 1 ? QStringLiteral("Import Schüler aus PrimeLine (XML)")
                                                : QStringLiteral("Import Lehrer aus PrimeLine (XML)"));
        a->setObjectName(QStringLiteral("MenuImportPrimeline%1").arg(art));
        connect(a, &QAction::triggered, this, [this, art] { ImportPrimeline(art); });
    }

    QMenu* system = leiste->addMenu(QStringLiteral("S&ystem"));
    Eintrag(system, QStringLiteral("MenuDatenPruefen"), QStringLiteral("Daten &prüfen"), &THauptForm::DatenPruefen);
    Eintrag(system, QStringLiteral("MenuSysteminfo"), QStringLiteral("Systeminfo"), nullptr);
    system->addSeparator();
    // The numbers must match the order of the path array in OrdnerZeigen: installation, data,
    // temporary and backup folders.
    const std::pair<const char*, int> ordner[] = {{"Dateiexplorer öffnen (Installationsverzeichnis)", 0},
                                                  {"Dateiexplorer öffnen (Datenverzeichnis)", 1},
                                                  {"Dateiexplorer öffnen (lokales temporäres Arbeitsverzeichnis)", 2},
                                                  {"Dateiexplorer öffnen (automatische Datensicherungen)", 3}};
    for (const auto& [text, nr] : ordner) {
        QAction* a = system->addAction(QString::fromUtf8(text));
        a->setObjectName(QStringLiteral("MenuExplorer%1").arg(nr));
        // Before C++20 a structured binding cannot be captured directly, so the init-capture
        // copies nr into the lambda.
        connect(a, &QAction::triggered, this, [this, nr = nr] { OrdnerZeigen(nr); });
    }
    system->addSeparator();
    Eintrag(system, QStringLiteral("MenuAutoWiederherstellen"),
            QStringLiteral("Wiederherstellen einer automatischen Datensicherung"),
            &THauptForm::AutomatischeSicherungWiederherstellen);

    QMenu* extras = leiste->addMenu(QStringLiteral("E&xtras"));
    QMenu* tabellen = extras->addMenu(QStringLiteral("Tabelleneditor"));
    // t is the index into the table list of TabelleBearbeitenBefehl. Both lists have nine entries
    // in the same order.
    for (int t = 0; t < int(std::size(Tabellen)); ++t) {
        QAction* a = tabellen->addAction(QString::fromUtf8(Tabellen[t]));
        a->setObjectName(QStringLiteral("MenuTabelle%1").arg(t));
        connect(a, &QAction::triggered, this, [this, t] { TabelleBearbeitenBefehl(t); });
    }
    QMenu* texte = extras->addMenu(QStringLiteral("Texteditor"));
    // false builds the Config item and true the Auswahl item, matching the flag that
    // TextdateiBearbeitenBefehl expects.
    for (bool auswahl : {false, true}) {
        QAction* a = texte->addAction(auswahl ? QStringLiteral("Auswahl-Datei") : QStringLiteral("Config-Datei"));
        a->setObjectName(auswahl ? QStringLiteral("MenuTextAuswahl") : QStringLiteral("MenuTextConfig"));
        connect(a, &QAction::triggered, this, [this, auswahl] { TextdateiBearbeitenBefehl(auswahl); });
    }
    extras->addSeparator();
    // These backup, restore and anonymising items are created without a command here.
    Eintrag(extras, QStringLiteral("MenuExtrasSicherungskopie"), QStringLiteral("Sicherungskopie"), nullptr);
    Eintrag(extras, QStringLiteral("MenuExtrasWiederherstellen"), QStringLiteral("Wiederherstellen"), nullptr);
    Eintrag(extras, QStringLiteral("MenuExtrasSicherungskopieZip"), QStringLiteral("Sicherungskopie (Zip)"), nullptr);
    Eintrag(extras, QStringLiteral("MenuExtrasWiederherstellenZip"), QStringLiteral("Wiederherstellen (Zip)"), nullptr);
    extras->addSeparator();
    Eintrag(extras, QStringLiteral("MenuAnonymisieren"), QStringLiteral("Daten anonymisieren (Demodaten) ..."),
            nullptr);

    QMenu* hilfe = leiste->addMenu(QStringLiteral("&Hilfe"));
    Eintrag(hilfe, QStringLiteral("MenuHandbuch"), QStringLiteral("Handbuch"), &THauptForm::Handbuch);
    Eintrag(hilfe, QStringLiteral("MenuHomepage"), QStringLiteral("Taveno-Homepage"), &THauptForm::Homepage);
    Eintrag(hilfe, QStringLiteral("MenuInfo"), QStringLiteral("Info"), &THauptForm::Info);

    // Called once every item exists, so any lookup by name can find all of them.
    KopienBefehleVerbinden();
    // Commands that reach a hook of a higher layer.
    AktionenAnHookBinden(this, {Aktion(QStringLiteral("MenuBlfPlanung")), Aktion(QStringLiteral("MenuPlanung"))},
                         static_cast<bool>(PruefungsplanungAufrufenHook));
    AktionenAnHookBinden(this, {Aktion(QStringLiteral("MenuSchulportal"))},
                         static_cast<bool>(PruefungsauswertungStartenHook));
    AktionenAnHookBinden(this, {Aktion(QStringLiteral("MenuImportText"))}, static_cast<bool>(TextdateiImportierenHook));
    AktionenAnHookBinden(this, {Aktion(QStringLiteral("MenuImportSax"))}, static_cast<bool>(ImportSaxAufrufenHook));
    AktionenAnHookBinden(this, {Aktion(QStringLiteral("MenuImportPln"))}, static_cast<bool>(ImportPlnAufrufenHook));
    AktionenAnHookBinden(
        this, {Aktion(QStringLiteral("MenuImportPrimeline1")), Aktion(QStringLiteral("MenuImportPrimeline2"))},
        static_cast<bool>(ImportPrimelineXmlAufrufenHook));
    AktionenAnHookBinden(this, {Aktion(QStringLiteral("MenuModulverwaltung"))}, ModulverwaltungVorhanden());
}

void THauptForm::Verbinden() {
    // Needs the actions created by MenuAufbauen, since each button is bound to an action found by
    // name.
    KnopfAnAktion(SpeedButtonHome, Aktion(QStringLiteral("MenuModulverwaltung")));
    KnopfAnAktion(SpeedButtonOeffnen, Aktion(QStringLiteral("MenuOeffnen")));
    KnopfAnAktion(SpeedButtonSpeichern, Aktion(QStringLiteral("MenuSpeichern")));
    KnopfAnAktion(SpeedButtonSchulportal, Aktion(QStringLiteral("MenuSchulportal")));

    connect(VirtualStringTree1, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { BaumKlick(item); });
    connect(VirtualStringTree1, &QTreeWidget::itemEntered, this, [this](QTreeWidgetItem* item) { BaumUeber(item); });

    connect(CheckBoxAlleAnzeigen, &QCheckBox::clicked, this, [this](bool an) {
        // Each filter switch sets its flag in the grid first. DrucklistenFiltern then sorts and
        // refills the grid with that flag.
        GridDrucklisten->gdAlleAnzeigen = an;
        DrucklistenFiltern();
    });
    connect(CheckBoxOriginal, &QCheckBox::clicked, this, [this](bool an) {
        GridDrucklisten->gdOriginalbezeichnungen = an;
        DrucklistenFiltern();
    });
    connect(EditSuche, &QLineEdit::textChanged, this, [this](const QString& text) { SucheGeaendert(text); });
    connect(EditSucheLoeschen, &QAction::triggered, this, [this] {
        // clear() emits textChanged, so SucheGeaendert runs with empty text and hides this clear
        // action again.
        EditSuche->clear();
        EditSuche->setFocus();
    });
    // Only the coordinates reach DrucklistenMausDruck; the button and the modifiers are dropped.
    GridDrucklisten->OnMouseDown = [this](Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
        DrucklistenMausDruck(x, y);
    };

    // clicked fires only on user input, not on setChecked. That is why loading the remembered
    // states does not switch the view, and why NeuerJahrgang calls AnsichtUmschalten itself.
    connect(CheckBoxKursblockung, &QCheckBox::clicked, this, [this] { AnsichtUmschalten(); });
    connect(CheckBoxPruefungsplanung, &QCheckBox::clicked, this, [this] { AnsichtUmschalten(); });
    connect(MemoNotizen, &QPlainTextEdit::textChanged, this, [this] { NotizenGeaendert(); });
    // textActivated fires only on a user's choice, so setCurrentText in StilboxFuellen does not
    // apply the style again.
    connect(ComboBoxStyle, &QComboBox::textActivated, this, [this](const QString& stil) { StilGewaehlt(stil); });
    // Each timeout creates a timed backup for the current year group. The interval comes from
    // AutosicherungEinstellen.
    connect(Timer1, &QTimer::timeout, this,
            [] { ZeitsicherungAnlegen(JahrgangKontext(), JahrgangEinstellungen.AutoSicher); });
    connect(TimerUpdateLesen, &QTimer::timeout, this, [this] { TimerUpdateLesenTimer(); });
}

void THauptForm::StilboxFuellen() {
    // The three styles the users know best first, then the others sorted.
    const QStringList alle = StilNamen();
    // The three leading names are kept even if StilNamen does not return them.
    QStringList vorn = {StandardStilName, QStringLiteral("Tablet Dark"), QStringLiteral("Windows")};
    QStringList rest;
    // Names from StilNamen that are not already in front go to the rest, case-insensitively
    // sorted. For example, {"Windows", "b", "A"} gives the front three followed by "A", "b".
    for (const QString& name : alle) {
        if (!vorn.contains(name))
            rest.append(name);
    }
    rest.sort(Qt::CaseInsensitive);
    ComboBoxStyle->clear();
    ComboBoxStyle->addItems(vorn + rest);
    // The active style is selected in the refilled box.
    ComboBoxStyle->setCurrentText(AktiverStilName());
}
