/*
 * Holds the rights system's roles in memory as an ordered JSON object keyed by role name, and
 * answers a user's module rights from them. LadenAusJSON reads the roles file (or creates it with
 * the default roles) and records both the bytes read (FGelesen) and a per-role snapshot (FStand).
 * A save goes through SpeichernInJSON, or through RollenUndBenutzerSpeichern together with the
 * users file, and writes only over FGelesen. After a write, Protokollieren logs each role added,
 * changed or deleted against the snapshot and then retakes it.
 */
#include "foundation/users/roles.h"

#include "foundation/core/error.h"
#include "foundation/users/rights_files.h"
#include "foundation/users/security_log.h"
#include "foundation/users/users.h"

#include <algorithm>

// Null until a program's start-up sets it; HatModulRecht answers false while it or
// Benutzerverwaltung is null.
TRollenverwaltung* Rollenverwaltung = nullptr;

namespace {

const QString kLesen = QStringLiteral("Lesen");
const QString kBearbeiten = QStringLiteral("Bearbeiten");
const QString kOberstufe = QStringLiteral("Oberstufenverwaltung");
const QString kAbitur = QStringLiteral("Abiturverwaltung");
const QString kSelvaro = QStringLiteral("Selvaro");

// The position in this list is the module number: it matches the kModul constants 0 to 4 and the
// five columns of Initialisieren.
const QStringList& module() {
    static const QStringList liste = {QStringLiteral("Benutzerverwaltung"), QStringLiteral("Stundenplanung"),
                                      QStringLiteral("Vertretungsplanung"), kOberstufe, kSelvaro};
    return liste;
}

// The text a role is compared and logged with: compact JSON, every character
// below 32 and above 127 escaped, so that the log line stays plain ASCII.
QString rollenText(const JsonValue& rolle) {
    JsonWriteOptions optionen;
    optionen.escapeNonAscii = true;
    JsonWriter writer(optionen);
    writer.value(rolle);
    return QString::fromLatin1(writer.text());
}

JsonValue aktionen(const QStringList& liste) {
    JsonValue array = JsonValue::array();
    for (const QString& aktion : liste)
        array.append(aktion);
    return array;
}

[[noreturn]] void rolleFehlt(const QString& name) {
    throw Fehler(QStringLiteral("Die Rolle \"%1\" existiert nicht.").arg(name));
}

[[noreturn]] void rolleExistiert(const QString& name) {
    throw Fehler(QStringLiteral("Die Rolle \"%1\" existiert bereits.").arg(name));
}

} // namespace

TRollenverwaltung::TRollenverwaltung(const QString& Datei) : FDatei(Datei) {}

int TRollenverwaltung::RollenIndex(const QString& RollenName) const {
    return FRollen.indexOf(RollenName);
}

const JsonValue& TRollenverwaltung::Rolle(const QString& RollenName) const {
    // A missing name returns a reference to this static null value, so the reference stays valid
    // after the call.
    static const JsonValue leer;
    const int i = RollenIndex(RollenName);
    return i < 0 ? leer : FRollen.valueAt(i);
}

void TRollenverwaltung::LadenAusJSON() {
    // The roles are loaded first at every start: a save of both files stopped
    // between its renames is undone before either is read.
    RechtedateienUnterbrochenAbschliessen(FDatei);
    // A name that exists but cannot be read raises here, so an unreadable file is never replaced
    // by the defaults below.
    const std::optional<QByteArray> text = RechtedateiLesen(FDatei);
    if (!text) {
        // With FGelesen empty the save writes only while the file is still missing; if another
        // program created it meanwhile, the file is loaded through NeuLaden and
        // RechtedateiGeaendert leaves this method.
        FGelesen.reset();
        FRollen = JsonValue::object();
        Initialisieren();
        SpeichernInJSON();
        return;
    }
    JsonValue wurzel;
    try {
        // Any parse refusal becomes the null value, so the check below reports it together with
        // this file's name.
        wurzel = RechtedateiParsen(*text);
    } catch (const Fehler&) {
        wurzel = JsonValue();
    }
    if (!wurzel.isObject())
        throw Fehler(RechtedateiFehlerText(FDatei, QStringLiteral("Die JSON-Datei ist ungültig oder leer.")));
    const JsonValue& rollen = wurzel.value(u"Rollen");
    if (!rollen.isObject())
        throw Fehler(RechtedateiFehlerText(FDatei, QStringLiteral("Das JSON enthält keine \"Rollen\"-Definition.")));
    // Memory is replaced only after both checks pass: a refused file leaves the previous roles in
    // place.
    FRollen = rollen;
    FGelesen = *text;
    // The snapshot is retaken from what was just loaded, so loading itself is never logged as a
    // change.
    StandNehmen();
}

void TRollenverwaltung::NeuLaden() {
    LadenAusJSON();
}

JsonValue TRollenverwaltung::Wurzel() const {
    JsonValue wurzel = JsonValue::object();
    wurzel.insert(QStringLiteral("Rollen"), FRollen);
    return wurzel;
}

bool TRollenverwaltung::Geaendert() const {
    // Compares the exact bytes a write would give with the bytes last read. A file holding the
    // same roles in another layout, for example indented JSON, therefore counts as changed.
    return !FGelesen || RechtedateiText(Wurzel()) != *FGelesen;
}

bool TRollenverwaltung::DateiUnveraendert() const {
    return RechtedateiHaelt(FDatei, FGelesen);
}

QStringList TRollenverwaltung::WeggefalleneRollen() const {
    QStringList weg;
    // The snapshot is matched by name, so a renamed role appears here under its old name.
    for (const auto& [name, text] : FStand) {
        if (RollenIndex(name) < 0)
            weg.append(name);
    }
    return weg;
}

RechtedateiAenderung TRollenverwaltung::Aenderung() const {
    // The lambda keeps this object's address, so the change must not outlive the object; the root
    // is built only when the writer asks for it.
    return {FDatei, [this] { return Wurzel(); }, FGelesen};
}

void TRollenverwaltung::Gespeichert(const QByteArray& aGeschrieben) {
    // FGelesen is set before logging, because Protokollieren retakes the snapshot from FRollen.
    FGelesen = aGeschrieben;
    Protokollieren();
}

void TRollenverwaltung::SpeichernInJSON() {
    // When another program changed the file, nothing is logged: NeuLaden has retaken the snapshot,
    // so this program's unsaved changes drop out of the log as well.
    if (RechtedateiSpeichern(
            FDatei, [this] { return Wurzel(); }, FGelesen, Geaendert(), [this] { NeuLaden(); }))
        Protokollieren();
}

void TRollenverwaltung::Protokollieren() {
    // The log is matched by name only. Renaming "Gast" to "Gäste", for example, logs "Rolle
    // angelegt" for "Gäste" and "Rolle gelöscht" for "Gast".
    for (int i = 0; i < FRollen.size(); ++i) {
        const QString& name = FRollen.keyAt(i);
        const QString jetzt = rollenText(FRollen.valueAt(i));
        const auto alt = std::find_if(FStand.begin(), FStand.end(), [&](const auto& e) { return e.first == name; });
        if (alt == FStand.end())
            SicherheitsprotokollEintrag(kEreignisRolle, false, QStringLiteral("Rolle angelegt"),
                                        QStringLiteral("Rolle: ") + name + QStringLiteral(", Rechte: ") + jetzt);
        else if (alt->second != jetzt)
            SicherheitsprotokollEintrag(kEreignisRolle, false, QStringLiteral("Rechte einer Rolle geändert"),
                                        QStringLiteral("Rolle: ") + name + QStringLiteral(", vorher: ") + alt->second +
                                            QStringLiteral(", jetzt: ") + jetzt);
    }
    for (const auto& [name, text] : FStand) {
        if (RollenIndex(name) < 0)
            SicherheitsprotokollEintrag(kEreignisRolle, false, QStringLiteral("Rolle gelöscht"),
                                        QStringLiteral("Rolle: ") + name);
    }
    // From here on the next save logs only what changes after this one.
    StandNehmen();
}

void TRollenverwaltung::StandNehmen() {
    FStand.clear();
    for (int i = 0; i < FRollen.size(); ++i) {
        const QString& name = FRollen.keyAt(i);
        // A role name twice in the file: the first counts, as for HatRecht.
        if (std::none_of(FStand.begin(), FStand.end(), [&](const auto& e) { return e.first == name; }))
            FStand.emplace_back(name, rollenText(FRollen.valueAt(i)));
    }
}

void TRollenverwaltung::Initialisieren() {
    const QStringList beide = {kLesen, kBearbeiten};
    const QStringList lesen = {kLesen};
    // Per role the actions of the five modules in module order; empty: no member.
    const struct {
        const char* name;
        QStringList rechte[5];
    } vorgaben[] = {
        {"Administrator", {beide, beide, beide, beide, beide}},
        {"Gast", {{}, lesen, lesen, lesen, lesen}},
        {"Stundenplaner", {lesen, beide, lesen, lesen, lesen}},
        {"Vertretungsplaner", {lesen, lesen, beide, lesen, lesen}},
        {"Oberstufe", {lesen, lesen, lesen, beide, beide}},
        {"Sekretariat", {{}, lesen, lesen, lesen, lesen}},
    };
    for (const auto& vorgabe : vorgaben) {
        JsonValue rolle = JsonValue::object();
        // An empty column leaves the module's key out entirely. "Gast", for example, has no
        // "Benutzerverwaltung" entry, so HatRecht finds no array there and refuses.
        for (int m = 0; m < 5; ++m) {
            if (!vorgabe.rechte[m].isEmpty())
                rolle.appendMember(module().at(m), aktionen(vorgabe.rechte[m]));
        }
        FRollen.insert(QString::fromLatin1(vorgabe.name), rolle);
    }
}

bool TRollenverwaltung::HatRecht(const QString& Rolle, const QString& Modul, const QString& Aktion) const {
    const int i = RollenIndex(Rolle);
    if (i < 0)
        return false;
    const JsonValue& rolle = FRollen.valueAt(i);
    const auto hatArray = [&](const QString& modul) { return rolle.value(modul).isArray(); };
    QString modul = Modul;
    // The fall-back happens only when the key holds no array; an empty array blocks it. A role
    // with only "Abiturverwaltung": ["Lesen"] grants Lesen for both Oberstufenverwaltung and
    // Selvaro.
    if (Modul == kOberstufe && !hatArray(Modul))
        modul = kAbitur;
    else if (Modul == kSelvaro && !hatArray(Modul))
        modul = hatArray(kOberstufe) ? kOberstufe : kAbitur;
    const JsonValue& liste = rolle.value(modul);
    if (!liste.isArray())
        return false;
    // Entries that are not strings are skipped, and the comparison is case-sensitive.
    for (const JsonValue& eintrag : liste.items()) {
        if (eintrag.isString() && eintrag.toString() == Aktion)
            return true;
    }
    return false;
}

void TRollenverwaltung::RolleHinzufuegen(const QString& RollenName) {
    // This check keeps names unique; the new role is an empty object and grants nothing.
    if (RollenIndex(RollenName) >= 0)
        rolleExistiert(RollenName);
    FRollen.appendMember(RollenName, JsonValue::object());
}

void TRollenverwaltung::RolleUmbenennen(const QString& AlterName, const QString& NeuerName) {
    const int i = RollenIndex(AlterName);
    if (i < 0)
        rolleFehlt(AlterName);
    if (RollenIndex(NeuerName) >= 0)
        rolleExistiert(NeuerName);
    // The key is replaced in place, so the role keeps its position in the file order.
    FRollen.setKeyAt(i, NeuerName);
}

void TRollenverwaltung::RolleLoeschen(const QString& RollenName) {
    const int i = RollenIndex(RollenName);
    if (i < 0)
        rolleFehlt(RollenName);
    FRollen.removeAt(i);
}

void TRollenverwaltung::ModulRechteSetzen(const QString& RollenName, const QString& Modul, const QStringList& Rechte) {
    const int i = RollenIndex(RollenName);
    if (i < 0)
        rolleFehlt(RollenName);
    JsonValue& rolle = FRollen.valueAt(i);
    if (!rolle.isObject())
        rolle = JsonValue::object();
    rolle.remove(Modul);
    // An empty Rechte list still leaves an empty array, and that array stops HatRecht's fall-back
    // for this module.
    rolle.appendMember(Modul, aktionen(Rechte));
}

void TRollenverwaltung::ModulRechteLoeschen(const QString& RollenName, const QString& Modul) {
    const int i = RollenIndex(RollenName);
    if (i < 0)
        rolleFehlt(RollenName);
    JsonValue& rolle = FRollen.valueAt(i);
    // Removing a module the role lacks is refused rather than ignored.
    if (!rolle.contains(Modul))
        throw Fehler(QStringLiteral("Das Modul \"%1\" existiert nicht für die Rolle \"%2\".").arg(Modul, RollenName));
    rolle.remove(Modul);
}

QStringList TRollenverwaltung::AlleRollen() const {
    return QStringList(FRollen.keys().begin(), FRollen.keys().end());
}

QStringList TRollenverwaltung::AlleModule() {
    return module();
}

QString TRollenverwaltung::ModulrechtName(int Modul) {
    // Any number outside 0 to 4 yields the empty string, which HatModulRecht treats as no right.
    return Modul >= 0 && Modul < module().size() ? module().at(Modul) : QString();
}

RolleInzwischenVergeben::RolleInzwischenVergeben(const QString& aRolle, const QString& aBenutzer, const QString& aDatei)
    : RechtedateiGeaendert(
          MitText(),
          QStringLiteral("Die Rolle \"%1\" ist inzwischen bei Benutzern eingetragen (z. B. %2): Ein anderes Programm "
                         "hat die Datei \"%3\" geändert. Ihre Änderung wurde nicht gespeichert, damit niemand eine "
                         "Rolle behält, die es nicht mehr gibt; angezeigt wird jetzt der Stand der Dateien. Bitte "
                         "wiederholen Sie Ihre Änderung.")
              .arg(aRolle, aBenutzer, aDatei)) {}

namespace {

// A role that goes with this save must not stand at a user of the users file as it
// stands under the lock: another program may have given it to a user since.
void weggefalleneRollenPruefen(const QStringList& aWeg, const QString& aBenutzerDatei) {
    if (aWeg.isEmpty())
        return;
    // Reads the users file afresh under the caller's lock, independent of the process-wide
    // Benutzerverwaltung and its unsaved changes.
    TBenutzerVerwaltung jetzt(aBenutzerDatei);
    bool neuSchreiben = false;
    jetzt.LadenAusJSON(neuSchreiben);
    for (const TBenutzer* benutzer : jetzt.AlleBenutzer()) {
        for (const QString& rolle : benutzer->FRollen) {
            // The first user found is the one named in the message.
            if (aWeg.contains(rolle))
                throw RolleInzwischenVergeben(rolle, benutzer->FName, aBenutzerDatei);
        }
    }
}

} // namespace

void RollenUndBenutzerSpeichern() {
    TRollenverwaltung& rollen = *Rollenverwaltung;
    TBenutzerVerwaltung& benutzer = *Benutzerverwaltung;
    // The lock is held until this function returns, covering the checks, the joint write and the
    // reloads; the writes inside take it as theirs.
    const RechteSperre sperre(rollen.Datei());
    // Both flags are taken once, so the list built below and the indexing of the written bytes
    // follow the same order.
    const bool rollenGeaendert = rollen.Geaendert();
    const bool benutzerGeaendert = benutzer.Geaendert();
    try {
        // A role renamed here is renamed in the users too: with either file changed
        // meanwhile, neither is written.
        if (benutzerGeaendert && !benutzer.DateiUnveraendert())
            throw RechtedateiGeaendert(benutzer.Datei());
        if (rollenGeaendert && !rollen.DateiUnveraendert())
            throw RechtedateiGeaendert(rollen.Datei());
        // Users this program writes are its own; else the file as it stands decides.
        if (!benutzerGeaendert)
            weggefalleneRollenPruefen(rollen.WeggefalleneRollen(), benutzer.Datei());
    } catch (const RechtedateiGeaendert&) {
        // Both are reloaded so memory matches the files; the bare rethrow keeps
        // RolleInzwischenVergeben's own text and type.
        rollen.NeuLaden();
        benutzer.NeuLaden();
        throw;
    }
    // Roles first, then users. If only the users changed, the list has one entry and the users
    // take geschrieben[0].
    QList<RechtedateiAenderung> aenderungen;
    if (rollenGeaendert)
        aenderungen.append(rollen.Aenderung());
    if (benutzerGeaendert)
        aenderungen.append(benutzer.Aenderung());
    // The files were looked at under this lock: they hold what was read.
    const std::optional<QList<QByteArray>> geschrieben = RechtedateienSchreiben(aenderungen);
    // A file held other than expected, so none was written, and memory follows the files again.
    if (!geschrieben) {
        rollen.NeuLaden();
        benutzer.NeuLaden();
        throw RechtedateiGeaendert(rollen.Datei());
    }
    qsizetype i = 0;
    if (rollenGeaendert)
        rollen.Gespeichert(geschrieben->at(i++));
    else if (!rollen.DateiUnveraendert())
        rollen.NeuLaden();
    if (benutzerGeaendert)
        benutzer.Gespeichert(geschrieben->at(i++));
    else if (!benutzer.DateiUnveraendert())
        benutzer.NeuLaden();
}

bool HatModulRecht(const QString& aBenutzer, const QString& aAktion, int aModul) {
    if (!Benutzerverwaltung || !Rollenverwaltung)
        return false;
    const TBenutzer* benutzer = Benutzerverwaltung->BenutzerSuchen(aBenutzer);
    const QString modul = TRollenverwaltung::ModulrechtName(aModul);
    if (!benutzer || modul.isEmpty())
        return false;
    // One of the user's roles granting the action is enough; an unknown role name grants nothing.
    for (const QString& rolle : benutzer->FRollen) {
        if (Rollenverwaltung->HatRecht(rolle, modul, aAktion))
            return true;
    }
    return false;
}

int ModulRecht(const QString& aBenutzer, int aModul) {
    // Bearbeiten is asked first, so a role that lists only "Bearbeiten" still gives 2, and edit
    // outranks read.
    if (HatModulRecht(aBenutzer, kBearbeiten, aModul))
        return 2;
    if (HatModulRecht(aBenutzer, kLesen, aModul))
        return 1;
    return 0;
}

QString ModulRechtText(const QString& aBenutzer, int aModul) {
    switch (ModulRecht(aBenutzer, aModul)) {
    case 2:
        return kBearbeiten;
    case 1:
        return kLesen;
    default:
        return {};
    }
}
