/*
 * Opens, imports, empties, saves and backs up the year group, and registers the open file as a
 * project with its lock. JahrgangOeffnen loads through JahrgangDateiLaden, which detects an older
 * archive by its first bytes or otherwise restores the file. Then Uebernehmen registers the file
 * through ProjektWechseln, reads the settings and remembers the digest of the content. The code
 * shares the globals AktJahrgangDatei, JahrgangRecht, JahrgangPasswort, JahrgangGeaendert and
 * EchtdatenDatei. JahrgangAnzeige may be null, and every display call is skipped when it is.
 */
#include "courseapp/core/year_group_commands.h"

#include "courseapp/core/module_settings.h"
#include "courseapp/core/year_group_change_watch.h"
#include "courseapp/core/year_group_globals.h"
#include "courseapp/core/year_group_restore.h"
#include "coursedata/file_objects.h"
#include "coursedata/older_archives.h"
#include "coursedata/year_group_file.h"
#include "coursedata/year_group_open_save.h"
#include "foundation/core/dialogs.h"
#include "foundation/files/open_file_lock.h"
#include "foundation/files/paths.h"
#include "foundation/users/project_status.h"
#include "foundation/users/roles.h"
#include "foundation/users/user_session.h"

#include <QFile>
#include <QFileInfo>

// While this is null, the display calls for notes, view memory and refresh do nothing.
TJahrgangAnzeige* JahrgangAnzeige = nullptr;

namespace {

const QString kJx7 = QStringLiteral(".jx7");

void NotizenZeigen() {
    if (JahrgangAnzeige)
        JahrgangAnzeige->NotizenAnzeigen();
}

void MerkenSchreiben() {
    if (JahrgangAnzeige)
        JahrgangAnzeige->MerkenAnzeigeSchreiben();
}

// The lock that tells other programs that this one has its year group open; it
// follows the saves of the file (open_file_lock.h).
DateiOffenSperre& JahrgangSperre() {
    // A function-local static creates the lock on first use. The static bool's initializer uses
    // the comma operator to register it with OffenSperreAnmelden exactly once.
    static DateiOffenSperre sperre;
    static const bool angemeldet = (OffenSperreAnmelden(&sperre), true);
    Q_UNUSED(angemeldet);
    return sperre;
}

QString Dateiname(const QString& aDatei) {
    return QFileInfo(aDatei).fileName();
}

// The path with its extension replaced by ".jx7".
QString MitJx7(const QString& aDatei) {
    const QFileInfo info(aDatei);
    // The folder is kept only when the path contains '/'. completeBaseName drops only the last
    // suffix, so "a/k.x.se6" gives "a/k.x.jx7" and "k.se6" gives "k.jx7".
    const QString ordner = aDatei.contains(QLatin1Char('/')) ? info.path() + QLatin1Char('/') : QString();
    return ordner + info.completeBaseName() + kJx7;
}

bool GleichOhneGross(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QString Jahrgangsordner() {
    return PfadJahrgaenge + QLatin1Char('/');
}

QString OrdnerMitTrenner(const QString& aDatei) {
    return QFileInfo(aDatei).absolutePath() + QLatin1Char('/');
}

// Unpacks an older archive into the work folder and takes its tables over; the
// migration's note goes to aHinweis. An archive that could not be unpacked has said
// why, and the open year group stays as it was.
bool AltenJahrgangLaden(const QString& aKennung, const QString& aDatei, QString& aHinweis) {
    // On failure nothing below runs, so the notes and EchtdatenDatei of the open year group stay
    // untouched.
    if (!AltsicherungWiederherstellen(aKennung, false, aDatei))
        return false;
    aHinweis = AlteDateienUebernehmen(JahrgangKontext());
    NotizenLeeren();
    EchtdatenDatei.clear();
    return true;
}

// aDatei is now the open year group: registered, settings read, notes shown, and
// what it holds now is what its file holds. It counts as modified only when its
// data differ from the file's (new, restored or converted from an older layout);
// one only opened and looked at is not.
void Uebernehmen(const QString& aDatei, bool aGeaendert) {
    // This runs before AktJahrgangDatei changes, because the switch needs the old name to close
    // the old project; it also sets JahrgangRecht.
    ProjektWechseln(AktJahrgangDatei, aDatei);
    AktJahrgangDatei = aDatei;
    EinstellungenLesen();
    NotizenZeigen();
    // The flag is set before the digest is remembered. A new, restored or converted year group
    // then still counts as unsaved, although its digest matches.
    JahrgangGeaendert = aGeaendert;
    JahrgangStandMerken();
    JahrgangAnzeigeAktualisieren();
}

bool UeberschreibenBestaetigt() {
    return MessageDlg(QStringLiteral("Vorhandene Daten werden überschrieben.\n\rWollen Sie das wirklich?"),
                      MessageKind::Warning, mbOKCancel) == mrOk;
}

} // namespace

void JahrgangAnzeigeAktualisieren() {
    if (JahrgangAnzeige)
        JahrgangAnzeige->AnzeigeAktualisieren();
}

bool IstNurLesen(bool aMeldung) {
    // Only the right value 1 is read-only; every other value allows saving.
    if (JahrgangRecht != 1)
        return false;
    if (aMeldung)
        MessageDlg(QStringLiteral("Der Jahrgang ist nur zum Lesen geöffnet.\r\nÄnderungen können nicht gespeichert "
                                  "werden."),
                   MessageKind::Warning, mbOK);
    return true;
}

void NotizenLeeren() {
    JahrgangNotizen.clear();
    NotizenZeigen();
}

void JahrgangLeeren() {
    // This needs FaecherDatei, the other tables, JahrgangIni and AuswahlIni to exist. The three
    // exam tables are emptied and then copied back into their arrays.
    FaecherDatei->Initialisieren();
    LehrerDatei->Initialisieren();
    KlassenDatei->Initialisieren();
    KurseDatei->Initialisieren();
    SchuelerDatei->Initialisieren();
    SchienenDatei->Initialisieren();
    for (TBasisDatei* datei : std::initializer_list<TBasisDatei*>{PpFpaDatei, PpAufsichtenDatei, PruefungenDatei}) {
        datei->Tabelle().Leeren();
        datei->TableIntoArray();
    }
    JahrgangIni->Clear();
    AuswahlIni->Clear();
    EchtdatenDatei.clear();
}

bool JahrgangDateiLaden(const QString& aDatei, bool aWiederherstellen, bool& aAngepasst, bool* aAbgebrochen) {
    aAngepasst = false;
    if (aAbgebrochen)
        *aAbgebrochen = false;
    const QByteArray kennung = QByteArrayLiteral("Se6-Archiv");
    QFile datei(aDatei);
    // An unreadable or shorter file gives bytes that do not match, so it falls through to the
    // normal restore, which reports its own error.
    const QByteArray anfang = datei.open(QIODevice::ReadOnly) ? datei.read(kennung.size()) : QByteArray();
    datei.close();
    if (anfang == kennung) {
        QString hinweis;
        if (!AltenJahrgangLaden(QString::fromLatin1(kennung), aDatei, hinweis))
            return false;
        aAngepasst = true;
        if (!hinweis.isEmpty())
            MessageDlg(hinweis, MessageKind::Information, mbOK);
        // A restore keeps the current password, while an opened older archive gets the standard
        // password.
        if (!aWiederherstellen)
            JahrgangPasswort = JahrgangStandardPasswort();
        return true;
    }
    // Working on a copy means a failed restore leaves JahrgangPasswort as it was; the copy is
    // adopted only when not restoring.
    QString passwort = JahrgangPasswort;
    TJahrgangKontext kontext = JahrgangKontext();
    kontext.Angepasst = &aAngepasst;
    kontext.Abgebrochen = aAbgebrochen;
    if (!JahrgangWiederherstellen(kontext, aDatei, passwort, aWiederherstellen))
        return false;
    if (!aWiederherstellen)
        JahrgangPasswort = passwort;
    return true;
}

bool JahrgangOeffnen(bool aBestaetigen, const QString& aDatei, bool aWiederherstellen, bool* aAbgebrochen) {
    if (aAbgebrochen)
        *aAbgebrochen = false;
    if (aBestaetigen && !UeberschreibenBestaetigt())
        return false;
    QString datei = aDatei;
    // "e" selects the development year group, and the ".se6" file is the fallback when no ".jx7"
    // file exists.
    if (datei == QStringLiteral("e")) {
        datei = Jahrgangsordner() + QStringLiteral("Entwicklung") + kJx7;
        if (!QFileInfo(datei).isFile())
            datei = Jahrgangsordner() + QStringLiteral("Entwicklung.se6");
    }
    // A new, empty year group counts as changed, so closing it asks to save. An opened file counts
    // as changed only when it was restored or adapted.
    bool geaendert = true;
    if (datei.isEmpty()) {
        datei = Jahrgangsordner() + QStringLiteral("NeuerJahrgang") + kJx7;
        JahrgangPasswort = JahrgangStandardPasswort();
        JahrgangLeeren();
        NotizenLeeren();
    } else {
        bool angepasst = false;
        if (!QFileInfo(datei).isFile() || !JahrgangDateiLaden(datei, aWiederherstellen, angepasst, aAbgebrochen))
            return false;
        geaendert = aWiederherstellen || angepasst;
        // Even a ".se6" file is taken over under its ".jx7" name, so a later save writes a new
        // file beside the old one.
        datei = MitJx7(datei);
    }
    Uebernehmen(datei, geaendert);
    return true;
}

bool JahrgangImportV5(bool aBestaetigen, const QString& aDatei, QString* aHinweis) {
    // An empty name imports nothing and still reports success.
    if (aDatei.isEmpty())
        return true;
    if (!QFileInfo(aDatei).isFile() || (aBestaetigen && !UeberschreibenBestaetigt()))
        return false;
    QString hinweis;
    if (!AltenJahrgangLaden(QStringLiteral("Se3-Archiv"), aDatei, hinweis))
        return false;
    JahrgangPasswort = JahrgangStandardPasswort();
    // An import always counts as changed, because its data never come from a ".jx7" file.
    Uebernehmen(MitJx7(aDatei), true);
    if (aHinweis)
        *aHinweis = hinweis;
    return true;
}

void ProjektWechseln(const QString& aAlt, const QString& aNeu) {
    if (!ProjektStatus)
        return;
    const QString benutzer = Benutzersitzung.FUserName;
    // JahrgangRecht takes the session's right only after the switch, so what SwitchProject decides
    // applies to this year group.
    Benutzersitzung.FUserRight = ModulRecht(benutzer, kModulSelvaro);
    if (QFileInfo(aNeu).isFile()) {
        QString meldung;
        // The lock is taken with the judgement, so no other program finds the file free
        // in between; a file system without locks leaves the names to decide.
        const int status =
            ProjektStatus->SwitchProject(QStringLiteral("Se"), aAlt, aNeu, benutzer,
                                         ModulRechtText(benutzer, kModulSelvaro), meldung, &JahrgangSperre());
        // Status 3 and messages containing "erfolgreich" are not shown; any other non-empty
        // message is.
        if (status != 3 && !meldung.isEmpty() && !meldung.contains(QStringLiteral("erfolgreich")))
            ShowMessage(meldung);
    } else {
        // When the new name is no file yet (a new year group), the old project is closed and the
        // lock is released instead of switched.
        ProjektStatus->CloseProject(QStringLiteral("Se"), Dateiname(aAlt), benutzer);
        JahrgangSperre().freigeben();
    }
    JahrgangRecht = Benutzersitzung.FUserRight;
}

void JahrgangSperreFreigeben() {
    JahrgangSperre().freigeben();
}

void JahrgangSpeichern(bool aUnter) {
    // A read-only year group or a refused password query stops before any dialog or write.
    if (IstNurLesen(true) || !JahrgangPasswortAbfragen(JahrgangKontext(), false))
        return;
    const QString aktuell = AktJahrgangDatei;
    // Without a dialog, the target is the Jahrgaenge folder under the current file's ".jx7" name.
    QString ziel = Jahrgangsordner() + Dateiname(MitJx7(aktuell));
    const bool anonymisiert = AnonymisiertOhneEigeneDatei();
    // The dialog also opens when the current file lies outside the Jahrgaenge folder; for example,
    // "/x/Kurs.jx7" is never overwritten in place.
    const bool dialog =
        aUnter || anonymisiert || aktuell.isEmpty() ||
        GleichOhneGross(Dateiname(aktuell), QStringLiteral("NeuerJahrgang") + kJx7) ||
        !GleichOhneGross(QFileInfo(aktuell).absolutePath(), QFileInfo(PfadJahrgaenge).absoluteFilePath());
    if (dialog) {
        FileDialogRequest anfrage;
        anfrage.caption = QStringLiteral("Jahrgangsdatei speichern");
        anfrage.defaultSuffix = QStringLiteral("jx7");
        anfrage.filters = {QStringLiteral("Jahrgangsdatei (*.jx7)")};
        anfrage.folder = PfadJahrgaenge;
        anfrage.fileName = VorgeschlagenerName(Jahrgangsordner());
        ziel = DialogFacility::instance().saveFile(anfrage);
        if (ziel.isEmpty())
            return;
    }
    bool anders = !GleichOhneGross(Dateiname(ziel), Dateiname(aktuell));
    bool gewechselt = false;
    // For an existing, different target, the project is switched before writing, to find out
    // whether another user holds it. If the right then turns read-only, the switch is undone and
    // nothing is written.
    if (anders && QFileInfo(ziel).isFile()) {
        ProjektWechseln(aktuell, ziel);
        if (JahrgangRecht == 1) {
            MessageDlg(QStringLiteral("Jahrgangsdatei \r\n") + ziel + QStringLiteral("\r\n") +
                           QStringLiteral("wird gegenwärtig von einem anderen Benutzer bearbeitet.") +
                           QStringLiteral("\r\n") + QStringLiteral("Es wurde nicht gespeichert."),
                       MessageKind::Error, mbOK);
            ProjektWechseln(ziel, aktuell);
            return;
        }
        gewechselt = true;
        // The switch is already done, so anders is cleared to keep it from running again after the
        // write; only a failed write switches back.
        anders = false;
    }
    // The view state goes into the settings first, so the file holds it.
    MerkenSchreiben();
    if (JahrgangsdateiSchreiben(JahrgangKontext(), ziel, JahrgangPasswort)) {
        JahrgangGeaendert = false;
        JahrgangStandMerken();
        // A target that did not exist is registered only after a successful write, since
        // ProjektWechseln takes the lock only for an existing file.
        if (anders)
            ProjektWechseln(aktuell, ziel);
        AktJahrgangDatei = ziel;
        JahrgangAnzeigeAktualisieren();
    } else if (gewechselt) {
        ProjektWechseln(ziel, aktuell);
    }
}

bool AnonymisiertOhneEigeneDatei() {
    // The current file is the source of an anonymised copy, so saving in place is refused through
    // the dialog, and the name gets "_Demo".
    return !EchtdatenDatei.isEmpty() && GleichOhneGross(EchtdatenDatei, AktJahrgangDatei);
}

QString VorgeschlagenerName(const QString& aOrdner) {
    if (AnonymisiertOhneEigeneDatei())
        return aOrdner + QFileInfo(AktJahrgangDatei).completeBaseName() + QStringLiteral("_Demo") + kJx7;
    return aOrdner + Dateiname(MitJx7(AktJahrgangDatei));
}

bool SicherungskopieSpeichern(bool aNeuesPasswort) {
    QString passwort = aNeuesPasswort ? QString() : JahrgangPasswort;
    if (passwort.isEmpty()) {
        // A missing hook, a refused query or an empty password ends the backup before the file
        // dialog opens.
        if (!PasswortAendernHook || !PasswortAendernHook(QString(), passwort, true, 8, 20, 1) || passwort.isEmpty())
            return false;
    }
    const QString ordner = GemerkterOrdner(QStringLiteral("PfadSicherung"));
    FileDialogRequest anfrage;
    anfrage.caption = QStringLiteral("Sicherungskopie speichern");
    anfrage.defaultSuffix = QStringLiteral("jx7");
    anfrage.filters = {QStringLiteral("Jahrgangsdatei (*.jx7)")};
    anfrage.folder = ordner;
    anfrage.fileName = VorgeschlagenerName(ordner);
    const QString datei = DialogFacility::instance().saveFile(anfrage);
    if (datei.isEmpty())
        return false;
    MerkenSchreiben();
    // The backup does not change AktJahrgangDatei or the remembered digest, so the open year group
    // still counts as unsaved afterwards.
    if (!JahrgangsdateiSchreiben(JahrgangKontext(), datei, passwort))
        return false;
    JahrgangEinstellungen.AktSicher = 0;
    // The folder is remembered with a trailing '/' for the next backup's dialog.
    OrdnerMerken(QStringLiteral("PfadSicherung"), OrdnerMitTrenner(datei));
    return true;
}
