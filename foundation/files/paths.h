#pragma once

#include "foundation/core/error.h"

#include <QString>

// The suite's folder layout, computed alike by both programs. ModulPfadeEinlesen
// sets every global below once at start-up. Folders carry no trailing "/";
// PfadProgramm is the only one that ends in "/".

// Raised where the start-up cannot go on (a wrong "mandanten.txt" entry, no
// per-user folder). Its message box has already been shown when it is raised:
// main ends the program quietly; library code never ends the process itself.
class ProgrammAbbruch : public Fehler {
public:
    using Fehler::Fehler;
};

// The Windows user name as WindowsBenutzerName gives it.
extern QString WindowsBenutzer;
// [NetzEinstellungen] PfadInstall of Netz.ini: the per-user files lie in the program folder.
extern bool PfadInstall;
// The launcher's test mode: each start-up step is shown in a message box.
extern bool Testmodus;

// Base folders.
extern QString PfadProgramm;
extern QString PfadSystem;
extern QString PfadDaten;
extern QString PfadLokalBasis;
extern QString PfadLokal;
extern QString PfadTemp;

// Installation data below PfadSystem (never created).
extern QString PfadImages;
extern QString PfadReportsSystemTv;
extern QString PfadReportsSystemWz;
extern QString PfadReportsSystemEj;
extern QString PfadReportsSystemOt;
extern QString PfadReportsSystemSe;
extern QString PfadReportsSystemOtZeugnisse;
extern QString PfadExporteSystemTv;
extern QString PfadExporteSystemOt;
extern QString DateiDatenTxt;
extern QString DateiMandantenTxt;
extern QString PfadStrukturen;
extern QString PfadStrukturenTv;
extern QString PfadStrukturenWz;
extern QString PfadStrukturenSe;
extern QString PfadStrukturenOt;
extern QString PfadVorbesetzenTv;
extern QString PfadVorbesetzenWz;
extern QString PfadVorbesetzenEj;
extern QString PfadVorbesetzenOt;
extern QString PfadVorbesetzenSe;
extern QString PfadSchluessellisten;
extern QString PfadXmlTv;
extern QString PfadXmlWz;
extern QString PfadHtmlWz;

// Below PfadProgramm.
extern QString PfadHilfe;
extern QString PfadTexte;
extern QString PfadInfo;
extern QString PfadInfoQv;
extern QString PfadInfoTv;
extern QString PfadInfoWz;
extern QString PfadInfoOt;
extern QString PfadInfoSe;
extern QString PfadMerkinfo;
extern QString PfadMerkinfoTv;
extern QString PfadMerkinfoWz;
extern QString PfadMerkinfoOt;
extern QString PfadUpdates;

// Below PfadDaten, shared by all users of the installation.
extern QString PfadReports;
extern QString PfadReportsTv;
extern QString PfadReportsWz;
extern QString PfadReportsEj;
extern QString PfadReportsOt;
extern QString PfadReportsOtZeugnisse;
extern QString PfadReportsOtBf;
extern QString PfadReportsOtBilder;
extern QString PfadReportsTvBilder;
extern QString PfadReportsSe;
extern QString PfadExporte;
extern QString PfadExporteTv;
extern QString PfadExporteOt;
extern QString PfadEinstellungen;
extern QString PfadEinstellungenOt;
extern QString PfadAustausch;
extern QString PfadAustauschPruefung;
extern QString PfadAustauschKlausur;
extern QString PfadMitteilungen;
extern QString PfadProjekte;
extern QString PfadProjekteArchiv;
extern QString PfadWz;
extern QString PfadJahrgaenge;
extern QString PfadFilter;
extern QString PfadBak;
extern QString PfadVorbesetzenDatenWz;
extern QString PfadVorbesetzenAufsicht;
extern QString DateiGrundIni;
extern QString DateiRollen;
extern QString DateiBenutzer;
extern QString DateiNetzIni;
extern QString DateiMerkenGlobal;
extern QString DateiMerkinfoGlobal;
extern QString DateiApiIni;
extern QString DateiBmsIni;

// Per user, below PfadTemp and PfadLokal; set only when the temporary part runs.
extern QString PfadTmp;
extern QString PfadTmp2;
extern QString PfadUpdatesDownload;
extern QString PfadTempSe; // the course program's start-up points it to its own work folder
extern QString PfadSicherungen;
extern QString PfadSicherungenTq;
extern QString PfadSicherungenMq;
extern QString PfadSicherungenSe;
extern QString PfadSicherungenOt;
extern QString PfadSicherungenGq;
extern QString DateiAnzeige;
extern QString DateiAnzeigeOt;
extern QString DateiMerkenLokal;
extern QString DateiMerkinfoLokal;
extern QString DateiPfadeTv;

// The manual's PDF file in PfadHilfe; each program's start-up sets it.
extern QString DateiHandbuch;

// Sets all the globals above and creates the folders that must exist. Raises
// ProgrammAbbruch when the data folder or the per-user folder cannot be had.
void ModulPfadeEinlesen(bool aAnlegen);
// PfadDaten from mandanten.txt, daten.txt or the program folder.
void DatenpfadErmitteln();
// The current Windows user's folder in mandanten.txt, or empty.
QString MandantenPfadSuchen();
// For aArt 0 or 1: PfadLokalBasis from the per-user folder map.
void LokalenBasispfadErmitteln(int aArt);
void LokalenBasispfadAktualisieren();
void LokalenBasispfadEinstellen(bool aFlag);
// Keeps the per-user folder PfadLokal for its user alone: made with mode 0700, or
// group and other bits taken from it when it is found wider (not with PfadInstall,
// where it is the shared program folder), and the same for "MerkenLokal.ini"
// (mode 0600). ModulPfadeEinlesen calls it; the automatic backups before each write.
void LokalenOrdnerSchuetzen();
// PfadInstall from Netz.ini.
void NetzEinstellungenLesen();
// The user recorded in Netz.ini [Login Jahrgaenge] for a year-group file (aArt > 1).
QString LoginJahrgangLesen(int aArt, const QString& aDatei);

// The program folder with trailing "/": the running program's folder, a trailing
// "Debug/", "Release/" and "Exe/" cut off in this order (a development build uses
// the installation data above its build folder).
QString ProgrammordnerErmitteln();

// Empties every global of this file and restores the system data root.
void PfadeZuruecksetzen();

// The machine-wide data folder that daten.txt may name and that is created on
// demand: "/var/lib/Taveno/Quorvant7". Tests move its root ("/") elsewhere.
QString SystemDatenordner();
void SystemDatenWurzelSetzen(const QString& aWurzel);
