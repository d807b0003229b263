#pragma once

#include "coursedata/file_objects.h"
#include "foundation/files/mem_ini.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <utility>

// The year-group file: a ZIP archive of the nine tables as JSON members, the settings
// ini ("Config.Ini"), the selections ini ("Auswahl.Ini") and the notes
// ("SeNotizen.txt"), normally inside the encrypted container (".jx7"); a name ending
// in ".zip" is written and read as the bare archive. The archive is built and read in
// memory, so no plain copy of it ever lies in a folder.
//
// Reading is all or nothing: every member is read and converted into fresh objects
// first; the given tables, ini objects and notes are replaced only when all of them
// were read.

// One member of the archive.
struct TDbDatei {
    QString Name;
    int Art = 0; // 1 data table, 2 ini text
    TMemTableBasis* Data = nullptr;
    TMemIniFile* IniFile = nullptr;
    // An empty table of the same kind as Data, into which a read converts the member
    // before anything is replaced.
    std::function<std::unique_ptr<TMemTableBasis>()> NeueTabelle;
};

// The objects to store or read; an empty field leaves its member out.
struct tArrayDateien {
    TFaecherDatei* Faecher = nullptr;
    TKurseDatei* Kurse = nullptr;
    TLehrerDatei* Lehrer = nullptr;
    TKlassenDatei* Klassen = nullptr;
    TSchienenDatei* Schienen = nullptr;
    TSchuelerDatei* Schueler = nullptr;
    TPpFpaDatei* PpFpa = nullptr;
    TPpAufsichtenDatei* PpAufsichten = nullptr;
    TPruefungenDatei* Pruefungen = nullptr;
    TMemIniFile* JahrgangIni = nullptr;
    TMemIniFile* AuswahlIni = nullptr;
};

// Member names of the two ini texts and the notes.
extern const QString kMitgliedConfigIni;  // "Config.Ini"
extern const QString kMitgliedAuswahlIni; // "Auswahl.Ini"
extern const QString kMitgliedNotizen;    // "SeNotizen.txt"

// The default year-group password ("Dateipasswort" of "Standardwerte.ini") and the
// second default password of files of the older scrambled kind ("JahrgangPasswortAlt");
// empty when they are missing there.
QString JahrgangStandardPasswort();
QString JahrgangZweitesStandardPasswort();

// Made for one write or one read; owns none of the objects it refers to.
class TClassDatenbank {
public:
    explicit TClassDatenbank(const tArrayDateien& aDat);
    TClassDatenbank(const TClassDatenbank&) = delete;
    TClassDatenbank& operator=(const TClassDatenbank&) = delete;

    static constexpr int MaxDateien = 20;
    TDbDatei Dateien[MaxDateien + 1]; // 1-based; the first AnzDateien are used
    int AnzDateien = 0;
    bool MitNotizen = false;
    QString Notizen;
    // After reading: a table member had an older layout and was converted, so the
    // data in memory differ from the file's.
    bool Angepasst = false;

    // Writes the year-group file. A ".zip" name (any letter case) is written bare;
    // otherwise encrypted with the maker copy, under aSchluessel when it is not empty,
    // else under aPasswort. The target is replaced atomically; a failure leaves it as
    // it was and gives false, with an error box unless aAuto. An automatic backup
    // (aAuto) gets mode 0600. Never throws.
    bool ZipSicherungskopieSe(const QString& aDatei, const QString& aPasswort, const QByteArray& aSchluessel,
                              bool aAuto);

    // Reads a bare or password-protected year-group file: the given password or the
    // default one, the second default for the older kind, then (unless aOhneDialog) up
    // to three prompts, each wrong one answered with "Passwort falsch!". On success
    // aPasswort holds the password that opened it (a bare archive leaves it alone).
    // False for a missing file, a raw-key container, wrong passwords, and a cancelled
    // prompt (aAbbruch set). Throws Fehler when the file opened but its content is no
    // complete year group (nothing has been replaced then).
    bool ZipWiederherstellenSe(const QString& aDatei, QString& aPasswort, bool aOhneDialog, bool& aAbbruch);

    // Reads a year-group file protected by a raw 32-byte key; false when the file is
    // missing, the key is empty or does not open it. Throws Fehler like the above.
    bool ZipWiederherstellenSeSchluessel(const QString& aDatei, const QByteArray& aSchluessel);

    // The members of the archive in their order, each name with its bytes.
    QList<std::pair<QString, QByteArray>> Mitglieder() const;
    // The archive bytes; false when a member could not be built or the archive failed.
    bool ZipSchreiben(QByteArray& aArchiv) const;
    // Reads every member from the archive bytes and then replaces the objects' content
    // and rebuilds the record arrays. False when the bytes are no ZIP archive; throws
    // Fehler (nothing replaced) when a member is missing or cannot be read.
    bool ZipLesen(const QByteArray& aArchiv);

private:
    bool ZipEntschluesselnLesen(const QString& aDatei, const QString& aPasswort);
    // ZipLesen for bytes that were meant to be an archive: no archive is a Fehler, too.
    void ArchivLesen(const QByteArray& aArchiv);

    tArrayDateien FDat;
};

// The text of an ini member as it is stored: Windows-1252 with CR LF, or UTF-8 with
// byte-order mark where Windows-1252 cannot hold a character of the text.
QByteArray IniMitgliedKodieren(const QString& aText);
// A byte-order mark decides the encoding (UTF-8, UTF-16), otherwise Windows-1252.
QString IniMitgliedDekodieren(const QByteArray& aBytes);
