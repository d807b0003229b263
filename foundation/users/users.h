#pragma once

#include "foundation/data/ordered_json.h"
#include "foundation/users/rights_files.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

// One user of the suite: a list of role names, a password hash and an inactive
// switch. The password itself is never kept, except a plain "Passwort" read from a
// users file of the older form: it is hashed only when it is needed (the file is
// written), since each hash costs its time and a start must not pay it per user.
class TBenutzer {
public:
    // An empty aPasswort gives no hash, which matches no password: a user is never
    // made with a password anyone can type.
    TBenutzer(const QString& aName, bool aInaktiv, const QStringList& aRollen, const QString& aPasswort,
              const QString& aBeschreibung);
    // A user from one element of the users file; aAlt is set when the element held
    // a plain "Passwort". Raises naming the user when "Name" or "Beschreibung" is
    // missing or "Passwort" or "PasswortHash" is no text: the value its writer meant
    // would otherwise become another password.
    static std::unique_ptr<TBenutzer> CreateFromJSON(const JsonValue& aObjekt, bool& aAlt);
    // "Name", "Beschreibung", "PasswortHash", "Inaktiv", "Rollen", in this order;
    // never a plain password.
    JsonValue ToJSON() const;

    // The salted hash of the password (foundation/users/password_hash.h).
    static QString HashPasswort(const QString& aPasswort);
    // The password matches the stored hash, of the salted form or of the MD5 form
    // of earlier versions.
    bool VerifyPassword(const QString& Passwort) const;
    // The stored hash is of the MD5 form of earlier versions.
    bool HatAltenPasswortHash() const;
    // Stored with no password (by an earlier version): the hash of the empty one, of
    // either form, or a plain one that is empty or blanks only.
    bool OhnePasswort() const;
    // A plain password of the file stands for the hash; it counts only while
    // FPasswortHash is empty, so that a hash set since replaces it.
    bool HatKlartext() const { return FKlartext.has_value() && FPasswortHash.isEmpty(); }
    // Turns a plain password of the file into its hash; one that is no password
    // becomes the hash of the empty one, which stays none.
    void KlartextHashen();

    // Appends the role unless it is there already (exact comparison).
    void AddRolle(const QString& Rolle);
    void RemoveRolle(const QString& Rolle);
    void RenameRolle(const QString& RolleVon, const QString& RolleNach);

    QString FName;
    QString FBeschreibung;
    QString FPasswortHash;
    QStringList FRollen; // in file order
    bool FInaktiv = false;

private:
    TBenutzer() = default;
    QString KlartextHash() const;

    std::optional<QString> FKlartext;
};

// The users of the suite in "benutzer.json" in the shared data folder. Every
// saved change is written to the security log (events 110 to 114).
class TBenutzerVerwaltung {
public:
    explicit TBenutzerVerwaltung(const QString& Datei);
    ~TBenutzerVerwaltung();
    const QString& Datei() const { return FDatei; }

    // Loads the users file; only where its name does not exist at all the two default
    // users stand in memory. Nothing is written and nothing hashed: aNeuSchreiben
    // tells that the file held plain passwords, for the program that writes the
    // users file (HashesZurueckschreiben). A file above its cap, a name that cannot be
    // read, no regular file, not UTF-8 or damaged raises a text that names it.
    void LadenAusJSON(bool& aNeuSchreiben);
    // Stores the hashes of the plain passwords the load read, while the file still
    // holds exactly what was loaded (looked at again under the suite's lock of the
    // rights files, up to the rename): a change another program saved meanwhile
    // stands, and false is returned. Nothing is logged, no password changed. Raises
    // when the file cannot be written, before any password is hashed.
    bool HashesZurueckschreiben();
    // Writes the users file and logs the changes since the last load or save, only
    // over the file as this program last read or wrote it, and only while every role
    // given here since still stands in "rollen.json" beside it (looked at under the
    // lock of the rights files): else the users are loaded as the file now stands and
    // RolleNichtMehrVorhanden is raised. When another program
    // changed it meanwhile nothing is written and nothing logged: the users are
    // loaded as the file now stands and RechtedateiGeaendert is raised, so that the
    // change can be made again (a save without a change of its own just loads).
    void SpeichernInJSON();
    // The users as the file now holds them; what was not saved is dropped.
    void NeuLaden();
    // Memory holds other than the file as this program last read or wrote it.
    bool Geaendert();
    // The file still holds what this program last read or wrote.
    bool DateiUnveraendert() const;
    // For a save of both rights files at once (RollenUndBenutzerSpeichern): the
    // change to write, and, once written, the bytes that now stand in the file (the
    // changes are logged).
    RechtedateiAenderung Aenderung();
    void Gespeichert(const QByteArray& aGeschrieben);
    // Adds "Admin" and "Gast" with the installation's default password.
    void Initialisieren();
    // After a successful sign-in with a hash of the MD5 form: stores the salted hash
    // of the password instead, in memory and in the users file, where only that
    // user's "PasswortHash" changes and only while it still holds the old value.
    // Nothing is logged: the password stays the same. Raises when the file cannot
    // be read or written; memory then stays as it was. Does nothing in a program
    // that only reads the users file (NurLesen).
    void PasswortHashErneuern(const QString& Name, const QString& Passwort);
    // For a program that never writes the users file (the course program): a sign-in
    // with a hash of the MD5 form then leaves the file and the hash as they are.
    void NurLesen() { FNurLesen = true; }

    // Takes ownership; a name that exists (without regard to case) raises.
    void BenutzerHinzufuegen(std::unique_ptr<TBenutzer> Benutzer);
    void BenutzerEntfernen(const QString& Name);
    // The first user of that name without regard to case (ASCII letters), or nullptr.
    TBenutzer* BenutzerSuchen(const QString& Name) const;
    bool IstAdmin(const TBenutzer* Benutzer) const;
    bool IstAdmin(const QString& Benutzername) const;
    // In file order; still owned by the list.
    QList<TBenutzer*> AlleBenutzer() const;
    void RolleUmbenennen(const QString& RolleVon, const QString& RolleNach);

private:
    struct TBenutzerStand {
        QString Name;
        QString Hash;
        QString Rollen; // sorted, joined by ", "
        QStringList Rollenliste;
        bool Inaktiv = false;
    };
    void StandNehmen();
    void Protokollieren();
    // A role given here that the roles file no longer holds raises RolleNichtMehrVorhanden.
    void VergebeneRollenPruefen();
    // Hashes the plain passwords of the file; the snapshot follows, as the passwords
    // stay the same.
    void KlartexteHashen();
    void HashUebernehmen(const TBenutzer& aBenutzer, const QString& aAlt);
    JsonValue JsonWurzel();

    QString FDatei;
    // The file as this program last read or wrote it: a save writes only over that.
    std::optional<QByteArray> FGelesen;
    // The file held plain passwords when it was loaded, for the write-back.
    bool FKlartexte = false;
    bool FNurLesen = false;
    std::vector<std::unique_ptr<TBenutzer>> FBenutzerListe;
    // Keyed by the lower-cased name; FStandFolge keeps the keys in list order so
    // that the deletions are logged in a fixed order.
    QHash<QString, TBenutzerStand> FStand;
    QStringList FStandFolge;
};

// A role given to a user here that another program deleted or renamed in the roles
// file since: "Die Rolle "x" gibt es inzwischen nicht mehr: ...".
class RolleNichtMehrVorhanden : public RechtedateiGeaendert {
public:
    RolleNichtMehrVorhanden(const QString& aRolle, const QString& aDatei);
};

// The process-wide users; created and loaded by each program's start-up.
extern TBenutzerVerwaltung* Benutzerverwaltung;

// The key of the default user password in "Standardwerte.ini" and its value.
extern const QString kBenutzerpasswortSchluessel; // "Benutzerpasswort"
QString Standardbenutzerpasswort();

// Name comparison of the users: only the ASCII letters ignore case.
QString BenutzernameFalten(const QString& aName);
