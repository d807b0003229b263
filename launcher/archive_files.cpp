/*
 * Packs the listed member files of a folder, by default a work folder created on first use, into a
 * ZIP held in memory. The ZIP is written encrypted, either in the old format or in the AES
 * container, and such archives are read back by unpacking only the listed members. There are two
 * member lists: the fixed one of OtArchivMitglieder and TvMitglieder, built from DateilisteTv.
 * Passwords are asked through ArchivPasswortHook, and buffers with plain bytes are wiped through
 * BytesWischer or BytesLoeschen. Small helpers keep a backup number file and make day and month
 * copies of a file.
 */
#include "launcher/archive_files.h"

#include "foundation/core/clock.h"
#include "foundation/core/confirmations.h"
#include "foundation/crypto/crypto_primitives.h"
#include "foundation/crypto/file_container.h"
#include "foundation/crypto/maker_key.h"
#include "foundation/crypto/old_format.h"
#include "foundation/data/timetable_project.h"
#include "foundation/data/zip_archive.h"
#include "foundation/files/atomic_file.h"
#include "foundation/files/file_rights.h"
#include "foundation/files/ini_helpers.h"
#include "foundation/files/paths.h"
#include "foundation/files/work_folders.h"
#include "launcher/security_settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

// Empty until set. Without a hook every password question counts as declined: PasswortFragen and
// OtPasswortDialog return false.
ArchivPasswortFunktion ArchivPasswortHook;
ArchivNeuesPasswortFunktion ArchivNeuesPasswortHook;

namespace {

// Empty until ArchivArbeitsordner first creates the folder, and emptied again by
// ArchivArbeitsordnerFreigeben.
QString g_arbeitsordner;

QString OrdnerOderArbeitsordner(const QString& aOrdner) {
    return aOrdner.isEmpty() ? ArchivArbeitsordner() : aOrdner;
}

// The present members of the folder as a ZIP in memory; false when one could not be
// read or the archive not be built.
bool ArchivBauen(const QString& aOrdner, const QStringList& aMitglieder, QByteArray& aArchiv) {
    // Members missing from the folder are skipped, so the archive holds only present files. A
    // failed read or add ends with false.
    TZipSchreiber schreiber;
    const QDir ordner(OrdnerOderArbeitsordner(aOrdner));
    for (const QString& name : aMitglieder) {
        const QString datei = ordner.filePath(name);
        if (!QFileInfo(datei).isFile())
            continue;
        QByteArray daten;
        // Wipes the read bytes of each member when its loop pass ends.
        BytesWischer wischer(daten);
        if (!DateiGanzLesen(datei, daten) || !schreiber.Hinzufuegen(name, daten))
            return false;
    }
    return schreiber.Erzeugen(aArchiv);
}

bool AltformatSchreiben(const QByteArray& aArchiv, const QString& aZiel, const QString& aPasswort) {
    return DateiAtomarSchreiben(AltformatVerschluesseln(aArchiv, aPasswort), aZiel);
}

// Reads every listed member of the plain archive, then writes them; nothing is
// written unless all were read.
bool ArchivEntpacken(const QByteArray& aKlartext, const QString& aOrdner, const QStringList& aMitglieder) {
    // An archive that does not open gives false. Listed members it lacks are skipped, and a failed
    // read wipes all bytes gathered so far.
    TZipLeser leser;
    if (!leser.Oeffnen(aKlartext))
        return false;
    QList<QPair<QString, QByteArray>> gelesen;
    const auto wischen = [&] {
        for (auto& paar : gelesen)
            BytesLoeschen(paar.second);
    };
    for (const QString& name : aMitglieder) {
        if (!leser.Enthaelt(name))
            continue;
        QByteArray daten;
        if (!leser.Lesen(name, daten)) {
            wischen();
            return false;
        }
        gelesen.append({name, daten});
    }
    const QString ordner = OrdnerOderArbeitsordner(aOrdner);
    // The folder is created first, and the chained ok stops at the first failure. Members placed
    // before it stay written.
    bool ok = OrdnerPfadAnlegen(ordner);
    for (const auto& paar : gelesen)
        ok = ok && ZipMitgliedAblegen(ordner, paar.first, paar.second);
    wischen();
    return ok;
}

QStringList TvMitglieder() {
    DateilisteTvFuellen();
    QStringList namen;
    // DateilisteTv counts from 1 up to AnzDateilisteTv and is refilled on each call.
    for (int i = 1; i <= AnzDateilisteTv; ++i)
        namen.append(DateilisteTv[i].zdName);
    return namen;
}

// Asks for the password of an archive to be opened; false when cancelled.
bool PasswortFragen(const QString& aPrompt, QString& aPasswort) {
    // No show switch, and 0 as both the minimum and maximum length.
    return ArchivPasswortHook &&
           ArchivPasswortHook(QStringLiteral("Wiederherstellen verschlüsselt"), aPrompt, aPasswort, false, 0, 0);
}

// A password archive of either module, asked for first unless aPasswortBekannt.
bool ArchivMitPasswortLesen(const QString& aArchiv, const QString& aOrdner, const QStringList& aMitglieder,
                            const QString& aPrompt, bool aPasswortBekannt, bool& aAbgebrochen, QString& aPasswort) {
    // aAbgebrochen becomes true only when asked and cancelled. A failed decryption or unpack
    // returns false with it false, and aPasswort changes only on success.
    aAbgebrochen = false;
    QString passwort = aPasswort;
    if (!aPasswortBekannt && !PasswortFragen(aPrompt, passwort)) {
        aAbgebrochen = true;
        return false;
    }
    QByteArray klartext;
    BytesWischer wischer(klartext);
    if (!DateiEntschluesseln(aArchiv, klartext, passwort) || !ArchivEntpacken(klartext, aOrdner, aMitglieder))
        return false;
    aPasswort = passwort;
    return true;
}

} // namespace

// Fixed member list, in the order the members are packed.
const QStringList& OtArchivMitglieder() {
    static const QStringList namen = {QStringLiteral("Fach.tdbt"),           QStringLiteral("Kurs.tdbt"),
                                      QStringLiteral("Lehrer.tdbt"),         QStringLiteral("Blockung.tdbt"),
                                      QStringLiteral("Schueler.tdbt"),       QStringLiteral("Jahrgang.ini"),
                                      QStringLiteral("OtaBlockung.ini"),     QStringLiteral("OtaAuswahl.ini"),
                                      QStringLiteral("OtNotizen.txt"),       QStringLiteral("configota.xml"),
                                      QStringLiteral("configkp.xml"),        QStringLiteral("configfw.txt"),
                                      QStringLiteral("configfweinf.txt"),    QStringLiteral("rueckmeldung.json"),
                                      QStringLiteral("ppfpa.json"),          QStringLiteral("ppaufsichten.json"),
                                      QStringLiteral("pruefungen.json"),     QStringLiteral("schuelernotizen.json"),
                                      QStringLiteral("pruefungenschr.json"), QStringLiteral("psaufsichten.json")};
    return namen;
}

QString ArchivArbeitsordner() {
    // Created once per run and reused until released.
    if (g_arbeitsordner.isEmpty())
        g_arbeitsordner = ArbeitsordnerAnlegen(QStringLiteral("Quorvant7"));
    return g_arbeitsordner;
}

// Does nothing when the folder was never created.
void ArchivArbeitsordnerFreigeben() {
    if (g_arbeitsordner.isEmpty())
        return;
    ArbeitsordnerEntfernen();
    g_arbeitsordner.clear();
}

bool OtPasswortDialog(const QString& aCaption, const QString& aPrompt, QString& aPasswort, int aMaxLaenge,
                      int aMinLaenge, bool aAnzeigeSchalter) {
    QString eingabe = aPasswort;
    // The hook gets the minimum before the maximum, the reverse of this function's parameters.
    // aPasswort changes only when the hook confirms.
    if (!ArchivPasswortHook ||
        !ArchivPasswortHook(aCaption, aPrompt, eingabe, aAnzeigeSchalter, aMinLaenge, aMaxLaenge))
        return false;
    aPasswort = eingabe;
    return true;
}

QString LoginModulLesen(int aArt, const QString& aDatei) {
    // An aArt of 1 or less, or an empty file, gives an empty result. Otherwise the key is the bare
    // file name in section LoginModulTv of DateiNetzIni.
    if (aArt <= 1 || aDatei.isEmpty())
        return {};
    return IniTextLesen(DateiNetzIni, QStringLiteral("LoginModulTv"), QFileInfo(aDatei).fileName(), QString());
}

// Returns AesGegenprobeLesen's result; every caller in this file ignores it.
bool AesGegenprobeSetzen() {
    return AesGegenprobeLesen();
}

// An empty password is replaced by the standard file password, and when that is empty too nothing
// is written. This archive is always written in the old format.
bool TvArchivSpeichern(const QString& aZiel, const QString& aOrdner, QString& aPasswort) {
    if (aPasswort.isEmpty())
        aPasswort = StandardDateipasswortLesen();
    if (aPasswort.isEmpty())
        return false;
    QByteArray archiv;
    BytesWischer wischer(archiv);
    return ArchivBauen(aOrdner, TvMitglieder(), archiv) && AltformatSchreiben(archiv, aZiel, aPasswort);
}

bool JahrgangOtSpeichern(const QString& aZiel, const QString& aOrdner, bool aStill, QString& aPasswort) {
    // An empty password is asked for with at least 6 and at most 30 characters; a cancel returns
    // false. A password entered here stays in aPasswort even when the save later fails.
    if (aPasswort.isEmpty() &&
        !OtPasswortDialog(QStringLiteral("Eigentlich falsch"), QStringLiteral("Passwort:"), aPasswort, 30, 6, false))
        return false;
    const bool aes = JahrgangAesLesen();
    AesGegenprobeSetzen();
    // With AES switched on but no maker key, nothing is written, and the message appears only when
    // aStill is false.
    if (aes && !HerstellerSchluesselVorhanden()) {
        if (!aStill)
            FehlerMeldung(QStringLiteral("Die AES-Verschlüsselung ist eingeschaltet, in dieser Programmversion ist "
                                         "aber kein Herstellerschlüssel hinterlegt.\r\nDie Datei ") +
                          aZiel + QStringLiteral(" wurde nicht gespeichert."));
        return false;
    }
    QByteArray archiv;
    BytesWischer wischer(archiv);
    bool ok = ArchivBauen(aOrdner, OtArchivMitglieder(), archiv);
    if (ok)
        ok = aes ? DateiVerschluesseln(archiv, aZiel, aPasswort, true) : AltformatSchreiben(archiv, aZiel, aPasswort);
    if (!ok && !aStill)
        FehlerMeldung(MitSchreibfehlerGrund(QStringLiteral("Die Datei ") + aZiel +
                                            QStringLiteral(" konnte nicht verschlüsselt gespeichert werden.")));
    return ok;
}

// Always writes the AES container with the given key; there is no password and no message.
bool JahrgangOtMitSchluesselSpeichern(const QString& aZiel, const QString& aOrdner, const QByteArray& aSchluessel) {
    AesGegenprobeSetzen();
    QByteArray archiv;
    BytesWischer wischer(archiv);
    return ArchivBauen(aOrdner, OtArchivMitglieder(), archiv) &&
           DateiMitSchluesselVerschluesseln(archiv, aZiel, aSchluessel, true);
}

// Unpacks only after the key has decrypted the whole file.
bool JahrgangOtMitSchluesselEinlesen(const QString& aArchiv, const QString& aOrdner, const QByteArray& aSchluessel) {
    QByteArray klartext;
    BytesWischer wischer(klartext);
    return DateiMitSchluesselEntschluesseln(aArchiv, klartext, aSchluessel) &&
           ArchivEntpacken(klartext, aOrdner, OtArchivMitglieder());
}

bool JahrgangOtEinlesen(const QString& aArchiv, const QString& aOrdner, bool aPasswortBekannt, bool& aAbgebrochen,
                        QString& aPasswort) {
    return ArchivMitPasswortLesen(aArchiv, aOrdner, OtArchivMitglieder(), QStringLiteral("Passwort Jahrgangsdatei:"),
                                  aPasswortBekannt, aAbgebrochen, aPasswort);
}

bool TvArchivEinlesen(const QString& aArchiv, const QString& aOrdner, bool aPasswortBekannt, bool& aAbgebrochen,
                      QString& aPasswort) {
    return ArchivMitPasswortLesen(aArchiv, aOrdner, TvMitglieder(), QStringLiteral("Passwort Stundenplanprojekt:"),
                                  aPasswortBekannt, aAbgebrochen, aPasswort);
}

// Reads the first line as a Latin-1 number. A file that does not open, text that is not a number,
// or a value of zero or below gives 0; for example "12\r\n" gives 12.
int SicherungsnummerLesen(const QString& aDatei) {
    QFile datei(aDatei);
    if (!datei.open(QIODevice::ReadOnly))
        return 0;
    bool ok = false;
    const int nummer = QString::fromLatin1(datei.readLine()).trimmed().toInt(&ok);
    return ok && nummer > 0 ? nummer : 0;
}

void SicherungsnummerSchreiben(const QString& aDatei, int aNummer) {
    // Writes the number followed by CR LF, atomically; the result of the write is not returned.
    DateiAtomarSchreiben(QByteArray::number(aNummer) + "\r\n", aDatei);
}

// For aName "Jahrgang" and aEndung ".bak" on the 7th of March this writes Jahrgang_T07.bak and
// Jahrgang_M03.bak. Each copy overwrites the one with the same day or month number.
bool TageskopienAnlegen(const QString& aDatei, const QString& aOrdner, const QString& aName, const QString& aEndung) {
    const QDate heute = Clock::instance().today();
    QByteArray daten;
    if (!DateiGanzLesen(aDatei, daten))
        return false;
    const QDir ordner(aOrdner);
    const QString tag = ordner.filePath(aName + QStringLiteral("_T") + heute.toString(QStringLiteral("dd")) + aEndung);
    const QString monat =
        ordner.filePath(aName + QStringLiteral("_M") + heute.toString(QStringLiteral("MM")) + aEndung);
    return DateiAtomarSchreiben(daten, tag) && DateiAtomarSchreiben(daten, monat);
}

// First tries the given password, or the standard one when it is empty, without asking. Then up to
// three asked tries follow, each with a cleared password, so there are at most four tries. A
// cancel ends at once, and each wrong password is reported.
bool MitPasswortversuchenLesen(QString& aPasswort, const std::function<bool(QString&, bool, bool&)>& aVersuch) {
    QString passwort = aPasswort.isEmpty() ? StandardDateipasswortLesen() : aPasswort;
    bool abgebrochen = false;
    if (aVersuch(passwort, false, abgebrochen)) {
        aPasswort = passwort;
        return true;
    }
    for (int versuch = 1; versuch <= 3; ++versuch) {
        passwort.clear();
        if (aVersuch(passwort, true, abgebrochen)) {
            aPasswort = passwort;
            return true;
        }
        if (abgebrochen)
            return false;
        FehlerMeldung(QStringLiteral("Passwort falsch!"));
    }
    return false;
}
