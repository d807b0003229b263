/*
 * Opens an encrypted timetable project file: it gets the password, decrypts the whole file in
 * memory, opens the result as a ZIP archive and takes the members named in the fixed list
 * DateilisteTv. ProjektdateiLesen collects them into a hash; ProjektdateiEntpacken writes them
 * into a target folder that it first creates or empties. Both fill the list before use and return
 * false with aAbgebrochen set only when the prompt was cancelled. A listed member that is absent
 * is skipped, while one that is present but cannot be unpacked or written throws.
 */
#include "foundation/data/timetable_project.h"

#include "foundation/core/dialogs.h"
#include "foundation/core/error.h"
#include "foundation/crypto/crypto_primitives.h"
#include "foundation/crypto/file_container.h"
#include "foundation/data/zip_archive.h"
#include "foundation/files/file_rights.h"
#include "foundation/files/file_steps.h"
#include "foundation/files/folder_account.h"
#include "foundation/files/standard_values.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

// Index 0 is unused; the entries run from 1 to AnzDateilisteTv, matching the loops below.
tRecZipDatei DateilisteTv[AnzDateilisteTv + 1];

void DateilisteTvFuellen() {
    static const char* const kNamen[AnzDateilisteTv] = {"TvFaecher.json",
                                                        "TvGebaeude.json",
                                                        "TvGruppen.json",
                                                        "TvKlassen.json",
                                                        "TvKopplungen.json",
                                                        "TvLehrer.json",
                                                        "TvRaeume.json",
                                                        "TvSchueler.json",
                                                        "TvStundentafeln.json",
                                                        "TvUnterricht.json",
                                                        "TvUntWochen.json",
                                                        "TvAbteilungen.json",
                                                        "TvAnrechnungen.json",
                                                        "TvZeitmerkmale.json",
                                                        "TvPausenzeiten.json",
                                                        "TvPausenorte.json",
                                                        "Tv.ini",
                                                        "Aufsicht.ini",
                                                        "TvNotizen.txt",
                                                        "TvPlanablage.json",
                                                        "TvZeitraster.json",
                                                        "TvAuswahl.ini",
                                                        "TvLehrerVerlauf.json"};
    // kNamen[i - 1] maps the zero-based name table onto the one-based list; refilling on every
    // call gives the same contents each time.
    for (int i = 1; i <= AnzDateilisteTv; ++i)
        DateilisteTv[i] = tRecZipDatei{QString::fromLatin1(kNamen[i - 1]), true};
}

bool VerschluesselungAktiv() {
    return true;
}

QString StandardDateipasswortLesen() {
    return StandardwertLesen(QStringLiteral("Dateipasswort"));
}

namespace {

// Steps 1 and 2: the working password, asked for unless told otherwise. False when the
// prompt was cancelled.
bool PasswortErfragen(bool aOhneAbfrage, QString& aArbeitspasswort) {
    // Without a prompt, the password passed in is used as it stands.
    if (aOhneAbfrage)
        return true;
    // The prompt starts with the current password; an empty answer falls back to the stored
    // default, so clearing the field selects the default password.
    QString eingabe = aArbeitspasswort;
    if (!DialogFacility::instance().password(QStringLiteral("Wiederherstellen verschlüsselt"),
                                             QStringLiteral("Passwort Stundenplanprojekt:"), eingabe))
        return false;
    aArbeitspasswort = eingabe.isEmpty() ? StandardDateipasswortLesen() : eingabe;
    return true;
}

// Decrypts the file in memory and opens the archive; false for a wrong password, a
// damaged file or content that is no ZIP archive.
bool ArchivOeffnen(const QString& aDatei, const QString& aPasswort, QByteArray& aKlartext, TZipLeser& aLeser) {
    // A path that is no regular file gives false, just like a wrong password, with no message of
    // its own.
    if (!QFileInfo(aDatei).isFile())
        return false;
    if (!DateiEntschluesseln(aDatei, aKlartext, aPasswort))
        return false;
    return aLeser.Oeffnen(aKlartext);
}

// Step 7 for one listed member; false when the archive does not hold it.
bool ListenMitgliedLesen(TZipLeser& aLeser, const QString& aName, QByteArray& aDaten) {
    if (!aLeser.Enthaelt(aName))
        return false;
    // A member that is listed and present but unreadable is an error, not a skip, so a damaged
    // archive aborts the whole operation.
    if (!aLeser.Lesen(aName, aDaten))
        throw Fehler(QStringLiteral("Die Datei ") + aName +
                     QStringLiteral(" der Projektdatei ist beschädigt und konnte nicht entpackt werden."));
    return true;
}

void OrdnerVorbereiten(const QString& aOrdner) {
    QDir ordner(aOrdner);
    if (!ordner.exists()) {
        // A newly created folder is limited to owner read, write and execute (S_IRWXU).
        if (!OrdnerPfadAnlegen(aOrdner))
            throw Fehler(QStringLiteral("Der Ordner ") + aOrdner + QStringLiteral(" konnte nicht angelegt werden."));
        ImOrdnerModusSetzen(aOrdner, S_IRWXU);
        return;
    }
    // In an existing folder, every file, including hidden and system files, is removed; subfolders
    // are left as they are.
    const QStringList dateien = ordner.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : dateien)
        ImOrdnerEntfernen(ordner.filePath(name));
}

} // namespace

bool ProjektdateiLesen(const QString& aDatei, bool aOhneAbfrage, QString& aPasswort, bool& aAbgebrochen,
                       QHash<QString, QByteArray>& aMitglieder) {
    aAbgebrochen = false;
    aMitglieder.clear();
    // The caller's password is changed only at the end, after a successful read, so a failed
    // attempt leaves it as it was.
    QString passwort = aPasswort;
    if (!PasswortErfragen(aOhneAbfrage, passwort)) {
        aAbgebrochen = true;
        return false;
    }
    DateilisteTvFuellen();
    QByteArray klartext;
    // The wischer is declared before the reader, so it is destroyed after the reader, which was
    // opened on these bytes.
    BytesWischer wischer(klartext);
    TZipLeser leser;
    // Returning here leaves aAbgebrochen false, which tells the caller the file failed, not that
    // the user cancelled.
    if (!ArchivOeffnen(aDatei, passwort, klartext, leser))
        return false;
    for (int i = 1; i <= AnzDateilisteTv; ++i) {
        QByteArray daten;
        if (ListenMitgliedLesen(leser, DateilisteTv[i].zdName, daten))
            aMitglieder.insert(DateilisteTv[i].zdName, daten);
    }
    aPasswort = passwort;
    return true;
}

bool ProjektdateiEntpacken(const QString& aDatei, const QString& aZielordner, bool aOhneAbfrage, QString& aPasswort,
                           bool& aAbgebrochen) {
    aAbgebrochen = false;
    QString passwort = aPasswort;
    if (!PasswortErfragen(aOhneAbfrage, passwort)) {
        aAbgebrochen = true;
        return false;
    }
    DateilisteTvFuellen();
    // The folder is emptied before decryption is tried, so a wrong password still leaves the
    // target folder emptied.
    OrdnerVorbereiten(aZielordner);
    QByteArray klartext;
    BytesWischer wischer(klartext);
    TZipLeser leser;
    if (!ArchivOeffnen(aDatei, passwort, klartext, leser))
        return false;
    for (int i = 1; i <= AnzDateilisteTv; ++i) {
        const QString& name = DateilisteTv[i].zdName;
        QByteArray daten;
        if (!ListenMitgliedLesen(leser, name, daten))
            continue;
        const bool ok = ZipMitgliedAblegen(aZielordner, name, daten);
        // The member's bytes are cleared whether or not the write succeeded.
        BytesLoeschen(daten);
        if (!ok)
            throw Fehler(QStringLiteral("Die Datei ") + name + QStringLiteral(" konnte nicht nach ") + aZielordner +
                         QStringLiteral(" entpackt werden."));
    }
    aPasswort = passwort;
    return true;
}
