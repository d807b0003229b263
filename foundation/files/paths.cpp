/*
 * Works out the suite's folder and file names as global strings and creates the folders that must
 * exist. ModulPfadeEinlesen sets the order: the program folder from the running executable, the
 * system names below it, the data folder from mandanten.txt, daten.txt or the program folder, the
 * shared data folders, PfadInstall from Netz.ini, the per-user base from TUserPathManager, and
 * last the temporary and backup part. Each step reads globals that earlier steps set, so the calls
 * cannot be reordered freely. Fatal cases show a message and raise ProgrammAbbruch; lesser ones
 * show an error box and carry on.
 */
#include "foundation/files/paths.h"

#include "foundation/core/dialogs.h"
#include "foundation/core/environment.h"
#include "foundation/files/file_helpers.h"
#include "foundation/files/file_ini.h"
#include "foundation/files/file_rights.h"
#include "foundation/files/suite_helpers.h"
#include "foundation/files/user_path_manager.h"
#include "foundation/text/ansi_codec.h"
#include "foundation/text/text_helpers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

QString WindowsBenutzer;
bool PfadInstall = false;
bool Testmodus = false;

QString PfadProgramm, PfadSystem, PfadDaten, PfadLokalBasis, PfadLokal, PfadTemp;

QString PfadImages, PfadReportsSystemTv, PfadReportsSystemWz, PfadReportsSystemEj, PfadReportsSystemOt,
    PfadReportsSystemSe, PfadReportsSystemOtZeugnisse, PfadExporteSystemTv, PfadExporteSystemOt, DateiDatenTxt,
    DateiMandantenTxt, PfadStrukturen, PfadStrukturenTv, PfadStrukturenWz, PfadStrukturenSe, PfadStrukturenOt,
    PfadVorbesetzenTv, PfadVorbesetzenWz, PfadVorbesetzenEj, PfadVorbesetzenOt, PfadVorbesetzenSe, PfadSchluessellisten,
    PfadXmlTv, PfadXmlWz, PfadHtmlWz;

QString PfadHilfe, PfadTexte, PfadInfo, PfadInfoQv, PfadInfoTv, PfadInfoWz, PfadInfoOt, PfadInfoSe, PfadMerkinfo,
    PfadMerkinfoTv, PfadMerkinfoWz, PfadMerkinfoOt, PfadUpdates;

QString PfadReports, PfadReportsTv, PfadReportsWz, PfadReportsEj, PfadReportsOt, PfadReportsOtZeugnisse,
    PfadReportsOtBf, PfadReportsOtBilder, PfadReportsTvBilder, PfadReportsSe, PfadExporte, PfadExporteTv, PfadExporteOt,
    PfadEinstellungen, PfadEinstellungenOt, PfadAustausch, PfadAustauschPruefung, PfadAustauschKlausur,
    PfadMitteilungen, PfadProjekte, PfadProjekteArchiv, PfadWz, PfadJahrgaenge, PfadFilter, PfadBak,
    PfadVorbesetzenDatenWz, PfadVorbesetzenAufsicht, DateiGrundIni, DateiRollen, DateiBenutzer, DateiNetzIni,
    DateiMerkenGlobal, DateiMerkinfoGlobal, DateiApiIni, DateiBmsIni;

QString PfadTmp, PfadTmp2, PfadUpdatesDownload, PfadTempSe, PfadSicherungen, PfadSicherungenTq, PfadSicherungenMq,
    PfadSicherungenSe, PfadSicherungenOt, PfadSicherungenGq, DateiAnzeige, DateiAnzeigeOt, DateiMerkenLokal,
    DateiMerkinfoLokal, DateiPfadeTv;

// Every global of this file is also listed in alleTexte below. One left out there keeps its value
// across PfadeZuruecksetzen.
QString DateiHandbuch;

namespace {

// clang-format off
QString* const alleTexte[] = {
    &WindowsBenutzer, &PfadProgramm, &PfadSystem, &PfadDaten, &PfadLokalBasis, &PfadLokal, &PfadTemp, &PfadImages,
    &PfadReportsSystemTv, &PfadReportsSystemWz, &PfadReportsSystemEj, &PfadReportsSystemOt, &PfadReportsSystemSe,
    &PfadReportsSystemOtZeugnisse, &PfadExporteSystemTv, &PfadExporteSystemOt, &DateiDatenTxt, &DateiMandantenTxt,
    &PfadStrukturen, &PfadStrukturenTv, &PfadStrukturenWz, &PfadStrukturenSe, &PfadStrukturenOt, &PfadVorbesetzenTv,
    &PfadVorbesetzenWz, &PfadVorbesetzenEj, &PfadVorbesetzenOt, &PfadVorbesetzenSe, &PfadSchluessellisten, &PfadXmlTv,
    &PfadXmlWz, &PfadHtmlWz, &PfadHilfe, &PfadTexte, &PfadInfo, &PfadInfoQv, &PfadInfoTv, &PfadInfoWz, &PfadInfoOt,
    &PfadInfoSe, &PfadMerkinfo, &PfadMerkinfoTv, &PfadMerkinfoWz, &PfadMerkinfoOt, &PfadUpdates, &PfadReports,
    &PfadReportsTv, &PfadReportsWz, &PfadReportsEj, &PfadReportsOt, &PfadReportsOtZeugnisse, &PfadReportsOtBf,
    &PfadReportsOtBilder, &PfadReportsTvBilder, &PfadReportsSe, &PfadExporte, &PfadExporteTv, &PfadExporteOt,
    &PfadEinstellungen, &PfadEinstellungenOt, &PfadAustausch, &PfadAustauschPruefung, &PfadAustauschKlausur,
    &PfadMitteilungen, &PfadProjekte, &PfadProjekteArchiv, &PfadWz, &PfadJahrgaenge, &PfadFilter, &PfadBak,
    &PfadVorbesetzenDatenWz, &PfadVorbesetzenAufsicht, &DateiGrundIni, &DateiRollen, &DateiBenutzer, &DateiNetzIni,
    &DateiMerkenGlobal, &DateiMerkinfoGlobal, &DateiApiIni, &DateiBmsIni, &PfadTmp, &PfadTmp2, &PfadUpdatesDownload,
    &PfadTempSe, &PfadSicherungen, &PfadSicherungenTq, &PfadSicherungenMq, &PfadSicherungenSe, &PfadSicherungenOt,
    &PfadSicherungenGq, &DateiAnzeige, &DateiAnzeigeOt, &DateiMerkenLokal, &DateiMerkinfoLokal, &DateiPfadeTv,
    &DateiHandbuch,
};
// clang-format on

const QString kSystemDatenordner = QStringLiteral("/var/lib/Taveno/Quorvant7");
// SystemDatenordner puts this in front of the fixed folder as plain text. PfadeZuruecksetzen
// clears it again.
QString g_systemDatenWurzel; // empty: the real root

// Line breaks of the daten.txt messages: line feed, then carriage return.
const QString kZeilenende = QStringLiteral("\n\r");

// Appends '/' only where EndetMitPfadtrenner reports none, so callers can add a name without
// doubling the separator.
QString mitTrenner(const QString& pfad) {
    return EndetMitPfadtrenner(pfad) ? pfad : pfad + QLatin1Char('/');
}

// Lines of a configuration text file in the ANSI code page, "\" turned into "/".
QStringList ansiZeilenLesen(const QString& datei) {
    // A missing or unreadable file gives an empty list, which callers treat as "no entry".
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // Splitting on '\n' and then chopping one trailing '\r' reads LF and CRLF files alike. For
    // example, "a\r\nb\r\n" becomes ["a\r","b\r",""], then ["a","b",""], and after the last step
    // ["a","b"]. An empty file gives [""] and so ends empty.
    QStringList zeilen = Ansi::decode(f.readAll()).split(QLatin1Char('\n'));
    for (QString& zeile : zeilen) {
        if (zeile.endsWith(QLatin1Char('\r')))
            zeile.chop(1);
        zeile.replace(QLatin1Char('\\'), QLatin1Char('/'));
    }
    // The text after the last line break is no line of its own.
    if (!zeilen.isEmpty() && zeilen.constLast().isEmpty())
        zeilen.removeLast();
    return zeilen;
}

// Traces start-up steps only in test mode; otherwise it does nothing.
void testmeldung(const QString& text) {
    if (Testmodus)
        ShowMessage(text);
}

void fehlerbox(const QString& text) {
    MessageDlg(text, MessageKind::Error, mbOK);
}

// The box comes before the throw, so whoever catches ProgrammAbbruch has nothing left to show.
[[noreturn]] void abbrechen(const QString& text) {
    fehlerbox(text);
    throw ProgrammAbbruch(text);
}

// Folders that must exist; each level is made only when its parent exists, and a
// failure is passed over (the parts that use the folder report their own).
void ordnerAnlegen(const QString& pfad) {
    // Only tried where no folder stands. A file of that name makes the attempt fail quietly.
    if (!QFileInfo(pfad).isDir())
        OrdnerAnlegen(pfad);
}

// Group and other bits are taken from a file or folder of this user; anything else
// is left alone.
void nurFuerBenutzer(const QString& pfad, bool ordner) {
    // stat follows symbolic links, so the target's owner and bits are the ones judged.
    const QByteArray name = QFile::encodeName(pfad);
    struct stat st {};
    // Leaves the path alone when it cannot be read, belongs to another user, or already has no
    // group or other bits.
    if (::stat(name.constData(), &st) != 0 || st.st_uid != ::geteuid() || (st.st_mode & 077) == 0)
        return;
    // The wrong kind of object (a file where a folder is expected, or the reverse) is left alone.
    // Masking with 0700 keeps only the owner bits: 0755 becomes 0700, 0644 becomes 0600, and
    // setuid, setgid and sticky bits go too.
    if (ordner ? S_ISDIR(st.st_mode) : S_ISREG(st.st_mode))
        ::chmod(name.constData(), st.st_mode & 0700);
}

// The per-user folder holds the automatic backups and the settings that open them.
// With PfadInstall it is the program folder, which other users share, and stays as
// it is; the files holding secrets are private there, too.
void lokalenOrdnerAnlegen() {
    // Empty until ModulPfadeEinlesen has set PfadLokal, so an early call from
    // LokalenOrdnerSchuetzen does nothing.
    if (PfadLokal.isEmpty())
        return;
    if (PfadInstall) {
        // The shared program folder gets no mode change, only creation.
        QDir().mkpath(PfadLokal);
        return;
    }
    const QByteArray name = QFile::encodeName(PfadLokal);
    struct stat st {};
    if (::stat(name.constData(), &st) != 0) {
        // The parents are made with default bits; only the last level needs to be private.
        QDir().mkpath(QFileInfo(PfadLokal).absolutePath());
        // Made with its final bits: the umask can only take more away.
        ::mkdir(name.constData(), 0700);
        return;
    }
    // An existing folder is narrowed instead of recreated.
    nurFuerBenutzer(PfadLokal, true);
}

// Needs PfadSystem and PfadProgramm. PfadProgramm ends in '/', so "Hilfe" and "Updates" are
// appended without a separator. Only names are set here; DatenpfadErmitteln then reads
// DateiDatenTxt and DateiMandantenTxt.
void systemnamenSetzen() {
    const QString s = PfadSystem + QLatin1Char('/');
    PfadImages = s + QStringLiteral("Images");
    PfadReportsSystemTv = s + QStringLiteral("Reports/Tv");
    PfadReportsSystemWz = s + QStringLiteral("Reports/Wz");
    PfadReportsSystemEj = s + QStringLiteral("Reports/Ej");
    PfadReportsSystemOt = s + QStringLiteral("Reports/Ot");
    PfadReportsSystemSe = s + QStringLiteral("Reports/Se");
    PfadReportsSystemOtZeugnisse = s + QStringLiteral("Reports/Ot/Zeugnisse");
    PfadExporteSystemTv = s + QStringLiteral("Exporte/Tv");
    PfadExporteSystemOt = s + QStringLiteral("Exporte/Ot");
    DateiDatenTxt = s + QStringLiteral("daten.txt");
    DateiMandantenTxt = s + QStringLiteral("mandanten.txt");
    PfadHilfe = PfadProgramm + QStringLiteral("Hilfe");
    PfadUpdates = PfadProgramm + QStringLiteral("Updates");
}

// Runs after PfadDaten is final. The list puts parents before children, such as "Reports" before
// "Reports/Ot" before "Reports/Ot/Zeugnisse", because a level is only made under an existing
// parent. PfadHilfe lies below the program folder but is made here too.
void datenordnerAnlegen() {
    const QString d = PfadDaten + QLatin1Char('/');
    PfadReports = d + QStringLiteral("Reports");
    PfadReportsTv = d + QStringLiteral("Reports/Tv");
    PfadReportsWz = d + QStringLiteral("Reports/Wz");
    PfadReportsEj = d + QStringLiteral("Reports/Ej");
    PfadReportsOt = d + QStringLiteral("Reports/Ot");
    PfadReportsOtZeugnisse = d + QStringLiteral("Reports/Ot/Zeugnisse");
    PfadReportsOtBf = d + QStringLiteral("Reports/Ot/Bf");
    PfadExporte = d + QStringLiteral("Exporte");
    PfadExporteTv = d + QStringLiteral("Exporte/Tv");
    PfadExporteOt = d + QStringLiteral("Exporte/Ot");
    PfadEinstellungen = d + QStringLiteral("Einstellungen");
    PfadEinstellungenOt = d + QStringLiteral("Einstellungen/Ot");
    PfadReportsOtBilder = d + QStringLiteral("Reports/Ot/Bilder");
    PfadReportsTvBilder = d + QStringLiteral("Reports/Tv/Bilder");
    PfadReportsSe = d + QStringLiteral("Reports/Se");
    PfadAustausch = d + QStringLiteral("Austausch");
    PfadAustauschPruefung = d + QStringLiteral("Austausch/Pruefung");
    PfadAustauschKlausur = d + QStringLiteral("Austausch/Klausur");
    PfadMitteilungen = d + QStringLiteral("Mitteilungen");
    for (const QString* pfad :
         {&PfadReports,           &PfadReportsTv,          &PfadReportsWz,     &PfadReportsEj,
          &PfadReportsOt,         &PfadReportsOtZeugnisse, &PfadReportsOtBf,   &PfadExporte,
          &PfadExporteTv,         &PfadExporteOt,          &PfadEinstellungen, &PfadEinstellungenOt,
          &PfadReportsOtBilder,   &PfadReportsTvBilder,    &PfadReportsSe,     &PfadAustausch,
          &PfadAustauschPruefung, &PfadAustauschKlausur,   &PfadMitteilungen,  &PfadHilfe})
        ordnerAnlegen(*pfad);
}

// The Strukturen, Vorbesetzen, Xml and Html names below PfadSystem are never created. Of the data
// names, PfadVorbesetzenDatenWz and PfadVorbesetzenAufsicht are not created here. "Projekte" comes
// before "Projekte/Archiv" for the same parent-first reason.
void weitereNamenSetzen() {
    const QString s = PfadSystem + QLatin1Char('/');
    const QString d = PfadDaten + QLatin1Char('/');
    PfadStrukturen = s + QStringLiteral("Strukturen");
    PfadStrukturenTv = s + QStringLiteral("Strukturen/Tv");
    PfadStrukturenWz = s + QStringLiteral("Strukturen/Wz");
    PfadStrukturenSe = s + QStringLiteral("Strukturen/Se");
    PfadStrukturenOt = s + QStringLiteral("Strukturen/Ot");
    PfadVorbesetzenTv = s + QStringLiteral("Vorbesetzen/Tv");
    PfadVorbesetzenWz = s + QStringLiteral("Vorbesetzen/Wz");
    PfadVorbesetzenEj = s + QStringLiteral("Vorbesetzen/Ej");
    PfadVorbesetzenOt = s + QStringLiteral("Vorbesetzen/Ot");
    PfadVorbesetzenSe = s + QStringLiteral("Vorbesetzen/Se");
    PfadSchluessellisten = s + QStringLiteral("Vorbesetzen/Ot/Schluessellisten");
    PfadVorbesetzenDatenWz = d + QStringLiteral("Vorbesetzen/Wz");
    PfadVorbesetzenAufsicht = d + QStringLiteral("Vorbesetzen/Aufsicht");
    PfadTexte = PfadProgramm + QStringLiteral("Texte");
    PfadInfo = PfadProgramm + QStringLiteral("Texte/Info");
    PfadInfoQv = PfadProgramm + QStringLiteral("Texte/Info/Qv");
    PfadInfoTv = PfadProgramm + QStringLiteral("Texte/Info/Tv");
    PfadInfoWz = PfadProgramm + QStringLiteral("Texte/Info/Wz");
    PfadInfoOt = PfadProgramm + QStringLiteral("Texte/Info/Ot");
    PfadInfoSe = PfadProgramm + QStringLiteral("Texte/Info/Se");
    PfadMerkinfo = PfadProgramm + QStringLiteral("Texte/Merkinfo");
    PfadMerkinfoTv = PfadProgramm + QStringLiteral("Texte/Merkinfo/Tv");
    PfadMerkinfoWz = PfadProgramm + QStringLiteral("Texte/Merkinfo/Wz");
    PfadMerkinfoOt = PfadProgramm + QStringLiteral("Texte/Merkinfo/Ot");
    PfadXmlTv = s + QStringLiteral("Xml/Tv");
    PfadXmlWz = s + QStringLiteral("Xml/Wz");
    PfadHtmlWz = s + QStringLiteral("Html/Wz");
    PfadProjekte = d + QStringLiteral("Projekte");
    PfadWz = d + QStringLiteral("Wz");
    PfadProjekteArchiv = d + QStringLiteral("Projekte/Archiv");
    PfadJahrgaenge = d + QStringLiteral("Jahrgaenge");
    PfadFilter = d + QStringLiteral("Filter");
    PfadBak = d + QStringLiteral("Bak");
    for (const QString* pfad :
         {&PfadProjekte, &PfadWz, &PfadProjekteArchiv, &PfadJahrgaenge, &PfadFilter, &PfadBak, &PfadUpdates})
        ordnerAnlegen(*pfad);
}

// Names only. DateiNetzIni must be set before NetzEinstellungenLesen reads it.
void dateinamenSetzen() {
    const QString d = PfadDaten + QLatin1Char('/');
    DateiGrundIni = d + QStringLiteral("Grund.ini");
    DateiRollen = d + QStringLiteral("rollen.json");
    DateiBenutzer = d + QStringLiteral("benutzer.json");
    DateiNetzIni = d + QStringLiteral("Netz.ini");
    DateiMerkenGlobal = d + QStringLiteral("MerkenGlobal.ini");
    DateiMerkinfoGlobal = d + QStringLiteral("Merkinfo.ini");
    DateiApiIni = d + QStringLiteral("Api.ini");
    DateiBmsIni = d + QStringLiteral("Bms.ini");
}

// Runs only once PfadTemp and PfadLokal are final.
void temporaerenTeilAnlegen() {
    const QString t = PfadTemp + QLatin1Char('/');
    const QString l = PfadLokal + QLatin1Char('/');
    // PfadTemp itself goes through OrdnerPfadAnlegen, while its children below use the one-level
    // ordnerAnlegen. The list again puts parents first, such as PfadUpdatesDownload before its
    // "/Ot" and "/Tv".
    OrdnerPfadAnlegen(PfadTemp);
    PfadTmp = t + QStringLiteral("tmp");
    PfadTmp2 = t + QStringLiteral("tmp2");
    PfadUpdatesDownload = t + QStringLiteral("Updates");
    PfadTempSe = t + QStringLiteral("Se");
    PfadSicherungen = l + QStringLiteral("Sicherungen");
    PfadSicherungenTq = l + QStringLiteral("Sicherungen/Tq");
    PfadSicherungenMq = l + QStringLiteral("Sicherungen/Mq");
    PfadSicherungenSe = l + QStringLiteral("Sicherungen/Se");
    PfadSicherungenOt = l + QStringLiteral("Sicherungen/Ot");
    PfadSicherungenGq = l + QStringLiteral("Sicherungen/Gq");
    for (const QString& pfad :
         {PfadTmp, PfadTmp2, PfadUpdatesDownload, PfadUpdatesDownload + QStringLiteral("/Ot"),
          PfadUpdatesDownload + QStringLiteral("/Tv"), PfadTempSe, PfadSicherungen, PfadSicherungenTq,
          PfadSicherungenMq, PfadSicherungenSe, PfadSicherungenOt, PfadSicherungenGq})
        ordnerAnlegen(pfad);
    DateiAnzeige = l + QStringLiteral("Anzeige.ini");
    DateiAnzeigeOt = l + QStringLiteral("AnzeigeOt.ini");
    DateiMerkenLokal = l + QStringLiteral("MerkenLokal.ini");
    DateiMerkinfoLokal = l + QStringLiteral("Merkinfo.ini");
    DateiPfadeTv = l + QStringLiteral("PfadeTv.ini");
    // Left readable by an earlier version, it would give the backups away.
    nurFuerBenutzer(DateiMerkenLokal, false);
}

// The path of daten.txt: line 1 for everyone, replaced by an existing folder of
// the first line "<user>=<folder>" of the current Windows user.
QString datenTxtPfadLesen() {
    const QStringList zeilen = ansiZeilenLesen(DateiDatenTxt);
    // An empty result makes datenTxtAuswerten keep PfadDaten as it is.
    if (zeilen.isEmpty())
        return {};
    QString pfad = UmgebungsvariableErsetzen(zeilen.first());
    const QString praefix = WindowsBenutzer + QLatin1Char('=');
    for (qsizetype i = 1; i < zeilen.size(); ++i) {
        if (!zeilen.at(i).startsWith(praefix))
            continue;
        const QString benutzerPfad = UmgebungsvariableErsetzen(zeilen.at(i).mid(praefix.size()));
        // Example: with WindowsBenutzer "anna" and lines ["/srv/q", "anna=/home/anna/q"], the
        // result is "/home/anna/q" if that folder exists. Otherwise the box is shown and "/srv/q"
        // is kept.
        if (QFileInfo(benutzerPfad).isDir()) {
            pfad = benutzerPfad;
        } else {
            fehlerbox(QStringLiteral("Fehlerhafter Eintrag in Datei ") + InAnfuehrungszeichen(DateiDatenTxt) +
                      QLatin1Char('.') + kZeilenende + QStringLiteral("Der Pfad für Benutzer ") +
                      InAnfuehrungszeichen(WindowsBenutzer) + kZeilenende + kZeilenende +
                      InAnfuehrungszeichen(benutzerPfad) + kZeilenende + kZeilenende +
                      QStringLiteral(" existiert nicht.") + kZeilenende);
        }
        // Only the first line with the user's prefix counts, whether or not its folder exists.
        break;
    }
    return pfad;
}

void datenTxtAuswerten() {
    const QString pfad = datenTxtPfadLesen();
    if (pfad.isEmpty())
        return;
    const QString systemDaten = SystemDatenordner();
    // The folder is compared as text, so an entry that differs only by a trailing '/' is not
    // created. The parent is made only under an existing grandparent, which keeps this to two
    // levels.
    if (!QFileInfo(pfad).isDir() && pfad == systemDaten) {
        const QString taveno = QFileInfo(systemDaten).path(); // "/var/lib/Taveno"
        if (QFileInfo(QFileInfo(taveno).path()).isDir())      // "/var/lib"
            ordnerAnlegen(taveno);
        ordnerAnlegen(systemDaten);
    }
    if (QFileInfo(pfad).isDir()) {
        // Example: "/srv/q" gives PfadDaten "/srv/q/Daten". The Daten folder itself is created
        // later by ModulPfadeEinlesen.
        PfadDaten = mitTrenner(pfad) + QStringLiteral("Daten");
        return;
    }
    fehlerbox(QStringLiteral("Fehlerhafter Eintrag in Datei ") + InAnfuehrungszeichen(DateiDatenTxt) +
              QLatin1Char('.') + kZeilenende + kZeilenende + QStringLiteral("Der allgemeine Datenpfad in Zeile 1") +
              kZeilenende + kZeilenende + InAnfuehrungszeichen(pfad) + kZeilenende + kZeilenende +
              QStringLiteral("existiert nicht.") + kZeilenende +
              QStringLiteral("Es wird deshalb der Datenordner im Programmverzeichnis verwendet.") + kZeilenende);
    // The fallback repeats the default that ModulPfadeEinlesen set before calling
    // DatenpfadErmitteln.
    PfadDaten = PfadProgramm + QStringLiteral("Daten");
}

} // namespace

QString ProgrammordnerErmitteln() {
    QString ordner = mitTrenner(QFileInfo(Environment::instance().programFile()).absolutePath());
    // Each suffix is cut at most once, in list order and case-insensitively. "/opt/q/Exe/Debug/"
    // loses "Debug/" and then "Exe/", giving "/opt/q/". "/opt/q/Debug/Exe/" only loses "Exe/",
    // because "Debug/" was checked before it reached the end.
    for (const char* entwicklung : {"Debug/", "Release/", "Exe/"}) {
        const QString ende = QString::fromLatin1(entwicklung);
        if (ordner.endsWith(ende, Qt::CaseInsensitive))
            ordner.chop(ende.size());
    }
    return ordner;
}

void ModulPfadeEinlesen(bool aAnlegen) {
    WindowsBenutzer = WindowsBenutzerName();
    testmeldung(QStringLiteral("ModulPfadeEinlesen"));

    PfadProgramm = ProgrammordnerErmitteln();
    testmeldung(QStringLiteral("Exe: ") + PfadProgramm);

    // systemnamenSetzen must come before DatenpfadErmitteln, which tests for DateiMandantenTxt and
    // DateiDatenTxt.
    PfadSystem = PfadProgramm + QStringLiteral("System");
    systemnamenSetzen();

    PfadDaten = PfadProgramm + QStringLiteral("Daten");
    testmeldung(QStringLiteral("Daten:") + PfadDaten);
    // May raise ProgrammAbbruch through a faulty mandanten.txt. Nothing after this point runs
    // then.
    DatenpfadErmitteln();
    // A data folder that cannot be made is only reported; the folders below it then fail one by
    // one.
    if (!QFileInfo(PfadDaten).isDir() && !OrdnerPfadAnlegen(PfadDaten))
        fehlerbox(QStringLiteral("Das Verzeichnis ") + InAnfuehrungszeichen(PfadDaten) +
                  QStringLiteral(" kann nicht angelegt werden."));

    datenordnerAnlegen();
    weitereNamenSetzen();

    dateinamenSetzen();
    // PfadInstall has to be known before lokalenOrdnerAnlegen, which branches on it.
    NetzEinstellungenLesen();
    // May raise ProgrammAbbruch when there is no per-user folder.
    LokalenBasispfadAktualisieren();
    if (PfadInstall)
        PfadLokalBasis = PfadtrennerEntfernen(PfadProgramm);

    PfadTemp = PfadLokalBasis + QStringLiteral("/Qv7Temp");
    PfadLokal = PfadLokalBasis;
    lokalenOrdnerAnlegen();

    // Without aAnlegen and without an existing temp folder, the temporary and backup names stay
    // empty. lokalenOrdnerAnlegen has still run.
    if (!aAnlegen && !QFileInfo(PfadTemp).isDir())
        return;
    testmeldung(QStringLiteral("Temp: ") + PfadTemp);
    temporaerenTeilAnlegen();
}

void DatenpfadErmitteln() {
    // The mere presence of mandanten.txt makes its entry mandatory: daten.txt is not consulted and
    // any gap aborts. If neither file exists, PfadDaten stays as the caller set it.
    if (QFileInfo::exists(DateiMandantenTxt)) {
        QString ordner = MandantenPfadSuchen();
        if (ordner.isEmpty())
            abbrechen(QStringLiteral("Das Mandantenverzeichnis für Windows-Benutzer ") +
                      InAnfuehrungszeichen(WindowsBenutzer) + QStringLiteral(" kann nicht ermittelt werden."));
        ordner = mitTrenner(ordner);
        if (!QFileInfo(ordner).isDir())
            abbrechen(QStringLiteral("Das Mandantenverzeichnis ") + InAnfuehrungszeichen(ordner) +
                      QStringLiteral(" existiert nicht."));
        // Example: "anna=/srv/m/anna" gives "/srv/m/anna/Daten". Unlike daten.txt, the folder is
        // used without replacing environment variables.
        PfadDaten = ordner + QStringLiteral("Daten");
        return;
    }
    if (QFileInfo::exists(DateiDatenTxt))
        datenTxtAuswerten();
}

QString MandantenPfadSuchen() {
    if (WindowsBenutzer.isEmpty())
        return {};
    const QString praefix = WindowsBenutzer + QLatin1Char('=');
    for (const QString& zeile : ansiZeilenLesen(DateiMandantenTxt)) {
        // Skips lines too short to hold the prefix and a folder of at least two characters. For
        // "anna" (4 characters) a line needs at least 7: "anna=/x" passes, "anna=x" does not.
        if (zeile.size() < WindowsBenutzer.size() + 3)
            continue;
        // The first matching line wins.
        if (zeile.startsWith(praefix))
            return zeile.mid(praefix.size());
    }
    return {};
}

void LokalenBasispfadErmitteln(int aArt) {
    // Any other aArt leaves PfadLokalBasis as it was.
    if (aArt != 0 && aArt != 1)
        return;
    try {
        const TUserPathManager manager(PfadSystem);
        // The per-user folder from TUserPathManager, with a fixed two-level subfolder below it.
        PfadLokalBasis = mitTrenner(manager.UserPath()) + QStringLiteral("Taveno/Version7");
    } catch (const Fehler&) {
        // Nothing that follows can work without a per-user folder.
        const QString text = QStringLiteral("Temporärer Pfad kann nicht ermittelt werden");
        // Shown before the throw, as ProgrammAbbruch requires, so the caller stays quiet.
        ShowMessage(text);
        throw ProgrammAbbruch(text);
    }
}

void LokalenBasispfadAktualisieren() {
    LokalenBasispfadErmitteln(0);
}

void LokalenBasispfadEinstellen(bool aFlag) {
    // The flag has no effect; this does the same as LokalenBasispfadAktualisieren.
    Q_UNUSED(aFlag);
    LokalenBasispfadErmitteln(0);
}

void NetzEinstellungenLesen() {
    // false is passed as the default for the key.
    PfadInstall =
        TIniFile(DateiNetzIni).ReadBool(QStringLiteral("NetzEinstellungen"), QStringLiteral("PfadInstall"), false);
}

// Can run again after start-up. DateiMerkenLokal is still empty when the temporary part has not
// run, so that check is skipped then.
void LokalenOrdnerSchuetzen() {
    lokalenOrdnerAnlegen();
    if (!DateiMerkenLokal.isEmpty())
        nurFuerBenutzer(DateiMerkenLokal, false);
}

QString LoginJahrgangLesen(int aArt, const QString& aDatei) {
    // aArt 0 and 1 never have a login entry.
    if (aArt <= 1 || aDatei.isEmpty())
        return {};
    // The key is the bare file name, with backslashes first turned into '/' so "C:\x\a.jg" gives
    // "a.jg". Files of the same name in different folders share one entry.
    const QString name = QFileInfo(QString(aDatei).replace(QLatin1Char('\\'), QLatin1Char('/'))).fileName();
    return TIniFile(DateiNetzIni).ReadString(QStringLiteral("Login Jahrgaenge"), name, QString());
}

void PfadeZuruecksetzen() {
    // Clears through alleTexte, so only globals listed there are reset.
    for (QString* text : alleTexte)
        text->clear();
    PfadInstall = false;
    Testmodus = false;
    g_systemDatenWurzel.clear();
}

QString SystemDatenordner() {
    // Example: with the root set to "/tmp/t", the result is "/tmp/t" followed directly by the
    // fixed folder. With the root empty, the fixed folder itself.
    return g_systemDatenWurzel + kSystemDatenordner;
}

void SystemDatenWurzelSetzen(const QString& aWurzel) {
    // Stored through PfadtrennerEntfernen before being joined to the fixed folder, which already
    // begins with '/'.
    g_systemDatenWurzel = PfadtrennerEntfernen(aWurzel);
}
