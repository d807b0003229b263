// The start window's main menu: its order and the commands of display size, style,
// window positions, histories, logins, log files, explorers and help.
#include "foundation/files/paths.h"
#include "foundation/ui/about_box.h"
#include "foundation/ui/display_style.h"
#include "foundation/users/project_status.h"
#include "foundation/users/security_log.h"
#include "foundation/view/display_settings.h"
#include "launcher/start_commands.h"
#include "launcher/ui/start_window.h"
#include "tests/launcher/launcher_settings_fixture.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

namespace {

// Each test gets a new ProjektStatus over the access and recent files, which the login and history
// items read and rewrite.
class LauncherStartCommands : public LauncherSettingsWorld {
protected:
    void SetUp() override {
        LauncherSettingsWorld::SetUp();
        ProjektStatus = new TProjectStatusManager(DateiAccessIni, DateiRecentIni);
    }
    // Looks the action up by object name among the form's children; when it is missing, the test
    // records a failure naming it and nullptr comes back.
    QAction* commandAktion(const TFormStart& f, const char* aName) const {
        QAction* a = f.findChild<QAction*>(QString::fromLatin1(aName));
        EXPECT_NE(a, nullptr) << aName;
        return a;
    }
    // Triggers the item and returns the boxes it showed; aAntworten answer them.
    QStringList commandAusloesen(const TFormStart& f, const char* aName, std::initializer_list<int> aAntworten = {}) {
        ScopedDialogs boxen;
        for (int a : aAntworten)
            boxen->answer(a);
        if (QAction* a = commandAktion(f, aName))
            a->trigger();
        EXPECT_EQ(boxen->pending(), 0) << aName;
        return boxen->shownTexts();
    }
    // Splits the access file on CRLF, skipping empty lines, and keeps field 1 of each line, the
    // module code; the five rows written in the login test give Tv, Se, Ot, Wz, Se.
    QStringList commandZugriffCodes() const {
        QStringList codes;
        for (const QString& zeile :
             QString::fromUtf8(readFileBytes(DateiAccessIni)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
            codes.append(TProjectStatusManager::FeldLesen(zeile, 1));
        return codes;
    }
};

// Collects every menu's item texts in order, skipping separators and putting hidden items in
// parentheses, so the expected lists also show which items are hidden. Only menus 1, 2, 3, 4 and 6
// are compared item by item.
TEST_F(LauncherStartCommands, TheMainMenuHoldsEveryItemInItsOrder) {
    TFormStart f;
    QStringList menues;
    QList<QStringList> punkte;
    for (QAction* m : f.menuBar()->actions()) {
        menues.append(m->text());
        QStringList texte;
        for (QAction* a : m->menu()->actions()) {
            if (!a->isSeparator())
                texte.append(a->isVisible() ? a->text() : QStringLiteral("(") + a->text() + QLatin1Char(')'));
        }
        punkte.append(texte);
    }
    EXPECT_EQ(menues, (QStringList{QStringLiteral("&Datei"), QStringLiteral("&Einstellungen"),
                                   QStringLiteral("&Ansicht"), QStringLiteral("E&xtras"), QStringLiteral("&System"),
                                   QStringLiteral("&Updates"), QStringLiteral("&Hilfe")}));
    // Stops here if a menu is missing, before punkte is indexed up to 6.
    ASSERT_EQ(punkte.size(), 7);
    EXPECT_EQ(punkte[1], (QStringList{QStringLiteral("&Grunddaten"), QStringLiteral("&Netzeinstellungen"),
                                      QStringLiteral("&Sicherheit")}));
    EXPECT_EQ(punkte[2], (QStringList{QStringLiteral("Standard"), QStringLiteral("Groß"), QStringLiteral("Sehr groß"),
                                      QStringLiteral("Alle Fenster auf Vorgabepositionen zurücksetzen")}));
    EXPECT_EQ(
        punkte[3],
        (QStringList{QStringLiteral("Mitteilungen anzeigen"), QStringLiteral("Datenverzeichnis kopieren"),
                     QStringLiteral("Arbeitsverzeichnis löschen (temporäre Dateien, automatische Datensicherungen)"),
                     QStringLiteral("Datenverzeichnis löschen"), QStringLiteral("Verlauf Stundenplan löschen"),
                     QStringLiteral("Verlauf Oberstufenverwaltung löschen")}));
    EXPECT_EQ(
        punkte[4],
        (QStringList{QStringLiteral("&Benutzerverwaltung"), QStringLiteral("Benutzer wechseln"),
                     QStringLiteral("Login löschen (Stundenplan)"), QStringLiteral("Login löschen (Vertretungsplan)"),
                     QStringLiteral("Login löschen (Oberstufenverwaltung)"),
                     QStringLiteral("Login löschen (Prüfungsplanung Sek. I)"),
                     QStringLiteral("Protokolldatei Stundenplan"), QStringLiteral("Protokolldatei Vertretungsplan"),
                     QStringLiteral("Protokolldatei Oberstufenverwaltung"),
                     QStringLiteral("(Protokolldatei Prüfungsplanung Sek. I)"), QStringLiteral("Sicherheitsprotokoll"),
                     QStringLiteral("Dateiexplorer öffnen (Programmverzeichnis)"),
                     QStringLiteral("Dateiexplorer öffnen (Datenverzeichnis)"),
                     QStringLiteral("Dateiexplorer öffnen (lokales Datenverzeichnis)"),
                     QStringLiteral("Dateiexplorer öffnen (temporäres Arbeitsverzeichnis)"),
                     QStringLiteral("Vertretungsplan im Notfallmodus aufrufen")}));
    EXPECT_EQ(punkte[6], (QStringList{QStringLiteral("&Handbuch"), QStringLiteral("Fernwartung starten"),
                                      QStringLiteral("Fernwartung herunterladen"), QStringLiteral("Taveno-Homepage"),
                                      QStringLiteral("Online-Hilfe (Wiki)"), QStringLiteral("Online-Hilfe (Videos)"),
                                      QStringLiteral("&Info"), QStringLiteral("Systeminfo")}));
    // Without the basic-data window the item is there but shut.
    EXPECT_FALSE(commandAktion(f, "Grunddaten1")->isEnabled());
}

// "Groß" is 120 dpi, and the window's width is scaled by 120/96 with rounding: a width of 400
// gives (48000 + 48) / 96 = 500.
TEST_F(LauncherStartCommands, ChoosingADisplaySizeTwiceWritesOnce) {
    TFormStart f;
    const int breite = f.width();
    EXPECT_TRUE(commandAktion(f, "AnsichtStandard1")->isChecked());
    EXPECT_TRUE(commandAusloesen(f, "AnsichtGross1").isEmpty());
    EXPECT_EQ(AnzeigeDpi, 120);
    EXPECT_EQ(f.CurrentPPI(), 120);
    EXPECT_EQ(f.width(), (breite * 120 + 48) / 96);
    EXPECT_EQ(AnsichtDpiLesen(AnzeigeIniDatei), 120);
    EXPECT_TRUE(commandAktion(f, "AnsichtGross1")->isChecked());

    // With the file gone, choosing the size already in force must not write it again.
    ASSERT_TRUE(QFile::remove(AnzeigeIniDatei));
    commandAusloesen(f, "AnsichtGross1");
    EXPECT_FALSE(QFile::exists(AnzeigeIniDatei));
    EXPECT_TRUE(commandAktion(f, "AnsichtGross1")->isChecked());
    EXPECT_FALSE(commandAktion(f, "AnsichtStandard1")->isChecked());

    // "Sehr groß" is 144 dpi, and both the file and the window follow.
    commandAusloesen(f, "AnsichtSehrGross1");
    EXPECT_EQ(AnsichtDpiLesen(AnzeigeIniDatei), 144);
    EXPECT_EQ(f.CurrentPPI(), 144);
}

// 100 dpi matches no size item, so the standard item is ticked as for 96.
TEST_F(LauncherStartCommands, TheSizeItemTickedFollowsTheDisplay) {
    const struct {
        int dpi;
        const char* punkt;
    } faelle[] = {
        {96, "AnsichtStandard1"}, {120, "AnsichtGross1"}, {144, "AnsichtSehrGross1"}, {100, "AnsichtStandard1"}};
    for (const auto& fall : faelle) {
        // Set before the window is built, since the window ticks its item from AnzeigeDpi when it
        // is built.
        AnzeigeDpi = fall.dpi;
        TFormStart f;
        for (const char* name : {"AnsichtStandard1", "AnsichtGross1", "AnsichtSehrGross1"})
            EXPECT_EQ(commandAktion(f, name)->isChecked(), qstrcmp(name, fall.punkt) == 0) << fall.dpi << name;
    }
}

// The display file starts with a size, a style and a stored window position, so its deletion shows
// in all three.
TEST_F(LauncherStartCommands, ResettingPositionsDeletesTheDisplayIniForTheNextStart) {
    folder->writeFile(AnzeigeIniDatei.mid(folder->root().size() + 1),
                      "[Ansicht]\r\nDpi=144\r\n[Style]\r\nName=\"Tablet Dark\"\r\n[FormStart_96]\r\nTop=300\r\n");
    {
        TFormStart f;
        // Cancel shows the warning and leaves the file, its 144 dpi still readable; only OK
        // deletes it.
        EXPECT_EQ(commandAusloesen(f, "Vorgabepositionen1", {mrCancel}),
                  QStringList{QStringLiteral("Alle Fenster werden auf die Standardpositionen zurückgesetzt!")});
        EXPECT_EQ(AnsichtDpiLesen(AnzeigeIniDatei), 144);
        commandAusloesen(f, "Vorgabepositionen1", {mrOk});
        EXPECT_FALSE(QFile::exists(AnzeigeIniDatei));
    }
    // The window stored its place again when it closed; size and style are gone.
    EXPECT_EQ(AnsichtDpiLesen(AnzeigeIniDatei), 96);
    EXPECT_EQ(StilNameLesen(AnzeigeIniDatei), QStringLiteral("Lavender Classico"));
}

TEST_F(LauncherStartCommands, TheStyleListIsSortedAndAChoiceIsAppliedAndStored) {
    // The style is applied before the window is built, so the combo box opens on it.
    ASSERT_TRUE(StilAnwenden(QStringLiteral("Lavender Classico")));
    TFormStart f;
    QStringList namen;
    for (int i = 0; i < f.ComboBoxStyle->count(); ++i)
        namen.append(f.ComboBoxStyle->itemText(i));
    QStringList sortiert = namen;
    sortiert.sort();
    EXPECT_EQ(namen, sortiert);
    for (const QString& name : StilNamen())
        EXPECT_TRUE(namen.contains(name)) << name.toStdString();
    EXPECT_EQ(namen.size(), StilNamen().size());
    EXPECT_EQ(f.ComboBoxStyle->currentText(), QStringLiteral("Lavender Classico"));

    // Down through the list as far as "Tablet Dark": each step is a choice.
    const qsizetype dunkel = namen.indexOf(QStringLiteral("Tablet Dark"));
    ASSERT_GT(dunkel, f.ComboBoxStyle->currentIndex());
    // Each arrow press must move one step down and apply that style at once, not only when the
    // list closes.
    while (f.ComboBoxStyle->currentIndex() < dunkel) {
        const int vorher = f.ComboBoxStyle->currentIndex();
        QTest::keyClick(f.ComboBoxStyle, Qt::Key_Down);
        ASSERT_GT(f.ComboBoxStyle->currentIndex(), vorher);
        EXPECT_EQ(AktiverStilName(), f.ComboBoxStyle->currentText());
    }
    EXPECT_EQ(AktiverStilName(), QStringLiteral("Tablet Dark"));
    EXPECT_TRUE(IstDunklerStil());
    EXPECT_EQ(StilNameLesen(AnzeigeIniDatei), QStringLiteral("Tablet Dark"));
}

// Rows are file, module code, user, time and mode; the two Se rows check that an item removes
// every line of its module.
TEST_F(LauncherStartCommands, ALoginItemRemovesOnlyItsModulesAccessLines) {
    const QString zeit = QStringLiteral("13.12.2026 07:30");
    const QList<QStringList> zeilen = {
        {QStringLiteral("Plan.tx7"), QStringLiteral("Tv"), QStringLiteral("Anna"), zeit, QStringLiteral("Lesen")},
        {QStringLiteral("Jahrgang.jx7"), QStringLiteral("Se"), QStringLiteral("Bernd"), zeit,
         QStringLiteral("Bearbeiten")},
        {QStringLiteral("Abitur.gx7"), QStringLiteral("Ot"), QStringLiteral("Carla"), zeit,
         QStringLiteral("Bearbeiten")},
        {QStringLiteral("Arbeit.mx7"), QStringLiteral("Wz"), QStringLiteral("Dirk"), zeit,
         QStringLiteral("Bearbeiten")},
        {QStringLiteral("Jahrgang9.jx7"), QStringLiteral("Se"), QStringLiteral("Anna"), zeit, QStringLiteral("Lesen")}};
    // Each item names its module in the question: Se is Prüfungsplanung Sek. I, Tv Stundenplan, Wz
    // Vertretungsplan, Ot Oberstufenverwaltung.
    const struct {
        const char* punkt;
        const char* wort;
        QStringList bleiben;
    } faelle[] = {
        {"LoginLoeschenSe1",
         "Prüfungsplanung Sek. I",
         {QStringLiteral("Tv"), QStringLiteral("Ot"), QStringLiteral("Wz")}},
        {"LoginLoeschenTv1",
         "Stundenplan",
         {QStringLiteral("Se"), QStringLiteral("Ot"), QStringLiteral("Wz"), QStringLiteral("Se")}},
        {"LoginLoeschenWz1",
         "Vertretungsplan",
         {QStringLiteral("Tv"), QStringLiteral("Se"), QStringLiteral("Ot"), QStringLiteral("Se")}},
        {"LoginLoeschenOt1",
         "Oberstufenverwaltung",
         {QStringLiteral("Tv"), QStringLiteral("Se"), QStringLiteral("Wz"), QStringLiteral("Se")}},
    };
    TFormStart f;
    const QStringList alle = {QStringLiteral("Tv"), QStringLiteral("Se"), QStringLiteral("Ot"), QStringLiteral("Wz"),
                              QStringLiteral("Se")};
    for (const auto& fall : faelle) {
        // The access file is written anew for each case, so every case starts from all five lines.
        zugriff(zeilen);
        const QString frage = QStringLiteral("Login für Modul %1 wird gelöscht.").arg(QString::fromUtf8(fall.wort));
        EXPECT_EQ(commandAusloesen(f, fall.punkt, {mrCancel}), QStringList{frage});
        // Cancel must leave all five lines.
        EXPECT_EQ(commandZugriffCodes(), alle) << fall.punkt;
        EXPECT_EQ(commandAusloesen(f, fall.punkt, {mrOk}), QStringList{frage});
        // After OK only the other modules' lines remain, in their first order; for Se that leaves
        // Tv, Ot, Wz.
        EXPECT_EQ(commandZugriffCodes(), fall.bleiben) << fall.punkt;
    }
}

TEST_F(LauncherStartCommands, AHistoryItemRemovesOnlyTheSignedInUsersLinesOfItsModule) {
    const QString datum = QStringLiteral("12.12.2026 10:00");
    // Rows are user, module, file and date; Gast's Tv line checks that only the signed-in user's
    // lines go.
    const QList<QStringList> zeilen = {
        {QStringLiteral("Admin"), QStringLiteral("Tv"), QStringLiteral("Plan.tx7"), datum},
        {QStringLiteral("Admin"), QStringLiteral("Ot"), QStringLiteral("Abitur.gx7"), datum},
        {QStringLiteral("Gast"), QStringLiteral("Tv"), QStringLiteral("Plan.tx7"), datum},
        {QStringLiteral("Admin"), QStringLiteral("Tv"), QStringLiteral("Plan2.tx7"), datum},
        {QStringLiteral("Admin"), QStringLiteral("Se"), QStringLiteral("Jahrgang.jx7"), datum}};
    const struct {
        const char* punkt;
        QStringList bleiben; // user + module of the lines left
    } faelle[] = {
        {"VerlaufStundenplanLoeschen1",
         {QStringLiteral("Admin Ot"), QStringLiteral("Gast Tv"), QStringLiteral("Admin Se")}},
        {"VerlaufOberstufeLoeschen1",
         {QStringLiteral("Admin Tv"), QStringLiteral("Gast Tv"), QStringLiteral("Admin Tv"),
          QStringLiteral("Admin Se")}},
    };
    TFormStart f;
    f.BereichZuletztFuellen();
    for (const auto& fall : faelle) {
        recent(zeilen);
        EXPECT_TRUE(commandAusloesen(f, fall.punkt).isEmpty());
        QStringList uebrig;
        // The lines read back include Gast's, so the expected lists show every line left in the
        // file.
        for (const QString& zeile : ProjektStatus->ListRecentLines(QStringLiteral("Admin")))
            uebrig.append(TProjectStatusManager::RecentExtractUser(zeile) + QLatin1Char(' ') +
                          TProjectStatusManager::RecentExtractModul(zeile));
        EXPECT_EQ(uebrig, fall.bleiben) << fall.punkt;
    }
}

// Both a user without administrator rights and an unknown user are turned away with one box per
// log, and no shell call is made.
TEST_F(LauncherStartCommands, LogFilesAreForAdministratorsOnly) {
    TFormStart f;
    const char* const logs[] = {"ProtokolldateiTv1", "ProtokolldateiWz1", "ProtokolldateiOt1", "Sicherheitsprotokoll1"};
    for (const char* benutzer : {"Gast", "Ohne"}) {
        Benutzersitzung.FUserName = QString::fromLatin1(benutzer);
        for (const char* log : logs) {
            EXPECT_EQ(commandAusloesen(f, log, {mrOk}), QStringList{QStringLiteral("Nur mit Adminrechten zulässig!")})
                << benutzer << " " << log;
        }
    }
    EXPECT_TRUE(folder->shell.calls.isEmpty());

    Benutzersitzung.FUserName = QStringLiteral("Admin");
    // As Admin the three module logs open with the "open" verb, in the order triggered, with no
    // box.
    for (const char* log : {"ProtokolldateiTv1", "ProtokolldateiWz1", "ProtokolldateiOt1"})
        EXPECT_TRUE(commandAusloesen(f, log).isEmpty()) << log;
    EXPECT_EQ(settingsShell(QStringLiteral("open")),
              (QStringList{daten(QStringLiteral("LoginTv.txt")), daten(QStringLiteral("LoginWz.txt")),
                           daten(QStringLiteral("LoginOta.txt"))}));

    // The course module's log item stays hidden and does nothing.
    QAction* se = commandAktion(f, "ProtokolldateiSe1");
    EXPECT_FALSE(se->isVisible());
    EXPECT_TRUE(commandAusloesen(f, "ProtokolldateiSe1").isEmpty());
    EXPECT_EQ(folder->shell.calls.size(), 3);
}

// Without a security log file the item shows one box and opens nothing.
TEST_F(LauncherStartCommands, TheSecurityLogOpensOnlyWhenItHasEntries) {
    TFormStart f;
    QFile::remove(SicherheitsprotokollDatei());
    EXPECT_EQ(commandAusloesen(f, "Sicherheitsprotokoll1", {mrOk}),
              QStringList{QStringLiteral("Das Sicherheitsprotokoll enthält noch keine Einträge.")});
    EXPECT_TRUE(folder->shell.calls.isEmpty());

    // One entry creates the file, and the item then opens it with no box.
    SicherheitsprotokollEintrag(100, false, QStringLiteral("Anmeldung"), QStringLiteral("Test"));
    ASSERT_TRUE(QFile::exists(SicherheitsprotokollDatei()));
    EXPECT_TRUE(commandAusloesen(f, "Sicherheitsprotokoll1").isEmpty());
    EXPECT_EQ(settingsShell(QStringLiteral("open")), QStringList{SicherheitsprotokollDatei()});
}

TEST_F(LauncherStartCommands, ExplorerItemsOpenOnlyExistingFolders) {
    TFormStart f;
    // The four items open the program, data, local and temporary folders, in that order.
    for (const char* punkt : {"Dateiexplorer1", "Dateiexplorer2", "Dateiexplorer3", "Dateiexplorer4"})
        commandAusloesen(f, punkt);
    EXPECT_EQ(settingsShell(QStringLiteral("explore")),
              (QStringList{folder->root() + QStringLiteral("/Programm"), folder->dataFolder(), lokal(), PfadTemp}));

    // After the temporary folder is removed and the data path points to a folder that does not
    // exist, both items open nothing.
    folder->shell.calls.clear();
    ASSERT_TRUE(QDir(PfadTemp).removeRecursively());
    commandAusloesen(f, "Dateiexplorer4");
    PfadDaten = folder->root() + QStringLiteral("/Fehlt");
    commandAusloesen(f, "Dateiexplorer2");
    EXPECT_TRUE(folder->shell.calls.isEmpty());
}

TEST_F(LauncherStartCommands, TheHelpItemsOpenTheManualThePagesAndTheAboutBox) {
    // The manual must exist on disk for its item to open it.
    folder->writeFile(QStringLiteral("Programm/Hilfe/Handbuch zum Quorvant Version 6.pdf"), "%PDF");
    TFormStart f;
    for (const char* punkt : {"Handbuch1", "Homepage1", "OnlineHilfeWiki1", "OnlineHilfeVideos1"})
        commandAusloesen(f, punkt);
    ASSERT_EQ(folder->shell.calls.size(), 4);
    // The manual is started with a named destination, not opened; the three web pages go through
    // "open" in the order triggered.
    EXPECT_EQ(folder->shell.calls.at(0).verb, QStringLiteral("start"));
    EXPECT_TRUE(folder->shell.calls.at(0).arguments.contains(QStringLiteral("--named-dest=Einfuehrung")));
    EXPECT_EQ(settingsShell(QStringLiteral("open")),
              (QStringList{QStringLiteral("https://www.taveno.de"), QStringLiteral("https://wiki.taveno.de/"),
                           QStringLiteral("https://wiki.taveno.de/index.php?title=Alle_Videos")}));

    int info = 0;
    // The Info item must open exactly one dialog, and it must be the about box.
    settingsFenster([&] { commandAktion(f, "Info1")->trigger(); },
                    [&](QDialog& d) {
                        ++info;
                        EXPECT_NE(dynamic_cast<TFormModulInfo*>(&d), nullptr);
                    });
    EXPECT_EQ(info, 1);
}

TEST_F(LauncherStartCommands, TheExtrasItemsAskBeforeTheyCopyOrDelete) {
    TFormStart f;
    // Cancelling the copy item shows one box with empty text, and nothing is copied.
    EXPECT_EQ(commandAusloesen(f, "DatenverzeichnisKopieren1", {mrCancel}), QStringList{QString()});
    ScopedDialogs boxen;
    // Each delete item asks for a typed word; "nein" must leave both folders, and no shell call is
    // made.
    boxen->answerText(QStringLiteral("nein"));
    boxen->answerText(QStringLiteral("nein"));
    commandAktion(f, "ArbeitsverzeichnisLoeschen1")->trigger();
    commandAktion(f, "DatenverzeichnisLoeschen1")->trigger();
    ASSERT_EQ(boxen->shown().size(), 2);
    // Each question names the full path of the folder that would be deleted.
    EXPECT_TRUE(boxen->shown().at(0).text.startsWith(QStringLiteral("Das komplette Verzeichnis \"") + PfadTemp));
    EXPECT_TRUE(boxen->shown().at(1).text.startsWith(QStringLiteral("Das komplette Datenverzeichnis \"") + PfadDaten));
    EXPECT_TRUE(folder->shell.calls.isEmpty());
}

} // namespace
