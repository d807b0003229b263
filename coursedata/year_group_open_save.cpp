/*
 * Opens, saves and checks the targets of the open year group. DateienZusammenstellen gathers the
 * global file objects and the context's two ini objects into a tArrayDateien, from which a
 * TClassDatenbank made for one write or one read is built. A save runs under a
 * TJahrgangSpeicherSperre, and JahrgangsdateiSchreiben first lets JahrgangszielPruefen refuse the
 * target. A restore and the taking over of older files run inside JahrgangGanzAendern, so a failed
 * read or a refusal puts the whole year group back.
 */
#include "coursedata/year_group_open_save.h"

#include "coursedata/auto_backups.h"
#include "coursedata/wide_key_renames.h"
#include "coursedata/year_group_change.h"
#include "foundation/core/dialogs.h"
#include "foundation/core/error.h"
#include "foundation/crypto/crypto_primitives.h"
#include "foundation/crypto/file_container.h"
#include "foundation/files/open_file_lock.h"
#include "foundation/files/paths.h"
#include "foundation/users/project_status.h"
#include "foundation/users/user_session.h"

#include <QFileInfo>
#include <QStringList>

#include <algorithm>

// Set by a higher layer; while one is empty its feature is unavailable: JahrgangPasswortAbfragen
// then returns false, and AlteDateienUebernehmen throws Fehler.
PasswortAendernFunktion PasswortAendernHook;
AlteDateienFunktion AlteDateienUebernehmenHook;

void DateienZusammenstellen(const TJahrgangKontext& aKontext, tArrayDateien& aDat) {
    // Reset first so that no field of an earlier use remains; a null global file object leaves its
    // member out of the archive, because TabelleHinzufuegen skips it.
    aDat = tArrayDateien();
    aDat.Faecher = FaecherDatei;
    aDat.Kurse = KurseDatei;
    aDat.Lehrer = LehrerDatei;
    aDat.Klassen = KlassenDatei;
    aDat.Schienen = SchienenDatei;
    aDat.Schueler = SchuelerDatei;
    aDat.PpFpa = PpFpaDatei;
    aDat.PpAufsichten = PpAufsichtenDatei;
    aDat.Pruefungen = PruefungenDatei;
    aDat.JahrgangIni = aKontext.JahrgangIni;
    aDat.AuswahlIni = aKontext.AuswahlIni;
}

bool DatenbankSpeichern(const TJahrgangKontext& aKontext, const QString& aDatei, const QString& aPasswort,
                        const QByteArray& aSchluessel, bool aAuto) {
    // Held for the whole write, as a restore holds it, so that no automatic backup starts
    // meanwhile.
    const TJahrgangSpeicherSperre sperre;
    tArrayDateien dat;
    DateienZusammenstellen(aKontext, dat);
    TClassDatenbank db(dat);
    db.MitNotizen = true;
    // Without a notes string nothing is written for the notes, because Mitglieder leaves out empty
    // notes.
    db.Notizen = aKontext.JahrgangNotizen ? *aKontext.JahrgangNotizen : QString();
    return db.ZipSicherungskopieSe(aDatei, aPasswort, aSchluessel, aAuto);
}

bool IstEchtdatenDatei(const TJahrgangKontext& aKontext, const QString& aDatei) {
    const QString echt = aKontext.EchtdatenDatei ? *aKontext.EchtdatenDatei : QString();
    // False whenever no real-data file is set, so an empty name never matches.
    return !echt.isEmpty() && GleicheDatei(aDatei, echt);
}

bool IstSicherungDerEchtdaten(const TJahrgangKontext& aKontext, const QString& aDatei) {
    const QString echt = aKontext.EchtdatenDatei ? *aKontext.EchtdatenDatei : QString();
    if (echt.isEmpty())
        return false;
    // Compared by file identity rather than by path text, so another path to the real-data file or
    // to one of its backups is caught too.
    const TDateiKennung ziel = DateiKennung(aDatei);
    if (ziel == DateiKennung(echt))
        return true;
    const QStringList sicherungen = SicherungenDerDatei(echt);
    return std::any_of(sicherungen.cbegin(), sicherungen.cend(),
                       [&](const QString& aSicherung) { return ziel == DateiKennung(aSicherung); });
}

namespace {

const QString kAndererName = QStringLiteral("Bitte einen anderen Dateinamen wählen.");

// The other users the access file names for aDatei. It names year groups without
// folder: a line speaks for a file of that name, and for the data folder's year group of
// that name by whatever path.
QStringList AndereMitDatei(const QString& aDatei, bool aNurJahrgangsordner) {
    // Without a status manager, or when the file does not exist yet, no one is named.
    if (!ProjektStatus || !QFileInfo::exists(aDatei))
        return {};
    const TDateiKennung ziel = DateiKennung(aDatei);
    const QString name = QFileInfo(aDatei).fileName();
    QStringList andere;
    for (const TProjectStatusManager::Zugriff& zugriff : ProjektStatus->ModuleAccess(QStringLiteral("Se"))) {
        // Skips this user and anyone already added, so each user appears once.
        if (zugriff.Benutzer == Benutzersitzung.FUserName || andere.contains(zugriff.Benutzer))
            continue;
        // Only a bare name stands for a file of that folder.
        if (zugriff.Datei.isEmpty() || zugriff.Datei.contains(QLatin1Char('/')) ||
            zugriff.Datei == QLatin1String(".") || zugriff.Datei == QLatin1String(".."))
            continue;
        // Example: a line "Kurs.jx7" matches aDatei when PfadJahrgaenge/Kurs.jx7 is the same file,
        // by whatever path aDatei reaches it; unless aNurJahrgangsordner is set, any file named
        // Kurs.jx7 matches as well.
        const bool imOrdner =
            !PfadJahrgaenge.isEmpty() && ziel == DateiKennung(PfadJahrgaenge + QLatin1Char('/') + zugriff.Datei);
        if (imOrdner || (!aNurJahrgangsordner && zugriff.Datei == name))
            andere.append(zugriff.Benutzer);
    }
    return andere;
}

// Whether another program has aDatei open, and who (as far as the access file names
// them). The file's lock says whether; where its file system takes none, the access
// file's line for the data folder's year group of that name.
bool AndereHabenOffen(const QString& aDatei, QStringList& aBenutzer) {
    aBenutzer.clear();
    if (!QFileInfo::exists(aDatei))
        return false;
    // Frei means not open, even if the access file names users. Unbekannt lets only lines for the
    // data folder decide, so it is false when there are none. Any other state counts as open, and
    // the list of names may be empty then.
    switch (DateiOffenZustand(aDatei)) {
    case OffenZustand::Frei:
        return false;
    case OffenZustand::Unbekannt:
        aBenutzer = AndereMitDatei(aDatei, true);
        return !aBenutzer.isEmpty();
    default:
        aBenutzer = AndereMitDatei(aDatei, false);
        return true;
    }
}

} // namespace

bool JahrgangszielPruefen(const TJahrgangKontext& aKontext, const QString& aDatei) {
    const QString umbruch = QStringLiteral("\r\n");
    // The checks run in this order: real data or its backup, then a read-only copy, then the open
    // year group itself, then other programs.
    if (IstSicherungDerEchtdaten(aKontext, aDatei)) {
        MessageDlg(QStringLiteral("Die Daten wurden anonymisiert.\r\n") +
                       (IstEchtdatenDatei(aKontext, aDatei) ? QStringLiteral("Die Datei mit den echten Daten")
                                                            : QStringLiteral("Die Sicherung der echten Daten")) +
                       umbruch + aDatei + umbruch + QStringLiteral("wird nicht überschrieben. ") + kAndererName,
                   MessageKind::Error, mbOK);
        return false;
    }
    // Who may only read writes copies only as new files: whatever stands at the name may
    // be a year group that someone else keeps or has open, by any path.
    if (aKontext.JahrgangRecht && *aKontext.JahrgangRecht == 1 && NameBelegt(aDatei)) {
        MessageDlg(QStringLiteral("Der Jahrgang ist nur zum Lesen geöffnet: eine Kopie wird nur als neue Datei "
                                  "geschrieben.\r\nDie Datei") +
                       umbruch + aDatei + umbruch + QStringLiteral("besteht bereits und wird nicht überschrieben. ") +
                       kAndererName,
                   MessageKind::Error, mbOK);
        return false;
    }
    const QString offen = aKontext.AktJahrgangDatei ? *aKontext.AktJahrgangDatei : QString();
    // Writing back to the year group open here is accepted before the check for other programs
    // below.
    if (!offen.isEmpty() && GleicheDatei(aDatei, offen))
        return true;
    QStringList andere;
    if (AndereHabenOffen(aDatei, andere)) {
        // When the lock shows the file open but nobody can be named, the generic text is shown.
        const QString wer = andere.isEmpty()
                                ? QStringLiteral("ist gegenwärtig in einem anderen Programm geöffnet.")
                                : QStringLiteral("ist gegenwärtig geöffnet von: ") + andere.join(QStringLiteral(", "));
        MessageDlg(QStringLiteral("Die Jahrgangsdatei") + umbruch + aDatei + umbruch + wer + umbruch +
                       QStringLiteral("Sie wird nicht überschrieben. ") + kAndererName,
                   MessageKind::Error, mbOK);
        return false;
    }
    return true;
}

bool JahrgangsdateiSchreiben(const TJahrgangKontext& aKontext, const QString& aDatei, const QString& aPasswort) {
    // A refused target has already shown its box, and nothing is written; the empty key makes the
    // file encrypted under aPasswort.
    if (!JahrgangszielPruefen(aKontext, aDatei))
        return false;
    return DatenbankSpeichern(aKontext, aDatei, aPasswort, QByteArray(), false);
}

bool JahrgangWiederherstellen(const TJahrgangKontext& aKontext, const QString& aDatei, QString& aPasswort, bool aAuto) {
    // A restore replaces the open year group whole or leaves it as it was; its own messages name what it could not
    // read.
    return JahrgangGanzAendern([&] {
        // Boxes of the prompts run the event loop; no automatic backup may start then.
        const TJahrgangSpeicherSperre sperre;
        tArrayDateien dat;
        DateienZusammenstellen(aKontext, dat);
        TClassDatenbank db(dat);
        db.MitNotizen = true;

        // A missing file changes nothing; the false result still goes through the put-back.
        if (!QFileInfo(aDatei).isFile()) {
            MessageDlg(QStringLiteral("Die Datei ") + aDatei + QStringLiteral(" wurde nicht gefunden."),
                       MessageKind::Error, mbOK);
            return false;
        }
        bool ok = false;
        try {
            // A raw-key container is opened with the key of the automatic backups. When the user
            // opened it, aPasswort is emptied, so that JahrgangPasswortAbfragen asks for a
            // password before the next save.
            if (ContainerArtErmitteln(aDatei) == kSchluesselContainer) {
                QByteArray schluessel;
                BytesWischer wischer(schluessel);
                AutosicherungSchluessel(false, schluessel);
                ok = db.ZipWiederherstellenSeSchluessel(aDatei, schluessel);
                if (!ok)
                    MessageDlg(
                        QStringLiteral("Diese automatische Sicherung wurde an einem anderen Arbeitsplatz oder unter "
                                       "einem anderen Windows-Benutzer angelegt und kann hier nicht geöffnet "
                                       "werden.\r\nBitte wenden Sie sich an Taveno."),
                        MessageKind::Error, mbOK);
                else if (!aAuto)
                    aPasswort.clear();
            } else {
                QString pw;
                // An automatic restore uses the backups' password and leaves the caller's
                // aPasswort untouched; a user's restore starts with aPasswort, the default when
                // empty.
                if (aAuto)
                    AutosicherungPasswort(pw);
                else
                    pw = aPasswort;
                bool abgebrochen = false;
                // aOhneDialog is false, so after the defaults the user gets up to three prompts; a
                // cancel comes back through abgebrochen.
                ok = db.ZipWiederherstellenSe(aDatei, pw, false, abgebrochen);
                if (aKontext.Abgebrochen)
                    *aKontext.Abgebrochen = abgebrochen;
                if (ok && !aAuto)
                    aPasswort = pw;
            }
        } catch (const Fehler& f) {
            // A Fehler means the file opened but its content was no complete year group; ZipLesen
            // replaced nothing before it threw.
            MessageDlg(QStringLiteral("Die Datei ") + aDatei + QStringLiteral(" kann nicht geöffnet werden.\r\n") +
                           f.text(),
                       MessageKind::Error, mbOK);
            ok = false;
        }
        // Only a successful read renames the over-wide keys, takes the notes over and clears the
        // real-data file name, so IstSicherungDerEchtdaten no longer guards any file.
        if (ok) {
            // What a save writes then differs from the file: the year group counts as changed.
            const QString umbenannt =
                UeberbreiteSchluesselMeldung(UeberbreiteSchluesselUmbenennen(aKontext.JahrgangIni));
            if (aKontext.JahrgangNotizen)
                *aKontext.JahrgangNotizen = db.Notizen;
            if (aKontext.EchtdatenDatei)
                aKontext.EchtdatenDatei->clear();
            // True when a table was converted from an older layout or a key was renamed, because a
            // save would then differ from the file.
            if (aKontext.Angepasst)
                *aKontext.Angepasst = db.Angepasst || !umbenannt.isEmpty();
            if (!umbenannt.isEmpty())
                MessageDlg(umbenannt, MessageKind::Information, mbOK);
        }
        return ok;
    });
}

bool JahrgangPasswortAbfragen(const TJahrgangKontext& aKontext, bool aNeu) {
    if (!aKontext.JahrgangPasswort)
        return false;
    // A password that is already set is kept unless aNeu asks for a new one.
    if (!aKontext.JahrgangPasswort->isEmpty() && !aNeu)
        return true;
    QString passwort;
    // A failed, cancelled or empty entry returns false and leaves the stored password as it was.
    if (!PasswortAendernHook || !PasswortAendernHook(QString(), passwort, true, 8, 20, 1) || passwort.isEmpty())
        return false;
    *aKontext.JahrgangPasswort = passwort;
    return true;
}

QString AlteDateienUebernehmen(const TJahrgangKontext& aKontext) {
    if (!AlteDateienUebernehmenHook)
        throw Fehler(
            QStringLiteral("Ältere Jahrgangsdateien können in dieser Programmversion nicht übernommen werden."));
    // The older tables replace the open ones whole or not at all, the settings with them;
    // the note names the keys renamed on the way.
    const auto uebernehmen = [&] {
        // Example: when the hook gives an empty text and the renaming gives "X", the empty entry
        // is removed and the result is "X"; two texts are joined by a blank line.
        QStringList hinweise = {AlteDateienUebernehmenHook(aKontext),
                                UeberbreiteSchluesselMeldung(UeberbreiteSchluesselUmbenennen(aKontext.JahrgangIni))};
        hinweise.removeAll(QString());
        return hinweise.join(QStringLiteral("\r\n\r\n"));
    };
    // The settings ini is kept as an extra object through Auch, so it is put back along with the
    // tables; when it is null, only the registered parts are kept.
    if (!aKontext.JahrgangIni)
        return JahrgangGanzAendern(uebernehmen);
    return JahrgangGanzAendern(uebernehmen, *aKontext.JahrgangIni);
}
