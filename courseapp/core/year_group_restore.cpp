/*
 * Runs the main window's commands that pick a file through the dialog facility and hand it to the
 * open, import, backup and restore procedures. Each command starts in a remembered folder and
 * returns at once when the dialog is cancelled (an empty name). It then remembers a folder and
 * calls JahrgangOeffnen, JahrgangImportV5, JahrgangsdateiSchreiben or JahrgangWiederherstellen,
 * the last two with JahrgangKontext() so that they act on the shell's globals. Changes the content
 * does not show, such as a new password or a restore, set JahrgangGeaendert here. Anonymising
 * rewrites the data in place and then saves through JahrgangSpeichern.
 */
#include "courseapp/core/year_group_restore.h"

#include "courseapp/core/module_settings.h"
#include "courseapp/core/year_group_commands.h"
#include "courseapp/core/year_group_globals.h"
#include "coursedata/anonymiser.h"
#include "coursedata/year_group_open_save.h"
#include "foundation/core/dialogs.h"
#include "foundation/core/environment.h"
#include "foundation/core/error.h"
#include "foundation/core/wait_cursor.h"
#include "foundation/files/ini_helpers.h"
#include "foundation/files/paths.h"

#include <QDir>
#include <QFileInfo>

namespace {

// One key is shared by the backup, restore and reopen commands, so all three start in the same
// folder.
const QString kSicherung = QStringLiteral("PfadSicherung");
// Qt separates the patterns of one filter by blanks.
const QString kFilterJahrgang = QStringLiteral("Jahrgangsdatei (*.jx7 *.se6)");
const QString kFilterJx7 = QStringLiteral("Jahrgangsdatei (*.jx7)");
const QString kFilterZip = QStringLiteral("Zip-Dateien (*.zip)");

// Appends '/' when it is missing: "C:/Daten" gives "C:/Daten/", and "C:/Daten/" stays as it is.
// The callers append file names or patterns directly to the result.
QString MitTrenner(const QString& aOrdner) {
    return aOrdner.endsWith(QLatin1Char('/')) ? aOrdner : aOrdner + QLatin1Char('/');
}

// The chosen file's absolute folder with a trailing separator, e.g. "D:/Sich/Jg.jx7" gives
// "D:/Sich/".
QString OrdnerDerDatei(const QString& aDatei) {
    return MitTrenner(QFileInfo(aDatei).absolutePath());
}

QString Dokumentenordner() {
    return MitTrenner(Environment::instance().specialFolder(SpecialFolder::Documents));
}

// The open dialog; an empty result when cancelled.
QString Oeffnen(const QString& aTitel, const QString& aFilter, const QString& aOrdner, const QString& aName) {
    FileDialogRequest anfrage;
    anfrage.caption = aTitel;
    anfrage.filters = {aFilter};
    anfrage.folder = aOrdner;
    anfrage.fileName = aName;
    return DialogFacility::instance().openFile(anfrage);
}

} // namespace

// A value stored under aSchluessel wins. Only when none is stored is aVorgabe used, and the
// documents folder only when aVorgabe is empty as well.
QString GemerkterOrdner(const QString& aSchluessel, const QString& aVorgabe) {
    return IniTextLesen(DateiMerkenLokal, QStringLiteral("SePfade"), aSchluessel,
                        aVorgabe.isEmpty() ? Dokumentenordner() : aVorgabe);
}

void OrdnerMerken(const QString& aSchluessel, const QString& aOrdner) {
    IniTextSchreiben(DateiMerkenLokal, QStringLiteral("SePfade"), aSchluessel, aOrdner);
}

void SicherungOeffnen() {
    const QString ordner = GemerkterOrdner(kSicherung);
    // Proposes the pattern "*.jx7" in that folder as the name. The folder of the chosen file, not
    // the starting folder, is remembered.
    const QString datei =
        Oeffnen(QStringLiteral("Jahrgangsdatei öffnen"), kFilterJahrgang, ordner, ordner + QStringLiteral("*.jx7"));
    if (datei.isEmpty())
        return;
    OrdnerMerken(kSicherung, OrdnerDerDatei(datei));
    // Opened with the overwrite warning and not as a restore, like any year-group file.
    JahrgangOeffnen(true, datei, false);
}

void JahrgangPasswortAendern() {
    QString passwort = JahrgangPasswort;
    // Nothing changes when no hook is installed, the dialog is cancelled or the same password
    // comes back. Only a real change marks the year group modified, because the file's content
    // does not show it.
    if (!PasswortAendernHook || !PasswortAendernHook(QString(), passwort, true, 8, 20, 1) ||
        passwort == JahrgangPasswort)
        return;
    JahrgangPasswort = passwort;
    JahrgangGeaendert = true;
}

void ImportV6Aufrufen() {
    QString vorgabe = PfadJahrgaenge;
    // Every '7' in the year-group folder path becomes '6', e.g. "C:/Selvaro7/Jg" gives
    // "C:/Selvaro6/Jg". That path is proposed only when it exists as a folder; otherwise the
    // documents folder is proposed.
    vorgabe.replace(QLatin1Char('7'), QLatin1Char('6'));
    vorgabe = QFileInfo(vorgabe).isDir() ? MitTrenner(vorgabe) : Dokumentenordner();
    const QString ordner = GemerkterOrdner(QStringLiteral("PfadImportV6"), vorgabe);
    const QString datei = Oeffnen(QStringLiteral("Import aus Version 6"), QStringLiteral("Jahrgangsdatei (*.se6)"),
                                  ordner, ordner + QStringLiteral("*.se6"));
    if (datei.isEmpty())
        return;
    OrdnerMerken(QStringLiteral("PfadImportV6"), OrdnerDerDatei(datei));
    // The ".se6" file goes to JahrgangOeffnen with the overwrite warning, as an opened backup
    // does.
    JahrgangOeffnen(true, datei, false);
}

// Only an import that took place is reported as done.
void ImportV5Aufrufen() {
    const QString ordner = GemerkterOrdner(QStringLiteral("PfadImportV5"));
    // Only the remembered folder is given; no file name is proposed.
    const QString datei =
        Oeffnen(QStringLiteral("Import aus Version 5"), QStringLiteral("Jahrgangsdatei (*.se3)"), ordner, QString());
    if (datei.isEmpty())
        return;
    OrdnerMerken(QStringLiteral("PfadImportV5"), OrdnerDerDatei(datei));
    QString hinweis;
    if (!JahrgangImportV5(true, datei, &hinweis))
        return;
    QString text = QStringLiteral("Import abgeschlossen. Bitte überprüfen Sie die Einstellungen!");
    // The migration's note, when there is one, follows after a blank line.
    if (!hinweis.isEmpty())
        text += QStringLiteral("\r\n\r\n") + hinweis;
    MessageDlg(text, MessageKind::Information, mbOK);
}

void ExtrasSicherungskopie(bool aZip) {
    const QString ordner = GemerkterOrdner(kSicherung);
    // A password-protected copy needs the password confirmed before any dialog, and a refusal ends
    // the command. The zip copy skips this step.
    if (!aZip && !JahrgangPasswortAbfragen(JahrgangKontext(), false))
        return;
    FileDialogRequest anfrage;
    anfrage.caption = QStringLiteral("Sicherungskopie speichern");
    anfrage.filters = {aZip ? kFilterZip : kFilterJx7};
    anfrage.folder = ordner;
    anfrage.fileName = ordner + (aZip ? QStringLiteral("Sicherung.zip") : QStringLiteral("Sicherung.jx7"));
    // The default suffix is only added when the user types no extension. A name such as
    // "Sicherung.jx7" chosen for the zip copy therefore reaches the check below and is refused.
    anfrage.defaultSuffix = aZip ? QStringLiteral("zip") : QStringLiteral("jx7");
    const QString datei = DialogFacility::instance().saveFile(anfrage);
    if (datei.isEmpty())
        return;
    // The folder read before, not the chosen file's.
    OrdnerMerken(kSicherung, ordner);
    // Without a password only a plain archive can be written.
    if (aZip && QFileInfo(datei).suffix().compare(QLatin1String("zip"), Qt::CaseInsensitive) != 0) {
        MessageDlg(QStringLiteral("Die Sicherungskopie (Zip) wird als Zip-Archiv ohne Passwort gespeichert.\r\nDie "
                                  "Datei ") +
                       datei +
                       QStringLiteral(" wurde nicht gespeichert. Bitte einen Dateinamen mit der Endung "
                                      "\".zip\" wählen."),
                   MessageKind::Error, mbOK);
        return;
    }
    // A ".zip" target with no password is written as a plain archive.
    JahrgangsdateiSchreiben(JahrgangKontext(), datei, aZip ? QString() : JahrgangPasswort);
}

// The restored notes and settings are shown and take effect, and the year group
// counts as modified, so that closing offers to save what was restored.
bool ExtrasWiederherstellen(bool aZip) {
    const QString ordner = GemerkterOrdner(kSicherung);
    // The zip variant offers only ".zip" files. The plain variant accepts both ".jx7" and ".se6".
    const QString datei = Oeffnen(QStringLiteral("Wiederherstellen"), aZip ? kFilterZip : kFilterJahrgang, ordner,
                                  ordner + (aZip ? QStringLiteral("Sicherung.zip") : QStringLiteral("Sicherung.jx7")));
    if (datei.isEmpty())
        return false;
    OrdnerMerken(kSicherung, ordner);
    // A copy of the password is passed in because JahrgangWiederherstellen may change it. It is
    // taken over only when the restore succeeded.
    QString passwort = JahrgangPasswort;
    const bool erfolg = JahrgangWiederherstellen(JahrgangKontext(), datei, passwort, false);
    if (erfolg) {
        JahrgangPasswort = passwort;
        if (JahrgangAnzeige)
            JahrgangAnzeige->NotizenAnzeigen();
        // Re-reads the settings, so that values restored into JahrgangIni take effect now and not
        // only after reopening.
        EinstellungenLesen();
        JahrgangGeaendert = true;
        MessageDlg(QStringLiteral("Wiederherstellung abgeschlossen"), MessageKind::Information, mbOK);
    } else {
        MessageDlg(QStringLiteral("Wiederherstellung fehlgeschlagen"), MessageKind::Error, mbOK);
    }
    // The display is refreshed whatever the outcome.
    JahrgangAnzeigeAktualisieren();
    return erfolg;
}

void JahrgangAnonymisieren() {
    // A read-only year group is refused, and the warning is shown.
    if (IstNurLesen(true))
        return;
    if (MessageDlg(QStringLiteral("Alle Schüler- und Lehrernamen sowie die persönlichen Daten des geöffneten "
                                  "Jahrgangs werden durch erfundene Daten ersetzt. Die Notizen werden gelöscht.\r\n\r\n"
                                  "Danach wird der Jahrgang unter einem neuen Namen gespeichert. Die Datei mit den "
                                  "echten Daten wird nicht überschrieben."),
                   MessageKind::Warning, mbOKCancel) != mrOk)
        return;
    QString antwort;
    // Second confirmation: the typed answer is trimmed and upper-cased, so " ja " passes and "Ja!"
    // does not. Cancelling the input also ends the command.
    if (!DialogFacility::instance().input(QStringLiteral("Daten anonymisieren"),
                                          QStringLiteral("Zur Bestätigung bitte JA eingeben:"), antwort) ||
        antwort.trimmed().toUpper() != QStringLiteral("JA"))
        return;
    // The real file's name is taken before anything changes, so that afterwards a save under that
    // same name can be detected.
    const QString echt = AktJahrgangDatei;
    QString bericht;
    {
        // The wait cursor lasts only through the anonymising and the clearing of the notes;
        // leaving the inner scope ends it before the report is shown.
        TemporaererMauszeiger sanduhr;
        try {
            DatenAnonymisieren(*JahrgangIni, *AuswahlIni, bericht);
        } catch (const Fehler& f) {
            // Refused before anything was changed.
            sanduhr.Zurueck();
            MessageDlg(f.text(), MessageKind::Error, mbOK);
            return;
        }
        NotizenLeeren();
    }
    // Set only once the data were replaced, recording which file holds the real data.
    EchtdatenDatei = echt;
    JahrgangAnzeigeAktualisieren();
    MessageDlg(bericht, MessageKind::Information, mbOK);
    // A plain save, which for anonymised data goes through the save dialog. There the user may
    // cancel or choose a name.
    JahrgangSpeichern(false);
    // The names are compared case-insensitively. An equal name means the anonymised data have not
    // reached a file of their own, so the real file is still the open one.
    if (AktJahrgangDatei.compare(echt, Qt::CaseInsensitive) == 0)
        MessageDlg(QStringLiteral("Die anonymisierten Daten wurden noch nicht gespeichert.\r\nBeim Speichern bitte "
                                  "einen neuen Dateinamen wählen; die Datei mit den echten Daten bleibt geschützt."),
                   MessageKind::Warning, mbOK);
}
