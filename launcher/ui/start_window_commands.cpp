// The start window's settings, display, folder, log and help commands: the items
// of the main menu that the other parts of the window do not build.
#include "foundation/core/confirmations.h"
#include "foundation/core/error.h"
#include "foundation/core/shell.h"
#include "foundation/files/basic_data.h"
#include "foundation/files/paths.h"
#include "foundation/files/suite_helpers.h"
#include "foundation/ui/about_box.h"
#include "foundation/view/display_settings.h"
#include "launcher/data_folder_commands.h"
#include "launcher/launcher_state.h"
#include "launcher/network_settings.h"
#include "launcher/start_commands.h"
#include "launcher/ui/network_settings_window.h"
#include "launcher/ui/start_window.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

#include <functional>
#include <tuple>
#include <utility>

namespace {

// A library error of a command ends in its box; the window goes on.
void befehlAusfuehren(const std::function<void()>& aBefehl) {
    // The ProgrammAbbruch handler comes first, so if that type is a kind of Fehler it still ends
    // here without a second box. Any other exception is not caught and leaves this function.
    try {
        aBefehl();
    } catch (const ProgrammAbbruch&) {
        // its box has been shown
    } catch (const Fehler& f) {
        FehlerMeldung(f.text());
    }
}

// A new item of aMenue before aVor (at the end without it).
QAction* befehlPunkt(QMenu* aMenue, QAction* aVor, const QString& aText, const QString& aName,
                     std::function<void()> aBefehl) {
    // The menu is the action's QObject parent, so the menu owns the action and deletes it.
    auto* aktion = new QAction(aText, aMenue);
    aktion->setObjectName(aName);
    // With aVor null, insertAction appends the item at the end of the menu.
    aMenue->insertAction(aVor, aktion);
    // An empty function connects no slot, so the item shows but does nothing when triggered. The
    // hidden log items of modules without a log are built this way.
    if (aBefehl) {
        // The menu is the context object, so the connection ends when the menu is destroyed. The
        // lambda holds its own moved copy of the command.
        QObject::connect(aktion, &QAction::triggered, aMenue,
                         [befehl = std::move(aBefehl)] { befehlAusfuehren(befehl); });
    }
    return aktion;
}

// Like befehlPunkt, a null aVor appends the separator at the end.
void befehlTrenner(QMenu* aMenue, QAction* aVor) {
    aMenue->insertSeparator(aVor);
}

// The separator that stands right before aAktion.
QAction* trennerVor(QMenu* aMenue, QAction* aAktion) {
    // Example: actions [A, separator, V] give V index 2; the entry at 1 is a separator, so that
    // separator is returned and new items go above it. If aAktion is first or missing (index 0 or
    // -1), aAktion itself is returned.
    const QList<QAction*> aktionen = aMenue->actions();
    const qsizetype i = aktionen.indexOf(aAktion);
    return i > 0 && aktionen.at(i - 1)->isSeparator() ? aktionen.at(i - 1) : aAktion;
}

// Handed to DatenverzeichnisKopieren as a callback. Each call runs the pending events of the event
// loop.
void nachrichtenVerarbeiten() {
    QCoreApplication::processEvents();
}

} // namespace

// Runs after DiensteMenuesBauen, which creates MenuExtras, MenuHilfe, FernwartungStarten1 and
// Systeminfo1; the insertions below anchor on those members.
void TFormStart::BefehleMenuesBauen() {
    // "&Einstellungen": the basic data and the network settings before the security.
    QAction* grunddaten = befehlPunkt(MenuEinstellungen, Sicherheit1, QStringLiteral("&Grunddaten"),
                                      QStringLiteral("Grunddaten1"), [this] { Grunddaten1Click(); });
    // The item is grey while no hook is set. Grunddaten1Click checks the hook again before calling
    // it.
    grunddaten->setEnabled(bool(GrunddatenBearbeitenHook));
    befehlPunkt(MenuEinstellungen, Sicherheit1, QStringLiteral("&Netzeinstellungen"),
                QStringLiteral("Netzeinstellungen1"), [this] { Netzeinstellungen1Click(); });

    // "&Ansicht" between "&Einstellungen" and "E&xtras".
    auto* ansicht = new QMenu(QStringLiteral("&Ansicht"), menuBar());
    ansicht->setObjectName(QStringLiteral("MenuAnsicht"));
    // Inserting before MenuExtras's menu action places the new menu directly in front of
    // "E&xtras".
    menuBar()->insertMenu(MenuExtras->menuAction(), ansicht);
    // A QActionGroup is exclusive by default, so only one of the three checkable sizes can be
    // checked at a time.
    auto* groessen = new QActionGroup(ansicht);
    const struct {
        const char* text;
        const char* name;
        int dpi;
    } stufen[] = {
        {"Standard", "AnsichtStandard1", 96}, {"Groß", "AnsichtGross1", 120}, {"Sehr groß", "AnsichtSehrGross1", 144}};
    for (const auto& stufe : stufen) {
        // dpi is copied into a local because stufen lives only in this function; the lambda must
        // capture the number by value.
        const int dpi = stufe.dpi;
        QAction* a = befehlPunkt(ansicht, nullptr, QString::fromUtf8(stufe.text), QString::fromLatin1(stufe.name),
                                 [this, dpi] { AnsichtClick(dpi); });
        a->setCheckable(true);
        // Both sides go through AnzeigeGroesseEintrag, so a stored dpi that maps to the same entry
        // as a stage (96, 120 or 144) checks that stage.
        a->setChecked(AnzeigeGroesseEintrag(AnzeigeDpi) == AnzeigeGroesseEintrag(dpi));
        groessen->addAction(a);
    }
    ansicht->addSeparator();
    befehlPunkt(ansicht, nullptr, QStringLiteral("Alle Fenster auf Vorgabepositionen zurücksetzen"),
                QStringLiteral("Vorgabepositionen1"), [this] { Vorgabepositionen1Click(); });

    // "E&xtras" after the messages.
    MenuExtras->addSeparator();
    befehlPunkt(MenuExtras, nullptr, QStringLiteral("Datenverzeichnis kopieren"),
                QStringLiteral("DatenverzeichnisKopieren1"), [] { DatenverzeichnisKopieren(nachrichtenVerarbeiten); });
    MenuExtras->addSeparator();
    befehlPunkt(MenuExtras, nullptr,
                QStringLiteral("Arbeitsverzeichnis löschen (temporäre Dateien, automatische Datensicherungen)"),
                QStringLiteral("ArbeitsverzeichnisLoeschen1"), [] { ArbeitsverzeichnisLoeschen(); });
    befehlPunkt(MenuExtras, nullptr, QStringLiteral("Datenverzeichnis löschen"),
                QStringLiteral("DatenverzeichnisLoeschen1"), [] { DatenverzeichnisLoeschen(); });
    MenuExtras->addSeparator();
    for (const auto& [code, text, name] :
         {std::tuple{"Tv", "Verlauf Stundenplan löschen", "VerlaufStundenplanLoeschen1"},
          std::tuple{"Ot", "Verlauf Oberstufenverwaltung löschen", "VerlaufOberstufeLoeschen1"}}) {
        // The code is turned into a QString before the capture, so the lambda holds its own
        // string.
        const QString modul = QString::fromLatin1(code);
        befehlPunkt(MenuExtras, nullptr, QString::fromUtf8(text), QString::fromLatin1(name), [this, modul] {
            VerlaufLoeschen(modul);
            // The recent-files area is redrawn after its history has been cleared.
            BereichZuletztAktualisieren();
        });
    }

    // "&System": logins, logs and explorers before the emergency start.
    QAction* vor = trennerVor(MenuSystem, VertretungsplanNotfall1);
    befehlTrenner(MenuSystem, vor);
    for (const TModulBefehle& modul : ModulBefehle()) {
        befehlPunkt(MenuSystem, vor, QStringLiteral("Login löschen (") + modul.Wort + QLatin1Char(')'),
                    QStringLiteral("LoginLoeschen") + modul.Code + QLatin1Char('1'), [this, modul] {
                        if (LoginLoeschen(modul))
                            BereichZuletztAktualisieren();
                    });
    }
    befehlTrenner(MenuSystem, vor);
    for (const TModulBefehle& modul : ModulBefehle()) {
        // Every module gets an item, so the object names follow the module list. An empty
        // Protokoll connects no handler.
        QAction* log =
            befehlPunkt(MenuSystem, vor, QStringLiteral("Protokolldatei ") + modul.Wort,
                        QStringLiteral("Protokolldatei") + modul.Code + QLatin1Char('1'),
                        modul.Protokoll.isEmpty() ? std::function<void()>()
                                                  : std::function<void()>([modul] { ProtokolldateiZeigen(modul); }));
        // The course module keeps no login log.
        log->setVisible(!modul.Protokoll.isEmpty());
    }
    befehlPunkt(MenuSystem, vor, QStringLiteral("Sicherheitsprotokoll"), QStringLiteral("Sicherheitsprotokoll1"),
                [] { SicherheitsprotokollZeigen(); });
    befehlTrenner(MenuSystem, vor);
    // Each folder is read through a function when the item is clicked, so the path used is the one
    // current at that moment.
    const std::pair<const char*, std::function<QString()>> explorer[] = {
        {"Programmverzeichnis", ProgrammdateiOrdner},
        {"Datenverzeichnis", [] { return PfadDaten; }},
        {"lokales Datenverzeichnis", [] { return PfadLokal; }},
        {"temporäres Arbeitsverzeichnis", [] { return PfadTemp; }}};
    // Numbers the object names Dateiexplorer1 to Dateiexplorer4 in array order.
    int nr = 0;
    for (const auto& [text, ordner] : explorer) {
        befehlPunkt(MenuSystem, vor,
                    QStringLiteral("Dateiexplorer öffnen (") + QString::fromUtf8(text) + QLatin1Char(')'),
                    QStringLiteral("Dateiexplorer%1").arg(++nr), [ordner] { DateiexplorerOeffnen(ordner()); });
    }

    // "&Hilfe": the manual first; the web pages and the about box before the system report.
    QAction* fernwartung = FernwartungStarten1;
    befehlPunkt(MenuHilfe, fernwartung, QStringLiteral("&Handbuch"), QStringLiteral("Handbuch1"),
                [this] { HandbuchOeffnen(this, 0, QStringLiteral("Einfuehrung")); });
    befehlTrenner(MenuHilfe, fernwartung);
    // vor is the separator DiensteMenuesBauen placed before Systeminfo1. The result is: download
    // item, new separator, homepage, wiki, videos, new separator, Info, old separator, Systeminfo.
    vor = trennerVor(MenuHilfe, Systeminfo1);
    befehlTrenner(MenuHilfe, vor);
    befehlPunkt(MenuHilfe, vor, QStringLiteral("Taveno-Homepage"), QStringLiteral("Homepage1"),
                [this] { HomepageOeffnen(this); });
    befehlPunkt(MenuHilfe, vor, QStringLiteral("Online-Hilfe (Wiki)"), QStringLiteral("OnlineHilfeWiki1"),
                [] { Shell::instance().open(QString::fromLatin1(HilfeWikiAdresse)); });
    befehlPunkt(MenuHilfe, vor, QStringLiteral("Online-Hilfe (Videos)"), QStringLiteral("OnlineHilfeVideos1"),
                [] { Shell::instance().open(HilfeVideosAdresse()); });
    befehlTrenner(MenuHilfe, vor);
    befehlPunkt(MenuHilfe, vor, QStringLiteral("&Info"), QStringLiteral("Info1"), [] { ModulInfoZeigen(0, 0); });
}

// The early return covers a hook that is unset even though the item was triggered. After editing,
// the basic data is read again and the window title is rebuilt from it.
void TFormStart::Grunddaten1Click() {
    if (!GrunddatenBearbeitenHook)
        return;
    GrunddatenBearbeitenHook();
    GrunddatenLesen();
    TitelAktualisieren();
}

// Changes in the settings dialog are applied before the area is redrawn, so the area uses the new
// network settings.
void TFormStart::Netzeinstellungen1Click() {
    ModulEinstellungenZeigen();
    NetzEinstellungenUebernehmen();
    BereichZuletztAktualisieren();
}

// PpiSetzen reads AnzeigeDpi, not aDpi, so it takes whatever value AnzeigeGroesseWaehlen left
// there.
void TFormStart::AnsichtClick(int aDpi) {
    bool geaendert = false;
    try {
        geaendert = AnzeigeGroesseWaehlen(aDpi);
    } catch (const Fehler& f) {
        geaendert = true; // the size holds for this run
        FehlerMeldung(f.text());
    }
    if (geaendert)
        PpiSetzen(AnzeigeDpi);
}

// The window is only moved when the reset reports success.
void TFormStart::Vorgabepositionen1Click() {
    if (FensterpositionenZuruecksetzen())
        FormularPosition(2);
}
