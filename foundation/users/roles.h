#pragma once

#include "foundation/data/ordered_json.h"
#include "foundation/users/rights_files.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

// The roles of the suite's rights system: each role grants the actions "Lesen"
// and "Bearbeiten" per module. They live in "rollen.json" in the shared data
// folder, so that every program and workstation sees the same rights. Every
// saved change is written to the security log (event 120).
class TRollenverwaltung {
public:
    explicit TRollenverwaltung(const QString& Datei);
    const QString& Datei() const { return FDatei; }

    // Loads the roles file; only where its name does not exist at all it is created
    // with the default roles (a name that exists but cannot be read raises).
    // Raises, after the file's name (foundation/users/rights_files.h), "Die
    // JSON-Datei ist ungültig oder leer." and "Das JSON enthält keine
    // "Rollen"-Definition." (also for a text that is not UTF-8 throughout), and for
    // a file above its cap or no regular file.
    void LadenAusJSON();
    // Writes the roles file and logs the changes since the last load or save, only
    // over the file as this program last read or wrote it. A failed write raises and
    // keeps the changes for the next save's log. When another program changed the
    // file meanwhile nothing is written and nothing logged: the roles are loaded as
    // the file now stands and RechtedateiGeaendert is raised (a save without a change
    // of its own just loads).
    void SpeichernInJSON();
    // The roles as the file now holds them; what was not saved is dropped.
    void NeuLaden();
    // Memory holds other than the file as this program last read or wrote it.
    bool Geaendert() const;
    // The file still holds what this program last read or wrote.
    bool DateiUnveraendert() const;
    // The roles of the file as this program last read or wrote it that memory no
    // longer holds (deleted or renamed).
    QStringList WeggefalleneRollen() const;
    // For a save of both rights files at once (RollenUndBenutzerSpeichern): the
    // change to write, and, once written, the bytes that now stand in the file (the
    // changes are logged).
    RechtedateiAenderung Aenderung() const;
    void Gespeichert(const QByteArray& aGeschrieben);
    // Adds the six default roles.
    void Initialisieren();

    // Whether the role grants the action on the module, with the fall-backs of the
    // upper-school names for "Oberstufenverwaltung" and "Selvaro".
    bool HatRecht(const QString& Rolle, const QString& Modul, const QString& Aktion) const;

    void RolleHinzufuegen(const QString& RollenName);
    void RolleUmbenennen(const QString& AlterName, const QString& NeuerName);
    void RolleLoeschen(const QString& RollenName);
    // Replaces the module's actions; the module then stands last in the role.
    void ModulRechteSetzen(const QString& RollenName, const QString& Modul, const QStringList& Rechte);
    void ModulRechteLoeschen(const QString& RollenName, const QString& Modul);

    QStringList AlleRollen() const;
    static QStringList AlleModule();
    // The module name of number 0 to 4; empty for other numbers.
    static QString ModulrechtName(int Modul);

    // The role's object as it stands, module names in order (null when missing).
    const JsonValue& Rolle(const QString& RollenName) const;

private:
    int RollenIndex(const QString& RollenName) const;
    void StandNehmen();
    void Protokollieren();

    JsonValue Wurzel() const;

    QString FDatei;
    // The file as this program last read or wrote it: a save writes only over that.
    std::optional<QByteArray> FGelesen;
    JsonValue FRollen = JsonValue::object();
    // Role name and the role's escaped JSON text, in file order.
    std::vector<std::pair<QString, QString>> FStand;
};

// Module numbers of ModulRecht.
constexpr int kModulBenutzerverwaltung = 0;
constexpr int kModulStundenplanung = 1;
constexpr int kModulVertretungsplanung = 2;
constexpr int kModulOberstufenverwaltung = 3;
constexpr int kModulSelvaro = 4;

// The process-wide roles; created and loaded by each program's start-up.
extern TRollenverwaltung* Rollenverwaltung;

// A role deleted or renamed in this program that the users file, as another program
// saved it since, gives to a user: "Die Rolle "x" ist inzwischen ... (z. B. name) ...".
class RolleInzwischenVergeben : public RechtedateiGeaendert {
public:
    RolleInzwischenVergeben(const QString& aRolle, const QString& aBenutzer, const QString& aDatei);
};

// Saves the process-wide roles and users as one change (a role renamed in both):
// both files are written together or neither (RechtedateienSchreiben), each only
// where it changed. Under the one lock of the rights files neither is written when
// another program changed a file that holds a change of this one, or when a role
// deleted or renamed here stands at a user of the users file as it now is
// (RolleInzwischenVergeben). Both are then loaded as the files now stand and
// RechtedateiGeaendert is raised. A file that only another program changed is loaded.
void RollenUndBenutzerSpeichern();

// Module rights of a user on the process-wide users and roles. The inactive
// switch is not looked at here: the sign-in refuses inactive users.
bool HatModulRecht(const QString& aBenutzer, const QString& aAktion, int aModul);
// 2 edit, 1 read, 0 none.
int ModulRecht(const QString& aBenutzer, int aModul);
// "Bearbeiten", "Lesen" or empty.
QString ModulRechtText(const QString& aBenutzer, int aModul);
