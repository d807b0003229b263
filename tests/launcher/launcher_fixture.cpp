/*
 * Sets up and tears down the launcher's tests around a program folder, and writes the data files
 * those tests start from. SetUp saves the application palette, style, style sheet, active style
 * name and password hash iteration count, and TearDown puts each one back after it deletes the
 * launcher's global objects, nulls them and resets its state. The file helpers write text in the
 * formats the launcher reads: a JSON users file with hashed passwords, a basic-data INI, and lines
 * of quoted fields for the recent and access lists. benutzerLaden needs the paths set first, so
 * benutzerEinrichten calls the helpers in that order.
 */
#include "tests/launcher/launcher_fixture.h"

#include "foundation/files/basic_data.h"
#include "foundation/files/ini_helpers.h"
#include "foundation/files/paths.h"
#include "foundation/ui/modal_exec.h"
#include "foundation/users/password_hash.h"
#include "foundation/users/project_status.h"
#include "foundation/users/roles.h"
#include "foundation/users/security_log.h"
#include "foundation/users/user_session.h"
#include "foundation/users/users.h"
#include "foundation/view/display_settings.h"
#include "launcher/launcher_state.h"
#include "launcher/single_instance.h"
#include "launcher/ui/launcher_hooks.h"
#include "launcher/ui/main_routine.h"
#include "launcher/ui/start_window.h"

#include <QApplication>
#include <QFile>
#include <QStyle>
#include <QStyleFactory>

void LauncherWorld::SetUp() {
    ProgramFolderTest::SetUp();
    // The look of the application is captured before any test can change it; TearDown restores
    // these four values from these members.
    m_palette = QApplication::palette();
    m_stil = qApp->style()->name();
    m_styleSheet = qApp->styleSheet();
    m_stilName = AktiverStilName();
    folder->environment.program = folder->programFolder() + QStringLiteral("Quorvant7");
    // standardPasswort reads the default password from this copy in the system folder, so it
    // always matches the shipped file.
    folder->writeSystemFile(QStringLiteral("Standardwerte.ini"),
                            readFileBytes(QStringLiteral(TAVENO_SOURCE_DIR "/data/Standardwerte.ini")));
    Benutzersitzung = TUserSession();
    SicherheitsprotokollGrenzeSetzen(0);
    // The product's rounds would spend most of the tests' time in hashing the fixture
    // users; a check takes the count from the stored hash either way.
    m_iterationen = PasswortHashIterationen();
    // The product's count is kept in m_iterationen so that TearDown can set it again. Hashes
    // written by benutzer() during the test use 64.
    PasswortHashIterationenSetzen(64);
}

void LauncherWorld::TearDown() {
    // The start-window driver and the modal runner are cleared first. Then each global is deleted
    // and set to nullptr, so that a test's check against nullptr holds and no object is left over
    // for the next test.
    StartfensterBedienerSetzen(nullptr);
    ModalRunnerSetzen(nullptr);
    delete FormStart;
    FormStart = nullptr;
    delete ProjektStatus;
    ProjektStatus = nullptr;
    delete Benutzerverwaltung;
    Benutzerverwaltung = nullptr;
    delete Rollenverwaltung;
    Rollenverwaltung = nullptr;
    EinzelinstanzFreigeben();
    LauncherZustandZuruecksetzen();
    LauncherHooks().Entfernen();
    PfadeZuruecksetzen();
    AnzeigeIniDatei.clear();
    AnzeigeDpiSetzen(96);
    Grunddaten = TGrunddaten();
    Benutzersitzung = TUserSession();
    PasswortHashIterationenSetzen(m_iterationen);
    qApp->setStyleSheet(m_styleSheet);
    QApplication::setStyle(QStyleFactory::create(m_stil));
    QApplication::setPalette(m_palette);
    AktiverStilNameSetzen(m_stilName);
    // The base class is torn down last, the reverse of SetUp, which calls it first.
    ProgramFolderTest::TearDown();
}

void LauncherWorld::pfadeSetzen() {
    ModulverwaltungPfadeSetzen();
}

QString LauncherWorld::lokal(const QString& aName) const {
    const QString ordner = folder->home() + QStringLiteral("/.local/share/Taveno/Version7");
    // An empty name returns the folder itself. For example, lokal("Recent.ini") gives home +
    // "/.local/share/Taveno/Version7/Recent.ini".
    return aName.isEmpty() ? ordner : ordner + QLatin1Char('/') + aName;
}

void LauncherWorld::programme(const QStringList& aNamen) const {
    // Each program file holds only a shebang line, which is enough for it to exist under
    // "Programm/".
    for (const QString& name : aNamen)
        folder->writeFile(QStringLiteral("Programm/") + name, "#!/bin/sh\n");
}

void LauncherWorld::benutzer(const QList<TestBenutzer>& aBenutzer) const {
    // The JSON is built by hand. erster keeps the comma out of the first entry, and each password
    // goes through TBenutzer::HashPasswort at the iteration count that is current. For example,
    // one active user "Gast" with role "Gast" gives
    // {"Benutzer":[{"Name":"Gast",…,"Inaktiv":false,"Rollen":["Gast"]}]}.
    QByteArray text = "{\"Benutzer\":[";
    bool erster = true;
    for (const TestBenutzer& b : aBenutzer) {
        if (!erster)
            text += ',';
        erster = false;
        QStringList rollen;
        for (const QString& rolle : b.rollen)
            rollen.append(QLatin1Char('"') + rolle + QLatin1Char('"'));
        text += QStringLiteral("{\"Name\":\"%1\",\"Beschreibung\":\"\",\"PasswortHash\":\"%2\",\"Inaktiv\":%3,"
                               "\"Rollen\":[%4]}")
                    .arg(QString::fromUtf8(b.name), TBenutzer::HashPasswort(QString::fromUtf8(b.passwort)),
                         b.inaktiv ? QStringLiteral("true") : QStringLiteral("false"), rollen.join(QLatin1Char(',')))
                    .toUtf8();
    }
    text += "]}";
    folder->writeFile(QStringLiteral("Programm/Daten/benutzer.json"), text);
}

void LauncherWorld::benutzerMitStandardPasswort(const QList<BenutzerRollen>& aBenutzer) const {
    // TestBenutzer holds a const char*, so pw must stay alive until benutzer() returns. Every
    // entry points into this one buffer.
    const QByteArray pw = standardPasswort().toUtf8();
    QList<TestBenutzer> alle;
    for (const BenutzerRollen& b : aBenutzer)
        alle.append({b.name, pw.constData(), b.rollen, b.inaktiv});
    benutzer(alle);
}

void LauncherWorld::benutzerEinrichten(const QList<BenutzerRollen>& aBenutzer) {
    benutzerMitStandardPasswort(aBenutzer);
    pfadeSetzen();
    benutzerLaden();
}

void LauncherWorld::standardBenutzer() const {
    // "Ohne" gets an empty role list and is written as "Rollen":[].
    benutzerMitStandardPasswort(
        {{"Admin", {QStringLiteral("Administrator")}}, {"Gast", {QStringLiteral("Gast")}}, {"Ohne", {}}});
}

void LauncherWorld::benutzerLaden() const {
    // The globals are allocated here and deleted in TearDown. The flag LadenAusJSON sets is not
    // checked.
    Rollenverwaltung = new TRollenverwaltung(DateiRollen);
    Rollenverwaltung->LadenAusJSON();
    Benutzerverwaltung = new TBenutzerVerwaltung(DateiBenutzer);
    bool neu = false;
    Benutzerverwaltung->LadenAusJSON(neu);
}

void LauncherWorld::grundIni(int aBundesland) const {
    // The file uses CRLF line ends and holds only the section and the state number.
    folder->writeFile(QStringLiteral("Programm/Daten/Grund.ini"),
                      QStringLiteral("[Grunddaten]\r\nBundesland=%1\r\n").arg(aBundesland).toLatin1());
}

// Each field is wrapped in quotes without escaping. For example, {"a","b"} gives "\"a\"; \"b\"".
QString zeileAusFeldern(const QStringList& aFelder) {
    QStringList teile;
    for (const QString& feld : aFelder)
        teile.append(QLatin1Char('"') + feld + QLatin1Char('"'));
    return teile.join(QStringLiteral("; "));
}

namespace {
QByteArray zeilenText(const QList<QStringList>& aZeilen) {
    QByteArray text;
    for (const QStringList& zeile : aZeilen)
        text += zeileAusFeldern(zeile).toUtf8() + "\r\n";
    return text;
}
} // namespace

void LauncherWorld::recent(const QList<QStringList>& aZeilen) const {
    const QString datei = lokal(QStringLiteral("Recent.ini"));
    // writeFile takes a path relative to the root. Cutting root.size() + 1 characters removes the
    // root and its slash, which requires the per-user folder to lie under the root.
    const QString relativ = datei.mid(folder->root().size() + 1);
    folder->writeFile(relativ, zeilenText(aZeilen));
}

void LauncherWorld::zugriff(const QList<QStringList>& aZeilen) const {
    folder->writeFile(QStringLiteral("Programm/Daten/Access.ini"), zeilenText(aZeilen));
}

QString LauncherWorld::projekt(const QString& aName) const {
    // Returns the full path that writeFile gives back. The file holds a short marker text.
    return folder->writeFile(QStringLiteral("Programm/Daten/Projekte/") + aName, "tx7");
}

QString LauncherWorld::jahrgang(const QString& aName) const {
    return folder->writeFile(QStringLiteral("Programm/Daten/Jahrgaenge/") + aName, "jx7");
}

QString LauncherWorld::standardPasswort() const {
    // Key "Benutzerpasswort" of section "Standardwerte". The result is an empty string when the
    // key is missing.
    return IniTextLesen(folder->systemFolder() + QStringLiteral("/Standardwerte.ini"), QStringLiteral("Standardwerte"),
                        QStringLiteral("Benutzerpasswort"), QString());
}
