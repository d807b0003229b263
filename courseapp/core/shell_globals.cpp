/*
 * Holds the course program's run-wide flags and file names. DateipfadeSetzen builds every name
 * from the folder variables once the folders and this run's work folder exist.
 * ShellGlobaleZuruecksetzen writes the same start values as the initializers here, so a reset run
 * starts like a fresh one.
 */
#include "courseapp/core/shell_globals.h"

#include "foundation/files/paths.h"
#include "foundation/files/work_folders.h"
#include "foundation/view/display_settings.h"

bool NeustartModulverwaltung = true;
QString UpdateSetupDatei;
bool DrucklisteAktiv = false;
bool TabellenEditorImmer = false;
bool AnsichtKursblockung = false;
QString Version = QStringLiteral("7");
QString VersionBuild;

QString JahrgangIniDatei;
QString AuswahlIniDatei;
QString DateiConfigPp;
QString DateiAccessIni;
QString DateiRecentIni;
QString DateiLastUser;
QString DateiUserToken;
QString DateiAnzeigeMo;

void DateipfadeSetzen() {
    // WindowsBenutzer stays as ModulPfadeEinlesen reads it: a name of ten or more
    // characters is a name like any other.
    ModulPfadeEinlesen(true);
    // This comes after ModulPfadeEinlesen because the work folder is created in the temp folder
    // that call sets up.
    PfadTempSe = ArbeitsordnerAnlegen(QStringLiteral("Se"));
    // Each folder gets its slash once here, so every name below is folder + slash + file name.
    const QString daten = PfadDaten + QLatin1Char('/');
    const QString arbeit = PfadTempSe + QLatin1Char('/');
    const QString lokal = PfadLokal + QLatin1Char('/');
    DateiGrundIni = daten + QStringLiteral("Grund.ini");
    DateiNetzIni = daten + QStringLiteral("Netz.ini");
    DateiAccessIni = daten + QStringLiteral("Access.ini");
    JahrgangIniDatei = arbeit + QStringLiteral("Jahrgang.ini");
    AuswahlIniDatei = arbeit + QStringLiteral("SeAuswahl.ini");
    DateiConfigPp = arbeit + QStringLiteral("configpp.xml");
    DateiAnzeigeMo = lokal + QStringLiteral("AnzeigeMo.ini");
    AnzeigeIniDatei = lokal + QStringLiteral("AnzeigeSe.ini");
    DateiRecentIni = lokal + QStringLiteral("Recent.ini");
    DateiLastUser = lokal + QStringLiteral("LastUser.txt");
    DateiUserToken = lokal + QStringLiteral("UserToken.json");
    DateiHandbuch = PfadHilfe + QStringLiteral("/Handbuch zum Quorvant Version 6.pdf");
}

void ShellGlobaleZuruecksetzen() {
    NeustartModulverwaltung = true;
    UpdateSetupDatei.clear();
    DrucklisteAktiv = false;
    TabellenEditorImmer = false;
    AnsichtKursblockung = false;
    Version = QStringLiteral("7");
    VersionBuild.clear();
    // Only the names declared here are emptied. DateiGrundIni, DateiNetzIni, AnzeigeIniDatei,
    // DateiHandbuch and PfadTempSe are also set by DateipfadeSetzen, but they keep their values.
    for (QString* s : {&JahrgangIniDatei, &AuswahlIniDatei, &DateiConfigPp, &DateiAccessIni, &DateiRecentIni,
                       &DateiLastUser, &DateiUserToken, &DateiAnzeigeMo})
        s->clear();
}
